// The pages as a user sees them at the size the program starts with and
// maximised: every page index of the dispatch table shows its texts whole
// and no control over another, and what the user met at the display: grid
// titles on two and three lines, the pick list's
// rows, a click in a pick-list cell, a rescale on a worksheet page, the
// frame's title, the change of circumstance's list.
#include "program/app/tests/pagelayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"

namespace page_test::pagelayout_test {

namespace {

// The program's pages, as the walk over every page index shows them.
class PageLayout : public every_page::EveryPage {
 protected:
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
  // The change of circumstance table (7532) of a new return's dependant
  // whose every status is answered (`resident`: 1 not, 2 resident), in full
  // care, with no changes yet; empty when it shows, else why not.
  std::string ShowTheChangeTable(const std::string& resident) {
    if (std::string why = StartAt(7501); !why.empty()) return why;
    ftb_test::PutRow(ftb::kDependantKind, 0,
                     {Text(710, "Kim  Lee (01/01/1990)"), Text(741, "Lee"), Text(711, "Kim"), Text(713, "01/01/1990"),
                      Text(728, "1"), Text(730, "1"), Text(731, "1"), Text(715, resident), Text(1104, "1"),
                      Number(727, 100), List(732, {})});
    ftb::SetCurrentDependant(0);
    TDialogScript::Clear();
    if (std::string why = Do(ShowIndex(7532)); !why.empty()) return why;
    return Shown() == 7532 ? "" : "page " + std::to_string(Shown()) + " shows";
  }
  // The page shown, each of its layout faults a failure.
  void ExpectPageLaidOut() {
    for (const every_page::TPageFault& f : pagelayout::LayoutFaults({Shown(), ClassShown(), CurPage, frame}))
      ADD_FAILURE() << f.Describe();
  }

 public:
  std::vector<every_page::TPageFault> WalkPages(const std::vector<every_page::TPageCheck>& checks) {
    return Walk(checks);
  }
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

// ------------------------------------------------------------ scrolling

TEST_F(PageLayout, APageOpensAtItsTopThoughItsFirstControlReachesBelowTheView) {
  // 4403: the questions above the memo that takes the focus.
  ASSERT_EQ(StartAt(4403), "");
  Application->ProcessMessages();
  auto* memo = OnPage<TMemo>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->Focused());
  EXPECT_EQ(CurPage->VertScrollBar()->Position(), 0);
  const auto* questions = OnPage<TTextLbl>("QuestionsLbl");
  ASSERT_NE(questions, nullptr);
  EXPECT_GE(questions->Top(), 0);
}

// ------------------------------------------------------------ totals

TEST_F(PageLayout, ATotalsRowIsAsWideAsItsGridsColumns) {
  for (const int page : {602, 1502, 3309, 3702, 3804, 4302, 4502, 6201}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(StartAt(page), "");
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Totals(), nullptr);
    // The columns' right end, as the row draws its boxes, against the row's
    // right edge: no empty box beside the last column.
    int x = 1;
    for (int col = grid->LeftCol(); col < grid->ColCount(); ++col)
      if (grid->ColWidths(col) > 0) x += grid->ColWidths(col) + grid->GridLineWidth();
    const int room = grid->Totals()->ClientWidth() - 1 - x;
    EXPECT_GE(room, -grid->GridLineWidth() - 2) << "columns end at " << x;
    EXPECT_LE(room, 2) << "columns end at " << x << " of " << grid->Totals()->ClientWidth();
  }
}

// The dividends grid (1602) scrolls down, not sideways: its columns stand
// beside its vertical bar, at the start-up size and maximised.
TEST_F(PageLayout, TheDividendColumnsStandBesideTheBar) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(StartAt(1602), "");
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    int x = 0;
    for (int col = 0; col < grid->ColCount(); ++col) x += grid->ColWidths(col) + grid->GridLineWidth();
    EXPECT_LE(x, grid->ClientWidth()) << "the columns end under the bar";
    EXPECT_EQ(grid->ClientHeight(), grid->Height()) << "a horizontal bar shows";
  }
}

// ------------------------------------------------------------ views

