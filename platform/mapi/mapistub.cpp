/*
 * Answers mail calls from memory: a typical mail function locks the one StubState, appends a line
 * describing its arguments, looks up a scripted result and, on success, hands out a small made-up
 * object or text. A logon creates the session entry that later calls check, and the extended
 * session obtained from it leads on to a table, its rows and a status object. What is handed out
 * stays registered until given back, so a test can count what is outstanding. The lock is not
 * recursive, so code reached while it is held must not take it again.
 */
#include "platform/mapi/mapistub.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/winmapi.h"

// Unmangled C names let GetProcAddress find the functions by their plain names; default visibility
// keeps them exported even in a build that hides symbols.
#define MAPI_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Rows from HrQueryAllRows point straight at this array, so it has static lifetime and is not
// freed with them.
const char kSpoolerEntry[] = "SPOOLER";

// Keeps null apart from an empty string in the log: "profile=(null)" against "profile=".
std::string Text(const char* s) { return s ? std::string(s) : "(null)"; }

// For example, 255 becomes "0xFF".
std::string Hex(ULONG value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%X", value);
  return buffer;
}

// The virtual destructor lets StubState own a StubSession through this base; that class comes
// later because its methods use State().
class StubObject {
 public:
  virtual ~StubObject() = default;
};

struct StubState {
  std::mutex lock;
  std::vector<std::string> calls;
  std::string lastCall;
  std::map<std::string, ULONG> results;
  ULONG spoolerRows = 1;
  ULONG spoolerObjectType = MAPI_STATUS;
  LHANDLE nextSession = 1;
  // Each logged-on session with its extended session, made on first need.
  std::map<LHANDLE, std::unique_ptr<StubObject>> sessions;
  std::set<const void*> live;                            // tables, status objects, row sets
  // The key has lost its type, so the function stored beside it knows what to delete.
  std::map<const void*, std::function<void()>> buffers;  // each with its release
};

StubState& State() {
  static StubState state;
  return state;
}

// The lock is held from here to the end of the function.
#define STUB_LOCKED       \
  StubState& s = State(); \
  std::lock_guard<std::mutex> hold(s.lock)

// Records the call and gives its scripted result. Called with the lock held.
ULONG Record(StubState& s, const char* function, const std::string& arguments) {
  // Logged before the result is looked up, so calls scripted to fail are counted too. Without
  // arguments the line is the bare name, with no trailing space.
  s.calls.push_back(std::string(function) + (arguments.empty() ? "" : " " + arguments));
  const auto scripted = s.results.find(function);
  return scripted == s.results.end() ? 0 : scripted->second;
}

// The same for a function that needs a logged-on session.
ULONG RecordInSession(StubState& s, const char* function, LHANDLE session, const std::string& arguments) {
  const ULONG result = Record(s, function, "session=" + std::to_string(session) + " " + arguments);
  // A scripted failure wins over the session check. A scripted 0 does not switch the check off: an
  // unknown session is still refused.
  if (result != 0) return result;
  return s.sessions.count(session) ? SUCCESS_SUCCESS : MAPI_E_INVALID_SESSION;
}

