// The symmetric keys' staged encipherment and decipherment: the stream
// padding at LAST and ONLY, one chaining value per direction, agreement with
// the openssl tool both ways, the refusals of the keys' units with their
// codes, and runs dropped by assignment and copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "security/cryptoenv/tests/cryptotest.h"

namespace symkey_test {

namespace {

struct SymKeyFixture : ::testing::Test {
  SymKeyFixture() {
    env.threadStatus(&status);
    env.symAlg(&des);
    env.strPadAlg(&pkcs);
    env.keyMode(CCryptoEnv::CBC);
  }
  std::string newestText() const { return status.newestError() ? status.newestError()->text().c_str() : std::string(); }
  // One stage; the result is checked by the caller.
  static short stage(CSymKey& key, bool encrypt, const Bytes& input, const Bytes& iv, Bytes& output, EQO_STAGE s) {
    CDataBlock in = block(input), ivBlock = block(iv), out;
    const short r = encrypt ? key.encrypt(in, ivBlock, out, s) : key.decrypt(in, ivBlock, out, s);
    output = bytesOf(out);
    return r;
  }
  // A stage that must succeed.
  static Bytes ok(CSymKey& key, bool encrypt, const Bytes& input, const Bytes& iv, EQO_STAGE s) {
    Bytes out;
    EXPECT_EQ(stage(key, encrypt, input, iv, out, s), 0);
    return out;
  }

