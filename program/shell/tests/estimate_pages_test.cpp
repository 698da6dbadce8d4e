// The two estimate pages driven headless through the frame: the figures of a
// return as the first page shows them, the texts of the V tags on both pages,
// the jump to the offsets page and back, Next to the validation section, and
// the stop sign's help. The pictures of the two pages are compared with their
// references in tests/data (written with VCL_WRITE_REFERENCES=1, then reduced
// with pngquant and optipng).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/bitmap_compare.h"
#include "program/engine/estimate.h"
#include "program/engine/listops.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/shell_test.h"

namespace estimate_pages_test {

namespace {

class EstimatePagesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearPageClassNames();
    RegisterPageDispatchTable();
    RegisterWelcomePages();
  }
  void TearDown() override {
    ShellTest::TearDown();
    ClearPageClassNames();
    RestoreDefaultFormatSettings();
  }

  // A resident whose only income is one payment summary (list 404: payer,
  // business number, gross, allowances, lump sum, tax withheld) and who is
  // not liable for the surcharge on any day.
  static void SalaryReturn(const std::string& gross, const std::string& withheld) {
    SetFieldChecked(2);
    ClearField(404);
    TStringList* payers = NewStringList();
    for (const std::string& cell :
         {std::string("Acme Pty Ltd"), std::string(), gross, std::string(), std::string(), withheld})
      StringListAdd(payers, cell);
    SetFieldLst(404, payers);
    SetFieldVal(117, 365, false);
  }

  TTextLbl* Label(const char* name = "TextLbl1") const { return vcltest::Find<TTextLbl>(name, CurPage); }
  // The text the page supplies for a V tag of its first label.
  std::string Tag(int id) const {
    std::string text = "unset";
    Label()->OnScreenTag(Label(), id, text);
    return text;
  }
  // What a line of the first label draws, run by run: a tag that aligns (an
  // A directive) starts a run; a V directive inserts the page's text.
  std::vector<std::string> Runs(int line) const {
    const std::string markup = Label()->Text()->Strings(line);
    std::vector<std::string> runs(1);
    std::size_t at = 0;
    while (at < markup.size()) {
      if (markup[at] != '<') {
        runs.back() += markup[at++];
        continue;
      }
      const std::size_t end = markup.find('>', at);
      std::string directives = markup.substr(at + 1, end - at - 1) + ";";
      for (std::size_t d = 0; d < directives.size();) {
        const std::size_t next = directives.find(';', d);
        const std::string directive = directives.substr(d, next - d);
        if (!directive.empty() && directive[0] == 'A' && !runs.back().empty()) runs.emplace_back();
        if (!directive.empty() && directive[0] == 'V') runs.back() += Tag(std::stoi(directive.substr(1)));
        d = next + 1;
      }
      at = end + 1;
    }
    return runs;
  }
  std::string ClassShown() const { return CurPage != nullptr ? std::string(CurPage->ClassName()) : ""; }
  void ClickNext() {
    vcltest::Click(frame->BtnNext);
    Application->ProcessMessages();
  }
};

// The amounts of each line, the result line's heading and amount, for a return
// that pays and for one that gets a refund (credits above gross tax).
TEST_F(EstimatePagesTest, TheFirstPageShowsTheEstimateOfTheReturn) {
  struct Case {
    const char* withheld;
    std::map<int, std::string> tags;
    std::vector<std::string> lastLine;
  } cases[] = {
      {"5000",
       {{695, "30,000.00    "},
        {661, "5,380.00    "},
        {662, "450.00    "},
        {666, ""},
        {664, "5,830.00    "},
        {665, "5,000.00    "},
        {671, "5,000.00    "},
        {675, "830.00    "}},
       {"ESTIMATED TAX PAYABLE for 2000-2001", "830.00    "}},
      {"7000",
       {{664, "5,830.00    "}, {665, "7,000.00    "}, {671, "7,000.00    "}, {675, "1,170.00    "}},
       {"ESTIMATED REFUND DUE for 2000-2001", "1,170.00    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withheld);
    SalaryReturn("30000", c.withheld);
    GoTo(7801);
    ASSERT_EQ(ClassShown(), "TAssessScr1");
    EXPECT_EQ(frame->TitleLabel->Caption(), "Tax Estimate for year ended 30 June 2001");
    EXPECT_EQ(CurPage->ContextStop, 920);
    EXPECT_EQ(CurPage->ContextCaution, 921);
    EXPECT_EQ(CurPage->ContextNeedToKnow, 922);
    for (const auto& [id, text] : c.tags) EXPECT_EQ(Tag(id), text) << "V" << id;
    EXPECT_EQ(Runs(4), (std::vector<std::string>{"Medicare Levy Surcharge", ""}));
    EXPECT_EQ(Runs(6), (std::vector<std::string>{"Tax withheld\x96salary and wages type income", c.tags.at(665)}));
    EXPECT_EQ(Runs(16), c.lastLine);
  }
}

TEST_F(EstimatePagesTest, BothPagesMatchTheirPictures) {
  SalaryReturn("30000", "5000");
  GoTo(7801);
  auto first = vcltest::Render(CurPage);
  EXPECT_TRUE(MatchesReference(*first, "estimate_7801.png"));
  // A smaller income, whose low income offset shows on the offsets page
  // once the first page has worked the estimate out again.
  SalaryReturn("15000", "2000");
  GoTo(7801);
  GoTo(7802);
  ASSERT_EQ(ClassShown(), "TAssessScr2");
  ASSERT_EQ(Tag(679), "150.00");
  auto second = vcltest::Render(CurPage);
  EXPECT_TRUE(MatchesReference(*second, "estimate_7802.png"));
}

// Each page's V tag texts, with the program's separators and again with those
// of a desktop that writes 1.234,50: the amounts keep '.' and ','.
TEST_F(EstimatePagesTest, TagTextsOfBothPages) {
  struct Case {
    int page;
    int id;
    std::optional<long double> value;  // none: the field is left empty
    const char* text;
  } cases[] = {
      {7801, 695, 1234.5L, "1,234.50    "},
      {7801, 695, -1234.5L, "1,234.50 /L"},
      {7801, 661, 1234567.891L, "1,234,567.89    "},
      {7801, 661, 0, ""},
      {7801, 661, std::nullopt, ""},
      {7801, 661, EnteredZero, ""},
      {7801, 692, 1234.5L, "1,234.50"},
      {7801, 692, EnteredZero, ""},
      {7802, 676, 1234.5L, "1234.50"},
      {7802, 676, 1234567.891L, "1234567.89"},
      {7802, 676, 0, ""},
      {7802, 676, std::nullopt, ""},
      {7802, 676, EnteredZero, ""},
      {7802, 440, 1234.5L, "1234.50"},
      {7802, 440, EnteredZero, ""},
  };
  for (const char* separators : {".,", ",."}) {
    DecimalSeparator = separators[0];
    ThousandSeparator = separators[1];
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.page) + " V" + std::to_string(c.id) + " separators " + separators);
      if (CurPageIndex != c.page) GoTo(c.page);
      ClearField(c.id);
      if (c.value) SetFieldVal(c.id, *c.value, false);
      EXPECT_EQ(Tag(c.id), c.text);
    }
  }
  GoTo(7801);
  SetFieldStr(699, EstimatedRefundText, false);
  EXPECT_EQ(Tag(699), EstimatedRefundText);
}

