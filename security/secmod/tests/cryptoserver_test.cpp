// The crypto-server back-end through the exported functions: its key store
// made by SmCreateDb, an environment of database type 2 over it, and the
// server's users and keys driven by the user and key functions, a server key
// certified by the test PKI's CA signing and verifying, against the crypto
// server of tools/quarlsrv, whose counts show what reached it.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/cryptorsaalg.h"
#include "security/cryptoenv/tests/quarltest.h"
#include "security/secmod/tests/certifytest.h"

// A session in a folder that is also the current folder, where the server
// library lies as "libqoquarlsrv32.so", and a running server whose socket is
// in a folder of its own.
struct CryptoServerTest : SmApiTest {
  CryptoServerTest() : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
    std::filesystem::create_symlink(QOQUARL_LIBRARY, dir / "libqoquarlsrv32.so");
  }
  ~CryptoServerTest() override {
    // The session ends while the server still answers.
    SmShutdown(&pod);
    std::filesystem::current_path(previous);
  }

  std::string keySpec(const std::string& file = "quarl.db") const {
    return "HOST=" + server.socket() + ";FILE=" + spec(file);
  }
  // The store files and the environment "Quarl" over the crypto server's
  // key store, selected: the crypto server's RSA with 64-byte keys.
  short createServerEnv(const std::string& keys) {
    for (auto [type, file] : {std::pair{1, "users.db"}, {4, "certs.db"}, {5, "crl.db"}})
      if (!std::filesystem::exists(spec(file))) {
        EXPECT_EQ(SmCreateDb(pod, type, spec(file).c_str()), 0) << newest();
      }
    return SmCreateCryEnv(pod, "Quarl", EQO_CRYPTORSA, 64, 1, 8, 0x200, 2, 3, 1, 1, 1, EQO_CRYPTODB, keys.c_str(),
                          spec("users.db").c_str(), spec("certs.db").c_str(), spec("crl.db").c_str());
  }
  // The environment over a new key store of the server.
  void serverEnv() {
    ASSERT_EQ(SmCreateDb(pod, 6, keySpec().c_str()), 0) << newest();
    ASSERT_EQ(createServerEnv(keySpec()), 0) << newest();
  }
  // Admin on the user store and on the server, logged in. The server knows
  // nobody at first, and a new user reaches it only while the key store is
  // open: a login that the server refuses leaves the store open for the
  // session.
  void adminLoggedIn() {
    EXPECT_EQ(logon("Admin", "Org", "adminpw"), 0x1202);
    EXPECT_EQ(newest(), "CPod::login - failed to login to QuarlServer");
    ASSERT_EQ(createUser("Admin", "Org", "adminpw"), 0) << newest();
    ASSERT_EQ(logon("Admin", "Org", "adminpw"), 0) << newest();
  }
  int count(quarl::Op op) { return control.count(op); }
  // Every text of the chain, newest first.
  std::string allErrors() const {
    std::string all;
    for (Error* e = pod->status().newestError(); e; e = e->next()) all += std::string(e->text().c_str()) + "\n";
    return all;
  }

  std::filesystem::path previous;
  QuarlServer server{(dir / "srv/quarl.sock").string()};
  quarl::Control control{server.socket()};
};

TEST_F(CryptoServerTest, KeyStoreAndEnvironment) {
  ASSERT_NE(pod, nullptr);
  // The store file is the specification's "FILE=" value; without "HOST="
  // there is no store.
  EXPECT_EQ(SmCreateDb(pod, 6, ("FILE=" + spec("alone.db")).c_str()), 0x1205);
  EXPECT_EQ(newest(), "CSecurityModule::createDB - no create QUARL keys DB");
  EXPECT_FALSE(std::filesystem::exists(spec("alone.db")));
  SmClearErrors(pod);
  ASSERT_EQ(SmCreateDb(pod, 6, keySpec().c_str()), 0) << newest();
  EXPECT_TRUE(std::filesystem::exists(spec("quarl.db")));

  // A specification registered as a software key store is not a
  // crypto-server store.
  ASSERT_EQ(SmCreateDb(pod, 2, spec("keys.db").c_str()), 0);
  ASSERT_NE(CPrivKeyDB::Add(JString(spec("keys.db").c_str()), 2), nullptr);
  EXPECT_EQ(createServerEnv(spec("keys.db")), 0x1202);
  EXPECT_EQ(newest(), "SmCreateCryEnv - could not open private keys db");

  ASSERT_EQ(createServerEnv(keySpec()), 0) << newest();
  CCryptoEnv* env = pod->cryptoEnv();
  ASSERT_NE(env, nullptr);
  ASSERT_NE(env->privKeyDB(), nullptr);
  EXPECT_EQ(env->privKeyDB()->DBType(), CQoDbm::CRYPTOKEYDB);
  EXPECT_EQ(env->privKeyDB(), CCryptoKeyDB::Add(JString(keySpec().c_str()), 1));
  EXPECT_EQ(env->asymAlg(), module->setAsymAlg(pod, EQO_CRYPTORSA));
  EXPECT_EQ(env->asymAlg()->typeID(), CAsymAlg::RSA_CRYPTO_SERVER);
  // The key store is opened by a login, not by the environment.
  EXPECT_EQ(count(quarl::OPEN), 0);
}

