// QoRsaGenKey: key shape, progress, random source, and OpenSSL's own check of
// the keys it makes.
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/x509.h>

#include <algorithm>
#include <set>
#include <utility>

#include "security/rsa/tests/test_util.h"

namespace qorsa_test::keygen_test {

namespace {

// A reproducible random source that also records the bit counts asked for.
std::mt19937_64 g_rng;
// Filled by recordingSource across tests and not emptied there, so a test that judges the requests
// clears it before its call.
std::vector<short> g_requests;

// Writes whole bytes, one generator output for each: a request for 27 bits fills (27 + 7) / 8 = 4
// bytes, and the 5 surplus bits stay random instead of being masked. A request for 0 bits writes
// nothing. The return value 0 reports success.
short recordingSource(short nbits, unsigned short* buffer) {
  g_requests.push_back(nbits);
  auto* bytes = reinterpret_cast<unsigned char*>(buffer);
  for (int i = 0; i < (nbits + 7) / 8; ++i) bytes[i] = static_cast<unsigned char>(g_rng());
  return 0;
}

// Pairs of percent and stage in the order of the calls. Like g_requests it outlives a test, so a
// test that compares it has to clear it first.
std::vector<std::pair<unsigned short, unsigned short>> g_progress;

void recordingProgress(unsigned short percent, unsigned short stage) { g_progress.emplace_back(percent, stage); }

struct GenKey {
  QoRsaStatus status;
  Bytes n, e, d, p, q;
};

// Gives every output the same room, enough for the modulus and its closing zero byte. With 128
// bits that is 18 bytes: 16 for n, the zero and one guard byte. With 129 bits it is also 18, but n
// takes 17, so the zero fills the last place and no guard is left for n.
GenKey generate(short bits, TQORSA_RANDSOURCE source, short choice) {
  const std::size_t room = static_cast<std::size_t>(bits) / 8 + 2;
  Out n(room), e(room), d(room), p(room), q(room);
  QoRsaStatus s = QoRsaGenKey(bits, source, recordingProgress, choice, &n.u, &e.u, &d.u, &p.u, &q.u);
  // Looks at the buffers after a success only; a refused call is judged by its status in the
  // caller.
  for (Out* o : {&n, &e, &d, &p, &q}) {
    // One zero byte after the value, nothing beyond it.
    if (s == 0) {
      EXPECT_EQ(o->buffer[static_cast<std::size_t>(o->u.length)], 0);
      for (std::size_t i = static_cast<std::size_t>(o->u.length) + 1; i < room; ++i) EXPECT_EQ(o->buffer[i], 0xEE);
    }
  }
  return {s, n.value(), e.value(), d.value(), p.value(), q.value()};
}

std::size_t bitsOf(const Bytes& b) { return static_cast<std::size_t>(BN_num_bits(bnFromBytes(b).get())); }

// The operands are taken by value, so the units point at writable copies and the caller's key
// stays as it is. The result is below n, hence n.size() bytes and one for the closing zero. A
// failed status is recorded, and the caller still gets a value back.
Bytes rsaExp(Bytes x, Bytes y, Bytes n) {
  Out out(n.size() + 1);
  TQOCRY_UNIT ux = unit(x), uy = unit(y), un = unit(n);
  EXPECT_EQ(QoRsaExp(&ux, &uy, &un, &out.u), 0);
  return out.value();
}

// The key through OpenSSL: built from its parts (the CRT values from
// QoRsaGetCrt), checked, written as a PKCS #1 RSAPrivateKey, read back and
// checked again.
void checkWithOpenSsl(const GenKey& k) {
  Bytes p = k.p, q = k.q, d = k.d;
  Out dp(p.size() + 1), dq(q.size() + 1), qinv(p.size() + 1);
  TQOCRY_UNIT up = unit(p), uq = unit(q), ud = unit(d);
  // An ASSERT in this function leaves this function only; the calling test goes on with its next
  // statement.
  ASSERT_EQ(QoRsaGetCrt(&up, &uq, &ud, &dp.u, &dq.u, &qinv.u), 0);

  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  // The builder stores pointers to the pushed numbers, not copies, so they must live until
  // OSSL_PARAM_BLD_to_param has run. Growth of the vector moves the holders, not the numbers they
  // point to.
  std::vector<Bn> keep;
  auto push = [&](const char* name, const Bytes& v) {
    keep.push_back(bnFromBytes(v));
    ASSERT_EQ(OSSL_PARAM_BLD_push_BN(bld, name, keep.back().get()), 1);
  };
  push(OSSL_PKEY_PARAM_RSA_N, k.n);
  push(OSSL_PKEY_PARAM_RSA_E, k.e);
  push(OSSL_PKEY_PARAM_RSA_D, k.d);
  push(OSSL_PKEY_PARAM_RSA_FACTOR1, k.p);
  push(OSSL_PKEY_PARAM_RSA_FACTOR2, k.q);
  // Factors and CRT values must keep the same order: EXPONENT1 is d mod (p - 1), EXPONENT2 is d
  // mod (q - 1), and the coefficient is the inverse of q modulo p. For p = 11, q = 7, d = 43 they
  // are 3, 1 and 8, since 7 * 8 = 56 = 5 * 11 + 1.
  push(OSSL_PKEY_PARAM_RSA_EXPONENT1, dp.value());
  push(OSSL_PKEY_PARAM_RSA_EXPONENT2, dq.value());
  push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qinv.value());
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  EVP_PKEY_CTX* fromdata = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* pkey = nullptr;
  ASSERT_EQ(EVP_PKEY_fromdata_init(fromdata), 1);
  ASSERT_EQ(EVP_PKEY_fromdata(fromdata, &pkey, EVP_PKEY_KEYPAIR, params), 1);

