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

// The redundancy of ISO/IEC 9796-1 for a message of at most half the block.
// Stateless; the rules play no part.
class QOCRY32_API CISO9796PadAlg : public CBlkPadAlg {
 public:
  // The message repeated to fill half the block, each byte preceded by its
  // shadow S(x) (the standard's permutation on both nibbles), the shadow of
  // the first message byte marked by XOR 1, the head bits 01 and the tail
  // nibble 6. 2 for an empty message, a message longer than half the block
  // or a block over 256 bytes; out is then untouched.
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  // out becomes the message, its length found at the mark: 2 for a bad head
  // or tail, a block under 2 bytes, or no mark. in is left as it was.
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;
};

// The block formats of PKCS #1 version 1.5 (RFC 2313) around the DER
// DigestInfo of a digest: 00 01 FF .. FF 00 D for the private-key operation
// (rule 0), 00 02 <random non-zero> 00 D for the public-key operation (rule
// 1), with at least 8 padding bytes.
class QOCRY32_API CPKCSBlockPadAlg : public CBlkPadAlg {
 public:
  // Holds the generator of the random padding of block type 2 (not owned).
  explicit CPKCSBlockPadAlg(CRandGen* rng) : m_rng(rng) {}
  CPKCSBlockPadAlg(const CPKCSBlockPadAlg& other) = default;

  // in is an MD5 (16 bytes) or SHA-1 (20 bytes) value; D its DigestInfo with
  // the NULL parameter. 0; 2 for another input length; 4 for an empty
  // block, a block with room for fewer than 8 padding bytes, an unknown
  // rule, or a type 2 padding without a generator or with a short draw; the
  // generator's own non-zero result. Drawn zero bytes become 0xFF. out is
  // untouched on failure.
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  // Rule 0 expects block type 2, rule 1 block type 1 (4 for another rule).
  // The whole block is checked: 00, the type, at least 8 padding bytes
  // (all 0xFF for type 1, free of zeros for type 2), 00, then a DigestInfo
  // that ends the block exactly, its algorithm MD5 or SHA-1 with or without
  // the NULL parameter and a digest of that algorithm's length. out becomes
  // the digest; anything else gives 2.
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;

  CRandGen* randomGenerator() const { return m_rng; }

 private:
  CRandGen* m_rng;
};

// Leading zeros: the data at the end of the block.
class QOCRY32_API CNullBlkPadAlg : public CBlkPadAlg {
 public:
  // in goes into the last bytes of out; the bytes before stay as the caller
  // made them. 254 for an input longer than the block (out untouched).
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  // With n the length out comes with: 254 when in is shorter than n;
  // otherwise leading zeros of in are skipped, never further than to leave
  // n bytes, and out becomes the n bytes from there.
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;
};

// A placeholder of the interface: both operations give 6 and touch nothing.
class QOCRY32_API COAEPPadAlg : public CBlkPadAlg {
 public:
  short padBlock(CDataBlock& in, CDataBlock& out, PadRule rule) override;
  short dePadBlock(CDataBlock& in, CDataBlock& out, DePadRule rule) override;
};
