// The environment's cipher key: making, protecting and extracting it, and
// enciphering and deciphering with it.
//
// A cryptogram is made with room for half the public key's length, so
// that the padding of the RSA step can carry it. Key bytes, cryptograms
// and working blocks are wiped before they are released.
#include <cstring>
#include <memory>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/symkey.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

using smframe::copyOut;
using smframe::fail;

// The usage that lets a key encipher and decipher keys.
constexpr unsigned char kKeyEncipherment = 16;
// The least room of a cryptogram or MRF buffer.
constexpr unsigned short kMinRoom = LVR_MAX_MOD / 2;

// The certificate that a private key was activated with.
CCertificate* certOfKey(CPod* pod, CPrivKey* key) {
  // The key carries only its certificate's issuer and serial, so both are packed into a header for
  // certOf to look up. Null means that the ids could not be read or that certOf found nothing; the
  // caller records the failure and owns a certificate that is returned.
  CDataBlock caId, serial;
  if (key->getCertIDs(caId, serial) != 0) return nullptr;
  // Zeroing matters because ids shorter than their fields leave the rest untouched. An issuer of 5
  // bytes is followed by zeros, which certOf strips to get back to 5, while the serial is passed
  // on with its zero padding. Ids longer than their fields are cut.
  WqCertHeader header{};
  std::memcpy(header.issuerId, caId.data(), std::min<std::size_t>(caId.length(), sizeof header.issuerId));
  std::memcpy(header.serial, serial.data(), std::min<std::size_t>(serial.length(), sizeof header.serial));
  return smframe::certOf(pod, header);
}

// TOO_BIG is kept apart from FAILED so that the callers can answer with an ExternalError 8 about
// room instead of an InternalError 5.
enum class Fill { OK, FAILED, TOO_BIG };

// The key's cryptogram with the IV and MRF, made to fit half the public
// key's length. A refusal for want of room is told apart from any other
// failure by a second try with the room of the largest modulus.
Fill fillFor(CSymKey& key, CPubKey& pub, CDataBlock& iv, CDataBlock& mrf, CDataBlock& out) {
  // The block starts empty and its room is the limit being tested: a public key length of 128
  // leaves room for 64 bytes.
  out.set(nullptr, static_cast<unsigned int>(pub.length()) / 2, 0);
  if (key.fillCryGram(iv, out, mrf) == 0) return Fill::OK;
  // The second result is thrown away, since only its success counts: if the same key, IV and MRF
  // fit here, room was what the first try lacked. It holds key material all the same, hence a
  // WipedBlock.
  smframe::WipedBlock roomy;
  roomy.set(nullptr, LVR_MAX_MOD, 0);
  return key.fillCryGram(iv, roomy, mrf) == 0 ? Fill::TOO_BIG : Fill::FAILED;
}

// The texts of SmEncipher and SmDecipher.
struct CipherTexts {
  // The first three are bare names that nullArgument joins into its message, while the others are
  // complete messages handed to fail as they stand.
  const char* function;
  const char* output;
  const char* outputLength;
  const char* badLength;
  const char* badStage;
  const char* noKey;
  const char* notStarted;
  const char* noSpace;
};

// One stage with the environment's cipher key in the direction that run
// takes and that the flag reached by get and set allows.
template <class Get, class Set, class Run>
short cipherStage(CPod* pod, int eStage, const unsigned char* in, unsigned short inLen, unsigned char* out,
                  unsigned short* outLen, const CipherTexts& texts, const char* input, Get nextOK, Set setNextOK,
                  Run run) {
  // Both output pointers are needed at every stage, but the input may be null when its length is
  // 0, so a stage can be run without data.
  if (!out) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, texts.output);
  if (!outLen) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, texts.outputLength);
  if (!in && inLen != 0) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, input);
  if (inLen > LVR_MAX_BLOCK_SIZE) return fail<InterfaceError>(pod, __FILE__, __LINE__, 2, texts.badLength);
  // The range test comes before the cast to EQO_STAGE, so that the code below works only with a
  // stage between FIRST and ONLY.
  if (eStage < FIRST || eStage > ONLY) return fail<InterfaceError>(pod, __FILE__, __LINE__, 4, texts.badStage);
  CCryptoEnv* env = pod->cryptoEnv();
  CSymKey* key = env->cipherKey();
  if (!key) return fail<ExternalError>(pod, __FILE__, __LINE__, 3, texts.noKey);
  const EQO_STAGE stage = static_cast<EQO_STAGE>(eStage);
  // FIRST and ONLY begin a text and need no history. NEXT and LAST continue one, so they need the
  // flag that an earlier FIRST or NEXT in this direction left set.
  if ((stage == NEXT || stage == LAST) && !nextOK())
    return fail<InterfaceError>(pod, __FILE__, __LINE__, 5, texts.notStarted);

  // One of the two blocks holds clear text whichever the direction, so both are wiped on every way
  // out.
  smframe::WipedBlock data(in, inLen);
  smframe::WipedBlock result;
  // The IV is fetched afresh for each stage and nothing here writes it back to the environment.
  CDataBlock iv;
  env->getIV(iv);
  if (short refused = run(*key, data, iv, result, stage)) return refused;
  // FIRST sets the flag, NEXT keeps it, and LAST or ONLY clears it. After FIRST, NEXT, LAST a
  // further NEXT is therefore refused with code 5 until a new FIRST succeeds.
  setNextOK(stage == FIRST || stage == NEXT);
  if (!copyOut(result, out, outLen)) {
    // The chaining has moved past output the caller never got: a later NEXT
    // would give a text with a hole in it.
    setNextOK(false);
    return fail<InterfaceError>(pod, __FILE__, __LINE__, 2, texts.noSpace);
  }
  return 0;
}

}  // namespace

