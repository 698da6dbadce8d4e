// QoRsaExp, QoRsaExpCrt and QoRsaGetCrt: results, output units and the
// checks of their arguments.
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <thread>

#include "security/rsa/tests/test_util.h"

namespace qorsa_test::qorsa32_test {

namespace {

struct ExpCall {
  QoRsaStatus status;
  Bytes value;
  short length;
};

ExpCall modExpCall(Bytes x, Bytes y, Bytes n, std::size_t room = 0) {
  Out out(room != 0 ? room : n.size() + 2);
  TQOCRY_UNIT ux = unit(x), uy = unit(y), un = unit(n);
  QoRsaStatus s = QoRsaExp(&ux, &uy, &un, &out.u);
  return {s, out.value(), out.u.length};
}

TEST(QoRsaExp, EdgeTable) {
  struct Case {
    const char *x, *y, *n;
    QoRsaStatus status;
    const char* w;
  } cases[] = {
      {"05", "00", "07", 0, "01"},  // exponent 0 gives 1
      {"00", "05", "07", 0, ""},    // base 0 gives length 0
      {"00", "00", "07", 0, ""},    //
      {"02", "03", "07", 0, "01"},  // 2^3 mod 7
      {"0100", "01", "0101", 0, "0100"},
      {"07", "01", "05", 0, "02"},              // the base is reduced first
      {"05", "03", "01", 0, ""},                // modulus 1
      {"05", "00", "01", 0, "01"},              // x^0 is 1 also for n = 1
      {"0000000002", "0003", "0007", 0, "01"},  // leading zero bytes
      {"05", "03", "00", QORSA_ERR_DIVZERO, ""},
      {"05", "03", "", QORSA_ERR_DIVZERO, ""},  // a length-0 unit is the value 0
  };
  for (const Case& c : cases) {
    ExpCall r = modExpCall(fromHex(c.x), fromHex(c.y), fromHex(c.n), 8);
    EXPECT_EQ(r.status, c.status) << c.x << "^" << c.y << " mod " << c.n;
    EXPECT_EQ(toHex(r.value), c.w) << c.x << "^" << c.y << " mod " << c.n;
  }
}

TEST(QoRsaExp, WritesTheValueAndOneZeroByteOnly) {
  Bytes x = {0x01, 0x00}, y = {0x01}, n = {0x01, 0x01};
  Out out(8);
  TQOCRY_UNIT ux = unit(x), uy = unit(y), un = unit(n);
  ASSERT_EQ(QoRsaExp(&ux, &uy, &un, &out.u), 0);
  EXPECT_EQ(out.u.length, 2);
  EXPECT_EQ(out.buffer, (Bytes{0x01, 0x00, 0x00, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
  // The inputs are not changed.
  EXPECT_EQ(x, (Bytes{0x01, 0x00}));
  EXPECT_EQ(n, (Bytes{0x01, 0x01}));
}

TEST(QoRsaExp, OperandsBeyondTheWorkSpaceOverflow) {
  // Modulus of 8 bytes: room for 8 + 16 = 24 bytes.
  const Bytes n = fromHex("c3a5c85c97cb3127");
  Bytes fits(24, 0), beyond(25, 0);
  fits[0] = beyond[0] = 0x7F;
  fits.back() = beyond.back() = 3;
  EXPECT_EQ(modExpCall(fits, {0x03}, n).status, 0);
  ExpCall over = modExpCall(beyond, {0x03}, n);
  EXPECT_EQ(over.status, QORSA_ERR_ARITH);
  EXPECT_EQ(over.length, 0) << "the output holds 0 after a failure";
  EXPECT_EQ(modExpCall({0x03}, beyond, n).status, QORSA_ERR_ARITH);
  // Leading zero bytes count: the unit's length is what is checked.
  Bytes paddedBeyond(25, 0);
  paddedBeyond.back() = 5;
  EXPECT_EQ(modExpCall(paddedBeyond, {0x03}, n).status, QORSA_ERR_ARITH);
}

TEST(QoRsaExp, RefusesMalformedUnits) {
  Bytes x = {0x02}, y = {0x03}, n = {0x07}, buf(4);
  TQOCRY_UNIT ux = unit(x), uy = unit(y), un = unit(n), out{0, buf.data()};
  TQOCRY_UNIT negative{-1, x.data()}, noBytes{1, nullptr}, emptyNoBytes{0, nullptr}, outNoBytes{4, nullptr};
  EXPECT_EQ(QoRsaExp(nullptr, &uy, &un, &out), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&ux, nullptr, &un, &out), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&ux, &uy, nullptr, &out), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&ux, &uy, &un, nullptr), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&negative, &uy, &un, &out), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&ux, &noBytes, &un, &out), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaExp(&ux, &uy, &un, &outNoBytes), QORSA_ERR_ARITH);
  // An empty unit without bytes is the value 0.
  EXPECT_EQ(QoRsaExp(&ux, &emptyNoBytes, &un, &out), 0);
  EXPECT_EQ(out.length, 1);
  EXPECT_EQ(buf[0], 0x01);
}

