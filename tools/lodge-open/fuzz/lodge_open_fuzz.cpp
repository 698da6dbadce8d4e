// Feeds arbitrary octets to lodge-open's opening as one of the files it
// reads, over a PKI made by mkpki --revoked-signer and named by
// $LODGE_OPEN_FUZZ_PKI (run-fuzz.sh makes it, and the seeds with it). The
// first octet chooses the file the rest stands for:
//   0 the secured file, opened with the agency's own revocation lists
//   1 the certificate store (certs.db)
//   2 the agency's revocation-list store (agency/crl.db)
//   3 its control file (agency/crl.CNT)
//   4 the agency's private-key store (agency/keys.db)
//   5 the agency's user store (agency/users.db)
//   6 the trust file (SMAPI.INI)
//   7 the secured file, opened with the lists that come with the program
// Every other file is the PKI's own, copied afresh for each input, with the
// lodgment that sealrun secured for it (lodge.p7m beside the PKI). Every
// open must end with a result; when lodge-open refuses, nothing is left in
// the output folder, and when it places the content, the content alone; no
// temporary file outlives the call.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/lodge-open/lodgeopen.h"

namespace fs = std::filesystem;

namespace {

struct Setting {
  fs::path pki;   // as mkpki made it (read only)
  fs::path work;  // the copy each input runs on
};

Setting* setting = nullptr;

bool IsEmpty(const fs::path& folder) {
  std::error_code error;
  return fs::is_empty(folder, error) || error;
}

std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  std::error_code error;
  // A folder counts as many files: only the content may be there.
  for (const auto& entry : fs::directory_iterator(folder, error)) n += entry.is_regular_file() ? 1 : 100;
  return n;
}

void CopyPki(const fs::path& from, const fs::path& to) {
  for (const char* file : {"certs.db", "crl.db", "SMAPI.INI", "WQAPI.INI", "qosecure.ini", "lodge.p7m", "agency/crl.db",
                           "agency/crl.CNT", "agency/keys.db", "agency/users.db"}) {
    std::error_code error;
    fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing, error);
    if (error) {
      std::fprintf(stderr, "fuzz_lodge_open: cannot copy %s: %s\n", (from / file).c_str(), error.message().c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* pki = std::getenv("LODGE_OPEN_FUZZ_PKI");
  if (pki == nullptr || !fs::exists(fs::path(pki) / "lodge.p7m")) {
    std::fprintf(stderr, "fuzz_lodge_open: set LODGE_OPEN_FUZZ_PKI to a PKI with its lodge.p7m (run-fuzz.sh does)\n");
    std::abort();
  }
  char folder[] = "/tmp/fuzz-lodge-open-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  setting = new Setting{fs::absolute(pki), folder};
  std::atexit([] {
    std::error_code error;
    fs::remove_all(setting->work, error);
  });
  for (const char* sub : {"pki/agency", "out", "tmp"}) fs::create_directories(setting->work / sub);
  // The module reads its settings and the trust file from the copy; the
  // library's temporary files go into a folder of their own.
  setenv("MORVANE_SECURITY_SETTINGS", (setting->work / "pki/qosecure.ini").c_str(), 1);
  setenv("TMPDIR", (setting->work / "tmp").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fs::path pki = setting->work / "pki", out = setting->work / "out", tmp = setting->work / "tmp";
  CopyPki(setting->pki, pki);
  static const char* const kFiles[] = {"lodge.p7m",      "certs.db",        "agency/crl.db", "agency/crl.CNT",
                                       "agency/keys.db", "agency/users.db", "SMAPI.INI",     "lodge.p7m"};
  const int choice = data[0] % 8;
  {
    std::ofstream file(pki / kFiles[choice], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  const LodgeOpenRequest request{(pki / "agency").string(),
                                 pki.string(),
                                 (choice == 7 ? pki : pki / "agency").string(),
                                 "Corvath Lodgment",
                                 "Corvath",
                                 (pki / "lodge.p7m").string(),
                                 out.string()};
  std::ostringstream said, failed;
  const int result = LodgeOpen(request, "password", said, failed);
  if (result != 0 && result != 1) std::abort();
  // Refused: nothing in the output folder. Placed: the content alone (the
  // folder was empty, so it never waits elsewhere).
  if (result == 1 && !IsEmpty(out)) std::abort();
  if (result == 0 && (FilesIn(out) != 1 || said.str().find("path: ") != std::string::npos)) std::abort();
  if (!IsEmpty(tmp)) std::abort();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(out, error)) fs::remove_all(entry.path(), error);
  return 0;
}
