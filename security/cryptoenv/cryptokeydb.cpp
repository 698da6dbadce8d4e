// The crypto-server key store: its records, the server library's load count,
// the record file, and the server's connection, users and keys.
#include "security/cryptoenv/cryptokeydb.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qodbm/qodbm.h"
#include "security/cryptoenv/cryptorsaalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/quarlcall.h"
#include "security/cryptoenv/storepath.h"

// Pairs a local file of signed key records with keys held on a remote server, reached through a
// library whose entry points are called by name. Stores share one library handle, counted in the
// constructor and destructor, while sessions of one store share its connection context, which open
// makes once the record file is open and close takes down. A read fetches the local record first
// and then selects its key on the server; an erase checks the record, deletes the key on the
// server and removes the record last. The user operations go straight to the server. Failed server
// calls become thread-status errors through one helper.
HMODULE CCryptoKeyDB::m_handleDLL = nullptr;
// Counts stores, not sessions: it changes only in the constructor and destructor, so opening or
// closing a session never loads or frees the library.
int CCryptoKeyDB::m_nQuarlDB = 0;
// Taken while s_crit is already held (Add constructs a store, open and close call handleDLL), so
// code holding this lock must not go on to take s_crit.
CriticalSection CCryptoKeyDB::s_dllCrit;

namespace {

constexpr const char* kCryptoKeyDbUnit = "quarldbo";
constexpr const char* kLibrary = "qoquarlsrv32.dll";
using qocry_detail::kSigLen;
// The longest value taken from a specification.
constexpr std::size_t kMaxValue = 251;

using qocry_detail::quarlCall;

// The line comes in as an argument because __LINE__ has to expand where the error arises; expanded
// here it would give the same number for each error.
template <class Kind>
short failCryptoKeyDb(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kCryptoKeyDbUnit, line, code, text);
}

// Looks only for the two names, not for values: "HOST=;FILE=keys" passes, and open turns the empty
// host away later.
bool hasKeys(const JString& spec) {
  const char* s = spec.c_str();
  return s && std::strstr(s, "HOST=") && std::strstr(s, "FILE=");
}

// Copies from just after the key up to the next ";", the end or kMaxValue characters. From
// "HOST=alpha;FILE=keys", "HOST=" gives "alpha" and "FILE=" gives "keys". A missing key or a null
// specification gives an empty string, not null, so callers can look at the first character
// unchecked.
char* specValue(const JString& spec, const char* key) {
  // The parentheses zero the buffer, and at most 251 of its 256 bytes are written below, so the
  // value is terminated without a further step.
  char* value = new char[256]();
  const char* s = spec.c_str();
  const char* at = s ? std::strstr(s, key) : nullptr;
  if (!at) return value;
  at += std::strlen(key);
  for (std::size_t i = 0; i < kMaxValue && at[i] != '\0' && at[i] != ';'; ++i) value[i] = at[i];
  return value;
}

// The path of the record file that spec names.
std::string filePath(const JString& spec) {
  // getFile hands over a new[] buffer; the array form of unique_ptr releases it with the matching
  // delete[].
  std::unique_ptr<char[]> file(CCryptoKeyDB::getFile(spec));
  return qocry_detail::storePath(JString(file.get()));
}

// A text field of a record, NUL-terminated within its size whatever the
// record holds.
template <std::size_t N>
struct KeyDbField {
  // Takes N - 1 bytes and puts the terminator in the last place, so a 48-byte field yields at most
  // 47 characters even when the record has no NUL in it.
  explicit KeyDbField(const unsigned char* at) {
    std::memcpy(text, at, N - 1);
    text[N - 1] = '\0';
  }
  char text[N];
};

}  // namespace

// ---------------------------------------------------------------------------
// CCryptoPrivKeyRec

CCryptoPrivKeyRec::CCryptoPrivKeyRec(CCryptoEnv* env) : CPrivKeyRec(env) { std::memset(m_rec, 0, sizeof m_rec); }

