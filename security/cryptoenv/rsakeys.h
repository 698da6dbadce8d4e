// The RSA keys: CPrivKeyAttribs, the attribute members that the private
// keys of every back-end share (they read and write the key-attribute part
// of the key's record); CRSAPubKey, the one public-key class; and
// CRSAPrivKey, the private key of the software back-end, whose parts live
// in its store record, the private ones enciphered under the owner's SKEK.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/privkeystore.h"

class QOCRY32_API CPrivKeyAttribs : public CPrivKey {
 public:
  CPrivKeyAttribs(CCryptoEnv* env, const JString& name);
  ~CPrivKeyAttribs() override;

  // The texts at record offsets 0, 17 and 145.
  JString name() override;
  JString userName() override;
  JString orgName() override;
  // The signed 16-bit active flag at 413.
  int active() override;
  // 1 when the usage byte shares a bit with usage.
  int useFor(unsigned char usage) override;
  // The 823 attribute bytes; 0.
  short copyAttribsInto(TVR_KEYATTRIBS& attribs) override;
  // The 127 bytes of the issuer identifier and of the serial; 0.
  short getCertIDs(CDataBlock& caId, CDataBlock& serial) override;
  // Name, user, organisation, algorithm type, usage; active 0. 0; a name
  // longer than 16 characters is refused (InterfaceError 2) and nothing
  // changes, so that it never runs into the user name.
  short setGenAttribs(const char* name, const char* userName, const char* orgName, short algType,
                      unsigned char usage) override;
  // Binds the key to its certificate; active 1; 0.
  short setActAttribs(CDataBlock& caId, CDataBlock& serial, const JString& comment, const JString& validFrom,
                      const JString& expiry, CDataBlock& keyId) override;
  // 254: the algorithm activates keys.
  short activate(TVR_KEYATTRIBS* attribs) override;
  // 1 when `when` (now when empty) is later than the start of validity;
  // and when it is earlier than the expiry. 0 also when a date cannot be
  // read.
  int checkprevalidity(JString& when) override;
  int checkpostexpiry(JString& when) override;
  // The unsigned 16-bit key length at offset 823 of the back-end records
  // that keep it there.
  short length() override;

 protected:
  // The record's bytes, null without a record.
  unsigned char* recordBytes();
  // What setActAttribs writes, for the keys that have their own.
  static void putActAttribs(unsigned char* rec, CDataBlock& caId, CDataBlock& serial, const JString& comment,
                            const JString& validFrom, const JString& expiry, CDataBlock& keyId);
  // The private-key steps of the keys whose algorithm holds the key (the
  // crypto server's and the processor's), their errors naming unit. Signing:
  // in padded with rule 0 to the environment's key length, then the
  // algorithm's private-key operation into out. Deciphering: the
  // private-key operation, then de-padding rule 0 into out.
  short privateEncrypt(const char* unit, CDataBlock& in, CDataBlock& out);
  short privateDecrypt(const char* unit, CDataBlock& in, CDataBlock& out);
};

class QOCRY32_API CRSAPubKey : public CPubKey {
 public:
  // Named "PUBKEY", no values.
  explicit CRSAPubKey(CCryptoEnv* env);
  CRSAPubKey(CCryptoEnv* env, CDataBlock& modulus);
  ~CRSAPubKey() override;

  // Enciphers a short block for the key's holder: padded with rule 1, then
  // the algorithm's public-key operation.
  short encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) override;
  // Recovers the content of a block the private key made: the public-key
  // operation, then de-padding rule 1 into outLength bytes.
  short decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) override;
  short length() override;
  // Copies both values, whatever their lengths; InterfaceError 3 for a null
  // value or a negative length, the values unchanged.
  short set(const unsigned char* modulus, short modulusLength, const unsigned char* exponent,
            short exponentLength) override;
  // The public-key record; a value longer than its 256-byte field is
  // refused (InterfaceError 2) with the record left cleared.
  short fill(TVR_PUB_KEY& out) override;

  CDataBlock& modulus() { return m_modulus; }
  CDataBlock& exp() { return m_exponent; }
  operator unsigned char*() { return m_modulus.data(); }

 private:
  CDataBlock m_modulus;
  CDataBlock m_exponent;
};

class QOCRY32_API CRSAPrivKey : public CPrivKeyAttribs {
 public:
  // A key of user named name (its first 16 characters), with a new record
  // bound to recordEnv holding the key name, the owner's name and
  // organisation.
  CRSAPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name);
  // Deletes the record.
  ~CRSAPrivKey() override;

  // Signs: padded with rule 0, then the algorithm's private-key operation.
  short encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) override;
  // Recovers an enciphered cipher key: the private-key operation, then
  // de-padding rule 0 into outLength bytes.
  short decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) override;
  // The modulus length stored in the record.
  short length() override;
  short setActAttribs(CDataBlock& caId, CDataBlock& serial, const JString& comment, const JString& validFrom,
                      const JString& expiry, CDataBlock& keyId) override;
  // Places the parts: d, p and q enciphered under user's SKEK, the modulus
  // in clear. A part over its limit (256, 256, 136, 136 bytes), or one whose
  // encipherment would not fit its field: InterfaceError 2; a protection
  // that fails: InternalError 5. Nothing is stored unless all succeed.
  short setKeyDetails(CUser* user, TQOCRY_UNIT modulus, TQOCRY_UNIT privateExponent, TQOCRY_UNIT p,
                      TQOCRY_UNIT q) override;
  // The key in clear with its MD5 digest, the parts deciphered with user's
  // SKEK.
  short fill(TVR_PRIV_KEY* out, CUser* user) override;
  CPrivKeyRec* asDBRecord() override { return m_rec; }
  virtual short checkIntegrity(CThreadStatus* ts);

  // A private part, deciphered for the owner only (UserError 5 for a key
  // of another user or organisation).
  short privExp(CDataBlock& out);
  short pprime(CDataBlock& out);
  short qprime(CDataBlock& out);
  short modulus(CDataBlock& out);

  CRsaPrivKeyRec* record() { return m_rec; }
  CUser* owner() const { return m_user; }

 private:
  short release(CRsaPrivKeyRec::Part part, const char* refusal, CDataBlock& out);

  CRsaPrivKeyRec* m_rec;
  CUser* m_user;
};
