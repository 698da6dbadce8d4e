// The welcome and getting-started pages driven headless through the frame,
// as a new user meets them: a new return created in an empty folder, the
// personal details filled in, the return saved and opened again; and the
// refusals of the pages' checks with their messages.
#include <filesystem>
#include <fstream>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/returnfile.h"
#include "program/engine/textutil.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/shell_test.h"

namespace welcome_test {

namespace {

constexpr const char* kTfn = "123456782";  // a valid tax file number

class WelcomeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearPageClassNames();
    RegisterPageDispatchTable();
    RegisterWelcomePages();
    ReturnFileName.clear();
    SetReturnFileErrorHook([this](const std::string& text) { fileErrors.push_back(text); });
  }
  void TearDown() override {
    SetReturnFileErrorHook(nullptr);
    ShellTest::TearDown();
    ClearPageClassNames();
    ReturnFileName.clear();
  }

  template <class T = TTaxEdit>
  T* Control(const std::string& name) const {
    return vcltest::Find<T>(name, CurPage);
  }
  // Types into a control as the user would: focus, then keys.
  void Enter(const std::string& name, const std::string& text) {
    auto* edit = Control<TWinControl>(name);
    edit->SetFocus();
    vcltest::Type(text);
  }
  // A jump that skips the leave check of the page shown (as Prev does).
  void Jump(int pageIndex) {
    frame->GoingBack = true;
    GoTo(pageIndex);
  }
  void ClickNext() {
    vcltest::Click(frame->BtnNext);
    Application->ProcessMessages();
  }
  std::string ClassShown() const { return CurPage != nullptr ? std::string(CurPage->ClassName()) : ""; }
  // The text of the last dialog shown; empty when none was.
  static std::string LastDialog() {
    const auto shown = TDialogScript::Shown();
    return shown.empty() ? std::string() : shown.back().Text;
  }

  std::vector<std::string> fileErrors;
};

// ---------------------------------------------------------------- the whole way