// The bytes go over as they are, signature included, so the copy does not need signing again.
CCryptoPrivKeyRec::CCryptoPrivKeyRec(const CCryptoPrivKeyRec& other) : CPrivKeyRec(other) {
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
}

CCryptoPrivKeyRec& CCryptoPrivKeyRec::operator=(const CCryptoPrivKeyRec& other) {
  CPrivKeyRec::operator=(other);
  // On self-assignment source and destination would overlap, which memcpy does not allow.
  if (this != &other) std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  return *this;
}

CCryptoPrivKeyRec::~CCryptoPrivKeyRec() = default;

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kCryptoKeyDbSigTexts = {
    kCryptoKeyDbUnit, "CCryptoPrivKeyRec::signRecord - failed to compute Sig",
    "CCryptoPrivKeyRec::checkIntegrity - failed to compute Sig", "CUser::checkIntegrity - badDataBaseIntegrity"};

// Sign only once the other fields are final: the signature covers the key length and identifier as
// well as the attributes, so a later change to them no longer matches it.
short CCryptoPrivKeyRec::signRecord(CThreadStatus* ts) {
  return signBuffer(ts, m_rec, kSigAt, kSigLen, kCryptoKeyDbSigTexts);
}

// Must use the same offset, length and texts as signRecord, or records signed there would be
// refused here.
short CCryptoPrivKeyRec::checkIntegrity(CThreadStatus* ts) {
  return checkBuffer(ts, m_rec, kSigAt, kSigLen, kCryptoKeyDbSigTexts);
}

// Static, like PartialComp, so that open can hand it to QoDbmOpen as a plain function. Sharing the
// software record's comparison relies on both layouts keeping the compared names at the same
// offsets.
short CCryptoPrivKeyRec::ExactComp(const unsigned char* wanted, const unsigned char* stored) {
  return CRsaPrivKeyRec::ExactComp(wanted, stored);
}

short CCryptoPrivKeyRec::PartialComp(const unsigned char* wanted, const unsigned char* stored) {
  return CRsaPrivKeyRec::PartialComp(wanted, stored);
}

short CCryptoPrivKeyRec::copyFrom(const PRIVATE_KEY& key) {
  // The attributes fill only bytes 0-822. Clearing first leaves the key length, identifier and
  // signature at zero instead of those of an earlier key, so they have to be filled in and the
  // record signed afterwards.
  std::memset(m_rec, 0, sizeof m_rec);
  std::memcpy(m_rec, &key, kAttribsSize);
  return 0;
}

unsigned short CCryptoPrivKeyRec::keyLength() const {
  unsigned short length;
  // Offset 823 is odd, so the number is copied out byte by byte instead of being read through a
  // possibly misaligned pointer. Bytes 80 00 (hex) give 128, the length of a 1024-bit modulus.
  std::memcpy(&length, m_rec + kKeyLengthAt, sizeof length);
  return length;
}

// ---------------------------------------------------------------------------
// CCryptoKeyDB: the store and the server library

CCryptoKeyDB::CCryptoKeyDB(JString spec, short flag) : CPrivKeyDB(spec, flag, CRYPTOKEYDB) {
  CriticalSectionLock hold(s_dllCrit);
  // Only the step from 0 to 1 loads. If that load fails the handle stays null, and further stores
  // do not try again until the count has been back to 0.
  if (++m_nQuarlDB == 1) m_handleDLL = LoadLibrary(kLibrary);
}

CCryptoKeyDB::~CCryptoKeyDB() {
  CriticalSectionLock hold(s_dllCrit);
  // The old count is compared, so with two stores the first destructor sees 2 and keeps the
  // library, and the second sees 1 and frees it. The decrement stands before the handle test so
  // that the count also falls when the load had failed.
  if (m_nQuarlDB-- == 1 && m_handleDLL) {
    FreeLibrary(m_handleDLL);
    m_handleDLL = nullptr;
  }
}

// The lock covers only the reading of the handle. It stays usable after the return because this
// store is itself counted, which keeps the library loaded for as long as the store exists.
HMODULE CCryptoKeyDB::handleDLL() {
  CriticalSectionLock hold(s_dllCrit);
  return m_handleDLL;
}

