// The exported functions of stores, users and crypto environments, each
// test in a store folder of its own.
#include <set>

#include "security/secmod/tests/sessiontest.h"

namespace smstores_test {

namespace {

// Turns a fixed-size, null-terminated field into a std::string, so that EXPECT_EQ compares
// characters and not addresses.
std::string text(const char* field) { return field; }

}  // namespace

using SmStoresTest = SmApiTest;

TEST_F(SmStoresTest, CreateDb) {
  ASSERT_NE(pod, nullptr);
  // Each row is a store type, a file name, the expected code and the expected text, with code 0
  // for a store that must be made. The lambda puts a plain name into the test's folder but passes
  // null and "" on untouched, since a folder put before them would hide the two cases. The string
  // from spec() lives until SmCreateDb has returned.
  expectStoreFiles(
      {
          {1, nullptr, 0x1303, "SmCreateDb - NULL pszDbFileSpec"},
          {1, "", 0x1702, "SmCreateDb - empty string pszDbFileSpec"},
          {9, "nine.db", 0x1304, "SmCreateDb - bad db type"},
          {0, "zero.db", 0x1304, "SmCreateDb - bad db type"},
          {3, "edi.db", 0x1606, "CSecurityModule::createDB - no edifact support"},
          {1, "users.db", 0, ""},
          {4, "certs.db", 0, ""},
      },
      [this](int type, const char* file) { return SmCreateDb(pod, type, file && *file ? spec(file).c_str() : file); });
}

TEST_F(SmStoresTest, Users) {
  ASSERT_NE(pod, nullptr);
  ASSERT_EQ(createEnv("Main"), 0) << newest();
  // Only the organisation is empty here; the name and the password are given, so the refusal can
  // come from nothing else.
  TVR_USERDETAILS d = details("Zed", "", "0123456789abcdef", "");
  EXPECT_EQ(SmCreateUser(pod, &d, reinterpret_cast<const unsigned char*>("pw"), 1), 0x1702);
  EXPECT_EQ(newest(), "SmCreateUser - bad userdetails");
  // The chain is emptied between refusals because a function's result can be the code of the
  // oldest error still in it, as the end of the Environments test shows. A leftover error could
  // then stand in for the next code.
  SmClearErrors(pod);
  EXPECT_EQ(SmCreateUser(pod, nullptr, nullptr, 0), 0x1303);
  EXPECT_EQ(newest(), "SmCreateUser - NULL userdetails");
  SmClearErrors(pod);
  d = details("Zed", "Org", "0123456789abcdef", "");
  EXPECT_EQ(SmCreateUser(pod, &d, nullptr, 1), 0x1303);
  EXPECT_EQ(newest(), "SmCreateUser - NULL pbAuthenticator");
  SmClearErrors(pod);

  ASSERT_EQ(createUser("Alice", "Morvane Pty", "alicepw", "ALICE-APP-DATA-1", "first"), 0) << newest();
  ASSERT_EQ(createUser("Bob", "Lodgers", "bobpw", "BOB-APP-DATA-002", "second"), 0) << newest();
  ASSERT_EQ(createUser("Carol", "Morvane Pty", nullptr, "CAROL-APP-DATA-3", "no password"), 0) << newest();
  unsigned char appData[16];
  ASSERT_EQ(logon("Alice", "Morvane Pty", "alicepw", appData), 0) << newest();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(appData), 16), "ALICE-APP-DATA-1");

  // Mode 1, then 2 until the end: every user once, in the record's layout.
  std::set<std::string> seen;
  TVR_USERDETAILS r;
  // The fill of 0xEE makes bytes that the call leaves unwritten visible; without it the zero check
  // at offset 256 could pass on memory that was zero already.
  std::memset(&r, 0xEE, sizeof r);
  short result = SmGetUserDetails(pod, 1, &r);
  while (result == 0) {
    const auto* raw = reinterpret_cast<const unsigned char*>(&r);
    const std::string name(reinterpret_cast<const char*>(raw));
    EXPECT_TRUE(seen.insert(name).second) << name;
    // The offsets checked are name at 0, organisation at 128, a zeroed stretch from 256 to 382,
    // application data at 384 and comment at 400 (384 + 16).
    EXPECT_EQ(Bytes(raw + 256, raw + 383), Bytes(127, 0)) << name;
    const std::string org(reinterpret_cast<const char*>(raw + 128)), comment(reinterpret_cast<const char*>(raw + 400));
    // The application data fills its 16 bytes without a terminator, so the length must be given;
    // read as a C string it would run on into the comment.
    const std::string data(reinterpret_cast<const char*>(raw + 384), 16);
    if (name == "Bob") {
      EXPECT_EQ(org, "Lodgers");
      EXPECT_EQ(data, "BOB-APP-DATA-002");
      EXPECT_EQ(comment, "second");
    }
    if (name == "Carol") {
      EXPECT_EQ(comment, "no password");
    }
    std::memset(&r, 0xEE, sizeof r);
    result = SmGetUserDetails(pod, 2, &r);
  }
  // The loop stops on any non-zero result, so this check tells a walk that reached the end from
  // one that failed midway.
  EXPECT_EQ(result, 0x1207);
  EXPECT_EQ(newest(), "SmGetUserDetails - end of database");
  // Equality also shows that the refused attempts to create Zed left no record.
  EXPECT_EQ(seen, (std::set<std::string>{"Alice", "Bob", "Carol"}));

  // For code 0 the text is the organisation expected in the record, otherwise it is the newest
  // error's text.
  struct Case {
    int mode;
    const char* name;
    short code;
    const char* text;
  };
  const Case cases[] = {
      {4, "Bob", 0, "Lodgers"},
      {4, "Nobody", 0x1805, "SmGetUserDetails - could not get the user details"},
      {5, "", 0, "Morvane Pty"},
      {3, "Bob", 0x1304, "SmGetUserDetails - bad search param"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SmClearErrors(pod);
    // Every query carries "Lodgers". Mode 4 finds Bob by it, while mode 5 must overwrite it with
    // "Morvane Pty", the organisation of Alice, who is logged on.
    TVR_USERDETAILS q = details(c.name, "Lodgers", "................", "");
    EXPECT_EQ(SmGetUserDetails(pod, c.mode, &q), c.code);
    EXPECT_EQ(c.code ? newest() : text(q.szOrgName), c.text);
  }

  // New application data: the next login hands it out.
  SmClearErrors(pod);
  // The organisation comes before the name here, the reverse of logon(). Alice is still the
  // logged-on user, so she changes another user's data.
  EXPECT_EQ(SmSetAppData(pod, "Lodgers", "Bob", reinterpret_cast<const unsigned char*>("BOB-NEW-APP-DATA")), 0)
      << newest();
  SmLogout(pod);
  ASSERT_EQ(logon("Bob", "Lodgers", "bobpw", appData), 0) << newest();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(appData), 16), "BOB-NEW-APP-DATA");
  // The exact code is left open: it must be non-zero and agree with the session's own status.
  const short unknown = SmSetAppData(pod, "Lodgers", "Nobody", appData);
  EXPECT_NE(unknown, 0);
  EXPECT_EQ(unknown, pod->status().returnCode());
  EXPECT_EQ(newest(), "SmChangeAppData - couldn't get user details");

  // Changing the details is not supported; the details are not read.
  SmClearErrors(pod);
  EXPECT_EQ(SmSetUserDetails(pod, nullptr), 0x1606);

  // Bob deletes Carol.
  EXPECT_EQ(SmDeleteUser(pod, "Morvane Pty", "Carol"), 0) << newest();
  SmLogout(pod);
  // The null password is the one Carol was created with, so a wrong password is not what refuses
  // her.
  EXPECT_NE(logon("Carol", "Morvane Pty", nullptr), 0);
}