TEST_F(WelcomeTest, ANewUserCreatesAReturnFillsTheDetailsAndFindsThemAgain) {
  ASSERT_TRUE(std::filesystem::is_empty(dir_));
  GoTo(0);  // no return files here: "Starting a new tax return"
  ASSERT_EQ(ClassShown(), "TWelcome0a");
  EXPECT_EQ(frame->TitleLabel->Caption(), "Starting a new tax return");
  EXPECT_FALSE(frame->BtnPrev->Visible());
  EXPECT_TRUE(frame->BtnIntHelp->Visible());  // the frame shows More again
  EXPECT_EQ(Control("TaxEdit2")->Hint, "Your TFN can be found on your last notice of assessment");
  EXPECT_TRUE(frame->FImage->Visible());  // a data entry page

  Enter("TaxEdit1", "smith01");
  Enter("TaxEdit2", kTfn);
  ClickNext();
  ASSERT_EQ(Shown(), 3) << LastDialog();
  const std::string path = dir_ + "/SMITH01.TAX";
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ReturnFileName, path);
  EXPECT_EQ(GetFieldStr(930), "SMITH01");  // the name box takes capitals
  EXPECT_EQ(FilterChars(GetFieldStr(1), DigitChars()), kTfn);
  EXPECT_FALSE(frame->BtnPrev->Visible());

  // The introduction, then the getting-started pages.
  for (int expected : {4, 5, 6, 7, 101, 102}) {
    ClickNext();
    ASSERT_EQ(Shown(), expected);
  }
  EXPECT_EQ(ClassShown(), "TWelcome06b");
  EXPECT_EQ(FilterChars(Control("TaxEdit4")->Text(), DigitChars()), kTfn);  // the number given at the start
  auto* titles = Control<TComboBox>("TitleComboBox1");
  EXPECT_EQ(titles->Items()->Count(), 116);
  EXPECT_EQ(titles->ItemIndex(), -1);
  titles->SetFocus();
  vcltest::Type("mrs");
  ASSERT_EQ(titles->Text(), "Mrs");
  Enter("TaxEdit1", "O'Brien-Smith");
  Enter("TaxEdit2", "Mary");
  Enter("TaxEdit5", "Anne Louise");
  Enter("TaxEdit3", "15/03/1960");
  vcltest::Click(Control<TRadioButton>("RadioButton2"));
  ClickNext();
  ASSERT_EQ(Shown(), 103) << LastDialog();

  Enter("Surname", "  Smith  ");
  ClickNext();
  ASSERT_EQ(Shown(), 104);
  Enter("TaxEdit1", "Unit 4");
  Enter("TaxEdit2", "12 King Street");
  Enter("TaxEdit3", "Newtown");
  Enter("TaxEdit4", "n");  // the state from its first letter
  EXPECT_EQ(Control("TaxEdit4")->Text(), "NSW");
  Enter("TaxEdit5", "2042");
  Enter("TaxEdit7", "02");
  Enter("TaxEdit8", "95551234");
  vcltest::Click(Control<TCheckBox>("CheckBox1"));
  ClickNext();
  ASSERT_EQ(Shown(), 105);
  Enter("TaxEdit1", "7 Hill Road");
  Enter("TaxEdit3", "Katoomba");
  Enter("TaxEdit4", "N");
  Enter("TaxEdit5", "2780");
  ClickNext();
  ASSERT_EQ(Shown(), 106);
  Enter("TaxEdit1", "Smith");
  Enter("TaxEdit2", "John");
  Enter("TaxEdit3", "Paul");
  Enter("TaxEdit6", "02/02/1958");
  Enter("TaxEdit4", "01/09/2000");
  Enter("TaxEdit5", "30/06/2001");
  ClickNext();
  ASSERT_EQ(Shown(), 107) << LastDialog();
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_FALSE(frame->BtnNext->Visible());
  EXPECT_TRUE(frame->QImage->Visible());  // a question
  Yes();
  ASSERT_EQ(Shown(), 108);
  Yes();
  ASSERT_EQ(Shown(), 109);
  Enter("TaxEdit1", "01/09/2000");
  ClickNext();
  ASSERT_EQ(Shown(), 201) << LastDialog();  // on to the must-lodge section

  GoTo(214);
  ASSERT_EQ(ClassShown(), "TWelcome06K");
  No();
  ASSERT_EQ(Shown(), 301);
  GoTo(302);
  ASSERT_EQ(ClassShown(), "TWelcome06l");
  Enter("TaxEdit1", "062000");
  Enter("TaxEdit2", "12 34'56");  // blanks and apostrophes are dropped
  EXPECT_EQ(Control("TaxEdit2")->Text(), "123456");
  Enter("TaxEdit3", "M A Smith");
  GoTo(303);  // leaving frees the page

  frame->SavePageToStore();
  ASSERT_TRUE(SaveReturnFile(ReturnFileName, ReturnKeyOfStore()));
  ASSERT_TRUE(fileErrors.empty()) << fileErrors.front();

  // Open it again, as Open does, with the number asked for.
  ClearFieldStore();
  ASSERT_TRUE(LoadReturnFile(path, TReturnKey(kTfn)));
  ASSERT_TRUE(fileErrors.empty()) << fileErrors.front();

  const std::vector<std::pair<int, std::string>> texts = {
      {930, "SMITH01"},        {6, "MRS"},          {7, "O'Brien-Smith"}, {576, "Mary"},       {577, "Anne Louise"},
      {8, "Mary Anne Louise"}, {27, "15/03/1960"},  {384, "Smith"},       {11, "Unit 4"},      {12, "12 King Street"},
      {13, "Newtown"},         {14, "NSW"},         {15, "2042"},         {28, "02"},          {29, "95551234"},
      {21, "7 Hill Road"},     {23, "Katoomba"},    {24, "NSW"},          {25, "2780"},        {262, "Smith"},
      {580, "John"},           {581, "Paul"},       {263, "John Paul"},   {265, "02/02/1958"}, {268, "01/09/2000"},
      {269, "30/06/2001"},     {513, "01/09/2000"}, {35, "062000"},       {36, "123456"},      {37, "M A Smith"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(GetFieldStr(id), text) << "field " << id;
  EXPECT_EQ(FilterChars(GetFieldStr(1), DigitChars()), kTfn);
  EXPECT_TRUE(GetFieldStr(515).empty());
  for (int id : {5, 10, 18, 20, 2, 32, 34}) EXPECT_TRUE(FieldChecked(id)) << "field " << id;
  for (int id : {4, 9, 17, 19, 3, 30, 33, 266, 267}) EXPECT_FALSE(FieldChecked(id)) << "field " << id;

  // The pages show the values again.
  GoTo(102);
  EXPECT_EQ(Control<TComboBox>("TitleComboBox1")->Text(), "Mrs");
  EXPECT_TRUE(Control<TRadioButton>("RadioButton2")->Checked());
  EXPECT_FALSE(Control<TRadioButton>("RadioButton1")->Checked());
  EXPECT_EQ(Control("TaxEdit1")->Text(), "O'Brien-Smith");
  EXPECT_EQ(Control("TaxEdit3")->Text(), "15/03/1960");
  GoTo(106);
  EXPECT_FALSE(Control<TCheckBox>("CheckBox1")->Checked());
  EXPECT_TRUE(Control("TaxEdit4")->Enabled());
  EXPECT_EQ(Control("TaxEdit4")->Text(), "01/09/2000");
}

// ---------------------------------------------------------------- new return

TEST_F(WelcomeTest, TheNewReturnCheckRefusesWithItsMessages) {
  struct Case {
    const char* name;
    const char* tfn;
    const char* message;
  };
  const Case cases[] = {
      {"", kTfn, "Filename must be entered before continuing"},
      {"SMITH", "", "Tax File Number must be entered before continuing"},
      {"SMITH", " 0 ", "Tax File Number must be entered before continuing"},
      {"SMITH", "000000000", "Tax File Number entered is incorrect"},
      {"SMITH", "000 000 000", "Tax File Number entered is incorrect"},
      {"SMITH", "12345678", "Tax File Number entered must be 9 numbers in length"},
      {"SMITH", "1234567890", "Tax File Number entered must be 9 numbers in length"},
  };
  GoTo(1);
  for (const Case& c : cases) {
    TDialogScript::Clear();
    // The number box's own exit check is not the one tested: the focus is
    // elsewhere when the texts are set.
    Control("TaxEdit2")->SetText("");
    Control("TaxEdit1")->SetFocus();
    Control("TaxEdit1")->SetText(c.name);
    Control("TaxEdit2")->SetText(c.tfn);
    TDialogScript::Answer(mrOk);
    ClickNext();
    EXPECT_EQ(Shown(), 1) << c.tfn;
    EXPECT_EQ(LastDialog(), c.message) << c.name << "/" << c.tfn;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_TRUE(ReturnFileName.empty());
}

TEST_F(WelcomeTest, ABadNameShowsPageOneAgainButKeepsPageTwo) {
  GoTo(1);
  Control("TaxEdit1")->SetText("BAD*NAME");
  Control("TaxEdit2")->SetText(kTfn);
  TDialogScript::Answer(mrOk);
  ClickNext();
  EXPECT_EQ(LastDialog(), "Invalid filename");
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Control("TaxEdit1")->Text(), "BAD*NAME");  // through the store
  EXPECT_TRUE(std::filesystem::is_empty(dir_));

  std::ofstream(dir_ + "/OLD.TAX") << "x";
  Jump(2);
  Control("TaxEdit1")->SetText("SMITH.DOC");
  Control("TaxEdit2")->SetText(kTfn);
  TDialogScript::Answer(mrOk);
  ClickNext();
  EXPECT_EQ(LastDialog(), "File extension must be .TAX");
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(CurStep, 2);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/SMITH.DOC"));
}

TEST_F(WelcomeTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysSo) {
  std::ofstream(dir_ + "/SMITH.TAX") << "an older return";
  ClearPageHistory();
  GoTo(2);
  ASSERT_EQ(ClassShown(), "TWelcome0b");
  EXPECT_TRUE(frame->BtnPrev->Visible());
  Control("TaxEdit1")->SetText("smith");
  Control("TaxEdit2")->SetText("123 456 782");
  TDialogScript::Answer(mrNo);
  ClickNext();
  EXPECT_EQ(LastDialog(), "File exists - Overwrite?");
  EXPECT_EQ(Shown(), 2);
  std::ifstream old(dir_ + "/SMITH.TAX");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "an older return");

  TDialogScript::Answer(mrYes);
  ClickNext();
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(ReturnFileName, dir_ + "/SMITH.TAX");
  EXPECT_EQ(GetFieldStr(930), "smith");
  EXPECT_EQ(GetFieldStr(1), "123 456 782");  // as typed
  EXPECT_EQ(CurStep, 3);

  // The file holds the new return: it opens with the number.
  ClearFieldStore();
  EXPECT_TRUE(LoadReturnFile(dir_ + "/SMITH.TAX", TReturnKey(kTfn)));
  EXPECT_EQ(GetFieldStr(930), "smith");
}

