// The software RSA algorithm.
#include "security/cryptoenv/rsaalg.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/rsainput.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/cryptoenv/user.h"

// Performs RSA operations with private and public keys, generates and imports private keys, and
// activates a stored key with a certificate, leaving the arithmetic to a table of three library
// functions. Both encipher methods check the key's kind, its length and the input's range before
// the library writes into a zeroed work buffer, whose content is then padded to the input's
// length. Generated keys, if asked, and imported ones go to the private key store, from which
// activation and lookup read them back. Enciphering and generation hold one static lock from start
// to return; import, activation and lookup do not take it.
CriticalSection CRSAAlg::s_QORSAcrit;

namespace {

constexpr const char* kRsaAlgUnit = "rsaalg";

// A working buffer of the RSA library's operands: zeroed, with a fixed room,
// wiped when it goes.
class Work {
 public:
  // A room of 0 becomes one byte, so the unit has a buffer to point at. The unit's length starts
  // as the room and is a short, so the room must not exceed 32767; after a library call it is read
  // as the length of the result.
  explicit Work(unsigned int room) : m_block() {
    m_block.setSpace(room > 0 ? room : 1);
    m_block.set(nullptr, room > 0 ? room : 1);
    m_unit = {static_cast<short>(m_block.length()), m_block.data()};
  }
  // A copied unit would still point into the other object's block, which is wiped when that object
  // goes.
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  ~Work() { qocry_detail::wipe(m_block); }

  TQOCRY_UNIT* unit() { return &m_unit; }
  // A negative length counts as empty; converted directly, it would become a huge unsigned count.
  unsigned int length() const { return m_unit.length > 0 ? static_cast<unsigned int>(m_unit.length) : 0; }
  const unsigned char* bytes() const { return m_block.data(); }

 private:
  CDataBlock m_block;
  TQOCRY_UNIT m_unit;
};

// A block that is wiped when it goes: the key parts in clear.
struct Secret {
  // The destructor wipes the block on every return path, so a method can leave early without
  // wiping by hand.
  CDataBlock block;
  Secret() = default;
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  ~Secret() { qocry_detail::wipe(block); }
};

using qocry_detail::unitOf;

// out = the result, left-padded with zeros to size bytes.
void putResult(const Work& result, unsigned int size, CDataBlock& out) {
  // A result longer than size keeps its last size bytes, the least significant ones.
  const unsigned int n = std::min(result.length(), size);
  out.clear();
  out.setSpace(size);
  // With a 3-byte result and size 8, five zeros are set here and the three bytes follow at offset
  // 5.
  out.set(nullptr, size - n);
  if (n) out.set(result.bytes() + (result.length() - n), n, size - n);
}

// Whether p and q are the two primes of the modulus n, so that the Chinese
// remainder theorem gives what the private exponent gives: two distinct
// values above 1, each shorter than n, whose product's residue of n is 0.
// A record whose primes were damaged would otherwise give results that
// reveal the factors of n.
bool primesOfModulus(const CRSAAlg::Library& lib, CDataBlock& p, CDataBlock& q, CDataBlock& n) {
  // Bytes are most significant first, so a value exceeds 1 when a byte before the last is nonzero
  // or the last is above 1: {0, 1} fails, {0, 2} and {1, 0} pass. An empty block fails.
  const auto aboveOne = [](const CDataBlock& b) {
    for (unsigned int i = 0; i < b.length(); ++i)
      if (b.data()[i] > (i + 1 == b.length() ? 1 : 0)) return true;
    return false;
  };
  // Lengths are compared in bytes: for a 128-byte modulus, 64-byte primes pass and a 128-byte one
  // fails. An empty modulus fails too, since no prime is shorter.
  if (p.length() == 0 || q.length() == 0 || p.length() >= n.length() || q.length() >= n.length()) return false;
  if (p == q || !aboveOne(p) || !aboveOne(q)) return false;
  // Raising n to the power 1 leaves just its residue by p times q. For n = 15, the primes 3 and 5
  // give 0, while 3 and 7 give 15 modulo 21, which is 15.
  unsigned char one = 1;
  TQOCRY_UNIT base = unitOf(n), exponent{1, &one}, up = unitOf(p), uq = unitOf(q);
  Work residue(p.length() + q.length() + 1);
  // A zero residue shows as an empty result. A library failure also gives false, so the caller
  // falls back to the private exponent.
  return lib.expCrt(&base, &exponent, &up, &uq, residue.unit()) == 0 && residue.length() == 0;
}

}  // namespace

