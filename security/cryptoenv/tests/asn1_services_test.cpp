// What the crypto environment relies on of QOPARSE32: identifiers between
// dotted text and DER, the element reader's statuses, DER lengths and the
// DigestInfo of a signature.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/asn1/tests/testutil.h"

namespace asn1_services_test {

namespace {

// The octets travel as std::string, which the string streams take and which keeps zero bytes.
std::string fromHex(const char* text) { return str(hex(text)); }
std::string hexOf(const std::string& octets) { return toHex(bytes(octets)); }
std::string octets(const CDataBlock& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.length()); }

}  // namespace

TEST(Asn1Services, IdentifierTextAndDer) {
  // The first two components share one octet, 40 * 1 + 2 = 42 = 2A, and later ones are written in
  // groups of seven bits with the top bit set on all but the last: 840 = 6 * 128 + 72 gives 86 48.
  const struct {
    const char* text;
    const char* der;
  } cases[] = {
      {"1.2.840.113549", "2A 86 48 86 F7 0D"},
      {"1.3.14.3.2.26", "2B 0E 03 02 1A"},
      {"2.5.29.35", "55 1D 23"},
      {"0.9.2342.19200300.100.1.1", "09 92 26 89 93 F2 2C 64 01 01"},
      {"1.3.6.1.4.1.0", "2B 06 01 04 01 00"},  // a 0 component takes one octet
  };
  for (const auto& c : cases) {
    OBJECT_IDENTIFIER fromText(c.text);
    EXPECT_EQ(hexOf(octets(fromText.m_contents)), c.der) << c.text;

    OBJECT_IDENTIFIER read;
    const std::string contents = fromHex(c.der);
    // One length octet is enough, since the contents are shorter than 128 octets.
    std::istringstream in("\x06" + std::string(1, static_cast<char>(contents.size())) + contents);
    ASSERT_EQ(read.Read(in, nullptr, TAG::EXPLICIT), 0) << c.text;
    EXPECT_TRUE(read == fromText) << c.text;
    std::ostringstream formatted;
    EXPECT_EQ(read.getAsFormattedString(formatted), 0);
    // The formatter writes a closing zero byte into the stream, so the expected text carries one
    // too.
    EXPECT_EQ(formatted.str(), std::string(c.text) + '\0');
  }

  OBJECT_IDENTIFIER rsadsi("1.2.840.113549");
  OBJECT_IDENTIFIER::OID_Result arcs;
  // The octet 2A is split into 1 and 2 again, which makes four components.
  ASSERT_EQ(rsadsi.get(arcs), 0);
  ASSERT_EQ(arcs.count, 4);
  EXPECT_EQ(arcs.arcs[2], 840u);
  EXPECT_EQ(arcs.arcs[3], 113549u);
  delete[] arcs.arcs;  // the caller frees the components

  // The cast gives both elements the type const char*, without which the list has no common type.
  // Empty text and a null pointer alike give an identifier without contents, and formatting that
  // is an error, 5, not an empty text.
  for (const char* empty : {"", static_cast<const char*>(nullptr)}) {
    OBJECT_IDENTIFIER none(empty);
    EXPECT_EQ(none.m_contents.length(), 0u);
    std::ostringstream formatted;
    EXPECT_EQ(none.getAsFormattedString(formatted), 5);
  }
}

