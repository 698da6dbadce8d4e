/*
 * Runs one session over a list of crypto environments, one of them selected, and passes user, key
 * and store work on to the databases and algorithms of that environment. The usual order is
 * addCryptoEnv, selectCryptoEnv, then login, which opens the key and user stores; generating,
 * finding and importing private keys need a logged-in user. Failures are pushed on m_status, and
 * the caller gets its code or a null pointer. The session frees the environments on its list, but
 * not m_internalEnv, which it merely uses. Creation and destruction are counted under the module's
 * session lock.
 */
#include "security/secmod/pod.h"

#include <cstring>
#include <memory>
#include <new>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/symalg.h"
#include "security/cryptoenv/symkey.h"
#include "security/cryptoenv/user.h"
#include "security/secmod/backends.h"
#include "security/secmod/secmodule.h"

namespace {

// Sessions made by CPod::Create and not yet destroyed; under the session
// lock.
int s_liveSessions = 0;

// The usages that need a key bound to its certificate before it is
// selected, and those for which a key past its use-by date is still
// selected.
constexpr unsigned char kNeedsActivation = 32 | 16 | 8;
// Usage 8 is in the mask above but not in this one, so it does not by itself keep an expired key
// selectable.
constexpr unsigned char kUsableWhenExpired = 32 | 16;

using backends::wipeBytes;

// An environment the session held: its cipher key and running states go
// with it.
void deleteEnv(CCryptoEnv* env) {
  // These objects are reached through env, so they have to go before it does. Members that are
  // null are skipped by delete.
  delete env->cipherKey();
  delete env->digestState();
  delete env->filterState();
  delete env->unfilterState();
  delete env;
}

}  // namespace

// Returns null when memory runs out, and then counts nothing.
CPod* CPod::Create(CCryptoEnv* internalEnv) {
  CriticalSectionLock lock(CSecurityModule::sessionLock());
  CPod* pod = new (std::nothrow) CPod(internalEnv);
  if (pod) ++s_liveSessions;
  return pod;
}

// For sessions made by Create, as the count drops by one here. The destructor runs with the
// session lock held; a null pod leaves the count alone.
void CPod::Destroy(CPod* pod) {
  CriticalSectionLock lock(CSecurityModule::sessionLock());
  if (!pod) return;
  delete pod;
  --s_liveSessions;
}

int CPod::LiveSessions() {
  CriticalSectionLock lock(CSecurityModule::sessionLock());
  return s_liveSessions;
}

// Hands the error to m_status and returns the code m_status then reports, so that a method can
// fail in one statement.
short CPod::fail(Error* error) {
  m_status.push(error);
  return m_status.returnCode();
}

CPod::~CPod() {
  for (CCryptoEnv* env : m_envs) deleteEnv(env);
}

// A missing environment or user store counts as not logged in.
int CPod::isLoggedIn() {
  return m_selectedEnv && m_selectedEnv->userDB() && m_selectedEnv->userDB()->isLoggedIn(&m_status) ? 1 : 0;
}

// Opens the key store, then the user store, then logs in to the crypto server if the key store is
// of that type, and at last logs the user in to the user store. The first step that fails ends the
// login.
short CPod::login(CUser* user) {
  CCryptoEnv* env = m_selectedEnv;
  CPrivKeyDB* keys = env ? env->privKeyDB() : nullptr;
  CUserDB* users = env ? env->userDB() : nullptr;
  if (keys) {
    // The store is closed first so that login starts from a fresh open. Closing one that was not
    // open may record an error, which is cleared so that it is not taken for a login failure.
    keys->close(&m_status);
    m_status.ClearErrors();
  }
  if (!keys || keys->open(&m_status) != 0)
    return fail(new FileError(__FILE__, __LINE__, 2, "CPod::login - failed to open private key db"));
  if (users) {
    users->close(&m_status);
    m_status.ClearErrors();
  }
  if (!users || users->open(&m_status) != 0)
    return fail(new FileError(__FILE__, __LINE__, 2, "CPod::login - failed to open user db"));
  if (backends::isCryptoServerStore(keys) && backends::cryptoServerLogin(&m_status, keys, user->name()) != 0)
    return fail(new FileError(__FILE__, __LINE__, 2, "CPod::login - failed to login to QuarlServer"));
  return users->login(&m_status, *user);
}

