// Opening secured files over the test PKI: the taxpayer secures, the
// agency opens. The round trip over the forms of the builder, the output
// folder, recovery by the sender, the trust bits, the certificates a file
// brings, the names of the content and damaged files.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "security/securefile/tests/pkifixture.h"
#include "security/securefile/wqfile.h"

namespace wqtest::open_test {

namespace {

// Drives the secure and open calls end to end: secure logs the taxpayer on and writes a .p7m file,
// become switches the session to another party, and open runs the opening call and gathers its
// results. The session has one logged-on party at a time and secure leaves the taxpayer there, so
// a test secures first and calls become before it opens as the agency. The tests share the handle
// h, the content and the folder base/out, which they clear between rounds so that a name is free
// again. Later tests damage files or build them by hand to reach the failing results.
struct WqOpenTest : PkiTest {
  short h = -1;
  std::string content;

  // The taxpayer secures the input for the agency with the handle's
  // choices; the output's path.
  std::string secure(const std::string& name, int digest = 1, int cipherOption = 1, unsigned int builder = 0,
                     bool envelope = true, int flags = 0) {
    // The checks here are EXPECT because the ASSERT forms need a function that returns void. A
    // failed step therefore does not stop the later ones, and the path is returned even if no file
    // was written.
    EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, (dir / "taxpayer").c_str()), WQ_OK);
    EXPECT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
    short s = -1;
    EXPECT_EQ(WqApiAllocateHandle(session, &s, builder), WQ_OK);
    EXPECT_EQ(WqApiSetSecurityOption(session, s, WQ_OPTION_DIGEST, &digest), WQ_OK);
    EXPECT_EQ(WqApiSetSecurityOption(session, s, WQ_OPTION_CIPHER_KEY, &cipherOption), WQ_OK);
    WqKeyDetails key{};
    std::strcpy(key.szKeyName, "TaxpayerSign");
    EXPECT_EQ(WqApiSelectAuthKey(session, s, &key), WQ_OK);
    const WqCertIdent signer = identOf(kTaxpayerSign), agency = identOf(kAgencyCrypt);
    EXPECT_EQ(WqApiAddCertificate(session, s, &signer, 1), WQ_OK);
    EXPECT_EQ(WqApiAddRecipient(session, s, nullptr, &agency), WQ_OK);
    // The option is passed by address as an int, so the bool is turned into one first.
    const int on = envelope ? 1 : 0;
    EXPECT_EQ(WqApiSetSecurityOption(session, s, WQ_OPTION_ENVELOPE, &on), WQ_OK);
    fs::create_directories(base / "in");
    // The input's own file name is what the opened file is later expected to carry, so
    // "return.txt" is secured as base/return.txt.p7m and should come back as "return.txt".
    const fs::path in = base / "in" / name;
    writeFile(in, Bytes(content.begin(), content.end()));
    const std::string out = (base / (name + ".p7m")).string();
    EXPECT_EQ(WqApiSecureFile(session, s, nullptr, in.c_str(), out.c_str(), flags), WQ_OK);
    EXPECT_EQ(WqApiDestroyHandle(session, &s), WQ_OK);
    return out;
  }
  // Logs the party on with a handle of its own.
  void become(const char* folder, const char* user, const char* org) {
    // A failed ASSERT leaves only this method, and the calling test runs on with the old h. On
    // success h is overwritten, so a caller that loops destroys the old handle first.
    ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, (dir / folder).c_str()), WQ_OK);
    ASSERT_EQ(logon(user, org), WQ_OK);
    ASSERT_EQ(WqApiAllocateHandle(session, &h, 0), WQ_OK);
  }
  // The outcome of one opening: the call's result, the status bits and copies of the two text
  // buffers, which outlive the call's own arrays.
  struct Opened {
    unsigned short result;
    WqFileStatus status;
    std::string name, outPath;
  };
  Opened open(const std::string& file, bool recover = false) {
    fs::create_directories(base / "out");
    // Both buffers and the status start with values that no test expects, so an empty path or a
    // status of 0x8 | 0x2 shows that the call itself wrote it.
    char name[512] = "x", outPath[512] = "x";
    WqFileStatus status = 0xFFFF;
    // Both calls take the same arguments, so one call line serves the recipient's opening and the
    // sender's recovery.
    const auto call = recover ? WqApiRecoverMessage : WqApiDeSecureFile;
    const unsigned short r = call(session, h, nullptr, file.c_str(), (base / "out").c_str(), name, outPath, &status);
    return {r, status, name, outPath};
  }
  std::string text(const fs::path& p) const {
    const Bytes b = readFile(p);
    return std::string(b.begin(), b.end());
  }
};

}  // namespace

