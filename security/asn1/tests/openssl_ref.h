// An independent reference reader (OpenSSL) for the name and interop tests. Kept apart
// from the library's header: OpenSSL declares a type named ASN1_BOOLEAN too.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct RefCert {
  std::string where;
  std::string der;        // the certificate's original octets
  std::string issuerDer;  // the issuer and subject as OpenSSL encodes them
  std::string subjectDer;
};

// Every certificate that OpenSSL accepts in the PEM and DER files under root
// (each file once, symbolic links followed).
std::vector<RefCert> referenceCertificates(const std::string& root);

// The attribute types of a DER Name as OpenSSL reads them, by short name;
// empty when OpenSSL refuses the octets.
std::vector<std::string> referenceNameAttributes(const std::string& der);

// What OpenSSL reads of one DER certificate.
struct RefCertDetails {
  bool parsed = false;
  std::vector<std::pair<std::string, std::string>> extensions;  // dotted identifier, extnValue contents
  std::string serial;                                           // magnitude octets
  long long notBefore = 0;                                      // seconds since 1970 (UTC)
  long long notAfter = 0;
};
RefCertDetails referenceCertDetails(const std::string& der);
