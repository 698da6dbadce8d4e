// The answer side and the outer layer of the certificate-management
// messages: the status of a request, certificate responses, revocation
// requests and their answers, error messages, the free text of a header,
// the message header, the body (a CHOICE by context tag) and the message.
// The same rules as for the request types (asn1cmp.h) hold: public members,
// a presence flag after each OPTIONAL member, reads into fresh objects that
// stay inside their enclosing element, SEQUENCE OF elements shared by copies.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1cmp.h"
#include "security/asn1/asn1crl.h"

// An INTEGER whose values the library does not name.
class QOPARSE32_API PKIStatus : public INTEGER {
 public:
  PKIStatus();
  PKIStatus(const PKIStatus& other);
  PKIStatus& operator=(const PKIStatus& other);
  ~PKIStatus() override;
};

// A BIT STRING whose bits the library does not name; unused bits 0.
class QOPARSE32_API PKIFailureInfo : public BIT_STRING {
 public:
  PKIFailureInfo();
  PKIFailureInfo(const PKIFailureInfo& other);
  PKIFailureInfo& operator=(const PKIFailureInfo& other);
  ~PKIFailureInfo() override;
};

// SEQUENCE { status PKIStatus, failInfo PKIFailureInfo OPTIONAL }.
class QOPARSE32_API PKIStatusInfo : public ASN1Object {
 public:
  PKIStatusInfo();
  PKIStatusInfo(const PKIStatusInfo& other);
  PKIStatusInfo& operator=(const PKIStatusInfo& other);
  ~PKIStatusInfo() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PKIStatus status;
  PKIFailureInfo failInfo;
  int failInfoPresent;
};

// SEQUENCE { certificate [0], encryptedCert [1], privateKey [2],
// publicationInfo [3] }, all IMPLICIT and OPTIONAL.
class QOPARSE32_API CertifiedKeyPair : public ASN1Object {
 public:
  CertifiedKeyPair();
  CertifiedKeyPair(CertifiedKeyPair& other);
  CertifiedKeyPair& operator=(CertifiedKeyPair& other);
  ~CertifiedKeyPair() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ASN1Cert certificate;
  int certificatePresent;
  EncryptedValue encryptedCert;
  int encryptedCertPresent;
  EncryptedValue privateKey;
  int privateKeyPresent;
  PKIPublicationInfo publicationInfo;
  int publicationInfoPresent;
};

// SEQUENCE { certReqId INTEGER, status PKIStatusInfo, certifiedKeyPair
// CertifiedKeyPair OPTIONAL }. The key pair is looked for inside the
// response's own element only.
class QOPARSE32_API CertResponse : public ASN1Object {
 public:
  CertResponse();
  CertResponse(CertResponse& other);
  CertResponse& operator=(CertResponse& other);
  ~CertResponse() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER certReqId;
  PKIStatusInfo status;
  CertifiedKeyPair certifiedKeyPair;
  int certifiedKeyPairPresent;
};

// SEQUENCE OF CertResponse.
class QOPARSE32_API CertResponses : public SET_OF {
 public:
  CertResponses();
  CertResponses(const CertResponses& other);
  CertResponses& operator=(CertResponses& other);
  ~CertResponses() override;
  ASN1Object* newObject() override;
};

// SEQUENCE { caPub [1] IMPLICIT ASN1Cert OPTIONAL, response CertResponses }.
class QOPARSE32_API CertRepContent : public ASN1Object {
 public:
  CertRepContent();
  CertRepContent(CertRepContent& other);
  CertRepContent& operator=(CertRepContent& other);
  ~CertRepContent() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ASN1Cert caPub;
  int caPubPresent;
  CertResponses response;
};

