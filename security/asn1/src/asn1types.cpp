/*
 * Converts the basic ASN.1 types between native values and DER bodies. Most types keep their
 * contents octets in m_contents as they are encoded; setters and getters translate these, and
 * ASN1Object moves the raw octets to and from the stream. GetDERLengths must agree with WriteBody,
 * because the length goes out ahead of the body. ChoiceOfTime has no tag of its own and passes the
 * work to the time it has chosen, while SET_OF holds elements that several sets may share through
 * a count in the element.
 */
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/octets.h"

using qoparse_detail::InOctets;
using qoparse_detail::OctetCursor;

namespace {

TAG universal(unsigned int number, TAG::Form form = TAG::PRIMITIVE) { return TAG(number, form, TAG::UNIVERSAL); }

// Contents octets of an unsigned big-endian magnitude: leading zeros dropped
// (one octet always stays), 0x00 put in front of a first octet with bit 8 set.
void encodeMagnitude(const unsigned char* p, unsigned int n, CDataBlock& out) {
  // n must be at least 1, which both callers ensure. The loop stops one short of the end, so 00 00
  // 00 00 becomes the single octet 00.
  unsigned int skip = 0;
  while (skip + 1 < n && p[skip] == 0) ++skip;
  // p must not point into out: it is still read after this.
  out.clear();
  unsigned int at = 0;
  // Without the extra octet 128 would be stored as 80, which reads back as -128; it is stored as
  // 00 80.
  if (p[skip] & 0x80) out[static_cast<int>(at++)] = 0;
  out.set(p + skip, n - skip, at);
}

// The magnitude of INTEGER contents with its sign; leading zero octets gone.
// Empty contents (an INTEGER that has none) give an empty magnitude.
std::basic_string<unsigned char> magnitudeOf(const CDataBlock& c, bool& negative) {
  negative = false;
  if (c.length() == 0) return {};
  std::basic_string<unsigned char> m(c.data(), c.length());
  negative = (m[0] & 0x80) != 0;
  if (negative) {
    for (auto& o : m) o = static_cast<unsigned char>(~o);
    // Second half of the two's complement negation: add one, carrying towards the front. FF 00 is
    // inverted to 00 FF and becomes 01 00, so the value is -256. The carry cannot run off the
    // front, since the first octet had bit 8 set and is at most 7F after inversion.
    for (std::size_t i = m.size(); i-- > 0;) {
      if (++m[i] != 0) break;
    }
  }
  // Unlike encodeMagnitude this keeps no last octet: zero gives an empty magnitude.
  std::size_t skip = 0;
  while (skip < m.size() && m[skip] == 0) ++skip;
  return m.substr(skip);
}

// Decodes object identifier contents into arcs. 0, 5 (empty) or 254.
ParseStatus decodeArcs(const CDataBlock& c, std::basic_string<unsigned long>& arcs) {
  if (c.length() == 0) return 5;
  OctetCursor cur(c.data(), c.length());
  bool first = true;
  while (!cur.empty()) {
    std::uint64_t v = 0;
    unsigned char o;
    do {
      if (!cur.get(o)) return ASN1_MALFORMED;  // ends inside an arc
      v = (v << 7) | (o & 0x7F);
      // The first encoded value holds two arcs as 40 * a0 + a1, so 2.4294967295 needs 80 more than
      // 32 bits can hold. Testing after each octet also keeps v far from overflowing 64 bits,
      // however long the arc is.
      if (v > 0xFFFFFFFFull + 80) return ASN1_MALFORMED;  // beyond 32 bits
    } while (o & 0x80);
    if (first) {
      // Splits the first value: 42 gives 1.2 and 85 gives 2.5. Only arc 2 may be followed by 40 or
      // more, so everything from 80 up belongs to it.
      unsigned long a0 = v >= 80 ? 2 : (v >= 40 ? 1 : 0);
      std::uint64_t a1 = v - 40 * a0;
      if (a1 > 0xFFFFFFFFull) return ASN1_MALFORMED;
      arcs.push_back(a0);
      arcs.push_back(static_cast<unsigned long>(a1));
      first = false;
    } else {
      // Later arcs stand alone, so the slack of 80 allowed in the loop does not apply to them.
      if (v > 0xFFFFFFFFull) return ASN1_MALFORMED;
      arcs.push_back(static_cast<unsigned long>(v));
    }
  }
  return ASN1_OK;
}

// Appends v in groups of seven bits, highest first, with bit 8 set on each octet but the last. 840
// is 6 * 128 + 72: the digits are collected as 48, 06 and written as 86 48. Zero still gives one
// octet, and ten digits are enough for 64 bits.
void putBase128(CDataBlock& out, std::uint64_t v) {
  unsigned char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<unsigned char>(v & 0x7F);
    v >>= 7;
  } while (v);
  while (n-- > 0) {
    unsigned char d = digits[n];
    if (n) d |= 0x80;
    out[static_cast<int>(out.length())] = d;
  }
}

}  // namespace

