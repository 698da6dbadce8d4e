// The data-entry edit driven as a user drives it: keys typed into the focused
// edit, the focus moved on with Tab or a click elsewhere, the error boxes
// answered.
#include "program/shell/taxedit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/shell/components.h"

namespace taxedit_test {

namespace {

class TaxEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    RestoreDefaultFormatSettings();
    DecimalSeparator = '.';
    DateSeparator = '/';
    TwoDigitYearCenturyWindow = 89;  // as the main window sets it at start-up
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    form = CreateNew<TForm>(Application);
    form->SetBounds(0, 0, 400, 300);
    edit = new TTaxEdit(form);
    edit->SetName("Edit1");
    edit->SetParent(form);
    edit->OnExit = TNotifyEvent(std::function<void(TObject*)>([this](TObject*) { ++exits; }));
    other = new TEdit(form);
    other->SetName("Other");
    other->SetParent(form);
    other->SetTop(40);
    form->Show();
    other->SetFocus();
    exits = 0;
  }
  void TearDown() override {
    Application->Reset();
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    win32clock::UseRealClock();
    RestoreDefaultFormatSettings();
  }

  // Focus into the edit, type, and move on to the other edit.
  void Enter() {
    if (edit->Focused()) other->SetFocus();
    edit->SetFocus();
  }
  void TypeAndLeave(const std::string& keys) {
    Enter();
    vcltest::Type(keys);
    other->SetFocus();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& r : TDialogScript::Shown("MessageDlg")) out.push_back(r.Text);
    return out;
  }
  bool Held() const { return vcltest::Focused() == edit; }

  TForm* form = nullptr;
  TTaxEdit* edit = nullptr;
  TEdit* other = nullptr;
  int exits = 0;
};

std::string SetText(const std::bitset<256>& set) {
  std::string out;
  for (int c = 0; c < 256; ++c)
    if (set.test(static_cast<std::size_t>(c))) out += static_cast<char>(c);
  return out;
}

// ------------------------------------------------------------ value and marker

struct MarkerCase {
  TNumericType kind;
  int decimals;
  const char* typed;
  long double value;  // NumValue after the exit
  const char* shown;  // the text after the exit
};

TEST_F(TaxEditTest, TypedZeroIsTheEnteredZeroMarkerOnlyInWholeDollars) {
  const MarkerCase cases[] = {
      {ntCurrency, 0, "0", EnteredZero, "0"},  // the marker, shown as 0
      {ntCurrency, 0, "00", 0, ""},            // only the text "0" is the marker
      {ntCurrency, 0, "125", 125, "125"},
      {ntCurrency, 0, "", 0, ""},
      {ntCurrencyCnt, 2, "0", 0, ""},  // rounded to 0 on exit: blank
      {ntCurrencyCnt, 2, "0.00", 0, ""},
      {ntCurrencyCnt, 2, "1234.5", 1234.5L, "1234.50"},
      {ntCurrencyCnt, 2, "2.125", 2.12L, "2.12"},  // the half goes to the even neighbour
      {ntCurrencyCnt, 2, "2.375", 2.38L, "2.38"},
      {ntNumeric, 0, "0", EnteredZero, "0"},
      {ntPercentage, 1, "12.5", 12.5L, "12.5%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed '") + c.typed + "' kind " + std::to_string(c.kind));
    edit->SetNumericType(c.kind);
    edit->SetDecimals(static_cast<unsigned short>(c.decimals));
    edit->SetText("");
    TypeAndLeave(c.typed);
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_NEAR(static_cast<double>(edit->NumValue()), static_cast<double>(c.value), 1e-9);
    EXPECT_TRUE(Messages().empty());
  }
  // The typed zero of a whole-dollar edit is exactly the stored marker.
  edit->SetNumericType(ntCurrency);
  edit->SetText("");
  TypeAndLeave("0");
  EXPECT_EQ(edit->NumValue(), EnteredZero);
}

