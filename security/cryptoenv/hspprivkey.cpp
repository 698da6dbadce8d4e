// The hardware-processor private key.
#include "security/cryptoenv/hspprivkey.h"

#include <cstring>

#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/user.h"

namespace {

constexpr const char* kHspPrivKeyUnit = "hspkeyo";
constexpr unsigned int kMaxHspKeyModulus = 256;
constexpr unsigned int kMaxComponent = 128;
// The export form: the record's bytes from the modulus length to the
// signature, at offset 2, and their digest over the last 16 of them.
constexpr unsigned int kExportFrom = CHspPrivKeyRec::kModulusLenAt;  // 823
constexpr unsigned int kExportTo = CHspPrivKeyRec::kSigAt;           // 1531
constexpr unsigned int kExportAt = 2;
constexpr unsigned int kDigestAt = 694;
constexpr unsigned int kDigestLen = 16;

void putText(char* field, std::size_t size, const char* text, std::size_t max) {
  std::memset(field, 0, size);
  if (text) std::memcpy(field, text, strnlen(text, max));
}

}  // namespace

CHspPrivKey::CHspPrivKey(CCryptoEnv* env, CCryptoEnv* recordEnv, CUser* owner, JString name)
    : CPrivKeyAttribs(env, name),
      m_rec(new CHspPrivKeyRec(recordEnv)),
      m_owner(owner),
      m_hspKey(new HspRSAPrivateCoeffs{}),
      m_loaded(0) {
  TVR_KEYATTRIBS& a = m_rec->attribs();
  putText(a.szKeyName, sizeof a.szKeyName, name.c_str(), kMaxKeyName);
  if (owner) {
    putText(a.szUserName, sizeof a.szUserName, owner->name().c_str(), kMaxText);
    putText(a.szOrgName, sizeof a.szOrgName, owner->orgName().c_str(), kMaxText);
  }
}

CHspPrivKey::~CHspPrivKey() {
  delete m_rec;
  // Without the library or its entry point there is nothing to free.
  if (m_loaded)
    if (auto release = reinterpret_cast<QoHspFreeCRTPrivateKeyFn>(CHspKeyDB::entryPoint("QoHspFreeCRTPrivateKey")))
      release(m_hspKey);
  delete m_hspKey;
}

short CHspPrivKey::encrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv*) {
  return privateEncrypt(kHspPrivKeyUnit, in, out);
}

short CHspPrivKey::decrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv*, unsigned int) {
  return privateDecrypt(kHspPrivKeyUnit, in, out);
}

short CHspPrivKey::setKeyDetails(CUser*, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT, TQOCRY_UNIT) { return 254; }

short CHspPrivKey::checkIntegrity(CThreadStatus* ts) { return m_rec->checkIntegrity(ts); }

short CHspPrivKey::setHspDetails(short modLen, CDataBlock& p, CDataBlock& q, CDataBlock& qInv, CDataBlock& dP,
                                 CDataBlock& dQ) {
  const CDataBlock* blocks[] = {&p, &q, &qInv, &dP, &dQ};
  bool bad = modLen < 0 || static_cast<unsigned int>(modLen) > kMaxHspKeyModulus;
  for (const CDataBlock* b : blocks) bad = bad || b->length() > kMaxComponent;
  if (bad)
    return qocry_detail::raise<InterfaceError>(keysEnv(), kHspPrivKeyUnit, __LINE__, 2,
                                               "CHspPrivKey::setKeyDetails - one of the components bad length");
  m_rec->modulusLength(static_cast<unsigned short>(modLen));
  const CHspPrivKeyRec::Slot slots[] = {CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q, CHspPrivKeyRec::SLOT_QINV,
                                        CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ};
  for (int i = 0; i < 5; ++i) m_rec->setSlot(slots[i], *blocks[i]);
  return 0;
}

short CHspPrivKey::loadHsp() {
  // The order of the call: dP, dQ, qInv, p, q.
  const CHspPrivKeyRec::Slot order[] = {CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ, CHspPrivKeyRec::SLOT_QINV,
                                        CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q};
  CDataBlock parts[5];
  for (int i = 0; i < 5; ++i)
    if (m_rec->getSlot(order[i], parts[i]) != 0) return kHspUnavailable;
  auto load = reinterpret_cast<QoHspLoadCRTPrivateKeyFn>(CHspKeyDB::entryPoint("QoHspLoadCRTPrivateKey"));
  short result = kHspUnavailable;
  if (load) {
    const auto len = [&](int i) { return static_cast<unsigned short>(parts[i].length()); };
    result = load(m_hspKey, m_rec->modulusLength(), parts[0].data(), len(0), parts[1].data(), len(1), parts[2].data(),
                  len(2), parts[3].data(), len(3), parts[4].data(), len(4));
  }
  for (CDataBlock& b : parts) qocry_detail::wipe(b);
  return result;
}

short CHspPrivKey::fill(TVR_PRIV_KEY* out, CUser*) {
  if (!out) return 254;
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  std::memset(bytes, 0, sizeof *out);
  std::memcpy(bytes + kExportAt, m_rec->getDbInfo() + kExportFrom, kExportTo - kExportFrom);
  CMD5Alg md5;
  CDataBlock in(bytes + kExportAt, kDigestAt - kExportAt), digest;
  const short r = md5.digest(in, digest);
  qocry_detail::wipe(in);
  if (r != 0 || digest.length() != kDigestLen)
    return qocry_detail::raise<InternalError>(
        keysEnv(), kHspPrivKeyUnit, __LINE__, 5,
        "CRSAPrivKey::fill - the digest is too long to fit in the struct. Use MD5.");
  std::memcpy(bytes + kDigestAt, digest.data(), kDigestLen);
  return 0;
}
