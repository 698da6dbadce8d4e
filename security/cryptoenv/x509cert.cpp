// The X.509 certificate object: construction, parsing, the store binding and
// the field accessors, the subject's public key, the signer look-up, the
// digest of the signed part and the check of the signature.
#include "security/cryptoenv/x509cert.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "security/cryptoenv/certrecords.h"
#include "security/cryptoenv/certstore.h"
#include "security/cryptoenv/crldb.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/derblock.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/rsaalg.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/cryptoenv/user.h"

namespace {

constexpr const char* kX509CertUnit = "x509cert";

// Reads one DER element of the block into object; bytes after it are left.
using qocry_detail::readDer;

// The 4 bytes of a 32-bit serial number, least significant first, then 4
// zero bytes: the serial field of a store record.
CDataBlock serialField(unsigned long serial) {
  // Serial 0x01020304 becomes 04 03 02 01 00 00 00 00. Both write and newSignerCert build their
  // serial with it, and the two must agree or a stored signer is not found.
  unsigned char bytes[8] = {};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>((serial >> (8 * i)) & 0xFF);
  return CDataBlock(bytes, sizeof bytes);
}

// The first n characters of text equal prefix (text at least that long).
bool beginsWith(const JString& text, const JString& prefix) {
  // Bytes are compared exactly, so letter case counts. "Ann Lee" begins with "Ann", but "Ann" does
  // not begin with "Ann Lee".
  return text.length() >= prefix.length() && std::memcmp(text.c_str(), prefix.c_str(), prefix.length()) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

CX509Cert::CX509Cert(CThreadStatus* ts, CSimpCertDB* certDB, CCRLDB* crlDB, CDataBlock& caId, CDataBlock& serial)
    : m_certDB(certDB), m_crlDB(crlDB), m_ts(ts) {
  // Builds a search key rather than a full certificate: the record gets the serial and CA id, and
  // a readExact of the store then supplies the rest, as newSignerCert does. A constructor returns
  // no status, so a failed binding shows as an error on the chain and a null m_rec, which the
  // methods using the record test for.
  bindRecord("CX509Cert::CX509Cert - one (or both) db's not provided");
  if (!m_rec) return;
  m_rec->setSerial(serial);
  m_rec->setCAID(caId);
}

CX509Cert::CX509Cert(CThreadStatus* ts, CSimpCertDB* certDB, CCRLDB* crlDB, CDataBlock& der)
    : m_certDB(certDB), m_crlDB(crlDB), m_ts(ts) {
  bindRecord("CX509Cert::CX509Cert - one (or both) db's not provided(2)");
  // The bytes are only stored here. They are parsed when an accessor first calls parsed(), so
  // malformed DER goes unnoticed until then.
  if (m_rec) m_rec->fillCert(der);
}

// The store chooses the kind of record, and this object owns and deletes it. With a store missing
// two errors go on the chain: the caller's text, then the lack of a record.
void CX509Cert::bindRecord(const char* noDbText) {
  if (!m_certDB || !m_crlDB)
    raise(new InternalError(kX509CertUnit, __LINE__, 5, noDbText));
  else
    m_rec = m_certDB->newCertRec();
  if (!m_rec) raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::CX509Cert - could not get a DB rec"));
}

namespace {

// A record of the same kind holding the same values; null for none.
CCertRec* copyRecord(CCertRec* rec) {
  // Each kind of record a store can hand out needs a line here. For a kind not listed the copied
  // certificate has no record, and its status calls then return 0.
  if (auto* simple = dynamic_cast<CX509SimpCertRec*>(rec)) return new CX509SimpCertRec(*simple);
  if (auto* row = dynamic_cast<CRDBCertRec*>(rec)) return new CRDBCertRec(*row);
  return nullptr;
}

}  // namespace

// The digest algorithm is left out on purpose of ownership: each object deletes its own, and the
// copy makes one when digestAlg is first called. The stores and the thread status are shared
// pointers that the destructor leaves alone.
CX509Cert::CX509Cert(const CX509Cert& other)
    : CCertificate(other),
      m_certDB(other.m_certDB),
      m_crlDB(other.m_crlDB),
      m_rec(copyRecord(other.m_rec)),
      m_cert(other.m_cert),
      m_parsed(other.m_parsed),
      m_ts(other.m_ts) {}

CX509Cert& CX509Cert::operator=(const CX509Cert& other) {
  if (this == &other) return *this;
  // The new record is made before the old one is deleted, so the object keeps a valid record while
  // the copy is being built.
  CCertRec* rec = copyRecord(other.m_rec);
  delete m_rec;
  m_rec = rec;
  // The cached algorithm belongs to the old certificate; the new one may name another, so
  // digestAlg has to choose again.
  delete m_digest;
  m_digest = nullptr;
  m_certDB = other.m_certDB;
  m_crlDB = other.m_crlDB;
  m_cert = other.m_cert;
  m_parsed = other.m_parsed;
  m_ts = other.m_ts;
  return *this;
}

CX509Cert::~CX509Cert() {
  delete m_rec;
  delete m_digest;
}

short CX509Cert::raise(Error* error) { return qocry_detail::raise(m_ts, error); }

// ---------------------------------------------------------------------------
// Parsing and the stored bytes

short CX509Cert::getCertGroup(CDataBlock& out) {
  // Having no record is not an error: the result is an empty block and 0, so callers that need
  // bytes must look at the length.
  if (!m_rec) {
    out.clear();
    return 0;
  }
  m_rec->getCert(out);
  // Once the certificate is parsed its encoded length is known, and bytes stored after it are cut
  // off. With a 700-byte certificate in a 1000-byte block, 1000 bytes come back before parsing and
  // 700 after.
  if (m_parsed) {
    const unsigned int total = m_cert.GetDERLengths().GetTotal();
    if (total < out.length()) out.set(out.data(), total);
  }
  return 0;
}

short CX509Cert::parse() {
  if (!m_rec) return 2;
  CDataBlock der;
  getCertGroup(der);
  // The old fields and the flag are dropped before reading, so a failed parse cannot leave the
  // previous certificate's values marked as valid.
  m_cert = ASN1Cert();
  m_parsed = 0;
  // Both tests are needed: the reader's status must be 0 and the certificate must report that it
  // was read completely. Bytes after the certificate do not cause a failure.
  if (readDer(m_cert, der) != 0 || !m_cert.readComplete) return 2;
  m_parsed = 1;
  return 0;
}

// 0 means ready, so it is not to be used as a boolean. Accessors call it first and parsing happens
// once; after a failure the flag stays 0 and the next call tries again. The failure itself puts no
// error on the chain here, so callers raise their own where they need one.
short CX509Cert::parsed() { return m_parsed ? 0 : parse(); }

// ---------------------------------------------------------------------------
// Fields

unsigned long CX509Cert::serial() { return m_cert.serial(); }

// out is written only on success. myIndexingID follows the same rule.
short CX509Cert::myID(CDataBlock& out) {
  if (parsed() != 0) return 2;
  OBJECT_IDENTIFIER id;
  const ParseStatus status = m_cert.myID(id);
  if (status == 0) out = id.m_contents;
  return status;
}

short CX509Cert::myIndexingID(CDataBlock& out) {
  if (parsed() != 0) return 2;
  OBJECT_IDENTIFIER id;
  const ParseStatus status = m_cert.myIndexingID(id);
  if (status == 0) out = id.m_contents;
  return status;
}

short CX509Cert::signingCaID(CDataBlock& out) {
  if (parsed() != 0) return 2;
  // The signer is fetched only to tell a root from the rest. A root gets itself back, which must
  // not be deleted, and its signer's ID is its own. Otherwise the ID comes from this certificate,
  // so a signer that is not in the store leaves an error on the chain but does not stop the call.
  CCertificate* signer = newSignerCert();
  if (signer == this) return myID(out);
  delete signer;
  OBJECT_IDENTIFIER id;
  unsigned long caSerial = 0;
  const ParseStatus status = m_cert.signingCaID(id, caSerial);
  out = id.m_contents;
  return status;
}

// A certificate that does not parse gives a default CDate; there is no status to tell why. The
// same holds for expiry.
CDate CX509Cert::validity() {
  if (parsed() != 0) return CDate();
  return m_cert.tbsCertificate.validity.notBefore.date();
}

CDate CX509Cert::expiry() {
  if (parsed() != 0) return CDate();
  return m_cert.tbsCertificate.validity.notAfter.date();
}

short CX509Cert::getSubjectName(Name& out) {
  if (parsed() != 0) return 2;
  out = m_cert.tbsCertificate.subject;
  return 0;
}

// A certificate without the alternative-name extension gives 0 and leaves out untouched, so
// callers should pass an empty string. An extension that holds no rfc822 name is an error with
// code 5.
short CX509Cert::getFirstRFC822(JString& out) {
  if (parsed() != 0) return 2;
  ExtensionHldr* ext = m_cert.tbsCertificate.extensionsPresent
                           ? m_cert.tbsCertificate.extensions.getExt(ExtensionHldr::SUBJECT_ALT_NAME)
                           : nullptr;
  if (!ext) return 0;
  SubjectAltName names;
  if (readDer(names, ext->extnValue.m_contents) != 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::getFirstRFC822 - could not parse ext"));
  GeneralName* name = names.getObject(GeneralName::RFC822_NAME);
  if (!name)
    return raise(
        new CertificateError(kX509CertUnit, __LINE__, 5, "CX509Cert::getFirstRFC822 - no rfc822 name available"));
  const CDataBlock& text = name->rfc822Name.m_contents;
  // Cut to 127 characters, which with a terminator fill a 128-byte field, and then at the first
  // zero byte. A name of 130 characters gives its first 127; one with a zero at index 5 gives 5
  // characters. The search is skipped for an empty name, whose data pointer may be null.
  unsigned int n = std::min(text.length(), 127u);
  const void* zero = n ? std::memchr(text.data(), 0, n) : nullptr;
  if (zero) n = static_cast<unsigned int>(static_cast<const unsigned char*>(zero) - text.data());
  out = JString::fromBytes(reinterpret_cast<const char*>(text.data()), n);
  return 0;
}

JString CX509Cert::getCorresPrivKeyName() {
  // No parsing here: a certificate not yet parsed has no extensions.
  ExtensionHldr* ext = m_parsed && m_cert.tbsCertificate.extensionsPresent
                           ? m_cert.tbsCertificate.extensions.getExt(ExtensionHldr::SUBJECT_KEY_ID)
                           : nullptr;
  if (!ext) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 14,
                               "CX509Cert::getCorresPrivKeyName - no SubjectKeyIdentifier extension available"));
    return JString();
  }
  SubjectKeyIdentifier ski;
  if (readDer(ski, ext->extnValue.m_contents) != 0) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 2,
                               "CX509Cert::getCorresPrivKeyName - SubjectKeyIdentifier not parsable"));
    return JString();
  }
  if (ski.m_contents.length() == 0) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 9,
                               "CX509Cert::getCorresPrivKeyName - SubjectKeyIdentifier is null"));
    return JString();
  }
  // The name is the first 16 bytes of the key identifier, and the 17th byte stays zero as
  // terminator. A 20-byte identifier loses its last 4 bytes, and a zero byte inside it ends the
  // name early. Failures above return an empty string with the reason on the chain.
  char name[17] = {};
  std::memcpy(name, ski.m_contents.data(), std::min(ski.m_contents.length(), 16u));
  return JString(name);
}

