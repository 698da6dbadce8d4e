// The pages as a user sees them at the size the program starts with: every
// page index of the dispatch table shows its texts whole and no control over
// another (the exceptions are those the form resources place so), and what
// the user met at the display: grid titles on two lines, the pick list's
// rows, a click in a pick-list cell, a rescale on a worksheet page, the
// frame's title, the change of circumstance's list.
#include "program/app/tests/pagelayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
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

// The program's pages, as the walk over every page index shows them.
class PageLayout : public every_page::EveryPage {
 protected:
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

// ------------------------------------------------------------ maximised

// Maximised on a screen of 1280 x 1024 the page scales up; the captions of
// the frame's buttons grow with their buttons; the title stands in the
// middle of its band, as at the start-up size.
TEST_F(PageLayout, MaximisedTheCaptionsGrowWithTheirButtonsAndTheTitleIsCentred) {
  ASSERT_EQ(StartAt(7903), "");
  TCanvas measure;
  auto textHeight = [&measure](const TControl* c) {
    measure.SetFont(c->Font());
    return measure.TextHeight("Wg");
  };
  // The rows of the title band that its white letters take: the middle of
  // them against the middle of the band, as a share of the band's height.
  auto titleOffCentre = [this] {
    const std::unique_ptr<TBitmap> band = vcltest::Render(frame->TitlePanel);
    int first = -1;
    int last = -1;
    for (int y = 0; y < band->Height(); ++y)
      for (int x = 0; x < band->Width(); ++x)
        if (band->Canvas()->Pixel(x, y) == clWhite) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    return first < 0 ? 1.0 : std::abs((first + last) / 2.0 - band->Height() / 2.0) / band->Height();
  };
  TBitBtn* const buttons[] = {frame->BtnNext, frame->BtnPrev, frame->BtnCancel, frame->BtnIntHelp};
  std::vector<double> designShares;
  for (const TBitBtn* b : buttons) designShares.push_back(static_cast<double>(textHeight(b)) / b->Height());
  const int designTitle = textHeight(frame->TitleLabel);
  EXPECT_LT(titleOffCentre(), 0.1);

  Maximise();
  ASSERT_EQ(Shown(), 7903);
  EXPECT_GT(CurPage->Width(), 2 * 466 - 20);
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    SCOPED_TRACE(buttons[i]->Name());
    EXPECT_GT(buttons[i]->Height(), 50);
    EXPECT_NEAR(static_cast<double>(textHeight(buttons[i])) / buttons[i]->Height(), designShares[i], 0.08);
  }
  EXPECT_GT(textHeight(frame->TitleLabel), 1.8 * designTitle);
  EXPECT_LT(titleOffCentre(), 0.1);
}

// ------------------------------------------------------------ the worksheet panel

// On a worksheet page the worksheet panel lies over the navigator's picture:
// it covers whole bands of it (within a pixel of rounding), none cut in half,
// and shows whole above the page index, at the start-up size and maximised.
TEST_F(PageLayout, TheWorksheetPanelCutsNoBandOfTheNavigator) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(StartAt(1703), "");
    const TPanel* panel = frame->ActionPanel;
    ASSERT_TRUE(panel->Visible());
    const TImage* navigator = frame->Image1;
    const TGraphic* picture = navigator->Picture()->Graphic();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Height(), 325);
    // A row of the picture where the stretched image draws it.
    auto drawn = [&](int row) { return navigator->Top() + row * navigator->Height() / picture->Height(); };
    const int top = panel->Top();
    const int bottom = panel->Top() + panel->Height();
    for (int band = 0; band < 9; ++band) {
      const int from = drawn(32 * (band + 1));
      const int to = drawn(32 * (band + 2));
      const bool covered = top <= from + 1 && to - 1 <= bottom;
      const bool apart = to - 1 <= top || bottom <= from + 1;
      EXPECT_TRUE(covered || apart) << "band " << band << " [" << from << ", " << to << ") cut by the panel [" << top
                                    << ", " << bottom << ")";
    }
    EXPECT_LE(bottom, frame->Label1->Top());
    EXPECT_LE(bottom, frame->ImagePanel->ClientHeight());
    for (int i = 0; i < panel->ControlCount(); ++i) {
      const TControl* c = panel->Controls(i);
      EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= panel->ClientWidth() &&
                  c->Top() + c->Height() <= panel->ClientHeight())
          << c->Name() << " cut by the panel's edge";
    }
  }
}

// ------------------------------------------------------------ help images