TEST_F(TaxEditTest, DisplayOfAssignedValues) {
  edit->SetNumericType(ntCurrency);
  edit->SetNumValue(0.0005L);
  EXPECT_EQ(edit->Text(), "");
  edit->SetNumValue(EnteredZero);
  EXPECT_EQ(edit->Text(), "0");
  edit->SetNumValue(-1234);
  EXPECT_EQ(edit->Text(), "-1234");
  // More whole digits than the precision: still every digit, since the
  // text is read back.
  edit->MaxLength = 0;
  edit->SetNumValue(365);
  EXPECT_EQ(edit->Text(), "365");
  EXPECT_EQ(edit->NumValue(), 365);
  edit->MaxLength = 2;
  edit->SetNumValue(123456.7L);
  EXPECT_EQ(edit->Text(), "123457");

  edit->SetNumericType(ntCurrencyCnt);
  edit->SetNumValue(12.125L);
  EXPECT_EQ(edit->Text(), "12.12");
  edit->SetUseRounding(false);
  edit->SetNumValue(12.99L);
  EXPECT_EQ(edit->Text(), "12.00");  // without rounding the fraction is dropped
  EXPECT_EQ(edit->NumValue(), 12);

  // Text values go through the same reading and display.
  edit->SetUseRounding(true);
  edit->SetTextValue("1234.5");
  EXPECT_EQ(edit->Text(), "1234.50");
  edit->SetTextValue("12-3");  // a minus inside the text moves to the front
  EXPECT_EQ(edit->NumValue(), -123);
  // Kinds held as text keep the page's text.
  edit->SetNumericType(ntDate);
  edit->SetTextValue("1/7/2000");
  EXPECT_EQ(edit->Text(), "1/7/2000");
}

// ------------------------------------------------------------ key filters

struct KeyCase {
  TNumericType kind;
  const char* start;
  const char* typed;
  const char* text;
  int beeps;
};

TEST_F(TaxEditTest, KeyFiltersOfEachKind) {
  const KeyCase cases[] = {
      {ntCurrency, "", "12a3", "123", 1},
      {ntCurrency, "", "1.5", "1", 2},  // no full stop in whole dollars, nor the cents after it
      {ntCurrency, "", "523.75", "523", 3},
      {ntNumeric, "", "12.5", "12", 2},
      {ntCurrency, "125", "-", "-125", 0},                // the minus goes to the front
      {ntCurrency, "125", "--", "-125", 1},               // a second minus is refused
      {ntCurrency, "", "-5", "-5", 0},                    // into an empty text the minus is typed
      {ntCurrency, "", "123456789", "12345678", 1},       // MaxLength 8
      {ntCurrencyCnt, "", "1.2.3", "1.23", 1},            // a second full stop is refused
      {ntCurrencyCnt, "", "1234567", "123456", 1},        // the whole part holds 6 digits
      {ntCurrencyCnt, "123456", ".759", "123456.75", 1},  // then the length limit
      {ntPercentage, "", "1.2.5--", "1.2.5--", 0},        // the percentage has no such rules
      {ntCPI, "", "12.3.4-", "12.34", 2},                 // no minus in a price index
      {ntNumeric, "", "-12", "12", 1},
      {ntDate, "", "01/07/2000x", "01/07/2000", 1},
      {ntTFN, "", "123 456", "123456", 1},
      {ntPhone, "", "(02)", "02", 2},
      {ntNone, "", "a|~ ", "a| ", 1},  // the general set has no tilde
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " typing '" + c.typed + "'");
    edit->SetNumericType(c.kind);
    Enter();
    edit->SetText(c.start);
    edit->SetSelStart(static_cast<int>(edit->Text().size()));
    TDialogScript::Clear();
    vcltest::Type(c.typed);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(TDialogScript::Beeps(), c.beeps);
    edit->SetText("");
  }
}

// In an edit without decimals the digits after a refused full stop are
// refused until Backspace or the edit is left, never joined to the dollars.
TEST_F(TaxEditTest, DigitsAfterARefusedFullStopStayOut) {
  edit->SetNumericType(ntCurrency);
  Enter();
  vcltest::Type("523.75");
  EXPECT_EQ(edit->Text(), "523");
  vcltest::Press(VK_BACK);
  vcltest::Type("4");
  EXPECT_EQ(edit->Text(), "524");
  vcltest::Type(".9");
  other->SetFocus();
  EXPECT_EQ(edit->NumValue(), 524);
  Enter();
  edit->SetSelStart(static_cast<int>(edit->Text().size()));
  vcltest::Type("1");
  EXPECT_EQ(edit->Text(), "5241");
  // With cents the full stop and its digits are taken.
  edit->SetNumericType(ntCurrencyCnt);
  Enter();
  edit->SetText("");
  vcltest::Type("523.75");
  EXPECT_EQ(edit->Text(), "523.75");
}

