// The certificate records and stores: the fields of the 1937-byte record and
// their limits, the exact and partial rules, the status word, the row of the
// ODBC store, and the stores' registration.
#include <cstring>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/certtest.h"

namespace certstore_test {

namespace {

Bytes field(CX509SimpCertRec& r, unsigned at, unsigned n) { return Bytes(r.getDbInfo() + at, r.getDbInfo() + at + n); }

void setWord(CX509SimpCertRec& r, unsigned short word) {
  r.getDbInfo()[0] = static_cast<unsigned char>(word & 0xFF);
  r.getDbInfo()[1] = static_cast<unsigned char>(word >> 8);
}

}  // namespace

TEST(CertRecord, FieldsAndTheirLimits) {
  CX509SimpCertRec r;
  EXPECT_EQ(CX509SimpCertRec::GetRecSize(), 1937u);

  // A short serial reads back as all 8 bytes.
  CDataBlock serial = block({0x01, 0x30, 0x7F}), out;
  r.setSerial(serial);
  r.getSerial(out);
  EXPECT_EQ(bytesOf(out), (Bytes{0x01, 0x30, 0x7F, 0, 0, 0, 0, 0}));
  // A longer one is cut to 8; a later shorter one clears the rest.
  CDataBlock longSerial = block(Bytes(12, 0xAB));
  r.setSerial(longSerial);
  EXPECT_EQ(field(r, 129, 8), Bytes(8, 0xAB));
  EXPECT_EQ(field(r, 137, 1), Bytes{0});
  r.setSerial(serial);
  EXPECT_EQ(field(r, 129, 8), (Bytes{0x01, 0x30, 0x7F, 0, 0, 0, 0, 0}));

  CDataBlock longId = block(Bytes(200, 0x5A));
  r.setCAID(longId);
  r.getCAID(out);
  EXPECT_EQ(bytesOf(out), Bytes(127, 0x5A));
  EXPECT_EQ(field(r, 0, 2), (Bytes{0, 0}));
  CDataBlock shortId = block({0x2A, 0x24});
  r.setCAID(shortId);
  r.getCAID(out);
  EXPECT_EQ(bytesOf(out), Bytes({0x2A, 0x24}) + Bytes(125, 0));

  // The certificate field: cut at 1800; bytes after a shorter one stay.
  CDataBlock longCert = block(Bytes(1900, 0xC3));
  r.fillCert(longCert);
  r.getCert(out);
  EXPECT_EQ(bytesOf(out), Bytes(1800, 0xC3));
  CDataBlock shortCert = block({0x30, 0x00});
  r.fillCert(shortCert);
  r.getCert(out);
  EXPECT_EQ(bytesOf(out), Bytes({0x30, 0x00}) + Bytes(1798, 0xC3));

  // No signature of its own.
  CThreadStatus ts;
  EXPECT_EQ(r.checkIntegrity(&ts), 0);
  EXPECT_EQ(r.signRecord(&ts), 0);

  // Copies carry the record.
  CX509SimpCertRec copy(r), assigned;
  assigned = r;
  EXPECT_EQ(std::memcmp(copy.getDbInfo(), r.getDbInfo(), 1937), 0);
  EXPECT_EQ(std::memcmp(assigned.getDbInfo(), r.getDbInfo(), 1937), 0);
}

TEST(CertRecord, StatusWord) {
  CX509SimpCertRec r;
  const unsigned short words[] = {0, 1, 2, 5, 0x8006, 0xFFFF};
  for (unsigned short word : words) {
    for (EVR_CERT_STATUS flag : {CERT_STATUS_NEW, CERT_STATUS_UNVERIFIED, CERT_STATUS_UNTRUSTED}) {
      setWord(r, word);
      if (word & flag) continue;
      EXPECT_EQ(r.setStatusFlag(flag), 0);
      EXPECT_EQ(static_cast<unsigned short>(r.certStatus()), word | flag);
      EXPECT_EQ(r.clearStatusFlag(flag), 0);
      EXPECT_EQ(static_cast<unsigned short>(r.certStatus()), word) << word << " " << flag;
    }
  }
  // Little-endian at offset 0.
  setWord(r, 0);
  r.setStatusFlag(static_cast<EVR_CERT_STATUS>(0x0104));
  EXPECT_EQ(field(r, 0, 2), (Bytes{0x04, 0x01}));
}

TEST(CertRecord, ComparisonRules) {
  CX509SimpCertRec a, b;
  CDataBlock id = block({0x2A, 0x24, 0x01}), serial = block({0x01, 0x30});
  for (CX509SimpCertRec* r : {&a, &b}) {
    r->setCAID(id);
    r->setSerial(serial);
  }
  setWord(b, 7);  // the status word is no part of the key
  EXPECT_EQ(CX509SimpCertRec::ExactComp(a.getDbInfo(), b.getDbInfo()), 0);
  CDataBlock otherSerial = block({0x02, 0x30});
  b.setSerial(otherSerial);
  EXPECT_EQ(CX509SimpCertRec::ExactComp(a.getDbInfo(), b.getDbInfo()), 0xFE);
  b.setSerial(serial);
  b.getDbInfo()[2 + 126] = 1;  // the last identifier byte
  EXPECT_EQ(CX509SimpCertRec::ExactComp(a.getDbInfo(), b.getDbInfo()), 0xFE);

  const struct {
    unsigned short first, second;
    short result;
  } partial[] = {
      {0, 0, 0},    {5, 0, 0},  // a second word of 0 matches every record
      {0, 3, 0},    {1, 3, 0},    {3, 3, 0},    {2, 7, 0},
      {4, 3, 0xFE}, {5, 4, 0xFE}, {7, 6, 0xFE},  // a flag of the first missing in the second
  };
  for (const auto& c : partial) {
    setWord(a, c.first);
    setWord(b, c.second);
    EXPECT_EQ(CX509SimpCertRec::PartialComp(a.getDbInfo(), b.getDbInfo()), c.result) << c.first << " " << c.second;
  }
}

TEST(CertRecord, OdbcRow) {
  CRDBCertRec r;
  EXPECT_EQ(r.getDbInfo(), nullptr);
  CDataBlock serial = block({1, 2, 3, 4, 5, 6}), two = block({9, 8}), out;
  r.setSerial(serial);
  r.getSerial(out);
  EXPECT_EQ(bytesOf(out), (Bytes{1, 2, 3, 4}));
  r.setSerial(two);  // the rest keeps its value
  r.getSerial(out);
  EXPECT_EQ(bytesOf(out), (Bytes{9, 8, 3, 4}));

  CDataBlock id = block(Bytes(300, 7)), cert = block(Bytes(2500, 0x30));
  r.setCAID(id);
  r.fillCert(cert);
  CRDBCertRec copy(r);
  copy.getCAID(out);
  EXPECT_EQ(bytesOf(out), Bytes(300, 7));
  copy.getCert(out);
  EXPECT_EQ(bytesOf(out), Bytes(2500, 0x30));

  CThreadStatus ts;
  EXPECT_EQ(r.certStatus(), 0);
  EXPECT_EQ(r.setStatusFlag(CERT_STATUS_NEW), 0xFE);
  EXPECT_EQ(r.clearStatusFlag(CERT_STATUS_NEW), 0xFE);
  EXPECT_EQ(r.checkIntegrity(&ts), 0xFE);
  EXPECT_EQ(r.signRecord(&ts), 0);
}

struct CertStoreTest : CertFixture {};

TEST_F(CertStoreTest, Registration) {
  // Already registered: the same store; under another kind: none.
  EXPECT_EQ(CSimpCertDB::Add(certSpec, 3), db);
  EXPECT_EQ(CX509CertDB::Add(certSpec, 3), db);
  EXPECT_EQ(CSimpCertDB::Add(crlSpec, 3), nullptr);
  EXPECT_EQ(CX509CertDB::Add(crlSpec, 3), nullptr);
  EXPECT_EQ(CCRLDB::Add(certSpec, 3), nullptr);
  EXPECT_EQ(CCRLDB::Add(crlSpec, 3), crl);

  // "DSN=" names an ODBC store (not made by the file store's Add); any
  // other letter case is a file name.
  CSimpCertDB* odbc = CSimpCertDB::Add(JString("DSN=certs"), 2);
  ASSERT_NE(dynamic_cast<CQoODBCCert*>(odbc), nullptr);
  EXPECT_EQ(odbc->openFlag(), 3);
  CSimpCertDB* lower = CSimpCertDB::Add(JString("dsn=certs"), 3);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->DBType(), CQoDbm::X509CERTDB);
  EXPECT_NE(dynamic_cast<CX509CertDB*>(lower), nullptr);
  EXPECT_EQ(lower->openFlag(), 3);
  CX509CertDB* fileStore = CX509CertDB::Add(JString("DSN=other"), 1);
  ASSERT_NE(fileStore, nullptr);
  EXPECT_EQ(fileStore->DBType(), CQoDbm::X509CERTDB);
}