// The new key is sealed for the user's own certificate: its cryptogram, encrypted with the public
// key that matches the current private key, is the MRF that goes both to the caller and into the
// environment.
extern "C" short SmGenCipherKey(CPod* pPod, unsigned short usIVLen, unsigned char* pbMrf, unsigned short* pusMrfLen) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pusMrfLen) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGenCipherKey", "pusMrfLen");
  // The length is read as the buffer's room here and is overwritten with the MRF's real length on
  // success. This test and those after it, down to the making of the key, come before the old
  // cipher key is deleted, so a refusal by them leaves that key in place.
  if (*pusMrfLen < kMinRoom)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2,
                                "SmGenCipherKey - pbMrf must be at least LVR_MAX_MOD/2 bytes long");
  if (!pbMrf) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGenCipherKey", "pbMrf");

  CPrivKey* own = pPod->currentKey();
  if (!own)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 12, "SmGenCipherKey - could not get the current private key");
  if (!own->useFor(kKeyEncipherment))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4, "SmGenCipherKey - this key can not be used encrypting");
  // The private key is checked for its usage first, then its certificate is found through the ids
  // it carries. That certificate is both what gets verified and the source of the public key used
  // below.
  std::unique_ptr<CCertificate> cert(certOfKey(pPod, own));
  if (!cert)
    return fail<CertificateError>(pPod, __FILE__, __LINE__, 8,
                                  "SmGenCipherKey - could not get the cert belonging to this private key");
  CDate now = CDate::GetGMT();
  CDataBlock rootHash;
  short status = 0;
  if (smframe::module()->verifyCert(pPod, cert.get(), now, rootHash, &status) != 0) {
    // The status bits are looked at only when verification has failed, and they single out an
    // unregistered root from the other reasons.
    if (status & VERIFY_ROOT_UNREGISTERED) {
      fail<CertificateError>(pPod, __FILE__, __LINE__, 19,
                             "SmGenCipherKey - Root CA cert of recipient's cert is not registered");
      // The code is fixed because fail returns the chain's first error, which may be one that
      // verifyCert pushed before. It is the family byte and the error code together: 0x19 for
      // CertificateError and 19, or 0x13, give 0x1913. In the same way 12 gives 0x190C.
      return 0x1913;
    }
    fail<CertificateError>(pPod, __FILE__, __LINE__, 12, "SmGenCipherKey - could not verify the recipients cert");
    return 0x190C;
  }

  // The new key is made before the old one is deleted, so when none can be made the environment
  // keeps what it had.
  CSymKey* key = pPod->newGenSymKey();
  if (!key) return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGenCipherKey - could not gen a sym key");
  CCryptoEnv* env = pPod->cryptoEnv();
  // The old key is deleted through the session before the environment is given the new one. A
  // check that must leave the old key untouched has to stand above this line.
  pPod->deleteCipherKey(env);
  env->cipherKey(key);
  // The IV has to be generated before getIV reads it for the cryptogram. It shares the
  // cryptogram's limited room with the key, so a long one can lead to the TOO_BIG answer below.
  env->genIV(usIVLen);

  std::unique_ptr<CPubKey> pub(cert->newPubKey(env));
  if (!pub)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5,
                               "SmGenCipherKey - could not get the senders pub key from their cert");
  if (!pub->useFor(kKeyEncipherment))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4,
                               "SmGenCipherKey - mismatch in public and private key usages!");
  CDataBlock iv;
  env->getIV(iv);
  // The MRF is what this function is about to produce, so an empty one goes into the cryptogram.
  CDataBlock noMrf;
  smframe::WipedBlock cryGram;
  switch (fillFor(*key, *pub, iv, noMrf, cryGram)) {
    case Fill::OK:
      break;
    case Fill::TOO_BIG:
      return fail<ExternalError>(pPod, __FILE__, __LINE__, 8,
                                 "SmGenCipherKey - crygram too big for the pub key to sign. Use no IV?");
    case Fill::FAILED:
      return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGenCipherKey - could not create the cryptogram");
  }
  CDataBlock mrf;
  if (pub->encrypt(cryGram, mrf, nullptr) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGenCipherKey - could not encrypt the mrf");
  if (!copyOut(mrf, pbMrf, pusMrfLen))
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmGenCipherKey - provided mrf len too small");
  // The environment takes the MRF only after the caller has received it, so that both hold the
  // same bytes. SmProtectCipherKey reads it from there later.
  env->setMRF(mrf);
  return 0;
}

