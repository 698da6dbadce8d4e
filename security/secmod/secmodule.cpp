/*
 * Builds and tears down the one process-wide security module and carries out the certificate, CRL,
 * user, key and environment work that sessions ask of it. The constructor makes the shared
 * algorithm objects, the internal environment, the integrity key and a random session key;
 * environments built later receive pointers to those shared algorithms, which stay the module's.
 * Most operations take a CPod, work in its selected environment, and report failure by pushing an
 * error on that session's chain. Certificates are looked up and parsed through newCert, checked
 * through verifyCert against the trust file, and used by importCRL to prove a revocation list
 * before it is stored. Creation, destruction, algorithm selection, store creation and trust-file
 * reading run under the module lock.
 */
#include "security/secmod/secmodule.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/secmod/backends.h"

// Create and Destroy write this under moduleLock; being atomic, it can also be read without that
// lock.
std::atomic<CSecurityModule*> CSecurityModule::s_module{nullptr};

namespace {

using backends::wipeBytes;

// Clears room() bytes rather than the used length, so spare capacity that once held key material
// is cleared too. A null key is accepted because the session key is missing when its random bytes
// could not be drawn.
void wipeKey(CSymKey* key) {
  if (!key) return;
  CDataBlock* bytes = key->getKey();
  if (bytes && bytes->data()) wipeBytes(bytes->data(), bytes->room());
}

// Kind picks the error class. The result is the code the session's chain reports after the push,
// which need not be the code passed here when a lower step has already pushed an error of its own.
template <class Kind>
short moduleFail(CPod* pod, int line, unsigned short code, const char* text) {
  pod->status().push(new Kind(__FILE__, line, code, text));
  return pod->status().returnCode();
}

// The part of a registered hash or of a hash block that is compared.
constexpr std::size_t kHashCompared = 64;
// The longest line read from the trust file, its end excluded.
constexpr std::streamsize kLineRoom = 260;

// Reads one line of at most kLineRoom - 1 characters; a carriage return
// before the line feed is not part of the line. False at the end of the
// file or on a failure.
bool readLine(std::istream& in, std::string& line) {
  char buffer[kLineRoom];
  std::memset(buffer, 0, sizeof buffer);
  in.getline(buffer, kLineRoom);
  // getline sets the fail bit both at the end of the file and when the buffer fills before a line
  // feed. The count tells them apart: 0 characters means nothing is left, while 259 means an
  // over-long line whose start is worth keeping.
  if (in.fail() && !(in.gcount() > 0 && !in.bad())) return false;
  if (in.fail()) {
    // An over-long line: keep what was read, skip the rest of it.
    in.clear();
    // Without this skip the tail of a long line would come back as the next line, and could then
    // be taken for a heading or a hash entry.
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // The assignment stops at the first zero byte, so anything after a zero byte within the line is
  // dropped.
  line.assign(buffer);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

// The three locks are function-local statics, so each is built at its first use and works even
// when called during static initialization. The live-session count is kept under this one.
CriticalSection& CSecurityModule::sessionLock() {
  static CriticalSection section;
  return section;
}

CriticalSection& CSecurityModule::moduleLock() {
  static CriticalSection section;
  return section;
}

CriticalSection& CSecurityModule::startLock() {
  static CriticalSection section;
  return section;
}

CSecurityModule::CSecurityModule() {
  m_rsa = new CRSAAlg();
  m_cryptoRsa = new CCryptoRSAAlg();
  m_hspRsa = new CHspRSAAlg();
  m_des = new CDESAlg();
  m_idea = new CIdeaAlg();
  m_pkcsStrPad = new CPkcsPadAlg();
  m_nullStrPad = new CNullStrAlg();
  m_nullBlkPad = new CNullBlkPadAlg();
  m_iso9796Pad = new CISO9796PadAlg();
  m_md5 = new CMD5Alg();
  m_sha1 = new CSHA1Alg();
  m_ascii = new CASCIIFilterAlg();
  m_base64 = new CBase64Alg();
  m_desRand = new CQODESRand();
  m_randA = new CSimpleRNG(CSimpleRNG::SeedFromMem);
  m_randB = new CSimpleRNG(CSimpleRNG::SeedFromUser);
  // The padding object is built on m_randA, so that generator has to exist first and has to be
  // deleted after it.
  m_pkcsBlkPad = new CPKCSBlockPadAlg(m_randA);

  // The internal environment has no user, private-key, certificate or CRL store, and its errors go
  // to the module's own status instead of a session's. Both module keys are made under it, so it
  // comes before them.
  m_internalEnv =
      new CCryptoEnv(JString(kInternalEnvName), m_rsa, 128, m_des, 8, CCryptoEnv::ECB, m_nullStrPad, m_iso9796Pad,
                     m_md5, m_ascii, m_desRand, nullptr, nullptr, nullptr, nullptr, &m_status);

  CDataBlock constant;
  CInstallSettings::integrityConstant(constant);
  m_integrityKey = new CDESKey(m_internalEnv, m_des, CCryptoEnv::ECB, constant, 8);
  wipeBytes(constant.data(), constant.room());
  // The database records reach the integrity key through this static pointer, so it is set only
  // once the key exists and has to be cleared before the key is deleted.
  CQoDbmRecord::s_pDIK = m_integrityKey;

  CQODESRand drawer;
  CDataBlock sessionBytes;
  // When the draw fails m_sessionKey is not made and the two generators are not set up. The
  // constructor cannot return an error, so Create looks at the missing key and gives up.
  if (drawer.genRand(sessionBytes, 8) == 0) {
    m_sessionKey = new CDESKey(m_internalEnv, m_des, CCryptoEnv::ECB, sessionBytes, 8);
    m_randA->setup(m_internalEnv, m_sessionKey);
    m_randB->setup(m_internalEnv, m_sessionKey);
  }
  wipeBytes(sessionBytes.data(), sessionBytes.room());
}

CSecurityModule::~CSecurityModule() {
  // The shared pointer is withdrawn before the key is wiped, so that records do not use a cleared
  // or deleted key. It is left alone if it points at another key.
  if (CQoDbmRecord::s_pDIK == m_integrityKey) CQoDbmRecord::s_pDIK = nullptr;
  // Both keys are wiped while their objects are still alive; after the deletes their bytes could
  // no longer be reached.
  wipeKey(m_integrityKey);
  wipeKey(m_sessionKey);
  delete m_integrityKey;
  delete m_internalEnv;
  delete m_sessionKey;
  // The padding goes before m_randA, the generator it was given. The algorithms deleted from here
  // on were also handed out to environments, which must not use them afterwards.
  delete m_pkcsBlkPad;
  delete m_randB;
  delete m_randA;
  delete m_desRand;
  delete m_base64;
  delete m_ascii;
  delete m_sha1;
  delete m_md5;
  delete m_iso9796Pad;
  delete m_nullBlkPad;
  delete m_nullStrPad;
  delete m_pkcsStrPad;
  delete m_idea;
  delete m_des;
  delete m_hspRsa;
  delete m_cryptoRsa;
  delete m_rsa;
}

// Only one module can exist at a time: a second call returns null and leaves the first untouched.
// The pointer is published only after the session key is known to exist, so a half-built module is
// never visible through s_module.
CSecurityModule* CSecurityModule::Create() {
  CriticalSectionLock lock(moduleLock());
  if (s_module) return nullptr;
  CSecurityModule* module = new CSecurityModule();
  if (!module->m_sessionKey) {
    delete module;
    return nullptr;
  }
  s_module = module;
  return module;
}

void CSecurityModule::Destroy(CSecurityModule* module) {
  CriticalSectionLock lock(moduleLock());
  delete module;
  CQoDbmRecord::s_pDIK = nullptr;
  if (module == s_module) s_module = nullptr;
}

// The session borrows the internal environment without owning it, so it must be destroyed before
// the module is.
CPod* CSecurityModule::newPod() { return CPod::Create(m_internalEnv); }

// Handles the certificate (4) and CRL (5) stores itself, sending an ODBC specification to the back
// end and a file name to the store class. Type 3 is refused, and other types go on to the session,
// which makes user and key stores.
short CSecurityModule::createDB(CPod* pod, short type, const JString& fileSpec) {
  CriticalSectionLock lock(moduleLock());
  const bool odbc = backends::isOdbcSpec(fileSpec);
  switch (type) {
    case 3:
      return moduleFail<InternalError>(pod, __LINE__, 6, "CSecurityModule::createDB - no edifact support");
    case 4:
      if ((odbc ? backends::createStore(type, fileSpec) : CX509CertDB::Create(fileSpec, 3)) == 0) return 0;
      return moduleFail<FileError>(pod, __LINE__, 5, "CSecurityModule::createDB - could not create the X509 db");
    case 5:
      if ((odbc ? backends::createStore(type, fileSpec) : CCRLDB::Create(fileSpec, 2)) == 0) return 0;
      return moduleFail<FileError>(pod, __LINE__, 5, "CSecurityModule::createDB - could not create the X509 crl db");
  }
  return pod->createDB(type, fileSpec);
}

// The caller gets an environment that no session holds yet; CPod::addCryptoEnv is what passes it
// to a session. The user, certificate and CRL stores are required, but the private-key store may
// be null.
CCryptoEnv* CSecurityModule::newCryptoEnv(CPod* pod, const JString& name, short asymAlg, short asymKeyLen, short symAlg,
                                          short symKeyLen, short keyMode, short strPadAlg, short blkPadAlg,
                                          short digestAlg, short filterAlg, short randGen, CUserDB* userDB,
                                          CPrivKeyDB* privKeyDB, CSimpCertDB* certDB, CCRLDB* crlDB) {
  if (!userDB || !certDB || !crlDB) {
    moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::newCryptoEnv - bad pUserDB or pCertDB");
    return nullptr;
  }
  CAsymAlg* asym = setAsymAlg(pod, asymAlg);
  // Each selector is looked up only if the one before was accepted, so a null runs through to
  // rand. With symAlg 9, for instance, setSymAlg pushes its error, the later lookups are skipped,
  // and "bad alg" is added on top.
  CSymAlg* sym = asym ? setSymAlg(pod, symAlg) : nullptr;
  CStrPadAlg* strPad = sym ? setStrPadAlg(pod, strPadAlg) : nullptr;
  CBlkPadAlg* blkPad = strPad ? setBlkPadAlg(pod, blkPadAlg) : nullptr;
  CDigestAlg* digest = blkPad ? setDigestAlg(pod, digestAlg) : nullptr;
  CFilterAlg* filter = digest ? setFilterAlg(pod, filterAlg) : nullptr;
  CRandGen* rand = filter ? setRandGen(pod, randGen) : nullptr;
  if (!rand) {
    moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::newCryptoEnv - bad alg");
    return nullptr;
  }
  // The substitute store is made only after the selectors have passed, so a refused call leaves
  // nothing allocated.
  if (!privKeyDB) privKeyDB = new CPrivKeyDB(JString(), 0);
  return new CCryptoEnv(name, asym, asymKeyLen, sym, symKeyLen, static_cast<CCryptoEnv::KeyMode>(keyMode), strPad,
                        blkPad, digest, filter, rand, userDB, privKeyDB, certDB, crlDB, &pod->status());
}

// Returns the module's shared instance, which the caller must not delete. The constructor has
// already made it, so the creation here acts only if it is missing; the lock keeps two threads
// from both making one. The other selector functions work the same way.
CAsymAlg* CSecurityModule::setAsymAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_rsa) m_rsa = new CRSAAlg();
      return m_rsa;
    case 2:
      if (!m_cryptoRsa) m_cryptoRsa = new CCryptoRSAAlg();
      return m_cryptoRsa;
    case 3:
      if (!m_hspRsa) m_hspRsa = new CHspRSAAlg();
      return m_hspRsa;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setAsymAlg - bad AsymAlg");
  return nullptr;
}

CSymAlg* CSecurityModule::setSymAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_des) m_des = new CDESAlg();
      return m_des;
    case 2:
      if (!m_idea) m_idea = new CIdeaAlg();
      return m_idea;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setSymAlg - bad symAlg");
  return nullptr;
}

