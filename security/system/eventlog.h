// The application event log: one event source for the whole process, and
// reports of fatal errors, warnings and information through it.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winregistry.h"
#include "security/system/qosysapi.h"

// Every NTEventLog shares the one source of the process: destroying any of
// them deregisters it. Register before other threads report and deregister
// after they stop; reports may come from any thread.
class QOSYSTEM32_API NTEventLog {
 public:
  NTEventLog();
  // RegisterApp with the same arguments; the result is not examined.
  NTEventLog(const JString& messageFile, const JString& sourceName);
  NTEventLog(HKEY root, const JString& keyPath, const JString& valueName, const JString& sourceName);
  NTEventLog(const NTEventLog& other);
  NTEventLog& operator=(const NTEventLog& other);
  // DeregisterApp.
  ~NTEventLog();

  // Writes the source's entry under the local machine's
  // "SYSTEM\CurrentControlSet\Services\EventLog\Application\<source>"
  // ("EventMessageFile" and "TypesSupported" 7) and registers the source:
  // 0, or 254 when a source is registered already or a step fails (as it
  // does without the right to write the local machine's keys).
  unsigned short RegisterApp(const JString& messageFile, const JString& sourceName);
  // The same with the message file read from the value `valueName` of the
  // registry key `keyPath` below `root`; 254 when it cannot be read.
  unsigned short RegisterApp(HKEY root, const JString& keyPath, const JString& valueName, const JString& sourceName);
  // 0 when no source is left registered, 254 when deregistering failed.
  unsigned short DeregisterApp();

  // One entry of type error, warning or information: by text (event id with
  // every bit set, the text as its insertion string) or by message number
  // (with one empty insertion string). Nothing without a source.
  static void Fatal(const JString& text);
  static void Warning(const JString& text);
  static void Info(const JString& text);
  static void Fatal(unsigned int id);
  static void Warning(unsigned int id);
  static void Info(unsigned int id);
  // Nothing.
  static void Debug(const JString& text);
  static void Debug(unsigned int id);

 private:
  static void event(const JString& text, unsigned short type);
  static void event(unsigned int id, unsigned short type);

  static HANDLE m_hEventLog;
};
