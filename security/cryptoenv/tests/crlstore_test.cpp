// The revocation-list store: loading the list that `openssl ca -gencrl` made
// for tools/mkpki-openssl's CA, against what `openssl crl -text` shows of it;
// reloading, empty lists and the control file; lists and entries that are
// refused; and the naming of the control file.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"

namespace crlstore_test {

namespace {

// "Mar  1 10:00:00 2027 GMT" as CDate::asString renders the same minute.
std::string shownDate(const std::string& text) {
  static const std::map<std::string, std::string> months{{"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"},
                                                         {"May", "05"}, {"Jun", "06"}, {"Jul", "07"}, {"Aug", "08"},
                                                         {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"}};
  std::istringstream in(text);
  std::string month, day, time, year;
  in >> month >> day >> time >> year;
  if (day.size() == 1) day = "0" + day;
  return year + months.at(month) + day + time.substr(0, 2) + time.substr(3, 2);
}

unsigned le16(const unsigned char* at) { return at[0] | at[1] << 8; }

std::string text(const unsigned char* at, unsigned n) {
  return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), n));
}

// The DER of issuerAltName { registeredID id }, or of { dNSName, registeredID }.
Bytes altNameRid(const Bytes& oid, bool dnsFirst = false) {
  Bytes names;
  if (dnsFirst) names = {0x82, 0x03, 'a', '.', 'b'};
  names.push_back(0x88);
  names.push_back(static_cast<unsigned char>(oid.size()));
  names.insert(names.end(), oid.begin(), oid.end());
  Bytes out{0x30, static_cast<unsigned char>(names.size())};
  out.insert(out.end(), names.begin(), names.end());
  return out;
}

const Bytes kCaOid = hex("2a 24 01 03 02");     // 1.2.36.1.3.2
const Bytes kOtherOid = hex("2a 24 01 03 07");  // 1.2.36.1.3.7

}  // namespace

struct CrlStoreTest : CertFixture {
  CrlStoreTest() {
    EXPECT_EQ(crl->open(&s1), 0);
    controlPath = dir / "crl.CNT";
  }

  // The list of the build's folder, parsed.
  static CertificateList caList() {
    const std::string s = readFile(pkiFile("ca.crl"));
    CertificateList list;
    std::istringstream in(s);
    EXPECT_EQ(list.Read(in, nullptr, TAG::EXPLICIT), 0);
    return list;
  }
  // The list's extension of the type, null when it has none.
  static ExtensionHldr* ext(CertificateList& list, ExtensionHldr::ExtType type) {
    return list.tbsCertList.crlExtensions.getExt(type);
  }
  // The list without its extension of the type.
  static void drop(CertificateList& list, ExtensionHldr::ExtType type) {
    Extensions kept;
    Extensions& all = list.tbsCertList.crlExtensions;
    ExtensionHldr* unwanted = all.getExt(type);
    for (ASN1Object* e = all.getFirst(); e; e = all.getNext())
      if (e != unwanted) kept.addObject(e);
    all = kept;
  }
  // The entries of the authority in the store.
  std::vector<CCRLRec> entries(const Bytes& oid) {
    std::vector<CCRLRec> found;
    CCRLRec search(&env);
    CDataBlock id = block(oid);
    search.from(id);
    for (short r = crl->read(&s1, search, EQO_FIRST); r == 0; r = crl->read(&s1, search, EQO_NEXT))
      found.push_back(search);
    s1.ClearErrors();
    return found;
  }
  Bytes control() const {
    if (!std::filesystem::exists(controlPath)) return {};
    const std::string s = readFile(controlPath);
    return Bytes(s.begin(), s.end());
  }

  std::string controlPath;
};

