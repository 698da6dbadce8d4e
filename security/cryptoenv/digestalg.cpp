#include "security/cryptoenv/digestalg.h"

#include <initializer_list>

namespace {
// A status of an operation without a body.
constexpr short kNotImplemented = 254;
}  // namespace

CDigestAlg* CDigestAlg::NewDigestAlg(const JString& name) {
  for (const char* md5 : {"MD5", "md5"}) {
    if (name.equals(JString(md5))) return new CMD5Alg;
  }
  for (const char* sha : {"SHA", "SHA-1", "sha", "sha-1"}) {
    if (name.equals(JString(sha))) return new CSHA1Alg;
  }
  return nullptr;
}

CDigestAlg* CDigestAlg::NewDigestAlg(const AlgorithmIdentifier::ALG& alg) {
  using ALG = AlgorithmIdentifier::ALG;
  switch (alg) {
    case ALG::md5_rsa:
    case ALG::md5_rsa_pkcs1:
      return new CMD5Alg;
    case ALG::sha1_rsa:
    case ALG::sha1_rsa_pkcs:
      return new CSHA1Alg;
    default:
      return nullptr;
  }
}

short CMD5Alg::digest(CDataBlock&, CDataBlock&) { return kNotImplemented; }
short CMD5Alg::digest(CCryptoBlock&, CDataBlock&, EQO_STAGE) { return kNotImplemented; }
short CSHA1Alg::digest(CDataBlock&, CDataBlock&) { return kNotImplemented; }
short CSHA1Alg::digest(CCryptoBlock&, CDataBlock&, EQO_STAGE) { return kNotImplemented; }
