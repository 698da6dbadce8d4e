// The crypto-server RSA algorithm.
#include "security/cryptoenv/cryptorsaalg.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/quarlcall.h"
#include "security/cryptoenv/rsainput.h"
#include "security/cryptoenv/user.h"
#include "security/rsa/qorsa32.h"

// Carries out RSA for keys held on a crypto server: public-key operations run locally, while
// private-key operations and key generation are calls into the DLL of the environment's key store.
// All three take this one lock at entry, because the server connection remembers its selected key
// between calls. encWithPrivateKey depends on the identifier that genKeyPair put into the record
// or that newPrivKey read back from the store. Failures are raised on the environment with a code
// and a text.
CriticalSection CCryptoRSAAlg::s_QOQUARLRSAcrit;

namespace {

constexpr const char* kCryptoRsaAlgUnit = "quarlrsao";
// The length field lies behind the modulus in the server's buffer, so the distance between the two
// offsets is the room a modulus can take; genKeyPair refuses a longer one.
constexpr unsigned int kMaxQuarlModulus = QOQUARL_PUBKEY_LENGTH_AT - QOQUARL_PUBKEY_MODULUS_AT;

using qocry_detail::quarlCall;

template <class Kind>
short failCryptoRsaAlg(CCryptoEnv* env, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(env, kCryptoRsaAlgUnit, line, code, text);
}

using qocry_detail::unitOf;

// The crypto-server store of env, null when env has another kind of store.
CCryptoKeyDB* storeOf(CCryptoEnv* env) {
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  return db && db->DBType() == CQoDbm::CRYPTOKEYDB ? static_cast<CCryptoKeyDB*>(db) : nullptr;
}

}  // namespace

CCryptoRSAAlg::CCryptoRSAAlg() = default;
CCryptoRSAAlg::~CCryptoRSAAlg() = default;

short CCryptoRSAAlg::isValidInput(CDataBlock& data, CDataBlock& modulus) {
  return qocry_detail::compareToModulus(data, modulus);
}

CPubKey* CCryptoRSAAlg::newPubKey(CCryptoEnv* env) { return new (std::nothrow) CRSAPubKey(env); }

short CCryptoRSAAlg::importPrivKey(CCryptoEnv* env, PRIVATE_KEY&, CUser*, CSymKey&) {
  return failCryptoRsaAlg<InternalError>(env, __LINE__, 6, "CCryptoRSAAlg::importPrivKey - import key not supported");
}

short CCryptoRSAAlg::encWithPublicKey(CPubKey* key, CDataBlock& in, CDataBlock& out) {
  CriticalSectionLock lock(s_QOQUARLRSAcrit);
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  // A null key also ends here: dynamic_cast of null gives null, so it is reported as not an RSA
  // key.
  auto* rsa = dynamic_cast<CRSAPubKey*>(key);
  if (!rsa)
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 5, "CCryptoRSAAlg::encWithPublicKey - not an RSA key!");
  if (isValidInput(in, rsa->modulus()) != 0)
    return failCryptoRsaAlg<ExternalError>(env, __LINE__, 2, "CCryptoRSAAlg::encWithPublicKey - invalid input");
  CDataBlock result;
  result.set(nullptr, in.length() + 10);
  TQOCRY_UNIT base = unitOf(in), exponent = unitOf(rsa->exp()), modulus = unitOf(rsa->modulus()), res = unitOf(result);
  const QoRsaStatus status = QoRsaExp(&base, &exponent, &modulus, &res);
  if (status != 0) {
    if (env && env->threadStatus()) env->threadStatus()->lastStatus(status);
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 3,
                                           "CCryptoRSAAlg::encWithPublicKey - QoRsaExp failed - params ?");
  }
  // The result right-aligned in a block as long as the input (a result
  // longer than a short input keeps all its bytes).
  const unsigned int n = res.length > 0 ? static_cast<unsigned int>(res.length) : 0;
  // For 128 bytes in and a 126-byte result, size is 128 and the result goes in at offset 2, behind
  // two zero bytes. For 3 bytes in and a 128-byte result, size is 128 with no padding. It is
  // worked out before out is cleared, so the input's length still counts if both are the same
  // block.
  const unsigned int size = std::max(n, in.length());
  out.clear();
  out.setSpace(size);
  out.set(nullptr, size - n);
  if (n) out.set(result.data(), n, size - n);
  return 0;
}

