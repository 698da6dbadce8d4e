// The crypto-server key store: CCryptoPrivKeyRec, the 881-byte record of a
// key held on the crypto server, and CCryptoKeyDB, the store (type 6) of
// those records, which also holds the connection to the server through the
// server library qoquarlsrv32.
//
// The record (numbers little-endian):
//      0 823  key attributes (TVR_KEYATTRIBS): key name at 0, user at 17,
//             organisation at 145
//    823   2  key length in bytes (the modulus length), unsigned
//    825  48  the server's identifier of the key, at most 47 characters
//    873   8  integrity signature over bytes 0-872
//
// The specification of a store holds "HOST=<server>" and "FILE=<record
// file>" in either order, each value running to the next ";" or the end.
//
// The server library is loaded by name when the first store is made and freed
// with the last; each of its entry points is looked up just before each call,
// and one that the library lacks fails the call ("call to DLL failed"). The
// connection belongs to the store: the first session's open makes it, every
// later session shares it, and a close by any session that holds the store
// ends it for all.
//
// The security module drives the server's users through the store: login
// when a user logs in (after the key and user stores are open), newUser after
// a user is written to the user store, deleteUser after one is removed from
// it.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "platform/win32/winmodule.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/cryptoenv/privkeystore.h"

class QOCRY32_API CCryptoPrivKeyRec : public CPrivKeyRec {
 public:
  static constexpr unsigned int kRecSize = 881;
  static constexpr unsigned int kAttribsSize = 823;
  static constexpr unsigned int kKeyLengthAt = 823;
  static constexpr unsigned int kKeyIdAt = 825;
  static constexpr unsigned int kKeyIdSize = 48;
  static constexpr unsigned int kSigAt = 873;

  // The record cleared.
  explicit CCryptoPrivKeyRec(CCryptoEnv* env);
  CCryptoPrivKeyRec(const CCryptoPrivKeyRec& other);
  CCryptoPrivKeyRec& operator=(const CCryptoPrivKeyRec& other);
  ~CCryptoPrivKeyRec() override;

  unsigned char* getDbInfo() override { return m_rec; }
  // The signature of bytes 0-872 at 873.
  short signRecord(CThreadStatus* ts) override;
  short checkIntegrity(CThreadStatus* ts) override;

  static unsigned int getRecSize() { return kRecSize; }
  // The rules of the software key records: the same key name, user name and
  // organisation name; the same user and organisation.
  static short ExactComp(const unsigned char* wanted, const unsigned char* stored);
  static short PartialComp(const unsigned char* wanted, const unsigned char* stored);

  // Clears the record and takes the key's attributes (its first 823 bytes);
  // 0.
  short copyFrom(const PRIVATE_KEY& key);

  TVR_KEYATTRIBS& attribs() { return *reinterpret_cast<TVR_KEYATTRIBS*>(m_rec); }
  unsigned short keyLength() const;
  // The server's identifier, NUL-terminated within its field.
  const char* keyId() const { return reinterpret_cast<const char*>(m_rec + kKeyIdAt); }

 private:
  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CCryptoKeyDB : public CPrivKeyDB {
 public:
  // Registers the store and counts it; the first store loads the server
  // library (a failed load is reported by the operations that need it).
  CCryptoKeyDB(JString spec, short flag);
  // The last store frees the library. The connection is not closed here.
  ~CCryptoKeyDB() override;

  using CPrivKeyDB::open;
  // Opens the record file for the session, then, for the store's first
  // session, connects to the server. A failure leaves the session without a
  // hold on the store.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  // The record by mode, checked, and then its key made the connection's
  // current key on the server, with the record's key length filled in.
  short read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) override;
  // Deletes the key on the server and then its record. The record stays when
  // the server keeps the key.
  short erase(CThreadStatus* ts, CQoDbmRecord& record) override;
  // Deletes the session's selected key, ends the server connection (for every
  // session of the store) and the session's hold on the record file. A status
  // that holds no part of the store leaves the connection alone.
  short close(CThreadStatus* ts) override;

  // The user logs in on the server connection.
  virtual short login(CThreadStatus* ts, JString userName);
  // The server's own result, without an error.
  virtual short logout(CThreadStatus* ts);
  // The server connection's context; null when the store has none.
  virtual void* cryptoContext();
  // The server library; null when it is not loaded.
  virtual HMODULE handleDLL();
  // Makes the user on the server: 0 without a connection, which is then not
  // asked.
  virtual short newUser(CThreadStatus* ts, JString userName);
  // Deletes the user, and with it the user's keys, on the server.
  virtual short deleteUser(CThreadStatus* ts, JString userName);

  // An empty record file: 0, or 5 (also for a specification without both
  // keys).
  static short Create(JString spec, short flag);
  // The registered crypto-server store of spec; null when spec is registered
  // as another kind of store; else a new registered one.
  static CPrivKeyDB* Add(JString spec, short flag);
  // The value of "HOST=" or "FILE=" in spec, in a new zero-filled 256-byte
  // buffer that the caller frees with delete[]; at most 251 characters.
  static char* getHost(JString spec);
  static char* getFile(JString spec);

 private:
  void* m_context = nullptr;

  static HMODULE m_handleDLL;
  static int m_nQuarlDB;
  static CriticalSection s_dllCrit;  // guards m_handleDLL and m_nQuarlDB
};