TEST_F(PageLayout, EveryViewOfTheCapitalGainsSummaryShowsItsTextsWhole) {
  ASSERT_EQ(StartAt(2214), "");
  auto* views = OnPage<TRadioGroup>("RadioGroup3");
  ASSERT_NE(views, nullptr);
  for (int view = 0; view < views->Items()->Count(); ++view) {
    SCOPED_TRACE(views->Items()->Strings(view));
    views->SetItemIndex(view);
    Application->ProcessMessages();
    ExpectPageLaidOut();
  }
}

// The view chosen on 2214 stays when the window is maximised and when it is
// restored, though the page is made anew at each new scale.
TEST_F(PageLayout, TheCapitalGainsSummaryKeepsItsViewMaximisedAndRestored) {
  ASSERT_EQ(StartAt(2214), "");
  OnPage<TRadioGroup>("RadioGroup3")->SetItemIndex(1);  // Asset Register
  Application->ProcessMessages();
  ASSERT_TRUE(OnPage<TControl>("XGrid2")->Visible());
  const RECT before = MainForm->BoundsRect();
  const auto shows_register = [] {
    auto* views = OnPage<TRadioGroup>("RadioGroup3");
    return views != nullptr && views->ItemIndex() == 1 && OnPage<TControl>("XGrid2")->Visible() &&
           !OnPage<TControl>("ScrollBox1")->Visible() && !OnPage<TControl>("ScrollBox2")->Visible();
  };
  Maximise();
  EXPECT_TRUE(shows_register()) << "maximised";
  const TCanResizeEvent rule = MainForm->OnCanResize;
  MainForm->OnCanResize.Clear();
  MainForm->WindowState = wsNormal;
  MainForm->SetBounds(before.left, before.top, before.right - before.left, before.bottom - before.top);
  MainForm->OnCanResize = rule;
  Application->ProcessMessages();
  EXPECT_TRUE(shows_register()) << "restored";
  // Another page, and 2214 again: it opens on the taxpayer's view.
  ASSERT_EQ(Do(ShowIndex(2213)), "");
  ASSERT_EQ(Do(ShowIndex(2214)), "");
  EXPECT_EQ(OnPage<TRadioGroup>("RadioGroup3")->ItemIndex(), 0);
  EXPECT_TRUE(OnPage<TControl>("ScrollBox1")->Visible());
}

// The calculation grid of 2214 ("CGT Worksheet") is wider than the page:
// its box scrolls it sideways with one bar, and the grid, as wide as its
// columns, shows no bar of its own under its last row (where its totals
// row would cover half of it), at the start-up size and maximised.
TEST_F(PageLayout, TheCalculationGridScrollsWithOneBar) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(StartAt(2214), "");
    auto* views = OnPage<TRadioGroup>("RadioGroup3");
    ASSERT_NE(views, nullptr);
    views->SetItemIndex(2);
    Application->ProcessMessages();
    auto* box = OnPage<TScrollBox>("ScrollBox2");
    TXGrid* grid = Grid();
    ASSERT_TRUE(box != nullptr && grid != nullptr);
    ASSERT_TRUE(box->Visible());
    EXPECT_EQ(grid->ClientHeight(), grid->Height()) << "the grid shows a horizontal bar of its own";
    EXPECT_EQ(grid->ClientWidth(), grid->Width()) << "the grid shows a vertical bar of its own";
    EXPECT_TRUE(box->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_GE(box->HorzScrollBar()->Range(), grid->Left() + grid->Width());
  }
}

// The buttons that stand one under the other on 2318 (the choice table)
// are alike, and each caption keeps clear of its button's edges, at the
// start-up size and maximised.
TEST_F(PageLayout, TheChoiceTablesButtonsAreAlike) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(StartAt(2318), "");
    std::vector<TButton*> buttons;
    for (const char* name : {"ApplyLossBtn", "DeferBtn", "MethodBtn", "RestartBtn"}) {
      buttons.push_back(OnPage<TButton>(name));
      ASSERT_NE(buttons.back(), nullptr) << name;
    }
    TCanvas measure;
    for (TButton* b : buttons) {
      SCOPED_TRACE(b->Name());
      EXPECT_EQ(b->Left(), buttons[0]->Left());
      EXPECT_EQ(b->Width(), buttons[0]->Width());
      EXPECT_EQ(b->Height(), buttons[0]->Height());
      // The face's edge is 2 pixels wide; the caption keeps as far again
      // and more from it as a button's letters are high.
      measure.SetFont(b->Font());
      const int text = measure.TextWidth(b->Caption());
      EXPECT_GE((b->Width() - text) / 2, 2 + measure.TextHeight("W") / 2) << text << " in " << b->Width();
    }
  }
}