// Ownership is a prefix match on common name and organisation, so a user name cut to 127
// characters in its record still matches a longer one in the certificate. Nothing is parsed here:
// an unparsed certificate has no names, and the answer is 0.
int CX509Cert::isOwnedby(CUser* user) {
  if (!user) return 0;
  const JString name = user->name();
  const JString org = user->orgName();
  // An empty user name or organisation would be a prefix of every
  // certificate's names: it owns none.
  if (name.isEmpty() || org.isEmpty()) return 0;
  JString cn, o;
  m_cert.tbsCertificate.subject.getAttrib(Name::COMMON_NAME, cn);
  m_cert.tbsCertificate.subject.getAttrib(Name::ORGANISATION, o);
  return beginsWith(cn, name) && beginsWith(o, org) ? 1 : 0;
}

short CX509Cert::certClass(EVR_CERT_CLASS& out) {
  // Starts from the caller's value and writes out only on success, so callers initialise the class
  // first, here with CERT_CLASS_END_ENTITY.
  EVR_CERT_CLASS cls = out;
  if (parsed() != 0 || m_cert.certClass(cls) != 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::certClass - could not parse cert"));
  out = cls;
  return 0;
}

// Returns the first content byte of the key-usage bits. A missing extension gives 0 bits and
// status 0 but still adds an error entry, so success is to be judged by the return value rather
// than by an empty chain.
short CX509Cert::usage(unsigned char& out) {
  if (parsed() != 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::usage - could not parse cert"));
  ExtensionHldr* ext = m_cert.tbsCertificate.extensionsPresent
                           ? m_cert.tbsCertificate.extensions.getExt(ExtensionHldr::KEY_USAGE)
                           : nullptr;
  if (!ext) {
    out = 0;
    // A note on the chain; the call succeeds.
    raise(new CertificateError(kX509CertUnit, __LINE__, 4, "CX509Cert::usage - no key usage ext def to 0"));
    return 0;
  }
  KeyUsage bits;
  if (readDer(bits, ext->extnValue.m_contents) != 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::usage - could not parse Usage ext"));
  // Guards the read of the first byte below: a bit string can parse and still be empty.
  if (bits.m_contents.length() == 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::usage - Usage ext not valid"));
  out = bits.m_contents.data()[0];
  return 0;
}

// Neither getPolicy nor getBlockForSig parses. They work on m_cert as it stands, so the caller
// runs parsed() first, as getHashedCertInfo does.
short CX509Cert::getPolicy(CDataBlock& out) { return m_cert.getPolicy(out); }

short CX509Cert::getBlockForSig(CDataBlock& out) { return m_cert.getBlockForSig(out); }

// ---------------------------------------------------------------------------
// Status word and the store

short CX509Cert::setStatusFlag(EVR_CERT_STATUS flag) { return m_rec ? m_rec->setStatusFlag(flag) : 0; }

// Without a record the flag calls do nothing and return 0, and certStatus reads as no flags set.
short CX509Cert::clearStatusFlag(EVR_CERT_STATUS flag) { return m_rec ? m_rec->clearStatusFlag(flag) : 0; }

short CX509Cert::certStatus() { return m_rec ? m_rec->certStatus() : 0; }

short CX509Cert::setStatus(short flags) { return setStatusFlag(static_cast<EVR_CERT_STATUS>(flags)); }

// Stores a newly built record, not m_rec: the certificate is encoded again from its parsed form,
// and status flags held in m_rec are not carried over. The database is written last, so the
// failures before it leave the store unchanged.
short CX509Cert::write(CSimpCertDB* db) {
  CX509SimpCertRec rec(nullptr);

  // Only a certificate that parsed has an encoding to store.
  std::ostringstream der;
  if (parsed() != 0 || m_cert.Write(der, nullptr, TAG::EXPLICIT) != 0 || der.str().size() > CX509SimpCertRec::kCertSize)
    return raise(
        new CertificateError(kX509CertUnit, __LINE__, 3, "CX509Cert::write - could not write cert to db field"));
  const std::string bytes = der.str();
  CDataBlock certBytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
  rec.fillCert(certBytes);

  // A serial number that does not fit 32 bits, or is negative, reads as 0
  // too, so that no two certificates share a key through a cut serial.
  const unsigned long serialNo = m_cert.serial();
  if (serialNo == 0)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::write - could nt get serial no."));
  // The serial and the indexing ID form the key of the record. newSignerCert looks certificates up
  // by the same pair, so both have to be in the form used there.
  CDataBlock serialBytes = serialField(serialNo);
  rec.setSerial(serialBytes);
  CDataBlock caId;
  myIndexingID(caId);
  rec.setCAID(caId);

  // A stored certificate starts as new and unverified whatever checks this object has been
  // through.
  rec.setStatusFlag(CERT_STATUS_NEW);
  rec.setStatusFlag(CERT_STATUS_UNVERIFIED);
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  if (certClass(cls) != 0)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::write - could not get cert class"));
  // A root is its own signer, so checking its signature says nothing about whether to trust it.
  // The extra flag records that this decision is still open.
  if (cls == CERT_CLASS_ROOT) rec.setStatusFlag(CERT_STATUS_UNTRUSTED);

  if (!db || db->write(m_ts, rec) != 0)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::write - could not write to DB"));
  return 0;
}

// Writes m_rec with its present status flags, in contrast to write, which builds a fresh record. A
// missing store or record gives 0xFE with no error on the chain. Errors of the store go to the ts
// passed in, not to m_ts.
short CX509Cert::update(CThreadStatus* ts, CSimpCertDB* db) {
  if (!db || !m_rec) return 0xFE;
  return db->update(ts, *m_rec);
}

// ---------------------------------------------------------------------------
// Signer, digest and revocation

CCertificate* CX509Cert::newSignerCert() {
  // There are three outcomes: null on failure, this for a root, or a new object that the caller
  // deletes. A caller must compare the result with its own certificate before deleting it. A
  // certificate that does not parse gives null without an error entry.
  if (parsed() != 0) return nullptr;
  OBJECT_IDENTIFIER id;
  unsigned long caSerial = 0;
  if (m_cert.signingCaID(id, caSerial) != 0) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 7, "CX509Cert::newSignerCert - could not get signer details"));
    return nullptr;
  }
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  if (certClass(cls) != 0) return nullptr;
  if (cls == CERT_CLASS_ROOT) return this;
  CDataBlock caSerialField = serialField(caSerial);
  // Made as a search key from the issuer's ID and serial, then filled by readExact. It shares this
  // certificate's stores and thread status, and its DER is parsed when it is first used.
  auto* signer = new CX509Cert(m_ts, m_certDB, m_crlDB, id.m_contents, caSerialField);
  // The record is tested first because the constructor leaves it null when it cannot bind to the
  // stores.
  if (!signer->asDBRec() || !m_certDB || m_certDB->readExact(m_ts, *signer->asDBRec()) != 0) {
    delete signer;
    raise(new CertificateError(kX509CertUnit, __LINE__, 8, "CX509Cert::newSignerCert - could not get signer cert"));
    return nullptr;
  }
  return signer;
}

// The algorithm is made once and kept. It belongs to the certificate, which deletes it in its
// destructor and on assignment, so callers must not.
CDigestAlg* CX509Cert::digestAlg() {
  if (m_digest) return m_digest;
  if (parsed() != 0) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 7, "CX509Cert::unparsable - could not parse cert"));
    return nullptr;
  }
  EQO_DIGESTALG kind = EQO_MD5;
  const ParseStatus status = m_cert.digestAlgType(kind);
  // Status 2 is a signature algorithm that names no digest of ours: the
  // same as a kind other than MD5 or SHA-1.
  if (status != 0 && status != 2) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 7,
                               "CX509Cert::unparsable - could not determine the digest alg to use"));
    return nullptr;
  }
  // kind counts only when status is 0. It was initialised to EQO_MD5, so without the status test a
  // certificate with an unrecognised algorithm could be digested with MD5.
  if (status == 0 && kind == 1)
    m_digest = new CMD5Alg();
  else if (status == 0 && kind == 2)
    m_digest = new CSHA1Alg();
  else
    raise(new CertificateError(kX509CertUnit, __LINE__, 7,
                               "CX509Cert::unparsable - (2) could not determine the digest alg to use"));
  return m_digest;
}

