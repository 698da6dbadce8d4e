// The record store base: the registry, the sessions' handles, the calls into
// qodbm32 with their errors, and the record integrity signature.
#include "security/cryptoenv/recordstore.h"

#include <cstring>
#include <type_traits>

#include "platform/qodbm/qodbm.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/symkey.h"

// Shares one open record file among sessions and calls the record's signing and checking around
// each transfer. s_DataBases lists the stores, and each store keeps one Entry per session with its
// qodbm32 context and current record. The first session opens the file in openStore, later ones
// get a copy of an existing context from threadHandle, and the last to close closes the file.
// s_crit guards the registry and file operations, m_crit a store's entries; s_crit is taken first
// where both are held, and both are locked again by their holder.
static_assert(std::is_same_v<CQoDbm::RecordCompare, QODBM_COMPARE>, "the comparison rules are qodbm32's");

// The key for the record signatures. While it is null, computeRecSig fails, and with it each write
// or read of a record that is signed through it.
CDESKey* CQoDbmRecord::s_pDIK = nullptr;
VoidPtrList CQoDbm::s_DataBases;
CriticalSection CQoDbm::s_crit;

namespace {

constexpr const char* kRecordStoreUnit = "qodbm";

// Records an error of the kind Kind on the session and returns the code of
// the chain's first error (the error's own code without a session).
template <class Kind>
short failRecordStore(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kRecordStoreUnit, line, code, text);
}

// Keeps the raw qodbm32 status on the session.
void keepStatus(CThreadStatus* ts, unsigned short status) {
  if (ts) ts->lastStatus(status);
}

