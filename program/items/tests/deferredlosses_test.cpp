// Item 15, deferred non-commercial business losses, through the main
// window's frame: the routes by the income shown, the loss worksheet page
// with its checks and its hand-over to the exception and test pages, and the
// summary of the worksheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/deferredloss.h"
#include "program/items/items.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::deferredlosses_test {

namespace {

TDialogSeen ErrorBox(const std::string& text) { return {"MessageDlg", "Error", text}; }

constexpr const char* kCreateNew = "** Create new worksheet **";

// A loss worksheet typed on page 2705: description, type and loss.
std::vector<TPageStep> Worksheet(const std::string& description, const std::string& type, const std::string& loss) {
  std::vector<TPageStep> steps;
  if (!description.empty()) steps.push_back(Type("DescriptionEdit", description));
  if (!type.empty()) steps.push_back(Click(type));
  if (!loss.empty()) steps.push_back(Type("LossEdit", loss));
  return steps;
}

std::vector<TPageStep> Then(std::vector<TPageStep> steps, const std::vector<TPageStep>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// From page 2705 (described): no exception, no test, no discretion, deferred.
const std::vector<TPageStep> kDeferred = {Next(), No(), No(), No(), Next()};

class DeferredLossPages : public PageTest {
 protected:
  DeferredLossPages() : PageTest({RegisterItemPages}) {}

  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
  // The rows of the summary grid shown that hold anything, their cells
  // joined by "|".
  std::vector<std::string> SummaryRows() {
    std::vector<std::string> rows;
    TXGrid* grid = Grid();
    if (grid == nullptr) return rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
      std::string line;
      for (int col = 0; col < grid->ColCount(); ++col) line += (col > 0 ? "|" : "") + Trim(grid->Cells(col, row));
      if (line != std::string(grid->ColCount() - 1, '|')) rows.push_back(line);
    }
    return rows;
  }
  // The frame's worksheet list, and an entry of it chosen.
  static std::vector<std::string> PickList() {
    std::vector<std::string> items;
    for (int i = 0; i < FrameWnd->lstPickList->Items()->Count(); ++i)
      items.push_back(FrameWnd->lstPickList->Items()->Strings(i));
    return items;
  }
  static void Pick(int index) {
    FrameWnd->lstPickList->SetItemIndex(index);
    FrameWnd->lstPickList->Click();
  }
  // The activity that a question page names.
  static std::string Activity() {
    const auto* label = dynamic_cast<TLabel*>(vcltest::FindByName("ActivityLbl", CurPage));
    return label != nullptr ? label->Caption() : "(no label)";
  }
  // The loss worksheets' records: instance, field and what it holds.
  static std::vector<std::string> Records() {
    std::vector<std::string> out;
    if (const TWorksheetSet* set = WorksheetSet(deferredloss::kLossKind))
      for (const auto& r : *set)
        out.push_back(
            std::to_string(r->Instance) + " " + std::to_string(r->FieldId) + " " +
            (r->Cell.Kind == fkLongText || r->Cell.Kind == fkShortText
                 ? CellText(r->Cell)
                 : std::to_string(r->Cell.Kind) + ":" + std::to_string(static_cast<double>(CellNumber(r->Cell)))));
    return out;
  }

  // A loss worksheet stored straight into the set: a sole trader's deferred loss.
  static void DeferredWorksheet(int n, const std::string& description, long double loss) {
    FrameWnd->LoadWorksheetInstance(5, n);
    SetFieldStr(710, description, false);
    SetFieldChecked(712);
    SetFieldVal(713, loss, false);
    SetFieldChecked(721);
    FrameWnd->SaveWorksheetInstance(5, n);
  }
};

TEST_F(DeferredLossPages, YesGoesByTheIncomeShown) {
  const TPageCase rows[] = {
      {.Name = "nothing shown: the notice, then item 16",
       .Start = ShowIndex(2701),
       .Steps = {Yes(), Next()},
       .Path = {2701, 2702, 2801}},
      {.Name = "only business income: the partnership pages passed over",
       .Seeds = {Number(163, -500)},
       .Start = ShowIndex(2701),
       .Steps = {Yes(), Next()},
       .Path = {2701, 2703, 2705}},
      {.Name = "personal services income alone",
       .Seeds = {Number(387, 10)},
       .Start = ShowIndex(2701),
       .Steps = {Yes()},
       .Path = {2701, 2703}},
      {.Name = "a partnership distribution: the partnership rules first",
       .Seeds = {Number(152, -20)},
       .Start = ShowIndex(2701),
       .Steps = {Yes(), Next()},
       .Path = {2701, 2704, 2705}},
      {.Name = "No clears the item and goes on to item 16",
       .Seeds = {Number(391, 800), Text(227, "Shop"), List(582, {"Shop", "Sole trader", "8 - Deferred loss", "800"})},
       .Start = ShowIndex(2701),
       .Steps = {Answer(mrYes), No()},
       .Path = {2701, 2801},
       .Fields = {Empty(391), Empty(227), Empty(582)},
       .Messages = {{"MessageDlg", "Warning",
                     "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data "
                     "for this item will be lost"}}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(DeferredLossPages, TheWorksheetPageChecksItsDetails) {
  const TPageCase rows[] = {
      {.Name = "a description without type or loss",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Shop", "", ""), {Answer(mrOk), Next()}),
       .Path = {2705},
       .Messages = {ErrorBox("Details entered are incomplete. Either complete the loss amount\rand select the type of "
                             "loss or clear the business activity description entered")}},
      {.Name = "no type",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Shop", "", "100"), {Answer(mrOk), Next()}),
       .Path = {2705},
       .Messages = {ErrorBox("Details entered are incomplete. Please select the type of loss")}},
      {.Name = "no loss",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Shop", "PartnershipBtn", ""), {Answer(mrOk), Next()}),
       .Path = {2705},
       .Messages = {ErrorBox("Details entered are incomplete.  Please complete the loss amount")}},
      // The move handler refuses first; the leave check then speaks too.
      {.Name = "type and loss without a description",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("", "SoleTraderBtn", "100"), {Answer(mrOk), Answer(mrOk), Next()}),
       .Path = {2705},
       .Messages = {{"ShowMessage", "morvane2001",
                     "You must select a curent worksheet or enter a description for business activity."},
                    ErrorBox("Business activity description must be present")}},
      {.Name = "a loss alone: the move handler's refusal holds",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("", "", "100"), {Answer(mrOk), Next()}),
       .Path = {2705},
       .Messages = {{"ShowMessage", "morvane2001",
                     "You must select a curent worksheet or enter a description for business activity."}}},
      {.Name = "an empty worksheet: another activity?, No: the summary",
       .Start = ShowIndex(2705),
       .Steps = {Next(), No()},
       .Path = {2705, 2713, 2714},
       .Fields = {Empty(756)},
       .Messages = {}},
      {.Name = "the exception question names the activity; the exemption needs a choice",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Gallery", "SoleTraderBtn", "900"), {Next(), Yes(), Answer(mrOk), Next()}),
       .Path = {2705, 2706, 2707},
       .Messages = {ErrorBox("Type of exemption business activity must be present")}},
      {.Name = "the test needs a choice",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Farm", "SoleTraderBtn", "900"), {Next(), No(), Yes(), Answer(mrOk), Next()}),
       .Path = {2705, 2706, 2708, 2709},
       .Messages = {ErrorBox("Type of business activity test must be present")}},
  };
  for (const TPageCase& row : rows) Run(row);

  Run({.Name = "the activity shown on the later pages",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Gallery", "SoleTraderBtn", "900"), {Next()}),
       .Path = {2705, 2706}});
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("ActivityLbl", CurPage))->Caption(), "Gallery");
  // Back on the worksheet page it is the worksheet handed on, not a new one.
  Run({.Name = "Prev returns to the same worksheet",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Gallery", "SoleTraderBtn", "900"), {Next(), Prev()}),
       .Path = {2705, 2706, 2705}});
  auto* description = dynamic_cast<TCustomEdit*>(vcltest::FindByName("DescriptionEdit", CurPage));
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->Text(), "Gallery");
  EXPECT_EQ(FrameWnd->CurrentWorksheetNo, 1);
  Run({.Name = "no activity", .Start = ShowIndex(2706), .Path = {2706}});
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("ActivityLbl", CurPage))->Caption(),
            "no business activity selected");
}