TEST_F(TaxEditTest, EmptyCharacterSetAndControlKeys) {
  // A new edit: ntNone with an empty set takes every key.
  Enter();
  vcltest::Type("~^|{}");
  EXPECT_EQ(edit->Text(), "~^|{}");
  EXPECT_EQ(TDialogScript::Beeps(), 0);
  // Backspace passes unfiltered.
  vcltest::Press(VK_BACK);
  EXPECT_EQ(edit->Text(), "~^|{");

  // With an empty set any other kind refuses every printable key.
  edit->SetNumericType(ntNumeric);
  edit->SetValidChars("");
  edit->SetText("");
  vcltest::Type("12");
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(TDialogScript::Beeps(), 2);
}

// ------------------------------------------------------------ dates

struct DateCase {
  const char* typed;
  const char* shown;  // empty: refused
};

TEST_F(TaxEditTest, DateEntriesWithTodayIn2001) {
  const DateCase cases[] = {
      {"010700", "01/07/2000"},
      {"311299", "31/12/1999"},
      {"1/7/2000", "01/07/2000"},
      {"01072000", "01/07/2000"},
      {"010712", "01/07/1912"},
      {"010711", "01/07/2011"},
      {"1/7", "01/07/2001"},
      {"29/2/2000", "29/02/2000"},
      {"310201", ""},   // 31 February
      {"0107200", ""},  // seven digits stay as typed
      {"290201", ""},   // 2001 is no leap year
      {"1/7/2000/", "01/07/2000"},
      {"1/7/2000/1", ""},
  };
  edit->SetNumericType(ntDate);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed ") + c.typed);
    edit->SetText("");
    other->SetFocus();  // a refused date held the focus
    TDialogScript::Clear();
    exits = 0;
    const bool refused = std::string(c.shown).empty();
    if (refused) TDialogScript::Answer(mrOk);
    TypeAndLeave(c.typed);
    if (refused) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"The date must be in dd/mm/yyyy format !"});
      EXPECT_EQ(TDialogScript::Beeps(), 1);
      EXPECT_TRUE(Held());
      EXPECT_EQ(exits, 0);
      EXPECT_EQ(edit->SelLength(), static_cast<int>(edit->Text().size()));  // the whole text selected
      EXPECT_EQ(edit->Text(), c.typed);
    } else {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(edit->Text(), c.shown);
      EXPECT_FALSE(Held());
      EXPECT_EQ(exits, 1);
    }
  }
  EXPECT_EQ(ShortDateFormat, "dd/mm/yyyy");
}

TEST_F(TaxEditTest, EmptyDateClearsAndLeavesEvenWhenMandatory) {
  edit->SetNumericType(ntDate);
  TypeAndLeave("010700");
  ASSERT_EQ(edit->Text(), "01/07/2000");
  // Emptied again: the date goes, no message.
  Enter();
  edit->SetText("");
  other->SetFocus();
  EXPECT_EQ(edit->Text(), "");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(exits, 2);

  // Mandatory: the message and the focus back, yet the exit completes.
  edit->SetMandatory(true);
  TDialogScript::Answer(mrOk);
  Enter();
  edit->SetText("/  /");
  other->SetFocus();
  EXPECT_EQ(Messages(), std::vector<std::string>{"This field is mandatory and MUST be completed"});
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(exits, 3);
  EXPECT_TRUE(Held());
}

// ------------------------------------------------------------ identifiers

