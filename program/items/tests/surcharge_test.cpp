// The Medicare levy surcharge item: the coverage of the policies over the
// year by table, and the item's pages through the main window's frame (the
// whole-year question and policies, the spouse's details, the entered-days
// and part-year pages, the result page and the other funds' names).
#include "program/items/surcharge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::surcharge_test {

namespace {

using surcharge::TPolicyDates;

TEST(SurchargeCoverage, MergesThePoliciesThatTouchTheGrowingPeriod) {
  struct {
    const char* name;
    std::vector<TPolicyDates> rows;
    int days;
  } const cases[] = {
      {"two halves", {{"01/07/2000", "31/12/2000"}, {"01/01/2001", "30/06/2001"}}, 365},
      {"a day missing", {{"01/07/2000", "31/12/2000"}, {"02/01/2001", "30/06/2001"}}, 184},
      {"a start before the year counts from 01/07/2000", {{"15/06/2000", "31/07/2000"}}, 31},
      {"an end after the year counts to 30/06/2001", {{" 01/07/2000 ", "31/12/2001"}}, 365},
      {"out of order", {{"01/01/2001", "30/06/2001"}, {"01/07/2000", "31/12/2000"}}, 365},
      {"overlapping, before the year",
       {{"01/01/2001", "30/06/2001"}, {"01/05/2000", "15/02/2001"}, {"01/03/2001", "01/08/2001"}},
       365},
      // The second row touches the base only once the third has merged: a
      // later scan picks it up.
      {"picked up in a later scan",
       {{"01/10/2000", "31/12/2000"}, {"01/07/2000", "31/08/2000"}, {"01/09/2000", "30/09/2000"}},
       184},
      {"one period extends both ends in one scan", {{"01/10/2000", "31/10/2000"}, {"01/07/2000", "30/06/2001"}}, 365},
      {"a period inside the base adds nothing", {{"01/07/2000", "31/12/2000"}, {"01/08/2000", "31/08/2000"}}, 184},
      {"an empty start in row 1", {{"", ""}, {"01/07/2000", "30/06/2001"}}, 0},
      {"row 1 not a date gives no period", {{"31/02/2001", "30/06/2001"}, {"01/07/2000", "30/06/2001"}}, 365},
      {"a row without an end gives no period",
       {{"01/07/2000", "31/12/2000"}, {"01/01/2001", ""}, {"01/01/2001", "31/03/2001"}},
       274},
      {"a base wholly before the year", {{"01/01/1999", "31/01/1999"}}, 0},
      {"no rows", {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(surcharge::CoveredDays(c.rows), c.days) << c.name;
}

TEST(SurchargeCoverage, OtherFundAndFundMessages) {
  EXPECT_TRUE(surcharge::IsOtherFund("OTH"));
  EXPECT_TRUE(surcharge::IsOtherFund(" OTHER"));
  EXPECT_FALSE(surcharge::IsOtherFund("HCF"));
  EXPECT_FALSE(surcharge::IsOtherFund(""));
  EXPECT_EQ(surcharge::BadFundMessage("XYZ", false),
            "XYZ is an incorrect Health Fund Identification code.\rPlease check details of the Health Fund Id and "
            "enter the correct code");
  EXPECT_EQ(surcharge::BadFundMessage("XYZ", true).back(), '.');
}

const std::string kAppTitle = "morvane2001";
TDialogSeen Message(const std::string& text) { return {"ShowMessage", kAppTitle, text}; }

const std::string kNotWholeYear =
    "Details of Private patient hospital cover entered do not cover the full year.\rPlease check details entered or "
    "if you did not have private patient hospital\rcover for the full year, click on the Prev button and answer No "
    "to the question.";
const std::string kNameMissing =
    "Please enter the Name of the private health fund insurance fund\rin the Other Fund Details column in the table.";

// The steps that type one policy into a row of the policy grid.
std::vector<TPageStep> Policy(int row, const std::string& start, const std::string& end, const std::string& cover,
                              const std::string& fund, const std::string& membership = "") {
  std::vector<TPageStep> steps;
  if (!start.empty()) steps.push_back(TypeCell("XGrid1", 0, row, start));
  if (!end.empty()) steps.push_back(TypeCell("XGrid1", 1, row, end));
  if (!cover.empty()) steps.push_back(TypeCell("XGrid1", 2, row, cover));
  if (!fund.empty()) steps.push_back(TypeCell("XGrid1", 3, row, fund));
  if (!membership.empty()) steps.push_back(TypeCell("XGrid1", 4, row, membership));
  return steps;
}

std::vector<TPageStep> Join(std::initializer_list<std::vector<TPageStep>> parts) {
  std::vector<TPageStep> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class Surcharge : public PageTest {
 protected:
  Surcharge() : PageTest({RegisterItemPages}) {}

  template <class T>
  T* Find(const std::string& name) {
    return dynamic_cast<T*>(vcltest::FindByName(name, CurPage));
  }
};

TEST_F(Surcharge, WholeYearQuestionAndPolicies) {
  const TPageCase rows[] = {
      // The return lists the M2 policies, with no offset claimed at item T4.
      {.Name = "Yes: the whole year's policies; one policy covers the year",
       .Seeds = {Checked(119), Checked(860), Number(118, 3)},
       .Start = ShowIndex(7301),
       .Steps = Join({{Yes()}, Policy(1, "01/07/2000", "30/06/2001", "h", "hcf", "123"), {Next()}}),
       .Path = {7301, 7302, 7401},
       .Fields = {Checked(120), Checked(119, false), Number(118, 0), Checked(585), Checked(860, false),
                  Number(117, 365), Checked(962, false), List(972, {"01/07/2000", "30/06/2001", "H", "HCF", "123", ""}),
                  Text(910, "HCF"), Text(911, "123"), Text(912, "H")}},
      {.Name = "No: the dependants and the exemption question",
       .Seeds = {Checked(120), Checked(585), Checked(860)},
       .Start = ShowIndex(7301),
       .Steps = {No(), Type("TaxEdit1", "2"), Next()},
       .Path = {7301, 7303, 7304},
       .Fields = {Checked(120, false), Checked(119), Checked(585, false), Checked(860, false), Number(118, 2)}},
      {.Name = "two halves of the year",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "C", "HCF"),
                      Policy(2, "01/01/2001", "30/06/2001", "H", "NIB"),
                      {Next()}}),
       .Path = {7302, 7401},
       .Fields = {Number(117, 365)}},
      {.Name = "a day missing: the full-year message, the page stays (Next has stored 117)",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "C", "HCF"),
                      Policy(2, "02/01/2001", "30/06/2001", "H", "NIB"),
                      {Answer(mrOk), Next()}}),
       .Path = {7302},
       .Fields = {Number(117, 365)},
       .Messages = {Message(kNotWholeYear)}},
      {.Name = "an empty grid is not the whole year",
       .Start = ShowIndex(7302),
       .Steps = {Answer(mrOk), Next()},
       .Path = {7302},
       .Messages = {Message(kNotWholeYear)}},
      {.Name = "a fund that is not listed",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/07/2000", "30/06/2001", "H", "XYZ"), {Answer(mrOk), Next()}}),
       .Path = {7302},
       .Messages = {Message("XYZ is an incorrect Health Fund Identification code.\rPlease check details of the Health "
                            "Fund Id and enter the correct code")}},
      {.Name = "no type of cover comes first, and alone",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "", "XYZ"), {Answer(mrOk), Next()}}),
       .Path = {7302},
       .Messages = {Message("Please enter the type of Cover for this policy.")}},
      {.Name = "the whole-year message before a bad fund",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "H", "XYZ"), {Answer(mrOk), Next()}}),
       .Path = {7302},
       .Messages = {Message(kNotWholeYear)}},
      {.Name = "a start before the year is tidied on a click in its row",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "15/06/2000", "31/08/2001", "H", "HCF"), {Next()}}),
       .Path = {7302, 7401},
       .Fields = {List(972, {"01/07/2000", "30/06/2001", "H", "HCF", "", ""})}},
      {.Name = "an end before the start, on a click: the message and the end made the start",
       .Start = ShowIndex(7302),
       .Steps = Join({Policy(1, "01/09/2000", "01/08/2000", "", ""),
                      {Answer(mrOk), TypeCell("XGrid1", 2, 1, "H")},
                      {Answer(mrOk), Next()}}),
       .Path = {7302},
       .Fields = {List(972, {"01/09/2000", "01/09/2000", "H", "", "", ""})},
       .Messages = {Message("EndDate entered is before StartDate, please correct before proceeding"),
                    Message(kNotWholeYear)}},
      {.Name = "going back is not checked",
       .Start = ShowIndex(7301),
       .Steps = {Yes(), Prev()},
       .Path = {7301, 7302, 7301}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Surcharge, PolicyGridKeysAndHelp) {
  Run({.Name = "show", .Start = ShowIndex(7302), .Path = {7302}});
  auto* grid = Find<TXGrid>("XGrid1");
  auto* help = Find<TTextLbl>("HelpLbl");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(CurPage->Caption(), "M2 - Other Items - Medicare Levy Surcharge");
  EXPECT_EQ(help->CurrentSection(), 1);
  EXPECT_EQ(grid->Cells(0, 0), "Start\rDate");
  EXPECT_EQ(grid->Cells(5, 0), "Other Fund\rDetails");
  // A click shows the help of the column.
  EXPECT_EQ(Do(TypeCell("XGrid1", 3, 2, "")), "");
  EXPECT_EQ(help->CurrentSection(), 4);
  // Enter does nothing before the membership number; there it goes to the
  // next row's start, and from the last row to row 1.
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(Do(TypeCell("XGrid1", 4, 2, "")), "");
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(Do(TypeCell("XGrid1", 4, grid->RowCount() - 1, "")), "");
  vcltest::Press(VK_TAB);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 0);
  // Shift+Tab from the start goes to the row before's membership number,
  // from row 1 to the last row.
  vcltest::Press(VK_TAB, TShiftState{ssShift});
  EXPECT_EQ(grid->Row(), grid->RowCount() - 1);
  EXPECT_EQ(grid->Col(), 4);
}

