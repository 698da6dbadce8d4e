// Sessions, store locations, handles and security options, through the
// exports over a real security module. Each test has a folder of its own
// with the installation settings and the store files of the three
// locations.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "security/cryptoenv/qocry32.h"
#include "security/secmod/qosecmgr32.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqsession.h"

namespace session_test {

namespace {

namespace fs = std::filesystem;

// What the module was asked to make or update the environment from.
struct EnvCall {
  // One count for creations and updates together, so a test can tell that a call was made or held
  // back without caring which kind it was.
  int calls = 0;
  std::string keyStore, userStore, certStore, crlStore;
};
// Shared by all tests of the program. The fixture's constructor resets it after start-up, so a
// count read in a test covers that test alone.
EnvCall recorded;

// Has the signature of the module's create call, so it can be put in WqModule.createCryEnv. It
// records the four store strings and then lets the real module do the work, so a test sees both
// what was asked and what came of it.
short recordCreate(CPod* pod, const char* name, int asymAlg, unsigned short asymKeyLen, int symAlg,
                   unsigned short symKeyLen, int keyMode, int strPad, int blkPad, int digest, int filter, int randGen,
                   int dbType, const char* keys, const char* users, const char* certs, const char* crls) {
  // The old count is read before the assignment replaces the whole record. The strings are copied
  // before the module is called, so a request that the module refuses is recorded too. The four
  // pointers must not be null, since each makes a std::string.
  recorded = {recorded.calls + 1, keys, users, certs, crls};
  return SmCreateCryEnv(pod, name, asymAlg, asymKeyLen, symAlg, symKeyLen, keyMode, strPad, blkPad, digest, filter,
                        randGen, dbType, keys, users, certs, crls);
}

// The update counterpart of recordCreate. The algorithm choices come by pointer here and pass
// through unread; only the store strings are kept, in the same order as for a creation.
short recordCopy(CPod* pod, const char* oldName, const char* newName, const int* asymAlg,
                 const unsigned short* asymKeyLen, const int* symAlg, const unsigned short* symKeyLen,
                 const int* keyMode, const int* strPad, const int* blkPad, const int* digest, const int* filter,
                 const int* randGen, const int* dbType, const char* keys, const char* users, const char* certs,
                 const char* crls) {
  recorded = {recorded.calls + 1, keys, users, certs, crls};
  return SmCopyCryEnv(pod, oldName, newName, asymAlg, asymKeyLen, symAlg, symKeyLen, keyMode, strPad, blkPad, digest,
                      filter, randGen, dbType, keys, users, certs, crls);
}

// Fails without writing through its argument, which leaves the session being started without a
// module session.
short refuseStart(CPod**) { return 0x1303; }

// Puts the module calls back as they were when the test ends.
struct ModuleCallsGuard {
  // The copy is taken when the guard is constructed, so the guard must be declared before a test
  // replaces a call. Declared later, it would save the replacement and carry it into the next
  // test.
  WqModuleCalls saved = WqModule;
  ~ModuleCallsGuard() { WqModule = saved; }
};

// Gives each test a started session and a new temporary folder. The constructor uses EXPECT, so a
// failed start is reported but the test body still runs; a test that needs the session has to
// check it.
struct WqSessionTest : ::testing::Test {
  WqSessionTest() {
    // mkdtemp writes the final name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/wqapi32-XXXXXX";
    dir = mkdtemp(pattern);
    // Set before the session starts, so that the settings path already points into this test's
    // folder. The file is only named here, not made.
    setenv(CInstallSettings::kPathVariable, (dir / "qosecure.ini").c_str(), 1);
    EXPECT_EQ(WqApiStartUp(&session), WQ_OK);
    recorded = EnvCall();
  }
  // A test that shuts the session down itself leaves the pointer null, and the check then skips a
  // second shutdown. The session ends before the folder is removed because its store files lie in
  // there.
  ~WqSessionTest() override {
    if (session) WqApiShutDown(&session);
    unsetenv(CInstallSettings::kPathVariable);
    fs::remove_all(dir);
  }

