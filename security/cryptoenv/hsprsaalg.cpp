// The hardware-processor RSA algorithm.
#include "security/cryptoenv/hsprsaalg.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/qohsp/qohsp32.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/hspprivkey.h"
#include "security/cryptoenv/hspuser.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/rsainput.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/rsa/qorsa32.h"

namespace {

constexpr const char* kHspRsaAlgUnit = "hsprsao";
// The status kept for an entry point that the processor's library lacks.
using qocry_detail::kUnavailable;
using qocry_detail::unitOf;
constexpr unsigned int kMaxHspModulus = QOHSP_MAX_KEY_LEN;
// Room for each output of QoRsaGetCrt.
constexpr unsigned int kCrtRoom = 148;

template <class Kind>
short failHspRsaAlg(CCryptoEnv* env, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(env, kHspRsaAlgUnit, line, code, text);
}

void keepStatus(CCryptoEnv* env, unsigned short status) {
  if (env && env->threadStatus()) env->threadStatus()->lastStatus(status);
}

template <class Fn>
Fn entry(const char* name) {
  return reinterpret_cast<Fn>(CHspKeyDB::entryPoint(name));
}

// A block of plain key values, wiped when it goes.
struct Secret {
  CDataBlock block;
  Secret() = default;
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  ~Secret() { qocry_detail::wipe(block); }
};

// The half-modulus length as which a CRT component is wrapped, and the
// length of its wrapping (whole 8-byte blocks).
unsigned int halfOf(unsigned int modLen) { return (modLen + 1) / 2; }
unsigned int wrappedOf(unsigned int plainLen) { return (plainLen + 7) / 8 * 8; }

// out = the big-endian value of n bytes at `at` without its leading zeros.
void significant(const unsigned char* at, unsigned int n, CDataBlock& out) {
  while (n > 0 && *at == 0) ++at, --n;
  out.clear();
  if (n) out.set(at, n);
}

// out = value left-padded with zeros to size bytes; false when the value
// (without its leading zeros) is longer.
bool leftPadded(const CDataBlock& value, unsigned int size, CDataBlock& out) {
  unsigned int skip = 0;
  while (skip < value.length() && value.data()[skip] == 0) ++skip;
  const unsigned int n = value.length() - skip;
  if (n > size) return false;
  out.clear();
  out.setSpace(size);
  out.set(nullptr, size - n);
  if (n) out.set(value.data() + skip, n, size - n);
  return true;
}

// plain = value padded to half the modulus, wrapped = plain under the
// current SMK key of env: 0, or the status of the failing step.
short wrapComponent(CHspUser& user, CCryptoEnv* env, const CDataBlock& value, unsigned int half, CDataBlock& wrapped) {
  Secret padded;
  if (!leftPadded(value, half, padded.block)) return 5;
  const short r = user.SMKencrypt(padded.block, wrapped, env);
  if (r == 0 && wrapped.length() != wrappedOf(half)) return 5;
  return r;
}

// What QoHspGenKeyPair handed out, given back to the processor however the
// generation went.
struct GeneratedPair {
  HspRSAPublicKey pub{};
  HspRSAPrivateCoeffs coeffs{};
  HspRSAPrivateExponent d{};
  QoHspFreePublicKeyFn freePub = nullptr;
  QoHspFreeCRTPrivateKeyFn freeCoeffs = nullptr;
  QoHspFreePrivateKeyFn freeD = nullptr;

  void release() {
    if (freeD) freeD(&d);
    if (freeCoeffs) freeCoeffs(&coeffs);
    if (freePub) freePub(&pub);
    freeD = nullptr;
    freeCoeffs = nullptr;
    freePub = nullptr;
  }
};

}  // namespace

CHspRSAAlg::CHspRSAAlg() = default;
CHspRSAAlg::~CHspRSAAlg() = default;

short CHspRSAAlg::isValidInput(CDataBlock& data, CDataBlock& modulus) {
  return qocry_detail::compareToModulus(data, modulus);
}

CPubKey* CHspRSAAlg::newPubKey(CCryptoEnv* env) { return new (std::nothrow) CRSAPubKey(env); }

