// Logging users on and off, their passwords, and their private keys.
#include <cstring>
#include <memory>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/user.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

using smframe::fail;

// The current GMT and a verification of the certificate at it: the
// module's result, with the verification status bits in status.
short verifyNow(CPod* pod, CCertificate* cert, short* status) {
  CDate now = CDate::GetGMT();
  CDataBlock rootHash;
  return smframe::module()->verifyCert(pod, cert, now, rootHash, status);
}

// Whether a record's text field holds exactly text.
bool fieldIs(const char* field, std::size_t size, const JString& text) {
  // The read is bounded by size because a full field may have no terminating zero. Lengths are
  // compared first, which keeps memcmp inside the field: "AB" against "ABC" stops at 2 and 3.
  return strnlen(field, size) == text.length() && std::memcmp(field, text.c_str(), text.length()) == 0;
}

}  // namespace

extern "C" short SmLogin(CPod* pPod, const char* pszUserName, const char* pszOrgName,
                         const unsigned char* pbAuthenticator, unsigned char* pbAppData) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pbAppData) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmLogin", "pbAppData");
  if (!pszUserName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmLogin", "pszUserName");
  if (!pszOrgName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmLogin", "pszOrgName");
  JString name = smframe::cut(pszUserName, smframe::kMaxName);
  JString org = smframe::cut(pszOrgName, smframe::kMaxName);
  // A null authenticator is not refused here: cut turns it into an empty password, and login
  // decides on it.
  smframe::Password password(pbAuthenticator);
  CDataBlock noData;
  JString noComment("");
  // The user is built on the session's internal environment, not on the selected one. The
  // unique_ptr releases this object on return, whether or not login accepts it.
  std::unique_ptr<CUser> user(pPod->newUser(pPod->internalEnv(), name, org, password.text(), noData, noComment));
  if (short refused = pPod->login(user.get())) return refused;
  // The data comes from the session's logged-in user, not from the object built above. No length
  // is passed, so the caller's buffer must hold at least 16 bytes.
  std::memcpy(pbAppData, pPod->loggedInUser()->appData(), 16);
  return 0;
}

extern "C" short SmLogout(CPod* pPod) {
  // No logged-in user is demanded, so a call without one still goes on to the session's logout.
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  pPod->logout();
  return 0;
}

extern "C" short SmChangeAuthenticator(CPod* pPod, const unsigned char* pbNewAuth) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pbNewAuth) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmChangeAuthenticator", "pbNewAuth");
  // A new password longer than 16 characters is cut just as SmLogin cuts it, so the same long text
  // matches at both places.
  smframe::Password password(pbNewAuth);
  if (smframe::module()->changeAuthenticator(pPod, password.bytes()) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmChangeAuthenticator - failed");
  return 0;
}

extern "C" short SmSelectKey(CPod* pPod, const char* pszKeyName, const char* pszDate) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pszKeyName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSelectKey", "pszKeyName");
  // selectKey can return a key and still have pushed errors, so the count before the call is what
  // decides the result at the end.
  const int before = smframe::errorsOnEntry(pPod);
  CPrivKey* key = pPod->selectKey(smframe::cut(pszKeyName, smframe::kMaxKeyName), JString(pszDate ? pszDate : ""));
  if (!key) {
    fail<AppSetupError>(pPod, __FILE__, __LINE__, 5, "SmSelectKey - could not find specified key");
    // Family 0x18 and code 5 give 0x1805, returned outright because selectKey may have put an
    // earlier error at the head of the chain.
    return 0x1805;
  }
  // A key the session refused is handed back, not made current: it is ours
  // to release.
  if (key != pPod->currentKey()) delete key;
  return smframe::resultSince(pPod, before);
}

extern "C" short SmGetPrivKeyDetails(CPod* pPod, int eMode, TVR_KEYATTRIBS* pKeyAttributes) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pKeyAttributes) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGetPrivKeyDetails", "pKeyAttributes");
  // Mode 5 means the current key and the other three are passed on to findKey. A value such as 3
  // is refused before the cast to EQO_MODE.
  if (eMode != 1 && eMode != 2 && eMode != 4 && eMode != 5)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmGetPrivKeyDetails - bad search param");
  const int before = smframe::errorsOnEntry(pPod);
  CPrivKey* current = pPod->currentKey();
  // The current key belongs to the session, while a key that findKey returns is ours to release.
  // Comparing with current further down tells the two apart.
  CPrivKey* key = eMode == 5 ? current : pPod->findKey(JString(""), JString(""), static_cast<EQO_MODE>(eMode));
  if (!key) {
    // Modes 1 and 2 report a missing key as the end of the database, 0x1207, so a caller stepping
    // through keys can tell where to stop. Modes 4 and 5 get 0x1203.
    if (eMode == 1 || eMode == 2) {
      fail<FileError>(pPod, __FILE__, __LINE__, 7, "SmGetPrivKeyDetails - end of database");
      return 0x1207;
    }
    fail<FileError>(pPod, __FILE__, __LINE__, 3, "SmGetPrivKeyDetails - could not get the priv key");
    return 0x1203;
  }
  // A failure is only recorded, without returning, so that the key is still released below;
  // resultSince then reports it.
  if (key->copyAttribsInto(*pKeyAttributes) != 0)
    fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGetPrivKeyDetails - could not extract the key details");
  if (key != current) delete key;
  return smframe::resultSince(pPod, before);
}

