// The exports of certificates: their details, a handle's certificate list,
// verification, and the settling and deleting of stored certificates.
#include <cstring>
#include <memory>
#include <new>

#include "security/asn1/qoparse32.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqcert.h"
#include "security/securefile/wqerrormap.h"
#include "security/securefile/wqsession.h"

namespace {

// The module's codes at which a search of the store ends without a fault.
constexpr short kSmEndOfStore = 0x1207;
// Both end the loop of WqApiCleanUpDb with its result still WQ_OK, so running out of certificates
// counts as success there.
constexpr short kSmNoCertificate = 0x1908;

// The room of the root hash that settling a certificate asks for.
constexpr short kSettleHashRoom = 80;

// Search the store from the mode for a certificate of the wanted class.
unsigned short searchStore(WqSession& session, int mode, int wanted, WqCertDetails& details) {
  WqDerBuffer der;
  // A copy, because details is handed to every read for writing and ident is a part of it; the
  // search key must stay the same from round to round.
  const WqCertIdent ident = details.ident;
  for (;;) {
    const unsigned short result = WqReadCert(session, ident, mode, details, der);
    if (result != WQ_OK) return result;
    if (WqClassWanted(details.keyUse, wanted)) return WQ_OK;
    // From the second round on the search moves forward; with WQ_FIRST kept, a first certificate
    // of the wrong class would be read over and over.
    mode = WQ_NEXT;
  }
}

// Verifies a certificate of the store by issuer and serial. The status is zeroed before the length
// check and set from the module's status even when the call itself fails, so a caller may read it
// next to an error result.
unsigned short verify(WqSession& session, const WqCertIdent& ident, unsigned char* hash, short* hashLength,
                      WqFileStatus* status) {
  if (!hash || !hashLength || !status) return WQ_NULL_ARGUMENT;
  *status = 0;
  // On entry *hashLength is the room of the caller's buffer: 19 is refused before the module is
  // called, 20 passes.
  if (*hashLength < 20) return WQ_HASH_BUFFER_SHORT;
  WqCertHeader header = WqHeaderOf(ident);
  short smStatus = 0;
  const short result = WqModule.verifyCertificate(session.smSession, &header, nullptr, hash, hashLength, &smStatus);
  SmClearErrors(session.smSession);
  *status = WqTranslateVerifyStatus(smStatus);
  return WqTranslate(result);
}

// The listed entry of the certificate; null when it is not listed.
const WqCertEntry* listed(const WqHandle& handle, const WqCertIdent& ident) {
  // The pointer leads into the handle's list and is good only while the entry stays there, so
  // callers must finish with it before removing the entry.
  for (const WqCertEntry& entry : handle.certificates)
    if (WqSameCertificate(entry.ident, ident)) return &entry;
  return nullptr;
}

bool emptyText(const char* text) { return text[0] == 0; }

}  // namespace

// On entry pDetails->ident is the search key, on return pDetails holds what was read. WQ_FIRST and
// WQ_NEXT go on through the store until the class fits, WQ_NAMED reads a single certificate, and
// other modes give WQ_NULL_ARGUMENT.
extern "C" unsigned short WqApiGetCertDetails(WqSession* pSession, int iMode, int iClass, WqCertDetails* pDetails) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pDetails) return WQ_NULL_ARGUMENT;
  if (iMode == WQ_FIRST || iMode == WQ_NEXT) return searchStore(*pSession, iMode, iClass, *pDetails);
  if (iMode != WQ_NAMED) return WQ_NULL_ARGUMENT;
  WqDerBuffer der;
  const WqCertIdent ident = pDetails->ident;
  const unsigned short result = WqReadCert(*pSession, ident, WQ_NAMED, *pDetails, der);
  if (result != WQ_OK) return result;
  // A named certificate of another class is reported as not found, although pDetails has already
  // been through the read; callers must go by the result and not by the contents.
  return WqClassWanted(pDetails->keyUse, iClass) ? WQ_OK : WQ_CERT_NOT_FOUND;
}

