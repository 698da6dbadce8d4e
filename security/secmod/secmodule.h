// CSecurityModule: the one process-wide object behind the security module's
// exported functions. It owns one instance of every algorithm of the crypto
// environment, three random generators, the session key, the database
// integrity key and the internal environment "POD_INTERNAL_USER_KEY_ENV".
// Its operations take the calling session first and push their errors on
// that session's chain; a status result is the code of the chain's first
// error.
#pragma once

#include <atomic>

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocry32.h"
#include "security/secmod/pod.h"
#include "security/secmod/qosecmgrapi.h"
#include "security/system/critsect.h"

class CCryptoRSAAlg;
class CHspRSAAlg;

// The values that copyCryptoEnv and modifyCryptoEnv change: each given by
// pointer, a null pointer keeping the environment's value.
struct CryptoEnvValues {
  const short* asymAlg = nullptr;
  const short* asymKeyLen = nullptr;
  const short* symAlg = nullptr;
  const short* symKeyLen = nullptr;
  const short* keyMode = nullptr;
  const short* strPadAlg = nullptr;
  const short* blkPadAlg = nullptr;
  const short* digestAlg = nullptr;
  const short* filterAlg = nullptr;
  const short* randGen = nullptr;
  CUserDB* const* userDB = nullptr;
  CPrivKeyDB* const* privKeyDB = nullptr;
  CSimpCertDB* const* certDB = nullptr;
  CCRLDB* const* crlDB = nullptr;
};

class QOSECMGR32_API CSecurityModule {
 public:
  static constexpr const char* kInternalEnvName = "POD_INTERNAL_USER_KEY_ENV";
  // The trust file of registered roots, in the settings folder.
  static constexpr const char* kTrustFileName = "SMAPI.INI";

  // The module, made under the module lock when none exists yet; null when
  // one exists or its construction failed.
  static CSecurityModule* Create();
  // The module made by Create and not yet destroyed; null when none.
  static CSecurityModule* Instance() { return s_module; }
  // Deletes the module and its members, wipes the session and integrity
  // keys, clears the record stores' integrity key and the created mark.
  static void Destroy(CSecurityModule* module);

  CSecurityModule(const CSecurityModule&) = delete;
  CSecurityModule& operator=(const CSecurityModule&) = delete;

  // A new session over the internal environment; the caller owns it.
  CPod* newPod();

  // Creates a store file: 3 (EDIFACT) is refused, 4 makes a certificate
  // store, 5 a revocation-list store, the other types go to the session.
  short createDB(CPod* pod, short type, const JString& fileSpec);
  // A new environment of the session over the selected members and the
  // stores given; a missing private-key store becomes one with no file (the
  // environment does not own it). Null with the error pushed on a failure.
  CCryptoEnv* newCryptoEnv(CPod* pod, const JString& name, short asymAlg, short asymKeyLen, short symAlg,
                           short symKeyLen, short keyMode, short strPadAlg, short blkPadAlg, short digestAlg,
                           short filterAlg, short randGen, CUserDB* userDB, CPrivKeyDB* privKeyDB, CSimpCertDB* certDB,
                           CCRLDB* crlDB);

  // A certificate of the selected environment's store, parsed, owned by the
  // caller; null with the error pushed. By its authority identifier and
  // serial; from its DER group; or the record that a read in the mode
  // gives (1 first, 2 next, 6 next whose status matches the criterion).
  CCertificate* newCert(CPod* pod, CDataBlock& caId, CDataBlock& serial);
  CCertificate* newCert(CPod* pod, CDataBlock& group);
  CCertificate* newCert(CPod* pod, EQO_MODE mode, short criterion);
  // Checks a DER revocation list against its signer's certificate and loads
  // it into the selected environment's revocation-list store.
  short importCRL(CPod* pod, const CDataBlock& der);

