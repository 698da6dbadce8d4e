// Item A2 through the main window's frame: the question, the month list
// that takes no typing, the residency date check, the routes over the
// pension question and the student income, and the threshold page.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::partyearthreshold_pages_test {

namespace {

// Walks pages 6901 to 6905 of item A2 with scripted clicks and typing, and compares the pages
// passed through, the fields left and the dialogs raised. Field 514 holds the month as a list
// index counted from July, so 8 is March and -1 is no month; 869 holds the student income. An
// Answer step stands before the step that opens its dialog, because the reply has to be waiting
// when the dialog appears. Checks placed after a Run read the page that Run left on screen, so
// they must stay directly behind it.
const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};
// Shared by both residency dates, so the message alone does not tell which one failed; the tests
// check the focused control for that.
const TDialogSeen kOutsideYear{
    "MessageDlg", "Error",
    "The date the change in residency status occurred must be betweeen 01/07/2000 and 30/06/2001."};
const TDialogSeen kNoIncome{
    "MessageDlg", "Error",
    "Enter Income you earned while you were a full-time student. If you did not earn any income enter 0."};

class PartYearThresholdPages : public PageTest {
 protected:
  PartYearThresholdPages() : PageTest({RegisterItemPages}) {}

  // Looked up on the current page at each call, since the page changes between runs. Gives null
  // when the page shown has no such combo box.
  TComboBox* Months() { return dynamic_cast<TComboBox*>(vcltest::FindByName("ComboBox1", CurPage)); }
  // Gives an empty string when nothing has the focus, so a comparison fails with a readable
  // message instead of dereferencing null.
  std::string FocusedName() {
    TWinControl* focused = vcltest::Focused();
    return focused == nullptr ? std::string() : focused->Name();
  }
};

TEST_F(PartYearThresholdPages, QuestionAndRoutes) {
  // From 6902 a date leads to the pension question; without a date, a month, even July at index 0,
  // leads to the student income, and nothing at all leads to the threshold. October is index 3,
  // the fourth month of the income year, so field 123 gets 13 - 4 = 9. With July and 20/03/2001
  // the months July to March also make 9. A typed 0 is stored as 0.0011, which keeps it apart from
  // an income left empty, the case the last row refuses.
  const TPageCase rows[] = {
      {.Name = "Yes", .Start = ShowIndex(6901), .Steps = {Yes()}, .Path = {6901, 6902}},
      {.Name = "No with the deletion refused: the month stays",
       .Seeds = {Number(514, 8), Number(869, 500)},
       .Start = ShowIndex(6901),
       .Steps = {Answer(mrNo), No()},
       .Path = {6901, 7001},
       .Fields = {Number(514, 8), Number(869, 500)},
       .Messages = {kWarning}},
      {.Name = "No with the deletion made: no month",
       .Seeds = {Number(514, 8), Number(869, 500)},
       .Start = ShowIndex(6901),
       .Steps = {Answer(mrYes), No()},
       .Path = {6901, 7001},
       .Fields = {Number(514, -1), Empty(869)},
       .Messages = {kWarning}},
      {.Name = "a date: the pension question, Yes, a month after July: the student income",
       .Seeds = {Number(514, 3)},
       .Start = ShowIndex(6902),
       .Steps = {Type("TaxEdit1", "15/10/2000"), Next(), Yes(), Type("TaxEdit1", "0"), Next(), Next()},
       .Path = {6902, 6903, 6904, 6905, 7001},
       .Fields = {Checked(458), Text(513, "15/10/2000"), Number(869, 0.0011L), Number(123, 9)}},
      {.Name = "July with a date: No, the student income cleared, the threshold",
       .Seeds = {Number(514, 0), Number(869, 700)},
       .Start = ShowIndex(6902),
       .Steps = {Type("TaxEdit2", "20/03/2001"), Next(), No()},
       .Path = {6902, 6903, 6905},
       .Fields = {Checked(458, false), Empty(869), Number(123, 9), Text(124, "20/03/2001")}},
      {.Name = "July without a date: the student income",
       .Seeds = {Number(514, 0)},
       .Start = ShowIndex(6902),
       .Steps = {Next()},
       .Path = {6902, 6904},
       .Fields = {Number(514, 0)}},
      {.Name = "nothing given: the threshold, the student income cleared",
       .Seeds = {Number(869, 700)},
       .Start = ShowIndex(6902),
       .Steps = {Next()},
       .Path = {6902, 6905},
       .Fields = {Number(514, -1), Empty(869)}},
      {.Name = "the student income left empty",
       .Start = ShowIndex(6904),
       .Steps = {Answer(mrOk), Next()},
       .Path = {6904},
       .Messages = {kNoIncome}},
  };
  for (const TPageCase& row : rows) Run(row);
  // Depends on the order of the table: the last row is refused on 6904, so the focus is back in
  // the income entry and that page's caption is still there to read.
  EXPECT_EQ(FocusedName(), "TaxEdit1");
  EXPECT_EQ(CurPage->Caption(), "A2 - Other Items - Part-Year Tax-Free Threshold");
}