CRSAAlg::CRSAAlg() : CRSAAlg(Library{QoRsaExp, QoRsaExpCrt, QoRsaGenKey}) {}

// Calls go through this table, so a caller can put other functions in place of the library's; the
// default constructor fills in the real ones.
CRSAAlg::CRSAAlg(const Library& library) : m_library(library) {}

CRSAAlg::~CRSAAlg() = default;

// The encipher methods take 0 as acceptable and refuse any other result before the library is
// called.
short CRSAAlg::isValidInput(CDataBlock& data, CDataBlock& modulus) {
  return qocry_detail::compareToModulus(data, modulus);
}

// With allocate set, the unit gets a new array that the caller must release with delete[];
// otherwise the unit's length must give the room of its buffer on entry. On success the length is
// that of the exponent.
short CRSAAlg::fillDefaultExp(TQOCRY_UNIT* unit, int allocate) {
  if (!unit) return 3;
  if (allocate) {
    unit->bytes = new (std::nothrow) unsigned char[sizeof m_defaultExp];
    unit->length = unit->bytes ? static_cast<short>(sizeof m_defaultExp) : 0;
  }
  // Catches both a failed allocation and a caller that supplied no buffer.
  if (!unit->bytes) return 3;
  if (unit->length < static_cast<short>(sizeof m_defaultExp)) return 2;
  std::memcpy(unit->bytes, m_defaultExp, sizeof m_defaultExp);
  unit->length = sizeof m_defaultExp;
  return 0;
}

// The caller owns the key. A failed allocation gives null, with no error raised here.
CPubKey* CRSAAlg::newPubKey(CCryptoEnv* env) { return new (std::nothrow) CRSAPubKey(env); }

short CRSAAlg::encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) {
  CriticalSectionLock lock(s_QORSAcrit);
  // A null key also casts to null, so it gets the same error as a key of another kind, raised with
  // a null environment.
  auto* rsa = dynamic_cast<CRSAPrivKey*>(key);
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  if (!rsa)
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                              "CRSAAlg::encWithPrivateKey - not an RSA key!");
  // The sign is tested before the cast, which would turn a negative length into a large one.
  if (rsa->length() < 0 || static_cast<unsigned int>(rsa->length()) != in.length())
    return qocry_detail::raise<InternalError>(
        env, kRsaAlgUnit, __LINE__, 5,
        "CRSAAlg::encWithPrivateKey - the public key is not the same length as the data to exp.");
  Secret d, p, q;
  CDataBlock n;
  // A refusal is returned with its own code and no further error is added here.
  if (const short r = rsa->privExp(d.block)) return r;
  rsa->modulus(n);
  if (isValidInput(in, n) != 0)
    return qocry_detail::raise<ExternalError>(env, kRsaAlgUnit, __LINE__, 2,
                                              "CRSAAlg::EncWithPrivateKey - invalid input");

  // The primes were released with the exponent, to the same owner; a key
  // whose record lacks them, or holds others, works with the exponent.
  CUser* owner = rsa->owner();
  // The order matters: the owner is tested before it is dereferenced, and the primes are checked
  // only once both are extracted. A failure at any step just selects the slower path with the
  // modulus.
  const bool crt = owner && rsa->record()->extractPart(*owner, CRsaPrivKeyRec::P_PRIME, p.block) == 0 &&
                   rsa->record()->extractPart(*owner, CRsaPrivKeyRec::Q_PRIME, q.block) == 0 &&
                   primesOfModulus(m_library, p.block, q.block, n);
  // Has room for whichever path runs: a 128-byte input with two 64-byte primes gives the larger of
  // 138 and 129, so 138 bytes.
  Work result(std::max(in.length() + 10, p.block.length() + q.block.length() + 1));
  TQOCRY_UNIT base = unitOf(in), exponent = unitOf(d.block), modulus = unitOf(n);
  QoRsaStatus status;
  // This call receives no modulus; the product of the primes takes its place, which is why they
  // had to be checked against n first.
  if (crt) {
    TQOCRY_UNIT up = unitOf(p.block), uq = unitOf(q.block);
    status = m_library.expCrt(&base, &exponent, &up, &uq, result.unit());
  } else {
    status = m_library.exp(&base, &exponent, &modulus, result.unit());
  }
  // The library's own status is kept on the thread status, because the raised error does not carry
  // it.
  if (status != 0) {
    if (env && env->threadStatus()) env->threadStatus()->lastStatus(status);
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                              "CRSAAlg::EncWithPrivateKey - QoRsaExp failed - bad params?");
  }
  // Without this test an empty result would be padded to a block of zeros and returned as a
  // success.
  if (result.length() == 0)
    return qocry_detail::raise<InternalError>(
        env, kRsaAlgUnit, __LINE__, 5, "CRSAAlg::EncWithPrivateKey - QoRsaExp succeeded but zero output ! params?");
  // The output is first touched here, so the failures raised above leave it as it was. The size is
  // taken before the output is cleared, and the result has its own buffer, so in and out may be
  // the same block.
  putResult(result, in.length(), out);
  return 0;
}

