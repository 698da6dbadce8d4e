// The environment's cipher key: making, protecting and extracting it, and
// enciphering and deciphering with it.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmGenCipherKey(CPod* pPod, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmProtectCipherKey(CPod* pPod, WqCertHeader*, const char*, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmExtractCipherKey(CPod* pPod, const unsigned char*, unsigned short, const unsigned char*,
                                    unsigned short) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmEncipher(CPod* pPod, int, const unsigned char*, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDecipher(CPod* pPod, int, const unsigned char*, unsigned short, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
