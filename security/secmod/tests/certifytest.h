// Certificates of keys made in a test, issued by the test PKI's ca with the
// openssl tool in the profile of the PKI's end entities, and filed in the
// session's certificate store.
#pragma once

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "security/secmod/tests/sessiontest.h"

// The public key of the record as a PEM file at out; out.
inline std::string publicKeyPem(const TVR_PUB_KEY& pub, const std::string& out) {
  const auto integer = [](const unsigned char* at, short n) {
    return derInteger(Bytes(at, at + std::max<short>(n, 0)));
  };
  ScratchDir tmp;
  writeFile(tmp / "pub.der",
            str(element(0x30, {integer(pub.modulus, pub.modulusLen), integer(pub.exponent, pub.exponentLen)})));
  const ToolRun r = runTool(
      {QOCRY_OPENSSL_TOOL, "rsa", "-RSAPublicKey_in", "-inform", "DER", "-in", tmp / "pub.der", "-pubout", "-out", out},
      tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  return out;
}

// The offsets of the contents of the DER element at `at` and of its end.
inline std::pair<std::size_t, std::size_t> derContents(const Bytes& der, std::size_t at) {
  std::size_t from = at + 2, length = der.at(at + 1);
  if (length & 0x80) {
    const std::size_t octets = length & 0x7F;
    length = 0;
    for (std::size_t i = 0; i < octets; ++i) length = length << 8 | der.at(from++);
  }
  return {from, from + length};
}

// The certificate (DER) that ca signed, made valid from a day before now:
// the openssl tool (3.0) starts a new certificate's validity at the second it
// makes it and has no option to start it earlier, while a key may not be
// used at the instant its certificate begins. The notBefore (a UTCTime, of
// the same length) is set back and the signed part signed again with ca's
// key.
inline Bytes validFromYesterday(Bytes der) {
  if (der.size() < 2) return der;
  const auto [tbsAt, certEnd] = derContents(der, 0);
  const auto [fieldsAt, tbsEnd] = derContents(der, tbsAt);
  std::size_t at = fieldsAt;
  for (int field = 0; field < 4; ++field) at = derContents(der, at).second;  // version, serial, signature, issuer
  const std::size_t notBefore = derContents(der, at).first;
  EXPECT_EQ(der.at(notBefore), 0x17);  // UTCTime
  EXPECT_EQ(der.at(notBefore + 1), 13);
  const std::time_t yesterday = std::time(nullptr) - 86400;
  std::tm utc{};
  gmtime_r(&yesterday, &utc);
  char text[16];
  EXPECT_EQ(std::strftime(text, sizeof text, "%y%m%d%H%M%SZ", &utc), 13u);
  std::copy(text, text + 13, der.begin() + static_cast<std::ptrdiff_t>(notBefore + 2));

  ScratchDir tmp;
  writeFile(tmp / "tbs.der", str(Bytes(der.begin() + static_cast<std::ptrdiff_t>(tbsAt),
                                       der.begin() + static_cast<std::ptrdiff_t>(tbsEnd))));
  const ToolRun r = runTool(
      {QOCRY_OPENSSL_TOOL, "dgst", "-sha1", "-sign", pkiFile("ca.key"), "-out", tmp / "tbs.sig", tmp / "tbs.der"}, tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  // The signature is the certificate's last octets (the BIT STRING's).
  const Bytes sig = bytes(readFile(tmp / "tbs.sig"));
  EXPECT_EQ(certEnd, der.size());
  EXPECT_TRUE(!sig.empty() && sig.size() < der.size() - tbsEnd);
  if (sig.empty() || sig.size() >= der.size() - tbsEnd) return der;
  std::copy(sig.begin(), sig.end(), der.end() - static_cast<std::ptrdiff_t>(sig.size()));
  return der;
}

// A certificate (DER) for the public key in pem, issued by the PKI's ca and
// valid from a day before now: the subject key identifier names the private
// key keyName, the subject alternative name is the registeredID ownId, ca's
// own identifier 1.2.36.1.3.2 is the issuing authority, and the authority
// key identifier names ca by root's identifier 1.2.36.1.3.1 and ca's serial
// 0x2001.
inline Bytes certifyByCa(const std::string& pem, const std::string& keyName, const std::string& subject,
                         const std::string& ownId, const std::string& serial) {
  ScratchDir tmp;
  std::string keyHex = toHex(Bytes(keyName.begin(), keyName.end()));
  std::erase(keyHex, ' ');
  writeFile(tmp / "ext", "[ext]\nsubjectAltName=RID:" + ownId +
                             "\nissuerAltName=RID:1.2.36.1.3.2\n"
                             "authorityKeyIdentifier=DER:300DA10788052A2401030182022001\nsubjectKeyIdentifier=" +
                             keyHex + "\nkeyUsage=critical,digitalSignature,nonRepudiation\n");
  std::vector<std::string> argv = {QOCRY_OPENSSL_TOOL, "x509", "-new", "-subj", subject, "-force_pubkey", pem};
  argv.insert(argv.end(), {"-CA", pkiFile("ca.pem"), "-CAkey", pkiFile("ca.key"), "-sha1", "-set_serial", serial});
  argv.insert(argv.end(), {"-days", "365", "-extfile", tmp / "ext", "-extensions", "ext"});
  argv.insert(argv.end(), {"-outform", "DER", "-out", tmp / "cert.der"});
  const ToolRun r = runTool(argv, tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  return validFromYesterday(bytes(readFile(tmp / "cert.der")));
}

// Files the certificate in the selected environment's store of the
// session; its header.
inline WqCertHeader fileCert(CPod* pod, const Bytes& der) {
  const auto newest = [pod] {
    Error* e = pod->status().newestError();
    return e ? std::string(e->text().c_str()) : std::string();
  };
  CDataBlock derBlock(der.data(), static_cast<unsigned int>(der.size()));
  std::unique_ptr<CCertificate> x(CSecurityModule::Instance()->newCert(pod, derBlock));
  EXPECT_NE(x, nullptr) << newest();
  if (!x) return WqCertHeader{};
  EXPECT_EQ(x->write(pod->cryptoEnv()->certDB()), 0) << newest();
  return headerOf(*x);
}
