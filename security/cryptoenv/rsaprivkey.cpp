// The software RSA private key.
#include <cstring>

#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/cryptoenv/user.h"

namespace {

// Keeps an RSA private key in a store record that the key object owns, with d, p and q enciphered
// and only the modulus in clear. setKeyDetails puts the parts in, and release, which stands behind
// privExp, pprime and qprime, deciphers one at a time for the user the key was made for. encrypt
// and decrypt do the padding and leave the arithmetic to algorithm(), passing the key itself. Both
// refuse a key whose stored modulus length is zero or less, so the details have to be set first.
constexpr const char* kRsaPrivKeyUnit = "rsaprivkey";

using qocry_detail::zeroBlock;

// Clears the field first, so a text shorter than before leaves no old bytes behind. With max below
// size a zero byte always follows the text: a 20-character key name is cut to 16 and still ends
// with a zero.
void putText(char* field, std::size_t size, const JString& text, std::size_t max) {
  std::memset(field, 0, size);
  std::memcpy(field, text.c_str(), text.length() < max ? text.length() : max);
}

// The unit's bytes, or false for a unit that holds none it can be trusted
// with.
bool unitBytes(const TQOCRY_UNIT& u, unsigned int limit, CDataBlock& out) {
  // The sign is tested before the cast to unsigned. The limit itself is allowed: 256 bytes pass a
  // limit of 256, 257 do not. On refusal out is left as it was.
  if (u.length < 0 || static_cast<unsigned int>(u.length) > limit) return false;
  if (u.length > 0 && !u.bytes) return false;
  out.clear();
  // A unit of length 0 is accepted and gives an empty block, even when its pointer is null.
  if (u.length > 0) out.set(u.bytes, static_cast<unsigned int>(u.length));
  return true;
}

// Equal texts of the same length.
bool sameText(const JString& a, const JString& b) {
  // The lengths are compared first, which keeps memcmp inside both texts and stops a prefix from
  // counting as equal.
  return a.length() == b.length() && std::memcmp(a.c_str(), b.c_str(), a.length()) == 0;
}

}  // namespace

// The record is created here and deleted by the destructor. The user is only pointed to, so it
// must outlive the key, because release reads it at each call. Without a user the name fields are
// not filled in and release refuses.
CRSAPrivKey::CRSAPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name)
    : CPrivKeyAttribs(env, name), m_rec(new CRsaPrivKeyRec(recordEnv)), m_user(user) {
  TVR_KEYATTRIBS& a = m_rec->attribs();
  putText(a.szKeyName, sizeof a.szKeyName, name, kMaxKeyName);
  if (user) {
    putText(a.szUserName, sizeof a.szUserName, user->name(), kMaxText);
    putText(a.szOrgName, sizeof a.szOrgName, user->orgName(), kMaxText);
  }
}

CRSAPrivKey::~CRSAPrivKey() { delete m_rec; }

short CRSAPrivKey::length() {
  short n;
  // Copied bytewise because the length sits at a byte offset in the record, where a short need not
  // be aligned.
  std::memcpy(&n, m_rec->getDbInfo() + CRsaPrivKeyRec::kModulusLenAt, sizeof n);
  return n;
}

short CRSAPrivKey::checkIntegrity(CThreadStatus* ts) { return m_rec->checkIntegrity(ts); }

short CRSAPrivKey::setActAttribs(CDataBlock& caId, CDataBlock& serial, const JString& comment, const JString& validFrom,
                                 const JString& expiry, CDataBlock& keyId) {
  putActAttribs(m_rec->getDbInfo(), caId, serial, comment, validFrom, expiry, keyId);
  return 0;
}

