// The depreciation block through the main window's frame: the worksheet
// page with its leave check and its move, the summary's answers for each
// owner, the opener's duty and the worksheet panel's Delete.
#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::depreciationpages_test {

namespace {

// The worksheet page of each owner's block (step +3).
struct TBlock {
  int kind;
  int worksheetPage;
};

// Walk opens a page for one owner, the static helpers write into an owner's worksheet set, and the
// tests then read the fields, the pages visited and the dialogs. Instance 1 of an owner's set is
// its pool worksheet, so the first asset is instance 2.
class DepreciationPages : public PageTest {
 protected:
  DepreciationPages() : PageTest({RegisterItemPages}) {}
  void TearDown() override {
    // The kind is a global and would otherwise outlive the test.
    CurrentDepreciationKind = 0;
    PageTest::TearDown();
  }

  // A walk in the block of a kind: the fixture clears the kind whenever a
  // row starts over, so the walk starts on the income hub, sets the kind and
  // the seeds, and jumps to the block's page. Each step must succeed; the
  // pages shown follow the hub (401) in Path().
  void Walk(int kind, const std::vector<TFieldValue>& seeds, int page, const std::vector<TPageStep>& steps,
            const std::function<void()>& before = {}) {
    Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}});
    CurrentDepreciationKind = kind;
    // A failed ASSERT ends Walk but not the test that called it, so the failures reported after it
    // may only be consequences of this one.
    for (const TFieldValue& seed : seeds) ASSERT_EQ(Do(Seed(seed)), "") << seed.Describe();
    // Runs after the seeds and before the page is shown, so that a page which reads stored
    // worksheets finds them.
    if (before) before();
    ASSERT_EQ(Do(ShowIndex(page)), "");
    for (const TPageStep& step : steps) ASSERT_EQ(Do(step), "") << step.Describe();
  }
  // Reads the fields as they stand: the totals, or the values of a worksheet instance when one is
  // loaded. The tolerance is below the 0.0011 of an entered zero, so an expected 0 and an expected
  // marker stay distinct.
  static void ExpectNumbers(const std::vector<std::pair<int, long double>>& fields, const std::string& name) {
    for (const auto& [field, value] : fields)
      EXPECT_NEAR(static_cast<double>(GetFieldVal(field, false)), static_cast<double>(value), 0.0005)
          << name << ": field " << field;
  }

  // A value in the pool of a kind (instance 1 of its set).
  static void PoolValue(int kind, int field, long double value) {
    // Loading and saving number 1 makes the instance if the set has none yet. The name in 710 is
    // the one the worksheet page gives its pool worksheet.
    FrameWnd->LoadWorksheetInstance(kind, 1);
    SetFieldStr(710, "Low-value pool worksheet", false);
    SetFieldVal(field, value, false);
    FrameWnd->SaveWorksheetInstance(kind, 1);
  }

  // An asset bought in the year and sold in it: private use 50 on a
  // depreciation of 252 deducts 126; sold for 4900 against a closing
  // written down value of 4874, it gives an assessable adjustment of 26.
  static std::vector<TPageStep> TypeAsset() {
    // 01/07/2000 to 31/12/2000 is 184 days, and 5000 x 10% x 184 / 365 = 252.05 gives the 252. The
    // closing value is 5000 - 126 = 4874, as only the deducted half comes off. The last click
    // takes the focus off the control used before it, so that its entry is complete.
    return {Type("edDesc", "Tractor"),
            Type("edAcqDate", "01/07/2000"),
            Type("EdOrigCost", "5000"),
            Click("cbPrimeCost"),
            Type("edRate", "10"),
            Type("edPrivUse", "50"),
            Type("edDispDate", "31/12/2000"),
            Type("edTerminVal", "4900"),
            Type("AssetTypeComboBox", "O"),
            Click("edDesc")};
  }
};

TEST_F(DepreciationPages, SummaryNoHandsTheTotalsToTheOwner) {
  // The summary lies four pages after the worksheet page, as 4012 does after 4008. 927 holds the
  // assessable total and 929 the deduction; the other fields are where the owner keeps its copies,
  // such as 951 and 496 for kind 10.
  struct {
    int kind;
    int worksheetPage;
    int ownerPage;
    std::vector<std::pair<int, long double>> fields;
  } const rows[] = {
      {10, 4008, 4004, {{927, 26}, {929, 126}, {951, 126}, {496, 26}}},
      // Page 2609 rolls both business kinds up again when it is created, so
      // the running totals 927 to 929 end as those of kind 12 there.
      {11, 2613, 2609, {{336, 126}, {952, 26}}},
      {12, 2621, 2609, {{927, 26}, {929, 126}, {337, 126}, {953, 26}}},
      {183, 1707, 1703, {{927, 26}, {928, 0}, {929, 126}}},
  };
  for (const auto& row : rows) {
    const std::string name = "kind " + std::to_string(row.kind);
    std::vector<TPageStep> steps = TypeAsset();
    steps.push_back(Next());
    steps.push_back(No());
    // The pool is declined (804 is 2), so it adds nothing to the totals and the figures come from
    // the one asset.
    Walk(row.kind, {Number(804, 2)}, row.worksheetPage, steps);
    EXPECT_EQ(Path(), (std::vector<int>{401, row.worksheetPage, row.worksheetPage + 4, row.ownerPage})) << name;
    ExpectNumbers(row.fields, name);
    EXPECT_TRUE(Dialogs().empty()) << name;
    // The rental property's schedule (1703) takes the way back over: the
    // flag is spent and the property holds the block's totals.
    EXPECT_FALSE(RentDepreciationReturn) << name;
    if (row.kind == 183) {
      EXPECT_TRUE(FieldEmpty(336) && FieldEmpty(951)) << name;
      ExpectNumbers({{725, 126}, {742, 26}}, name);
    }
    // The flag is global. Clearing it keeps a row that failed above from changing how the next one
    // runs.
    RentDepreciationReturn = false;
  }
  // Kind 0 has no set: the totals are 0 and No leaves for the deductions.
  Walk(0, {Number(927, 5), Number(929, 7)}, 4012, {No()});
  // The seeds of 5 and 7 are there to show that the summary overwrites old totals.
  EXPECT_EQ(Path(), (std::vector<int>{401, 4012, 4101}));
  ExpectNumbers({{927, 0}, {929, 0}}, "kind 0");
}

