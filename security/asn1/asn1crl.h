// The X.509 certificate revocation list: revoked entries, the to-be-signed
// list, the signed list with the queries for its signing authority, and the
// entry extension values CRLReason and HoldInstructionCode.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1cert.h"

// SEQUENCE { userCertificate INTEGER, revocationDate Time,
//            crlEntryExtensions Extensions OPTIONAL }.
class QOPARSE32_API RevokedCertificate : public ASN1Object {
 public:
  RevokedCertificate();
  RevokedCertificate(const RevokedCertificate& other);
  RevokedCertificate& operator=(const RevokedCertificate& other);
  ~RevokedCertificate() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER userCertificate;  // the revoked certificate's serial number
  ChoiceOfTime revocationDate;
  Extensions crlEntryExtensions;
  int crlEntryExtensionsPresent;
};

// SEQUENCE OF RevokedCertificate, in list order.
class QOPARSE32_API RevokedCertificates : public SET_OF {
 public:
  RevokedCertificates();
  RevokedCertificates(const RevokedCertificates& other);
  RevokedCertificates& operator=(const RevokedCertificates& other);
  ~RevokedCertificates() override;
  ASN1Object* newObject() override;
};

// The version of a revocation list (1 for version 2).
class QOPARSE32_API Version : public INTEGER {
 public:
  Version();
  Version(const Version& other);
  Version& operator=(const Version& other);
  ~Version() override;
};

// The TBSCertList of X.509. nextUpdate is required: a list without it does
// not read (254).
class QOPARSE32_API TBSCertList : public ASN1Object {
 public:
  // Neither time chosen; every optional member absent.
  TBSCertList();
  TBSCertList(const TBSCertList& other);
  TBSCertList& operator=(const TBSCertList& other);
  ~TBSCertList() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  Version version;  // OPTIONAL
  int versionPresent;
  AlgorithmIdentifier signature;
  Name issuer;
  ChoiceOfTime thisUpdate;
  ChoiceOfTime nextUpdate;
  RevokedCertificates revokedCertificates;  // OPTIONAL
  int revokedCertificatesPresent;
  Extensions crlExtensions;  // [0] EXPLICIT, OPTIONAL
  int crlExtensionsPresent;
};

// The CertificateList of X.509 with the queries for its signing authority.
// Both give 15 when the list has no authority key identifier that reads.
class QOPARSE32_API CertificateList : public ASN1Object {
 public:
  CertificateList();
  CertificateList(const CertificateList& other);
  CertificateList& operator=(const CertificateList& other);
  ~CertificateList() override;

  // The contents octets of the authority key identifier's first issuer
  // name, when that is a registeredID; else 15 (block unchanged).
  ParseStatus getCaCaID(CDataBlock& block);
  // The authority serial number as 4 octets, least significant first (0
  // when it is absent or needs more than 4 octets).
  ParseStatus getSignerSerialNo(CDataBlock& block);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  TBSCertList tbsCertList;
  AlgorithmIdentifier signatureAlgorithm;
  BIT_STRING signature;

 private:
  ParseStatus authorityKeyIdentifier(AuthorityKeyIdentifier& aki);
};

// The reason code of a revoked entry: ENUMERATED, one octet.
class QOPARSE32_API CRLReason : public ASN1Object {
 public:
  enum Reason {
    UNSPECIFIED = 0,
    KEY_COMPROMISE = 1,
    CA_COMPROMISE = 2,
    AFFILIATION_CHANGED = 3,
    SUPERSEDED = 4,
    CESSATION_OF_OPERATION = 5,
    CERTIFICATE_HOLD = 6,
    REMOVE_FROM_CRL = 8,
  };

  CRLReason();
  CRLReason(const CRLReason& other);
  CRLReason& operator=(const CRLReason& other);
  ~CRLReason() override;
  // Stores the value as given (ThisIsAValidReason is the check). Returns 0.
  ParseStatus set(Reason r);
  // 1 for 0 to 6 and 8, else 0.
  static int ThisIsAValidReason(long value);

  // The low 8 bits of the reason.
  ParseStatus WriteBody(std::ostream& out) override;
  // Exactly one octet: any other length gives 254.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  int reason;
};

// The hold instruction of a revoked entry: one of three identifiers under
// 1.2.840.10040.2.
class QOPARSE32_API HoldInstructionCode : public OBJECT_IDENTIFIER {
 public:
  enum INSTRUCTION { NONE = 0, CALL_ISSUER = 1, REJECT = 2 };

  HoldInstructionCode();
  HoldInstructionCode(const HoldInstructionCode& other);
  HoldInstructionCode& operator=(const HoldInstructionCode& other);
  ~HoldInstructionCode() override;

  // The instruction's identifier; another value changes nothing. Returns 0.
  ParseStatus set(INSTRUCTION instruction);
  // The instruction whose identifier this is; NONE for any other.
  INSTRUCTION get() const;
  // 1 for 0 to 2, else 0.
  static int ThisIsAValidINSTRUCTION(int value);
};
