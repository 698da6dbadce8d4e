// The block formats of PKCS #1 version 1.5 around a DigestInfo.
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "security/asn1/qoparse32.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/randgen.h"

namespace {

constexpr short kBadBlock = 2;
constexpr short kNoDigestInfo = 3;
constexpr short kCannotPad = 4;

// Fewer padding bytes would make the block guessable; RFC 2313 asks for 8.
constexpr unsigned int kMinPadding = 8;

// The digest length of a DigestInfo's algorithm: MD5 16, SHA-1 20, 0 for
// any other, and for parameters other than none or NULL.
unsigned int digestLength(const AlgorithmIdentifier& id) {
  if (id.parametersPresent) {
    const TAG null(5, TAG::PRIMITIVE, TAG::UNIVERSAL);
    if (id.parameters.m_tag != null || id.parameters.m_contents.length() != 0) return 0;
  }
  AlgorithmIdentifier::ALG alg;
  if (id.get(alg) != 0) return 0;
  if (alg == AlgorithmIdentifier::ALG::md5) return 16;
  if (alg == AlgorithmIdentifier::ALG::sha1) return 20;
  return 0;
}

}  // namespace

short CPKCSBlockPadAlg::padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) {
  const unsigned int k = out.length();
  if (k == 0) return kCannotPad;
  if (in.length() != 16 && in.length() != 20) return kBadBlock;
  CDataBlock info;
  if (DigestInfo::build(in, info) != 0) return kNoDigestInfo;
  if (k < info.length() + 3 + kMinPadding) return kCannotPad;
  const unsigned int ps = k - info.length() - 3;

  CDataBlock block;
  block.set(nullptr, k);
  unsigned char* b = block.data();
  if (rule == PAD_PRIVATE) {
    b[1] = 0x01;
    std::memset(b + 2, 0xFF, ps);
  } else if (rule == PAD_PUBLIC) {
    if (!m_rng || ps > 0x7FFF) return kCannotPad;
    CDataBlock drawn;
    if (short r = m_rng->genRand(drawn, static_cast<short>(ps))) return r;
    const bool shortDraw = drawn.length() < ps;
    if (!shortDraw) {
      b[1] = 0x02;
      for (unsigned int i = 0; i < ps; ++i) b[2 + i] = drawn.data()[i] ? drawn.data()[i] : 0xFF;
    }
    qocry_detail::wipe(drawn);
    if (shortDraw) return kCannotPad;
  } else {
    return kCannotPad;
  }
  std::memcpy(b + 3 + ps, info.data(), info.length());  // after the 00 separator
  out = std::move(block);
  return 0;
}

short CPKCSBlockPadAlg::dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) {
  const unsigned int k = in.length();
  const unsigned char* b = in.data();
  if (k == 0 || b[0] != 0x00) return kBadBlock;
  unsigned char type;
  if (rule == DEPAD_PRIVATE)
    type = 0x02;  // made for the public key
  else if (rule == DEPAD_PUBLIC)
    type = 0x01;  // a signature
  else
    return kCannotPad;
  if (k < 2 || b[1] != type) return kBadBlock;

  // The separator is the first zero after the type, so a type 2 padding is
  // free of zeros by construction; a type 1 padding must be all 0xFF.
  unsigned int separator = 2;
  while (separator < k && b[separator] != 0x00) ++separator;
  if (separator + 1 >= k || separator - 2 < kMinPadding) return kBadBlock;
  if (type == 0x01) {
    for (unsigned int i = 2; i < separator; ++i)
      if (b[i] != 0xFF) return kBadBlock;
  }

  // The DigestInfo must take every remaining byte: nothing may hide behind
  // it or in its parameters.
  std::istringstream der(std::string(reinterpret_cast<const char*>(b + separator + 1), k - separator - 1));
  DigestInfo info;
  if (info.Read(der, nullptr, TAG::EXPLICIT) != 0) return kBadBlock;
  if (der.peek() != std::char_traits<char>::eof()) return kBadBlock;
  const unsigned int expected = digestLength(info.digestAlgorithm);
  if (expected == 0 || info.digest.m_contents.length() != expected) return kBadBlock;
  out = info.digest.m_contents;
  return 0;
}
