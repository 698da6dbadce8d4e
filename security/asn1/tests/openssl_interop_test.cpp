// The library against the openssl command-line tool: signatures' DigestInfo,
// public keys both ways, the extension values and validity of a certificate
// that OpenSSL makes. Everything is made afresh in a temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& data) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << data;
}

// Upper-case hexadecimal digits only (colons, spaces and line breaks dropped).
std::string hexDigits(const std::string& text) {
  std::string out;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string plainHex(const Bytes& b) { return hexDigits(toHex(b)); }

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A folder of its own with a configuration file of its own, so that no
// file outside it and no setting of the machine takes part.
class OpensslInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "qoparse32-interop-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    s_dir = pattern;
    writeFile(s_dir / "openssl.cnf", "[req]\ndistinguished_name = dn\n[dn]\n");
    ToolRun r = openssl({"genrsa", "-out", path("key.pem"), "2048"});
    ASSERT_EQ(r.status, 0) << "the openssl tool (scripts/install-deps installs it): " << r.err;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(s_dir, ec);
  }

  static std::string path(const char* name) { return (s_dir / name).string(); }

  // Runs the tool by its argument vector; no shell.
  static ToolRun openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argStore{"openssl"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore{"OPENSSL_CONF=" + path("openssl.cnf")};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("OPENSSL_CONF=", 0) != 0) envStore.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string outPath = path("stdout.txt"), errPath = path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ToolRun r;
    pid_t pid;
    if (posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), envp.data()) == 0) {
      int wstatus = 0;
      if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
  }

  static fs::path s_dir;
};

fs::path OpensslInterop::s_dir;

// The octets of the Validity of a DER certificate, found with the library's
// own element reader: Certificate, TBSCertificate, [0] version, serial,
// signature, issuer, then the validity.
std::string validityOf(const std::string& der) {
  std::istringstream in(der);
  const TAG sequence(16, TAG::CONSTRUCTED, TAG::UNIVERSAL);
  for (int i = 0; i < 2; ++i) {
    TAG t;
    LENGTH l;
    if (t.Read(in) != 0 || t != sequence || l.Read(in) != 0) return "";
  }
  ASN1Object version;
  TAG v0(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  if (version.Read(in, &v0, TAG::EXPLICIT) != 0) return "";
  for (int i = 0; i < 3; ++i) {
    ASN1Object skipped;
    if (skipped.Read(in, nullptr, TAG::EXPLICIT) != 0) return "";
  }
  const std::streamoff start = in.tellg();
  ASN1Object validity;
  if (validity.Read(in, nullptr, TAG::EXPLICIT) != 0) return "";
  return der.substr(static_cast<size_t>(start), static_cast<size_t>(in.tellg() - start));
}

}  // namespace

