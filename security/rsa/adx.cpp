#include "security/rsa/adx.h"

#include <cstdlib>

#if QORSA_HAVE_ADX
#include <immintrin.h>
#endif

namespace qorsa {

#if QORSA_HAVE_ADX

namespace {

// The products work on blocks of eight rows by eight limbs, the running sum
// in registers. A row adds x * y[0 .. 8) to the window T0 .. T7 of the sum
// (limbs p .. p + 7): MULX forms each limb's product, ADCX adds the low
// halves along the carry flag and ADOX the high halves, one limb up, along
// the overflow flag, so the two chains run side by side. The last high half
// H, with limb p + 8 of the sum (from memory) and the carry limb c of the
// row before, becomes the window's new top limb; T0 is complete and goes to
// memory, and the flags fold into c (at most 1), the carry into limb p + 9.
// The nine registers w0 .. w8 take the window in turn, one place further for
// each row.
// clang-format off
#define QORSA_STEP(J, TJ, TJ1, H)             \
  "mulxq " #J "*8(%[y]), %[lo], %[" H "]\n\t" \
  "adcxq %[lo], %[" TJ "]\n\t"                \
  "adoxq %[" H "], %[" TJ1 "]\n\t"
#define QORSA_ROW(R, T0, T1, T2, T3, T4, T5, T6, T7, H) \
  "xorl %k[lo], %k[lo]\n\t"                             \
  QORSA_STEP(0, T0, T1, H)                              \
  QORSA_STEP(1, T1, T2, H)                              \
  QORSA_STEP(2, T2, T3, H)                              \
  QORSA_STEP(3, T3, T4, H)                              \
  QORSA_STEP(4, T4, T5, H)                              \
  QORSA_STEP(5, T5, T6, H)                              \
  QORSA_STEP(6, T6, T7, H)                              \
  "mulxq 56(%[y]), %[lo], %[" H "]\n\t"                 \
  "adcxq %[lo], %[" T7 "]\n\t"                          \
  "adoxq " #R "*8+64(%[t]), %[" H "]\n\t"               \
  "adcxq %[c], %[" H "]\n\t"                            \
  "movq %[" T0 "], " #R "*8(%[t])\n\t"                  \
  "movl $0, %k[c]\n\t"                                  \
  "movl $0, %k[" T0 "]\n\t"                             \
  "adcxq %[c], %[c]\n\t"                                \
  "adoxq %[" T0 "], %[c]\n\t"
// Row R with x the R-th multiplier given.
#define QORSA_ROW_NEXT(R, T0, T1, T2, T3, T4, T5, T6, T7, H) \
  "movq " #R "*8+%[m], %%rdx\n\t" QORSA_ROW(R, T0, T1, T2, T3, T4, T5, T6, T7, H)
// Row R of a reduction: x = T0 * k makes T0 zero, and is kept as the R-th
// multiplier for the blocks further on.
#define QORSA_ROW_FIRST(R, T0, T1, T2, T3, T4, T5, T6, T7, H) \
  "movq %[" T0 "], %%rdx\n\t"                                 \
  "imulq %[k], %%rdx\n\t"                                     \
  "movq %%rdx, " #R "*8+%[m]\n\t" QORSA_ROW(R, T0, T1, T2, T3, T4, T5, T6, T7, H)
// clang-format on

struct Window {
  Limb w[9];  // w[0 .. 8) the limbs p .. p + 7, w[8] free
};

// Eight rows on the window at limb p of the sum (t points there): row r
// adds m[r] * y[0 .. 8) at limb p + r. With kFirst the multipliers are
// those of a reduction, worked out here into m.
template <bool kFirst>
[[gnu::always_inline]] inline void block(Window& v, Limb& c, Limb* t, const Limb* y, Limb (&m)[8], Limb k) {
  Limb lo, x;
  // clang-format off
  if constexpr (kFirst) {
    asm volatile(QORSA_ROW_FIRST(0, "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8")
      QORSA_ROW_FIRST(1, "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w0")
      QORSA_ROW_FIRST(2, "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w0", "w1")
      QORSA_ROW_FIRST(3, "w3", "w4", "w5", "w6", "w7", "w8", "w0", "w1", "w2")
      QORSA_ROW_FIRST(4, "w4", "w5", "w6", "w7", "w8", "w0", "w1", "w2", "w3")
      QORSA_ROW_FIRST(5, "w5", "w6", "w7", "w8", "w0", "w1", "w2", "w3", "w4")
      QORSA_ROW_FIRST(6, "w6", "w7", "w8", "w0", "w1", "w2", "w3", "w4", "w5")
      QORSA_ROW_FIRST(7, "w7", "w8", "w0", "w1", "w2", "w3", "w4", "w5", "w6")
        : [w0] "+&r"(v.w[0]), [w1] "+&r"(v.w[1]), [w2] "+&r"(v.w[2]), [w3] "+&r"(v.w[3]), [w4] "+&r"(v.w[4]),
          [w5] "+&r"(v.w[5]), [w6] "+&r"(v.w[6]), [w7] "+&r"(v.w[7]), [w8] "+&r"(v.w[8]), [c] "+&r"(c),
          [lo] "=&r"(lo), "=&d"(x), [m] "+m"(m)
        : [t] "r"(t), [y] "r"(y), [k] "m"(k)
        : "cc", "memory");
  } else {
    asm volatile(QORSA_ROW_NEXT(0, "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8")
      QORSA_ROW_NEXT(1, "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w0")
      QORSA_ROW_NEXT(2, "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w0", "w1")
      QORSA_ROW_NEXT(3, "w3", "w4", "w5", "w6", "w7", "w8", "w0", "w1", "w2")
      QORSA_ROW_NEXT(4, "w4", "w5", "w6", "w7", "w8", "w0", "w1", "w2", "w3")
      QORSA_ROW_NEXT(5, "w5", "w6", "w7", "w8", "w0", "w1", "w2", "w3", "w4")
      QORSA_ROW_NEXT(6, "w6", "w7", "w8", "w0", "w1", "w2", "w3", "w4", "w5")
      QORSA_ROW_NEXT(7, "w7", "w8", "w0", "w1", "w2", "w3", "w4", "w5", "w6")
        : [w0] "+&r"(v.w[0]), [w1] "+&r"(v.w[1]), [w2] "+&r"(v.w[2]), [w3] "+&r"(v.w[3]), [w4] "+&r"(v.w[4]),
          [w5] "+&r"(v.w[5]), [w6] "+&r"(v.w[6]), [w7] "+&r"(v.w[7]), [w8] "+&r"(v.w[8]), [c] "+&r"(c),
          [lo] "=&r"(lo), "=&d"(x), [m] "+m"(m)
        : [t] "r"(t), [y] "r"(y)
        : "cc", "memory");
  }
  // clang-format on
  // The window moved one place a row: it is now w8, w0 .. w6.
  const Window old = v;
  v.w[0] = old.w[8];
#pragma GCC unroll 8
  for (int i = 1; i < 9; ++i) v.w[i] = old.w[i - 1];
}

#undef QORSA_STEP
#undef QORSA_ROW
#undef QORSA_ROW_NEXT
#undef QORSA_ROW_FIRST

// Adds c at limb `from` of t[0 .. 2K) and carries; returns the carry out.
template <std::size_t K>
Limb carryUp(Limb* t, std::size_t from, Limb c) {
  unsigned char carry = static_cast<unsigned char>(c);
  for (std::size_t i = from; i < 2 * K; ++i) {
    unsigned long long s;
    carry = _addcarry_u64(carry, t[i], 0, &s);
    t[i] = s;
  }
  return carry;
}

// Rows from..from+7 of x * y (x[from .. from + 8) the multipliers) added to
// t from limb from + 8 * firstBlock, block by block of y.
template <std::size_t K>
void addRows(Limb* t, const Limb* x, std::size_t from, const Limb* y, std::size_t firstBlock) {
  // The eight-limb copies are unrolled so that the window's limbs load
  // straight into its registers (the build keeps loops from becoming block
  // copies).
  Limb m[8];
#pragma GCC unroll 8
  for (int r = 0; r < 8; ++r) m[r] = x[from + r];
  Window v;
  const std::size_t base = from + 8 * firstBlock;
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) v.w[i] = t[base + i];
  v.w[8] = 0;
  Limb c = 0;
  for (std::size_t b = firstBlock; b < K / 8; ++b) block<false>(v, c, t + from + 8 * b, y + 8 * b, m, 0);
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) t[from + K + i] = v.w[i];
  carryUp<K>(t, from + K + 8, c);
}

