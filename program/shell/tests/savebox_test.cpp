// The return-file dialog and its name check, driven without a display.
#include "program/shell/savebox.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace fs = std::filesystem;

namespace savebox_test {

namespace {

class SaveBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    old_dir_ = GetCurrentDir();
    char tmpl[] = "/tmp/savebox.XXXXXX";  // a folder name in lower case
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_TRUE(SetCurrentDir(dir_));
    main_ = CreateNew<TForm>(Application);
    main_->SetBounds(0, 0, 640, 480);
    main_->Show();
  }
  void TearDown() override {
    Application->Reset();
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    SetCurrentDir(old_dir_);
    fs::remove_all(dir_);
  }

  void Touch(const std::string& name) const { std::ofstream(dir_ + "/" + name) << "x"; }

  // Creates the dialog as the main window does, shows it and runs `action`
  // inside its modal loop; returns the modal result.
  TModalResult Run(TfrmSaveBox*& box, bool open, const std::string& preset,
                   const std::function<void(TfrmSaveBox*)>& action) {
    box = Create<TfrmSaveBox>(main_);
    if (open) {
      box->SetOpenMode();
    } else {
      box->SetSaveMode();
    }
    box->FileName = preset;
    TDialogScript::AnswerModal([&](TCustomForm* form) { action(static_cast<TfrmSaveBox*>(form)); });
    return box->ShowModal();
  }

  // Types into the name edit as the user does.
  static void TypeName(TfrmSaveBox* box, const std::string& text) {
    box->edtFName->SetFocus();
    box->edtFName->SelectAll();
    vcltest::Press(VK_DELETE);
    vcltest::Type(text);
  }

  // Picks a file of the list with the mouse.
  static void Pick(TfrmSaveBox* box, const std::string& name) {
    const int index = box->FileList->Items()->IndexOf(name);
    ASSERT_GE(index, 0) << name;
    const RECT r = box->FileList->ItemRect(index);
    vcltest::ClickAt(box->FileList, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  static std::vector<std::string> Items(TFileListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i));
    return items;
  }

  TForm* main_ = nullptr;
  std::string old_dir_;
  std::string dir_;
};

// --- The name check ---------------------------------------------------------------------------

TEST_F(SaveBoxTest, CheckReturnFileNameTable) {
  struct Case {
    const char* text;
    bool invalid;
    bool extensionFault;
    const char* fullName;  // in the current folder; null: not checked
  };
  const Case cases[] = {
      {"smith", false, false, "SMITH.TAX"},         // ".tax" appended
      {" \tsmith\r\n", false, false, "SMITH.TAX"},  // blanks and control characters trimmed
      {"smith.", false, false, "SMITH.TAX"},        // "tax" appended to the dot
      {"Smith.Tax", false, false, "SMITH.TAX"},
      {"my return.tax", false, false, "MY RETURN.TAX"},  // a blank passes (from the file list)
      {"JONES~1.TAX", false, false, "JONES~1.TAX"},
      {"smith-2001", false, false, "SMITH-2001.TAX"},
      {"smith.txt", true, true, "SMITH.TXT"},  // another extension
      {"smith.ta", true, true, nullptr},
      {".tax", true, true, ".TAX"},  // the extension alone
      {".TAX", true, true, nullptr},
      {"a.tax.tax", true, true, nullptr},           // ".TAX" twice: the first is not at the end
      {"my_return", true, false, "MY_RETURN.TAX"},  // an underscore
      {"C:smith", true, false, nullptr},            // a drive prefix
      {"dir\\smith.tax", true, false, nullptr},     // a backslash
      {"..", true, true, nullptr},                  // a dot, but no ".TAX" after it
      {"", true, false, ".TAX"},                    // nothing: ".tax", which starts with a dot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TReturnFileNameCheck check = CheckReturnFileName(c.text);
    EXPECT_EQ(check.Invalid, c.invalid);
    EXPECT_EQ(check.ExtensionFault, c.extensionFault);
    if (c.fullName != nullptr) {
      EXPECT_EQ(check.FullName, dir_ + "/" + c.fullName);
    }
  }
}

TEST_F(SaveBoxTest, FullNameKeepsTheFolderSpellingAndNamesNoOtherFolder) {
  // Only the file part is put in upper case: the folder keeps its spelling.
  const TReturnFileNameCheck check = CheckReturnFileName("smith");
  EXPECT_EQ(check.FullName, dir_ + "/SMITH.TAX");
  EXPECT_NE(check.FullName.find("/savebox."), std::string::npos);

  // A name with a folder is refused; the full name still shows where it points.
  fs::create_directory(dir_ + "/sub");
  const TReturnFileNameCheck sub = CheckReturnFileName("sub/smith");
  EXPECT_TRUE(sub.Invalid);
  EXPECT_FALSE(sub.ExtensionFault);
  EXPECT_EQ(sub.FullName, dir_ + "/sub/SMITH.TAX");
  EXPECT_TRUE(CheckReturnFileName("../smith").Invalid);
  EXPECT_TRUE(CheckReturnFileName("/etc/passwd.tax").Invalid);
}

