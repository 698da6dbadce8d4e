// The cryptogram in which a symmetric key travels: its items and check value
// byte for byte (the check against the openssl tool's digests), its size
// under the room, the round trip to a new key, and the refusals of damaged,
// truncated, forged and unchecked cryptograms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/keytest.h"

namespace cryptogram_test {

namespace {

// Gives the tests an environment for DES in CBC mode with PKCS padding and MD5, plus a status
// object that collects the errors. The environment only points at these members; it is declared
// after them and so is destroyed first.
struct CryptogramFixture : ::testing::Test {
  CryptogramFixture() {
    env.threadStatus(&status);
    env.symAlg(&des);
    env.strPadAlg(&pkcs);
    env.digestAlg(&md5);
    env.keyMode(CCryptoEnv::CBC);
  }
  // Gives an empty string when no error is recorded, so it can be streamed into an assertion
  // message in either case.
  std::string newestText() const { return status.newestError() ? status.newestError()->text().c_str() : std::string(); }

  // fillCryGram into a block of the room given; out receives the bytes.
  static short fill(CSymKey& key, const Bytes& iv, const Bytes& mrf, unsigned int room, Bytes& out) {
    // The length of the gram block is the room on offer. A successful call shortens the block to
    // the cryptogram, while a refusal leaves its zeros, and the bytes are copied out in both cases
    // so that tests can check this.
    CDataBlock ivBlock = block(iv), mrfBlock = block(mrf), gram = zeros(room);
    const short r = key.fillCryGram(ivBlock, gram, mrfBlock);
    out = bytesOf(gram);
    return r;
  }

  // The recipient's sequence: a key of the class the cryptogram names, then
  // fromCryGram. The key is dropped when either refuses.
  short read(const Bytes& gram, const Bytes& mrf, std::unique_ptr<CSymKey>& key, Bytes& iv) {
    CDataBlock gramBlock = block(gram), ivBlock, mrfBlock = block(mrf);
    key.reset(CSymAlg::newCryGramSpecdSymKey(gramBlock, &env));
    // The -1 marks a cryptogram for which no key object could be made, as opposed to a code from
    // fromCryGram. In this case iv is left alone.
    if (!key) return -1;
    const short r = key->fromCryGram(gramBlock, ivBlock, mrfBlock);
    if (r != 0) key.reset();
    iv = bytesOf(ivBlock);
    return r;
  }

