// The ODBC certificate and revocation-list stores: the sessions'
// connections, the authority identifier as text around every row
// operation, and the errors of each status of CLoadLibODBC.
#include "security/cryptoenv/odbcstore.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/cryptoenv/internal.h"

namespace {

// Carries out the certificate and revocation-list operations of a session against an ODBC data
// source. Both store classes run the same helper functions, which differ only in the member
// function of CLoadLibODBC they are given and in a constant table of error texts and settings. A
// row operation takes the global store lock, looks up the session's connection, turns the
// authority identifier in the record into text, makes the call and puts raw bytes back before it
// returns. A status other than 0 is kept on the session and then raised as an error whose code
// becomes the result. A session must have opened the store before any row operation, and its
// connection lasts until close succeeds.
constexpr const char* kOdbcStoreUnit = "odbcstore";
constexpr unsigned int kCaIdSize = CLoadLibODBC::kCaIdSize;

// The texts of one store, by operation and status.
struct Texts {
  // Used only by refuseCaId, which joins it with the name of the operation; the other texts are
  // complete as they stand.
  const char* store;  // the class, for the texts of refused identifiers
  const char *openAlloc, *openConnect, *openVersion, *openNoTable, *openOther;
  const char *closeDisconnect, *closeFree, *closeOther;
  const char *writeNoHandle, *writeSign, *writeAlloc, *writeExists, *writeSql, *writeOther;
  // updateAlloc and updateSql are null in the revocation-list table, so they may be read only when
  // updateAlwaysInternal is false.
  const char *updateNoHandle, *updateSign, *updateAlloc, *updateSql, *updateOther;
  const char *eraseNoHandle, *eraseAlloc, *eraseSql, *eraseOther;
  const char *readBadMode, *readNoHandle, *readAlloc, *readSelect, *readNotFound, *readEnd, *readBadParam, *readOther,
      *readIntegrity;
  // A byte offset from the start of the record's getDbInfo() buffer. The two record layouts
  // differ, so CaIdAsText has to be told where the field starts.
  unsigned int caIdAt;  // where the record keeps the authority identifier
  // When true, failUpdate reports any failure as InternalError 7 with updateOther and does not
  // look at the status to choose a text.
  bool updateAlwaysInternal;
};

// The initializers are matched to the members of Texts by position alone. Nearly all are plain
// strings, so two exchanged lines still compile and attach the wrong message to a status; a new
// member needs its value at the same place in both tables.
const Texts kCertTexts{
    "CQoODBCCert",
    "CQoODBCCert::QoODBCOpen failed to allocate handle",
    "CQoODBCCert::QoODBCOpen failed to connect",
    "CQoODBCCert::QoODBCOpen wrong db version",
    "CQoODBCCert::QoODBCOpen table does not exist",
    "CQoODBCCert::QoODBCOpen internal error",
    "CQoODBCCert::Close - QoODBCClose failed to disconnect",
    "CQoODBCCert::Close - QoODBCClose failed to free handle",
    "CQoODBCCert::Close - QoODBCClose internal error",
    "CQoODBCCert::Write - no db handle",
    "CQoODBCCert::Write - could not sign the record",
    "CQoODBCCert::QoODBCWriteCert failed to allocate handle",
    "CQoODBCCert::QoODBCWriteCert record already exists",
    "CQoODBCCert::QoODBCWriteCert SQL write failed",
    "CQoODBCCert::QoODBCWriteCert internal error",
    "CQoODBCCert::Update - no db handle",
    "CQoODBCCert::write - could not sign the record",
    "CQoODBCCert::QoODBCUpdate failed to allocate handle",
    "CQoODBCCert::QoODBCUpdate SQL update failed",
    "CQoODBCCert::QoODBCUpdate internal error",
    "CQoODBCCert::Delete - no db handle",
    "CQoODBCCert::QoODBCDeleteCert failed to allocate handle",
    "CQoODBCCert::QoODBCDeleteCert SQL delete failed",
    "CQoODBCCert::QoODBCDeleteCert internal error",
    "CQoODBCCert::Read - bad search param",
    "CQoODBCCert::Read - no db handle",
    "CQoODBCCert::QoODBCReadCert failed to allocate handle",
    "CQoODBCCert::QoODBCReadCert SQL select failed",
    "CQoODBCCert::QoODBCReadCert record not found",
    "CQoODBCCert::QoODBCReadCert end of database",
    "CQoODBCCert::QoODBCReadCert bad search param",
    "CQoODBCCert::QoODBCReadCert internal error",
    "CQoODBCCert::Read - db record integrity failure",
    CLoadLibODBC::kCertCaIdAt,
    false,
};

// The two nulls stand at updateAlloc and updateSql. The true at the end keeps failUpdate from
// reaching them.
const Texts kCrlTexts{
    "CQoODBCCrl",
    "CQoODBCCrl::QoODBCOpen failed to allocate handle",
    "CQoODBCCrl::QoODBCOpen failed to connect",
    "CQoODBCCrl::QoODBCOpen wrong db version",
    "CQoODBCCrl::QoODBCOpen table does not exist",
    "CQoODBCCrl::QoODBCOpen internal error",
    "CQoODBCCrl::Close - QoODBCClose failed to disconnect",
    "CQoODBCCrl::Close - QoODBCClose failed to free handle",
    "CQoODBCCrl::Close - QoODBCClose internal error",
    "CQoODBCCrl::Write - no db handle",
    "CQoODBCrl::Write - could not sign the record",
    "CQoODBCrl::QoODBCWriteCrl failed to allocate handle",
    "CQoODBCrl::QoODBCWriteCrl record already exists",
    "CQoODBCrl::QoODBCWriteCrl SQL write failed",
    "CQoODBCrl::QoODBCWriteCrl internal error",
    "CQoODBCCrl::Update - no db handle",
    "CQoODBCCrl::write - could not sign the record",
    nullptr,
    nullptr,
    "CQoODBCCrl::Update - QoODBCWrite fail",
    "CQoODBCCrl::Delete - no db handle",
    "CQoODBCCrl::QoODBCDeleteCrl failed to allocate handle",
    "CQoODBCCrl::QoODBCDeleteCrl SQL delete failed",
    "CQoODBCCrl::QoODBCDeleteCrl internal error",
    "CQoODBCCrl::Read - bad search param",
    "CQoODBCCrl::Read - no db handle",
    "CQoODBCCrl::QoODBCReadCrl failed to allocate handle",
    "CQoODBCCrl::QoODBCReadCrl SQL select failed",
    "CQoODBCCrl::QoODBCReadCrl - record not found",
    "CQoODBCCrl::QoODBCReadCrl end of database",
    "CQoODBCCrl::QoODBCReadCrl bad search param",
    "CQoODBCCrl::QoODBCReadCrl internal error",
    "CQoODBCCrl::Read - db record integrity failure",
    CLoadLibODBC::kCrlCaIdAt,
    true,
};

// Kind selects the error class, and the code is meaningful only together with it: a missing
// connection is AppSetupError 8, a failed delete FileError 8. The line comes in as an argument
// because __LINE__ written here would be the same for every error.
template <class Kind>
short failOdbcStore(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kOdbcStoreUnit, line, code, text);
}