TEST_F(TaxEditTest, TaxFileNumberExitCheck) {
  edit->SetNumericType(ntTFN);
  TDialogScript::Answer(mrOk);
  TypeAndLeave("123456789");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Tax File Number (TFN)"});
  EXPECT_EQ(TDialogScript::Beeps(), 1);
  EXPECT_TRUE(Held());
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(edit->SelLength(), 9);
  // Held, the edit shows that it has the cursor.
  EXPECT_EQ(edit->Color(), RGB(255, 0, 0));
  EXPECT_EQ(edit->Font()->Color(), clWhite);

  // Corrected: grouped on the way out.
  edit->SetText("123456782");
  other->SetFocus();
  EXPECT_EQ(edit->Text(), "123 456 782");
  EXPECT_EQ(exits, 1);
  // Entering drops the grouping blanks.
  edit->SetFocus();
  EXPECT_EQ(edit->Text(), "123456782");
  other->SetFocus();

  // An empty number is not checked.
  edit->SetFocus();
  edit->SetText("");
  other->SetFocus();
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(TaxEditTest, BusinessNumberExitCheck) {
  edit->SetNumericType(ntABN);
  TDialogScript::Answer(mrOk);
  TypeAndLeave("51824753557");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Australian Business Number (ABN)"});
  EXPECT_EQ(TDialogScript::Beeps(), 1);
  EXPECT_TRUE(Held());

  edit->SetText("51824753556");
  other->SetFocus();
  EXPECT_EQ(edit->Text(), "51 824 753 556");
  EXPECT_EQ(exits, 1);

  edit->SetFocus();
  edit->SetText("");
  other->SetFocus();
  EXPECT_EQ(exits, 2);
  EXPECT_EQ(Messages().size(), 1u);
}

// ------------------------------------------------------------ exit checks

TEST_F(TaxEditTest, NumberExitChecksHoldTheUser) {
  edit->SetNumericType(ntNumeric);
  edit->SetMandatory(true);
  edit->SetValidate(true);
  edit->SetMinVal(0);
  edit->SetMaxVal(365);

  TDialogScript::Answer(mrOk);
  TypeAndLeave("");
  EXPECT_EQ(Messages(), std::vector<std::string>{"This field is mandatory and MUST be completed"});
  EXPECT_TRUE(Held());

  TDialogScript::Clear();
  TDialogScript::Answer(mrOk);
  vcltest::Type("366");
  vcltest::Press(VK_TAB);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Value must be between 0 and 365"});
  EXPECT_TRUE(Held());
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 3);

  // Pasted text is not filtered by the keys; the exit catches it.
  TDialogScript::Clear();
  TDialogScript::Answer(mrOk);
  Clipboard()->SetAsText("1a");
  vcltest::Press('V', TShiftState{ssCtrl});
  EXPECT_EQ(edit->Text(), "1a");
  other->SetFocus();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Result contains invalid characters"});
  EXPECT_TRUE(Held());
  EXPECT_EQ(exits, 0);

  edit->SetText("365");
  vcltest::Press(VK_TAB);
  EXPECT_FALSE(Held());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(edit->NumValue(), 365);
}

TEST_F(TaxEditTest, PercentageWithTwoDecimalPointsIsHeldNotRaised) {
  edit->SetNumericType(ntPercentage);
  edit->SetDecimals(1);
  TypeAndLeave("7.5");
  ASSERT_EQ(edit->Text(), "7.5%");

  TDialogScript::Answer(mrOk);
  Enter();
  edit->SetText("");
  vcltest::Type("1.2.5");
  EXPECT_NO_THROW(other->SetFocus());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Result contains invalid characters"});
  EXPECT_TRUE(Held());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(edit->Text(), "1.2.5");
  EXPECT_EQ(edit->NumValue(), 7.5L);  // the value read last stays
}

TEST_F(TaxEditTest, OtherKindsLeaveWithoutChecks) {
  for (TNumericType kind : {ntNone, ntSpecial, ntPCode}) {
    edit->SetNumericType(kind);
    edit->SetMandatory(true);
    edit->SetText("");
    exits = 0;
    TypeAndLeave("");
    EXPECT_EQ(exits, 1);
  }
  EXPECT_TRUE(Messages().empty());
}

// ------------------------------------------------------------ focus

