// CCryptoEnv: the crypto environment, a named bundle that fixes for one
// session the algorithm of each family, the key lengths, the key mode, the
// four stores, the random generator and the status that receives errors; it
// also carries the running state of the session's multi-stage operations.
//
// Ownership: an environment owns only its name and the bytes of its IV and
// MRF. Algorithms, stores, generator, status, cipher key and stage blocks are
// referred to and never freed here: whoever sets them frees them.
//
// An environment belongs to one session and takes no lock.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"

class CAsymAlg;
class CBlkPadAlg;
class CCRLDB;
class CCryptoBlock;
class CDigestAlg;
class CPrivKeyDB;
class CRandGen;
class CSimpCertDB;
class CStrPadAlg;
class CSymAlg;
class CSymKey;
class CUserDB;

class QOCRY32_API CCryptoEnv {
 public:
  // The symmetric algorithm types (CSymAlg::symType). DES covers single DES
  // with an 8-byte key and two-key triple DES with a 16-byte key.
  enum SymAlg { DES = 1, IDEA = 2 };
  // The digest types (CDigestAlg::digestType): the values of EQO_DIGESTALG.
  enum DigestAlg { MD5 = 1, SHA1 = 2 };
  // The chaining mode of symmetric keys: the DES library's mode flag. A key
  // whose mode is -1 has none configured.
  enum KeyMode : int { ECB = 0x100, CBC = 0x200 };

  // Every reference null, lengths and mode 0, IV and MRF empty, no running
  // state.
  explicit CCryptoEnv(const JString& name);
  CCryptoEnv(const JString& name, CAsymAlg* asymAlg, short asymKeyLen, CSymAlg* symAlg, short symKeyLen,
             KeyMode keyMode, CStrPadAlg* strPadAlg, CBlkPadAlg* blkPadAlg, CDigestAlg* digestAlg,
             CFilterAlg* filterAlg, CRandGen* randomGenerator, CUserDB* userDB, CPrivKeyDB* privKeyDB,
             CSimpCertDB* certDB, CCRLDB* crlDB, CThreadStatus* threadStatus);
  // The clone that keys keep: the name and the configuration (algorithms to
  // status) of source, none of its running state (no cipher key, empty IV
  // and MRF, flags cleared, no stage blocks). A null source gives an
  // environment as the name-only constructor makes it, with an empty name.
  explicit CCryptoEnv(const CCryptoEnv* source);
  // Every field: the IV and MRF bytes are copied, the cipher key and the
  // stage blocks shared.
  CCryptoEnv(const CCryptoEnv& other) = default;
  CCryptoEnv& operator=(const CCryptoEnv& other) = default;
  // Frees the name and the IV and MRF bytes, nothing else.
  ~CCryptoEnv() = default;

  JString name() const { return m_name; }
  JString name(const JString& name) {
    m_name = name;
    return m_name;
  }

