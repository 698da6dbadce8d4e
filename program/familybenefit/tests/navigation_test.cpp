// The navigation pages of the claim, its completion page and its error list:
// the text and help of each step, the navigator beside them, the hop from a
// claim with open points to the error list, the jumps of its entries (the
// marital status question among them), and the list let go when another
// return is started.
#include <memory>
#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/mainform.h"
#include "program/shell/textlbl.h"

namespace ftb_test::navigation_test {

namespace {

using TList = std::vector<std::string>;

// A claim with nothing open: no spouse, no dependant, no maintenance payer.
const std::vector<TFieldValue> kComplete = {Text(1269, "0"), Checked(1265)};

// A dependant aged 5 at 1 July 2000 with every detail the claim asks for,
// its maintenance answered; without `care` its shared care percentage (727)
// is missing.
std::vector<TFieldValue> Kim(bool care) {
  std::vector<TFieldValue> row = {Text(710, "Kim"), Text(713, "01/01/1995"), Number(728, 1),  Number(730, 1),
                                  Number(731, 1),   Number(715, 2),          Number(1104, 1), Number(718, 10),
                                  Number(719, 10),  Number(720, 10),         Number(723, 10), Number(724, 10),
                                  Number(725, 10),  Text(1106, "1")};
  if (care) row.push_back(Number(727, 100));
  return row;
}

const std::string kMaritalQuestion =
    "Ann  Lee (123456782) does not appear in the marital status table. Do You wish to change the marital status "
    "table?\r\n\r\nThe reason for this error message is that you have entered spouse details for Ann  Lee "
    "(123456782)but have not included this spouse in the table of marital status at any time during the income "
    "year 1 July 2000 to 30 June 2001. \r\n\r\nIf you wish to edit the marital status table select \"Yes\" and "
    "Morvane will now return you to the marital status table. If Ann  Lee (123456782) was not your partner at any "
    "time throughout the income You should delete their details from Morvane. To delete this spouse's details "
    "select \"No\" and Morvane will return you to the \"Spouse Details\" screen from where you can delete the "
    "record for Ann  Lee (123456782)";

class FtbNavigation : public FtbTest {
 protected:
  // The label as it stays on the screen: the section read carries over from
  // one paint to the next, so the second paint is the one that counts.
  static std::unique_ptr<TBitmap> Picture(TTextLbl* label) {
    TBitmap first(label->Width(), label->Height());
    label->PaintWindow(first.Canvas());
    auto bitmap = std::make_unique<TBitmap>(label->Width(), label->Height());
    label->PaintWindow(bitmap->Canvas());
    return bitmap;
  }
  // The lines of the label's section that opens with `heading`, as a text of
  // that section alone.
  static std::string SectionAlone(TTextLbl* label, const std::string& heading, int section) {
    const TStrings* lines = label->Text();
    int first = 0;
    while (first < lines->Count() && lines->Strings(first).find(heading) == std::string::npos) ++first;
    EXPECT_LT(first, lines->Count()) << heading;
    std::string text = "<s" + std::to_string(section) + ">";
    for (int i = first; i < lines->Count(); ++i) {
      std::string line = lines->Strings(i);
      if (i > first && line.rfind("<s", 0) == 0) break;
      if (i == first && line.rfind("<s", 0) == 0) line.erase(0, line.find('>') + 1);
      text += line + "\n";
    }
    return text;
  }
  TListBox* WarningList() const { return dynamic_cast<TListBox*>(CurPage->FindComponent("ListBoxWarnings")); }
  TTextLbl* Label(const char* name) const { return dynamic_cast<TTextLbl*>(CurPage->FindComponent(name)); }
  TList Entries() const { return Items(WarningList()->Items()); }
  // A new return holding the fields and rows; nothing of the claim shown.
  void Begin(const std::vector<TFieldValue>& fields, const std::vector<std::vector<TFieldValue>>& dependants = {},
             const std::vector<std::vector<TFieldValue>>& spouses = {}) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    Put(fields);
    for (std::size_t i = 0; i < dependants.size(); ++i) PutRow(ftb::kDependantKind, static_cast<int>(i), dependants[i]);
    for (std::size_t i = 0; i < spouses.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), spouses[i]);
    TDialogScript::Clear();
  }
  void Show(int index) { ASSERT_EQ(Do(ShowIndex(index)), ""); }
  // A click on entry i of the error list, as the user makes it.
  void ClickEntry(int i) {
    TListBox* box = WarningList();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->Visible());
    const RECT r = box->ItemRect(i);
    vcltest::ClickAt(box, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Application->ProcessMessages();
  }
};