// out serves twice: it first receives the signed part of the certificate and is then overwritten
// by its digest. If no digest algorithm is found it still holds the undigested bytes, so it is to
// be used only when the result is 0.
short CX509Cert::getHashedCertInfo(CCryptoBlock& out) {
  static const char* const kNoBlock = "CX509Cert::getHashedCertInfo - could not getBlockForSig from asn1 cert";
  // Parsed first, so that an object not yet parsed is not digested empty; a
  // failure shows below as a missing digest algorithm.
  parsed();
  if (m_cert.getBlockForSig(out) != 0) return raise(new CertificateError(kX509CertUnit, __LINE__, 7, kNoBlock));
  CDigestAlg* alg = digestAlg();
  if (!alg)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 7,
                                      "CX509Cert::getHashedCertInfo - bad digest algorithm in cert"));
  if (alg->digest(out, out, ONLY) != 0) return raise(new CertificateError(kX509CertUnit, __LINE__, 7, kNoBlock));
  return 0;
}

// Gives 1 only for an entry found under this certificate's CA id and serial whose revocation date
// is set and lies before date. An entry dated 10 May gives 0 when asked about 9 May or about the
// very same moment. 0 also covers a missing record or store and a failed look-up, so it means that
// no revocation was found.
int CX509Cert::currentlyInCRL(CCryptoEnv* env, CDate date) {
  if (!m_rec || !m_crlDB) return 0;
  CDataBlock caId, serialNo;
  if (m_rec->getCAID(caId) != 0 || m_rec->getSerial(serialNo) != 0) return 0;
  CCRLRec entry(env);
  entry.from(caId, serialNo);
  if (m_crlDB->readExact(m_ts, entry) != 0) return 0;
  // One byte longer than the 15 characters copied, so the text is terminated even though the date
  // field is copied without a terminator.
  char text[16] = {};
  std::memcpy(text, entry.revokationDate(), 15);
  const CDate revoked{JString(text)};
  return revoked.isSet() && revoked < date ? 1 : 0;
}