CUser* CPod::loggedInUser() {
  if (!m_selectedEnv || !m_selectedEnv->userDB()) return nullptr;
  return m_selectedEnv->userDB()->loggedIn(&m_status);
}

// Gives 0 whether or not there was anything to close.
short CPod::logout() {
  if (!m_selectedEnv) return 0;
  if (m_selectedEnv->privKeyDB()) m_selectedEnv->privKeyDB()->close(&m_status);
  if (m_selectedEnv->userDB()) m_selectedEnv->userDB()->close(&m_status);
  return 0;
}

// A non-null user from loggedInUser proves that the selected environment and its user store exist,
// so neither is tested again below.
short CPod::changeAuthenticator(unsigned char* newPassword) {
  CUser* user = loggedInUser();
  if (!user)
    return fail(
        new AppSetupError(__FILE__, __LINE__, 6, "CSecurityModule::changeAuthenticator - you must be logged in"));
  if (!user->passRequired())
    return fail(new FileError(__FILE__, __LINE__, 6,
                              "CPod::changeAuthenticator - can't update a non-password user's password"));
  // The password is changed in the user object first; the store is updated only if that succeeded.
  if (user->changePass(newPassword) != 0 || m_selectedEnv->userDB()->update(&m_status, *user) != 0)
    return fail(
        new InternalError(__FILE__, __LINE__, 5, "CPod::changeAuthenticator - read but could not update user details"));
  return 0;
}

short CPod::getUserDetails(EQO_MODE mode, CUser* user) {
  if (!m_selectedEnv || !m_selectedEnv->userDB() || m_selectedEnv->userDB()->read(&m_status, *user, mode) != 0)
    return fail(new AppSetupError(__FILE__, __LINE__, 5, "CPod::getUserDetails - could not find user details"));
  return 0;
}

short CPod::setUserDetails(CUser* user) {
  CUserDB* users = m_selectedEnv ? m_selectedEnv->userDB() : nullptr;
  // The read must not overwrite the details to be written.
  CUser found(*user);
  // This read just proves that a record with exactly this user's details to match exists; what it
  // brings back in found is not used.
  if (!users || users->read(&m_status, found, EQO_EXACT) != 0)
    return fail(new AppSetupError(__FILE__, __LINE__, 5, "CPod::setUserDetails - could not find user details"));
  if (users->update(&m_status, *user) != 0)
    return fail(
        new InternalError(__FILE__, __LINE__, 5, "CPod::setUserDetails - read but could not update user details"));
  return 0;
}

// Works without a selected environment. Types 4 and 5, which backends::createStore knows, are
// refused here as bad types, like any other number not listed.
short CPod::createDB(short type, const JString& spec) {
  const char* failure = nullptr;
  switch (type) {
    case 1:
      if (CUserDB::Create(spec, 3) == 0) return 0;
      failure = "CSecurityModule::createDB - no create CUserDB";
      break;
    case 2:
      if (CPrivKeyDB::Create(spec, 2) == 0) return 0;
      failure = "CSecurityModule::createDB - no create CPrivKeyDB";
      break;
    case 6:
      if (backends::createStore(type, spec) == 0) return 0;
      failure = "CSecurityModule::createDB - no create QUARL keys DB";
      break;
    case 7:
      if (backends::createStore(type, spec) == 0) return 0;
      failure = "CSecurityModule::createDB - no create Hsp keys DB";
      break;
    case 8:
      if (backends::createStore(type, spec) == 0) return 0;
      failure = "CSecurityModule::createDB - no create HSP user DB";
      break;
    default:
      return fail(new InterfaceError(__FILE__, __LINE__, 4, "CSecurityModule::createDB - bad db type"));
  }
  return fail(new FileError(__FILE__, __LINE__, 5, failure));
}