// Each step of the page: its intro section, help context, yellow hint, the
// list box of the error list and the navigator in the side list.
TEST_F(FtbNavigation, TextAndHelpByStep) {
  const struct {
    int step;
    int section;
    int help;
    const char* heading;  // of the intro section shown
  } rows[] = {{4, 1, 530, "Start of FTB tax claim"},           {12, 2, 553, "Eligibility completed"},
              {16, 3, 553, "Your details completed"},          {22, 4, 553, "Spouses and marital status completed"},
              {25, 5, 553, "Special circumstances completed"}, {36, 6, 545, "Dependants completed"},
              {41, 7, 583, "Maintenance payers completed"},    {48, 8, 553, "Spousal maintenance completed"},
              {57, 0, 553, "Your FTB claim is now complete."}, {58, -1, 546, "Your FTB claim is not yet complete"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.step);
    Run({.Name = "shown", .Seeds = kComplete, .Start = ShowIndex(7500 + r.step), .Path = {7500 + r.step}});
    EXPECT_EQ(ClassShown(), "TQFTB_38");
    EXPECT_EQ(CurPage->HelpContext, r.help);
    EXPECT_EQ(Label("TextLblIntro")->CurrentSection(), r.section);
    EXPECT_EQ(Label("TextLblYellowBox")->Visible(), r.step == 4);
    EXPECT_EQ(WarningList()->Visible(), r.step == 58);
    EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
    EXPECT_EQ(frame->SidePanelName, "PanelFTBNavigator");
    EXPECT_EQ(Items(frame->ListBoxFFS->Items()), (TList{"Start of FTB", "FTB claim is not complete"}));
    EXPECT_TRUE(frame->BtnNext->Visible());
    EXPECT_FALSE(frame->BtnYes->Visible());
    TBitmap bitmap(Label("TextLblIntro")->Width(), Label("TextLblIntro")->Height());
    Label("TextLblIntro")->PaintWindow(bitmap.Canvas());
    Label("TextLblYellowBox")->PaintWindow(bitmap.Canvas());
    EXPECT_EQ(TDialogScript::Beeps(), 0);  // every tag well formed
    // The intro shows its own section and nothing of another: it looks as a
    // label holding that section alone.
    TTextLbl* intro = Label("TextLblIntro");
    const std::unique_ptr<TBitmap> shown = Picture(intro);
    intro->SetText(SectionAlone(intro, r.heading, r.section));
    const std::unique_ptr<TBitmap> alone = Picture(intro);
    EXPECT_EQ(vcltest::PixelDifference(shown.get(), alone.get(), 0), 0.0);
  }
  // Leaving a navigation page hides the navigator.
  Run({.Name = "left", .Seeds = kComplete, .Start = ShowIndex(7504), .Steps = {Next()}, .Path = {7504, 7505}});
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
}

TEST_F(FtbNavigation, ACompleteClaimStaysOnItsCompletionPage) {
  Run({.Name = "complete", .Seeds = kComplete, .Start = ShowIndex(7557), .Path = {7557}});
  TTextLbl* intro = Label("TextLblIntro");
  EXPECT_EQ(intro->CurrentSection(), 0);
  const std::string text = intro->Text()->Text();
  EXPECT_NE(text.find("<s0><T1>Your FTB claim is now complete.<.>"), std::string::npos) << text;
  EXPECT_TRUE(ftb::Warnings().empty());
  Run({.Name = "Next leaves the claim",
       .Seeds = kComplete,
       .Start = ShowIndex(7557),
       .Steps = {Next()},
       .Path = {7557, 7701}});
}

TEST_F(FtbNavigation, AMissingAnswerIsListedAndLeadsToItsPage) {
  Begin(kComplete, {Kim(false)});
  ftb::SetCurrentDependant(-1);
  Show(7557);
  EXPECT_EQ(Shown(), 7558);
  EXPECT_EQ(Entries(), (TList{"Dependant circumstance data incomplete"}));
  ASSERT_EQ(ftb::Warnings().size(), 1u);
  EXPECT_EQ(ftb::Warnings()[0], (ftb::Warning{31, 0, "Dependant circumstance data incomplete"}));
  EXPECT_TRUE(Dialogs().empty());

  ClickEntry(0);
  EXPECT_EQ(Shown(), 7531);
  EXPECT_EQ(ftb::CurrentDependant(), 0);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_TRUE(FieldChecked(1277));
  EXPECT_EQ(GetFieldStr(1282), "0");
  EXPECT_EQ(GetFieldStr(1281), "31");
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 7531);
  EXPECT_EQ(
      Dialogs(),
      (std::vector<TDialogSeen>{{"MessageDlg", "Information",
                                 "For data integrity reasons the previous button has been disabled.\r\n\r\nPlease work "
                                 "forward through the screens until you reach navigation screen."}}));

  // The answer entered, the next arrival at the completion page finds the
  // claim complete.
  frame->DropPage();
  OpenWorksheetKind = 0;
  PutRow(ftb::kDependantKind, 0, Kim(true));
  Show(7557);
  EXPECT_EQ(Shown(), 7557);
  EXPECT_TRUE(ftb::Warnings().empty());
}