// Keeps the status of the access library on the session.
void keepStatus(CThreadStatus* ts, short status) {
  // A call without a session keeps no status. The cast makes the value unsigned, so a status of -1
  // would be kept as 65535.
  if (ts) ts->lastStatus(static_cast<unsigned short>(status));
}

// The record's authority identifier as dotted text for the length of one
// call into the access library. The field's raw bytes are kept and put
// back by restore().
class CaIdAsText {
 public:
  // m_field points into the record's own buffer, so that buffer must stay in place while this
  // object lives. The raw bytes are saved at once, before the text can overwrite them.
  CaIdAsText(CQoDbmRecord& record, unsigned int at) : m_field(record.getDbInfo() ? record.getDbInfo() + at : nullptr) {
    if (m_field) std::memcpy(m_raw, m_field, kCaIdSize);
  }
  // Covers the paths that return without an explicit restore(). After restore() or fromText() it
  // changes nothing, because m_changed is then false.
  ~CaIdAsText() { restore(); }
  // A second copy would hold the same pointer and could write the old bytes over the field after
  // the first was finished with it.
  CaIdAsText(const CaIdAsText&) = delete;
  CaIdAsText& operator=(const CaIdAsText&) = delete;

  // Writes the text into the field: the identifier whose content is the
  // field's bytes up to the first zero, its components in decimal joined by
  // "."; an empty identifier gives an empty text. False, the field
  // untouched, for bytes that are no identifier or a text longer than the
  // field.
  bool toText() {
    // A record without a buffer has no identifier to convert, which is not an error here.
    if (!m_field) return true;
    OBJECT_IDENTIFIER id;
    // The length is bounded by the field size, since an identifier that fills all 127 bytes has no
    // zero after it. For example the bytes 2A 03 04 followed by zeros give a content of length 3,
    // which is the identifier 1.2.3.4.
    id.m_contents =
        CDataBlock(m_raw, static_cast<unsigned int>(strnlen(reinterpret_cast<const char*>(m_raw), kCaIdSize)));
    std::string text;
    // An empty identifier never reaches the formatter, so it is not refused: the text stays empty
    // and the field becomes all zeros.
    if (id.m_contents.length() > 0) {
      std::ostringstream out;
      if (id.getAsFormattedString(out) != 0) return false;
      text = out.str();
      // A zero character at the end of the formatted text is not part of it. Left in, it would
      // count towards the length, and a text of exactly 127 characters would be refused.
      if (!text.empty() && text.back() == '\0') text.pop_back();
    }
    // Text can be much longer than the bytes it comes from. The byte 2A followed by forty bytes 64
    // is 41 bytes raw, but "1.2" and forty times ".100" make 163 characters, so it is refused. A
    // text of exactly 127 characters is accepted and leaves no terminating zero.
    if (text.size() > kCaIdSize) return false;
    std::memset(m_field, 0, kCaIdSize);
    std::memcpy(m_field, text.data(), text.size());
    // Set only after the field has been overwritten, so a refusal above leaves nothing for the
    // destructor to undo.
    m_changed = true;
    return true;
  }

