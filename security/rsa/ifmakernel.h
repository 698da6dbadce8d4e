// Montgomery arithmetic in limbs of 52 bits on vectors of four 64-bit lanes,
// as the 52-bit multiply-add instructions (AVX-512 IFMA) work it: the
// products, for one modulus or for two side by side, the fixed-window
// exponentiation of the private operation's two halves together, and the
// square and multiply of the public exponent.
//
// Everything here is written once over an instruction set `Isa`: the
// processor's instructions (Avx512Lanes at the end, for the one file that
// defines QORSA_IFMA_INSTRUCTIONS after including <immintrin.h>: ifma.cpp,
// which gets all of this compiled for those instructions), and in the tests
// a model of them in plain C++ as well, so that the arithmetic is checked on
// every processor. Every function is a member of a template over Isa, so the
// two instantiations share no code.
//
// An Isa has a type Vector (four 64-bit lanes) and, as static functions:
//   zero(), load(p), store(p, v), broadcast(x)    (p aligned to 32 bytes)
//   maddLo(acc, a, b), maddHi(acc, a, b)  acc plus the low or the high 52
//       bits of the 104-bit product of the low 52 bits of a and b, per lane
//   shiftDown(hi, lo)   lanes lo[1], lo[2], lo[3], hi[0]
//   shiftUp(hi, lo)     lanes lo[3], hi[0], hi[1], hi[2]
//   lane1(v)            lane 1;  withLane0(v, x): v with lane 0 set to x
//   add(a, b), low52(v) (the low 52 bits), shiftRight(v, bits)
//   above52(v), equal52(v), same(a, b): a 4-bit mask of the lanes greater
//       than 2^52 - 1, equal to it, or equal in a and b
//   addOne(v, mask)     1 added to the lanes in the mask
//   blend(mask, a, b)   b in the lanes of the mask, a in the others
// Internal to qorsa32.
#ifndef QORSA_IFMAKERNEL_H
#define QORSA_IFMAKERNEL_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "security/rsa/bignum.h"
#include "security/rsa/ifma.h"

#if defined(QORSA_IFMA_INSTRUCTIONS)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi2,avx512f,avx512vl,avx512ifma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi2,avx512f,avx512vl,avx512ifma")
#endif
#endif

namespace qorsa::radix52 {

inline constexpr int kBits = 52;
inline constexpr Limb kMask = (Limb{1} << kBits) - 1;

// A number of up to 52 L bits as L limbs of 52 bits, least significant
// first, padded with zero limbs to whole vectors. The moduli are below
// R / 16 (R = 2^(52 L)); every product of two numbers below twice the
// modulus is then below twice the modulus again. Ten limbs serve the primes
// of 1024-bit keys, twenty those of 2048-bit keys and forty the moduli of
// 2048-bit keys.
template <int L>
struct Digits {
  static constexpr int kVectors = (L + 3) / 4;
  static constexpr std::size_t kMontgomeryBits = static_cast<std::size_t>(kBits) * L;
  static constexpr std::size_t kMaxBits = kMontgomeryBits - 4;
  alignas(32) Limb limb[4 * kVectors];
};

// The Montgomery products modulo moduli of L limbs, C chains side by side.
template <class Isa, int L>
class Kernel {
 public:
  using Vector = typename Isa::Vector;
  static constexpr int kVectors = Digits<L>::kVectors;

  // A modulus with -n^(-1) mod 2^52.
  struct Modulus {
    Digits<L> n;
    Limb k0;
  };

  // One product: r = a * b / R mod n, or a * a / R mod n for a square
  // (b is then not read). r may be a or b.
  struct Operands {
    Digits<L>* r;
    const Digits<L>* a;
    const Digits<L>* b;
    const Modulus* m;
  };

  static void toDigits(const Number& a, Digits<L>& out) {
    for (Limb& l : out.limb) l = 0;
    for (int i = 0; i < L; ++i) {
      const std::size_t bit = static_cast<std::size_t>(i) * kBits;
      const std::size_t word = bit / 64, offset = bit % 64;
      if (word >= a.mag.size()) break;
      Limb v = a.mag[word] >> offset;
      if (offset > 64 - kBits && word + 1 < a.mag.size()) v |= a.mag[word + 1] << (64 - offset);
      out.limb[i] = v & kMask;
    }
  }

