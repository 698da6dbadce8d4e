/*
 * Carries out Windows file calls with POSIX ones. Paths pass through ResolvePath, which turns
 * backslashes and finds the spelling on disk, before the system sees them; CreateFolders and the
 * names coming from a directory listing are used as they are. Searches take a snapshot of the
 * matching entries up front and hand it out through a handle that the caller must close.
 * Whole-file writes go to a temporary file that is renamed over the target, and CopyFile is built
 * from that and ReadWholeFile.
 */
#include "platform/win32/winfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/win32/wincase.h"

namespace {

// Uses lstat, so a symbolic link counts as existing even when its target is gone.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool MatchCore(const char* name, const char* spec) {
  // Iterative wildcard match with backtracking on the last '*'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name != '\0') {
    if (*spec == '*') {
      star = spec++;
      // Remembers where the text taken by the star ends. On a mismatch the star takes one more
      // character and matching restarts behind it: for "abcb" against "*b", the first b leaves
      // "cb" over, so the star grows until it covers "abc" and the last b matches.
      resume = name;
    } else if (*spec != '\0' && (*spec == '?' || FoldCase(static_cast<unsigned char>(*spec)) ==
                                                     FoldCase(static_cast<unsigned char>(*name)))) {
      ++spec;
      ++name;
    } else if (star != nullptr) {
      spec = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*spec == '*') ++spec;
  // Stars left over match nothing; anything else left in the specification means the name was too
  // short.
  return *spec == '\0';
}

// A specification ending in a dot ("*.") matches names without an extension.
bool MatchOne(const char* name, const char* spec) {
  const std::string s = spec;
  // The dot is dropped only for names without one: "*." becomes "*" for "README", while "a.txt" is
  // still compared with "*." and fails. A lone "." is left as it is.
  if (s.size() > 1 && s.back() == '.' && std::string(name).find('.') == std::string::npos)
    return MatchCore(name, s.substr(0, s.size() - 1).c_str());
  return MatchCore(name, spec);
}

// The first variable names the folder itself, while the second only names its parent. A variable
// set to an empty value counts as unset.
std::string EnsureFolder(const char* env, const char* xdg, const char* fallback) {
  std::string folder;
  if (const char* v = std::getenv(env); v != nullptr && *v != '\0') {
    folder = v;
  } else {
    std::string base;
    if (const char* x = std::getenv(xdg); x != nullptr && *x != '\0') {
      base = x;
    } else {
      const char* home = std::getenv("HOME");
      base = std::string(home != nullptr ? home : "") + fallback;
    }
    folder = base + "/morvane2001";
  }
  return CreateFolders(folder);
}

// What a search handle points to: every match found by FindFirstFile, and the index of the next
// one to hand out. Files created or deleted later do not change it.
struct Search {
  std::vector<WIN32_FIND_DATA> results;
  std::size_t next = 0;
};

void Fill(const std::string& folder, const std::string& name, WIN32_FIND_DATA* data) {
  struct stat st {};
  const std::string full = folder + "/" + name;
  data->cFileName = name;
  data->dwFileAttributes = 0;
  data->nFileSize = 0;
  data->ftLastWriteTime = 0;
  // Follows links, so a link to a folder shows as a folder. If the entry is gone by now or is a
  // broken link, it is still listed, with its attributes, size and time left at zero.
  if (::stat(full.c_str(), &st) == 0) {
    data->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if ((st.st_mode & S_IWUSR) == 0) data->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    data->nFileSize = static_cast<std::uint64_t>(st.st_size);
    data->ftLastWriteTime = static_cast<long long>(st.st_mtime);
  }
}

}  // namespace

std::string NativePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

