// Staged MD5 and SHA-1 as the secure-file layer runs them (16 KiB stages
// through a crypto block of the environment), beside libcrypto's EVP MD5 and
// SHA-1 fed the same stages, over one 64 MiB buffer. (libcrypto's headers
// and the ASN.1 classes share type names: the EVP side is in evp_digests.cpp.)
//
// OneMegabyteVersusOpenSsl/<digest>: the digest of 1 MiB in one call
// (CDigestAlg::digest) beside EVP_Digest, after checking that both give the
// same value, in alternating rounds (bench/common/pairedtiming.h); the ratio
// is of the times, so the throughput ratio is its inverse.
//
// QoMd5OneBlockACallVersusOpenSsl: qomd532's MD5 over 1 MiB, fed a block a
// call, beside EVP_Digest's MD5.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "bench/digests/evp_digests.h"
#include "platform/qomd5/qomd5.h"
#include "security/cryptoenv/qocry32.h"

namespace {

const std::vector<unsigned char>& buffer() {
  static const std::vector<unsigned char> data = [] {
    std::vector<unsigned char> v(kBuffer);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<unsigned char>(i * 131 + (i >> 13));
    return v;
  }();
  return data;
}

// FIRST, NEXT ... LAST: each stage replaces the block's bytes by the next
// portion, as the security module does with its digest state.
void staged(benchmark::State& state, const char* name) {
  const auto& data = buffer();
  std::unique_ptr<CDigestAlg> alg(CDigestAlg::NewDigestAlg(JString(name)));
  CCryptoEnv env(JString("BenchEnv"));
  env.digestAlg(alg.get());
  for (auto _ : state) {
    CCryptoBlock block(&env, static_cast<int>(kStage));
    for (size_t at = 0; at < kBuffer; at += kStage) {
      block.set(data.data() + at, kStage);
      const EQO_STAGE stage = at == 0 ? FIRST : at + kStage == kBuffer ? LAST : NEXT;
      if (block.digest(stage) != 0) {
        state.SkipWithError("digest stage refused");
        return;
      }
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBuffer));
}

void BM_CMD5Alg_Staged16K(benchmark::State& s) { staged(s, "MD5"); }
void BM_EVP_MD5_Staged16K(benchmark::State& s) { evpStaged(s, "MD5", buffer()); }
void BM_CSHA1Alg_Staged16K(benchmark::State& s) { staged(s, "SHA-1"); }
void BM_EVP_SHA1_Staged16K(benchmark::State& s) { evpStaged(s, "SHA1", buffer()); }

BENCHMARK(BM_CMD5Alg_Staged16K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EVP_MD5_Staged16K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSHA1Alg_Staged16K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EVP_SHA1_Staged16K)->Unit(benchmark::kMillisecond);

// One call over 1 MiB, ours beside EVP_Digest: name is the digest's name for
// CDigestAlg, evpName for libcrypto.
void oneMegabyte(benchmark::State& state, const char* name, const char* evpName) {
  constexpr unsigned int kLength = 1u << 20;
  CDataBlock in(buffer().data(), kLength), out;
  std::unique_ptr<CDigestAlg> alg(CDigestAlg::NewDigestAlg(JString(name)));
  unsigned char theirs[64];
  auto runOurs = [&] { return alg->digest(in, out); };
  auto runTheirs = [&] { return evpDigest(evpName, buffer().data(), kLength, theirs); };
  const unsigned int length = runTheirs();
  if (runOurs() != 0 || length == 0 || out.length() != length || std::memcmp(out.data(), theirs, length) != 0) {
    state.SkipWithError("the two digests differ");
    return;
  }
  bench::pairedRounds(state, 4, "qocry32_us", runOurs, runTheirs);
}

void BM_OneMegabyteVersusOpenSsl_MD5(benchmark::State& s) { oneMegabyte(s, "MD5", "MD5"); }
void BM_OneMegabyteVersusOpenSsl_SHA1(benchmark::State& s) { oneMegabyte(s, "SHA-1", "SHA1"); }

BENCHMARK(BM_OneMegabyteVersusOpenSsl_MD5)->Iterations(61)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneMegabyteVersusOpenSsl_SHA1)->Iterations(61)->Unit(benchmark::kMicrosecond);

// qomd532 itself over 1 MiB, one block a call (QoMd5_update with 512 bits)
// and the empty final portion, beside EVP_Digest's MD5, after checking that
// both give the same value; the ratio is of the times.
void BM_QoMd5OneBlockACallVersusOpenSsl(benchmark::State& state) {
  constexpr unsigned int kLength = 1u << 20;
  const unsigned char* data = buffer().data();
  unsigned char ours[16], theirs[16];
  auto runOurs = [&] {
    MDstruct ctx;
    QoMd5_begin(&ctx);
    for (unsigned int at = 0; at < kLength; at += 64) QoMd5_update(&ctx, data + at, 512);
    QoMd5_update(&ctx, data + kLength, 0);
    for (int i = 0; i < 16; ++i) ours[i] = static_cast<unsigned char>(ctx.buffer[i / 4] >> (8 * (i % 4)));
    return ours[0];
  };
  auto runTheirs = [&] { return evpDigest("MD5", data, kLength, theirs); };
  runOurs();
  if (runTheirs() != 16 || std::memcmp(ours, theirs, 16) != 0) {
    state.SkipWithError("the two digests differ");
    return;
  }
  bench::pairedRounds(state, 4, "qomd532_us", runOurs, runTheirs);
}
BENCHMARK(BM_QoMd5OneBlockACallVersusOpenSsl)->Iterations(61)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
