// The response, status, revocation and error types of the
// certificate-management messages, the header, the body and the message:
// encodings, the CHOICE types, reads that stay inside their element, and
// copies.
#include <gtest/gtest.h>

#include <memory>

#include "security/asn1/tests/cmpder.h"

namespace cmpmsg_test {

namespace {

// Checks the certificate-management types by comparing octets written out by hand with what the
// objects read and write. The DER pieces come from cmpder.h and the small builders below; most
// samples go through expectRoundTrip(), while malformed ones go to expectReadFails() with the
// status they must give. Throughout, 2 answers a required member that is not there and 254 a
// malformed or unfinished value. Optional members follow their Present flags and CHOICE types
// their choice, so a test sets these along with the contents. The last test follows share counts
// through copies whose source is destroyed first.
const Bytes kStatusOk = hex("30 03 02 01 00");

// Reads the octets, checks that the stream stopped exactly at their end, then writes the object
// back and compares. The length check comes after the write and holds the computed total to the
// octets really produced. CHOICE types have no tag of their own and need BODY_ONLY as the rule. A
// failed ASSERT leaves this helper but not the calling test.
template <typename T>
void expectRoundTrip(const Bytes& der, TAG::EncRule rule = TAG::EXPLICIT) {
  T object;
  std::istringstream in(str(der));
  ASSERT_EQ(object.Read(in, nullptr, rule), 0) << toHex(der);
  EXPECT_EQ(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), static_cast<long long>(der.size()));
  EXPECT_EQ(toHex(writeOf(object, nullptr, rule)), toHex(der));
  EXPECT_EQ(object.GetDERLengths().GetTotal(), der.size());
}

// A header of dNSName "a" to "a" with the members given after them.
Bytes header(const std::vector<Bytes>& optional = {}) {
  // Version 0 and two dNSNames of one letter make 9 octets, so the header without optional members
  // is 30 09 and 11 octets long. Later tests count on these numbers.
  std::vector<Bytes> parts{hex("02 01 00 82 01 61 82 01 61")};
  parts.insert(parts.end(), optional.begin(), optional.end());
  return element(0x30, parts);
}

// Carries its own SEQUENCE identifier 30; where a sample needs it under an IMPLICIT tag,
// retagged() replaces that octet.
Bytes certificate() { return certificateOf(TbsCert().der()); }

Bytes revocationList() { return revocationListOf(TbsList().der()); }

// A CertResponse: request 1, status 0, and the key pair when given.
Bytes certResponse(const Bytes& keyPair = {}) { return element(0x30, {hex("02 01 01"), kStatusOk, keyPair}); }

}  // namespace

TEST(StatusInfo, Encodings) {
  PKIStatusInfo s;
  s.status.setValue(0);
  EXPECT_EQ(toHex(encode(s)), "30 03 02 01 00");
  s.failInfo.m_contents.set("\x04", 1);
  s.failInfoPresent = 1;
  // The BIT STRING contents are the unused-bits octet 00 followed by 04, which makes 3 + 4 = 7
  // octets of body and 9 in total.
  EXPECT_EQ(toHex(encode(s)), "30 07 02 01 00 03 02 00 04");
  EXPECT_EQ(s.GetDERLengths().GetTotal(), 9u);
  PKIFailureInfo fresh;
  EXPECT_EQ(fresh.unusedBits, 0);

  PKIStatusInfo read;
  ASSERT_EQ(decode(read, hex("30 07 02 01 02 03 02 00 04")), 0);
  EXPECT_EQ(read.status.getValue(), 2);
  EXPECT_EQ(read.failInfoPresent, 1);
  // A BIT STRING stands where the status INTEGER is required, so the member counts as absent and
  // the read gives 2. In the next line the status is there but a NULL is left over inside the
  // element, which gives 254.
  expectReadFails<PKIStatusInfo>(hex("30 03 03 01 00"), 2);
  expectReadFails<PKIStatusInfo>(hex("30 05 02 01 00 05 00"), 254);
}