// ---- INTEGER ----

INTEGER::INTEGER() : m_hasValue(1) { m_tag = universal(2); }

// Stores the low 32 bits as an unsigned number. -1 is therefore encoded as 00 FF FF FF FF, and
// getValue() brings it back to -1 through its 32-bit cast.
ParseStatus INTEGER::setValue(long v) {
  std::uint32_t u = static_cast<std::uint32_t>(v);
  unsigned char b[4] = {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
                        static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
  encodeMagnitude(b, 4, m_contents);
  m_hasValue = 1;
  return ASN1_OK;
}

// The block is taken as an unsigned big-endian magnitude, so the stored value is never negative.
// An empty block leaves the object without a value, and WriteBody then gives 5 until a value is
// set or read.
ParseStatus INTEGER::setValue(const CDataBlock& block, int) {
  if (block.length() == 0) {
    m_contents.clear();
    m_hasValue = 0;
    return ASN1_MALFORMED;
  }
  CDataBlock source(block);  // the block may be our own contents
  encodeMagnitude(source.data(), source.length(), m_contents);
  m_hasValue = 1;
  return ASN1_OK;
}

long INTEGER::getValue() const {
  bool negative;
  std::basic_string<unsigned char> m = magnitudeOf(m_contents, negative);
  // A magnitude of more than 32 bits gives 0, which the caller cannot tell from a stored zero; use
  // the block form for large numbers.
  if (m.size() > 4) return 0;
  std::uint32_t u = 0;
  for (unsigned char o : m) u = (u << 8) | o;
  // The unsigned subtraction restores the sign: FF 7F has the magnitude 81 (129), and 0 - 129 cast
  // to 32 signed bits is -129.
  if (negative) u = 0u - u;
  return static_cast<long>(static_cast<std::int32_t>(u));
}

ParseStatus INTEGER::getValue(CDataBlock& block) const {
  if (m_contents.length() == 0) {
    block.clear();
    return ASN1_OK;
  }
  // The block carries no sign, so a negative value is refused instead of being returned as its
  // magnitude.
  if (m_contents.data()[0] & 0x80) return 9;
  // Takes off the sign octet that encodeMagnitude may have added: 00 80 gives 80. Zero is stored
  // as 00 alone and so gives an empty block.
  unsigned int skip = m_contents.data()[0] == 0 ? 1 : 0;
  CDataBlock magnitude;
  magnitude.set(m_contents.data() + skip, m_contents.length() - skip, 0);
  block = magnitude;
  return ASN1_OK;
}

// The size of the magnitude, not of the encoding: 00 80 counts as 1 and zero as 0. GetDERLengths
// uses the full contents length instead.
unsigned int INTEGER::length() const {
  unsigned int n = m_contents.length();
  if (n && m_contents.data()[0] == 0) --n;
  return n;
}

ParseStatus INTEGER::WriteBody(std::ostream& out) {
  if (!m_hasValue) return 5;
  return ASN1Object::WriteBody(out);
}

ParseStatus INTEGER::ReadBody(std::istream& in, LENGTH length) {
  ParseStatus st = ASN1Object::ReadBody(in, length);
  if (st == ASN1_OK) m_hasValue = 1;
  return st;
}

DERLengths INTEGER::GetDERLengths() { return DERLengths(m_tag.GetDERLength(), m_hasValue ? m_contents.length() : 0); }

// ---- ASN1_BOOLEAN ----

ASN1_BOOLEAN::ASN1_BOOLEAN() : value(0) { m_tag = universal(1); }

ParseStatus ASN1_BOOLEAN::WriteBody(std::ostream& out) {
  // DER allows only FF for true, so any nonzero value is written that way; reading takes any
  // nonzero octet and stores 1.
  out.put(static_cast<char>(value ? 0xFF : 0x00));
  return ASN1_OK;
}

// A BOOLEAN is one octet: another length would leave the reader inside the
// element (or take the next one's first octet), so it is refused.
ParseStatus ASN1_BOOLEAN::ReadBody(std::istream& in, LENGTH length) {
  if (length.value != 1) return ASN1_MALFORMED;
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  int o = s.get();
  if (o < 0) return ASN1_MALFORMED;
  value = o ? 1 : 0;
  return ASN1_OK;
}

DERLengths ASN1_BOOLEAN::GetDERLengths() { return DERLengths(m_tag.GetDERLength(), 1); }

// ---- OCTET_STRING and the string types ----

OCTET_STRING::OCTET_STRING() { m_tag = universal(4); }
PrintableString::PrintableString() { m_tag = universal(19); }
TeletexString::TeletexString() { m_tag = universal(20); }
IA5String::IA5String() { m_tag = universal(22); }
UniversalString::UniversalString() { m_tag = universal(28); }
BNPString::BNPString() { m_tag = universal(30); }

// ---- BIT_STRING ----

BIT_STRING::BIT_STRING() : unusedBits(0) { m_tag = universal(3); }

ParseStatus BIT_STRING::WriteBody(std::ostream& out) {
  // The unused-bits octet counts towards the body, so one octet less is left for the contents.
  // This is the same limit that ReadBody sets on the whole length.
  if (m_contents.length() > kMaxContents - 1) return ASN1_MALFORMED;
  out.put(static_cast<char>(unusedBits));
  return ASN1Object::WriteBody(out);
}

ParseStatus BIT_STRING::ReadBody(std::istream& in, LENGTH length) {
  // The unused-bits octet is part of every BIT STRING body.
  if (length.value == 0 || length.value > kMaxContents) return ASN1_MALFORMED;
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  int o = s.get();
  if (o < 0) return ASN1_MALFORMED;
  // At most 7 bits of the last octet are unused. (The count is not held
  // against the contents: an empty KeyUsage or ReasonFlags carries 1.)
  if (o > 7) return ASN1_MALFORMED;
  unusedBits = static_cast<unsigned char>(o);
  // The body held only the unused-bits octet, so contents from an earlier use are dropped here
  // without calling the base reader.
  if (length.value == 1) {
    m_contents.clear();
    return ASN1_OK;
  }
  // One octet of the body has been taken already; passing the full length would read into the next
  // element.
  return ASN1Object::ReadBody(in, LENGTH(length.value - 1));
}

DERLengths BIT_STRING::GetDERLengths() { return DERLengths(m_tag.GetDERLength(), m_contents.length() + 1); }

// ---- OBJECT_IDENTIFIER ----

OBJECT_IDENTIFIER::OBJECT_IDENTIFIER() { m_tag = universal(6); }

OBJECT_IDENTIFIER::OBJECT_IDENTIFIER(const unsigned long* arcs, unsigned long count) : OBJECT_IDENTIFIER() {
  set(arcs, count);
}

OBJECT_IDENTIFIER::OBJECT_IDENTIFIER(const char* text) : OBJECT_IDENTIFIER() {
  if (!text || !*text) return;
  std::basic_string<unsigned long> arcs;
  const char* p = text;
  // Each field between dots gives one arc. Characters after the digits are skipped up to the next
  // dot, and a field without digits counts as 0: "1..3" gives 1.0.3 and "1.2." gives 1.2.0.
  for (;;) {
    // The decimal number at the start of the field (an optional sign, then digits).
    bool minus = false;
    if (*p == '+' || *p == '-') minus = *p++ == '-';
    unsigned long v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + static_cast<unsigned long>(*p++ - '0');
    arcs.push_back(minus ? 0ul - v : v);
    while (*p && *p != '.') ++p;
    if (!*p) break;
    ++p;
  }
  set(arcs.data(), arcs.size());
}

// Only the contents are copied. The tag is the one the default constructor sets, whatever tag the
// source carries; assignment likewise leaves the target's tag as it is.
OBJECT_IDENTIFIER::OBJECT_IDENTIFIER(const OBJECT_IDENTIFIER& other) : OBJECT_IDENTIFIER() {
  m_contents = other.m_contents;
}

OBJECT_IDENTIFIER& OBJECT_IDENTIFIER::operator=(const OBJECT_IDENTIFIER& other) {
  if (this != &other) m_contents = other.m_contents;
  return *this;
}

ParseStatus OBJECT_IDENTIFIER::set(const unsigned long* arcs, unsigned long count) {
  m_contents.clear();
  if (!arcs || count == 0) return ASN1_OK;
  // The first two arcs share one value: 1.2 becomes 42. A single arc is encoded as if 0 followed
  // it. The 64-bit constant keeps the sum from wrapping where unsigned long has 32 bits.
  std::uint64_t first = 40ull * arcs[0] + (count > 1 ? arcs[1] : 0);
  putBase128(m_contents, first);
  for (unsigned long i = 2; i < count; ++i) putBase128(m_contents, arcs[i]);
  return ASN1_OK;
}

ParseStatus OBJECT_IDENTIFIER::get(OID_Result& result) const {
  std::basic_string<unsigned long> arcs;
  ParseStatus st = decodeArcs(m_contents, arcs);
  if (st != ASN1_OK) return st;
  // The count is returned as a short, which holds no more than 0x7FFF.
  if (arcs.size() > 0x7FFF) return ASN1_MALFORMED;
  // The array comes from new[] and is handed over in result, which stays untouched when decoding
  // fails.
  result.arcs = new unsigned long[arcs.size()];
  for (std::size_t i = 0; i < arcs.size(); ++i) result.arcs[i] = arcs[i];
  result.count = static_cast<short>(arcs.size());
  return ASN1_OK;
}

ParseStatus OBJECT_IDENTIFIER::getAsFormattedString(std::ostream& out) const {
  std::basic_string<unsigned long> arcs;
  // All arcs are decoded before the first one is printed, so contents that fail to decode write
  // nothing.
  ParseStatus st = decodeArcs(m_contents, arcs);
  if (st != ASN1_OK) return st;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    if (i) out << '.';
    out << arcs[i];
  }
  // The terminator is part of the output: 1.2.840 puts eight characters into the stream.
  out.put('\0');
  return ASN1_OK;
}