// The environment's present cipher key is sealed for another party, named by the certificate
// header. Only a selected environment is needed, not a logged-in user, because the recipient's
// public key does the work and no private key is touched.
extern "C" short SmProtectCipherKey(CPod* pPod, WqCertHeader* pCertHdr, const char* pszDate,
                                    unsigned char* pbCryptogram, unsigned short* pusCryptogramLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pCertHdr) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmProtectCipherKey", "pCertHdr");
  if (!pusCryptogramLen)
    return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmProtectCipherKey", "pusCryptogramLen");
  if (!pbCryptogram) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmProtectCipherKey", "pbCryptogram");
  if (*pusCryptogramLen < kMinRoom)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2,
                                "SmProtectCipherKey - pbCryptogram must be at least LVR_MAX_MOD/2 bytes long");
  CCryptoEnv* env = pPod->cryptoEnv();
  CSymKey* key = env->cipherKey();
  if (!key) return fail<ExternalError>(pPod, __FILE__, __LINE__, 3, "SmProtectCipherKey - no cipher key in cryenv");

  // The count is taken before the certificate is fetched, so that errors pushed from there on show
  // in the final result even when the function reaches its end.
  const int before = smframe::errorsOnEntry(pPod);
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHdr));
  // The certificate is verified at the present GMT unless the caller names a date. A date that
  // cannot be read is reported ahead of a missing certificate, since it is tested first.
  CDate date = CDate::GetGMT();
  if (pszDate && date.from(JString(pszDate)) != 0)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmProtectCipherKey - invalid date string format");
  if (!cert) {
    fail<CertificateError>(pPod, __FILE__, __LINE__, 8, "SmProtectCipherKey - could not get the recipients cert");
    // A fixed result again, as certOf may already have put errors on the chain: family 0x19 and
    // code 8 give 0x1908.
    return 0x1908;
  }
  CDataBlock rootHash;
  short status = 0;
  if (smframe::module()->verifyCert(pPod, cert.get(), date, rootHash, &status) != 0) {
    if (status & VERIFY_ROOT_UNREGISTERED) {
      fail<CertificateError>(pPod, __FILE__, __LINE__, 19,
                             "SmProtectCipherKey - Root CA cert of recipient's cert is not registered");
      return 0x1913;
    }
    fail<CertificateError>(pPod, __FILE__, __LINE__, 12, "SmProtectCipherKey - could not verify the recipients cert");
    return 0x190C;
  }
  std::unique_ptr<CPubKey> pub(cert->newPubKey(env));
  if (!pub)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5,
                               "SmProtectCipherKey - could not get the recipients pub key");
  if (!pub->useFor(kKeyEncipherment))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4, "SmProtectCipherKey - this key can not be used decrypting");
  // Unlike in SmGenCipherKey, the environment's MRF is packed along with the key and the IV, so it
  // takes up part of the same room.
  CDataBlock iv, mrf;
  env->getIV(iv);
  env->getMRF(mrf);
  smframe::WipedBlock cryGram;
  switch (fillFor(*key, *pub, iv, mrf, cryGram)) {
    case Fill::OK:
      break;
    case Fill::TOO_BIG:
      return fail<ExternalError>(pPod, __FILE__, __LINE__, 8,
                                 "SmProtectCipherKey - crygram too big for the pub key to sign. Use no IV?");
    case Fill::FAILED:
      return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmProtectCipherKey - could not create the cryptogram");
  }
  CDataBlock enciphered;
  if (pub->encrypt(cryGram, enciphered, nullptr) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmProtectCipherKey - could not encrypt the cryptogram");
  if (!copyOut(enciphered, pbCryptogram, pusCryptogramLen))
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmProtectCipherKey - provided cryptogram len too small");
  // The caller's buffer has been filled by now, yet the result is 0 only if no error was added
  // since the count was taken.
  return smframe::resultSince(pPod, before);
}

