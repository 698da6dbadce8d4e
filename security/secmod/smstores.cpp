// Store files, the users of the selected environment's user store, and the
// session's crypto environments.
#include <cstring>
#include <memory>

#include "security/cryptoenv/certstore.h"
#include "security/cryptoenv/crldb.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/user.h"
#include "security/secmod/backends.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
#include "security/secmod/smframe.h"

namespace {

using smframe::fail;

// The asymmetric algorithm that each back-end of an environment takes.
bool pairs(int dbType, int asymAlg) {
  // A mixed pair such as EQO_SOFTWAREDB with EQO_CRYPTORSA is false, and so is a back-end or
  // algorithm not named here.
  return (dbType == EQO_SOFTWAREDB && asymAlg == EQO_RSA) || (dbType == EQO_CRYPTODB && asymAlg == EQO_CRYPTORSA) ||
         (dbType == EQO_HSPDB && asymAlg == EQO_HSPRSA);
}

// The private-key store of a specification for the back-end: the crypto
// server's (2) and the hardware processor's (3) through their back-ends,
// else the software store. Null when it cannot be registered.
CPrivKeyDB* keyStore(int dbType, const char* spec) {
  // A missing specification gives null like a failed registration, so the callers need one check
  // for both. The store returned is not the caller's to delete.
  if (!spec) return nullptr;
  if (dbType == EQO_CRYPTODB) return backends::addKeyStore(CQoDbm::CRYPTOKEYDB, JString(spec), 1);
  if (dbType == EQO_HSPDB) return backends::addKeyStore(CQoDbm::HSPKEYDB, JString(spec), 1);
  // Every other type ends up here, so callers check the range of dbType beforehand.
  return CPrivKeyDB::Add(JString(spec), 2);
}

// Only the hardware processor has a user store of its own; an environment on the crypto server
// keeps its users in the software store, unlike its private keys.
CUserDB* userStore(int dbType, const char* spec) {
  if (!spec) return nullptr;
  if (dbType == EQO_HSPDB) return backends::addHspUserStore(JString(spec), 1);
  return CUserDB::Add(JString(spec), 3);
}

// The certificate and revocation-list stores, registered and opened for the
// session.
CSimpCertDB* certStore(CPod* pod, const char* spec) {
  // Null covers three cases: no specification, a failed registration and a failed open. The open
  // is given the session's status for its errors.
  CSimpCertDB* db = spec ? CSimpCertDB::Add(JString(spec), 3) : nullptr;
  return db && db->open(&pod->status()) == 0 ? db : nullptr;
}

// Follows certStore step by step, for the revocation lists.
CCRLDB* crlStore(CPod* pod, const char* spec) {
  CCRLDB* db = spec ? CCRLDB::Add(JString(spec), 2) : nullptr;
  return db && db->open(&pod->status()) == 0 ? db : nullptr;
}

// A user object of the internal environment with the names given and
// nothing else; the caller owns it.
std::unique_ptr<CUser> namedUser(CPod* pod, const char* name, const char* org) {
  // The names are cut to the same limit as in SmCreateUser, so a name that was too long there
  // still leads to the record stored under its cut form.
  JString n = smframe::cut(name, smframe::kMaxName), o = smframe::cut(org, smframe::kMaxName), none("");
  CDataBlock noData;
  JString noComment("");
  return std::unique_ptr<CUser>(pod->newUser(pod->internalEnv(), n, o, none, noData, noComment));
}

// A text of a record's field: at most 127 characters, zero-filled.
void putText(char* field, const JString& text) {
  // The field must have kMaxName + 1 bytes. A text of 200 characters has its first 127 copied, and
  // the last byte keeps the zero from the memset, which strncpy alone would not provide.
  std::memset(field, 0, smframe::kMaxName + 1);
  std::strncpy(field, text.c_str(), smframe::kMaxName);
}

}  // namespace