// Works from handle->fileSigner, which opening or querying a file sets. Copied into pDetails, its
// issuer and serial become the key of a WQ_NAMED read, so the signer's certificate has to be in
// the store.
extern "C" unsigned short WqApiGetSignerCertDetails(WqSession* pSession, short sHandle, WqCertDetails* pDetails) {
  if (!pSession) return WQ_NO_SESSION;
  try {
    WqHandle* handle = pSession->handles.find(sHandle);
    if (!handle) return WQ_BAD_HANDLE;
    if (!pDetails) return WQ_NULL_ARGUMENT;
    *pDetails = handle->fileSigner;
    const unsigned short result = WqApiGetCertDetails(pSession, WQ_NAMED, WQ_KEYUSE_ANY, pDetails);
    if (result != WQ_OK) return result;
    const WqCertIdent& id = pDetails->ident;
    // All five fields must be empty for WQ_NO_SIGNER_DETAILS; a single filled one is enough for
    // success.
    if (emptyText(id.szName) && emptyText(id.szOrgName) && emptyText(id.szShort) && id.issuerId[0] == 0 &&
        id.serial[0] == 0)
      return WQ_NO_SIGNER_DETAILS;
    return WQ_OK;
  } catch (...) {
    // An exception thrown in the body ends here as a result code and does not cross the extern "C"
    // boundary.
    return WQ_NULL_LENGTH;
  }
}

extern "C" unsigned short WqApiGetRSAKeyLength(WqSession* pSession, const WqCertIdent* pIdent, short* psLength) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pIdent || !psLength) return WQ_NULL_ARGUMENT;
  auto details = std::make_unique<WqCertDetails>();
  auto cert = std::make_unique<TVR_CERT>();
  WqDerBuffer der;
  // The extra argument has the read hand over the parsed certificate as well, from which the
  // modulus length is taken as it stands. On a failed read *psLength is left untouched.
  const unsigned short result = WqReadCert(*pSession, *pIdent, WQ_NAMED, *details, der, cert.get());
  if (result != WQ_OK) return result;
  *psLength = cert->pubKey.modulusLen;
  return WQ_OK;
}

// Copies a stored certificate, and with iChain its issuers too, into the handle's list. A failure
// part of the way up leaves the entries added so far in the list.
extern "C" unsigned short WqApiAddCertificate(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                              int iChain) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  unsigned short result = pSession->setUpEnvironment(sHandle);
  if (result != WQ_OK) return result;

  auto details = std::make_unique<WqCertDetails>();
  WqDerBuffer der;
  result = WqReadCert(*pSession, *pIdent, WQ_NAMED, *details, der);
  if (result != WQ_OK) return result;
  // Here a certificate that is listed already ends the call with that result, and its chain is not
  // walked; for the issuers below the same result is let through.
  result = WqAddCertEntry(*handle, details->ident, details->keyUse, der.bytes, der.length);
  if (result != WQ_OK) return result;

  // Up the chain to the first root; an issuer listed already does not stop
  // the walk.
  while (iChain && details->certClass != CERT_CLASS_ROOT) {
    // The issuer is taken out before the next read overwrites details. For a user certificate
    // under one CA and a root, the loop runs twice: it adds the CA, then the root, and stops as
    // details now holds the root.
    const WqCertIdent issuer = WqSignerOf(*details);
    result = WqReadCert(*pSession, issuer, WQ_NAMED, *details, der);
    if (result != WQ_OK) return result;
    result = WqAddCertEntry(*handle, details->ident, details->keyUse, der.bytes, der.length);
    if (result != WQ_OK && result != WQ_CERT_IN_LIST) return result;
  }
  return WQ_OK;
}