// ---- time types ----

UTCTime::UTCTime() { m_tag = universal(23); }

ParseStatus UTCTime::set(const CDate& date) {
  int year = date.year();
  // UTCTime has a two-digit year that stands for 1950 to 2049. ChoiceOfTime::set relies on this
  // refusal to move on to GeneralizedTime.
  if (!date.isSet() || year < 1950 || year > 2049) return ASN1_MALFORMED;
  JString text = date.utcTime();
  m_contents.set(text.c_str(), text.length(), 0);
  return ASN1_OK;
}

CDate UTCTime::date() const {
  CDate d;
  // The full form YYMMDDHHMMSSZ has 13 characters; longer contents are not parsed and give a
  // default-constructed date.
  if (m_contents.length() >= 14) return d;
  JString text = JString::fromBytes(reinterpret_cast<const char*>(m_contents.data()), m_contents.length());
  d.fromUTC(text.c_str());
  return d;
}

GeneralizedTime::GeneralizedTime() { m_tag = universal(24); }

ParseStatus GeneralizedTime::set(const CDate& date) {
  JString text = date.generalizedTime();
  // An empty text is how the date reports that it has no such form.
  if (text.length() == 0) return ASN1_MALFORMED;
  m_contents.set(text.c_str(), text.length(), 0);
  return ASN1_OK;
}

