/*
 * Checks the table of personal titles with its lodgment codes, the lists and searches built on it,
 * and the recognition of state codes. A title's position ties these together: TitleIndex finds it
 * from a code, LoadTitles keeps it in the list, and FindItemPrefix returns it for typed text.
 * Changing the table's order therefore breaks the fixed positions used here.
 */
#include "program/engine/titles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rtl/classes.h"

namespace titles_test {

namespace {

TEST(TitlesTest, EveryTitleHasItsOwnCode) {
  std::set<std::string> codes;
  for (int i = 0; i < TitleCount; ++i) {
    // If two titles shared a code, the search could return only one position for it, and the other
    // title would fail here.
    EXPECT_EQ(TitleIndex(Titles[i].Code), i) << Titles[i].Title;
    codes.insert(Titles[i].Code);
    if (i > 0) {
      // Strict order rules out repeated titles as well as unsorted ones. The std::string copies
      // make this compare characters, not the addresses of C strings.
      EXPECT_LT(std::string(Titles[i - 1].Title), std::string(Titles[i].Title));
    }
  }
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(TitleCount));
}

TEST(TitlesTest, LodgmentCodesOfSomeTitles) {
  struct Case {
    int index;
    const char* title;
    const char* code;
  };
  const Case cases[] = {
      {0, "Abbot", "ABBOT"},
      {4, "Air Commodore", "AIR CDRE"},
      {35, "Deputy Superintendent", "DEPUTY SUPT"},
      {44, "Flying Officer", "FLGOFF"},
      {48, "His/Her Royal Highness", "HRH"},
      {66, "Madam", "MADAM"},
      {77, "Mr", "MR"},
      {78, "Mrs", "MRS"},
      {79, "Ms", "MS"},
      {94, "Right Reverend Bishop", "RT REV BISHOP"},
      {96, "Second Lieutenant", "2LT"},
      {107, "Trustee for", "TF"},
      {115, "Wing Commander", "WG CDR"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Titles[c.index].Title, c.title);
    EXPECT_STREQ(Titles[c.index].Code, c.code);
  }
  EXPECT_EQ(TitleIndex("mr"), -1);  // codes are upper case
  EXPECT_EQ(TitleIndex(""), -1);
  EXPECT_EQ(TitleIndex("MR "), -1);
}

TEST(TitlesTest, LoadTitlesFillsTitlesOrCodes) {
  TStringList list;
  list.Add("left over");
  // The second argument picks the column: 1 loads titles and 0 loads codes. Both loads replace the
  // old items and keep table order, so position 77 is "Mr" in one and "MR" in the other.
  LoadTitles(list, 1);
  ASSERT_EQ(list.Count(), TitleCount);
  EXPECT_EQ(list.Strings(0), "Abbot");
  EXPECT_EQ(list.Strings(77), "Mr");
  LoadTitles(list, 0);
  ASSERT_EQ(list.Count(), TitleCount);
  EXPECT_EQ(list.Strings(77), "MR");
  EXPECT_EQ(list.Strings(115), "WG CDR");
}

TEST(TitlesTest, FindItemPrefixIgnoresCase) {
  TStringList titles;
  LoadTitles(titles, 1);
  // The first item that begins with the text wins: "mr" stops at 77 although "Mrs" at 78 also
  // fits. An empty text finds nothing, and neither does one longer than the title it starts with.
  EXPECT_EQ(FindItemPrefix(titles, "M"), 66);
  EXPECT_EQ(FindItemPrefix(titles, "mr"), 77);
  EXPECT_EQ(FindItemPrefix(titles, "MRS"), 78);
  EXPECT_EQ(FindItemPrefix(titles, "X"), -1);
  EXPECT_EQ(FindItemPrefix(titles, "MZ"), -1);
  EXPECT_EQ(FindItemPrefix(titles, ""), -1);
  EXPECT_EQ(FindItemPrefix(titles, "Wing Commander and more"), -1);
}

TEST(TitlesTest, StateCodes) {
  // Case and outer blanks are ignored, but the rest must be exactly a code. "N T" fails here,
  // although the address search below accepts spaced codes.
  for (const char* code : {"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT", " nsw ", "Qld"}) {
    EXPECT_TRUE(IsStateCode(code)) << code;
  }
  for (const char* text : {"", "N.S.W", "SAX", "N T", "NEW SOUTH WALES"}) {
    EXPECT_FALSE(IsStateCode(text)) << text;
  }
}

TEST(TitlesTest, AddressLinesHoldingAStateCode) {
  struct Case {
    const char* line;
    bool found;
  };
  // A code counts only when it stands apart from other letters: "S A" inside "XS A" does not. The
  // gaps may fall unevenly, as in "TA S".
  const Case cases[] = {
      {"4 Long St Canberra A C T", true},  // spaced form at the end
      {"A C T 2600", true},                // spaced form at the start
      {"q l d", true},                     // the whole line
      {"Hobart TA S 7000", true},
      {"1 Beach Rd Perth WA 6000", true},  // a word followed by a postcode
      {"Sydney nsw", true},                // the last word
      {"NT", true},
      {"WARATAH", false},  // only begins with WA
      {"12 Warrawee Ave", false},
      {"Port  Hedland  W A", true},  // blanks in a row
      {"\tvic\t", true},             // control characters trimmed from the line
      {"Perth\tWA", false},          // words are split at blanks only
      {"XS A", false},               // a spaced form inside a word
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsStateCode(c.line), c.found) << c.line;
  }
}

}  // namespace

}  // namespace titles_test
