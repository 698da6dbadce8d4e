// The word of the RSA library's numbers: a limb of 64 bits and the product
// of two. Internal to qorsa32.
#ifndef QORSA_LIMB_H
#define QORSA_LIMB_H

#include <cstdint>

namespace qorsa {

using Limb = std::uint64_t;
using DLimb = unsigned __int128;

}  // namespace qorsa

#endif  // QORSA_LIMB_H
