// Published known answers: the FIPS 81 examples, Rivest's iteration test and
// the NIST DES / two-key triple-DES files of python3-cryptography-vectors.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <string>

#include "security/des/tests/test_util.h"

namespace qodes_test::vectors_test {

namespace {

// Compares the DES functions with published answers, given in the code or read from response
// files. A file's records become maps of named hex fields with a direction; the parameterised
// tests turn these into key, input, expected output and mode flags, then run them through the
// helpers. Single-key records also go through the two-key function with the key doubled, and
// two-key records are repeated one block per call. CBC runs change the IV, so it is restored from
// the record before a message is run again.
TEST(QoDesVectors, Fips81EcbAndCbcExamples) {
  const Bytes key = fromHex("0123456789abcdef");
  const Bytes plain = fromHex(
      "4e6f772069732074"
      "68652074696d6520"
      "666f7220616c6c20");  // "Now is the time for all "
  const Bytes ecb = fromHex(
      "3fa40e8a984d4815"
      "6a271787ab8883f9"
      "893d51ec4b563b53");
  const Bytes cbc = fromHex(
      "e5c7cdde872bf27c"
      "43e934008c389c0f"
      "683788499a7c05f6");
  const Bytes iv0 = fromHex("1234567890abcdef");

  EXPECT_EQ(toHex(single(0x101, key, plain, nullptr, 24).out), toHex(ecb));
  EXPECT_EQ(toHex(single(0x102, key, ecb, nullptr, 24).out), toHex(plain));

  Bytes iv = iv0;
  EXPECT_EQ(toHex(single(0x201, key, plain, iv.data(), 24).out), toHex(cbc));
  EXPECT_EQ(toHex(iv), "683788499a7c05f6");  // the last ciphertext block
  iv = iv0;
  EXPECT_EQ(toHex(single(0x202, key, cbc, iv.data(), 24).out), toHex(plain));
  EXPECT_EQ(toHex(iv), "683788499a7c05f6");
}

// R. L. Rivest, "Testing implementations of DES" (1985): X(i+1) is X(i)
// enciphered (i even) or deciphered (i odd) under the key X(i).
TEST(QoDesVectors, RivestIterationTest) {
  Bytes x = fromHex("9474b8e8c73bca7d");
  for (int i = 0; i < 16; ++i) {
    // x is both key and data. The helper takes copies, so the result can replace x for the next
    // step, which feeds any error on into all later ones.
    Result r = single(i % 2 == 0 ? 0x101 : 0x102, x, x, nullptr, 8);
    ASSERT_EQ(r.status, QODES_OK);
    x = r.out;
  }
  EXPECT_EQ(toHex(x), "1b1a2ddb4c642438");
}

struct Vector {
  std::string file;
  bool encrypt = true;
  std::map<std::string, std::string> fields;
};

// Reads the records of a CAVS response file; fails the test when the file is missing.
std::vector<Vector> readRsp(const std::string& relative) {
  const std::string path = std::string(QODES_TDES_VECTORS) + "/" + relative;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "known-answer file missing: " << path << " (install python3-cryptography-vectors)";
    return {};
  }
  std::vector<Vector> out;
  bool encrypt = true;
  Vector current;
  // Stores the collected record, if it has fields, and starts an empty one with the current
  // direction. Several blank or comment lines in a row therefore add no empty records.
  auto flush = [&] {
    if (!current.fields.empty()) out.push_back(current);
    current = Vector{relative, encrypt, {}};
  };
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') {
      flush();
      continue;
    }
    if (line == "[ENCRYPT]" || line == "[DECRYPT]") {
      flush();
      encrypt = line == "[ENCRYPT]";
      // flush ran before the direction changed, so that the finished record kept its own. The new
      // record it started still carries the old direction and has to be corrected here, or the
      // first record of the section would run the wrong way.
      current.encrypt = encrypt;
      continue;
    }
    // "COUNT = 0" becomes field COUNT with value 0, the 3 skipping the separator. Lines without "
    // = " are passed over.
    const auto eq = line.find(" = ");
    if (eq != std::string::npos) current.fields[line.substr(0, eq)] = line.substr(eq + 3);
  }
  // Stores the last record when the file does not end with a blank line.
  flush();
  return out;
}

std::string describe(const Vector& v) {
  return v.file + (v.encrypt ? " ENCRYPT COUNT " : " DECRYPT COUNT ") + v.fields.at("COUNT");
}

