// The software RSA algorithm: the input check and the raw operations with
// their refusals, key generation, the import of a key made by the openssl
// tool, the look-up of stored keys, activation by a certificate, and the
// process-wide lock. The algorithm runs over counting entry points that call
// the real RSA library, so that a test sees which calls were made and
// whether two ever ran at once.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "security/cryptoenv/rsainput.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/testcert.h"
#include "security/cryptoenv/tests/userstest.h"
#include "security/rsa/qorsa32.h"

namespace rsaalg_test {

namespace {

// What the algorithm asked of the RSA library.
struct LibraryLog {
  // The counters are atomic because the lock test enters the library from two threads, and a lost
  // update would hide a call.
  std::atomic<int> exp{0}, expCrt{0}, genKey{0};
  // The number of calls inside the library at this moment. It falls back to 0 by itself as each
  // InLibrary ends, so reset leaves it alone.
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  // The arguments of the last key generation. They are plain fields, unlike the counters, because
  // the test with two threads only signs and never generates through the counted entry points.
  short bits = 0, exponentChoice = -1;
  TQORSA_RANDSOURCE source = nullptr;
  // A status that every call returns instead of the library's, when set.
  QoRsaStatus failWith = 0;

  // Tests call this between a preparing step and the step they judge, so that the counts belong to
  // the latter alone. It must not run while a call is in the library.
  void reset() {
    exp = expCrt = genKey = 0;
    overlapped = false;
    bits = 0, exponentChoice = -1, source = nullptr, failWith = 0;
  }
  int calls() const { return exp + expCrt + genKey; }
};
LibraryLog g_log;

// Marks the time a call spends in the library.
struct InLibrary {
  // The increment and the test are one atomic step, so of two calls that overlap the later one
  // sees 2, however the threads interleave. The flag stays set until the next reset.
  InLibrary() {
    if (++g_log.inside > 1) g_log.overlapped = true;
  }
  ~InLibrary() { --g_log.inside; }
};

// The call is counted even when failWith replaces it, so a forced failure still shows that the
// algorithm got as far as the library. The real function does not run then, and out stays as it
// was.
QoRsaStatus countedExp(const TQOCRY_UNIT* b, const TQOCRY_UNIT* x, const TQOCRY_UNIT* m, TQOCRY_UNIT* out) {
  InLibrary in;
  ++g_log.exp;
  return g_log.failWith ? g_log.failWith : QoRsaExp(b, x, m, out);
}
QoRsaStatus countedExpCrt(const TQOCRY_UNIT* b, const TQOCRY_UNIT* d, const TQOCRY_UNIT* p, const TQOCRY_UNIT* q,
                          TQOCRY_UNIT* out) {
  InLibrary in;
  ++g_log.expCrt;
  return g_log.failWith ? g_log.failWith : QoRsaExpCrt(b, d, p, q, out);
}
QoRsaStatus countedGenKey(short bits, TQORSA_RANDSOURCE source, TQORSA_PROGRESS progress, short choice, TQOCRY_UNIT* n,
                          TQOCRY_UNIT* e, TQOCRY_UNIT* d, TQOCRY_UNIT* p, TQOCRY_UNIT* q) {
  InLibrary in;
  ++g_log.genKey;
  // Noted before the library runs, so the arguments are known for a failed generation too.
  g_log.bits = bits, g_log.exponentChoice = choice, g_log.source = source;
  return g_log.failWith ? g_log.failWith : QoRsaGenKey(bits, source, progress, choice, n, e, d, p, q);
}

// Hands the counted functions to the real algorithm as its library table. All the checks under
// test are still those of CRSAAlg.
class CountedRsaAlg : public CRSAAlg {
 public:
  CountedRsaAlg() : CRSAAlg(Library{countedExp, countedExpCrt, countedGenKey}) {}
};

// A generator whose random source for key generation draws from the
// operating system and counts its draws.
std::atomic<int> g_draws{0};
short countingSource(short nbits, unsigned short* buffer) {
  // This count runs for the whole process: LibraryLog::reset does not touch it, so a test can only
  // ask whether it is above 0.
  ++g_draws;
  // Bits are rounded up to whole bytes: 1024 bits draw 128 bytes, 9 bits would draw 2.
  Bytes b = randomBytes(static_cast<std::size_t>((nbits + 7) / 8));
  std::memcpy(buffer, b.data(), b.size());
  return 0;
}
class SourceRandGen : public ScriptedRandGen {
 public:
  SourceRandGen() : ScriptedRandGen(randomBytes(64)) {}
  TQORSA_RANDSOURCE qorsaRandSource() override { return countingSource; }
};

// A public key of another kind than RSA.
class OtherPubKey : public CPubKey {
 public:
  explicit OtherPubKey(CCryptoEnv* env) : CPubKey(env, JString("OTHER")) {}
  short encrypt(CDataBlock&, CDataBlock&, CCryptoEnv*) override { return 254; }
  short decrypt(CDataBlock&, CDataBlock&, CCryptoEnv*, unsigned int) override { return 254; }
  // The same length as the fixture's RSA keys, so that a refusal of this key rests on its kind and
  // not on a length that does not match.
  short length() override { return 128; }
  short set(const unsigned char*, short, const unsigned char*, short) override { return 254; }
  short fill(TVR_PUB_KEY&) override { return 254; }
};

// The unit points into b and copies nothing: b must outlive it and must not be resized while it is
// in use. The library writes results straight into b and sets the length in the unit, not the size
// of b.
TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

// base ^ x mod m through the RSA library, left-padded to the length of m.
Bytes modExp(Bytes base, Bytes x, Bytes m) {
  // The parameters are taken by value because unit needs bytes that can be written to. This calls
  // the library directly, so it leaves no trace in g_log.
  Bytes r(m.size() + 1);
  TQOCRY_UNIT ub = unit(base), ux = unit(x), um = unit(m), ur = unit(r);
  EXPECT_EQ(QoRsaExp(&ub, &ux, &um, &ur), 0);
  // The result comes back without its leading zero bytes. With a modulus of 128 bytes and a result
  // of 126, two zeros go in front, which makes it comparable with the full-length output of the
  // algorithm.
  Bytes full(m.size() - static_cast<std::size_t>(ur.length), 0);
  return full + Bytes(r.begin(), r.begin() + ur.length);
}

struct RsaKey {
  Bytes n, e, d, p, q;
};

// Makes a key by the library alone, without the algorithm under test, so that the other tests do
// not depend on genKeyPair.
RsaKey generate(short bits) {
  Bytes buf[5];
  TQOCRY_UNIT u[5];
  for (int i = 0; i < 5; ++i) {
    // Each buffer has room for the longest part, the modulus, and two bytes more: 130 bytes for
    // 1024 bits.
    buf[i].assign(static_cast<std::size_t>(bits / 8 + 2), 0);
    u[i] = unit(buf[i]);
  }
  EXPECT_EQ(QoRsaGenKey(bits, nullptr, nullptr, QORSA_EXP_F4, &u[0], &u[1], &u[2], &u[3], &u[4]), 0);
  RsaKey k;
  Bytes* parts[5] = {&k.n, &k.e, &k.d, &k.p, &k.q};
  // The library has set each length to what it wrote, so the spare bytes at the end of the buffers
  // are cut off here.
  for (int i = 0; i < 5; ++i) *parts[i] = Bytes(buf[i].begin(), buf[i].begin() + u[i].length);
  return k;
}

struct RsaAlgTest : UserStoreFixture {
  // Key generation is slow, so two keys are made once for the suite and shared. Tests must not
  // change them: they work on copies.
  static void SetUpTestSuite() {
    key1 = generate(1024);
    key2 = generate(1024);
  }

