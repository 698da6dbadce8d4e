#include "security/cryptoenv/blkpadalg.h"

#include <initializer_list>

namespace {
// A status of an operation without a body.
constexpr short kNotImplemented = 254;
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

short CISO9796PadAlg::padBlock(CDataBlock&, CDataBlock&, PadRule) { return kNotImplemented; }
short CISO9796PadAlg::dePadBlock(CDataBlock&, CDataBlock&, DePadRule) { return kNotImplemented; }
short CPKCSBlockPadAlg::padBlock(CDataBlock&, CDataBlock&, PadRule) { return kNotImplemented; }
short CPKCSBlockPadAlg::dePadBlock(CDataBlock&, CDataBlock&, DePadRule) { return kNotImplemented; }
