// The must-lodge pages (section 2) and the first pages of section 3 driven
// headless in the main window's frame, as a user meets them: the routes of
// the yes/no questions, the age check of the Senior Australian question,
// the non-lodgment details and reasons, the funds-transfer and spouse-debt
// questions with their clearing of details, the spouse's details, and the
// non-lodgment advice previewed and printed to PDF (read back with
// poppler-utils). Page 204 and the printed advice are compared with their
// references in tests/data (written with VCL_WRITE_REFERENCES=1).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/mainform_test.h"

namespace mustlodge_test {

namespace {

constexpr const char* kAgeMessage =
    "Based on information entered you do not meet the minimum age requirements to qualify as a Senior Australian.";
constexpr const char* kDeleteQuestion =
    "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item "
    "will be lost";

bool HavePoppler() {
  return access("/usr/bin/pdfinfo", X_OK) == 0 && access("/usr/bin/pdftotext", X_OK) == 0 &&
         access("/usr/bin/pdftoppm", X_OK) == 0;
}

class MustLodgeTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    RegisterPageDispatchTable();
    RegisterWelcomePages();
    Start();  // page 1 is shown
    frame = FrameWnd;
    // Leave page 1 first: freeing it stores its empty entries (the tax file
    // number among them) over what a test puts into the store.
    Jump(201);
  }
  void TearDown() override {
    if (PreviewForm != nullptr) PreviewForm->Free();
    PreviewShown = false;
    Printer()->OutputFileName.clear();
    MainFormTest::TearDown();
  }

  // The taxpayer's sex and date of birth (page 102).
  static void Taxpayer(bool male, const std::string& born) {
    SetFieldStr(27, born, false);
    SetFieldChecked(male ? 4 : 5);
    SetFieldUnchecked(male ? 5 : 4);
  }
  // A jump that skips the leave check of the page shown (as Prev does).
  void Jump(int pageIndex) {
    frame->GoingBack = true;
    CurSection = pageIndex / 100;
    CurStep = pageIndex % 100;
    frame->ShowPage();
  }
  void Yes() {
    vcltest::Click(frame->BtnYes);
    Application->ProcessMessages();
  }
  void No() {
    vcltest::Click(frame->BtnNo);
    Application->ProcessMessages();
  }
  void Next() {
    vcltest::Click(frame->BtnNext);
    Application->ProcessMessages();
  }
  void Prev() {
    vcltest::Click(frame->BtnPrev);
    Application->ProcessMessages();
  }
  int Shown() const { return PageShown ? CurPageIndex : -1; }
  std::string ClassShown() const { return CurPage != nullptr ? std::string(CurPage->ClassName()) : ""; }
  template <class T = TTaxEdit>
  T* Control(const std::string& name) const {
    return vcltest::Find<T>(name, CurPage);
  }
  void Enter(const std::string& name, const std::string& text) {
    Control<TWinControl>(name)->SetFocus();
    vcltest::Type(text);
  }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const TDialogRecord& r : TDialogScript::Transcript())
      if (r.Kind != "Beep") texts.push_back(r.Text);
    TDialogScript::Clear();
    return texts;
  }
  // Answers each question page with `answer` from where the interview stands
  // until a page without Yes and No; the pages shown, in order.
  std::vector<int> AnswerAll(bool answer) {
    std::vector<int> shown{Shown()};
    while (frame->BtnNo->Visible() && shown.size() < 20) {
      EXPECT_FALSE(frame->BtnNext->Visible()) << Shown();
      answer ? Yes() : No();
      shown.push_back(Shown());
    }
    return shown;
  }

  TFrameWnd* frame = nullptr;
};

