// The record store base over real record files: sessions sharing a store
// through copied contexts, closing by the last session, the registry, the
// failures of each operation with their texts, codes and store statuses,
// and the integrity signature against the openssl tool.
#include "security/cryptoenv/recordstore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "security/cryptoenv/tests/cryptotest.h"

namespace recordstore_test {

namespace {

namespace fs = std::filesystem;

// A signed record of 32 bytes: key 0-3, group 4, text 5-23, signature
// 24-31 over bytes 0-23. The exact rule compares keys, the partial rule
// groups.
class TestRecord : public CQoDbmRecord {
 public:
  // The 24 covered bytes and the 8-byte signature, one DES block, fill the record exactly. A
  // change to either constant has to keep that sum, since the signature is copied to offset
  // kCovered.
  static constexpr unsigned kSize = 32;
  static constexpr unsigned kCovered = 24;

  explicit TestRecord(CCryptoEnv* env, const char* content = "") : CQoDbmRecord(env) {
    // Longer content is cut at 24 bytes so that it cannot run into the signature. Shorter content
    // leaves zero bytes behind it, and text() relies on such a zero to find its end.
    std::memcpy(m_bytes, content, std::min<std::size_t>(std::strlen(content), kCovered));
  }
  unsigned char* getDbInfo() override { return m_bytes; }
  short signRecord(CThreadStatus* ts) override {
    CDataBlock data(m_bytes, kCovered), sig;
    // A failed signing returns before the copy, so the record keeps the signature bytes it had.
    if (const short r = signRecord2(ts, data, sig)) return r;
    std::memcpy(m_bytes + kCovered, sig.data(), 8);
    return 0;
  }
  short checkIntegrity(CThreadStatus* ts) override {
    CDataBlock data(m_bytes, kCovered), sig;
    // The check signs the covered bytes again under the record's own environment and compares the
    // result with the stored 8 bytes. When no signature can be computed, that failure's code is
    // returned and no integrity error is added.
    if (const short r = computeRecSig(ts, data, sig)) return r;
    if (sig.length() == 8 && std::memcmp(sig.data(), m_bytes + kCovered, 8) == 0) return 0;
    ts->push(new ExternalError("test", __LINE__, 5, "TestRecord::checkIntegrity - badDataBaseIntegrity"));
    return ts->returnCode();
  }
  // Its own signature of the covered bytes.
  short sign(CThreadStatus* ts, Bytes& sig) {
    // Works on copies and leaves the record unchanged, so a test can compare the value with
    // openssl's before signRecord stores it.
    CDataBlock data(m_bytes, kCovered), out;
    const short r = computeRecSig(ts, data, out);
    sig = bytesOf(out);
    return r;
  }
  std::string text() const { return std::string(reinterpret_cast<const char*>(m_bytes)); }
  Bytes bytes() const { return Bytes(m_bytes, m_bytes + kSize); }

  // Both rules answer 0 for a match and 0xFE otherwise, with no ordering. The partial rule looks
  // at byte 4 alone, so in a probe such as "....A" the four dots are mere placeholders.
  static short exact(const unsigned char* a, const unsigned char* b) { return std::memcmp(a, b, 4) ? 0xFE : 0; }
  static short partial(const unsigned char* a, const unsigned char* b) { return a[4] == b[4] ? 0 : 0xFE; }

