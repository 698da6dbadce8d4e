// CRandGen: the interface of the random generators, and its two
// implementations, CSimpleRNG and CQODESRand.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"
#include "security/rsa/qorsa32.h"
#include "security/system/critsect.h"

class CCryptoBlock;
class CCryptoEnv;
class CSymKey;

class QOCRY32_API CRandGen {
 public:
  virtual ~CRandGen();
  // Fills out with n random bytes.
  virtual short genRand(CDataBlock& out, short n) = 0;
  // The random source that the RSA library's key generation calls; null
  // when the generator cannot serve as one.
  virtual TQORSA_RANDSOURCE qorsaRandSource() = 0;
  // Binds the generator to an environment and a symmetric key.
  virtual void setup(CCryptoEnv* env, CSymKey* key) = 0;
};

// The generator of the system. It keeps a seed made from a digest and
// stretches it by enciphering fresh digests of time and noise with its
// symmetric key, keeping the result in a pool from which requests are
// served. Every noise block and every first seed carries bytes of the
// operating system's secure generator; the first seed from the user also
// digests what the seeding dialog collected.
//
// Unusable until setup has bound an environment (whose digest digests seeds
// and noise, and whose stream padding the stretching encipherment uses).
// Every public operation holds the generator's own lock.
class QOCRY32_API CSimpleRNG : public CRandGen {
 public:
  enum SeedMethod : int { SeedFromUser = 0, SeedFromMem = 1 };

  explicit CSimpleRNG(SeedMethod method);
  CSimpleRNG(const CSimpleRNG&) = delete;
  CSimpleRNG& operator=(const CSimpleRNG&) = delete;
  // Wipes and frees the seed, the pool and the noise block.
  ~CSimpleRNG() override;

  // Binds env and key (not owned) when the generator has none yet; later
  // calls and a null env change nothing.
  void setup(CCryptoEnv* env, CSymKey* key) override;
  // out becomes n random bytes: 0; 5 without an environment (out
  // untouched), or when a noise digest or the stretching encipherment fails.
  // Makes this generator the calling thread's s_pRNG.
  short genRand(CDataBlock& out, short n) override;
  // QoRsaRandSource, after making this generator the calling thread's
  // s_pRNG; null without an environment.
  TQORSA_RANDSOURCE qorsaRandSource() override;
  // The random source of RSA key generation: ceil(nbits / 8) bytes into the
  // buffer from the calling thread's s_pRNG, under its lock; 5 without one.
  static short QoRsaRandSource(short nbits, unsigned short* buffer);

  // What a test may watch: the read position and the bytes of the pool.
  short readPosition() const { return m_readPos; }
  const CDataBlock& pool() const { return m_pool; }

  // The generator on whose behalf QoRsaRandSource works. One per thread, set
  // by genRand and qorsaRandSource, so that generators used on two threads
  // never serve each other's requests.
  static thread_local CSimpleRNG* s_pRNG;
  // The bytes that the seeding dialog collected; never cleared.
  static CDataBlock s_SeedData;

 private:
  // need bytes from the pool into out, refilling it first as needed: 0 or 5.
  short qoRsaRandSource(unsigned char* out, unsigned int need);
  short qoRsaRandSource(short nbits, unsigned short* buffer);
  // The first seed.
  short initSeedFromUser();
  // The digest of a fresh noise block (the time, then bytes of the
  // operating system's generator) into out; the digest's result. extra, when
  // given, is digested after the noise.
  short initSeedFromMem(CDataBlock& out, const CDataBlock* extra = nullptr);

  CriticalSection m_lock;
  CCryptoEnv* m_env = nullptr;
  CSymKey* m_key = nullptr;
  SeedMethod m_seedMethod;
  CDataBlock m_seed;
  CDataBlock m_pool;
  short m_readPos = 0;
  // The noise blocks, used in turn; at most one exists between calls.
  CCryptoBlock* m_noise[2] = {nullptr, nullptr};
};

// Random bytes from the DES library's key generator.
class QOCRY32_API CQODESRand : public CRandGen {
 public:
  // out becomes exactly n bytes (none for n below 1), drawn 8 at a time
  // from QoDesKeyGen under the generator's lock. 0.
  short genRand(CDataBlock& out, short n) override;
  // Null: it cannot serve RSA key generation.
  TQORSA_RANDSOURCE qorsaRandSource() override { return nullptr; }
  // Does nothing.
  void setup(CCryptoEnv*, CSymKey*) override {}

 private:
  CriticalSection m_lock;
};
