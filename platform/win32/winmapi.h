// The mail system's interface as the libraries use it: the Simple MAPI
// functions of MAPI32.DLL, which a caller binds by name at run time, the
// records they pass, and the part of the extended interface that flushes the
// mail spooler (a session's status table, its rows, and the status object).
// Only declarations: the library itself is loaded with LoadLibrary.
#pragma once

#include <cstdint>

#include "platform/win32/wintypes.h"

using ULONG = std::uint32_t;
using FLAGS = std::uint32_t;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
// A Simple MAPI session.
using LHANDLE = std::uint32_t;

// Results of the Simple MAPI functions.
constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_E_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_LOGIN_FAILURE = 3;
constexpr ULONG MAPI_E_INVALID_SESSION = 19;
// Results of the extended interface.
constexpr HRESULT S_OK = 0;
constexpr HRESULT MAPI_E_CALL_FAILED = static_cast<HRESULT>(0x80004005);
constexpr HRESULT MAPI_E_NOT_FOUND = static_cast<HRESULT>(0x8004010F);
constexpr HRESULT MAPI_W_ERRORS_RETURNED = 0x00040380;

struct MapiRecipDesc {
  ULONG ulReserved = 0;
  ULONG ulRecipClass = 0;
  char* lpszName = nullptr;
  char* lpszAddress = nullptr;
  ULONG ulEIDSize = 0;
  void* lpEntryID = nullptr;
};

struct MapiFileDesc {
  ULONG ulReserved = 0;
  ULONG flFlags = 0;
  ULONG nPosition = 0;
  char* lpszPathName = nullptr;
  char* lpszFileName = nullptr;
  void* lpFileType = nullptr;
};

struct MapiMessage {
  ULONG ulReserved = 0;
  char* lpszSubject = nullptr;
  char* lpszNoteText = nullptr;
  char* lpszMessageType = nullptr;
  char* lpszDateReceived = nullptr;
  char* lpszConversationID = nullptr;
  FLAGS flFlags = 0;
  MapiRecipDesc* lpOriginator = nullptr;
  ULONG nRecipCount = 0;
  MapiRecipDesc* lpRecips = nullptr;
  ULONG nFileCount = 0;
  MapiFileDesc* lpFiles = nullptr;
};

// The Simple MAPI functions, by their export names.
using LPMAPILOGON = ULONG (*)(ULONG uiParam, char* profileName, char* password, FLAGS flags, ULONG reserved,
                              LHANDLE* session);
using LPMAPILOGOFF = ULONG (*)(LHANDLE session, ULONG uiParam, FLAGS flags, ULONG reserved);
using LPMAPIFINDNEXT = ULONG (*)(LHANDLE session, ULONG uiParam, char* messageType, char* seedMessageID, FLAGS flags,
                                 ULONG reserved, char* messageID);
using LPMAPIREADMAIL = ULONG (*)(LHANDLE session, ULONG uiParam, char* messageID, FLAGS flags, ULONG reserved,
                                 MapiMessage** message);
using LPMAPISENDMAIL = ULONG (*)(LHANDLE session, ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG reserved);
using LPMAPISENDDOCUMENTS = ULONG (*)(ULONG uiParam, char* delimiters, char* filePaths, char* fileNames,
                                      ULONG reserved);
using LPMAPISAVEMAIL = ULONG (*)(LHANDLE session, ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG reserved,
                                 char* messageID);
using LPMAPIDELETEMAIL = ULONG (*)(LHANDLE session, ULONG uiParam, char* messageID, FLAGS flags, ULONG reserved);
using LPMAPIFREEBUFFER = ULONG (*)(void* memory);
using LPMAPIADDRESS = ULONG (*)(LHANDLE session, ULONG uiParam, char* caption, ULONG editFields, char* labels,
                                ULONG recipCount, MapiRecipDesc* recips, FLAGS flags, ULONG reserved,
                                ULONG* newRecipCount, MapiRecipDesc** newRecips);
using LPMAPIDETAILS = ULONG (*)(LHANDLE session, ULONG uiParam, MapiRecipDesc* recip, FLAGS flags, ULONG reserved);
using LPMAPIRESOLVENAME = ULONG (*)(LHANDLE session, ULONG uiParam, char* name, FLAGS flags, ULONG reserved,
                                    MapiRecipDesc** recip);

// The extended interface: objects counted by reference.
struct IID {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};
};

class IUnknown {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

// A table of rows; read with HrQueryAllRows.
class IMAPITable : public IUnknown {
 protected:
  ~IMAPITable() = default;
};

// A status object: here the mail spooler's.
class IMAPIStatus : public IUnknown {
 public:
  virtual HRESULT FlushQueues(ULONG uiParam, ULONG targetTransportSize, void* targetTransport, ULONG flags) = 0;

 protected:
  ~IMAPIStatus() = default;
};

class IMAPISession : public IUnknown {
 public:
  virtual HRESULT GetStatusTable(ULONG flags, IMAPITable** table) = 0;
  virtual HRESULT OpenEntry(ULONG entryIDSize, void* entryID, const IID* iface, ULONG flags, ULONG* objectType,
                            IUnknown** object) = 0;

 protected:
  ~IMAPISession() = default;
};

// Property tags, object types and flags.
constexpr ULONG PR_ENTRYID = 0x0FFF0102;
constexpr ULONG PR_RESOURCE_TYPE = 0x3E030003;
constexpr ULONG MAPI_SPOOLER = 37;
constexpr ULONG MAPI_STATUS = 10;
constexpr ULONG MAPI_BEST_ACCESS = 0x00000010;

struct SBinary {
  ULONG cb = 0;
  std::uint8_t* lpb = nullptr;
};

struct SPropValue {
  ULONG ulPropTag = 0;
  ULONG dwAlignPad = 0;
  union {
    ULONG l;
    SBinary bin;
  } Value = {0};
};

struct SPropTagArray {
  ULONG cValues = 0;
  ULONG aulPropTag[1] = {};
};

// A restriction: only a property's comparison with a value has a form here.
constexpr ULONG RES_PROPERTY = 4;
constexpr ULONG RELOP_EQ = 4;

struct SPropertyRestriction {
  ULONG relop = 0;
  ULONG ulPropTag = 0;
  SPropValue* lpProp = nullptr;
};

struct SRestriction {
  ULONG rt = 0;
  SPropertyRestriction resProperty;
};

struct SSortOrderSet;

struct SRow {
  ULONG ulAdrEntryPad = 0;
  ULONG cValues = 0;
  SPropValue* lpProps = nullptr;
};

struct SRowSet {
  ULONG cRows = 0;
  SRow aRow[1];
};

// The extended functions of MAPI32.DLL, by their export names.
using LPSCMAPIXFROMSMAPI = SCODE (*)(LHANDLE session, ULONG flags, const IID* iface, IMAPISession** extended);
using LPHRQUERYALLROWS = HRESULT (*)(IMAPITable* table, SPropTagArray* columns, SRestriction* restriction,
                                     SSortOrderSet* sortOrder, long rowLimit, SRowSet** rows);
using LPULRELEASE = ULONG (*)(IUnknown* object);
using LPFREEPROWS = void (*)(SRowSet* rows);