  // The text of the row found back to raw bytes: the field then keeps
  // them.
  void fromText() {
    if (!m_field) return;
    // The search for the end is bounded because a text may fill the field without a terminating
    // zero; the string copy then supplies one for c_str().
    const std::string text(reinterpret_cast<const char*>(m_field),
                           strnlen(reinterpret_cast<const char*>(m_field), kCaIdSize));
    OBJECT_IDENTIFIER id(text.c_str());
    std::memset(m_field, 0, kCaIdSize);
    // Keeps the copy inside the field whatever length the parsed identifier has.
    const unsigned int n = std::min(id.m_contents.length(), kCaIdSize);
    if (n) std::memcpy(m_field, id.m_contents.data(), n);
    // From here the field belongs to the row found. If the flag stayed true, the destructor would
    // put back the identifier the search began with.
    m_changed = false;
  }

  void restore() {
    // Writes back only while the field holds text, so calling it twice is harmless and a field
    // that was never converted is not touched.
    if (m_field && m_changed) std::memcpy(m_field, m_raw, kCaIdSize);
    m_changed = false;
  }

 private:
  // Null when the record has no buffer; each method that uses the field tests for that first.
  unsigned char* m_field;
  unsigned char m_raw[kCaIdSize] = {};
  // True only between a successful toText() and the next restore() or fromText(), the time in
  // which the field holds text.
  bool m_changed = false;
};