TEST(QoRsaExp, MatchesOpenSslAtRsaSizes) {
  std::mt19937_64 g(9);
  BnCtx bctx(BN_CTX_new());
  for (std::size_t bytes : {1u, 3u, 64u, 127u, 128u, 129u, 256u, 512u}) {
    for (int round = 0; round < 3; ++round) {
      Bytes n(bytes), x(bytes + (round == 2 ? 16 : 0)), y(round == 0 ? 3 : bytes);
      for (auto* v : {&n, &x, &y})
        for (auto& b : *v) b = static_cast<unsigned char>(g());
      n[0] |= 0x80;
      if (round == 1) n.back() &= 0xFE;  // an even modulus
      ExpCall r = modExpCall(x, y, n);
      ASSERT_EQ(r.status, 0);
      Bn expect = newBn();
      BN_mod_exp(expect.get(), bnFromBytes(x).get(), bnFromBytes(y).get(), bnFromBytes(n).get(), bctx.get());
      EXPECT_EQ(r.value.empty() ? std::string("0") : toHex(r.value), text(expect.get())) << bytes << " " << round;
    }
  }
  // The public exponents, which the operation may take to the multiply-add
  // units: odd moduli of the sizes they serve and beyond, bases below and
  // above the modulus.
  for (std::size_t bytes : {32u, 33u, 64u, 128u, 129u, 256u, 259u, 260u}) {
    for (const Bytes& y : {Bytes{0x03}, Bytes{0x11}, Bytes{0x01, 0x00, 0x01}}) {
      Bytes n(bytes), x(bytes + (y.size() == 1 ? 8 : 0));
      for (auto* v : {&n, &x})
        for (auto& b : *v) b = static_cast<unsigned char>(g());
      n[0] |= 0x80;
      n.back() |= 1;
      ExpCall r = modExpCall(x, y, n);
      ASSERT_EQ(r.status, 0);
      Bn expect = newBn();
      BN_mod_exp(expect.get(), bnFromBytes(x).get(), bnFromBytes(y).get(), bnFromBytes(n).get(), bctx.get());
      EXPECT_EQ(r.value.empty() ? std::string("0") : toHex(r.value), text(expect.get())) << bytes << " " << toHex(y);
    }
  }
}

// ---------------------------------------------------------------------------

// A key made by OpenSSL, as big-endian parts.
struct Key {
  Bytes n, e, d, p, q, dp, dq, qinv;
  std::shared_ptr<EVP_PKEY> pkey;
};

Bytes param(EVP_PKEY* pkey, const char* name) {
  BIGNUM* b = nullptr;
  EXPECT_EQ(EVP_PKEY_get_bn_param(pkey, name, &b), 1);
  Bytes out(static_cast<std::size_t>(BN_num_bytes(b)));
  BN_bn2bin(b, out.data());
  BN_clear_free(b);
  return out;
}

