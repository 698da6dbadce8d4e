// The PKCS #7 version 1.5 content types: ContentInfo with its data, signed
// and signed-and-enveloped contents, the encrypted content, the signer and
// recipient records, the certificate choice and the five sets. Data content
// never lives in memory: it is copied between the stream and the caller's
// temporary file.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1algs.h"
#include "security/asn1/asn1cert.h"
#include "security/asn1/asn1names.h"

// SEQUENCE { contentType OBJECT IDENTIFIER,
//            content [0] EXPLICIT ANY DEFINED BY contentType OPTIONAL }.
class QOPARSE32_API ContentInfo : public ASN1Object {
 public:
  enum Type { data = 0, signedData = 1, signedAndEnvelopedData = 2, dataNoContent = 3, noType = 4 };

  static const unsigned long s_justDataOIDArray[7];       // 1.2.840.113549.1.7.1
  static const unsigned long s_signedDataOIDArray[7];     // 1.2.840.113549.1.7.2
  static const unsigned long s_signedEnvDataOIDArray[7];  // 1.2.840.113549.1.7.4
  static const OBJECT_IDENTIFIER s_justDataOID;
  static const OBJECT_IDENTIFIER s_signedDataOID;
  static const OBJECT_IDENTIFIER s_signedEnvDataOID;

  ContentInfo();
  // The content object is copied, so that no copy frees another's; the
  // data file and its length are taken over as they are.
  ContentInfo(const ContentInfo& other);
  ContentInfo& operator=(const ContentInfo& other);
  ~ContentInfo() override;

  Type type() const { return m_type; }
  ASN1Object* contentPtr() const { return content; }
  // Sets the kind and prepares its content (a new empty SignedData or
  // SignedAndEnvelopedData); any other value makes the kind noType.
  virtual void setType(Type t);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CTempFile* dataFile;      // not owned; holds the data content's octets
  unsigned int dataLength;  // octets of content in dataFile
  OBJECT_IDENTIFIER contentType;
  ASN1Object* content;  // owned: the SignedData or SignedAndEnvelopedData
  int contentPresent;

 protected:
  // n content octets from the stream into dataFile, in pieces of bounded
  // size; dataLength becomes n. 254 for a failed stream, a stream that ends
  // first, no data file or a failed file write.
  ParseStatus streamToFileRead(std::istream& in, LENGTH n);
  // dataLength octets from dataFile onto the stream; 254 for a failed
  // stream, no data file or a file that holds fewer octets.
  ParseStatus fileToStreamWrite(std::ostream& out, LENGTH n);

  Type m_type;

 private:
  void dropContent();
};

// SEQUENCE { contentType OBJECT IDENTIFIER,
//            contentEncryptionAlgorithm AlgorithmIdentifier,
//            encryptedContent [0] IMPLICIT OCTET STRING }, the encrypted
// octets in the inherited dataFile and dataLength.
class QOPARSE32_API EncryptedContentInfo : public ContentInfo {
 public:
  EncryptedContentInfo();
  // Sets contentType to the data identifier for kind data; nothing else.
  void setType(Type t) override;

  ParseStatus WriteBody(std::ostream& out) override;
  // 2 when the [0] primitive encrypted content is not there.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OBJECT_IDENTIFIER contentType;
  AlgorithmIdentifier contentEncryptionAlgorithm;
};

// SEQUENCE { issuer Name, serialNumber INTEGER }.
class QOPARSE32_API IssuerAndSerialNumber : public ASN1Object {
 public:
  IssuerAndSerialNumber();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  Name issuer;
  INTEGER serialNumber;
};

// SEQUENCE { version, issuerAndSerialNumber, keyEncryptionAlgorithm,
//            encryptedKey OCTET STRING }.
class QOPARSE32_API RecipientInfo : public ASN1Object {
 public:
  RecipientInfo();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER version;
  IssuerAndSerialNumber issuerAndSerialNumber;
  AlgorithmIdentifier keyEncryptionAlgorithm;
  OCTET_STRING encryptedKey;
};

