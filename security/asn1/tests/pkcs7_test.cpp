// The PKCS #7 content types: the data content through the caller's
// temporary file, the structured contents, the certificate choice, the
// bounded copying of declared content lengths, and OpenSSL reading ours and
// ours reading OpenSSL's.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"
#include "security/asn1/tests/x509der.h"

// Under AddressSanitizer, any allocation beyond 256 MB stops the test
// program: a declared content length must never become an allocation.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
#endif

namespace pkcs7_test {

namespace {

// A whole element, tag and length included, so it can go straight into element() as a child. The
// nine content octets spell 1.2.840.113549.1.7.1: 2A is 1*40+2, 86 48 is 6*128+72 = 840, and 86 F7
// 0D is 6*16384+119*128+13 = 113549.
const Bytes kDataOid = hex("06 09 2A 86 48 86 F7 0D 01 07 01");
const Bytes kSignedDataOid = hex("06 09 2A 86 48 86 F7 0D 01 07 02");

// A temporary file holding the octets, positioned at its start.
std::unique_ptr<CTempFile> fileWith(const Bytes& octets) {
  auto f = std::make_unique<CTempFile>();
  EXPECT_TRUE(f->isOpen());
  if (!octets.empty()) {
    // One write must take every octet; a short write fails the test. The check is EXPECT because
    // ASSERT returns without a value and cannot stand in a function that returns one.
    EXPECT_EQ(::write(f->fd(), octets.data(), octets.size()), ssize_t(octets.size()));
  }
  f->rewind();
  return f;
}

// Reads through the descriptor from the start to the end, 4096 octets at a time. It leaves the
// file positioned at its end, so a test that then writes a message out of the same file must call
// rewind() first. A read error ends the loop just as the end of the file does.
Bytes contentsOf(CTempFile& f) {
  f.rewind();
  Bytes out;
  unsigned char buf[4096];
  for (ssize_t n; (n = ::read(f.fd(), buf, sizeof buf)) > 0;) out.insert(out.end(), buf, buf + n);
  return out;
}

Bytes testCertificate() { return certificateOf(TbsCert().der()); }

}  // namespace

TEST(ContentInfoTest, DataContentWritesAndReadsThroughTheFile) {
  auto in = fileWith(bytes("abc"));
  ContentInfo info;
  info.setType(ContentInfo::data);
  info.dataFile = in.get();
  info.dataLength = 3;
  // Traced from the inside: 04 03 and "abc" make 5 octets, A0 05 before them makes 7, the
  // identifier adds 11, which gives the length 0x12 = 18, and the outer header brings the total to
  // 20.
  const Bytes expected = hex("30 12 06 09 2A 86 48 86 F7 0D 01 07 01 A0 05 04 03 61 62 63");
  EXPECT_EQ(info.GetDERLengths().GetTotal(), 20u);
  EXPECT_EQ(toHex(encode(info)), toHex(expected));

  auto out = fileWith({});
  ContentInfo read;
  read.dataFile = out.get();
  ASSERT_EQ(decode(read, expected), 0);
  EXPECT_EQ(read.type(), ContentInfo::data);
  EXPECT_TRUE(read.contentPresent);
  // Data content has no object of its own: its octets went to dataFile and only their count stays
  // in dataLength. Code that uses contentPtr() must therefore expect null for this type.
  EXPECT_EQ(read.contentPtr(), nullptr);
  EXPECT_EQ(read.dataLength, 3u);
  EXPECT_EQ(str(contentsOf(*out)), "abc");
}

TEST(ContentInfoTest, KindsWithoutContent) {
  ContentInfo info;
  info.setType(ContentInfo::dataNoContent);
  EXPECT_EQ(toHex(encode(info)), toHex(element(0x30, {kDataOid})));
  // The 11 octets of the identifier and the 2 of the SEQUENCE header; nothing is counted for a
  // content.
  EXPECT_EQ(info.GetDERLengths().GetTotal(), 13u);

  // The signed-data identifier alone: no content object is left behind.
  ContentInfo read;
  ASSERT_EQ(decode(read, element(0x30, {kSignedDataOid})), 0);
  // The type follows from what was read and not from the identifier alone: signed-data without a
  // content comes back as dataNoContent.
  EXPECT_EQ(read.type(), ContentInfo::dataNoContent);
  EXPECT_FALSE(read.contentPresent);
  EXPECT_EQ(read.contentPtr(), nullptr);

  // Any other kind leaves the content as it was and makes the kind noType.
  info.setType(ContentInfo::signedData);
  ASN1Object* content = info.contentPtr();
  // setType() itself creates the content object that matches the kind. The pointer is kept so that
  // the check below can tell whether the same object is still there.
  ASSERT_NE(dynamic_cast<SignedData*>(content), nullptr);
  info.setType(static_cast<ContentInfo::Type>(7));
  EXPECT_EQ(info.type(), ContentInfo::noType);
  EXPECT_EQ(info.contentPtr(), content);
}

// An element that cannot be the content is no error: the read returns 0 and stops in front of it.
// In the second case the message has 16 octets, the last element 3, so the stream must stand at
// 13.
TEST(ContentInfoTest, ContentThatIsNotReadStaysInTheStream) {
  const Bytes zero = hex("A0 03 04 01 00");
  const Bytes other = hex("04 01 00");
  struct Case {
    const char* what;
    Bytes oid;
    Bytes after;
  } cases[] = {
      {"unknown content type", oidElement("1.2.840.113549.1.7.3"), zero},
      {"data followed by no [0]", kDataOid, other},
  };
  for (const Case& c : cases) {
    const Bytes der = element(0x30, {c.oid, c.after});
    auto f = fileWith({});
    ContentInfo read;
    read.dataFile = f.get();
    // Starts at a value no position can have, so a decode that never reports where it stopped
    // fails the comparison.
    long long stop = -1;
    EXPECT_EQ(decode(read, der, &stop), 0) << c.what;
    EXPECT_FALSE(read.contentPresent) << c.what;
    EXPECT_EQ(stop, static_cast<long long>(der.size() - c.after.size())) << c.what;
  }
}

TEST(ContentInfoTest, MalformedDataContents) {
  auto f = fileWith({});
  // Each input has a valid identifier and fails only inside the [0]. Tag 24 is an OCTET STRING
  // with the constructed bit 0x20 set, which BER allows and DER does not; 04 09 announces nine
  // octets where three follow.
  struct Case {
    const char* what;
    Bytes der;
  } cases[] = {
      {"constructed OCTET STRING", element(0x30, {kDataOid, hex("A0 07 24 05 04 03 61 62 63")})},
      {"[0] holding an INTEGER", element(0x30, {kDataOid, hex("A0 03 02 01 05")})},
      {"OCTET STRING longer than the input", element(0x30, {kDataOid, hex("A0 05 04 09 61 62 63")})},
  };
  for (const Case& c : cases) {
    ContentInfo read;
    read.dataFile = f.get();
    EXPECT_EQ(decode(read, c.der), 254) << c.what;
  }
  // No data file to take the content.
  ContentInfo noFile;
  // These are the octets that the first test reads with success; the only difference is that
  // dataFile was not set.
  EXPECT_EQ(decode(noFile, element(0x30, {kDataOid, hex("A0 05 04 03 61 62 63")})), 254);
}

TEST(ContentInfoTest, DataFileShorterThanTheLengthOrMissing) {
  auto f = fileWith(bytes("abcd"));
  ContentInfo info;
  info.setType(ContentInfo::data);
  info.dataFile = f.get();
  info.dataLength = 10;
  ParseStatus st;
  // The length written in the header comes from dataLength, here 10, while the file can supply
  // only 4 octets. The mismatch has to come back through the status, since a message cut short
  // would carry a wrong length.
  writeOf(info, nullptr, TAG::EXPLICIT, &st);
  EXPECT_EQ(st, 254);

  // Type and length stay as they were, so this failure comes from the missing file alone.
  info.dataFile = nullptr;
  writeOf(info, nullptr, TAG::EXPLICIT, &st);
  EXPECT_EQ(st, 254);
}

// A declared length of 2 GiB over a short input: refused from the
// stream's size when it can tell, else when the stream runs dry, and never
// taken as the size of a buffer (see __asan_default_options above).
TEST(ContentInfoTest, HugeDeclaredLengthOverAShortInput) {
  // The innermost length, 80 00 00 00, announces 2147483648 octets, and just three follow. Built
  // by hand because element() would put in the true length.
  const Bytes der =
      hex("30 84 80 00 00 14 06 09 2A 86 48 86 F7 0D 01 07 01 A0 84 80 00 00 06 04 84 80 00 00 00 61 62 63");
  auto f = fileWith({});
  {
    ContentInfo read;
    read.dataFile = f.get();
    EXPECT_EQ(decode(read, der), 254);
  }
  {
    ContentInfo read;
    read.dataFile = f.get();
    // The same octets through a stream whose size the reader cannot ask for, so it has to notice
    // the end while copying. Read() is called directly here because decode() takes octets and not
    // a stream.
    NoSeekBuf buf(der);
    std::istream in(&buf);
    EXPECT_EQ(read.Read(in, nullptr, TAG::EXPLICIT), 254);
  }
  // The encrypted content too.
  EncryptedContentInfo enc;
  enc.dataFile = f.get();
  // Here element() gives the outer SEQUENCE its true length, so only the encrypted content's own
  // length is false: 2 GiB announced, one octet present.
  const Bytes encDer = element(0x30, {kDataOid, hex("30 07 06 05 2B 0E 03 02 07"), hex("80 84 80 00 00 00 61")});
  NoSeekBuf buf(encDer);
  std::istream in(&buf);
  EXPECT_EQ(enc.Read(in, nullptr, TAG::EXPLICIT), 254);
}

TEST(ContentInfoTest, CopiesOwnTheirContent) {
  // Declared outside the block so that it outlives both objects it is compared with.
  auto copy = std::make_unique<ContentInfo>();
  {
    ContentInfo original;
    original.setType(ContentInfo::signedData);
    static_cast<SignedData*>(original.contentPtr())->version.setValue(1);
    ContentInfo assigned;
    // Gives the target a content of another kind first, so the assignment has to replace an
    // existing object and not just fill an empty one.
    assigned.setType(ContentInfo::signedAndEnvelopedData);
    assigned = original;
    *copy = ContentInfo(original);
    // Different addresses show that copying and assigning each make a new content object instead
    // of taking over the pointer, which would dangle or be freed twice once one owner is gone.
    EXPECT_NE(copy->contentPtr(), original.contentPtr());
    EXPECT_NE(assigned.contentPtr(), original.contentPtr());
    EXPECT_EQ(toHex(encode(assigned)), toHex(encode(original)));
  }
  // The original and the assigned one are gone; the copy still writes.
  ASSERT_NE(dynamic_cast<SignedData*>(copy->contentPtr()), nullptr);
  // The value set through the original before copying must have come along, not merely an object
  // of the right type.
  EXPECT_EQ(static_cast<SignedData*>(copy->contentPtr())->version.getValue(), 1);
  EXPECT_FALSE(encode(*copy).empty());
}

TEST(EncryptedContentInfoTest, RoundTripAndMissingContent) {
  // Length 0x11 = 17: the identifier takes 7 octets and the OCTET STRING parameter, the
  // eight-octet initialisation vector, takes 10.
  const Bytes algorithm = hex("30 11 06 05 2B 0E 03 02 07 04 08 01 02 03 04 05 06 07 08");
  auto in = fileWith(hex("DE AD BE EF"));
  EncryptedContentInfo info;
  info.setType(ContentInfo::data);
  ASSERT_EQ(decode(info.contentEncryptionAlgorithm, algorithm), 0);
  info.dataFile = in.get();
  info.dataLength = 4;
  // The encrypted content is tagged implicitly: 80 replaces the OCTET STRING tag, so the octets
  // follow at once. Plain data content is tagged explicitly instead and keeps its 04 inside an A0.
  const Bytes expected = element(0x30, {kDataOid, algorithm, hex("80 04 DE AD BE EF")});
  EXPECT_EQ(info.GetDERLengths().GetTotal(), expected.size());
  EXPECT_EQ(toHex(encode(info)), toHex(expected));

  auto out = fileWith({});
  EncryptedContentInfo read;
  read.dataFile = out.get();
  ASSERT_EQ(decode(read, expected), 0);
  EXPECT_EQ(read.dataLength, 4u);
  EXPECT_EQ(toHex(contentsOf(*out)), "DE AD BE EF");

  EncryptedContentInfo wrongTag;
  wrongTag.dataFile = out.get();
  // A0 differs from the expected 80 only in the constructed bit, yet it is another identifier. The
  // status is 2, the one for an element that is not there, and not the 254 given for contents that
  // are broken.
  EXPECT_EQ(decode(wrongTag, element(0x30, {kDataOid, algorithm, hex("A0 04 DE AD BE EF")})), 2);
}

TEST(ExtendedCertificateOrCertificateTest, ChoiceByIdentifier) {
  const Bytes certificate = testCertificate();
  // Five empty BIT STRINGs (each just the octet that counts unused bits), the INTEGER 7 and a
  // one-octet OCTET STRING, under a private-class constructed tag.
  const Bytes edifact = element(0xE0, {hex("03 01 00 03 01 00 03 01 00 03 01 00 03 01 00 02 01 07 04 01 AA")});
  const Bytes extended = hex("A0 03 02 01 00");
  struct Case {
    Bytes der;
    int choice;
  } cases[] = {{certificate, 0}, {extended, 1}, {edifact, 2}};
  // The first octet alone selects the alternative: 30 gives 0, A0 gives 1 and E0 gives 2. A choice
  // has no tag of its own, which is why it is read and written with BODY_ONLY.
  for (const Case& c : cases) {
    std::istringstream in(str(c.der));
    ExtendedCertificateOrCertificate e;
    ASSERT_EQ(e.Read(in, nullptr, TAG::BODY_ONLY), 0) << c.choice;
    EXPECT_EQ(e.choice, c.choice);
    EXPECT_EQ(e.GetDERLengths().GetTotal(), c.der.size());
    EXPECT_EQ(toHex(writeOf(e, nullptr, TAG::BODY_ONLY)), toHex(c.der));
  }
  // A SET, 31 00, begins none of the three alternatives, so the read is refused instead of falling
  // back on one of them.
  std::istringstream in(str(element(0x31, {})));
  ExtendedCertificateOrCertificate e;
  EXPECT_EQ(e.Read(in, nullptr, TAG::BODY_ONLY), 254);
}

TEST(SignedDataTest, CertificatesSetAndOptionalMembers) {
  const Bytes certificate = testCertificate();
  auto* choice = new ExtendedCertificateOrCertificate;
  ASSERT_EQ(decode(choice->certificate, certificate), 0);
  // Decoding straight into the member does not go through the choice's own Read(), so the
  // alternative to be written has to be named by hand.
  choice->SetChoice(ExtendedCertificateOrCertificate::certificateChoice);
  ExtendedCertificatesAndCertificates set;
  // The set takes the object over, so it must come from the heap and is not deleted here.
  set.addObject(choice);
  EXPECT_EQ(toHex(encode(set)), toHex(element(0x31, {certificate})));

  SignedData signedData;
  signedData.version.setValue(1);
  signedData.contentInfo.setType(ContentInfo::dataNoContent);
  // Version 1, an empty set of digest algorithms, the content info, and an empty set of signers.
  // The two empty sets are still written as 31 00 because these members are not optional.
  const Bytes bare = element(0x30, {hex("02 01 01 31 00"), element(0x30, {kDataOid}), hex("31 00")});
  EXPECT_EQ(toHex(encode(signedData)), toHex(bare));

  signedData.certificates = set;
  // The presence flag is a separate member that goes with the set; code that builds a message by
  // hand fills the set and raises the flag.
  signedData.certificatesPresent = 1;
  // Inside SignedData the set's own tag 31 gives way to the implicit [0], A0. Written alone, as
  // above, the same set starts with 31.
  const Bytes withCerts =
      element(0x30, {hex("02 01 01 31 00"), element(0x30, {kDataOid}), element(0xA0, {certificate}), hex("31 00")});
  EXPECT_EQ(toHex(encode(signedData)), toHex(withCerts));
  EXPECT_EQ(signedData.GetDERLengths().GetTotal(), withCerts.size());

  SignedData read;
  ASSERT_EQ(decode(read, withCerts), 0);
  EXPECT_TRUE(read.certificatesPresent);
  // After the certificates comes 31, the signers' tag, and not the [1] of the revocation lists, so
  // the reader must pass over that member without consuming anything.
  EXPECT_FALSE(read.crlsPresent);
  ASSERT_EQ(read.certificates.count(), 1u);
  auto* first = static_cast<ExtendedCertificateOrCertificate*>(read.certificates.getFirst());
  EXPECT_TRUE(first->certificate.readComplete);
  EXPECT_EQ(toHex(encode(read)), toHex(withCerts));
}

TEST(SignerInfoTest, AttributesAreOptionalAndKeptRaw) {
  const Bytes issuerAndSerial = element(0x30, {commonName("Morvane CA"), hex("02 01 05")});
  const Bytes sha1 = hex("30 09 06 05 2B 0E 03 02 1A 05 00");
  const Bytes rsa = hex("30 0D 06 09 2A 86 48 86 F7 0D 01 01 01 05 00");
  const Bytes attributes =
      element(0xA0, {element(0x30, {oidElement("1.2.840.113549.1.9.3"), element(0x31, {kDataOid})})});
  // An INTEGER is not an attribute, yet it has to be read and come back unchanged: the contents of
  // these members are not interpreted.
  const Bytes unsignedAttributes = hex("A1 03 02 01 09");
  struct Case {
    const char* what;
    Bytes der;
    int authenticated;
    int unauthenticated;
  } cases[] = {
      {"no attributes", element(0x30, {hex("02 01 01"), issuerAndSerial, sha1, rsa, hex("04 02 AB CD")}), 0, 0},
      {"both sets",
       element(0x30, {hex("02 01 01"), issuerAndSerial, sha1, attributes, rsa, hex("04 02 AB CD"), unsignedAttributes}),
       1, 1},
  };
  for (const Case& c : cases) {
    SignerInfo info;
    ASSERT_EQ(decode(info, c.der), 0) << c.what;
    // The optional [0] stands between two SEQUENCEs, the digest algorithm and the encryption
    // algorithm, so its tag A0 against 30 is all that tells the reader whether it is there.
    EXPECT_EQ(info.authenticatedAttributesPresent, c.authenticated) << c.what;
    EXPECT_EQ(info.unauthenticatedAttributesPresent, c.unauthenticated) << c.what;
    EXPECT_EQ(info.GetDERLengths().GetTotal(), c.der.size()) << c.what;
    EXPECT_EQ(toHex(encode(info)), toHex(c.der)) << c.what;
  }
}

// ---- against OpenSSL ----

namespace {

const std::string kPkcs7Vectors = "/usr/lib/python3/dist-packages/cryptography_vectors/pkcs7";

// One folder with a key and a self-signed certificate for the suite.
class Pkcs7Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = std::make_unique<ScratchDir>();
    // With -nodes the key is stored without a passphrase and -subj supplies the name, so the tool
    // has nothing to ask for and cannot wait for input.
    ToolRun r = openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", path("key.pem"), "-out",
                         path("cert.pem"), "-subj", "/CN=Morvane Signer", "-days", "2"});
    ASSERT_EQ(r.status, 0) << "the openssl tool (scripts/install-deps installs it): " << r.err;
    r = openssl({"x509", "-in", path("cert.pem"), "-outform", "DER", "-out", path("cert.der")});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string path(const char* name) { return *s_dir / name; }
  static ToolRun openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runTool(argv, *s_dir);
  }
  static Bytes certificateDer() { return bytes(readFile(s_dir->path() / "cert.der")); }

  // The certificate as the one element of a certificates set.
  static void addCertificate(ExtendedCertificatesAndCertificates& set) {
    auto* choice = new ExtendedCertificateOrCertificate;
    ASSERT_EQ(decode(choice->certificate, certificateDer()), 0);
    choice->SetChoice(ExtendedCertificateOrCertificate::certificateChoice);
    set.addObject(choice);
  }

  // Static because the framework makes a new fixture object for every test, while the folder has
  // to last from the first test to the last.
  static std::unique_ptr<ScratchDir> s_dir;
};

