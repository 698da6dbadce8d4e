/*
 * Makes the primes of an RSA key, proving the large ones prime instead of only testing them. A
 * chain starts at a random table prime; provablePrime multiplies the proved prime f by an even r
 * and adds 1 until the width is reached, and strongPrime combines such primes into one with chosen
 * factors in P - 1 and P + 1. Candidates meet the sieve first, then a base 2 Fermat test, then the
 * Pocklington condition. The sieve keeps only residues, so a search must advance it once for each
 * step of its candidate.
 */
#include "security/rsa/primes.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>

namespace qorsa {

namespace {

constexpr std::array<std::uint32_t, kSmallPrimeCount + 1> makeSmallPrimes() {
  std::array<bool, 65536> composite{};
  std::array<std::uint32_t, kSmallPrimeCount + 1> primes{};
  std::size_t count = 0;
  for (std::uint32_t i = 2; i < 65536; ++i) {
    if (composite[i]) continue;
    primes[count++] = i;
    // Smaller multiples of i already fell to smaller primes. The square fits 32 bits: the largest
    // prime reached, 65521, gives 4293001441.
    for (std::uint32_t j = i * i; j < 65536; j += i) composite[j] = true;
  }
  primes[kSmallPrimeCount] = 0;
  return primes;
}

// Groups of four table primes whose product fits one limb: one big division
// per group instead of one per prime.
constexpr std::size_t kGroupSize = 4;

template <class Out>
void residues(const Number& x, Out& out) {
  for (std::size_t i = 0; i < kSmallPrimeCount; i += kGroupSize) {
    const std::size_t end = std::min(i + kGroupSize, kSmallPrimeCount);
    Limb product = 1;
    for (std::size_t j = i; j < end; ++j) product *= kSmallPrimes[j];
    // The product is a multiple of each prime in its group, so reducing by it first keeps the
    // residues: 1000 mod 2*3*5*7 is 160, and 160 mod 7 is 6, as is 1000 mod 7.
    const Limb r = remainderWord(x, product);
    for (std::size_t j = i; j < end; ++j) out[j] = static_cast<std::uint32_t>(r % kSmallPrimes[j]);
  }
}

bool isTablePrime(Limb v) {
  // The closing 0 entry stays out of the range, since it would break the order a binary search
  // needs.
  return std::binary_search(kSmallPrimes.begin(), kSmallPrimes.begin() + kSmallPrimeCount, v);
}

Number plus(const Number& a, std::uint64_t b) { return add(a, Number(b)); }
Number minus(const Number& a, std::uint64_t b) { return sub(a, Number(b)); }

// ceil(x / y) for x >= 0, y > 0.
Number ceilDiv(Context& ctx, const Number& x, const Number& y) {
  Number q, r;
  divide(ctx, x, y, &q, &r);
  return r.isZero() ? q : plus(q, 1);
}

}  // namespace

const std::array<std::uint32_t, kSmallPrimeCount + 1> kSmallPrimes = makeSmallPrimes();

bool passesTrialDivision(const Number& c) {
  // A table prime divides itself, so the residue test below would reject it.
  if (c.bitLength() <= 16 && isTablePrime(c.low())) return true;
  std::vector<std::uint32_t, WipingAllocator<std::uint32_t>> r(kSmallPrimeCount);
  residues(c, r);
  return std::find(r.begin(), r.end(), 0u) == r.end();
}

// ---------------------------------------------------------------------------
ProgressionSieve::ProgressionSieve(const Number& first, const Number& step)
    : residue_(kSmallPrimeCount), step_(kSmallPrimeCount) {
  residues(first, residue_);
  residues(step, step_);
}

bool ProgressionSieve::passes(const Number& candidate) const {
  if (candidate.bitLength() <= 16) return passesTrialDivision(candidate);
  return std::find(residue_.begin(), residue_.end(), 0u) == residue_.end();
}

void ProgressionSieve::advance() {
  for (std::size_t i = 0; i < kSmallPrimeCount; ++i) {
    // Both terms are below the prime, so one subtraction is enough: modulo 7, 5 + 4 = 9 becomes 2.
    std::uint32_t r = residue_[i] + step_[i];
    if (r >= kSmallPrimes[i]) r -= kSmallPrimes[i];
    residue_[i] = r;
  }
}

// ---------------------------------------------------------------------------
KeyRandom::KeyRandom(Context& ctx, TQORSA_RANDSOURCE source) : ctx_(ctx), source_(source), buffer_(513, 0) {}

void KeyRandom::systemBytes(unsigned char* out, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, hence the loop.
    ssize_t k = getrandom(out + got, n - got, 0);
    if (k < 0) {
      if (errno == EINTR) continue;
      ctx_.fail(kNoRandomBytes);
    }
    got += static_cast<std::size_t>(k);
  }
}

