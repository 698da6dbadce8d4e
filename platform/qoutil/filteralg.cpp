/*
 * Turns blocks of octets into hexadecimal or Base64 text and back, one piece per call. Nothing is
 * remembered between calls, so each piece must convert on its own; the stage only tells whether
 * more may follow. Each result is built in a separate string and put in the output block at the
 * end, so a refused input leaves the output as it was.
 */
#include "platform/qoutil/filteralg.h"

#include <sstream>
#include <string>

#include "platform/qoutil/base64.h"

namespace {

bool knownStage(EQO_STAGE stage) { return stage >= FIRST && stage <= ONLY; }

bool closing(EQO_STAGE stage) { return stage == LAST || stage == ONLY; }

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool isBlank(unsigned char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

// Because the bytes come from a separate string, the output may be the same block as the input.
void assign(CDataBlock& out, const std::string& bytes) {
  out.clear();
  out.set(bytes.data(), static_cast<unsigned int>(bytes.size()), 0);
}

}  // namespace

CFilterAlg::~CFilterAlg() = default;

short CASCIIFilterAlg::filter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) {
  if (!knownStage(stage)) return FILTER_BAD_STAGE;
  // Each octet becomes two characters, so half the text limit is the most that fits.
  if (in.length() > kMaxText / 2) return FILTER_BAD_LENGTH;
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(in.length() * 2);
  for (unsigned int i = 0; i < in.length(); ++i) {
    text += kDigits[in.data()[i] >> 4];
    text += kDigits[in.data()[i] & 15];
  }
  assign(out, text);
  return 0;
}

short CASCIIFilterAlg::unfilter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) {
  if (!knownStage(stage)) return FILTER_BAD_STAGE;
  if (in.length() % 2) return FILTER_BAD_TEXT;
  std::string bytes;
  bytes.reserve(in.length() / 2);
  for (unsigned int i = 0; i < in.length(); i += 2) {
    int hi = hexValue(in.data()[i]);
    int lo = hexValue(in.data()[i + 1]);
    if (hi < 0 || lo < 0) return FILTER_BAD_TEXT;
    // The high digit comes first: '4' and '1' give 0x41.
    bytes += static_cast<char>(hi << 4 | lo);
  }
  assign(out, bytes);
  return 0;
}

short CBase64Alg::filter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) {
  if (!knownStage(stage)) return FILTER_BAD_STAGE;
  unsigned int n = in.length();
  // A short group is padded with '=', which may only end the data, so pieces before the closing
  // one must be whole groups of three octets.
  if (!closing(stage) && n % 3) return FILTER_BAD_LENGTH;
  // Counts started groups of four characters: 4 octets make 2 groups, 8 characters.
  if ((n + 2) / 3 > kMaxText / 4) return FILTER_BAD_LENGTH;
  std::string text;
  text.reserve((n + 2) / 3 * 4);
  for (unsigned int i = 0; i < n; i += 3) {
    char group[4];
    Base64EncodeGroup(in.data() + i, n - i < 3 ? static_cast<int>(n - i) : 3, group);
    text.append(group, 4);
  }
  assign(out, text);
  return 0;
}

short CBase64Alg::unfilter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) {
  if (!knownStage(stage)) return FILTER_BAD_STAGE;
  unsigned int significant = 0;
  // Blanks do not count, but each piece must hold whole groups of four, since no remainder is
  // carried to the next call.
  for (unsigned int i = 0; i < in.length(); ++i) significant += !isBlank(in.data()[i]);
  if (significant % 4) return FILTER_BAD_TEXT;
  std::istringstream text(std::string(reinterpret_cast<const char*>(in.data()), in.length()));
  std::ostringstream bytes;
  if (Base64Decode(text, bytes) != 0) return FILTER_BAD_TEXT;
  assign(out, bytes.str());
  return 0;
}
