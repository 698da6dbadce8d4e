// The processor's users and their store: the SMKEK each user keeps under his
// password, the storage master key of the internal user and the key the
// processor derives from it, the change to a new SMK with the key records
// rewrapped, and the store that hides its internal user; the key chain
// cross-checked with the openssl tool.
#include "security/cryptoenv/hspuser.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qodbm/qodbm.h"
#include "security/cryptoenv/hspprivkey.h"
#include "security/cryptoenv/tests/hsptest.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"

namespace hspuser_test {

namespace {

const Bytes kSmkek1 = hex("01 23 45 67 89 ab cd ef fe dc ba 98 76 54 32 10");
const Bytes kSmkek2 = hex("0f 1e 2d 3c 4b 5a 69 78 13 57 9b df 24 68 ac e0");

// A user whose password key can be derived for the checks.
struct OpenUser : CHspUser {
  using CHspUser::CHspUser;
  Bytes passwordKey(const std::string& password) {
    CDataBlock out;
    EXPECT_EQ(derivePwdKey(reinterpret_cast<const unsigned char*>(password.data()),
                           static_cast<unsigned int>(password.size()), name(), 2, out),
              0);
    return bytesOf(out);
  }
};

struct HspUserTest : UserStoreFixture {
  HspUserTest() {
    CHspUser::HSP_SMKEK_1 = block(kSmkek1);
    CHspUser::HSP_SMKEK_2 = block(kSmkek2);
    std::string user(126, 'u'), org(126, 'o');
    user[0] = 0x01;  // control characters belong to the form
    org[125] = 0x7F;
    std::memcpy(CHspUserDB::HSP_USERNAME, user.c_str(), 127);
    std::memcpy(CHspUserDB::HSP_ORGNAME, org.c_str(), 127);
  }
  ~HspUserTest() override {
    for (CThreadStatus* s : {&s1, &s2}) CQoDbm::CloseThread(s);
    CQoDbm::DeleteAll();
    CHspUser::HSP_SMKEK_1 = CDataBlock();
    CHspUser::HSP_SMKEK_2 = CDataBlock();
    std::memset(CHspUserDB::HSP_USERNAME, 0, 127);
    std::memset(CHspUserDB::HSP_ORGNAME, 0, 127);
  }

  std::unique_ptr<OpenUser> hspUser(const std::string& name, const std::string& password, CCryptoEnv* in = nullptr) {
    JString n(name.c_str()), o("Org"), p(password.c_str()), comment("a comment");
    CDataBlock app = block(hex("01 02 03"));
    return std::make_unique<OpenUser>(in ? in : &env, n, o, p, app, comment);
  }
  // The SMKEK as the installation constants make it, through openssl.
  static Bytes expectedSMKEK() { return opensslDgst("md5", opensslEnc("-des-ede", kSmkek1, {}, kSmkek2, false)); }
  static Bytes field(CHspUser& u, unsigned at, unsigned n) { return Bytes(u.getDbInfo() + at, u.getDbInfo() + at + n); }
  // Whether the 16 bytes at 272 are the SMKEK enciphered under the password
  // key (CBC, zero IV), as openssl enciphers it: they then decipher to it.
  static bool holdsSMKEK(OpenUser& u, const std::string& password) {
    return field(u, 272, 16) ==
           opensslEnc("-des-ede-cbc", u.passwordKey(password), Bytes(8, 0), expectedSMKEK(), false);
  }

