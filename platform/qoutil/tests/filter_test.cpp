/*
 * Checks the hexadecimal and Base64 text filters against the coreutils tools and against their own
 * reverse direction. The helper staged cuts the data into portions and passes them with the
 * matching stages, so any cut can be compared with the result of a single call. A further table
 * checks that refused input returns its own status and leaves the output block as it was. The
 * tests need basenc and base64 on the path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/qoutil/qoutil.h"

namespace filter_test {

namespace {

CDataBlock block(const std::string& s) {
  return CDataBlock(reinterpret_cast<const unsigned char*>(s.data()), static_cast<unsigned int>(s.size()));
}

// Takes the length from the block, so zero octets inside the data are kept.
std::string text(const CDataBlock& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.length()); }

// Octets of every value, in an order that is no simple count.
std::string sample(unsigned int n) {
  std::string s;
  // Gives 7, 158, 53 and so on; 151 is odd, so 256 octets in a row hold every value once.
  for (unsigned int i = 0; i < n; ++i) s += static_cast<char>((i * 151 + 7) % 256);
  return s;
}

// What a coreutils tool prints for the bytes, which are given to it in a file.
std::string toolOutput(const char* tool, const std::string& bytes) {
  // The file is removed when this holder leaves scope, after the tool has finished reading it.
  CTempFile file;
  EXPECT_TRUE(file.isOpen());
  // write goes straight to the descriptor with no buffer in between, so the tool sees the octets
  // without a flush.
  EXPECT_EQ(write(file.fd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  std::string command = std::string(tool) + " " + file.name().c_str();
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (!pipe) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // pclose gives the tool's exit status, so a decoder that rejects the text fails here even if it
  // printed something.
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

// The filter's output for the data cut into portions of the given sizes (the
// last portion takes the rest) as FIRST, NEXT ... LAST; one portion is ONLY.
std::string staged(CFilterAlg& filter, bool unfilter, const std::string& data, std::vector<unsigned int> cuts) {
  std::string out;
  std::size_t at = 0;
  // There is one portion more than there are cuts: 700 octets cut at 1, 255 and 3 leave 441 for
  // the last.
  for (std::size_t i = 0; i <= cuts.size(); ++i) {
    std::size_t n = i < cuts.size() ? cuts[i] : data.size() - at;
    // With those cuts the stages are FIRST, NEXT, NEXT, LAST; without cuts the single pass is
    // ONLY.
    EQO_STAGE stage = cuts.empty() ? ONLY : i == 0 ? FIRST : i == cuts.size() ? LAST : NEXT;
    CDataBlock portion = block(data.substr(at, n));
    CDataBlock piece;
    short status = unfilter ? filter.unfilter(portion, piece, stage) : filter.filter(portion, piece, stage);
    EXPECT_EQ(status, 0) << "stage " << stage << " at " << at;
    out += text(piece);
    at += n;
  }
  return out;
}

}  // namespace

TEST(CASCIIFilterAlg, TextIsUpperCaseHexOfBasenc) {
  CASCIIFilterAlg ascii;
  const std::string data = sample(700);
  const std::string hex = staged(ascii, false, data, {});
  EXPECT_EQ(hex, toolOutput("basenc --base16 -w0", data));
  EXPECT_EQ(hex.find_first_of("abcdef"), std::string::npos);
  // Any cut gives the same text, and the text unfilters in any even cut.
  EXPECT_EQ(staged(ascii, false, data, {1, 255, 3}), hex);
  EXPECT_EQ(staged(ascii, true, hex, {}), data);
  // The cuts are even, since each octet is a pair of digits that must not be split between
  // portions.
  EXPECT_EQ(staged(ascii, true, hex, {2, 600, 98}), data);
  // The filter writes upper case only, but unfilter takes lower case as well.
  std::string lower = hex;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(staged(ascii, true, lower, {}), data);
}

TEST(CBase64Alg, TextDecodesWithBase64InOneCallAndStaged) {
  CBase64Alg base64;
  // Covers empty data and each length of the last group: 1 octet, 2 octets and a full 3.
  for (unsigned int n : {0u, 1u, 2u, 3u, 1000u}) {
    const std::string data = sample(n);
    const std::string once = staged(base64, false, data, {});
    EXPECT_EQ(toolOutput("base64 -d", once), data) << n;
    EXPECT_EQ(once.find_first_of("\r\n"), std::string::npos);  // one line
    EXPECT_EQ(staged(base64, true, once, {}), data);
  }
  const std::string data = sample(1000);
  // Each cut is a multiple of 3, so no padding arises before the last portion and the joined text
  // equals that of one call.
  const std::string text = staged(base64, false, data, {3, 300, 48});
  EXPECT_EQ(text, staged(base64, false, data, {}));
  EXPECT_EQ(toolOutput("base64 -d", text), data);
  // The text is cut at multiples of 4, the size of one Base64 group.
  EXPECT_EQ(staged(base64, true, text, {4, 400, 64}), data);

  // The line-broken text of the stream encoder unfilters too.
  std::string broken;
  for (std::size_t i = 0; i < text.size(); i += 64) broken += text.substr(i, 64) + "\r\n";
  EXPECT_EQ(staged(base64, true, broken, {}), data);
}

TEST(CFilterAlg, RefusalsLeaveTheOutputAlone) {
  CASCIIFilterAlg ascii;
  CBase64Alg base64;
  struct Case {
    CFilterAlg* filter;
    bool unfilter;
    std::string input;
    EQO_STAGE stage;
    short status;
  };
  // The length limits come from the 65535 characters a result may have: 32768 octets would give
  // 65536 hex digits, and 49150 octets need 16384 groups, again 65536 characters. The 100 octets
  // in a FIRST or NEXT portion are refused because 100 is no multiple of 3.
  const Case cases[] = {
      {&ascii, false, "ab", static_cast<EQO_STAGE>(0), CFilterAlg::FILTER_BAD_STAGE},
      {&base64, true, "QUJD", static_cast<EQO_STAGE>(5), CFilterAlg::FILTER_BAD_STAGE},
      {&ascii, true, "ABC", ONLY, CFilterAlg::FILTER_BAD_TEXT},
      {&ascii, true, "0G", ONLY, CFilterAlg::FILTER_BAD_TEXT},
      {&ascii, false, std::string(32768, 'x'), ONLY, CFilterAlg::FILTER_BAD_LENGTH},
      {&base64, false, sample(100), FIRST, CFilterAlg::FILTER_BAD_LENGTH},
      {&base64, false, sample(100), NEXT, CFilterAlg::FILTER_BAD_LENGTH},
      {&base64, false, std::string(49150, 'x'), ONLY, CFilterAlg::FILTER_BAD_LENGTH},
      {&base64, true, "QUJ", LAST, CFilterAlg::FILTER_BAD_TEXT},
      {&base64, true, "QU=D", ONLY, CFilterAlg::FILTER_BAD_TEXT},
      {&base64, true, "QU*D", ONLY, CFilterAlg::FILTER_BAD_TEXT},
  };
  for (const Case& c : cases) {
    CDataBlock in = block(c.input);
    // Filled beforehand, so that any write to the output on a refusal shows up.
    CDataBlock out = block("kept");
    short status = c.unfilter ? c.filter->unfilter(in, out, c.stage) : c.filter->filter(in, out, c.stage);
    EXPECT_EQ(status, c.status) << c.input.substr(0, 8) << " stage " << c.stage;
    EXPECT_EQ(text(out), "kept");
  }
  // The largest inputs that still fit in 65535 characters.
  CDataBlock in = block(std::string(32767, 'x')), out;
  EXPECT_EQ(ascii.filter(in, out, ONLY), 0);
  EXPECT_EQ(out.length(), 65534u);
  in = block(std::string(49149, 'x'));
  // 49149 octets are exactly 16383 groups of 3, which give 65532 characters.
  EXPECT_EQ(base64.filter(in, out, ONLY), 0);
  EXPECT_EQ(out.length(), 65532u);
}

TEST(CFilterAlg, InputAndOutputMayBeOneBlock) {
  CASCIIFilterAlg ascii;
  CBase64Alg base64;
  CDataBlock b = block("\x01\xAB");
  // Input and output are the same block, so the filter must not destroy input it has yet to read.
  ASSERT_EQ(ascii.filter(b, b, ONLY), 0);
  EXPECT_EQ(text(b), "01AB");
  ASSERT_EQ(ascii.unfilter(b, b, ONLY), 0);
  EXPECT_EQ(text(b), "\x01\xAB");
  ASSERT_EQ(base64.filter(b, b, ONLY), 0);
  // The 16 bits split into the values 0, 26 and 44, which are A, a and s; one padding sign
  // completes the group.
  EXPECT_EQ(text(b), "Aas=");
  ASSERT_EQ(base64.unfilter(b, b, ONLY), 0);
  EXPECT_EQ(text(b), "\x01\xAB");
}

}  // namespace filter_test