TEST_F(OpensslInterop, SignatureDigestInfo) {
  writeFile(s_dir / "data.txt", "The return of the 2001 income year.\n");
  for (const char* md : {"-sha1", "-md5"}) {
    ToolRun r = openssl({"dgst", md, "-sign", path("key.pem"), "-out", path("data.sig"), path("data.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    r = openssl({"pkeyutl", "-verifyrecover", "-inkey", path("key.pem"), "-pkeyopt", "rsa_padding_mode:pkcs1", "-in",
                 path("data.sig"), "-out", path("recovered.der")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Bytes recovered = bytes(readFile(s_dir / "recovered.der"));
    r = openssl({"dgst", md, "-r", path("data.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string printed = hexDigits(r.out.substr(0, r.out.find(' ')));

    DigestInfo info;
    ASSERT_EQ(decode(info, recovered), 0) << md;
    EXPECT_EQ(plainHex(blockBytes(info.digest.m_contents)), printed) << md;
    AlgorithmIdentifier::ALG alg;
    ASSERT_EQ(info.digestAlgorithm.get(alg), 0);
    EXPECT_EQ(alg, std::string(md) == "-md5" ? AlgorithmIdentifier::ALG::md5 : AlgorithmIdentifier::ALG::sha1);
    EXPECT_EQ(toHex(encode(info)), toHex(recovered)) << md;

    CDataBlock built;
    ASSERT_EQ(DigestInfo::build(info.digest.m_contents, built), 0);
    EXPECT_EQ(toHex(blockBytes(built)), toHex(recovered)) << md;
  }
}

TEST_F(OpensslInterop, SubjectPublicKeyInfoBothWays) {
  ToolRun r = openssl({"rsa", "-in", path("key.pem"), "-noout", "-modulus"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string modulusHex = hexDigits(r.out.substr(r.out.find('=') + 1));
  const Bytes modulus = hex(modulusHex.c_str());
  ASSERT_EQ(modulus.size(), 256u);

  // Ours, read by OpenSSL.
  ASN1RSAPublicKey key;
  ASSERT_EQ(key.modulus.setValue(CDataBlock(modulus.data(), 256)), 0);
  key.publicExponent.setValue(65537);
  SubjectPublicKeyInfo spki;
  ASSERT_EQ(spki.set(key, AlgorithmIdentifier::ALG::rsa), 0);
  writeFile(s_dir / "ours.der", str(encode(spki)));
  r = openssl({"pkey", "-pubin", "-inform", "DER", "-in", path("ours.der"), "-noout", "-text"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t from = r.out.find("Modulus:"), to = r.out.find("Exponent:");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::string shown = hexDigits(r.out.substr(from + 8, to - from - 8));
  if (shown.rfind("00", 0) == 0) shown = shown.substr(2);
  EXPECT_EQ(shown, modulusHex);
  EXPECT_NE(r.out.find("Exponent: 65537"), std::string::npos);

  // OpenSSL's, with the NULL parameter, read and written back.
  r = openssl({"pkey", "-in", path("key.pem"), "-pubout", "-outform", "DER", "-out", path("theirs.der")});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes theirs = bytes(readFile(s_dir / "theirs.der"));
  SubjectPublicKeyInfo read;
  ASSERT_EQ(decode(read, theirs), 0);
  EXPECT_EQ(read.algorithm.parametersPresent, 1);
  EXPECT_EQ(toHex(encode(read)), toHex(theirs));
  EXPECT_EQ(read.GetDERLengths().GetTotal(), theirs.size());
  ASN1RSAPublicKey readKey;
  ASSERT_EQ(decode(readKey, blockBytes(read.subjectPublicKey.m_contents)), 0);
  CDataBlock m;
  ASSERT_EQ(readKey.modulus.getValue(m), 0);
  EXPECT_EQ(plainHex(blockBytes(m)), modulusHex);
  EXPECT_EQ(readKey.publicExponent.getValue(), 65537);
  // Besides the NULL, the two encodings are the same.
  EXPECT_EQ(toHex(blockBytes(read.subjectPublicKey.m_contents)), toHex(blockBytes(spki.subjectPublicKey.m_contents)));
}

TEST_F(OpensslInterop, CertificateExtensionValuesAndValidity) {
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
  const std::string der = readFile(s_dir / "cert.der");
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
    ASSERT_NE(type, types.end()) << oid;
    std::unique_ptr<ASN1Object> object = type->second();
    ASSERT_EQ(decode(*object, bytes(value)), 0) << oid;
    EXPECT_EQ(toHex(encode(*object)), toHex(bytes(value))) << oid;
    EXPECT_EQ(object->GetDERLengths().GetTotal(), value.size()) << oid;
    values[oid] = std::move(object);
  }
  ASSERT_EQ(values.size(), types.size());

  // And holds what OpenSSL was asked to put there.
  auto& aki = static_cast<AuthorityKeyIdentifier&>(*values["2.5.29.35"]);
  auto& ski = static_cast<SubjectKeyIdentifier&>(*values["2.5.29.14"]);
  EXPECT_EQ(aki.keyIdentifierPresent + aki.authorityCertIssuerPresent + aki.authorityCertSerialNumberPresent, 3);
  EXPECT_EQ(toHex(blockBytes(aki.keyIdentifier.m_contents)), toHex(blockBytes(ski.m_contents)));
  GeneralName* issuer = aki.authorityCertIssuer.getObject(GeneralName::DIRECTORY_NAME);
  ASSERT_NE(issuer, nullptr);
  JString cn;
  ASSERT_EQ(issuer->directoryName.getAttrib(Name::COMMON_NAME, cn), 0);
  EXPECT_STREQ(cn.c_str(), "Interop");
  CDataBlock serial;
  ASSERT_EQ(aki.authorityCertSerialNumber.getValue(serial), 0);
  EXPECT_EQ(toHex(blockBytes(serial)), toHex(bytes(ref.serial)));

  auto& usage = static_cast<KeyUsage&>(*values["2.5.29.15"]);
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
  EXPECT_EQ(validity.notBefore.date().seconds(), ref.notBefore);
  EXPECT_EQ(validity.notAfter.date().seconds(), ref.notAfter);
  EXPECT_GE(validity.notAfter.date().year(), 2050);
  EXPECT_EQ(toHex(encode(validity)), toHex(validityDer));
}
