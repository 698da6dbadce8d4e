/*
 * Builds RSA keys for OpenSSL out of big-endian byte strings and runs the bare private operation
 * on them. Both makers collect the numbers in a parameter builder, and keyFrom turns that into a
 * key whose context is already set up, so privateOp does no set-up per call. A generated key is
 * taken apart into bytes and goes back through makeKey, so it is built the same way as a key
 * handed in. The caller owns the result and releases it with freeKey.
 */
#include "bench/rsaalg/openssl_rsa.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <utility>

namespace openssl_rsa {

struct Key {
  EVP_PKEY* pkey = nullptr;
  EVP_PKEY_CTX* ctx = nullptr;
};

namespace {

// The key of the parameters built, set up for the raw private operation;
// null when OpenSSL refuses them.
Key* keyFrom(OSSL_PARAM_BLD* bld) {
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  auto* key = new Key;
  EVP_PKEY_CTX* from = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  const bool made =
      EVP_PKEY_fromdata_init(from) == 1 && EVP_PKEY_fromdata(from, &key->pkey, EVP_PKEY_KEYPAIR, params) == 1;
  EVP_PKEY_CTX_free(from);
  OSSL_PARAM_free(params);
  if (made) {
    key->ctx = EVP_PKEY_CTX_new(key->pkey, nullptr);
    // The padding can be set only once the context has an operation, so the init comes first.
    // Without padding the input must be as long as the modulus.
    if (key->ctx && EVP_PKEY_decrypt_init(key->ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(key->ctx, RSA_NO_PADDING) == 1)
      return key;
  }
  // Reached with pkey or ctx still null as well as with both made; freeKey accepts either state.
  freeKey(key);
  return nullptr;
}

}  // namespace

Key* makeKey(const Bytes& n, const Bytes& e, const Bytes& d, const Bytes& p, const Bytes& q) {
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  // The builder keeps only pointers to the numbers until keyFrom converts it, so they are freed
  // after that call. The order of the pushes matters: below, bns[2] is d, bns[3] p and bns[4] q.
  std::vector<BIGNUM*> bns;
  auto push = [&](const char* name, const Bytes& v) {
    bns.push_back(BN_bin2bn(v.data(), static_cast<int>(v.size()), nullptr));
    OSSL_PARAM_BLD_push_BN(bld, name, bns.back());
  };
  push(OSSL_PKEY_PARAM_RSA_N, n);
  push(OSSL_PKEY_PARAM_RSA_E, e);
  push(OSSL_PKEY_PARAM_RSA_D, d);
  push(OSSL_PKEY_PARAM_RSA_FACTOR1, p);
  push(OSSL_PKEY_PARAM_RSA_FACTOR2, q);
  // The Chinese-remainder values, without which OpenSSL 3.0 works with d
  // alone.
  BN_CTX* bnctx = BN_CTX_new();
  // With p = 11, q = 3 and d = 7: dp = 7 mod 10 = 7, dq = 7 mod 2 = 1, and qinv = 4, since 3 * 4 =
  // 12 is 1 mod 11.
  BIGNUM *p1 = BN_dup(bns[3]), *q1 = BN_dup(bns[4]);
  BN_sub_word(p1, 1);
  BN_sub_word(q1, 1);
  BIGNUM *dp = BN_new(), *dq = BN_new();
  BN_mod(dp, bns[2], p1, bnctx);
  BN_mod(dq, bns[2], q1, bnctx);
  BIGNUM* qinv = BN_mod_inverse(nullptr, bns[4], bns[3], bnctx);
  for (BIGNUM* b : {dp, dq, qinv}) bns.push_back(b);
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_EXPONENT1, dp);
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_EXPONENT2, dq);
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qinv);
  BN_free(p1);
  BN_free(q1);
  BN_CTX_free(bnctx);
  Key* key = keyFrom(bld);
  OSSL_PARAM_BLD_free(bld);
  for (BIGNUM* b : bns) BN_free(b);
  return key;
}

Key* makeKeyWithoutPrimes(const Bytes& n, const Bytes& e, const Bytes& d) {
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  std::vector<BIGNUM*> bns;
  for (const auto& [name, v] : {std::pair{OSSL_PKEY_PARAM_RSA_N, &n}, std::pair{OSSL_PKEY_PARAM_RSA_E, &e},
                                std::pair{OSSL_PKEY_PARAM_RSA_D, &d}}) {
    bns.push_back(BN_bin2bn(v->data(), static_cast<int>(v->size()), nullptr));
    OSSL_PARAM_BLD_push_BN(bld, name, bns.back());
  }
  Key* key = keyFrom(bld);
  OSSL_PARAM_BLD_free(bld);
  for (BIGNUM* b : bns) BN_free(b);
  return key;
}

Key* generate(int bits, Bytes& n, Bytes& e, Bytes& d, Bytes& p, Bytes& q) {
  EVP_PKEY* pkey = EVP_RSA_gen(static_cast<unsigned>(bits));
  if (!pkey) return nullptr;
  const auto part = [&](const char* name, Bytes& out) {
    // Starting from null makes OpenSSL allocate the number, which is freed below. The bytes carry
    // no leading zeros: 65537 becomes the three bytes 01 00 01.
    BIGNUM* b = nullptr;
    if (EVP_PKEY_get_bn_param(pkey, name, &b) != 1) return false;
    out.resize(static_cast<std::size_t>(BN_num_bytes(b)));
    BN_bn2bin(b, out.data());
    BN_free(b);
    return true;
  };
  const bool ok = part(OSSL_PKEY_PARAM_RSA_N, n) && part(OSSL_PKEY_PARAM_RSA_E, e) && part(OSSL_PKEY_PARAM_RSA_D, d) &&
                  part(OSSL_PKEY_PARAM_RSA_FACTOR1, p) && part(OSSL_PKEY_PARAM_RSA_FACTOR2, q);
  EVP_PKEY_free(pkey);
  return ok ? makeKey(n, e, d, p, q) : nullptr;
}

void freeKey(Key* key) {
  if (!key) return;
  EVP_PKEY_CTX_free(key->ctx);
  EVP_PKEY_free(key->pkey);
  delete key;
}

bool privateOp(Key* key, const Bytes& input, Bytes& out) {
  // On entry len is the room in out, afterwards the length written. The caller must size out to
  // the modulus beforehand, as any other size gives false.
  std::size_t len = out.size();
  return EVP_PKEY_decrypt(key->ctx, out.data(), &len, input.data(), input.size()) == 1 && len == out.size();
}

}  // namespace openssl_rsa
