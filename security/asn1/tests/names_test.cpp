/*
 * Checks distinguished names, general names and EDI party names against hand-written DER, in both
 * directions. Objects are filled through their own calls or read from a stream of hex-decoded
 * octets, then written again and compared as hex text, so a single wrong length octet shows.
 * Statuses are compared as plain numbers: 0 for success, and 2, 4 or 254 for the failures tried
 * here. One test also hands the library's output to a parser built on OpenSSL, so that agreement
 * does not rest on the library reading its own writing.
 */
#include <gtest/gtest.h>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"

namespace names_test {

namespace {

// For a Name the result still begins with the SEQUENCE identifier 30, and for a GeneralName with
// the tag of its choice, so what comes back is a whole element.
Bytes bodyOnly(ASN1Object& o) { return writeOf(o, nullptr, TAG::BODY_ONLY); }

ParseStatus readName(Name& n, const Bytes& der) {
  std::istringstream in(str(der));
  return n.Read(in, nullptr, TAG::BODY_ONLY);
}

}  // namespace

TEST(Name, AddCountryByteExact) {
  Name n;
  ASSERT_EQ(n.add(Name::COUNTRY, JString("AU")), 0);
  EXPECT_EQ(toHex(bodyOnly(n)), "30 0D 31 0B 30 09 06 03 55 04 06 13 02 41 55");
  // Counted from the inside: the identifier takes 5 octets and the text 4, making 9; the SEQUENCE,
  // SET and outer SEQUENCE headers add 2 each, giving 15.
  EXPECT_EQ(n.GetDERLengths().GetTotal(), 15u);
  EXPECT_EQ(n.add(Name::COUNTRY, JString("AUS")), 4);
  EXPECT_EQ(n.add(static_cast<Name::Attrib>(7), JString("x")), 4);
  EXPECT_EQ(n.rdnSequence.count(), 1u);  // unchanged by the refusals
}

TEST(Name, AttributesInCallOrderAndLookUp) {
  Name n;
  ASSERT_EQ(n.add(Name::COUNTRY, JString("AU")), 0);
  ASSERT_EQ(n.add(Name::ORGANISATION, JString("Morvane Pty Ltd")), 0);
  ASSERT_EQ(n.add(Name::COMMON_NAME, JString("Jane Citizen")), 0);
  Bytes der = bodyOnly(n);

  // An independent DER reader sees the three attributes in that order.
  EXPECT_EQ(referenceNameAttributes(str(der)), (std::vector<std::string>{"C", "O", "CN"}));

  JString text;
  EXPECT_EQ(n.getAttrib(Name::ORGANISATION, text), 0);
  EXPECT_STREQ(text.c_str(), "Morvane Pty Ltd");
  EXPECT_EQ(n.getAttrib(Name::COMMON_NAME, text), 0);
  EXPECT_STREQ(text.c_str(), "Jane Citizen");
  // A marker value, to prove that a failed lookup leaves the caller's string alone.
  text = "unchanged";
  EXPECT_EQ(n.getAttrib(Name::LOCALITY, text), 254);
  EXPECT_STREQ(text.c_str(), "unchanged");
  EXPECT_EQ(Name().getAttrib(Name::COMMON_NAME, text), 254);

  Name back;
  ASSERT_EQ(readName(back, der), 0);
  EXPECT_EQ(toHex(bodyOnly(back)), toHex(der));
}

TEST(Name, OnlyFirstAssertionOfEachRdnCounts) {
  // One RDN: organisation first, then common name.
  Name n;
  RelativeDistName* rdn = static_cast<RelativeDistName*>(n.rdnSequence.newObject());
  rdn->set(OBJECT_IDENTIFIER(Name::s_org, 4), JString("Org"));
  rdn->set(OBJECT_IDENTIFIER(Name::s_name, 4), JString("CN"));
  n.rdnSequence.addObject(rdn);
  JString text;
  // Lookup compares the first assertion of an RDN, so the organisation is found, while the common
  // name stored behind it gives 254 as if absent.
  EXPECT_EQ(n.getAttrib(Name::ORGANISATION, text), 0);
  EXPECT_EQ(n.getAttrib(Name::COMMON_NAME, text), 254);
}

TEST(Name, UniqueIdentifierAsBitString) {
  Name n;
  ASSERT_EQ(n.add(Name::UNIQUE_ID, JString("1.2.3")), 0);
  EXPECT_EQ(toHex(bodyOnly(n)), "30 0D 31 0B 30 09 06 03 55 04 2D 03 02 2A 03");
  JString text;
  EXPECT_EQ(n.getAttrib(Name::UNIQUE_ID, text), 0);
  EXPECT_STREQ(text.c_str(), "1.2.3");
  Name empty;
  RelativeDistName* rdn = static_cast<RelativeDistName*>(empty.rdnSequence.newObject());
  rdn->setAsBitStr(OBJECT_IDENTIFIER(Name::s_uniqueID, 4), JString(""));
  empty.rdnSequence.addObject(rdn);
  EXPECT_EQ(empty.getAttrib(Name::UNIQUE_ID, text), 254);
}

TEST(Name, ValuesKeepTheirIdentifiers) {
  // UTF8String, BMPString and T61String values are kept as they came.
  Bytes der =
      hex("30 2D 31 0D 30 0B 06 03 55 04 03 0C 04 4A 6F 73 65"
          " 31 0E 30 0C 06 03 55 04 0A 1E 05 00 41 00 42 00"
          " 31 0C 30 0A 06 03 55 04 07 14 03 61 62 63");
  Name n;
  // The BMPString has 5 octets, not a whole number of two-octet characters, and must still come
  // back unchanged. The outer length 2D is 45, the sum of RDNs of 15, 16 and 14 octets.
  ASSERT_EQ(readName(n, der), 0);
  EXPECT_EQ(toHex(bodyOnly(n)), toHex(der));
  JString text;
  EXPECT_EQ(n.getAttrib(Name::COMMON_NAME, text), 0);
  EXPECT_STREQ(text.c_str(), "Jose");
  EXPECT_EQ(n.getAttrib(Name::LOCALITY, text), 0);
  EXPECT_STREQ(text.c_str(), "abc");
}

TEST(Name, ReadFailures) {
  const char* cases[] = {
      "31 00",                                // not a SEQUENCE
      "",                                     // nothing
      "30 0D 31 0B 30 09 06 03 55 04 06 13",  // cut short
      "30 05 31 03 02 01 00",                 // an RDN element that is no assertion
  };
  for (const char* der : cases) {
    Name n;
    // All four give 254. The third promises 13 octets after its header but has 10; the fourth has
    // an INTEGER where the SET should hold a SEQUENCE.
    EXPECT_EQ(readName(n, hex(der)), 254) << der;
  }
  // Read as a plain element a Name expects its identifier twice.
  Name n;
  // The outer header is taken from 30 0D, and then 31 stands where the Name's own 30 is expected.
  std::istringstream in(str(hex("30 0D 31 0B 30 09 06 03 55 04 06 13 02 41 55")));
  EXPECT_EQ(n.Read(in, nullptr, TAG::EXPLICIT), 254);
}

TEST(Name, AssignmentSharesRdns) {
  Name a;
  a.add(Name::COMMON_NAME, JString("x"));
  {
    Name b;
    b = a;
    // Both names now point to the same RDN object, so its count is 2 until b is destroyed at the
    // end of the block.
    EXPECT_EQ(a.rdnSequence.getFirst()->getShareCount(), 2);
    EXPECT_EQ(toHex(bodyOnly(b)), toHex(bodyOnly(a)));
  }
  EXPECT_EQ(a.rdnSequence.getFirst()->getShareCount(), 1);
  Name c(a);
  // Copy construction shares as well: the pointers are equal, so a change made to the RDN through
  // one name shows in the other.
  EXPECT_EQ(a.rdnSequence.getFirst(), c.rdnSequence.getFirst());
}

TEST(GeneralName, ChoicesByteExact) {
  const struct {
    const char* der;
    int choice;
  } cases[] = {
      {"82 0B 65 78 61 6D 70 6C 65 2E 63 6F 6D", GeneralName::DNS_NAME},
      {"81 03 61 40 62", GeneralName::RFC822_NAME},
      {"86 05 68 74 74 70 3A", GeneralName::URI},
      {"87 04 7F 00 00 01", GeneralName::IP_ADDRESS},
      {"88 03 2A 03 04", GeneralName::REGISTERED_ID},
      {"A0 0A 06 03 2A 03 04 A0 03 0C 01 78", GeneralName::OTHER_NAME},
      {"A3 02 30 00", GeneralName::X400_ADDRESS},
      {"A4 11 30 0F 31 0D 30 0B 06 03 55 04 03 13 04 4E 61 6D 65", GeneralName::DIRECTORY_NAME},
      {"A5 05 A1 03 13 01 50", GeneralName::EDI_PARTY_NAME},
      {"A5 0A A0 03 14 01 41 A1 03 13 01 50", GeneralName::EDI_PARTY_NAME},
  };
  for (const auto& c : cases) {
    GeneralName g;
    std::istringstream in(str(hex(c.der)));
    ASSERT_EQ(g.Read(in, nullptr, TAG::BODY_ONLY), 0) << c.der;
    // The choice follows from the tag number: 87 is context-specific 7, an IP address. A5 replaces
    // the SEQUENCE identifier of the EDI party name, whereas A4 wraps a complete Name that keeps
    // its own 30.
    EXPECT_EQ(g.choice, c.choice) << c.der;
    EXPECT_EQ(toHex(bodyOnly(g)), toHex(hex(c.der)));
    EXPECT_EQ(g.GetDERLengths().GetTotal(), hex(c.der).size()) << c.der;
  }
  // The same DNS name with the constructed bit set, A2 instead of 82, is accepted too.
  GeneralName constructedDns;
  std::istringstream in(str(hex("A2 0B 65 78 61 6D 70 6C 65 2E 63 6F 6D")));
  ASSERT_EQ(constructedDns.Read(in, nullptr, TAG::BODY_ONLY), 0);
  EXPECT_EQ(constructedDns.choice, GeneralName::DNS_NAME);

  GeneralName none;
  ParseStatus st;
  // With no choice made there is nothing to write: the output is empty and the status is 254.
  EXPECT_TRUE(writeOf(none, nullptr, TAG::BODY_ONLY, &st).empty());
  EXPECT_EQ(st, 254);
  GeneralName unknown;
  std::istringstream bad(str(hex("89 01 00")));
  // Tag number 9 matches no choice, which a lone GeneralName reports as 2; inside GeneralNames the
  // same tag makes the whole read fail with 254.
  EXPECT_EQ(unknown.Read(bad, nullptr, TAG::BODY_ONLY), 2);
}

TEST(GeneralName, DirectoryNameAndEdiPartyBuilt) {
  GeneralName g;
  g.SetChoice(GeneralName::DIRECTORY_NAME);
  g.directoryName.add(Name::COUNTRY, JString("AU"));
  EXPECT_EQ(toHex(bodyOnly(g)), "A4 0F 30 0D 31 0B 30 09 06 03 55 04 06 13 02 41 55");

  EDIPartyName edi;
  // The party name is written as a PrintableString without a choice being set first, and the
  // untouched name assigner is left out.
  edi.partyName.printableString.m_contents.set("P", 1);
  EXPECT_EQ(toHex(encode(edi)), "30 05 A1 03 13 01 50");
  EXPECT_EQ(edi.GetDERLengths().GetTotal(), 7u);
  EDIPartyName back;
  std::istringstream in(str(hex("30 05 A1 03 13 01 50")));
  ASSERT_EQ(back.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(back.nameAssignerPresent, 0);

  // A required member that is absent leaves the whole element absent, with
  // the stream back where it began.
  EDIPartyName noParty;
  // An ENUMERATED stands where the party name's A1 is required.
  std::istringstream wrong(str(hex("30 03 0A 01 06")));
  EXPECT_EQ(noParty.Read(wrong, nullptr, TAG::EXPLICIT), 2);
  EXPECT_EQ(wrong.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), 0);

  DirectoryString d;
  d.choice = 7;
  ParseStatus st;
  writeOf(d, nullptr, TAG::BODY_ONLY, &st);
  EXPECT_EQ(st, 254);
  // The length agrees with the writer: a choice that cannot be written counts as 0 octets.
  EXPECT_EQ(d.GetDERLengths().GetTotal(), 0u);
}

TEST(GeneralNames, SequenceOfChoices) {
  Bytes der = hex("30 13 82 0B 65 78 61 6D 70 6C 65 2E 63 6F 6D 87 04 7F 00 00 01");
  GeneralNames names;
  std::istringstream in(str(der));
  ASSERT_EQ(names.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(names.count(), 2u);
  ASSERT_NE(names.getObject(GeneralName::IP_ADDRESS), nullptr);
  EXPECT_EQ(names.getObject(GeneralName::IP_ADDRESS)->iPAddress.m_contents[0], 0x7F);
  EXPECT_EQ(names.getObject(GeneralName::REGISTERED_ID), nullptr);
  EXPECT_EQ(GeneralNames().getObject(GeneralName::DNS_NAME), nullptr);
  EXPECT_EQ(toHex(encode(names)), toHex(der));

  GeneralNames bad;
  std::istringstream badIn(str(hex("30 05 82 01 61 89 00")));
  EXPECT_EQ(bad.Read(badIn, nullptr, TAG::EXPLICIT), 254);  // unknown choice inside the set
  // The DNS name read before the failure stays in the list, so a failed read does not leave it
  // empty.
  EXPECT_EQ(bad.count(), 1u);
}

}  // namespace names_test
