#include "security/cryptoenv/cryptoblock.h"

#include <utility>

#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/strpadalg.h"

CCryptoBlock::CCryptoBlock(CCryptoEnv* env) : m_env(env) {}

CCryptoBlock::CCryptoBlock(CCryptoEnv* env, const unsigned char* bytes, unsigned int len)
    : CDataBlock(bytes, len), m_env(env) {}

CCryptoBlock::CCryptoBlock(CCryptoEnv* env, const TQOCRY_UNIT* unit) : m_env(env) {
  if (unit && unit->length > 0) set(unit->bytes, static_cast<unsigned int>(unit->length));
}

CCryptoBlock::CCryptoBlock(CCryptoEnv* env, const CDataBlock& block) : CDataBlock(block), m_env(env) {}

CCryptoBlock::CCryptoBlock(CCryptoEnv* env, int n) : m_env(env) { setSpace(n > 0 ? n + 20u : 20u); }

CCryptoBlock::CCryptoBlock(const CCryptoBlock& other) = default;

CCryptoBlock& CCryptoBlock::operator=(const CCryptoBlock& other) {
  CDataBlock::operator=(other);
  m_running = other.m_running;
  m_env = other.m_env;
  return *this;
}

CCryptoBlock::~CCryptoBlock() = default;

short CCryptoBlock::digest(EQO_STAGE stage) {
  CDigestAlg* alg = m_env ? m_env->digestAlg() : nullptr;
  return alg ? alg->digest(*this, *this, stage) : CRYBLK_FAILED;
}

short CCryptoBlock::filter(EQO_STAGE stage) {
  CFilterAlg* alg = m_env ? m_env->filterAlg() : nullptr;
  return alg ? alg->filter(*this, *this, stage) : CRYBLK_FAILED;
}

short CCryptoBlock::unfilter(EQO_STAGE stage) {
  CFilterAlg* alg = m_env ? m_env->filterAlg() : nullptr;
  return alg ? alg->unfilter(*this, *this, stage) : CRYBLK_FAILED;
}

short CCryptoBlock::padStream() {
  CStrPadAlg* alg = m_env ? m_env->strPadAlg() : nullptr;
  return alg ? alg->padStream(*this, *this) : CRYBLK_FAILED;
}

short CCryptoBlock::dePadStream() {
  CStrPadAlg* alg = m_env ? m_env->strPadAlg() : nullptr;
  return alg ? alg->dePadStream(*this, *this) : CRYBLK_FAILED;
}

namespace {
// Pads into a zero-filled work block of n bytes, which self then becomes;
// self stays as it was when the padding refuses.
template <class Pad>
short takePadded(CDataBlock& self, unsigned int n, Pad pad) {
  CDataBlock work;
  work.set(nullptr, n);
  if (pad(work) != 0) return CCryptoBlock::CRYBLK_FAILED;
  self = std::move(work);
  return 0;
}
}  // namespace

short CCryptoBlock::padBlock(CBlkPadAlg::PadRule rule) {
  CBlkPadAlg* alg = m_env ? m_env->blkPadAlg() : nullptr;
  if (!alg) return CRYBLK_FAILED;
  const short len = m_env->asymKeyLen();
  return takePadded(*this, len > 0 ? static_cast<unsigned int>(len) : 0u,
                    [&](CDataBlock& work) { return alg->padBlock(*this, work, rule); });
}

short CCryptoBlock::dePadBlock(CBlkPadAlg::DePadRule rule, unsigned int n) {
  CBlkPadAlg* alg = m_env ? m_env->blkPadAlg() : nullptr;
  if (!alg) return CRYBLK_FAILED;
  return takePadded(*this, n, [&](CDataBlock& work) { return alg->dePadBlock(*this, work, rule); });
}
