/*
 * Reads DER and PEM with OpenSSL's own library and returns plain strings and numbers for tests to
 * compare with. Files are first sorted into PEM text, which is split into labelled blocks, and
 * binary data, which is tried as one certificate. Two searches build on this: one walks a whole
 * tree and picks files by extension, the other takes the files of a single folder. Results are
 * copies, and the OpenSSL objects are freed in the function that obtained them, so callers have
 * nothing to release.
 */
#include "security/asn1/tests/openssl_ref.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <set>

#include "security/asn1/tests/tool_run.h"

namespace fs = std::filesystem;

namespace {

std::string nameDer(const X509_NAME* name) {
  unsigned char* p = nullptr;
  // Given a null pointer, OpenSSL allocates the buffer itself, which is why it is freed below. A
  // negative length means failure and gives an empty string.
  int n = i2d_X509_NAME(name, &p);
  std::string s(reinterpret_cast<char*>(p), n > 0 ? static_cast<size_t>(n) : 0);
  OPENSSL_free(p);
  return s;
}

void addIfCertificate(const std::string& where, const unsigned char* der, long len, std::vector<RefCert>& out) {
  const unsigned char* q = der;
  // Parsing moves q just past the certificate, so q - der is its real size and trailing octets,
  // such as the trust settings of a TRUSTED CERTIFICATE block, are left out.
  X509* x = d2i_X509(nullptr, &q, len);
  if (!x) return;
  out.push_back({where, std::string(reinterpret_cast<const char*>(der), static_cast<size_t>(q - der)),
                 nameDer(X509_get_issuer_name(x)), nameDer(X509_get_subject_name(x))});
  X509_free(x);
}

bool isCertificateLabel(const std::string& label) { return label == "CERTIFICATE" || label == "X509 CERTIFICATE"; }

// The blocks of PEM text, with their labels.
std::vector<std::pair<std::string, std::string>> pemBlocks(const std::string& data) {
  std::vector<std::pair<std::string, std::string>> blocks;
  // The BIO reads the caller's memory without copying it, so data must outlive the loop.
  BIO* bio = BIO_new_mem_buf(data.data(), static_cast<int>(data.size()));
  char* name = nullptr;
  char* header = nullptr;
  unsigned char* body = nullptr;
  long len = 0;
  // Each successful call allocates label, header and body anew, so all three are freed in every
  // round.
  while (PEM_read_bio(bio, &name, &header, &body, &len) == 1) {
    blocks.emplace_back(name, std::string(reinterpret_cast<const char*>(body), static_cast<size_t>(len)));
    OPENSSL_free(name);
    OPENSSL_free(header);
    OPENSSL_free(body);
  }
  BIO_free(bio);
  // Running out of blocks ends the loop with an error in OpenSSL's queue; it is cleared so that
  // later calls do not find it.
  ERR_clear_error();
  return blocks;
}

bool isPem(const std::string& data) { return data.find("-----BEGIN") != std::string::npos; }

void collect(const fs::path& p, std::vector<RefCert>& out) {
  std::string data = readFile(p);
  if (!isPem(data)) {
    addIfCertificate(p.string(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<long>(data.size()),
                     out);
    ERR_clear_error();
    return;
  }
  int index = 0;
  for (auto& [label, body] : pemBlocks(data)) {
    // The index counts blocks of any label: a certificate behind a private key is called "#1".
    if (isCertificateLabel(label) || label == "TRUSTED CERTIFICATE")
      addIfCertificate(p.string() + "#" + std::to_string(index), reinterpret_cast<const unsigned char*>(body.data()),
                       static_cast<long>(body.size()), out);
    ++index;
  }
  ERR_clear_error();
}

}  // namespace

std::vector<RefCert> referenceCertificates(const std::string& root) {
  std::vector<RefCert> certs;
  // Holds resolved paths, so a file reached through several links is taken once.
  std::set<fs::path> seen;
  std::error_code ec;
  if (!fs::exists(root, ec)) return certs;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    fs::path real = fs::canonical(it->path(), ec);
    if (ec || !fs::is_regular_file(real, ec) || !seen.insert(real).second) continue;
    // The extension is that of the link's target, not of the link, and is compared in lower case,
    // so .PEM counts too.
    std::string ext = real.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".pem" || ext == ".crt" || ext == ".der" || ext == ".cer") collect(real, certs);
  }
  return certs;
}