TEST_F(TaxEditTest, EnteringTurnsRedAndShowsRawText) {
  edit->SetNumericType(ntCurrencyCnt);
  edit->SetNumValue(1234.5L);
  ASSERT_EQ(edit->Text(), "1234.50");
  EXPECT_EQ(edit->Alignment(), taRightJustify);
  Enter();
  EXPECT_EQ(edit->Text(), "1234.50");
  EXPECT_EQ(edit->Color(), static_cast<TColor>(0x0000FF));
  EXPECT_EQ(edit->Font()->Color(), clWhite);
  EXPECT_EQ(edit->Alignment(), taLeftJustify);
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 0);
  other->SetFocus();
  EXPECT_EQ(edit->Color(), clWindow);
  EXPECT_EQ(edit->Font()->Color(), clBlack);
  EXPECT_EQ(edit->Alignment(), taRightJustify);

  edit->SetNumericType(ntPercentage);
  edit->SetDecimals(1);
  edit->SetNumValue(12.5L);
  ASSERT_EQ(edit->Text(), "12.5%");
  Enter();
  EXPECT_EQ(edit->Text(), "12.5");

  // Without ChangeFocusColor the colours stay.
  other->SetFocus();
  edit->SetChangeFocusColor(false);
  Enter();
  EXPECT_EQ(edit->Color(), clWindow);
  other->SetFocus();
}

// ------------------------------------------------------------ painting

// The leftmost column inside the frame with a pixel of the text colour.
int FirstTextColumn(TTaxEdit* edit, TColor textColor) {
  auto bmp = vcltest::Render(edit);
  const TColor want = ColorToRGB(textColor);
  for (int x = 1; x < bmp->Width() - 1; ++x)
    for (int y = 1; y < bmp->Height() - 1; ++y) {
      const TColor p = bmp->Canvas()->Pixel(x, y);
      if (std::abs(GetRValue(p) - GetRValue(want)) < 80 && std::abs(GetGValue(p) - GetGValue(want)) < 80 &&
          std::abs(GetBValue(p) - GetBValue(want)) < 80)
        return x;
    }
  return -1;
}

TEST_F(TaxEditTest, PaintsItsOwnTextWithItsAlignmentWithoutTheFocus) {
  edit->SetNumericType(ntCurrency);
  edit->SetNumValue(125);
  const int right = FirstTextColumn(edit, clBlack);
  EXPECT_GT(right, edit->Width() / 2);
  auto bmp = vcltest::Render(edit);
  EXPECT_EQ(bmp->Canvas()->Pixel(0, 0), ColorToRGB(clWindowFrame));
  EXPECT_EQ(bmp->Canvas()->Pixel(edit->Width() / 2, edit->Height() / 2), ColorToRGB(clWindow));

  edit->SetAlignment(taLeftJustify);
  const int left = FirstTextColumn(edit, clBlack);
  EXPECT_GE(left, 3);
  EXPECT_LT(left, 10);

  // With the focus: red, white text, left-aligned.
  edit->SetAlignment(taRightJustify);
  Enter();
  auto focused = vcltest::Render(edit);
  EXPECT_EQ(focused->Canvas()->Pixel(edit->Width() - 5, edit->Height() / 2), static_cast<TColor>(0x0000FF));
  EXPECT_LT(FirstTextColumn(edit, clWhite), edit->Width() / 2);
  other->SetFocus();
}

// ------------------------------------------------------------ properties

TEST_F(TaxEditTest, ValidCharsItemsAndBadItems) {
  EXPECT_EQ(std::string(GeneralValidChars).size(), 66u);
  EXPECT_EQ(std::string(NameValidChars).size(), 64u);
  EXPECT_EQ(std::string(TextValidChars).size(), 56u);

  edit->SetValidChars(TextValidChars);
  const std::string text_set = SetText(edit->CharSet());
  EXPECT_NE(text_set.find(','), std::string::npos);
  EXPECT_NE(text_set.find('*'), std::string::npos);
  EXPECT_EQ(text_set.find('#'), std::string::npos);
  EXPECT_EQ(text_set.size(), 26u * 2 + 10 + 21);

  edit->SetValidChars(GeneralValidChars);
  EXPECT_TRUE(edit->CharSet().test('|'));
  EXPECT_TRUE(edit->CharSet().test('\\'));
  edit->SetValidChars(NameValidChars);
  EXPECT_FALSE(edit->CharSet().test('|'));

  edit->SetValidChars(",..0");  // a range that starts at the comma
  EXPECT_EQ(SetText(edit->CharSet()), ",-./0");
  edit->SetValidChars("Y, ,N");
  EXPECT_EQ(SetText(edit->CharSet()), " NY");

  TDialogScript::Answer(mrOk);
  edit->SetValidChars("0-9");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Bad ValidChars property 0-9 !"});
  EXPECT_TRUE(edit->CharSet().none());

  std::string long_items;
  for (int i = 0; i < 75; ++i) long_items += "x,";
  edit->SetValidChars(long_items);
  EXPECT_EQ(edit->ValidChars().size(), 100u);
}

