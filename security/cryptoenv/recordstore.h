// The record store base under the stores of users, private keys,
// certificates and revocation-list entries: CQoDbm, which keeps the
// process-wide registry of stores and one handle per session into a record
// file of qodbm32, and CQoDbmRecord, the record base with the integrity
// signature that user, private-key and revocation records carry.
//
// Sessions: a session is the caller's CThreadStatus. A store keys each
// session's qodbm32 context and current record by it, and records every
// failure on its error chain; an operation returns the return code of the
// chain's first error.
//
// Locks: the global store lock s_crit is held by the registry functions, by
// write, update, read, erase and close, and by the concrete stores' open and
// Create; each store's own lock guards its session list and is taken inside
// the global one. Both are re-entrant.
#pragma once

#include "platform/qocntain/qocntain.h"
#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/system/critsect.h"

class CDESKey;

// The read modes of a store's read.
enum EQO_MODE {
  EQO_FIRST = 1,        // the first record matching the search record under the partial rule
  EQO_NEXT = 2,         // the next such record
  EQO_MODE3 = 3,        // no caller passes it
  EQO_EXACT = 4,        // the record equal to the search record under the exact rule
  EQO_REFUSED = 5,      // refused, as is every value outside 1 to 7
  EQO_STATUS_NEXT = 6,  // the next record of a partial search on certificate status
  EQO_MODE7 = 7,        // no caller passes it
};

class QOCRY32_API CQoDbmRecord {
 public:
  // The record's environment, not owned.
  explicit CQoDbmRecord(CCryptoEnv* env = nullptr) : m_env(env) {}
  CQoDbmRecord(const CQoDbmRecord&) = default;
  CQoDbmRecord& operator=(const CQoDbmRecord&) = default;
  virtual ~CQoDbmRecord();

  // The stored record: the fixed-size buffer that qodbm32 reads and writes.
  virtual unsigned char* getDbInfo() = 0;
  // 0 when the stored signature is that of the covered bytes.
  virtual short checkIntegrity(CThreadStatus* ts) = 0;
  // Stores the signature of the covered bytes in the record; the base has
  // none to store.
  virtual short signRecord(CThreadStatus* ts);
  // computeRecSig, with InternalError 5 "CQoDbm::signRecord - failed to
  // compute Sig" added on a failure.
  virtual short signRecord2(CThreadStatus* ts, CDataBlock& data, CDataBlock& sig);

  CCryptoEnv* env() const { return m_env; }
  void env(CCryptoEnv* env) { m_env = env; }

  // The errors of a record's signature, in the unit that reports them:
  // InternalError 5 signFailed or checkFailed when no signature can be
  // computed, ExternalError 5 badIntegrity when the stored one differs.
  struct SigTexts {
    const char* unit;
    const char* signFailed;
    const char* checkFailed;
    const char* badIntegrity;
  };

  // The database integrity key: a single-DES key in an environment whose
  // stream padding adds nothing to a whole block. Set and deleted by the
  // security module; null until then, and records can then be neither
  // signed nor checked.
  static CDESKey* s_pDIK;

 protected:
  // sig = the integrity key's encipherment of the first 8 bytes of the
  // record environment's digest of data (one block, zero IV).
  short computeRecSig(CThreadStatus* ts, CDataBlock& data, CDataBlock& sig);
  // Stores the signature of the first sigAt bytes of rec in its sigLen
  // bytes at sigAt.
  short signBuffer(CThreadStatus* ts, unsigned char* rec, unsigned int sigAt, unsigned int sigLen,
                   const SigTexts& texts);
  // 0 when the sigLen bytes at sigAt of rec are the signature of its first
  // sigAt bytes.
  short checkBuffer(CThreadStatus* ts, const unsigned char* rec, unsigned int sigAt, unsigned int sigLen,
                    const SigTexts& texts);

 private:
  CCryptoEnv* m_env;
};

class QOCRY32_API CQoDbm {
 public:
  // The store types (3 is not used).
  enum DataBaseType {
    USERDB = 1,
    PRIVKEYDB = 2,
    X509CERTDB = 4,
    CRLDB = 5,
    CRYPTOKEYDB = 6,
    HSPKEYDB = 7,
    HSPUSERDB = 8,
  };

  // One session's hold on the store: its qodbm32 context and its current
  // record (owned).
  struct Entry {
    CThreadStatus* session = nullptr;
    CQoDbmRecord* current = nullptr;
    void* context = nullptr;
  };