TEST(CertResponses, EncodingsAndTheResponseList) {
  CertRepContent empty;
  // The response list is a required member: it is written as 30 00 even when empty, and leaving it
  // out makes the read below give 2.
  EXPECT_EQ(toHex(encode(empty)), "30 02 30 00");
  expectRoundTrip<CertRepContent>(hex("30 02 30 00"));
  expectReadFails<CertRepContent>(element(0x30, {retagged(0xA1, certificate())}), 2);

  // A response without a key pair ends with its own element: the next
  // response is the list's second element, not its key pair.
  const Bytes two = element(0x30, {certResponse(), certResponse(hex("30 00"))});
  CertResponses list;
  ASSERT_EQ(decode(list, two), 0);
  ASSERT_EQ(list.count(), 2u);
  // The set hands out ASN1Object pointers that it still owns. getNext() continues from the set's
  // own read position, so getFirst() has to come before it.
  auto* first = static_cast<CertResponse*>(list.getFirst());
  auto* second = static_cast<CertResponse*>(list.getNext());
  EXPECT_EQ(first->certifiedKeyPairPresent, 0);
  EXPECT_EQ(second->certifiedKeyPairPresent, 1);
  EXPECT_EQ(toHex(encode(list)), toHex(two));

  // Every member of a key pair, and the CA's certificate.
  const Bytes keyPair = element(
      0x30, {retagged(0xA0, certificate()), retagged(0xA1, fullEncryptedValue()), retagged(0xA2, fullEncryptedValue()),
             element(0xA3, {hex("02 01 01"), element(0x30, {singlePubInfo()})})});
  // The optional CA certificate stands under [1] before the list, whose SEQUENCE tag tells the two
  // apart.
  const Bytes content = element(0x30, {retagged(0xA1, certificate()), element(0x30, {certResponse(keyPair)})});
  expectRoundTrip<CertRepContent>(content);
  CertRepContent read;
  ASSERT_EQ(decode(read, content), 0);
  EXPECT_EQ(read.caPubPresent, 1);
  EXPECT_EQ(read.caPub.readComplete, 1);
  auto* response = static_cast<CertResponse*>(read.response.getFirst());
  ASSERT_NE(response, nullptr);
  const CertifiedKeyPair& k = response->certifiedKeyPair;
  // One sum checks the four flags together: it reaches 4 when each of them is 1.
  EXPECT_EQ(k.certificatePresent + k.encryptedCertPresent + k.privateKeyPresent + k.publicationInfoPresent, 4);
}

TEST(Revocation, DetailsAndLists) {
  RevDetails details;
  // A default object still writes its three required members, 30 00, 03 01 01 and 30 00: 2 + 3 + 2
  // = 7 octets. The optional date between the last two is left out.
  EXPECT_EQ(toHex(encode(details)), "30 07 30 00 03 01 01 30 00");
  expectRoundTrip<RevDetails>(hex("30 07 30 00 03 01 01 30 00"));

  // Without crlEntryDetails the details are absent; inside a list, the list
  // is malformed.
  const Bytes short_ = element(0x30, {hex("30 00 03 01 01"), generalizedTime("20010701000000Z")});
  expectReadFails<RevDetails>(short_, 2);
  expectReadFails<RevReqContent>(element(0x30, {short_}), 254);

  const Bytes full = element(0x30, {fullCertTemplate(), hex("03 02 01 40"), generalizedTime("20010701000000Z"),
                                    element(0x30, {extension("2.5.29.21", hex("0A 01 01"))})});
  expectRoundTrip<RevReqContent>(element(0x30, {full, hex("30 07 30 00 03 01 01 30 00")}));

  RevRepContent answer;
  answer.status.status.setValue(0);
  // With no certificate ids and no lists filled in, the answer is its status alone, without empty
  // [0] or [1] elements.
  EXPECT_EQ(toHex(encode(answer)), "30 05 30 03 02 01 00");
  const Bytes ids = element(0xA0, {element(0x30, {registeredID("1.2.36.1.3.1"), hex("02 01 07")})});
  // The [0] wraps a list of one certificate id and the [1] a list of two revocation lists, hence
  // the counts 1 and 2 below.
  const Bytes rep = element(0x30, {kStatusOk, ids, element(0xA1, {revocationList(), revocationList()})});
  expectRoundTrip<RevRepContent>(rep);
  RevRepContent read;
  ASSERT_EQ(decode(read, rep), 0);
  EXPECT_EQ(read.revCerts.count(), 1u);
  EXPECT_EQ(read.crls.count(), 2u);
}