TEST_F(Surcharge, SpouseDetailsAndIncomes) {
  const TPageCase rows[] = {
      {.Name = "a date to before the date from",
       .Start = ShowIndex(7305),
       .Steps = {Type("TaxEdit4", "01/08/2000"), Type("TaxEdit5", "01/07/2000"), Answer(mrOk), Next()},
       .Path = {7305},
       .Messages = {Message("The date To must be after the date From.")}},
      {.Name = "the full year with the trust income empty",
       .Start = ShowIndex(7305),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "30000"), Type("TaxEdit8", "0"), Type("TaxEdit9", "0"),
                 Answer(mrOk), Next()},
       .Path = {7305},
       .Messages = {Message("All spouse income fields need to be completed. If zero, then enter 0.")}},
      {.Name = "the full year without the taxable income: that message alone",
       .Start = ShowIndex(7305),
       .Steps = {Click("CheckBox1"), Answer(mrOk), Next()},
       .Path = {7305},
       .Messages = {Message("Enter spouse's taxable income. If zero, then enter 0.")}},
      {.Name = "a date from without a date to: the first fault alone",
       .Start = ShowIndex(7305),
       .Steps = {Type("TaxEdit4", "01/08/2000"), Answer(mrOk), Next()},
       .Path = {7305},
       .Messages = {Message(
           "If date From is entered, then date To must also be entered.\r\r      If date To is the end "
           "of the year, enter 30/06/2001.")}},
      {.Name = "leaving a date from outside the year empties it",
       .Start = ShowIndex(7305),
       .Steps = {Type("TaxEdit4", "30/06/2000"), Answer(mrOk), Type("TaxEdit1", ""), Next()},
       .Path = {7305, 7307},
       .Fields = {Text(268, "")},
       .Messages = {Message("The date From must\rbe within the current year.")}},
      {.Name = "days by hand: on to 7306, the entries and derived fields stored",
       .Seeds = {Checked(585)},
       .Start = ShowIndex(7305),
       .Steps = {Type("TaxEdit2", "Jane"), Type("TaxEdit3", " Anne "), Type("TaxEdit4", "01/07/2000"),
                 Type("TaxEdit5", "31/12/2000"), Next()},
       .Path = {7305, 7306},
       .Fields = {Text(263, "Jane Anne"), Checked(266, false), Checked(267), Text(268, "01/07/2000"),
                  Text(269, "31/12/2000")}},
      {.Name = "the full year below the threshold: 7307, the whole year not liable",
       .Seeds = {Checked(924), Text(268, "01/08/2000")},
       .Start = ShowIndex(7305),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "1000"), Type("TaxEdit7", "0"), Type("TaxEdit8", "0"),
                 Type("TaxEdit9", "0"), Next()},
       .Path = {7305, 7307},
       .Fields = {Checked(266), Checked(267, false), Text(268, ""), Number(270, 1000), Number(809, EnteredZero),
                  Number(810, EnteredZero), Number(808, EnteredZero), Number(117, 365), Checked(925),
                  Checked(924, false)}},
      {.Name = "going back leaves the dates unchecked",
       .Start = ShowIndex(7304),
       .Steps = {Yes(), Type("TaxEdit4", "01/08/2000"), Type("TaxEdit5", "01/07/2000"), Prev()},
       .Path = {7304, 7305, 7304},
       .Fields = {Checked(585), Checked(924), Checked(925, false)}},
      {.Name = "No to the exemption question",
       .Seeds = {Checked(585), Checked(924), Checked(925)},
       .Start = ShowIndex(7304),
       .Steps = {No()},
       .Path = {7304, 7305},
       .Fields = {Checked(585, false), Checked(924, false), Checked(925, false)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Surcharge, SpouseIncomesShowOnlyForTheFullYear) {
  Run({.Name = "opened unticked",
       .Seeds = {Checked(266, false)},
       .Start = ShowIndex(7305),
       .Path = {7305},
       .Fields = {Checked(267)}});
  auto* help = Find<TTextLbl>("HelpLbl");
  for (const char* name : {"TaxEdit6", "TaxEdit7", "TaxEdit8", "TaxEdit9", "Label6", "Label9"})
    EXPECT_FALSE(Find<TControl>(name)->Visible()) << name;
  EXPECT_EQ(help->CurrentSection(), 2);
  vcltest::Click(Find<TCheckBox>("CheckBox1"));
  for (const char* name : {"TaxEdit6", "TaxEdit7", "TaxEdit8", "TaxEdit9", "Label6", "Label9"})
    EXPECT_TRUE(Find<TControl>(name)->Visible()) << name;
  EXPECT_EQ(help->CurrentSection(), 1);
  EXPECT_FALSE(FieldChecked(267));
  vcltest::Click(Find<TCheckBox>("CheckBox1"));
  EXPECT_FALSE(Find<TControl>("TaxEdit7")->Visible());
  EXPECT_TRUE(FieldChecked(267)) << "clearing the box sets 267";
}

TEST_F(Surcharge, EnteredDaysPartYearAndResult) {
  const TPageCase rows[] = {
      {.Name = "200 days entered",
       .Seeds = {Checked(962), Number(118, 2.4L)},
       .Start = ShowIndex(7306),
       .Steps = {Type("TaxEdit1", "200"), Next()},
       .Path = {7306, 7401},
       .Fields = {Number(117, 200), Number(118, 2), Checked(860), Checked(962, false)}},
      {.Name = "no days entered: 118 stays as it is",
       .Seeds = {Number(118, 2.4L)},
       .Start = ShowIndex(7306),
       .Steps = {Next()},
       .Path = {7306, 7401},
       .Fields = {Number(118, 2.4L), Number(117, 0)}},
      {.Name = "a fund that is not listed, with the full stop of these pages",
       .Start = ShowIndex(7306),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "H", "ABC"), {Answer(mrOk), Next()}}),
       .Path = {7306},
       .Messages = {Message("ABC is an incorrect Health Fund Identification code.\rPlease check details of the Health "
                            "Fund Id and enter the correct code.")}},
      {.Name = "an end before the start, in these pages' words",
       .Start = ShowIndex(7307),
       .Steps = Join({Policy(1, "01/09/2000", "01/08/2000", "", ""), {Answer(mrOk), TypeCell("XGrid1", 2, 1, "H")}}),
       .Path = {7307},
       .Messages = {Message("End Date entered is before Start Date, please correct before proceeding.")}},
      {.Name = "entered days with an other fund: on to its name",
       .Start = ShowIndex(7306),
       .Steps = Join({{Type("TaxEdit1", "100")}, Policy(1, "01/07/2000", "31/12/2000", "H", "OTH"), {Next()}}),
       .Path = {7306, 7309},
       .Fields = {Checked(962), Number(117, 100)}},
      {.Name = "part of the year: the result page, then out",
       .Seeds = {Checked(585)},
       .Start = ShowIndex(7307),
       .Steps = Join({Policy(1, "01/07/2000", "31/12/2000", "H", "HCF"), {Next(), Next()}}),
       .Path = {7307, 7308, 7401},
       .Fields = {Checked(860), Checked(962, false), List(972, {"01/07/2000", "31/12/2000", "H", "HCF", "", ""})}},
      {.Name = "the page no page leads to recalculates and leaves",
       .Start = ShowIndex(7310),
       .Steps = {Next()},
       .Path = {7310, 7401}},
      {.Name = "the end of the Medicare levy section goes on to the family tax benefit",
       .Start = ShowIndex(7401),
       .Steps = {Next()},
       .Path = {7401, 7501}},
  };
  for (const TPageCase& row : rows) Run(row);

  // The result page shows the days with thousands separators.
  Run({.Name = "result",
       .Seeds = {Checked(585), Number(117, 1234)},
       .Start = ShowIndex(7308),
       .Path = {7308},
       .Fields = {Number(117, 1234)}});
  EXPECT_EQ(Find<TLabel>("Label1")->Caption(), "1,234");
}

