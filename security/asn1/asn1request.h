// Certificate requests: the PKCS #10 certification request and the signed
// public key and challenge (SPKAC) of web browsers' key generation. The
// library writes and reads them; signing the written request information or
// public key and challenge, and checking that signature, is the caller's.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1algs.h"
#include "security/asn1/asn1names.h"

// The attributes of a request: SET OF Attribute, each an attribute type and
// its SET of values kept whole as one untyped element. The set is always
// written and read under [0] IMPLICIT, so its own identifier (a primitive
// SET) is never written or expected.
class QOPARSE32_API RequestAttributes : public SET_OF {
 public:
  RequestAttributes();
  RequestAttributes(const RequestAttributes& other);
  RequestAttributes& operator=(const RequestAttributes& other);
  ~RequestAttributes() override;
  ASN1Object* newObject() override;
};

// SEQUENCE { version INTEGER, subject Name, subjectPKInfo SubjectPublicKeyInfo,
//            attributes [0] IMPLICIT SET OF Attribute }.
class QOPARSE32_API CertificationRequestInfo : public ASN1Object {
 public:
  CertificationRequestInfo();
  CertificationRequestInfo(const CertificationRequestInfo& other);
  CertificationRequestInfo& operator=(const CertificationRequestInfo& other);
  ~CertificationRequestInfo() override;

  ParseStatus WriteBody(std::ostream& out) override;
  // The attributes are required: without the [0] the request gives 2.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER version;
  Name subject;
  SubjectPublicKeyInfo subjectPKInfo;
  RequestAttributes attributes;
};

// SEQUENCE { certificationRequestInfo, signatureAlgorithm, signature BIT STRING }.
class QOPARSE32_API CertificationRequest : public ASN1Object {
 public:
  // "1.2.36.7719052.101.1": the request attribute that carries a key name.
  static const char* const szBrannockKeyNameAttributeOID;

  CertificationRequest();
  CertificationRequest(const CertificationRequest& other);
  CertificationRequest& operator=(const CertificationRequest& other);
  ~CertificationRequest() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CertificationRequestInfo certificationRequestInfo;
  AlgorithmIdentifier signatureAlgorithm;
  BIT_STRING signature;
};

// SEQUENCE { spki SubjectPublicKeyInfo, challenge IA5String }.
class QOPARSE32_API NetscapePubKeyAndChallenge : public ASN1Object {
 public:
  NetscapePubKeyAndChallenge();
  NetscapePubKeyAndChallenge(const NetscapePubKeyAndChallenge& other);
  NetscapePubKeyAndChallenge& operator=(const NetscapePubKeyAndChallenge& other);
  ~NetscapePubKeyAndChallenge() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  SubjectPublicKeyInfo spki;
  IA5String challenge;
};

// SEQUENCE { publicKeyAndChallenge, signatureAlgorithm, signature BIT STRING }.
class QOPARSE32_API NetscapeSignedPubKeyAndChallenge : public ASN1Object {
 public:
  NetscapeSignedPubKeyAndChallenge();
  NetscapeSignedPubKeyAndChallenge(const NetscapeSignedPubKeyAndChallenge& other);
  NetscapeSignedPubKeyAndChallenge& operator=(const NetscapeSignedPubKeyAndChallenge& other);
  ~NetscapeSignedPubKeyAndChallenge() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  NetscapePubKeyAndChallenge publicKeyAndChallenge;
  AlgorithmIdentifier signatureAlgorithm;
  BIT_STRING signature;
};