TEST_F(WqOpenTest, RoundTripOverTheBuildersForms) {
  ASSERT_TRUE(made);
  content = "The return of Terry Taxpayer\n";
  // As 37 is odd, any 256 successive values of i give each byte value once; i = 7 gives 259 % 256
  // = 3. The 2000 bytes thus hold zeros, line ends and high bytes, which a text-only path would
  // spoil.
  for (int i = 0; i < 2000; ++i) content += static_cast<char>(i * 37 % 256);
  const struct {
    int digest, cipherOption;
    unsigned int builder;
  } forms[] = {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {2, 2, 1}, {1, 1, 1}};
  for (const auto& f : forms) {
    SCOPED_TRACE(std::to_string(f.digest) + " " + std::to_string(f.cipherOption) + " " + std::to_string(f.builder));
    const std::string file = secure("return.txt", f.digest, f.cipherOption, f.builder);
    become("agency", "Corvath Lodgment", "Corvath");
    const Opened o = open(file);
    EXPECT_EQ(o.result, WQ_OK);
    // Bit 0x1 is clear here, while the query below reports it for the same file. On opening, it
    // appears once the signer's certificate is absent from the store, as CertificatesNewToTheStore
    // shows.
    EXPECT_EQ(o.status, 0x8u | 0x2u);
    EXPECT_EQ(o.name, "return.txt");
    EXPECT_EQ(o.outPath, "");
    EXPECT_EQ(text(base / "out" / "return.txt"), content);
    WqFileStatus kind = 0;
    EXPECT_EQ(WqApiQueryFileDetails(session, h, file.c_str(), &kind), WQ_OK);
    EXPECT_EQ(kind, 0x8u | 0x2u | 0x1u);
    WqCertDetails signer{};
    // No file is passed: the signer comes from what the handle kept of the calls before.
    EXPECT_EQ(WqApiGetSignerCertDetails(session, h, &signer), WQ_OK);
    EXPECT_STREQ(signer.ident.szName, "Terry Taxpayer");
    // If return.txt stayed, the next round would find its name occupied, and the content would go
    // to a path in outPath instead of leaving it empty.
    fs::remove_all(base / "out");
    WqApiDestroyHandle(session, &h);
  }
}

TEST_F(WqOpenTest, KindsOfContentAndAnOccupiedName) {
  ASSERT_TRUE(made);
  content = "signed only\n";
  // Both files are made before the agency logs on, since each secure call logs the taxpayer on
  // again.
  const std::string signedOnly = secure("signed.txt", 2, 1, 0, false);
  const std::string transport = secure("keys.dat", 1, 1, 0, true, 4);
  become("agency", "Corvath Lodgment", "Corvath");
  Opened o = open(signedOnly);
  EXPECT_EQ(o.result, WQ_OK);
  EXPECT_EQ(o.status, 0x10u | 0x2u);
  EXPECT_EQ(text(base / "out" / "signed.txt"), content);
  o = open(transport);
  EXPECT_EQ(o.result, WQ_OK);
  // With flag 4 the status is 0x10 | 0x4, although the envelope option was on; the enveloped files
  // without the flag give 0x8 | 0x2.
  EXPECT_EQ(o.status, 0x10u | 0x4u);

  // A file of the name is there already: it stays, the content waits in
  // the file the path buffer names.
  writeFile(base / "out" / "signed.txt", {'o', 'l', 'd'});
  o = open(signedOnly);
  EXPECT_EQ(o.result, WQ_OK);
  EXPECT_EQ(text(base / "out" / "signed.txt"), "old");
  ASSERT_FALSE(o.outPath.empty());
  EXPECT_EQ(text(o.outPath), content);
  fs::remove(o.outPath);
}

