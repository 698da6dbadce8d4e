// The hardware-processor key store: the processor's library loaded with the
// first store and freed with the last, whole, lacking an entry point or
// missing; the record file shared between sessions; the 1539-byte record
// signed, checked and searched. And the private key over the record: its
// components set, loaded into the processor and freed, its export form, and
// its private-key operations through the processor.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/qohsp/testing/hspcount.h"
#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/hspprivkey.h"
#include "security/cryptoenv/rsaalg.h"
#include "security/cryptoenv/tests/hsptest.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"

namespace hspkeystore_test {

namespace {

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
  const JString server("HOST=/nonexistent/quarl.sock;FILE=/nonexistent/quarl.db");
  CPrivKeyDB* cryptoServer = CCryptoKeyDB::Add(server, 2);
  ASSERT_NE(cryptoServer, nullptr);
  EXPECT_EQ(cryptoServer->DBType(), CQoDbm::CRYPTOKEYDB);
  EXPECT_EQ(CHspKeyDB::Add(keys, 2), nullptr);
  EXPECT_EQ(CHspKeyDB::Add(users, 2), nullptr);
  EXPECT_EQ(CHspKeyDB::Add(server, 2), nullptr);
  EXPECT_EQ(CCryptoKeyDB::Add(server, 2), cryptoServer) << "still the crypto-server store";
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
// The private key

static_assert(!std::is_copy_constructible_v<CHspPrivKey> && !std::is_copy_assignable_v<CHspPrivKey>,
              "a key owns its record and its coefficient record");

// The processor's private operation on the key's loaded coefficient record,
// as the processor's RSA algorithm makes it; nothing else.
class DeviceRsaAlg : public CAsymAlg {
 public:
  short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) override {
    auto cipher = reinterpret_cast<QoHspCRTPrivateCipherFn>(CHspKeyDB::entryPoint("QoHspCRTPrivateCipher"));
    if (!cipher) return 254;
    unsigned char result[QOHSP_MAX_KEY_LEN];
    unsigned short n = sizeof result;
    const short r = cipher(static_cast<CHspPrivKey*>(key)->HspKey(), in.data(),
                           static_cast<unsigned short>(in.length()), result, &n);
    if (r == 0) out.set(result, n);
    return r;
  }
  short encWithPublicKey(CPubKey*, CDataBlock&, CDataBlock&) override { return 254; }
  short genKeyPair(CCryptoEnv*, CCryptoEnv*, JString, CUser*, unsigned char, CPrivKey*&, CPubKey*&, Progress,
                   int) override {
    return 254;
  }
  short importPrivKey(CCryptoEnv*, PRIVATE_KEY&, CUser*, CSymKey&) override { return 254; }
  short activate(CPrivKey*, CCertificate*, CCryptoEnv*) override { return 254; }
  CPubKey* newPubKey(CCryptoEnv*) override { return nullptr; }
  CPrivKey* newPrivKey(CCryptoEnv*, CCryptoEnv*, CUser*, JString, EQO_MODE) override { return nullptr; }
  TypeID typeID() override { return RSA_HSP; }
};

struct HspPrivKeyTest : HspKeyStoreTest {
  HspPrivKeyTest() {
    keyEnv.threadStatus(&s1);
    keyEnv.asymAlg(&device);
    keyEnv.asymKeyLen(64);
    keyEnv.blkPadAlg(&pkcs);
    keyEnv.digestAlg(&md5);
    owner.reset(user("Ann", "Org", "pw"));
  }
  std::unique_ptr<CHspPrivKey> newKey(const char* name = "SIGN") {
    return std::make_unique<CHspPrivKey>(&keyEnv, &env, owner.get(), JString(name));
  }
  static Bytes bytesOfKey(CHspPrivKey& k) { return bytesOfRec(*k.record()); }

