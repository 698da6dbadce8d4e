// The test PKI of the secure-file tests: tools/mkpki makes it in a folder of
// the test's own, which is also the installation's settings folder (its
// qosecure.ini and the trust file SMAPI.INI). A session is started over it
// with the given party's key folder and the shared certificate and
// revocation-list stores.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "security/asn1/qoparse32.h"
#include "security/secmod/qosecmgr32.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqsession.h"

namespace wqtest {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

inline const char* const kRootId = "1.2.36.1.3.1";
inline const char* const kCaId = "1.2.36.1.3.2";

// A certificate of the PKI: its file, its issuing authority and serial.
struct PkiCert {
  const char* file;
  const char* issuerId;
  unsigned long serial;
  const char* commonName;
  const char* org;
};
inline const PkiCert kRoot = {"root", kRootId, 0x1001, "Morvane Test Root", "Morvane Test PKI"};
inline const PkiCert kCa = {"ca", kRootId, 0x2001, "Morvane Test CA", "Morvane Test PKI"};
inline const PkiCert kAuthority = {"authority", kCaId, 0x3003, "Morvane Issuing Authority", "Morvane Test PKI"};
inline const PkiCert kTaxpayerSign = {"taxpayer-sign", kCaId, 0x3001, "Terry Taxpayer", "Taxpayers"};
inline const PkiCert kTaxpayerCrypt = {"taxpayer-crypt", kCaId, 0x3002, "Terry Taxpayer", "Taxpayers"};
inline const PkiCert kAgencyCrypt = {"agency-crypt", kCaId, 0x3004, "Corvath Lodgment", "Corvath"};
inline const PkiCert kExpired = {"expired", kCaId, 0x3005, "Terry Taxpayer", "Taxpayers"};

// The identity by which the library names a certificate.
inline WqCertIdent identOf(const char* issuerId, unsigned long serial) {
  WqCertIdent ident{};
  const OBJECT_IDENTIFIER id(issuerId);
  std::memcpy(ident.issuerId, id.m_contents.data(), id.m_contents.length());
  for (int i = 0; i < 4; ++i) ident.serial[i] = static_cast<unsigned char>(serial >> (8 * i));
  return ident;
}
inline WqCertIdent identOf(const PkiCert& c) { return identOf(c.issuerId, c.serial); }

inline Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The standard output of a shell command.
inline std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// A PKI of its own (made with the given mkpki options) and a session over
// it, logged on as nobody; the key folder is the party's.
struct PkiTest : ::testing::Test {
  explicit PkiTest(const char* options = "--expired", const char* party = "taxpayer") {
    char pattern[] = "/tmp/wqapi32-pki-XXXXXX";
    base = mkdtemp(pattern);
    dir = base / "pki";
    unsetenv(CInstallSettings::kPathVariable);
    const std::string command = std::string(MKPKI) + " " + dir.string() + " " + options + " 2>&1; echo status=$?";
    const std::string output = run(command);
    made = output.find("status=0") != std::string::npos;
    EXPECT_TRUE(made) << command << "\n" << output;
    const std::size_t key = output.find("transport key: ");
    if (key != std::string::npos) transportKey = output.substr(key + 15, 16);
    setenv(CInstallSettings::kPathVariable, (dir / "qosecure.ini").c_str(), 1);
    EXPECT_EQ(WqApiStartUp(&session), WQ_OK);
    EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, (dir / party).c_str()), WQ_OK);
    EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, dir.c_str()), WQ_OK);
    EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, dir.c_str()), WQ_OK);
  }
  ~PkiTest() override {
    if (session) WqApiShutDown(&session);
    unsetenv(CInstallSettings::kPathVariable);
    fs::remove_all(base);
  }

  CPod* pod() const { return session->smSession; }
  short allocate() {
    short number = -1;
    EXPECT_EQ(WqApiAllocateHandle(session, &number, 0), WQ_OK);
    return number;
  }
  WqHandle* handle(short number) const { return session->handles.find(number); }
  Bytes der(const PkiCert& c) const { return readFile(dir / (std::string(c.file) + ".der")); }
  // Logs the party's user on (every password is "password").
  unsigned short logon(const char* user, const char* org) { return WqApiLogon(session, user, org, "password", 8); }

  fs::path base, dir;
  bool made = false;
  // The text of the protection key of the taxpayer's transport file.
  std::string transportKey;
  WqSession* session = nullptr;
};

}  // namespace wqtest