std::unique_ptr<ScratchDir> Pkcs7Interop::s_dir;

// Gives the same octets on every run, so a failure can be repeated. Unsigned arithmetic wraps
// modulo 2^32, and the shift takes bits 16 to 23 because the low bits of such a generator repeat
// quickly. The first octet is DC, from the state D3DC167E.
std::string randomData(std::size_t n) {
  std::string s(n, '\0');
  unsigned v = 12345;
  for (char& c : s) c = static_cast<char>((v = v * 1103515245u + 12345u) >> 16);
  return s;
}

}  // namespace

TEST_F(Pkcs7Interop, SignedDataFromOpensslReadsAndWritesBack) {
  const std::string data = randomData(1024 * 1024);
  writeFile(s_dir->path() / "data.bin", data);
  // The option -nodetach puts the data inside the message, and -binary keeps the tool from
  // translating line endings, which would change random octets.
  ToolRun r = openssl({"cms", "-sign", "-binary", "-nodetach", "-outform", "DER", "-in", path("data.bin"), "-signer",
                       path("cert.pem"), "-inkey", path("key.pem"), "-out", path("signed.der")});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes der = bytes(readFile(s_dir->path() / "signed.der"));

  CTempFile content;
  ContentInfo info;
  // The file is set on the outer object, but the octets belong to the data content nested in the
  // signed data; the outer one has to pass the file down while reading.
  info.dataFile = &content;
  ASSERT_EQ(decode(info, der), 0);
  ASSERT_EQ(info.type(), ContentInfo::signedData);
  auto* signedData = static_cast<SignedData*>(info.contentPtr());
  EXPECT_EQ(signedData->contentInfo.type(), ContentInfo::data);
  EXPECT_EQ(signedData->contentInfo.dataLength, data.size());
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of octets.
  EXPECT_TRUE(str(contentsOf(content)) == data);

  ASSERT_TRUE(signedData->certificatesPresent);
  auto* first = static_cast<ExtendedCertificateOrCertificate*>(signedData->certificates.getFirst());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->choice, 0);
  EXPECT_TRUE(first->certificate.readComplete);
  EXPECT_EQ(encode(first->certificate), certificateDer());
  ASSERT_EQ(signedData->signerInfos.count(), 1u);
  EXPECT_TRUE(static_cast<SignerInfo*>(signedData->signerInfos.getFirst())->authenticatedAttributesPresent);

  // contentsOf() left the file at its end, and writing takes the content from the current
  // position. Without this the encoding would find no data.
  content.rewind();
  EXPECT_EQ(info.GetDERLengths().GetTotal(), der.size());
  EXPECT_TRUE(encode(info) == der);
}