// The qodbm32 read mode of a store read mode; -1 for a refused one.
short qodbmMode(EQO_MODE mode) {
  switch (mode) {
    case EQO_FIRST:
      return QODBM_READ_FIRST;
    case EQO_NEXT:
    // Both modes read the next record alike; a difference between them would have to be made by
    // the caller.
    case EQO_STATUS_NEXT:
      return QODBM_READ_NEXT;
    case EQO_MODE3:
      return 4;
    case EQO_EXACT:
      return QODBM_READ_EXACT;
    case EQO_MODE7:
      return 3;
    default:
      // read recognises a refused mode by its sign, so the values returned above must not be
      // negative.
      return -1;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// CQoDbmRecord

CQoDbmRecord::~CQoDbmRecord() = default;

// By default a record needs no signature, and write goes on. Classes that carry one override this.
short CQoDbmRecord::signRecord(CThreadStatus*) { return 0; }

// Signs any data and leaves the signature in sig; no record is touched.
short CQoDbmRecord::signRecord2(CThreadStatus* ts, CDataBlock& data, CDataBlock& sig) {
  if (computeRecSig(ts, data, sig) != 0)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CQoDbm::signRecord - failed to compute Sig");
  return 0;
}

// Digests data, keeps as many leading digest bytes as the key is long and enciphers them with
// s_pDIK. signBuffer and checkBuffer both depend on it, so a change in these steps makes records
// already stored fail their check.
short CQoDbmRecord::computeRecSig(CThreadStatus* ts, CDataBlock& data, CDataBlock& sig) {
  if (!s_pDIK || !m_env)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CUser::computeRecSig - User class not initialised");
  CCryptoBlock digest(m_env, data);
  if (digest.digest(ONLY) != 0)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CUser::signRecord - failed to digest");
  const unsigned int keyLength = static_cast<unsigned int>(s_pDIK->length());
  // head is read straight from the digest, so a digest shorter than the key has to stop here. With
  // a key length of 8, for example, head is digest bytes 0 to 7.
  if (digest.length() < keyLength)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CUser::signRecord - failed to digest");
  CDataBlock head(digest.data(), keyLength);
  CDataBlock iv;
  sig.clear();
  if (s_pDIK->encrypt(head, iv, sig, ONLY) != 0)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CUser::signRecord - could not encrypt hash");
  return 0;
}

// Signs only the bytes before sigAt, so the signature does not cover itself, and writes it into
// rec. For an RSA private-key record bytes 0 to 1630 are signed and the result goes to 1631
// onwards. rec is unchanged on a failure.
short CQoDbmRecord::signBuffer(CThreadStatus* ts, unsigned char* rec, unsigned int sigAt, unsigned int sigLen,
                               const SigTexts& texts) {
  CDataBlock data(rec, sigAt), sig;
  if (computeRecSig(ts, data, sig) != 0 || sig.length() < sigLen)
    return qocry_detail::raise<InternalError>(ts, texts.unit, __LINE__, 5, texts.signFailed);
  std::memcpy(rec + sigAt, sig.data(), sigLen);
  return 0;
}

// Computes the signature afresh and compares it with the stored one. Failing to compute it is an
// InternalError, a difference an ExternalError.
short CQoDbmRecord::checkBuffer(CThreadStatus* ts, const unsigned char* rec, unsigned int sigAt, unsigned int sigLen,
                                const SigTexts& texts) {
  CDataBlock data(rec, sigAt), sig;
  if (computeRecSig(ts, data, sig) != 0)
    return qocry_detail::raise<InternalError>(ts, texts.unit, __LINE__, 5, texts.checkFailed);
  // The length is compared first, so memcmp cannot read beyond a short signature.
  if (sig.length() != sigLen || std::memcmp(sig.data(), rec + sigAt, sigLen) != 0)
    return qocry_detail::raise<ExternalError>(ts, texts.unit, __LINE__, 5, texts.badIntegrity);
  return 0;
}

// ---------------------------------------------------------------------------
// CQoDbm: registry

CQoDbm::CQoDbm() = default;

CQoDbm::~CQoDbm() = default;

// The lock ends with the call, so the pointer is good only until DeleteAll removes the store. A
// caller that registers a store when none is found must hold s_crit around both steps, as
// CPrivKeyDB::Add does.
CQoDbm* CQoDbm::GetDB(JString& spec) {
  CriticalSectionLock global(s_crit);
  for (void* p : s_DataBases) {
    // The list holds void pointers made from CQoDbm pointers, so they must be cast back to exactly
    // that type.
    auto* db = static_cast<CQoDbm*>(p);
    if (db->m_fileSpec.equals(spec)) return db;
  }
  return nullptr;
}

void CQoDbm::Add(CQoDbm* db) {
  if (!db) return;
  CriticalSectionLock global(s_crit);
  // A store entered twice would be deleted twice by DeleteAll.
  for (void* p : s_DataBases)
    if (p == db) return;
  s_DataBases.append(db);
}

void CQoDbm::CloseThread(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  // The results are dropped: a store whose file could not be closed keeps the session's entry, and
  // DeleteAll then passes it over.
  for (void* p : s_DataBases) static_cast<CQoDbm*>(p)->close(ts);
}

void CQoDbm::DeleteAll() {
  CriticalSectionLock global(s_crit);
  for (auto it = s_DataBases.begin(); it != s_DataBases.end();) {
    auto* db = static_cast<CQoDbm*>(*it);
    bool held;
    {
      // The lock is a member of db, so this block must end before db is deleted below.
      CriticalSectionLock own(db->m_crit);
      held = !db->m_sessions.isEmpty();
    }
    if (held) {
      ++it;
      continue;
    }
    s_DataBases.erase(it);
    delete db;
    // Starting over avoids depending on an iterator from before the deletion. Held stores are
    // passed over again, and the loop ends because each restart follows a removal.
    it = s_DataBases.begin();
  }
}

// ---------------------------------------------------------------------------
// CQoDbm: sessions

CQoDbm::Entry* CQoDbm::entryOf(CThreadStatus* ts) const {
  // Takes no lock itself: callers hold m_crit.
  for (void* p : m_sessions) {
    auto* entry = static_cast<Entry*>(p);
    if (entry->session == ts) return entry;
  }
  return nullptr;
}

// More than a lookup: a session without an entry joins a file that another has open. If A has
// opened the store and B calls read, B gets a copy of A's context and its own entry here. Null
// means that no session is attached, or that no context could be made.
void* CQoDbm::threadHandle(CThreadStatus* ts) {
  CriticalSectionLock own(m_crit);
  if (Entry* entry = entryOf(ts)) return entry->context;
  if (m_sessions.isEmpty()) return nullptr;
  return allocAndCopyContextH(ts, *m_sessions.begin());
}

void* CQoDbm::allocAndCopyContextH(CThreadStatus* ts, void* entry) {
  auto* from = static_cast<Entry*>(entry);
  if (!from) return nullptr;
  void* fresh = nullptr;
  if (QoDbmNewContext(&fresh) != QODBM_OK) return nullptr;
  if (QoDbmCopyContext(fresh, from->context) != QODBM_OK) {
    QoDbmDeleteContext(&fresh);
    return nullptr;
  }
  CriticalSectionLock own(m_crit);
  // From here on the entry owns the context, and close deletes it.
  m_sessions.append(new Entry{ts, nullptr, fresh});
  return fresh;
}

// A replaced context is not deleted. openStore gets here only after the lookup returned null, so
// there is none to lose there.
void CQoDbm::threadHandle(CThreadStatus* ts, void* context) {
  CriticalSectionLock own(m_crit);
  if (Entry* entry = entryOf(ts)) {
    entry->context = context;
    return;
  }
  m_sessions.append(new Entry{ts, nullptr, context});
}

// The record still belongs to the entry; close deletes it.
CQoDbmRecord* CQoDbm::threadCurrent(CThreadStatus* ts) {
  CriticalSectionLock own(m_crit);
  Entry* entry = entryOf(ts);
  return entry ? entry->current : nullptr;
}

// The entry takes ownership of record, but a previous record is not deleted here. Without an entry
// the call does nothing, and record stays with the caller.
void CQoDbm::threadCurrent(CThreadStatus* ts, CQoDbmRecord* record) {
  CriticalSectionLock own(m_crit);
  if (Entry* entry = entryOf(ts)) entry->current = record;
}

// Detaches the entry without freeing it: the caller owns it until putEntry. Meanwhile the session
// counts as not open, and the store may look unused to DeleteAll.
CQoDbm::Entry* CQoDbm::takeEntry(CThreadStatus* ts) {
  CriticalSectionLock own(m_crit);
  for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
    auto* entry = static_cast<Entry*>(*it);
    if (entry->session == ts) {
      m_sessions.erase(it);
      return entry;
    }
  }
  return nullptr;
}

// Does not look for an entry of the same session; the caller must make sure that there is none.
void CQoDbm::putEntry(Entry* entry) {
  CriticalSectionLock own(m_crit);
  m_sessions.append(entry);
}

// Only looks, unlike threadHandle: a session that could still join another's open file gets 0.
int CQoDbm::isOpen(CThreadStatus* ts) {
  CriticalSectionLock own(m_crit);
  Entry* entry = entryOf(ts);
  return entry && entry->context ? 1 : 0;
}

// ---------------------------------------------------------------------------
// CQoDbm: the file

short CQoDbm::open(CThreadStatus* ts) { return open(ts, m_fileSpec, m_openFlag); }

short CQoDbm::openStore(CThreadStatus* ts, const JString& spec, short flag, short fileType, RecordCompare exact,
                        RecordCompare partial, const char* failText) {
  return openStore(ts, spec, spec.c_str(), flag, fileType, exact, partial, failText);
}

short CQoDbm::openStore(CThreadStatus* ts, const JString& spec, const char* path, short flag, short fileType,
                        RecordCompare exact, RecordCompare partial, const char* failText) {
  CriticalSectionLock global(s_crit);
  // Success also when the session has just joined a file opened by another; spec, path, flag and
  // the comparison rules of this call are then not used.
  if (threadHandle(ts)) return 0;
  // Stays set even if the open below fails, so GetDB finds the store under this spec from now on.
  m_fileSpec = spec;
  void* context = nullptr;
  QoDbmNewContext(&context);
  if (QoDbmOpen(path, fileType, flag, exact, partial, context) != QODBM_OK) {
    // No entry owns the context yet, so it is deleted here; it is handed to the session only after
    // a successful open.
    QoDbmDeleteContext(&context);
    return failRecordStore<FileError>(ts, __LINE__, 2, failText);
  }
  threadHandle(ts, context);
  return 0;
}

short CQoDbm::createFile(const JString& spec, short fileType, short flag, unsigned short recordSize) {
  CriticalSectionLock global(s_crit);
  // Every failure becomes 5, and with no session at hand the raw status is not kept.
  return QoDbmCreate(spec.c_str(), fileType, flag, recordSize, 5) == QODBM_OK ? 0 : 5;
}

short CQoDbm::write(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  void* context = threadHandle(ts);
  if (!context) return failRecordStore<AppSetupError>(ts, __LINE__, 8, "CQoDbm::Write - no db handle");
  // Signing has to come first, because the bytes handed to QoDbmWrite include the signature.
  if (record.signRecord(ts) != 0)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CQoDbm::write - could not sign the record");
  const unsigned short st = QoDbmWrite(context, record.getDbInfo());
  if (st == 0) return 0;
  keepStatus(ts, st);
  // A record that already exists gets an error of its own, so that a caller can tell it from a
  // failed write.
  if (st == QODBM_RECORD_FOUND)
    return failRecordStore<FileError>(ts, __LINE__, 4, "CQoDbm::Write -  failWrite RQOFIL_RECORD_FOUND");
  return failRecordStore<InternalError>(ts, __LINE__, 3, "CQoDbm::Write - qodbmWrite failed.");
}

short CQoDbm::update(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  void* context = threadHandle(ts);
  if (!context) return failRecordStore<AppSetupError>(ts, __LINE__, 8, "CQoDbm::Update - no db handle");
  // The changed bytes need a new signature, or the next read of this record would fail its check.
  if (record.signRecord(ts) != 0)
    return failRecordStore<InternalError>(ts, __LINE__, 5, "CQoDbm::write - could not sign the record");
  const unsigned short st = QoDbmUpdate(context, record.getDbInfo());
  if (st == 0) return 0;
  keepStatus(ts, st);
  if (st == QODBM_NOT_FOUND)
    return failRecordStore<InternalError>(ts, __LINE__, 4, "CQoDbm::Update - no rec in db to update");
  return failRecordStore<InternalError>(ts, __LINE__, 7, "CQoDbm::Update - qodbmWrite fail sRetCode is error");
}

short CQoDbm::read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) {
  CriticalSectionLock global(s_crit);
  // Settled before threadHandle, so a refused mode does not attach the session to the file.
  const short qoMode = qodbmMode(mode);
  if (qoMode < 0) return failRecordStore<InterfaceError>(ts, __LINE__, 4, "CQoDbm::Read - bad search param");
  void* context = threadHandle(ts);
  if (!context) return failRecordStore<AppSetupError>(ts, __LINE__, 8, "CQoDbm::Read - no db handle");
  const unsigned short st = QoDbmRead(context, qoMode, record.getDbInfo());
  // No match and the end of the file are one outcome, kept apart from a failed read; a walk with
  // EQO_NEXT ends here.
  if (st == QODBM_NOT_FOUND || st == QODBM_END_OF_FILE) {
    keepStatus(ts, st);
    return failRecordStore<AppSetupError>(ts, __LINE__, 5, "CQoDbm::Read - rec not exist");
  }
  if (st != 0) {
    keepStatus(ts, st);
    return failRecordStore<FileError>(ts, __LINE__, 3, "CQoDbm::Read - read failed see retCode for QoDbm");
  }
  // The bytes read are already in record at this point and stay there on a failure, so callers
  // must go by the result.
  if (record.checkIntegrity(ts) != 0)
    return failRecordStore<AppSetupError>(ts, __LINE__, 9, "CQoDbm::Read - db record integrity failure");
  return 0;
}

