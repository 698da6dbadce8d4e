/*
 * Holds symmetric keys and drives encipherment in stages. FIRST or ONLY opens a run, a private
 * copy of the IV kept in m_chain for one direction; NEXT and LAST continue it, and LAST or ONLY
 * also handles the padding. CByteSymKey passes itself and the chaining value to its algorithm,
 * which reads the mode and key bytes back from the key. CDESKey and CIdeaKey supply the names and
 * the algorithm. Runs are not locked, so calls on one key must be taken one at a time.
 */
#include "security/cryptoenv/symkey.h"

#include <algorithm>
#include <string>
#include <utility>

#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/symalg.h"

namespace {

// Room that holds the longest key of the algorithms, so that setting key
// bytes does not move them.
constexpr unsigned int kKeyRoom = 16;

constexpr short kBadArgument = 254;

// The cipher block, and the least chaining value a run opens with.
using qocry_detail::kBlock;

}  // namespace

CKey::CKey(CCryptoEnv* env, const JString& name) : m_env(new CCryptoEnv(env)), m_name(name) {}

CKey::~CKey() { delete m_env; }

CSymKey::CSymKey(CCryptoEnv* env, const JString& name)
    : CSymKey(env, name, qocry_detail::keyModeOf(env), env ? env->symAlg() : nullptr, 0) {}

CSymKey::CSymKey(CCryptoEnv* env, const JString& name, short mode, CSymAlg* algorithm, int ownsAlgorithm)
    : CKey(env, name), m_mode(mode), m_algorithm(algorithm), m_ownsAlgorithm(ownsAlgorithm) {}

// The copy borrows the algorithm, whose owner must outlive it, and takes no open run along.
CSymKey::CSymKey(const CSymKey& other) : CSymKey(other, other.m_algorithm, 0) {}

CSymKey::CSymKey(const CSymKey& other, CSymAlg* algorithm, int ownsAlgorithm)
    : CSymKey(other.keysEnv(), other.name(), other.m_mode, algorithm, ownsAlgorithm) {}

CSymKey::~CSymKey() {
  closeRun(ENCIPHER);
  closeRun(DECIPHER);
  if (m_ownsAlgorithm) delete m_algorithm;
}

CSymKey& CSymKey::operator=(const CSymKey& other) {
  // Only the mode is taken over: this key keeps its environment, name and algorithm. Open runs end
  // because their chaining values belong to the former state.
  m_mode = other.m_mode;
  closeRun(ENCIPHER);
  closeRun(DECIPHER);
  return *this;
}

int CSymKey::openRun(Direction d, const CDataBlock& iv) {
  closeRun(d);
  // By now the former run is gone, even if this IV of 1 to 7 bytes is refused. An empty IV becomes
  // eight zero bytes; one of 8 or more is copied whole.
  if (iv.length() > 0 && iv.length() < kBlock) return -1;
  auto* value = new CDataBlock;
  value->setSpace(std::max(iv.length(), kBlock));
  if (iv.length() == 0)
    value->set(nullptr, kBlock);
  else
    value->set(iv.data(), iv.length());
  m_chain[d] = value;
  return 0;
}

void CSymKey::closeRun(Direction d) {
  if (!m_chain[d]) return;
  qocry_detail::wipe(*m_chain[d]);
  delete m_chain[d];
  m_chain[d] = nullptr;
}

// Only the address of names is kept, so it must outlive the key; the tables used below are static
// objects.
CByteSymKey::CByteSymKey(CCryptoEnv* env, const Names& names, short mode, CSymAlg* algorithm, int ownsAlgorithm)
    : CSymKey(env, JString(names.keyName), mode, algorithm, ownsAlgorithm), m_names(&names) {
  m_key.setSpace(kKeyRoom);
}

