// The RSA algorithm of the hardware processor, as the module holds it until
// its back-end exists: every operation refuses with 254 and makes nothing.
#pragma once

#include "security/cryptoenv/asymalg.h"
#include "security/secmod/qosecmgrapi.h"

class QOSECMGR32_API CUnavailableRSAAlg : public CAsymAlg {
 public:
  short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) override;
  short encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) override;
  short genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                   CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) override;
  short importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) override;
  short activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) override;
  CPubKey* newPubKey(CCryptoEnv* env) override;
  CPrivKey* newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) override;
};

class QOSECMGR32_API CHspRSAAlg : public CUnavailableRSAAlg {
 public:
  TypeID typeID() override { return RSA_HSP; }
};
