// Signing, verifying, digesting and filtering with the selected environment.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmSign(CPod* pPod, const unsigned char*, unsigned short, int, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmVerify(CPod* pPod, const unsigned char*, unsigned short, WqCertHeader*, int, const char*,
                          const unsigned char*, unsigned short, short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDigest(CPod* pPod, int, const unsigned char*, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmFilter(CPod* pPod, int, const unsigned char*, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmUnfilter(CPod* pPod, int, const unsigned char*, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
