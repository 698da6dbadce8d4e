/*
 * Runs small rule tables against a field store filled for each test and compares the validation
 * lines that result. A row's test returns true when the return is at fault, and the row then adds
 * a line made of its message, label, screen and help context. Fields are set directly or through
 * ApplyReturnText, a TRuleContext runs the table once, for each row of a list field or for each
 * worksheet instance, and the lines land in the list that the global ValidationList points to. The
 * field store and that pointer must both be in place before rules run, which the fixture sees to.
 */
#include "program/validation/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/engine/worksheets.h"
#include "program/validation/returntext.h"
#include "program/validation/validationlist.h"

namespace rules_test {

namespace {

using Lines = std::vector<std::string>;

class RuleTest : public ::testing::Test {
 protected:
  // The store has to exist before the defaults are written into it, and ValidationList must point
  // to the fixture's own list before lines are cleared or added.
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    ValidationList = &list_;
    ClearValidationList();
  }
  void TearDown() override {
    // The list is a member of the fixture and goes away with it, so the global pointer must not
    // outlive the test.
    ValidationList = nullptr;
    FreeFieldStore();
    // The clock is shared by the whole process. Resetting it here and not in the date test keeps
    // the virtual time from leaking even when an assertion ends that test early.
    win32clock::UseRealClock();
  }
  // "trace|ScreenID|help|text" of each line.
  Lines Added() const {
    Lines lines;
    for (int i = 0; i < list_.Count(); ++i) {
      // ScreenID, HelpContexts and the traces run parallel to the list and share its index. The
      // trace is the name of the context and the number of the row, as in "s:2".
      lines.push_back(ValidationLineTrace(i) + "|" + std::to_string(ScreenID[i]) + "|" +
                      std::to_string(HelpContexts[i]) + "|" + list_[i]);
    }
    return lines;
  }
  // The traces of the lines the table adds, on a fresh list.
  Lines Fired(const TRuleTable& rules) {
    // Loops call this once per case, so lines of the case before must go first. The lines of this
    // run stay in the list afterwards, and callers go on to read them through Added or
    // HelpContexts.
    ClearValidationList();
    TRuleContext("t").Run(rules);
    Lines traces;
    for (int i = 0; i < list_.Count(); ++i) {
      traces.push_back(ValidationLineTrace(i));
    }
    return traces;
  }