  std::string folder(const char* name) const { return (dir / name).string(); }
  // Reads through session, so it may not be called once the session has been shut down. The result
  // is null when the module could not be started.
  CPod* pod() const { return session->smSession; }

  // The four store files in the folders keys, certs and crl.
  void makeStores() {
    // Each number is the module's type for the store beside it. Users and private keys share one
    // folder, which is why three locations are enough for four stores.
    const std::pair<int, std::string> stores[] = {{1, folder("keys") + "/users.db"},
                                                  {2, folder("keys") + "/keys.db"},
                                                  {4, folder("certs") + "/certs.db"},
                                                  {5, folder("crl") + "/crl.db"}};
    for (const auto& [type, file] : stores) {
      // Runs twice for the keys folder; create_directories accepts a folder that is already there.
      fs::create_directories(fs::path(file).parent_path());
      EXPECT_EQ(SmCreateDb(pod(), type, file.c_str()), 0) << file;
    }
    // Drops whatever errors making the stores put on the module session, so a test does not begin
    // with them.
    SmClearErrors(pod());
  }
  // The three locations set, in the order keys, certificates, revocation
  // lists; each answer 0.
  void setLocations() {
    // The stores must exist before the third location is set, because that call makes the
    // environment over them. A failed ASSERT below leaves only this helper, not the test that
    // called it.
    makeStores();
    ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder("keys").c_str()), WQ_OK);
    ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, folder("certs").c_str()), WQ_OK);
    ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, folder("crl").c_str()), WQ_OK);
  }
  // The module session's selected environment when it is "MainCryEnv".
  CCryptoEnv* mainEnv() const {
    // Null stands for three cases: no module session, no environment selected, or a selected one
    // of another name. Tests can therefore use a null result to say that the session's environment
    // has not been made.
    CCryptoEnv* env = pod() ? pod()->selectedEnv() : nullptr;
    return env && std::strcmp(env->name().c_str(), "MainCryEnv") == 0 ? env : nullptr;
  }
  std::string location(int selector) const {
    // WqApiGetDbPaths is given no buffer size, so the array is made generously large. It is zeroed
    // so that a failing call gives an empty string and not stray bytes.
    char buffer[512] = {};
    EXPECT_EQ(WqApiGetDbPaths(session, selector, buffer), WQ_OK);
    return buffer;
  }
  short allocate(unsigned int builderOption = 0) {
    // Neither a handle number nor the -1 that WqApiDestroyHandle writes, so a call that forgets to
    // set the number is noticed.
    short number = -2;
    EXPECT_EQ(WqApiAllocateHandle(session, &number, builderOption), WQ_OK);
    return number;
  }

  fs::path dir;
  WqSession* session = nullptr;
};

// A missing store becomes a readable text, so a comparison fails with a message where reading
// through the null pointer would end the whole run.
std::string specOf(CQoDbm* db) { return db ? db->fileSpec().c_str() : std::string("(none)"); }

}  // namespace

TEST_F(WqSessionTest, StartUpMakesAModuleSessionAndShutDownEndsIt) {
  ASSERT_NE(session, nullptr);
  ASSERT_NE(pod(), nullptr);
  EXPECT_EQ(CPod::LiveSessions(), 1);
  EXPECT_EQ(session->certsMode, 2);
  EXPECT_EQ(session->crlMode, 4);
  EXPECT_EQ(session->handles.size(), 0u);

  // Handles with certificates and recipients: shutting down frees them all
  // (LeakSanitizer holds the test to it).
  for (int i = 0; i < 3; ++i) {
    // The numbers are 0, 1 and 2 in turn. The last byte of the data below differs for each handle.
    WqHandle* handle = session->handles.find(allocate());
    ASSERT_NE(handle, nullptr);
    const unsigned char der[] = {0x30, 0x03, 0x02, 0x01, static_cast<unsigned char>(i)};
    handle->certificates.push_back(WqCertEntry{{}, 6, WqBytes(der, sizeof der)});
    handle->recipients.push_back(WqRecipientEntry{{}, WqBytes(der, sizeof der)});
  }
  // Takes the address of the session pointer and sets it to null, which is also what keeps the
  // fixture's destructor from shutting down again.
  EXPECT_EQ(WqApiShutDown(&session), WQ_OK);
  EXPECT_EQ(session, nullptr);
  // The last session's end deletes the module.
  EXPECT_EQ(CPod::LiveSessions(), 0);
  EXPECT_EQ(CSecurityModule::Instance(), nullptr);
}