  EVP_PKEY_CTX* check = EVP_PKEY_CTX_new(pkey, nullptr);
  EXPECT_EQ(EVP_PKEY_check(check), 1) << "OpenSSL refuses the key";
  EVP_PKEY_CTX_free(check);

  // PKCS #1 RSAPrivateKey and back.
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer itself and leaves der at its start; it is released
  // with OPENSSL_free below.
  const int len = i2d_PrivateKey(pkey, &der);
  ASSERT_GT(len, 0);
  // d2i_PrivateKey moves the pointer it is given past the bytes it read, so it gets a copy and der
  // can still be freed.
  const unsigned char* cursor = der;
  EVP_PKEY* back = d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &cursor, len);
  ASSERT_NE(back, nullptr);
  EVP_PKEY_CTX* check2 = EVP_PKEY_CTX_new(back, nullptr);
  EXPECT_EQ(EVP_PKEY_check(check2), 1) << "OpenSSL refuses the PKCS #1 key";
  EVP_PKEY_CTX_free(check2);

  EVP_PKEY_free(back);
  OPENSSL_free(der);
  EVP_PKEY_free(pkey);
  EVP_PKEY_CTX_free(fromdata);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
}

// What holds for every key: n = p*q of the requested bits, p < q, both prime,
// e*d = 1 mod (p-1)(q-1), and (2^e)^d mod n = 2.
void checkKey(const GenKey& k, std::size_t bits) {
  BnCtx ctx(BN_CTX_new());
  Bn n = bnFromBytes(k.n), p = bnFromBytes(k.p), q = bnFromBytes(k.q), e = bnFromBytes(k.e), d = bnFromBytes(k.d);
  EXPECT_EQ(static_cast<std::size_t>(BN_num_bits(n.get())), bits);
  Bn pq = newBn();
  BN_mul(pq.get(), p.get(), q.get(), ctx.get());
  EXPECT_EQ(BN_cmp(pq.get(), n.get()), 0);
  EXPECT_LT(BN_cmp(p.get(), q.get()), 0) << "p is the smaller prime";
  EXPECT_EQ(BN_check_prime(p.get(), ctx.get(), nullptr), 1);
  EXPECT_EQ(BN_check_prime(q.get(), ctx.get(), nullptr), 1);
  Bn pm1(BN_dup(p.get())), qm1(BN_dup(q.get())), phi = newBn(), ed = newBn();
  BN_sub_word(pm1.get(), 1);
  BN_sub_word(qm1.get(), 1);
  BN_mul(phi.get(), pm1.get(), qm1.get(), ctx.get());
  // Reducing by the full product is stricter than RSA needs. With p = 7, q = 11, e = 7, the
  // exponent d = 13 would decrypt, as 91 mod 30 = 1 for the lcm 30, but 91 mod 60 = 31 fails here;
  // d = 43 passes, as 301 = 5 * 60 + 1.
  BN_mod_mul(ed.get(), e.get(), d.get(), phi.get(), ctx.get());
  EXPECT_TRUE(BN_is_one(ed.get()));
  EXPECT_EQ(rsaExp(rsaExp({2}, k.e, k.n), k.d, k.n), Bytes{2});
}