// t[0 .. 16) = the cross products a[i] * a[j], i < j, of eight limbs, in
// registers: limb p of the sum lives in w(p mod 8). Row i adds a[i] *
// a[i+1 ..] from limb 2i + 1; its top limb i + 8 starts at zero, and it
// leaves limbs 2i + 1 and 2i + 2 complete. Nothing carries out of a row:
// the rows so far are below 2^(64(i + 9)).
// clang-format off
#define QORSA_TRI_ROW(I, TOP)      \
  "movq " #I "*8(%[a]), %%rdx\n\t" \
  "xorl %k[" TOP "], %k[" TOP "]\n\t"
#define QORSA_TRI_STEP(J, P, P1)           \
  "mulxq " #J "*8(%[a]), %[lo], %[hi]\n\t" \
  "adcxq %[lo], %[" P "]\n\t"              \
  "adoxq %[hi], %[" P1 "]\n\t"
#define QORSA_TRI_END(TOP, P, RP, Q, RQ) \
  "adcxq %[z], %[" TOP "]\n\t"           \
  "movq %[" RP "], " #P "*8(%[t])\n\t"   \
  "movq %[" RQ "], " #Q "*8(%[t])\n\t"

void crossProducts8(Limb* t, const Limb* a) {
  Limb w0, w1, w2, w3, w4, w5, w6, w7, lo, hi, z, x;
  asm volatile(
      "xorl %k[z], %k[z]\n\t"
      "xorl %k[w1], %k[w1]\n\t"
      "xorl %k[w2], %k[w2]\n\t"
      "xorl %k[w3], %k[w3]\n\t"
      "xorl %k[w4], %k[w4]\n\t"
      "xorl %k[w5], %k[w5]\n\t"
      "xorl %k[w6], %k[w6]\n\t"
      "xorl %k[w7], %k[w7]\n\t"
      "movq %[z], 0(%[t])\n\t"
      "movq %[z], 120(%[t])\n\t"
      QORSA_TRI_ROW(0, "w0") QORSA_TRI_STEP(1, "w1", "w2") QORSA_TRI_STEP(2, "w2", "w3") QORSA_TRI_STEP(3, "w3", "w4") QORSA_TRI_STEP(4, "w4", "w5") QORSA_TRI_STEP(5, "w5", "w6") QORSA_TRI_STEP(6, "w6", "w7") QORSA_TRI_STEP(7, "w7", "w0") QORSA_TRI_END("w0", 1, "w1", 2, "w2")
      QORSA_TRI_ROW(1, "w1") QORSA_TRI_STEP(2, "w3", "w4") QORSA_TRI_STEP(3, "w4", "w5") QORSA_TRI_STEP(4, "w5", "w6") QORSA_TRI_STEP(5, "w6", "w7") QORSA_TRI_STEP(6, "w7", "w0") QORSA_TRI_STEP(7, "w0", "w1") QORSA_TRI_END("w1", 3, "w3", 4, "w4")
      QORSA_TRI_ROW(2, "w2") QORSA_TRI_STEP(3, "w5", "w6") QORSA_TRI_STEP(4, "w6", "w7") QORSA_TRI_STEP(5, "w7", "w0") QORSA_TRI_STEP(6, "w0", "w1") QORSA_TRI_STEP(7, "w1", "w2") QORSA_TRI_END("w2", 5, "w5", 6, "w6")
      QORSA_TRI_ROW(3, "w3") QORSA_TRI_STEP(4, "w7", "w0") QORSA_TRI_STEP(5, "w0", "w1") QORSA_TRI_STEP(6, "w1", "w2") QORSA_TRI_STEP(7, "w2", "w3") QORSA_TRI_END("w3", 7, "w7", 8, "w0")
      QORSA_TRI_ROW(4, "w4") QORSA_TRI_STEP(5, "w1", "w2") QORSA_TRI_STEP(6, "w2", "w3") QORSA_TRI_STEP(7, "w3", "w4") QORSA_TRI_END("w4", 9, "w1", 10, "w2")
      QORSA_TRI_ROW(5, "w5") QORSA_TRI_STEP(6, "w3", "w4") QORSA_TRI_STEP(7, "w4", "w5") QORSA_TRI_END("w5", 11, "w3", 12, "w4")
      QORSA_TRI_ROW(6, "w6") QORSA_TRI_STEP(7, "w5", "w6") QORSA_TRI_END("w6", 13, "w5", 14, "w6")
      : [w0] "=&r"(w0), [w1] "=&r"(w1), [w2] "=&r"(w2), [w3] "=&r"(w3), [w4] "=&r"(w4), [w5] "=&r"(w5),
        [w6] "=&r"(w6), [w7] "=&r"(w7), [lo] "=&r"(lo), [hi] "=&r"(hi), [z] "=&r"(z), "=&d"(x)
      : [a] "r"(a), [t] "r"(t)
      : "cc", "memory");
}