// Gives the details of a certificate from the handle's list. They are parsed afresh from the
// entry's own DER bytes, so the certificate need not be in the store.
extern "C" unsigned short WqApiReadSecBlockCert(WqSession* pSession, short sHandle, int iMode, int iClass,
                                                WqCertDetails* pDetails) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pDetails) return WQ_NULL_ARGUMENT;

  const WqCertEntry* entry = nullptr;
  // The caller's mode applies to the first step alone; entries of an unwanted class are then
  // passed over with WQ_NEXT until one fits or the enumeration ends with its own result.
  for (int mode = iMode;; mode = WQ_NEXT) {
    const unsigned short result = WqEnumCertEntries(*handle, mode, &entry);
    if (result != WQ_OK) return result;
    if (WqClassWanted(entry->keyUse, iClass)) break;
  }
  // Keeps the copy below within the buffer. An entry without any bytes is refused with the same
  // code.
  if (entry->der.length() == 0 || entry->der.length() > kWqDerRoom) return WQ_CERT_TOO_LONG;
  WqDerBuffer der;
  std::memcpy(der.bytes, entry->der.data(), entry->der.length());
  der.length = entry->der.length();

  auto cert = std::make_unique<TVR_CERT>();
  const short parsed = SmParseCert(pSession->smSession, der.bytes, der.length, cert.get());
  SmClearErrors(pSession->smSession);
  if (parsed != 0) return WqTranslate(parsed);
  const unsigned short converted = WqConvertCert(*cert, *pDetails);
  if (converted != WQ_OK) return converted;
  // The policies are read from the raw DER bytes and not from the parsed certificate. When this
  // step fails, pDetails has already been through the conversion.
  return WqParsePolicies(der.bytes, der.length, *pDetails);
}

extern "C" unsigned short WqApiVerifyDbCert(WqSession* pSession, const WqCertIdent* pIdent, unsigned char* pbRootHash,
                                            short* psHashLength, WqFileStatus* pStatus) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  return verify(*pSession, *pIdent, pbRootHash, psHashLength, pStatus);
}

extern "C" unsigned short WqApiVerifySecBlockCert(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                                  unsigned char* pbRootHash, short* psHashLength,
                                                  WqFileStatus* pStatus) {
  if (!pSession) return WQ_NO_SESSION;
  // The handle need only exist: its list is not consulted, and the certificate is verified by its
  // ident just as in WqApiVerifyDbCert.
  if (!pSession->handles.find(sHandle)) return WQ_BAD_HANDLE;
  return WqApiVerifyDbCert(pSession, pIdent, pbRootHash, psHashLength, pStatus);
}

// Settles a certificate that came with a file and was stored on opening. A verified one leaves the
// handle's list and stays in the store; one whose verification fails is deleted from the store and
// stays listed.
extern "C" unsigned short WqApiSaveSecBlockCert(WqSession* pSession, short sHandle, WqCertIdent* pIdent) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  const WqCertEntry* entry = listed(*handle, *pIdent);
  if (!entry) return WQ_CERT_NOT_FOUND;
  std::memcpy(pIdent->szName, entry->ident.szName, sizeof pIdent->szName);
  std::memcpy(pIdent->szOrgName, entry->ident.szOrgName, sizeof pIdent->szOrgName);
  std::memcpy(pIdent->szShort, entry->ident.szShort, sizeof pIdent->szShort);
  if (entry->der.length() > kWqDerRoom) return WQ_CERT_TOO_LONG;

  unsigned char hash[kSettleHashRoom] = {};
  // Goes in as the room, 80, well over the 20 that verify demands; the hash itself is dropped when
  // the call ends.
  short hashLength = kSettleHashRoom;
  WqFileStatus status = 0;
  unsigned short result = WqApiVerifySecBlockCert(pSession, sHandle, pIdent, hash, &hashLength, &status);
  if (result != WQ_OK) {
    // Not verified: the certificate goes from the store, the module's
    // result of that is not looked at.
    WqCertHeader header = WqHeaderOf(*pIdent);
    SmDeleteCert(pSession->smSession, &header);
  } else {
    // After this the entry pointer must not be used, as it led into the list.
    WqRemoveCertEntry(*handle, *pIdent);
  }
  // Verification can return WQ_OK and still set status bits, so both go into the caller's result.
  return WqStatusResult(status, result);
}