// SEQUENCE { version, issuerAndSerialNumber, digestAlgorithm,
//            authenticatedAttributes [0] IMPLICIT OPTIONAL,
//            digestEncryptionAlgorithm, encryptedDigest OCTET STRING,
//            unauthenticatedAttributes [1] IMPLICIT OPTIONAL }; the
// attribute sets are kept as their raw body octets.
class QOPARSE32_API SignerInfo : public ASN1Object {
 public:
  SignerInfo();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER version;
  IssuerAndSerialNumber issuerAndSerialNumber;
  AlgorithmIdentifier digestAlgorithm;
  ASN1Object authenticatedAttributes;
  int authenticatedAttributesPresent;
  AlgorithmIdentifier digestEncryptionAlgorithm;
  OCTET_STRING encryptedDigest;
  ASN1Object unauthenticatedAttributes;
  int unauthenticatedAttributesPresent;
};

// CHOICE { certificate Certificate,
//          extendedCertificate [0] IMPLICIT ExtendedCertificate,
//          edifactCertificate [PRIVATE 0] IMPLICIT }; self-tagged.
class QOPARSE32_API ExtendedCertificateOrCertificate : public ASN1Object {
 public:
  enum Choice { certificateChoice = 0, extendedCertificateChoice = 1, edifactCertificateChoice = 2, noChoice = 3 };

  ExtendedCertificateOrCertificate();
  // Stores the choice; 0 to 2 also set the own tag of the alternative.
  void SetChoice(Choice c);

  ParseStatus WriteBody(std::ostream& out) override;
  // Reads the identifier and length itself; 254 for an identifier that
  // names no alternative.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ASN1Cert certificate;
  ASN1Object extendedCertificate;  // the PKCS #6 form, as raw octets
  ASN1EdifactCert edifactCertificate;
  int choice;
};

class QOPARSE32_API AlgorithmIdentifiers : public SET_OF {
 public:
  AlgorithmIdentifiers();
  ASN1Object* newObject() override;
};

class QOPARSE32_API ExtendedCertificatesAndCertificates : public SET_OF {
 public:
  ExtendedCertificatesAndCertificates();
  ASN1Object* newObject() override;
};

class QOPARSE32_API RecipientInfos : public SET_OF {
 public:
  RecipientInfos();
  ASN1Object* newObject() override;
};

class QOPARSE32_API SignerInfos : public SET_OF {
 public:
  SignerInfos();
  ASN1Object* newObject() override;
};

// Revocation lists kept as raw elements.
class QOPARSE32_API CertificateRevocationList : public SET_OF {
 public:
  CertificateRevocationList();
  ASN1Object* newObject() override;
};

// SEQUENCE { version, digestAlgorithms, contentInfo,
//            certificates [0] IMPLICIT OPTIONAL, crls [1] IMPLICIT OPTIONAL,
//            signerInfos }.
class QOPARSE32_API SignedData : public ASN1Object {
 public:
  SignedData();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER version;
  AlgorithmIdentifiers digestAlgorithms;
  ContentInfo contentInfo;
  ExtendedCertificatesAndCertificates certificates;
  int certificatesPresent;
  CertificateRevocationList crls;
  int crlsPresent;
  SignerInfos signerInfos;
};

// SEQUENCE { version, recipientInfos, digestAlgorithms,
//            encryptedContentInfo, certificates [0] IMPLICIT OPTIONAL,
//            crls [1] IMPLICIT OPTIONAL, signerInfos }.
class QOPARSE32_API SignedAndEnvelopedData : public ASN1Object {
 public:
  SignedAndEnvelopedData();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER version;
  RecipientInfos recipientInfos;
  AlgorithmIdentifiers digestAlgorithms;
  EncryptedContentInfo encryptedContentInfo;
  ExtendedCertificatesAndCertificates certificates;
  int certificatesPresent;
  CertificateRevocationList crls;
  int crlsPresent;
  SignerInfos signerInfos;
};
