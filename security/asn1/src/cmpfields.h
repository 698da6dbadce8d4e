// The members of the certificate-management types, described once as for
// the other structured types (members.h), with the two kinds of member that
// only these types have: an [n] EXPLICIT wrapper around a self-tagged value
// (a Name, a CHOICE), and an optional self-tagged member that stands
// untagged. Every body is read from a view that ends with the element, and
// a body must be used up by its members.
#pragma once

#include <span>

#include "security/asn1/src/members.h"

namespace qoparse_detail {

struct Field {
  enum Kind {
    MEMBER,           // a Member of members.h, but not an [n] EXPLICIT one
    WRAPPED,          // [n] EXPLICIT around a self-tagged value (BODY_ONLY inside)
    OPTIONAL_CHOICE,  // untagged, self-tagged and OPTIONAL: absent when it does not know the identifier
  };
  Kind kind;
  Member member;
};

inline Field field(const Member& m) { return {Field::MEMBER, m}; }
// [n] EXPLICIT around a self-tagged value; present null for a required one.
inline Field wrapped(ASN1Object& o, unsigned int n, int* present) {
  return {Field::WRAPPED, {&o, present, TAG(n, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC), TAG::BODY_ONLY}};
}
inline Field optionalChoice(ASN1Object& o, int& present) {
  return {Field::OPTIONAL_CHOICE, {&o, &present, TAG(), TAG::BODY_ONLY}};
}

// Reads one field from the body: a required field gives its status; an
// optional one gives 0 when it is absent (2) and sets its flag when it is
// read (0), and gives any other status as it is. No flag is cleared.
ParseStatus readField(BodyReader& body, const Field& f);
// Writes one field (nothing for an optional one whose flag is clear).
ParseStatus writeField(std::ostream& out, const Field& f);
// The octets that writeField writes.
unsigned int fieldLength(const Field& f);

// The body of a SEQUENCE: the fields in order from a view that ends with the
// body; octets that no field takes give 254.
ParseStatus readFields(std::istream& in, LENGTH length, std::span<const Field> fields);
ParseStatus writeFields(std::ostream& out, std::span<const Field> fields);
DERLengths fieldsLengths(const TAG& own, std::span<const Field> fields);

// The contents of an [n] IMPLICIT alternative of a CHOICE: the value's body
// of exactly that length.
ParseStatus readContents(std::istream& in, LENGTH length, ASN1Object& value);
// The self-tagged value inside an [n] EXPLICIT wrapper of the given length:
// the wrapper must hold exactly the value (else 254).
ParseStatus readWrappedValue(std::istream& in, LENGTH length, ASN1Object& value);
// The wrapper's identifier, its length and the self-tagged value.
ParseStatus writeWrappedValue(std::ostream& out, const TAG& wrapper, ASN1Object& value);

}  // namespace qoparse_detail