TEST_F(DepreciationPages, TheWorksheetStoresTheAssetAndTheSummaryShowsIt) {
  std::vector<TPageStep> steps = TypeAsset();
  steps.push_back(Next());
  Walk(11, {Number(804, 2)}, 2613, steps);
  EXPECT_EQ(Path(), (std::vector<int>{401, 2613, 2617}));
  EXPECT_EQ(CurPage->Caption(), "Depreciation - Business - Primary Production");
  EXPECT_EQ(OnPage<TLabel>("QuestionLbl")->Caption(),
            "Do you have any other Primary Production Business Assets for which you are allowed to claim depreciation "
            "deductions?");
  EXPECT_EQ(OnPage<TLabel>("AssessableValue")->Caption(), "$26");
  EXPECT_EQ(OnPage<TLabel>("DepreciationValue")->Caption(), "$126");
  EXPECT_FALSE(frame->BtnPrev->Visible());
  EXPECT_FALSE(frame->BtnCancel->Visible());
  EXPECT_TRUE(frame->BtnYes->Visible());
  // Instance 1 is the pool worksheet, instance 2 the asset with its values.
  ASSERT_EQ(LastWorksheetNo(11), 2);
  frame->LoadWorksheetInstance(11, 1);
  EXPECT_EQ(GetFieldStr(710), "Low-value pool worksheet");
  frame->SaveWorksheetInstance(11, 1);
  frame->LoadWorksheetInstance(11, 2);
  EXPECT_EQ(GetFieldStr(710), "Tractor");
  EXPECT_EQ(GetFieldStr(749), "Depreciation - Business - Primary Production");
  // 722 is the depreciation before private use, 725 the half that is deducted and 719 the
  // assessable adjustment, 4900 - 4874.
  ExpectNumbers({{714, 5000}, {715, 5000}, {716, 5000}, {722, 252}, {725, 126}, {719, 26}, {1117, 1}}, "asset");
  frame->SaveWorksheetInstance(11, 2);

  // Yes opens a new, empty worksheet after the asset.
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 2613);
  // Number 3 is open on the page but not yet counted by LastWorksheetNo, which still gives 2 at
  // this point in the panel's test. The pick list counts from 0, so worksheet 3 is entry 2.
  EXPECT_EQ(frame->CurrentWorksheetNo, 3);
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 2);
  EXPECT_EQ(OnPage<TTaxEdit>("edDesc")->Text(), "");
  EXPECT_FALSE(frame->RecordHistory);
  EXPECT_TRUE(frame->ActionPanel->Visible());
  // Letters, digits, the blank and the listed punctuation, nothing else.
  std::bitset<256> details;
  for (int c = 'A'; c <= 'Z'; ++c) details.set(c), details.set(c + 'a' - 'A');
  for (int c = '0'; c <= '9'; ++c) details.set(c);
  for (const char c : std::string(" `!@#$%&()_-={}[]\\;:'\",.?/")) details.set(static_cast<unsigned char>(c));
  auto* adjustmentDetails = OnPage<TTaxEdit>("edAdjDetails");
  ASSERT_NE(adjustmentDetails, nullptr);
  EXPECT_EQ(adjustmentDetails->CharSet(), details);
}

