// The abstract certificate's own operations: the verification of a signer
// chain and the encryption of a root's hash.
#include "security/cryptoenv/certificate.h"

#include <utility>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/crldb.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/installsettings.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/recordstore.h"
#include "security/cryptoenv/symkey.h"
#include "security/cryptoenv/x509cert.h"

CDataBlock CCertificate::ROOTHASHKEY;

CCertificate::~CCertificate() = default;

namespace {

constexpr const char* kCertificateUnit = "certificate";

// While it lives, env's session (and the certificate's, when it is the same)
// records into an empty chain of its own, which is dropped at the end: what
// the revocation check records never reaches the caller. The scratch
// session has the caller's revocation-list store open.
class SetAside {
 public:
  SetAside(CCryptoEnv* env, CCertificate* cert) : m_env(env) {
    m_saved = env ? env->threadStatus() : nullptr;
    if (env) env->threadStatus(&m_scratch);
    m_x509 = dynamic_cast<CX509Cert*>(cert);
    if (m_x509 && m_x509->threadStatus() == m_saved && m_saved) {
      m_x509->threadStatus(&m_scratch);
      // The scratch session reads the revocation-list store that the
      // caller's session holds open: a file store lends it a copy of the
      // caller's context, an ODBC store (which lends none) a connection of
      // its own, closed with the scratch status. Without it an ODBC store
      // would answer "no db handle" and a revoked certificate pass as good.
      CCRLDB* crls = m_x509->crlDB();
      if (crls && crls->isOpen(m_saved)) crls->open(&m_scratch);
    } else {
      m_x509 = nullptr;
    }
  }
  ~SetAside() {
    if (m_env) m_env->threadStatus(m_saved);
    if (m_x509) m_x509->threadStatus(m_saved);
    // A store read under the scratch status was given a copy of the
    // session's context there; free it with the status, or the store stays
    // held by a session that no longer exists and DeleteAll never frees it.
    CQoDbm::CloseThread(&m_scratch);
  }
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;

 private:
  CCryptoEnv* m_env;
  CThreadStatus* m_saved;
  CX509Cert* m_x509;
  CThreadStatus m_scratch;
};

}  // namespace

short CCertificate::verify(CDate& date, CCryptoEnv* env, CDataBlock& rootHash, CDataBlock& encRootHash, short* status) {
  return verifyLevel(date, env, rootHash, encRootHash, status, 0);
}

short CCertificate::verifyLevel(CDate& date, CCryptoEnv* env, CDataBlock& rootHash, CDataBlock& encRootHash,
                                short* status, int depth) {
  static const char* const kCannotSign =
      "CCertificate::verify - the signer's certificate is not allowed to sign certificates";
  short ignored = 0;
  short& bits = status ? *status : ignored;

  // Stores whose certificates name each other as signers would never reach
  // a root.
  if (depth >= kMaxChainDepth)
    return qocry_detail::raise(env,
                               new CertificateError(kCertificateUnit, __LINE__, 12,
                                                    "CCertificate::verify - the chain of signers is longer than 10 "
                                                    "certificates"));

  clearStatusFlag(CERT_STATUS_NEW);
  CCertificate* signer = newSignerCert();
  if (!signer) {
    bits |= VERIFY_NO_SIGNER;
    return qocry_detail::raise(env, new CertificateError(kCertificateUnit, __LINE__, 8,
                                                         "CX509Cert::newSignerCert - could not get signer cert"));
  }
  // Deletes the signer when it is not this certificate.
  struct SignerOwner {
    CCertificate* signer;
    CCertificate* self;
    ~SignerOwner() {
      if (signer != self) delete signer;
    }
  } owner{signer, this};

  if (signer->expiry() < date) bits |= VERIFY_SIGNER_EXPIRED;
  if (date < signer->validity()) bits |= VERIFY_NOT_YET_VALID;

  if (signer != this) {
    CPubKey* key = signer->newPubKey(env);
    if (!key) {
      bits |= VERIFY_SIGNER_CANNOT_SIGN;
      return qocry_detail::raise(env, new CertificateError(kCertificateUnit, __LINE__, 12, kCannotSign));
    }
    const int canSign = key->useFor(4);
    delete key;
    if (!canSign) {
      bits |= VERIFY_SIGNER_CANNOT_SIGN;
      return qocry_detail::raise(env, new CertificateError(kCertificateUnit, __LINE__, 12, kCannotSign));
    }
    if (signer->verifyLevel(date, env, rootHash, encRootHash, status, depth + 1) != 0)
      return qocry_detail::raise(
          env, new CertificateError(kCertificateUnit, __LINE__, 12,
                                    "CCertificate::verify - could not verify the signer's certificate"));
  } else {
    if (certStatus() & CERT_STATUS_UNTRUSTED) bits |= VERIFY_ROOT_UNTRUSTED;
    CCryptoBlock hashed(env);
    if (getHashedCertInfo(hashed) != 0)
      return qocry_detail::raise(env, new InternalError(kCertificateUnit, __LINE__, 5,
                                                        "CCertificate::verify - failed to get Root cert's block"));
    rootHash = hashed;
    if (encryptRootHash(env, rootHash, encRootHash) != 0)
      return qocry_detail::raise(env, new InternalError(kCertificateUnit, __LINE__, 5,
                                                        "CCertificate::verify - failed to encrypt Root cert's hash"));
  }

  int revoked = 0;
  {
    SetAside aside(env, this);
    revoked = currentlyInCRL(env, date);
  }
  if (revoked) {
    bits |= VERIFY_REVOKED;
    return qocry_detail::raise(env, new CertificateError(kCertificateUnit, __LINE__, 12,
                                                         "CCertificate::verify - this certificate is in the CRL"));
  }
  return checkCertIntegrity(signer, env);
}

short CCertificate::encryptRootHash(CCryptoEnv* env, CDataBlock& hash, CDataBlock& out) {
  if (!env)
    return qocry_detail::raise(
        env, new InternalError(kCertificateUnit, __LINE__, 5, "CCertificate::encryptHash - root hash encrypt failed"));
  if (ROOTHASHKEY.length() != CInstallSettings::kRootHashKeySize) CInstallSettings::rootHashKey(ROOTHASHKEY);
  CDESKey key(env, nullptr, CCryptoEnv::CBC, ROOTHASHKEY, static_cast<short>(ROOTHASHKEY.length()));
  CDataBlock iv;
  if (key.encrypt(hash, iv, out, ONLY) != 0)
    return qocry_detail::raise(
        env, new InternalError(kCertificateUnit, __LINE__, 5, "CCertificate::encryptHash - root hash encrypt failed"));
  CASCIIFilterAlg filter;
  filter.filter(out, out, ONLY);
  return 0;
}