namespace {

// The first n bytes of block, zero-padded to n when it is shorter.
CDataBlock fixedField(const CDataBlock& block, unsigned int n) {
  // A longer block is cut to n, so the result has n bytes in either case.
  CDataBlock out;
  out.set(nullptr, n);
  if (block.data()) std::memcpy(out.data(), block.data(), std::min(block.length(), n));
  return out;
}

// The DER of an algorithm identifier; empty when it does not write.
std::string encoded(AlgorithmIdentifier id) {
  std::ostringstream out;
  if (id.Write(out, nullptr, TAG::EXPLICIT) != 0) return std::string();
  return out.str();
}

}  // namespace

// Builds the key in steps: modulus and exponent, then the attributes taken from the certificate,
// then the modulus length in the key's environment. The caller owns the key. A certificate that
// does not parse gives null with no error entry, which is why checkCertIntegrity raises one
// itself.
CPubKey* CX509Cert::newPubKey(CCryptoEnv* env) {
  static const char* const kNoDetails = "CX509Cert::newPubKey - could not set the details";
  if (parsed() != 0) return nullptr;
  CDataBlock modulus, exponent;
  // Lengths beyond a short cannot be handed to the key.
  if (m_cert.pubKey(modulus, exponent) != 0 || modulus.length() > 0x7FFF || exponent.length() > 0x7FFF) {
    raise(new CertificateError(kX509CertUnit, __LINE__, 14, "CX509Cert::newPubKey - could not get public key"));
    return nullptr;
  }
  // Starts as a value other than rsa, so an algorithm that get leaves unset cannot pass the test
  // below as RSA.
  AlgorithmIdentifier::ALG alg = AlgorithmIdentifier::ALG::md5;
  if (m_cert.tbsCertificate.subjectPublicKeyInfo.algorithm.get(alg) != 0 || alg != AlgorithmIdentifier::ALG::rsa) {
    raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::newPubKey - only RSA pub keys supported in X509"));
    return nullptr;
  }

  CPubKey* key = nullptr;
  {
    CRSAAlg rsa;
    key = rsa.newPubKey(env);
  }
  // The key's values are checked: a key that did not take them is of no use.
  if (!key || key->set(modulus.data() ? modulus.data() : reinterpret_cast<const unsigned char*>(""),
                       static_cast<short>(modulus.length()),
                       exponent.data() ? exponent.data() : reinterpret_cast<const unsigned char*>(""),
                       static_cast<short>(exponent.length())) != 0) {
    delete key;
    raise(new InternalError(kX509CertUnit, __LINE__, 5, kNoDetails));
    return nullptr;
  }

  CDataBlock indexId;
  myIndexingID(indexId);
  // setAttribs is given bare pointers without lengths. Padding to 127 bytes provides fields of a
  // known size however short the ID or serial is.
  const CDataBlock caId = fixedField(indexId, 127);
  const CDataBlock keyId = serialField(m_cert.serial());
  const CDataBlock serialNo = fixedField(keyId, 127);
  unsigned char usageBits = 0;
  // An unreadable key-usage extension does not stop the key from being made: it gets no usage
  // bits, and the error stays on the chain.
  if (usage(usageBits) != 0) usageBits = 0;
  if (key->setAttribs(keyId.data(), usageBits, 1, 1, JString(), serialNo.data(), caId.data(), validity().asString(),
                      expiry().asString()) != 0) {
    delete key;
    raise(new InternalError(kX509CertUnit, __LINE__, 5, kNoDetails));
    return nullptr;
  }

  // Operations with the key work on the certificate's modulus length.
  CCryptoEnv* own = key->keysEnv();
  if (own && own->asymKeyLen() != key->length()) own->asymKeyLen(key->length());
  return key;
}

