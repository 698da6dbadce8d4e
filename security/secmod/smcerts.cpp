// Certificates in the selected environment's store, and revocation lists.
//
// A certificate is named by a header (status, issuing authority's
// identifier, serial); every certificate found rewrites the caller's header.
#include <algorithm>
#include <cstring>
#include <memory>

#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/certstore.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

using smframe::fail;

// The header of a certificate found: zeros, then its status, its indexing
// identifier (at most 127 bytes) and its serial, least significant byte
// first.
void rewriteHeader(CCertificate& cert, WqCertHeader& header) {
  // Zeroing first gives the identifier and serial their zero-filled tails, the form in which the
  // store keys a certificate, so a later call can find the record by this header.
  std::memset(&header, 0, sizeof header);
  header.status = static_cast<unsigned short>(cert.certStatus());
  CDataBlock id;
  // When the identifier cannot be had, the field simply stays zero; no error is pushed here.
  if (cert.myIndexingID(id) == 0 && id.data())
    std::memcpy(header.issuerId, id.data(), std::min<std::size_t>(id.length(), sizeof header.issuerId));
  const unsigned long serial = cert.serial();
  // Shifting makes the byte order independent of the machine: serial 0x00012345 is stored as 45 23
  // 01 00. Only the low 32 bits go in.
  for (int i = 0; i < 4; ++i) header.serial[i] = static_cast<unsigned char>(serial >> (8 * i));
}

// The certificate that a read in the mode of SmReadCert finds; null with
// the failure recorded and its fixed code in *code.
CCertificate* findForRead(CPod* pod, int mode, const WqCertHeader& header, short* code) {
  CSecurityModule* module = smframe::module();
  CCryptoEnv* env = pod->cryptoEnv();
  // Shared ending for a search that finds nothing. The status is fixed at 0x1207, the low byte
  // being FileError's 7, so callers can recognise the end of the store whatever else is on the
  // chain.
  auto endOfStore = [&](int line, const char* text) {
    fail<FileError>(pod, __FILE__, line, 7, text);
    *code = 0x1207;
    return nullptr;
  };
  switch (mode) {
    case 1: {
      // The environment remembers the kind of search between calls: readNextOK allows a plain mode
      // 2 read to follow, partialNext marks a search by status. At most one of them is set here.
      env->partialNext(0);
      env->readNextOK(1);
      CCertificate* cert = module->newCert(pod, EQO_FIRST, 0);
      return cert ? cert : endOfStore(__LINE__, "SmReadCert - database empty");
    }
    case 2: {
      // In a search by status the criterion comes from the caller's header again on each call. A
      // successful read rewrites that header, so its status is the one last found unless the
      // caller changes it.
      const short criterion = env->partialNext() ? static_cast<short>(header.status) : 0;
      // Mode 2 needs a search already begun by mode 1 or 6; otherwise there is no position to go
      // on from.
      if (!env->partialNext() && !env->readNextOK()) {
        *code = fail<InterfaceError>(pod, __FILE__, __LINE__, 5, "SmReadCert - next without first or partial");
        return nullptr;
      }
      if (env->partialNext()) env->partialCriteria(criterion);
      CCertificate* cert = module->newCert(pod, EQO_NEXT, criterion);
      if (cert) return cert;
      // Clearing both flags ends the search, so another mode 2 call is refused with InterfaceError
      // 5 until mode 1 or 6 starts a new one.
      env->partialNext(0);
      env->readNextOK(0);
      return endOfStore(__LINE__, "SmReadCert - end of database");
    }
    case 4: {
      // A direct lookup by identifier and serial also ends any running search.
      env->partialNext(0);
      env->readNextOK(0);
      CCertificate* cert = smframe::certOf(pod, header);
      if (cert) return cert;
      fail<CertificateError>(pod, __FILE__, __LINE__, 8, "SmReadCert - could not get the certificate");
      *code = 0x1908;
      return nullptr;
    }
    default: {
      // Only mode 6 gets here, since SmReadCert refuses other values beforehand. It starts a
      // search by status that mode 2 can continue.
      env->partialNext(1);
      env->readNextOK(0);
      const short criterion = static_cast<short>(header.status);
      env->partialCriteria(criterion);
      std::unique_ptr<CCertificate> cert(module->newCert(pod, EQO_FIRST, 0));
      // The first record is read without a filter, so it is tested here before the search moves
      // on. The whole status must be equal: with criterion 4, a record of status 4 is taken but
      // one of status 6 is passed over and freed.
      if (cert && cert->certStatus() != criterion) cert.reset(module->newCert(pod, EQO_STATUS_NEXT, criterion));
      return cert ? cert.release() : endOfStore(__LINE__, "SmReadCert - no matching certs");
    }
  }
}

}  // namespace

