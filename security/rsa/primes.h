// Prime generation of the RSA library: the table of small primes, trial
// division, provable primes grown from a small prime, and Gordon's strong
// primes.
#ifndef QORSA_PRIMES_H
#define QORSA_PRIMES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "security/rsa/bignum.h"
#include "security/rsa/qorsa32.h"

namespace qorsa {

// The 6542 primes below 65536 in increasing order, followed by a 0 entry.
constexpr std::size_t kSmallPrimeCount = 6542;
extern const std::array<std::uint32_t, kSmallPrimeCount + 1> kSmallPrimes;

// Trial division by the table: true when c is a table prime or no table prime
// divides it.
bool passesTrialDivision(const Number& c);

// Trial division along an arithmetic progression first, first + step, ...:
// the residues modulo every table prime are carried from one candidate to the
// next, so each candidate costs no big division.
class ProgressionSieve {
 public:
  ProgressionSieve(const Number& first, const Number& step);
  // The trial-division verdict on the current candidate (given again so
  // that candidates below 65536 are judged against the table itself).
  bool passes(const Number& candidate) const;
  void advance();

 private:
  // Residues reveal the candidate: they are wiped like numbers.
  std::vector<std::uint32_t, WipingAllocator<std::uint32_t>> residue_;
  std::vector<std::uint32_t, WipingAllocator<std::uint32_t>> step_;
};

// Randomness of key generation: the caller's random source, or else the
// operating system's generator.
class KeyRandom {
 public:
  KeyRandom(Context& ctx, TQORSA_RANDSOURCE source);
  // A random number of n bits: from the source, ceil(n / 8) bytes read
  // big-endian with no bit forced; from the operating system, exactly n bits.
  Number bits(std::size_t n);
  // 16 random bits; from the source the first byte is the low byte.
  std::uint16_t draw16();

 private:
  void systemBytes(unsigned char* out, std::size_t n);

  Context& ctx_;
  TQORSA_RANDSOURCE source_;
  // 1025 bytes of room for the source, aligned for its 16-bit view.
  std::vector<unsigned short, WipingAllocator<unsigned short>> buffer_;
};

// Progress reports of key generation; the last pair reported is kept.
class Progress {
 public:
  explicit Progress(TQORSA_PROGRESS fn) : fn_(fn) {}
  void report(unsigned short percent, unsigned short stage);
  // The last percentage plus 10, with the last stage.
  void step();

 private:
  TQORSA_PROGRESS fn_;
  unsigned short percent_ = 0;
  unsigned short stage_ = 0;
};

class PrimeMaker {
 public:
  PrimeMaker(Context& ctx, KeyRandom& random, Progress& progress) : ctx_(ctx), random_(random), progress_(progress) {}

  // A table prime of at least 256, chosen by 16 random bits.
  std::uint32_t smallPrime();
  // A random provable prime of exactly a bits (a >= 17).
  Number provablePrime(std::size_t a);
  // A strong prime of exactly a bits with its two top bits set; false when
  // the search fails.
  bool strongPrime(std::size_t a, Number& out);

  // The Pocklington condition for base 2: 2^x mod n is not 1 and
  // gcd(2^x - 1, n) is 1.
  bool pocklington(const Number& x, const Number& n);
  // 2^(n-1) mod n is 1.
  bool fermat(const Number& n);

 private:
  Context& ctx_;
  KeyRandom& random_;
  Progress& progress_;
};

}  // namespace qorsa

#endif  // QORSA_PRIMES_H
