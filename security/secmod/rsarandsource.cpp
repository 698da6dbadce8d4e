// The module's own copy of the random source of RSA key generation: the
// same callback as the crypto environment's, so that a certification tool
// that links only the module finds it here.
#include "security/cryptoenv/randgen.h"
#include "security/system/critsect.h"

short CSimpleRNG::QoRsaRandSource(short nbits, unsigned short* buffer) {
  CSimpleRNG* rng = s_pRNG;
  if (!rng) return 5;
  CriticalSectionLock lock(rng->m_lock);
  return rng->qoRsaRandSource(nbits, buffer);
}