// Gives the user a fresh random 16-byte key, sets the kind of password, writes the application
// data and comment, and stores the user record after those. A failure before that point therefore
// leaves no record in the user store.
short CPod::addUser(CUser* user, int password) {
  CCryptoEnv* env = m_selectedEnv;
  if (!env) return fail(new AppSetupError(__FILE__, __LINE__, 7, "CPod::addUser - not selected CryEnv"));
  CDataBlock skekBytes;
  if (!env->randomGenerator() || env->randomGenerator()->genRand(skekBytes, 16) != 0 || skekBytes.length() < 16) {
    // A failed or short draw may still have left random bytes in the block, so they are wiped too.
    // room() covers the whole buffer, not just the bytes in use.
    if (skekBytes.data()) wipeBytes(skekBytes.data(), skekBytes.room());
    return fail(new InternalError(__FILE__, __LINE__, 5, "CPod::addUser - no gen SKEK for user"));
  }
  CCryptoBlock skek(env, skekBytes.data(), 16);
  wipeBytes(skekBytes.data(), skekBytes.room());
  // The answer is kept and tested after the wipe, so the key bytes are cleared whether the user
  // accepts them or not.
  const short rejected = user->setSKEK(skek);
  wipeBytes(skek.data(), skek.room());
  if (rejected != 0) return fail(new InternalError(__FILE__, __LINE__, 5, "CPod::addUser - user rejected SKEK"));
  if (password) {
    if (user->setPasswordFrom(CUser::PASS_TYPED) != 0)
      return fail(new InternalError(__FILE__, __LINE__, 5, "CPod::addUser - setPass"));
  } else {
    user->setPasswordFrom(CUser::PASS_NONE);
  }
  if (user->writeAppData() != 0)
    return fail(new FileError(__FILE__, __LINE__, 4, "CPod::addUser - write user appdata failed"));
  if (user->writeUserComment() != 0)
    return fail(new FileError(__FILE__, __LINE__, 4, "CPod::addUser - write user comment failed"));

  CUserDB* users = env->userDB();
  if (!users) return fail(new FileError(__FILE__, __LINE__, 2, "CPod::addUser - could not open DB"));
  // Remembers whether this call opened the store. One that was already open, as after login, stays
  // open; one opened here is closed after the write, even if the write failed.
  const bool opened = !users->isOpen(&m_status);
  if (opened && users->open(&m_status) != 0)
    return fail(new FileError(__FILE__, __LINE__, 2, "CPod::addUser - could not open DB"));
  const short written = users->write(&m_status, *user);
  if (opened) users->close(&m_status);
  if (written != 0) return fail(new FileError(__FILE__, __LINE__, 4, "CPod::addUser - write user failed"));
  // The crypto server hears of the user only once the local record is written, and its code
  // becomes the result.
  if (backends::isCryptoServerStore(env->privKeyDB()))
    return backends::cryptoServerNewUser(&m_status, env->privKeyDB(), user->name());
  return 0;
}

// The kind of user follows the user store of the selected environment, not that of env, which is
// just passed on. The caller owns the result.
CUser* CPod::newUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                     JString& comment) {
  if (m_selectedEnv && backends::isHspUserStore(m_selectedEnv->userDB()))
    return backends::newHspUser(env, name, organisation, password, appData, comment);
  return new CUser(env, name, organisation, password, appData, comment);
}

