// CHspPrivKey: the private key of a user whose keys the hardware security
// processor guards. Its record (CHspPrivKeyRec) holds the key's attributes
// and its five CRT components as the processor wrapped them. Before use the
// components are loaded into the processor (loadHsp), which fills the key's
// coefficient record (HspKey); the processor's RSA algorithm hands that
// record back to the processor for each private-key operation. The
// attribute members and the private-key steps are those of the other
// back-ends' keys.
#pragma once

#include "platform/qohsp/qohsp32.h"
#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/rsakeys.h"

class QOCRY32_API CHspPrivKey : public CPrivKeyAttribs {
 public:
  // What loadHsp returns when qohsp32 is not loaded or lacks its entry
  // point, or when the record holds a slot length beyond its slot.
  static constexpr short kHspUnavailable = 254;

  // A key of owner named name (at most 16 characters), with a new record
  // bound to recordEnv holding the key name, the owner's name and
  // organisation; not loaded, its coefficient record zero.
  CHspPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* owner, JString name);
  // A key owns its record and its coefficient record: it is neither copied
  // nor assigned.
  CHspPrivKey(const CHspPrivKey&) = delete;
  CHspPrivKey& operator=(const CHspPrivKey&) = delete;
  // Deletes the record; a key flagged as loaded is freed in the processor
  // (QoHspFreeCRTPrivateKey) when qohsp32 is loaded with that entry point.
  ~CHspPrivKey() override;

  // Signs: padded with rule 0 to the environment's key length, then the
  // algorithm's private-key operation.
  short encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) override;
  // The private-key operation, then de-padding rule 0.
  short decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) override;
  // 254: the processor takes its components wrapped (setHspDetails).
  short setKeyDetails(CUser* user, TQOCRY_UNIT modulus, TQOCRY_UNIT privateExponent, TQOCRY_UNIT p,
                      TQOCRY_UNIT q) override;
  // The export form: out zeroed, record bytes 823-1530 (the modulus length
  // and the five wrapped components with their lengths) at out offset 2,
  // then the MD5 digest of out bytes 2-693 at offset 694: 0.
  short fill(TVR_PRIV_KEY* out, CUser* user) override;
  CPrivKeyRec* asDBRecord() override { return m_rec; }
  // The coefficient record that loadHsp fills.
  virtual HspRSAPrivateCoeffs* HspKey() { return m_hspKey; }

  // The modulus length and the five wrapped components into the record
  // (each block at its slot's start with its length; the rest of the slot
  // keeps its bytes): 0. A modulus length outside 0 to 256 or a block
  // longer than 128 bytes: InterfaceError 2, nothing written.
  short setHspDetails(short modLen, CDataBlock& p, CDataBlock& q, CDataBlock& qInv, CDataBlock& dP, CDataBlock& dQ);
  // The components loaded into the processor (QoHspLoadCRTPrivateKey with
  // the coefficient record, the modulus length and slots 4, 5, 3, 1 and 2):
  // its result; kHspUnavailable when it cannot be called. The caller sets
  // the loaded flag.
  short loadHsp();
  int keyLoaded() const { return m_loaded; }
  int keyLoaded(int v) { return m_loaded = v; }
  short checkIntegrity(CThreadStatus* ts);

  CHspPrivKeyRec* record() { return m_rec; }
  CUser* owner() const { return m_owner; }

 private:
  CHspPrivKeyRec* m_rec;
  CUser* m_owner;
  HspRSAPrivateCoeffs* m_hspKey;
  int m_loaded;
};