TEST_F(WqOpenTest, RecipientsTheSenderAndTheDigestChoice) {
  ASSERT_TRUE(made);
  content = "for the agency\n";
  const std::string file = secure("return.txt", 2);
  // The sender is no recipient, but opens it through the recovery field.
  become("taxpayer", "Terry Taxpayer", "Taxpayers");
  EXPECT_EQ(open(file).result, WQ_NOT_A_RECIPIENT);
  const Opened recovered = open(file, true);
  EXPECT_EQ(recovered.result, WQ_OK);
  EXPECT_EQ(text(base / "out" / "return.txt"), content);
  fs::remove_all(base / "out");
  // A party without an encipherment key.
  become("authority", "Morvane Issuing Authority", "Morvane Test PKI");
  EXPECT_EQ(open(file).result, WQ_NOT_A_RECIPIENT);

  // The SHA-1 identifiers changed in place to another of five octets.
  Bytes der = readFile(file);
  // The pattern is a whole DER identifier: tag 6, length 5 and five octets. Changing only the last
  // octet keeps all lengths right, so the file still parses and fails on the choice of digest.
  const Bytes sha1 = {0x06, 0x05, 0x2B, 0x0E, 0x03, 0x02, 0x1A};
  int changed = 0;
  // The iterator is not moved on by hand. The altered octet ends the match at that place, so the
  // next search from there finds the following one; without the change the loop would never end.
  for (auto it = der.begin(); (it = std::search(it, der.end(), sha1.begin(), sha1.end())) != der.end(); ++changed)
    *(it + 6) = 0x1B;
  ASSERT_GT(changed, 0);
  writeFile(base / "changed.p7m", der);
  become("agency", "Corvath Lodgment", "Corvath");
  EXPECT_EQ(open((base / "changed.p7m").string()).result, WQ_BAD_DIGEST_CHOICE);
}

TEST_F(WqOpenTest, TrustDatesAndChangedContent) {
  ASSERT_TRUE(made);
  content = "trust me\n";
  const std::string file = secure("return.txt");
  become("agency", "Corvath Lodgment", "Corvath");
  // The trust file is kept so that it can be put back before the later openings; the empty section
  // written next leaves the root without a registered hash.
  const std::string trust = text(dir / "SMAPI.INI");
  writeFile(dir / "SMAPI.INI", {'[', 'H', 'A', 'S', 'H', 'S', ']', '\n'});
  Opened o = open(file);
  // An unregistered root does not fail the opening: the result stays WQ_OK and only bit 0x2000
  // tells of it.
  EXPECT_EQ(o.result, WQ_OK);
  EXPECT_TRUE(o.status & 0x2000) << std::hex << o.status;
  writeFile(dir / "SMAPI.INI", Bytes(trust.begin(), trust.end()));
  fs::remove_all(base / "out");

  fs::create_directories(base / "out");
  char name[512], outPath[512];
  WqFileStatus status = 0;
  // The call is made directly because open passes a null date. A moment in 2040 sets bit 0x20,
  // again with a result of WQ_OK.
  EXPECT_EQ(
      WqApiDeSecureFile(session, h, "20400101000000", file.c_str(), (base / "out").c_str(), name, outPath, &status),
      WQ_OK);
  EXPECT_TRUE(status & 0x20) << std::hex << status;
  fs::remove_all(base / "out");

  // A byte of the signed content changed.
  const std::string signedFile = secure("signed.txt", 1, 1, 0, false);
  become("agency", "Corvath Lodgment", "Corvath");
  Bytes der = readFile(signedFile);
  // Without an envelope the content's MIME header stands readable in the file, so a header field
  // can serve as the landmark for finding the body.
  const std::string mark = "Content-Transfer-Encoding";
  const auto at = std::search(der.begin(), der.end(), mark.begin(), mark.end());
  ASSERT_NE(at, der.end());
  const auto body = std::search(at, der.end(), std::begin("\r\n\r\n"), std::end("\r\n\r\n") - 1);
  // The match covers the four bytes of the blank line, so offset 5 is the second byte of the body.
  // It becomes 'A', or 'B' if it was 'A' already, so it differs in every case while the file keeps
  // its length.
  ASSERT_NE(body, der.end());
  *(body + 5) = *(body + 5) == 'A' ? 'B' : 'A';
  writeFile(base / "changed.p7m", der);
  EXPECT_NE(open((base / "changed.p7m").string()).result, WQ_OK);
}

