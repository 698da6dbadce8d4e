// The exports of sessions, store locations, handles and security options.
#include <cstring>
#include <new>
#include <string>

#include "security/securefile/wqapi32.h"
#include "security/securefile/wqsession.h"

namespace {

// The location that a selector of WqApiGetDbPaths reads; null for a
// selector without one.
const std::string* locationOf(const WqSession& session, int selector) {
  // Both certificate selectors share one string, because only the mode tells a folder from a
  // location taken as it is.
  switch (selector) {
    case WQ_PATH_KEYS_FOLDER:
      return &session.keysFolder;
    case WQ_PATH_CERTS_FOLDER:
    case WQ_PATH_CERTS_AS_IS:
      return &session.certsLocation;
    case WQ_PATH_CRL_FOLDER:
      return &session.crlFolder;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" unsigned short WqApiStartUp(WqSession** ppSession) {
  if (!ppSession) return WQ_NO_SESSION;
  *ppSession = new (std::nothrow) WqSession;
  // The nothrow form gives null when memory runs out, so no exception leaves through the C
  // interface for that reason.
  if (!*ppSession) return WQ_SESSION_NOT_MADE;
  // On a failed start the session stays with the caller, who ends it with
  // WqApiShutDown as any other.
  if (WqModule.start(&(*ppSession)->smSession) != 0) return WQ_SM_START_FAILED;
  return WQ_OK;
}

extern "C" unsigned short WqApiShutDown(WqSession** ppSession) {
  if (!ppSession || !*ppSession) return WQ_NO_SESSION;
  WqSession* session = *ppSession;
  unsigned short result = WQ_OK;
  // An exception from the module or the handle table is caught here. The delete comes after the
  // try, so the session is freed and the caller's pointer set to null on both paths.
  try {
    SmShutdown(&session->smSession);
    session->handles.clear();
  } catch (...) {
    result = WQ_NO_SESSION;
  }
  delete session;
  *ppSession = nullptr;
  return result;
}

extern "C" unsigned short WqApiSetDbPaths(WqSession* pSession, int iSelector, const char* pszPath) {
  if (!pSession) return WQ_NO_SESSION;
  // This selector has its own result code, so it is tested before the general range check.
  if (iSelector == WQ_PATH_CRL_AS_IS) return WQ_CRL_AS_IS_UNSUPPORTED;
  if (iSelector < WQ_PATH_KEYS_FOLDER || iSelector > WQ_PATH_CRL_FOLDER) return WQ_BAD_PATH_SELECTOR;
  if (!pszPath) return WQ_NULL_ARGUMENT;

  // The keys folder has no case below and no mode to set, so it is the starting choice.
  std::string* location = &pSession->keysFolder;
  switch (iSelector) {
    case WQ_PATH_CERTS_FOLDER:
      location = &pSession->certsLocation;
      pSession->certsMode = WqSession::kCertsFolder;
      break;
    case WQ_PATH_CERTS_AS_IS:
      location = &pSession->certsLocation;
      pSession->certsMode = WqSession::kCertsAsIs;
      break;
    case WQ_PATH_CRL_FOLDER:
      location = &pSession->crlFolder;
      pSession->crlMode = WqSession::kCrlFolder;
      break;
  }
  // An empty path keeps the location (the mode is set all the same).
  if (*pszPath) *location = pszPath;

  // Until all three locations are known there is no environment to make.
  const unsigned short result = pSession->setUpEnvironment(WqSession::kDefaultChoices);
  // Storing the first locations thus reports success. The call that supplies the last one passes
  // on the result of making the environment.
  if (result == WQ_NO_ENVIRONMENT) return WQ_OK;
  return result;
}

extern "C" unsigned short WqApiGetDbPaths(WqSession* pSession, int iSelector, char* pszPath) {
  if (!pSession) return WQ_NO_SESSION;
  if (iSelector == WQ_PATH_CRL_AS_IS) return WQ_CRL_AS_IS_UNSUPPORTED;
  const std::string* location = locationOf(*pSession, iSelector);
  if (!location) return WQ_BAD_PATH_SELECTOR;
  if (!pszPath) return WQ_NULL_ARGUMENT;
  // The call takes no size, so the caller's buffer must have room for the location and its
  // terminating zero.
  std::memcpy(pszPath, location->c_str(), location->size() + 1);
  return WQ_OK;
}

extern "C" unsigned short WqApiAllocateHandle(WqSession* pSession, short* psHandle, unsigned int uBuilderOption) {
  if (!pSession) return WQ_NO_SESSION;
  if (!psHandle) return WQ_NULL_ARGUMENT;
  // The number is stored before it is tested, so after a failure the caller holds a negative
  // handle.
  const short number = pSession->handles.allocate();
  *psHandle = number;
  if (number < 0) return WQ_BAD_HANDLE;
  pSession->handles.find(number)->builderOption = uBuilderOption;
  return WQ_OK;
}

extern "C" unsigned short WqApiDestroyHandle(WqSession* pSession, short* psHandle) {
  if (!pSession) return WQ_NO_SESSION;
  if (!psHandle) return WQ_NULL_ARGUMENT;
  // A failed destroy leaves the caller's number as it was; only success turns it into -1.
  if (pSession->handles.destroy(*psHandle) != WQ_OK) return WQ_BAD_HANDLE;
  *psHandle = -1;
  return WQ_OK;
}

extern "C" unsigned short WqApiSetSecurityOption(WqSession* pSession, short sHandle, int iOption, const int* piValue) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (iOption < WQ_OPTION_ENVELOPE || iOption > WQ_OPTION_DIGEST) return WQ_BAD_OPTION;
  if (!piValue) return WQ_NULL_ARGUMENT;

  const int value = *piValue;
  switch (iOption) {
    case WQ_OPTION_ENVELOPE:
      // Only the lowest bit counts: 3 sets the flag and 2 clears it. The other flags keep their
      // state.
      handle->flags = (value & 1) ? handle->flags | WqHandle::kEnvelope : handle->flags & ~WqHandle::kEnvelope;
      break;
    case WQ_OPTION_CIPHER_KEY:
      // The value 1 chooses 8, and every other value, 0 included, chooses 16.
      handle->cipherKeyLength = value == 1 ? 8 : 16;
      break;
    case WQ_OPTION_ASYM_ALG:
      handle->asymAlgChoice = static_cast<unsigned int>(value);
      break;
    case WQ_OPTION_DIGEST:
      handle->digestChoice = static_cast<unsigned int>(value);
      break;
  }
  // The option is already stored and stays so if this fails. Unlike WqApiSetDbPaths, this call
  // hands WQ_NO_ENVIRONMENT to the caller.
  return pSession->setUpEnvironment(sHandle);
}
