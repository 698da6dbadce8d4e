#include "security/system/logid.h"

#include <string>

namespace {
const char* const kNoName = "noname";
}

CLogID::CLogID() : CHashID(0), m_name(kNoName) {}

CLogID::CLogID(const char* name) : CHashID(CHashID::Hash(name)), m_name(name) {}

CLogID::CLogID(unsigned int hash) : CHashID(hash), m_name(kNoName) {}

CLogID::CLogID(const CLogID& other) = default;

CLogID& CLogID::operator=(const CLogID& other) = default;

CLogID::~CLogID() = default;

JString CLogID::asString() const { return m_name; }

void CLogID::write(std::ostream& out) const {
  const unsigned int h = m_hash;
  const char bytes[4] = {static_cast<char>(h & 0xFF), static_cast<char>((h >> 8) & 0xFF),
                         static_cast<char>((h >> 16) & 0xFF), static_cast<char>((h >> 24) & 0xFF)};
  out.write(bytes, sizeof bytes);
}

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

CErrorLog::~CErrorLog() = default;

int CErrorLog::Log(const CLogID& module, const CLogID& level, unsigned int number, const char* text) {
  if (!m_Self) return 0;
  return m_Self->doLog(module, level, number, text);
}

int CErrorLog::Log(const CLogID& module, const CLogID& level, unsigned int number, std::ostringstream& text) {
  text << '\0';
  if (!m_Self) return 0;
  const std::string buffer = text.str();
  return m_Self->doLog(module, level, number, buffer.c_str());
}

int CErrorLog::WillLog(const CLogID& module, const CLogID& level) {
  if (!m_Self) return 0;
  return m_Self->doWillLog(module, level);
}
