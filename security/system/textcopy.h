// A copy of a zero-terminated text on the heap (new[]), as the library's
// exceptions and stored objects keep their texts; nullptr stays nullptr.
#pragma once

#include <cstring>

namespace qosystem_detail {

inline char* copyText(const char* text) {
  if (!text) return nullptr;
  const std::size_t n = std::strlen(text) + 1;
  char* copy = new char[n];
  std::memcpy(copy, text, n);
  return copy;
}

}  // namespace qosystem_detail