CStrPadAlg* CSecurityModule::setStrPadAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_pkcsStrPad) m_pkcsStrPad = new CPkcsPadAlg();
      return m_pkcsStrPad;
    case 2:
      if (!m_nullStrPad) m_nullStrPad = new CNullStrAlg();
      return m_nullStrPad;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setStrPadAlg - bad strPadAlg");
  return nullptr;
}

CBlkPadAlg* CSecurityModule::setBlkPadAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_iso9796Pad) m_iso9796Pad = new CISO9796PadAlg();
      return m_iso9796Pad;
    case 2:
      if (!m_nullBlkPad) m_nullBlkPad = new CNullBlkPadAlg();
      return m_nullBlkPad;
    case 3:
      if (!m_pkcsBlkPad) m_pkcsBlkPad = new CPKCSBlockPadAlg(m_randA);
      return m_pkcsBlkPad;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setBlkPadAlg - bad blkPadAlg");
  return nullptr;
}

CDigestAlg* CSecurityModule::setDigestAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_md5) m_md5 = new CMD5Alg();
      return m_md5;
    case 2:
      if (!m_sha1) m_sha1 = new CSHA1Alg();
      return m_sha1;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setDigestAlg - bad digestAlg");
  return nullptr;
}

// The accepted selectors are 1 and 3; 2 is refused like any unknown number.
CFilterAlg* CSecurityModule::setFilterAlg(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_ascii) m_ascii = new CASCIIFilterAlg();
      return m_ascii;
    case 3:
      if (!m_base64) m_base64 = new CBase64Alg();
      return m_base64;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setFilterAlg - bad filterAlg");
  return nullptr;
}