TEST(FreeText, Alternatives) {
  PKIFreeText text;
  text.SetChoice(PKIFreeText::IA5_TEXT);
  text.ia5Text.m_contents.set("ab", 2);
  EXPECT_EQ(toHex(encodeChoice(text)), "80 02 61 62");
  EXPECT_EQ(text.GetDERLengths().GetTotal(), 4u);

  PKIFreeText read;
  ASSERT_EQ(decodeChoice(read, hex("81 01 41")), 0);
  EXPECT_EQ(read.choice, PKIFreeText::PRINTABLE_TEXT);
  EXPECT_EQ(toHex(blockBytes(read.printableText.m_contents)), "41");
  // The 81 on the wire selects the alternative; the object's own tag becomes that of the string
  // type, universal 19.
  EXPECT_TRUE(read.m_tag == TAG(19, TAG::PRIMITIVE, TAG::UNIVERSAL));

  // In turn: the universal IA5String tag instead of a context tag, [0] marked as constructed, and
  // a length of 3 with two octets left to read.
  for (const Bytes& bad : {hex("16 02 61 62"), hex("A0 02 61 62"), hex("80 03 61 62")}) {
    PKIFreeText t;
    EXPECT_EQ(decodeChoice(t, bad), 254) << toHex(bad);
  }
  PKIFreeText none;
  // Starts at 0 so that the 254 below can only have been set by the write.
  ParseStatus st = 0;
  EXPECT_EQ(toHex(encodeChoice(none, &st)), "");
  EXPECT_EQ(st, 254);
}

TEST(ErrorMessages, DetailsUnderTheirOwnTag) {
  ErrorDetails none;
  std::ostringstream out;
  EXPECT_EQ(none.WriteBody(out), 254);
  EXPECT_TRUE(out.str().empty());
  // The lengths must agree with the empty output: an unset CHOICE counts for nothing, not even a
  // tag and a zero length.
  const DERLengths zero = none.GetDERLengths();
  EXPECT_EQ(zero.tagLen + zero.lenLen + zero.bodyLen, 0u);

  ErrorMsgContent error;
  error.statusInfo.status.setValue(2);
  error.errorCode.setValue(7);
  // Choice, text and flag are set separately: the choice says which string is written, the flag
  // whether the details are written at all.
  error.errorDetails.SetChoice(ErrorDetails::PRINTABLE_TEXT);
  error.errorDetails.printableText.m_contents.set("A", 1);
  error.errorDetailsPresent = 1;
  const Bytes written = encode(error);
  // The string 13 01 41 sits inside a second element with the same tag, 13 03. The body is 5
  // octets of status, 3 of code and 5 of details, 13 or 0D in all.
  EXPECT_EQ(toHex(written), "30 0D 30 03 02 01 02 02 01 07 13 03 13 01 41");
  EXPECT_EQ(error.GetDERLengths().GetTotal(), written.size());

  ErrorMsgContent read;
  ASSERT_EQ(decode(read, written), 0);
  EXPECT_EQ(read.errorDetailsPresent, 1);
  EXPECT_EQ(read.errorDetails.choice, ErrorDetails::PRINTABLE_TEXT);
  EXPECT_EQ(toHex(blockBytes(read.errorDetails.printableText.m_contents)), "41");
  EXPECT_TRUE(read.errorDetails.m_tag == TAG(19, TAG::PRIMITIVE, TAG::UNIVERSAL));

  // An IA5String element holding a PrintableString keeps both tags.
  expectRoundTrip<ErrorMsgContent>(hex("30 0D 30 03 02 01 02 02 01 07 16 03 13 01 41"));
  expectRoundTrip<ErrorMsgContent>(hex("30 0D 30 03 02 01 02 02 01 07 16 03 16 01 41"));

  // Flagged without a choice: nothing of the details is written.
  ErrorMsgContent unset;
  unset.errorDetailsPresent = 1;
  ParseStatus st = 0;
  // Only the identifier octet is compared; the failure itself is told by the status.
  EXPECT_EQ(toHex(writeOf(unset, nullptr, TAG::EXPLICIT, &st)).substr(0, 2), "30");
  EXPECT_EQ(st, 254);

  // The outer lengths fit their contents, so it is the element after the error code that makes
  // these reads fail. In the last row the inner string takes 3 of the 5 octets and a NULL remains.
  const struct {
    const char* what;
    Bytes der;
  } bad[] = {
      {"another element after the code", hex("30 0A 30 03 02 01 02 02 01 07 04 00")},
      {"no string inside", hex("30 0C 30 03 02 01 02 02 01 07 13 02 04 00")},
      {"more than the string inside", hex("30 0F 30 03 02 01 02 02 01 07 13 05 13 01 41 05 00")},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    expectReadFails<ErrorMsgContent>(c.der, 254);
  }
  // Here the required error code is absent altogether, which gives 2 and not 254.
  expectReadFails<ErrorMsgContent>(hex("30 05 30 03 02 01 02"), 2);
}

