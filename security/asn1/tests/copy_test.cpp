// Copies, assignments and destruction of the name, certificate,
// revocation-list and request types: copies are deep, set elements are shared through
// their share counts. Run under AddressSanitizer, a copy that frees what its
// source still uses, or an element deleted twice or never, fails here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/x509der.h"

namespace copy_test {

namespace {

// An extension whose deletion is counted.
struct CountedExtension : ExtensionHldr {
  // Keeps a reference to the caller's counter, which therefore has to outlive the element and
  // whatever sets hold it.
  explicit CountedExtension(int& deleted) : m_deleted(deleted) {}
  ~CountedExtension() override { ++m_deleted; }
  int& m_deleted;
};

// Returns what the object writes after reading the octets. EXPECT is used since ASSERT cannot
// stand in a function that returns a value; after a failed read the write still takes place.
Bytes readBytes(ASN1Object& o, TAG::EncRule rule, const Bytes& der) {
  std::istringstream in(str(der));
  EXPECT_EQ(o.Read(in, nullptr, rule), 0) << toHex(der);
  return writeOf(o, nullptr, rule);
}

// The share counts of a set's elements, in order.
std::vector<short> shareCounts(SET_OF& set) {
  // The walk moves the set's own read position, so an enumeration the caller has under way on the
  // same set does not survive this call.
  std::vector<short> counts;
  for (ASN1Object* o = set.getFirst(); o; o = set.getNext()) counts.push_back(o->getShareCount());
  return counts;
}

// Gives the element pointers themselves, still owned by the set. Comparing two such vectors tells
// whether the same objects are held, not merely equal ones.
std::vector<ASN1Object*> elementsOf(SET_OF& set) {
  std::vector<ASN1Object*> elements;
  for (ASN1Object* o = set.getFirst(); o; o = set.getNext()) elements.push_back(o);
  return elements;
}

const Bytes kBasicConstraints = extension("2.5.29.19", hex("30 06 01 01 FF 02 01 02"), hex("01 01 FF"));
const Bytes kKeyUsage = extension("2.5.29.15", hex("03 02 01 86"));

// Both unique identifiers and two extensions are present, so a copy that loses an optional member
// or a set element shows in the octets.
Bytes certificateInfoWithExtensions() {
  TbsCert tbs;
  tbs.uniqueIDs = hex("81 02 00 AA 82 02 00 BB");
  tbs.extensions = {kBasicConstraints, kKeyUsage};
  return tbs.der();
}

Bytes revocationListWithEntries() {
  TbsList tbs;
  // This entry has a UTCTime and an extension, the next one a GeneralizedTime and none, so both
  // time forms and the optional part are covered.
  const Bytes entry = revokedEntry(hex("10 01"), utcTime("010702000000Z"), {extension("2.5.29.21", hex("0A 01 06"))});
  tbs.revoked = element(0x30, {entry, revokedEntry(hex("10 02"), generalizedTime("20500101000000Z"))});
  tbs.extensions = {extension("2.5.29.20", hex("02 01 07"))};
  return tbs.der();
}

const Bytes kGeneralNames = element(0x30, {registeredID("1.2.36.1.3.1"), textElement(0x82, "example.com")});
const Bytes kPolicyQualifier = element(0x30, {oidElement("1.3.6.1.5.3.4"), textElement(0x16, "http://cps")});
// Uses kPolicyQualifier and must stay below it: constants of one file are initialised in the order
// they are defined.
const Bytes kCertPolicy = element(0x30, {oidElement("1.2.36.1.3.9"), element(0x30, {kPolicyQualifier})});
const Bytes kAva = element(0x30, {oidElement("2.5.4.3"), textElement(0x13, "Morvane")});

// One type of the family: its name, a sample encoding and the rule it is
// read and written with, and what is checked on it.
struct FamilyCase {
  const char* type;
  Bytes der;
  TAG::EncRule rule;
  // Hides the type under test: the function kept here is already bound to it, so rows of different
  // types fit in one vector.
  std::function<void(const FamilyCase&)> check;
};

// Self-assignment keeps the encoding and the set elements with their
// counts; a copy and an assignment write the source's octets and still do
// after the source is gone.
template <typename T>
void valueSemantics(const FamilyCase& c) {
  SCOPED_TRACE(c.type);
  auto source = std::make_unique<T>();
  const Bytes written = readBytes(*source, c.rule, c.der);
  // The sample must come back octet for octet before copies are judged; from here on the written
  // octets are the reference.
  EXPECT_EQ(toHex(written), toHex(c.der));
  std::vector<short> counts;
  std::vector<ASN1Object*> elements;
  // Only the set types can be enumerated, so for other types this branch must not be compiled.
  if constexpr (std::is_base_of_v<SET_OF, T>) {
    counts = shareCounts(*source);
    elements = elementsOf(*source);
  }

  // Going through a reference keeps the compiler from warning about a plain self-assignment, yet
  // the operator still gets its own object as source. An assignment that emptied the target first
  // would lose the contents here.
  T& alias = *source;
  *source = alias;
  EXPECT_EQ(toHex(writeOf(*source, nullptr, c.rule)), toHex(written));
  if constexpr (std::is_base_of_v<SET_OF, T>) {
    EXPECT_EQ(shareCounts(*source), counts);
    EXPECT_EQ(elementsOf(*source), elements);
  }

  T copy(*source);
  T assigned;
  assigned = *source;
  // A copy belongs to no set and starts at 0. The source is in no set either, so this also holds
  // for DigestInfo, which copies the count; its own test below puts it in a set first.
  EXPECT_EQ(copy.getShareCount(), 0);
  // The source goes before the copies are written, so contents they wrongly shared with it would
  // be gone by then.
  source.reset();
  EXPECT_EQ(toHex(writeOf(copy, nullptr, c.rule)), toHex(written));
  EXPECT_EQ(toHex(writeOf(assigned, nullptr, c.rule)), toHex(written));
}

// Ties the sample to the check for T, which the caller has to name as it cannot be deduced. The
// default rule suits types with a tag of their own; CHOICE types such as Name pass BODY_ONLY.
template <typename T>
FamilyCase row(const char* type, Bytes der, TAG::EncRule rule = TAG::EXPLICIT) {
  return {type, std::move(der), rule, valueSemantics<T>};
}

}  // namespace

TEST(ValueSemantics, EveryTypeOfTheFamily) {
  const Bytes cert = certificateOf(certificateInfoWithExtensions());
  const Bytes entry = revokedEntry(hex("10 01"), utcTime("010702000000Z"), {extension("2.5.29.21", hex("0A 01 06"))});
  const Bytes requestInfo =
      element(0x30, {hex("02 01 00"), commonName("Morvane"), rsaKeyInfo(), element(0xA0, {kAva, kAva})});
  const Bytes keyAndChallenge = element(0x30, {rsaKeyInfo(), textElement(0x16, "challenge")});
  // A new type needs a row whose sample its writer reproduces exactly. RelativeDistName repeats
  // one element, so the order DER asks of a SET OF cannot upset the comparison.
  const std::vector<FamilyCase> cases = {
      row<RelativeDistName>("RelativeDistName", element(0x31, {kAva, kAva})),
      row<RelativeDistNames>("RelativeDistNames", commonName("Morvane")),
      row<Name>("Name", commonName("Morvane"), TAG::BODY_ONLY),
      row<DirectoryString>("DirectoryString", textElement(0x14, "Morvane"), TAG::BODY_ONLY),
      row<EDIPartyName>("EDIPartyName", element(0x30, {element(0xA0, {textElement(0x13, "A")}),
                                                       element(0xA1, {textElement(0x13, "B")})})),
      row<GeneralName>("GeneralName", registeredID("1.2.36.1.3.1"), TAG::BODY_ONLY),
      row<GeneralNames>("GeneralNames", kGeneralNames),
      row<AttribValueAssertion>("AttribValueAssertion", kAva),
      row<AlgorithmIdentifier>("AlgorithmIdentifier", kSha1WithRsa),
      row<Validity>("Validity", element(0x30, {utcTime("010701000000Z"), generalizedTime("20500101000000Z")})),
      row<OptionalValidity>("OptionalValidity",
                            element(0x30, {textElement(0xA0, "010701000000Z"), textElement(0xA1, "490630000000Z")})),
      row<ASN1RSAPublicKey>("ASN1RSAPublicKey", hex("30 0E 02 09 00 C1 C2 C3 C4 C5 C6 C7 C8 02 01 03")),
      row<SubjectPublicKeyInfo>("SubjectPublicKeyInfo", rsaKeyInfo()),
      row<CertVersion>("CertVersion", hex("02 01 02")),
      row<ExtensionHldr>("ExtensionHldr", kBasicConstraints),
      row<Extensions>("Extensions", element(0x30, {kBasicConstraints, kKeyUsage})),
      row<CertificateInfo>("CertificateInfo", certificateInfoWithExtensions()),
      row<ASN1Cert>("ASN1Cert", cert),
      row<ASN1Certs>("ASN1Certs", element(0x30, {cert, cert})),
      row<ASN1EdifactCert>("ASN1EdifactCert",
                           hex("30 1A 03 02 00 01 03 02 00 02 03 02 00 03 03 02 00 04 03 02 00 05 02 01 06 04 01 07")),
      row<AuthorityKeyIdentifier>(
          "AuthorityKeyIdentifier",
          element(0x30, {hex("80 02 AB CD"), element(0xA1, {registeredID("1.2.36.1")}), hex("82 02 20 01")})),
      row<SubjectKeyIdentifier>("SubjectKeyIdentifier", hex("04 02 AB CD")),
      row<KeyUsage>("KeyUsage", hex("03 02 01 86")),
      row<SubjectAltName>("SubjectAltName", kGeneralNames),
      row<IssuerAltName>("IssuerAltName", kGeneralNames),
      row<BasicConstraintsSyntax>("BasicConstraintsSyntax", hex("30 06 01 01 FF 02 01 02")),
      row<PolicyQualifierInfo>("PolicyQualifierInfo", kPolicyQualifier),
      row<PolicyQualifiers>("PolicyQualifiers", element(0x30, {kPolicyQualifier, kPolicyQualifier})),
      row<CertPolicy>("CertPolicy", kCertPolicy),
      row<CertPolicies>("CertPolicies", element(0x30, {kCertPolicy})),
      row<ReasonFlags>("ReasonFlags", hex("03 02 01 40")),
      row<ChoiceOfTime>("ChoiceOfTime", generalizedTime("20500101000000Z"), TAG::BODY_ONLY),
      row<RevokedCertificate>("RevokedCertificate", entry),
      row<RevokedCertificates>("RevokedCertificates", element(0x30, {entry, entry})),
      row<Version>("Version", hex("02 01 01")),
      row<TBSCertList>("TBSCertList", revocationListWithEntries()),
      row<CertificateList>("CertificateList", revocationListOf(revocationListWithEntries())),
      row<CRLReason>("CRLReason", hex("0A 01 06")),
      row<HoldInstructionCode>("HoldInstructionCode", oidElement("1.2.840.10040.2.2")),
      row<DigestInfo>("DigestInfo", hex("30 0F 30 07 06 05 2B 0E 03 02 1A 04 04 01 02 03 04")),
      row<CertificationRequestInfo>("CertificationRequestInfo", requestInfo),
      row<CertificationRequest>("CertificationRequest", element(0x30, {requestInfo, kSha1WithRsa, hex("03 02 00 0A")})),
      row<NetscapePubKeyAndChallenge>("NetscapePubKeyAndChallenge", keyAndChallenge),
      row<NetscapeSignedPubKeyAndChallenge>("NetscapeSignedPubKeyAndChallenge",
                                            element(0x30, {keyAndChallenge, kSha1WithRsa, hex("03 02 00 0A")})),
  };
  // The row is passed to its own check, since the stored function knows the type but not the
  // sample.
  for (const FamilyCase& c : cases) c.check(c);
}

// A copy of a certificate's signed part shares its extension objects; the
// copy goes first and the source keeps them.
TEST(ValueSemantics, CertificateInfoCopySharesExtensions) {
  auto source = std::make_unique<CertificateInfo>();
  ASSERT_EQ(decode(*source, certificateInfoWithExtensions()), 0);
  const Bytes written = encode(*source);
  const std::vector<ASN1Object*> extensions = elementsOf(source->extensions);
  ASSERT_EQ(extensions.size(), 2u);
  EXPECT_EQ(shareCounts(source->extensions), (std::vector<short>{1, 1}));

  // Sharing shows in two ways: the copy lists the same pointers, and the counts seen through the
  // source rise from 1 to 2.
  auto copy = std::make_unique<CertificateInfo>(*source);
  EXPECT_EQ(elementsOf(copy->extensions), extensions);
  EXPECT_EQ(shareCounts(source->extensions), (std::vector<short>{2, 2}));
  EXPECT_EQ(copy->extensionsPresent, 1);
  EXPECT_EQ(copy->issuerUniqueIDPresent + copy->subjectUniqueIDPresent, 2);
  // Members other than sets are the copy's own.
  EXPECT_NE(copy->serialNumber.m_contents.data(), source->serialNumber.m_contents.data());
  EXPECT_EQ(toHex(encode(*copy)), toHex(written));

  // Destroying the copy must only lower the counts to 1; had it deleted the extensions, the
  // source's encoding below would read freed memory.
  copy.reset();
  EXPECT_EQ(shareCounts(source->extensions), (std::vector<short>{1, 1}));
  EXPECT_EQ(toHex(encode(*source)), toHex(written));

  // Destroying the source deletes each extension once.
  int deleted = 0;
  // The set takes over the new element. The second object then raises its count to 2, so the end
  // of the source deletes nothing and removeAll() on the last holder deletes it once.
  source->extensions.addObject(new CountedExtension(deleted));
  CertificateInfo second(*source);
  source.reset();
  EXPECT_EQ(deleted, 0);
  second.extensions.removeAll();
  EXPECT_EQ(deleted, 1);
}

TEST(ValueSemantics, ExtensionsAssignment) {
  // Declared before the sets so that it outlives them: their elements still count their deletion
  // here when the sets are destroyed.
  int deleted = 0;
  Extensions source, target, other;
  for (int i = 0; i < 2; ++i) source.addObject(new CountedExtension(deleted));
  auto* kept = new CountedExtension(deleted);  // also held by another set
  auto* dropped = new CountedExtension(deleted);
  target.addObject(kept);
  target.addObject(dropped);
  other.addObject(kept);
  // Leaves the source's read position on its second element. An assignment that copied from there
  // on would miss the first one.
  source.getFirst();
  source.getNext();

  // The target lets go of its old elements: kept falls from 2 to 1 as the other set still holds
  // it, dropped falls to 0 and is deleted. The source's two elements go from 1 to 2.
  target = source;
  EXPECT_EQ(deleted, 1);  // the element only the target held
  EXPECT_EQ(kept->getShareCount(), 1);
  EXPECT_EQ(elementsOf(target), elementsOf(source));
  EXPECT_EQ(shareCounts(source), (std::vector<short>{2, 2}));

  // The copy of a set enumerates from its first element in the source's order.
  source.getFirst();
  Extensions copy(source);
  std::vector<ASN1Object*> walked;
  for (ASN1Object* o = copy.getFirst(); o; o = copy.getNext()) walked.push_back(o);
  EXPECT_EQ(walked, elementsOf(source));
  // Three holders by now: the source, the target assigned above and this copy.
  EXPECT_EQ(shareCounts(source), (std::vector<short>{3, 3}));
}

TEST(ValueSemantics, GeneralNameCopiesEveryAlternative) {
  GeneralName source;
  // Several alternatives are filled though just registeredID is selected, so that a copy limited
  // to the chosen member would fail. The address is given with its length because it contains zero
  // octets.
  source.rfc822Name.m_contents.set("a@example.com", 13);
  source.dNSName.m_contents.set("example.com", 11);
  source.directoryName.add(Name::COMMON_NAME, "Morvane");
  source.iPAddress.m_contents.set("\x7F\x00\x00\x01", 4);
  source.registeredID = OBJECT_IDENTIFIER("1.2.36.1.3.1");
  source.SetChoice(GeneralName::REGISTERED_ID);

  // The first pass checks the copy constructor, the second the assignment to a default object; g
  // names the one under test.
  for (int assigned = 0; assigned < 2; ++assigned) {
    GeneralName copy;
    if (assigned) copy = source;
    GeneralName constructed(source);
    GeneralName& g = assigned ? copy : constructed;
    EXPECT_EQ(g.choice, GeneralName::REGISTERED_ID);
    EXPECT_TRUE(g.registeredID == source.registeredID);
    EXPECT_EQ(toHex(blockBytes(g.rfc822Name.m_contents)), toHex(bytes("a@example.com")));
    EXPECT_EQ(toHex(blockBytes(g.dNSName.m_contents)), toHex(bytes("example.com")));
    EXPECT_EQ(toHex(blockBytes(g.iPAddress.m_contents)), "7F 00 00 01");
    JString cn;
    ASSERT_EQ(g.directoryName.getAttrib(Name::COMMON_NAME, cn), 0);
    EXPECT_STREQ(cn.c_str(), "Morvane");
  }
}

// DigestInfo alone takes over the share counts with the rest.
TEST(ValueSemantics, DigestInfoCopiesShareCounts) {
  GeneralNames holder;  // any set: only the counts matter here
  // Owned by the holder once added, which sets its count to 1 and deletes it at the end.
  auto* info = new DigestInfo;
  info->digestAlgorithm.set(AlgorithmIdentifier::ALG::sha1);
  info->digest.m_contents.set("\x01\x02", 2);
  holder.addObject(info);
  DigestInfo copy(*info);
  // No set holds this copy; its 1 is taken over from info. The types in the table above start a
  // copy at 0, so a count here does not tell how many sets hold the object.
  EXPECT_EQ(copy.getShareCount(), 1);
  DigestInfo assigned;
  assigned = *info;
  EXPECT_EQ(assigned.getShareCount(), 1);
  EXPECT_EQ(toHex(encode(assigned)), toHex(encode(*info)));
}

}  // namespace copy_test
