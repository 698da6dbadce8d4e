// The exported functions of qorsa32.
#include "security/rsa/qorsa32.h"

#include <new>

#include "security/rsa/bignum.h"
#include "security/rsa/ifma.h"
#include "security/rsa/primes.h"

using namespace qorsa;

namespace {

QoRsaStatus statusOf(int error) {
  switch (error) {
    case kNoError:
      return QORSA_OK;
    case kOutOfMemory:
      return QORSA_ERR_NOMEM;
    case kDivideByZero:
      return QORSA_ERR_DIVZERO;
    default:
      return QORSA_ERR_ARITH;
  }
}

bool validInput(const TQOCRY_UNIT* u) {
  return u != nullptr && u->length >= 0 && (u->length == 0 || u->bytes != nullptr);
}

bool validOutput(const TQOCRY_UNIT* u) { return u != nullptr && u->bytes != nullptr; }

std::size_t lengthOf(const TQOCRY_UNIT* u) { return static_cast<std::size_t>(u->length); }

Number readUnit(Context& ctx, const TQOCRY_UNIT* u) { return readBytes(ctx, u->bytes, lengthOf(u)); }

void writeUnit(const Number& x, TQOCRY_UNIT* u) {
  writeBytes(x, u->bytes);
  u->length = static_cast<short>(byteLength(x));
}

// w = x^y mod n, the number modExp gives. The operation chooses how to
// exponentiate: a public exponent (one limb with at most three bits set) goes
// to the 52-bit multiply-add units where the ifma path is in use and the
// modulus suits them; anything else, and what they decline, to modExp.
Number exponentiate(Context& ctx, const Number& x, const Number& y, const Number& n) {
  const bool publicExponent = !y.negative() && y.limbs() == 1 && __builtin_popcountll(y.low()) <= 3;
  if (publicExponent && n.isOdd() && pairedModExpAvailable()) {
    const Number m = absolute(n);
    Number w;
    if (shortModExp(ctx, modulo(ctx, x, m), y.low(), m, &w)) return w;
  }
  return modExp(ctx, x, y, n);
}

// dp = d mod (p - 1), the remainder taking the sign of d.
Number reduceExponent(Context& ctx, const Number& d, const Number& p) {
  Number r;
  divide(ctx, d, sub(p, Number(1)), nullptr, &r);
  return r;
}

}  // namespace

extern "C" QORSA_API QoRsaStatus QoRsaExp(const TQOCRY_UNIT* base, const TQOCRY_UNIT* exponent,
                                          const TQOCRY_UNIT* modulus, TQOCRY_UNIT* out) {
  if (!validInput(base) || !validInput(exponent) || !validInput(modulus) || !validOutput(out)) return QORSA_ERR_ARITH;
  try {
    Context ctx(lengthOf(modulus) + 16);
    Number w;
    const int error = ctx.run([&] {
      const Number x = readUnit(ctx, base);
      const Number y = readUnit(ctx, exponent);
      const Number n = readUnit(ctx, modulus);
      w = exponentiate(ctx, x, y, n);
    });
    // The output is written also after a failure; it then holds 0.
    writeUnit(error == kNoError ? w : Number(), out);
    return statusOf(error);
  } catch (const std::bad_alloc&) {
    return QORSA_ERR_NOMEM;
  }
}

extern "C" QORSA_API QoRsaStatus QoRsaExpCrt(const TQOCRY_UNIT* base, const TQOCRY_UNIT* d, const TQOCRY_UNIT* p,
                                             const TQOCRY_UNIT* q, TQOCRY_UNIT* out) {
  if (!validInput(base) || !validInput(d) || !validInput(p) || !validInput(q) || !validOutput(out))
    return QORSA_ERR_ARITH;
  try {
    const std::size_t length = lengthOf(p) + lengthOf(q) + 16;
    Context ctx(length);
    Number x, pp, qq, dp, dq, m1, m2, w;
    int error = ctx.run([&] {
      x = readUnit(ctx, base);
      const Number dd = readUnit(ctx, d);
      pp = readUnit(ctx, p);
      qq = readUnit(ctx, q);
      dp = reduceExponent(ctx, dd, pp);
      dq = reduceExponent(ctx, dd, qq);
    });
    // Where the processor has the 52-bit multiply-add units, the two
    // exponentiations run side by side on them. Otherwise (for operands that
    // path does not serve, or should it fail) they run one after the other,
    // sharing nothing (each has its own work space and only reads the
    // operands); the first error in the order m1, m2 is the call's.
    bool paired = false;
    if (error == kNoError) {
      Context both(length);
      paired = both.run([&] { paired = pairedModExp(both, x, dp, pp, dq, qq, &m1, &m2); }) == kNoError && paired;
    }
    if (error == kNoError && !paired) {
      Context first(length);
      error = first.run([&] { m1 = modExp(first, x, dp, pp); });
    }
    if (error == kNoError && !paired) {
      Context second(length);
      error = second.run([&] { m2 = modExp(second, x, dq, qq); });
    }
    if (error == kNoError) {
      error = ctx.run([&] {
        CrtPlan plan;
        if (!plan.setup(ctx, {pp, qq})) ctx.fail(kBadParameters);  // p or q below 2, or not coprime
        w = plan.combine(ctx, {m1, m2});
      });
    }
    if (error == kNoError) writeUnit(w, out);
    return statusOf(error);
  } catch (const std::bad_alloc&) {
    return QORSA_ERR_NOMEM;
  }
}