// Parses the group and fills the caller's record from it; nothing is written to the store here.
extern "C" short SmParseCert(CPod* pPod, const unsigned char* pbCertgroup, unsigned short usCertgroupLen,
                             TVR_CERT* pCert) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pCert) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmParseCert", "pCert");
  if (!pbCertgroup) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmParseCert", "pbCertgroup");
  // Marks the state of the error chain on entry, which resultSince takes to work out this call's
  // status.
  const int before = smframe::errorsOnEntry(pPod);
  CDataBlock group(pbCertgroup, usCertgroupLen);
  std::unique_ptr<CCertificate> cert(smframe::module()->newCert(pPod, group));
  if (!cert) return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmParseCert - could not parse the certgroup");
  if (cert->fill(*pCert, pPod->cryptoEnv()) != 0)
    fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmParseCert - could not write cert fields");
  return smframe::resultSince(pPod, before);
}

// Parses the group before touching the store, so bytes that do not form a certificate are refused
// with ExternalError 2 and never written.
extern "C" short SmWriteCert(CPod* pPod, const unsigned char* pbCertGroup, unsigned short usCertGroupLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pbCertGroup) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmWriteCert", "pbCertGroup");
  const int before = smframe::errorsOnEntry(pPod);
  CDataBlock group(pbCertGroup, usCertGroupLen);
  std::unique_ptr<CCertificate> cert(smframe::module()->newCert(pPod, group));
  if (!cert)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2,
                               "SmWriteCert - could not create a certificate from that cert group");
  if (cert->write(pPod->cryptoEnv()->certDB()) != 0)
    fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmWriteCert - could not write cert to DB");
  return smframe::resultSince(pPod, before);
}

// On entry the size is the buffer's capacity, on success the group's length. The header is input
// first (status for modes 2 and 6, identifier and serial for mode 4) and is rewritten only once a
// certificate has been copied out.
extern "C" short SmReadCert(CPod* pPod, int eMode, WqCertHeader* pCertHeader, unsigned char* pszCertGroup,
                            unsigned short* pusSizeOfCertGroup) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmReadCert", "pCertHeader");
  if (!pszCertGroup) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmReadCert", "pszCertGroup");
  if (!pusSizeOfCertGroup) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmReadCert", "pusSizeOfCertGroup");
  if (eMode != 1 && eMode != 2 && eMode != 4 && eMode != 6)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmReadCert - bad search param");
  const int before = smframe::errorsOnEntry(pPod);
  short code = 0;
  std::unique_ptr<CCertificate> cert(findForRead(pPod, eMode, *pCertHeader, &code));
  if (!cert) return code;

  CDataBlock group;
  // A group of 900 bytes fits a size of 900 but not 899. A failure to get the group gives the same
  // error. In both cases the caller's buffer, size and header stay as they were.
  if (cert->getCertGroup(group) != 0 || group.length() > *pusSizeOfCertGroup)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmReadCert - cert group provided is not long enough");
  if (group.length() > 0) std::memcpy(pszCertGroup, group.data(), group.length());
  *pusSizeOfCertGroup = static_cast<unsigned short>(group.length());
  rewriteHeader(*cert, *pCertHeader);
  return smframe::resultSince(pPod, before);
}

// Builds just the key from the header, without reading the certificate first; the header's status
// plays no part.
extern "C" short SmDeleteCert(CPod* pPod, WqCertHeader* pCertHeader) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDeleteCert", "pCertHeader");
  CX509SimpCertRec record;
  // All 127 bytes are used, trailing zeros included, so the caller must keep the field zero-filled
  // after the identifier or the key will differ.
  CDataBlock caId(pCertHeader->issuerId, sizeof pCertHeader->issuerId);
  CDataBlock serial(pCertHeader->serial, CX509SimpCertRec::kSerialSize);
  record.setCAID(caId);
  record.setSerial(serial);
  return smframe::module()->deleteCert(pPod, record);
}

