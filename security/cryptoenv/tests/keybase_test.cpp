// The key bases: what a public key keeps of its certificate's attributes
// (byte for byte in the 823-byte record), its usage test, its refusal to
// give the attributes out, and the environments it makes for checking
// certificate signatures; the construction of the asymmetric keys.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/keytest.h"

namespace keybase_test {

namespace {

// The operations that the concrete keys implement do nothing here.
class TestPubKey : public CPubKey {
 public:
  explicit TestPubKey(CCryptoEnv* env) : CPubKey(env, JString("PUBKEY")) {}
  short encrypt(CDataBlock&, CDataBlock&, CCryptoEnv*) override { return 0; }
  short decrypt(CDataBlock&, CDataBlock&, CCryptoEnv*, unsigned int) override { return 0; }
  short length() override { return 0; }
  short set(const unsigned char*, short, const unsigned char*, short) override { return 0; }
  short fill(TVR_PUB_KEY&) override { return 0; }
};

// The stubs report success, zero or nothing, so a test can rely only on what the CPrivKey and
// CAsymKey constructors set up, not on key operations.
class TestPrivKey : public CPrivKey {
 public:
  explicit TestPrivKey(CCryptoEnv* env) : CPrivKey(env, JString("PRIVKEY")) {}
  short encrypt(CDataBlock&, CDataBlock&, CCryptoEnv*) override { return 0; }
  short decrypt(CDataBlock&, CDataBlock&, CCryptoEnv*, unsigned int) override { return 0; }
  short copyAttribsInto(TVR_KEYATTRIBS&) override { return 0; }
  short length() override { return 0; }
  int useFor(unsigned char) override { return 0; }
  short setGenAttribs(const char*, const char*, const char*, short, unsigned char) override { return 0; }
  short setActAttribs(CDataBlock&, CDataBlock&, const JString&, const JString&, const JString&, CDataBlock&) override {
    return 0;
  }
  short setKeyDetails(CUser*, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT) override { return 0; }
  short fill(TVR_PRIV_KEY*, CUser*) override { return 0; }
  short activate(TVR_KEYATTRIBS*) override { return 0; }
  short getCertIDs(CDataBlock&, CDataBlock&) override { return 0; }
  int active() override { return 0; }
  CPrivKeyRec* asDBRecord() override { return nullptr; }
  // Forwards to the base so that the construction test can see that the name given to the
  // constructor arrived.
  JString name() override { return CKey::name(); }
  JString userName() override { return JString(); }
  JString orgName() override { return JString(); }
  int checkprevalidity(JString&) override { return 0; }
  int checkpostexpiry(JString&) override { return 0; }
};

// Wires one environment to algorithms that are plain members of the fixture. The environment and
// the clones that keys make of it only point at them, so neither may delete them.
struct KeyBaseFixture : ::testing::Test {
  KeyBaseFixture() {
    env.threadStatus(&status);
    env.symAlg(&des);
    env.digestAlg(&md5);
    env.blkPadAlg(&iso);
    env.randomGenerator(&rng);
    // The asymmetric algorithm is only carried along, never called.
    env.asymAlg(reinterpret_cast<CAsymAlg*>(&asymMarker));
  }
  // Gives an empty string when no error is recorded, so a comparison fails readably instead of
  // dereferencing null.
  std::string newestText() const { return status.newestError() ? status.newestError()->text().c_str() : std::string(); }

  // setAttribs with the texts given and fixed identifiers.
  short setAttribs(CPubKey& key, unsigned char usage, const std::string& comment, const std::string& validFrom,
                   const std::string& expiry) {
    // The identifiers go in as bare pointers without lengths, so each array must be as long as its
    // record field: 8 bytes for keyId, 127 each for serial and caId. Algorithm type and active
    // flag are both 1, which the record test expects as 01 00.
    return key.setAttribs(keyId.data(), usage, 1, 1, JString(comment.c_str()), serial.data(), caId.data(),
                          JString(validFrom.c_str()), JString(expiry.c_str()));
  }

