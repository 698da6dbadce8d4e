// Signing, verifying, digesting and filtering with the selected environment.
//
// The digest, filter and unfilter states are crypto blocks that the
// selected environment keeps from a FIRST call to the LAST; every working
// block that held a digest, a signature or data is wiped before it goes.
#include "security/secmod/smsign.h"

#include <cstring>
#include <memory>
#include <string>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/digestalg.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

using smframe::BlockPtr;
using smframe::copyOut;
using smframe::fail;

// The test is a plain range, so it holds only while FIRST is the lowest stage and ONLY the
// highest. It has to come before the casts to EQO_STAGE, because the later branches tell the four
// stages apart and treat whatever is left as NEXT or LAST.
bool validStage(int stage) { return stage >= FIRST && stage <= ONLY; }

// The texts of SmFilter and SmUnfilter.
struct FilterTexts {
  // The name of the entry point, used in front of the messages that are put together here. The
  // input field is the argument name for the null check; the other three are complete messages.
  const char* function;
  const char* input;
  const char* badLength;
  const char* notStarted;
  const char* tooLong;
};

// One stage of the environment's filter (or unfilter) with the state in
// the slot that get and set reach.
template <class Get, class Set, class Run, class Refuse>
short filterStage(CPod* pod, int eMode, const unsigned char* in, unsigned short inLen, unsigned char* out,
                  unsigned short* outLen, const FilterTexts& texts, Get get, Set set, Run run, Refuse refuse) {
  // Both output arguments are needed at every stage, as each stage hands its own piece of output
  // to the caller, FIRST and NEXT included.
  if (!out) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, "pbResult");
  if (!outLen) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, "pusResLen");
  // A null input is accepted with length 0, so that LAST can close a sequence without bringing
  // more data.
  if (!in && inLen != 0) return smframe::nullArgument(pod, __FILE__, __LINE__, texts.function, texts.input);
  if (!validStage(eMode))
    return fail<InterfaceError>(pod, __FILE__, __LINE__, 4, (std::string(texts.function) + " - bad eMode").c_str());
  if (inLen > LVR_MAX_BLOCK_SIZE) return fail<InterfaceError>(pod, __FILE__, __LINE__, 2, texts.badLength);

  const EQO_STAGE stage = static_cast<EQO_STAGE>(eMode);
  CCryptoBlock* block = nullptr;
  if (stage == FIRST || stage == ONLY) {
    // FIRST and ONLY drop whatever an unfinished sequence left in the slot. The slot is emptied
    // before the new block is made, so a failed allocation cannot leave it pointing at the
    // released block.
    smframe::BlockWiper()(get());
    set(nullptr);
    block = smframe::module()->newCryBlock(pod, in, inLen);
    if (!block)
      return fail<OSError>(pod, __FILE__, __LINE__, 2, (std::string(texts.function) + " - input block null").c_str());
  } else {
    // NEXT and LAST go on with the block that FIRST stored; an empty slot means that no sequence
    // is open.
    block = get();
    if (!block) return fail<InterfaceError>(pod, __FILE__, __LINE__, 5, texts.notStarted);
    // The same block object is reused because it is the state of the sequence. Only its old bytes
    // are wiped and replaced; with inLen 0 it stays empty and the stage runs on no new data.
    smframe::wipe(*block);
    block->clear();
    if (inLen > 0) block->set(in, inLen, 0);
  }
  // From here the block is the state (FIRST, NEXT) or ours to release.
  const bool keep = stage == FIRST || stage == NEXT;
  set(keep ? block : nullptr);
  // Exactly one side owns the block from here on: the slot for FIRST and NEXT, this pointer for
  // LAST and ONLY. Each return below therefore releases a finished block and leaves a kept one
  // alone.
  BlockPtr release(keep ? nullptr : block);

  // After a failed FIRST the slot is emptied and the block released. After a failed NEXT the block
  // stays in the slot until a later call finishes or replaces it. After LAST or ONLY it goes with
  // the release pointer.
  if (short result = run(*block, stage)) {
    // A sequence that just started has nothing to continue.
    if (stage == FIRST) {
      set(nullptr);
      // The pointer was null for FIRST, so this hands the block over for release without freeing
      // anything twice.
      release.reset(block);
    }
    // The caller's function turns the result of the run into a recorded error and the code to
    // return.
    return refuse(result);
  }
  // On entry *outLen is the room in out; output that does not fit is refused.
  if (!copyOut(*block, out, outLen)) return fail<InterfaceError>(pod, __FILE__, __LINE__, 2, texts.tooLong);
  return 0;
}

}  // namespace