TEST_F(WqSessionTest, AFailedModuleStartLeavesASessionToShutDown) {
  ModuleCallsGuard guard;
  // The fixture's own session has already been started by the real call, so only the second
  // session meets the refusal.
  WqModule.start = refuseStart;
  WqSession* second = nullptr;
  EXPECT_EQ(WqApiStartUp(&second), WQ_SM_START_FAILED);
  // An error code does not mean that there is no session: the caller still owns one and has to
  // shut it down, or it leaks.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->smSession, nullptr);
  EXPECT_EQ(CPod::LiveSessions(), 1);  // the fixture's only
  // Without a module session nothing can be set up; the location is kept.
  ASSERT_EQ(WqApiSetDbPaths(second, WQ_PATH_KEYS_FOLDER, folder("keys").c_str()), WQ_OK);
  char kept[512] = {};
  EXPECT_EQ(WqApiGetDbPaths(second, WQ_PATH_KEYS_FOLDER, kept), WQ_OK);
  EXPECT_EQ(kept, folder("keys"));
  EXPECT_EQ(WqApiShutDown(&second), WQ_OK);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(CPod::LiveSessions(), 1);
}

TEST_F(WqSessionTest, EveryExportRefusesANullSession) {
  // These values and the text in buffer are marks. They are compared after the loop to show that a
  // refused call wrote nothing to its output arguments.
  short number = 7;
  int value = 1;
  char buffer[8] = "keep";
  // A null session behind a valid address, as opposed to a null address. WqApiShutDown has to
  // answer both in the same way.
  WqSession* none = nullptr;
  const std::vector<std::pair<const char*, std::function<unsigned short()>>> calls = {
      {"WqApiStartUp", [] { return WqApiStartUp(nullptr); }},
      {"WqApiShutDown", [] { return WqApiShutDown(nullptr); }},
      {"WqApiShutDown of null", [&] { return WqApiShutDown(&none); }},
      {"WqApiSetDbPaths", [&] { return WqApiSetDbPaths(nullptr, 1, "x"); }},
      {"WqApiGetDbPaths", [&] { return WqApiGetDbPaths(nullptr, 1, buffer); }},
      {"WqApiAllocateHandle", [&] { return WqApiAllocateHandle(nullptr, &number, 1); }},
      {"WqApiDestroyHandle", [&] { return WqApiDestroyHandle(nullptr, &number); }},
      {"WqApiSetSecurityOption", [&] { return WqApiSetSecurityOption(nullptr, 0, 2, &value); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call(), WQ_NO_SESSION);
  }
  EXPECT_EQ(number, 7);
  EXPECT_STREQ(buffer, "keep");
}

TEST_F(WqSessionTest, NullArgumentsOfALiveSession) {
  setLocations();
  // With the locations set and a real handle number, the null pointer is the only thing wrong in
  // each call, so WQ_NULL_ARGUMENT cannot hide another error.
  const short number = allocate();
  const std::vector<std::pair<const char*, std::function<unsigned short()>>> calls = {
      {"WqApiSetDbPaths", [&] { return WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, nullptr); }},
      {"WqApiGetDbPaths", [&] { return WqApiGetDbPaths(session, WQ_PATH_KEYS_FOLDER, nullptr); }},
      {"WqApiAllocateHandle", [&] { return WqApiAllocateHandle(session, nullptr, 0); }},
      {"WqApiDestroyHandle", [&] { return WqApiDestroyHandle(session, nullptr); }},
      {"WqApiSetSecurityOption", [&] { return WqApiSetSecurityOption(session, number, WQ_OPTION_DIGEST, nullptr); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call(), WQ_NULL_ARGUMENT);
  }
  EXPECT_EQ(location(WQ_PATH_KEYS_FOLDER), folder("keys"));
  EXPECT_EQ(session->handles.size(), 1u);
  EXPECT_EQ(session->handles.find(number)->digestChoice, 1u);
}

TEST_F(WqSessionTest, TheEnvironmentComesWithTheThirdLocation) {
  makeStores();
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder("keys").c_str()), WQ_OK);
  EXPECT_EQ(mainEnv(), nullptr);
  // A handle can be allocated before there is an environment. Only setting an option on it needs
  // one, hence WQ_NO_ENVIRONMENT for a valid handle.
  const short handle = allocate();
  const int one = 1;
  EXPECT_EQ(WqApiSetSecurityOption(session, handle, WQ_OPTION_CIPHER_KEY, &one), WQ_NO_ENVIRONMENT);
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, folder("certs").c_str()), WQ_OK);
  EXPECT_EQ(mainEnv(), nullptr);
  EXPECT_EQ(recorded.calls, 0);
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, folder("crl").c_str()), WQ_OK);

  CCryptoEnv* env = mainEnv();
  ASSERT_NE(env, nullptr);
  CSecurityModule* module = CSecurityModule::Instance();
  // The module's setters serve as lookups here: each returns the algorithm object for a number,
  // and the environment must hold that very object, so the pointers are compared.
  EXPECT_EQ(env->asymAlg(), module->setAsymAlg(pod(), 1));  // RSA in software
  EXPECT_EQ(env->asymKeyLen(), 64);
  EXPECT_EQ(env->symAlg(), module->setSymAlg(pod(), 1));  // DES
  EXPECT_EQ(env->symKeyLen(), 8);
  EXPECT_EQ(env->keyMode(), CCryptoEnv::CBC);
  EXPECT_EQ(env->strPadAlg(), module->setStrPadAlg(pod(), 1));  // PKCS
  EXPECT_EQ(env->blkPadAlg(), module->setBlkPadAlg(pod(), 1));  // ISO 9796
  EXPECT_EQ(env->digestAlg()->digestType(), CCryptoEnv::MD5);
  EXPECT_EQ(env->filterAlg(), module->setFilterAlg(pod(), 1));      // ASCII
  EXPECT_EQ(env->randomGenerator(), module->setRandGen(pod(), 1));  // DES-based
  // The file names are appended to the locations, and the keys folder supplies two of the four
  // stores.
  EXPECT_EQ(specOf(env->userDB()), folder("keys") + "/users.db");
  EXPECT_EQ(specOf(env->privKeyDB()), folder("keys") + "/keys.db");
  EXPECT_EQ(specOf(env->certDB()), folder("certs") + "/certs.db");
  EXPECT_EQ(specOf(env->crlDB()), folder("crl") + "/crl.db");

  EXPECT_EQ(location(WQ_PATH_KEYS_FOLDER), folder("keys"));
  EXPECT_EQ(location(WQ_PATH_CERTS_FOLDER), folder("certs"));
  // Both certificate selectors read the one stored location, and it comes back as it was given,
  // without the appended file name.
  EXPECT_EQ(location(WQ_PATH_CERTS_AS_IS), folder("certs"));
  EXPECT_EQ(location(WQ_PATH_CRL_FOLDER), folder("crl"));
}

