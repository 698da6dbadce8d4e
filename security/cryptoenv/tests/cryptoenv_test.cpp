// The crypto environment (completeness, clone and copies, IV, ownership) and
// the crypto block's use of the environment's algorithms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "security/cryptoenv/qocry32.h"

namespace cryptoenv_test {

namespace {

// Hands out 0xA0, 0xA1, ... and counts what it was asked for.
class CountingRandGen : public CRandGen {
 public:
  // The bytes are written by index into a block that was just cleared, so the block grows to n
  // bytes as it fills. The counter runs on from one call to the next: after a draw of eight bytes
  // the following draw starts at 0xA8.
  short genRand(CDataBlock& out, short n) override {
    asked += n;
    out.clear();
    for (short i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(next++);
    return 0;
  }
  TQORSA_RANDSOURCE qorsaRandSource() override { return nullptr; }
  void setup(CCryptoEnv*, CSymKey*) override {}
  int next = 0xA0;
  int asked = 0;
};

// A cipher of 8-byte IVs that enciphers nothing.
class IvOnlySymAlg : public CSymAlg {
 public:
  short encrypt(CSymKey*, CDataBlock&, CDataBlock&, unsigned char*) override { return 1; }
  short decrypt(CSymKey*, CDataBlock&, CDataBlock&, unsigned char*) override { return 1; }
  void version(TQO_VERSION*) override {}
  short generateKey(CSymKey&, short) override { return 1; }
  CSymKey* newSymKey(CCryptoEnv*) override { return nullptr; }
  CSymKey* copySymKey(CSymKey&) override { return nullptr; }
  // This is the number of bytes that genIV(1) is expected to ask the generator for.
  short ivLen() override { return 8; }
  CCryptoEnv::SymAlg symType() override { return CCryptoEnv::DES; }
};

// Pads by putting the input at the end of the block it is given; refuses
// (after scribbling on the work block) when told to. De-pads by returning
// the bytes after the leading zeros, whatever length was expected.
class TailBlkPad : public CBlkPadAlg {
 public:
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override {
    // The length that out has on entry is the request: the caller says how long a block it wants
    // by the block it hands over. It is recorded before anything is written, so a test can check
    // it after a refusal too.
    givenLength = out.length();
    lastRule = rule;
    // Input longer than the block must be refused here, because the unsigned subtraction below
    // would wrap.
    if (refuse || in.length() > out.length()) return scribble(out);
    // The third argument is the offset for the input: 3 bytes in a 64-byte block land at 61 to 63.
    // The bytes before them stay as the caller supplied them, so the leading zeros exist only if
    // the block came zero-filled.
    out.set(in.data(), in.length(), out.length() - in.length());
    return 0;
  }
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override {
    givenLength = out.length();
    lastRule = rule;
    if (refuse) return scribble(out);
    // Data that itself starts with zero bytes would lose them here, so tests must pad data whose
    // first byte is not zero. A block of nothing but zeros gives an empty result.
    unsigned int i = 0;
    while (i < in.length() && in.data()[i] == 0) ++i;
    // Clearing first makes the final length the one found, not the expected length that out
    // arrived with. Since in is still read afterwards, in and out must be different blocks.
    out.clear();
    out.set(in.data() + i, in.length() - i);
    return 0;
  }
  // The junk shows up in the caller's data unless the caller let the padding work on a separate
  // block. The result 7 differs from the 5 that the crypto block reports, which shows that the
  // block translates it.
  short scribble(CDataBlock& out) {
    out.set("junk", 4);
    return 7;
  }
  bool refuse = false;
  unsigned int givenLength = 0;
  int lastRule = -1;
};

// Appends one byte 0x01; de-pads by taking it off again, refusing an empty
// block with 9.
class OneBytePad : public CStrPadAlg {
 public:
  short padStream(CDataBlock& in, CDataBlock& out) override {
    // The caller may pass one block as both input and output; the copy is needed only when they
    // differ.
    if (&in != &out) out = in;
    // The index is one past the last byte, and writing there lengthens the block by one.
    out[static_cast<int>(out.length())] = 0x01;
    return 0;
  }
  short dePadStream(CDataBlock& in, CDataBlock& out) override {
    // Without this test the length below would wrap on an empty block. The value 9 differs from
    // the crypto block's own 5, so a test can see whose result came back.
    if (in.length() == 0) return 9;
    if (&in != &out) out = in;
    out.set(out.data(), out.length() - 1);
    return 0;
  }
};

// Stand-ins for the objects that an environment only points at and whose
// classes are made elsewhere: storage on the heap that it must not free.
template <class T>
T* opaque() {
  // The trailing parentheses zero the 32 bytes, which freeOpaque later relies on. No T is ever
  // constructed, so the pointer may be stored and compared but not dereferenced as a T.
  return reinterpret_cast<T*>(new unsigned char[32]());
}
template <class T>
void freeOpaque(T* p) {
  // The environment never touched it: still zero-filled, still ours.
  const auto* bytes = reinterpret_cast<unsigned char*>(p);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(bytes[i], 0);
  // The storage is released as the byte array it was allocated as. Deleting it as a T would run a
  // destructor on an object that was never made.
  delete[] bytes;
}

// One object of every part of a complete environment.
struct Parts {
  Parts()
      : asym(opaque<CAsymAlg>()),
        sym(new IvOnlySymAlg),
        strPad(new OneBytePad),
        blkPad(new TailBlkPad),
        digest(new CMD5Alg),
        filter(new CASCIIFilterAlg),
        rng(new CountingRandGen),
        users(opaque<CUserDB>()),
        keys(opaque<CPrivKeyDB>()),
        certs(opaque<CSimpCertDB>()),
        crls(opaque<CCRLDB>()),
        status(new CThreadStatus),
        cipherKey(opaque<CSymKey>()) {}
  // The opaque objects are checked and released by hand here; the unique_ptr members follow when
  // this body ends. Environments made by env() hold plain pointers to both kinds, so a test
  // declares its Parts first.
  ~Parts() {
    freeOpaque(asym);
    freeOpaque(users);
    freeOpaque(keys);
    freeOpaque(certs);
    freeOpaque(crls);
    freeOpaque(cipherKey);
  }
  // Each call makes a new environment over the same objects, so two environments from one Parts
  // share, for instance, the generator and its counter. The default arguments give a complete
  // environment.
  std::unique_ptr<CCryptoEnv> env(short asymKeyLen = 64, short symKeyLen = 16,
                                  CCryptoEnv::KeyMode mode = CCryptoEnv::CBC) {
    return std::make_unique<CCryptoEnv>(JString("MainCryEnv"), asym, asymKeyLen, sym.get(), symKeyLen, mode,
                                        strPad.get(), blkPad.get(), digest.get(), filter.get(), rng.get(), users, keys,
                                        certs, crls, status.get());
  }