// Checks the arguments and leaves the work to smsign::sign, with the usage for signing data and 4
// as the error number when the key lacks that usage. Null data with length 0 passes, and signs the
// digest of empty input unless bIsDigest is set.
extern "C" short SmSign(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, int bIsDigest,
                        unsigned char* pbSignature, unsigned short* pusSigLen) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pbData && usDataLen != 0)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 3, "SmSign - NULL pbData with non-zero usDataLen");
  if (!pbSignature) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSign", "pbSignature");
  if (!pusSigLen) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSign", "pusSigLen");
  if (usDataLen > LVR_MAX_BLOCK_SIZE)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2,
                                "SmSign - usDataLen must be at most LVR_MAX_BLOCK_SIZE bytes long");
  return smsign::sign(pPod, __FILE__, pbData, usDataLen, bIsDigest, pbSignature, pusSigLen, smsign::kSigning, 4);
}

namespace smsign {

// The input block is digested in place, encrypted with the private key into a second block, and
// that result is copied out. Both blocks are wiped on every return, as their owners do it on
// leaving the scope.
short sign(CPod* pod, const char* file, const unsigned char* data, unsigned short dataLen, int isDigest,
           unsigned char* signature, unsigned short* sigLen, unsigned char usage, unsigned short refusal) {
  BlockPtr block(smframe::module()->newCryBlock(pod, data, dataLen));
  if (!block) return fail<OSError>(pod, file, __LINE__, 2, "SmSign - input block null");
  // With isDigest set the bytes go to the key as they are; otherwise the block holds the digest
  // instead of the data after this step.
  if (!isDigest && block->digest(ONLY) != 0)
    return fail<InternalError>(pod, file, __LINE__, 5, "SmSign - failed to digest the given data");
  // The key stays the session's and is not released here.
  CPrivKey* key = pod->currentKey();
  if (!key) return fail<ExternalError>(pod, file, __LINE__, 12, "SmSign - could not get the current private key");
  // The usage is checked before the key is put to work; refusal lets each caller choose the error
  // number for this case.
  if (!key->useFor(usage))
    return fail<ExternalError>(pod, file, __LINE__, refusal, "SmSign - this key can not be used for signing");
  smframe::WipedBlock result;
  if (key->encrypt(*block, result, pod->cryptoEnv()) != 0)
    return fail<InternalError>(pod, file, __LINE__, 5, "SmSign - failed to enc the digest");
  if (!copyOut(result, signature, sigLen))
    return fail<InterfaceError>(pod, file, __LINE__, 2, "SmSign - generated sig longer than you expect");
  return 0;
}

}  // namespace smsign

