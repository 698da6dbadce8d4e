// tools/mkpki: the test PKI made through the security module, checked with
// the openssl tool and through the module's own verification.
#include <sys/stat.h>

#include "security/secmod/tests/sessiontest.h"

namespace mkpki_test {

namespace {

// One certificate of the PKI. file is the stem of its .der, .pem and .key files; folder is both
// the subfolder of the party's key and user stores and the name of the environment logon() opens
// for it.
struct Made {
  const char* file;
  const char* folder;
  const char* user;
  const char* org;
  const char* keyName;
  const char* usageText;  // as openssl names the key usage
  const char* ownId;
};

// Rows are also picked by position and by name: the edge checks log on as kMade[3], and the
// signing loop knows the CA keys by RootKey and CAKey. The two taxpayer rows share a folder, so
// the second logon finds the environment that the first one created.
const Made kMade[] = {
    {"root", "root", "Morvane Test Root", "Morvane Test PKI", "RootKey", "Certificate Sign, CRL Sign", "1.2.36.1.3.1"},
    {"ca", "ca", "Morvane Test CA", "Morvane Test PKI", "CAKey", "Certificate Sign, CRL Sign", "1.2.36.1.3.2"},
    {"authority", "authority", "Morvane Issuing Authority", "Morvane Test PKI", "AuthoritySign", "Digital Signature",
     "1.2.36.1.3.2.3"},
    {"taxpayer-sign", "taxpayer", "Terry Taxpayer", "Taxpayers", "TaxpayerSign", "Digital Signature", "1.2.36.1.3.2.1"},
    {"taxpayer-crypt", "taxpayer", "Terry Taxpayer", "Taxpayers", "TaxpayerCrypt",
     "Key Encipherment, Data Encipherment", "1.2.36.1.3.2.2"},
    {"agency-crypt", "agency", "Corvath Lodgment", "Corvath", "AgencyCrypt", "Key Encipherment, Data Encipherment",
     "1.2.36.1.3.2.4"},
};

// The signed part of a DER certificate, cut out where `openssl asn1parse`
// places the first element inside the outer one.
Bytes tbsOf(const std::string& derFile) {
  ScratchDir tmp;
  const ToolRun r = runTool({QOCRY_OPENSSL_TOOL, "asn1parse", "-inform", "DER", "-in", derFile}, tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  // The first line of output is the outer SEQUENCE, so the signed part is on the second. For a
  // line starting "4:d=1 hl=4 l= 600", the offset is 4, the header 4 and the content 600, which
  // cuts bytes 4 up to 608.
  const std::string line = r.out.substr(r.out.find('\n') + 1);
  const std::size_t at = std::stoul(line);
  const std::size_t hl = std::stoul(line.substr(line.find("hl=") + 3));
  // The leading space matters: a search for "l=" alone would stop inside "hl=" and return the
  // header length.
  const std::size_t l = std::stoul(line.substr(line.find(" l=") + 3));
  return slice(bytes(readFile(derFile)), at, at + hl + l);
}

std::string plainHex(const Bytes& b) {
  std::string s = toHex(b);
  std::erase(s, ' ');
  return s;
}

}  // namespace

// A PKI made into a scratch folder, and a session whose settings folder it
// is.
struct MkpkiTest : ::testing::Test {
  // Each test calls this first, since pod is null until SmStart. The settings variable is set
  // before the start, so that the session runs over the new folder. A failed ASSERT here returns
  // from make() only, not from the test.
  void make(const std::vector<std::string>& options) {
    std::vector<std::string> argv = {MKPKI_TOOL, (tmp / "pki")};
    argv.insert(argv.end(), options.begin(), options.end());
    const ToolRun r = runTool(argv, tmp);
    ASSERT_EQ(r.status, 0) << r.err;
    setenv(CInstallSettings::kPathVariable, (tmp / "pki/qosecure.ini").c_str(), 1);
    ASSERT_EQ(SmStart(&pod), 0);
  }
  // This body runs before the members are destroyed, so the session ends while the scratch folder
  // still exists.
  ~MkpkiTest() override {
    SmShutdown(&pod);
    unsetenv(CInstallSettings::kPathVariable);
  }
  std::string at(const std::string& file) const { return tmp / ("pki/" + file); }
  std::string dump() {
    char text[2048] = {};
    SmDumpErrorInfo(pod, 1, 0, text, sizeof text);
    return text;
  }
  // The party's environment (PKCS #1 blocks, MD5), its user logged on.
  void logon(const Made& m) {
    // A failed select means the party's environment was not created yet; its errors are cleared so
    // that dump() shows only those of the creation. Key and user stores belong to the folder,
    // while certs.db and crl.db are shared by every party.
    if (SmSelectCryEnv(pod, m.folder) != 0) {
      SmClearErrors(pod);
      ASSERT_EQ(
          SmCreateCryEnv(pod, m.folder, 1, 128, 1, 8, 0x200, 1, 3, 1, 1, 2, 1,
                         at(std::string(m.folder) + "/keys.db").c_str(),
                         at(std::string(m.folder) + "/users.db").c_str(), at("certs.db").c_str(), at("crl.db").c_str()),
          0)
          << dump();
    }
    unsigned char appData[16];
    ASSERT_EQ(SmLogin(pod, m.user, m.org, reinterpret_cast<const unsigned char*>("password"), appData), 0) << dump();
  }
  // Finds the header by walking the store, mode 1 for the first certificate and mode 2 for the
  // next, until the stored bytes equal the whole DER file. If the walk ends without a match, the
  // expectation fails.
  WqCertHeader header(const std::string& file) {
    const std::string der = readFile(at(file + ".der"));
    unsigned short size = 2000;
    std::vector<unsigned char> group(size);
    WqCertHeader h{};
    // The store lists the certificate under its own header.
    short r = SmReadCert(pod, 1, &h, group.data(), &size);
    while (r == 0 && std::string(group.begin(), group.begin() + size) != der) {
      // size is the buffer's capacity going in and the certificate's length coming out, so it is
      // restored before each read; otherwise a longer certificate after a short one would not fit.
      size = 2000;
      r = SmReadCert(pod, 2, &h, group.data(), &size);
    }
    EXPECT_EQ(r, 0) << file;
    return h;
  }
  short verify(const std::string& file, short* status) {
    WqCertHeader h = header(file);
    unsigned char hash[64];
    short hashLen = sizeof hash;
    return SmVerifyCertificate(pod, &h, nullptr, hash, &hashLen, status);
  }