TEST_F(WqSessionTest, ACertificateStoreAsItStandsReachesTheModuleUnchanged) {
  ModuleCallsGuard guard;
  // Both calls are replaced before setLocations, since its third location already makes the
  // environment. The single recorded call then shows that the first two locations asked nothing of
  // the module.
  WqModule.createCryEnv = recordCreate;
  WqModule.copyCryEnv = recordCopy;
  setLocations();
  ASSERT_EQ(recorded.calls, 1);

  // A store file of its own.
  const std::string own = folder("certs") + "/own.db";
  // Store type 4, the same as for certs.db. Only the file name is different, so a "/certs.db"
  // wrongly appended to it would show in the specification.
  ASSERT_EQ(SmCreateDb(pod(), 4, own.c_str()), 0);
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_AS_IS, own.c_str()), WQ_OK);
  ASSERT_NE(mainEnv(), nullptr);
  EXPECT_EQ(specOf(mainEnv()->certDB()), own);

  // An ODBC data source: the module has no such store and refuses it.
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_AS_IS, "DSN=certs"), 0xC001);
  EXPECT_EQ(recorded.certStore, "DSN=certs");
  // The refusal is not undone in the session: mode 3 and the new location stay, and both selectors
  // return it.
  EXPECT_EQ(session->certsMode, 3);
  EXPECT_EQ(location(WQ_PATH_CERTS_AS_IS), "DSN=certs");
  EXPECT_EQ(location(WQ_PATH_CERTS_FOLDER), "DSN=certs");
  // An update hands the module all four stores, not just the one that changed, so the other three
  // must still be the earlier ones.
  EXPECT_EQ(recorded.keyStore, folder("keys") + "/keys.db");
  EXPECT_EQ(recorded.userStore, folder("keys") + "/users.db");
  EXPECT_EQ(recorded.crlStore, folder("crl") + "/crl.db");
}