  // A comparison rule for qodbm32: 0 when the records match, 0xFE when not.
  using RecordCompare = short (*)(const unsigned char* wanted, const unsigned char* stored);

  // An empty specification, open flag 0, no sessions, the type unset;
  // nothing registered.
  CQoDbm();
  CQoDbm(const CQoDbm&) = delete;
  CQoDbm& operator=(const CQoDbm&) = delete;
  // Frees the session list but not its entries; closes nothing and stays
  // registered.
  virtual ~CQoDbm();

  // The registered store whose specification is exactly spec (letter case
  // counts), else null.
  static CQoDbm* GetDB(JString& spec);
  // Registers db at the end unless that very object is registered already.
  static void Add(CQoDbm* db);
  // The session's close on every registered store.
  static void CloseThread(CThreadStatus* ts);
  // Deletes and unregisters every registered store that no session holds.
  static void DeleteAll();

  JString fileSpec() const { return m_fileSpec; }
  void fileSpec(JString& spec) { m_fileSpec = spec; }
  DataBaseType DBType() const { return m_type; }
  short openFlag() const { return m_openFlag; }

  // open (session, the store's specification, its open flag).
  virtual short open(CThreadStatus* ts);
  virtual short open(CThreadStatus* ts, JString spec, short flag) = 0;
  // 1 when the session holds a context of the store; never makes one.
  virtual int isOpen(CThreadStatus* ts);
  // Signs the record and adds it to the file.
  virtual short write(CThreadStatus* ts, CQoDbmRecord& record);
  // Signs the record and replaces the stored one with the same key.
  virtual short update(CThreadStatus* ts, CQoDbmRecord& record);
  // Reads into the record by mode and checks its integrity. A record that
  // fails its check stays in the buffer, but the read fails: its bytes are
  // not to be used.
  virtual short read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode);
  virtual short erase(CThreadStatus* ts, CQoDbmRecord& record);
  // Ends the session's hold; the file is closed when it was the last.
  virtual short close(CThreadStatus* ts);
  // A new entry for the session with its own copy of entry's context; the
  // copy, or null when qodbm32 refuses.
  virtual void* allocAndCopyContextH(CThreadStatus* ts, void* entry);

  static VoidPtrList s_DataBases;  // every registered store, not owned
  static CriticalSection s_crit;   // the global store lock

 protected:
  // The session's context. A session without an entry gets a copy of the
  // first entry's context (allocAndCopyContextH); null when no session
  // holds the store.
  void* threadHandle(CThreadStatus* ts);
  // Sets the session's context, making its entry when it has none.
  void threadHandle(CThreadStatus* ts, void* context);
  CQoDbmRecord* threadCurrent(CThreadStatus* ts);
  // Replaces the session's current record (the previous one is not
  // deleted); nothing for a session without an entry.
  void threadCurrent(CThreadStatus* ts, CQoDbmRecord* record);

  // What a concrete open does: nothing when the session has a context
  // (its own, or a copy of another session's); else the specification
  // becomes spec and the file is opened with fileType and the two rules,
  // FileError 2 failText on a failure.
  short openStore(CThreadStatus* ts, const JString& spec, short flag, short fileType, RecordCompare exact,
                  RecordCompare partial, const char* failText);
  // The same with the file at path; the specification stays as given.
  short openStore(CThreadStatus* ts, const JString& spec, const char* path, short flag, short fileType,
                  RecordCompare exact, RecordCompare partial, const char* failText);
  // What a concrete Create does: an empty record file of recordSize-byte
  // records; 0, or 5 when it could not be made.
  static short createFile(const JString& spec, short fileType, short flag, unsigned short recordSize);

  // The store's own lock, which guards the session list.
  CriticalSection& storeLock() { return m_crit; }
  // Takes the session's entry out of the session list; null when it has
  // none.
  Entry* takeEntry(CThreadStatus* ts);
  // Puts an entry back at the end of the session list.
  void putEntry(Entry* entry);

  void setup(const JString& spec, short flag, DataBaseType type) {
    m_fileSpec = spec;
    m_openFlag = flag;
    m_type = type;
  }

 private:
  // The session's entry, null when it has none (the store lock is held).
  Entry* entryOf(CThreadStatus* ts) const;

  JString m_fileSpec;
  short m_openFlag = 0;
  DataBaseType m_type = static_cast<DataBaseType>(0);
  VoidPtrList m_sessions;
  CriticalSection m_crit;
};
