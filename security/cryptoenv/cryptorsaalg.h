// The crypto-server back-end's keys and algorithm: CCryptoPrivKey, a private
// key held on the crypto server, of which the system keeps only the record
// (CCryptoPrivKeyRec) with its attributes and the server's identifier; and
// CCryptoRSAAlg, the asymmetric algorithm of environments whose private-key
// store is a CCryptoKeyDB. Public-key operations run locally through the RSA
// library; private-key operations and key generation run on the server.
//
// The server applies the key that was last selected on the store's
// connection, which every session of the store shares. A private operation
// therefore selects its key again by the record's server identifier right
// before it, and the store's read selects its record's key, both under the
// process-wide lock s_QOQUARLRSAcrit, so that no other session's selection
// falls in between.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/system/critsect.h"

class QOCRY32_API CCryptoPrivKey : public CPrivKeyAttribs {
 public:
  // A key of owner named name (at most 16 characters), with a new record
  // bound to recordEnv holding the key name, the owner's name and
  // organisation.
  CCryptoPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* owner, JString name);
  // A key owns its record: it is neither copied nor assigned.
  CCryptoPrivKey(const CCryptoPrivKey&) = delete;
  CCryptoPrivKey& operator=(const CCryptoPrivKey&) = delete;
  // Deletes the record; nothing is sent to the server.
  ~CCryptoPrivKey() override;

  // Signs: padded with rule 0 to the environment's key length, then the
  // algorithm's private-key operation.
  short encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) override;
  // The private-key operation, then de-padding rule 0.
  short decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) override;
  // 254: the server takes no key parts.
  short setKeyDetails(CUser* user, TQOCRY_UNIT modulus, TQOCRY_UNIT privateExponent, TQOCRY_UNIT p,
                      TQOCRY_UNIT q) override;
  // Zeroes out and fails (InternalError 5): the key never leaves the server.
  short fill(TVR_PRIV_KEY* out, CUser* user) override;
  CPrivKeyRec* asDBRecord() override { return m_rec; }
  // The key length and the server's identifier (at most 47 characters) into
  // the record; 0.
  virtual short setCryptoKeyDetails(const char* id, short keyLength);
  short checkIntegrity(CThreadStatus* ts);

  CCryptoPrivKeyRec* record() { return m_rec; }
  CUser* owner() const { return m_owner; }

 private:
  CCryptoPrivKeyRec* m_rec;
  CUser* m_owner;
};

class QOCRY32_API CCryptoRSAAlg : public CAsymAlg {
 public:
  CCryptoRSAAlg();
  ~CCryptoRSAAlg() override;

  // The server applies the key of the record, selected again, to in, which
  // must be as long as the key; out gets the server's result.
  short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) override;
  // The raw public-key operation: in must be below the modulus; out comes
  // back as long as in, left-padded with zeros.
  short encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) override;
  // A key pair of env's asymmetric key length made on the server for a
  // validated user, kept there under the key name; the private key's record
  // is written to env's store when store is non-zero. The caller owns both
  // keys. After a failure both pointers are null and no pair made on the
  // server is left there.
  short genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                   CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) override;
  // Always refused (InternalError 6): keys cannot be brought to the server.
  short importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) override;
  // Binds a stored key to its certificate, as the software algorithm does.
  short activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) override;
  CPubKey* newPubKey(CCryptoEnv* env) override;
  // The stored key of user named name, read from env's store by mode, which
  // also selects it on the server; owned by the caller. Null when it is not
  // there.
  CPrivKey* newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) override;
  TypeID typeID() override { return RSA_CRYPTO_SERVER; }

  // Held across every RSA operation, key generation and server key
  // selection of this back-end.
  static CriticalSection s_QOQUARLRSAcrit;

 private:
  // 0 when data is a number below modulus (both big-endian), 2 when not.
  short isValidInput(CDataBlock& data, CDataBlock& modulus);
};