std::string ResolvePath(const std::string& path) {
  const std::string p = NativePath(path);
  if (p.empty()) return p;
  // The exact spelling wins and saves reading any directory.
  if (Exists(p)) return p;
  std::string result;
  std::size_t pos = 0;
  if (p[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool resolving = true;
  // Walks the components, building the result as it goes. For "Data\LOG.txt" with data/log.txt on
  // disk, "Data" is looked up in "." and becomes "data", then "LOG.txt" is looked up in "data/"
  // and gives "data/log.txt". The last round sets pos to size + 1, which ends the loop.
  while (pos <= p.size()) {
    std::size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = p.substr(pos, next - pos);
    pos = next + 1;
    // Empty parts come from doubled or trailing slashes, so "a//b" is joined as "a/b".
    if (part.empty()) continue;
    const std::string folder = result.empty() ? "." : result;
    std::string actual = part;
    // An exact match is tried before the directory scan, so of two names differing only in case
    // the one asked for is taken.
    if (resolving && part != "." && part != ".." && !Exists((result.empty() ? "" : result) + part)) {
      bool found = false;
      if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
          if (SameText(e->d_name, part)) {
            actual = e->d_name;
            found = true;
            break;
          }
        }
        ::closedir(d);
      }
      // Nothing can exist below a missing component, so the remaining ones are copied without
      // further lookups.
      if (!found) resolving = false;
    }
    result += actual;
    if (next < p.size()) result += "/";
  }
  return result;
}

DWORD GetFileAttributes(const char* path) {
  if (path == nullptr) return INVALID_FILE_ATTRIBUTES;
  struct stat st {};
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
  DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if ((st.st_mode & S_IWUSR) == 0) a |= FILE_ATTRIBUTE_READONLY;
  return a;
}

BOOL DeleteFile(const char* path) {
  if (path == nullptr) return 0;
  const std::string p = ResolvePath(path);
  struct stat st {};
  // With lstat a link is seen as itself, so a link to a folder can be deleted while a real folder
  // is refused.
  if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  return ::unlink(p.c_str()) == 0 ? 1 : 0;
}

BOOL MoveFile(const char* from, const char* to) {
  if (from == nullptr || to == nullptr) return 0;
  const std::string src = ResolvePath(from);
  const std::string dst = ResolvePath(to);
  if (!Exists(src) || Exists(dst)) return 0;  // MoveFile never replaces a file
  return ::rename(src.c_str(), dst.c_str()) == 0 ? 1 : 0;
}

BOOL CopyFile(const char* from, const char* to, BOOL failIfExists) {
  if (from == nullptr || to == nullptr) return 0;
  const std::string src = ResolvePath(from);
  const std::string dst = ResolvePath(to);
  if (failIfExists && Exists(dst)) return 0;
  std::string data;
  if (!ReadWholeFile(src, &data)) return 0;
  struct stat st {};
  // This mode matters only for a new destination, as WriteFileAtomically keeps the mode of an
  // existing one.
  const unsigned mode = ::stat(src.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0600;
  return WriteFileAtomically(dst, data, mode) ? 1 : 0;
}

BOOL CreateDirectory(const char* path, void*) {
  if (path == nullptr) return 0;
  return ::mkdir(ResolvePath(path).c_str(), 0700) == 0 ? 1 : 0;
}

BOOL RemoveDirectory(const char* path) {
  if (path == nullptr) return 0;
  return ::rmdir(ResolvePath(path).c_str()) == 0 ? 1 : 0;
}

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data) {
  if (pattern == nullptr || data == nullptr) return INVALID_HANDLE_VALUE;
  const std::string p = NativePath(pattern);
  const std::size_t slash = p.rfind('/');
  // "logs\*.txt" splits into folder "logs" and specification "*.txt"; a bare "*.txt" searches the
  // current folder, and "\*.txt" leaves an empty folder that stands for the root.
  std::string folder = slash == std::string::npos ? "." : p.substr(0, slash);
  if (folder.empty()) folder = "/";
  const std::string spec = slash == std::string::npos ? p : p.substr(slash + 1);
  folder = ResolvePath(folder);
  auto search = std::make_unique<Search>();
  if (DIR* d = ::opendir(folder.c_str())) {
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      if (MatchOne(name.c_str(), spec.c_str())) names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), LessText);
    for (const auto& n : names) {
      WIN32_FIND_DATA f;
      Fill(folder, n, &f);
      search->results.push_back(f);
    }
  }
  // A folder that cannot be opened ends here too. The Search is freed by its unique_ptr, so there
  // is nothing for the caller to close.
  if (search->results.empty()) return INVALID_HANDLE_VALUE;
  *data = search->results[0];
  // Result 0 has just been handed out, so FindNextFile goes on from 1. The caller owns the Search
  // from here until FindClose.
  search->next = 1;
  return search.release();
}

BOOL FindNextFile(HANDLE handle, WIN32_FIND_DATA* data) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || data == nullptr) return 0;
  auto* search = static_cast<Search*>(handle);
  if (search->next >= search->results.size()) return 0;
  *data = search->results[search->next++];
  return 1;
}

