// The worksheet panel's Delete at a real display, by the keys alone: item
// 15's worksheet made new on a question page (whose hidden edit keeps its
// instance) and deleted there with Tab, Space and the Y of the box's Yes
// stays deleted - in the list, after Prev, in the summary and in the
// lodgment file - and so does the only worksheet.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/atthedisplay.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/pages.h"
#include "program/shell/xgrid.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"

namespace atthedisplay::worksheet_display_test {

namespace {

constexpr const char* kCreateNew = "** Create new worksheet **";

class WorksheetDeleteAtTheDisplay : public ProgramFixture {
 protected:
  static std::vector<std::string> PickList() {
    std::vector<std::string> items;
    for (int i = 0; i < FrameWnd->lstPickList->Items()->Count(); ++i)
      items.push_back(FrameWnd->lstPickList->Items()->Strings(i));
    return items;
  }
  // Tab, as the user presses it, until `control` has the keyboard.
  static bool TabTo(TWinControl* control) {
    for (int i = 0; i < 20; ++i) {
      if (control->Focused()) return true;
      vclxinput::Press("Tab");
      vclxinput::Settle();
      PumpUntil([control] { return control->Focused(); }, 0.5);
    }
    return control->Focused();
  }
  // The panel's Delete by the keys: Tab to it, Space, and Y in the box that
  // asks. `asked` gets the box's question.
  static void DeleteByKeys(std::string& asked) {
    ASSERT_TRUE(TabTo(FrameWnd->btnRemove)) << "Tab does not reach the panel's Delete";
    vclxinput::Script answer;
    answer.Step(
        "the question", [&] { return BoxReady("Yes", &asked); }, [] { vclxinput::Press("y"); });
    answer.Start();
    vclxinput::Press("space");
    ASSERT_TRUE(PumpUntil([&] { return answer.Finished() && !DialogBoxShown(); }))
        << "waiting for " << answer.Waiting();
    vclxinput::Settle();
  }
  // The rows of the summary's grid that hold anything, cells joined by "|".
  static std::vector<std::string> SummaryRows() {
    std::vector<std::string> rows;
    auto* grid = OnPage<TXGrid>("XGrid1");
    if (grid == nullptr) return rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
      std::string line;
      for (int col = 0; col < grid->ColCount(); ++col) line += (col > 0 ? "|" : "") + Trim(grid->Cells(col, row));
      if (line != std::string(grid->ColCount() - 1, '|')) rows.push_back(line);
    }
    return rows;
  }
  std::string LodgmentFile() const {
    WriteLodgmentFile(dir_);
    std::ifstream in(dir_ + "/" + LodgmentFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool ShowStep(int section, int step) {
    CurSection = section;
    CurStep = step;
    FrameWnd->ShowPage();
    const int page = section * 100 + step;
    return PumpUntil([page] { return Shown() == page; });
  }
};

TEST_F(WorksheetDeleteAtTheDisplay, AWorksheetDeletedByKeysStaysDeleted) {
  StartTheProgram({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterCapitalGainsPages,
                   RegisterFamilyBenefitPages});
  ASSERT_FALSE(HasFatalFailure());
  NameANewReturn("smith");
  ASSERT_FALSE(HasFatalFailure());
  SetFieldVal(152, -5000, false);  // item 12: a partnership's non-primary production loss
  ASSERT_TRUE(ShowStep(27, 1)) << Shown();
  ClickWhereShown(FrameWnd->BtnYes);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 2704; })) << Shown();
  ClickWhereShown(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 2705; })) << Shown();
  TypeInto(OnPage("DescriptionEdit"), "Shop A");
  ClickOn(OnPage("SoleTraderBtn"));
  TypeInto(OnPage("LossEdit"), "500");
  ClickWhereShown(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 2706; })) << Shown();
  ASSERT_EQ(PickList(), (std::vector<std::string>{"Shop A", kCreateNew}));

  // The list's last entry chosen by End: the page's hidden edit keeps the
  // new worksheet, which the list names.
  TListBox* list = FrameWnd->lstPickList;
  ASSERT_TRUE(TabTo(list)) << "Tab does not reach the worksheet list";
  vclxinput::Press("End");
  ASSERT_TRUE(PumpUntil([] { return PickList().size() == 3; })) << PickList().size();
  ASSERT_EQ(PickList(), (std::vector<std::string>{"Shop A", "Worksheet No.2", kCreateNew}));
  ASSERT_EQ(list->ItemIndex(), 1);

  std::string asked;
  DeleteByKeys(asked);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(asked, "Are you sure you want to delete the selected worksheet?");
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Shop A", kCreateNew}));
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(OnPage<TLabel>("ActivityLbl")->Caption(), "Shop A");

  // Prev (Alt+P) to the worksheet page: the list is the same.
  vclxinput::Press("p", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 2705; })) << Shown();
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Shop A", kCreateNew}));
  EXPECT_EQ(OnPage("DescriptionEdit")->Text(), "Shop A");
  ASSERT_TRUE(ShowStep(27, 14)) << Shown();
  EXPECT_EQ(SummaryRows(), (std::vector<std::string>{"Shop A|Sole trader|Error|500"}));
  EXPECT_EQ(GetFieldStr(227), "Shop A");
  EXPECT_TRUE(FieldEmpty(233));
  std::string lodgment = LodgmentFile();
  EXPECT_NE(lodgment.find("Shop A"), std::string::npos);
  EXPECT_EQ(lodgment.find("Worksheet No."), std::string::npos);

  // The only worksheet deleted on a question page, by the keys: none is
  // left after the page, in the summary or in the lodgment file.
  ASSERT_TRUE(ShowStep(27, 6)) << Shown();
  ASSERT_EQ(PickList(), (std::vector<std::string>{"Shop A", kCreateNew}));
  DeleteByKeys(asked);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PickList(), (std::vector<std::string>{kCreateNew}));
  EXPECT_EQ(OnPage<TLabel>("ActivityLbl")->Caption(), "no business activity selected");
  vclxinput::Press("p", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() != 2706; })) << Shown();
  EXPECT_FALSE(WorksheetHasInstances(5));
  ASSERT_TRUE(ShowStep(27, 14)) << Shown();
  EXPECT_EQ(SummaryRows(), std::vector<std::string>{});
  EXPECT_TRUE(FieldEmpty(227));
  lodgment = LodgmentFile();
  EXPECT_EQ(lodgment.find("Shop A"), std::string::npos);
  EXPECT_EQ(lodgment.find("Worksheet No."), std::string::npos);
}

}  // namespace

}  // namespace atthedisplay::worksheet_display_test
