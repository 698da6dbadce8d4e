// The crypto-server back-end through the exported functions: its key store
// made by SmCreateDb, an environment of database type 2 over it, and the
// server's users and keys driven by the user and key functions, against the
// crypto server of tools/quarlsrv, whose counts show what reached it.
#include <filesystem>
#include <string>

#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/cryptorsaalg.h"
#include "security/cryptoenv/tests/quarltest.h"
#include "security/secmod/tests/sessiontest.h"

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
