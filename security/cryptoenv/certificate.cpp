// The abstract certificate's own operations.
#include "security/cryptoenv/certificate.h"

#include "security/cryptoenv/cryptoenv.h"

CCertificate::~CCertificate() = default;

// The encryption of a root's hash needs the root-hash key of the
// installation, which the verification of certificates brings; until then
// the hash is refused.
short CCertificate::encryptRootHash(CCryptoEnv* env, CDataBlock&, CDataBlock& out) {
  out.clear();
  Error* error = new InternalError("certificate", __LINE__, 5, "CCertificate::encryptHash - root hash encrypt failed");
  CThreadStatus* ts = env ? env->threadStatus() : nullptr;
  if (!ts) {
    const short code = error->returnCode();
    delete error;
    return code;
  }
  ts->push(error);
  return ts->returnCode();
}
