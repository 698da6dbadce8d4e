// The software private-key store: records written, read back and checked
// byte by byte, the comparison rules, the key parts protected under the
// owner's SKEK within their fields, and the sessions' selected keys.
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"

namespace privkeystore_test {

namespace {

// A private key that only tells when it is deleted.
class DummyKey : public CPrivKey {
 public:
  // The flag belongs to the test and must outlive the key, because the destructor writes through
  // the pointer.
  DummyKey(CCryptoEnv* env, bool* deleted) : CPrivKey(env, JString("DUMMY")), m_deleted(deleted) {}
  ~DummyKey() override { *m_deleted = true; }
  // This and the overrides below only make the class concrete: they answer 254, 0, null or a fixed
  // name and touch no state.
  short encrypt(CDataBlock&, CDataBlock&, CCryptoEnv*) override { return 254; }
  short decrypt(CDataBlock&, CDataBlock&, CCryptoEnv*, unsigned int) override { return 254; }
  short copyAttribsInto(TVR_KEYATTRIBS&) override { return 254; }
  short length() override { return 0; }
  int useFor(unsigned char) override { return 0; }
  short setGenAttribs(const char*, const char*, const char*, short, unsigned char) override { return 254; }
  short setActAttribs(CDataBlock&, CDataBlock&, const JString&, const JString&, const JString&, CDataBlock&) override {
    return 254;
  }
  short setKeyDetails(CUser*, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT) override { return 254; }
  short fill(TVR_PRIV_KEY*, CUser*) override { return 254; }
  short activate(TVR_KEYATTRIBS*) override { return 254; }
  short getCertIDs(CDataBlock&, CDataBlock&) override { return 254; }
  int active() override { return 0; }
  CPrivKeyRec* asDBRecord() override { return nullptr; }
  JString name() override { return JString("DUMMY"); }
  JString userName() override { return JString(); }
  JString orgName() override { return JString(); }
  int checkprevalidity(JString&) override { return 0; }
  int checkpostexpiry(JString&) override { return 0; }

 private:
  bool* m_deleted;
};

// Gives each test a new store file that session s1 has open. A test that uses s2 opens the store
// for it itself.
struct PrivKeyStoreTest : UserStoreFixture {
  PrivKeyStoreTest() {
    path = dir / "keys.db";
    spec = JString(path.c_str());
    // The file has to exist before the store is added under the same specification and opened, so
    // these three calls keep their order.
    EXPECT_EQ(CPrivKeyDB::Create(spec, 2), 0);
    db = CPrivKeyDB::Add(spec, 2);
    EXPECT_EQ(db->open(&s1), 0) << newest(s1);
  }
  // A record of the key name, user and organisation, its parts random.
  CRsaPrivKeyRec record(const char* key, const char* userName, const char* org) {
    CRsaPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, key);
    std::strcpy(r.attribs().szUserName, userName);
    std::strcpy(r.attribs().szOrgName, org);
    std::strcpy(r.attribs().szKeyComment, "signing key");
    r.attribs().usage = 0x80;
    const struct {
      CRsaPrivKeyRec::Part part;
      unsigned n;
    } parts[] = {{CRsaPrivKeyRec::PRIV_EXP, 128},
                 {CRsaPrivKeyRec::MODULUS, 128},
                 {CRsaPrivKeyRec::P_PRIME, 72},
                 {CRsaPrivKeyRec::Q_PRIME, 72}};
    // The parts are random bytes and form no working RSA key, which is enough here because the
    // tests compare bytes and never compute with them.
    for (const auto& p : parts) EXPECT_EQ(r.setPart(p.part, block(randomBytes(p.n))), 0);
    return r;
  }
  // Copies the whole record as it lies in the file, signature included, so comparisons cover more
  // than the attributes.
  static Bytes bytesOfRec(CRsaPrivKeyRec& r) { return Bytes(r.getDbInfo(), r.getDbInfo() + CRsaPrivKeyRec::kRecSize); }
  // The file offset of the first record: the 32-byte header and the slot's
  // mark.
  static constexpr long kFirstRecord = 33;