TEST_F(DeferredLossPages, TypeBoxesAreTabStopsWhenTickedOrWhenNeitherIs) {
  Run({.Name = "neither", .Start = ShowIndex(2705), .Path = {2705}});
  auto* partnership = dynamic_cast<TRadioButton*>(vcltest::FindByName("PartnershipBtn", CurPage));
  auto* soleTrader = dynamic_cast<TRadioButton*>(vcltest::FindByName("SoleTraderBtn", CurPage));
  EXPECT_TRUE(partnership->TabStop);
  EXPECT_TRUE(soleTrader->TabStop);
  ASSERT_EQ(Do(Click("SoleTraderBtn")), "");
  EXPECT_FALSE(partnership->TabStop);
  EXPECT_TRUE(soleTrader->TabStop);
}

TEST_F(DeferredLossPages, TheSummaryAddsTheDeferredLossesAndSortsByLoss) {
  std::vector<TPageStep> steps = Then(Worksheet("Shop", "SoleTraderBtn", "500"), kDeferred);
  steps = Then(steps, {Yes()});
  steps = Then(steps, Worksheet("Kiosk", "SoleTraderBtn", "300"));
  steps = Then(steps, kDeferred);
  steps = Then(steps, {Yes()});
  steps = Then(steps, Worksheet("Orchard", "PartnershipBtn", "1000"));
  steps = Then(steps, {Next(), No(), Yes(), Click("ProfitsTestBtn"), Next(), No()});
  Run({.Name = "two deferred sole trader losses and one passing the profits test",
       .Start = ShowIndex(2705),
       .Steps = steps,
       .Path = {2705, 2706, 2708, 2710, 2712, 2713, 2705, 2706, 2708, 2710, 2712, 2713, 2705, 2706, 2708, 2709, 2713,
                2714},
       .Fields = {Number(391, 800), Empty(383), Text(227, "Kiosk"), Text(228, "S"), Text(229, "8"), Number(230, 300),
                  Text(233, "Shop"), Number(236, 500), Text(239, "Orchard"), Text(240, "P"), Text(241, "2"),
                  Number(242, 1000)},
       .Messages = {}});
  TXGrid* grid = Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->Enabled());
  const std::vector<std::vector<std::string>> expected = {
      {"Kiosk", "Sole trader", "8 - Deferred loss", "300"},
      {"Shop", "Sole trader", "8 - Deferred loss", "500"},
      {"Orchard", "Partnership", "2 - Profits test", "1000"},
  };
  for (int row = 1; row <= 3; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_EQ(grid->Cells(col, row), expected[row - 1][col]) << row << "," << col;
  EXPECT_EQ(Trim(grid->Cells(0, 4)), "");
}

