// The hardware-processor key store: the processor's library loaded with the
// first store and freed with the last, whole, lacking an entry point or
// missing; the record file shared between sessions; the 1539-byte record
// signed, checked and searched. And the private key's parts over the record:
// its components set, loaded into the processor and freed, and its export
// form.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/qohsp/testing/hspcount.h"
#include "security/cryptoenv/hspkeyparts.h"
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

// Stores made and destroyed by several threads at once: the count and the
// handle change under the library's lock, so the library is loaded and
// initialised once and closed once.
TEST_F(HspKeyStoreTest, StoresOfSeveralThreadsLoadTheLibraryOnce) {
  LibraryPath path(QOHSP_COUNTED_DIR);
  constexpr int kThreads = 6;
  std::vector<JString> specs;
  for (int i = 0; i < kThreads; ++i) specs.push_back(specOf(("t" + std::to_string(i) + ".db").c_str()));
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) {
      }
      EXPECT_NE(CHspKeyDB::Add(specs[static_cast<std::size_t>(i)], 2), nullptr);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(CHspKeyDB::m_nHspDB, kThreads);
  EXPECT_EQ(inits(), 1);
  CQoDbm::DeleteAll();
  EXPECT_EQ(CHspKeyDB::m_nHspDB, 0);
  EXPECT_EQ(closes(), 1);
  EXPECT_FALSE(isLoaded(QOHSP_COUNTED_DIR));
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

// ---------------------------------------------------------------------------
// The private key's parts

using qocry_detail::hspFill;
using qocry_detail::hspFree;
using qocry_detail::hspLoad;
using qocry_detail::hspSetDetails;

TEST_F(HspKeyStoreTest, SetDetailsTakesComponentsOfUpTo128Bytes) {
  CHspPrivKeyRec r(&env);
  const Bytes p = randomBytes(128), q = randomBytes(128), qInv = randomBytes(128), dP = randomBytes(128),
              dQ = randomBytes(128);
  ASSERT_EQ(hspSetDetails(&env, r, 256, block(p), block(q), block(qInv), block(dP), block(dQ)), 0);
  EXPECT_EQ(r.modulusLength(), 256);
  const std::pair<CHspPrivKeyRec::Slot, const Bytes*> slots[] = {{CHspPrivKeyRec::SLOT_P, &p},
                                                                 {CHspPrivKeyRec::SLOT_Q, &q},
                                                                 {CHspPrivKeyRec::SLOT_QINV, &qInv},
                                                                 {CHspPrivKeyRec::SLOT_DP, &dP},
                                                                 {CHspPrivKeyRec::SLOT_DQ, &dQ}};
  for (const auto& [slot, value] : slots) {
    CDataBlock out;
    ASSERT_EQ(r.getSlot(slot, out), 0);
    EXPECT_EQ(bytesOf(out), *value) << slot;
  }

  const Bytes before = bytesOfRec(r);
  const struct {
    short modLen;
    unsigned dQLen;
  } refused[] = {{256, 129}, {257, 64}, {-1, 64}};
  for (const auto& c : refused) {
    EXPECT_NE(hspSetDetails(&env, r, c.modLen, block(p), block(q), block(qInv), block(dP), block(randomBytes(c.dQLen))),
              0);
    EXPECT_EQ(newest(s1), "CHspPrivKey::setKeyDetails - one of the components bad length");
    s1.ClearErrors();
    EXPECT_EQ(bytesOfRec(r), before) << c.modLen << " " << c.dQLen;
  }
}

// The export form of a key with empty slots: the modulus length at 2, the
// MD5 digest of bytes 2-693 at 694 as `openssl dgst -md5` makes it, zeros
// elsewhere; with filled slots, the record's bytes from 823 on.
TEST_F(HspKeyStoreTest, FillGivesTheExportFormWithItsDigest) {
  CHspPrivKeyRec r(&env);
  r.attribs().algType = 3;  // the attributes are not part of it
  r.modulusLength(128);
  TVR_PRIV_KEY out;
  std::memset(&out, 0xCC, sizeof out);
  ASSERT_EQ(hspFill(&env, r, &out), 0);
  const auto* b = reinterpret_cast<const unsigned char*>(&out);
  const Bytes all(b, b + sizeof out);
  writeFile(dir / "covered", std::string(all.begin() + 2, all.begin() + 694));
  const ToolRun md5 = runTool({QOCRY_OPENSSL_TOOL, "dgst", "-md5", "-binary", dir / "covered"}, dir);
  ASSERT_EQ(md5.status, 0) << md5.err;
  EXPECT_EQ(Bytes(all.begin() + 694, all.begin() + 710), Bytes(md5.out.begin(), md5.out.end()));
  Bytes expected(810, 0);
  expected[2] = 128;
  std::copy(md5.out.begin(), md5.out.end(), expected.begin() + 694);
  EXPECT_EQ(all, expected);

  const Bytes part = randomBytes(72);
  ASSERT_EQ(hspSetDetails(&env, r, 128, block(part), block(part), block(part), block(part), block(part)), 0);
  ASSERT_EQ(hspFill(&env, r, &out), 0);
  const Bytes rec = bytesOfRec(r);
  EXPECT_EQ(Bytes(b + 2, b + 694), Bytes(rec.begin() + 823, rec.begin() + 1515));
  EXPECT_EQ(Bytes(b + 694, b + 710), digestOf("MD5", Bytes(b + 2, b + 694)));
}

