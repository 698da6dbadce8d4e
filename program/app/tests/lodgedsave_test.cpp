// A return opened from the user's folder and lodged through its pages (the
// declaration, the signature password with its search, and a run of the
// scripted stand-in of the securing program, tools/fake-sealrun), then saved,
// opened and printed: the lodgment works in the program folder, and leaves
// the user in the folder they were in. Save writes the file that was opened
// (after "File exists - Overwrite?") and nothing in the program folder, the
// caption names that file, the open dialog lists the user's folder and the
// PDF printer writes there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/winprofile.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/tests/print_test_util.h"
#include "program/validation/pages/pages.h"
#include "program/validation/pages/relocate.h"
#include "program/validation/sendpage.h"

namespace fs = std::filesystem;

namespace page_test::lodgedsave_test {

namespace {

const std::string kTfn = "123456782";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the files of a folder that end with `ending` (any letter case).
std::vector<std::string> FilesEndingWith(const std::string& folder, const std::string& ending) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() >= ending.size() && UpperCase(name.substr(name.size() - ending.size())) == UpperCase(ending))
      names.push_back(name);
  }
  return names;
}

// What the return-file dialog showed: the folder it names and lists, the
// name it was opened with, and the returns of its list.
struct TBoxSeen {
  std::string Folder;
  std::string ListFolder;
  std::string Name;
  std::vector<std::string> Listed;
};

class LodgedSave : public PageTest {
 protected:
  LodgedSave()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  void SetUp() override {
    RegisterShellLayouts();
    PageTest::SetUp();
    prog_ = root_ + "/prog";
    fs::create_directories(prog_);
    fs::create_directories(root_ + "/media");
    // The securing program of the program folder, the signature file there
    // and one more that the search finds elsewhere.
    fs::copy_file(FAKE_SEALRUN, prog_ + "/SEALRUN.EXE");
    ::chmod((prog_ + "/SEALRUN.EXE").c_str(), 0700);
    std::ofstream(prog_ + "/a.p7m") << "sig";
    std::ofstream(root_ + "/media/b.p7m") << "sig";
    std::ofstream(root_ + "/script") << "lodge=SECURED\n";
    ::setenv("FAKE_SEALRUN_LOG", (root_ + "/runs.log").c_str(), 1);
    ::setenv("FAKE_SEALRUN_SCRIPT", (root_ + "/script").c_str(), 1);
    WritePrivateProfileString("Settings", "SearchRoots", (root_ + "/media").c_str(), "morvane.ini");
    SetUrlOpener([](const std::string&) {});
    SetSystemPrinters(DefaultSystemPrinters());

    // The return, saved in the user's folder (the current folder).
    if (PageShown) frame->DropPage();
    ClearFieldStore();
    SetFieldStr(1, "123 456 782", false);
    SetFieldStr(576, "Ann", false);
    SetFieldStr(7, "Smith", false);
    SetFieldStr(27, "01/02/1965", false);
    CurSection = 5;
    CurStep = 1;
    file_ = dir_ + "/ANN.TAX";
    ASSERT_TRUE(SaveReturnFile(file_, ReturnKeyOfStore()));
    ClearFieldStore();
    CurSection = 0;
    CurStep = 0;
  }
  void TearDown() override {
    print_test::ForgetPrinting();
    SetUrlOpener(nullptr);
    ::unsetenv("FAKE_SEALRUN_LOG");
    ::unsetenv("FAKE_SEALRUN_SCRIPT");
    PageTest::TearDown();
  }

  // The toolbar's Open, the file chosen in the dialog and its tax file
  // number typed.
  void Open() {
    if (ReturnModified) TDialogScript::Answer(mrNo);
    ScriptOpen("ANN.TAX", &kTfn);
    MainForm->OpenBtn->Click();
    Application->ProcessMessages();
    ASSERT_EQ(TDialogScript::Pending(), 0u);
    ASSERT_EQ(GetFieldStr(7), "Smith");
    ASSERT_EQ(ReturnFileName, file_);
  }

  // The return-file dialog the toolbar's button shows, seen and then
  // answered with its button (Save or Open) or with Cancel; `then` the
  // answers queued for the boxes that follow.
  TBoxSeen Box(TSpeedButton* button, bool press, const std::vector<int>& then = {}) {
    TBoxSeen seen;
    TDialogScript::AnswerModal([&seen, press](TCustomForm* form) {
      auto* box = static_cast<TfrmSaveBox*>(form);
      seen.Folder = box->lblCurrentDir->Caption();
      seen.ListFolder = box->FileList->Directory();
      seen.Name = box->edtFName->Text();
      for (int i = 0; i < box->FileList->Items()->Count(); ++i)
        seen.Listed.push_back(box->FileList->Items()->Strings(i));
      (press ? static_cast<TButton*>(box->btnAction) : box->btnCancel)->Click();
      if (box->ModalResult == mrNone) box->ModalResult = mrCancel;
    });
    for (int answer : then) TDialogScript::Answer(answer);
    button->Click();
    Application->ProcessMessages();
    return seen;
  }

