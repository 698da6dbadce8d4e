// The import of revocation lists through the module: the list of
// `openssl ca -gencrl` checked against its signer's certificate and loaded,
// lists changed in their signed part or their signature, a list too big to
// check, and a signer that does not verify.
#include <stdio.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "security/secmod/tests/moduletest.h"

namespace importcrl_test {

namespace {

// The process clock of the tests: 2027-01-15 00:00 UTC, inside the chain's
// validity.
std::int64_t testClock() { return 1799971200; }

// The identifier of the CA's authority, 1.2.36.1.3.2, as content octets.
const unsigned char kCaOid[] = {0x2A, 0x24, 0x01, 0x03, 0x02};

}  // namespace

struct ImportCrlTest : CertStoresTest {
  ImportCrlTest() : CertStoresTest("Import") { CDate::SetClock(testClock); }
  ~ImportCrlTest() override { CDate::SetClock(nullptr); }

  // The chain filed in the store; its root accepted unless asked not to.
  void fileChain(bool acceptRoot = true) { CertStoresTest::fileChain({"root", "ca"}, acceptRoot); }
  // A list of the CA by `openssl ca -gencrl` (issuerAltName, an authority
  // key identifier naming the authority that issued the CA, 1.2.36.1.3.1,
  // and the serial of the CA, 0x2001, and a CRL number) revoking serials
  // 0x3001 and up, from an index written here.
  std::string opensslList(int entries) {
    const std::filesystem::path work = dir / "gencrl";
    std::filesystem::create_directories(work);
    std::ofstream(work / "crlca.cnf")
        << "[ca]\ndefault_ca = crlca\n[crlca]\ndatabase = index.txt\ncrlnumber = crlnumber\n"
           "default_md = sha1\ndefault_crl_days = 30\ncrl_extensions = crl_ext\n[crl_ext]\n"
           "issuerAltName = RID:1.2.36.1.3.2\n"
           "authorityKeyIdentifier = DER:300DA10788052A2401030182022001\n";
    {
      std::ofstream index(work / "index.txt");
      char line[128];
      for (int i = 0; i < entries; ++i) {
        std::snprintf(line, sizeof line, "R\t361231000000Z\t270301100000Z\t%04X\tunknown\t/CN=Entry %d\n", 0x3001 + i,
                      i);
        index << line;
      }
    }
    std::ofstream(work / "crlnumber") << "07\n";
    const std::string command = "cd '" + work.string() +
                                "' && OPENSSL_CONF=/dev/null openssl ca -gencrl -batch -config crlca.cnf -cert '" +
                                pkiFile("ca.pem") + "' -keyfile '" + pkiFile("ca.key") +
                                "' -out crl.pem 2>/dev/null && openssl crl -in crl.pem -outform DER -out crl.der";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readFile((work / "crl.der").string());
  }
  // The serials of the CA's entries in the revocation-list store.
  std::set<unsigned long> storedSerials() {
    std::set<unsigned long> found;
    CCRLRec search(&env);
    CDataBlock id(kCaOid, sizeof kCaOid);
    search.from(id);
    for (short r = crl->read(&pod->status(), search, EQO_FIRST); r == 0;
         r = crl->read(&pod->status(), search, EQO_NEXT)) {
      const unsigned char* rec = search.getDbInfo();
      found.insert(rec[127] | rec[128] << 8 | rec[129] << 16 | static_cast<unsigned long>(rec[130]) << 24);
    }
    return found;
  }
};

TEST_F(ImportCrlTest, OpensslListLoadsAsListed) {
  ASSERT_NE(module, nullptr);
  fileChain();
  const std::string der = opensslList(4);
  ASSERT_FALSE(der.empty());
  EXPECT_EQ(module->importCRL(pod, block(der)), 0) << newest();

  // The serials that openssl lists.
  std::set<unsigned long> listed;
  const std::string command = "openssl crl -inform DER -noout -text -in '" + (dir / "gencrl/crl.der").string() + "'";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string shown;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p)) shown += buffer;
  ASSERT_EQ(pclose(p), 0);
  for (std::size_t at = shown.find("Serial Number: "); at != std::string::npos;
       at = shown.find("Serial Number: ", at + 1))
    listed.insert(std::stoul(shown.substr(at + 15, shown.find('\n', at) - at - 15), nullptr, 16));
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(storedSerials(), listed);
}