TEST_F(DeferredLossPages, AWorksheetWithoutAnOutcomeShowsAnError) {
  Run({.Name = "exception Yes, then left without a type",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Studio", "PartnershipBtn", "400"), {Next(), Yes(), Prev(), ShowIndex(2714)}),
       .Path = {2705, 2706, 2707, 2706, 2714},
       .Fields = {Text(227, "Studio"), Text(228, "P"), Text(229, "E"), Number(230, 400), Empty(383)},
       .Messages = {}});
  EXPECT_EQ(Grid()->Cells(2, 1), "Error");
}

TEST_F(DeferredLossPages, MoreActivitiesThanRowsAllCountInTheTotal) {
  Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}});
  const long double losses[] = {100, 200, 300, 400, 500};
  for (int n = 1; n <= 5; ++n) DeferredWorksheet(n, "Activity " + std::to_string(n), losses[n - 1]);
  ASSERT_EQ(Do(ShowIndex(2714)), "");
  EXPECT_EQ(GetFieldVal(391, false), 1500);
  TXGrid* grid = Grid();
  ASSERT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(0, 4), "Activity 4");
  EXPECT_EQ(GetFieldStr(239), "Activity 3");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2801);
}

// The worksheet panel's Delete on the question pages, whose hidden edit
// keeps their instance: a worksheet deleted there stays deleted. The new
// instance made from the list's last entry is deleted on page 2706: the
// panel shows the worksheet before it, Prev keeps the list without it, and
// the summary is that of a return that never had it.
TEST_F(DeferredLossPages, AWorksheetDeletedOnAQuestionPageStaysDeleted) {
  const std::vector<TPageStep> toQuestion =
      Then({Yes(), Next()}, Then(Worksheet("Shop A", "SoleTraderBtn", "500"), {Next()}));
  const std::vector<std::string> shopOnly = {"Shop A", kCreateNew};
  Run({.Name = "a new worksheet made on page 2706 and deleted",
       .Seeds = {Number(152, -5000)},
       .Start = ShowIndex(2701),
       .Steps = toQuestion,
       .Path = {2701, 2704, 2705, 2706}});
  Pick(1);
  ASSERT_EQ(PickList(), (std::vector<std::string>{"Shop A", "Worksheet No.2", kCreateNew}));
  ASSERT_EQ(FrameWnd->lstPickList->ItemIndex(), 1);
  ASSERT_EQ(Do(Answer(mrYes)), "");
  vcltest::Click(FrameWnd->btnRemove);
  EXPECT_EQ(PickList(), shopOnly);
  EXPECT_EQ(FrameWnd->lstPickList->ItemIndex(), 0);
  EXPECT_EQ(FrameWnd->CurrentWorksheetNo, 1);
  EXPECT_EQ(Activity(), "Shop A");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 2705);
  EXPECT_EQ(PickList(), shopOnly);
  ASSERT_EQ(Do(ShowIndex(2714)), "");
  const std::vector<std::string> deleted = SummaryRows();
  const std::vector<std::string> records = Records();

  Run({.Name = "the same return without it",
       .Seeds = {Number(152, -5000)},
       .Start = ShowIndex(2701),
       .Steps = Then(toQuestion, {Prev(), ShowIndex(2714)}),
       .Path = {2701, 2704, 2705, 2706, 2705, 2714}});
  EXPECT_EQ(deleted, SummaryRows());
  EXPECT_EQ(deleted, (std::vector<std::string>{"Shop A|Sole trader|Error|500"}));
  EXPECT_EQ(records, Records());
  EXPECT_EQ(GetFieldStr(227), "Shop A");
  EXPECT_EQ(GetFieldText(230), "500");
  EXPECT_TRUE(FieldEmpty(233));
}

