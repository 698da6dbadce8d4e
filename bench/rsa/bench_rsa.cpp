// qorsa32 beside OpenSSL's RSA on the same keys: the private operation with and
// without the Chinese remainder theorem, the public operation, and key
// generation at 1024 and 2048 bits. Read the ratios pairwise:
//   QoRsaExpCrt/N     : OpenSslPrivateCrt/N  (OpenSSL's RSA, CRT, with blinding)
//   QoRsaExpPrivate/N : OpenSslBnModExp/N    (the same d^x mod n, no CRT)
//   QoRsaExpPublic/N  : OpenSslPublic/N
//   QoRsaGenKey/N     : OpenSslGenKey/N      (different prime constructions)
// CrtVersusOpenSsl/N/K runs both private operations in alternating rounds on
// one key, K = 0 a key of QoRsaGenKey (primes of unequal size), K = 1 a key of
// OpenSSL (primes of equal size), after checking that both give the same
// bytes. Its counters are the medians of the rounds: the CPU time per call of
// each side and the ratio QoRsaExpCrt / OpenSSL with its lowest and highest
// value. PublicVersusOpenSsl/N/K does the same for the public operation
// (e = 65537): QoRsaExp beside OpenSSL's raw public operation.
//
// qorsa32 takes the fastest arithmetic path of the processor; QORSA32_PATH=
// portable, adx or ifma forces one. OpenSSL's own choice follows the
// processor too: OPENSSL_ia32cap=:~0x200000 hides AVX-512 IFMA from it, as
// on a processor without those units (beside the adx path), and
// OPENSSL_ia32cap=:~0x280100 hides ADX and BMI2 as well (beside the portable
// path). Both settings appear in the context printed before the results.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "security/rsa/qorsa32.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Key {
  Bytes n, e, d, p, q, dp, dq, qinv;
  EVP_PKEY* pkey = nullptr;
  Bytes input;  // a value below n, as long as n
};

Bytes value(const Bytes& buffer, const TQOCRY_UNIT& u) { return Bytes(buffer.begin(), buffer.begin() + u.length); }

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_rsa: %s failed\n", what);
    std::exit(1);
  }
}

// One key per size, made by qorsa32 and handed to OpenSSL as well.
Key& keyOf(int bits) {
  static std::map<int, Key> keys;
  auto it = keys.find(bits);
  if (it != keys.end()) return it->second;
  Key k;
  const std::size_t room = static_cast<std::size_t>(bits) / 8 + 2;
  Bytes n(room), e(room), d(room), p(room), q(room);
  TQOCRY_UNIT un{0, n.data()}, ue{0, e.data()}, ud{0, d.data()}, up{0, p.data()}, uq{0, q.data()};
  require(QoRsaGenKey(static_cast<short>(bits), nullptr, nullptr, QORSA_EXP_F4, &un, &ue, &ud, &up, &uq) == 0,
          "QoRsaGenKey");
  k.n = value(n, un), k.e = value(e, ue), k.d = value(d, ud), k.p = value(p, up), k.q = value(q, uq);
  Bytes dp(room), dq(room), qinv(room);
  TQOCRY_UNIT udp{0, dp.data()}, udq{0, dq.data()}, uqi{0, qinv.data()};
  TQOCRY_UNIT ip{static_cast<short>(k.p.size()), k.p.data()}, iq{static_cast<short>(k.q.size()), k.q.data()},
      id{static_cast<short>(k.d.size()), k.d.data()};
  require(QoRsaGetCrt(&ip, &iq, &id, &udp, &udq, &uqi) == 0, "QoRsaGetCrt");
  k.dp = value(dp, udp), k.dq = value(dq, udq), k.qinv = value(qinv, uqi);

  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  std::vector<BIGNUM*> bns;
  auto push = [&](const char* name, const Bytes& v) {
    bns.push_back(BN_bin2bn(v.data(), static_cast<int>(v.size()), nullptr));
    OSSL_PARAM_BLD_push_BN(bld, name, bns.back());
  };
  push(OSSL_PKEY_PARAM_RSA_N, k.n);
  push(OSSL_PKEY_PARAM_RSA_E, k.e);
  push(OSSL_PKEY_PARAM_RSA_D, k.d);
  push(OSSL_PKEY_PARAM_RSA_FACTOR1, k.p);
  push(OSSL_PKEY_PARAM_RSA_FACTOR2, k.q);
  push(OSSL_PKEY_PARAM_RSA_EXPONENT1, k.dp);
  push(OSSL_PKEY_PARAM_RSA_EXPONENT2, k.dq);
  push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, k.qinv);
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  require(EVP_PKEY_fromdata_init(ctx) == 1 && EVP_PKEY_fromdata(ctx, &k.pkey, EVP_PKEY_KEYPAIR, params) == 1,
          "EVP_PKEY_fromdata");
  EVP_PKEY_CTX_free(ctx);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  for (BIGNUM* b : bns) BN_free(b);

  k.input.resize(k.n.size());
  for (std::size_t i = 0; i < k.input.size(); ++i) k.input[i] = static_cast<unsigned char>(i * 131 + 7);
  k.input[0] = 0x01;
  return keys.emplace(bits, std::move(k)).first->second;
}

