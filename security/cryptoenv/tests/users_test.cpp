// Users and the user store: the password derivation against the openssl
// tool, the password limits, the SKEK and the fields it protects, login with
// its failures, password changes, store paths, and the installation
// settings that hold the password-derivation key.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/userstest.h"

namespace users_test {

namespace {

namespace fs = std::filesystem;

// The result has the length of a, and b is read to the same length, so b must be at least as long;
// the callers pass 8-byte halves.
Bytes xorOf(const Bytes& a, const Bytes& b) {
  Bytes r(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) r[i] = a[i] ^ b[i];
  return r;
}

// Nothing checks the range: from + n must not pass the end of b.
Bytes take(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
}

// 16 bytes: the text, then 0xFF bytes (the text cut to 16 characters).
Bytes padded(const std::string& text) {
  // "pw" becomes 70 77 and fourteen ff bytes, while a text of 16 or more characters leaves no ff
  // at all.
  Bytes b(16, 0xFF);
  for (std::size_t i = 0; i < text.size() && i < 16; ++i) b[i] = static_cast<unsigned char>(text[i]);
  return b;
}

// The password derivation with the openssl tool: T is the two-key
// triple-DES CBC encipherment of the padded password under the derivation
// key from a zero IV; then n + 1 one-way rounds S = E(S, D) XOR D on each
// half, starting from the halves of T, with D the halves of the padded
// user name.
Bytes opensslDerive(const Bytes& pdkey, const std::string& password, const std::string& name, int n) {
  // The padded password is exactly two DES blocks, so t splits into two 8-byte halves. Through the
  // CBC chaining the second half also depends on the first 8 characters.
  const Bytes t = opensslEnc("-des-ede-cbc", pdkey, Bytes(8, 0), padded(password), false);
  const Bytes s = padded(name);
  Bytes s1 = take(t, 0, 8), s2 = take(t, 8, 8);
  const Bytes d1 = take(s, 0, 8), d2 = take(s, 8, 8);
  // The bound is inclusive: n = 1 runs two rounds, which gives the check value, and n = 2 runs
  // three, which gives the password key.
  for (int round = 0; round <= n; ++round) {
    // The running value is the DES key and the name's half is the data, not the other way round.
    // Each result is the key of the next round, and ECB needs no iv.
    s1 = xorOf(opensslEnc("-des-ecb", s1, {}, d1, false), d1);
    s2 = xorOf(opensslEnc("-des-ecb", s2, {}, d2, false), d2);
  }
  return s1 + s2;
}

struct UsersTest : UserStoreFixture {
  UsersTest() {
    // The specification is written with a backslash, yet the file is expected as Users.DB inside
    // the scratch directory, so the store has to take the backslash as a directory separator.
    spec = JString((dir.path().string() + "\\Users.DB").c_str());
    // The file must exist before the store is opened, hence Create, Add, open. The checks are
    // EXPECT because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_EQ(CUserDB::Create(spec, 3), 0);
    db = CUserDB::Add(spec, 3);
    EXPECT_EQ(db->open(&s1), 0) << newest(s1);
  }
  // A stored user with its SKEK.
  void store(const std::string& name, const std::string& password, CUser::PassSource source = CUser::PASS_TYPED) {
    std::unique_ptr<CUser> u(user(name, "Org", password));
    enrol(*u, skek, source);
    // A failed ASSERT here ends only this helper; the calling test records the failure and runs
    // on.
    ASSERT_EQ(db->write(&s1, *u), 0) << newest(s1);
  }