// The worksheet's computed edits (the total less adjustments among them)
// show one look on every owner's page, before and after the keyboard
// passes through them: the edits' normal colour, which an edit takes back
// whenever the focus leaves it.
TEST_F(DepreciationPages, AComputedEditLooksTheSameBeforeAndAfterTheKeyboardPassesThrough) {
  for (const TBlock& block : {TBlock{181, 1707}, TBlock{10, 4008}}) {
    SCOPED_TRACE(block.worksheetPage);
    Walk(block.kind, {Number(804, 2)}, block.worksheetPage, {Type("edDesc", "Laptop")});
    ASSERT_EQ(Shown(), block.worksheetPage);
    std::vector<TTaxEdit*> computed;
    // Computed edits are recognised by being read-only, so one added to the page later is covered
    // without a change here.
    for (int i = 0; i < CurPage->ComponentCount(); ++i)
      if (auto* edit = dynamic_cast<TTaxEdit*>(CurPage->Components(i)); edit != nullptr && edit->ReadOnly)
        computed.push_back(edit);
    // Without this the colour loops would pass on an empty list.
    ASSERT_FALSE(computed.empty());
    auto looks = [&computed](const std::string& when) {
      for (const TTaxEdit* edit : computed) EXPECT_EQ(edit->Color(), clWindow) << edit->Name() << " " << when;
    };
    looks("as the page shows");
    auto* amount = OnPage<TTaxEdit>("edAmount");
    ASSERT_NE(amount, nullptr);
    // edAmount must follow EdAdjCost in the tab order: the first Tab enters it and the second
    // leaves it. The two focus checks catch a change in that order, which would leave the edit
    // untouched by the keyboard.
    OnPage<TTaxEdit>("EdAdjCost")->SetFocus();
    vcltest::Press(VK_TAB);
    ASSERT_TRUE(amount->Focused());
    vcltest::Press(VK_TAB);
    ASSERT_FALSE(amount->Focused());
    looks("after the keyboard passed");
  }
}

// The rate and the private use are percentages with two decimals: the
// edit shows them so, the worksheet keeps them as shown (and prints them
// from there), and the deduction works from them.
TEST_F(DepreciationPages, PercentagesKeepTheirTwoDecimals) {
  // No rate is typed: the life of 3 gives 100 / 3 = 33.33. At that rate 3000 gives 999.9, which
  // rounds to 1000, and 12.5% private use leaves 875.
  Walk(10, {Number(804, 2)}, 4008,
       {Type("edDesc", "Laptop"), Type("edAcqDate", "01/07/2000"), Type("EdOrigCost", "3000"), Click("cbPrimeCost"),
        Type("edEffLife", "3"), Type("edPrivUse", "12.5"), Type("AssetTypeComboBox", "O"), Click("edDesc")});
  EXPECT_EQ(OnPage<TTaxEdit>("edRate")->Text(), "33.33%");
  EXPECT_EQ(OnPage<TTaxEdit>("edPrivUse")->Text(), "12.50%");
  // 3000 x 33.33% over the whole year is 1000, of which 87.5% is deducted.
  EXPECT_EQ(OnPage<TTaxEdit>("edDedAmt")->Text(), "875");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 4012);
  frame->LoadWorksheetInstance(10, 2);
  EXPECT_EQ(GetFieldStr(721), "33.33%");
  EXPECT_EQ(GetFieldStr(724), "12.50%");
  ExpectNumbers({{722, 1000}, {725, 875}}, "asset");
  frame->SaveWorksheetInstance(10, 2);
}

TEST_F(DepreciationPages, LeaveCheckSpeaksOnceAndNotGoingBack) {
  // The answer is queued before Next, because the message opens and has to be closed while Next is
  // still running. A description but no opening value is given, so the page stays at 2613 with the
  // focus on the edit to fill in.
  Walk(11, {Number(804, 2)}, 2613, {Type("edDesc", "Tractor"), Answer(mrOk), Next()});
  EXPECT_EQ(Path(), (std::vector<int>{401, 2613}));
  const std::vector<TDialogSeen> expected = {{"MessageDlg", "Error", "Opening Written Down Value is mandatory."}};
  EXPECT_EQ(Dialogs(), expected);
  EXPECT_EQ(Screen->ActiveControl(), OnPage<TTaxEdit>("edOpenVal"));
  // Going back, the check lets the page go without a word.
  frame->GoingBack = true;
  EXPECT_TRUE(frame->CanLeavePage());
  // Reset by hand, as no Back button is pressed here; left on, the flag would go on silencing the
  // leave check.
  frame->GoingBack = false;
  EXPECT_EQ(Dialogs().size(), 1u);
}