#undef QORSA_TRI_ROW
#undef QORSA_TRI_STEP
#undef QORSA_TRI_END
// clang-format on

// t = 2t + the squares a[i]^2 at limb 2i: the doubling along the carry flag,
// the squares along the overflow flag. Nothing carries out: t holds the
// cross products, below a^2 / 2.
// clang-format off
#define QORSA_DIAGONAL(I)            \
  "movq " #I "*8(%[a]), %%rdx\n\t"   \
  "mulxq %%rdx, %[lo], %[hi]\n\t"    \
  "movq " #I "*16(%[t]), %[u]\n\t"   \
  "adcxq %[u], %[u]\n\t"             \
  "adoxq %[lo], %[u]\n\t"            \
  "movq %[u], " #I "*16(%[t])\n\t"   \
  "movq " #I "*16+8(%[t]), %[u]\n\t" \
  "adcxq %[u], %[u]\n\t"             \
  "adoxq %[hi], %[u]\n\t"            \
  "movq %[u], " #I "*16+8(%[t])\n\t"
#define QORSA_DIAGONAL_ASM(STEPS)                                       \
  asm volatile("xorl %k[u], %k[u]\n\t" STEPS                            \
               : [lo] "=&r"(lo), [hi] "=&r"(hi), [u] "=&r"(u), "=&d"(x) \
               : [a] "r"(a), [t] "r"(t)                                 \
               : "cc", "memory")

