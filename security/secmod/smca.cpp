// Certification-authority signing.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmCaSign(CPod* pPod, const unsigned char*, unsigned short, int, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