TEST_F(DepreciationPages, FurtherAdjustmentMustBeAnsweredAndLeadsToIndexation) {
  // Held since 1998 at 4000, sold in the year for 12000 on a cost of 10000.
  const std::vector<TPageStep> asset = {Type("edDesc", "Lathe"),          Type("edAcqDate", "01/07/1998"),
                                        Type("EdOrigCost", "10000"),      Click("cbPrimeCost"),
                                        Type("edOpenVal", "4000"),        Type("edOpenCost", "4000"),
                                        Type("edDispDate", "01/03/2001"), Type("edTerminVal", "12000"),
                                        Type("AssetTypeComboBox", "O"),   Click("edDesc")};
  std::vector<TPageStep> steps = asset;
  steps.push_back(Answer(mrOk));
  steps.push_back(Next());
  Walk(12, {Number(804, 2)}, 2621, steps);
  EXPECT_EQ(Path(), (std::vector<int>{401, 2621}));
  // The assessable part stops at the cost, 10000 - 4000 = 6000. The other 2000 of the 12000 is the
  // further adjustment that needs an answer before the page may be left.
  ExpectNumbers({{719, 6000}, {1112, 2000}}, "unanswered");
  const std::vector<TDialogSeen> expected = {
      {"MessageDlg", "Error",
       "You must advise whether this plant can be excluded from the further balancing adjustment provisions. Refer to "
       "the hyperlink for further information"}};
  EXPECT_EQ(Dialogs(), expected);
  EXPECT_TRUE(OnPage<TCheckBox>("FBAexclNo")->Enabled());

  steps = asset;
  // Comes after the termination value, because the question is open only when that value is above
  // the cost.
  steps.push_back(Click("FBAexclNo"));
  Walk(12, {Number(804, 2)}, 2621, steps);
  EXPECT_TRUE(OnPage<TCheckBox>("FBAexclNo")->Checked());
  EXPECT_TRUE(OnPage<TCheckBox>("FBAexclNo")->Enabled());
  ASSERT_EQ(Do(Next()), "");
  // With the adjustment not excluded, Next goes to the indexation page 2624 before the summary
  // 2625.
  EXPECT_EQ(Path(), (std::vector<int>{401, 2621, 2624}));
  // The instance of the asset, carried over to the indexation page; number 1 is the pool
  // worksheet.
  EXPECT_EQ(DepreciationCarriedInstance, 2);
  auto* grid = OnPage<TXGrid>("XGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Cells(0, 1), "01/07/1998");
  EXPECT_EQ(grid->Cells(1, 1), "Cost for depreciation");
  EXPECT_EQ(grid->Cells(2, 1), "10000.00");
  EXPECT_NE(Trim(grid->Cells(5, 1)), "");
  // 1121 is the further adjustment from the worksheet. 1123 is how much the indexed amounts in
  // column 6 exceed the plain cost of 10000.
  ExpectNumbers({{1121, 2000}, {1123, grid->ColumnTotal(6) - 10000}}, "indexation");
  EXPECT_FALSE(frame->ActionPanel->Visible());
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2625);
}

TEST_F(DepreciationPages, PoolEntryWithoutTheElection) {
  Walk(11, {Number(804, 2)}, 2613, {Answer(mrOk)});
  // Entry 0 is the pool worksheet. Setting the index does not run the click handler, so it is
  // called by hand, and the messages are processed before the page is checked.
  frame->lstPickList->SetItemIndex(0);
  frame->lstPickListClick(frame->lstPickList);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 2617);
  const std::vector<TDialogSeen> expected = {
      {"ShowMessage", "morvane2001", "You have not elected to use the low-value pool arrangement"}};
  EXPECT_EQ(Dialogs(), expected);
}

TEST_F(DepreciationPages, OpenerRefusesManualFiguresElseEntersTheBlock) {
  TTaxEdit manual(nullptr);
  manual.SetNumericType(ntCurrency);
  // A figure blocks the way only if it can be typed over; a read-only one is let through. The page
  // reached follows the election in 804: 2610 for 0, 2611 for 1 and 2612 for 2.
  struct {
    const char* name;
    const char* text;
    bool readOnly;
    int election;
    int shown;
  } const rows[] = {
      {"manual figure", "500", false, 2, 2609}, {"read-only figure", "500", true, 1, 2611},
      {"no election", "", false, 0, 2610},      {"elected", "", false, 1, 2611},
      {"not elected", "", false, 2, 2612},
  };
  for (const auto& row : rows) {
    Run({.Name = row.name, .Seeds = {Number(804, row.election)}, .Start = ShowIndex(2609), .Path = {2609}});
    CurrentDepreciationKind = 0;
    manual.SetText(row.text);
    manual.ReadOnly = row.readOnly;
    if (row.shown == 2609) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    const bool entered = depreciation::EnterDepreciationBlock(&manual, 11);
    Application->ProcessMessages();
    EXPECT_EQ(entered, row.shown != 2609) << row.name;
    EXPECT_EQ(Shown(), row.shown) << row.name;
    EXPECT_EQ(CurrentDepreciationKind, entered ? 11 : 0) << row.name;
    if (!entered) {
      const std::vector<TDialogSeen> expected = {
          {"ShowMessage", "morvane2001",
           "Manual figures have beeen entered, unable to process Depreciation worksheet\rPlease delete manual input."}};
      EXPECT_EQ(Dialogs(), expected) << row.name;
    }
  }
  // Item 14's non-primary production block starts eight steps later.
  Run({.Name = "non-primary", .Seeds = {Number(804, 2)}, .Start = ShowIndex(2609), .Path = {2609}});
  manual.SetText("");
  // The third argument moves the start of the block: 2609 + 9 + 2 for the election gives 2620,
  // eight pages on from 2612.
  depreciation::EnterDepreciationBlock(&manual, 12, 9);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 2620);
}

