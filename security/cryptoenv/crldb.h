// The revocation-list store (type 5): the record file of revoked
// certificates, one 177-byte record per entry, keyed by the issuing
// authority's identifier and the certificate's serial number, and the
// loading of a whole revocation list into it.
//
// The entry record:
//      0 127  authority identifier, zero-filled
//    127   8  serial field
//    135  15  revocation date (CDate::asString, first 15 characters)
//    150  15  invalidity date, same form; zero when absent
//    165   2  reason code (little-endian)
//    167   2  hold instruction
//    169   8  integrity signature over bytes 0-168
//
// Beside the store lies its control file: one 146-byte entry per authority
// whose list was loaded, in the order last loaded:
//      0 127  authority identifier, zero-filled
//    127   4  the list's CRL number (signed, little-endian)
//    131  15  the list's thisUpdate (CDate::asString, first 15 characters)
// It is named after the store's specification with the text after its last
// '.' replaced by ControlRecExt ("crl.db" keeps it in "crl.CNT"); an ODBC
// store ("DSN=...") keeps it in "crl.cnt" in the current folder.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/recordstore.h"

class CertificateList;
class RevokedCertificate;

class QOCRY32_API CCRLRec : public CQoDbmRecord {
 public:
  static constexpr unsigned int kRecSize = 177;
  static constexpr unsigned int kCaIdSize = 127;
  static constexpr unsigned int kSerialAt = 127;
  static constexpr unsigned int kSerialSize = 8;
  static constexpr unsigned int kRevokedAt = 135;
  static constexpr unsigned int kSigAt = 169;

  // The record cleared.
  explicit CCRLRec(CCryptoEnv* env = nullptr);
  CCRLRec(const CCRLRec& other);
  CCRLRec& operator=(const CCRLRec& other);
  ~CCRLRec() override;

  unsigned char* getDbInfo() override { return m_rec; }
  // The record's signature over bytes 0-168.
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;

  virtual short getSerial(CDataBlock& out);
  virtual short getCAID(CDataBlock& out);
  // Copy as much of the block as fits over the start of the field; the rest
  // of the field keeps its value.
  virtual short setSerial(CDataBlock& serial);
  virtual short setCAID(CDataBlock& caId);

  // Clears the record and sets the authority identifier.
  short from(CDataBlock& caId);
  // Clears the record and sets the authority identifier and serial field:
  // the search record of one certificate.
  short from(CDataBlock& caId, CDataBlock& serial);
  // The record of one entry of a list of the authority caId: the serial
  // number's 32-bit value, the revocation date, and from the entry's
  // extensions the reason, the hold instruction (reason 6 only) and the
  // invalidity date. 0; 5 for an entry whose time is neither kind or does
  // not read, or whose critical reason does not read.
  short from(RevokedCertificate* entry, CDataBlock& caId);
  // The revocation date's text (not terminated when 15 characters long).
  const char* revokationDate() const { return reinterpret_cast<const char*>(m_rec + kRevokedAt); }

  static unsigned int getRecSize() { return kRecSize; }
  // Equal identifiers and serial fields: 0, else 0xFE.
  static short ExactComp(const unsigned char* a, const unsigned char* b);
  // Equal identifiers: 0, else 0xFE.
  static short PartialComp(const unsigned char* a, const unsigned char* b);

 private:
  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CCRLDB : public CQoDbm {
 public:
  // Registers the store.
  CCRLDB(JString spec, short flag);
  ~CCRLDB() override;

  // Store paths are taken as the user store takes them. A failure gives 2
  // and records nothing.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  // Loads a revocation list of one authority (its issuerAltName's first
  // name, a registeredID): the authority's entries are erased, each entry of
  // the list written in order, and the authority's control entry replaced
  // and moved to the end of the control file. Records are made in env. 0,
  // or the code of the first error recorded; entries written before a
  // failure stay.
  virtual short loadCRL(CThreadStatus* ts, CertificateList& list, CCryptoEnv* env);
  // The store's read by the exact rule.
  virtual short readExact(CThreadStatus* ts, CQoDbmRecord& record);

  // An empty revocation-list store: 0, or 5 (also for a specification
  // that gives no control file name).
  static short Create(JString spec, short flag);
  // The registered revocation-list store of spec, null when spec is
  // registered as another kind of store; else a new registered store: the
  // ODBC store (CQoODBCCrl, open flag 3) for a spec beginning "DSN=", letter
  // case counting, else the file store. A spec that gives no control file
  // name: null.
  static CCRLDB* Add(JString spec, short flag);

  // The extension of the control file's name.
  static JString ControlRecExt;
  static constexpr unsigned int kControlSize = 146;

  // The control file of a store specification (as a specification, not yet
  // a path); false when the file name has no '.'.
  static bool ControlFileSpec(const JString& spec, JString& out);

 protected:
  // An unregistered store without a type.
  CCRLDB() = default;

  // Serialises the loading of lists.
  CriticalSection m_loadCrit;
};
