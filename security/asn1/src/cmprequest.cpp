// The request types of the certificate-management messages.
#include <array>
#include <istream>
#include <new>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/cmpfields.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::field;
using qoparse_detail::Field;
using qoparse_detail::fieldsLengths;
using qoparse_detail::implicitOptional;
using qoparse_detail::optionalChoice;
using qoparse_detail::plain;
using qoparse_detail::readContents;
using qoparse_detail::readFields;
using qoparse_detail::readWrappedValue;
using qoparse_detail::selfTagged;
using qoparse_detail::wrapped;
using qoparse_detail::writeFields;
using qoparse_detail::writeWrappedValue;

namespace {

using qoparse_detail::C;
using qoparse_detail::context;
using qoparse_detail::kSequence;
using qoparse_detail::P;

// encValue comes first and is required; the four after it are optional and recognised by the
// numbers 0 to 3. Among those, encSymmKey alone is primitive.
std::array<Field, 5> fieldsOf(EncryptedValue& v) {
  return {field(plain(v.encValue)), field(implicitOptional(v.intendedAlg, 0, C, v.intendedAlgPresent)),
          field(implicitOptional(v.symmAlg, 1, C, v.symmAlgPresent)),
          field(implicitOptional(v.encSymmKey, 2, P, v.encSymmKeyPresent)),
          field(implicitOptional(v.keyAlg, 3, C, v.keyAlgPresent))};
}

// pubLocation is a choice that brings its own tag, so it gets no number, and the flag records
// whether it was there.
std::array<Field, 2> fieldsOf(SinglePubInfo& s) {
  return {field(plain(s.pubMethod)), optionalChoice(s.pubLocation, s.pubLocationPresent)};
}

std::array<Field, 2> fieldsOf(PKIPublicationInfo& p) { return {field(plain(p.action)), field(plain(p.pubInfos))}; }

// Each member is optional, so the numbers 0 to 9 are what identifies them. issuer and subject sit
// whole inside [3] and [5] and keep their own tags; for the others the context tag replaces the
// own tag, and P or C must fit the contents.
std::array<Field, 10> fieldsOf(CertTemplate& t) {
  return {field(implicitOptional(t.version, 0, P, t.versionPresent)),
          field(implicitOptional(t.serialNumber, 1, P, t.serialNumberPresent)),
          field(implicitOptional(t.signingAlg, 2, C, t.signingAlgPresent)),
          wrapped(t.issuer, 3, &t.issuerPresent),
          field(implicitOptional(t.validity, 4, C, t.validityPresent)),
          wrapped(t.subject, 5, &t.subjectPresent),
          field(implicitOptional(t.publicKey, 6, C, t.publicKeyPresent)),
          field(implicitOptional(t.issuerUID, 7, P, t.issuerUIDPresent)),
          field(implicitOptional(t.subjectUID, 8, P, t.subjectUIDPresent)),
          field(implicitOptional(t.extensions, 9, C, t.extensionsPresent))};
}

std::array<Field, 2> fieldsOf(POPOSigningKey& p) {
  return {field(plain(p.algorithmIdentifier)), field(plain(p.signature))};
}

std::array<Field, 2> fieldsOf(POPOSigningKeyInput& p) {
  return {field(selfTagged(p.authInfo)), field(plain(p.publicKey))};
}

std::array<Field, 2> fieldsOf(CertId& c) { return {field(selfTagged(c.issuer)), field(plain(c.serialNumber))}; }

// The first two fields are required. archiveOptions is wrapped in [1] because its own tag names
// the option in use and would be lost if it were replaced.
std::array<Field, 6> fieldsOf(FullCertTemplate& f) {
  return {field(plain(f.certReqId)),
          field(plain(f.certTemplate)),
          field(implicitOptional(f.popoSigningKey, 0, C, f.popoSigningKeyPresent)),
          wrapped(f.archiveOptions, 1, &f.archiveOptionsPresent),
          field(implicitOptional(f.publicationInfo, 2, C, f.publicationInfoPresent)),
          field(implicitOptional(f.oldCertId, 3, C, f.oldCertIdPresent))};
}

// A CHOICE of [n] alternatives, each either IMPLICIT (its contents under the
// alternative's identifier) or EXPLICIT around a self-tagged value.
struct Alternative {
  TAG tag;
  // Points into the object that built the list and is not owned, so a list must not outlive that
  // object.
  ASN1Object* value;
  // True keeps the value's own tag inside the [n] element; false lets the [n] tag take its place.
  bool wrapsSelfTagged;
};

// Null stands for no valid choice. Refusing it here lets the WriteBody methods pass on the result
// of chosen() without a test of their own.
ParseStatus writeAlternative(std::ostream& out, const Alternative* a) {
  if (!a) return ASN1_MALFORMED;
  if (a->wrapsSelfTagged) return writeWrappedValue(out, a->tag, *a->value);
  TAG tag = a->tag;
  return a->value->Write(out, &tag, TAG::IMPLICIT);
}

DERLengths lengthsOfAlternative(const Alternative* a) {
  if (!a) return DERLengths();
  // A wrapped value counts whole, a replaced tag leaves only the contents. For a value with 5
  // bytes of contents, 7 with its own header, the wrapped form takes 1 + 1 + 7 = 9 bytes and the
  // other 1 + 1 + 5 = 7.
  if (a->wrapsSelfTagged) return DERLengths(a->tag.GetDERLength(), a->value->GetDERLengths().GetTotal());
  return DERLengths(a->tag.GetDERLength(), a->value->GetDERLengths().getBodyLen());
}

// Reads the identifier and the length, then the alternative they name;
// index receives its position in the list, or count for none (254).
template <std::size_t N>
ParseStatus readAlternative(std::istream& in, const std::array<Alternative, N>& alternatives, std::size_t& index) {
  TAG got;
  ParseStatus st = got.Read(in);
  // A malformed identifier ends the read before index is written, so the caller keeps its own
  // starting value. Other results go on to the search, where isSet() guards the comparison.
  if (st == ASN1_MALFORMED) return st;
  index = N;
  // The tags within a list differ, so at most one entry matches and the loop needs no early exit.
  for (std::size_t i = 0; i < N; ++i)
    if (got.isSet() && got == alternatives[i].tag) index = i;
  // The length is read before an unknown identifier is refused, so by then the whole header has
  // been consumed.
  LENGTH length;
  if (length.Read(in) != ASN1_OK) return ASN1_MALFORMED;
  if (index == N) return ASN1_MALFORMED;
  const Alternative& a = alternatives[index];
  return a.wrapsSelfTagged ? readWrappedValue(in, length, *a.value) : readContents(in, length, *a.value);
}

// An entry's position is also its choice value: chosen() indexes the list with it, and ReadBody
// casts the position back to a Choice. The order must therefore follow the enumerators. sender
// keeps its own tag inside [0], while publicKeyMAC has its tag replaced by [1].
std::array<Alternative, 2> alternativesOf(AuthKeyInfo& a) {
  return {Alternative{context(0, C), &a.sender, true}, Alternative{context(1, P), &a.publicKeyMAC, false}};
}

// None of the three is wrapped, so each gives up its own tag. The identifier bytes are 0xA0, 0x81
// and 0x82, and here too position and choice value must agree.
std::array<Alternative, 3> alternativesOf(PKIArchiveOptions& o) {
  return {Alternative{context(0, C), &o.encryptedPrivKey, false},
          Alternative{context(1, P), &o.keyGenParameters, false},
          Alternative{context(2, P), &o.archiveRemGenPrivKey, false}};
}

// The chosen alternative; null for none or any other choice.
template <std::size_t N>
const Alternative* chosen(int choice, const std::array<Alternative, N>& alternatives) {
  // Valid choices run from 0 to N - 1. A read that matched nothing hands on N, which ends here as
  // null.
  if (choice < 0 || static_cast<std::size_t>(choice) >= N) return nullptr;
  // The pointer leads into the caller's array and is valid only as long as that array lives.
  return &alternatives[static_cast<std::size_t>(choice)];
}

}  // namespace