TEST_F(DepreciationPages, PanelKeepsThePoolWorksheet) {
  std::vector<TPageStep> steps = TypeAsset();
  steps.push_back(Next());
  steps.push_back(Yes());
  Walk(11, {Number(804, 2)}, 2613, steps);
  EXPECT_EQ(Path(), (std::vector<int>{401, 2613, 2617, 2613}));
  ASSERT_EQ(LastWorksheetNo(11), 2);
  ASSERT_EQ(Do(Answer(mrOk)), "");
  // Entry 0 is the pool worksheet, and refusing to delete it must leave the count at 2. The empty
  // third worksheet opened by Yes is not part of that count.
  frame->lstPickList->SetItemIndex(0);
  frame->btnRemoveClick(frame->btnRemove);
  EXPECT_EQ(LastWorksheetNo(11), 2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].Text, "The low-value pool worksheet cannot be deleted.");
  // The asset goes as any worksheet does.
  ASSERT_EQ(Do(Answer(mrYes)), "");
  // Entry 1 is worksheet 2, the tractor. The Yes queued above confirms the deletion, after which
  // only the pool worksheet is left.
  frame->lstPickList->SetItemIndex(1);
  frame->btnRemoveClick(frame->btnRemove);
  EXPECT_EQ(LastWorksheetNo(11), 1);
}

// ------------------------------------------------------------ the pool

TEST_F(DepreciationPages, PoolElection) {
  const std::string smallBusiness =
      "You have already stated that you are a small business taxpayer. Small business cannot use the low-value pool "
      "arrangement";
  struct {
    const char* name;
    int smallBusiness;
    bool yes;
    // The value 804 must have afterwards. It is seeded with 7, which neither answer gives, so the
    // refused row shows that nothing was written.
    long double election;
    bool message;
  } const rows[] = {
      {"Yes", 2, true, 1, false},
      {"No", 2, false, 2, false},
      {"Yes by a small business taxpayer", 1, true, 7, true},
  };
  for (const auto& row : rows) {
    std::vector<TPageStep> steps;
    if (row.message) steps.push_back(Answer(mrOk));
    steps.push_back(row.yes ? Yes() : No());
    Walk(11, {Number(804, 7), Number(805, row.smallBusiness)}, 2610, steps);
    // The refused Yes goes on to 2613 like the other two rows: the message does not hold the page.
    EXPECT_EQ(Path(), (std::vector<int>{401, 2610, 2613})) << row.name;
    EXPECT_EQ(GetFieldVal(804, false), row.election) << row.name;
    if (row.message) {
      ASSERT_EQ(Dialogs().size(), 1u) << row.name;
      EXPECT_EQ(Dialogs()[0].Text, smallBusiness) << row.name;
    } else {
      EXPECT_TRUE(Dialogs().empty()) << row.name;
    }
  }
}

TEST_F(DepreciationPages, OptingOutWarnsOfPoolValues) {
  const std::string warning =
      "You have already entered low-value pool worksheets. \r\nIf you choose not to use the low value pooling "
      "arrangement, \r\nyou must delete any low-cost items of plant previously  \r\nallocated to the low value pool "
      "worksheets at items 14, \r\n20 or D5, and enter a separate depreciation worksheet for \r\nall items.\r\n\r\n"
      "Are you sure you want to choose not to use the low value \r\npooling arrangement?";
  struct {
    const char* name;
    bool pool;
    // The button pressed in the warning; 0 means that no warning may appear.
    int answer;
    long double election;
  } const rows[] = {
      {"pool values, Yes", true, mrYes, 2},
      {"pool values, No", true, mrNo, 1},
      {"no pool values", false, 0, 2},
  };
  for (const auto& row : rows) {
    std::vector<TPageStep> steps;
    if (row.answer != 0) steps.push_back(Answer(row.answer));
    steps.push_back(Click("CheckBox1"));
    steps.push_back(Next());
    Walk(10, {Number(804, 1)}, 4006, steps, [&] {
      // The pool value belongs to a rental set (181) while the page is that of kind 10, so the
      // warning has to look through other owners' sets too.
      if (row.pool) PoolValue(181, 1101, 50);
    });
    EXPECT_EQ(Path(), (std::vector<int>{401, 4006, 4008})) << row.name;
    // Answering No to the warning leaves the election at 1, yet the page still goes on to 4008.
    EXPECT_EQ(GetFieldVal(804, false), row.election) << row.name;
    if (row.pool) {
      ASSERT_EQ(Dialogs().size(), 1u) << row.name;
      EXPECT_EQ(Dialogs()[0].Caption, "Warning") << row.name;
      EXPECT_EQ(Dialogs()[0].Text, warning) << row.name;
      // The pool keeps its values either way.
      frame->LoadWorksheetInstance(181, 1);
      EXPECT_EQ(GetFieldVal(1101, false), 50) << row.name;
      frame->SaveWorksheetInstance(181, 1);
    } else {
      EXPECT_TRUE(Dialogs().empty()) << row.name;
    }
  }
}

TEST_F(DepreciationPages, OptingInRefusedToASmallBusiness) {
  // The page undoes the click: the box ends unticked and 804 keeps its 2. The second walk makes
  // the same click with 805 at 2, where it is accepted.
  Walk(12, {Number(804, 2), Number(805, 1)}, 2620, {Answer(mrOk), Click("CheckBox1")});
  EXPECT_FALSE(OnPage<TCheckBox>("CheckBox1")->Checked());
  EXPECT_EQ(GetFieldVal(804, false), 2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].Text,
            "You have already stated that you are a small business taxpayer. Small business taxpayers cannot use the "
            "low-value pool arrangement");
  Walk(12, {Number(804, 2), Number(805, 2)}, 2620, {Click("CheckBox1"), Next()});
  EXPECT_EQ(Path(), (std::vector<int>{401, 2620, 2621}));
  EXPECT_EQ(GetFieldVal(804, false), 1);
}

