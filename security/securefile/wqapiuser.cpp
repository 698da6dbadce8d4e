// The exports of users, private keys and recipients.
#include <string.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "security/securefile/wqapi32.h"
#include "security/securefile/wqcert.h"
#include "security/securefile/wqerrormap.h"
#include "security/securefile/wqkeys.h"
#include "security/securefile/wqsession.h"

namespace {

// The longest password kept, and the longest store path composed for a new
// user.
constexpr std::size_t kMaxPassword = 15;
// WqApiCreateSwoUser measures the full paths, file name included, against this.
constexpr std::size_t kMaxUserStorePath = 127;
// The environment in which a new user's stores are made.
constexpr const char* kCreateEnv = "CREATEUSER";

bool empty(const char* text) { return !text || !*text; }

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Copies at most room - 1 characters and a zero.
void copyOut(char* to, std::size_t room, const char* from) {
  // The room must be at least 1. The source needs no terminating zero within the first room - 1
  // characters, as strnlen reads no further.
  const std::size_t n = strnlen(from, room - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

// Logon on failure and logoff both end here. Empty names are what WqApiGetUserInfo takes to mean
// that nobody is logged on.
void forgetUser(WqSession& session) {
  session.userName.clear();
  session.orgName.clear();
  explicit_bzero(session.password, sizeof session.password);
  session.passwordLength = 0;
}

// The recipient entry copied out as an identity record.
void copyRecipient(const WqRecipientEntry& entry, WqCertIdent& out) {
  // Clearing first leaves zeros in every field not copied below and behind each short text.
  std::memset(&out, 0, sizeof out);
  copyOut(out.szName, sizeof out.szName, entry.ident.szName);
  copyOut(out.szOrgName, sizeof out.szOrgName, entry.ident.szOrgName);
  copyOut(out.szShort, sizeof out.szShort, entry.ident.szShort);
  std::memcpy(out.issuerId, entry.ident.issuerId, sizeof out.issuerId);
  std::memcpy(out.serial, entry.ident.serial, sizeof out.serial);
}

// Whether the entry's texts begin with the asked organisation and name.
bool matches(const WqRecipientEntry& entry, const WqCertIdent& asked) {
  // The comparison covers only the length asked for, so "Mil" finds "Miller" and an empty field
  // matches every entry. The fields are measured with a bound because a full one may have no zero.
  const std::size_t org = strnlen(asked.szOrgName, sizeof asked.szOrgName);
  const std::size_t name = strnlen(asked.szName, sizeof asked.szName);
  return std::strncmp(entry.ident.szOrgName, asked.szOrgName, org) == 0 &&
         strnlen(entry.ident.szOrgName, sizeof entry.ident.szOrgName) >= org &&
         std::strncmp(entry.ident.szName, asked.szName, name) == 0 &&
         strnlen(entry.ident.szName, sizeof entry.ident.szName) >= name;
}

// The name search from the cursor, forward or backward, wrapping round.
unsigned short searchRecipients(WqHandle& handle, bool forward, WqCertIdent& record) {
  auto& list = handle.recipients;
  auto& cursor = handle.recipientCursor;
  if (list.empty()) return WQ_END_OF_LIST;
  if (cursor == list.end()) {
    cursor = forward ? list.begin() : std::prev(list.end());
    return WQ_OK;
  }
  // The entry under the cursor is tested first, and each entry once at most. With three entries
  // and the cursor on the second, a forward search tests 2, 3, 1; if none matches, the cursor
  // rests on 1.
  for (std::size_t tested = 0; tested < list.size(); ++tested) {
    if (tested > 0) {
      if (forward) {
        // end() is no entry, so the step goes from the last entry straight to the first, and the
        // backward branch does the reverse.
        cursor = std::next(cursor) == list.end() ? list.begin() : std::next(cursor);
      } else {
        cursor = cursor == list.begin() ? std::prev(list.end()) : std::prev(cursor);
      }
    }
    // The record is both the question and the answer. It is overwritten only on a match, so after
    // a failed search the caller still has its search texts.
    if (matches(*cursor, record)) {
      copyRecipient(*cursor, record);
      return WQ_OK;
    }
  }
  return WQ_RECIPIENT_NOT_FOUND;
}

}  // namespace

extern "C" unsigned short WqApiCreateSwoUser(WqSession* pSession, const char* pszFolder, const char* pszUserName,
                                             const char* pszOrgName, const char* pszPassword, short sPasswordLength,
                                             int iCreateStores) {
  if (!pSession) return WQ_NO_SESSION;
  // The local password buffer has 16 bytes, so at most 15 characters leave room for the
  // terminating zero.
  if (!pszFolder || !pszUserName || !pszOrgName || sPasswordLength >= 16) return WQ_BAD_USER_ARGUMENT;
  std::string folder = pszFolder;
  // One trailing separator of either kind is dropped, so "data/" and "data" both give
  // "data/users.db".
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const std::string users = folder + "/users.db", keys = folder + "/keys.db";
  if (users.size() > kMaxUserStorePath || keys.size() > kMaxUserStorePath) return WQ_FILE_SYSTEM;
  CPod* pod = pSession->smSession;

  if (iCreateStores) {
    // The users store is made first, then the keys store. The first failure ends the call, and
    // nothing here removes a store already made.
    for (const auto& [type, path] : {std::pair<int, const std::string*>{1, &users}, {2, &keys}}) {
      const short result = SmCreateDb(pod, type, path->c_str());
      SmClearErrors(pod);
      if (result != 0) return WqTranslate(result);
    }
  } else {
    // When the stores are not to be made, both must be present, and each has its own code for
    // being absent.
    if (!exists(users)) return WQ_NO_USER_STORE;
    if (!exists(keys)) return WQ_NO_KEY_STORE;
  }

  // In folder mode the location is a folder and the file name is added; otherwise the location is
  // itself the path of the store.
  const std::string certs =
      pSession->certsMode == WqSession::kCertsFolder ? pSession->certsLocation + "/certs.db" : pSession->certsLocation;
  const std::string crls = pSession->crlFolder + "/crl.db";
  // The user is created inside an environment of its own that points to the new stores, while
  // certificates and revocation lists come from the session's locations.
  short result = SmCreateCryEnv(pod, kCreateEnv, 1, 64, 1, 8, 0x200, 1, 1, 1, 1, 1, 1, keys.c_str(), users.c_str(),
                                certs.c_str(), crls.c_str());
  SmClearErrors(pod);
  const unsigned short made = WqTranslate(result);
  // An environment of this name that already exists is accepted as made; any other failure ends
  // the call before a user is created.
  if (made != WQ_OK && made != WQ_ENVIRONMENT_EXISTS) return made;

  TVR_USERDETAILS details;
  std::memset(&details, 0, sizeof details);
  copyOut(details.szUserName, sizeof details.szUserName, pszUserName);
  copyOut(details.szOrgName, sizeof details.szOrgName, pszOrgName);
  // The user name is needed a second time, in this field of the details.
  copyOut(reinterpret_cast<char*>(details.reserved1), sizeof details.reserved1, pszUserName);
  unsigned char password[16] = {};
  if (pszPassword) {
    // A length of zero or less copies nothing, so the password passed on is then all zeros. That
    // differs from a null password, which takes the other branch.
    const std::size_t n = strnlen(pszPassword, sPasswordLength > 0 ? static_cast<std::size_t>(sPasswordLength) : 0);
    std::memcpy(password, pszPassword, n);
    result = SmCreateUser(pod, &details, password, 1);
  } else {
    result = SmCreateUser(pod, &details, nullptr, 0);
  }
  explicit_bzero(password, sizeof password);
  SmClearErrors(pod);
  // The session's own environment is selected again before the temporary one is deleted. Both
  // steps run even when creating the user failed, so that CREATEUSER does not outlive the call.
  const short selected = SmSelectCryEnv(pod, WqSession::kEnvName);
  SmClearErrors(pod);
  const short deleted = SmDeleteCryEnv(pod, kCreateEnv);
  SmClearErrors(pod);
  // The results are reported in order of weight: creating the user first, then the return to the
  // session's environment, then the deletion.
  if (result != 0) return WqTranslate(result);
  if (selected != 0) return WqTranslate(selected);
  return WqTranslate(deleted);
}

extern "C" unsigned short WqApiLogon(WqSession* pSession, const char* pszUserName, const char* pszOrgName,
                                     const char* pszPassword, short sPasswordLength) {
  if (!pSession) return WQ_NO_SESSION;
  WqSession& session = *pSession;
  session.userName = pszUserName ? pszUserName : "";
  session.orgName = pszOrgName ? pszOrgName : "";
  // The old password is wiped before the new one is copied, or a shorter one would be followed by
  // the tail of the longer.
  explicit_bzero(session.password, sizeof session.password);
  session.passwordLength = 0;
  if (!empty(pszPassword) && sPasswordLength > 0) {
    // The copy stops at the first zero, at the given length or at 15 characters, whichever comes
    // first: a given length of 20 counts as 15.
    const std::size_t n = strnlen(pszPassword, std::min(static_cast<std::size_t>(sPasswordLength), kMaxPassword));
    std::memcpy(session.password, pszPassword, n);
    session.passwordLength = static_cast<unsigned short>(n);
  }
  // All three parts are required, and an incomplete logon is refused before the module is called.
  // The user of an earlier logon is forgotten by the session as well.
  if (session.userName.empty() || session.orgName.empty() || session.passwordLength == 0) {
    forgetUser(session);
    return WQ_LOGON_INCOMPLETE;
  }
  unsigned char appData[16];
  const short result =
      WqModule.login(session.smSession, session.userName.c_str(), session.orgName.c_str(), session.password, appData);
  SmClearErrors(session.smSession);
  // The module has the password now: the session keeps none.
  explicit_bzero(session.password, sizeof session.password);
  explicit_bzero(appData, sizeof appData);
  // The names were stored before the login, so a refused login must clear them, or
  // WqApiGetUserInfo would report a user who is not logged on.
  if (result != 0) {
    forgetUser(session);
    return WqTranslate(result);
  }
  return WQ_OK;
}

extern "C" unsigned short WqApiLogoff(WqSession* pSession) {
  if (!pSession) return WQ_NO_SESSION;
  // The session forgets the user before the module logs out, so its names are gone even if that
  // call fails.
  forgetUser(*pSession);
  const short result = SmLogout(pSession->smSession);
  SmClearErrors(pSession->smSession);
  return WqTranslate(result);
}

extern "C" unsigned short WqApiGetUserInfo(WqSession* pSession, char* pszUserName, char* pszOrgName) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pszUserName || !pszOrgName) return WQ_NULL_ARGUMENT;
  // Both buffers are filled before the logon state is judged, so with nobody logged on the caller
  // gets two empty strings along with WQ_NOT_LOGGED_ON. No sizes are passed: each buffer must hold
  // its name and the zero.
  std::memcpy(pszUserName, pSession->userName.c_str(), pSession->userName.size() + 1);
  std::memcpy(pszOrgName, pSession->orgName.c_str(), pSession->orgName.size() + 1);
  if (pSession->userName.empty() && pSession->orgName.empty()) return WQ_NOT_LOGGED_ON;
  return WQ_OK;
}

