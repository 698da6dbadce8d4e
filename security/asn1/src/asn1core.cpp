/*
 * Writes and reads ASN.1 elements as identifier, length and body. TAG and LENGTH handle the header
 * octets; ASN1Object::Write and Read combine them with an optional outer tag and hand over to
 * WriteBody and ReadBody, which derived types replace. GetDERLengths has to announce exactly the
 * octets that WriteBody produces, since the length goes out first. Read puts the stream back when
 * an element turns out to be absent, so a caller can try another type at the same place.
 */
#include <istream>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/octets.h"

using qoparse_detail::InOctets;

namespace {

constexpr unsigned int kUnsetNumber = 0xFFFFFFFFu;
constexpr int kMaxContinuationOctets = 100;

// Number of base-128 digits of n.
unsigned int base128Digits(unsigned int n) {
  unsigned int d = 1;
  while (n >>= 7) ++d;
  return d;
}

// Number of octets of a long-form length value.
unsigned int lengthOctets(unsigned int v) {
  unsigned int n = 1;
  while (v >>= 8) ++n;
  return n;
}

}  // namespace

// ---- TAG ----

TAG::TAG() : number(kUnsetNumber), tagClass(UNIVERSAL), form(PRIMITIVE), extra(0) {}

TAG::TAG(unsigned int n, Form f, TagClass c) : number(n), tagClass(c), form(f), extra(0) {}

// All three parts must have their initial values for a tag to count as unset; the same number in
// another class is a real tag.
bool TAG::isSet() const { return !(number == kUnsetNumber && tagClass == 0 && form == 0); }

bool TAG::operator==(const TAG& other) const {
  return number == other.number && tagClass == other.tagClass && form == other.form;
}

unsigned int TAG::GetDERLength() const {
  unsigned int n = number <= 30 ? 1 : 1 + base128Digits(number);
  return n + extra;
}

ParseStatus TAG::Write(std::ostream& out) const {
  if (!isSet()) return ASN1_MALFORMED;
  unsigned char lead = static_cast<unsigned char>((tagClass & 0xC0) | (form & 0x20));
  if (number <= 30) {
    out.put(static_cast<char>(lead | number));
    return ASN1_OK;
  }
  out.put(static_cast<char>(lead | 0x1F));
  unsigned int digits = base128Digits(number);
  // Base-128 digits go out highest first, with the top bit set on all but the last. Number 200 is
  // 1 * 128 + 72, so 81 48 follows the lead octet.
  for (unsigned int i = digits; i-- > 0;) {
    unsigned char d = static_cast<unsigned char>((number >> (7 * i)) & 0x7F);
    if (i) d |= 0x80;
    out.put(static_cast<char>(d));
  }
  return ASN1_OK;
}

ParseStatus TAG::Read(std::istream& in) {
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  int c = s.get();
  if (c < 0) return ASN1_ABSENT;
  unsigned int cls = static_cast<unsigned int>(c) & 0xC0;
  unsigned int frm = static_cast<unsigned int>(c) & 0x20;
  unsigned int num = static_cast<unsigned int>(c) & 0x1F;
  if (num == 0x1F) {
    num = 0;
    for (int count = 1;; ++count) {
      // Leading octets of 80 leave num at 0, so the overflow test below would not stop a long run
      // of them; this bound does.
      if (count > kMaxContinuationOctets) return ASN1_MALFORMED;
      int o = s.get();
      if (o < 0) return ASN1_ABSENT;
      if (num > (0xFFFFFFFFu >> 7)) return ASN1_MALFORMED;  // beyond 32 bits
      num = (num << 7) | (static_cast<unsigned int>(o) & 0x7F);
      if (o < 0x80) break;
    }
    // The unset tag cannot stand for an element that was read.
    if (num == kUnsetNumber && cls == 0 && frm == 0) return ASN1_MALFORMED;
  }
  number = num;
  tagClass = cls;
  form = frm;
  // The tag is stored even when nothing follows it, though the status is then ASN1_ABSENT.
  // ASN1Object::Read uses isSet to tell this case from an empty stream.
  return s.atEnd() ? ASN1_ABSENT : ASN1_OK;
}

// ---- LENGTH ----

unsigned int LENGTH::GetDERLength() const { return value < 0x80 ? 1 : 1 + lengthOctets(value); }

ParseStatus LENGTH::Write(std::ostream& out) const {
  if (value < 0x80) {
    out.put(static_cast<char>(value));
    return ASN1_OK;
  }
  // 300 needs two octets and goes out as 82 01 2C, 128 as 81 80, while 127 is still the single
  // octet 7F.
  unsigned int n = lengthOctets(value);
  out.put(static_cast<char>(0x80 | n));
  for (unsigned int i = n; i-- > 0;) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  return ASN1_OK;
}

ParseStatus LENGTH::Read(std::istream& in) {
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  int c = s.get();
  if (c < 0) return ASN1_MALFORMED;
  unsigned int v;
  if (c < 0x80) {
    v = static_cast<unsigned int>(c);
  } else {
    int n = c & 0x7F;
    if (n == 0 || n > 4) return ASN1_MALFORMED;  // indefinite, or beyond 32 bits
    v = 0;
    for (int i = 0; i < n; ++i) {
      int o = s.get();
      if (o < 0) return ASN1_MALFORMED;
      v = (v << 8) | static_cast<unsigned int>(o);
    }
  }
  // A length never promises more octets than the stream still holds.
  long long left = s.remaining();
  // A negative count means that the stream cannot tell how much is left; the check is then
  // skipped.
  if (left >= 0 && static_cast<long long>(v) > left) return ASN1_MALFORMED;
  value = v;
  return ASN1_OK;
}

