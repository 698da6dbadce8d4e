/*
 * Enciphers and deciphers for the key classes: DES calls go to the DES library in pieces, IDEA
 * calls end in a refusal. CDESAlg::encrypt and decrypt both enter runDES, differing only in a
 * direction flag and a Refusals table; CIdeaAlg uses tables of the same kind through refuseIdea.
 * Both helpers start with screen, so the checks keep one order for the two ciphers. The static
 * s_crit is held while runDES, generateKey and oneWayFn work, whichever algorithm object is
 * called.
 */
#include "security/cryptoenv/symalg.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/symkey.h"
#include "security/des/qodes32.h"

// Static because keys may each own a CDESAlg: a lock per object would let two of them enter the
// DES library at the same time.
CriticalSection CDESAlg::s_crit;

namespace {

using qocry_detail::raise;

using qocry_detail::kBlock;
// The longest run of whole blocks that a library unit (a signed 16-bit
// count) holds.
constexpr unsigned int kMaxPiece = 32760;

// The refusals of one direction of one algorithm, in the order in which the
// call checks for them.
struct Refusals {
  const char* unit;
  const char* emptyInput;
  const char* notWholeBlocks;  // null where it is not checked (encrypt)
  const char* noMode;
  const char* keyLength;
  const char* failed;  // DES: the library refused; IDEA: not implemented
};

// The null entry switches off the whole-block check in screen, so a 12-byte input passes it for
// encryption but is refused for decryption (12 mod 8 is 4). Padding is the key's work, done before
// the call.
const Refusals kDESEncrypt{"qodeso",
                           "CDESAlg::Encrypt inblock zero length",
                           nullptr,
                           "CDESAlg::Encrypt not configured with a StreamMode",
                           "CDESAlg::Encrypt key was not of length 8 or 16",
                           "CDESAlg::Encrypt QoDesCrypt failed. bad params ?"};
const Refusals kDESDecrypt{"qodeso",
                           "CDESAlg::Decrypt - inblock zero length",
                           "CDESAlg::Decrypt - inblock not mult of 8 bytes long",
                           "CDESAlg::Decrypt - not configured with a StreamMode",
                           "CDESAlg::Decrypt - key was not of length 8 or 16",
                           "CDESAlg::Decrypt QoDesCrypt failed bad params ?"};
const Refusals kIdeaEncrypt{"qoideao",
                            "CIdeaAlg::Encrypt inblock zero length",
                            nullptr,
                            "CIdeaAlg::Encrypt not configured with a StreamMode",
                            "CIdeaAlg::Encrypt key was not of length 16",
                            "CIdeaAlg::Idea Not implemented"};
const Refusals kIdeaDecrypt{"qoideao",
                            "CIdeaAlg::Decrypt - inblock zero length",
                            "CIdeaAlg::Decrypt - inblock not mult of 8 bytes long",
                            "CIdeaAlg::Decrypt - not configured with a StreamMode",
                            "CIdeaAlg::Decrypt - key was not of length 16",
                            "CIdeaAlg::Decrypt - Idea not implemented"};

// The checks that come before the key length: 0 when the call may go on.
short screen(CSymKey* key, const CDataBlock& in, const Refusals& r) {
  // key may be null here; raise then gets a null environment, and a null key is itself refused
  // only at the mode check, after the input checks.
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  if (in.length() == 0) return raise<ExternalError>(env, r.unit, __LINE__, 2, r.emptyInput);
  if (r.notWholeBlocks && in.length() % kBlock != 0)
    return raise<InterfaceError>(env, r.unit, __LINE__, 2, r.notWholeBlocks);
  if (!key || key->mode() == -1) return raise<InternalError>(env, r.unit, __LINE__, 5, r.noMode);
  return 0;
}

// DES or two-key triple DES by the key's length, in the key's mode and the
// direction given (QODES_ENCRYPT or QODES_DECRYPT).
short runDES(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv, short direction, const Refusals& r) {
  CriticalSectionLock lock(CDESAlg::s_crit);
  // The code below dereferences key without a test of its own, so screen has to run first.
  if (short refused = screen(key, in, r)) return refused;
  CCryptoEnv* env = key->keysEnv();
  const short keyLength = key->length();
  if (keyLength != 8 && keyLength != 16) return raise<InternalError>(env, r.unit, __LINE__, 5, r.keyLength);

  const short flags = static_cast<short>(key->mode() | direction);
  const TQOCRY_UNIT* keyUnit = key->asCryUnitPtr();
  // The chaining value as it came, given back should the library refuse a
  // later piece.
  unsigned char chain[kBlock] = {};
  if (iv) std::memcpy(chain, iv, kBlock);
  // The result is built apart from out, so a refusal leaves out unchanged, and in and out may be
  // the same block.
  CDataBlock work;
  work.set(nullptr, in.length());
  unsigned int written = 0;
  QoDesStatus status = QODES_OK;
  for (unsigned int at = 0; at < in.length() && status == QODES_OK;) {
    // 32760 is 4095 blocks of 8, the largest multiple of 8 that a short holds, so only the last
    // piece can be shorter: 70000 bytes go as 32760, 32760 and 4480.
    const unsigned int piece = std::min(in.length() - at, kMaxPiece);
    const TQOCRY_UNIT pieceIn{static_cast<short>(piece), in.data() + at};
    TQOCRY_UNIT pieceOut{static_cast<short>(piece), work.data() + at};
    // In CBC each call leaves its last cipher block in iv and the next piece starts from it, so
    // the pieces must go in order.
    status = keyLength == 16 ? QoDesDblCrypt(flags, keyUnit, &pieceIn, &pieceOut, iv)
                             : QoDesCrypt(flags, keyUnit, &pieceIn, &pieceOut, iv);
    at += piece;
    written += static_cast<unsigned int>(pieceOut.length);
  }
  if (status != QODES_OK && iv) std::memcpy(iv, chain, kBlock);
  qocry_detail::wipe(chain, sizeof chain);
  if (status != QODES_OK) {
    // Earlier pieces may have left decrypted data here.
    qocry_detail::wipe(work);
    if (CThreadStatus* session = env->threadStatus()) session->lastStatus(status);
    return raise<InternalError>(env, r.unit, __LINE__, 5, r.failed);
  }
  work.set(work.data(), written);
  out = std::move(work);
  qocry_detail::wipe(work);  // what out held before
  return 0;
}

// IDEA refuses every call that passes the common checks.
short refuseIdea(CSymKey* key, CDataBlock& in, const Refusals& r) {
  if (short refused = screen(key, in, r)) return refused;
  // A 16-byte key gets the "not implemented" text, any other length the key-length text; both end
  // in raise.
  return raise<InternalError>(key->keysEnv(), r.unit, __LINE__, 5, key->length() == 16 ? r.failed : r.keyLength);
}

}  // namespace