char* Copy(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// A record handed out for MAPIFreeBuffer, holding one text.
template <class T>
T* NewBuffer(StubState& s, char* T::*field, const std::string& text) {
  T* buffer = new T;
  buffer->*field = Copy(text);
  // The record's type is captured here, where it is still known. The text is deleted first,
  // because its pointer is read out of the record.
  s.buffers[buffer] = [buffer, field] {
    delete[](buffer->*field);
    delete buffer;
  };
  return buffer;
}

// A table, a status object: freed by their last Release.
template <class Interface>
class Counted : public Interface, public StubObject {
 public:
  Counted() { State().live.insert(this); }  // made and released with the lock held
  ULONG AddRef() override { return ++m_references; }
  // Takes no lock, since UlRelease calls it with the lock already held. The remaining count is
  // kept in a local because m_references no longer exists after "delete this".
  ULONG Release() override {
    const ULONG left = --m_references;
    if (left == 0) {
      State().live.erase(this);
      delete this;
    }
    return left;
  }

 private:
  // The first reference belongs to whoever receives the new object, so one Release without an
  // AddRef frees it.
  ULONG m_references = 1;
};

class StubTable : public Counted<IMAPITable> {};

class StubStatus : public Counted<IMAPIStatus> {
 public:
  // Takes the lock itself, unlike Release. The log says "target=none" only when the pointer is
  // null and the size is 0; either one alone gives "given".
  HRESULT FlushQueues(ULONG uiParam, ULONG targetSize, void* target, ULONG flags) override {
    STUB_LOCKED;
    return static_cast<HRESULT>(Record(s, "FlushQueues",
                                       "ui=" + std::to_string(uiParam) +
                                           " target=" + (target == nullptr && targetSize == 0 ? "none" : "given") +
                                           " flags=" + Hex(flags)));
  }
};

// The extended session of one Simple MAPI session; it lives as long as that
// session, whatever its count of references says.
class StubSession : public IMAPISession, public StubObject {
 public:
  ULONG AddRef() override { return ++m_references; }
  // Stops at 0 instead of wrapping round, and deletes nothing: the entry in StubState::sessions
  // owns the object.
  ULONG Release() override { return m_references > 0 ? --m_references : 0; }

  HRESULT GetStatusTable(ULONG flags, IMAPITable** table) override {
    STUB_LOCKED;
    const auto result = static_cast<HRESULT>(Record(s, "GetStatusTable", "flags=" + Hex(flags)));
    // Only negative results count as failures here, so a scripted 1 still yields a table. Without
    // a place to store it no table is made, which keeps the live count right.
    if (result < 0 || table == nullptr) return result;
    *table = new StubTable;
    return result;
  }

  HRESULT OpenEntry(ULONG entryIDSize, void* entryID, const IID* iface, ULONG flags, ULONG* objectType,
                    IUnknown** object) override {
    STUB_LOCKED;
    // The identifier is counted, not terminated: the 7 bytes from a spooler row come out as
    // "SPOOLER".
    const std::string entry = entryID ? std::string(static_cast<const char*>(entryID), entryIDSize) : "(null)";
    const IID zero;
    const bool zeroIID = iface != nullptr && std::memcmp(iface, &zero, sizeof zero) == 0;
    const auto result = static_cast<HRESULT>(Record(s, "OpenEntry",
                                                    "entry=" + entry + " iid=" +
                                                        (iface == nullptr ? "none"
                                                         : zeroIID        ? "zero"
                                                                          : "other") +
                                                        " flags=" + Hex(flags)));
    // The entry's content is logged but not checked. Any entry opens a StubStatus, even when the
    // scripted object type says something else, so a test can present a wrong type.
    if (result < 0 || objectType == nullptr || object == nullptr) return result;
    *objectType = s.spoolerObjectType;
    *object = new StubStatus;
    return result;
  }

 private:
  // Starts at 0, not 1 as in Counted, because ScMAPIXFromSMAPI adds a reference each time it hands
  // the object out.
  ULONG m_references = 0;
};

// Handles start at 1 again, so the "session=1" in a test's expected log does not depend on earlier
// tests. Clearing the sessions also destroys their extended sessions.
void Reset() {
  STUB_LOCKED;
  s.calls.clear();
  s.results.clear();
  s.spoolerRows = 1;
  s.spoolerObjectType = MAPI_STATUS;
  s.nextSession = 1;
  s.sessions.clear();
  s.live.clear();
  s.buffers.clear();
}

void SetResult(const char* function, std::uint32_t result) {
  STUB_LOCKED;
  // A later script for the same name replaces the earlier one; 0 acts as if nothing were scripted.
  s.results[Text(function)] = result;
}

void SetSpoolerRows(std::uint32_t count) {
  STUB_LOCKED;
  s.spoolerRows = count;
}

void SetSpoolerObjectType(std::uint32_t type) {
  STUB_LOCKED;
  s.spoolerObjectType = type;
}

std::uint32_t CallCount() {
  STUB_LOCKED;
  return static_cast<std::uint32_t>(s.calls.size());
}

const char* Call(std::uint32_t index) {
  STUB_LOCKED;
  // Copied so that the returned pointer does not depend on the vector, which may move its strings
  // when it grows. An index past the end gives an empty string.
  s.lastCall = index < s.calls.size() ? s.calls[index] : "";
  return s.lastCall.c_str();
}

std::uint32_t LiveObjects() {
  STUB_LOCKED;
  // Sessions are in neither container, so a missing logoff does not show up in this count.
  return static_cast<std::uint32_t>(s.live.size() + s.buffers.size());
}

// The order must match the members of MapiStubControl. Some neighbours share a signature, such as
// SetSpoolerRows and SetSpoolerObjectType, so swapping them would still compile.
const MapiStubControl kControls = {Reset,     SetResult, SetSpoolerRows, SetSpoolerObjectType,
                                   CallCount, Call,      LiveObjects};

}  // namespace