CRandGen* CSecurityModule::setRandGen(CPod* pod, short selector) {
  CriticalSectionLock lock(moduleLock());
  switch (selector) {
    case 1:
      if (!m_desRand) m_desRand = new CQODESRand();
      return m_desRand;
    case 2:
      // A generator made here needs the same setup with the internal environment and session key
      // that the constructor gives it, and it must have that before it is handed out.
      if (!m_randA) {
        m_randA = new CSimpleRNG(CSimpleRNG::SeedFromMem);
        m_randA->setup(m_internalEnv, m_sessionKey);
      }
      return m_randA;
    case 3:
      if (!m_randB) {
        m_randB = new CSimpleRNG(CSimpleRNG::SeedFromUser);
        m_randB->setup(m_internalEnv, m_sessionKey);
      }
      return m_randB;
  }
  moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::setRandGen - bad randGen");
  return nullptr;
}

// Finds a stored certificate by its issuer's identifier and serial number. The new object serves
// as the search record: the exact read fills it, and only then can parse interpret it. The caller
// owns the result; on a failure the object is freed and null returned.
CCertificate* CSecurityModule::newCert(CPod* pod, CDataBlock& caId, CDataBlock& serial) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->certDB()) {
    moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::newCert(1) - noCryptoEnviron");
    return nullptr;
  }
  std::unique_ptr<CCertificate> cert(env->certDB()->newCert(&pod->status(), caId, serial, env->crlDB()));
  if (!cert) {
    moduleFail<OSError>(pod, __LINE__, 2, "CSecurityModule::newCert - new cert failed");
    return nullptr;
  }
  if (env->certDB()->readExact(&pod->status(), *cert->asDBRec()) != 0) {
    moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::newCert - failed to get this certificate");
    return nullptr;
  }
  if (cert->parse() != 0) {
    moduleFail<CertificateError>(pod, __LINE__, 2, "CSecurityModule::newCert (1) - could not parse certificate");
    return nullptr;
  }
  return cert.release();
}

