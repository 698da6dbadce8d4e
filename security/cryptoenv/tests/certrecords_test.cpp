// The certificate record for callers: a golden record of a tools/mkpki-openssl
// certificate read at the layout's byte offsets, the class and usage of each
// kind of certificate, and the policy entries of certificates that the
// ASN.1 library re-encodes with no policies, no extensions, many policies,
// long identifiers, long texts and a long common name.
#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"

namespace certrecords_test {

namespace {

// Putting the number together from bytes makes the check independent of the host's byte order and
// of alignment; the record has numbers at odd offsets, such as 133.
unsigned le16(const unsigned char* at) { return at[0] | at[1] << 8; }
unsigned long le32(const unsigned char* at) {
  // The top byte is widened before the shift, as a value of 0x80 or more would not fit an int.
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<unsigned long>(at[3]) << 24;
}
// strnlen keeps the read within the field: one without a closing zero gives all n characters and
// so fails the comparison.
std::string cstr(const unsigned char* at, unsigned n) {
  return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), n));
}

// A policy with the components and, when cps is not empty, a CPS qualifier.
CertPolicy* policy(const std::vector<unsigned long>& arcs, const std::string& cps = "") {
  auto* p = new CertPolicy;
  // EXPECT and not ASSERT, which would need a function returning void.
  EXPECT_EQ(p->policyIdentifier.set(arcs.data(), arcs.size()), 0);
  if (!cps.empty()) {
    auto* q = new PolicyQualifierInfo;
    q->qualifierKind = PolicyQualifierInfo::STRING_QUALIFIER;
    q->qualifierString.m_contents.set(reinterpret_cast<const unsigned char*>(cps.data()),
                                      static_cast<unsigned int>(cps.size()));
    p->policyQualifiers.addObject(q);
    // An optional field has a presence flag beside its value, which must be set along with the
    // list.
    p->policyQualifiersPresent = 1;
  }
  return p;
}

}  // namespace

// Adds to the certificate fixture an RSA environment that reports on s1, and ways to derive
// altered certificates from a good one.
struct CertRecordTest : CertFixture {
  CertRecordTest() {
    rsaEnv.threadStatus(&s1);
    rsaEnv.asymAlg(&rsa);
    rsaEnv.asymKeyLen(128);
    rsaEnv.digestAlg(&md5);
  }
  // Alice's certificate changed through its ASN.1 form and encoded again
  // (its signature no longer matches; the record does not check it).
  template <class Change>
  std::unique_ptr<CX509Cert> changed(Change change) {
    // The change works on the decoded form, so parse comes first. The result is encoded and parsed
    // anew, so a test sees what a reader of such octets would see and not the edited objects.
    auto alice = cert("alice");
    EXPECT_EQ(alice->parse(), 0);
    change(alice->asn1());
    CDataBlock bytes = block(encode(alice->asn1()));
    auto x = std::make_unique<CX509Cert>(&s1, db, crl, bytes);
    EXPECT_EQ(x->parse(), 0);
    return x;
  }
  std::unique_ptr<CX509Cert> withPolicies(CertPolicies& policies) {
    const Bytes value = encode(policies);
    return changed([&](ASN1Cert& c) {
      // Replaces the contents of the extension that is already there; the assertion before the
      // assignment leaves only the lambda, with the certificate unchanged.
      ExtensionHldr* ext = c.tbsCertificate.extensions.getExt(ExtensionHldr::CERT_POLICIES);
      ASSERT_NE(ext, nullptr);
      ext->extnValue.m_contents = block(value);
    });
  }

  // Declared before rsaEnv, which is given its address, and therefore destroyed after it.
  CRSAAlg rsa;
  CCryptoEnv rsaEnv{JString("RSA")};
};

