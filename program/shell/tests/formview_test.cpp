// The form view of the main window, headless: the edits placed over the
// slots of the page shown with the store's values, the tabs, the jump from a
// value to its page, the sizes at two window widths, the redraw after a
// recalculation, and field slots drawn on the printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "program/engine/recalc.h"
#include "program/shell/tests/mainform_test.h"

void RegisterShellTestLayouts();

namespace formview_test {

namespace {

// The fields of the edit slots of page n of the form view's renderer, in order.
std::vector<int> EditSlotFields(TXReport* report, int n) {
  report->GotoPage(n);
  std::vector<int> fields;
  TPageRec r;
  while (report->PageStream()->Read(r) && r.Op() != '!')
    if (r.Op() == 'E') fields.push_back(r.FieldID());
  return fields;
}

// The fields of the visible form-view edits, in edit order.
std::vector<int> PlacedFields() {
  std::vector<int> fields;
  for (TTaxEdit* e : MainForm->FormViewControls)
    if (e->Visible()) fields.push_back(e->Tag);
  return fields;
}

TTaxEdit* EditOf(int field) {
  for (TTaxEdit* e : MainForm->FormViewControls)
    if (e->Visible() && e->Tag == field) return e;
  return nullptr;
}

class FormViewTest : public MainFormTest {
 protected:
  // Started, with a return whose salary comes through list 404: one payer,
  // 52000 gross, 12000 withheld; a deduction at D1.
  void StartWithSampleReturn() {
    Start();
    SetFieldStr(1, "123456782", false);
    SetFieldStr(7, "CITIZEN", false);
    auto* salary = new TStringList;
    for (const char* cell : {"ACME", "", "52000", "", "", "12000"}) salary->Add(cell);
    SetFieldLst(404, salary);
    SetFieldVal(81, 250, false);
    ReturnModified = false;
  }
  void ToFormView() {
    MainForm->InterviewBtn->Click();
    ASSERT_TRUE(MainForm->MainPanel->Visible());
    ASSERT_FALSE(FrameWnd->Visible());
  }
};

TEST_F(FormViewTest, TheFormButtonShowsTheFirstPageWithTheStoresValues) {
  StartWithSampleReturn();
  ToFormView();
  TXReport* report = MainForm->FormViewReport;
  ASSERT_EQ(report->PageCount(), 16);
  EXPECT_EQ(MainForm->TabSet1->TabIndex(), 0);
  EXPECT_EQ(MainForm->TabSet1->Tabs()->Count(), 16);
  EXPECT_EQ(MainForm->Notebook1->ActivePage(), "ActivePage");
  // Every edit slot of MAINFORM page 1 has its edit, in order, and no more.
  EXPECT_EQ(PlacedFields(), EditSlotFields(report, 1));
  ASSERT_NE(EditOf(1), nullptr);
  EXPECT_EQ(EditOf(1)->Text(), "123456782");
  EXPECT_EQ(EditOf(7)->Text(), "CITIZEN");
  EXPECT_EQ(EditOf(1)->HelpContext, 102);
  EXPECT_TRUE(EditOf(1)->ReadOnly);

  // Page 2 holds the salary that the recalculation spread from list 404.
  MainForm->TabSet1->SetTabIndex(1);
  EXPECT_EQ(PlacedFields(), EditSlotFields(report, 2));
  ASSERT_NE(EditOf(42), nullptr);
  EXPECT_EQ(EditOf(42)->NumValue(), 52000);
  EXPECT_EQ(EditOf(42)->Text(), "52000");
  EXPECT_EQ(EditOf(41)->Text(), "12000.00");  // tax withheld: dollars and cents
  EXPECT_EQ(EditOf(40)->Text(), "ACME");
  EXPECT_EQ(EditOf(40)->Alignment(), taLeftJustify);

  // " Supplement " is tab 8: loaded page 9, SUPPLEMENT's first.
  EXPECT_EQ(MainForm->TabSet1->Tabs()->Strings(8), " Supplement ");
  MainForm->TabSet1->SetTabIndex(8);
  EXPECT_EQ(PlacedFields(), EditSlotFields(report, 9));
  for (TTaxEdit* e : MainForm->FormViewControls) {
    if (!e->Visible()) {
      EXPECT_EQ(e->Tag, 0);
    }
  }
}

TEST_F(FormViewTest, DoubleClickingAValueShowsItsPageInTheInterview) {
  StartWithSampleReturn();
  ToFormView();
  // On page 4, a total across items carries no page: nothing happens.
  MainForm->TabSet1->SetTabIndex(3);
  TTaxEdit* total = nullptr;
  for (TTaxEdit* e : MainForm->FormViewControls)
    if (e->Visible() && e->HelpContext == 0) total = e;
  ASSERT_NE(total, nullptr);
  total->OnDblClick(total);
  EXPECT_TRUE(MainForm->MainPanel->Visible());
  EXPECT_FALSE(FrameWnd->Visible());

  MainForm->TabSet1->SetTabIndex(1);
  TTaxEdit* salary = EditOf(42);
  ASSERT_NE(salary, nullptr);
  EXPECT_EQ(salary->HelpContext, 501);
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  salary->OnDblClick(salary);
  EXPECT_TRUE(FrameWnd->Visible());
  EXPECT_FALSE(MainForm->MainPanel->Visible());
  EXPECT_EQ(CurPageIndex, 501);
  EXPECT_TRUE(PageShown);
  EXPECT_FALSE(FrameWnd->BtnYes->Visible());
  EXPECT_FALSE(FrameWnd->BtnNo->Visible());
}

TEST_F(FormViewTest, NewEmptiesEveryEdit) {
  StartWithSampleReturn();
  ToFormView();
  ASSERT_FALSE(PlacedFields().empty());
  ReturnModified = false;
  MainForm->NewBtnClick(nullptr);
  // Nothing of the old return is left; the defaults of a new return that
  // the store sets afterwards reach their edits.
  int cleared = 0;
  for (TTaxEdit* e : MainForm->FormViewControls) {
    if (e->Tag == 0 || FieldEmpty(e->Tag)) {
      EXPECT_EQ(e->Text(), "") << e->Tag;
      ++cleared;
    } else {
      EXPECT_EQ(e->Text(), "X") << e->Tag;
    }
  }
  EXPECT_GT(cleared, 190);
  EXPECT_TRUE(FrameWnd->Visible());
}

TEST_F(FormViewTest, SlotTypesGiveTheFieldsTheirKinds) {
  Start(false);
  const struct {
    int type;
    TFieldKind kind;
  } cases[] = {{1, fkDollars},   {2, fkCents},     {3, fkInteger},  {6, fkCheck},
               {0, fkShortText}, {4, fkShortText}, {5, fkShortText}};
  for (const auto& c : cases) {
    SetFieldKind(1201, fkNone);
    MainForm->SetFormFieldKind(1201, static_cast<std::uint8_t>(c.type));
    EXPECT_EQ(FieldKind(1201), c.kind) << "slot type " << c.type;
  }
  // Loading the layouts at start-up gave the form's fields their kinds; a
  // field that has only a loss mark, a list or a list column keeps its own.
  EXPECT_EQ(FieldKind(42), fkDollars);
  EXPECT_EQ(FieldKind(2), fkCheck);
  EXPECT_EQ(FieldKind(1), fkShortText);
}

TEST_F(FormViewTest, TheFormPageFollowsTheWindowsWidth) {
  StartWithSampleReturn();
  ToFormView();
  const struct { int clientWidth, width, height, left; } cases[] = {{635, 592, 880, 12}, {1275, 1184, 1760, 24}};
  for (const auto& c : cases) {
    MainForm->SetClientWidth(c.clientWidth);
    MainForm->ArrangeViews(nullptr);
    TBitmap* page = MainForm->Image1->Picture()->Bitmap();
    EXPECT_EQ(page->Width(), c.width);
    EXPECT_EQ(page->Height(), c.height);
    EXPECT_EQ(MainForm->FormViewLeft, c.left);
    EXPECT_EQ(MainForm->Image1->Left(), c.left);
    EXPECT_EQ(MainForm->ScrollBox1->VertScrollBar()->Range(), c.height);
    EXPECT_EQ(MainForm->Notebook1->ActivePage(), "ActivePage");
    // The edits follow the page: the first one's left grows with it.
    ASSERT_NE(EditOf(1), nullptr);
    EXPECT_GT(EditOf(1)->Left(), c.left);
  }
}

// The deductions page at 635 pixels. (Its cents marks are two pixels across
// at this size: their colours are checked larger below.)
TEST_F(FormViewTest, TheDeductionsPageMatchesItsReference) {
  StartWithSampleReturn();
  ToFormView();
  MainForm->SetClientWidth(635);
  MainForm->ArrangeViews(nullptr);
  MainForm->TabSet1->SetTabIndex(3);
  TBitmap* page = MainForm->Image1->Picture()->Bitmap();
  EXPECT_TRUE(MatchesReference(*page, "formview_635_page4.png"));
  ASSERT_NE(EditOf(81), nullptr);
  EXPECT_EQ(EditOf(81)->Text(), "250");
}

// Pixels of a colour, to within a little.
int CountColour(TBitmap& bitmap, TColor colour) {
  int n = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = ColorToRGB(bitmap.Canvas()->Pixel(x, y));
      if (std::abs(GetRValue(c) - GetRValue(colour)) < 8 && std::abs(GetGValue(c) - GetGValue(colour)) < 8 &&
          std::abs(GetBValue(c) - GetBValue(colour)) < 8)
        ++n;
    }
  return n;
}

// The cents mark beside a whole-dollar box, drawn four times the size of the
// page at scale 1: green under the edits of D1 to D8, pale yellow under the
// other edits, white when the slot is drawn on paper.
TEST_F(FormViewTest, CentsMarksAreGreenForTheFirstEightDeductions) {
  Start(false);
  const TColor green = RGB(0, 255, 0), paleYellow = RGB(255, 255, 217);
  const struct {
    int field;
    bool edit;
    bool green, paleYellow;
  } cases[] = {{81, true, true, false}, {88, true, true, false}, {89, true, false, true}, {81, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    TBitmap bitmap(600, 200);
    TPageRec r;
    r.SetOp(c.edit ? 'E' : 'S');
    r.SetWord(3, static_cast<std::uint16_t>(c.field));
    r.Bytes[7] = 1;
    r.Bytes[8] = 2;
    if (c.edit)
      MainForm->PlaceFormViewEdit(1, r, bitmap.Canvas(), RECT{20, 40, 400, 120}, 4, 4, 4);
    else
      MainForm->DrawField('S', r, bitmap.Canvas(), RECT{20, 40, 400, 120}, 4, 4, 4);
    EXPECT_EQ(CountColour(bitmap, green) > 20, c.green);
    EXPECT_EQ(CountColour(bitmap, paleYellow) > 20, c.paleYellow);
  }
}

TEST_F(FormViewTest, PageDownScrollsThePageAndTurnsToTheNextTabAtItsBottom) {
  StartWithSampleReturn();
  ToFormView();
  MainForm->ArrangeViews(nullptr);
  TControlScrollBar* bar = MainForm->ScrollBox1->VertScrollBar();
  ASSERT_GT(bar->ScrollRange(), 0);
  MSG down{};
  down.message = WM_KEYDOWN;
  down.wParam = VK_NEXT;
  bool handled = false;
  MainForm->AppMessage(down, handled);
  EXPECT_EQ(bar->Position(), MainForm->ScrollBox1->Height() - 10);
  EXPECT_EQ(MainForm->Notebook1->Top(), -bar->Position());
  while (MainForm->TabSet1->TabIndex() == 0) MainForm->AppMessage(down, handled);
  EXPECT_EQ(MainForm->TabSet1->TabIndex(), 1);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(MainForm->Notebook1->Top(), 0);
  EXPECT_EQ(PlacedFields(), EditSlotFields(MainForm->FormViewReport, 2));
}

TEST_F(FormViewTest, ARecalculationRedrawsTheReturnsPagesOnly) {
  StartWithSampleReturn();
  ToFormView();
  TCanvas* canvas = MainForm->Image1->Picture()->Bitmap()->Canvas();
  for (int tab : {1, 6, 9, 15}) {
    MainForm->TabSet1->SetTabIndex(tab);
    canvas->SetPixel(1, 1, clBlack);  // the page's top-left corner is blank
    RecalculateTotals();
    const bool redrawn = ColorToRGB(canvas->Pixel(1, 1)) != RGB(0, 0, 0);
    EXPECT_EQ(redrawn, tab == 1 || tab == 9) << "tab " << tab;
  }
}

// Field slots on the printer, read back with pdftotext.
TEST_F(FormViewTest, FieldSlotsPrintWithoutSignsWithListColumnsAndEnteredZeros) {
  if (access("/usr/bin/pdftotext", X_OK) != 0) GTEST_SKIP() << "poppler-utils is not installed";
  Start(false);
  RegisterShellTestLayouts();
  SetSystemPrinters(DefaultSystemPrinters());
  const std::string pdf = dir_ + "/slots.pdf";
  Printer()->OutputFileName = pdf;
  SetFieldKind(1201, fkDollars);
  SetFieldVal(1201, -300, false);
  auto* items = new TStringList;
  for (int i = 0; i < 7; ++i) items->Add("ITEM" + std::to_string(i));
  SetFieldLst(1202, items);
  SetFieldKind(1203, fkDollars);
  SetFieldVal(1203, 0.0011L, false);
  SetFieldKind(1204, fkCents);
  SetFieldVal(1204, 0.0049L, false);

  auto report = std::make_unique<TXReport>(nullptr);
  report->UnitFactor = 0.1;
  report->OnDrawField = TDrawFieldEvent(MainForm, &TMainForm::DrawField);
  report->AddScriptPages("FVSLOTS", 1, 1);
  report->PrintPages({1});
  Printer()->OutputFileName.clear();
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text));
  EXPECT_TRUE(std::regex_search(text, std::regex("(^|\\n)\\s+300\\s+00?\\s+L\\s*\\n"))) << text;
  EXPECT_EQ(text.find("-300"), std::string::npos) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("ITEM1\\s*\\n\\s*ITEM4\\s*\\n"))) << text;
  for (const char* absent : {"ITEM0", "ITEM2", "ITEM3", "ITEM5", "ITEM6"})
    EXPECT_EQ(text.find(absent), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("\\n\\s+0\\s*\\n"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("\\n\\s+0\\.00\\s*\\n"))) << text;
}

}  // namespace

}  // namespace formview_test