// Recovers the digest from the signature with the signer's key and compares it with a digest
// computed here. A result of 0 says just that: validity dates, the CRL and the signer's own
// signature are not looked at, and the caller chooses the signer, normally through newSignerCert.
short CX509Cert::checkCertIntegrity(CCertificate* signer, CCryptoEnv* env) {
  if (const short status = parsed()) return status;

  // The algorithm the issuer signed with must be the one the certificate
  // names outside the signed part; a certificate whose two differ is
  // refused rather than checked under either.
  const std::string inner = encoded(m_cert.tbsCertificate.signature);
  // The test for empty matters because encoded returns an empty string on failure: two identifiers
  // that both fail to encode would otherwise compare as equal.
  if (inner.empty() || inner != encoded(m_cert.signatureAlgorithm))
    return raise(new CertificateError(kX509CertUnit, __LINE__, 9,
                                      "CX509Cert::checkCertIntegrity - the signature algorithms differ"));

  // A null signer leads to a null key and so to the error below. The unique_ptr frees the key on
  // each of the returns that follow.
  std::unique_ptr<CPubKey> key(signer ? signer->newPubKey(env) : nullptr);
  if (!key) {
    // The signer's own failure when it is on this chain; else one of ours.
    const short status = m_ts ? m_ts->returnCode() : 0;
    if (status != 0) return status;
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::newPubKey - could not get public key"));
  }

  CCryptoBlock tbs(env);
  // tbs holds the digest from here on, no longer the signed bytes.
  if (const short status = getHashedCertInfo(tbs)) return status;
  CCryptoBlock sig(env);
  if (m_cert.getSignature(sig) != 0)
    return raise(
        new CertificateError(kX509CertUnit, __LINE__, 10, "CX509Cert::checkCertIntegrity - could not get sig"));

  AlgorithmIdentifier::ALG alg = AlgorithmIdentifier::ALG::md5;
  // The environment depends on the signature algorithm, and is null when that cannot be read. It
  // belongs to this method.
  CCryptoEnv* signEnv = m_cert.tbsCertificate.signature.get(alg) == 0 ? key->getCertSignEnv(alg) : nullptr;
  if (!signEnv)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5,
                                   "CX509Cert::checkCertIntegrity - could not make a cert sign environment"));
  CDataBlock dec;
  const short opened = key->decrypt(sig, dec, signEnv, 0);
  // Deleted before the result is examined, so the failing path frees it as well.
  delete signEnv;
  if (opened != 0)
    return raise(
        new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::checkCertIntegrity - decrypt the sig failed"));
  // Lengths are compared first, so memcmp cannot read past a recovered digest that is shorter than
  // the computed one.
  if (dec.length() != tbs.length() || (tbs.length() && std::memcmp(dec.data(), tbs.data(), tbs.length()) != 0))
    return raise(new CertificateError(kX509CertUnit, __LINE__, 9, "CX509Cert::checkCertIntegrity - or lack thereof !"));
  return 0;
}