short CHspRSAAlg::encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) {
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  auto* hsp = dynamic_cast<CHspPrivKey*>(key);
  if (!hsp) return failHspRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::encWithPrivateKey - not an RSA key!");
  const short length = hsp->length();
  if (length < 0 || static_cast<unsigned int>(length) != in.length())
    return failHspRsaAlg<InternalError>(
        env, __LINE__, 5, "CRSAAlg::encWithPrivateKey - the public key is not the same length as the data to exp.");
  if (!CHspKeyDB::m_handleDLL)
    return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::EncWithPrivateKey - QoRsaExp failed - bad params?");
  out.clear();
  out.set(nullptr, in.length() + 10);
  auto cipher = entry<QoHspCRTPrivateCipherFn>("QoHspCRTPrivateCipher");
  auto n = static_cast<unsigned short>(length);
  const short r = cipher ? cipher(hsp->HspKey(), in.data(), static_cast<unsigned short>(in.length()), out.data(), &n)
                         : kUnavailable;
  if (r != 0) {
    qocry_detail::wipe(out);
    out.clear();
    keepStatus(env, static_cast<unsigned short>(r));
    return failHspRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::EncWithPrivateKey - QoRsaExp failed - bad params?");
  }
  out.set(out.data(), std::min<unsigned int>(n, out.length()));
  if (n == 0)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5,
                                        "CRSAAlg::EncWithPrivateKey - QoRsaExp succeeded but zero output ! params?");
  return 0;
}

short CHspRSAAlg::encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) {
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  auto* rsa = dynamic_cast<CRSAPubKey*>(key);
  if (!rsa) return failHspRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::encWithPublicKey - not an RSA key!");
  if (rsa->length() < 0 || static_cast<unsigned int>(rsa->length()) != in.length())
    return failHspRsaAlg<InternalError>(
        env, __LINE__, 5, "CRSAAlg::encWithPublicKey - the public key is not the same length as the data to exp.");
  CDataBlock modulus = rsa->modulus(), exponent = rsa->exp();
  if (isValidInput(in, modulus) != 0)
    return failHspRsaAlg<ExternalError>(env, __LINE__, 2, "CRSAAlg::encWithPublicKey - invalid input");
  CDataBlock result;
  result.set(nullptr, in.length() + 10);
  TQOCRY_UNIT base = unitOf(in), e = unitOf(exponent), m = unitOf(modulus), res = unitOf(result);
  const QoRsaStatus status = QoRsaExp(&base, &e, &m, &res);
  if (status != 0) {
    keepStatus(env, status);
    return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::encWithPublicKey - QoRsaExp failed - params ?");
  }
  // The result right-aligned in a block as long as the input (the input is
  // below the modulus, so the result is never longer).
  const unsigned int n =
      std::min<unsigned int>(res.length > 0 ? static_cast<unsigned int>(res.length) : 0, in.length());
  out.clear();
  out.setSpace(in.length());
  out.set(nullptr, in.length() - n);
  if (n) out.set(result.data() + (static_cast<unsigned int>(res.length) - n), n, in.length() - n);
  return 0;
}

