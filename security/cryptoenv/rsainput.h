// The input check of the RSA operation, shared by the RSA algorithms of the
// back-ends (not part of the library's interface).
#pragma once

#include "platform/qoutil/qoutil.h"

namespace qocry_detail {

// Compares two big-endian unsigned numbers held in blocks of their own
// lengths: 0 when data is below modulus, 2 when it is not (a longer data
// block, an equal or greater number, or two empty blocks).
inline short compareToModulus(const CDataBlock& data, const CDataBlock& modulus) {
  if (data.length() > modulus.length()) return 2;
  if (data.length() < modulus.length()) return 0;
  for (unsigned int i = 0; i < data.length(); ++i) {
    if (data.data()[i] > modulus.data()[i]) return 2;
    if (data.data()[i] < modulus.data()[i]) return 0;
  }
  return 2;
}

}  // namespace qocry_detail