// Single-key files (one key for all three stages): plain DES, and the same
// through the two-key function with K1 = K2.
class SingleKeyFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SingleKeyFile, MatchesSingleAndDoubleLength) {
  const std::string file = GetParam();
  const bool cbc = file.rfind("CBC/", 0) == 0;
  const auto vectors = readRsp(file);
  // A missing file gives an empty list, and so does one without records. Without this stop the
  // loop would do nothing and the checks below would never run.
  ASSERT_FALSE(vectors.empty());
  for (const Vector& v : vectors) {
    SCOPED_TRACE(describe(v));
    const Bytes key = fromHex(v.fields.count("KEYs") ? v.fields.at("KEYs") : v.fields.at("KEY1"));
    if (v.fields.count("KEY2")) {
      ASSERT_EQ(v.fields.at("KEY2"), toHex(key)) << "not a single-key vector";
    }
    const Bytes plain = fromHex(v.fields.at("PLAINTEXT"));
    const Bytes cipher = fromHex(v.fields.at("CIPHERTEXT"));
    const Bytes& from = v.encrypt ? plain : cipher;
    const Bytes& to = v.encrypt ? cipher : plain;
    // A CBC decryption record gives 0x200 | 2 = 0x202, an ECB encryption record 0x100 | 1 = 0x101.
    const short flags = static_cast<short>((cbc ? 0x200 : 0x100) | (v.encrypt ? 1 : 2));
    // ECB records need no IV field; the eight bytes only give the calls something to point at.
    const Bytes iv0 = cbc ? fromHex(v.fields.at("IV")) : Bytes(8, 0);

    Bytes iv = iv0;
    Result r = single(flags, key, from, iv.data(), from.size());
    ASSERT_EQ(r.status, QODES_OK);
    EXPECT_EQ(toHex(r.out), toHex(to));

    iv = iv0;
    // Doubling the key makes the middle stage cancel the first, so the same expected output
    // applies.
    r = dbl(flags, concat(key, key), from, iv.data(), from.size());
    ASSERT_EQ(r.status, QODES_OK);
    EXPECT_EQ(toHex(r.out), toHex(to));
  }
}

INSTANTIATE_TEST_SUITE_P(Nist, SingleKeyFile,
                         ::testing::Values("ECB/TECBvarkey.rsp", "ECB/TECBvartext.rsp", "ECB/TECBpermop.rsp",
                                           "ECB/TECBsubtab.rsp", "ECB/TECBinvperm.rsp", "ECB/TECBMMT1.rsp",
                                           "CBC/TCBCvarkey.rsp", "CBC/TCBCvartext.rsp", "CBC/TCBCpermop.rsp",
                                           "CBC/TCBCsubtab.rsp", "CBC/TCBCinvperm.rsp", "CBC/TCBCMMT1.rsp"));

// Two-key triple-DES files (KEY3 = KEY1); multi-block messages are also run
// one block per call, which must chain exactly like one call.
class TwoKeyFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TwoKeyFile, MatchesDoubleLength) {
  const std::string file = GetParam();
  const bool cbc = file.rfind("CBC/", 0) == 0;
  const auto vectors = readRsp(file);
  ASSERT_FALSE(vectors.empty());
  for (const Vector& v : vectors) {
    SCOPED_TRACE(describe(v));
    ASSERT_EQ(v.fields.at("KEY3"), v.fields.at("KEY1")) << "not a two-key vector";
    const Bytes key = concat(fromHex(v.fields.at("KEY1")), fromHex(v.fields.at("KEY2")));
    const Bytes plain = fromHex(v.fields.at("PLAINTEXT"));
    const Bytes cipher = fromHex(v.fields.at("CIPHERTEXT"));
    const Bytes& from = v.encrypt ? plain : cipher;
    const Bytes& to = v.encrypt ? cipher : plain;
    const short flags = static_cast<short>((cbc ? 0x200 : 0x100) | (v.encrypt ? 1 : 2));
    const Bytes iv0 = cbc ? fromHex(v.fields.at("IV")) : Bytes(8, 0);

    Bytes iv = iv0;
    Result r = dbl(flags, key, from, iv.data(), from.size());
    ASSERT_EQ(r.status, QODES_OK);
    EXPECT_EQ(toHex(r.out), toHex(to));

    iv = iv0;
    Bytes pieces;
    // iv is deliberately not reset inside the loop: in CBC each call continues from the block the
    // previous one left. The slices assume a length that is a multiple of 8; a partial last block
    // would read past the end of from.
    for (size_t off = 0; off < from.size(); off += 8) {
      Result part = dbl(flags, key, Bytes(from.begin() + off, from.begin() + off + 8), iv.data(), 8);
      ASSERT_EQ(part.status, QODES_OK);
      pieces = concat(pieces, part.out);
    }
    EXPECT_EQ(toHex(pieces), toHex(to));
  }
}

INSTANTIATE_TEST_SUITE_P(Nist, TwoKeyFile, ::testing::Values("ECB/TECBMMT2.rsp", "CBC/TCBCMMT2.rsp"));

}  // namespace

}  // namespace qodes_test::vectors_test
