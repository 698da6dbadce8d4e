// Certification requests (PKCS #10) and signed public keys and challenges
// (SPKAC): their encodings, the requests of python3-cryptography-vectors
// read and written back byte for byte, and requests built here that the
// openssl tool verifies once their signed part has been signed by it.
#include <gtest/gtest.h>

#include <filesystem>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"
#include "security/asn1/tests/x509der.h"

namespace fs = std::filesystem;

namespace request_test {

namespace {

// A SET with one OCTET STRING that holds the single octet "A".
const Bytes kKeyNameValue = hex("31 03 04 01 41");

// The key-name attribute: its type and its SET of values, kept whole.
AttribValueAssertion* keyNameAttribute() {
  auto* a = new AttribValueAssertion;
  a->type = OBJECT_IDENTIFIER(CertificationRequest::szBrannockKeyNameAttributeOID);
  EXPECT_EQ(decode(a->value, kKeyNameValue), 0);
  return a;
}

// The attributes argument is appended as it is, tag included. The tests can so pass an empty [0],
// a wrong tag, or nothing at all to leave the member out.
Bytes requestInfo(const Bytes& attributes) {
  return element(0x30, {hex("02 01 00"), commonName("Morvane"), rsaKeyInfo(), attributes});
}

}  // namespace

TEST(CertificationRequest, KeyNameAttributeIdentifier) {
  EXPECT_STREQ(CertificationRequest::szBrannockKeyNameAttributeOID, "1.2.36.7719052.101.1");
  OBJECT_IDENTIFIER oid(CertificationRequest::szBrannockKeyNameAttributeOID);
  // The arc 7719052 needs four base-128 digits: 3*2097152 + 87*16384 + 17*128 + 12, written 83 D7
  // 91 0C with the top bit set on all but the last. With 2A for 1.2, 24 for 36, 65 for 101 and 01,
  // that makes 8 octets.
  EXPECT_EQ(toHex(encode(oid)), "06 08 2A 24 83 D7 91 0C 65 01");
}

TEST(CertificationRequest, EmptyAttributesAndMissingAttributes) {
  CertificationRequestInfo info;
  ASSERT_EQ(decode(info, rsaKeyInfo()), 2);  // not even a request
  const Bytes der = requestInfo(hex("A0 00"));
  // Uses the object that has just failed to read, so a failed read must leave it fit for another.
  ASSERT_EQ(decode(info, der), 0);
  EXPECT_EQ(info.attributes.count(), 0u);
  const Bytes written = encode(info);
  EXPECT_EQ(toHex(written), toHex(der));
  // An empty attribute set is still written as A0 00. Dropping it would give a request that the
  // reader itself takes for absent, as the checks below show.
  EXPECT_EQ(toHex(Bytes(written.end() - 2, written.end())), "A0 00");
  EXPECT_EQ(info.GetDERLengths().GetTotal(), der.size());

  // Without the [0] the request is absent, the stream put back.
  expectReadFails<CertificationRequestInfo>(requestInfo({}), 2);
  // Attributes under another tag are not the request's attributes.
  expectReadFails<CertificationRequestInfo>(requestInfo(hex("31 00")), 2);
}

TEST(CertificationRequest, KeyNameAttributeRoundTrips) {
  const Bytes attribute = element(0x30, {oidElement("1.2.36.7719052.101.1"), kKeyNameValue});
  const Bytes der = requestInfo(element(0xA0, {attribute}));
  CertificationRequestInfo info;
  ASSERT_EQ(decode(info, der), 0);
  ASSERT_EQ(info.attributes.count(), 1u);
  auto* read = static_cast<AttribValueAssertion*>(info.attributes.getFirst());
  // Compares the identifier read from the octets with one built from the dotted text, so both ways
  // of making it must agree.
  EXPECT_TRUE(read->type == OBJECT_IDENTIFIER(CertificationRequest::szBrannockKeyNameAttributeOID));
  EXPECT_EQ(toHex(encode(read->value)), toHex(kKeyNameValue));
  EXPECT_EQ(toHex(encode(info)), toHex(der));

  // Built, it writes the same octets.
  CertificationRequestInfo built;
  built.version.setValue(0);
  built.subject.add(Name::COMMON_NAME, "Morvane");
  ASSERT_EQ(decode(built.subjectPKInfo, rsaKeyInfo()), 0);
  built.attributes.addObject(keyNameAttribute());
  EXPECT_EQ(toHex(encode(built)), toHex(der));
  EXPECT_EQ(built.GetDERLengths().GetTotal(), der.size());

  // Copies share the attribute.
  CertificationRequestInfo copy(built);
  EXPECT_EQ(copy.attributes.getFirst(), built.attributes.getFirst());
  // One reference from each list. A change made through one list's attribute would therefore show
  // in the other as well.
  EXPECT_EQ(built.attributes.getFirst()->getShareCount(), 2);
  EXPECT_EQ(toHex(encode(copy)), toHex(der));
}

TEST(CertificationRequest, SignedRequestEmbedsItsInfo) {
  CertificationRequest request;
  CertificationRequestInfo& info = request.certificationRequestInfo;
  info.subject.add(Name::COUNTRY, "AU");
  ASSERT_EQ(decode(info.subjectPKInfo, rsaKeyInfo()), 0);
  info.attributes.addObject(keyNameAttribute());
  ASSERT_EQ(request.signatureAlgorithm.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD), 0);
  // Two octets of filler, as nothing verifies this signature. The BIT STRING's length is 3 because
  // an octet for the number of unused bits, 00, comes first.
  request.signature.m_contents.set("\x0A\x0B", 2);
  const Bytes alone = encode(info);
  const Bytes whole = encode(request);
  // The info must appear inside the request exactly as it is written alone: the signature is made
  // over the separate encoding, and a verifier checks it against the embedded one.
  EXPECT_EQ(toHex(whole), toHex(element(0x30, {alone, encode(request.signatureAlgorithm), hex("03 03 00 0A 0B")})));
  EXPECT_EQ(request.GetDERLengths().GetTotal(), whole.size());