CByteSymKey::CByteSymKey(CCryptoEnv* env, const Names& names, short mode, CSymAlg* algorithm, int ownsAlgorithm,
                         const CDataBlock& key, short keyLen)
    : CByteSymKey(env, names, mode, algorithm, ownsAlgorithm) {
  // Takes the first keyLen bytes of a block that may be longer. With 8 bytes given and keyLen 16
  // the object is still constructed, but without key bytes, and the error is recorded through
  // raise.
  if (keyLen >= 0 && static_cast<unsigned int>(keyLen) <= key.length()) {
    set(key.data(), keyLen, 0);
    return;
  }
  const std::string text = std::string(names.className) + "::" + names.className + " - not enough key data provided";
  qocry_detail::raise<InterfaceError>(keysEnv(), names.unit, __LINE__, 2, text.c_str());
}

CByteSymKey::CByteSymKey(const CByteSymKey& other, CSymAlg* algorithm, int ownsAlgorithm)
    : CSymKey(other, algorithm, ownsAlgorithm), m_names(other.m_names) {
  m_key.setSpace(kKeyRoom);
  m_key = other.m_key;
}

CByteSymKey::~CByteSymKey() { qocry_detail::wipe(m_key); }

void CByteSymKey::assign(const CByteSymKey& other) {
  // Without this test, assigning a key to itself would end its open runs.
  if (this == &other) return;
  CSymKey::operator=(other);
  set(other.m_key.data(), static_cast<short>(other.m_key.length()), 0);
}

short CByteSymKey::set(const unsigned char* bytes, short len, short offset) {
  if (len < 0 || offset < 0) return kBadArgument;
  // The sum is made in unsigned int, as two shorts can reach 65534. It is also the new length:
  // setting 8 bytes at offset 0 of a 16-byte key leaves 8.
  const unsigned int end = static_cast<unsigned int>(offset) + static_cast<unsigned int>(len);
  if (end > m_key.room()) {
    // Move to a larger room by hand, so that the old one is wiped before it
    // is freed.
    CDataBlock grown;
    grown.setSpace(end);
    // Old bytes from offset on are dropped. The new bytes are copied before the wipe, so they may
    // lie in the old room.
    grown.set(m_key.data(), std::min(m_key.length(), static_cast<unsigned int>(offset)), 0);
    grown.set(bytes, static_cast<unsigned int>(len), static_cast<unsigned int>(offset));
    qocry_detail::wipe(m_key);
    m_key = std::move(grown);
    return 0;
  }
  m_key.set(bytes, static_cast<unsigned int>(len), static_cast<unsigned int>(offset));
  return 0;
}

short CByteSymKey::set(const TQOCRY_UNIT* unit) {
  if (!unit || unit->length < 0) return kBadArgument;
  return set(unit->bytes, unit->length, 0);
}

template <class Kind>
short CByteSymKey::refuse(int line, unsigned short code, const char* method, const char* fault) {
  const std::string text = std::string(m_names->className) + "::" + method + " - " + fault;
  return qocry_detail::raise<Kind>(keysEnv(), m_names->unit, line, code, text.c_str());
}

short CByteSymKey::encrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) {
  if (stage == FIRST || stage == ONLY) {
    if (openRun(ENCIPHER, iv) != 0) return refuse<ExternalError>(__LINE__, 3, "encrypt", "provided iv too small");
  } else if (!runOpen(ENCIPHER)) {
    return refuse<InterfaceError>(__LINE__, 2, "Encrypt", "no encipherment running");
  }
  CSymAlg* alg = algorithm();
  if (stage == FIRST || stage == NEXT) {
    // These stages are not padded and nothing holds a partial block for the next call; the run
    // ends and the caller must begin again with FIRST or ONLY.
    if (in.length() % kBlock != 0) {
      closeRun(ENCIPHER);
      return refuse<InterfaceError>(__LINE__, 2, "Encrypt", "input must be mult of 8 bytes!!");
    }
    return alg->encrypt(this, in, out, chain(ENCIPHER));
  }
  // Padding works on a copy, so the caller's data keeps its length. Under CPkcsPadAlg 5 bytes
  // would become 8, and 8 would become 16.
  CCryptoBlock work(keysEnv(), in);
  if (work.padStream() != 0) {
    qocry_detail::wipe(work);
    closeRun(ENCIPHER);
    return refuse<InternalError>(__LINE__, 5, "Encrypt", "could not input.padStream()");
  }
  const short result = alg->encrypt(this, work, out, chain(ENCIPHER));
  qocry_detail::wipe(work);
  closeRun(ENCIPHER);
  return result;
}

