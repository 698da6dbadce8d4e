/*
 * Answers with constants and leaves the keys and data blocks it is given untouched: operations
 * return kUnavailable, and the key factories return null.
 */
#include "security/secmod/placeholderrsa.h"

namespace {
constexpr short kUnavailable = 254;
}  // namespace

short CUnavailableRSAAlg::encWithPrivateKey(CPrivKey*, CDataBlock&, CDataBlock&) { return kUnavailable; }

short CUnavailableRSAAlg::encWithPublicKey(CPubKey*, CDataBlock&, CDataBlock&) { return kUnavailable; }

short CUnavailableRSAAlg::genKeyPair(CCryptoEnv*, CCryptoEnv*, JString, CUser*, unsigned char, CPrivKey*& privKey,
                                     CPubKey*& pubKey, Progress, int) {
  // Callers such as CPod::newGenKeyPair delete both pointers after a failure, so they must be null
  // here.
  privKey = nullptr;
  pubKey = nullptr;
  return kUnavailable;
}

short CUnavailableRSAAlg::importPrivKey(CCryptoEnv*, PRIVATE_KEY&, CUser*, CSymKey&) { return kUnavailable; }

short CUnavailableRSAAlg::activate(CPrivKey*, CCertificate*, CCryptoEnv*) { return kUnavailable; }

CPubKey* CUnavailableRSAAlg::newPubKey(CCryptoEnv*) { return nullptr; }

CPrivKey* CUnavailableRSAAlg::newPrivKey(CCryptoEnv*, CCryptoEnv*, CUser*, JString, EQO_MODE) { return nullptr; }
