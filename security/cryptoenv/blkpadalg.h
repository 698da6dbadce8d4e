// CBlkPadAlg: the interface of the block paddings of the asymmetric
// operations, the implementations that its factories make, and the
// factories.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/asn1algs.h"
#include "security/cryptoenv/qocryapi.h"

class CRandGen;

class QOCRY32_API CBlkPadAlg {
 public:
  // Where a padded block goes: 0 through the private-key operation (a
  // signature), 1 through the public-key operation (an encipherment).
  enum PadRule { PAD_PRIVATE = 0, PAD_PUBLIC = 1 };
  // Where a block to de-pad came from: 0 out of the private-key operation
  // (it was enciphered with the public key), 1 out of the public-key
  // operation (it is a signature).
  enum DePadRule { DEPAD_PRIVATE = 0, DEPAD_PUBLIC = 1 };

  // Virtual: paddings made by the factories are deleted through this class.
  virtual ~CBlkPadAlg();
  // Formats in into out, which comes with the length of the block to
  // produce (the modulus length) already set.
  virtual short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) = 0;
  // Recovers the content of a block; out comes with the length of the
  // content the caller expects (some paddings replace it by the length they
  // find).
  virtual short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) = 0;

  // A new padding that the caller deletes, or null. By name, exactly as
  // written: "ISO9796" and "iso9796" give ISO/IEC 9796-1, "PKCS1BLK" and
  // "pkcs1blk" PKCS #1 holding rng.
  static CBlkPadAlg* NewBlkPadAlg(const JString& name, CRandGen* rng);
  // By the signature algorithm: rsa, md5_rsa and sha1_rsa give ISO/IEC
  // 9796-1; md5_rsa_pkcs1 and sha1_rsa_pkcs PKCS #1 holding rng; every other
  // value null.
  static CBlkPadAlg* NewBlkPadAlg(const AlgorithmIdentifier::ALG& alg, CRandGen* rng);
};

// The paddings of ISO/IEC 9796-1 and of PKCS #1 version 1.5. The padding
// operations have no body yet: both give 254.
class QOCRY32_API CISO9796PadAlg : public CBlkPadAlg {
 public:
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;
};

class QOCRY32_API CPKCSBlockPadAlg : public CBlkPadAlg {
 public:
  // Holds the generator of the random padding of block type 2 (not owned).
  explicit CPKCSBlockPadAlg(CRandGen* rng) : m_rng(rng) {}
  CPKCSBlockPadAlg(const CPKCSBlockPadAlg& other) = default;

  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;

  CRandGen* randomGenerator() const { return m_rng; }

 private:
  CRandGen* m_rng;
};