TEST(QoRsaGenKey, BitCountsOutsideTheRangeAreRefusedAtOnce) {
  for (short bits : {127, 4097, 0, -5}) {
    Bytes untouched(8, 0xEE);
    // One unit can serve as all five outputs because a refused call writes none of them. The
    // length 7 would show a change even if the bytes were left alone.
    TQOCRY_UNIT u{7, untouched.data()};
    g_progress.clear();
    EXPECT_EQ(QoRsaGenKey(bits, nullptr, recordingProgress, 1, &u, &u, &u, &u, &u), QORSA_ERR_KEYPARAM) << bits;
    EXPECT_TRUE(g_progress.empty());
    EXPECT_EQ(u.length, 7);
    EXPECT_EQ(untouched, Bytes(8, 0xEE));
  }
}

TEST(QoRsaGenKey, SmallestKeyWithExponentF4) {
  // The seed fixes every draw of the source, which makes the exact progress list below repeatable.
  g_rng.seed(1);
  g_requests.clear();
  g_progress.clear();
  GenKey k = generate(128, recordingSource, 1);
  ASSERT_EQ(k.status, 0);
  // The halves are unequal on purpose of the sizes: 63 + 65 = 128, and different lengths already
  // give p < q. With the two top bits of both set, n is at least 9/16 of 2^128 and so has the full
  // 128 bits.
  EXPECT_EQ(bitsOf(k.p), 63u);
  EXPECT_EQ(bitsOf(k.q), 65u);
  EXPECT_EQ(k.e, (Bytes{0x01, 0x00, 0x01}));
  checkKey(k, 128);
  // The progress of one attempt.
  const std::vector<std::pair<unsigned short, unsigned short>> expected = {{0, 4},  {10, 4}, {45, 5}, {55, 5},
                                                                           {90, 3}, {95, 3}, {100, 3}};
  EXPECT_EQ(g_progress, expected);
  // The source is asked for 16 bits (small primes) and for fewer than a
  // quarter of the key's bits otherwise.
  EXPECT_NE(std::count(g_requests.begin(), g_requests.end(), 16), 0);
  for (short n : g_requests) EXPECT_TRUE(n == 16 || (n >= 0 && n < 128 / 4)) << n;
}

