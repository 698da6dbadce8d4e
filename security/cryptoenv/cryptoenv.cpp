#include "security/cryptoenv/cryptoenv.h"

#include <utility>

#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/symalg.h"

CCryptoEnv::CCryptoEnv(const JString& name) : m_name(name) {}

CCryptoEnv::CCryptoEnv(const JString& name, CAsymAlg* asymAlg, short asymKeyLen, CSymAlg* symAlg, short symKeyLen,
                       KeyMode keyMode, CStrPadAlg* strPadAlg, CBlkPadAlg* blkPadAlg, CDigestAlg* digestAlg,
                       CFilterAlg* filterAlg, CRandGen* randomGenerator, CUserDB* userDB, CPrivKeyDB* privKeyDB,
                       CSimpCertDB* certDB, CCRLDB* crlDB, CThreadStatus* threadStatus)
    : m_name(name),
      m_asymAlg(asymAlg),
      m_asymKeyLen(asymKeyLen),
      m_symAlg(symAlg),
      m_symKeyLen(symKeyLen),
      m_keyMode(keyMode),
      m_strPadAlg(strPadAlg),
      m_blkPadAlg(blkPadAlg),
      m_digestAlg(digestAlg),
      m_filterAlg(filterAlg),
      m_randomGenerator(randomGenerator),
      m_userDB(userDB),
      m_privKeyDB(privKeyDB),
      m_certDB(certDB),
      m_crlDB(crlDB),
      m_threadStatus(threadStatus) {}

CCryptoEnv::CCryptoEnv(const CCryptoEnv* source) {
  if (!source) return;
  *this = CCryptoEnv(source->m_name, source->m_asymAlg, source->m_asymKeyLen, source->m_symAlg, source->m_symKeyLen,
                     source->m_keyMode, source->m_strPadAlg, source->m_blkPadAlg, source->m_digestAlg,
                     source->m_filterAlg, source->m_randomGenerator, source->m_userDB, source->m_privKeyDB,
                     source->m_certDB, source->m_crlDB, source->m_threadStatus);
}

int CCryptoEnv::complete() const {
  return m_asymAlg && m_asymKeyLen != 0 && m_symAlg && m_symKeyLen != 0 && m_strPadAlg && m_blkPadAlg && m_digestAlg &&
                 m_filterAlg && m_randomGenerator && m_userDB && m_privKeyDB && m_certDB && m_crlDB
             ? 1
             : 0;
}

short CCryptoEnv::genIV(int on) {
  CDataBlock fresh;
  if (on && m_symAlg && m_randomGenerator) m_randomGenerator->genRand(fresh, m_symAlg->ivLen());
  m_IV = std::move(fresh);
  return 0;
}
