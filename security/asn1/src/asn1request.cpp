/*
 * Gives the certificate request and signed-key structures their DER encoding. Each structure is
 * described by one membersOf table in encoding order, and the generated WriteBody, ReadBody and
 * GetDERLengths all walk that table, so what is written, measured and accepted stays in step.
 * RequestAttributes supplies the element objects that SET_OF fills while it reads.
 */
#include "security/asn1/asn1request.h"

#include <array>
#include <istream>
#include <ostream>

#include "security/asn1/src/members.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::lengthsOf;
using qoparse_detail::Member;
using qoparse_detail::plain;
using qoparse_detail::readBody;
using qoparse_detail::selfTagged;
using qoparse_detail::writeMembers;

namespace {

using qoparse_detail::kSequence;

std::array<Member, 4> membersOf(CertificationRequestInfo& r) {
  // The null pointer stands where an optional member has its presence flag, so the attributes are
  // a required part of the encoding. IMPLICIT puts the [0] identifier in place of the set's own
  // tag: an empty set takes the two octets A0 00.
  return {plain(r.version), selfTagged(r.subject), plain(r.subjectPKInfo),
          Member{&r.attributes, nullptr, TAG(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC), TAG::IMPLICIT}};
}

std::array<Member, 3> membersOf(CertificationRequest& r) {
  return {plain(r.certificationRequestInfo), plain(r.signatureAlgorithm), plain(r.signature)};
}

std::array<Member, 2> membersOf(NetscapePubKeyAndChallenge& r) { return {plain(r.spki), plain(r.challenge)}; }

std::array<Member, 3> membersOf(NetscapeSignedPubKeyAndChallenge& r) {
  return {plain(r.publicKeyAndChallenge), plain(r.signatureAlgorithm), plain(r.signature)};
}

}  // namespace

// ---- RequestAttributes ----

RequestAttributes::RequestAttributes() : SET_OF(0) { m_tag = TAG(17, TAG::PRIMITIVE, TAG::UNIVERSAL); }
// The base copy shares the elements instead of cloning them, so a change to an attribute shows in
// both sets.
RequestAttributes::RequestAttributes(const RequestAttributes& other) = default;
RequestAttributes& RequestAttributes::operator=(const RequestAttributes& other) = default;
RequestAttributes::~RequestAttributes() = default;

// SET_OF::ReadBody calls this for each element and the set later frees it with delete, so it must
// come from plain new.
ASN1Object* RequestAttributes::newObject() { return new AttribValueAssertion; }

// ---- the four structures ----

#define QOPARSE32_REQUEST_TYPE(T)                                                                             \
  T::T() { m_tag = kSequence; }                                                                               \
  T::T(const T& other) = default;                                                                             \
  T& T::operator=(const T& other) = default;                                                                  \
  T::~T() = default;                                                                                          \
  ParseStatus T::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }                 \
  ParseStatus T::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); } \
  DERLengths T::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

QOPARSE32_REQUEST_TYPE(CertificationRequestInfo)
QOPARSE32_REQUEST_TYPE(CertificationRequest)
QOPARSE32_REQUEST_TYPE(NetscapePubKeyAndChallenge)
QOPARSE32_REQUEST_TYPE(NetscapeSignedPubKeyAndChallenge)

const char* const CertificationRequest::szBrannockKeyNameAttributeOID = "1.2.36.7719052.101.1";
