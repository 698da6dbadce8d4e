// The hardware-processor key store: the processor's library loaded with the
// first store and freed with the last, whole, lacking an entry point or
// missing; the record file shared between sessions; the 1539-byte record
// signed, checked and searched.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/qohsp/testing/hspcount.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"

namespace {

// PATH for the test's run: the processor's library found in folder, or
// nowhere when folder is empty.
class LibraryPath {
 public:
  explicit LibraryPath(const std::string& folder) {
    if (const char* old = std::getenv("PATH")) m_saved = old, m_had = true;
    setenv("PATH", (folder.empty() ? std::string("/nonexistent") : folder).c_str(), 1);
  }
  ~LibraryPath() {
    if (m_had)
      setenv("PATH", m_saved.c_str(), 1);
    else
      unsetenv("PATH");
  }

 private:
  std::string m_saved;
  bool m_had = false;
};

bool isLoaded(const std::string& folder) {
  void* h = dlopen((folder + "/libqohsp32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

struct HspKeyStoreTest : UserStoreFixture {
  HspKeyStoreTest() { QoHspTestReset(); }

  JString specOf(const char* name) {
    paths.push_back(dir / name);
    return JString(paths.back().c_str());
  }
  CHspPrivKeyRec record(const char* key, const char* userName, const char* org) {
    CHspPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, key);
    std::strcpy(r.attribs().szUserName, userName);
    std::strcpy(r.attribs().szOrgName, org);
    r.attribs().algType = 3;
    return r;
  }
  static Bytes bytesOfRec(CHspPrivKeyRec& r) { return Bytes(r.getDbInfo(), r.getDbInfo() + CHspPrivKeyRec::kRecSize); }
  static int inits() { return QoHspTestCalls("QoHspInit"); }
  static int closes() { return QoHspTestCalls("QoHspClose"); }

  std::vector<std::string> paths;
};

// The first store loads the library and initialises it; the last one closes
// and frees it. A store that a session holds outlives DeleteAll, so the two
// stores go one after the other.
TEST_F(HspKeyStoreTest, TheLibraryLivesFromTheFirstStoreToTheLast) {
  LibraryPath path(QOHSP_COUNTED_DIR);
  ASSERT_FALSE(isLoaded(QOHSP_COUNTED_DIR));
  const JString specA = specOf("a.db"), specB = specOf("b.db");
  ASSERT_EQ(CHspKeyDB::Create(specB, 2), 0);
  CHspKeyDB* a = CHspKeyDB::Add(specA, 2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->DBType(), CQoDbm::HSPKEYDB);
  EXPECT_NE(a->handleDLL(), nullptr);
  EXPECT_EQ(inits(), 1);
  CHspKeyDB* b = CHspKeyDB::Add(specB, 2);
  ASSERT_NE(b, a);
  EXPECT_EQ(b->handleDLL(), a->handleDLL());
  EXPECT_EQ(CHspKeyDB::Add(specB, 2), b) << "the registered store";
  EXPECT_EQ(inits(), 1);
  EXPECT_EQ(CHspKeyDB::m_nHspDB, 2);
  EXPECT_NE(CHspKeyDB::entryPoint("QoHspCRTPrivateCipher"), nullptr);
  EXPECT_EQ(CHspKeyDB::entryPoint("QoHspNoSuchEntry"), nullptr);

  ASSERT_EQ(b->open(&s1), 0) << newest(s1);
  CQoDbm::DeleteAll();  // a only
  EXPECT_EQ(CHspKeyDB::m_nHspDB, 1);
  EXPECT_EQ(closes(), 0);
  EXPECT_TRUE(isLoaded(QOHSP_COUNTED_DIR));
  EXPECT_NE(CHspKeyDB::m_handleDLL, nullptr);

  CQoDbm::CloseThread(&s1);
  CQoDbm::DeleteAll();
  EXPECT_EQ(CHspKeyDB::m_nHspDB, 0);
  EXPECT_EQ(closes(), 1);
  EXPECT_EQ(inits(), 1);
  EXPECT_EQ(CHspKeyDB::m_handleDLL, nullptr);
  EXPECT_EQ(CHspKeyDB::entryPoint("QoHspCRTPrivateCipher"), nullptr);
  EXPECT_FALSE(isLoaded(QOHSP_COUNTED_DIR));

  // A later first store loads it again.
  CHspKeyDB::Add(specOf("c.db"), 2);
  EXPECT_EQ(inits(), 2);
}

// Without the library the stores still work as record files; a library
// without QoHspInit is used without it and still closed.
TEST_F(HspKeyStoreTest, AMissingLibraryOrEntryPointIsHarmless) {
  {
    LibraryPath path("");
    const JString spec = specOf("keys.db");
    ASSERT_EQ(CHspKeyDB::Create(spec, 2), 0);
    CHspKeyDB* db = CHspKeyDB::Add(spec, 2);
    EXPECT_EQ(db->handleDLL(), nullptr);
    EXPECT_EQ(CHspKeyDB::entryPoint("QoHspInit"), nullptr);
    ASSERT_EQ(db->open(&s1), 0) << newest(s1);
    CHspPrivKeyRec r = record("SIGN", "Ann", "Org");
    EXPECT_EQ(db->write(&s1, r), 0) << newest(s1);
    CQoDbm::CloseThread(&s1);
    CQoDbm::DeleteAll();
    EXPECT_EQ(inits() + closes(), 0);
  }
  {
    LibraryPath path(QOHSP_NOINIT_DIR);
    CHspKeyDB* db = CHspKeyDB::Add(specOf("other.db"), 2);
    EXPECT_NE(db->handleDLL(), nullptr);
    EXPECT_EQ(CHspKeyDB::entryPoint("QoHspInit"), nullptr);
    EXPECT_EQ(inits(), 0);
    CQoDbm::DeleteAll();
    EXPECT_EQ(closes(), 1);
    EXPECT_FALSE(isLoaded(QOHSP_NOINIT_DIR));
  }
}

TEST_F(HspKeyStoreTest, AddRefusesASpecificationOfAnotherKindOfStore) {
  LibraryPath path("");
  const JString keys = specOf("keys.db"), users = specOf("users.db");
  CPrivKeyDB* software = CPrivKeyDB::Add(keys, 2);
  ASSERT_NE(software, nullptr);
  CUserDB* userDB = CUserDB::Add(users, 3);
  ASSERT_NE(userDB, nullptr);
  EXPECT_EQ(CHspKeyDB::Add(keys, 2), nullptr);
  EXPECT_EQ(CHspKeyDB::Add(users, 2), nullptr);
  EXPECT_EQ(CHspKeyDB::m_nHspDB, 0);
  // ... and the software store refuses the processor's.
  const JString hsp = specOf("hsp.db");
  ASSERT_NE(CHspKeyDB::Add(hsp, 2), nullptr);
  EXPECT_EQ(CPrivKeyDB::Add(hsp, 2), nullptr);
}

// The file: 1539-byte records under file type 2; a second session shares the
// first one's file; a record with empty slots signs and checks, and a
// changed byte anywhere fails its check.
TEST_F(HspKeyStoreTest, RecordsAreSignedCheckedAndSharedBetweenSessions) {
  LibraryPath path("");
  const JString spec = specOf("keys.db");
  CHspKeyDB* db = CHspKeyDB::Add(spec, 2);
  EXPECT_EQ(db->open(&s1), 0x1202) << "no file yet";
  EXPECT_EQ(newest(s1), "CPrivKeyDB::Open");
  s1.ClearErrors();
  ASSERT_EQ(CHspKeyDB::Create(spec, 2), 0);
  EXPECT_EQ(CHspKeyDB::Create(spec, 2), 5) << "the file exists";
  {
    std::ifstream file(paths.back(), std::ios::binary);
    unsigned char header[16];
    file.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[10] | header[11] << 8, 2) << "file type";
    EXPECT_EQ(header[12] | header[13] << 8 | header[14] << 16, 1539) << "record size";
  }
  ASSERT_EQ(db->open(&s1), 0) << newest(s1);
  CHspPrivKeyRec written = record("SIGN", "Ann", "Org");
  written.modulusLength(128);
  ASSERT_EQ(db->write(&s1, written), 0) << newest(s1);

  // The second session reads through a copy of the first one's context.
  ASSERT_EQ(db->open(&s2), 0);
  EXPECT_EQ(db->isOpen(&s2), 1);
  CHspPrivKeyRec found = record("SIGN", "Ann", "Org");
  ASSERT_EQ(db->read(&s2, found, EQO_EXACT), 0) << newest(s2);
  const Bytes good = bytesOfRec(written);
  EXPECT_EQ(bytesOfRec(found), good);
  EXPECT_EQ(Bytes(good.begin() + CHspPrivKeyRec::kSlotsAt, good.begin() + CHspPrivKeyRec::kSigAt),
            Bytes(CHspPrivKeyRec::kSigAt - CHspPrivKeyRec::kSlotsAt, 0));

  constexpr long kFirstRecord = 33;  // the file's header and the slot's mark
  std::fstream file(paths.back(), std::ios::in | std::ios::out | std::ios::binary);
  for (unsigned at : {0u, 17u, 822u, 823u, 825u, 961u, 1513u, 1530u, 1531u, 1538u}) {
    const char flipped = static_cast<char>(good[at] ^ 0x01);
    file.seekp(kFirstRecord + at);
    file.write(&flipped, 1);
    file.flush();
    CHspPrivKeyRec wanted(written);
    wanted.getDbInfo()[at] = static_cast<unsigned char>(flipped);
    EXPECT_EQ(db->read(&s1, wanted, EQO_EXACT), 0x1705) << "byte " << at;
    EXPECT_EQ(chain(s1), (std::vector<std::string>{"CQoDbm::Read - db record integrity failure",
                                                   "CUser::checkIntegrity - badDataBaseIntegrity"}))
        << "byte " << at;
    s1.ClearErrors();
    file.seekp(kFirstRecord + at);
    file.write(reinterpret_cast<const char*>(&good[at]), 1);
    file.flush();
  }
  CHspPrivKeyRec again(written);
  EXPECT_EQ(db->read(&s1, again, EQO_EXACT), 0) << "restored";
}

// The partial rule walks one owner's keys; the SMK rule every key.
TEST_F(HspKeyStoreTest, OpenSMKWalksEveryRecord) {
  LibraryPath path("");
  const JString spec = specOf("keys.db");
  ASSERT_EQ(CHspKeyDB::Create(spec, 2), 0);
  CHspKeyDB* db = CHspKeyDB::Add(spec, 2);
  ASSERT_EQ(db->open(&s1), 0);
  for (const char* owner : {"Ann", "Bob", "Cy"}) {
    CHspPrivKeyRec r = record("SIGN", owner, "Org");
    ASSERT_EQ(db->write(&s1, r), 0) << newest(s1);
  }
  auto walk = [&](CThreadStatus* ts) {
    std::vector<std::string> owners;
    CHspPrivKeyRec r = record("", "Bob", "Org");
    for (short st = db->read(ts, r, EQO_FIRST); st == 0; st = db->read(ts, r, EQO_NEXT))
      owners.emplace_back(r.attribs().szUserName);
    ts->ClearErrors();
    return owners;
  };
  EXPECT_EQ(walk(&s1), std::vector<std::string>{"Bob"});
  // A session that finds the file open shares that opening and its rules,
  // so the file is closed first.
  CQoDbm::CloseThread(&s1);
  ASSERT_EQ(db->openSMK(&s2, spec, 2), 0);
  EXPECT_EQ(walk(&s2), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

TEST_F(HspKeyStoreTest, SlotsTakeUpTo136BytesAndKeepTheirOtherBytes) {
  CHspPrivKeyRec r(&env);
  const Bytes wide = randomBytes(136), narrow = randomBytes(64);
  ASSERT_EQ(r.setSlot(CHspPrivKeyRec::SLOT_DQ, block(wide)), 0);
  ASSERT_EQ(r.setSlot(CHspPrivKeyRec::SLOT_DQ, block(narrow)), 0);
  EXPECT_EQ(r.slotLength(CHspPrivKeyRec::SLOT_DQ), 64);
  const unsigned at = CHspPrivKeyRec::slotAt(CHspPrivKeyRec::SLOT_DQ);
  EXPECT_EQ(at, 1377u);
  EXPECT_EQ(CHspPrivKeyRec::slotLengthAt(CHspPrivKeyRec::SLOT_P), 961u);
  const Bytes b = bytesOfRec(r);
  EXPECT_EQ(Bytes(b.begin() + at, b.begin() + at + 64), narrow);
  EXPECT_EQ(Bytes(b.begin() + at + 64, b.begin() + at + 136), Bytes(wide.begin() + 64, wide.end()));
  CDataBlock out;
  ASSERT_EQ(r.getSlot(CHspPrivKeyRec::SLOT_DQ, out), 0);
  EXPECT_EQ(bytesOf(out), narrow);

  const Bytes before = bytesOfRec(r);
  EXPECT_EQ(r.setSlot(CHspPrivKeyRec::SLOT_P, block(randomBytes(137))), 254);
  EXPECT_EQ(bytesOfRec(r), before);
  const unsigned short tooLong = 137;
  std::memcpy(r.getDbInfo() + CHspPrivKeyRec::slotLengthAt(CHspPrivKeyRec::SLOT_Q), &tooLong, 2);
  EXPECT_EQ(r.getSlot(CHspPrivKeyRec::SLOT_Q, out), 254);
  EXPECT_EQ(out.length(), 0u);

  // copyFrom takes the attributes and clears the rest.
  PRIVATE_KEY key;
  std::memset(&key, 0xAB, sizeof key);
  EXPECT_EQ(r.copyFrom(key), 0);
  const Bytes c = bytesOfRec(r);
  EXPECT_EQ(Bytes(c.begin(), c.begin() + 823), recordBytes(key.attribs));
  EXPECT_EQ(Bytes(c.begin() + 823, c.end()), Bytes(CHspPrivKeyRec::kRecSize - 823, 0));
}

}  // namespace