// --- The dialog -----------------------------------------------------------------------------

TEST_F(SaveBoxTest, CreatedDialogListsTheReturnFilesOfTheCurrentFolder) {
  Touch("b.tax");
  Touch("A.TAX");
  Touch("c.Tax");
  Touch("notes.txt");
  Touch("d.taxes");
  fs::create_directory(dir_ + "/folder.tax");
  TfrmSaveBox* box = Create<TfrmSaveBox>(main_);

  EXPECT_EQ(box->Caption(), "Save File");
  EXPECT_EQ(box->BorderStyle(), bsDialog);
  EXPECT_EQ(box->Position, poMainFormCenter);
  EXPECT_EQ(box->ClientWidth(), 285);
  EXPECT_EQ(box->ClientHeight(), 286);
  EXPECT_EQ(box->Label2->Caption(), "Current directory:");
  EXPECT_EQ(box->lblCurrentDir->Caption(), dir_);
  EXPECT_EQ(box->Label3->Caption(), "File &name:");
  EXPECT_EQ(box->Label3->FocusControl, box->edtFName);
  EXPECT_EQ(box->edtFName->MaxLength, 12);
  EXPECT_EQ(box->ActiveControl(), box->edtFName);
  EXPECT_EQ(box->btnAction->Caption(), "&Save");
  EXPECT_TRUE(box->btnAction->Default);
  EXPECT_EQ(box->btnCancel->Caption(), "&Cancel");
  EXPECT_TRUE(box->btnCancel->Cancel);
  EXPECT_EQ(box->btnCancel->ModalResult, mrCancel);
  EXPECT_TRUE(box->FileName.empty());
  EXPECT_EQ(box->FileList->Directory(), dir_);
  EXPECT_EQ(Items(box->FileList), (std::vector<std::string>{"A.TAX", "b.tax", "c.Tax"}));

  box->SetOpenMode();
  EXPECT_EQ(box->Caption(), "Open File");
  EXPECT_EQ(box->btnAction->Caption(), "&Open");
  box->SetSaveMode();
  EXPECT_EQ(box->Caption(), "Save File");
  EXPECT_EQ(box->btnAction->Caption(), "&Save");
  box->Free();
}

TEST_F(SaveBoxTest, TypingLetsThroughOnlyNameCharacters) {
  TfrmSaveBox* box = nullptr;
  const TModalResult result = Run(box, false, "", [](TfrmSaveBox* b) {
    TypeName(b, "ab_c.d.e f~-1");
    EXPECT_EQ(b->edtFName->Text(), "abc.def-1");  // "_", a second ".", " " and "~" refused
    vcltest::Press(VK_BACK);
    vcltest::Press(VK_BACK);
    vcltest::Type(std::string(1, '\b'));
    EXPECT_EQ(b->edtFName->Text(), "abc.de");
    TypeName(b, "ABCDEFGH12345");
    EXPECT_EQ(b->edtFName->Text(), "ABCDEFGH1234");  // at most 12 characters
    vcltest::Press(VK_ESCAPE);                       // the cancel button
  });
  EXPECT_EQ(result, mrCancel);
  box->Free();
}

