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

// One certificate or revocation list found in a file, as DER.
struct DerItem {
  std::string where;  // the file's name below the folder searched from, "#n" for the n-th of several
  std::string der;
};

// The certificates of the files directly in folder (not in its subfolders):
// every PEM block labelled as a certificate, whether OpenSSL accepts it or
// not, and every file that is not PEM and that OpenSSL reads as a DER
// certificate. where names the file relative to base.
std::vector<DerItem> certificatesIn(const std::string& folder, const std::string& base);

// The octets of a file: the body of its first PEM block, or the whole file
// when it is not PEM.
std::string derOfFile(const std::string& path);

// The reason code of each entry of a DER revocation list as OpenSSL reads
// it, in list order (-1 for an entry without one); empty when OpenSSL
// refuses the list.
std::vector<int> referenceCrlReasons(const std::string& der);