// Maximised, the frame's panel is taller than the page scaled to its width:
// a page that scrolls reaches the panel's bottom, and so does its scrolling
// area, with no empty band under it.
TEST_F(PageLayout, MaximisedAScrollingPageFillsItsPanel) {
  Maximise();
  for (const int page : {1703, 1707, 2322}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(StartAt(page), "");
    ASSERT_EQ(Shown(), page);
    const TWinControl* panel = frame->ClientPanel;
    EXPECT_EQ(CurPage->Top() + CurPage->Height(), panel->ClientHeight());
    const TScrollingWinControl* scrolling = CurPage;
    if (auto* box = OnPage<TScrollBox>("ScrollBox1"); box != nullptr && box->Align() == alClient) scrolling = box;
    EXPECT_TRUE(scrolling->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(vcltest::RectIn(scrolling, panel).bottom, panel->ClientHeight());
  }
}

// ------------------------------------------------------------ the change of circumstance

// The change of circumstance table (7532) shows only with a dependant, so
// the walk over every page index never fills it: with a dependant whose
// status lines are the longest the page builds (a resident and not), the
// lines stand whole above the table, at the start-up size and maximised.
TEST_F(PageLayout, TheDependantsStatusStandsWholeAboveTheChangeTable) {
  for (const bool maximised : {false, true}) {
    if (maximised) Maximise();
    for (const std::string resident : {"1", "2"}) {
      SCOPED_TRACE(std::string(maximised ? "maximised" : "at the start-up size") +
                   (resident == "2" ? ", resident" : ", not resident"));
      ASSERT_EQ(ShowTheChangeTable(resident), "");
      const auto* message = OnPage<TTextLbl>("MsgLbl");
      ASSERT_NE(message, nullptr);
      EXPECT_NE(message->Text()->Text().find(resident == "2" ? "\x95<X10>Australian resident for social security"
                                                             : "\x95<X10>Not an Australian resident"),
                std::string::npos)
          << message->Text()->Text();
      ExpectPageLaidOut();
    }
  }
}

// The pick list of the table of a dependant's changes, whose entries are
// the longest of the program's lists, shows whole on the screen.
TEST_F(PageLayout, TheChangeTablesPickListShowsWhole) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(ShowTheChangeTable("2"), "");
    std::string report;
    for (const every_page::TPageFault& f : pagelayout::PickListFaults({Shown(), ClassShown(), CurPage, frame}))
      report += f.Describe() + "\n";
    EXPECT_EQ(report, "");
  }
}

// ------------------------------------------------------------ the navigators

// The family benefit navigator at its longest, a claim done to its end with
// a spouse: every entry stands whole in the list's box, at the start-up size
// and maximised. (The capital gains navigator, always whole, is looked at by
// the walk over every page.)
TEST_F(PageLayout, EveryEntryOfTheLongestFamilyBenefitNavigatorShowsWhole) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) Maximise();
    ASSERT_EQ(StartAt(7501), "");
    ftb_test::Put({Number(1268, 1), Number(1246, 1200), Text(1269, "0"), Checked(1290), Checked(1283), Checked(1265)});
    ftb_test::PutRow(ftb::kSpouseKind, 0, {Text(710, "Pat"), Text(1106, "2")});
    ftb_test::PutRow(ftb::kDependantKind, 0,
                     {Text(710, "Kim"), Text(713, "01/01/1995"), Number(727, 100), Number(728, 1), Number(730, 1),
                      Number(731, 1), Number(715, 2), Number(1104, 1), Text(1106, "2")});
    frame->PanelFreeFormSelect->Hide();
    TDialogScript::Clear();
    ASSERT_EQ(Do(ShowIndex(7504)), "");
    const TListBox* list = frame->ListBoxFFS;
    ASSERT_TRUE(list->Visible());
    ASSERT_EQ(list->Items()->Count(), 12);
    EXPECT_EQ(list->Items()->Strings(11), "Validate and complete");
    for (const every_page::TPageFault& f : pagelayout::FrameFaults({Shown(), ClassShown(), CurPage, frame}))
      ADD_FAILURE() << f.Describe();
    EXPECT_FALSE(list->ShowsScrollBar());
  }
}