// SEQUENCE { certDetails CertTemplate, revocationReason ReasonFlags,
// badSinceDate GeneralizedTime OPTIONAL, crlEntryDetails Extensions }.
class QOPARSE32_API RevDetails : public ASN1Object {
 public:
  RevDetails();
  RevDetails(RevDetails& other);
  RevDetails& operator=(RevDetails& other);
  ~RevDetails() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  CertTemplate certDetails;
  ReasonFlags revocationReason;
  GeneralizedTime badSinceDate;
  int badSinceDatePresent;
  Extensions crlEntryDetails;  // always written, also when empty
};

// SEQUENCE OF RevDetails.
class QOPARSE32_API RevReqContent : public SET_OF {
 public:
  RevReqContent();
  RevReqContent(const RevReqContent& other);
  RevReqContent& operator=(RevReqContent& other);
  ~RevReqContent() override;
  ASN1Object* newObject() override;
};

// SEQUENCE OF CertId.
class QOPARSE32_API CertIds : public SET_OF {
 public:
  CertIds();
  CertIds(const CertIds& other);
  CertIds& operator=(CertIds& other);
  ~CertIds() override;
  ASN1Object* newObject() override;
};

// SEQUENCE OF CertificateList.
class QOPARSE32_API CertificateLists : public SET_OF {
 public:
  CertificateLists();
  CertificateLists(const CertificateLists& other);
  CertificateLists& operator=(CertificateLists& other);
  ~CertificateLists() override;
  ASN1Object* newObject() override;
};

// SEQUENCE { status PKIStatusInfo, revCerts [0] IMPLICIT CertIds OPTIONAL,
// crls [1] IMPLICIT CertificateLists OPTIONAL }.
class QOPARSE32_API RevRepContent : public ASN1Object {
 public:
  RevRepContent();
  RevRepContent(const RevRepContent& other);
  RevRepContent& operator=(RevRepContent& other);
  ~RevRepContent() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PKIStatusInfo status;
  CertIds revCerts;
  int revCertsPresent;
  CertificateLists crls;
  int crlsPresent;
};

// CHOICE { ia5Text [0] IMPLICIT IA5String, printableText [1] IMPLICIT
// PrintableString }; self-tagged: written and read with BODY_ONLY.
class QOPARSE32_API PKIFreeText : public ASN1Object {
 public:
  enum Choice : int { NONE = 0, IA5_TEXT = 1, PRINTABLE_TEXT = 2 };

  PKIFreeText();
  PKIFreeText(const PKIFreeText& other);
  PKIFreeText& operator=(const PKIFreeText& other);
  ~PKIFreeText() override;
  // Stores the choice; 1 makes the own tag that of IA5String, 2 that of
  // PrintableString, any other value leaves it.
  void SetChoice(Choice c);

  // 254 with no text chosen (nothing written).
  ParseStatus WriteBody(std::ostream& out) override;
  // Reads the identifier and the length itself: [0] is the IA5 text, [1]
  // the printable one; any other identifier gives 254 and chooses none.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  IA5String ia5Text;
  PrintableString printableText;
  int choice;
};

// CHOICE { ia5Text IA5String, printableText PrintableString } inside an
// element of its own tag: the chosen string's whole element is the contents
// of the element that carries the own tag (set by SetChoice, or taken from
// the element read).
class QOPARSE32_API ErrorDetails : public ASN1Object {
 public:
  enum Choice : int { NONE = 0, IA5_TEXT = 1, PRINTABLE_TEXT = 2 };

  ErrorDetails();
  ErrorDetails(const ErrorDetails& other);
  ErrorDetails& operator=(const ErrorDetails& other);
  ~ErrorDetails() override;
  // As PKIFreeText::SetChoice.
  void SetChoice(Choice c);

  // The chosen string's element; 254 with none chosen.
  ParseStatus WriteBody(std::ostream& out) override;
  // The contents must be exactly one IA5String or PrintableString element.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  IA5String ia5Text;
  PrintableString printableText;
  int choice;
};

