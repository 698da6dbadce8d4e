// The request side of the certificate-management messages: the template of
// a requested certificate, one full request and the list of them, the proof
// of possession of a signing key, the archive options of a private key, an
// enciphered value, the publication wishes and the identifier of an
// existing certificate. The layout is the early one of these messages: the
// enciphered value comes first, and the tags are the types' own.
//
// Every type has public members and, after each OPTIONAL member, a 32-bit
// presence flag named after it, 0 after construction; reading sets the flags
// of the members it finds and clears none, and a SEQUENCE OF read appends,
// so read into fresh objects. Every member is read from inside its enclosing
// element: a member that runs past it, or octets that no member takes,
// give 254. Copies are deep except the elements of a SEQUENCE OF, which the
// copy shares (each element's share count rises by one).
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1algs.h"
#include "security/asn1/asn1cert.h"
#include "security/asn1/asn1names.h"

// SEQUENCE { encValue BIT STRING, intendedAlg [0] IMPLICIT AlgorithmIdentifier
// OPTIONAL, symmAlg [1] IMPLICIT ..., encSymmKey [2] IMPLICIT BIT STRING
// OPTIONAL, keyAlg [3] IMPLICIT AlgorithmIdentifier OPTIONAL }.
class QOPARSE32_API EncryptedValue : public ASN1Object {
 public:
  EncryptedValue();
  EncryptedValue(EncryptedValue& other);
  EncryptedValue& operator=(EncryptedValue& other);
  ~EncryptedValue() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  BIT_STRING encValue;
  AlgorithmIdentifier intendedAlg;
  int intendedAlgPresent;
  AlgorithmIdentifier symmAlg;
  int symmAlgPresent;
  BIT_STRING encSymmKey;
  int encSymmKeyPresent;
  AlgorithmIdentifier keyAlg;
  int keyAlgPresent;
};

// An INTEGER whose values the library does not name.
class QOPARSE32_API PublishMethod : public INTEGER {
 public:
  PublishMethod();
  PublishMethod(const PublishMethod& other);
  PublishMethod& operator=(const PublishMethod& other);
  ~PublishMethod() override;
};

// An INTEGER whose values the library does not name.
class QOPARSE32_API PKIPubInfoAction : public INTEGER {
 public:
  PKIPubInfoAction();
  PKIPubInfoAction(const PKIPubInfoAction& other);
  PKIPubInfoAction& operator=(const PKIPubInfoAction& other);
  ~PKIPubInfoAction() override;
};

// SEQUENCE { pubMethod PublishMethod, pubLocation GeneralName OPTIONAL }.
class QOPARSE32_API SinglePubInfo : public ASN1Object {
 public:
  SinglePubInfo();
  SinglePubInfo(SinglePubInfo& other);
  SinglePubInfo& operator=(SinglePubInfo& other);
  ~SinglePubInfo() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PublishMethod pubMethod;
  GeneralName pubLocation;
  int pubLocationPresent;
};

// SEQUENCE OF SinglePubInfo.
class QOPARSE32_API PubInfos : public SET_OF {
 public:
  PubInfos();
  PubInfos(const PubInfos& other);
  PubInfos& operator=(PubInfos& other);
  ~PubInfos() override;
  // A default SinglePubInfo; null when no memory is left.
  ASN1Object* newObject() override;
};

// SEQUENCE { action PKIPubInfoAction, pubInfos PubInfos }.
class QOPARSE32_API PKIPublicationInfo : public ASN1Object {
 public:
  PKIPublicationInfo();
  PKIPublicationInfo(const PKIPublicationInfo& other);
  PKIPublicationInfo& operator=(PKIPublicationInfo& other);
  ~PKIPublicationInfo() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PKIPubInfoAction action;
  PubInfos pubInfos;
};

// The template of a requested certificate: ten OPTIONAL members, each under
// a tag of its own; issuer [3] and subject [5] EXPLICIT, the others IMPLICIT.
class QOPARSE32_API CertTemplate : public ASN1Object {
 public:
  CertTemplate();
  CertTemplate(CertTemplate& other);
  CertTemplate& operator=(CertTemplate& other);
  ~CertTemplate() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CertVersion version;  // [0]
  int versionPresent;
  INTEGER serialNumber;  // [1]
  int serialNumberPresent;
  AlgorithmIdentifier signingAlg;  // [2]
  int signingAlgPresent;
  Name issuer;  // [3] EXPLICIT
  int issuerPresent;
  OptionalValidity validity;  // [4]
  int validityPresent;
  Name subject;  // [5] EXPLICIT
  int subjectPresent;
  SubjectPublicKeyInfo publicKey;  // [6]
  int publicKeyPresent;
  BIT_STRING issuerUID;  // [7]
  int issuerUIDPresent;
  BIT_STRING subjectUID;  // [8]
  int subjectUIDPresent;
  Extensions extensions;  // [9]
  int extensionsPresent;
};