// An image that answers a click (the stop sign beside "For important
// information, click on Stop Sign") shows its whole picture, nothing lies
// over it where the user clicks, and the click opens the help topic of its
// Tag.
TEST_F(PageLayout, EveryImageThatAnswersAClickShowsItsPictureAndOpensItsHelp) {
  auto pictures = [](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    for (TControl* c : every_page::ControlsToReach(shown.Page)) {
      auto* image = dynamic_cast<TImage*>(c);
      if (image == nullptr) continue;
      auto fault = [&](const std::string& what) {
        faults.push_back(
            {shown.PageIndex, shown.ClassName, every_page::NameOf(image), every_page::RectIn(image, shown.Page), what});
      };
      const TGraphic* picture = image->Picture()->Graphic();
      if (picture == nullptr || picture->Empty()) {
        fault("shows no picture");
        continue;
      }
      if (!image->Stretch && (picture->Width() > image->Width() || picture->Height() > image->Height()))
        fault("cuts its picture of " + std::to_string(picture->Width()) + " x " + std::to_string(picture->Height()));
      const int x = image->Width() / 2;
      const int y = image->Height() / 2;
      if (image->Parent()->ControlAtPos(image->Left() + x, image->Top() + y) != image)
        fault("lies under another control");
      HelpCalls().clear();
      vcltest::ClickAt(image, x, y);
      if (HelpCalls().empty() || HelpCalls().back().Data != image->Tag)
        fault("a click opens no help topic " + std::to_string(image->Tag));
    }
  };
  std::string report;
  for (const every_page::TPageFault& f : Walk({pictures})) report += f.Describe() + "\n";
  EXPECT_EQ(report, "");
}

// ------------------------------------------------------------ every page