  static Number fromDigits(const Digits<L>& in) {
    Number r;
    r.mag.assign((Digits<L>::kMontgomeryBits + 63) / 64, 0);
    for (int i = 0; i < L; ++i) {
      const std::size_t bit = static_cast<std::size_t>(i) * kBits;
      const std::size_t word = bit / 64, offset = bit % 64;
      r.mag[word] |= in.limb[i] << offset;
      if (offset > 64 - kBits) r.mag[word + 1] |= in.limb[i] >> (64 - offset);
    }
    r.normalise();
    return r;
  }

  // n odd, below 2^kMaxBits.
  static void modulusOf(const Number& n, Modulus& m) {
    toDigits(n, m.n);
    Limb inv = n.mag[0];
    for (int i = 0; i < 6; ++i) inv *= 2 - n.mag[0] * inv;
    m.k0 = (~inv + 1) & kMask;
  }

  // The C products of op side by side, each a product or each a square.
  // The operands are below twice their moduli, in limbs below 2^52; so are
  // the results. A square is worked as the product of a with itself: the
  // halving of its terms would save multiplications, but the rows it takes
  // (each starting one lane further up, with its own lanes doubled) cost
  // more in blends and in code than the multiplications saved.
  template <bool kSquare, int C>
  static void product(const Operands (&op)[C]) {
    Chain ch[C];
    for (int c = 0; c < C; ++c) start(ch[c], op[c], kSquare ? op[c].a : op[c].b);
#pragma GCC unroll 1
    for (int i = 0; i < L; ++i) {
      for (int c = 0; c < C; ++c) front(ch[c], i);
      for (int c = 0; c < C; ++c) back(ch[c]);
    }
    for (int c = 0; c < C; ++c) finish(ch[c], *op[c].r);
  }

  // Carries every lane's bits above 52 into the next lane, without a branch:
  // one pass moves each lane's excess up; a lane can then exceed 2^52 - 1
  // by a little, and the carry it gives ripples through the lanes that hold
  // exactly 2^52 - 1, which an addition of the lanes' bit masks finds all at
  // once. The value must fit in the lanes.
  static void normalise(Vector (&r)[kVectors]) {
    Vector carry[kVectors];
    for (int v = 0; v < kVectors; ++v) {
      carry[v] = Isa::shiftRight(r[v], kBits);
      r[v] = Isa::low52(r[v]);
    }
    for (int v = 0; v < kVectors; ++v)
      r[v] = Isa::add(r[v], Isa::shiftUp(carry[v], v > 0 ? carry[v - 1] : Isa::zero()));
    std::uint64_t over = 0, full = 0;
    for (int v = 0; v < kVectors; ++v) {
      over |= static_cast<std::uint64_t>(Isa::above52(r[v])) << (4 * v);
      full |= static_cast<std::uint64_t>(Isa::equal52(r[v])) << (4 * v);
    }
    const std::uint64_t ripple = ((over << 1) + full) ^ full;
    for (int v = 0; v < kVectors; ++v)
      r[v] = Isa::low52(Isa::addOne(r[v], static_cast<unsigned>(ripple >> (4 * v)) & 15));
  }

 private:
  // The state of one product. Its accumulator r holds the running sum
  // (a[0..i) * b + m[0..i) * n) / 2^(52 i) in lanes of up to 64 bits, except
  // for lane 0, whose exact value (carries from below included) the scalar
  // units keep: t, with a[i] * b[0] added.
  //
  // The multiple m of n that clears lane 0 is worked out on the scalar units
  // alone, so that the next one does not wait for the vectors: only the
  // terms of lane 1 that involve m are needed at once, and the constants are
  // kept shifted up by 12 bits so that each of those is one product (the high
  // word of a 64 x 64-bit product of a value shifted up by 12 is the high
  // half of the 104-bit product of the unshifted ones, and its low word the
  // low half shifted up by 12).
  struct Chain {
    Vector r[kVectors];
    Vector av, mv;  // a[i] and m in every lane
    const Limb* a;
    const Limb* b;
    const Limb* n;
    Limb t;                 // lane 0 exactly, with a[i] * b[0]
    Limb b0s, k0s, n0, n1;  // b[0] and k0 shifted up by 12 bits
  };

  static Vector load(const Limb* p, int v) { return Isa::load(p + 4 * v); }

  // The high word of the 128-bit product x * y.
  static Limb highWord(Limb x, Limb y) { return static_cast<Limb>((static_cast<DLimb>(x) * y) >> 64); }

  [[gnu::always_inline]] static inline void start(Chain& ch, const Operands& op, const Digits<L>* b) {
    ch.a = op.a->limb;
    ch.b = b->limb;
    ch.n = op.m->n.limb;
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::zero();
    ch.b0s = ch.b[0] << 12;
    ch.k0s = op.m->k0 << 12;
    ch.n0 = ch.n[0];
    ch.n1 = ch.n[1];
    ch.t = (ch.a[0] * ch.b0s) >> 12;
  }