// protectionKey must point to at least 8 bytes. The key object comes from the internal
// environment's algorithm but is made for the selected environment.
short CPod::importPrivKey(PRIVATE_KEY& record, const unsigned char* protectionKey) {
  CSymAlg* alg = m_internalEnv ? m_internalEnv->symAlg() : nullptr;
  std::unique_ptr<CSymKey> key(alg && m_selectedEnv ? alg->newSymKey(m_selectedEnv) : nullptr);
  if (!key) return fail(new InternalError(__FILE__, __LINE__, 5, "CPod::importPrivKey - newSymKey NULL"));
  key->set(protectionKey, 8, 0);
  CUser* user = loggedInUser();
  // From here failures are kept in result instead of returned at once, so that the wipe below is
  // reached on every path.
  short result = 0;
  if (!user)
    result = fail(new ExternalError(__FILE__, __LINE__, 14, "CPod::importPrivKey - no user logged in"));
  else if (!m_selectedEnv->asymAlg() || m_selectedEnv->asymAlg()->importPrivKey(m_selectedEnv, record, user, *key) != 0)
    result = fail(new InternalError(__FILE__, __LINE__, 5, "CPod::importPrivKey - import failed"));
  // Must come before key goes out of scope, as its bytes can no longer be reached after that.
  if (CDataBlock* bytes = key->getKey(); bytes && bytes->data()) wipeBytes(bytes->data(), bytes->room());
  return result;
}

short CPod::activate(CPrivKey* key, CCertificate* cert) {
  // Returns 5 without recording an error on m_status, unlike the methods that go through fail.
  if (!m_selectedEnv || !m_selectedEnv->asymAlg()) return 5;
  return m_selectedEnv->asymAlg()->activate(key, cert, m_selectedEnv);
}

// On success the return value and pubKey are the same object, so it must be freed once. On failure
// both outputs are null and the reason is on m_status.
CPubKey* CPod::newGenKeyPair(const JString& name, unsigned char usage, CAsymAlg::Progress progress, CPubKey*& pubKey,
                             CPrivKey*& privKey, int wanted, int store) {
  pubKey = nullptr;
  privKey = nullptr;
  CUser* user = loggedInUser();
  if (!user) {
    fail(new AppSetupError(__FILE__, __LINE__, 6, "CPod::newGenKeyPair - notLoggedIn"));
    return nullptr;
  }
  CAsymAlg* alg = m_selectedEnv->asymAlg();
  if (!alg || alg->genKeyPair(m_selectedEnv, m_internalEnv, name, user, usage, privKey, pubKey, progress, store) != 0) {
    // The algorithm may have made one key before it failed. Both pointers were set to null above,
    // so deleting one that was not filled in does nothing.
    delete privKey;
    delete pubKey;
    privKey = nullptr;
    pubKey = nullptr;
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newGenKeyPair - could not GenKeyPair"));
    return nullptr;
  }
  // Success without a public key is treated as a failure, and the private key object is dropped
  // with it.
  if (!pubKey) {
    delete privKey;
    privKey = nullptr;
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newGenKeyPair - GenKeyPair gen NULL pub key"));
    return nullptr;
  }
  if (!wanted) {
    // The key itself stays where the algorithm stored it.
    delete privKey;
    privKey = nullptr;
  }
  return pubKey;
}

// Finds the key, checks activation and dates, and makes it the store's current key unless a check
// refuses it.
CPrivKey* CPod::selectKey(const JString& name, const JString& date) {
  CPrivKeyDB* keys = m_selectedEnv ? m_selectedEnv->privKeyDB() : nullptr;
  CPrivKey* current = keys ? keys->currentKey(&m_status) : nullptr;
  // A current key of the same name is returned as it is, without a new lookup or a check of date.
  if (current && std::strcmp(current->name().c_str(), name.c_str()) == 0) return current;

  CPrivKey* key = findKey(name, date, EQO_EXACT);
  if (!key) return nullptr;
  JString when = date;
  bool refused = false;
  if (!key->active()) {
    // An inactive key is refused if it has a usage that needs activation; otherwise it is
    // selected, and its dates are not checked.
    if (key->useFor(kNeedsActivation)) {
      fail(new ExternalError(__FILE__, __LINE__, 10, "CPod::selectKey - key has not been activated"));
      refused = true;
    }
  } else if (!key->checkpostexpiry(when)) {
    fail(new ExternalError(__FILE__, __LINE__, 9, "CPod::selectKey - provided date past key's use-by date"));
    // The error is recorded either way. A key usable when expired is still selected, so a caller
    // can get a selected key together with error 9 on m_status.
    refused = !key->useFor(kUsableWhenExpired);
  } else if (!key->checkprevalidity(when)) {
    fail(new ExternalError(__FILE__, __LINE__, 19, "CPod::selectKey - provided date before key's validity date"));
    refused = true;
  }
  // A refused key is returned too, but the store's current key stays as it was. A non-null result
  // alone does not mean the key was selected; m_status tells.
  if (refused) return key;
  // The previous current key is destroyed here, so pointers to it from earlier calls of selectKey
  // or currentKey are no longer valid.
  delete keys->currentKey(&m_status);
  keys->selectOrphanKey(&m_status, key);
  return key;
}

