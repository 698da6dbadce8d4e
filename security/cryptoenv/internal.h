// Helpers of the library's own units (not part of its interface): recording
// a refusal on a session status, and wiping secrets before their storage is
// freed.
#pragma once

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/cryptoenv.h"

class CCertificate;
class CPrivKey;

namespace qocry_detail {

// Records the error on the status of env and returns the return code of the
// first error on that status's chain. Without a status the error is dropped
// and its own return code is returned.
inline short raise(CThreadStatus* status, Error* error) {
  if (!status) {
    const short code = error->returnCode();
    delete error;
    return code;
  }
  status->push(error);
  return status->returnCode();
}

inline short raise(CCryptoEnv* env, Error* error) { return raise(env ? env->threadStatus() : nullptr, error); }

// An error of the kind Kind, made in the source unit `unit` at `line`.
template <class Kind>
short raise(CCryptoEnv* env, const char* unit, int line, unsigned short code, const char* text) {
  return raise(env, new Kind(unit, line, code, text));
}

// The same on a session status of its own.
template <class Kind>
short raise(CThreadStatus* status, const char* unit, int line, unsigned short code, const char* text) {
  return raise(status, new Kind(unit, line, code, text));
}

// The texts of the activation of a private key with its certificate, one
// per refusal, in the order of the steps.
struct ActivateTexts {
  const char* read;     // the stored key cannot be read
  const char* caId;     // the certificate gives no CA identifier
  const char* serial;   // the certificate's serial is 0
  const char* dates;    // the certificate's dates give no text
  const char* attribs;  // the key refuses the activation attributes
  const char* update;   // the stored key cannot be rewritten
};

// The texts of CRSAAlg's activation, which the processor's RSA algorithm
// gives as well.
inline constexpr ActivateTexts kRsaActivateTexts = {
    "CRSAAlg::activate - could not read in priv key required",
    "CRSAAlg::activate - could not get the CA ID from the cert",
    "CRSAAlg::activate - could not get a serial number from the cert",
    "CRSAAlg::activate - invalid date or dates in the certificate",
    "CRSAAlg::activate - key could not activate with this info",
    "CRSAAlg::activate - could not update DB",
};

// Binds the private key to the certificate, as every RSA algorithm does:
// reads the stored key (on readStatus), sets its activation attributes from
// the certificate's CA identifier, serial and dates, and rewrites the stored
// key. The refusals go to the key's environment, named after unit.
short activateWithCertificate(const char* unit, const ActivateTexts& texts, CPrivKey* key, CCertificate* cert,
                              CCryptoEnv* env, CThreadStatus* readStatus);

// The chaining mode that new keys take from env: its key mode, -1 (none)
// without an environment.
inline short keyModeOf(const CCryptoEnv* env) { return env ? static_cast<short>(env->keyMode()) : -1; }

// Overwrites n bytes with zeros in a way the compiler keeps.
inline void wipe(void* bytes, std::size_t n) {
  if (bytes && n) explicit_bzero(bytes, n);
}

// Overwrites the whole room of a block with zeros; its length stays.
inline void wipe(CDataBlock& block) { wipe(block.data(), block.room()); }

// n bytes from the operating system's secure generator. A generator that
// fails is a broken system: the process stops rather than go on with
// predictable bytes.
inline void systemRandom(void* bytes, std::size_t n) {
  auto* at = static_cast<unsigned char*>(bytes);
  while (n > 0) {
    const ssize_t got = getrandom(at, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      std::perror("QOCRY32: getrandom");
      std::abort();
    }
    at += got;
    n -= static_cast<std::size_t>(got);
  }
}

// The length of the signature of a stored record.
inline constexpr unsigned int kSigLen = 8;
// The block of the DES ciphers, in bytes.
inline constexpr unsigned int kBlock = 8;
// The return codes of a store that refuses, and of a processor that cannot
// be reached.
inline constexpr short kRefused = 254;
inline constexpr short kUnavailable = 254;

// The unit of the interface over the bytes of a block.
inline TQOCRY_UNIT unitOf(CDataBlock& b) { return TQOCRY_UNIT{static_cast<short>(b.length()), b.data()}; }

// Empties the block and gives it n zero bytes.
inline void zeroBlock(CDataBlock& b, unsigned int n) {
  b.clear();
  b.set(nullptr, n);
}

}  // namespace qocry_detail
