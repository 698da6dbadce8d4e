#include "security/cryptoenv/strpadalg.h"

#include "security/cryptoenv/internal.h"

namespace {

using qocry_detail::kBlock;
constexpr short kBadPadding = 2;

// out becomes a copy of in, unless they are one block.
void copyInto(const CDataBlock& in, CDataBlock& out) {
  if (&in != &out) out = in;
}

// Keeps the first n bytes of the block.
void truncate(CDataBlock& b, unsigned int n) { b.set(b.data(), n, 0); }

}  // namespace

short CPkcsPadAlg::padStream(CDataBlock& in, CDataBlock& out) {
  copyInto(in, out);
  const unsigned int length = out.length();
  const unsigned char p = static_cast<unsigned char>(kBlock - length % kBlock);
  for (unsigned int i = 0; i < p; ++i) out[static_cast<int>(length + i)] = p;
  return 0;
}

short CPkcsPadAlg::dePadStream(CDataBlock& in, CDataBlock& out) {
  copyInto(in, out);
  const unsigned int length = out.length();
  const unsigned int p = length ? out.data()[length - 1] : 0;
  if (p == 0) return 0;
  // A count above 8 comes from no padding of ours; taken as it stands it
  // would silently cut up to 255 bytes of data.
  if (p > kBlock || p > length) return kBadPadding;
  for (unsigned int i = length - p; i < length; ++i)
    if (out.data()[i] != p) return kBadPadding;
  truncate(out, length - p);
  return 0;
}

short CNullStrAlg::padStream(CDataBlock& in, CDataBlock& out) {
  copyInto(in, out);
  const unsigned int tail = out.length() % kBlock;
  if (tail != 0) out.set(nullptr, kBlock - tail, out.length());
  return 0;
}

short CNullStrAlg::dePadStream(CDataBlock& in, CDataBlock& out) {
  copyInto(in, out);
  unsigned int length = out.length();
  while (length > 0 && out.data()[length - 1] == 0) --length;
  truncate(out, length);
  return 0;
}
