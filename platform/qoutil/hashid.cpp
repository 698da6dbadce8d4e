/*
 * Hashes names byte by byte as unsigned values, so char signedness cannot change a hash.
 */
#include "platform/qoutil/hashid.h"

unsigned int CHashID::Hash(const char* name) {
  // 32-bit FNV-1a.
  unsigned int h = 2166136261u;
  if (!name) return h;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    h ^= *p;
    h *= 16777619u;
  }
  return h;
}
