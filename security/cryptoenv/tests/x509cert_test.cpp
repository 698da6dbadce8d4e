// The X.509 certificate object over the certificates of tools/mkpki-openssl:
// every accessor against what `openssl x509 -noout -text` shows of the same
// certificate, the size limit of the store record, the notes and errors the
// accessors leave, ownership by a user, and writing to and reading back from
// the certificate store.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/certtest.h"

namespace x509cert_test {

namespace x509cert_test {

namespace {

// The rest of the line after key, searched within the block of lines that
// follows heading (up to the next "X509v3" heading); empty when absent.
std::string shownAfter(const std::string& text, const std::string& heading, const std::string& key) {
  const std::size_t from = heading.empty() ? 0 : text.find(heading);
  if (from == std::string::npos) return "";
  const std::size_t blockEnd = text.find("X509v3", from + heading.size());
  const std::size_t at = text.find(key, from + heading.size());
  if (at == std::string::npos || at > blockEnd) return "";
  const std::size_t start = at + key.size();
  std::string rest = text.substr(start, text.find('\n', start) - start);
  const std::size_t comma = rest.find(',');
  return comma == std::string::npos ? rest : rest.substr(0, comma);
}

// The value of one attribute in openssl's "Subject: C = AU, O = ..., CN = ..." line.
std::string subjectAttr(const std::string& text, const std::string& attr) {
  const std::size_t line = text.find("Subject: ");
  const std::string subject = text.substr(line + 9, text.find('\n', line) - line - 9);
  for (std::size_t at = 0; at < subject.size();) {
    std::size_t end = subject.find(", ", at);
    if (end == std::string::npos) end = subject.size();
    const std::string part = subject.substr(at, end - at);
    if (part.rfind(attr + " = ", 0) == 0) return part.substr(attr.size() + 3);
    at = end + 2;
  }
  return "";
}

// openssl's key-usage names as the bits of the first octet.
unsigned char shownUsage(const std::string& text) {
  const std::size_t at = text.find("X509v3 Key Usage:");
  if (at == std::string::npos) return 0;
  const std::size_t lineStart = text.find('\n', at) + 1;
  const std::string names = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
  static const std::map<std::string, unsigned char> bits{
      {"Digital Signature", 0x80}, {"Non Repudiation", 0x40},  {"Key Encipherment", 0x20}, {"Data Encipherment", 0x10},
      {"Key Agreement", 0x08},     {"Certificate Sign", 0x04}, {"CRL Sign", 0x02},         {"Encipher Only", 0x01}};
  unsigned char out = 0;
  for (const auto& [name, bit] : bits)
    if (names.find(name) != std::string::npos) out |= bit;
  return out;
}

// "2026-12-14 21:28:44Z" as CDate::asString renders the same minute.
std::string isoToDateText(std::string iso) {
  std::string digits;
  for (char c : iso)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits.substr(0, 12);
}

}  // namespace

struct X509CertTest : CertFixture {
  ToolRun openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runTool(argv, dir);
  }
  static std::string newestCodeText(const CThreadStatus& s) {
    if (!s.newestError()) return "";
    return std::string(s.newestError()->typeStr()) + " " + std::to_string(s.newestError()->code()) + " " +
           s.newestError()->text().c_str();
  }
};

TEST_F(X509CertTest, AccessorsAgreeWithOpenssl) {
  for (const char* name : {"root", "ca", "alice", "bob", "noku", "nulname", "bigserial", "size1800"}) {
    SCOPED_TRACE(name);
    s1.ClearErrors();
    const ToolRun text = openssl({"x509", "-noout", "-text", "-in", pkiFile(std::string(name) + ".pem")});
    ASSERT_EQ(text.status, 0) << text.err;
    const ToolRun dates = openssl({"x509", "-noout", "-startdate", "-enddate", "-dateopt", "iso_8601", "-in",
                                   pkiFile(std::string(name) + ".pem")});
    ASSERT_EQ(dates.status, 0) << dates.err;
    const std::string& t = text.out;
    auto x = cert(name);
    ASSERT_EQ(x->parse(), 0);

    // The serial: 32 bits, 0 for one that does not fit.
    const std::string serialLine = shownAfter(t, "Serial Number:", " ");
    const unsigned long long shown = std::stoull(serialLine);
    EXPECT_EQ(x->serial(), shown > 0xFFFFFFFFull ? 0ul : static_cast<unsigned long>(shown));

    Name subject;
    ASSERT_EQ(x->getSubjectName(subject), 0);
    JString cn, o;
    subject.getAttrib(Name::COMMON_NAME, cn);
    subject.getAttrib(Name::ORGANISATION, o);
    EXPECT_EQ(std::string(cn.c_str()), subjectAttr(t, "CN"));
    EXPECT_EQ(std::string(o.c_str()), subjectAttr(t, "O"));

    const std::size_t nb = dates.out.find("notBefore="), na = dates.out.find("notAfter=");
    EXPECT_EQ(std::string(x->validity().asString().c_str()), isoToDateText(dates.out.substr(nb, na - nb)));
    EXPECT_EQ(std::string(x->expiry().asString().c_str()), isoToDateText(dates.out.substr(na)));

    CDataBlock id, indexing, policy;
    EXPECT_EQ(x->myID(id), 0);
    EXPECT_EQ(dotted(id), shownAfter(t, "X509v3 Subject Alternative Name:", "Registered ID:"));
    EXPECT_EQ(x->myIndexingID(indexing), 0);
    EXPECT_EQ(dotted(indexing), shownAfter(t, "X509v3 Issuer Alternative Name:", "Registered ID:"));
    EXPECT_EQ(x->getPolicy(policy), 0);
    EXPECT_EQ(dotted(policy), shownAfter(t, "X509v3 Certificate Policies:", "Policy: "));

    // Without an rfc822 name: CertificateError 5, the text unchanged.
    JString mail("unchanged");
    const std::string shownMail = shownAfter(t, "X509v3 Subject Alternative Name:", "email:");
    EXPECT_EQ(x->getFirstRFC822(mail), shownMail.empty() ? static_cast<short>(0x1905) : 0);
    EXPECT_EQ(std::string(mail.c_str()), shownMail.empty() ? "unchanged" : shownMail);

    unsigned char usage = 0xFF;
    EXPECT_EQ(x->usage(usage), 0);
    EXPECT_EQ(usage, shownUsage(t));
  }
}

TEST_F(X509CertTest, CertClassAndSigningAuthority) {
  auto root = cert("root"), ca = cert("ca"), alice = cert("alice");
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  ASSERT_EQ(root->certClass(cls), 0);
  EXPECT_EQ(cls, CERT_CLASS_ROOT);
  ASSERT_EQ(ca->certClass(cls), 0);
  EXPECT_EQ(cls, CERT_CLASS_CA);
  ASSERT_EQ(alice->certClass(cls), 0);
  EXPECT_EQ(cls, CERT_CLASS_END_ENTITY);

  // A root is its own signer: its own identifier.
  CDataBlock id;
  EXPECT_EQ(root->signingCaID(id), 0);
  EXPECT_EQ(dotted(id), "1.2.36.1.3.1");
  EXPECT_EQ(s1.CurrentErrors(), 0);

  // Alice's signer is read from the store by the key that write gave it.
  ASSERT_EQ(ca->write(db), 0) << newest(s1);
  EXPECT_EQ(alice->signingCaID(id), 0);
  EXPECT_EQ(dotted(id), "1.2.36.1.3.1");
  EXPECT_EQ(s1.CurrentErrors(), 0) << newest(s1);
  std::unique_ptr<CCertificate> signer(alice->newSignerCert());
  ASSERT_NE(signer, nullptr);
  ASSERT_EQ(signer->parse(), 0);
  EXPECT_EQ(signer->serial(), 0x2001u);

  // A signer missing from the store: the identifier still, the store's
  // failure noted.
  auto other = CX509CertDB::Add(JString((dir / "other.db").c_str()), 2);
  ASSERT_EQ(CX509CertDB::Create(JString((dir / "other.db").c_str()), 2), 0);
  ASSERT_EQ(other->open(&s1), 0);
  CDataBlock bytes = block(der("bob"));
  std::unique_ptr<CX509Cert> orphan(static_cast<CX509Cert*>(other->newCert(&s1, bytes, crl)));
  EXPECT_EQ(orphan->signingCaID(id), 0);
  EXPECT_EQ(dotted(id), "1.2.36.1.3.1");
  EXPECT_EQ(newest(s1), "CX509Cert::newSignerCert - could not get signer cert");
}

TEST_F(X509CertTest, RecordSizeLimit) {
  // Before parsing the whole field, after it the DER alone.
  auto alice = cert("alice");
  CDataBlock group;
  alice->getCertGroup(group);
  EXPECT_EQ(group.length(), 1800u);
  Bytes padded = der("alice");
  padded.resize(1800, 0);
  EXPECT_EQ(bytesOf(group), padded);
  ASSERT_EQ(alice->parse(), 0);
  alice->getCertGroup(group);
  EXPECT_EQ(bytesOf(group), der("alice"));

  auto fits = cert("size1800");
  ASSERT_EQ(fits->parse(), 0);
  fits->getCertGroup(group);
  EXPECT_EQ(bytesOf(group), der("size1800"));
  EXPECT_EQ(fits->write(db), 0) << newest(s1);
  EXPECT_EQ(s1.CurrentErrors(), 0);

  // One byte more: cut to the field, it no longer parses and cannot be
  // written.
  auto tooLong = cert("size1801");
  EXPECT_EQ(tooLong->parse(), 2);
  EXPECT_EQ(s1.CurrentErrors(), 0);
  EXPECT_EQ(tooLong->write(db), static_cast<short>(0x1903));
  EXPECT_EQ(newestCodeText(s1), "CertificateError 3 CX509Cert::write - could not write cert to db field");
  // Read whole from elsewhere, its encoding still does not fit the field.
  s1.ClearErrors();
  const Bytes whole = der("size1801");
  ASSERT_EQ(decode(tooLong->asn1(), whole), 0);
  EXPECT_EQ(tooLong->write(db), static_cast<short>(0x1903));
  EXPECT_EQ(newest(s1), "CX509Cert::write - could not write cert to db field");
}

TEST_F(X509CertTest, UsageWithoutExtensionIsANote) {
  auto x = cert("noku");
  unsigned char usage = 0xFF;
  EXPECT_EQ(x->usage(usage), 0);
  EXPECT_EQ(usage, 0);
  EXPECT_EQ(s1.CurrentErrors(), 1);
  EXPECT_EQ(newestCodeText(s1), "CertificateError 4 CX509Cert::usage - no key usage ext def to 0");

  // A certificate that does not parse.
  s1.ClearErrors();
  auto broken = cert("size1801");
  usage = 0x55;
  EXPECT_EQ(broken->usage(usage), static_cast<short>(0x1902));
  EXPECT_EQ(usage, 0x55);
  EXPECT_EQ(newest(s1), "CX509Cert::usage - could not parse cert");
}

TEST_F(X509CertTest, IsOwnedby) {
  auto alice = cert("alice");  // CN "Alice Smith", O "Morvane Pty"
  // No parsing: an unparsed certificate has no names.
  std::unique_ptr<CUser> al(user("Al", "Morvane", "pw"));
  EXPECT_EQ(alice->isOwnedby(al.get()), 0);
  ASSERT_EQ(alice->parse(), 0);

  const struct {
    const char* name;
    const char* org;
    int owned;
  } cases[] = {
      {"Al", "Morvane", 1},
      {"Alice Smith", "Morvane Pty", 1},
      {"AL", "Morvane", 0},  // letter case counts
      {"al", "Morvane", 0},
      {"Al", "morvane", 0},
      {"Alice Smithers", "Morvane", 0},  // longer than the common name
      {"Al", "Lodgers", 0},
      {"", "Morvane", 0},  // an empty name matches nothing
      {"Al", "", 0},       // nor an empty organisation
      {"", "", 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CUser> u(user(c.name, c.org, "pw"));
    EXPECT_EQ(alice->isOwnedby(u.get()), c.owned) << "'" << c.name << "' / '" << c.org << "'";
  }
}

TEST_F(X509CertTest, CorrespondingPrivateKeyName) {
  const struct {
    const char* cert;
    const char* name;
  } cases[] = {
      {"alice", "AliceSigning"},
      {"noku", "ABCDEFGHIJKLMNOP"},  // 20 octets: the first 16
      {"nulname", "A"},              // 41 00 42: up to the zero octet
  };
  for (const auto& c : cases) {
    auto x = cert(c.cert);
    ASSERT_EQ(x->parse(), 0);
    EXPECT_EQ(std::string(x->getCorresPrivKeyName().c_str()), c.name) << c.cert;
  }
  EXPECT_EQ(s1.CurrentErrors(), 0);

  // Not parsed: no extension.
  auto x = cert("alice");
  EXPECT_TRUE(x->getCorresPrivKeyName().isEmpty());
  EXPECT_EQ(newestCodeText(s1),
            "CertificateError 14 CX509Cert::getCorresPrivKeyName - no SubjectKeyIdentifier extension available");
}

TEST_F(X509CertTest, WriteAndReadBack) {
  const struct {
    const char* cert;
    short status;
  } cases[] = {{"root", 7}, {"ca", 3}, {"alice", 3}, {"bob", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cert);
    auto x = cert(c.cert);
    ASSERT_EQ(x->parse(), 0);
    ASSERT_EQ(x->write(db), 0) << newest(s1);

    // Read back by authority identifier and serial field.
    CDataBlock caId,
        serial =
            block({static_cast<unsigned char>(x->serial() & 0xFF), static_cast<unsigned char>(x->serial() >> 8), 0, 0});
    ASSERT_EQ(x->myIndexingID(caId), 0);
    std::unique_ptr<CX509Cert> back(static_cast<CX509Cert*>(db->newCert(&s1, caId, serial, crl)));
    ASSERT_EQ(db->readExact(&s1, *back->asDBRec()), 0) << newest(s1);
    EXPECT_EQ(back->certStatus(), c.status);
    ASSERT_EQ(back->parse(), 0);
    CDataBlock group;
    back->getCertGroup(group);
    EXPECT_EQ(bytesOf(group), der(c.cert));
    // The stored key: 4 serial bytes, least significant first, then zeros.
    CDataBlock storedSerial;
    back->asDBRec()->getSerial(storedSerial);
    EXPECT_EQ(bytesOf(storedSerial), bytesOf(serial) + Bytes(4, 0));
  }
  EXPECT_EQ(s1.CurrentErrors(), 0);

  // The same key again.
  auto again = cert("alice");
  ASSERT_EQ(again->parse(), 0);
  EXPECT_NE(again->write(db), 0);
  EXPECT_EQ(newest(s1), "CX509Cert::write - could not write to DB");
}

TEST_F(X509CertTest, WriteRefusesSerialsThatDoNotFit) {
  for (const char* name : {"serial0", "bigserial"}) {
    s1.ClearErrors();
    auto x = cert(name);
    ASSERT_EQ(x->parse(), 0);
    EXPECT_EQ(x->write(db), static_cast<short>(0x1605)) << name;
    EXPECT_EQ(newest(s1), "CX509Cert::write - could nt get serial no.") << name;
  }
  // Nothing was stored.
  CX509SimpCertRec any;
  s1.ClearErrors();
  EXPECT_NE(db->read(&s1, any, EQO_FIRST), 0);
}

TEST_F(X509CertTest, ANegativeSerialHasNoStoreKey) {
  // alice's serial 30 01 made F0 01 (-0xFFF): its low four octets as a
  // two's complement are 0xFFFFF001, the serial of farserial, a genuine
  // certificate of the same issuing authority. The negative one is refused
  // as a serial that does not fit; the genuine one is stored and read back
  // by its own key.
  Bytes negative = der("alice");
  const Bytes serial30 = {0x02, 0x02, 0x30, 0x01};
  const auto at = std::search(negative.begin(), negative.end(), serial30.begin(), serial30.end());
  ASSERT_NE(at, negative.end());
  at[2] = 0xF0;
  CDataBlock bytes = block(negative);
  std::unique_ptr<CX509Cert> refused(static_cast<CX509Cert*>(db->newCert(&s1, bytes, crl)));
  ASSERT_EQ(refused->parse(), 0);
  EXPECT_EQ(refused->serial(), 0u);

  // Written first, the negative one would take the genuine one's key.
  EXPECT_EQ(refused->write(db), static_cast<short>(0x1605));
  EXPECT_EQ(newest(s1), "CX509Cert::write - could nt get serial no.");
  s1.ClearErrors();
  auto genuine = cert("farserial");
  ASSERT_EQ(genuine->parse(), 0);
  EXPECT_EQ(genuine->serial(), 0xFFFFF001u);
  ASSERT_EQ(genuine->write(db), 0) << newest(s1);

  CDataBlock caId, key = block({0x01, 0xF0, 0xFF, 0xFF});
  ASSERT_EQ(genuine->myIndexingID(caId), 0);
  std::unique_ptr<CX509Cert> back(static_cast<CX509Cert*>(db->newCert(&s1, caId, key, crl)));
  ASSERT_EQ(db->readExact(&s1, *back->asDBRec()), 0) << newest(s1);
  ASSERT_EQ(back->parse(), 0);
  CDataBlock group;
  back->getCertGroup(group);
  EXPECT_EQ(bytesOf(group), der("farserial"));
}

TEST_F(X509CertTest, ConstructionWithoutStores) {
  CDataBlock bytes = block(der("alice")), caId = block({1, 2}), serial = block({1});
  CX509Cert byBytes(&s1, db, nullptr, bytes);
  EXPECT_EQ(byBytes.asDBRec(), nullptr);
  EXPECT_EQ(chain(s1), (std::vector<std::string>{"CX509Cert::CX509Cert - could not get a DB rec",
                                                 "CX509Cert::CX509Cert - one (or both) db's not provided(2)"}));
  s1.ClearErrors();
  CX509Cert byKey(&s1, nullptr, crl, caId, serial);
  EXPECT_EQ(byKey.asDBRec(), nullptr);
  EXPECT_EQ(chain(s1), (std::vector<std::string>{"CX509Cert::CX509Cert - could not get a DB rec",
                                                 "CX509Cert::CX509Cert - one (or both) db's not provided"}));
  EXPECT_EQ(byKey.parse(), 2);
}

TEST_F(X509CertTest, CopiesOwnTheirRecord) {
  auto x = cert("alice");
  ASSERT_EQ(x->parse(), 0);
  CX509Cert copy(*x);
  ASSERT_NE(copy.asDBRec(), x->asDBRec());
  copy.setStatusFlag(CERT_STATUS_UNTRUSTED);
  EXPECT_EQ(x->certStatus(), 0);
  EXPECT_EQ(copy.certStatus(), 4);
  CX509Cert assigned(*cert("root"));
  assigned = copy;
  EXPECT_EQ(assigned.serial(), 0x3001u);
  EXPECT_EQ(assigned.certStatus(), 4);
  x.reset();
  CDataBlock group;
  copy.getCertGroup(group);
  EXPECT_EQ(bytesOf(group), der("alice"));
}

TEST_F(X509CertTest, DigestOfTheSignedPart) {
  const struct {
    const char* cert;
    const char* digest;
  } cases[] = {{"root", "SHA-1"}, {"alice", "SHA-1"}, {"bob", "MD5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cert);
    // The signed part as the file holds it: the first element inside the
    // outer SEQUENCE (both with two length octets here).
    const Bytes file = der(c.cert);
    ASSERT_EQ(file[1], 0x82);
    ASSERT_EQ(file[5], 0x82);
    const Bytes tbs(file.begin() + 4, file.begin() + 8 + (file[6] << 8 | file[7]));
    auto x = cert(c.cert);
    CCryptoBlock hashed(&env);
    ASSERT_EQ(x->getHashedCertInfo(hashed), 0) << newest(s1);
    EXPECT_EQ(bytesOf(hashed), digestOf(c.digest, tbs));
    EXPECT_EQ(x->digestAlg(), x->digestAlg());  // kept, made once
  }
  // Without a certificate to parse there is no digest.
  std::unique_ptr<CCertificate> empty(db->newCert(&s1, 0, crl));
  EXPECT_EQ(empty->digestAlg(), nullptr);
  EXPECT_EQ(newest(s1), "CX509Cert::unparsable - could not parse cert");
}

TEST_F(X509CertTest, RevocationByStoreKey) {
  auto alice = cert("alice");
  ASSERT_EQ(alice->parse(), 0);
  ASSERT_EQ(alice->write(db), 0) << newest(s1);
  ASSERT_EQ(crl->open(&s1), 0);

  // An entry for alice's store key, revoked at 2027-03-01 10:00.
  CDataBlock caId, serial = block({0x01, 0x30, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(alice->myIndexingID(caId), 0);
  CCRLRec entry(&env);
  entry.from(caId, serial);
  std::memcpy(entry.getDbInfo() + 135, "202703011000", 12);
  ASSERT_EQ(crl->write(&s1, entry), 0) << newest(s1);

  std::unique_ptr<CCertificate> stored(db->newCert(&s1, caId, serial, crl));
  ASSERT_EQ(db->readExact(&s1, *stored->asDBRec()), 0);
  const struct {
    const char* date;
    int revoked;
  } cases[] = {{"202703011001", 1}, {"202703011000", 0}, {"202702281200", 0}};
  for (const auto& c : cases) EXPECT_EQ(stored->currentlyInCRL(&env, CDate(JString(c.date))), c.revoked) << c.date;
  // Made from bytes, a certificate has no store key and is never found.
  EXPECT_EQ(alice->currentlyInCRL(&env, CDate(JString("203001010000"))), 0);
}

}  // namespace x509cert_test

}  // namespace x509cert_test