  // Accessors: the getter returns the field; the setter stores its argument
  // and returns it (it frees nothing).
  CAsymAlg* asymAlg() const { return m_asymAlg; }
  CAsymAlg* asymAlg(CAsymAlg* v) { return m_asymAlg = v; }
  short asymKeyLen() const { return m_asymKeyLen; }
  short asymKeyLen(short v) { return m_asymKeyLen = v; }
  CSymAlg* symAlg() const { return m_symAlg; }
  CSymAlg* symAlg(CSymAlg* v) { return m_symAlg = v; }
  short symKeyLen() const { return m_symKeyLen; }
  short symKeyLen(short v) { return m_symKeyLen = v; }
  KeyMode keyMode() const { return m_keyMode; }
  KeyMode keyMode(KeyMode v) { return m_keyMode = v; }
  CStrPadAlg* strPadAlg() const { return m_strPadAlg; }
  CStrPadAlg* strPadAlg(CStrPadAlg* v) { return m_strPadAlg = v; }
  CBlkPadAlg* blkPadAlg() const { return m_blkPadAlg; }
  CBlkPadAlg* blkPadAlg(CBlkPadAlg* v) { return m_blkPadAlg = v; }
  CDigestAlg* digestAlg() const { return m_digestAlg; }
  CDigestAlg* digestAlg(CDigestAlg* v) { return m_digestAlg = v; }
  CFilterAlg* filterAlg() const { return m_filterAlg; }
  CFilterAlg* filterAlg(CFilterAlg* v) { return m_filterAlg = v; }
  CRandGen* randomGenerator() const { return m_randomGenerator; }
  CRandGen* randomGenerator(CRandGen* v) { return m_randomGenerator = v; }
  CUserDB* userDB() const { return m_userDB; }
  CUserDB* userDB(CUserDB* v) { return m_userDB = v; }
  CPrivKeyDB* privKeyDB() const { return m_privKeyDB; }
  CPrivKeyDB* privKeyDB(CPrivKeyDB* v) { return m_privKeyDB = v; }
  CSimpCertDB* certDB() const { return m_certDB; }
  CSimpCertDB* certDB(CSimpCertDB* v) { return m_certDB = v; }
  CCRLDB* crlDB() const { return m_crlDB; }
  CCRLDB* crlDB(CCRLDB* v) { return m_crlDB = v; }
  CThreadStatus* threadStatus() const { return m_threadStatus; }
  CThreadStatus* threadStatus(CThreadStatus* v) { return m_threadStatus = v; }
  CSymKey* cipherKey() const { return m_cipherKey; }
  CSymKey* cipherKey(CSymKey* v) { return m_cipherKey = v; }
  int cipherNextOK() const { return m_cipherNextOK; }
  int cipherNextOK(int v) { return m_cipherNextOK = v; }
  int decipherNextOK() const { return m_decipherNextOK; }
  int decipherNextOK(int v) { return m_decipherNextOK = v; }
  int partialNext() const { return m_partialNext; }
  int partialNext(int v) { return m_partialNext = v; }
  int readNextOK() const { return m_readNextOK; }
  int readNextOK(int v) { return m_readNextOK = v; }
  short partialCriteria() const { return m_partialCriteria; }
  short partialCriteria(short v) { return m_partialCriteria = v; }
  CCryptoBlock* digestState() const { return m_digestState; }
  CCryptoBlock* digestState(CCryptoBlock* v) { return m_digestState = v; }
  CCryptoBlock* filterState() const { return m_filterState; }
  CCryptoBlock* filterState(CCryptoBlock* v) { return m_filterState = v; }
  CCryptoBlock* unfilterState() const { return m_unfilterState; }
  CCryptoBlock* unfilterState(CCryptoBlock* v) { return m_unfilterState = v; }

  // The IV and the MRF (the block bound into key cryptograms): copied out
  // and in.
  void getIV(CDataBlock& out) const { out = m_IV; }
  void setIV(const CDataBlock& in) { m_IV = in; }
  void getMRF(CDataBlock& out) const { out = m_MRF; }
  void setMRF(const CDataBlock& in) { m_MRF = in; }

  // 1 when the asymmetric and symmetric algorithms are set with key lengths
  // other than 0, and both paddings, the digest, the filter, the generator
  // and the four stores are set; else 0. The key mode, the status, the
  // cipher key, IV and MRF play no part.
  int complete() const;

  // on non-zero: the IV becomes as many bytes as the symmetric algorithm's
  // ivLen, drawn from the random generator (whose result is not looked at);
  // without a symmetric algorithm or a generator there is nothing to draw
  // and the IV is emptied. on 0: the IV is emptied. Always 0.
  short genIV(int on);

 private:
  JString m_name;
  CAsymAlg* m_asymAlg = nullptr;
  short m_asymKeyLen = 0;
  CSymAlg* m_symAlg = nullptr;
  short m_symKeyLen = 0;
  KeyMode m_keyMode = static_cast<KeyMode>(0);
  CStrPadAlg* m_strPadAlg = nullptr;
  CBlkPadAlg* m_blkPadAlg = nullptr;
  CDigestAlg* m_digestAlg = nullptr;
  CFilterAlg* m_filterAlg = nullptr;
  CRandGen* m_randomGenerator = nullptr;
  CUserDB* m_userDB = nullptr;
  CPrivKeyDB* m_privKeyDB = nullptr;
  CSimpCertDB* m_certDB = nullptr;
  CCRLDB* m_crlDB = nullptr;
  CThreadStatus* m_threadStatus = nullptr;
  CSymKey* m_cipherKey = nullptr;
  CDataBlock m_IV;
  CDataBlock m_MRF;
  int m_cipherNextOK = 0;
  int m_decipherNextOK = 0;
  int m_partialNext = 0;
  int m_readNextOK = 0;
  short m_partialCriteria = 0;
  CCryptoBlock* m_digestState = nullptr;
  CCryptoBlock* m_filterState = nullptr;
  CCryptoBlock* m_unfilterState = nullptr;
};
