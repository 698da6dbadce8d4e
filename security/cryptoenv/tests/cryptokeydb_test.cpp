// The crypto-server key store against the crypto server of tools/quarlsrv:
// its specifications, the sessions' shared connection, its records and their
// comparison rules, the server library missing or lacking an entry point, and
// the server's answers.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/qoquarlsrv/qoquarlsrv32.h"
#include "security/cryptoenv/tests/quarltest.h"
#include "security/cryptoenv/tests/userstest.h"
#include "security/rsa/qorsa32.h"

namespace cryptokeydb_test {

namespace {

// Drives CCryptoKeyDB against a running crypto server, through the sessions s1 and s2 that the
// tests share. A store combines a local record file with a connection to the server, so the tests
// check both sides: return codes and the newest error text on the session, request counts on the
// server. Counting requests shows whether a refusal came from the store itself or from the server.
// Creating or adding a store comes before opening it, and server operations need the open
// connection. Errors stay on a session until cleared, so a test that expects several failures
// clears them in between.
struct CryptoKeyStoreTest : CryptoServerFixture {};

TEST_F(CryptoKeyStoreTest, SpecificationsNameTheServerAndTheFile) {
  const std::string none = dir / "nobody.sock";
  const struct {
    std::string spec;
    short created;  // -1: not created
    short opened;
    const char* text;
  } cases[] = {
      {"FILE=a.db", 5, 0x1202, "CCryptoKeyDB::Open - bad file name syntax"},
      {"HOST=" + server.socket(), 5, 0x1202, "CCryptoKeyDB::Open - bad file name syntax"},
      // The file opens before the host is looked at.
      {"HOST=;FILE=b.db", 0, 0x1202, "CCryptoKeyDB::Open - empty host name"},
      {"FILE=c.db;HOST=", 0, 0x1202, "CCryptoKeyDB::Open - empty host name"},
      {"HOST=;FILE=never.db", -1, 0x1202, "CCryptoKeyDB::Open - failed to open database"},
      {"HOST=" + none + ";FILE=e.db", 0, 0x1202, "CCryptoKeyDB::failed to connect to Quarlserver"},
      {"FILE=f.db;HOST=" + server.socket(), 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    const JString spec(c.spec.c_str());
    // A row with -1 skips the creation, so never.db does not exist. Its host is empty too, yet the
    // expected text is about the database, which shows that the file is tried first.
    if (c.created >= 0) {
      EXPECT_EQ(CCryptoKeyDB::Create(spec, 2), c.created) << c.spec;
    }
    CPrivKeyDB* db = CCryptoKeyDB::Add(spec, 2);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->DBType(), CQoDbm::CRYPTOKEYDB);
    EXPECT_EQ(db->open(&s1), c.opened) << c.spec;
    EXPECT_EQ(newest(s1), c.text ? c.text : "") << c.spec;
    // For b.db the file opens and the empty host then fails the call, so the store has to give up
    // the hold it had already taken.
    EXPECT_EQ(db->isOpen(&s1), c.opened == 0 ? 1 : 0) << "a failed open leaves no hold: " << c.spec;
    // Without this the last row, which expects no error text, would see the error of the row
    // before it.
    s1.ClearErrors();
  }
  // The value runs to the next ";" and is cut to 251 characters.
  const std::string host(300, 'h');
  const JString spec(("FILE=x.db;HOST=" + host + ";more").c_str());
  // Both functions hand over arrays that the caller must free. Of the 300 characters given as
  // host, 251 come back, and neither value takes in the ";more" part.
  std::unique_ptr<char[]> h(CCryptoKeyDB::getHost(spec)), f(CCryptoKeyDB::getFile(spec));
  EXPECT_EQ(std::string(h.get()), host.substr(0, 251));
  EXPECT_EQ(std::string(f.get()), "x.db");
  // A store of another kind under the same specification is not taken.
  const JString soft((dir / "soft.db").c_str());
  CPrivKeyDB::Add(soft, 2);
  EXPECT_EQ(CCryptoKeyDB::Add(soft, 2), nullptr);
}

TEST_F(CryptoKeyStoreTest, SessionsShareOneConnectionThatAnyCloseEnds) {
  CCryptoKeyDB* db = store();
  quarl::Control srv = control();
  // The call returns 0 although nothing is sent, so success here does not mean that the server
  // knows the user. Ann is therefore made again once the store is open.
  EXPECT_EQ(db->newUser(&s1, JString("Ann")), 0) << "no connection yet";
  EXPECT_EQ(srv.count(quarl::CREATE_USER), 0);

  ASSERT_EQ(db->open(&s1), 0) << newest(s1);
  ASSERT_EQ(db->open(&s2), 0) << newest(s2);
  // The second open adds a hold for s2 but reuses the connection that s1 made, hence one OPEN for
  // two sessions.
  EXPECT_EQ(srv.count(quarl::OPEN), 1);
  EXPECT_EQ(db->newUser(&s2, JString("Ann")), 0);
  EXPECT_EQ(db->login(&s2, JString("Ann")), 0);
  EXPECT_EQ(srv.count(quarl::LOGIN), 1);

  // The connection is not counted per session: the close by s1 ends it for s2 as well, while the
  // hold on the record file is kept per session.
  EXPECT_EQ(db->close(&s1), 0);
  EXPECT_EQ(srv.count(quarl::CLOSE), 1);
  EXPECT_EQ(db->cryptoContext(), nullptr);
  EXPECT_EQ(db->isOpen(&s2), 1) << "the other session keeps the record file";
  EXPECT_EQ(db->login(&s2, JString("Ann")), 0x1603);
  EXPECT_EQ(newest(s2), "CCryptoKeyDB::login - call to DLL failed");
  EXPECT_EQ(srv.count(quarl::LOGIN), 1) << "nothing reached the server";
}

TEST_F(CryptoKeyStoreTest, RecordsCompareByNameUserAndOrganisation) {
  CCryptoPrivKeyRec a = record("SIGN"), laterExpiry = record("SIGN"), other = record("ENC");
  std::strcpy(laterExpiry.attribs().szExpDate, "204012312359");
  CCryptoPrivKeyRec otherOrg = record("SIGN", "Ann", "Org B");
  // 0 means a match and 254 a difference. The exact comparison ignores the expiry date but not the
  // key name. The partial one ignores the key name as well, so SIGN and ENC match, but still tells
  // Org from Org B.
  EXPECT_EQ(CCryptoPrivKeyRec::ExactComp(a.getDbInfo(), laterExpiry.getDbInfo()), 0);
  EXPECT_EQ(CCryptoPrivKeyRec::ExactComp(a.getDbInfo(), other.getDbInfo()), 254);
  EXPECT_EQ(CCryptoPrivKeyRec::PartialComp(a.getDbInfo(), other.getDbInfo()), 0);
  EXPECT_EQ(CCryptoPrivKeyRec::PartialComp(a.getDbInfo(), otherOrg.getDbInfo()), 254);

  PRIVATE_KEY key;
  // A pattern other than zero tells copied bytes from cleared ones. The key fills the first 823
  // bytes, and the 58 after them, which begin with the key length, must be zero.
  std::memset(&key, 0xAB, sizeof key);
  EXPECT_EQ(a.copyFrom(key), 0);
  EXPECT_EQ(Bytes(a.getDbInfo(), a.getDbInfo() + 823), Bytes(823, 0xAB));
  EXPECT_EQ(Bytes(a.getDbInfo() + 823, a.getDbInfo() + 881), Bytes(881 - 823, 0));
  EXPECT_EQ(CCryptoPrivKeyRec::getRecSize(), 881u);
}

// A good read fills the key length and makes the key the connection's
// current one: the server's raw private operation then inverts the public
// one of that key.
TEST_F(CryptoKeyStoreTest, AReadSelectsTheRecordsKeyOnTheServer) {
  CCryptoKeyDB* db = openedStore();
  generate(db, "OTHER");
  const Bytes pub = generate(db, "SIGN");
  CCryptoPrivKeyRec written = record("SIGN");
  ASSERT_EQ(db->write(&s1, written), 0) << newest(s1);
  CCryptoPrivKeyRec other = record("OTHER");
  ASSERT_EQ(db->write(&s1, other), 0);
  // Moves the server's selection to OTHER. SIGN was generated last, so without this step it might
  // still be current and the test could pass even if a read selected nothing.
  ASSERT_EQ(db->read(&s1, other, EQO_EXACT), 0) << newest(s1);

  CCryptoPrivKeyRec found = record("SIGN", "Ann", "Org", "");
  ASSERT_EQ(db->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  EXPECT_EQ(found.keyLength(), 64);
  EXPECT_STREQ(found.keyId(), "SIGN");

  // Fetched by name to go round the store. The call takes no key name, so its result depends on
  // which key is current on the connection.
  auto cipher = reinterpret_cast<QOQUARLSRV_RSAPRIVCIPHER>(GetProcAddress(db->handleDLL(), "QoQUARLSrvRSAPrivCipher"));
  Bytes in = randomBytes(64), out(80);
  in[0] = 0;  // below the modulus
  // Goes in as the room in the output buffer, 80, and comes back as the number of bytes written,
  // 64.
  int n = static_cast<int>(out.size());
  ASSERT_EQ(cipher(db->cryptoContext(), in.data(), 64, out.data(), &n), 0);
  ASSERT_EQ(n, 64);
  // The public key starts with four exponent bytes, and its modulus is taken from the field that
  // ends at byte 320. The units below only point into these vectors, so none may be resized before
  // the call.
  Bytes e(pub.begin(), pub.begin() + 4), m(pub.begin() + QOQUARL_PUBKEY_MODULUS_AT, pub.begin() + 320), back(65);
  TQOCRY_UNIT uy{64, out.data()}, ue{4, e.data()}, um{64, m.data()}, ub{65, back.data()};
  ASSERT_EQ(QoRsaExp(&uy, &ue, &um, &ub), 0);
  back.resize(static_cast<std::size_t>(ub.length));
  // The result can come back without its leading zeros, and the input starts with one. A result of
  // 63 bytes gets one zero put in front before the comparison.
  EXPECT_EQ(Bytes(64 - back.size(), 0) + back, in) << "the private operation of SIGN, not of OTHER";
}

TEST_F(CryptoKeyStoreTest, AChangedSignatureBitFailsTheReadBeforeTheServerIsAsked) {
  CCryptoKeyDB* db = openedStore();
  generate(db, "SIGN");
  CCryptoPrivKeyRec written = record("SIGN");
  ASSERT_EQ(db->write(&s1, written), 0);
  {
    // The block around the stream closes it, which flushes the changed byte to disk before the
    // store reads the record.
    std::fstream file(dir / "k.db", std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(kFirstRecord + CCryptoPrivKeyRec::kSigAt + 5);
    char byte;
    file.read(&byte, 1);
    // Flips a single bit, so the byte differs whatever it was, for example 0x00 becomes 0x10.
    byte ^= 0x10;
    // Reading moved the file position on by one, so it has to be set back to overwrite the same
    // byte.
    file.seekp(kFirstRecord + CCryptoPrivKeyRec::kSigAt + 5);
    file.write(&byte, 1);
  }
  CCryptoPrivKeyRec found = record("SIGN");
  EXPECT_EQ(db->read(&s1, found, EQO_EXACT), 0x1705);
  // The outermost message stands first and its cause last.
  EXPECT_EQ(chain(s1),
            (std::vector<std::string>{"CQoDbm::read - read failed", "CQoDbm::Read - db record integrity failure",
                                      "CUser::checkIntegrity - badDataBaseIntegrity"}));
  EXPECT_EQ(control().count(quarl::FIND_PRIV_KEY), 0);
}

// Erasing deletes the key on the server first; a key the server keeps keeps
// its record.
TEST_F(CryptoKeyStoreTest, EraseRemovesTheRecordOnlyOnceTheServerHasDroppedTheKey) {
  CCryptoKeyDB* db = openedStore();
  generate(db, "SIGN");
  // Both names get a record, but only SIGN has a key on the server.
  for (const char* key : {"SIGN", "GONE"}) {
    CCryptoPrivKeyRec r = record(key);
    ASSERT_EQ(db->write(&s1, r), 0);
  }
  CCryptoPrivKeyRec sign = record("SIGN"), gone = record("GONE"), never = record("NEVER");
  EXPECT_EQ(db->erase(&s1, gone), 0x1208) << "GONE has no key on the server";
  EXPECT_EQ(newest(s1), "CCryptoKeyDB::erase - failed to delete key on QuarlServer");
  // The base class read looks at the record file alone. The store's own read would also look for
  // the key on the server and fail for GONE.
  EXPECT_EQ(db->CQoDbm::read(&s1, gone, EQO_EXACT), 0) << "its record stays";
  s1.ClearErrors();

  EXPECT_EQ(db->erase(&s1, never), 0x1208) << "no record: the server is not asked";
  EXPECT_EQ(newest(s1), "CQoDbm::erase - Delete failed");
  // The return code is the same as for GONE, so the count tells the two apart: the one request is
  // the one made for GONE.
  EXPECT_EQ(control().count(quarl::DELETE_PRIV_KEY), 1);
  s1.ClearErrors();

  EXPECT_EQ(db->erase(&s1, sign), 0) << newest(s1);
  EXPECT_EQ(db->CQoDbm::read(&s1, sign, EQO_EXACT), 0x1805) << "the record is gone";
  s1.ClearErrors();
  // The record is put back without generating a key, so the store's read gets past the file and
  // can fail only at the server.
  CCryptoPrivKeyRec again = record("SIGN");
  ASSERT_EQ(db->write(&s1, again), 0);
  EXPECT_EQ(db->read(&s1, again, EQO_EXACT), 0x1204) << "and so is the key";
  EXPECT_EQ(newest(s1), "CCryptoKeyDB::read - failed to locate key on QuarlServer");
  s1.ClearErrors();

  EXPECT_EQ(db->deleteUser(&s1, JString("Ann")), 0);
  EXPECT_EQ(db->login(&s1, JString("Ann")), 0x1202);
  EXPECT_EQ(newest(s1), "CCryptoKeyDB::login - failed to login to Quarlserver");
}

TEST_F(CryptoKeyStoreTest, WithoutTheLibraryEachOperationSaysSo) {
  // The library goes with the last store and is looked for again by the
  // next first one.
  EXPECT_NE(store("first.db")->handleDLL(), nullptr);
  CQoDbm::DeleteAll();
  useLibrary(nullptr);
  // A store can still be made without the library. Its handle is null, and the failure shows when
  // an operation is called.
  CCryptoKeyDB* db = store();
  EXPECT_EQ(db->handleDLL(), nullptr);
  const struct {
    const char* text;
    std::function<short()> run;
  } cases[] = {
      {"CCryptoKeyDB::Open - Failed to load dll", [&] { return db->open(&s1); }},
      {"CCryptoKeyDB::login - Failed to load dll", [&] { return db->login(&s1, JString("Ann")); }},
      {"CCryptoKeyDB::Open - Failed to load dll", [&] { return db->logout(&s1); }},
      {"CCryptoKeyDB::newUser - Failed to load dll", [&] { return db->newUser(&s1, JString("Ann")); }},
      {"CCryptoKeyDB::deleteUser - Failed to load dll", [&] { return db->deleteUser(&s1, JString("Ann")); }},
      {"CCryptoKeyDB::close - Failed to load dll", [&] { return db->close(&s1); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.run(), 0x1603) << c.text;
    EXPECT_EQ(newest(s1), c.text);
    s1.ClearErrors();
  }
  EXPECT_EQ(db->isOpen(&s1), 0);
}

TEST_F(CryptoKeyStoreTest, AnEntryPointTheLibraryLacksFailsItsCall) {
  useLibrary(QOQUARL_LIBRARY_NOFIND);
  CCryptoKeyDB* db = openedStore();
  CCryptoPrivKeyRec r = record("SIGN");
  ASSERT_EQ(db->write(&s1, r), 0);
  // The library loads and the store opens. The code is the one for a library that is missing
  // altogether, and only the text differs.
  EXPECT_EQ(db->read(&s1, r, EQO_EXACT), 0x1603);
  EXPECT_EQ(newest(s1), "CCryptoKeyDB::read - call to DLL failed");
}

// The switches given at the server's start; its socket's folder and the
// socket are the user's alone.
TEST_F(CryptoKeyStoreTest, TheServersSwitchesAtStart) {
  QuarlServer refusing(dir / "strict/quarl.sock", {"--refuse-login", "--fail-generation"});
  struct stat st;
  ASSERT_EQ(::stat((dir / "strict").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(refusing.socket().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const JString spec(("HOST=" + refusing.socket() + ";FILE=strict.db").c_str());
  ASSERT_EQ(CCryptoKeyDB::Create(spec, 2), 0);
  // The cast holds because Add returns null for a store of another kind.
  auto* db = static_cast<CCryptoKeyDB*>(CCryptoKeyDB::Add(spec, 2));
  ASSERT_EQ(db->open(&s1), 0) << newest(s1);
  EXPECT_EQ(db->newUser(&s1, JString("Ann")), 0);
  EXPECT_EQ(db->login(&s1, JString("Ann")), 0x1202);
  EXPECT_EQ(newest(s1), "CCryptoKeyDB::login - failed to login to Quarlserver");
  // Called directly to see the server's own status, not a code the store made from it.
  auto gen = reinterpret_cast<QOQUARLSRV_GENKEYPAIR>(GetProcAddress(db->handleDLL(), "QoQUARLSrvGenKeyPair"));
  Bytes pub(QOQUARL_PUBKEY_SIZE);
  EXPECT_EQ(gen(db->cryptoContext(), "SIGN", pub.data(), 64), QOQUARL_GENERATION_FAILED);
  // Ends the connection while the server, a local of this test, is still running.
  db->close(&s1);
}

// Each server status that the store tells apart, forced by the server's
// switch.
TEST_F(CryptoKeyStoreTest, TheServersAnswers) {
  enum Call { OPEN, LOGIN, LOGOUT, NEW_USER, DELETE_USER, READ, ERASE };
  // The same status can mean different things to different calls: 4 is a failed creation for
  // newUser but an unexpected answer, 0x1603, for deleteUser. The logout row expects its status,
  // 9, handed back unchanged and without an error text.
  const struct {
    quarl::Op op;
    short status;
    Call call;
    short result;
    const char* text;
  } cases[] = {
      {quarl::OPEN, 1, OPEN, 0x1202, "CCryptoKeyDB::failed to connect to Quarlserver"},
      {quarl::OPEN, 9, OPEN, 0x1603, "CCryptoKeyDB::Open - call to DLL failed"},
      {quarl::LOGIN, 2, LOGIN, 0x1202, "CCryptoKeyDB::login - failed to login to Quarlserver"},
      {quarl::LOGIN, 1, LOGIN, 0x1603, "CCryptoKeyDB::login - call to DLL failed"},
      {quarl::LOGOUT, 9, LOGOUT, 9, nullptr},
      {quarl::CREATE_USER, 1, NEW_USER, 0x1204, "CCryptoKeyDB::newUser - failed to connect to Quarlserver"},
      {quarl::CREATE_USER, 4, NEW_USER, 0x1204, "CCryptoKeyDB::newUser - failed to create QuarlServer user"},
      {quarl::CREATE_USER, 5, NEW_USER, 0x1603, "CCryptoKeyDB::newUser - call to DLL failed"},
      {quarl::DELETE_USER, 1, DELETE_USER, 0x1208, "CCryptoKeyDB::deleteUser - failed to connect to Quarlserver"},
      {quarl::DELETE_USER, 5, DELETE_USER, 0x1208, "CCryptoKeyDB::deleteUser - failed to delete user on QuarlServer"},
      {quarl::DELETE_USER, 4, DELETE_USER, 0x1603, "CCryptoKeyDB::deleteUser - call to DLL failed"},
      {quarl::FIND_PRIV_KEY, 1, READ, 0x1203, "CCryptoKeyDB::read - failed to connect to Quarlserver"},
      {quarl::FIND_PRIV_KEY, 3, READ, 0x1204, "CCryptoKeyDB::read - failed to locate key on QuarlServer"},
      {quarl::FIND_PRIV_KEY, 2, READ, 0x1603, "CCryptoKeyDB::read - call to DLL failed"},
      {quarl::DELETE_PRIV_KEY, 1, ERASE, 0x1208, "CCryptoKeyDB::erase - failed to connect to Quarlserver"},
      {quarl::DELETE_PRIV_KEY, 8, ERASE, 0x1208, "CCryptoKeyDB::erase - failed to delete key on QuarlServer"},
      {quarl::DELETE_PRIV_KEY, 3, ERASE, 0x1603, "CCryptoKeyDB::erase - call to DLL failed"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each row has a record file of its own, k0.db to k16.db, so the record written for one row
    // cannot clash with that of another.
    const std::string file = "k" + std::to_string(n++) + ".db";
    quarl::Control srv = control();
    CCryptoKeyDB* db = store(file);
    CCryptoPrivKeyRec r = record("SIGN");
    // The OPEN rows must not open beforehand: the connection would already exist, and the call
    // under test would reuse it without asking the server.
    if (c.call != OPEN) {
      ASSERT_EQ(db->open(&s1), 0) << newest(s1);
      // No key is generated for this record. The forced status decides what the read and erase
      // rows see.
      ASSERT_EQ(db->write(&s1, r), 0);
    }
    ASSERT_TRUE(srv.answer(c.op, c.status));
    short result = 0;
    switch (c.call) {
      case OPEN:
        result = db->open(&s1);
        break;
      case LOGIN:
        result = db->login(&s1, JString("Ann"));
        break;
      case LOGOUT:
        result = db->logout(&s1);
        break;
      case NEW_USER:
        result = db->newUser(&s1, JString("Ann"));
        break;
      case DELETE_USER:
        result = db->deleteUser(&s1, JString("Ann"));
        break;
      case READ:
        result = db->read(&s1, r, EQO_EXACT);
        break;
      case ERASE:
        result = db->erase(&s1, r);
        break;
    }
    EXPECT_EQ(result, c.result) << c.op << "/" << c.status;
    EXPECT_EQ(newest(s1), c.text ? c.text : "") << c.op << "/" << c.status;
    if (c.call == ERASE) {
      EXPECT_EQ(db->CQoDbm::read(&s1, r, EQO_EXACT), 0) << "the record stays";
    }
    // Shows that the result came from one real request, neither refused locally nor sent twice.
    EXPECT_EQ(srv.count(c.op), 1) << c.op << "/" << c.status;
    // Takes the forced status away again. Otherwise the one set for OPEN would also fail the
    // opening that later rows rely on.
    ASSERT_TRUE(srv.reset());
    db->close(&s1);
    // Comes after the close, so that an error from closing does not reach the next row either.
    s1.ClearErrors();
  }
}

}  // namespace

}  // namespace cryptokeydb_test
