// The X.509 certificate: its version, one extension and the extension list,
// the to-be-signed part, the signed certificate with the queries by which
// certificates are checked and filed, and the EDIFACT certificate form.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1algs.h"
#include "security/asn1/asn1extvalues.h"

// The class of a certificate.
enum EVR_CERT_CLASS {
  CERT_CLASS_END_ENTITY = 1,  // no basicConstraints, or one that does not mark a CA
  CERT_CLASS_CA = 2,          // a CA signed by another certificate
  CERT_CLASS_ROOT = 3,        // a CA that names itself as its signer
};

// The certificate's version number: 0 for version 1, 2 for version 3.
class QOPARSE32_API CertVersion : public INTEGER {
 public:
  CertVersion();
  CertVersion(const CertVersion& other);
  CertVersion& operator=(const CertVersion& other);
  ~CertVersion() override;
};

// SEQUENCE { extnID OBJECT IDENTIFIER, critical BOOLEAN DEFAULT FALSE,
//            extnValue OCTET STRING }.
class QOPARSE32_API ExtensionHldr : public ASN1Object {
 public:
  // The extensions the library knows, by their identifiers under 2.5.29.
  enum ExtType : int {
    AUTHORITY_KEY_ID = 0,        // 2.5.29.35, AuthorityKeyIdentifier
    SUBJECT_KEY_ID = 1,          // 2.5.29.14, SubjectKeyIdentifier
    KEY_USAGE = 2,               // 2.5.29.15, KeyUsage
    SUBJECT_ALT_NAME = 3,        // 2.5.29.17, SubjectAltName
    ISSUER_ALT_NAME = 4,         // 2.5.29.18, IssuerAltName
    BASIC_CONSTRAINTS = 5,       // 2.5.29.19, BasicConstraintsSyntax
    CERT_POLICIES = 6,           // 2.5.29.32, CertPolicies
    CRL_NUMBER = 7,              // 2.5.29.20, INTEGER
    INVALIDITY_DATE = 8,         // 2.5.29.24, GeneralizedTime
    REASON_CODE = 9,             // 2.5.29.21, CRLReason
    HOLD_INSTRUCTION_CODE = 10,  // 2.5.29.23, HoldInstructionCode
    DELTA_CRL_INDICATOR = 11,    // 2.5.29.27, INTEGER
  };

  // Critical absent (not written).
  ExtensionHldr();
  ExtensionHldr(const ExtensionHldr& other);
  ExtensionHldr& operator=(const ExtensionHldr& other);
  ~ExtensionHldr() override;

  // oid becomes the type's identifier; 6 for an unknown type (oid unchanged).
  static ParseStatus setOI(OBJECT_IDENTIFIER& oid, ExtType type);
  // extnID the type's identifier (empty for an unknown type); critical as
  // given, and written when it is non-zero; extnValue's contents exactly
  // value's DER encoding. The status of writing the value (254 for none).
  ParseStatus setAs(ExtType type, ASN1Object* value, int critical);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OBJECT_IDENTIFIER extnID;
  ASN1_BOOLEAN critical;
  int criticalAbsent;  // 1: critical is not written (DEFAULT FALSE)
  OCTET_STRING extnValue;
};

// SEQUENCE OF ExtensionHldr, in the order read or added.
class QOPARSE32_API Extensions : public SET_OF {
 public:
  Extensions();
  Extensions(const Extensions& other);
  Extensions& operator=(const Extensions& other);
  ~Extensions() override;
  ASN1Object* newObject() override;
  // The first extension of the type; null when there is none or the type
  // is unknown.
  ExtensionHldr* getExt(ExtensionHldr::ExtType type);
};

// The TBSCertificate of X.509.
class QOPARSE32_API CertificateInfo : public ASN1Object {
 public:
  // Version 0, not written; every optional member absent.
  CertificateInfo();
  CertificateInfo(const CertificateInfo& other);
  CertificateInfo& operator=(const CertificateInfo& other);
  ~CertificateInfo() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CertVersion version;  // [0] EXPLICIT, DEFAULT version 1
  int versionPresent;
  INTEGER serialNumber;  // every octet kept
  AlgorithmIdentifier signature;
  Name issuer;
  Validity validity;
  Name subject;
  SubjectPublicKeyInfo subjectPublicKeyInfo;
  BIT_STRING issuerUniqueID;  // [1] IMPLICIT, OPTIONAL
  int issuerUniqueIDPresent;
  BIT_STRING subjectUniqueID;  // [2] IMPLICIT, OPTIONAL
  int subjectUniqueIDPresent;
  Extensions extensions;  // [3] EXPLICIT, OPTIONAL
  int extensionsPresent;
};

