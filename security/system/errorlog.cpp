/*
 * Routes static logging calls to the single live logger in m_Self, which the constructor claims
 * and the destructor clears. While there is none, the static calls return 0. Otherwise they
 * forward to the instance, where records of logged exceptions skip the ordinary filter.
 */
#include "security/system/errorlog.h"

#include <string>

#include "security/system/qoexception.h"

const CLogID CErrorLog::Startup("startup");
const CLogID CErrorLog::Fatal("fatal");
const CLogID CErrorLog::Warning("warning");
const CLogID CErrorLog::Bug("bug");
const CLogID CErrorLog::Information("information");
const CLogID CErrorLog::Diagnostic("diagnostic");
const CLogID CErrorLog::Constructor("constructor");
const CLogID CErrorLog::Destructor("destructor");
const CLogID CErrorLog::Tracking("tracking");
const CLogID CErrorLog::Exception("exception");

CErrorLog* CErrorLog::m_Self = nullptr;

CErrorLog::CErrorLog(const CLogID& process, CLogFile* sink, CConfigFile* config) : CLogger(process, sink, config) {
  // Must come before m_Self is set: a throw here skips this class's destructor, so the pointer to
  // the log already alive stays intact.
  if (m_Self != nullptr)
    throw new CAlreadyExistsException(__FILE_NAME__, __LINE__, "CErrorLog is a singleton object", 0);
  m_Self = this;
  addModule(CLoggedException::Exception);
  addLevel(Exception);
}

CErrorLog::~CErrorLog() { m_Self = nullptr; }

int CErrorLog::doWillLog(const CLogID& module, const CLogID& level) {
  if (module == CLoggedException::Exception && level == Exception) return 1;
  return CLogger::doWillLog(module, level);
}

int CErrorLog::Log(const CLogID& module, const CLogID& level, unsigned int number, const char* text) {
  if (!m_Self) return 0;
  return m_Self->doLog(module, level, number, text);
}

int CErrorLog::Log(const CLogID& module, const CLogID& level, unsigned int number, std::ostringstream& text) {
  // Done before the null test, so the stream changes even without a log. Since c_str() is read up
  // to the first NUL, a stream reused without a reset logs its first text again.
  text << '\0';
  if (!m_Self) return 0;
  const std::string buffer = text.str();
  return m_Self->doLog(module, level, number, buffer.c_str());
}

int CErrorLog::WillLog(const CLogID& module, const CLogID& level) {
  if (!m_Self) return 0;
  return m_Self->doWillLog(module, level);
}