extern "C" unsigned short WqApiChangePassword(WqSession* pSession, const char* pszOrgName, const char* pszUserName,
                                              const char* pszOldPassword, const char* pszNewPassword) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pszOrgName || !pszUserName || !pszOldPassword || !pszNewPassword) return WQ_NULL_ARGUMENT;
  unsigned char appData[16];
  // The change call below takes only the new password, so this login both proves the old one and
  // settles whose password changes. Note the order: the export takes the organisation first, the
  // login takes the user first.
  short result = WqModule.login(pSession->smSession, pszUserName, pszOrgName,
                                reinterpret_cast<const unsigned char*>(pszOldPassword), appData);
  SmClearErrors(pSession->smSession);
  explicit_bzero(appData, sizeof appData);
  if (result != 0) return WqTranslate(result);
  result = SmChangeAuthenticator(pSession->smSession, reinterpret_cast<const unsigned char*>(pszNewPassword));
  SmClearErrors(pSession->smSession);
  return WqTranslate(result);
}

extern "C" unsigned short WqApiGetPrivateKeyDetails(WqSession* pSession, int iMode, int iClass,
                                                    WqKeyDetails* pDetails) {
  if (!pSession) return WQ_NO_SESSION;
  try {
    if (iMode == 5) {
      // In mode 5 only the result code goes back to the caller. The attributes land in a local
      // block that is wiped, and pDetails is not touched and may be null.
      auto attribs = std::make_unique<TVR_KEYATTRIBS>();
      const short result = WqModule.getPrivKeyDetails(pSession->smSession, 5, attribs.get());
      SmClearErrors(pSession->smSession);
      explicit_bzero(attribs.get(), sizeof *attribs);
      return WqTranslate(result);
    }
    if (iMode != 1 && iMode != 2) return WQ_NULL_ARGUMENT;
    if (!pDetails) return WQ_NULL_ARGUMENT;
    // The search fills a local record, so the caller's details change only when a key was found.
    auto found = std::make_unique<WqKeyDetails>();
    const unsigned short result = WqFindKey(*pSession, iMode, iClass, *found);
    if (result == WQ_OK) *pDetails = *found;
    return result;
  } catch (...) {
    return WQ_NULL_LENGTH;
  }
}

