// The random generators: the pool, its refills and read position, setup and
// its refusals, first seeds that differ however empty the dialog's data,
// one s_pRNG per thread, the DES generator's lengths, and RSA key generation
// fed by the generator, checked by the openssl tool.
#include <gtest/gtest.h>

#include <cstring>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "security/cryptoenv/tests/cryptotest.h"

namespace randgen_test {

namespace {

// A generator's environment as the security module binds it: SHA-1 or MD5,
// the PKCS stream padding, and a DES key of its own in CBC mode.
struct RngFixture : ::testing::Test {
  RngFixture() {
    env.threadStatus(&status);
    env.symAlg(&des);
    env.strPadAlg(&pkcs);
    env.digestAlg(&md5);
    env.keyMode(CCryptoEnv::CBC);
    key = std::make_unique<CDESKey>(&env, &des, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  }
  CThreadStatus status;
  CDESAlg des;
  CPkcsPadAlg pkcs;
  CMD5Alg md5;
  CCryptoEnv env{JString("RngEnv")};
  // Made once the environment is set up, since a key clones it.
  std::unique_ptr<CDESKey> key;
};

using SimpleRNG = RngFixture;

Bytes pooled(const CSimpleRNG& rng, std::size_t from, std::size_t n) {
  const unsigned char* p = rng.pool().data() + from;
  return Bytes(p, p + n);
}

TEST_F(SimpleRNG, RequestsOf513BitsAndTheirRefills) {
  CSimpleRNG rng(CSimpleRNG::SeedFromMem);
  rng.setup(&env, key.get());
  TQORSA_RANDSOURCE source = rng.qorsaRandSource();
  ASSERT_EQ(source, &CSimpleRNG::QoRsaRandSource);
  for (int call = 0; call < 12; ++call) {
    SCOPED_TRACE(call);
    const short before = rng.readPosition();
    const Bytes oldUnused = pooled(rng, before, rng.pool().length() - before);
    // A refill adds 24 bytes (an MD5 value under the PKCS padding), so
    // fewer than 65 always remain after a request, and each one refills.
    ASSERT_LT(oldUnused.size(), 65u);
    unsigned short buffer[40];
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(source(513, buffer), 0);
    const auto* got = reinterpret_cast<const unsigned char*>(buffer);
    EXPECT_EQ(got[65], 0xEE) << "65 bytes, no more";
    // The unused bytes first, then whole refills, read from 0.
    EXPECT_EQ(rng.readPosition(), 65);
    EXPECT_EQ(pooled(rng, 0, oldUnused.size()), oldUnused);
    const std::size_t added = rng.pool().length() - oldUnused.size();
    EXPECT_EQ(added % 24, 0u);
    EXPECT_LT(added - 24, 65 - oldUnused.size()) << "no refill more than needed";
    EXPECT_EQ(Bytes(got, got + 65), pooled(rng, 0, 65));
  }
}

TEST_F(SimpleRNG, TwoSmallRequestsDifferAndTheSecondNeedsNoRefill) {
  CSimpleRNG rng(CSimpleRNG::SeedFromMem);
  rng.setup(&env, key.get());
  CDataBlock a, b;
  ASSERT_EQ(rng.genRand(a, 8), 0);
  const Bytes pool = bytesOf(rng.pool());
  ASSERT_EQ(rng.genRand(b, 8), 0);
  EXPECT_EQ(a.length(), 8u);
  EXPECT_NE(bytesOf(a), bytesOf(b));
  EXPECT_EQ(bytesOf(rng.pool()), pool);
  EXPECT_EQ(rng.readPosition(), 16);
  EXPECT_EQ(CSimpleRNG::s_pRNG, &rng);
}

TEST_F(SimpleRNG, SetupBindsOnce) {
  CCryptoEnv noDigest(JString("NoDigest"));  // every noise digest fails there
  CSimpleRNG first(CSimpleRNG::SeedFromMem), second(CSimpleRNG::SeedFromMem);
  first.setup(nullptr, key.get());
  first.setup(&env, key.get());
  first.setup(&noDigest, key.get());
  second.setup(&noDigest, key.get());
  second.setup(&env, key.get());
  CDataBlock out;
  EXPECT_EQ(first.genRand(out, 8), 0) << "the first environment stays";
  EXPECT_EQ(second.genRand(out, 8), 5);
}

TEST_F(SimpleRNG, RefusalsLeaveOutAndPoolAlone) {
  CSimpleRNG bare(CSimpleRNG::SeedFromUser);
  CDataBlock out = block(hex("AB"));
  EXPECT_EQ(bare.genRand(out, 8), 5);
  EXPECT_EQ(bytesOf(out), hex("AB"));
  EXPECT_EQ(bare.qorsaRandSource(), nullptr);

  // A stretching key whose algorithm refuses: the pool stays as it was.
  CIdeaAlg idea;
  CIdeaKey refusing(&env, &idea, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  CSimpleRNG rng(CSimpleRNG::SeedFromMem);
  rng.setup(&env, &refusing);
  EXPECT_EQ(rng.genRand(out, 8), 5);
  EXPECT_EQ(rng.pool().length(), 0u);
  EXPECT_EQ(rng.readPosition(), 0);
}

TEST_F(SimpleRNG, FirstSeedsDifferWithoutDialogData) {
  // No dialog host: the dialog ends at once with nothing collected, and the
  // operating system's bytes make every first seed its own.
  ASSERT_EQ(SetSeedDialogHost(nullptr), nullptr);
  const Bytes seedData = bytesOf(CSimpleRNG::s_SeedData);
  const short moves = CSeedDialog::moveCounter();
  CSimpleRNG a(CSimpleRNG::SeedFromUser), b(CSimpleRNG::SeedFromUser);
  a.setup(&env, key.get());
  b.setup(&env, key.get());
  CDataBlock x, y;
  ASSERT_EQ(a.genRand(x, 32), 0);
  ASSERT_EQ(b.genRand(y, 32), 0);
  EXPECT_NE(bytesOf(x), bytesOf(y));
  EXPECT_EQ(bytesOf(CSimpleRNG::s_SeedData), seedData);
  EXPECT_EQ(CSeedDialog::moveCounter(), moves);
}

TEST_F(SimpleRNG, EachThreadServesItsOwnGenerator) {
  CSimpleRNG a(CSimpleRNG::SeedFromMem), b(CSimpleRNG::SeedFromMem);
  a.setup(&env, key.get());
  b.setup(&env, key.get());
  std::latch bothChosen(2);
  // Each thread names its generator, waits until the other has named its
  // own, and then draws through the static source.
  auto draw = [&bothChosen](CSimpleRNG& rng, short& readPosition, CSimpleRNG*& served) {
    TQORSA_RANDSOURCE source = rng.qorsaRandSource();
    bothChosen.arrive_and_wait();
    unsigned short buffer[8];
    source(80, buffer);
    served = CSimpleRNG::s_pRNG;
    readPosition = rng.readPosition();
  };
  short readA = 0, readB = 0;
  CSimpleRNG *servedA = nullptr, *servedB = nullptr;
  std::thread ta(draw, std::ref(a), std::ref(readA), std::ref(servedA));
  std::thread tb(draw, std::ref(b), std::ref(readB), std::ref(servedB));
  ta.join();
  tb.join();
  EXPECT_EQ(servedA, &a);
  EXPECT_EQ(servedB, &b);
  EXPECT_EQ(readA, 10);
  EXPECT_EQ(readB, 10);
}

TEST(QODESRand, DeliversExactlyTheLengthAsked) {
  CQODESRand rng;
  for (short n : {16, 4, 20, 8, 0}) {
    CDataBlock out = block(hex("AB"));
    EXPECT_EQ(rng.genRand(out, n), 0);
    EXPECT_EQ(out.length(), static_cast<unsigned int>(n)) << n;
  }
  CDataBlock out;
  rng.genRand(out, 16);
  const Bytes b = bytesOf(out);
  EXPECT_NE(Bytes(b.begin(), b.begin() + 8), Bytes(b.begin() + 8, b.end()));
  EXPECT_EQ(rng.qorsaRandSource(), nullptr);
}

// The key as PKCS #1 RSAPrivateKey, built by the openssl tool from its
// parts and checked by it.
TEST_F(SimpleRNG, FeedsRsaKeyGenerationThatOpensslAccepts) {
  env.digestAlg(new CSHA1Alg);
  std::unique_ptr<CDigestAlg> sha(env.digestAlg());
  CSimpleRNG rng(CSimpleRNG::SeedFromMem);
  rng.setup(&env, key.get());
  constexpr short kBits = 1024;
  Bytes room[5];
  TQOCRY_UNIT units[5];
  for (int i = 0; i < 5; ++i) {
    room[i].assign(kBits / 8 + 2, 0);
    units[i] = {0, room[i].data()};
  }
  ASSERT_EQ(
      QoRsaGenKey(kBits, rng.qorsaRandSource(), nullptr, 1, &units[0], &units[1], &units[2], &units[3], &units[4]), 0);
  EXPECT_GT(rng.readPosition(), 0) << "the generator served the key generation";
  Bytes crt[3];
  TQOCRY_UNIT crtUnits[3];
  for (int i = 0; i < 3; ++i) {
    crt[i].assign(kBits / 8 + 2, 0);
    crtUnits[i] = {0, crt[i].data()};
  }
  ASSERT_EQ(QoRsaGetCrt(&units[3], &units[4], &units[2], &crtUnits[0], &crtUnits[1], &crtUnits[2]), 0);

  auto value = [](const TQOCRY_UNIT& u) {
    std::string digits = toHex(Bytes(u.bytes, u.bytes + u.length));
    std::erase(digits, ' ');
    return "INTEGER:0x" + digits;
  };
  const std::string conf = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\nn=" + value(units[0]) +
                           "\ne=" + value(units[1]) + "\nd=" + value(units[2]) + "\np=" + value(units[3]) +
                           "\nq=" + value(units[4]) + "\ndp=" + value(crtUnits[0]) + "\ndq=" + value(crtUnits[1]) +
                           "\nqinv=" + value(crtUnits[2]) + "\n";
  ScratchDir dir;
  writeFile(dir / "key.conf", conf);
  const ToolRun made =
      runTool({QOCRY_OPENSSL_TOOL, "asn1parse", "-genconf", dir / "key.conf", "-out", dir / "key.der", "-noout"}, dir);
  ASSERT_EQ(made.status, 0) << made.err;
  const ToolRun checked =
      runTool({QOCRY_OPENSSL_TOOL, "rsa", "-inform", "DER", "-in", dir / "key.der", "-check", "-noout"}, dir);
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_NE(checked.out.find("RSA key ok"), std::string::npos) << checked.out << checked.err;
}

}  // namespace

}  // namespace randgen_test