  // Two 8-byte DES keys. The last byte is not zero, so the null padding takes nothing off when
  // this value is deciphered.
  const Bytes skek = hex("10 32 54 76 98 ba dc fe 01 23 45 67 89 ab cd ef");
  JString spec;
  CUserDB* db = nullptr;
};

TEST_F(UsersTest, DerivationAgreesWithOpenssl) {
  // The derivation sees "Alexandra Montgo", so D is "Alexandr" for the first half and "a Montgo"
  // for the second.
  const std::string name = "Alexandra Montgomery-Smythe";  // cut to its first 16 characters
  const std::string password = "Secret#1";
  std::unique_ptr<CUser> u(user(name, "Org", password));
  enrol(*u, skek);
  EXPECT_EQ(toHex(field(*u, CUser::kCheckAt, 16)), toHex(opensslDerive(kTestPDKEY, password, name, 1)));
  const Bytes passwordKey = opensslDerive(kTestPDKEY, password, name, 2);
  EXPECT_EQ(toHex(field(*u, CUser::kSKEKAt, 16)),
            toHex(opensslEnc("-des-ede-cbc", passwordKey, Bytes(8, 0), skek, false)))
      << "the SKEK is enciphered under the password key";
}

// The fields are protected under the SKEK itself, also when the SKEK ends in
// zero bytes, which the null padding would strip from its decipherment.
TEST_F(UsersTest, FieldsAreProtectedUnderTheSKEK) {
  // With the second key, a decipherment that lost its trailing zeros would return 14 bytes instead
  // of 16; comparing with openssl under the full key would show that.
  for (const Bytes& key : {skek, hex("10 32 54 76 98 ba dc fe 01 23 45 67 89 ab 00 00")}) {
    std::unique_ptr<CUser> u(user("Ann", "Org", "pw"));
    enrol(*u, key);
    // The environment's null string padding drops trailing zero bytes, so
    // the field ends in one that is not zero.
    Bytes plain = randomBytes(40);
    // Setting the lowest bit makes the last byte odd, whatever the random value was. The 40 bytes
    // are five whole blocks, so openssl can encipher them without padding.
    plain.back() |= 1;
    CDataBlock in = block(plain), out, back;
    ASSERT_EQ(u->protectField(in, out), 0);
    EXPECT_EQ(toHex(bytesOf(out)), toHex(opensslEnc("-des-ede-cbc", key, Bytes(8, 0), plain, false)));
    ASSERT_EQ(u->extractField(out, back), 0);
    EXPECT_EQ(bytesOf(back), plain);
  }
}

TEST_F(UsersTest, PasswordsOfMoreThan16CharactersGiveNoCheckValueOrKey) {
  // The limit lies between the first two rows: 16 characters pass, the seventeenth is refused,
  // with a different code from each call. An empty password is accepted by both.
  const struct {
    std::string password;
    short fromPassword, setSKEK;
  } cases[] = {{"0123456789abcdef", 0, 0}, {"0123456789abcdefg", 4, 5}, {"", 0, 0}};
  for (const auto& c : cases) {
    std::unique_ptr<CUser> u(user("Ann", "Org", c.password));
    EXPECT_EQ(u->setPasswordFrom(CUser::PASS_TYPED), c.fromPassword) << c.password;
    CCryptoBlock k(&env, block(skek));
    EXPECT_EQ(u->setSKEK(k), c.setSKEK) << c.password;
  }
  std::unique_ptr<CUser> u(user("Ann", "Org", "short"));
  enrol(*u, skek);
  // The whole record is kept, not just the password's fields, so that a partial change made before
  // the refusal would show too.
  const Bytes before = field(*u, 0, CUser::kRecSize);
  std::string tooLong = "0123456789abcdefg";
  EXPECT_EQ(u->changePass(reinterpret_cast<unsigned char*>(tooLong.data())), 3);
  EXPECT_EQ(field(*u, 0, CUser::kRecSize), before) << "a refused password changes nothing";
}

TEST_F(UsersTest, OnlyTheFirst16CharactersOfTheNameCount) {
  // Each call builds a new user with the same password and SKEK, so a difference between two
  // results can come only from the name.
  auto derived = [&](const std::string& name) {
    std::unique_ptr<CUser> u(user(name, "Org", "pw"));
    enrol(*u, skek);
    return field(*u, CUser::kCheckAt, 32);  // check value and enciphered SKEK
  };
  EXPECT_EQ(derived("ABCDEFGHIJKLMNOPxyz"), derived("ABCDEFGHIJKLMNOPqrs"));
  EXPECT_EQ(derived("ABCDEFGHIJKLMNOP"), derived("ABCDEFGHIJKLMNOPqrs"));
  // The two names differ in their sixteenth character alone, which shows that the cut does not
  // fall one character early.
  EXPECT_NE(derived("ABCDEFGHIJKLMNOq"), derived("ABCDEFGHIJKLMNOP"));
}

TEST_F(UsersTest, SettersKeepTheirLimits) {
  std::unique_ptr<CUser> u(user("A rather long user name", "Org", "pw"));
  // 127 characters is the longest text accepted. The setter for the name returns 0 both for the
  // refused text and for the accepted one, so the test has to read the value back.
  JString tooLong(std::string(128, 'x').c_str()), shorter("Bob"), longest(std::string(127, 'y').c_str());
  EXPECT_EQ(u->name(tooLong), 0);
  EXPECT_STREQ(u->name().c_str(), "A rather long user name");
  EXPECT_EQ(u->name(shorter), 0);
  // The old name had 23 characters. Comparing 24 bytes, the 3 of "Bob" and 21 zeros, would reveal
  // any remainder of it behind the shorter text.
  EXPECT_EQ(field(*u, 0, 24), bytes("Bob") + Bytes(21, 0)) << "the field holds exactly the new text";
  EXPECT_EQ(u->orgName(longest), 0);
  EXPECT_EQ(u->orgName().length(), 127u);

  CDataBlock app = block(hex("aa bb"));
  u->writeAppData();
  EXPECT_EQ(u->appData(app), 0);
  EXPECT_EQ(Bytes(u->appData(), u->appData() + 4), hex("aa bb 03 00")) << "later bytes keep their value";
  EXPECT_EQ(u->setPasswordFrom(static_cast<CUser::PassSource>(1)), 4);
  EXPECT_EQ(u->passRequired(), 0);
}

TEST_F(UsersTest, LoginChecksThePassword) {
  store("Ann", "right");
  std::unique_ptr<CUser> good(user("Ann", "Org", "right"));
  ASSERT_EQ(db->login(&s1, *good), 0) << newest(s1);
  EXPECT_EQ(db->isLoggedIn(&s1), 1);
  ASSERT_NE(db->loggedIn(&s1), nullptr);
  EXPECT_STREQ(db->loggedIn(&s1)->userComment().c_str(), "a comment");
  EXPECT_EQ(db->loggedIn(&s1)->validated(), 1);
  // Kept to compare the pointer itself: a failed login must leave the same object in place, not an
  // equal one.
  CUser* current = db->loggedIn(&s1);

  std::unique_ptr<CUser> bad(user("Ann", "Org", "wrong"));
  // The password check inside login reports first, so its code is returned; the chain below lists
  // login's own, later error ahead of it.
  EXPECT_EQ(db->login(&s1, *bad), 0x1706) << "the first error's code";
  EXPECT_EQ(chain(s1),
            (std::vector<std::string>{"Cuserdb::login -password check failed", "CUser::validate - bad password"}));
  EXPECT_EQ(db->loggedIn(&s1), current) << "the current user stays";
  // Without this the errors of the wrong password would still be in the chain compared below.
  s1.ClearErrors();

  std::unique_ptr<CUser> unknown(user("Nobody", "Org", "right"));
  EXPECT_EQ(db->login(&s1, *unknown), 0x1805);
  EXPECT_EQ(chain(s1),
            (std::vector<std::string>{"Cuserdb::login - could not find user details", "CQoDbm::Read - rec not exist"}));
  // A login belongs to the thread status it was made with, so the one made through s1 does not
  // count for s2.
  EXPECT_EQ(db->isLoggedIn(&s2), 0);
}

TEST_F(UsersTest, AUserWithoutPasswordLogsInWithAnyPassword) {
  // PASS_NONE only lifts the check at login. The SKEK is still enciphered under the key derived
  // from "written with".
  store("Ann", "written with", CUser::PASS_NONE);
  std::unique_ptr<CUser> writer(user("Ann", "Org", "written with"));
  std::unique_ptr<CUser> other(user("Ann", "Org", "anything"));
  ASSERT_EQ(db->read(&s1, *other, EQO_EXACT), 0);
  EXPECT_EQ(other->validated(), 1) << "before validate";
  EXPECT_EQ(db->login(&s1, *other), 0) << newest(s1);

  ASSERT_EQ(db->read(&s1, *writer, EQO_EXACT), 0);
  CDataBlock in = block(bytes("the private exponent")), out, back, wrong;
  ASSERT_EQ(writer->protectField(in, out), 0);
  ASSERT_EQ(writer->extractField(out, back), 0);
  EXPECT_EQ(bytesOf(back), bytes("the private exponent"));
  // The result is left unchecked on purpose: under a wrong key the call may fail or return
  // garbage, and the test asks only that the plain text does not appear.
  other->extractField(out, wrong);
  EXPECT_NE(bytesOf(wrong), bytes("the private exponent")) << "the SKEK opens only under the right password";
}

TEST_F(UsersTest, AChangedPasswordReplacesTheOldOneAndKeepsTheSKEK) {
  store("Ann", "old");
  std::unique_ptr<CUser> u(user("Ann", "Org", "old"));
  ASSERT_EQ(db->login(&s1, *u), 0);
  // This field is enciphered before the change and opened after it, so it comes back only if the
  // SKEK itself stayed the same. Its 27 bytes are filled with zeros to 32, and its last byte is
  // not zero, so stripping them restores the text.
  CDataBlock in = block(bytes("protected before the change")), out, back;
  ASSERT_EQ(u->protectField(in, out), 0);

  std::string next = "new";
  ASSERT_EQ(u->changePass(reinterpret_cast<unsigned char*>(next.data())), 0);
  // changePass alters the user in memory; the logins below read the stored record, so it has to be
  // written back first.
  ASSERT_EQ(db->update(&s1, *u), 0) << newest(s1);

  std::unique_ptr<CUser> withOld(user("Ann", "Org", "old"));
  EXPECT_NE(db->login(&s2, *withOld), 0);
  std::unique_ptr<CUser> withNew(user("Ann", "Org", "new"));
  ASSERT_EQ(db->login(&s2, *withNew), 0) << newest(s2);
  ASSERT_EQ(withNew->extractField(out, back), 0);
  EXPECT_EQ(bytesOf(back), bytes("protected before the change"));
}

TEST_F(UsersTest, StoresAreFoundWhateverTheSpellingOfTheirPath) {
  EXPECT_TRUE(fs::exists(dir / "Users.DB")) << "a new file takes the spelling given";
  struct stat st {};
  ASSERT_EQ(stat((dir / "Users.DB").c_str(), &st), 0);
  // The mask removes the file type from st_mode and leaves the permissions: reading and writing
  // for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  store("Ann", "pw");

  // Only the case of the file name differs, so on a case-sensitive file system the open below must
  // look for the existing file rather than take the name literally.
  JString other((dir.path().string() + "\\users.db").c_str());
  CUserDB* second = CUserDB::Add(other, 3);
  ASSERT_NE(second, db) << "the registry tells specifications apart by their case";
  ASSERT_EQ(second->open(&s2), 0) << newest(s2);
  std::unique_ptr<CUser> u(user("Ann", "Org", "pw"));
  EXPECT_EQ(second->login(&s2, *u), 0) << newest(s2);
  EXPECT_STREQ(second->fileSpec().c_str(), other.c_str()) << "the specification stays as given";

  EXPECT_EQ(CUserDB::Add(spec, 3), db);
  EXPECT_EQ(CPrivKeyDB::Add(spec, 2), nullptr) << "registered as a user store";
  EXPECT_EQ(CUserDB::Create(spec, 3), 5) << "the file exists";
}

// ---------------------------------------------------------------------------
// The installation settings

struct InstallSettingsTest : ::testing::Test {
  InstallSettingsTest() {
    const char* old = std::getenv(CInstallSettings::kPathVariable);
    // The text is copied because setenv may invalidate the pointer from getenv. The separate flag
    // tells a variable set to an empty text from one that was not set.
    if (old) saved = old, hadOld = true;
    // The directory "sub" is not created here: one test expects the settings to create it, and the
    // others make it themselves.
    file = (dir.path() / "sub" / "Security.ini").string();
    setenv(CInstallSettings::kPathVariable, file.c_str(), 1);
  }
  ~InstallSettingsTest() override {
    if (hadOld)
      setenv(CInstallSettings::kPathVariable, saved.c_str(), 1);
    else
      unsetenv(CInstallSettings::kPathVariable);
    // PDKEY is static; emptying it keeps a key taken in one test from reaching the next.
    CUser::PDKEY = CDataBlock();
  }
  ScratchDir dir;
  std::string file, saved;
  bool hadOld = false;
};

TEST_F(InstallSettingsTest, AMissingFileGivesTheDefaultAndIsCreatedPrivate) {
  CDataBlock key;
  EXPECT_EQ(CInstallSettings::passwordDerivationKey(key), CInstallSettings::DEFAULTED);
  EXPECT_EQ(bytesOf(key), Bytes(CInstallSettings::kDefaultPasswordDerivationKey,
                                CInstallSettings::kDefaultPasswordDerivationKey + 16));
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((dir / "sub").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(InstallSettingsTest, TheFilesValueIsUsedWhenItIsWellFormed) {
  // The malformed rows are too short with 8 digits, too long with 34, and of the right length but
  // ending in G, which is no hexadecimal digit. A null expect stands for the default key.
  const struct {
    const char* value;
    CInstallSettings::Source source;
    const char* expect;
  } cases[] = {
      {"00112233445566778899AABBCCDDEEFF", CInstallSettings::FROM_FILE,
       "00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff"},
      {"0f 1e 2d 3c 4b 5a 69 78 87 96 a5 b4 c3 d2 e1 f0", CInstallSettings::FROM_FILE,
       "0f 1e 2d 3c 4b 5a 69 78 87 96 a5 b4 c3 d2 e1 f0"},
      {"00112233", CInstallSettings::MALFORMED, nullptr},
      {"00112233445566778899AABBCCDDEEFF00", CInstallSettings::MALFORMED, nullptr},
      {"00112233445566778899AABBCCDDEEFG", CInstallSettings::MALFORMED, nullptr},
  };
  const Bytes fallback(CInstallSettings::kDefaultPasswordDerivationKey,
                       CInstallSettings::kDefaultPasswordDerivationKey + 16);
  fs::create_directories(dir / "sub");
  for (const auto& c : cases) {
    // The names are in lower case with CRLF line ends here, and in mixed case with LF in the next
    // test; both forms must be read.
    writeFile(file, std::string("[installation]\r\npasswordderivationkey=") + c.value + "\r\n");
    CDataBlock key;
    EXPECT_EQ(CInstallSettings::passwordDerivationKey(key), c.source) << c.value;
    EXPECT_EQ(bytesOf(key), c.expect ? hex(c.expect) : fallback) << c.value;
  }
}

// A user takes the key from the settings when no one set it.
TEST_F(InstallSettingsTest, UsersTakeTheKeyOfTheSettings) {
  fs::create_directories(dir / "sub");
  writeFile(file, "[Installation]\nPasswordDerivationKey=0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
  // The algorithms are declared before the environment that is given their addresses, so they are
  // destroyed after it.
  CMD5Alg md5;
  CDESAlg des;
  CNullStrAlg nullPad;
  CCryptoEnv env{JString("Internal")};
  env.digestAlg(&md5);
  env.symAlg(&des);
  env.strPadAlg(&nullPad);
  CQoDbmRecord::s_pDIK = new CDESKey(&env, &des, CCryptoEnv::ECB, block(kTestIntegrityKey), 8);
  JString n("Ann"), o("Org"), p("pw"), comment;
  CDataBlock app;
  // An empty PDKEY is what sends the user to the settings. The digits in the file must match
  // kTestPDKEY, since the expected check value is derived under that key.
  CUser::PDKEY = CDataBlock();
  CUser u(&env, n, o, p, app, comment);
  EXPECT_EQ(u.setPasswordFrom(CUser::PASS_TYPED), 0);
  EXPECT_EQ(Bytes(u.getDbInfo() + CUser::kCheckAt, u.getDbInfo() + CUser::kCheckAt + 16),
            opensslDerive(kTestPDKEY, "pw", "Ann", 1));
  // The static pointer owns the key made above. It is deleted while env and des still exist, and
  // then cleared so that later tests find no dangling pointer.
  delete CQoDbmRecord::s_pDIK;
  CQoDbmRecord::s_pDIK = nullptr;
}

}  // namespace

}  // namespace users_test
