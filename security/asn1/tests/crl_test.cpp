// The revocation list: entries, the to-be-signed list, the signed list with
// its signing-authority queries, and the entry extension values.
#include <gtest/gtest.h>

#include "security/asn1/tests/x509der.h"

namespace crl_test {

namespace {

const char* kRid = "1.2.36.1.3.1";

// The argument is the complete DER of the extension's value, such as 0A 01 01 for an ENUMERATED of
// 1.
Bytes reasonCode(const char* octet) { return extension("2.5.29.21", hex(octet)); }
// Either part may be left out: an empty serial gives an identifier with names alone.
Bytes authorityKey(const std::vector<Bytes>& names, const Bytes& serial) {
  return extension("2.5.29.35", authorityKeyId(names, serial));
}

}  // namespace

// Each list must come back octet for octet, since a signature covers the exact encoding.
// Afterwards the same lists are read once more to check what the fields hold, above all that an
// absent optional part differs from an empty one.
TEST(CertificateList, ReadsAndWritesBackByteForByte) {
  TbsList twoEntries;
  twoEntries.revoked = element(0x30, {revokedEntry(hex("01"), utcTime("010702000000Z")),
                                      revokedEntry(hex("02"), utcTime("010703000000Z"), {reasonCode("0A 01 01")})});
  twoEntries.extensions = {authorityKey({registeredID(kRid)}, hex("01 02")), extension("2.5.29.20", hex("02 01 07"))};
  TbsList noRevoked;
  // Leaves out both the version and the revoked list, so the reader has to step over two absent
  // optional elements.
  noRevoked.version.clear();
  TbsList emptyRevoked;
  // An empty SEQUENCE is present with no entries; it must not be dropped on writing.
  emptyRevoked.revoked = hex("30 00");
  TbsList generalized;
  generalized.thisUpdate = generalizedTime("20500101000000Z");
  generalized.nextUpdate = generalizedTime("20500201000000Z");
  // The leading 00 keeps the serial number positive, as FF alone would set the sign bit. At seven
  // octets it is also wider than 32 bits, and it has to survive the round trip.
  generalized.revoked = element(0x30, {revokedEntry(hex("00 FF 01 02 03 04 05"), generalizedTime("20500102000000Z"))});

  const struct {
    const char* what;
    // The table refers to the lists above rather than copying them, so they have to outlive it.
    const TbsList& tbs;
  } cases[] = {
      {"two entries", twoEntries},
      {"no revoked list", noRevoked},
      {"empty revoked list", emptyRevoked},
      {"GeneralizedTime", generalized},
  };
  for (const auto& c : cases) {
    const Bytes der = revocationListOf(c.tbs.der());
    CertificateList list;
    ASSERT_EQ(decode(list, der), 0) << c.what;
    EXPECT_EQ(encode(list), der) << c.what;
    EXPECT_EQ(list.GetDERLengths().GetTotal(), der.size()) << c.what;
  }

  CertificateList list;
  ASSERT_EQ(decode(list, revocationListOf(twoEntries.der())), 0);
  TBSCertList& tbs = list.tbsCertList;
  // The three flags add up to 3 when each of them is 1.
  EXPECT_EQ(tbs.versionPresent + tbs.revokedCertificatesPresent + tbs.crlExtensionsPresent, 3);
  ASSERT_EQ(tbs.revokedCertificates.count(), 2u);
  // getFirst and getNext move a position kept in the list itself, so they must be called in this
  // order, with no other walk of the same list in between. They return the base type, hence the
  // casts.
  auto* first = static_cast<RevokedCertificate*>(tbs.revokedCertificates.getFirst());
  auto* second = static_cast<RevokedCertificate*>(tbs.revokedCertificates.getNext());
  EXPECT_EQ(first->crlEntryExtensionsPresent, 0);
  EXPECT_EQ(first->userCertificate.getValue(), 1);
  // The UTCTime year 01 is widened to 2001, so dates of either form compare as the same kind of
  // text.
  EXPECT_STREQ(first->revocationDate.date().generalizedTime().c_str(), "20010702000000Z");
  ASSERT_EQ(second->crlEntryExtensionsPresent, 1);
  ExtensionHldr* reason = second->crlEntryExtensions.getExt(ExtensionHldr::REASON_CODE);
  ASSERT_NE(reason, nullptr);
  CRLReason value;
  // The extension holds its value as undecoded octets, so the reason takes a second decoding of
  // its own.
  ASSERT_EQ(decode(value, blockBytes(reason->extnValue.m_contents)), 0);
  EXPECT_EQ(value.reason, CRLReason::KEY_COMPROMISE);

  CertificateList none;
  ASSERT_EQ(decode(none, revocationListOf(noRevoked.der())), 0);
  EXPECT_EQ(none.tbsCertList.versionPresent + none.tbsCertList.revokedCertificatesPresent, 0);
  CertificateList empty;
  ASSERT_EQ(decode(empty, revocationListOf(emptyRevoked.der())), 0);
  EXPECT_EQ(empty.tbsCertList.revokedCertificatesPresent, 1);
  EXPECT_EQ(empty.tbsCertList.revokedCertificates.count(), 0u);
  CertificateList later;
  ASSERT_EQ(decode(later, revocationListOf(generalized.der())), 0);
  EXPECT_EQ(later.tbsCertList.thisUpdate.choice, ChoiceOfTime::GENERALIZED_TIME);
  EXPECT_EQ(later.tbsCertList.thisUpdate.date().year(), 2050);
}

// All of these are refused with 254 rather than 2: once the list has begun, a part that does not
// fit is an error, not an absent element.
TEST(CertificateList, ReadFailures) {
  TbsList noNextUpdate;
  // X.509 makes nextUpdate optional, but this reader requires it.
  noNextUpdate.nextUpdate.clear();
  // The copy is taken before the entries are added below, so it stays the variant in which nothing
  // follows.
  TbsList noNextUpdateNorMore = noNextUpdate;
  noNextUpdate.revoked = element(0x30, {revokedEntry(hex("01"), utcTime("010702000000Z"))});
  TbsList badEntryExtensions;
  // An INTEGER stands where an extension should. The good second entry makes sure that the failure
  // of the first is not passed over by reading on.
  badEntryExtensions.revoked = element(0x30, {revokedEntry(hex("01"), utcTime("010702000000Z"), {hex("02 01 00")}),
                                              revokedEntry(hex("02"), utcTime("010702000000Z"))});
  TbsList wrapperHoldsMore;  // [0] around the extensions and one element more, where it follows no revoked list
  // The raw octets go in through the revoked field, which puts them at the place where the
  // extensions' own [0] would come.
  wrapperHoldsMore.revoked = element(0xA0, {element(0x30, {extension("2.5.29.20", hex("02 01 07"))}), hex("05 00")});

  const struct {
    const char* what;
    Bytes tbs;
    ParseStatus status;
  } cases[] = {
      {"no nextUpdate, entries follow", noNextUpdate.der(), 254},
      {"no nextUpdate, nothing follows", noNextUpdateNorMore.der(), 254},
      {"entry extensions that do not read", badEntryExtensions.der(), 254},
      {"[0] around more than the extensions", wrapperHoldsMore.der(), 254},
  };
  for (const auto& c : cases) {
    CertificateList list;
    EXPECT_EQ(decode(list, revocationListOf(c.tbs)), c.status) << c.what;
  }
}

// Both queries look up the authority key identifier and fill a block. The CA comes from a
// registeredID name, and without one the status is 15; the serial comes out as four octets, lowest
// first, so 01 02 (258) gives 02 01 00 00. A missing serial and one beyond 32 bits both succeed
// with four zeros, so a caller cannot tell them apart from the result.
TEST(CertificateList, SigningAuthority) {
  const Bytes dirName = element(0xA4, {commonName("Morvane CA")});
  const struct {
    const char* what;
    std::vector<Bytes> extensions;
    ParseStatus caStatus;
    ParseStatus serialStatus;
    const char* serial;
  } cases[] = {
      {"registeredID and serial", {authorityKey({registeredID(kRid)}, hex("01 02"))}, 0, 0, "02 01 00 00"},
      {"directoryName", {authorityKey({dirName}, hex("05"))}, 15, 0, "05 00 00 00"},
      {"no serial", {authorityKey({registeredID(kRid)}, {})}, 0, 0, "00 00 00 00"},
      {"serial beyond 32 bits", {authorityKey({registeredID(kRid)}, hex("01 02 03 04 05"))}, 0, 0, "00 00 00 00"},
      {"no authority key identifier", {extension("2.5.29.20", hex("02 01 07"))}, 15, 15, ""},
      {"no extensions", {}, 15, 15, ""},
      {"a value that does not read", {extension("2.5.29.35", hex("04 00"))}, 15, 15, ""},
  };
  for (const auto& c : cases) {
    TbsList tbs;
    tbs.extensions = c.extensions;
    CertificateList list;
    // The list itself reads in each case, even where the identifier's value is malformed: that
    // value is decoded when a query asks for it.
    ASSERT_EQ(decode(list, revocationListOf(tbs.der())), 0) << c.what;
    // Fills the result blocks with a marker, to show that a query that fails leaves its output as
    // it was.
    const unsigned char untouched = 0xEE;
    CDataBlock ca(&untouched, 1), serial(&untouched, 1);
    EXPECT_EQ(list.getCaCaID(ca), c.caStatus) << c.what;
    // The result is the identifier's contents octets alone, without the 06 and the length.
    EXPECT_EQ(toHex(blockBytes(ca)), c.caStatus ? "EE" : toHex(oidContents(kRid))) << c.what;
    EXPECT_EQ(list.getSignerSerialNo(serial), c.serialStatus) << c.what;
    EXPECT_EQ(toHex(blockBytes(serial)), c.serialStatus ? "EE" : c.serial) << c.what;
  }
}

TEST(CRLReason, OneOctetEnumerated) {
  CRLReason reason;
  EXPECT_EQ(reason.set(CRLReason::KEY_COMPROMISE), 0);
  EXPECT_EQ(toHex(encode(reason)), "0A 01 01");
  EXPECT_EQ(reason.GetDERLengths().GetTotal(), 3u);

  CRLReason read;
  ASSERT_EQ(decode(read, hex("0A 01 08")), 0);
  EXPECT_EQ(read.reason, CRLReason::REMOVE_FROM_CRL);
  // Any other length is refused, not read as its first octet.
  for (const char* der : {"0A 02 00 01", "0A 00"}) {
    CRLReason bad;
    EXPECT_EQ(decode(bad, hex(der)), 254) << der;
  }
  // Another identifier means that no reason is present (2), while the right identifier with a
  // wrong length is an error (254).
  expectReadFails<CRLReason>(hex("02 01 01"), 2);

  // Runs past both ends of the range and over the gap: 7 is not assigned, 8 is.
  for (long value = -1; value <= 10; ++value)
    EXPECT_EQ(CRLReason::ThisIsAValidReason(value), (value >= 0 && value <= 6) || value == 8) << value;
}

TEST(HoldInstructionCode, ThreeInstructions) {
  HoldInstructionCode code;
  EXPECT_EQ(code.set(HoldInstructionCode::CALL_ISSUER), 0);
  EXPECT_EQ(code.get(), HoldInstructionCode::CALL_ISSUER);
  // The first two arcs share an octet, 1 * 40 + 2 = 0x2A; 840 = 6 * 128 + 72 gives 86 48, and
  // 10040 = 78 * 128 + 56 gives CE 38.
  EXPECT_EQ(toHex(encode(code)), "06 07 2A 86 48 CE 38 02 02");
  // A value outside the enumeration still returns 0 but changes nothing; the earlier instruction
  // stays, and get is what shows it.
  EXPECT_EQ(code.set(static_cast<HoldInstructionCode::INSTRUCTION>(3)), 0);
  EXPECT_EQ(code.get(), HoldInstructionCode::CALL_ISSUER);
  code.set(HoldInstructionCode::REJECT);
  EXPECT_EQ(toHex(encode(code)), "06 07 2A 86 48 CE 38 02 03");
  EXPECT_EQ(code.get(), HoldInstructionCode::REJECT);

  HoldInstructionCode other;
  // An identifier under the same arc that is none of the three reads without error; get then
  // answers NONE.
  ASSERT_EQ(decode(other, oidElement("1.2.840.10040.2.4")), 0);
  EXPECT_EQ(other.get(), HoldInstructionCode::NONE);
  for (int value = -1; value <= 3; ++value)
    EXPECT_EQ(HoldInstructionCode::ThisIsAValidINSTRUCTION(value), value >= 0 && value <= 2) << value;
}

}  // namespace crl_test
