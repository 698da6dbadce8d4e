// Certificate records and certificate operations over the test PKI: the
// key-use classes, the verification bits, the details of each certificate
// against what openssl shows, the policies, a handle's certificate chain,
// verifying and deleting stored certificates, settling the certificates of
// an opened file and the clean-up of unverified ones.
#include <time.h>

#include <cstring>
#include <set>
#include <sstream>

#include "security/securefile/tests/pkifixture.h"
#include "security/securefile/wqcert.h"

namespace wqtest::cert_test {

namespace {

// --- certificates changed from one of the PKI ---------------------------------

Bytes tlv(unsigned char tag, const Bytes& content) {
  Bytes out = {tag};
  const std::size_t n = content.size();
  if (n < 0x80) {
    out.push_back(static_cast<unsigned char>(n));
  } else if (n < 0x100) {
    out.insert(out.end(), {0x81, static_cast<unsigned char>(n)});
  } else {
    out.insert(out.end(), {0x82, static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
  }
  out.insert(out.end(), content.begin(), content.end());
  return out;
}
Bytes oid(const char* dotted) {
  const OBJECT_IDENTIFIER id(dotted);
  return tlv(0x06, Bytes(id.m_contents.data(), id.m_contents.data() + id.m_contents.length()));
}
Bytes ia5(const std::string& s) { return tlv(0x16, Bytes(s.begin(), s.end())); }
Bytes seqOf(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return tlv(0x30, all);
}

// One policy with a CPS text and a notice text.
Bytes policy(const char* id, const std::string& cps, const std::string& notice) {
  return seqOf({oid(id), seqOf({seqOf({oid("1.3.6.1.5.3.4"), ia5(cps)}), seqOf({oid("1.3.6.1.5.3.5"), ia5(notice)})})});
}

// How a copy of a certificate is changed.
struct Change {
  unsigned long serial = 0;         // a new serial number, when not 0
  int usage = -1;                   // a new key-usage byte, when not -1
  bool noPolicies = false;          // the policies extension becomes one of another kind
  bool noExtensions = false;        // no extensions field at all
  const Bytes* policies = nullptr;  // the value of the policies extension
};

// The certificate changed as asked (its signature no longer matches: the
// library does not check it when it reads or files a certificate).
Bytes changed(const Bytes& der, const Change& change) {
  ASN1Cert cert;
  std::istringstream in(std::string(der.begin(), der.end()));
  EXPECT_EQ(cert.Read(in, nullptr, TAG::EXPLICIT), 0);
  CertificateInfo& tbs = cert.tbsCertificate;
  if (change.serial) {
    const unsigned char s[] = {static_cast<unsigned char>(change.serial >> 8),
                               static_cast<unsigned char>(change.serial)};
    tbs.serialNumber.m_contents.set(s, sizeof s);
  }
  if (change.usage >= 0) {
    const unsigned char u = static_cast<unsigned char>(change.usage);
    unsigned char unused = 0;
    while (unused < 7 && !(u & (1u << unused))) ++unused;
    const Bytes value = tlv(0x03, {unused, u});
    tbs.extensions.getExt(ExtensionHldr::KEY_USAGE)->extnValue.m_contents.set(value.data(), value.size());
  }
  if (change.noPolicies) {
    const OBJECT_IDENTIFIER other("1.2.36.1.3.99");
    tbs.extensions.getExt(ExtensionHldr::CERT_POLICIES)->extnID = other;
  }
  if (change.policies)
    tbs.extensions.getExt(ExtensionHldr::CERT_POLICIES)
        ->extnValue.m_contents.set(change.policies->data(), change.policies->size());
  if (change.noExtensions) tbs.extensionsPresent = 0;
  std::ostringstream out;
  EXPECT_EQ(cert.Write(out, nullptr, TAG::EXPLICIT), 0);
  const std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

// The 12-character validity text of an openssl date line.
std::string validityText(const std::string& line) {
  const std::string value = line.substr(line.find('=') + 1);
  std::tm tm{};
  strptime(value.c_str(), "%b %d %H:%M:%S %Y", &tm);
  char out[16];
  std::strftime(out, sizeof out, "%Y%m%d%H%M", &tm);
  return out;
}

// One field of openssl's subject or issuer line ("CN", "O", "OU").
std::string field(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(key + "=");
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size() + 1, to = line.find(',', from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

struct WqCertTest : PkiTest {
  WqCertDetails details(const PkiCert& c, int wanted = WQ_KEYUSE_ANY, unsigned short* result = nullptr) {
    WqCertDetails d{};
    d.ident = identOf(c);
    const unsigned short r = WqApiGetCertDetails(session, WQ_NAMED, wanted, &d);
    if (result) {
      *result = r;
    } else {
      EXPECT_EQ(r, WQ_OK) << c.file;
    }
    return d;
  }
  unsigned short read(const WqCertIdent& ident) {
    WqCertDetails d{};
    d.ident = ident;
    return WqApiGetCertDetails(session, WQ_NAMED, WQ_KEYUSE_ANY, &d);
  }
  // Files a certificate through the session's module session.
  void store(const Bytes& der) {
    EXPECT_EQ(SmWriteCert(pod(), der.data(), static_cast<unsigned short>(der.size())), 0);
    SmClearErrors(pod());
  }
  // The names of the list's entries from mode 1 on, with the class.
  std::vector<std::string> listed(short h, int wanted = WQ_KEYUSE_ANY) {
    std::vector<std::string> names;
    WqCertDetails d{};
    for (int mode = WQ_FIRST; WqApiReadSecBlockCert(session, h, mode, wanted, &d) == WQ_OK; mode = WQ_NEXT)
      names.push_back(d.ident.szName);
    return names;
  }
};

}  // namespace

TEST(WqKeyUse, ClassOfEveryUsageByte) {
  const struct {
    unsigned char usage;
    int cls;
  } cases[] = {{0x06, 6}, {0x40, 6}, {0x80, 6}, {0xC0, 6}, {0x10, 5}, {0x20, 5}, {0x30, 5},
               {0x36, 7}, {0xF0, 7}, {0xA0, 0}, {0x00, 0}, {0x02, 0}, {0xFF, 0}};
  for (const auto& c : cases) EXPECT_EQ(WqKeyUseClass(c.usage), c.cls) << std::hex << int(c.usage);
  // A record with a usage byte outside the set is refused.
  auto cert = std::make_unique<TVR_CERT>();
  cert->kind = 2;
  WqCertDetails out{};
  for (unsigned char usage : {0xA0, 0x00}) {
    cert->usage = usage;
    EXPECT_EQ(WqConvertCert(*cert, out), WQ_BAD_KEY_USAGE);
  }
  cert->kind = 1;
  cert->usage = 0x80;
  EXPECT_EQ(WqConvertCert(*cert, out), WQ_BAD_CERT_RECORD);
}

TEST(WqKeyUse, VerificationBitsAndTheSettlingOrder) {
  const struct {
    short sm;
    unsigned int wq;
  } bits[] = {{0x20, 0x20},   {0x08, 0x80},   {0x10, 0x100},  {0x40, 0x400},  {0x04, 0x800},
              {0x80, 0x1000}, {0x02, 0x2000}, {0x01, 0x4000}, {0x0A, 0x2080}, {0x7F00, 0}};
  for (const auto& b : bits) EXPECT_EQ(WqTranslateVerifyStatus(b.sm), b.wq) << std::hex << b.sm;

  const struct {
    unsigned int status;
    unsigned short result;
  } order[] = {{0x80, 0xC0D4},           {0x100, 0xC0D5},           {0x20, 0xC0D6},
               {0x400, 0xC0D7},          {0x800, 0xC0D8},           {0x1000, 0xC0D9},
               {0x2000, 0xC0E0},         {0x4000, 0xC0E1},          {0x20 | 0x80, 0xC0D4},
               {0x4000 | 0x400, 0xC0D7}, {0x2000 | 0x1000, 0xC0D9}, {0, 0x1234}};
  for (const auto& o : order) EXPECT_EQ(WqStatusResult(o.status, 0x1234), o.result) << std::hex << o.status;
}

TEST_F(WqCertTest, DetailsOfEveryCertificateAsOpensslShowsThem) {
  ASSERT_TRUE(made);
  const struct {
    const PkiCert* cert;
    unsigned int certClass;
    unsigned char keyUse;
  } cases[] = {{&kRoot, 3, 6},          {&kCa, 2, 6},         {&kAuthority, 1, 6}, {&kTaxpayerSign, 1, 6},
               {&kTaxpayerCrypt, 1, 5}, {&kAgencyCrypt, 1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cert->file);
    const WqCertDetails d = details(*c.cert);
    const std::string file = (dir / (std::string(c.cert->file) + ".der")).string();
    const std::string shown =
        run("openssl x509 -inform DER -in " + file + " -noout -subject -issuer -startdate -enddate -nameopt RFC2253");
    std::istringstream lines(shown);
    std::string subject, issuer, start, end;
    std::getline(lines, subject);
    std::getline(lines, issuer);
    std::getline(lines, start);
    std::getline(lines, end);
    EXPECT_EQ(d.ident.szName, field(subject, "CN"));
    EXPECT_EQ(d.ident.szOrgName, field(subject, "O"));
    EXPECT_EQ(d.szOrgUnit, field(subject, "OU"));
    const std::string names = run("openssl x509 -inform DER -in " + file + " -noout -ext subjectAltName");
    const std::size_t mail = names.find("email:");
    ASSERT_NE(mail, std::string::npos);
    EXPECT_EQ(d.szEmail, names.substr(mail + 6, names.find_first_of(",\n", mail) - mail - 6));
    EXPECT_EQ(d.szIssuerName, field(issuer, "CN"));
    EXPECT_EQ(d.szIssuerOrg, field(issuer, "O"));
    EXPECT_EQ(d.szIssuerOrgUnit, field(issuer, "OU"));
    EXPECT_EQ(d.szValidFrom, validityText(start));
    EXPECT_EQ(d.szValidTo, validityText(end));
    EXPECT_EQ(+d.certClass, c.certClass);
    EXPECT_EQ(+d.keyUse, c.keyUse);
    EXPECT_EQ(+d.version, 2);
    // The identity where the record's layout puts it.
    const WqCertIdent want = identOf(*c.cert);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&d);
    EXPECT_EQ(std::memcmp(bytes + 265, want.issuerId, 127), 0);
    EXPECT_EQ(std::memcmp(bytes + 392, want.serial, 127), 0);
    EXPECT_EQ(+d.policyCount, 1);
    EXPECT_STREQ(d.policies[0].szCPS, "http://pki.morvane.example/cps");
  }
  // The signer of the taxpayer's certificate is the CA's.
  const WqCertDetails taxpayer = details(kTaxpayerSign);
  const WqCertIdent signer = WqSignerOf(taxpayer);
  EXPECT_TRUE(WqSameCertificate(signer, identOf(kCa)));

  short length = 0;
  const WqCertIdent agency = identOf(kAgencyCrypt);
  EXPECT_EQ(WqApiGetRSAKeyLength(session, &agency, &length), WQ_OK);
  EXPECT_EQ(length, 128);
}

TEST_F(WqCertTest, ClassesModesAndTheStoreWalk) {
  ASSERT_TRUE(made);
  unsigned short result = 0;
  details(kTaxpayerCrypt, WQ_KEYUSE_SIGN, &result);
  EXPECT_EQ(result, WQ_CERT_NOT_FOUND);
  details(kTaxpayerCrypt, WQ_KEYUSE_ENCIPHER, &result);
  EXPECT_EQ(result, WQ_OK);
  WqCertDetails d{};
  for (int mode : {0, 3, 5}) EXPECT_EQ(WqApiGetCertDetails(session, mode, 7, &d), WQ_NULL_ARGUMENT) << mode;

  // A certificate for both uses is found by a search for either only when
  // the wanted class is "any".
  store(changed(der(kTaxpayerSign), {.serial = 0x3101, .usage = 0x36}));
  auto walk = [&](int wanted) {
    std::multiset<unsigned long> serials;
    WqCertDetails found{};
    for (int mode = WQ_FIRST; WqApiGetCertDetails(session, mode, wanted, &found) == WQ_OK; mode = WQ_NEXT) {
      EXPECT_TRUE(wanted == 7 || found.keyUse == wanted);
      serials.insert(found.ident.serial[0] | found.ident.serial[1] << 8);
    }
    return serials;
  };
  EXPECT_EQ(walk(WQ_KEYUSE_ENCIPHER), (std::multiset<unsigned long>{0x3002, 0x3004}));
  EXPECT_EQ(walk(WQ_KEYUSE_SIGN), (std::multiset<unsigned long>{0x1001, 0x2001, 0x3001, 0x3003, 0x3005}));
  EXPECT_EQ(walk(WQ_KEYUSE_ANY),
            (std::multiset<unsigned long>{0x1001, 0x2001, 0x3001, 0x3002, 0x3003, 0x3004, 0x3005, 0x3101}));
}

TEST_F(WqCertTest, ACertificateWithoutPoliciesFailsEveryRead) {
  ASSERT_TRUE(made);
  // The module refuses to parse it (its policy note counts as a failure,
  // 0x190E), before the library's own policy parse would give 0xC078.
  store(changed(der(kTaxpayerSign), {.serial = 0x3102, .noPolicies = true}));
  const WqCertIdent ident = identOf(kCaId, 0x3102);
  const unsigned short refused = 0xC03A;
  EXPECT_EQ(read(ident), refused);
  short length = 0;
  EXPECT_EQ(WqApiGetRSAKeyLength(session, &ident, &length), refused);
  EXPECT_EQ(WqApiAddCertificate(session, allocate(), &ident, 0), refused);
  EXPECT_EQ(WqApiDeleteDbCert(session, &ident, 0), refused);
  WqCertDetails found{};
  EXPECT_EQ(WqApiGetCertDetails(session, WQ_FIRST, WQ_KEYUSE_ANY, &found), WQ_OK);
  unsigned short result = WQ_OK;
  while ((result = WqApiGetCertDetails(session, WQ_NEXT, WQ_KEYUSE_ANY, &found)) == WQ_OK) {
  }
  EXPECT_EQ(result, refused);
}

TEST_F(WqCertTest, ThePolicyParse) {
  ASSERT_TRUE(made);
  const Bytes base = der(kTaxpayerSign);
  auto parse = [](const Bytes& cert, WqCertDetails& out) {
    std::memset(&out, 0xEE, sizeof out);
    return WqParsePolicies(cert.data(), static_cast<unsigned int>(cert.size()), out);
  };
  WqCertDetails out;

  EXPECT_EQ(parse(changed(base, {.noExtensions = true}), out), WQ_OK);
  EXPECT_EQ(+out.policyCount, 0);
  EXPECT_EQ(parse(changed(base, {.noPolicies = true}), out), WQ_NO_POLICIES);
  const Bytes garbage = {0x30, 0x03, 0x02, 0x01, 0x01};
  EXPECT_EQ(parse(garbage, out), WQ_CERT_UNPARSABLE);

  // Twelve policies: ten entries, their count where the layout puts it.
  std::vector<Bytes> twelve;
  for (int i = 1; i <= 12; ++i)
    twelve.push_back(policy(("1.2.36.1.3.9." + std::to_string(i)).c_str(), "cps", "notice"));
  const Bytes many = seqOf(twelve);
  std::memset(&out, 0, sizeof out);
  EXPECT_EQ(WqParsePolicies(changed(base, {.policies = &many}).data(), changed(base, {.policies = &many}).size(), out),
            WQ_OK);
  unsigned short count = 0;
  std::memcpy(&count, reinterpret_cast<const unsigned char*>(&out) + 7123, 2);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(+out.policies[9].policyIdLen, 7);
  EXPECT_EQ(+out.policies[9].policyId[6], 10u);
  EXPECT_STREQ(out.policies[0].szNotice, "notice");

  // An identifier of 16 arcs does not fit an entry.
  const Bytes longId = seqOf({policy("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16", "c", "n")});
  EXPECT_EQ(parse(changed(base, {.policies = &longId}), out), WQ_LENGTH_TOO_SMALL);
  const Bytes fifteen = seqOf({policy("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15", "c", "n")});
  EXPECT_EQ(parse(changed(base, {.policies = &fifteen}), out), WQ_OK);

  // Long texts are cut to their fields: 260 bytes of CPS, 256 of notice.
  const Bytes longTexts = seqOf({policy("1.2.36.1.3.9", std::string(300, 'c'), std::string(300, 'n'))});
  std::memset(&out, 0, sizeof out);
  const Bytes longCert = changed(base, {.policies = &longTexts});
  EXPECT_EQ(WqParsePolicies(longCert.data(), longCert.size(), out), WQ_OK);
  EXPECT_EQ(std::string(out.policies[0].szCPS, 260), std::string(260, 'c'));
  EXPECT_EQ(out.policies[0].reserved1, 0);
  EXPECT_EQ(std::string(out.policies[0].szNotice, 256), std::string(256, 'n'));
  EXPECT_EQ(out.policies[0].reserved2, 0);
}

TEST_F(WqCertTest, AChainInTheHandleAndItsEnumeration) {
  ASSERT_TRUE(made);
  const short h = allocate();
  const WqCertIdent taxpayer = identOf(kTaxpayerSign);
  EXPECT_EQ(WqApiAddCertificate(session, h, &taxpayer, 1), WQ_OK);
  // Each entry goes to the head: the root first.
  EXPECT_EQ(listed(h), (std::vector<std::string>{"Morvane Test Root", "Morvane Test CA", "Terry Taxpayer"}));

  const struct {
    int mode;
    unsigned short result;
    const char* name;
  } steps[] = {{4, 0, "Terry Taxpayer"},    {2, 0xC06F, ""}, {3, 0, "Morvane Test CA"},
               {3, 0, "Morvane Test Root"}, {3, 0xC06F, ""}, {2, 0, "Morvane Test CA"},
               {1, 0, "Morvane Test Root"}, {9, 0xC064, ""}, {0, 0xC064, ""}};
  for (const auto& s : steps) {
    WqCertDetails d{};
    EXPECT_EQ(WqApiReadSecBlockCert(session, h, s.mode, WQ_KEYUSE_ANY, &d), s.result) << s.mode;
    if (s.result == 0) {
      EXPECT_STREQ(d.ident.szName, s.name) << s.mode;
    }
  }
  // Only the encipherment entries when they are wanted: none here.
  WqCertDetails d{};
  EXPECT_EQ(WqApiReadSecBlockCert(session, h, WQ_FIRST, WQ_KEYUSE_ENCIPHER, &d), WQ_END_OF_LIST);

  EXPECT_EQ(WqApiAddCertificate(session, h, &taxpayer, 1), WQ_CERT_IN_LIST);
  EXPECT_EQ(handle(h)->certificates.size(), 3u);
  // Another end entity under the same CA adds only itself.
  const WqCertIdent agency = identOf(kAgencyCrypt);
  EXPECT_EQ(WqApiAddCertificate(session, h, &agency, 1), WQ_OK);
  EXPECT_EQ(handle(h)->certificates.size(), 4u);
  EXPECT_EQ(WqApiAddCertificate(session, 7, &agency, 1), WQ_BAD_HANDLE);
}

TEST_F(WqCertTest, DeletingAndVerifyingStoredCertificates) {
  ASSERT_TRUE(made);
  const WqCertIdent root = identOf(kRoot), ca = identOf(kCa), taxpayer = identOf(kTaxpayerSign);

  // A short hash buffer is refused before the module is asked.
  static int verifications;
  verifications = 0;
  WqModuleCalls saved = WqModule;
  WqModule.verifyCertificate = [](CPod* p, WqCertHeader* h, const char* d, unsigned char* b, short* l, short* s) {
    ++verifications;
    return SmVerifyCertificate(p, h, d, b, l, s);
  };
  unsigned char hash[64] = {};
  short hashLength = 19;
  WqFileStatus status = 0xFFFF;
  EXPECT_EQ(WqApiVerifyDbCert(session, &taxpayer, hash, &hashLength, &status), WQ_HASH_BUFFER_SHORT);
  EXPECT_EQ(verifications, 0);
  EXPECT_EQ(status, 0u);
  hashLength = 20;
  EXPECT_EQ(WqApiVerifyDbCert(session, &taxpayer, hash, &hashLength, &status), WQ_OK);
  EXPECT_EQ(verifications, 1);
  WqModule = saved;
  EXPECT_EQ(status, 0u);
  // The root hash is the SHA-1 digest of the root's signed part.
  const Bytes rootDer = der(kRoot);
  const std::size_t tbsLength = (rootDer[6] << 8 | rootDer[7]) + 4;
  writeFile(base / "tbs", Bytes(rootDer.begin() + 4, rootDer.begin() + 4 + tbsLength));
  const std::string digest = run("openssl dgst -sha1 -binary " + (base / "tbs").string());
  ASSERT_EQ(hashLength, 20);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(hash), 20), digest);

  // CA and root certificates go only by force.
  EXPECT_EQ(WqApiDeleteDbCert(session, &ca, 0), WQ_CA_CERT_UNDELETABLE);
  EXPECT_EQ(WqApiDeleteDbCert(session, &root, 0), WQ_CA_CERT_UNDELETABLE);
  EXPECT_EQ(read(root), WQ_OK);
  EXPECT_EQ(WqApiDeleteDbCert(session, &root, 1), WQ_OK);
  EXPECT_NE(read(root), WQ_OK);
  EXPECT_EQ(WqApiDeleteDbCert(session, &taxpayer, 0), WQ_OK);
  EXPECT_NE(read(taxpayer), WQ_OK);
}

TEST_F(WqCertTest, ARootMissingFromTheTrustFile) {
  ASSERT_TRUE(made);
  writeFile(dir / "SMAPI.INI", Bytes{'[', 'H', 'A', 'S', 'H', 'S', ']', '\n'});
  const WqCertIdent taxpayer = identOf(kTaxpayerSign);
  unsigned char hash[64] = {};
  short hashLength = sizeof hash;
  WqFileStatus status = 0;
  EXPECT_EQ(WqApiVerifyDbCert(session, &taxpayer, hash, &hashLength, &status), 0xC038);
  EXPECT_TRUE(status & 0x2000) << std::hex << status;
  const short h = allocate();
  status = 0;
  hashLength = sizeof hash;
  EXPECT_EQ(WqApiVerifySecBlockCert(session, h, &taxpayer, hash, &hashLength, &status), 0xC038);
  EXPECT_TRUE(status & 0x2000);
  EXPECT_EQ(WqApiVerifySecBlockCert(session, h + 1, &taxpayer, hash, &hashLength, &status), WQ_BAD_HANDLE);
}

TEST_F(WqCertTest, SettlingTheCertificatesOfAnOpenedFile) {
  ASSERT_TRUE(made);
  const short h = allocate();
  const WqCertIdent expired = identOf(kExpired), taxpayer = identOf(kTaxpayerSign);
  ASSERT_EQ(WqApiAddCertificate(session, h, &expired, 0), WQ_OK);
  ASSERT_EQ(WqApiAddCertificate(session, h, &taxpayer, 0), WQ_OK);

  // An expired certificate leaves the store, and stays listed.
  WqCertIdent asked = expired;
  EXPECT_EQ(WqApiSaveSecBlockCert(session, h, &asked), WQ_CERT_EXPIRED);
  EXPECT_STREQ(asked.szName, "Terry Taxpayer");
  EXPECT_NE(read(expired), WQ_OK);
  EXPECT_EQ(handle(h)->certificates.size(), 2u);
  // A good one stays stored and leaves the list.
  asked = taxpayer;
  EXPECT_EQ(WqApiSaveSecBlockCert(session, h, &asked), WQ_OK);
  EXPECT_EQ(read(taxpayer), WQ_OK);
  EXPECT_EQ(handle(h)->certificates.size(), 1u);
  EXPECT_EQ(WqApiSaveSecBlockCert(session, h, &asked), WQ_CERT_NOT_FOUND);

  // All: every listed certificate goes from the store, the list is empty.
  const WqCertIdent agency = identOf(kAgencyCrypt);
  const short g = allocate();
  ASSERT_EQ(WqApiAddCertificate(session, g, &agency, 1), WQ_OK);
  EXPECT_EQ(WqApiDeleteSecBlockCert(session, g, nullptr, 1), WQ_OK);
  EXPECT_TRUE(handle(g)->certificates.empty());
  for (const PkiCert* c : {&kAgencyCrypt, &kCa, &kRoot}) EXPECT_NE(read(identOf(*c)), WQ_OK) << c->file;
  // One: out of the list and the store.
  ASSERT_EQ(WqApiAddCertificate(session, g, &taxpayer, 0), WQ_OK);
  EXPECT_EQ(WqApiDeleteSecBlockCert(session, g, &taxpayer, 0), WQ_OK);
  EXPECT_TRUE(handle(g)->certificates.empty());
  EXPECT_NE(read(taxpayer), WQ_OK);
}

TEST_F(WqCertTest, CleanUpDeletesTheUnverifiedCertificatesOnly) {
  ASSERT_TRUE(made);
  // The tool's certificates are verified when their keys are activated
  // (status 0), all but the expired one (status 2); two more come new and
  // unverified (status 3).
  store(changed(der(kTaxpayerSign), {.serial = 0x3201}));
  store(changed(der(kAgencyCrypt), {.serial = 0x3202}));
  ASSERT_EQ(read(identOf(kCaId, 0x3201)), WQ_OK);

  const int sessions = CPod::LiveSessions();
  EXPECT_EQ(WqApiCleanUpDb(WQ_PATH_CERTS_FOLDER, dir.c_str(), WQ_PATH_CRL_FOLDER, dir.c_str()), WQ_OK);
  EXPECT_EQ(CPod::LiveSessions(), sessions);
  for (const PkiCert* c : {&kRoot, &kCa, &kAuthority, &kTaxpayerSign, &kTaxpayerCrypt, &kAgencyCrypt, &kExpired})
    EXPECT_EQ(read(identOf(*c)), WQ_OK) << c->file;
  EXPECT_NE(read(identOf(kCaId, 0x3201)), WQ_OK);
  EXPECT_NE(read(identOf(kCaId, 0x3202)), WQ_OK);
  // An unknown selector ends it with no session left.
  EXPECT_EQ(WqApiCleanUpDb(9, dir.c_str(), WQ_PATH_CRL_FOLDER, dir.c_str()), WQ_BAD_PATH_SELECTOR);
  EXPECT_EQ(CPod::LiveSessions(), sessions);
}

TEST_F(WqCertTest, SignerDetailsOfAHandleWithoutAFile) {
  ASSERT_TRUE(made);
  const short h = allocate();
  WqCertDetails d{};
  EXPECT_EQ(WqApiGetSignerCertDetails(session, h, &d), WQ_CERT_NOT_FOUND);
  EXPECT_EQ(WqApiGetSignerCertDetails(session, h + 1, &d), WQ_BAD_HANDLE);
  EXPECT_EQ(WqApiGetSignerCertDetails(nullptr, h, &d), WQ_NO_SESSION);
  // With the signer's identity it reads the signer's certificate.
  handle(h)->fileSigner.ident = identOf(kTaxpayerSign);
  EXPECT_EQ(WqApiGetSignerCertDetails(session, h, &d), WQ_OK);
  EXPECT_STREQ(d.ident.szName, "Terry Taxpayer");
}

}  // namespace wqtest::cert_test
