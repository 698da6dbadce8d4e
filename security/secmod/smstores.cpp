// Store files, the users of the selected environment's user store, and the
// session's crypto environments.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmCreateDb(CPod* pPod, int, const char*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmCreateUser(CPod* pPod, struct TVR_USERDETAILS*, const unsigned char*, int) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDeleteUser(CPod* pPod, const char*, const char*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmSetAppData(CPod* pPod, const char*, const char*, const unsigned char*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmGetUserDetails(CPod* pPod, int, struct TVR_USERDETAILS*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmSetUserDetails(CPod* pPod, struct TVR_USERDETAILS*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmCreateCryEnv(CPod* pPod, const char*, int, unsigned short, int, unsigned short, int, int, int, int,
                                int, int, int, const char*, const char*, const char*, const char*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmCopyCryEnv(CPod* pPod, const char*, const char*, const int*, const unsigned short*, const int*,
                              const unsigned short*, const int*, const int*, const int*, const int*, const int*,
                              const int*, const int*, const char*, const char*, const char*, const char*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmSelectCryEnv(CPod* pPod, const char*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDeleteCryEnv(CPod* pPod, const char*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