TEST_F(CryptoServerTest, ServerUsersFollowTheModulesUsers) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(serverEnv());
  // No session has the key store open: the user goes to the user store
  // only, and the server then refuses his login.
  ASSERT_EQ(createUser("Early", "Org", "earlypw"), 0) << newest();
  EXPECT_EQ(count(quarl::CREATE_USER), 0);
  EXPECT_EQ(logon("Early", "Org", "earlypw"), 0x1202);
  EXPECT_EQ(first(), "CCryptoKeyDB::login - failed to login to Quarlserver");
  EXPECT_EQ(newest(), "CPod::login - failed to login to QuarlServer");
  EXPECT_EQ(count(quarl::OPEN), 1);
  EXPECT_EQ(count(quarl::LOGIN), 1);

  // With the store open the new user is made on the server too.
  ASSERT_EQ(createUser("Admin", "Org", "adminpw"), 0) << newest();
  EXPECT_EQ(count(quarl::CREATE_USER), 1);
  ASSERT_EQ(logon("Admin", "Org", "adminpw"), 0) << newest();
  EXPECT_EQ(count(quarl::LOGIN), 2);
  // Each login closes the store, which ends the connection, and opens it
  // again.
  EXPECT_EQ(count(quarl::CLOSE), 1);
  EXPECT_EQ(count(quarl::OPEN), 2);

  ASSERT_EQ(createUser("Ann", "Org", "annpw", "ANN-APP-DATA-001"), 0) << newest();
  EXPECT_EQ(count(quarl::CREATE_USER), 2);
  unsigned char appData[16];
  ASSERT_EQ(logon("Ann", "Org", "annpw", appData), 0) << newest();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(appData), 16), "ANN-APP-DATA-001");
  EXPECT_EQ(count(quarl::LOGIN), 3);

  // The module's logout closes the stores and does not log out on the
  // server.
  EXPECT_EQ(SmLogout(pod), 0);
  EXPECT_EQ(count(quarl::LOGOUT), 0);
  EXPECT_EQ(count(quarl::CLOSE), 3);

  // Admin deletes Ann: from the user store, then from the server, which
  // then refuses her login before her password is checked.
  ASSERT_EQ(logon("Admin", "Org", "adminpw"), 0) << newest();
  ASSERT_EQ(SmDeleteUser(pod, "Org", "Ann"), 0) << newest();
  EXPECT_EQ(count(quarl::DELETE_USER), 1);
  EXPECT_EQ(logon("Ann", "Org", "annpw"), 0x1202);
  EXPECT_EQ(first(), "CCryptoKeyDB::login - failed to login to Quarlserver");
}

TEST_F(CryptoServerTest, ServerRefusals) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(serverEnv());
  ASSERT_NO_FATAL_FAILURE(adminLoggedIn());

  // The user store holds the new user before the server is asked, and
  // keeps him when the server refuses.
  ASSERT_TRUE(control.answer(quarl::CREATE_USER, QOQUARL_CREATE_USER_FAILED));
  SmClearErrors(pod);
  EXPECT_EQ(createUser("Bea", "Org", "beapw"), 0x1204);
  EXPECT_EQ(first(), "CCryptoKeyDB::newUser - failed to create QuarlServer user");
  EXPECT_EQ(newest(), "SmCreateUser - could not set up user");
  TVR_USERDETAILS d = details("Bea", "Org", "................", "");
  EXPECT_EQ(SmGetUserDetails(pod, 4, &d), 0) << newest();

  // The user is deleted from the user store before the server refuses.
  ASSERT_TRUE(control.answer(quarl::DELETE_USER, QOQUARL_DELETE_USER_FAILED));
  SmClearErrors(pod);
  EXPECT_EQ(SmDeleteUser(pod, "Org", "Bea"), 0x1208);
  EXPECT_EQ(first(), "CCryptoKeyDB::deleteUser - failed to delete user on QuarlServer");
  SmClearErrors(pod);
  EXPECT_EQ(SmGetUserDetails(pod, 4, &d), 0x1805);
  EXPECT_EQ(count(quarl::DELETE_USER), 1);
}

