// What the crypto environment reads of certificates and revocation lists
// made by the openssl tool, every answer checked against what
// `openssl x509 -noout -text` (or `crl`) shows of the same octets; and the
// MIME file wrapper both ways. Everything is made afresh in a temporary
// folder.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/asn1/qoparse32.h"
#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"

namespace asn1_certs_test {

namespace {

// The rest of the line after key, searched from the heading on (and within
// the heading's block of lines: up to the next "X509v3" heading); empty when
// the heading or the key is not there.
std::string shownAfter(const std::string& text, const std::string& heading, const std::string& key) {
  // An empty heading starts the search at the beginning of the text, which is how fields ahead of
  // the extensions, such as the serial number, are looked up.
  const std::size_t from = heading.empty() ? 0 : text.find(heading);
  if (from == std::string::npos) return "";
  // With no further "X509v3" heading blockEnd is npos, the largest size_t, so the comparison with
  // at still holds for a key in the last block.
  const std::size_t blockEnd = text.find("X509v3", from + heading.size());
  const std::size_t at = text.find(key, from + heading.size());
  if (at == std::string::npos || at > blockEnd) return "";
  const std::size_t start = at + key.size();
  // The second argument is a count, hence the subtraction of start; without a line end the count
  // is so large that substr stops at the end of the text.
  return text.substr(start, text.find('\n', start) - start);
}

// "20:01" as the number it shows.
unsigned long shownSerial(const std::string& colonHex) {
  // Dropping the colons turns "20:01" into "2001", which base 16 reads as 8193.
  std::string digits;
  for (char c : colonHex)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  // stoul throws on an empty string, so a serial number that was not shown has to become 0 here.
  return digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
}

// The identifier as openssl prints it. The const_cast is there because the formatter is called on
// a non-const object, and the zero byte that it writes after the text is removed, as it would make
// every comparison with the tool's output fail.
std::string dotted(const OBJECT_IDENTIFIER& id) {
  std::ostringstream out;
  const_cast<OBJECT_IDENTIFIER&>(id).getAsFormattedString(out);
  std::string s = out.str();
  if (!s.empty() && s.back() == '\0') s.pop_back();
  return s;
}

// The DER value, in plain hexadecimal, of an authority key identifier that
// names its issuer by a registeredID and gives a serial number of two
// octets (below 0x8000).
std::string akiValue(const char* issuerId, unsigned serial) {
  const OBJECT_IDENTIFIER id(issuerId);
  // Big-endian, as DER wants an INTEGER. From 0x8000 on, the top bit of the first octet would make
  // the number negative.
  const Bytes serialOctets{static_cast<unsigned char>(serial >> 8), static_cast<unsigned char>(serial & 0xFF)};
  // The SEQUENCE holds authorityCertIssuer, [1], around a registeredID, [8], and then
  // authorityCertSerialNumber, [2]; the optional keyIdentifier, [0], is left out. For 1.2.36.1.3.1
  // and 0x2001 the result is 30 0D A1 07 88 05 2A 24 01 03 01 82 02 20 01.
  const Bytes der =
      element(0x30, {element(0xA1, {element(0x88, {blockBytes(id.m_contents)})}), element(0x82, {serialOctets})});
  std::string plain;
  // toHex separates the octets by spaces, while the configuration line is given one unbroken run
  // of digits.
  for (char c : toHex(der))
    if (c != ' ') plain += c;
  return plain;
}

// Runs the openssl tool in one scratch folder that the tests of the suite share, together with
// three RSA keys made once. The tests build on the keys alone and make their own certificates, so
// they can run singly or in another order.
class Asn1FromOpenssl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first, since path and openssl both dereference s_dir.
    s_dir = std::make_unique<ScratchDir>();
    for (const char* key : {"root.key", "ca.key", "ee.key"}) {
      // Requests and signatures find these files by name: issue takes the issuer's key from
      // "<issuer>.key", so root.key and ca.key must be called after the certificates they belong
      // to.
      ToolRun r = openssl({"genrsa", "-out", path(key), "2048"});
      ASSERT_EQ(r.status, 0) << "the openssl tool (scripts/install-deps installs it): " << r.err;
    }
  }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string path(const std::string& name) { return *s_dir / name; }