// ---- DERLengths ----

DERLengths::DERLengths(unsigned int tagOctets, unsigned int bodyOctets)
    : tagLen(tagOctets), lenLen(LENGTH(bodyOctets).GetDERLength()), bodyLen(bodyOctets) {}

// ---- ASN1Object ----

ASN1Object::ASN1Object() : m_shareCount(0) {}

// A copy is held by no container yet: its share count starts at 0.
ASN1Object::ASN1Object(const ASN1Object& other) : m_contents(other.m_contents), m_tag(other.m_tag), m_shareCount(0) {}

// The share count is left alone: it belongs to this object and its holders, not to the value being
// copied.
ASN1Object& ASN1Object::operator=(const ASN1Object& other) {
  if (this != &other) {
    m_contents = other.m_contents;
    m_tag = other.m_tag;
  }
  return *this;
}

ASN1Object::~ASN1Object() = default;

ParseStatus ASN1Object::WriteBody(std::ostream& out) {
  if (m_contents.length() > kMaxContents) return ASN1_MALFORMED;
  if (m_contents.length()) out.write(reinterpret_cast<const char*>(m_contents.data()), m_contents.length());
  return ASN1_OK;
}

ParseStatus ASN1Object::ReadBody(std::istream& in, LENGTH length) {
  if (length.value == 0) return ASN1_OK;
  if (length.value > kMaxContents) return ASN1_MALFORMED;
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  long long left = s.remaining();
  if (left >= 0 && static_cast<long long>(length.value) > left) return ASN1_MALFORMED;
  // The length has been checked against the stream (where it can tell) and
  // against the contents limit, so the room asked for here is bounded.
  m_contents.setSpace(length.value);
  if (!s.read(m_contents.data(), length.value)) return ASN1_MALFORMED;
  m_contents.set(m_contents.data(), length.value, 0);
  return ASN1_OK;
}

DERLengths ASN1Object::GetDERLengths() { return DERLengths(m_tag.GetDERLength(), m_contents.length()); }

ParseStatus ASN1Object::Write(std::ostream& out, TAG* outer, TAG::EncRule rule) {
  if (out.fail()) return ASN1_MALFORMED;
  if (rule == TAG::BODY_ONLY) return WriteBody(out);
  unsigned int body = GetDERLengths().getBodyLen();
  if (outer) {
    ParseStatus st = outer->Write(out);
    if (st != ASN1_OK) return st;
    // EXPLICIT keeps the element's own header inside the outer one, IMPLICIT replaces it. An OCTET
    // STRING of 3 octets becomes A0 05 04 03 and its contents under an explicit constructed [0],
    // but 80 03 and its contents under an implicit primitive [0].
    if (rule == TAG::EXPLICIT) {
      LENGTH(DERLengths(m_tag.GetDERLength(), body).GetTotal()).Write(out);
      st = m_tag.Write(out);
      if (st != ASN1_OK) return st;
    }
    LENGTH(body).Write(out);
  } else {
    ParseStatus st = m_tag.Write(out);
    if (st != ASN1_OK) return st;
    LENGTH(body).Write(out);
  }
  return WriteBody(out);
}

ParseStatus ASN1Object::Read(std::istream& in, TAG* outer, TAG::EncRule rule) {
  // No header is read here, so there is no length to pass and 0 takes its place. A type read this
  // way has to find its own end, as the time choice in Validity does.
  if (rule == TAG::BODY_ONLY) return ReadBody(in, LENGTH(0));
  InOctets s(in);
  const std::streamoff start = s.tell();
  auto putBack = [&]() { s.seek(start); };

  if (outer) {
    TAG got;
    ParseStatus st = got.Read(in);
    if (st != ASN1_OK) {
      putBack();
      return st;
    }
    if (got != *outer) {
      putBack();
      return ASN1_ABSENT;
    }
    LENGTH outerLength;
    st = outerLength.Read(in);
    if (st != ASN1_OK) {
      putBack();
      return st;
    }
    // An implicit outer tag stands in place of m_tag, so m_tag is not tested and the length just
    // read is that of the body.
    if (rule == TAG::IMPLICIT) return readBodyOrPutBack(in, outerLength, start);
  }

  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED || !got.isSet()) {
    // Nothing readable where an identifier should begin.
    putBack();
    return st == ASN1_MALFORMED ? ASN1_MALFORMED : ASN1_ABSENT;
  }
  if (m_tag.isSet() && got != m_tag) {
    putBack();
    return ASN1_ABSENT;
  }
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) {
    putBack();
    return st;
  }
  // An unset m_tag accepts whatever identifier comes and takes it over. Until someone resets it, a
  // later read that meets a different one answers ASN1_ABSENT.
  if (!m_tag.isSet()) {
    m_tag.number = got.number;
    m_tag.tagClass = got.tagClass;
    m_tag.form = got.form;
  }
  return readBodyOrPutBack(in, length, start);
}

// A body that reports a required member absent leaves the whole element
// absent: the stream goes back to where the element began, as for every 2.
ParseStatus ASN1Object::readBodyOrPutBack(std::istream& in, LENGTH length, long long start) {
  ParseStatus st = ReadBody(in, length);
  // Only ASN1_ABSENT rewinds; after ASN1_MALFORMED the stream stays where reading the body
  // stopped.
  if (st == ASN1_ABSENT) InOctets(in).seek(start);
  return st;
}
