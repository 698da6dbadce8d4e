// DES and two-key triple DES over the DES of libcrypto. The block cipher, its
// key schedule, CBC and the weak-key table come from libcrypto; this unit adds
// the operand checks, the mode and flag rules, key generation and the one-way
// function.

// The low-level DES interface is deprecated in OpenSSL 3 but still provided;
// it is exactly what this library is built on.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "security/des/qodes32.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/des.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "security/des/des_schedule.h"

namespace {

constexpr int kBlock = 8;
constexpr int kMaxUnitLength = 32767;

// A key schedule that is wiped when it goes out of scope.
class Schedule {
 public:
  explicit Schedule(const unsigned char* key) {
    DES_cblock k;
    std::memcpy(k, key, kBlock);
    DES_set_key_unchecked(&k, &m_ks);
    OPENSSL_cleanse(k, sizeof k);
  }
  ~Schedule() { OPENSSL_cleanse(&m_ks, sizeof m_ks); }
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;

  DES_key_schedule* get() { return &m_ks; }

 private:
  DES_key_schedule m_ks;
};

// A unit the functions can read: a non-negative length and bytes behind it.
bool readable(const TQOCRY_UNIT* unit) {
  return unit != nullptr && unit->length >= 0 && (unit->length == 0 || unit->bytes != nullptr);
}

// Both direction bits, or no flag at all, are refused.
bool badDirection(unsigned flags) {
  return flags == 0 || (flags & (QODES_ENCRYPT | QODES_DECRYPT)) == (QODES_ENCRYPT | QODES_DECRYPT);
}

int direction(unsigned flags) { return (flags & QODES_DECRYPT) ? DES_DECRYPT : DES_ENCRYPT; }

// Checks the output unit against the number of bytes a call will write.
bool roomFor(const TQOCRY_UNIT* out, int n) {
  return out != nullptr && out->length >= n && (n == 0 || out->bytes != nullptr);
}

// Runs `run` (in, out, byte count) over the whole blocks of the input in one
// go, then over a last partial block (encryption only) completed with zero
// bytes in a block of its own, so that nothing past the input's length is read.
template <typename RunFn>
void overBlocks(const unsigned char* in, int length, unsigned char* out, RunFn run) {
  const int whole = length / kBlock * kBlock;
  if (whole > 0) run(in, out, whole);
  const int tail = length - whole;
  if (tail != 0) {
    unsigned char last[kBlock] = {};
    std::memcpy(last, in + whole, tail);
    run(last, out + whole, kBlock);
    OPENSSL_cleanse(last, sizeof last);
  }
}

// Runs `block` (in, out) over each 8-byte block of `n` bytes.
template <typename BlockFn>
void eachBlock(const unsigned char* in, unsigned char* out, int n, BlockFn block) {
  for (int off = 0; off < n; off += kBlock) {
    DES_cblock b;
    std::memcpy(b, in + off, kBlock);
    block(&b, reinterpret_cast<DES_cblock*>(out + off));
  }
}

QoDesStatus desCrypt(unsigned flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                     unsigned char* iv) {
  if (badDirection(flags)) return QODES_ERR_FLAGS;
  if (!readable(in)) return QODES_ERR_LENGTH;
  const int enc = direction(flags);
  if (enc == DES_DECRYPT && in->length % kBlock != 0) return QODES_ERR_LENGTH;
  // Only the first 8 bytes of the key unit are used; a longer unit is fine.
  if (!readable(key) || key->length < kBlock) return QODES_ERR_LENGTH;

  const int blocks = (in->length + kBlock - 1) / kBlock;
  const int outLength = blocks * kBlock;
  if (outLength > kMaxUnitLength || !roomFor(out, outLength)) return QODES_ERR_LENGTH;
  const bool cbc = (flags & QODES_CBC) != 0;
  if (cbc && iv == nullptr) return QODES_ERR_LENGTH;

  Schedule ks(key->bytes);
  if (cbc) {
    auto* chain = reinterpret_cast<DES_cblock*>(iv);
    overBlocks(in->bytes, in->length, out->bytes, [&](const unsigned char* i, unsigned char* o, int n) {
      DES_ncbc_encrypt(i, o, n, ks.get(), chain, enc);
    });
  } else {
    overBlocks(in->bytes, in->length, out->bytes, [&](const unsigned char* i, unsigned char* o, int n) {
      eachBlock(i, o, n, [&](DES_cblock* b, DES_cblock* r) { DES_ecb_encrypt(b, r, ks.get(), enc); });
    });
  }
  out->length = static_cast<short>(outLength);
  return QODES_OK;
}

// Fills the buffer from the operating system's generator. A key must never come
// from anything weaker, and callers do not look at the key generator's status,
// so a generator that cannot be read stops the process.
void systemRandom(unsigned char* buf, size_t n) {
  while (n > 0) {
    const ssize_t got = getrandom(buf, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      std::perror("qodes32: getrandom");
      std::abort();
    }
    buf += got;
    n -= static_cast<size_t>(got);
  }
}

}  // namespace

