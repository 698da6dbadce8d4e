#include "security/rsa/ifma.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "security/rsa/bignum.h"
#include "security/rsa/paths.h"

#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12's header reads an unset value in two of its own helpers (the lane
// casts), which its -Wuninitialized (-Wmaybe-uninitialized when optimised
// under the sanitizers) reports at every use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#define QORSA_IFMA_INSTRUCTIONS 1
#include "security/rsa/ifmakernel.h"
#endif

namespace qorsa {

#if defined(QORSA_IFMA_INSTRUCTIONS)

namespace {

using Calls = radix52::Calls<radix52::Avx512Lanes>;

}  // namespace

bool pairedModExpAvailable() { return currentPath() == Path::kIfma; }

bool pairedModExp(Context& ctx, const Number& x, const Number& e1, const Number& n1, const Number& e2, const Number& n2,
                  Number* r1, Number* r2) {
  return pairedModExpAvailable() && Calls::pairedModExp(ctx, x, e1, n1, e2, n2, r1, r2);
}

bool shortModExp(Context& ctx, const Number& base, Limb e, const Number& n, Number* r) {
  return pairedModExpAvailable() && Calls::shortModExp(ctx, base, e, n, r);
}

bool montgomeryProducts(int limbs, bool square, int count, const Number* a, const Number* b, const Number* n,
                        Number* r) {
  return pathAvailable(Path::kIfma) && Calls::montgomeryProducts(limbs, square, count, a, b, n, r);
}

#else

bool pairedModExpAvailable() { return false; }

bool pairedModExp(Context&, const Number&, const Number&, const Number&, const Number&, const Number&, Number*,
                  Number*) {
  return false;
}

bool shortModExp(Context&, const Number&, Limb, const Number&, Number*) { return false; }

bool montgomeryProducts(int, bool, int, const Number*, const Number*, const Number*, Number*) { return false; }

#endif

}  // namespace qorsa