TEST_F(SmStoresTest, Environments) {
  ASSERT_NE(pod, nullptr);
  EXPECT_EQ(SmSelectCryEnv(pod, "Main"), 0x1807);
  struct Case {
    const char* what;
    short code;
    const char* text;
  };
  // The createEnv calls run while the array is built, from the first row to the last, so all four
  // are over before the loop looks at the first code.
  const Case refused[] = {
      {"software store with the crypto server's RSA", createEnv("Main", "", 1, 2),
       "SmCreateCryEnv - must use EQO_SOFTWAREDB and EQO_RSA"},
      {"crypto server with software RSA", createEnv("Main", "", 2, 1),
       "SmCreateCryEnv - must use EQO_CRYPTODB and EQO_CRYPTORSA"},
      {"database type 4", createEnv("Main", "", 4, 1), "SmCreateCryEnv - bad database type"},
      {"no certs.db", createEnv("Main", "n-", 1, 1, false), "SmCreateCryEnv - could not open cert db"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(c.code, 0);
  }
  // Each call empties the chain first: only the last refusal stands.
  EXPECT_EQ(newest(), "SmCreateCryEnv - could not open cert db");
  EXPECT_EQ(pod->status().returnCode(), 0x1202);
  EXPECT_FALSE(chainHolds("SmCreateCryEnv - could not open private keys db"));
  SmClearErrors(pod);
  EXPECT_EQ(createEnv("Main", "", 1, 2), 0x1702);
  EXPECT_EQ(createEnv("", ""), 0x1702);
  EXPECT_EQ(newest(), "SmCreateCryEnv - cannot create empty cryenv name");

  ASSERT_EQ(createEnv("Main"), 0) << newest();
  CCryptoEnv* main = pod->cryptoEnv();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(createEnv("Main"), 0x1708);
  EXPECT_EQ(newest(),
            "CPod::addCryptoEnv - this cryEnv has already been added. (note : SmCreateCryEnvEx also adds the env.)");

  // A copy under another name with other stores, selected.
  ASSERT_EQ(createEnv("Other", "o-"), 0) << newest();
  // Creating "Other" left it selected. Going back to "Main" first means that finding "Copy"
  // selected afterwards is the work of SmCopyCryEnv.
  ASSERT_EQ(SmSelectCryEnv(pod, "Main"), 0);
  const int sha1 = 2;
  // A null argument keeps the source's value. Only the digest and the CRL store are given, and
  // that store is the file "Other" already uses, so both environments must return the same crlDB()
  // while the user store stays that of "Main".
  ASSERT_EQ(SmCopyCryEnv(pod, "Main", "Copy", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &sha1,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, spec("o-crl.db").c_str()),
            0)
      << newest();
  CCryptoEnv* copy = pod->cryptoEnv();
  EXPECT_STREQ(copy->name().c_str(), "Copy");
  EXPECT_EQ(copy->digestAlg(), module->setDigestAlg(pod, 2));
  EXPECT_EQ(copy->crlDB(), pod->getCryptoEnv(JString("Other"))->crlDB());
  EXPECT_EQ(copy->userDB(), main->userDB());

  // Equal names: the environment changes in place and keeps the rest.
  ASSERT_EQ(SmSelectCryEnv(pod, "Main"), 0);
  // Taken before the call, so that the values after it can be compared with those the environment
  // had.
  CSymAlg* sym = main->symAlg();
  CUserDB* users = main->userDB();
  const unsigned short sixteen = 16;
  EXPECT_EQ(SmCopyCryEnv(pod, "Main", "Main", nullptr, nullptr, nullptr, &sixteen, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            0)
      << newest();
  // The object itself must survive, since pointers to it such as main are still in use.
  EXPECT_EQ(pod->cryptoEnv(), main);
  EXPECT_EQ(main->symKeyLen(), 16);
  EXPECT_EQ(main->symAlg(), sym);
  EXPECT_EQ(main->asymKeyLen(), 128);
  EXPECT_EQ(main->keyMode(), 0x200);
  EXPECT_EQ(main->userDB(), users);

  // A database type alone, one out of range, a pair that does not match.
  const int one = 1, two = 2, four = 4;
  // The database type and the asymmetric algorithm must be given together: the second row is the
  // algorithm alone. All four rows share one code, so the chain need not be emptied between them.
  const struct {
    const int* dbType;
    const int* asym;
  } bad[] = {{&one, nullptr}, {nullptr, &one}, {&four, &one}, {&one, &two}};
  for (const auto& b : bad) {
    EXPECT_EQ(SmCopyCryEnv(pod, "Main", "X", b.asym, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, b.dbType, nullptr, nullptr, nullptr, nullptr),
              0x1702);
  }
  // A refused copy must leave no half-made environment behind under the new name.
  EXPECT_EQ(pod->getCryptoEnv(JString("X")), nullptr);
  SmClearErrors(pod);
  EXPECT_EQ(SmCopyCryEnv(pod, "Main", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            0x1702);
  EXPECT_EQ(newest(), "SmCopyCryEnv - cannot create empty cryenv name");

  // The selected one stays; another goes.
  SmClearErrors(pod);
  // "Main" is still the selected environment here, so the refused copies did not move the
  // selection either.
  EXPECT_EQ(SmDeleteCryEnv(pod, "Main"), 0x1304);
  EXPECT_EQ(newest(), "CPod::addCryptoEnv - cannot delete current CrytoEnv");
  SmClearErrors(pod);
  EXPECT_EQ(SmDeleteCryEnv(pod, "Copy"), 0);
  EXPECT_EQ(SmSelectCryEnv(pod, "Copy"), 0x1807);
  // The chain is deliberately not emptied after the failed selection. Its 0x1807 is the oldest
  // error and so becomes this call's result, while the newest text is already that of the null
  // name; an SmClearErrors in between would change the expected code.
  EXPECT_EQ(SmDeleteCryEnv(pod, nullptr), 0x1807) << "the first error's code";
  EXPECT_EQ(newest(), "SmDeleteCryEnv - NULL pszName");
}

}  // namespace smstores_test