  TStringList list_;
};

TEST_F(RuleTest, RunnerAddsFailingRowsInTableOrder) {
  SetFieldStr(7, "Smith", false);
  // The first number of a row is the one in its trace and the second chooses the message; the
  // screen and help context come fourth and fifth. The label goes in brackets after the message
  // and may be a function, called with the context, as in the last row. Row 3 adds nothing because
  // field 7 is filled.
  const TRuleTable rules = RuleTable({
      {3, 5115, 15104, 101, 238, "", [](const TRuleContext&) { return FieldEmpty(7); }},
      {1, 5115, 15401, 101, 238, "Resident", [](const TRuleContext&) { return true; }},
      {2, 5107, 0, 102, 647, [](const TRuleContext&) { return "Name = " + GetFieldStr(7); },
       [](const TRuleContext&) { return FieldPresent(7); }},
  });
  TRuleContext("identification").Run(rules);
  EXPECT_EQ(Added(), (Lines{"identification:1|101|238|V17    - You must answer the residency question (Resident)",
                            "identification:2|102|647|V7     - Maximum field length [nnn] exceeded (Name = Smith)"}));
}

TEST_F(RuleTest, SizeAndFormatBuilders) {
  ApplyReturnText(
      "576 text Sixteen chars xx\n"
      "89 dollars 99999999\n"
      "92 dollars 100000000\n"
      "72 cents 99999999.99\n"
      "55 cents 100000000\n"
      "146 text -99999999\n");
  // "Sixteen chars xx" is 16 characters long, so it passes a limit of 16 and fails one of 15.
  // Whole dollars pass up to 99999999 and cents up to 99999999.99; 100000000 is too large for
  // both. Field 576 holds words, which rows 7 and 10 report, while BadCents in row 8 adds no line
  // for it.
  const TRuleTable rules = RuleTable({
      TooLong(1, 576, 16, 101),
      TooLong(2, 576, 15, 101, "first name"),
      TooLarge(3, 89, 1301),
      TooLarge(4, 92, 3501),
      TooLargeCents(5, 72, 501),
      TooLargeCents(6, 55, 601),
      BadDollars(7, 576, 101),
      BadCents(8, 576, 101),
      BadProfitLoss(9, 146, 1501),
      BadProfitLoss(10, 576, 1501),
  });
  TRuleContext("s").Run(rules);
  EXPECT_EQ(Added(), (Lines{
                         "s:2|101|647|V7     - Maximum field length [nnn] exceeded (first name)",
                         "s:4|3501|647|V7     - Maximum field length [nnn] exceeded",
                         "s:6|601|647|V7     - Maximum field length [nnn] exceeded",
                         "s:7|101|305|V23    - Invalid $ value",
                         "s:10|1501|327|V40    - Invalid $/L value",
                     }));
}

// The text as stored: a number field holds none, whatever its display text.
TEST_F(RuleTest, StoredTextBuilders) {
  ApplyReturnText(
      "292 text DD\n"
      "576 text Ann#\n"
      "89 dollars 123456\n"
      "404 list ok|b~\n");
  // Rows 2 and 3 test the same number field with a limit of 1. TextTooLong finds no stored text
  // and passes, while TooLong measures the display text and fires. FieldTextTests makes one row
  // for each field listed, numbered from 6: field 292 gets 6 and field 576 gets 7, whose "#" is
  // refused.
  const TRuleTable rules = RuleTable({
      TextTooLong(1, 292, 1, 1701, "P8 - G Code"),
      TextTooLong(2, 89, 1, 3301),
      TooLong(3, 89, 1, 3301),
      BadText(4, 576, 101),
      BadText(5, 292, 1701),
      FieldTextTests(6, 5114, 130, 101, {292, 576}, InvalidNameChars),
  });
  TRuleContext c("s");
  c.Run(rules);
  // The table runs once per item here, as the rows are one item wide. "ok" passes and "b~" fires,
  // and the trace carries the rule's number but not the row of the list.
  c.ForEachRow(404, 1, RuleTable({BadText(8, ListItem(0), 4001)}));
  EXPECT_EQ(Added(), (Lines{
                         "s:1|1701|647|V7     - Maximum field length [nnn] exceeded (P8 - G Code)",
                         "s:3|3301|647|V7     - Maximum field length [nnn] exceeded",
                         "s:4|101|26|V9     - Invalid Text field",
                         "s:7|101|130|V15    - Invalid restricted name text character/s",
                         "s:8|4001|26|V9     - Invalid Text field",
                     }));
}

// A limit of the item's own; digits only, blanks dropped, an empty field passing.
TEST_F(RuleTest, LimitAndDigitsBuilders) {
  ApplyReturnText(
      "99 dollars 9999\n"
      "106 dollars zero\n"
      "219 dollars 1000\n"
      "28 text 0 8\n"
      "29 text 555-1234\n");
  // A value equal to the limit passes, as 9999 does, but with a limit of 0 an entered zero still
  // fires. "0 8" counts as digits once its blank is dropped; the hyphen in "555-1234" does not.
  const TRuleTable rules = RuleTable({
      ValueAbove(1, 99, 9999, 4301),
      ValueAbove(2, 106, 0, 4601),
      ValueAbove(3, 219, 999, 4701, "T5"),
      NotDigits(4, 28, 101),
      NotDigits(5, 29, 101, "phone"),
      NotDigits(6, 31, 101),
  });
  TRuleContext("s").Run(rules);
  EXPECT_EQ(Added(), (Lines{
                         "s:2|4601|647|V7     - Maximum field length [nnn] exceeded",
                         "s:3|4701|647|V7     - Maximum field length [nnn] exceeded (T5)",
                         "s:5|101|332|V44    - Invalid integer field (phone)",
                     }));
}

TEST_F(RuleTest, ProfitOrLossLimits) {
  struct Case {
    long double Value;
    bool Outside;
  };
  // The range is not symmetric: profits may have ten digits, up to 9999999999, but losses only
  // eight, down to -99999999. Each bound is tried with the first value beyond it.
  for (const Case c :
       {Case{9999999999.0L, false}, Case{10000000000.0L, true}, Case{-99999999.0L, false}, Case{-100000000.0L, true}}) {
    SetFieldVal(146, c.Value, false);
    EXPECT_EQ(Fired({OutsideProfitLoss(1, 146, 1501)}).size(), c.Outside ? 1u : 0u) << static_cast<double>(c.Value);
  }
}

TEST_F(RuleTest, CodeNotInSetIsCaseSensitiveAndSkipsEmptyFields) {
  const TRuleTable rules = {CodeNotIn(28, 110, "ACS", 15318, 4501, "T3 - Action Code")};
  struct Case {
    const char* Code;
    bool Fires;
  };
  // Only the first character is judged, so "Sx" passes as S. In a field a blank counts as empty
  // and is skipped, unlike in a list item.
  for (const Case c :
       {Case{"S", false}, Case{"Sx", false}, Case{"s", true}, Case{"X", true}, Case{"", false}, Case{" ", false}}) {
    SetFieldStr(110, c.Code, false);
    EXPECT_EQ(Fired(rules).size(), c.Fires ? 1u : 0u) << '"' << c.Code << '"';
  }
  // The last code of the loop was a blank, which leaves the list empty, so a failing code is
  // needed again before the text can be compared.
  SetFieldStr(110, "B", false);
  Fired(rules);
  EXPECT_EQ(
      Added(),
      (Lines{
          "t:28|4501|323|V35    - Superannuation tax offset action code must be one of [S, A, C] (T3 - Action Code)"}));
}

// On a list item only an empty item is skipped: a blank is a code of its own.
TEST_F(RuleTest, CodeNotInSetJudgesListItemsByTheirFirstCharacter) {
  ApplyReturnText("449 list x|A|y|Ax|v| |\n");
  TRuleContext c("t");
  // The label is built anew for each row from the item being judged, so each line names its own
  // bad code. Of the seven items, "A" and "Ax" pass and the empty one after the last separator is
  // skipped; x, y, v and the blank fire.
  c.ForEachRow(449, 1, RuleTable({CodeNotIn(47, ListItem(0), "ADLOPTV", 15130, 2901, [](const TRuleContext& c) {
                 return "D2 - WRE - Category [" + c.Item(0) + "]";
               })}));
  constexpr char Text[] =
      "t:47|2901|323|V35    - D2 WRE Category must be one of [A, V, D, T, O, L, P] (D2 - WRE - Category ";
  EXPECT_EQ(Added(), (Lines{std::string(Text) + "[x])", std::string(Text) + "[y])", std::string(Text) + "[v])",
                            std::string(Text) + "[ ])"}));
}

// Each name adds its one test, numbered from the first number given.
TEST_F(RuleTest, NameTestsAreSixRowsEachFiringAlone) {
  // One builder call becomes six rows, numbered 24 to 29, which RuleTable joins into the flat
  // table.
  const TRuleTable rules = RuleTable({NameTests(24, 7, 101)});
  ASSERT_EQ(rules.size(), 6u);
  struct Case {
    const char* Name;
    const char* Trace;
    int MsgId;
    int Help;
  };
  const Case cases[] = {
      {"Exec for Smith", "t:24", 5264, 480}, {"1234", "t:25", 5270, 485},     {"Smith--Jones", "t:26", 5271, 486},
      {"Smith - Jones", "t:27", 5272, 487},  {"Mr Smith", "t:28", 5273, 488}, {"Smith Jnr", "t:29", 5274, 489},
  };
  for (const Case& c : cases) {
    SetFieldStr(7, c.Name, false);
    EXPECT_EQ(Fired(rules), Lines{c.Trace}) << c.Name;
    EXPECT_EQ(HelpContexts[0], c.Help);
    EXPECT_EQ(ScreenID[0], 101);
    // The position of the case in the array is also the index of its row, so the cases must stay
    // in row order. The subtraction works because c is a reference into the array; a copy would
    // have an unrelated address.
    EXPECT_EQ(rules[static_cast<std::size_t>(&c - cases)].MsgId, c.MsgId);
  }
  SetFieldStr(7, "", false);
  EXPECT_TRUE(Fired(rules).empty());
}

// Rows of three over seven items: two rows; the seventh item is not walked.
TEST_F(RuleTest, ListRowsWalkWholeRowsOnly) {
  ApplyReturnText("404 list 1|a|10|2|b|abc|3\n");
  TRuleContext c("income");
  std::vector<int> rows;
  Lines firsts;
  c.ForEachRow(404, 3, [&] {
    rows.push_back(c.Row());
    // Item(3) lies outside a row of three and gives an empty string, not the first item of the
    // next row: the first row reads "1/10/" and not "1/10/2".
    firsts.push_back(c.Item(0) + "/" + c.Item(2) + "/" + c.Item(3));
  });
  EXPECT_EQ(rows, (std::vector<int>{0, 1}));
  EXPECT_EQ(firsts, (Lines{"1/10/", "2/abc/"}));
  // After the walk the context stands on no row, and items read as empty again.
  EXPECT_EQ(c.Row(), -1);
  EXPECT_EQ(c.Item(0), "");

  // ListItem(2) makes a builder read the third item of the current row instead of a field. "10"
  // passes both tests; "abc" is no dollar value, but it is not too large either.
  c.ForEachRow(404, 3, RuleTable({TooLarge(9, ListItem(2), 501, "AQE"), BadDollars(12, ListItem(2), 501, "AQE")}));
  EXPECT_EQ(Added(), (Lines{"income:12|501|305|V23    - Invalid $ value (AQE)"}));

  int calls = 0;
  c.ForEachRow(405, 3, [&] { ++calls; });  // no list in the field
  EXPECT_EQ(calls, 0);
}

TEST_F(RuleTest, WorksheetInstancesLoadIntoTheAreaAndClearTheDefaultName) {
  ApplyReturnText(
      "worksheet 2 1\n714 cents 1\nend\n"
      "worksheet 2 2\n710 text My payment\n714 cents 2\nend\n"
      "worksheet 2 3\n714 cents 3\nend\n");
  TRuleContext c("income");
  Lines names;
  std::vector<int> instances;
  // Instances 1 and 3 were saved without a name and so hold a default one, which this mode blanks
  // in the loaded cells before the body runs. "My payment" was given and stays. The result is the
  // number of instances, and Instance() falls back to 0 after the walk.
  EXPECT_EQ(c.ForEachInstance(2, TRuleContext::TInstanceName::ClearDefaultName,
                              [&] {
                                instances.push_back(c.Instance());
                                names.push_back(GetFieldText(710) + "/" + GetFieldText(714));
                              }),
            3);
  EXPECT_EQ(instances, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(names, (Lines{"/1.00", "My payment/2.00", "/3.00"}));
  EXPECT_EQ(c.Instance(), 0);
  EXPECT_EQ(GetFieldText(714), "3.00");  // the last instance stays loaded

  // The records keep their names: walking again without clearing reads them.
  names.clear();
  // Clearing touches the loaded cells and not the saved records, so the default names are back on
  // the second walk.
  c.ForEachInstance(2, TRuleContext::TInstanceName::Keep, [&] { names.push_back(GetFieldText(710)); });
  EXPECT_EQ(names, (Lines{"Worksheet No.1", "My payment", "Worksheet No.3"}));
  // Kind 4 has no set here: the walk returns 0 and must not call the body.
  EXPECT_EQ(c.ForEachInstance(4, TRuleContext::TInstanceName::Keep, [] { FAIL(); }), 0);
}

// A set numbers its instances up to its last record's: two records, of
// instances 1 and 60000, make 60000 instances. Once the list is full no rule
// can add a line, and the walk runs no more bodies: it loads the last
// instance, as a whole walk leaves it, and ends.
TEST_F(RuleTest, AWalkRunsNoMoreBodiesOnceTheListIsFull) {
  ApplyReturnText("worksheet 2 1\n714 cents 1\nend\nworksheet 2 60000\n710 text Last\n714 cents 2\nend\n");
  TRuleContext c("income");
  int bodies = 0;
  // The result is still the full 60000 although most bodies are skipped. Each body adds one line,
  // so the count of bodies equals the capacity of the list. The numbers between 1 and 60000 have
  // no records, yet they count as instances and get bodies while there is room.
  EXPECT_EQ(c.ForEachInstance(2, TRuleContext::TInstanceName::ClearDefaultName,
                              [&] {
                                ++bodies;
                                c.Add(1, 5107, 0, 701, 647, std::to_string(c.Instance()));
                              }),
            60000);
  EXPECT_EQ(bodies, MaxValidationLines);
  EXPECT_EQ(list_.Count(), MaxValidationLines);
  // The cells are those of instance 60000, although its body did not run.
  EXPECT_EQ(GetFieldText(710) + "/" + GetFieldText(714), "Last/2.00");
  EXPECT_EQ(c.Instance(), 0);

  // A full list before the walk: no body at all.
  bodies = 0;
  c.ForEachInstance(2, TRuleContext::TInstanceName::Keep, [&] { ++bodies; });
  EXPECT_EQ(bodies, 0);
  EXPECT_EQ(GetFieldText(714), "2.00");
}

TEST_F(RuleTest, DatesFollowTheDateEditWhateverTheSettings) {
  win32clock::UseVirtualClock(2001, 7, 1, 15, 30);
  // Settings that would mislead a reader relying on them: month first, and no window for two-digit
  // years. "02/07/2001" must still be 2 July.
  ShortDateFormat = "m/d/yyyy";
  TwoDigitYearCenturyWindow = 0;
  TDateTime date = 0;
  ASSERT_TRUE(TRuleContext::ReadDate("02/07/2001", date));
  EXPECT_EQ(date, EncodeDate(2001, 7, 2));
  // With the clock in 2001, a two-digit 11 is read as 2011 and 12 as 1912, so the century changes
  // between these two years.
  ASSERT_TRUE(TRuleContext::ReadDate("1/1/11", date));
  EXPECT_EQ(date, EncodeDate(2011, 1, 1));
  ASSERT_TRUE(TRuleContext::ReadDate("1/1/12", date));
  EXPECT_EQ(date, EncodeDate(1912, 1, 1));
  // Days or months that do not exist, an empty text, a mask without digits and a text with other
  // separators are all refused.
  for (const char* text : {"31/02/1970", "", "  /  /    ", "1970-01-01", "13/13/2000"}) {
    EXPECT_FALSE(TRuleContext::ReadDate(text, date)) << text;
  }
  // Reading a date must leave the global settings as they were found. They are put back by hand
  // below because TearDown does not reset them.
  EXPECT_EQ(ShortDateFormat, "m/d/yyyy");
  EXPECT_EQ(TwoDigitYearCenturyWindow, 0);
  RestoreDefaultFormatSettings();

  EXPECT_EQ(TRuleContext::Today(), EncodeDate(2001, 7, 1));
  EXPECT_EQ(TRuleContext::DateText(EncodeDate(2001, 7, 2)), "02/07/2001");
  // The .75 is 18:00 on the same day. The time is cut off and not rounded, which would give 36708.
  EXPECT_EQ(TRuleContext::DayNumber(EncodeDate(2000, 6, 30) + 0.75), 36707);
}

TEST_F(RuleTest, NumbersInLabelsUseTheGeneralFormat) {
  EXPECT_EQ(TRuleContext::Number(300.5L), "300.5");
  EXPECT_EQ(TRuleContext::Number(300.0L), "300");
  // Numbers are shown with up to 15 significant digits, which hides the binary remainder of 0.1 +
  // 0.2. The 18 digits of the last number do not fit, so it is rounded and written with an
  // exponent.
  EXPECT_EQ(TRuleContext::Number(0.1L + 0.2L), "0.3");
  EXPECT_EQ(TRuleContext::Number(-1234567.891L), "-1234567.891");
  EXPECT_EQ(TRuleContext::Number(123456789012345678.0L), "1.23456789012346E17");
}

}  // namespace

}  // namespace rules_test