 private:
  unsigned char m_bytes[kSize] = {};
};

// A store that passes TestRecord's two rules to the base. Constructing one registers it but opens
// no file, so a store may name a path that does not exist; DeleteAll later frees it, which is why
// it is made with new.
class TestDB : public CQoDbm {
 public:
  TestDB(const JString& spec, short flag) {
    setup(spec, flag, USERDB);
    CQoDbm::Add(this);
  }
  short open(CThreadStatus* ts, JString spec, short flag) override {
    return openStore(ts, spec, flag, USERDB, TestRecord::exact, TestRecord::partial, "TestDB::Open");
  }
  using CQoDbm::open;
  static short Create(const JString& spec, short flag) { return createFile(spec, USERDB, flag, TestRecord::kSize); }
};

// The descriptors of this process open on the file.
int descriptorsOn(const fs::path& file) {
  int n = 0;
  // The links under /proc/self/fd hold resolved paths, so the file's own path is resolved too
  // before comparing. The file must exist, or canonical throws.
  const fs::path target = fs::canonical(file);
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // An entry can vanish while the folder is being walked. With the error code, read_symlink then
    // gives an empty path, which matches nothing, instead of throwing.
    if (fs::read_symlink(e.path(), ec) == target) ++n;
  }
  return n;
}

const Bytes kIntegrityKey = hex("3b 1f 2a 4c 5d 6e 7f 80");

// Two environments are kept apart: env belongs to the records and supplies the digest, while
// dikEnv belongs to the integrity key and supplies DES and the padding. The key is held in a
// static pointer shared by all records, so each test gets a fresh one and the destructor deletes
// whichever is there at the end.
struct RecordStoreTest : ::testing::Test {
  RecordStoreTest() {
    env.threadStatus(&s1);
    env.digestAlg(&md5);
    dikEnv.symAlg(&des);
    dikEnv.strPadAlg(&nullPad);
    dikEnv.digestAlg(&md5);
    // Made after dikEnv has its algorithms, since a key clones its environment.
    CQoDbmRecord::s_pDIK = new CDESKey(&dikEnv, &des, CCryptoEnv::ECB, block(kIntegrityKey), 8);
    spec = JString((dir / "users.db").c_str());
    EXPECT_EQ(TestDB::Create(spec, 3), 0);
  }
  ~RecordStoreTest() override {
    // Sessions are closed first because DeleteAll keeps a store that a session still holds. The
    // key goes last, while dikEnv and des, being members, are still alive.
    for (CThreadStatus* s : {&s1, &s2, &s3}) CQoDbm::CloseThread(s);
    CQoDbm::DeleteAll();
    delete CQoDbmRecord::s_pDIK;
    CQoDbmRecord::s_pDIK = nullptr;
  }
  static std::string newest(const CThreadStatus& s) {
    return s.newestError() ? s.newestError()->text().c_str() : std::string();
  }
  TestDB* store() { return new TestDB(spec, 3); }  // registered: DeleteAll frees it

