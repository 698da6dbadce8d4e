#include "security/cryptoenv/blkpadalg.h"

#include <initializer_list>

namespace {
constexpr short kDoesNotFit = 254;
constexpr short kNotImplemented = 6;
}  // namespace

CBlkPadAlg* CBlkPadAlg::NewBlkPadAlg(const JString& name, CRandGen* rng) {
  for (const char* iso : {"ISO9796", "iso9796"}) {
    if (name.equals(JString(iso))) return new CISO9796PadAlg;
  }
  for (const char* pkcs : {"PKCS1BLK", "pkcs1blk"}) {
    if (name.equals(JString(pkcs))) return new CPKCSBlockPadAlg(rng);
  }
  return nullptr;
}

CBlkPadAlg* CBlkPadAlg::NewBlkPadAlg(const AlgorithmIdentifier::ALG& alg, CRandGen* rng) {
  using ALG = AlgorithmIdentifier::ALG;
  switch (alg) {
    case ALG::rsa:
    case ALG::md5_rsa:
    case ALG::sha1_rsa:
      return new CISO9796PadAlg;
    case ALG::md5_rsa_pkcs1:
    case ALG::sha1_rsa_pkcs:
      return new CPKCSBlockPadAlg(rng);
    default:
      return nullptr;
  }
}

short CNullBlkPadAlg::padBlock(CDataBlock& in, CDataBlock& out, PadRule) {
  const unsigned int k = out.length(), length = in.length();
  if (length > k) return kDoesNotFit;
  out.set(in.data(), length, k - length);
  return 0;
}

short CNullBlkPadAlg::dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule) {
  const unsigned int n = out.length(), length = in.length();
  if (length < n) return kDoesNotFit;
  unsigned int from = 0;
  while (from < length - n && in.data()[from] == 0) ++from;
  out.set(in.data() + from, n, 0);
  return 0;
}

short COAEPPadAlg::padBlock(CDataBlock&, CDataBlock&, PadRule) { return kNotImplemented; }
short COAEPPadAlg::dePadBlock(CDataBlock&, CDataBlock&, DePadRule) { return kNotImplemented; }