TEST_F(WqSessionTest, AnEmptyPathKeepsTheLocationAndSetsTheMode) {
  ModuleCallsGuard guard;
  // Only updates are recorded in this test. The creation goes to the module directly.
  WqModule.copyCryEnv = recordCopy;
  setLocations();

  // The certificate folder, now taken as it stands, is no store.
  EXPECT_NE(WqApiSetDbPaths(session, WQ_PATH_CERTS_AS_IS, ""), WQ_OK);
  EXPECT_EQ(session->certsMode, 3);
  EXPECT_EQ(recorded.certStore, folder("certs"));
  // The same folder in mode 2 again: the file name is appended once more and the module accepts
  // the store, so the failed update above did no lasting harm.
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, ""), WQ_OK);
  EXPECT_EQ(session->certsMode, 2);
  EXPECT_EQ(recorded.certStore, folder("certs") + "/certs.db");
  EXPECT_EQ(specOf(mainEnv()->certDB()), folder("certs") + "/certs.db");

  for (int selector : {WQ_PATH_KEYS_FOLDER, WQ_PATH_CRL_FOLDER}) {
    EXPECT_EQ(WqApiSetDbPaths(session, selector, ""), WQ_OK);
  }
  EXPECT_EQ(location(WQ_PATH_KEYS_FOLDER), folder("keys"));
  EXPECT_EQ(location(WQ_PATH_CRL_FOLDER), folder("crl"));
  EXPECT_EQ(recorded.crlStore, folder("crl") + "/crl.db");
}

