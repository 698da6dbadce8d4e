// The qodes32 CBC functions beside libcrypto's EVP DES-CBC and two-key triple
// DES (DES-EDE-CBC) over the same buffers, in paired rounds: EVP keyed for
// every buffer, as the qodes32 calls are, and EVP keyed once and streamed.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "security/des/qodes32.h"

namespace {

const unsigned char kKey[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef,
                                0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10};

std::vector<unsigned char> data(size_t n) {
  std::vector<unsigned char> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 131 + 7);
  return v;
}

// One DES-CBC (or two-key triple DES) encryption of a buffer with qodes32,
// keyed for the call.
class Qodes {
 public:
  Qodes(std::size_t n, bool twoKey) : in_(data(n)), out_(n), key_(kKey, kKey + 16), twoKey_(twoKey) {}
  bool Run() {
    unsigned char iv[8] = {};
    TQOCRY_UNIT k{static_cast<short>(twoKey_ ? 16 : 8), key_.data()};
    TQOCRY_UNIT i{static_cast<short>(in_.size()), in_.data()};
    TQOCRY_UNIT o{static_cast<short>(out_.size()), out_.data()};
    const QoDesStatus r = twoKey_ ? QoDesDblCrypt(0x201, &k, &i, &o, iv) : QoDesCrypt(0x201, &k, &i, &o, iv);
    benchmark::DoNotOptimize(out_.data());
    return r == QODES_OK;
  }
  const std::vector<unsigned char>& Out() const { return out_; }

 private:
  std::vector<unsigned char> in_, out_, key_;
  bool twoKey_;
};

// The same encryption with libcrypto's EVP: keyed for every buffer as the
// qodes32 calls are (`rekey`), or keyed once and streamed.
class Evp {
 public:
  Evp(std::size_t n, const char* name, bool rekey)
      : in_(data(n)),
        out_(n + 16),
        rekey_(rekey),
        cipher_(EVP_CIPHER_fetch(nullptr, name, nullptr)),
        ctx_(EVP_CIPHER_CTX_new()) {
    const unsigned char iv[8] = {};
    ok_ = cipher_ != nullptr && ctx_ != nullptr && EVP_EncryptInit_ex(ctx_, cipher_, nullptr, kKey, iv) == 1;
    if (ok_) EVP_CIPHER_CTX_set_padding(ctx_, 0);
  }
  ~Evp() {
    EVP_CIPHER_CTX_free(ctx_);
    EVP_CIPHER_free(cipher_);
  }
  Evp(const Evp&) = delete;
  Evp& operator=(const Evp&) = delete;
  bool Ok() const { return ok_; }
  bool Run() {
    const unsigned char iv[8] = {};
    int len = 0;
    if (rekey_ && EVP_EncryptInit_ex(ctx_, nullptr, nullptr, kKey, iv) != 1) return false;
    const bool done = EVP_EncryptUpdate(ctx_, out_.data(), &len, in_.data(), static_cast<int>(in_.size())) == 1;
    benchmark::DoNotOptimize(out_.data());
    return done;
  }
  std::vector<unsigned char> Out() const { return {out_.begin(), out_.end() - 16}; }

 private:
  std::vector<unsigned char> in_, out_;
  bool rekey_;
  bool ok_ = false;
  EVP_CIPHER* cipher_;
  EVP_CIPHER_CTX* ctx_;
};

// qodes32 beside EVP in paired rounds (bench/common/pairedtiming.h): a batch
// of encryptions of each side a round, about 256 KiB of data; "ratio" is
// qodes32's time over EVP's. The two give the same cipher text.
void paired(benchmark::State& state, const char* name, bool twoKey, bool rekey) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  Qodes ours(n, twoKey);
  Evp theirs(n, name, rekey);
  if (!theirs.Ok()) {
    state.SkipWithError("libcrypto cipher unavailable");
    return;
  }
  if (!ours.Run() || !theirs.Run() || (rekey && ours.Out() != theirs.Out())) {
    state.SkipWithError("qodes32 and EVP disagree");
    return;
  }
  const int batch = static_cast<int>(std::max<std::size_t>(1, 262144 / n));
  bench::pairedRounds(
      state, batch, "qodes32_us", [&] { return ours.Run(); }, [&] { return theirs.Run(); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * batch * static_cast<int64_t>(n));
}

void BM_DES_CBC_rekeyed(benchmark::State& s) { paired(s, "DES-CBC", false, true); }
void BM_DES_CBC_streaming(benchmark::State& s) { paired(s, "DES-CBC", false, false); }
void BM_DES_EDE_CBC_rekeyed(benchmark::State& s) { paired(s, "DES-EDE-CBC", true, true); }
void BM_DES_EDE_CBC_streaming(benchmark::State& s) { paired(s, "DES-EDE-CBC", true, false); }

#define SIZES ->Arg(64)->Arg(1024)->Arg(16384)->Arg(32760)->Iterations(31)
BENCHMARK(BM_DES_CBC_rekeyed) SIZES;
BENCHMARK(BM_DES_CBC_streaming) SIZES;
BENCHMARK(BM_DES_EDE_CBC_rekeyed) SIZES;
BENCHMARK(BM_DES_EDE_CBC_streaming) SIZES;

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
