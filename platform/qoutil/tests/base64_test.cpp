/*
 * Checks the stream encoder and decoder against fixed texts, against each other and with malformed
 * input. Both report through a status, 0 for success, and write to the output stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/qoutil/qoutil.h"

namespace base64_test {

namespace {
std::string encode(const std::string& data) {
  std::istringstream in(data);
  std::ostringstream out;
  EXPECT_EQ(Base64Encode(in, out), 0);
  return out.str();
}
}  // namespace

TEST(Base64, KnownVectors) {
  EXPECT_EQ(encode(""), "");
  EXPECT_EQ(encode("f"), "Zg==\r\n");
  EXPECT_EQ(encode("fo"), "Zm8=\r\n");
  EXPECT_EQ(encode("foobar"), "Zm9vYmFy\r\n");
  // 48 zero octets give 64 sextets of value 0, each written as A, and just one line end.
  std::string line = encode(std::string(48, '\0'));  // exactly one full line
  EXPECT_EQ(line, std::string(64, 'A') + "\r\n");
}

TEST(Base64, EncodesFromPositionAndRoundTrips) {
  std::string data;
  // The factor 37 is odd, so the values modulo 256 run through every octet.
  for (int i = 0; i < 1000; ++i) data.push_back(static_cast<char>(i * 37));
  std::istringstream in("skip" + data);
  in.seekg(4);
  std::stringstream text;
  ASSERT_EQ(Base64Encode(in, text), 0);
  std::ostringstream back;
  ASSERT_EQ(Base64Decode(text, back), 0);
  EXPECT_EQ(back.str(), data);
}

TEST(Base64, DecoderRefusesBadText) {
  // Short padding, padding too early, a foreign character, data after padding, and padding inside
  // a group.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!", "Zg==Zg==", "Zm=v"}) {
    std::istringstream in(bad);
    std::ostringstream out;
    EXPECT_NE(Base64Decode(in, out), 0) << bad;
  }
  std::istringstream spaced("Zm9v\r\n Ym Fy\n");
  std::ostringstream out;
  EXPECT_EQ(Base64Decode(spaced, out), 0);
  EXPECT_EQ(out.str(), "foobar");
}

}  // namespace base64_test