TEST_F(WelcomeTest, ExistingReturnsPageOffersOpenOrNew) {
  std::ofstream(dir_ + "/OLD.TAX") << "x";
  int opens = 0;
  main_->SetMessageHandler(WM_OPENRETURN, [&opens](TMessage&) { ++opens; });
  GoTo(0);
  ASSERT_EQ(ClassShown(), "TWelcome00");
  EXPECT_EQ(frame->TitleLabel->Caption(), "Existing tax returns");
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnNo->Visible());
  EXPECT_FALSE(frame->BtnPrev->Visible());
  ReturnModified = true;
  No();
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(Shown(), 2);
  Prev();
  EXPECT_EQ(Shown(), 0);
  ReturnModified = true;
  Yes();
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(Shown(), 0);
}

// ---------------------------------------------------------------- personal details

TEST_F(WelcomeTest, PersonalDetailsCheck) {
  struct Case {
    const char* tfn;
    const char* birth;
    bool female;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"", "01/01/1970", true, "Tax File Number must be entered before continuing"},
      {"0", "01/01/1970", true, "Tax File Number must be entered before continuing"},
      {kTfn, "", true, "Date of Birth must be entered"},
      {kTfn, "  /  /    ", true, "Date of Birth must be entered"},
      {kTfn, "01/07/2001", true, "Date of Birth cannot be later than end of year"},
      {kTfn, "31/12/1879", true, "Check Date of Birth. Date of Birth entered is invalid."},
      {kTfn, "01/01/1970", false, "Please Select either Male or Female"},
      {kTfn, "30/06/2001", true, ""},
      {kTfn, "01/01/1880", true, ""},
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    Jump(101);
    Jump(102);
    TDialogScript::Clear();
    Control("TaxEdit4")->SetText(c.tfn);
    Control("TaxEdit3")->SetText(c.birth);
    Control<TRadioButton>("RadioButton2")->SetChecked(c.female);
    Control("TaxEdit1")->SetFocus();
    if (*c.message != '\0') TDialogScript::Answer(mrOk);
    ClickNext();
    if (*c.message == '\0') {
      EXPECT_EQ(Shown(), 103) << c.birth << LastDialog();
    } else {
      EXPECT_EQ(Shown(), 102) << c.birth;
      EXPECT_EQ(LastDialog(), c.message);
    }
  }
  // Going back skips the check.
  Jump(102);
  ClearPageHistory();
  PageHistory.push_back(101);
  PageHistory.push_back(102);
  Control("TaxEdit4")->SetText("");
  Control("TaxEdit1")->SetFocus();
  Prev();
  EXPECT_EQ(Shown(), 101);
}