short CRSAAlg::encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) {
  CriticalSectionLock lock(s_QORSAcrit);
  auto* rsa = dynamic_cast<CRSAPubKey*>(key);
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  if (!rsa)
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                              "CRSAAlg::encWithPublicKey - not an RSA key!");
  if (static_cast<unsigned int>(rsa->length()) != in.length())
    return qocry_detail::raise<InternalError>(
        env, kRsaAlgUnit, __LINE__, 5,
        "CRSAAlg::encWithPublicKey - the public key is not the same length as the data to exp.");
  if (isValidInput(in, rsa->modulus()) != 0)
    return qocry_detail::raise<ExternalError>(env, kRsaAlgUnit, __LINE__, 2,
                                              "CRSAAlg::encWithPublicKey - invalid input");
  Work result(in.length() + 10);
  TQOCRY_UNIT base = unitOf(in), exponent = unitOf(rsa->exp()), modulus = unitOf(rsa->modulus());
  const QoRsaStatus status = m_library.exp(&base, &exponent, &modulus, result.unit());
  if (status != 0) {
    if (env && env->threadStatus()) env->threadStatus()->lastStatus(status);
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 3,
                                              "CRSAAlg::encWithPublicKey - QoRsaExp failed - params ?");
  }
  // An empty result is accepted here, unlike in the private operation, and becomes in.length()
  // zero bytes.
  putResult(result, in.length(), out);
  return 0;
}

short CRSAAlg::genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                          CPrivKey*& privKey, CPubKey*& pubKey, Progress progress, int store) {
  CriticalSectionLock lock(s_QORSAcrit);
  // Cleared first, so every failing return leaves both outputs null.
  privKey = nullptr;
  pubKey = nullptr;
  if (!user || !user->validated())
    return qocry_detail::raise<ExternalError>(env, kRsaAlgUnit, __LINE__, 7,
                                              "CRSAAlg::genKeyPair - user not logged on");

  // The length is in bytes and the library is asked for bits: 128 gives a 1024-bit key and
  // 256-byte buffers. The bit count is cast to short, so the length must not exceed 4095.
  const short k = env ? env->asymKeyLen() : 0;
  const unsigned int room = k > 0 ? 2u * static_cast<unsigned int>(k) : 2u;
  Work n(room), e(room), d(room), p(room), q(room);
  CRandGen* generator = env ? env->randomGenerator() : nullptr;
  const TQORSA_RANDSOURCE source = generator ? generator->qorsaRandSource() : nullptr;
  // If the library calls progress, it does so with the RSA lock held, and other threads' RSA
  // operations wait meanwhile.
  const QoRsaStatus status = m_library.genKey(static_cast<short>(8 * (k > 0 ? k : 0)), source, progress, QORSA_EXP_F4,
                                              n.unit(), e.unit(), d.unit(), p.unit(), q.unit());
  if (status != 0) {
    if (env && env->threadStatus()) env->threadStatus()->lastStatus(status);
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 3,
                                              "CRSAAlg::genKeyPair - QoRsaGenKey failed");
  }

  auto* priv = new (std::nothrow) CRSAPrivKey(env, recordEnv, user, name);
  auto* pub = new (std::nothrow) CRSAPubKey(env);
  // Both objects belong to this method until the final assignments, so each failing return after
  // this point must call discard. Either pointer may be null, which delete accepts.
  const auto discard = [&] {
    delete priv;
    delete pub;
  };
  if (!priv || !pub) {
    discard();
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 3,
                                              "CRSAAlg::genKeyPair - creating key objs failed");
  }
  // The record carries the type of the environment's configured algorithm, or this object's own
  // type when none is configured.
  const short algType = static_cast<short>(env->asymAlg() ? env->asymAlg()->typeID() : typeID());
  const JString userName = user->name(), orgName = user->orgName();
  bool ok = pub->set(n.unit()->bytes, n.unit()->length, e.unit()->bytes, e.unit()->length) == 0;
  ok = ok && priv->setKeyDetails(user, *n.unit(), *d.unit(), *p.unit(), *q.unit()) == 0;
  ok = ok && priv->setGenAttribs(name.c_str(), userName.c_str(), orgName.c_str(), algType, usage) == 0;
  if (!ok) {
    discard();
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 3,
                                              "CRSAAlg::genKeyPair - setting key attribs failed");
  }
  // With store zero the pair is only handed to the caller and nothing is written to the store.
  if (store) {
    CPrivKeyDB* db = env->privKeyDB();
    if (!db || db->write(env->threadStatus(), *priv->asDBRecord()) != 0) {
      discard();
      return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                                "CRSAAlg::genKeyPair - priv key write failed");
    }
  }
  // Ownership of both objects passes to the caller here.
  privKey = priv;
  pubKey = pub;
  return 0;
}