short CHspRSAAlg::genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                             CPrivKey*& privKey, CPubKey*& pubKey, Progress, int store) {
  privKey = nullptr;
  pubKey = nullptr;
  if (!user || !user->validated())
    return failHspRsaAlg<ExternalError>(env, __LINE__, 7, "CRSAAlg::genKeyPair - user not logged on");
  if (!CHspKeyDB::m_handleDLL)
    return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::genKeyPair - QoRsaExp failed - bad params?");

  // The frees are looked up first: what the processor hands out must go
  // back to it.
  GeneratedPair pair;
  auto generate = entry<QoHspGenKeyPairFn>("QoHspGenKeyPair");
  pair.freePub = entry<QoHspFreePublicKeyFn>("QoHspFreePublicKey");
  pair.freeCoeffs = entry<QoHspFreeCRTPrivateKeyFn>("QoHspFreeCRTPrivateKey");
  pair.freeD = entry<QoHspFreePrivateKeyFn>("QoHspFreePrivateKey");
  short r = generate && pair.freePub && pair.freeCoeffs && pair.freeD
                ? generate(&pair.pub, &pair.coeffs, &pair.d, static_cast<unsigned short>(env ? env->asymKeyLen() : 0))
                : kUnavailable;

  // Copy out of the three records, then give them back.
  const unsigned int modLen = pair.pub.modLen;
  const unsigned int half = halfOf(pair.coeffs.modLen);
  bool shaped = r == 0 && modLen > 0 && modLen <= kMaxHspModulus && pair.coeffs.modLen == modLen && pair.pub.modulus &&
                pair.pub.exponent && pair.d.d && pair.d.length >= modLen && pair.d.length <= kMaxHspModulus;
  for (unsigned char* c : pair.coeffs.c) shaped = shaped && c != nullptr;
  CDataBlock modulus, exponent, wrappedD, wrapped[5];
  if (shaped) {
    modulus.set(pair.pub.modulus, modLen);
    exponent.set(pair.pub.exponent, 4);
    wrappedD.set(pair.d.d, pair.d.length);
    for (int i = 0; i < 5; ++i) wrapped[i].set(pair.coeffs.c[i], wrappedOf(half));
  }
  pair.release();
  if (r == 0 && !shaped) r = QOHSP_FAILED;
  if (r != 0) {
    keepStatus(env, static_cast<unsigned short>(r));
    return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::genKeyPair - QoRsaGenKey failed");
  }

  std::unique_ptr<CHspPrivKey> held(new (std::nothrow) CHspPrivKey(env, recordEnv, user, name));
  std::unique_ptr<CRSAPrivKey> priv(new (std::nothrow) CRSAPrivKey(env, recordEnv, user, name));
  std::unique_ptr<CRSAPubKey> pub(new (std::nothrow) CRSAPubKey(env));
  if (!held || !priv || !pub)
    return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::genKeyPair - creating key objs failed");

  // The processor's wrapped components go into the record as they are; the
  // caller's software key gets d, p and q opened under the SMK key.
  const short algType = static_cast<short>(env->asymAlg() ? env->asymAlg()->typeID() : typeID());
  const JString userName = user->name(), orgName = user->orgName();
  auto* hspUser = dynamic_cast<CHspUser*>(user);
  Secret smk, plainD, plainP, plainQ, d, p, q;
  bool ok = pub->set(modulus.data(), static_cast<short>(modLen), exponent.data(), 4) == 0;
  ok = held->setHspDetails(env->asymKeyLen(), wrapped[3], wrapped[4], wrapped[2], wrapped[0], wrapped[1]) == 0 && ok;
  ok = ok && hspUser && hspUser->getSMK(smk.block, env) == 0 && smk.block.length() == CHspUser::kKeyLen;
  ok = ok && hspUser->SMKdecrypt(wrappedD, plainD.block, smk.block) == 0 && plainD.block.length() >= modLen;
  ok = ok && hspUser->SMKdecrypt(wrapped[3], plainP.block, smk.block) == 0 && plainP.block.length() >= half;
  ok = ok && hspUser->SMKdecrypt(wrapped[4], plainQ.block, smk.block) == 0 && plainQ.block.length() >= half;
  if (ok) {
    // The processor pads d to the modulus and each prime to half of it.
    significant(plainD.block.data(), modLen, d.block);
    significant(plainP.block.data(), half, p.block);
    significant(plainQ.block.data(), half, q.block);
    ok = priv->setKeyDetails(user, unitOf(modulus), unitOf(d.block), unitOf(p.block), unitOf(q.block)) == 0;
  }
  ok = ok && priv->setGenAttribs(name.c_str(), userName.c_str(), orgName.c_str(), algType, usage) == 0;
  ok = ok && held->setGenAttribs(name.c_str(), userName.c_str(), orgName.c_str(), algType, usage) == 0;
  if (!ok) return failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::genKeyPair - setting key attribs failed");
  if (store) {
    CPrivKeyDB* db = env->privKeyDB();
    if (!db || db->write(env->threadStatus(), *held->asDBRecord()) != 0)
      return failHspRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::genKeyPair - priv key write failed");
  }
  privKey = priv.release();
  pubKey = pub.release();
  return 0;
}