// Makes the certificate from the data given instead of reading a stored record, so the store
// supplies the object but no read comes before the parse.
CCertificate* CSecurityModule::newCert(CPod* pod, CDataBlock& group) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->certDB()) {
    moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::newCert(2) - noCryptoEnviron");
    return nullptr;
  }
  std::unique_ptr<CCertificate> cert(env->certDB()->newCert(&pod->status(), group, env->crlDB()));
  if (!cert) {
    moduleFail<OSError>(pod, __LINE__, 2, "CSecurityModule::newCert (2) - new cert failed");
    return nullptr;
  }
  if (cert->parse() != 0) {
    moduleFail<CertificateError>(pod, __LINE__, 2, "CSecurityModule::newCert (2) - could not parse certificate");
    return nullptr;
  }
  return cert.release();
}

CCertificate* CSecurityModule::newCert(CPod* pod, EQO_MODE mode, short criterion) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->certDB()) {
    moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::newCert(3) - noCryptoEnviron");
    return nullptr;
  }
  std::unique_ptr<CCertificate> cert(env->certDB()->newCert(&pod->status(), 0, env->crlDB()));
  if (!cert) {
    moduleFail<OSError>(pod, __LINE__, 2, "CSecurityModule::newCert - new cert failed");
    return nullptr;
  }
  // The status has to be in the record before the read, since the record passed to the store is
  // what carries the search criterion.
  cert->setStatusFlag(static_cast<EVR_CERT_STATUS>(criterion));
  if (env->certDB()->read(&pod->status(), *cert->asDBRec(), mode) != 0) {
    moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::newCert - failed to get this certificate");
    return nullptr;
  }
  if (cert->parse() != 0) {
    moduleFail<CertificateError>(pod, __LINE__, 2, "CSecurityModule::newCert (3) - could not parse certificate");
    return nullptr;
  }
  return cert.release();
}

