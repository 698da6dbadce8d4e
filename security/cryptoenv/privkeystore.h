// The software private-key store: CPrivKeyRec, the base of the private-key
// records of every back-end; CRsaPrivKeyRec, the 1639-byte record of an RSA
// key of the software back-end; and CPrivKeyDB, the record file of those
// keys, which also keeps each session's selected key.
//
// The RSA private-key record (lengths signed 16-bit little-endian, RSA
// integers big-endian):
//      0 823  key attributes (TVR_KEYATTRIBS): key name at 0, user at 17,
//             organisation at 145
//    823 256  private exponent, enciphered under the owner's SKEK; 1079 its length
//   1081 256  modulus in clear; 1337 its length
//   1339 136  p', enciphered; 1475 its length
//   1477 136  q', enciphered; 1613 its length
//   1615  16  reserved, zero
//   1631   8  integrity signature over bytes 0-1630
#pragma once

#include <vector>

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/cryptoenv/recordstore.h"

class CPrivKey;
class CUser;

class QOCRY32_API CPrivKeyRec : public CQoDbmRecord {
 public:
  explicit CPrivKeyRec(CCryptoEnv* env);
  CPrivKeyRec(const CPrivKeyRec&) = default;
  CPrivKeyRec& operator=(const CPrivKeyRec&) = default;
  ~CPrivKeyRec() override;

  // The base has no record: null, and 254 from both.
  unsigned char* getDbInfo() override;
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;
};

class QOCRY32_API CRsaPrivKeyRec : public CPrivKeyRec {
 public:
  static constexpr unsigned int kRecSize = 1639;
  static constexpr unsigned int kAttribsSize = 823;
  static constexpr unsigned int kPrivExpAt = 823;
  static constexpr unsigned int kPrivExpLenAt = 1079;
  static constexpr unsigned int kModulusAt = 1081;
  static constexpr unsigned int kModulusLenAt = 1337;
  static constexpr unsigned int kPPrimeAt = 1339;
  static constexpr unsigned int kPPrimeLenAt = 1475;
  static constexpr unsigned int kQPrimeAt = 1477;
  static constexpr unsigned int kQPrimeLenAt = 1613;
  static constexpr unsigned int kReservedAt = 1615;
  static constexpr unsigned int kSigAt = 1631;

  // The key parts of the record.
  enum Part { PRIV_EXP = 0, MODULUS = 1, P_PRIME = 2, Q_PRIME = 3 };

  // The record cleared.
  explicit CRsaPrivKeyRec(CCryptoEnv* env);
  CRsaPrivKeyRec(const CRsaPrivKeyRec& other);
  CRsaPrivKeyRec& operator=(const CRsaPrivKeyRec& other);
  // Wipes the record.
  ~CRsaPrivKeyRec() override;

  unsigned char* getDbInfo() override { return m_rec; }
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;

  static unsigned int getRecSize() { return kRecSize; }
  // Equal key names, user names and organisation names (bytes 0-143 and
  // 145-271): 0, else 0xFE.
  static short ExactComp(const unsigned char* wanted, const unsigned char* stored);
  // Equal user names and organisation names (bytes 17-143 and 145-271).
  static short PartialComp(const unsigned char* wanted, const unsigned char* stored);

  // Clears the record and takes the key's attributes (its first 823 bytes);
  // 0.
  short copyFrom(const PRIVATE_KEY& key);

  // The attribute part of the record.
  TVR_KEYATTRIBS& attribs() { return *reinterpret_cast<TVR_KEYATTRIBS*>(m_rec); }

  // The room of a part's field: 256 or 136 bytes.
  static unsigned int fieldSize(Part part);
  // Puts value into the part's field with its length; the rest of the field
  // becomes zero. 0; 254, with the record unchanged, for a value that does
  // not fit its field.
  short setPart(Part part, const CDataBlock& value);
  // The part's stored bytes into out: 0; 254 when the stored length is
  // negative or larger than the field (out then empty).
  short getPart(Part part, CDataBlock& out) const;
  // plain, enciphered under owner's SKEK, into the part's field: 0; the
  // encipherment's result; or 254 when the enciphered value would not fit
  // the field (it is never cut). Nothing is changed on a failure.
  short protectPart(CUser& owner, Part part, CDataBlock& plain);
  // The part deciphered with owner's SKEK into plain: 0, 254 for a bad
  // stored length, or the decipherment's result.
  short extractPart(CUser& owner, Part part, CDataBlock& plain) const;

 private:
  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CPrivKeyDB : public CQoDbm {
 public:
  // Registers the store.
  CPrivKeyDB(JString spec, short flag);
  // Deletes the keys still selected.
  ~CPrivKeyDB() override;

  // Store paths are taken as CUserDB::open takes them.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  // Deletes the session's selected key, then the base close.
  short close(CThreadStatus* ts) override;

  // The session's selected key, owned by the store; null when none.
  virtual CPrivKey* currentKey(CThreadStatus* ts);
  // key becomes the session's selected key and the store owns it. The
  // caller deletes the previously selected key first.
  virtual void selectOrphanKey(CThreadStatus* ts, CPrivKey* key);

  // An empty private-key store: 0, or 5.
  static short Create(JString spec, short flag);
  // The registered private-key store of spec; null when spec is registered
  // as another kind of store; else a new registered one.
  static CPrivKeyDB* Add(JString spec, short flag);

 protected:
  // For the stores of the other back-ends, of their own type; registers.
  CPrivKeyDB(JString spec, short flag, DataBaseType type);
  // Deletes the session's selected key and forgets it.
  void dropSelectedKey(CThreadStatus* ts);

 private:
  struct Selected {
    CThreadStatus* session;
    CPrivKey* key;
  };

  // One entry per session with a selected key.
  std::vector<Selected> m_selected;
  CriticalSection m_keysCrit;
};
