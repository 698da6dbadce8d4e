// CDigestAlg: the interface of the digests, its two implementations and the
// factories that make one from a name or a signature algorithm.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/asn1algs.h"
#include "security/cryptoenv/cryptoenv.h"

class CCryptoBlock;
struct MDstruct;
struct SHA_INFO;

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

// MD5 (RFC 1321, over qomd532, whole blocks through libcrypto's MD5) and SHA-1
// (FIPS 180-1, a core of our own over libcrypto's compression function).
// Stateless: one object serves every caller at once; the state of a
// multi-stage digest lives in the caller's CCryptoBlock.
//
// Results: 0; 2 a FIRST or NEXT portion that is not a whole number of
// 64-byte blocks, or a stage outside FIRST .. ONLY (nothing is fed); 3 the
// MD5 library failed, or an MD5 value was asked for before the digest was
// finished; 5 NEXT or LAST on a block with no running digest. After a
// failure the block's running flag is unchanged. Lengths are taken whole:
// a one-call digest digests every byte of its input, however long.
//
// The staged digest: FIRST starts afresh (also on a running block), NEXT and
// LAST continue; after FIRST and NEXT out is empty and the block running,
// after LAST and ONLY out holds the value and the block is not running.
class QOCRY32_API CMD5Alg : public CDigestAlg {
 public:
  ~CMD5Alg() override;
  short digest(CDataBlock& in, CDataBlock& out) override;
  short digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  CCryptoEnv::DigestAlg digestType() override { return CCryptoEnv::MD5; }
  short digestLen() override { return 16; }

 private:
  // Feeds data to the record under the stage's rules.
  virtual short doMD5(CDataBlock& data, MDstruct& ctx, EQO_STAGE stage);
  // The 16-byte value of a finished record into out.
  virtual short getResult(MDstruct& ctx, CDataBlock& out);
};

class QOCRY32_API CSHA1Alg : public CDigestAlg {
 public:
  short digest(CDataBlock& in, CDataBlock& out) override;
  short digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  CCryptoEnv::DigestAlg digestType() override { return CCryptoEnv::SHA1; }
  short digestLen() override { return 20; }

 private:
  virtual short doSHA(CDataBlock& data, SHA_INFO& ctx, EQO_STAGE stage);
  // Finishes the record and writes the 20-byte value into out.
  virtual short getResult(SHA_INFO& ctx, CDataBlock& out);
};