// The caller's record needs the caller records, which this library does not
// hold yet: refused with an error on the chain.
namespace {

// At most n bytes of the block into a field of n bytes (no terminator added).
void copyBytes(void* to, const CDataBlock& from, unsigned int n) {
  if (from.data()) std::memcpy(to, from.data(), std::min(from.length(), n));
}

// At most n - 1 characters of the text, up to its first zero byte, into a
// zeroed field of n bytes, so that the field stays terminated.
void copyText(char* to, const JString& text, unsigned int n) {
  const unsigned int len = static_cast<unsigned int>(strnlen(text.c_str(), std::min(text.length(), n - 1)));
  std::memcpy(to, text.c_str(), len);
}

}  // namespace

// Parsing comes first because serial() and the direct reads of the certificate fields do not
// parse. If it fails, out is untouched; a later failure leaves out partly filled, so its contents
// count only when the result is 0.
short CX509Cert::fill(TVR_CERT& out, CCryptoEnv* env) {
  const short parsedStatus = parsed();
  if (parsedStatus != 0) return parsedStatus;
  // More than a default: copyText adds no terminator and relies on these zeros, and fields whose
  // value is absent stay empty.
  std::memset(&out, 0, sizeof out);
  out.kind = 2;
  CertificateInfo& tbs = m_cert.tbsCertificate;
  // An X.509 version is encoded one below its name and is left out for version 1, so an absent
  // version reads as 0 and a version 3 certificate gives 2.
  out.version = static_cast<short>(tbs.versionPresent ? tbs.version.getValue() : 0);

  CDataBlock caId;
  if (myIndexingID(caId) != 0)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::fill - could not get the signer cert's ID"));
  copyBytes(out.caId, caId, sizeof out.caId);
  out.serial = static_cast<unsigned int>(serial());

  OBJECT_IDENTIFIER signerId;
  unsigned long signerSerial = 0;
  // Missing signer details do not fail the call; the signer's serial is then reported as 0.
  if (m_cert.signingCaID(signerId, signerSerial) != 0) signerSerial = 0;
  copyBytes(out.signerCaId, signerId.m_contents, sizeof out.signerCaId);
  out.signerSerial = static_cast<unsigned int>(signerSerial);

  // The three arrays are read with one index, so their order must agree: common name, unit,
  // organisation. An attribute the name lacks leaves its field empty.
  const Name::Attrib kinds[3] = {Name::COMMON_NAME, Name::ORG_UNIT, Name::ORGANISATION};
  char* issuerFields[3] = {out.szIssuerCN, out.szIssuerOU, out.szIssuerO};
  char* subjectFields[3] = {out.szSubjectCN, out.szSubjectOU, out.szSubjectO};
  Name subject;
  getSubjectName(subject);
  for (int i = 0; i < 3; ++i) {
    JString text;
    if (tbs.issuer.getAttrib(kinds[i], text) == 0) copyText(issuerFields[i], text, 128);
    JString own;
    if (subject.getAttrib(kinds[i], own) == 0) copyText(subjectFields[i], own, 128);
  }
  copyText(out.szValidDate, validity().asString(), sizeof out.szValidDate);
  copyText(out.szExpDate, expiry().asString(), sizeof out.szExpDate);

  // A certificate without an rfc822 name leaves its note and an empty field.
  JString mail;
  if (getFirstRFC822(mail) == 0) copyText(out.szRFC822, mail, sizeof out.szRFC822);

  // newPubKey supports RSA only, so a certificate with another kind of key fails here, after the
  // names and dates have been filled in.
  std::unique_ptr<CPubKey> key(newPubKey(env));
  if (!key) return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::failed to create public key"));
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  unsigned char keyUsage = 0;
  // A certificate without a key-usage extension passes this test, since usage returns 0 for it and
  // gives no bits.
  if (key->fill(out.pubKey) != 0 || certClass(cls) != 0 || usage(keyUsage) != 0)
    return raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::fill - problem getting some attributes"));
  out.certClass = static_cast<unsigned int>(cls);
  out.usage = keyUsage;

  // A certificate that has extensions but no policies among them ends up here: fillPolicy returns
  // an error, the warning joins the chain, and the call still succeeds. The policy count is then 0
  // from the clearing above.
  if (fillPolicy(out.policies, out.policyCount) != 0)
    raise(new InternalError(kX509CertUnit, __LINE__, 5, "CX509Cert::fill - WARNING ONLY. problem getting the policy"));
  return 0;
}

