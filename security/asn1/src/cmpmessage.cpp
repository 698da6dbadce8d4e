// The response, status, revocation and error types of the
// certificate-management messages, the header, the body and the message.
#include <array>
#include <istream>
#include <new>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/cmpfields.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::BodyReader;
using qoparse_detail::field;
using qoparse_detail::Field;
using qoparse_detail::fieldsLengths;
using qoparse_detail::implicitOptional;
using qoparse_detail::optional;
using qoparse_detail::plain;
using qoparse_detail::readContents;
using qoparse_detail::readField;
using qoparse_detail::readFields;
using qoparse_detail::selfTagged;
using qoparse_detail::wrapped;
using qoparse_detail::writeFields;

namespace {

using qoparse_detail::C;
using qoparse_detail::context;
using qoparse_detail::kSequence;
using qoparse_detail::P;
// Numbers 22 and 19 in the universal class encode as the single bytes 0x16 and 0x13, the two
// values that ErrorMsgContent::ReadBody looks for ahead of the error details.
const TAG kIA5String(22, TAG::PRIMITIVE, TAG::UNIVERSAL);
const TAG kPrintableString(19, TAG::PRIMITIVE, TAG::UNIVERSAL);

// The array follows the order of the elements in the encoding. Writing, reading and measuring take
// their fields from this one list, so a change here changes all three together.
std::array<Field, 2> fieldsOf(PKIStatusInfo& s) {
  return {field(plain(s.status)), field(optional(s.failInfo, s.failInfoPresent))};
}

// The four optional members are told apart by their tag numbers alone, so each number must stay
// unique and the order must match the encoding.
std::array<Field, 4> fieldsOf(CertifiedKeyPair& k) {
  return {field(implicitOptional(k.certificate, 0, C, k.certificatePresent)),
          field(implicitOptional(k.encryptedCert, 1, C, k.encryptedCertPresent)),
          field(implicitOptional(k.privateKey, 2, C, k.privateKeyPresent)),
          field(implicitOptional(k.publicationInfo, 3, C, k.publicationInfoPresent))};
}

std::array<Field, 3> fieldsOf(CertResponse& r) {
  return {field(plain(r.certReqId)), field(plain(r.status)),
          field(optional(r.certifiedKeyPair, r.certifiedKeyPairPresent))};
}

std::array<Field, 2> fieldsOf(CertRepContent& c) {
  return {field(implicitOptional(c.caPub, 1, C, c.caPubPresent)), field(plain(c.response))};
}

// badSinceDate has no context number. When it is left out, only the identifier of the next element
// shows it, and that element then belongs to crlEntryDetails.
std::array<Field, 4> fieldsOf(RevDetails& d) {
  return {field(plain(d.certDetails)), field(plain(d.revocationReason)),
          field(optional(d.badSinceDate, d.badSinceDatePresent)), field(plain(d.crlEntryDetails))};
}

std::array<Field, 3> fieldsOf(RevRepContent& r) {
  return {field(plain(r.status)), field(implicitOptional(r.revCerts, 0, C, r.revCertsPresent)),
          field(implicitOptional(r.crls, 1, C, r.crlsPresent))};
}

std::array<Field, 3> fieldsOf(ErrorMsgContent& e) {
  return {field(plain(e.statusInfo)), field(plain(e.errorCode)),
          field(optional(e.errorDetails, e.errorDetailsPresent))};
}

// sender and recipient bring their own tags. Members 0 to 6 have their tag replaced, so P or C
// must fit the contents: P for the time and the byte strings, C for the algorithm. freeText is a
// choice whose tag names the alternative in use, so [7] wraps it instead of replacing that tag.
std::array<Field, 11> fieldsOf(PKIHeader& h) {
  return {field(plain(h.pvno)),
          field(selfTagged(h.sender)),
          field(selfTagged(h.recipient)),
          field(implicitOptional(h.messageTime, 0, P, h.messageTimePresent)),
          field(implicitOptional(h.protectionAlg, 1, C, h.protectionAlgPresent)),
          field(implicitOptional(h.senderKID, 2, P, h.senderKIDPresent)),
          field(implicitOptional(h.recipKID, 3, P, h.recipKIDPresent)),
          field(implicitOptional(h.transactionID, 4, P, h.transactionIDPresent)),
          field(implicitOptional(h.senderNonce, 5, P, h.senderNoncePresent)),
          field(implicitOptional(h.recipNonce, 6, P, h.recipNoncePresent)),
          wrapped(h.freeText, 7, &h.freeTextPresent)};
}

// The body's own tag says which kind of message it is, so it goes through unchanged, while
// protection and extraCerts are recognised by [0] and [1].
std::array<Field, 4> fieldsOf(PKIMessage& m) {
  return {field(plain(m.header)), field(selfTagged(m.body)),
          field(implicitOptional(m.protection, 0, P, m.protectionPresent)),
          field(implicitOptional(m.extraCerts, 1, C, m.extraCertsPresent))};
}

// The text choices of PKIFreeText and ErrorDetails, one routine for both.
template <typename T>
void setTextChoice(T& text, int c) {
  // Any value is stored, NONE included, but m_tag changes only for the two text choices and
  // otherwise keeps its earlier value.
  text.choice = c;
  if (c == T::IA5_TEXT) text.m_tag = kIA5String;
  if (c == T::PRINTABLE_TEXT) text.m_tag = kPrintableString;
}

// Null means that no text is chosen. Callers test for it: reading and writing turn it into
// ASN1_MALFORMED, measuring into empty lengths.
template <typename T>
ASN1Object* chosenText(T& text) {
  if (text.choice == T::IA5_TEXT) return &text.ia5Text;
  if (text.choice == T::PRINTABLE_TEXT) return &text.printableText;
  return nullptr;
}

}  // namespace

