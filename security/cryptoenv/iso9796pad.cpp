// The redundancy of ISO/IEC 9796-1: the message, extended to half the block,
// interleaved with its shadow bytes, with a length mark, a head and a tail.
#include <array>
#include <utility>

#include "security/cryptoenv/blkpadalg.h"

namespace {

constexpr short kPaddingRefused = 2;

// The shadow permutation Π of ISO/IEC 9796-1 on a nibble, and its inverse.
constexpr std::array<unsigned char, 16> kShadow = {0xE, 0x3, 0x5, 0x8, 0x9, 0x4, 0x2, 0xF,
                                                   0x0, 0xD, 0xB, 0x6, 0x7, 0xA, 0xC, 0x1};

constexpr std::array<unsigned char, 16> inverted(const std::array<unsigned char, 16>& p) {
  std::array<unsigned char, 16> inv{};
  for (unsigned char x = 0; x < 16; ++x) inv[p[x]] = x;
  return inv;
}
constexpr std::array<unsigned char, 16> kUnshadow = inverted(kShadow);

// S(x): Π of each nibble.
unsigned char shadow(unsigned char x) { return static_cast<unsigned char>(kShadow[x >> 4] << 4 | kShadow[x & 0x0F]); }

}  // namespace

short CISO9796PadAlg::padBlock(CDataBlock& in, CDataBlock& out, PadRule) {
  const unsigned int k = out.length(), n = in.length(), t = k / 2;
  if (n == 0 || n > t || k > 256) return kPaddingRefused;
  const CDataBlock message(in);  // in and out may be one block
  unsigned char* b = out.data();
  // The extension e_0 .. e_(t-1) is the message repeated and aligned at its
  // right end; e_(t-1-j) goes to the pair at the block's end minus 2j.
  for (unsigned int j = 0; j < t; ++j) {
    const unsigned char e = message.data()[n - 1 - j % n];
    b[k - 1 - 2 * j] = e;
    b[k - 2 - 2 * j] = shadow(e);
  }
  b[k - 2 * n] ^= 0x01;                                                  // the length mark
  b[0] = static_cast<unsigned char>((b[0] & 0x3F) | 0x40);               // the head
  b[k - 1] = static_cast<unsigned char>((b[k - 1] & 0x0F) << 4 | 0x06);  // the tail
  return 0;
}

short CISO9796PadAlg::dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule) {
  const unsigned int k = in.length(), t = k / 2;
  if (k < 2) return kPaddingRefused;
  const unsigned char* b = in.data();
  if ((b[0] & 0xC0) != 0x40 || (b[k - 1] & 0x0F) != 0x06) return kPaddingRefused;
  // The last message byte: its high nibble through its shadow, its low
  // nibble from the tail.
  const unsigned char last = static_cast<unsigned char>(kUnshadow[b[k - 2] >> 4] << 4 | b[k - 1] >> 4);
  auto messageByte = [&](unsigned int j) { return j == 0 ? last : b[k - 1 - 2 * j]; };

  // The first pair from the right whose shadow differs carries the mark.
  unsigned int n = 0;
  for (unsigned int j = 0; j < t && n == 0; ++j)
    if (shadow(messageByte(j)) != b[k - 2 - 2 * j]) n = j + 1;
  if (n == 0) return kPaddingRefused;

  CDataBlock message;
  message.setSpace(n);
  for (unsigned int i = 0; i < n; ++i) message[static_cast<int>(i)] = messageByte(n - 1 - i);
  out = std::move(message);
  return 0;
}
