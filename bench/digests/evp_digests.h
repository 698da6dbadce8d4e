// The libcrypto side of the digest benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

constexpr std::size_t kBuffer = 64u << 20;  // the buffer digested per iteration
constexpr unsigned int kStage = 16u << 10;  // one stage

// EVP_DigestInit, one EVP_DigestUpdate per stage, EVP_DigestFinal over the
// buffer with the digest of that name ("MD5", "SHA1").
void evpStaged(benchmark::State& state, const char* name, const std::vector<unsigned char>& data);

// The digest of that name over n bytes in one EVP_Digest call, into value;
// its length, 0 on a failure. The digest is fetched once per name.
unsigned int evpDigest(const char* name, const unsigned char* data, std::size_t n, unsigned char* value);