// The refusal of an identifier that cannot be written as text.
short refuseCaId(CThreadStatus* ts, const Texts& texts, const char* operation, int line) {
  // The text is put together in a local string that lives until failOdbcStore returns, unlike the
  // constant texts of the tables.
  const std::string text = std::string(texts.store) + "::" + operation + " - CA identifier does not fit as text";
  return failOdbcStore<InterfaceError>(ts, line, 2, text.c_str());
}

// A status that is not one of the four named here gets the general text; the status itself stays
// readable on the session through keepStatus.
short failOpen(CThreadStatus* ts, const Texts& t, short st) {
  const char* text = st == CLoadLibODBC::ODBC_ALLOC_HANDLE    ? t.openAlloc
                     : st == CLoadLibODBC::ODBC_CONNECT       ? t.openConnect
                     : st == CLoadLibODBC::ODBC_WRONG_VERSION ? t.openVersion
                     : st == CLoadLibODBC::ODBC_NO_TABLE      ? t.openNoTable
                                                              : t.openOther;
  keepStatus(ts, st);
  return failOdbcStore<FileError>(ts, __LINE__, 2, text);
}

// Does not touch the session's entry: closeSession has left it whole, and the caller puts it back.
short failClose(CThreadStatus* ts, const Texts& t, short st) {
  const char* text = st == CLoadLibODBC::ODBC_DISCONNECT    ? t.closeDisconnect
                     : st == CLoadLibODBC::ODBC_FREE_HANDLE ? t.closeFree
                                                            : t.closeOther;
  keepStatus(ts, st);
  return failOdbcStore<AppSetupError>(ts, __LINE__, 8, text);
}

short failWrite(CThreadStatus* ts, const Texts& t, short st) {
  const char* text = st == CLoadLibODBC::ODBC_ALLOC_HANDLE    ? t.writeAlloc
                     : st == CLoadLibODBC::ODBC_RECORD_EXISTS ? t.writeExists
                     : st == CLoadLibODBC::ODBC_WRITE_FAILED  ? t.writeSql
                                                              : t.writeOther;
  keepStatus(ts, st);
  return failOdbcStore<FileError>(ts, __LINE__, 4, text);
}

short failUpdate(CThreadStatus* ts, const Texts& t, short st) {
  keepStatus(ts, st);
  // This test must come before the choice of a text, since the revocation-list table has null for
  // two of the three candidates.
  if (t.updateAlwaysInternal) return failOdbcStore<InternalError>(ts, __LINE__, 7, t.updateOther);
  const char* text = st == CLoadLibODBC::ODBC_ALLOC_HANDLE    ? t.updateAlloc
                     : st == CLoadLibODBC::ODBC_UPDATE_FAILED ? t.updateSql
                                                              : t.updateOther;
  return failOdbcStore<FileError>(ts, __LINE__, 6, text);
}

short failErase(CThreadStatus* ts, const Texts& t, short st) {
  const char* text = st == CLoadLibODBC::ODBC_ALLOC_HANDLE    ? t.eraseAlloc
                     : st == CLoadLibODBC::ODBC_DELETE_FAILED ? t.eraseSql
                                                              : t.eraseOther;
  keepStatus(ts, st);
  return failOdbcStore<FileError>(ts, __LINE__, 8, text);
}

short failRead(CThreadStatus* ts, const Texts& t, short st) {
  keepStatus(ts, st);
  // A missing record (AppSetupError 5) and the end of the database (FileError 7) have codes of
  // their own, so a caller stepping through the store can tell the end from a failure. Failed
  // allocation, failed select and any unknown status share FileError 3 and differ only in text.
  switch (st) {
    case CLoadLibODBC::ODBC_ALLOC_HANDLE:
      return failOdbcStore<FileError>(ts, __LINE__, 3, t.readAlloc);
    case CLoadLibODBC::ODBC_SELECT_FAILED:
      return failOdbcStore<FileError>(ts, __LINE__, 3, t.readSelect);
    case CLoadLibODBC::ODBC_NOT_FOUND:
      return failOdbcStore<AppSetupError>(ts, __LINE__, 5, t.readNotFound);
    case CLoadLibODBC::ODBC_END_OF_DB:
      return failOdbcStore<FileError>(ts, __LINE__, 7, t.readEnd);
    case CLoadLibODBC::ODBC_BAD_PARAM:
      return failOdbcStore<InterfaceError>(ts, __LINE__, 4, t.readBadParam);
    default:
      return failOdbcStore<FileError>(ts, __LINE__, 3, t.readOther);
  }
}