  // The processor's library found, its state file and settings in the test
  // folder, and a loaded SMK.
  void withProcessor() {
    path = std::make_unique<LibraryPath>(QOHSP_COUNTED_DIR);
    settings = std::make_unique<SettingsFile>(dir / "qosecure.ini",
                                              "[Installation]\r\nProcessorStateFile=" + (dir / "hsp.state") + "\r\n");
    CHspKeyDB::Add(specOf("keys.db"), 2);
    auto genSMK = reinterpret_cast<QoHspGenNewSMKFn>(CHspKeyDB::entryPoint("QoHspGenNewSMK"));
    auto loadSMK = reinterpret_cast<QoHspLoadSMKFn>(CHspKeyDB::entryPoint("QoHspLoadSMK"));
    ASSERT_TRUE(genSMK && loadSMK);
    QoHspSMK smk;
    ASSERT_EQ(genSMK(smk.bytes, QOHSP_SMK_KIND), 0);
    ASSERT_EQ(loadSMK(smk), 0);
  }
  ~HspPrivKeyTest() override {
    CQoDbm::DeleteAll();
    path.reset();
  }

  DeviceRsaAlg device;
  ScriptedRandGen rng{randomBytes(61)};
  CPKCSBlockPadAlg pkcs{&rng};
  CCryptoEnv keyEnv{JString("Hsp")};
  std::unique_ptr<CUser> owner;
  std::unique_ptr<LibraryPath> path;
  std::unique_ptr<SettingsFile> settings;
};

TEST_F(HspPrivKeyTest, SetHspDetailsTakesComponentsOfUpTo128Bytes) {
  auto key = newKey();
  const unsigned char* rec = key->record()->getDbInfo();
  EXPECT_STREQ(reinterpret_cast<const char*>(rec), "SIGN");
  EXPECT_STREQ(reinterpret_cast<const char*>(rec + 17), "Ann");
  EXPECT_STREQ(reinterpret_cast<const char*>(rec + 145), "Org");
  EXPECT_EQ(key->keyLoaded(), 0);
  EXPECT_EQ(recordBytes(*key->HspKey()), recordBytes(HspRSAPrivateCoeffs{}));

  CDataBlock p = block(randomBytes(128)), q = block(randomBytes(128)), qInv = block(randomBytes(128)),
             dP = block(randomBytes(128)), dQ = block(randomBytes(128));
  ASSERT_EQ(key->setHspDetails(256, p, q, qInv, dP, dQ), 0);
  EXPECT_EQ(key->length(), 256);
  const std::pair<CHspPrivKeyRec::Slot, CDataBlock*> slots[] = {{CHspPrivKeyRec::SLOT_P, &p},
                                                                {CHspPrivKeyRec::SLOT_Q, &q},
                                                                {CHspPrivKeyRec::SLOT_QINV, &qInv},
                                                                {CHspPrivKeyRec::SLOT_DP, &dP},
                                                                {CHspPrivKeyRec::SLOT_DQ, &dQ}};
  for (const auto& [slot, value] : slots) {
    CDataBlock out;
    ASSERT_EQ(key->record()->getSlot(slot, out), 0);
    EXPECT_EQ(bytesOf(out), bytesOf(*value)) << slot;
  }

  const Bytes before = bytesOfKey(*key);
  const struct {
    short modLen;
    unsigned dQLen;
  } refused[] = {{256, 129}, {257, 64}, {-1, 64}};
  for (const auto& c : refused) {
    CDataBlock wrong = block(randomBytes(c.dQLen));
    EXPECT_EQ(key->setHspDetails(c.modLen, p, q, qInv, dP, wrong), 0x1302);
    EXPECT_EQ(newest(s1), "CHspPrivKey::setKeyDetails - one of the components bad length");
    s1.ClearErrors();
    EXPECT_EQ(bytesOfKey(*key), before) << c.modLen << " " << c.dQLen;
  }
  TQOCRY_UNIT none{0, nullptr};
  EXPECT_EQ(key->setKeyDetails(owner.get(), none, none, none, none), 254);
  EXPECT_EQ(key->activate(static_cast<TVR_KEYATTRIBS*>(nullptr)), 254);
  EXPECT_EQ(s1.newestError(), nullptr);
}

// The export form of a key with empty slots: the modulus length at 2, the
// MD5 digest of bytes 2-693 at 694 as `openssl dgst -md5` makes it, zeros
// elsewhere; with filled slots, the record's bytes from 823 on.
TEST_F(HspPrivKeyTest, FillGivesTheExportFormWithItsDigest) {
  auto key = newKey();
  key->record()->attribs().algType = 3;  // the attributes are not part of it
  key->record()->modulusLength(128);
  TVR_PRIV_KEY out;
  std::memset(&out, 0xCC, sizeof out);
  ASSERT_EQ(key->fill(&out, owner.get()), 0);
  const auto* b = reinterpret_cast<const unsigned char*>(&out);
  const Bytes all(b, b + sizeof out);
  writeFile(dir / "covered", std::string(all.begin() + 2, all.begin() + 694));
  const ToolRun md5run = runTool({QOCRY_OPENSSL_TOOL, "dgst", "-md5", "-binary", dir / "covered"}, dir);
  ASSERT_EQ(md5run.status, 0) << md5run.err;
  Bytes expected(810, 0);
  expected[2] = 128;
  std::copy(md5run.out.begin(), md5run.out.end(), expected.begin() + 694);
  EXPECT_EQ(all, expected);

  CDataBlock part = block(randomBytes(72));
  ASSERT_EQ(key->setHspDetails(128, part, part, part, part, part), 0);
  ASSERT_EQ(key->fill(&out, nullptr), 0);
  const Bytes rec = bytesOfKey(*key);
  EXPECT_EQ(Bytes(b + 2, b + 694), Bytes(rec.begin() + 823, rec.begin() + 1515));
  EXPECT_EQ(Bytes(b + 694, b + 710), digestOf("MD5", Bytes(b + 2, b + 694)));
  EXPECT_EQ(Bytes(b + 710, b + 810), Bytes(100, 0));
}

// Components that the processor generated and wrapped, set into a key, load
// into the processor; the key then signs and deciphers through it, which
// the generated public key confirms. Destroying the key frees it in the
// processor only when it is flagged as loaded.
TEST_F(HspPrivKeyTest, ALoadedKeySignsDeciphersAndIsFreedWhenFlagged) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  auto genKeyPair = reinterpret_cast<QoHspGenKeyPairFn>(CHspKeyDB::entryPoint("QoHspGenKeyPair"));
  ASSERT_NE(genKeyPair, nullptr);
  HspRSAPublicKey pub{};
  HspRSAPrivateCoeffs generated{};
  HspRSAPrivateExponent d{};
  ASSERT_EQ(genKeyPair(&pub, &generated, &d, 64), 0);
  auto part = [&](int i) { return CDataBlock(generated.c[i], 32); };
  auto setParts = [&](CHspPrivKey& k) {
    CDataBlock p = part(3), q = part(4), qInv = part(2), dP = part(0), dQ = part(1);
    return k.setHspDetails(64, p, q, qInv, dP, dQ);
  };

