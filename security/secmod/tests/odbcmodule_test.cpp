// The certificate and revocation-list stores of an ODBC data source through
// the module's exported functions: SmCreateDb prepares them for "DSN="
// specifications only, and an environment over them writes, reads and
// verifies the certificates of tools/mkpki-openssl and imports a revocation
// list of its CA, each row arriving in the data source's tables.
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "security/cryptoenv/tests/odbctest.h"
#include "security/secmod/tests/sessiontest.h"

namespace odbcmodule_test {

namespace {

namespace fs = std::filesystem;

// What the sqlite3 tool prints for the statement on the data source's file.
std::string sqlite(const OdbcSource& source, const std::string& statement) {
  const ScratchDir toolDir;
  const ToolRun run = runTool({"sqlite3", source.file(), statement}, toolDir);
  return run.status == 0 ? run.out : "sqlite3 failed: " + run.err;
}

// The data source is made before the session and goes after it: the last
// session's end closes the stores before their file is removed.
struct WithOdbcSource {
  OdbcSource source;
};

}  // namespace

struct OdbcModuleTest : WithOdbcSource, SmApiTest {
  // "dsn=" specifications are files of the current folder, and the
  // revocation-list store keeps its control entries in "crl.cnt" there: the
  // scratch folder.
  OdbcModuleTest() : cwd(fs::current_path()) { fs::current_path(dir); }
  ~OdbcModuleTest() override { fs::current_path(cwd); }

  // An environment whose user and key stores are files of the folder and
  // whose certificate and revocation-list stores are those specifications.
  short createEnv(const char* name, const char* certSpec, const char* crlSpec) {
    const std::pair<int, std::string> stores[] = {
        {1, spec("users.db")}, {2, spec("keys.db")}, {4, certSpec}, {5, crlSpec}};
    for (const auto& [type, store] : stores)
      if (!fs::exists(store)) {
        EXPECT_EQ(SmCreateDb(pod, type, store.c_str()), 0) << store << newest();
      }
    return SmCreateCryEnv(pod, name, 1, 128, 1, 8, 0x200, 2, 3, 1, 1, 1, 1, spec("keys.db").c_str(),
                          spec("users.db").c_str(), certSpec, crlSpec);
  }
  short writeCert(const std::string& name) {
    const std::string der = readFile(pkiFile(name + ".der"));
    return SmWriteCert(pod, reinterpret_cast<const unsigned char*>(der.data()),
                       static_cast<unsigned short>(der.size()));
  }
  short readCert(int mode, WqCertHeader& h, Bytes& group) {
    group.assign(2000, 0);
    unsigned short size = 2000;
    const short r = SmReadCert(pod, mode, &h, group.data(), &size);
    group.resize(r == 0 ? size : 0);
    return r;
  }
  // root, ca, alice and bob written through the module.
  void fileChainHere() {
    for (const char* name : {"root", "ca", "alice", "bob"}) ASSERT_EQ(writeCert(name), 0) << name << newest();
  }
  // The root accepted and its hash registered in the trust file.
  void acceptAndRegister() {
    WqCertHeader root = header("root");
    ASSERT_EQ(SmAcceptRootCaCert(pod, &root), 0) << newest();
    filed = true;
    fileChain(true);
  }
  short verify(const char* name, const char* date, short* status) {
    WqCertHeader h = header(name);
    unsigned char hash[64];
    short hashLen = sizeof hash;
    *status = -1;
    return SmVerifyCertificate(pod, &h, date, hash, &hashLen, status);
  }