// The pages' classes and kinds; More is back on every page, also those whose
// show handlers hide it.
TEST_F(MustLodgeTest, EveryPageStandsAtItsIndexWithItsKind) {
  const struct {
    int page;
    const char* cls;
    int margin;  // the page-kind icon: 1 question, 2 data entry, 0 information
  } pages[] = {
      {201, "TLodge01", 0}, {202, "TLodge02", 1}, {203, "TLodge05", 1},   {204, "TLodge11", 1},
      {205, "TLodge12", 1}, {206, "TLodge03", 1}, {207, "TLodge04", 1},   {208, "TLodge06", 1},
      {209, "TLodge07", 1}, {210, "TLodge08", 0}, {211, "TLodge09", 2},   {212, "TLodge10", 2},
      {213, "TLodge13", 0}, {301, "TQEFT_00", 1}, {303, "TWelcome07", 1}, {304, "TWelcome08", 2},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    Jump(p.page);
    ASSERT_EQ(Shown(), p.page);
    EXPECT_EQ(ClassShown(), p.cls);
    EXPECT_EQ(CurPage->VertScrollBar()->Margin(), p.margin);
    EXPECT_TRUE(frame->BtnIntHelp->Visible());
    EXPECT_EQ(frame->BtnYes->Visible(), p.margin == 1);
    EXPECT_EQ(frame->BtnNext->Visible(), p.margin != 1 && p.page != 213);
  }
  EXPECT_TRUE(Messages().empty());
}

// Every text of every page lies inside its label and inside the page, and
// no letter lies under the edits, boxes, grid, button or picture beside it.
TEST_F(MustLodgeTest, NoTextIsCutOrHidden) {
  auto show = [](const RECT& r) {
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "}";
  };
  auto inside = [](const RECT& a, const RECT& b) {
    return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
  };
  for (int page : {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 301, 303, 304}) {
    Jump(page);
    ASSERT_EQ(Shown(), page);
    vcltest::Render(CurPage);  // the labels take their heights and places
    for (int i = 0; i < CurPage->ControlCount(); ++i) {
      auto* label = dynamic_cast<TTextLbl*>(CurPage->Controls(i));
      if (label == nullptr) continue;
      SCOPED_TRACE(std::to_string(page) + " " + label->Name());
      TBitmap drawn(label->Width(), label->Height());
      label->PaintWindow(drawn.Canvas());
      const RECT text = label->TextBounds();
      EXPECT_TRUE(inside(text, RECT{0, 0, label->Width(), label->Height()}))
          << show(text) << " in " << label->Width() << "x" << label->Height();
      EXPECT_LE(label->Top() + text.bottom, CurPage->ClientHeight());
      // The label's letters: pixels of another colour than its background.
      const TColor background = ColorToRGB(label->Color());
      for (int j = 0; j < CurPage->ControlCount(); ++j) {
        TControl* other = CurPage->Controls(j);
        if (other == label || !other->Visible()) continue;
        int letters = 0;
        for (int y = std::max(0, other->Top() - label->Top());
             y < std::min(label->Height(), other->Top() + other->Height() - label->Top()); ++y)
          for (int x = std::max(0, other->Left() - label->Left());
               x < std::min(label->Width(), other->Left() + other->Width() - label->Left()); ++x)
            if (ColorToRGB(drawn.Canvas()->Pixel(x, y)) != background) ++letters;
        EXPECT_EQ(letters, 0) << "under " << other->Name();
      }
    }
  }
}

// No to every question reaches page 210 by the questions for others, a
// Senior Australian's by the senior's question; any Yes but the senior's
// goes on to page 214. Then the advice's pages follow by Next.
TEST_F(MustLodgeTest, TheQuestionsRouteTheAnswers) {
  Taxpayer(true, "15/03/1960");
  Jump(201);
  Next();
  ASSERT_EQ(Shown(), 202);
  EXPECT_EQ(AnswerAll(false), (std::vector<int>{202, 203, 204, 206, 207, 208, 209, 210}));
  EXPECT_EQ(GetFieldRounded(922), 2);

  Taxpayer(false, "01/01/1940");
  Jump(202);
  No();
  No();
  ASSERT_EQ(Shown(), 204);
  Yes();
  EXPECT_EQ(GetFieldRounded(922), 1);
  EXPECT_EQ(AnswerAll(false), (std::vector<int>{205, 208, 209, 210}));

  for (int page : {202, 203, 205, 206, 207, 208, 209}) {
    SCOPED_TRACE(page);
    Jump(page);
    Yes();
    EXPECT_EQ(Shown(), 214);
    EXPECT_EQ(ClassShown(), "TWelcome06K");
  }

  Jump(210);
  for (int expected : {211, 212, 213}) {
    Next();
    ASSERT_EQ(Shown(), expected);
  }
  EXPECT_FALSE(frame->BtnNext->Visible());
  EXPECT_EQ(vcltest::Focused(), Control<TWinControl>("Button1"));
  EXPECT_TRUE(Messages().empty());
}

