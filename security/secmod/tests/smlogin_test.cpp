// The exported functions of login and private keys: names read and never
// written, the listing and selection of keys, key pairs checked by the
// openssl tool, and the import and activation of keys with the certificates
// of tools/mkpki-openssl.
#include <set>

#include "security/rsa/qorsa32.h"
#include "security/secmod/tests/sessiontest.h"

namespace smlogin_test {

namespace {

// A key name of 20 characters in read-only memory.
const char kLongName[] = "SigningKeyForAlice20";
const std::string kCutName = "SigningKeyForAli";

Bytes fieldBytes(const unsigned char* field, short length) { return Bytes(field, field + length); }

// One CRT value of QoRsaGetCrt.
struct Unit {
  explicit Unit(std::size_t room) : bytes(room + 1, 0) { unit = {static_cast<short>(room), bytes.data()}; }
  Bytes value() const { return Bytes(bytes.begin(), bytes.begin() + unit.length); }
  Bytes bytes;
  TQOCRY_UNIT unit;
};

}  // namespace

struct SmLoginTest : SmApiTest {
  SmLoginTest() {
    EXPECT_EQ(createEnv("Main"), 0) << newest();
    EXPECT_EQ(createUser("Alice", "Morvane Pty", "alicepw"), 0) << newest();
    EXPECT_EQ(logon("Alice", "Morvane Pty", "alicepw"), 0) << newest();
  }
  // A key pair of the logged-in user stored under name.
  short generate(const char* name, unsigned char usage) {
    TVR_PUB_KEY pub{};
    return SmGenAsymKeyPair(pod, name, usage, 1, 0, nullptr, nullptr, &pub);
  }
  // The names of the logged-in user's keys, listed with modes 1 and 2.
  std::multiset<std::string> keyNames() {
    std::multiset<std::string> names;
    TVR_KEYATTRIBS a{};
    short result = SmGetPrivKeyDetails(pod, 1, &a);
    while (result == 0) {
      names.insert(a.szKeyName);
      result = SmGetPrivKeyDetails(pod, 2, &a);
    }
    EXPECT_EQ(result, 0x1207);
    return names;
  }
  // Alice's key (alice.key) as an import record for who, naming the
  // certificate of the header.
  PRIVATE_KEY aliceRecord(const char* name, const char* who, const WqCertHeader& h, const Bytes& protection) {
    PRIVATE_KEY r = importRecord(pkiFile("alice.key"), name, who, "Morvane Pty", 0x90, protection);
    std::memcpy(r.attribs.caId, h.issuerId, sizeof r.attribs.caId);
    std::memcpy(r.attribs.serial, h.serial, sizeof r.attribs.serial);
    return r;
  }
};

TEST_F(SmLoginTest, PasswordsAndNamesAreReadNeverWritten) {
  ASSERT_NE(pod, nullptr);
  // A NULL password reaches the user store as an empty one: refused for
  // Alice, accepted for a user without a password.
  ASSERT_EQ(createUser("Carol", "Morvane Pty", nullptr), 0) << newest();
  unsigned char appData[16];
  EXPECT_EQ(SmLogin(pod, "Alice", "Morvane Pty", nullptr, appData), 0x1706);
  EXPECT_EQ(first(), "CUser::validate - bad password");
  EXPECT_EQ(SmLogin(pod, "Carol", "Morvane Pty", nullptr, appData), 0) << newest();
  EXPECT_EQ(SmLogin(pod, "Alice", "Morvane Pty", reinterpret_cast<const unsigned char*>("alicepw"), appData), 0);

  // A password of 20 characters counts with its first 16.
  EXPECT_EQ(SmChangeAuthenticator(pod, reinterpret_cast<const unsigned char*>("0123456789ABCDEF-XYZ")), 0) << newest();
  EXPECT_EQ(logon("Alice", "Morvane Pty", "0123456789ABCDEF"), 0) << newest();
  EXPECT_EQ(SmChangeAuthenticator(pod, nullptr), 0x1303);

  // A 20-character key name: its first 16 characters, the text unchanged.
  SmClearErrors(pod);
  EXPECT_EQ(SmGenAsymKeyPair(pod, kLongName, 0x80, 1, 0, nullptr, nullptr, nullptr), 0x1303);
  EXPECT_EQ(newest(), "SmGenAsymKeyPair - NULL pPublicKey");
  const struct {
    const char* name;
    short code;
    const char* text;
  } refused[] = {{kLongName, 0x1302, "SmGenAsymKeyPair - pszKeyName too long"},
                 {"", 0x1302, "SmGenAsymKeyPair - pszKeyName cannot be empty"},
                 {nullptr, 0x1303, "SmGenAsymKeyPair - NULL pszKeyName"}};
  for (const auto& r : refused) {
    SmClearErrors(pod);
    EXPECT_EQ(generate(r.name, 0x80), r.code);
    EXPECT_EQ(newest(), r.text);
  }
  SmClearErrors(pod);
  ASSERT_EQ(generate(kCutName.c_str(), 0x80), 0) << newest();
  EXPECT_EQ(SmSelectKey(pod, kLongName, nullptr), 0) << newest();
  ASSERT_NE(pod->currentKey(), nullptr);
  EXPECT_EQ(pod->currentKey()->name().c_str(), kCutName);
  EXPECT_EQ(SmDeletePrivKey(pod, kLongName), 0) << newest();
  EXPECT_EQ(SmLogin(pod, "Alice", "Morvane Pty", reinterpret_cast<const unsigned char*>("0123456789ABCDEF"), appData),
            0);
  EXPECT_EQ(SmSelectKey(pod, kLongName, nullptr), 0x1805);
  EXPECT_EQ(newest(), "SmSelectKey - could not find specified key");
  EXPECT_EQ(std::string(kLongName), "SigningKeyForAlice20");
}

TEST_F(SmLoginTest, ListingAndDetailsOfKeys) {
  ASSERT_NE(pod, nullptr);
  EXPECT_TRUE(keyNames().empty());
  for (const char* name : {"One", "Two", "Three"}) ASSERT_EQ(generate(name, 0x80), 0) << newest();
  EXPECT_EQ(keyNames(), (std::multiset<std::string>{"One", "Three", "Two"}));

  TVR_KEYATTRIBS a{};
  struct Case {
    int mode;
    short code;
    const char* text;
  };
  const Case cases[] = {
      {5, 0x1203, "SmGetPrivKeyDetails - could not get the priv key"},
      {4, 0x1203, "SmGetPrivKeyDetails - could not get the priv key"},
      {3, 0x1304, "SmGetPrivKeyDetails - bad search param"},
  };
  for (const Case& c : cases) {
    SmClearErrors(pod);
    EXPECT_EQ(SmGetPrivKeyDetails(pod, c.mode, &a), c.code) << c.mode;
    EXPECT_EQ(newest(), c.text);
  }
  SmClearErrors(pod);
  EXPECT_EQ(SmGetPrivKeyDetails(pod, 1, nullptr), 0x1303);
  SmClearErrors(pod);
  ASSERT_EQ(SmSelectKey(pod, "Two", nullptr), 0) << newest();
  EXPECT_EQ(SmGetPrivKeyDetails(pod, 5, &a), 0) << newest();
  EXPECT_STREQ(a.szKeyName, "Two");
  EXPECT_STREQ(a.szUserName, "Alice");
  EXPECT_EQ(a.usage, 0x80);
  EXPECT_NE(pod->currentKey(), nullptr) << "the current key stays the store's";
  EXPECT_EQ(SmSelectKey(pod, "Unknown", nullptr), 0x1805);
}

TEST_F(SmLoginTest, KeyPairs) {
  ASSERT_NE(pod, nullptr);
  // No private record: the pair is stored whatever the store flag, and only
  // the public key is filled.
  TVR_PUB_KEY pub{};
  ASSERT_EQ(SmGenAsymKeyPair(pod, "Stored", 0x80, 0, 0, nullptr, nullptr, &pub), 0) << newest();
  EXPECT_EQ(static_cast<int>(pub.modulusLen), 128);
  EXPECT_EQ(SmSelectKey(pod, "Stored", nullptr), 0) << newest();

  // A private record and store flag 0: both filled, nothing stored.
  TVR_PRIV_KEY priv{};
  std::memset(&pub, 0, sizeof pub);
  ASSERT_EQ(SmGenAsymKeyPair(pod, "Handed", 0x80, 0, 0, nullptr, &priv, &pub), 0) << newest();
  EXPECT_EQ(SmSelectKey(pod, "Handed", nullptr), 0x1805);
  EXPECT_EQ(keyNames(), (std::multiset<std::string>{"Stored"}));

  // The key handed out, completed with its CRT values, is one that openssl
  // accepts, with the public key's modulus.
  ASSERT_EQ(static_cast<int>(priv.modulusLen), static_cast<int>(pub.modulusLen));
  EXPECT_EQ(fieldBytes(priv.modulus, priv.modulusLen), fieldBytes(pub.modulus, pub.modulusLen));
  TQOCRY_UNIT p = {priv.pPrimeLen, priv.pPrime}, q = {priv.qPrimeLen, priv.qPrime}, d = {priv.privExpLen, priv.privExp};
  Unit dp(static_cast<std::size_t>(priv.pPrimeLen)), dq(static_cast<std::size_t>(priv.qPrimeLen)),
      qinv(static_cast<std::size_t>(priv.pPrimeLen));
  ASSERT_EQ(QoRsaGetCrt(&p, &q, &d, &dp.unit, &dq.unit, &qinv.unit), 0);
  const Bytes der = element(
      0x30,
      {derInteger({0}), derInteger(fieldBytes(priv.modulus, priv.modulusLen)),
       derInteger(fieldBytes(pub.exponent, pub.exponentLen)), derInteger(fieldBytes(priv.privExp, priv.privExpLen)),
       derInteger(fieldBytes(priv.pPrime, priv.pPrimeLen)), derInteger(fieldBytes(priv.qPrime, priv.qPrimeLen)),
       derInteger(dp.value()), derInteger(dq.value()), derInteger(qinv.value())});
  ScratchDir tmp;
  writeFile(tmp / "key.der", str(der));
  const ToolRun check =
      runTool({QOCRY_OPENSSL_TOOL, "rsa", "-inform", "DER", "-in", tmp / "key.der", "-check", "-noout"}, tmp);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("RSA key ok"), std::string::npos) << check.out;
  const ToolRun modulus =
      runTool({QOCRY_OPENSSL_TOOL, "rsa", "-inform", "DER", "-in", tmp / "key.der", "-modulus", "-noout"}, tmp);
  ASSERT_EQ(modulus.status, 0) << modulus.err;
  std::string expected = "Modulus=" + toHex(fieldBytes(pub.modulus, pub.modulusLen));
  std::erase(expected, ' ');
  EXPECT_EQ(modulus.out.substr(0, modulus.out.find('\n')), expected);
}

