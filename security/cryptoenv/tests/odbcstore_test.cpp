// The ODBC certificate and revocation-list stores: over an SQLite data
// source of the test's own (the identifier as text in the table and raw in
// the caller's record, sessions and their connections, reads in row order,
// the revocation list loaded beside a file store, bytes that look like SQL),
// and over a fake access class for every status of every operation.
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"
#include "security/cryptoenv/tests/odbctest.h"

namespace odbcstore_test {

namespace {

// Size used when a test compares a whole certificate record byte for byte, and handed to the fake
// store so that it copies exactly one record.
constexpr unsigned kCertRec = CX509SimpCertRec::kRecSize;

// The upper-case hexadecimal of the bytes, as sqlite3's hex() shows them.
std::string upperHex(const Bytes& b) {
  // The bytes are unsigned, so c >> 4 and c & 15 both stay within 0 to 15 and index the table
  // directly; 0x2a gives "2A". Upper case matters because the result is compared as text with what
  // the tool prints.
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : b) s += {digits[c >> 4], digits[c & 15]};
  return s;
}

// The identifier's text in a 127-byte field, zero-filled.
Bytes textField(const std::string& text) {
  Bytes field(text.begin(), text.end());
  field.resize(127, 0);
  return field;
}

// Reads through getDbInfo() rather than the object's own memory. The caller passes the size that
// belongs to the record's class, since nothing here checks it.
Bytes recordBytes(CQoDbmRecord& rec, unsigned size) { return Bytes(rec.getDbInfo(), rec.getDbInfo() + size); }
// The identifier field of a certificate record is bytes 2 to 128, 127 bytes after a two-byte
// start. SQL counts from 1, so the same field is substr(record, 3, 127) in the queries below, and
// runCases gets it as offset 2.
Bytes certCaId(CX509SimpCertRec& rec) { return Bytes(rec.getDbInfo() + 2, rec.getDbInfo() + 129); }

// Builds either a row to write or a search record: without a certificate and flags it holds just
// the key, identifier and serial. Empty der skips fillCert.
CX509SimpCertRec certRec(const Bytes& caId, const Bytes& serial, const Bytes& der = {}, unsigned short flags = 0) {
  CX509SimpCertRec rec;
  CDataBlock id = block(caId), sn = block(serial), cert = block(der);
  rec.setCAID(id);
  rec.setSerial(sn);
  if (!der.empty()) rec.fillCert(cert);
  // The flags are set one by one through the record's own setter, so a combination such as NEW |
  // UNVERIFIED sets two. Bits outside these three are ignored.
  for (EVR_CERT_STATUS f : {CERT_STATUS_NEW, CERT_STATUS_UNVERIFIED, CERT_STATUS_UNTRUSTED})
    if (flags & f) rec.setStatusFlag(f);
  return rec;
}

// The first byte 0x2a is 42 = 1 * 40 + 2, so it gives "1.2"; the rest are single-byte components
// 36, 1, 3 and 2. The table must therefore show 1.2.36.1.3.2.
const Bytes kCaOid = hex("2a 24 01 03 02");  // the authority of mkpki-openssl's list

// What the sqlite3 tool prints for the statement on the data source's file.
std::string sqlite(const OdbcSource& source, const std::string& statement) {
  // A failure of the tool comes back as text instead of stopping the test: the comparison at the
  // caller then fails and shows the tool's message. Rows come back with their newline, while a
  // statement that prints nothing, such as an UPDATE, gives an empty string.
  const ScratchDir toolDir;
  const ToolRun run = runTool({"sqlite3", source.file(), statement}, toolDir);
  return run.status == 0 ? run.out : "sqlite3 failed: " + run.err;
}

}  // namespace

// Gives a test both ODBC stores over one SQLite file. The tables are created first, then the
// stores are obtained through the general Add calls, and the casts confirm that the "DSN="
// specification chose the ODBC classes. The stores are left closed, so a test opens them on a
// session before use. The checks are EXPECT because the fatal ASSERT macros cannot be used in a
// constructor.
struct OdbcStoreTest : CertFixture {
  OdbcStoreTest() {
    EXPECT_EQ(CQoODBCCert::Create(JString(OdbcSource::kCertSpec), 3), 0);
    EXPECT_EQ(CQoODBCCrl::Create(JString(OdbcSource::kCrlSpec), 3), 0);
    odbcCert = dynamic_cast<CQoODBCCert*>(CSimpCertDB::Add(JString(OdbcSource::kCertSpec), 2));
    odbcCrl = dynamic_cast<CQoODBCCrl*>(CCRLDB::Add(JString(OdbcSource::kCrlSpec), 2));
    EXPECT_NE(odbcCert, nullptr);
    EXPECT_NE(odbcCrl, nullptr);
  }