TEST_F(SaveBoxTest, SaveUnderATypedNewName) {
  TfrmSaveBox* box = nullptr;
  const TModalResult result = Run(box, false, "OLD.TAX", [](TfrmSaveBox* b) {
    EXPECT_EQ(b->edtFName->Text(), "OLD.TAX");  // the preset name is shown
    TypeName(b, "smith");
    vcltest::Press(VK_RETURN);  // the default button
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(box->FileName, dir_ + "/SMITH.TAX");
  EXPECT_FALSE(box->NameInvalid);
  EXPECT_TRUE(TDialogScript::Shown("MessageDlg").empty());
  box->Free();
}

TEST_F(SaveBoxTest, SavingOverAnExistingFileAsksFirst) {
  Touch("jones.tax");
  TfrmSaveBox* box = nullptr;
  const TModalResult result = Run(box, false, "", [](TfrmSaveBox* b) {
    TypeName(b, "JONES");
    vcltest::AnswerNextDialog(mrNo);
    vcltest::Click(b->btnAction);
    EXPECT_EQ(b->ModalResult, mrNone);  // No keeps the dialog open
    vcltest::AnswerNextDialog(mrYes);
    vcltest::Click(b->btnAction);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(box->FileName, dir_ + "/JONES.TAX");  // found whatever its letter case on disk
  const auto asked = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(asked.size(), 2u);
  for (const auto& r : asked) {
    EXPECT_EQ(r.Caption, "Confirm");
    EXPECT_EQ(r.Text, "File exists - Overwrite?");
    EXPECT_EQ(r.Buttons, (std::vector<std::string>{"Yes", "No"}));
  }
  box->Free();
}

TEST_F(SaveBoxTest, InvalidNamesAreWarnedAboutAndTheDialogStays) {
  struct Case {
    const char* typed;
    const char* warning;
  };
  const Case cases[] = {
      {"smith.doc", "File extension must be .TAX"}, {".tax", "File extension must be .TAX"}, {"", "Invalid filename"}};
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "save");
    TDialogScript::Clear();
    TfrmSaveBox* box = nullptr;
    const TModalResult result = Run(box, open, "", [&](TfrmSaveBox* b) {
      for (const Case& c : cases) {
        TypeName(b, c.typed);
        vcltest::AnswerNextDialog(mrOk);
        vcltest::Click(b->btnAction);
        EXPECT_EQ(b->ModalResult, mrNone) << c.typed;
      }
      // A name pasted in, past the key filter.
      b->edtFName->SetText("my_return");
      vcltest::AnswerNextDialog(mrOk);
      vcltest::Click(b->btnAction);
      vcltest::Click(b->btnCancel);
    });
    EXPECT_EQ(result, mrCancel);
    const auto warned = TDialogScript::Shown("MessageDlg");
    ASSERT_EQ(warned.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(warned[i].Text, cases[i].warning);
    EXPECT_EQ(warned[3].Text, "Invalid filename");
    for (const auto& r : warned) {
      EXPECT_EQ(r.Caption, "Warning");
      EXPECT_EQ(r.Buttons, (std::vector<std::string>{"OK"}));
    }
    box->Free();
  }
}

// Opening with no name preset: the first return of the list is chosen, and
// Enter opens it. A preset name, and saving, keep the name given.
TEST_F(SaveBoxTest, OpenChoosesTheFirstReturnSoThatEnterOpensIt) {
  Touch("brown.tax");
  Touch("smith.tax");
  TfrmSaveBox* box = nullptr;
  TModalResult result = Run(box, true, "", [](TfrmSaveBox* b) {
    EXPECT_EQ(b->FileList->ItemIndex(), 0);
    EXPECT_EQ(b->edtFName->Text(), "brown.tax");
    b->edtFName->SetFocus();
    vcltest::Press(VK_RETURN);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(box->FileName, dir_ + "/BROWN.TAX");
  box->Free();
  result = Run(box, true, "SMITH.TAX", [](TfrmSaveBox* b) {
    EXPECT_EQ(b->edtFName->Text(), "SMITH.TAX");
    b->ModalResult = mrCancel;
  });
  box->Free();
  result = Run(box, false, "", [](TfrmSaveBox* b) {
    EXPECT_EQ(b->edtFName->Text(), "");
    b->ModalResult = mrCancel;
  });
  box->Free();
}

TEST_F(SaveBoxTest, OpenAMissingNameThenAFileFromTheList) {
  Touch("my return.tax");  // a blank cannot be typed, but can be picked
  Touch("smith.tax");
  TfrmSaveBox* box = nullptr;
  const TModalResult result = Run(box, true, "", [](TfrmSaveBox* b) {
    TypeName(b, "brown");
    vcltest::AnswerNextDialog(mrOk);
    vcltest::Click(b->btnAction);
    EXPECT_EQ(b->ModalResult, mrNone);

    Pick(b, "smith.tax");
    EXPECT_EQ(b->edtFName->Text(), "smith.tax");
    Pick(b, "my return.tax");
    EXPECT_EQ(b->edtFName->Text(), "my return.tax");
    vcltest::DoubleClick(b->FileList);  // opens the name in the edit
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(box->FileName, dir_ + "/MY RETURN.TAX");
  EXPECT_TRUE(FileExists(box->FileName));
  const auto shown = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Warning");
  EXPECT_EQ(shown[0].Text, "File not found");
  box->Free();
}

TEST_F(SaveBoxTest, SelectionThatCannotBeReadEmptiesTheName) {
  Touch("smith.tax");
  TfrmSaveBox* box = Create<TfrmSaveBox>(main_);
  box->edtFName->SetText("left over");
  box->FileList->SetItemIndex(-1);
  box->FileListChange(box->FileList);
  EXPECT_EQ(box->edtFName->Text(), "");
  box->Free();
}

}  // namespace

}  // namespace savebox_test