TEST(Asn1Services, ReaderStatuses) {
  // An indefinite length is malformed, primitive or constructed.
  std::istringstream primitive(fromHex("02 80 01 00 00"));
  INTEGER indefinite;
  EXPECT_EQ(indefinite.Read(primitive, nullptr, TAG::EXPLICIT), 254);
  // Complete in BER, with its two closing zero octets, and refused for the indefinite length
  // alone.
  std::istringstream constructed(fromHex("30 80 30 09 06 05 2B 0E 03 02 1A 05 00 04 00 00 00"));
  DigestInfo info;
  EXPECT_EQ(info.Read(constructed, nullptr, TAG::EXPLICIT), 254);
  // Another tag: absent, and the stream is put back; bytes after an element
  // stay unread.
  std::istringstream in(fromHex("04 01 AA 02 01 05 FF"));
  INTEGER integer;
  EXPECT_EQ(integer.Read(in, nullptr, TAG::EXPLICIT), 2);
  // Because the position is restored, the same stream can be offered to the reader of another
  // type, as is done next.
  EXPECT_EQ(in.tellg(), 0);
  OCTET_STRING octetString;
  ASSERT_EQ(octetString.Read(in, nullptr, TAG::EXPLICIT), 0);
  ASSERT_EQ(integer.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(integer.getValue(), 5);
  // Two elements of three octets have been read; the FF at position 6 is left.
  EXPECT_EQ(in.tellg(), 6);

  // The top bit of the first octet is the sign, so 128 needs a leading zero octet, while four
  // octets reach both ends of the 32-bit range.
  const struct {
    const char* der;
    long value;
  } values[] = {{"02 01 FF", -1},
                {"02 01 7F", 127},
                {"02 02 00 80", 128},
                {"02 04 7F FF FF FF", 2147483647L},
                {"02 04 80 00 00 00", -2147483648L}};
  for (const auto& v : values) {
    std::istringstream vin(fromHex(v.der));
    INTEGER n;
    ASSERT_EQ(n.Read(vin, nullptr, TAG::EXPLICIT), 0) << v.der;
    EXPECT_EQ(n.getValue(), v.value) << v.der;
  }
}

TEST(Asn1Services, DerLengthsAndWriteFailures) {
  // 127 is the last length that fits one octet; 128 takes 81 and one more, 256 takes 82 and two.
  const struct {
    unsigned int contents;
    const char* head;
  } cases[] = {{126, "04 7E"}, {127, "04 7F"}, {128, "04 81 80"}, {256, "04 82 01 00"}};
  for (const auto& c : cases) {
    OCTET_STRING s;
    s.m_contents.set(nullptr, c.contents, 0);
    std::string der = str(encode(s));
    // Cutting the contents off leaves the tag and the length octets.
    EXPECT_EQ(hexOf(der.substr(0, der.size() - c.contents)), c.head) << c.contents;
    // The length worked out beforehand must count the head too: 131 for 128 octets of contents.
    EXPECT_EQ(s.GetDERLengths().GetTotal(), der.size()) << c.contents;
  }
  // The reader takes a long form that DER would not write.
  std::istringstream in(fromHex("04 81 7F") + std::string(127, 'x'));
  OCTET_STRING longForm;
  ASSERT_EQ(longForm.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(longForm.m_contents.length(), 127u);

  std::ostringstream failed;  // a stream that has failed already
  // The stream takes no output in this state, so Write has to report the failure from the stream.
  failed.setstate(std::ios::badbit);
  INTEGER n;
  n.setValue(5);
  EXPECT_EQ(n.Write(failed, nullptr, TAG::EXPLICIT), 254);
  ASN1Object untagged;
  std::ostringstream out;
  // Here the stream is in order, and it is the bare base object that cannot be written.
  EXPECT_EQ(untagged.Write(out, nullptr, TAG::EXPLICIT), 254);
}

TEST(Asn1Services, DigestInfoWithNullReadsAndWritesBack) {
  // The outer length covers both members: 11 octets of algorithm and 22 of digest are 33, or 21 in
  // hexadecimal; for MD5 it is 14 and 18, so 20.
  const std::string sha1 = fromHex("30 21 30 09 06 05 2B 0E 03 02 1A 05 00 04 14") + std::string(20, '\x5A');
  const std::string md5 = fromHex("30 20 30 0C 06 08 2A 86 48 86 F7 0D 02 05 05 00 04 10") + std::string(16, '\xA5');
  for (const std::string& der : {sha1, md5}) {
    std::istringstream in(der);
    DigestInfo info;
    ASSERT_EQ(info.Read(in, nullptr, TAG::EXPLICIT), 0);
    EXPECT_EQ(info.digest.m_contents.length(), der.size() == sha1.size() ? 20u : 16u);
    AlgorithmIdentifier::ALG alg;
    ASSERT_EQ(info.digestAlgorithm.get(alg), 0);
    EXPECT_EQ(alg, der.size() == sha1.size() ? AlgorithmIdentifier::ALG::sha1 : AlgorithmIdentifier::ALG::md5);
    // The NULL parameters, 05 00, must be written back as well, or the octets would no longer be
    // equal.
    EXPECT_EQ(toHex(encode(info)), hexOf(der));
  }
}

}  // namespace asn1_services_test