// Accepts a revocation list only when its signer's certificate is in the store and verifies, and
// the signature over the list matches. Nothing is written to the CRL store until each of these
// checks has passed, so a refused list leaves the store as it was.
short CSecurityModule::importCRL(CPod* pod, const CDataBlock& der) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env) return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::importCRL - noCryptoEnviron");

  CertificateList list;
  // The explicit length keeps zero bytes inside the DER; building the string from a bare pointer
  // would stop at the first one.
  std::istringstream in(std::string(reinterpret_cast<const char*>(der.data()), der.data() ? der.length() : 0));
  if (list.Read(in, nullptr, TAG::EXPLICIT) != 0)
    return moduleFail<CertificateError>(pod, __LINE__, 17, "CSecurityModule::importCRL - could not parse CRL.");
  CDataBlock caId, serial;
  if (list.getCaCaID(caId) != 0)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not get Cacaid");
  if (list.getSignerSerialNo(serial) != 0)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not get serial");

  std::unique_ptr<CCertificate> signer(newCert(pod, caId, serial));
  if (!signer)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not get signer cert");
  CDate now = CDate::GetGMT();
  CDataBlock rootHash, encRootHash;
  short verifyStatus = 0;
  // Both results count: the call can succeed and still report a problem in verifyStatus, and
  // either one stops the import.
  if (signer->verify(now, env, rootHash, encRootHash, &verifyStatus) != 0 || verifyStatus != 0) {
    moduleFail<CertificateError>(pod, __LINE__, 12, "CSecurityModule::importCRL - could not verify cert");
    // Returned directly instead of the chain's code, so this refusal gives the caller the same
    // value whatever was pushed before it. Its low byte, 0x0C, is the 12 just pushed.
    return 0x190C;
  }
  std::unique_ptr<CPubKey> key(signer->newPubKey(env));
  if (!key)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not get pub key from cert");

  // The signed part is encoded again from the parsed list, and its computed length is checked
  // first: 32767 bytes pass and 32768 are refused. The written size must then agree with that
  // length, or the digest would cover the wrong bytes.
  const unsigned int tbsLength = list.tbsCertList.GetDERLengths().GetTotal();
  if (tbsLength >= 0x8000)
    return moduleFail<InterfaceError>(pod, __LINE__, 2, "CSecurityModule::importCRL - CRL too big");
  std::ostringstream tbsOut;
  if (list.tbsCertList.Write(tbsOut, nullptr, TAG::EXPLICIT) != 0 || tbsOut.str().size() != tbsLength)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not write part of cert");
  const std::string tbs = tbsOut.str();

  // The digest comes from the list's own signature algorithm, not from the selected environment.
  // If that algorithm cannot be read or has no digest object, digestAlg is null, no signing
  // environment is requested, and the import ends at the opened test.
  AlgorithmIdentifier::ALG alg = AlgorithmIdentifier::ALG::md5;
  std::unique_ptr<CDigestAlg> digestAlg(list.signatureAlgorithm.get(alg) == 0 ? CDigestAlg::NewDigestAlg(alg)
                                                                              : nullptr);
  CCryptoBlock digest(env);
  digest.set(reinterpret_cast<const unsigned char*>(tbs.data()), static_cast<unsigned int>(tbs.size()));
  CCryptoEnv* signEnv = digestAlg ? key->getCertSignEnv(alg) : nullptr;
  // Starts as a failure, so a missing digest, a missing signing environment or a failed digest is
  // refused in the same way as a failed decryption.
  short opened = 5;
  CDataBlock decrypted;
  // The digest replaces the signed bytes in the same block, so from here on the block holds the
  // hash that is compared with the decrypted signature.
  if (signEnv && digestAlg->digest(digest, digest, ONLY) == 0) {
    CCryptoBlock sig(env);
    sig.set(list.signature.m_contents.data(), list.signature.m_contents.length());
    opened = key->decrypt(sig, decrypted, signEnv, 0);
  }
  // The signing environment belongs to this function and is needed only for the decryption, so it
  // is freed before any of the returns below.
  delete signEnv;
  if (opened != 0)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::importCRL - could not decrypt signature");
  if (!(decrypted == static_cast<CDataBlock&>(digest)))
    return moduleFail<CertificateError>(pod, __LINE__, 17,
                                        "CSecurityModule::importCRL - digest not equal to decrypted Sig!");
  if (!env->crlDB()) return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::importCRL - noCryptoEnviron");
  return env->crlDB()->loadCRL(&pod->status(), list, env);
}