std::vector<std::string> referenceNameAttributes(const std::string& der) {
  std::vector<std::string> types;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509_NAME* name = d2i_X509_NAME(nullptr, &p, static_cast<long>(der.size()));
  if (!name) return types;
  // Short names such as "C" or "CN", in the order of the encoding.
  for (int i = 0; i < X509_NAME_entry_count(name); ++i)
    types.push_back(OBJ_nid2sn(OBJ_obj2nid(X509_NAME_ENTRY_get_object(X509_NAME_get_entry(name, i)))));
  X509_NAME_free(name);
  return types;
}

namespace {

long long secondsOf(const ASN1_TIME* t) {
  std::tm tm{};
  if (ASN1_TIME_to_tm(t, &tm) != 1) return 0;
  // timegm takes the fields as UTC; mktime would shift them by the local time zone. A time that
  // cannot be read gives 0.
  return static_cast<long long>(timegm(&tm));
}

}  // namespace

RefCertDetails referenceCertDetails(const std::string& der) {
  RefCertDetails details;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509* x = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
  if (!x) return details;
  details.parsed = true;
  for (int i = 0; i < X509_get_ext_count(x); ++i) {
    X509_EXTENSION* ext = X509_get_ext(x, i);
    char oid[128];
    OBJ_obj2txt(oid, sizeof oid, X509_EXTENSION_get_object(ext), 1);
    const ASN1_OCTET_STRING* value = X509_EXTENSION_get_data(ext);
    details.extensions.emplace_back(oid, std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                                                     static_cast<size_t>(ASN1_STRING_length(value))));
  }
  BIGNUM* serial = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x), nullptr);
  // The magnitude has no sign octet: an INTEGER with contents 00 80 gives the single octet 80.
  std::string magnitude(static_cast<size_t>(BN_num_bytes(serial)), '\0');
  BN_bn2bin(serial, reinterpret_cast<unsigned char*>(magnitude.data()));
  details.serial = magnitude;
  BN_free(serial);
  details.notBefore = secondsOf(X509_get0_notBefore(x));
  details.notAfter = secondsOf(X509_get0_notAfter(x));
  X509_free(x);
  return details;
}

std::vector<DerItem> certificatesIn(const std::string& folder, const std::string& base) {
  std::vector<DerItem> items;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  for (const fs::path& p : files) {
    const std::string where = fs::relative(p, base, ec).string();
    const std::string data = readFile(p);
    if (!isPem(data)) {
      const unsigned char* q = reinterpret_cast<const unsigned char*>(data.data());
      X509* x = d2i_X509(nullptr, &q, static_cast<long>(data.size()));
      ERR_clear_error();
      if (!x) continue;
      X509_free(x);
      // The parse above is just a test: the file is kept whole, with anything that follows the
      // certificate.
      items.push_back({where, data});
      continue;
    }
    std::vector<std::string> certs;
    for (auto& [label, body] : pemBlocks(data))
      if (isCertificateLabel(label)) certs.push_back(body);
    // Here certificates alone are numbered, and a number is added when there are several: a.pem,
    // or a.pem#0 and a.pem#1.
    for (std::size_t i = 0; i < certs.size(); ++i)
      items.push_back({certs.size() > 1 ? where + "#" + std::to_string(i) : where, certs[i]});
  }
  return items;
}

std::string derOfFile(const std::string& path) {
  const std::string data = readFile(path);
  if (!isPem(data)) return data;
  std::vector<std::pair<std::string, std::string>> blocks = pemBlocks(data);
  // The first block is taken whatever its label; PEM text without a readable block gives an empty
  // string.
  return blocks.empty() ? std::string() : blocks.front().second;
}

std::vector<int> referenceCrlReasons(const std::string& der) {
  std::vector<int> reasons;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509_CRL* crl = d2i_X509_CRL(nullptr, &p, static_cast<long>(der.size()));
  if (!crl) return reasons;
  STACK_OF(X509_REVOKED)* revoked = X509_CRL_get_REVOKED(crl);
  // A list without entries may give a null stack, whose count is -1, so the loop does not run.
  for (int i = 0; i < sk_X509_REVOKED_num(revoked); ++i) {
    ASN1_ENUMERATED* reason = static_cast<ASN1_ENUMERATED*>(
        X509_REVOKED_get_ext_d2i(sk_X509_REVOKED_value(revoked, i), NID_crl_reason, nullptr, nullptr));
    // An entry without a readable reason gets -1, which keeps the results in step with the list's
    // entries.
    reasons.push_back(reason ? static_cast<int>(ASN1_ENUMERATED_get(reason)) : -1);
    ASN1_ENUMERATED_free(reason);
  }
  X509_CRL_free(crl);
  return reasons;
}