// Components that the processor generated and wrapped, set into a record,
// load into the processor and give the generated key's private operation;
// the free reaches the processor only for a loaded key.
TEST_F(HspKeyStoreTest, ComponentsLoadIntoTheProcessorAndAreFreedWhenLoaded) {
  LibraryPath path(QOHSP_COUNTED_DIR);
  const std::string settings = dir / "qosecure.ini";
  writeFile(settings, "[Installation]\r\nProcessorStateFile=" + (dir / "hsp.state") + "\r\n");
  const char* oldSettings = std::getenv(CInstallSettings::kPathVariable);
  const std::string saved = oldSettings ? oldSettings : "";
  setenv(CInstallSettings::kPathVariable, settings.c_str(), 1);
  struct Restore {
    const std::string& saved;
    bool had;
    ~Restore() {
      if (had)
        setenv(CInstallSettings::kPathVariable, saved.c_str(), 1);
      else
        unsetenv(CInstallSettings::kPathVariable);
    }
  } restore{saved, oldSettings != nullptr};

  CHspKeyDB::Add(specOf("keys.db"), 2);
  auto genSMK = reinterpret_cast<QoHspGenNewSMKFn>(CHspKeyDB::entryPoint("QoHspGenNewSMK"));
  auto loadSMK = reinterpret_cast<QoHspLoadSMKFn>(CHspKeyDB::entryPoint("QoHspLoadSMK"));
  auto genKeyPair = reinterpret_cast<QoHspGenKeyPairFn>(CHspKeyDB::entryPoint("QoHspGenKeyPair"));
  auto cipher = reinterpret_cast<QoHspCRTPrivateCipherFn>(CHspKeyDB::entryPoint("QoHspCRTPrivateCipher"));
  ASSERT_TRUE(genSMK && loadSMK && genKeyPair && cipher);
  QoHspSMK smk;
  ASSERT_EQ(genSMK(smk.bytes, QOHSP_SMK_KIND), 0);
  ASSERT_EQ(loadSMK(smk), 0);
  HspRSAPublicKey pub{};
  HspRSAPrivateCoeffs generated{};
  HspRSAPrivateExponent d{};
  ASSERT_EQ(genKeyPair(&pub, &generated, &d, 64), 0);

  CHspPrivKeyRec r(&env);
  auto part = [&](int i) { return CDataBlock(generated.c[i], 32); };
  ASSERT_EQ(hspSetDetails(&env, r, 64, part(3), part(4), part(2), part(0), part(1)), 0);
  HspRSAPrivateCoeffs loaded{};
  ASSERT_EQ(hspLoad(&loaded, r), 0);
  EXPECT_EQ(loaded.modLen, 64);
  Bytes in = randomBytes(64), viaRecord(64), viaGenerated(64);
  in[0] = 0;
  unsigned short n1 = 64, n2 = 64;
  ASSERT_EQ(cipher(&loaded, in.data(), 64, viaRecord.data(), &n1), 0);
  ASSERT_EQ(cipher(&generated, in.data(), 64, viaGenerated.data(), &n2), 0);
  EXPECT_EQ(viaRecord, viaGenerated);

  hspFree(&loaded, 0);
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 0) << "a key never flagged as loaded";
  EXPECT_NE(loaded.c[0], nullptr);
  hspFree(&loaded, 1);
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 1);
  EXPECT_EQ(loaded.c[0], nullptr);
  EXPECT_EQ(cipher(&loaded, in.data(), 64, viaRecord.data(), &n1), QOHSP_UNKNOWN_KEY);

  // A slot length beyond its slot is not handed on.
  CHspPrivKeyRec bad(r);
  const unsigned short tooLong = 200;
  std::memcpy(bad.getDbInfo() + CHspPrivKeyRec::slotLengthAt(CHspPrivKeyRec::SLOT_Q), &tooLong, 2);
  EXPECT_EQ(hspLoad(&loaded, bad), qocry_detail::kHspUnavailable);
  EXPECT_EQ(QoHspTestCalls("QoHspLoadCRTPrivateKey"), 1);
}

// Without the library, or with a library that lacks the load, hspLoad fails
// and nothing crashes; the free is skipped without the library.
TEST_F(HspKeyStoreTest, LoadFailsWithoutTheLibraryOrItsEntryPoint) {
  CHspPrivKeyRec r(&env);
  const Bytes part(32, 0x11);
  ASSERT_EQ(hspSetDetails(&env, r, 64, block(part), block(part), block(part), block(part), block(part)), 0);
  for (const char* folder : {"", QOHSP_NOLOAD_DIR}) {
    LibraryPath path(folder);
    CHspKeyDB::Add(specOf(*folder ? "noload.db" : "none.db"), 2);
    HspRSAPrivateCoeffs coeffs{};
    EXPECT_EQ(hspLoad(&coeffs, r), qocry_detail::kHspUnavailable) << folder;
    hspFree(&coeffs, 1);
    CQoDbm::DeleteAll();
  }
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 1) << "the build without the load still frees";
}

}  // namespace