  // Step i, first half: m from t, what lane 1 takes besides the vectors'
  // own sum, and the low halves of a[i] * b and m * n.
  [[gnu::always_inline]] static inline void front(Chain& ch, int i) {
    const Limb ai = ch.a[i];
    const Limb ms = ch.t * ch.k0s;  // m shifted up by 12 bits
    const Limb m = ms >> 12;
    // Lane 0 with m * n[0] is a multiple of 2^52: its carry is t / 2^52
    // rounded up. Lane 1 takes that, the high halves of a[i] * b[0] and
    // m * n[0], and the low half of m * n[1]; and the next step's t the low
    // half of a[i + 1] * b[0]. The terms without m first.
    Limb rest = ((ch.t + kMask) >> kBits) + highWord(ai, ch.b0s);
    if (i + 1 < L) rest += (ch.a[i + 1] * ch.b0s) >> 12;
    rest += highWord(ms, ch.n0) + ((ms * ch.n1) >> 12);
    ch.av = Isa::broadcast(ai);
    ch.mv = Isa::broadcast(m);
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::maddLo(ch.r[v], ch.av, load(ch.b, v));
    // Lane 1, the next step's lane 0, has all but those terms now.
    ch.t = Isa::lane1(ch.r[0]) + rest;
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::maddLo(ch.r[v], ch.mv, load(ch.n, v));
  }

  // Step i, second half: the lowest lane leaves, and the high halves land
  // one lane below where their low halves did.
  [[gnu::always_inline]] static inline void back(Chain& ch) {
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::shiftDown(v + 1 < kVectors ? ch.r[v + 1] : Isa::zero(), ch.r[v]);
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::maddHi(ch.r[v], ch.av, load(ch.b, v));
    for (int v = 0; v < kVectors; ++v) ch.r[v] = Isa::maddHi(ch.r[v], ch.mv, load(ch.n, v));
  }

  [[gnu::always_inline]] static inline void finish(Chain& ch, Digits<L>& out) {
    ch.r[0] = Isa::withLane0(ch.r[0], ch.t);
    normalise(ch.r);
    for (int v = 0; v < kVectors; ++v) Isa::store(out.limb + 4 * v, ch.r[v]);
  }
};

// The exponentiations over the kernel for moduli of L limbs.
template <class Isa, int L>
class Powers {
  using K = Kernel<Isa, L>;
  using Operands = typename K::Operands;
  static constexpr int kWindow = 5;
  static constexpr int kEntries = 1 << kWindow;

 public:
  // *r1 = base1^e1 mod n1 and *r2 = base2^e2 mod n2, the bases reduced and
  // not zero, the moduli odd of at most kMaxBits bits, the exponents
  // positive. Fixed windows from the top, as many as the longest of the
  // moduli and exponents takes, the same for both; each window's entries
  // are found by reading every entry of both tables.
  static void paired(Context& ctx, const Number& base1, const Number& e1, const Number& n1, const Number& base2,
                     const Number& e2, const Number& n2, Number* r1, Number* r2) {
    auto work = std::make_unique<PairWork>();
    K::modulusOf(n1, work->m[0]);
    K::modulusOf(n2, work->m[1]);
    const Number* const bases[2] = {&base1, &base2};
    const Number* const moduli[2] = {&n1, &n2};
    // Entry 0 is 1 and entry 1 the base, in Montgomery form; entry i the
    // i-th power.
    const Number one = shiftLeft(Number(1), Digits<L>::kMontgomeryBits);
    for (int c = 0; c < 2; ++c) {
      K::toDigits(modulo(ctx, one, *moduli[c]), work->table[c][0]);
      K::toDigits(modulo(ctx, shiftLeft(*bases[c], Digits<L>::kMontgomeryBits), *moduli[c]), work->table[c][1]);
    }
    for (int i = 2; i < kEntries; ++i) {
      if (i % 2 == 0) {
        K::template product<true, 2>({{&work->table[0][i], &work->table[0][i / 2], nullptr, &work->m[0]},
                                      {&work->table[1][i], &work->table[1][i / 2], nullptr, &work->m[1]}});
      } else {
        K::template product<false, 2>({{&work->table[0][i], &work->table[0][i - 1], &work->table[0][1], &work->m[0]},
                                       {&work->table[1][i], &work->table[1][i - 1], &work->table[1][1], &work->m[1]}});
      }
    }

    std::size_t bits = 0;
    for (const Number* v : {&e1, &e2, &n1, &n2}) bits = bits > v->bitLength() ? bits : v->bitLength();
    std::size_t from = (bits + kWindow - 1) / kWindow * kWindow - kWindow;
    select(work->table, {windowAt(e1, from), windowAt(e2, from)}, work->acc);
    const Operands squares[2] = {{&work->acc[0], &work->acc[0], nullptr, &work->m[0]},
                                 {&work->acc[1], &work->acc[1], nullptr, &work->m[1]}};
    const Operands products[2] = {{&work->acc[0], &work->acc[0], &work->entry[0], &work->m[0]},
                                  {&work->acc[1], &work->acc[1], &work->entry[1], &work->m[1]}};
    while (from > 0) {
      from -= kWindow;
      for (int s = 0; s < kWindow; ++s) K::template product<true, 2>(squares);
      select(work->table, {windowAt(e1, from), windowAt(e2, from)}, work->entry);
      K::template product<false, 2>(products);
    }

    // Out of Montgomery form: a product with 1 gives a value up to n, and
    // n itself only for a power that is 0 mod n, which a base that is not
    // 0 mod a prime never gives; a subtraction handles any other modulus.
    work->entry[0] = Digits<L>{};
    work->entry[1] = Digits<L>{};
    work->entry[0].limb[0] = work->entry[1].limb[0] = 1;
    K::template product<false, 2>(products);
    *r1 = reduced(work->acc[0], n1);
    *r2 = reduced(work->acc[1], n2);
  }

