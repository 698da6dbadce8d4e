// The certificate's public key, its signer and the check of its signature,
// over the chains of tools/mkpki-openssl: root, CA and end entities under
// SHA-1 and MD5 with RSA, an element of exactly 127 octets, and certificates
// altered in one bit.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"

namespace certsig_test {

namespace {

// The certificate object with its protected signature check in reach.
struct CheckableCert : CX509Cert {
  using CX509Cert::checkCertIntegrity;
  using CX509Cert::CX509Cert;
};

// The kind, code and text of the newest error.
std::string newestError(const CThreadStatus& s) {
  const Error* e = s.newestError();
  if (!e) return "";
  return std::string(e->typeStr()) + " " + std::to_string(e->code()) + " " + e->text().c_str();
}

// The offset of the first occurrence of pattern in bytes.
std::size_t find(const Bytes& bytes, const Bytes& pattern) {
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  EXPECT_NE(at, bytes.end());
  return static_cast<std::size_t>(at - bytes.begin());
}

}  // namespace

struct CertSigTest : CertFixture {
  CertSigTest() {
    rsaEnv.threadStatus(&s1);
    rsaEnv.asymAlg(&rsa);
    rsaEnv.asymKeyLen(64);
    rsaEnv.digestAlg(&md5);
  }
  std::unique_ptr<CheckableCert> checkable(const Bytes& bytes) {
    CDataBlock b = block(bytes);
    return std::make_unique<CheckableCert>(&s1, db, crl, b);
  }
  // Root and CA filed in the store, as the signers of the chains.
  void fileSigners() {
    for (const char* name : {"root", "ca"}) {
      auto x = cert(name);
      ASSERT_EQ(x->parse(), 0);
      ASSERT_EQ(x->write(db), 0) << newest(s1);
    }
  }

