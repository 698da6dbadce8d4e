// CAsymAlg: the interface of the asymmetric algorithms, one per back-end.
// An algorithm performs the raw RSA operation for the keys made in its
// environment, generates key pairs, imports private keys into the user's
// store, binds a private key to its certificate and makes key objects.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/cryptoenv/recordstore.h"

class CCertificate;
class CPrivKey;
class CPubKey;
class CSymKey;
class CUser;

class QOCRY32_API CAsymAlg {
 public:
  // The kinds of algorithm; also written into each generated key's
  // attributes.
  enum TypeID { RSA_SOFTWARE = 1, RSA_CRYPTO_SERVER = 2, RSA_HSP = 3 };
  // Progress of key generation: a percentage and a stage code.
  using Progress = void (*)(unsigned short percent, unsigned short stage);

  virtual ~CAsymAlg();

  // The raw RSA operation with the private and the public key: out has the
  // length of in.
  virtual short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) = 0;
  virtual short encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) = 0;
  virtual short genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                           CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) = 0;
  virtual short importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) = 0;
  virtual short activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) = 0;
  virtual CPubKey* newPubKey(CCryptoEnv* env) = 0;
  virtual CPrivKey* newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) = 0;
  virtual TypeID typeID() = 0;
};
