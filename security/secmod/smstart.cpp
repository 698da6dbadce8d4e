// The start and end of sessions, the error chain and the version text.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "security/cryptoenv/recordstore.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

// The release keywords from which the version text takes its build number
// and year.
constexpr const char* kVersion = "5.23";
constexpr const char* kRevisionKeyword = "$Revision::   4.839              $";
constexpr const char* kDateKeyword = "$Date::   Jun 05 1998 18:45:26   $";
// The smallest version buffer accepted.
constexpr unsigned short kVersionRoom = 127;

// The characters after the point of the first number of the revision
// keyword.
std::string buildOf(const char* keyword) {
  const char* p = keyword;
  while (*p && (*p < '0' || *p > '9')) ++p;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p != '.') return std::string();
  ++p;
  const char* from = p;
  while (*p >= '0' && *p <= '9') ++p;
  return std::string(from, p);
}

// The fourth blank-separated word of the date keyword.
std::string yearOf(const char* keyword) {
  std::istringstream words(keyword);
  std::string word;
  for (int i = 0; i < 4 && (words >> word); ++i) {
  }
  return word;
}

}  // namespace

extern "C" short SmStart(CPod** ppPod) {
  CriticalSectionLock lock(CSecurityModule::startLock());
  if (!ppPod) return smframe::kBadArgument;
  if (!smframe::module()) {
    if (!CSecurityModule::Create()) {
      *ppPod = nullptr;
      return smframe::kBadArgument;
    }
  }
  CPod* pod = smframe::module()->newPod();
  if (!pod) return 5;
  *ppPod = pod;
  return 0;
}

extern "C" void SmShutdown(CPod** ppPod) {
  // Under the start lock, so that the end of the last session and a new
  // start never interleave.
  CriticalSectionLock lock(CSecurityModule::startLock());
  if (!ppPod || !*ppPod) return;
  CPod* pod = *ppPod;
  CQoDbm::CloseThread(&pod->status());
  pod->status().ClearErrors();
  CPod::Destroy(pod);
  if (CPod::LiveSessions() == 0 && smframe::module()) {
    CSecurityModule::Destroy(smframe::module());
    CQoDbm::DeleteAll();
  }
  *ppPod = nullptr;
}

extern "C" void SmClearErrors(CPod* pPod) {
  if (smframe::module() && pPod) pPod->status().ClearErrors();
}

extern "C" short SmDumpErrorInfo(CPod* pPod, int iLevel, int eStyle, char* pszErrorInfo, unsigned short usLen) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  if (!pszErrorInfo) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDumpErrorInfo", "pszErrorInfo");
  std::memset(pszErrorInfo, 0, usLen);
  Error* newest = pPod->status().newestError();
  // A buffer without room has no last byte to clear: nothing is written.
  if (!newest || usLen == 0) return 0;

  std::ostringstream out;
  const unsigned short last = pPod->status().lastStatus();
  if (last != 0 && iLevel != 0) out << "[Other error code " << last << "]\r\n";
  newest->Dump(out, eStyle ? Error::FULL : Error::BRIEF, iLevel);
  const std::string text = out.str();
  const std::size_t n = text.size() < usLen ? text.size() : usLen - 1u;
  std::memcpy(pszErrorInfo, text.data(), n);
  pszErrorInfo[usLen - 1] = 0;
  return static_cast<short>(n);
}

extern "C" short SmVersion(char* pszVersion, unsigned short* pusLen) {
  if (!pusLen) return smframe::kBadArgument;
  if (*pusLen < kVersionRoom) return smframe::kTooShort;
  if (!pszVersion) return smframe::kBadArgument;
  const std::string text = std::string("Ostrel Version ") + kVersion + " (Build " + buildOf(kRevisionKeyword) +
                           "), the security module of the Ostrel public-key family, " + yearOf(kDateKeyword);
  std::snprintf(pszVersion, kVersionRoom, "%s", text.c_str());
  *pusLen = static_cast<unsigned short>(std::strlen(pszVersion));
  return 0;
}
