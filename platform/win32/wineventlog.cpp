/*
 * Routes the reports of registered event sources to one sink for the process, the built-in syslog
 * one unless another is installed. A handle is the address of an EventSource held in a shared set,
 * and reporting or closing first looks that address up, so an unknown handle is refused without
 * being read. One mutex guards the set and the installed sink, and it stays held while a sink
 * runs, so a sink must not call back into these functions.
 */
#include "platform/win32/wineventlog.h"

#include <syslog.h>

#include <memory>
#include <mutex>
#include <set>

namespace {

struct EventSource {
  std::string name;
};

// The system log. openlog keeps the name it is given, so every name opened
// stays here for the life of the process.
class SyslogSink : public win32eventlog::EventSink {
 public:
  void opened(const std::string& source) override {
    // A set element does not move when others are inserted, so this pointer and its c_str stay
    // valid; a name opened before yields the element already there.
    m_open = &*m_names.insert(source).first;
    ::openlog(m_open->c_str(), LOG_PID, LOG_USER);
  }
  void reported(const std::string&, WORD type, DWORD eventId, const std::vector<std::string>& strings) override {
    const int priority = type == EVENTLOG_ERROR_TYPE ? LOG_ERR : type == EVENTLOG_WARNING_TYPE ? LOG_WARNING : LOG_INFO;
    ::syslog(priority, "%s", win32eventlog::EventText(eventId, strings).c_str());
  }
  void closed(const std::string& source) override {
    // Only the name opened last closes the log: with A then B opened, closing A leaves B's log
    // open.
    if (m_open == nullptr || *m_open != source) return;
    ::closelog();
    m_open = nullptr;
  }

 private:
  std::set<std::string> m_names;
  const std::string* m_open = nullptr;
};

struct EventLogState {
  std::mutex lock;
  SyslogSink syslog;
  win32eventlog::EventSink* installed = nullptr;
  std::set<EventSource*> sources;

  // Call with the lock held, as SetEventSink may change the installed sink.
  win32eventlog::EventSink& sink() { return installed != nullptr ? *installed : syslog; }
};

EventLogState& TheEventLogState() {
  static EventLogState state;
  return state;
}

}  // namespace

HANDLE RegisterEventSource(const char* server, const char* sourceName) {
  if ((server != nullptr && *server != '\0') || sourceName == nullptr || *sourceName == '\0') return nullptr;
  EventLogState& s = TheEventLogState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto source = std::make_unique<EventSource>(EventSource{sourceName});
  s.sink().opened(source->name);
  s.sources.insert(source.get());
  return source.release();
}

BOOL DeregisterEventSource(HANDLE handle) {
  EventLogState& s = TheEventLogState();
  std::lock_guard<std::mutex> hold(s.lock);
  const auto found = s.sources.find(static_cast<EventSource*>(handle));
  if (found == s.sources.end()) return 0;
  // Ownership is taken before the erase, which invalidates the iterator; the name is still needed
  // for closed().
  std::unique_ptr<EventSource> source(*found);
  s.sources.erase(found);
  s.sink().closed(source->name);
  return 1;
}

BOOL ReportEvent(HANDLE handle, WORD type, WORD, DWORD eventId, void*, WORD numStrings, DWORD, const char** strings,
                 void*) {
  EventLogState& s = TheEventLogState();
  std::lock_guard<std::mutex> hold(s.lock);
  const auto found = s.sources.find(static_cast<EventSource*>(handle));
  if (found == s.sources.end()) return 0;
  std::vector<std::string> texts;
  for (WORD i = 0; strings != nullptr && i < numStrings; ++i) texts.emplace_back(strings[i] ? strings[i] : "");
  s.sink().reported((*found)->name, type, eventId, texts);
  return 1;
}

namespace win32eventlog {

EventSink::~EventSink() = default;

EventSink* SetEventSink(EventSink* sink) {
  EventLogState& s = TheEventLogState();
  std::lock_guard<std::mutex> hold(s.lock);
  EventSink* previous = s.installed;
  s.installed = sink;
  return previous;
}

std::string EventText(DWORD eventId, const std::vector<std::string>& strings) {
  std::string text;
  for (const std::string& s : strings) {
    // Skipping empty strings avoids doubled blanks: "a", "", "b" gives "a b".
    if (s.empty()) continue;
    if (!text.empty()) text += ' ';
    text += s;
  }
  return text.empty() ? "event id " + std::to_string(eventId) : text;
}

}  // namespace win32eventlog