  auto key = newKey();
  ASSERT_EQ(setParts(*key), 0);
  EXPECT_EQ(key->keyLoaded(1), 1);
  ASSERT_EQ(key->loadHsp(), 0);
  EXPECT_EQ(key->HspKey()->modLen, 64);

  // The public side in software.
  CRSAAlg software;
  CCryptoEnv pubEnv{JString("Public")};
  pubEnv.threadStatus(&s1);
  pubEnv.asymAlg(&software);
  pubEnv.asymKeyLen(64);
  pubEnv.blkPadAlg(&pkcs);
  CRSAPubKey pubKey(&pubEnv);
  ASSERT_EQ(pubKey.set(pub.modulus, 64, pub.exponent, 4), 0);

  const Bytes digest = randomBytes(20);
  CDataBlock in = block(digest), signature, raw, opened;
  ASSERT_EQ(key->encrypt(in, signature, nullptr), 0) << newest(s1);
  ASSERT_EQ(software.encWithPublicKey(&pubKey, signature, raw), 0) << newest(s1);
  ASSERT_EQ(pkcs.dePadBlock(raw, opened, CBlkPadAlg::DEPAD_PUBLIC), 0);
  EXPECT_EQ(bytesOf(opened), digest);

  const Bytes secret = randomBytes(16);
  CDataBlock plain = block(secret), sealed, back;
  ASSERT_EQ(pubKey.encrypt(plain, sealed, nullptr), 0) << newest(s1);
  ASSERT_EQ(key->decrypt(sealed, back, nullptr, 16), 0) << newest(s1);
  EXPECT_EQ(bytesOf(back), secret);