// One key per size made by OpenSSL, its parts read back as bytes.
Key& openSslKeyOf(int bits) {
  static std::map<int, Key> keys;
  auto it = keys.find(bits);
  if (it != keys.end()) return it->second;
  Key k;
  k.pkey = EVP_RSA_gen(static_cast<unsigned>(bits));
  require(k.pkey != nullptr, "EVP_RSA_gen");
  auto part = [&](const char* name) {
    BIGNUM* b = nullptr;
    require(EVP_PKEY_get_bn_param(k.pkey, name, &b) == 1, "EVP_PKEY_get_bn_param");
    Bytes v(static_cast<std::size_t>(BN_num_bytes(b)));
    BN_bn2bin(b, v.data());
    BN_free(b);
    return v;
  };
  k.n = part(OSSL_PKEY_PARAM_RSA_N), k.e = part(OSSL_PKEY_PARAM_RSA_E), k.d = part(OSSL_PKEY_PARAM_RSA_D);
  k.p = part(OSSL_PKEY_PARAM_RSA_FACTOR1), k.q = part(OSSL_PKEY_PARAM_RSA_FACTOR2);
  k.dp = part(OSSL_PKEY_PARAM_RSA_EXPONENT1), k.dq = part(OSSL_PKEY_PARAM_RSA_EXPONENT2);
  k.qinv = part(OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
  k.input.resize(k.n.size());
  for (std::size_t i = 0; i < k.input.size(); ++i) k.input[i] = static_cast<unsigned char>(i * 131 + 7);
  k.input[0] = 0x01;
  return keys.emplace(bits, std::move(k)).first->second;
}

TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

Bytes withoutLeadingZeros(const unsigned char* p, std::size_t n) {
  std::size_t i = 0;
  while (i < n && p[i] == 0) ++i;
  return Bytes(p + i, p + n);
}

// Alternating rounds of QoRsaExpCrt and OpenSSL's private operation (raw, CRT)
// on the same key and input; each benchmark iteration is one round.
void CrtVersusOpenSslBench(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  Key& k = state.range(1) == 0 ? keyOf(bits) : openSslKeyOf(bits);
  const int batch = bits <= 1024 ? 16 : 4;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(k.pkey, nullptr);
  require(EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1,
          "EVP_PKEY_decrypt_init");
  Bytes ours(k.n.size() + 2), theirs(k.n.size());
  TQOCRY_UNIT x = unit(k.input), d = unit(k.d), p = unit(k.p), q = unit(k.q);
  auto runOurs = [&] {
    TQOCRY_UNIT o{0, ours.data()};
    require(QoRsaExpCrt(&x, &d, &p, &q, &o) == 0, "QoRsaExpCrt");
    return o.length;
  };
  auto runTheirs = [&] {
    std::size_t len = theirs.size();
    require(EVP_PKEY_decrypt(ctx, theirs.data(), &len, k.input.data(), k.input.size()) == 1, "EVP_PKEY_decrypt");
    return len;
  };
  const short oursLength = runOurs();
  const std::size_t theirsLength = runTheirs();
  require(Bytes(ours.begin(), ours.begin() + oursLength) == withoutLeadingZeros(theirs.data(), theirsLength),
          "the same result on both sides");

  bench::pairedRounds(state, batch, "qorsa_us", runOurs, runTheirs);
  EVP_PKEY_CTX_free(ctx);
}

// Alternating rounds of QoRsaExp with the public exponent (65537) and
// OpenSSL's raw public operation on the same key and input.
void PublicVersusOpenSslBench(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  Key& k = state.range(1) == 0 ? keyOf(bits) : openSslKeyOf(bits);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(k.pkey, nullptr);
  require(EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1,
          "EVP_PKEY_encrypt_init");
  Bytes ours(k.n.size() + 2), theirs(k.n.size());
  TQOCRY_UNIT x = unit(k.input), e = unit(k.e), n = unit(k.n);
  auto runOurs = [&] {
    TQOCRY_UNIT o{0, ours.data()};
    require(QoRsaExp(&x, &e, &n, &o) == 0, "QoRsaExp");
    return o.length;
  };
  auto runTheirs = [&] {
    std::size_t len = theirs.size();
    require(EVP_PKEY_encrypt(ctx, theirs.data(), &len, k.input.data(), k.input.size()) == 1, "EVP_PKEY_encrypt");
    return len;
  };
  const short oursLength = runOurs();
  const std::size_t theirsLength = runTheirs();
  require(Bytes(ours.begin(), ours.begin() + oursLength) == withoutLeadingZeros(theirs.data(), theirsLength),
          "the same result on both sides");

  bench::pairedRounds(state, 64, "qorsa_us", runOurs, runTheirs);
  EVP_PKEY_CTX_free(ctx);
}

void QoRsaExpCrtBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  Bytes out(k.n.size() + 2);
  TQOCRY_UNIT x = unit(k.input), d = unit(k.d), p = unit(k.p), q = unit(k.q);
  for (auto _ : state) {
    TQOCRY_UNIT o{0, out.data()};
    require(QoRsaExpCrt(&x, &d, &p, &q, &o) == 0, "QoRsaExpCrt");
    benchmark::DoNotOptimize(out.data());
  }
}

void QoRsaExpPrivateBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  Bytes out(k.n.size() + 2);
  TQOCRY_UNIT x = unit(k.input), d = unit(k.d), n = unit(k.n);
  for (auto _ : state) {
    TQOCRY_UNIT o{0, out.data()};
    require(QoRsaExp(&x, &d, &n, &o) == 0, "QoRsaExp");
    benchmark::DoNotOptimize(out.data());
  }
}

void QoRsaExpPublicBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  Bytes out(k.n.size() + 2);
  TQOCRY_UNIT x = unit(k.input), e = unit(k.e), n = unit(k.n);
  for (auto _ : state) {
    TQOCRY_UNIT o{0, out.data()};
    require(QoRsaExp(&x, &e, &n, &o) == 0, "QoRsaExp");
    benchmark::DoNotOptimize(out.data());
  }
}

void QoRsaGenKeyBench(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  const std::size_t room = static_cast<std::size_t>(bits) / 8 + 2;
  Bytes n(room), e(room), d(room), p(room), q(room);
  for (auto _ : state) {
    TQOCRY_UNIT un{0, n.data()}, ue{0, e.data()}, ud{0, d.data()}, up{0, p.data()}, uq{0, q.data()};
    require(QoRsaGenKey(static_cast<short>(bits), nullptr, nullptr, QORSA_EXP_F4, &un, &ue, &ud, &up, &uq) == 0,
            "QoRsaGenKey");
  }
}