short CDESAlg::encrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) {
  return runDES(key, in, out, iv, QODES_ENCRYPT, kDESEncrypt);
}

short CDESAlg::decrypt(CSymKey* key, CDataBlock& in, CDataBlock& out, unsigned char* iv) {
  return runDES(key, in, out, iv, QODES_DECRYPT, kDESDecrypt);
}

void CDESAlg::version(TQO_VERSION* v) { QoDesVersion(v); }

short CDESAlg::generateKey(CSymKey& key, short len) {
  CriticalSectionLock lock(s_crit);
  if (len != 8 && len != 16)
    return raise<InterfaceError>(key.keysEnv(), "qodeso", __LINE__, 2, "CDESAlg::generateKey - key length not 8 or 16");
  unsigned char half[kBlock];
  // One pass for 8 bytes, two for 16, at offsets 0 and 8, each with a fresh half. In a CByteSymKey
  // the first set, at offset 0, also drops the bytes held before.
  for (short offset = 0; offset < len; offset += kBlock) {
    QoDesKeyGen(half);
    key.set(half, kBlock, offset);
  }
  qocry_detail::wipe(half, sizeof half);
  return 0;
}

short CDESAlg::oneWayFn(CDataBlock& key, CDataBlock& data, short n, CDataBlock& out) {
  CriticalSectionLock lock(s_crit);
  unsigned char result[2 * kBlock] = {};
  const unsigned char iv[kBlock] = {};
  TQOCRY_UNIT resultUnit{static_cast<short>(sizeof result), result};
  const QoDesStatus status = QoDesOWF(key.asCryUnitPtr(), data.asCryUnitPtr(), n, &resultUnit, iv);
  // The buffer reaches out only on success; any other library status becomes 3, so the caller
  // cannot tell the causes apart.
  if (status == QODES_OK) out.set(result, sizeof result, 0);
  qocry_detail::wipe(result, sizeof result);
  return status == QODES_OK ? 0 : 3;
}

// Passing this makes the key borrow the algorithm, so this object must outlive the key.
CSymKey* CDESAlg::newSymKey(CCryptoEnv* env) { return new CDESKey(env, this, qocry_detail::keyModeOf(env)); }

CSymKey* CDESAlg::copySymKey(CSymKey& key) {
  // The copy constructor gives the copy a new algorithm when key owns its one, and shares it
  // otherwise; the line below instead ties the new key to this object.
  if (auto* des = dynamic_cast<CDESKey*>(&key)) return new CDESKey(*des);
  return new CDESKey(key.keysEnv(), this, key.mode(), *key.getKey(), key.length());
}

short CIdeaAlg::encrypt(CSymKey* key, CDataBlock& in, CDataBlock&, unsigned char*) {
  return refuseIdea(key, in, kIdeaEncrypt);
}

short CIdeaAlg::decrypt(CSymKey* key, CDataBlock& in, CDataBlock&, unsigned char*) {
  return refuseIdea(key, in, kIdeaDecrypt);
}

void CIdeaAlg::version(TQO_VERSION*) {}

short CIdeaAlg::generateKey(CSymKey&, short) { return 0x1606; }

CSymKey* CIdeaAlg::newSymKey(CCryptoEnv* env) { return new CIdeaKey(env, this, qocry_detail::keyModeOf(env)); }

CSymKey* CIdeaAlg::copySymKey(CSymKey& key) {
  if (auto* idea = dynamic_cast<CIdeaKey*>(&key)) return new CIdeaKey(*idea);
  return new CIdeaKey(key.keysEnv(), this, key.mode(), *key.getKey(), key.length());
}
