// The tags that the library's encoders share: the universal SEQUENCE and SET,
// and the context-specific tags of the fields of a structure.
#pragma once

#include "security/asn1/asn1core.h"

namespace qoparse_detail {

inline const TAG kSequence(16, TAG::CONSTRUCTED, TAG::UNIVERSAL);
inline const TAG kSet(17, TAG::CONSTRUCTED, TAG::UNIVERSAL);

// [n] in a field table, primitive (P) or constructed (C).
inline TAG context(unsigned int n, TAG::Form form) { return TAG(n, form, TAG::CONTEXT_SPECIFIC); }
inline constexpr TAG::Form P = TAG::PRIMITIVE;
inline constexpr TAG::Form C = TAG::CONSTRUCTED;

}  // namespace qoparse_detail
