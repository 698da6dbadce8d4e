// Items 5, 6 and 7 through the main window's frame: the answers and their
// deletions, the allowance totals and the beneficiary tax offset, the
// pension totals' route, the senior Australian age check, the tax offset
// codes, the spouse's details and the annuity grid's rules and totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::pensions_pages_test {

namespace {

// Builds the expected record of one message box. The tests put an Answer(mrOk) step before the
// step that raises the box, so the reply is already waiting when the message appears.
TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

// One text serves both sexes: the refused women and the refused man in SeniorAustralianAgeCheck
// all expect it, so it names no age.
const std::string kTooYoung =
    "Based on information entered you do not meet the minimum age requirements to qualify as a Senior Australian.";
const std::string kNoCode = "You must select the rebate code that applies to you from the list";
// The two carriage returns and the six spaces are part of the expected text. The adjacent literals
// join into one string, so the space after "enter" at the end of the first one matters too.
const std::string kFromNeedsTo =
    "If date from is entered then date to must also be entered.\r\r      If date to is the end of the year enter "
    "30/06/2001";
// This is the first of the amounts asked for. It appears only once the dates are settled, either
// by a complete pair or by the full-year field 266.
const std::string kNoTaxableIncome = "Please enter spouses taxable income. If zero then enter 0";

// Runs every case through the page frame with the item pages registered. A case names its seeded
// fields, start page and steps, then the pages passed, the fields afterwards and the messages
// shown. After Run the last page is still current, so a test can go on to inspect its controls.
class Pensions : public PageTest {
 protected:
  Pensions() : PageTest({RegisterItemPages}) {}

  // Searches the page that is current at the moment of the call, so call it after the Run whose
  // page is meant.
  TTaxEdit* Edit(const std::string& name) { return vcltest::Find<TTaxEdit>(name, CurPage); }
  TCheckBox* Box(const std::string& name) { return vcltest::Find<TCheckBox>(name, CurPage); }
};

// Yes opens the item's next page and No skips to the next item, or from 1301 to the hub at 1401.
// When the item holds data, No first raises the delete warning. Answering mrYes empties the item's
// fields and mrNo keeps them, but the route is the same either way: 1201 goes on to 1301 in both
// rows. The deletion also covers fields beyond the main totals, such as 411, 271 and 272 for item
// 6.
TEST_F(Pensions, AnswersAndDeletions) {
  const TPageCase rows[] = {
      {.Name = "1101 Yes", .Start = ShowIndex(1101), .Steps = {Yes()}, .Path = {1101, 1102}},
      {.Name = "1101 No with data, deleted",
       .Seeds = {Number(65, 5000), Number(64, 100), List(401, {"Newstart", "5000", "100.00"})},
       .Start = ShowIndex(1101),
       .Steps = {Answer(mrYes), No()},
       .Path = {1101, 1201},
       .Fields = {Empty(65), Empty(64), Empty(401)},
       .Messages = {kDeleteWarning}},
      {.Name = "1201 Yes", .Start = ShowIndex(1201), .Steps = {Yes()}, .Path = {1201, 1202}},
      {.Name = "1201 No with data, kept: on to item 7 regardless",
       .Seeds = {Text(68, "S"), Number(67, 9000)},
       .Start = ShowIndex(1201),
       .Steps = {Answer(mrNo), No()},
       .Path = {1201, 1301},
       .Fields = {Text(68, "S"), Number(67, 9000)},
       .Messages = {kDeleteWarning}},
      {.Name = "1201 No with data, deleted",
       .Seeds = {Text(68, "I"), Number(411, 1), Number(271, 50), Number(272, 60)},
       .Start = ShowIndex(1201),
       .Steps = {Answer(mrYes), No()},
       .Path = {1201, 1301},
       .Fields = {Empty(68), Empty(411), Empty(271), Empty(272)},
       .Messages = {kDeleteWarning}},
      {.Name = "1301 Yes", .Start = ShowIndex(1301), .Steps = {Yes()}, .Path = {1301, 1302}},
      {.Name = "1301 No with data, deleted: on to the hub",
       .Seeds = {Text(69, "Super"), Number(71, 100), Number(92, 5), Number(499, 3), Number(541, 7)},
       .Start = ShowIndex(1301),
       .Steps = {Answer(mrYes), No()},
       .Path = {1301, 1401},
       .Fields = {Empty(69), Empty(71), Empty(92), Empty(499), Empty(541)},
       .Messages = {kDeleteWarning}},
      {.Name = "1206 leads to item 7", .Start = ShowIndex(1206), .Steps = {Next()}, .Path = {1206, 1301}},
  };
  for (const TPageCase& row : rows) Run(row);

  // No steps are given: this Run only brings up page 1201 so that its image can be clicked
  // directly below.
  Run({.Name = "1201's stop sign", .Start = ShowIndex(1201), .Path = {1201}});
  // Drops whatever was recorded earlier, so that the count below covers this one click.
  HelpCalls().clear();
  vcltest::Click(vcltest::Find<TControl>("Image1", CurPage));
  // Must be an ASSERT, because the next line reads element 0 and an empty list has none.
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].Data, 931);
}

