// DigestInfo as a signature carries it, and as other writers give it.
#include <gtest/gtest.h>

#include "security/asn1/tests/testutil.h"

namespace digestinfo_test {

namespace {

using ALG = AlgorithmIdentifier::ALG;

// Gives each octet its own value, A0, A1 and so on, so that a shifted or shortened digest shows in
// the comparison.
Bytes counting(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(0xA0 + i);
  return b;
}

Bytes join(const char* head, const Bytes& tail) {
  Bytes b = hex(head);
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

// The heads run up to the digest's length octet, and their outer length already counts the digest.
// For MD5 that is 12 octets of algorithm and 2 + 16 of OCTET STRING: 30, or 1E.
const char* kMd5Head = "30 1E 30 0A 06 08 2A 86 48 86 F7 0D 02 05 04 10";
const char* kSha1Head = "30 1F 30 07 06 05 2B 0E 03 02 1A 04 14";
// The NULL parameter (05 00) adds two octets to the inner and the outer length alike: 0A becomes
// 0C and 1E becomes 20.
const char* kMd5NullHead = "30 20 30 0C 06 08 2A 86 48 86 F7 0D 02 05 05 00 04 10";
const char* kSha1NullHead = "30 21 30 09 06 05 2B 0E 03 02 1A 05 00 04 14";

}  // namespace

TEST(DigestInfo, WithoutParametersAsSetGivesThem) {
  const struct {
    ALG alg;
    std::size_t digestLength;
    const char* head;
  } cases[] = {{ALG::md5, 16, kMd5Head}, {ALG::sha1, 20, kSha1Head}};
  for (const auto& c : cases) {
    const Bytes digest = counting(c.digestLength);
    const Bytes expected = join(c.head, digest);
    DigestInfo d;
    d.digestAlgorithm.set(c.alg);
    d.digest.m_contents.set(digest.data(), static_cast<unsigned int>(digest.size()));
    EXPECT_EQ(toHex(encode(d)), toHex(expected));
    EXPECT_EQ(d.GetDERLengths().GetTotal(), expected.size());

    DigestInfo back;
    ASSERT_EQ(decode(back, expected), 0);
    // The missing parameter must be remembered as missing; adding a NULL on writing would change
    // the octets that were signed.
    EXPECT_EQ(back.digestAlgorithm.parametersPresent, 0);
    ALG alg;
    ASSERT_EQ(back.digestAlgorithm.get(alg), 0);
    EXPECT_EQ(alg, c.alg);
    EXPECT_EQ(toHex(blockBytes(back.digest.m_contents)), toHex(digest));
    EXPECT_EQ(toHex(encode(back)), toHex(expected));
  }
}

// build is given no algorithm: it takes MD5 for 16 octets and SHA-1 for 20, and adds the NULL that
// set leaves out. The totals are the outer length plus its two header octets, 32 + 2 and 33 + 2.
TEST(DigestInfo, BuiltWithNullAndReadBackAsIs) {
  const struct {
    std::size_t digestLength;
    const char* head;
    std::size_t total;
  } cases[] = {{16, kMd5NullHead, 34}, {20, kSha1NullHead, 35}};
  for (const auto& c : cases) {
    const Bytes digest = counting(c.digestLength);
    CDataBlock der;
    ASSERT_EQ(DigestInfo::build(CDataBlock(digest.data(), static_cast<unsigned int>(digest.size())), der), 0);
    const Bytes expected = join(c.head, digest);
    ASSERT_EQ(expected.size(), c.total);
    EXPECT_EQ(toHex(blockBytes(der)), toHex(expected));

    DigestInfo back;
    ASSERT_EQ(decode(back, expected), 0);
    EXPECT_EQ(back.digestAlgorithm.parametersPresent, 1);
    EXPECT_EQ(back.digestAlgorithm.parameters.m_tag, TAG(5, TAG::PRIMITIVE, TAG::UNIVERSAL));
    EXPECT_EQ(toHex(blockBytes(back.digest.m_contents)), toHex(digest));
    EXPECT_EQ(toHex(encode(back)), toHex(expected));
    EXPECT_EQ(back.GetDERLengths().GetTotal(), c.total);
  }

  // Only the two digest lengths of a signature build; der is left alone.
  Bytes old = hex("AA");
  CDataBlock der(old.data(), 1);
  // 15 and 21 lie just outside the two accepted lengths, so a range check in place of an exact one
  // would fail here.
  for (std::size_t n : {0, 15, 21, 32}) {
    const Bytes digest = counting(n);
    EXPECT_EQ(DigestInfo::build(CDataBlock(digest.data(), static_cast<unsigned int>(n)), der), 254) << n;
    EXPECT_EQ(toHex(blockBytes(der)), "AA");
  }
}

TEST(DigestInfo, ReadFailures) {
  const Bytes digest = counting(20);
  // The outer length 9 ends right after the algorithm, so the digest behind it belongs to whatever
  // follows and must not be taken.
  Bytes outside = hex("30 09 30 07 06 05 2B 0E 03 02 1A");  // the digest follows the element
  outside.insert(outside.end(), {0x04, 0x14});
  outside.insert(outside.end(), digest.begin(), digest.end());
  Bytes cut = join("30 1F 30 07 06 05 2B 0E 03 02 1A 04 14", Bytes(digest.begin(), digest.begin() + 10));
  // The outer length 11 covers the algorithm (9) and just the header 04 14. The stream does hold
  // the 20 digest octets, so it is the element's end, not the input's, that has to stop the read.
  Bytes crossing = join("30 0B 30 07 06 05 2B 0E 03 02 1A 04 14", digest);
  const struct {
    Bytes der;
    ParseStatus status;
  } cases[] = {
      {hex("30 09 30 07 06 05 2B 0E 03 02 1A"), 2},  // no OCTET STRING
      {hex("30 0C 30 07 06 05 2B 0E 03 02 1A 05 01 00"), 2},
      {outside, 2},
      {hex("30 03 04 01 00"), 2},  // no algorithm
      {cut, 254},                  // the stream ends inside the element
      {crossing, 254},             // the digest runs past the element
  };
  for (const auto& c : cases) expectReadFails<DigestInfo>(c.der, c.status);
}

TEST(DigestInfo, CopiesAreDeep) {
  const Bytes digest = counting(20);
  CDataBlock der;
  ASSERT_EQ(DigestInfo::build(CDataBlock(digest.data(), 20), der), 0);
  DigestInfo original;
  ASSERT_EQ(decode(original, blockBytes(der)), 0);
  DigestInfo copy(original);
  DigestInfo assigned;
  assigned = original;
  // Both the digest and the algorithm of the original are changed after copying, so either one
  // being shared would alter the encodings compared below.
  original.digest.m_contents[0] = 0;
  original.digestAlgorithm.set(ALG::md5);
  EXPECT_EQ(toHex(encode(copy)), toHex(blockBytes(der)));
  EXPECT_EQ(toHex(encode(assigned)), toHex(blockBytes(der)));
  assigned = assigned;
  EXPECT_EQ(toHex(encode(assigned)), toHex(blockBytes(der)));
}

}  // namespace digestinfo_test