CDate GeneralizedTime::date() const {
  CDate d;
  // YYYYMMDDHHMMSSZ has 15 characters, two more than UTCTime because of the four-digit year.
  if (m_contents.length() >= 16) return d;
  JString text = JString::fromBytes(reinterpret_cast<const char*>(m_contents.data()), m_contents.length());
  d.fromGeneralizedTime(text.c_str());
  return d;
}

// ---- ChoiceOfTime ----

ChoiceOfTime::ChoiceOfTime() : choice(NO_TIME) {}

// Gives null while no time is chosen, so callers must test the result unless they have just set
// choice.
ASN1Object* ChoiceOfTime::chosen() {
  switch (choice) {
    case UTC_TIME:
      return &utcTime;
    case GENERALIZED_TIME:
      return &generalizedTime;
    default:
      return nullptr;
  }
}

ParseStatus ChoiceOfTime::set(const CDate& date) {
  if (!date.isSet()) return ASN1_MALFORMED;
  // UTCTime is tried first, so 2049 is stored as UTCTime and 2050 as GeneralizedTime. If both
  // refuse the date, choice keeps its old value.
  if (utcTime.set(date) == ASN1_OK) {
    choice = UTC_TIME;
    return ASN1_OK;
  }
  ParseStatus st = generalizedTime.set(date);
  if (st == ASN1_OK) choice = GENERALIZED_TIME;
  return st;
}