  // The entries of the authority in a revocation-list store, in the order
  // read.
  std::vector<Bytes> entries(CCRLDB* store, const Bytes& oid) {
    // The search record carries the authority without a serial, and each successful read
    // overwrites it with the row found, from which EQO_NEXT goes on. Any status other than 0 ends
    // the walk, so a caller that relies on the result also checks the number of entries.
    std::vector<Bytes> found;
    CCRLRec search(&env);
    CDataBlock id = block(oid);
    search.from(id);
    for (short r = store->read(&s1, search, EQO_FIRST); r == 0; r = store->read(&s1, search, EQO_NEXT))
      found.push_back(recordBytes(search, CCRLRec::kRecSize));
    // The read that ended the loop left its error on the session; clearing it keeps it out of the
    // checks that follow.
    s1.ClearErrors();
    return found;
  }

  // Members are initialised before the constructor body runs, so the data source already exists
  // when Create is called there.
  OdbcSource source;
  CQoODBCCert* odbcCert = nullptr;
  CQoODBCCrl* odbcCrl = nullptr;
};

// Covers how a specification selects the class, and what Create does with a data source it cannot
// reach or one that is already prepared.
TEST_F(OdbcStoreTest, StoresAreMadeForDsnSpecificationsOnly) {
  EXPECT_EQ(odbcCert->DBType(), CQoDbm::X509CERTDB);
  EXPECT_EQ(odbcCert->openFlag(), 3);
  EXPECT_EQ(odbcCrl->DBType(), CQoDbm::CRLDB);
  EXPECT_EQ(odbcCrl->openFlag(), 3);
  // The letters in lower case name a file store.
  EXPECT_EQ(dynamic_cast<CQoODBCCert*>(CSimpCertDB::Add(JString("dsn=c.db"), 2)), nullptr);
  // A data source whose driver does not exist cannot be prepared.
  EXPECT_EQ(CQoODBCCert::Create(JString(OdbcSource::kNoDriverSpec), 3), 5);
  EXPECT_EQ(CQoODBCCrl::Create(JString(OdbcSource::kNoDriverSpec), 3), 5);
  // Preparing again keeps the tables and their rows.
  CX509SimpCertRec rec = certRec(hex("2a 03 04"), hex("01"));
  // Create prepares tables but opens no session; write needs the session's own connection, so open
  // comes first.
  ASSERT_EQ(odbcCert->open(&s1), 0) << newest(s1);
  ASSERT_EQ(odbcCert->write(&s1, rec), 0) << newest(s1);
  EXPECT_EQ(CQoODBCCert::Create(JString(OdbcSource::kCertSpec), 3), 0);
  // One row, written before the second Create, is still there afterwards.
  EXPECT_EQ(sqlite(source, "SELECT count(*) FROM qo_certificates"), "1\n");
  EXPECT_EQ(s1.CurrentErrors(), 0);
}

