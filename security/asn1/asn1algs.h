// Algorithm identifiers, validity periods, RSA public keys and DigestInfo.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1types.h"

// The digest and block-padding kinds of the security libraries, by which a
// signature algorithm is named.
enum EQO_DIGESTALG { EQO_MD5 = 1, EQO_SHA1 = 2 };
enum EQO_BLKPADALG { EQO_ISO9796PAD = 1, EQO_NULLBLKPAD = 2, EQO_PKCSBLKPAD = 3 };

// SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }.
class QOPARSE32_API AlgorithmIdentifier : public ASN1Object {
 public:
  // The known algorithms; each has the arc table of the same name below.
  enum class ALG : int {
    rsa = 0,
    md5 = 1,
    sha1 = 2,
    md5_rsa = 3,
    sha1_rsa = 4,
    des_cbc = 5,
    des_ebc = 6,
    des_ede = 7,
    md5_rsa_pkcs1 = 8,
    sha1_rsa_pkcs = 9,
  };

  static const unsigned long rsa[7];            // 1.2.840.113549.1.1.1
  static const unsigned long md5[6];            // 1.2.840.113549.2.5
  static const unsigned long sha1[6];           // 1.3.14.3.2.26
  static const unsigned long md5_rsa[6];        // 1.3.14.3.2.25
  static const unsigned long sha1_rsa[6];       // 1.3.14.3.2.29
  static const unsigned long des_cbc[6];        // 1.3.14.3.2.7
  static const unsigned long des_ebc[6];        // 1.3.14.3.2.6
  static const unsigned long des_ede[6];        // 1.2.840.113549.3.7
  static const unsigned long md5_rsa_pkcs1[7];  // 1.2.840.113549.1.1.4
  static const unsigned long sha1_rsa_pkcs[7];  // 1.2.840.113549.1.1.5
  static const unsigned long ulrsa_len;
  static const unsigned long ulmd5_len;
  static const unsigned long ulsha1_len;
  static const unsigned long ulmd5_rsa_len;
  static const unsigned long ulsha1_rsa_len;
  static const unsigned long des_cbc_len;
  static const unsigned long des_ebc_len;
  static const unsigned long des_ede_len;
  static const unsigned long ulmd5_rsa_pkcs1_len;
  static const unsigned long ulsha1_rsa_pkcs_len;

  AlgorithmIdentifier();
  AlgorithmIdentifier(const AlgorithmIdentifier& other);
  AlgorithmIdentifier& operator=(const AlgorithmIdentifier& other);
  ~AlgorithmIdentifier() override;

  // The algorithm of the table row, without parameters; des_cbc alone gets
  // parameters: an OCTET STRING of 8 octets (those already held are kept,
  // zeros added). A value outside the table changes nothing. Returns 0.
  ParseStatus set(ALG alg);
  // The algorithm of the dotted text, without parameters. Returns 0.
  ParseStatus set(const char* dottedText);
  // The table row of the algorithm; 2 when it is none (alg unchanged).
  ParseStatus get(ALG& alg) const;
  // The signature algorithm of a digest and a padding: (MD5, ISO 9796)
  // md5_rsa, (MD5, PKCS) md5_rsa_pkcs1, (SHA-1, ISO 9796) sha1_rsa, (SHA-1,
  // PKCS) sha1_rsa_pkcs; any other pair gives 254 and changes nothing.
  ParseStatus setSigAlg(EQO_DIGESTALG digest, EQO_BLKPADALG padding);
  // The reverse; 2 for any other algorithm (both unchanged).
  ParseStatus getSigAlg(EQO_DIGESTALG& digest, EQO_BLKPADALG& padding) const;
  // The algorithm as dotted text; the identifier's status (5 when empty,
  // text unchanged).
  ParseStatus getOidStr(JString& text) const;

  ParseStatus WriteBody(std::ostream& out) override;
  // Parameters follow when the body holds more than the algorithm; they are
  // kept as read (a NULL included) and written back unchanged.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OBJECT_IDENTIFIER algorithm;
  ASN1Object parameters;  // untyped: takes whatever element is read
  int parametersPresent;
};

// SEQUENCE { notBefore Time, notAfter Time }, Time a UTCTime or a
// GeneralizedTime: each is written back as the kind that was read.
class QOPARSE32_API Validity : public ASN1Object {
 public:
  // Two empty UTCTimes.
  Validity();
  Validity(const Validity& other);
  Validity& operator=(const Validity& other);
  ~Validity() override;
  // notBefore now (CDate::GetGMT), notAfter count months later; a time from
  // 2050 on is a GeneralizedTime. The status of setting the times.
  ParseStatus set(unsigned short count);

  ParseStatus WriteBody(std::ostream& out) override;
  // 2 when a time is missing or is neither kind.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ChoiceOfTime notBefore;
  ChoiceOfTime notAfter;
};

// SEQUENCE { notBefore [0] UTCTime OPTIONAL, notAfter [1] UTCTime OPTIONAL },
// each tagged IMPLICIT with the constructed form (0xA0, 0xA1).
class QOPARSE32_API OptionalValidity : public ASN1Object {
 public:
  OptionalValidity();
  OptionalValidity(const OptionalValidity& other);
  OptionalValidity& operator=(const OptionalValidity& other);
  ~OptionalValidity() override;
  // Both times as Validity::set gives them; the flags stay as they are.
  // 254 when a time has no UTCTime form.
  ParseStatus set(unsigned short count);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  UTCTime notBefore;
  int notBeforePresent;
  UTCTime notAfter;
  int notAfterPresent;
};

// The RSAPublicKey of PKCS #1: SEQUENCE { modulus INTEGER, publicExponent INTEGER }.
class QOPARSE32_API ASN1RSAPublicKey : public ASN1Object {
 public:
  ASN1RSAPublicKey();
  ASN1RSAPublicKey(const ASN1RSAPublicKey& other);
  ASN1RSAPublicKey& operator=(const ASN1RSAPublicKey& other);
  ~ASN1RSAPublicKey() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  INTEGER modulus;
  INTEGER publicExponent;
};

// SEQUENCE { algorithm AlgorithmIdentifier, subjectPublicKey BIT STRING }.
class QOPARSE32_API SubjectPublicKeyInfo : public ASN1Object {
 public:
  SubjectPublicKeyInfo();
  SubjectPublicKeyInfo(const SubjectPublicKeyInfo& other);
  SubjectPublicKeyInfo& operator=(const SubjectPublicKeyInfo& other);
  ~SubjectPublicKeyInfo() override;
  // The key's DER encoding becomes the bit string's contents (whatever the
  // key wrote, should it fail); the unused-bits count stays; then
  // algorithm.set(alg), whose status is returned.
  ParseStatus set(ASN1RSAPublicKey& key, AlgorithmIdentifier::ALG alg);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  AlgorithmIdentifier algorithm;
  BIT_STRING subjectPublicKey;
};

// SEQUENCE { digestAlgorithm AlgorithmIdentifier, digest OCTET STRING }.
class QOPARSE32_API DigestInfo : public ASN1Object {
 public:
  DigestInfo();
  DigestInfo(const DigestInfo& other);
  DigestInfo& operator=(const DigestInfo& other);
  ~DigestInfo() override;

  // The DigestInfo that a signature carries, encoded into der: MD5 for a
  // 16-octet digest, SHA-1 for a 20-octet one, the algorithm with its NULL
  // parameter. 254 for a digest of another length (der unchanged) or a
  // failed write.
  static ParseStatus build(const CDataBlock& digest, CDataBlock& der);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  AlgorithmIdentifier digestAlgorithm;
  OCTET_STRING digest;
};