  // Every test gets an empty key store, a cleared log and an enrolled owner. The checks are EXPECT
  // because the ASSERT macros return from the function, which a constructor does not allow.
  RsaAlgTest() {
    g_log.reset();
    path = dir / "keys.db";
    EXPECT_EQ(CPrivKeyDB::Create(JString(path.c_str()), 2), 0);
    db = CPrivKeyDB::Add(JString(path.c_str()), 2);
    EXPECT_EQ(db->open(&s1), 0) << newest(s1);
    // The whole test works through this environment: it names the algorithm, a key length of 128
    // bytes, the store and the random generator that the algorithm later asks for.
    env.asymAlg(&alg);
    env.asymKeyLen(128);
    env.privKeyDB(db);
    env.randomGenerator(&rng);
    owner.reset(user("Ann", "Org", "pw"));
    enrol(*owner, randomBytes(16));
  }

  // A private key of who (the owner by default) holding the parts of k.
  std::unique_ptr<CRSAPrivKey> privKey(const RsaKey& k, CUser* who = nullptr, CCryptoEnv* in = nullptr,
                                       const char* name = "SIGN") {
    who = who ? who : owner.get();
    // A copy, because unit needs bytes it may point to for writing and k is shared by the suite.
    RsaKey c = k;
    auto key = std::make_unique<CRSAPrivKey>(in ? in : &env, &env, who, JString(name));
    EXPECT_EQ(key->setKeyDetails(who, unit(c.n), unit(c.d), unit(c.p), unit(c.q)), 0) << newest(s1);
    // The key exists only in memory after this. A test that needs it in the store writes its
    // record there itself.
    EXPECT_EQ(key->setGenAttribs(name, who->name().c_str(), who->orgName().c_str(), 1, 0x80), 0);
    return key;
  }
  std::unique_ptr<CRSAPubKey> pubKey(const RsaKey& k) {
    auto key = std::make_unique<CRSAPubKey>(&env);
    EXPECT_EQ(key->set(k.n.data(), static_cast<short>(k.n.size()), k.e.data(), static_cast<short>(k.e.size())), 0);
    return key;
  }
  // Whether the store holds any key of Ann of "Org".
  bool storeHoldsAKey() {
    // Only the user and organisation are filled in, and the read asks for the first match, so a
    // key of whatever name is found.
    CRsaPrivKeyRec walk(&env);
    std::strcpy(walk.attribs().szUserName, "Ann");
    std::strcpy(walk.attribs().szOrgName, "Org");
    const bool found = db->read(&s1, walk, EQO_FIRST) == 0;
    // A miss is the expected answer in many tests and would leave an error on the session. This
    // clears older errors too, so check newest(s1) before calling.
    s1.ClearErrors();
    return found;
  }
  // The stored record of Ann's key named name.
  Bytes storedRecord(const char* name) {
    CRsaPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, name);
    std::strcpy(r.attribs().szUserName, "Ann");
    std::strcpy(r.attribs().szOrgName, "Org");
    EXPECT_EQ(db->read(&s1, r, EQO_EXACT), 0) << newest(s1);
    // The complete record with its signature, so that two calls can be compared byte for byte to
    // show that nothing was written in between.
    return Bytes(r.getDbInfo(), r.getDbInfo() + CRsaPrivKeyRec::kRecSize);
  }
  ToolRun openssl(std::vector<std::string> args) {
    // The program goes first, as in an argument vector. Callers give only the subcommand and its
    // options.
    args.insert(args.begin(), QOCRY_OPENSSL_TOOL);
    return runTool(args, dir);
  }