TEST_F(WelcomeTest, TitleAndSexAreStoredByCodeAlsoWhenLeavingByPrev) {
  SetFieldStr(6, "XYZ", true);  // a code of no title
  GoTo(101);
  GoTo(102);
  auto* titles = Control<TComboBox>("TitleComboBox1");
  EXPECT_EQ(titles->ItemIndex(), -1);
  Control("TaxEdit2")->SetText("  Kim ");
  Control<TRadioButton>("RadioButton1")->SetChecked(true);
  Jump(101);  // the page is freed: its destroy handler stores
  EXPECT_EQ(GetFieldStr(6), "");
  EXPECT_TRUE(FieldChecked(4));
  EXPECT_FALSE(FieldChecked(5));
  EXPECT_EQ(GetFieldStr(8), "Kim");

  SetFieldStr(6, "DR", true);
  GoTo(102);
  EXPECT_EQ(Control<TComboBox>("TitleComboBox1")->Text(), Titles[TitleIndex("DR")].Title);
  EXPECT_TRUE(Control<TRadioButton>("RadioButton1")->Checked());
}

TEST_F(WelcomeTest, FamilyNameChangeAndHomeAddressRecordTheirChecks) {
  GoTo(103);
  GoTo(105);  // 103 left with no name: not changed
  EXPECT_TRUE(FieldChecked(9));
  EXPECT_FALSE(FieldChecked(10));
  GoTo(101);  // 105 left with no home address
  EXPECT_TRUE(FieldChecked(19));
  EXPECT_FALSE(FieldChecked(20));
  GoTo(105);
  Control("TaxEdit1")->SetText("1 Main St");
  GoTo(101);
  EXPECT_TRUE(FieldChecked(20));
  EXPECT_FALSE(FieldChecked(19));
}

// ---------------------------------------------------------------- spouse