// OpenSSL's raw RSA (no padding): the private operation uses CRT and blinding.
void OpenSslPrivateCrtBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(k.pkey, nullptr);
  require(EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1,
          "EVP_PKEY_decrypt_init");
  Bytes out(k.n.size());
  for (auto _ : state) {
    std::size_t len = out.size();
    require(EVP_PKEY_decrypt(ctx, out.data(), &len, k.input.data(), k.input.size()) == 1, "EVP_PKEY_decrypt");
    benchmark::DoNotOptimize(out.data());
  }
  EVP_PKEY_CTX_free(ctx);
}

void OpenSslPublicBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(k.pkey, nullptr);
  require(EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1,
          "EVP_PKEY_encrypt_init");
  Bytes out(k.n.size());
  for (auto _ : state) {
    std::size_t len = out.size();
    require(EVP_PKEY_encrypt(ctx, out.data(), &len, k.input.data(), k.input.size()) == 1, "EVP_PKEY_encrypt");
    benchmark::DoNotOptimize(out.data());
  }
  EVP_PKEY_CTX_free(ctx);
}

// x^d mod n without CRT, as OpenSSL's RSA computes it when CRT is not
// available (constant-time Montgomery exponentiation).
void OpenSslBnModExpBench(benchmark::State& state) {
  Key& k = keyOf(static_cast<int>(state.range(0)));
  BN_CTX* ctx = BN_CTX_new();
  BIGNUM* x = BN_bin2bn(k.input.data(), static_cast<int>(k.input.size()), nullptr);
  BIGNUM* d = BN_bin2bn(k.d.data(), static_cast<int>(k.d.size()), nullptr);
  BIGNUM* n = BN_bin2bn(k.n.data(), static_cast<int>(k.n.size()), nullptr);
  BIGNUM* r = BN_new();
  BN_MONT_CTX* mont = BN_MONT_CTX_new();
  BN_MONT_CTX_set(mont, n, ctx);
  for (auto _ : state) require(BN_mod_exp_mont_consttime(r, x, d, n, ctx, mont) == 1, "BN_mod_exp_mont_consttime");
  BN_MONT_CTX_free(mont);
  BN_free(r);
  BN_free(n);
  BN_free(d);
  BN_free(x);
  BN_CTX_free(ctx);
}

void OpenSslGenKeyBench(benchmark::State& state) {
  const unsigned bits = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    EVP_PKEY* pkey = EVP_RSA_gen(bits);
    require(pkey != nullptr, "EVP_RSA_gen");
    EVP_PKEY_free(pkey);
  }
}

}  // namespace

BENCHMARK(CrtVersusOpenSslBench)
    ->Name("CrtVersusOpenSsl")
    ->ArgsProduct({{1024, 2048}, {0, 1}})
    ->Iterations(61)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PublicVersusOpenSslBench)
    ->Name("PublicVersusOpenSsl")
    ->ArgsProduct({{1024, 2048}, {0, 1}})
    ->Iterations(61)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(QoRsaExpCrtBench)->Name("QoRsaExpCrt")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSslPrivateCrtBench)->Name("OpenSslPrivateCrt")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(QoRsaExpPrivateBench)->Name("QoRsaExpPrivate")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSslBnModExpBench)->Name("OpenSslBnModExp")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(QoRsaExpPublicBench)->Name("QoRsaExpPublic")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSslPublicBench)->Name("OpenSslPublic")->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(QoRsaGenKeyBench)->Name("QoRsaGenKey")->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSslGenKeyBench)->Name("OpenSslGenKey")->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const char* path = std::getenv("QORSA32_PATH");
  const char* cap = std::getenv("OPENSSL_ia32cap");
  benchmark::AddCustomContext("QORSA32_PATH", path != nullptr ? path : "(not set: the fastest path)");
  benchmark::AddCustomContext("OPENSSL_ia32cap", cap != nullptr ? cap : "(not set)");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