// The row operations, the same for both stores once the session's context
// is known (the global store lock is held).
using RowCall = short (CLoadLibODBC::*)(void*, void*);
using ReadCall = short (CLoadLibODBC::*)(void*, unsigned int, void*);

// The row call comes in as a pointer to member, so one body serves certificates and revocation
// entries; call and t must belong to the same store, as t also supplies the field's offset.
short writeRecord(CLoadLibODBC& lib, RowCall call, const Texts& t, CThreadStatus* ts, void* context,
                  CQoDbmRecord& record) {
  if (!context) return failOdbcStore<AppSetupError>(ts, __LINE__, 8, t.writeNoHandle);
  // Signing happens while the identifier is still raw bytes, the form in which readRecord checks
  // the record after fromText(). Signing after toText() would work on a record in its text form.
  if (record.signRecord(ts) != 0) return failOdbcStore<InternalError>(ts, __LINE__, 5, t.writeSign);
  CaIdAsText caId(record, t.caIdAt);
  if (!caId.toText()) return refuseCaId(ts, t, "Write", __LINE__);
  const short st = (lib.*call)(context, record.getDbInfo());
  // Done before failWrite, so the record is already in its raw form when the error is raised; the
  // destructor would run only after that.
  caId.restore();
  return st == 0 ? 0 : failWrite(ts, t, st);
}

short updateRecord(CLoadLibODBC& lib, RowCall call, const Texts& t, CThreadStatus* ts, void* context,
                   CQoDbmRecord& record) {
  if (!context) return failOdbcStore<AppSetupError>(ts, __LINE__, 8, t.updateNoHandle);
  // The changed record is signed again before it is stored, in raw form as for a write.
  if (record.signRecord(ts) != 0) return failOdbcStore<InternalError>(ts, __LINE__, 5, t.updateSign);
  CaIdAsText caId(record, t.caIdAt);
  if (!caId.toText()) return refuseCaId(ts, t, "Update", __LINE__);
  const short st = (lib.*call)(context, record.getDbInfo());
  caId.restore();
  return st == 0 ? 0 : failUpdate(ts, t, st);
}

short eraseRecord(CLoadLibODBC& lib, RowCall call, const Texts& t, CThreadStatus* ts, void* context,
                  CQoDbmRecord& record) {
  if (!context) return failOdbcStore<AppSetupError>(ts, __LINE__, 8, t.eraseNoHandle);
  // No signature is made here, as the record only tells the library which row to delete. The
  // identifier still has to be text, the form in which the rows hold it.
  CaIdAsText caId(record, t.caIdAt);
  if (!caId.toText()) return refuseCaId(ts, t, "Delete", __LINE__);
  const short st = (lib.*call)(context, record.getDbInfo());
  caId.restore();
  return st == 0 ? 0 : failErase(ts, t, st);
}

// Only these four modes get as far as readRecord, which passes the mode on as a plain number
// without testing it again.
bool readMode(EQO_MODE mode) {
  return mode == EQO_FIRST || mode == EQO_NEXT || mode == EQO_EXACT || mode == EQO_STATUS_NEXT;
}