CDate ChoiceOfTime::date() const {
  if (choice == UTC_TIME) return utcTime.date();
  if (choice == GENERALIZED_TIME) return generalizedTime.date();
  return CDate();
}

ParseStatus ChoiceOfTime::WriteBody(std::ostream& out) {
  ASN1Object* member = chosen();
  if (!member) return ASN1_MALFORMED;
  // A CHOICE adds no identifier, so its body is the complete element of the chosen time, with tag
  // and length.
  return member->Write(out, nullptr, TAG::EXPLICIT);
}

// The length argument is not used: the identifier and length of the chosen time are still in the
// stream and are read here. The identifier alone decides which member receives the body.
ParseStatus ChoiceOfTime::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED) return st;
  if (got == utcTime.m_tag)
    choice = UTC_TIME;
  else if (got == generalizedTime.m_tag)
    choice = GENERALIZED_TIME;
  else {
    choice = NO_TIME;
    return ASN1_MALFORMED;
  }
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  return chosen()->ReadBody(in, length);
}

DERLengths ChoiceOfTime::GetDERLengths() {
  ASN1Object* member = chosen();
  // These are the lengths of the member's own element, so their total matches what WriteBody
  // writes.
  return member ? member->GetDERLengths() : DERLengths();
}

// ---- SET_OF ----

SET_OF::SET_OF(int untaggedElements) : m_untagged(untaggedElements) {}

SET_OF::SET_OF(const SET_OF& other) : ASN1Object(other), m_untagged(other.m_untagged) {
  // A copy that fails part way lets go of the shares it has taken: its
  // destructor does not run.
  try {
    for (VoidPtrList::Iterator it = other.m_elements.begin(); it != other.m_elements.end(); ++it)
      addObject(static_cast<ASN1Object*>(*it));
  } catch (...) {
    removeAll();
    throw;
  }
}

