// The certificate store: CCertRec, the abstract certificate record;
// CX509SimpCertRec, the 1937-byte record of the record-file store;
// CRDBCertRec, the in-memory row of the ODBC store; CSimpCertDB, the abstract
// store; and CX509CertDB, the record-file store (type 4), which also makes the
// certificate objects bound to itself.
//
// The record of the file store (numbers little-endian):
//      0    2  status flags (EVR_CERT_STATUS)
//      2  127  identifier of the issuing authority, zero-filled
//    129    8  serial number, zero-filled
//    137 1800  the certificate's DER, zero-filled after its end
// Certificate records carry no integrity signature: a certificate is
// protected by its issuer's signature.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/recordstore.h"

class CCRLDB;

class QOCRY32_API CCertRec : public CQoDbmRecord {
 public:
  explicit CCertRec(CCryptoEnv* env = nullptr) : CQoDbmRecord(env) {}
  CCertRec(const CCertRec&) = default;
  CCertRec& operator=(const CCertRec&) = default;
  ~CCertRec() override;

  // No signature: 0.
  short signRecord(CThreadStatus* ts) override;

  virtual short getSerial(CDataBlock& out) = 0;
  virtual short getCAID(CDataBlock& out) = 0;
  virtual short setSerial(CDataBlock& serial) = 0;
  virtual short setCAID(CDataBlock& caId) = 0;
  virtual short setStatusFlag(EVR_CERT_STATUS flag) = 0;
  virtual short clearStatusFlag(EVR_CERT_STATUS flag) = 0;
  // The flag word.
  virtual short certStatus() = 0;
  virtual short fillCert(CDataBlock& der) = 0;
  virtual short getCert(CDataBlock& out) = 0;
};

class QOCRY32_API CX509SimpCertRec : public CCertRec {
 public:
  static constexpr unsigned int kRecSize = 1937;
  static constexpr unsigned int kStatusAt = 0;
  static constexpr unsigned int kCaIdAt = 2;
  static constexpr unsigned int kCaIdSize = 127;
  static constexpr unsigned int kSerialAt = 129;
  static constexpr unsigned int kSerialSize = 8;
  static constexpr unsigned int kCertAt = 137;
  static constexpr unsigned int kCertSize = 1800;

  // The record cleared; env may be null.
  explicit CX509SimpCertRec(CCryptoEnv* env = nullptr);
  CX509SimpCertRec(const CX509SimpCertRec& other);
  CX509SimpCertRec& operator=(const CX509SimpCertRec& other);
  ~CX509SimpCertRec() override;

  unsigned char* getDbInfo() override { return m_rec; }
  // No signature: 0.
  short checkIntegrity(CThreadStatus* ts) override;

  // All 8 serial bytes.
  short getSerial(CDataBlock& out) override;
  // All 127 identifier bytes.
  short getCAID(CDataBlock& out) override;
  // Clear the field, then copy as much of the block as fits.
  short setSerial(CDataBlock& serial) override;
  short setCAID(CDataBlock& caId) override;
  short setStatusFlag(EVR_CERT_STATUS flag) override;
  short clearStatusFlag(EVR_CERT_STATUS flag) override;
  short certStatus() override;
  // Copies as much of der as fits over the start of the field; bytes after
  // it keep their value.
  short fillCert(CDataBlock& der) override;
  // All 1800 bytes of the field; readers take the DER element's own length.
  short getCert(CDataBlock& out) override;

  static unsigned int GetRecSize() { return kRecSize; }
  // Equal authority identifiers and serial fields: 0, else 0xFE.
  static short ExactComp(const unsigned char* a, const unsigned char* b);
  // 0 when b's flag word is 0 or holds every flag of a's; else 0xFE.
  static short PartialComp(const unsigned char* a, const unsigned char* b);

 private:
  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CRDBCertRec : public CCertRec {
 public:
  explicit CRDBCertRec(CCryptoEnv* env = nullptr);
  CRDBCertRec(const CRDBCertRec& other) = default;
  CRDBCertRec& operator=(const CRDBCertRec& other) = default;
  ~CRDBCertRec() override;

  // No fixed buffer: null.
  unsigned char* getDbInfo() override { return nullptr; }
  // Not supported: 254.
  short checkIntegrity(CThreadStatus* ts) override;

  // The 4 serial bytes.
  short getSerial(CDataBlock& out) override;
  // Copies as much of the block as fits over the serial; the rest stays.
  short setSerial(CDataBlock& serial) override;
  short getCAID(CDataBlock& out) override;
  short setCAID(CDataBlock& caId) override;
  // Not supported: 254.
  short setStatusFlag(EVR_CERT_STATUS flag) override;
  short clearStatusFlag(EVR_CERT_STATUS flag) override;
  // 0.
  short certStatus() override;
  short fillCert(CDataBlock& der) override;
  short getCert(CDataBlock& out) override;

 private:
  unsigned char m_serial[4] = {0, 0, 0, 0};
  CDataBlock m_caId;
  CDataBlock m_cert;
};

class QOCRY32_API CSimpCertDB : public CQoDbm {
 public:
  // A new certificate of the store, owned by the caller: empty bytes and the
  // status given; from the bytes of a certificate; from a key (authority
  // identifier and serial) to be read with readExact.
  virtual CCertificate* newCert(CThreadStatus* ts, short status, CCRLDB* crl) = 0;
  virtual CCertificate* newCert(CThreadStatus* ts, CDataBlock& cert, CCRLDB* crl) = 0;
  virtual CCertificate* newCert(CThreadStatus* ts, CDataBlock& caId, CDataBlock& serial, CCRLDB* crl) = 0;
  // The store's read by the exact rule.
  virtual short readExact(CThreadStatus* ts, CCertRec& record);
  // A new cleared record of the store, owned by the caller.
  virtual CCertRec* newCertRec() = 0;

  // The registered certificate store of spec (null when spec is registered
  // as another kind of store), else a new registered one: the ODBC store
  // (CQoODBCCert, open flag 3) for a spec beginning "DSN=", letter case
  // counting, else the file store.
  static CSimpCertDB* Add(JString spec, short flag);
};

class QOCRY32_API CX509CertDB : public CSimpCertDB {
 public:
  // Registers the store.
  CX509CertDB(JString spec, short flag);
  ~CX509CertDB() override;

  // Store paths are taken as the user store takes them.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;

  CCertificate* newCert(CThreadStatus* ts, short status, CCRLDB* crl) override;
  CCertificate* newCert(CThreadStatus* ts, CDataBlock& cert, CCRLDB* crl) override;
  CCertificate* newCert(CThreadStatus* ts, CDataBlock& caId, CDataBlock& serial, CCRLDB* crl) override;
  CCertRec* newCertRec() override;

  // An empty certificate store: 0, or 5.
  static short Create(JString spec, short flag);
  // The registered certificate store of spec, null when spec is registered as
  // another kind of store; else a new registered file store.
  static CX509CertDB* Add(JString spec, short flag);

 protected:
  // An unregistered store without a type.
  CX509CertDB() = default;
};
