#include "security/secmod/backends.h"

#include <cstring>

#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/user.h"

namespace backends {

namespace {
// What a back-end operation gives while its back-end is missing.
constexpr short kNotCreated = 5;
constexpr short kNotAvailable = 254;
}  // namespace

bool isOdbcSpec(const JString& spec) { return spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0; }

short createStore(short, const JString&) { return kNotCreated; }

CPrivKeyDB* addKeyStore(short, const JString&, short) { return nullptr; }

CUserDB* addHspUserStore(const JString&, short) { return nullptr; }

bool isCryptoServerStore(CPrivKeyDB* keys) { return keys && keys->DBType() == CQoDbm::CRYPTOKEYDB; }

short cryptoServerLogin(CThreadStatus*, CPrivKeyDB*, const JString&) { return kNotAvailable; }

short cryptoServerNewUser(CThreadStatus*, CPrivKeyDB*, const JString&) { return kNotAvailable; }

short cryptoServerDeleteUser(CThreadStatus*, CPrivKeyDB*, const JString&) { return kNotAvailable; }

bool isHspUserStore(CUserDB* users) { return users && users->DBType() == CQoDbm::HSPUSERDB; }

CUser* newHspUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                  JString& comment) {
  // Until the hardware-processor users exist, such a store cannot be
  // registered, so this is never reached with one.
  return new CUser(env, name, organisation, password, appData, comment);
}

}  // namespace backends
