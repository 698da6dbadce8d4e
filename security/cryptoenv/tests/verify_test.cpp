// The verification of a certificate up its signer chain, over the chains of
// tools/mkpki-openssl: a root's hash and its encrypted form against the
// openssl tool, signers that may not sign, expired or missing signers, a CA
// revoked by its root's list, and signers that name each other.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"

namespace verify_test {

namespace {

const char* const kFixtureKey = "00112233445566778899AABBCCDDEEFF";

std::string upperHex(const std::string& bytes) {
  std::string out;
  char two[3];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02X", c);
    out += two;
  }
  return out;
}

std::string text(const CDataBlock& b) {
  return b.data() ? std::string(reinterpret_cast<const char*>(b.data()), b.length()) : std::string();
}

}  // namespace

struct VerifyTest : CertFixture {
  VerifyTest() {
    rsaEnv.threadStatus(&s1);
    rsaEnv.asymAlg(&rsa);
    rsaEnv.asymKeyLen(128);
    rsaEnv.digestAlg(&md5);
    rsaEnv.strPadAlg(&pkcsPad);
    CCertificate::ROOTHASHKEY = block(hex(kFixtureKey));
  }
  ~VerifyTest() override { CCertificate::ROOTHASHKEY = CDataBlock(); }

  // The certificates of the folder filed in the store.
  void file(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      auto x = cert(name);
      ASSERT_EQ(x->parse(), 0) << name;
      ASSERT_EQ(x->write(db), 0) << name << ": " << newest(s1);
    }
  }
  // The root's acceptance, as the security module records it.
  void acceptRoot() {
    // The CA's signer is the filed root.
    auto ca = cert("ca");
    std::unique_ptr<CCertificate> root(ca->newSignerCert());
    ASSERT_NE(root, nullptr) << newest(s1);
    ASSERT_NE(root->certStatus() & CERT_STATUS_UNTRUSTED, 0);
    ASSERT_EQ(root->clearStatusFlag(CERT_STATUS_UNTRUSTED), 0);
    ASSERT_EQ(root->update(&s1, db), 0) << newest(s1);
  }
  void loadList(const std::string& name) {
    ASSERT_EQ(crl->open(&s1), 0);
    const std::string s = readFile(pkiFile(name));
    CertificateList list;
    std::istringstream in(s);
    ASSERT_EQ(list.Read(in, nullptr, TAG::EXPLICIT), 0);
    ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);
  }
  // The outcome of verifying the folder's certificate at the date.
  struct Outcome {
    short result;
    short status;
    std::string rootHash, encRootHash;
  };
  Outcome verify(const std::string& name, const char* when) {
    auto x = cert(name);
    CDate date{JString(when)};
    CDataBlock rootHash, encRootHash;
    short status = 0;
    const short result = x->verify(date, &rsaEnv, rootHash, encRootHash, &status);
    return {result, status, text(rootHash), text(encRootHash)};
  }
  // The digest of the root's signed part and its triple-DES form under the
  // fixture key, by the openssl tool.
  void opensslRootHash(const char* digest, std::string& hash, std::string& enc) {
    const std::string tbs = dir / "tbs.bin", h = dir / "h.bin", e = dir / "e.bin";
    ToolRun r = runTool(
        {"openssl", "asn1parse", "-inform", "DER", "-in", pkiFile("root.der"), "-strparse", "4", "-noout", "-out", tbs},
        dir);
    ASSERT_EQ(r.status, 0) << r.err;
    r = runTool({"openssl", "dgst", std::string("-") + digest, "-binary", "-out", h, tbs}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    r = runTool({"openssl", "enc", "-des-ede-cbc", "-K", kFixtureKey, "-iv", "0000000000000000", "-in", h, "-out", e},
                dir);
    ASSERT_EQ(r.status, 0) << r.err;
    hash = readFile(h);
    enc = upperHex(readFile(e));
  }

  CRSAAlg rsa;
  CCryptoEnv rsaEnv{JString("RSA")};
};

TEST_F(VerifyTest, RootAndChainsUpToIt) {
  file({"root", "ca"});
  std::string hash, enc;
  opensslRootHash("sha1", hash, enc);
  ASSERT_EQ(hash.size(), 20u);
  ASSERT_EQ(enc.size(), 48u);  // 20 bytes padded to 24, as text

  // The root itself, with the flags of a newly filed root.
  auto root = cert("root");
  {
    CDate date{JString("202701150000")};
    CDataBlock rootHash, encRootHash;
    short status = 0;
    root->setStatusFlag(CERT_STATUS_NEW);
    root->setStatusFlag(CERT_STATUS_UNTRUSTED);
    EXPECT_EQ(root->verify(date, &rsaEnv, rootHash, encRootHash, &status), 0) << newest(s1);
    EXPECT_EQ(status, VERIFY_ROOT_UNTRUSTED);
    EXPECT_EQ(text(rootHash), hash);
    EXPECT_EQ(text(encRootHash), enc);
    EXPECT_EQ(root->certStatus() & CERT_STATUS_NEW, 0);
    root->clearStatusFlag(CERT_STATUS_UNTRUSTED);
    status = 0;
    EXPECT_EQ(root->verify(date, &rsaEnv, rootHash, encRootHash, &status), 0) << newest(s1);
    EXPECT_EQ(status, 0);
  }

  // Every chain ends at the same root; its filed object is untrusted until
  // accepted. No revocation store is open: that is no error.
  for (const char* name : {"ca", "alice", "bob", "len127"}) {
    SCOPED_TRACE(name);
    if (std::string(name) == "alice") file({"alice"});
    const Outcome o = verify(name, "202701150000");
    EXPECT_EQ(o.result, 0) << newest(s1);
    EXPECT_EQ(o.status, VERIFY_ROOT_UNTRUSTED);
    EXPECT_EQ(o.rootHash, hash);
    EXPECT_EQ(o.encRootHash, enc);
    EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);
  }
  acceptRoot();
  const Outcome o = verify("alice", "202701150000");
  EXPECT_EQ(o.result, 0) << newest(s1);
  EXPECT_EQ(o.status, 0);
}

