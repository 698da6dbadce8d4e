#include <cstring>
#include <new>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"

namespace {

constexpr short kNotGiven = 254;

// The longest texts the attribute fields hold with their terminator.
constexpr unsigned int kMaxComment = sizeof(TVR_KEYATTRIBS::szKeyComment) - 1;

// n bytes of from into a field; a null source leaves the zeros there.
void copyField(unsigned char* field, const unsigned char* from, std::size_t n) {
  if (from) std::memcpy(field, from, n);
}

}  // namespace

CAsymKey::CAsymKey(CCryptoEnv* env, const JString& name)
    : CKey(env, name), m_algorithm(env ? env->asymAlg() : nullptr) {}

CAsymKey::~CAsymKey() = default;

CPubKey::CPubKey(CCryptoEnv* env, const JString& name) : CAsymKey(env, name) {}

CPubKey::~CPubKey() {
  delete m_certDigest;
  delete m_certPadding;
}

short CPubKey::copyAttribsInto(TVR_KEYATTRIBS&) { return kNotGiven; }

int CPubKey::useFor(unsigned char usage) { return (m_attribs.usage & usage) != 0 ? 1 : 0; }

short CPubKey::setAttribs(const unsigned char* keyId, unsigned char usage, short algType, int active,
                          const JString& comment, const unsigned char* serial, const unsigned char* caId,
                          const JString& validFrom, const JString& expiry) {
  std::memset(&m_attribs, 0, sizeof m_attribs);
  const char* refused = nullptr;
  if (comment.length() > kMaxComment)
    refused = "CPubKey::setAttribs - szKeyComment";
  else if (validFrom.length() > kMaxDate)
    refused = "CPubKey::setAttribs - szValidDate";
  else if (expiry.length() > kMaxDate)
    refused = "CPubKey::setAttribs - szExpDate";
  if (refused) return qocry_detail::raise<InterfaceError>(keysEnv(), "pubkey", __LINE__, 2, refused);

  copyField(m_attribs.keyId, keyId, sizeof m_attribs.keyId);
  m_attribs.usage = usage;
  m_attribs.algType = algType;
  m_attribs.active = static_cast<short>(active);
  std::memcpy(m_attribs.szKeyComment, comment.c_str(), comment.length());
  copyField(m_attribs.serial, serial, sizeof m_attribs.serial);
  copyField(m_attribs.caId, caId, sizeof m_attribs.caId);
  std::memcpy(m_attribs.szValidDate, validFrom.c_str(), validFrom.length());
  std::memcpy(m_attribs.szExpDate, expiry.c_str(), expiry.length());
  attribsSet(1);
  return 0;
}

CCryptoEnv* CPubKey::getCertSignEnv(const AlgorithmIdentifier::ALG& alg) {
  delete m_certPadding;
  delete m_certDigest;
  CCryptoEnv* own = keysEnv();
  m_certPadding = CBlkPadAlg::NewBlkPadAlg(alg, own->randomGenerator());
  m_certDigest = CDigestAlg::NewDigestAlg(alg);
  if (!m_certPadding || !m_certDigest) return nullptr;
  auto* env = new (std::nothrow) CCryptoEnv(own);
  if (!env) return nullptr;
  env->blkPadAlg(m_certPadding);
  env->digestAlg(m_certDigest);
  return env;
}

CPrivKey::CPrivKey(CCryptoEnv* env, const JString& name) : CAsymKey(env, name) {}

CPrivKey::~CPrivKey() = default;
