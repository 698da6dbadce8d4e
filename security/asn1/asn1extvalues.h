// The value types of the X.509 extensions: what an extension's OCTET STRING
// holds, decoded or to be encoded. Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1names.h"

// SEQUENCE { keyIdentifier [0] OCTET STRING OPTIONAL,
//            authorityCertIssuer [1] GeneralNames OPTIONAL,
//            authorityCertSerialNumber [2] INTEGER OPTIONAL }, all IMPLICIT.
class QOPARSE32_API AuthorityKeyIdentifier : public ASN1Object {
 public:
  AuthorityKeyIdentifier();
  AuthorityKeyIdentifier(const AuthorityKeyIdentifier& other);
  AuthorityKeyIdentifier& operator=(const AuthorityKeyIdentifier& other);
  ~AuthorityKeyIdentifier() override;
  ParseStatus WriteBody(std::ostream& out) override;
  // The members are recognised by their tags in this order; one out of
  // order stays unread in the stream.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OCTET_STRING keyIdentifier;
  int keyIdentifierPresent;
  GeneralNames authorityCertIssuer;
  int authorityCertIssuerPresent;
  INTEGER authorityCertSerialNumber;
  int authorityCertSerialNumberPresent;
};

// The key identifier as the contents of an OCTET STRING.
class QOPARSE32_API SubjectKeyIdentifier : public OCTET_STRING {
 public:
  SubjectKeyIdentifier();
  SubjectKeyIdentifier(const SubjectKeyIdentifier& other);
  SubjectKeyIdentifier& operator=(const SubjectKeyIdentifier& other);
  ~SubjectKeyIdentifier() override;
};

// The key-usage bits as the contents of a BIT STRING, kept as encoded: named
// bit n is bit 7 - n % 8 of contents octet n / 8.
class QOPARSE32_API KeyUsage : public BIT_STRING {
 public:
  KeyUsage();
  KeyUsage(const KeyUsage& other);
  KeyUsage& operator=(const KeyUsage& other);
  ~KeyUsage() override;
};

class QOPARSE32_API SubjectAltName : public GeneralNames {
 public:
  SubjectAltName();
  SubjectAltName(const SubjectAltName& other);
  SubjectAltName& operator=(const SubjectAltName& other);
  ~SubjectAltName() override;
};

class QOPARSE32_API IssuerAltName : public GeneralNames {
 public:
  IssuerAltName();
  IssuerAltName(const IssuerAltName& other);
  IssuerAltName& operator=(const IssuerAltName& other);
  ~IssuerAltName() override;
};

// SEQUENCE { cA BOOLEAN DEFAULT FALSE, pathLenConstraint INTEGER OPTIONAL }:
// cA is written only when it is TRUE.
class QOPARSE32_API BasicConstraintsSyntax : public ASN1Object {
 public:
  BasicConstraintsSyntax();
  BasicConstraintsSyntax(const BasicConstraintsSyntax& other);
  BasicConstraintsSyntax& operator=(const BasicConstraintsSyntax& other);
  ~BasicConstraintsSyntax() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ASN1_BOOLEAN cA;
  INTEGER pathLenConstraint;
  int pathLenConstraintPresent;
};

// SEQUENCE { qualifier identifier, qualifier }. Written with the identifier
// 1.3.6.1.5.3.4 (a string qualifier, kind 0) or 1.3.6.1.5.3.5 (a notice
// qualifier, kind 1). Read also with the CPS and user-notice identifiers of
// RFC 5280 (1.3.6.1.5.5.7.2.1 as kind 0, 1.3.6.1.5.5.7.2.2 as kind 1).
class QOPARSE32_API PolicyQualifierInfo : public ASN1Object {
 public:
  enum Kind { STRING_QUALIFIER = 0, NOTICE_QUALIFIER = 1, NO_QUALIFIER = 2 };

  PolicyQualifierInfo();
  PolicyQualifierInfo(const PolicyQualifierInfo& other);
  PolicyQualifierInfo& operator=(const PolicyQualifierInfo& other);
  ~PolicyQualifierInfo() override;
  // Kind 0: the string; kind 1: the string when it has contents, else the
  // other element; any other kind writes nothing and gives 2. A member that
  // fails to write gives 254.
  ParseStatus WriteBody(std::ostream& out) override;
  // An identifier that does not read gives 254. An identifier of neither
  // kind gives 0 with the kind unchanged and the qualifier left unread.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  // All zero for a kind other than 0 and 1.
  DERLengths GetDERLengths() override;

  int qualifierKind;
  IA5String qualifierString;
  ASN1Object qualifierAny;  // untyped: takes whatever element is read
  OBJECT_IDENTIFIER stringQualifierId;
  OBJECT_IDENTIFIER noticeQualifierId;
};

// SEQUENCE OF PolicyQualifierInfo.
class QOPARSE32_API PolicyQualifiers : public SET_OF {
 public:
  PolicyQualifiers();
  PolicyQualifiers(const PolicyQualifiers& other);
  PolicyQualifiers& operator=(const PolicyQualifiers& other);
  ~PolicyQualifiers() override;
  ASN1Object* newObject() override;
};

// SEQUENCE { policyIdentifier OBJECT IDENTIFIER, policyQualifiers OPTIONAL }.
class QOPARSE32_API CertPolicy : public ASN1Object {
 public:
  CertPolicy();
  CertPolicy(const CertPolicy& other);
  CertPolicy& operator=(const CertPolicy& other);
  ~CertPolicy() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OBJECT_IDENTIFIER policyIdentifier;
  PolicyQualifiers policyQualifiers;
  int policyQualifiersPresent;
};

// SEQUENCE OF CertPolicy.
class QOPARSE32_API CertPolicies : public SET_OF {
 public:
  CertPolicies();
  CertPolicies(const CertPolicies& other);
  CertPolicies& operator=(const CertPolicies& other);
  ~CertPolicies() override;
  ASN1Object* newObject() override;
};

// The reasons of a distribution point or revocation as one contents octet
// of a BIT STRING whose unused-bits octet is 1.
class QOPARSE32_API ReasonFlags : public BIT_STRING {
 public:
  // The octet's bits (bit n of the named bits is 0x80 >> n).
  enum Reason : unsigned char {
    UNUSED = 0x80,
    KEY_COMPROMISE = 0x40,
    CA_COMPROMISE = 0x20,
    AFFILIATION_CHANGED = 0x10,
    SUPERSEDED = 0x08,
    CESSATION_OF_OPERATION = 0x04,
    CERTIFICATE_HOLD = 0x02,
  };

  ReasonFlags();
  ReasonFlags(const ReasonFlags& other);
  ReasonFlags& operator=(const ReasonFlags& other);
  ~ReasonFlags() override;
  // The octet becomes the whole contents. Returns 0.
  ParseStatus set(Reason r);
  // The first contents octet (an object without contents first gets one, 0).
  Reason get();
};