// The Certificate of X.509 with the queries of the security libraries. The
// queries that need a certificate read whole give 4 until one is.
class QOPARSE32_API ASN1Cert : public ASN1Object {
 public:
  ASN1Cert();
  ASN1Cert(const ASN1Cert& other);
  ASN1Cert& operator=(const ASN1Cert& other);
  ~ASN1Cert() override;

  // block becomes tbsCertificate written again in DER: the octets its
  // issuer signed. The status of the write; the flag is not looked at.
  ParseStatus getBlockForSig(CDataBlock& block);
  // The signature's octets without the unused-bits octet.
  ParseStatus getSignature(CDataBlock& block) const;
  // The digest of the signature algorithm; 2 when it is not one of the four
  // signature algorithms of AlgorithmIdentifier.
  ParseStatus digestAlgType(EQO_DIGESTALG& digest) const;
  // The magnitude octets of the RSA subject key's modulus and exponent; 2
  // when the key does not read as an RSA public key or its modulus or
  // exponent is not a positive number (negative, empty or zero), the blocks
  // then unchanged.
  ParseStatus pubKey(CDataBlock& modulus, CDataBlock& exponent) const;
  // The serial number as an unsigned 32-bit number; 0 for one that needs
  // more than 4 octets.
  unsigned long serial() const;
  // The signing authority from the authority key identifier: its first
  // issuer name, a registeredID, and its serial number (32 bits, 0 when it
  // does not fit). 4 without the extension, 5 when it names no issuer, 2
  // when a part is missing or the name is another kind.
  ParseStatus signingCaID(OBJECT_IDENTIFIER& caId, unsigned long& caSerial);
  // The first registeredID of subjectAltName; 14 when there is none, 2 when
  // the value does not read.
  ParseStatus myID(OBJECT_IDENTIFIER& id);
  // The same over issuerAltName.
  ParseStatus myIndexingID(OBJECT_IDENTIFIER& id);
  // End entity, CA, or root: a CA whose signing authority is itself (its own
  // identifier and its own serial number, compared whole) or names none. 2
  // when basicConstraints does not read (cls unchanged).
  ParseStatus certClass(EVR_CERT_CLASS& cls);
  // The contents octets of the first policy's identifier; 14 when there is
  // none, 2 when the policies do not read.
  ParseStatus getPolicy(CDataBlock& block);
  // Whether the subject key and the known extensions that the queries use
  // read: 0, or the sum of the failing reads' statuses.
  ParseStatus extraParse();

  ParseStatus WriteBody(std::ostream& out) override;
  // Sets readComplete once the signature has been read.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CertificateInfo tbsCertificate;
  AlgorithmIdentifier signatureAlgorithm;
  BIT_STRING signature;
  int readComplete;

 private:
  // The extension of the type, when the certificate has extensions.
  ExtensionHldr* extension(ExtensionHldr::ExtType type);
  // The authority key identifier's first issuer name (a registeredID) and
  // serial number; the statuses of signingCaID.
  ParseStatus signingAuthority(OBJECT_IDENTIFIER& caId, INTEGER& caSerial);
  ParseStatus altNameID(ExtensionHldr::ExtType type, OBJECT_IDENTIFIER& id);
};

// SEQUENCE OF ASN1Cert, in the order read or added.
class QOPARSE32_API ASN1Certs : public SET_OF {
 public:
  ASN1Certs();
  ASN1Certs(const ASN1Certs& other);
  ASN1Certs& operator=(const ASN1Certs& other);
  ~ASN1Certs() override;
  ASN1Object* newObject() override;
};

// The EDIFACT certificate form that PKCS #7 can carry: five BIT STRINGs, an
// INTEGER and an OCTET STRING, with no meaning beyond their types.
class QOPARSE32_API ASN1EdifactCert : public ASN1Object {
 public:
  ASN1EdifactCert();
  ASN1EdifactCert(const ASN1EdifactCert& other);
  ASN1EdifactCert& operator=(const ASN1EdifactCert& other);
  ~ASN1EdifactCert() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  BIT_STRING bitStrings[5];
  INTEGER integer;
  OCTET_STRING octetString;
};