  // base^e mod n for a one-limb e > 0, square and multiply from the top bit,
  // the base reduced and not zero.
  static Number single(Context& ctx, const Number& base, Limb e, const Number& n) {
    auto work = std::make_unique<SingleWork>();
    K::modulusOf(n, work->m);
    K::toDigits(modulo(ctx, shiftLeft(base, Digits<L>::kMontgomeryBits), n), work->power);
    work->acc = work->power;
    const Operands square[1] = {{&work->acc, &work->acc, nullptr, &work->m}};
    const Operands product[1] = {{&work->acc, &work->acc, &work->power, &work->m}};
    for (int i = 62 - __builtin_clzll(e); i >= 0; --i) {
      K::template product<true, 1>(square);
      if ((e >> i) & 1) K::template product<false, 1>(product);
    }
    work->power = Digits<L>{};
    work->power.limb[0] = 1;
    K::template product<false, 1>(product);
    return reduced(work->acc, n);
  }

 private:
  struct PairWork {
    typename K::Modulus m[2];
    Digits<L> table[2][kEntries];
    Digits<L> acc[2], entry[2];
    ~PairWork() { wipe(this, sizeof *this); }
  };

  struct SingleWork {
    typename K::Modulus m;
    Digits<L> power, acc;
    ~SingleWork() { wipe(this, sizeof *this); }
  };

  // The window of exponent bits [from, from + kWindow).
  static unsigned windowAt(const Number& e, std::size_t from) {
    unsigned w = 0;
    for (int b = kWindow - 1; b >= 0; --b) w = (w << 1) | (e.bit(from + static_cast<std::size_t>(b)) ? 1u : 0u);
    return w;
  }

  // out[c] = table[c][index[c]], every entry of both tables read and blended
  // in by a mask, so that neither the addresses read nor the branches taken
  // depend on the indexes.
  static void select(const Digits<L> (&table)[2][kEntries], const unsigned (&index)[2], Digits<L> (&out)[2]) {
    using Vector = typename Isa::Vector;
    constexpr int kVectors = Digits<L>::kVectors;
    Vector acc[2][kVectors];
    Vector want[2];
    for (int c = 0; c < 2; ++c) {
      want[c] = Isa::broadcast(index[c]);
      for (int v = 0; v < kVectors; ++v) acc[c][v] = Isa::zero();
    }
    for (int e = 0; e < kEntries; ++e) {
      const Vector entry = Isa::broadcast(static_cast<Limb>(e));
      for (int c = 0; c < 2; ++c) {
        const unsigned hit = Isa::same(want[c], entry);
        for (int v = 0; v < kVectors; ++v) acc[c][v] = Isa::blend(hit, acc[c][v], Isa::load(table[c][e].limb + 4 * v));
      }
    }
    for (int c = 0; c < 2; ++c) {
      for (int v = 0; v < kVectors; ++v) Isa::store(out[c].limb + 4 * v, acc[c][v]);
    }
  }