  // A crypto block of the selected environment over a copy of the bytes,
  // owned by the caller; null with the error pushed when none is selected.
  CCryptoBlock* newCryBlock(CPod* pod, const unsigned char* bytes, unsigned int length);
  // Erases the user from the selected environment's user store.
  short deleteUser(CPod* pod, CUser* user);
  // Erases the certificate record from the selected environment's store.
  short deleteCert(CPod* pod, CCertRec& record);
  // Erases the logged-in user's private key of that name from the selected
  // environment's private-key store.
  short deletePrivKey(CPod* pod, const JString& keyName);
  // The user's 16 bytes of application data, rewritten in the user store.
  short changeAppData(CPod* pod, CUser* user, CDataBlock& appData);

  // The logged-in user's new password, through the session.
  short changeAuthenticator(CPod* pod, unsigned char* newPassword);

  // Binds the logged-in user's private key that the certificate names to
  // the certificate.
  short activateWith(CPod* pod, CCertificate* cert);

  // A new environment named newName from the session's environment
  // oldName with the values given changed; owned by the caller. Null with
  // the error pushed.
  CCryptoEnv* copyCryptoEnv(CPod* pod, const JString& oldName, const JString& newName, const CryptoEnvValues& values);
  // Changes the session's environment of that name in place.
  short modifyCryptoEnv(CPod* pod, const JString& name, const CryptoEnvValues& values);

  // The member for a selector (creating it when missing); null with
  // InterfaceError 6 on the session for an unknown selector.
  CAsymAlg* setAsymAlg(CPod* pod, short selector);
  CSymAlg* setSymAlg(CPod* pod, short selector);
  CStrPadAlg* setStrPadAlg(CPod* pod, short selector);
  CBlkPadAlg* setBlkPadAlg(CPod* pod, short selector);
  CDigestAlg* setDigestAlg(CPod* pod, short selector);
  CFilterAlg* setFilterAlg(CPod* pod, short selector);
  CRandGen* setRandGen(CPod* pod, short selector);

  // Whether the encrypted root hash stands in a "Hash=" line of the trust
  // file's "[HASHS]" block; sets VERIFY_ROOT_UNREGISTERED in status when
  // not. 0 once the file was opened.
  short checkRootRegistered(CPod* pod, const CDataBlock& hash, short* status);
  // Verifies the certificate up its chain at the date in the selected
  // environment and checks its root's registration; keeps the certificate's
  // UNVERIFIED flag in the store in step.
  short verifyCert(CPod* pod, CCertificate* cert, CDate& date, CDataBlock& rootHash, short* status);

  CCryptoEnv* internalEnv() const { return m_internalEnv; }
  CSymKey* sessionKey() const { return m_sessionKey; }
  CThreadStatus& moduleStatus() { return m_status; }

  // The module's three locks: sessions and their count, the module's own
  // operations, and the start of the module.
  static CriticalSection& sessionLock();
  static CriticalSection& moduleLock();
  static CriticalSection& startLock();

 private:
  CSecurityModule();
  ~CSecurityModule();
  // The values given, through the selectors, into env; false when a
  // selector refuses (env then partly changed).
  bool applyValues(CPod* pod, CCryptoEnv& env, const CryptoEnvValues& values);

  CRSAAlg* m_rsa = nullptr;
  CCryptoRSAAlg* m_cryptoRsa = nullptr;
  CHspRSAAlg* m_hspRsa = nullptr;
  CDESAlg* m_des = nullptr;
  CIdeaAlg* m_idea = nullptr;
  CPkcsPadAlg* m_pkcsStrPad = nullptr;
  CNullStrAlg* m_nullStrPad = nullptr;
  CNullBlkPadAlg* m_nullBlkPad = nullptr;
  CISO9796PadAlg* m_iso9796Pad = nullptr;
  CPKCSBlockPadAlg* m_pkcsBlkPad = nullptr;
  CMD5Alg* m_md5 = nullptr;
  CSHA1Alg* m_sha1 = nullptr;
  CASCIIFilterAlg* m_ascii = nullptr;
  CBase64Alg* m_base64 = nullptr;
  CQODESRand* m_desRand = nullptr;
  CSimpleRNG* m_randA = nullptr;
  CSimpleRNG* m_randB = nullptr;
  CDESKey* m_sessionKey = nullptr;
  CCryptoEnv* m_internalEnv = nullptr;
  CThreadStatus m_status;
  CDESKey* m_integrityKey = nullptr;

  static std::atomic<CSecurityModule*> s_module;
};