template <std::size_t K>
void doubleAndAddSquares(Limb* t, const Limb* a) {
  Limb lo, hi, u, x;
  if constexpr (K == 8) {
    QORSA_DIAGONAL_ASM(QORSA_DIAGONAL(0) QORSA_DIAGONAL(1) QORSA_DIAGONAL(2) QORSA_DIAGONAL(3)
          QORSA_DIAGONAL(4) QORSA_DIAGONAL(5) QORSA_DIAGONAL(6) QORSA_DIAGONAL(7));
  } else if constexpr (K == 16) {
    QORSA_DIAGONAL_ASM(QORSA_DIAGONAL(0) QORSA_DIAGONAL(1) QORSA_DIAGONAL(2) QORSA_DIAGONAL(3)
          QORSA_DIAGONAL(4) QORSA_DIAGONAL(5) QORSA_DIAGONAL(6) QORSA_DIAGONAL(7)
          QORSA_DIAGONAL(8) QORSA_DIAGONAL(9) QORSA_DIAGONAL(10) QORSA_DIAGONAL(11)
          QORSA_DIAGONAL(12) QORSA_DIAGONAL(13) QORSA_DIAGONAL(14) QORSA_DIAGONAL(15));
  } else {
    static_assert(K == 32);
    QORSA_DIAGONAL_ASM(QORSA_DIAGONAL(0) QORSA_DIAGONAL(1) QORSA_DIAGONAL(2) QORSA_DIAGONAL(3)
          QORSA_DIAGONAL(4) QORSA_DIAGONAL(5) QORSA_DIAGONAL(6) QORSA_DIAGONAL(7)
          QORSA_DIAGONAL(8) QORSA_DIAGONAL(9) QORSA_DIAGONAL(10) QORSA_DIAGONAL(11)
          QORSA_DIAGONAL(12) QORSA_DIAGONAL(13) QORSA_DIAGONAL(14) QORSA_DIAGONAL(15)
          QORSA_DIAGONAL(16) QORSA_DIAGONAL(17) QORSA_DIAGONAL(18) QORSA_DIAGONAL(19)
          QORSA_DIAGONAL(20) QORSA_DIAGONAL(21) QORSA_DIAGONAL(22) QORSA_DIAGONAL(23)
          QORSA_DIAGONAL(24) QORSA_DIAGONAL(25) QORSA_DIAGONAL(26) QORSA_DIAGONAL(27)
          QORSA_DIAGONAL(28) QORSA_DIAGONAL(29) QORSA_DIAGONAL(30) QORSA_DIAGONAL(31));
  }
}

