// Reading a DER element held in a block, as the certificate and the
// revocation-list stores read what they stored.
#pragma once

#include <sstream>
#include <string>

#include "platform/qoutil/qoutil.h"
#include "security/asn1/qoparse32.h"

namespace qocry_detail {

inline ParseStatus readDer(ASN1Object& object, const CDataBlock& block) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(block.data()), block.length()));
  return object.Read(in, nullptr, TAG::EXPLICIT);
}

}  // namespace qocry_detail