TEST(Header, MinimalAndFreeText) {
  PKIHeader h;
  ASSERT_EQ(decodeChoice(h.sender, hex("82 01 61")), 0);
  ASSERT_EQ(decodeChoice(h.recipient, hex("82 01 61")), 0);
  EXPECT_EQ(toHex(encode(h)), "30 09 02 01 00 82 01 61 82 01 61");

  h.freeText.SetChoice(PKIFreeText::IA5_TEXT);
  h.freeText.ia5Text.m_contents.set("abc", 3);
  h.freeTextPresent = 1;
  Bytes written = encode(h);
  // The free text is a CHOICE, so [7] wraps its element instead of replacing the tag: 80 03 and
  // three letters are 5 octets inside A7 05.
  EXPECT_EQ(toHex(Bytes(written.end() - 7, written.end())), "A7 05 80 03 61 62 63");
  expectRoundTrip<PKIHeader>(written);

  // 200 octets no longer fit a one-octet length, which ends at 127, so three nested lengths take
  // the long form. The text is 80 81 C8 plus 200 = 203 (CB), the [7] is 3 + 203 = 206, and the
  // header body is 9 + 206 = 215 (D7).
  const std::string text(200, 't');
  h.freeText.ia5Text.m_contents.set(text.data(), 200);
  written = encode(h);
  const Bytes tail(written.begin() + 12, written.end());  // after 30 81 D7 and 9 octets
  ASSERT_EQ(tail.size(), 206u);
  EXPECT_EQ(toHex(Bytes(tail.begin(), tail.begin() + 6)), "A7 81 CB 80 81 C8");
  EXPECT_EQ(h.GetDERLengths().GetTotal(), written.size());
  EXPECT_EQ(h.GetDERLengths().getBodyLen(), 9u + 206u);
  expectRoundTrip<PKIHeader>(written);

  // Every member present.
  const Bytes full =
      header({textElement(0x80, "20010701000000Z"), retagged(0xA1, sha1Alg()), hex("82 01 01"), hex("83 01 02"),
              hex("84 01 03"), hex("85 01 04"), hex("86 01 05"), hex("A7 04 81 02 4F 4B")});
  expectRoundTrip<PKIHeader>(full);

  // What follows the header is not its free text; the stream is left on it.
  PKIHeader read;
  long long stop = 0;
  // The header takes 11 octets and A8 00 follows it, as a message body would. Looking for the
  // optional [7] must not consume any of it, so the read position stays at 11.
  Bytes followed = header();
  followed.insert(followed.end(), {0xA8, 0x00});
  ASSERT_EQ(decode(read, followed, &stop), 0);
  EXPECT_EQ(read.freeTextPresent, 0);
  EXPECT_EQ(stop, 11);

  const struct {
    const char* what;
    Bytes der;
    // 254 for a free text that is present but malformed, 2 for a required name that is absent.
    ParseStatus status;
  } bad[] = {
      {"[7] longer than its text", header({hex("A7 06 80 01 41 05 00")}), 254},
      {"[7] shorter than its text", header({hex("A7 02 80 01 41")}), 254},
      {"[7] without a text", header({hex("A7 02 04 00")}), 254},
      {"another element at the [7] place", header({hex("A8 00")}), 254},
      {"no recipient", element(0x30, {hex("02 01 00 82 01 61")}), 2},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    expectReadFails<PKIHeader>(c.der, c.status);
  }
}