// The allowance grid shows its column hints; the pension and annuity grids
// show none.
TEST_F(Pensions, ColumnHints) {
  const struct {
    int page;
    bool hints;
  } grids[] = {{1102, true}, {1202, false}, {1302, false}};
  for (const auto& g : grids) {
    Run({.Name = "grid of " + std::to_string(g.page), .Start = ShowIndex(g.page), .Path = {g.page}});
    auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
    // Stops the test before the null pointer would be dereferenced on the next line; the remaining
    // grids are then not checked.
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ShowColHints, g.hints) << g.page;
  }
}

// The typed rows add up to 8000 + 2000 = 10000 in field 65 and 400.50 + 99.25 = 499.75 in field
// 64. The 700 in row 3 has no description, so it is left out of both the total and the stored
// list. Page 1103 then gives an offset of 17% of the 4000 above 6000, which is 680.
TEST_F(Pensions, AllowanceTotalsAndTheBeneficiaryOffset) {
  Run({.Name = "two allowances, then the offset on them",
       .Start = ShowIndex(1102),
       .Steps = {TypeCell("XGrid1", 0, 1, "Newstart"), TypeCell("XGrid1", 1, 1, "8000"),
                 TypeCell("XGrid1", 2, 1, "400.50"), TypeCell("XGrid1", 0, 2, "Youth allowance"),
                 TypeCell("XGrid1", 1, 2, "2000"), TypeCell("XGrid1", 2, 2, "99.25"), TypeCell("XGrid1", 1, 3, "700"),
                 Next(), Next()},
       .Path = {1102, 1103, 1201},
       .Fields = {Number(65, 10000), Number(64, 499.75L), Number(423, 680),
                  List(401, {"Newstart", "8000", "400.50", "Youth allowance", "2000", "99.25"})}});
  // Uses FindByName with a cast, since the grid is expected to be absent here and a null result is
  // the passing case.
  auto* grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
  EXPECT_EQ(grid, nullptr);  // page 1201 is a question only

  // The rate is 17% above 6000 plus a further 13% above 20000, with 0.49 added before the cents
  // are dropped. For 30000 that is 24000 x 0.17 = 4080 plus 10000 x 0.13 = 1300, together 5380.
  // For 6058.88 it is 10.0096 + 0.49 = 10.4996, so 10.
  const struct {
    long double allowances;
    long double offset;
  } offsets[] = {{6000, 0}, {10000, 680}, {20000, 2380}, {30000, 5380}, {6058.88L, 10}};
  // Field 423 starts with a wrong amount, which proves that showing page 1103 is enough to work
  // the offset out again from field 65. At 6000 the old amount must be replaced by a stored 0, not
  // merely left alone.
  for (const auto& o : offsets)
    Run({.Name = "1103 at " + std::to_string(static_cast<double>(o.allowances)),
         .Seeds = {Number(65, o.allowances), Number(423, 12345)},
         .Start = ShowIndex(1103),
         .Path = {1103},
         .Fields = {Number(423, o.offset)}});
}

