#include "security/secmod/backends.h"

#include <cstring>

#include "platform/qodbm/qodbm.h"
#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/hspuser.h"
#include "security/cryptoenv/odbcstore.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/user.h"

namespace backends {

namespace {
// What a back-end operation gives while its back-end is missing.
constexpr short kNotCreated = 5;

// The crypto-server store behind keys; the callers have checked its type.
CCryptoKeyDB* cryptoServer(CPrivKeyDB* keys) { return static_cast<CCryptoKeyDB*>(keys); }
}  // namespace

bool isOdbcSpec(const JString& spec) { return spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0; }

short createStore(short type, const JString& spec) {
  switch (type) {
    case CQoDbm::X509CERTDB:
      return CQoODBCCert::Create(spec, 3);
    case CQoDbm::CRLDB:
      return CQoODBCCrl::Create(spec, 3);
    case CQoDbm::CRYPTOKEYDB:
      return CCryptoKeyDB::Create(spec, 1);
    case CQoDbm::HSPKEYDB:
      return CHspKeyDB::Create(spec, 1);
    case CQoDbm::HSPUSERDB:
      return CHspUserDB::Create(spec, 1);
  }
  return kNotCreated;
}

CPrivKeyDB* addKeyStore(short type, const JString& spec, short) {
  // The record file library opens a file with flag 1 for reading only, and
  // the keys that the crypto server makes are written to this store and
  // erased from it: it is opened for reading and writing.
  if (type == CQoDbm::CRYPTOKEYDB) return CCryptoKeyDB::Add(spec, QODBM_OPEN_WRITE);
  // The processor's key store is written by key generation and import: the
  // same.
  if (type == CQoDbm::HSPKEYDB) return CHspKeyDB::Add(spec, QODBM_OPEN_WRITE);
  return nullptr;
}

// Users are written to it: opened for reading and writing, as the key
// stores.
CUserDB* addHspUserStore(const JString& spec, short) { return CHspUserDB::Add(spec, QODBM_OPEN_WRITE); }

bool isCryptoServerStore(CPrivKeyDB* keys) { return keys && keys->DBType() == CQoDbm::CRYPTOKEYDB; }

short cryptoServerLogin(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName) {
  return cryptoServer(keys)->login(ts, userName);
}

short cryptoServerNewUser(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName) {
  return cryptoServer(keys)->newUser(ts, userName);
}

short cryptoServerDeleteUser(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName) {
  return cryptoServer(keys)->deleteUser(ts, userName);
}

bool isHspUserStore(CUserDB* users) { return users && users->DBType() == CQoDbm::HSPUSERDB; }

CUser* newHspUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                  JString& comment) {
  return new CHspUser(env, name, organisation, password, appData, comment);
}

}  // namespace backends
