/*
 * Encodes and decodes certificate revocation lists as DER, together with the reason and
 * hold-instruction values that go with their entries. Each structured type lists its members in
 * wire order in one membersOf overload, and its write, read and length methods pass that list to
 * shared helpers, so the three agree on order and on which members are optional. CertificateList
 * also answers questions about the issuing key: it decodes the authority key identifier extension
 * anew on each call and keeps no copy. CRLReason and HoldInstructionCode stand apart, the first
 * handling its single octet itself and the second mapping instructions to object identifiers.
 */
#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/members.h"
#include "security/asn1/src/octets.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::explicitOptional;
using qoparse_detail::InOctets;
using qoparse_detail::lengthsOf;
using qoparse_detail::Member;
using qoparse_detail::optional;
using qoparse_detail::plain;
using qoparse_detail::readBody;
using qoparse_detail::readFrom;
using qoparse_detail::selfTagged;
using qoparse_detail::writeMembers;

namespace {

using qoparse_detail::kSequence;

// 1.2.840.10040.2.n for the hold instructions none, callIssuer and reject.
const unsigned long kHoldArcs[3][6] = {
    {1, 2, 840, 10040, 2, 1},
    {1, 2, 840, 10040, 2, 2},
    {1, 2, 840, 10040, 2, 3},
};

// Covers an absent extension, one that cannot be decoded and one without the needed field, so a
// caller cannot tell these cases apart.
constexpr ParseStatus kNoAuthority = 15;

std::array<Member, 3> membersOf(RevokedCertificate& r) {
  return {plain(r.userCertificate), selfTagged(r.revocationDate),
          optional(r.crlEntryExtensions, r.crlEntryExtensionsPresent)};
}

// The members refer into t and its presence flags, so the array must not outlive t. A new field
// has to be inserted at its place in the encoding, as the position here is the position on the
// wire.
std::array<Member, 7> membersOf(TBSCertList& t) {
  return {optional(t.version, t.versionPresent),
          plain(t.signature),
          selfTagged(t.issuer),
          selfTagged(t.thisUpdate),
          selfTagged(t.nextUpdate),
          optional(t.revokedCertificates, t.revokedCertificatesPresent),
          explicitOptional(t.crlExtensions, 0, t.crlExtensionsPresent)};
}

std::array<Member, 3> membersOf(CertificateList& c) {
  return {plain(c.tbsCertList), plain(c.signatureAlgorithm), plain(c.signature)};
}

}  // namespace

// ---- RevokedCertificate, RevokedCertificates ----

RevokedCertificate::RevokedCertificate() : crlEntryExtensionsPresent(0) { m_tag = kSequence; }

ParseStatus RevokedCertificate::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

// An entry's extensions lie inside the entry, so extensions that do not
// read make the entry fail rather than be taken for the next entry.
ParseStatus RevokedCertificate::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}

DERLengths RevokedCertificate::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// SET_OF supplies the list handling, and the tag is then changed because the entries form a
// SEQUENCE OF.
RevokedCertificates::RevokedCertificates() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* RevokedCertificates::newObject() { return new RevokedCertificate; }

// ---- TBSCertList ----

TBSCertList::TBSCertList() : versionPresent(0), revokedCertificatesPresent(0), crlExtensionsPresent(0) {
  m_tag = kSequence;
}

ParseStatus TBSCertList::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus TBSCertList::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }

DERLengths TBSCertList::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- CertificateList ----

CertificateList::CertificateList() { m_tag = kSequence; }

ParseStatus CertificateList::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus CertificateList::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}

DERLengths CertificateList::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// The contents of aki count only when ASN1_OK is returned.
ParseStatus CertificateList::authorityKeyIdentifier(AuthorityKeyIdentifier& aki) {
  if (!tbsCertList.crlExtensionsPresent) return kNoAuthority;
  ExtensionHldr* e = tbsCertList.crlExtensions.getExt(ExtensionHldr::AUTHORITY_KEY_ID);
  if (!e || readFrom(e->extnValue.m_contents, aki) != ASN1_OK) return kNoAuthority;
  return ASN1_OK;
}