// SEQUENCE { algorithmIdentifier AlgorithmIdentifier, signature BIT STRING }.
class QOPARSE32_API POPOSigningKey : public ASN1Object {
 public:
  POPOSigningKey();
  POPOSigningKey(POPOSigningKey& other);
  POPOSigningKey& operator=(POPOSigningKey& other);
  ~POPOSigningKey() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  AlgorithmIdentifier algorithmIdentifier;
  BIT_STRING signature;
};

// CHOICE { sender [0] EXPLICIT GeneralName, publicKeyMAC [1] IMPLICIT
// BIT STRING }; self-tagged: written and read with BODY_ONLY.
class QOPARSE32_API AuthKeyInfo : public ASN1Object {
 public:
  enum Choice : int { SENDER = 0, PUBLIC_KEY_MAC = 1, NONE = 2 };

  AuthKeyInfo();
  AuthKeyInfo(AuthKeyInfo& other);
  AuthKeyInfo& operator=(AuthKeyInfo& other);
  ~AuthKeyInfo() override;
  // Stores the choice; a known one also makes its identifier the own tag.
  void SetChoice(Choice c);

  // 254 with no alternative chosen (nothing written).
  ParseStatus WriteBody(std::ostream& out) override;
  // Reads the identifier and the length itself; an identifier of neither
  // alternative gives 254 and chooses none.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  // The alternative's element; all zeros with none chosen.
  DERLengths GetDERLengths() override;

  GeneralName sender;
  BIT_STRING publicKeyMAC;
  int choice;
};

// SEQUENCE { authInfo AuthKeyInfo, publicKey SubjectPublicKeyInfo }.
class QOPARSE32_API POPOSigningKeyInput : public ASN1Object {
 public:
  POPOSigningKeyInput();
  POPOSigningKeyInput(POPOSigningKeyInput& other);
  POPOSigningKeyInput& operator=(POPOSigningKeyInput& other);
  ~POPOSigningKeyInput() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  AuthKeyInfo authInfo;
  SubjectPublicKeyInfo publicKey;
};

// CHOICE { encryptedPrivKey [0] EncryptedValue, keyGenParameters [1] OCTET
// STRING, archiveRemGenPrivKey [2] BOOLEAN }, all IMPLICIT; self-tagged.
class QOPARSE32_API PKIArchiveOptions : public ASN1Object {
 public:
  enum Choice : int { ENCRYPTED_PRIV_KEY = 0, KEY_GEN_PARAMETERS = 1, ARCHIVE_REM_GEN_PRIV_KEY = 2, NONE = 3 };

  PKIArchiveOptions();
  PKIArchiveOptions(PKIArchiveOptions& other);
  PKIArchiveOptions& operator=(PKIArchiveOptions& other);
  ~PKIArchiveOptions() override;
  // Stores the choice; a known one also makes its identifier the own tag.
  void SetChoice(Choice c);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  EncryptedValue encryptedPrivKey;
  OCTET_STRING keyGenParameters;
  ASN1_BOOLEAN archiveRemGenPrivKey;
  int choice;
};

// SEQUENCE { issuer GeneralName, serialNumber INTEGER }.
class QOPARSE32_API CertId : public ASN1Object {
 public:
  CertId();
  CertId(CertId& other);
  CertId& operator=(CertId& other);
  ~CertId() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  GeneralName issuer;
  INTEGER serialNumber;
};

// One certificate request: SEQUENCE { certReqId INTEGER, certTemplate
// CertTemplate, popoSigningKey [0] IMPLICIT OPTIONAL, archiveOptions [1]
// EXPLICIT OPTIONAL, publicationInfo [2] IMPLICIT OPTIONAL, oldCertId [3]
// IMPLICIT OPTIONAL }.
class QOPARSE32_API FullCertTemplate : public ASN1Object {
 public:
  FullCertTemplate();
  FullCertTemplate(FullCertTemplate& other);
  FullCertTemplate& operator=(FullCertTemplate& other);
  ~FullCertTemplate() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER certReqId;
  CertTemplate certTemplate;
  POPOSigningKey popoSigningKey;
  int popoSigningKeyPresent;
  PKIArchiveOptions archiveOptions;
  int archiveOptionsPresent;
  PKIPublicationInfo publicationInfo;
  int publicationInfoPresent;
  CertId oldCertId;
  int oldCertIdPresent;
};

// SEQUENCE OF FullCertTemplate.
class QOPARSE32_API FullCertTemplates : public SET_OF {
 public:
  FullCertTemplates();
  FullCertTemplates(const FullCertTemplates& other);
  FullCertTemplates& operator=(FullCertTemplates& other);
  ~FullCertTemplates() override;
  // A default FullCertTemplate; null when no memory is left.
  ASN1Object* newObject() override;
};