// The three methods share one field list, so T needs a fieldsOf overload declared above its use.
// ErrorMsgContent stays out of this macro because its last field is read under an extra condition.
#define QOPARSE32_CMP_SEQUENCE(T)                                                                              \
  ParseStatus T::WriteBody(std::ostream& out) { return writeFields(out, fieldsOf(*this)); }                    \
  ParseStatus T::ReadBody(std::istream& in, LENGTH length) { return readFields(in, length, fieldsOf(*this)); } \
  DERLengths T::GetDERLengths() { return fieldsLengths(m_tag, fieldsOf(*this)); }

// A SEQUENCE OF is built on SET_OF by changing the tag to kSequence. newObject makes an empty
// element of the right type, and with nothrow it gives null rather than an exception when memory
// runs out.
#define QOPARSE32_CMP_LIST(T, Element)      \
  T::T() : SET_OF(0) { m_tag = kSequence; } \
  T::T(const T& other) = default;           \
  T& T::operator=(T& other) = default;      \
  T::~T() = default;                        \
  ASN1Object* T::newObject() { return new (std::nothrow) Element; }

// ---- status ----

PKIStatus::PKIStatus() = default;
PKIStatus::PKIStatus(const PKIStatus& other) = default;
PKIStatus& PKIStatus::operator=(const PKIStatus& other) = default;
PKIStatus::~PKIStatus() = default;

PKIFailureInfo::PKIFailureInfo() = default;
PKIFailureInfo::PKIFailureInfo(const PKIFailureInfo& other) = default;
PKIFailureInfo& PKIFailureInfo::operator=(const PKIFailureInfo& other) = default;
PKIFailureInfo::~PKIFailureInfo() = default;

PKIStatusInfo::PKIStatusInfo() : failInfoPresent(0) { m_tag = kSequence; }
PKIStatusInfo::PKIStatusInfo(const PKIStatusInfo& other) = default;
PKIStatusInfo& PKIStatusInfo::operator=(const PKIStatusInfo& other) = default;
PKIStatusInfo::~PKIStatusInfo() = default;
QOPARSE32_CMP_SEQUENCE(PKIStatusInfo)

// ---- certificate responses ----

CertifiedKeyPair::CertifiedKeyPair()
    : certificatePresent(0), encryptedCertPresent(0), privateKeyPresent(0), publicationInfoPresent(0) {
  // A new pair has all four flags at zero and so stands for an empty SEQUENCE; a member counts
  // only once its flag is set as well.
  m_tag = kSequence;
}
CertifiedKeyPair::CertifiedKeyPair(CertifiedKeyPair& other) = default;
CertifiedKeyPair& CertifiedKeyPair::operator=(CertifiedKeyPair& other) = default;
CertifiedKeyPair::~CertifiedKeyPair() = default;
QOPARSE32_CMP_SEQUENCE(CertifiedKeyPair)