short CCryptoRSAAlg::encWithPrivateKey(CPrivKey* key, CDataBlock& in, CDataBlock& out) {
  CriticalSectionLock lock(s_QOQUARLRSAcrit);
  CCryptoEnv* env = key ? key->keysEnv() : nullptr;
  auto* crypto = dynamic_cast<CCryptoPrivKey*>(key);
  if (!crypto) return failCryptoRsaAlg<InternalError>(env, __LINE__, 5, "CRSAAlg::encWithPrivateKey - not an RSA key!");
  // The sign is tested before the cast, since a negative length would become a huge unsigned one.
  // No padding is added here, so callers bring a block already padded to the key length.
  if (crypto->length() < 0 || static_cast<unsigned int>(crypto->length()) != in.length())
    return failCryptoRsaAlg<InternalError>(
        env, __LINE__, 5,
        "CCryptoRSAAlg::encWithPrivateKey - the priv key is not the same length as the data to "
        "exp.");
  CCryptoKeyDB* db = storeOf(env);
  const HMODULE dll = db ? db->handleDLL() : nullptr;
  if (!dll)
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::encWithPrivateKey - Failed to load dll");

  // The key of this record, selected again: another session's read may have
  // selected its own since this key was read.
  unsigned char* rec = crypto->record()->getDbInfo();
  char id[CCryptoPrivKeyRec::kKeyIdSize];
  // The last byte is left out and set to zero below, so the server call gets a terminated string
  // whatever the record's field ends with.
  std::memcpy(id, rec + CCryptoPrivKeyRec::kKeyIdAt, sizeof id - 1);
  id[sizeof id - 1] = '\0';
  // The last argument points into the record itself, so a key length the call stores there lands
  // directly in the record.
  short r =
      quarlCall<QOQUARLSRV_FINDPRIVKEY>(dll, "QoQUARLSrvFindPrivKey", db->cryptoContext(), static_cast<const char*>(id),
                                        static_cast<void*>(rec + CCryptoPrivKeyRec::kKeyLengthAt));
  if (r == QOQUARL_UNREACHABLE)
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                           "CCryptoRSAAlg::EncWithPrivateKey- failed to connect to QuarlServer");
  if (r == QOQUARL_NO_SUCH_KEY)
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                           "CCryptoRSAAlg::EncWithPrivateKey - failed to locate key on QuarlServer");
  if (r != 0) return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::Open - call to DLL failed");

  // out is emptied before in is passed on, so the two must be different blocks.
  out.clear();
  out.set(nullptr, in.length() + 10);
  // n goes in as the room available and comes back as the bytes written: 128 bytes of input offer
  // 138, and a reply of 128 trims out to 128. A reply above the room is capped at it, and the
  // trimming happens before r is looked at, so on failure too.
  int n = static_cast<int>(out.length());
  r = quarlCall<QOQUARLSRV_RSAPRIVCIPHER>(dll, "QoQUARLSrvRSAPrivCipher", db->cryptoContext(),
                                          static_cast<const unsigned char*>(in.data()), static_cast<int>(in.length()),
                                          out.data(), &n);
  const auto written = static_cast<unsigned short>(n);
  out.set(out.data(), std::min<unsigned int>(written, out.length()));
  switch (r) {
    case 0:
      if (written == 0)
        return failCryptoRsaAlg<InternalError>(
            env, __LINE__, 5, "CRSAAlg::EncWithPrivateKey - QoRsaExp succeeded but zero output ! params?");
      return 0;
    case QOQUARL_UNREACHABLE:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::EncWithPrivateKey- failed to connect to QuarlServer");
    case QOQUARL_CIPHER_FAILED:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::EncWithPrivateKey- QuarlServer Private Cipher failed");
    case QOQUARL_BAD_INPUT_LENGTH:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::EncWithPrivateKey - bad input length(Quarlserver)");
    case QOQUARL_BAD_OUTPUT_LENGTH:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::EncWithPrivateKey - bad output length(QuarlServer)");
    default:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::Open - call to DLL failed");
  }
}

