#include "security/rsa/ifma.h"

#include <algorithm>
#include <cstring>
#include <memory>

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
#define QORSA_HAVE_IFMA 1
#else
#define QORSA_HAVE_IFMA 0
#endif

namespace qorsa {

#if QORSA_HAVE_IFMA

namespace {

constexpr int kRadixBits = 52;
constexpr Limb kMask52 = (Limb{1} << kRadixBits) - 1;
constexpr int kWindow = 5;
constexpr int kTableSize = 1 << kWindow;

// Numbers of up to 52 * L bits as L limbs of 52 bits, each in a 64-bit lane,
// padded to whole vectors of eight lanes (the padding stays zero). Moduli
// below R / 4 (R = 2^(52 L)) keep every product below twice the modulus.
// Ten limbs serve the primes of 1024-bit keys, twenty those of 2048-bit keys.
template <int L>
struct Radix52 {
  static constexpr int kVectors = (L + 7) / 8;
  static constexpr std::size_t kMontgomeryBits = static_cast<std::size_t>(kRadixBits) * L;
  static constexpr std::size_t kMaxBits = kMontgomeryBits - 4;
  alignas(64) Limb limb[8 * kVectors];
};

template <int L>
void toRadix52(const Number& a, Radix52<L>& out) {
  std::fill(std::begin(out.limb), std::end(out.limb), Limb{0});
  for (int i = 0; i < L; ++i) {
    const std::size_t bit = static_cast<std::size_t>(i) * kRadixBits;
    const std::size_t word = bit / 64, offset = bit % 64;
    if (word >= a.mag.size()) break;
    Limb v = a.mag[word] >> offset;
    if (offset > 64 - kRadixBits && word + 1 < a.mag.size()) v |= a.mag[word + 1] << (64 - offset);
    out.limb[i] = v & kMask52;
  }
}

template <int L>
Number fromRadix52(const Radix52<L>& in) {
  Number r;
  r.mag.assign((Radix52<L>::kMontgomeryBits + 63) / 64, 0);
  for (int i = 0; i < L; ++i) {
    const std::size_t bit = static_cast<std::size_t>(i) * kRadixBits;
    const std::size_t word = bit / 64, offset = bit % 64;
    r.mag[word] |= in.limb[i] << offset;
    if (offset > 64 - kRadixBits) r.mag[word + 1] |= in.limb[i] >> (64 - offset);
  }
  r.normalise();
  return r;
}

// Carries every lane's excess into the next, leaving limbs of 52 bits.
template <int L>
void normalise(Radix52<L>& a) {
  Limb carry = 0;
  for (int i = 0; i < L; ++i) {
    const Limb t = a.limb[i] + carry;
    a.limb[i] = t & kMask52;
    carry = t >> kRadixBits;
  }
}

// One modulus with its Montgomery constant -n^(-1) mod 2^52.
template <int L>
struct Modulus {
  Radix52<L> n;
  Limb k0;
};

template <int L>
Modulus<L> modulusOf(const Number& n) {
  Modulus<L> m;
  toRadix52(n, m.n);
  Limb inv = n.mag[0];
  for (int i = 0; i < 6; ++i) inv *= 2 - n.mag[0] * inv;
  m.k0 = (~inv + 1) & kMask52;
  return m;
}

// A number in vectors of eight lanes.
template <int V>
struct Acc {
  __m512i v[V];
};

template <int L>
[[gnu::always_inline]] [[gnu::target("avx512f,avx512ifma")]] inline Acc<Radix52<L>::kVectors> load(
    const Radix52<L>& a) {
  Acc<Radix52<L>::kVectors> r;
  for (int j = 0; j < Radix52<L>::kVectors; ++j) r.v[j] = _mm512_load_si512(a.limb + 8 * j);
  return r;
}

template <int L>
[[gnu::always_inline]] [[gnu::target("avx512f,avx512ifma")]] inline void store(Radix52<L>& r,
                                                                               const Acc<Radix52<L>::kVectors>& a) {
  for (int j = 0; j < Radix52<L>::kVectors; ++j) _mm512_store_si512(r.limb + 8 * j, a.v[j]);
}

// One step of the almost-Montgomery product (a * b + m * n) / 2^52, limb ai
// of a: the low halves of ai * b and m * n are added, the lowest lane (now
// zero in its low 52 bits) leaves with its carry, and the high halves are
// added one lane down.
template <int V>
[[gnu::always_inline]] [[gnu::target("avx512f,avx512ifma")]] inline void step(Acc<V>& r, Limb ai, const Acc<V>& b,
                                                                              const Acc<V>& n, Limb n0, Limb k0) {
  const __m512i a = _mm512_set1_epi64(static_cast<long long>(ai));
  for (int j = 0; j < V; ++j) r.v[j] = _mm512_madd52lo_epu64(r.v[j], a, b.v[j]);
  const Limb low = static_cast<Limb>(_mm_cvtsi128_si64(_mm512_castsi512_si128(r.v[0])));
  const Limb m = (low * k0) & kMask52;
  const Limb carry = (low + ((m * n0) & kMask52)) >> kRadixBits;
  const __m512i mv = _mm512_set1_epi64(static_cast<long long>(m));
  // The low half of m * n[0] only makes the lowest lane's low bits zero, and
  // that lane leaves now: its carry is worked out above instead.
  for (int j = 0; j < V; ++j) r.v[j] = _mm512_madd52lo_epu64(r.v[j], mv, n.v[j]);
  const __m512i zero = _mm512_setzero_si512();
  for (int j = 0; j < V; ++j) r.v[j] = _mm512_alignr_epi64(j + 1 < V ? r.v[j + 1] : zero, r.v[j], 1);
  r.v[0] = _mm512_add_epi64(r.v[0], _mm512_zextsi128_si512(_mm_cvtsi64_si128(static_cast<long long>(carry))));
  for (int j = 0; j < V; ++j) r.v[j] = _mm512_madd52hi_epu64(r.v[j], a, b.v[j]);
  for (int j = 0; j < V; ++j) r.v[j] = _mm512_madd52hi_epu64(r.v[j], mv, n.v[j]);
}

// r1 = a1 * b1 / R mod n1 and r2 = a2 * b2 / R mod n2 together, each below
// twice its modulus when its operands are. The two chains are independent,
// so each fills the other's waits. r may be a or b.
template <int L>
[[gnu::target("avx512f,avx512ifma")]] void multiplyPair(Radix52<L>& r1, const Radix52<L>& a1, const Radix52<L>& b1,
                                                        const Modulus<L>& m1, Radix52<L>& r2, const Radix52<L>& a2,
                                                        const Radix52<L>& b2, const Modulus<L>& m2) {
  constexpr int V = Radix52<L>::kVectors;
  const Acc<V> vb1 = load(b1), vn1 = load(m1.n), vb2 = load(b2), vn2 = load(m2.n);
  const Limb n10 = m1.n.limb[0], n20 = m2.n.limb[0];
  Acc<V> acc1, acc2;
  for (int j = 0; j < V; ++j) acc1.v[j] = acc2.v[j] = _mm512_setzero_si512();
  for (int i = 0; i < L; ++i) {
    step(acc1, a1.limb[i], vb1, vn1, n10, m1.k0);
    step(acc2, a2.limb[i], vb2, vn2, n20, m2.k0);
  }
  store(r1, acc1);
  store(r2, acc2);
  normalise(r1);
  normalise(r2);
}

// r = a * b / R mod n, below twice n when the operands are. r may be a or b.
template <int L>
[[gnu::target("avx512f,avx512ifma")]] void multiply(Radix52<L>& r, const Radix52<L>& a, const Radix52<L>& b,
                                                    const Modulus<L>& m) {
  constexpr int V = Radix52<L>::kVectors;
  const Acc<V> vb = load(b), vn = load(m.n);
  const Limb n0 = m.n.limb[0];
  Acc<V> acc;
  for (int j = 0; j < V; ++j) acc.v[j] = _mm512_setzero_si512();
  for (int i = 0; i < L; ++i) step(acc, a.limb[i], vb, vn, n0, m.k0);
  store(r, acc);
  normalise(r);
}

// The window of exponent bits [from, from + kWindow).
int windowAt(const Number& e, std::size_t from) {
  int w = 0;
  for (int b = kWindow - 1; b >= 0; --b) w = (w << 1) | (e.bit(from + static_cast<std::size_t>(b)) ? 1 : 0);
  return w;
}

// a mod n from a value below 2n (and normalised).
template <int L>
Number reduced(const Radix52<L>& a, const Number& n) {
  Number r = fromRadix52(a);
  if (compare(r, n) >= 0) r = sub(r, n);
  return r;
}

template <int L>
struct PairWork {
  Radix52<L> table1[kTableSize], table2[kTableSize];
  Radix52<L> acc1, acc2;
  ~PairWork() { wipe(this, sizeof *this); }
};

// x^e1 mod n1 and x^e2 mod n2 with the bases already reduced and not zero.
template <int L>
void pairedPower(Context& ctx, const Number& base1, const Number& e1, const Number& n1, const Number& base2,
                 const Number& e2, const Number& n2, Number* r1, Number* r2) {
  const Modulus<L> m1 = modulusOf<L>(n1), m2 = modulusOf<L>(n2);
  auto work = std::make_unique<PairWork<L>>();
  // Entry 0 is 1 and entry 1 the base, in Montgomery form; entry i the i-th power.
  constexpr std::size_t kShift = Radix52<L>::kMontgomeryBits;
  const Number rr = shiftLeft(Number(1), kShift);
  toRadix52(modulo(ctx, rr, n1), work->table1[0]);
  toRadix52(modulo(ctx, rr, n2), work->table2[0]);
  toRadix52(modulo(ctx, shiftLeft(base1, kShift), n1), work->table1[1]);
  toRadix52(modulo(ctx, shiftLeft(base2, kShift), n2), work->table2[1]);
  for (int i = 2; i < kTableSize; ++i)
    multiplyPair(work->table1[i], work->table1[i - 1], work->table1[1], m1, work->table2[i], work->table2[i - 1],
                 work->table2[1], m2);

  // Fixed windows from the top, the same number for both exponents (the
  // shorter one has leading zero windows, which multiply by 1).
  const std::size_t bits = std::max(e1.bitLength(), e2.bitLength());
  std::size_t from = (bits + kWindow - 1) / kWindow * kWindow - kWindow;
  work->acc1 = work->table1[windowAt(e1, from)];
  work->acc2 = work->table2[windowAt(e2, from)];
  while (from > 0) {
    from -= kWindow;
    for (int s = 0; s < kWindow; ++s)
      multiplyPair(work->acc1, work->acc1, work->acc1, m1, work->acc2, work->acc2, work->acc2, m2);
    multiplyPair(work->acc1, work->acc1, work->table1[windowAt(e1, from)], m1, work->acc2, work->acc2,
                 work->table2[windowAt(e2, from)], m2);
  }

  // Out of Montgomery form: a product with 1, then the final subtraction.
  Radix52<L> one{};
  one.limb[0] = 1;
  multiplyPair(work->acc1, work->acc1, one, m1, work->acc2, work->acc2, one, m2);
  *r1 = reduced(work->acc1, n1);
  *r2 = reduced(work->acc2, n2);
}

template <int L>
struct ShortWork {
  Radix52<L> power, acc;
  ~ShortWork() { wipe(this, sizeof *this); }
};

// base^e mod n, square and multiply from the top bit of e, with the base
// already reduced and not zero.
template <int L>
Number shortPower(Context& ctx, const Number& base, Limb e, const Number& n) {
  const Modulus<L> m = modulusOf<L>(n);
  ShortWork<L> work;
  toRadix52(modulo(ctx, shiftLeft(base, Radix52<L>::kMontgomeryBits), n), work.power);
  work.acc = work.power;
  for (int i = 62 - __builtin_clzll(e); i >= 0; --i) {
    multiply(work.acc, work.acc, work.acc, m);
    if ((e >> i) & 1) multiply(work.acc, work.acc, work.power, m);
  }
  // Out of Montgomery form: a product with 1, then the final subtraction.
  Radix52<L> one{};
  one.limb[0] = 1;
  multiply(work.acc, work.acc, one, m);
  return reduced(work.acc, n);
}

}  // namespace

bool shortModExp(Context& ctx, const Number& base, Limb e, const Number& n, Number* r) {
  if (!pairedModExpAvailable() || e == 0 || base.negative() || base.isZero() || compare(base, n) >= 0) return false;
  if (n.negative() || !n.isOdd() || n.bitLength() < kMinPairedBits || n.bitLength() > kMaxShortBits) return false;
  const std::size_t bits = n.bitLength();
  if (bits <= Radix52<10>::kMaxBits) {
    *r = shortPower<10>(ctx, base, e, n);
  } else if (bits <= Radix52<20>::kMaxBits) {
    *r = shortPower<20>(ctx, base, e, n);
  } else {
    *r = shortPower<40>(ctx, base, e, n);
  }
  return true;
}

bool pairedModExpAvailable() { return currentPath() == Path::kIfma; }

bool pairedModExp(Context& ctx, const Number& x, const Number& e1, const Number& n1, const Number& e2, const Number& n2,
                  Number* r1, Number* r2) {
  if (!pairedModExpAvailable()) return false;
  for (const Number* n : {&n1, &n2}) {
    if (n->negative() || !n->isOdd() || n->bitLength() < kMinPairedBits || n->bitLength() > kMaxPairedBits)
      return false;
  }
  if (e1.negative() || e1.isZero() || e2.negative() || e2.isZero()) return false;
  const std::size_t bits = std::max(n1.bitLength(), n2.bitLength());
  const Number base1 = modulo(ctx, x, n1), base2 = modulo(ctx, x, n2);
  if (base1.isZero() || base2.isZero()) return false;
  if (bits <= Radix52<10>::kMaxBits) {
    pairedPower<10>(ctx, base1, e1, n1, base2, e2, n2, r1, r2);
  } else {
    pairedPower<20>(ctx, base1, e1, n1, base2, e2, n2, r1, r2);
  }
  return true;
}

#else

bool pairedModExpAvailable() { return false; }

bool pairedModExp(Context&, const Number&, const Number&, const Number&, const Number&, const Number&, Number*,
                  Number*) {
  return false;
}

bool shortModExp(Context&, const Number&, Limb, const Number&, Number*) { return false; }

#endif

}  // namespace qorsa
