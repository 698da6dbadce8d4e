// The issuer and subject names of real certificates read and re-encode byte
// for byte: the certificates of python3-cryptography-vectors and the
// system's CA certificates.
#include <gtest/gtest.h>

#include <iostream>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"

namespace certnames_test {

namespace {

// With no expected tag the generic object takes whichever element comes next, and the stream ends
// up right behind it.
bool skipElement(std::istream& in) {
  ASN1Object any;
  return any.Read(in, nullptr, TAG::EXPLICIT) == 0;
}

// The name is cut out of the certificate by the stream positions before and after the read, so the
// reader must stop exactly at the name's end. Read and Write use the same tagging rule, without
// which the two octet strings could not be compared.
std::string checkName(std::istream& in, const std::string& der, const std::string& reference) {
  std::streamoff start = in.tellg();
  Name name;
  if (name.Read(in, nullptr, TAG::BODY_ONLY) != 0) return "name does not read";
  std::streamoff end = in.tellg();
  std::string original = der.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  std::ostringstream out;
  if (name.Write(out, nullptr, TAG::BODY_ONLY) != 0) return "name does not write";
  if (out.str() != original) return "name re-encodes differently";
  if (name.GetDERLengths().GetTotal() != original.size()) return "size differs from the encoding";
  // Needed besides the comparison above: a name read from the wrong place or cut short could still
  // write back its own slice, but it would not match what OpenSSL found.
  if (reference != original) return "OpenSSL sees another name";
  return "";
}

// Walks Certificate / TBSCertificate to the issuer and the subject.
std::string checkCertificate(const RefCert& c) {
  std::istringstream in(c.der);
  const TAG sequence(16, TAG::CONSTRUCTED, TAG::UNIVERSAL);
  TAG t;
  LENGTH l;
  // Reads a tag and a length and no contents, so the stream steps into the SEQUENCE. Called twice
  // below, it enters the certificate and then its signed part.
  auto header = [&]() { return t.Read(in) == 0 && t == sequence && l.Read(in) == 0; };
  if (!header() || !header()) return "no certificate SEQUENCE";
  ASN1Object version;
  TAG v0(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  ParseStatus vs = version.Read(in, &v0, TAG::EXPLICIT);
  // Status 2 is accepted because a v1 certificate has no [0]; the stream then still stands at the
  // serial. From here on the calls follow the order of the members.
  if (vs != 0 && vs != 2) return "bad version";
  if (!skipElement(in) || !skipElement(in)) return "bad serial or algorithm";
  std::string why = checkName(in, c.der, c.issuerDer);
  if (!why.empty()) return "issuer: " + why;
  if (!skipElement(in)) return "bad validity";
  why = checkName(in, c.der, c.subjectDer);
  if (!why.empty()) return "subject: " + why;
  return "";
}

void checkAll(const std::vector<RefCert>& certs) {
  int failures = 0;
  for (const RefCert& c : certs) {
    std::string why = checkCertificate(c);
    if (!why.empty()) {
      ++failures;
      // A failure is recorded without stopping, so one run names every certificate that fails.
      ADD_FAILURE() << c.where << ": " << why;
    }
  }
  std::cout << certs.size() << " certificates, " << failures << " with names that fail\n";
}

}  // namespace

TEST(CertificateNames, CryptographyVectors) {
  std::vector<RefCert> certs = referenceCertificates("/usr/lib/python3/dist-packages/cryptography_vectors/x509");
  if (certs.empty()) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  // Guards against a search that finds just a handful of files and passes for lack of work.
  EXPECT_GT(certs.size(), 100u);
  checkAll(certs);
}

TEST(CertificateNames, SystemCaCertificates) {
  std::vector<RefCert> certs = referenceCertificates("/etc/ssl/certs");
  if (certs.empty()) GTEST_SKIP() << "no CA certificates in /etc/ssl/certs";
  checkAll(certs);
}

}  // namespace certnames_test
