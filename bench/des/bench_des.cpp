// Throughput of the qodes32 CBC functions against libcrypto's EVP DES-CBC and
// two-key triple DES (DES-EDE-CBC) over the same buffers.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "security/des/qodes32.h"

namespace {

const unsigned char kKey[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef,
                                0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10};

std::vector<unsigned char> data(size_t n) {
  std::vector<unsigned char> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 131 + 7);
  return v;
}

void qodesCbc(benchmark::State& state, bool twoKey) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<unsigned char> in = data(n), out(n), key(kKey, kKey + 16);
  unsigned char iv[8] = {};
  TQOCRY_UNIT k{static_cast<short>(twoKey ? 16 : 8), key.data()};
  TQOCRY_UNIT i{static_cast<short>(n), in.data()};
  for (auto _ : state) {
    TQOCRY_UNIT o{static_cast<short>(n), out.data()};
    const QoDesStatus r = twoKey ? QoDesDblCrypt(0x201, &k, &i, &o, iv) : QoDesCrypt(0x201, &k, &i, &o, iv);
    if (r != QODES_OK) {
      state.SkipWithError("qodes32 refused the call");
      break;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

// One-shot: the context is keyed for every buffer, as the qodes32 calls are.
void evpCbc(benchmark::State& state, const char* name, bool rekey) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<unsigned char> in = data(n), out(n + 16);
  unsigned char iv[8] = {};
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (cipher == nullptr || ctx == nullptr || EVP_EncryptInit_ex(ctx, cipher, nullptr, kKey, iv) != 1) {
    state.SkipWithError("libcrypto cipher unavailable");
  } else {
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    for (auto _ : state) {
      int len = 0;
      if ((rekey && EVP_EncryptInit_ex(ctx, nullptr, nullptr, kKey, iv) != 1) ||
          EVP_EncryptUpdate(ctx, out.data(), &len, in.data(), static_cast<int>(n)) != 1) {
        state.SkipWithError("EVP_EncryptUpdate failed");
        break;
      }
      benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
  }
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(cipher);
}

void BM_QoDesCrypt_CBC(benchmark::State& s) { qodesCbc(s, false); }
void BM_EVP_DES_CBC_rekeyed(benchmark::State& s) { evpCbc(s, "DES-CBC", true); }
void BM_EVP_DES_CBC_streaming(benchmark::State& s) { evpCbc(s, "DES-CBC", false); }
void BM_QoDesDblCrypt_CBC(benchmark::State& s) { qodesCbc(s, true); }
void BM_EVP_DES_EDE_CBC_rekeyed(benchmark::State& s) { evpCbc(s, "DES-EDE-CBC", true); }
void BM_EVP_DES_EDE_CBC_streaming(benchmark::State& s) { evpCbc(s, "DES-EDE-CBC", false); }

#define SIZES ->Arg(64)->Arg(1024)->Arg(16384)->Arg(32760)
BENCHMARK(BM_QoDesCrypt_CBC) SIZES;
BENCHMARK(BM_EVP_DES_CBC_rekeyed) SIZES;
BENCHMARK(BM_EVP_DES_CBC_streaming) SIZES;
BENCHMARK(BM_QoDesDblCrypt_CBC) SIZES;
BENCHMARK(BM_EVP_DES_EDE_CBC_rekeyed) SIZES;
BENCHMARK(BM_EVP_DES_EDE_CBC_streaming) SIZES;

}  // namespace

int main(int argc, char** argv) {
  // Single DES lives in libcrypto's legacy provider.
  OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
  OSSL_PROVIDER* deflt = OSSL_PROVIDER_load(nullptr, "default");
  if (legacy == nullptr || deflt == nullptr)
    std::fprintf(stderr, "bench_des: cannot load the legacy/default providers\n");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (legacy) OSSL_PROVIDER_unload(legacy);
  if (deflt) OSSL_PROVIDER_unload(deflt);
  return 0;
}