TEST_F(Pkcs7Interop, SignedDataVectorsReadAndWriteBack) {
  int files = 0;
  for (const char* name : {"amazon-roots.der", "isrg.pem"}) {
    const std::string file = kPkcs7Vectors + "/" + name;
    if (!std::filesystem::exists(file)) continue;
    ++files;
    // One vector is DER and the other PEM; derOfFile() gives the bare octets for both.
    const Bytes der = bytes(derOfFile(file));
    CTempFile content;
    ContentInfo info;
    info.dataFile = &content;
    ASSERT_EQ(decode(info, der), 0) << name;
    ASSERT_EQ(info.type(), ContentInfo::signedData) << name;
    auto* signedData = static_cast<SignedData*>(info.contentPtr());
    EXPECT_TRUE(signedData->certificatesPresent) << name;
    EXPECT_GT(signedData->certificates.count(), 0u) << name;
    // The list keeps the position of the walk itself, as getNext() takes no argument, so a second
    // walk over the same list must not start inside the loop.
    for (ASN1Object* o = signedData->certificates.getFirst(); o; o = signedData->certificates.getNext())
      EXPECT_TRUE(static_cast<ExtendedCertificateOrCertificate*>(o)->certificate.readComplete) << name;
    content.rewind();
    EXPECT_TRUE(encode(info) == der) << name;
  }
  // The same certificates in BER with indefinite lengths, which DER refuses.
  const std::string ber = kPkcs7Vectors + "/amazon-roots.p7b";
  if (std::filesystem::exists(ber)) {
    CTempFile content;
    ContentInfo info;
    info.dataFile = &content;
    EXPECT_EQ(decode(info, bytes(readFile(ber))), 254);
  }
  // Stands at the end so that the indefinite-length file is still checked when it is the only one
  // present.
  if (!files) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
}

