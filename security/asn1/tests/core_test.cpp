/*
 * Checks DER coding from the bottom up: identifiers first, then lengths, then whole elements that
 * carry both in front of their contents. Values are written to string streams and compared as hex,
 * or read from hex and checked by status. Status 0 is success, 2 means that the element is not
 * there or the input ended at its identifier, and 254 means a refusal. An element given a tag
 * beforehand is a typed target that turns other identifiers away with 2, while one without a tag
 * takes whichever identifier comes.
 */
#include <gtest/gtest.h>

#include "security/asn1/tests/testutil.h"

namespace core_test {

namespace {

struct TagCase {
  TAG tag;
  const char* der;
};

// Serves both as a value to write and as a target to read into. With empty contents it is a target
// that expects just the given universal, primitive identifier.
ASN1Object typed(unsigned int number, const char* contentsHex) {
  ASN1Object o;
  o.m_tag = TAG(number, TAG::PRIMITIVE, TAG::UNIVERSAL);
  Bytes c = hex(contentsHex);
  o.m_contents.set(c.data(), static_cast<unsigned int>(c.size()));
  return o;
}

}  // namespace

TEST(Tag, WritesReadsAndSizesIdentifiers) {
  // Numbers up to 30 fit in the first octet; from 31 on that octet's low five bits are all ones
  // and the number follows in base 128, high digit first. So 128 = 1 * 128 + 0 gives 81 00, and
  // 0xFFFFFFFE needs five digits, the first holding just its top four bits (8F).
  const TagCase cases[] = {
      {TAG(2, TAG::PRIMITIVE, TAG::UNIVERSAL), "02"},
      {TAG(16, TAG::CONSTRUCTED, TAG::UNIVERSAL), "30"},
      {TAG(30, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC), "9E"},
      {TAG(31, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC), "BF 1F"},
      {TAG(127, TAG::PRIMITIVE, TAG::APPLICATION), "5F 7F"},
      {TAG(128, TAG::PRIMITIVE, TAG::APPLICATION), "5F 81 00"},
      {TAG(0xFFFFFFFE, TAG::CONSTRUCTED, TAG::PRIVATE), "FF 8F FF FF FF 7E"},
  };
  for (const TagCase& c : cases) {
    std::ostringstream out;
    ASSERT_EQ(c.tag.Write(out), 0);
    EXPECT_EQ(toHex(bytes(out.str())), toHex(hex(c.der)));
    EXPECT_EQ(c.tag.GetDERLength(), hex(c.der).size());
    // Read back, with one more octet so that the stream does not end at the identifier.
    std::istringstream in(out.str() + std::string(1, '\0'));
    TAG back;
    EXPECT_EQ(back.Read(in), 0);
    EXPECT_TRUE(back == c.tag) << c.der;
  }
  TAG t(31, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  t.extra = 3;
  // The extra octets are added to the identifier's own: BF 1F is two, plus 3 makes 5.
  EXPECT_EQ(t.GetDERLength(), 5u);
  TAG copy = t;
  EXPECT_EQ(copy.extra, 3u);
  EXPECT_TRUE(copy == TAG(31, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC));  // extra not compared

  std::ostringstream out;
  // A default tag names no identifier, so writing it is refused before an octet reaches the
  // stream.
  EXPECT_EQ(TAG().Write(out), 254);
  EXPECT_TRUE(out.str().empty());
}

TEST(Tag, ReadRefusesOrReportsEnd) {
  TAG t;
  std::istringstream empty("");
  EXPECT_EQ(t.Read(empty), 2);
  std::istringstream onlyIdentifier(str(hex("30")));
  // The identifier is complete here, but the input ends right behind it, which also counts as the
  // end. This is why the round trip above appends an octet.
  EXPECT_EQ(t.Read(onlyIdentifier), 2);
  std::istringstream cutInNumber(str(hex("1F 81")));
  EXPECT_EQ(t.Read(cutInNumber), 2);

  // The limit is on the octets of the number, not on its value: 99 zero digits and a final 01 make
  // 100 octets and still read as 1, while one more zero digit is refused.
  std::string hundred = "\x1F" + std::string(99, '\x80') + "\x01" + std::string(1, '\0');
  std::istringstream ok(hundred);
  EXPECT_EQ(t.Read(ok), 0);
  EXPECT_EQ(t.number, 1u);
  std::string tooLong = "\x1F" + std::string(100, '\x80') + "\x01" + std::string(1, '\0');
  std::istringstream bad(tooLong);
  EXPECT_EQ(t.Read(bad), 254);
  // The first digit is 0x90 without its continuation bit, 16, and four digits follow: 16 * 128^4 =
  // 2^32, one more than 32 bits hold. The last 00 is the spare octet.
  std::istringstream beyond32(str(hex("1F 90 80 80 80 00 00")));  // 2^32
  EXPECT_EQ(t.Read(beyond32), 254);

  std::istringstream failed("\x02\x00");
  // A stream that had failed before the call gives 254, so that a broken stream is not taken for
  // an absent element.
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(t.Read(failed), 254);
}

TEST(Length, WritesStandardDer) {
  const struct {
    unsigned int value;
    // Up to 127 the length is its own single octet; from 128 on the first octet is 0x80 plus the
    // count of length octets that follow.
    const char* der;
  } cases[] = {{0, "00"},
               {126, "7E"},
               {127, "7F"},
               {128, "81 80"},
               {255, "81 FF"},
               {256, "82 01 00"},
               {32767, "82 7F FF"},
               {65536, "83 01 00 00"},
               {0xFFFFFFFF, "84 FF FF FF FF"}};
  for (const auto& c : cases) {
    std::ostringstream out;
    ASSERT_EQ(LENGTH(c.value).Write(out), 0);
    EXPECT_EQ(toHex(bytes(out.str())), toHex(hex(c.der))) << c.value;
    EXPECT_EQ(LENGTH(c.value).GetDERLength(), hex(c.der).size()) << c.value;
    // The total is one tag octet, the length octets and the body: 256 gives 1 + 3 + 256 = 260.
    // Values from 65536 up are left out; for 0xFFFFFFFF the sum would not fit in 32 bits.
    if (c.value < 0x10000) {
      EXPECT_EQ(DERLengths(1, c.value).GetTotal(), 1 + hex(c.der).size() + c.value);
    }
  }
}

// Reading a length also compares it with what the stream still holds, so each accepted case must
// bring its whole body along. That is how 05 passes with five octets behind it and 06 fails with
// the same five.
TEST(Length, ReadsShortAndLongFormsAndRefusesTheRest) {
  const struct {
    const char* der;  // length octets, then the body octets that follow
    ParseStatus status;
    unsigned int value;
  } cases[] = {
      {"7F", 0, 127},
      {"81 7F", 0, 127},
      {"82 00 05 01 02 03 04 05", 0, 5},  // non-minimal long form
      {"05 01 02 03 04 05", 0, 5},
      {"80", 254, 0},                    // indefinite
      {"", 254, 0},                      // end of stream
      {"82 01", 254, 0},                 // cut inside the length
      {"85 00 00 00 00 01 00", 254, 0},  // five length octets
      {"84 FF FF FF FF 00", 254, 0},     // far more than the stream holds
      {"06 01 02 03 04 05", 254, 0},     // one octet more than the stream holds
  };
  for (const auto& c : cases) {
    Bytes b = hex(c.der);
    // Pad the one-octet cases with their body so that the length is satisfied.
    if (std::string(c.der) == "7F" || std::string(c.der) == "81 7F") b.resize(b.size() + 127);
    std::istringstream in(str(b));
    // Starts from a value no case expects, so a read that left the length unset would show.
    LENGTH l(99);
    EXPECT_EQ(l.Read(in), c.status) << c.der;
    if (c.status == 0) {
      EXPECT_EQ(l.value, c.value) << c.der;
    }
  }
}

TEST(ASN1Object, WritesUnderEachRule) {
  ASN1Object octets = typed(4, "01 02 03");
  TAG implicitTag(0, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC);
  TAG explicitTag(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  EXPECT_EQ(toHex(encode(octets)), "04 03 01 02 03");
  EXPECT_EQ(toHex(writeOf(octets, &implicitTag, TAG::IMPLICIT)), "80 03 01 02 03");
  // The explicit wrapper's length covers the complete inner element: 2 octets of header and 3 of
  // contents give A0 05.
  EXPECT_EQ(toHex(writeOf(octets, &explicitTag, TAG::EXPLICIT)), "A0 05 04 03 01 02 03");
  EXPECT_EQ(toHex(writeOf(octets, &explicitTag, TAG::BODY_ONLY)), "01 02 03");
  // Without an outer tag there is nothing to replace the element's own, so it is written as it
  // stands.
  EXPECT_EQ(toHex(writeOf(octets, nullptr, TAG::IMPLICIT)), "04 03 01 02 03");
  EXPECT_EQ(octets.GetDERLengths().GetTotal(), 5u);

  ASN1Object untagged;
  ParseStatus st;
  EXPECT_TRUE(writeOf(untagged, nullptr, TAG::EXPLICIT, &st).empty());
  EXPECT_EQ(st, 254);
  // An outer tag does not make up for the missing inner one, since the explicit form has to write
  // both.
  writeOf(untagged, &explicitTag, TAG::EXPLICIT, &st);
  EXPECT_EQ(st, 254);

  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_EQ(octets.Write(failed, nullptr, TAG::EXPLICIT), 254);
}

TEST(ASN1Object, ReadsUnderEachRule) {
  TAG implicitTag(0, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC);
  TAG explicitTag(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  const struct {
    const char* der;
    TAG* outer;
    TAG::EncRule rule;
  } cases[] = {
      {"04 03 01 02 03", nullptr, TAG::EXPLICIT},
      {"80 03 01 02 03", &implicitTag, TAG::IMPLICIT},
      {"A0 05 04 03 01 02 03", &explicitTag, TAG::EXPLICIT},
  };
  for (int i = 0; i < 3; ++i) {
    ASN1Object o = typed(4, "");
    std::istringstream in(str(hex(cases[i].der)));
    ASSERT_EQ(o.Read(in, cases[i].outer, cases[i].rule), 0) << cases[i].der;
    EXPECT_EQ(toHex(Bytes(o.m_contents.data(), o.m_contents.data() + o.m_contents.length())), "01 02 03");
    // Writing under the same rule and outer tag must give the input back, which also shows that
    // the outer tag is not kept as the element's own.
    EXPECT_EQ(toHex(writeOf(o, cases[i].outer, cases[i].rule)), toHex(hex(cases[i].der)));
  }
  // Body only: the body reader is given length 0 and reads nothing.
  ASN1Object o = typed(4, "AA");
  std::istringstream body(str(hex("01 02")));
  EXPECT_EQ(o.Read(body, nullptr, TAG::BODY_ONLY), 0);
  EXPECT_EQ(o.m_contents.length(), 1u);
  // Zero length keeps the contents.
  std::istringstream zero(str(hex("04 00")));
  EXPECT_EQ(o.Read(zero, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(o.m_contents[0], 0xAA);
}

// A caller tries an optional element and, on status 2, reads the next candidate from the same
// place. That works only if all octets consumed while looking are given back, including an outer
// identifier and length that did match.
TEST(ASN1Object, AbsentElementPutsTheStreamBack) {
  TAG explicitTag(1, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  TAG implicitTag(1, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC);
  const struct {
    const char* der;
    TAG* outer;
    TAG::EncRule rule;
  } cases[] = {
      {"02 01 05", nullptr, TAG::EXPLICIT},             // another identifier
      {"A0 03 04 01 05", &explicitTag, TAG::EXPLICIT},  // another outer identifier
      {"A1 03 02 01 05", &explicitTag, TAG::EXPLICIT},  // outer matches, inner does not
      {"80 01 05", &implicitTag, TAG::IMPLICIT},
  };
  for (const auto& c : cases) {
    std::string data = "xy" + str(hex(c.der));
    std::istringstream in(data);
    // Starting at offset 2 tells a return to the element's start from a rewind to the start of the
    // stream.
    in.seekg(2);
    ASN1Object o = typed(4, "");
    EXPECT_EQ(o.Read(in, c.outer, c.rule), 2) << c.der;
    // Asks the buffer itself, because tellg gives -1 once the stream's fail bit is set.
    EXPECT_EQ(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), 2) << c.der;
  }
  ASN1Object o = typed(4, "");
  std::istringstream empty("");
  EXPECT_EQ(o.Read(empty, nullptr, TAG::EXPLICIT), 2);
  std::istringstream emptyOuter("");
  EXPECT_EQ(o.Read(emptyOuter, &explicitTag, TAG::EXPLICIT), 2);
}

TEST(ASN1Object, UntypedElementTakesAnyIdentifier) {
  for (const char* der : {"05 00", "30 06 02 01 01 02 01 02", "BF 1F 02 01 00", "0C 02 68 69"}) {
    ASN1Object any;
    std::istringstream in(str(hex(der)));
    ASSERT_EQ(any.Read(in, nullptr, TAG::EXPLICIT), 0) << der;
    // The element has taken over the identifier it met and keeps the body as raw octets, nested
    // elements included, so it writes back unchanged.
    EXPECT_EQ(toHex(encode(any)), toHex(hex(der)));
    EXPECT_EQ(any.GetDERLengths().GetTotal(), hex(der).size());
  }
}

TEST(ASN1Object, LargestBodyAndBeyond) {
  Bytes body(32767, 0x5A);
  ASN1Object big;
  big.m_tag = TAG(4, TAG::PRIMITIVE, TAG::UNIVERSAL);
  big.m_contents.set(body.data(), 32767);
  Bytes der = encode(big);
  // One identifier octet and three length octets (82 7F FF) stand before the body.
  ASSERT_EQ(der.size(), 32767u + 4);
  EXPECT_EQ(toHex(Bytes(der.begin(), der.begin() + 4)), "04 82 7F FF");
  ASN1Object back = typed(4, "");
  std::istringstream in(str(der));
  EXPECT_EQ(back.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_TRUE(back.m_contents == big.m_contents);

  // Storing one past the last octet makes the block grow.
  big.m_contents[32767] = 1;  // 32768 octets
  ParseStatus st;
  writeOf(big, nullptr, TAG::EXPLICIT, &st);
  EXPECT_EQ(st, 254);
  Bytes tooBig = hex("04 82 80 00");
  // The whole promised body is present, so the refusal comes from the size limit and not from a
  // short stream.
  tooBig.resize(tooBig.size() + 32768, 0);
  std::istringstream in2(str(tooBig));
  EXPECT_EQ(back.Read(in2, nullptr, TAG::EXPLICIT), 254);
}

TEST(ASN1Object, BadLengthsGive254WithoutReadingPastTheInput) {
  // The lone identifier gives 254 here, although TAG::Read by itself reports a lone identifier as
  // 2: an element that has begun must have a length.
  const char* cases[] = {
      "04 05 01 02",              // short body
      "04 85 00 00 00 00 01 AA",  // five length octets
      "04 84 FF FF FF FF 01 02",  // huge length
      "04 84 00 00 7F FF 01 02",  // within the limit, beyond the input
      "04 80 01 02 00 00",        // indefinite
      "04",                       // identifier alone
      "30 83 01 00 00 02 01 00",  // constructed, beyond the input
  };
  for (const char* der : cases) {
    ASN1Object any;
    std::istringstream in(str(hex(der)));
    EXPECT_EQ(any.Read(in, nullptr, TAG::EXPLICIT), 254) << der;
    EXPECT_EQ(any.m_contents.room(), 0u) << der;  // nothing allocated for the promised body

    // The same through a stream that cannot seek: the body reader meets the end.
    NoSeekBuf buf(hex(der));
    std::istream pipe(&buf);
    ASN1Object viaPipe;
    EXPECT_EQ(viaPipe.Read(pipe, nullptr, TAG::EXPLICIT), 254) << der;
    EXPECT_LE(viaPipe.m_contents.room(), ASN1Object::kMaxContents) << der;
  }
}

TEST(ASN1Object, CopiesCarryContentsAndTagButNoShares) {
  ASN1Object a = typed(4, "01 02");
  ASN1Object b(a);
  EXPECT_TRUE(b.m_contents == a.m_contents);
  EXPECT_TRUE(b.m_tag == a.m_tag);
  EXPECT_EQ(b.getShareCount(), 0);
  ASN1Object c;
  c = a;
  // Changing the copy must leave the source's octets alone.
  c.m_contents[0] = 9;
  EXPECT_EQ(a.m_contents[0], 1);
  // Assigning an element to itself must not clear the contents before they are copied.
  c = c;
  EXPECT_EQ(c.m_contents[0], 9);
}

}  // namespace core_test
