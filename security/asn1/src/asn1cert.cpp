/*
 * Encodes and decodes X.509 certificates and their extensions from member lists, and answers
 * questions about a parsed certificate: its key, serial, signature, authority, class and policy. A
 * successful read of an ASN1Cert sets readComplete, which the signature, key and authority
 * accessors ask for first. Extension values stay encoded in extnValue until an accessor finds the
 * extension by type and decodes it into a local object, so no decoded value is kept between calls.
 * certClass combines signingAuthority, myID and the certificate's own serial to tell a root from
 * another CA.
 */
#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/members.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::BodyReader;
using qoparse_detail::explicitOptional;
using qoparse_detail::implicitOptional;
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

// The identifiers of ExtensionHldr::ExtType, 2.5.29.n.
const unsigned long kExtensionArcs[12][4] = {
    {2, 5, 29, 35}, {2, 5, 29, 14}, {2, 5, 29, 15}, {2, 5, 29, 17}, {2, 5, 29, 18}, {2, 5, 29, 19},
    {2, 5, 29, 32}, {2, 5, 29, 20}, {2, 5, 29, 24}, {2, 5, 29, 21}, {2, 5, 29, 23}, {2, 5, 29, 27},
};

bool knownType(int type) { return type >= 0 && type < 12; }

// The contents of a two's complement INTEGER without the octets that only
// repeat the sign, so that two encodings of one value compare equal.
CDataBlock minimalInteger(const INTEGER& i) {
  // An octet is dropped only while the next one carries the same sign: 00 00 7F becomes 7F and FF
  // FF 80 becomes 80, but 00 80 stays, since 80 alone would be negative. The test n > 1 keeps the
  // last octet and leaves empty contents empty.
  const unsigned char* p = i.m_contents.data();
  unsigned int n = i.m_contents.length();
  while (n > 1 && ((p[0] == 0x00 && !(p[1] & 0x80)) || (p[0] == 0xFF && (p[1] & 0x80)))) {
    ++p;
    --n;
  }
  return CDataBlock(p, n);
}

// Empty contents count as zero too, as the loop then finds no octet that is set.
bool isZero(const INTEGER& i) {
  for (unsigned int k = 0; k < i.m_contents.length(); ++k)
    if (i.m_contents.data()[k]) return false;
  return true;
}

std::array<Member, 3> membersOf(ExtensionHldr& e, int& criticalPresent) {
  // The holder stores the absence of critical, but the member list wants its presence, so the flag
  // is inverted into the caller's variable. The list refers to that variable, which therefore has
  // to outlive it.
  criticalPresent = e.criticalAbsent ? 0 : 1;
  return {plain(e.extnID), optional(e.critical, criticalPresent), plain(e.extnValue)};
}

// The order is that of TBSCertificate. Version and extensions keep their own identifier inside an
// explicit tag, while the unique identifiers have theirs replaced by [1] and [2]; mixing up the
// two kinds would change the octets that are signed.
std::array<Member, 10> membersOf(CertificateInfo& c) {
  return {explicitOptional(c.version, 0, c.versionPresent),
          plain(c.serialNumber),
          plain(c.signature),
          selfTagged(c.issuer),
          plain(c.validity),
          selfTagged(c.subject),
          plain(c.subjectPublicKeyInfo),
          implicitOptional(c.issuerUniqueID, 1, TAG::PRIMITIVE, c.issuerUniqueIDPresent),
          implicitOptional(c.subjectUniqueID, 2, TAG::PRIMITIVE, c.subjectUniqueIDPresent),
          explicitOptional(c.extensions, 3, c.extensionsPresent)};
}

std::array<Member, 3> membersOf(ASN1Cert& c) {
  return {plain(c.tbsCertificate), plain(c.signatureAlgorithm), plain(c.signature)};
}

std::array<Member, 7> membersOf(ASN1EdifactCert& c) {
  return {plain(c.bitStrings[0]), plain(c.bitStrings[1]), plain(c.bitStrings[2]), plain(c.bitStrings[3]),
          plain(c.bitStrings[4]), plain(c.integer),       plain(c.octetString)};
}

}  // namespace

// ---- ExtensionHldr ----