TEST_F(DepreciationPages, PoolWorksheetAndSummary) {
  // The blank percentage of the LCP item is filled in as 100, so 800 - 100 = 700 counts whole,
  // while 600 at 50% gives 300. The last step types no text; it serves to leave the cell edited
  // before it.
  Walk(11, {Number(804, 1)}, 2614,
       {TypeCell("XGrid1", 0, 1, "Drill"), TypeCell("XGrid1", 1, 1, "LCP"), TypeCell("XGrid1", 2, 1, "800"),
        TypeCell("XGrid1", 3, 1, "100"), TypeCell("XGrid1", 0, 2, "Saw"), TypeCell("XGrid1", 1, 2, "LVP"),
        TypeCell("XGrid1", 2, 2, "600"), TypeCell("XGrid1", 5, 2, "50"), TypeCell("XGrid1", 0, 1, "")});
  auto* grid = OnPage<TXGrid>("XGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Cells(5, 1), "100");
  EXPECT_EQ(grid->Cells(7, 1), "700");
  EXPECT_EQ(grid->Cells(6, 2), "300");
  EXPECT_FALSE(frame->ActionPanel->Visible());
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2615);
  auto* summary = OnPage<TTextLbl>("SummaryLbl");
  ASSERT_NE(summary, nullptr);
  std::string tag;
  summary->OnScreenTag(summary, 1107, tag);
  EXPECT_EQ(tag, GetFieldText(1107));
  // O 300, E 700: D = Round(112.5004) = 113, F = Round(131.25) = 131.
  ExpectNumbers({{1101, 300}, {1103, 700}, {1107, 113}, {1108, 131}, {1109, 244}, {725, 244}}, "summary");
  // The reduced termination values are computed "0": H is the entered-zero
  // marker, which takes the marker of the opening balance out of P again.
  EXPECT_NEAR(static_cast<double>(GetFieldVal(1104, false)), 0.0011, 1e-9);
  // 300.0011 + 700 - 244 - 0.0011 = 756, so this closing balance carries no marker.
  EXPECT_NEAR(static_cast<double>(GetFieldVal(1110, false)), 756, 1e-9);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2617);
  // The pool reaches the owner through the roll-up.
  ExpectNumbers({{929, 244}}, "roll-up");
}

// The class chosen from the cell's list is the code the pool works with:
// an LVP item of 500 gives the summary's deduction of 188 (37.5 %), as the
// code typed does.
TEST_F(DepreciationPages, AClassChosenFromTheListIsItsCode) {
  // Both rounds must end in the same figures. No percentage is typed, so the 500 counts whole, and
  // 500 x 37.5% = 187.5 gives 188.
  for (const bool chosen : {false, true}) {
    const std::string name = chosen ? "LVP chosen" : "LVP typed";
    Walk(181, {Number(804, 1)}, 1708,
         {TypeCell("XGrid1", 0, 1, "Drill"), chosen ? PickCell("XGrid1", 1, 1, "LVP") : TypeCell("XGrid1", 1, 1, "LVP"),
          TypeCell("XGrid1", 2, 1, "500"), TypeCell("XGrid1", 0, 2, "")});
    auto* grid = OnPage<TXGrid>("XGrid1");
    ASSERT_NE(grid, nullptr) << name;
    EXPECT_EQ(grid->Cells(1, 1), "LVP") << name;
    EXPECT_EQ(grid->Cells(6, 1), "500") << name;
    ASSERT_EQ(Do(Next()), "") << name;
    EXPECT_EQ(Shown(), 1709) << name;
    ExpectNumbers({{1101, 500}, {1107, 188}, {1109, 188}}, name);
  }
}

TEST_F(DepreciationPages, SmallBusinessRemovesThePools) {
  // A business set and a rental set each get a pool, to show that the removal is not limited to
  // one owner. Kind 0 and page 401 keep the depreciation pages closed meanwhile.
  Walk(0, {Number(804, 1)}, 401, {}, [] {
    PoolValue(11, 1101, 300);
    PoolValue(183, 725, 40);
  });
  depreciation::RemoveLowValuePools();
  EXPECT_EQ(GetFieldVal(804, false), 2);
  for (int kind : {11, 183}) {
    // The pool worksheet itself stays as instance 1 with its name; only its values go.
    EXPECT_EQ(LastWorksheetNo(kind), 1) << kind;
    frame->LoadWorksheetInstance(kind, 1);
    EXPECT_EQ(GetFieldStr(710), "Low-value pool worksheet") << kind;
    EXPECT_TRUE(FieldEmpty(1101) && FieldEmpty(725)) << kind;
    frame->SaveWorksheetInstance(kind, 1);
  }
}

// ------------------------------------------------------------ the schedule

struct TStoredAsset {
  // The values are stored as given: no input rules or calculation run on them, so the amounts of a
  // row need not fit together.
  int kind;
  std::string acquired, type, life, disposed;
  long double cost = 0, deducted = 0, terminated = 0, assessable = 0;
  bool primeCost = true;
};