  CThreadStatus status;
  CDESAlg des;
  CPkcsPadAlg pkcs;
  CCryptoEnv env{JString("KeyEnv")};
};

using SymKeyStages = SymKeyFixture;

TEST_F(SymKeyStages, OnlyPadsAndRoundTrips) {
  for (short mode : {short{CCryptoEnv::ECB}, short{CCryptoEnv::CBC}}) {
    SCOPED_TRACE(mode);
    CDESKey key(&env, &des, mode, block(randomBytes(16)), 16);
    const Bytes plain = hex("01 02 03 04 05");
    const Bytes cipher = ok(key, true, plain, {}, ONLY);
    EXPECT_EQ(cipher.size(), 8u);
    EXPECT_EQ(ok(key, false, cipher, {}, ONLY), plain);
    EXPECT_EQ(key.runOpen(CSymKey::ENCIPHER), 0);
    EXPECT_EQ(key.runOpen(CSymKey::DECIPHER), 0);
  }
}

TEST_F(SymKeyStages, StagesJoinedEqualOnly) {
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  const Bytes plain = randomBytes(21), iv = randomBytes(8);
  const Bytes first = ok(key, true, Bytes(plain.begin(), plain.begin() + 16), iv, FIRST);
  EXPECT_EQ(key.runOpen(CSymKey::ENCIPHER), 1);
  // A decipherment run in between does not disturb the encipherment's chain.
  EXPECT_EQ(ok(key, false, ok(key, true, plain, {}, ONLY), {}, ONLY), plain);
  ASSERT_EQ(key.runOpen(CSymKey::ENCIPHER), 0) << "ONLY restarts and closes the run of its direction";
  const Bytes again = ok(key, true, Bytes(plain.begin(), plain.begin() + 16), iv, FIRST);
  const Bytes joined = again + ok(key, true, Bytes(plain.begin() + 16, plain.end()), {}, LAST);
  EXPECT_EQ(first, again);
  EXPECT_EQ(key.runOpen(CSymKey::ENCIPHER), 0);
  EXPECT_EQ(joined, ok(key, true, plain, iv, ONLY));

  // Open runs in both directions at once.
  const Bytes front = ok(key, false, Bytes(joined.begin(), joined.begin() + 8), iv, FIRST);
  const Bytes next = ok(key, true, Bytes(plain.begin(), plain.begin() + 8), iv, FIRST);
  const Bytes rest = ok(key, false, Bytes(joined.begin() + 8, joined.end()), {}, LAST);
  EXPECT_EQ(front + rest, plain);
  EXPECT_EQ(next, Bytes(joined.begin(), joined.begin() + 8));
}

TEST_F(SymKeyStages, AgreesWithOpensslBothWays) {
  const struct {
    const char* cipher;
    std::size_t keyLength;
  } ciphers[] = {{"-des-ede-cbc", 16}, {"-des-cbc", 8}};
  for (const auto& c : ciphers) {
    SCOPED_TRACE(c.cipher);
    const Bytes keyBytes = randomBytes(c.keyLength), plain = randomBytes(37);
    CDESKey key(&env, &des, CCryptoEnv::CBC, block(keyBytes), static_cast<short>(c.keyLength));
    const Bytes theirs = opensslEnc(c.cipher, keyBytes, Bytes(8, 0), plain, true);
    ASSERT_EQ(theirs.size(), 40u);
    EXPECT_EQ(toHex(ok(key, true, plain, {}, ONLY)), toHex(theirs));

    // OpenSSL's text deciphered in stages, the padding ending in the LAST part.
    const Bytes a = ok(key, false, Bytes(theirs.begin(), theirs.begin() + 16), {}, FIRST);
    const Bytes b = ok(key, false, Bytes(theirs.begin() + 16, theirs.begin() + 24), {}, NEXT);
    const Bytes last = ok(key, false, Bytes(theirs.begin() + 24, theirs.end()), {}, LAST);
    EXPECT_EQ(a + b + last, plain);
  }
}

TEST_F(SymKeyStages, IvLengths) {
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  const Bytes plain = randomBytes(16), iv16 = randomBytes(16);
  // Of a longer iv the first 8 bytes chain.
  EXPECT_EQ(ok(key, true, plain, iv16, ONLY), ok(key, true, plain, Bytes(iv16.begin(), iv16.begin() + 8), ONLY));

  const struct {
    bool encrypt;
    const char* text;
  } cases[] = {{true, "CDESKey::encrypt - provided iv too small"}, {false, "CDESKey::decrypt - provided iv too small"}};
  for (const auto& c : cases) {
    status.ClearErrors();
    Bytes out;
    EXPECT_EQ(stage(key, c.encrypt, plain, hex("01 02 03 04"), out, FIRST), 0x1703);
    EXPECT_EQ(newestText(), c.text);
    EXPECT_STREQ(status.newestError()->file().c_str(), "deskeys");
    EXPECT_EQ(key.runOpen(c.encrypt ? CSymKey::ENCIPHER : CSymKey::DECIPHER), 0);
  }
}

TEST_F(SymKeyStages, Refusals) {
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  Bytes out;

  // A ragged FIRST closes the run.
  EXPECT_EQ(stage(key, true, randomBytes(12), {}, out, FIRST), 0x1302);
  EXPECT_EQ(newestText(), "CDESKey::Encrypt - input must be mult of 8 bytes!!");
  EXPECT_EQ(key.runOpen(CSymKey::ENCIPHER), 0);

  // NEXT and LAST without a run of their direction touch no chaining value.
  for (EQO_STAGE s : {NEXT, LAST}) {
    for (bool encrypt : {true, false}) {
      status.ClearErrors();
      EXPECT_EQ(stage(key, encrypt, randomBytes(8), {}, out, s), 0x1302) << s << encrypt;
      EXPECT_EQ(newestText(),
                encrypt ? "CDESKey::Encrypt - no encipherment running" : "CDESKey::Decrypt - no decipherment running");
    }
  }

  // The algorithm's error comes first and gives the code; a failed FIRST
  // leaves the decipherment run open.
  status.ClearErrors();
  EXPECT_EQ(stage(key, false, randomBytes(12), {}, out, FIRST), 0x1302);
  ASSERT_EQ(status.CurrentErrors(), 2);
  EXPECT_STREQ(status.firstError()->text().c_str(), "CDESAlg::Decrypt - inblock not mult of 8 bytes long");
  EXPECT_EQ(newestText(), "CDESKey::Decrypt - could not decrypt (2)");
  EXPECT_EQ(key.runOpen(CSymKey::DECIPHER), 1);
  status.ClearErrors();
  EXPECT_EQ(stage(key, false, {}, {}, out, LAST), 0x1702);
  EXPECT_EQ(newestText(), "CDESKey::Decrypt - could not decrypt");
  EXPECT_EQ(key.runOpen(CSymKey::DECIPHER), 1);

  // A padding that does not come off closes the run.
  status.ClearErrors();
  const Bytes badPadding = ok(key, true, randomBytes(7) + hex("09"), {}, FIRST);
  EXPECT_EQ(stage(key, false, badPadding, {}, out, ONLY), 0x1605);
  EXPECT_EQ(newestText(), "CDESKey::Decrypt - could not input.padStream()");
  EXPECT_EQ(key.runOpen(CSymKey::DECIPHER), 0);

  // An environment without a stream padding.
  CCryptoEnv bare(JString("Bare"));
  bare.threadStatus(&status);
  CDESKey unpadded(&bare, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  status.ClearErrors();
  EXPECT_EQ(stage(unpadded, true, randomBytes(8), {}, out, ONLY), 0x1605);
  EXPECT_EQ(newestText(), "CDESKey::Encrypt - could not input.padStream()");
  EXPECT_EQ(unpadded.runOpen(CSymKey::ENCIPHER), 0);
}

TEST_F(SymKeyStages, IdeaKeysRefuseThroughTheirUnit) {
  CIdeaAlg idea;
  CIdeaKey key(&env, &idea, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  Bytes out;
  EXPECT_EQ(stage(key, true, randomBytes(5), {}, out, ONLY), 0x1605);
  EXPECT_EQ(newestText(), "CIdeaAlg::Idea Not implemented");
  EXPECT_EQ(key.runOpen(CSymKey::ENCIPHER), 0) << "LAST and ONLY close the run whatever the result";
  status.ClearErrors();
  EXPECT_EQ(stage(key, false, randomBytes(8), {}, out, ONLY), 0x1605);
  EXPECT_EQ(newestText(), "CIdeaKey::Decrypt - could not decrypt");
  EXPECT_STREQ(status.newestError()->file().c_str(), "ideakeys");
  status.ClearErrors();
  EXPECT_EQ(stage(key, true, randomBytes(8), hex("01"), out, FIRST), 0x1703);
  EXPECT_EQ(newestText(), "CIdeaKey::encrypt - provided iv too small");
}

TEST_F(SymKeyStages, AssignmentDropsRunsAndCopiesStartIdle) {
  CDESKey owning(&env, nullptr, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  ok(owning, true, randomBytes(8), {}, FIRST);
  ok(owning, false, randomBytes(8), {}, FIRST);
  {
    CDESKey copy(owning);
    EXPECT_EQ(copy.runOpen(CSymKey::ENCIPHER), 0);
    EXPECT_NE(copy.algorithm(), owning.algorithm());
    // The copy enciphers as the original does, with an algorithm of its own.
    const Bytes plain = randomBytes(24);
    EXPECT_EQ(ok(copy, true, plain, {}, ONLY), ok(owning, true, plain, {}, ONLY));
    ok(copy, true, randomBytes(8), {}, FIRST);  // destroyed with a run open
  }
  ok(owning, true, randomBytes(8), {}, FIRST);
  CDESKey other(&env, &des, CCryptoEnv::ECB, block(randomBytes(8)), 8);
  owning = other;
  EXPECT_EQ(owning.runOpen(CSymKey::ENCIPHER), 0);
  EXPECT_EQ(owning.runOpen(CSymKey::DECIPHER), 0);
  EXPECT_EQ(owning.mode(), CCryptoEnv::ECB);
  EXPECT_EQ(bytesOf(*owning.getKey()), bytesOf(*other.getKey()));
}

}  // namespace

}  // namespace symkey_test
