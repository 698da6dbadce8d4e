// Securing a file over the test PKI: the taxpayer logged on, the signing
// key chosen, the chain of its certificate added and the agency as a
// recipient. The checks before the input is read, the stages of the file
// loops, and the files as openssl reads them.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qoutil/tempfile.h"
#include "security/securefile/tests/pkifixture.h"
#include "security/securefile/wqfile.h"
#include "security/securefile/wqkeys.h"

namespace wqtest::secure_test {

namespace {

struct ModuleCallsGuard {
  WqModuleCalls saved = WqModule;
  ~ModuleCallsGuard() { WqModule = saved; }
};

// The stages and lengths that the module was given.
std::vector<std::pair<int, unsigned short>> calls;
// Notes the stage and length, then passes the call on to SmDigest unchanged, so the digest is
// still computed and the file loop behaves as it does without the recorder.
short recordDigest(CPod* pod, int stage, const unsigned char* data, unsigned short length, unsigned char* out,
                   unsigned short* outLength) {
  calls.push_back({stage, length});
  return SmDigest(pod, stage, data, length, out, outLength);
}
// Adds to the same vector as recordDigest, so a test has to clear calls before it starts on the
// other kind of operation.
short recordEncipher(CPod* pod, int stage, const unsigned char* data, unsigned short length, unsigned char* out,
                     unsigned short* outLength) {
  calls.push_back({stage, length});
  return SmEncipher(pod, stage, data, length, out, outLength);
}
// Upper-case hexadecimal, used for the key given to openssl's -K. Taking the bytes as unsigned
// char keeps c >> 4 within 0 to 15 for bytes above 0x7F: 0xA5 gives digits[10] and digits[5], so
// "A5".
std::string hexOf(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The message of an ISO/IEC 9796-1 block: the message bytes stand at
// every second place from the right, each after its shadow; the first pair
// whose shadow differs marks the message's first byte.
std::string iso9796Message(std::string in) {
  static const unsigned char pi[16] = {0xE, 0x3, 0x5, 0x8, 0x9, 0x4, 0x2, 0xF, 0x0, 0xD, 0xB, 0x6, 0x7, 0xA, 0xC, 0x1};
  // The shadow of a byte replaces both of its halves through pi: 0x01 becomes pi[0] << 4 | pi[1],
  // which is 0xE3.
  auto shadow = [](unsigned char x) { return static_cast<unsigned char>(pi[x >> 4] << 4 | pi[x & 15]); };
  const std::size_t k = in.size();
  // A block of this form starts with the bits 01 and ends with the half-byte 6. Anything else
  // gives an empty string, which the caller sees as a missing cipher key.
  if (k < 2 || (in[0] & 0xC0) != 0x40 || (in[k - 1] & 0x0F) != 6) return "";
  // The last byte has lost its upper half to make room for the 6, but its shadow in the byte
  // before still holds it. The loop after this inverts pi to get it back; pi holds each of the 16
  // values once, so a match is found before 16.
  unsigned char high = 0;
  while (high < 16 && pi[high] != (static_cast<unsigned char>(in[k - 2]) >> 4)) ++high;
  // Rebuilds the last message byte in place so that it passes the shadow test below. With 0xE3
  // before a last byte of 0x16, high is 0 and the byte becomes 0x01, whose shadow is 0xE3 again.
  in[k - 1] = static_cast<char>(high << 4 | static_cast<unsigned char>(in[k - 1]) >> 4);
  // Goes through the pairs from the right, j being 0 for the last one. Matching pairs are passed
  // over until the first mismatch, which sets the length.
  for (std::size_t j = 0; j < k / 2; ++j) {
    if (shadow(static_cast<unsigned char>(in[k - 1 - 2 * j])) == static_cast<unsigned char>(in[k - 2 - 2 * j]))
      continue;
    std::string out;
    // The message is j + 1 bytes long and was walked backwards, so it is put together from the
    // leftmost pair down to the last byte.
    for (std::size_t i = j + 1; i-- > 0;) out += in[k - 1 - 2 * i];
    return out;
  }
  return "";
}

// Has the signature of both PKCS #7 builders, so it can replace either entry of WqModule. It
// creates no output and returns an error, which lets a test see how WqApiSecureFile reports a
// builder that fails.
unsigned short failingBuilder(WqSecureParams*, const char*, const unsigned char*, unsigned short, const char*,
                              unsigned int, int) {
  return P7_ENCODE;
}

// Works on one current handle, h, which prepare() fills in and secure() uses. Securing a file
// empties the handle's recipients and certificates, so a test calls prepare() again before it
// needs them another time.
struct WqSecureTest : PkiTest {
  short h = -1;
  // The taxpayer ready to secure a file for the agency.
  void prepare(unsigned int builderOption = 0) {
    // The ASSERT macros need a function returning void, and a failure leaves this function but not
    // the test that called it. The logon comes first because the signing key is chosen from the
    // logged-on party's keys.
    ASSERT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
    ASSERT_EQ(WqApiAllocateHandle(session, &h, builderOption), WQ_OK);
    WqKeyDetails key{};
    std::strcpy(key.szKeyName, "TaxpayerSign");
    ASSERT_EQ(WqApiSelectAuthKey(session, h, &key), WQ_OK);
    const WqCertIdent signer = identOf(kTaxpayerSign), agency = identOf(kAgencyCrypt);
    // Just the signer's certificate is named here, yet the signed file is later expected to carry
    // the root and the CA as well: the chain is added along with it.
    ASSERT_EQ(WqApiAddCertificate(session, h, &signer, 1), WQ_OK);
    ASSERT_EQ(WqApiAddRecipient(session, h, nullptr, &agency), WQ_OK);
  }
  // The name is relative to the test's folder and may hold a subfolder, which must exist for the
  // content to be written. The path is returned in either case.
  std::string input(const std::string& name, const std::string& content) {
    const fs::path p = base / name;
    writeFile(p, Bytes(content.begin(), content.end()));
    return p.string();
  }
  std::string out(const char* name = "lodge.p7m") const { return (base / name).string(); }
  // A file that cannot be opened reads as an empty string, so a failed openssl step shows up in
  // the comparison that follows.
  std::string text(const std::string& path) const {
    const Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
  }
  // Uses the handle in h at the time of the call and writes to the default out() name, which is
  // also the name that leftovers() looks beside.
  unsigned short secure(const std::string& in, int flags = 0, const char* date = nullptr) {
    return WqApiSecureFile(session, h, date, in.c_str(), out().c_str(), flags);
  }
  // Only the files the test made are in its folder: no temporary is left.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    // The dot after "lodge.p7m" in the search keeps the finished output itself from being counted;
    // names that continue after the dot are taken as temporaries.
    for (const auto& e : fs::directory_iterator(base))
      if (e.path().filename().string().find("lodge.p7m.") == 0) names.push_back(e.path().filename().string());
    return names;
  }
};

}  // namespace

TEST_F(WqSecureTest, ChecksBeforeAnythingIsRead) {
  ASSERT_TRUE(made);
  prepare();
  const std::string in = input("return.txt", "income 1000\n");
  const std::string missing = (base / "none.txt").string();
  // Both the flags and the input are wrong here. Getting the flags error shows that they are
  // checked before the file is opened, and the next two lines show that even this refusal empties
  // the handle's lists.
  EXPECT_EQ(WqApiSecureFile(session, h, nullptr, missing.c_str(), out().c_str(), 5), WQ_BAD_SECURE_FLAGS);
  EXPECT_TRUE(handle(h)->recipients.empty());
  EXPECT_TRUE(handle(h)->certificates.empty());
  // The refused call dropped the recipients and certificates, so the handle is set up anew for the
  // checks below.
  prepare();
  EXPECT_EQ(secure(in, 0, ""), WQ_NULL_ARGUMENT);
  EXPECT_EQ(WqApiSecureFile(session, h, nullptr, "", out().c_str(), 0), WQ_NULL_ARGUMENT);
  EXPECT_EQ(WqApiSecureFile(session, h + 5, nullptr, in.c_str(), out().c_str(), 0), WQ_BAD_HANDLE);
  EXPECT_EQ(WqApiSecureFile(nullptr, h, nullptr, in.c_str(), out().c_str(), 0), WQ_NO_SESSION);
  EXPECT_EQ(WqApiSecureFile(session, h, nullptr, missing.c_str(), out().c_str(), 0), WQ_MIME_WRAP_FAILED);

  // No signing key; envelope without recipients.
  short bare = -1;
  ASSERT_EQ(WqApiAllocateHandle(session, &bare, 0), WQ_OK);
  // This handle has neither recipients nor a signing key, and the recipients are reported first.
  // Adding one then brings the missing key to light.
  EXPECT_EQ(WqApiSecureFile(session, bare, nullptr, in.c_str(), out().c_str(), 0), WQ_NO_RECIPIENTS);
  const WqCertIdent agency = identOf(kAgencyCrypt);
  ASSERT_EQ(WqApiAddRecipient(session, bare, nullptr, &agency), WQ_OK);
  EXPECT_EQ(WqApiSecureFile(session, bare, nullptr, in.c_str(), out().c_str(), 0), WQ_NO_SIGNING_KEY);
  const int off = 0;
  // Turning enveloping off leaves signing on, so the call still asks for the key.
  ASSERT_EQ(WqApiSetSecurityOption(session, bare, WQ_OPTION_ENVELOPE, &off), WQ_OK);
  EXPECT_EQ(WqApiSecureFile(session, bare, nullptr, in.c_str(), out().c_str(), 0), WQ_NO_SIGNING_KEY);
  // Set directly to clear the signing mode as well. The key is still missing, but the absent mode
  // is reported before it.
  handle(bare)->flags = 0;
  EXPECT_EQ(WqApiSecureFile(session, bare, nullptr, in.c_str(), out().c_str(), 0), WQ_NO_SIGN_MODE);
  EXPECT_FALSE(fs::exists(out()));
}

TEST_F(WqSecureTest, TheStagesOfTheFileLoops) {
  ASSERT_TRUE(made);
  prepare();
  ModuleCallsGuard guard;
  WqModule.digest = recordDigest;
  WqModule.encipher = recordEncipher;
  using Calls = std::vector<std::pair<int, unsigned short>>;
  // Stage 4 is a whole file in one call; 1, 2 and 3 are the first, middle and last pieces. A read
  // that fills the 16384-byte piece does not show that the file has ended, so exactly 16384 bytes
  // take a first piece and an empty last one. 40000 bytes are two full pieces and 7232 more.
  const struct {
    std::size_t size;
    Calls digest;
  } cases[] = {{0, {{4, 0}}},
               {16383, {{4, 16383}}},
               {16384, {{1, 16384}, {3, 0}}},
               {16385, {{1, 16384}, {3, 1}}},
               {40000, {{1, 16384}, {2, 16384}, {3, 7232}}}};
  for (const auto& c : cases) {
    input("block", std::string(c.size, 'x'));
    calls.clear();
    unsigned char digest[20];
    // Goes in as 20, the size of the buffer, and must come back as 16, the length of the digest
    // made by default.
    unsigned short length = sizeof digest;
    EXPECT_EQ(WqDigestFile(*session, (base / "block").c_str(), digest, &length), WQ_OK);
    EXPECT_EQ(calls, c.digest) << c.size;
    EXPECT_EQ(length, 16);
  }
  // Enciphering takes pieces of 16376 bytes, a multiple of the 8-byte DES block. One byte is left
  // for the last stage and is padded to a block, so the output is 16376 + 8 = 16384 bytes.
  input("block", std::string(16377, 'y'));
  calls.clear();
  EXPECT_EQ(WqEncipherFile(*session, (base / "block").c_str(), (base / "block.enc").c_str()), WQ_OK);
  EXPECT_EQ(calls, (Calls{{1, 16376}, {3, 1}}));
  EXPECT_EQ(fs::file_size(base / "block.enc"), 16384u);
  // The null pointers do no harm here because the missing file is reported before a digest is
  // produced.
  EXPECT_EQ(WqDigestFile(*session, (base / "none").c_str(), nullptr, nullptr), WQ_DIGEST_OPEN);
  EXPECT_EQ(WqEncipherFile(*session, (base / "none").c_str(), (base / "x").c_str()), WQ_FILE_OPEN);
}

TEST_F(WqSecureTest, SignedDataAsOpensslReadsIt) {
  ASSERT_TRUE(made);
  // Choice 1 is expected to give MD5 and choice 2 SHA-1. Each round prepares the handle again,
  // since securing the file emptied its lists.
  for (int digestChoice : {1, 2}) {
    SCOPED_TRACE(digestChoice);
    prepare();
    ASSERT_EQ(WqApiSetSecurityOption(session, h, WQ_OPTION_DIGEST, &digestChoice), WQ_OK);
    const int off = 0;
    ASSERT_EQ(WqApiSetSecurityOption(session, h, WQ_OPTION_ENVELOPE, &off), WQ_OK);
    const std::string content = "The return of Terry Taxpayer\nincome 1000\n";
    // In the first round the folder does not exist yet, so this call writes nothing and serves to
    // get the path; the content is written once the folder has been created.
    const std::string in = input("folder/return.txt", "");
    fs::create_directories(base / "folder");
    input("folder/return.txt", content);
    ASSERT_EQ(secure(in), WQ_OK);
    // Recipients with enveloping off are dropped.
    EXPECT_TRUE(handle(h)->recipients.empty());
    EXPECT_TRUE(handle(h)->certificates.empty());
    EXPECT_TRUE(leftovers().empty());
    struct stat st;
    ASSERT_EQ(stat(out().c_str(), &st), 0);

    EXPECT_NE(run("openssl asn1parse -inform DER -in " + out()).find("pkcs7-signedData"), std::string::npos);
    const std::string mime = (base / "mime.txt").string();
    // The options -noverify and -nosigs make openssl extract the content without checking the
    // certificate or the signature. The signature's ISO 9796-1 padding is not what this command
    // expects, so it is checked by hand further down.
    run("openssl smime -verify -noverify -nosigs -inform DER -in " + out() + " -out " + mime + " 2>/dev/null");
    const std::string wrapped = text(mime);
    EXPECT_EQ(wrapped.rfind("MIME-Version: 1.0", 0), 0u) << wrapped;
    // The name in the header is without its folder: "folder/return.txt" is carried as
    // "return.txt".
    EXPECT_NE(wrapped.find("X-Content-Filename: return.txt"), std::string::npos) << wrapped;
    // The body starts after the first empty line, whichever line ending openssl wrote.
    const std::size_t body =
        wrapped.find("\r\n\r\n") != std::string::npos ? wrapped.find("\r\n\r\n") + 4 : wrapped.find("\n\n") + 2;
    writeFile(base / "body.b64", Bytes(wrapped.begin() + body, wrapped.end()));
    // The option -i makes base64 skip characters outside its alphabet, such as the carriage
    // returns of the MIME text.
    EXPECT_EQ(run("base64 -di " + (base / "body.b64").string()), content);
    const std::string certs = run("openssl pkcs7 -inform DER -print_certs -noout -in " + out());
    for (const char* cn : {"Morvane Test Root", "Morvane Test CA", "Terry Taxpayer"})
      EXPECT_NE(certs.find(cn), std::string::npos) << cn << certs;

    // The encrypted digest is the digest of the MIME text under ISO 9796-1.
    const std::string printed = run("openssl cms -cmsout -print -inform DER -in " + out());
    const std::size_t at = printed.find("signature:");
    ASSERT_NE(at, std::string::npos) << printed;
    // The signature is the last OCTET STRING of the file, as the signer's information closes the
    // SignedData and ends with the encrypted digest.
    const std::string raw = run("openssl asn1parse -inform DER -in " + out() + " | grep 'OCTET STRING' | tail -1");
    const std::size_t colon = raw.find("[HEX DUMP]:");
    ASSERT_NE(colon, std::string::npos) << raw;
    // "[HEX DUMP]:" is 11 characters long; what follows up to the end of the line is the signature
    // in hexadecimal.
    const std::string hexSignature = raw.substr(colon + 11, raw.find_first_of("\r\n", colon) - colon - 11);
    run("echo " + hexSignature + " | xxd -r -p > " + (base / "sig.bin").string());
    run("openssl x509 -inform DER -in " + (dir / "taxpayer-sign.der").string() + " -pubkey -noout > " +
        (base / "pub.pem").string());
    // With padding mode none, openssl applies the public key and returns the bare 128-byte block,
    // leaving the ISO 9796-1 structure in place for the checks below.
    const Bytes block = [&] {
      run("openssl pkeyutl -verifyrecover -pubin -inkey " + (base / "pub.pem").string() +
          " -pkeyopt rsa_padding_mode:none -in " + (base / "sig.bin").string() + " -out " +
          (base / "block.bin").string());
      return readFile(base / "block.bin");
    }();
    const std::string digestText =
        run(std::string("openssl dgst -") + (digestChoice == 1 ? "md5" : "sha1") + " -binary " + mime);
    const Bytes digest(digestText.begin(), digestText.end());
    ASSERT_EQ(block.size(), 128u);
    ASSERT_EQ(digest.size(), digestChoice == 1 ? 16u : 20u);
    EXPECT_EQ(block[0] & 0xC0, 0x40);
    EXPECT_EQ(block[127] & 0x0F, 6);
    const std::size_t n = digest.size();
    // Digest bytes stand at every second place from the right. For MD5, j = 1 compares block[125]
    // with digest[14] and j = 15 compares block[97] with digest[0]. The loop starts at 1 because
    // the last byte is altered.
    for (std::size_t j = 1; j < n; ++j) EXPECT_EQ(block[127 - 2 * j], digest[n - 1 - j]) << j;
    // The last byte keeps just the lower half of the digest's last byte, moved up: a digest ending
    // in 0xAB gives 0xB6 here.
    EXPECT_EQ(block[127] >> 4, digest[n - 1] & 0x0F);
    // Removed so that the next round cannot pass on this round's output.
    fs::remove(out());
  }
}

TEST_F(WqSecureTest, SignedAndEnvelopedDataAsOpensslReadsIt) {
  ASSERT_TRUE(made);
  prepare();
  // Longer than three 16384-byte pieces, so the first, middle and last stages of the file loops
  // all take part.
  const std::string in = input("return.txt", std::string(50000, 'r'));
  ASSERT_EQ(secure(in), WQ_OK);
  EXPECT_TRUE(handle(h)->recipients.empty());
  EXPECT_NE(run("openssl asn1parse -inform DER -in " + out()).find("pkcs7-signedAndEnvelopedData"), std::string::npos);
  const std::string printed = run("openssl pkcs7 -inform DER -print -noout -in " + out());
  // The agency's RecipientInfo (named by its authority's identifier), then
  // the message recovery field's; DES in CBC with a zero IV.
  const std::size_t first = printed.find("enc_key:"), second = printed.find("enc_key:", first + 1);
  EXPECT_NE(first, std::string::npos) << printed;
  EXPECT_NE(second, std::string::npos);
  // Two recipients and no third: the agency and the recovery field.
  EXPECT_EQ(printed.find("enc_key:", second + 1), std::string::npos);
  EXPECT_NE(printed.find("des-cbc"), std::string::npos);
  EXPECT_NE(printed.find("0000 - 00 00 00 00 00 00 00 00"), std::string::npos) << printed;
  EXPECT_NE(printed.find("rsaEncryption"), std::string::npos);
  // The agency's certificate (serial 0x3004), then the taxpayer's own
  // encipherment certificate (0x3002) of the recovery field.
  const std::size_t agencySerial = printed.find("serial: 12292"), ownSerial = printed.find("serial: 12290");
  // openssl prints serials in decimal; 0x3004 is 12288 + 4 = 12292.
  EXPECT_NE(agencySerial, std::string::npos);
  EXPECT_NE(ownSerial, std::string::npos);
  EXPECT_LT(agencySerial, ownSerial);
  const std::string certs = run("openssl pkcs7 -inform DER -print_certs -noout -in " + out());
  EXPECT_NE(certs.find("Terry Taxpayer"), std::string::npos);

  // Two-key triple DES, and the Base64 form.
  short b = -1;
  ASSERT_EQ(WqApiAllocateHandle(session, &b, 1), WQ_OK);
  std::swap(h, b);
  prepare(1);
  const int sixteen = 2;
  ASSERT_EQ(WqApiSetSecurityOption(session, h, WQ_OPTION_CIPHER_KEY, &sixteen), WQ_OK);
  const WqCertIdent agency = identOf(kAgencyCrypt);
  ASSERT_EQ(WqApiAddRecipient(session, h, nullptr, &agency), WQ_OK);
  // Called directly because secure() writes to the default name, which holds the first file.
  ASSERT_EQ(WqApiSecureFile(session, h, nullptr, in.c_str(), out("lodge.b64").c_str(), 0), WQ_OK);
  const std::string armoured = text(out("lodge.b64"));
  EXPECT_EQ(armoured.rfind("MIME-Version: 1.0", 0), 0u);
  const std::size_t crlf = armoured.find("\r\n\r\n"),
                    body = crlf != std::string::npos ? crlf + 4 : armoured.find("\n\n") + 2;
  // If neither kind of empty line is found, npos + 2 wraps round to 1, and this check stops the
  // test before the body is cut at a wrong place.
  ASSERT_GT(body, 2u);
  writeFile(base / "body.b64", Bytes(armoured.begin() + body, armoured.end()));
  run("base64 -di " + (base / "body.b64").string() + " > " + out("lodge.der"));
  EXPECT_NE(run("openssl pkcs7 -inform DER -print -noout -in " + out("lodge.der")).find("des-ede"), std::string::npos);
  // The agency is named by its authority's identifier, the taxpayer's own
  // key by its carried certificate.
  EXPECT_NE(printed.find("1.2.36.1.3.2"), std::string::npos);
}

TEST_F(WqSecureTest, TheAgencyDeciphersWithOpenssl) {
  ASSERT_TRUE(made);
  for (int keyOption : {1, 2}) {
    SCOPED_TRACE(keyOption);
    prepare();
    ASSERT_EQ(WqApiSetSecurityOption(session, h, WQ_OPTION_CIPHER_KEY, &keyOption), WQ_OK);
    // The cipher key is made with the first recipient: add it again under
    // the handle's key length.
    WqClearRecipients(*handle(h));
    const WqCertIdent agency = identOf(kAgencyCrypt);
    ASSERT_EQ(WqApiAddRecipient(session, h, nullptr, &agency), WQ_OK);
    const std::string in = input("return.txt", "income 1000\nexpenses 10\n");
    ASSERT_EQ(secure(in), WQ_OK);

    // The agency's encryptedKey and the encrypted content, as our reader
    // takes them out of the file.
    CTempFile encrypted;
    ContentInfo info;
    // Has the reader put the encrypted content into the temporary file, from which it is read back
    // below.
    info.dataFile = &encrypted;
    std::ifstream file(out(), std::ios::binary);
    ASSERT_EQ(info.Read(file, nullptr, TAG::EXPLICIT), 0);
    info.dataFile = nullptr;
    // The type has to be checked before the cast on the next line, which does no checking of its
    // own.
    ASSERT_EQ(info.type(), ContentInfo::signedAndEnvelopedData);
    auto* sed = static_cast<SignedAndEnvelopedData*>(info.contentPtr());
    // The agency was added as the recipient and stands before the recovery field, so the first
    // entry is the one its private key opens.
    auto* first = static_cast<RecipientInfo*>(sed->recipientInfos.getFirst());
    const CDataBlock& key = first->encryptedKey.m_contents;
    writeFile(base / "ek.bin", Bytes(key.data(), key.data() + key.length()));
    // Reading goes through the descriptor from its current position, which is past the content
    // once that has been written.
    encrypted.rewind();
    Bytes content;
    unsigned char piece[4096];
    for (ssize_t n; (n = ::read(encrypted.fd(), piece, sizeof piece)) > 0;)
      content.insert(content.end(), piece, piece + n);
    writeFile(base / "content.bin", content);

    // Raised to the agency's d and de-padded (ISO/IEC 9796-1): the
    // cryptogram, whose item 2 holds the cipher key.
    const std::string block = run("openssl pkeyutl -decrypt -pkeyopt rsa_padding_mode:none -inkey " +
                                  (dir / "agency-crypt.key").string() + " -in " + (base / "ek.bin").string());
    const std::string cryptogram = iso9796Message(block);
    std::string cipherKey;
    // Each item is a tag byte, a length byte and the value. An item 02 08 with eight bytes gives
    // 16 hexadecimal digits and moves on by 10. The condition makes sure that both header bytes
    // are there.
    for (std::size_t at = 0; at + 2 <= cryptogram.size();) {
      const unsigned char tag = cryptogram[at], n = cryptogram[at + 1];
      if (tag == 2) cipherKey = hexOf(cryptogram.substr(at + 2, n));
      at += 2 + n;
    }
    ASSERT_EQ(cipherKey.size(), keyOption == 1 ? 16u : 32u) << hexOf(cryptogram);
    const std::string mime = (base / "expected.mime").string();
    // The library's own MIME encoder makes the expected text under the same file name, so the
    // deciphered content can be compared byte for byte.
    ASSERT_EQ(MimeEncodeFile(in.c_str(), mime.c_str(), 0, "return.txt"), MIME_OK);
    // Single DES lives in OpenSSL's legacy provider. Naming a provider stops the default one from
    // loading by itself, so both are given.
    const std::string clear =
        run(std::string("openssl enc -d ") + (keyOption == 1 ? "-des-cbc" : "-des-ede-cbc") + " -K " + cipherKey +
            " -iv 0000000000000000 -provider legacy -provider default -in " + (base / "content.bin").string());
    EXPECT_EQ(clear, text(mime));
    fs::remove(out());
  }
}

TEST_F(WqSecureTest, KeyTransportFilesAndAFailingBuilder) {
  ASSERT_TRUE(made);
  prepare();
  const std::string in = input("keys.dat", "key records");
  ASSERT_EQ(secure(in, 4), WQ_OK);
  // Signed only, and enveloping stays off.
  EXPECT_NE(run("openssl asn1parse -inform DER -in " + out()).find("pkcs7-signedData"), std::string::npos);
  EXPECT_FALSE(handle(h)->flags & WqHandle::kEnvelope);
  const std::string mime = (base / "mime.txt").string();
  run("openssl smime -verify -noverify -nosigs -inform DER -in " + out() + " -out " + mime + " 2>/dev/null");
  EXPECT_NE(text(mime).find("application/x_private_key_transport_file"), std::string::npos) << text(mime);
  // Removed so that the check at the end shows that the failing builders left no output.
  fs::remove(out());

  ModuleCallsGuard guard;
  WqModule.buildSignEnvData = failingBuilder;
  WqModule.buildSignData = failingBuilder;
  // A fresh handle has enveloping on, which the first failure needs in order to go through the
  // enveloping builder.
  prepare();
  EXPECT_EQ(secure(in), WQ_BUILD_ENVELOPED_FAILED);
  EXPECT_TRUE(handle(h)->recipients.empty());
  const int off = 0;
  ASSERT_EQ(WqApiSetSecurityOption(session, h, WQ_OPTION_ENVELOPE, &off), WQ_OK);
  // The same handle serves again. The failed call emptied its recipients, but the signing key is
  // still chosen, or WQ_NO_SIGNING_KEY would come back.
  EXPECT_EQ(secure(in), WQ_BUILD_SIGNED_FAILED);
  EXPECT_FALSE(fs::exists(out()));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(WqSecureTest, TheBuilderWritesNothingWhenItFails) {
  ASSERT_TRUE(made);
  // A certificate node that does not read: no output, no temporary.
  unsigned char junk[8] = {0x30, 0x10, 1, 2, 3, 4, 5, 6};
  WqCertNode node{junk, sizeof junk, nullptr};
  WqSecureParams params{};
  params.certificates = &node;
  params.digestChoice = 1;
  const std::string in = input("content", "abc");
  const unsigned char signature[4] = {1, 2, 3, 4};
  EXPECT_EQ(pkcs7BuildSignData(&params, in.c_str(), signature, 4, out().c_str(), 0, 1), P7_BAD_CERTIFICATE);
  // Taken out again so that the next failure comes from the digest choice alone; 3 is outside the
  // choices 1 and 2.
  params.certificates = nullptr;
  params.digestChoice = 3;
  EXPECT_EQ(pkcs7BuildSignData(&params, in.c_str(), signature, 4, out().c_str(), 0, 1), P7_BAD_CHOICE);
  params.digestChoice = 1;
  params.signerId[0] = 0x2A;
  EXPECT_EQ(pkcs7BuildSignData(&params, (base / "none").c_str(), signature, 4, out().c_str(), 0, 1), P7_CONTENT_OPEN);
  EXPECT_EQ(pkcs7BuildSignEnvData(&params, in.c_str(), signature, 4, out().c_str(), 0, 1), P7_NO_RECIPIENT);
  EXPECT_FALSE(fs::exists(out()));
  EXPECT_TRUE(leftovers().empty());
  // The same parameters and signature now succeed, which shows that the failures above came from
  // the one thing changed each time. The four signature bytes are made up: the builder stores them
  // without checking them.
  EXPECT_EQ(pkcs7BuildSignData(&params, in.c_str(), signature, 4, out().c_str(), 0, 1), P7_OK);
  EXPECT_TRUE(fs::exists(out()));
}

}  // namespace wqtest::secure_test
