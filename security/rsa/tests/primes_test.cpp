// Small primes, trial division and the two prime constructions of key
// generation.
#include "security/rsa/primes.h"

#include <gtest/gtest.h>

#include <set>

#include "security/rsa/tests/test_util.h"

namespace qorsa::primes_test {

using qorsa_test::BnCtx;
using qorsa_test::number;
using qorsa_test::randomNumber;
using qorsa_test::Shape;
using qorsa_test::text;
using qorsa_test::toBn;

namespace {

// Shared by the tests that pass seededSource; each of them seeds it first, so its result does not
// depend on the order of the tests.
std::mt19937_64 g_sourceRng;

short seededSource(short nbits, unsigned short* buffer) {
  auto* bytes = reinterpret_cast<unsigned char*>(buffer);
  for (int i = 0; i < (nbits + 7) / 8; ++i) bytes[i] = static_cast<unsigned char>(g_sourceRng());
  return 0;
}

// Works without the table it is used to judge. The bound has to include d * d == v: for 9 the
// divisor 3 is reached only because 9 <= 9.
bool naivePrime(std::uint64_t v) {
  if (v < 2) return false;
  for (std::uint64_t d = 2; d * d <= v; ++d) {
    if (v % d == 0) return false;
  }
  return true;
}

// BN_check_prime gives 0 for a composite and -1 for an error; comparing with 1 counts both as not
// prime.
bool isPrime(const Number& x) {
  BnCtx ctx(BN_CTX_new());
  return BN_check_prime(toBn(x).get(), ctx.get(), nullptr) == 1;
}

TEST(SmallPrimes, TableHoldsThePrimesBelow65536) {
  EXPECT_EQ(kSmallPrimes[0], 2u);
  EXPECT_EQ(kSmallPrimes[kSmallPrimeCount - 1], 65521u);
  // A zero entry follows the last prime, so the array is one longer than kSmallPrimeCount.
  EXPECT_EQ(kSmallPrimes[kSmallPrimeCount], 0u);
  std::size_t next = 0;
  // Table and numbers are walked upward together, so a missing, extra or misplaced entry makes the
  // next comparison fail. The final count catches entries left over at the end.
  for (std::uint32_t v = 2; v < 65536; ++v) {
    if (naivePrime(v)) {
      ASSERT_LT(next, kSmallPrimeCount);
      ASSERT_EQ(kSmallPrimes[next++], v);
    }
  }
  EXPECT_EQ(next, kSmallPrimeCount);
}

TEST(TrialDivision, JudgesSmallAndLargeCandidates) {
  // Passing means that no table prime other than the candidate itself divides it, not that it is
  // prime: 1 passes too. The value fff10000fff1 is 65521 * (2^32 + 1).
  struct Case {
    const char* hex;
    bool passes;
  } cases[] = {
      {"02", true},             // a table prime
      {"fff1", true},           // 65521, the last table prime
      {"01", true},             // no table prime divides 1
      {"09", false},            //
      {"010001", true},         // 65537: above the table, no factor in it
      {"fff10000fff1", false},  // divisible by 65521
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000001b",
       true},  // not divisible by any table prime (2^316 + 27)
  };
  for (const Case& c : cases) EXPECT_EQ(passesTrialDivision(number(c.hex)), c.passes) << c.hex;
}

TEST(TrialDivision, ProgressionSieveAgreesWithDirectDivision) {
  std::mt19937_64 g(7);
  // The starts differ in how residues move. In the last one the step is a multiple of 2 and of
  // 65521, so the residues by these two primes stay the same for all 300 candidates.
  struct Start {
    Number first, step;
  } starts[] = {
      {Number(1), Number(2)},      // passes through the table primes
      {Number(65000), Number(6)},  // crosses 65536
      {randomNumber(g, 20, Shape::Uniform), randomNumber(g, 12, Shape::Uniform)},
      {randomNumber(g, 33, Shape::Uniform), Number(2 * 65521)},
  };
  for (const Start& s : starts) {
    ProgressionSieve sieve(s.first, s.step);
    Number candidate = s.first;
    for (int i = 0; i < 300; ++i) {
      ASSERT_EQ(sieve.passes(candidate), passesTrialDivision(candidate)) << i;
      // Candidate and sieve must move by one step together; otherwise passes() would judge a
      // number the sieve has not reached.
      candidate = add(candidate, s.step);
      sieve.advance();
    }
  }
}

TEST(PrimeTests, PocklingtonNeedsTheGcdCondition) {
  Context ctx(64);
  KeyRandom random(ctx, nullptr);
  Progress progress(nullptr);
  PrimeMaker maker(ctx, random, progress);
  // Starts as true, so the first expected false has to come from the call.
  bool holds = true;
  // 77 = 7 * 11: 2^3 mod 77 = 8 is not 1, but 2^3 - 1 = 7 shares a factor.
  ASSERT_EQ(ctx.run([&] { holds = maker.pocklington(Number(3), Number(77)); }), 0);
  EXPECT_FALSE(holds);
  // 2^3 mod 7 is 1.
  ASSERT_EQ(ctx.run([&] { holds = maker.pocklington(Number(3), Number(7)); }), 0);
  EXPECT_FALSE(holds);
  // 1019 = 2 * 509 + 1: 2^2 - 1 = 3 is coprime to 1019.
  ASSERT_EQ(ctx.run([&] { holds = maker.pocklington(Number(2), Number(1019)); }), 0);
  EXPECT_TRUE(holds);
  // The Fermat test is the other half of the proof and is tried apart from the gcd condition. 1019
  // is prime and must pass; 1017 = 9 * 113 must fail.
  ASSERT_EQ(ctx.run([&] { holds = maker.fermat(Number(1019)) && !maker.fermat(Number(1017)); }), 0);
  EXPECT_TRUE(holds);
}

TEST(PrimeConstruction, SmallPrimesComeFromTheUpperTable) {
  g_sourceRng.seed(11);
  Context ctx(64);
  KeyRandom random(ctx, seededSource);
  Progress progress(nullptr);
  PrimeMaker maker(ctx, random, progress);
  for (int i = 0; i < 200; ++i) {
    std::uint32_t p = 0;
    ASSERT_EQ(ctx.run([&] { p = maker.smallPrime(); }), 0);
    // Table primes below 256 are left out, so the smallest possible result is 257.
    EXPECT_GE(p, 256u);
    EXPECT_LE(p, 65521u);
    EXPECT_TRUE(naivePrime(p));
  }
}

TEST(PrimeConstruction, ProvablePrimesHaveExactlyTheBitsAsked) {
  // The list needs one element type, and a function and nullptr do not agree on one without the
  // casts.
  for (TQORSA_RANDSOURCE source :
       {static_cast<TQORSA_RANDSOURCE>(seededSource), static_cast<TQORSA_RANDSOURCE>(nullptr)}) {
    g_sourceRng.seed(21);
    // 17 bits is the first length beyond the table, whose primes fit in 16 bits.
    for (std::size_t bits : {17u, 23u, 40u, 64u, 100u, 250u, 512u}) {
      Context ctx(256);
      KeyRandom random(ctx, source);
      Progress progress(nullptr);
      PrimeMaker maker(ctx, random, progress);
      Number p;
      ASSERT_EQ(ctx.run([&] { p = maker.provablePrime(bits); }), 0);
      EXPECT_EQ(p.bitLength(), bits);
      EXPECT_TRUE(isPrime(p)) << text(p);
    }
  }
}

TEST(PrimeConstruction, StrongPrimesHaveTheirTwoTopBitsSet) {
  g_sourceRng.seed(31);
  int reports = 0;
  // A lambda that captures nothing converts to a plain function pointer. It can still name a
  // static local, which is how it reaches this test's count.
  static int* counter = nullptr;
  counter = &reports;
  for (std::size_t bits : {63u, 65u, 200u, 511u, 514u}) {
    Context ctx(256);
    KeyRandom random(ctx, seededSource);
    Progress progress([](unsigned short, unsigned short) { ++*counter; });
    PrimeMaker maker(ctx, random, progress);
    Number p;
    // strongPrime can return false while ctx.run reports success, so status and result are
    // asserted separately.
    bool made = false;
    ASSERT_EQ(ctx.run([&] { made = maker.strongPrime(bits, p); }), 0);
    ASSERT_TRUE(made) << bits;
    EXPECT_EQ(p.bitLength(), bits);
    // bitLength() puts the top bit at bits - 1, so this is the one below it. Two such primes
    // multiply to a number with the full sum of their lengths.
    EXPECT_TRUE(p.bit(bits - 2));
    EXPECT_TRUE(isPrime(p)) << text(p);
  }
  EXPECT_EQ(reports, 5) << "one report between the two phases of each prime";
}

TEST(KeyRandomness, SystemDrawsHaveExactlyTheBitsAsked) {
  Context ctx(64);
  KeyRandom random(ctx, nullptr);
  std::set<std::string> seen;
  for (std::size_t bits : {1u, 7u, 8u, 9u, 63u, 64u, 65u, 200u}) {
    for (int i = 0; i < 20; ++i) {
      Number r;
      ASSERT_EQ(ctx.run([&] { r = random.bits(bits); }), 0);
      EXPECT_EQ(r.bitLength(), bits);
      // Short draws must repeat: with the top bit set, 7 bits leave 64 values and 1 bit leaves
      // one. From 63 bits on, a repeat among 20 draws is practically impossible.
      if (bits >= 63) {
        EXPECT_TRUE(seen.insert(text(r)).second) << "repeated draw";
      }
    }
  }
}

TEST(KeyRandomness, SourceBytesAreReadBigEndianWithNoBitForced) {
  static const unsigned char fixed[] = {0x00, 0x81, 0x02, 0x03};
  Context ctx(64);
  KeyRandom random(ctx, [](short nbits, unsigned short* buffer) -> short {
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    // Each call starts again at fixed[0], so the 27-bit draw reads 00 81 02 03 and the 16-bit draw
    // after it reads 00 81, not the bytes that would follow.
    for (int i = 0; i < (nbits + 7) / 8; ++i) bytes[i] = fixed[i % 4];
    return 0;
  });
  Number r;
  std::uint16_t small = 0;
  ASSERT_EQ(ctx.run([&] {
    r = random.bits(27);
    small = random.draw16();
  }),
            0);
  EXPECT_EQ(text(r), "810203");  // four bytes, the top one zero: nothing forced
  EXPECT_EQ(small, 0x8100);      // the first byte is the low byte
}

}  // namespace

}  // namespace qorsa::primes_test