TEST_F(CrlStoreTest, OpensslListLoadsAsShown) {
  CertificateList list = caList();
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);

  // Serial and revocation date of every entry that openssl lists.
  const ToolRun shown = runTool({"openssl", "crl", "-inform", "DER", "-noout", "-text", "-in", pkiFile("ca.crl")}, dir);
  ASSERT_EQ(shown.status, 0) << shown.err;
  std::map<unsigned long, std::string> listed;
  for (std::size_t at = shown.out.find("Serial Number: "); at != std::string::npos;
       at = shown.out.find("Serial Number: ", at + 1)) {
    const unsigned long serial = std::stoul(shown.out.substr(at + 15, shown.out.find('\n', at) - at - 15), nullptr, 16);
    const std::size_t date = shown.out.find("Revocation Date: ", at) + 17;
    listed[serial] = shownDate(shown.out.substr(date, shown.out.find('\n', date) - date));
  }
  ASSERT_EQ(listed.size(), 4u);
  const std::vector<CCRLRec> stored = entries(kCaOid);
  ASSERT_EQ(stored.size(), listed.size());
  for (auto rec : stored) {
    const unsigned char* r = rec.getDbInfo();
    const unsigned long serial = r[127] | r[128] << 8 | r[129] << 16 | static_cast<unsigned long>(r[130]) << 24;
    SCOPED_TRACE(serial);
    ASSERT_EQ(listed.count(serial), 1u);
    EXPECT_EQ(text(r + 135, 15), listed[serial]);
    EXPECT_EQ(Bytes(r + 131, r + 135), Bytes(4, 0));
  }

  // Reason, hold instruction and invalidity date, by the store key.
  const struct {
    unsigned char serial;
    unsigned reason, hold;
    const char* invalidity;
  } cases[] = {{0x01, 1, 0, ""}, {0x02, 6, 2, ""}, {0x03, 1, 0, "202702010000"}, {0x04, 0, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    CCRLRec rec(&env);
    CDataBlock id = block(kCaOid), serial = block({c.serial, 0x30, 0, 0, 0, 0, 0, 0});
    rec.from(id, serial);
    ASSERT_EQ(crl->readExact(&s1, rec), 0) << newest(s1);
    EXPECT_EQ(le16(rec.getDbInfo() + 165), c.reason);
    EXPECT_EQ(le16(rec.getDbInfo() + 167), c.hold);
    EXPECT_EQ(text(rec.getDbInfo() + 150, 15), c.invalidity);
  }

  // The control file beside the store: one entry, number 5, thisUpdate.
  const Bytes cnt = control();
  ASSERT_EQ(cnt.size(), 146u);
  EXPECT_EQ(Bytes(cnt.begin(), cnt.begin() + 5), kCaOid);
  EXPECT_EQ(Bytes(cnt.begin() + 5, cnt.begin() + 127), Bytes(122, 0));
  EXPECT_EQ(Bytes(cnt.begin() + 127, cnt.begin() + 131), Bytes({5, 0, 0, 0}));
  EXPECT_EQ(text(cnt.data() + 131, 15), list.tbsCertList.thisUpdate.date().asString().c_str());
}

TEST_F(CrlStoreTest, StoredCertificatesAreFoundRevoked) {
  // Alice (0x3001) is on the list; the store key of her certificate is the
  // key of her revocation entry.
  auto alice = cert("alice");
  ASSERT_EQ(alice->parse(), 0);
  ASSERT_EQ(alice->write(db), 0) << newest(s1);
  CertificateList list = caList();
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);
  CDataBlock caId, serial = block({0x01, 0x30, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(alice->myIndexingID(caId), 0);
  std::unique_ptr<CCertificate> stored(db->newCert(&s1, caId, serial, crl));
  ASSERT_EQ(db->readExact(&s1, *stored->asDBRec()), 0);
  EXPECT_EQ(stored->currentlyInCRL(&env, CDate(JString("202703011001"))), 1);
  EXPECT_EQ(stored->currentlyInCRL(&env, CDate(JString("202703011000"))), 0);
}

TEST_F(CrlStoreTest, ReloadsReplaceTheAuthoritysEntries) {
  CertificateList list = caList();
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);

  // A list of another authority, then the first again: one entry each, the
  // one loaded last at the end.
  CertificateList other = caList();
  ext(other, ExtensionHldr::ISSUER_ALT_NAME)->extnValue.m_contents = block(altNameRid(kOtherOid));
  ASSERT_EQ(crl->loadCRL(&s1, other, &env), 0) << newest(s1);
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);
  Bytes cnt = control();
  ASSERT_EQ(cnt.size(), 292u);
  EXPECT_EQ(Bytes(cnt.begin(), cnt.begin() + 5), kOtherOid);
  EXPECT_EQ(Bytes(cnt.begin() + 146, cnt.begin() + 151), kCaOid);
  EXPECT_EQ(entries(kCaOid).size(), 4u);
  EXPECT_EQ(entries(kOtherOid).size(), 4u);

  // An empty list of the first authority, numbered 7: its entries go, the
  // other's stay, its control entry moves to the end with the new number.
  CertificateList empty = caList();
  empty.tbsCertList.revokedCertificates.removeAll();
  empty.tbsCertList.revokedCertificatesPresent = 0;
  ext(empty, ExtensionHldr::CRL_NUMBER)->extnValue.m_contents = block({0x02, 0x01, 0x07});
  ASSERT_EQ(crl->loadCRL(&s1, other, &env), 0) << newest(s1);
  ASSERT_EQ(crl->loadCRL(&s1, empty, &env), 0) << newest(s1);
  EXPECT_EQ(entries(kCaOid).size(), 0u);
  EXPECT_EQ(entries(kOtherOid).size(), 4u);
  cnt = control();
  ASSERT_EQ(cnt.size(), 292u);
  EXPECT_EQ(Bytes(cnt.begin() + 146, cnt.begin() + 151), kCaOid);
  EXPECT_EQ(cnt[146 + 127], 7);
}