  CRSAAlg rsa;
  CCryptoEnv rsaEnv{JString("RSA")};
};

TEST_F(CertSigTest, PublicKeyCarriesTheCertificate) {
  auto alice = cert("alice");
  std::unique_ptr<CPubKey> key(alice->newPubKey(&rsaEnv));
  ASSERT_NE(key, nullptr) << newest(s1);
  auto* rsaKey = dynamic_cast<CRSAPubKey*>(key.get());
  ASSERT_NE(rsaKey, nullptr);
  EXPECT_EQ(rsaKey->length(), 128);  // the 1024-bit key of the profile
  EXPECT_EQ(bytesOf(rsaKey->exp()), Bytes({0x01, 0x00, 0x01}));
  // Operations work on the certificate's modulus length, whatever the
  // caller's environment said.
  EXPECT_EQ(key->keysEnv()->asymKeyLen(), 128);
  EXPECT_EQ(rsaEnv.asymKeyLen(), 64);

  const TVR_KEYATTRIBS& a = key->attribs();
  EXPECT_EQ(Bytes(a.keyId, a.keyId + 8), Bytes({0x01, 0x30, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(a.serial, a.serial + 5), Bytes({0x01, 0x30, 0, 0, 0}));
  CDataBlock caId;
  ASSERT_EQ(alice->myIndexingID(caId), 0);
  EXPECT_EQ(Bytes(a.caId, a.caId + caId.length()), bytesOf(caId));
  EXPECT_EQ(a.caId[caId.length()], 0);
  EXPECT_EQ(static_cast<int>(a.usage), 0xC0);  // digitalSignature, nonRepudiation
  EXPECT_EQ(static_cast<int>(a.algType), 1);   // packed record: no reference to it
  EXPECT_EQ(static_cast<int>(a.active), 1);
  EXPECT_EQ(std::string(a.szValidDate), alice->validity().asString().c_str());
  EXPECT_EQ(std::string(a.szExpDate), alice->expiry().asString().c_str());

  // Without keyUsage the key may do nothing.
  auto noku = cert("noku");
  std::unique_ptr<CPubKey> plain(noku->newPubKey(&rsaEnv));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(static_cast<int>(plain->attribs().usage), 0);
  EXPECT_EQ(plain->useFor(4), 0);
}

TEST_F(CertSigTest, PublicKeyRefusals) {
  // A subject key of another algorithm: the algorithm identifier of the key
  // changed from rsaEncryption (…1.1.1) to …1.1.2.
  Bytes other = der("alice");
  const Bytes rsaOid = hex("2a 86 48 86 f7 0d 01 01 01");
  const auto at = std::search(other.begin(), other.end(), rsaOid.begin(), rsaOid.end());
  ASSERT_NE(at, other.end());
  at[8] = 0x02;
  auto x = checkable(other);
  EXPECT_EQ(x->newPubKey(&rsaEnv), nullptr);
  EXPECT_EQ(newestError(s1), "InternalError 5 CX509Cert::newPubKey - only RSA pub keys supported in X509");

  // Nothing to parse: no key and no error of its own.
  s1.ClearErrors();
  std::unique_ptr<CCertificate> empty(db->newCert(&s1, 0, crl));
  EXPECT_EQ(empty->newPubKey(&rsaEnv), nullptr);
}

TEST_F(CertSigTest, SignerAndSignatureAlongTheChains) {
  fileSigners();
  const struct {
    const char* cert;
    const char* signer;
  } cases[] = {{"root", "root"}, {"ca", "root"}, {"alice", "ca"}, {"bob", "ca"}, {"len127", "ca"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cert);
    s1.ClearErrors();
    auto x = checkable(der(c.cert));
    CCertificate* signer = x->newSignerCert();
    ASSERT_NE(signer, nullptr) << newest(s1);
    std::unique_ptr<CCertificate> owned(signer == x.get() ? nullptr : signer);
    if (std::string(c.cert) == "root") {
      EXPECT_EQ(signer, x.get());
    }
    ASSERT_EQ(signer->parse(), 0);
    auto expected = cert(c.signer);
    ASSERT_EQ(expected->parse(), 0);
    EXPECT_EQ(signer->serial(), expected->serial());
    EXPECT_EQ(x->checkCertIntegrity(signer, &rsaEnv), 0) << newest(s1);
    EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);
  }
  // A signature checked under a key that did not make it.
  auto alice = checkable(der("alice"));
  auto root = cert("root");
  EXPECT_NE(alice->checkCertIntegrity(root.get(), &rsaEnv), 0);
}

TEST_F(CertSigTest, SignerThatCannotBeFound) {
  // The CA is not filed: the store's failure lies below.
  auto alice = cert("alice");
  EXPECT_EQ(alice->newSignerCert(), nullptr);
  const std::vector<std::string> texts = chain(s1);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(newestError(s1), "CertificateError 8 CX509Cert::newSignerCert - could not get signer cert");

  // An authority key identifier whose first name is a DNS name ([2]) in
  // place of the registeredID ([8]): tag 88 becomes 82.
  s1.ClearErrors();
  Bytes other = der("alice");
  const std::size_t at = find(other, hex("a1 07 88 05"));
  other[at + 2] = 0x82;
  auto x = checkable(other);
  EXPECT_EQ(x->newSignerCert(), nullptr);
  EXPECT_EQ(newestError(s1), "CertificateError 7 CX509Cert::newSignerCert - could not get signer details");
}

TEST_F(CertSigTest, DigestOfOtherSignatureAlgorithms) {
  auto x = cert("sha256");
  EXPECT_EQ(x->digestAlg(), nullptr);
  EXPECT_EQ(newestError(s1),
            "CertificateError 7 CX509Cert::unparsable - (2) could not determine the digest alg to use");
  CCryptoBlock hashed(&env);
  EXPECT_NE(x->getHashedCertInfo(hashed), 0);
  EXPECT_EQ(newestError(s1), "CertificateError 7 CX509Cert::getHashedCertInfo - bad digest algorithm in cert");
}

TEST_F(CertSigTest, AlteredCertificatesFail) {
  fileSigners();
  auto ca = cert("ca");
  const Bytes good = der("alice");

  // One bit of the subject's name ("Alice" becomes "Clice"), signature
  // intact: the digests differ.
  Bytes name = good;
  name[find(name, Bytes{'A', 'l', 'i', 'c', 'e', ' ', 'S'})] ^= 0x02;
  // One bit of the signature, in its last octet: the opened block is no
  // longer a padding.
  Bytes sig = good;
  sig.back() ^= 0x01;
  // The outer algorithm changed from sha1WithRSA (…1.1.5) to md5WithRSA
  // (…1.1.4), the signed part untouched.
  Bytes outer = good;
  const Bytes sha1Rsa = hex("2a 86 48 86 f7 0d 01 01 05");
  const auto last = std::find_end(outer.begin(), outer.end(), sha1Rsa.begin(), sha1Rsa.end());
  ASSERT_NE(last, outer.end());
  last[8] = 0x04;

  const struct {
    const char* what;
    Bytes bytes;
    const char* error;
  } cases[] = {
      {"name", name, "CertificateError 9 CX509Cert::checkCertIntegrity - or lack thereof !"},
      {"signature", sig, "InternalError 5 CX509Cert::checkCertIntegrity - decrypt the sig failed"},
      {"outer algorithm", outer, "CertificateError 9 CX509Cert::checkCertIntegrity - the signature algorithms differ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s1.ClearErrors();
    auto x = checkable(c.bytes);
    ASSERT_EQ(x->parse(), 0);
    EXPECT_NE(x->checkCertIntegrity(ca.get(), &rsaEnv), 0);
    EXPECT_EQ(newestError(s1), c.error);
  }
}

}  // namespace certsig_test
