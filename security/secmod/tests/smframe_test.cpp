// The exported functions' frame: the start and end of sessions and of the
// module, the first checks that every function makes, the error chain as
// the functions report it, and the version text.
#include <cstring>
#include <functional>
#include <thread>

#include "security/secmod/tests/sessiontest.h"

namespace smframe_test {

namespace {

// Drives the exported functions through sessions to check what they share before any real work:
// the refusals, the error chain, the version text and the module's lifetime. A table pairs
// function calls with the state each one needs, and a test runs it against no session, a fresh
// session and one with an environment but no user. The other tests take the fixture's pod and
// module and add failures or sessions of their own. The module and the open stores are shared by
// the sessions, so the order of starts and shutdowns decides what still exists at each check.
std::string sessionKeyOf(CSecurityModule* module) {
  CDataBlock* b = module->sessionKey()->getKey();
  // Built from pointer and length because key bytes may include zeros, which would cut a C string
  // short. The result is a copy, so it can be compared after the module is gone.
  return std::string(reinterpret_cast<const char*>(b->data()), b->length());
}

// What a function needs before its own checks.
enum Needs { SESSION, ENVIRONMENT, USER };

// One row of the table. The call has its other arguments already bound, so a test varies only the
// session it passes in.
struct Frame {
  const char* name;
  // The levels build on each other: a USER function without an environment answers 0x1807, and
  // only once there is one does it answer 0x170E for the missing user.
  Needs needs;
  std::function<short(CPod*)> call;
};

// Every function with a result but SmStart and SmVersion, called with
// arguments that its own checks would refuse.
std::vector<Frame> frames() {
  // Static storage lets the lambdas use these without a capture and keeps them valid after
  // frames() has returned. All calls share them, so their contents mean nothing between calls.
  static unsigned char buffer[2048];
  static unsigned short length;
  static short word;
  return {
      {"SmDumpErrorInfo", SESSION, [](CPod* p) { return SmDumpErrorInfo(p, 0, 0, nullptr, 0); }},
      {"SmSign", USER, [](CPod* p) { return SmSign(p, nullptr, 1, 0, nullptr, nullptr); }},
      {"SmVerify", ENVIRONMENT,
       [](CPod* p) { return SmVerify(p, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, nullptr); }},
      {"SmDigest", ENVIRONMENT, [](CPod* p) { return SmDigest(p, 0, nullptr, 1, nullptr, nullptr); }},
      {"SmFilter", ENVIRONMENT, [](CPod* p) { return SmFilter(p, 0, nullptr, 1, nullptr, nullptr); }},
      {"SmUnfilter", ENVIRONMENT, [](CPod* p) { return SmUnfilter(p, 0, nullptr, 1, nullptr, nullptr); }},
      {"SmGenCipherKey", USER, [](CPod* p) { return SmGenCipherKey(p, 0, nullptr, nullptr); }},
      {"SmProtectCipherKey", ENVIRONMENT,
       [](CPod* p) { return SmProtectCipherKey(p, nullptr, nullptr, nullptr, nullptr); }},
      {"SmExtractCipherKey", USER, [](CPod* p) { return SmExtractCipherKey(p, nullptr, 0, nullptr, 0); }},
      {"SmEncipher", ENVIRONMENT, [](CPod* p) { return SmEncipher(p, 0, nullptr, 0, nullptr, nullptr); }},
      {"SmDecipher", ENVIRONMENT, [](CPod* p) { return SmDecipher(p, 0, nullptr, 0, nullptr, nullptr); }},
      {"SmLogin", ENVIRONMENT, [](CPod* p) { return SmLogin(p, nullptr, nullptr, nullptr, nullptr); }},
      {"SmLogout", ENVIRONMENT, [](CPod* p) { return SmLogout(p); }},
      {"SmChangeAuthenticator", USER, [](CPod* p) { return SmChangeAuthenticator(p, nullptr); }},
      {"SmSelectKey", USER, [](CPod* p) { return SmSelectKey(p, nullptr, nullptr); }},
      {"SmGetPrivKeyDetails", USER, [](CPod* p) { return SmGetPrivKeyDetails(p, 0, nullptr); }},
      {"SmActivateKey", USER, [](CPod* p) { return SmActivateKey(p, nullptr); }},
      {"SmImportPrivKey", USER, [](CPod* p) { return SmImportPrivKey(p, nullptr, nullptr, nullptr); }},
      {"SmGenAsymKeyPair", USER,
       [](CPod* p) { return SmGenAsymKeyPair(p, nullptr, 0, 0, 0, nullptr, nullptr, nullptr); }},
      {"SmDeletePrivKey", USER, [](CPod* p) { return SmDeletePrivKey(p, nullptr); }},
      {"SmCreateDb", SESSION, [](CPod* p) { return SmCreateDb(p, 1, nullptr); }},
      {"SmCreateUser", ENVIRONMENT, [](CPod* p) { return SmCreateUser(p, nullptr, nullptr, 0); }},
      {"SmDeleteUser", USER, [](CPod* p) { return SmDeleteUser(p, nullptr, nullptr); }},
      {"SmSetAppData", USER, [](CPod* p) { return SmSetAppData(p, nullptr, nullptr, nullptr); }},
      {"SmGetUserDetails", USER, [](CPod* p) { return SmGetUserDetails(p, 0, nullptr); }},
      {"SmSetUserDetails", SESSION, [](CPod* p) { return SmSetUserDetails(p, nullptr); }},
      {"SmCreateCryEnv", SESSION,
       [](CPod* p) {
         return SmCreateCryEnv(p, nullptr, 1, 128, 1, 8, 0x100, 2, 1, 1, 1, 1, 1, nullptr, nullptr, nullptr, nullptr);
       }},
      {"SmCopyCryEnv", ENVIRONMENT,
       [](CPod* p) {
         return SmCopyCryEnv(p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
       }},
      {"SmSelectCryEnv", ENVIRONMENT, [](CPod* p) { return SmSelectCryEnv(p, nullptr); }},
      {"SmDeleteCryEnv", SESSION, [](CPod* p) { return SmDeleteCryEnv(p, nullptr); }},
      {"SmParseCert", ENVIRONMENT, [](CPod* p) { return SmParseCert(p, nullptr, 0, nullptr); }},
      {"SmWriteCert", ENVIRONMENT, [](CPod* p) { return SmWriteCert(p, nullptr, 0); }},
      {"SmReadCert", ENVIRONMENT, [](CPod* p) { return SmReadCert(p, 0, nullptr, buffer, &length); }},
      {"SmDeleteCert", ENVIRONMENT, [](CPod* p) { return SmDeleteCert(p, nullptr); }},
      {"SmAcceptRootCaCert", ENVIRONMENT, [](CPod* p) { return SmAcceptRootCaCert(p, nullptr); }},
      {"SmImportCRL", ENVIRONMENT, [](CPod* p) { return SmImportCRL(p, nullptr, 0); }},
      {"SmVerifyCertificate", ENVIRONMENT,
       [](CPod* p) { return SmVerifyCertificate(p, nullptr, nullptr, buffer, &word, nullptr); }},
      {"SmCaSign", SESSION, [](CPod* p) { return SmCaSign(p, nullptr, 0, 0, nullptr, nullptr); }},
  };
}

}  // namespace

using SmFrameTest = SessionTest;

TEST_F(SmFrameTest, TheFirstChecksOfEveryFunctionRecordNothing) {
  ASSERT_NE(pod, nullptr);
  const std::vector<Frame> all = frames();
  // A new exported function needs a row in the table and a new count here: 42 - 4 = 38.
  EXPECT_EQ(all.size(), 38u) << "42 functions less SmStart, SmShutdown, SmVersion and SmClearErrors";
  for (const Frame& f : all) {
    SCOPED_TRACE(f.name);
    // No session at all comes before any other check, so even the rows marked SESSION give this
    // code.
    EXPECT_EQ(f.call(nullptr), 0x1305);
  }
  // A fresh session: the functions that need an environment stop there.
  for (const Frame& f : all)
    if (f.needs != SESSION) {
      // SESSION rows are left out because they would get past this check and reach their own
      // argument checks.
      EXPECT_EQ(f.call(pod), 0x1807) << f.name;
    }
  // An environment but no user.
  makeEnv("Main");
  // Starts the count from zero, so that the check after the loop speaks for the refusals for a
  // missing user alone.
  pod->status().ClearErrors();
  for (const Frame& f : all)
    if (f.needs == USER) {
      EXPECT_EQ(f.call(pod), 0x170E) << f.name;
    }
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
  char text[64];
  // The returned value is the length of the text, so 0 means an empty chain here.
  EXPECT_EQ(SmDumpErrorInfo(pod, 1, 0, text, sizeof text), 0);
}

TEST_F(SmFrameTest, StartAndVersion) {
  EXPECT_EQ(SmStart(nullptr), 0x1303);

  char text[200];
  std::memset(text, 'x', sizeof text);
  unsigned short length = 126;
  // The length goes in as the room offered and comes out as the text's length. 126 is one short of
  // the least accepted, and the refusal leaves both arguments as they were.
  EXPECT_EQ(SmVersion(text, &length), 0x1302);
  EXPECT_EQ(length, 126);
  EXPECT_EQ(text[0], 'x');
  EXPECT_EQ(SmVersion(text, nullptr), 0x1303);
  EXPECT_EQ(SmVersion(nullptr, &length), 0x1302) << "the length is tested first";
  // With 127 the length check passes, and the NULL text is reached at last.
  length = 127;
  EXPECT_EQ(SmVersion(nullptr, &length), 0x1303);
  ASSERT_EQ(SmVersion(text, &length), 0);
  const std::string banner = text;
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(banner.rfind("Ostrel Version 5.23 (Build 839)", 0), 0u) << banner;
  EXPECT_EQ(banner.substr(banner.size() - 4), "1998");
  EXPECT_EQ(length, banner.size());
  // At most 126 characters, which leaves room for the closing zero in the smallest accepted
  // buffer.
  EXPECT_LT(banner.size(), 127u);
}

TEST_F(SmFrameTest, TheChainAsTheFunctionsReportIt) {
  ASSERT_NE(pod, nullptr);
  char buffer[64];
  // An empty chain: 0 and a buffer of zeros.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(SmDumpErrorInfo(pod, 1, 1, buffer, 40), 0);
  EXPECT_EQ(std::string(buffer, 40), std::string(40, '\0'));
  // The zeros fill the 40 bytes offered and stop there: bytes 0 to 39 are cleared, byte 40 is not.
  EXPECT_EQ(buffer[40], 'x');

  // Two failures without SmClearErrors: the second reports the first's code.
  EXPECT_EQ(module->createDB(pod, 9, JString(spec("x.db").c_str())), 0x1304);
  // This call fails for its NULL buffer, yet returns 0x1304 from createDB, because the code comes
  // from the oldest entry while the newest text is its own.
  EXPECT_EQ(SmDumpErrorInfo(pod, 0, 0, nullptr, 10), 0x1304);
  EXPECT_EQ(newest(), "SmDumpErrorInfo - NULL pszErrorInfo");
  EXPECT_EQ(pod->status().CurrentErrors(), 2);

  // The dump stays inside usLen and ends in a zero.
  for (unsigned short room : {1, 2, 10, 33}) {
    SCOPED_TRACE(room);
    std::memset(buffer, 'x', sizeof buffer);
    const short n = SmDumpErrorInfo(pod, 1, 1, buffer, room);
    EXPECT_EQ(buffer[room - 1], 0);
    EXPECT_EQ(buffer[room], 'x');
    EXPECT_EQ(n, static_cast<short>(std::strlen(buffer)));
    EXPECT_LT(n, room);
  }
  // No room: nothing written.
  std::memset(buffer, 'x', sizeof buffer);
  // Not even a closing zero is written, so a caller passing 0 must not read the buffer as text.
  EXPECT_EQ(SmDumpErrorInfo(pod, 1, 1, buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'x');

  // A lower library's last status heads a detailed dump.
  char wide[600];
  // The dump prints this status in decimal: 0x1283 = 4096 + 512 + 128 + 3 = 4739.
  pod->status().lastStatus(0x1283);
  const short n = SmDumpErrorInfo(pod, 1, 0, wide, sizeof wide);
  EXPECT_EQ(std::string(wide).rfind("[Other error code 4739]", 0), 0u) << wide;
  // Both failures are still there after the dumps above: dumping reads the chain and does not
  // empty it.
  EXPECT_NE(std::string(wide).find("SmDumpErrorInfo - NULL pszErrorInfo"), std::string::npos) << wide;
  EXPECT_NE(std::string(wide).find("CSecurityModule::createDB - bad db type"), std::string::npos) << wide;
  EXPECT_EQ(n, static_cast<short>(std::strlen(wide)));
  SmDumpErrorInfo(pod, 0, 0, wide, sizeof wide);
  EXPECT_EQ(std::string(wide).find("[Other"), std::string::npos) << "level 0 leaves it out";

  SmClearErrors(pod);
  // A NULL session is accepted; there is no result through which to refuse it.
  SmClearErrors(nullptr);
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
}

TEST_F(SmFrameTest, TheLastSessionTakesTheModuleAndTheStores) {
  ASSERT_NE(pod, nullptr);
  // Gives the module open stores, without which the checks for an emptied list below would prove
  // little.
  makeEnv("Main");
  CPod* second = nullptr;
  ASSERT_EQ(SmStart(&second), 0);
  EXPECT_NE(second, pod);
  EXPECT_EQ(CPod::LiveSessions(), 2);
  // Taken while the module lives, for comparison with the key of its successor.
  const std::string key = sessionKeyOf(module);

  SmShutdown(&pod);
  EXPECT_EQ(pod, nullptr);
  // The pointer may be compared with the old one here because the second session still holds the
  // module.
  EXPECT_EQ(CSecurityModule::Instance(), module) << "one session is left";
  EXPECT_FALSE(CQoDbm::s_DataBases.isEmpty());
  SmShutdown(&second);
  EXPECT_EQ(CSecurityModule::Instance(), nullptr);
  EXPECT_EQ(CQoDbmRecord::s_pDIK, nullptr);
  EXPECT_TRUE(CQoDbm::s_DataBases.isEmpty());
  EXPECT_EQ(CPod::LiveSessions(), 0);
  // The first shutdown of this session set the pointer to NULL, so a repeated one finds nothing to
  // end and the counts stay right.
  SmShutdown(&second);
  SmShutdown(nullptr);

  ASSERT_EQ(SmStart(&pod), 0);
  // The fixture's pointer still names the destroyed module and must be fetched again before use.
  module = CSecurityModule::Instance();
  ASSERT_NE(module, nullptr);
  // A restarted module makes a new session key and does not carry over the old one.
  EXPECT_NE(sessionKeyOf(module), key);
}

TEST_F(SmFrameTest, ThreadsStartingAndEndingSessions) {
  // The fixture's own session would keep the module alive throughout. Without it the count can
  // fall to zero inside the loops, so that creation and destruction of the module meet across
  // threads.
  SmShutdown(&pod);
  ASSERT_EQ(CSecurityModule::Instance(), nullptr);
  const auto loop = [] {
    for (int i = 0; i < 25; ++i) {
      CPod* p = nullptr;
      if (SmStart(&p) != 0 || !p) {
        ADD_FAILURE() << "SmStart failed";
        // Leaves only this thread's loop; the other runs on, and both are still joined.
        return;
      }
      SmShutdown(&p);
    }
  };
  // Two threads of 25 rounds make 50 pairs of start and shutdown.
  std::thread a(loop), b(loop);
  // Both joins must come before the checks, which read shared state without a lock.
  a.join();
  b.join();
  EXPECT_EQ(CSecurityModule::Instance(), nullptr);
  EXPECT_EQ(CPod::LiveSessions(), 0);
  EXPECT_TRUE(CQoDbm::s_DataBases.isEmpty());
}

}  // namespace smframe_test