TEST_F(SmLoginTest, ImportOfAKeyWithItsCertificate) {
  ASSERT_NE(pod, nullptr);
  fileChain(true);
  WqCertHeader alice = header("alice");
  const Bytes protection = randomBytes(8);

  // The record of another user is refused before its certificate is
  // checked; so is one that names another certificate.
  fileChain(false);
  PRIVATE_KEY other = aliceRecord("Imported", "Bob", alice, protection);
  EXPECT_EQ(SmImportPrivKey(pod, &other, protection.data(), &alice), 0x1704);
  EXPECT_EQ(newest(), "SmImportPrivKey - key does not belong to the logged in user");
  SmClearErrors(pod);
  PRIVATE_KEY mismatched = aliceRecord("Imported", "Alice", alice, protection);
  mismatched.attribs.serial[0] ^= 1;
  EXPECT_EQ(SmImportPrivKey(pod, &mismatched, protection.data(), &alice), 0x190D);
  EXPECT_EQ(newest(), "SmImportPrivKey - certificate does not correspond to private key");
  // Under a root that is not registered nothing is imported.
  SmClearErrors(pod);
  PRIVATE_KEY good = aliceRecord("Imported", "Alice", alice, protection);
  EXPECT_EQ(SmImportPrivKey(pod, &good, protection.data(), &alice), 0x190C);
  EXPECT_EQ(newest(), "SmImportPrivKey - could not hierarchically verify cert corresponding to priv key");
  EXPECT_TRUE(keyNames().empty());

  // Registered: the key is imported and listed.
  SmClearErrors(pod);
  fileChain(true);
  EXPECT_EQ(SmImportPrivKey(pod, &good, protection.data(), &alice), 0) << newest();
  EXPECT_EQ(keyNames(), (std::multiset<std::string>{"Imported"}));

  struct Null {
    PRIVATE_KEY* record;
    const unsigned char* key;
    WqCertHeader* header;
    const char* text;
  };
  const Null nulls[] = {{&good, protection.data(), nullptr, "SmImportPrivKey - NULL pCertHeader"},
                        {&good, nullptr, &alice, "SmImportPrivKey - NULL pDESKey"},
                        {nullptr, protection.data(), &alice, "SmImportPrivKey - NULL pPrivKeyRec"}};
  for (const Null& n : nulls) {
    SmClearErrors(pod);
    EXPECT_EQ(SmImportPrivKey(pod, n.record, n.key, n.header), 0x1303);
    EXPECT_EQ(newest(), n.text);
  }
}

