// Log identifiers and the process error log's static entry points.
#pragma once

#include <ostream>
#include <sstream>

#include "platform/qoutil/qoutil.h"
#include "security/system/qosysapi.h"

// Names a process, a module or a level of a log record. Identifiers are equal
// when their hashes are; the name only serves output.
class QOSYSTEM32_API CLogID : public CHashID {
 public:
  // Hash 0, name "noname".
  CLogID();
  // The hash of the name, and the name.
  CLogID(const char* name);
  // The given hash, name "noname".
  explicit CLogID(unsigned int hash);
  CLogID(const CLogID& other);
  CLogID& operator=(const CLogID& other);
  ~CLogID() override;

  JString asString() const;
  // The hash as 4 bytes, least significant first.
  void write(std::ostream& out) const;

 private:
  JString m_name;
};

// The process error log. Any code of the library logs through the static entry
// points; while no process error log exists they write nothing and return 0.
class QOSYSTEM32_API CErrorLog {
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

  // 1 when the record was written, 0 when the filters refused it or no
  // process error log exists.
  static int Log(const CLogID& module, const CLogID& level, unsigned int number, const char* text);
  // Appends a NUL to the stream (always), then logs its text.
  static int Log(const CLogID& module, const CLogID& level, unsigned int number, std::ostringstream& text);
  // Whether a record of that module and level would be written.
  static int WillLog(const CLogID& module, const CLogID& level);

  virtual ~CErrorLog();

 protected:
  CErrorLog() = default;
  CErrorLog(const CErrorLog&) = delete;
  CErrorLog& operator=(const CErrorLog&) = delete;

  // The logger behind the entry points: the filter test, and the writing of
  // one record (1 written, 0 refused).
  virtual int doWillLog(const CLogID& module, const CLogID& level) = 0;
  virtual int doLog(const CLogID& module, const CLogID& level, unsigned int number, const char* text) = 0;

  // The one process error log, null while there is none.
  static CErrorLog* m_Self;
};