TEST_F(WelcomeTest, SpouseCheck) {
  const std::string fromOutside =
      "If date from is entered then date from must\r" + std::string(17, ' ') + "be within the current year";
  const std::string toMissing = "If date from is entered then date to must also be entered.\r\r" + std::string(6, ' ') +
                                "If date to is the end of the year enter 30/06/2001";
  const std::string toOutside =
      "If date to is entered then Date To must\r" + std::string(13, ' ') + "be within the current year     ";
  const std::string fromMissing = "If date to is entered then Date from must also be entered.\r\r" +
                                  std::string(6, ' ') + "If date from is the start of the year enter 01/07/2000";
  struct Case {
    const char* from;
    const char* to;
    std::string message;
    const char* focus;
  };
  const Case cases[] = {
      {"01/09/2000", "", toMissing, "TaxEdit5"},
      {"30/06/2000", "01/09/2000", fromOutside, "TaxEdit4"},
      {"01/09/2000", "01/07/2001", toOutside, "TaxEdit5"},
      {"", "01/09/2000", fromMissing, "TaxEdit4"},
      {"  /  /    ", "01/09/2000", fromMissing, "TaxEdit4"},
      {"30/06/2001", "01/07/2000", "", nullptr},  // the order is not checked
      {"", "", "", nullptr},
  };
  for (const Case& c : cases) {
    Jump(105);
    Jump(106);
    TDialogScript::Clear();
    Control("TaxEdit4")->SetText(c.from);
    Control("TaxEdit5")->SetText(c.to);
    if (!c.message.empty()) TDialogScript::Answer(mrOk);
    ClickNext();
    if (c.message.empty()) {
      EXPECT_EQ(Shown(), 107) << c.from << "-" << c.to;
    } else {
      EXPECT_EQ(Shown(), 106);
      EXPECT_EQ(LastDialog(), c.message);
      EXPECT_EQ(vcltest::Focused(), Control<TWinControl>(c.focus));
    }
  }
}

TEST_F(WelcomeTest, SpouseForTheFullYear) {
  SetFieldStr(268, "01/09/2000", true);
  GoTo(106);
  auto* box = Control<TCheckBox>("CheckBox1");
  EXPECT_EQ(box->Caption(), "Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001");
  EXPECT_EQ(Control("TaxEdit4")->Text(), "01/09/2000");
  vcltest::Click(box);
  EXPECT_TRUE(FieldChecked(266));
  EXPECT_FALSE(FieldChecked(267));
  EXPECT_EQ(GetFieldStr(268), "");
  EXPECT_EQ(Control("TaxEdit4")->Text(), "");
  EXPECT_FALSE(Control("TaxEdit4")->Enabled());
  EXPECT_FALSE(Control("TaxEdit5")->Enabled());

  // Full year wants the date of birth.
  TDialogScript::Answer(mrOk);
  ClickNext();
  EXPECT_EQ(LastDialog(), "Please enter your spouses date of birth.");
  EXPECT_EQ(Shown(), 106);
  Control("TaxEdit6")->SetText("01/01/1960");
  Control("TaxEdit1")->SetFocus();
  ClickNext();
  EXPECT_EQ(Shown(), 107);
  EXPECT_TRUE(GetFieldStr(263).empty());  // no family name: no given names

  GoTo(106);  // shown again: the box from field 266
  EXPECT_TRUE(Control<TCheckBox>("CheckBox1")->Checked());
  EXPECT_FALSE(Control("TaxEdit4")->Enabled());
  vcltest::Click(Control<TCheckBox>("CheckBox1"));
  EXPECT_FALSE(FieldChecked(266));
  EXPECT_TRUE(Control("TaxEdit4")->Enabled());
}

// A text that is no date, typed into a date edit and refused as it is left,
// never reaches the store: the field keeps its last date, or none.
TEST_F(WelcomeTest, ADateEditNeverStoresATextThatIsNoDate) {
  SetFieldStr(268, "01/09/2000", true);
  GoTo(106);
  auto typeDate = [this](const char* text) {
    Control("TaxEdit5")->SetText("");
    Enter("TaxEdit5", text);
    Control("TaxEdit1")->SetFocus();
    frame->SavePageToStore();
  };
  // Refused as it is left: the field had no date and has none.
  TDialogScript::Answer(mrOk);
  typeDate("862492");
  EXPECT_EQ(LastDialog(), "The date must be in dd/mm/yyyy format !");
  EXPECT_EQ(GetFieldStr(269), "");
  // A date is stored; a text that is no date after it leaves that date.
  typeDate("010501");
  EXPECT_EQ(GetFieldStr(269), "01/05/2001");
  TDialogScript::Clear();
  TDialogScript::Answer(mrOk);
  typeDate("862492");
  EXPECT_EQ(LastDialog(), "The date must be in dd/mm/yyyy format !");
  EXPECT_EQ(GetFieldStr(269), "01/05/2001");
}

// ---------------------------------------------------------------- residency and lodging