extern "C" QORSA_API QoRsaStatus QoRsaGetCrt(const TQOCRY_UNIT* p, const TQOCRY_UNIT* q, const TQOCRY_UNIT* d,
                                             TQOCRY_UNIT* dp, TQOCRY_UNIT* dq, TQOCRY_UNIT* qinv) {
  if (!validInput(p) || !validInput(q) || !validInput(d) || !validOutput(dp) || !validOutput(dq) || !validOutput(qinv))
    return QORSA_ERR_ARITH;
  try {
    Context ctx(lengthOf(p) + lengthOf(q) + 16);
    Number vInv, vDp, vDq;
    const int error = ctx.run([&] {
      const Number pp = readUnit(ctx, p);
      const Number qq = readUnit(ctx, q);
      const Number dd = readUnit(ctx, d);
      if (!extendedGcd(ctx, qq, pp, &vInv, nullptr).isOne()) ctx.fail(kBadParameters);  // q has no inverse modulo p
      vDp = reduceExponent(ctx, dd, pp);
      vDq = reduceExponent(ctx, dd, qq);
    });
    if (error == kNoError) {
      writeUnit(vInv, qinv);
      writeUnit(vDp, dp);
      writeUnit(vDq, dq);
    }
    return statusOf(error);
  } catch (const std::bad_alloc&) {
    return QORSA_ERR_NOMEM;
  }
}

extern "C" QORSA_API QoRsaStatus QoRsaGenKey(short bits, TQORSA_RANDSOURCE source, TQORSA_PROGRESS progress,
                                             short exponentChoice, TQOCRY_UNIT* n, TQOCRY_UNIT* e, TQOCRY_UNIT* d,
                                             TQOCRY_UNIT* p, TQOCRY_UNIT* q) {
  if (bits < 128 || bits > 4096) return QORSA_ERR_KEYPARAM;
  if (!validOutput(n) || !validOutput(e) || !validOutput(d) || !validOutput(p) || !validOutput(q))
    return QORSA_ERR_ARITH;
  try {
    Context ctx(static_cast<std::size_t>(bits) / 8 + 16);
    KeyRandom random(ctx, source);
    Progress report(progress);
    PrimeMaker maker(ctx, random, report);
    const std::size_t total = static_cast<std::size_t>(bits);
    const std::size_t pbits = total / 2 - 1;
    const std::size_t qbits = total / 2 + 1 + total % 2;

    QoRsaStatus status = QORSA_OK;
    Number vp, vq, ve, vd, vn;
    int error = ctx.run([&] {
      for (;;) {
        report.report(0, 4);
        if (!maker.strongPrime(pbits, vp)) {
          status = QORSA_ERR_PRIME1;
          return;
        }
        report.report(45, 5);
        if (!maker.strongPrime(qbits, vq)) {
          status = QORSA_ERR_PRIME2;
          return;
        }
        report.report(90, 3);
        const Number phi = multiply(ctx, sub(vp, Number(1)), sub(vq, Number(1)));
        if (exponentChoice == QORSA_EXP_SMALLPRIME) {
          do {
            ve = Number(maker.smallPrime());
          } while (!extendedGcd(ctx, ve, phi, &vd, nullptr).isOne());
        } else if (exponentChoice == QORSA_EXP_F4) {
          ve = Number(65537);
          if (!extendedGcd(ctx, ve, phi, &vd, nullptr).isOne()) continue;  // new primes
        } else {
          status = QORSA_ERR_KEYPARAM;
          return;
        }
        vn = multiply(ctx, vp, vq);
        if (vn.bitLength() != total) {
          status = QORSA_ERR_MODBITS;
          return;
        }
        report.report(95, 3);
        return;
      }
    });
    if (error != kNoError) return statusOf(error);
    if (status != QORSA_OK) return status;

    // Self-test: (2^e)^d mod n must give 2 back.
    Number t;
    error = ctx.run([&] { t = modExp(ctx, exponentiate(ctx, Number(2), ve, vn), vd, vn); });
    if (error != kNoError) {
      // The units are written, with values of no meaning.
      for (TQOCRY_UNIT* u : {n, e, d, p, q}) writeUnit(Number(), u);
      return statusOf(error);
    }
    if (compare(t, Number(2)) != 0) return QORSA_ERR_ARITH;

    writeUnit(vn, n);
    writeUnit(ve, e);
    writeUnit(vd, d);
    writeUnit(vp, p);
    writeUnit(vq, q);
    report.report(100, 3);
    return QORSA_OK;
  } catch (const std::bad_alloc&) {
    return QORSA_ERR_NOMEM;
  }
}

extern "C" QORSA_API void QoRsaVersion(void) {}
