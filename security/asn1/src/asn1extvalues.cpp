/*
 * Encodes and decodes the values of certificate extensions: key identifiers, basic constraints,
 * policies with their qualifiers, and flag bit strings. Most structures hand a member list to
 * shared helpers, but BasicConstraintsSyntax derives a presence flag from a value, and
 * PolicyQualifierInfo chooses its members by qualifierKind. Policies nest, with CertPolicies
 * creating CertPolicy elements and PolicyQualifiers creating PolicyQualifierInfo elements. The
 * kind decides both what a qualifier writes and the length it reports, so it must be set before
 * either is requested.
 */
#include <array>
#include <istream>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/members.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::BodyReader;
using qoparse_detail::implicitOptional;
using qoparse_detail::lengthsOf;
using qoparse_detail::Member;
using qoparse_detail::optional;
using qoparse_detail::plain;
using qoparse_detail::readBody;
using qoparse_detail::writeMembers;

namespace {

using qoparse_detail::kSequence;

// The policy-qualifier identifiers of RFC 5280, read as the library's own.
const unsigned long kCpsArcs[] = {1, 3, 6, 1, 5, 5, 7, 2, 1};
const unsigned long kUserNoticeArcs[] = {1, 3, 6, 1, 5, 5, 7, 2, 2};
// These two identifiers are the ones written. The pair above is recognised on reading only, so a
// qualifier that arrived under 1.3.6.1.5.5.7.2.1 is written back under 1.3.6.1.5.3.4.
const unsigned long kStringQualifierArcs[] = {1, 3, 6, 1, 5, 3, 4};
const unsigned long kNoticeQualifierArcs[] = {1, 3, 6, 1, 5, 3, 5};

// An implicit tag replaces the member's own, so the form has to be given here: authorityCertIssuer
// contains nested elements and is constructed, while the other two hold bare octets.
std::array<Member, 3> membersOf(AuthorityKeyIdentifier& a) {
  return {implicitOptional(a.keyIdentifier, 0, TAG::PRIMITIVE, a.keyIdentifierPresent),
          implicitOptional(a.authorityCertIssuer, 1, TAG::CONSTRUCTED, a.authorityCertIssuerPresent),
          implicitOptional(a.authorityCertSerialNumber, 2, TAG::PRIMITIVE, a.authorityCertSerialNumberPresent)};
}

std::array<Member, 2> membersOf(CertPolicy& p) {
  return {plain(p.policyIdentifier), optional(p.policyQualifiers, p.policyQualifiersPresent)};
}

// A PolicyQualifierInfo's two members as written: the identifier of its kind
// and the qualifier. False for a kind that writes nothing.
bool qualifierMembers(PolicyQualifierInfo& q, std::array<Member, 2>& members) {
  if (q.qualifierKind == PolicyQualifierInfo::STRING_QUALIFIER) {
    members = {plain(q.stringQualifierId), plain(q.qualifierString)};
    return true;
  }
  if (q.qualifierKind == PolicyQualifierInfo::NOTICE_QUALIFIER) {
    // ReadBody leaves a notice either in qualifierString or, if it did not read as one, in
    // qualifierAny. The string is used whenever it has content.
    ASN1Object& qualifier =
        q.qualifierString.m_contents.length() ? static_cast<ASN1Object&>(q.qualifierString) : q.qualifierAny;
    members = {plain(q.noticeQualifierId), plain(qualifier)};
    return true;
  }
  return false;
}

}  // namespace

// ---- AuthorityKeyIdentifier ----

AuthorityKeyIdentifier::AuthorityKeyIdentifier()
    : keyIdentifierPresent(0), authorityCertIssuerPresent(0), authorityCertSerialNumberPresent(0) {
  m_tag = kSequence;
}

ParseStatus AuthorityKeyIdentifier::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus AuthorityKeyIdentifier::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths AuthorityKeyIdentifier::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- KeyUsage ----

KeyUsage::KeyUsage() { unusedBits = 1; }

// ---- BasicConstraintsSyntax ----

BasicConstraintsSyntax::BasicConstraintsSyntax() : pathLenConstraintPresent(0) { m_tag = kSequence; }

namespace {
// cA is present exactly when it is TRUE: its value serves as its flag.
std::array<Member, 2> membersOf(BasicConstraintsSyntax& b, int& cAPresent) {
  // The flag lives in the caller's variable and the returned member refers to it, so that variable
  // must last as long as the array.
  cAPresent = b.cA.value ? 1 : 0;
  return {optional(b.cA, cAPresent), optional(b.pathLenConstraint, b.pathLenConstraintPresent)};
}
}  // namespace

