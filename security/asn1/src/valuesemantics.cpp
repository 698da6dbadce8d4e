// Copy construction, assignment and destruction of the name, certificate
// and revocation-list types. Every member is embedded, so each operation is
// the members' own in declaration order: a copy that fails part way destroys
// the members it has made, an assignment that fails leaves the target
// assigned up to the failing member, and assigning an object to itself
// changes nothing. Set members share their elements through the elements'
// share counts (SET_OF); a copy is held by no set, so its own count starts
// at 0 and an assignment keeps the target's.
#include "security/asn1/qoparse32.h"

#define QOPARSE32_VALUE_TYPE(T)              \
  T::T(const T& other) = default;            \
  T& T::operator=(const T& other) = default; \
  T::~T() = default;

// Types whose default constructor has nothing of its own to set.
#define QOPARSE32_PLAIN_VALUE_TYPE(T) \
  T::T() = default;                   \
  QOPARSE32_VALUE_TYPE(T)

// Names.
QOPARSE32_VALUE_TYPE(AttribValueAssertion)
QOPARSE32_VALUE_TYPE(RelativeDistName)
QOPARSE32_VALUE_TYPE(RelativeDistNames)
QOPARSE32_VALUE_TYPE(Name)
QOPARSE32_VALUE_TYPE(DirectoryString)
QOPARSE32_VALUE_TYPE(EDIPartyName)
QOPARSE32_VALUE_TYPE(GeneralName)
QOPARSE32_VALUE_TYPE(GeneralNames)

// Algorithms, validity and keys.
QOPARSE32_VALUE_TYPE(AlgorithmIdentifier)
QOPARSE32_VALUE_TYPE(ChoiceOfTime)
QOPARSE32_VALUE_TYPE(Validity)
QOPARSE32_VALUE_TYPE(OptionalValidity)
QOPARSE32_VALUE_TYPE(ASN1RSAPublicKey)
QOPARSE32_VALUE_TYPE(SubjectPublicKeyInfo)

// Extension values.
QOPARSE32_VALUE_TYPE(AuthorityKeyIdentifier)
QOPARSE32_PLAIN_VALUE_TYPE(SubjectKeyIdentifier)
QOPARSE32_VALUE_TYPE(KeyUsage)
QOPARSE32_PLAIN_VALUE_TYPE(SubjectAltName)
QOPARSE32_PLAIN_VALUE_TYPE(IssuerAltName)
QOPARSE32_VALUE_TYPE(BasicConstraintsSyntax)
QOPARSE32_VALUE_TYPE(PolicyQualifierInfo)
QOPARSE32_VALUE_TYPE(PolicyQualifiers)
QOPARSE32_VALUE_TYPE(CertPolicy)
QOPARSE32_VALUE_TYPE(CertPolicies)
QOPARSE32_VALUE_TYPE(ReasonFlags)

// Certificates.
QOPARSE32_PLAIN_VALUE_TYPE(CertVersion)
QOPARSE32_VALUE_TYPE(ExtensionHldr)
QOPARSE32_VALUE_TYPE(Extensions)
QOPARSE32_VALUE_TYPE(CertificateInfo)
QOPARSE32_VALUE_TYPE(ASN1Cert)
QOPARSE32_VALUE_TYPE(ASN1Certs)
QOPARSE32_VALUE_TYPE(ASN1EdifactCert)

// Revocation lists.
QOPARSE32_VALUE_TYPE(RevokedCertificate)
QOPARSE32_VALUE_TYPE(RevokedCertificates)
QOPARSE32_PLAIN_VALUE_TYPE(Version)
QOPARSE32_VALUE_TYPE(TBSCertList)
QOPARSE32_VALUE_TYPE(CertificateList)
QOPARSE32_VALUE_TYPE(CRLReason)
QOPARSE32_PLAIN_VALUE_TYPE(HoldInstructionCode)

// ---- DigestInfo ----

// Unlike every other type, a DigestInfo's copy takes over the share counts
// of the source and of its members, together with the rest.
DigestInfo::DigestInfo(const DigestInfo& other)
    : ASN1Object(other), digestAlgorithm(other.digestAlgorithm), digest(other.digest) {
  m_shareCount = other.m_shareCount;
  digestAlgorithm.m_shareCount = other.digestAlgorithm.m_shareCount;
  digest.m_shareCount = other.digest.m_shareCount;
}

DigestInfo& DigestInfo::operator=(const DigestInfo& other) {
  if (this == &other) return *this;
  ASN1Object::operator=(other);
  m_shareCount = other.m_shareCount;
  digestAlgorithm = other.digestAlgorithm;
  digestAlgorithm.m_shareCount = other.digestAlgorithm.m_shareCount;
  digest = other.digest;
  digest.m_shareCount = other.digest.m_shareCount;
  return *this;
}

DigestInfo::~DigestInfo() = default;