TEST(Body, Alternatives) {
  PKIBody body;
  body.SetChoice(PKIBody::REV_REQ_CONTENT);
  // The alternative's tag takes the place of the list's own 30, and an empty list still writes its
  // tag and a zero length. The object's tag below stays the universal SEQUENCE.
  EXPECT_EQ(toHex(encodeChoice(body)), "A8 00");
  EXPECT_TRUE(body.m_tag == TAG(16, TAG::CONSTRUCTED, TAG::UNIVERSAL));
  PKIBody read;
  ASSERT_EQ(decodeChoice(read, hex("A8 00")), 0);
  EXPECT_EQ(read.choice, PKIBody::REV_REQ_CONTENT);
  EXPECT_EQ(read.revReqContent.count(), 0u);

  PKIBody none;
  ParseStatus st = 0;
  EXPECT_EQ(toHex(encodeChoice(none, &st)), "");
  EXPECT_EQ(st, 254);
  const DERLengths zero = none.GetDERLengths();
  EXPECT_EQ(zero.tagLen + zero.lenLen + zero.bodyLen, 0u);

  // One object takes the three refused reads in turn: a universal tag, a number above the last
  // alternative tested here, [20], and a primitive tag where a constructed one is needed.
  PKIBody notABody;
  EXPECT_EQ(decodeChoice(notABody, hex("30 00")), 254);
  EXPECT_EQ(notABody.choice, PKIBody::NONE);
  EXPECT_EQ(decodeChoice(notABody, hex("B5 00")), 254);  // [21]
  EXPECT_EQ(decodeChoice(notABody, hex("82 00")), 254);  // [2] primitive

  PKIBody error;
  error.SetChoice(PKIBody::ERROR_MSG_CONTENT);
  error.errorMsgContent.statusInfo.status.setValue(0);
  error.errorMsgContent.errorCode.setValue(1);
  // B4 is the constructed context tag 20 in place of the error's own 30. Its body is the status of
  // 5 octets and the code of 3; the details are not flagged and so left out.
  EXPECT_EQ(toHex(encodeChoice(error)), "B4 08 30 03 02 01 00 02 01 01");

  // Each held alternative, back byte for byte.
  const Bytes alternatives[] = {
      element(0xA2, {fullFullCertTemplate(hex("81 02 01 02"))}),  element(0xA3, {element(0x30, {certResponse()})}),
      element(0xA8, {hex("30 07 30 00 03 01 01 30 00")}),         element(0xA9, {kStatusOk}),
      element(0xB4, {kStatusOk, hex("02 01 01 16 03 16 01 41")}),
  };
  // The low five bits of the first octet are the alternative's number: A2 is 2, A9 is 9 and B4 is
  // 20.
  for (const Bytes& der : alternatives) {
    SCOPED_TRACE(toHex(Bytes(der.begin(), der.begin() + 1)));
    expectRoundTrip<PKIBody>(der, TAG::BODY_ONLY);
  }
  // A held alternative must fill its [n].
  PKIBody longer;
  // The length 7 is true to the contents, but the status ends after 5 octets and the NULL left
  // over makes the body malformed.
  EXPECT_EQ(decodeChoice(longer, hex("A9 07 30 03 02 01 00 05 00")), 254);

  // A recognised alternative that is not held is passed over whole; it is
  // not written.
  PKIBody skipped;
  long long stop = 0;
  // The skipped element is A5 03 and three octets, so the stream stops at 5, on the 80 that a
  // message would read as its protection. The choice keeps the number 5 though no contents are
  // held.
  ASSERT_EQ(decodeChoice(skipped, hex("A5 03 02 01 01 80 02 00 5A"), &stop), 0);
  EXPECT_EQ(skipped.choice, 5);
  EXPECT_EQ(stop, 5);
  EXPECT_EQ(toHex(encodeChoice(skipped, &st)), "");
  EXPECT_EQ(st, 254);
  // The element claims 5 octets and 3 are there: even an alternative that is passed over has to be
  // complete.
  EXPECT_EQ(decodeChoice(skipped, hex("A5 05 02 01 01")), 254);
}

