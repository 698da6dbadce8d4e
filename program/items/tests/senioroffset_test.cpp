// Item T2, the senior Australians tax offset: the code letter without a
// page, and the pages through the main window's frame: the first test, the
// residence and prison questions, the spouse's details with their checks,
// the senior boxes and the income test, and the code buttons.
#include "program/items/senioroffset.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::senioroffset_test {

namespace {

// A wins unless another chosen letter meets its own conditions. B and D need a senior spouse and a
// combined income of at most 16882 and 11729. C and E need a spouse who is not senior but has
// pensions, with 13535 still giving C and 9099 the highest that gives E. Where B and D both
// qualify, as at 12000, B is taken. Without A the income is not looked at: C and E at 50000 still
// give C.
TEST(SeniorCodeLetter, Table) {
  using namespace senior;
  const struct {
    const char* name;
    // A set of bits, one for each code button, so several letters can be chosen at once.
    int buttons;
    long double combined;
    // 1 means the spouse is a senior, 2 that the spouse is not. The rows with 0 have at most one
    // letter to choose from, or lack A, so the answer plays no part.
    int spouseSenior;
    long double spousePensions;
    const char* letter;
  } rows[] = {
      {"A and D, senior spouse, 11729: D", kCodeA | kCodeD, 11729, 1, 0, "D"},
      {"A and D, senior spouse, 11730: A", kCodeA | kCodeD, 11730, 1, 0, "A"},
      {"A and D, spouse not senior: A", kCodeA | kCodeD, 100, 2, 0, "A"},
      {"A and B, senior spouse, 16882: B", kCodeA | kCodeB, 16882, 1, 0, "B"},
      {"A and B, senior spouse, 16883: A", kCodeA | kCodeB, 16883, 1, 0, "A"},
      {"A and C, spouse not senior with pensions, 13535: C", kCodeA | kCodeC, 13535, 2, 1, "C"},
      {"A and C, spouse without pensions: A", kCodeA | kCodeC, 13535, 2, 0, "A"},
      {"A and E, spouse not senior with pensions, 9099: E", kCodeA | kCodeE, 9099, 2, 50, "E"},
      {"A and E, 9100: A", kCodeA | kCodeE, 9100, 2, 50, "A"},
      {"A, B and D, senior spouse, 12000: B comes first", kCodeA | kCodeB | kCodeD, 12000, 1, 0, "B"},
      {"A, B and D, senior spouse, 16883: D not reached either", kCodeA | kCodeB | kCodeD, 16883, 1, 0, "A"},
      {"A alone: A", kCodeA, 0, 0, 0, "A"},
      {"C and E only: C", kCodeC | kCodeE, 50000, 0, 0, "C"},
      {"E only: E", kCodeE, 0, 0, 0, "E"},
      {"none: empty", 0, 0, 0, 0, ""},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CodeLetter(r.buttons, r.combined, r.spouseSenior, r.spousePensions), r.letter) << r.name;
}

// ShowMessage uses the program's title as its caption, so the expected dialogs here differ only in
// their text.
TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

// These texts must match the program's messages character for character, including the carriage
// returns and the runs of spaces in the date messages below.
const char* const kNoTaxableIncome = "Please enter spouse's Taxable Income. If zero then enter 0";
const char* const kNoBirthDate = "Please enter your spouse's date of birth";
const char* const kNoTrustShare = "Please enter your spouse's share of trust income. If zero then enter 0";
const char* const kNoExemptPension = "Please enter spouse's exempt pension income. If zero then enter 0";
const char* const kNoPensions =
    "Please enter amount of Australian government pensions received by your spouse. If zero then enter 0";
const char* const kNoSeniorAnswer = "Please advise whether your spouse was a senior Australian on 30 June 2001.";
const char* const kFromNeedsTo =
    "If Date From is entered then Date To must also be entered.\r\r      If Date To is the end of the year enter "
    "30/06/2001";
const char* const kToInYear = "If Date To is entered then Date To must\r             be within the current year     ";

// The fields a finding of not eligible leaves.
const TFieldValue kNotEligible[] = {Number(815, 2), Empty(853), Empty(103)};

class SeniorPages : public PageTest {
 protected:
  SeniorPages() : PageTest({RegisterItemPages}) {}
  // Looks on the page that is current at the time of the call, so it is meant for use after Run
  // has brought up the page to be checked.
  TCheckBox* Box(const std::string& name) { return vcltest::Find<TCheckBox>(name, CurPage); }
};

// The page has three ways out: 5602 to go on with the questions, 5608 for not eligible, and 5607
// when nothing more needs asking. Field 815 records the finding, 1 for eligible so far and 2 for
// not.
TEST_F(SeniorPages, FirstTest) {
  // Age is taken at 30/06/2001. A man needs 65 years, so a birth on 30/06/1936 just passes and one
  // a day later fails. A woman needs 61 years 6 months, and 31/12/1939 passes because December to
  // June counts as six months even though June has no 31st. The single income limit of 37840 is
  // inclusive. The row with 37841 seeds 853 and 103 so that clearing them is a real change. With
  // 922 set, item 6 income in 67 leads to 5607 before age is tested.
  const TPageCase rows[] = {
      {.Name = "a man of 65 years 0 months, 37840, no spouse",
       .Seeds = {Checked(4), Text(27, "30/06/1936"), Number(96, 37840)},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5602},
       .Fields = {Number(815, 1)}},
      {.Name = "the same man with 37841: not eligible",
       .Seeds = {Checked(4), Text(27, "30/06/1936"), Number(96, 37841), Number(853, 9), Text(103, "D")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5608},
       .Fields = {kNotEligible[0], kNotEligible[1], kNotEligible[2]}},
      {.Name = "a man of 64 years 11 months: not eligible",
       .Seeds = {Checked(4), Text(27, "01/07/1936")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "a woman of 61 years 5 months: not eligible",
       .Seeds = {Checked(5), Text(27, "31/01/1940")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "a woman of 61 years 6 months",
       .Seeds = {Checked(5), Text(27, "31/12/1939")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5602},
       .Fields = {Number(815, 1)}},
      {.Name = "a man of 62, a senior Australian with item 6 income: nothing more",
       .Seeds = {Checked(4), Text(27, "01/01/1939"), Number(922, 1), Number(67, 5000)},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5607},
       .Fields = {Number(815, 1)}},
      {.Name = "the same man without item 6 income: tested by age",
       .Seeds = {Checked(4), Text(27, "01/01/1939"), Number(922, 1)},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "a spouse: the single limit is not tested here",
       .Seeds = {Checked(4), Text(27, "01/01/1930"), Number(96, 50000), Text(262, "Smith")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5602}},
      {.Name = "neither sex set: the age passes",
       .Seeds = {Text(27, "01/01/1980")},
       .Start = ShowIndex(5601),
       .Steps = {Next()},
       .Path = {5601, 5602}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(SeniorPages, Questions) {
  // A good answer writes 1 to 815 and goes on, while a bad one writes 2 and ends at 5608. The not
  // resident row seeds 853 and 103 to show that an earlier code is removed too. The last row jumps
  // between the three closing pages with ShowIndex, so its path holds the jumps as well as the
  // moves to 5701.
  const TPageCase rows[] = {
      {.Name = "resident: on to prison",
       .Start = ShowIndex(5602),
       .Steps = {Yes()},
       .Path = {5602, 5603},
       .Fields = {Number(815, 1)}},
      {.Name = "not resident: not eligible",
       .Seeds = {Number(853, 1), Text(103, "A")},
       .Start = ShowIndex(5602),
       .Steps = {No()},
       .Path = {5602, 5608},
       .Fields = {kNotEligible[0], kNotEligible[1], kNotEligible[2]}},
      {.Name = "in prison all year: not eligible",
       .Start = ShowIndex(5603),
       .Steps = {Yes()},
       .Path = {5603, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "not in prison: the spouse",
       .Start = ShowIndex(5603),
       .Steps = {No()},
       .Path = {5603, 5604},
       .Fields = {Number(815, 1)}},
      {.Name = "every way out leads to item T3",
       .Start = ShowIndex(5606),
       .Steps = {Next(), ShowIndex(5607), Next(), ShowIndex(5608), Next()},
       .Path = {5606, 5701, 5607, 5701, 5608, 5701}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Next reports one missing entry at a time and stays on 5604, so the rows fill in the gap just
// reported and press Next again. A refused Next adds nothing to the path. The order of the
// messages is therefore the order of the checks.
TEST_F(SeniorPages, SpouseChecks) {
  // A typed 0 is stored as EnteredZero, which is how an answer of nothing is told apart from a box
  // left blank. In the full year row the click is on No, yet 923 ends as 1: the taxpayer is male
  // and the spouse was born in 1935, so the page corrects the answer to Yes. In the row with a
  // date outside the year, 01/09/2001 falls after 30/06/2001, and the other entries are filled in
  // so that only the date message appears.
  const TPageCase rows[] = {
      {.Name = "no spouse: nothing asked", .Start = ShowIndex(5604), .Steps = {Next()}, .Path = {5604, 5605}},
      {.Name = "a named spouse: taxable income, date of birth and trust share in turn",
       .Start = ShowIndex(5604),
       .Steps = {Type("TaxEdit262", "Smith"), Answer(mrOk), Next(), Type("TaxEdit270", "0"), Answer(mrOk), Next(),
                 Type("TaxEdit265", "01/01/1935"), Answer(mrOk), Next(), Type("TaxEdit809", "0"), Next()},
       .Path = {5604, 5605},
       .Fields = {Text(262, "Smith"), Number(270, EnteredZero), Number(809, EnteredZero)},
       .Messages = {Message(kNoTaxableIncome), Message(kNoBirthDate), Message(kNoTrustShare)}},
      {.Name = "a spouse for the full year: the pensions and the senior answer too",
       .Seeds = {Checked(266), Checked(4), Text(262, "Smith"), Number(270, 1000), Number(809, EnteredZero),
                 Text(265, "01/01/1935")},
       .Start = ShowIndex(5604),
       .Steps = {Answer(mrOk), Next(), Type("TaxEdit272", "0"), Answer(mrOk), Next(), Type("TaxEdit271", "0"),
                 Answer(mrOk), Next(), Click("CheckBox4"), Next()},
       .Path = {5604, 5605},
       .Fields = {Number(923, 1), Checked(266), Checked(267, false)},
       .Messages = {Message(kNoExemptPension), Message(kNoPensions), Message(kNoSeniorAnswer)}},
      {.Name = "a date from without a date to",
       .Start = ShowIndex(5604),
       .Steps = {Type("TaxEdit268", "01/09/2000"), Answer(mrOk), Next()},
       .Path = {5604},
       .Messages = {Message(kFromNeedsTo)}},
      {.Name = "a date to outside the year",
       .Start = ShowIndex(5604),
       .Steps = {Type("TaxEdit268", "01/09/2000"), Type("TaxEdit269", "01/09/2001"), Type("TaxEdit272", "0"),
                 Type("TaxEdit271", "0"), Type("TaxEdit265", "01/01/1935"), Click("CheckBox3"), Answer(mrOk), Next()},
       .Path = {5604},
       .Messages = {Message(kToInYear)}},
      {.Name = "going back is not checked",
       .Start = ShowIndex(5603),
       .Steps = {No(), Type("TaxEdit262", "Smith"), Prev()},
       .Path = {5603, 5604, 5603}},
  };
  for (const TPageCase& row : rows) Run(row);

  // This case runs apart from the table because the focus has to be read straight after it, before
  // another case changes the page.
  Run({.Name = "the taxable income's message puts the focus on it",
       .Start = ShowIndex(5604),
       .Steps = {Type("TaxEdit262", "Smith"), Answer(mrOk), Next()},
       .Path = {5604},
       .Messages = {Message(kNoTaxableIncome)}});
  // An assertion that stops the test, since the next line reads the name through this pointer.
  ASSERT_NE(vcltest::Focused(), nullptr);
  EXPECT_EQ(vcltest::Focused()->Name(), "TaxEdit270");
}

// The click only prompts the page to work out the answer. The spouse's date of birth and the
// taxpayer's sex decide which box ends up ticked, whatever the user clicked.
TEST_F(SeniorPages, SeniorBoxes) {
  // With a male taxpayer the spouse is held to the woman's age of 61 years 6 months. Born on
  // 31/12/1939 she just reaches it on 30/06/2001, so a click on No becomes Yes and 923 is 1.
  Run({.Name = "a male taxpayer, the spouse born 31/12/1939: No ticks Yes",
       .Seeds = {Checked(4), Text(265, "31/12/1939")},
       .Start = ShowIndex(5604),
       .Steps = {Click("CheckBox4")},
       .Path = {5604},
       .Fields = {Number(923, 1)}});
  EXPECT_TRUE(Box("CheckBox3")->Checked());
  EXPECT_FALSE(Box("CheckBox4")->Checked());

  // One day later, on 01/01/1940, the months come to 61 years 5, one short, so a click on Yes
  // becomes No and 923 is 2.
  Run({.Name = "a male taxpayer, the spouse born 01/01/1940: Yes ticks No",
       .Seeds = {Checked(4), Text(265, "01/01/1940")},
       .Start = ShowIndex(5604),
       .Steps = {Click("CheckBox3")},
       .Path = {5604},
       .Fields = {Number(923, 2)}});
  EXPECT_FALSE(Box("CheckBox3")->Checked());
  EXPECT_TRUE(Box("CheckBox4")->Checked());

  // Without a date there is nothing to decide from, so the click leaves neither box ticked. 923 is
  // seeded with 1 to prove that an old answer is removed rather than kept.
  Run({.Name = "no date of birth: neither box, 923 cleared",
       .Seeds = {Checked(5), Number(923, 1)},
       .Start = ShowIndex(5604),
       .Steps = {Click("CheckBox4")},
       .Path = {5604},
       .Fields = {Empty(923)}});
  EXPECT_FALSE(Box("CheckBox3")->Checked());
  EXPECT_FALSE(Box("CheckBox4")->Checked());

  // There are no steps here: this covers only the way from the stored fields to the boxes when the
  // page opens. A 2 in 923 ticks CheckBox4, and 463 ticks CheckBox2.
  Run({.Name = "shown from 923 and 463",
       .Seeds = {Number(923, 2), Checked(463)},
       .Start = ShowIndex(5604),
       .Path = {5604}});
  EXPECT_FALSE(Box("CheckBox3")->Checked());
  EXPECT_TRUE(Box("CheckBox4")->Checked());
  EXPECT_TRUE(Box("CheckBox2")->Checked());
}

TEST_F(SeniorPages, IncomeTest) {
  // A named spouse for part of the year is asked only the taxable income,
  // the date of birth and the trust share.
  auto spouse = [](const char* taxable, bool apart) {
    // The date of birth and a trust share of 0 are filled in so that Next gets past the spouse
    // checks to the income test. The share adds nothing, which leaves the taxable income to set
    // the combined amount.
    std::vector<TPageStep> steps = {Type("TaxEdit262", "Smith"), Type("TaxEdit265", "01/01/1935"),
                                    Type("TaxEdit270", taxable), Type("TaxEdit809", "0")};
    // CheckBox2 marks the couple as living apart and selects the higher limit, so it has to be
    // clicked before Next runs the test.
    if (apart) steps.push_back(Click("CheckBox2"));
    steps.push_back(Next());
    return steps;
  };
  // The rows stand on both sides of inclusive limits. With 50000 in field 96, a spouse's 8244
  // gives 58244 and passes, while 8245 fails. Living apart, 20404 gives 70404 and passes, while
  // 20405 fails. Without a spouse the limit of 37840 from the first page applies here too. A
  // single dollar of item 6 income is enough to end at 5608 when 922 is not set.
  const TPageCase rows[] = {
      {.Name = "together, combined 58244",
       .Seeds = {Number(96, 50000)},
       .Start = ShowIndex(5604),
       .Steps = spouse("8244", false),
       .Path = {5604, 5605},
       .Fields = {Number(815, 1), Checked(463, false)}},
      {.Name = "together, combined 58245: not eligible",
       .Seeds = {Number(96, 50000), Number(853, 4)},
       .Start = ShowIndex(5604),
       .Steps = spouse("8245", false),
       .Path = {5604, 5608},
       .Fields = {kNotEligible[0], kNotEligible[1], kNotEligible[2]}},
      {.Name = "apart, combined 70404",
       .Seeds = {Number(96, 50000)},
       .Start = ShowIndex(5604),
       .Steps = spouse("20404", true),
       .Path = {5604, 5605},
       .Fields = {Number(815, 1), Checked(463)}},
      {.Name = "apart, combined 70405: not eligible",
       .Seeds = {Number(96, 50000)},
       .Start = ShowIndex(5604),
       .Steps = spouse("20405", true),
       .Path = {5604, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "no spouse, 37841: not eligible",
       .Seeds = {Number(96, 37841)},
       .Start = ShowIndex(5604),
       .Steps = {Next()},
       .Path = {5604, 5608},
       .Fields = {Number(815, 2)}},
      {.Name = "item 6 income: not eligible",
       .Seeds = {Number(67, 1)},
       .Start = ShowIndex(5604),
       .Steps = {Next()},
       .Path = {5604, 5608},
       .Fields = {Number(815, 2)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The buttons toggle, and leaving the page stores two things: the set of pressed buttons in 853
// and the one letter chosen from them in 103.
TEST_F(SeniorPages, CodeButtons) {
  // A counts 1, B 2, C 4, D 8 and E 16 in field 853, so A with D gives 9, and C with E gives 20.
  // The first row reaches 11729 from 11000 in 270 and 729 in 809; at 11730 the letter falls back
  // to A, but 853 still holds 9, as it keeps what was pressed and not what was chosen. In the last
  // row B and E start pressed, and clicking B releases it, leaving 16 and the letter E.
  const TPageCase rows[] = {
      {.Name = "A and D, senior spouse, combined 11729: D",
       .Seeds = {Number(923, 1), Number(270, 11000), Number(809, 729)},
       .Start = ShowIndex(5605),
       .Steps = {Click("ABtn"), Click("DBtn"), Next()},
       .Path = {5605, 5606},
       .Fields = {Text(103, "D"), Number(853, 9)}},
      {.Name = "A and D, senior spouse, combined 11730: A",
       .Seeds = {Number(923, 1), Number(270, 11730)},
       .Start = ShowIndex(5605),
       .Steps = {Click("ABtn"), Click("DBtn"), Next()},
       .Path = {5605, 5606},
       .Fields = {Text(103, "A"), Number(853, 9)}},
      {.Name = "C and E only: C",
       .Start = ShowIndex(5605),
       .Steps = {Click("CBtn"), Click("EBtn"), Next()},
       .Path = {5605, 5606},
       .Fields = {Text(103, "C"), Number(853, 20)}},
      {.Name = "the buttons shown down from 853, one taken back",
       .Seeds = {Number(853, 2 + 16)},
       .Start = ShowIndex(5605),
       .Steps = {Click("BBtn"), Next()},
       .Path = {5605, 5606},
       .Fields = {Text(103, "E"), Number(853, 16)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::senioroffset_test