  CertificationRequest back;
  ASSERT_EQ(decode(back, whole), 0);
  EXPECT_EQ(toHex(encode(back)), toHex(whole));
}

TEST(SignedPublicKeyAndChallenge, EncodingsAndRoundTrip) {
  NetscapePubKeyAndChallenge empty;
  ASSERT_EQ(decode(empty.spki, rsaKeyInfo()), 0);
  const Bytes written = encode(empty);
  // The challenge is not optional, so an empty one is written as an IA5String of length 0.
  EXPECT_EQ(toHex(Bytes(written.end() - 2, written.end())), "16 00");
  EXPECT_EQ(toHex(written), toHex(element(0x30, {rsaKeyInfo(), hex("16 00")})));

  // Tag 16 is IA5String. The check at the end of this test uses 13, PrintableString, which must be
  // turned down even though its text would be valid in both.
  const Bytes pkac = element(0x30, {rsaKeyInfo(), textElement(0x16, "challenge")});
  const Bytes der = element(0x30, {pkac, kSha1WithRsa, hex("03 03 00 0A 0B")});
  NetscapeSignedPubKeyAndChallenge spkac;
  ASSERT_EQ(decode(spkac, der), 0);
  EXPECT_EQ(toHex(blockBytes(spkac.publicKeyAndChallenge.challenge.m_contents)), toHex(bytes("challenge")));
  EXPECT_EQ(toHex(encode(spkac.publicKeyAndChallenge)), toHex(pkac));
  EXPECT_EQ(toHex(encode(spkac)), toHex(der));
  EXPECT_EQ(spkac.GetDERLengths().GetTotal(), der.size());
  // A challenge of another type is not a challenge.
  expectReadFails<NetscapePubKeyAndChallenge>(element(0x30, {rsaKeyInfo(), textElement(0x13, "x")}), 2);
}

// Every request of the test vectors reads and writes back byte for byte.
TEST(CertificationRequest, VectorsRoundTrip) {
  const std::string folder = "/usr/lib/python3/dist-packages/cryptography_vectors/x509/requests";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  int read = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const Bytes der = bytes(derOfFile(entry.path().string()));
    CertificationRequest request;
    long long stop = -1;
    ASSERT_EQ(decode(request, der, &stop), 0) << name;
    // The reader must have used up the whole file; a request followed by octets it did not
    // understand would stop short of this.
    EXPECT_EQ(stop, static_cast<long long>(der.size())) << name;
    EXPECT_EQ(toHex(encode(request)), toHex(der)) << name;
    EXPECT_EQ(request.GetDERLengths().GetTotal(), der.size()) << name;
    ++read;
  }
  // Keeps the test from passing on an almost empty folder, where the loop would have had little or
  // nothing to check.
  EXPECT_GE(read, 20);
}