// SEQUENCE { statusInfo PKIStatusInfo, errorCode INTEGER, errorDetails
// ErrorDetails OPTIONAL }. errorDetails is taken only from an element whose
// identifier is that of IA5String (0x16) or PrintableString (0x13).
class QOPARSE32_API ErrorMsgContent : public ASN1Object {
 public:
  ErrorMsgContent();
  ErrorMsgContent(const ErrorMsgContent& other);
  ErrorMsgContent& operator=(const ErrorMsgContent& other);
  ~ErrorMsgContent() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PKIStatusInfo statusInfo;
  INTEGER errorCode;
  ErrorDetails errorDetails;
  int errorDetailsPresent;
};

// The protocol version: an INTEGER, 0 in a new header.
class QOPARSE32_API IpkiVersion : public INTEGER {
 public:
  IpkiVersion();
  IpkiVersion(const IpkiVersion& other);
  IpkiVersion& operator=(const IpkiVersion& other);
  ~IpkiVersion() override;
};

// The message header: version, sender and recipient, then eight OPTIONAL
// members under tags [0] to [7] ([7] EXPLICIT, the others IMPLICIT).
class QOPARSE32_API PKIHeader : public ASN1Object {
 public:
  PKIHeader();
  PKIHeader(PKIHeader& other);
  PKIHeader& operator=(PKIHeader& other);
  ~PKIHeader() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  IpkiVersion pvno;
  GeneralName sender;
  GeneralName recipient;
  GeneralizedTime messageTime;  // [0]
  int messageTimePresent;
  AlgorithmIdentifier protectionAlg;  // [1]
  int protectionAlgPresent;
  OCTET_STRING senderKID;  // [2]
  int senderKIDPresent;
  OCTET_STRING recipKID;  // [3]
  int recipKIDPresent;
  OCTET_STRING transactionID;  // [4]
  int transactionIDPresent;
  OCTET_STRING senderNonce;  // [5]
  int senderNoncePresent;
  OCTET_STRING recipNonce;  // [6]
  int recipNoncePresent;
  PKIFreeText freeText;  // [7] EXPLICIT
  int freeTextPresent;
};

// The message body: a CHOICE whose alternative is the context tag number,
// each [n] IMPLICIT in the constructed form; self-tagged. Five alternatives
// are held; the others ([0], [1], [4] to [7], [10] to [19]) are recognised
// on reading, their contents skipped, and are not written.
class QOPARSE32_API PKIBody : public ASN1Object {
 public:
  enum Choice : int {
    FULL_CERT_TEMPLATES = 2,
    CERT_REP_CONTENT = 3,
    REV_REQ_CONTENT = 8,
    REV_REP_CONTENT = 9,
    ERROR_MSG_CONTENT = 20,
    NONE = 21,
  };

  PKIBody();
  PKIBody(PKIBody& other);
  PKIBody& operator=(PKIBody& other);
  ~PKIBody() override;
  // Stores the choice; a held alternative also makes the own tag SEQUENCE.
  void SetChoice(Choice c);

  // 254 for a choice that is not held (nothing written).
  ParseStatus WriteBody(std::ostream& out) override;
  // Reads the identifier and the length itself. An identifier other than
  // [0] to [20] constructed gives 254 and choice 21.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  // The chosen alternative's element; all zeros for one not held.
  DERLengths GetDERLengths() override;

  RevReqContent revReqContent;
  RevRepContent revRepContent;
  FullCertTemplates fullCertTemplates;
  CertRepContent certRepContent;
  ErrorMsgContent errorMsgContent;
  ASN1Object spare;  // not encoded
  int choice;
};

// SEQUENCE { header PKIHeader, body PKIBody, protection [0] IMPLICIT
// BIT STRING OPTIONAL, extraCerts [1] IMPLICIT ASN1Certs OPTIONAL }.
class QOPARSE32_API PKIMessage : public ASN1Object {
 public:
  PKIMessage();
  PKIMessage(PKIMessage& other);
  PKIMessage& operator=(PKIMessage& other);
  ~PKIMessage() override;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  PKIHeader header;
  PKIBody body;
  BIT_STRING protection;
  int protectionPresent;
  ASN1Certs extraCerts;
  int extraCertsPresent;
};