BOOL FindClose(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return 0;
  delete static_cast<Search*>(handle);
  return 1;
}

BOOL PathMatchSpec(const char* name, const char* spec) {
  if (name == nullptr || spec == nullptr) return 0;
  std::string all = spec;
  std::size_t pos = 0;
  // Tries each piece between semicolons: "*.txt; *.doc" is tested as "*.txt" and then, its blank
  // trimmed, as "*.doc". Empty pieces match nothing.
  while (pos <= all.size()) {
    std::size_t next = all.find(';', pos);
    if (next == std::string::npos) next = all.size();
    std::string one = all.substr(pos, next - pos);
    while (!one.empty() && one.front() == ' ') one.erase(one.begin());
    while (!one.empty() && one.back() == ' ') one.pop_back();
    if (!one.empty() && MatchOne(name, one.c_str())) return 1;
    pos = next + 1;
  }
  return 0;
}

std::string GetCurrentDirectory() {
  std::string buf(4096, '\0');
  if (::getcwd(buf.data(), buf.size()) == nullptr) return {};
  // Cuts the buffer at the terminator getcwd wrote. A path too long for the buffer has already
  // given an empty string.
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

BOOL SetCurrentDirectory(const char* path) {
  if (path == nullptr) return 0;
  return ::chdir(ResolvePath(path).c_str()) == 0 ? 1 : 0;
}

std::string CreateFolders(std::string folder) {
  std::size_t pos = 0;
  // Makes the levels from the top down, as mkdir needs the parent: "/a/b" tries "" (skipped),
  // "/a", then "/a/b". Failures of mkdir are not reported, so the returned name does not prove
  // that the folder exists.
  while (pos <= folder.size()) {
    std::size_t next = folder.find('/', pos);
    if (next == std::string::npos) next = folder.size();
    const std::string partial = folder.substr(0, next);
    if (!partial.empty() && !Exists(partial)) ::mkdir(partial.c_str(), 0700);
    pos = next + 1;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string GetWindowsDirectory() { return EnsureFolder("MORVANE_WINDIR", "XDG_CONFIG_HOME", "/.config"); }

std::string GetProgramDirectory() { return EnsureFolder("MORVANE_PROGDIR", "XDG_DATA_HOME", "/.local/share"); }

bool WriteFileAtomically(const std::string& path, const std::string& data, unsigned mode) {
  const std::string target = ResolvePath(path);
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 0777;
  // The temporary file lies beside the target because rename works only within one file system.
  // mkstemp fills in the X's in place, so temp then holds the real name.
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp creates the file for its owner only; fchmod sets the wanted mode exactly, without the
  // umask.
  bool ok = ::fchmod(fd, mode) == 0;
  std::size_t done = 0;
  while (ok && done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // A write may take only part of the data, so the loop goes on from what was taken.
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (ok) ok = ::fsync(fd) == 0;
  // close can report a late write error, so it counts as a failure and stops the rename.
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

namespace {

// The file opened for reading; -1 (errno set) when it cannot be.
int OpenForReading(const std::string& path) {
  int fd;
  do {
    fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

bool ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& piece) {
  const int fd = OpenForReading(path);
  if (fd < 0) return false;
  // Closes the file on every way out, keeping the errno of a failed read.
  struct TClose {
    int fd;
    ~TClose() {
      const int error = errno;
      ::close(fd);
      errno = error;
    }
  } close{fd};
  char buffer[ReadPieceSize];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    // The view points into the buffer that the next read overwrites, so the callback must copy
    // what it wants to keep.
    piece(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
}

bool ReadWholeFile(const std::string& path, std::string* data) {
  const int fd = OpenForReading(path);
  if (fd < 0) return false;
  // The text grows once to the file's size and is read into in place; a file
  // that grows meanwhile, or one whose size is not known, is read on to its
  // end all the same.
  std::string text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    text.reserve(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t done = 0;
  for (;;) {
    // text.size() is the room available and done is what has been filled. A file of 100000 bytes
    // gets at least 100001 bytes of room at once; an unknown or small size starts with at least
    // 65536, and each time the room is full at least that much is added.
    if (done == text.size()) text.resize(std::max<std::size_t>(text.capacity(), done + 65536));
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Drops the unused room behind the bytes read.
  text.resize(done);
  if (data != nullptr) *data = std::move(text);
  return true;
}
