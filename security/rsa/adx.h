// Montgomery products on the processor's MULX, ADCX and ADOX instructions
// (x86-64 with BMI2 and ADX): the adx path of paths.h. Internal to qorsa32.
#ifndef QORSA_ADX_H
#define QORSA_ADX_H

#include <cstddef>

#include "security/rsa/limb.h"

// The products are built where the compiler gives their blocks of the
// running sum the fourteen registers they take: GCC on x86-64 (clang runs
// short of registers for them). Elsewhere paths.h offers no adx path.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QORSA_HAVE_ADX 1
#else
#define QORSA_HAVE_ADX 0
#endif

namespace qorsa {

// The numbers of limbs served: the moduli of 1024-bit and 2048-bit keys and
// the primes of those of them whose primes are of equal size.
inline constexpr bool adxServes(std::size_t k) { return k == 8 || k == 16 || k == 32; }

// r = a * b * 2^(-64K) mod n and r = a * a * 2^(-64K) mod n, for an odd n of
// K limbs, a and b below n, and n0inv = -n^(-1) mod 2^64; r may be a or b.
// work has room for 2K limbs; it holds the unreduced product afterwards, for
// the caller to wipe. Only where adxInUse() (paths.h) says so.
template <std::size_t K>
void adxMultiply(Limb* r, const Limb* a, const Limb* b, const Limb* n, Limb n0inv, Limb* work);
template <std::size_t K>
void adxSquare(Limb* r, const Limb* a, const Limb* n, Limb n0inv, Limb* work);

}  // namespace qorsa

#endif  // QORSA_ADX_H