// Moves a key from protection under protectionKey to protection under the user: the record is
// copied, its parts are opened in the clear, and the private ones are protected again before the
// record is signed and written.
short CRSAAlg::importPrivKey(CCryptoEnv* env, PRIVATE_KEY& key, CUser* user, CSymKey& protectionKey) {
  CRsaPrivKeyRec rec(env);
  rec.copyFrom(key);

  // Holds the private parts in the clear, so each path from here wipes it by hand.
  TVR_PRIV_KEY plain;
  const qocry_detail::PrivKeyCheck check = qocry_detail::openPrivateKey(key, protectionKey, plain);
  if (check == qocry_detail::PRIVKEY_BAD_DIGEST) {
    qocry_detail::wipe(&plain, sizeof plain);
    return qocry_detail::raise<ExternalError>(
        env, kRsaAlgUnit, __LINE__, 13, "CRSAAlg::importPrivKey - the digest on the private key was not consistant");
  }
  if (check != qocry_detail::PRIVKEY_OK) {
    qocry_detail::wipe(&plain, sizeof plain);
    return qocry_detail::raise<ExternalError>(
        env, kRsaAlgUnit, __LINE__, 2, "CRSAAlg::importPrivKey - bad key type (probably due to wrong protection key)");
  }

  // The parts, each within its field of the clear record; an empty part is
  // no key.
  const auto part = [](const unsigned char* bytes, short length, unsigned int size, CDataBlock& out) {
    // Rejecting zero and negative lengths first makes the cast sound; a length of 65 in a 64-byte
    // field is then refused rather than read past its end.
    if (length <= 0 || static_cast<unsigned int>(length) > size) return false;
    out.clear();
    out.set(bytes, static_cast<unsigned int>(length));
    return true;
  };
  Secret d, p, q;
  CDataBlock n;
  // The user is dereferenced below, so a null one must already stop the chain here.
  bool ok = user != nullptr;
  ok = ok && part(plain.privExp, plain.privExpLen, sizeof plain.privExp, d.block);
  ok = ok && part(plain.modulus, plain.modulusLen, sizeof plain.modulus, n);
  ok = ok && part(plain.pPrime, plain.pPrimeLen, sizeof plain.pPrime, p.block);
  ok = ok && part(plain.qPrime, plain.qPrimeLen, sizeof plain.qPrime, q.block);
  // Runs whether or not the parts were accepted. From here the clear private parts live only in
  // the self-wiping blocks.
  qocry_detail::wipe(&plain, sizeof plain);
  ok = ok && rec.protectPart(*user, CRsaPrivKeyRec::PRIV_EXP, d.block) == 0;
  ok = ok && rec.protectPart(*user, CRsaPrivKeyRec::P_PRIME, p.block) == 0;
  ok = ok && rec.protectPart(*user, CRsaPrivKeyRec::Q_PRIME, q.block) == 0;
  // The modulus is public and is stored as it is, without the user's protection.
  ok = ok && rec.setPart(CRsaPrivKeyRec::MODULUS, n) == 0;
  if (!ok)
    return qocry_detail::raise<InternalError>(
        env, kRsaAlgUnit, __LINE__, 5, "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields");

  CThreadStatus* ts = env ? env->threadStatus() : nullptr;
  // Signing here gives a failed signature its own message before the store is touched.
  if (rec.signRecord(ts) != 0)
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                              "CRSAAlg::importPrivKey - failed to sign the new key DB record");
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  if (!db || db->write(ts, rec) != 0)
    return qocry_detail::raise<InternalError>(env, kRsaAlgUnit, __LINE__, 5,
                                              "CRSAAlg::importPrivKey - failed to write the new key DB record");
  return 0;
}