  CThreadStatus status;
  CDESAlg des;
  CPkcsPadAlg pkcs;
  CMD5Alg md5;
  CSHA1Alg sha1;
  CCryptoEnv env{JString("CipherEnv")};
};

// The items before the check item, written by hand.
Bytes head(unsigned char alg, unsigned char mode, unsigned char digest, const Bytes& key, const Bytes& iv) {
  // Each item is a tag, a one-byte length and the value: 0 cipher, 1 mode, 7 digest, 2 key, 3 IV.
  // The first three take 9 bytes, so an 8-byte key and an 8-byte IV give 9 + 10 + 10 = 29 bytes.
  return hex("00 01") + Bytes{alg} + hex("01 01") + Bytes{mode} + hex("07 01") + Bytes{digest} + hex("02") +
         Bytes{static_cast<unsigned char>(key.size())} + key + hex("03") +
         Bytes{static_cast<unsigned char>(iv.size())} + iv;
}

// items followed by a check item of n bytes of the digest over items + mrf.
Bytes seal(const Bytes& items, const Bytes& mrf, std::size_t n = 16, const char* digest = "MD5") {
  // The MRF goes into the digest but not into the result, so the reader has to know it already.
  // With n below the digest's size the leading n bytes are kept, and n of 0 gives a bare tag and
  // length.
  const Bytes value = digestOf(digest, items + mrf);
  return items + Bytes{8, static_cast<unsigned char>(n)} + slice(value, 0, n);
}

using Cryptogram = CryptogramFixture;

TEST_F(Cryptogram, ItemsOfASixteenByteKeyWithoutIV) {
  const Bytes keyBytes = randomBytes(16), mrf = randomBytes(40);
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(keyBytes), 16);
  Bytes gram;
  ASSERT_EQ(fill(key, {}, mrf, 64, gram), 0) << newestText();
  // 9 bytes of fixed items, 2 + 16 for the key, 2 for the empty IV and 2 + 16 for the check make
  // 47.
  ASSERT_EQ(gram.size(), 47u);
  EXPECT_EQ(toHex(slice(gram, 0, 31)),
            toHex(hex("00 01 01  01 01 01  07 01 01  02 10") + keyBytes + hex("03 00  08 10")));
  // The digest covers the 29 bytes before the check item, followed by the MRF; the check's own tag
  // and length are left out.
  EXPECT_EQ(toHex(slice(gram, 31, 47)), toHex(opensslDgst("md5", slice(gram, 0, 29) + mrf)));
  EXPECT_EQ(status.CurrentErrors(), 0);
}

TEST_F(Cryptogram, SizeFollowsTheRoom) {
  // The check value is cut to what the room allows. With 8-byte key and IV the items take 29 bytes
  // and the check's header 2, so room 37 leaves 6 check bytes and passes, while room 36 leaves 5
  // and is refused. Ample room is not filled: SHA-1 ends at 29 + 2 + 20 = 51 of 64.
  const struct {
    std::size_t keyLength, ivLength;
    const char* digest;  // as openssl dgst names it
    unsigned int room;
    std::size_t length;  // 0: refused
  } cases[] = {
      {16, 0, "md5", 64, 47}, {8, 8, "sha1", 64, 51}, {8, 0, "sha1", 32, 32},   {8, 8, "sha1", 37, 37},
      {8, 8, "sha1", 36, 0},  {8, 8, "md5", 32, 0},   {16, 8, "sha1", 200, 59}, {8, 8, "md5", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keyLength << "-byte key, " << c.ivLength << "-byte IV, " << c.digest
                                    << ", room " << c.room);
    env.digestAlg(std::string(c.digest) == "md5" ? static_cast<CDigestAlg*>(&md5) : &sha1);
    // Drops the errors of the previous case, so that newestText() speaks for this one.
    status.ClearErrors();
    const Bytes keyBytes = randomBytes(c.keyLength), iv = randomBytes(c.ivLength), mrf = randomBytes(20);
    CDESKey key(&env, &des, CCryptoEnv::CBC, block(keyBytes), static_cast<short>(c.keyLength));
    Bytes gram;
    const short r = fill(key, iv, mrf, c.room, gram);
    if (c.length == 0) {
      EXPECT_EQ(r, 0x1604);
      EXPECT_EQ(newestText(), "CSymKey::fillCryGram - crygram too big for the pub key to sign.");
      ASSERT_NE(status.newestError(), nullptr);
      EXPECT_STREQ(status.newestError()->file().c_str(), "symkey");
      EXPECT_EQ(gram, Bytes(c.room, 0)) << "the block is left as it was";
      continue;
    }
    ASSERT_EQ(r, 0) << newestText();
    ASSERT_EQ(gram.size(), c.length);
    // q is the offset of the check item and n the number of check bytes left after its tag and
    // length. For the third case q is 21 and n is 32 - 21 - 2 = 9.
    const std::size_t q = 9 + 2 + c.keyLength + 2 + c.ivLength, n = c.length - q - 2;
    EXPECT_EQ(gram[q], 8);
    EXPECT_EQ(gram[q + 1], n);
    EXPECT_EQ(toHex(slice(gram, q + 2, c.length)), toHex(slice(opensslDgst(c.digest, slice(gram, 0, q) + mrf), 0, n)));

    // A shortened check must also satisfy the reader, so each cryptogram that was made is loaded
    // again.
    std::unique_ptr<CSymKey> back;
    Bytes ivBack;
    ASSERT_EQ(read(gram, mrf, back, ivBack), 0) << newestText();
    EXPECT_EQ(bytesOf(*back->getKey()), keyBytes);
    EXPECT_EQ(ivBack, iv);
  }
}

TEST_F(Cryptogram, RoundTripGivesAKeyThatDeciphers) {
  for (short mode : {short{CCryptoEnv::ECB}, short{CCryptoEnv::CBC}}) {
    for (std::size_t keyLength : {8u, 16u}) {
      SCOPED_TRACE(testing::Message() << mode << " " << keyLength);
      const Bytes keyBytes = randomBytes(keyLength), iv = randomBytes(8), mrf = randomBytes(33);
      CDESKey key(&env, &des, mode, block(keyBytes), static_cast<short>(keyLength));
      Bytes gram;
      ASSERT_EQ(fill(key, iv, mrf, 64, gram), 0);
      // Offset 5 holds the value of the mode item, after the three bytes of the cipher item and
      // the mode's own tag and length.
      EXPECT_EQ(gram[5], mode == CCryptoEnv::CBC ? 1 : 0);

      std::unique_ptr<CSymKey> back;
      Bytes ivBack;
      ASSERT_EQ(read(gram, mrf, back, ivBack), 0) << newestText();
      ASSERT_NE(dynamic_cast<CDESKey*>(back.get()), nullptr);
      EXPECT_EQ(back->mode(), mode);
      EXPECT_EQ(ivBack, iv);
      // 29 is not a multiple of the 8-byte DES block, so the round trip also exercises the padding
      // of the last block.
      const Bytes plain = randomBytes(29);
      CDataBlock in = block(plain), ivBlock = block(iv), sealed, opened;
      ASSERT_EQ(key.encrypt(in, ivBlock, sealed, ONLY), 0);
      // Deciphering uses the IV read back from the cryptogram, so key, mode and IV must all have
      // travelled correctly for the plain text to match.
      CDataBlock ivBackBlock = block(ivBack);
      ASSERT_EQ(back->decrypt(sealed, ivBackBlock, opened, ONLY), 0) << newestText();
      EXPECT_EQ(bytesOf(opened), plain);
    }
  }
}

TEST_F(Cryptogram, DamagedOrUncheckedCryptogramsAreRefused) {
  const Bytes keyBytes = randomBytes(8), iv = randomBytes(8), mrf = randomBytes(24);
  // In the sealed form the mode value is at 5, the digest type at 8, the key at 11 to 18, the IV
  // at 21 to 28, the check's tag and length at 29 and 30, and its 16 bytes at 31 to 46. The damage
  // functions rely on these offsets.
  const Bytes items = head(1, 1, 1, keyBytes, iv);  // q = 29
  const char* corrupt = "CIdeaKey::fromCryGram - bad MRF or cryGram was corrupt";
  // Some cases alter sealed bytes and so break the check value. Those that call seal again carry a
  // check made over the altered items, so their refusal must come from the item itself.
  const struct {
    const char* what;
    std::function<void(Bytes& gram, Bytes& mrf)> damage;
    short code;
    const char* text;
  } cases[] = {
      {"a changed MRF byte", [](Bytes&, Bytes& m) { m[7] ^= 1; }, 0x1712, corrupt},
      {"a changed key byte", [](Bytes& g, Bytes&) { g[12] ^= 0x80; }, 0x1712, corrupt},
      {"a changed check byte", [](Bytes& g, Bytes&) { g[46] ^= 1; }, 0x1712, corrupt},
      {"mode 2", [](Bytes& g, Bytes&) { g[5] = 2; }, 0x1605, "CSymKey::fromCryGram - bad mode"},
      {"digest type 3", [](Bytes& g, Bytes&) { g[8] = 3; }, 0x1708,
       "CIdeaKey::fromCryGram - digest alg specified unimplemented"},
      {"no check item", [](Bytes& g, Bytes&) { g.resize(29); }, 0x1712, corrupt},
      {"only the check tag", [](Bytes& g, Bytes&) { g.resize(30); }, 0x1712, corrupt},
      {"a check cut short", [](Bytes& g, Bytes&) { g.resize(40); }, 0x1712, corrupt},
      {"a key item running past the end", [&](Bytes& g, Bytes&) { g = slice(items, 0, 11) + hex("40") + keyBytes; },
       0x1712, corrupt},
      {"a 5-byte key", [&](Bytes& g, Bytes& m) { g = seal(head(1, 1, 1, randomBytes(5), iv), m); }, 0x1712, corrupt},
      {"a 24-byte key", [&](Bytes& g, Bytes& m) { g = seal(head(1, 1, 1, randomBytes(24), iv), m); }, 0x1712, corrupt},
      {"a 4-byte IV", [&](Bytes& g, Bytes& m) { g = seal(head(1, 1, 1, keyBytes, randomBytes(4)), m); }, 0x1712,
       corrupt},
      {"a mode item of two bytes",
       [&](Bytes& g, Bytes& m) { g = seal(hex("00 01 01 01 02 01 01") + slice(items, 6, 29), m); }, 0x1712, corrupt},
      {"5 check bytes", [&](Bytes& g, Bytes& m) { g = seal(items, m, 5); }, 0x1712, corrupt},
      {"an empty check", [&](Bytes& g, Bytes& m) { g = seal(items, m, 0); }, 0x1712, corrupt},
      {"17 check bytes of MD5",
       [&](Bytes& g, Bytes& m) {
         // The extra byte makes 17 check bytes really present, so the refusal comes from a length
         // beyond MD5's 16 and not from a cryptogram that ends early.
         g = seal(items, m) + hex("00");
         g[30] = 17;
       },
       0x1712, corrupt},
      {"the check before the digest item",
       [&](Bytes& g, Bytes& m) { g = seal(slice(items, 0, 6) + slice(items, 9, 29), m) + slice(items, 6, 9); }, 0x1708,
       "CIdeaKey::fromCryGram - no digest alg specified"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    status.ClearErrors();
    // Both are fresh copies for every case, so damage done to one case cannot reach the next.
    Bytes gram = seal(items, mrf), readMrf = mrf;
    std::unique_ptr<CSymKey> probe;
    Bytes ivBack;
    // Loading the intact cryptogram first proves that the refusal below is due to the damage
    // alone.
    ASSERT_EQ(read(gram, readMrf, probe, ivBack), 0) << "the undamaged cryptogram loads";
    c.damage(gram, readMrf);
    EXPECT_EQ(read(gram, readMrf, probe, ivBack), c.code);
    EXPECT_EQ(newestText(), c.text);
    ASSERT_NE(status.newestError(), nullptr);
    EXPECT_STREQ(status.newestError()->file().c_str(), "symkey");
  }
}

TEST_F(Cryptogram, ACryptogramOfAnotherDigestFailsTheCheck) {
  env.digestAlg(&sha1);
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  const Bytes mrf = randomBytes(16);
  Bytes gram;
  ASSERT_EQ(fill(key, {}, mrf, 64, gram), 0);
  // Offset 8 is the value of the digest item: 2 for SHA-1, where the MD5 cryptograms above have 1.
  EXPECT_EQ(gram[8], 2) << "the digest item names SHA-1";
  // The reader now works with MD5. Type 2 is not rejected as an unimplemented digest; the read
  // fails with the same code as a wrong check value.
  env.digestAlg(&md5);
  std::unique_ptr<CSymKey> back;
  Bytes iv;
  EXPECT_EQ(read(gram, mrf, back, iv), 0x1712);
  EXPECT_EQ(newestText(), "CIdeaKey::fromCryGram - bad MRF or cryGram was corrupt");
}

TEST_F(Cryptogram, ItemsTheReaderPassesOver) {
  const Bytes keyBytes = randomBytes(16), iv = randomBytes(8), mrf = randomBytes(10);
  // Tags 4 to 6 with their values, lone tags above 8, the IV before the key,
  // and bytes after the check item.
  const Bytes items =
      hex("00 01 01  0C  04 02 AA BB  07 01 01  05 00  03 08") + iv + hex("FF 06 01 55 01 01 00 02 10") + keyBytes;
  // What follows the seal looks like a second key item of eight zero bytes plus a stray byte. The
  // reader must stop at the check item, or this would replace the 16-byte key. Before it, a lone
  // tag such as 0C has no length byte; reading one would swallow the 04 that starts the next item.
  const Bytes gram = seal(items, mrf) + hex("02 08 00 00 00 00 00 00 00 00 99");
  std::unique_ptr<CSymKey> back;
  Bytes ivBack;
  ASSERT_EQ(read(gram, mrf, back, ivBack), 0) << newestText();
  EXPECT_EQ(bytesOf(*back->getKey()), keyBytes);
  EXPECT_EQ(ivBack, iv);
  // The mode comes from the item 01 01 00, although the environment is set to CBC.
  EXPECT_EQ(back->mode(), CCryptoEnv::ECB);
}

TEST_F(Cryptogram, FillRefusesWhatAReaderWouldNot) {
  // The modes lie outside those accepted, and the lengths break the rule of an 8- or 16-byte key
  // with an IV of 0 or 8 bytes. The room of 64 is not the cause, since the same room serves valid
  // keys above.
  const struct {
    short mode;
    std::size_t keyLength, ivLength;
    short code;
    const char* text;
  } cases[] = {
      {-1, 8, 0, 0x1605, "CSymKey::fillCryGram - bad mode"},
      {0x300, 8, 0, 0x1605, "CSymKey::fillCryGram - bad mode"},
      {CCryptoEnv::CBC, 12, 0, 0x1605, "CSymKey::fillCryGram - bad key or iv length"},
      {CCryptoEnv::CBC, 0, 0, 0x1605, "CSymKey::fillCryGram - bad key or iv length"},
      {CCryptoEnv::CBC, 8, 16, 0x1605, "CSymKey::fillCryGram - bad key or iv length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    status.ClearErrors();
    CDESKey key(&env, &des, c.mode, block(randomBytes(c.keyLength)), static_cast<short>(c.keyLength));
    Bytes gram;
    EXPECT_EQ(fill(key, randomBytes(c.ivLength), {}, 64, gram), c.code);
    EXPECT_EQ(newestText(), c.text);
    // The refusal must come before anything is written to the caller's block.
    EXPECT_EQ(gram, Bytes(64, 0));
  }
  // Without a digest there is no check value: the digest's failure result,
  // and no cryptogram.
  env.digestAlg(nullptr);
  status.ClearErrors();
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  Bytes gram;
  // This is the digest step's own failure code handed on, not one of the 0x16 codes that the other
  // refusals give.
  EXPECT_EQ(fill(key, {}, {}, 64, gram), CCryptoBlock::CRYBLK_FAILED);
  EXPECT_EQ(gram, Bytes(64, 0));
}

TEST_F(Cryptogram, TheLeadingItemChoosesTheKeyClass) {
  const char* noAlg = "CSymAlg::newCryGramSpecdSymKey - no cipher alg specified!!!";
  // The cipher item must come first and be whole: a cryptogram starting with tag 07, a tag without
  // a length and an item of length 0 all count as naming no cipher, while value 3 is named but
  // rejected.
  const struct {
    const char* gram;
    int kind;  // 0 none, 1 DES, 2 IDEA
    const char* text;
  } cases[] = {
      {"", 0, noAlg},
      {"07 01 01 00 01 01", 0, noAlg},
      {"00", 0, noAlg},
      {"00 00 01", 0, noAlg},
      {"00 01 03", 0, "CSymAlg::newCryGramSpecdSymKey - cipher alg not DES"},
      {"00 01 01", 1, ""},
      {"00 01 02 01 01 00", 2, ""},
  };
  // Set to differ from CBC, so that the mode check below can tell the new key's own default from
  // the environment's setting.
  env.keyMode(CCryptoEnv::ECB);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gram);
    status.ClearErrors();
    CDataBlock gram = block(hex(c.gram));
    std::unique_ptr<CSymKey> key(CSymAlg::newCryGramSpecdSymKey(gram, &env));
    if (c.kind == 0) {
      EXPECT_EQ(key, nullptr);
      EXPECT_EQ(status.returnCode(), 0x1702);
      EXPECT_EQ(newestText(), c.text);
      ASSERT_NE(status.newestError(), nullptr);
      EXPECT_STREQ(status.newestError()->file().c_str(), "symcry");
      continue;
    }
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(status.CurrentErrors(), 0);
    // The kind numbers of the table match the values of symType(), so they can be compared
    // directly.
    EXPECT_EQ(key->algorithm()->symType(), c.kind);
    EXPECT_EQ(key->mode(), CCryptoEnv::CBC) << "not the environment's mode";
    // At this stage the key has a class but no key bytes; fromCryGram supplies those.
    EXPECT_EQ(key->length(), 0);
    // The new key brings an algorithm object of its own and is responsible for it, so the
    // environment's cipher is neither used nor released with the key.
    EXPECT_EQ(key->ownsAlgorithm(), 1);
    EXPECT_NE(key->algorithm(), env.symAlg());
  }
}

TEST_F(Cryptogram, AnIdeaKeyLoadsButEnciphersNothing) {
  const Bytes mrf = randomBytes(12);
  // Cipher type 2 with a 16-byte key and no IV; the check is valid, so the cryptogram loads
  // although the cipher itself does not run.
  const Bytes gram = seal(head(2, 1, 1, randomBytes(16), {}), mrf);
  std::unique_ptr<CSymKey> key;
  Bytes iv;
  ASSERT_EQ(read(gram, mrf, key, iv), 0) << newestText();
  ASSERT_NE(dynamic_cast<CIdeaKey*>(key.get()), nullptr);
  EXPECT_EQ(key->length(), 16);
  CDataBlock in = block(randomBytes(8)), noIV, out;
  // The failure appears only when the key is used, with a code and an error text, so a successful
  // load does not prove that a key can encipher.
  EXPECT_EQ(key->encrypt(in, noIV, out, ONLY), 0x1605);
  EXPECT_EQ(newestText(), "CIdeaAlg::Idea Not implemented");
}

}  // namespace

}  // namespace cryptogram_test
