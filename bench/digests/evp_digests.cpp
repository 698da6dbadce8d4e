#include "bench/digests/evp_digests.h"

#include <openssl/evp.h>

#include <map>
#include <string>

void evpStaged(benchmark::State& state, const char* name, const std::vector<unsigned char>& data) {
  EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char value[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (md == nullptr || ctx == nullptr) state.SkipWithError("libcrypto digest unavailable");
  for (auto _ : state) {
    bool ok = EVP_DigestInit_ex(ctx, md, nullptr) == 1;
    for (std::size_t at = 0; ok && at < kBuffer; at += kStage)
      ok = EVP_DigestUpdate(ctx, data.data() + at, kStage) == 1;
    if (!ok || EVP_DigestFinal_ex(ctx, value, &len) != 1) {
      state.SkipWithError("libcrypto digest failed");
      break;
    }
    benchmark::DoNotOptimize(value);
  }
  EVP_MD_CTX_free(ctx);
  EVP_MD_free(md);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBuffer));
}

unsigned int evpDigest(const char* name, const unsigned char* data, std::size_t n, unsigned char* value) {
  static std::map<std::string, EVP_MD*> fetched;
  EVP_MD*& md = fetched[name];
  if (md == nullptr) md = EVP_MD_fetch(nullptr, name, nullptr);
  unsigned int len = 0;
  return md != nullptr && EVP_Digest(data, n, value, &len, md, nullptr) == 1 ? len : 0;
}
