// The library against the openssl command-line tool: signatures' DigestInfo,
// public keys both ways, the extension values and validity of a certificate
// that OpenSSL makes, and a certificate and a revocation list built here that
// OpenSSL reads and verifies. Everything is made afresh in a temporary folder.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"

namespace fs = std::filesystem;

namespace openssl_interop_test {

namespace {

// Upper-case hexadecimal digits only (colons, spaces and line breaks dropped).
std::string hexDigits(const std::string& text) {
  // Letters a to f inside ordinary words count as digits too: "Modulus" would leave a D. Callers
  // therefore cut labels and file names off before calling.
  std::string out;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Brings octets into the same form as cleaned tool output, so that the two can be compared as
// strings.
std::string plainHex(const Bytes& b) { return hexDigits(toHex(b)); }

// One folder and one RSA key for the whole suite.
class OpensslInterop : public ::testing::Test {
 protected:
  // The folder must exist before path() or openssl() is called, since both dereference s_dir. The
  // key is made once and shared, so tests must not overwrite key.pem.
  static void SetUpTestSuite() {
    s_dir = std::make_unique<ScratchDir>();
    ToolRun r = openssl({"genrsa", "-out", path("key.pem"), "2048"});
    ASSERT_EQ(r.status, 0) << "the openssl tool (scripts/install-deps installs it): " << r.err;
  }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string path(const char* name) { return *s_dir / name; }

  // Arguments go as separate strings with the program name put in front. The result carries the
  // exit status and both output streams, so that a failed assertion can print what the tool
  // complained of.
  static ToolRun openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runTool(argv, *s_dir);
  }

  static std::unique_ptr<ScratchDir> s_dir;
};

std::unique_ptr<ScratchDir> OpensslInterop::s_dir;

// The octets of the Validity of a DER certificate, found with the library's
// own element reader: Certificate, TBSCertificate, [0] version, serial,
// signature, issuer, then the validity.
std::string validityOf(const std::string& der) {
  // Returns the complete element, header included, so that it can be decoded as a Validity by
  // itself. Any step that fails gives an empty string, which the caller must test for.
  std::istringstream in(der);
  const TAG sequence(16, TAG::CONSTRUCTED, TAG::UNIVERSAL);
  // For the two outer SEQUENCEs just the identifier and length are read, which leaves the stream
  // at their first member instead of behind them.
  for (int i = 0; i < 2; ++i) {
    TAG t;
    LENGTH l;
    if (t.Read(in) != 0 || t != sequence || l.Read(in) != 0) return "";
  }
  ASN1Object version;
  // The version carries its own context tag, so that tag is passed in to be matched; the universal
  // elements after it are read without one.
  TAG v0(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  if (version.Read(in, &v0, TAG::EXPLICIT) != 0) return "";
  // Serial number, signature algorithm and issuer are read whole and dropped; their contents do
  // not matter, just the distance they move the stream.
  for (int i = 0; i < 3; ++i) {
    ASN1Object skipped;
    if (skipped.Read(in, nullptr, TAG::EXPLICIT) != 0) return "";
  }
  // The position is taken before the element is read, so the difference afterwards covers its
  // header and contents.
  const std::streamoff start = in.tellg();
  ASN1Object validity;
  if (validity.Read(in, nullptr, TAG::EXPLICIT) != 0) return "";
  return der.substr(static_cast<size_t>(start), static_cast<size_t>(in.tellg() - start));
}

}  // namespace

TEST_F(OpensslInterop, SignatureDigestInfo) {
  writeFile(s_dir->path() / "data.txt", "The return of the 2001 income year.\n");
  for (const char* md : {"-sha1", "-md5"}) {
    ToolRun r = openssl({"dgst", md, "-sign", path("key.pem"), "-out", path("data.sig"), path("data.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Recovery undoes the RSA operation and strips the PKCS #1 padding. What remains is the
    // DigestInfo that OpenSSL signed, a reference encoding that the library had no part in.
    r = openssl({"pkeyutl", "-verifyrecover", "-inkey", path("key.pem"), "-pkeyopt", "rsa_padding_mode:pkcs1", "-in",
                 path("data.sig"), "-out", path("recovered.der")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Bytes recovered = bytes(readFile(s_dir->path() / "recovered.der"));
    r = openssl({"dgst", md, "-r", path("data.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    // With -r the tool prints the digest, a space and then the file name; cutting at the space
    // keeps letters of the name out of the digits.
    const std::string printed = hexDigits(r.out.substr(0, r.out.find(' ')));

    DigestInfo info;
    ASSERT_EQ(decode(info, recovered), 0) << md;
    // The digest inside the signature must equal the one OpenSSL computes separately over the same
    // file.
    EXPECT_EQ(plainHex(blockBytes(info.digest.m_contents)), printed) << md;
    AlgorithmIdentifier::ALG alg;
    ASSERT_EQ(info.digestAlgorithm.get(alg), 0);
    EXPECT_EQ(alg, std::string(md) == "-md5" ? AlgorithmIdentifier::ALG::md5 : AlgorithmIdentifier::ALG::sha1);
    EXPECT_EQ(toHex(encode(info)), toHex(recovered)) << md;

    CDataBlock built;
    // The builder receives the digest without an algorithm and must still name the right one. The
    // two differ in length: 16 octets for MD5, 20 for SHA-1.
    ASSERT_EQ(DigestInfo::build(info.digest.m_contents, built), 0);
    EXPECT_EQ(toHex(blockBytes(built)), toHex(recovered)) << md;
  }
}

TEST_F(OpensslInterop, SubjectPublicKeyInfoBothWays) {
  ToolRun r = openssl({"rsa", "-in", path("key.pem"), "-noout", "-modulus"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string modulusHex = hexDigits(r.out.substr(r.out.find('=') + 1));
  const Bytes modulus = hex(modulusHex.c_str());
  // 2048 bits are 256 octets. The top bit of such a modulus is set, so no leading zeros are lost
  // in the printed form.
  ASSERT_EQ(modulus.size(), 256u);

  // Ours, read by OpenSSL.
  ASN1RSAPublicKey key;
  ASSERT_EQ(key.modulus.setValue(CDataBlock(modulus.data(), 256)), 0);
  key.publicExponent.setValue(65537);
  SubjectPublicKeyInfo spki;
  ASSERT_EQ(spki.set(key, AlgorithmIdentifier::ALG::rsa), 0);
  writeFile(s_dir->path() / "ours.der", str(encode(spki)));
  r = openssl({"pkey", "-pubin", "-inform", "DER", "-in", path("ours.der"), "-noout", "-text"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t from = r.out.find("Modulus:"), to = r.out.find("Exponent:");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  // The 8 skips the length of "Modulus:", so that its own letter d is not taken for a digit.
  std::string shown = hexDigits(r.out.substr(from + 8, to - from - 8));
  // OpenSSL shows the INTEGER with the 00 octet that keeps a number with its top bit set positive.
  // The modulus printed earlier lacks it, so it is dropped before comparing.
  if (shown.rfind("00", 0) == 0) shown = shown.substr(2);
  EXPECT_EQ(shown, modulusHex);
  EXPECT_NE(r.out.find("Exponent: 65537"), std::string::npos);

  // OpenSSL's, with the NULL parameter, read and written back.
  r = openssl({"pkey", "-in", path("key.pem"), "-pubout", "-outform", "DER", "-out", path("theirs.der")});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes theirs = bytes(readFile(s_dir->path() / "theirs.der"));
  SubjectPublicKeyInfo read;
  ASSERT_EQ(decode(read, theirs), 0);
  // OpenSSL writes a NULL parameter for RSA; the flag must remember it, or the element would be
  // written back two octets shorter.
  EXPECT_EQ(read.algorithm.parametersPresent, 1);
  EXPECT_EQ(toHex(encode(read)), toHex(theirs));
  EXPECT_EQ(read.GetDERLengths().GetTotal(), theirs.size());
  ASN1RSAPublicKey readKey;
  // The BIT STRING holds a DER encoding of its own, so the key needs a second decoding step.
  ASSERT_EQ(decode(readKey, blockBytes(read.subjectPublicKey.m_contents)), 0);
  CDataBlock m;
  ASSERT_EQ(readKey.modulus.getValue(m), 0);
  // The value comes back as the bare magnitude, without the sign octet, and so matches the tool's
  // modulus directly.
  EXPECT_EQ(plainHex(blockBytes(m)), modulusHex);
  EXPECT_EQ(readKey.publicExponent.getValue(), 65537);
  // Besides the NULL, the two encodings are the same.
  EXPECT_EQ(toHex(blockBytes(read.subjectPublicKey.m_contents)), toHex(blockBytes(spki.subjectPublicKey.m_contents)));
}

TEST_F(OpensslInterop, CertificateExtensionValuesAndValidity) {
  // A self-signed certificate, so the authority's key identifier, issuer and serial number are its
  // own. The 30000 days are about 82 years, which takes the end date past 2050 and forces the
  // other time type. The checks below depend on these exact arguments.
  ToolRun r = openssl({"req",           "-x509",
                       "-config",       path("openssl.cnf"),
                       "-new",          "-key",
                       path("key.pem"), "-sha256",
                       "-subj",         "/C=AU/O=Morvane/CN=Interop",
                       "-days",         "30000",
                       "-outform",      "DER",
                       "-out",          path("cert.der"),
                       "-addext",       "subjectKeyIdentifier=hash",
                       "-addext",       "authorityKeyIdentifier=keyid:always,issuer:always",
                       "-addext",       "keyUsage=critical,digitalSignature,keyCertSign,cRLSign",
                       "-addext",       "subjectAltName=RID:1.2.36.1.3.1,DNS:example.com",
                       "-addext",       "issuerAltName=RID:1.2.36.1.3.2",
                       "-addext",       "basicConstraints=critical,CA:TRUE,pathlen:2",
                       "-addext",       "certificatePolicies=1.2.36.1.3.9,2.5.29.32.0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string der = readFile(s_dir->path() / "cert.der");
  // OpenSSL's library supplies the extension values, serial number and times that the library's
  // results are measured against.
  const RefCertDetails ref = referenceCertDetails(der);
  ASSERT_TRUE(ref.parsed);

  // Every value reads into its type and writes back byte for byte.
  const std::map<std::string, std::function<std::unique_ptr<ASN1Object>()>> types = {
      {"2.5.29.35", [] { return std::make_unique<AuthorityKeyIdentifier>(); }},
      {"2.5.29.14", [] { return std::make_unique<SubjectKeyIdentifier>(); }},
      {"2.5.29.15", [] { return std::make_unique<KeyUsage>(); }},
      {"2.5.29.17", [] { return std::make_unique<SubjectAltName>(); }},
      {"2.5.29.18", [] { return std::make_unique<IssuerAltName>(); }},
      {"2.5.29.19", [] { return std::make_unique<BasicConstraintsSyntax>(); }},
      {"2.5.29.32", [] { return std::make_unique<CertPolicies>(); }},
  };
  std::map<std::string, std::unique_ptr<ASN1Object>> values;
  for (const auto& [oid, value] : ref.extensions) {
    auto type = types.find(oid);
    // An extension outside the table stops the test, since there would be no type to decode it
    // with.
    ASSERT_NE(type, types.end()) << oid;
    std::unique_ptr<ASN1Object> object = type->second();
    ASSERT_EQ(decode(*object, bytes(value)), 0) << oid;
    EXPECT_EQ(toHex(encode(*object)), toHex(bytes(value))) << oid;
    EXPECT_EQ(object->GetDERLengths().GetTotal(), value.size()) << oid;
    // Kept under its identifier for the checks below. The table fixed the concrete type for each
    // identifier, which is what makes the later static casts valid.
    values[oid] = std::move(object);
  }
  // The loop has shown that no unknown extension came; the equal count shows that none of the
  // expected ones is missing.
  ASSERT_EQ(values.size(), types.size());

  // And holds what OpenSSL was asked to put there.
  auto& aki = static_cast<AuthorityKeyIdentifier&>(*values["2.5.29.35"]);
  auto& ski = static_cast<SubjectKeyIdentifier&>(*values["2.5.29.14"]);
  // Each flag is 1 when its member was read, so a sum of 3 means that all three came.
  EXPECT_EQ(aki.keyIdentifierPresent + aki.authorityCertIssuerPresent + aki.authorityCertSerialNumberPresent, 3);
  // The certificate signed itself, so the authority's key identifier must be the subject's.
  EXPECT_EQ(toHex(blockBytes(aki.keyIdentifier.m_contents)), toHex(blockBytes(ski.m_contents)));
  GeneralName* issuer = aki.authorityCertIssuer.getObject(GeneralName::DIRECTORY_NAME);
  ASSERT_NE(issuer, nullptr);
  JString cn;
  ASSERT_EQ(issuer->directoryName.getAttrib(Name::COMMON_NAME, cn), 0);
  EXPECT_STREQ(cn.c_str(), "Interop");
  CDataBlock serial;
  ASSERT_EQ(aki.authorityCertSerialNumber.getValue(serial), 0);
  // Both sides are magnitudes without a sign octet, so a serial number with its top bit set
  // compares equal too.
  EXPECT_EQ(toHex(blockBytes(serial)), toHex(bytes(ref.serial)));

  auto& usage = static_cast<KeyUsage&>(*values["2.5.29.15"]);
  // 86 is 1000 0110: bit 0 is digitalSignature, bit 5 keyCertSign and bit 6 cRLSign. Bit 7 is not
  // used, hence one unused bit.
  EXPECT_EQ(usage.unusedBits, 1);
  EXPECT_EQ(toHex(blockBytes(usage.m_contents)), "86");

  auto& san = static_cast<SubjectAltName&>(*values["2.5.29.17"]);
  ASSERT_NE(san.getObject(GeneralName::REGISTERED_ID), nullptr);
  EXPECT_TRUE(san.getObject(GeneralName::REGISTERED_ID)->registeredID == OBJECT_IDENTIFIER("1.2.36.1.3.1"));
  EXPECT_NE(san.getObject(GeneralName::DNS_NAME), nullptr);
  auto& ian = static_cast<IssuerAltName&>(*values["2.5.29.18"]);
  ASSERT_NE(ian.getObject(GeneralName::REGISTERED_ID), nullptr);
  EXPECT_TRUE(ian.getObject(GeneralName::REGISTERED_ID)->registeredID == OBJECT_IDENTIFIER("1.2.36.1.3.2"));

  auto& constraints = static_cast<BasicConstraintsSyntax&>(*values["2.5.29.19"]);
  EXPECT_EQ(constraints.cA.value, 1);
  EXPECT_EQ(constraints.pathLenConstraintPresent, 1);
  EXPECT_EQ(constraints.pathLenConstraint.getValue(), 2);

  auto& policies = static_cast<CertPolicies&>(*values["2.5.29.32"]);
  ASSERT_EQ(policies.count(), 2u);
  // The list keeps its own reading position: getFirst sets it and getNext moves it on, so these
  // two calls must stay in this order.
  auto* first = static_cast<CertPolicy*>(policies.getFirst());
  auto* second = static_cast<CertPolicy*>(policies.getNext());
  EXPECT_TRUE(first->policyIdentifier == OBJECT_IDENTIFIER("1.2.36.1.3.9"));
  EXPECT_TRUE(second->policyIdentifier == OBJECT_IDENTIFIER("2.5.29.32.0"));
  EXPECT_EQ(first->policyQualifiersPresent + second->policyQualifiersPresent, 0);

  // The validity ends past 2050: a GeneralizedTime after a UTCTime.
  const Bytes validityDer = bytes(validityOf(der));
  ASSERT_FALSE(validityDer.empty());
  Validity validity;
  ASSERT_EQ(decode(validity, validityDer), 0);
  EXPECT_EQ(validity.notBefore.choice, ChoiceOfTime::UTC_TIME);
  EXPECT_EQ(validity.notAfter.choice, ChoiceOfTime::GENERALIZED_TIME);
  // Compared as seconds since 1970, so the two time types and their different year formats do not
  // matter here.
  EXPECT_EQ(validity.notBefore.date().seconds(), ref.notBefore);
  EXPECT_EQ(validity.notAfter.date().seconds(), ref.notAfter);
  EXPECT_GE(validity.notAfter.date().year(), 2050);
  EXPECT_EQ(toHex(encode(validity)), toHex(validityDer));
}

// An OpenSSL certificate whose signature BIT STRING is edited to claim
// more unused bits than an octet has is refused; 7 still reads.
TEST_F(OpensslInterop, SignatureWithTooManyUnusedBitsIsRefused) {
  ToolRun r = openssl({"req", "-x509", "-config", path("openssl.cnf"), "-new", "-key", path("key.pem"), "-sha256",
                       "-subj", "/C=AU/O=Morvane/CN=Bits", "-days", "30", "-outform", "DER", "-out", path("bits.der")});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes der = bytes(readFile(s_dir->path() / "bits.der"));
  // The certificate ends with the 2048-bit signature: 03 82 01 01, the
  // unused-bits octet, 256 octets.
  ASSERT_GT(der.size(), 261u);
  // The signature's 256 octets and the unused-bits octet before them make 257, the length 01 01 in
  // the header.
  const std::size_t unused = der.size() - 257;
  // Proves that the offset is right before anything is edited; otherwise a refusal could come from
  // damage to some other octet.
  ASSERT_EQ(toHex(Bytes(der.begin() + static_cast<long>(unused) - 4, der.begin() + static_cast<long>(unused) + 1)),
            "03 82 01 01 00");
  const struct {
    unsigned char bits;
    ParseStatus status;
  } cases[] = {{0, 0}, {7, 0}, {8, 254}, {0xFF, 254}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bits));
    Bytes edited = der;
    // This one octet is all that differs between the cases, so it alone decides the outcome. The
    // header lengths stay valid.
    edited[unused] = c.bits;
    ASN1Cert cert;
    EXPECT_EQ(decode(cert, edited), c.status);
    // The flag must follow the status: 1 after a complete read and 0 after a refused one.
    EXPECT_EQ(cert.readComplete, c.status == 0 ? 1 : 0);
    if (c.status == 0) {
      EXPECT_EQ(toHex(encode(cert)), toHex(edited));
    }
  }
}

namespace {

// Adds an extension of the type with the value's encoding.
void addExtension(Extensions& list, ExtensionHldr::ExtType type, ASN1Object& value, int critical) {
  // The extension is allocated here and held by the list once added; the value is a local of the
  // caller and is passed by address to setAs.
  auto* e = new ExtensionHldr;
  ASSERT_EQ(e->setAs(type, &value, critical), 0);
  list.addObject(e);
}

// The returned object is on the heap, and callers hand it straight to a list's addObject. The
// choice is set first so that the identifier is the member that gets written.
GeneralName* registeredName(const char* dotted) {
  auto* g = new GeneralName;
  g->SetChoice(GeneralName::REGISTERED_ID);
  g->registeredID = OBJECT_IDENTIFIER(dotted);
  return g;
}

// Used for the certificate and again for the revocation list. OpenSSL finds a list's issuer by
// name, so both must be the same, and the order C, O, CN is the one expected in its printed text.
void nameTheRoot(Name& name) {
  name.add(Name::COUNTRY, "AU");
  name.add(Name::ORGANISATION, "Morvane");
  name.add(Name::COMMON_NAME, "Morvane Root");
}

// The authority key identifier by which the root names itself.
AuthorityKeyIdentifier rootAuthority() {
  // The registered identifier and serial number must repeat the root's subject alternative name
  // and serial number; change one and the other has to follow. The presence flags are set by hand
  // beside the members they describe.
  AuthorityKeyIdentifier aki;
  aki.authorityCertIssuer.addObject(registeredName("1.2.36.1.3.1"));
  aki.authorityCertIssuerPresent = 1;
  aki.authorityCertSerialNumber.setValue(0x2001);
  aki.authorityCertSerialNumberPresent = 1;
  return aki;
}

}  // namespace

// A root certificate built member by member, its signed part signed by the
// openssl tool: OpenSSL shows it and takes it as its own trust anchor, and a
// revocation list that it signs reads and verifies too.
TEST_F(OpensslInterop, CertificateAndListBuiltHere) {
  ToolRun r = openssl({"rsa", "-in", path("key.pem"), "-noout", "-modulus"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes modulus = hex(hexDigits(r.out.substr(r.out.find('=') + 1)).c_str());
  ASN1RSAPublicKey key;
  ASSERT_EQ(key.modulus.setValue(CDataBlock(modulus.data(), static_cast<unsigned int>(modulus.size()))), 0);
  key.publicExponent.setValue(65537);
  // Signs the octets with the key (SHA-1); the signature's octets.
  auto sign = [&](const CDataBlock& tbs) {
    writeFile(s_dir->path() / "tbs.der", str(blockBytes(tbs)));
    ToolRun s = openssl({"dgst", "-sha1", "-sign", path("key.pem"), "-out", path("tbs.sig"), path("tbs.der")});
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function has
    // to return a block.
    EXPECT_EQ(s.status, 0) << s.err;
    const std::string sig = readFile(s_dir->path() / "tbs.sig");
    return CDataBlock(reinterpret_cast<const unsigned char*>(sig.data()), static_cast<unsigned int>(sig.size()));
  };

  ASN1Cert cert;
  CertificateInfo& tbs = cert.tbsCertificate;
  // Versions count from 0, so 2 means version 3, the one that allows extensions.
  tbs.version.setValue(2);
  tbs.versionPresent = 1;
  tbs.serialNumber.setValue(0x2001);
  ASSERT_EQ(tbs.signature.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD), 0);
  nameTheRoot(tbs.issuer);
  // Subject and issuer are equal, as a self-signed certificate needs for OpenSSL to accept it as
  // its own issuer.
  tbs.subject = tbs.issuer;
  ASSERT_EQ(tbs.validity.set(12), 0);
  ASSERT_EQ(tbs.subjectPublicKeyInfo.set(key, AlgorithmIdentifier::ALG::rsa), 0);
  AuthorityKeyIdentifier aki = rootAuthority();
  SubjectAltName san;
  san.addObject(registeredName("1.2.36.1.3.1"));
  IssuerAltName ian;
  ian.addObject(registeredName("1.2.36.1.3.2"));
  BasicConstraintsSyntax constraints;
  // The path length is left out, so the certificate says that it is a CA without limiting the
  // chain below it.
  constraints.cA.value = 1;
  KeyUsage usage;
  const unsigned char bits = 0x86;  // digitalSignature, keyCertSign, cRLSign
  usage.m_contents.set(&bits, 1);
  CertPolicies policies;
  auto* policy = new CertPolicy;
  policy->policyIdentifier = OBJECT_IDENTIFIER("1.2.36.1.3.9");
  policies.addObject(policy);
  addExtension(tbs.extensions, ExtensionHldr::AUTHORITY_KEY_ID, aki, 0);
  addExtension(tbs.extensions, ExtensionHldr::SUBJECT_ALT_NAME, san, 0);
  addExtension(tbs.extensions, ExtensionHldr::ISSUER_ALT_NAME, ian, 0);
  addExtension(tbs.extensions, ExtensionHldr::BASIC_CONSTRAINTS, constraints, 1);
  addExtension(tbs.extensions, ExtensionHldr::KEY_USAGE, usage, 1);
  addExtension(tbs.extensions, ExtensionHldr::CERT_POLICIES, policies, 0);
  tbs.extensionsPresent = 1;
  // The algorithm stands both inside and outside the signed part, and the two must agree for
  // verification to succeed.
  cert.signatureAlgorithm = tbs.signature;
  CDataBlock block;
  // Taken after the last change to the signed part: a member altered later would no longer match
  // the signature.
  ASSERT_EQ(cert.getBlockForSig(block), 0);
  cert.signature.m_contents = sign(block);
  const Bytes der = encode(cert);
  // The length computed in advance must equal the number of octets really written.
  ASSERT_EQ(der.size(), cert.GetDERLengths().GetTotal());
  writeFile(s_dir->path() / "root.der", str(der));

  r = openssl({"x509", "-inform", "DER", "-in", path("root.der"), "-noout", "-text"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Text as OpenSSL prints it. The serial number 0x2001 is 8192 + 1 = 8193, while "serial:20:01"
  // comes from the authority key identifier.
  for (const char* shown :
       {"Serial Number: 8193 (0x2001)", "Signature Algorithm: sha1WithRSAEncryption",
        "Issuer: C = AU, O = Morvane, CN = Morvane Root", "Registered ID:1.2.36.1.3.1", "Registered ID:1.2.36.1.3.2",
        "serial:20:01", "CA:TRUE", "Digital Signature, Certificate Sign, CRL Sign", "Policy: 1.2.36.1.3.9"})
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown << " in\n" << r.out;
  // Converted to PEM, the form in which -CAfile expects its trust anchors.
  r = openssl({"x509", "-inform", "DER", "-in", path("root.der"), "-out", path("root.pem")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The same file is both trust anchor and certificate to check, so this passes when the
  // signature, the dates and the CA extensions hold for the root itself.
  r = openssl({"verify", "-CAfile", path("root.pem"), path("root.pem")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find(": OK"), std::string::npos) << r.out;

  // Read back, it is a root by its own identifiers.
  ASN1Cert back;
  ASSERT_EQ(decode(back, der), 0);
  // Starts as a different class, so that the result below must have been set by the call.
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  ASSERT_EQ(back.certClass(cls), 0);
  EXPECT_EQ(cls, CERT_CLASS_ROOT);
  EXPECT_EQ(back.extraParse(), 0);

  // The list: two entries, the second on hold with its reason and instruction.
  CertificateList list;
  TBSCertList& tl = list.tbsCertList;
  // For a list the value 1 means version 2, which is required for list and entry extensions.
  tl.version.setValue(1);
  tl.versionPresent = 1;
  tl.signature = tbs.signature;
  nameTheRoot(tl.issuer);
  // The time is read once, so that the update time and both revocation dates agree.
  const CDate now = CDate::GetGMT();
  CDate next = now;
  next.add(0, 1, 0, 0, 0, 0);
  ASSERT_EQ(tl.thisUpdate.set(now), 0);
  ASSERT_EQ(tl.nextUpdate.set(next), 0);
  auto* first = new RevokedCertificate;
  first->userCertificate.setValue(0x1001);
  first->revocationDate.set(now);
  auto* held = new RevokedCertificate;
  // Nine octets are 72 bits, more than a 64-bit integer holds, so this serial number is passed as
  // a block.
  const Bytes longSerial = hex("01 02 03 04 05 06 07 08 09");
  held->userCertificate.setValue(CDataBlock(longSerial.data(), 9));
  held->revocationDate.set(now);
  CRLReason reason;
  reason.set(CRLReason::CERTIFICATE_HOLD);
  HoldInstructionCode instruction;
  instruction.set(HoldInstructionCode::CALL_ISSUER);
  addExtension(held->crlEntryExtensions, ExtensionHldr::REASON_CODE, reason, 0);
  addExtension(held->crlEntryExtensions, ExtensionHldr::HOLD_INSTRUCTION_CODE, instruction, 0);
  // The first entry has no extensions and leaves this flag alone; the presence flags are set
  // separately from adding the objects.
  held->crlEntryExtensionsPresent = 1;
  tl.revokedCertificates.addObject(first);
  tl.revokedCertificates.addObject(held);
  tl.revokedCertificatesPresent = 1;
  INTEGER number;
  number.setValue(1);
  AuthorityKeyIdentifier listAuthority = rootAuthority();
  addExtension(tl.crlExtensions, ExtensionHldr::AUTHORITY_KEY_ID, listAuthority, 0);
  addExtension(tl.crlExtensions, ExtensionHldr::CRL_NUMBER, number, 0);
  tl.crlExtensionsPresent = 1;
  list.signatureAlgorithm = tl.signature;
  // The signature covers this encoding, and the list is encoded again when it is written to the
  // file. Both must give the same octets, so nothing in tl may change after this line.
  const Bytes signedList = encode(tl);
  list.signature.m_contents = sign(CDataBlock(signedList.data(), static_cast<unsigned int>(signedList.size())));
  writeFile(s_dir->path() / "list.der", str(encode(list)));

  r = openssl({"crl", "-inform", "DER", "-in", path("list.der"), "-noout", "-text"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* shown :
       {"Version 2 (0x1)", "Issuer: C = AU, O = Morvane, CN = Morvane Root", "CRL Number:", "Serial Number: 1001",
        "Serial Number: 010203040506070809", "Certificate Hold", "Hold Instruction Call Issuer"})
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown << " in\n" << r.out;
  // The root's public key checks the list's signature. The tool prints its verdict on standard
  // error, so that text is examined as well as the exit status.
  r = openssl({"crl", "-inform", "DER", "-in", path("list.der"), "-CAfile", path("root.pem"), "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("verify OK"), std::string::npos) << r.out << r.err;
}

}  // namespace openssl_interop_test