// The date is not used here; selectKey checks it on the key that comes back. The key is looked up
// for the logged-in user, with mode passed on to the algorithm.
CPrivKey* CPod::findKey(const JString& name, const JString&, EQO_MODE mode) {
  CUser* user = loggedInUser();
  if (!user) {
    fail(new AppSetupError(__FILE__, __LINE__, 6, "CPod::selectKey - not logged in"));
    return nullptr;
  }
  CAsymAlg* alg = m_selectedEnv->asymAlg();
  CPrivKey* key = alg ? alg->newPrivKey(m_selectedEnv, m_internalEnv, user, name, mode) : nullptr;
  if (!key) fail(new AppSetupError(__FILE__, __LINE__, 5, "CPod::selectKey - key not exist"));
  return key;
}

// Gives null without a logged-in user, even if the store holds a current key.
CPrivKey* CPod::currentKey() {
  if (!m_selectedEnv || !loggedInUser() || !m_selectedEnv->privKeyDB()) return nullptr;
  return m_selectedEnv->privKeyDB()->currentKey(&m_status);
}

CPubKey* CPod::newPubKey(CDataBlock& modulus, CDataBlock& exponent) {
  CAsymAlg* alg = m_selectedEnv ? m_selectedEnv->asymAlg() : nullptr;
  CPubKey* key = alg ? alg->newPubKey(m_selectedEnv) : nullptr;
  if (!key) {
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newPubKey - key is NULL"));
    return nullptr;
  }
  // Lengths are passed as short, so modulus and exponent must each stay within 32767 bytes.
  key->set(modulus.data(), static_cast<short>(modulus.length()), exponent.data(),
           static_cast<short>(exponent.length()));
  return key;
}

// Draws as many random bytes as the environment's symKeyLen() asks for and loads them into a new
// key, which the caller receives. The plain bytes are wiped whether or not the key object could be
// made.
CSymKey* CPod::newGenSymKey() {
  CCryptoEnv* env = m_selectedEnv;
  CDataBlock bytes;
  if (!env || !env->randomGenerator() || env->randomGenerator()->genRand(bytes, env->symKeyLen()) != 0) {
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newGenSymKey - genRandfailed"));
    return nullptr;
  }
  CSymKey* key = env->symAlg() ? env->symAlg()->newSymKey(env) : nullptr;
  if (!key) {
    wipeBytes(bytes.data(), bytes.room());
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newGenSymKey - newSymKey NULL"));
    return nullptr;
  }
  key->set(bytes.data(), static_cast<short>(bytes.length()), 0);
  wipeBytes(bytes.data(), bytes.room());
  return key;
}