// SEQUENCE types: the fields are the whole of their body.
#define QOPARSE32_CMP_SEQUENCE(T)                                                                              \
  ParseStatus T::WriteBody(std::ostream& out) { return writeFields(out, fieldsOf(*this)); }                    \
  ParseStatus T::ReadBody(std::istream& in, LENGTH length) { return readFields(in, length, fieldsOf(*this)); } \
  DERLengths T::GetDERLengths() { return fieldsLengths(m_tag, fieldsOf(*this)); }

// ---- EncryptedValue ----

EncryptedValue::EncryptedValue() : intendedAlgPresent(0), symmAlgPresent(0), encSymmKeyPresent(0), keyAlgPresent(0) {
  // A new value has only encValue to write; an optional member is left out until its flag is set.
  m_tag = kSequence;
}
EncryptedValue::EncryptedValue(EncryptedValue& other) = default;
// Assignment takes a non-const reference, so this operator does not bind to a const object or a
// temporary.
EncryptedValue& EncryptedValue::operator=(EncryptedValue& other) = default;
EncryptedValue::~EncryptedValue() = default;
QOPARSE32_CMP_SEQUENCE(EncryptedValue)

// ---- PublishMethod, PKIPubInfoAction ----

PublishMethod::PublishMethod() = default;
PublishMethod::PublishMethod(const PublishMethod& other) = default;
PublishMethod& PublishMethod::operator=(const PublishMethod& other) = default;
PublishMethod::~PublishMethod() = default;