void* CCryptoKeyDB::cryptoContext() { return m_context; }

char* CCryptoKeyDB::getHost(JString spec) { return specValue(spec, "HOST="); }

char* CCryptoKeyDB::getFile(JString spec) { return specValue(spec, "FILE="); }

short CCryptoKeyDB::Create(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  // There is no thread status to record an error in, so a bad specification is reported by the
  // return value alone.
  if (!hasKeys(spec)) return 5;
  const std::string path = filePath(spec);
  return createFile(JString(path.c_str()), CRYPTOKEYDB, flag, CCryptoPrivKeyRec::kRecSize);
}

CPrivKeyDB* CCryptoKeyDB::Add(JString spec, short flag) {
  // Held across both lookup and construction, so that two threads adding the same specification
  // cannot both miss it and make two stores.
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == CRYPTOKEYDB ? static_cast<CCryptoKeyDB*>(db) : nullptr;
  return new CCryptoKeyDB(spec, flag);
}

// ---------------------------------------------------------------------------
// CCryptoKeyDB: sessions

short CCryptoKeyDB::open(CThreadStatus* ts, JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (!hasKeys(spec)) return failCryptoKeyDb<FileError>(ts, __LINE__, 2, "CCryptoKeyDB::Open - bad file name syntax");
  // A session that has a handle, or obtains a copy of another session's, is finished here: the
  // server connection already exists and is shared, so it is not made twice.
  if (threadHandle(ts)) return 0;
  fileSpec(spec);
  const std::string path = filePath(spec);
  void* local = nullptr;
  QoDbmNewContext(&local);
  if (QoDbmOpen(path.c_str(), CRYPTOKEYDB, flag, CCryptoPrivKeyRec::ExactComp, CCryptoPrivKeyRec::PartialComp, local) !=
      QODBM_OK) {
    // Nothing was opened, so the context is only deleted; the failures further down must close the
    // file as well, which is what drop does.
    QoDbmDeleteContext(&local);
    return failCryptoKeyDb<FileError>(ts, __LINE__, 2, "CCryptoKeyDB::Open - failed to open database");
  }
  // No other session holds the file (else the session would have had a copy
  // of its context above), so closing it on a failure takes it from no one.
  const auto drop = [&local] {
    QoDbmClose(local);
    QoDbmDeleteContext(&local);
  };
  const HMODULE dll = handleDLL();
  if (!dll) {
    drop();
    return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::Open - Failed to load dll");
  }
  std::unique_ptr<char[]> host(getHost(spec));
  if (host[0] == '\0') {
    drop();
    return failCryptoKeyDb<FileError>(ts, __LINE__, 2, "CCryptoKeyDB::Open - empty host name");
  }
  short r = quarlCall<QOQUARLSRV_NEWCONTEXT>(dll, "QoQUARLSrvNewContext", &m_context);
  // A library without this entry skips the connection attempt and ends in the last error below.
  if (r != qocry_detail::kMissingEntry) {
    r = quarlCall<QOQUARLSRV_OPEN>(dll, "QoQUARLSrvOpen", m_context, static_cast<const char*>(host.get()));
    if (r != 0) {
      quarlCall<QOQUARLSRV_DELETECONTEXT>(dll, "QoQUARLSrvDeleteContext", &m_context);
      // Null is how the rest of the class recognises a store without a connection: newUser and
      // close both test for it.
      m_context = nullptr;
    }
  }
  if (r == 0) {
    // The session receives its handle only now, when file and server are both open. From here the
    // context belongs to the session, and drop must no longer run on it.
    threadHandle(ts, local);
    return 0;
  }
  // Undoes the file opening, so a later open by this session starts afresh instead of returning
  // early on a leftover handle.
  drop();
  if (r == QOQUARL_UNREACHABLE)
    return failCryptoKeyDb<FileError>(ts, __LINE__, 2, "CCryptoKeyDB::failed to connect to Quarlserver");
  return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::Open - call to DLL failed");
}

