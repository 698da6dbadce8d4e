#include <algorithm>
#include <cstring>

#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/symalg.h"
#include "security/cryptoenv/symkey.h"

namespace qocry_detail {

namespace {

// The part of a private-key record that its digest covers.
constexpr unsigned int kDigestFrom = offsetof(TVR_PRIV_KEY, privExp);
constexpr unsigned int kDigestAt = offsetof(TVR_PRIV_KEY, digest);
constexpr unsigned int kDigestLen = sizeof(TVR_PRIV_KEY::digest);

// The MD5 digest of the covered part of an 810-byte record into value.
bool digestPrivKey(const unsigned char* record, unsigned char (&value)[kDigestLen]) {
  CMD5Alg md5;
  CDataBlock in(record + kDigestFrom, kDigestAt - kDigestFrom), out;
  const bool done = md5.digest(in, out) == 0 && out.length() == kDigestLen;
  if (done) std::memcpy(value, out.data(), kDigestLen);
  wipe(in);
  return done;
}

// The block's octets into a field of `size` octets, left-aligned, as many
// as the field holds. An empty block has no octets to copy (and may have no
// storage at all).
void copyOctets(unsigned char* field, std::size_t size, const CDataBlock& value) {
  if (value.length() > 0) std::memcpy(field, value.data(), std::min<std::size_t>(value.length(), size));
}

// A value into its field, big-endian and left-aligned, with its length.
template <std::size_t N>
void place(unsigned char (&field)[N], short& length, const CDataBlock& value) {
  copyOctets(field, N, value);
  length = static_cast<short>(value.length());
}

}  // namespace

void fillPubKeyRecord(TVR_PUB_KEY& out, const CDataBlock& modulus, const CDataBlock& exponent) {
  std::memset(&out, 0, sizeof out);
  copyOctets(out.modulus, sizeof out.modulus, modulus);
  out.modulusLen = static_cast<short>(modulus.length());
  copyOctets(out.exponent, sizeof out.exponent, exponent);
  out.exponentLen = static_cast<short>(exponent.length());
}

short fillPrivKeyRecord(TVR_PRIV_KEY& out, const CDataBlock& privExp, const CDataBlock& modulus, const CDataBlock& p,
                        const CDataBlock& q) {
  std::memset(&out, 0, sizeof out);
  if (privExp.length() > sizeof out.privExp || modulus.length() > sizeof out.modulus ||
      p.length() > sizeof out.pPrime || q.length() > sizeof out.qPrime)
    return 254;
  // The lengths go through locals: the record's fields are not aligned.
  short lengths[4];
  place(out.privExp, lengths[0], privExp);
  place(out.modulus, lengths[1], modulus);
  place(out.pPrime, lengths[2], p);
  place(out.qPrime, lengths[3], q);
  out.privExpLen = lengths[0];
  out.modulusLen = lengths[1];
  out.pPrimeLen = lengths[2];
  out.qPrimeLen = lengths[3];
  unsigned char value[kDigestLen];
  if (!digestPrivKey(reinterpret_cast<const unsigned char*>(&out), value)) {
    wipe(&out, sizeof out);
    return 254;
  }
  std::memcpy(out.digest, value, kDigestLen);
  return 0;
}

PrivKeyCheck checkPrivKeyRecord(const unsigned char* bytes, unsigned int length) {
  if (!bytes || length < sizeof(TVR_PRIV_KEY)) return PRIVKEY_BAD_DIGEST;
  unsigned char value[kDigestLen];
  if (!digestPrivKey(bytes, value)) return PRIVKEY_BAD_DIGEST;
  unsigned char diff = 0;
  for (unsigned int i = 0; i < kDigestLen; ++i) diff |= static_cast<unsigned char>(value[i] ^ bytes[kDigestAt + i]);
  if (diff != 0) return PRIVKEY_BAD_DIGEST;
  short type;
  std::memcpy(&type, bytes + offsetof(TVR_PRIV_KEY, keyType), sizeof type);
  return type == 0 ? PRIVKEY_OK : PRIVKEY_BAD_TYPE;
}

PrivKeyCheck openPrivateKey(const PRIVATE_KEY& in, CSymKey& protectionKey, TVR_PRIV_KEY& out) {
  std::memset(&out, 0, sizeof out);
  const short length = in.protectedKeyLen;
  if (length <= 0 || length % 8 != 0 || static_cast<std::size_t>(length) > sizeof in.protectedKey)
    return PRIVKEY_BAD_DIGEST;
  CDataBlock cipher(in.protectedKey, static_cast<unsigned int>(length)), plain;
  plain.setSpace(static_cast<unsigned int>(length));
  unsigned char iv[8] = {};
  CDESAlg des;
  const short status = des.decrypt(&protectionKey, cipher, plain, iv);
  PrivKeyCheck result = PRIVKEY_BAD_DIGEST;
  if (status == 0) {
    std::memcpy(&out, plain.data(), std::min<std::size_t>(plain.length(), sizeof out));
    result = checkPrivKeyRecord(plain.data(), plain.length());
  }
  wipe(plain);
  wipe(iv, sizeof iv);
  return result;
}

}  // namespace qocry_detail