MAPI_EXPORT const MapiStubControl* MapiStubControls() { return &kControls; }

MAPI_EXPORT ULONG MAPILogon(ULONG uiParam, char* profileName, char*, FLAGS flags, ULONG, LHANDLE* session) {
  STUB_LOCKED;
  const ULONG result = Record(
      s, "MAPILogon", "ui=" + std::to_string(uiParam) + " profile=" + Text(profileName) + " flags=" + Hex(flags));
  // A handle is used up even by a failed logon, but only success registers it. If the first logon
  // is scripted to fail, the caller gets 1, calls with 1 are refused, and the next logon gets 2.
  const LHANDLE handle = s.nextSession++;
  if (session != nullptr) *session = handle;
  if (result == SUCCESS_SUCCESS) s.sessions[handle] = std::make_unique<StubSession>();
  return result;
}

MAPI_EXPORT ULONG MAPILogoff(LHANDLE session, ULONG uiParam, FLAGS flags, ULONG) {
  STUB_LOCKED;
  const ULONG result =
      RecordInSession(s, "MAPILogoff", session, "ui=" + std::to_string(uiParam) + " flags=" + Hex(flags));
  // Destroys the extended session as well, so pointers to it end here whatever their reference
  // count. A scripted failure leaves the session logged on.
  if (result == SUCCESS_SUCCESS) s.sessions.erase(session);
  return result;
}

MAPI_EXPORT ULONG MAPIFindNext(LHANDLE session, ULONG uiParam, char* messageType, char* seedMessageID, FLAGS flags,
                               ULONG, char* messageID) {
  STUB_LOCKED;
  const ULONG result = RecordInSession(s, "MAPIFindNext", session,
                                       "ui=" + std::to_string(uiParam) + " type=" + Text(messageType) +
                                           " seed=" + Text(seedMessageID) + " flags=" + Hex(flags));
  // The caller's buffer needs 13 bytes. The answer is the same each time, so a loop over messages
  // ends only once a test scripts a nonzero result.
  if (result == SUCCESS_SUCCESS && messageID != nullptr) std::strcpy(messageID, "next-message");
  return result;
}

MAPI_EXPORT ULONG MAPIReadMail(LHANDLE session, ULONG uiParam, char* messageID, FLAGS flags, ULONG,
                               MapiMessage** message) {
  STUB_LOCKED;
  const ULONG result = RecordInSession(
      s, "MAPIReadMail", session, "ui=" + std::to_string(uiParam) + " id=" + Text(messageID) + " flags=" + Hex(flags));
  // On failure the caller's pointer is left untouched. On success the subject repeats the
  // identifier, as in "message next-message", which shows which message was asked for.
  if (result != SUCCESS_SUCCESS || message == nullptr) return result;
  *message = NewBuffer(s, &MapiMessage::lpszSubject, "message " + Text(messageID));
  return result;
}

MAPI_EXPORT ULONG MAPISendMail(LHANDLE session, ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG) {
  STUB_LOCKED;
  return RecordInSession(s, "MAPISendMail", session,
                         "ui=" + std::to_string(uiParam) +
                             " subject=" + Text(message ? message->lpszSubject : nullptr) + " flags=" + Hex(flags));
}

