// The 80-bit extended real as the return keeps it: a 64-bit significand with an
// explicit integer bit, a 15-bit biased exponent and a sign bit, ten bytes,
// least significant byte first. The codec is written out so that the bytes in a
// field cell and in the return file do not depend on the compiler's long double.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using ExtendedBytes = std::array<std::uint8_t, 10>;

namespace extended_detail {

// Where the compiler's long double is itself the x87 extended real, stored
// least significant byte first, a finite value's first ten bytes are already
// the bytes of the codec: the common case is a copy, inline.
inline constexpr bool NativeExtended = std::numeric_limits<long double>::digits == 64 &&
                                       std::numeric_limits<long double>::max_exponent == 16384 &&
                                       std::endian::native == std::endian::little;

void EncodePortable(long double value, std::uint8_t* out);
long double DecodePortable(const std::uint8_t* bytes);

// The ten bytes moved between memory and the x87 unit in one instruction
// each way. A copy through memcpy goes by way of integer registers and a
// stack slot, and the x87 load that follows cannot take the bytes from the
// integer stores still in flight: it waits for them, at every field read.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
inline long double LoadNative(const std::uint8_t* bytes) {
  long double value;
  asm("fldt %1" : "=t"(value) : "m"(*reinterpret_cast<const std::uint8_t(*)[10]>(bytes)));
  return value;
}
inline void StoreNative(long double value, std::uint8_t* out) {
  asm("fstpt %0" : "=m"(*reinterpret_cast<std::uint8_t(*)[10]>(out)) : "t"(value) : "st");
}
#else
inline long double LoadNative(const std::uint8_t* bytes) {
  long double value;
  std::memcpy(&value, bytes, 10);
  return value;
}
inline void StoreNative(long double value, std::uint8_t* out) { std::memcpy(out, &value, 10); }
#endif

}  // namespace extended_detail

// Writes the ten bytes of `value` to `out`.
inline void EncodeExtendedTo(long double value, std::uint8_t* out) {
  if constexpr (extended_detail::NativeExtended) {
    if (!std::isnan(value)) {
      extended_detail::StoreNative(value, out);
      return;
    }
  }
  extended_detail::EncodePortable(value, out);
}

inline ExtendedBytes EncodeExtended(long double value) {
  ExtendedBytes out;
  EncodeExtendedTo(value, out.data());
  return out;
}

inline long double DecodeExtended(const std::uint8_t* bytes) {
  if constexpr (extended_detail::NativeExtended) {
    // Copied only when the hardware reads the bytes as the value their fields
    // spell: the integer bit set exactly when the exponent field is neither 0
    // nor the top one (no unnormal, pseudo-denormal, infinity or NaN).
    const int exponentField = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    const bool integerBit = (bytes[7] & 0x80) != 0;
    if (exponentField != 0x7FFF && integerBit == (exponentField != 0)) {
      // A zero (most cells) is not loaded: its bytes were often just stored
      // by integer writes, which the x87 load would have to wait for.
      std::uint64_t significand;
      std::memcpy(&significand, bytes, sizeof significand);
      if (exponentField == 0 && significand == 0) {
        return (bytes[9] & 0x80) != 0 ? -0.0L : 0.0L;
      }
      return extended_detail::LoadNative(bytes);
    }
  }
  return extended_detail::DecodePortable(bytes);
}

// The nearest whole number to `value`, halves to even, as std::nearbyint
// gives it in the current (round-to-nearest) mode. On the extended type it is
// worked out by adding and taking away 2^63, where the library call saves and
// restores the floating-point environment, which costs more than a rule's test.
inline long double RoundWhole(long double value) {
  if constexpr (extended_detail::NativeExtended) {
    constexpr long double Big = 0x1p63L;  // from here on every value is whole
    const long double magnitude = std::fabs(value);
    if (!(magnitude < Big)) {
      return value;
    }
    return std::copysign((magnitude + Big) - Big, value);
  } else {
    return std::nearbyint(value);
  }
}

// The whole part of `value`, as std::trunc gives it. On the extended type it
// is worked out in the current (round-to-nearest) mode, where std::trunc
// switches the x87 rounding mode, which costs more than the rest of a
// worksheet's roll-up.
inline long double TruncateWhole(long double value) {
  if constexpr (extended_detail::NativeExtended) {
    constexpr long double Big = 0x1p63L;  // from here on every value is whole
    const long double magnitude = std::fabs(value);
    if (!(magnitude < Big)) {
      return value;
    }
    long double whole = (magnitude + Big) - Big;  // the nearest whole number
    if (whole > magnitude) {
      whole -= 1;
    }
    return std::copysign(whole, value);
  } else {
    return std::trunc(value);
  }
}
