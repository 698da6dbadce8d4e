// Log sinks and a process error log for tests: records kept in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "security/system/errorlog.h"

struct LogRecord {
  unsigned int process;
  unsigned int module;
  unsigned int level;
  unsigned int number;
  std::string text;
};

// A sink that appends its records to a list of the caller's; a null text is
// kept as "(null)".
class CRecordingSink : public CLogFile {
 public:
  explicit CRecordingSink(std::vector<LogRecord>& records) : m_records(records) {}

  void write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
             const char* text) override {
    m_records.push_back({process.hash(), module.hash(), level.hash(), number, text ? text : "(null)"});
  }

 private:
  std::vector<LogRecord>& m_records;
};

struct RecordList {
  std::vector<LogRecord> records;
};

// A process error log that keeps its records in memory and passes the levels
// it is told to, whatever the module.
class CRecordingLog : public RecordList, public CErrorLog {
 public:
  explicit CRecordingLog(std::vector<CLogID> levels)
      : CErrorLog(CLogID("test"), new CRecordingSink(records), nullptr), m_levels(std::move(levels)) {}

 protected:
  int doWillLog(const CLogID&, const CLogID& level) override {
    for (const CLogID& l : m_levels)
      if (l == level) return 1;
    return 0;
  }

 private:
  std::vector<CLogID> m_levels;
};