TEST_F(CertRecordTest, GoldenRecordOfAlice) {
  auto alice = cert("alice");
  TVR_CERT record;
  // A byte that fill leaves alone stays 0xEE and shows up in the checks for zeros below.
  std::memset(&record, 0xEE, sizeof record);
  ASSERT_EQ(alice->fill(record, &rsaEnv), 0) << newest(s1);
  // The return value is not enough: fill also returns 0 when it has recorded a warning.
  EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);
  const unsigned char* r = reinterpret_cast<const unsigned char*>(&record);

  EXPECT_EQ(le32(r + 0), 2u);
  EXPECT_EQ(le16(r + 4), 2u);  // version 3
  const Bytes caId = hex("2a 24 01 03 02"), rootId = hex("2a 24 01 03 01");
  // An identifier has 127 bytes of room, here five of contents and 122 zeros, so the number after
  // it stands at 6 + 127 = 133.
  EXPECT_EQ(Bytes(r + 6, r + 11), caId);
  EXPECT_EQ(Bytes(r + 11, r + 133), Bytes(122, 0));
  EXPECT_EQ(le32(r + 133), 0x3001u);
  EXPECT_EQ(Bytes(r + 137, r + 142), rootId);  // the CA is named by its issuer
  EXPECT_EQ(Bytes(r + 142, r + 264), Bytes(122, 0));
  EXPECT_EQ(le32(r + 264), 0x2001u);
  // Seven fields of 128 bytes follow one another from 268, which puts the first policy at 268 + 7
  // * 128 = 1164. The rest of a field after its text must be zero.
  const struct {
    unsigned at;
    const char* text;
  } texts[] = {{268, "Morvane Issuing CA"},    {396, ""},    {524, "Morvane"},
               {652, "Alice Smith"},           {780, "Tax"}, {908, "Morvane Pty"},
               {1036, "alice@morvane.example"}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.at);
    EXPECT_EQ(cstr(r + t.at, 128), t.text);
    EXPECT_EQ(Bytes(r + t.at + std::strlen(t.text), r + t.at + 128), Bytes(128 - std::strlen(t.text), 0));
  }

  // One policy, 1.2.36.1.3.9, with both qualifiers; the other nine zero.
  EXPECT_EQ(le16(r + 6964), 1u);
  // In an entry, 15 components of four bytes come first, then their count at 60, the CPS text at
  // 62 with room for 260 characters and a zero, and the notice text at 323.
  const unsigned char* p = r + 1164;
  const unsigned long arcs[] = {1, 2, 36, 1, 3, 9};
  for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(le32(p + 4 * i), arcs[i]);
  EXPECT_EQ(le16(p + 60), 6u);
  EXPECT_EQ(cstr(p + 62, 260), "http://pki.morvane.example/cps");
  EXPECT_EQ(cstr(p + 323, 256), "Morvane test certificate");
  EXPECT_EQ(Bytes(r + 1164 + 580, r + 6964), Bytes(9 * 580, 0));

  // Each date is 12 characters and a zero, so the second starts at 6966 + 13 = 6979 and the key at
  // 6992.
  EXPECT_EQ(cstr(r + 6966, 13), alice->validity().asString().c_str());
  EXPECT_EQ(cstr(r + 6979, 13), alice->expiry().asString().c_str());
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(r + 6966)), 12u);

  // The public key as openssl shows its modulus.
  const ToolRun shown = runTool({"openssl", "x509", "-noout", "-modulus", "-in", pkiFile("alice.pem")}, dir);
  ASSERT_EQ(shown.status, 0) << shown.err;
  // The tool prints "Modulus=" and the digits; 256 of them are the 128 octets, and the line end is
  // left off.
  const std::string modulus = shown.out.substr(shown.out.find('=') + 1, 256);
  EXPECT_EQ(Bytes(r + 6992, r + 6996), Bytes(4, 0));
  // The modulus lies at the front of its 256 bytes of room, most significant octet first, with its
  // length behind the room at 260; the exponent 65537 has the same arrangement from 262, with its
  // length at 518.
  EXPECT_EQ(Bytes(r + 6996, r + 6996 + 128), hex(modulus.c_str()));
  EXPECT_EQ(le16(r + 6992 + 260), 128u);
  EXPECT_EQ(Bytes(r + 6992 + 262, r + 6992 + 265), Bytes({1, 0, 1}));
  EXPECT_EQ(le16(r + 6992 + 518), 3u);

  EXPECT_EQ(le32(r + 7512), static_cast<unsigned long>(CERT_CLASS_END_ENTITY));
  EXPECT_EQ(r[7516], 0xC0);
}