// A depreciation worksheet stored straight into a set, after the set's pool
// worksheet (made first, as the worksheet page makes it).
void StoreAsset(const TStoredAsset& a) {
  if (LastWorksheetNo(a.kind) == 0) {
    FrameWnd->LoadWorksheetInstance(a.kind, 1);
    SetFieldStr(710, "Low-value pool worksheet", false);
    FrameWnd->SaveWorksheetInstance(a.kind, 1);
  }
  // One past the last number adds a new instance; an existing number would change a worksheet
  // already stored.
  const int n = LastWorksheetNo(a.kind) + 1;
  FrameWnd->LoadWorksheetInstance(a.kind, n);
  SetFieldStr(710, "Asset " + std::to_string(n), false);
  SetFieldStr(711, a.acquired, false);
  SetFieldStr(1116, a.type, false);
  SetFieldStr(1120, a.life, false);
  SetFieldStr(717, a.disposed, false);
  SetFieldVal(746, a.cost, false);
  SetFieldVal(725, a.deducted, false);
  SetFieldVal(718, a.terminated, false);
  SetFieldVal(719, a.assessable, false);
  SetFieldChecked(a.primeCost ? 745 : 1115);
  FrameWnd->SaveWorksheetInstance(a.kind, n);
}

TEST_F(DepreciationPages, ScheduleFromTheWorksheets) {
  const std::string other = "Other than motor vehicles";
  // Assets bought in the year are sorted by cost, 999 into 711 and 1000 into 712, with motor
  // vehicles in 713. 370 sums them for the business kinds, 1000 + 300 = 1300. Deductions add up by
  // method across the owners: prime cost in 720, 1001 + 50 = 1051, and the rental asset without it
  // in 721. 718 keeps the cents of 300.75, while 371 comes out in whole dollars.
  struct {
    const char* name;
    std::vector<TStoredAsset> assets;
    std::vector<std::pair<int, long double>> business;  // 370, 371
    std::vector<std::pair<int, long double>> schedule;  // fields of kind 13 instance 1
  } const rows[] = {
      {"999 counts in 711",
       {{11, "01/07/2000", other, "", "", 999, 1500}},
       {{370, 999}, {371, 0}},
       {{711, 999}, {712, 0.0011L}, {713, 0.0011L}, {720, 1500}}},
      {"1000 counts in 712, a motor vehicle in 713",
       {{11, "01/07/2000", other, "", "", 1000, 800}, {12, "30/06/2001", "Motor vehicles", "", "", 300, 400}},
       {{370, 1300}},
       // Kind 11 leaves the empty sums of Part A at the marker; kind 12 adds on.
       {{711, 0.0011L}, {712, 1000}, {713, 300.0011L}, {720, 1200}}},
      {"a life of 0.0001 is none, of 5 is self-assessed",
       {{11, "01/07/2000", other, "0.0001", "", 2000, 900}, {11, "01/07/2000", other, "5", "", 3000, 900}},
       {{370, 5000}},
       {{716, 3000}, {717, 0}}},
      {"a disposal with an assessable adjustment",
       {{11, "01/07/1998", other, "", "01/03/2001", 6000, 1200, 5000, 300.75L}},
       {{370, 0}, {371, 4700}},
       {{718, 300.75L}}},
      {"work and rental assets count in Part B only",
       {{11, "01/07/1998", other, "", "", 6000, 1001},
        {10, "01/07/2000", other, "", "", 700, 50},
        {183, "01/07/2000", other, "", "", 800, 60, 0, 0, false}},
       {{370, 0}, {371, 0}},
       {{711, 0}, {720, 1051}, {721, 60}}},
  };
  for (const auto& row : rows) {
    // With 338 at 1500 and 805 at 2 a schedule is required. The sets are rolled up after the
    // assets are stored, so that the owners' totals are current when the schedule is built.
    Walk(0, {Number(338, 1500), Number(805, 2)}, 401, {}, [&] {
      for (const TStoredAsset& a : row.assets) StoreAsset(a);
      for (int kind : {10, 11, 12, 183}) RollUpWorksheets(kind);
    });
    depreciation::BuildDepreciationSchedule();
    ExpectNumbers(row.business, row.name);
    ASSERT_EQ(LastWorksheetNo(13), 1) << row.name;
    frame->LoadWorksheetInstance(13, 1);
    EXPECT_EQ(GetFieldStr(710), "Depreciation schedule 2001") << row.name;
    ExpectNumbers(row.schedule, row.name);
    EXPECT_TRUE(FieldChecked(723) && !FieldChecked(724)) << row.name;
    EXPECT_TRUE(FieldEmpty(725) && FieldEmpty(726)) << row.name;
    frame->SaveWorksheetInstance(13, 1);
  }
}

