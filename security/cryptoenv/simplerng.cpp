#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>
#include <utility>

#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/seeddialog.h"
#include "security/cryptoenv/symkey.h"
#include "security/des/qodes32.h"

thread_local CSimpleRNG* CSimpleRNG::s_pRNG = nullptr;
CDataBlock CSimpleRNG::s_SeedData;

namespace {

constexpr short kFailed = 5;
// The length of a noise block before its extra.
constexpr unsigned int kNoiseLength = 5120;
// Bytes of the operating system's generator that every first seed mixes in.
constexpr unsigned int kSeedSystemBytes = 32;

// The growing extra length of the noise blocks, shared by every generator:
// 0 to 101, then 0 again. Returns the value before the step.
int nextExtraSize() {
  static std::atomic<int> extraSize{0};
  int now = extraSize.load();
  while (!extraSize.compare_exchange_weak(now, now <= 100 ? now + 1 : 0)) {
  }
  return now;
}

// A block of n bytes of the operating system's generator.
CDataBlock systemBytes(unsigned int n) {
  CDataBlock b;
  b.set(nullptr, n);
  qocry_detail::systemRandom(b.data(), n);
  return b;
}

// The security module gives one stretching key to both generators, and a
// key's runs are not locked: its encipherments are taken one at a time.
short stretch(CSymKey& key, CDataBlock& in, CDataBlock& iv, CDataBlock& out) {
  static CriticalSection keyLock;
  CriticalSectionLock lock(keyLock);
  return key.encrypt(in, iv, out, ONLY);
}

// Wipes the block and frees it.
void discard(CCryptoBlock*& block) {
  if (!block) return;
  qocry_detail::wipe(*block);
  delete block;
  block = nullptr;
}

}  // namespace

CSimpleRNG::CSimpleRNG(SeedMethod method) : m_seedMethod(method) {}

CSimpleRNG::~CSimpleRNG() {
  discard(m_noise[0]);
  discard(m_noise[1]);
  qocry_detail::wipe(m_seed);
  qocry_detail::wipe(m_pool);
  if (s_pRNG == this) s_pRNG = nullptr;
}

void CSimpleRNG::setup(CCryptoEnv* env, CSymKey* key) {
  if (!env) return;
  CriticalSectionLock lock(m_lock);
  if (m_env) return;
  m_env = env;
  m_key = key;
}

short CSimpleRNG::genRand(CDataBlock& out, short n) {
  CriticalSectionLock lock(m_lock);
  if (!m_env) return kFailed;
  const unsigned int need = n > 0 ? static_cast<unsigned int>(n) : 0u;
  out.clear();
  out.set(nullptr, need);
  s_pRNG = this;
  return qoRsaRandSource(out.data(), need);
}

TQORSA_RANDSOURCE CSimpleRNG::qorsaRandSource() {
  CriticalSectionLock lock(m_lock);
  if (!m_env) return nullptr;
  s_pRNG = this;
  return &CSimpleRNG::QoRsaRandSource;
}

short CSimpleRNG::QoRsaRandSource(short nbits, unsigned short* buffer) {
  CSimpleRNG* rng = s_pRNG;
  if (!rng) return kFailed;
  CriticalSectionLock lock(rng->m_lock);
  return rng->qoRsaRandSource(nbits, buffer);
}

short CSimpleRNG::qoRsaRandSource(short nbits, unsigned short* buffer) {
  const unsigned int need = nbits > 0 ? (static_cast<unsigned int>(nbits) + 7) / 8 : 0u;
  return qoRsaRandSource(reinterpret_cast<unsigned char*>(buffer), need);
}