short CByteSymKey::decrypt(CDataBlock& in, CDataBlock& iv, CDataBlock& out, EQO_STAGE stage) {
  if (stage == FIRST || stage == ONLY) {
    if (openRun(DECIPHER, iv) != 0) return refuse<ExternalError>(__LINE__, 3, "decrypt", "provided iv too small");
  } else if (!runOpen(DECIPHER)) {
    return refuse<InterfaceError>(__LINE__, 2, "Decrypt", "no decipherment running");
  }
  CSymAlg* alg = algorithm();
  if (stage == FIRST || stage == NEXT) {
    // Whole blocks are checked by the algorithm, not here. Padding stays in out, so the final
    // block belongs in a LAST call.
    if (alg->decrypt(this, in, out, chain(DECIPHER)) != 0)
      return refuse<InternalError>(__LINE__, 5, "Decrypt", "could not decrypt (2)");
    return 0;
  }
  // out is not touched until the padding has been accepted.
  CCryptoBlock work(keysEnv());
  if (alg->decrypt(this, in, work, chain(DECIPHER)) != 0)
    return refuse<InternalError>(__LINE__, 5, "Decrypt", "could not decrypt");
  const short padding = work.dePadStream();
  closeRun(DECIPHER);
  if (padding != 0) {
    qocry_detail::wipe(work);
    return refuse<InternalError>(__LINE__, 5, "Decrypt", "could not input.padStream()");
  }
  out = std::move(work);
  return 0;
}

namespace {
const CByteSymKey::Names kDESNames{"DESKEY", "CDESKey", "deskeys"};
const CByteSymKey::Names kIdeaNames{"IDEAKEY", "CIdeaKey", "ideakeys"};
}  // namespace

// A null alg makes the key create and own one; both tests must agree, or the destructor would leak
// it or delete a borrowed one.
CDESKey::CDESKey(CCryptoEnv* env, CDESAlg* alg, short mode, const CDataBlock& key, short keyLen)
    : CByteSymKey(env, kDESNames, mode, alg ? alg : new CDESAlg, alg ? 0 : 1, key, keyLen) {}

CDESKey::CDESKey(CCryptoEnv* env, CDESAlg* alg, short mode)
    : CByteSymKey(env, kDESNames, mode, alg ? alg : new CDESAlg, alg ? 0 : 1) {}

// An owned algorithm is not shared, since both destructors would delete it; the copy gets a new
// one. A borrowed one is shared.
CDESKey::CDESKey(const CDESKey& other)
    : CByteSymKey(other, other.ownsAlgorithm() ? new CDESAlg : other.algorithm(), other.ownsAlgorithm()) {}

CDESKey& CDESKey::operator=(const CDESKey& other) {
  assign(other);
  return *this;
}

CIdeaKey::CIdeaKey(CCryptoEnv* env, CIdeaAlg* alg, short mode, const CDataBlock& key, short keyLen)
    : CByteSymKey(env, kIdeaNames, mode, alg ? alg : new CIdeaAlg, alg ? 0 : 1, key, keyLen) {}

CIdeaKey::CIdeaKey(CCryptoEnv* env, CIdeaAlg* alg, short mode)
    : CByteSymKey(env, kIdeaNames, mode, alg ? alg : new CIdeaAlg, alg ? 0 : 1) {}

CIdeaKey::CIdeaKey(const CIdeaKey& other)
    : CByteSymKey(other, other.ownsAlgorithm() ? new CIdeaAlg : other.algorithm(), other.ownsAlgorithm()) {}

CIdeaKey& CIdeaKey::operator=(const CIdeaKey& other) {
  // Key bytes and mode are copied, while the algorithm and its ownership stay with this key.
  assign(other);
  return *this;
}