short CCryptoRSAAlg::genKeyPair(CCryptoEnv* env, CCryptoEnv* recordEnv, JString name, CUser* user, unsigned char usage,
                                CPrivKey*& privKey, CPubKey*& pubKey, Progress, int store) {
  CriticalSectionLock lock(s_QOQUARLRSAcrit);
  // Cleared before the first check so that each early return leaves the caller with null pointers.
  privKey = nullptr;
  pubKey = nullptr;
  if (!user || !user->validated())
    return failCryptoRsaAlg<ExternalError>(env, __LINE__, 7, "CCryptoRSAAlg::genKeyPair - user not logged on");
  CCryptoKeyDB* db = storeOf(env);
  const HMODULE dll = db ? db->handleDLL() : nullptr;
  if (!dll) return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::genKeyPair - Failed to load dll");

  unsigned char buffer[QOQUARL_PUBKEY_SIZE] = {};
  // Once this succeeds the pair exists on the server under name, before there is any local object
  // for it.
  const short r = quarlCall<QOQUARLSRV_GENKEYPAIR>(dll, "QoQUARLSrvGenKeyPair", db->cryptoContext(), name.c_str(),
                                                   static_cast<unsigned char*>(buffer), env->asymKeyLen());
  switch (r) {
    case 0:
      break;
    case QOQUARL_UNREACHABLE:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::genKeyPair- failed to connect to QuarlServer");
    case QOQUARL_GENERATION_FAILED:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5, "CCryptoRSAAlg::genKeyPair- QuarlServer key gen failed");
    case QOQUARL_EXTRACT_FAILED:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 5,
                                             "CCryptoRSAAlg::genKeyPair- QuarlServer failed to extract public key");
    default:
      return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::genKeyPair - call to DLL failed");
  }

  // From here on a failure takes the new pair off the server again.
  auto* priv = new (std::nothrow) CCryptoPrivKey(env, recordEnv, user, name);
  auto* pub = new (std::nothrow) CRSAPubKey(env);
  // Undoes both halves: the local keys, either of which may be null, and the server's pair, found
  // by the name it was generated under. It must not run once the keys have been handed to the
  // caller.
  const auto discard = [&] {
    delete priv;
    delete pub;
    quarlCall<QOQUARLSRV_DELETEPRIVKEY>(dll, "QoQUARLSrvDeletePrivKey", db->cryptoContext(), name.c_str());
  };
  if (!priv || !pub) {
    discard();
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CRSAAlg::genKeyPair - creating key objs failed");
  }
  std::uint32_t modulusLength;
  std::memcpy(&modulusLength, buffer + QOQUARL_PUBKEY_LENGTH_AT, sizeof modulusLength);
  const auto length = static_cast<short>(modulusLength);
  const short algType = static_cast<short>(env->asymAlg() ? env->asymAlg()->typeID() : typeID());
  // Named copies keep the strings behind the c_str() pointers alive until setGenAttribs has
  // returned.
  const JString userName = user->name(), orgName = user->orgName();
  // Starting at 1 makes a length outside 1 to kMaxQuarlModulus fail the same way as a setter that
  // returns non-zero; only running the three setters can bring it to 0.
  short sum = 1;
  if (length > 0 && static_cast<unsigned int>(length) <= kMaxQuarlModulus) {
    // The modulus is taken from its own offset and the exponent from the first 4 bytes of the
    // buffer. The key name also becomes the record's server identifier, which encWithPrivateKey
    // uses to select the key.
    sum = static_cast<short>(pub->set(buffer + QOQUARL_PUBKEY_MODULUS_AT, length, buffer, 4) +
                             priv->setCryptoKeyDetails(name.c_str(), length) +
                             priv->setGenAttribs(name.c_str(), userName.c_str(), orgName.c_str(), algType, usage));
  }
  if (sum != 0) {
    discard();
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 3, "CCryptoRSAAlg::genKeyPair - setting key attribs failed");
  }
  if (store && db->write(env->threadStatus(), *priv->asDBRecord()) != 0) {
    discard();
    return failCryptoRsaAlg<InternalError>(env, __LINE__, 5, "CCryptoRSAAlg::genKeyPair - priv key write failed");
  }
  // Handed over only after the last step that can fail, so discard never deletes a key the caller
  // has seen.
  privKey = priv;
  pubKey = pub;
  return 0;
}

short CCryptoRSAAlg::activate(CPrivKey* key, CCertificate* cert, CCryptoEnv* env) {
  static constexpr qocry_detail::ActivateTexts kTexts = {
      "CCryptoRSAAlg::activate - could not read in priv key required",
      "CRSAAlg::activate - could not get the CA ID from the cert",
      "CCryptoRSAAlg::activate - could not get a serial number from the cert",
      "CCryptoRSAAlg::activate - invalid date or dates in the certificate",
      "CCryptoRSAAlg::activate - key could not activate with this info",
      "CCryptoRSAAlg::activate - could not update DB",
  };
  return qocry_detail::activateWithCertificate(kCryptoRsaAlgUnit, kTexts, key, cert, env,
                                               env ? env->threadStatus() : nullptr);
}

CPrivKey* CCryptoRSAAlg::newPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* user, JString name, EQO_MODE mode) {
  // The key is built first because its record, already holding the name, is what the store's read
  // works on.
  auto* key = new (std::nothrow) CCryptoPrivKey(env, recordEnv, user, name);
  if (!key) {
    failCryptoRsaAlg<OSError>(env, __LINE__, 2, "CCryptoRSAAlg::newPrivKey - failed new");
    return nullptr;
  }
  CPrivKeyDB* db = env ? env->privKeyDB() : nullptr;
  if (!db || db->read(env->threadStatus(), *key->asDBRecord(), mode) != 0) {
    delete key;
    failCryptoRsaAlg<FileError>(env, __LINE__, 3, "CCryptoRSAAlg::newPrivKey - looking for private key failed");
    return nullptr;
  }
  CCryptoEnv* own = key->keysEnv();
  // Padding follows the environment's key length, while encWithPrivateKey demands the key's own.
  // With the environment at 64 and a 128-byte key, blocks would be padded to 64 and refused, so
  // the environment takes over 128.
  if (own && own->asymKeyLen() != key->length()) own->asymKeyLen(key->length());
  return key;
}