Key opensslKey(int bits) {
  EVP_PKEY* pkey = EVP_RSA_gen(static_cast<unsigned>(bits));
  EXPECT_NE(pkey, nullptr);
  Key k{param(pkey, OSSL_PKEY_PARAM_RSA_N),
        param(pkey, OSSL_PKEY_PARAM_RSA_E),
        param(pkey, OSSL_PKEY_PARAM_RSA_D),
        param(pkey, OSSL_PKEY_PARAM_RSA_FACTOR1),
        param(pkey, OSSL_PKEY_PARAM_RSA_FACTOR2),
        param(pkey, OSSL_PKEY_PARAM_RSA_EXPONENT1),
        param(pkey, OSSL_PKEY_PARAM_RSA_EXPONENT2),
        param(pkey, OSSL_PKEY_PARAM_RSA_COEFFICIENT1),
        std::shared_ptr<EVP_PKEY>(pkey, EVP_PKEY_free)};
  return k;
}

// OpenSSL's private operation on its key (raw, by its CRT values), the
// result without leading zero bytes.
Bytes openSslPrivate(const Key& k, const Bytes& x) {
  Bytes in(k.n.size() - x.size(), 0), out(k.n.size());
  in.insert(in.end(), x.begin(), x.end());
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(k.pkey.get(), nullptr);
  std::size_t length = out.size();
  const bool done = ctx != nullptr && EVP_PKEY_decrypt_init(ctx) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1 &&
                    EVP_PKEY_decrypt(ctx, out.data(), &length, in.data(), in.size()) == 1;
  EVP_PKEY_CTX_free(ctx);
  EXPECT_TRUE(done);
  out.resize(length);
  return stripped(out);
}

ExpCall crtExpCall(Bytes x, Bytes d, Bytes p, Bytes q) {
  Out out(p.size() + q.size() + 2);
  TQOCRY_UNIT ux = unit(x), ud = unit(d), up = unit(p), uq = unit(q);
  QoRsaStatus s = QoRsaExpCrt(&ux, &ud, &up, &uq, &out.u);
  return {s, out.value(), out.u.length};
}

struct CrtCall {
  QoRsaStatus status;
  Bytes dp, dq, qinv;
};

CrtCall getCrt(Bytes p, Bytes q, Bytes d) {
  Out dp(p.size() + 1), dq(q.size() + 1), qinv(p.size() + 1);
  TQOCRY_UNIT up = unit(p), uq = unit(q), ud = unit(d);
  QoRsaStatus s = QoRsaGetCrt(&up, &uq, &ud, &dp.u, &dq.u, &qinv.u);
  return {s, dp.value(), dq.value(), qinv.value()};
}

TEST(QoRsaExpCrt, EqualsQoRsaExpOnOpenSslKeys) {
  std::mt19937_64 g(10);
  for (int bits : {512, 1024, 2048}) {
    const Key k = opensslKey(bits);
    for (int i = 0; i < 4; ++i) {
      Bytes x(k.n.size());
      for (auto& b : x) b = static_cast<unsigned char>(g());
      x[0] &= 0x7F;
      ExpCall plain = modExpCall(x, k.d, k.n);
      ExpCall crt = crtExpCall(x, k.d, k.p, k.q);
      ASSERT_EQ(plain.status, 0);
      ASSERT_EQ(crt.status, 0);
      EXPECT_EQ(crt.value, plain.value) << bits;
      // And the public exponent undoes it.
      EXPECT_EQ(modExpCall(crt.value, k.e, k.n).value, stripped(x));
    }
    // The CRT values match OpenSSL's.
    CrtCall c = getCrt(k.p, k.q, k.d);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.dp, k.dp);
    EXPECT_EQ(c.dq, k.dq);
    EXPECT_EQ(c.qinv, k.qinv);
  }
}