TEST_F(WqSessionTest, SelectorsWithoutALocation) {
  setLocations();
  struct Case {
    int selector;
    unsigned short code;
  };
  // Selector 5 has a code of its own, while numbers outside the known selectors, such as 6, 0 and
  // -1, share another.
  const Case cases[] = {
      {5, WQ_CRL_AS_IS_UNSUPPORTED}, {6, WQ_BAD_PATH_SELECTOR}, {0, WQ_BAD_PATH_SELECTOR}, {-1, WQ_BAD_PATH_SELECTOR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    EXPECT_EQ(WqApiSetDbPaths(session, c.selector, folder("other").c_str()), c.code);
    char buffer[16];
    // The whole buffer is filled and compared, so even a single terminator written by a refused
    // call would be seen.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(WqApiGetDbPaths(session, c.selector, buffer), c.code);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, 'x'));
  }
  EXPECT_EQ(location(WQ_PATH_KEYS_FOLDER), folder("keys"));
  EXPECT_EQ(location(WQ_PATH_CERTS_FOLDER), folder("certs"));
  EXPECT_EQ(location(WQ_PATH_CRL_FOLDER), folder("crl"));
}

TEST_F(WqSessionTest, AStoreSpecificationOverItsRoomIsRefusedBeforeTheModule) {
  ModuleCallsGuard guard;
  WqModule.copyCryEnv = recordCopy;
  setLocations();
  // Taken after the set-up, so the checks below count only the calls made from here on.
  const int before = recorded.calls;

  // "/users.db" makes the longest of the four: a folder of 245 characters
  // gives 254, which fits; 246 and 260 do not.
  const std::string fits = "/" + std::string(244, 'k');
  // Nothing was made in this folder, so success is not asked for. What matters is that the length
  // is accepted and the request reaches the module: 245 + 9 characters are 254.
  EXPECT_NE(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, fits.c_str()), WQ_FILE_SYSTEM);
  EXPECT_EQ(recorded.calls, before + 1);
  EXPECT_EQ(recorded.userStore.size(), 254u);
  // 246 + 9 is 255, the first length over the limit, and 260 + 9 is 269. The count stays at before
  // + 1 because neither gets as far as the module.
  for (std::size_t length : {246u, 260u}) {
    SCOPED_TRACE(length);
    const std::string tooLong = "/" + std::string(length - 1, 'k');
    EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, tooLong.c_str()), WQ_FILE_SYSTEM);
    EXPECT_EQ(recorded.calls, before + 1);
  }
  // The same for a certificate store used as it stands.
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder("keys").c_str()), WQ_OK);
  // 1 + 254 is 255 characters. Nothing is appended in this mode, so the limit of 254 applies to
  // the path itself.
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_AS_IS, ("/" + std::string(254, 'c')).c_str()), WQ_FILE_SYSTEM);
}

TEST_F(WqSessionTest, DestroyingAHandleRenumbersTheLaterOnes) {
  // The options 10, 11 and 12 mark the handles numbered 0, 1 and 2, so that each can be recognized
  // after its number has changed.
  for (unsigned int option : {10u, 11u, 12u}) EXPECT_EQ(allocate(option), static_cast<short>(option - 10));
  short number = 0;
  // With handle 0 gone, the one marked 11 moves to number 0 and the one marked 12 to number 1.
  // Numbers a caller kept for later handles are out of date after this call; only the number
  // passed in is changed, to -1.
  EXPECT_EQ(WqApiDestroyHandle(session, &number), WQ_OK);
  EXPECT_EQ(number, -1);
  ASSERT_EQ(session->handles.size(), 2u);
  EXPECT_EQ(session->handles.find(0)->builderOption, 11u);
  EXPECT_EQ(session->handles.find(1)->builderOption, 12u);
  EXPECT_EQ(allocate(13), 2);
  EXPECT_EQ(session->handles.find(2)->builderOption, 13u);

  // Numbers that address no handle: the caller's number stays.
  number = 2;
  EXPECT_EQ(WqApiDestroyHandle(session, &number), WQ_OK);
  // -1 is what a destroyed handle's variable holds, so destroying through the same variable twice
  // is refused. The extremes of short guard against a wrong range check or conversion.
  for (short bad : {short(-1), short(2), short(3), short(-32768), short(32767)}) {
    SCOPED_TRACE(bad);
    number = bad;
    EXPECT_EQ(WqApiDestroyHandle(session, &number), WQ_BAD_HANDLE);
    EXPECT_EQ(number, bad);
    const int one = 1;
    // No location is set in this test, so there is no environment either. WQ_BAD_HANDLE therefore
    // also shows that the handle is checked before the environment.
    EXPECT_EQ(WqApiSetSecurityOption(session, bad, WQ_OPTION_CIPHER_KEY, &one), WQ_BAD_HANDLE);
  }
  EXPECT_EQ(session->handles.size(), 2u);
  EXPECT_EQ(session->handles.find(1)->builderOption, 12u);
}

