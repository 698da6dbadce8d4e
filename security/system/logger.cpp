#include "security/system/logger.h"

#include <cctype>
#include <cstddef>

#include "security/system/configfile.h"
#include "security/system/errorlog.h"
#include "security/system/qoexception.h"

namespace {

// The buffers of the store reads and the longest entry of a filter list.
constexpr unsigned int kListBufferSize = 512;
constexpr unsigned int kLevelsBufferSize = 256;
constexpr std::size_t kMaxEntryLength = 63;

const char* const kLogAllModules = "log all modules";

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

CLogger::CLogger(const CLogID& process, CLogFile* sink, CConfigFile* config) : m_process(process), m_sink(sink) {
  if (config != nullptr) {
    config->readNumber(kLogAllModules, m_logAllModules, 0);
    extractLogIDs(*config, "modules", &CLogger::addModule);
    extractLogIDs(*config, "levels", &CLogger::addLevel);
  }
  // Before the logger is shared: no lock, no module filter.
  if (m_sink && m_levels.count(CErrorLog::Startup) != 0)
    m_sink->write(m_process, CLogID(), CErrorLog::Startup, 0, "Start logfile");
}

CLogger::~CLogger() = default;

void CLogger::addModule(const CLogID& id) {
  CriticalSectionLock hold(m_lock);
  m_modules.insert(id);
}

void CLogger::removeModule(const CLogID& id) {
  CriticalSectionLock hold(m_lock);
  m_modules.erase(id);
}

void CLogger::addLevel(const CLogID& id) {
  CriticalSectionLock hold(m_lock);
  m_levels.insert(id);
}

void CLogger::removeLevel(const CLogID& id) {
  CriticalSectionLock hold(m_lock);
  m_levels.erase(id);
}

int CLogger::doLog(const CLogID& module, const CLogID& level, unsigned int number, const char* text) {
  CriticalSectionLock hold(m_lock);
  if (!doWillLog(module, level) || !m_sink) return 0;
  m_sink->write(m_process, module, level, number, text);
  return 1;
}

int CLogger::doWillLog(const CLogID& module, const CLogID& level) {
  CriticalSectionLock hold(m_lock);
  const bool listed = m_modules.count(module) != 0;
  if (m_logAllModules != 0 ? listed : !listed) return 0;
  return m_levels.count(level) != 0 ? 1 : 0;
}

bool CLogger::readReg(CConfigFile& config, bool& logAll, JString& levels) {
  try {
    unsigned int value = 0;
    if (!config.readNumber(kLogAllModules, value, 0)) return false;
    logAll = value != 0;
    char buffer[kLevelsBufferSize];
    buffer[0] = '\0';
    config.readString("levels", buffer, sizeof buffer, nullptr);
    buffer[sizeof buffer - 1] = '\0';
    if (buffer[0] == '\0') return false;
    levels = buffer;
    return true;
  } catch (CInvalidConfigException* e) {
    e->Delete();
    return false;
  }
}

bool CLogger::writeReg(CConfigFile&, bool, JString) { return false; }

// Entries of at most 63 characters, each ended by a comma, by the end of the
// text, or by its 64th character (which is dropped); white space after the
// ending character is skipped, white space before a comma stays in the entry.
// An entry of nothing but white space is skipped.
void CLogger::extractLogIDs(CConfigFile& config, const char* key, void (CLogger::*add)(const CLogID&)) {
  char buffer[kListBufferSize];
  buffer[0] = '\0';
  config.readString(key, buffer, sizeof buffer, nullptr);
  buffer[sizeof buffer - 1] = '\0';
  const char* p = buffer;
  while (*p != '\0') {
    char entry[kMaxEntryLength + 1];
    std::size_t length = 0;
    bool blank = true;
    while (*p != '\0' && *p != ',' && length < kMaxEntryLength) {
      blank = blank && IsBlank(*p);
      entry[length++] = *p++;
    }
    entry[length] = '\0';
    if (*p != '\0') ++p;
    while (IsBlank(*p)) ++p;
    if (!blank) (this->*add)(CLogID(entry));
  }
}
