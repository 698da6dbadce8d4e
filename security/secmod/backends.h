// The store back-ends beside the software stores: the ODBC certificate and
// revocation-list stores ("DSN=" specifications), the crypto-server key
// store (QOCRY32's CCryptoKeyDB) with its server users and login, the
// hardware-processor key and user stores (QOCRY32's CHspKeyDB and
// CHspUserDB) with their users. Every place where the module or a session
// reaches one of them goes through this unit.
#pragma once

#include <cstddef>

#include "platform/qoutil/qoutil.h"

class CCryptoEnv;
class CPrivKeyDB;
class CThreadStatus;
class CUser;
class CUserDB;

namespace backends {

// Writes over n bytes so that a key or a secret does not outlive its use in
// memory.
inline void wipeBytes(void* bytes, std::size_t n) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(bytes);
  while (n--) *p++ = 0;
}

// Whether the specification names an ODBC data source: it begins "DSN=",
// the letter case counting.
bool isOdbcSpec(const JString& spec);

// Creates the store file of a back-end type: 4 or 5 with a "DSN="
// specification (ODBC certificates, revocation lists), 6 (crypto-server
// keys, open flag 1), 7 (hardware-processor keys, open flag 1) or 8
// (hardware-processor users with the internal user, open flag 1). 0, or 5 when the store could not be made.
short createStore(short type, const JString& spec);

// The registered private-key store of a back-end type (6 crypto server, 7
// hardware processor), or the hardware-processor user store (8); null when it
// cannot be opened. The crypto-server and hardware-processor stores are
// opened for reading and writing, whatever the flag.
CPrivKeyDB* addKeyStore(short type, const JString& spec, short flag);
CUserDB* addHspUserStore(const JString& spec, short flag);

// Whether the store is the crypto-server key store.
bool isCryptoServerStore(CPrivKeyDB* keys);
// On the crypto-server store keys: the user's login to the server, the new
// user's entry on it (nothing is asked while no session has the store open),
// and the removal of a user with his keys: 0, else the code of the error
// recorded on ts.
short cryptoServerLogin(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName);
short cryptoServerNewUser(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName);
short cryptoServerDeleteUser(CThreadStatus* ts, CPrivKeyDB* keys, const JString& userName);

// Whether the store is the hardware-processor user store, and a user of that
// store (the caller owns it).
bool isHspUserStore(CUserDB* users);
CUser* newHspUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                  JString& comment);

}  // namespace backends