// This is the receiving side: the user's current private key opens the cryptogram, and the key
// made from it replaces the environment's cipher key.
extern "C" short SmExtractCipherKey(CPod* pPod, const unsigned char* pbCryptogram, unsigned short usCryptogramLen,
                                    const unsigned char* pbMrf, unsigned short usMrfLen) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pbCryptogram && usCryptogramLen != 0)
    return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmExtractCipherKey", "pbCryptogram");
  if (!pbMrf && usMrfLen != 0) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmExtractCipherKey", "pbMrf");
  CPrivKey* own = pPod->currentKey();
  if (!own)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 12, "SmExtractCipherKey - could not get the current key");
  if (!own->useFor(kKeyEncipherment))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4, "SmExtractCipherKey - this key can not be used decrypting");
  CDataBlock sealed(pbCryptogram, usCryptogramLen);
  smframe::WipedBlock cryGram;
  // The decrypted bytes hold the cipher key in the clear, so they go into a WipedBlock. A failed
  // decryption has the fixed result 0x1710, from family 0x17 and code 16.
  if (own->decrypt(sealed, cryGram, nullptr, 0) != 0) {
    fail<ExternalError>(pPod, __FILE__, __LINE__, 16, "SmExtractCipherKey - could not decrypt the cryptogram");
    return 0x1710;
  }
  // The IV goes into newSymKey empty, and whatever that call leaves in it becomes the
  // environment's IV at the end.
  CDataBlock iv;
  CDataBlock mrf(pbMrf, usMrfLen);
  CSymKey* key = pPod->newSymKey(cryGram, iv, mrf);
  if (!key)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5,
                               "SmExtractCipherKey - could not create a key from the cryptogram");
  // The old key is given up only now that its replacement exists, so each failure above leaves the
  // environment's key and IV as they were.
  CCryptoEnv* env = pPod->cryptoEnv();
  pPod->deleteCipherKey(env);
  env->cipherKey(key);
  env->setIV(iv);
  return 0;
}

extern "C" short SmEncipher(CPod* pPod, int eStage, const unsigned char* pbClearData, unsigned short usClearDataLen,
                            unsigned char* pbCipherData, unsigned short* pusCipherDataLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  static const CipherTexts texts = {"SmEncipher",
                                    "pbCipherData",
                                    "pusCipherDataLen",
                                    "SmEncipher - usClearDataLen must not be more than LVR_MAX_BLOCK_SIZE bytes long",
                                    "SmEncipher - bad stage",
                                    "SmEncipher - cipher key not in cryenv",
                                    "SmEncipher - cipher stage NEXT or LAST without previous stage",
                                    "SmEncipher - not enough space for output"};
  CCryptoEnv* env = pPod->cryptoEnv();
  // Only the flag accessors, the texts and the cipher call differ between the two directions. The
  // pointer that the lambdas capture is not null, because enter has checked for a selected
  // environment.
  return cipherStage(
      pPod, eStage, pbClearData, usClearDataLen, pbCipherData, pusCipherDataLen, texts, "pbClearData",
      [env] { return env->cipherNextOK(); }, [env](bool on) { env->cipherNextOK(on ? 1 : 0); },
      [pPod](CSymKey& key, CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) -> short {
        if (key.encrypt(in, iv, out, stage) == 0) return 0;
        return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmEncipher - encrypt failed");
      });
}

extern "C" short SmDecipher(CPod* pPod, int eStage, const unsigned char* pbCipherData, unsigned short usCipherDataLen,
                            unsigned char* pbClearData, unsigned short* pusClearDataLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  static const CipherTexts texts = {
      "SmDecipher",
      "pbClearData",
      "pusClearDataLen",
      "SmDecipher - usCipherDataLen must not be greater than LVR_MAX_BLOCK_SIZE bytes long",
      "SmDecipher - bad stage",
      "SmDecipher - cipher key not in cryenv",
      "SmDecipher - cipher stage NEXT or LAST without previous stage",
      "SmDecipher - not enough space for output"};
  CCryptoEnv* env = pPod->cryptoEnv();
  return cipherStage(
      pPod, eStage, pbCipherData, usCipherDataLen, pbClearData, pusClearDataLen, texts, "pbCipherData",
      [env] { return env->decipherNextOK(); }, [env](bool on) { env->decipherNextOK(on ? 1 : 0); },
      [pPod](CSymKey& key, CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) -> short {
        if (key.decrypt(in, iv, out, stage) == 0) return 0;
        // The error is recorded, but the result is fixed at 0x1710 whatever error heads the chain,
        // whereas SmEncipher returns the chain's code.
        fail<ExternalError>(pPod, __FILE__, __LINE__, 16, "SmDecipher - decrypt failed");
        return 0x1710;
      });
}