TEST_F(EstimatePagesTest, CheckTagsPassOnFieldsWithADisplayText) {
  GoTo(7801);
  SetFieldVal(661, 5, false);
  SetFieldStr(397, "Jo Citizen", false);
  for (const auto& [id, pass] : std::map<int, bool>{{661, true}, {397, true}, {693, false}, {1298, false}}) {
    bool result = !pass;
    Label()->OnCheckTag(Label(), id, result);
    EXPECT_EQ(result, pass) << id;
  }
}

// The offsets page and back: the first page is made again and follows the
// store; Next on it goes on to the validation section.
TEST_F(EstimatePagesTest, TheOffsetsLineLeadsToTheSecondPageAndNextComesBack) {
  SalaryReturn("30000", "5000");
  GoTo(7801);
  vcltest::Render(CurPage);  // the label's hot spots are placed as it paints
  const std::vector<THotSpot> spots = Label()->ScreenHotSpots();
  ASSERT_FALSE(spots.empty());
  const THotSpot words = spots.size() > 1 ? spots[1] : spots[0];
  vcltest::MoveMouse(Label(), (words.left + words.right) / 2, (words.top + words.bottom) / 2);
  vcltest::ClickAt(Label(), (words.left + words.right) / 2, (words.top + words.bottom) / 2);
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 7802);
  EXPECT_EQ(ClassShown(), "TAssessScr2");
  EXPECT_EQ(frame->TitleLabel->Caption(), "Tax Estimate for year ended 30 June 2001");

  SalaryReturn("30000", "5500");  // changed while the offsets are shown
  ClickNext();
  ASSERT_EQ(Shown(), 7801);
  EXPECT_EQ(ClassShown(), "TAssessScr1");
  EXPECT_EQ(Tag(665), "5,500.00    ");
  EXPECT_EQ(Tag(675), "330.00    ");

  ClickNext();
  EXPECT_EQ(Shown(), 7901);
}

// In a frame grown with the main window the page is scaled, and the display
// draws it again between the mouse's move and its press: every part of the
// offsets line's hot spot still leads to the offsets page.
TEST_F(EstimatePagesTest, TheOffsetsLineLeadsToTheSecondPageOnAScaledPageDrawnAgain) {
  SalaryReturn("30000", "5000");
  frame->SetBounds(frame->Left(), frame->Top(), frame->Width() * 3 / 2, frame->Height() * 3 / 2);
  Application->ProcessMessages();
  GoTo(7801);
  vcltest::Render(CurPage);
  const std::vector<THotSpot> spots = Label()->ScreenHotSpots();
  ASSERT_FALSE(spots.empty());
  for (const THotSpot& spot : spots) {
    SCOPED_TRACE(spot.left);
    GoTo(7801);
    vcltest::Render(CurPage);
    vcltest::MoveMouse(Label(), (spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2);
    vcltest::Render(CurPage);
    vcltest::ClickAt(Label(), (spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2);
    Application->ProcessMessages();
    EXPECT_EQ(Shown(), 7802);
  }
}

TEST_F(EstimatePagesTest, TheStopSignAndItsLabelOpenTheImportantInformation) {
  for (int page : {7801, 7802}) {
    GoTo(page);
    auto* sign = vcltest::Find<TImage>("Image1", CurPage);
    ASSERT_NE(sign->Picture()->Graphic(), nullptr);
    EXPECT_EQ(sign->Picture()->Graphic()->Width(), 36);
    EXPECT_EQ(sign->Picture()->Graphic()->Height(), 37);
    for (TControl* control : {static_cast<TControl*>(sign), static_cast<TControl*>(Label("TextLbl3"))}) {
      SCOPED_TRACE(std::to_string(page) + " " + control->Name());
      EXPECT_EQ(control->Cursor, crHandPoint);
      HelpCalls().clear();
      vcltest::Click(control);
      Application->ProcessMessages();
      ASSERT_EQ(HelpCalls().size(), 1u);
      EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
      EXPECT_EQ(HelpCalls()[0].Data, 1064);
    }
  }
}

}  // namespace

}  // namespace estimate_pages_test
