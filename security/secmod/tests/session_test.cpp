// The session: its environments, users, login and password change, the
// selection and activation of private keys imported from the keys of
// tools/mkpki-openssl, and the store files it creates.
#include <functional>

#include "security/secmod/tests/sessiontest.h"

namespace session_test {

namespace {

// The key of that name of the logged-in user, read from the store.
std::unique_ptr<CPrivKey> stored(CPod* pod, const char* name) {
  return std::unique_ptr<CPrivKey>(pod->findKey(JString(name), JString(), EQO_EXACT));
}

}  // namespace

TEST_F(SessionTest, ActivateWithTheKeyThatTheCertificateNames) {
  ASSERT_NE(pod, nullptr);
  // No environment yet.
  CDataBlock aliceDer = pkiDer("alice");
  CX509Cert loose(&pod->status(), nullptr, nullptr, aliceDer);
  pod->status().ClearErrors();
  EXPECT_EQ(module->activateWith(pod, &loose), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::activateWith - noCryptoEnviron");
  pod->status().ClearErrors();

  makeEnv("Main");
  ASSERT_EQ(addUser("Alice", "Morvane", "alicepw"), 0) << newest();
  ASSERT_EQ(addUser("Carol", "Morvane", "carolpw"), 0) << newest();

  // Carol holds a key of the name in Alice's certificate.
  ASSERT_EQ(login("Carol", "Morvane", "carolpw"), 0) << newest();
  ASSERT_EQ(importKey("alice", "AliceSigning", 0x80), 0) << newest();
  auto alice = cert("alice");
  auto bob = cert("bob");
  ASSERT_TRUE(alice && bob) << newest();
  // A certificate whose subject key identifier is not read gives no name.
  CDataBlock der = pkiDer("alice");
  std::unique_ptr<CCertificate> unparsed(pod->cryptoEnv()->certDB()->newCert(&pod->status(), der, nullptr));
  ASSERT_NE(unparsed, nullptr);

  struct Case {
    const char* what;
    CCertificate* cert;
    short code;
    const char* text;
  };
  const Case cases[] = {
      {"no key name", unparsed.get(), 0x190E,
       "CSecurityModule::activateWith - no corresponding keyName in the certificate"},
      {"no such key of the user", bob.get(), 0x170C,
       "CSecurityModule::activateWith - could not find the private key specified in this certificate - you must be "
       "logged in as the key owner"},
      {"the key of another owner", alice.get(), 0x170E,
       "CSecurityModule::activateWith - you must be logged in as the key/certificate owner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pod->status().ClearErrors();
    // The error pushed, under those of the look-up; the result is the
    // chain's first.
    const short result = module->activateWith(pod, c.cert);
    EXPECT_EQ(result, pod->status().returnCode());
    EXPECT_EQ(pod->status().newestError()->returnCode(), c.code);
    EXPECT_EQ(newest(), c.text);
  }
  pod->status().ClearErrors();
  EXPECT_EQ(stored(pod, "AliceSigning")->active(), 0);

  // Alice, logged in, activates her own key: the record comes back active.
  ASSERT_EQ(login("Alice", "Morvane", "alicepw"), 0) << newest();
  ASSERT_EQ(importKey("alice", "AliceSigning", 0x90), 0) << newest();
  EXPECT_EQ(module->activateWith(pod, alice.get()), 0) << newest();
  auto key = stored(pod, "AliceSigning");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->active(), 1);
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
}

TEST_F(SessionTest, Environments) {
  ASSERT_NE(pod, nullptr);
  CCryptoEnv* main = makeEnv("Main");
  CCryptoEnv* other = makeEnv("Other", "o-");
  EXPECT_EQ(pod->cryptoEnv(), other);
  EXPECT_EQ(pod->selectCryptoEnv(JString("Main")), 0);
  EXPECT_EQ(pod->cryptoEnv(), main);
  EXPECT_EQ(pod->getCryptoEnv(JString("Other")), other);

  // A second environment of a name in the list, and an incomplete one.
  std::unique_ptr<CCryptoEnv> twin(new CCryptoEnv(main));
  EXPECT_EQ(pod->addCryptoEnv(twin.get()), 0x1708);
  EXPECT_EQ(newest(),
            "CPod::addCryptoEnv - this cryEnv has already been added. (note : SmCreateCryEnvEx also adds the env.)");
  pod->status().ClearErrors();
  std::unique_ptr<CCryptoEnv> partial(new CCryptoEnv(main));
  partial->name(JString("Partial"));
  partial->crlDB(nullptr);
  EXPECT_EQ(pod->addCryptoEnv(partial.get()), 0x1708);
  EXPECT_EQ(newest(), "CPod::addCryptoEnv - bad cryenv");

  // Each refusal on a cleared chain: its code and its text.
  struct Case {
    const char* what;
    std::function<short()> call;
    short code;
    const char* text;
  };
  const Case refused[] = {
      {"select ''", [&] { return pod->selectCryptoEnv(JString("")); }, 0x1304,
       "CPod::selectCryptoEnv - select 'empty' cryEnv"},
      {"select a missing one", [&] { return pod->selectCryptoEnv(JString("Mai")); }, 0x1807,
       "CPod::selectCryptoEnv - cryEnv not found"},
      {"get ''", [&] { return pod->getCryptoEnv(JString("")) ? short(0) : pod->status().returnCode(); }, 0x1304,
       "CPod::getCryptoEnv - tried to get 'empty' cryEnv"},
      {"delete the selected one", [&] { return pod->deleteCryptoEnv(JString("Main")); }, 0x1304,
       "CPod::addCryptoEnv - cannot delete current CrytoEnv"},
      {"delete a missing one", [&] { return pod->deleteCryptoEnv(JString("main")); }, 0x1708,
       "CPod::addCryptoEnv - could not find that CryptoEnv"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    pod->status().ClearErrors();
    EXPECT_EQ(c.call(), c.code);
    EXPECT_EQ(newest(), c.text);
    EXPECT_EQ(pod->status().CurrentErrors(), 1);
  }
  EXPECT_EQ(pod->cryptoEnv(), main);

  // Another one goes, with its cipher key (LeakSanitizer sees it freed).
  pod->status().ClearErrors();
  ASSERT_EQ(pod->selectCryptoEnv(JString("Other")), 0);
  other->cipherKey(pod->newGenSymKey());
  ASSERT_NE(other->cipherKey(), nullptr) << newest();
  ASSERT_EQ(pod->selectCryptoEnv(JString("Main")), 0);
  EXPECT_EQ(pod->deleteCryptoEnv(JString("Other")), 0);
  EXPECT_EQ(pod->getCryptoEnv(JString("Other")), nullptr);
  EXPECT_EQ(pod->cryptoEnv(), main);
}

TEST_F(SessionTest, SelectKey) {
  ASSERT_NE(pod, nullptr);
  makeEnv("Main");
  ASSERT_EQ(addUser("Alice", "Morvane", "alicepw"), 0) << newest();
  ASSERT_EQ(login("Alice", "Morvane", "alicepw"), 0) << newest();
  // Alice's certificate runs from the day the PKI was made for ten years.
  auto alice = cert("alice");
  ASSERT_NE(alice, nullptr) << newest();
  const struct {
    const char* name;
    unsigned char usage;
    bool activated;
  } keys[] = {
      {"SignOnly", 0x80, false}, {"Crypt", 0x10, false},  {"Exchange", 0x10, true},
      {"Agree", 0x20, true},     {"Certify", 0x08, true}, {"Signing", 0x80, true},
  };
  for (const auto& k : keys) {
    ASSERT_EQ(importKey("alice", k.name, k.usage), 0) << newest();
    if (k.activated) {
      ASSERT_EQ(pod->activate(stored(pod, k.name).get(), alice.get()), 0) << k.name << newest();
    }
  }

  const char* past = "199901010000";
  const char* later = "210001010000";
  struct Case {
    const char* name;
    const char* date;
    bool selected;
    short code;        // of the chain's first error, 0 when none
    const char* text;  // its text
  };
  const Case cases[] = {
      {"SignOnly", "", true, 0, ""},
      {"Crypt", "", false, 0x170A, "CPod::selectKey - key has not been activated"},
      {"Exchange", "", true, 0, ""},
      {"Exchange", later, true, 0x1709, "CPod::selectKey - provided date past key's use-by date"},
      {"Agree", later, true, 0x1709, "CPod::selectKey - provided date past key's use-by date"},
      {"Certify", later, false, 0x1709, "CPod::selectKey - provided date past key's use-by date"},
      {"Signing", past, false, 0x1713, "CPod::selectKey - provided date before key's validity date"},
      {"Signing", "", true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at '" + c.date + "'");
    pod->status().ClearErrors();
    CPrivKey* before = pod->currentKey();
    // Another key is current first, so that each case reads the store.
    CPrivKey* key = pod->selectKey(JString(c.name), JString(c.date));
    ASSERT_NE(key, nullptr) << newest();
    EXPECT_STREQ(key->name().c_str(), c.name);
    EXPECT_EQ(pod->status().returnCode(), c.code);
    if (c.code) {
      EXPECT_EQ(newest(), c.text);
    }
    if (c.selected) {
      EXPECT_EQ(pod->currentKey(), key);
    } else {
      EXPECT_EQ(pod->currentKey(), before);
      delete key;
    }
    // The next case's key differs; the same name again is the same object.
    if (c.selected) {
      pod->status().ClearErrors();
      EXPECT_EQ(pod->selectKey(JString(c.name), JString(later)), key);
      EXPECT_EQ(pod->status().CurrentErrors(), 0);
      pod->selectKey(JString(std::string(c.name) == "SignOnly" ? "Exchange" : "SignOnly"), JString());
    }
  }

  // The current key comes back without a store read: erased from the store,
  // it is still selected.
  pod->status().ClearErrors();
  CPrivKey* current = pod->selectKey(JString("Signing"), JString());
  ASSERT_NE(current, nullptr);
  ASSERT_EQ(pod->cryptoEnv()->privKeyDB()->erase(&pod->status(), *current->asDBRecord()), 0) << newest();
  EXPECT_EQ(pod->selectKey(JString("Signing"), JString()), current);
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
  // An unknown name: nothing.
  EXPECT_EQ(pod->selectKey(JString("Missing"), JString()), nullptr);
  EXPECT_EQ(newest(), "CPod::selectKey - key not exist");
  EXPECT_EQ(pod->currentKey(), current);
}

TEST_F(SessionTest, UsersLoginAndPassword) {
  ASSERT_NE(pod, nullptr);
  makeEnv("Main");
  CUserDB* users = pod->cryptoEnv()->userDB();
  // The store is opened for the write and closed again.
  ASSERT_FALSE(users->isOpen(&pod->status()));
  ASSERT_EQ(addUser("Alice", "Morvane", "alicepw", "APPLICATION-DATA"), 0) << newest();
  EXPECT_FALSE(users->isOpen(&pod->status()));

  // The record reads back with its signature checked.
  ASSERT_EQ(users->open(&pod->status()), 0);
  {
    JString n("Alice"), o("Morvane"), pw, comment;
    CDataBlock none;
    std::unique_ptr<CUser> probe(pod->newUser(pod->internalEnv(), n, o, pw, none, comment));
    ASSERT_EQ(pod->getUserDetails(EQO_EXACT, probe.get()), 0) << newest();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(probe->appData()), 16), "APPLICATION-DATA");
    EXPECT_STREQ(probe->userComment().c_str(), "a user of the tests");
    EXPECT_EQ(probe->passRequired(), 1);
    JString nobody("Nobody");
    std::unique_ptr<CUser> missing(pod->newUser(pod->internalEnv(), nobody, o, pw, none, comment));
    EXPECT_EQ(pod->getUserDetails(EQO_EXACT, missing.get()), 0x1805);
    EXPECT_EQ(newest(), "CPod::getUserDetails - could not find user details");
  }
  users->close(&pod->status());

  // A wrong password: the user store's two errors, the first one's code.
  pod->status().ClearErrors();
  EXPECT_EQ(login("Alice", "Morvane", "wrong"), 0x1706);
  EXPECT_EQ(first(), "CUser::validate - bad password");
  EXPECT_EQ(newest(), "Cuserdb::login -password check failed");
  EXPECT_EQ(pod->loggedInUser(), nullptr);
  EXPECT_EQ(pod->isLoggedIn(), 0);

  // Not logged in: no password change.
  pod->status().ClearErrors();
  unsigned char fresh[] = "newpw";
  EXPECT_EQ(module->changeAuthenticator(pod, fresh), 0x1806);
  EXPECT_EQ(newest(), "CSecurityModule::changeAuthenticator - you must be logged in");

  // The login empties the chain; the new password replaces the old one.
  ASSERT_EQ(login("Alice", "Morvane", "alicepw"), 0) << newest();
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
  EXPECT_EQ(pod->isLoggedIn(), 1);
  EXPECT_STREQ(pod->loggedInUser()->name().c_str(), "Alice");
  EXPECT_EQ(module->changeAuthenticator(pod, fresh), 0) << newest();
  EXPECT_EQ(pod->logout(), 0);
  EXPECT_EQ(pod->loggedInUser(), nullptr);
  EXPECT_EQ(login("Alice", "Morvane", "alicepw"), 0x1706);
  EXPECT_EQ(login("Alice", "Morvane", "newpw"), 0) << newest();
}

TEST_F(SessionTest, StoreFilesOfTheSession) {
  ASSERT_NE(pod, nullptr);
  expectStoreFiles(
      {
          {1, "users.db", 0, ""},
          {2, "keys.db", 0, ""},
          {3, "edi.db", 0x1304, "CSecurityModule::createDB - bad db type"},
          {4, "certs.db", 0x1304, "CSecurityModule::createDB - bad db type"},
          {5, "crl.db", 0x1304, "CSecurityModule::createDB - bad db type"},
          {6, "quarl.db", 0x1205, "CSecurityModule::createDB - no create QUARL keys DB"},
          {7, "hspkeys.db", 0, ""},
          {7, "users.db/hspkeys.db", 0x1205, "CSecurityModule::createDB - no create Hsp keys DB"},
          // No processor library along PATH: no SMK for the internal user, so
          // no file.
          {8, "hspusers.db", 0x1205, "CSecurityModule::createDB - no create HSP user DB"},
          {0, "none.db", 0x1304, "CSecurityModule::createDB - bad db type"},
      },
      [this](int type, const char* file) {
        return pod->createDB(static_cast<short>(type), JString(spec(file).c_str()));
      });
}

}  // namespace session_test