extern "C" unsigned short WqApiSelectAuthKey(WqSession* pSession, short sHandle, WqKeyDetails* pDetails) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pDetails) return WQ_NULL_ARGUMENT;
  WqKeyDetails found{};
  // Mode 1 starts the walk over the signature keys and mode 2 continues it, until the name matches
  // or the keys run out.
  for (int mode = 1;; mode = 2) {
    const unsigned short result = WqFindKey(*pSession, mode, WQ_CLASS_SIGN, found);
    // The walk covers the signing class only, so a key of another class ends here just as an
    // unknown name does.
    if (result == WQ_END_OF_KEYS) return WQ_NOT_A_SIGNATURE_KEY;
    if (result != WQ_OK) return result;
    // pDetails is read for its key name here and overwritten with the full details once the key is
    // selected.
    if (std::strncmp(found.szKeyName, pDetails->szKeyName, sizeof found.szKeyName) == 0) break;
  }
  const short result = WqModule.selectKey(pSession->smSession, found.szKeyName, nullptr);
  SmClearErrors(pSession->smSession);
  // The handle's signer is replaced only after the module has accepted the key, so a failure keeps
  // the earlier signer.
  if (result != 0) return WqTranslate(result);
  std::memcpy(pDetails, &found, WQ_SIGNER_DETAILS_SIZE);
  // Only the first WQ_SIGNER_DETAILS_SIZE bytes are copied, so the signer is cleared first to
  // leave nothing old behind them.
  std::memset(&handle->signer, 0, sizeof handle->signer);
  std::memcpy(&handle->signer, &found, WQ_SIGNER_DETAILS_SIZE);
  return WQ_OK;
}

