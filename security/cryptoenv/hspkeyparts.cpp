// The hardware-processor private key's parts over its record and qohsp32.
#include "security/cryptoenv/hspkeyparts.h"

#include <cstring>

#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"

namespace qocry_detail {

namespace {

// Moves the CRT parts of an RSA private key between a hardware-processor key record, the
// processor's library and an exported key structure. hspSetDetails fills the record, hspLoad
// passes its parts to the library and hspFree releases them there, while hspFill copies the
// record's key area out and adds an MD5 digest. Library functions are looked up by name at each
// call, and a missing one is tolerated.
constexpr const char* kUnit = "hspkeyo";
constexpr unsigned int kMaxModulus = 256;
constexpr unsigned int kMaxComponent = 128;
constexpr unsigned int kExportFrom = CHspPrivKeyRec::kModulusLenAt;  // 823
constexpr unsigned int kExportTo = CHspPrivKeyRec::kSigAt;           // 1531
constexpr unsigned int kExportAt = 2;
// The copied range is 1531 - 823 = 708 bytes and fills offsets 2 to 709. The digest takes 694 to
// 709, so it replaces the last 16 copied bytes and covers the 692 before them.
constexpr unsigned int kDigestAt = 694;
constexpr unsigned int kDigestLen = 16;

}  // namespace

short hspSetDetails(CCryptoEnv* env, CHspPrivKeyRec& record, short modLen, const CDataBlock& p, const CDataBlock& q,
                    const CDataBlock& qInv, const CDataBlock& dP, const CDataBlock& dQ) {
  const CDataBlock* blocks[] = {&p, &q, &qInv, &dP, &dQ};
  bool bad = modLen < 0 || static_cast<unsigned int>(modLen) > kMaxModulus;
  // All lengths are checked before the record is touched, so a refused call leaves it as it was:
  // 128 bytes pass, 129 do not.
  for (const CDataBlock* b : blocks) bad = bad || b->length() > kMaxComponent;
  if (bad)
    return raise<InterfaceError>(env, kUnit, __LINE__, 2,
                                 "CHspPrivKey::setKeyDetails - one of the components bad length");
  record.modulusLength(static_cast<unsigned short>(modLen));
  // Must keep the order of blocks above, since the two arrays are paired by index.
  const CHspPrivKeyRec::Slot slots[] = {CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q, CHspPrivKeyRec::SLOT_QINV,
                                        CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ};
  for (int i = 0; i < 5; ++i) record.setSlot(slots[i], *blocks[i]);
  return 0;
}

short hspLoad(HspRSAPrivateCoeffs* coeffs, const CHspPrivKeyRec& record) {
  // The order of the call: dP, dQ, qInv, p, q.
  const CHspPrivKeyRec::Slot order[] = {CHspPrivKeyRec::SLOT_DP, CHspPrivKeyRec::SLOT_DQ, CHspPrivKeyRec::SLOT_QINV,
                                        CHspPrivKeyRec::SLOT_P, CHspPrivKeyRec::SLOT_Q};
  CDataBlock parts[5];
  for (int i = 0; i < 5; ++i)
    if (record.getSlot(order[i], parts[i]) != 0) return kHspUnavailable;
  auto load = reinterpret_cast<QoHspLoadCRTPrivateKeyFn>(CHspKeyDB::entryPoint("QoHspLoadCRTPrivateKey"));
  short result = kHspUnavailable;
  if (load) {
    const auto len = [&](int i) { return static_cast<unsigned short>(parts[i].length()); };
    result = load(coeffs, record.modulusLength(), parts[0].data(), len(0), parts[1].data(), len(1), parts[2].data(),
                  len(2), parts[3].data(), len(3), parts[4].data(), len(4));
  }
  // These blocks hold private key parts, so they are wiped once the library call is over.
  for (CDataBlock& b : parts) wipe(b);
  return result;
}

void hspFree(HspRSAPrivateCoeffs* coeffs, int loaded) {
  if (!loaded) return;
  if (auto release = reinterpret_cast<QoHspFreeCRTPrivateKeyFn>(CHspKeyDB::entryPoint("QoHspFreeCRTPrivateKey")))
    release(coeffs);
}

short hspFill(CCryptoEnv* env, CHspPrivKeyRec& record, TVR_PRIV_KEY* out) {
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  std::memset(bytes, 0, sizeof *out);
  std::memcpy(bytes + kExportAt, record.getDbInfo() + kExportFrom, kExportTo - kExportFrom);
  CMD5Alg md5;
  CDataBlock in(bytes + kExportAt, kDigestAt - kExportAt), digest;
  const short r = md5.digest(in, digest);
  // in holds the exported key bytes; wiping it before the check covers a failed digest as well.
  wipe(in);
  if (r != 0 || digest.length() != kDigestLen)
    return raise<InternalError>(env, kUnit, __LINE__, 5,
                                "CRSAPrivKey::fill - the digest is too long to fit in the struct. Use MD5.");
  std::memcpy(bytes + kDigestAt, digest.data(), kDigestLen);
  return 0;
}

}  // namespace qocry_detail