// The worksheet handed on to the question pages deleted there: the pages
// after go on with the worksheet that the panel shows (the one before it),
// or with none, and store no worksheet of their own for it.
TEST_F(DeferredLossPages, TheQuestionPagesGoOnWithTheWorksheetShownAfterADeletion) {
  std::vector<TPageStep> twoWorksheets = Then(Worksheet("Shop A", "SoleTraderBtn", "500"), kDeferred);
  twoWorksheets = Then(twoWorksheets, {Yes()});
  twoWorksheets = Then(twoWorksheets, Worksheet("Shop B", "SoleTraderBtn", "300"));
  twoWorksheets = Then(twoWorksheets, {Next()});
  Run({.Name = "the second worksheet handed on",
       .Start = ShowIndex(2705),
       .Steps = twoWorksheets,
       .Path = {2705, 2706, 2708, 2710, 2712, 2713, 2705, 2706}});
  ASSERT_EQ(FrameWnd->lstPickList->ItemIndex(), 1);
  ASSERT_EQ(Do(Answer(mrYes)), "");
  vcltest::Click(FrameWnd->btnRemove);
  EXPECT_EQ(Activity(), "Shop A");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 2707);
  EXPECT_EQ(Activity(), "Shop A");
  for (const TPageStep& s : {Click("ArtsBtn"), Next(), No()}) ASSERT_EQ(Do(s), "") << s.Describe();
  EXPECT_EQ(Shown(), 2714);
  EXPECT_EQ(SummaryRows(), (std::vector<std::string>{"Shop A|Sole trader|5 - Arts business|500"}));

  Run({.Name = "the only worksheet handed on",
       .Start = ShowIndex(2705),
       .Steps = Then(Worksheet("Shop A", "SoleTraderBtn", "500"), {Next()}),
       .Path = {2705, 2706}});
  ASSERT_EQ(Do(Answer(mrYes)), "");
  vcltest::Click(FrameWnd->btnRemove);
  EXPECT_EQ(PickList(), (std::vector<std::string>{kCreateNew}));
  EXPECT_EQ(Activity(), "no business activity selected");
  // On to the next page and back, and away: nothing is stored.
  for (const TPageStep& s : {Yes(), Prev(), Prev()}) ASSERT_EQ(Do(s), "") << s.Describe();
  EXPECT_EQ(Shown(), 2705);
  ASSERT_EQ(Do(ShowIndex(2714)), "");
  EXPECT_FALSE(WorksheetHasInstances(deferredloss::kLossKind));
  EXPECT_EQ(SummaryRows(), std::vector<std::string>{});
  EXPECT_TRUE(FieldEmpty(227));
}

}  // namespace

}  // namespace page_test::deferredlosses_test