ExtensionHldr::ExtensionHldr() : criticalAbsent(1) { m_tag = kSequence; }

ParseStatus ExtensionHldr::setOI(OBJECT_IDENTIFIER& oid, ExtType type) {
  if (!knownType(type)) return 6;
  return oid.set(kExtensionArcs[type], 4);
}

ParseStatus ExtensionHldr::setAs(ExtType type, ASN1Object* value, int critical) {
  extnID.m_contents.clear();
  setOI(extnID, type);
  this->critical.value = static_cast<short>(critical);
  if (critical) criticalAbsent = 0;
  if (!value) return ASN1_MALFORMED;
  return qoparse_detail::writeTo(*value, extnValue.m_contents);
}

ParseStatus ExtensionHldr::WriteBody(std::ostream& out) {
  int criticalPresent;
  return writeMembers(out, membersOf(*this, criticalPresent));
}

ParseStatus ExtensionHldr::ReadBody(std::istream& in, LENGTH length) {
  int criticalPresent;
  ParseStatus st = readBody(in, length, membersOf(*this, criticalPresent));
  // Reading updates only the local flag, so it is turned back into criticalAbsent here, after a
  // failed read as well.
  criticalAbsent = criticalPresent ? 0 : 1;
  return st;
}

DERLengths ExtensionHldr::GetDERLengths() {
  int criticalPresent;
  return lengthsOf(m_tag, membersOf(*this, criticalPresent));
}

// ---- Extensions ----

Extensions::Extensions() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* Extensions::newObject() { return new ExtensionHldr; }

// Returns the first extension with the identifier, even if a later one repeats it. The pointer
// refers to the element in the list, so it must not be used once the list has let go of that
// element.
ExtensionHldr* Extensions::getExt(ExtensionHldr::ExtType type) {
  if (!knownType(type)) return nullptr;
  const OBJECT_IDENTIFIER wanted(kExtensionArcs[type], 4);
  for (VoidPtrList::Iterator it = m_elements.begin(); it != m_elements.end(); ++it) {
    ExtensionHldr* e = static_cast<ExtensionHldr*>(*it);
    if (e->extnID == wanted) return e;
  }
  return nullptr;
}

// ---- CertificateInfo ----

CertificateInfo::CertificateInfo()
    : versionPresent(0), issuerUniqueIDPresent(0), subjectUniqueIDPresent(0), extensionsPresent(0) {
  m_tag = kSequence;
  version.setValue(0);
}

ParseStatus CertificateInfo::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus CertificateInfo::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}

DERLengths CertificateInfo::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- ASN1Cert ----

ASN1Cert::ASN1Cert() : readComplete(0) { m_tag = kSequence; }

ParseStatus ASN1Cert::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus ASN1Cert::ReadBody(std::istream& in, LENGTH length) {
  // Cleared before the read, so that a second read that fails cannot leave the accessors answering
  // from a mix of old and new members.
  readComplete = 0;
  ParseStatus st = readBody(in, length, membersOf(*this));
  if (st == ASN1_OK) readComplete = 1;
  return st;
}

DERLengths ASN1Cert::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// The signed octets are encoded anew from tbsCertificate, not kept from the input, so a change to
// one of its members shows in the result.
ParseStatus ASN1Cert::getBlockForSig(CDataBlock& block) { return qoparse_detail::writeTo(tbsCertificate, block); }

ParseStatus ASN1Cert::getSignature(CDataBlock& block) const {
  if (!readComplete) return 4;
  block = signature.m_contents;
  return ASN1_OK;
}

ParseStatus ASN1Cert::digestAlgType(EQO_DIGESTALG& digest) const {
  EQO_BLKPADALG padding;
  return signatureAlgorithm.getSigAlg(digest, padding);
}