TEST_F(VerifyTest, SignerDates) {
  file({"root", "ca"});
  acceptRoot();
  // Long after the ten years of every certificate, and before any of them.
  const struct {
    const char* date;
    short status;
  } cases[] = {{"204001010000", VERIFY_SIGNER_EXPIRED}, {"202001010000", VERIFY_NOT_YET_VALID}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    s1.ClearErrors();
    const Outcome o = verify("alice", c.date);
    EXPECT_EQ(o.result, 0) << newest(s1);
    EXPECT_EQ(o.status, c.status);
    EXPECT_FALSE(o.encRootHash.empty());
  }
}

TEST_F(VerifyTest, SignerThatMayNotSignCertificates) {
  file({"root", "ca", "alice"});
  const Outcome o = verify("byalice", "202701150000");
  EXPECT_EQ(o.status, VERIFY_SIGNER_CANNOT_SIGN);
  EXPECT_EQ(o.result, 0x190C);
  EXPECT_EQ(newest(s1), "CCertificate::verify - the signer's certificate is not allowed to sign certificates");
  EXPECT_EQ(o.rootHash, "");
  EXPECT_EQ(o.encRootHash, "");
}

TEST_F(VerifyTest, SignerMissingFromTheStore) {
  file({"root"});
  const Outcome o = verify("alice", "202701150000");
  EXPECT_EQ(o.status, VERIFY_NO_SIGNER);
  const std::vector<std::string> texts = chain(s1);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "CX509Cert::newSignerCert - could not get signer cert");
  EXPECT_EQ(texts[1], "CX509Cert::newSignerCert - could not get signer cert");
  // The store's own read error is the first, and the result.
  ASSERT_NE(s1.firstError(), nullptr);
  EXPECT_EQ(o.result, s1.firstError()->returnCode());
  EXPECT_EQ(texts[2], s1.firstError()->text().c_str());
  EXPECT_EQ(o.rootHash, "");
}

TEST_F(VerifyTest, IntermediateRevokedByItsRoot) {
  file({"root", "ca"});
  acceptRoot();
  loadList("root.crl");
  s1.ClearErrors();

  // Revoked from 2027-04-01 10:00 on.
  Outcome o = verify("alice", "202703010000");
  EXPECT_EQ(o.result, 0) << newest(s1);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);

  o = verify("alice", "202706010000");
  EXPECT_EQ(o.status, VERIFY_REVOKED);
  const std::vector<std::string> texts = chain(s1);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "CCertificate::verify - could not verify the signer's certificate");
  EXPECT_EQ(texts[1], "CCertificate::verify - this certificate is in the CRL");
  EXPECT_EQ(o.result, 0x190C);
  // The root was reached before the revoked level failed.
  EXPECT_FALSE(o.rootHash.empty());

  // An error already on the chain stays the first and gives the result.
  s1.ClearErrors();
  s1.push(new FileError("test", 1, 3, "older error"));
  o = verify("alice", "202706010000");
  EXPECT_EQ(o.result, 0x1203);
  EXPECT_EQ(s1.CurrentErrors(), 3);
}

TEST_F(VerifyTest, SignersNamingEachOtherAreCutOff) {
  file({"loop1", "loop2"});
  const Outcome o = verify("loop1", "202701150000");
  EXPECT_EQ(o.result, 0x190C);
  EXPECT_EQ(o.status, 0);
  const std::vector<std::string> texts = chain(s1);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(CCertificate::kMaxChainDepth + 1));
  EXPECT_EQ(texts.back(), "CCertificate::verify - the chain of signers is longer than 10 certificates");
  EXPECT_EQ(texts.front(), "CCertificate::verify - could not verify the signer's certificate");
}

TEST_F(VerifyTest, RevocationChecksLeaveNoHoldOnTheStores) {
  file({"root", "ca"});
  acceptRoot();
  loadList("ca.crl");
  // Every level of the chain is looked up in the opened list store.
  EXPECT_EQ(verify("bob", "202701150000").status, 0) << newest(s1);

  // Once the session that opened them is closed, nothing holds the stores,
  // and DeleteAll frees every one of them.
  CQoDbm::CloseThread(&s1);
  EXPECT_EQ(crl->isOpen(&s1), 0);
  CQoDbm::DeleteAll();
  EXPECT_EQ(CQoDbm::GetDB(crlSpec), nullptr) << "a revocation check kept a hold on the list store";
  EXPECT_EQ(CQoDbm::GetDB(certSpec), nullptr);
  EXPECT_TRUE(CQoDbm::s_DataBases.isEmpty());
}

}  // namespace verify_test
