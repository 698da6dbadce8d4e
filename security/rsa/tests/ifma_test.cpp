// The arithmetic of the 52-bit multiply-add units (ifmakernel.h): the
// Montgomery products for one modulus and for two side by side, the carries
// between lanes, and the exponentiations over them. Each runs on the model of
// the instructions on every processor, and on the processor's own
// instructions where it has them; the results are held against OpenSSL.
#include "security/rsa/ifma.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "security/rsa/ifmakernel.h"
#include "security/rsa/tests/ifma_model.h"
#include "security/rsa/tests/test_util.h"

namespace qorsa::ifma_test {

using qorsa_test::BnCtx;
using qorsa_test::kShapes;
using qorsa_test::ModelLanes;
using qorsa_test::newBn;
using qorsa_test::randomNumber;
using qorsa_test::Shape;
using qorsa_test::text;
using qorsa_test::toBn;

namespace {

using Model = radix52::Calls<ModelLanes>;

// The products of ifma.h's montgomeryProducts, on the model or the processor.
using Products = std::function<bool(int, bool, int, const Number*, const Number*, const Number*, Number*)>;

Number oddOfBits(std::mt19937_64& g, std::size_t bits, Shape shape) {
  Number n = shiftRight(randomNumber(g, (bits + 31) / 32, shape), (bits + 31) / 32 * 32 - bits);
  n.setBit(bits - 1);
  if (!n.isOdd()) n.mag[0] |= 1;
  return n;
}

Number powerOfTwo(std::size_t bits) { return shiftLeft(Number(1), bits); }

// Moduli of every kind the kernel for `limbs` limbs takes: the shortest and
// the longest it serves for RSA, all ones, a power of two plus one, limbs of
// 52 set bits, and random ones of several shapes.
std::vector<Number> moduliFor(std::mt19937_64& g, int limbs) {
  const std::size_t most = static_cast<std::size_t>(52 * limbs - 4);
  const std::size_t least = limbs == 10 ? kMinPairedBits : most - 519;
  std::vector<Number> moduli = {oddOfBits(g, least, Shape::Uniform),
                                oddOfBits(g, most, Shape::TopOnes),
                                sub(powerOfTwo(most), Number(1)),
                                add(powerOfTwo(most - 1), Number(1)),
                                oddOfBits(g, most - 5, Shape::AllOnes),
                                oddOfBits(g, most - 12, Shape::Sparse),
                                oddOfBits(g, (least + most) / 2, Shape::Uniform)};
  // 52 ones in every limb but the top one.
  Number ones = powerOfTwo(most - 1);
  for (std::size_t bit = 0; bit < 52 * static_cast<std::size_t>(limbs - 1); ++bit) ones.setBit(bit);
  moduli.push_back(ones);
  return moduli;
}

// Operands below 2n at the corners: 0, 1, 2, n - 1, n, n + 1, 2n - 2, 2n - 1,
// and random ones, one with a top limb of ones.
std::vector<Number> operandsFor(std::mt19937_64& g, const Number& n) {
  const Number twice = add(n, n);
  Context ctx(4 * (twice.words32() + 8));
  std::vector<Number> operands = {Number(),
                                  Number(1),
                                  Number(2),
                                  sub(n, Number(1)),
                                  n,
                                  add(n, Number(1)),
                                  sub(twice, Number(2)),
                                  sub(twice, Number(1))};
  for (int i = 0; i < 3; ++i)
    operands.push_back(modulo(ctx, randomNumber(g, twice.words32() + 1, kShapes[g() % 5]), twice));
  return operands;
}

// r is a * b / 2^(52 limbs) mod n, below 2n.
::testing::AssertionResult isMontgomeryProduct(const Number& r, const Number& a, const Number& b, const Number& n,
                                               int limbs) {
  if (r.negative() || compare(r, add(n, n)) >= 0) return ::testing::AssertionFailure() << text(r) << " is not below 2n";
  BnCtx bctx(BN_CTX_new());
  qorsa_test::Bn left = newBn(), right = newBn();
  BN_lshift(left.get(), toBn(r).get(), 52 * limbs);
  BN_mod(left.get(), left.get(), toBn(n).get(), bctx.get());
  BN_mod_mul(right.get(), toBn(a).get(), toBn(b).get(), toBn(n).get(), bctx.get());
  if (BN_cmp(left.get(), right.get()) != 0)
    return ::testing::AssertionFailure() << text(r) << " * R is not " << text(a) << " * " << text(b) << " mod "
                                         << text(n);
  return ::testing::AssertionSuccess();
}

// Every product and square of the corner operands for each modulus, alone
// and (for the sizes of the private operation's halves) side by side with a
// product for another modulus of the size, in both orders: the pair gives
// what each alone gives, and each is the Montgomery product.
void checkProducts(const Products& products, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  for (int limbs : {10, 20, 40}) {
    for (const Number& n : moduliFor(g, limbs)) {
      const std::vector<Number> operands = operandsFor(g, n);
      const Number other = oddOfBits(g, static_cast<std::size_t>(52 * limbs - 4 - g() % 300), kShapes[g() % 5]);
      const std::vector<Number> otherOperands = operandsFor(g, other);
      for (bool square : {false, true}) {
        for (std::size_t i = 0; i < operands.size(); ++i) {
          for (std::size_t j = square ? i : 0; j < (square ? i + 1 : operands.size()); ++j) {
            const Number& a = operands[i];
            const Number& b = operands[j];
            const Number& oa = otherOperands[g() % otherOperands.size()];
            const Number& ob = square ? oa : otherOperands[g() % otherOperands.size()];
            SCOPED_TRACE(::testing::Message() << limbs << " limbs, " << (square ? "square" : "product") << " of "
                                              << text(a) << " and " << text(b) << " mod " << text(n));
            Number alone, otherAlone;
            ASSERT_TRUE(products(limbs, square, 1, &a, &b, &n, &alone));
            ASSERT_TRUE(products(limbs, square, 1, &oa, &ob, &other, &otherAlone));
            EXPECT_TRUE(isMontgomeryProduct(alone, a, b, n, limbs));
            EXPECT_TRUE(isMontgomeryProduct(otherAlone, oa, ob, other, limbs));
            if (limbs == 40) continue;  // the public operation's size: alone only
            const Number as[2] = {a, oa}, bs[2] = {b, ob}, ns[2] = {n, other};
            Number pair[2];
            ASSERT_TRUE(products(limbs, square, 2, as, bs, ns, pair));
            EXPECT_EQ(text(pair[0]), text(alone));
            EXPECT_EQ(text(pair[1]), text(otherAlone));
            const Number swappedAs[2] = {oa, a}, swappedBs[2] = {ob, b}, swappedNs[2] = {other, n};
            ASSERT_TRUE(products(limbs, square, 2, swappedAs, swappedBs, swappedNs, pair));
            EXPECT_EQ(text(pair[0]), text(otherAlone));
            EXPECT_EQ(text(pair[1]), text(alone));
          }
        }
      }
    }
  }
}

TEST(IfmaKernel, PairedProductsEqualSingleOnesOnTheModel) { checkProducts(Model::montgomeryProducts, 1701); }

TEST(IfmaKernel, PairedProductsEqualSingleOnesOnTheProcessor) {
  if (!pathAvailable(Path::kIfma)) GTEST_SKIP() << "no AVX-512 IFMA with VL on this processor";
  checkProducts(montgomeryProducts, 1702);
}

// The processor's instructions give the model's bits, products and squares
// alike, one modulus or two.
TEST(IfmaKernel, ProcessorGivesTheModelsBits) {
  if (!pathAvailable(Path::kIfma)) GTEST_SKIP() << "no AVX-512 IFMA with VL on this processor";
  std::mt19937_64 g(1703);
  for (int limbs : {10, 20, 40}) {
    for (int round = 0; round < 40; ++round) {
      const bool square = round % 2 == 1;
      const int count = limbs == 40 ? 1 : 1 + round % 3 / 2;
      Number a[2], b[2], n[2], model[2], processor[2];
      for (int c = 0; c < count; ++c) {
        n[c] = oddOfBits(g, static_cast<std::size_t>(52 * limbs - 4 - g() % 200), kShapes[g() % 5]);
        const std::vector<Number> operands = operandsFor(g, n[c]);
        a[c] = operands[g() % operands.size()];
        b[c] = operands[g() % operands.size()];
      }
      ASSERT_TRUE(Model::montgomeryProducts(limbs, square, count, a, b, n, model));
      ASSERT_TRUE(montgomeryProducts(limbs, square, count, a, b, n, processor));
      for (int c = 0; c < count; ++c) EXPECT_EQ(text(processor[c]), text(model[c])) << limbs << " " << round;
    }
  }
}

// The products decline what they do not serve, on the model and on the
// processor alike (on a processor without the instructions, everything).
TEST(IfmaKernel, ProductsDeclineWhatTheyDoNotServe) {
  std::mt19937_64 g(1704);
  const Number n = oddOfBits(g, 1000, Shape::Uniform);
  const Number twice = add(n, n);
  struct Case {
    int limbs, count;
    Number a, n;
  } cases[] = {
      {16, 1, Number(3), n},                                          // no kernel of 16 limbs
      {20, 3, Number(3), n},                                          // one or two products only
      {40, 2, Number(3), oddOfBits(g, 2000, Shape::Uniform)},         // forty limbs: one only
      {20, 1, twice, n},                                              // an operand not below 2n
      {20, 1, negate(Number(3)), n},                                  // a negative operand
      {20, 1, Number(3), sub(n, Number(1))},                          // an even modulus
      {20, 1, Number(3), oddOfBits(g, 1037, Shape::Uniform)},         // a modulus too long
      {10, 1, Number(3), oddOfBits(g, 517, Shape::Uniform)},          // for ten limbs
      {40, 1, Number(3), negate(oddOfBits(g, 2000, Shape::Uniform))}  // a negative modulus
  };
  for (const Case& c : cases) {
    const Number as[2] = {c.a, Number(1)}, ns[2] = {c.n, n};
    Number r[2] = {Number(7), Number(7)};
    EXPECT_FALSE(Model::montgomeryProducts(c.limbs, false, c.count, as, as, ns, r)) << c.limbs << " " << text(c.a);
    EXPECT_FALSE(montgomeryProducts(c.limbs, false, c.count, as, as, ns, r)) << c.limbs << " " << text(c.a);
    EXPECT_EQ(text(r[0]), text(Number(7)));
  }
}

// The carries between lanes: each lane's excess moves up, and a carry out of
// a lane ripples through every lane above it that holds 2^52 - 1.
TEST(IfmaKernel, CarriesRippleThroughFullLanes) {
  using K = radix52::Kernel<ModelLanes, 20>;
  constexpr Limb kFull = radix52::kMask;
  std::mt19937_64 g(1705);
  struct Case {
    const char* what;
    std::vector<Limb> lanes;  // from lane 0; the rest zero
  } cases[] = {
      {"nothing to carry", {1, 2, 3, kFull}},
      {"one carry into a full lane, rippling to the top",
       {kFull + 1, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull,
        kFull,     kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, 5}},
      {"a carry over a vector's edge", {0, 0, 0, kFull + 9, kFull, kFull, 7}},
      {"large excesses", {~Limb{0}, ~Limb{0} >> 1, kFull, ~Limb{0} >> 3, 0, kFull, kFull}},
      {"the excess of a lane makes the next full", {Limb{3} << 52, kFull - 3, kFull, kFull, 1}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (int i = 0; i < 200; ++i) {
    Case c{"random", std::vector<Limb>(19)};
    for (Limb& l : c.lanes) {
      const int kind = static_cast<int>(g() % 4);
      l = kind == 0 ? kFull : kind == 1 ? g() : kind == 2 ? (g() & kFull) : kFull + g() % 5;
    }
    all.push_back(c);
  }
  for (const Case& c : all) {
    K::Vector r[K::kVectors] = {};
    Number expect;
    for (std::size_t j = 0; j < c.lanes.size(); ++j) {
      r[j / 4].lane[j % 4] = c.lanes[j];
      expect = add(expect, shiftLeft(Number(c.lanes[j]), 52 * j));
    }
    K::normalise(r);
    radix52::Digits<20> out{};
    for (int v = 0; v < K::kVectors; ++v) ModelLanes::store(out.limb + 4 * v, r[v]);
    for (Limb l : out.limb) EXPECT_LE(l, kFull) << c.what;
    EXPECT_EQ(text(K::fromDigits(out)), text(expect)) << c.what;
  }
}

// BN_mod_exp's x^e mod n.
Number openSslPower(const Number& x, const Number& e, const Number& n) {
  BnCtx bctx(BN_CTX_new());
  qorsa_test::Bn r = newBn();
  BN_mod_exp(r.get(), toBn(x).get(), toBn(e).get(), toBn(n).get(), bctx.get());
  Context ctx(4 * (n.words32() + 8));
  std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(r.get())));
  BN_bn2bin(r.get(), bytes.data());
  return readBytes(ctx, bytes.data(), bytes.size());
}

// The two exponentiations side by side on the model give OpenSSL's values,
// for moduli at the edges of both sizes, in pairs of equal and unequal
// length, bases at the corners and exponents short and long.
TEST(IfmaKernel, PairedExponentiationOnTheModelMatchesOpenSsl) {
  std::mt19937_64 g(1706);
  const std::size_t pairs[][2] = {{257, 300}, {511, 513},   {512, 512},   {516, 257}, {517, 1036},
                                  {700, 700}, {1023, 1025}, {1024, 1024}, {1036, 517}};
  for (const auto& sizes : pairs) {
    const Number n1 = oddOfBits(g, sizes[0], kShapes[g() % 5]), n2 = oddOfBits(g, sizes[1], kShapes[g() % 5]);
    const Number bases[] = {Number(1), sub(n1, Number(1)), randomNumber(g, 66, kShapes[g() % 5])};
    for (const Number& x : bases) {
      const Number e1 = randomNumber(g, (sizes[0] + 31) / 32, kShapes[g() % 5]);
      const Number e2 = g() % 3 == 0 ? Number(1 + g() % 40) : randomNumber(g, (sizes[1] + 31) / 32 + 1, Shape::Uniform);
      Context ctx(4 * (2 * 66 + 8));
      Number r1, r2;
      bool served = false;
      ASSERT_EQ(ctx.run([&] { served = Model::pairedModExp(ctx, x, e1, n1, e2, n2, &r1, &r2); }), 0);
      ASSERT_TRUE(served) << sizes[0] << " " << sizes[1];
      EXPECT_EQ(text(r1), text(openSslPower(x, e1, n1))) << sizes[0] << " " << sizes[1];
      EXPECT_EQ(text(r2), text(openSslPower(x, e2, n2))) << sizes[0] << " " << sizes[1];
    }
  }
  // What it declines: sizes it does not serve, even moduli, exponents that
  // are not positive, and a base that is 0 modulo a modulus.
  const Number n = oddOfBits(g, 1024, Shape::Uniform), three(3);
  struct Declined {
    Number x, n, e;
  } declined[] = {{three, oddOfBits(g, 256, Shape::Uniform), three},
                  {three, oddOfBits(g, 1037, Shape::Uniform), three},
                  {three, shiftLeft(oddOfBits(g, 900, Shape::Uniform), 1), three},
                  {three, n, Number()},
                  {three, n, negate(three)},
                  {n, n, three}};
  for (const Declined& d : declined) {
    Context ctx(4 * (2 * 66 + 8));
    Number r1(7), r2(7);
    bool served = true;
    ASSERT_EQ(ctx.run([&] { served = Model::pairedModExp(ctx, d.x, d.e, d.n, three, n, &r1, &r2); }), 0);
    EXPECT_FALSE(served) << text(d.n);
    EXPECT_EQ(text(r1), text(Number(7)));
  }
}

// Square and multiply for the public exponents on the model gives OpenSSL's
// values at each size the short path serves.
TEST(IfmaKernel, ShortExponentsOnTheModelMatchOpenSsl) {
  std::mt19937_64 g(1707);
  const Limb exponents[] = {1, 2, 3, 17, 65537, 0x8000000000000003};
  for (std::size_t bits : {257, 516, 517, 1024, 1036, 1037, 2048, 2076}) {
    const Number n = oddOfBits(g, bits, kShapes[g() % 5]);
    Context ctx(4 * (2 * 66 + 8));
    const Number bases[] = {Number(1), sub(n, Number(1)), modulo(ctx, randomNumber(g, 66, Shape::Uniform), n)};
    for (const Number& x : bases) {
      for (Limb e : exponents) {
        Number r;
        bool served = false;
        ASSERT_EQ(ctx.run([&] { served = Model::shortModExp(ctx, x, e, n, &r); }), 0);
        ASSERT_TRUE(served) << bits;
        EXPECT_EQ(text(r), text(openSslPower(x, Number(e), n))) << bits << " " << e;
      }
    }
  }
}

}  // namespace

}  // namespace qorsa::ifma_test