TEST_F(CertStoreTest, OpenAndCreateFailures) {
  CX509CertDB* missing = CX509CertDB::Add(JString((dir / "none/certs.db").c_str()), 2);
  EXPECT_NE(missing->open(&s1), 0);
  EXPECT_EQ(newest(s1), "CX509CertDB::Open");

  // The revocation-list store reports its failure by the result alone.
  s1.ClearErrors();
  CCRLDB* noCrl = CCRLDB::Add(JString((dir / "none/crl.db").c_str()), 2);
  EXPECT_EQ(noCrl->open(&s1), 2);
  EXPECT_EQ(s1.CurrentErrors(), 0);
  EXPECT_EQ(crl->open(&s1), 0);
}

TEST_F(CertStoreTest, NewCertAndRecords) {
  std::unique_ptr<CCertRec> rec(db->newCertRec());
  ASSERT_NE(dynamic_cast<CX509SimpCertRec*>(rec.get()), nullptr);
  EXPECT_EQ(rec->env(), nullptr);
  EXPECT_EQ(rec->certStatus(), 0);

  std::unique_ptr<CCertificate> withStatus(db->newCert(&s1, 6, crl));
  EXPECT_EQ(withStatus->certStatus(), 6);
  CDataBlock group;
  withStatus->getCertGroup(group);
  EXPECT_EQ(bytesOf(group), Bytes(1800, 0));

  CDataBlock caId = block({0x2A, 0x24, 0x01, 0x03, 0x01}), serial = block(Bytes(10, 0x11));
  std::unique_ptr<CCertificate> byKey(db->newCert(&s1, caId, serial, crl));
  CDataBlock out;
  byKey->asDBRec()->getSerial(out);
  EXPECT_EQ(bytesOf(out), Bytes(8, 0x11));
  byKey->asDBRec()->getCAID(out);
  EXPECT_EQ(bytesOf(out), bytesOf(caId) + Bytes(122, 0));
  EXPECT_EQ(s1.CurrentErrors(), 0);
}

