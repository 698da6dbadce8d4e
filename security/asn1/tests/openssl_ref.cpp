#include "security/asn1/tests/openssl_ref.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string nameDer(const X509_NAME* name) {
  unsigned char* p = nullptr;
  int n = i2d_X509_NAME(name, &p);
  std::string s(reinterpret_cast<char*>(p), n > 0 ? static_cast<size_t>(n) : 0);
  OPENSSL_free(p);
  return s;
}

void addIfCertificate(const std::string& where, const unsigned char* der, long len, std::vector<RefCert>& out) {
  const unsigned char* q = der;
  X509* x = d2i_X509(nullptr, &q, len);
  if (!x) return;
  out.push_back({where, std::string(reinterpret_cast<const char*>(der), static_cast<size_t>(q - der)),
                 nameDer(X509_get_issuer_name(x)), nameDer(X509_get_subject_name(x))});
  X509_free(x);
}

void collect(const fs::path& p, std::vector<RefCert>& out) {
  std::string data = readFile(p);
  if (data.find("-----BEGIN") == std::string::npos) {
    addIfCertificate(p.string(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<long>(data.size()),
                     out);
    ERR_clear_error();
    return;
  }
  BIO* bio = BIO_new_mem_buf(data.data(), static_cast<int>(data.size()));
  char* name = nullptr;
  char* header = nullptr;
  unsigned char* body = nullptr;
  long len = 0;
  for (int index = 0; PEM_read_bio(bio, &name, &header, &body, &len) == 1; ++index) {
    std::string label = name;
    if (label == "CERTIFICATE" || label == "X509 CERTIFICATE" || label == "TRUSTED CERTIFICATE")
      addIfCertificate(p.string() + "#" + std::to_string(index), body, len, out);
    OPENSSL_free(name);
    OPENSSL_free(header);
    OPENSSL_free(body);
  }
  BIO_free(bio);
  ERR_clear_error();
}

}  // namespace

std::vector<RefCert> referenceCertificates(const std::string& root) {
  std::vector<RefCert> certs;
  std::set<fs::path> seen;
  std::error_code ec;
  if (!fs::exists(root, ec)) return certs;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    fs::path real = fs::canonical(it->path(), ec);
    if (ec || !fs::is_regular_file(real, ec) || !seen.insert(real).second) continue;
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
  for (int i = 0; i < X509_NAME_entry_count(name); ++i)
    types.push_back(OBJ_nid2sn(OBJ_obj2nid(X509_NAME_ENTRY_get_object(X509_NAME_get_entry(name, i)))));
  X509_NAME_free(name);
  return types;
}

namespace {

long long secondsOf(const ASN1_TIME* t) {
  std::tm tm{};
  if (ASN1_TIME_to_tm(t, &tm) != 1) return 0;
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
  std::string magnitude(static_cast<size_t>(BN_num_bytes(serial)), '\0');
  BN_bn2bin(serial, reinterpret_cast<unsigned char*>(magnitude.data()));
  details.serial = magnitude;
  BN_free(serial);
  details.notBefore = secondsOf(X509_get0_notBefore(x));
  details.notAfter = secondsOf(X509_get0_notAfter(x));
  X509_free(x);
  return details;
}
