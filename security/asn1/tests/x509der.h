// DER pieces of certificates and revocation lists, put together by hand for
// the tests of the certificate and revocation-list types.
#pragma once

#include <string>
#include <vector>

#include "security/asn1/tests/testutil.h"

inline Bytes oidElement(const char* dotted) {
  OBJECT_IDENTIFIER oid(dotted);
  return encode(oid);
}

inline Bytes oidContents(const char* dotted) { return blockBytes(OBJECT_IDENTIFIER(dotted).m_contents); }

inline const Bytes kSha1WithRsa = hex("30 0D 06 09 2A 86 48 86 F7 0D 01 01 05 05 00");

// A Name of one RDN: the common name as a PrintableString.
inline Bytes commonName(const std::string& cn) {
  return element(0x30, {element(0x31, {element(0x30, {oidElement("2.5.4.3"), textElement(0x13, cn)})})});
}

inline Bytes utcTime(const char* text) { return textElement(0x17, text); }
inline Bytes generalizedTime(const char* text) { return textElement(0x18, text); }

// A GeneralName registeredID ([8] IMPLICIT OBJECT IDENTIFIER).
inline Bytes registeredID(const char* dotted) { return element(0x88, {oidContents(dotted)}); }

// An Extension: identifier, the critical BOOLEAN as given (none: left out),
// and the value inside the OCTET STRING.
inline Bytes extension(const char* oid, const Bytes& value, const Bytes& critical = {}) {
  return element(0x30, {oidElement(oid), critical, element(0x04, {value})});
}

// An AuthorityKeyIdentifier of issuer names (the GeneralNames' elements)
// and a serial number (its contents octets); either may be empty (absent).
inline Bytes authorityKeyId(const std::vector<Bytes>& issuerNames, const Bytes& serial) {
  std::vector<Bytes> parts;
  if (!issuerNames.empty()) parts.push_back(element(0xA1, issuerNames));
  if (!serial.empty()) parts.push_back(element(0x82, {serial}));
  return element(0x30, parts);
}

// A SubjectPublicKeyInfo of a small RSA key (modulus 0xC1..0xC8, exponent 65537).
inline Bytes rsaKeyInfo() {
  const Bytes key = element(0x30, {hex("02 09 00 C1 C2 C3 C4 C5 C6 C7 C8"), hex("02 03 01 00 01")});
  return element(0x30, {hex("30 0D 06 09 2A 86 48 86 F7 0D 01 01 01 05 00"), element(0x03, {hex("00"), key})});
}

// A TBSCertificate, member by member; every member is its whole element.
struct TbsCert {
  Bytes version = hex("A0 03 02 01 02");
  Bytes serial = hex("02 01 05");
  Bytes algorithm = kSha1WithRsa;
  Bytes issuer = commonName("Morvane CA");
  Bytes validity = element(0x30, {utcTime("010701000000Z"), utcTime("490630000000Z")});
  Bytes subject = commonName("Morvane CA");
  Bytes key = rsaKeyInfo();
  Bytes uniqueIDs;                // [1] and [2], as they stand
  std::vector<Bytes> extensions;  // none: no [3]

  Bytes der() const {
    std::vector<Bytes> parts{version, serial, algorithm, issuer, validity, subject, key, uniqueIDs};
    if (!extensions.empty()) parts.push_back(element(0xA3, {element(0x30, extensions)}));
    return element(0x30, parts);
  }
};

inline Bytes certificateOf(const Bytes& tbs) { return element(0x30, {tbs, kSha1WithRsa, hex("03 05 00 0A 0B 0C 0D")}); }

// A TBSCertList, member by member; every member is its whole element.
struct TbsList {
  Bytes version = hex("02 01 01");
  Bytes algorithm = kSha1WithRsa;
  Bytes issuer = commonName("Morvane CA");
  Bytes thisUpdate = utcTime("010701000000Z");
  Bytes nextUpdate = utcTime("010801000000Z");
  Bytes revoked;                  // the whole SEQUENCE OF, or none
  std::vector<Bytes> extensions;  // none: no [0]

  Bytes der() const {
    std::vector<Bytes> parts{version, algorithm, issuer, thisUpdate, nextUpdate, revoked};
    if (!extensions.empty()) parts.push_back(element(0xA0, {element(0x30, extensions)}));
    return element(0x30, parts);
  }
};

// One revoked entry: the serial's contents octets, the revocation time and
// the entry's extensions (none: left out).
inline Bytes revokedEntry(const Bytes& serial, const Bytes& time, const std::vector<Bytes>& extensions = {}) {
  std::vector<Bytes> parts{element(0x02, {serial}), time};
  if (!extensions.empty()) parts.push_back(element(0x30, extensions));
  return element(0x30, parts);
}

inline Bytes revocationListOf(const Bytes& tbs) { return element(0x30, {tbs, kSha1WithRsa, hex("03 03 00 0A 0B")}); }