short CCryptoKeyDB::close(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  dropSelectedKey(ts);
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::close - Failed to load dll");
  // Only a session that holds the store ends the connection: a status that
  // never used it (such as the scratch status of a revocation check, which
  // closes every store when it goes) would otherwise cut off the sessions
  // that do.
  if (m_context && isOpen(ts)) {
    quarlCall<QOQUARLSRV_CLOSE>(dll, "QoQUARLSrvClose", m_context);
    quarlCall<QOQUARLSRV_DELETECONTEXT>(dll, "QoQUARLSrvDeleteContext", &m_context);
    // Other sessions may still hold the record file; with the pointer null, their own close skips
    // the server calls and releases just their hold.
    m_context = nullptr;
  }
  // Comes last because isOpen above has to see the session's hold before it is given up.
  return CQoDbm::close(ts);
}

// ---------------------------------------------------------------------------
// CCryptoKeyDB: records and their keys

short CCryptoKeyDB::read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) {
  if (CQoDbm::read(ts, record, mode) != 0)
    return failCryptoKeyDb<FileError>(ts, __LINE__, 3, "CQoDbm::read - read failed");
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::read - Failed to load dll");
  // The record's buffer must have the layout and size of CCryptoPrivKeyRec, since the offsets
  // below are applied to it directly.
  unsigned char* rec = record.getDbInfo();
  const KeyDbField<CCryptoPrivKeyRec::kKeyIdSize> id(rec + CCryptoPrivKeyRec::kKeyIdAt);
  // Under the lock of the private operations, so that a selection never
  // falls between another session's selection and its private operation.
  CriticalSectionLock selecting(CCryptoRSAAlg::s_QOQUARLRSAcrit);
  // The last argument points into the caller's record: the server library writes the key length
  // there, at byte 823.
  const short r = quarlCall<QOQUARLSRV_FINDPRIVKEY>(dll, "QoQUARLSrvFindPrivKey", cryptoContext(),
                                                    static_cast<const char*>(id.text),
                                                    static_cast<void*>(rec + CCryptoPrivKeyRec::kKeyLengthAt));
  switch (r) {
    case 0:
      return 0;
    case QOQUARL_UNREACHABLE:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 3, "CCryptoKeyDB::read - failed to connect to Quarlserver");
    case QOQUARL_NO_SUCH_KEY:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 4, "CCryptoKeyDB::read - failed to locate key on QuarlServer");
    // Also covers an entry point that the library lacks.
    default:
      return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::read - call to DLL failed");
  }
}

short CCryptoKeyDB::erase(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  void* context = threadHandle(ts);
  if (!context) return failCryptoKeyDb<AppSetupError>(ts, __LINE__, 8, "CQoDbm::erase - no db handle");
  unsigned char* rec = record.getDbInfo();

  // The record must be there before its key is deleted on the server. It is
  // looked up through a context of its own, so that the session's read
  // position stays where it was.
  unsigned short st = QODBM_NOT_FOUND;
  void* probe = nullptr;
  if (QoDbmNewContext(&probe) == QODBM_OK && QoDbmCopyContext(probe, context) == QODBM_OK) {
    // The lookup works on a copy, so the caller's record keeps its bytes for the server call and
    // the deletion that follow.
    std::vector<unsigned char> found(rec, rec + CCryptoPrivKeyRec::kRecSize);
    st = QoDbmRead(probe, QODBM_READ_EXACT, found.data());
  }
  QoDbmDeleteContext(&probe);
  if (st != QODBM_OK) {
    if (ts) ts->lastStatus(st);
    return failCryptoKeyDb<FileError>(ts, __LINE__, 8, "CQoDbm::erase - Delete failed");
  }

  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::erase - Failed to load dll");
  // The server deletes by the key name at the start of the record, whereas read finds the key by
  // its identifier at byte 825.
  const KeyDbField<sizeof(TVR_KEYATTRIBS::szKeyName)> name(rec);
  const short r = quarlCall<QOQUARLSRV_DELETEPRIVKEY>(dll, "QoQUARLSrvDeletePrivKey", m_context,
                                                      static_cast<const char*>(name.text));
  switch (r) {
    case 0:
      break;
    case QOQUARL_UNREACHABLE:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 8, "CCryptoKeyDB::erase - failed to connect to Quarlserver");
    case QOQUARL_DELETE_KEY_FAILED:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 8, "CCryptoKeyDB::erase - failed to delete key on QuarlServer");
    default:
      return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::erase - call to DLL failed");
  }

  // Reached only after the server has reported success; each other result returned above with the
  // record still in the file. The session's own context is used here, not the probe.
  st = QoDbmDelete(context, rec);
  if (st == QODBM_OK) return 0;
  if (ts) ts->lastStatus(st);
  return failCryptoKeyDb<FileError>(ts, __LINE__, 8, "CQoDbm::erase - Delete failed");
}