  // Members are destroyed in reverse order, so env, declared after the status and the algorithms,
  // goes before the objects it points to. Keep it below them.
  CThreadStatus status;
  CDESAlg des;
  CMD5Alg md5;
  CISO9796PadAlg iso;
  ScriptedRandGen rng{hex("5A")};
  // Supplies nothing but a distinct address to compare; a call through the cast pointer would be
  // undefined behaviour.
  char asymMarker = 0;
  CCryptoEnv env{JString("KeyEnv")};
  const Bytes keyId = hex("01 02 03 04 00 00 00 00"), serial = hex("01 02 03 04") + Bytes(123, 0),
              caId = randomBytes(127);
};

using KeyBase = KeyBaseFixture;

TEST_F(KeyBase, ConstructionClonesTheEnvironmentAndTakesItsAlgorithm) {
  auto pub = std::make_unique<TestPubKey>(&env);
  auto priv = std::make_unique<TestPrivKey>(&env);
  // The casts to the common base let one loop check both kinds of key. A different environment
  // address with the same digest pointer shows a shallow clone: the environment is new, its
  // algorithms are shared.
  for (CAsymKey* key : {static_cast<CAsymKey*>(pub.get()), static_cast<CAsymKey*>(priv.get())}) {
    EXPECT_NE(key->keysEnv(), &env);
    EXPECT_STREQ(key->keysEnv()->name().c_str(), "KeyEnv");
    EXPECT_EQ(key->keysEnv()->digestAlg(), &md5);
    EXPECT_EQ(key->algorithm(), env.asymAlg());
    EXPECT_EQ(key->attribsSet(), 0);
  }
  EXPECT_EQ(recordBytes(pub->attribs()), Bytes(823, 0));
  EXPECT_STREQ(priv->name().c_str(), "PRIVKEY");
  // Later changes to the caller's environment do not reach the keys; their
  // deletion frees the clones and nothing that they name.
  env.digestAlg(nullptr);
  EXPECT_EQ(pub->keysEnv()->digestAlg(), &md5);
  pub.reset();
  priv.reset();
  // Using md5 after both keys are gone would expose a key that had deleted the shared algorithm.
  CDataBlock in = block(hex("61 62 63")), out;
  EXPECT_EQ(md5.digest(in, out), 0);
}

TEST_F(KeyBase, SetAttribsFillsTheRecord) {
  TestPubKey key(&env);
  // 127 characters is the longest comment accepted; with its terminator it fills the 128 bytes
  // from 669 to 796.
  const std::string comment(127, 'c');
  ASSERT_EQ(setAttribs(key, 0x86, comment, "200101010000", "203112312359"), 0) << newestText();
  EXPECT_EQ(key.attribsSet(), 1);

  Bytes expected(823, 0);
  // Overwrites in place and never grows the vector, so offset plus size must stay within 823.
  auto put = [&](std::size_t at, const Bytes& b) {
    std::copy(b.begin(), b.end(), expected.begin() + static_cast<long>(at));
  };
  // The later fields adjoin one another: 415 + 127 = 542, 542 + 127 = 669, 669 + 128 = 797, 797 +
  // 13 = 810 and 810 + 13 = 823. Each date takes 12 characters and a zero byte.
  put(273, keyId);
  put(410, hex("01 00"));
  put(412, hex("86"));
  put(413, hex("01 00"));
  put(415, caId);
  put(542, serial);
  put(669, bytes(comment));
  put(797, bytes("200101010000"));
  put(810, bytes("203112312359"));
  EXPECT_EQ(toHex(recordBytes(key.attribs())), toHex(expected));

  // Null identifiers leave their fields zero; a negative algorithm type and
  // active flag keep their 16 bits.
  ASSERT_EQ(key.setAttribs(nullptr, 0, -2, -1, JString(""), nullptr, nullptr, JString(""), JString("")), 0);
  // Starting again from zeros also proves that the second call wipes what the first one stored. In
  // little-endian order -2 is FE FF and -1 is FF FF.
  expected.assign(823, 0);
  put(410, hex("FE FF"));
  put(413, hex("FF FF"));
  EXPECT_EQ(toHex(recordBytes(key.attribs())), toHex(expected));
}

TEST_F(KeyBase, SetAttribsRefusesLongTextsAndLeavesTheRecordCleared) {
  // Twelve characters just fit a 13-byte date field with its terminator; thirteen do not. In the
  // second case below all three texts are too long and the comment is the one reported, so it is
  // checked first.
  const std::string date(12, '1'), longDate(13, '1');
  const struct {
    std::string comment, validFrom, expiry;
    const char* text;
  } cases[] = {
      {std::string(128, 'c'), date, date, "CPubKey::setAttribs - szKeyComment"},
      {std::string(300, 'c'), longDate, longDate, "CPubKey::setAttribs - szKeyComment"},
      {"", longDate, date, "CPubKey::setAttribs - szValidDate"},
      {"", date, longDate, "CPubKey::setAttribs - szExpDate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh key would have a zero record anyway; only the key filled beforehand shows that a
    // refusal erases the old values.
    for (bool setBefore : {false, true}) {
      TestPubKey key(&env);
      if (setBefore) {
        ASSERT_EQ(setAttribs(key, 0x03, "before", date, date), 0);
      }
      // Makes the count of one below belong to the refused call alone.
      status.ClearErrors();
      EXPECT_EQ(setAttribs(key, 0x03, c.comment, c.validFrom, c.expiry), 0x1302);
      EXPECT_EQ(newestText(), c.text);
      EXPECT_EQ(status.CurrentErrors(), 1);
      EXPECT_EQ(recordBytes(key.attribs()), Bytes(823, 0));
      EXPECT_EQ(key.attribsSet(), setBefore ? 1 : 0) << "the flag is left as it was";
      // Even where the flag still says that attributes are set, the cleared usage byte matches no
      // mask.
      EXPECT_EQ(key.useFor(0xFF), 0);
    }
  }
}

TEST_F(KeyBase, UseForTestsTheUsageBits) {
  TestPubKey key(&env);
  EXPECT_EQ(key.useFor(0x02), 0) << "no attributes yet";
  // Usage 0x03 sets the two lowest bits. One shared bit is enough: 0x06 & 0x03 = 0x02 gives 1,
  // while 0xFC & 0x03 = 0 gives 0. The answer is 1 even for 0xFF, where the common bits are 3.
  ASSERT_EQ(setAttribs(key, 0x03, "", "", ""), 0);
  const struct {
    unsigned char mask;
    int expected;
  } cases[] = {{0x00, 0}, {0x02, 1}, {0x04, 0}, {0x01, 1}, {0x06, 1}, {0xFC, 0}, {0xFF, 1}};
  for (const auto& c : cases) EXPECT_EQ(key.useFor(c.mask), c.expected) << int{c.mask};
}

TEST_F(KeyBase, APublicKeyGivesNoAttributesOut) {
  TestPubKey key(&env);
  ASSERT_EQ(setAttribs(key, 0x03, "comment", "", ""), 0);
  TVR_KEYATTRIBS target;
  // A non-zero pattern tells an untouched target from one that was cleared.
  std::memset(&target, 0xAB, sizeof target);
  // The refusal shows only in the return code; no error is put on the thread status.
  EXPECT_EQ(key.copyAttribsInto(target), 254);
  EXPECT_EQ(recordBytes(target), Bytes(823, 0xAB));
  EXPECT_EQ(status.CurrentErrors(), 0);
}

TEST_F(KeyBase, CertSignEnvironments) {
  using ALG = AlgorithmIdentifier::ALG;
  const struct {
    ALG alg;
    bool made;
    bool pkcs;  // else ISO/IEC 9796-1
    // Not looked at where made is false; those rows carry MD5 just to fill the column.
    CCryptoEnv::DigestAlg digest;
  } cases[] = {
      {ALG::md5_rsa, true, false, CCryptoEnv::MD5},      {ALG::sha1_rsa, true, false, CCryptoEnv::SHA1},
      {ALG::md5_rsa_pkcs1, true, true, CCryptoEnv::MD5}, {ALG::sha1_rsa_pkcs, true, true, CCryptoEnv::SHA1},
      {ALG::rsa, false, false, CCryptoEnv::MD5},         {ALG::md5, false, false, CCryptoEnv::MD5},
      {ALG::des_cbc, false, false, CCryptoEnv::MD5},
  };
  // One key through every case: each call deletes what the one before made
  // (the sanitizer build sees a leak or a double free otherwise).
  TestPubKey key(&env);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alg));
    // The caller owns the environment, but the key owns the digest and padding algorithms in it.
    // The pointer's scope ends with each pass, so no environment outlives the algorithms that the
    // next call deletes.
    std::unique_ptr<CCryptoEnv> made(key.getCertSignEnv(c.alg));
    if (!c.made) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made.get(), key.keysEnv());
    EXPECT_STREQ(made->name().c_str(), "KeyEnv");
    EXPECT_EQ(made->symAlg(), &des);
    EXPECT_EQ(made->threadStatus(), &status);
    ASSERT_NE(made->digestAlg(), nullptr);
    // The digest must be a new object even when its type is MD5 like the fixture's.
    EXPECT_NE(made->digestAlg(), &md5);
    EXPECT_EQ(made->digestAlg()->digestType(), c.digest);
    ASSERT_NE(made->blkPadAlg(), nullptr);
    EXPECT_NE(made->blkPadAlg(), &iso);
    if (c.pkcs) {
      auto* pkcs = dynamic_cast<CPKCSBlockPadAlg*>(made->blkPadAlg());
      ASSERT_NE(pkcs, nullptr);
      // PKCS padding needs random bytes, so the new padding object must be given the generator of
      // the key's environment.
      EXPECT_EQ(pkcs->randomGenerator(), &rng);
    } else {
      EXPECT_NE(dynamic_cast<CISO9796PadAlg*>(made->blkPadAlg()), nullptr);
    }
    // The key's own environment keeps its algorithms.
    EXPECT_EQ(key.keysEnv()->digestAlg(), &md5);
    EXPECT_EQ(key.keysEnv()->blkPadAlg(), &iso);
  }
  // The algorithms of the last environment live until the next call: the
  // environment made now can still digest.
  std::unique_ptr<CCryptoEnv> last(key.getCertSignEnv(ALG::sha1_rsa));
  ASSERT_NE(last, nullptr);
  // The input is the ASCII text "abc", whose SHA-1 value is the published test vector compared
  // below. After the digest call the block holds the 20-byte result in place of the text.
  CCryptoBlock work(last.get(), hex("61 62 63").data(), 3);
  EXPECT_EQ(work.digest(ONLY), 0);
  EXPECT_EQ(toHex(bytesOf(work)), toHex(hex("A9993E364706816ABA3E25717850C26C9CD0D89D")));
}

}  // namespace

}  // namespace keybase_test