  CAsymAlg* asym;
  std::unique_ptr<IvOnlySymAlg> sym;
  std::unique_ptr<OneBytePad> strPad;
  std::unique_ptr<TailBlkPad> blkPad;
  std::unique_ptr<CDigestAlg> digest;
  std::unique_ptr<CFilterAlg> filter;
  std::unique_ptr<CountingRandGen> rng;
  CUserDB* users;
  CPrivKeyDB* keys;
  CSimpCertDB* certs;
  CCRLDB* crls;
  std::unique_ptr<CThreadStatus> status;
  CSymKey* cipherKey;
};

// The terminating zero is not included, and strlen stops at the first zero byte, so this suits
// text but not raw binary data.
CDataBlock bytes(const char* s) { return CDataBlock(reinterpret_cast<const unsigned char*>(s), std::strlen(s)); }

// The configuration: name, algorithms, lengths, mode, stores, generator and
// status.
void expectSameConfiguration(const CCryptoEnv& a, const CCryptoEnv& b) {
  EXPECT_STREQ(a.name().c_str(), b.name().c_str());
  // Algorithms and stores are compared by address: two environments agree only if they point at
  // the very same objects, not at equal ones.
  EXPECT_EQ(a.asymAlg(), b.asymAlg());
  EXPECT_EQ(a.asymKeyLen(), b.asymKeyLen());
  EXPECT_EQ(a.symAlg(), b.symAlg());
  EXPECT_EQ(a.symKeyLen(), b.symKeyLen());
  EXPECT_EQ(a.keyMode(), b.keyMode());
  EXPECT_EQ(a.strPadAlg(), b.strPadAlg());
  EXPECT_EQ(a.blkPadAlg(), b.blkPadAlg());
  EXPECT_EQ(a.digestAlg(), b.digestAlg());
  EXPECT_EQ(a.filterAlg(), b.filterAlg());
  EXPECT_EQ(a.randomGenerator(), b.randomGenerator());
  EXPECT_EQ(a.userDB(), b.userDB());
  EXPECT_EQ(a.privKeyDB(), b.privKeyDB());
  EXPECT_EQ(a.certDB(), b.certDB());
  EXPECT_EQ(a.crlDB(), b.crlDB());
  EXPECT_EQ(a.threadStatus(), b.threadStatus());
}

// Covers the IV, the MRF, the cipher key, the four progress flags and the three state blocks. The
// partial criteria are not among them, so tests that care about that value check it themselves.
void expectNoRunningState(const CCryptoEnv& env) {
  // Both blocks start with a byte in them, so the getters must really empty them for the length
  // checks below to pass.
  CDataBlock iv = bytes("x"), mrf = bytes("x");
  env.getIV(iv);
  env.getMRF(mrf);
  EXPECT_EQ(iv.length(), 0u);
  EXPECT_EQ(mrf.length(), 0u);
  EXPECT_EQ(env.cipherKey(), nullptr);
  EXPECT_EQ(env.cipherNextOK(), 0);
  EXPECT_EQ(env.decipherNextOK(), 0);
  EXPECT_EQ(env.partialNext(), 0);
  EXPECT_EQ(env.readNextOK(), 0);
  EXPECT_EQ(env.digestState(), nullptr);
  EXPECT_EQ(env.filterState(), nullptr);
  EXPECT_EQ(env.unfilterState(), nullptr);
}

}  // namespace

TEST(CCryptoEnv, NameOnlyIsEmptyAndNotComplete) {
  CCryptoEnv env(JString("MainCryEnv"));
  expectSameConfiguration(env, CCryptoEnv(JString("MainCryEnv")));
  EXPECT_EQ(env.asymAlg(), nullptr);
  EXPECT_EQ(env.threadStatus(), nullptr);
  EXPECT_EQ(env.asymKeyLen(), 0);
  EXPECT_EQ(env.keyMode(), 0);
  EXPECT_EQ(env.partialCriteria(), 0);
  expectNoRunningState(env);
  EXPECT_EQ(env.complete(), 0);
  // The setter returns the name now in force, which the plain getter on the next line confirms.
  EXPECT_STREQ(env.name(JString("Other")).c_str(), "Other");
  EXPECT_STREQ(env.name().c_str(), "Other");
}

TEST(CCryptoEnv, FullConstructorFillsTheFieldsInOrder) {
  Parts p;
  // These three values differ from the defaults of env(), so the checks below tell arguments that
  // were passed on from ones that were fixed or swapped.
  auto env = p.env(128, 8, CCryptoEnv::ECB);
  EXPECT_EQ(env->asymAlg(), p.asym);
  EXPECT_EQ(env->asymKeyLen(), 128);
  EXPECT_EQ(env->symAlg(), p.sym.get());
  EXPECT_EQ(env->symKeyLen(), 8);
  EXPECT_EQ(env->keyMode(), CCryptoEnv::ECB);
  EXPECT_EQ(env->strPadAlg(), p.strPad.get());
  EXPECT_EQ(env->blkPadAlg(), p.blkPad.get());
  EXPECT_EQ(env->digestAlg(), p.digest.get());
  EXPECT_EQ(env->filterAlg(), p.filter.get());
  EXPECT_EQ(env->randomGenerator(), p.rng.get());
  EXPECT_EQ(env->userDB(), p.users);
  EXPECT_EQ(env->privKeyDB(), p.keys);
  EXPECT_EQ(env->certDB(), p.certs);
  EXPECT_EQ(env->crlDB(), p.crls);
  EXPECT_EQ(env->threadStatus(), p.status.get());
  expectNoRunningState(*env);
}

TEST(CCryptoEnv, CompleteNeedsEveryAlgorithmStoreAndLength) {
  Parts p;
  EXPECT_EQ(p.env()->complete(), 1);
  EXPECT_EQ(p.env(64, 0)->complete(), 0);
  EXPECT_EQ(p.env(0, 16)->complete(), 0);
  // The key mode, the status and the running state play no part.
  for (int mode : {0, -1, 0x100, 0x200})
    EXPECT_EQ(p.env(64, 16, static_cast<CCryptoEnv::KeyMode>(mode))->complete(), 1);
  auto env = p.env();
  env->threadStatus(nullptr);
  env->cipherKey(p.cipherKey);
  env->setIV(bytes("12345678"));
  EXPECT_EQ(env->complete(), 1);
  // Detaches the key again; the environment only referred to it, and Parts still releases it.
  env->cipherKey(nullptr);

  // Each part missing in turn.
  const std::function<void(CCryptoEnv&)> unset[] = {
      [](CCryptoEnv& e) { e.asymAlg(nullptr); },         [](CCryptoEnv& e) { e.symAlg(nullptr); },
      [](CCryptoEnv& e) { e.strPadAlg(nullptr); },       [](CCryptoEnv& e) { e.blkPadAlg(nullptr); },
      [](CCryptoEnv& e) { e.digestAlg(nullptr); },       [](CCryptoEnv& e) { e.filterAlg(nullptr); },
      [](CCryptoEnv& e) { e.randomGenerator(nullptr); }, [](CCryptoEnv& e) { e.userDB(nullptr); },
      [](CCryptoEnv& e) { e.privKeyDB(nullptr); },       [](CCryptoEnv& e) { e.certDB(nullptr); },
      [](CCryptoEnv& e) { e.crlDB(nullptr); },
  };
  // A fresh environment is needed for each part. With a shared one, the first removal would keep
  // complete() at 0 and hide a later part that is not checked.
  for (size_t i = 0; i < std::size(unset); ++i) {
    auto e = p.env();
    unset[i](*e);
    EXPECT_EQ(e->complete(), 0) << "part " << i;
  }
}

namespace {

// An environment in the middle of a session: a cipher key, an 8-byte IV, an
// MRF, a running encipherment and digest.
struct RunningEnv {
  // The environment is built first because both blocks take its address; this order comes from the
  // member declarations below, not from the initialiser list.
  explicit RunningEnv(Parts& p) : env(p.env()), digestBlock(env.get()), filterBlock(env.get()) {
    // The setters tested here return the value just stored.
    EXPECT_EQ(env->cipherKey(p.cipherKey), p.cipherKey);
    env->setIV(bytes("IV-bytes"));
    env->setMRF(bytes("the MRF"));
    EXPECT_EQ(env->cipherNextOK(1), 1);
    env->decipherNextOK(1);
    env->partialNext(1);
    env->readNextOK(1);
    env->partialCriteria(3);
    EXPECT_EQ(env->digestState(&digestBlock), &digestBlock);
    env->filterState(&filterBlock);
    env->unfilterState(&filterBlock);
  }
  // Members are destroyed in reverse order, so both blocks are gone before the environment that
  // still points at them. Its destructor must therefore not follow those pointers.
  std::unique_ptr<CCryptoEnv> env;
  CCryptoBlock digestBlock;
  CCryptoBlock filterBlock;
};

}  // namespace

TEST(CCryptoEnv, CloneKeepsTheConfigurationAndDropsTheRunningState) {
  Parts p;
  RunningEnv running(p);
  // Passing a pointer selects the clone constructor; passing a reference, as the next test does,
  // makes a full copy.
  CCryptoEnv clone(running.env.get());
  expectSameConfiguration(clone, *running.env);
  expectNoRunningState(clone);
  // The source holds 3 here, so this shows that the criteria are dropped along with the running
  // state.
  EXPECT_EQ(clone.partialCriteria(), 0);

  // The cast picks the constructor that takes an environment. Cloning from null gives an unnamed,
  // incomplete environment.
  CCryptoEnv fromNull(static_cast<const CCryptoEnv*>(nullptr));
  EXPECT_STREQ(fromNull.name().c_str(), "");
  EXPECT_EQ(fromNull.complete(), 0);
}

TEST(CCryptoEnv, CopiesKeepIvAndMrfAndShareTheReferences) {
  Parts p;
  RunningEnv running(p);
  CCryptoEnv copy(*running.env);
  // Starts under another name, so the name check in the loop proves that assignment replaces it.
  CCryptoEnv assigned(JString("Other"));
  assigned = *running.env;
  for (CCryptoEnv* e : {&copy, &assigned}) {
    expectSameConfiguration(*e, *running.env);
    CDataBlock iv, mrf;
    e->getIV(iv);
    e->getMRF(mrf);
    EXPECT_TRUE(iv == bytes("IV-bytes"));
    EXPECT_TRUE(mrf == bytes("the MRF"));
    EXPECT_EQ(e->cipherKey(), p.cipherKey);
    EXPECT_EQ(e->digestState(), &running.digestBlock);
    EXPECT_EQ(e->filterState(), &running.filterBlock);
    EXPECT_EQ(e->cipherNextOK(), 1);
    EXPECT_EQ(e->partialCriteria(), 3);
  }
  // The bytes are the copy's own.
  copy.setIV(bytes("new"));
  // Read from the source after the copy was changed: shared IV storage would show "new" here.
  CDataBlock iv;
  running.env->getIV(iv);
  EXPECT_TRUE(iv == bytes("IV-bytes"));
}

TEST(CCryptoEnv, GenIvDrawsFromTheGenerator) {
  Parts p;
  auto env = p.env();
  // An argument of 1 draws a new IV and 0 empties it without using the generator, as the unchanged
  // count of 8 below shows.
  EXPECT_EQ(env->genIV(1), 0);
  CDataBlock iv;
  env->getIV(iv);
  const unsigned char drawn[8] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
  EXPECT_TRUE(iv == CDataBlock(drawn, 8));
  EXPECT_EQ(p.rng->asked, 8);

  EXPECT_EQ(env->genIV(0), 0);
  env->getIV(iv);
  EXPECT_EQ(iv.length(), 0u);
  EXPECT_EQ(p.rng->asked, 8);

  // Nothing to draw from: an empty IV.
  env->setIV(bytes("old"));
  // The old IV was set just before, so the empty result must come from genIV itself, which still
  // reports success.
  env->randomGenerator(nullptr);
  EXPECT_EQ(env->genIV(1), 0);
  env->getIV(iv);
  EXPECT_EQ(iv.length(), 0u);
}

// Under AddressSanitizer a free by the environment shows as a double free
// or a use after free here.
TEST(CCryptoEnv, DestroyingLeavesWhatItRefersTo) {
  Parts p;
  // The three blocks are declared outside the inner scope, so they outlive the environments that
  // point at them and can be used afterwards.
  auto digestBlock = std::make_unique<CCryptoBlock>(nullptr, reinterpret_cast<const unsigned char*>("abc"), 3);
  auto filterBlock = std::make_unique<CCryptoBlock>(nullptr);
  auto unfilterBlock = std::make_unique<CCryptoBlock>(nullptr);
  {
    RunningEnv running(p);
    // Replaces the blocks that RunningEnv set up and that would vanish with it. The full copy made
    // below carries the same pointers, so they are held by two environments when the scope closes.
    running.env->digestState(digestBlock.get());
    running.env->filterState(filterBlock.get());
    running.env->unfilterState(unfilterBlock.get());
    CCryptoEnv clone(running.env.get());
    CCryptoEnv copy(*running.env);
  }
  // Every object still works; Parts frees them (and the opaque ones are
  // checked untouched) at the end.
  CDataBlock out;
  EXPECT_EQ(p.digest->digest(*digestBlock, out, ONLY), 0);
  EXPECT_EQ(out.length(), 16u);
  EXPECT_EQ(p.filter->filter(*filterBlock, out, ONLY), 0);
  EXPECT_EQ(unfilterBlock->length(), 0u);
  EXPECT_EQ(p.sym->ivLen(), 8);
  // From here the block is worked in place: two bytes drawn, a third added by the stream padding,
  // then padBlock with the same block on both sides, where the offset comes to 0.
  EXPECT_EQ(p.rng->genRand(out, 2), 0);
  EXPECT_EQ(p.strPad->padStream(out, out), 0);
  EXPECT_EQ(p.blkPad->padBlock(out, out, CBlkPadAlg::PAD_PUBLIC), 0);
  EXPECT_EQ(p.status->CurrentErrors(), 0);
}

TEST(CCryptoBlock, ConstructorsCopyTheirBytes) {
  CCryptoEnv env(JString("E"));
  const unsigned char raw[5] = {1, 2, 3, 4, 5};
  const CDataBlock five(raw, 5);
  TQOCRY_UNIT unit{5, const_cast<unsigned char*>(raw)};
  // A unit with a negative length must give an empty block, not a huge one.
  TQOCRY_UNIT negative{-1, const_cast<unsigned char*>(raw)};
  const CCryptoBlock made[] = {
      CCryptoBlock(&env, raw, 5),
      CCryptoBlock(&env, &unit),
      CCryptoBlock(&env, five),
      CCryptoBlock(&env, &negative),
      CCryptoBlock(&env, nullptr),
      CCryptoBlock(&env),
      CCryptoBlock(&env, static_cast<const TQOCRY_UNIT*>(nullptr)),
  };
  for (size_t i = 0; i < std::size(made); ++i) {
    // The first three entries of the array hold the five bytes and the rest are empty, so a new
    // case must be added on the matching side of that border.
    EXPECT_EQ(made[i] == five, i < 3) << i;
    EXPECT_EQ(made[i].length(), i < 3 ? 5u : 0u) << i;
    EXPECT_EQ(made[i].running(), 0);
    EXPECT_EQ(made[i].env(), &env);
  }
  // A plain number reserves space and adds no data: asking for 100 gives length 0 and room for at
  // least 120.
  CCryptoBlock reserved(&env, 100);
  EXPECT_EQ(reserved.length(), 0u);
  EXPECT_GE(reserved.room(), 120u);
}

TEST(CCryptoBlock, CopyTakesTheWorkingRecordsAssignmentKeepsItsOwn) {
  CDigestAlg* md5 = new CMD5Alg;
  CCryptoEnv env(JString("E"));
  env.digestAlg(md5);
  const std::string msg(100, 'm');
  const auto* p = reinterpret_cast<const unsigned char*>(msg.data());

  CCryptoBlock a(&env, p, 64);
  // After FIRST the block's digest record covers the first 64 bytes, and running() reports 1.
  ASSERT_EQ(a.digest(FIRST), 0);
  CCryptoBlock copy(a);
  EXPECT_EQ(copy.running(), 1);
  // set replaces the contents but leaves the copied record alone. LAST then completes 64 + 36 =
  // 100 bytes, which is why the result can equal the digest made in one call below.
  copy.set(p + 64, 36);
  ASSERT_EQ(copy.digest(LAST), 0);
  CCryptoBlock whole(&env, p, 100);
  ASSERT_EQ(whole.digest(ONLY), 0);
  EXPECT_TRUE(copy == whole);

  CCryptoEnv other(JString("Other"));
  CCryptoBlock target(&other, p, 3);
  target = a;
  EXPECT_EQ(target.running(), 1);
  EXPECT_EQ(target.env(), &env);
  // Assignment took over the running flag and the environment but not the record, so the target's
  // MD5 record is still the zeroed one it began with.
  const MDstruct zero{};
  EXPECT_EQ(std::memcmp(&target.md5Record(), &zero, sizeof zero), 0);
  delete md5;
}

TEST(CCryptoBlock, FiltersAndPadsWithTheEnvironmentsAlgorithms) {
  Parts p;
  auto env = p.env();
  const unsigned char raw[2] = {0xAB, 0x01};
  CCryptoBlock b(env.get(), raw, 2);
  // The filter replaces the contents with two hexadecimal characters per byte, so 0xAB 0x01
  // becomes the four characters AB01.
  ASSERT_EQ(b.filter(ONLY), 0);
  EXPECT_TRUE(b == bytes("AB01"));
  ASSERT_EQ(b.unfilter(ONLY), 0);
  EXPECT_TRUE(b == CDataBlock(raw, 2));

  ASSERT_EQ(b.padStream(), 0);
  EXPECT_EQ(b.length(), 3u);
  ASSERT_EQ(b.dePadStream(), 0);
  EXPECT_TRUE(b == CDataBlock(raw, 2));
  CCryptoBlock empty(env.get());
  EXPECT_EQ(empty.dePadStream(), 9);  // the padding's own result

  // Without the algorithm in the environment, or without an environment.
  CCryptoEnv bare(JString("Bare"));
  // One block has an environment without algorithms and the other has no environment; both must
  // answer 5 to every call below and keep their two bytes.
  CCryptoBlock lost(&bare, raw, 2), orphan(nullptr, raw, 2);
  for (CCryptoBlock* x : {&lost, &orphan}) {
    EXPECT_EQ(x->digest(ONLY), 5);
    EXPECT_EQ(x->filter(ONLY), 5);
    EXPECT_EQ(x->unfilter(ONLY), 5);
    EXPECT_EQ(x->padStream(), 5);
    EXPECT_EQ(x->dePadStream(), 5);
    EXPECT_EQ(x->padBlock(CBlkPadAlg::PAD_PRIVATE), 5);
    EXPECT_EQ(x->dePadBlock(CBlkPadAlg::DEPAD_PUBLIC, 2), 5);
    EXPECT_TRUE(*x == CDataBlock(raw, 2));
  }
}

TEST(CCryptoBlock, PadBlockMakesAModulusLengthBlock) {
  Parts p;
  // The 64 is the asymmetric key length, and padBlock must ask the padding for a block of just
  // that size.
  auto env = p.env(64);
  const unsigned char raw[3] = {7, 8, 9};
  CCryptoBlock b(env.get(), raw, 3);
  ASSERT_EQ(b.padBlock(CBlkPadAlg::PAD_PUBLIC), 0);
  EXPECT_EQ(p.blkPad->givenLength, 64u);
  EXPECT_EQ(p.blkPad->lastRule, CBlkPadAlg::PAD_PUBLIC);
  ASSERT_EQ(b.length(), 64u);
  EXPECT_EQ(b.data()[0], 0);  // the work block came zero-filled
  // The input sits at 64 - 3 = 61.
  EXPECT_EQ(std::memcmp(b.data() + 61, raw, 3), 0);

  // De-padding: the length the padding finds replaces the one expected.
  ASSERT_EQ(b.dePadBlock(CBlkPadAlg::DEPAD_PRIVATE, 10), 0);
  EXPECT_EQ(p.blkPad->givenLength, 10u);
  EXPECT_TRUE(b == CDataBlock(raw, 3));

  // A refusing padding: 5, the block as it was.
  p.blkPad->refuse = true;
  // The padding returned 7 and overwrote its work block. The crypto block reports its own 5 and
  // keeps its contents, unlike dePadStream, which passes the padding's result through.
  EXPECT_EQ(b.padBlock(CBlkPadAlg::PAD_PRIVATE), 5);
  EXPECT_TRUE(b == CDataBlock(raw, 3));
  EXPECT_EQ(b.dePadBlock(CBlkPadAlg::DEPAD_PUBLIC, 3), 5);
  EXPECT_TRUE(b == CDataBlock(raw, 3));
}

}  // namespace cryptoenv_test