TEST_F(TaxEditTest, KindAndDataTypeRules) {
  edit->SetNumericType(ntCurrency);
  EXPECT_EQ(edit->MaxLength, 8);
  EXPECT_EQ(edit->Decimals(), 0);
  EXPECT_EQ(edit->Alignment(), taRightJustify);
  EXPECT_EQ(edit->ValidChars(), "-,0..9");

  // Assigning the same kind applies nothing; forcing it applies the rule again.
  edit->MaxLength = 3;
  edit->SetDecimals(2);
  edit->SetNumericType(ntCurrency);
  EXPECT_EQ(edit->MaxLength, 3);
  edit->ForceNumericType(ntCurrency);
  EXPECT_EQ(edit->MaxLength, 8);
  EXPECT_EQ(edit->Decimals(), 0);

  edit->SetNumericType(ntCurrencyCnt);
  EXPECT_EQ(edit->ValidChars(), "-,0..9,.");
  EXPECT_EQ(edit->MaxLength, 9);
  edit->SetNumericType(ntDate);
  EXPECT_EQ(edit->ValidChars(), "0..9,/");
  EXPECT_EQ(edit->MaxLength, 10);
  EXPECT_EQ(edit->Alignment(), taLeftJustify);

  edit->SetCorvathDataType(cvQuestion);
  EXPECT_EQ(edit->MaxLength, 1);
  EXPECT_EQ(edit->ValidChars(), "Y, ,N");
  edit->SetCorvathDataType(cvDollarCents);
  EXPECT_EQ(edit->Decimals(), 2);
  EXPECT_EQ(edit->Alignment(), taRightJustify);
  EXPECT_EQ(edit->ValidChars(), ".,0..9");
  edit->SetCorvathDataType(cvNone);  // changes nothing
  EXPECT_EQ(edit->Decimals(), 2);
  EXPECT_EQ(edit->ValidChars(), ".,0..9");

  // Dates: the bounds clamp DateValue; ValidateDate always reads false.
  edit->SetDateValue(40000);
  edit->SetMaxDate(37000);
  EXPECT_EQ(edit->DateValue(), 37000);
  edit->SetMinDate(38000);
  EXPECT_EQ(edit->DateValue(), 38000);
  edit->SetValidateDate(true);
  EXPECT_FALSE(edit->ValidateDate());

  // Validate re-displays a value out of range, without a message.
  edit->SetNumericType(ntCurrencyCnt);
  edit->SetText("12.345");
  edit->SetMaxVal(10);
  edit->SetValidate(true);
  EXPECT_EQ(edit->Text(), "12.35");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TaxEditTest, NewEditValues) {
  EXPECT_EQ(edit->NumericType(), ntNone);
  EXPECT_EQ(edit->CorvathDataType(), cvAddressText);
  EXPECT_EQ(edit->ValidChars(), "");
  EXPECT_TRUE(edit->UseRounding());
  EXPECT_TRUE(edit->ChangeFocusColor());
  EXPECT_FALSE(edit->AutoSize);
  EXPECT_TRUE(edit->AutoSelect);
  EXPECT_EQ(edit->Alignment(), taLeftJustify);
  EXPECT_EQ(edit->Font()->Name(), "Arial");
  EXPECT_EQ(edit->Font()->Size(), 10);
  EXPECT_EQ(NegCurrFormat, 1);
}