// The outcome comes in two parts: the returned code for errors, and psVerifyStatus for what the
// verification found. The latter is zeroed early, so a 0 there means nothing unless the call
// itself succeeded.
extern "C" short SmVerifyCertificate(CPod* pPod, WqCertHeader* pCertHeader, const char* pszDate,
                                     unsigned char* pbRootKeyHash, short* psRootKeyHashLen, short* psVerifyStatus) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  const char* const kFunction = "SmVerifyCertificate";
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, kFunction, "pCertHeader");
  if (!psRootKeyHashLen) return smframe::nullArgument(pPod, __FILE__, __LINE__, kFunction, "psRootKeyHashLen");
  if (!pbRootKeyHash) return smframe::nullArgument(pPod, __FILE__, __LINE__, kFunction, "pbRootKeyHash");
  if (!psVerifyStatus) return smframe::nullArgument(pPod, __FILE__, __LINE__, kFunction, "psVerifyStatus");
  const int before = smframe::errorsOnEntry(pPod);
  *psVerifyStatus = 0;
  // Without a date the certificate is judged at the present time in GMT.
  CDate date = CDate::GetGMT();
  if (pszDate && date.from(JString(pszDate)) != 0)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmVerifyCertificate - invalid date string format");
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHeader));
  if (!cert)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmVerifyCertificate - could not get the certificate");
  CDataBlock rootHash;
  // The returned code is dropped because the module pushes its errors on the session's chain, from
  // which resultSince takes the status.
  smframe::module()->verifyCert(pPod, cert.get(), date, rootHash, psVerifyStatus);
  // Read after verifyCert, which may change the UNVERIFIED flag.
  pCertHeader->status = static_cast<unsigned short>(cert->certStatus());
  // A negative capacity counts as 0; cast directly, -1 would become a huge unsigned number and let
  // the copy through. With capacity 16 and a 20-byte hash nothing is copied, but the length is
  // still set to 20, telling the caller the size needed.
  if (rootHash.length() > static_cast<unsigned int>(std::max<short>(*psRootKeyHashLen, 0)))
    fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmVerifyCertificate - not enough space for RootKeyHash");
  else if (rootHash.length() > 0)
    std::memcpy(pbRootKeyHash, rootHash.data(), rootHash.length());
  *psRootKeyHashLen = static_cast<short>(rootHash.length());
  return smframe::resultSince(pPod, before);
}

// Accepting a root means clearing its UNTRUSTED flag and saving the record.
extern "C" short SmAcceptRootCaCert(CPod* pPod, WqCertHeader* pCertHeader) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmAcceptRootCaCert", "pCertHeader");
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHeader));
  if (!cert) return fail<CertificateError>(pPod, __FILE__, __LINE__, 8, "SmAcceptRootCaCert - certificate not found");
  // A root out of its validity is still accepted; the chain says so.
  const CDate now = CDate::GetGMT();
  // Both comparisons are strict, so a certificate is still within its validity at the exact moment
  // of its start or expiry.
  if (cert->expiry() < now)
    fail<CertificateError>(pPod, __FILE__, __LINE__, 15, "SmAcceptRootCaCert - certificate has expired");
  else if (now < cert->validity())
    fail<CertificateError>(pPod, __FILE__, __LINE__, 16, "SmAcceptRootCaCert - certificate not yet valid");
  if (cert->clearStatusFlag(CERT_STATUS_UNTRUSTED) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmAcceptRootCa - could not clear untrusted flag");
  // The flag was cleared only on the certificate in memory; this step carries it to the store.
  if (cert->update(&pPod->status(), pPod->cryptoEnv()->certDB()) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmAcceptRootCa - could not update DB");
  // A plain 0 keeps the validity errors pushed above from turning an accepted root into a failed
  // call.
  return 0;
}

// The module checks the list against its signer's certificate before loading it. A null pointer is
// refused here, but a zero length is passed on.
extern "C" short SmImportCRL(CPod* pPod, const unsigned char* pbCRL, unsigned short usCRLLen) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pbCRL) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmImportCRL", "pbCRL");
  if (smframe::module()->importCRL(pPod, CDataBlock(pbCRL, usCRLLen)) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmImportCRL - failed to import CRL");
  return 0;
}
