// The process error log: the one logger of the process, and the static entry
// points through which any code of the library logs without holding it.
#pragma once

#include <sstream>

#include "security/system/logger.h"
#include "security/system/qosysapi.h"

class QOSYSTEM32_API CErrorLog : public CLogger {
 public:
  // Levels.
  static const CLogID Startup;
  static const CLogID Fatal;
  static const CLogID Warning;
  static const CLogID Bug;
  static const CLogID Information;
  static const CLogID Diagnostic;
  static const CLogID Constructor;
  static const CLogID Destructor;
  static const CLogID Tracking;
  static const CLogID Exception;

  // A CLogger (the store may be null) that becomes the process error log and
  // lets the records of logged exceptions through whatever the store says.
  // While another process error log exists, raises CAlreadyExistsException
  // "CErrorLog is a singleton object" (and the sink is deleted).
  CErrorLog(const CLogID& process, CLogFile* sink, CConfigFile* config);
  // From now on nothing is logged until another process error log is made.
  ~CErrorLog() override;

  // 1 when the record was written, 0 when the filters refused it or no
  // process error log exists.
  static int Log(const CLogID& module, const CLogID& level, unsigned int number, const char* text);
  // Appends a NUL to the stream (always), then logs its text.
  static int Log(const CLogID& module, const CLogID& level, unsigned int number, std::ostringstream& text);
  // Whether a record of that module and level would be written.
  static int WillLog(const CLogID& module, const CLogID& level);

 protected:
  // Records of logged exceptions always pass; others by the logger's rule.
  int doWillLog(const CLogID& module, const CLogID& level) override;

  // The one process error log, null while there is none.
  static CErrorLog* m_Self;
};
