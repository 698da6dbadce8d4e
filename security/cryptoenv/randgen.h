// CRandGen: the interface of the random generators.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"
#include "security/rsa/qorsa32.h"

class CCryptoEnv;
class CSymKey;

class QOCRY32_API CRandGen {
 public:
  virtual ~CRandGen();
  // Fills out with n random bytes.
  virtual short genRand(CDataBlock& out, short n) = 0;
  // The random source that the RSA library's key generation calls; null
  // when the generator cannot serve as one.
  virtual TQORSA_RANDSOURCE qorsaRandSource() = 0;
  // Binds the generator to an environment and a symmetric key.
  virtual void setup(CCryptoEnv* env, CSymKey* key) = 0;
};