TEST_F(WelcomeTest, ResidencyQuestionsAndDates) {
  GoTo(107);
  No();
  EXPECT_TRUE(FieldChecked(3));
  EXPECT_FALSE(FieldChecked(2));
  ASSERT_EQ(Shown(), 108);
  SetFieldStr(513, "01/09/2000", true);
  SetFieldStr(515, "01/10/2000", true);
  No();  // no change of residency: the dates go and page 109 is skipped
  EXPECT_EQ(Shown(), 201);
  EXPECT_TRUE(GetFieldStr(513).empty());
  EXPECT_TRUE(GetFieldStr(515).empty());

  GoTo(109);
  Control("TaxEdit2")->SetText("01/07/2001");
  TDialogScript::Answer(mrOk);
  ClickNext();
  ASSERT_EQ(Shown(), 109);
  const auto shown = TDialogScript::Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Text,
            "The date the change in residency status occurred must be betweeen 01/07/2000 and 30/06/2001.");
  EXPECT_EQ(vcltest::Focused(), Control<TWinControl>("TaxEdit2"));
  Control("TaxEdit1")->SetText("30/06/2000");  // the first date is checked first
  TDialogScript::Answer(mrOk);
  ClickNext();
  EXPECT_EQ(vcltest::Focused(), Control<TWinControl>("TaxEdit1"));
  Control("TaxEdit1")->SetText("01/07/2000");
  Control("TaxEdit2")->SetText("30/06/2001");
  ClickNext();
  EXPECT_EQ(Shown(), 201);
}

TEST_F(WelcomeTest, FutureLodgmentQuestion) {
  GoTo(214);
  EXPECT_EQ(frame->TitleLabel->Caption(), "Do you have to lodge a tax return?");
  Yes();
  EXPECT_TRUE(FieldChecked(30));
  EXPECT_FALSE(FieldChecked(32));
  EXPECT_EQ(Shown(), 301);
}

// ---------------------------------------------------------------- funds transfer

TEST_F(WelcomeTest, FundsTransferRecordsWhetherDetailsWereGiven) {
  struct Case {
    const char* bsb;
    bool lastYear;
    int checked;
  };
  for (const Case& c : {Case{"06", false, 33}, Case{"062", false, 34}, Case{"", true, 34}, Case{"", false, 33}}) {
    GoTo(302);
    Control("TaxEdit1")->SetText(c.bsb);
    if (c.lastYear) vcltest::Click(Control<TCheckBox>("CheckBox1"));
    GoTo(303);
    EXPECT_TRUE(FieldChecked(c.checked)) << c.bsb;
    EXPECT_FALSE(FieldChecked(c.checked == 33 ? 34 : 33)) << c.bsb;
    SetFieldUnchecked(379);
  }
  // Ticking last year's details empties the account boxes.
  GoTo(302);
  Control("TaxEdit1")->SetText("062000");
  Control("TaxEdit3")->SetText("Smith");
  vcltest::Click(Control<TCheckBox>("CheckBox1"));
  EXPECT_EQ(Control("TaxEdit1")->Text(), "");
  EXPECT_EQ(Control("TaxEdit3")->Text(), "");
}

// ---------------------------------------------------------------- the edits

// Each edit takes the characters and the length of its field: what is typed
// beyond them is refused, as the user meets it.
TEST_F(WelcomeTest, EditsTakeOnlyTheCharactersAndLengthOfTheirField) {
  // Every address character, then characters that no address takes.
  const std::string address = "4/12-14 O'Neil & Co (rear)";
  const std::string notAddress = ",#.;:\"!@*";
  struct Case {
    int page;
    const char* edit;
    int maxLength;
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {1, "TaxEdit1", 32, "smith-01 .x", "SMITH01X"},  // upper case letters and digits
      {2, "TaxEdit1", 256, "smith-01 .x", "smith01 x"},
      {102, "TaxEdit1", 30, "O'Brien-Smith, Jr.", "O'Brien-Smith Jr"},  // names
      {102, "TaxEdit2", 15, "Mary-Jo.", "Mary-Jo"},
      {102, "TaxEdit5", 30, "Anne, Louise", "Anne Louise"},
      {103, "Surname", 30, "Jones & Co", "Jones  Co"},
      {104, "TaxEdit1", 38, address + notAddress, address},
      {104, "TaxEdit2", 38, notAddress + "PO Box 12", "PO Box 12"},
      {104, "TaxEdit3", 27, "St. Kilda, East", "St Kilda East"},
      {104, "TaxEdit5", 4, "30a1", "301"},
      {104, "TaxEdit6", 20, "New Zealand, #2", "New Zealand 2"},
      {104, "TaxEdit7", 4, "(02)", "02"},
      {104, "TaxEdit8", 15, "9555-1234", "95551234"},
      {105, "TaxEdit1", 38, address + notAddress, address},
      {105, "TaxEdit2", 38, "Lot 7, Hill Rd", "Lot 7 Hill Rd"},
      {105, "TaxEdit3", 27, "Katoomba #", "Katoomba "},
      {105, "TaxEdit6", 20, "Australia.", "Australia"},
      {106, "TaxEdit1", 30, "Smith, J.", "Smith J"},
      {106, "TaxEdit2", 15, "John.", "John"},
      {106, "TaxEdit3", 30, "Paul, Peter", "Paul Peter"},
      {302, "TaxEdit1", 6, "062-000", "062000"},
      {302, "TaxEdit2", 9, "12-34 5'6.", "12-3456"},  // apostrophe and blank dropped
      {302, "TaxEdit3", 32, "J & M Smith, #2|", "J & M Smith, 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + c.edit + " \"" + c.typed + "\"");
    Jump(c.page);
    TTaxEdit* edit = Control(c.edit);
    EXPECT_EQ(edit->MaxLength, c.maxLength);
    edit->SetText("");
    Enter(c.edit, c.typed);
    EXPECT_EQ(edit->Text(), c.kept);
  }
}

