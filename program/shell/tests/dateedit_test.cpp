// The popup date edit: its defaults, "+" and "-", the date format and
// the button.
#include "program/shell/dateedit.h"

#include <gtest/gtest.h>

#include "platform/vcl/vcl.h"
#include "program/shell/components.h"

namespace dateedit_test {

namespace {

class TDateEditForm : public TForm {
 public:
  using TForm::TForm;
};

// The edit depends on the date format and the clock, which are process-wide, so both are pinned
// before each test and put back after it. Otherwise results would change with the day and with the
// tests run before.
class DateEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    RestoreDefaultFormatSettings();
    ShortDateFormat = "dd/mm/yy";
    DateSeparator = '/';
    win32clock::UseVirtualClock(2001, 2, 28, 9, 0, 0);
    form = CreateNew<TForm>(Application);
    edit = new TEsDateEdit(form);
    edit->SetParent(form);
    edit->SetBounds(0, 0, 120, 21);
  }
  void TearDown() override {
    form->Free();
    Application->Reset();
    RestoreDefaultFormatSettings();
    win32clock::UseRealClock();
  }
  // Takes the character by value, so what the edit does to it is lost; tests that check for a
  // refused key call DoKeyPress with a variable of their own.
  void Key(char c) { edit->DoKeyPress(c); }
  TForm* form = nullptr;
  TEsDateEdit* edit = nullptr;
};

TEST_F(DateEditTest, DefaultsAtCreation) {
  EXPECT_TRUE(edit->AllowIncDec);
  EXPECT_FALSE(edit->ForceCentury);
  EXPECT_EQ(edit->PopupCalHeight, 140);
  EXPECT_EQ(edit->PopupCalWidth, 220);
  EXPECT_EQ(edit->PopupCalFont()->Name(), "Arial");
  EXPECT_EQ(edit->PopupCalFont()->Height(), edit->Font()->Height());
  EXPECT_EQ(edit->Version(), "1.08");
  EXPECT_TRUE(edit->ShowButton());
  EXPECT_TRUE(edit->Button()->Visible());
}

TEST_F(DateEditTest, PlusAndMinusMoveTheDateAcrossMonthAndYearEnds) {
  struct Case {
    std::string text;
    char key;
    std::string expected;
  };
  // 01/03/00 going back to 29/02/00 shows that 00 is read as 2000, as 1900 had no 29 February. The
  // blank mask counts as no date too: today, 28/02/01, less one day is 27/02/01.
  const std::vector<Case> cases{
      {"31/12/00", '+', "01/01/01"}, {"01/01/01", '-', "31/12/00"},
      {"28/02/01", '+', "01/03/01"}, {"01/03/00", '-', "29/02/00"},
      {"15/06/01", '+', "16/06/01"}, {"", '+', "01/03/01"},  // no date counts as today (28/02/2001)
      {"  /  /  ", '-', "27/02/01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + c.key);
    edit->SetText(c.text);
    // Cleared after SetText so that a true flag below can only come from the key.
    edit->Modified = false;
    Key(c.key);
    EXPECT_EQ(edit->Text(), c.expected);
    EXPECT_TRUE(edit->Modified);
  }
}

TEST_F(DateEditTest, ForceCenturyWidensATwoDigitYear) {
  edit->ForceCentury = true;
  EXPECT_EQ(edit->DateFormat(), "dd/mm/yyyy");
  edit->SetText("31/12/00");
  Key('+');
  EXPECT_EQ(edit->Text(), "01/01/2001");
  // DateFormat follows the current ShortDateFormat, so the same edit picks up the change; a year
  // already of four digits is left alone.
  ShortDateFormat = "d/m/yyyy";
  EXPECT_EQ(edit->DateFormat(), "d/m/yyyy");
  edit->ForceCentury = false;
  ShortDateFormat = "dd/mm/yy";
  EXPECT_EQ(edit->DateFormat(), "dd/mm/yy");
}

TEST_F(DateEditTest, WithoutIncDecThePlusKeyIsLeftToTheEdit) {
  edit->AllowIncDec = false;
  edit->SetText("15/06/01");
  char c = '+';
  edit->DoKeyPress(c);
  EXPECT_EQ(c, '+');
  EXPECT_EQ(edit->Text(), "15/06/01");
}

TEST_F(DateEditTest, OtherKeysAreFilteredAsInTheDataEntryEdit) {
  edit->SetValidChars("0..9,/");
  edit->SetText("15/06/01");
  char c = 'x';
  edit->DoKeyPress(c);
  EXPECT_EQ(c, 0);  // refused
  // DoKeyPress only passes or refuses the key and inserts nothing: after the accepted '7' the text
  // is still 15/06/01, which '+' turns into 16/06/01.
  c = '7';
  edit->DoKeyPress(c);
  EXPECT_EQ(c, '7');
  Key('+');  // not in the character set, still moves the date
  EXPECT_EQ(edit->Text(), "16/06/01");
}

TEST_F(DateEditTest, ButtonAndAltDownAskForThePopup) {
  edit->Button()->Click();
  EXPECT_EQ(edit->PopupRequests(), 1);
  WORD key = VK_DOWN;
  edit->DoKeyDown(key, TShiftState({ssAlt}));
  EXPECT_EQ(key, 0);
  EXPECT_EQ(edit->PopupRequests(), 2);
  // The handled key came back as 0, so it has to be set again. Down without Alt leaves the count
  // at 2.
  key = VK_DOWN;
  edit->DoKeyDown(key, TShiftState());
  EXPECT_EQ(edit->PopupRequests(), 2);
  edit->SetShowButton(false);
  EXPECT_FALSE(edit->Button()->Visible());
  // The button stays at the right end.
  edit->SetBounds(0, 0, 200, 25);
  // The edit grew from 120 to 200 wide while the button was hidden, so the button's place is kept
  // up even when it cannot be seen.
  EXPECT_EQ(edit->Button()->Left() + edit->Button()->Width(), edit->ClientWidth());
}

TEST_F(DateEditTest, FormResourcesPlaceIt) {
  // Registered under the class name of the form, before Create builds that form from it.
  RegisterResource("FORM", "TDateEditForm",
                   "object DateEditForm: TDateEditForm\n"
                   "  object EsDateEdit1: TEsDateEdit\n"
                   "    Tag = 741\n"
                   "    Text = '  /  /  '\n"
                   "    AllowIncDec = False\n"
                   "    ForceCentury = True\n"
                   "    PopupCalHeight = 150\n"
                   "    WeekStarts = dtMonday\n"
                   "    ShowButton = False\n"
                   "  end\n"
                   "end\n");
  auto* f = Create<TDateEditForm>(Application);
  auto* e = dynamic_cast<TEsDateEdit*>(f->FindComponent("EsDateEdit1"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Tag, 741);
  EXPECT_EQ(e->Text(), "  /  /  ");
  EXPECT_FALSE(e->AllowIncDec);
  EXPECT_TRUE(e->ForceCentury);
  EXPECT_EQ(e->PopupCalHeight, 150);
  EXPECT_EQ(e->WeekStarts, dtMonday);
  EXPECT_FALSE(e->ShowButton());
  f->Free();
}

}  // namespace

}  // namespace dateedit_test
