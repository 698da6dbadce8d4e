// Certificates in the selected environment's store, and revocation lists.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmParseCert(CPod* pPod, const unsigned char*, unsigned short, TVR_CERT*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmWriteCert(CPod* pPod, const unsigned char*, unsigned short) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmReadCert(CPod* pPod, int, WqCertHeader*, unsigned char*, unsigned short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDeleteCert(CPod* pPod, WqCertHeader*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmAcceptRootCaCert(CPod* pPod, WqCertHeader*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmImportCRL(CPod* pPod, const unsigned char*, unsigned short) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmVerifyCertificate(CPod* pPod, WqCertHeader*, const char*, unsigned char*, short*, short*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