PKIPubInfoAction::PKIPubInfoAction() = default;
PKIPubInfoAction::PKIPubInfoAction(const PKIPubInfoAction& other) = default;
PKIPubInfoAction& PKIPubInfoAction::operator=(const PKIPubInfoAction& other) = default;
PKIPubInfoAction::~PKIPubInfoAction() = default;

// ---- SinglePubInfo, PubInfos, PKIPublicationInfo ----

SinglePubInfo::SinglePubInfo() : pubLocationPresent(0) { m_tag = kSequence; }
SinglePubInfo::SinglePubInfo(SinglePubInfo& other) = default;
SinglePubInfo& SinglePubInfo::operator=(SinglePubInfo& other) = default;
SinglePubInfo::~SinglePubInfo() = default;
QOPARSE32_CMP_SEQUENCE(SinglePubInfo)

PubInfos::PubInfos() : SET_OF(0) { m_tag = kSequence; }
PubInfos::PubInfos(const PubInfos& other) = default;
PubInfos& PubInfos::operator=(PubInfos& other) = default;
PubInfos::~PubInfos() = default;
// Supplies an empty element for the list, or null without an exception when memory runs out.
ASN1Object* PubInfos::newObject() { return new (std::nothrow) SinglePubInfo; }

PKIPublicationInfo::PKIPublicationInfo() { m_tag = kSequence; }
PKIPublicationInfo::PKIPublicationInfo(const PKIPublicationInfo& other) = default;
PKIPublicationInfo& PKIPublicationInfo::operator=(PKIPublicationInfo& other) = default;
PKIPublicationInfo::~PKIPublicationInfo() = default;
QOPARSE32_CMP_SEQUENCE(PKIPublicationInfo)

// ---- CertTemplate ----

CertTemplate::CertTemplate()
    : versionPresent(0),
      serialNumberPresent(0),
      signingAlgPresent(0),
      issuerPresent(0),
      validityPresent(0),
      subjectPresent(0),
      publicKeyPresent(0),
      issuerUIDPresent(0),
      subjectUIDPresent(0),
      extensionsPresent(0) {
  // With no flag set a new template is an empty SEQUENCE. Filling a member is not enough: unless
  // its flag is set too, writing leaves it out.
  m_tag = kSequence;
}
CertTemplate::CertTemplate(CertTemplate& other) = default;
CertTemplate& CertTemplate::operator=(CertTemplate& other) = default;
CertTemplate::~CertTemplate() = default;
QOPARSE32_CMP_SEQUENCE(CertTemplate)

// ---- POPOSigningKey, POPOSigningKeyInput ----

POPOSigningKey::POPOSigningKey() { m_tag = kSequence; }
POPOSigningKey::POPOSigningKey(POPOSigningKey& other) = default;
POPOSigningKey& POPOSigningKey::operator=(POPOSigningKey& other) = default;
POPOSigningKey::~POPOSigningKey() = default;
QOPARSE32_CMP_SEQUENCE(POPOSigningKey)

POPOSigningKeyInput::POPOSigningKeyInput() { m_tag = kSequence; }
POPOSigningKeyInput::POPOSigningKeyInput(POPOSigningKeyInput& other) = default;
POPOSigningKeyInput& POPOSigningKeyInput::operator=(POPOSigningKeyInput& other) = default;
POPOSigningKeyInput::~POPOSigningKeyInput() = default;
QOPARSE32_CMP_SEQUENCE(POPOSigningKeyInput)

// ---- AuthKeyInfo ----

AuthKeyInfo::AuthKeyInfo() : choice(NONE) {}
AuthKeyInfo::AuthKeyInfo(AuthKeyInfo& other) = default;
AuthKeyInfo& AuthKeyInfo::operator=(AuthKeyInfo& other) = default;
AuthKeyInfo::~AuthKeyInfo() = default;

