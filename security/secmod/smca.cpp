// Certification-authority signing: the signing steps with a key that may
// sign certificates. Only the session is checked first: no environment or
// user test is made (a missing environment shows when the block is made).
// The pointers and the length are checked too, so that a bad argument is
// refused instead of read.
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"
#include "security/secmod/smsign.h"

extern "C" short SmCaSign(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, int bIsDigest,
                          unsigned char* pbSignature, unsigned short* pusSigLen) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  if (!pbData && usDataLen != 0) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCaSign", "pbData");
  if (!pbSignature) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCaSign", "pbSignature");
  if (!pusSigLen) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCaSign", "pusSigLen");
  if (usDataLen > LVR_MAX_BLOCK_SIZE)
    return smframe::fail<InterfaceError>(pPod, __FILE__, __LINE__, 2,
                                         "SmCaSign - usDataLen must be at most LVR_MAX_BLOCK_SIZE bytes long");
  return smsign::sign(pPod, __FILE__, pbData, usDataLen, bIsDigest, pbSignature, pusSigLen, smsign::kCertSigning, 12);
}
