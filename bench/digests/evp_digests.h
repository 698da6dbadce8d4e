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