#undef QORSA_DIAGONAL
#undef QORSA_DIAGONAL_ASM
// clang-format on

// r = t * 2^(-64K) mod n for t (2K limbs, overwritten) below n * 2^(64K):
// each group of eight rows makes eight more low limbs zero; the result,
// below 2n, loses n once when it is not below n, chosen without a branch.
template <std::size_t K>
void reduce(Limb* r, Limb* t, const Limb* n, Limb n0inv) {
  Limb top = 0;
  for (std::size_t g = 0; g < K; g += 8) {
    Limb m[8];
    Window v;
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) v.w[i] = t[g + i];
    v.w[8] = 0;
    Limb c = 0;
    block<true>(v, c, t + g, n, m, n0inv);
    for (std::size_t b = 8; b < K; b += 8) block<false>(v, c, t + g + b, n + b, m, 0);
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) t[g + K + i] = v.w[i];
    top += g + K + 8 < 2 * K ? carryUp<K>(t, g + K + 8, c) : c;
  }
  // u - n goes where the zeros are.
  Limb* const u = t + K;
  Limb* const d = t;
  unsigned char borrow = 0;
#pragma GCC unroll 32
  for (std::size_t i = 0; i < K; ++i) {
    unsigned long long diff;
    borrow = _subborrow_u64(borrow, u[i], n[i], &diff);
    d[i] = diff;
  }
  const Limb keep = Limb{0} - static_cast<Limb>(top == 0 && borrow != 0);
#pragma GCC unroll 32
  for (std::size_t i = 0; i < K; ++i) r[i] = (u[i] & keep) | (d[i] & ~keep);
}

}  // namespace

template <std::size_t K>
void adxMultiply(Limb* r, const Limb* a, const Limb* b, const Limb* n, Limb n0inv, Limb* t) {
  for (std::size_t i = 0; i < 2 * K; ++i) t[i] = 0;
  for (std::size_t g = 0; g < K; g += 8) addRows<K>(t, a, g, b, 0);
  reduce<K>(r, t, n, n0inv);
}

template <std::size_t K>
void adxSquare(Limb* r, const Limb* a, const Limb* n, Limb n0inv, Limb* t) {
  // The cross products: those within each block of eight limbs side by side,
  // then those between blocks, each once; then doubled, with the squares.
  for (std::size_t g = 0; g < K; g += 8) crossProducts8(t + 2 * g, a + g);
  for (std::size_t g = 0; g + 8 < K; g += 8) addRows<K>(t, a, g, a, g / 8 + 1);
  doubleAndAddSquares<K>(t, a);
  reduce<K>(r, t, n, n0inv);
}

#define QORSA_ADX_SIZE(K)                                                                  \
  template void adxMultiply<K>(Limb*, const Limb*, const Limb*, const Limb*, Limb, Limb*); \
  template void adxSquare<K>(Limb*, const Limb*, const Limb*, Limb, Limb*);
QORSA_ADX_SIZE(8)
QORSA_ADX_SIZE(16)
QORSA_ADX_SIZE(32)
#undef QORSA_ADX_SIZE

#else

template <std::size_t K>
void adxMultiply(Limb*, const Limb*, const Limb*, const Limb*, Limb, Limb*) {
  std::abort();  // never chosen: paths.cpp finds no adx path here
}

template <std::size_t K>
void adxSquare(Limb*, const Limb*, const Limb*, Limb, Limb*) {
  std::abort();
}

template void adxMultiply<8>(Limb*, const Limb*, const Limb*, const Limb*, Limb, Limb*);
template void adxSquare<8>(Limb*, const Limb*, const Limb*, Limb, Limb*);
template void adxMultiply<16>(Limb*, const Limb*, const Limb*, const Limb*, Limb, Limb*);
template void adxSquare<16>(Limb*, const Limb*, const Limb*, Limb, Limb*);
template void adxMultiply<32>(Limb*, const Limb*, const Limb*, const Limb*, Limb, Limb*);
template void adxSquare<32>(Limb*, const Limb*, const Limb*, Limb, Limb*);

#endif

}  // namespace qorsa