CertResponse::CertResponse() : certifiedKeyPairPresent(0) { m_tag = kSequence; }
CertResponse::CertResponse(CertResponse& other) = default;
CertResponse& CertResponse::operator=(CertResponse& other) = default;
CertResponse::~CertResponse() = default;
QOPARSE32_CMP_SEQUENCE(CertResponse)

QOPARSE32_CMP_LIST(CertResponses, CertResponse)

CertRepContent::CertRepContent() : caPubPresent(0) { m_tag = kSequence; }
CertRepContent::CertRepContent(CertRepContent& other) = default;
CertRepContent& CertRepContent::operator=(CertRepContent& other) = default;
CertRepContent::~CertRepContent() = default;
QOPARSE32_CMP_SEQUENCE(CertRepContent)

// ---- revocation ----

RevDetails::RevDetails() : badSinceDatePresent(0) { m_tag = kSequence; }
RevDetails::RevDetails(RevDetails& other) = default;
RevDetails& RevDetails::operator=(RevDetails& other) = default;
RevDetails::~RevDetails() = default;
QOPARSE32_CMP_SEQUENCE(RevDetails)

QOPARSE32_CMP_LIST(RevReqContent, RevDetails)
QOPARSE32_CMP_LIST(CertIds, CertId)
QOPARSE32_CMP_LIST(CertificateLists, CertificateList)

RevRepContent::RevRepContent() : revCertsPresent(0), crlsPresent(0) { m_tag = kSequence; }
RevRepContent::RevRepContent(const RevRepContent& other) = default;
RevRepContent& RevRepContent::operator=(RevRepContent& other) = default;
RevRepContent::~RevRepContent() = default;
QOPARSE32_CMP_SEQUENCE(RevRepContent)

// ---- PKIFreeText ----

PKIFreeText::PKIFreeText() : choice(NONE) {}
PKIFreeText::PKIFreeText(const PKIFreeText& other) = default;
PKIFreeText& PKIFreeText::operator=(const PKIFreeText& other) = default;
PKIFreeText::~PKIFreeText() = default;
void PKIFreeText::SetChoice(Choice c) { setTextChoice(*this, c); }

ParseStatus PKIFreeText::WriteBody(std::ostream& out) {
  ASN1Object* text = chosenText(*this);
  if (!text) return ASN1_MALFORMED;
  // The tag number is the choice less one, so IA5_TEXT has to be 1 and PRINTABLE_TEXT 2 to give
  // the [0] and [1] that ReadBody expects. The null test has already turned NONE away before the
  // subtraction.
  TAG tag = context(static_cast<unsigned int>(choice - 1), P);
  return text->Write(out, &tag, TAG::IMPLICIT);
}

// The length argument is unused, because the alternative's own identifier and length are taken
// from the stream here.
ParseStatus PKIFreeText::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  if (got.Read(in) == ASN1_MALFORMED) return ASN1_MALFORMED;
  // Identifier byte 0x80 is [0] and selects IA5_TEXT, 0x81 is [1] and selects PRINTABLE_TEXT.
  // Anything else sets NONE, and the read then ends as malformed once the length has been taken.
  SetChoice(got == context(0, P) ? IA5_TEXT : got == context(1, P) ? PRINTABLE_TEXT : NONE);
  LENGTH length;
  if (length.Read(in) != ASN1_OK) return ASN1_MALFORMED;
  ASN1Object* text = chosenText(*this);
  if (!text) return ASN1_MALFORMED;
  return readContents(in, length, *text);
}

DERLengths PKIFreeText::GetDERLengths() {
  ASN1Object* text = chosenText(*this);
  if (!text) return DERLengths();
  // Numbers 0 and 1 fit in one identifier byte, and only the string's contents count since its own
  // tag is replaced. Five characters give 1 for the tag, 1 for the length and 5 of contents, 7 in
  // all.
  return DERLengths(1, text->GetDERLengths().getBodyLen());
}

// ---- ErrorDetails, ErrorMsgContent ----

