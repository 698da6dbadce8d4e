// Certificates of keys made in a test, issued by the test PKI's ca with the
// openssl tool in the profile of the PKI's end entities, and filed in the
// session's certificate store.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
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

// A certificate (DER) for the public key in pem, issued by the PKI's ca: the
// subject key identifier names the private key keyName, the subject
// alternative name is the registeredID ownId, ca's own identifier
// 1.2.36.1.3.2 is the issuing authority, and the authority key identifier
// names ca by root's identifier 1.2.36.1.3.1 and ca's serial 0x2001.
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
  return bytes(readFile(tmp / "cert.der"));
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
