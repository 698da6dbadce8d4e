// The symmetric keys: CSymKey, the base, with the chaining mode and the
// algorithm that uses the key; CDESKey (8-byte single DES or 16-byte
// two-key triple DES) and CIdeaKey (whose algorithm refuses all work), which
// hold the key bytes.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/key.h"

class CSymAlg;
class CDESAlg;
class CIdeaAlg;

class QOCRY32_API CSymKey : public CKey {
 public:
  // The mode is env's key mode and the algorithm env's symmetric algorithm,
  // not owned.
  CSymKey(CCryptoEnv* env, const JString& name);
  // A clone of other's environment, the same name, mode and algorithm; the
  // copy never owns the algorithm.
  CSymKey(const CSymKey& other);
  // Wipes and frees open chaining values; deletes the algorithm when the key
  // owns it.
  ~CSymKey() override;

  // Copies the mode; open chaining values of this key are dropped.
  virtual CSymKey& operator=(const CSymKey& other);
  // The key bytes.
  virtual CDataBlock* getKey() = 0;
  virtual short length() const = 0;
  // One stage of an encipherment or decipherment with the key's algorithm
  // and mode. FIRST and ONLY open a run of their direction from iv (empty:
  // eight zero bytes; 8 bytes or more: a copy, of which the algorithm uses
  // the first 8); NEXT and LAST continue it. The stream padding of the key's
  // environment is added at LAST and ONLY, and taken off again by decrypt.
  // out receives the text of this call's input only.
  virtual short encrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) = 0;
  virtual short decrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) = 0;
  // Copies len bytes into the key at offset; the key's length becomes
  // offset + len. 0; 254 for a negative len or offset.
  virtual short set(const unsigned char* bytes, short len, short offset) = 0;
  // The key bytes become the unit's bytes. 0; 254 for a null unit or a
  // negative length.
  virtual short set(const TQOCRY_UNIT* unit) = 0;
  // The key bytes as a unit kept inside the key; valid until they change.
  virtual TQOCRY_UNIT* asCryUnitPtr() = 0;
  // The chaining mode as the DES library's flag: 0x100 ECB, 0x200 CBC, -1
  // none.
  virtual short mode() { return m_mode; }

  // The cryptogram in which the key travels to a recipient: items of a tag
  // byte, a length byte and the value (the algorithm and digest types of the
  // key's environment, the mode, the key bytes, iv), then a check item with
  // the first n bytes of the environment digest over the items before it
  // followed by mrf. out comes with its length set to the room R; n is the
  // digest length or R less the rest, which must leave at least 6.
  short fillCryGram(CDataBlock& iv, CDataBlock& out, CDataBlock& mrf);
  // Loads the mode and the key bytes from a cryptogram and its IV into iv,
  // after checking every item's length against what is left. The check item
  // must be present and match the environment digest over what precedes it
  // followed by mrf. Items before a refused one may already have been
  // applied: a caller discards the key on failure.
  short fromCryGram(CDataBlock& cryGram, CDataBlock& iv, CDataBlock& mrf);

  CSymAlg* algorithm() const { return m_algorithm; }
  int ownsAlgorithm() const { return m_ownsAlgorithm; }

  // The two directions of a run.
  enum Direction { ENCIPHER = 0, DECIPHER = 1 };
  // 1 while a run of that direction is open.
  int runOpen(Direction d) const { return m_chain[d] ? 1 : 0; }

 protected:
  CSymKey(CCryptoEnv* env, const JString& name, short mode, CSymAlg* algorithm, int ownsAlgorithm);
  CSymKey(const CSymKey& other, CSymAlg* algorithm, int ownsAlgorithm);

  // Opens a run of direction d from iv, closing any run of d before: 0, or
  // -1 for an iv of 1 to 7 bytes, with no run open.
  int openRun(Direction d, const CDataBlock& iv);
  // The chaining value of the open run of d; null without one.
  unsigned char* chain(Direction d) { return m_chain[d] ? m_chain[d]->data() : nullptr; }
  // Wipes and frees the chaining value of d.
  void closeRun(Direction d);

 private:
  short m_mode;
  CSymAlg* m_algorithm;
  int m_ownsAlgorithm;
  // The chaining values of an open encipherment and decipherment run.
  CDataBlock* m_chain[2] = {nullptr, nullptr};
};

