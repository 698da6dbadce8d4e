// CDigestAlg: the interface of the digests, its two implementations and the
// factories that make one from a name or a signature algorithm.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/asn1algs.h"
#include "security/cryptoenv/cryptoenv.h"

class CCryptoBlock;

class QOCRY32_API CDigestAlg {
 public:
  // Virtual: digests made by the factories are deleted through this class.
  virtual ~CDigestAlg();
  // The digest of in, in one call, into out.
  virtual short digest(CDataBlock& in, CDataBlock& out) = 0;
  // One stage of a multi-stage digest whose working record travels in the
  // block.
  virtual short digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) = 0;
  virtual CCryptoEnv::DigestAlg digestType() = 0;
  // The length of the digest value in bytes.
  virtual short digestLen() = 0;

  // A new digest that the caller deletes, or null. By name, exactly as
  // written: "MD5" and "md5" give MD5; "SHA", "SHA-1", "sha" and "sha-1"
  // give SHA-1.
  static CDigestAlg* NewDigestAlg(const JString& name);
  // By the signature algorithm: md5_rsa and md5_rsa_pkcs1 give MD5, sha1_rsa
  // and sha1_rsa_pkcs SHA-1; every other value (the bare digest identifiers
  // included) gives null.
  static CDigestAlg* NewDigestAlg(const AlgorithmIdentifier::ALG& alg);
};

// MD5 (RFC 1321) and SHA-1 (FIPS 180-1). Stateless: one object serves every
// caller. The digest operations have no body yet: both give 254.
class QOCRY32_API CMD5Alg : public CDigestAlg {
 public:
  short digest(CDataBlock& in, CDataBlock& out) override;
  short digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  CCryptoEnv::DigestAlg digestType() override { return CCryptoEnv::MD5; }
  short digestLen() override { return 16; }
};

class QOCRY32_API CSHA1Alg : public CDigestAlg {
 public:
  short digest(CDataBlock& in, CDataBlock& out) override;
  short digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  CCryptoEnv::DigestAlg digestType() override { return CCryptoEnv::SHA1; }
  short digestLen() override { return 20; }
};