TEST_F(ImportCrlTest, ChangedListsAreRefused) {
  ASSERT_NE(module, nullptr);
  fileChain();
  const std::string der = opensslList(4);
  ASSERT_GT(der.size(), 16u);

  // One digit of thisUpdate (the first UTCTime of the signed part) changed:
  // the list still reads, its signature no longer matches.
  std::string changed = der;
  const std::size_t time = changed.find(std::string("\x17\x0D", 2));
  ASSERT_NE(time, std::string::npos);
  changed[time + 2 + 11] = changed[time + 2 + 11] == '0' ? '1' : '0';
  EXPECT_EQ(module->importCRL(pod, block(changed)), 0x1911);
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - digest not equal to decrypted Sig!");

  // One bit of the signature flipped.
  pod->status().ClearErrors();
  std::string flipped = der;
  flipped[flipped.size() - 20] ^= 0x01;
  // The result is the chain's first error, the key's own refusal.
  const short result = module->importCRL(pod, block(flipped));
  EXPECT_NE(result, 0);
  EXPECT_EQ(result, pod->status().returnCode());
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - could not decrypt signature");
  EXPECT_EQ(pod->status().newestError()->returnCode(), 0x1605);

  // Neither reached the store.
  EXPECT_TRUE(storedSerials().empty());

  // Not a list at all.
  pod->status().ClearErrors();
  EXPECT_EQ(module->importCRL(pod, block(der.substr(0, der.size() / 2))), 0x1911);
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - could not parse CRL.");
}

TEST_F(ImportCrlTest, ListTooBig) {
  ASSERT_NE(module, nullptr);
  fileChain();
  // Some 2000 entries: the signed part encodes to more than 32767 bytes.
  const std::string der = opensslList(2000);
  ASSERT_GT(der.size(), 0x8000u);
  EXPECT_EQ(module->importCRL(pod, block(der)), 0x1302);
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - CRL too big");
}

TEST_F(ImportCrlTest, SignerThatDoesNotVerify) {
  ASSERT_NE(module, nullptr);
  // The root not accepted: the CA's certificate does not verify.
  fileChain(false);
  const std::string der = opensslList(1);
  EXPECT_EQ(module->importCRL(pod, block(der)), 0x190C);
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - could not verify cert");

  // No selected environment.
  pod->status().ClearErrors();
  pod->selectEnv(nullptr);
  EXPECT_EQ(module->importCRL(pod, block(der)), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::importCRL - noCryptoEnviron");
}

TEST_F(ImportCrlTest, RecordsAreBoundToTheIntegrityConstant) {
  ASSERT_NE(module, nullptr);
  fileChain();
  ASSERT_EQ(module->importCRL(pod, block(opensslList(2))), 0) << newest();
  ASSERT_EQ(storedSerials().size(), 2u);

  // A module started under another constant refuses the records.
  CSecurityModule::Destroy(module);
  std::ofstream(dir / "qosecure.ini") << "[Installation]\nIntegrityConstant=0102030405060708\n";
  module = CSecurityModule::Create();
  ASSERT_NE(module, nullptr);
  bindEnv();
  pod->status().ClearErrors();
  EXPECT_TRUE(storedSerials().empty());
  EXPECT_EQ(newest(), "CQoDbm::Read - db record integrity failure");

  // Back under the first constant they read again.
  CSecurityModule::Destroy(module);
  std::filesystem::remove(dir / "qosecure.ini");
  module = CSecurityModule::Create();
  ASSERT_NE(module, nullptr);
  bindEnv();
  EXPECT_EQ(storedSerials().size(), 2u);
}

}  // namespace importcrl_test
