// The pages as a user sees them at the size the program starts with: every
// page index of the dispatch table shows its texts whole and no control over
// another (the exceptions are those the form resources place so), and what
// the user met at the display: grid titles on two lines, the pick list's
// rows, a click in a pick-list cell, a rescale on a worksheet page, the
// frame's title, the change of circumstance's list.
#include "program/app/tests/pagelayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"

namespace {

using namespace page_test;

class PageLayout : public PageTest {
 protected:
  PageLayout()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  template <class T = TControl>
  T* OnPage(const std::string& name) {
    return dynamic_cast<T*>(vcltest::FindByName(name, CurPage));
  }
  TXGrid* Grid() { return OnPage<TXGrid>("XGrid1"); }
  // A new return shown at the page; empty when the page shows, else why not
  // (the messages a page gives as it shows are no fault here).
  std::string StartAt(int page) {
    const TPageCase row{.Name = std::to_string(page), .Start = ShowIndex(page), .Path = {page}};
    for (const std::string& p : Check(row))
      if (p.find("expected, found") == std::string::npos && p.find("dialogs") == std::string::npos &&
          p.find("messages") == std::string::npos)
        return p;
    return "";
  }
  TXGridInplaceEdit* Editor() { return dynamic_cast<TXGridInplaceEdit*>(Grid()->InplaceEditor()); }
};

// ------------------------------------------------------------ grid titles

TEST_F(PageLayout, GridTitlesOfTwoLinesStandOneUnderTheOther) {
  for (const int page : {504, 602, 1502, 1602, 2209, 3605, 3607, 3609, 3702, 3804, 4302, 4502, 5803, 6201, 7302}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(StartAt(page), "");
    std::vector<TXGrid*> grids;
    for (int i = 0; i < CurPage->ComponentCount(); ++i)
      if (auto* g = dynamic_cast<TXGrid*>(CurPage->Components(i)); g != nullptr && g->Visible()) grids.push_back(g);
    ASSERT_FALSE(grids.empty());
    for (TXGrid* grid : grids) {
      TCanvas measure;
      measure.SetFont(grid->Font());
      for (int col = 0; col < grid->ColCount(); ++col) {
        const std::string title = grid->Cells(col, 0);
        SCOPED_TRACE(title);
        EXPECT_EQ(title.find(" / "), std::string::npos);
        // Its lines, one under the other, fit the title row.
        RECT r{0, 0, 10000, 0};
        measure.DrawText(title, r, DT_CALCRECT | DT_NOPREFIX);
        EXPECT_LE(r.bottom - r.top, grid->RowHeights(0) - 4);
      }
    }
  }
}

// ------------------------------------------------------------ pick lists

TEST_F(PageLayout, APickListShowsOneEntryALine) {
  // 2209's cost elements: the list's rows are as high as its font's lines.
  ASSERT_EQ(StartAt(2209), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(Editor()->ListVisible());
  TPopupListbox* list = Editor()->PickList();
  TCanvas measure;
  measure.SetFont(list->Font());
  EXPECT_GE(list->ItemHeight(), measure.TextHeight("W"));
  EXPECT_GE(list->Height(), std::min(list->Items()->Count(), 10) * measure.TextHeight("W"));
  vcltest::Press(VK_ESCAPE);
}

TEST_F(PageLayout, AClickInAPickListCellSelectsItAndTheButtonOpensTheList) {
  // Back on 2258 (the page made anew), a click in the first cell puts the
  // caret there: what is typed goes into the cell.
  ASSERT_EQ(StartAt(2258), "");
  ASSERT_EQ(Do(ShowIndex(2258)), "");
  // The grid took the focus with the page: its editor lies over the first
  // cell, and the click lands in it.
  Application->ProcessMessages();
  TXGridInplaceEdit* editor = Editor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->Visible());
  ASSERT_EQ(Grid()->Col(), 0);
  ASSERT_EQ(Grid()->Row(), 1);
  vcltest::ClickAt(editor, 20, editor->ClientHeight() / 2);
  EXPECT_FALSE(editor->ListVisible());
  vcltest::Type("1");
  EXPECT_FALSE(editor->ListVisible());
  EXPECT_EQ(editor->Text(), "1");
  // The button at the cell's right end opens the list.
  vcltest::ClickAt(editor, editor->ClientWidth() - 5, editor->ClientHeight() / 2);
  EXPECT_TRUE(editor->ListVisible());
  vcltest::Press(VK_ESCAPE);
  EXPECT_FALSE(editor->ListVisible());
}

// ------------------------------------------------------------ rescale

TEST_F(PageLayout, ARescaleOnAWorksheetPageShowsTheSameInstance) {
  ASSERT_EQ(StartAt(1703), "");
  ASSERT_EQ(Do(Type("edAddress1", "12 High St")), "");
  // Sized twice: the page is scaled, then made anew at the new scale.
  for (const int grow : {40, 80}) {
    frame->SetBounds(frame->Left(), frame->Top(), frame->Width() + grow, frame->Height() + grow);
    Application->ProcessMessages();
  }
  EXPECT_EQ(Shown(), 1703);
  EXPECT_EQ(OnPage<TTaxEdit>("edAddress1")->Text(), "12 High St");
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  ASSERT_NE(frame->lstPickList, nullptr);
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 0);
  EXPECT_EQ(frame->lstPickList->Items()->Count(), 2);
}

// ------------------------------------------------------------ the title

TEST_F(PageLayout, TheTitleShowsAnAmpersandAsItIs) {
  ASSERT_EQ(StartAt(2253), "");
  TLabel* title = frame->TitleLabel;
  EXPECT_EQ(title->Caption(), "Capital gains - Personal use & collectables");
  // Measured as the label draws it, the "&" takes room of its own.
  TCanvas measure;
  measure.SetFont(title->Font());
  RECT drawn{0, 0, 0, 0};
  measure.DrawText(title->Caption(), drawn, DT_CALCRECT | (title->ShowAccelChar ? 0u : DT_NOPREFIX));
  RECT whole{0, 0, 0, 0};
  measure.DrawText(title->Caption(), whole, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(drawn.right, whole.right);
}

// ------------------------------------------------------------ 2316

TEST_F(PageLayout, EveryRowOfTheUnappliedLossesShowsAboveTheTotals) {
  ASSERT_EQ(StartAt(2316), "");
  TXGrid* grid = Grid();
  ASSERT_NE(grid, nullptr);
  for (int row = 1; row < grid->RowCount(); ++row) {
    const RECT r = grid->CellRect(0, row);
    EXPECT_GT(r.bottom, r.top) << "row " << row;
    EXPECT_LE(r.bottom, grid->ClientHeight()) << "row " << row;
  }
}

}  // namespace
