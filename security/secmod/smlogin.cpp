// Logging users on and off, their passwords, and their private keys.
//
// Functions whose work is still to come answer "notImplemented" after
// their first checks.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

extern "C" short SmLogin(CPod* pPod, const char*, const char*, const unsigned char*, unsigned char*) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmLogout(CPod* pPod) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmChangeAuthenticator(CPod* pPod, const unsigned char*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmSelectKey(CPod* pPod, const char*, const char*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmGetPrivKeyDetails(CPod* pPod, int, TVR_KEYATTRIBS*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmActivateKey(CPod* pPod, WqCertHeader*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmImportPrivKey(CPod* pPod, PRIVATE_KEY*, const unsigned char*, WqCertHeader*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmGenAsymKeyPair(CPod* pPod, const char*, unsigned char, int, int, SM_PROGRESS, TVR_PRIV_KEY*,
                                  TVR_PUB_KEY*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

extern "C" short SmDeletePrivKey(CPod* pPod, const char*) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}