Number KeyRandom::bits(std::size_t n) {
  const std::size_t nbytes = (n + 7) / 8;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(buffer_.data());
  if (nbytes > 1025) ctx_.fail(kBadParameters);
  std::fill(bytes, bytes + nbytes, 0);
  if (source_ != nullptr) {
    source_(static_cast<short>(n), buffer_.data());
    Number r = readBytes(ctx_, bytes, nbytes);
    wipe(bytes, nbytes);
    return r;
  }
  if (n == 0) return Number();
  systemBytes(bytes, nbytes);
  // For n = 13 two bytes are drawn and spare is 3: the mask 0x1F and the top bit 0x10 give a
  // number from 0x1000 to 0x1FFF, exactly 13 bits.
  const unsigned spare = static_cast<unsigned>(8 * nbytes - n);
  bytes[0] &= static_cast<unsigned char>(0xFF >> spare);
  bytes[0] |= static_cast<unsigned char>(0x80 >> spare);
  Number r = readBytes(ctx_, bytes, nbytes);
  wipe(bytes, nbytes);
  return r;
}

std::uint16_t KeyRandom::draw16() {
  unsigned char* bytes = reinterpret_cast<unsigned char*>(buffer_.data());
  bytes[0] = bytes[1] = 0;
  if (source_ != nullptr)
    source_(16, buffer_.data());
  else
    systemBytes(bytes, 2);
  const std::uint16_t v = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
  wipe(bytes, 2);
  return v;
}

// ---------------------------------------------------------------------------
void Progress::report(unsigned short percent, unsigned short stage) {
  percent_ = percent;
  stage_ = stage;
  if (fn_ != nullptr) fn_(percent, stage);
}

void Progress::step() { report(static_cast<unsigned short>(percent_ + 10), stage_); }

// ---------------------------------------------------------------------------
std::uint32_t PrimeMaker::smallPrime() {
  for (;;) {
    // The 54 table primes below 256 lead to a new draw, which happens less than once in a hundred.
    const std::uint32_t p = kSmallPrimes[random_.draw16() % kSmallPrimeCount];
    if (p >= 256) return p;
  }
}

bool PrimeMaker::fermat(const Number& n) { return modExp(ctx_, Number(2), minus(n, 1), n).isOne(); }

// With n - 1 = f*x, f prime and fermat(n) true, success means that every prime factor of n is 1
// mod f. Failure does not make n composite: for the prime 31 and x = 10, 2^10 mod 31 is 1.
bool PrimeMaker::pocklington(const Number& x, const Number& n) {
  const Number t = modExp(ctx_, Number(2), x, n);
  if (t.isOne()) return false;
  return extendedGcd(ctx_, modulo(ctx_, minus(t, 1), n), n, nullptr, nullptr).isOne();
}

Number PrimeMaker::provablePrime(std::size_t a) {
  for (;;) {
    // Grow from a new small prime.
    Number f(smallPrime());
    for (;;) {
      const std::size_t b = f.bitLength();
      const bool last = 2 * b > a;
      if (last && b >= a) break;  // no room left for a factor: start over
      Number r;
      if (last) {
        r = random_.bits(a - b);
        bool wider = true;
        // One width of r may never fit, so the draws alternate between two. With f = 257 and a =
        // 17, an 8-bit r gives at most 257 * 255 = 65535, only 16 bits; a 9-bit r can reach 17.
        while (multiply(ctx_, f, r).bitLength() != a) {
          r = random_.bits(wider ? a - b + 1 : a - b);
          wider = !wider;
        }
      } else {
        // Normally r is as wide as f, doubling the width. Near the end r gets half the missing
        // bits, so the last round keeps a reasonably wide random r: for a = 58 and b = 20, 19 bits
        // now and about 19 later.
        const std::size_t half = (a - b) / 2;
        r = random_.bits(a - 2 * b >= half ? b : half);
      }
      // f is odd, so r must be even for f*r + 1 to be odd.
      if (r.isOdd()) r = minus(r, 1);

      // Search N = f*r + 1 for r, r + 2, ... below 4(f + 1).
      const Number limit = shiftLeft(plus(f, 1), 2);
      const Number twoF = shiftLeft(f, 1);
      Number n = plus(multiply(ctx_, f, r), 1);
      ProgressionSieve sieve(n, twoF);
      bool accepted = false;
      for (;;) {
        if (sieve.passes(n) && fermat(n) && pocklington(r, n)) {
          accepted = true;
          break;
        }
        r = plus(r, 2);
        // This bound completes the proof. The prime factors of n are odd and 1 mod f, so at least
        // 2f + 1, and a composite n is at least (2f + 1)^2 = f * 4(f + 1) + 1. With f = 3, r = 16
        // gives 49 = 7 * 7.
        if (compare(r, limit) >= 0) break;
        n = add(n, twoF);
        sieve.advance();
      }
      if (!accepted) continue;  // a new r for the same f
      if (!last) {
        f = std::move(n);
        continue;
      }
      // Making r even or stepping it can change the width chosen above.
      if (n.bitLength() != a) break;  // start over from a new small prime
      return n;
    }
  }
}