CCryptoBlock* CSecurityModule::newCryBlock(CPod* pod, const unsigned char* bytes, unsigned int length) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env) {
    moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::newCryBlock - cry env not set up");
    return nullptr;
  }
  return new CCryptoBlock(env, bytes, length);
}

// The user record goes first. Only if that worked, and the private keys are kept on a crypto
// server, is the user deleted there as well, and the server's result is then the one returned.
short CSecurityModule::deleteUser(CPod* pod, CUser* user) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->userDB())
    return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::deleteUser - noCryptoEnviron");
  const short erased = env->userDB()->erase(&pod->status(), *user);
  if (erased != 0 || !backends::isCryptoServerStore(env->privKeyDB())) return erased;
  return backends::cryptoServerDeleteUser(&pod->status(), env->privKeyDB(), user->name());
}

short CSecurityModule::deleteCert(CPod* pod, CCertRec& record) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->certDB())
    return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::deleteCert - noCryptoEnviron");
  return env->certDB()->erase(&pod->status(), record);
}

// A key is erased by its full name: key name, owner and organisation. The last two come from the
// logged-in user, so a caller cannot name another user's key here.
short CSecurityModule::deletePrivKey(CPod* pod, const JString& keyName) {
  CCryptoEnv* env = pod->selectedEnv();
  if (!env || !env->privKeyDB())
    return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::deletePrivKey - noCryptoEnviron");
  CUser* user = pod->loggedInUser();
  if (!user) return moduleFail<AppSetupError>(pod, __LINE__, 6, "CSecurityModule::deletePrivKey - notLoggedIn");
  // The record's key fields: the key's name, its owner and organisation.
  CRsaPrivKeyRec record(env);
  TVR_KEYATTRIBS& attribs = record.attribs();
  // Each copy takes at most the field size less one and does not touch the last byte, so a longer
  // name is cut to fit the field.
  std::strncpy(attribs.szKeyName, keyName.c_str(), sizeof attribs.szKeyName - 1);
  std::strncpy(attribs.szUserName, user->name().c_str(), sizeof attribs.szUserName - 1);
  std::strncpy(attribs.szOrgName, user->orgName().c_str(), sizeof attribs.szOrgName - 1);
  return env->privKeyDB()->erase(&pod->status(), record);
}

short CSecurityModule::changeAppData(CPod* pod, CUser* user, CDataBlock& appData) {
  CCryptoEnv* env = pod->selectedEnv();
  // The order matters: the new data goes into the user object first, and the update then writes
  // that object to the store. Any step that fails ends the chain, and the caller sees one common
  // error.
  if (user->appData(appData) != 0 || !env || !env->userDB() || env->userDB()->update(&pod->status(), *user) != 0)
    return moduleFail<InternalError>(pod, __LINE__, 5, "CSecurityModule::changeAppData - could not update appdata");
  return 0;
}

short CSecurityModule::changeAuthenticator(CPod* pod, unsigned char* newPassword) {
  return pod->changeAuthenticator(newPassword);
}

// Ties a certificate to the private key whose name it carries. The key is searched for among the
// logged-in user's keys, and the certificate must belong to that same user before the session
// activates the pair.
short CSecurityModule::activateWith(CPod* pod, CCertificate* cert) {
  if (!pod->selectedEnv())
    return moduleFail<AppSetupError>(pod, __LINE__, 7, "CSecurityModule::activateWith - noCryptoEnviron");
  const JString name = cert->getCorresPrivKeyName();
  if (name.length() == 0)
    return moduleFail<CertificateError>(pod, __LINE__, 14,
                                        "CSecurityModule::activateWith - no corresponding keyName in the certificate");
  // The key is the caller's on every path.
  std::unique_ptr<CPrivKey> key(pod->findKey(name, JString(), EQO_EXACT));
  if (!key)
    return moduleFail<ExternalError>(pod, __LINE__, 12,
                                     "CSecurityModule::activateWith - could not find the private key specified in this "
                                     "certificate - you must be logged in as the key owner");
  // Finding the key shows only that the user has a key of that name; the certificate's ownership
  // is a separate question and is settled before activation.
  if (!cert->isOwnedby(pod->loggedInUser()))
    return moduleFail<ExternalError>(
        pod, __LINE__, 14, "CSecurityModule::activateWith - you must be logged in as the key/certificate owner");
  if (pod->activate(key.get(), cert) != 0)
    return moduleFail<InternalError>(
        pod, __LINE__, 5, "CSecurityModule::activateWith - failed to activate this key with this certificate");
  return 0;
}

