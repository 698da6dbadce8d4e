// The bases of the asymmetric keys: CAsymKey, any key of an asymmetric
// algorithm; CPubKey, a public key with the attributes of the certificate it
// came from and the means to check certificate signatures; and CPrivKey, a
// private key kept in a private-key store, whose operations the back-ends
// implement.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/asn1algs.h"
#include "security/cryptoenv/key.h"
#include "security/cryptoenv/keyrecords.h"

class CAsymAlg;
class CBlkPadAlg;
class CDigestAlg;
class CPrivKeyRec;
class CUser;

class QOCRY32_API CAsymKey : public CKey {
 public:
  // As CKey; the algorithm is env's asymmetric algorithm (not owned).
  CAsymKey(CCryptoEnv* env, const JString& name);
  ~CAsymKey() override;

  // The key operation with the block padding of env (the key's own
  // environment when env is null).
  virtual short encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) = 0;
  // The reverse; out comes back with the content of outLength bytes that the
  // padding recovers.
  virtual short decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) = 0;
  virtual short copyAttribsInto(TVR_KEYATTRIBS& attribs) = 0;
  // The modulus length in bytes.
  virtual short length() = 0;
  // 1 when the key's usage bits share a bit with usage, else 0.
  virtual int useFor(unsigned char usage) = 0;

  CAsymAlg* algorithm() const { return m_algorithm; }
  // 1 once the attributes were set.
  int attribsSet() const { return m_attribsSet; }

 protected:
  void attribsSet(int on) { m_attribsSet = on; }

 private:
  // Reserved; no operation reads it.
  [[maybe_unused]] short m_reserved = 0;
  int m_attribsSet = 0;
  CAsymAlg* m_algorithm;
};

class QOCRY32_API CPubKey : public CAsymKey {
 public:
  // As CAsymKey; all attributes zero, no certificate-checking algorithms.
  CPubKey(CCryptoEnv* env, const JString& name);
  // Deletes the certificate-checking algorithms.
  ~CPubKey() override;

  // Does nothing and gives 254: a public key does not give out its
  // attributes this way.
  short copyAttribsInto(TVR_KEYATTRIBS& attribs) override;
  int useFor(unsigned char usage) override;

  // Clears the attributes, then sets them from the certificate: 8 bytes of
  // keyId, 127 bytes each of serial and caId (a null pointer gives zeros),
  // the usage bits, the algorithm type, the active flag and the three texts.
  // A comment of 128 characters or more, or a date of 13 or more, is refused
  // (InterfaceError 2) with the attributes left cleared. 0 marks the
  // attributes as set.
  virtual short setAttribs(const unsigned char* keyId, unsigned char usage, short algType, int active,
                           const JString& comment, const unsigned char* serial, const unsigned char* caId,
                           const JString& validFrom, const JString& expiry);
  // A new clone of the key's environment for checking a signature made with
  // alg: its block padding and digest are made for alg and kept by the key,
  // replacing (deleting) those of the previous call. The caller deletes the
  // environment, which must not outlive the key or its next call. Null when
  // alg names no padding or no digest.
  virtual CCryptoEnv* getCertSignEnv(const AlgorithmIdentifier::ALG& alg);
  // The key's values: big-endian modulus and public exponent.
  virtual short set(const unsigned char* modulus, short modulusLength, const unsigned char* exponent,
                    short exponentLength) = 0;
  virtual short fill(TVR_PUB_KEY& out) = 0;

  // The key's attributes as set by setAttribs.
  const TVR_KEYATTRIBS& attribs() const { return m_attribs; }

 private:
  TVR_KEYATTRIBS m_attribs{};
  CDigestAlg* m_certDigest = nullptr;
  CBlkPadAlg* m_certPadding = nullptr;
};

class QOCRY32_API CPrivKey : public CAsymKey {
 public:
  CPrivKey(CCryptoEnv* env, const JString& name);
  ~CPrivKey() override;

  // The attributes of a key just generated (active 0).
  virtual short setGenAttribs(const char* name, const char* userName, const char* orgName, short algType,
                              unsigned char usage) = 0;
  // The attributes that bind the key to its certificate (active 1).
  virtual short setActAttribs(CDataBlock& caId, CDataBlock& serial, const JString& comment, const JString& validFrom,
                              const JString& expiry, CDataBlock& keyId) = 0;
  // Places the key's parts, protected for user.
  virtual short setKeyDetails(CUser* user, TQOCRY_UNIT modulus, TQOCRY_UNIT privateExponent, TQOCRY_UNIT p,
                              TQOCRY_UNIT q) = 0;
  // The key in clear, released to user.
  virtual short fill(TVR_PRIV_KEY* out, CUser* user) = 0;
  virtual short activate(TVR_KEYATTRIBS* attribs) = 0;
  // The issuer identifier and serial number of the key's certificate.
  virtual short getCertIDs(CDataBlock& caId, CDataBlock& serial) = 0;
  virtual int active() = 0;
  // The key's stored record.
  virtual CPrivKeyRec* asDBRecord() = 0;
  virtual JString name() = 0;
  virtual JString userName() = 0;
  virtual JString orgName() = 0;
  // Whether when lies before the start of validity, and after the expiry.
  virtual int checkprevalidity(JString& when) = 0;
  virtual int checkpostexpiry(JString& when) = 0;
};
