// CCertificate: the abstract certificate of the crypto environment, with the
// status flags kept in a certificate's store record. The security module
// reads, stores and checks certificates only through this interface; the
// X.509 certificate (x509cert.h) is the one concrete class.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/qoparse32.h"
#include "security/cryptoenv/qocryapi.h"

class CCertRec;
class CCryptoBlock;
class CCryptoEnv;
class CDigestAlg;
class CPubKey;
class CSimpCertDB;
class CUser;
struct TVR_CERT;

// The flags of the 16-bit status word of a stored certificate. EVR_CERT_CLASS
// comes with the ASN.1 certificate.
enum EVR_CERT_STATUS {
  CERT_STATUS_NEW = 1,         // stored and not yet verified
  CERT_STATUS_UNVERIFIED = 2,  // never verified, or its last verification failed
  CERT_STATUS_UNTRUSTED = 4,   // a root that the user has not accepted
};

// The bits of a verification's status word.
enum {
  VERIFY_ROOT_UNTRUSTED = 0x01,
  VERIFY_ROOT_UNREGISTERED = 0x02,
  VERIFY_NO_SIGNER = 0x04,
  VERIFY_REVOKED = 0x08,
  VERIFY_SIGNER_CANNOT_SIGN = 0x10,
  VERIFY_EXPIRED = 0x20,
  VERIFY_SIGNER_EXPIRED = 0x40,
  VERIFY_NOT_YET_VALID = 0x80,
};

class QOCRY32_API CCertificate {
 public:
  CCertificate() = default;
  CCertificate(const CCertificate&) = default;
  CCertificate& operator=(const CCertificate&) = default;
  virtual ~CCertificate();

  // The root-hash key of encryptRootHash; when it is not 16 bytes, the
  // installation's setting is read into it.
  static CDataBlock ROOTHASHKEY;
  // The longest chain of signers that verify walks.
  static constexpr int kMaxChainDepth = 10;

  // Walks the signer chain up to a self-signed root at the date, OR-ing the
  // verification bits into *status; at the root, rootHash = the digest of
  // its signed part and encRootHash = its encrypted, filtered form. 0, or the
  // code of the first error on env's session chain. A zero result with
  // status bits set is still a failed verification.
  short verify(CDate& date, CCryptoEnv* env, CDataBlock& rootHash, CDataBlock& encRootHash, short* status);

  // The subject's public key, owned by the caller; null on a failure.
  virtual CPubKey* newPubKey(CCryptoEnv* env) = 0;
  // The stored certificate bytes.
  virtual short getCertGroup(CDataBlock& out) = 0;
  virtual short parse() = 0;
  virtual unsigned long serial() = 0;
  virtual short signingCaID(CDataBlock& out) = 0;
  virtual short myID(CDataBlock& out) = 0;
  virtual short myIndexingID(CDataBlock& out) = 0;
  // Start and end of validity.
  virtual CDate validity() = 0;
  virtual CDate expiry() = 0;
  // The name of the matching private key.
  virtual JString getCorresPrivKeyName() = 0;
  // 1 when the certificate belongs to the user, else 0.
  virtual int isOwnedby(CUser* user) = 0;
  // Stores the certificate as a new record of db.
  virtual short write(CSimpCertDB* db) = 0;
  // Rewrites the stored record (its status word included).
  virtual short update(CThreadStatus* ts, CSimpCertDB* db) = 0;
  // The record handed to callers.
  virtual short fill(TVR_CERT& record, CCryptoEnv* env) = 0;
  virtual short certClass(EVR_CERT_CLASS& out) = 0;
  // The key-usage byte.
  virtual short usage(unsigned char& out) = 0;
  virtual short getPolicy(CDataBlock& out) = 0;
  // The certificate's store record, owned by the certificate.
  virtual CCertRec* asDBRec() = 0;
  // 1 when revoked at the date, else 0.
  virtual int currentlyInCRL(CCryptoEnv* env, CDate date) = 0;
  // out = the encrypted, text-filtered form of hash.
  virtual short encryptRootHash(CCryptoEnv* env, CDataBlock& hash, CDataBlock& out);
  // The signer's certificate, owned by the caller; the certificate itself
  // for a root; null on a failure.
  virtual CCertificate* newSignerCert() = 0;
  // The digest of the signature algorithm, owned by the certificate.
  virtual CDigestAlg* digestAlg() = 0;
  // The encoded signed part.
  virtual short getBlockForSig(CDataBlock& out) = 0;
  // The digest of the signed part.
  virtual short getHashedCertInfo(CCryptoBlock& out) = 0;
  virtual short setStatusFlag(EVR_CERT_STATUS flag) = 0;
  virtual short clearStatusFlag(EVR_CERT_STATUS flag) = 0;
  // The stored status word.
  virtual short certStatus() = 0;

 protected:
  // 0 when the signature verifies with the signer's public key.
  virtual short checkCertIntegrity(CCertificate* signer, CCryptoEnv* env) = 0;

 private:
  // One level of verify, depth certificates above the verified one.
  short verifyLevel(CDate& date, CCryptoEnv* env, CDataBlock& rootHash, CDataBlock& encRootHash, short* status,
                    int depth);
};