ParseStatus ASN1Cert::pubKey(CDataBlock& modulus, CDataBlock& exponent) const {
  if (!readComplete) return 4;
  ASN1RSAPublicKey key;
  if (readFrom(tbsCertificate.subjectPublicKeyInfo.subjectPublicKey.m_contents, key) != ASN1_OK) return ASN1_ABSENT;
  // A modulus or exponent that is negative, empty or zero is no key: the
  // certificate is refused here rather than handing on an empty value.
  CDataBlock m, e;
  if (key.modulus.getValue(m) != ASN1_OK || key.publicExponent.getValue(e) != ASN1_OK || m.length() == 0 ||
      e.length() == 0)
    return ASN1_ABSENT;
  // Assigned only after both numbers have passed, so a refused key leaves the caller's blocks as
  // they were.
  modulus = m;
  exponent = e;
  return ASN1_OK;
}

// A serial that is negative has no unsigned 32-bit form and reads as 0, as
// one that does not fit 32 bits does: its low octets as a two's complement
// would name the certificate of a genuine serial.
unsigned long ASN1Cert::serial() const {
  const CDataBlock& contents = tbsCertificate.serialNumber.m_contents;
  if (contents.length() > 0 && (contents.data()[0] & 0x80) != 0) return 0;
  return static_cast<std::uint32_t>(tbsCertificate.serialNumber.getValue());
}

ExtensionHldr* ASN1Cert::extension(ExtensionHldr::ExtType type) {
  if (!tbsCertificate.extensionsPresent) return nullptr;
  return tbsCertificate.extensions.getExt(type);
}

// Takes the authority from the authority key identifier, and only when its first issuer name is a
// registered ID and a serial comes with it. The status tells how far it got: 4 without a completed
// read or without the extension, 5 without an issuer name, ASN1_ABSENT for another kind of name or
// a missing serial. Both outputs change only on success.
ParseStatus ASN1Cert::signingAuthority(OBJECT_IDENTIFIER& caId, INTEGER& caSerial) {
  if (!readComplete) return 4;
  ExtensionHldr* e = extension(ExtensionHldr::AUTHORITY_KEY_ID);
  if (!e) return 4;
  AuthorityKeyIdentifier aki;
  readFrom(e->extnValue.m_contents, aki);  // what reads of it is used
  if (!aki.authorityCertIssuerPresent || aki.authorityCertIssuer.count() == 0) return 5;
  GeneralName* first = static_cast<GeneralName*>(aki.authorityCertIssuer.getFirst());
  if (!aki.authorityCertSerialNumberPresent || first->choice != GeneralName::REGISTERED_ID) return ASN1_ABSENT;
  caId = first->registeredID;
  caSerial = aki.authorityCertSerialNumber;
  return ASN1_OK;
}

ParseStatus ASN1Cert::signingCaID(OBJECT_IDENTIFIER& caId, unsigned long& caSerial) {
  OBJECT_IDENTIFIER id;
  INTEGER number;
  ParseStatus st = signingAuthority(id, number);
  if (st != ASN1_OK) return st;
  caId = id;
  caSerial = static_cast<std::uint32_t>(number.getValue());
  return ASN1_OK;
}

// Unlike signingAuthority, this asks the list for a registered ID instead of looking at the first
// name only. 14 means that the extension or such a name is missing, ASN1_ABSENT that the extension
// is there but does not decode.
ParseStatus ASN1Cert::altNameID(ExtensionHldr::ExtType type, OBJECT_IDENTIFIER& id) {
  ExtensionHldr* e = extension(type);
  if (!e) return 14;
  GeneralNames names;
  if (readFrom(e->extnValue.m_contents, names) != ASN1_OK) return ASN1_ABSENT;
  GeneralName* registered = names.getObject(GeneralName::REGISTERED_ID);
  if (!registered) return 14;
  id = registered->registeredID;
  return ASN1_OK;
}

ParseStatus ASN1Cert::myID(OBJECT_IDENTIFIER& id) { return altNameID(ExtensionHldr::SUBJECT_ALT_NAME, id); }

ParseStatus ASN1Cert::myIndexingID(OBJECT_IDENTIFIER& id) { return altNameID(ExtensionHldr::ISSUER_ALT_NAME, id); }