// Yes to the senior's question is refused below the minimum age (a man 60,
// a woman 56.5 on 30 June 2001); No, and Prev, are never checked.
TEST_F(MustLodgeTest, TheSeniorQuestionChecksTheAgeOnYes) {
  const struct {
    bool male;
    const char* born;
    bool refused;
  } cases[] = {
      {false, "30/06/1945", true},   // 56
      {false, "31/12/1944", false},  // 56.5
      {false, "01/01/1945", true},   // 56 years 5 months
      {true, "31/07/1941", true},    // 59 years 11 months
      {true, "30/06/1941", false},   // 60
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.born);
    Taxpayer(c.male, c.born);
    Jump(204);
    if (c.refused) TDialogScript::Answer(mrOk);
    Yes();
    if (c.refused) {
      EXPECT_EQ(Messages(), (std::vector<std::string>{kAgeMessage}));
      EXPECT_EQ(Shown(), 204);
      EXPECT_EQ(GetFieldRounded(922), 1);
      TDialogScript::Answer(mrOk);
      Yes();  // asked again, refused again
      EXPECT_EQ(Messages(), (std::vector<std::string>{kAgeMessage}));
      No();
      EXPECT_EQ(Shown(), 206);
      EXPECT_EQ(GetFieldRounded(922), 2);
    } else {
      EXPECT_EQ(Shown(), 205);
      EXPECT_EQ(GetFieldRounded(922), 1);
    }
    EXPECT_TRUE(Messages().empty());
  }

  // Prev leaves page 204 whatever field 922 holds.
  Taxpayer(false, "30/06/1950");
  Jump(202);
  No();
  No();
  ASSERT_EQ(Shown(), 204);
  SetFieldInt(922, 1, false);
  Prev();
  EXPECT_EQ(Shown(), 203);
  EXPECT_TRUE(Messages().empty());
}

// Page 211 marks field 700 each time it is left by Next, never by Prev; its
// entries go to fields 703 to 705.
TEST_F(MustLodgeTest, TheDetailsPageMarksNoReturnNeededOnNext) {
  Jump(209);
  No();
  Next();
  ASSERT_EQ(Shown(), 211);
  Enter("TaxEdit1", "CS12345");
  Enter("TaxEdit2", "-12000");
  Enter("TaxEdit3", "Age pension");
  EXPECT_FALSE(FieldChecked(700));
  Next();
  ASSERT_EQ(Shown(), 212);
  EXPECT_TRUE(FieldChecked(700));
  EXPECT_EQ(GetFieldStr(703), "CS12345");
  EXPECT_EQ(GetFieldVal(704, false), -12000);
  EXPECT_EQ(GetFieldStr(705), "Age pension");

  SetFieldUnchecked(700);
  Prev();
  ASSERT_EQ(Shown(), 211);
  EXPECT_EQ(Control("TaxEdit2")->Text(), "-12000");
  Prev();
  ASSERT_EQ(Shown(), 210);
  EXPECT_FALSE(FieldChecked(700));
  Next();
  Next();
  ASSERT_EQ(Shown(), 212);
  EXPECT_TRUE(FieldChecked(700));
}