// Changes only the settings present in v; the rest keep their current values. Selectors are
// resolved to the module's shared objects, and the first one refused stops the work with its error
// already pushed.
bool CSecurityModule::applyValues(CPod* pod, CCryptoEnv& env, const CryptoEnvValues& v) {
  if (v.asymAlg) {
    CAsymAlg* alg = setAsymAlg(pod, *v.asymAlg);
    if (!alg) return false;
    env.asymAlg(alg);
  }
  // The test asks whether a value was given, not whether it is nonzero, so a given 0 is applied.
  if (v.asymKeyLen) env.asymKeyLen(*v.asymKeyLen);
  if (v.symAlg) {
    CSymAlg* alg = setSymAlg(pod, *v.symAlg);
    if (!alg) return false;
    env.symAlg(alg);
  }
  if (v.symKeyLen) env.symKeyLen(*v.symKeyLen);
  if (v.keyMode) env.keyMode(static_cast<CCryptoEnv::KeyMode>(*v.keyMode));
  if (v.strPadAlg) {
    CStrPadAlg* alg = setStrPadAlg(pod, *v.strPadAlg);
    if (!alg) return false;
    env.strPadAlg(alg);
  }
  if (v.blkPadAlg) {
    CBlkPadAlg* alg = setBlkPadAlg(pod, *v.blkPadAlg);
    if (!alg) return false;
    env.blkPadAlg(alg);
  }
  if (v.digestAlg) {
    CDigestAlg* alg = setDigestAlg(pod, *v.digestAlg);
    if (!alg) return false;
    env.digestAlg(alg);
  }
  if (v.filterAlg) {
    CFilterAlg* alg = setFilterAlg(pod, *v.filterAlg);
    if (!alg) return false;
    env.filterAlg(alg);
  }
  if (v.randGen) {
    CRandGen* gen = setRandGen(pod, *v.randGen);
    if (!gen) return false;
    env.randomGenerator(gen);
  }
  if (v.userDB) env.userDB(*v.userDB);
  if (v.privKeyDB) env.privKeyDB(*v.privKeyDB);
  if (v.certDB) env.certDB(*v.certDB);
  if (v.crlDB) env.crlDB(*v.crlDB);
  return true;
}

// The copy starts from one of the session's environments, which stays unchanged, and is owned by
// the caller until it is added to a session. If a selector is refused, the partly changed copy is
// discarded.
CCryptoEnv* CSecurityModule::copyCryptoEnv(CPod* pod, const JString& oldName, const JString& newName,
                                           const CryptoEnvValues& values) {
  CCryptoEnv* old = pod->getCryptoEnv(oldName);
  if (!old) {
    moduleFail<OSError>(pod, __LINE__, 2, "CSecurityModule::copyCryptoEnv - Could not create new cryenv");
    return nullptr;
  }
  std::unique_ptr<CCryptoEnv> env(new CCryptoEnv(old));
  env->name(newName);
  // The copy must report to this session's chain, since the later errors of the new environment
  // belong there.
  env->threadStatus(&pod->status());
  if (!applyValues(pod, *env, values)) {
    moduleFail<InterfaceError>(pod, __LINE__, 6, "CSecurityModule::copyCryptoEnv - bad alg");
    return nullptr;
  }
  // Setup waits until the values are applied, because they may have replaced the generator; it
  // then ties the final one to the new environment and the session key.
  if (env->randomGenerator()) env->randomGenerator()->setup(env.get(), m_sessionKey);
  return env.release();
}

short CSecurityModule::modifyCryptoEnv(CPod* pod, const JString& name, const CryptoEnvValues& values) {
  CCryptoEnv* env = pod->getCryptoEnv(name);
  if (!env)
    return moduleFail<OSError>(pod, __LINE__, 2, "CSecurityModule::modifyCryptoEnv - Could not get specified cryenv");
  if (!applyValues(pod, *env, values)) return pod->status().returnCode();
  // The generator is set up again only when the call chose one; other changes leave its present
  // setup alone.
  if (values.randGen && env->randomGenerator()) env->randomGenerator()->setup(env, m_sessionKey);
  return 0;
}

