// CX509Cert: the X.509 certificate of the crypto environment. It binds the
// certificate store it belongs to, the revocation-list store, a store record
// of its own (the stored form: status word, key and DER) and the session
// status that receives its errors. The DER is parsed into an ASN1Cert the
// first time a field is needed.
//
// Certificates of this system are named by registered identifiers: myID from
// the subject alternative name, myIndexingID (the issuing authority, which
// with the serial number is the store key) from the issuer alternative name,
// and the signer's key from the authority key identifier.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/asn1/qoparse32.h"
#include "security/cryptoenv/certificate.h"

class CCRLDB;
class CCertRec;
struct TVR_POLICY_INFO;
class CSimpCertDB;

class QOCRY32_API CX509Cert : public CCertificate {
 public:
  // A certificate to be read from the store by its key: the record's serial
  // field takes the first 8 bytes of serial, its authority identifier the
  // first 127 of caId.
  CX509Cert(CThreadStatus* ts, CSimpCertDB* certDB, CCRLDB* crlDB, CDataBlock& caId, CDataBlock& serial);
  // A certificate given as bytes; the record takes the first 1800.
  CX509Cert(CThreadStatus* ts, CSimpCertDB* certDB, CCRLDB* crlDB, CDataBlock& der);
  // A copy owns a record and digest of its own.
  CX509Cert(const CX509Cert& other);
  CX509Cert& operator=(const CX509Cert& other);
  ~CX509Cert() override;

  short getCertGroup(CDataBlock& out) override;
  // Reads the record's DER into the ASN.1 certificate: 0, or 2 (nothing
  // recorded).
  short parse() override;
  // The serial number as 32 bits; 0 for one that does not fit.
  unsigned long serial() override;
  short signingCaID(CDataBlock& out) override;
  short myID(CDataBlock& out) override;
  short myIndexingID(CDataBlock& out) override;
  CDate validity() override;
  CDate expiry() override;
  short getSubjectName(Name& out);
  short getFirstRFC822(JString& out);
  JString getCorresPrivKeyName() override;
  int isOwnedby(CUser* user) override;
  short write(CSimpCertDB* db) override;
  short update(CThreadStatus* ts, CSimpCertDB* db) override;
  short fill(TVR_CERT& record, CCryptoEnv* env) override;
  // Up to ten policies of the certificate from entries on; count = the
  // number filled.
  short fillPolicy(TVR_POLICY_INFO* entries, unsigned short& count);
  short certClass(EVR_CERT_CLASS& out) override;
  short usage(unsigned char& out) override;
  short getPolicy(CDataBlock& out) override;
  CCertRec* asDBRec() override { return m_rec; }
  int currentlyInCRL(CCryptoEnv* env, CDate date) override;
  CPubKey* newPubKey(CCryptoEnv* env) override;
  CCertificate* newSignerCert() override;
  CDigestAlg* digestAlg() override;
  short getBlockForSig(CDataBlock& out) override;
  short getHashedCertInfo(CCryptoBlock& out) override;
  short setStatusFlag(EVR_CERT_STATUS flag) override;
  short clearStatusFlag(EVR_CERT_STATUS flag) override;
  short certStatus() override;
  // As setStatusFlag (flags).
  short setStatus(short flags);

  CSimpCertDB* certDB() const { return m_certDB; }
  CCRLDB* crlDB() const { return m_crlDB; }
  CThreadStatus* threadStatus() const { return m_ts; }
  // Binds another session status (the revocation check of a verification
  // runs on a chain of its own).
  void threadStatus(CThreadStatus* ts) { m_ts = ts; }
  ASN1Cert& asn1() { return m_cert; }

 protected:
  short checkCertIntegrity(CCertificate* signer, CCryptoEnv* env) override;

 private:
  // Parses when not yet parsed: 0 or 2.
  short parsed();
  // Records the error on the session and gives the chain's first code.
  short raise(Error* error);
  void bindRecord(const char* noDbText);

  CSimpCertDB* m_certDB;
  CCRLDB* m_crlDB;
  CCertRec* m_rec = nullptr;
  ASN1Cert m_cert;
  int m_parsed = 0;
  CThreadStatus* m_ts;
  CDigestAlg* m_digest = nullptr;
};