// Field 701 follows the first row of the reasons only.
TEST_F(MustLodgeTest, TheReasonsPageMarksFutureYearsByTheFirstRow) {
  Jump(212);
  auto* grid = Control<TXGrid>("XGrid1");
  EXPECT_EQ(grid->Tag, 702);
  EXPECT_EQ(grid->ColCount(), 1);
  EXPECT_EQ(grid->Cells(0, 0), "Reason");
  std::string title;
  const TXGridColumn reason = ReadColumnDefinition(grid->Display()->Strings(0), &title);
  EXPECT_EQ(title, "Reason");
  EXPECT_EQ(reason.Kind, xkText);
  EXPECT_EQ(reason.MaxLength, 70);
  EXPECT_EQ(reason.HintId, 1830);
  EXPECT_EQ(grid->VisibleRowCount(), 3);

  const struct {
    int row;  // the row typed into; 0: none
    bool marked;
  } cases[] = {{2, false}, {1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ClearField(702);
    SetFieldChecked(701);
    Jump(212);
    grid = Control<TXGrid>("XGrid1");
    if (c.row > 0) {
      vcltest::ClickCell(grid, 0, c.row);
      vcltest::Type("Income below the tax-free threshold");
    }
    Next();
    ASSERT_EQ(Shown(), 213);
    EXPECT_EQ(FieldChecked(701), c.marked);
    TStringList* reasons = GetFieldLst(702);
    EXPECT_EQ(reasons != nullptr ? reasons->Count() : 0, c.row > 0 ? 1 : 0);
  }
}

// No to the funds transfer clears the account details, asking first when
// there are any; the answer to that question does not stop the move.
TEST_F(MustLodgeTest, NoToFundsTransferOffersToClearTheAccount) {
  const struct {
    bool details;
    int answer;  // to the question; 0: none asked
    bool cleared;
  } cases[] = {{true, mrNo, false}, {true, mrYes, true}, {false, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.details) + " " + std::to_string(c.answer));
    for (int id : {33, 34, 35, 36, 37, 379}) ClearField(id);
    if (c.details) {
      SetFieldStr(35, "062000", false);
      SetFieldStr(36, "123456", false);
      SetFieldChecked(34);
    }
    Jump(301);
    if (c.answer != 0) TDialogScript::Answer(c.answer);
    No();
    EXPECT_EQ(Messages(), c.answer != 0 ? std::vector<std::string>{kDeleteQuestion} : std::vector<std::string>{});
    EXPECT_EQ(Shown(), 303);
    EXPECT_EQ(FieldChecked(33), c.cleared);
    EXPECT_EQ(GetFieldStr(35), c.details && !c.cleared ? "062000" : "");
    EXPECT_EQ(FieldChecked(34), c.details && !c.cleared);
  }
  Jump(301);
  Yes();
  EXPECT_EQ(Shown(), 302);
}

// No to the consent offers to clear the spouse's details and goes on to the
// next section whatever the answer; Yes asks for the details.
TEST_F(MustLodgeTest, NoToTheConsentOffersToClearTheSpouseAndMovesOn) {
  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    SetFieldStr(252, "CITIZEN", false);
    SetFieldStr(256, "01/02/1960", false);
    Jump(303);
    TDialogScript::Answer(answer);
    No();
    EXPECT_EQ(Messages(), (std::vector<std::string>{kDeleteQuestion}));
    EXPECT_EQ(Shown(), 401);
    EXPECT_EQ(GetFieldStr(252), answer == mrYes ? "" : "CITIZEN");
    EXPECT_EQ(GetFieldStr(256), answer == mrYes ? "" : "01/02/1960");
  }
  Jump(303);
  No();  // nothing left to clear: no question
  EXPECT_EQ(Shown(), 401);
  Jump(303);
  Yes();
  EXPECT_EQ(Shown(), 304);
}

// The spouse's details: Male and Female exclude each other; long other given
// names survive a second visit; field 255 joins the given names.
TEST_F(MustLodgeTest, TheSpousesDetailsKeepLongNamesAndJoinThem) {
  SetFieldVal(254, 5, false);  // not a text: the page makes it one
  Jump(304);
  auto* male = Control<TCheckBox>("CheckBox1");
  auto* female = Control<TCheckBox>("CheckBox2");
  EXPECT_EQ(male->Caption(), "Male");
  EXPECT_EQ(female->Caption(), "Female");
  vcltest::Click(male);
  vcltest::Click(female);
  EXPECT_FALSE(male->Checked());
  EXPECT_TRUE(female->Checked());
  vcltest::Click(male);
  EXPECT_FALSE(female->Checked());
  vcltest::Click(female);

  Enter("TaxEdit1", "123456789A");
  Enter("TaxEdit2", "Citizen");
  Enter("TaxEdit3", "  Jo ");
  Enter("TaxEdit4", "Alexandrina Maud");
  Enter("TaxEdit5", "01/02/1960");
  Next();
  ASSERT_EQ(Shown(), 401);
  EXPECT_EQ(GetFieldStr(255), "Jo Alexandrina Maud");
  EXPECT_TRUE(FieldChecked(251));
  EXPECT_FALSE(FieldChecked(250));
  EXPECT_EQ(GetFieldStr(249), "123456789A");

  for (int visit = 2; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    Jump(304);
    EXPECT_EQ(Control("TaxEdit4")->Text(), "Alexandrina Maud");
    EXPECT_TRUE(Control<TCheckBox>("CheckBox2")->Checked());
    Next();
    EXPECT_EQ(GetFieldStr(254), "Alexandrina Maud");
    EXPECT_EQ(GetFieldStr(255), "Jo Alexandrina Maud");
  }
  Jump(304);
  Control("TaxEdit4")->SetText("");
  Next();
  EXPECT_EQ(GetFieldStr(255), "Jo");
}

