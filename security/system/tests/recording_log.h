// A process error log for tests: keeps its records in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "security/system/logid.h"

struct LogRecord {
  unsigned int module;
  unsigned int level;
  unsigned int number;
  std::string text;
};

// A process error log that keeps its records in memory and passes the levels
// it is told to.
class CRecordingLog : public CErrorLog {
 public:
  explicit CRecordingLog(std::vector<CLogID> levels) : m_levels(std::move(levels)) { m_Self = this; }
  ~CRecordingLog() override { m_Self = nullptr; }

  std::vector<LogRecord> records;

 protected:
  int doWillLog(const CLogID&, const CLogID& level) override {
    for (const CLogID& l : m_levels)
      if (l == level) return 1;
    return 0;
  }
  int doLog(const CLogID& module, const CLogID& level, unsigned int number, const char* text) override {
    if (!doWillLog(module, level)) return 0;
    records.push_back({module.hash(), level.hash(), number, text ? text : "(null)"});
    return 1;
  }

 private:
  std::vector<CLogID> m_levels;
};