// The result P has the prime r1 in P - 1, the prime r2 in P + 1, and r1 - 1 has the prime f. The
// width a must not be 0, for which __builtin_clzll is undefined. For a = 512, t0 is 10, c is 251
// and f gets 242 bits. The output is set only on success.
bool PrimeMaker::strongPrime(std::size_t a, Number& out) {
  const std::size_t t0 = 64 - static_cast<std::size_t>(__builtin_clzll(a));
  const std::size_t c = (a - t0) / 2;

  // Phase 1: r1 of c bits, r1 = 2kf + 1 with f a provable prime.
  Number r1;
  for (bool found = false; !found;) {
    const Number f = provablePrime(c - t0 + 1);
    const Number s = shiftLeft(f, 1);
    Number lowest;
    lowest.setBit(c - 1);
    // The candidates 2s + 1, 3s + 1, ... below c bits are passed over at once.
    Number k = ceilDiv(ctx_, minus(lowest, 1), s);
    if (compare(k, Number(2)) < 0) k = Number(2);
    r1 = plus(multiply(ctx_, s, k), 1);
    ProgressionSieve sieve(r1, s);
    for (;; r1 = add(r1, s), sieve.advance()) {
      if (r1.bitLength() > c) break;  // a new f
      if (r1.bitLength() < c || !sieve.passes(r1)) continue;
      const Number r1m1 = minus(r1, 1);
      if (!fermat(r1)) continue;
      Number e, rest;
      divide(ctx_, r1m1, f, &e, &rest);
      if (!rest.isZero()) return false;
      if (!pocklington(e, r1)) continue;
      found = true;
      break;
    }
  }
  progress_.step();

  // Phase 2: P = 1 mod r1, P = -1 mod r2, a bits with the two top bits set.
  const Number fourR1 = shiftLeft(r1, 2);
  for (;;) {
    const Number r2 = provablePrime(c);
    Number s;
    extendedGcd(ctx_, r2, r1, &s, nullptr);
    // s is the inverse of r2 modulo r1, so p0 is 1 mod r1 and -1 mod r2. For r1 = 5 and r2 = 7, s
    // is 3 and p0 is 41; steps of 2 * r1 * r2 = 70 keep both remainders and the oddness.
    const Number p0 = minus(shiftLeft(multiply(ctx_, r2, s), 1), 1);
    const Number step = shiftLeft(multiply(ctx_, r1, r2), 1);
    Number lowest;
    // Two primes with both top bits set are each at least 3/4 of their power of two, and 9/16 is
    // above 1/2, so their product has the full sum of their widths, as QoRsaGenKey requires.
    lowest.setBit(a - 1);
    lowest.setBit(a - 2);
    // The candidates below 3 * 2^(a-2) are passed over at once.
    Number candidate = add(p0, step);
    if (compare(candidate, lowest) < 0) candidate = add(p0, multiply(ctx_, ceilDiv(ctx_, sub(lowest, p0), step), step));
    ProgressionSieve sieve(candidate, step);
    for (;; candidate = add(candidate, step), sieve.advance()) {
      const std::size_t bits = candidate.bitLength();
      if (bits > a) break;  // a new r2
      if (bits < a || !candidate.bit(a - 2) || !sieve.passes(candidate)) continue;
      if (!fermat(candidate)) continue;
      const Number pm1 = minus(candidate, 1);
      Number h, rest;
      divide(ctx_, pm1, r1, &h, &rest);
      if (!rest.isZero()) return false;
      if (!pocklington(h, candidate)) continue;
      // r1 is too short for the bound used in provablePrime, so possible small factors are tried
      // directly. A factor has the form l*r1 + 1 with l even, and since P - 1 < 4k * r1^2, the
      // smallest factor of a composite P has l below 2 * sqrt(k), hence within 2k. For k = 1 only
      // 2*r1 + 1 is tried.
      Number kq;
      divide(ctx_, h, fourR1, &kq, nullptr);
      if (kq.bitLength() > 14) return false;
      const std::uint64_t k = kq.low() + 1;
      if (k > 8192) return false;
      bool divisible = false;
      for (std::uint64_t l = 2; l <= 2 * k && !divisible; l += 2) {
        const Number d = plus(multiply(ctx_, Number(l), r1), 1);
        Number rem;
        divide(ctx_, candidate, d, nullptr, &rem);
        divisible = rem.isZero();
      }
      if (divisible) continue;
      out = std::move(candidate);
      return true;
    }
  }
}

}  // namespace qorsa
