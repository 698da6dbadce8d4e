// Securing a file for one recipient, signed and enveloped, beside OpenSSL's
// PKCS7_sign and PKCS7_encrypt of the same file with the same keys, over
// the test PKI that tools/mkpki makes. Each round secures the file once on
// each side; our side adds the certificate chain and the recipient again
// first (securing uses them up), as OpenSSL's side takes them anew.
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs7.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "security/cryptoenv/installsettings.h"
#include "security/securefile/wqapi32.h"

namespace {

namespace fs = std::filesystem;

// A certificate of the PKI's CA (1.2.36.1.3.2, in its identifier's
// contents octets) by its serial number.
WqCertIdent issuedByCa(unsigned long serial) {
  WqCertIdent ident{};
  // The first octet packs the first two arcs: 1 * 40 + 2 = 42 = 0x2A.
  const unsigned char caId[] = {0x2A, 0x24, 0x01, 0x03, 0x02};
  std::memcpy(ident.issuerId, caId, sizeof caId);
  // Lowest byte first: 0x3001 is stored as 01 30 00 00.
  for (int i = 0; i < 4; ++i) ident.serial[i] = static_cast<unsigned char>(serial >> (8 * i));
  return ident;
}

X509* certificate(const fs::path& der) {
  BIO* in = BIO_new_file(der.c_str(), "rb");
  // A file that cannot be opened and one that does not parse both end in a null cert, hence in the
  // exception. The caller owns the certificate returned.
  X509* cert = in ? d2i_X509_bio(in, nullptr) : nullptr;
  BIO_free(in);
  if (!cert) throw std::runtime_error("cannot read " + der.string());
  return cert;
}

// The PKI, a session of the taxpayer, the input files and OpenSSL's keys.
struct Fixture {
  fs::path dir;
  WqSession* session = nullptr;
  short handle = -1;
  X509 *signer = nullptr, *recipient = nullptr;
  STACK_OF(X509) * chain = nullptr;
  STACK_OF(X509) * recipients = nullptr;
  EVP_PKEY* key = nullptr;

