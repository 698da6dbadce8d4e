// Small helpers shared by the qodes32 tests.
#ifndef QODES32_TEST_UTIL_H
#define QODES32_TEST_UTIL_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "security/des/qodes32.h"

namespace qodes_test {

using Bytes = std::vector<unsigned char>;

// Accepts both letter cases and turns each pair of digits into one byte, so "1f" gives 1 * 16 + 15
// = 31. An empty string gives an empty vector; an odd length or a bad digit throws, which for a
// namespace-scope constant ends the program before any test runs.
inline Bytes fromHex(const std::string& hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("bad hex digit");
  };
  if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
  Bytes out;
  for (size_t i = 0; i < hex.size(); i += 2)
    out.push_back(static_cast<unsigned char>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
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

inline Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A unit over a vector (the vector must outlive the unit).
inline TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

// Deterministic filler bytes for tests that only need "some data".
inline Bytes pattern(size_t n, std::uint32_t seed) {
  Bytes out(n);
  // Starting state of a 32-bit xorshift generator. The + 1 keeps seed 0 from starting at 0, a
  // state the shifts could never leave. The state does not depend on n, so a shorter pattern is a
  // prefix of a longer one with the same seed.
  std::uint32_t x = seed * 2654435761u + 1;
  for (auto& c : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<unsigned char>(x >> 24);
  }
  return out;
}

struct Result {
  QoDesStatus status;
  Bytes out;
};

// Runs QoDesCrypt with an output buffer of exactly `room` bytes.
inline Result single(short flags, Bytes key, Bytes in, unsigned char* iv, size_t room) {
  Bytes out(room);
  TQOCRY_UNIT k = unit(key), i = unit(in), o = unit(out);
  Result r{QoDesCrypt(flags, &k, &i, &o, iv), {}};
  if (r.status == QODES_OK) r.out.assign(out.begin(), out.begin() + o.length);
  return r;
}

// Key and input are copies, but iv points at the caller's bytes, so successive calls can chain
// through it. On failure out stays empty; on success it is cut to the length the function
// reported.
inline Result dbl(short flags, Bytes key, Bytes in, unsigned char* iv, size_t room) {
  Bytes out(room);
  TQOCRY_UNIT k = unit(key), i = unit(in), o = unit(out);
  Result r{QoDesDblCrypt(flags, &k, &i, &o, iv), {}};
  if (r.status == QODES_OK) r.out.assign(out.begin(), out.begin() + o.length);
  return r;
}

}  // namespace qodes_test

#endif