TEST_F(WqSessionTest, ANewHandle) {
  WqHandle* handle = session->handles.find(allocate(0xABCD));
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->flags, 0x7u);
  EXPECT_EQ(handle->cipherMode, 0x200u);
  EXPECT_EQ(handle->cipherKeyLength, 8u);
  EXPECT_EQ(handle->digestChoice, 1u);
  EXPECT_EQ(handle->asymAlgChoice, 1u);
  EXPECT_EQ(handle->builderOption, 0xABCDu);
  // An empty key name and a zero length mean that no signing key has been selected and no recovery
  // field made yet.
  EXPECT_EQ(handle->signer.szKeyName[0], 0);
  EXPECT_EQ(handle->mrfLength, 0);
  // A cursor at the end of its own list means that there is no current entry.
  EXPECT_TRUE(handle->recipientCursor == handle->recipients.end());
  EXPECT_TRUE(handle->certCursor == handle->certificates.end());
}

TEST_F(WqSessionTest, SecurityOptions) {
  setLocations();
  // Each case works on a new handle, so the expected state is the default (flags 0x7, key length
  // 8, digest 1, algorithm 1) except for what the option changes.
  struct Case {
    int option;
    int value;
    unsigned short code;
    // The handle afterwards.
    unsigned int flags, cipherKeyLength, digest, asymAlg;
  };
  const Case cases[] = {
      {WQ_OPTION_CIPHER_KEY, 1, WQ_OK, 0x7, 8, 1, 1},
      {WQ_OPTION_CIPHER_KEY, 7, WQ_OK, 0x7, 16, 1, 1},
      {WQ_OPTION_CIPHER_KEY, 0, WQ_OK, 0x7, 16, 1, 1},
      {WQ_OPTION_DIGEST, 2, WQ_OK, 0x7, 8, 2, 1},
      {WQ_OPTION_ENVELOPE, 2, WQ_OK, 0x5, 8, 1, 1},  // only bit 0 counts
      {WQ_OPTION_ENVELOPE, 1, WQ_OK, 0x7, 8, 1, 1},
      // The software stores pair only with RSA in software: the module's
      // ExternalError 2.
      {WQ_OPTION_ASYM_ALG, 2, 0xC013, 0x7, 8, 1, 2},
      {5, 1, WQ_BAD_OPTION, 0x7, 8, 1, 1},
      {0, 1, WQ_BAD_OPTION, 0x7, 8, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + " value " + std::to_string(c.value));
    const short number = allocate();
    WqHandle* handle = session->handles.find(number);
    ASSERT_NE(handle, nullptr);
    // A new handle already has bit 1 of its flags set. It is cleared here, from 0x7 to 0x5, so
    // that the case can show the option setting it.
    if (c.option == WQ_OPTION_ENVELOPE && c.value == 1) handle->flags = 0x5;
    CCryptoEnv* env = mainEnv();
    ASSERT_NE(env, nullptr);
    // Kept for the refused cases, where the environment must be as the previous case left it.
    const short keyLengthBefore = env->symKeyLen();
    CDigestAlg* digestBefore = env->digestAlg();

    EXPECT_EQ(WqApiSetSecurityOption(session, number, c.option, &c.value), c.code);
    EXPECT_EQ(handle->flags, c.flags);
    EXPECT_EQ(handle->cipherKeyLength, c.cipherKeyLength);
    EXPECT_EQ(handle->digestChoice, c.digest);
    EXPECT_EQ(handle->asymAlgChoice, c.asymAlg);
    // An option changes the selected environment in place: the same object must still be selected
    // after success and after refusal alike.
    ASSERT_EQ(mainEnv(), env);
    if (c.code == WQ_OK) {
      // The environment has the handle's choices.
      EXPECT_EQ(env->symKeyLen(), static_cast<short>(c.cipherKeyLength));
      EXPECT_EQ(env->digestAlg()->digestType(), c.digest == 2 ? CCryptoEnv::SHA1 : CCryptoEnv::MD5);
      EXPECT_EQ(env->asymAlg(), CSecurityModule::Instance()->setAsymAlg(pod(), 1));
    } else {
      // A refusal does not put the handle back: after the refused algorithm the handle keeps
      // choice 2, while the environment goes on with its earlier values.
      EXPECT_EQ(env->symKeyLen(), keyLengthBefore);
      EXPECT_EQ(env->digestAlg(), digestBefore);
    }
  }
}

}  // namespace session_test