// Needs only a session, as a store file can be made before there is an environment to use it. The
// type must be 1 to 8, and the result of the module is returned unchanged.
extern "C" short SmCreateDb(CPod* pPod, int eDbType, const char* pszDbFileSpec) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  if (!pszDbFileSpec) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCreateDb", "pszDbFileSpec");
  if (!*pszDbFileSpec)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCreateDb - empty string pszDbFileSpec");
  if (eDbType < 1 || eDbType > 8) return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmCreateDb - bad db type");
  return smframe::module()->createDB(pPod, static_cast<short>(eDbType), JString(pszDbFileSpec));
}

// Adds a user with the names, comment and application data of the record. A selected environment
// is enough; nobody has to be logged in.
extern "C" short SmCreateUser(CPod* pPod, TVR_USERDETAILS* pUserDetails, const unsigned char* pbAuthenticator,
                              int bPassword) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pUserDetails) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCreateUser", "userdetails");
  if (bPassword && !pbAuthenticator)
    return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCreateUser", "pbAuthenticator");
  // Without bPassword the authenticator is ignored even when one is given, and the user is built
  // from an empty Password object.
  smframe::Password password(bPassword ? pbAuthenticator : nullptr);
  JString name = smframe::cut(pUserDetails->szUserName, smframe::kMaxName);
  JString org = smframe::cut(pUserDetails->szOrgName, smframe::kMaxName);
  JString comment = smframe::cut(pUserDetails->szComment, smframe::kMaxName);
  // Both names are required, since the other calls look a user up by the pair; the comment may be
  // empty.
  if (name.isEmpty() || org.isEmpty())
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCreateUser - bad userdetails");
  // The application data is binary and is taken at the full size of the field, with no terminator
  // looked for.
  CDataBlock appData(pUserDetails->appData, sizeof pUserDetails->appData);
  std::unique_ptr<CUser> user(pPod->newUser(pPod->internalEnv(), name, org, password.text(), appData, comment));
  // The user object is only lent to addUser and is deleted here when the call returns, whatever
  // the result.
  if (!user || pPod->addUser(user.get(), bPassword) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmCreateUser - could not set up user");
  return 0;
}

// The user is named by a temporary object that carries nothing but the two names; the module's
// result is returned unchanged.
extern "C" short SmDeleteUser(CPod* pPod, const char* pszOrgName, const char* pszUserName) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pszUserName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDeleteUser", "pszUserName");
  if (!pszOrgName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDeleteUser", "pszOrgName");
  std::unique_ptr<CUser> user = namedUser(pPod, pszUserName, pszOrgName);
  return smframe::module()->deleteUser(pPod, user.get());
}

