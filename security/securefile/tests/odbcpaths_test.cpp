// A certificate store of an ODBC data source as the session's store: set
// with selector 3 after the three folders, the session's environment files
// the certificates that the module writes there, in the data source's table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "security/asn1/tests/tool_run.h"
#include "security/cryptoenv/qocry32.h"
#include "security/cryptoenv/tests/odbctest.h"
#include "security/secmod/qosecmgr32.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqsession.h"

namespace odbcpaths_test {

namespace {

namespace fs = std::filesystem;

// What the sqlite3 tool prints for the statement on the data source's file.
std::string sqlite(const OdbcSource& source, const std::string& statement) {
  const ScratchDir toolDir;
  const ToolRun run = runTool({"sqlite3", source.file(), statement}, toolDir);
  return run.status == 0 ? run.out : "sqlite3 failed: " + run.err;
}

// The issuing authorities of tools/mkpki-openssl's root and ca.
const unsigned char kRootAuthority[] = {0x2A, 0x24, 0x01, 0x03, 0x01};  // 1.2.36.1.3.1
const unsigned char kCaAuthority[] = {0x2A, 0x24, 0x01, 0x03, 0x02};    // 1.2.36.1.3.2

// The header of the certificate of the authority and the serial.
WqCertHeader header(const unsigned char (&authority)[5], unsigned long serial) {
  WqCertHeader h{};
  std::memcpy(h.issuerId, authority, sizeof authority);
  for (int i = 0; i < 4; ++i) h.serial[i] = static_cast<unsigned char>(serial >> (8 * i));
  return h;
}

std::string pkiCert(const std::string& name) { return readFile(std::string(WQAPI_ODBC_PKI_DIR) + "/" + name + ".der"); }

// The data source is made before the session and goes after it.
struct WithOdbcSource {
  OdbcSource source;
};

struct OdbcPathsTest : WithOdbcSource, ::testing::Test {
  OdbcPathsTest() {
    char pattern[] = "/tmp/wqapi32-XXXXXX";
    dir = mkdtemp(pattern);
    setenv(CInstallSettings::kPathVariable, (dir / "qosecure.ini").c_str(), 1);
    EXPECT_EQ(WqApiStartUp(&session), WQ_OK);
  }
  ~OdbcPathsTest() override {
    if (session) WqApiShutDown(&session);
    unsetenv(CInstallSettings::kPathVariable);
    fs::remove_all(dir);
  }

  std::string folder(const char* name) const { return (dir / name).string(); }
  CPod* pod() const { return session->smSession; }
  std::string location(int selector) const {
    char buffer[512] = {};
    EXPECT_EQ(WqApiGetDbPaths(session, selector, buffer), WQ_OK);
    return buffer;
  }
  short writeCert(const char* name) {
    const std::string der = pkiCert(name);
    return SmWriteCert(pod(), reinterpret_cast<const unsigned char*>(der.data()),
                       static_cast<unsigned short>(der.size()));
  }
  // The certificate as the module reads it by its issuing authority and
  // serial from the selected environment's store; empty when it is not there.
  std::string readBack(const WqCertHeader& h) {
    WqCertHeader found = h;
    std::vector<unsigned char> group(2000);
    unsigned short size = 2000;
    if (SmReadCert(pod(), 4, &found, group.data(), &size) != 0) {
      SmClearErrors(pod());
      return std::string();
    }
    return std::string(group.begin(), group.begin() + size);
  }