short CSimpleRNG::qoRsaRandSource(unsigned char* out, unsigned int need) {
  if (!m_env || (need > 0 && !out)) return kFailed;
  if (m_seed.length() == 0) {
    if (m_seedMethod == SeedFromUser) {
      initSeedFromUser();
    } else {
      const CDataBlock mix = systemBytes(kSeedSystemBytes);
      if (initSeedFromMem(m_seed, &mix) != 0) return kFailed;
    }
  }
  // The read position is a 16-bit index: a pool that would carry it past
  // that is cut down to its unused bytes first.
  if (static_cast<unsigned int>(m_readPos) + need > SHRT_MAX) {
    CDataBlock unused(m_pool.data() + m_readPos, m_pool.length() - static_cast<unsigned int>(m_readPos));
    qocry_detail::wipe(m_pool);
    m_pool = std::move(unused);
    m_readPos = 0;
  }
  while (m_pool.length() - static_cast<unsigned int>(m_readPos) < need) {
    CDataBlock mem;
    if (initSeedFromMem(mem) != 0) return kFailed;
    mem.xorWith(m_seed);
    CDataBlock iv, c;
    if (!m_key || stretch(*m_key, mem, iv, c) != 0 || c.length() == 0) {
      qocry_detail::wipe(mem);
      return kFailed;
    }
    c.xorWith(mem);
    qocry_detail::wipe(mem);
    // The unused bytes, then the new ones.
    const unsigned int unused = m_pool.length() - static_cast<unsigned int>(m_readPos);
    CDataBlock pool;
    pool.setSpace(unused + c.length());
    pool.set(m_pool.data() + m_readPos, unused);
    pool.set(c.data(), c.length(), unused);
    qocry_detail::wipe(m_pool);
    m_pool = std::move(pool);
    qocry_detail::wipe(m_seed);
    m_seed = std::move(c);
    m_readPos = 0;
  }
  if (need > 0) std::memcpy(out, m_pool.data() + m_readPos, need);
  m_readPos = static_cast<short>(m_readPos + need);
  return 0;
}

short CSimpleRNG::initSeedFromUser() {
  CSeedDialog dialog;
  dialog.run();
  // The dialog is an extra source, never the only one.
  CCryptoBlock material(m_env, s_SeedData);
  const CDataBlock mix = systemBytes(kSeedSystemBytes);
  material.set(mix.data(), mix.length(), material.length());
  if (material.digest(ONLY) == 0) m_seed = material;
  qocry_detail::wipe(material);
  return 0;
}

short CSimpleRNG::initSeedFromMem(CDataBlock& out, const CDataBlock* extra) {
  const int extraSize = nextExtraSize();
  const auto t = static_cast<unsigned int>(std::time(nullptr)) + static_cast<unsigned int>(extraSize);
  // The new block is made while the old one still exists; the two places
  // are used in turn.
  const int place = m_noise[0] ? 1 : 0;
  auto* block = new CCryptoBlock(m_env);
  m_noise[place] = block;
  discard(m_noise[1 - place]);

  const unsigned char time[4] = {static_cast<unsigned char>(t), static_cast<unsigned char>(t >> 8),
                                 static_cast<unsigned char>(t >> 16), static_cast<unsigned char>(t >> 24)};
  const unsigned int length = kNoiseLength + static_cast<unsigned int>(extraSize);
  block->setSpace(length + (extra ? extra->length() : 0));
  block->set(time, sizeof time);
  // The rest of the block comes from the operating system's generator.
  block->set(nullptr, length - sizeof time, sizeof time);
  qocry_detail::systemRandom(block->data() + sizeof time, length - sizeof time);
  if (extra) block->set(extra->data(), extra->length(), length);

  const short result = block->digest(ONLY);
  if (result == 0) out = *block;
  return result;
}

short CQODESRand::genRand(CDataBlock& out, short n) {
  CriticalSectionLock lock(m_lock);
  const unsigned int want = n > 0 ? static_cast<unsigned int>(n) : 0u;
  out.clear();
  out.setSpace(want);
  unsigned char key[8];
  for (unsigned int at = 0; at < want; at += sizeof key) {
    QoDesKeyGen(key);
    out.set(key, std::min<unsigned int>(sizeof key, want - at), at);
  }
  qocry_detail::wipe(key, sizeof key);
  return 0;
}
