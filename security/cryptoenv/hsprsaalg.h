// CHspRSAAlg: the asymmetric algorithm of environments whose private keys
// the hardware security processor guards. Public-key operations run locally
// through the RSA library; the private-key operation runs in the processor
// on a key whose wrapped CRT components were loaded into it (CHspPrivKey);
// key pairs are made by the processor; imported keys are split into their
// CRT components and wrapped under the installation's storage master key
// (SMK) before they are stored.
//
// Every component the processor takes is wrapped as exactly half the
// modulus length, left-padded with zeros, so each value is padded to that
// length before it is wrapped.
//
// The class takes no lock: the stores lock themselves and the processor
// serialises its own work.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/asymalg.h"

class QOCRY32_API CHspRSAAlg : public CAsymAlg {
 public:
  CHspRSAAlg();
  ~CHspRSAAlg() override;

  // The processor's private operation with the key's loaded components: in
  // must be as long as the key; out gets the processor's result.
  short encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) override;
  // The raw public-key operation: in must be as long as the key and below
  // its modulus; out comes back as long as in, left-padded with zeros.
  short encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) override;
  // A key pair of env's asymmetric key length made by the processor for a
  // validated processor user. The processor's wrapped components go into a
  // processor key record, written to env's store when store is non-zero;
  // the caller receives an ordinary software key pair with the same
  // modulus, d, p and q, which it owns. After a failure both pointers are
  // null, nothing is stored, and what the processor handed out is freed.
  short genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                   CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) override;
  // Takes a private key made elsewhere into env's store: the protected key
  // is deciphered with protectionKey and checked, p, q and the CRT values
  // made from them are wrapped under the current SMK key, and the record is
  // signed and written. Nothing is written when any step fails.
  short importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) override;
  // Binds a stored key to its certificate: the issuer's identifier, the
  // serial number and the validity dates go into its record, which becomes
  // active and is updated in env's store.
  short activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) override;
  // A new CRSAPubKey of env, owned by the caller; null when it cannot be
  // made.
  CPubKey* newPubKey(CCryptoEnv* env) override;
  // The stored key of user named name, read from env's store by mode and
  // loaded into the processor; owned by the caller. Null when it is not
  // there or cannot be loaded.
  CPrivKey* newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) override;
  TypeID typeID() override { return RSA_HSP; }

 private:
  // 0 when data is a number below modulus (both big-endian), 2 when not.
  short isValidInput(CDataBlock& data, CDataBlock& modulus);
};