  ScratchDir tmp;
  CPod* pod = nullptr;
};

TEST_F(MkpkiTest, Pkcs1ProfileAgainstOpenssl) {
  // The three extra certificates are not in kMade, so the loops over kMade cover only those that
  // must verify.
  make({"--expired", "--not-yet-valid", "--revoked"});
  for (const Made& m : kMade) {
    SCOPED_TRACE(m.file);
    const ToolRun text = runTool(
        {QOCRY_OPENSSL_TOOL, "x509", "-inform", "DER", "-in", at(std::string(m.file) + ".der"), "-noout", "-text"},
        tmp);
    ASSERT_EQ(text.status, 0) << text.err;
    // The newline ends the match: without it, 1.2.36.1.3.2 would also be found in 1.2.36.1.3.2.1.
    EXPECT_NE(text.out.find("Registered ID:" + std::string(m.ownId) + "\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Policy: 1.2.36.1.3.9"), std::string::npos);
    EXPECT_NE(text.out.find(m.usageText), std::string::npos);
    EXPECT_NE(text.out.find("Signature Algorithm: sha1WithRSAEncryption"), std::string::npos);
    EXPECT_NE(text.out.find("Public-Key: (1024 bit)"), std::string::npos);
    EXPECT_LT(readFile(at(std::string(m.file) + ".der")).size(), 1800u);

    // The private key: test material only, and the certificate's key.
    struct stat st {};
    ASSERT_EQ(stat(at(std::string(m.file) + ".key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const ToolRun check =
        runTool({QOCRY_OPENSSL_TOOL, "rsa", "-in", at(std::string(m.file) + ".key"), "-check", "-noout"}, tmp);
    EXPECT_NE(check.out.find("RSA key ok"), std::string::npos) << check.err;
    // Both commands print the modulus in the same form, so equal text shows that the key file and
    // the certificate belong together.
    const ToolRun keyModulus =
        runTool({QOCRY_OPENSSL_TOOL, "rsa", "-in", at(std::string(m.file) + ".key"), "-modulus", "-noout"}, tmp);
    const ToolRun certModulus =
        runTool({QOCRY_OPENSSL_TOOL, "x509", "-in", at(std::string(m.file) + ".pem"), "-modulus", "-noout"}, tmp);
    EXPECT_EQ(keyModulus.out, certModulus.out);
  }
  // Level 0 admits the SHA-1 signatures and 1024-bit keys that stricter levels refuse. The CA is
  // passed as untrusted, so it has to chain to the root itself.
  const ToolRun chain =
      runTool({QOCRY_OPENSSL_TOOL, "verify", "-auth_level", "0", "-CAfile", at("root.pem"), "-untrusted", at("ca.pem"),
               at("authority.pem"), at("taxpayer-sign.pem"), at("taxpayer-crypt.pem"), at("agency-crypt.pem")},
              tmp);
  EXPECT_EQ(chain.status, 0) << chain.out << chain.err;

  // The trust file: the root's signed part digested, enciphered under the
  // root-hash key and written in upper-case hexadecimal.
  writeFile(tmp / "tbs", str(tbsOf(at("root.der"))));
  const ToolRun digest = runTool({QOCRY_OPENSSL_TOOL, "dgst", "-sha1", "-binary", tmp / "tbs"}, tmp);
  ASSERT_EQ(digest.status, 0);
  CDataBlock rootHashKey;
  CInstallSettings::rootHashKey(rootHashKey);
  // The 20-byte digest is padded to 24 bytes, three DES blocks, which gives 48 hexadecimal digits.
  // The whole file is compared, so an additional line in it would fail too.
  const Bytes enciphered = opensslEnc("-des-ede-cbc", bytesOf(rootHashKey), Bytes(8, 0), bytes(digest.out), true);
  EXPECT_EQ(readFile(at("SMAPI.INI")), "[HASHS]\nHash=" + plainHex(enciphered) + "\n");

  // Every certificate verifies in the module, with its key active; each
  // key signs as openssl checks it.
  const Bytes data = randomBytes(300);
  writeFile(tmp / "data", str(data));
  const Bytes sha1 = opensslDgst("sha1", data);
  for (const Made& m : kMade) {
    SCOPED_TRACE(m.file);
    logon(m);
    // Starting at -1 shows that the call itself wrote the zero.
    short status = -1;
    EXPECT_EQ(verify(m.file, &status), 0) << dump();
    EXPECT_EQ(status, 0);
    // The calls below take no key name and work on the key selected here.
    ASSERT_EQ(SmSelectKey(pod, m.keyName, nullptr), 0) << dump();
    TVR_KEYATTRIBS attributes{};
    ASSERT_EQ(SmGetPrivKeyDetails(pod, 5, &attributes), 0) << dump();
    // A copy: the packed record's field is not aligned for a reference.
    const short active = attributes.active;
    EXPECT_EQ(active, 1);
    // len goes in as the buffer's size and comes back as the signature's length, 128 bytes for a
    // 1024-bit key.
    Bytes sig(256);
    unsigned short len = 256;
    const bool ca = std::string(m.keyName) == "RootKey" || std::string(m.keyName) == "CAKey";
    const bool signs = ca || std::string(m.usageText) == "Digital Signature";
    // Encipherment keys stop here, with their certificate and active flag already checked.
    if (!signs) continue;
    const short signedOk =
        ca ? SmCaSign(pod, sha1.data(), 20, 1, sig.data(), &len) : SmSign(pod, sha1.data(), 20, 1, sig.data(), &len);
    ASSERT_EQ(signedOk, 0) << dump();
    sig.resize(len);
    writeFile(tmp / "sig", str(sig));
    // The public key comes from the certificate, so the check ties the module's signature to what
    // was certified. openssl hashes the data itself, while the module was given the digest.
    ASSERT_EQ(runTool({QOCRY_OPENSSL_TOOL, "x509", "-in", at(std::string(m.file) + ".pem"), "-noout", "-pubkey", "-out",
                       tmp / "pub.pem"},
                      tmp)
                  .status,
              0);
    const ToolRun checked = runTool(
        {QOCRY_OPENSSL_TOOL, "dgst", "-sha1", "-verify", tmp / "pub.pem", "-signature", tmp / "sig", tmp / "data"},
        tmp);
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  }

  // The edges on request: the module's verification tells them apart.
  logon(kMade[3]);
  struct Edge {
    const char* file;
    short bit;
  };
  for (const Edge e : {Edge{"expired", VERIFY_EXPIRED}, Edge{"not-yet-valid", VERIFY_NOT_YET_VALID},
                       Edge{"revoked", VERIFY_REVOKED}}) {
    SmClearErrors(pod);
    // Zero here, not -1: with every bit set beforehand, the test of e.bit would pass even if the
    // call wrote nothing.
    short status = 0;
    EXPECT_NE(verify(e.file, &status), 0) << e.file;
    EXPECT_TRUE(status & e.bit) << e.file << " " << status;
  }
  const ToolRun crl = runTool(
      {QOCRY_OPENSSL_TOOL, "crl", "-inform", "DER", "-in", at("crl.der"), "-CAfile", at("ca.pem"), "-noout", "-text"},
      tmp);
  EXPECT_EQ(crl.status, 0) << crl.err;
  EXPECT_NE(crl.out.find("Serial Number: 3007"), std::string::npos) << crl.out;
}

TEST_F(MkpkiTest, Iso9796ProfileVerifiesInTheModule) {
  make({"--iso9796"});
  const ToolRun text =
      runTool({QOCRY_OPENSSL_TOOL, "x509", "-inform", "DER", "-in", at("ca.der"), "-noout", "-text"}, tmp);
  // The newline tells this name from sha1WithRSAEncryption, which begins with the same letters.
  EXPECT_NE(text.out.find("Signature Algorithm: sha1WithRSA\n"), std::string::npos) << text.out;
  for (const Made& m : kMade) {
    // The environment has the same settings as in the PKCS #1 test, so certificates of both
    // profiles must verify under it.
    logon(m);
    short status = -1;
    EXPECT_EQ(verify(m.file, &status), 0) << m.file << dump();
    EXPECT_EQ(status, 0) << m.file;
  }
}

}  // namespace mkpki_test