// The hop shows the entries built on the completion page; any later arrival
// builds them again from the data of that moment.
TEST_F(FtbNavigation, TheListIsRebuiltOnEveryArrival) {
  Begin(kComplete, {Kim(false)});
  Show(7557);
  EXPECT_EQ(Shown(), 7558);
  EXPECT_TRUE(ftb::WarningsKept);
  // A navigator choice that keeps the step keeps the list as it is.
  PutRow(ftb::kDependantKind, 0, Kim(true));
  frame->ListBoxFFS->SetItemIndex(frame->ListBoxFFS->Items()->IndexOf("FTB claim is not complete"));
  frame->ListBoxFFSClick(frame->ListBoxFFS);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7558);
  EXPECT_EQ(Entries(), (TList{"Dependant circumstance data incomplete"}));
  // Shown anew by another way, it lists what is open now.
  Show(7504);
  Show(7558);
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(ftb::WarningsKept);
}

TEST_F(FtbNavigation, AMissingAgeLeadsToThatDependant) {
  std::vector<TFieldValue> noAge = Kim(true);
  noAge[0] = Text(710, "Lee");
  noAge[1] = Empty(713);
  Begin(kComplete, {Kim(true), noAge});
  ftb::SetCurrentDependant(0);
  Show(7558);
  EXPECT_EQ(Entries(), (TList{"Dependant age missing"}));
  ClickEntry(0);
  EXPECT_EQ(Shown(), 7526);
  EXPECT_EQ(ftb::CurrentDependant(), 1);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(GetFieldStr(710), "Lee");
}

TEST_F(FtbNavigation, ASpouseMissingFromTheMaritalStatusTable) {
  const std::vector<TFieldValue> fields = {Text(1269, "1"), Checked(1265),
                                           List(1250, {"Single", "01/07/2000", "30/06/2001", ""})};
  const std::vector<std::vector<TFieldValue>> spouses = {{Text(710, "Bea Ray")}, {Text(710, "Ann  Lee (123456782)")}};
  for (const auto& [answer, step, spouse] : {std::tuple{mrNo, 7518, 1}, std::tuple{mrYes, 7521, -1}}) {
    SCOPED_TRACE(step);
    Begin(fields, {}, spouses);
    ftb::SetCurrentSpouse(-1);
    Show(7557);
    EXPECT_EQ(Entries(),
              (TList{"Bea Ray Not in marital status table", "Ann  Lee (123456782) Not in marital status table"}));
    TDialogScript::Clear();
    TDialogScript::Answer(answer);
    ClickEntry(1);
    EXPECT_EQ(Shown(), step);
    EXPECT_EQ(ftb::CurrentSpouse(), spouse);
    EXPECT_EQ(GetFieldStr(1281), std::to_string(step - 7500));
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"MessageBox", "Question", kMaritalQuestion}}));
  }
}

TEST_F(FtbNavigation, AClickBesideTheEntriesDoesNothing) {
  Begin(kComplete, {Kim(false)});
  Show(7558);
  TListBox* box = WarningList();
  box->SetItemIndex(-1);
  box->Click();
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7558);
  EXPECT_FALSE(FieldChecked(1277));
}

// Another return started: nothing of the claim's error list of the return
// before stays.
TEST_F(FtbNavigation, ANewReturnForgetsTheList) {
  Begin(kComplete, {Kim(false)});
  Show(7557);
  ASSERT_EQ(Shown(), 7558);
  ASSERT_FALSE(ftb::Warnings().empty());
  TDialogScript::Answer(mrNo);  // the return is not saved
  MainForm->NewBtnClick(nullptr);
  Application->ProcessMessages();
  EXPECT_TRUE(ftb::Warnings().empty());
  EXPECT_FALSE(ftb::WarningsKept);
  TDialogScript::Clear();
  Show(7558);
  for (const std::string& entry : Entries()) EXPECT_NE(entry, "Dependant circumstance data incomplete");
}

}  // namespace

}  // namespace ftb_test::navigation_test
