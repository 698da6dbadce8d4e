/*
 * Converts between octets and Base64 text, working on the stream buffers directly. Encoding
 * gathers up to three octets, turns them into four characters through the group function and
 * breaks lines by column. Decoding gathers four 6-bit values, packs them into 24 bits and writes
 * up to three octets as each group completes, so output made before an error stays written.
 */
#include "platform/qoutil/base64.h"

#include <istream>
#include <ostream>
#include <streambuf>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of four, so the column count meets it exactly, after 16 groups.
constexpr int kLineChars = 64;

int valueOf(int c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

void Base64EncodeGroup(const unsigned char* group, int n, char text[4]) {
  // Absent octets count as zero bits: the single octet 0x4D gives the values 19 and 16, so "TQ==".
  unsigned v = (unsigned(group[0]) << 16) | (n > 1 ? unsigned(group[1]) << 8 : 0u) | (n > 2 ? unsigned(group[2]) : 0u);
  text[0] = kAlphabet[(v >> 18) & 63];
  text[1] = kAlphabet[(v >> 12) & 63];
  text[2] = n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
  text[3] = n > 2 ? kAlphabet[v & 63] : '=';
}

short Base64Encode(std::istream& in, std::ostream& out) {
  std::streambuf* sb = in.rdbuf();
  if (!sb || in.fail() || out.fail()) return 1;
  unsigned char group[3];
  int column = 0;
  for (;;) {
    int n = 0;
    while (n < 3) {
      int c = sb->sbumpc();
      if (c == std::char_traits<char>::eof()) break;
      group[n++] = static_cast<unsigned char>(c);
    }
    if (n == 0) break;
    char text[4];
    Base64EncodeGroup(group, n, text);
    out.write(text, 4);
    column += 4;
    if (column == kLineChars) {
      out.write("\r\n", 2);
      column = 0;
    }
    if (n < 3) break;
  }
  if (column) out.write("\r\n", 2);
  // Reading through the buffer leaves the stream's flags alone, so the end is marked by hand.
  in.setstate(std::ios::eofbit);
  return out.fail() ? 1 : 0;
}

short Base64Decode(std::istream& in, std::ostream& out) {
  std::streambuf* sb = in.rdbuf();
  if (!sb || in.fail() || out.fail()) return 1;
  int quad[4];
  int n = 0;
  int pads = 0;
  bool finished = false;  // a group with padding has ended the data
  for (;;) {
    int c = sb->sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (finished) return 3;
    if (c == '=') {
      // Padding can only stand in the third or fourth place, since one octet already needs two
      // characters.
      if (n < 2) return 3;
      ++pads;
      quad[n++] = 0;
    } else {
      int v = valueOf(c);
      // After a '=' only another '=' may fill the group, so "TQ=A" is refused.
      if (v < 0 || pads) return 3;
      quad[n++] = v;
    }
    if (n == 4) {
      unsigned v = (unsigned(quad[0]) << 18) | (unsigned(quad[1]) << 12) | (unsigned(quad[2]) << 6) | unsigned(quad[3]);
      char bytes[3] = {static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
      // Each pad stands for one octet fewer: "TQ==" writes one.
      out.write(bytes, 3 - pads);
      if (out.fail()) return 1;
      if (pads) finished = true;
      n = 0;
    }
  }
  in.setstate(std::ios::eofbit);
  if (n != 0) return 3;
  return out.fail() ? 1 : 0;
}
