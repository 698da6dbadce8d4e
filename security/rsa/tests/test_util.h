// Helpers shared by the qorsa32 tests: hex, units, and conversions between
// our numbers and OpenSSL's BIGNUM.
#ifndef QORSA32_TEST_UTIL_H
#define QORSA32_TEST_UTIL_H

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "security/rsa/bignum.h"
#include "security/rsa/paths.h"
#include "security/rsa/qorsa32.h"

namespace qorsa_test {

using Bytes = std::vector<unsigned char>;

inline Bytes fromHex(const std::string& text) {
  std::string hex;
  for (char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
  }
  if (hex.size() % 2 != 0) hex.insert(hex.begin(), '0');
  Bytes out;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

inline std::string toHex(const Bytes& b) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned char c : b) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// Leading zero bytes removed.
inline Bytes stripped(Bytes b) {
  std::size_t i = 0;
  while (i < b.size() && b[i] == 0) ++i;
  return Bytes(b.begin() + static_cast<long>(i), b.end());
}

// An input unit over a vector (the vector must outlive the unit).
inline TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

// An output buffer with room for `room` bytes and its unit.
struct Out {
  explicit Out(std::size_t room) : buffer(room, 0xEE), u{0, buffer.data()} {}
  Bytes value() const { return Bytes(buffer.begin(), buffer.begin() + u.length); }
  Bytes buffer;
  TQOCRY_UNIT u;
};

struct BnFree {
  void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct CtxFree {
  void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using BnCtx = std::unique_ptr<BN_CTX, CtxFree>;

inline Bn newBn() { return Bn(BN_new()); }

inline Bn toBn(const qorsa::Number& x) {
  Bytes b(qorsa::byteLength(x) + 1);
  qorsa::writeBytes(x, b.data());
  Bn r(BN_bin2bn(b.data(), static_cast<int>(qorsa::byteLength(x)), nullptr));
  BN_set_negative(r.get(), x.negative() ? 1 : 0);
  return r;
}

inline Bn bnFromBytes(const Bytes& b) { return Bn(BN_bin2bn(b.data(), static_cast<int>(b.size()), nullptr)); }

// "-" for negative values, then the magnitude in hex without leading zeros.
inline std::string text(const qorsa::Number& x) {
  Bytes b(qorsa::byteLength(x) + 1);
  qorsa::writeBytes(x, b.data());
  b.pop_back();
  return (x.negative() ? "-" : "") + (b.empty() ? std::string("0") : toHex(b));
}

inline std::string text(const BIGNUM* x) {
  Bytes b(static_cast<std::size_t>(BN_num_bytes(x)));
  BN_bn2bin(x, b.data());
  return (BN_is_negative(x) && !BN_is_zero(x) ? "-" : "") + (b.empty() ? std::string("0") : toHex(b));
}

inline qorsa::Number number(const std::string& hex) {
  Bytes b = fromHex(hex);
  qorsa::Context ctx(b.size() + 16);
  return qorsa::readBytes(ctx, b.data(), b.size());
}

// Random operands of exactly `words` 32-bit words in several shapes that
// reach the corners of the arithmetic.
enum class Shape { Uniform, TopOnes, AllOnes, Sparse, TopOne };

inline qorsa::Number randomNumber(std::mt19937_64& g, std::size_t words, Shape shape) {
  std::vector<std::uint32_t> w(words);
  for (auto& v : w) v = static_cast<std::uint32_t>(g());
  switch (shape) {
    case Shape::Uniform:
      break;
    case Shape::TopOnes:
      w.back() = 0xFFFFFFFF;
      break;
    case Shape::AllOnes:
      for (auto& v : w) v = (g() % 4 == 0) ? static_cast<std::uint32_t>(g()) : 0xFFFFFFFF;
      break;
    case Shape::Sparse:
      for (auto& v : w) v = (g() % 4 == 0) ? static_cast<std::uint32_t>(g()) : 0;
      break;
    case Shape::TopOne:
      w.back() = 1;
      break;
  }
  if (w.back() == 0) w.back() = 1 + static_cast<std::uint32_t>(g() % 0xFFFF);
  qorsa::Number r;
  r.mag.assign((words + 1) / 2, 0);
  for (std::size_t i = 0; i < words; ++i) r.mag[i / 2] |= static_cast<qorsa::Limb>(w[i]) << (32 * (i % 2));
  r.normalise();
  return r;
}

inline const Shape kShapes[] = {Shape::Uniform, Shape::TopOnes, Shape::AllOnes, Shape::Sparse, Shape::TopOne};

// Runs body once with each arithmetic path this processor runs forced in
// turn (failures name the path), then goes back to the path chosen at start.
template <class F>
void onEveryPath(F&& body) {
  struct Unforce {
    ~Unforce() { qorsa::unforcePath(); }
  } unforce;
  for (qorsa::Path path : qorsa::availablePaths()) {
    qorsa::forcePath(path);
    SCOPED_TRACE(std::string("path ") + qorsa::pathName(path));
    body();
  }
}

}  // namespace qorsa_test

#endif  // QORSA32_TEST_UTIL_H
