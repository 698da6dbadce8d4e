// The key generator's screen: the bit-level DES key schedule.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <gtest/gtest.h>
#include <openssl/des.h>

#include <cstring>
#include <set>

#include "security/des/des_schedule.h"
#include "security/des/tests/test_util.h"

namespace qodes_test::schedule_test {

namespace {

// FIPS 74 weak and semi-weak keys.
const char* const kWeak[] = {"0101010101010101", "fefefefefefefefe", "e0e0e0e0f1f1f1f1", "1f1f1f1f0e0e0e0e"};
const char* const kSemiWeak[] = {"01fe01fe01fe01fe", "fe01fe01fe01fe01", "1fe01fe00ef10ef1", "e01fe01ff10ef10e",
                                 "01e001e001f101f1", "e001e001f101f101", "1ffe1ffe0efe0efe", "fe1ffe1ffe0efe0e",
                                 "011f011f010e010e", "1f011f010e010e01", "e0fee0fef1fef1fe", "fee0fee0fef1fef1"};
// Some of the possibly weak keys, whose schedules hold four distinct round keys.
const char* const kPossiblyWeak[] = {"1f1f01010e0e0101", "01011f1f01010e0e", "e00101e0f10101f1", "fefe1f1ffefe0e0e"};

int distinct(const char* hex) {
  Bytes k = fromHex(hex);
  return qodes::distinctRoundKeys(k.data());
}

// The same count taken from libcrypto's schedule, whose round keys are the
// FIPS ones in another bit order.
int opensslDistinct(const Bytes& key) {
  DES_cblock k;
  std::memcpy(k, key.data(), 8);
  DES_key_schedule ks;
  DES_set_key_unchecked(&k, &ks);
  std::set<std::string> seen;
  for (const auto& rk : ks.ks) seen.insert(std::string(reinterpret_cast<const char*>(rk.cblock), 8));
  return static_cast<int>(seen.size());
}

TEST(QoDesSchedule, WorkedExampleRoundKeys) {
  // Key 133457799BBCDFF1, round keys 1 and 16 of the standard worked example.
  const Bytes key = fromHex("133457799bbcdff1");
  const auto rk = qodes::roundKeys(key.data());
  EXPECT_EQ(rk[0], 0x1b02effc7072ull);
  EXPECT_EQ(rk[15], 0xcb3d8b0e17f5ull);
}

TEST(QoDesSchedule, CountsRepeatedRoundKeys) {
  for (const char* k : kWeak) EXPECT_EQ(distinct(k), 1) << k;
  for (const char* k : kSemiWeak) EXPECT_EQ(distinct(k), 2) << k;
  for (const char* k : kPossiblyWeak) EXPECT_EQ(distinct(k), 4) << k;
  EXPECT_EQ(distinct("0123456789abcdef"), 16);
  // Parity bits take no part.
  EXPECT_EQ(distinct("0000000000000000"), 1);
  EXPECT_EQ(distinct("1e1e1e1e0f0f0f0f"), 1);
}

TEST(QoDesSchedule, AgreesWithLibcryptoSchedule) {
  std::vector<Bytes> keys;
  for (const char* k : kWeak) keys.push_back(fromHex(k));
  for (const char* k : kSemiWeak) keys.push_back(fromHex(k));
  for (const char* k : kPossiblyWeak) keys.push_back(fromHex(k));
  for (std::uint32_t s = 0; s < 500; ++s) keys.push_back(pattern(8, s));
  for (const Bytes& key : keys) EXPECT_EQ(qodes::distinctRoundKeys(key.data()), opensslDistinct(key)) << toHex(key);
}

}  // namespace

}  // namespace qodes_test::schedule_test
