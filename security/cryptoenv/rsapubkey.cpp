// The RSA public key.
#include <cstring>

#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/rsakeys.h"

namespace {

// Holds an RSA public key as two plain byte blocks, modulus and exponent, and uses it through the
// environment's padding and the key's algorithm. encrypt pads and then runs the public-key
// operation; decrypt runs the same operation first and removes the padding afterwards. The modulus
// length serves as the key length, so a key without a modulus is refused by both.
constexpr const char* kRsaPubKeyUnit = "rsapubkey";
// Taken from the record's modulus field, and used in fill as the limit for the exponent too.
constexpr unsigned int kValueField = sizeof(TVR_PUB_KEY::modulus);

// A block of n zero bytes.
using qocry_detail::zeroBlock;

}  // namespace

CRSAPubKey::CRSAPubKey(CCryptoEnv* env) : CPubKey(env, JString("PUBKEY")) {}

// Only the modulus is given a value; the exponent stays empty until set or exp() supplies one.
CRSAPubKey::CRSAPubKey(CCryptoEnv* env, CDataBlock& modulus) : CPubKey(env, JString("PUBKEY")), m_modulus(modulus) {}

CRSAPubKey::~CRSAPubKey() = default;

short CRSAPubKey::length() { return static_cast<short>(m_modulus.length()); }

short CRSAPubKey::set(const unsigned char* modulus, short modulusLength, const unsigned char* exponent,
                      short exponentLength) {
  // Both values are checked before either is cleared, so a refused call leaves the old key whole.
  // A length of 0 passes as long as the pointer is not null.
  if (!modulus || !exponent || modulusLength < 0 || exponentLength < 0)
    return qocry_detail::raise<InterfaceError>(keysEnv(), kRsaPubKeyUnit, __LINE__, 3,
                                               "CRSAPubKey::Set - bad keyData or exp");
  m_modulus.clear();
  m_modulus.set(modulus, static_cast<unsigned int>(modulusLength));
  m_exponent.clear();
  m_exponent.set(exponent, static_cast<unsigned int>(exponentLength));
  return 0;
}

short CRSAPubKey::fill(TVR_PUB_KEY& out) {
  std::memset(&out, 0, sizeof out);
  // Checked before the copy so that neither value can run past its field: 256 bytes fit, 257 are
  // refused.
  if (m_modulus.length() > kValueField || m_exponent.length() > kValueField)
    return qocry_detail::raise<InterfaceError>(keysEnv(), kRsaPubKeyUnit, __LINE__, 2,
                                               "CRSAPubKey::fill - key value too long for the record");
  qocry_detail::fillPubKeyRecord(out, m_modulus, m_exponent);
  return 0;
}

short CRSAPubKey::encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) {
  CCryptoEnv* e = env ? env : keysEnv();
  CDataBlock work;
  // The padded block must be exactly as long as the modulus, as encWithPublicKey requires of its
  // input.
  zeroBlock(work, m_modulus.length());
  CBlkPadAlg* padding = e ? e->blkPadAlg() : nullptr;
  if (!padding || padding->padBlock(in, work, CBlkPadAlg::PAD_PUBLIC) != 0)
    return qocry_detail::raise<InternalError>(e, kRsaPubKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - could not pad input");
  if (length() == 0 || !algorithm())
    return qocry_detail::raise<InternalError>(e, kRsaPubKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - this key not setup");
  return algorithm()->encWithPublicKey(this, work, out);
}

short CRSAPubKey::decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) {
  CCryptoEnv* e = env ? env : keysEnv();
  if (length() == 0 || !algorithm())
    return qocry_detail::raise<InternalError>(e, kRsaPubKeyUnit, __LINE__, 5, "CRSAPubKey::Decrypt - key has 0 length");
  CDataBlock work;
  // A failed operation and bad padding both raise ExternalError 17, differing only in their text.
  // Until the operation has succeeded out is not touched.
  if (algorithm()->encWithPublicKey(this, in, work) != 0)
    return qocry_detail::raise<ExternalError>(e, kRsaPubKeyUnit, __LINE__, 17, "CRSAPubKey::Decrypt - pubExp failed");
  // Gives out its outLength bytes before the padding is removed into it.
  zeroBlock(out, outLength);
  CBlkPadAlg* padding = e ? e->blkPadAlg() : nullptr;
  if (!padding || padding->dePadBlock(work, out, CBlkPadAlg::DEPAD_PUBLIC) != 0)
    return qocry_detail::raise<ExternalError>(e, kRsaPubKeyUnit, __LINE__, 17,
                                              "CRSAPubKey::Decrypt - padding wrong on result.");
  return 0;
}