TEST_F(Pkcs7Interop, OpensslReadsOurs) {
  // A data content of 1 MB.
  const std::string data = randomData(1024 * 1024);
  auto file = fileWith(bytes(data));
  ContentInfo dataInfo;
  dataInfo.setType(ContentInfo::data);
  dataInfo.dataFile = file.get();
  dataInfo.dataLength = static_cast<unsigned int>(data.size());
  writeFile(s_dir->path() / "data.p7", str(encode(dataInfo)));
  ToolRun r = openssl({"pkcs7", "-inform", "DER", "-in", path("data.p7"), "-print", "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("pkcs7-data"), std::string::npos) << r.out.substr(0, 400);

  // Certificates only.
  ContentInfo certsOnly;
  // The signed data reached through contentPtr() belongs to certsOnly and must not be deleted or
  // used after another setType().
  certsOnly.setType(ContentInfo::signedData);
  auto* signedData = static_cast<SignedData*>(certsOnly.contentPtr());
  signedData->version.setValue(1);
  signedData->contentInfo.setType(ContentInfo::dataNoContent);
  addCertificate(signedData->certificates);
  signedData->certificatesPresent = 1;
  writeFile(s_dir->path() / "certs.p7", str(encode(certsOnly)));
  r = openssl({"pkcs7", "-inform", "DER", "-in", path("certs.p7"), "-print", "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  r = openssl({"pkcs7", "-inform", "DER", "-in", path("certs.p7"), "-print_certs", "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Morvane Signer"), std::string::npos) << r.out;

  // Signed and enveloped: one recipient, one signer, the certificate.
  ASN1Cert cert;
  ASSERT_EQ(decode(cert, certificateDer()), 0);
  ContentInfo enveloped;
  enveloped.setType(ContentInfo::signedAndEnvelopedData);
  auto* sed = static_cast<SignedAndEnvelopedData*>(enveloped.contentPtr());
  sed->version.setValue(1);
  auto* recipient = new RecipientInfo;
  recipient->version.setValue(0);
  recipient->issuerAndSerialNumber.issuer = cert.tbsCertificate.issuer;
  recipient->issuerAndSerialNumber.serialNumber = cert.tbsCertificate.serialNumber;
  recipient->keyEncryptionAlgorithm.set(AlgorithmIdentifier::ALG::rsa);
  // Filler as long as an RSA-2048 result, 256 octets. It need not decrypt, because the commands
  // below only parse and print the message; the same goes for the signer's digest.
  recipient->encryptedKey.m_contents.set(Bytes(256, 0x5A).data(), 256, 0);
  sed->recipientInfos.addObject(recipient);
  auto* digest = new AlgorithmIdentifier;
  digest->set(AlgorithmIdentifier::ALG::sha1);
  sed->digestAlgorithms.addObject(digest);
  // Eight whole DES blocks of filler standing for the ciphertext: the library copies these octets
  // as they are and encrypts nothing here.
  auto encrypted = fileWith(Bytes(64, 0xC3));
  sed->encryptedContentInfo.setType(ContentInfo::data);
  sed->encryptedContentInfo.contentEncryptionAlgorithm.set(AlgorithmIdentifier::ALG::des_cbc);
  sed->encryptedContentInfo.dataFile = encrypted.get();
  sed->encryptedContentInfo.dataLength = 64;
  addCertificate(sed->certificates);
  sed->certificatesPresent = 1;
  auto* signer = new SignerInfo;
  signer->version.setValue(1);
  // The recipient is still valid here, although it was handed to the list, because sed keeps it
  // alive.
  signer->issuerAndSerialNumber = recipient->issuerAndSerialNumber;
  signer->digestAlgorithm.set(AlgorithmIdentifier::ALG::sha1);
  signer->digestEncryptionAlgorithm.set(AlgorithmIdentifier::ALG::rsa);
  signer->encryptedDigest.m_contents.set(Bytes(256, 0x17).data(), 256, 0);
  sed->signerInfos.addObject(signer);
  const Bytes ours = encode(enveloped);
  // Asked after encoding, when the file is already at its end: the length has to come from
  // dataLength and not from what the file still holds.
  EXPECT_EQ(enveloped.GetDERLengths().GetTotal(), ours.size());
  writeFile(s_dir->path() / "sed.p7", str(ours));
  r = openssl({"pkcs7", "-inform", "DER", "-in", path("sed.p7"), "-print", "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("pkcs7-signedAndEnvelopedData"), std::string::npos) << r.out.substr(0, 400);
  r = openssl({"pkcs7", "-inform", "DER", "-in", path("sed.p7"), "-print_certs", "-noout"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Morvane Signer"), std::string::npos) << r.out;

  // And ours reads it back the same.
  CTempFile again;
  ContentInfo read;
  read.dataFile = &again;
  ASSERT_EQ(decode(read, ours), 0);
  ASSERT_EQ(read.type(), ContentInfo::signedAndEnvelopedData);
  EXPECT_EQ(contentsOf(again), Bytes(64, 0xC3));
  // Reading the file back moved it to the end; encoding needs it at the start.
  again.rewind();
  EXPECT_TRUE(encode(read) == ours);
}

}  // namespace pkcs7_test
