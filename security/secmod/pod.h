// CPod: one caller session of the security module. Only what the module
// itself calls of it stands here so far: the session's status (its error
// chain), its list of environments and the selected one, the logged-in
// user, finding and activating private keys, and the store files that the
// session creates.
#pragma once

#include <vector>

#include "platform/qoutil/jstring.h"
#include "platform/qoutil/threadstatus.h"
#include "security/cryptoenv/recordstore.h"
#include "security/secmod/qosecmgrapi.h"

class CCertificate;
class CCryptoEnv;
class CPrivKey;
class CUser;

class QOSECMGR32_API CPod {
 public:
  // A session over the module's internal environment (not owned).
  explicit CPod(CCryptoEnv* internalEnv) : m_internalEnv(internalEnv) {}
  CPod(const CPod&) = delete;
  CPod& operator=(const CPod&) = delete;
  // Deletes the session's environments.
  ~CPod();

  CThreadStatus& status() { return m_status; }
  CCryptoEnv* internalEnv() const { return m_internalEnv; }
  // The environment the session's operations run in; null when none is
  // selected. Not owned.
  CCryptoEnv* selectedEnv() const { return m_selectedEnv; }
  void selectEnv(CCryptoEnv* env) { m_selectedEnv = env; }

  // The user logged in on the selected environment's user store; null
  // without a selected environment or a logged-in user.
  CUser* loggedInUser();
  // The logged-in user's private key of that name, read in the mode, owned
  // by the caller; null with the error pushed.
  CPrivKey* findKey(const JString& name, EQO_MODE mode);
  // Binds the private key to the certificate through the selected
  // environment's asymmetric algorithm.
  short activate(CPrivKey* key, CCertificate* cert);

  // Adds an environment to the session's list; the session owns it.
  void addCryptoEnv(CCryptoEnv* env);
  // The first environment of the list with exactly that name; null with
  // the error pushed for an empty name or none found.
  CCryptoEnv* getCryptoEnv(const JString& name);

  // Creates the store file of a type that the session makes: 1 users,
  // 2 software private keys, 6 crypto-server keys, 7 hardware-processor
  // keys, 8 hardware-processor users. 0, or the code of the error pushed.
  short createDB(short type, const JString& spec);

 private:
  CThreadStatus m_status;
  CCryptoEnv* m_internalEnv;
  CCryptoEnv* m_selectedEnv = nullptr;
  std::vector<CCryptoEnv*> m_envs;
};