// The key object is made from the cryptogram itself, not by the environment's symAlg() as in
// newGenSymKey; fromCryGram then fills it in. If that fails, the half-made key is deleted.
CSymKey* CPod::newSymKey(CDataBlock& cryGram, CDataBlock& iv, CDataBlock& mrf) {
  CSymKey* key = CSymAlg::newCryGramSpecdSymKey(cryGram, m_selectedEnv);
  if (!key) {
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newSymKey(2) - key is NULL"));
    return nullptr;
  }
  if (key->fromCryGram(cryGram, iv, mrf) != 0) {
    delete key;
    fail(new InternalError(__FILE__, __LINE__, 5, "CPod::newSymKey - could not get the key from the crygram"));
    return nullptr;
  }
  return key;
}

short CPod::deleteCipherKey(CCryptoEnv* env) {
  if (!env) return 0;
  delete env->cipherKey();
  // Without this reset, deleteCryptoEnv would free the key twice, since deleteEnv deletes
  // cipherKey() again.
  env->cipherKey(nullptr);
  return 0;
}

// Names must match exactly, letter case included. If none does, the earlier selection stays in
// force.
short CPod::selectCryptoEnv(const JString& name) {
  if (name.length() == 0)
    return fail(new InterfaceError(__FILE__, __LINE__, 4, "CPod::selectCryptoEnv - select 'empty' cryEnv"));
  for (CCryptoEnv* env : m_envs)
    if (env->name().length() == name.length() && std::strcmp(env->name().c_str(), name.c_str()) == 0) {
      m_selectedEnv = env;
      return 0;
    }
  return fail(new AppSetupError(__FILE__, __LINE__, 7, "CPod::selectCryptoEnv - cryEnv not found"));
}

CCryptoEnv* CPod::cryptoEnv() { return m_selectedEnv; }

// Names have to be unique because the other methods find an environment by name. This also keeps
// the same object from being added, and later freed, twice.
short CPod::addCryptoEnv(CCryptoEnv* env) {
  if (!env || !env->complete())
    return fail(new ExternalError(__FILE__, __LINE__, 8, "CPod::addCryptoEnv - bad cryenv"));
  for (CCryptoEnv* held : m_envs)
    if (held->name().length() == env->name().length() && std::strcmp(held->name().c_str(), env->name().c_str()) == 0)
      return fail(new ExternalError(
          __FILE__, __LINE__, 8,
          "CPod::addCryptoEnv - this cryEnv has already been added. (note : SmCreateCryEnvEx also adds the env.)"));
  // From here on the session owns env and frees it; after a refusal above it remains the caller's.
  m_envs.push_back(env);
  return 0;
}

short CPod::deleteCryptoEnv(const JString& name) {
  for (auto it = m_envs.begin(); it != m_envs.end(); ++it) {
    CCryptoEnv* env = *it;
    if (env->name().length() != name.length() || std::strcmp(env->name().c_str(), name.c_str()) != 0) continue;
    // Refusing the selected environment keeps m_selectedEnv from pointing at freed memory; another
    // must be selected first.
    if (env == m_selectedEnv)
      return fail(new InterfaceError(__FILE__, __LINE__, 4, "CPod::addCryptoEnv - cannot delete current CrytoEnv"));
    // erase makes the iterator invalid, which is why env was saved before and the loop is left by
    // the return below.
    m_envs.erase(it);
    deleteCipherKey(env);
    deleteEnv(env);
    return 0;
  }
  return fail(new ExternalError(__FILE__, __LINE__, 8, "CPod::addCryptoEnv - could not find that CryptoEnv"));
}

// Looks an environment up without changing the selection. The session still owns what is returned.
CCryptoEnv* CPod::getCryptoEnv(const JString& name) {
  if (name.length() == 0) {
    fail(new InterfaceError(__FILE__, __LINE__, 4, "CPod::getCryptoEnv - tried to get 'empty' cryEnv"));
    return nullptr;
  }
  for (CCryptoEnv* env : m_envs)
    if (env->name().length() == name.length() && std::strcmp(env->name().c_str(), name.c_str()) == 0) return env;
  fail(new AppSetupError(__FILE__, __LINE__, 7, "CPod::getCryptoEnv - cryEnv not found"));
  return nullptr;
}

short CPod::unsupported() { return 254; }