namespace {

// Each test gets its own folder and its own fresh key, since both are made for the fixture object
// and not for the suite.
class RequestInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openssl({"genrsa", "-out", path("key.pem"), "2048"}).status, 0) << "the openssl tool";
    // In DER, -pubout gives the whole key info SEQUENCE with its algorithm, so m_spki can be
    // decoded directly into the key member of a request or challenge.
    ToolRun r = openssl({"pkey", "-in", path("key.pem"), "-pubout", "-outform", "DER", "-out", path("pub.der")});
    ASSERT_EQ(r.status, 0) << r.err;
    m_spki = bytes(readFile(m_dir.path() / "pub.der"));
  }

  std::string path(const char* name) const { return m_dir / name; }

  ToolRun openssl(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runTool(argv, m_dir);
  }

  // The octets signed with the key (SHA-1), as a signature BIT STRING's contents.
  void sign(ASN1Object& signedPart, BIT_STRING& signature) const {
    writeFile(m_dir.path() / "tbs.der", str(encode(signedPart)));
    ToolRun r = openssl({"dgst", "-sha1", "-sign", path("key.pem"), "-out", path("tbs.sig"), path("tbs.der")});
    ASSERT_EQ(r.status, 0) << r.err;
    signature.m_contents = CDataBlock();
    const std::string sig = readFile(m_dir.path() / "tbs.sig");
    signature.m_contents.set(sig.data(), static_cast<unsigned int>(sig.size()));
  }

  std::string base64(const Bytes& der) const {
    writeFile(m_dir.path() / "b64.in", str(der));
    // With -A the output is one line, which the SPKAC= format needs. The cut below drops the line
    // end if there is one; without one, substr() keeps the whole text.
    ToolRun r = openssl({"base64", "-A", "-in", path("b64.in")});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out.substr(0, r.out.find('\n'));
  }

  ScratchDir m_dir;
  Bytes m_spki;
};

}  // namespace

TEST_F(RequestInterop, OpensslVerifiesRequestBuiltHere) {
  CertificationRequest request;
  CertificationRequestInfo& info = request.certificationRequestInfo;
  info.version.setValue(0);
  info.subject.add(Name::COUNTRY, "AU");
  info.subject.add(Name::ORGANISATION, "Morvane");
  info.subject.add(Name::COMMON_NAME, "Morvane Request");
  ASSERT_EQ(decode(info.subjectPKInfo, m_spki), 0);
  info.attributes.addObject(keyNameAttribute());
  ASSERT_EQ(request.signatureAlgorithm.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD), 0);
  // Comes after the last change to info and before the request is encoded, because the request
  // carries the signature made here.
  sign(info, request.signature);
  writeFile(m_dir.path() / "req.der", str(encode(request)));

  ToolRun r = openssl({"req", "-inform", "DER", "-in", path("req.der"), "-noout", "-verify", "-subject"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // Searches both output streams, so it does not matter to which of them the tool writes its
  // verdict.
  EXPECT_NE((r.out + r.err).find("verify OK"), std::string::npos) << r.out << r.err;
  // The parts appear in the order they were added, so this also checks that add() appends.
  EXPECT_NE(r.out.find("C = AU, O = Morvane, CN = Morvane Request"), std::string::npos) << r.out;
  r = openssl({"req", "-inform", "DER", "-in", path("req.der"), "-noout", "-text"});
  EXPECT_NE(r.out.find("1.2.36.7719052.101.1"), std::string::npos) << r.out;
}

TEST_F(RequestInterop, SpkacBothWays) {
  NetscapeSignedPubKeyAndChallenge spkac;
  ASSERT_EQ(decode(spkac.publicKeyAndChallenge.spki, m_spki), 0);
  spkac.publicKeyAndChallenge.challenge.m_contents.set("morvane", 7);
  ASSERT_EQ(spkac.signatureAlgorithm.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD), 0);
  // The signature covers only the key and challenge, not the outer structure with the algorithm.
  sign(spkac.publicKeyAndChallenge, spkac.signature);
  writeFile(m_dir.path() / "ours.spkac", "SPKAC=" + base64(encode(spkac)) + "\n");
  ToolRun r = openssl({"spkac", "-in", path("ours.spkac"), "-verify", "-noout"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE((r.out + r.err).find("Signature OK"), std::string::npos) << r.out << r.err;

  r = openssl({"spkac", "-key", path("key.pem"), "-challenge", "from openssl", "-out", path("theirs.spkac")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string text = readFile(m_dir.path() / "theirs.spkac");
  // A search from position 0 backwards can match only at the start, so this tests for the prefix,
  // whose six characters the next line cuts off.
  ASSERT_EQ(text.rfind("SPKAC=", 0), 0u) << text;
  writeFile(m_dir.path() / "theirs.b64", text.substr(6));
  r = openssl({"base64", "-d", "-A", "-in", path("theirs.b64"), "-out", path("theirs.der")});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes der = bytes(readFile(m_dir.path() / "theirs.der"));
  NetscapeSignedPubKeyAndChallenge theirs;
  ASSERT_EQ(decode(theirs, der), 0);
  EXPECT_EQ(toHex(blockBytes(theirs.publicKeyAndChallenge.challenge.m_contents)), toHex(bytes("from openssl")));
  // Both sides started from the same key.pem, so the key that the tool put into its challenge must
  // equal the one it exported in SetUp().
  EXPECT_EQ(toHex(encode(theirs.publicKeyAndChallenge.spki)), toHex(m_spki));
  EXPECT_EQ(toHex(encode(theirs)), toHex(der));
}

}  // namespace request_test
