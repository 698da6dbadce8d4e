// The notes and additional-information windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/shell/shell.h"

namespace notes_test {

namespace {

class NotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The one-instance lock lives in the program folder: a folder of this test's own.
    char tmpl[] = "/tmp/shellprogXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    prog_ = tmpl;
    setenv("MORVANE_PROGDIR", prog_.c_str(), 1);
    Application->Reset();
    TDialogScript::Clear();
    InitialiseShellProgram();
    ResetNavigationState();
    Application->CreateForm(main);
    ReturnModified = false;
  }
  void TearDown() override {
    main->Free();
    FreeFieldStore();
    ResetNavigationState();
    Application->Reset();
    TDialogScript::Clear();
    unsetenv("MORVANE_PROGDIR");
    std::filesystem::remove_all(prog_);
  }
  std::string prog_;
  static std::vector<std::string> Lines(int id) {
    std::vector<std::string> out;
    if (TStringList* list = GetFieldLst(id))
      for (int i = 0; i < list->Count(); ++i) out.push_back(list->Strings(i));
    return out;
  }
  TMainForm* main = nullptr;
};

struct Window {
  const char* caption;
  int field;
  const char* label;
};

TEST_F(NotesTest, EachWindowKeepsItsTextInItsListField) {
  for (const Window& w : {Window{"Your Tax Return Notes", 399, "jot down"},
                          Window{"Additional Information Schedule", 926, "send to the Corvath"}}) {
    SCOPED_TRACE(w.caption);
    const bool notes = w.field == 399;
    TSpeedButton* button = notes ? main->NotesBtn : main->Infobtn;
    auto window = [&] { return notes ? main->NotesWindow() : main->InfoWindow(); };
    auto memo = [&] { return dynamic_cast<TNotepadForm*>(window())->Memo(); };

    // A field that holds nothing: an empty memo; closing stores an empty list
    // and does not mark the return.
    button->Click();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(button->Tag, 1);
    EXPECT_EQ(window()->Caption(), w.caption);
    EXPECT_NE(dynamic_cast<TNotepadForm*>(window())->Label1->Caption().find(w.label), std::string::npos);
    EXPECT_EQ(memo()->Lines()->Count(), 0);
    dynamic_cast<TNotepadForm*>(window())->BtnCancel->Click();
    Application->ProcessMessages();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(button->Tag, 0);
    EXPECT_EQ(FieldKind(w.field), fkList);
    EXPECT_TRUE(Lines(w.field).empty());
    EXPECT_FALSE(ReturnModified);

    // Typing marks the return and replaces the lines; a second click brings
    // the same window forward.
    button->Click();
    TForm* first = window();
    memo()->SetFocus();
    vcltest::Type("first line");
    vcltest::Press(VK_RETURN);
    vcltest::Type("second");
    button->Click();
    EXPECT_EQ(window(), first);
    first->Close();
    Application->ProcessMessages();
    EXPECT_TRUE(ReturnModified);
    EXPECT_EQ(Lines(w.field), (std::vector<std::string>{"first line", "second"}));

    // Reopened, the text typed before is there.
    ReturnModified = false;
    button->Click();
    EXPECT_EQ(memo()->Lines()->Count(), 2);
    EXPECT_EQ(memo()->Lines()->Strings(1), "second");
    window()->Close();
    Application->ProcessMessages();
    EXPECT_FALSE(ReturnModified);
  }
  // Each window wrote its own field only.
  EXPECT_EQ(Lines(399), Lines(926));
}

TEST_F(NotesTest, NewClosesAnOpenNotesWindowSoItsTextIsStoredFirst) {
  main->NotesBtn->Click();
  ASSERT_NE(main->NotesWindow(), nullptr);
  dynamic_cast<TNotepadForm*>(main->NotesWindow())->Memo()->Lines()->Add("gone with the return");
  ReturnModified = false;
  main->NewBtnClick(nullptr);
  Application->ProcessMessages();
  EXPECT_EQ(main->NotesBtn->Tag, 0);
  EXPECT_EQ(main->NotesWindow(), nullptr);
  EXPECT_TRUE(Lines(399).empty());  // stored, then cleared with the store
}

}  // namespace

}  // namespace notes_test