short readRecord(CLoadLibODBC& lib, ReadCall call, const Texts& t, CThreadStatus* ts, void* context,
                 CQoDbmRecord& record, EQO_MODE mode) {
  if (!context) return failOdbcStore<AppSetupError>(ts, __LINE__, 8, t.readNoHandle);
  CaIdAsText caId(record, t.caIdAt);
  if (!caId.toText()) return refuseCaId(ts, t, "Read", __LINE__);
  // The same buffer is input and output: it carries the search values in and the row found out.
  const short st = (lib.*call)(context, static_cast<unsigned int>(mode), record.getDbInfo());
  if (st != 0) {
    // Puts the identifier searched for back into the field. The rest of the buffer stays as the
    // call left it.
    caId.restore();
    return failRead(ts, t, st);
  }
  // Must come before the integrity check, because the record was signed with the identifier as raw
  // bytes.
  caId.fromText();
  // A record that fails its check stays in the buffer; its own error comes
  // first.
  if (record.checkIntegrity(ts) != 0) return failOdbcStore<AppSetupError>(ts, __LINE__, 9, t.readIntegrity);
  return 0;
}

// A new connection for a session into context: 0, or the code of the
// open's error (the context is then freed).
short connectSession(CLoadLibODBC& lib, const Texts& t, CThreadStatus* ts, const JString& spec, short flag,
                     void*& context) {
  // Lets the failure path below tell whether there is a context to free.
  context = nullptr;
  short st = lib.QoODBCNewContext(&context);
  // Skipped when no context could be made; st then still holds the status of that first step.
  if (st == 0) st = lib.QoODBCOpen(spec.c_str(), flag, context);
  if (st == 0) return 0;
  // The status of this call is not kept, so failOpen reports the one that made the connection
  // fail.
  if (context) lib.QoODBCDeleteContext(&context);
  return failOpen(ts, t, st);
}

// Disconnects the connection of a session's entry taken out of the store's
// list and frees the entry: 0. When the connection does not close, the
// code of the error recorded, the entry untouched.
short closeSession(CLoadLibODBC& lib, const Texts& t, CThreadStatus* ts, CQoDbm::Entry* entry) {
  // Until the disconnect has succeeded nothing is freed, so on failure the caller can put the
  // entry back into the list and the session can try close again.
  const short st = lib.QoODBCClose(entry->context);
  if (st != 0) return failClose(ts, t, st);
  // The context is reached through the entry, so it has to be freed before the entry is deleted.
  lib.QoODBCDeleteContext(&entry->context);
  delete entry->current;
  delete entry;
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// CQoODBCCert

CQoODBCCert::CQoODBCCert(JString spec, short flag) : CX509CertDB(spec, flag), CLoadLibODBC(CERT_TABLES) { initLib(); }

// Makes no call to initLib, unlike the public constructor.
CQoODBCCert::CQoODBCCert() : CLoadLibODBC(CERT_TABLES) {}

// Runs for stores made by either constructor, so freeLib has to accept a store on which initLib
// was never called.
CQoODBCCert::~CQoODBCCert() { freeLib(); }

short CQoODBCCert::open(CThreadStatus* ts, JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  // A repeated open succeeds without looking at spec or flag. To move to another data source a
  // session has to close first.
  if (threadHandle(ts)) return 0;
  fileSpec(spec);
  void* context = nullptr;
  // On failure no handle is registered, so the session still counts as not open and may call open
  // again.
  if (const short r = connectSession(*this, kCertTexts, ts, spec, flag, context)) return r;
  threadHandle(ts, context);
  return 0;
}

short CQoODBCCert::write(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  return writeRecord(*this, &CLoadLibODBC::QoODBCWriteCert, kCertTexts, ts, threadHandle(ts), record);
}

short CQoODBCCert::update(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  return updateRecord(*this, &CLoadLibODBC::QoODBCUpdateCert, kCertTexts, ts, threadHandle(ts), record);
}

short CQoODBCCert::read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) {
  CriticalSectionLock global(s_crit);
  // Tested before the connection, so a bad mode on a session that has not opened the store gives
  // InterfaceError 4 and not AppSetupError 8.
  if (!readMode(mode)) return failOdbcStore<InterfaceError>(ts, __LINE__, 4, kCertTexts.readBadMode);
  return readRecord(*this, &CLoadLibODBC::QoODBCReadCert, kCertTexts, ts, threadHandle(ts), record, mode);
}

