#include "security/rsa/bignum.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "security/rsa/adx.h"
#include "security/rsa/paths.h"

namespace qorsa {

void wipe(void* p, std::size_t n) noexcept {
  if (p != nullptr && n != 0) explicit_bzero(p, n);
}

// ---------------------------------------------------------------------------
// Limb arrays
// ---------------------------------------------------------------------------
namespace {

int compareLimbs(const Limb* a, const Limb* b, std::size_t n) {
  for (std::size_t i = n; i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// r = a + b (an >= bn); r has room for an limbs; returns the carry.
Limb addLimbs(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  Limb carry = 0;
  std::size_t i = 0;
  for (; i < bn; ++i) {
    DLimb s = static_cast<DLimb>(a[i]) + b[i] + carry;
    r[i] = static_cast<Limb>(s);
    carry = static_cast<Limb>(s >> 64);
  }
  for (; i < an; ++i) {
    DLimb s = static_cast<DLimb>(a[i]) + carry;
    r[i] = static_cast<Limb>(s);
    carry = static_cast<Limb>(s >> 64);
  }
  return carry;
}

// r = a - b (an >= bn); returns the borrow.
Limb subLimbs(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  Limb borrow = 0;
  std::size_t i = 0;
  for (; i < bn; ++i) {
    Limb ai = a[i], bi = b[i];
    Limb d = ai - bi - borrow;
    borrow = (ai < bi) || (ai - bi < borrow) ? 1 : 0;
    r[i] = d;
  }
  for (; i < an; ++i) {
    Limb ai = a[i];
    r[i] = ai - borrow;
    borrow = (ai < borrow) ? 1 : 0;
  }
  return borrow;
}

// r[0 .. an+bn) = a * b; r must not overlap a or b.
void mulLimbs(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  std::fill(r, r + an + bn, Limb{0});
  for (std::size_t i = 0; i < an; ++i) {
    const Limb ai = a[i];
    Limb carry = 0;
    for (std::size_t j = 0; j < bn; ++j) {
      DLimb t = static_cast<DLimb>(ai) * b[j] + r[i + j] + carry;
      r[i + j] = static_cast<Limb>(t);
      carry = static_cast<Limb>(t >> 64);
    }
    r[i + bn] = carry;
  }
}

// r[0 .. 2n) = a^2: each cross product once, doubled, then the squares.
void sqrLimbs(Limb* r, const Limb* a, std::size_t n) {
  std::fill(r, r + 2 * n, Limb{0});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Limb ai = a[i];
    Limb carry = 0;
    for (std::size_t j = i + 1; j < n; ++j) {
      DLimb t = static_cast<DLimb>(ai) * a[j] + r[i + j] + carry;
      r[i + j] = static_cast<Limb>(t);
      carry = static_cast<Limb>(t >> 64);
    }
    r[i + n] = carry;
  }
  Limb top = 0;
  for (std::size_t i = 0; i < 2 * n; ++i) {
    Limb v = r[i];
    r[i] = (v << 1) | top;
    top = v >> 63;
  }
  Limb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    DLimb sq = static_cast<DLimb>(a[i]) * a[i];
    DLimb s = static_cast<DLimb>(r[2 * i]) + static_cast<Limb>(sq) + carry;
    r[2 * i] = static_cast<Limb>(s);
    carry = static_cast<Limb>(s >> 64);
    s = static_cast<DLimb>(r[2 * i + 1]) + static_cast<Limb>(sq >> 64) + carry;
    r[2 * i + 1] = static_cast<Limb>(s);
    carry = static_cast<Limb>(s >> 64);
  }
}

// (hi:lo) / d with hi < d; returns the quotient, *rem the remainder.
inline Limb divWide(Limb hi, Limb lo, Limb d, Limb* rem) {
#if defined(__x86_64__)
  Limb q, r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
  *rem = r;
  return q;
#else
  DLimb n = (static_cast<DLimb>(hi) << 64) | lo;
  *rem = static_cast<Limb>(n % d);
  return static_cast<Limb>(n / d);
#endif
}

// q = a / d, returns a mod d (d non-zero); q may be null or alias a.
Limb divLimbsByWord(Limb* q, const Limb* a, std::size_t n, Limb d) {
  Limb rem = 0;
  for (std::size_t i = n; i-- > 0;) {
    Limb qi = divWide(rem, a[i], d, &rem);
    if (q != nullptr) q[i] = qi;
  }
  return rem;
}

// Knuth's Algorithm D on 64-bit digits: u (m limbs) by v (n >= 2 limbs,
// v[n-1] != 0, m >= n). q gets m - n + 1 limbs, r gets n limbs. The
// normalised copies go to scratch (m + n + 1 limbs) when it is given.
void divLimbs(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q, Limb* r, Limb* scratch = nullptr) {
  const int s = __builtin_clzll(v[n - 1]);
  Limbs own(scratch == nullptr ? m + n + 1 : 0);
  Limb* const vn = scratch != nullptr ? scratch : own.data();
  Limb* const un = vn + n;
  for (std::size_t i = n - 1; i > 0; --i) vn[i] = s ? (v[i] << s) | (v[i - 1] >> (64 - s)) : v[i];
  vn[0] = v[0] << s;
  un[m] = s ? u[m - 1] >> (64 - s) : 0;
  for (std::size_t i = m - 1; i > 0; --i) un[i] = s ? (u[i] << s) | (u[i - 1] >> (64 - s)) : u[i];
  un[0] = u[0] << s;

  const Limb vTop = vn[n - 1], vNext = vn[n - 2];
  for (std::size_t j = m - n + 1; j-- > 0;) {
    // Estimate the quotient digit from the two leading remainder limbs.
    Limb qhat, rhat;
    bool rhatBig = false;
    if (un[j + n] >= vTop) {
      qhat = ~Limb{0};
      DLimb rr = ((static_cast<DLimb>(un[j + n]) << 64) | un[j + n - 1]) - static_cast<DLimb>(qhat) * vTop;
      rhatBig = (rr >> 64) != 0;
      rhat = static_cast<Limb>(rr);
    } else {
      qhat = divWide(un[j + n], un[j + n - 1], vTop, &rhat);
    }
    while (!rhatBig) {
      DLimb lhs = static_cast<DLimb>(qhat) * vNext;
      DLimb rhs = (static_cast<DLimb>(rhat) << 64) | un[j + n - 2];
      if (lhs <= rhs) break;
      --qhat;
      DLimb nr = static_cast<DLimb>(rhat) + vTop;
      rhatBig = (nr >> 64) != 0;
      rhat = static_cast<Limb>(nr);
    }
    // Multiply and subtract.
    Limb carry = 0, borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
      DLimb p = static_cast<DLimb>(qhat) * vn[i] + carry;
      carry = static_cast<Limb>(p >> 64);
      Limb plo = static_cast<Limb>(p);
      Limb t = un[i + j];
      Limb d = t - plo - borrow;
      borrow = (t < plo) || (t - plo < borrow) ? 1 : 0;
      un[i + j] = d;
    }
    Limb t = un[j + n];
    Limb d = t - carry - borrow;
    borrow = (t < carry) || (t - carry < borrow) ? 1 : 0;
    un[j + n] = d;
    // Add back once when the estimate was one too large.
    if (borrow) {
      --qhat;
      Limb c = 0;
      for (std::size_t i = 0; i < n; ++i) {
        DLimb sum = static_cast<DLimb>(un[i + j]) + vn[i] + c;
        un[i + j] = static_cast<Limb>(sum);
        c = static_cast<Limb>(sum >> 64);
      }
      un[j + n] += c;
    }
    if (q != nullptr) q[j] = qhat;
  }
  if (r != nullptr) {
    for (std::size_t i = 0; i < n; ++i) r[i] = s ? (un[i] >> s) | (un[i + 1] << (64 - s)) : un[i];
  }
}

void trim(Limbs& v) {
  while (!v.empty() && v.back() == 0) v.pop_back();
}

Number fromLimbs(const Limb* p, std::size_t n, bool neg = false) {
  Number r;
  r.mag.assign(p, p + n);
  r.neg = neg;
  r.normalise();
  return r;
}

// |a| + |b| and |a| - |b| (|a| >= |b|).
Limbs addMagnitude(const Limbs& a, const Limbs& b) {
  const Limbs& big = a.size() >= b.size() ? a : b;
  const Limbs& small = a.size() >= b.size() ? b : a;
  Limbs r(big.size() + 1);
  r[big.size()] = addLimbs(r.data(), big.data(), big.size(), small.data(), small.size());
  trim(r);
  return r;
}

Limbs subMagnitude(const Limbs& a, const Limbs& b) {
  Limbs r(a.size());
  subLimbs(r.data(), a.data(), a.size(), b.data(), b.size());
  trim(r);
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Number
// ---------------------------------------------------------------------------
Number::Number(std::uint64_t v) {
  if (v != 0) mag.push_back(v);
}

Number Number::fromInt(std::int64_t v) {
  Number r(v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
  r.neg = v < 0;
  return r;
}

std::size_t Number::bitLength() const {
  if (mag.empty()) return 0;
  return 64 * mag.size() - static_cast<std::size_t>(__builtin_clzll(mag.back()));
}

bool Number::bit(std::size_t i) const {
  std::size_t w = i / 64;
  return w < mag.size() && ((mag[w] >> (i % 64)) & 1);
}

void Number::setBit(std::size_t i) {
  std::size_t w = i / 64;
  if (mag.size() <= w) mag.resize(w + 1, 0);
  mag[w] |= Limb{1} << (i % 64);
}

void Number::normalise() {
  trim(mag);
  if (mag.empty()) neg = false;
}

// ---------------------------------------------------------------------------
// Context
// ---------------------------------------------------------------------------
Context::Context(std::size_t byteLength) : capacity_(std::max<std::size_t>(2, (byteLength + 3) / 4)) {}

void Context::fail(int code) {
  if (error_ == kNoError) error_ = code;
  throw Fault{};
}

void Context::checkFits(const Number& x) {
  if (x.words32() > capacity_) fail(kOverflow);
}

// ---------------------------------------------------------------------------
// Signed arithmetic
// ---------------------------------------------------------------------------
int compareMagnitude(const Number& a, const Number& b) {
  if (a.mag.size() != b.mag.size()) return a.mag.size() < b.mag.size() ? -1 : 1;
  return compareLimbs(a.mag.data(), b.mag.data(), a.mag.size());
}

int compare(const Number& a, const Number& b) {
  if (a.neg != b.neg) return a.neg ? -1 : 1;
  int c = compareMagnitude(a, b);
  return a.neg ? -c : c;
}

Number add(const Number& a, const Number& b) {
  Number r;
  if (a.neg == b.neg) {
    r.mag = addMagnitude(a.mag, b.mag);
    r.neg = a.neg;
  } else if (compareMagnitude(a, b) >= 0) {
    r.mag = subMagnitude(a.mag, b.mag);
    r.neg = a.neg;
  } else {
    r.mag = subMagnitude(b.mag, a.mag);
    r.neg = b.neg;
  }
  r.normalise();
  return r;
}

Number negate(Number a) {
  if (!a.isZero()) a.neg = !a.neg;
  return a;
}

Number absolute(Number a) {
  a.neg = false;
  return a;
}

Number sub(const Number& a, const Number& b) { return add(a, negate(b)); }

Number multiplyUnchecked(const Number& a, const Number& b) {
  if (a.isZero() || b.isZero()) return Number();
  Number r;
  r.mag.resize(a.mag.size() + b.mag.size());
  if (&a == &b || a.mag == b.mag)
    sqrLimbs(r.mag.data(), a.mag.data(), a.mag.size());
  else
    mulLimbs(r.mag.data(), a.mag.data(), a.mag.size(), b.mag.data(), b.mag.size());
  r.neg = a.neg != b.neg;
  r.normalise();
  return r;
}

Number multiply(Context& ctx, const Number& a, const Number& b) {
  if (ctx.overflowCheck && a.words32() + b.words32() > ctx.capacityWords()) ctx.fail(kOverflow);
  return multiplyUnchecked(a, b);
}

void divide(Context& ctx, const Number& x, const Number& y, Number* q, Number* r) {
  if (y.isZero()) ctx.fail(kDivideByZero);
  Number quot, rem;
  if (compareMagnitude(x, y) < 0) {
    rem = x;
  } else if (y.mag.size() == 1) {
    quot.mag.resize(x.mag.size());
    Limb rw = divLimbsByWord(quot.mag.data(), x.mag.data(), x.mag.size(), y.mag[0]);
    rem = Number(rw);
  } else {
    const std::size_t m = x.mag.size(), n = y.mag.size();
    quot.mag.resize(m - n + 1);
    rem.mag.resize(n);
    divLimbs(x.mag.data(), m, y.mag.data(), n, quot.mag.data(), rem.mag.data());
  }
  quot.neg = x.neg != y.neg;
  quot.normalise();
  rem.neg = x.neg;
  rem.normalise();
  if (q != nullptr) *q = std::move(quot);
  if (r != nullptr) *r = std::move(rem);
}

Number modulo(Context& ctx, const Number& x, const Number& m) {
  Number r;
  divide(ctx, x, m, nullptr, &r);
  if (r.neg) r = add(r, absolute(m));
  return r;
}

Limb remainderWord(const Number& x, Limb m) { return divLimbsByWord(nullptr, x.mag.data(), x.mag.size(), m); }

Number shiftLeft(const Number& x, std::size_t bits) {
  if (x.isZero()) return Number();
  const std::size_t words = bits / 64, s = bits % 64;
  Number r;
  r.mag.assign(x.mag.size() + words + 1, 0);
  for (std::size_t i = 0; i < x.mag.size(); ++i) {
    r.mag[i + words] |= x.mag[i] << s;
    if (s != 0) r.mag[i + words + 1] = x.mag[i] >> (64 - s);
  }
  r.neg = x.neg;
  r.normalise();
  return r;
}

Number shiftRight(const Number& x, std::size_t bits) {
  const std::size_t words = bits / 64, s = bits % 64;
  if (words >= x.mag.size()) return Number();
  Number r;
  r.mag.assign(x.mag.size() - words, 0);
  for (std::size_t i = 0; i < r.mag.size(); ++i) {
    Limb lo = x.mag[i + words] >> s;
    Limb hi = (s != 0 && i + words + 1 < x.mag.size()) ? x.mag[i + words + 1] << (64 - s) : 0;
    r.mag[i] = lo | hi;
  }
  r.neg = x.neg;
  r.normalise();
  return r;
}

// ---------------------------------------------------------------------------
// Modular exponentiation
// ---------------------------------------------------------------------------
namespace {

// Montgomery arithmetic modulo an odd n > 1 of k limbs; values are k-limb
// arrays below n.
class Montgomery {
 public:
  explicit Montgomery(const Number& n) : n_(n.mag), k_(n.mag.size()), t_(2 * k_ + 1) {
    // -n^-1 mod 2^64 by Newton's iteration.
    Limb inv = n_[0];
    for (int i = 0; i < 6; ++i) inv *= 2 - n_[0] * inv;
    n0inv_ = ~inv + 1;
  }

  std::size_t size() const { return k_; }

  // x (already below n) into Montgomery form: x * 2^(64k) mod n.
  void enter(Context& ctx, const Number& x, Limb* out) {
    Number shifted = shiftLeft(x, 64 * k_);
    Number n;
    n.mag = n_;
    Number r = modulo(ctx, shifted, n);
    std::fill(out, out + k_, Limb{0});
    std::copy(r.mag.begin(), r.mag.end(), out);
  }

  Number leave(const Limb* a) {
    std::fill(t_.begin(), t_.end(), Limb{0});
    std::copy(a, a + k_, t_.begin());
    Limbs out(k_);
    reduce(out.data());
    return fromLimbs(out.data(), k_);
  }

  void mul(Limb* r, const Limb* a, const Limb* b) {
    mulLimbs(t_.data(), a, k_, b, k_);
    t_[2 * k_] = 0;
    reduce(r);
  }

  void sqr(Limb* r, const Limb* a) {
    sqrLimbs(t_.data(), a, k_);
    t_[2 * k_] = 0;
    reduce(r);
  }

 private:
  // r = t * 2^(-64k) mod n, for t below n * 2^(64k).
  void reduce(Limb* r) {
    Limb* t = t_.data();
    const Limb* n = n_.data();
    Limb top = 0;
    for (std::size_t i = 0; i < k_; ++i) {
      const Limb m = t[i] * n0inv_;
      Limb carry = 0;
      for (std::size_t j = 0; j < k_; ++j) {
        DLimb s = static_cast<DLimb>(m) * n[j] + t[i + j] + carry;
        t[i + j] = static_cast<Limb>(s);
        carry = static_cast<Limb>(s >> 64);
      }
      DLimb s = static_cast<DLimb>(t[i + k_]) + carry + top;
      t[i + k_] = static_cast<Limb>(s);
      top = static_cast<Limb>(s >> 64);
    }
    if (top != 0 || compareLimbs(t + k_, n, k_) >= 0)
      subLimbs(r, t + k_, k_, n, k_);
    else
      std::copy(t + k_, t + 2 * k_, r);
  }

  Limbs n_;
  std::size_t k_;
  Limb n0inv_;
  Limbs t_;
};

// Plain arithmetic modulo any n > 1 (the even moduli): products reduced by
// division.
class PlainModulus {
 public:
  PlainModulus(Context& ctx, const Number& n) : ctx_(ctx), n_(n), k_(n.mag.size()), t_(2 * k_) {}

  std::size_t size() const { return k_; }

  void enter(Context&, const Number& x, Limb* out) {
    std::fill(out, out + k_, Limb{0});
    std::copy(x.mag.begin(), x.mag.end(), out);
  }

  Number leave(const Limb* a) { return fromLimbs(a, k_); }

  void mul(Limb* r, const Limb* a, const Limb* b) {
    mulLimbs(t_.data(), a, k_, b, k_);
    reduce(r);
  }

  void sqr(Limb* r, const Limb* a) {
    sqrLimbs(t_.data(), a, k_);
    reduce(r);
  }

 private:
  void reduce(Limb* r) {
    Number prod = fromLimbs(t_.data(), 2 * k_);
    Number rem = modulo(ctx_, prod, n_);
    std::fill(r, r + k_, Limb{0});
    std::copy(rem.mag.begin(), rem.mag.end(), r);
  }

  Context& ctx_;
  const Number& n_;
  std::size_t k_;
  Limbs t_;
};

// Three-limb accumulator of the product-scanning loops: lo holds the low two
// limbs, hi the carries above them.
struct Accumulator {
  DLimb lo = 0;
  Limb hi = 0;
};

// acc += x * y
[[gnu::always_inline]] inline void multiplyAdd(Accumulator& acc, Limb x, Limb y) {
  const DLimb p = static_cast<DLimb>(x) * y;
  acc.hi += __builtin_add_overflow(acc.lo, p, &acc.lo);
}

// acc += 2 * c
[[gnu::always_inline]] inline void addTwice(Accumulator& acc, const Accumulator& c) {
  const Limb h = (c.hi << 1) | static_cast<Limb>(c.lo >> 127);
  acc.hi += h + __builtin_add_overflow(acc.lo, c.lo << 1, &acc.lo);
}

// Returns the lowest limb of acc and shifts acc down by one limb.
[[gnu::always_inline]] inline Limb shiftOut(Accumulator& acc) {
  const Limb low = static_cast<Limb>(acc.lo);
  acc.lo = (acc.lo >> 64) | (static_cast<DLimb>(acc.hi) << 64);
  acc.hi = 0;
  return low;
}

// Montgomery arithmetic for moduli of exactly K limbs (the RSA sizes).
// Multiply and square scan the product column by column with the reduction
// folded in (each column adds its products and those of the reduction
// multiples, which keeps the running sum in three registers); the square
// forms each cross product once. Up to 17 limbs (the primes of keys up to
// 2048 bits) the columns are unrolled; above, a column takes its products
// four a step (the moduli of 2048-bit keys). The reduction multiples and the
// unreduced result live in the engine and are wiped when it goes, not after
// each product. Same results as the general class.
template <std::size_t K>
class FixedMontgomery {
 public:
  explicit FixedMontgomery(const Number& n) : adx_(adxServes(K) && adxInUse()) {
    std::copy(n.mag.begin(), n.mag.end(), n_);
    Limb inv = n_[0];
    for (int i = 0; i < 6; ++i) inv *= 2 - n_[0] * inv;
    n0inv_ = ~inv + 1;
  }
  ~FixedMontgomery() {
    wipe(m_, sizeof m_);
    wipe(v_, sizeof v_);
    wipe(d_, sizeof d_);
    wipe(work_, sizeof work_);
  }
  FixedMontgomery(const FixedMontgomery&) = delete;
  FixedMontgomery& operator=(const FixedMontgomery&) = delete;

  std::size_t size() const { return K; }

  // x (below n) into Montgomery form: the remainder of x * 2^(64K) by n,
  // worked out in place (no number is made).
  void enter(Context&, const Number& x, Limb* out) {
    Limb shifted[2 * K] = {};
    std::copy(x.mag.begin(), x.mag.end(), shifted + K);
    Limb scratch[3 * K + 1];
    divLimbs(shifted, 2 * K, n_, K, nullptr, out, scratch);
    wipe(shifted, sizeof shifted);
    wipe(scratch, sizeof scratch);
  }

  // a * 2^(-64K) mod n: a Montgomery product with 1.
  Number leave(const Limb* a) {
    Limb one[K] = {1};
    Limb out[K];
    mul(out, a, one);
    Number r = fromLimbs(out, K);
    wipe(out, sizeof out);
    return r;
  }

  // r = a * b * 2^(-64K) mod n; r may be a or b. Not inlined: one copy of
  // the unrolled code serves every call site and stays in the caches.
  [[gnu::noinline]] void mul(Limb* r, const Limb* a, const Limb* b) {
    if constexpr (adxServes(K)) {
      if (adx_) return adxMultiply<K>(r, a, b, n_, n0inv_, work_);
    }
    Accumulator acc;
    if constexpr (K <= 17) {
#pragma GCC unroll 32
      for (std::size_t i = 0; i < 2 * K - 1; ++i) mulColumn(acc, i, a, b);
    } else {
      for (std::size_t i = 0; i < 2 * K - 1; ++i) mulColumn(acc, i, a, b);
    }
    v_[K - 1] = shiftOut(acc);
    finish(r, static_cast<Limb>(acc.lo));
  }

  // r = a * a * 2^(-64K) mod n; r may be a.
  [[gnu::noinline]] void sqr(Limb* r, const Limb* a) {
    if constexpr (adxServes(K)) {
      if (adx_) return adxSquare<K>(r, a, n_, n0inv_, work_);
    }
    Accumulator acc;
    if constexpr (K <= 17) {
#pragma GCC unroll 32
      for (std::size_t i = 0; i < 2 * K - 1; ++i) sqrColumn(acc, i, a);
    } else {
      for (std::size_t i = 0; i < 2 * K - 1; ++i) sqrColumn(acc, i, a);
    }
    v_[K - 1] = shiftOut(acc);
    finish(r, static_cast<Limb>(acc.lo));
  }

 private:
  // acc += x[j] * y[i - j] for j from `from` below `to`. Unrolled whole
  // where the columns are (K <= 17); for the larger sizes four products a
  // step, then the rest one by one, so that a column's loop tests its end
  // once every four products.
  [[gnu::always_inline]] static void addProducts(Accumulator& acc, const Limb* x, const Limb* y, std::size_t i,
                                                 std::size_t from, std::size_t to) {
    if constexpr (K <= 17) {
#pragma GCC unroll 32
      for (std::size_t j = from; j < to; ++j) multiplyAdd(acc, x[j], y[i - j]);
    } else {
      std::size_t j = from;
#pragma GCC unroll 1
      for (; j + 4 <= to; j += 4) {
        multiplyAdd(acc, x[j], y[i - j]);
        multiplyAdd(acc, x[j + 1], y[i - j - 1]);
        multiplyAdd(acc, x[j + 2], y[i - j - 2]);
        multiplyAdd(acc, x[j + 3], y[i - j - 3]);
      }
#pragma GCC unroll 1
      for (; j < to; ++j) multiplyAdd(acc, x[j], y[i - j]);
    }
  }

  // The reduction part of column i: adds m[j] * n[i - j] for the multiples
  // known so far, then either makes the column's low limb zero with a new
  // multiple (i < K) or emits it as a limb of the result.
  [[gnu::always_inline]] void reduceColumn(Accumulator& acc, std::size_t i) {
    const std::size_t from = i < K ? 0 : i - K + 1, to = i < K ? i : K;
    addProducts(acc, m_, n_, i, from, to);
    if (i < K) {
      m_[i] = static_cast<Limb>(acc.lo) * n0inv_;
      multiplyAdd(acc, m_[i], n_[0]);
      shiftOut(acc);
    } else {
      v_[i - K] = shiftOut(acc);
    }
  }

  [[gnu::always_inline]] void mulColumn(Accumulator& acc, std::size_t i, const Limb* a, const Limb* b) {
    const std::size_t from = i < K ? 0 : i - K + 1, to = i < K ? i + 1 : K;
    addProducts(acc, a, b, i, from, to);
    reduceColumn(acc, i);
  }

  [[gnu::always_inline]] void sqrColumn(Accumulator& acc, std::size_t i, const Limb* a) {
    const std::size_t from = i < K ? 0 : i - K + 1;
    Accumulator cross;
    // The products a[j] * a[i - j] with j < i - j.
    addProducts(cross, a, a, i, from, std::max(from, (i + 1) / 2));
    addTwice(acc, cross);
    if (i % 2 == 0) multiplyAdd(acc, a[i / 2], a[i / 2]);
    reduceColumn(acc, i);
  }

  // r = v - n when v (with its carry limb) is at least n, else v; chosen
  // without a branch.
  void finish(Limb* r, Limb top) {
    Limb borrow = 0;
    for (std::size_t i = 0; i < K; ++i) {
      const DLimb t = static_cast<DLimb>(v_[i]) - n_[i] - borrow;
      d_[i] = static_cast<Limb>(t);
      borrow = static_cast<Limb>(t >> 64) & 1;
    }
    const Limb keep = Limb{0} - static_cast<Limb>(top == 0 && borrow != 0);
    for (std::size_t i = 0; i < K; ++i) r[i] = (v_[i] & keep) | (d_[i] & ~keep);
  }

  const bool adx_;  // the products on MULX, ADCX and ADOX (adx.h)
  Limb n_[K];
  Limb n0inv_;
  Limb work_[2 * K];  // their unreduced product
  Limb m_[K];         // the reduction multiples of the current product
  Limb v_[K];         // the product before the final subtraction
  Limb d_[K];         // v - n
};

std::size_t windowBits(std::size_t exponentBits) {
  if (exponentBits > 671) return 6;
  if (exponentBits > 239) return 5;
  if (exponentBits > 79) return 4;
  if (exponentBits > 23) return 3;
  return exponentBits > 6 ? 2 : 1;
}

// Left-to-right sliding window over the odd powers of the base; y > 0.
template <class Engine>
Number windowPower(Context& ctx, Engine& engine, const Number& base, const Number& y) {
  const std::size_t k = engine.size();
  const std::size_t bits = y.bitLength();
  const std::size_t w = windowBits(bits);
  const std::size_t entries = std::size_t{1} << (w - 1);
  Limbs table(entries * k), acc(k), square(k);
  engine.enter(ctx, base, table.data());
  if (entries > 1) {
    engine.sqr(square.data(), table.data());
    for (std::size_t i = 1; i < entries; ++i)
      engine.mul(table.data() + i * k, table.data() + (i - 1) * k, square.data());
  }
  bool started = false;
  std::size_t i = bits;
  while (i-- > 0) {
    if (!y.bit(i)) {
      if (started) engine.sqr(acc.data(), acc.data());
      continue;
    }
    std::size_t low = i + 1 > w ? i + 1 - w : 0;
    while (!y.bit(low)) ++low;
    std::size_t value = 0;
    for (std::size_t b = i + 1; b-- > low;) value = (value << 1) | (y.bit(b) ? 1 : 0);
    const Limb* entry = table.data() + (value >> 1) * k;
    if (started) {
      for (std::size_t s = 0; s < i - low + 1; ++s) engine.sqr(acc.data(), acc.data());
      engine.mul(acc.data(), acc.data(), entry);
    } else {
      std::copy(entry, entry + k, acc.begin());
      started = true;
    }
    i = low;
  }
  return engine.leave(acc.data());
}

// Left-to-right square and multiply without a table, for the exponents with
// few bits set (the public exponents 3, 17 and 65537): there the window's
// table of odd powers costs more products than it saves. y > 0.
template <class Engine>
Number shortPower(Context& ctx, Engine& engine, const Number& base, Limb y) {
  const std::size_t k = engine.size();
  Limbs work(2 * k);
  Limb* const power = work.data();
  Limb* const acc = power + k;
  engine.enter(ctx, base, power);
  std::copy(power, power + k, acc);
  for (int i = 62 - __builtin_clzll(y); i >= 0; --i) {
    engine.sqr(acc, acc);
    if ((y >> i) & 1) engine.mul(acc, acc, power);
  }
  return engine.leave(acc);
}

// Whether an exponent takes the short path: one limb with at most three bits set.
bool shortExponent(const Number& y) { return y.limbs() == 1 && __builtin_popcountll(y.low()) <= 3; }

template <class Engine>
Number power(Context& ctx, Engine& engine, const Number& base, const Number& y) {
  return shortExponent(y) ? shortPower(ctx, engine, base, y.low()) : windowPower(ctx, engine, base, y);
}

}  // namespace

Number modExp(Context& ctx, const Number& x, const Number& y, const Number& n) {
  if (x.isZero()) return Number();
  if (y.isZero()) return Number(1);
  if (y.neg) ctx.fail(kNegativeExponent);
  if (n.isZero()) ctx.fail(kDivideByZero);
  const Number m = absolute(n);
  if (m.isOne()) return Number();
  const Number base = modulo(ctx, x, m);
  if (base.isZero()) return Number();
  if (m.isOdd()) {
    // The sizes of RSA moduli and of the two primes of our keys (one
    // limb above a half when the prime has one bit more).
    switch (m.limbs()) {
      case 4: {
        FixedMontgomery<4> engine(m);
        return power(ctx, engine, base, y);
      }
      case 5: {
        FixedMontgomery<5> engine(m);
        return power(ctx, engine, base, y);
      }
      case 8: {
        FixedMontgomery<8> engine(m);
        return power(ctx, engine, base, y);
      }
      case 9: {
        FixedMontgomery<9> engine(m);
        return power(ctx, engine, base, y);
      }
      case 16: {
        FixedMontgomery<16> engine(m);
        return power(ctx, engine, base, y);
      }
      case 17: {
        FixedMontgomery<17> engine(m);
        return power(ctx, engine, base, y);
      }
      case 32: {
        FixedMontgomery<32> engine(m);
        return power(ctx, engine, base, y);
      }
      case 33: {
        FixedMontgomery<33> engine(m);
        return power(ctx, engine, base, y);
      }
      default: {
        Montgomery engine(m);
        return power(ctx, engine, base, y);
      }
    }
  }
  PlainModulus engine(ctx, m);
  return power(ctx, engine, base, y);
}

// ---------------------------------------------------------------------------
// Extended gcd and Chinese remainders
// ---------------------------------------------------------------------------
Number extendedGcd(Context& ctx, const Number& x, const Number& y, Number* xd, Number* yd) {
  Number u = absolute(x), v = absolute(y);
  Number x1(1), x2;
  while (!v.isZero()) {
    Number q, r;
    divide(ctx, u, v, &q, &r);
    u = std::move(v);
    v = std::move(r);
    Number t = sub(x1, multiplyUnchecked(q, x2));
    x1 = std::move(x2);
    x2 = std::move(t);
  }
  if (x.neg) x1 = negate(std::move(x1));
  if (x1.neg || x1.isZero()) x1 = add(x1, absolute(y));
  if (yd != nullptr) {
    Number rest = sub(u, multiplyUnchecked(x, x1));
    Number q;
    divide(ctx, rest, y, &q, nullptr);
    *yd = std::move(q);
  }
  if (xd != nullptr) *xd = std::move(x1);
  return u;
}

namespace {

// A non-negative number in a fixed buffer of the inverse's work space.
struct Span {
  Limb* p;
  std::size_t n;  // limbs in use, no leading zero limb
  void trim() {
    while (n > 0 && p[n - 1] == 0) --n;
  }
};

// r = w * a (r has room for a.n + 1 limbs).
void mulWord(Span& r, const Span& a, Limb w) {
  Limb carry = 0;
  for (std::size_t i = 0; i < a.n; ++i) {
    const DLimb t = static_cast<DLimb>(a.p[i]) * w + carry;
    r.p[i] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  r.p[a.n] = carry;
  r.n = a.n + 1;
  r.trim();
}

// r = a + b (r has room for max + 1 limbs; r may be a).
void addSpans(Span& r, const Span& a, const Span& b) {
  const Span& big = a.n >= b.n ? a : b;
  const Span& small = a.n >= b.n ? b : a;
  r.p[big.n] = addLimbs(r.p, big.p, big.n, small.p, small.n);
  r.n = big.n + 1;
  r.trim();
}

// r = a - b for a >= b.
void subSpans(Span& r, const Span& a, const Span& b) {
  subLimbs(r.p, a.p, a.n, b.p, b.n);
  r.n = a.n;
  r.trim();
}

// The 62 bits of x from bit `shift` up.
std::int64_t bitsAt(const Span& x, std::size_t shift) {
  const std::size_t w = shift / 64, b = shift % 64;
  if (w >= x.n) return 0;
  DLimb v = x.p[w];
  if (w + 1 < x.n) v |= static_cast<DLimb>(x.p[w + 1]) << 64;
  return static_cast<std::int64_t>(static_cast<Limb>(v >> b) & (~Limb{0} >> 2));
}

std::size_t bitLength(const Span& x) { return x.n == 0 ? 0 : 64 * x.n - __builtin_clzll(x.p[x.n - 1]); }

}  // namespace

bool inverseModulo(Context& ctx, const Number& x, const Number& y, Number* inverse) {
  // Lehmer's extended Euclid (Knuth, vol. 2, 4.5.2, Algorithm L) on the
  // magnitudes, keeping only the cofactor of x. Euclid's cofactors alternate
  // in sign, so it is kept as a magnitude with the parity of its index, and a
  // step of the cosequence adds magnitudes. All buffers are carved from one
  // block before the first step.
  const std::size_t room = x.mag.size() + y.mag.size() + 4;
  Limbs space(10 * room);
  Span u{space.data(), 0}, v{u.p + room, 0}, s1{v.p + room, 0}, s2{s1.p + room, 0};
  Span t1{s2.p + room, 0}, t2{t1.p + room, 0}, t3{t2.p + room, 0}, t4{t3.p + room, 0};
  Limb* const divScratch = t4.p + room;  // two blocks
  std::copy(x.mag.begin(), x.mag.end(), u.p);
  u.n = x.mag.size();
  std::copy(y.mag.begin(), y.mag.end(), v.p);
  v.n = y.mag.size();
  s1.p[0] = 1;
  s1.n = 1;
  bool odd = false;  // the index of s1 in Euclid's sequence is odd

  while (v.n != 0) {
    // The leading 62 bits of the larger, and the other's bits at the same
    // place. With 62 bits every term below stays inside 64-bit signed
    // arithmetic: the cosequence values are at most 2^62 in magnitude.
    const std::size_t top = std::max(bitLength(u), bitLength(v));
    const std::size_t shift = top > 62 ? top - 62 : 0;
    std::int64_t uh = bitsAt(u, shift), vh = bitsAt(v, shift);
    std::int64_t a = 1, b = 0, c = 0, d = 1;
    std::size_t steps = 0;
    for (;;) {
      const std::int64_t n1 = uh + a, d1 = vh + c, n2 = uh + b, d2 = vh + d;
      if (d1 <= 0 || d2 <= 0 || n1 < 0 || n2 < 0) break;
      // The quotient is mostly small: below 2 it is found by comparison, and
      // the second quotient is checked by a product, not a division.
      std::int64_t q;
      if (n1 < d1)
        q = 0;
      else if (n1 - d1 < d1)
        q = 1;
      else
        q = static_cast<std::int64_t>(static_cast<Limb>(n1) / static_cast<Limb>(d1));
      // q = floor(n2 / d2) exactly when q*d2 <= n2 < q*d2 + d2.
      const DLimb below = static_cast<DLimb>(static_cast<Limb>(q)) * static_cast<Limb>(d2);
      if (below > static_cast<DLimb>(n2) || static_cast<DLimb>(n2) - below >= static_cast<DLimb>(d2)) break;
      std::int64_t t = a - q * c;
      a = c;
      c = t;
      t = b - q * d;
      b = d;
      d = t;
      t = uh - q * vh;
      uh = vh;
      vh = t;
      ++steps;
    }
    if (b == 0) {
      // One step at full precision: u, v = v, u mod v; s1, s2 = s2, s1 + q*s2.
      Span q{t1.p, 0}, r{t2.p, 0};
      if (u.n < v.n || (u.n == v.n && compareLimbs(u.p, v.p, u.n) < 0)) {
        std::copy(u.p, u.p + u.n, r.p);
        r.n = u.n;
      } else if (v.n == 1) {
        r.p[0] = divLimbsByWord(q.p, u.p, u.n, v.p[0]);
        r.n = 1;
        q.n = u.n;
      } else {
        divLimbs(u.p, u.n, v.p, v.n, q.p, r.p, divScratch);
        q.n = u.n - v.n + 1;
        r.n = v.n;
      }
      q.trim();
      r.trim();
      Span next{t3.p, 0};
      if (q.n != 0 && s2.n != 0) {
        mulLimbs(t4.p, q.p, q.n, s2.p, s2.n);
        Span prod{t4.p, q.n + s2.n};
        prod.trim();
        addSpans(next, s1, prod);
      } else {
        std::copy(s1.p, s1.p + s1.n, next.p);
        next.n = s1.n;
      }
      // Rotate the buffers: u <- v, v <- r, s1 <- s2, s2 <- next.
      std::swap(u, v);
      std::swap(v, t2);
      v.n = r.n;
      std::swap(s1, s2);
      std::swap(s2, t3);
      s2.n = next.n;
      odd = !odd;
      continue;
    }
    // Apply the cosequence: u' = a*u + b*v, v' = c*u + d*v, where each pair
    // has opposite signs and the results are not negative; the cofactors'
    // magnitudes combine with the magnitudes of a, b, c, d.
    auto magnitude = [](std::int64_t v) { return v < 0 ? Limb{0} - static_cast<Limb>(v) : static_cast<Limb>(v); };
    auto combine = [&](Span& out, std::int64_t ca, std::int64_t cb, Span& scratchA, Span& scratchB) {
      mulWord(scratchA, u, magnitude(ca));
      mulWord(scratchB, v, magnitude(cb));
      if (cb <= 0)
        subSpans(out, scratchA, scratchB);
      else
        subSpans(out, scratchB, scratchA);
    };
    auto cofactor = [&](Span& out, std::int64_t ca, std::int64_t cb, Span& scratchA, Span& scratchB) {
      mulWord(scratchA, s1, magnitude(ca));
      mulWord(scratchB, s2, magnitude(cb));
      addSpans(out, scratchA, scratchB);
    };
    Span nu{t3.p, 0}, nv{t4.p, 0};
    combine(nu, a, b, t1, t2);
    combine(nv, c, d, t1, t2);
    std::swap(u, nu);
    std::swap(v, nv);
    t3 = nu;
    t4 = nv;
    Span ns1{t3.p, 0}, ns2{t4.p, 0};
    cofactor(ns1, a, b, t1, t2);
    cofactor(ns2, c, d, t1, t2);
    std::swap(s1, ns1);
    std::swap(s2, ns2);
    t3 = ns1;
    t4 = ns2;
    if (steps % 2 != 0) odd = !odd;
  }

  if (!(u.n == 1 && u.p[0] == 1)) return false;
  Number r = fromLimbs(s1.p, s1.n, odd);
  if (x.neg) r = negate(std::move(r));
  if (r.neg || r.isZero()) r = add(r, absolute(y));
  (void)ctx;
  if (inverse != nullptr) *inverse = std::move(r);
  return true;
}

bool CrtPlan::setup(Context& ctx, const std::vector<Number>& moduli) {
  moduli_.clear();
  inverse_.clear();
  if (moduli.size() < 2) return false;
  const Number two(2);
  for (const Number& m : moduli) {
    if (compare(m, two) < 0) return false;
  }
  std::vector<std::vector<Number>> inverse(moduli.size());
  for (std::size_t i = 1; i < moduli.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      Number inv;
      if (!inverseModulo(ctx, moduli[j], moduli[i], &inv)) return false;
      inverse[i].push_back(std::move(inv));
    }
  }
  moduli_ = moduli;
  inverse_ = std::move(inverse);
  return true;
}

Number CrtPlan::combine(Context& ctx, const std::vector<Number>& residues) const {
  if (moduli_.empty() || residues.size() != moduli_.size()) ctx.fail(kBadParameters);
  const std::size_t k = moduli_.size();
  std::vector<Number> g(k);
  g[0] = residues[0];
  for (std::size_t i = 1; i < k; ++i) {
    // Products reduced at once: the overflow check does not apply to them.
    g[i] = modulo(ctx, multiplyUnchecked(sub(residues[i], g[0]), inverse_[i][0]), moduli_[i]);
    for (std::size_t j = 1; j < i; ++j)
      g[i] = modulo(ctx, multiplyUnchecked(sub(g[i], g[j]), inverse_[i][j]), moduli_[i]);
  }
  Number result = g[0], scale(1);
  for (std::size_t i = 1; i < k; ++i) {
    scale = multiply(ctx, scale, moduli_[i - 1]);
    result = add(result, multiply(ctx, g[i], scale));
  }
  return result;
}

// ---------------------------------------------------------------------------
// Built-in generator
// ---------------------------------------------------------------------------
SwbGenerator::SwbGenerator() {
  static const SwbGenerator seededWithZero = [] {
    SwbGenerator g{Unseeded{}};
    g.seed(0);
    return g;
  }();
  *this = seededWithZero;
}

void SwbGenerator::seed(std::uint32_t s) {
  borrow_ = 0;
  position_ = 0;
  word_[0] = s;
  std::uint32_t m = 1;
  for (int i = 1; i <= 36; ++i) {
    word_[(14 * i) % 37] = m;
    std::uint32_t next = s - m;
    s = m;
    m = next;
  }
  for (int i = 0; i < 1000; ++i) draw();
}

std::uint32_t SwbGenerator::draw() {
  if (++position_ < 37) return word_[position_];
  for (int i = 0; i < 37; ++i) {
    const int k = (i + 13) % 37;
    const std::uint32_t t = word_[k];
    const std::uint32_t d = t - word_[i] - borrow_;
    if (d < t)
      borrow_ = 0;
    else if (d > t)
      borrow_ = 1;
    word_[i] = d;
  }
  position_ = 0;
  return word_[0];
}

Number randomBelow(Context& ctx, const Number& p) {
  const Number bound = sub(p, Number(2));
  Number scratch;
  std::size_t words = 0;
  do {
    const Limb w = ctx.generator.draw();
    const std::size_t limb = words / 2;
    if (scratch.mag.size() <= limb) scratch.mag.resize(limb + 1, 0);
    scratch.mag[limb] |= (words % 2 == 0) ? w : (w << 32);
    ++words;
    scratch.normalise();
  } while (compare(scratch, bound) < 0);
  return add(modulo(ctx, scratch, bound), Number(2));
}

Number randomBits(Context& ctx, std::size_t n) {
  Number top;
  top.setBit(n);
  Number half;
  if (n > 0) half.setBit(n - 1);
  Number r;
  do {
    r = randomBelow(ctx, top);
  } while (compare(r, half) < 0);
  return r;
}

// ---------------------------------------------------------------------------
// Bytes
// ---------------------------------------------------------------------------
Number readBytes(Context& ctx, const unsigned char* bytes, std::size_t length) {
  if ((length + 3) / 4 > ctx.capacityWords()) ctx.fail(kOverflow);
  Number r;
  r.mag.assign((length + 7) / 8, 0);
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t pos = length - 1 - i;  // byte position from the least significant end
    r.mag[pos / 8] |= static_cast<Limb>(bytes[i]) << (8 * (pos % 8));
  }
  r.normalise();
  return r;
}

std::size_t byteLength(const Number& x) { return (x.bitLength() + 7) / 8; }

void writeBytes(const Number& x, unsigned char* out) {
  const std::size_t n = byteLength(x);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t pos = n - 1 - i;
    out[i] = static_cast<unsigned char>(x.mag[pos / 8] >> (8 * (pos % 8)));
  }
  out[n] = 0;
}

}  // namespace qorsa