TEST_F(CryptoServerTest, KeyPairsOnTheServer) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(serverEnv());
  ASSERT_NO_FATAL_FAILURE(adminLoggedIn());

  // The pair is made on the server; the private key's record goes to the
  // key store, from where the listing reads it and finds its key on the
  // server.
  TVR_PUB_KEY pub{};
  ASSERT_EQ(SmGenAsymKeyPair(pod, "Signing", 0x80, 1, 0, nullptr, nullptr, &pub), 0) << newest();
  EXPECT_EQ(count(quarl::GEN_KEY_PAIR), 1);
  EXPECT_EQ(pub.modulusLen, 64);
  EXPECT_GE(pub.modulus[0], 0x80);
  TVR_KEYATTRIBS a{};
  ASSERT_EQ(SmGetPrivKeyDetails(pod, 1, &a), 0) << newest();
  EXPECT_STREQ(a.szKeyName, "Signing");
  EXPECT_STREQ(a.szUserName, "Admin");
  EXPECT_EQ(a.algType, CAsymAlg::RSA_CRYPTO_SERVER);
  EXPECT_EQ(count(quarl::FIND_PRIV_KEY), 1);
  EXPECT_EQ(SmGetPrivKeyDetails(pod, 2, &a), 0x1207);

  // Deleted on the server and then from the store.
  ASSERT_EQ(SmDeletePrivKey(pod, "Signing"), 0) << newest();
  EXPECT_EQ(count(quarl::DELETE_PRIV_KEY), 1);
  EXPECT_EQ(SmGetPrivKeyDetails(pod, 1, &a), 0x1207);
}

namespace cryptoserver_test {

namespace {

// The DigestInfo prefix of an MD5 value (with the NULL parameter).
const Bytes kMd5DigestInfo = hex("3020300c06082a864886f70d020505000410");

}  // namespace

// The working functions with a key of the server: its public key certified
// by the test PKI's CA with the openssl tool, the certificate filed and the
// root registered.
struct ServerSigningTest : CryptoServerTest {
  // The public key of the record as a PEM file of the folder.
  std::string publicPem(const TVR_PUB_KEY& pub) { return publicKeyPem(pub, spec("server.pub.pem")); }
  // A certificate (DER) for the public key in pem, issued by the PKI's ca;
  // the subject's names begin with the owner's.
  Bytes certify(const std::string& pem, const std::string& keyName, const std::string& subject,
                const std::string& serial) {
    return certifyByCa(pem, keyName, subject, "1.2.36.1.3.2.20", serial);
  }
  WqCertHeader file(const Bytes& der) { return fileCert(pod, der); }
  // What `openssl pkeyutl -verifyrecover` without padding gives for the
  // signature under the key in pem: the signature raised to e.
  Bytes raised(const std::string& pem, const Bytes& sig) {
    ScratchDir tmp;
    writeFile(tmp / "sig", str(sig));
    const ToolRun r = runTool({QOCRY_OPENSSL_TOOL, "pkeyutl", "-verifyrecover", "-pubin", "-inkey", pem, "-pkeyopt",
                               "rsa_padding_mode:none", "-in", tmp / "sig"},
                              tmp);
    EXPECT_EQ(r.status, 0) << r.err;
    return bytes(r.out);
  }
  Bytes sign(const Bytes& data) {
    Bytes sig(256);
    unsigned short len = static_cast<unsigned short>(sig.size());
    EXPECT_EQ(SmSign(pod, data.data(), static_cast<unsigned short>(data.size()), 0, sig.data(), &len), 0) << newest();
    sig.resize(len);
    return sig;
  }
};

TEST_F(ServerSigningTest, SignaturesOfAServerKeyOpenUnderItsCertificate) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(serverEnv());
  ASSERT_NO_FATAL_FAILURE(adminLoggedIn());
  // Filing the PKI verifies a certificate, whose revocation check closes
  // every store for a scratch status of its own: that status never held the
  // key store, and the session's connection to the server stays.
  const int closes = count(quarl::CLOSE);
  ASSERT_NO_FATAL_FAILURE(fileChain(true));
  EXPECT_EQ(count(quarl::CLOSE), closes);

