// The hardware-processor key store: CHspPrivKeyRec, the 1539-byte record of
// a private key whose CRT components the processor wrapped, and CHspKeyDB,
// the record file of those keys (store type 7), which also loads the
// processor's access library qohsp32 with its first store and frees it with
// its last.
//
// The record (lengths unsigned 16-bit little-endian, values as the processor
// wrapped them):
//      0 823  key attributes (TVR_KEYATTRIBS): key name at 0, user at 17,
//             organisation at 145; algorithm type 3 at 410
//    823   2  modulus length in bytes, at most 256
//    825 136  slot 1: p;    961 its length
//    963 136  slot 2: q;   1099 its length
//   1101 136  slot 3: qInv; 1237 its length
//   1239 136  slot 4: dP;  1375 its length
//   1377 136  slot 5: dQ;  1513 its length
//   1515  16  zero
//   1531   8  integrity signature over bytes 0-1530
#pragma once

#include "platform/qoutil/qoutil.h"
#include "platform/win32/winmodule.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/cryptoenv/privkeystore.h"

class QOCRY32_API CHspPrivKeyRec : public CPrivKeyRec {
 public:
  static constexpr unsigned int kRecSize = 1539;
  static constexpr unsigned int kAttribsSize = 823;
  static constexpr unsigned int kModulusLenAt = 823;
  static constexpr unsigned int kSlotsAt = 825;
  static constexpr unsigned int kSlotSize = 136;
  static constexpr unsigned int kSlotStride = kSlotSize + 2;
  static constexpr unsigned int kReservedAt = 1515;
  static constexpr unsigned int kSigAt = 1531;

  // The component slots, numbered as in the record.
  enum Slot { SLOT_P = 1, SLOT_Q = 2, SLOT_QINV = 3, SLOT_DP = 4, SLOT_DQ = 5 };

  // The record cleared.
  explicit CHspPrivKeyRec(CCryptoEnv* env);
  CHspPrivKeyRec(const CHspPrivKeyRec& other);
  CHspPrivKeyRec& operator=(const CHspPrivKeyRec& other);
  // Wipes the record.
  ~CHspPrivKeyRec() override;

  unsigned char* getDbInfo() override { return m_rec; }
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;

  static unsigned int getRecSize() { return kRecSize; }
  // The rules of the other back-ends' key records: key name, user and
  // organisation; user and organisation.
  static short ExactComp(const unsigned char* wanted, const unsigned char* stored);
  static short PartialComp(const unsigned char* wanted, const unsigned char* stored);
  // Every pair of records matches (0), so that a partial search walks the
  // whole file.
  static short SMKcomp(const unsigned char* wanted, const unsigned char* stored);

  // Clears the record and takes the key's attributes (its first 823 bytes);
  // 0.
  short copyFrom(const PRIVATE_KEY& key);

  TVR_KEYATTRIBS& attribs() { return *reinterpret_cast<TVR_KEYATTRIBS*>(m_rec); }

  unsigned short modulusLength() const;
  void modulusLength(unsigned short length);

  // Offsets of a slot and of its length.
  static unsigned int slotAt(Slot slot) { return kSlotsAt + (static_cast<unsigned int>(slot) - 1) * kSlotStride; }
  static unsigned int slotLengthAt(Slot slot) { return slotAt(slot) + kSlotSize; }
  // The value's bytes at the slot's start and its length in the length
  // field; the rest of the slot keeps its bytes. 0; 254, with the record
  // unchanged, for a value longer than the slot.
  short setSlot(Slot slot, const CDataBlock& value);
  // The slot's stored bytes into out: 0; 254 when the stored length is
  // larger than the slot (out then empty).
  short getSlot(Slot slot, CDataBlock& out) const;
  // The stored length of the slot, as the record holds it.
  unsigned short slotLength(Slot slot) const;

 private:
  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CHspKeyDB : public CPrivKeyDB {
 public:
  // Registers the store; the first live store loads qohsp32 and calls
  // QoHspInit.
  CHspKeyDB(JString spec, short flag);
  // The last live store calls QoHspClose and frees qohsp32.
  ~CHspKeyDB() override;

  // The file is opened as a software private-key file (file type 2) with
  // the key rules; FileError 2 "CPrivKeyDB::Open" on a failure.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  // The same with SMKcomp as the partial rule.
  short openSMK(CThreadStatus* ts, JString spec, short flag);

  HMODULE handleDLL() { return m_handleDLL; }

  // An empty store of 1539-byte records (file type 2): 0, or 5.
  static short Create(JString spec, short flag);
  // The registered store of spec when it is a hardware-processor key store;
  // null when spec is registered as another kind of store; else a new
  // registered one.
  static CHspKeyDB* Add(JString spec, short flag);

  // The entry point of qohsp32 named name, looked up under the library's
  // lock; null when the library is not loaded or lacks it.
  static FARPROC entryPoint(const char* name);

  // The file name by which qohsp32 is loaded.
  static constexpr const char* kLibrary = "qohsp32.dll";

  static HMODULE m_handleDLL;  // qohsp32, null when not loaded
  static int m_nHspDB;         // the live stores
  // Kept for the processor's callers; nothing takes it.
  static CriticalSection s_QOHSPDBcrit;

 private:
  // Guards m_nHspDB and m_handleDLL, with the library's loading and freeing.
  static CriticalSection s_libraryCrit;
};
