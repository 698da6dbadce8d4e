// The stream paddings (PKCS and zero bytes) and the block paddings (leading
// zeros, OAEP placeholder, ISO/IEC 9796-1, PKCS #1 version 1.5): their
// formats, their refusals, and the shadow permutation of ISO/IEC 9796-1.
#include <gtest/gtest.h>

#include <random>

#include "security/cryptoenv/tests/cryptotest.h"

namespace paddings_test {

namespace {

// The DigestInfo of a digest, with the NULL parameter, as PKCS #1 v1.5
// writes it: the prefix, then the digest.
const char* const kSha1Prefix = "30 21 30 09 06 05 2B 0E 03 02 1A 05 00 04 14";
// Prefix and digest together make 18 + 16 = 34 bytes for MD5, against 15 + 20 = 35 for SHA-1; the
// block sizes in the PKCS #1 tests below count on these totals.
const char* const kMd5Prefix = "30 20 30 0C 06 08 2A 86 48 86 F7 0D 02 05 05 00 04 10";

Bytes repeat(unsigned char c, std::size_t n) { return Bytes(n, c); }

// One call with its input and expected output in hexadecimal. A refused row can leave the output
// null, because expectStream then expects the input instead.
struct StreamCase {
  const char* in;
  short result;
  const char* out;  // in when the result is not 0
};

// Runs a case twice, once into a separate output block and once with the same block as input and
// output, and expects the same result and bytes from both.
void expectStream(CStrPadAlg& alg, bool pad, const StreamCase& c) {
  SCOPED_TRACE(c.in);
  // The output starts with two stray bytes, so an algorithm that appended to it, or left it alone,
  // would not pass.
  CDataBlock in = block(hex(c.in)), out = block(hex("EE EE"));
  EXPECT_EQ(pad ? alg.padStream(in, out) : alg.dePadStream(in, out), c.result);
  // Even a refused call has an effect on the output: it holds the input unchanged.
  EXPECT_EQ(toHex(bytesOf(out)), toHex(hex(c.result == 0 ? c.out : c.in)));
  // In place, as the crypto block calls it.
  CDataBlock same = block(hex(c.in));
  EXPECT_EQ(pad ? alg.padStream(same, same) : alg.dePadStream(same, same), c.result);
  EXPECT_EQ(bytesOf(same), bytesOf(out));
}

}  // namespace

// Pads to the next multiple of 8 with bytes that each hold the number added, 8 - length % 8. Seven
// bytes gain one 01, nine gain seven 07, and a length that is already a multiple gains eight 08,
// so that there is always a count to read back.
TEST(StreamPaddings, Pkcs) {
  CPkcsPadAlg pkcs;
  const StreamCase pads[] = {
      {"", 0, "08 08 08 08 08 08 08 08"},
      {"01 02 03 04 05 06 07", 0, "01 02 03 04 05 06 07 01"},
      {"00 01 02 03 04 05 06 07", 0, "00 01 02 03 04 05 06 07 08 08 08 08 08 08 08 08"},
      {"AA BB CC DD EE FF 00 11 22", 0, "AA BB CC DD EE FF 00 11 22 07 07 07 07 07 07 07"},
  };
  for (const auto& c : pads) expectStream(pkcs, true, c);

  // The last byte is the count, and that many bytes at the end must all equal it. In AA 03 02 03
  // the count is 3 but the middle one of the three is 02, so the answer is 2. The input's length
  // need not be a multiple of 8: AA 03 03 03 is accepted.
  const StreamCase dePads[] = {
      {"00 01 02 03 04 05 06 07 08 08 08 08 08 08 08 08", 0, "00 01 02 03 04 05 06 07"},
      {"08 08 08 08 08 08 08 08", 0, ""},
      {"AA 03 03 03", 0, "AA"},
      {"AA BB 01", 0, "AA BB"},
      {"AA 03 02 03", 2, nullptr},
      {"05 05", 2, nullptr},  // the count reaches before the start
      // A count above 8 comes from no padding, however consistent.
      {"09 09 09 09 09 09 09 09 09 09", 2, nullptr},
      {"10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10", 2, nullptr},
      // A last byte of 0 removes nothing; nor does an empty block.
      {"AA BB 00", 0, "AA BB 00"},
      {"", 0, ""},
  };
  for (const auto& c : dePads) expectStream(pkcs, false, c);
}

// Zero bytes are added only up to the next multiple of 8: nine bytes gain seven, while eight bytes
// or none gain nothing.
TEST(StreamPaddings, ZeroBytes) {
  CNullStrAlg null;
  const StreamCase pads[] = {
      {"", 0, ""},
      {"01 02 03 04 05 06 07 08", 0, "01 02 03 04 05 06 07 08"},
      {"01 02 03 04 05 06 07 08 09", 0, "01 02 03 04 05 06 07 08 09 00 00 00 00 00 00 00"},
  };
  for (const auto& c : pads) expectStream(null, true, c);
  // The padding holds no count, so de-padding strips every zero at the end and stops at the last
  // other byte. Zeros inside the data stay, but data that ends in zeros does not survive the round
  // trip.
  const StreamCase dePads[] = {
      {"AA 00 BB 00 00 00 00 00", 0, "AA 00 BB"},
      {"AA BB 00", 0, "AA BB"},  // the data's own trailing zero goes too
      {"00 00 00", 0, ""},
      {"AA", 0, "AA"},
  };
  for (const auto& c : dePads) expectStream(null, false, c);
}

// Both directions take their target length from the size of the output block: padding sets the
// data at its right end behind zeros, and de-padding keeps the last bytes that fit.
TEST(BlockPaddings, LeadingZeros) {
  CNullBlkPadAlg null;
  const struct {
    const char* in;
    unsigned int k;
    short result;
    const char* out;
  } pads[] = {
      {"12 34", 4, 0, "00 00 12 34"},
      {"12 34", 2, 0, "12 34"},
      {"", 3, 0, "00 00 00"},
      {"01 02 03 04 05", 4, 254, "00 00 00 00"},  // longer than the block: out untouched
  };
  for (const auto& c : pads) {
    CDataBlock in = block(hex(c.in)), out = zeros(c.k);
    EXPECT_EQ(null.padBlock(in, out, CBlkPadAlg::PAD_PRIVATE), c.result) << c.in;
    EXPECT_EQ(toHex(bytesOf(out)), toHex(hex(c.out))) << c.in;
  }

  // The caller has to know the length of the data, since leading zeros do not reveal it. The bytes
  // cut off on the left are not examined: expecting 0 bytes of 00 00 12 34 succeeds with an empty
  // output.
  const struct {
    const char* in;
    unsigned int expected;
    short result;
    const char* out;
  } dePads[] = {
      {"00 00 12 34", 2, 0, "12 34"},
      {"00 00 12 34", 3, 0, "00 12 34"},
      {"00 00 12 34", 4, 0, "00 00 12 34"},
      {"00 00 00 00", 2, 0, "00 00"},
      {"00 00 12 34", 0, 0, ""},
      {"12 34", 3, 254, "00 00 00"},  // shorter than expected: out untouched
  };
  for (const auto& c : dePads) {
    CDataBlock in = block(hex(c.in)), out = zeros(c.expected);
    EXPECT_EQ(null.dePadBlock(in, out, CBlkPadAlg::DEPAD_PUBLIC), c.result) << c.in << " / " << c.expected;
    EXPECT_EQ(toHex(bytesOf(out)), toHex(hex(c.out))) << c.in << " / " << c.expected;
  }
}

// Both directions answer 6 and write to neither block, so a caller must go by the result and not
// by the contents of the output.
TEST(BlockPaddings, OaepIsAPlaceholder) {
  COAEPPadAlg oaep;
  CDataBlock in = block(hex("01 02 03")), out = zeros(8);
  EXPECT_EQ(oaep.padBlock(in, out, CBlkPadAlg::PAD_PUBLIC), 6);
  EXPECT_EQ(oaep.dePadBlock(in, out, CBlkPadAlg::DEPAD_PRIVATE), 6);
  EXPECT_EQ(bytesOf(in), hex("01 02 03"));
  EXPECT_EQ(bytesOf(out), Bytes(8, 0));
}

// ---- ISO/IEC 9796-1 ----

namespace {

// The shadow permutation Π of ISO/IEC 9796-1 (its table of nibbles), written
// out here on its own so that the padding is held to the standard.
const unsigned char kPi[16] = {0xE, 0x3, 0x5, 0x8, 0x9, 0x4, 0x2, 0xF, 0x0, 0xD, 0xB, 0x6, 0x7, 0xA, 0xC, 0x1};

// Replaces each half of the byte through the table and leaves it in its place: for 0xA7, A gives B
// and 7 gives F, so the shadow is 0xBF.
unsigned char shadowOf(unsigned char x) { return static_cast<unsigned char>(kPi[x >> 4] << 4 | kPi[x & 15]); }

// Pads into a block of k zero bytes and hands that block back even after a refusal, so that tests
// can check that nothing was written.
short isoPad(const Bytes& msg, unsigned int k, Bytes& out) {
  CISO9796PadAlg iso;
  CDataBlock in = block(msg), o = zeros(k);
  const short r = iso.padBlock(in, o, CBlkPadAlg::PAD_PRIVATE);
  out = bytesOf(o);
  return r;
}

// The output starts as long as the padded block, at least twice the message, so the comparisons
// with the message also prove that de-padding shortens it.
short isoDePad(const Bytes& padded, Bytes& out) {
  CISO9796PadAlg iso;
  CDataBlock in = block(padded), o = zeros(static_cast<unsigned int>(padded.size()));
  const short r = iso.dePadBlock(in, o, CBlkPadAlg::DEPAD_PUBLIC);
  EXPECT_EQ(bytesOf(in), padded) << "the de-padding changed its input";
  out = bytesOf(o);
  return r;
}

}  // namespace

TEST(Iso9796, ShadowPermutationIsTheStandards) {
  // A one-byte message x in a 6-byte block: x S(x) x S(x)^1 around the head
  // and the tail, so byte 2 is the plain shadow of x.
  for (int x = 0; x < 256; ++x) {
    Bytes b;
    ASSERT_EQ(isoPad({static_cast<unsigned char>(x)}, 6, b), 0);
    EXPECT_EQ(b[1], x);
    EXPECT_EQ(b[2], shadowOf(static_cast<unsigned char>(x))) << "S(" << x << ")";
    EXPECT_EQ(b[3], x);
    // The flipped lowest bit is the only thing that tells where the message begins. For x = 0x22
    // the shadow is 0x55 and the marked byte 0x54, which sits in the last pair because the message
    // is one byte long.
    EXPECT_EQ(b[4], shadowOf(static_cast<unsigned char>(x)) ^ 1) << "the length mark";
  }
}

TEST(Iso9796, DigestInA64ByteBlock) {
  const Bytes digest = digestOf("SHA-1", bytes("abc"));
  Bytes b;
  ASSERT_EQ(isoPad(digest, 64, b), 0);
  ASSERT_EQ(b.size(), 64u);
  EXPECT_EQ(b[0] >> 6, 1) << "head bits 01";
  EXPECT_EQ(b[63] & 0x0F, 6) << "tail nibble 6";
  // The tail takes the place of the last byte's high half, and its low half moves up. The SHA-1
  // digest of "abc" ends in 9D, so the block ends in D6; the lost 9 can still be had from that
  // byte's shadow.
  EXPECT_EQ(b[63] >> 4, digest[19] & 0x0F) << "the last byte's low nibble before the 6";
  Bytes back;
  ASSERT_EQ(isoDePad(b, back), 0);
  EXPECT_EQ(back, digest);

  Bytes untouched;
  // A 64-byte block has 32 pairs of shadow and message byte, so 33 bytes are refused with the
  // output left at zeros, while 32 just fit.
  EXPECT_EQ(isoPad(Bytes(33, 0x5A), 64, untouched), 2);
  EXPECT_EQ(untouched, Bytes(64, 0));
  EXPECT_EQ(isoPad(Bytes(32, 0x5A), 64, untouched), 0);
}

TEST(Iso9796, OneByteFillsTheExtension) {
  const unsigned char x = 0xA7;
  Bytes b;
  ASSERT_EQ(isoPad({x}, 64, b), 0);
  // The single byte repeats through all 32 pairs. The loop ends before byte 63, which the tail
  // nibble changes.
  for (int i = 1; i < 63; i += 2) EXPECT_EQ(b[i], x) << i;
  for (int i = 2; i < 62; i += 2) EXPECT_EQ(b[i], shadowOf(x)) << i;
  EXPECT_EQ(b[62], shadowOf(x) ^ 1);
  // The head bits replace the top two bits of the first shadow: 0xBF keeps 0x3F, and with 0x40 the
  // byte becomes 0x7F.
  EXPECT_EQ(b[0], (shadowOf(x) & 0x3F) | 0x40);
  Bytes back;
  ASSERT_EQ(isoDePad(b, back), 0);
  EXPECT_EQ(back, Bytes{x});
}

// The fixed seed gives the same messages on each run. The sizes take in the smallest and largest
// blocks, 2 and 256 bytes, and odd ones, where the longest message is k / 2 rounded down, 3 bytes
// for k = 7. With k = 2, head bits, length mark and tail all share one pair.
TEST(Iso9796, EveryLengthComesBack) {
  std::mt19937 gen(9796);
  for (unsigned int k : {2u, 6u, 7u, 64u, 65u, 128u, 255u, 256u}) {
    for (unsigned int n = 1; n <= k / 2; ++n) {
      Bytes msg(n);
      for (auto& c : msg) c = static_cast<unsigned char>(gen());
      Bytes b, back;
      ASSERT_EQ(isoPad(msg, k, b), 0) << k << "/" << n;
      ASSERT_EQ(isoDePad(b, back), 0) << k << "/" << n;
      EXPECT_EQ(back, msg) << k << "/" << n;
    }
  }
}

TEST(Iso9796, Refusals) {
  Bytes b;
  EXPECT_EQ(isoPad({}, 64, b), 2) << "empty message";
  EXPECT_EQ(isoPad({0x01}, 257, b), 2) << "block over 256 bytes";
  EXPECT_EQ(isoPad({0x01}, 1, b), 2) << "no room for one pair";

  Bytes good;
  ASSERT_EQ(isoPad(hex("01 02 03 04"), 16, good), 0);
  Bytes badHead = good, badTail = good, back;
  // Turns the head bits 01 into 11; the next line changes only the tail nibble, from 6 to 5. Each
  // copy thus has a single defect.
  badHead[0] ^= 0x80;
  badTail[15] = static_cast<unsigned char>((badTail[15] & 0xF0) | 0x05);
  EXPECT_EQ(isoDePad(badHead, back), 2);
  EXPECT_EQ(isoDePad(badTail, back), 2);
  // 0x46 has the right head bits and the right tail nibble, so the length alone is the reason for
  // the refusal.
  EXPECT_EQ(isoDePad(hex("46"), back), 2) << "a one-byte block";
  // Every pair agrees with its shadow (S(22) = 55, head bits 01 included):
  // there is no length mark.
  EXPECT_EQ(isoDePad(hex("55 22 55 22 55 26"), back), 2);
}

// ---- PKCS #1 version 1.5 ----

namespace {

// The rule comes in as an int so that tests can also pass values that the enumeration does not
// name. The output block comes back after refusals too.
short pkcsPad(CPKCSBlockPadAlg& pkcs, const Bytes& digest, unsigned int k, int rule, Bytes& out) {
  CDataBlock in = block(digest), o = zeros(k);
  const short r = pkcs.padBlock(in, o, static_cast<CBlkPadAlg::PadRule>(rule));
  out = bytesOf(o);
  return r;
}

// No generator is needed to take padding off. The output starts as 20 zero bytes, room for either
// digest, and a refusal is expected to leave them.
short pkcsDePad(const Bytes& padded, int rule, Bytes& out) {
  CPKCSBlockPadAlg pkcs(nullptr);
  CDataBlock in = block(padded), o = zeros(20);
  const short r = pkcs.dePadBlock(in, o, static_cast<CBlkPadAlg::DePadRule>(rule));
  out = bytesOf(o);
  return r;
}

}  // namespace

TEST(Pkcs1, TypeOneIn64Bytes) {
  CPKCSBlockPadAlg pkcs(nullptr);
  for (const char* name : {"SHA-1", "MD5"}) {
    SCOPED_TRACE(name);
    const Bytes digest = digestOf(name, bytes("the lodgment file"));
    const Bytes info = hex(digest.size() == 20 ? kSha1Prefix : kMd5Prefix) + digest;
    Bytes b;
    ASSERT_EQ(pkcsPad(pkcs, digest, 64, CBlkPadAlg::PAD_PRIVATE, b), 0);
    // The padding fills what the fixed bytes and the DigestInfo leave: 64 - 3 - 35 = 26 bytes of
    // 0xFF for SHA-1, 27 for MD5.
    EXPECT_EQ(toHex(b), toHex(hex("00 01") + repeat(0xFF, 64 - 3 - info.size()) + hex("00") + info));

    Bytes back;
    ASSERT_EQ(pkcsDePad(b, CBlkPadAlg::DEPAD_PUBLIC, back), 0);
    EXPECT_EQ(back, digest);
    EXPECT_EQ(pkcsDePad(b, CBlkPadAlg::DEPAD_PRIVATE, back), 2) << "a signature is not a type 2 block";
    EXPECT_EQ(back, Bytes(20, 0));
  }
}

TEST(Pkcs1, TypeTwoDrawsNonZeroPadding) {
  // The script holds zeros, which the padding must not keep.
  ScriptedRandGen rng(hex("00 11 22 00 33"));
  CPKCSBlockPadAlg pkcs(&rng);
  const Bytes digest = digestOf("SHA-1", bytes("key"));
  Bytes b;
  ASSERT_EQ(pkcsPad(pkcs, digest, 64, CBlkPadAlg::PAD_PUBLIC, b), 0);
  const std::size_t ps = 64 - 3 - 35;
  // The script's zeros, its first and fourth bytes, appear as FF, while 11, 22 and 33 are kept as
  // drawn.
  EXPECT_EQ(toHex(Bytes(b.begin(), b.begin() + 7)), "00 02 FF 11 22 FF 33");
  // De-padding takes the first zero after the type byte as the separator, so a zero among the
  // padding bytes would make the DigestInfo seem to start too early.
  for (std::size_t i = 2; i < 2 + ps; ++i) EXPECT_NE(b[i], 0) << i;
  EXPECT_EQ(toHex(Bytes(b.begin() + 2 + static_cast<long>(ps), b.end())), toHex(hex("00") + hex(kSha1Prefix) + digest));

  Bytes back;
  ASSERT_EQ(pkcsDePad(b, CBlkPadAlg::DEPAD_PRIVATE, back), 0);
  EXPECT_EQ(back, digest);
  EXPECT_EQ(pkcsDePad(b, CBlkPadAlg::DEPAD_PUBLIC, back), 2);
}

// The result tells the reasons apart: 2 for a digest of the wrong length, 4 for a block too small,
// an unknown rule or a generator that is absent or draws too little, and the generator's own code
// when it refuses. At least 8 padding bytes are required, so SHA-1 needs 3 + 35 + 8 = 46 bytes.
TEST(Pkcs1, PadRefusals) {
  ScriptedRandGen rng(hex("5A"));
  CPKCSBlockPadAlg pkcs(&rng), noGenerator(nullptr);
  const Bytes sha1(20, 0x11);
  const struct {
    const char* what;
    CPKCSBlockPadAlg* pad;
    Bytes digest;
    unsigned int k;
    int rule;
    short generatorResult;
    short shortBy;
    short result;
  } cases[] = {
      {"an empty block", &pkcs, sha1, 0, 0, 0, 0, 4},
      {"neither MD5 nor SHA-1", &pkcs, Bytes(19, 1), 64, 0, 0, 0, 2},
      {"7 padding bytes", &pkcs, sha1, 3 + 35 + 7, 0, 0, 0, 4},
      {"8 padding bytes", &pkcs, sha1, 3 + 35 + 8, 0, 0, 0, 0},
      {"MD5, 7 padding bytes", &pkcs, Bytes(16, 1), 3 + 34 + 7, 1, 0, 0, 4},
      {"an unknown rule", &pkcs, sha1, 64, 2, 0, 0, 4},
      {"no generator", &noGenerator, sha1, 64, 1, 0, 0, 4},
      {"a short draw", &pkcs, sha1, 64, 1, 0, 1, 4},
      {"the generator's refusal", &pkcs, sha1, 64, 1, 9, 0, 9},
  };
  for (const auto& c : cases) {
    // All rows but one share this generator through the same pad object, so its result and
    // shortfall are set anew for each row; otherwise one row's failure would carry over to the
    // next.
    rng.result = c.generatorResult;
    rng.shortBy = c.shortBy;
    Bytes b;
    EXPECT_EQ(pkcsPad(*c.pad, c.digest, c.k, c.rule, b), c.result) << c.what;
    if (c.result != 0) {
      EXPECT_EQ(b, Bytes(c.k, 0)) << c.what << ": out touched";
    }
  }
}

TEST(Pkcs1, DePadRefusesMalformedBlocks) {
  const Bytes digest(20, 0x42);
  const Bytes info = hex(kSha1Prefix) + digest;
  const Bytes good = hex("00 01") + repeat(0xFF, 26) + hex("00") + info;
  Bytes back;
  // The block is shown to be accepted before it is damaged, so the refusals of its variants below
  // come from the damage.
  ASSERT_EQ(pkcsDePad(good, 1, back), 0);

  Bytes leadingNonZero = good;
  leadingNonZero[0] = 0x01;
  const struct {
    const char* what;
    Bytes block;
    int rule;
    short result;
  } cases[] = {
      {"empty", {}, 1, 2},
      {"first byte not 00", leadingNonZero, 1, 2},
      {"unknown rule", good, 3, 4},
      {"no separator", hex("00 01") + repeat(0xFF, 40), 1, 2},
      {"nothing after the separator", hex("00 01") + repeat(0xFF, 40) + hex("00"), 1, 2},
      {"not a DigestInfo", hex("00 01") + repeat(0xFF, 26) + hex("00") + repeat(0x04, 35), 1, 2},
      {"a DigestInfo cut short", Bytes(good.begin(), good.end() - 1), 1, 2},
      {"SHA-256 is not ours",
       hex("00 01") + repeat(0xFF, 14) + hex("00 30 31 30 0D 06 09 60 86 48 01 65 03 04 02 01 05 00 04 20") +
           Bytes(32, 7),
       1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pkcsDePad(c.block, c.rule, back), c.result) << c.what;
    // The helper starts each call from a fresh block of zeros, so this shows that the refused call
    // itself wrote nothing, not even a part of the digest.
    EXPECT_EQ(back, Bytes(20, 0)) << c.what << ": out touched";
  }
}

}  // namespace paddings_test