extern "C" unsigned short WqApiDeleteSecBlockCert(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                                  int iAll) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (iAll) {
    // The list is left whole while it is walked and is cleared after the last deletion. If the
    // second of three fails, the first is gone from the store but all three are still listed.
    for (const WqCertEntry& entry : handle->certificates) {
      WqCertHeader header = WqHeaderOf(entry.ident);
      const short result = SmDeleteCert(pSession->smSession, &header);
      SmClearErrors(pSession->smSession);
      if (result != 0) return WqTranslate(result);
    }
    WqClearCertEntries(*handle);
    return WQ_OK;
  }
  if (!pIdent) return WQ_NULL_ARGUMENT;
  // The entry leaves the list before the store is asked, so it is gone from there even when the
  // deletion fails.
  WqRemoveCertEntry(*handle, *pIdent);
  WqCertHeader header = WqHeaderOf(*pIdent);
  const short result = SmDeleteCert(pSession->smSession, &header);
  SmClearErrors(pSession->smSession);
  return WqTranslate(result);
}

extern "C" unsigned short WqApiDeleteDbCert(WqSession* pSession, const WqCertIdent* pIdent, int iForce) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  // Without iForce the certificate must be readable and neither a CA nor a root; with it nothing
  // is read and the class does not matter.
  if (!iForce) {
    auto details = std::make_unique<WqCertDetails>();
    WqDerBuffer der;
    const unsigned short result = WqReadCert(*pSession, *pIdent, WQ_NAMED, *details, der);
    if (result != WQ_OK) return result;
    if (details->certClass == CERT_CLASS_CA || details->certClass == CERT_CLASS_ROOT) return WQ_CA_CERT_UNDELETABLE;
  }
  WqCertHeader header = WqHeaderOf(*pIdent);
  const short result = SmDeleteCert(pSession->smSession, &header);
  SmClearErrors(pSession->smSession);
  return WqTranslate(result);
}

// Runs in a session of its own, from start-up to shut-down. Each set-up step runs only if the ones
// before it succeeded, and the first failure becomes the result.
extern "C" unsigned short WqApiCleanUpDb(int iSelectorA, const char* pszPathA, int iSelectorB, const char* pszPathB) {
  WqSession* session = nullptr;
  unsigned short result = WqApiStartUp(&session);
  // The key stores are never opened here: the root of the file system only
  // completes the locations.
  if (result == WQ_OK) result = WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, "/");
  if (result == WQ_OK) result = WqApiSetDbPaths(session, iSelectorA, pszPathA);
  if (result == WQ_OK) result = WqApiSetDbPaths(session, iSelectorB, pszPathB);

  if (result == WQ_OK) {
    // Status word 3: stored new and never verified.
    constexpr unsigned short kNewUnverified = 3;
    WqDerBuffer der;
    for (int mode = 6;; mode = WQ_NEXT) {
      WqCertHeader header;
      std::memset(&header, 0, sizeof header);
      // The header is rebuilt for each round, because the read writes the found record into it and
      // the next search must again ask for this status.
      header.status = kNewUnverified;
      der.clear();
      const short found = SmReadCert(session->smSession, mode, &header, der.bytes, &der.length);
      SmClearErrors(session->smSession);
      if (found == kSmEndOfStore || found == kSmNoCertificate) break;
      if (found != 0) {
        result = static_cast<unsigned short>(found);
        break;
      }
      // The store's partial search also finds records whose status word
      // is 0 (verified): only those that are still new and unverified go.
      if ((header.status & kNewUnverified) != kNewUnverified) continue;
      // Only a status word with both low bits set comes this far: 3 and 7 do, while 0, 1 and 2 are
      // passed over. The header as filled by the read names the record to delete.
      const short deleted = SmDeleteCert(session->smSession, &header);
      SmClearErrors(session->smSession);
      if (deleted != 0) {
        result = WqTranslate(deleted);
        break;
      }
    }
  }
  // Reached on failures too, so a session that was started is shut down whatever the result.
  if (session) WqApiShutDown(&session);
  return result;
}