  // A key loaded but never flagged is not freed; a flagged one is, even
  // when its load failed.
  auto unflagged = newKey("OTHER");
  ASSERT_EQ(setParts(*unflagged), 0);
  ASSERT_EQ(unflagged->loadHsp(), 0);
  unflagged.reset();
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 0);
  key.reset();
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 1);
  auto failed = newKey("BAD");
  CDataBlock shortPart = block(randomBytes(8));
  ASSERT_EQ(failed->setHspDetails(64, shortPart, shortPart, shortPart, shortPart, shortPart), 0);
  failed->keyLoaded(1);
  EXPECT_EQ(failed->loadHsp(), QOHSP_BAD_ARGUMENT);
  failed.reset();
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 2);

  // A slot length beyond its slot is not handed on.
  auto bad = newKey("LONG");
  ASSERT_EQ(setParts(*bad), 0);
  const unsigned short tooLong = 200;
  std::memcpy(bad->record()->getDbInfo() + CHspPrivKeyRec::slotLengthAt(CHspPrivKeyRec::SLOT_Q), &tooLong, 2);
  EXPECT_EQ(bad->loadHsp(), CHspPrivKey::kHspUnavailable);
  EXPECT_EQ(QoHspTestCalls("QoHspLoadCRTPrivateKey"), 3);
  QoHspFreePrivateKeyFn freePriv =
      reinterpret_cast<QoHspFreePrivateKeyFn>(CHspKeyDB::entryPoint("QoHspFreePrivateKey"));
  QoHspFreePublicKeyFn freePub = reinterpret_cast<QoHspFreePublicKeyFn>(CHspKeyDB::entryPoint("QoHspFreePublicKey"));
  freePriv(&d);
  freePub(&pub);
}

// Without the library, or with a library that lacks the load, loadHsp fails
// and nothing crashes; the destructor frees through the library only when it
// has the entry point.
TEST_F(HspPrivKeyTest, LoadFailsWithoutTheLibraryOrItsEntryPoint) {
  for (const char* folder : {"", QOHSP_NOLOAD_DIR}) {
    LibraryPath libraryPath(folder);
    CHspKeyDB::Add(specOf(*folder ? "noload.db" : "none.db"), 2);
    auto key = newKey();
    CDataBlock part = block(Bytes(32, 0x11));
    ASSERT_EQ(key->setHspDetails(64, part, part, part, part, part), 0);
    key->keyLoaded(1);
    EXPECT_EQ(key->loadHsp(), CHspPrivKey::kHspUnavailable) << folder;
    CDataBlock in = block(randomBytes(20)), out;
    EXPECT_NE(key->encrypt(in, out, nullptr), 0);
    s1.ClearErrors();
    key.reset();
    CQoDbm::DeleteAll();
  }
  EXPECT_EQ(QoHspTestCalls("QoHspLoadCRTPrivateKey"), 0);
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), 1) << "the build without the load still frees";
}

}  // namespace

}  // namespace hspkeystore_test
