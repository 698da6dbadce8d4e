// The application event log: event sources and their reports, written to a
// process-wide sink. The default sink is the system log (syslog): a source
// opens it under its name (openlog with LOG_PID, facility LOG_USER), and
// error, warning and information entries go at LOG_ERR, LOG_WARNING and
// LOG_INFO. There are no message files: an entry's text is its insertion
// strings, or "event id N" when they are all empty.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/winfiles.h"
#include "platform/win32/wintypes.h"

// Entry types.
constexpr WORD EVENTLOG_SUCCESS = 0x0000;
constexpr WORD EVENTLOG_ERROR_TYPE = 0x0001;
constexpr WORD EVENTLOG_WARNING_TYPE = 0x0002;
constexpr WORD EVENTLOG_INFORMATION_TYPE = 0x0004;

// A handle on the source of that name, on the local machine (a null or empty
// server); null for an empty name or another machine.
HANDLE RegisterEventSource(const char* server, const char* sourceName);
// FALSE for a handle that RegisterEventSource did not give or that is closed.
BOOL DeregisterEventSource(HANDLE source);
// One entry with `numStrings` insertion strings (a null string counts as
// empty); the category, user and raw data are not kept. FALSE for a handle
// that is not registered.
BOOL ReportEvent(HANDLE source, WORD type, WORD category, DWORD eventId, void* userSid, WORD numStrings, DWORD dataSize,
                 const char** strings, void* rawData);

namespace win32eventlog {

// Where the entries of every source of the process go.
class EventSink {
 public:
  virtual ~EventSink();
  virtual void opened(const std::string& source) = 0;
  virtual void reported(const std::string& source, WORD type, DWORD eventId,
                        const std::vector<std::string>& strings) = 0;
  virtual void closed(const std::string& source) = 0;
};

// Puts `sink` (the caller's; null for the system log) in place and gives the
// sink that was in place (null for the system log).
EventSink* SetEventSink(EventSink* sink);

// The text of an entry: its non-empty insertion strings joined by blanks, or
// "event id N" (N in decimal) when there is none.
std::string EventText(DWORD eventId, const std::vector<std::string>& strings);

}  // namespace win32eventlog