// Replaces the application data of one existing user.
extern "C" short SmSetAppData(CPod* pPod, const char* pszOrgName, const char* pszUserName,
                              const unsigned char* pbAppData) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (!pbAppData) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSetAppData", "pbAppData");
  if (!pszUserName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSetAppData", "pszUserName");
  if (!pszOrgName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSetAppData", "pszOrgName");
  std::unique_ptr<CUser> user = namedUser(pPod, pszUserName, pszOrgName);
  // The record is read by exact name first, so an unknown user is refused before anything is
  // changed.
  if (pPod->getUserDetails(EQO_EXACT, user.get()) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmChangeAppData - couldn't get user details");
  // Exactly 16 bytes are read, whatever they contain, so the caller's buffer must be at least that
  // long.
  CDataBlock data(pbAppData, 16);
  if (smframe::module()->changeAppData(pPod, user.get(), data) != 0)
    return fail<InternalError>(pPod, __FILE__, __LINE__, 5, "SmChangeAppData - failed");
  return 0;
}

// Fills the caller's record with the details of one user. Mode 5 takes the logged-in user; modes
// 1, 2 and 4 search the user store, with the names already in the record as input. Mode 3 is
// refused like any other number.
extern "C" short SmGetUserDetails(CPod* pPod, int eMode, TVR_USERDETAILS* pUserDetails) {
  if (short code = smframe::enter(pPod, smframe::LOGGED_IN_USER)) return code;
  if (eMode != 1 && eMode != 2 && eMode != 4 && eMode != 5)
    return fail<InterfaceError>(pPod, __FILE__, __LINE__, 4, "SmGetUserDetails - bad search param");
  if (!pUserDetails) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmGetUserDetails", "pUserDetails");

  // read owns the object only when the store is searched. It is declared out here so that the
  // object lives until its fields are copied below; user merely points at the one to copy.
  std::unique_ptr<CUser> read;
  CUser* user = nullptr;
  if (eMode == 5) {
    // This object belongs to the session and must not be deleted. Its use without a null check
    // rests on enter having refused a session with no logged-in user.
    user = pPod->loggedInUser();
  } else {
    read = namedUser(pPod, pUserDetails->szUserName, pUserDetails->szOrgName);
    // The code from fail is dropped in both cases. Mode 4 returns 0x1805, the other two return
    // 0x1207 for the end of the database, so a caller stepping through the store can tell the end
    // by that code.
    if (pPod->getUserDetails(static_cast<EQO_MODE>(eMode), read.get()) != 0) {
      if (eMode == 4) {
        fail<AppSetupError>(pPod, __FILE__, __LINE__, 5, "SmGetUserDetails - could not get the user details");
        return 0x1805;
      }
      fail<FileError>(pPod, __FILE__, __LINE__, 7, "SmGetUserDetails - end of database");
      return 0x1207;
    }
    user = read.get();
  }
  // The record is overwritten only after a successful read, as its names were the input until now.
  // On a failure the caller finds it unchanged.
  putText(pUserDetails->szUserName, user->name());
  putText(pUserDetails->szOrgName, user->orgName());
  putText(pUserDetails->szComment, user->userComment());
  std::memcpy(pUserDetails->appData, user->appData(), sizeof pUserDetails->appData);
  // The reserved bytes are zeroed so that the result does not depend on what the caller had in
  // them.
  std::memset(pUserDetails->reserved1, 0, sizeof pUserDetails->reserved1);
  return 0;
}

extern "C" short SmSetUserDetails(CPod* pPod, TVR_USERDETAILS*) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  // The details are never read: changing them is not supported.
  return smframe::notImplemented(pPod, __FILE__, __LINE__);
}

// Checks the name and the algorithm pair, opens the four stores, builds the environment on them,
// adds it to the session and selects it. The cheap checks come first, so a wrong argument among
// them registers no store.
extern "C" short SmCreateCryEnv(CPod* pPod, const char* pszName, int eAsymAlg, unsigned short usAsymKeyLen, int eSymAlg,
                                unsigned short usSymKeyLen, int eKeyMode, int eStrPadAlg, int eBlkPadAlg,
                                int eDigestAlg, int eFilterAlg, int eRandGen, int eDbType, const char* pszPrivKeyDb,
                                const char* pszUserDb, const char* pszCertDb, const char* pszCrlDb) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  // Errors of earlier calls are dropped, so the chain afterwards tells about this call alone.
  pPod->status().ClearErrors();
  if (!pszName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCreateCryEnv", "pszName");
  if (!*pszName)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - cannot create empty cryenv name");
  // Indexed by the database type, so the three types must have the values 1 to 3 and entry 0 stays
  // unused. Type 2 with EQO_RSA, for example, is refused with the text at index 2.
  static const char* const kPairs[] = {nullptr, "SmCreateCryEnv - must use EQO_SOFTWAREDB and EQO_RSA",
                                       "SmCreateCryEnv - must use EQO_CRYPTODB and EQO_CRYPTORSA",
                                       "SmCreateCryEnv - must use EQO_HSPDB and EQO_HSPRSA"};
  // This check also keeps the index into kPairs within the table.
  if (eDbType < EQO_SOFTWAREDB || eDbType > EQO_HSPDB)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - bad database type");
  if (!pairs(eDbType, eAsymAlg)) return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, kPairs[eDbType]);

  // All four stores are required here: a null specification gives a null store and is reported as
  // one that could not be opened.
  CPrivKeyDB* keys = keyStore(eDbType, pszPrivKeyDb);
  if (!keys) return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - could not open private keys db");
  CUserDB* users = userStore(eDbType, pszUserDb);
  if (!users) return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - could not open user db");
  CSimpCertDB* certs = certStore(pPod, pszCertDb);
  if (!certs) return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - could not open cert db");
  CCRLDB* crls = crlStore(pPod, pszCrlDb);
  if (!crls) return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv - could not open crl db");

  std::unique_ptr<CCryptoEnv> env(smframe::module()->newCryptoEnv(
      pPod, JString(pszName), static_cast<short>(eAsymAlg), static_cast<short>(usAsymKeyLen),
      static_cast<short>(eSymAlg), static_cast<short>(usSymKeyLen), static_cast<short>(eKeyMode),
      static_cast<short>(eStrPadAlg), static_cast<short>(eBlkPadAlg), static_cast<short>(eDigestAlg),
      static_cast<short>(eFilterAlg), static_cast<short>(eRandGen), users, keys, certs, crls));
  if (!env) return fail<OSError>(pPod, __FILE__, __LINE__, 2, "SmCreateCryEnv bad new somewhere");
  // The session takes the environment over only when this returns 0. On a refusal the unique_ptr
  // still owns it and deletes it.
  if (short refused = pPod->addCryptoEnv(env.get())) return refused;
  // Without the release the environment would be deleted on return while the session still holds
  // it.
  env.release();
  // If the selection is refused, its code is returned but the environment remains added.
  return pPod->selectCryptoEnv(JString(pszName));
}