// Page descriptions write the properties in published order and leave out
// those equal to their declared defaults.
TEST_F(TaxEditTest, PageDescriptionsApplyTheRulesInPublishedOrder) {
  const std::string page =
      "object Page: TForm\n"
      "  object Amount: TTaxEdit\n"
      "    Decimals = 2\n"
      "    MaxLength = 3\n"
      "    NumericType = ntCurrency\n"
      "    ValidChars = '-,0..9'\n"
      "    CorvathDataType = cvDollar\n"
      "  end\n"
      "  object Address: TTaxEdit\n"
      "    Alignment = taLeftJustify\n"
      "    Decimals = 2\n"
      "    MaxLength = 5\n"
      "    ValidChars = '0..9'\n"
      "    CorvathDataType = cvAddressText\n"
      "  end\n"
      "  object Plain: TTaxEdit\n"
      "    Decimals = 0\n"
      "    MaxVal = 365\n"
      "    MinVal = 0\n"
      "    NumericType = ntNumeric\n"
      "    ValidChars = '0..9,/'\n"
      "    Mandatory = True\n"
      "  end\n"
      "  object Scrambled: TTaxEdit\n"
      "    CorvathDataType = cvDollar\n"
      "    ValidChars = '-,0..9'\n"
      "    NumericType = ntCurrency\n"
      "    MaxLength = 3\n"
      "    NumValue = 1250\n"
      "    Decimals = 2\n"
      "  end\n"
      "end\n";
  auto* root = CreateNew<TForm>(Application);
  TReader reader(root, nullptr);
  reader.ReadRoot(page);

  auto* amount = vcltest::Find<TTaxEdit>("Amount", root);
  EXPECT_EQ(amount->MaxLength, 8);
  EXPECT_EQ(amount->Decimals(), 0);
  EXPECT_EQ(amount->Alignment(), taRightJustify);
  EXPECT_EQ(amount->ValidChars(), "0..9");
  EXPECT_EQ(amount->CorvathDataType(), cvDollar);

  // cvAddressText is the value of creation: stating it changes nothing.
  auto* address = vcltest::Find<TTaxEdit>("Address", root);
  EXPECT_EQ(address->Decimals(), 2);
  EXPECT_EQ(address->MaxLength, 5);
  EXPECT_EQ(address->Alignment(), taLeftJustify);
  EXPECT_EQ(address->ValidChars(), "0..9");

  // A data type designed as cvNone is omitted: the creation value stays,
  // without its rule, and the stated set holds.
  auto* plain = vcltest::Find<TTaxEdit>("Plain", root);
  EXPECT_EQ(plain->CorvathDataType(), cvAddressText);
  EXPECT_EQ(plain->ValidChars(), "0..9,/");
  EXPECT_TRUE(plain->Mandatory());
  EXPECT_EQ(plain->MaxVal(), 365);

  // Written in another order, the assignments still follow the published one.
  auto* scrambled = vcltest::Find<TTaxEdit>("Scrambled", root);
  EXPECT_EQ(scrambled->MaxLength, 8);
  EXPECT_EQ(scrambled->Decimals(), 0);
  EXPECT_EQ(scrambled->Alignment(), taRightJustify);
  EXPECT_EQ(scrambled->ValidChars(), "0..9");
  EXPECT_EQ(scrambled->Text(), "1250");

  // The published order as page descriptions write it.
  const auto& order = TaxEditPublishedProperties();
  const auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  EXPECT_LT(at("Decimals"), at("MaxLength"));
  EXPECT_LT(at("MaxLength"), at("NumericType"));
  EXPECT_LT(at("NumericType"), at("ValidChars"));
  EXPECT_LT(at("ValidChars"), at("CorvathDataType"));
  // Every one of them is known to the loader.
  const TClassInfo* info = TClassRegistry::Instance().Find("TTaxEdit");
  ASSERT_NE(info, nullptr);
  for (const auto& name : order) {
    if (name == "Font") continue;  // written as Font.Name, Font.Size ...
    EXPECT_NE(info->FindProperty(name), nullptr) << name;
  }
}

// A disabled edit (a date edit of the spouse page) looks disabled: grey
// ground and grey text, as the system's edits.
TEST_F(TaxEditTest, ADisabledEditDrawsGreyed) {
  edit->SetText("01/07/2000");
  other->SetFocus();
  const auto enabled = vcltest::Render(edit);
  edit->SetEnabled(false);
  const auto disabled = vcltest::Render(edit);
  EXPECT_EQ(enabled->Canvas()->Pixel(edit->Width() - 3, 2), ColorToRGB(clWindow));
  EXPECT_EQ(disabled->Canvas()->Pixel(edit->Width() - 3, 2), ColorToRGB(clBtnFace));
}

}  // namespace

}  // namespace taxedit_test