// ---------------------------------------------------------------- the pages

// The interview page tells the user the colour the entry box takes while
// it has the focus.
TEST_F(WelcomeTest, TheInterviewPageNamesTheColourOfTheFocusedEntryBox) {
  Jump(102);
  Control("TaxEdit1")->SetFocus();
  ASSERT_EQ(ColorToRGB(Control("TaxEdit1")->Color()), ColorToRGB(clRed));
  Jump(6);
  const std::string text = Control<TTextLbl>("TextLbl1")->Text()->Text();
  EXPECT_NE(text.find("The entry box you are typing in turns red."), std::string::npos) << text;
  EXPECT_EQ(text.find("turns yellow"), std::string::npos) << text;
}

TEST_F(WelcomeTest, EveryPageStandsAtItsIndexWithItsText) {
  struct Page {
    int index;
    const char* cls;
  };
  const Page pages[] = {
      {3, "TWelcome01"},    {4, "TWelcome02"},    {5, "TWelcome03"},    {6, "TWelcome04"},
      {7, "TWelcome05"},    {101, "TWelcome06"},  {102, "TWelcome06b"}, {103, "TWelcome06c"},
      {104, "TWelcome06d"}, {105, "TWelcome06f"}, {106, "TWelcome06g"}, {107, "TWelcome06h"},
      {108, "TWelcome06r"}, {109, "TWelcome06s"}, {214, "TWelcome06K"}, {302, "TWelcome06l"},
  };
  for (const Page& p : pages) {
    EXPECT_TRUE(PageClassImplemented(p.cls)) << p.cls;
    Jump(p.index);
    ASSERT_EQ(ClassShown(), p.cls);
    auto* text = Control<TTextLbl>("TextLbl1");
    EXPECT_GT(text->Text()->Count(), 1) << p.cls;
    // The mark-up reads without a fault (a bad tag beeps).
    const int beeps = TDialogScript::Beeps();
    EXPECT_NE(vcltest::Render(CurPage), nullptr);
    EXPECT_EQ(TDialogScript::Beeps(), beeps) << p.cls;
  }
  GoTo(3);
  EXPECT_FALSE(frame->BtnPrev->Visible());
  GoTo(4);
  EXPECT_TRUE(frame->BtnPrev->Visible());
  EXPECT_TRUE(frame->IImage->Visible() || frame->QImage->Visible() || frame->FImage->Visible() ||
              CurPage->VertScrollBar()->Margin() == 99);
}

// ---------------------------------------------------------------- through the main window

// The program as it starts: the main window with its frame, the pages
// registered by name over the dispatch table.
class WelcomeMainWindowTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    RegisterWelcomePages();
  }

  static void Enter(const std::string& name, const std::string& text) {
    vcltest::Find<TWinControl>(name, CurPage)->SetFocus();
    vcltest::Type(text);
  }
  static void Next() {
    vcltest::Click(FrameWnd->BtnNext);
    Application->ProcessMessages();
  }
  static int Shown() { return PageShown ? CurPageIndex : -1; }
  static std::string LastDialog() {
    const auto shown = TDialogScript::Shown();
    return shown.empty() ? std::string() : shown.back().Text;
  }
};

