#include "program/engine/extended.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int ExponentBias = 16383;
constexpr int MaxBiasedExponent = 0x7FFF;

}  // namespace

void extended_detail::EncodePortable(long double value, std::uint8_t* out) {
  std::uint64_t significand = 0;
  int biased = 0;
  const bool negative = std::signbit(value);
  const long double magnitude = std::fabs(value);

  if (std::isnan(value)) {
    biased = MaxBiasedExponent;
    significand = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    biased = MaxBiasedExponent;
    significand = 0x8000000000000000ULL;
  } else if (magnitude != 0) {
    int exponent = 0;
    // magnitude = fraction * 2^exponent with fraction in [0.5, 1)
    const long double fraction = std::frexp(magnitude, &exponent);
    biased = exponent - 1 + ExponentBias;
    if (biased <= 0) {
      // Denormal: the integer bit is clear and the exponent field is 0;
      // the value is significand * 2^(1 - bias - 63).
      significand = static_cast<std::uint64_t>(std::ldexp(magnitude, ExponentBias - 1 + 63));
      biased = 0;
    } else {
      significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
  }

  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  }
  const unsigned top = static_cast<unsigned>(biased) | (negative ? 0x8000u : 0u);
  out[8] = static_cast<std::uint8_t>(top & 0xFF);
  out[9] = static_cast<std::uint8_t>(top >> 8);
}

long double extended_detail::DecodePortable(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  for (int i = 0; i < 8; ++i) {
    significand |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  }
  const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
  const bool negative = (top & 0x8000u) != 0;
  const int biased = static_cast<int>(top & 0x7FFFu);

  long double magnitude;
  if (biased == MaxBiasedExponent) {
    magnitude = (significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                        : std::numeric_limits<long double>::quiet_NaN();
  } else if (biased == 0) {
    magnitude = std::ldexp(static_cast<long double>(significand), 1 - ExponentBias - 63);
  } else {
    magnitude = std::ldexp(static_cast<long double>(significand), biased - ExponentBias - 63);
  }
  return negative ? -magnitude : magnitude;
}
