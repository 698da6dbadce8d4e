// The two exponentiations of the Chinese-remainder private operation worked
// side by side on the processor's 52-bit multiply-add instructions (AVX-512
// IFMA), where it has them, and the public operation (a short exponent) on
// the same instructions. The arithmetic itself is in ifmakernel.h. Internal
// to qorsa32.
#ifndef QORSA_IFMA_H
#define QORSA_IFMA_H

#include <cstddef>

#include "security/rsa/limb.h"

namespace qorsa {

class Context;
class Number;

// Whether the paired path and the short path below are in use: the ifma
// path of paths.h.
bool pairedModExpAvailable();

// The sizes of the moduli the paired path serves: the primes of 1024-bit and
// 2048-bit keys, of equal or of unequal size.
inline constexpr std::size_t kMinPairedBits = 257;
inline constexpr std::size_t kMaxPairedBits = 1036;

// *r1 = x^e1 mod n1 and *r2 = x^e2 mod n2, the same numbers modExp gives.
// Serves odd moduli of kMinPairedBits to kMaxPairedBits bits and positive
// exponents; false, with nothing computed, for anything else or on a
// processor without the instructions, and the caller takes modExp.
bool pairedModExp(Context& ctx, const Number& x, const Number& e1, const Number& n1, const Number& e2, const Number& n2,
                  Number* r1, Number* r2);

// The moduli of the short path: those of keys up to 2048 bits.
inline constexpr std::size_t kMaxShortBits = 2076;

// *r = base^e mod n for a one-limb exponent, square and multiply on the
// multiply-add units: the public operation. Serves odd moduli of
// kMinPairedBits to kMaxShortBits bits, e > 0 and a base below n that is not
// zero; false, with nothing computed, for anything else or on a processor
// without the instructions.
bool shortModExp(Context& ctx, const Number& base, Limb e, const Number& n, Number* r);

// The Montgomery products of those instructions on numbers, for their tests:
// r[c] = a[c] * b[c] / 2^(52 L) mod n[c] (a[c] * a[c] for a square, b then
// not read), below 2 n[c], for c below count, worked by the kernel for one
// modulus (count 1) or for two side by side (count 2, for 10 and 20 limbs).
// L = limbs, 10, 20 or 40; the moduli odd and below 2^(52 L - 4), the
// operands below twice their moduli. False, with nothing computed, for
// anything else or on a processor without the instructions (whatever the
// path in use).
bool montgomeryProducts(int limbs, bool square, int count, const Number* a, const Number* b, const Number* n,
                        Number* r);

}  // namespace qorsa

#endif  // QORSA_IFMA_H