TEST(QoRsaGenKey, KeysOfSeveralSizesPassOpenSslsCheck) {
  // p has bits / 2 - 1 bits, rounded down, and q the rest: 1025 gives 512 - 1 = 511 and 1025 - 511
  // = 514.
  struct Case {
    short bits, choice;
    std::size_t pbits, qbits;
  } cases[] = {
      {129, 1, 63, 66}, {256, 0, 127, 129}, {512, 1, 255, 257}, {1024, 1, 511, 513}, {1025, 0, 511, 514},
  };
  // Seeded once for all cases, so each key depends on the draws of the cases before it; a new case
  // in front changes the later keys.
  g_rng.seed(2);
  for (const Case& c : cases) {
    // The limit on request sizes depends on the key size, so requests of an earlier case must not
    // remain.
    g_requests.clear();
    GenKey k = generate(c.bits, recordingSource, c.choice);
    ASSERT_EQ(k.status, 0) << c.bits;
    EXPECT_EQ(bitsOf(k.p), c.pbits) << c.bits;
    EXPECT_EQ(bitsOf(k.q), c.qbits) << c.bits;
    checkKey(k, static_cast<std::size_t>(c.bits));
    checkWithOpenSsl(k);
    for (short n : g_requests) EXPECT_TRUE(n == 16 || (n >= 0 && n < c.bits / 4)) << n;
    if (c.choice == 0) {
      // A prime between 256 and 65521, two bytes long.
      ASSERT_EQ(k.e.size(), 2u);
      const unsigned e = static_cast<unsigned>(k.e[0] << 8 | k.e[1]);
      EXPECT_GE(e, 256u);
      EXPECT_LE(e, 65521u);
      // Trial division up to the square root; as 65521 is below 256 * 256, f stops at 255 at the
      // latest.
      for (unsigned f = 2; f * f <= e; ++f) EXPECT_NE(e % f, 0u) << e;
    }
  }
}

TEST(QoRsaGenKey, WithoutASourceTheSystemGeneratorIsUsed) {
  // Two keys in the same second differ: no clock seed.
  GenKey a = generate(256, nullptr, 1), b = generate(256, nullptr, 1);
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(b.status, 0);
  EXPECT_NE(a.n, b.n);
  checkKey(a, 256);
  checkKey(b, 256);
  GenKey c = generate(512, nullptr, 0);
  ASSERT_EQ(c.status, 0);
  checkKey(c, 512);
  checkWithOpenSsl(c);
}

TEST(QoRsaGenKey, SameSourceSameKey) {
  g_rng.seed(5);
  GenKey a = generate(256, recordingSource, 1);
  // Seeding again rewinds the source, so equal keys show that nothing but the source's bytes
  // enters the result.
  g_rng.seed(5);
  GenKey b = generate(256, recordingSource, 1);
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.n, b.n);
  EXPECT_EQ(a.d, b.d);
}

TEST(QoRsaGenKey, UnknownExponentChoiceIsRefusedAfterThePrimes) {
  g_rng.seed(3);
  g_progress.clear();
  Bytes buf(40, 0xEE);
  // The five units have lengths of their own but share one buffer, so a write through any of them
  // would show in buf.
  TQOCRY_UNIT n{5, buf.data()}, e = n, d = n, p = n, q = n;
  EXPECT_EQ(QoRsaGenKey(128, recordingSource, recordingProgress, 2, &n, &e, &d, &p, &q), QORSA_ERR_KEYPARAM);
  // A successful run goes on with {95, 3} and {100, 3}. The list ending at {90, 3} shows where the
  // exponent choice is judged.
  const std::vector<std::pair<unsigned short, unsigned short>> expected = {{0, 4}, {10, 4}, {45, 5}, {55, 5}, {90, 3}};
  EXPECT_EQ(g_progress, expected);
  EXPECT_EQ(n.length, 5) << "the units are left as they were";
  EXPECT_EQ(buf, Bytes(40, 0xEE));
}

TEST(QoRsaGenKey, RefusesMissingOutputUnits) {
  Bytes buf(40);
  TQOCRY_UNIT u{0, buf.data()}, none{0, nullptr};
  // Size and choice are valid here, so the refusal can come only from the units: first a null unit
  // pointer, then a unit without bytes.
  EXPECT_EQ(QoRsaGenKey(128, nullptr, nullptr, 1, &u, &u, &u, &u, nullptr), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaGenKey(128, nullptr, nullptr, 1, &u, &none, &u, &u, &u), QORSA_ERR_ARITH);
}

}  // namespace

}  // namespace qorsa_test::keygen_test
