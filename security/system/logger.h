// Log files and the logger: a CLogger passes the records that its module and
// level filters let through to a log sink, a CLogFile.
#pragma once

#include <memory>
#include <ostream>
#include <set>

#include "platform/qoutil/qoutil.h"
#include "security/system/critsect.h"
#include "security/system/logid.h"
#include "security/system/qosysapi.h"

class CConfigFile;

// Where a logger's records go.
class QOSYSTEM32_API CLogFile {
 public:
  CLogFile() = default;
  CLogFile(const CLogFile&) {}
  CLogFile& operator=(const CLogFile&) { return *this; }
  virtual ~CLogFile();

  // One record; the text may be null.
  virtual void write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
                     const char* text) = 0;
};

namespace qosystem_detail {

// The stream of a log file and whether the file owns it. A copy shares the
// stream without owning it, so that the stream is deleted exactly once, by
// the sink that received it; a copy must not outlive that sink.
class LogStream {
 public:
  LogStream(std::ostream* stream, int ownsStream) : m_stream(stream), m_ownsStream(ownsStream) {}
  LogStream(const LogStream& other) : m_stream(other.m_stream), m_ownsStream(0) {}
  LogStream& operator=(const LogStream& other);
  ~LogStream() { release(); }

  std::ostream* stream() const { return m_stream; }

 private:
  // Deletes the stream when it is owned, and forgets it.
  void release();

  std::ostream* m_stream;
  int m_ownsStream;
};

}  // namespace qosystem_detail

// A readable log: two lines per record,
//   Fri Jun 05 07:43:43 1998 [process] (level, number)
//   <tab>module::text
// each ended by the stream's end of line. A file opened by name is a text
// file: its line feeds reach the disk as CR LF.
class QOSYSTEM32_API CTextLogFile : public CLogFile {
 public:
  // Appends to the file (created when missing); raises CLogFailedException
  // "CTextLogFile::CTextLogFile bad stream" when it cannot be opened.
  explicit CTextLogFile(const char* fileName);
  // The stream is checked only when written to; a non-zero flag hands it over.
  CTextLogFile(std::ostream* stream, int ownsStream);
  CTextLogFile(const CTextLogFile& other);
  CTextLogFile& operator=(const CTextLogFile& other);
  ~CTextLogFile() override;

  // Raises CLogFailedException "CTextLogFile::write bad stream" when the
  // stream is not good before, "CTextLogFile::write failed to write" when it
  // failed after.
  void write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
             const char* text) override;

 private:
  qosystem_detail::LogStream m_stream;
};

// A compact log: the date to the hour, then the identifiers as raw hashes:
//   Fri Jun 05 07 1998 <blank> process level "\n\t" module number text "\n"
// each hash and the number as 4 bytes, least significant first; a null text
// writes no text bytes.
class QOSYSTEM32_API CFlatLogFile : public CLogFile {
 public:
  // Starts the file empty; raises CLogFailedException
  // "CFlatLogFile::CFlatLogFile bad stream" when it cannot be opened.
  explicit CFlatLogFile(const char* fileName);
  // Raises the same when the stream is not good (deleting it when it was
  // handed over).
  CFlatLogFile(std::ostream* stream, int ownsStream);
  CFlatLogFile(const CFlatLogFile& other);
  CFlatLogFile& operator=(const CFlatLogFile& other);
  ~CFlatLogFile() override;

  // As CTextLogFile::write, with "CFlatLogFile::write ..." texts.
  void write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
             const char* text) override;

 private:
  qosystem_detail::LogStream m_stream;
};

// Writes the records of one process to a sink, through two filters read from
// a configuration store: "log all modules" (a number; 0: the module set lists
// the modules that are logged, otherwise those that are not), "modules" and
// "levels" (comma-separated names). A record passes when its module passes
// the module filter and its level is in the level set. Any thread may log.
class QOSYSTEM32_API CLogger {
 public:
  // Takes the sink over (a null sink makes a logger that writes nothing) and
  // reads the filters from the store's current path (none without a store).
  // When the levels hold "startup", writes the record "Start logfile" (module
  // "noname", number 0) at once. A failure of the store or of the sink leaves
  // the constructor, and the sink is deleted.
  CLogger(const CLogID& process, CLogFile* sink, CConfigFile* config);
  CLogger(const CLogger&) = delete;
  CLogger& operator=(const CLogger&) = delete;
  // Deletes the sink.
  virtual ~CLogger();

  void addModule(const CLogID& id);
  void removeModule(const CLogID& id);
  void addLevel(const CLogID& id);
  void removeLevel(const CLogID& id);

  // The log-all flag and the levels text of a store; false, with the
  // arguments as they were, when the store has no "log all modules", and
  // false when it has no "levels" text or cannot be read.
  static bool readReg(CConfigFile& config, bool& logAll, JString& levels);
  // Writes nothing: false.
  static bool writeReg(CConfigFile& config, bool logAll, JString levels);

 protected:
  // 1 when the record passed the filters and went to the sink, else 0; the
  // sink's CLogFailedException passes through.
  int doLog(const CLogID& module, const CLogID& level, unsigned int number, const char* text);
  // The filter rule: 1 or 0.
  virtual int doWillLog(const CLogID& module, const CLogID& level);

 private:
  // Adds the identifiers of the comma-separated list in `key` of the store.
  void extractLogIDs(CConfigFile& config, const char* key, void (CLogger::*add)(const CLogID&));

  CriticalSection m_lock;
  unsigned int m_logAllModules = 0;
  std::set<CLogID> m_modules;
  std::set<CLogID> m_levels;
  CLogID m_process;
  std::unique_ptr<CLogFile> m_sink;
};