TEST_F(Surcharge, OtherFundNames) {
  const TPageCase rows[] = {
      {.Name = "OTH on the whole-year page: the result, then the name asked until it is there",
       .Start = ShowIndex(7301),
       .Steps = Join({{Yes()},
                      Policy(1, "01/07/2000", "30/06/2001", "H", "OTH", "99"),
                      {Next(), Next(), Answer(mrOk), Next(), TypeCell("XGrid1", 5, 1, "acme health"), Next()}}),
       .Path = {7301, 7302, 7308, 7309, 7401},
       .Fields = {Checked(962), Number(117, 365),
                  List(972, {"01/07/2000", "30/06/2001", "H", "OTH", "99", "acme health"})},
       .Messages = {Message(kNameMissing)}},
      {.Name = "a name typed beside a listed fund is erased",
       .Seeds = {List(972, {"01/07/2000", "31/12/2000", "H", "HCF", "1", "", "01/01/2001", "30/06/2001", "C", "OTH",
                            "2", "Acme"})},
       .Start = ShowIndex(7309),
       .Steps = {TypeCell("XGrid1", 5, 1, "abc"), Next()},
       .Path = {7309, 7401},
       .Fields = {List(972, {"01/07/2000", "31/12/2000", "H", "HCF", "1", "", "01/01/2001", "30/06/2001", "C", "OTH",
                             "2", "Acme"})}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Surcharge, OtherFundGridFitsItsRowsAndRoutesToTheName) {
  Run({.Name = "two policies",
       .Seeds = {List(972, {"01/07/2000", "31/12/2000", "H", "OTH", "1", "Acme", "01/01/2001", "30/06/2001", "C", "HCF",
                            "2", ""})},
       .Start = ShowIndex(7309),
       .Path = {7309}});
  auto* grid = Find<TXGrid>("XGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Width(), 414);
  EXPECT_EQ(grid->Height(), 3 * 20 + 26);
  EXPECT_EQ(grid->Cells(2, 0), "C");
  EXPECT_EQ(grid->Cells(4, 0), "M'ship\rNo.");
  // Only the name's column takes typing; Enter goes to the next row's name
  // and, from a listed fund's row, empties its name.
  EXPECT_EQ(Do(TypeCell("XGrid1", 5, 1, "")), "");
  EXPECT_EQ(grid->Col(), 5);
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 5);
  EXPECT_EQ(grid->Cells(5, 1), "Acme");
  grid->SetCells(5, 2, "stray");
  vcltest::Press(VK_TAB);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Cells(5, 2), "");
  EXPECT_EQ(Do(TypeCell("XGrid1", 0, 1, "12")), "");
  EXPECT_EQ(grid->Cells(0, 1), "01/07/2000");
}

}  // namespace

}  // namespace page_test::surcharge_test