// With cA FALSE and no path length, nothing is written and the body is empty.
ParseStatus BasicConstraintsSyntax::WriteBody(std::ostream& out) {
  int cAPresent;
  return writeMembers(out, membersOf(*this, cAPresent));
}

ParseStatus BasicConstraintsSyntax::ReadBody(std::istream& in, LENGTH length) {
  int cAPresent;
  const std::array<Member, 2> members = membersOf(*this, cAPresent);
  BodyReader body(in, length);
  // The members are read one at a time so that the default for cA can be applied in between.
  // Reading updates cAPresent; without the reset that follows, an object reused after holding TRUE
  // would keep it when the new input omits cA.
  ParseStatus st = qoparse_detail::readMember(body, members[0]);
  if (st != ASN1_OK) return st;
  if (!cAPresent) cA.value = 0;  // FALSE by default
  return qoparse_detail::readMember(body, members[1]);
}

DERLengths BasicConstraintsSyntax::GetDERLengths() {
  int cAPresent;
  return lengthsOf(m_tag, membersOf(*this, cAPresent));
}

// ---- PolicyQualifierInfo ----

PolicyQualifierInfo::PolicyQualifierInfo()
    : qualifierKind(NO_QUALIFIER),
      stringQualifierId(kStringQualifierArcs, 7),
      noticeQualifierId(kNoticeQualifierArcs, 7) {
  m_tag = kSequence;
}

ParseStatus PolicyQualifierInfo::WriteBody(std::ostream& out) {
  std::array<Member, 2> members;
  if (!qualifierMembers(*this, members)) return ASN1_ABSENT;
  // Failures of a member are folded into ASN1_MALFORMED, so ASN1_ABSENT from this method means
  // only that the kind has nothing to write.
  return writeMembers(out, members) == ASN1_OK ? ASN1_OK : ASN1_MALFORMED;
}

ParseStatus PolicyQualifierInfo::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  OBJECT_IDENTIFIER id;
  if (id.Read(body.in(), nullptr, TAG::EXPLICIT) != ASN1_OK) return ASN1_MALFORMED;
  if (id == stringQualifierId || id == OBJECT_IDENTIFIER(kCpsArcs, 9)) {
    qualifierKind = STRING_QUALIFIER;
    return qualifierString.Read(body.in(), nullptr, TAG::EXPLICIT);
  }
  if (id == noticeQualifierId || id == OBJECT_IDENTIFIER(kUserNoticeArcs, 9)) {
    qualifierKind = NOTICE_QUALIFIER;
    // The string form is tried first and the generic element second. The second attempt depends on
    // the failed one having left the stream at the start of the qualifier.
    ParseStatus st = qualifierString.Read(body.in(), nullptr, TAG::EXPLICIT);
    if (st == ASN1_OK) return st;
    qualifierAny.m_tag = TAG();  // take whatever element follows
    return qualifierAny.Read(body.in(), nullptr, TAG::EXPLICIT);
  }
  // An unrecognised identifier is not an error. It is not stored, the qualifier is not read here,
  // and qualifierKind keeps its earlier value, NO_QUALIFIER in a new object.
  return ASN1_OK;
}

DERLengths PolicyQualifierInfo::GetDERLengths() {
  std::array<Member, 2> members;
  // Empty lengths agree with WriteBody, which writes nothing for such a kind.
  if (!qualifierMembers(*this, members)) return DERLengths();
  return lengthsOf(m_tag, members);
}

// ---- PolicyQualifiers ----

PolicyQualifiers::PolicyQualifiers() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* PolicyQualifiers::newObject() { return new PolicyQualifierInfo; }

// ---- CertPolicy ----

CertPolicy::CertPolicy() : policyQualifiersPresent(0) { m_tag = kSequence; }

ParseStatus CertPolicy::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus CertPolicy::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }
DERLengths CertPolicy::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- CertPolicies ----

CertPolicies::CertPolicies() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* CertPolicies::newObject() { return new CertPolicy; }

// ---- ReasonFlags ----

ReasonFlags::ReasonFlags() { unusedBits = 1; }

ParseStatus ReasonFlags::set(Reason r) {
  if (m_contents.room() == 0) m_contents.setSpace(20);
  // The flags must fit in one octet; higher bits of r would be lost in this conversion.
  const unsigned char octet = r;
  m_contents.set(&octet, 1, 0);
  return ASN1_OK;
}

// Looks at the first content octet alone, so a value must have been set or read beforehand.
ReasonFlags::Reason ReasonFlags::get() { return static_cast<Reason>(m_contents[0]); }