TEST_F(CrlStoreTest, RefusedLists) {
  CertificateList loaded = caList();
  ASSERT_EQ(crl->loadCRL(&s1, loaded, &env), 0) << newest(s1);
  const Bytes before = control();

  // No usable authority identifier: nothing changes.
  CertificateList noAltName = caList(), dnsFirst = caList();
  drop(noAltName, ExtensionHldr::ISSUER_ALT_NAME);
  ext(dnsFirst, ExtensionHldr::ISSUER_ALT_NAME)->extnValue.m_contents = block(altNameRid(kCaOid, true));
  for (CertificateList* list : {&noAltName, &dnsFirst}) {
    s1.ClearErrors();
    EXPECT_NE(crl->loadCRL(&s1, *list, &env), 0);
    EXPECT_EQ(newest(s1), "CCRLDB::loadCRL - could not parse issuer name to get caID from");
    EXPECT_EQ(entries(kCaOid).size(), 4u);
    EXPECT_EQ(control(), before);
  }

  // No CRL number: the entries load, the control file stays.
  CertificateList noNumber = caList();
  drop(noNumber, ExtensionHldr::CRL_NUMBER);
  ext(noNumber, ExtensionHldr::ISSUER_ALT_NAME)->extnValue.m_contents = block(altNameRid(kOtherOid));
  s1.ClearErrors();
  EXPECT_NE(crl->loadCRL(&s1, noNumber, &env), 0);
  EXPECT_EQ(newest(s1), "CCRLDB::loadCRL - could not build the control record");
  EXPECT_EQ(entries(kOtherOid).size(), 4u);
  EXPECT_EQ(control(), before);
}

TEST_F(CrlStoreTest, UnreadableReasonCode) {
  // The first entry's reason as a two-octet ENUMERATED, which does not read.
  for (int critical : {0, 1}) {
    SCOPED_TRACE(critical);
    s1.ClearErrors();
    CertificateList list = caList();
    auto* first = static_cast<RevokedCertificate*>(list.tbsCertList.revokedCertificates.getFirst());
    ExtensionHldr* reason = first->crlEntryExtensions.getExt(ExtensionHldr::REASON_CODE);
    ASSERT_NE(reason, nullptr);
    reason->extnValue.m_contents = block({0x0A, 0x02, 0x00, 0x01});
    reason->criticalAbsent = critical ? 0 : 1;
    reason->critical.value = static_cast<short>(critical);
    const short result = crl->loadCRL(&s1, list, &env);
    if (critical) {
      EXPECT_NE(result, 0);
      EXPECT_EQ(newest(s1), "CCRLDB::loadCRL - could not parse CRL entry into a record.");
      EXPECT_EQ(entries(kCaOid).size(), 0u);  // the old entries went first
    } else {
      ASSERT_EQ(result, 0) << newest(s1);
      CCRLRec rec(&env);
      CDataBlock id = block(kCaOid), serial = block({0x01, 0x30, 0, 0, 0, 0, 0, 0});
      rec.from(id, serial);
      ASSERT_EQ(crl->readExact(&s1, rec), 0);
      EXPECT_EQ(le16(rec.getDbInfo() + 165), 0u);
    }
  }
}

TEST_F(CrlStoreTest, SerialsBeyond32BitsAreStoredAsZero) {
  CertificateList list = caList();
  auto* first = static_cast<RevokedCertificate*>(list.tbsCertList.revokedCertificates.getFirst());
  ASSERT_EQ(first->userCertificate.setValue(block({0x01, 0x00, 0x00, 0x30, 0x01})), 0);
  ASSERT_EQ(crl->loadCRL(&s1, list, &env), 0) << newest(s1);
  CCRLRec rec(&env);
  CDataBlock id = block(kCaOid), zero = block(Bytes(8, 0));
  rec.from(id, zero);
  EXPECT_EQ(crl->readExact(&s1, rec), 0) << newest(s1);
}

TEST(CrlControlFile, Names) {
  const struct {
    const char* spec;
    const char* control;  // null: refused
  } cases[] = {
      {"C:\\Morvane\\crl.db", "C:\\Morvane\\crl.CNT"},
      {"/home/u/stores/crl.db", "/home/u/stores/crl.CNT"},
      {"/a.b/revoked.list.db", "/a.b/revoked.list.CNT"},
      {"DSN=Morvane;UID=x", "crl.cnt"},
      {"/a.b/crl", nullptr},
      {"crl", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    JString out;
    const bool named = CCRLDB::ControlFileSpec(JString(c.spec), out);
    EXPECT_EQ(named, c.control != nullptr);
    if (c.control) {
      EXPECT_STREQ(out.c_str(), c.control);
    }
  }
}

TEST_F(CrlStoreTest, StoresWithoutAControlFileNameAreRefused) {
  const JString bare((dir / "crl").c_str());
  EXPECT_EQ(CCRLDB::Create(bare, 2), 5);
  EXPECT_FALSE(std::filesystem::exists(dir / "crl"));
  EXPECT_EQ(CCRLDB::Add(bare, 2), nullptr);
}

}  // namespace crlstore_test