SET_OF& SET_OF::operator=(const SET_OF& other) {
  if (this == &other) return *this;
  // An element held by both sets keeps a share from the other set, so
  // emptying this one first never deletes it.
  removeAll();
  ASN1Object::operator=(other);
  m_untagged = other.m_untagged;
  for (VoidPtrList::Iterator it = other.m_elements.begin(); it != other.m_elements.end(); ++it)
    addObject(static_cast<ASN1Object*>(*it));
  return *this;
}

SET_OF::~SET_OF() { removeAll(); }

ParseStatus SET_OF::addObject(ASN1Object* element) {
  if (!element) return ASN1_MALFORMED;
  // Appending comes before counting: if the list throws, the count is unchanged and the element
  // still belongs to the caller.
  m_elements.append(element);
  ++element->m_shareCount;
  return ASN1_OK;
}

ASN1Object* SET_OF::getFirst() {
  // The set has a single cursor, shared by getFirst and getNext, so two walks over the same set
  // cannot be interleaved.
  m_cursor = m_elements.begin();
  return static_cast<ASN1Object*>(*m_cursor);
}

ASN1Object* SET_OF::getNext() {
  if (m_cursor != m_elements.end()) ++m_cursor;
  return static_cast<ASN1Object*>(*m_cursor);
}

void SET_OF::removeAll() {
  VoidPtrList::Iterator it = m_elements.begin();
  while (it != m_elements.end()) {
    ASN1Object* element = static_cast<ASN1Object*>(*it);
    it = m_elements.erase(it);
    // Other sets may hold the same element; only the one that gives up the last share deletes it.
    if (--element->m_shareCount < 1) delete element;
  }
  // The cursor may have pointed at an erased node.
  m_cursor = m_elements.end();
}

ParseStatus SET_OF::WriteBody(std::ostream& out) {
  for (VoidPtrList::Iterator it = m_elements.begin(); it != m_elements.end(); ++it) {
    ParseStatus st = static_cast<ASN1Object*>(*it)->Write(out, nullptr, elementRule());
    if (st != ASN1_OK) return st;
  }
  return ASN1_OK;
}

DERLengths SET_OF::GetDERLengths() {
  unsigned long long body = 0;
  for (VoidPtrList::Iterator it = m_elements.begin(); it != m_elements.end(); ++it)
    body += static_cast<ASN1Object*>(*it)->GetDERLengths().GetTotal();
  // Summed in 64 bits and held at the maximum, so an oversized set cannot wrap round to a small
  // length.
  if (body > 0xFFFFFFFFull) body = 0xFFFFFFFFull;
  return DERLengths(m_tag.GetDERLength(), static_cast<unsigned int>(body));
}

ParseStatus SET_OF::ReadBody(std::istream& in, LENGTH length) {
  if (length.value == 0) return ASN1_OK;
  InOctets s(in);
  const std::streamoff start = s.tell();
  // Without a position the elements cannot be kept inside the set.
  if (start < 0) return ASN1_MALFORMED;
  // Elements are read until the stream stands exactly here. They are added to those the set
  // already holds, because nothing is cleared first.
  const std::streamoff end = start + static_cast<std::streamoff>(length.value);
  for (;;) {
    if (s.unusable()) return ASN1_OK;
    const std::streamoff at = s.tell();
    if (at == end) return ASN1_OK;
    if (at < 0 || at > end) return ASN1_MALFORMED;  // an element ran past the set
    // Held here until the set holds it, also when its read throws.
    std::unique_ptr<ASN1Object> element(newObject());
    if (!element) return ASN1_MALFORMED;  // no memory left
    ParseStatus st = element->Read(in, nullptr, elementRule());
    // An element that reports success without moving the stream would keep this loop running for
    // ever, so it is refused too.
    if (st != ASN1_OK || s.tell() <= at) return ASN1_MALFORMED;
    // The set takes its share before the unique_ptr lets go; in the other order a throwing append
    // would leak the element.
    addObject(element.get());
    element.release();
  }
}
