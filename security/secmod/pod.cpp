#include "security/secmod/pod.h"

#include <cstring>

#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/user.h"

CPod::~CPod() {
  for (CCryptoEnv* env : m_envs) delete env;
}

void CPod::addCryptoEnv(CCryptoEnv* env) {
  if (env) m_envs.push_back(env);
}

CCryptoEnv* CPod::getCryptoEnv(const JString& name) {
  if (name.length() == 0) {
    m_status.push(new InterfaceError(__FILE__, __LINE__, 4, "CPod::getCryptoEnv - tried to get 'empty' cryEnv"));
    return nullptr;
  }
  for (CCryptoEnv* env : m_envs)
    if (env->name().length() == name.length() && std::strcmp(env->name().c_str(), name.c_str()) == 0) return env;
  m_status.push(new AppSetupError(__FILE__, __LINE__, 7, "CPod::getCryptoEnv - cryEnv not found"));
  return nullptr;
}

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
    // The crypto-server and hardware-processor stores come with their
    // back-ends; until then they cannot be created.
    case 6:
      failure = "CSecurityModule::createDB - no create QUARL keys DB";
      break;
    case 7:
      failure = "CSecurityModule::createDB - no create Hsp keys DB";
      break;
    case 8:
      failure = "CSecurityModule::createDB - no create HSP user DB";
      break;
    default:
      m_status.push(new InterfaceError(__FILE__, __LINE__, 4, "CSecurityModule::createDB - bad db type"));
      return m_status.returnCode();
  }
  m_status.push(new FileError(__FILE__, __LINE__, 5, failure));
  return m_status.returnCode();
}

CUser* CPod::loggedInUser() {
  if (!m_selectedEnv || !m_selectedEnv->userDB()) return nullptr;
  return m_selectedEnv->userDB()->loggedIn(&m_status);
}

CPrivKey* CPod::findKey(const JString& name, EQO_MODE mode) {
  CUser* user = loggedInUser();
  if (!user) {
    m_status.push(new AppSetupError(__FILE__, __LINE__, 6, "CPod::selectKey - not logged in"));
    return nullptr;
  }
  CAsymAlg* alg = m_selectedEnv->asymAlg();
  CPrivKey* key = alg ? alg->newPrivKey(m_selectedEnv, m_internalEnv, user, name, mode) : nullptr;
  if (!key) m_status.push(new AppSetupError(__FILE__, __LINE__, 5, "CPod::selectKey - key not exist"));
  return key;
}

short CPod::activate(CPrivKey* key, CCertificate* cert) {
  if (!m_selectedEnv || !m_selectedEnv->asymAlg()) return 5;
  return m_selectedEnv->asymAlg()->activate(key, cert, m_selectedEnv);
}
