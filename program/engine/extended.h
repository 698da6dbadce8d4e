// The 80-bit extended real as the return keeps it: a 64-bit significand with an
// explicit integer bit, a 15-bit biased exponent and a sign bit, ten bytes,
// least significant byte first. The codec is written out so that the bytes in a
// field cell and in the return file do not depend on the compiler's long double.
#pragma once

#include <array>
#include <cstdint>

using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes EncodeExtended(long double value);
long double DecodeExtended(const std::uint8_t* bytes);
