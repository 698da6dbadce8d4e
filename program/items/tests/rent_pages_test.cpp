// Item 20 through the main window's frame: the rental totals, the schedule's
// move with its entered zero, the question of another property, No to the
// item, and the round trip through a property's depreciation worksheets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/items/pagestate.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::rent_pages_test {

namespace {

const TDialogSeen kManualFigures{"ShowMessage", "morvane2001",
                                 "Manual figures have beeen entered, unable to process Depreciation worksheet\r"
                                 "Please delete manual input."};
const TDialogSeen kTooManyWorksheets{"MessageDlg", "Warning",
                                     "A maximum of 20 separate depreciation worksheets may be used"};

TEST(RentalTotals, GrossExpensesAndNet) {
  struct {
    const char* name;
    long double income, related, profit;
    std::vector<long double> expenses;
    long double gross, relatedAndProfit, total, net, netShown;
  } const rows[] = {
      {"a loss", 10000, 500, 0, {3000, 0, 0, 0, 0, 0, 0, 0, 8000}, 10500, 500, 11000, -500, -500},
      {"income spent exactly: the entered zero", 1000, 0, 0, {1000}, 1000, 0, 1000, 0, EnteredZero},
      {"nothing at all: no entered zero", 0, 0, 0, {}, 0, 0, 0, 0, 0},
      {"expenses without income", 0, 0, 0, {250}, 0, 0, 250, -250, -250},
      {"the profit on disposals counts as income", 2000, 300, 200, {1500, 1000}, 2500, 500, 2500, 0, EnteredZero},
  };
  for (const auto& row : rows) {
    const rental::TRentalTotals t = rental::RentalTotals(row.income, row.related, row.profit, row.expenses);
    EXPECT_EQ(t.Gross, row.gross) << row.name;
    EXPECT_EQ(t.RelatedAndProfit, row.relatedAndProfit) << row.name;
    EXPECT_EQ(t.Expenses, row.total) << row.name;
    EXPECT_EQ(t.Net, row.net) << row.name;
    EXPECT_EQ(t.NetShown, row.netShown) << row.name;
  }
}

class RentPages : public PageTest {
 protected:
  RentPages() : PageTest({RegisterItemPages}) {}
  void TearDown() override {
    CurrentDepreciationKind = 0;
    RentDepreciationReturn = false;
    PageTest::TearDown();
  }

  // An instance in the set of a kind, as a worksheet page leaves one.
  void AddInstance(int kind, const std::string& name) {
    FrameWnd->LoadWorksheetInstance(kind, LastWorksheetNo(kind) + 1);
    SetFieldStr(710, name, false);
    FrameWnd->SaveWorksheetInstance(kind, LastWorksheetNo(kind) + 1);
  }
  // A field of an instance of the rental schedules, read while no worksheet
  // is open.
  long double PropertyValue(int n, int field) {
    FrameWnd->LoadWorksheetInstance(rental::kRentalKind, n);
    const long double value = GetFieldVal(field, false);
    FrameWnd->SaveWorksheetInstance(rental::kRentalKind, n);
    return value;
  }
  // Starts on the income hub, then lays out the return and shows the page.
  void StartAt(int page, const std::function<void()>& layout) {
    Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}});
    layout();
    ASSERT_EQ(Do(ShowIndex(page)), "");
  }
};

TEST_F(RentPages, AnswersAndDeletion) {
  const TPageCase rows[] = {
      {.Name = "1701 Yes", .Start = ShowIndex(1701), .Steps = {Yes(), Next()}, .Path = {1701, 1702, 1703}},
      {.Name = "1701 No without data asks nothing", .Start = ShowIndex(1701), .Steps = {No()}, .Path = {1701, 1801}},
      {.Name = "1701 No, kept: on to item 21 regardless",
       .Seeds = {Number(195, 900)},
       .Start = ShowIndex(1701),
       .Steps = {Answer(mrNo), No()},
       .Path = {1701, 1801},
       .Messages = {kDeleteWarning}},
      {.Name = "1712 No", .Start = ShowIndex(1712), .Steps = {No()}, .Path = {1712, 1801}},
  };
  for (const TPageCase& row : rows) Run(row);

  // A property and the depreciation set of another: No clears both sets, and
  // the roll-up leaves nothing of the rent.
  StartAt(1701, [this] {
    AddInstance(rental::kRentalKind, "1 Main St");
    AddInstance(190, "Low-value pool worksheet");
    SetFieldVal(195, 1200, false);
  });
  ASSERT_EQ(Do(Answer(mrYes)), "");
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Shown(), 1801);
  EXPECT_FALSE(WorksheetHasInstances(rental::kRentalKind));
  EXPECT_FALSE(WorksheetHasInstances(190));
  EXPECT_TRUE(GetFieldVal(195, false) == 0);
}