// Success here means the file was read, not that the root is known: an unlisted hash returns 0
// with VERIFY_ROOT_UNREGISTERED added to status. Callers therefore have to test both. The bit is
// also set on the error paths.
short CSecurityModule::checkRootRegistered(CPod* pod, const CDataBlock& hash, short* status) {
  CriticalSectionLock lock(moduleLock());
  // The trust file stands in the settings folder, never along PATH: whoever
  // may write a PATH folder must not be able to register a root.
  const std::string file = CInstallSettings::folder() + "/" + kTrustFileName;
  std::ifstream in(file, std::ios::in | std::ios::binary);
  if (!in.is_open()) {
    *status |= VERIFY_ROOT_UNREGISTERED;
    return moduleFail<AppSetupError>(pod, __LINE__, 2,
                                     "CSecurityModule::checkRootRegistered - could not find ini file");
  }
  // Peeking tells an empty file from one with content without consuming anything, so the first
  // line is still there for readLine.
  if (in.peek() == std::char_traits<char>::eof()) {
    *status |= VERIFY_ROOT_UNREGISTERED;
    return moduleFail<AppSetupError>(pod, __LINE__, 2,
                                     "CSecurityModule::checkRootRegistered - no root hashs in ini file");
  }
  if (!in.good()) {
    *status |= VERIFY_ROOT_UNREGISTERED;
    return moduleFail<FileError>(pod, __LINE__, 2, "CSecurityModule::checkRootRegistered - open SMAPI.INI failed");
  }

  // The block as compared: at most its first 64 bytes. An empty block
  // matches nothing.
  const std::size_t n = hash.length() < kHashCompared ? hash.length() : kHashCompared;
  // The hash is compared as text, exactly as it stands in the file. An 80-byte block is cut to 64;
  // a 32-byte one matches only an entry of exactly those 32 characters, not a longer one that
  // begins with them.
  const std::string wanted(reinterpret_cast<const char*>(hash.data()), n);

  std::string line;
  bool inBlock = false;
  while (readLine(in, line)) {
    if (line == "[HASHS]") {
      inBlock = true;
      break;
    }
  }
  bool registered = false;
  // The entries must follow the heading directly: the first line without "Hash=", even a blank
  // one, ends the list. A line shorter than five characters fails the comparison too, so the
  // substr below never starts past the end.
  while (inBlock && !registered && readLine(in, line)) {
    if (line.compare(0, 5, "Hash=") != 0) break;
    std::string text = line.substr(5, kHashCompared);
    registered = n > 0 && text == wanted;
  }
  if (!registered) *status |= VERIFY_ROOT_UNREGISTERED;
  return 0;
}

// Collects the reasons for refusal as bits in status, keeps the certificate's unverified flag in
// step with the outcome, and stores that flag when it changes. An error from a step is returned
// ahead of the general "failed a verify check".
short CSecurityModule::verifyCert(CPod* pod, CCertificate* cert, CDate& date, CDataBlock& rootHash, short* status) {
  *status = 0;
  CDate expiry = cert->expiry();
  CDate validity = cert->validity();
  // Both comparisons are strict, so a certificate is still accepted at the exact moment it expires
  // and already accepted at the moment it becomes valid.
  if (expiry < date) *status |= VERIFY_EXPIRED;
  if (date < validity) *status |= VERIFY_NOT_YET_VALID;

  // Remembered so that the store is written only on a real change: a certificate already marked
  // unverified that fails again causes no update.
  const short flagsBefore = cert->certStatus();
  CCryptoEnv* env = pod->selectedEnv();
  CDataBlock hash;
  CDataBlock encHash;
  short result = cert->verify(date, env, hash, encHash, status);
  if (result != 0) {
    cert->setStatusFlag(CERT_STATUS_UNVERIFIED);
  } else {
    // The caller's root hash is filled only when the certificate's own check succeeded; the trust
    // file is searched for the other value, encHash.
    rootHash = hash;
    result = checkRootRegistered(pod, encHash, status);
    if (result != 0 || *status != 0)
      cert->setStatusFlag(CERT_STATUS_UNVERIFIED);
    else
      cert->clearStatusFlag(CERT_STATUS_UNVERIFIED);
  }
  // If the change cannot be stored, that error is returned in place of the verification result,
  // though status still holds the bits found.
  if (cert->certStatus() != flagsBefore) {
    if (!env || !env->certDB() || cert->update(&pod->status(), env->certDB()) != 0)
      return moduleFail<InternalError>(pod, __LINE__, 5,
                                       "CSecurityModule::verifyCert - could not update status of cert in DB");
  }
  if (result != 0) return result;
  if (*status == 0) return 0;
  return moduleFail<CertificateError>(pod, __LINE__, 12, "CSecurityModule::verifyCert - cert failed a verify check");
}
