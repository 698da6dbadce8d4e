/*
 * Forwards mail calls to MAPI32.DLL, whose functions are looked up by name at run time in one
 * table for the process. Each forwarder loads the library, and its copies share one session
 * object. logon must succeed before the other forwarded calls reach the library; until then they
 * return kNoSession. deliverNow goes further than Simple MAPI: it turns the session into an
 * extended one, finds the spooler's status object and flushes its queues.
 */
#include "security/system/strnfwd.h"

#include <mutex>

#include "platform/win32/winmodule.h"

namespace {

// The result for calls that are not passed on: no session is open, the function was not found, or
// logon is called while a session is open.
constexpr ULONG kNoSession = 254;

// The values index kEntryNames and the entry table, so a new entry needs its name at the same
// position, before kEntries, which is the count.
enum Entry {
  kLogon,
  kLogoff,
  kFindNext,
  kReadMail,
  kSendMail,
  kSendDocuments,
  kSaveMail,
  kDeleteMail,
  kFreeBuffer,
  kAddress,
  kDetails,
  kResolveName,
  kXFromSMAPI,
  kQueryAllRows,
  kRelease,
  kFreeRows,
  kEntries
};

// The Simple MAPI functions, then the three that the mail system also
// exports by ordinal (75, 129, 140), bound here by name.
const char* const kEntryNames[kEntries] = {"MAPILogon",        "MAPILogoff",        "MAPIFindNext", "MAPIReadMail",
                                           "MAPISendMail",     "MAPISendDocuments", "MAPISaveMail", "MAPIDeleteMail",
                                           "MAPIFreeBuffer",   "MAPIAddress",       "MAPIDetails",  "MAPIResolveName",
                                           "ScMAPIXFromSMAPI", "HrQueryAllRows",    "UlRelease",    "FreeProws"};

// The process's entry table, and the library it was bound from: a function is
// called only through an object that holds a load of that library, so that it
// cannot be unloaded under the call.
struct EntryTable {
  std::mutex lock;
  HMODULE boundFrom = nullptr;
  FARPROC entries[kEntries] = {};
};

EntryTable& Table() {
  static EntryTable table;
  return table;
}

// Fills the whole table again for every new forwarder. LoadLibrary gives the same handle for a
// library that is already loaded, so older forwarders still match boundFrom afterwards.
void Bind(HMODULE library) {
  EntryTable& t = Table();
  std::lock_guard<std::mutex> hold(t.lock);
  t.boundFrom = library;
  for (int i = 0; i < kEntries; ++i) t.entries[i] = GetProcAddress(library, kEntryNames[i]);
}

// The function at `index`, when the table was bound from `library`.
template <class Function>
Function Bound(HMODULE library, int index) {
  // The lock covers only the lookup. The call itself runs without it, so a long mail operation in
  // one thread does not hold up the others.
  EntryTable& t = Table();
  std::lock_guard<std::mutex> hold(t.lock);
  if (library == nullptr || t.boundFrom != library) return nullptr;
  return reinterpret_cast<Function>(t.entries[index]);
}

}  // namespace

// Shared by the copies of a forwarder; the last of them logs off a session
// still open and frees the library.
struct CStrNFwd::Session {
  LHANDLE session = 0;
  // Made on demand by getSessionObject and dropped at logoff, so it never outlives the session
  // number it came from.
  IMAPISession* extended = nullptr;
  HMODULE library = nullptr;

  ~Session() {
    // The logoff must come before FreeLibrary, because the function lives in that library and
    // Bound needs its handle.
    if (session != 0)
      if (const auto logoff = Bound<LPMAPILOGOFF>(library, kLogoff)) logoff(session, 0, 0, 0);
    if (library != nullptr) FreeLibrary(library);
  }
};

// Gives null when a needed session is missing, the library did not load or the function was not
// found. The callers turn all of these into kNoSession.
template <class Function>
Function CStrNFwd::entry(int index, bool needsSession) const {
  if (needsSession && m_session->session == 0) return nullptr;
  return Bound<Function>(m_session->library, index);
}

// A failed load does not throw. The library handle stays null, Bound then refuses every lookup,
// and logon returns kNoSession.
CStrNFwd::CStrNFwd() : m_session(std::make_shared<Session>()) {
  m_session->library = LoadLibrary("MAPI32.DLL");
  Bind(m_session->library);
}

// Copies share the session through the shared pointer: a logon or logoff on one of them holds for
// all.
CStrNFwd::CStrNFwd(const CStrNFwd& other) = default;

CStrNFwd::~CStrNFwd() = default;