// Makes a changed copy of an environment, or changes it in place when both names are equal. A null
// pointer or specification stands for a value that is not given and is passed on to the module as
// null.
extern "C" short SmCopyCryEnv(CPod* pPod, const char* pszOldName, const char* pszNewName, const int* peAsymAlg,
                              const unsigned short* pusAsymKeyLen, const int* peSymAlg,
                              const unsigned short* pusSymKeyLen, const int* peKeyMode, const int* peStrPadAlg,
                              const int* peBlkPadAlg, const int* peDigestAlg, const int* peFilterAlg,
                              const int* peRandGen, const int* peDbType, const char* pszPrivKeyDb,
                              const char* pszUserDb, const char* pszCertDb, const char* pszCrlDb) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  pPod->status().ClearErrors();
  if (!pszOldName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCopyCryEnv", "pszOldName");
  if (!pszNewName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmCopyCryEnv", "pszNewName");
  if (!*pszNewName)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - cannot create empty cryenv name");
  if (peDbType && (*peDbType < EQO_SOFTWAREDB || *peDbType > EQO_HSPDB))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - bad database type");
  // The negations reduce both pointers to given or not given. The type without the algorithm, or
  // the reverse, is refused; both or neither pass.
  if (!peDbType != !peAsymAlg)
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2,
                               "SmCopyCryEnv - database type and asymmetric algorithm go together");
  // Reading *peAsymAlg relies on the check above, which made sure that it is given whenever
  // peDbType is.
  if (peDbType && !pairs(*peDbType, *peAsymAlg))
    return fail<ExternalError>(pPod, __FILE__, __LINE__, 2,
                               "SmCopyCryEnv - database type and asymmetric algorithm do not pair");
  // The old environment becomes the selected one before any store is opened. A failure in the
  // steps that follow does not bring back the earlier selection.
  if (short refused = pPod->selectCryptoEnv(JString(pszOldName))) return refused;

  // With no type given, a new key or user store is opened as a software store.
  const int dbType = peDbType ? *peDbType : EQO_SOFTWAREDB;
  CPrivKeyDB* keys = nullptr;
  CUserDB* users = nullptr;
  CSimpCertDB* certs = nullptr;
  CCRLDB* crls = nullptr;
  // A store is opened only when its specification is given. The pointer otherwise stays null,
  // which means below that no new store was named.
  if (pszPrivKeyDb && !(keys = keyStore(dbType, pszPrivKeyDb)))
    return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - could not open private keys db");
  if (pszUserDb && !(users = userStore(dbType, pszUserDb)))
    return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - could not open user db");
  if (pszCertDb && !(certs = certStore(pPod, pszCertDb)))
    return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - could not open cert db");
  if (pszCrlDb && !(crls = crlStore(pPod, pszCrlDb)))
    return fail<FileError>(pPod, __FILE__, __LINE__, 2, "SmCopyCryEnv - could not open crl db");

  // The values as the module takes them: each given one, or none.
  short v[10];
  // Converts a given value to short in its own place in v and returns the address of that place,
  // or null when none was given. A key length of 1024 in slot 1 becomes v[1] = 1024 and the result
  // &v[1].
  const auto take = [&v](int i, const auto* given) -> const short* {
    if (!given) return nullptr;
    v[i] = static_cast<short>(*given);
    return &v[i];
  };
  CryptoEnvValues values;
  // Each value needs its own index, 0 to 9, since two values sharing one would both point at the
  // later number. The pointers are good only while v lives, that is, during this call.
  values.asymAlg = take(0, peAsymAlg);
  values.asymKeyLen = take(1, pusAsymKeyLen);
  values.symAlg = take(2, peSymAlg);
  values.symKeyLen = take(3, pusSymKeyLen);
  values.keyMode = take(4, peKeyMode);
  values.strPadAlg = take(5, peStrPadAlg);
  values.blkPadAlg = take(6, peBlkPadAlg);
  values.digestAlg = take(7, peDigestAlg);
  values.filterAlg = take(8, peFilterAlg);
  values.randGen = take(9, peRandGen);
  // The stores are passed as the addresses of the local pointers, so these too hold only until the
  // function returns.
  values.userDB = users ? &users : nullptr;
  values.privKeyDB = keys ? &keys : nullptr;
  values.certDB = certs ? &certs : nullptr;
  values.crlDB = crls ? &crls : nullptr;

  const JString newName(pszNewName);
  // The comparison is exact, including case. Equal names change the existing environment, as no
  // second one is to be added under that name.
  if (std::strcmp(pszOldName, pszNewName) == 0) {
    if (short refused = smframe::module()->modifyCryptoEnv(pPod, newName, values)) return refused;
    return pPod->selectCryptoEnv(newName);
  }
  // The copy is built apart from the session and follows the ownership steps of SmCreateCryEnv:
  // deleted if it is refused, released once it is added, then selected.
  std::unique_ptr<CCryptoEnv> env(smframe::module()->copyCryptoEnv(pPod, JString(pszOldName), newName, values));
  if (!env) return fail<OSError>(pPod, __FILE__, __LINE__, 2, "Could not create new cryenv");
  if (short refused = pPod->addCryptoEnv(env.get())) return refused;
  env.release();
  return pPod->selectCryptoEnv(newName);
}

// Needs an environment to be selected already; the first one is selected by SmCreateCryEnv itself.
extern "C" short SmSelectCryEnv(CPod* pPod, const char* pszName) {
  if (short code = smframe::enter(pPod, smframe::ENVIRONMENT)) return code;
  if (!pszName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmSelectCryEnv", "pszName");
  return pPod->selectCryptoEnv(JString(pszName));
}

// A session is enough here, without a selected environment; the session's own code for the
// deletion is returned unchanged.
extern "C" short SmDeleteCryEnv(CPod* pPod, const char* pszName) {
  if (short code = smframe::enter(pPod, smframe::SESSION)) return code;
  if (!pszName) return smframe::nullArgument(pPod, __FILE__, __LINE__, "SmDeleteCryEnv", "pszName");
  return pPod->deleteCryptoEnv(JString(pszName));
}
