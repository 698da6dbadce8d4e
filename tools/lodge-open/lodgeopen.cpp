#include "tools/lodge-open/lodgeopen.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <vector>

#include "security/securefile/wqapi32.h"

namespace fs = std::filesystem;

namespace {

// The verification bits of a file status, each with the check it reports.
struct Check {
  WqFileStatus bit;
  const char* text;
};
const Check kChecks[] = {
    {0x20, "the signer's certificate has expired"},
    {0x80, "a certificate of the signer's chain is revoked"},
    {0x100, "a certificate of the signer's chain is signed by one that may not sign certificates"},
    {0x400, "a certificate above the signer's in its chain has expired"},
    {0x800, "a certificate of the signer's chain is not in the certificate store"},
    {0x1000, "a certificate of the signer's chain is not yet valid"},
    {0x2000, "the root of the signer's chain is not registered"},
    {0x4000, "the root of the signer's chain is not trusted"},
};

std::string Hex(unsigned int value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// The one file that opening left in the folder; "" when there is none.
std::string OnlyFileIn(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) return entry.path().string();
  return "";
}

// Removes the private folder; a content left in it is overwritten first.
void RemoveFolder(const std::string& folder) {
  const std::string left = OnlyFileIn(folder);
  if (!left.empty()) WqApiSecureFileDelete(left.c_str());
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace

int LodgeOpen(const LodgeOpenRequest& request, const std::string& password, std::ostream& out, std::ostream& err) {
  // The content waits in a folder of the user's alone until every check
  // has held.
  std::string pattern = request.outdir + "/lodge-open-XXXXXX";
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  if (::mkdtemp(folder.data()) == nullptr) {
    err << "lodge-open: cannot make a folder in " << request.outdir << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  const std::string staging = folder.data();

  WqSession* session = nullptr;
  unsigned short r = WqApiStartUp(&session);
  short h = -1;
  char name[1024] = {}, outPath[1024] = {};
  WqFileStatus status = 0;
  const char* step = "WqApiStartUp";
  if (r == WQ_OK && (r = WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, request.keys.c_str())) == WQ_OK &&
      (r = WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, request.certs.c_str())) == WQ_OK &&
      (r = WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, request.crls.c_str())) == WQ_OK) {
    step = "WqApiLogon";
    if ((r = WqApiLogon(session, request.user.c_str(), request.org.c_str(), password.c_str(),
                        static_cast<short>(password.size()))) == WQ_OK) {
      step = "WqApiAllocateHandle";
      if ((r = WqApiAllocateHandle(session, &h, 0)) == WQ_OK) {
        step = "WqApiDeSecureFile";
        r = WqApiDeSecureFile(session, h, nullptr, request.file.c_str(), staging.c_str(), name, outPath, &status);
        WqApiDestroyHandle(session, &h);
      }
      WqApiLogoff(session);
    }
  } else if (r == WQ_OK) {
    step = "WqApiSetDbPaths";
  }
  if (session) WqApiShutDown(&session);

  out << "name: " << name << "\nstatus: " << Hex(status) << "\n";
  if (r != WQ_OK) err << "lodge-open: " << step << " failed (" << Hex(r) << ")\n";
  bool refused = r != WQ_OK;
  for (const Check& check : kChecks) {
    if ((status & check.bit) == 0) continue;
    err << "lodge-open: refused: " << check.text << " (" << Hex(check.bit) << ")\n";
    refused = true;
  }
  // The library leaves a content in its own temporary file only when the
  // output folder holds one of the name, which the new folder does not.
  const std::string content = outPath[0] != '\0' ? std::string(outPath) : OnlyFileIn(staging);
  if (refused || content.empty()) {
    if (outPath[0] != '\0') WqApiSecureFileDelete(outPath);
    RemoveFolder(staging);
    if (!refused) err << "lodge-open: the file opened to no content\n";
    if (r == WQ_OK) err << "lodge-open: the content was not written\n";
    return 1;
  }

  // Into the output folder, never over a file that is there already.
  const std::string target = request.outdir + "/" + fs::path(content).filename().string();
  if (::link(content.c_str(), target.c_str()) == 0) {
    ::unlink(content.c_str());
    RemoveFolder(staging);
    return 0;
  }
  if (errno == EEXIST && content.rfind(staging + "/", 0) == 0) {
    out << "path: " << content << "\n";
    return 0;
  }
  err << "lodge-open: cannot place the content in " << request.outdir << ": " << std::strerror(errno) << "\n";
  WqApiSecureFileDelete(content.c_str());
  RemoveFolder(staging);
  return 1;
}