TEST_F(WqOpenTest, CertificatesNewToTheStore) {
  ASSERT_TRUE(made);
  content = "with certificates\n";
  const std::string file = secure("return.txt");
  become("agency", "Corvath Lodgment", "Corvath");
  EXPECT_EQ(open(file).status & 0x1, 0u);
  fs::remove_all(base / "out");
  const WqCertIdent signer = identOf(kTaxpayerSign);
  // With the signer's certificate gone from the store, the one in the file counts as new: bit 0x1
  // is set and the handle holds it for reading.
  ASSERT_EQ(WqApiDeleteDbCert(session, &signer, 1), WQ_OK);
  const Opened o = open(file);
  EXPECT_EQ(o.result, WQ_OK);
  EXPECT_EQ(o.status, 0x8u | 0x2u | 0x1u);
  WqCertDetails d{};
  EXPECT_EQ(WqApiReadSecBlockCert(session, h, WQ_FIRST, WQ_KEYUSE_ANY, &d), WQ_OK);
  EXPECT_STREQ(d.ident.szName, "Terry Taxpayer");
  // One entry, as secure adds just the signer's certificate to the file.
  EXPECT_EQ(handle(h)->certificates.size(), 1u);
}

namespace {

// A SignedData file of the content under a name of our choosing, signed by
// the logged-on taxpayer.
std::string signedUnder(WqOpenTest& t, const char* mimeName) {
  const fs::path in = t.base / "named.txt", mime = t.base / "named.mime", out = t.base / "named.p7m";
  writeFile(in, {'h', 'i', '\n'});
  EXPECT_EQ(MimeEncodeFile(in.c_str(), mime.c_str(), 0, mimeName), MIME_OK);
  unsigned char digest[20];
  unsigned short digestLength = sizeof digest;
  // The digest is taken over the MIME file, not the bare input, and the same MIME file goes into
  // the build below; a digest of anything else would not match the content.
  EXPECT_EQ(WqDigestFile(*t.session, mime.c_str(), digest, &digestLength), WQ_OK);
  // SmSign has no key argument, so the key has to be selected before it.
  EXPECT_EQ(SmSelectKey(t.pod(), "TaxpayerSign", nullptr), 0);
  unsigned char signature[256];
  unsigned short signatureLength = sizeof signature;
  EXPECT_EQ(SmSign(t.pod(), digest, digestLength, 1, signature, &signatureLength), 0);
  SmClearErrors(t.pod());
  WqSecureParams params{};
  const WqCertIdent signer = identOf(kTaxpayerSign);
  std::memcpy(params.signerId, signer.issuerId, sizeof params.signerId);
  params.signerSerial = kTaxpayerSign.serial;
  params.digestChoice = 1;
  EXPECT_EQ(pkcs7BuildSignData(&params, mime.c_str(), signature, signatureLength, out.c_str(), 0, 1), P7_OK);
  return out.string();
}

}  // namespace

TEST_F(WqOpenTest, NamesStayInTheOutputFolder) {
  ASSERT_TRUE(made);
  // The taxpayer both signs and opens here: signedUnder needs the taxpayer's key, and a file
  // without an envelope needs no recipient.
  become("taxpayer", "Terry Taxpayer", "Taxpayers");
  const struct {
    const char* name;
    unsigned short result;
    // The last part of the name, after either kind of slash, is what lands in the folder. Names
    // that leave no usable part fail, and an empty string here means that no file is expected.
    const char* lands;
  } cases[] = {{"../../x", WQ_OK, "x"},
               {"c:\\dir\\y", WQ_OK, "y"},
               {"..", WQ_MIME_UNWRAP_FAILED, ""},
               {".", WQ_MIME_UNWRAP_FAILED, ""},
               {"dir/", WQ_MIME_UNWRAP_FAILED, ""}};
  for (const auto& c : cases) {
    const std::string file = signedUnder(*this, c.name);
    const Opened o = open(file);
    EXPECT_EQ(o.result, c.result) << c.name;
    if (*c.lands) {
      EXPECT_TRUE(fs::exists(base / "out" / c.lands)) << c.name;
    }
    // Counting the entries also catches a file under an unexpected name. The folder exists even
    // after a failure, because open creates it before the call.
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "out"), fs::directory_iterator()), *c.lands ? 1 : 0);
    fs::remove_all(base / "out");
  }
}