short CRSAPrivKey::setKeyDetails(CUser* user, TQOCRY_UNIT modulus, TQOCRY_UNIT privateExponent, TQOCRY_UNIT p,
                                 TQOCRY_UNIT q) {
  static const char* const kBadLength = "CRSAPrivKey::setKeyDetails - one of the cry-units bad length";
  CDataBlock n, d, pp, qq;
  // A missing user is reported with the same error as a bad length. The blocks filled before the
  // failing check may already hold clear key parts, so they are wiped before the error is raised.
  if (!unitBytes(modulus, 256, n) || !unitBytes(privateExponent, 256, d) || !unitBytes(p, 136, pp) ||
      !unitBytes(q, 136, qq) || !user) {
    qocry_detail::wipe(d);
    qocry_detail::wipe(pp);
    qocry_detail::wipe(qq);
    return qocry_detail::raise<InterfaceError>(keysEnv(), kRsaPrivKeyUnit, __LINE__, 2, kBadLength);
  }
  // The parts go into a copy of the record, which replaces it only when
  // every part has found its place.
  CRsaPrivKeyRec staged(*m_rec);
  // Each step runs only while r is 0, so the first failure decides which error is raised below.
  // The modulus is public and is stored as it is.
  short r = staged.protectPart(*user, CRsaPrivKeyRec::PRIV_EXP, d);
  if (r == 0) r = staged.setPart(CRsaPrivKeyRec::MODULUS, n);
  if (r == 0) r = staged.protectPart(*user, CRsaPrivKeyRec::P_PRIME, pp);
  if (r == 0) r = staged.protectPart(*user, CRsaPrivKeyRec::Q_PRIME, qq);
  // The clear copies are wiped before r is examined, so that success and both error returns leave
  // none behind.
  qocry_detail::wipe(d);
  qocry_detail::wipe(pp);
  qocry_detail::wipe(qq);
  // 254 means that a part did not fit its field and counts as the caller's bad length; other
  // non-zero results count as a failed protection.
  if (r == 254) return qocry_detail::raise<InterfaceError>(keysEnv(), kRsaPrivKeyUnit, __LINE__, 2, kBadLength);
  if (r != 0)
    return qocry_detail::raise<InternalError>(keysEnv(), kRsaPrivKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::setKeyDetails - could not protect one of the cry-units");
  *m_rec = staged;
  return 0;
}

short CRSAPrivKey::release(CRsaPrivKeyRec::Part part, const char* refusal, CDataBlock& out) {
  // The names in the record must match those of the user given to the constructor, both user and
  // organisation, before anything is deciphered. The same user then supplies the key for
  // extractPart.
  if (!m_user || !sameText(userName(), m_user->name()) || !sameText(orgName(), m_user->orgName()))
    return qocry_detail::raise<UserError>(keysEnv(), kRsaPrivKeyUnit, __LINE__, 5, refusal);
  return m_rec->extractPart(*m_user, part, out);
}

short CRSAPrivKey::privExp(CDataBlock& out) {
  return release(CRsaPrivKeyRec::PRIV_EXP, "CRSAPrivKey::privExp - you are not the right user for this key !", out);
}

short CRSAPrivKey::pprime(CDataBlock& out) {
  return release(CRsaPrivKeyRec::P_PRIME, "CRSAPrivKey::pprime - you are not the right user for this key !", out);
}

short CRSAPrivKey::qprime(CDataBlock& out) {
  return release(CRsaPrivKeyRec::Q_PRIME, "CRSAPrivKey::qprime - you are not the right user for this key !", out);
}

short CRSAPrivKey::modulus(CDataBlock& out) {
  m_rec->getPart(CRsaPrivKeyRec::MODULUS, out);
  return 0;
}

// The parts are deciphered with the user passed in, not with the key's own m_user. After success
// out holds the private parts in clear, and wiping it is up to the caller.
short CRSAPrivKey::fill(TVR_PRIV_KEY* out, CUser* user) {
  if (!out) return 254;
  std::memset(out, 0, sizeof *out);
  CDataBlock d, n, p, q;
  bool ok = user != nullptr;
  // Once ok is false the later calls are skipped, yet control still reaches the wipes below.
  ok = ok && m_rec->extractPart(*user, CRsaPrivKeyRec::PRIV_EXP, d) == 0;
  ok = ok && m_rec->extractPart(*user, CRsaPrivKeyRec::P_PRIME, p) == 0;
  ok = ok && m_rec->extractPart(*user, CRsaPrivKeyRec::Q_PRIME, q) == 0;
  ok = ok && m_rec->getPart(CRsaPrivKeyRec::MODULUS, n) == 0;
  ok = ok && qocry_detail::fillPrivKeyRecord(*out, d, n, p, q) == 0;
  qocry_detail::wipe(d);
  qocry_detail::wipe(p);
  qocry_detail::wipe(q);
  if (!ok) {
    // Clears whatever was filled in before the failure, so the caller never gets part of a key.
    std::memset(out, 0, sizeof *out);
    return qocry_detail::raise<InternalError>(
        keysEnv(), kRsaPrivKeyUnit, __LINE__, 5,
        "CRSAPrivKey::fill -  Could not extract some priv key fields to the clear.");
  }
  return 0;
}

short CRSAPrivKey::encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) {
  CCryptoEnv* e = env ? env : keysEnv();
  CDataBlock work;
  // The work block gets the modulus length because the private-key operation takes only input of
  // that length. A negative stored length becomes 0 here, since the cast would turn it into a huge
  // size.
  zeroBlock(work, static_cast<unsigned int>(length() > 0 ? length() : 0));
  CBlkPadAlg* padding = e ? e->blkPadAlg() : nullptr;
  if (!padding || padding->padBlock(in, work, CBlkPadAlg::PAD_PRIVATE) != 0)
    return qocry_detail::raise<InternalError>(e, kRsaPrivKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - could not pad block");
  if (length() <= 0 || !algorithm())
    return qocry_detail::raise<InternalError>(e, kRsaPrivKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - this privkey not setup properly");
  return algorithm()->encWithPrivateKey(this, work, out);
}

short CRSAPrivKey::decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env, unsigned int outLength) {
  CCryptoEnv* e = env ? env : keysEnv();
  if (length() <= 0 || !algorithm())
    return qocry_detail::raise<InternalError>(e, kRsaPrivKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Decrypt - this key has bad length");
  CDataBlock work;
  // The result goes into a separate block, so out stays untouched if the operation fails.
  if (algorithm()->encWithPrivateKey(this, in, work) != 0) {
    qocry_detail::wipe(work);
    return qocry_detail::raise<InternalError>(e, kRsaPrivKeyUnit, __LINE__, 5,
                                              "CRSAPrivKey::Decrypt - privKeyExp failed");
  }
  zeroBlock(out, outLength);
  CBlkPadAlg* padding = e ? e->blkPadAlg() : nullptr;
  // The result is kept in r so that the deciphered block can be wiped before either return. A
  // missing padding object gives 2 and ends in the same error as bad padding.
  const short r = padding ? padding->dePadBlock(work, out, CBlkPadAlg::DEPAD_PRIVATE) : 2;
  qocry_detail::wipe(work);
  if (r != 0)
    return qocry_detail::raise<ExternalError>(e, kRsaPrivKeyUnit, __LINE__, 4,
                                              "CRSAPrivKey::Decrypt - padding was bad. check key use");
  return 0;
}
