// CRSAAlg: the asymmetric algorithm of the software back-end, RSA over the
// RSA library with the keys in the software private-key store.
//
// The RSA library keeps one work space for the whole process, so every call
// into it (the private and public operations and key generation) runs under
// the process-wide lock s_QORSAcrit, from the first check to the last write.
// Importing, activating and finding keys do not call the library and take
// only the stores' own locks.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/asymalg.h"
#include "security/rsa/qorsa32.h"
#include "security/system/critsect.h"

class QOCRY32_API CRSAAlg : public CAsymAlg {
 public:
  // The entry points of the RSA library that the algorithm calls.
  struct Library {
    QoRsaStatus (*exp)(const TQOCRY_UNIT* base, const TQOCRY_UNIT* exponent, const TQOCRY_UNIT* modulus,
                       TQOCRY_UNIT* out);
    QoRsaStatus (*expCrt)(const TQOCRY_UNIT* base, const TQOCRY_UNIT* d, const TQOCRY_UNIT* p, const TQOCRY_UNIT* q,
                          TQOCRY_UNIT* out);
    QoRsaStatus (*genKey)(short bits, TQORSA_RANDSOURCE source, TQORSA_PROGRESS progress, short exponentChoice,
                          TQOCRY_UNIT* n, TQOCRY_UNIT* e, TQOCRY_UNIT* d, TQOCRY_UNIT* p, TQOCRY_UNIT* q);
  };

  CRSAAlg();
  ~CRSAAlg() override;

  // The raw private-key operation: in must be as long as the key's modulus
  // and below it; out comes back as long as in, left-padded with zeros. The
  // private parts are released to the key's owner only, used by the
  // Chinese remainder theorem when the record holds both primes, and wiped.
  short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) override;
  // The raw public-key operation, with the same rules for in and out.
  short encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) override;
  // A key pair of env's asymmetric key length for a validated user, from
  // env's random generator with the exponent 65537; the private key is
  // written to env's private-key store when store is non-zero. The caller
  // owns both keys; after a failure both pointers are null.
  short genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                   CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) override;
  // Takes a private key made elsewhere into env's private-key store: the
  // protected key is deciphered with protectionKey, checked, its parts
  // protected under the user's SKEK, and the record signed and written.
  short importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) override;
  // Binds a stored key to its certificate: the issuer's identifier, the
  // serial number and the validity dates go into its record, which becomes
  // active and is updated in env's private-key store.
  short activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) override;
  // A new CRSAPubKey of env, owned by the caller; null when it cannot be
  // made.
  CPubKey* newPubKey(CCryptoEnv* env) override;
  // The stored key of user named name, read from env's private-key store
  // by mode; owned by the caller. Null when it is not there.
  CPrivKey* newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) override;
  TypeID typeID() override { return RSA_SOFTWARE; }

  // The default public exponent 01 00 01 into unit: with allocate non-zero
  // the unit first gets a new 3-byte buffer (the caller frees it with
  // delete[]). 0; 3 for a unit without bytes; 2 for one shorter than 3.
  short fillDefaultExp(TQOCRY_UNIT* unit, int allocate);

  // Serialises every use of the RSA library in the process.
  static CriticalSection s_QORSAcrit;

 protected:
  // The algorithm over other entry points of the library (for tests).
  explicit CRSAAlg(const Library& library);

 private:
  // 0 when data is a number below modulus (both big-endian), 2 when not.
  short isValidInput(CDataBlock& data, CDataBlock& modulus);

  Library m_library;
  unsigned char m_defaultExp[3] = {0x01, 0x00, 0x01};
};