// The capital gains navigator's entries, the longest of the side panels'
// fixed lists, stand whole in the list's box at every size the window takes
// maximised, from a screen of 640 x 480 to one of 1920 x 1440: its letters
// grow with the box but never past what its rows hold.
TEST_F(PageLayout, TheCapitalGainsNavigatorShowsItsEntriesWholeAtEverySize) {
  std::string report;
  for (int width = 640; width <= 1920; width += 16) {
    Maximise(width, width * 3 / 4);
    if (StartAt(2317) != "") {
      report += "2317 does not show at " + std::to_string(width) + "\n";
      continue;
    }
    for (const every_page::TPageFault& f : pagelayout::FrameFaults({Shown(), ClassShown(), CurPage, frame}))
      if (f.Control == "CGTItemsListBox") report += std::to_string(width) + ": " + f.Describe() + "\n";
  }
  EXPECT_EQ(report, "");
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

// Maximised, the side panels grow, and their lists and headers with them:
// a list's letters and rows by the panel's scale, a header's title in the
// middle of its band, as at the start-up size.
TEST_F(PageLayout, MaximisedTheSidePanelsListsAndHeadersGrowWithTheirPanels) {
  struct TSide {
    int Page;
    const char* Panel;
    const char* List;
    const char* Header;
  };
  const TSide sides[] = {{1703, "ActionPanel", "lstPickList", "WsheetHdrLbl"},
                         {2317, "CGTNavigatorPanel", "CGTItemsListBox", "TextLbl2"}};
  struct TLook {
    int PanelWidth, PanelHeight, FontHeight, ItemHeight, HeaderTextHeight;
    double HeaderOffCentre;
  };
  auto look = [this](const TSide& side) {
    const auto* panel = dynamic_cast<TPanel*>(vcltest::FindByName(side.Panel, frame));
    const auto* list = dynamic_cast<TListBox*>(vcltest::FindByName(side.List, frame));
    auto* header = dynamic_cast<TTextLbl*>(vcltest::FindByName(side.Header, frame));
    EXPECT_TRUE(panel != nullptr && list != nullptr && header != nullptr);
    if (panel == nullptr || list == nullptr || header == nullptr) return TLook{};
    EXPECT_TRUE(panel->Visible());
    TCanvas measure;
    measure.SetFont(list->Font());
    (void)vcltest::Render(header);  // the header's lines as it paints them
    const RECT text = header->TextBounds();
    return TLook{panel->Width(),
                 panel->Height(),
                 measure.TextHeight("Wg"),
                 list->ItemHeight(),
                 static_cast<int>(text.bottom - text.top),
                 std::abs((text.left + text.right) / 2.0 - header->Width() / 2.0) / header->Width()};
  };
  std::vector<TLook> design;
  for (const TSide& side : sides) {
    SCOPED_TRACE(side.Page);
    ASSERT_EQ(StartAt(side.Page), "");
    design.push_back(look(side));
    EXPECT_LT(design.back().HeaderOffCentre, 0.1);
  }
  Maximise();
  for (std::size_t i = 0; i < std::size(sides); ++i) {
    SCOPED_TRACE(sides[i].Page);
    ASSERT_EQ(StartAt(sides[i].Page), "");
    const TLook now = look(sides[i]);
    // The frame's smaller ratio, as its captions take it.
    const double scale = std::min(static_cast<double>(now.PanelHeight) / design[i].PanelHeight,
                                  static_cast<double>(now.PanelWidth) / design[i].PanelWidth);
    ASSERT_GT(scale, 1.5);
    EXPECT_NEAR(now.FontHeight, design[i].FontHeight * scale, 0.2 * design[i].FontHeight * scale);
    EXPECT_NEAR(now.ItemHeight, design[i].ItemHeight * scale, 2);
    EXPECT_GE(now.ItemHeight, now.FontHeight);
    EXPECT_NEAR(now.HeaderTextHeight, design[i].HeaderTextHeight * scale, 0.2 * design[i].HeaderTextHeight * scale);
    EXPECT_LT(now.HeaderOffCentre, 0.1);
  }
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
// over it where the user clicks, the click opens the help topic of its Tag,
// and the page's text tells the user to click the stop sign.
// A label or mark-up label of the page speaks of the stop sign.
bool SaysClickTheStopSign(TChildForm* page) {
  for (TControl* c : every_page::ControlsToReach(page)) {
    std::string text;
    if (const auto* markup = dynamic_cast<const TTextLbl*>(c))
      text = markup->Text()->Text();
    else if (dynamic_cast<const TLabel*>(c) != nullptr)
      text = c->Caption();
    if (AnsiLowerCase(text).find("stop sign") != std::string::npos) return true;
  }
  return false;
}

TEST_F(PageLayout, EveryImageThatAnswersAClickShowsItsPictureAndOpensItsHelp) {
  auto pictures = [](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    for (TControl* c : every_page::ControlsToReach(shown.Page)) {
      auto* image = dynamic_cast<TImage*>(c);
      if (image == nullptr) continue;
      auto fault = [&](const std::string& what) {
        faults.push_back(
            {shown.PageIndex, shown.ClassName, every_page::NameOf(image), vcltest::RectIn(image, shown.Page), what});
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
      if (!SaysClickTheStopSign(shown.Page)) fault("the page says nowhere to click the stop sign");
    }
  };
  std::string report;
  for (const every_page::TPageFault& f : Walk({pictures})) report += f.Describe() + "\n";
  EXPECT_EQ(report, "");
}

// ------------------------------------------------------------ every page

// The faults of every page and of the frame around it at the main window's
// present size, one text each. A pass at another size sizes the window first.
std::string LayoutReport(PageLayout& walk) {
  auto layout = [](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    for (const auto& found : {pagelayout::LayoutFaults(shown), pagelayout::FrameFaults(shown)})
      faults.insert(faults.end(), found.begin(), found.end());
  };
  std::string report;
  for (const every_page::TPageFault& f : walk.WalkPages({layout})) report += f.Describe() + "\n";
  return report;
}

TEST_F(PageLayout, EveryPageShowsItsTextsWholeAndNoControlOverAnother) { EXPECT_EQ(LayoutReport(*this), ""); }

// Every pick list a user opens on a page shows whole on the screen: neither
// the interview's window nor the screen's edge cuts it, and each entry fits
// its row, at the start-up size and maximised (where a list at the screen's
// right or bottom edge is moved to fit).
std::string PickListReport(PageLayout& walk) {
  auto lists = [](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    const std::vector<every_page::TPageFault> found = pagelayout::PickListFaults(shown);
    faults.insert(faults.end(), found.begin(), found.end());
  };
  std::string report;
  for (const every_page::TPageFault& f : walk.WalkPages({lists})) report += f.Describe() + "\n";
  return report;
}

TEST_F(PageLayout, EveryPickListShowsWholeOnTheScreen) { EXPECT_EQ(PickListReport(*this), ""); }

TEST_F(PageLayout, MaximisedEveryPickListShowsWholeOnTheScreen) {
  Maximise();
  EXPECT_EQ(PickListReport(*this), "");
}

TEST_F(PageLayout, MaximisedEveryPageShowsItsTextsWholeAndNoControlOverAnother) {
  Maximise();
  EXPECT_EQ(LayoutReport(*this), "");
}

// The main window maximised on a screen of 800 x 600: the pages and the
// frame's side panels scale by other ratios, and round otherwise.
TEST_F(PageLayout, MaximisedOnA800x600ScreenEveryPageShowsItsTextsWholeAndNoControlOverAnother) {
  Maximise(800, 600);
  EXPECT_EQ(LayoutReport(*this), "");
}

}  // namespace

}  // namespace page_test::pagelayout_test
