// The Simple MAPI forwarder: one Simple MAPI session of the mail system's
// MAPI32.DLL, to which the Simple MAPI calls are forwarded with the session
// added, and a flush of the mail spooler's queues.
#pragma once

#include <memory>

#include "platform/win32/winmapi.h"
#include "security/system/qosysapi.h"

// Every operation returns the mail system's result, or 254 when it needs a
// session and none is open. The library is loaded by name, and its functions
// bound into the process's entry table, by every construction; an operation
// whose library or function is missing returns 254 without a call. Copies
// share one session and one load of the library: the last of them logs off
// a session still open and frees the library.
class QOSYSTEM32_API CStrNFwd {
 public:
  CStrNFwd();
  CStrNFwd(const CStrNFwd& other);
  CStrNFwd& operator=(const CStrNFwd&) = delete;
  virtual ~CStrNFwd();

  // 254 when a session is open already (it stays open). A failed logon
  // leaves no session.
  ULONG logon(ULONG uiParam, char* profileName, char* password, FLAGS flags, ULONG reserved);
  // Clears the session (and the extended session) only on success.
  ULONG logoff(ULONG uiParam, FLAGS flags, ULONG reserved);
  ULONG findNext(ULONG uiParam, char* messageType, char* seedMessageID, FLAGS flags, char* messageID, ULONG reserved);
  ULONG readMail(ULONG uiParam, char* messageID, FLAGS flags, MapiMessage** message, ULONG reserved);
  ULONG sendMail(ULONG uiParam, MapiMessage* message, FLAGS flags, ULONG reserved);
  ULONG sendDocuments(ULONG uiParam, char* delimiters, char* filePaths, char* fileNames, ULONG reserved);
  ULONG saveMail(ULONG uiParam, MapiMessage* message, FLAGS flags, char* messageID, ULONG reserved);
  ULONG deleteMail(ULONG uiParam, char* messageID, FLAGS flags, ULONG reserved);
  ULONG freeBuffer(void* memory);
  ULONG address(ULONG uiParam, char* caption, ULONG editFields, char* labels, ULONG recipCount, MapiRecipDesc* recips,
                FLAGS flags, ULONG* newRecipCount, MapiRecipDesc** newRecips, ULONG reserved);
  ULONG details(ULONG uiParam, MapiRecipDesc* recip, FLAGS flags, ULONG reserved);
  ULONG resolveName(ULONG uiParam, char* name, FLAGS flags, MapiRecipDesc** recip, ULONG reserved);

  // Asks the mail spooler to send the queued mail now: through the extended
  // session, the spooler's row of the status table and its status object.
  ULONG deliverNow(ULONG uiParam, FLAGS flags);
  // Nothing; 0.
  ULONG openFolder();

 private:
  struct Session;

  // The function bound at `index` of the entry table, null when the library
  // or the function is missing or, with `needsSession`, no session is open.
  template <class Function>
  Function entry(int index, bool needsSession) const;
  // The extended session, made on first need: 0, 254 without a session, or
  // the mail system's failure.
  ULONG getSessionObject();
  ULONG querySpooler(ULONG uiParam, FLAGS flags, IMAPITable** table, SRowSet** rows, IUnknown** status);

  std::shared_ptr<Session> m_session;
};