TEST_F(PartYearThresholdPages, ResidencyDateCheck) {
  // The other date is valid, so the single message can only come from TaxEdit1, one day before the
  // income year begins.
  Run({.Name = "30/06/2000 as the date became resident",
       .Start = ShowIndex(6901),
       .Steps = {Yes(), Type("TaxEdit2", "15/03/2001"), Type("TaxEdit1", "30/06/2000"), Answer(mrOk), Next()},
       .Path = {6901, 6902},
       .Messages = {kOutsideYear}});
  EXPECT_EQ(FocusedName(), "TaxEdit1");
  // 01/07/2001 would be refused on Next, yet going back raises no dialog.
  Run({.Name = "Prev leaves without a word",
       .Start = ShowIndex(6901),
       .Steps = {Yes(), Type("TaxEdit2", "01/07/2001"), Prev()},
       .Path = {6901, 6902, 6901}});
  // The first day of the year, 01/07/2000, passes, so the bound is inclusive; the fault is then
  // the second date, one day past the end.
  Run({.Name = "the date stopped being resident is checked second",
       .Start = ShowIndex(6902),
       .Steps = {Type("TaxEdit1", "01/07/2000"), Type("TaxEdit2", "01/07/2001"), Answer(mrOk), Next()},
       .Path = {6902},
       .Messages = {kOutsideYear}});
  EXPECT_EQ(FocusedName(), "TaxEdit2");
}

TEST_F(PartYearThresholdPages, MonthListTakesNoTyping) {
  Run({.Name = "shown with March", .Seeds = {Number(514, 8)}, .Start = ShowIndex(6902), .Path = {6902}});
  ASSERT_NE(Months(), nullptr);
  EXPECT_EQ(Months()->ItemIndex(), 8);
  // Backspace on an untouched list removes the selection. Next then stores -1 and goes to 6905,
  // the route for no month and no date, instead of 6904.
  ASSERT_EQ(Do(Type("ComboBox1", "\b")), "");
  EXPECT_EQ(Months()->ItemIndex(), -1);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 6905);
  EXPECT_EQ(GetFieldRounded(514), -1);

  // Starts again from March because the outcome of Backspace depends on the key before it: after a
  // letter, which itself changes nothing, it selects July at index 0 and not -1.
  Run({.Name = "a letter, then Backspace: July", .Seeds = {Number(514, 8)}, .Start = ShowIndex(6902), .Path = {6902}});
  ASSERT_EQ(Do(Type("ComboBox1", "a")), "");
  EXPECT_EQ(Months()->ItemIndex(), 8);
  ASSERT_EQ(Do(Type("ComboBox1", "\b")), "");
  EXPECT_EQ(Months()->ItemIndex(), 0);
  EXPECT_EQ(Months()->Text(), "July");
}

TEST_F(PartYearThresholdPages, ThresholdPage) {
  // January is the seventh month, so 13 - 7 = 6 months count. Field 975 stays empty because the
  // residency months do not limit the result.
  Run({.Name = "January with student income 1000",
       .Seeds = {Number(514, 6), Number(869, 1000)},
       .Start = ShowIndex(6905),
       .Steps = {Next()},
       .Path = {6905, 7001},
       .Fields = {Number(123, 6), Number(125, 1000), Empty(975)}});
  // Shown again because the run above ended on 7001, where the label can't be read. The caption is
  // 6 * 500 + 1000 = 4000.
  Run({.Name = "shown", .Seeds = {Number(514, 6), Number(869, 1000)}, .Start = ShowIndex(6905), .Path = {6905}});
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("ThresholdLbl", CurPage))->Caption(), "$4,000");
}

}  // namespace

}  // namespace page_test::partyearthreshold_pages_test