// What the form resources place so: a control that overlaps another or whose
// text its room cuts, as the resource sizes and places it (page index, the
// control's form name). Everything else a page shows is whole.
struct TPlacedSo {
  int Page;
  const char* Control;
};
const TPlacedSo kPlacedSo[] = {
    // A control laid over another: labels whose text runs under the edit
    // placed beside them, a panel one pixel over the box below it.
    {213, "TextLbl1"},
    {1707, "Label24"},
    {1707, "Label25"},
    {1707, "Label26"},
    {2514, "Label157"},
    {2514, "Label284"},
    {2603, "Label1"},
    {2608, "Label593"},
    {2609, "Label315"},
    {2613, "Label24"},
    {2613, "Label25"},
    {2613, "Label26"},
    {2621, "Label24"},
    {2621, "Label25"},
    {2621, "Label26"},
    {2626, "Label355"},
    {2626, "Label358"},
    {4008, "Label24"},
    {4008, "Label25"},
    {4008, "Label26"},
    {6112, "TaxEdit2"},
    {7518, "Panel1"},
    {7802, "TextLbl1"},
    // A label or box caption longer than the room the resource gives it.
    {1707, "CbDimValue"},
    {2613, "CbDimValue"},
    {2621, "CbDimValue"},
    {2632, "ItemLbl13"},
    {2632, "ItemLbl17"},
    {4008, "CbDimValue"},
    // A label placed past the page's right edge.
    {6112, "Label3"},
    // A mark-up label whose lines, as the resource breaks them, are wider
    // (or more) than the label.
    {702, "TextLbl1"},
    {1102, "TextLbl1"},
    {1203, "TextLbl1"},
    {1204, "ILbl"},
    {1204, "PLbl"},
    {1204, "SLbl"},
    {1705, "QuestionLbl"},
    {1706, "QuestionLbl"},
    {1707, "TitleLbl"},
    {1709, "SummaryLbl"},
    {1801, "TextLbl1"},
    {1802, "TextLbl1"},
    {2205, "TextLbl1"},
    {2250, "QuestionLbl"},
    {2276, "TextLbl1"},
    {2295, "TextLbl1"},
    {2319, "TextLbl1"},
    {2322, "TextLbl1"},
    {2501, "QuestionLbl"},
    {2502, "BodyLbl"},
    {2503, "QuestionLbl"},
    {2504, "QuestionLbl"},
    {2505, "QuestionLbl"},
    {2506, "QuestionLbl"},
    {2507, "QuestionLbl"},
    {2508, "QuestionLbl"},
    {2509, "BodyLbl"},
    {2510, "BodyLbl"},
    {2511, "TextLbl1"},
    {2511, "YellowBoxLbl"},
    {2512, "TextLbl1"},
    {2513, "TextLbl1"},
    {2514, "TextLbl1"},
    {2601, "TextLbl1"},
    {2602, "TextLbl1"},
    {2603, "TextLbl1"},
    {2604, "TextLbl1"},
    {2607, "TextLbl1"},
    {2607, "YellowBoxLbl"},
    {2611, "QuestionLbl"},
    {2612, "QuestionLbl"},
    {2613, "TitleLbl"},
    {2615, "SummaryLbl"},
    {2619, "QuestionLbl"},
    {2620, "QuestionLbl"},
    {2621, "TitleLbl"},
    {2623, "SummaryLbl"},
    {2630, "TextLbl1"},
    {2631, "TextLbl1"},
    {2632, "TextLbl1"},
    {2633, "TextLbl1"},
    {2634, "TextLbl1"},
    {2701, "QuestionLbl"},
    {2704, "BodyLbl"},
    {2706, "QuestionLbl"},
    {2708, "QuestionLbl"},
    {2710, "QuestionLbl"},
    {2711, "BodyLbl"},
    {2712, "BodyLbl"},
    {2714, "TextLbl1"},
    {2801, "QuestionLbl"},
    {2802, "TextLbl1"},
    {2803, "BodyLbl"},
    {3306, "TextLbl1"},
    {3308, "TextLbl1"},
    {4006, "QuestionLbl"},
    {4007, "QuestionLbl"},
    {4008, "TitleLbl"},
    {4010, "SummaryLbl"},
    {4403, "QuestionsLbl"},
    {5303, "TextLbl1"},
    {5402, "TextLbl1"},
    {5602, "TextLbl1"},
    {5604, "TextLbl1"},
    {5606, "TextLbl1"},
    {5702, "TextLbl1"},
    {5707, "YellowBoxLbl"},
    {5803, "TextLbl1"},
    {6116, "TextLbl1"},
    {6116, "YellowLbl"},
    {6119, "TextLbl1"},
    {6403, "TextLbl1"},
    {7306, "TextLbl1"},
    {7510, "TextLbl1"},
    {7511, "HelpLbl"},
    {7527, "HelpLbl"},
    {7527, "TextLbl1"},
    {7602, "TextLbl1"},
    // A grid title that, word-wrapped in its column's width, needs more lines
    // than the title row holds.
    {504, "XGrid1"},
    {1708, "XGrid1"},
    {1710, "XGrid1"},
    {2003, "XGrid1"},
    {2004, "XGrid1"},
    {2009, "XGrid1"},
    {2010, "XGrid1"},
    {2318, "XGrid1"},
    {2319, "XGrid1"},
    {2321, "XGrid1"},
    {2511, "XGrid1"},
    {2607, "XGrid1"},
    {2614, "XGrid1"},
    {2616, "XGrid1"},
    {2622, "XGrid1"},
    {2624, "XGrid1"},
    {3607, "XGrid1"},
    {4009, "XGrid1"},
    {4011, "XGrid1"},
    {4702, "XGrid1"},
    {5804, "XGrid1"},
    {7302, "XGrid1"},
    {7306, "XGrid1"},
    {7307, "XGrid1"},
    {7309, "XGrid1"},
    {7545, "XGrid1"},
    {7554, "XGrid1"},
};

TEST_F(PageLayout, EveryPageShowsItsTextsWholeAndNoControlOverAnother) {
  std::set<std::pair<int, std::string>> placed;
  for (const TPlacedSo& p : kPlacedSo) placed.insert({p.Page, p.Control});
  // The faults of the layout, each on the control it names.
  auto layout = [](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    for (const std::string& f : pagelayout::LayoutFaults(shown.Page)) {
      const std::string name = f.substr(0, f.find(' '));
      const auto* control = dynamic_cast<TControl*>(vcltest::FindByName(name, shown.Page));
      faults.push_back({shown.PageIndex, shown.ClassName, name,
                        control != nullptr ? every_page::RectIn(control, shown.Page) : RECT{0, 0, 0, 0}, f});
    }
  };
  std::set<std::pair<int, std::string>> met;
  std::string report;
  for (const every_page::TPageFault& f : Walk({layout})) {
    const std::pair<int, std::string> key{f.PageIndex, f.Control};
    if (placed.contains(key)) {
      met.insert(key);
      continue;
    }
    report += f.Describe() + "\n";
  }
  EXPECT_EQ(report, "");
  for (const auto& [page, control] : placed)
    EXPECT_TRUE(met.contains({page, control})) << page << " " << control << " is whole now: no exception";
}

}  // namespace
