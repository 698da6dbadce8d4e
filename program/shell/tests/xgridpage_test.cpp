// A page with a table grid and its totals row, read from its form resource
// and shown by the frame: the grid's rows go to and come back from the list
// field, an edited grid marks the return modified, the page counts as
// holding data, and the page looks as its reference picture shows.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/bitmap_compare.h"
#include "program/shell/components.h"
#include "program/shell/neighbours.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/xgrid.h"
#include "program/shell/xgridtotals.h"

// Shows a page with a grid, its totals row and an edit box through the frame, and follows the
// grid's rows as pages change. Publish ties the object names in the form text to the fields, which
// stay null until a page is loaded from it. Going to page 501 fills the grid from list field 405;
// going on to 502 writes the rows back and, if the grid was edited, sets ReturnModified. Tests of
// this path therefore move between the two pages and then look at the list, the flag or the grid.
class TGridPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  TXGrid* XGrid1 = nullptr;
  TXGridTotals* XGridTotals1 = nullptr;
  TEdit* Edit1 = nullptr;
  static void Publish(TBinder<TGridPage>& b) {
    b.Field("XGrid1", &TGridPage::XGrid1)
        .Field("XGridTotals1", &TGridPage::XGridTotals1)
        .Field("Edit1", &TGridPage::Edit1);
  }
};

namespace xgridpage_test {

namespace {

// Equals the Tag of XGrid1 in the form text below; the two must change together.
constexpr int kListField = 405;

// The totals row is stored where its grid puts it: Left 8 - 1, Top 16 + 130 + 1, Width 430 + 2,
// Height 20 + 2.
constexpr const char* kGridPageForm = R"(object GridPage: TGridPage
  Width = 466
  Height = 357
  Caption = 'Payers'
  object XGrid1: TXGrid
    Tag = 405
    Left = 8
    Top = 16
    Width = 430
    Height = 130
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    ColWidths = (
      210
      100
      100)
    TitleLines = 2
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'Date paid|2|2|10|0|F|F|||||-1|0|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 147
    Width = 432
    Height = 22
    XGrid = XGrid1
  end
  object Edit1: TEdit
    Left = 8
    Top = 200
    Width = 120
    Height = 21
    TabOrder = 1
  end
end
)";

// A null list reads as an empty one, so a field without a list can be compared too.
std::vector<std::string> Items(const TStrings* list) {
  std::vector<std::string> out;
  for (int i = 0; list != nullptr && i < list->Count(); ++i) out.push_back(list->Strings(i));
  return out;
}

class GridPageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The resource is stored under the class name and must be there before a test goes to page
    // 501. Page 502 serves as somewhere to go when leaving the grid.
    RegisterResource("FORM", "TGridPage", kGridPageForm);
    Pages<TGridPage>({501});
    Pages<TTestPage>({502});
  }
  // Null while a page of another class is shown, as after GoTo(502).
  TGridPage* Page() const { return dynamic_cast<TGridPage*>(CurPage); }
};

TEST_F(GridPageTest, ThePageResourcePlacesTheGridAndItsTotalsRow) {
  GoTo(501);
  TGridPage* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->XGridTotals1->XGrid(), page->XGrid1);
  EXPECT_EQ(page->XGrid1->Totals(), page->XGridTotals1);
  EXPECT_EQ(page->XGrid1->Cells(1, 0), "Amount");
  EXPECT_EQ(page->XGrid1->ColumnKind(2), xkDate);
  EXPECT_TRUE(page->XGrid1->ColumnNoTotal(0) == false && page->XGrid1->ColumnNoTotal(2) == false);
  EXPECT_FALSE(page->XGrid1->ShowColHints) << "a page grid stores ParentShowHint False";
}

TEST_F(GridPageTest, RowsSurviveLeavingThePageAndOnlyNonBlankRowsAreStored) {
  GoTo(501);
  TXGrid* grid = Page()->XGrid1;
  // Row 2 is left blank between two filled rows, so that dropping it moves "Bolt" from row 3 to
  // row 2 on the way back.
  grid->SetCells(0, 1, "Acme");
  grid->SetCells(1, 1, "12.50");
  grid->SetCells(0, 3, "Bolt");
  grid->SetCells(2, 3, "01/07/2000");
  GoTo(502);
  EXPECT_EQ(Items(GetFieldLst(kListField)), (std::vector<std::string>{"Acme", "12.50", "", "Bolt", "", "01/07/2000"}));
  EXPECT_FALSE(ReturnModified) << "rows set by code are no edit";
  GoTo(501);
  // Read again after the page changes, as the grid from the first visit may no longer exist.
  grid = Page()->XGrid1;
  EXPECT_EQ(grid->Cells(0, 1), "Acme");
  EXPECT_EQ(grid->Cells(0, 2), "Bolt") << "the blank row is gone";
  EXPECT_EQ(grid->Cells(2, 2), "01/07/2000");
  EXPECT_FALSE(grid->Modified);
}

TEST_F(GridPageTest, AnEditedGridMarksTheReturnModified) {
  GoTo(501);
  // The grid needs the focus for the keys to reach it. Typing counts as an edit, which SetCells
  // does not, and the text is stored though no Enter is typed.
  Page()->XGrid1->SetFocus();
  Application->ProcessMessages();
  vcltest::Type("Acme");
  GoTo(502);
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(Items(GetFieldLst(kListField)), (std::vector<std::string>{"Acme", "", ""}));
  // Cleared by hand so that the second visit, which loads and stores the same rows without an
  // edit, is judged alone.
  ReturnModified = false;
  GoTo(501);
  GoTo(502);
  EXPECT_FALSE(ReturnModified) << "loading clears the grid's flag";
}

TEST_F(GridPageTest, ScreenHasDataShowsTheFirstRowWithText) {
  GoTo(501);
  EXPECT_FALSE(ScreenHasData());
  Page()->XGrid1->SetCells(1, 2, "5");
  Page()->XGrid1->SetCells(0, 3, "later");
  // The answer is queued first because ScreenHasData shows its message before it returns.
  vcltest::AnswerNextDialog(mrOk);
  EXPECT_TRUE(ScreenHasData());
  const auto shown = TDialogScript::Shown("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  // Row 2 has the cells "", "5" and "", each followed by a line break; row 3 is not shown.
  EXPECT_EQ(shown[0].Text, "\r\n5\r\n\r\n");
}

TEST_F(GridPageTest, APageWithAGridAndItsTotalsMatchesItsPicture) {
  GoTo(501);
  // Nine strings make three rows, whose amounts 12.50, 7.25 and 0 give the total of 19.75 checked
  // below.
  TStringList rows;
  for (const char* s :
       {"Acme Pty Ltd", "12.50", "01/07/2000", "Bolt and Nut Co", "7.25", "15/03/2001", "Corvath refund", "0", ""})
    rows.Add(s);
  ListToGrid(Page()->XGrid1, &rows);
  const std::unique_ptr<TBitmap> picture = vcltest::Render(CurPage);
  EXPECT_EQ(Page()->XGrid1->ColumnTotalText(1), "19.75");
  EXPECT_TRUE(MatchesReference(*picture, "xgrid_page.png"));
}

}  // namespace

}  // namespace xgridpage_test