  TVR_PUB_KEY pub{};
  ASSERT_EQ(SmGenAsymKeyPair(pod, "QuarlSigning", 0xC0, 1, 0, nullptr, nullptr, &pub), 0) << allErrors();
  const std::string pem = publicPem(pub);
  WqCertHeader h = file(certify(pem, "QuarlSigning", "/C=AU/O=Org/CN=Admin Quarl", "0x3020"));
  ASSERT_EQ(SmActivateKey(pod, &h), 0) << allErrors();
  ASSERT_EQ(SmSelectKey(pod, "QuarlSigning", nullptr), 0) << newest();
  TVR_KEYATTRIBS a{};
  ASSERT_EQ(SmGetPrivKeyDetails(pod, 5, &a), 0) << newest();
  EXPECT_EQ(+a.active, 1);
  EXPECT_EQ(Bytes(a.serial, a.serial + 4), (Bytes{0x20, 0x30, 0, 0}));

  // The signature block under the environment's padding and digest, made
  // by the server: PKCS #1 block type 1 around the MD5 DigestInfo, or ISO
  // 9796 around the SHA-1 value in a second environment over the same
  // stores.
  struct Row {
    const char* env;
    int blkPad;
    int digest;
  };
  for (const Row row : {Row{"Quarl", 3, 1}, Row{"QuarlIso", 1, 2}}) {
    SCOPED_TRACE(row.env);
    if (row.blkPad != 3) {
      ASSERT_EQ(
          SmCreateCryEnv(pod, row.env, EQO_CRYPTORSA, 64, 1, 8, 0x200, 2, row.blkPad, row.digest, 1, 1, EQO_CRYPTODB,
                         keySpec().c_str(), spec("users.db").c_str(), spec("certs.db").c_str(), spec("crl.db").c_str()),
          0)
          << newest();
      ASSERT_NO_FATAL_FAILURE(fileChain(true));
      // The session's current key keeps the environment it was read in
      // until a new login drops it; read again, the key pads as this
      // environment does.
      ASSERT_EQ(logon("Admin", "Org", "adminpw"), 0) << newest();
      ASSERT_EQ(SmSelectKey(pod, "QuarlSigning", nullptr), 0) << newest();
    }
    const Bytes data = randomBytes(700);
    const int before = count(quarl::RSA_PRIV_CIPHER);
    const Bytes sig = sign(data);
    EXPECT_EQ(count(quarl::RSA_PRIV_CIPHER), before + 1);
    ASSERT_EQ(sig.size(), 64u);
    const Bytes block = raised(pem, sig);
    ASSERT_EQ(block.size(), 64u);
    if (row.blkPad == 3) {
      const Bytes content = kMd5DigestInfo + opensslDgst("md5", data);
      const Bytes expected = Bytes{0, 1} + Bytes(block.size() - 3 - content.size(), 0xFF) + Bytes{0} + content;
      EXPECT_EQ(block, expected);
    } else {
      CISO9796PadAlg iso;
      CDataBlock in(block.data(), static_cast<unsigned int>(block.size())), out;
      ASSERT_EQ(iso.dePadBlock(in, out, CBlkPadAlg::DEPAD_PUBLIC), 0) << toHex(block);
      EXPECT_EQ(bytesOf(out), opensslDgst("sha1", data));
    }

    short status = -1;
    WqCertHeader signer = h;
    EXPECT_EQ(SmVerify(pod, data.data(), static_cast<unsigned short>(data.size()), &signer, 0, nullptr, sig.data(),
                       static_cast<unsigned short>(sig.size()), &status),
              0)
        << allErrors();
    EXPECT_EQ(status, 0);
    // The verification left the server connected: the same block again.
    if (row.blkPad == 3) {
      EXPECT_EQ(sign(data), sig);
    }
  }

  // No key can be imported into the server, even one whose certificate
  // verifies and whose owner is logged on.
  PRIVATE_KEY record{};
  std::strcpy(record.attribs.szKeyName, "Imported");
  std::strcpy(record.attribs.szUserName, "Admin");
  std::strcpy(record.attribs.szOrgName, "Org");
  std::memcpy(record.attribs.caId, h.issuerId, sizeof h.issuerId);
  std::memcpy(record.attribs.serial, h.serial, sizeof h.serial);
  record.attribs.usage = 0xC0;
  record.protectedKeyLen = 8;
  const unsigned char protection[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  SmClearErrors(pod);
  EXPECT_EQ(SmImportPrivKey(pod, &record, protection, &h), 0x1606);
  EXPECT_EQ(first(), "CCryptoRSAAlg::importPrivKey - import key not supported");
}

}  // namespace cryptoserver_test