// The part that CDESKey and CIdeaKey share: the key bytes, overwritten with
// zeros whenever their storage is given up.
class QOCRY32_API CByteSymKey : public CSymKey {
 public:
  // How a kind of key names itself: its key name ("DESKEY"), its class
  // ("CDESKey") and the source unit of its errors ("deskeys").
  struct Names {
    const char* keyName;
    const char* className;
    const char* unit;
  };

  // Copies go through the subclasses, which decide about the algorithm.
  CByteSymKey(const CByteSymKey&) = delete;
  CByteSymKey& operator=(const CByteSymKey&) = delete;
  ~CByteSymKey() override;

  CDataBlock* getKey() override { return &m_key; }
  operator CDataBlock*() { return &m_key; }
  operator unsigned char*() { return m_key.data(); }
  short length() const override { return static_cast<short>(m_key.length()); }
  short set(const unsigned char* bytes, short len, short offset) override;
  short set(const TQOCRY_UNIT* unit) override;
  TQOCRY_UNIT* asCryUnitPtr() override { return m_key.asCryUnitPtr(); }

  // The staged runs; refusals are recorded on the key's environment with the
  // errors of the key's unit ("deskeys", "ideakeys"), and the code of the
  // first error on that status is returned. NEXT or LAST without an open
  // run of its direction is refused (InterfaceError 2) without touching any
  // chaining value.
  short encrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) override;
  short decrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) override;

 protected:
  // No key bytes.
  CByteSymKey(CCryptoEnv* env, const Names& names, short mode, CSymAlg* algorithm, int ownsAlgorithm);
  // The first keyLen bytes of key; when key holds fewer, an InterfaceError 2
  // "<class>::<class> - not enough key data provided" is recorded on the
  // key's environment and the key has no bytes.
  CByteSymKey(CCryptoEnv* env, const Names& names, short mode, CSymAlg* algorithm, int ownsAlgorithm,
              const CDataBlock& key, short keyLen);
  // A clone of other's environment, its name, mode and key bytes, with the
  // algorithm given.
  CByteSymKey(const CByteSymKey& other, CSymAlg* algorithm, int ownsAlgorithm);
  // The mode and the key bytes of other.
  void assign(const CByteSymKey& other);

 private:
  // Records an error of the kind Kind, "<class>::<method> - <fault>".
  template <class Kind>
  short refuse(int line, unsigned short code, const char* method, const char* fault);

  CDataBlock m_key;
  const Names* m_names;
};

class QOCRY32_API CDESKey : public CByteSymKey {
 public:
  // Named "DESKEY", with the mode given (not the environment's); a null alg
  // makes the key create a CDESAlg of its own and own it.
  CDESKey(CCryptoEnv* env, CDESAlg* alg, short mode, const CDataBlock& key, short keyLen);
  CDESKey(CCryptoEnv* env, CDESAlg* alg, short mode);
  // When other owns its algorithm, the copy creates and owns one of its own.
  CDESKey(const CDESKey& other);
  // Copies the mode and the key bytes.
  CDESKey& operator=(const CDESKey& other);
};

class QOCRY32_API CIdeaKey : public CByteSymKey {
 public:
  // As CDESKey, named "IDEAKEY", with CIdeaAlg.
  CIdeaKey(CCryptoEnv* env, CIdeaAlg* alg, short mode, const CDataBlock& key, short keyLen);
  CIdeaKey(CCryptoEnv* env, CIdeaAlg* alg, short mode);
  CIdeaKey(const CIdeaKey& other);
  CIdeaKey& operator=(const CIdeaKey& other);
};