ErrorDetails::ErrorDetails() : choice(NONE) {}
ErrorDetails::ErrorDetails(const ErrorDetails& other) = default;
ErrorDetails& ErrorDetails::operator=(const ErrorDetails& other) = default;
ErrorDetails::~ErrorDetails() = default;
void ErrorDetails::SetChoice(Choice c) { setTextChoice(*this, c); }

ParseStatus ErrorDetails::WriteBody(std::ostream& out) {
  ASN1Object* text = chosenText(*this);
  if (!text) return ASN1_MALFORMED;
  return text->Write(out, nullptr, TAG::EXPLICIT);
}

ParseStatus ErrorDetails::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  if (body.in().fail()) return ASN1_MALFORMED;
  // The IA5 form is tried first. When the tag is a different one, this attempt has to leave the
  // stream where it was, so that the second attempt starts at the same byte.
  ParseStatus st = ia5Text.Read(body.in(), nullptr, TAG::EXPLICIT);
  if (st == ASN1_OK) {
    choice = IA5_TEXT;
  } else {
    st = printableText.Read(body.in(), nullptr, TAG::EXPLICIT);
    // choice is set directly here, so m_tag is not touched. If both attempts fail, choice is NONE
    // and the status of the second is returned.
    choice = st == ASN1_OK ? PRINTABLE_TEXT : NONE;
    if (st != ASN1_OK) return st;
  }
  // The element holds the string and nothing else.
  return body.atEnd() ? ASN1_OK : ASN1_MALFORMED;
}

DERLengths ErrorDetails::GetDERLengths() {
  ASN1Object* text = chosenText(*this);
  if (!text) return DERLengths();
  // The string counts in full, because WriteBody writes it with its own tag and length. Five
  // characters make a body of 1 + 1 + 5 = 7 bytes under m_tag.
  return DERLengths(m_tag.GetDERLength(), text->GetDERLengths().GetTotal());
}

ErrorMsgContent::ErrorMsgContent() : errorDetailsPresent(0) { m_tag = kSequence; }
ErrorMsgContent::ErrorMsgContent(const ErrorMsgContent& other) = default;
ErrorMsgContent& ErrorMsgContent::operator=(const ErrorMsgContent& other) = default;
ErrorMsgContent::~ErrorMsgContent() = default;

ParseStatus ErrorMsgContent::WriteBody(std::ostream& out) { return writeFields(out, fieldsOf(*this)); }
DERLengths ErrorMsgContent::GetDERLengths() { return fieldsLengths(m_tag, fieldsOf(*this)); }

ParseStatus ErrorMsgContent::ReadBody(std::istream& in, LENGTH length) {
  const auto fields = fieldsOf(*this);
  BodyReader body(in, length);
  if (body.in().fail()) return ASN1_MALFORMED;
  // Indexes 0 and 1 are statusInfo and errorCode, both required; the loop bound and the index 2
  // below depend on the order in fieldsOf.
  for (std::size_t i = 0; i < 2; ++i) {
    ParseStatus st = readField(body, fields[i]);
    if (st != ASN1_OK) return st;
  }
  // The details are an element under a string's identifier; any other
  // element is not theirs.
  const int next = body.peek();
  // At the end of the body peek gives -1, which matches neither value, so a message without
  // details goes straight to the end test.
  if (next == 0x16 || next == 0x13) {
    ParseStatus st = readField(body, fields[2]);
    if (st != ASN1_OK) return st;
  }
  // An element under some other identifier has not been consumed, so it makes the message
  // malformed here.
  return body.atEnd() ? ASN1_OK : ASN1_MALFORMED;
}

// ---- the header ----

IpkiVersion::IpkiVersion() = default;
IpkiVersion::IpkiVersion(const IpkiVersion& other) = default;
IpkiVersion& IpkiVersion::operator=(const IpkiVersion& other) = default;
IpkiVersion::~IpkiVersion() = default;

PKIHeader::PKIHeader()
    : messageTimePresent(0),
      protectionAlgPresent(0),
      senderKIDPresent(0),
      recipKIDPresent(0),
      transactionIDPresent(0),
      senderNoncePresent(0),
      recipNoncePresent(0),
      freeTextPresent(0) {
  m_tag = kSequence;
  // pvno has no presence flag and is part of each header, so it starts with a definite value that
  // a caller may replace.
  pvno.setValue(0);
}
PKIHeader::PKIHeader(PKIHeader& other) = default;
PKIHeader& PKIHeader::operator=(PKIHeader& other) = default;
PKIHeader::~PKIHeader() = default;
QOPARSE32_CMP_SEQUENCE(PKIHeader)