extern "C" {

QoDesStatus QoDesCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                       unsigned char iv[8]) {
  return desCrypt(static_cast<unsigned short>(flags), key, in, out, iv);
}

QoDesStatus QoDesCryptOld(unsigned short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                          unsigned char* iv) {
  return desCrypt(flags, key, in, out, iv);
}

QoDesStatus QoDesDblCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                          unsigned char iv[8]) {
  const unsigned mode = static_cast<unsigned short>(flags);
  if (badDirection(mode)) return QODES_ERR_FLAGS;
  if (!readable(in)) return QODES_ERR_LENGTH;
  const int enc = direction(mode);
  if (enc == DES_DECRYPT && in->length % kBlock != 0) return QODES_ERR_LENGTH;
  const bool cbc = (mode & QODES_CBC) != 0;
  if (!cbc && (mode & QODES_ECB) == 0) return QODES_ERR_FLAGS;
  if (!readable(key) || key->length != 2 * kBlock) return QODES_ERR_LENGTH;

  if (cbc) {
    // Chaining runs over whole blocks only: a ragged input is refused
    // rather than losing its last bytes.
    if (in->length % kBlock != 0 || iv == nullptr || !roomFor(out, in->length)) return QODES_ERR_LENGTH;
    Schedule k1(key->bytes);
    Schedule k2(key->bytes + kBlock);
    auto* chain = reinterpret_cast<DES_cblock*>(iv);
    if (in->length > 0)
      DES_ede3_cbc_encrypt(in->bytes, out->bytes, in->length, k1.get(), k2.get(), k1.get(), chain, enc);
    out->length = in->length;
    return QODES_OK;
  }

  const int outLength = (in->length + kBlock - 1) / kBlock * kBlock;
  if (outLength > kMaxUnitLength || !roomFor(out, outLength)) return QODES_ERR_LENGTH;
  Schedule k1(key->bytes);
  Schedule k2(key->bytes + kBlock);
  // E K1, D K2, E K1 to encrypt; D K1, E K2, D K1 to decrypt.
  overBlocks(in->bytes, in->length, out->bytes, [&](const unsigned char* i, unsigned char* o, int n) {
    eachBlock(i, o, n,
              [&](DES_cblock* b, DES_cblock* r) { DES_ecb3_encrypt(b, r, k1.get(), k2.get(), k1.get(), enc); });
  });
  out->length = static_cast<short>(outLength);
  return QODES_OK;
}

QoDesStatus QoDesCheckKey(const TQOCRY_UNIT* key) {
  if (!readable(key) || (key->length != kBlock && key->length != 2 * kBlock)) return QODES_ERR_LENGTH;
  QoDesStatus status = QODES_OK;
  for (int half = 0; half < key->length / kBlock && status == QODES_OK; ++half) {
    // The parity bits take no part in the cipher: a key that differs from
    // a weak key only in them is just as weak.
    DES_cblock k;
    std::memcpy(k, key->bytes + half * kBlock, kBlock);
    DES_set_odd_parity(&k);
    if (DES_is_weak_key(&k)) status = QODES_WEAK_KEY;
    OPENSSL_cleanse(k, sizeof k);
  }
  return status;
}

