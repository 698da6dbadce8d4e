// The certificate records and the certificate stores.
#include "security/cryptoenv/certstore.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "security/cryptoenv/odbcstore.h"
#include "security/cryptoenv/storepath.h"
#include "security/cryptoenv/x509cert.h"

namespace {

// Clears the field of n bytes at `at` and copies as much of block as fits.
void putField(unsigned char* at, unsigned int n, const CDataBlock& block) {
  std::memset(at, 0, n);
  if (block.data()) std::memcpy(at, block.data(), std::min(block.length(), n));
}

unsigned short flagWord(const unsigned char* rec) { return static_cast<unsigned short>(rec[0] | (rec[1] << 8)); }

void flagWord(unsigned char* rec, unsigned short word) {
  rec[0] = static_cast<unsigned char>(word & 0xFF);
  rec[1] = static_cast<unsigned char>(word >> 8);
}

}  // namespace

// ---------------------------------------------------------------------------
// CCertRec

CCertRec::~CCertRec() = default;

short CCertRec::signRecord(CThreadStatus*) { return 0; }

// ---------------------------------------------------------------------------
// CX509SimpCertRec

CX509SimpCertRec::CX509SimpCertRec(CCryptoEnv* env) : CCertRec(env) { std::memset(m_rec, 0, sizeof m_rec); }

CX509SimpCertRec::CX509SimpCertRec(const CX509SimpCertRec& other) : CCertRec(other) {
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
}

CX509SimpCertRec& CX509SimpCertRec::operator=(const CX509SimpCertRec& other) {
  CCertRec::operator=(other);
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  return *this;
}

CX509SimpCertRec::~CX509SimpCertRec() = default;

short CX509SimpCertRec::checkIntegrity(CThreadStatus*) { return 0; }

short CX509SimpCertRec::getSerial(CDataBlock& out) { return out.set(m_rec + kSerialAt, kSerialSize); }

short CX509SimpCertRec::getCAID(CDataBlock& out) { return out.set(m_rec + kCaIdAt, kCaIdSize); }

short CX509SimpCertRec::setSerial(CDataBlock& serial) {
  putField(m_rec + kSerialAt, kSerialSize, serial);
  return 0;
}

short CX509SimpCertRec::setCAID(CDataBlock& caId) {
  putField(m_rec + kCaIdAt, kCaIdSize, caId);
  return 0;
}

short CX509SimpCertRec::setStatusFlag(EVR_CERT_STATUS flag) {
  flagWord(m_rec, static_cast<unsigned short>(flagWord(m_rec) | static_cast<unsigned short>(flag)));
  return 0;
}

short CX509SimpCertRec::clearStatusFlag(EVR_CERT_STATUS flag) {
  flagWord(m_rec, static_cast<unsigned short>(flagWord(m_rec) & ~static_cast<unsigned short>(flag)));
  return 0;
}

short CX509SimpCertRec::certStatus() { return static_cast<short>(flagWord(m_rec)); }

short CX509SimpCertRec::fillCert(CDataBlock& der) {
  if (der.data()) std::memcpy(m_rec + kCertAt, der.data(), std::min(der.length(), kCertSize));
  return 0;
}

short CX509SimpCertRec::getCert(CDataBlock& out) { return out.set(m_rec + kCertAt, kCertSize); }

short CX509SimpCertRec::ExactComp(const unsigned char* a, const unsigned char* b) {
  return std::memcmp(a + kCaIdAt, b + kCaIdAt, kCaIdSize + kSerialSize) == 0 ? 0 : 0xFE;
}

short CX509SimpCertRec::PartialComp(const unsigned char* a, const unsigned char* b) {
  const unsigned short want = flagWord(a), have = flagWord(b);
  if (have == 0) return 0;
  return (want & have) == want ? 0 : 0xFE;
}

// ---------------------------------------------------------------------------
// CRDBCertRec

CRDBCertRec::CRDBCertRec(CCryptoEnv* env) : CCertRec(env) {}

CRDBCertRec::~CRDBCertRec() = default;

short CRDBCertRec::checkIntegrity(CThreadStatus*) { return 0xFE; }

short CRDBCertRec::getSerial(CDataBlock& out) { return out.set(m_serial, sizeof m_serial); }

short CRDBCertRec::setSerial(CDataBlock& serial) {
  if (serial.data()) std::memcpy(m_serial, serial.data(), std::min<unsigned int>(serial.length(), sizeof m_serial));
  return 0;
}

short CRDBCertRec::getCAID(CDataBlock& out) {
  out = m_caId;
  return 0;
}

short CRDBCertRec::setCAID(CDataBlock& caId) {
  m_caId = caId;
  return 0;
}

short CRDBCertRec::setStatusFlag(EVR_CERT_STATUS) { return 0xFE; }

short CRDBCertRec::clearStatusFlag(EVR_CERT_STATUS) { return 0xFE; }

short CRDBCertRec::certStatus() { return 0; }

short CRDBCertRec::fillCert(CDataBlock& der) {
  m_cert = der;
  return 0;
}

short CRDBCertRec::getCert(CDataBlock& out) {
  out = m_cert;
  return 0;
}

// ---------------------------------------------------------------------------
// CSimpCertDB

short CSimpCertDB::readExact(CThreadStatus* ts, CCertRec& record) { return read(ts, record, EQO_EXACT); }

CSimpCertDB* CSimpCertDB::Add(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == X509CERTDB ? static_cast<CSimpCertDB*>(db) : nullptr;
  // "DSN=" (letter case counting) names the ODBC store.
  if (spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0) return new CQoODBCCert(spec, 3);
  return new CX509CertDB(spec, flag);
}

// ---------------------------------------------------------------------------
// CX509CertDB

CX509CertDB::CX509CertDB(JString spec, short flag) {
  setup(spec, flag, X509CERTDB);
  CQoDbm::Add(this);
}

CX509CertDB::~CX509CertDB() = default;

short CX509CertDB::open(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return openStore(ts, spec, path.c_str(), flag, X509CERTDB, CX509SimpCertRec::ExactComp, CX509SimpCertRec::PartialComp,
                   "CX509CertDB::Open");
}

short CX509CertDB::Create(JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), X509CERTDB, flag, CX509SimpCertRec::kRecSize);
}

CX509CertDB* CX509CertDB::Add(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == X509CERTDB ? static_cast<CX509CertDB*>(db) : nullptr;
  return new CX509CertDB(spec, flag);
}

CCertificate* CX509CertDB::newCert(CThreadStatus* ts, short status, CCRLDB* crl) {
  CDataBlock empty;
  auto* cert = new CX509Cert(ts, this, crl, empty);
  cert->setStatus(status);
  return cert;
}

CCertificate* CX509CertDB::newCert(CThreadStatus* ts, CDataBlock& cert, CCRLDB* crl) {
  return new CX509Cert(ts, this, crl, cert);
}

CCertificate* CX509CertDB::newCert(CThreadStatus* ts, CDataBlock& caId, CDataBlock& serial, CCRLDB* crl) {
  return new CX509Cert(ts, this, crl, caId, serial);
}

CCertRec* CX509CertDB::newCertRec() { return new CX509SimpCertRec(nullptr); }