short CHspRSAAlg::importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) {
  CHspPrivKeyRec rec(env);
  rec.copyFrom(key);

  TVR_PRIV_KEY plain;
  const qocry_detail::PrivKeyCheck check = qocry_detail::openPrivateKey(key, protectionKey, plain);
  if (check != qocry_detail::PRIVKEY_OK) {
    qocry_detail::wipe(&plain, sizeof plain);
    if (check == qocry_detail::PRIVKEY_BAD_DIGEST)
      return failHspRsaAlg<ExternalError>(env, __LINE__, 13,
                                          "CRSAAlg::importPrivKey - the digest on the private key was not consistant");
    return failHspRsaAlg<ExternalError>(env, __LINE__, 2,
                                        "CRSAAlg::importPrivKey - bad key type (probably due to wrong protection key)");
  }

  // The parts, each within its field of the clear record.
  const auto part = [](const unsigned char* bytes, short length, unsigned int size, CDataBlock& out) {
    if (length <= 0 || static_cast<unsigned int>(length) > size) return false;
    out.clear();
    out.set(bytes, static_cast<unsigned int>(length));
    return true;
  };
  Secret d, p, q, dP, dQ, qInv;
  const short modLen = plain.modulusLen;
  const unsigned int half = halfOf(modLen > 0 ? static_cast<unsigned int>(modLen) : 0);
  auto* hspUser = dynamic_cast<CHspUser*>(user);
  bool ok = hspUser != nullptr && modLen > 0 && static_cast<unsigned int>(modLen) <= kMaxHspModulus;
  ok = ok && part(plain.privExp, plain.privExpLen, sizeof plain.privExp, d.block);
  ok = ok && part(plain.pPrime, plain.pPrimeLen, sizeof plain.pPrime, p.block);
  ok = ok && part(plain.qPrime, plain.qPrimeLen, sizeof plain.qPrime, q.block);
  qocry_detail::wipe(&plain, sizeof plain);

  // p and q wrapped under the current SMK key.
  CDataBlock wrapped[5];  // p, q, qInv, dP, dQ: the record's slot order
  ok = ok && wrapComponent(*hspUser, env, p.block, half, wrapped[0]) == 0;
  ok = ok && wrapComponent(*hspUser, env, q.block, half, wrapped[1]) == 0;
  if (!ok)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5,
                                        "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields");

  // The CRT values, then wrapped too.
  for (Secret* s : {&dP, &dQ, &qInv}) s->block.set(nullptr, kCrtRoom);
  TQOCRY_UNIT up = unitOf(p.block), uq = unitOf(q.block), ud = unitOf(d.block), udP = unitOf(dP.block),
              udQ = unitOf(dQ.block), uqInv = unitOf(qInv.block);
  if (QoRsaGetCrt(&up, &uq, &ud, &udP, &udQ, &uqInv) != 0)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::importPrivKey - failed to extract CRT components");
  dP.block.set(dP.block.data(), static_cast<unsigned int>(std::max<short>(udP.length, 0)));
  dQ.block.set(dQ.block.data(), static_cast<unsigned int>(std::max<short>(udQ.length, 0)));
  qInv.block.set(qInv.block.data(), static_cast<unsigned int>(std::max<short>(uqInv.length, 0)));
  ok = wrapComponent(*hspUser, env, qInv.block, half, wrapped[2]) == 0;
  ok = ok && wrapComponent(*hspUser, env, dP.block, half, wrapped[3]) == 0;
  ok = ok && wrapComponent(*hspUser, env, dQ.block, half, wrapped[4]) == 0;
  const CHspPrivKeyRec::Slot slots[] = {CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q, CHspPrivKeyRec::SLOT_QINV,
                                        CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ};
  for (int i = 0; ok && i < 5; ++i) ok = rec.setSlot(slots[i], wrapped[i]) == 0;
  if (!ok)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5,
                                        "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields");
  rec.modulusLength(static_cast<unsigned short>(modLen));

  CThreadStatus* ts = env ? env->threadStatus() : nullptr;
  if (rec.signRecord(ts) != 0)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5,
                                        "CRSAAlg::importPrivKey - failed to sign the new key DB record");
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  if (!db || db->write(ts, rec) != 0)
    return failHspRsaAlg<InternalError>(env, __LINE__, 5,
                                        "CRSAAlg::importPrivKey - failed to write the new key DB record");
  return 0;
}

short CHspRSAAlg::activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) {
  return qocry_detail::activateWithCertificate(kHspRsaAlgUnit, qocry_detail::kRsaActivateTexts, key, cert, env,
                                               env ? env->threadStatus() : nullptr);
}

CPrivKey* CHspRSAAlg::newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) {
  auto* key = new (std::nothrow) CHspPrivKey(env, recordEnv, user, name);
  if (!key) {
    failHspRsaAlg<OSError>(env, __LINE__, 2, "CHspRSAAlg::newPrivKey - failed new");
    return nullptr;
  }
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  if (!db || db->read(env->threadStatus(), *key->asDBRecord(), mode) != 0) {
    delete key;
    failHspRsaAlg<FileError>(env, __LINE__, 3, "CHspRSAAlg::newPrivKey - looking for private key failed");
    return nullptr;
  }
  key->keyLoaded(1);
  if (key->loadHsp() != 0) {
    delete key;
    failHspRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::newPrivKey - creating key failed");
    return nullptr;
  }
  CCryptoEnv* own = key->keysEnv();
  if (own && own->asymKeyLen() != key->length()) own->asymKeyLen(key->length());
  return key;
}