// Decides in this order: without basic constraints, or with a false cA, the certificate is an end
// entity; a CA that has no signing authority, or is its own, is a root; what is left is
// CERT_CLASS_CA.
ParseStatus ASN1Cert::certClass(EVR_CERT_CLASS& cls) {
  ExtensionHldr* e = extension(ExtensionHldr::BASIC_CONSTRAINTS);
  if (!e) {
    cls = CERT_CLASS_END_ENTITY;
    return ASN1_OK;
  }
  BasicConstraintsSyntax constraints;
  if (readFrom(e->extnValue.m_contents, constraints) != ASN1_OK) return ASN1_ABSENT;
  if (!constraints.cA.value) {
    cls = CERT_CLASS_END_ENTITY;
    return ASN1_OK;
  }
  // A signing authority that cannot be had counts as none (no identifier,
  // serial 0). Serial numbers are compared whole, whatever their length.
  OBJECT_IDENTIFIER caId, ownId;
  INTEGER caSerial;
  if (signingAuthority(caId, caSerial) != ASN1_OK) {
    caId = OBJECT_IDENTIFIER();
    caSerial.setValue(0);
  }
  if (myID(ownId) != ASN1_OK) ownId = OBJECT_IDENTIFIER();
  if (isZero(caSerial) && caId.m_contents.length() == 0) {
    cls = CERT_CLASS_ROOT;
  } else {
    // Both parts must match. With equal identifiers, an authority serial of 07 equals an own
    // serial of 00 07 and gives a root, while an own serial of 08 gives CERT_CLASS_CA.
    const bool self = caId == ownId && minimalInteger(caSerial) == minimalInteger(tbsCertificate.serialNumber);
    cls = self ? CERT_CLASS_ROOT : CERT_CLASS_CA;
  }
  return ASN1_OK;
}

// Hands out the first policy's identifier as bare content octets, without tag and length. An empty
// policy list answers 14, like a missing extension.
ParseStatus ASN1Cert::getPolicy(CDataBlock& block) {
  ExtensionHldr* e = extension(ExtensionHldr::CERT_POLICIES);
  if (!e) return 14;
  CertPolicies policies;
  if (readFrom(e->extnValue.m_contents, policies) != ASN1_OK) return ASN1_ABSENT;
  CertPolicy* first = static_cast<CertPolicy*>(policies.getFirst());
  if (!first) return 14;
  block = first->policyIdentifier.m_contents;
  return ASN1_OK;
}

namespace {

// Reads the extension's value, when there is one, into a new T.
template <typename T>
int readsAs(ExtensionHldr* e) {
  if (!e) return ASN1_OK;
  T value;
  return readFrom(e->extnValue.m_contents, value);
}

}  // namespace

// Decodes the key and seven extension types only to see whether they can be read, and drops the
// values. The statuses are added up, so later parts are tried even after a failure: two that
// answer ASN1_ABSENT, which is 2, contribute 4, and the sum does not tell which ones they were.
ParseStatus ASN1Cert::extraParse() {
  ASN1RSAPublicKey key;
  int sum = readFrom(tbsCertificate.subjectPublicKeyInfo.subjectPublicKey.m_contents, key);
  sum += readsAs<CertPolicies>(extension(ExtensionHldr::CERT_POLICIES));
  sum += readsAs<AuthorityKeyIdentifier>(extension(ExtensionHldr::AUTHORITY_KEY_ID));
  sum += readsAs<SubjectKeyIdentifier>(extension(ExtensionHldr::SUBJECT_KEY_ID));
  sum += readsAs<KeyUsage>(extension(ExtensionHldr::KEY_USAGE));
  sum += readsAs<SubjectAltName>(extension(ExtensionHldr::SUBJECT_ALT_NAME));
  sum += readsAs<IssuerAltName>(extension(ExtensionHldr::ISSUER_ALT_NAME));
  sum += readsAs<BasicConstraintsSyntax>(extension(ExtensionHldr::BASIC_CONSTRAINTS));
  return static_cast<ParseStatus>(sum);
}

// ---- ASN1Certs ----

ASN1Certs::ASN1Certs() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* ASN1Certs::newObject() { return new ASN1Cert; }

// ---- ASN1EdifactCert ----

ASN1EdifactCert::ASN1EdifactCert() { m_tag = kSequence; }

ParseStatus ASN1EdifactCert::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus ASN1EdifactCert::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}

DERLengths ASN1EdifactCert::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }
