// The request types of the certificate-management messages: their
// encodings, members and tags, the CHOICE types, reads that stay inside
// their element, and copies that share the elements of their lists.
#include <gtest/gtest.h>

#include <memory>

#include "security/asn1/tests/cmpder.h"

namespace cmp_test {

namespace {

// The flags of a CertTemplate in member order.
std::vector<int> flagsOf(const CertTemplate& t) {
  // The order matters: comparing with ten zeros or ten ones checks all the flags at once, and a
  // member added to the template needs its flag here and a higher count there.
  return {t.versionPresent, t.serialNumberPresent, t.signingAlgPresent, t.issuerPresent,     t.validityPresent,
          t.subjectPresent, t.publicKeyPresent,    t.issuerUIDPresent,  t.subjectUIDPresent, t.extensionsPresent};
}

// Reading the octets gives them back byte for byte, sized exactly.
template <typename T>
void expectRoundTrip(const Bytes& der, TAG::EncRule rule = TAG::EXPLICIT) {
  T object;
  std::istringstream in(str(der));
  ASSERT_EQ(object.Read(in, nullptr, rule), 0) << toHex(der);
  // The position is asked of the buffer, since tellg fails once the stream has met its end. It
  // must equal the input's size: a reader that stopped early could otherwise go unnoticed.
  EXPECT_EQ(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), static_cast<long long>(der.size()));
  EXPECT_EQ(toHex(writeOf(object, nullptr, rule)), toHex(der));
  EXPECT_EQ(object.GetDERLengths().GetTotal(), der.size());
}

}  // namespace

TEST(CertTemplate, DefaultAndSingleMembers) {
  CertTemplate empty;
  EXPECT_EQ(toHex(encode(empty)), "30 00");
  CertTemplate read;
  ASSERT_EQ(decode(read, hex("30 00")), 0);
  EXPECT_EQ(flagsOf(read), std::vector<int>(10, 0));

  CertTemplate serial;
  serial.serialNumber.setValue(5);
  serial.serialNumberPresent = 1;
  // The serial is implicitly tagged [1], so 81 takes the place of the INTEGER's own 02. The flag
  // is set by hand beside the value.
  EXPECT_EQ(toHex(encode(serial)), "30 03 81 01 05");
  EXPECT_EQ(serial.GetDERLengths().GetTotal(), 5u);

  CertTemplate uid;
  uid.issuerUID.m_contents.set("\xFF", 1);
  uid.issuerUIDPresent = 1;
  // [7] gives 87, and the 00 in front of FF is the BIT STRING's count of unused bits.
  EXPECT_EQ(toHex(encode(uid)), "30 04 87 02 00 FF");
}

TEST(CertTemplate, ReadingAddsToWhatIsThere) {
  // Reading clears no flag and appends to lists: it is meant for fresh
  // objects.
  CertTemplate t;
  // Set without any serial in the octets that follow: if reading cleared the flags, this one would
  // be 0 afterwards.
  t.serialNumberPresent = 1;
  ASSERT_EQ(decode(t, hex("30 04 87 02 00 FF")), 0);
  EXPECT_EQ(t.serialNumberPresent, 1);
  EXPECT_EQ(t.issuerUIDPresent, 1);
  PubInfos infos;
  const Bytes two = element(0x30, {singlePubInfo(), singlePubInfo()});
  ASSERT_EQ(decode(infos, two), 0);
  ASSERT_EQ(decode(infos, two), 0);
  EXPECT_EQ(infos.count(), 4u);
}

TEST(CertTemplate, EveryMemberRoundTrips) {
  const Bytes der = fullCertTemplate();
  CertTemplate t;
  ASSERT_EQ(decode(t, der), 0);
  EXPECT_EQ(flagsOf(t), std::vector<int>(10, 1));
  EXPECT_EQ(t.version.getValue(), 2);
  // 0xC5 has its top bit set, so DER writes it as 00 C5. A reader that dropped the sign rule would
  // give -59 for a lone C5, and a writer that dropped the 00 would change the number.
  EXPECT_EQ(t.serialNumber.getValue(), 0xC5);
  JString cn;
  ASSERT_EQ(t.issuer.getAttrib(Name::COMMON_NAME, cn), 0);
  EXPECT_STREQ(cn.c_str(), "Morvane CA");
  ASSERT_EQ(t.subject.getAttrib(Name::COMMON_NAME, cn), 0);
  EXPECT_STREQ(cn.c_str(), "Morvane");
  EXPECT_EQ(toHex(blockBytes(t.validity.notAfter.m_contents)), toHex(bytes("490630000000Z")));
  EXPECT_EQ(t.extensions.count(), 2u);
  EXPECT_EQ(toHex(encode(t)), toHex(der));
  EXPECT_EQ(t.GetDERLengths().GetTotal(), der.size());
}

TEST(CertTemplate, ExplicitNames) {
  CertTemplate t;
  ASSERT_EQ(t.issuer.add(Name::COMMON_NAME, "Morvane CA"), 0);
  t.issuerPresent = 1;
  const Bytes name = commonName("Morvane CA");
  // Keeps this case in the short length form; the name of 150 characters below covers the long
  // one.
  ASSERT_LT(name.size(), 128u);
  EXPECT_EQ(toHex(encode(t)), toHex(element(0x30, {element(0xA3, {name})})));

  // Without [3] the reader stays where the next member begins: the [5]
  // that follows is the subject.
  CertTemplate onlySubject;
  // The same name under [5] alone: the tag and not the kind of contents decides between issuer and
  // subject, and [7] is still found after the gap.
  ASSERT_EQ(decode(onlySubject, element(0x30, {element(0xA5, {name}), hex("87 02 00 FF")})), 0);
  EXPECT_EQ(onlySubject.issuerPresent, 0);
  EXPECT_EQ(onlySubject.subjectPresent, 1);
  EXPECT_EQ(onlySubject.issuerUIDPresent, 1);

  // A name long enough for the long length form on both levels.
  CertTemplate longName;
  ASSERT_EQ(longName.subject.add(Name::COMMON_NAME, JString(std::string(150, 'x').c_str())), 0);
  longName.subjectPresent = 1;
  const Bytes written = encode(longName);
  // From the inside out: 150 characters with their header make 153 octets, the attribute around
  // them 161, the SET 164 and the Name 167, which is A7. The [5] header adds three, giving 170,
  // AA, for the template. A wrong size on one level would shift all those outside it.
  EXPECT_EQ(toHex(Bytes(written.begin(), written.begin() + 8)), "30 81 AA A5 81 A7 30 81");
  EXPECT_EQ(longName.GetDERLengths().GetTotal(), written.size());
  expectRoundTrip<CertTemplate>(written);
}

TEST(CertTemplate, ReadsStayInsideTheirElements) {
  const Bytes name = commonName("Morvane");
  // Two answers are told apart: 2 when the element is no template at all, 254 once the SEQUENCE
  // has been entered and its contents do not fit. Members are looked for in their order and not
  // searched again, which is why [1] after [7] is left over and refused. Form counts as well as
  // number: A1 is not 81.
  const struct {
    const char* what;
    Bytes der;
    ParseStatus status;
  } cases[] = {
      // The [3] length must be the Name's size (not compared by the readers of
      // other types, refused here).
      {"wrapper longer than the name", element(0x30, {element(0xA3, {name, hex("05 00")})}), 254},
      {"wrapper shorter than the name", element(0x30, {hex("A3 02"), name}), 254},
      {"wrapper holds no name", element(0x30, {element(0xA3, {hex("02 01 05")})}), 254},
      {"member runs past the template", hex("30 03 81 05 05"), 254},
      {"template ends inside a member", hex("30 02 81 01 05"), 254},
      {"octets no member takes", hex("30 05 81 01 05 05 00"), 254},
      {"members out of order", hex("30 06 87 01 00 81 01 05"), 254},
      {"same number, other form", hex("30 03 A1 01 05"), 254},
      {"not a template", hex("31 00"), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectReadFails<CertTemplate>(c.der, c.status);
  }

  // The template's own length decides where it ends: what follows it is
  // not taken, even when it is a member's identifier.
  CertTemplate t;
  long long stop = 0;
  ASSERT_EQ(decode(t, hex("30 03 81 01 05 87 02 00 FF"), &stop), 0);
  // Two octets of header and the three that the length announces. The [7] behind them belongs to
  // whoever reads next.
  EXPECT_EQ(stop, 5);
  EXPECT_EQ(t.issuerUIDPresent, 0);
}

TEST(EncryptedValue, EncValueFirst) {
  EncryptedValue v;
  v.encValue.m_contents.set("\x01", 1);
  // encValue has no presence flag: it is the required member and is written ahead of the tagged
  // ones. The four others are optional, each with its own flag.
  EXPECT_EQ(toHex(encode(v)), "30 04 03 02 00 01");
  expectRoundTrip<EncryptedValue>(fullEncryptedValue());

  EncryptedValue read;
  ASSERT_EQ(decode(read, fullEncryptedValue()), 0);
  EXPECT_EQ(read.intendedAlgPresent + read.symmAlgPresent + read.encSymmKeyPresent + read.keyAlgPresent, 4);

  // Without the BIT STRING first the value is absent, tagged members or not.
  expectReadFails<EncryptedValue>(element(0x30, {hex("82 02 00 0A"), hex("03 02 00 01")}), 2);
  // An optional member on its own does not make up for the missing value.
  expectReadFails<EncryptedValue>(element(0x30, {retagged(0xA0, sha1Alg())}), 2);
  expectReadFails<EncryptedValue>(hex("30 00"), 2);
}

TEST(AuthKeyInfo, Alternatives) {
  AuthKeyInfo none;
  // Begins as success, so the 254 below must come from the write itself.
  ParseStatus st = 0;
  EXPECT_EQ(toHex(encodeChoice(none, &st)), "");
  EXPECT_EQ(st, 254);
  const DERLengths zero = none.GetDERLengths();
  // The parts are compared one by one: with no alternative chosen there is no tag and no length
  // either, so an enclosing type adds nothing for it.
  EXPECT_EQ(zero.tagLen + zero.lenLen + zero.bodyLen, 0u);

  AuthKeyInfo sender;
  sender.SetChoice(AuthKeyInfo::SENDER);
  ASSERT_EQ(decodeChoice(sender.sender, hex("82 02 61 62")), 0);
  // [0] is explicit, because a GeneralName is itself a CHOICE and its own tag, here 82 for a
  // dNSName, has to stay readable inside: 2 + 4 = 6 octets. The MAC under [1] is implicit, so 81
  // is followed directly by the contents of the BIT STRING.
  EXPECT_EQ(toHex(encodeChoice(sender)), "A0 04 82 02 61 62");
  EXPECT_EQ(sender.GetDERLengths().GetTotal(), 6u);

  AuthKeyInfo read;
  ASSERT_EQ(decodeChoice(read, hex("A0 04 82 02 61 62")), 0);
  EXPECT_EQ(read.choice, AuthKeyInfo::SENDER);
  EXPECT_EQ(read.sender.choice, GeneralName::DNS_NAME);

  AuthKeyInfo mac;
  ASSERT_EQ(decodeChoice(mac, hex("81 03 00 0A 0B")), 0);
  EXPECT_EQ(mac.choice, AuthKeyInfo::PUBLIC_KEY_MAC);
  EXPECT_EQ(toHex(encodeChoice(mac)), "81 03 00 0A 0B");

  // The form is part of the tag: [0] has to be constructed and [1] primitive. The wrapper must
  // also end where its name ends, and a BIT STRING needs at least its count of unused bits, so 81
  // 00 is refused.
  const struct {
    const char* what;
    Bytes der;
  } bad[] = {
      {"[1] constructed", hex("A1 04 82 02 61 62")},
      {"[0] primitive", hex("80 04 82 02 61 62")},
      {"wrapper longer than the name", hex("A0 06 82 02 61 62 05 00")},
      {"wrapper without a name", hex("A0 03 02 01 05")},
      {"empty MAC", hex("81 00")},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    AuthKeyInfo a;
    EXPECT_EQ(decodeChoice(a, c.der), 254);
  }
  AuthKeyInfo a1;
  ASSERT_EQ(decodeChoice(a1, hex("A1 00")), 254);
  // A refused tag leaves no half-made choice behind.
  EXPECT_EQ(a1.choice, AuthKeyInfo::NONE);
}

TEST(ChoiceTypes, SetChoiceGivesTheIdentifier) {
  const struct {
    // Plain numbers, cast to the enumerations below, so the values of the alternatives are checked
    // along with their tags: A0 is context class 80 plus constructed 20 plus number 0.
    int choice;
    const char* tag;  // the own tag written alone
  } authCases[] = {{0, "A0"}, {1, "81"}}, archiveCases[] = {{0, "A0"}, {1, "81"}, {2, "82"}};
  for (const auto& c : authCases) {
    AuthKeyInfo a;
    a.SetChoice(static_cast<AuthKeyInfo::Choice>(c.choice));
    std::ostringstream out;
    ASSERT_EQ(a.m_tag.Write(out), 0);
    EXPECT_EQ(toHex(bytes(out.str())), c.tag);
  }
  for (const auto& c : archiveCases) {
    PKIArchiveOptions o;
    o.SetChoice(static_cast<PKIArchiveOptions::Choice>(c.choice));
    std::ostringstream out;
    ASSERT_EQ(o.m_tag.Write(out), 0);
    EXPECT_EQ(toHex(bytes(out.str())), c.tag);
  }
  // Another value is kept, and the tag stays as it was.
  PKIArchiveOptions o;
  o.SetChoice(PKIArchiveOptions::KEY_GEN_PARAMETERS);
  // The first call sets the tag to [1]. The value 7 names no alternative, so the tag is left over
  // from before and must not be taken for the choice; the write goes by choice and refuses.
  o.SetChoice(static_cast<PKIArchiveOptions::Choice>(7));
  EXPECT_EQ(o.choice, 7);
  EXPECT_TRUE(o.m_tag == TAG(1, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC));
  ParseStatus st = 0;
  EXPECT_EQ(toHex(encodeChoice(o, &st)), "");
  EXPECT_EQ(st, 254);
}

TEST(FullCertTemplate, ArchiveOptionsUnderExplicitOne) {
  FullCertTemplate f;
  f.archiveOptions.SetChoice(PKIArchiveOptions::KEY_GEN_PARAMETERS);
  f.archiveOptions.keyGenParameters.m_contents.set("\x01\x02", 2);
  f.archiveOptionsPresent = 1;
  const Bytes written = encode(f);
  // An empty INTEGER, an empty template, then the options: 2 + 2 + 6 = 10 octets. A1 is the
  // member's own explicit tag and 81 is the tag of the chosen alternative, which must survive
  // inside for the reader to find the choice.
  EXPECT_EQ(toHex(written), "30 0A 02 00 30 00 A1 04 81 02 01 02");
  EXPECT_EQ(f.GetDERLengths().GetTotal(), written.size());

  FullCertTemplate read;
  ASSERT_EQ(decode(read, written), 0);
  EXPECT_EQ(read.archiveOptionsPresent, 1);
  EXPECT_EQ(read.archiveOptions.choice, PKIArchiveOptions::KEY_GEN_PARAMETERS);
  EXPECT_EQ(toHex(blockBytes(read.archiveOptions.keyGenParameters.m_contents)), "01 02");

  // Each alternative of the options, and every member, back byte for byte.
  expectRoundTrip<FullCertTemplate>(fullFullCertTemplate(hex("81 02 01 02")));
  expectRoundTrip<FullCertTemplate>(fullFullCertTemplate(hex("82 01 FF")));
  expectRoundTrip<FullCertTemplate>(fullFullCertTemplate(retagged(0xA0, fullEncryptedValue())));

  // The [1] must hold exactly the options' element.
  expectReadFails<FullCertTemplate>(element(0x30, {hex("02 00 30 00"), element(0xA1, {hex("82 01 FF 05 00")})}), 254);
  // [3] is none of the alternatives, so the wrapper holds no options.
  expectReadFails<FullCertTemplate>(element(0x30, {hex("02 00 30 00"), element(0xA1, {hex("83 01 FF")})}), 254);
  // A required member missing: absent.
  expectReadFails<FullCertTemplate>(element(0x30, {hex("02 00")}), 2);
}

TEST(PublicationInfo, ListsAndLocations) {
  PubInfos empty;
  EXPECT_EQ(toHex(encode(empty)), "30 00");

  const Bytes two = element(0x30, {singlePubInfo(), singlePubInfo()});
  PubInfos infos;
  ASSERT_EQ(decode(infos, two), 0);
  ASSERT_EQ(infos.count(), 2u);
  // The position of the walk is kept in the list itself: getFirst starts it anew and getNext goes
  // on from there. Two walks over one list at the same time would disturb each other.
  for (ASN1Object* o = infos.getFirst(); o; o = infos.getNext())
    EXPECT_EQ(static_cast<SinglePubInfo*>(o)->pubLocationPresent, 0);
  EXPECT_EQ(toHex(encode(infos)), toHex(two));

  // A location between them is taken by its own element only.
  const Bytes mixed = element(0x30, {singlePubInfo(dnsName("ldap")), singlePubInfo(), singlePubInfo(dnsName("x"))});
  PubInfos m;
  ASSERT_EQ(decode(m, mixed), 0);
  // The middle element has no location and must not borrow the one that follows it; each reader
  // stops at the end of its own SEQUENCE.
  ASSERT_EQ(m.count(), 3u);
  auto* first = static_cast<SinglePubInfo*>(m.getFirst());
  EXPECT_EQ(first->pubLocationPresent, 1);
  EXPECT_EQ(first->pubLocation.choice, GeneralName::DNS_NAME);
  EXPECT_EQ(static_cast<SinglePubInfo*>(m.getNext())->pubLocationPresent, 0);
  EXPECT_EQ(toHex(encode(m)), toHex(mixed));
  // An element that is no GeneralName after the method is not a location.
  expectReadFails<SinglePubInfo>(element(0x30, {hex("02 01 00 04 00")}), 254);

  PKIPublicationInfo info;
  info.action.setValue(1);
  // The list is a required member, so it is written as 30 00 even when it is empty. Reading
  // without it gives 2, as the next line checks.
  EXPECT_EQ(toHex(encode(info)), "30 05 02 01 01 30 00");
  expectReadFails<PKIPublicationInfo>(hex("30 03 02 01 01"), 2);
  expectRoundTrip<PKIPublicationInfo>(element(0x30, {hex("02 01 01"), mixed}));
}

TEST(RequestTypes, ProofOfPossessionAndCertId) {
  POPOSigningKey popo;
  ASSERT_EQ(popo.algorithmIdentifier.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD), 0);
  popo.signature.m_contents.set("\x5A", 1);
  EXPECT_EQ(toHex(encode(popo)), toHex(element(0x30, {encode(popo.algorithmIdentifier), hex("03 02 00 5A")})));
  // An algorithm without the signature behind it: the required BIT STRING is absent.
  expectReadFails<POPOSigningKey>(element(0x30, {sha1Alg()}), 2);

  const Bytes input = element(0x30, {hex("A0 04 82 02 61 62"), rsaKeyInfo()});
  expectRoundTrip<POPOSigningKeyInput>(input);
  // Without an authInfo alternative the input is malformed.
  expectReadFails<POPOSigningKeyInput>(element(0x30, {rsaKeyInfo()}), 254);

  CertId id;
  // SetChoice comes before the value, since the alternative that is written depends on the choice
  // and not on which member was filled.
  id.issuer.SetChoice(GeneralName::REGISTERED_ID);
  id.issuer.registeredID = OBJECT_IDENTIFIER("1.2.36.1.3.1");
  id.serialNumber.setValue(7);
  const Bytes der = element(0x30, {registeredID("1.2.36.1.3.1"), hex("02 01 07")});
  EXPECT_EQ(toHex(encode(id)), toHex(der));
  expectRoundTrip<CertId>(der);
  expectReadFails<CertId>(element(0x30, {hex("02 01 07")}), 2);
}

TEST(RequestTypes, CopiesShareListElements) {
  const Bytes two = element(0x30, {fullFullCertTemplate(hex("81 02 01 02")), fullFullCertTemplate(hex("82 01 00"))});
  FullCertTemplates source;
  ASSERT_EQ(decode(source, two), 0);
  ASSERT_EQ(source.count(), 2u);
  // These pointers stay good as long as some list holds a share, and are used below to watch the
  // counts.
  ASN1Object* first = source.getFirst();
  ASN1Object* second = source.getNext();
  EXPECT_EQ(first->getShareCount(), 1);
  {
    FullCertTemplates copy(source);
    // The same object, not an equal one: changing an element through one list would show in the
    // other.
    EXPECT_EQ(copy.getFirst(), first);
    EXPECT_EQ(first->getShareCount(), 2);
    EXPECT_EQ(second->getShareCount(), 2);
    EXPECT_EQ(toHex(encode(copy)), toHex(two));
  }
  EXPECT_EQ(first->getShareCount(), 1);
  EXPECT_EQ(second->getShareCount(), 1);
  EXPECT_EQ(toHex(encode(source)), toHex(two));

  // Assignment empties the target first, then shares; self-assignment
  // changes nothing.
  FullCertTemplates target;
  // An element that is in the target alone. After the assignment the count is 2, not 3, so it was
  // dropped before the source's two were taken over.
  target.addObject(new FullCertTemplate);
  target = source;
  EXPECT_EQ(target.count(), 2u);
  EXPECT_EQ(first->getShareCount(), 2);
  FullCertTemplates& same = target;
  // Assigned through a second name for the same list. Emptying the target first would here empty
  // the source as well, so the count and the octets must be as before.
  target = same;
  EXPECT_EQ(first->getShareCount(), 2);
  EXPECT_EQ(toHex(encode(target)), toHex(two));
}

TEST(RequestTypes, CopiesAreDeep) {
  // Every structured type: a copy and an assignment write the source's
  // octets, and still do once the source is gone.
  auto deep = []<typename T>(const Bytes& der) {
    // On the heap, so that reset can destroy it ahead of the last two checks; what the copies
    // write then has to come from elements they still hold.
    auto source = std::make_unique<T>();
    ASSERT_EQ(decode(*source, der), 0);
    T copy(*source);
    T assigned;
    assigned = *source;
    T& same = assigned;
    assigned = same;
    source.reset();
    EXPECT_EQ(toHex(encode(copy)), toHex(der));
    EXPECT_EQ(toHex(encode(assigned)), toHex(der));
  };
  // T appears in no parameter, so it cannot be deduced, and the call operator has to be named with
  // its type.
  deep.operator()<EncryptedValue>(fullEncryptedValue());
  deep.operator()<CertTemplate>(fullCertTemplate());
  deep.operator()<FullCertTemplate>(fullFullCertTemplate(retagged(0xA0, fullEncryptedValue())));
  deep.operator()<PKIPublicationInfo>(
      element(0x30, {hex("02 01 01"), element(0x30, {singlePubInfo(dnsName("a")), singlePubInfo()})}));

  // The CHOICE types copy their choice and every alternative.
  PKIArchiveOptions options;
  ASSERT_EQ(decodeChoice(options, retagged(0xA0, fullEncryptedValue())), 0);
  PKIArchiveOptions copy(options);
  EXPECT_EQ(copy.choice, PKIArchiveOptions::ENCRYPTED_PRIV_KEY);
  // The tag is state of its own beside the choice. A copy that took the choice without the tag
  // would hold the right value and the wrong identifier.
  EXPECT_TRUE(copy.m_tag == options.m_tag);
  EXPECT_EQ(toHex(encodeChoice(copy)), toHex(retagged(0xA0, fullEncryptedValue())));
}

}  // namespace cmp_test
