/*
 * Expands an 8-byte DES key into its sixteen round keys and counts how many of them differ. The
 * key is permuted into two 28-bit halves, which rotate from round to round, and each round key is
 * picked from the joined halves. The count reruns that whole expansion, and no state is kept
 * between calls.
 */
#include "security/des/des_schedule.h"

namespace qodes {
namespace {

// Permuted choice 1: the 56 key bits (numbered 1..64 from the most significant
// bit of the first byte) that form C (first 28) and D (last 28).
constexpr std::array<std::uint8_t, 56> kPc1 = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,  //
                                               10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,  //
                                               63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,  //
                                               14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// Permuted choice 2: the 48 bits of CD (numbered 1..56) that form a round key.
constexpr std::array<std::uint8_t, 48> kPc2 = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,  //
                                               23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,   //
                                               41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,  //
                                               44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so after round 16 both halves are back where they started.
constexpr std::array<std::uint8_t, 16> kShifts = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::uint32_t kMask28 = (1u << 28) - 1;

// Needs half below 2^28 and n from 1 to 27; the mask drops what moves past bit 27. For example,
// 0x8000000 rotated by 1 gives 1.
std::uint32_t rotate28(std::uint32_t half, unsigned n) { return ((half << n) | (half >> (28 - n))) & kMask28; }

}  // namespace

std::array<std::uint64_t, 16> roundKeys(const unsigned char key[8]) {
  std::uint64_t k = 0;
  for (int i = 0; i < 8; ++i) k = (k << 8) | key[i];

  std::uint64_t cd = 0;  // 56 bits, bit 1 of CD most significant
  // Table entry 57 shifts by 7, reaching the top bit of the last key byte. Multiples of 8 are
  // absent from the table, which drops the parity bits.
  for (std::uint8_t bit : kPc1) cd = (cd << 1) | ((k >> (64 - bit)) & 1);
  std::uint32_t c = static_cast<std::uint32_t>(cd >> 28) & kMask28;
  std::uint32_t d = static_cast<std::uint32_t>(cd) & kMask28;

  std::array<std::uint64_t, 16> out{};
  for (int round = 0; round < 16; ++round) {
    // Rotations accumulate: each round starts from the halves the previous one left.
    c = rotate28(c, kShifts[round]);
    d = rotate28(d, kShifts[round]);
    const std::uint64_t joined = (static_cast<std::uint64_t>(c) << 28) | d;
    std::uint64_t rk = 0;
    for (std::uint8_t bit : kPc2) rk = (rk << 1) | ((joined >> (56 - bit)) & 1);
    out[round] = rk;
  }
  return out;
}

int distinctRoundKeys(const unsigned char key[8]) {
  const std::array<std::uint64_t, 16> rk = roundKeys(key);
  int distinct = 0;
  for (int i = 0; i < 16; ++i) {
    bool seen = false;
    // Stops at the first equal earlier key, so a sequence A, B, A, B counts 2.
    for (int j = 0; j < i && !seen; ++j) seen = rk[j] == rk[i];
    if (!seen) ++distinct;
  }
  return distinct;
}

}  // namespace qodes