// ---------------------------------------------------------------------------
// CCryptoKeyDB: the server's users

short CCryptoKeyDB::login(CThreadStatus* ts, JString userName) {
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::login - Failed to load dll");
  const short r = quarlCall<QOQUARLSRV_LOGIN>(dll, "QoQUARLSrvLogin", cryptoContext(), userName.c_str());
  if (r == 0) return 0;
  // Only a refused login is a FileError; a lost connection or a missing entry point falls to the
  // InternalError below.
  if (r == QOQUARL_LOGIN_REFUSED)
    return failCryptoKeyDb<FileError>(ts, __LINE__, 2, "CCryptoKeyDB::login - failed to login to Quarlserver");
  return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::login - call to DLL failed");
}

short CCryptoKeyDB::logout(CThreadStatus* ts) {
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::Open - Failed to load dll");
  const short r = quarlCall<QOQUARLSRV_LOGOUT>(dll, "QoQUARLSrvLogout", cryptoContext());
  // The missing-entry mark is internal to the call helper, so it is turned into an error here;
  // other results go back to the caller unchanged.
  if (r == qocry_detail::kMissingEntry)
    return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::logout - call to DLL failed");
  return r;
}

short CCryptoKeyDB::newUser(CThreadStatus* ts, JString userName) {
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::newUser - Failed to load dll");
  // The 0 returned here means only that no connection existed, so a caller cannot take it as proof
  // that the user is now on the server.
  if (!cryptoContext()) return 0;
  const short r = quarlCall<QOQUARLSRV_CREATEUSER>(dll, "QoQUARLSrvCreateUser", cryptoContext(), userName.c_str(), 0);
  switch (r) {
    case 0:
      return 0;
    case QOQUARL_UNREACHABLE:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 4, "CCryptoKeyDB::newUser - failed to connect to Quarlserver");
    case QOQUARL_CREATE_USER_FAILED:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 4, "CCryptoKeyDB::newUser - failed to create QuarlServer user");
    default:
      return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::newUser - call to DLL failed");
  }
}

short CCryptoKeyDB::deleteUser(CThreadStatus* ts, JString userName) {
  const HMODULE dll = handleDLL();
  if (!dll) return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::deleteUser - Failed to load dll");
  const short r = quarlCall<QOQUARLSRV_DELETEUSER>(dll, "QoQUARLSrvDeleteUser", cryptoContext(), userName.c_str(), 0);
  // Failures reported by the server carry code 8, the one erase uses for deletions, while newUser
  // uses 4; a failed call to the library itself gives 3 in all three.
  switch (r) {
    case 0:
      return 0;
    case QOQUARL_UNREACHABLE:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 8, "CCryptoKeyDB::deleteUser - failed to connect to Quarlserver");
    case QOQUARL_DELETE_USER_FAILED:
      return failCryptoKeyDb<FileError>(ts, __LINE__, 8,
                                        "CCryptoKeyDB::deleteUser - failed to delete user on QuarlServer");
    default:
      return failCryptoKeyDb<InternalError>(ts, __LINE__, 3, "CCryptoKeyDB::deleteUser - call to DLL failed");
  }
}
