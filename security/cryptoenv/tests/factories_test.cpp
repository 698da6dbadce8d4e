/*
 * Checks which digest and padding objects the factories make, by name and by signature algorithm
 * number. Each result is reduced to a small kind code by dynamic type, with null as 0, so a table
 * row can state the expected outcome, refusals included. The last test follows the generator
 * pointer into the PKCS #1 padding. No digest or padding is computed here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "security/cryptoenv/qocry32.h"

namespace factories_test {

namespace {

using ALG = AlgorithmIdentifier::ALG;

// 0 no object, 1 MD5 / ISO 9796, 2 SHA-1 / PKCS #1.
int digestKind(CDigestAlg* alg) {
  if (!alg) return 0;
  // The cast tells the class; type and length are then checked on the same object, so a right
  // class with wrong properties also fails.
  if (dynamic_cast<CMD5Alg*>(alg)) {
    EXPECT_EQ(alg->digestType(), CCryptoEnv::MD5);
    EXPECT_EQ(alg->digestLen(), 16);
    return 1;
  }
  EXPECT_NE(dynamic_cast<CSHA1Alg*>(alg), nullptr);
  EXPECT_EQ(alg->digestType(), CCryptoEnv::SHA1);
  EXPECT_EQ(alg->digestLen(), 20);
  return 2;
}

// Same codes as digestKind. An object of an unknown class still returns 2, but the expectation
// before it fails the test.
int padKind(CBlkPadAlg* alg) {
  if (!alg) return 0;
  if (dynamic_cast<CISO9796PadAlg*>(alg)) return 1;
  EXPECT_NE(dynamic_cast<CPKCSBlockPadAlg*>(alg), nullptr);
  return 2;
}

// A generator that hands out nothing: only its address matters here.
class NullRandGen : public CRandGen {
 public:
  // Nonzero means refusal, so a padding that did ask for bytes would get none.
  short genRand(CDataBlock&, short) override { return 5; }
  TQORSA_RANDSOURCE qorsaRandSource() override { return nullptr; }
  void setup(CCryptoEnv*, CSymKey*) override {}
};

}  // namespace

// Names match in all upper or all lower case only; mixed case, stray spaces and longer names give
// no object.
TEST(NewDigestAlg, ByExactName) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {
      {"MD5", 1},  {"md5", 1},  {"SHA", 2}, {"SHA-1", 2}, {"sha", 2}, {"sha-1", 2},  {"Sha-1", 0},
      {" sha", 0}, {"sha ", 0}, {"Md5", 0}, {"SHA1", 0},  {"", 0},    {"sha-12", 0}, {"MD5\n", 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CDigestAlg> alg(CDigestAlg::NewDigestAlg(JString(c.name)));
    EXPECT_EQ(digestKind(alg.get()), c.kind) << '"' << c.name << '"';
  }
  // Five bytes with a zero after "sha": a comparison that stopped at the zero would wrongly make a
  // SHA-1 object.
  std::unique_ptr<CDigestAlg> cut(CDigestAlg::NewDigestAlg(JString::fromBytes("sha\0x", 5)));
  EXPECT_EQ(cut, nullptr);
}

TEST(NewBlkPadAlg, ByExactName) {
  NullRandGen rng;
  const struct {
    const char* name;
    int kind;
  } cases[] = {
      {"ISO9796", 1}, {"iso9796", 1}, {"PKCS1BLK", 2},  {"pkcs1blk", 2},
      {"Iso9796", 0}, {"PKCS1", 0},   {" pkcs1blk", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CBlkPadAlg> alg(CBlkPadAlg::NewBlkPadAlg(JString(c.name), &rng));
    EXPECT_EQ(padKind(alg.get()), c.kind) << '"' << c.name << '"';
  }
}

TEST(Factories, BySignatureAlgorithm) {
  NullRandGen rng;
  const struct {
    int alg;
    int digest;
    int pad;
  } cases[] = {
      {0, 0, 1},  // rsa: padding alone
      {1, 0, 0},  // md5 and sha1: bare digests give neither
      {2, 0, 0}, {3, 1, 1}, {4, 2, 1}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 1, 2}, {9, 2, 2}, {10, 0, 0}, {-1, 0, 0},
  };
  for (const auto& c : cases) {
    // The row {8, 1, 2} expects ALG 8 to give MD5 with PKCS #1 padding.
    ALG alg = static_cast<ALG>(c.alg);
    std::unique_ptr<CDigestAlg> digest(CDigestAlg::NewDigestAlg(alg));
    std::unique_ptr<CBlkPadAlg> pad(CBlkPadAlg::NewBlkPadAlg(alg, &rng));
    EXPECT_EQ(digestKind(digest.get()), c.digest) << "ALG " << c.alg;
    EXPECT_EQ(padKind(pad.get()), c.pad) << "ALG " << c.alg;
  }
}

TEST(Factories, PkcsPaddingHoldsTheGeneratorGiven) {
  // Two generators, so that a mix-up shows in the addresses. They are locals, so a padding must
  // not delete them.
  NullRandGen rng, other;
  std::unique_ptr<CBlkPadAlg> byName(CBlkPadAlg::NewBlkPadAlg(JString("PKCS1BLK"), &rng));
  std::unique_ptr<CBlkPadAlg> byAlg(CBlkPadAlg::NewBlkPadAlg(ALG::sha1_rsa_pkcs, &other));
  auto* named = dynamic_cast<CPKCSBlockPadAlg*>(byName.get());
  auto* identified = dynamic_cast<CPKCSBlockPadAlg*>(byAlg.get());
  ASSERT_NE(named, nullptr);
  ASSERT_NE(identified, nullptr);
  EXPECT_EQ(named->randomGenerator(), &rng);
  EXPECT_EQ(identified->randomGenerator(), &other);
  // A copy shares the generator of its source.
  CPKCSBlockPadAlg copy(*identified);
  EXPECT_EQ(copy.randomGenerator(), &other);
  std::unique_ptr<CBlkPadAlg> none(CBlkPadAlg::NewBlkPadAlg(JString("pkcs1blk"), nullptr));
  EXPECT_EQ(dynamic_cast<CPKCSBlockPadAlg*>(none.get())->randomGenerator(), nullptr);
}

}  // namespace factories_test
