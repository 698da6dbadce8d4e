// The certificate: extensions, the to-be-signed part, the signed certificate
// and its queries.
#include <gtest/gtest.h>

#include "security/asn1/tests/x509der.h"

namespace cert_test {

namespace {

// The registeredID that stands for the certificate's own identifier and, where a case says so, for
// its authority's. Cases that need a different one change only the last arc, to .2 or .7, so a
// query that mixed up two names would give a visibly wrong identifier.
const char* kRid = "1.2.36.1.3.1";

// FALSE is the default of cA, so it is written as an empty SEQUENCE; TRUE is the BOOLEAN 01 01 FF
// inside it.
Bytes basicConstraints(bool cA) { return extension("2.5.29.19", cA ? hex("30 03 01 01 FF") : hex("30 00")); }
Bytes subjectAltName(const Bytes& names) { return extension("2.5.29.17", element(0x30, {names})); }
Bytes authorityKey(const std::vector<Bytes>& names, const Bytes& serial) {
  return extension("2.5.29.35", authorityKeyId(names, serial));
}

// Reads the certificate of tbs; the test stops when it does not read.
void readCert(ASN1Cert& cert, const Bytes& tbs) {
  // An ASSERT_ returns from the function it stands in, which is why this helper is void. The
  // failure is recorded, but the calling test goes on after the call.
  const Bytes der = certificateOf(tbs);
  ASSERT_EQ(decode(cert, der), 0) << toHex(der);
  // The flag is checked apart from the status because the queries for signature and key depend on
  // it: they answer 4 until a whole certificate has been read.
  ASSERT_EQ(cert.readComplete, 1);
}

}  // namespace

TEST(ASN1Cert, ReadsAndWritesBackByteForByte) {
  TbsCert v1;
  // Version 1 is the default and is left out in DER, so a v1 certificate has no [0] at all. The
  // check of versionPresent further down relies on this.
  v1.version.clear();
  TbsCert v3;
  // Both identifiers are implicitly tagged BIT STRINGs, so the first content octet counts the
  // unused bits: 0 for AA, and 4 for BB B0, whose last four bits are zero.
  v3.uniqueIDs = hex("81 02 00 AA 82 03 04 BB B0");
  v3.extensions = {basicConstraints(true), extension("2.5.29.15", hex("03 02 01 86"), hex("01 01 FF"))};
  TbsCert criticalFalse;
  // DER would leave out a critical flag equal to its default FALSE. Here it is written as 01 01
  // 00, and the reader has to remember that it was there, or the certificate would come back three
  // octets shorter and its signature would no longer match.
  criticalFalse.extensions = {extension("2.5.29.14", hex("04 02 01 02"), hex("01 01 00"))};
  TbsCert generalized;
  // One time of each kind in the same validity: the kind has to be kept for each time separately
  // for both tags to come back.
  generalized.validity = element(0x30, {utcTime("490101000000Z"), generalizedTime("20991231235959Z")});
  TbsCert longSerial;
  // Twenty content octets. The leading 00 belongs to the number: without it the top bit of F1
  // would make the serial negative.
  longSerial.serial = element(0x02, {hex("00 F1 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13")});
  TbsCert negativeSerial;
  // FB is -5 in two's complement.
  negativeSerial.serial = hex("02 01 FB");
  TbsCert length127;  // an extension value of 127 octets, its length written 0x7F
  // 125 octets and their two header octets make 127, the largest length that still fits the short
  // form; one more would need 81 80.
  length127.extensions = {extension("2.5.29.14", element(0x04, {Bytes(125, 0x5A)}))};
  TbsCert large;  // a signed part of more than 65535 octets
  // Three values of 30000 octets give more than 90000, so the lengths around them need three
  // octets after 83, while each value's own length (0x7530) needs two after 82.
  for (int i = 0; i < 3; ++i)
    large.extensions.push_back(extension("1.2.36.1.3.9", element(0x04, {Bytes(30000, 0x11)})));

  const struct {
    const char* what;
    // A reference, so the cases hold no copies; the TbsCert objects above must outlive the table.
    const TbsCert& tbs;
  } cases[] = {
      {"v1", v1},
      {"v3", v3},
      {"critical FALSE", criticalFalse},
      {"GeneralizedTime", generalized},
      {"20-octet serial", longSerial},
      {"negative serial", negativeSerial},
      {"element of 127", length127},
      {"large", large},
  };
  for (const auto& c : cases) {
    const Bytes tbs = c.tbs.der();
    const Bytes der = certificateOf(tbs);
    ASN1Cert cert;
    ASSERT_EQ(decode(cert, der), 0) << c.what;
    EXPECT_EQ(cert.readComplete, 1) << c.what;
    EXPECT_EQ(encode(cert), der) << c.what;
    // The computed size counts the outermost tag and length too. It has to agree with what Write
    // puts out, since a length field is written ahead of the contents it measures.
    EXPECT_EQ(cert.GetDERLengths().GetTotal(), der.size()) << c.what;
    CDataBlock block;
    ASSERT_EQ(cert.getBlockForSig(block), 0) << c.what;
    // The block is the whole signed element with its own tag and length, because the signature is
    // computed over these octets too.
    EXPECT_EQ(blockBytes(block), tbs) << c.what;
  }
  EXPECT_GT(large.der().size(), 90000u);
  const Bytes with127 = length127.der();
  // The extension value ends the signed part. Counting back 129 octets, 127 of value and 2 of
  // header, lands on 04 7F; the value itself then begins with 04 7D, for 125 octets.
  EXPECT_EQ(toHex(Bytes(with127.end() - 129, with127.end() - 125)), "04 7F 04 7D");

  ASN1Cert cert;
  readCert(cert, v1.der());
  EXPECT_EQ(cert.tbsCertificate.versionPresent, 0);
  readCert(cert, v3.der());
  CDataBlock block;
  cert.getBlockForSig(block);
  // Finds where the contents begin. A length octet below 0x80 is the whole length, so the header
  // is 2 octets; otherwise its low seven bits count the length octets that follow, so 82 gives 2 +
  // 2 = 4.
  const unsigned int header = 2 + (block.data()[1] & 0x80 ? block.data()[1] & 0x7F : 0);
  // The [0] wrapper is explicit: it surrounds a complete INTEGER, whose value 2 means v3.
  EXPECT_EQ(toHex(Bytes(block.data() + header, block.data() + header + 5)), "A0 03 02 01 02");
  EXPECT_EQ(cert.tbsCertificate.issuerUniqueIDPresent + cert.tbsCertificate.subjectUniqueIDPresent, 2);
  // The contents exclude the count of unused bits, so the 04 that was read before BB B0 does not
  // appear here.
  EXPECT_EQ(toHex(blockBytes(cert.tbsCertificate.subjectUniqueID.m_contents)), "BB B0");

  ASN1Cert kept;
  readCert(kept, criticalFalse.der());
  ExtensionHldr* e = kept.tbsCertificate.extensions.getExt(ExtensionHldr::SUBJECT_KEY_ID);
  ASSERT_NE(e, nullptr);
  // Absent and FALSE are two states: criticalAbsent is 0 because the BOOLEAN was written, and the
  // value is 0 because it said FALSE.
  EXPECT_EQ(e->criticalAbsent, 0);
  EXPECT_EQ(e->critical.value, 0);

  // Serials are kept whole; the 32-bit query gives 0 for one that does not
  // fit and for a negative one.
  ASN1Cert whole;
  readCert(whole, longSerial.der());
  EXPECT_EQ(whole.serial(), 0u);
  // All 20 content octets are there, the leading 00 included, although the 32-bit query above had
  // to give 0.
  EXPECT_EQ(whole.tbsCertificate.serialNumber.m_contents.length(), 20u);
  readCert(whole, negativeSerial.der());
  EXPECT_EQ(whole.serial(), 0u);
  // A third read into the same object: the serial is now 5, the one a default TbsCert writes, so
  // nothing of the earlier serials is left.
  readCert(whole, TbsCert().der());
  EXPECT_EQ(whole.serial(), 5u);
}

TEST(ASN1Cert, SignedPartIsStandardDer) {
  // An issuer that wrote the length 127 in the long form (0x81 0x7F): the
  // certificate reads, and its signed part comes back in DER, one octet
  // shorter there.
  const Bytes value = element(0x04, {Bytes(125, 0x5A)});
  TbsCert longForm;
  // The extension is put together by hand because its OCTET STRING header must be 04 81 7F. Its
  // contents are 5 + 3 + 127 = 135 octets against 134 in DER; both exceed 127, so the extension's
  // own header has the same size in both and only the one octet differs.
  longForm.extensions = {element(0x30, {oidElement("2.5.29.14"), hex("04 81 7F"), value})};
  TbsCert der;
  der.extensions = {extension("2.5.29.14", value)};
  ASN1Cert cert;
  readCert(cert, longForm.der());
  CDataBlock block;
  ASSERT_EQ(cert.getBlockForSig(block), 0);
  // The signed part is encoded anew from the members rather than returned as the octets that came
  // in, hence it equals the DER form and not the input.
  EXPECT_EQ(blockBytes(block), der.der());
  EXPECT_EQ(block.length() + 1, longForm.der().size());
}

TEST(ASN1Cert, QueriesWaitForAWholeCertificate) {
  ASN1Cert fresh;
  CDataBlock a, b;
  OBJECT_IDENTIFIER id;
  unsigned long serial = 7;
  EXPECT_EQ(fresh.getSignature(a), 4);
  EXPECT_EQ(fresh.pubKey(a, b), 4);
  EXPECT_EQ(fresh.signingCaID(id, serial), 4);
  // A refused query leaves its output alone: the 7 set above is still there.
  EXPECT_EQ(serial, 7u);
  ASSERT_EQ(fresh.getBlockForSig(a), 0);
  // getBlockForSig does not wait for a read; it encodes whatever the members hold. For a fresh
  // object that is an empty serial, an algorithm with an empty identifier, an empty issuer, two
  // empty times, an empty subject and an empty key: 2 + 4 + 2 + 6 + 2 + 9 = 25 octets, 0x19.
  EXPECT_EQ(toHex(blockBytes(a)), "30 19 02 00 30 02 06 00 30 00 30 04 17 00 17 00 30 00 30 07 30 02 06 00 03 01 00");

  // A certificate without its signature keeps what it read, and the flag
  // stays clear.
  ASN1Cert partial;
  EXPECT_EQ(decode(partial, element(0x30, {TbsCert().der(), kSha1WithRsa})), 2);
  EXPECT_EQ(partial.readComplete, 0);
  // The signed part was read before the signature was missed, so the serial can already be
  // queried, while getSignature still waits for the flag.
  EXPECT_EQ(partial.serial(), 5u);
  EXPECT_EQ(partial.getSignature(a), 4);
}

TEST(ASN1Cert, SignatureKeyAndDigest) {
  ASN1Cert cert;
  readCert(cert, TbsCert().der());
  CDataBlock modulus, exponent;
  // The block named modulus first serves for the signature; the pubKey call below then replaces
  // its contents rather than adding to them.
  ASSERT_EQ(cert.getSignature(modulus), 0);
  EXPECT_EQ(toHex(blockBytes(modulus)), "0A 0B 0C 0D");
  ASSERT_EQ(cert.pubKey(modulus, exponent), 0);
  EXPECT_EQ(toHex(blockBytes(modulus)), "C1 C2 C3 C4 C5 C6 C7 C8");
  EXPECT_EQ(toHex(blockBytes(exponent)), "01 00 01");
  // Starts from another algorithm, so that SHA-1 can only come from the call.
  EQO_DIGESTALG digest = EQO_MD5;
  EXPECT_EQ(cert.digestAlgType(digest), 0);
  EXPECT_EQ(digest, EQO_SHA1);
  EXPECT_EQ(cert.extraParse(), 0);

  // An EC key and a SHA-256 signature: neither is the library's.
  TbsCert ec;
  ec.key = element(0x30, {element(0x30, {oidElement("1.2.840.10045.2.1"), oidElement("1.2.840.10045.3.1.7")}),
                          hex("03 03 00 04 01")});
  ASN1Cert other;
  // The outer SEQUENCE is built here because the signature algorithm must be
  // sha256WithRSAEncryption. The read succeeds all the same: an algorithm the library does not
  // support is refused by the queries and by extraParse, not by the reader.
  Bytes der = element(0x30, {ec.der(), hex("30 0B 06 09 2A 86 48 86 F7 0D 01 01 0B"), hex("03 02 00 0A")});
  ASSERT_EQ(decode(other, der), 0);
  EXPECT_EQ(other.pubKey(modulus, exponent), 2);
  EXPECT_EQ(other.digestAlgType(digest), 2);
  EXPECT_NE(other.extraParse(), 0);
}

// A key whose modulus or exponent is negative, empty or zero holds no key:
// it does not read as an RSA public key.
TEST(ASN1Cert, AKeyWithoutAPositiveModulusAndExponentDoesNotRead) {
  // Wraps the two INTEGERs as an RSA key: a SEQUENCE inside a BIT STRING with no unused bits, next
  // to the rsaEncryption algorithm. The arguments are complete elements, tag and length included,
  // so a case can also pass an empty INTEGER.
  const auto keyInfo = [](const char* modulus, const char* exponent) {
    const Bytes key = element(0x30, {hex(modulus), hex(exponent)});
    return element(0x30, {hex("30 0D 06 09 2A 86 48 86 F7 0D 01 01 01 05 00"), element(0x03, {hex("00"), key})});
  };
  // C1 has its top bit set, so the 00 in front is what makes the modulus positive; dropping it or
  // changing it to FC turns the number negative.
  const char* const modulus = "02 09 00 C1 C2 C3 C4 C5 C6 C7 C8";
  const char* const exponent = "02 03 01 00 01";
  const struct {
    const char* what;
    Bytes key;
    ParseStatus status;
  } cases[] = {
      {"positive", keyInfo(modulus, exponent), ASN1_OK},
      {"negative modulus", keyInfo("02 09 FC C1 C2 C3 C4 C5 C6 C7 C8", exponent), ASN1_ABSENT},
      {"modulus of one negative octet", keyInfo("02 01 C1", exponent), ASN1_ABSENT},
      {"empty modulus", keyInfo("02 00", exponent), ASN1_ABSENT},
      {"zero modulus", keyInfo("02 01 00", exponent), ASN1_ABSENT},
      {"negative exponent", keyInfo(modulus, "02 03 81 00 01"), ASN1_ABSENT},
      {"empty exponent", keyInfo(modulus, "02 00"), ASN1_ABSENT},
      {"zero exponent", keyInfo(modulus, "02 01 00"), ASN1_ABSENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TbsCert tbs;
    tbs.key = c.key;
    ASN1Cert cert;
    // The certificate itself reads in every case, the bad keys included. The numbers inside the
    // BIT STRING are judged when pubKey is called.
    readCert(cert, tbs.der());
    CDataBlock m, e;
    EXPECT_EQ(cert.pubKey(m, e), c.status);
    if (c.status == ASN1_OK) {
      // The sign octet is gone: nine content octets were read, and the modulus comes out as the
      // eight that carry its value.
      EXPECT_EQ(toHex(blockBytes(m)), "C1 C2 C3 C4 C5 C6 C7 C8");
      EXPECT_EQ(toHex(blockBytes(e)), "01 00 01");
    }
  }
}

TEST(ASN1Cert, AuthorityOwnAndIndexingIdentifiers) {
  // A directoryName is [4] around a complete Name, whose own SEQUENCE stays inside because a
  // CHOICE cannot be tagged implicitly.
  const Bytes dirName = element(0xA4, {commonName("Morvane CA")});
  // Each query has its own source: signing the authority key identifier, own the subjectAltName,
  // indexing the issuerAltName. signingCaID looks at the first issuer name alone, so a
  // directoryName ahead of the registeredID gives 2, whereas myIndexingID finds a registeredID
  // that stands behind a dNSName. 14 says that there is no such identifier, 2 that the names do
  // not read.
  const struct {
    const char* what;
    std::vector<Bytes> extensions;
    ParseStatus signing;
    unsigned long caSerial;
    ParseStatus own;
    ParseStatus indexing;
  } cases[] = {
      {"no extensions", {}, 4, 0, 14, 14},
      {"registeredID and serial",
       {authorityKey({registeredID(kRid)}, hex("01 02")), subjectAltName(registeredID(kRid)),
        extension("2.5.29.18", element(0x30, {textElement(0x82, "ca.example"), registeredID("1.2.36.1.3.2")}))},
       0,
       0x0102,
       0,
       0},
      {"serial beyond 32 bits", {authorityKey({registeredID(kRid)}, hex("01 02 03 04 05"))}, 0, 0, 14, 14},
      {"no issuer names", {authorityKey({}, hex("05"))}, 5, 0, 14, 14},
      {"directoryName first", {authorityKey({dirName, registeredID(kRid)}, hex("05"))}, 2, 0, 14, 14},
      {"no serial", {authorityKey({registeredID(kRid)}, {})}, 2, 0, 14, 14},
      {"only a dNSName", {subjectAltName(textElement(0x82, "morvane.example"))}, 4, 0, 14, 14},
      {"names that do not read", {subjectAltName(hex("02 01 00"))}, 4, 0, 2, 14},
  };
  for (const auto& c : cases) {
    TbsCert tbs;
    tbs.extensions = c.extensions;
    ASN1Cert cert;
    readCert(cert, tbs.der());
    OBJECT_IDENTIFIER caId, own, indexing;
    // Neither 0 nor any expected serial. For the five-octet serial the query succeeds with 0, and
    // the 99 shows that this 0 was really stored.
    unsigned long caSerial = 99;
    EXPECT_EQ(cert.signingCaID(caId, caSerial), c.signing) << c.what;
    if (c.signing == 0) {
      EXPECT_TRUE(caId == OBJECT_IDENTIFIER(kRid)) << c.what;
      EXPECT_EQ(caSerial, c.caSerial) << c.what;
    }
    EXPECT_EQ(cert.myID(own), c.own) << c.what;
    EXPECT_EQ(cert.myIndexingID(indexing), c.indexing) << c.what;
    if (c.indexing == 0) {
      EXPECT_TRUE(own == OBJECT_IDENTIFIER(kRid));
      EXPECT_TRUE(indexing == OBJECT_IDENTIFIER("1.2.36.1.3.2"));
    }
  }
}

TEST(ASN1Cert, CertificateClass) {
  const Bytes longSerial = hex("00 F1 02 03 04 05 06 07 08");
  Bytes otherLong = longSerial;
  // The serial query gives 0 for both numbers, as neither fits 32 bits. Telling them apart
  // therefore takes a comparison of all their octets, which the last two cases demand of
  // certClass.
  otherLong[1] = 0xF2;  // the same low 32 bits
  const struct {
    const char* what;
    Bytes serial;
    std::vector<Bytes> extensions;
    // Without cA TRUE the class is end entity, whatever else is there. With it, a certificate is a
    // root when it names no authority or when the authority's identifier and serial are both its
    // own; a difference in either one makes it a CA.
    EVR_CERT_CLASS cls;
  } cases[] = {
      {"no basicConstraints", hex("05"), {}, CERT_CLASS_END_ENTITY},
      {"cA FALSE", hex("05"), {basicConstraints(false)}, CERT_CLASS_END_ENTITY},
      {"names itself",
       hex("05"),
       {basicConstraints(true), authorityKey({registeredID(kRid)}, hex("05")), subjectAltName(registeredID(kRid))},
       CERT_CLASS_ROOT},
      {"another serial",
       hex("05"),
       {basicConstraints(true), authorityKey({registeredID(kRid)}, hex("06")), subjectAltName(registeredID(kRid))},
       CERT_CLASS_CA},
      {"another authority",
       hex("05"),
       {basicConstraints(true), authorityKey({registeredID("1.2.36.1.3.7")}, hex("05")),
        subjectAltName(registeredID(kRid))},
       CERT_CLASS_CA},
      {"names no authority", hex("05"), {basicConstraints(true)}, CERT_CLASS_ROOT},
      {"long serials alike",
       longSerial,
       {basicConstraints(true), authorityKey({registeredID(kRid)}, longSerial), subjectAltName(registeredID(kRid))},
       CERT_CLASS_ROOT},
      {"long serials that differ above 32 bits",
       longSerial,
       {basicConstraints(true), authorityKey({registeredID(kRid)}, otherLong), subjectAltName(registeredID(kRid))},
       CERT_CLASS_CA},
  };
  for (const auto& c : cases) {
    TbsCert tbs;
    // The cases give serials as bare contents, so the same octets can go into the certificate's
    // INTEGER here and into the authority key identifier.
    tbs.serial = element(0x02, {c.serial});
    tbs.extensions = c.extensions;
    ASN1Cert cert;
    readCert(cert, tbs.der());
    EVR_CERT_CLASS cls = static_cast<EVR_CERT_CLASS>(0);
    EXPECT_EQ(cert.certClass(cls), 0) << c.what;
    EXPECT_EQ(cls, c.cls) << c.what;
  }

  TbsCert unreadable;
  // The BOOLEAN claims two octets where the SEQUENCE has one left. The certificate still reads,
  // since an extension's value is an OCTET STRING to its reader; certClass, which has to look
  // inside, reports 2 and leaves the caller's class as it was.
  unreadable.extensions = {extension("2.5.29.19", hex("30 03 01 02 FF"))};
  ASN1Cert cert;
  readCert(cert, unreadable.der());
  EVR_CERT_CLASS cls = CERT_CLASS_CA;
  EXPECT_EQ(cert.certClass(cls), 2);
  EXPECT_EQ(cls, CERT_CLASS_CA);
  EXPECT_NE(cert.extraParse(), 0);
}

TEST(ASN1Cert, FirstPolicy) {
  // An extension that is missing and one that lists no policy give the same answer, 14; one whose
  // contents are no list of policies gives 2.
  const struct {
    const char* what;
    std::vector<Bytes> extensions;
    ParseStatus status;
  } cases[] = {
      {"none", {}, 14},
      {"two policies",
       {extension("2.5.29.32", element(0x30, {element(0x30, {oidElement("1.2.36.1.3.9")}),
                                              element(0x30, {oidElement("2.5.29.32.0")})}))},
       0},
      {"no policy", {extension("2.5.29.32", hex("30 00"))}, 14},
      {"unreadable", {extension("2.5.29.32", hex("30 03 02 01 00"))}, 2},
  };
  for (const auto& c : cases) {
    TbsCert tbs;
    tbs.extensions = c.extensions;
    ASN1Cert cert;
    readCert(cert, tbs.der());
    CDataBlock block;
    EXPECT_EQ(cert.getPolicy(block), c.status) << c.what;
    if (c.status == 0) {
      // The block holds the contents of the identifier without its 06 and length, and it comes
      // from the first policy; the second one is ignored.
      EXPECT_EQ(blockBytes(block), oidContents("1.2.36.1.3.9"));
    }
  }
}

TEST(ExtensionHldr, IdentifiersAndSetAs) {
  // The index in this table is the numeric value of the ExtType, so the order must follow the
  // enumeration. A type added at the end needs its entry here, a higher loop bound, and a new
  // out-of-range value below.
  const char* dotted[] = {"2.5.29.35", "2.5.29.14", "2.5.29.15", "2.5.29.17", "2.5.29.18", "2.5.29.19",
                          "2.5.29.32", "2.5.29.20", "2.5.29.24", "2.5.29.21", "2.5.29.23", "2.5.29.27"};
  for (int type = 0; type < 12; ++type) {
    OBJECT_IDENTIFIER oid;
    EXPECT_EQ(ExtensionHldr::setOI(oid, static_cast<ExtensionHldr::ExtType>(type)), 0);
    EXPECT_TRUE(oid == OBJECT_IDENTIFIER(dotted[type])) << dotted[type];
  }
  OBJECT_IDENTIFIER kept("1.2.3");
  // 12 is the first value past the table. The call gives 6 and keeps the identifier that the
  // caller passed in.
  EXPECT_EQ(ExtensionHldr::setOI(kept, static_cast<ExtensionHldr::ExtType>(12)), 6);
  EXPECT_TRUE(kept == OBJECT_IDENTIFIER("1.2.3"));

  KeyUsage usage;
  const unsigned char bits = 0x86;
  usage.m_contents.set(&bits, 1);
  ExtensionHldr critical;
  ASSERT_EQ(critical.setAs(ExtensionHldr::KEY_USAGE, &usage, 1), 0);
  // 5 octets of identifier, 3 of the critical BOOLEAN and 6 of the value make 14, 0x0E. The 01
  // before 86 was not set above: 0x86 is 1000 0110, and its one trailing zero bit is counted as
  // unused.
  EXPECT_EQ(toHex(encode(critical)), "30 0E 06 03 55 1D 0F 01 01 FF 04 04 03 02 01 86");
  EXPECT_EQ(critical.GetDERLengths().GetTotal(), 16u);
  ExtensionHldr plain;
  ASSERT_EQ(plain.setAs(ExtensionHldr::KEY_USAGE, &usage, 0), 0);
  // Not critical means that no BOOLEAN is written, not one that says FALSE: 5 + 6 = 11 octets,
  // 0x0B.
  EXPECT_EQ(toHex(encode(plain)), "30 0B 06 03 55 1D 0F 04 04 03 02 01 86");
  EXPECT_EQ(plain.setAs(ExtensionHldr::KEY_USAGE, nullptr, 0), 254);

  // getExt finds the first of a type, and nothing for one that is not there.
  Extensions list;
  // Two key usages stand in the list, the critical one ahead of the plain one, so criticalAbsent
  // tells which of them getExt returned.
  ASSERT_EQ(decode(list, element(0x30, {basicConstraints(false), encode(critical), encode(plain)})), 0);
  ASSERT_EQ(list.count(), 3u);
  EXPECT_EQ(list.getExt(ExtensionHldr::KEY_USAGE)->criticalAbsent, 0);
  EXPECT_EQ(list.getExt(ExtensionHldr::CRL_NUMBER), nullptr);
  EXPECT_EQ(list.getExt(static_cast<ExtensionHldr::ExtType>(-1)), nullptr);

  // A critical BOOLEAN of another length than one octet does not read.
  ExtensionHldr bad;
  EXPECT_EQ(decode(bad, element(0x30, {oidElement("2.5.29.15"), hex("01 02 00 FF"), hex("04 01 00")})), 254);
}

TEST(CertificateInfo, ExplicitWrappersHoldExactlyTheirElement) {
  TbsCert tbs;
  tbs.extensions = {basicConstraints(true)};
  const Bytes good = tbs.der();
  CertificateInfo info;
  ASSERT_EQ(decode(info, good), 0);
  EXPECT_EQ(info.versionPresent, 1);
  EXPECT_EQ(info.version.getValue(), 2);
  EXPECT_EQ(info.extensionsPresent, 1);

  // [3] around more than the extensions, [0] around nothing.
  TbsCert extra;
  extra.extensions = {basicConstraints(true)};
  // Built before the list is cleared, because it takes its extensions from there. The wrapper then
  // travels in uniqueIDs, which the builder writes as raw octets, and the emptied list keeps a
  // second [3] from being written.
  Bytes wrapped = element(0xA3, {element(0x30, extra.extensions), hex("05 00")});
  extra.extensions.clear();
  extra.uniqueIDs = wrapped;
  TbsCert empty;
  empty.version = hex("A0 00");
  for (const Bytes& der : {extra.der(), empty.der()}) {
    CertificateInfo bad;
    EXPECT_EQ(decode(bad, der), 254) << toHex(der);
  }
}

TEST(CertificateInfo, CopiesShareTheExtensions) {
  TbsCert tbs;
  tbs.extensions = {basicConstraints(true), subjectAltName(registeredID(kRid))};
  CertificateInfo source;
  ASSERT_EQ(decode(source, tbs.der()), 0);
  ASN1Object* first = source.extensions.getFirst();
  {
    CertificateInfo copy(source);
    EXPECT_EQ(first->getShareCount(), 2);
    EXPECT_EQ(encode(copy), tbs.der());
    CertificateInfo assigned;
    assigned = copy;
    // Self-assignment must not release the shared elements before taking them again; the count of
    // 3 below stands for source, copy and assigned.
    assigned = assigned;
    EXPECT_EQ(first->getShareCount(), 3);
    EXPECT_EQ(encode(assigned), tbs.der());
  }
  // Both copies are gone at the end of the block and have given back their shares, while the
  // source's elements live on.
  EXPECT_EQ(first->getShareCount(), 1);
  EXPECT_EQ(encode(source), tbs.der());
}

TEST(ASN1EdifactCert, SevenPlainMembers) {
  // Five BIT STRINGs, an INTEGER and an OCTET STRING, with no tags of their own to tell them
  // apart: position decides. The third has four unused bits, which shows up as index 2 below.
  const Bytes der = element(0x30, {hex("03 01 00"), hex("03 02 00 01"), hex("03 02 04 F0"), hex("03 01 00"),
                                   hex("03 03 00 0A 0B"), hex("02 01 07"), hex("04 02 CA FE")});
  ASN1EdifactCert edifact;
  ASSERT_EQ(decode(edifact, der), 0);
  EXPECT_EQ(edifact.bitStrings[2].unusedBits, 4);
  EXPECT_EQ(edifact.integer.getValue(), 7);
  EXPECT_EQ(encode(edifact), der);
  EXPECT_EQ(edifact.GetDERLengths().GetTotal(), der.size());
  // The INTEGER stands where the second BIT STRING is due, so that member counts as absent, 2.
  expectReadFails<ASN1EdifactCert>(element(0x30, {hex("03 01 00"), hex("02 01 07")}), 2);
}

}  // namespace cert_test