extern "C" unsigned short WqApiGetAuthKey(WqSession* pSession, short sHandle, void* pSigner) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pSigner) return WQ_NULL_ARGUMENT;
  // The caller's block must have at least WQ_SIGNER_DETAILS_SIZE bytes, since its size is not
  // passed.
  std::memcpy(pSigner, &handle->signer, WQ_SIGNER_DETAILS_SIZE);
  return WQ_OK;
}

extern "C" unsigned short WqApiAddRecipient(WqSession* pSession, short sHandle, const char* pszDate,
                                            const WqCertIdent* pIdent) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  auto details = std::make_unique<WqCertDetails>();
  WqDerBuffer der;
  // Whatever the reason, a failed read is reported as a certificate not found. The recipient is
  // then built from the details read and not from the caller's record.
  if (WqReadCert(*pSession, *pIdent, WQ_NAMED, *details, der) != WQ_OK) return WQ_CERT_NOT_FOUND;
  return WqAddRecipientOf(*pSession, *handle, *details, pszDate);
}

extern "C" unsigned short WqApiDelRecipient(WqSession* pSession, short sHandle, const WqCertIdent* pIdent) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  for (auto it = handle->recipients.begin(); it != handle->recipients.end(); ++it) {
    if (!WqSameCertificate(it->ident, *pIdent)) continue;
    // Erasing an entry makes iterators to it invalid, so a cursor on it is moved to end() first.
    // The search treats that as having no current entry.
    if (handle->recipientCursor == it) handle->recipientCursor = handle->recipients.end();
    handle->recipients.erase(it);
    // The loop must be left at once, because its own iterator went with the erased entry.
    return WQ_OK;
  }
  return WQ_RECIPIENT_NOT_FOUND;
}

extern "C" unsigned short WqApiGetRecipient(WqSession* pSession, short sHandle, int iMode, WqCertIdent* pIdent) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (!pIdent) return WQ_NULL_ARGUMENT;
  // Modes 5 and 6 search by name, forward and backward, and read pIdent as the texts to look for.
  // In other modes pIdent is output only.
  if (iMode == 5 || iMode == 6) return searchRecipients(*handle, iMode == 5, *pIdent);
  const unsigned short stepped = WqStepCursor(handle->recipients, handle->recipientCursor, iMode);
  // The cursor is read below only after a successful step, since it may otherwise stand at end(),
  // where there is no entry to copy.
  if (stepped != WQ_OK) return stepped;
  copyRecipient(*handle->recipientCursor, *pIdent);
  return WQ_OK;
}
