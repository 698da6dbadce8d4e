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

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi2,avx512f,avx512vl,avx512ifma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi2,avx512f,avx512vl,avx512ifma")
#endif

// The processor's instructions for the arithmetic of ifmakernel.h: AVX-512
// IFMA on 256-bit vectors (four lanes), with the AVX-512 masks.
struct Avx512Lanes {
  using Vector = __m256i;

  [[gnu::always_inline]] static inline Vector zero() { return _mm256_setzero_si256(); }
  [[gnu::always_inline]] static inline Vector load(const Limb* p) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
  }
  [[gnu::always_inline]] static inline void store(Limb* p, Vector v) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
  }
  [[gnu::always_inline]] static inline Vector broadcast(Limb x) {
    return _mm256_set1_epi64x(static_cast<long long>(x));
  }
  [[gnu::always_inline]] static inline Vector maddLo(Vector acc, Vector a, Vector b) {
    return _mm256_madd52lo_epu64(acc, a, b);
  }
  [[gnu::always_inline]] static inline Vector maddHi(Vector acc, Vector a, Vector b) {
    return _mm256_madd52hi_epu64(acc, a, b);
  }
  [[gnu::always_inline]] static inline Vector shiftDown(Vector hi, Vector lo) { return _mm256_alignr_epi64(hi, lo, 1); }
  [[gnu::always_inline]] static inline Vector shiftUp(Vector hi, Vector lo) { return _mm256_alignr_epi64(hi, lo, 3); }
  [[gnu::always_inline]] static inline Limb lane1(Vector v) {
    return static_cast<Limb>(_mm_extract_epi64(_mm256_castsi256_si128(v), 1));
  }
  [[gnu::always_inline]] static inline Vector withLane0(Vector v, Limb x) {
    return _mm256_mask_set1_epi64(v, 1, static_cast<long long>(x));
  }
  [[gnu::always_inline]] static inline Vector add(Vector a, Vector b) { return _mm256_add_epi64(a, b); }
  [[gnu::always_inline]] static inline Vector low52(Vector v) { return _mm256_and_si256(v, broadcast(radix52::kMask)); }
  [[gnu::always_inline]] static inline Vector shiftRight(Vector v, int bits) { return _mm256_srli_epi64(v, bits); }
  [[gnu::always_inline]] static inline unsigned above52(Vector v) {
    return _mm256_cmpgt_epu64_mask(v, broadcast(radix52::kMask));
  }
  [[gnu::always_inline]] static inline unsigned equal52(Vector v) {
    return _mm256_cmpeq_epu64_mask(v, broadcast(radix52::kMask));
  }
  [[gnu::always_inline]] static inline unsigned same(Vector a, Vector b) { return _mm256_cmpeq_epu64_mask(a, b); }
  [[gnu::always_inline]] static inline Vector addOne(Vector v, unsigned mask) {
    return _mm256_mask_add_epi64(v, static_cast<__mmask8>(mask), v, broadcast(1));
  }
  [[gnu::always_inline]] static inline Vector blend(unsigned mask, Vector a, Vector b) {
    return _mm256_mask_blend_epi64(static_cast<__mmask8>(mask), a, b);
  }
  [[gnu::always_inline]] static inline Vector keep(unsigned mask, Vector v) {
    return _mm256_maskz_mov_epi64(static_cast<__mmask8>(mask), v);
  }
};

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

using Calls = radix52::Calls<Avx512Lanes>;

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