// Follows one record through write, update, read and erase. The store hands the identifier over as
// text and must put the raw bytes back into the caller's record, so certCaId is compared after the
// calls.
TEST_F(OdbcStoreTest, IdentifierIsTextInTheTableAndRawInTheRecord) {
  ASSERT_EQ(odbcCert->open(&s1), 0) << newest(s1);
  CX509SimpCertRec rec = certRec(hex("2a 03 04"), hex("01 02"), bytes("certificate"));
  const Bytes raw = certCaId(rec);

  ASSERT_EQ(odbcCert->write(&s1, rec), 0) << newest(s1);
  EXPECT_EQ(certCaId(rec), raw);
  // The serial 01 02 is stored filled with zeros to eight bytes, hence 16 hexadecimal digits. The
  // third column looks inside the stored record itself, which must hold the text form too and not
  // just the ca_id column.
  EXPECT_EQ(sqlite(source, "SELECT ca_id, hex(serial), hex(substr(record, 3, 127)) FROM qo_certificates"),
            "1.2.3.4|0102000000000000|" + upperHex(textField("1.2.3.4")) + "\n");

  // The status is kept in a column of its own besides the record, so an update has to change both;
  // the flag set here shows there as 4.
  rec.setStatusFlag(CERT_STATUS_UNTRUSTED);
  ASSERT_EQ(odbcCert->update(&s1, rec), 0) << newest(s1);
  EXPECT_EQ(certCaId(rec), raw);
  EXPECT_EQ(sqlite(source, "SELECT status FROM qo_certificates"), "4\n");

  // A search record of the key gets the whole record, raw identifier included.
  CX509SimpCertRec found = certRec(hex("2a 03 04"), hex("01 02"));
  // The search record starts with neither certificate nor flags, so equality with rec shows that
  // the read filled in everything beyond the key.
  ASSERT_EQ(odbcCert->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  EXPECT_EQ(recordBytes(found, kCertRec), recordBytes(rec, kCertRec));

  ASSERT_EQ(odbcCert->erase(&s1, rec), 0) << newest(s1);
  EXPECT_EQ(certCaId(rec), raw);
  EXPECT_EQ(sqlite(source, "SELECT count(*) FROM qo_certificates"), "0\n");
  // A read that finds nothing leaves the search record's bytes as they were.
  CX509SimpCertRec missing = certRec(hex("2a 03 04"), hex("01 02"));
  // Repeats the read that succeeded above, now that the row is gone. The store turns the
  // identifier into text for the search, so the failing path has to restore the raw bytes as well.
  EXPECT_EQ(odbcCert->read(&s1, missing, EQO_EXACT), 0x1805);
  EXPECT_EQ(newest(s1), "CQoODBCCert::QoODBCReadCert record not found");
  EXPECT_EQ(s1.lastStatus(), 12);
  EXPECT_EQ(certCaId(missing), raw);
}

// Covers the limits of the text conversion: a zero byte inside the identifier, the longest text
// that fits, one character too many, and an encoding that breaks off.
TEST_F(OdbcStoreTest, IdentifierTextEndsAtAZeroByteAndMustFitItsField) {
  ASSERT_EQ(odbcCert->open(&s1), 0) << newest(s1);
  CX509SimpCertRec zero = certRec(hex("2a 03 00 04"), hex("07"));
  const Bytes raw = certCaId(zero);
  ASSERT_EQ(odbcCert->write(&s1, zero), 0) << newest(s1);
  EXPECT_EQ(certCaId(zero), raw);
  EXPECT_EQ(sqlite(source, "SELECT ca_id FROM qo_certificates"), "1.2.3\n");
  // Read back, the identifier holds what the text gave.
  CX509SimpCertRec found = certRec(hex("2a 03 00 04"), hex("07"));
  // The search identifier passes through the same conversion, so 2a 03 00 04 becomes "1.2.3" again
  // and matches the row. The way back starts from that text, which is why the record read holds 2a
  // 03 and zeros.
  ASSERT_EQ(odbcCert->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  Bytes shortened = hex("2a 03");
  shortened.resize(127, 0);
  EXPECT_EQ(certCaId(found), shortened);

  // "1.2" and 62 times ".3" is 127 characters; one more digit is too long.
  Bytes fits = hex("2a"), tooLong = hex("2a");
  fits.insert(fits.end(), 62, 0x03);
  // Here "1.2" gives 3 characters, 61 times ".3" gives 122 and the final ".33" gives 3, together
  // 128, one more than the field holds.
  tooLong.insert(tooLong.end(), 61, 0x03);
  tooLong.push_back(33);
  CX509SimpCertRec longest = certRec(fits, hex("08"));
  ASSERT_EQ(odbcCert->write(&s1, longest), 0) << newest(s1);
  EXPECT_EQ(sqlite(source, "SELECT length(ca_id) FROM qo_certificates WHERE serial = x'0800000000000000'"), "127\n");

  CX509SimpCertRec refused = certRec(tooLong, hex("09"));
  const Bytes refusedRaw = certCaId(refused);
  // The four operations must refuse the identifier with the same code and differ just in the
  // method named in the text. The calls capture by reference, so they all work on the one refused
  // record, whose bytes are checked after each.
  const struct {
    const char* text;
    std::function<short()> call;
  } cases[] = {
      {"CQoODBCCert::Write - CA identifier does not fit as text", [&] { return odbcCert->write(&s1, refused); }},
      {"CQoODBCCert::Update - CA identifier does not fit as text", [&] { return odbcCert->update(&s1, refused); }},
      {"CQoODBCCert::Delete - CA identifier does not fit as text", [&] { return odbcCert->erase(&s1, refused); }},
      {"CQoODBCCert::Read - CA identifier does not fit as text",
       [&] { return odbcCert->read(&s1, refused, EQO_EXACT); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    s1.ClearErrors();
    EXPECT_EQ(c.call(), 0x1302);
    EXPECT_EQ(newest(s1), c.text);
    EXPECT_EQ(certCaId(refused), refusedRaw);
  }
  // Bytes that end inside a component are no identifier.
  CX509SimpCertRec broken = certRec(hex("2a 83"), hex("0a"));
  s1.ClearErrors();
  EXPECT_EQ(odbcCert->write(&s1, broken), 0x1302);
  EXPECT_EQ(newest(s1), "CQoODBCCert::Write - CA identifier does not fit as text");
  // The two rows are zero and longest; the refused and the broken record left nothing behind.
  EXPECT_EQ(sqlite(source, "SELECT count(*) FROM qo_certificates"), "2\n");
}

// Three rows with the flags new, unverified, and both. A search without a key selects by its
// flags: a row matches when it holds the flag asked for, even beside others.
TEST_F(OdbcStoreTest, ReadsWalkTheRowsInOrderUnderTheStatusRule) {
  ASSERT_EQ(odbcCert->open(&s1), 0) << newest(s1);
  CX509SimpCertRec a = certRec(hex("2a 03"), hex("01"), {}, CERT_STATUS_NEW);
  CX509SimpCertRec b = certRec(hex("2a 03"), hex("02"), {}, CERT_STATUS_UNVERIFIED);
  CX509SimpCertRec c = certRec(hex("2a 04"), hex("03"), {}, CERT_STATUS_NEW | CERT_STATUS_UNVERIFIED);
  for (CX509SimpCertRec* r : {&a, &b, &c}) ASSERT_EQ(odbcCert->write(&s1, *r), 0) << newest(s1);
  // The same identifier and serial again: write never replaces a row, that is what update is for.
  EXPECT_EQ(odbcCert->write(&s1, b), 0x1204);
  EXPECT_EQ(newest(s1), "CQoODBCCert::QoODBCWriteCert record already exists");
  EXPECT_EQ(s1.lastStatus(), 7);
  s1.ClearErrors();

  // The rows whose flags hold "new": a, then c, also after a is deleted.
  CX509SimpCertRec search = certRec({}, {}, {}, CERT_STATUS_NEW);
  ASSERT_EQ(odbcCert->read(&s1, search, EQO_FIRST), 0) << newest(s1);
  EXPECT_EQ(recordBytes(search, kCertRec), recordBytes(a, kCertRec));
  // After the read, search holds row a in full and so serves as the record to erase. The next read
  // must go on from the position of the deleted row and skip b, which lacks the flag.
  ASSERT_EQ(odbcCert->erase(&s1, search), 0) << newest(s1);
  ASSERT_EQ(odbcCert->read(&s1, search, EQO_STATUS_NEXT), 0) << newest(s1);
  EXPECT_EQ(recordBytes(search, kCertRec), recordBytes(c, kCertRec));
  // Running out of rows after a successful read is the end of the database, 0x1207. A first read
  // that matches nothing is "record not found", 0x1805, as with the untrusted search below.
  EXPECT_EQ(odbcCert->read(&s1, search, EQO_NEXT), 0x1207);
  EXPECT_EQ(newest(s1), "CQoODBCCert::QoODBCReadCert end of database");
  EXPECT_EQ(s1.lastStatus(), 13);

  CX509SimpCertRec untrusted = certRec({}, {}, {}, CERT_STATUS_UNTRUSTED);
  s1.ClearErrors();
  EXPECT_EQ(odbcCert->read(&s1, untrusted, EQO_FIRST), 0x1805);
  EXPECT_EQ(newest(s1), "CQoODBCCert::QoODBCReadCert record not found");
}

// Puts quotes, a statement end and a comment mark into both the key and the certificate, and
// passes them through write, update and read.
TEST_F(OdbcStoreTest, BytesThatLookLikeSqlAreKeptAsBytes) {
  ASSERT_EQ(odbcCert->open(&s1), 0) << newest(s1);
  const std::string sql = "'); DROP TABLE qo_certificates; --";
  Bytes der = hex("30 82 06 fe") + bytes(sql);
  // Fills the certificate up to its full field with 0x27, the apostrophe, so that quotes run to
  // the last byte.
  der.resize(CX509SimpCertRec::kCertSize, 0x27);
  CX509SimpCertRec rec = certRec(hex("2a 03 04"), bytes("');--\"x"), der, CERT_STATUS_NEW);
  ASSERT_EQ(odbcCert->write(&s1, rec), 0) << newest(s1);
  rec.setStatusFlag(CERT_STATUS_UNVERIFIED);
  ASSERT_EQ(odbcCert->update(&s1, rec), 0) << newest(s1);

  CX509SimpCertRec found = certRec(hex("2a 03 04"), bytes("');--\"x"));
  ASSERT_EQ(odbcCert->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  EXPECT_EQ(recordBytes(found, kCertRec), recordBytes(rec, kCertRec));
  // The three tables that Create made are still there, the one named in the bytes included.
  EXPECT_EQ(sqlite(source, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'qo%' ORDER BY name"),
            "qo_certificates\nqo_revocations\nqo_version\n");
}

// A connection belongs to a session and not to the store: opening on s1 gives s2 nothing, and
// closing s1 takes nothing from s2.
TEST_F(OdbcStoreTest, SessionsHaveConnectionsOfTheirOwn) {
  // The store counts the connections it asks for.
  struct CountingCert : CQoODBCCert {
    using CQoODBCCert::CQoODBCCert;
    // Counts the request before passing it on, so attempts that fail would count too.
    short QoODBCOpen(const char* spec, short flag, void* context) override {
      ++connects;
      return CQoODBCCert::QoODBCOpen(spec, flag, context);
    }
    int connects = 0;
  };
  // Registered under a specification of its own (the same data source).
  auto* store = new CountingCert(JString("DSN=morvane_certs;"), 3);
  ASSERT_EQ(store->open(&s1), 0) << newest(s1);
  // The second open on the same session succeeds without asking for another connection, so the
  // count stays at 1.
  ASSERT_EQ(store->open(&s1), 0) << newest(s1);
  EXPECT_EQ(store->connects, 1);

  CX509SimpCertRec rec = certRec(hex("2a 03 04"), hex("05"));
  ASSERT_EQ(store->write(&s1, rec), 0) << newest(s1);
  // s1 is open on this very store and the row exists, so the refusals can come just from s2 having
  // no connection.
  const struct {
    const char* text;
    std::function<short()> call;
  } refused[] = {
      {"CQoODBCCert::Read - no db handle", [&] { return store->read(&s2, rec, EQO_EXACT); }},
      {"CQoODBCCert::Write - no db handle", [&] { return store->write(&s2, rec); }},
      {"CQoODBCCert::Update - no db handle", [&] { return store->update(&s2, rec); }},
      {"CQoODBCCert::Delete - no db handle", [&] { return store->erase(&s2, rec); }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text);
    s2.ClearErrors();
    EXPECT_EQ(c.call(), 0x1808);
    EXPECT_EQ(newest(s2), c.text);
  }
  EXPECT_EQ(store->isOpen(&s2), 0);

  // The second session's own connection outlives the first's.
  ASSERT_EQ(store->open(&s2), 0) << newest(s2);
  EXPECT_EQ(store->connects, 2);
  EXPECT_EQ(store->close(&s1), 0);
  // Closing a session that is already closed succeeds; runCases below relies on this.
  EXPECT_EQ(store->close(&s1), 0);
  CX509SimpCertRec found = certRec(hex("2a 03 04"), hex("05"));
  // The row was written over the first session's connection and is read over the second's after
  // the first was closed.
  EXPECT_EQ(store->read(&s2, found, EQO_EXACT), 0) << newest(s2);
  s1.ClearErrors();
  EXPECT_EQ(store->read(&s1, found, EQO_EXACT), 0x1808);
}

// The failures share the code 0x1202; the text and the session's last status tell them apart.
TEST_F(OdbcStoreTest, FailedOpensSayWhyAndKeepTheSpecification) {
  const struct {
    const char* spec;
    short status;
    const char* text;
  } cases[] = {
      {OdbcSource::kNoDriverSpec, 3, "CQoODBCCrl::QoODBCOpen failed to connect"},
      {"DSN=morvane_not_in_odbc_ini", 3, "CQoODBCCrl::QoODBCOpen failed to connect"},
      {OdbcSource::kEmptySpec, 18, "CQoODBCCrl::QoODBCOpen table does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    s1.ClearErrors();
    EXPECT_EQ(odbcCrl->open(&s1, JString(c.spec), 3), 0x1202);
    EXPECT_EQ(newest(s1), c.text);
    EXPECT_EQ(s1.lastStatus(), c.status);
    // The specification given to open replaces the store's own even though the connection failed.
    EXPECT_STREQ(odbcCrl->fileSpec().c_str(), c.spec);
    EXPECT_EQ(odbcCrl->isOpen(&s1), 0);
  }
  // A data source of the certificates alone has no revocation table.
  CQoODBCCrl* onlyCerts = new CQoODBCCrl(JString("DSN=morvane_certs;"), 3);
  // The fixture made both tables in this file. It is removed and prepared again for certificates
  // alone, so the revocation table is missing while the data source itself still connects.
  ASSERT_EQ(std::filesystem::remove(source.file()), true);
  ASSERT_EQ(CQoODBCCert::Create(JString(OdbcSource::kCertSpec), 3), 0);
  s1.ClearErrors();
  EXPECT_EQ(onlyCerts->open(&s1), 0x1202);
  EXPECT_EQ(newest(s1), "CQoODBCCrl::QoODBCOpen table does not exist");

  // Another version of our tables.
  ASSERT_EQ(sqlite(source, "UPDATE qo_version SET version = 2"), "");
  s1.ClearErrors();
  EXPECT_EQ(odbcCert->open(&s1), 0x1202);
  EXPECT_EQ(newest(s1), "CQoODBCCert::QoODBCOpen wrong db version");
  EXPECT_EQ(s1.lastStatus(), 4);
  EXPECT_EQ(CQoODBCCert::Create(JString(OdbcSource::kCertSpec), 3), 5);
}

// Loads one parsed list into a file store and an ODBC store and compares the results, with the
// file store as the reference.
TEST_F(OdbcStoreTest, RevocationListLoadsAsIntoAFileStore) {
  // The ODBC store keeps its control entries in "crl.cnt" of the current
  // folder, a folder of its own here.
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The current folder belongs to the whole process, so the old path is kept for going back to it.
  const std::filesystem::path here = std::filesystem::path(dir.path()) / "odbc";
  std::filesystem::create_directory(here);
  std::filesystem::current_path(here);

  ASSERT_EQ(crl->open(&s1), 0);
  ASSERT_EQ(odbcCrl->open(&s1), 0) << newest(s1);
  const std::string s = readFile(pkiFile("ca.crl"));
  CertificateList list;
  std::istringstream in(s);
  ASSERT_EQ(list.Read(in, nullptr, TAG::EXPLICIT), 0);
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);
  ASSERT_EQ(odbcCrl->loadCRL(&s1, list, &env), 0) << newest(s1);
  // Loading again erases each entry and reads on after it.
  ASSERT_EQ(odbcCrl->loadCRL(&s1, list, &env), 0) << newest(s1);

  // Entries are compared as whole records and in reading order. The ODBC store has loaded the list
  // twice, so a size of 4 on both sides also shows that loading again replaces entries instead of
  // adding to them.
  const std::vector<Bytes> fromFile = entries(crl, kCaOid), fromOdbc = entries(odbcCrl, kCaOid);
  ASSERT_EQ(fromFile.size(), 4u);
  EXPECT_EQ(fromOdbc, fromFile);
  EXPECT_EQ(sqlite(source, "SELECT DISTINCT ca_id FROM qo_revocations"), "1.2.36.1.3.2\n");
  const std::string odbcControl = readFile(here / "crl.cnt");
  EXPECT_EQ(odbcControl.size(), 146u);
  // The control file must match byte for byte too, although the ODBC store went through one load
  // more.
  EXPECT_EQ(odbcControl, readFile(dir / "crl.CNT"));
  std::filesystem::current_path(cwd);
}

// ---------------------------------------------------------------------------
// Every status of the access class, through a fake one.

namespace {

// Selects the store method that runCases calls for a row of the table.
enum class Op { Open, Close, Write, Update, Erase, Read };

// A store whose access calls return the status set in `status`, keep a copy
// of the record they were handed, and on a successful read give `row`.
template <class Store>
struct FakeStore : Store {
  // recSize must be the record size of the class Store works with, because answer copies that many
  // bytes out of the record and give writes as many into it.
  FakeStore(const char* spec, unsigned recSize) : Store(JString(spec), 3), size(recSize) {}

  // The store gets a non-null context to keep as the session's connection. Only its address
  // matters; the integer behind it is never read.
  short QoODBCNewContext(void** context) override {
    *context = &connection;
    return 0;
  }
  short QoODBCDeleteContext(void** context) override {
    *context = nullptr;
    return 0;
  }
  // No record is involved in opening and closing, so null is passed on and seen stays as it was.
  short QoODBCOpen(const char*, short, void*) override { return answer(nullptr); }
  short QoODBCClose(void*) override { return answer(nullptr); }
  // The certificate and the revocation methods are overridden together so that one template serves
  // both stores; override compiles because each base has all eight.
  short QoODBCWriteCert(void*, void* r) override { return answer(r); }
  short QoODBCUpdateCert(void*, void* r) override { return answer(r); }
  short QoODBCDeleteCert(void*, void* r) override { return answer(r); }
  short QoODBCReadCert(void*, unsigned int, void* r) override { return give(r); }
  short QoODBCWriteCrl(void*, void* r) override { return answer(r); }
  short QoODBCUpdateCrl(void*, void* r) override { return answer(r); }
  short QoODBCDeleteCrl(void*, void* r) override { return answer(r); }
  short QoODBCReadCrl(void*, unsigned int, void* r) override { return give(r); }

  short answer(void* record) {
    ++calls;
    // The copy has to be taken during the call: the store puts the raw identifier back before it
    // returns, so afterwards the text form could no longer be observed.
    if (record) seen.assign(static_cast<unsigned char*>(record), static_cast<unsigned char*>(record) + size);
    return status;
  }
  short give(void* record) {
    // The record handed in is saved first, since the copy of row below overwrites it. A row must
    // hold at least size bytes; an empty one leaves the record alone, as does a status other than
    // 0.
    const short st = answer(record);
    if (st == 0 && !row.empty()) std::memcpy(record, row.data(), size);
    return st;
  }

  unsigned size;
  short status = 0;
  int calls = 0;
  Bytes seen, row;
  int connection = 0;
};

// One status of the access class for one operation, with the code and exact text expected from
// each of the two stores.
struct StatusCase {
  Op op;
  short status;
  short certCode;
  const char* certText;
  short crlCode;
  const char* crlText;
};

// A number has meaning just together with its operation: 12 is "record not found" for a read but
// an unexpected value for a write, and 8 the other way round. Such unexpected values lead to the
// "internal error" rows. The revocation store's update gives one code and text whatever the
// status. Texts are compared exactly as spelled here.
const StatusCase kStatusCases[] = {
    {Op::Open, 2, 0x1202, "CQoODBCCert::QoODBCOpen failed to allocate handle", 0x1202,
     "CQoODBCCrl::QoODBCOpen failed to allocate handle"},
    {Op::Open, 3, 0x1202, "CQoODBCCert::QoODBCOpen failed to connect", 0x1202,
     "CQoODBCCrl::QoODBCOpen failed to connect"},
    {Op::Open, 4, 0x1202, "CQoODBCCert::QoODBCOpen wrong db version", 0x1202,
     "CQoODBCCrl::QoODBCOpen wrong db version"},
    {Op::Open, 18, 0x1202, "CQoODBCCert::QoODBCOpen table does not exist", 0x1202,
     "CQoODBCCrl::QoODBCOpen table does not exist"},
    {Op::Open, 9, 0x1202, "CQoODBCCert::QoODBCOpen internal error", 0x1202, "CQoODBCCrl::QoODBCOpen internal error"},
    {Op::Close, 5, 0x1808, "CQoODBCCert::Close - QoODBCClose failed to disconnect", 0x1808,
     "CQoODBCCrl::Close - QoODBCClose failed to disconnect"},
    {Op::Close, 6, 0x1808, "CQoODBCCert::Close - QoODBCClose failed to free handle", 0x1808,
     "CQoODBCCrl::Close - QoODBCClose failed to free handle"},
    {Op::Close, 9, 0x1808, "CQoODBCCert::Close - QoODBCClose internal error", 0x1808,
     "CQoODBCCrl::Close - QoODBCClose internal error"},
    {Op::Write, 2, 0x1204, "CQoODBCCert::QoODBCWriteCert failed to allocate handle", 0x1204,
     "CQoODBCrl::QoODBCWriteCrl failed to allocate handle"},
    {Op::Write, 7, 0x1204, "CQoODBCCert::QoODBCWriteCert record already exists", 0x1204,
     "CQoODBCrl::QoODBCWriteCrl record already exists"},
    {Op::Write, 8, 0x1204, "CQoODBCCert::QoODBCWriteCert SQL write failed", 0x1204,
     "CQoODBCrl::QoODBCWriteCrl SQL write failed"},
    {Op::Write, 12, 0x1204, "CQoODBCCert::QoODBCWriteCert internal error", 0x1204,
     "CQoODBCrl::QoODBCWriteCrl internal error"},
    {Op::Update, 2, 0x1206, "CQoODBCCert::QoODBCUpdate failed to allocate handle", 0x1607,
     "CQoODBCCrl::Update - QoODBCWrite fail"},
    {Op::Update, 10, 0x1206, "CQoODBCCert::QoODBCUpdate SQL update failed", 0x1607,
     "CQoODBCCrl::Update - QoODBCWrite fail"},
    {Op::Update, 12, 0x1206, "CQoODBCCert::QoODBCUpdate internal error", 0x1607,
     "CQoODBCCrl::Update - QoODBCWrite fail"},
    {Op::Erase, 2, 0x1208, "CQoODBCCert::QoODBCDeleteCert failed to allocate handle", 0x1208,
     "CQoODBCCrl::QoODBCDeleteCrl failed to allocate handle"},
    {Op::Erase, 15, 0x1208, "CQoODBCCert::QoODBCDeleteCert SQL delete failed", 0x1208,
     "CQoODBCCrl::QoODBCDeleteCrl SQL delete failed"},
    {Op::Erase, 12, 0x1208, "CQoODBCCert::QoODBCDeleteCert internal error", 0x1208,
     "CQoODBCCrl::QoODBCDeleteCrl internal error"},
    {Op::Read, 2, 0x1203, "CQoODBCCert::QoODBCReadCert failed to allocate handle", 0x1203,
     "CQoODBCCrl::QoODBCReadCrl failed to allocate handle"},
    {Op::Read, 11, 0x1203, "CQoODBCCert::QoODBCReadCert SQL select failed", 0x1203,
     "CQoODBCCrl::QoODBCReadCrl SQL select failed"},
    {Op::Read, 12, 0x1805, "CQoODBCCert::QoODBCReadCert record not found", 0x1805,
     "CQoODBCCrl::QoODBCReadCrl - record not found"},
    {Op::Read, 13, 0x1207, "CQoODBCCert::QoODBCReadCert end of database", 0x1207,
     "CQoODBCCrl::QoODBCReadCrl end of database"},
    {Op::Read, 14, 0x1304, "CQoODBCCert::QoODBCReadCert bad search param", 0x1304,
     "CQoODBCCrl::QoODBCReadCrl bad search param"},
    {Op::Read, 8, 0x1203, "CQoODBCCert::QoODBCReadCert internal error", 0x1203,
     "CQoODBCCrl::QoODBCReadCrl internal error"},
};

}  // namespace

struct OdbcStatusTest : CertFixture {
  // Runs every case on the store with the record; the identifier field
  // starts at caIdAt.
  template <class Store>
  void runCases(FakeStore<Store>& store, CQoDbmRecord& rec, unsigned caIdAt, bool cert) {
    // Taken once before the loop: the same record goes through all the cases, so a single call
    // that left the text form behind would show in the comparison after it.
    const Bytes raw(rec.getDbInfo() + caIdAt, rec.getDbInfo() + caIdAt + 127);
    for (const StatusCase& c : kStatusCases) {
      const char* text = cert ? c.certText : c.crlText;
      SCOPED_TRACE(text);
      // Every case but the open's starts from an open session.
      store.status = 0;
      // Status 0 lets this close succeed, which also ends the connection that a failed Close case
      // left open. In the first round nothing is open yet, and closing succeeds all the same.
      ASSERT_EQ(store.close(&s1), 0);
      if (c.op != Op::Open) {
        ASSERT_EQ(store.open(&s1), 0);
      }
      s1.ClearErrors();
      // Reset separately from the errors, so that a status left by the previous case cannot
      // satisfy the check below.
      s1.lastStatus(0);
      store.status = c.status;
      // Emptied so that Open and Close, which hand over no record, skip the check of the
      // identifier text.
      store.seen.clear();
      short result = 0;
      switch (c.op) {
        case Op::Open:
          result = store.open(&s1);
          break;
        case Op::Close:
          result = store.close(&s1);
          break;
        case Op::Write:
          result = store.write(&s1, rec);
          break;
        case Op::Update:
          result = store.update(&s1, rec);
          break;
        case Op::Erase:
          result = store.erase(&s1, rec);
          break;
        case Op::Read:
          result = store.read(&s1, rec, EQO_EXACT);
          break;
      }
      EXPECT_EQ(result, cert ? c.certCode : c.crlCode);
      EXPECT_EQ(newest(s1), text);
      EXPECT_EQ(s1.lastStatus(), c.status);
      // The access class saw the identifier as text; the caller keeps it raw.
      if (!store.seen.empty()) {
        EXPECT_EQ(Bytes(store.seen.begin() + caIdAt, store.seen.begin() + caIdAt + 127), textField("1.2.3.4"));
      }
      EXPECT_EQ(Bytes(rec.getDbInfo() + caIdAt, rec.getDbInfo() + caIdAt + 127), raw);
      // A connection that did not close stays the session's.
      if (c.op == Op::Close) {
        EXPECT_EQ(store.isOpen(&s1), 1);
      }
    }
    // The last case leaves the session open with a failing status set, so the status is reset
    // before closing.
    store.status = 0;
    ASSERT_EQ(store.close(&s1), 0);

    // Modes 3, 5 and 7 never reach the access class.
    ASSERT_EQ(store.open(&s1), 0);
    for (EQO_MODE mode : {EQO_MODE3, EQO_REFUSED, EQO_MODE7}) {
      s1.ClearErrors();
      // The store must refuse these modes itself; an unchanged call count shows that the access
      // class was not asked.
      const int calls = store.calls;
      EXPECT_EQ(store.read(&s1, rec, mode), 0x1304);
      EXPECT_EQ(newest(s1), cert ? "CQoODBCCert::Read - bad search param" : "CQoODBCCrl::Read - bad search param");
      EXPECT_EQ(store.calls, calls);
    }
  }
};

TEST_F(OdbcStatusTest, CertificateStoreGivesEachStatusItsError) {
  // The specification names no real data source; QoODBCOpen is overridden, so no driver is
  // contacted.
  auto* store = new FakeStore<CQoODBCCert>("DSN=fake_certs", kCertRec);
  CX509SimpCertRec rec = certRec(hex("2a 03 04"), hex("01"));
  runCases(*store, rec, 2, true);
}

TEST_F(OdbcStatusTest, RevocationStoreGivesEachStatusItsError) {
  // In a revocation record the identifier field starts at byte 0, hence the offset passed to
  // runCases.
  auto* store = new FakeStore<CQoODBCCrl>("DSN=fake_crls", CCRLRec::kRecSize);
  CCRLRec rec(&env);
  CDataBlock id = block(hex("2a 03 04")), serial = block(hex("01"));
  rec.from(id, serial);
  runCases(*store, rec, 0, false);
}

// Covers the order of conversion and signature: the signature covers the raw identifier while the
// row holds the text, so a read has to restore the raw bytes before it checks.
TEST_F(OdbcStatusTest, RevocationRowsAreCheckedOverTheirRawIdentifier) {
  auto* store = new FakeStore<CQoODBCCrl>("DSN=fake_crls", CCRLRec::kRecSize);
  ASSERT_EQ(store->open(&s1), 0);
  CCRLRec entry(&env);
  CDataBlock id = block(hex("2a 03 04")), serial = block(hex("01"));
  entry.from(id, serial);
  ASSERT_EQ(store->write(&s1, entry), 0) << newest(s1);
  const Bytes written = store->seen;  // signed over the raw identifier, handed over as text

  // The row as written reads back whole and passes its check.
  store->row = written;
  CCRLRec found(&env);
  found.from(id, serial);
  ASSERT_EQ(store->read(&s1, found, EQO_EXACT), 0) << newest(s1);
  EXPECT_EQ(recordBytes(found, CCRLRec::kRecSize), recordBytes(entry, CCRLRec::kRecSize));

  // With its signature changed: the record's own error, then the store's.
  store->row[CCRLRec::kSigAt] ^= 0x01;
  s1.ClearErrors();
  EXPECT_EQ(store->read(&s1, found, EQO_EXACT), 0x1705);
  // The newest error stands first, so the store's message comes before the record's own.
  EXPECT_EQ(chain(s1), (std::vector<std::string>{"CQoODBCCrl::Read - db record integrity failure",
                                                 "CUser::checkIntegrity - badDataBaseIntegrity"}));

  // Without the integrity key nothing can be signed.
  CDESKey* key = CQoDbmRecord::s_pDIK;
  CQoDbmRecord::s_pDIK = nullptr;
  s1.ClearErrors();
  const int calls = store->calls;
  EXPECT_EQ(store->write(&s1, entry), 0x1605);
  EXPECT_EQ(newest(s1), "CQoODBCrl::Write - could not sign the record");
  s1.ClearErrors();
  EXPECT_EQ(store->update(&s1, entry), 0x1605);
  EXPECT_EQ(newest(s1), "CQoODBCCrl::write - could not sign the record");
  // Signing comes before the access call, so neither the write nor the update handed an unsigned
  // record on.
  EXPECT_EQ(store->calls, calls);
  CQoDbmRecord::s_pDIK = key;
}

}  // namespace odbcstore_test
