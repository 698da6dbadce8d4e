// CSymAlg: the interface of the symmetric ciphers.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/cryptoenv.h"

class CSymKey;

class QOCRY32_API CSymAlg {
 public:
  virtual ~CSymAlg();
  // One call to the cipher over the whole input; iv is the key's 8-byte
  // chaining value, updated in place in CBC mode.
  virtual short encrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) = 0;
  virtual short decrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) = 0;
  // Fills the version record of the cipher library.
  virtual void version(TQO_VERSION* v) = 0;
  // Fills the key with fresh random key bytes.
  virtual short generateKey(CSymKey& key, short len) = 0;
  // A new empty key of this algorithm in the environment's key mode.
  virtual CSymKey* newSymKey(CCryptoEnv* env) = 0;
  virtual CSymKey* copySymKey(CSymKey& key) = 0;
  // The length of the IV in bytes.
  virtual short ivLen() = 0;
  virtual CCryptoEnv::SymAlg symType() = 0;
};