  // The processor found, its state in the folder, and a user store made
  // with its internal user; env's stores are it and a processor key store.
  void withStores() {
    path = std::make_unique<LibraryPath>(QOHSP_COUNTED_DIR);
    settings = std::make_unique<SettingsFile>(dir / "qosecure.ini",
                                              "[Installation]\r\nProcessorStateFile=" + (dir / "hsp.state") + "\r\n");
    userSpec = JString((dir / "users.db").c_str());
    keySpec = JString((dir / "keys.db").c_str());
    ASSERT_EQ(CHspUserDB::Create(userSpec, 1), 0);
    ASSERT_EQ(CHspKeyDB::Create(keySpec, 1), 0);
    users = CHspUserDB::Add(userSpec, QODBM_OPEN_WRITE);
    keys = CHspKeyDB::Add(keySpec, QODBM_OPEN_WRITE);
    ASSERT_TRUE(users && keys);
    env.userDB(users);
    env.privKeyDB(keys);
    ASSERT_EQ(users->open(&s1), 0) << newest(s1);
  }
  // A user written to the store with the SMKEK under password.
  std::unique_ptr<OpenUser> stored(const std::string& name, const std::string& password) {
    auto u = hspUser(name, password);
    CCryptoBlock unused(&env);
    EXPECT_EQ(u->setPasswordFrom(CUser::PASS_TYPED), 0);
    EXPECT_EQ(u->setSKEK(unused), 0);
    u->writeAppData();
    u->writeUserComment();
    EXPECT_EQ(users->write(&s1, *u), 0) << newest(s1);
    return u;
  }
  std::unique_ptr<CHspUser> internalUser() {
    JString n(reinterpret_cast<char*>(CHspUserDB::getHSPUser())), o(reinterpret_cast<char*>(CHspUserDB::getHSPOrg())),
        none, comment;
    CDataBlock app;
    return std::make_unique<CHspUser>(&env, n, o, none, app, comment);
  }