extern "C" short SmActivateKey(CPod* pPod, WqCertHeader* pCertHeader) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmActivateKey", "pCertHeader");
  const int before = smframe::errorsOnEntry(pPod);
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHeader));
  if (!cert) {
    fail<CertificateError>(pPod, __FILE__, __LINE__, 8, "SmActivateKey - could not get the certificate");
    // Here the chain's own code is returned, so an error that certOf pushed first is what the
    // caller sees if the chain was empty on entry.
    return smframe::resultSince(pPod, before);
  }
  short status = 0;
  if (verifyNow(pPod, cert.get(), &status) != 0) {
    // A certificate that does not verify activates nothing.
    if (status & VERIFY_ROOT_UNREGISTERED)
      fail<CertificateError>(pPod, __FILE__, __LINE__, 19, "SmActivateKey - Root CA cert is not registered");
    else
      fail<CertificateError>(pPod, __FILE__, __LINE__, 12, "SmActivateKey - could not hierarchically verify the cert");
    return smframe::resultSince(pPod, before);
  }
  // Activation comes last, after the certificate has been found and verified at the current time.
  if (smframe::module()->activateWith(pPod, cert.get()) != 0)
    fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmActivateKey - could not activate key with cert");
  return smframe::resultSince(pPod, before);
}

extern "C" short SmImportPrivKey(CPod* pPod, PRIVATE_KEY* pPrivKeyRec, const unsigned char* pDESKey,
                                 WqCertHeader* pCertHeader) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pCertHeader) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmImportPrivKey", "pCertHeader");
  if (!pDESKey) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmImportPrivKey", "pDESKey");
  if (!pPrivKeyRec) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmImportPrivKey", "pPrivKeyRec");
  std::unique_ptr<CCertificate> cert(smframe::certOf(pPod, *pCertHeader));
  if (!cert)
    return fail<CertificateError>(pPod, __FILE__, __LINE__, 8, "SmImportPrivKey - could not get the certificate");

  const TVR_KEYATTRIBS& attribs = pPrivKeyRec->attribs;
  CUser* user = pPod->loggedInUser();
  // The import needs agreement on three points before any key is handed to the session: the record
  // names the logged-in user, it names the given certificate, and that certificate verifies.
  if (!fieldIs(attribs.szUserName, sizeof attribs.szUserName, user->name()) ||
      !fieldIs(attribs.szOrgName, sizeof attribs.szOrgName, user->orgName()))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 4,
                               "SmImportPrivKey - key does not belong to the logged in user");
  // The comparisons below read sizeof the record's fields from both sides, so unequal field sizes
  // would read past the shorter one.
  static_assert(sizeof attribs.caId == sizeof pCertHeader->issuerId);
  static_assert(sizeof attribs.serial == sizeof pCertHeader->serial);
  // The whole fields are compared, padding included, so ids that differ only in the bytes after
  // their end do not match.
  if (std::memcmp(attribs.caId, pCertHeader->issuerId, sizeof attribs.caId) != 0 ||
      std::memcmp(attribs.serial, pCertHeader->serial, sizeof attribs.serial) != 0)
    return fail<CertificateError>(pPod, __FILE__, __LINE__, 13,
                                  "SmImportPrivKey - certificate does not correspond to private key");
  short status = 0;
  if (verifyNow(pPod, cert.get(), &status) != 0) {
    fail<CertificateError>(pPod, __FILE__, __LINE__, 12,
                           "SmImportPrivKey - could not hierarchically verify cert corresponding to priv key");
    return 0x190C;
  }
  return pPod->importPrivKey(*pPrivKeyRec, pDESKey);
}

// The unnamed int parameter is ignored. A null pPrivateKey is allowed and means that only the
// public key is handed out.
extern "C" short SmGenAsymKeyPair(CPod* pPod, const char* pszKeyName, unsigned char ucKeyUsage, int bStore, int,
                                  SM_PROGRESS pfnProgress, TVR_PRIV_KEY* pPrivateKey, TVR_PUB_KEY* pPublicKey) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pPublicKey) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGenAsymKeyPair", "pPublicKey");
  if (!pszKeyName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGenAsymKeyPair", "pszKeyName");
  // The scan goes one character past the limit: a name of 16 gives 16 and passes, while a longer
  // one gives 17 and is refused. A new name is not cut silently, as it is when a key is selected
  // or deleted.
  if (strnlen(pszKeyName, smframe::kMaxKeyName + 1) > smframe::kMaxKeyName)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmGenAsymKeyPair - pszKeyName too long");
  if (!*pszKeyName)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 2, "SmGenAsymKeyPair - pszKeyName cannot be empty");

  // A pair whose private key is not handed out is always stored.
  const int wanted = pPrivateKey ? 1 : 0;
  // Both start as null so that a key that was not made can be recognised. The unique_ptrs take
  // them over right after the call, so half a pair is released as well.
  CPubKey* pub = nullptr;
  CPrivKey* priv = nullptr;
  pPod->newGenKeyPair(JString(pszKeyName), ucKeyUsage, pfnProgress, pub, priv, wanted, wanted ? bStore : 1);
  std::unique_ptr<CPubKey> pubKey(pub);
  std::unique_ptr<CPrivKey> privKey(priv);
  if (!pubKey || (wanted && !privKey))
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGenAsymKeyPair - failed gen key");
  bool filled = pubKey->fill(*pPublicKey) == 0;
  // The private key is filled in only when it was asked for and the public part succeeded;
  // otherwise privKey may be null.
  if (filled && wanted) filled = privKey->fill(pPrivateKey, pPod->loggedInUser()) == 0;
  if (!filled) return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmGenAsymKeyPair - failed to fill in key data");
  return 0;
}

extern "C" short SmDeletePrivKey(CPod* pPod, const char* pszKeyName) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pszKeyName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDeletePrivKey", "pszKeyName");
  // The name is cut to 16 characters as in SmSelectKey, so a longer text reaches the same key in
  // both.
  return smframe::module()->deletePrivKey(pPod, smframe::cut(pszKeyName, smframe::kMaxKeyName));
}
