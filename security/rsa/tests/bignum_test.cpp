// The big-number arithmetic against OpenSSL's BIGNUM, from 1 to 130 words,
// and its edge cases.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "security/rsa/adx.h"
#include "security/rsa/ifma.h"
#include "security/rsa/tests/test_util.h"

namespace qorsa::bignum_test {

using qorsa_test::Bn;
using qorsa_test::BnCtx;
using qorsa_test::Bytes;
using qorsa_test::kShapes;
using qorsa_test::newBn;
using qorsa_test::number;
using qorsa_test::onEveryPath;
using qorsa_test::randomNumber;
using qorsa_test::Shape;
using qorsa_test::text;
using qorsa_test::toBn;

namespace {

// Words here are 32 bits, so 130 words are 4160 bits. A Context is sized in bytes: bigContext asks
// for 1072, or 268 words, which holds the 260-word product of two operands of the largest size.
constexpr std::size_t kMaxWords = 130;

// A context large enough for every operand of these tests.
Context bigContext() { return Context(4 * (2 * kMaxWords + 8)); }

Number withSign(Number x, bool negative) { return negative ? negate(std::move(x)) : x; }

TEST(BigNumCrossCheck, MultiplyAndSquareMatchOpenSsl) {
  std::mt19937_64 g(101);
  BnCtx bctx(BN_CTX_new());
  for (std::size_t aw = 1; aw <= kMaxWords; ++aw) {
    // The second factor is the shortest, equally long, of random length and the longest, so both
    // balanced and very uneven products occur. The fixed seed repeats the same operands on every
    // run.
    const std::size_t sizes[] = {1, aw, 1 + g() % kMaxWords, kMaxWords};
    for (std::size_t bw : sizes) {
      Context ctx = bigContext();
      const Shape shape = kShapes[(aw + bw) % 5];
      const Number a = withSign(randomNumber(g, aw, shape), g() % 3 == 0);
      const Number b = withSign(randomNumber(g, bw, Shape::Uniform), g() % 3 == 0);
      Number p, sq;
      ASSERT_EQ(ctx.run([&] {
        p = multiply(ctx, a, b);
        // The same object is passed as both factors, so the result must match OpenSSL's separate
        // squaring, also when a is negative.
        sq = multiply(ctx, a, a);
      }),
                0);
      Bn expect = newBn(), expectSq = newBn();
      BN_mul(expect.get(), toBn(a).get(), toBn(b).get(), bctx.get());
      BN_sqr(expectSq.get(), toBn(a).get(), bctx.get());
      ASSERT_EQ(text(p), text(expect.get())) << aw << "x" << bw;
      ASSERT_EQ(text(sq), text(expectSq.get())) << aw;
    }
  }
}

TEST(BigNumCrossCheck, DivisionMatchesOpenSsl) {
  std::mt19937_64 g(202);
  BnCtx bctx(BN_CTX_new());
  for (std::size_t xw = 1; xw <= kMaxWords; ++xw) {
    // For a one-word dividend the divisor 2 is the longer operand, which covers a quotient of 0
    // with the dividend left as remainder.
    const std::size_t divisors[] = {1, 2, (xw + 1) / 2, xw > 1 ? xw - 1 : 1, xw, 1 + g() % xw};
    for (std::size_t yw : divisors) {
      for (Shape shape : kShapes) {
        Context ctx = bigContext();
        const Number x = withSign(randomNumber(g, xw, shape), g() % 4 == 0);
        Number y = withSign(randomNumber(g, yw, kShapes[g() % 5]), g() % 4 == 0);
        if (yw == xw && g() % 2 == 0) {
          // Equal lengths with leading words close together.
          y = absolute(x);
          // The minimum keeps the top limb from wrapping below 0. Together with the random low
          // limb it puts y just above or below the size of x, so the quotient sits at the border
          // between 0 and 1, where an estimate from leading words is easily off by one.
          y.mag.back() -= std::min<Limb>(y.mag.back(), g() % 3);
          y.mag[0] ^= g();
          // The subtraction can clear the top limb, and a Number must not keep leading zero limbs.
          // A divisor that became 0 is replaced, because divide would report an error for it.
          y.normalise();
          if (y.isZero()) y = Number(1);
        }
        Number q, r;
        ASSERT_EQ(ctx.run([&] { divide(ctx, x, y, &q, &r); }), 0);
        Bn eq = newBn(), er = newBn();
        // BN_div truncates toward zero and gives the remainder the sign of the dividend, so the
        // signed operands fix this convention as well: -7 / 2 is -3 with remainder -1.
        // reduceExponent in qorsa32.cpp relies on it for the sign of its result.
        BN_div(eq.get(), er.get(), toBn(x).get(), toBn(y).get(), bctx.get());
        ASSERT_EQ(text(q), text(eq.get())) << xw << "/" << yw;
        ASSERT_EQ(text(r), text(er.get())) << xw << "/" << yw;
      }
    }
  }
}

// A random odd number of exactly `bits` bits, in the given shape below the top bit.
Number oddOfBits(std::mt19937_64& g, std::size_t bits, Shape shape) {
  // Whole 32-bit words are drawn and the excess is shifted out: for 257 bits, 9 words give 288
  // bits and the shift is 31. The shape may leave the top or lowest bit clear, so both are set
  // afterwards.
  Number n = shiftRight(randomNumber(g, (bits + 31) / 32, shape), (bits + 31) / 32 * 32 - bits);
  n.setBit(bits - 1);
  if (!n.isOdd()) n.mag[0] |= 1;
  return n;
}

TEST(BigNumCrossCheck, ModularExponentiationMatchesOpenSsl) {
  BnCtx bctx(BN_CTX_new());
  // Only these modulus sizes get an exponent as long as the modulus, since the cost grows with
  // both lengths; they lie at and next to 512, 1024 and 2048 bits and at the two ends. Other sizes
  // take one to four words.
  const std::set<std::size_t> fullExponent = {1, 2, 3, 16, 17, 32, 33, 64, 65, 130};
  onEveryPath([&] {
    // Seeding inside the callback gives each path the same sequence of operands.
    std::mt19937_64 g(303);
    for (std::size_t nw = 1; nw <= kMaxWords; ++nw) {
      for (bool odd : {true, false}) {
        Context ctx = bigContext();
        Number n = randomNumber(g, nw, kShapes[nw % 5]);
        // Flipping the lowest bit sets the wanted parity but can turn 1 into 0. Moduli 0 and 1 are
        // replaced, as modExp has its own conventions for them, which ModularExponentiationTable
        // covers.
        if (odd != n.isOdd()) n.mag[0] ^= 1;
        n.normalise();
        if (n.isZero() || n.isOne()) n = Number(odd ? 3 : 4);
        const std::size_t yw = fullExponent.count(nw) != 0 ? nw : 1 + g() % 4;
        // The base may be up to two words longer than the modulus, so its first reduction is
        // tested too.
        const Number x = randomNumber(g, 1 + g() % (nw + 2), Shape::Uniform);
        const Number y = randomNumber(g, yw, kShapes[g() % 5]);
        Number w;
        ASSERT_EQ(ctx.run([&] { w = modExp(ctx, x, y, n); }), 0);
        Bn expect = newBn();
        BN_mod_exp(expect.get(), toBn(x).get(), toBn(y).get(), toBn(n).get(), bctx.get());
        ASSERT_EQ(text(w), text(expect.get())) << nw << (odd ? " odd" : " even");
      }
    }
  });
}

// The Montgomery products on MULX, ADCX and ADOX give OpenSSL's, for each
// size they serve, on moduli and operands at the corners of the carries:
// moduli of all ones, with a single high bit, or a limb short of the top
// bit; operands 0, 1, n - 1 and runs of ones.
TEST(BigNumCrossCheck, AdxMontgomeryProductsMatchOpenSsl) {
  if (!pathAvailable(Path::kAdx)) GTEST_SKIP() << "no BMI2 and ADX on this processor";
  std::mt19937_64 g(404);
  BnCtx bctx(BN_CTX_new());
  auto check = [&](auto size) {
    // The size travels in the argument's type, since adxMultiply and adxSquare need it as a
    // template argument and an ordinary parameter is not a constant expression.
    constexpr std::size_t K = decltype(size)::value;
    const std::size_t bits = 64 * K;
    // The shortest modulus, bits - 63, still reaches the top limb with one bit: for K = 8 it has
    // 449 bits, seven full limbs and a 1. So each modulus occupies exactly K limbs, which the
    // comparison with OpenSSL needs.
    std::vector<Number> moduli = {oddOfBits(g, bits, Shape::Uniform), oddOfBits(g, bits, Shape::AllOnes),
                                  oddOfBits(g, bits, Shape::Sparse), oddOfBits(g, bits - 1, Shape::Uniform),
                                  oddOfBits(g, bits - 63, Shape::TopOnes)};
    Number allOnes;
    allOnes.mag.assign(K, ~Limb{0});
    moduli.push_back(allOnes);
    Number highBit;
    highBit.setBit(bits - 1);
    highBit.mag[0] |= 1;
    moduli.push_back(highBit);
    for (const Number& n : moduli) {
      Context ctx = bigContext();
      Number below = sub(n, Number(1));
      // The operands are all below n, the range a Montgomery product expects: the two smallest
      // values, the largest, half the modulus and reduced random numbers.
      std::vector<Number> operands = {Number(), Number(1), below, shiftRight(n, 1)};
      for (Shape shape : kShapes) operands.push_back(modulo(ctx, randomNumber(g, 2 * K, shape), n));
      // Newton's iteration for the inverse of the lowest limb modulo 2^64. An odd number is its
      // own inverse modulo 8, so the start has 3 correct bits, and each round doubles them: 6, 12,
      // 24, 48, 96. The products take the negated inverse, so that n * n0inv is -1 modulo 2^64.
      Limb inv = n.mag[0];
      for (int i = 0; i < 6; ++i) inv *= 2 - n.mag[0] * inv;
      const Limb n0inv = ~inv + 1;
      BN_MONT_CTX* mont = BN_MONT_CTX_new();
      // OpenSSL takes the Montgomery factor R as the power of two at the next whole word above n.
      // As each n fills K limbs, that is 2^(64K), the same R as in the adx products; with a
      // different R the results could not be compared.
      ASSERT_EQ(BN_MONT_CTX_set(mont, toBn(n).get(), bctx.get()), 1);
      auto limbs = [&](const Number& x) {
        std::vector<Limb> v(K, 0);
        // A Number stores no leading zero limbs, while the products read exactly K limbs, so
        // shorter values are padded with zeros.
        std::copy(x.mag.begin(), x.mag.end(), v.begin());
        return v;
      };
      for (const Number& a : operands) {
        const Number& other = operands[g() % operands.size()];
        for (bool square : {false, true}) {
          const Number& b = square ? a : other;
          std::vector<Limb> r(K), work(2 * K);
          const std::vector<Limb> la = limbs(a), lb = limbs(b);
          if (square)
            adxSquare<K>(r.data(), la.data(), n.mag.data(), n0inv, work.data());
          else
            adxMultiply<K>(r.data(), la.data(), lb.data(), n.mag.data(), n0inv, work.data());
          Number got;
          got.mag.assign(r.begin(), r.end());
          // The product always fills K limbs, so leading zeros are dropped before the values are
          // compared as text.
          got.normalise();
          Bn expect = newBn();
          ASSERT_EQ(BN_mod_mul_montgomery(expect.get(), toBn(a).get(), toBn(b).get(), mont, bctx.get()), 1);
          ASSERT_EQ(text(got), text(expect.get()))
              << K << " limbs, n " << text(n) << ", " << text(a) << " * " << text(b);
        }
      }
      BN_MONT_CTX_free(mont);
    }
  };
  check(std::integral_constant<std::size_t, 8>());
  check(std::integral_constant<std::size_t, 16>());
  check(std::integral_constant<std::size_t, 32>());
}

// The paired path on the 52-bit multiply-add units gives what modExp gives,
// at the edges of the sizes it serves, and declines everything else.
TEST(BigNumCrossCheck, PairedExponentiationMatchesModExp) {
  std::mt19937_64 g(505);
  Context ctx = bigContext();
  Number r1, r2;
  const Number n1024 = oddOfBits(g, 1024, Shape::Uniform);
  const Number three(3);
  struct Declined {
    Number n;
    Number e;
  };
  // Each entry breaks one condition of the first half: a modulus of 256 bits, one below the
  // smallest size served here; 1037 bits, one above the largest; an even modulus; a zero exponent;
  // a negative one. The second half is kept servable, so one unsuitable half is enough to decline
  // the pair.
  const Declined declined[] = {{oddOfBits(g, 256, Shape::Uniform), three},
                               {oddOfBits(g, 1037, Shape::Uniform), three},
                               {shiftLeft(oddOfBits(g, 900, Shape::Uniform), 1), three},
                               {n1024, Number()},
                               {n1024, negate(three)}};
  for (const Declined& d : declined) {
    // Starts as true, so that a false afterwards can only come from the call.
    bool paired = true;
    ASSERT_EQ(ctx.run([&] { paired = pairedModExp(ctx, three, d.e, d.n, three, n1024, &r1, &r2); }), 0);
    EXPECT_FALSE(paired) << text(d.n);
  }
  if (!pathAvailable(Path::kIfma)) GTEST_SKIP() << "no AVX-512 IFMA on this processor";
  forcePath(Path::kIfma);
  // A forced path holds for the whole process. The destructor restores the default even when an
  // ASSERT leaves the test early, so later tests are not affected.
  struct Unforce {
    ~Unforce() { unforcePath(); }
  } unforce;

  const std::size_t sizes[] = {257, 511, 512, 513, 516, 517, 700, 1023, 1024, 1025, 1036};
  // The sizes are combined in both orders, so the halves often differ in length and either one can
  // be the longer.
  for (std::size_t b1 : sizes) {
    for (std::size_t b2 : sizes) {
      const Number n1 = oddOfBits(g, b1, kShapes[g() % 5]), n2 = oddOfBits(g, b2, kShapes[g() % 5]);
      // Up to 66 words, or 2112 bits: the base can be longer than both moduli and must be reduced
      // separately for each.
      const Number x = randomNumber(g, 1 + g() % 66, kShapes[g() % 5]);
      const std::size_t exponentWords[] = {1, 4, (b1 + 31) / 32};
      const Number e1 = randomNumber(g, exponentWords[g() % 3], kShapes[g() % 5]);
      // An exponent of 1 in about a quarter of the rounds makes the two halves very unequal in
      // length, although they run side by side.
      const Number e2 = g() % 4 == 0 ? Number(1) : randomNumber(g, (b2 + 31) / 32, kShapes[g() % 5]);
      // pairedModExp declines a zero exponent, so the check that the pair was served would fail.
      if (e1.isZero() || e2.isZero()) continue;
      bool paired = false;
      Number w1, w2;
      ASSERT_EQ(ctx.run([&] {
        paired = pairedModExp(ctx, x, e1, n1, e2, n2, &r1, &r2);
        w1 = modExp(ctx, x, e1, n1);
        w2 = modExp(ctx, x, e2, n2);
      }),
                0);
      ASSERT_TRUE(paired) << b1 << " " << b2;
      EXPECT_EQ(text(r1), text(w1)) << b1 << " " << b2;
      EXPECT_EQ(text(r2), text(w2)) << b1 << " " << b2;
    }
  }
}

// Exponents of one limb with few bits set (the public exponents) take square
// and multiply in modExp, and on the multiply-add units where the ifma path is
// forced and the modulus suits them: both give OpenSSL's values on every
// path, for bases of every kind and moduli on both sides of each size the
// paths serve.
TEST(BigNumCrossCheck, ShortExponentsMatchOpenSsl) {
  std::mt19937_64 g(606);
  BnCtx bctx(BN_CTX_new());
  // At most three bits are set in each, the limit by which exponentiate in qorsa32.cpp recognises
  // a public exponent. The last one uses bits 63, 1 and 0, so the full width of a limb is walked
  // through.
  const std::uint64_t exponents[] = {1, 2, 3, 5, 17, 65537, (std::uint64_t{1} << 32) + 1, 0x8000000000000003};
  const std::size_t sizes[] = {64, 192, 256, 257, 320, 516, 517, 1024, 1036, 1037, 2048, 2076, 2077, 2112, 4096};
  // The generator is seeded outside the callback here, so its sequence runs on and the paths see
  // different operands; each result is checked against OpenSSL on its own.
  onEveryPath([&] {
    for (std::size_t bits : sizes) {
      for (bool odd : {true, false}) {
        Context ctx = bigContext();
        Number n = oddOfBits(g, bits, kShapes[g() % 5]);
        if (!odd) n.mag[0] ^= 1;
        // The base n - 1 stands for -1, so its powers are 1 for even exponents and n - 1 for odd
        // ones. The last base is three words longer than the modulus.
        const Number bases[] = {Number(), Number(1), sub(n, Number(1)),
                                randomNumber(g, (bits + 31) / 32, Shape::Uniform),
                                randomNumber(g, (bits + 31) / 32 + 3, kShapes[g() % 5])};
        for (const Number& x : bases) {
          for (std::uint64_t e : exponents) {
            Number w;
            ASSERT_EQ(ctx.run([&] { w = modExp(ctx, x, Number(e), n); }), 0);
            Bn expect = newBn();
            BN_mod_exp(expect.get(), toBn(x).get(), toBn(Number(e)).get(), toBn(n).get(), bctx.get());
            ASSERT_EQ(text(w), text(expect.get())) << bits << (odd ? " odd " : " even ") << e;
            Number r;
            bool served = false;
            // shortModExp takes only a base already below the modulus, hence the reduction first.
            // Whether it serves the call depends on the path, the size and the parity, so a
            // refusal is accepted here and only a served result is compared.
            ASSERT_EQ(ctx.run([&] { served = shortModExp(ctx, modulo(ctx, x, n), e, n, &r); }), 0);
            if (served) {
              ASSERT_EQ(text(r), text(expect.get())) << bits << " on the multiply-add units " << e;
            }
          }
        }
      }
    }
  });
}

// The short path on the multiply-add units declines what it does not serve.
TEST(BigNumCrossCheck, ShortPathDeclinesWhatItDoesNotServe) {
  forcePath(Path::kIfma);
  struct Unforce {
    ~Unforce() { unforcePath(); }
  } unforce;
  std::mt19937_64 g(707);
  Context ctx = bigContext();
  const Number n = oddOfBits(g, 1024, Shape::Uniform);
  struct Declined {
    Number base;
    Limb e;
    Number n;
  };
  // The first three moduli are too short, too long by one bit, and even. The other entries keep a
  // suitable modulus and show that the exponent must not be 0 and that the base must lie from 1 to
  // n - 1.
  const Declined declined[] = {{Number(3), 3, oddOfBits(g, 256, Shape::Uniform)},
                               {Number(3), 3, oddOfBits(g, 2077, Shape::Uniform)},
                               {Number(3), 3, shiftLeft(oddOfBits(g, 900, Shape::Uniform), 1)},
                               {Number(3), 0, n},
                               {Number(), 3, n},
                               {n, 3, n},
                               {negate(Number(3)), 3, n}};
  for (const Declined& d : declined) {
    // The value 7 is a marker: a declined call must leave the output untouched.
    Number r(7);
    bool served = true;
    ASSERT_EQ(ctx.run([&] { served = shortModExp(ctx, d.base, d.e, d.n, &r); }), 0);
    EXPECT_FALSE(served) << text(d.n) << " " << d.e;
    EXPECT_EQ(text(r), text(Number(7)));
  }
}

// QORSA32_PATH names a path in any case; a path the processor does not run,
// an unknown name or no setting leave the fastest one.
TEST(ArithmeticPaths, SettingChoosesAPathTheProcessorRuns) {
  // The availability check is passed in, so the table gives the same answers on any machine,
  // whatever paths its processor has.
  auto noIfma = [](Path p) { return p != Path::kIfma; };
  struct Case {
    const char* setting;
    Path best;
    Path expected;
  };
  // A setting can choose a path slower or faster than the given best, as long as it is available:
  // "adx" wins over portable, while "ifma" falls back to the best. Spaces are not trimmed, so "adx
  // " counts as an unknown name.
  const Case cases[] = {
      {nullptr, Path::kAdx, Path::kAdx},
      {"portable", Path::kAdx, Path::kPortable},
      {"ADX", Path::kAdx, Path::kAdx},
      {"adx", Path::kPortable, Path::kAdx},
      {"ifma", Path::kAdx, Path::kAdx},
      {"Portable", Path::kAdx, Path::kPortable},
      {"", Path::kAdx, Path::kAdx},
      {"fastest", Path::kPortable, Path::kPortable},
      {"adx ", Path::kPortable, Path::kPortable},
  };
  for (const Case& c : cases) {
    // Streaming a null char pointer is undefined behaviour, so the unset case prints a substitute.
    EXPECT_EQ(pathFromSetting(c.setting, c.best, noIfma), c.expected) << (c.setting ? c.setting : "(none)");
  }
  // Every processor runs the portable path, and a forced path is the one in use.
  ASSERT_FALSE(availablePaths().empty());
  EXPECT_EQ(availablePaths().front(), Path::kPortable);
  for (Path p : availablePaths()) {
    forcePath(p);
    EXPECT_EQ(currentPath(), p) << pathName(p);
  }
  // Without this the last path forced in the loop would stay in use for the tests that follow.
  unforcePath();
}

TEST(BigNumCrossCheck, GcdAndInverseMatchOpenSsl) {
  std::mt19937_64 g(404);
  BnCtx bctx(BN_CTX_new());
  for (std::size_t w = 1; w <= kMaxWords; ++w) {
    for (int round = 0; round < 3; ++round) {
      Context ctx = bigContext();
      Number x = randomNumber(g, w, kShapes[round]);
      Number y = randomNumber(g, 1 + g() % kMaxWords, Shape::Uniform);
      if (round == 2) {
        // A shared factor.
        const Number common = randomNumber(g, 1 + g() % 3, Shape::Uniform);
        // Both numbers get the same factor of one to three words, so the third round covers inputs
        // without an inverse. The other rounds may share a factor by chance, which is why the
        // checks below look at the computed gcd and not at the round.
        x = multiplyUnchecked(x, common);
        y = multiplyUnchecked(y, common);
      }
      Number inv, other;
      Number gcd;
      ASSERT_EQ(ctx.run([&] { gcd = extendedGcd(ctx, x, y, &inv, &other); }), 0);
      Bn eg = newBn();
      BN_gcd(eg.get(), toBn(x).get(), toBn(y).get(), bctx.get());
      ASSERT_EQ(text(gcd), text(eg.get())) << w;
      // x*xd + y*yd = gcd always.
      ASSERT_EQ(text(add(multiplyUnchecked(x, inv), multiplyUnchecked(y, other))), text(gcd));
      // Lehmer's inverse agrees with the plain extended Euclid, and fails
      // exactly when there is no inverse.
      Number lehmer(12345);
      bool invertible = false;
      ASSERT_EQ(ctx.run([&] { invertible = inverseModulo(ctx, x, y, &lehmer); }), 0);
      ASSERT_EQ(invertible, gcd.isOne()) << w;
      if (gcd.isOne()) {
        // BN_mod_inverse returns null when there is no inverse, so it is called only for a gcd of
        // 1. Equal text also shows that inv is already reduced to the range below y, with no
        // negative value left.
        Bn ei(BN_mod_inverse(nullptr, toBn(x).get(), toBn(y).get(), bctx.get()));
        ASSERT_TRUE(ei);
        ASSERT_EQ(text(inv), text(ei.get())) << w;
        ASSERT_EQ(text(lehmer), text(inv)) << w;
      } else {
        // On failure inverseModulo must leave its output alone, so the marker set before the call
        // is still there.
        ASSERT_EQ(text(lehmer), text(Number(12345))) << w;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Edge cases

Number run(Context& ctx, const std::function<Number()>& f, int expectError = 0) {
  // When f raises an error the assignment never happens and the caller gets the initial zero, so a
  // test that expects an error need not look at the result.
  Number r;
  EXPECT_EQ(ctx.run([&] { r = f(); }), expectError);
  return r;
}

TEST(BigNumEdges, ModularExponentiationTable) {
  // The rows fix the order of the special cases: a zero base comes first, then a zero exponent,
  // and only then the modulus matters. So a zero modulus is no error in 0^0 or 5^0, while
  // ErrorNumbers shows that 3^2 with the same modulus is one. For n = 1 a nonzero exponent gives
  // 0.
  struct Case {
    std::uint64_t x, y, n, w;
  } cases[] = {
      {0, 0, 7, 0},                                       // 0^y is 0, also for y = 0
      {0, 5, 7, 0},                                       //
      {0, 0, 0, 0},                                       // whatever n is
      {5, 0, 7, 1},                                       // x^0 is 1
      {5, 0, 1, 1},                                       // also for n = 1
      {5, 0, 0, 1},                                       // whatever n is
      {7, 1, 5, 2},                                       // a base above the modulus is reduced first
      {2, 3, 7, 1},                                       //
      {256, 1, 257, 256}, {3, 4, 1, 0}, {10, 10, 16, 0},  // even modulus
      {3, 5, 16, 3},
  };
  for (const Case& c : cases) {
    Context ctx(16);
    Number w = run(ctx, [&] { return modExp(ctx, Number(c.x), Number(c.y), Number(c.n)); });
    EXPECT_EQ(text(w), text(Number(c.w))) << c.x << "^" << c.y << " mod " << c.n;
  }
}

TEST(BigNumEdges, ErrorNumbers) {
  // A Context keeps its first error and refuses further work, so each error gets its own.
  Context zeroModulus(16);
  run(
      zeroModulus, [&] { return modExp(zeroModulus, Number(3), Number(2), Number()); }, kDivideByZero);

  Context negativeExponent(16);
  run(
      negativeExponent, [&] { return modExp(negativeExponent, Number(3), Number::fromInt(-1), Number(7)); },
      kNegativeExponent);

  Context divByZero(16);
  run(
      divByZero,
      [&] {
        Number q;
        divide(divByZero, Number(9), Number(), &q, nullptr);
        return q;
      },
      kDivideByZero);

  // Capacity 4 words: a product of 3 + 2 words overflows, 2 + 2 does not.
  Context product(16);
  ASSERT_EQ(product.capacityWords(), 4u);
  // The two values are 2^88 and 2^56. Squaring the shorter gives 2^112, 113 bits, which fits the
  // four words; the mixed product is 2^144, 145 bits, and needs a fifth.
  const Number threeWords = number("010000000000000000000000");
  const Number twoWords = number("0100000000000000");
  run(product, [&] { return multiply(product, twoWords, twoWords); });
  run(
      product, [&] { return multiply(product, threeWords, twoWords); }, kOverflow);

  // The first error survives: later operations do not run.
  bool ran = false;
  EXPECT_EQ(product.run([&] { ran = true; }), kOverflow);
  EXPECT_FALSE(ran);

  // With the check off the same product is formed.
  Context unchecked(16);
  unchecked.overflowCheck = false;
  Number big = run(unchecked, [&] { return multiply(unchecked, threeWords, twoWords); });
  EXPECT_EQ(big.words32(), 5u);

  // Reading more bytes than the capacity holds.
  Context read(16);
  // Sixteen bytes fill the capacity exactly and must be accepted. The failing read comes second,
  // because after it this Context would run nothing more.
  Bytes seventeen(17, 1), sixteen(16, 0xFF);
  run(read, [&] { return readBytes(read, sixteen.data(), sixteen.size()); });
  run(
      read, [&] { return readBytes(read, seventeen.data(), seventeen.size()); }, kOverflow);
}

TEST(BigNumEdges, ExtendedGcdTable) {
  // The inverse is checked only where the gcd is 1. For 65537 and 3120, 65537 mod 3120 is 17, and
  // 17 * 2753 = 46801 = 15 * 3120 + 1. The last row shows that the inverse modulo 1 is given as 1,
  // not 0.
  struct Case {
    std::uint64_t x, y, gcd, inverse;
  } cases[] = {
      {3, 7, 1, 5}, {4, 8, 4, 1}, {7, 3, 1, 1}, {65537, 3120, 1, 2753}, {10, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Context ctx(16);
    Number inv;
    Number gcd = run(ctx, [&] { return extendedGcd(ctx, Number(c.x), Number(c.y), &inv, nullptr); });
    EXPECT_EQ(text(gcd), text(Number(c.gcd))) << c.x << "," << c.y;
    if (c.gcd == 1) {
      EXPECT_EQ(text(inv), text(Number(c.inverse))) << c.x << "," << c.y;
    }
  }
}

TEST(BigNumEdges, WritingBytes) {
  // Zero has no value bytes, so only the closing zero byte is written. Leading zeros of the input
  // disappear, inner ones stay, and the nine-byte value crosses the border of a 64-bit limb.
  struct Case {
    const char* hex;
    std::size_t length;
    Bytes written;
  } cases[] = {
      {"", 0, {0x00}},
      {"0100", 2, {0x01, 0x00, 0x00}},
      {"00000001", 1, {0x01, 0x00}},
      {"ffffffffffffffff01", 9, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    const Number x = number(c.hex);
    EXPECT_EQ(byteLength(x), c.length) << c.hex;
    // The filler 0xEE differs from the closing zero, so a byte written too far shows up at index
    // length + 1.
    Bytes out(c.length + 3, 0xEE);
    writeBytes(x, out.data());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(c.length) + 1), c.written) << c.hex;
    EXPECT_EQ(out[c.length + 1], 0xEE) << "nothing written past the zero byte";
  }
}

TEST(BigNumEdges, ChineseRemainders) {
  Context ctx(64);
  CrtPlan plan;
  std::vector<Number> moduli = {Number(11), Number(7), Number(13)};
  ASSERT_TRUE(plan.setup(ctx, moduli));
  // The moduli multiply to 1001, so values up to 1000 are determined by their residues: 500 gives
  // 5, 3 and 6, and combine must return 500. The moduli are deliberately not in order of size.
  for (std::uint64_t v : {0ull, 1ull, 500ull, 1000ull, 1000ull - 1}) {
    Number r = run(ctx, [&] { return plan.combine(ctx, {Number(v % 11), Number(v % 7), Number(v % 13)}); });
    EXPECT_EQ(text(r), text(Number(v)));
  }
  // Unsuitable moduli make setup return false, and the caller has to turn that into an error, as
  // QoRsaExpCrt does.
  CrtPlan bad;
  EXPECT_FALSE(bad.setup(ctx, {Number(11)}));             // fewer than two moduli
  EXPECT_FALSE(bad.setup(ctx, {Number(11), Number(1)}));  // a modulus below 2
  EXPECT_FALSE(bad.setup(ctx, {Number(6), Number(4)}));   // a shared factor
}

TEST(BigNumEdges, GeneratorIsLaggedSubtractWithBorrow) {
  // Seeded with 0 it gives the same sequence on every run, and another seed
  // another sequence.
  SwbGenerator a, b, c;
  a.seed(0);
  b.seed(0);
  c.seed(1);
  std::vector<std::uint32_t> seq;
  bool differs = false;
  for (int i = 0; i < 2000; ++i) {
    seq.push_back(a.draw());
    EXPECT_EQ(seq.back(), b.draw());
    differs = differs || seq.back() != c.draw();
  }
  EXPECT_TRUE(differs);
  // Every output is x(n) = x(n-24) - x(n-37) - borrow with a borrow of 0 or 1.
  for (std::size_t n = 37; n < seq.size(); ++n) {
    // Unsigned subtraction wraps modulo 2^32, as the recurrence does, so what remains is the
    // borrow itself. The check starts at 37, the first output whose two predecessors are both in
    // the sequence.
    const std::uint32_t diff = seq[n - 24] - seq[n - 37] - seq[n];
    EXPECT_LE(diff, 1u) << n;
  }
  // The bits are balanced.
  std::size_t ones = 0;
  for (std::uint32_t v : seq) ones += static_cast<std::size_t>(__builtin_popcount(v));
  // Over 64000 bits the share of ones in a fair sequence has a standard deviation of about 0.002,
  // so the tolerance is about ten times that. The seed is fixed, so the outcome does not vary
  // between runs.
  EXPECT_NEAR(static_cast<double>(ones) / (32.0 * seq.size()), 0.5, 0.02);
}

TEST(BigNumEdges, RandomNumbersFromTheGenerator) {
  Context ctx(128);
  const Number bound = number("0123456789abcdef0123");
  for (int i = 0; i < 200; ++i) {
    Number r = run(ctx, [&] { return randomBelow(ctx, bound); });
    // The values 0 and 1 must never be returned, and the bound itself is excluded.
    EXPECT_GE(compare(r, Number(2)), 0);
    EXPECT_LT(compare(r, bound), 0);
  }
  // The widths lie around the borders of 32-bit words and 64-bit limbs; the result must have
  // exactly the requested length, so its top bit has to be set.
  for (std::size_t bits : {2u, 31u, 32u, 33u, 64u, 65u, 200u}) {
    Number r = run(ctx, [&] { return randomBits(ctx, bits); });
    EXPECT_EQ(r.bitLength(), bits);
  }
}

TEST(BigNumEdges, ShiftsMatchOpenSsl) {
  std::mt19937_64 g(505);
  // Shifts by 0 and by 64 move no bits between neighbouring limbs. They need care because shifting
  // a 64-bit value by 64 is undefined in C++. The operand has up to 224 bits, so the shift by 200
  // moves across several limbs.
  for (std::size_t bits : {0u, 1u, 31u, 32u, 63u, 64u, 65u, 200u}) {
    const Number x = randomNumber(g, 7, Shape::Uniform);
    Bn l = newBn(), r = newBn();
    BN_lshift(l.get(), toBn(x).get(), static_cast<int>(bits));
    BN_rshift(r.get(), toBn(x).get(), static_cast<int>(bits));
    EXPECT_EQ(text(shiftLeft(x, bits)), text(l.get())) << bits;
    EXPECT_EQ(text(shiftRight(x, bits)), text(r.get())) << bits;
  }
}

}  // namespace

}  // namespace qorsa::bignum_test