QoDesStatus QoDesKeyGen(unsigned char* key) {
  if (key == nullptr) return QODES_ERR_LENGTH;
  unsigned char candidate[kBlock];
  do {
    systemRandom(candidate, sizeof candidate);
  } while (qodes::distinctRoundKeys(candidate) < qodes::kMinDistinctRoundKeys);
  std::memcpy(key, candidate, kBlock);
  OPENSSL_cleanse(candidate, sizeof candidate);
  return QODES_OK;
}

QoDesStatus QoDesOWF(const TQOCRY_UNIT* key, const TQOCRY_UNIT* data, short n, TQOCRY_UNIT* out,
                     const unsigned char* iv) {
  (void)iv;  // ECB throughout: the IV is never used
  auto sized = [](const TQOCRY_UNIT* u) { return readable(u) && (u->length == kBlock || u->length == 2 * kBlock); };
  if (n < 1 || n > 32766) return QODES_ERR_OWF_COUNT;
  if (!sized(key)) return QODES_ERR_OWF_KEY;
  if (!sized(data)) return QODES_ERR_OWF_DATA;
  if (!sized(out)) return QODES_ERR_OWF_OUT;
  const bool twoKeys = key->length == 2 * kBlock;
  if (!twoKeys && data->length == 2 * kBlock) return QODES_ERR_OWF_DATA;
  if (!twoKeys && out->length == 2 * kBlock) return QODES_ERR_OWF_OUT;

  unsigned char s1[kBlock], s2[kBlock] = {}, d1[kBlock], d2[kBlock], e[kBlock];
  std::memcpy(s1, key->bytes, kBlock);
  std::memcpy(d1, data->bytes, kBlock);
  std::memcpy(d2, data->bytes + (data->length == 2 * kBlock ? kBlock : 0), kBlock);
  if (twoKeys) std::memcpy(s2, key->bytes + kBlock, kBlock);

  // S = E(key S, D) XOR D, one ECB block at a time.
  auto step = [&](unsigned char* s, unsigned char* d) -> QoDesStatus {
    TQOCRY_UNIT k{kBlock, s}, in{kBlock, d}, o{kBlock, e};
    const QoDesStatus r = desCrypt(QODES_ECB | QODES_ENCRYPT, &k, &in, &o, nullptr);
    if (r == QODES_OK)
      for (int i = 0; i < kBlock; ++i) s[i] = e[i] ^ d[i];
    return r;
  };
  QoDesStatus status = QODES_OK;
  for (int round = 0; round <= n && status == QODES_OK; ++round) {
    status = step(s1, d1);
    if (status == QODES_OK && twoKeys) status = step(s2, d2);
  }
  if (status == QODES_OK) {
    std::memcpy(out->bytes, s1, kBlock);
    if (twoKeys && out->length == 2 * kBlock) {
      std::memcpy(out->bytes + kBlock, s2, kBlock);
    } else if (twoKeys) {
      for (int i = 0; i < kBlock; ++i) out->bytes[i] = s1[i] ^ s2[i];
    }
  }
  OPENSSL_cleanse(s1, sizeof s1);
  OPENSSL_cleanse(s2, sizeof s2);
  OPENSSL_cleanse(e, sizeof e);
  return status;
}

void QoDesVersion(TQO_VERSION* version) {
  if (version == nullptr) return;
  std::memset(version, 0, sizeof *version);

  // The module's file name from its last path separator on, separator
  // included, cut to fit.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&QoDesVersion), &info) != 0 && info.dli_fname != nullptr) {
    if (const char* slash = std::strrchr(info.dli_fname, '/'))
      std::snprintf(version->name, sizeof version->name, "%s", slash);
  }
  std::snprintf(version->description, sizeof version->description, "%s", "DES Cryptographic Functions");
  version->versionMajor = 1;
  version->versionMinor = 4;
}

}  // extern "C"
