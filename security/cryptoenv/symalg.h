// CSymAlg: the interface of the symmetric ciphers, and its two
// implementations: CDESAlg over the DES library, and CIdeaAlg, which
// completes the interface for IDEA keys but refuses every encipherment.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/system/critsect.h"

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

  // A new key without key bytes, in CBC mode on env, of the class that the
  // cryptogram's leading algorithm item names: a CDESKey or a CIdeaKey, each
  // owning a new algorithm of its own. Null, with the refusal recorded on
  // env's status, when the cryptogram does not begin with a known one.
  static CSymKey* newCryGramSpecdSymKey(CDataBlock& cryGram, CCryptoEnv* env);
};

// DES through the DES library: single DES for 8-byte keys, two-key triple
// DES (encrypt-decrypt-encrypt) for 16-byte keys, in the key's mode (ECB or
// CBC). Stateless; every call into the DES library made through this class
// holds s_crit.
//
// Refusals are recorded on the status of the key's environment (source unit
// "qodeso"), checked in this order, and the first error's code on that
// status is returned; out is then unchanged:
//   empty input                    ExternalError 2
//   decrypt: not whole 8-byte blocks InterfaceError 2
//   key mode -1                    InternalError 5
//   key neither 8 nor 16 bytes     InternalError 5
//   DES library status non-zero    InternalError 5 (the status is kept as
//                                  the session's last status)
class QOCRY32_API CDESAlg : public CSymAlg {
 public:
  // The key's mode OR 1 (encrypt) or 2 (decrypt); in CBC the library leaves
  // the last cipher block in iv, so consecutive calls continue one chain.
  // The input must be whole 8-byte blocks; out becomes as long as in. Any
  // length is taken whole: inputs longer than a library unit holds go to
  // the library in pieces of whole blocks along the same chain.
  short encrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) override;
  short decrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) override;
  // The DES library's version record.
  void version(TQO_VERSION* v) override;
  // len 8: key bytes 0-7 from the library's key generator; len 16: bytes
  // 8-15 from a second call. Any other len is refused (InterfaceError 2,
  // the key unchanged). 0.
  short generateKey(CSymKey& key, short len) override;
  // A CDESKey on env sharing this algorithm, in env's key mode, without key
  // bytes.
  CSymKey* newSymKey(CCryptoEnv* env) override;
  // A CDESKey copied from key.
  CSymKey* copySymKey(CSymKey& key) override;
  short ivLen() override { return 8; }
  CCryptoEnv::SymAlg symType() override { return CCryptoEnv::DES; }

  // The library's DES one-way function over key and data, n rounds, into 16
  // output bytes: 0, or 3 (out unchanged) when the library refuses, as it
  // does for an 8-byte key. Records nothing.
  virtual short oneWayFn(CDataBlock& key, CDataBlock& data, short n, CDataBlock& out);

  static CriticalSection s_crit;
};

// IDEA keys without IDEA: encrypt and decrypt refuse every call (source unit
// "qoideao"; the same order as CDESAlg, then "not implemented" for a 16-byte
// key and a key-length error for any other). Takes no lock.
class QOCRY32_API CIdeaAlg : public CSymAlg {
 public:
  short encrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) override;
  short decrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) override;
  // Does nothing.
  void version(TQO_VERSION* v) override;
  // 0x1606; the key is untouched and nothing is recorded.
  short generateKey(CSymKey& key, short len) override;
  // A CIdeaKey on env sharing this algorithm, in env's key mode.
  CSymKey* newSymKey(CCryptoEnv* env) override;
  // A CIdeaKey copied from key.
  CSymKey* copySymKey(CSymKey& key) override;
  short ivLen() override { return 8; }
  CCryptoEnv::SymAlg symType() override { return CCryptoEnv::IDEA; }
};