// A new return is read back with its own number, never with the key of a
// return opened before; the main window keeps the new key.
TEST_F(WelcomeMainWindowTest, ANewReturnIsReadWithItsOwnNumberNotTheKeyOfAnEarlierOpen) {
  Start();
  ASSERT_EQ(Shown(), 1);
  MainForm->OpenedReturn.Key = TReturnKey("876543210");  // left from an earlier Open
  MainForm->OpenedReturn.Loaded = true;
  Enter("TaxEdit1", "NEWONE");
  Enter("TaxEdit2", kTfn);
  Next();
  ASSERT_EQ(Shown(), 3) << LastDialog();
  EXPECT_EQ(GetFieldStr(930), "NEWONE");
  EXPECT_EQ(MainForm->OpenedReturn.Key.Digits(), kTfn);
  EXPECT_TRUE(MainForm->OpenedReturn.Loaded);
}

TEST_F(WelcomeMainWindowTest, ANewUserStartsTheProgramCreatesAReturnSavesAndOpensIt) {
  Application->CreateForm(MainForm);
  ASSERT_NE(MainForm, nullptr);
  MainForm->Show();
  Application->AdvanceTime(2000);  // the start-up timer shows the first page
  ASSERT_EQ(Shown(), 1);           // an empty folder: straight to a new return
  ASSERT_EQ(std::string(CurPage->ClassName()), "TWelcome0a");

  Enter("TaxEdit1", "jones");
  Enter("TaxEdit2", kTfn);
  Next();
  ASSERT_EQ(Shown(), 3) << LastDialog();
  const std::string path = dir_ + "/JONES.TAX";
  ASSERT_TRUE(std::filesystem::exists(path));
  for (int expected : {4, 5, 6, 7, 101, 102}) {
    Next();
    ASSERT_EQ(Shown(), expected);
  }
  vcltest::Find<TWinControl>("TitleComboBox1", CurPage)->SetFocus();
  vcltest::Type("doc");
  Enter("TaxEdit1", "Jones");
  Enter("TaxEdit2", "Pat");
  Enter("TaxEdit3", "30/06/2001");  // the last day of the year is accepted
  vcltest::Click(vcltest::Find<TRadioButton>("RadioButton1", CurPage));
  Next();
  ASSERT_EQ(Shown(), 103) << LastDialog();
  Next();
  ASSERT_EQ(Shown(), 104);
  Enter("TaxEdit1", "PO Box 12");
  Enter("TaxEdit3", "Hobart");
  Enter("TaxEdit4", "t");
  Enter("TaxEdit5", "7000");
  Next();
  for (int expected : {105, 106, 107}) {
    ASSERT_EQ(Shown(), expected) << LastDialog();
    if (expected != 107) Next();
  }
  vcltest::Click(FrameWnd->BtnNo);  // not a resident
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 108);
  vcltest::Click(FrameWnd->BtnNo);
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 201);

  // Save under the name of the new return.
  TDialogScript::AnswerModal([](TCustomForm* form) { static_cast<TfrmSaveBox*>(form)->btnAction->Click(); });
  TDialogScript::Answer(mrYes);  // the file exists: overwrite it
  vcltest::Click(vcltest::Find<TControl>("SaveBtn", MainForm));
  ASSERT_FALSE(ReturnModified) << LastDialog();

  // Open it again with its tax file number.
  TDialogScript::AnswerModal([](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    box->edtFName->SetText("JONES.TAX");
    box->btnAction->Click();
  });
  TDialogScript::AnswerText("123 456 782");
  vcltest::Click(vcltest::Find<TControl>("OpenBtn", MainForm));
  Application->ProcessMessages();
  ASSERT_TRUE(MainForm->OpenedReturn.Loaded) << LastDialog();
  EXPECT_EQ(Shown(), 201);
  const std::vector<std::pair<int, std::string>> texts = {
      {930, "JONES"},     {6, "DR"},         {7, "Jones"},   {576, "Pat"}, {8, "Pat"},
      {27, "30/06/2001"}, {11, "PO Box 12"}, {13, "Hobart"}, {14, "TAS"},  {15, "7000"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(GetFieldStr(id), text) << "field " << id;
  EXPECT_EQ(FilterChars(GetFieldStr(1), DigitChars()), kTfn);
  for (int id : {4, 9, 17, 19, 3}) EXPECT_TRUE(FieldChecked(id)) << "field " << id;
  for (int id : {5, 10, 20, 2}) EXPECT_FALSE(FieldChecked(id)) << "field " << id;
}

}  // namespace

}  // namespace welcome_test