TEST_F(RentPages, TheScheduleFollowsEveryChange) {
  const TPageCase rows[] = {
      {.Name = "a loss",
       .Start = ShowIndex(1703),
       .Steps = {Type("edAddress1", "1 Main St"), Type("edA", "10000"), Type("edB", "500"), Type("edD", "3000"),
                 Type("edL", "8000")},
       .Path = {1703},
       .Fields = {Number(719, 10500), Number(743, 500), Number(739, 11000), Number(740, -500)}},
      {.Name = "income spent exactly",
       .Start = ShowIndex(1703),
       .Steps = {Type("edAddress1", "2 Side St"), Type("edA", "1000"), Type("edK", "1000")},
       .Path = {1703},
       .Fields = {Number(719, 1000), Number(739, 1000), Number(740, 0)}},
  };
  for (const TPageCase& row : rows) Run(row);
  // The net shows the entered zero, and the page leaves it in the schedule.
  EXPECT_EQ(OnPage<TTaxEdit>("edNet")->Text(), "0");
  EXPECT_EQ(OnPage<TTaxEdit>("edC")->Text(), "1000");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 1712);
  EXPECT_NEAR(static_cast<double>(PropertyValue(1, 740)), static_cast<double>(EnteredZero), 1e-6);
  // The schedule is rolled up into the item.
  EXPECT_EQ(GetFieldVal(195, false), 1000);
  EXPECT_EQ(GetFieldVal(199, false), 0);
}

TEST_F(RentPages, NextMarksTheIncomeOfANamedProperty) {
  Run({.Name = "no income typed",
       .Start = ShowIndex(1703),
       .Steps = {Type("edAddress1", "1 Main St"), Next()},
       .Path = {1703, 1712}});
  EXPECT_NEAR(static_cast<double>(PropertyValue(1, 717)), static_cast<double>(EnteredZero), 1e-6);

  // Yes opens a new schedule; the first one, chosen from the pick list,
  // shows its zero; without its address, Next makes it 0 again.
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 1703);
  EXPECT_TRUE(OnPage<TTaxEdit>("edAddress1")->Text().empty());
  EXPECT_FALSE(OnPage<TButton>("DepnButton")->Enabled());
  frame->lstPickList->SetItemIndex(0);
  frame->lstPickListClick(frame->lstPickList);
  EXPECT_EQ(OnPage<TTaxEdit>("edA")->Text(), "0");
  EXPECT_TRUE(OnPage<TButton>("DepnButton")->Enabled());
  OnPage<TTaxEdit>("edAddress1")->SetText("");
  OnPage<TTaxEdit>("edSuburb")->SetText("Smalltown");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 1712);
  EXPECT_EQ(PropertyValue(1, 717), 0);
}

// The schedule made anew at another size shows the property it showed, and
// its Depreciation button with it.
TEST_F(RentPages, AResizedScheduleKeepsItsDepreciationButton) {
  Run({.Name = "a property",
       .Start = ShowIndex(1703),
       .Steps = {Type("edAddress1", "1 Main St"), Type("edA", "5200")},
       .Path = {1703}});
  ASSERT_TRUE(OnPage<TButton>("DepnButton")->Enabled());
  const int width = frame->Width();
  const int height = frame->Height();
  frame->SetBounds(frame->Left(), frame->Top(), width * 2, height * 2);  // scaled in place
  frame->SetBounds(frame->Left(), frame->Top(), width, height);          // made anew
  EXPECT_EQ(Shown(), 1703);
  EXPECT_EQ(OnPage<TTaxEdit>("edAddress1")->Text(), "1 Main St");
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 0);
  EXPECT_TRUE(OnPage<TButton>("DepnButton")->Enabled());
}

TEST_F(RentPages, DepreciationRefusals) {
  Run({.Name = "a capital allowance typed by hand",
       .Start = ShowIndex(1703),
       .Steps = {Type("edAddress1", "1 Main St"), Type("edI", "150"), Answer(mrOk), Click("DepnButton")},
       .Path = {1703},
       .Messages = {kManualFigures}});
  EXPECT_EQ(CurrentDepreciationKind, 0);

  StartAt(1703, [this] {
    for (int kind = rental::kFirstPropertyKind; kind <= rental::kLastPropertyKind; ++kind)
      AddInstance(kind, "Low-value pool worksheet");
  });
  ASSERT_EQ(Do(Type("edAddress1", "1 Main St")), "");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Click("DepnButton")), "");
  EXPECT_EQ(Shown(), 1703);
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{kTooManyWorksheets});
  EXPECT_EQ(CurrentDepreciationKind, 0);
}