TEST_F(WqOpenTest, DamagedFilesFailWithoutHarm) {
  ASSERT_TRUE(made);
  // At this size the enciphered content needs a length of two octets, which the 0x82 at the end of
  // the search pattern relies on.
  content = std::string(3000, 'd');
  const std::string file = secure("return.txt");
  become("agency", "Corvath Lodgment", "Corvath");
  const Bytes good = readFile(file);
  // The enciphered content: after the cipher's identifier and its eight
  // zero octets, a [0] of a two-octet length.
  const Bytes cipher = {0x06, 0x05, 0x2B, 0x0E, 0x03, 0x02, 0x07, 0x04, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x82};
  const auto at = std::search(good.begin(), good.end(), cipher.begin(), cipher.end());
  ASSERT_NE(at, good.end());
  // The pattern has 19 bytes and the length two more, so the enciphered bytes start 21 after the
  // match. Length octets 0x0B and 0xB8 would give 11 * 256 + 184 = 3000.
  const std::size_t from = static_cast<std::size_t>(at - good.begin()) + cipher.size() + 2;
  const std::size_t length = static_cast<std::size_t>(*(at + cipher.size()) << 8 | *(at + cipher.size() + 1));
  ASSERT_LE(from + length, good.size());
  // The fixed seed draws the same numbers on every run.
  std::mt19937 random(2001);
  for (int i = 0; i < 24; ++i) {
    Bytes bad = good;
    if (i % 2) {
      // The remainder is below the full size, so at least one byte is cut off, and an empty file
      // is possible.
      bad.resize(random() % good.size());
    } else {
      // The XOR value runs from 1 to 255 and is never 0, so each stroke alters the byte it hits.
      // The strokes stay inside the enciphered content and leave the structure around it whole.
      for (int k = 0; k < 3; ++k) bad[from + random() % length] ^= static_cast<unsigned char>(1 + random() % 255);
    }
    writeFile(base / "bad.p7m", bad);
    EXPECT_NE(open((base / "bad.p7m").string()).result, WQ_OK) << i;
    fs::remove_all(base / "out");
  }
}

TEST_F(WqOpenTest, TheParseBoundsAndTheMimeForm) {
  ASSERT_TRUE(made);
  content = "parsed\n";
  const std::string der = secure("a.txt", 1, 1, 0), armoured = secure("b.txt", 1, 1, 1);
  const std::string contentPath = (base / "content").string();
  unsigned char signature[512];
  const struct {
    const std::string* file;
    int mimeFlag;
    // The room is the size offered for the signature, and the parse replaces it with the length
    // used. As 136 bytes are needed, 100 is refused. The middle rows give each form the other's
    // flag, and the two mismatches fail with different results.
    unsigned short room, result;
  } cases[] = {{&der, 0, 512, P7_OK},
               {&armoured, 1, 512, P7_OK},
               {&armoured, 0, 512, P7_MALFORMED},
               {&der, 1, 512, P7_INPUT},
               {&der, 0, 100, P7_SIGNATURE_TOO_LONG}};
  for (const auto& c : cases) {
    WqSecureParams params;
    unsigned short length = c.room;
    EXPECT_EQ(pkcs7ParseData(c.mimeFlag, c.file->c_str(), contentPath.c_str(), signature, &length, &params), c.result)
        << c.mimeFlag << " " << c.room;
    if (c.result == P7_OK) {
      EXPECT_EQ(params.contentKind, 2u);
      EXPECT_EQ(params.digestChoice, 1u);
      EXPECT_EQ(length, 136);  // the enciphered signature: 128 bytes and a block of padding
      EXPECT_NE(params.mrf.cryptogram, nullptr);
      EXPECT_EQ(params.firstRecipient.serial, kAgencyCrypt.serial);
      EXPECT_EQ(params.signerSerial, kTaxpayerSign.serial);
      EXPECT_STREQ(params.signerName, "Terry Taxpayer");
      EXPECT_STREQ(params.signerOrg, "Taxpayers");
    }
    // Freed after the failing rows too, and the pointers must be null afterwards whatever the
    // parse returned.
    pkcs7FreeParams(&params);
    EXPECT_EQ(params.certificates, nullptr);
    EXPECT_EQ(params.mrf.cryptogram, nullptr);
  }
}

}  // namespace wqtest::open_test