// Neither signs nor checks the record; its bytes are just handed to QoDbmDelete.
short CQoDbm::erase(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  void* context = threadHandle(ts);
  if (!context) return failRecordStore<AppSetupError>(ts, __LINE__, 8, "CQoDbm::Delete - no db handle");
  const unsigned short st = QoDbmDelete(context, record.getDbInfo());
  if (st == 0) return 0;
  keepStatus(ts, st);
  return failRecordStore<FileError>(ts, __LINE__, 8, "CQoDbm::Delete - Delete failed");
}

// Detaches the session from the store; one that is not attached gets 0, so closing twice does no
// harm.
short CQoDbm::close(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  CriticalSectionLock own(m_crit);
  Entry* entry = nullptr;
  for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
    if (static_cast<Entry*>(*it)->session == ts) {
      entry = static_cast<Entry*>(*it);
      m_sessions.erase(it);
      break;
    }
  }
  if (!entry) return 0;
  // Only the last session closes the file. With A and B attached, A's close leaves B in the list
  // and just deletes A's context; B's close empties the list and calls QoDbmClose.
  if (m_sessions.isEmpty()) {
    const unsigned short st = QoDbmClose(entry->context);
    if (st != 0) {
      // The session keeps its hold on the file it could not close.
      m_sessions.append(entry);
      keepStatus(ts, st);
      return failRecordStore<AppSetupError>(ts, __LINE__, 8, "CQoDbm::Close - QoDbmClose failed");
    }
  }
  // The context and the current record end with the entry, so pointers obtained earlier from
  // threadHandle or threadCurrent must not be used after close.
  QoDbmDeleteContext(&entry->context);
  delete entry->current;
  delete entry;
  return 0;
}