  static inline RsaKey key1, key2;
  std::string path;
  CPrivKeyDB* db = nullptr;
  CountedRsaAlg alg;
  SourceRandGen rng;
  std::unique_ptr<CUser> owner;
};

// ---------------------------------------------------------------------------
// The input check and the raw operations

TEST(RsaInputCheck, ComparesBigEndianNumbersOfTheirOwnLengths) {
  // The check answers 0 for a number below the modulus and 2 for one that is equal or greater.
  // Lengths are compared before bytes.
  const Bytes modulus = hex("c1 00 00 05");
  const struct {
    const char* data;
    short expected;
  } cases[] = {
      {"c1 00 00 05", 2},     // equal
      {"c1 00 00 04", 0},     // one less
      {"c0 ff ff ff", 0},     // less at the first byte
      {"c1 00 01 00", 2},     // greater in the middle
      {"ff ff ff", 0},        // shorter, whatever its bytes
      {"00 c1 00 00 04", 2},  // longer, whatever its value
  };
  // For c1 00 01 00 the third byte decides, 01 against 00, and the smaller last byte no longer
  // counts. For 00 c1 00 00 04 the value is below the modulus, but five bytes against four already
  // give 2.
  for (const auto& c : cases)
    EXPECT_EQ(qocry_detail::compareToModulus(block(hex(c.data)), block(modulus)), c.expected) << c.data;
  // Equal counts as not below, and that holds for nothing against nothing.
  EXPECT_EQ(qocry_detail::compareToModulus(CDataBlock(), CDataBlock()), 2) << "two empty blocks";
}

TEST(RsaDefaultExponent, FillsOnlyAUnitWithRoomForIt) {
  CRSAAlg alg;
  // With 1 as the second argument the function allocates the bytes itself, and the caller frees
  // them as an array. With 0 it writes into the bytes given.
  TQOCRY_UNIT made{0, nullptr};
  ASSERT_EQ(alg.fillDefaultExp(&made, 1), 0);
  unsigned char* bytes = made.bytes;  // the record is packed
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(Bytes(bytes, bytes + made.length), hex("01 00 01"));
  delete[] bytes;

  unsigned char room[4] = {9, 9, 9, 9};
  // The exponent 65537 takes three bytes. One unit has a byte too many, one a byte too few, and
  // one claims enough length but has no buffer.
  TQOCRY_UNIT given{4, room}, tooShort{2, room}, none{3, nullptr};
  EXPECT_EQ(alg.fillDefaultExp(&tooShort, 0), 2);
  EXPECT_EQ(Bytes(room, room + 4), hex("09 09 09 09")) << "nothing written";
  EXPECT_EQ(alg.fillDefaultExp(&none, 0), 3);
  EXPECT_EQ(alg.fillDefaultExp(nullptr, 0), 3);
  ASSERT_EQ(alg.fillDefaultExp(&given, 0), 0);
  EXPECT_EQ(static_cast<int>(given.length), 3);
  // The length shrank from 4 to 3 and the fourth byte keeps its 9: only the exponent is written,
  // without padding.
  EXPECT_EQ(Bytes(room, room + 4), hex("01 00 01 09"));
}

TEST_F(RsaAlgTest, PublicOperationTakesOnlyNumbersBelowTheModulus) {
  auto key = pubKey(key1);
  Bytes below = key1.n;
  // An odd number ends in a byte of at least 1, so taking 1 away needs no borrow. The result n - 1
  // is the largest input that is still accepted.
  below.back() -= 1;  // n is odd
  CDataBlock in = block(below), out;
  ASSERT_EQ(alg.encWithPublicKey(key.get(), in, out), 0) << newest(s1);
  EXPECT_EQ(bytesOf(out), modExp(below, key1.e, key1.n));
  EXPECT_EQ(out.length(), 128u);

  // Zero to any positive power is zero, and it must come back as 128 zero bytes. The private
  // operation treats the same result as an error.
  CDataBlock zero = block(Bytes(128, 0));
  ASSERT_EQ(alg.encWithPublicKey(key.get(), zero, out), 0) << "a zero result is no error";
  EXPECT_EQ(bytesOf(out), Bytes(128, 0));
  // Clears the two good operations from the count, so that the zero after the loop speaks for the
  // refusals alone.
  g_log.reset();

  OtherPubKey other(&env);
  // Each row breaks one condition. The 127-byte input is far below the modulus and is still
  // refused, because the length must match exactly. A leading zero before n fails on length as
  // well, not on value.
  const struct {
    CPubKey* key;
    Bytes in;
    short code;
    const char* text;
  } refusals[] = {
      {key.get(), key1.n, 0x1702, "CRSAAlg::encWithPublicKey - invalid input"},
      {key.get(), Bytes(127, 1), 0x1605,
       "CRSAAlg::encWithPublicKey - the public key is not the same length as the data to exp."},
      {key.get(), hex("00") + key1.n, 0x1605,
       "CRSAAlg::encWithPublicKey - the public key is not the same length as the data to exp."},
      {&other, below, 0x1605, "CRSAAlg::encWithPublicKey - not an RSA key!"},
  };
  for (const auto& r : refusals) {
    // The output starts with a byte of its own, so a refusal that cleared or overwrote it would
    // show.
    CDataBlock bad = block(r.in), kept = block(hex("aa"));
    EXPECT_EQ(alg.encWithPublicKey(r.key, bad, kept), r.code) << r.text;
    EXPECT_EQ(newest(s1), r.text);
    EXPECT_EQ(bytesOf(kept), hex("aa")) << "out untouched";
    s1.ClearErrors();
  }
  EXPECT_EQ(g_log.calls(), 0) << "no refused input reaches the library";

  // The input is good here, so only the library's failure can cause the refusal. The algorithm
  // returns its own code and leaves the library's status on the session.
  g_log.failWith = 0x303;
  EXPECT_EQ(alg.encWithPublicKey(key.get(), in, out), 0x1603);
  EXPECT_EQ(newest(s1), "CRSAAlg::encWithPublicKey - QoRsaExp failed - params ?");
  EXPECT_EQ(s1.lastStatus(), 0x303);
}

TEST_F(RsaAlgTest, PrivateOperationKeepsTheFullLengthAndAgreesWithTheExponent) {
  auto key = privKey(key1);
  // A result with two leading zero bytes comes back at the modulus length.
  const Bytes wanted = hex("00 00") + randomBytes(126);
  // Raising the wanted result to e gives the input whose private operation must produce it. Its
  // two zero bytes put it below the modulus, so the round trip is exact.
  CDataBlock in = block(modExp(wanted, key1.e, key1.n)), out;
  ASSERT_EQ(alg.encWithPrivateKey(key.get(), in, out), 0) << newest(s1);
  EXPECT_EQ(bytesOf(out), wanted);

  // Through the primes of the record, the same as with d alone.
  for (int i = 0; i < 8; ++i) {
    Bytes x = randomBytes(128);
    // The 1024-bit modulus has its top bit set, so a number of the same length with that bit
    // cleared is surely below it. The random inputs of the later tests are made the same way.
    x[0] &= 0x7F;
    CDataBlock xb = block(x);
    ASSERT_EQ(alg.encWithPrivateKey(key.get(), xb, out), 0) << newest(s1);
    EXPECT_EQ(bytesOf(out), modExp(x, key1.d, key1.n));
  }
  // Plain exponentiation is counted only when the algorithm asks for it. The calls made by modExp
  // for the expected values go past the counters.
  EXPECT_EQ(g_log.exp.load(), 0) << "the primes are used";
  EXPECT_GT(g_log.expCrt.load(), 0);

  // A record whose primes are not those of its modulus works with d: a
  // result made from the wrong primes would give the modulus's factors away.
  RsaKey damaged = key1;
  damaged.p = key2.p;
  auto wrong = privKey(damaged, nullptr, nullptr, "DAMAGED");
  // From here the log holds one single operation, so the count of 1 below means that d alone
  // produced the result.
  g_log.reset();
  ASSERT_EQ(alg.encWithPrivateKey(wrong.get(), in, out), 0) << newest(s1);
  EXPECT_EQ(bytesOf(out), wanted);
  EXPECT_EQ(g_log.exp.load(), 1);
}

TEST_F(RsaAlgTest, PrivateOperationRefusals) {
  auto key = privKey(key1);
  Bytes below = key1.n;
  below.back() -= 1;
  // The rows are an input equal to the modulus, one half as long, and zero. Zero passes the length
  // and range checks, and is refused only because the result of the operation is zero too.
  const struct {
    Bytes in;
    short code;
    const char* text;
  } refusals[] = {
      {key1.n, 0x1702, "CRSAAlg::EncWithPrivateKey - invalid input"},
      {Bytes(64, 1), 0x1605, "CRSAAlg::encWithPrivateKey - the public key is not the same length as the data to exp."},
      {Bytes(128, 0), 0x1605, "CRSAAlg::EncWithPrivateKey - QoRsaExp succeeded but zero output ! params?"},
  };
  for (const auto& r : refusals) {
    CDataBlock in = block(r.in), out = block(hex("aa"));
    EXPECT_EQ(alg.encWithPrivateKey(key.get(), in, out), r.code) << r.text;
    EXPECT_EQ(newest(s1), r.text);
    EXPECT_EQ(bytesOf(out), hex("aa"));
    s1.ClearErrors();
  }

  // Both exponentiation entry points answer with this status, so the failure arises whichever of
  // them the algorithm takes for the key.
  g_log.failWith = 0x306;
  CDataBlock in = block(below), out;
  EXPECT_EQ(alg.encWithPrivateKey(key.get(), in, out), 0x1605);
  EXPECT_EQ(newest(s1), "CRSAAlg::EncWithPrivateKey - QoRsaExp failed - bad params?");
  EXPECT_EQ(s1.lastStatus(), 0x306);
}

TEST_F(RsaAlgTest, AKeyOfAnotherOwnerNeverReachesTheLibrary) {
  // Ann of "Org"'s record in a key object whose owner is Ann of another
  // organisation.
  auto mine = privKey(key1);
  // The two users share the name Ann and differ only in organisation, so comparing user names
  // alone would let this key through.
  std::unique_ptr<CUser> stranger(user("Ann", "Other Org", "pw"));
  enrol(*stranger, randomBytes(16));
  CRSAPrivKey key(&env, &env, stranger.get(), JString("SIGN"));
  *key.record() = *mine->record();
  g_log.reset();
  Bytes x = randomBytes(128);
  // The input is in range, so that the wrong owner is the only reason left to refuse it.
  x[0] &= 0x7F;
  CDataBlock in = block(x), out;
  EXPECT_EQ(alg.encWithPrivateKey(&key, in, out), 0x1505);
  EXPECT_EQ(newest(s1), "CRSAPrivKey::privExp - you are not the right user for this key !");
  EXPECT_EQ(out.length(), 0u);
  // The owner is checked before any arithmetic with the key's parts.
  EXPECT_EQ(g_log.calls(), 0);
}

// ---------------------------------------------------------------------------
// Key generation

TEST_F(RsaAlgTest, GeneratedKeyPairOf128Bytes) {
  // Generation asks for a logged-on user. Without this call it ends with 0x1707, as the next test
  // shows.
  ASSERT_EQ(owner->validate(&s1), 0);
  CPrivKey* priv = nullptr;
  CPubKey* pub = nullptr;
  ASSERT_EQ(alg.genKeyPair(&env, &env, JString("NEWKEY"), owner.get(), 0x80, priv, pub, nullptr, 0), 0) << newest(s1);
  // genKeyPair hands both objects to the caller, who must delete them. The casts also check that
  // they are of the RSA kinds.
  std::unique_ptr<CRSAPrivKey> privKey(dynamic_cast<CRSAPrivKey*>(priv));
  std::unique_ptr<CRSAPubKey> pubKey(dynamic_cast<CRSAPubKey*>(pub));
  ASSERT_TRUE(privKey && pubKey);
  // The environment gives the key length in bytes and the library takes bits: 128 times 8.
  EXPECT_EQ(g_log.bits, 1024);
  EXPECT_EQ(g_log.exponentChoice, QORSA_EXP_F4);
  EXPECT_EQ(g_log.source, &countingSource) << "the environment's generator";
  EXPECT_GT(g_draws.load(), 0);
  EXPECT_FALSE(storeHoldsAKey()) << "store 0 writes nothing";

  const Bytes n = bytesOf(pubKey->modulus());
  ASSERT_EQ(n.size(), 128u);
  // With the top bit set the modulus has the full 1024 bits and not a few fewer.
  EXPECT_GE(n[0], 0x80);
  EXPECT_EQ(bytesOf(pubKey->exp()), hex("01 00 01"));
  EXPECT_EQ(privKey->length(), 128);
  TVR_KEYATTRIBS a;
  privKey->copyAttribsInto(a);
  EXPECT_STREQ(a.szKeyName, "NEWKEY");
  EXPECT_STREQ(a.szUserName, "Ann");
  EXPECT_STREQ(a.szOrgName, "Org");
  EXPECT_EQ(static_cast<int>(a.algType), 1);
  EXPECT_EQ(static_cast<int>(a.usage), 0x80);
  // A new key is not active. Only activate, with a certificate, changes that.
  EXPECT_EQ(static_cast<int>(a.active), 0);

  // The two halves undo each other, and openssl accepts the key.
  Bytes x = randomBytes(128);
  x[0] &= 0x7F;
  CDataBlock in = block(x), signature, back;
  ASSERT_EQ(alg.encWithPrivateKey(privKey.get(), in, signature), 0) << newest(s1);
  ASSERT_EQ(alg.encWithPublicKey(pubKey.get(), signature, back), 0) << newest(s1);
  EXPECT_EQ(bytesOf(back), x);
  TVR_PRIV_KEY rec;
  // Gives out the private key record with its parts in clear for the owner, which is what lets
  // openssl judge them below.
  ASSERT_EQ(privKey->fill(&rec, owner.get()), 0) << newest(s1);
  const Bytes b = recordBytes(rec);
  // Reads a part by the offset of its field and of the two-byte length behind it. The exponent
  // field runs from 2 to 258 with its length at 258, the modulus from 260 to 516 with its length
  // at 516. memcpy avoids reading a short through a byte pointer.
  const auto part = [&](std::size_t at, std::size_t lengthAt) {
    short length;
    std::memcpy(&length, b.data() + lengthAt, 2);
    return slice(b, at, at + static_cast<std::size_t>(length));
  };
  const Bytes d = part(2, 258), p = part(518, 654), q = part(656, 792);
  EXPECT_EQ(part(260, 516), n);
  // The record has no CRT values, but an RSAPrivateKey structure needs them. They get one spare
  // byte each, and p, q and d are copied because units need writable bytes.
  Bytes dp(p.size() + 1), dq(q.size() + 1), qinv(p.size() + 1), pp = p, qq = q, dd = d;
  TQOCRY_UNIT up = unit(pp), uq = unit(qq), ud = unit(dd), udp = unit(dp), udq = unit(dq), uqinv = unit(qinv);
  ASSERT_EQ(QoRsaGetCrt(&up, &uq, &ud, &udp, &udq, &uqinv), 0);
  dp.resize(static_cast<std::size_t>(udp.length));
  dq.resize(static_cast<std::size_t>(udq.length));
  qinv.resize(static_cast<std::size_t>(uqinv.length));
  // The sequence is version 0, n, e, d, p, q, d mod p-1, d mod q-1 and the inverse of q mod p, in
  // the order the standard fixes. openssl rejects the key if two of them change places.
  writeFile(dir / "key.der",
            str(element(0x30, {derInteger({0}), derInteger(n), derInteger(hex("01 00 01")), derInteger(d),
                               derInteger(p), derInteger(q), derInteger(dp), derInteger(dq), derInteger(qinv)})));
  const ToolRun r = openssl({"rsa", "-check", "-noout", "-inform", "DER", "-in", dir / "key.der"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("RSA key ok"), std::string::npos) << r.out;

  // With store 1 the key is written, and found by its name.
  ASSERT_EQ(alg.genKeyPair(&env, &env, JString("STORED"), owner.get(), 0x80, priv, pub, nullptr, 1), 0) << newest(s1);
  std::unique_ptr<CPrivKey> stored(priv);
  std::unique_ptr<CPubKey> storedPub(pub);
  std::unique_ptr<CPrivKey> found(alg.newPrivKey(&env, &env, owner.get(), JString("STORED"), EQO_EXACT));
  ASSERT_TRUE(found) << newest(s1);
  // What was written is exactly the record the returned object holds, so the caller's key and the
  // stored one do not differ.
  EXPECT_EQ(storedRecord("STORED"),
            Bytes(stored->asDBRecord()->getDbInfo(), stored->asDBRecord()->getDbInfo() + CRsaPrivKeyRec::kRecSize));
}

TEST_F(RsaAlgTest, FailedGenerationLeavesNoKeys) {
  // The same name and organisation as the owner, but never validated: being enrolled is not enough
  // to generate.
  std::unique_ptr<CUser> unvalidated(user("Ann", "Org", "pw"));
  enrol(*unvalidated, randomBytes(16));
  ASSERT_EQ(owner->validate(&s1), 0);
  // A child environment whose missing store takes the place of the parent's. The rest still comes
  // from env.
  CCryptoEnv noStore(&env);
  noStore.privKeyDB(nullptr);
  const struct {
    CUser* user;
    CCryptoEnv* env;
    const char* name;
    QoRsaStatus libraryStatus;
    short code;
    const char* text;
  } cases[] = {
      {nullptr, &env, "KEY", 0, 0x1707, "CRSAAlg::genKeyPair - user not logged on"},
      {unvalidated.get(), &env, "KEY", 0, 0x1707, "CRSAAlg::genKeyPair - user not logged on"},
      {owner.get(), &env, "KEY", 0x30A, 0x1603, "CRSAAlg::genKeyPair - QoRsaGenKey failed"},
      {owner.get(), &env, "A NAME OF 17 CHRS", 0, 0x1302, "CRSAAlg::genKeyPair - setting key attribs failed"},
      {owner.get(), &noStore, "KEY", 0, 0x1605, "CRSAAlg::genKeyPair - priv key write failed"},
  };
  for (const auto& c : cases) {
    g_log.reset();
    g_log.failWith = c.libraryStatus;
    // The pointers start out non-null, so the null checks below prove that genKeyPair cleared them
    // and did not merely leave them alone.
    CPrivKey* priv = reinterpret_cast<CPrivKey*>(&g_log);  // never to be used
    CPubKey* pub = reinterpret_cast<CPubKey*>(&g_log);
    EXPECT_EQ(alg.genKeyPair(c.env, &env, JString(c.name), c.user, 0x80, priv, pub, nullptr, 1), c.code) << c.text;
    EXPECT_EQ(newest(s1), c.text);
    EXPECT_EQ(priv, nullptr) << c.text;
    EXPECT_EQ(pub, nullptr) << c.text;
    // A user who is not logged on is turned away before the costly generation starts.
    if (c.code == 0x1707) {
      EXPECT_EQ(g_log.genKey.load(), 0);
    }
    if (c.libraryStatus) {
      EXPECT_EQ(s1.lastStatus(), c.libraryStatus);
    }
    s1.ClearErrors();
    EXPECT_FALSE(storeHoldsAKey()) << c.text;
  }
}

// ---------------------------------------------------------------------------
// Import, look-up and activation

// An import record of Ann's key named name, built with the openssl tool:
// the key in clear with its MD5 digest, padded to whole blocks and
// enciphered from a zero IV.
struct ImportFile {
  // The private key record takes 810 bytes: the digest begins at 794 and is 16 long. Zeros fill it
  // up to 816, which is 102 blocks of 8.
  Bytes plain;  // the 816 bytes before encipherment
  PRIVATE_KEY record{};
};

// The two lengths replace the true ones when they are 0 or more, and -1 keeps the true ones. This
// builds records that are wrong in one field but still carry a correct digest.
ImportFile importFile(const std::vector<Bytes>& parts, const char* cipher, const Bytes& key, short keyType = 0,
                      short privExpLen = -1, short modulusLen = -1) {
  ImportFile f;
  TVR_PRIV_KEY k{};
  k.keyType = keyType;
  // Copies without checking the size, so a part must fit its field. The parts of a 1024-bit key
  // do.
  const auto put = [](unsigned char* field, short* length, const Bytes& v) {
    std::memcpy(field, v.data(), v.size());
    *length = static_cast<short>(v.size());
  };
  // RSAPrivateKey: version, n, e, d, p, q, ...
  put(k.privExp, &k.privExpLen, parts[3]);
  put(k.modulus, &k.modulusLen, parts[1]);
  put(k.pPrime, &k.pPrimeLen, parts[4]);
  put(k.qPrime, &k.qPrimeLen, parts[5]);
  // Set before the digest is taken, so the digest covers the false length and the import gets past
  // its digest check to the field itself.
  if (privExpLen >= 0) k.privExpLen = privExpLen;
  if (modulusLen >= 0) k.modulusLen = modulusLen;
  Bytes b = recordBytes(k);
  // The digest runs from the exponent to the end of the last length. The key type in the first two
  // bytes is outside it, so a changed type does not upset the digest.
  const Bytes digest = opensslDgst("md5", slice(b, 2, 794));
  std::copy(digest.begin(), digest.end(), b.begin() + 794);
  b.resize(816, 0);
  f.plain = b;
  const Bytes enciphered = opensslEnc(cipher, key, Bytes(8, 0), b, false);
  // An unchanged length shows that the tool added no padding block. With one it would be 824.
  EXPECT_EQ(enciphered.size(), 816u);
  std::strcpy(f.record.attribs.szKeyName, "IMPORTED");
  std::strcpy(f.record.attribs.szUserName, "Ann");
  std::strcpy(f.record.attribs.szOrgName, "Org");
  f.record.attribs.usage = 0x80;
  f.record.attribs.algType = 1;
  std::memcpy(f.record.protectedKey, enciphered.data(), enciphered.size());
  f.record.protectedKeyLen = static_cast<short>(enciphered.size());
  return f;
}

struct RsaImportTest : RsaAlgTest {
  static void SetUpTestSuite() {
    // The test framework calls only the most derived function of this name, so the base's keys
    // have to be asked for here.
    RsaAlgTest::SetUpTestSuite();
    // The fixture's own directory belongs to a test object, which does not exist yet. The files
    // are read into memory before this one goes away.
    ScratchDir tmp;
    ASSERT_EQ(runTool({QOCRY_OPENSSL_TOOL, "genrsa", "-out", tmp / "key.pem", "1024"}, tmp).status, 0);
    // The traditional form is the bare RSAPrivateKey sequence. The newer default wraps it in
    // another structure, and its integers could not be read off directly.
    const ToolRun der = runTool(
        {QOCRY_OPENSSL_TOOL, "rsa", "-in", tmp / "key.pem", "-traditional", "-outform", "DER", "-out", tmp / "key.der"},
        tmp);
    ASSERT_EQ(der.status, 0) << der.err;
    pem = readFile(tmp / "key.pem");
    parts = derIntegers(bytes(readFile(tmp / "key.der")));
    // The version, the five numbers of the key and the three CRT values.
    ASSERT_EQ(parts.size(), 9u);
  }
  static inline std::string pem;
  static inline std::vector<Bytes> parts;
};

TEST_F(RsaImportTest, AKeyOfTheOpensslToolImportsAndWorksAsOpensslsOwn) {
  writeFile(dir / "key.pem", pem);
  // A single DES key has 8 bytes, and triple DES with two keys has 16. The same import must
  // recognise both by the key it is given.
  const struct {
    const char* cipher;
    Bytes key;
  } protections[] = {{"-des-cbc", randomBytes(8)}, {"-des-ede-cbc", randomBytes(16)}};
  for (const auto& pr : protections) {
    SCOPED_TRACE(pr.cipher);
    ImportFile f = importFile(parts, pr.cipher, pr.key);
    CDESKey protection(&env, &des, CCryptoEnv::CBC, block(pr.key), static_cast<short>(pr.key.size()));
    ASSERT_EQ(alg.importPrivKey(&env, f.record, owner.get(), protection), 0) << newest(s1);

    // The attributes as given, the parts under Ann's SKEK, the modulus in
    // clear, the record signed.
    CCryptoEnv shortKeys(&env);
    // 64 is deliberately not the length of the imported key, so the 128 expected below must have
    // been set by the look-up.
    shortKeys.asymKeyLen(64);
    std::unique_ptr<CPrivKey> found(alg.newPrivKey(&shortKeys, &env, owner.get(), JString("IMPORTED"), EQO_EXACT));
    ASSERT_TRUE(found) << newest(s1);
    EXPECT_EQ(found->keysEnv()->asymKeyLen(), 128) << "the key's environment takes its length";
    // Only a view of the key for its RSA methods: found still owns it.
    auto* key = dynamic_cast<CRSAPrivKey*>(found.get());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->record()->attribs().usage, 0x80);
    CDataBlock part;
    ASSERT_EQ(key->modulus(part), 0);
    EXPECT_EQ(bytesOf(part), parts[1]);
    ASSERT_EQ(key->qprime(part), 0);
    EXPECT_EQ(bytesOf(part), parts[5]);
    const Bytes rec = storedRecord("IMPORTED");
    // The field for d begins at byte 823 of the stored record. In clear it would start with
    // exactly these bytes.
    EXPECT_NE(slice(rec, 823, 823 + parts[3].size()), parts[3]) << "d is not stored in clear";

    Bytes x = randomBytes(128);
    x[0] &= 0x7F;
    writeFile(dir / "in", str(x));
    CDataBlock in = block(x), out;
    ASSERT_EQ(alg.encWithPrivateKey(key, in, out), 0) << newest(s1);
    // Decryption without padding is the bare private operation, so the tool's output must equal
    // that of the algorithm byte for byte, leading zeros included.
    const ToolRun r = openssl(
        {"pkeyutl", "-decrypt", "-inkey", dir / "key.pem", "-pkeyopt", "rsa_padding_mode:none", "-in", dir / "in"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(bytesOf(out), bytes(r.out));

    // The next protection's import writes a key of the same name again.
    ASSERT_EQ(db->erase(&s1, *key->asDBRecord()), 0) << newest(s1);
  }
}

TEST_F(RsaImportTest, ABadImportRecordWritesNothing) {
  const Bytes key = randomBytes(8);
  CDESKey protection(&env, &des, CCryptoEnv::CBC, block(key), 8);
  CDESKey wrong(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  ImportFile good = importFile(parts, "-des-cbc", key);
  // Only the stated length changes, by one block each way. 808 bytes is less than the 810 of a
  // private key, and 824 is more than was enciphered. Both are whole blocks, so it is not the
  // cipher's block size that is put to the test.
  ImportFile shortRecord = good, longRecord = good;
  shortRecord.record.protectedKeyLen = 808;
  longRecord.record.protectedKeyLen = 824;
  // A wrong key or length shows up as a bad digest. The later rows have a good digest, so they
  // reach the checks behind it: the key type, and the part lengths, where 300 exceeds the 256
  // bytes of the exponent field.
  const struct {
    const char* what;
    ImportFile file;
    CDESKey* protection;
    short code;
    const char* text;
  } cases[] = {
      {"wrong protection key", good, &wrong, 0x170D,
       "CRSAAlg::importPrivKey - the digest on the private key was not consistant"},
      {"key type 1", importFile(parts, "-des-cbc", key, 1), &protection, 0x1702,
       "CRSAAlg::importPrivKey - bad key type (probably due to wrong protection key)"},
      {"protected key shorter than a private key", shortRecord, &protection, 0x170D,
       "CRSAAlg::importPrivKey - the digest on the private key was not consistant"},
      {"protected key longer than its field", longRecord, &protection, 0x170D,
       "CRSAAlg::importPrivKey - the digest on the private key was not consistant"},
      {"exponent longer than its field", importFile(parts, "-des-cbc", key, 0, 300), &protection, 0x1605,
       "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields"},
      {"empty exponent", importFile(parts, "-des-cbc", key, 0, 0), &protection, 0x1605,
       "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields"},
      {"empty modulus", importFile(parts, "-des-cbc", key, 0, -1, 0), &protection, 0x1605,
       "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields"},
  };
  for (const auto& c : cases) {
    ImportFile f = c.file;
    EXPECT_EQ(alg.importPrivKey(&env, f.record, owner.get(), *c.protection), c.code) << c.what;
    EXPECT_EQ(newest(s1), c.text) << c.what;
    s1.ClearErrors();
    EXPECT_FALSE(storeHoldsAKey()) << c.what;
  }
  // An import deciphers and protects the parts again without any RSA arithmetic.
  EXPECT_EQ(g_log.calls(), 0);
}

TEST_F(RsaImportTest, AnImportedKeyIsActivatedByItsOpensslCertificate) {
  // Certificates of the key, made by the openssl tool in the profile of the
  // system: the issuing authority named by a registered identifier in the
  // issuer alternative name, a 32-bit serial number.
  writeFile(dir / "key.pem", pem);
  const auto makeCert = [&](const char* serial, const std::string& file) {
    const ToolRun r = openssl({"req", "-x509", "-new", "-key", dir / "key.pem", "-subj", "/CN=Ann/O=Org", "-days",
                               "365", "-set_serial", serial, "-addext", "issuerAltName=RID:1.2.36.1.3.2", "-addext",
                               "subjectAltName=RID:1.2.36.1.3.9", "-outform", "DER", "-out", dir / file});
    EXPECT_EQ(r.status, 0) << r.err;
    return bytes(readFile(dir / file));
  };
  CDataBlock good = block(makeCert("12289", "cert.der")), zero = block(makeCert("0", "serial0.der"));
  const ToolRun dates = openssl(
      {"x509", "-inform", "DER", "-in", dir / "cert.der", "-noout", "-startdate", "-enddate", "-dateopt", "iso_8601"});
  ASSERT_EQ(dates.status, 0) << dates.err;
  // notBefore=2026-12-14 21:35:29Z: the stores' text is 202612142135.
  const auto storeText = [&](const char* label) {
    // Takes the 16 characters up to the minutes, as in 2026-12-14 21:35. The twelve digits and a
    // closing zero byte make the 13 bytes of a date field.
    const std::string line = dates.out.substr(dates.out.find(label) + std::strlen(label), 16);
    std::string text;
    for (char c : line)
      if (c >= '0' && c <= '9') text += c;
    return bytes(text) + Bytes(1, 0);
  };

  const Bytes key = randomBytes(8);
  CDESKey protection(&env, &des, CCryptoEnv::CBC, block(key), 8);
  ImportFile f = importFile(parts, "-des-cbc", key);
  ASSERT_EQ(alg.importPrivKey(&env, f.record, owner.get(), protection), 0) << newest(s1);
  std::unique_ptr<CPrivKey> found(alg.newPrivKey(&env, &env, owner.get(), JString("IMPORTED"), EQO_EXACT));
  ASSERT_TRUE(found) << newest(s1);
  // Taken before the refused activation, to show afterwards that it did not touch the store.
  const Bytes before = storedRecord("IMPORTED");

  const std::string certPath = dir / "certs.db", crlPath = dir / "crl.db";
  ASSERT_EQ(CX509CertDB::Create(JString(certPath.c_str()), 2), 0);
  ASSERT_EQ(CCRLDB::Create(JString(crlPath.c_str()), 2), 0);
  CX509CertDB* certs = CX509CertDB::Add(JString(certPath.c_str()), 2);
  CCRLDB* crl = CCRLDB::Add(JString(crlPath.c_str()), 2);
  std::unique_ptr<CCertificate> unnumbered(certs->newCert(&s1, zero, crl));
  std::unique_ptr<CCertificate> cert(certs->newCert(&s1, good, crl));
  ASSERT_TRUE(unnumbered && cert) << newest(s1);

  EXPECT_EQ(alg.activate(found.get(), unnumbered.get(), &env), 0x190E);
  EXPECT_EQ(newest(s1), "CRSAAlg::activate - could not get a serial number from the cert");
  EXPECT_EQ(found->active(), 0);
  EXPECT_EQ(storedRecord("IMPORTED"), before);
  s1.ClearErrors();

  ASSERT_EQ(alg.activate(found.get(), cert.get(), &env), 0) << newest(s1);
  const Bytes rec = storedRecord("IMPORTED");
  // The first two arcs share a byte, 1 times 40 plus 2 being 2a, and 36 is 24. The last byte is
  // the 2 of the issuer's identifier and not the 9 of the subject's. Five bytes and 122 zeros fill
  // the field of 127.
  EXPECT_EQ(slice(rec, 415, 542), hex("2a 24 01 03 02") + Bytes(122, 0)) << "1.2.36.1.3.2";
  // 12289 is 3001 in hexadecimal and is stored low byte first. The record holds the number a
  // second time, in the eight bytes from 273.
  EXPECT_EQ(slice(rec, 542, 669), hex("01 30 00 00") + Bytes(123, 0));
  EXPECT_EQ(slice(rec, 273, 281), hex("01 30 00 00 00 00 00 00"));
  EXPECT_EQ(slice(rec, 797, 810), storeText("notBefore="));
  EXPECT_EQ(slice(rec, 810, 823), storeText("notAfter="));
  EXPECT_EQ(slice(rec, 413, 415), hex("01 00")) << "active";
}

TEST_F(RsaAlgTest, LookingForAKeyOfAnUnknownName) {
  auto key = privKey(key1);
  // The store must not be empty, or the look-up below would fail for want of records and prove
  // nothing about the name.
  ASSERT_EQ(db->write(&s1, *key->record()), 0) << newest(s1);
  s1.ClearErrors();
  EXPECT_EQ(alg.newPrivKey(&env, &env, owner.get(), JString("UNKNOWN"), EQO_EXACT), nullptr);
  ASSERT_NE(s1.newestError(), nullptr);
  EXPECT_EQ(newest(s1), "CRSAAlg::newPrivKey - looking for private key failed");
  EXPECT_STREQ(s1.newestError()->typeStr(), "FileError");
  EXPECT_EQ(s1.newestError()->code(), 3);
  s1.ClearErrors();
  std::unique_ptr<CUser> bob(user("Bob", "Org", "pw"));
  EXPECT_EQ(alg.newPrivKey(&env, &env, bob.get(), JString("SIGN"), EQO_EXACT), nullptr) << "another user's name";
  // The same name with the right user succeeds, so the two refusals above were due to the key name
  // and the user.
  std::unique_ptr<CPrivKey> found(alg.newPrivKey(&env, &env, owner.get(), JString("SIGN"), EQO_EXACT));
  EXPECT_NE(found, nullptr) << newest(s1);
}

TEST_F(RsaAlgTest, ActivationStoresTheCertificatesIdentifiersAndDates) {
  auto key = privKey(key1);
  ASSERT_EQ(db->write(&s1, *key->record()), 0) << newest(s1);
  const Bytes before = storedRecord("SIGN");

  // Each certificate lacks one thing that activation needs and is otherwise complete.
  TestCertificate noSerial, noCaId, noDate;
  noSerial.serialNumber = 0;
  noCaId.caIdStatus = 14;
  noDate.to = CDate();
  // Never written to the store. It is paired with the certificate without a serial number, and the
  // expected store error shows that the key is read before the certificate is examined.
  auto unknown = privKey(key1, nullptr, nullptr, "UNSTORED");
  const struct {
    const char* what;
    CPrivKey* key;
    CCertificate* cert;
    short code;
    const char* text;
  } refusals[] = {
      {"serial 0", key.get(), &noSerial, 0x190E, "CRSAAlg::activate - could not get a serial number from the cert"},
      {"no CA identifier", key.get(), &noCaId, 0x1909, "CRSAAlg::activate - could not get the CA ID from the cert"},
      {"no expiry", key.get(), &noDate, 0x190E, "CRSAAlg::activate - invalid date or dates in the certificate"},
      // The store's own error comes first on the chain.
      {"key not stored", unknown.get(), &noSerial, 0x1805, "CRSAAlg::activate - could not read in priv key required"},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(alg.activate(r.key, r.cert, &env), r.code) << r.what;
    EXPECT_EQ(newest(s1), r.text) << r.what;
    s1.ClearErrors();
    // Neither the object in memory nor the stored record may be half changed by a refusal.
    EXPECT_EQ(key->active(), 0) << r.what;
    EXPECT_EQ(storedRecord("SIGN"), before) << r.what;
  }

  TestCertificate cert;
  ASSERT_EQ(alg.activate(key.get(), &cert, &env), 0) << newest(s1);
  EXPECT_EQ(key->active(), 1);
  const Bytes rec = storedRecord("SIGN");
  EXPECT_EQ(slice(rec, 415, 542), cert.caId + Bytes(127 - cert.caId.size(), 0));
  // The serial number 0x12345678, low byte first.
  EXPECT_EQ(slice(rec, 542, 669), hex("78 56 34 12") + Bytes(123, 0));
  EXPECT_EQ(slice(rec, 273, 281), hex("78 56 34 12 00 00 00 00"));
  EXPECT_EQ(slice(rec, 797, 810), bytes("202601010930") + Bytes(1, 0));
  EXPECT_EQ(slice(rec, 810, 823), bytes("202801010930") + Bytes(1, 0));
  EXPECT_EQ(slice(rec, 413, 415), hex("01 00"));
  // The comparison ends where the signature begins, so a new signature over the activated record
  // does not fail it.
  EXPECT_EQ(slice(rec, 823, CRsaPrivKeyRec::kSigAt), slice(before, 823, CRsaPrivKeyRec::kSigAt)) << "parts unchanged";
  EXPECT_EQ(g_log.calls(), 0);
}

// ---------------------------------------------------------------------------
// The lock

TEST_F(RsaAlgTest, TwoThreadsSigningAtOnceGetWhatOneThreadGets) {
  // Each thread has its own session, owner and key.
  std::unique_ptr<CUser> bob(user("Bob", "Org", "pw"));
  enrol(*bob, randomBytes(16));
  CCryptoEnv env2(&env);
  // A session of its own for the second thread, so that errors of the two threads never meet on
  // one chain.
  env2.threadStatus(&s2);
  auto keyA = privKey(key1);
  auto keyB = privKey(key2, bob.get(), &env2);
  std::vector<Bytes> inputs;
  // Both keys get the same inputs. With the top bit cleared they are below either modulus.
  for (int i = 0; i < 16; ++i) {
    Bytes x = randomBytes(128);
    x[0] &= 0x7F;
    inputs.push_back(x);
  }
  // Stops at the first failure and leaves the results short, which the comparison of sizes or
  // contents then reports. It asserts nothing itself because it also runs in the threads.
  const auto signAll = [&](CRSAPrivKey* key, std::vector<Bytes>& results) {
    results.clear();
    for (const Bytes& x : inputs) {
      CDataBlock in = block(x), out;
      if (alg.encWithPrivateKey(key, in, out) != 0) return;
      results.push_back(bytesOf(out));
    }
  };
  // The results of one thread alone are the measure for the threaded rounds.
  std::vector<Bytes> aloneA, aloneB;
  signAll(keyA.get(), aloneA);
  signAll(keyB.get(), aloneB);
  ASSERT_EQ(aloneA.size(), inputs.size()) << newest(s1);
  ASSERT_EQ(aloneB.size(), inputs.size()) << newest(s2);
  // Ties the measure to the library's own answer. Otherwise wrong results that agree with each
  // other would pass.
  EXPECT_EQ(aloneA[0], modExp(inputs[0], key1.d, key1.n));

  // The calls made one after another above are left out, so the overlap flag speaks for the rounds
  // with two threads.
  g_log.reset();
  for (int round = 0; round < 4; ++round) {
    std::vector<Bytes> a, b;
    // A thread copies its arguments, so the result vector has to go in by reference wrapper. Both
    // threads are joined before the vectors are read or go out of scope.
    std::thread ta(signAll, keyA.get(), std::ref(a));
    std::thread tb(signAll, keyB.get(), std::ref(b));
    ta.join();
    tb.join();
    EXPECT_EQ(a, aloneA) << "round " << round;
    EXPECT_EQ(b, aloneB) << "round " << round;
  }
  EXPECT_GT(g_log.calls(), 0);
  // The count above 0 gives this check its meaning: without calls there could be no overlap
  // either.
  EXPECT_FALSE(g_log.overlapped) << "two calls into the library ran at once";
}

}  // namespace

}  // namespace rsaalg_test