TEST_F(CertStoreTest, UpdateRewritesTheStatusWord) {
  auto x = cert("alice");
  ASSERT_EQ(x->parse(), 0);
  ASSERT_EQ(x->write(db), 0) << newest(s1);
  CDataBlock caId, serial = block({0x01, 0x30});
  x->myIndexingID(caId);
  std::unique_ptr<CX509Cert> stored(static_cast<CX509Cert*>(db->newCert(&s1, caId, serial, crl)));
  ASSERT_EQ(db->readExact(&s1, *stored->asDBRec()), 0);
  ASSERT_EQ(stored->certStatus(), 3);
  stored->clearStatusFlag(CERT_STATUS_NEW);
  EXPECT_EQ(stored->update(&s1, db), 0) << newest(s1);

  std::unique_ptr<CX509Cert> again(static_cast<CX509Cert*>(db->newCert(&s1, caId, serial, crl)));
  ASSERT_EQ(db->readExact(&s1, *again->asDBRec()), 0);
  EXPECT_EQ(again->certStatus(), 2);

  // The partial read by flags finds it with a search word of UNVERIFIED and
  // not with NEW.
  CX509SimpCertRec search;
  search.setStatusFlag(CERT_STATUS_UNVERIFIED);
  EXPECT_EQ(db->read(&s1, search, EQO_FIRST), 0) << newest(s1);
  CX509SimpCertRec searchNew;
  searchNew.setStatusFlag(CERT_STATUS_NEW);
  EXPECT_NE(db->read(&s1, searchNew, EQO_FIRST), 0);
}

}  // namespace certstore_test