  fs::path cwd;
};

TEST_F(OdbcModuleTest, CreateDbMakesOdbcStoresForUpperCaseDsnOnly) {
  const struct {
    int type;
    const char* spec;
    short result;
    const char* tables;  // the data source's tables afterwards
  } cases[] = {
      {4, OdbcSource::kCertSpec, 0, "qo_certificates\nqo_version\n"},
      {5, OdbcSource::kCrlSpec, 0, "qo_certificates\nqo_revocations\nqo_version\n"},
      {4, "dsn=morvane_certs.db", 0, "qo_certificates\nqo_revocations\nqo_version\n"},
      {5, "dsn=morvane_crls.db", 0, "qo_certificates\nqo_revocations\nqo_version\n"},
      {4, OdbcSource::kNoDriverSpec, 0x1205, "qo_certificates\nqo_revocations\nqo_version\n"},
      {5, OdbcSource::kNoDriverSpec, 0x1205, "qo_certificates\nqo_revocations\nqo_version\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.spec);
    SmClearErrors(pod);
    EXPECT_EQ(SmCreateDb(pod, c.type, c.spec), c.result);
    EXPECT_EQ(sqlite(source, "SELECT name FROM sqlite_master WHERE name LIKE 'qo%' ORDER BY name"), c.tables);
    // Only the lower-case letters name a file.
    EXPECT_EQ(fs::exists(dir / c.spec), c.spec[0] == 'd');
  }

  // An environment over the lower-case specifications keeps its
  // certificates in the file, none in the data source.
  SmClearErrors(pod);
  ASSERT_EQ(createEnv("Files", "dsn=morvane_certs.db", "dsn=morvane_crls.db"), 0) << newest();
  EXPECT_EQ(dynamic_cast<CQoODBCCert*>(pod->cryptoEnv()->certDB()), nullptr);
  EXPECT_EQ(dynamic_cast<CQoODBCCrl*>(pod->cryptoEnv()->crlDB()), nullptr);
  const auto fileSize = fs::file_size(dir / "dsn=morvane_certs.db");
  ASSERT_EQ(writeCert("root"), 0) << newest();
  EXPECT_GT(fs::file_size(dir / "dsn=morvane_certs.db"), fileSize);
  EXPECT_EQ(sqlite(source, "SELECT count(*) FROM qo_certificates"), "0\n");
}

TEST_F(OdbcModuleTest, CertificatesAreWrittenReadAndVerifiedInTheDataSource) {
  ASSERT_EQ(createEnv("Odbc", OdbcSource::kCertSpec, OdbcSource::kCrlSpec), 0) << newest();
  ASSERT_NE(dynamic_cast<CQoODBCCert*>(pod->cryptoEnv()->certDB()), nullptr);
  ASSERT_NE(dynamic_cast<CQoODBCCrl*>(pod->cryptoEnv()->crlDB()), nullptr);
  ASSERT_NO_FATAL_FAILURE(fileChainHere());

  // The rows: each issuing authority as dotted text; the root untrusted
  // until it is accepted.
  const char* const rows = "SELECT ca_id, status & 4 FROM qo_certificates ORDER BY id";
  EXPECT_EQ(sqlite(source, rows), "1.2.36.1.3.1|4\n1.2.36.1.3.1|0\n1.2.36.1.3.2|0\n1.2.36.1.3.2|0\n");
  ASSERT_NO_FATAL_FAILURE(acceptAndRegister());
  EXPECT_EQ(sqlite(source, rows), "1.2.36.1.3.1|0\n1.2.36.1.3.1|0\n1.2.36.1.3.2|0\n1.2.36.1.3.2|0\n");
  // Writing a certificate again is refused by the store.
  SmClearErrors(pod);
  EXPECT_NE(writeCert("alice"), 0);
  EXPECT_EQ(newest(), "SmWriteCert - could not write cert to DB");
  EXPECT_TRUE(chainHolds("CQoODBCCert::QoODBCWriteCert record already exists"));

  // First and next: every certificate once, byte for byte.
  SmClearErrors(pod);
  const std::map<unsigned long, std::string> files = {
      {0x1001, "root"}, {0x2001, "ca"}, {0x3001, "alice"}, {0x3002, "bob"}};
  std::set<unsigned long> seen;
  WqCertHeader h{};
  Bytes group;
  short r = readCert(1, h, group);
  for (; r == 0; r = readCert(2, h, group)) {
    const unsigned long serial = h.serial[0] | h.serial[1] << 8 | h.serial[2] << 16 | h.serial[3] << 24;
    ASSERT_EQ(files.count(serial), 1u) << serial;
    EXPECT_TRUE(seen.insert(serial).second) << serial;
    EXPECT_EQ(group, bytes(readFile(pkiFile(files.at(serial) + ".der"))));
  }
  EXPECT_EQ(r, 0x1207);
  EXPECT_EQ(seen.size(), files.size());

  // Exactly: the header comes back with the raw identifier, not its text.
  SmClearErrors(pod);
  const WqCertHeader bob = header("bob");
  WqCertHeader found = bob;
  ASSERT_EQ(readCert(4, found, group), 0) << newest();
  EXPECT_EQ(group, bytes(readFile(pkiFile("bob.der"))));
  EXPECT_EQ(std::memcmp(found.issuerId, bob.issuerId, sizeof bob.issuerId), 0);
  EXPECT_EQ(std::memcmp(found.serial, bob.serial, sizeof bob.serial), 0);
  WqCertHeader unknown = bob;
  unknown.serial[0] = 0x77;
  EXPECT_EQ(readCert(4, unknown, group), 0x1908);

  // The chain is found in the data source and verifies to the registered root.
  for (const char* name : {"alice", "bob", "ca"}) {
    SmClearErrors(pod);
    short status = -1;
    EXPECT_EQ(verify(name, nullptr, &status), 0) << name << newest();
    EXPECT_EQ(status, 0) << name;
  }
}

TEST_F(OdbcModuleTest, ARevocationListIsImportedIntoTheDataSource) {
  ASSERT_EQ(createEnv("Odbc", OdbcSource::kCertSpec, OdbcSource::kCrlSpec), 0) << newest();
  ASSERT_NO_FATAL_FAILURE(fileChainHere());
  ASSERT_NO_FATAL_FAILURE(acceptAndRegister());
  const std::string crl = caRevocationList("3002", "/CN=Bob Brown", "0B");
  ASSERT_EQ(
      SmImportCRL(pod, reinterpret_cast<const unsigned char*>(crl.data()), static_cast<unsigned short>(crl.size())), 0)
      << newest();
  EXPECT_EQ(sqlite(source, "SELECT ca_id, hex(serial) FROM qo_revocations"), "1.2.36.1.3.2|0230000000000000\n");
  // The control entry goes to "crl.cnt" of the current folder.
  EXPECT_TRUE(fs::exists(dir / "crl.cnt"));

  // After the revocation date bob is revoked and alice is not.
  short status = -1;
  EXPECT_NE(verify("bob", "202703020000", &status), 0);
  EXPECT_TRUE(status & VERIFY_REVOKED) << status;
  EXPECT_TRUE(chainHolds("CCertificate::verify - this certificate is in the CRL")) << newest();
  SmClearErrors(pod);
  EXPECT_EQ(verify("alice", "202703020000", &status), 0) << newest();
  EXPECT_EQ(status, 0);
}

}  // namespace odbcmodule_test