MAPI_EXPORT ULONG MAPISendDocuments(ULONG uiParam, char* delimiters, char* filePaths, char* fileNames, ULONG) {
  STUB_LOCKED;
  // There is no session parameter, so Record is used directly and no logon is needed.
  return Record(s, "MAPISendDocuments",
                "ui=" + std::to_string(uiParam) + " delimiters=" + Text(delimiters) + " paths=" + Text(filePaths) +
                    " names=" + Text(fileNames));
}

MAPI_EXPORT ULONG MAPISaveMail(LHANDLE session, ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG,
                               char* messageID) {
  STUB_LOCKED;
  // The incoming identifier is logged before it is overwritten below, so it must be null or a
  // terminated string on entry.
  const ULONG result =
      RecordInSession(s, "MAPISaveMail", session,
                      "ui=" + std::to_string(uiParam) + " subject=" + Text(message ? message->lpszSubject : nullptr) +
                          " flags=" + Hex(flags) + " id=" + Text(messageID));
  if (result == SUCCESS_SUCCESS && messageID != nullptr) std::strcpy(messageID, "saved-message");
  return result;
}

MAPI_EXPORT ULONG MAPIDeleteMail(LHANDLE session, ULONG uiParam, char* messageID, FLAGS flags, ULONG) {
  STUB_LOCKED;
  return RecordInSession(s, "MAPIDeleteMail", session,
                         "ui=" + std::to_string(uiParam) + " id=" + Text(messageID) + " flags=" + Hex(flags));
}

MAPI_EXPORT ULONG MAPIFreeBuffer(void* memory) {
  STUB_LOCKED;
  // A scripted failure returns before the lookup, so the buffer stays registered and still counts
  // as live.
  const ULONG result = Record(s, "MAPIFreeBuffer", "");
  if (result != SUCCESS_SUCCESS) return result;
  const auto found = s.buffers.find(memory);
  // Only pointers made by NewBuffer are found; one already freed is gone from the map and ends
  // here as well.
  if (found == s.buffers.end()) return MAPI_E_FAILURE;
  found->second();
  s.buffers.erase(found);
  return result;
}

MAPI_EXPORT ULONG MAPIAddress(LHANDLE session, ULONG uiParam, char* caption, ULONG editFields, char* labels,
                              ULONG recipCount, MapiRecipDesc*, FLAGS flags, ULONG, ULONG* newRecipCount,
                              MapiRecipDesc** newRecips) {
  STUB_LOCKED;
  const ULONG result = RecordInSession(s, "MAPIAddress", session,
                                       "ui=" + std::to_string(uiParam) + " caption=" + Text(caption) +
                                           " fields=" + std::to_string(editFields) + " labels=" + Text(labels) +
                                           " recipients=" + std::to_string(recipCount) + " flags=" + Hex(flags));
  // Both outputs are needed, since the array is of no use without its length. The recipients
  // passed in affect only the log.
  if (result != SUCCESS_SUCCESS || newRecipCount == nullptr || newRecips == nullptr) return result;
  *newRecipCount = 1;
  *newRecips = NewBuffer(s, &MapiRecipDesc::lpszName, "chosen");
  return result;
}

MAPI_EXPORT ULONG MAPIDetails(LHANDLE session, ULONG uiParam, MapiRecipDesc* recip, FLAGS flags, ULONG) {
  STUB_LOCKED;
  return RecordInSession(
      s, "MAPIDetails", session,
      "ui=" + std::to_string(uiParam) + " name=" + Text(recip ? recip->lpszName : nullptr) + " flags=" + Hex(flags));
}

MAPI_EXPORT ULONG MAPIResolveName(LHANDLE session, ULONG uiParam, char* name, FLAGS flags, ULONG,
                                  MapiRecipDesc** recip) {
  STUB_LOCKED;
  const ULONG result = RecordInSession(
      s, "MAPIResolveName", session, "ui=" + std::to_string(uiParam) + " name=" + Text(name) + " flags=" + Hex(flags));
  if (result != SUCCESS_SUCCESS || recip == nullptr) return result;
  *recip = NewBuffer(s, &MapiRecipDesc::lpszName, Text(name));
  return result;
}

