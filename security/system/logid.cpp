/*
 * Implements identifiers that pair a hash with a display name; one built without a name is
 * labelled "noname", whatever its hash.
 */
#include "security/system/logid.h"

#include <string>

namespace {
const char* const kNoName = "noname";
}

CLogID::CLogID() : CHashID(0), m_name(kNoName) {}

CLogID::CLogID(const char* name) : CHashID(CHashID::Hash(name)), m_name(name) {}

CLogID::CLogID(unsigned int hash) : CHashID(hash), m_name(kNoName) {}

CLogID::CLogID(const CLogID& other) = default;

CLogID& CLogID::operator=(const CLogID& other) = default;

CLogID::~CLogID() = default;

JString CLogID::asString() const { return m_name; }

void CLogID::write(std::ostream& out) const {
  const unsigned int h = m_hash;
  // Shifting makes the byte order independent of the machine: 0x12345678 gives 78 56 34 12.
  const char bytes[4] = {static_cast<char>(h & 0xFF), static_cast<char>((h >> 8) & 0xFF),
                         static_cast<char>((h >> 16) & 0xFF), static_cast<char>((h >> 24) & 0xFF)};
  out.write(bytes, sizeof bytes);
}
