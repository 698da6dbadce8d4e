// DER pieces of the certificate-management types, put together by hand for
// their tests.
#pragma once

#include "security/asn1/tests/x509der.h"

// Reads a self-tagged value (a CHOICE) from the octets; stop (when given)
// receives the read position the stream was left at.
inline ParseStatus decodeChoice(ASN1Object& o, const Bytes& der, long long* stop = nullptr) {
  std::istringstream in(str(der));
  ParseStatus st = o.Read(in, nullptr, TAG::BODY_ONLY);
  if (stop) *stop = static_cast<long long>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
  return st;
}

inline Bytes encodeChoice(ASN1Object& o, ParseStatus* st = nullptr) { return writeOf(o, nullptr, TAG::BODY_ONLY, st); }

// A GeneralName dNSName ([2] IMPLICIT IA5String).
inline Bytes dnsName(const std::string& name) { return textElement(0x82, name); }

inline Bytes sha1Alg() { return kSha1WithRsa; }

// The body of an element: the element without its identifier and length.
inline Bytes bodyOf(const Bytes& der) {
  if (der.size() < 2) return {};
  std::size_t header = 2 + (der[1] & 0x80 ? der[1] & 0x7F : 0);
  return Bytes(der.begin() + static_cast<long>(header), der.end());
}

// The element with another identifier (an IMPLICIT tag in place of its own).
inline Bytes retagged(unsigned char identifier, const Bytes& der) { return element(identifier, {bodyOf(der)}); }

// An EncryptedValue with every member: encValue 01 02, the three algorithms
// and encSymmKey 0A.
inline Bytes fullEncryptedValue() {
  return element(0x30, {hex("03 03 00 01 02"), retagged(0xA0, sha1Alg()), retagged(0xA1, sha1Alg()), hex("82 02 00 0A"),
                        retagged(0xA3, sha1Alg())});
}

// A SinglePubInfo: method 0 and, when given, a location.
inline Bytes singlePubInfo(const Bytes& location = {}) { return element(0x30, {hex("02 01 00"), location}); }

// A CertTemplate with every member.
inline Bytes fullCertTemplate() {
  const Bytes validity =
      element(0xA4, {element(0xA0, {bytes("010701000000Z")}), element(0xA1, {bytes("490630000000Z")})});
  const Bytes extensions = element(
      0xA9, {extension("2.5.29.15", hex("03 02 01 86")), extension("2.5.29.19", hex("30 00"), hex("01 01 FF"))});
  return element(0x30, {hex("80 01 02"), hex("81 02 00 C5"), retagged(0xA2, sha1Alg()),
                        element(0xA3, {commonName("Morvane CA")}), validity, element(0xA5, {commonName("Morvane")}),
                        retagged(0xA6, rsaKeyInfo()), hex("87 02 00 AA"), hex("88 02 00 BB"), extensions});
}

// A FullCertTemplate with every member; the archive options as given.
inline Bytes fullFullCertTemplate(const Bytes& archiveOptions) {
  const Bytes popo = element(0xA0, {sha1Alg(), hex("03 03 00 5A 5B")});
  const Bytes publication =
      element(0xA2, {hex("02 01 01"), element(0x30, {singlePubInfo(dnsName("ldap.example")), singlePubInfo()})});
  const Bytes oldCertId = element(0xA3, {registeredID("1.2.36.1.3.1"), hex("02 01 07")});
  return element(0x30,
                 {hex("02 01 01"), fullCertTemplate(), popo, element(0xA1, {archiveOptions}), publication, oldCertId});
}