  // Save, Open and the PDF printer after the lodgment got as far as `stage`.
  void SaveOpenAndPrint(const std::string& stage, bool print) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(GetCurrentDir(), dir_) << "the current folder";

    // Save writes the file that was opened, over it once the user agrees
    // (the return told apart from what the file held before).
    const std::string before = ReadFile(file_);
    SetFieldStr(7, "Smith " + stage, false);
    TDialogScript::Clear();
    const TBoxSeen saved = Box(MainForm->SaveBtn, true, {mrYes});  // File exists - Overwrite?
    EXPECT_EQ(saved.Folder, dir_);
    EXPECT_EQ(saved.Name, "ANN.TAX");
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "no question before overwriting";
    TDialogScript::Clear();
    EXPECT_EQ(ReturnFileName, file_);
    EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + file_);
    EXPECT_TRUE(ReadFile(file_) != before) << "the opened file is not the one written";
    EXPECT_TRUE(fs::exists(dir_ + "/ANN.BAK"));
    EXPECT_TRUE(FilesEndingWith(prog_, ".TAX").empty()) << ::testing::PrintToString(FilesEndingWith(prog_, ".TAX"));
    EXPECT_FALSE(ReturnModified);

    // Open lists the user's folder, where the return is.
    const TBoxSeen opened = Box(MainForm->OpenBtn, false);
    EXPECT_EQ(opened.Folder, dir_);
    EXPECT_EQ(opened.ListFolder, dir_);
    EXPECT_EQ(opened.Listed, std::vector<std::string>{"ANN.TAX"});
    EXPECT_EQ(GetCurrentDir(), dir_);

    if (!print) return;
    // The PDF printer writes into the folder the program was started in.
    MainForm->PrintBtn->Click();
    ASSERT_NE(FormPrint, nullptr);
    vcltest::Click(FormPrint->Alldetails);
    FormPrint->OkBtn->Click();
    Application->ProcessMessages();
    ASSERT_NE(PreviewForm, nullptr);
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    const std::string pdf = Printer()->LastOutputFile();
    EXPECT_EQ(ExtractFileDir(pdf), dir_);
    EXPECT_TRUE(pdf.ends_with(" workpapers.pdf")) << pdf;
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(FilesEndingWith(prog_, ".pdf").empty());
    PreviewForm->Close();
    Application->ProcessMessages();
  }

  std::string prog_, file_;
};

TEST_F(LodgedSave, TheLodgmentLeavesTheUserInTheirFolderAndTheReturnIsSavedWhereItWasOpened) {
  Open();
  ASSERT_FALSE(HasFatalFailure());

  // The declaration: the lodgment file in the program folder.
  ASSERT_EQ(Do(ShowIndex(7903)), "");
  ASSERT_EQ(Shown(), 7903);
  EXPECT_EQ(GetCurrentDir(), dir_);
  ASSERT_EQ(Do(Yes()), "");
  ASSERT_EQ(Shown(), 7904);
  EXPECT_TRUE(fs::exists(prog_ + "/MORVANE2001.VBN"));
  EXPECT_FALSE(fs::exists(dir_ + "/MORVANE2001.VBN"));
  SaveOpenAndPrint("declared", false);
  ASSERT_EQ(Shown(), 7904);

  // The search copies the signature file it finds into the program folder.
  TDialogScript::AnswerModal([](TCustomForm* form) {
    auto* dialog = static_cast<Trelocate*>(form);
    dialog->BitBtn2->Click();
    dialog->BitBtn1->Click();
  });
  vcltest::Click(OnPage<TControl>("BitBtn1"));
  Application->ProcessMessages();
  EXPECT_TRUE(fs::exists(prog_ + "/b.p7m"));
  SaveOpenAndPrint("searched", false);
  ASSERT_EQ(Shown(), 7904);

  // The password: SEALRUN runs in the program folder, the send page is
  // built there, and the confirmation shows.
  ASSERT_EQ(Do(Type("pic", "0123456789ABCDEF")), "");
  ASSERT_EQ(Do(Answer(mrOk)), "");  // connect to the internet now
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 7905);
  EXPECT_TRUE(fs::exists(prog_ + "/lodge.p7m"));
  EXPECT_TRUE(fs::exists(prog_ + "/" + SendPageFileName));
  EXPECT_NE(ReadFile(root_ + "/runs.log").find("cwd " + prog_), std::string::npos);
  SaveOpenAndPrint("secured", true);
  ASSERT_EQ(Shown(), 7905);
}

}  // namespace

}  // namespace page_test::lodgedsave_test