  std::unique_ptr<LibraryPath> path;
  std::unique_ptr<SettingsFile> settings;
  JString userSpec, keySpec;
  CUserDB* users = nullptr;
  CPrivKeyDB* keys = nullptr;
};

// Every user holds the same SMKEK, each under his own password key; setSKEK
// ignores its block; a password the derivation refuses leaves no key.
TEST_F(HspUserTest, EveryUserHoldsTheInstallationsSMKEK) {
  auto ann = hspUser("Ann", "annpw"), bob = hspUser("Bob", "bobpw");
  CCryptoBlock any(&env, block(randomBytes(16))), other(&env, block(randomBytes(24)));
  ASSERT_EQ(ann->setSKEK(any), 0);
  ASSERT_EQ(bob->setSKEK(other), 0);
  EXPECT_NE(field(*ann, 272, 16), field(*bob, 272, 16));
  EXPECT_TRUE(holdsSMKEK(*ann, "annpw"));
  EXPECT_TRUE(holdsSMKEK(*bob, "bobpw"));
  auto ann2 = hspUser("Ann", "annpw");
  ASSERT_EQ(ann2->setSKEK(other), 0);
  EXPECT_EQ(field(*ann2, 272, 16), field(*ann, 272, 16)) << "the block given plays no part";
  EXPECT_EQ(field(*ann, 433, 200), Bytes(200, 0)) << "no SMK record in an ordinary user";

  auto tooLong = hspUser("Cy", std::string(17, 'p'));
  EXPECT_EQ(tooLong->setSKEK(any), 5);
  EXPECT_EQ(field(*tooLong, 272, 16), Bytes(16, 0));
  std::string longer(17, 'q');
  EXPECT_EQ(ann->changePass(reinterpret_cast<unsigned char*>(longer.data())), 3);
  EXPECT_TRUE(holdsSMKEK(*ann, "annpw")) << "unchanged";
}

TEST_F(HspUserTest, RecordFieldsPasswordAndIntegrity) {
  auto u = hspUser("Ann", "annpw");
  EXPECT_EQ(CHspUser::getRecSize(), 633u);
  EXPECT_EQ(u->passRequired(), 0);
  EXPECT_EQ(u->validated(), 1);
  ASSERT_EQ(u->setPasswordFrom(CUser::PASS_TYPED), 0);
  u->writeAppData();
  u->writeUserComment();
  EXPECT_EQ(std::string(u->name().c_str()), "Ann");
  EXPECT_EQ(std::string(u->orgName().c_str()), "Org");
  EXPECT_EQ(std::string(u->userComment().c_str()), "a comment");
  EXPECT_EQ(field(*u, 288, 4), hex("01 02 03 00"));
  EXPECT_EQ(u->passRequired(), 1);
  EXPECT_EQ(u->validated(), 0);
  EXPECT_EQ(u->validate(&s1), 0);
  EXPECT_EQ(u->validated(), 1);
  EXPECT_EQ(u->setPasswordFrom(static_cast<CUser::PassSource>(1)), 4);

  auto wrong = hspUser("Ann", "other");
  std::memcpy(wrong->getDbInfo(), u->getDbInfo(), 633);
  EXPECT_EQ(wrong->validate(&s1), 0x1706);
  EXPECT_EQ(newest(s1), "CHspUser::validate - bad password");
  s1.ClearErrors();

  ASSERT_EQ(u->signRecord(&s1), 0);
  EXPECT_EQ(u->checkIntegrity(&s1), 0);
  CHspUser copy(*u);
  EXPECT_EQ(field(copy, 0, 633), field(*u, 0, 633));
  EXPECT_EQ(copy.validate(&s1), 0);
  for (unsigned at : {0u, 433u, 624u, 625u, 632u}) {
    CHspUser changed(*u);
    changed.getDbInfo()[at] ^= 0x01;
    EXPECT_EQ(changed.checkIntegrity(&s1), 0x1705) << at;
    EXPECT_EQ(newest(s1), "CHspUser::checkIntegrity - badDataBaseIntegrity");
    s1.ClearErrors();
  }
}

// The SMK key through the chain: SMKencrypt agrees with openssl under it;
// a wrong password key gets no key at all.
TEST_F(HspUserTest, TheSMKKeyWrapsAsOpensslDoes) {
  ASSERT_NO_FATAL_FAILURE(withStores());
  auto ann = stored("Ann", "annpw");
  CDataBlock key;
  ASSERT_EQ(ann->getSMK(key), 0);
  ASSERT_EQ(key.length(), 16u);
  CDataBlock again;
  ASSERT_EQ(ann->getSMK(again, &env), 0);
  EXPECT_EQ(bytesOf(again), bytesOf(key));

  const Bytes input = randomBytes(20);
  CDataBlock in = block(input), out, back;
  ASSERT_EQ(ann->SMKencrypt(in, out), 0);
  Bytes padded = input;
  padded.resize(24, 0);
  EXPECT_EQ(bytesOf(out), opensslEnc("-des-ede", bytesOf(key), {}, padded, false));
  ASSERT_EQ(ann->SMKdecrypt(out, back, key), 0);
  EXPECT_EQ(bytesOf(back), padded);
  EXPECT_EQ(ann->LoadSMK(), 0);

  // The processor refuses the SMK record that a wrong SMKEK deciphers.
  auto wrong = hspUser("Ann", "notannpw");
  std::memcpy(wrong->getDbInfo(), ann->getDbInfo(), 633);
  CDataBlock none = block(randomBytes(16));
  EXPECT_EQ(wrong->getSMK(none), QOHSP_BAD_SMK);
  EXPECT_EQ(none.length(), 0u);
  EXPECT_EQ(wrong->LoadSMK(), QOHSP_BAD_SMK);
  CDataBlock sealed;
  EXPECT_EQ(wrong->SMKencrypt(in, sealed), 5);
}

// The store: the internal user is signed when the file is made, hidden
// from walks and found by name; the login; Add and Create refusals.
TEST_F(HspUserTest, TheStoreHidesItsInternalUser) {
  {
    // Without the processor there is no SMK: no file is left.
    LibraryPath nowhere("");
    const std::string lonely = dir / "lonely.db";
    EXPECT_EQ(CHspUserDB::Create(JString(lonely.c_str()), 1), 5);
    EXPECT_FALSE(std::filesystem::exists(lonely)) << "no file without its internal user";
  }
  ASSERT_NO_FATAL_FAILURE(withStores());
  std::unique_ptr<CHspUser> probe = internalUser();
  EXPECT_EQ(users->read(&s1, *probe, EQO_FIRST), 0x1805);
  EXPECT_EQ(newest(s1), "CQoDbm::Read - rec not exist");
  s1.ClearErrors();
  ASSERT_EQ(users->read(&s1, *probe, EQO_EXACT), 0) << newest(s1);
  EXPECT_EQ(field(*probe, 0, 127), Bytes(CHspUserDB::HSP_USERNAME, CHspUserDB::HSP_USERNAME + 127));
  EXPECT_EQ(field(*probe, 256, 177), Bytes(177, 0)) << "no check value, SMKEK, data, comment or flag";
  EXPECT_NE(field(*probe, 433, 192), Bytes(192, 0));

  stored("Ann", "annpw");
  stored("Bob", "bobpw");
  auto found = hspUser("", "");
  ASSERT_EQ(users->read(&s1, *found, EQO_FIRST), 0) << newest(s1);
  EXPECT_EQ(std::string(found->name().c_str()), "Ann");
  ASSERT_EQ(users->read(&s1, *found, EQO_NEXT), 0);
  EXPECT_EQ(std::string(found->name().c_str()), "Bob");

  auto login = hspUser("Bob", "wrongpw");
  EXPECT_EQ(users->login(&s1, *login), 0x1706);
  EXPECT_EQ(chain(s1), (std::vector<std::string>{"CHspUserDB::login - password check failed",
                                                 "CHspUser::validate - bad password"}));
  EXPECT_EQ(users->isLoggedIn(&s1), 0);
  s1.ClearErrors();
  auto bob = hspUser("Bob", "bobpw");
  ASSERT_EQ(users->login(&s1, *bob), 0) << newest(s1);
  ASSERT_NE(dynamic_cast<CHspUser*>(users->loggedIn(&s1)), nullptr);
  EXPECT_EQ(std::string(users->loggedIn(&s1)->name().c_str()), "Bob");
  std::unique_ptr<CUser> software(user("Bob", "Org", "bobpw"));
  EXPECT_EQ(users->login(&s1, *software), 0x1805);
  EXPECT_EQ(newest(s1), "CHspUserDB::login - could not find user details");

  // A software user store's specification is not a processor user store's.
  const JString plain((dir / "plain.db").c_str());
  ASSERT_NE(CUserDB::Add(plain, 3), nullptr);
  EXPECT_EQ(CHspUserDB::Add(plain, 3), nullptr);
  EXPECT_EQ(CHspUserDB::Add(userSpec, 3), users);

  // A file that cannot be made.
  EXPECT_EQ(CHspUserDB::Create(JString((dir / "users.db/more.db").c_str()), 1), 5);
  EXPECT_EQ(CHspUserDB::Create(userSpec, 1), 5) << "the file exists";
  EXPECT_FALSE(std::filesystem::exists(dir / "users.db/more.db"));
}

// A new SMK: the key records rewrapped under it keep their values and still
// check; the users keep their SMKEK. Without the processor, nothing changes.
TEST_F(HspUserTest, ANewSMKRewrapsEveryKeyRecord) {
  ASSERT_NO_FATAL_FAILURE(withStores());
  auto ann = stored("Ann", "annpw");
  CDataBlock oldKey;
  ASSERT_EQ(ann->getSMK(oldKey), 0);
  ASSERT_EQ(keys->open(&s1), 0);
  std::vector<std::vector<Bytes>> parts;
  for (const char* owner : {"Ann", "Bob"}) {
    CHspPrivKey key(&env, &env, nullptr, JString("SIGN"));
    std::strcpy(key.record()->attribs().szUserName, owner);
    std::vector<Bytes> plain;
    CDataBlock wrapped[5];
    for (CDataBlock& w : wrapped) {
      plain.push_back(randomBytes(32));
      CDataBlock in = block(plain.back());
      ASSERT_EQ(ann->SMKencrypt(in, w), 0);
    }
    ASSERT_EQ(key.setHspDetails(64, wrapped[0], wrapped[1], wrapped[2], wrapped[3], wrapped[4]), 0);
    ASSERT_EQ(keys->write(&s1, *key.record()), 0) << newest(s1);
    parts.push_back(plain);
  }

  // No previous key on this object: nothing is rewritten.
  EXPECT_EQ(ann->convertSMK(), 5);
  ASSERT_EQ(ann->genNewSMK(), 0);
  CDataBlock newKey;
  ASSERT_EQ(ann->getSMK(newKey), 0);
  EXPECT_NE(bytesOf(newKey), bytesOf(oldKey));
  ASSERT_EQ(ann->convertSMK(), 0);

  const char* owners[] = {"Ann", "Bob"};
  for (int k = 0; k < 2; ++k) {
    CHspPrivKeyRec rec(&env);
    std::strcpy(rec.attribs().szKeyName, "SIGN");
    std::strcpy(rec.attribs().szUserName, owners[k]);
    ASSERT_EQ(keys->read(&s1, rec, EQO_EXACT), 0) << newest(s1);
    const CHspPrivKeyRec::Slot slots[] = {CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q, CHspPrivKeyRec::SLOT_QINV,
                                          CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ};
    for (int i = 0; i < 5; ++i) {
      CDataBlock wrapped, plain;
      ASSERT_EQ(rec.getSlot(slots[i], wrapped), 0);
      EXPECT_EQ(wrapped.length(), 32u);
      ASSERT_EQ(ann->SMKdecrypt(wrapped, plain, newKey), 0);
      EXPECT_EQ(bytesOf(plain), parts[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]) << owners[k] << i;
    }
  }
  // Another user opens the new SMK with the same SMKEK.
  auto bob = stored("Bob", "bobpw");
  CDataBlock bobsKey;
  ASSERT_EQ(bob->getSMK(bobsKey), 0);
  EXPECT_EQ(bytesOf(bobsKey), bytesOf(newKey));

  // Without the processor no new SMK is made and the stored one stays.
  CQoDbm::CloseThread(&s1);
  const Bytes internalBefore = [&] {
    auto probe = internalUser();
    EXPECT_EQ(users->open(&s2), 0);
    EXPECT_EQ(users->read(&s2, *probe, EQO_EXACT), 0);
    CQoDbm::CloseThread(&s2);
    return field(*probe, 433, 192);
  }();
  {
    LibraryPath nowhere("");
    CQoDbm::DeleteAll();  // the key store goes, and the library with it
  }
  EXPECT_EQ(CHspKeyDB::m_handleDLL, nullptr);
  users = CHspUserDB::Add(userSpec, QODBM_OPEN_WRITE);
  env.userDB(users);
  env.privKeyDB(nullptr);
  EXPECT_NE(ann->genNewSMK(), 0);
  auto probe = internalUser();
  ASSERT_EQ(users->open(&s2), 0);
  ASSERT_EQ(users->read(&s2, *probe, EQO_EXACT), 0);
  EXPECT_EQ(field(*probe, 433, 192), internalBefore);
}

// A new password: the old one fails, the new one passes, the SMK key stays.
TEST_F(HspUserTest, AChangedPasswordKeepsTheSMKKey) {
  ASSERT_NO_FATAL_FAILURE(withStores());
  auto ann = stored("Ann", "annpw");
  CDataBlock before;
  ASSERT_EQ(ann->getSMK(before), 0);
  std::string newPassword = "newpw";
  ASSERT_EQ(ann->changePass(reinterpret_cast<unsigned char*>(newPassword.data())), 0);
  ASSERT_EQ(users->update(&s1, *ann), 0) << newest(s1);
  EXPECT_TRUE(holdsSMKEK(*ann, "newpw"));

  auto old = hspUser("Ann", "annpw");
  EXPECT_NE(users->login(&s1, *old), 0);
  s1.ClearErrors();
  auto renewed = hspUser("Ann", "newpw");
  ASSERT_EQ(users->login(&s1, *renewed), 0) << newest(s1);
  CDataBlock after;
  ASSERT_EQ(renewed->getSMK(after), 0);
  EXPECT_EQ(bytesOf(after), bytesOf(before));
}

}  // namespace

}  // namespace hspuser_test