// What counts is whether an amount was entered, not whether it is above zero. A typed "0" is
// stored as EnteredZero, which differs from an empty field, so it still leads to 1203, while the
// blank tax cell leaves 66 empty. Tax withheld is enough by itself. With neither, the route skips
// the senior and offset code pages, so a code left in 68 has to be cleared. Each grid row takes
// three strings in list 402: description, amount and tax withheld.
TEST_F(Pensions, PensionTotalsChooseTheRoute) {
  const TPageCase rows[] = {
      {.Name = "an entered zero alone leads to the senior question",
       .Seeds = {List(402, {"Age pension", "0", ""})},
       .Start = ShowIndex(1202),
       .Steps = {Next()},
       .Path = {1202, 1203},
       .Fields = {Number(67, EnteredZero), Empty(66)}},
      {.Name = "tax withheld alone counts",
       .Seeds = {List(402, {"Age pension", "", "12.50"})},
       .Start = ShowIndex(1202),
       .Steps = {Next()},
       .Path = {1202, 1203},
       .Fields = {Number(66, 12.5L)}},
      {.Name = "an empty grid clears the code and goes to item 7",
       .Seeds = {Text(68, "S")},
       .Start = ShowIndex(1202),
       .Steps = {Next()},
       .Path = {1202, 1301},
       .Fields = {Empty(68)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Field 5 marks a woman and field 4 a man, and the age is taken at 30 June 2001: a man born
// 30/06/1941 is exactly 60 that day and passes. Yes is stored as 1 and No as 2. The answer is
// stored even when the age check refuses it, so 922 holds 1 while the page stays on 1203, and a
// later No overwrites it with 2. With neither sex set there is no age limit to apply, and Yes
// passes even for a birth in 1990.
TEST_F(Pensions, SeniorAustralianAgeCheck) {
  const TPageCase rows[] = {
      {.Name = "a woman of 58 passes",
       .Seeds = {Checked(5), Text(27, "15/03/1943")},
       .Start = ShowIndex(1203),
       .Steps = {Yes()},
       .Path = {1203, 1204},
       .Fields = {Number(922, 1)}},
      {.Name = "a woman of 56 is refused, the answer stored",
       .Seeds = {Checked(5), Text(27, "15/03/1945")},
       .Start = ShowIndex(1203),
       .Steps = {Answer(mrOk), Yes()},
       .Path = {1203},
       .Fields = {Number(922, 1)},
       .Messages = {Message(kTooYoung)}},
      {.Name = "a man of 59 is refused",
       .Seeds = {Checked(4), Text(27, "01/01/1942")},
       .Start = ShowIndex(1203),
       .Steps = {Answer(mrOk), Yes()},
       .Path = {1203},
       .Messages = {Message(kTooYoung)}},
      {.Name = "a man of 60 passes",
       .Seeds = {Checked(4), Text(27, "30/06/1941")},
       .Start = ShowIndex(1203),
       .Steps = {Yes()},
       .Path = {1203, 1204}},
      {.Name = "neither sex set passes",
       .Seeds = {Text(27, "15/03/1990")},
       .Start = ShowIndex(1203),
       .Steps = {Yes()},
       .Path = {1203, 1204},
       .Fields = {Number(922, 1)}},
      {.Name = "No is never checked",
       .Seeds = {Checked(4), Text(27, "15/03/1990")},
       .Start = ShowIndex(1203),
       .Steps = {No()},
       .Path = {1203, 1204},
       .Fields = {Number(922, 2)}},
      {.Name = "refused, then No",
       .Seeds = {Checked(5), Text(27, "15/03/1945")},
       .Start = ShowIndex(1203),
       .Steps = {Answer(mrOk), Yes(), No()},
       .Path = {1203, 1204},
       .Fields = {Number(922, 2)},
       .Messages = {Message(kTooYoung)}},
      {.Name = "a text in 922 is made an integer",
       .Seeds = {Text(922, "x"), Checked(4), Text(27, "01/01/1930")},
       .Start = ShowIndex(1203),
       .Steps = {Yes()},
       .Path = {1203, 1204},
       .Fields = {Number(922, 1)}},
  };
  for (const TPageCase& row : rows) Run(row);
  // Looks at the field as the last row left it. That row seeds 922 with a text, so it must stay
  // last in the table for this check to show the change of kind.
  EXPECT_EQ(FieldKind(922), fkInteger);
}

TEST_F(Pensions, TaxOffsetCodes) {
  const TPageCase rows[] = {
      {.Name = "S and I: J and 3, then the spouse",
       .Start = ShowIndex(1204),
       .Steps = {Click("SBtn"), Click("IBtn"), Next()},
       .Path = {1204, 1205},
       .Fields = {Text(68, "J"), Number(411, 3)}},
      {.Name = "S alone passes the spouse",
       .Start = ShowIndex(1204),
       .Steps = {Click("SBtn"), Next()},
       .Path = {1204, 1206},
       .Fields = {Text(68, "S"), Number(411, 0)}},
      {.Name = "P toggled twice: none, refused",
       .Start = ShowIndex(1204),
       .Steps = {Click("PBtn"), Click("PBtn"), Answer(mrOk), Next()},
       .Path = {1204},
       .Fields = {Empty(68), Number(411, 0)},
       .Messages = {Message(kNoCode)}},
      {.Name = "refused, then I and P",
       .Start = ShowIndex(1204),
       .Steps = {Answer(mrOk), Next(), Click("IBtn"), Click("PBtn"), Next()},
       .Path = {1204, 1205},
       .Fields = {Text(68, "I"), Number(411, 1)},
       .Messages = {Message(kNoCode)}},
      {.Name = "restored from 68 and 411: S, I and P",
       .Seeds = {Text(68, "J"), Number(411, 2)},
       .Start = ShowIndex(1204),
       .Steps = {Next()},
       .Path = {1204, 1205},
       .Fields = {Text(68, "J"), Number(411, 2)}},
      {.Name = "restored, then P taken back: S and I",
       .Seeds = {Text(68, "Q"), Number(411, 4)},
       .Start = ShowIndex(1204),
       .Steps = {Click("PBtn"), Click("IBtn"), Next()},
       .Path = {1204, 1205},
       .Fields = {Text(68, "J"), Number(411, 3)}},
      {.Name = "going back is not checked",
       .Start = ShowIndex(1203),
       .Steps = {No(), Prev()},
       .Path = {1203, 1204, 1203}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Next checks the dates first, then 270, 272, 271, 809, the birth date and the senior box, and
// stops at the first one missing. That full sequence needs a period, given by two dates or by the
// full-year field 266. With only a surname in 262 just the trust share is asked for, in a slightly
// different wording, and 923 stays empty. The senior answer is worked out, not taken from the
// click: in the full-year row Yes is clicked for a spouse born in 1950, yet 923 becomes 2.
TEST_F(Pensions, SpouseDetailsChecks) {
  const TPageCase rows[] = {
      {.Name = "date from without date to",
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit268", "15/03/2001"), Answer(mrOk), Next()},
       .Path = {1205},
       .Messages = {Message(kFromNeedsTo)}},
      {.Name = "both dates, the amounts empty: the taxable income first",
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit268", "15/03/2001"), Type("TaxEdit269", "30/06/2001"), Answer(mrOk), Next()},
       .Path = {1205},
       .Messages = {Message(kNoTaxableIncome)}},
      {.Name = "date from outside the year",
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit268", "15/03/2000"), Type("TaxEdit269", "30/06/2001"), Answer(mrOk), Next()},
       .Path = {1205},
       .Messages = {Message(
           "If date from is entered then date from must\r                 be within the current year")}},
      {.Name = "date to without date from",
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit269", "30/06/2001"), Answer(mrOk), Next()},
       .Path = {1205},
       .Messages = {Message("If date to is entered then Date from must also be entered.\r\r      If date from is the "
                            "start of the year enter 01/07/2000")}},
      {.Name = "the full year: each amount in turn, then the birth date and the senior box",
       .Seeds = {Checked(266), Checked(4)},
       .Start = ShowIndex(1205),
       .Steps = {Answer(mrOk), Next(), Type("TaxEdit270", "0"), Answer(mrOk), Next(), Type("TaxEdit272", "0"),
                 Answer(mrOk), Next(), Type("TaxEdit271", "0"), Answer(mrOk), Next(), Type("TaxEdit809", "0"),
                 Answer(mrOk), Next(), Type("TaxEdit265", "01/01/1950"), Answer(mrOk), Next(), Click("SeniorYesBox"),
                 Next()},
       .Path = {1205, 1206},
       .Fields = {Checked(266), Checked(267, false), Number(270, EnteredZero), Text(265, "01/01/1950"), Number(923, 2)},
       .Messages = {Message(kNoTaxableIncome),
                    Message("Please enter spouse's exempt pension income. If zero then enter 0"),
                    Message("Please enter amount of Australian government pensions received by your spouse. If "
                            "zero then enter 0"),
                    Message("Please enter spouse's share of trust income. If zero then enter 0"),
                    Message("Please enter your spouse's date of birth"),
                    Message("Please advise whether your spouse was a senior Australian on 30 June 2001.")}},
      {.Name = "named without a period: the trust income share",
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit262", "Smith"), Answer(mrOk), Next(), Type("TaxEdit809", "250"), Next()},
       .Path = {1205, 1206},
       .Fields = {Text(262, "Smith"), Number(809, 250), Empty(923), Checked(267, false)},
       .Messages = {Message("Please enter your spouse's share of trust income. If zero then enter 0")}},
      {.Name = "part year, complete: the derived fields",
       .Seeds = {Checked(5)},
       .Start = ShowIndex(1205),
       .Steps = {Type("TaxEdit262", "Smith"), Type("TaxEdit580", " Jo "), Type("TaxEdit581", "Ann Lee "),
                 Type("TaxEdit268", "01/08/2000"), Type("TaxEdit269", "30/06/2001"), Type("TaxEdit270", "12000"),
                 Type("TaxEdit272", "0"), Type("TaxEdit271", "0"), Type("TaxEdit809", "0"),
                 Type("TaxEdit265", "30/06/1936"), Click("SeniorNoBox"), Next()},
       .Path = {1205, 1206},
       .Fields = {Text(263, "Jo Ann Lee"), Checked(266, false), Checked(267), Text(268, "01/08/2000"),
                  Text(269, "30/06/2001"), Number(270, 12000), Number(923, 1)}},
      {.Name = "going back is not checked",
       .Start = ShowIndex(1204),
       .Steps = {Click("IBtn"), Next(), Type("TaxEdit268", "15/03/2001"), Prev()},
       .Path = {1204, 1205, 1204}},
  };
  // In the full-year row each refusal leaves the same page open, so the next Type carries on from
  // there. Its six mrOk answers match its six messages, and a new check on the page needs both a
  // further answer and a message in the right place.
  for (const TPageCase& row : rows) Run(row);
}

// A click on either box only makes the page work the status out again from the birth date and the
// taxpayer's sex. For a male taxpayer the spouse is senior if born by 31/12/1939, for a female
// taxpayer if born by 30/06/1936. The same birth date therefore gives Yes in the first case and No
// in the second, each time against the box clicked.
TEST_F(Pensions, SpouseSeniorBoxesFollowTheBirthDateAndTheTaxpayersSex) {
  Run({.Name = "a male taxpayer, the spouse born 31/12/1939: No ticks Yes",
       .Seeds = {Checked(4), Text(265, "31/12/1939")},
       .Start = ShowIndex(1205),
       .Steps = {Click("SeniorNoBox")},
       .Path = {1205},
       .Fields = {Number(923, 1)}});
  // The case above checks only the stored 923; the boxes themselves are read here from the page
  // still on show.
  EXPECT_TRUE(Box("SeniorYesBox")->Checked());
  EXPECT_FALSE(Box("SeniorNoBox")->Checked());

  Run({.Name = "a female taxpayer, the spouse born 31/12/1939: Yes ticks No",
       .Seeds = {Checked(5), Text(265, "31/12/1939")},
       .Start = ShowIndex(1205),
       .Steps = {Click("SeniorYesBox")},
       .Path = {1205},
       .Fields = {Number(923, 2)}});
  EXPECT_FALSE(Box("SeniorYesBox")->Checked());
  EXPECT_TRUE(Box("SeniorNoBox")->Checked());

  // Without a birth date no status can be worked out, so the click clears the seeded 1 and leaves
  // both boxes off, including the one clicked.
  Run({.Name = "no birth date: neither box, 923 cleared",
       .Seeds = {Checked(4), Number(923, 1)},
       .Start = ShowIndex(1205),
       .Steps = {Click("SeniorNoBox")},
       .Path = {1205},
       .Fields = {Empty(923)}});
  EXPECT_FALSE(Box("SeniorYesBox")->Checked());
  EXPECT_FALSE(Box("SeniorNoBox")->Checked());

  // Neither a birth date nor a sex is seeded and nothing is clicked, so the boxes can only come
  // from the stored value: 2 shows as No.
  Run({.Name = "the boxes shown from 923", .Seeds = {Number(923, 2)}, .Start = ShowIndex(1205), .Path = {1205}});
  EXPECT_FALSE(Box("SeniorYesBox")->Checked());
  EXPECT_TRUE(Box("SeniorNoBox")->Checked());

  Run({.Name = "the full-year box clears and disables both dates",
       .Seeds = {Text(268, "01/08/2000"), Text(269, "30/06/2001")},
       .Start = ShowIndex(1205),
       .Steps = {Click("CheckBox1")},
       .Path = {1205},
       .Fields = {Checked(266), Checked(267, false), Empty(268), Empty(269)}});
  // The case above covers the stored dates. The edits must be blank and disabled as well, so that
  // no date can be typed beside a full-year answer.
  for (const char* name : {"TaxEdit268", "TaxEdit269"}) {
    EXPECT_EQ(Edit(name)->Text(), "") << name;
    EXPECT_FALSE(Edit(name)->Enabled()) << name;
  }
}

// List 408 takes ten strings for each grid row: description, amount, tax withheld and seven values
// the grid does not show. Leaving the page writes the item from the visible three, to 69, 71 and
// 70.
TEST_F(Pensions, AnnuityGridWipesRowsAndWritesTheItem) {
  // Ten backspaces match the ten characters of "Super fund"; with fewer, part of the description
  // would remain and the row would not count as emptied. The amount and the hidden values must go
  // with it, so 408 and 71 end up empty.
  Run({.Name = "emptying a description empties the row, hidden cells too",
       .Seeds = {List(408, {"Super fund", "5000", "100.00", "1200", "V", "300", "2.5", "01/07/1995", "40", "55.10"})},
       .Start = ShowIndex(1302),
       .Steps = {TypeCell("XGrid1", 0, 1, "\b\b\b\b\b\b\b\b\b\b"), Next()},
       .Path = {1302, 1401},
       .Fields = {Empty(408), Empty(69), Empty(71)}});
  const std::vector<std::string> twoRows = {"Fund A",     "1000", "10.00", "1200",   "V",    "300",   "2.5",
                                            "01/07/1995", "40",   "55.10", "Fund B", "2000", "20.50", "",
                                            "",           "",     "",      "",       "",     ""};
  // More than one row puts the fixed text in 69 in place of a description. The totals are 1000 +
  // 2000 = 3000 and 10.00 + 20.50 = 30.5, and the list must come back unchanged, with Fund A's
  // hidden values and Fund B's blanks in place.
  Run({.Name = "two rows: See Attachments, the hidden cells kept",
       .Seeds = {List(408, twoRows)},
       .Start = ShowIndex(1302),
       .Steps = {Next()},
       .Path = {1302, 1401},
       .Fields = {Text(69, "See Attachments"), Number(71, 3000), Number(70, 30.5L), List(408, twoRows)}});
  Run({.Name = "one row: its description",
       .Start = ShowIndex(1302),
       .Steps = {TypeCell("XGrid1", 0, 1, "Annuity"), TypeCell("XGrid1", 1, 1, "750"), Next()},
       .Path = {1302, 1401},
       .Fields = {Text(69, "Annuity"), Number(71, 750)}});
}

// Enter never moves within a row; from the tax withheld Enter and Tab go
// to the next row's description, Shift+Tab to the previous row's; other
// keys are the grid's.
TEST_F(Pensions, AnnuityGridKeys) {
  const TShiftState none, shift{ssShift};
  // Each entry gives the cell clicked, the key pressed and the cell expected afterwards. Row 0 is
  // never a target: moves out of column 2 wrap between rows 1 and 5 and land in column 0.
  const struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } keys[] = {
      {"Enter in column 0 stays", 0, 1, VK_RETURN, none, 0, 1},
      {"Enter in column 1 stays", 1, 2, VK_RETURN, none, 1, 2},
      {"Enter in column 2: the next row", 2, 1, VK_RETURN, none, 0, 2},
      {"Tab in column 2: the next row", 2, 2, VK_TAB, none, 0, 3},
      {"Tab in column 2 of the last row: row 1", 2, 5, VK_TAB, none, 0, 1},
      {"Tab in column 1 is the grid's", 1, 1, VK_TAB, none, 2, 1},
      {"Shift+Tab in column 2: the previous row", 2, 2, VK_TAB, shift, 0, 1},
      {"Shift+Tab in column 2 of row 1: the last row", 2, 1, VK_TAB, shift, 0, 5},
  };
  for (const auto& k : keys) {
    Run({.Name = k.name, .Start = ShowIndex(1302), .Path = {1302}});
    auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
    ASSERT_NE(grid, nullptr);
    // The wrap targets in the table assume five rows below row 0, so a different count would make
    // the expectations meaningless.
    ASSERT_EQ(grid->RowCount(), 6);
    vcltest::ClickCell(grid, k.col, k.row);
    // Confirms the starting cell before the key is pressed; otherwise an entry that expects no
    // movement could pass without the click having worked.
    ASSERT_EQ(grid->Col(), k.col) << k.name;
    ASSERT_EQ(grid->Row(), k.row) << k.name;
    vcltest::Press(k.key, k.shift);
    EXPECT_EQ(grid->Col(), k.toCol) << k.name;
    EXPECT_EQ(grid->Row(), k.toRow) << k.name;
    // Leaving the last row must wrap round, not add a row.
    EXPECT_EQ(grid->RowCount(), 6) << k.name;
  }
}

}  // namespace

}  // namespace page_test::pensions_pages_test
