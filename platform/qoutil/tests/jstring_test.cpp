/*
 * Checks the string class and the hashed identifiers: who owns the buffer in each construction
 * mode, comparison, searching and cutting. Results are read back through c_str and length, and the
 * piece operations return new strings.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/qoutil/qoutil.h"

TEST(JString, ConstructionModes) {
  JString empty;
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(empty.length(), 0u);
  JString fromNull(nullptr, JString::COPY);
  EXPECT_STREQ(fromNull.c_str(), "");

  char text[] = "abc";
  JString copy(text, JString::COPY);
  // Changing the source afterwards proves that COPY took its own buffer.
  text[0] = 'x';
  EXPECT_STREQ(copy.c_str(), "abc");

  char* owned = new char[4];
  std::strcpy(owned, "own");
  JString adopted(owned, JString::ADOPT);  // freed by the string
  // The same address shows that ADOPT took over the buffer itself.
  EXPECT_EQ(adopted.c_str(), owned);
  EXPECT_EQ(adopted.length(), 3u);

  JString a("value");
  JString b = a;
  b = "other";
  EXPECT_STREQ(a.c_str(), "value");
  a = a;  // self-assignment keeps the text
  EXPECT_STREQ(a.c_str(), "value");
}

TEST(JString, CompareAndSearch) {
  // compareTo gives exactly -1, 0 or 1; a text that is a prefix of the other sorts first.
  EXPECT_EQ(JString("abc").compareTo(JString("abd")), -1);
  EXPECT_EQ(JString("abd").compareTo(JString("abc")), 1);
  EXPECT_EQ(JString("ab").compareTo(JString("abc")), -1);
  EXPECT_EQ(JString("abc").compareTo(JString("abc")), 0);
  EXPECT_EQ(JString("B").compareTo(JString("a")), -1);  // case-sensitive

  JString s("Content-Type: x");
  // A nonzero first argument ignores case; the 12 characters compared end just before the colon.
  EXPECT_TRUE(s.regionMatches(1, 0, JString("content-type"), 0, 12));
  EXPECT_FALSE(s.regionMatches(0, 0, JString("content-type"), 0, 12));
  EXPECT_FALSE(s.regionMatches(0, 10, JString("Type: x and more"), 2, 20));  // leaves both strings
  EXPECT_EQ(s.indexOf(':'), 12);
  // The search includes its start position, 14, where the x stands.
  EXPECT_EQ(s.indexOf('x', 14), 14);
  EXPECT_EQ(s.indexOf('q'), -1);
}

TEST(JString, PiecesAndTrim) {
  JString s("hello world");
  EXPECT_STREQ(s.subString(6).c_str(), "world");
  EXPECT_STREQ(s.subString(0, 5).c_str(), "hello");
  // An end beyond the text is cut back, and a start beyond it, as below, gives an empty string.
  EXPECT_STREQ(s.subString(6, 100).c_str(), "world");
  EXPECT_STREQ(s.subString(20).c_str(), "");
  EXPECT_STREQ(JString(" \t x y \r\n").trim().c_str(), "x y");
  EXPECT_STREQ(JString("   ").trim().c_str(), "");
  EXPECT_STREQ(JString("ab").concat(JString("cd")).c_str(), "abcd");
  EXPECT_TRUE(JString("ab").equals(JString("ab")));
  // The length is passed in, so the zero octet does not end the text.
  JString withNul = JString::fromBytes("a\0b", 3);
  EXPECT_EQ(withNul.length(), 3u);
}

TEST(CHashID, EqualNamesHashEqualAndCompareByHash) {
  EXPECT_EQ(CHashID::Hash("QOSYSTEM"), CHashID::Hash("QOSYSTEM"));
  EXPECT_NE(CHashID::Hash("QOSYSTEM"), CHashID::Hash("QOSYSTEm"));
  CHashID a(CHashID::Hash("a")), b(CHashID::Hash("b")), a2(CHashID::Hash("a"));
  EXPECT_TRUE(a == a2);
  EXPECT_FALSE(a == b);
  // Which of the two sorts first depends on the hashes, so only the fact that exactly one does is
  // checked.
  EXPECT_NE(a < b, b < a);
}