  Fixture() {
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char pattern[] = "/tmp/bench-securefile-XXXXXX";
    dir = mkdtemp(pattern);
    // The mkpki child process inherits this environment, so a path set by the caller is dropped
    // before it runs. The variable is set again, to the new PKI's file, before the session starts.
    unsetenv(CInstallSettings::kPathVariable);
    const std::string command = std::string(MKPKI) + " " + (dir / "pki").string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("mkpki failed");
    const fs::path pki = dir / "pki";
    setenv(CInstallSettings::kPathVariable, (pki / "qosecure.ini").c_str(), 1);
    // The steps run from left to right and stop at the first non-zero code: the database paths are
    // set before the logon, and the handle is allocated in the logged-on session.
    if (WqApiStartUp(&session) != 0 || WqApiSetDbPaths(session, 1, (pki / "taxpayer").c_str()) != 0 ||
        WqApiSetDbPaths(session, 2, pki.c_str()) != 0 || WqApiSetDbPaths(session, 4, pki.c_str()) != 0 ||
        WqApiLogon(session, "Terry Taxpayer", "Taxpayers", "password", 8) != 0 ||
        WqApiAllocateHandle(session, &handle, 0) != 0)
      throw std::runtime_error("no secure-file session");
    WqKeyDetails details{};
    std::strcpy(details.szKeyName, "TaxpayerSign");
    if (WqApiSelectAuthKey(session, handle, &details) != 0) throw std::runtime_error("no signing key");

    // Single DES, used in theirs(), lives in the legacy provider. Loading a provider explicitly
    // stops OpenSSL from loading the default one by itself, so that one is loaded here too.
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    signer = certificate(pki / "taxpayer-sign.der");
    recipient = certificate(pki / "agency-crypt.der");
    // Each stack owns its certificates and is freed together with them. The recipient is therefore
    // pushed as a duplicate, so that it and the member of the same name are each freed once.
    chain = sk_X509_new_null();
    sk_X509_push(chain, certificate(pki / "ca.der"));
    sk_X509_push(chain, certificate(pki / "root.der"));
    recipients = sk_X509_new_null();
    sk_X509_push(recipients, X509_dup(recipient));
    BIO* in = BIO_new_file((pki / "taxpayer-sign.key").c_str(), "r");
    key = in ? PEM_read_bio_PrivateKey(in, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(in);
    if (!key) throw std::runtime_error("no private key");
  }
  ~Fixture() {
    // The session is shut down before the folder that holds its databases is removed.
    WqApiShutDown(&session);
    X509_free(signer);
    X509_free(recipient);
    sk_X509_pop_free(chain, X509_free);
    sk_X509_pop_free(recipients, X509_free);
    EVP_PKEY_free(key);
    fs::remove_all(dir);
  }

  // Writes the file at the first request for a size and reuses it afterwards. The content is one
  // 65,536-byte block of repeated letters, the last write cut to what is left: 1 MiB takes 16
  // whole blocks. The alphabet starts anew with each block, so a 'p' is followed by an 'a' there
  // (65,535 mod 26 = 15).
  fs::path input(std::size_t size) {
    const fs::path path = dir / ("input-" + std::to_string(size));
    if (!fs::exists(path)) {
      std::ofstream out(path, std::ios::binary);
      std::string block(1 << 16, '\0');
      for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
      for (std::size_t done = 0; done < size; done += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), size - done)));
    }
    return path;
  }

  int ours(const fs::path& in) {
    // These two calls come before every WqApiSecureFile, on the same handle. The output name stays
    // the same, so one round's result takes the place of the last.
    const WqCertIdent signerCert = issuedByCa(0x3001), agency = issuedByCa(0x3004);
    if (WqApiAddCertificate(session, handle, &signerCert, 1) != 0 ||
        WqApiAddRecipient(session, handle, nullptr, &agency) != 0)
      throw std::runtime_error("no recipient");
    const unsigned short result = WqApiSecureFile(session, handle, nullptr, in.c_str(), (dir / "ours.p7m").c_str(), 0);
    if (result != 0) throw std::runtime_error("WqApiSecureFile failed");
    return result;
  }

  int theirs(const fs::path& in) {
    BIO* data = BIO_new_file(in.c_str(), "rb");
    // The content is embedded, as PKCS7_DETACHED is not given, and PKCS7_BINARY keeps its bytes
    // from being translated as text. The signed message is then encoded into memory, and that
    // encoding is what gets encrypted, so the file written holds the signature inside the
    // envelope.
    PKCS7* signedData = PKCS7_sign(signer, key, chain, data, PKCS7_BINARY);
    BIO_free(data);
    BIO* signedBytes = BIO_new(BIO_s_mem());
    i2d_PKCS7_bio(signedBytes, signedData);
    PKCS7* enveloped = PKCS7_encrypt(recipients, signedBytes, EVP_des_cbc(), PKCS7_BINARY);
    BIO* out = BIO_new_file((dir / "theirs.p7m").c_str(), "wb");
    const int ok = enveloped && i2d_PKCS7_bio(out, enveloped);
    BIO_free(out);
    BIO_free(signedBytes);
    PKCS7_free(enveloped);
    PKCS7_free(signedData);
    if (!ok) throw std::runtime_error("OpenSSL failed");
    return ok;
  }
};

Fixture& fixture() {
  // Built at the first call and shared by both sizes, so the PKI is made and the logon done once;
  // it is torn down when the program exits.
  static Fixture f;
  return f;
}

void BM_SignAndEnvelope(benchmark::State& state) {
  Fixture& f = fixture();
  // The input is made ahead of the rounds, so writing it is not part of the times.
  const fs::path in = f.input(static_cast<std::size_t>(state.range(0)));
  bench::pairedRounds(
      state, 1, "wqapi32_us", [&] { return f.ours(in); }, [&] { return f.theirs(in); });
}

}  // namespace

// Files of 1 MiB and 10 MiB. The iteration count is fixed, so the benchmark library does not pick
// one from the running time.
BENCHMARK(BM_SignAndEnvelope)->Arg(1 << 20)->Arg(10 << 20)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