TEST(Message, MembersAfterTheBody) {
  PKIMessage m;
  ASSERT_EQ(decodeChoice(m.header.sender, hex("82 01 61")), 0);
  ASSERT_EQ(decodeChoice(m.header.recipient, hex("82 01 61")), 0);
  m.body.SetChoice(PKIBody::REV_REQ_CONTENT);
  m.protection.m_contents.set("\x5A", 1);
  m.protectionPresent = 1;
  // The flag decides, not the count: the empty set is written as A1 00.
  m.extraCertsPresent = 1;
  const Bytes written = encode(m);
  EXPECT_EQ(toHex(written), toHex(element(0x30, {header(), hex("A8 00 80 02 00 5A A1 00")})));
  EXPECT_EQ(m.GetDERLengths().GetTotal(), written.size());
  expectRoundTrip<PKIMessage>(written);

  // After a body that is not held, and after an error without details,
  // the protection is read where it stands.
  for (const Bytes& body : {hex("A5 03 02 01 01"), element(0xB4, {kStatusOk, hex("02 01 01")})}) {
    SCOPED_TRACE(toHex(body));
    PKIMessage read;
    ASSERT_EQ(decode(read, element(0x30, {header(), body, hex("80 02 00 5A")})), 0);
    EXPECT_EQ(read.protectionPresent, 1);
    EXPECT_EQ(toHex(blockBytes(read.protection.m_contents)), "5A");
  }

  // Without a body the message is malformed.
  expectReadFails<PKIMessage>(element(0x30, {header()}), 254);
  expectReadFails<PKIMessage>(element(0x30, {header(), hex("30 00")}), 254);

  // A full message: every header member, a body with its list and two
  // extra certificates.
  const Bytes full = element(0x30, {header({hex("84 01 03"), hex("A7 04 81 02 4F 4B")}),
                                    element(0xA2, {fullFullCertTemplate(hex("82 01 FF"))}), hex("80 02 00 5A"),
                                    element(0xA1, {certificate(), certificate()})});
  expectRoundTrip<PKIMessage>(full);
}

TEST(Message, CopiesShareTheBodysLists) {
  const Bytes der = element(
      0x30, {header(), element(0xA2, {fullFullCertTemplate(hex("81 02 01 02")), fullFullCertTemplate(hex("82 01 00"))}),
             element(0xA1, {certificate()})});
  // Held by pointer so that the source can be destroyed while its copies live on.
  auto source = std::make_unique<PKIMessage>();
  ASSERT_EQ(decode(*source, der), 0);
  ASN1Object* first = source->body.fullCertTemplates.getFirst();
  ASN1Object* cert = source->extraCerts.getFirst();
  PKIMessage copy(*source);
  // One holder before the copy, two after it; the assignment below makes three and the end of the
  // source brings it back to two. The raw pointers stay usable because a copy still holds the
  // elements.
  EXPECT_EQ(first->getShareCount(), 2);
  EXPECT_EQ(cert->getShareCount(), 2);
  PKIMessage assigned;
  assigned = *source;
  EXPECT_EQ(first->getShareCount(), 3);
  source.reset();
  EXPECT_EQ(first->getShareCount(), 2);
  EXPECT_EQ(toHex(encode(copy)), toHex(der));
  EXPECT_EQ(toHex(encode(assigned)), toHex(der));
  EXPECT_EQ(copy.body.choice, PKIBody::FULL_CERT_TEMPLATES);

  // The const-copy types copy from a const source.
  RevRepContent rep;
  ASSERT_EQ(
      decode(rep, element(0x30, {kStatusOk, element(0xA0, {element(0x30, {registeredID("1.2.3"), hex("02 01 07")})})})),
      0);
  const RevRepContent& constRep = rep;
  RevRepContent repCopy(constRep);
  // The copy holds the same certificate id object, not a second one, just as the message copies
  // share their lists.
  EXPECT_EQ(rep.revCerts.getFirst()->getShareCount(), 2);
  EXPECT_EQ(toHex(encode(repCopy)), toHex(encode(rep)));
  const ErrorMsgContent constError;
  ErrorMsgContent errorCopy(constError);
  errorCopy = constError;
  EXPECT_EQ(errorCopy.errorDetails.choice, ErrorDetails::NONE);
}

}  // namespace cmpmsg_test