// entries must have room for 10 policies and be zeroed by the caller, as the texts are copied
// without a terminator and an unreadable identifier leaves its entry's length alone. count is
// written only on success, so entries filled before an error are not to be used.
short CX509Cert::fillPolicy(TVR_POLICY_INFO* entries, unsigned short& count) {
  const short parsedStatus = parsed();
  if (parsedStatus != 0) return parsedStatus;
  CertificateInfo& tbs = m_cert.tbsCertificate;
  if (!tbs.extensionsPresent) {
    count = 0;
    return 0;
  }
  ExtensionHldr* ext = tbs.extensions.getExt(ExtensionHldr::CERT_POLICIES);
  if (!ext)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 14,
                                      "CX509Cert::fillPolicy - POLICIES extension does not exist."));
  CertPolicies policies;
  if (readDer(policies, ext->extnValue.m_contents) != 0)
    return raise(new CertificateError(kX509CertUnit, __LINE__, 2, "CX509Cert::fillPolicy - could not parse policySet"));
  ASN1Object* element = policies.getFirst();
  if (!element)
    return raise(
        new CertificateError(kX509CertUnit, __LINE__, 14, "CX509Cert::fillPolicy - Could not get first policy"));

  unsigned short filled = 0;
  // Policies after the tenth are dropped without an error: 12 in the certificate give a count of
  // 10. The continue below still runs the loop's step, so a policy without qualifiers is counted
  // and the next one fetched.
  for (; element && filled < 10; element = policies.getNext(), ++filled) {
    auto* policy = static_cast<CertPolicy*>(element);
    TVR_POLICY_INFO& entry = entries[filled];
    OBJECT_IDENTIFIER::OID_Result arcs;
    if (policy->policyIdentifier.get(arcs) == 0) {
      unsigned short n = static_cast<unsigned short>(arcs.count > 0 ? arcs.count : 0);
      // An entry holds 15 arcs. An identifier of 17 keeps its first 15, with policyIdLen 15 and a
      // warning on the chain, and the loop goes on.
      if (n > 15) {
        raise(new InternalError(kX509CertUnit, __LINE__, 5,
                                "CX509Cert::fillPolicy - WARNING policy buffer is too long for return struct"));
        n = 15;
      }
      for (unsigned short i = 0; i < n; ++i) entry.policyId[i] = static_cast<unsigned int>(arcs.arcs[i]);
      entry.policyIdLen = n;
    }
    // The array filled by get is released here, before the continue and the error return below,
    // which would otherwise leak it.
    delete[] arcs.arcs;

    if (!policy->policyQualifiersPresent) continue;
    // Qualifiers that are marked present but form an empty list fail the whole call, not just this
    // policy.
    ASN1Object* q = policy->policyQualifiers.getFirst();
    if (!q)
      return raise(
          new CertificateError(kX509CertUnit, __LINE__, 14, "CX509Cert::fillPolicy - POLICY QUALIFIERS do not exist."));
    for (; q; q = policy->policyQualifiers.getNext()) {
      auto* qualifier = static_cast<PolicyQualifierInfo*>(q);
      if (qualifier->qualifierKind == PolicyQualifierInfo::STRING_QUALIFIER)
        copyBytes(entry.szCPS, qualifier->qualifierString.m_contents, sizeof entry.szCPS);
      else if (qualifier->qualifierKind == PolicyQualifierInfo::NOTICE_QUALIFIER)
        copyBytes(entry.szNotice, qualifier->qualifierString.m_contents, sizeof entry.szNotice);
    }
  }
  // Set last, so that the error returns above leave the caller's count as it was.
  count = filled;
  return 0;
}
