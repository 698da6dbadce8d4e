// The standard DES key schedule, computed bit by bit, for the key generator's
// screen: a key whose round keys repeat too much is drawn again.
#ifndef QODES32_DES_SCHEDULE_H
#define QODES32_DES_SCHEDULE_H

#include <array>
#include <cstdint>

namespace qodes {

// The 16 round keys (48 bits each, first bit of PC-2 most significant) of an
// 8-byte key; the parity bits play no part.
std::array<std::uint64_t, 16> roundKeys(const unsigned char key[8]);

// How many of the 16 round keys differ from every earlier one (1 for a weak
// key, 2 for a semi-weak key, 4 for a possibly weak key, 16 for most keys).
int distinctRoundKeys(const unsigned char key[8]);

// Keys with fewer distinct round keys than this are drawn again.
inline constexpr int kMinDistinctRoundKeys = 5;

}  // namespace qodes

#endif