ULONG CStrNFwd::logon(ULONG uiParam, char* profileName, char* password, FLAGS flags, ULONG reserved) {
  // One session at a time: a second logon would overwrite the number of the first, which could
  // then no longer be logged off.
  if (m_session->session != 0) return kNoSession;
  const auto call = entry<LPMAPILOGON>(kLogon, false);
  if (call == nullptr) return kNoSession;
  const ULONG result = call(uiParam, profileName, password, flags, reserved, &m_session->session);
  // Clears whatever a failed logon left there, as any number other than 0 counts as an open
  // session.
  if (result != SUCCESS_SUCCESS) m_session->session = 0;
  return result;
}

ULONG CStrNFwd::logoff(ULONG uiParam, FLAGS flags, ULONG reserved) {
  const auto call = entry<LPMAPILOGOFF>(kLogoff, true);
  if (call == nullptr) return kNoSession;
  const ULONG result = call(m_session->session, uiParam, flags, reserved);
  // After a failed logoff the session still counts as open, so the call can be repeated, and the
  // last copy tries once more when it goes.
  if (result != SUCCESS_SUCCESS) return result;
  m_session->session = 0;
  m_session->extended = nullptr;
  return result;
}

// The forwarders take `reserved` last, while the library expects it before the output arguments,
// so the order changes in the call.
ULONG CStrNFwd::findNext(ULONG uiParam, char* messageType, char* seedMessageID, FLAGS flags, char* messageID,
                         ULONG reserved) {
  const auto call = entry<LPMAPIFINDNEXT>(kFindNext, true);
  return call ? call(m_session->session, uiParam, messageType, seedMessageID, flags, reserved, messageID) : kNoSession;
}

ULONG CStrNFwd::readMail(ULONG uiParam, char* messageID, FLAGS flags, MapiMessage** message, ULONG reserved) {
  const auto call = entry<LPMAPIREADMAIL>(kReadMail, true);
  return call ? call(m_session->session, uiParam, messageID, flags, reserved, message) : kNoSession;
}

ULONG CStrNFwd::sendMail(ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG reserved) {
  const auto call = entry<LPMAPISENDMAIL>(kSendMail, true);
  return call ? call(m_session->session, uiParam, message, flags, reserved) : kNoSession;
}

// MAPISendDocuments takes no session number, but a logon is required here all the same.
ULONG CStrNFwd::sendDocuments(ULONG uiParam, char* delimiters, char* filePaths, char* fileNames, ULONG reserved) {
  const auto call = entry<LPMAPISENDDOCUMENTS>(kSendDocuments, true);
  return call ? call(uiParam, delimiters, filePaths, fileNames, reserved) : kNoSession;
}

ULONG CStrNFwd::saveMail(ULONG uiParam, MapiMessage* message, FLAGS flags, char* messageID, ULONG reserved) {
  const auto call = entry<LPMAPISAVEMAIL>(kSaveMail, true);
  return call ? call(m_session->session, uiParam, message, flags, reserved, messageID) : kNoSession;
}

ULONG CStrNFwd::deleteMail(ULONG uiParam, char* messageID, FLAGS flags, ULONG reserved) {
  const auto call = entry<LPMAPIDELETEMAIL>(kDeleteMail, true);
  return call ? call(m_session->session, uiParam, messageID, flags, reserved) : kNoSession;
}

// Memory received from calls such as readMail must be given back before logoff. Afterwards this
// returns kNoSession and frees nothing.
ULONG CStrNFwd::freeBuffer(void* memory) {
  const auto call = entry<LPMAPIFREEBUFFER>(kFreeBuffer, true);
  return call ? call(memory) : kNoSession;
}

ULONG CStrNFwd::address(ULONG uiParam, char* caption, ULONG editFields, char* labels, ULONG recipCount,
                        MapiRecipDesc* recips, FLAGS flags, ULONG* newRecipCount, MapiRecipDesc** newRecips,
                        ULONG reserved) {
  const auto call = entry<LPMAPIADDRESS>(kAddress, true);
  return call ? call(m_session->session, uiParam, caption, editFields, labels, recipCount, recips, flags, reserved,
                     newRecipCount, newRecips)
              : kNoSession;
}

ULONG CStrNFwd::details(ULONG uiParam, MapiRecipDesc* recip, FLAGS flags, ULONG reserved) {
  const auto call = entry<LPMAPIDETAILS>(kDetails, true);
  return call ? call(m_session->session, uiParam, recip, flags, reserved) : kNoSession;
}

ULONG CStrNFwd::resolveName(ULONG uiParam, char* name, FLAGS flags, MapiRecipDesc** recip, ULONG reserved) {
  const auto call = entry<LPMAPIRESOLVENAME>(kResolveName, true);
  return call ? call(m_session->session, uiParam, name, flags, reserved, recip) : kNoSession;
}