TEST_F(DepreciationPages, ScheduleRequiredAndThePool) {
  const TStoredAsset asset{11, "01/07/2000", "Other than motor vehicles", "", "", 2000, 1500};
  // 1000 in 338 is not enough for a schedule and 1500 is, but a small business (805 is 1) has none
  // even then. The 40 in the pool's 1102 reaches 727 only when the pool is elected.
  struct {
    const char* name;
    long double business, smallBusiness, election;
    bool built;
    long double newPool;
  } const rows[] = {
      {"338 of 1000: none", 1000, 2, 1, false, 0},
      {"a small business taxpayer: none", 1500, 1, 1, false, 0},
      {"pool elected", 1500, 2, 1, true, 40},
      {"pool not elected", 1500, 2, 2, true, 0},
  };
  for (const auto& row : rows) {
    Walk(0, {Number(338, row.business), Number(805, row.smallBusiness), Number(804, row.election)}, 401, {}, [&] {
      StoreAsset(asset);
      PoolValue(11, 1102, 40);
      RollUpWorksheets(11);
      // A schedule built before goes when none is required.
      FrameWnd->LoadWorksheetInstance(13, 1);
      // An old figure that must not survive a new build either: the rows with a schedule expect
      // the marker in 711, not 5.
      SetFieldVal(711, 5, false);
      FrameWnd->SaveWorksheetInstance(13, 1);
    });
    depreciation::BuildDepreciationSchedule();
    EXPECT_EQ(LastWorksheetNo(13), row.built ? 1 : 0) << row.name;
    if (!row.built) continue;
    frame->LoadWorksheetInstance(13, 1);
    ExpectNumbers({{711, 0.0011L}, {712, 2000}, {727, row.newPool}}, row.name);
    frame->SaveWorksheetInstance(13, 1);
  }
}

TEST_F(DepreciationPages, ScheduleNoticePages) {
  // The section is the part of the page's text on show: 1 when 338 is too small, 2 for a small
  // business.
  struct {
    const char* name;
    int page;
    long double business, smallBusiness;
    int section;
  } const rows[] = {
      {"338 of 1000", 2633, 1000, 2, 1},
      {"a small business taxpayer", 2634, 1500, 1, 2},
  };
  for (const auto& row : rows) {
    // A schedule from earlier is stored first, and passing the notice must have removed it.
    Walk(0, {Number(338, row.business), Number(805, row.smallBusiness)}, row.page, {Next()}, [] {
      FrameWnd->LoadWorksheetInstance(13, 1);
      SetFieldVal(711, 5, false);
      FrameWnd->SaveWorksheetInstance(13, 1);
    });
    EXPECT_EQ(Path(), (std::vector<int>{401, row.page, 2701})) << row.name;
    EXPECT_EQ(LastWorksheetNo(13), 0) << row.name;
    // Next has moved on to 2701, so the notice is shown again to look at its text and caption.
    ASSERT_EQ(Do(ShowIndex(row.page)), "");
    auto* text = OnPage<TTextLbl>("TextLbl1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->CurrentSection(), row.section) << row.name;
    EXPECT_EQ(CurPage->Caption(), "14 - Income - Net Income or Loss from Business");
  }
}

TEST_F(DepreciationPages, SchedulePageSummarisesOrIsTyped) {
  const TStoredAsset asset{11, "01/07/2000", "Other than motor vehicles", "", "", 2000, 1500};
  // The asset is stored and rolled up before page 2632 is shown. The test does not call
  // BuildDepreciationSchedule, so the figures checked below come from opening the page.
  Walk(0, {Number(338, 1500), Number(805, 2)}, 2632, {}, [&] {
    StoreAsset(asset);
    RollUpWorksheets(11);
  });
  auto* text = OnPage<TTextLbl>("TextLbl1");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->CurrentSection(), 4);
  EXPECT_EQ(OnPage<TTaxEdit>("Edit712")->Text(), "2000");
  EXPECT_TRUE(OnPage<TTaxEdit>("Edit712")->ReadOnly);
  EXPECT_TRUE(OnPage<TTaxEdit>("Edit733")->ReadOnly);
  EXPECT_FALSE(OnPage<TCheckBox>("Check723")->Enabled());
  EXPECT_TRUE(OnPage<TCheckBox>("Check723")->Checked());
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2701);

  // The business worksheets emptied: the schedule stays, to be typed in.
  ClearField(WorksheetField(11));
  // Brings the totals of kind 11 in line with its emptied set. This has to come before the page is
  // shown again, since that is when it turns from a summary into a form to type in.
  RollUpWorksheets(11);
  ASSERT_EQ(Do(ShowIndex(2632)), "");
  // Looked up again, because the page was shown anew and the earlier pointer may no longer be
  // good.
  text = OnPage<TTextLbl>("TextLbl1");
  EXPECT_EQ(text->CurrentSection(), 3);
  // 2000 is left from the first showing: opening the page for typing does not wipe the figures
  // built before.
  EXPECT_EQ(OnPage<TTaxEdit>("Edit712")->Text(), "2000");
  EXPECT_FALSE(OnPage<TTaxEdit>("Edit712")->ReadOnly);
  EXPECT_TRUE(OnPage<TCheckBox>("Check724")->Enabled());
  // The boxes of a pair exclude each other.
  ASSERT_EQ(Do(Click("Check724")), "");
  EXPECT_TRUE(OnPage<TCheckBox>("Check724")->Checked());
  EXPECT_FALSE(OnPage<TCheckBox>("Check723")->Checked());
}

}  // namespace

}  // namespace page_test::depreciationpages_test