TEST_F(MustLodgeTest, TheStopSignOpensTheImportantInformation) {
  Jump(213);
  auto* sign = Control<TImage>("Image2");
  ASSERT_NE(sign->Picture()->Graphic(), nullptr);
  EXPECT_EQ(sign->Picture()->Graphic()->Width(), 36);
  EXPECT_EQ(sign->Picture()->Graphic()->Height(), 37);
  for (TControl* control : {static_cast<TControl*>(sign), static_cast<TControl*>(Control<TTextLbl>("TextLbl3"))}) {
    SCOPED_TRACE(control->Name());
    EXPECT_EQ(control->Cursor, crHandPoint);
    HelpCalls().clear();
    vcltest::Click(control);
    Application->ProcessMessages();
    ASSERT_EQ(HelpCalls().size(), 1u);
    EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
    EXPECT_EQ(HelpCalls()[0].Data, 1068);
  }
}

TEST_F(MustLodgeTest, TheSeniorQuestionMatchesItsPicture) {
  Jump(204);
  auto picture = vcltest::Render(CurPage);
  EXPECT_TRUE(MatchesReference(*picture, "mustlodge_204.png"));
}

// The advice of a taxpayer whose income was a loss of 12000, previewed as
// one page and printed: its boxes show the details of the return and of the
// must-lodge pages.
TEST_F(MustLodgeTest, TheAdviceIsPreviewedAndPrintedOnOnePage) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  SetSystemPrinters(DefaultSystemPrinters());
  const std::string pdf = dir_ + "/advice.pdf";
  Printer()->OutputFileName = pdf;
  const std::vector<std::pair<int, const char*>> details = {
      {1, "123 456 782"},     {27, "15/03/1960"}, {6, "MR"},   {7, "CITIZEN"}, {8, "John Paul"}, {11, "Unit 4"},
      {12, "12 King Street"}, {13, "NEWTOWN"},    {14, "NSW"}, {15, "2042"},   {28, "02"},       {29, "95551234"}};
  for (const auto& [id, text] : details) SetFieldStr(id, text, false);
  SetFieldChecked(17);

  Jump(210);
  Next();
  Enter("TaxEdit1", "CS12345");
  Enter("TaxEdit2", "-12000");
  Enter("TaxEdit3", "Age pension");
  Next();
  ASSERT_EQ(Shown(), 212);
  vcltest::ClickCell(Control<TXGrid>("XGrid1"), 0, 1);
  vcltest::Type("Moving overseas permanently");
  Next();
  ASSERT_EQ(Shown(), 213);

  vcltest::Click(Control<TButton>("Button1"));
  Application->ProcessMessages();
  ASSERT_NE(PreviewForm, nullptr);
  EXPECT_TRUE(PreviewShown);
  EXPECT_EQ(PreviewForm->MaxPage->Caption(), "1 of 1");
  EXPECT_EQ(Shown(), 213);  // the preview does not wait

  PreviewForm->btnPrint->Click();
  std::string info, text, out;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf}, &info));
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text));
  for (const char* expected : {"123 456 782", "CITIZEN", "John Paul", "12 King Street", "NEWTOWN", "2042",
                               "Moving overseas permanently", "CS12345", "Age pension"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("12000\\s+00?\\s*L\\s*\\n"))) << text;
  EXPECT_EQ(text.find("-12000"), std::string::npos);

  ASSERT_TRUE(RunProgram({"/usr/bin/pdftoppm", "-r", "40", "-png", "-singlefile", pdf, dir_ + "/advice"}, &out));
  TBitmap page;
  page.LoadFromFile(dir_ + "/advice.png");
  EXPECT_TRUE(MatchesReference(page, "mustlodge_advice.png"));

  PreviewForm->BtnExit->Click();
  Application->ProcessMessages();
  EXPECT_EQ(PreviewForm, nullptr);
}

}  // namespace

}  // namespace mustlodge_test