// QoRsaExpCrt gives what OpenSSL's own private operation gives on its keys,
// on every path: for 0, 1, n - 1, the primes themselves (inputs that are 0
// modulo one of them) and random inputs.
TEST(QoRsaExpCrt, MatchesOpenSslsPrivateOperation) {
  std::mt19937_64 g(12);
  for (int bits : {1024, 2048}) {
    const Key k = opensslKey(bits);
    Bytes nMinusOne = k.n;
    nMinusOne.back() -= 1;  // n is odd
    std::vector<Bytes> inputs = {{0x00}, {0x01}, nMinusOne, k.p, k.q};
    for (int i = 0; i < 3; ++i) {
      Bytes x(k.n.size() - static_cast<std::size_t>(i));
      for (auto& b : x) b = static_cast<unsigned char>(g());
      x[0] &= 0x7F;
      inputs.push_back(x);
    }
    std::vector<Bytes> expected;
    for (const Bytes& x : inputs) expected.push_back(openSslPrivate(k, x));
    onEveryPath([&] {
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        ExpCall ours = crtExpCall(inputs[i], k.d, k.p, k.q);
        ASSERT_EQ(ours.status, 0) << bits << " " << i;
        EXPECT_EQ(ours.value, expected[i]) << bits << " " << i;
      }
    });
  }
}

TEST(QoRsaExpCrt, RefusesFactorsThatAreNotCoprime) {
  // p = q: no inverse of p modulo q, so no CRT result.
  EXPECT_EQ(crtExpCall({0x05}, {0x07}, {0x0B}, {0x0B}).status, QORSA_ERR_ARITH);
  EXPECT_EQ(crtExpCall({0x05}, {0x07}, {0x06}, {0x0A}).status, QORSA_ERR_ARITH);
  // p = 1: p - 1 is zero.
  EXPECT_EQ(crtExpCall({0x05}, {0x07}, {0x01}, {0x0B}).status, QORSA_ERR_DIVZERO);
  // p = 0 is below 2.
  EXPECT_EQ(crtExpCall({0x05}, {0x07}, {0x00}, {0x0B}).status, QORSA_ERR_ARITH);
  // A small good case: 5^7 mod 77 = 47.
  ExpCall ok = crtExpCall({0x05}, {0x07}, {0x0B}, {0x07});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.value, Bytes{47});
}

TEST(QoRsaGetCrt, EdgeTable) {
  CrtCall c = getCrt({11}, {7}, {43});
  ASSERT_EQ(c.status, 0);
  EXPECT_EQ(c.dp, Bytes{3});
  EXPECT_EQ(c.dq, Bytes{1});
  EXPECT_EQ(c.qinv, Bytes{8});
  // p and q sharing a factor: q has no inverse modulo p.
  EXPECT_EQ(getCrt({12}, {8}, {43}).status, QORSA_ERR_ARITH);
  EXPECT_EQ(getCrt({11}, {11}, {43}).status, QORSA_ERR_ARITH);
  // p = 1: d mod 0.
  EXPECT_EQ(getCrt({1}, {7}, {43}).status, QORSA_ERR_DIVZERO);
  // Malformed units.
  Bytes p = {11}, q = {7}, d = {43}, buf(4);
  TQOCRY_UNIT up = unit(p), uq = unit(q), ud = unit(d), o1{0, buf.data()}, o2 = o1, o3 = o1;
  TQOCRY_UNIT negative{-3, p.data()};
  EXPECT_EQ(QoRsaGetCrt(&negative, &uq, &ud, &o1, &o2, &o3), QORSA_ERR_ARITH);
  EXPECT_EQ(QoRsaGetCrt(&up, &uq, &ud, &o1, nullptr, &o3), QORSA_ERR_ARITH);
}

TEST(QoRsa, CallsOnSeveralThreadsDoNotDisturbOneAnother) {
  const Key k = opensslKey(1024);
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937_64 g(static_cast<unsigned>(t));
      for (int i = 0; i < 10; ++i) {
        Bytes x(k.n.size() - 1);
        for (auto& b : x) b = static_cast<unsigned char>(g());
        ExpCall sig = crtExpCall(x, k.d, k.p, k.q);
        if (sig.status != 0 || modExpCall(sig.value, k.e, k.n).value != stripped(x))
          ++failures[static_cast<std::size_t>(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace

}  // namespace qorsa_test::qorsa32_test
