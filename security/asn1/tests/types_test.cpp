/*
 * Checks the basic ASN.1 types against exact DER octets, given as hex text. Objects are filled by
 * a setter, directly through m_contents, or by readFrom, and are then encoded again and compared,
 * so that a change in either direction shows up. The status codes are part of what is checked: 0
 * is success, while 254, 5 and 9 stand for different refusals. The last tests use two small local
 * classes to follow how a SET OF reads, orders and shares its elements.
 */
#include <gtest/gtest.h>

#include "security/asn1/tests/testutil.h"

namespace types_test {

namespace {

// Reads one element from hex text; hex() skips the spaces. Only the status and the filled object
// remain, as the stream ends with the call.
template <typename T>
ParseStatus readFrom(T& o, const char* der, TAG* outer = nullptr, TAG::EncRule rule = TAG::EXPLICIT) {
  std::istringstream in(str(hex(der)));
  return o.Read(in, outer, rule);
}

}  // namespace

TEST(Integer, SetAndWriteByteExact) {
  const struct {
    long value;
    const char* der;
  } cases[] = {{0, "02 01 00"},
               {127, "02 01 7F"},
               {128, "02 02 00 80"},
               {255, "02 02 00 FF"},
               {256, "02 02 01 00"},
               {-1, "02 05 00 FF FF FF FF"},
               {0x7FFFFFFF, "02 04 7F FF FF FF"}};
  // The value is written as a 32-bit magnitude, with a 00 octet in front when the top bit is set:
  // 128 gives 00 80, and -1 gives 00 FF FF FF FF. getValue takes the low 32 bits as signed, so -1
  // still comes back as -1.
  for (const auto& c : cases) {
    INTEGER i;
    ASSERT_EQ(i.setValue(c.value), 0);
    EXPECT_EQ(toHex(encode(i)), toHex(hex(c.der))) << c.value;
    EXPECT_EQ(i.getValue(), c.value);
    EXPECT_EQ(i.GetDERLengths().GetTotal(), hex(c.der).size());
  }
  // An INTEGER never set has no contents octets, unlike one set to 0, which writes a single 00.
  INTEGER fresh;
  EXPECT_EQ(toHex(encode(fresh)), "02 00");

  // A block is taken as an unsigned big-endian magnitude. Surplus zeros go, so 00 00 7F becomes
  // 7F, but 00 80 01 keeps its zero because 80 has the top bit set.
  INTEGER fromBlock;
  Bytes m = hex("00 00 7F");
  CDataBlock b(m.data(), 3);
  EXPECT_EQ(fromBlock.setValue(b), 0);
  EXPECT_EQ(toHex(encode(fromBlock)), "02 01 7F");
  Bytes high = hex("00 80 01");
  EXPECT_EQ(fromBlock.setValue(CDataBlock(high.data(), 3)), 0);
  EXPECT_EQ(toHex(encode(fromBlock)), "02 03 00 80 01");

  // An empty block is refused with 254 and leaves the object without contents. Write then reports
  // 5, yet the header 02 00 has still gone out.
  INTEGER none;
  EXPECT_EQ(none.setValue(CDataBlock()), 254);
  ParseStatus st;
  EXPECT_EQ(toHex(writeOf(none, nullptr, TAG::EXPLICIT, &st)), "02 00");
  EXPECT_EQ(st, 5);
  EXPECT_EQ(none.GetDERLengths().getBodyLen(), 0u);
}

TEST(Integer, ReadKeepsEveryOctet) {
  const struct {
    const char* der;
    long value;
    ParseStatus blockStatus;
    const char* magnitude;
    unsigned int length;
  } cases[] = {
      {"02 01 FF", -1, 9, "", 1},
      {"02 01 80", -128, 9, "", 1},
      {"02 02 FF 7F", -129, 9, "", 2},
      {"02 05 01 00 00 00 00", 0, 0, "01 00 00 00 00", 5},
      {"02 01 00", 0, 0, "", 0},
      // No contents at all: the value zero, an empty magnitude.
      {"02 00", 0, 0, "", 0},
      {"02 05 00 80 00 00 00", static_cast<long>(static_cast<int>(0x80000000u)), 0, "80 00 00 00", 4},
      // A 20-octet serial number is kept whole.
      {"02 14 00 DE AD BE EF 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E", 0, 0,
       "DE AD BE EF 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E", 19},
  };
  // For a non-negative value the magnitude drops the leading 00, so the 20-octet serial has length
  // 19. A magnitude of more than four octets reads as the number 0, and 80 00 00 00 reads as a
  // negative int. A negative value gives no magnitude (status 9), and its length counts the
  // contents octets as they stand.
  for (const auto& c : cases) {
    INTEGER i;
    ASSERT_EQ(readFrom(i, c.der), 0) << c.der;
    EXPECT_EQ(i.getValue(), c.value) << c.der;
    CDataBlock block;
    block[0] = 0x55;  // left as it was for a negative value
    EXPECT_EQ(i.getValue(block), c.blockStatus) << c.der;
    if (c.blockStatus == 0) {
      EXPECT_EQ(toHex(blockBytes(block)), toHex(hex(c.magnitude))) << c.der;
    } else {
      EXPECT_EQ(block.length(), 1u);
    }
    EXPECT_EQ(i.length(), c.length) << c.der;
    EXPECT_EQ(toHex(encode(i)), toHex(hex(c.der)));  // queries never change the contents
  }
}

TEST(Boolean, OneOctetEachWay) {
  ASN1_BOOLEAN b;
  b.value = 1;
  EXPECT_EQ(toHex(encode(b)), "01 01 FF");
  b.value = 0;
  EXPECT_EQ(toHex(encode(b)), "01 01 00");
  // Any true octet is not kept as read: 01 becomes value 1 and is written back as FF.
  ASN1_BOOLEAN r;
  EXPECT_EQ(readFrom(r, "01 01 01"), 0);
  EXPECT_EQ(r.value, 1);
  EXPECT_EQ(toHex(encode(r)), "01 01 FF");
}

TEST(BitString, UnusedBitsOctetThenContents) {
  BIT_STRING b;
  Bytes c = hex("05 A0");
  // m_contents holds only the bit octets; the leading 00 in the output is the unused-bits count,
  // which is kept apart in unusedBits.
  b.m_contents.set(c.data(), 2);
  EXPECT_EQ(toHex(encode(b)), "03 03 00 05 A0");
  BIT_STRING r;
  EXPECT_EQ(readFrom(r, "03 03 07 05 80"), 0);
  EXPECT_EQ(r.unusedBits, 7);
  EXPECT_EQ(toHex(blockBytes(r.m_contents)), "05 80");
  EXPECT_EQ(toHex(encode(r)), "03 03 07 05 80");
  BIT_STRING empty;
  EXPECT_EQ(readFrom(empty, "03 01 00"), 0);
  EXPECT_EQ(toHex(encode(empty)), "03 01 00");
  // The unused-bits count is 0 to 7. Without bit octets it is not held
  // against them: a fresh KeyUsage or ReasonFlags writes 03 01 01.
  for (const char* bad : {"03 00", "03 02 08 00", "03 02 FF 00", "03 01 08"}) {
    BIT_STRING b;
    EXPECT_EQ(readFrom(b, bad), 254) << bad;
  }
  BIT_STRING fresh;
  EXPECT_EQ(readFrom(fresh, "03 01 01"), 0);
  EXPECT_EQ(toHex(encode(fresh)), "03 01 01");
}

TEST(ObjectIdentifier, EncodeDecodeAndText) {
  const struct {
    const char* text;
    const char* contents;
  } cases[] = {
      {"1.2.840.113549.1.1.1", "2A 86 48 86 F7 0D 01 01 01"}, {"2.5.4.3", "55 04 03"}, {"2.5.29.0", "55 1D 00"},
      {"1.2.840.113549.2.5", "2A 86 48 86 F7 0D 02 05"},      {"0.39", "27"},          {"2.999.1", "88 37 01"}};
  // The first two arcs share one number, 40 * first + second, and each number is written in base
  // 128 with the top bit set on all but its last octet. For 2.999 that is 1079 = 8 * 128 + 55,
  // hence 88 37.
  for (const auto& c : cases) {
    OBJECT_IDENTIFIER oid(c.text);
    EXPECT_EQ(toHex(blockBytes(oid.m_contents)), toHex(hex(c.contents))) << c.text;
    std::ostringstream out;
    ASSERT_EQ(oid.getAsFormattedString(out), 0);
    // The formatted text ends with a NUL character, which is part of the stream's output.
    EXPECT_EQ(out.str(), std::string(c.text) + '\0');
    OBJECT_IDENTIFIER::OID_Result r;
    ASSERT_EQ(oid.get(r), 0);
    OBJECT_IDENTIFIER again(r.arcs, static_cast<unsigned long>(r.count));
    // get hands over the arcs array, so it is freed here, after the second constructor has used
    // it.
    delete[] r.arcs;
    EXPECT_TRUE(again == oid) << c.text;
  }
  const unsigned long arcs[] = {2, 5, 4, 3};
  EXPECT_TRUE(OBJECT_IDENTIFIER("2.5.4.3") == OBJECT_IDENTIFIER(arcs, 4));
  EXPECT_FALSE(OBJECT_IDENTIFIER("2.5.4.3") == OBJECT_IDENTIFIER("2.5.4.6"));
  OBJECT_IDENTIFIER assigned;
  assigned = OBJECT_IDENTIFIER("2.5.4.3");
  EXPECT_EQ(toHex(encode(assigned)), "06 03 55 04 03");

  // Empty and null text both give an object without contents. get then sets arcs to null, so there
  // is nothing to free.
  for (const char* empty : {"", static_cast<const char*>(nullptr)}) {
    OBJECT_IDENTIFIER e(empty);
    OBJECT_IDENTIFIER::OID_Result r;
    EXPECT_EQ(e.get(r), 5);
    EXPECT_EQ(r.arcs, nullptr);
    std::ostringstream out;
    EXPECT_EQ(e.getAsFormattedString(out), 5);
    EXPECT_TRUE(out.str().empty());
  }
  OBJECT_IDENTIFIER cut;
  // Reading does not look into the arcs, so it succeeds; only get finds that 86 announces another
  // octet that never comes.
  ASSERT_EQ(readFrom(cut, "06 02 2A 86"), 0);  // ends inside an arc
  OBJECT_IDENTIFIER::OID_Result r;
  EXPECT_EQ(cut.get(r), 254);
}

TEST(StringAndTimeTypes, OwnTagsAndDates) {
  const struct {
    ASN1Object* object;
    const char* identifier;
  } cases[] = {{new OCTET_STRING, "04"}, {new PrintableString, "13"}, {new TeletexString, "14"},
               {new IA5String, "16"},    {new UniversalString, "1C"}, {new BNPString, "1E"},
               {new UTCTime, "17"},      {new GeneralizedTime, "18"}};
  for (const auto& c : cases) {
    // Contents are set and encoded through the base class, so the identifier octet must come from
    // each object's own tag.
    c.object->m_contents.set("ab", 2);
    EXPECT_EQ(toHex(encode(*c.object)), std::string(c.identifier) + " 02 61 62");
    delete c.object;
  }

  CDate d;
  ASSERT_EQ(d.fromGeneralizedTime("20010630235959Z"), 0);
  UTCTime u;
  ASSERT_EQ(u.set(d), 0);
  // The literal is split because a hex escape takes in every hex digit after it, and the date
  // begins with digits. 0D is the 13 characters of the UTCTime text; the GeneralizedTime below has
  // 15, hence 0F.
  EXPECT_EQ(toHex(encode(u)), toHex(bytes("\x17\x0D"
                                          "010630235959Z")));
  EXPECT_EQ(u.date(), d);
  GeneralizedTime g;
  ASSERT_EQ(g.set(d), 0);
  EXPECT_EQ(toHex(encode(g)), toHex(bytes("\x18\x0F"
                                          "20010630235959Z")));
  EXPECT_EQ(g.date(), d);

  // From 2050 on a date has no UTCTime form.
  CDate late;
  ASSERT_EQ(late.fromGeneralizedTime("20500101000000Z"), 0);
  // A refused date leaves the earlier contents in place, so date() still gives d.
  EXPECT_EQ(u.set(late), 254);
  EXPECT_EQ(u.date(), d);
  EXPECT_EQ(g.set(late), 0);
  EXPECT_EQ(g.date(), late);

  // Both texts carry two extra digits before the Z, 15 and 17 characters instead of 13 and 15.
  // date() answers with an unset CDate instead of using the leading part.
  UTCTime tooLong;
  tooLong.m_contents.set("01063023595900Z", 15);
  EXPECT_FALSE(tooLong.date().isSet());
  GeneralizedTime tooLongG;
  tooLongG.m_contents.set("2001063023595900Z", 17);
  EXPECT_FALSE(tooLongG.date().isSet());
}

namespace {

// A SET OF OCTET STRING for the container tests.
class OctetSet : public SET_OF {
 public:
  // Universal tag 17 with the constructed bit gives the identifier octet 31 (0x11 | 0x20).
  OctetSet() : SET_OF(0) { m_tag = TAG(17, TAG::CONSTRUCTED, TAG::UNIVERSAL); }
  // Supplies the element objects for reading, which is why an element with another tag, such as
  // 02, makes the read fail.
  ASN1Object* newObject() override { return new OCTET_STRING; }
};

// Probes alive now: each construction adds one and each destruction takes one away, so deletion by
// a container can be seen from outside.
int liveProbes = 0;
class Probe : public OCTET_STRING {
 public:
  Probe() { ++liveProbes; }
  ~Probe() override { --liveProbes; }
};

}  // namespace

TEST(SetOf, WritesInInsertionOrderAndReadsBack) {
  OctetSet empty;
  EXPECT_EQ(toHex(encode(empty)), "31 00");
  OctetSet readEmpty;
  EXPECT_EQ(readFrom(readEmpty, "31 00"), 0);
  EXPECT_EQ(readEmpty.count(), 0u);
  EXPECT_EQ(readEmpty.getFirst(), nullptr);

  OctetSet s;
  for (const char* c : {"02", "01"}) {
    OCTET_STRING* o = new OCTET_STRING;
    Bytes b = hex(c);
    o->m_contents.set(b.data(), 1);
    // The set takes over the object; the test does not delete it.
    s.addObject(o);
  }
  EXPECT_EQ(toHex(encode(s)), "31 06 04 01 02 04 01 01");  // not sorted
  EXPECT_EQ(s.GetDERLengths().GetTotal(), 8u);

  OctetSet r;
  ASSERT_EQ(readFrom(r, "31 06 04 01 02 04 01 01 04 01 03"), 0);
  EXPECT_EQ(r.count(), 2u);  // the element after the set is not taken
  EXPECT_EQ(r.getFirst()->m_contents[0], 2);
  EXPECT_EQ(r.getNext()->m_contents[0], 1);
  // Past the last element getNext keeps giving null and does not start again at the first.
  EXPECT_EQ(r.getNext(), nullptr);
  EXPECT_EQ(r.getNext(), nullptr);

  OctetSet partial;
  EXPECT_EQ(readFrom(partial, "31 06 04 01 02 02 01 01"), 254);
  EXPECT_EQ(partial.count(), 1u);  // the first element stays
  // The set has three contents octets, 04 02 01, but its element claims two octets of its own, so
  // the second would lie outside.
  OctetSet overrun;
  EXPECT_EQ(readFrom(overrun, "31 03 04 02 01 02"), 254);  // element runs past the set
}

TEST(SetOf, ElementsAreSharedThroughShareCounts) {
  // The counter outlives a single test run, so it starts again from zero here.
  liveProbes = 0;
  {
    OctetSet a, b;
    Probe* p = new Probe;
    a.addObject(p);
    b.addObject(p);
    // Each container holds one share, and the creator holds none: two adds make 2, and the removal
    // that brings the count to 0 deletes the object.
    EXPECT_EQ(p->getShareCount(), 2);
    a.removeAll();
    EXPECT_EQ(liveProbes, 1);
    EXPECT_EQ(p->getShareCount(), 1);
    b.removeAll();
    EXPECT_EQ(liveProbes, 0);

    Probe* q = new Probe;
    a.addObject(q);
    // Copying a container shares its elements instead of cloning them, so the count rises while
    // liveProbes stays at 1.
    OctetSet copy(a);
    EXPECT_EQ(q->getShareCount(), 2);
    b = a;
    EXPECT_EQ(q->getShareCount(), 3);
    // Self-assignment must neither lose nor add a share.
    b = b;
    EXPECT_EQ(q->getShareCount(), 3);
    a = b;  // both already share q: it must survive
    EXPECT_EQ(q->getShareCount(), 3);
    EXPECT_EQ(liveProbes, 1);
  }
  // At the closing brace copy, b and a each give up one share, taking q from 3 to 0.
  EXPECT_EQ(liveProbes, 0);  // the last container deleted it
}

}  // namespace types_test
