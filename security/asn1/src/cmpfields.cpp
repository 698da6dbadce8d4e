/*
 * Reads, writes and measures SEQUENCE bodies that are described by a list of Field entries.
 * readFields opens a view limited to the body and passes it to readField for each entry in order;
 * a field that finds a foreign identifier puts it back for the next one, and settle turns its
 * absence into success if the field is optional. writeField and fieldLength skip the same absent
 * fields and choose the same wrapping, so the announced length fits the octets written.
 */
#include "security/asn1/src/cmpfields.h"

#include "security/asn1/src/octets.h"

namespace qoparse_detail {

ParseStatus readContents(std::istream& in, LENGTH length, ASN1Object& value) {
  BodyReader body(in, length);
  if (body.in().fail()) return ASN1_MALFORMED;
  ParseStatus st = value.ReadBody(body.in(), length);
  // A value can succeed without using up its length; ChoiceOfTime, for one, ignores the length it
  // is given. The view shows whether octets are left.
  if (st == ASN1_OK && !body.atEnd()) return ASN1_MALFORMED;
  return st;
}

ParseStatus readWrappedValue(std::istream& in, LENGTH length, ASN1Object& value) {
  BodyReader inner(in, length);
  if (inner.in().fail()) return ASN1_MALFORMED;
  ParseStatus st = value.Read(inner.in(), nullptr, TAG::BODY_ONLY);
  // The wrapper is there: a value it does not hold, or one that leaves
  // octets in it, is malformed.
  if (st == ASN1_ABSENT || (st == ASN1_OK && !inner.atEnd())) return ASN1_MALFORMED;
  return st;
}

ParseStatus writeWrappedValue(std::ostream& out, const TAG& wrapper, ASN1Object& value) {
  ParseStatus st = wrapper.Write(out);
  if (st != ASN1_OK) return st;
  // The wrapper's length covers the value's whole element, not just its contents: a value of 30 05
  // and five octets has a total of 7, so a [0] wrapper starts A0 07.
  LENGTH(value.GetDERLengths().GetTotal()).Write(out);
  return value.Write(out, nullptr, TAG::BODY_ONLY);
}

namespace {

// The status of an optional field: 2 is absent, 0 sets the flag. A flag
// already set stays set (reading is meant for fresh objects, and clears no
// flag).
ParseStatus settle(const Member& m, ParseStatus st) {
  // A required field keeps its status, so absence, status 2, ends the read in readFields.
  if (!m.present) return st;
  if (st == ASN1_ABSENT) return ASN1_OK;
  if (st == ASN1_OK) *m.present = 1;
  return st;
}

ParseStatus readWrappedField(BodyReader& body, const Member& m) {
  std::istream& in = body.in();
  InOctets s(in);
  const std::streamoff start = s.tell();
  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED) return st;
  if (!got.isSet() || got != m.outer) {
    // The identifier may belong to a later field, so the stream goes back to its first octet
    // before absence is reported.
    s.seek(start);
    return ASN1_ABSENT;
  }
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  return readWrappedValue(in, length, *m.object);
}

// A CHOICE consumes an identifier it does not know: put it back.
ParseStatus readOptionalChoice(BodyReader& body, const Member& m) {
  std::istream& in = body.in();
  InOctets s(in);
  const std::streamoff start = s.tell();
  ParseStatus st = m.object->Read(in, nullptr, TAG::BODY_ONLY);
  // Only absence rewinds. After any other failure the whole read ends, so the position no longer
  // matters.
  if (st == ASN1_ABSENT) s.seek(start);
  return st;
}

}  // namespace

ParseStatus readField(BodyReader& body, const Field& f) {
  switch (f.kind) {
    case Field::WRAPPED:
      return settle(f.member, readWrappedField(body, f.member));
    case Field::OPTIONAL_CHOICE:
      return settle(f.member, readOptionalChoice(body, f.member));
    case Field::MEMBER:
      break;
  }
  // An unset outer tag means that the member stands under its own tag, which Read is told by a
  // null pointer.
  TAG outer = f.member.outer;
  return settle(f.member, f.member.object->Read(body.in(), outer.isSet() ? &outer : nullptr, f.member.rule));
}

ParseStatus writeField(std::ostream& out, const Field& f) {
  const Member& m = f.member;
  // The same test stands in fieldLength; the two must stay alike, or the enclosing length would no
  // longer fit the body.
  if (m.present && !*m.present) return ASN1_OK;
  if (f.kind == Field::WRAPPED) return writeWrappedValue(out, m.outer, *m.object);
  return writeMember(out, m);
}

unsigned int fieldLength(const Field& f) {
  const Member& m = f.member;
  if (m.present && !*m.present) return 0;
  if (f.kind == Field::WRAPPED)
    return DERLengths(m.outer.GetDERLength(), m.object->GetDERLengths().GetTotal()).GetTotal();
  return memberLength(m);
}

ParseStatus readFields(std::istream& in, LENGTH length, std::span<const Field> fields) {
  BodyReader body(in, length);
  if (body.in().fail()) return ASN1_MALFORMED;
  for (const Field& f : fields) {
    ParseStatus st = readField(body, f);
    // Stops at the first failure; fields read before it keep their values and their flags.
    if (st != ASN1_OK) return st;
  }
  return body.atEnd() ? ASN1_OK : ASN1_MALFORMED;
}

ParseStatus writeFields(std::ostream& out, std::span<const Field> fields) {
  for (const Field& f : fields) {
    ParseStatus st = writeField(out, f);
    if (st != ASN1_OK) return st;
  }
  return ASN1_OK;
}

DERLengths fieldsLengths(const TAG& own, std::span<const Field> fields) {
  unsigned long long sum = 0;
  for (const Field& f : fields) sum += fieldLength(f);
  // Held at the 32-bit maximum, since a wrapped sum would announce a body shorter than the one
  // written.
  if (sum > 0xFFFFFFFFull) sum = 0xFFFFFFFFull;
  return DERLengths(own.GetDERLength(), static_cast<unsigned int>(sum));
}

}  // namespace qoparse_detail