MAPI_EXPORT SCODE ScMAPIXFromSMAPI(LHANDLE session, ULONG flags, const IID* iface, IMAPISession** extended) {
  STUB_LOCKED;
  const auto result = static_cast<SCODE>(Record(
      s, "ScMAPIXFromSMAPI",
      "session=" + std::to_string(session) + " flags=" + Hex(flags) + " iid=" + (iface == nullptr ? "none" : "given")));
  // The session is looked up only after this test, so an unknown one goes unreported when there is
  // no output pointer. It then gives MAPI_E_CALL_FAILED, not the code RecordInSession uses.
  if (result < 0 || extended == nullptr) return result;
  const auto found = s.sessions.find(session);
  if (found == s.sessions.end()) return MAPI_E_CALL_FAILED;
  // The downcast holds because MAPILogon stores nothing but StubSession objects in the map.
  auto* object = static_cast<StubSession*>(found->second.get());
  object->AddRef();
  *extended = object;
  return result;
}

// Columns, restriction, sort order and limit are only written to the log. The number of rows comes
// from the script, so two scripted rows are returned even with a limit of 1.
MAPI_EXPORT HRESULT HrQueryAllRows(IMAPITable* table, SPropTagArray* columns, SRestriction* restriction,
                                   SSortOrderSet* sortOrder, long rowLimit, SRowSet** rows) {
  STUB_LOCKED;
  std::string query = "columns=";
  for (ULONG i = 0; columns != nullptr && i < columns->cValues; ++i) {
    if (i != 0) query += ',';
    query += Hex(columns->aulPropTag[i]);
  }
  query += " where=";
  if (restriction == nullptr) {
    query += "none";
  } else if (restriction->rt == RES_PROPERTY && restriction->resProperty.relop == RELOP_EQ &&
             restriction->resProperty.lpProp != nullptr) {
    query += Hex(restriction->resProperty.ulPropTag) + "==" + std::to_string(restriction->resProperty.lpProp->Value.l);
  } else {
    query += "other";
  }
  query += std::string(" sort=") + (sortOrder == nullptr ? "none" : "given") + " limit=" + std::to_string(rowLimit);
  const auto result = static_cast<HRESULT>(Record(s, "HrQueryAllRows", query));
  if (result < 0 || table == nullptr || rows == nullptr) return result;
  // One block: the row set, its rows, one entry identifier per row.
  const std::size_t count = s.spoolerRows;
  // With 2 rows the values start at sizeof(SRowSet) + 2 * sizeof(SRow). The rows begin earlier, at
  // aRow inside the header, so they end before the values. With 0 rows a valid empty set remains,
  // which still has to be freed.
  const std::size_t size = sizeof(SRowSet) + count * (sizeof(SRow) + sizeof(SPropValue));
  auto* set = static_cast<SRowSet*>(::operator new(size));
  std::memset(static_cast<void*>(set), 0, size);
  auto* rowsAt = reinterpret_cast<SRow*>(reinterpret_cast<char*>(set) + offsetof(SRowSet, aRow));
  auto* props = reinterpret_cast<SPropValue*>(reinterpret_cast<char*>(set) + sizeof(SRowSet) + count * sizeof(SRow));
  set->cRows = static_cast<ULONG>(count);
  for (std::size_t i = 0; i < count; ++i) {
    props[i].ulPropTag = PR_ENTRYID;
    // Leaves out the terminator, giving 7 bytes.
    props[i].Value.bin.cb = sizeof kSpoolerEntry - 1;
    props[i].Value.bin.lpb = reinterpret_cast<std::uint8_t*>(const_cast<char*>(kSpoolerEntry));
    rowsAt[i].cValues = 1;
    rowsAt[i].lpProps = &props[i];
  }
  s.live.insert(set);
  *rows = set;
  return result;
}

MAPI_EXPORT ULONG UlRelease(IUnknown* object) {
  if (object == nullptr) return 0;
  STUB_LOCKED;
  // A table or status object may be deleted by this call; an extended session only has its count
  // lowered.
  return object->Release();
}

MAPI_EXPORT void FreeProws(SRowSet* rows) {
  if (rows == nullptr) return;
  STUB_LOCKED;
  // One delete frees everything, as rows and values share the block. A pointer that is not
  // registered is ignored.
  if (s.live.erase(rows) != 0) ::operator delete(rows);
}