// Digests the data, decrypts the signature with the public key of the certificate and compares the
// two. No private key is involved, so a selected environment is enough and no user has to be
// logged in.
extern "C" short SmVerify(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, WqCertHeader* pCertHdr,
                          int bIsDigest, const char* pszDate, const unsigned char* pbSignature, unsigned short usSigLen,
                          short* psVerifyStatus) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pbData && usDataLen != 0)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 3, "SmVerify - NULL pbData with non-zero usDataLen");
  if (!pbSignature && usSigLen != 0)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 3, "SmVerify - NULL pbSignature with non-zero usSigLen");
  // Checked ahead of the certificate so that the status can be zeroed first. The refusals above
  // this line leave the caller's status word untouched, those below find it set to 0.
  if (!psVerifyStatus) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmVerify", "psVerifyStatus");
  *psVerifyStatus = 0;
  if (!pCertHdr) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmVerify", "pCertHdr");
  if (usDataLen > LVR_MAX_BLOCK_SIZE)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2,
                                "SmVerify - usDataLen must be at most LVR_MAX_BLOCK_SIZE bytes long");

  BlockPtr digest(smframe::module()->newCryBlock(pPod, pbData, usDataLen));
  if (!digest) return fail<OSError>(pPod, __FILE__, __LINE__, 2, "SmVerify - input block null");
  smframe::WipedBlock signature(pbSignature, usSigLen);
  // From here the block holds the digest in either case, and its length serves below as the
  // expected length of the decrypted signature.
  if (!bIsDigest && digest->digest(ONLY) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmVerify - failed to digest the given data");
  // The certificate is judged at the current GMT time unless the caller gives a date; a date text
  // that cannot be read ends the call.
  CDate date = CDate::GetGMT();
  if (pszDate && date.from(JString(pszDate)) != 0)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmVerify - invalid date string format");
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHdr));
  if (!cert) return fail<OSError>(pPod, __FILE__, __LINE__, 2, "SmVerify - signers cert block null");

  // The signer's trust goes to the caller in the status word; it does not
  // stop the check of the signature.
  CDataBlock rootHash;
  // As the outcome goes only to the status word, a return of 0 from SmVerify says that the
  // signature matches and nothing about the certificate. The caller has to read psVerifyStatus as
  // well.
  smframe::module()->verifyCert(pPod, cert.get(), date, rootHash, psVerifyStatus);

  std::unique_ptr<CPubKey> key(cert->newPubKey(pPod->cryptoEnv()));
  if (!key)
    return fail<CertificateError>(pPod, __FILE__, __LINE__, 11,
                                  "SmVerify - could not get the public key from the certificate");
  // 128 is the same usage as smsign::kSigning, which a key needs for making signatures.
  if (!key->useFor(128))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4,
                               "SmVerify - this key can not be used for verifying dig sigs");
  smframe::WipedBlock decrypted;
  // The code that fail returns is dropped: the error is recorded in the chain, but the caller gets
  // the fixed code 0x1710. A mismatch below returns the code from fail instead.
  if (key->decrypt(signature, decrypted, key->keysEnv(), digest->length()) != 0) {
    fail<ExternalError>(pPod, __FILE__, __LINE__, 16, "SmVerify - decryption of signature failed");
    return 0x1710;
  }
  if (decrypted.length() == digest->length() && decrypted == *digest) return 0;
  return fail<ExternalError>(pPod, __FILE__, __LINE__, 17,
                             "SmVerify - the digest was not the same as the decrypted signature");
}

