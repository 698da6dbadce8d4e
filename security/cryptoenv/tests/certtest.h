// The fixture of the certificate tests: the user-store fixture's environment
// and scratch folder, a certificate store and a revocation-list store in it,
// and the certificates that tools/mkpki-openssl made at build time.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "security/cryptoenv/tests/userstest.h"

struct CertFixture : UserStoreFixture {
  CertFixture() {
    certPath = dir / "certs.db";
    crlPath = dir / "crl.db";
    certSpec = JString(certPath.c_str());
    crlSpec = JString(crlPath.c_str());
    EXPECT_EQ(CX509CertDB::Create(certSpec, 2), 0);
    EXPECT_EQ(CCRLDB::Create(crlSpec, 2), 0);
    db = CX509CertDB::Add(certSpec, 2);
    crl = CCRLDB::Add(crlSpec, 2);
    EXPECT_EQ(db->open(&s1), 0) << newest(s1);
  }

  // A file of the build's certificate folder.
  static std::string pkiFile(const std::string& name) { return std::string(QOCRY_PKI_DIR) + "/" + name; }
  static Bytes der(const std::string& name) {
    const std::string s = readFile(pkiFile(name + ".der"));
    return Bytes(s.begin(), s.end());
  }
  // The certificate of the folder as a store's certificate object.
  std::unique_ptr<CX509Cert> cert(const std::string& name) {
    CDataBlock bytes = block(der(name));
    return std::unique_ptr<CX509Cert>(static_cast<CX509Cert*>(db->newCert(&s1, bytes, crl)));
  }
  // The dotted form of identifier content octets.
  static std::string dotted(const CDataBlock& contents) {
    OBJECT_IDENTIFIER id;
    id.m_contents = contents;
    std::ostringstream out;
    id.getAsFormattedString(out);
    std::string s = out.str();
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
  }

  std::string certPath, crlPath;
  JString certSpec, crlSpec;
  CX509CertDB* db = nullptr;
  CCRLDB* crl = nullptr;
};