// Deleting a property from the worksheet panel, and the depreciation set its
// field 744 names.
TEST_F(RentPages, DeletingAPropertyAsksAboutItsDepreciationSet) {
  struct Case {
    long double field744;
    std::vector<int> answers;  // to the dialogs, in order
    bool propertyDeleted;
    int otherKind;  // the set that must survive or go
    bool otherSetKept;
  } cases[] = {
      {185, {mrYes, mrYes}, true, 185, false},
      {185, {mrYes, mrNo}, false, 185, true},
      // A value that names no depreciation kind leaves every set alone (kind 5
      // holds the deferred losses) and asks nothing more.
      {5, {mrYes}, true, 5, true},
      {0, {mrYes}, true, 185, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.field744));
    StartAt(1703, [&] {
      AddInstance(c.otherKind, "Other");
      AddInstance(rental::kRentalKind, "1 Main St");
      FrameWnd->LoadWorksheetInstance(rental::kRentalKind, 1);
      SetFieldVal(744, c.field744, false);
      FrameWnd->SaveWorksheetInstance(rental::kRentalKind, 1);
      AddInstance(rental::kRentalKind, "2 Side St");
    });
    frame->lstPickList->SetItemIndex(0);
    frame->lstPickListClick(frame->lstPickList);
    TDialogScript::Clear();
    for (int a : c.answers) TDialogScript::Answer(a);
    frame->btnRemove->Click();
    const auto shown = TDialogScript::Shown("MessageDlg");
    EXPECT_EQ(shown.size(), c.answers.size());
    if (c.answers.size() == 2 && shown.size() == 2) {
      EXPECT_EQ(shown[1].Text,
                "Depreciation worksheets may exist for this rental property. Are you sure you want to delete the "
                "selected worksheet?");
    }
    EXPECT_EQ(CurrentDepreciationKind, static_cast<int>(c.field744));
    EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(rental::kRentalKind)), c.propertyDeleted ? 1 : 2);
    EXPECT_EQ(WorksheetHasInstances(c.otherKind), c.otherSetKept);
    EXPECT_EQ(OpenWorksheetKind, rental::kRentalKind);
    EXPECT_EQ(OnPage<TTaxEdit>("edAddress1")->Text(), c.propertyDeleted ? "2 Side St" : "1 Main St");
  }
}

TEST_F(RentPages, DepreciationRoundTrip) {
  StartAt(1703, [this] {
    AddInstance(181, "Low-value pool worksheet");
    AddInstance(182, "Low-value pool worksheet");
    SetFieldVal(804, 2, false);
  });
  ASSERT_EQ(Do(Type("edAddress1", "1 Main St")), "");
  ASSERT_EQ(Do(Type("edA", "5000")), "");
  ASSERT_EQ(Do(Click("DepnButton")), "");
  EXPECT_EQ(Shown(), 1706);
  EXPECT_EQ(CurrentDepreciationKind, 183);
  EXPECT_EQ(WorksheetReturnInstance, 1);

  // One asset bought and sold in the year: depreciation 126 after private
  // use, an assessable adjustment (the profit) of 26.
  for (const TPageStep& step :
       {Next(), Type("edDesc", "Dishwasher"), Type("edAcqDate", "01/07/2000"), Type("EdOrigCost", "5000"),
        Click("cbPrimeCost"), Type("edRate", "10"), Type("edPrivUse", "50"), Type("edDispDate", "31/12/2000"),
        Type("edTerminVal", "4900"), Type("AssetTypeComboBox", "O"), Click("edDesc"), Next(), No()})
    ASSERT_EQ(Do(step), "") << step.Describe();
  EXPECT_EQ(Shown(), 1703);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(RentDepreciationReturn);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(OnPage<TTaxEdit>("edAddress1")->Text(), "1 Main St");
  EXPECT_TRUE(OnPage<TCheckBox>("cbDepreciation")->Checked());
  EXPECT_EQ(GetFieldVal(744, false), 183);
  EXPECT_EQ(FieldKind(744), fkInteger);
  auto* allowances = OnPage<TTaxEdit>("edI");
  EXPECT_TRUE(allowances->ReadOnly);
  EXPECT_EQ(allowances->NumValue(), GetFieldVal(929, false) + GetFieldVal(928, false));
  EXPECT_EQ(allowances->NumValue(), 126);
  EXPECT_EQ(OnPage<TTaxEdit>("edProfit")->NumValue(), 26);
  // C = A + profit, the net after the allowances.
  EXPECT_EQ(GetFieldVal(719, false), 5026);
  EXPECT_EQ(GetFieldVal(740, false), 4900);

  // The property keeps its kind: Depreciation goes to the same set again.
  ASSERT_EQ(Do(Click("DepnButton")), "");
  EXPECT_EQ(Shown(), 1706);
  EXPECT_EQ(CurrentDepreciationKind, 183);
}

}  // namespace

}  // namespace page_test::rent_pages_test
