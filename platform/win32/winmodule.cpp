/*
 * Finds a shared library for a Windows library name and hands the dlopen handle out as the module.
 * LoadLibrary rewrites the file name, tries the candidate folders in turn through OpenFile, and
 * leaves a bare name found in none of them to the system loader. The module is the plain dlopen
 * handle, so GetProcAddress and FreeLibrary pass it straight on.
 */
#include "platform/win32/winmodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/wincase.h"
#include "platform/win32/winfiles.h"

namespace {

// "libNAME.so" for "NAME.DLL", "NAME.dll" or "NAME".
std::string SharedLibraryName(const std::string& name) {
  std::string base = name;
  // "Mail.DLL" gives "libMail.so"; a name that is only ".dll" is not shortened.
  if (base.size() > 4 && SameText(std::string_view(base).substr(base.size() - 4), ".dll")) base.resize(base.size() - 4);
  return "lib" + base + ".so";
}

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return "";
  // readlink adds no terminator, so the string is built from the returned length.
  const std::string program(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = program.rfind('/');
  return slash == std::string::npos ? "" : program.substr(0, slash);
}

void* OpenFile(const std::string& path) {
  const std::string found = ResolvePath(path);
  if (::access(found.c_str(), F_OK) != 0) return nullptr;
  // RTLD_NOW makes a library with missing functions fail here, not at a later call. The null then
  // sends LoadLibrary on to its next folder.
  return ::dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

HMODULE LoadLibrary(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return nullptr;
  const std::string native = NativePath(fileName);
  const std::size_t slash = native.rfind('/');
  if (slash != std::string::npos)
    return static_cast<HMODULE>(OpenFile(native.substr(0, slash + 1) + SharedLibraryName(native.substr(slash + 1))));

  const std::string file = SharedLibraryName(native);
  std::vector<std::string> folders = {ProgramFolder(), GetCurrentDirectory()};
  if (const char* path = std::getenv("PATH")) {
    std::string list = path;
    for (std::size_t from = 0; from <= list.size();) {
      // At the last entry find gives npos, which min turns into the list's size; empty entries are
      // skipped.
      const std::size_t colon = std::min(list.find(':', from), list.size());
      if (colon > from) folders.push_back(list.substr(from, colon - from));
      from = colon + 1;
    }
  }
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    if (void* module = OpenFile(folder + "/" + file)) return static_cast<HMODULE>(module);
  }
  return static_cast<HMODULE>(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<FARPROC>(::dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr) return 0;
  return ::dlclose(module) == 0 ? 1 : 0;
}