// Runs one stage of a digest whose block stays in the environment's slot between calls. FIRST
// stores a block, NEXT refills it with more data, LAST finishes it, copies the digest out and
// empties the slot; ONLY does all of this in one call.
extern "C" short SmDigest(CPod* pPod, int eMode, const unsigned char* pbData, unsigned short usDataLen,
                          unsigned char* pbResult, unsigned short* pusResLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pbData && usDataLen != 0)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 3, "SmDigest - NULL pbData with non-zero usDataLen");
  if (!pbResult) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDigest", "pbResult");
  if (!pusResLen) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDigest", "pusResLen");
  if (!validStage(eMode)) return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmDigest - bad eMode");
  if (usDataLen > LVR_MAX_BLOCK_SIZE)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmDigest - usDataLen must be at most LVR_MAX_BLOCK_SIZE");

  CCryptoEnv* env = pPod->cryptoEnv();
  const EQO_STAGE stage = static_cast<EQO_STAGE>(eMode);
  CCryptoBlock* block = nullptr;
  if (stage == FIRST || stage == ONLY) {
    // A digest left unfinished by an earlier sequence is given up here, and the slot is cleared
    // before the allocation that may fail.
    smframe::BlockWiper()(env->digestState());
    env->digestState(nullptr);
    block = smframe::module()->newCryBlock(pPod, pbData, usDataLen);
    if (!block) return fail<OSError>(pPod, __FILE__, __LINE__, 2, "SmDigest - input block null");
    // The digest's working record travels in the state from here on.
    env->digestState(block);
  } else {
    block = env->digestState();
    if (!block)
      return fail<InterfaceError>(pPod, __FILE__, __LINE__, 5, "SmDigest - called with LAST or NEXT without starting");
    // The wipe is for the data of the previous call. The block itself must stay the same object,
    // since the running digest goes on in it.
    smframe::wipe(static_cast<CDataBlock&>(*block));
    block->clear();
    if (usDataLen > 0) block->set(pbData, usDataLen, 0);
  }
  // A failed NEXT or LAST leaves the block in the slot, where the next FIRST or ONLY releases it.
  if (block->digest(stage) != 0) {
    // A sequence that just started has nothing to continue.
    if (stage == FIRST || stage == ONLY) {
      smframe::BlockWiper()(block);
      env->digestState(nullptr);
    }
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmDigest - digest failed");
  }
  // Nothing is written to pbResult or pusResLen before the digest is finished, though both must be
  // given at every stage.
  if (stage == FIRST || stage == NEXT) return 0;

  // The digest is finished: the state goes whatever the caller's room.
  BlockPtr finished(block);
  // The slot is cleared before the copy, so a buffer that is too small still ends the sequence,
  // and the caller has to begin again with FIRST.
  env->digestState(nullptr);
  if (!copyOut(*block, pbResult, pusResLen))
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmDigest - digest length returned > length provided");
  return 0;
}

// Supplies filterStage with the filter slot of the environment and the filter step. The
// environment is fetched once, so all reads and writes of the slot within a call reach the same
// one.
extern "C" short SmFilter(CPod* pPod, int eMode, const unsigned char* pbBinData, unsigned short usBinDataLen,
                          unsigned char* pbResult, unsigned short* pusResLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  static const FilterTexts texts = {
      "SmFilter", "pbBinData", "SmFilter - usBinDataLen must be at most LVR_MAX_BLOCK_SIZE (and should be a lot less)",
      "SmFilter - must call with FIRST or ONLY first", "SmFilter - filtered length returned >= max provided"};
  CCryptoEnv* env = pPod->cryptoEnv();
  return filterStage(
      pPod, eMode, pbBinData, usBinDataLen, pbResult, pusResLen, texts, [env] { return env->filterState(); },
      [env](CCryptoBlock* b) { env->filterState(b); }, [](CCryptoBlock& b, EQO_STAGE stage) { return b.filter(stage); },
      [pPod](short result) {
        // Only a bad length has its own error number, 2; every other failure of the filter is
        // reported as 4.
        if (result == CFilterAlg::FILTER_BAD_LENGTH)
          return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmFilter - input data buffer too large");
        return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmFilter - filter failed");
      });
}

// Works like SmFilter but on a slot of its own, so a filter and an unfilter sequence can be open
// in one environment at the same time. All failures of the unfilter step give the same error.
extern "C" short SmUnfilter(CPod* pPod, int eMode, const unsigned char* pbFiltData, unsigned short usFiltDataLen,
                            unsigned char* pbResult, unsigned short* pusResLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  static const FilterTexts texts = {
      "SmUnfilter", "pbFiltData", "SmUnfilter - pbFiltData must be at most LVR_MAX_BLOCK_SIZE",
      "SmUnfilter - must call with FIRST or ONLY first", "SmUnfilter - unfiltered length returned >= max provided"};
  CCryptoEnv* env = pPod->cryptoEnv();
  return filterStage(
      pPod, eMode, pbFiltData, usFiltDataLen, pbResult, pusResLen, texts, [env] { return env->unfilterState(); },
      [env](CCryptoBlock* b) { env->unfilterState(b); },
      [](CCryptoBlock& b, EQO_STAGE stage) { return b.unfilter(stage); },
      [pPod](short) { return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmUnfilter - unfilter failed"); });
}