  fs::path dir;
  WqSession* session = nullptr;
};

}  // namespace

TEST_F(OdbcPathsTest, ADataSourceAsTheCertificateStoreTakesTheModulesCertificates) {
  // The three folders' store files and the data source's tables.
  const std::pair<int, std::string> stores[] = {{1, folder("keys") + "/users.db"},
                                                {2, folder("keys") + "/keys.db"},
                                                {4, folder("certs") + "/certs.db"},
                                                {5, folder("crl") + "/crl.db"},
                                                {4, OdbcSource::kCertSpec}};
  for (const auto& [type, spec] : stores) {
    if (spec.rfind("DSN=", 0) != 0) fs::create_directories(fs::path(spec).parent_path());
    ASSERT_EQ(SmCreateDb(pod(), type, spec.c_str()), 0) << spec;
  }
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder("keys").c_str()), WQ_OK);
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, folder("certs").c_str()), WQ_OK);
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, folder("crl").c_str()), WQ_OK);

  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_AS_IS, OdbcSource::kCertSpec), WQ_OK);
  EXPECT_EQ(location(WQ_PATH_CERTS_AS_IS), OdbcSource::kCertSpec);
  CCryptoEnv* env = pod()->selectedEnv();
  ASSERT_NE(env, nullptr);
  EXPECT_STREQ(env->name().c_str(), WqSession::kEnvName);
  ASSERT_NE(dynamic_cast<CQoODBCCert*>(env->certDB()), nullptr);
  EXPECT_STREQ(env->certDB()->fileSpec().c_str(), OdbcSource::kCertSpec);

  // Certificates written through the module arrive in the table, each
  // issuing authority as dotted text, and read back byte for byte.
  for (const char* name : {"root", "ca", "alice"}) ASSERT_EQ(writeCert(name), 0) << name;
  EXPECT_EQ(sqlite(source, "SELECT ca_id, hex(serial) FROM qo_certificates ORDER BY id"),
            "1.2.36.1.3.1|0110000000000000\n1.2.36.1.3.1|0120000000000000\n1.2.36.1.3.2|0130000000000000\n");
  WqCertHeader root = header(kRootAuthority, 0x1001), alice = header(kCaAuthority, 0x3001);
  EXPECT_EQ(readBack(alice), pkiCert("alice"));

  // Verified there: with the root accepted, first unregistered (the call
  // gives the root's hash), then with its hash in the trust file.
  ASSERT_EQ(SmAcceptRootCaCert(pod(), &root), 0);
  writeFile(dir / "SMAPI.INI", "[HASHS]\nHash=0000\n");
  unsigned char hash[64];
  short hashLen = sizeof hash, status = 0;
  EXPECT_NE(SmVerifyCertificate(pod(), &alice, nullptr, hash, &hashLen, &status), 0);
  EXPECT_EQ(status, VERIFY_ROOT_UNREGISTERED);
  ASSERT_EQ(hashLen, 20);
  SmClearErrors(pod());
  const std::string aliceDer = pkiCert("alice");
  CDataBlock group(reinterpret_cast<const unsigned char*>(aliceDer.data()), static_cast<unsigned int>(aliceDer.size()));
  CDataBlock rootHash(hash, static_cast<unsigned int>(hashLen)), encrypted;
  std::unique_ptr<CCertificate> parsed(CSecurityModule::Instance()->newCert(pod(), group));
  ASSERT_NE(parsed, nullptr);
  ASSERT_EQ(parsed->encryptRootHash(pod()->selectedEnv(), rootHash, encrypted), 0);
  writeFile(dir / "SMAPI.INI",
            "[HASHS]\nHash=" + std::string(reinterpret_cast<const char*>(encrypted.data()), encrypted.length()) + "\n");
  hashLen = sizeof hash;
  EXPECT_EQ(SmVerifyCertificate(pod(), &alice, nullptr, hash, &hashLen, &status), 0);
  EXPECT_EQ(status, 0);

  // The certificate folder again: its store file never had the certificate.
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, folder("certs").c_str()), WQ_OK);
  ASSERT_NE(pod()->selectedEnv(), nullptr);
  EXPECT_EQ(dynamic_cast<CQoODBCCert*>(pod()->selectedEnv()->certDB()), nullptr);
  EXPECT_EQ(readBack(alice), "");
}

}  // namespace odbcpaths_test