  // The path is kept next to the specification because a test also opens the file directly, behind
  // the store's back.
  std::string path;
  JString spec;
  CPrivKeyDB* db = nullptr;
};

TEST_F(PrivKeyStoreTest, ARecordReadsBackAndAnyChangedByteFailsItsCheck) {
  CRsaPrivKeyRec written = record("SIGN", "Ann", "Org");
  ASSERT_EQ(db->write(&s1, written), 0) << newest(s1);
  CRsaPrivKeyRec found(&env);
  std::strcpy(found.attribs().szKeyName, "SIGN");
  std::strcpy(found.attribs().szUserName, "Ann");
  std::strcpy(found.attribs().szOrgName, "Org");
  ASSERT_EQ(db->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  // Taken after the write, which signs the record, so these bytes include the signature and must
  // equal those that were read back.
  const Bytes good = bytesOfRec(written);
  EXPECT_EQ(bytesOfRec(found), good);

  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // The range runs to the end of the 8 signature bytes, so a change to the signature itself is
  // tried as well as one to the data it covers.
  for (unsigned at = 0; at < CRsaPrivKeyRec::kSigAt + 8; ++at) {
    const char flipped = static_cast<char>(good[at] ^ 0x01);
    file.seekp(kFirstRecord + at);
    file.write(&flipped, 1);
    // Without the flush the changed byte could stay in the stream's buffer, and the store would
    // read the old one from the file.
    file.flush();
    // The search record is the changed one, so that the exact rule finds it.
    CRsaPrivKeyRec wanted(written);
    wanted.getDbInfo()[at] = static_cast<unsigned char>(flipped);
    const short r = db->read(&s1, wanted, EQO_EXACT);
    ASSERT_EQ(r, 0x1705) << "byte " << at << ": " << newest(s1);
    ASSERT_EQ(chain(s1), (std::vector<std::string>{"CQoDbm::Read - db record integrity failure",
                                                   "CUser::checkIntegrity - badDataBaseIntegrity"}))
        << "byte " << at;
    // The errors of a session add up, so they are cleared for the next turn to find just its own
    // two entries in the chain.
    s1.ClearErrors();
    file.seekp(kFirstRecord + at);
    // Puts the right byte back before the next turn, so that exactly one byte is wrong each time.
    file.write(reinterpret_cast<const char*>(&good[at]), 1);
    file.flush();
  }
  // With all bytes restored the record passes again, so the failures above came from the changed
  // bytes and not from lasting damage to the file.
  CRsaPrivKeyRec again(written);
  EXPECT_EQ(db->read(&s1, again, EQO_EXACT), 0) << "restored";
}

// All three records have the key name SIGN and differ only in user or organisation, so a search
// that ignored either field would return the wrong owner's key.
TEST_F(PrivKeyStoreTest, KeysAreToldApartByNameUserAndOrganisation) {
  for (const char* org : {"Org A", "Org B"}) {
    CRsaPrivKeyRec r = record("SIGN", "Ann", org);
    ASSERT_EQ(db->write(&s1, r), 0) << newest(s1);
  }
  CRsaPrivKeyRec other = record("SIGN", "Bob", "Org A");
  ASSERT_EQ(db->write(&s1, other), 0);
  const struct { const char *user, *org; } owners[] = {{"Ann", "Org A"}, {"Ann", "Org B"}, {"Bob", "Org A"}};
  for (const auto& o : owners) {
    CRsaPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, "SIGN");
    std::strcpy(r.attribs().szUserName, o.user);
    std::strcpy(r.attribs().szOrgName, o.org);
    ASSERT_EQ(db->read(&s1, r, EQO_EXACT), 0) << o.user << o.org;
    EXPECT_STREQ(r.attribs().szUserName, o.user);
    EXPECT_STREQ(r.attribs().szOrgName, o.org);
    // The search record left the comment empty, so this text can only have come from the stored
    // record.
    EXPECT_STREQ(r.attribs().szKeyComment, "signing key");
  }

  // The keys of one user: a partial search.
  CRsaPrivKeyRec walk(&env);
  // The key name stays empty and does not take part in the search; user and organisation alone
  // select the records.
  std::strcpy(walk.attribs().szUserName, "Bob");
  std::strcpy(walk.attribs().szOrgName, "Org A");
  ASSERT_EQ(db->read(&s1, walk, EQO_FIRST), 0);
  EXPECT_STREQ(walk.attribs().szUserName, "Bob");
  EXPECT_NE(db->read(&s1, walk, EQO_NEXT), 0) << "Bob has one key";
  s1.ClearErrors();

  // Its parts are newly drawn, but name, user and organisation repeat a stored record, and these
  // three decide what counts as a duplicate.
  CRsaPrivKeyRec twice = record("SIGN", "Ann", "Org A");
  EXPECT_EQ(db->write(&s1, twice), 0x1204);
  EXPECT_EQ(s1.lastStatus(), 0x1283);
}

TEST_F(PrivKeyStoreTest, CopyFromTakesTheAttributesOnly) {
  PRIVATE_KEY key;
  // Fills the source with a visible pattern, so anything copied from beyond the attributes would
  // show up in the record.
  std::memset(&key, 0xAB, sizeof key);
  std::strcpy(key.attribs.szKeyName, "IMPORTED");
  CRsaPrivKeyRec r = record("OLD", "Ann", "Org");
  EXPECT_EQ(r.copyFrom(key), 0);
  const Bytes b = bytesOfRec(r);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 823), recordBytes(key.attribs));
  // The attributes take the first 823 bytes. All that follows must be zero, so the random parts
  // that record() had set are cleared and do not stay behind under the new name.
  EXPECT_EQ(Bytes(b.begin() + 823, b.end()), Bytes(CRsaPrivKeyRec::kRecSize - 823, 0));
}