TEST_F(CertRecordTest, ClassAndUsageOfEachKind) {
  // An empty note means that no message is looked for. The certificate without a key usage
  // extension still gives a record, with usage 0 and a note on the status.
  const struct {
    const char* name;
    EVR_CERT_CLASS cls;
    unsigned char usage;
    const char* note;
  } cases[] = {{"root", CERT_CLASS_ROOT, 0x06, ""},
               {"ca", CERT_CLASS_CA, 0x06, ""},
               {"bob", CERT_CLASS_END_ENTITY, 0x30, ""},
               {"noku", CERT_CLASS_END_ENTITY, 0, "CX509Cert::usage - no key usage ext def to 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The status is shared by the cases, so notes of the one before must not satisfy the search
    // below.
    s1.ClearErrors();
    TVR_CERT record;
    auto x = cert(c.name);
    ASSERT_EQ(x->fill(record, &rsaEnv), 0) << newest(s1);
    EXPECT_EQ(record.certClass, static_cast<unsigned>(c.cls));
    EXPECT_EQ(record.usage, c.usage);
    EXPECT_EQ(record.policyCount, 1u);
    // Certificates without an rfc822 name leave that note too.
    const std::vector<std::string> notes = chain(s1);
    if (*c.note) {
      EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end());
    }
  }
}

TEST_F(CertRecordTest, NoPoliciesExtension) {
  // getExt returns the object that is in the list itself, so the extension to leave out can be
  // told by its address.
  auto x = changed([](ASN1Cert& c) {
    Extensions kept;
    Extensions& all = c.tbsCertificate.extensions;
    ExtensionHldr* unwanted = all.getExt(ExtensionHldr::CERT_POLICIES);
    for (ASN1Object* e = all.getFirst(); e; e = all.getNext())
      if (e != unwanted) kept.addObject(e);
    all = kept;
  });
  TVR_CERT record;
  // The missing extension does not fail the record: fill returns 0 with no policies, and the
  // warning remains on the status.
  EXPECT_EQ(x->fill(record, &rsaEnv), 0);
  EXPECT_EQ(record.policyCount, 0u);
  const std::vector<std::string> texts = chain(s1);
  ASSERT_EQ(texts.size(), 2u);
  // The newest message comes first: the warning of fill, then the cause that fillPolicy recorded.
  EXPECT_EQ(texts[0], "CX509Cert::fill - WARNING ONLY. problem getting the policy");
  EXPECT_EQ(texts[1], "CX509Cert::fillPolicy - POLICIES extension does not exist.");
  EXPECT_EQ(s1.returnCode(), 0x190E);
}

TEST_F(CertRecordTest, NoExtensionsField) {
  auto x = changed([](ASN1Cert& c) { c.tbsCertificate.extensionsPresent = 0; });
  TVR_POLICY_INFO entries[10] = {};
  // Starts at a value other than 0 to show that fillPolicy sets the count. Without the whole field
  // nothing is recorded, unlike the case above where only the policies were missing.
  unsigned short count = 7;
  EXPECT_EQ(x->fillPolicy(entries, count), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);
}

TEST_F(CertRecordTest, PolicyEntryLimits) {
  // Twelve policies: the first with 16 components and a CPS text of 300
  // characters, the others 1.2.36.1.3.<k>.
  CertPolicies policies;
  // One component more than an entry holds.
  std::vector<unsigned long> sixteen{1, 2, 36, 1, 3, 100, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  policies.addObject(policy(sixteen, std::string(300, 'p')));
  for (unsigned long k = 1; k < 12; ++k) policies.addObject(policy({1, 2, 36, 1, 3, k}));
  auto x = withPolicies(policies);

  TVR_POLICY_INFO entries[10];
  std::memset(entries, 0, sizeof entries);
  unsigned short count = 0;
  EXPECT_EQ(x->fillPolicy(entries, count), 0);
  EXPECT_EQ(count, 10u);
  EXPECT_EQ(newest(s1), "CX509Cert::fillPolicy - WARNING policy buffer is too long for return struct");
  // Components, text and entries are all cut here, yet a single warning is recorded.
  EXPECT_EQ(s1.CurrentErrors(), 1);

  const unsigned char* e = reinterpret_cast<const unsigned char*>(entries);
  // The count is that of the components kept, not the 16 of the certificate.
  EXPECT_EQ(le16(e + 60), 15u);
  for (unsigned i = 0; i < 15; ++i) EXPECT_EQ(le32(e + 4 * i), sixteen[i]) << i;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + 62), 260), std::string(260, 'p'));
  // The text is cut to 260 characters, and the byte at 62 + 260 = 322 closes it.
  EXPECT_EQ(e[322], 0);
  // Entry k is the policy …3.k; the eleventh and twelfth are left out.
  for (unsigned k = 1; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(le16(e + 580 * k + 60), 6u);
    // Offset 20 is the sixth component, the one in which these policies differ.
    EXPECT_EQ(le32(e + 580 * k + 20), k);
  }
}

