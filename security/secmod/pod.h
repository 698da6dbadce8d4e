// CPod: one caller's session with the security module, the opaque handle of
// the exported functions. It owns the caller's named crypto environments,
// remembers the selected one, carries the session's status (its error chain,
// and the key under which the stores keep this session's open handles and
// current records), and wraps the user, key and environment steps that the
// exported functions and the module combine. Its operations work in the
// selected environment.
//
// Nothing in a session is locked: one caller uses it at a time. Create and
// Destroy change the live-session count under the module's session lock.
#pragma once

#include <vector>

#include "platform/qoutil/jstring.h"
#include "platform/qoutil/threadstatus.h"
#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/recordstore.h"
#include "security/secmod/qosecmgrapi.h"

class CCertificate;
class CCryptoEnv;
class CPrivKey;
class CPubKey;
class CSymKey;
class CUser;

class QOSECMGR32_API CPod {
 public:
  // A new session over the module's internal environment (not owned), with
  // no environments and an empty status; the live-session count goes up by
  // one. Null when it cannot be made.
  static CPod* Create(CCryptoEnv* internalEnv);
  // Deletes the session (when given) and takes one from the live-session
  // count.
  static void Destroy(CPod* pod);
  // The number of sessions made by Create and not yet destroyed.
  static int LiveSessions();

  CPod(const CPod&) = delete;
  CPod& operator=(const CPod&) = delete;

  // Deletes every environment with its cipher key and running states.
  virtual ~CPod();
  // A selected environment whose user store has the session logged in.
  virtual int isLoggedIn();
  // Reopens the selected environment's private-key and user stores for the
  // session (emptying the chain), then logs the user in on the user store.
  virtual short login(CUser* user);
  // The user store's logged-in user for the session (owned by the store);
  // null without a selected environment.
  virtual CUser* loggedInUser();
  // Closes the private-key store, then the user store, for the session. 0.
  virtual short logout();
  // Changes the logged-in user's password and rewrites the user record.
  virtual short changeAuthenticator(unsigned char* newPassword);
  // Reads the user's record in the mode into user.
  virtual short getUserDetails(EQO_MODE mode, CUser* user);
  // Reads the user's record exactly, then rewrites it from user.
  virtual short setUserDetails(CUser* user);
  // Creates a store file of a type the session makes: 1 users, 2 software
  // private keys, 6 crypto-server keys, 7 hardware-processor keys, 8
  // hardware-processor users.
  virtual short createDB(short type, const JString& spec);
  // Gives the user a fresh SKEK and its password (or none) and writes it to
  // the selected environment's user store.
  virtual short addUser(CUser* user, int password);
  // A user of the selected environment's kind (the caller owns it) made
  // under env.
  virtual CUser* newUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                         JString& comment);
  // Imports the protected key of record for the logged-in user; the
  // protection key is the 8 bytes at protectionKey.
  virtual short importPrivKey(PRIVATE_KEY& record, const unsigned char* protectionKey);
  // Binds the private key to the certificate through the selected
  // environment's asymmetric algorithm.
  virtual short activate(CPrivKey* key, CCertificate* cert);
  // A new key pair of the logged-in user; with store set the algorithm
  // stores the private key. The public key, and the private key when
  // wanted, are the caller's; null with the error pushed.
  virtual CPubKey* newGenKeyPair(const JString& name, unsigned char usage, CAsymAlg::Progress progress,
                                 CPubKey*& pubKey, CPrivKey*& privKey, int wanted, int store);
  // Makes the logged-in user's key of that name the session's current key
  // unless the date or its activation refuses it. The key found, refused or
  // not (a refused one is the caller's to delete); null when none.
  virtual CPrivKey* selectKey(const JString& name, const JString& date);
  // The logged-in user's private key of that name read in the mode, owned
  // by the caller; null with the error pushed. The date is not read.
  virtual CPrivKey* findKey(const JString& name, const JString& date, EQO_MODE mode);
  // The session's current key, owned by the private-key store; null
  // without a selected environment or a logged-in user.
  virtual CPrivKey* currentKey();
  // A public key of the selected environment with the values given; the
  // caller owns it.
  virtual CPubKey* newPubKey(CDataBlock& modulus, CDataBlock& exponent);
  // A symmetric key of the selected environment from fresh random bytes;
  // the caller owns it.
  virtual CSymKey* newGenSymKey();
  // The symmetric key that the cryptogram holds, with its IV and MRF; the
  // caller owns it.
  virtual CSymKey* newSymKey(CDataBlock& cryGram, CDataBlock& iv, CDataBlock& mrf);
  // Deletes the environment's cipher key. 0.
  virtual short deleteCipherKey(CCryptoEnv* env);
  // Selects the first environment of that name.
  virtual short selectCryptoEnv(const JString& name);
  // The selected environment, or null.
  virtual CCryptoEnv* cryptoEnv();
  // Appends a complete environment of a new name; the session owns it from
  // then on (on a refusal the caller keeps it).
  virtual short addCryptoEnv(CCryptoEnv* env);
  // Deletes the named environment, unless it is the selected one.
  virtual short deleteCryptoEnv(const JString& name);
  // The first environment of the list with exactly that name; null with the
  // error pushed for an empty name or none found.
  virtual CCryptoEnv* getCryptoEnv(const JString& name);
  // 254: not implemented.
  virtual short unsupported();

  CThreadStatus& status() { return m_status; }
  CCryptoEnv* internalEnv() const { return m_internalEnv; }
  // The selected environment (as cryptoEnv).
  CCryptoEnv* selectedEnv() const { return m_selectedEnv; }
  // Selects an environment that the session does not hold (the module's
  // own checks run in such environments).
  void selectEnv(CCryptoEnv* env) { m_selectedEnv = env; }

 protected:
  explicit CPod(CCryptoEnv* internalEnv) : m_internalEnv(internalEnv) {}

 private:
  // Pushes the error on the chain; the code of the chain's first error.
  short fail(Error* error);

  std::vector<CCryptoEnv*> m_envs;
  CCryptoEnv* m_selectedEnv = nullptr;
  CCryptoEnv* m_internalEnv;
  CThreadStatus m_status;
};