// ---- the body ----

namespace {

// The highest context number that ReadBody looks for. A limit above 30 would also need
// GetDERLengths to count more than one identifier byte.
constexpr unsigned int kLastBodyTag = 20;

// Writing, reading and measuring ask here which member is in use. Another alternative needs both a
// member and a case in this switch; NONE and the kinds without a member give null.
ASN1Object* heldAlternative(PKIBody& b) {
  switch (b.choice) {
    case PKIBody::FULL_CERT_TEMPLATES:
      return &b.fullCertTemplates;
    case PKIBody::CERT_REP_CONTENT:
      return &b.certRepContent;
    case PKIBody::REV_REQ_CONTENT:
      return &b.revReqContent;
    case PKIBody::REV_REP_CONTENT:
      return &b.revRepContent;
    case PKIBody::ERROR_MSG_CONTENT:
      return &b.errorMsgContent;
  }
  return nullptr;
}

}  // namespace

PKIBody::PKIBody() : choice(NONE) {}
PKIBody::PKIBody(PKIBody& other) = default;
PKIBody& PKIBody::operator=(PKIBody& other) = default;
PKIBody::~PKIBody() = default;

void PKIBody::SetChoice(Choice c) {
  choice = c;
  // The five held types set kSequence in their constructors, so one tag serves them all. For other
  // choices m_tag keeps its value.
  if (heldAlternative(*this)) m_tag = kSequence;
}

ParseStatus PKIBody::WriteBody(std::ostream& out) {
  ASN1Object* held = heldAlternative(*this);
  if (!held) return ASN1_MALFORMED;
  // The choice value is the tag number itself, with no offset as in PKIFreeText, so the
  // enumerators must equal the numbers used in the encoding.
  TAG tag = context(static_cast<unsigned int>(choice), C);
  return held->Write(out, &tag, TAG::IMPLICIT);
}

ParseStatus PKIBody::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  if (got.Read(in) == ASN1_MALFORMED) return ASN1_MALFORMED;
  // Numbers 0 to 20 are tried in constructed form only. Byte 0xA3 stops the loop at 3, while the
  // primitive 0x83 matches nothing and n runs on to 21.
  unsigned int n = 0;
  while (n <= kLastBodyTag && !(got.isSet() && got == context(n, C))) ++n;
  if (n > kLastBodyTag) {
    choice = NONE;
    return ASN1_MALFORMED;
  }
  // The number is stored even when no member holds that alternative, so a caller can see which
  // kind arrived. Writing such a body gives ASN1_MALFORMED.
  SetChoice(static_cast<Choice>(n));
  LENGTH length;
  if (length.Read(in) != ASN1_OK) return ASN1_MALFORMED;
  if (ASN1Object* held = heldAlternative(*this)) return readContents(in, length, *held);
  // An alternative that is not held: its contents are passed over, so that
  // what follows the body is read from where it begins.
  if (length.value == 0) return ASN1_OK;
  in.ignore(static_cast<std::streamsize>(length.value));
  // gcount tells how many bytes were really there. With a length of 10 and 6 bytes left it is 6,
  // and the body is malformed.
  return in.gcount() == static_cast<std::streamsize>(length.value) ? ASN1_OK : ASN1_MALFORMED;
}

DERLengths PKIBody::GetDERLengths() {
  ASN1Object* held = heldAlternative(*this);
  if (!held) return DERLengths();
  // Numbers below 31 need one identifier byte. The held object adds only its contents, because the
  // context tag takes the place of its own.
  return DERLengths(1, held->GetDERLengths().getBodyLen());
}

// ---- the message ----

PKIMessage::PKIMessage() : protectionPresent(0), extraCertsPresent(0) { m_tag = kSequence; }
PKIMessage::PKIMessage(PKIMessage& other) = default;
PKIMessage& PKIMessage::operator=(PKIMessage& other) = default;
PKIMessage::~PKIMessage() = default;
QOPARSE32_CMP_SEQUENCE(PKIMessage)
