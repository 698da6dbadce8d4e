/*
 * Registers the process as an event source and reports entries through it. Registration first
 * writes the source's registry entry, then opens the source and keeps its handle in a static
 * member that all objects share. Reports test that handle and silently do nothing while it is
 * null. No lock guards it, so registering and deregistering must not overlap with reports.
 */
#include "security/system/eventlog.h"

#include <string>

#include "platform/win32/wineventlog.h"
#include "security/system/configfile.h"
#include "security/system/qoexception.h"

namespace {

constexpr unsigned short kFailed = 254;
const char* const kApplicationKey = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\";
// Error, warning and information entries.
constexpr DWORD kTypesSupported = EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE | EVENTLOG_INFORMATION_TYPE;
// The event id of a report by text.
constexpr DWORD kTextEventId = 0xFFFFFFFF;
constexpr unsigned int kMessageFileSize = 500;

// Writes the source's registry entry; false when a step fails.
bool WriteSourceEntry(const JString& messageFile, const JString& sourceName) {
  // The prefix already ends in a backslash, so a source named "Backup" gives a key ending in
  // "\Application\Backup".
  const std::string keyPath = kApplicationKey + std::string(sourceName.c_str());
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                     &key, nullptr) != ERROR_SUCCESS)
    return false;
  const DWORD types = kTypesSupported;
  // The first failure stops the chain, yet the key is closed on either outcome. The string length
  // is passed with 1 added because the registry expects the terminating zero to be counted.
  const bool written =
      RegSetValueEx(key, "EventMessageFile", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(messageFile.c_str()),
                    messageFile.length() + 1) == ERROR_SUCCESS &&
      RegSetValueEx(key, "TypesSupported", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&types), sizeof types) ==
          ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

}  // namespace

HANDLE NTEventLog::m_hEventLog = nullptr;

NTEventLog::NTEventLog() = default;

NTEventLog::NTEventLog(const JString& messageFile, const JString& sourceName) { RegisterApp(messageFile, sourceName); }

NTEventLog::NTEventLog(HKEY root, const JString& keyPath, const JString& valueName, const JString& sourceName) {
  RegisterApp(root, keyPath, valueName, sourceName);
}

NTEventLog::NTEventLog(const NTEventLog&) = default;

// There is no state per object to copy; the handle is static.
NTEventLog& NTEventLog::operator=(const NTEventLog&) { return *this; }

NTEventLog::~NTEventLog() { DeregisterApp(); }

// The handle is stored only after both steps succeed, so a failed call leaves it null and can be
// repeated. A registry entry written before the source failed to open stays in place.
unsigned short NTEventLog::RegisterApp(const JString& messageFile, const JString& sourceName) {
  if (m_hEventLog != nullptr) return kFailed;
  if (!WriteSourceEntry(messageFile, sourceName)) return kFailed;
  HANDLE source = RegisterEventSource(nullptr, sourceName.c_str());
  if (source == nullptr) return kFailed;
  m_hEventLog = source;
  return 0;
}

unsigned short NTEventLog::RegisterApp(HKEY root, const JString& keyPath, const JString& valueName,
                                       const JString& sourceName) {
  char messageFile[kMessageFileSize];
  try {
    CRegistryConfig config(keyPath.c_str(), root);
    config.readStringEx(valueName.c_str(), messageFile, sizeof messageFile, nullptr);
  } catch (CInvalidConfigException* e) {
    e->Delete();
    return kFailed;
  }
  return RegisterApp(JString(messageFile), sourceName);
}

unsigned short NTEventLog::DeregisterApp() {
  if (m_hEventLog == nullptr) return 0;
  // On failure the handle is kept, so a later call can try again and RegisterApp goes on refusing
  // a second source.
  if (!DeregisterEventSource(m_hEventLog)) return kFailed;
  m_hEventLog = nullptr;
  return 0;
}

void NTEventLog::Fatal(const JString& text) { event(text, EVENTLOG_ERROR_TYPE); }
void NTEventLog::Warning(const JString& text) { event(text, EVENTLOG_WARNING_TYPE); }
void NTEventLog::Info(const JString& text) { event(text, EVENTLOG_INFORMATION_TYPE); }
void NTEventLog::Fatal(unsigned int id) { event(id, EVENTLOG_ERROR_TYPE); }
void NTEventLog::Warning(unsigned int id) { event(id, EVENTLOG_WARNING_TYPE); }
void NTEventLog::Info(unsigned int id) { event(id, EVENTLOG_INFORMATION_TYPE); }
void NTEventLog::Debug(const JString&) {}
void NTEventLog::Debug(unsigned int) {}

void NTEventLog::event(const JString& text, unsigned short type) {
  if (m_hEventLog == nullptr) return;
  const char* strings[] = {text.c_str()};
  // The count of 1 must match the size of the strings array. The result is ignored, so a failed
  // report goes unnoticed by the caller.
  ReportEvent(m_hEventLog, type, 0, kTextEventId, nullptr, 1, 0, strings, nullptr);
}

void NTEventLog::event(unsigned int id, unsigned short type) {
  if (m_hEventLog == nullptr) return;
  const char* strings[] = {""};
  ReportEvent(m_hEventLog, type, 0, id, nullptr, 1, 0, strings, nullptr);
}