  ScratchDir dir;
  JString spec;
  CThreadStatus s1, s2, s3;
  CMD5Alg md5;
  CDESAlg des;
  CNullStrAlg nullPad;
  CCryptoEnv env{JString("StoreEnv")};
  CCryptoEnv dikEnv{JString("Internal")};
};

TEST_F(RecordStoreTest, SecondSessionCopiesTheFirstsContextAndTheLastCloseClosesTheFile) {
  TestDB* db = store();
  ASSERT_EQ(db->open(&s1), 0);
  TestRecord r(&env, "k001Ahello");
  ASSERT_EQ(db->write(&s1, r), 0);

  EXPECT_EQ(db->isOpen(&s2), 0);
  EXPECT_EQ(db->isOpen(&s2), 0) << "asking does not make a context";
  TestRecord found(&env, "k001");
  ASSERT_EQ(db->read(&s2, found, EQO_EXACT), 0) << newest(s2);
  EXPECT_EQ(found.text(), "k001Ahello");
  EXPECT_EQ(db->isOpen(&s2), 1);
  EXPECT_EQ(db->open(&s2), 0) << "a session with a context opens nothing";
  EXPECT_EQ(descriptorsOn(spec.c_str()), 1) << "the second session did not open the file again";

  EXPECT_EQ(db->close(&s1), 0);
  EXPECT_EQ(db->isOpen(&s1), 0);
  EXPECT_EQ(descriptorsOn(spec.c_str()), 1) << "the first close leaves the file open for the second";
  TestRecord again(&env, "k001");
  EXPECT_EQ(db->read(&s2, again, EQO_EXACT), 0) << newest(s2);

  EXPECT_EQ(db->close(&s2), 0);
  EXPECT_EQ(descriptorsOn(spec.c_str()), 0) << "the last close closes the file";
  EXPECT_EQ(db->isOpen(&s2), 0);
  EXPECT_EQ(db->close(&s2), 0) << "a session without an entry";
  // Closing without an entry is no error either: it returns 0 and adds nothing to the session's
  // list.
  EXPECT_EQ(s1.CurrentErrors() + s2.CurrentErrors(), 0);
}

TEST_F(RecordStoreTest, ModesReachTheFileAsTheirTableSays) {
  TestDB* db = store();
  ASSERT_EQ(db->open(&s1), 0);
  for (const char* content : {"k001Aone", "k002Btwo", "k003Athree"}) {
    TestRecord r(&env, content);
    ASSERT_EQ(db->write(&s1, r), 0) << newest(s1);
  }
  // Byte 4 is A in k001 and k003 and B in k002, so the partial search has to step over the middle
  // record.
  TestRecord r(&env, "....A");
  ASSERT_EQ(db->read(&s1, r, EQO_FIRST), 0);
  EXPECT_EQ(r.text(), "k001Aone");
  ASSERT_EQ(db->read(&s1, r, EQO_NEXT), 0);
  EXPECT_EQ(r.text(), "k003Athree");
  ASSERT_EQ(db->read(&s1, r, EQO_FIRST), 0);
  ASSERT_EQ(db->read(&s1, r, EQO_STATUS_NEXT), 0) << "6 is the next of a partial search too";
  EXPECT_EQ(r.text(), "k003Athree");

  // The test does not sign this record itself. The exact read below checks the signature, so its
  // success also shows that update signed the new text.
  TestRecord changed(&env, "k002Bnew");
  ASSERT_EQ(db->update(&s1, changed), 0);
  TestRecord key(&env, "k002");
  ASSERT_EQ(db->read(&s1, key, EQO_EXACT), 0);
  EXPECT_EQ(key.text(), "k002Bnew");
  ASSERT_EQ(db->erase(&s1, key), 0);
  EXPECT_NE(db->read(&s1, key, EQO_EXACT), 0);
}

// Every refusal: the error kind and code (as the return code), the text,
// and the raw status of the record file where there is one.
TEST_F(RecordStoreTest, FailuresCarryTheirTextsCodesAndFileStatus) {
  TestDB* db = store();
  using Call = std::function<short(TestRecord&)>;
  // Wraps an operation so that it ignores the row's record and uses k999A instead. That record
  // shares group A with the stored k001Aone, so a miss shows that the keys were compared. op is
  // captured by copy because the returned function runs after this one has ended.
  const auto absent = [&](const std::function<short(TestRecord&)>& op) {
    return [&, op](TestRecord&) {
      TestRecord other(&env, "k999A");
      return op(other);
    };
  };
  const Call write = [&](TestRecord& r) { return db->write(&s1, r); };
  const Call update = [&](TestRecord& r) { return db->update(&s1, r); };
  const Call exact = [&](TestRecord& r) { return db->read(&s1, r, EQO_EXACT); };
  const Call erase = [&](TestRecord& r) { return db->erase(&s1, r); };
  const struct {
    const char* what;
    bool opened;
    Call call;
    short code;
    const char* text;
    unsigned short status;
  } cases[] = {
      {"read mode 5 without a context", false, [&](TestRecord& r) { return db->read(&s1, r, EQO_REFUSED); }, 0x1304,
       "CQoDbm::Read - bad search param", 0},
      {"write without a context", false, write, 0x1808, "CQoDbm::Write - no db handle", 0},
      {"update without a context", false, update, 0x1808, "CQoDbm::Update - no db handle", 0},
      {"read without a context", false, exact, 0x1808, "CQoDbm::Read - no db handle", 0},
      {"erase without a context", false, erase, 0x1808, "CQoDbm::Delete - no db handle", 0},
      {"duplicate write", true, write, 0x1204, "CQoDbm::Write -  failWrite RQOFIL_RECORD_FOUND", 0x1283},
      {"update of an absent record", true, absent(update), 0x1604, "CQoDbm::Update - no rec in db to update", 0x1282},
      {"exact read of an absent record", true, absent(exact), 0x1805, "CQoDbm::Read - rec not exist", 0x1282},
      {"erase of an absent record", true, absent(erase), 0x1208, "CQoDbm::Delete - Delete failed", 0x1282},
      {"next past the end", true,
       [&](TestRecord& r) {
         // The file holds a single record here, so the first read uses it up and the next one runs
         // past the end.
         EXPECT_EQ(db->read(&s1, r, EQO_FIRST), 0);
         return db->read(&s1, r, EQO_NEXT);
       },
       0x1805, "CQoDbm::Read - rec not exist", 0x1289},
      {"mode 3 (refused by the file)", true, [&](TestRecord& r) { return db->read(&s1, r, EQO_MODE3); }, 0x1203,
       "CQoDbm::Read - read failed see retCode for QoDbm", 0x1281},
      {"mode 7 (refused by the file)", true, [&](TestRecord& r) { return db->read(&s1, r, EQO_MODE7); }, 0x1203,
       "CQoDbm::Read - read failed see retCode for QoDbm", 0x1281},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    TestRecord rec(&env, "k001Aone");
    if (k.opened) {
      ASSERT_EQ(db->open(&s1), 0);
      TestRecord stored(&env, "k001Aone");
      // The result is ignored, since the first opened row finds no record to erase. Erasing and
      // writing again gives each opened row the same single record, whatever the row before did.
      db->erase(&s1, stored);
      ASSERT_EQ(db->write(&s1, stored), 0) << newest(s1);
    }
    // The preparation can leave traces of its own: erasing an absent record sets status 0x1282 and
    // pushes an error. Both are reset so that the checks see just the row's call.
    s1.ClearErrors();
    s1.lastStatus(0);
    EXPECT_EQ(k.call(rec), k.code);
    EXPECT_EQ(newest(s1), k.text);
    EXPECT_EQ(s1.lastStatus(), k.status);
    EXPECT_EQ(db->close(&s1), 0);
  }
  // The session has no context at this point, yet the answer is 0x1304 and not 0x1808, so the mode
  // is checked before the context.
  TestRecord rec(&env, "k001");
  for (int mode : {0, 8, -1}) {
    s1.ClearErrors();
    EXPECT_EQ(db->read(&s1, rec, static_cast<EQO_MODE>(mode)), 0x1304) << mode;
  }
}

TEST_F(RecordStoreTest, RegistryTellsSpecificationsApartAndDeleteAllKeepsHeldStores) {
  TestDB* upper = new TestDB(JString("/stores/USERS.DB"), 3);
  TestDB* lower = new TestDB(JString("/stores/users.db"), 3);
  TestDB* held = store();
  CQoDbm::Add(upper);  // once only
  JString a("/stores/USERS.DB"), b("/stores/users.db"), c("/stores/Users.db");
  EXPECT_EQ(CQoDbm::GetDB(a), upper);
  EXPECT_EQ(CQoDbm::GetDB(b), lower);
  // The third spelling differs from both others in case alone and finds neither, so specifications
  // are compared with case.
  EXPECT_EQ(CQoDbm::GetDB(c), nullptr);
  EXPECT_EQ(CQoDbm::GetDB(spec), held);
  EXPECT_EQ(held->DBType(), CQoDbm::USERDB);

  // An open session is what makes DeleteAll spare this store. The other two are freed by the call
  // below, and their pointers must not be used after it.
  ASSERT_EQ(held->open(&s2), 0);
  CQoDbm::DeleteAll();
  EXPECT_EQ(CQoDbm::GetDB(a), nullptr);
  EXPECT_EQ(CQoDbm::GetDB(b), nullptr);
  ASSERT_EQ(CQoDbm::GetDB(spec), held);
  int registered = 0;
  // The registry may contain null entries, so the non-null ones are counted instead of taking its
  // size.
  for (void* p : CQoDbm::s_DataBases) registered += p != nullptr;
  EXPECT_EQ(registered, 1) << "a store added twice was registered once";

  CQoDbm::CloseThread(&s2);
  EXPECT_EQ(held->isOpen(&s2), 0);
  CQoDbm::DeleteAll();
  EXPECT_EQ(CQoDbm::GetDB(spec), nullptr);
}

TEST_F(RecordStoreTest, FlippedBitFailsTheReadWithTheRecordsErrorAndLeavesTheBytes) {
  TestDB* db = store();
  ASSERT_EQ(db->open(&s1), 0);
  TestRecord r(&env, "k001Asigned text");
  ASSERT_EQ(db->write(&s1, r), 0);
  // The file is closed before it is rewritten from outside, and each round opens it anew to read
  // the altered bytes.
  ASSERT_EQ(db->close(&s1), 0);
  const std::string path = spec.c_str();
  const std::string good = readFile(path);
  constexpr std::size_t kRecordAt = 32 + 1;  // the file header, the slot's mark

  // The offsets are the first text byte, the last letter of the text, the last covered byte, and
  // both ends of the signature. Key and group are left out, since a changed group byte would make
  // the search miss the record instead of failing its check.
  for (std::size_t offset : {5u, 15u, 23u, 24u, 31u}) {
    SCOPED_TRACE(offset);
    std::string bad = good;
    // For offset 5 this is file byte 38, where 's' (0x73) becomes 'c' (0x63). Each round starts
    // from the good copy, so exactly one bit is wrong.
    bad[kRecordAt + offset] ^= 0x10;
    writeFile(path, bad);
    ASSERT_EQ(db->open(&s1), 0);
    s1.ClearErrors();
    TestRecord found(&env, "....A");
    EXPECT_EQ(db->read(&s1, found, EQO_FIRST), 0x1705) << "the record's own error is the first";
    EXPECT_EQ(newest(s1), "CQoDbm::Read - db record integrity failure");
    // The read returned 0x1705 from the record's check, while the store's later error carries
    // 0x1809: the return code and the newest error differ on purpose.
    EXPECT_EQ(s1.newestError()->returnCode(), 0x1809);
    EXPECT_EQ(str(found.bytes()), bad.substr(kRecordAt, TestRecord::kSize)) << "the bytes read stay in the buffer";
    ASSERT_EQ(db->close(&s1), 0);
  }
  writeFile(path, good);
  ASSERT_EQ(db->open(&s1), 0);
  TestRecord found(&env, "k001");
  EXPECT_EQ(db->read(&s1, found, EQO_EXACT), 0);

  // Under another digest the same record fails its check.
  CSHA1Alg sha1;
  // The digest comes from the record's environment, not from the store, so the untouched file
  // fails for this reader.
  CCryptoEnv shaEnv(JString("Sha"));
  shaEnv.digestAlg(&sha1);
  TestRecord underSha(&shaEnv, "k001");
  EXPECT_EQ(db->read(&s1, underSha, EQO_EXACT), 0x1705);
}

TEST_F(RecordStoreTest, SignatureIsTheKeysDesOfTheDigestsFirstBlockAsOpensslMakesIt) {
  TestRecord r(&env, "k001Asome covered bytes");
  Bytes sig;
  ASSERT_EQ(r.sign(&s1, sig), 0);
  ASSERT_EQ(sig.size(), 8u);

  ScratchDir tool;
  const Bytes all = r.bytes();
  // The text has 23 characters, so the covered part ends in one zero byte, which openssl must
  // digest as well.
  const Bytes covered(all.begin(), all.begin() + TestRecord::kCovered);
  writeFile(tool / "covered", str(covered));
  const ToolRun md5Run = runTool({QOCRY_OPENSSL_TOOL, "dgst", "-md5", "-binary", tool / "covered"}, tool);
  ASSERT_EQ(md5Run.status, 0) << md5Run.err;
  ASSERT_EQ(md5Run.out.size(), 16u);
  // Of the 16 MD5 bytes the first 8 are encrypted, which gives one DES block and so an 8-byte
  // signature.
  const Bytes head(md5Run.out.begin(), md5Run.out.begin() + 8);
  EXPECT_EQ(toHex(sig), toHex(opensslEnc("-des-ecb", kIntegrityKey, {}, head, false)));

  // signRecord stores it; another integrity key makes another signature.
  ASSERT_EQ(r.signRecord(&s1), 0);
  const Bytes stored = r.bytes();
  EXPECT_EQ(Bytes(stored.begin() + TestRecord::kCovered, stored.end()), sig);
  // The static pointer owns its key, so the old one is deleted before it is replaced. The record
  // still carries the signature made under the old key, and the check must now refuse it.
  delete CQoDbmRecord::s_pDIK;
  CQoDbmRecord::s_pDIK = new CDESKey(&dikEnv, &des, CCryptoEnv::ECB, block(hex("0102030405060708")), 8);
  EXPECT_NE(r.checkIntegrity(&s1), 0);
}

TEST_F(RecordStoreTest, WithoutIntegrityKeyNothingIsSignedOrWritten) {
  TestDB* db = store();
  ASSERT_EQ(db->open(&s1), 0);
  delete CQoDbmRecord::s_pDIK;
  CQoDbmRecord::s_pDIK = nullptr;
  TestRecord r(&env, "k001A");
  EXPECT_EQ(db->write(&s1, r), 0x1605);
  ASSERT_NE(s1.firstError(), nullptr);
  // The errors run from cause to consequence: the missing key first, the store's refusal to write
  // last.
  EXPECT_STREQ(s1.firstError()->text().c_str(), "CUser::computeRecSig - User class not initialised");
  EXPECT_EQ(newest(s1), "CQoDbm::write - could not sign the record");
  EXPECT_EQ(s1.CurrentErrors(), 3) << "with signRecord2's own note between them";
  TestRecord probe(&env, "k001");
  s1.ClearErrors();
  // An absent record gives 0x1805, while a stored one would have gone on to the integrity check,
  // so this code shows that signing comes before any writing.
  EXPECT_EQ(db->read(&s1, probe, EQO_EXACT), 0x1805) << "nothing reached the file";

  // A record without an environment cannot be signed either.
  CQoDbmRecord::s_pDIK = new CDESKey(&dikEnv, &des, CCryptoEnv::ECB, block(kIntegrityKey), 8);
  // The integrity key is back in place, so the missing environment is the one cause left for the
  // refusal.
  TestRecord orphan(nullptr, "k002A");
  s1.ClearErrors();
  EXPECT_EQ(db->write(&s1, orphan), 0x1605);
}

// Sessions on several threads share one store: each gets its context on
// first use and reads back what it wrote, and a walk finds every record.
TEST_F(RecordStoreTest, SessionsOnSeveralThreadsShareTheStore) {
  TestDB* db = store();
  // This session stays open throughout, so the file is not closed and reopened as the threads'
  // sessions come and go.
  ASSERT_EQ(db->open(&s1), 0);
  constexpr int kThreads = 4, kEach = 15;
  std::vector<std::unique_ptr<CThreadStatus>> sessions;
  // Each thread counts in its own element, so no lock is needed, and the vector is read after the
  // joins.
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) sessions.push_back(std::make_unique<CThreadStatus>());
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      CThreadStatus* ts = sessions[t].get();
      for (int i = 0; i < kEach; ++i) {
        // Thread 1 at i = 12 makes "b12kG": key b12k, group G. The letter tells the threads apart
        // and the digits the rounds, so no two of the 60 keys are equal.
        const std::string key = {char('a' + t), char('0' + i / 10), char('0' + i % 10), 'k', 'G'};
        TestRecord r(&env, key.c_str());
        // Holds the key without its group letter, so the G in the compared text must have come
        // from the file.
        TestRecord back(&env, key.substr(0, 4).c_str());
        if (db->write(ts, r) != 0 || db->read(ts, back, EQO_EXACT) != 0 || back.text() != key) ++failures[t];
      }
      db->close(ts);
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  int found = 0;
  TestRecord walk(&env, "....G");
  // The walk ends at the first read that fails, and a record with a bad signature would end it
  // too. A count of 60 thus shows that each record is present and intact.
  for (EQO_MODE mode = EQO_FIRST; db->read(&s1, walk, mode) == 0; mode = EQO_NEXT) ++found;
  EXPECT_EQ(found, kThreads * kEach);
}

}  // namespace

}  // namespace recordstore_test
