// The crypto-server private key.
#include <cstring>

#include "security/cryptoenv/cryptorsaalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/user.h"

namespace {

// Keeps the local record of a private key that stays on the crypto server, and refuses the calls
// that would need its parts. Construction writes the names, setCryptoKeyDetails adds the key
// length and the server's identifier, and CCryptoRSAAlg later reads that identifier back to select
// the key. Encrypt and decrypt hand over to privateEncrypt and privateDecrypt.
constexpr const char* kCryptoPrivKeyUnit = "quarlkeyo";

void putText(char* field, std::size_t size, const char* text, std::size_t max) {
  std::memset(field, 0, size);
  // The cleared field ends in a zero only while max is below size, so a caller must pass a limit
  // smaller than the field. Null text leaves it all zero.
  if (text) std::memcpy(field, text, strnlen(text, max));
}

}  // namespace

CCryptoPrivKey::CCryptoPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* owner, JString name)
    : CPrivKeyAttribs(env, name), m_rec(new CCryptoPrivKeyRec(recordEnv)), m_owner(owner) {
  TVR_KEYATTRIBS& a = m_rec->attribs();
  putText(a.szKeyName, sizeof a.szKeyName, name.c_str(), kMaxKeyName);
  if (owner) {
    putText(a.szUserName, sizeof a.szUserName, owner->name().c_str(), kMaxText);
    putText(a.szOrgName, sizeof a.szOrgName, owner->orgName().c_str(), kMaxText);
  }
}

CCryptoPrivKey::~CCryptoPrivKey() { delete m_rec; }

short CCryptoPrivKey::setCryptoKeyDetails(const char* id, short keyLength) {
  unsigned char* rec = m_rec->getDbInfo();
  std::memcpy(rec + CCryptoPrivKeyRec::kKeyLengthAt, &keyLength, sizeof keyLength);
  // One byte is kept back for the terminator, so a 60-character id is cut to its first 47.
  putText(reinterpret_cast<char*>(rec + CCryptoPrivKeyRec::kKeyIdAt), CCryptoPrivKeyRec::kKeyIdSize, id,
          CCryptoPrivKeyRec::kKeyIdSize - 1);
  return 0;
}

short CCryptoPrivKey::setKeyDetails(CUser*, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT) { return 254; }

short CCryptoPrivKey::fill(TVR_PRIV_KEY* out, CUser*) {
  if (out) std::memset(out, 0, sizeof *out);
  return qocry_detail::raise<InternalError>(keysEnv(), kCryptoPrivKeyUnit, __LINE__, 5,
                                            "CCryptoPrivKey::fill - priv key structures diff sizes");
}

short CCryptoPrivKey::checkIntegrity(CThreadStatus* ts) { return m_rec->checkIntegrity(ts); }

short CCryptoPrivKey::encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv*) {
  return privateEncrypt(kCryptoPrivKeyUnit, in, out);
}

short CCryptoPrivKey::decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv*, unsigned int) {
  return privateDecrypt(kCryptoPrivKeyUnit, in, out);
}