// A part enciphered under the owner's SKEK must fit its field: one that
// would grow past it is refused, never cut, and the record stays as it was.
TEST_F(PrivKeyStoreTest, ProtectedPartsFitTheirFieldsOrAreRefused) {
  // The fields hold 256 bytes for the exponent and 136 for a prime. The rows with pkcsEnv grow by
  // 1 to 8 bytes: 248 and 255 become 256 and fit, while 256 would become 264 and is refused. Those
  // with env only fill up to a multiple of 8, so 136 stays 136 and still fits.
  const struct {
    CCryptoEnv* env;
    CRsaPrivKeyRec::Part part;
    unsigned plain;
    short result;
    unsigned stored;
  } cases[] = {
      {&pkcsEnv, CRsaPrivKeyRec::PRIV_EXP, 248, 0, 256}, {&pkcsEnv, CRsaPrivKeyRec::PRIV_EXP, 256, 254, 0},
      {&pkcsEnv, CRsaPrivKeyRec::P_PRIME, 128, 0, 136},  {&pkcsEnv, CRsaPrivKeyRec::Q_PRIME, 136, 254, 0},
      {&env, CRsaPrivKeyRec::PRIV_EXP, 249, 0, 256},     {&env, CRsaPrivKeyRec::P_PRIME, 136, 0, 136},
      {&pkcsEnv, CRsaPrivKeyRec::PRIV_EXP, 255, 0, 256},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CUser> owner(user("Ann", "Org", "pw", c.env));
    enrol(*owner, randomBytes(16));
    CRsaPrivKeyRec r(&env);
    const Bytes before = bytesOfRec(r);
    Bytes plain = randomBytes(c.plain);
    plain.back() |= 1;  // the null padding takes trailing zero bytes off
    CDataBlock in = block(plain);
    ASSERT_EQ(r.protectPart(*owner, c.part, in), c.result) << c.plain;
    CDataBlock stored, back;
    ASSERT_EQ(r.getPart(c.part, stored), 0);
    EXPECT_EQ(stored.length(), c.stored) << c.plain;
    if (c.result != 0) {
      // Compares the entire record, so a refused part may leave neither a length nor some of its
      // bytes behind.
      EXPECT_EQ(bytesOfRec(r), before) << c.plain;
      continue;
    }
    ASSERT_EQ(r.extractPart(*owner, c.part, back), 0);
    EXPECT_EQ(bytesOf(back), plain) << c.plain;
  }

  // A stored length outside its field is refused, not read.
  CRsaPrivKeyRec r(&env);
  const short tooLong = 257, negative = -1;
  CDataBlock out;
  // Writes the two-byte length straight into the record, as a damaged file might hold it. 257 is
  // one more than the exponent's field holds, and -1 checks the lower end, which a test against
  // the maximum alone would let through.
  std::memcpy(r.getDbInfo() + CRsaPrivKeyRec::kPrivExpLenAt, &tooLong, 2);
  EXPECT_EQ(r.getPart(CRsaPrivKeyRec::PRIV_EXP, out), 254);
  std::memcpy(r.getDbInfo() + CRsaPrivKeyRec::kQPrimeLenAt, &negative, 2);
  EXPECT_EQ(r.getPart(CRsaPrivKeyRec::Q_PRIME, out), 254);
}

TEST_F(PrivKeyStoreTest, TheBaseRecordCanBeNeitherSignedNorChecked) {
  CPrivKeyRec base(&env);
  EXPECT_EQ(base.getDbInfo(), nullptr);
  EXPECT_EQ(base.signRecord(&s1), 254);
  EXPECT_EQ(base.checkIntegrity(&s1), 254);
  // A record is signed before it is stored, so the base class, which has no bytes to sign, already
  // fails there and nothing reaches the file.
  EXPECT_EQ(db->write(&s1, base), 0x1605);
  EXPECT_EQ(newest(s1), "CQoDbm::write - could not sign the record");
}

TEST_F(PrivKeyStoreTest, CloseFreesTheSessionsSelectedKey) {
  bool firstGone = false, secondGone = false;
  // Both keys pass to the store when they are selected, and the store deletes them. The test must
  // not delete them itself, nor use the pointers once their session is closed.
  auto* first = new DummyKey(&env, &firstGone);
  auto* second = new DummyKey(&env, &secondGone);
  db->selectOrphanKey(&s1, first);
  // The second session opens the same store, so the two selected keys are kept in one object and
  // must be told apart by session.
  ASSERT_EQ(db->open(&s2), 0);
  db->selectOrphanKey(&s2, second);
  EXPECT_EQ(db->currentKey(&s1), first);
  EXPECT_EQ(db->currentKey(&s2), second);

  EXPECT_EQ(db->close(&s1), 0);
  EXPECT_TRUE(firstGone);
  // After the close the session has no key at all, not a pointer to the deleted one.
  EXPECT_EQ(db->currentKey(&s1), nullptr);
  EXPECT_FALSE(secondGone) << "the other session keeps its key";
  EXPECT_EQ(db->currentKey(&s2), second);
  EXPECT_EQ(db->close(&s2), 0);
  EXPECT_TRUE(secondGone);
}

}  // namespace

}  // namespace privkeystore_test