void AuthKeyInfo::SetChoice(Choice c) {
  choice = c;
  // The list is held in a local because chosen() returns a pointer into it that is still read
  // after the call.
  const auto alternatives = alternativesOf(*this);
  // m_tag takes the tag of the chosen alternative; a value outside the list changes choice but
  // leaves m_tag alone.
  if (const Alternative* a = chosen(choice, alternatives)) m_tag = a->tag;
}

ParseStatus AuthKeyInfo::WriteBody(std::ostream& out) {
  const auto alternatives = alternativesOf(*this);
  return writeAlternative(out, chosen(choice, alternatives));
}

// The length passed in is not used, since readAlternative takes the alternative's own identifier
// and length from the stream.
ParseStatus AuthKeyInfo::ReadBody(std::istream& in, LENGTH) {
  std::size_t index = 0;
  const ParseStatus st = readAlternative(in, alternativesOf(*this), index);
  // The choice is recorded whatever the status, so it has meaning only together with ASN1_OK. An
  // unknown identifier leaves index at 2, for which chosen() gives null and m_tag stays as it was.
  SetChoice(static_cast<Choice>(index));
  return st;
}

// Without a valid choice the lengths are empty and no error is raised; it is WriteBody that
// reports ASN1_MALFORMED.
DERLengths AuthKeyInfo::GetDERLengths() {
  const auto alternatives = alternativesOf(*this);
  return lengthsOfAlternative(chosen(choice, alternatives));
}

// ---- PKIArchiveOptions ----

PKIArchiveOptions::PKIArchiveOptions() : choice(NONE) {}
PKIArchiveOptions::PKIArchiveOptions(PKIArchiveOptions& other) = default;
PKIArchiveOptions& PKIArchiveOptions::operator=(PKIArchiveOptions& other) = default;
PKIArchiveOptions::~PKIArchiveOptions() = default;

// Choice 0 gives m_tag the constructed [0], 1 and 2 the primitive [1] and [2]. Other values change
// choice alone.
void PKIArchiveOptions::SetChoice(Choice c) {
  choice = c;
  const auto alternatives = alternativesOf(*this);
  if (const Alternative* a = chosen(choice, alternatives)) m_tag = a->tag;
}

ParseStatus PKIArchiveOptions::WriteBody(std::ostream& out) {
  const auto alternatives = alternativesOf(*this);
  return writeAlternative(out, chosen(choice, alternatives));
}

ParseStatus PKIArchiveOptions::ReadBody(std::istream& in, LENGTH) {
  std::size_t index = 0;
  // The temporary list lives to the end of this statement, which is long enough because only the
  // position comes out of it. Byte 0x81 matches entry 1, so keyGenParameters is filled and index
  // becomes 1.
  const ParseStatus st = readAlternative(in, alternativesOf(*this), index);
  SetChoice(static_cast<Choice>(index));
  return st;
}

DERLengths PKIArchiveOptions::GetDERLengths() {
  const auto alternatives = alternativesOf(*this);
  // The contents alone are counted under the new tag: 4 bytes of keyGenParameters contents give 1
  // + 1 + 4 = 6 in all.
  return lengthsOfAlternative(chosen(choice, alternatives));
}

// ---- CertId, FullCertTemplate, FullCertTemplates ----

CertId::CertId() { m_tag = kSequence; }
CertId::CertId(CertId& other) = default;
CertId& CertId::operator=(CertId& other) = default;
CertId::~CertId() = default;
QOPARSE32_CMP_SEQUENCE(CertId)

FullCertTemplate::FullCertTemplate()
    : popoSigningKeyPresent(0), archiveOptionsPresent(0), publicationInfoPresent(0), oldCertIdPresent(0) {
  // certReqId and certTemplate have no flag and belong to each request; the four optional parts
  // start out absent.
  m_tag = kSequence;
}
FullCertTemplate::FullCertTemplate(FullCertTemplate& other) = default;
FullCertTemplate& FullCertTemplate::operator=(FullCertTemplate& other) = default;
FullCertTemplate::~FullCertTemplate() = default;
QOPARSE32_CMP_SEQUENCE(FullCertTemplate)

FullCertTemplates::FullCertTemplates() : SET_OF(0) { m_tag = kSequence; }
FullCertTemplates::FullCertTemplates(const FullCertTemplates& other) = default;
FullCertTemplates& FullCertTemplates::operator=(FullCertTemplates& other) = default;
FullCertTemplates::~FullCertTemplates() = default;
// Gives the list a fresh request with its optional parts absent, or null when memory runs out.
ASN1Object* FullCertTemplates::newObject() { return new (std::nothrow) FullCertTemplate; }