ULONG CStrNFwd::openFolder() { return 0; }

// Derives the extended session from the Simple MAPI one and keeps it, so later calls return 0 at
// once.
ULONG CStrNFwd::getSessionObject() {
  if (m_session->session == 0) return kNoSession;
  if (m_session->extended != nullptr) return 0;
  const auto call = entry<LPSCMAPIXFROMSMAPI>(kXFromSMAPI, true);
  if (call == nullptr) return kNoSession;
  const SCODE result = call(m_session->session, 0, nullptr, &m_session->extended);
  // Failure codes have the top bit set and are negative as SCODE: 0x80004005 lands here. The
  // pointer is reset so that the next call tries again.
  if (result < 0) m_session->extended = nullptr;
  return static_cast<ULONG>(result);
}

// Has the spooler send and fetch its waiting mail now. Returns 0 on success, otherwise kNoSession
// or the MAPI error code.
ULONG CStrNFwd::deliverNow(ULONG uiParam, FLAGS flags) {
  // Both clean-up functions are looked up before anything is acquired; without them the table,
  // rows and status object could not be given back.
  const auto release = entry<LPULRELEASE>(kRelease, true);
  const auto freeRows = entry<LPFREEPROWS>(kFreeRows, true);
  if (release == nullptr || freeRows == nullptr) return kNoSession;
  const ULONG made = getSessionObject();
  if (made != 0) return made;
  IMAPITable* table = nullptr;
  SRowSet* rows = nullptr;
  IUnknown* status = nullptr;
  const ULONG result = querySpooler(uiParam, flags, &table, &rows, &status);
  // Runs after every outcome, since querySpooler returns early from several places and leaves the
  // release of what it has obtained so far to this method.
  release(table);
  release(status);
  freeRows(rows);
  return result;
}

// Lists the status table, picks the spooler's row, opens its entry and flushes it. Needs the
// extended session, so getSessionObject must have succeeded before. Whatever is stored through the
// three pointers belongs to the caller, also on failure.
ULONG CStrNFwd::querySpooler(ULONG uiParam, FLAGS flags, IMAPITable** table, SRowSet** rows, IUnknown** status) {
  IMAPISession* session = m_session->extended;
  const HRESULT listed = session->GetStatusTable(0, table);
  if (listed < 0 || *table == nullptr) return static_cast<ULONG>(listed);

  const auto query = entry<LPHRQUERYALLROWS>(kQueryAllRows, true);
  if (query == nullptr) return kNoSession;
  SPropTagArray columns;
  // Only the entry identifier is requested, so it is the first property of a row found.
  columns.cValues = 1;
  columns.aulPropTag[0] = PR_ENTRYID;
  // The restriction below points to this value, which therefore has to live until the query has
  // returned.
  SPropValue spooler;
  spooler.ulPropTag = PR_RESOURCE_TYPE;
  spooler.Value.l = MAPI_SPOOLER;
  SRestriction where;
  where.rt = RES_PROPERTY;
  where.resProperty.relop = RELOP_EQ;
  where.resProperty.ulPropTag = PR_RESOURCE_TYPE;
  where.resProperty.lpProp = &spooler;
  const HRESULT queried = query(*table, &columns, &where, nullptr, 0, rows);
  if (queried < 0) return static_cast<ULONG>(queried);
  const SRowSet* found = *rows;
  // The order of the tests matters: the row may be touched only once rows and count are known to
  // be good. The tag is compared because MAPI returns a property it could not supply under an
  // error tag, and the binary value would then be meaningless.
  if (found == nullptr || found->cRows != 1 || found->aRow[0].cValues < 1 || found->aRow[0].lpProps == nullptr ||
      found->aRow[0].lpProps[0].ulPropTag != PR_ENTRYID)
    return static_cast<ULONG>(queried);

  // Refers into the row set, so the rows must not be freed before OpenEntry has returned.
  const SBinary& spoolerEntry = found->aRow[0].lpProps[0].Value.bin;
  const IID none;
  ULONG type = 0;
  const HRESULT opened = session->OpenEntry(spoolerEntry.cb, spoolerEntry.lpb, &none, MAPI_BEST_ACCESS, &type, status);
  if (opened < 0) return static_cast<ULONG>(opened);
  // OpenEntry reports the kind of object it opened. The cast to IMAPIStatus below is valid only
  // for MAPI_STATUS.
  if (type != MAPI_STATUS || *status == nullptr) return kNoSession;
  return static_cast<ULONG>(static_cast<IMAPIStatus*>(*status)->FlushQueues(uiParam, 0, nullptr, flags));
}
