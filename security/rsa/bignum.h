// Multi-precision integer arithmetic of the RSA library.
//
// Numbers are sign and magnitude, the magnitude in 64-bit limbs, least
// significant first, always normalised (no leading zero limb; zero has no limb
// and no sign). All memory that holds a number is written over with zeros
// before it is given back.
//
// Every exported call works in its own Context: the work-space capacity
// (in 32-bit words, from the byte length the call derives from its operands),
// the overflow check and the error number. The first failing operation records
// its error number and unwinds to the Context's run(); nothing after it runs,
// so the first error survives to the end of the call. (QoRsaExpCrt gives each
// of its two exponentiations a Context of its own, so that they share nothing.)
#ifndef QORSA_BIGNUM_H
#define QORSA_BIGNUM_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "security/rsa/limb.h"

namespace qorsa {

// Writes zeros over n bytes in a way the compiler keeps.
void wipe(void* p, std::size_t n) noexcept;

// Allocator that wipes every block before it frees it.
template <class T>
struct WipingAllocator {
  using value_type = T;
  WipingAllocator() noexcept = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept {
    wipe(p, n * sizeof(T));
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const WipingAllocator<U>&) const noexcept {
    return true;
  }
};

using Limbs = std::vector<Limb, WipingAllocator<Limb>>;
using SecureBytes = std::vector<unsigned char, WipingAllocator<unsigned char>>;

// Error numbers of the arithmetic.
enum ErrorNumber : int {
  kNoError = 0,
  kDivideByZero = 2,
  kOverflow = 3,
  kNegativeResult = 4,
  kBadParameters = 7,
  kOutOfMemory = 8,
  kNegativeExponent = 10,
  kNoRandomBytes = 11,
};

// Thrown by Context::fail once the error number is recorded.
struct Fault {};

class Number {
 public:
  Number() = default;
  explicit Number(std::uint64_t v);
  static Number fromInt(std::int64_t v);

  bool isZero() const { return mag.empty(); }
  bool negative() const { return neg; }
  bool isOdd() const { return !mag.empty() && (mag[0] & 1); }
  bool isOne() const { return !neg && mag.size() == 1 && mag[0] == 1; }
  std::size_t limbs() const { return mag.size(); }
  std::size_t bitLength() const;
  std::size_t words32() const { return (bitLength() + 31) / 32; }
  bool bit(std::size_t i) const;
  Limb low() const { return mag.empty() ? 0 : mag[0]; }
  void setBit(std::size_t i);
  // Drops leading zero limbs; zero loses its sign.
  void normalise();

  Limbs mag;
  bool neg = false;
};

// Built-in generator: subtract-with-borrow with lags 37 and 24.
class SwbGenerator {
 public:
  // Seeded with 0 (the state is worked out once per process and copied).
  SwbGenerator();
  void seed(std::uint32_t s);
  std::uint32_t draw();

 private:
  struct Unseeded {};
  explicit SwbGenerator(Unseeded) {}

  std::uint32_t word_[37]{};
  std::uint32_t borrow_ = 0;
  int position_ = 0;
};

class Context {
 public:
  // Work space for a call whose operands take byteLength bytes.
  explicit Context(std::size_t byteLength);

  std::size_t capacityWords() const { return capacity_; }
  int error() const { return error_; }
  bool overflowCheck = true;
  SwbGenerator generator;

  // Records the error number (unless one is set already) and unwinds.
  [[noreturn]] void fail(int code);
  // Error 3 when x needs more than the capacity.
  void checkFits(const Number& x);

  // Runs f unless an error is set; returns the error number afterwards.
  template <class F>
  int run(F&& f) {
    if (error_ != kNoError) return error_;
    try {
      f();
    } catch (const Fault&) {
    } catch (const std::bad_alloc&) {
      if (error_ == kNoError) error_ = kOutOfMemory;
    }
    return error_;
  }

 private:
  std::size_t capacity_;
  int error_ = kNoError;
};

// Signed comparison: -1, 0 or 1.
int compare(const Number& a, const Number& b);
int compareMagnitude(const Number& a, const Number& b);

Number add(const Number& a, const Number& b);
Number sub(const Number& a, const Number& b);
Number negate(Number a);
Number absolute(Number a);
// Product; error 3 when the operands together need more than the capacity
// while the overflow check is on.
Number multiply(Context& ctx, const Number& a, const Number& b);
// Product without the capacity check.
Number multiplyUnchecked(const Number& a, const Number& b);
// x = q*y + r with q truncated toward zero and r taking the sign of x;
// either output may be null. y zero: error 2.
void divide(Context& ctx, const Number& x, const Number& y, Number* q, Number* r);
// The residue of x modulo |m| in 0 .. |m| - 1. m zero: error 2.
Number modulo(Context& ctx, const Number& x, const Number& m);
// Remainder of |x| divided by a non-zero word.
Limb remainderWord(const Number& x, Limb m);
Number shiftLeft(const Number& x, std::size_t bits);
Number shiftRight(const Number& x, std::size_t bits);

// w = x^y mod n: 0 when x is 0 (whatever y), else 1 when y is 0 (whatever n);
// a negative y is error 10, a zero n error 2. The base is reduced first.
Number modExp(Context& ctx, const Number& x, const Number& y, const Number& n);

// Extended Euclid: returns gcd(|x|, |y|); *xd receives the cofactor of x,
// which, when the gcd is 1, is the inverse of x modulo y in 1 .. y. With yd
// given it receives (gcd - x*xd) / y.
Number extendedGcd(Context& ctx, const Number& x, const Number& y, Number* xd, Number* yd);

// The inverse of x modulo |y| as extendedGcd gives it (in 1 .. |y|), by
// Lehmer's algorithm in one block of work space allocated up front; false,
// with *inverse untouched, when gcd(|x|, |y|) is not 1.
bool inverseModulo(Context& ctx, const Number& x, const Number& y, Number* inverse);

// Chinese-remainder combination (Garner) for k >= 2 pairwise coprime moduli,
// each at least 2.
class CrtPlan {
 public:
  // False when there are fewer than two moduli, a modulus below 2, or two
  // moduli that share a factor.
  bool setup(Context& ctx, const std::vector<Number>& moduli);
  // The number below the product of the moduli with the given residues.
  Number combine(Context& ctx, const std::vector<Number>& residues) const;

 private:
  std::vector<Number> moduli_;
  std::vector<std::vector<Number>> inverse_;  // inverse_[i][j] = m(j)^-1 mod m(i), j < i
};

// Random numbers from the context's built-in generator: below p (at least
// 2, p itself excluded), and of exactly n bits.
Number randomBelow(Context& ctx, const Number& p);
Number randomBits(Context& ctx, std::size_t n);

// Big-endian bytes. Reading more than the capacity holds is error 3.
Number readBytes(Context& ctx, const unsigned char* bytes, std::size_t length);
// Number of value bytes of |x|: ceil(bit length / 8).
std::size_t byteLength(const Number& x);
// Writes |x| big-endian in byteLength(x) bytes followed by one zero byte.
void writeBytes(const Number& x, unsigned char* out);

}  // namespace qorsa

#endif  // QORSA_BIGNUM_H