// Only the first name of authorityCertIssuer is looked at, so a registered identifier in second
// place still gives kNoAuthority. On failure block keeps its old value.
ParseStatus CertificateList::getCaCaID(CDataBlock& block) {
  AuthorityKeyIdentifier aki;
  if (authorityKeyIdentifier(aki) != ASN1_OK || !aki.authorityCertIssuerPresent) return kNoAuthority;
  GeneralName* first = static_cast<GeneralName*>(aki.authorityCertIssuer.getFirst());
  if (!first || first->choice != GeneralName::REGISTERED_ID) return kNoAuthority;
  block = first->registeredID.m_contents;
  return ASN1_OK;
}

ParseStatus CertificateList::getSignerSerialNo(CDataBlock& block) {
  AuthorityKeyIdentifier aki;
  if (authorityKeyIdentifier(aki) != ASN1_OK) return kNoAuthority;
  // A missing serial number is not an error here: it becomes 0 and the call succeeds.
  const std::uint32_t serial =
      aki.authorityCertSerialNumberPresent ? static_cast<std::uint32_t>(aki.authorityCertSerialNumber.getValue()) : 0;
  // Least significant octet first, so serial 0x01020304 is stored as 04 03 02 01.
  const unsigned char octets[4] = {static_cast<unsigned char>(serial), static_cast<unsigned char>(serial >> 8),
                                   static_cast<unsigned char>(serial >> 16), static_cast<unsigned char>(serial >> 24)};
  block.set(octets, 4, 0);
  return ASN1_OK;
}

// ---- CRLReason ----

CRLReason::CRLReason() : reason(UNSPECIFIED) { m_tag = TAG(10, TAG::PRIMITIVE, TAG::UNIVERSAL); }

ParseStatus CRLReason::set(Reason r) {
  reason = r;
  return ASN1_OK;
}

// Accepts 0 to 6 and 8. The value 7 is unused in the standard numbering and yields 0.
int CRLReason::ThisIsAValidReason(long value) { return (value >= 0 && value <= 6) || value == 8 ? 1 : 0; }

ParseStatus CRLReason::WriteBody(std::ostream& out) {
  out.put(static_cast<char>(reason & 0xFF));
  return ASN1_OK;
}

// The value occupies exactly one octet, as GetDERLengths declares, so any other length is refused.
// The octet is stored as it comes, 0 to 255, without consulting ThisIsAValidReason.
ParseStatus CRLReason::ReadBody(std::istream& in, LENGTH length) {
  if (length.value != 1) return ASN1_MALFORMED;
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  const int octet = s.get();
  if (octet < 0) return ASN1_MALFORMED;
  reason = octet;
  return ASN1_OK;
}

DERLengths CRLReason::GetDERLengths() { return DERLengths(m_tag.GetDERLength(), 1); }

// ---- HoldInstructionCode ----

ParseStatus HoldInstructionCode::set(INSTRUCTION instruction) {
  // The instruction is the row number in kHoldArcs, so 0 selects 1.2.840.10040.2.1. The check
  // keeps the index inside the three rows; a value outside them leaves the identifier unchanged.
  if (ThisIsAValidINSTRUCTION(instruction)) OBJECT_IDENTIFIER::set(kHoldArcs[instruction], 6);
  return ASN1_OK;
}

// NONE is also the answer for an identifier that matches no row.
HoldInstructionCode::INSTRUCTION HoldInstructionCode::get() const {
  for (int i = 0; i < 3; ++i)
    if (*this == OBJECT_IDENTIFIER(kHoldArcs[i], 6)) return static_cast<INSTRUCTION>(i);
  return NONE;
}

int HoldInstructionCode::ThisIsAValidINSTRUCTION(int value) { return value >= 0 && value <= 2 ? 1 : 0; }
