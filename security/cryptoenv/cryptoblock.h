// CCryptoBlock: a data block that knows its environment. It digests,
// filters, pads and de-pads itself with the environment's algorithms, and
// carries the working records of a multi-stage digest from call to call.
#pragma once

#include "platform/qomd5/qomd5.h"
#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/sha1core.h"

class QOCRY32_API CCryptoBlock : public CDataBlock {
 public:
  // Results of the operations that go to an environment's algorithm when
  // the environment names none (no environment, or the algorithm not set),
  // and of padBlock and dePadBlock when the padding refuses.
  static constexpr short CRYBLK_FAILED = 5;

  // Every constructor starts with the running flag cleared and both working
  // records zeroed; env is not owned.
  explicit CCryptoBlock(CCryptoEnv* env);
  CCryptoBlock(CCryptoEnv* env, const unsigned char* bytes, unsigned int len);
  // A copy of the unit's bytes (none for a null unit or a length below 1).
  CCryptoBlock(CCryptoEnv* env, const TQOCRY_UNIT* unit);
  CCryptoBlock(CCryptoEnv* env, const CDataBlock& block);
  // Empty, with room for n + 20 bytes.
  CCryptoBlock(CCryptoEnv* env, int n);
  // Bytes, running flag, both working records and environment.
  CCryptoBlock(const CCryptoBlock& other);
  // Bytes, running flag and environment; the working records stay.
  CCryptoBlock& operator=(const CCryptoBlock& other);
  // Frees the bytes only.
  virtual ~CCryptoBlock();

  // The environment digest's stage with this block as input and output:
  // after LAST or ONLY it holds the digest value, after FIRST or NEXT it is
  // empty. The digest's result (0, 2, 3 or 5).
  short digest(EQO_STAGE stage);
  // The environment filter's filter and unfilter on this block in place;
  // their result.
  short filter(EQO_STAGE stage);
  short unfilter(EQO_STAGE stage);
  // The environment stream padding on this block in place; its result.
  short padStream();
  short dePadStream();
  // The environment block padding into a zero-filled block of asymKeyLen
  // bytes, which this block then becomes: 0, or 5 with this block unchanged
  // when the padding refuses.
  short padBlock(CBlkPadAlg::PadRule rule);
  // The content of this block under the block padding, into a zero-filled
  // block of the n bytes expected (the padding may change that length),
  // which this block then becomes: 0, or 5 with this block unchanged.
  short dePadBlock(CBlkPadAlg::DePadRule rule, unsigned int n);

  // The state of a multi-stage digest: 1 between a FIRST (or NEXT) and the
  // LAST that finishes it.
  int running() const { return m_running; }
  void running(int on) { m_running = on; }
  MDstruct& md5Record() { return m_md5; }
  SHA_INFO& shaRecord() { return m_sha; }
  CCryptoEnv* env() const { return m_env; }

 private:
  int m_running = 0;
  MDstruct m_md5{};
  SHA_INFO m_sha{};
  CCryptoEnv* m_env;
};
