// The verification of certificates through the module: a chain of
// tools/mkpki-openssl whose root is or is not registered in the trust file,
// the dates around a certificate's validity, and the certificate's
// UNVERIFIED flag as the store keeps it.
#include <fstream>
#include <memory>
#include <string>

#include "security/secmod/tests/moduletest.h"

namespace verifycert_test {

namespace {

std::string text(const CDataBlock& b) {
  return b.data() ? std::string(reinterpret_cast<const char*>(b.data()), b.length()) : std::string();
}

}  // namespace

struct VerifyCertTest : CertStoresTest {
  VerifyCertTest() : CertStoresTest("Verify") {}

  // Alice's certificate as the store holds it.
  std::unique_ptr<CCertificate> stored() {
    auto x = cert("alice");
    EXPECT_EQ(x->parse(), 0);
    CDataBlock caId;
    x->myIndexingID(caId);
    const unsigned char serialBytes[] = {0x01, 0x30};
    CDataBlock serial(serialBytes, 2);
    std::unique_ptr<CCertificate> read(db->newCert(&pod->status(), caId, serial, crl));
    EXPECT_EQ(db->readExact(&pod->status(), *read->asDBRec()), 0);
    EXPECT_EQ(read->parse(), 0);
    return read;
  }
};

TEST_F(VerifyCertTest, RegisteredAndUnregisteredRoots) {
  ASSERT_NE(module, nullptr);
  fileChain({"root", "ca", "alice"});
  CDate good{JString("202701150000")};

  // The root is not in the trust file: the chain checks out, the
  // registration does not.
  std::ofstream(dir / "SMAPI.INI") << "[HASHS]\nHash=0000\n";
  auto alice = stored();
  CDataBlock rootHash;
  short status = -1;
  EXPECT_EQ(module->verifyCert(pod, alice.get(), good, rootHash, &status), 0x190C);
  EXPECT_EQ(status, VERIFY_ROOT_UNREGISTERED);
  EXPECT_EQ(newest(), "CSecurityModule::verifyCert - cert failed a verify check");
  EXPECT_NE(stored()->certStatus() & CERT_STATUS_UNVERIFIED, 0);
  ASSERT_GT(rootHash.length(), 0u);

  // Registered under its encrypted hash: status 0 and the flag cleared in
  // the store.
  CDataBlock encrypted;
  ASSERT_EQ(alice->encryptRootHash(&env, rootHash, encrypted), 0);
  std::ofstream(dir / "SMAPI.INI") << "[HASHS]\r\nHash=FFFF\r\nHash=" << text(encrypted) << "\r\n";
  pod->status().ClearErrors();
  CDataBlock again;
  EXPECT_EQ(module->verifyCert(pod, alice.get(), good, again, &status), 0) << newest();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text(again), text(rootHash));
  EXPECT_EQ(stored()->certStatus() & CERT_STATUS_UNVERIFIED, 0);

  // Struck from the trust file again: the flag is set in the store.
  std::ofstream(dir / "SMAPI.INI") << "Hash=" << text(encrypted) << "\n[HASHS]\nHash=FFFF\n";
  auto verified = stored();
  EXPECT_EQ(module->verifyCert(pod, verified.get(), good, again, &status), 0x190C);
  EXPECT_EQ(status, VERIFY_ROOT_UNREGISTERED);
  EXPECT_NE(stored()->certStatus() & CERT_STATUS_UNVERIFIED, 0);
}

TEST_F(VerifyCertTest, DatesOutsideTheValidity) {
  ASSERT_NE(module, nullptr);
  fileChain({"root", "ca", "alice"});
  std::ofstream(dir / "SMAPI.INI") << "[HASHS]\n";
  auto alice = stored();
  struct Case {
    const char* date;
    short bit;
  };
  for (const Case c : {Case{"209901010000", VERIFY_EXPIRED}, Case{"200001010000", VERIFY_NOT_YET_VALID}}) {
    SCOPED_TRACE(c.date);
    CDate date{JString(c.date)};
    CDataBlock rootHash;
    short status = 0;
    EXPECT_NE(module->verifyCert(pod, alice.get(), date, rootHash, &status), 0);
    EXPECT_NE(status & c.bit, 0);
    EXPECT_NE(stored()->certStatus() & CERT_STATUS_UNVERIFIED, 0);
  }
}

TEST_F(VerifyCertTest, DeleteCert) {
  ASSERT_NE(module, nullptr);
  fileChain({"root", "ca", "alice"});
  auto alice = stored();
  EXPECT_EQ(module->deleteCert(pod, *alice->asDBRec()), 0);
  auto gone = cert("alice");
  ASSERT_EQ(gone->parse(), 0);
  CDataBlock caId;
  gone->myIndexingID(caId);
  const unsigned char serialBytes[] = {0x01, 0x30};
  CDataBlock serial(serialBytes, 2);
  std::unique_ptr<CCertificate> read(db->newCert(&pod->status(), caId, serial, crl));
  EXPECT_NE(db->readExact(&pod->status(), *read->asDBRec()), 0);

  pod->selectEnv(nullptr);
  pod->status().ClearErrors();
  EXPECT_EQ(module->deleteCert(pod, *alice->asDBRec()), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::deleteCert - noCryptoEnviron");
}

TEST_F(VerifyCertTest, ActivateWithRefusals) {
  ASSERT_NE(module, nullptr);
  fileChain({"root", "ca", "alice"});
  const JString users((dir / "users.db").c_str());
  ASSERT_EQ(module->createDB(pod, 1, users), 0);
  CUserDB* userDB = CUserDB::Add(users, 3);
  ASSERT_NE(userDB, nullptr);
  ASSERT_EQ(userDB->open(&pod->status()), 0);
  env.userDB(userDB);
  env.privKeyDB(new CPrivKeyDB(JString(), 0));
  auto alice = stored();

  // The certificate names a key, but no user is logged in to own it: the
  // module's error over the session's, whose code is the result.
  EXPECT_EQ(module->activateWith(pod, alice.get()), 0x1806);
  EXPECT_EQ(pod->status().newestError()->returnCode(), 0x170C);
  EXPECT_EQ(newest(),
            "CSecurityModule::activateWith - could not find the private key specified in this certificate - you "
            "must be logged in as the key owner");
  ASSERT_NE(pod->status().newestError()->next(), nullptr);
  EXPECT_STREQ(pod->status().newestError()->next()->text().c_str(), "CPod::selectKey - not logged in");

  // Nor can a key be deleted without a logged-in user.
  pod->status().ClearErrors();
  EXPECT_EQ(module->deletePrivKey(pod, JString("alicekey")), 0x1806);
  EXPECT_EQ(newest(), "CSecurityModule::deletePrivKey - notLoggedIn");

  // A certificate that names no key.
  pod->status().ClearErrors();
  std::unique_ptr<CCertificate> empty(db->newCert(&pod->status(), 0, crl));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(module->activateWith(pod, empty.get()), 0x190E);
  EXPECT_EQ(newest(), "CSecurityModule::activateWith - no corresponding keyName in the certificate");

  pod->status().ClearErrors();
  pod->selectEnv(nullptr);
  EXPECT_EQ(module->activateWith(pod, alice.get()), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::activateWith - noCryptoEnviron");
  EXPECT_EQ(module->deletePrivKey(pod, JString("alicekey")), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::deletePrivKey - noCryptoEnviron");
}

}  // namespace verifycert_test