short CQoODBCCert::erase(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  return eraseRecord(*this, &CLoadLibODBC::QoODBCDeleteCert, kCertTexts, ts, threadHandle(ts), record);
}

short CQoODBCCert::close(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  // Held together with the global lock, which is taken first here and in the revocation-list
  // store; keep that order, as the opposite one elsewhere could deadlock. It spans takeEntry and
  // putEntry, so no other holder of this lock sees the list while the entry is out of it.
  CriticalSectionLock own(storeLock());
  Entry* entry = takeEntry(ts);
  // Closing a store that the session has not opened counts as success.
  if (!entry) return 0;
  // A result of 0 means the entry has been freed and must not be used again.
  const short r = closeSession(*this, kCertTexts, ts, entry);
  // The session keeps the connection that did not close.
  if (r != 0) putEntry(entry);
  return r;
}

void* CQoODBCCert::allocAndCopyContextH(CThreadStatus*, void*) { return nullptr; }

short CQoODBCCert::Create(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  // There is no session here to keep a status on, so every failure of the library comes out as the
  // same 5.
  return QoODBCCreateCertDb(spec.c_str(), flag) == 0 ? 0 : 5;
}

// ---------------------------------------------------------------------------
// CQoODBCCrl

CQoODBCCrl::CQoODBCCrl(JString spec, short flag) : CCRLDB(spec, flag), CLoadLibODBC(CRL_TABLES) { initLib(); }

CQoODBCCrl::CQoODBCCrl() : CLoadLibODBC(CRL_TABLES) {}

CQoODBCCrl::~CQoODBCCrl() { freeLib(); }

short CQoODBCCrl::open(CThreadStatus* ts, JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (threadHandle(ts)) return 0;
  // Comes before the attempt to connect, so the store keeps the new specification even if the
  // connection fails.
  fileSpec(spec);
  void* context = nullptr;
  if (const short r = connectSession(*this, kCrlTexts, ts, spec, flag, context)) return r;
  threadHandle(ts, context);
  return 0;
}

short CQoODBCCrl::write(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  return writeRecord(*this, &CLoadLibODBC::QoODBCWriteCrl, kCrlTexts, ts, threadHandle(ts), record);
}

short CQoODBCCrl::update(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  // The true flag in kCrlTexts turns any failed call into InternalError 7; the library's own
  // status can still be read from the session.
  return updateRecord(*this, &CLoadLibODBC::QoODBCUpdateCrl, kCrlTexts, ts, threadHandle(ts), record);
}

short CQoODBCCrl::read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) {
  CriticalSectionLock global(s_crit);
  if (!readMode(mode)) return failOdbcStore<InterfaceError>(ts, __LINE__, 4, kCrlTexts.readBadMode);
  return readRecord(*this, &CLoadLibODBC::QoODBCReadCrl, kCrlTexts, ts, threadHandle(ts), record, mode);
}

short CQoODBCCrl::erase(CThreadStatus* ts, CQoDbmRecord& record) {
  CriticalSectionLock global(s_crit);
  return eraseRecord(*this, &CLoadLibODBC::QoODBCDeleteCrl, kCrlTexts, ts, threadHandle(ts), record);
}

short CQoODBCCrl::close(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  CriticalSectionLock own(storeLock());
  Entry* entry = takeEntry(ts);
  if (!entry) return 0;
  const short r = closeSession(*this, kCrlTexts, ts, entry);
  // Without this a failed disconnect would lose the entry and with it the only way for the session
  // to close the connection later.
  if (r != 0) putEntry(entry);
  return r;
}

void* CQoODBCCrl::allocAndCopyContextH(CThreadStatus*, void*) { return nullptr; }

short CQoODBCCrl::Create(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  return QoODBCCreateCrlDb(spec.c_str(), flag) == 0 ? 0 : 5;
}