  // a mod n from a value below 2n.
  static Number reduced(const Digits<L>& a, const Number& n) {
    Number r = K::fromDigits(a);
    if (compare(r, n) >= 0) r = sub(r, n);
    return r;
  }
};

// The exported calls of ifma.h over an instruction set, with the checks of
// their operands.
template <class Isa>
struct Calls {
  static bool pairedModExp(Context& ctx, const Number& x, const Number& e1, const Number& n1, const Number& e2,
                           const Number& n2, Number* r1, Number* r2) {
    for (const Number* n : {&n1, &n2}) {
      if (n->negative() || !n->isOdd() || n->bitLength() < kMinPairedBits || n->bitLength() > kMaxPairedBits)
        return false;
    }
    if (e1.negative() || e1.isZero() || e2.negative() || e2.isZero()) return false;
    const std::size_t bits = n1.bitLength() > n2.bitLength() ? n1.bitLength() : n2.bitLength();
    const Number base1 = modulo(ctx, x, n1), base2 = modulo(ctx, x, n2);
    if (base1.isZero() || base2.isZero()) return false;
    if (bits <= Digits<10>::kMaxBits) {
      Powers<Isa, 10>::paired(ctx, base1, e1, n1, base2, e2, n2, r1, r2);
    } else {
      Powers<Isa, 20>::paired(ctx, base1, e1, n1, base2, e2, n2, r1, r2);
    }
    return true;
  }

  static bool shortModExp(Context& ctx, const Number& base, Limb e, const Number& n, Number* r) {
    if (e == 0 || base.negative() || base.isZero() || compare(base, n) >= 0) return false;
    if (n.negative() || !n.isOdd() || n.bitLength() < kMinPairedBits || n.bitLength() > kMaxShortBits) return false;
    const std::size_t bits = n.bitLength();
    if (bits <= Digits<10>::kMaxBits) {
      *r = Powers<Isa, 10>::single(ctx, base, e, n);
    } else if (bits <= Digits<20>::kMaxBits) {
      *r = Powers<Isa, 20>::single(ctx, base, e, n);
    } else {
      *r = Powers<Isa, 40>::single(ctx, base, e, n);
    }
    return true;
  }

  static bool montgomeryProducts(int limbs, bool square, int count, const Number* a, const Number* b, const Number* n,
                                 Number* r) {
    switch (limbs) {
      case 10:
        return products<10>(square, count, a, b, n, r);
      case 20:
        return products<20>(square, count, a, b, n, r);
      case 40:
        return products<40>(square, count, a, b, n, r);
      default:
        return false;
    }
  }

 private:
  template <int L>
  static bool products(bool square, int count, const Number* a, const Number* b, const Number* n, Number* r) {
    using K = Kernel<Isa, L>;
    // Forty limbs serve the public operation only, one product at a time.
    if (count != 1 && (count != 2 || L == 40)) return false;
    for (int c = 0; c < count; ++c) {
      if (n[c].negative() || !n[c].isOdd() || n[c].bitLength() > Digits<L>::kMaxBits) return false;
      const Number twice = add(n[c], n[c]);
      if (a[c].negative() || compare(a[c], twice) >= 0) return false;
      if (!square && (b[c].negative() || compare(b[c], twice) >= 0)) return false;
    }
    struct Work {
      typename K::Modulus m[2];
      Digits<L> a[2], b[2], r[2];
      ~Work() { wipe(this, sizeof *this); }
    };
    auto work = std::make_unique<Work>();
    typename K::Operands op[2];
    for (int c = 0; c < count; ++c) {
      K::modulusOf(n[c], work->m[c]);
      K::toDigits(a[c], work->a[c]);
      K::toDigits(square ? a[c] : b[c], work->b[c]);
      op[c] = {&work->r[c], &work->a[c], &work->b[c], &work->m[c]};
    }
    if (count == 1) {
      const typename K::Operands one[1] = {op[0]};
      square ? K::template product<true, 1>(one) : K::template product<false, 1>(one);
    } else if constexpr (L != 40) {
      square ? K::template product<true, 2>(op) : K::template product<false, 2>(op);
    }
    for (int c = 0; c < count; ++c) r[c] = K::fromDigits(work->r[c]);
    return true;
  }
};

#if defined(QORSA_IFMA_INSTRUCTIONS)
// The processor's instructions for the arithmetic above: AVX-512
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
};
#endif

}  // namespace qorsa::radix52

#if defined(QORSA_IFMA_INSTRUCTIONS)
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

#endif  // QORSA_IFMAKERNEL_H