TEST_F(SmLoginTest, ActivationOfAGeneratedKey) {
  ASSERT_NE(pod, nullptr);
  // The certificate's subject begins with Alice's names and names the key
  // "AliceSigning".
  ASSERT_EQ(generate("AliceSigning", 0x90), 0) << newest();
  WqCertHeader alice = header("alice");

  // Under a root missing from the trust file: the first error's code.
  fileChain(false);
  EXPECT_EQ(SmActivateKey(pod, &alice), 0x190C);
  EXPECT_EQ(first(), "CSecurityModule::verifyCert - cert failed a verify check");
  EXPECT_EQ(newest(), "SmActivateKey - Root CA cert is not registered");
  SmClearErrors(pod);
  WqCertHeader unknown = alice;
  unknown.serial[0] ^= 0x55;
  EXPECT_NE(SmActivateKey(pod, &unknown), 0);
  EXPECT_EQ(newest(), "SmActivateKey - could not get the certificate");

  SmClearErrors(pod);
  fileChain(true);
  EXPECT_EQ(SmActivateKey(pod, &alice), 0) << newest();
  ASSERT_EQ(SmSelectKey(pod, "AliceSigning", nullptr), 0) << newest();
  TVR_KEYATTRIBS a{};
  ASSERT_EQ(SmGetPrivKeyDetails(pod, 5, &a), 0) << newest();
  EXPECT_EQ(static_cast<int>(a.active), 1);
  EXPECT_EQ(Bytes(a.caId, a.caId + sizeof a.caId), Bytes(alice.issuerId, alice.issuerId + sizeof alice.issuerId));
}

TEST_F(SmLoginTest, ARefusedSelectionLeavesNothingBehind) {
  ASSERT_NE(pod, nullptr);
  ASSERT_EQ(generate("Crypt", 0x10), 0) << newest();
  ASSERT_EQ(generate("Sign", 0x80), 0) << newest();
  ASSERT_EQ(SmSelectKey(pod, "Sign", nullptr), 0) << newest();
  CPrivKey* current = pod->currentKey();
  // Refused: the key found is released (LeakSanitizer), the current key
  // stays.
  EXPECT_EQ(SmSelectKey(pod, "Crypt", nullptr), 0x170A);
  EXPECT_EQ(newest(), "CPod::selectKey - key has not been activated");
  EXPECT_EQ(pod->currentKey(), current);
  SmClearErrors(pod);
  EXPECT_EQ(SmSelectKey(pod, "Crypt", "not a date"), 0x170A);
}

}  // namespace smlogin_test
