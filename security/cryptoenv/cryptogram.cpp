// The cryptogram of a symmetric key: how a session cipher key travels to a
// recipient, bound to the environment's MRF by a truncated digest.
#include <algorithm>
#include <cstring>

#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/symalg.h"
#include "security/cryptoenv/symkey.h"

namespace {

using qocry_detail::raise;

// The item tags.
enum Tag : unsigned char {
  TAG_ALG = 0,
  TAG_MODE = 1,
  TAG_KEY = 2,
  TAG_IV = 3,
  TAG_DIGEST = 7,
  TAG_CHECK = 8,
};

// The least number of check bytes a cryptogram carries.
constexpr long kMinCheck = 6;
// The longest items before the check item: three one-byte items, a 16-byte
// key and an 8-byte IV.
constexpr unsigned int kMaxHead = 3 * 3 + 2 + 16 + 2 + 8;

bool validKeyLength(unsigned int n) { return n == 8 || n == 16; }
bool validIVLength(unsigned int n) { return n == 0 || n == 8; }

// Compares n bytes without stopping at the first difference.
bool sameBytes(const unsigned char* a, const unsigned char* b, unsigned int n) {
  unsigned char diff = 0;
  for (unsigned int i = 0; i < n; ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// The digest of work's environment (ONLY) over the n bytes of head followed by mrf, into
// a block whose room was never outgrown, so that no copy of the key bytes is
// left behind in freed memory. The digest's result.
short checkValue(const unsigned char* head, unsigned int n, const CDataBlock& mrf, CCryptoBlock& work) {
  // (Room for the digest value too, which takes the block's place.)
  work.setSpace(std::max(n + mrf.length(), 20u));
  work.set(head, n, 0);
  if (mrf.length() > 0) work.set(mrf.data(), mrf.length(), n);
  return work.digest(ONLY);
}

}  // namespace

short CSymKey::fillCryGram(CDataBlock& iv, CDataBlock& out, CDataBlock& mrf) {
  CCryptoEnv* env = keysEnv();
  const long room = out.length();
  if (m_mode != CCryptoEnv::ECB && m_mode != CCryptoEnv::CBC)
    return raise<InternalError>(env, "symkey", __LINE__, 5, "CSymKey::fillCryGram - bad mode");
  CSymAlg* alg = env->symAlg() ? env->symAlg() : algorithm();
  CDigestAlg* digest = env->digestAlg();
  if (!alg || !digest) return CCryptoBlock::CRYBLK_FAILED;
  const CDataBlock* key = getKey();
  // A reader takes only these lengths.
  if (!key || !validKeyLength(key->length()) || !validIVLength(iv.length()))
    return raise<InternalError>(env, "symkey", __LINE__, 5, "CSymKey::fillCryGram - bad key or iv length");

  unsigned char head[kMaxHead];
  unsigned int q = 0;
  auto item = [&](unsigned char tag, const unsigned char* value, unsigned int n) {
    head[q++] = tag;
    head[q++] = static_cast<unsigned char>(n);
    if (n > 0) std::memcpy(head + q, value, n);
    q += n;
  };
  const unsigned char algType = static_cast<unsigned char>(alg->symType());
  const unsigned char mode = m_mode == CCryptoEnv::CBC ? 1 : 0;
  const unsigned char digestType = static_cast<unsigned char>(digest->digestType());
  item(TAG_ALG, &algType, 1);
  item(TAG_MODE, &mode, 1);
  item(TAG_DIGEST, &digestType, 1);
  item(TAG_KEY, key->data(), key->length());
  item(TAG_IV, iv.data(), iv.length());

  CCryptoBlock work(env);
  const short result = checkValue(head, q, mrf, work);
  short refused = 0;
  if (room - static_cast<long>(q) - 2 < kMinCheck)
    refused = raise<InternalError>(env, "symkey", __LINE__, 4,
                                   "CSymKey::fillCryGram - crygram too big for the pub key to sign.");
  if (refused == 0 && result == 0) {
    const unsigned int n = static_cast<unsigned int>(std::min<long>(room - q - 2, work.length()));
    out.clear();
    out.setSpace(q + 2 + n);
    out.set(head, q, 0);
    const unsigned char check[2] = {TAG_CHECK, static_cast<unsigned char>(n)};
    out.set(check, 2, q);
    out.set(work.data(), n, q + 2);
  }
  qocry_detail::wipe(head, sizeof head);
  qocry_detail::wipe(work);
  return refused ? refused : result;
}

short CSymKey::fromCryGram(CDataBlock& cryGram, CDataBlock& iv, CDataBlock& mrf) {
  CCryptoEnv* env = keysEnv();
  auto corrupt = [env](int line) {
    return raise<ExternalError>(env, "symkey", line, 18, "CIdeaKey::fromCryGram - bad MRF or cryGram was corrupt");
  };
  const unsigned char* gram = cryGram.data();
  const unsigned int length = cryGram.length();
  bool digestNamed = false;
  unsigned int at = 0;
  while (at < length) {
    const unsigned char tag = gram[at];
    if (tag > TAG_CHECK) {
      ++at;
      continue;
    }
    if (length - at < 2) return corrupt(__LINE__);
    const unsigned int n = gram[at + 1];
    if (length - at - 2 < n) return corrupt(__LINE__);
    const unsigned char* value = gram + at + 2;
    switch (tag) {
      case TAG_MODE:
        if (n != 1) return corrupt(__LINE__);
        if (value[0] > 1) return raise<InternalError>(env, "symkey", __LINE__, 5, "CSymKey::fromCryGram - bad mode");
        m_mode = static_cast<short>(value[0] == 1 ? CCryptoEnv::CBC : CCryptoEnv::ECB);
        break;
      case TAG_KEY:
        if (!validKeyLength(n)) return corrupt(__LINE__);
        set(value, static_cast<short>(n), 0);
        break;
      case TAG_IV:
        if (!validIVLength(n)) return corrupt(__LINE__);
        iv.clear();
        if (n > 0) iv.set(value, n, 0);
        break;
      case TAG_DIGEST:
        if (n != 1) return corrupt(__LINE__);
        if (value[0] != CCryptoEnv::MD5 && value[0] != CCryptoEnv::SHA1)
          return raise<ExternalError>(env, "symkey", __LINE__, 8,
                                      "CIdeaKey::fromCryGram - digest alg specified unimplemented");
        digestNamed = true;
        break;
      case TAG_CHECK: {
        if (!digestNamed)
          return raise<ExternalError>(env, "symkey", __LINE__, 8, "CIdeaKey::fromCryGram - no digest alg specified");
        // A check of fewer bytes than a writer ever gives proves nothing.
        if (n < kMinCheck) return corrupt(__LINE__);
        CCryptoBlock work(env);
        const short result = checkValue(gram, at, mrf, work);
        const bool same = result == 0 && n <= work.length() && sameBytes(work.data(), value, n);
        qocry_detail::wipe(work);
        return same ? 0 : corrupt(__LINE__);
      }
      default:  // the algorithm item, which chose the key class, and unused tags
        break;
    }
    at += 2 + n;
  }
  // Without a check anyone who can encipher to the recipient could plant a
  // key: a cryptogram that ends before its check item is refused.
  return corrupt(__LINE__);
}

CSymKey* CSymAlg::newCryGramSpecdSymKey(CDataBlock& cryGram, CCryptoEnv* env) {
  const unsigned char* gram = cryGram.data();
  if (cryGram.length() < 3 || gram[0] != TAG_ALG || gram[1] < 1) {
    raise<ExternalError>(env, "symcry", __LINE__, 2, "CSymAlg::newCryGramSpecdSymKey - no cipher alg specified!!!");
    return nullptr;
  }
  switch (gram[2]) {
    case CCryptoEnv::DES:
      return new CDESKey(env, nullptr, CCryptoEnv::CBC);
    case CCryptoEnv::IDEA:
      return new CIdeaKey(env, nullptr, CCryptoEnv::CBC);
    default:
      raise<ExternalError>(env, "symcry", __LINE__, 2, "CSymAlg::newCryGramSpecdSymKey - cipher alg not DES");
      return nullptr;
  }
}