  static ToolRun openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runTool(argv, *s_dir);
  }

  // An extension file with one section "ext" of the lines given.
  static std::string extFile(const std::string& name, const std::string& lines) {
    // The section name has to stay "ext", which issue passes to the tool as -extensions.
    writeFile(s_dir->path() / name, "[ext]\n" + lines);
    return path(name);
  }

  static std::unique_ptr<ScratchDir> s_dir;
};

std::unique_ptr<ScratchDir> Asn1FromOpenssl::s_dir;

}  // namespace

// A root, a CA under it, an end entity under the CA, and a certificate
// without extensions.
TEST_F(Asn1FromOpenssl, CertificateQueriesAgreeWithOpenssl) {
  // The authority key identifier repeats the certificate's own registered identifier and the
  // serial number 0x2001 set on the command line below. That match is what makes it a root: if one
  // of the two changed alone, the class expected below would be CERT_CLASS_CA.
  const std::string rootExt =
      "subjectAltName=RID:1.2.36.1.3.1\n"
      "issuerAltName=RID:1.2.36.1.3.1\n"
      "authorityKeyIdentifier=DER:" +
      akiValue("1.2.36.1.3.1", 0x2001) +
      "\n"
      "basicConstraints=critical,CA:TRUE\n"
      "certificatePolicies=1.2.36.1.3.9,2.5.29.32.0\n";
  // req takes the extensions of a self-signed certificate from its configuration.
  writeFile(s_dir->path() / "req.cnf", "[req]\ndistinguished_name=dn\n[dn]\n[ext]\n" + rootExt);
  ToolRun r = openssl({"req", "-x509", "-new", "-config", path("req.cnf"), "-extensions", "ext", "-key",
                       path("root.key"), "-sha1", "-subj", "/C=AU/O=Morvane/CN=Root", "-set_serial", "0x2001", "-days",
                       "30", "-out", path("root.pem")});
  ASSERT_EQ(r.status, 0) << r.err;

  // Signs a request for the subject with the issuer's certificate and key.
  auto issue = [&](const char* name, const char* key, const char* subject, const char* issuer, const char* md,
                   const char* serial, const std::string& extLines) {
    ToolRun s = openssl({"req", "-new", "-config", path("openssl.cnf"), "-key", path(key), "-subj", subject, "-out",
                         path(std::string(name) + ".csr")});
    // A failed assertion leaves the lambda, not the test; the next command that needs the missing
    // file then fails as well.
    ASSERT_EQ(s.status, 0) << s.err;
    // The issuer's name stands for two files, "ca" for ca.pem and ca.key, so a certificate must be
    // issued before those under it: root, then ca, then ee and plain.
    std::vector<std::string> args{"x509",
                                  "-req",
                                  "-in",
                                  path(std::string(name) + ".csr"),
                                  "-CA",
                                  path(std::string(issuer) + ".pem"),
                                  "-CAkey",
                                  path(std::string(issuer) + ".key"),
                                  md,
                                  "-set_serial",
                                  serial,
                                  "-days",
                                  "30",
                                  "-out",
                                  path(std::string(name) + ".pem")};
    // An empty section too, so that the tool adds none of its own.
    args.insert(args.end(), {"-extfile", extFile(std::string(name) + ".ext", extLines), "-extensions", "ext"});
    s = openssl(args);
    ASSERT_EQ(s.status, 0) << s.err;
  };
  // Its authority is the root (1.2.36.1.3.1, 0x2001) while its own identifier and serial number
  // are 1.2.36.1.3.2 and 0x3002, so it counts as a CA and not as a root.
  issue("ca", "ca.key", "/C=AU/O=Morvane/CN=Issuing CA", "root", "-md5", "0x3002",
        "subjectAltName=RID:1.2.36.1.3.2\n"
        "issuerAltName=RID:1.2.36.1.3.1\n"
        "authorityKeyIdentifier=DER:" +
            akiValue("1.2.36.1.3.1", 0x2001) +
            "\n"
            "basicConstraints=critical,CA:TRUE\n"
            "certificatePolicies=1.2.36.1.3.10\n");
  // The e-mail address before the registered identifier makes myID pass over a name of another
  // kind. The identifier must stay last in the list, because shownAfter returns the whole rest of
  // the line.
  issue("ee", "ee.key", "/C=AU/O=Morvane/CN=Taxpayer", "ca", "-sha1", "0x4003",
        "subjectAltName=email:tax@example.com,RID:1.2.36.1.3.3\n"
        "issuerAltName=RID:1.2.36.1.3.2\n"
        "authorityKeyIdentifier=DER:" +
            akiValue("1.2.36.1.3.2", 0x3002) +
            "\n"
            "basicConstraints=CA:FALSE\n"
            "certificatePolicies=1.2.36.1.3.11,1.2.36.1.3.12\n");
  // Without basic constraints it is an end entity, and its lack of extensions exercises the "not
  // there" status of the queries below.
  issue("plain", "ee.key", "/C=AU/O=Morvane/CN=Plain", "ca", "-sha256", "0x5004", "");

  // digest is compared only where digestStatus is 0, so the value in the last row has no effect.
  const struct {
    const char* name;
    EVR_CERT_CLASS cls;
    ParseStatus digestStatus;
    EQO_DIGESTALG digest;
  } certs[] = {
      {"root", CERT_CLASS_ROOT, 0, EQO_SHA1},
      {"ca", CERT_CLASS_CA, 0, EQO_MD5},
      {"ee", CERT_CLASS_END_ENTITY, 0, EQO_SHA1},
      {"plain", CERT_CLASS_END_ENTITY, 2, EQO_SHA1},  // SHA-256 is none of the four
  };
  for (const auto& c : certs) {
    SCOPED_TRACE(c.name);
    r = openssl({"x509", "-in", path(std::string(c.name) + ".pem"), "-outform", "DER", "-out",
                 path(std::string(c.name) + ".der")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The text comes from the same PEM file as the DER that is decoded below, so both describe the
    // same octets.
    r = openssl({"x509", "-in", path(std::string(c.name) + ".pem"), "-noout", "-text"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& shown = r.out;
    const bool plain = std::string(c.name) == "plain";
    // Checks the tool's work before the library's: only "plain" may lack the extensions, or the
    // statuses expected below would be the wrong ones.
    EXPECT_EQ(shown.find("X509v3 extensions") == std::string::npos, plain) << shown;

    ASN1Cert cert;
    ASSERT_EQ(decode(cert, bytes(readFile(s_dir->path() / (std::string(c.name) + ".der")))), 0);
    ASSERT_EQ(cert.readComplete, 1);

    // "Serial Number: 8193 (0x2001)"
    EXPECT_EQ(cert.serial(), std::stoul(shownAfter(shown, "", "Serial Number: ")));

    const std::string sanId = shownAfter(shown, "X509v3 Subject Alternative Name", "Registered ID:");
    OBJECT_IDENTIFIER id;
    // The expected status follows from the text: 14 when no registered identifier is shown, 0
    // otherwise.
    EXPECT_EQ(cert.myID(id), sanId.empty() ? 14 : 0);
    if (!sanId.empty()) {
      EXPECT_EQ(dotted(id), sanId);
    }
    const std::string ianId = shownAfter(shown, "X509v3 Issuer Alternative Name", "Registered ID:");
    OBJECT_IDENTIFIER indexingId;
    EXPECT_EQ(cert.myIndexingID(indexingId), ianId.empty() ? 14 : 0);
    if (!ianId.empty()) {
      EXPECT_EQ(dotted(indexingId), ianId);
    }
    // Ties the text back to the table. Were a heading not found in the text of another
    // certificate, both strings would be empty and the status 14 would be expected there by
    // mistake.
    EXPECT_EQ(plain, sanId.empty() && ianId.empty());

    const std::string akiId = shownAfter(shown, "X509v3 Authority Key Identifier", "Registered ID:");
    const std::string akiSerial = shownAfter(shown, "X509v3 Authority Key Identifier", "serial:");
    OBJECT_IDENTIFIER caId;
    unsigned long caSerial = 0;
    // A missing authority key identifier gives 4 here, not the 14 of the two queries above.
    EXPECT_EQ(cert.signingCaID(caId, caSerial), akiId.empty() ? 4 : 0);
    if (!akiId.empty()) {
      EXPECT_EQ(dotted(caId), akiId);
      // The text has the serial number as "20:01" and the library gives a number, so they are
      // compared as numbers.
      EXPECT_EQ(caSerial, shownSerial(akiSerial));
    }

    // A CA is a root when its authority is its own identifier and serial.
    const bool isCa = shownAfter(shown, "X509v3 Basic Constraints", "CA:").rfind("TRUE", 0) == 0;
    // For the root, 1.2.36.1.3.1 and 0x2001 equal its own values; for the CA, the authority
    // 1.2.36.1.3.1 differs from its own 1.2.36.1.3.2; the other two do not show CA:TRUE.
    const EVR_CERT_CLASS shownClass = !isCa ? CERT_CLASS_END_ENTITY
                                      : akiId == sanId && shownSerial(akiSerial) == cert.serial() ? CERT_CLASS_ROOT
                                                                                                  : CERT_CLASS_CA;
    EVR_CERT_CLASS cls = CERT_CLASS_CA;
    ASSERT_EQ(cert.certClass(cls), 0);
    EXPECT_EQ(cls, shownClass);
    // The class must agree with the table too, so that a slip in the derivation from the text
    // cannot hide an equal one in the library.
    EXPECT_EQ(cls, c.cls);

    // The name appears twice in the text; the search takes the first, which stands before the
    // extensions.
    const std::string algorithm = shownAfter(shown, "", "Signature Algorithm: ");
    EQO_DIGESTALG digest = EQO_MD5;
    EXPECT_EQ(cert.digestAlgType(digest), c.digestStatus) << algorithm;
    if (c.digestStatus == 0) {
      EXPECT_EQ(digest, c.digest);
      EXPECT_EQ(algorithm, digest == EQO_MD5 ? "md5WithRSAEncryption" : "sha1WithRSAEncryption");
    }

    // Both sides take the first policy: for "ee" that is 1.2.36.1.3.11, and 1.2.36.1.3.12 is
    // passed over. getPolicy gives the contents octets without tag and length, so the dotted text
    // is encoded before the comparison.
    const std::string policy = shownAfter(shown, "X509v3 Certificate Policies", "Policy: ");
    CDataBlock policyBlock;
    EXPECT_EQ(cert.getPolicy(policyBlock), policy.empty() ? 14 : 0);
    if (!policy.empty()) {
      EXPECT_EQ(toHex(blockBytes(policyBlock)), toHex(blockBytes(OBJECT_IDENTIFIER(policy.c_str()).m_contents)));
    }
  }
}

// Two lists that `openssl ca -gencrl` signs with the root: one whose
// authority key identifier names the root by its registeredID and serial,
// one without extensions.
TEST_F(Asn1FromOpenssl, RevocationListAuthority) {
  // The tool insists on a database of issued certificates; an empty one yields a list that revokes
  // nothing.
  writeFile(s_dir->path() / "index.txt", "");
  // The extension is given as finished DER, so it names 1.2.36.1.3.1 and 0x2001 whatever serial
  // number listroot.pem receives.
  writeFile(s_dir->path() / "ca.cnf", "[ca]\ndefault_ca=own\n[own]\ndatabase=" + path("index.txt") +
                                          "\ndefault_md=sha1\ndefault_crl_days=30\n"
                                          "[listext]\nauthorityKeyIdentifier=DER:" +
                                          akiValue("1.2.36.1.3.1", 0x2001) + "\n");
  // A certificate of this test's own over the shared root.key, so that it does not depend on
  // root.pem from the test above.
  ToolRun r = openssl({"req", "-x509", "-new", "-config", path("openssl.cnf"), "-key", path("root.key"), "-subj",
                       "/C=AU/O=Morvane/CN=List Root", "-days", "30", "-out", path("listroot.pem")});
  ASSERT_EQ(r.status, 0) << r.err;

  const struct {
    const char* name;
    bool extensions;
  } lists[] = {{"with", true}, {"without", false}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    std::vector<std::string> args{"ca",       "-gencrl",
                                  "-config",  path("ca.cnf"),
                                  "-cert",    path("listroot.pem"),
                                  "-keyfile", path("root.key"),
                                  "-out",     path(std::string(l.name) + ".crl")};
    // The section is used only when named here; ca.cnf sets no crl_extensions, so the other list
    // comes out without the field.
    if (l.extensions) args.insert(args.end(), {"-crlexts", "listext"});
    r = openssl(args);
    ASSERT_EQ(r.status, 0) << r.err;
    r = openssl({"crl", "-in", path(std::string(l.name) + ".crl"), "-noout", "-text"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string akiId = shownAfter(r.out, "X509v3 Authority Key Identifier", "Registered ID:");
    const std::string akiSerial = shownAfter(r.out, "X509v3 Authority Key Identifier", "serial:");
    EXPECT_EQ(akiId.empty(), !l.extensions) << r.out;
    r = openssl({"crl", "-in", path(std::string(l.name) + ".crl"), "-outform", "DER", "-out",
                 path(std::string(l.name) + ".der")});
    ASSERT_EQ(r.status, 0) << r.err;

    CertificateList list;
    ASSERT_EQ(decode(list, bytes(readFile(s_dir->path() / (std::string(l.name) + ".der")))), 0);
    EXPECT_EQ(list.tbsCertList.crlExtensionsPresent, l.extensions ? 1 : 0);
    CDataBlock caId;
    CDataBlock serial;
    if (!l.extensions) {
      // With no extensions both queries answer 15, and there is nothing further to compare.
      EXPECT_EQ(list.getCaCaID(caId), 15);
      EXPECT_EQ(list.getSignerSerialNo(serial), 15);
      continue;
    }
    ASSERT_EQ(list.getCaCaID(caId), 0);
    EXPECT_EQ(toHex(blockBytes(caId)), toHex(blockBytes(OBJECT_IDENTIFIER(akiId.c_str()).m_contents)));
    ASSERT_EQ(list.getSignerSerialNo(serial), 0);
    const unsigned long shown = shownSerial(akiSerial);
    // The serial number comes as four bytes, least significant first, the reverse of the text:
    // 0x2001 is 01 20 00 00.
    ASSERT_EQ(serial.length(), 4u);
    const std::string leastFirst = {static_cast<char>(shown & 0xFF), static_cast<char>((shown >> 8) & 0xFF),
                                    static_cast<char>((shown >> 16) & 0xFF), static_cast<char>(shown >> 24)};
    EXPECT_EQ(toHex(blockBytes(serial)), toHex(bytes(leastFirst))) << akiSerial;
  }
}

// Files wrapped and unwrapped again for every content type, read by the
// base64 tool on the way (its line ends, CR LF, skipped); and the reader's refusals.
TEST_F(Asn1FromOpenssl, MimeFileRoundTrips) {
  std::string data;
  // As 7 is odd, 256 successive values of i give all 256 byte values, zero, CR and LF among them;
  // i / 256 shifts each further run by one. The 1000 bytes are 333 groups of three and one left
  // over, so the base64 text ends in padding.
  for (int i = 0; i < 1000; ++i) data += static_cast<char>(i * 7 + i / 256);
  writeFile(s_dir->path() / "data.bin", data);
  // The index is the type number given to the encoder and expected back from the decoder, so the
  // order matters.
  const char* const types[] = {"application/octet-stream", "application/x-pkcs7-mime", "application/x-pkcs10",
                               "application/x_private_key_transport_file", "application/pkcs7-mime"};
  for (int type = 0; type <= 4; ++type) {
    SCOPED_TRACE(type);
    ASSERT_EQ(MimeEncodeFile(path("data.bin").c_str(), path("data.mime").c_str(), type, "data.bin"), 0);
    const std::string wrapped = readFile(s_dir->path() / "data.mime");
    // The line ends on both sides require a header line of its own, after another line, with
    // nothing following the type.
    EXPECT_NE(wrapped.find(std::string("\r\nContent-Type: ") + types[type] + "\r\n"), std::string::npos);
    const std::size_t bodyAt = wrapped.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    writeFile(s_dir->path() / "body.b64", wrapped.substr(bodyAt + 4));
    ToolRun r = runTool({"base64", "-d", "--ignore-garbage", path("body.b64")}, *s_dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out == data);

    int readType = -1;
    // The buffer is both input and output: the decoder appends the file's name to the text already
    // there, so it must hold a terminated string, if only an empty one.
    char name[kMimeFileNameRoom] = "dir/";
    ASSERT_EQ(MimeDecodeFile(path("data.mime").c_str(), path("back.bin").c_str(), &readType, name), 0);
    EXPECT_EQ(readType, type);
    EXPECT_STREQ(name, "dir/data.bin");
    EXPECT_TRUE(readFile(s_dir->path() / "back.bin") == data);
  }

  // Each case has one reason for refusal: the first has an accepted version, the second an
  // accepted encoding, and the third neither header.
  const struct {
    const char* headers;
    MimeStatus status;
  } refused[] = {
      {"MIME-Version: 1.0\r\nContent-Transfer-Encoding: quoted-printable\r\n", 4},
      {"MIME-Version: 2.0\r\nContent-Transfer-Encoding: BASE64\r\n", 5},
      {"Subject: none of ours\r\nX-Other: nor this\r\n", 6},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.headers);
    // The headers end in a line end already, so the one added here makes the blank line before the
    // body.
    writeFile(s_dir->path() / "refused.mime", std::string(c.headers) + "\r\nTW9ydmFuZQ==\r\n");
    int readType = -1;
    char name[kMimeFileNameRoom] = {};
    EXPECT_EQ(MimeDecodeFile(path("refused.mime").c_str(), path("refused.out").c_str(), &readType, name), c.status);
    // A refused file must leave the caller's type untouched.
    EXPECT_EQ(readType, -1);
  }
  // An input that cannot be opened gives 1 in both directions.
  EXPECT_EQ(MimeEncodeFile(path("absent.bin").c_str(), path("made.mime").c_str(), 0, nullptr), 1);
  int readType = -1;
  char name[kMimeFileNameRoom] = {};
  EXPECT_EQ(MimeDecodeFile(path("absent.mime").c_str(), path("made.bin").c_str(), &readType, name), 1);
  // An output that takes no byte: the encoder fails once its writes leave
  // the stream's buffer.
  writeFile(s_dir->path() / "large.bin", std::string(1 << 17, 'm'));
  // /dev/full is a Linux device that can be opened but fails every write for want of space, hence
  // 2 and not the 1 of a missing input.
  EXPECT_EQ(MimeEncodeFile(path("large.bin").c_str(), "/dev/full", 0, nullptr), 2);
}

}  // namespace asn1_certs_test