// A certificate whose key does not read (its modulus or exponent negative or
// empty) gives no public key and no record.
TEST_F(CertRecordTest, ACertificateWhoseKeyDoesNotReadFillsNoRecord) {
  auto alice = cert("alice");
  ASSERT_EQ(alice->parse(), 0);
  // 30 81 89 02 81 81 00 <128 octets of the modulus> 02 03 01 00 01
  const Bytes key = bytesOf(alice->asn1().tbsCertificate.subjectPublicKeyInfo.subjectPublicKey.m_contents);
  // 3 octets of outer head, 3 + 129 of modulus and 5 of exponent. The positions changed below rest
  // on this layout, so it is checked first.
  ASSERT_EQ(key.size(), 140u);
  ASSERT_EQ(Bytes(key.begin(), key.begin() + 7), hex("30 81 89 02 81 81 00"));
  Bytes negativeModulus = key, negativeExponent = key;
  // Position 6 is the zero octet that keeps the modulus positive; 0xFC sets the sign bit. Position
  // 137 is the first octet of the exponent.
  negativeModulus[6] = 0xFC;
  negativeExponent[137] = 0x81;
  // The first 135 octets end with the modulus. After the empty INTEGER the contents are 137 - 3 =
  // 134 octets, so the outer length becomes 0x86; with the old one the key would be refused for
  // its length instead.
  Bytes emptyExponent(key.begin(), key.begin() + 135);
  emptyExponent.insert(emptyExponent.end(), {0x02, 0x00});
  emptyExponent[2] = 0x86;
  const struct {
    const char* what;
    Bytes key;
  } cases[] = {
      {"negative modulus", negativeModulus},
      {"negative exponent", negativeExponent},
      {"empty exponent", emptyExponent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s1.ClearErrors();
    auto x = changed(
        [&](ASN1Cert& cert) { cert.tbsCertificate.subjectPublicKeyInfo.subjectPublicKey.m_contents = block(c.key); });
    // The caller owns the key that newPubKey returns.
    const std::unique_ptr<CPubKey> key(x->newPubKey(&rsaEnv));
    EXPECT_FALSE(key);
    EXPECT_EQ(newest(s1), "CX509Cert::newPubKey - could not get public key");
    // Cleared again, so that the message found afterwards comes from the call that fill makes.
    s1.ClearErrors();
    TVR_CERT record;
    EXPECT_NE(x->fill(record, &rsaEnv), 0);
    const std::vector<std::string> texts = chain(s1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "CX509Cert::newPubKey - could not get public key"), texts.end());
  }
}

TEST_F(CertRecordTest, LongCommonNameIsCut) {
  const std::string name(200, 'c');
  auto x = changed([&](ASN1Cert& c) {
    // The new subject has a common name and nothing else, which is why the organisation is
    // expected to be empty.
    Name subject;
    ASSERT_EQ(subject.add(Name::COMMON_NAME, JString(name.c_str())), 0);
    c.tbsCertificate.subject = subject;
  });
  TVR_CERT record;
  ASSERT_EQ(x->fill(record, &rsaEnv), 0) << newest(s1);
  // The field has 128 bytes, so 127 of the 200 characters are kept and the last byte is the
  // closing zero; the cut does not make fill fail.
  EXPECT_EQ(std::string(record.szSubjectCN, 127), name.substr(0, 127));
  EXPECT_EQ(record.szSubjectCN[127], 0);
  EXPECT_EQ(record.szSubjectO[0], 0);
}

}  // namespace certrecords_test