// Reads the stored record, sets the activation attributes and writes it back, in that order. The
// unit and texts let each caller report errors under its own name. The read runs on readStatus,
// the update on the status of the key's environment.
short qocry_detail::activateWithCertificate(const char* unit, const ActivateTexts& texts, CPrivKey* key,
                                            CCertificate* cert, CCryptoEnv* env, CThreadStatus* readStatus) {
  CCryptoEnv* keyEnv = key ? key->keysEnv() : nullptr;
  CThreadStatus* ts = keyEnv ? keyEnv->threadStatus() : nullptr;
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  CPrivKeyRec* rec = key ? key->asDBRecord() : nullptr;
  // The record is the key's own, so the read refreshes the key with what is stored and the later
  // update does not write back stale fields. A null key gives a null record and stops here, before
  // the key is used below.
  if (!db || !rec || db->read(readStatus, *rec, EQO_EXACT) != 0)
    return raise<InternalError>(keyEnv, unit, __LINE__, 5, texts.read);
  CDataBlock caId;
  if (!cert || cert->myIndexingID(caId) != 0) return raise<CertificateError>(keyEnv, unit, __LINE__, 9, texts.caId);
  const auto serial = static_cast<unsigned int>(cert->serial());
  if (serial == 0) return raise<CertificateError>(keyEnv, unit, __LINE__, 14, texts.serial);
  // The serial's four bytes, least significant first, as the certificate
  // store keeps them.
  const unsigned char serialBytes[4] = {static_cast<unsigned char>(serial), static_cast<unsigned char>(serial >> 8),
                                        static_cast<unsigned char>(serial >> 16),
                                        static_cast<unsigned char>(serial >> 24)};
  CDataBlock serialBlock(serialBytes, sizeof serialBytes);
  const JString from = cert->validity().asString(), to = cert->expiry().asString();
  if (from.length() == 0 || to.length() == 0) return raise<CertificateError>(keyEnv, unit, __LINE__, 14, texts.dates);
  if (key->setActAttribs(caId, serialBlock, JString(""), from, to, serialBlock) != 0)
    return raise<InternalError>(keyEnv, unit, __LINE__, 5, texts.attribs);
  // If this fails, the key object has already been given the new attributes although the store did
  // not accept them.
  if (db->update(ts, *rec) != 0) return raise<InternalError>(keyEnv, unit, __LINE__, 5, texts.update);
  return 0;
}

// The read and the update both use the status of the key's environment. A null key is passed on
// and refused by the shared function.
short CRSAAlg::activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) {
  CCryptoEnv* keyEnv = key ? key->keysEnv() : nullptr;
  return qocry_detail::activateWithCertificate(kRsaAlgUnit, qocry_detail::kRsaActivateTexts, key, cert, env,
                                               keyEnv ? keyEnv->threadStatus() : nullptr);
}

// The new key's record, made with the name, serves as the search record, and mode selects how it
// is matched. The caller owns the returned key; on failure the key is deleted and null is
// returned.
CPrivKey* CRSAAlg::newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) {
  auto* key = new (std::nothrow) CRSAPrivKey(env, recordEnv, user, name);
  if (!key) {
    qocry_detail::raise<OSError>(env, kRsaAlgUnit, __LINE__, 2, "CRSAAlg::newPrivKey - failed new");
    return nullptr;
  }
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  if (!db || db->read(env->threadStatus(), *key->asDBRecord(), mode) != 0) {
    delete key;
    qocry_detail::raise<FileError>(env, kRsaAlgUnit, __LINE__, 3,
                                   "CRSAAlg::newPrivKey - looking for private key failed");
    return nullptr;
  }
  CCryptoEnv* own = key->keysEnv();
  // The environment follows the stored key: one set for 128-byte keys that loads a 64-byte key is
  // changed to 64, and a later generation with that environment uses this length.
  if (own && own->asymKeyLen() != key->length()) own->asymKeyLen(key->length());
  return key;
}
