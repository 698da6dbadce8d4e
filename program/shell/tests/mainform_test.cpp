// The main window driven headless on the virtual clock: start-up, autosave,
// Open, Save, New, Close, the calculator, the message hook, the sizing and
// the toolbar's glyphs.
#include "program/shell/tests/mainform_test.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returncipher.h"
#include "program/engine/returnfile.h"
#include "program/engine/returnformat.h"
#include "program/shell/pages/pages.h"
#include "program/shell/shell.h"

namespace mainform_test {

namespace {

namespace fs = std::filesystem;

// Owner of a leave check that lets the page go.
class TLeaveCheckOwner : public TComponent {
 public:
  using TComponent::TComponent;
  int runs = 0;
  void Check(TObject*, bool&) { ++runs; }
};

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pixels of a button's picture inside its raised edges that are not the
// button face: what its glyph and caption draw.
int InkedPixels(TControl* button) {
  const auto picture = vcltest::Render(button);
  int inked = 0;
  for (int y = 2; y < picture->Height() - 2; ++y)
    for (int x = 2; x < picture->Width() - 2; ++x)
      if ((picture->Canvas()->Pixel(x, y) & 0xFFFFFF) != ColorToRGB(clBtnFace)) ++inked;
  return inked;
}

TEST_F(MainFormTest, StartUpShowsTheFirstPageTwoSecondsAfterTheWindowShows) {
  for (bool withReturnFile : {false, true}) {
    SCOPED_TRACE(withReturnFile);
    if (withReturnFile) std::ofstream(dir_ + "/smith.tax") << "x";
    ShowSplash();
    ASSERT_NE(AboutForm, nullptr);
    Start(false);
    EXPECT_EQ(MainForm->Caption(), "Morvane'2001");
    EXPECT_FALSE(PageShown);
    EXPECT_TRUE(MainForm->AboutBtn->Visible());
    EXPECT_TRUE(MainForm->HelpBtn->Visible());
    EXPECT_FALSE(MainForm->NewBtn->Visible());
    EXPECT_FALSE(MainForm->Infobtn->Visible());
    Application->AdvanceTime(1999);
    EXPECT_FALSE(PageShown);
    Application->AdvanceTime(1);
    ASSERT_TRUE(PageShown);
    EXPECT_EQ(CurPageIndex, withReturnFile ? 0 : 1);
    EXPECT_TRUE(PageHistory.empty());
    EXPECT_TRUE(FrameWnd->Visible());
    EXPECT_FALSE(MainForm->MainPanel->Visible());
    EXPECT_EQ(MainForm->Timer1->Interval(), 60000u);
    EXPECT_EQ(AboutForm, nullptr);  // the splash is gone
    EXPECT_EQ(FrameWnd->Left(), MainForm->Left() + 4);
    EXPECT_EQ(FrameWnd->Top(), MainForm->Top() + 59);
    EXPECT_EQ(FrameWnd->Height(), MainForm->ClientHeight() - 36);
    EXPECT_EQ(DateSeparator, '/');
    EXPECT_EQ(TwoDigitYearCenturyWindow, 89);
    EXPECT_TRUE(MainForm->LMDOneInstance1->Owned());
    EXPECT_EQ(MainForm->FormViewControls.size(), 200u);
    MainForm->Free();
    FreeFieldStore();
    ResetNavigationState();
  }
}

TEST_F(MainFormTest, AutosaveWritesAtTheFifthTickAfterARestart) {
  Start();
  SetFieldStr(1, "123456782", false);
  ReturnFileName = dir_ + "/SMITH.TAX";
  ReturnModified = true;
  Minutes(4);
  EXPECT_FALSE(fs::exists(ReturnFileName));
  Minutes(1);
  EXPECT_TRUE(fs::exists(ReturnFileName));
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(MainForm->AutoSaveCount, 0);
  EXPECT_TRUE(MainForm->Timer1->Enabled());

  // The count keeps rising while nothing is modified: a change seven minutes
  // later is written at the next tick.
  fs::remove(ReturnFileName);
  Minutes(7);
  ReturnModified = true;
  Minutes(1);
  EXPECT_TRUE(fs::exists(ReturnFileName));
}

TEST_F(MainFormTest, AutosaveWaitsWhileAPageWithALeaveCheckIsShown) {
  Start();
  ASSERT_TRUE(PageShown);
  SetFieldStr(1, "123456782", false);
  ReturnFileName = dir_ + "/SMITH.TAX";
  auto* owner = new TLeaveCheckOwner(MainForm);
  PageLeaveCheck = TPageLeaveCheckEvent(owner, &TLeaveCheckOwner::Check);
  ReturnModified = true;
  Minutes(5);
  EXPECT_FALSE(fs::exists(ReturnFileName));
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(MainForm->AutoSaveCount, 0);  // the attempt restarts the count
  EXPECT_EQ(owner->runs, 0);              // the check is not asked
  PageLeaveCheck.Clear();
  Minutes(4);
  EXPECT_FALSE(fs::exists(ReturnFileName));
  Minutes(1);
  EXPECT_TRUE(fs::exists(ReturnFileName));
}

// With the display gone nothing can be asked: a modified return with a
// name is written as the autosave writes it, one without a name is not.
TEST_F(MainFormTest, ALostDisplayWritesAModifiedNamedReturnAsTheAutosaveDoes) {
  Start();
  SetFieldStr(1, "123456782", false);
  ReturnFileName = dir_ + "/SMITH.TAX";
  ReturnModified = false;
  MainForm->SaveForLostDisplay();  // not modified
  EXPECT_FALSE(fs::exists(ReturnFileName));
  ReturnModified = true;
  MainForm->SaveForLostDisplay();
  EXPECT_TRUE(fs::exists(ReturnFileName));
  EXPECT_FALSE(ReturnModified);

  fs::remove(ReturnFileName);
  ReturnModified = true;
  ReturnFileName.clear();
  MainForm->SaveForLostDisplay();  // no save box: no dialog at all
  EXPECT_TRUE(TDialogScript::Transcript().empty());
  EXPECT_TRUE(ReturnModified);
}

TEST_F(MainFormTest, AFailedSaveIsShownAndTheReturnStaysModified) {
  Start();
  SetFieldStr(1, "123456782", false);
  ReturnFileName = dir_ + "/missing/SMITH.TAX";
  ReturnModified = true;
  TDialogScript::Answer(mrOk);
  Minutes(5);
  EXPECT_TRUE(ReturnModified);
  const auto errors = TDialogScript::Shown("MessageDlg");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().Text.rfind("Unable to save file - ", 0), 0u);

  // The interactive save keeps the name and the mark too.
  ReturnFileName = dir_ + "/SMITH.TAX";
  fs::create_directories(dir_ + "/JONES.TAX");  // a folder: cannot be written as a file
  TDialogScript::AnswerModal([](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    box->edtFName->SetText("JONES.TAX");
    box->ModalResult = mrOk;
    box->CheckName();
  });
  TDialogScript::Answer(mrOk);
  EXPECT_FALSE(MainForm->SaveReturnDialog());
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(ReturnFileName, dir_ + "/SMITH.TAX");
}

TEST_F(MainFormTest, SaveWithoutATaxFileNumberGoesToItsPage) {
  Start();
  MainForm->SaveBtn->Click();
  EXPECT_EQ(CurPageIndex, 102);
  EXPECT_TRUE(PageShown);
}

TEST_F(MainFormTest, SaveWritesUnderTheChosenNameAndSetsTheCaption) {
  Start();
  SetFieldStr(1, "123456782", false);
  ReturnModified = true;
  TDialogScript::AnswerModal([](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    box->edtFName->SetText("smith");
    box->btnAction->Click();
  });
  EXPECT_TRUE(MainForm->SaveReturnDialog());
  EXPECT_EQ(ReturnFileName, dir_ + "/SMITH.TAX");
  EXPECT_TRUE(fs::exists(ReturnFileName));
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + ReturnFileName);
}

// A return is saved where it was opened, whatever folder has become
// current since: the save dialog lists that folder and asks before it
// overwrites the file; the open dialog lists the current folder.
TEST_F(MainFormTest, SaveWritesWhereTheReturnWasOpenedWhateverFolderIsCurrent) {
  const std::string smith = SaveReturn("SMITH.TAX", "123456782", "Smith");
  Start();
  const std::string tfn = "123456782";
  ScriptOpen("SMITH.TAX", &tfn);
  MainForm->OpenBtn->Click();
  ASSERT_EQ(ReturnFileName, smith);
  const std::string elsewhere = root_ + "/elsewhere";
  fs::create_directories(elsewhere);
  ASSERT_TRUE(SetCurrentDir(elsewhere));

  std::string listed;
  TDialogScript::AnswerModal([&listed](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    listed = box->lblCurrentDir->Caption() + "|" + box->FileList->Directory() + "|" + box->edtFName->Text();
    box->btnAction->Click();
  });
  TDialogScript::Answer(mrYes);
  SetFieldStr(7, "Smithers", false);
  EXPECT_TRUE(MainForm->SaveReturnDialog());
  EXPECT_EQ(listed, dir_ + "|" + dir_ + "|SMITH.TAX");
  const auto asked = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, "File exists - Overwrite?");
  EXPECT_EQ(ReturnFileName, smith);
  EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + smith);
  EXPECT_TRUE(fs::exists(dir_ + "/SMITH.BAK"));
  EXPECT_TRUE(fs::is_empty(elsewhere));

  TDialogScript::AnswerModal([&listed](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    listed = box->lblCurrentDir->Caption();
    box->btnCancel->Click();
  });
  MainForm->OpenBtn->Click();
  EXPECT_EQ(listed, elsewhere);
  ASSERT_TRUE(SetCurrentDir(dir_));
}

TEST_F(MainFormTest, OpenWithACancelledPromptStartsAFreshReturn) {
  SaveReturn("SMITH.TAX", "123456782", "Smith");
  Start();
  SetFieldStr(7, "Jones", false);
  ReturnFileName = dir_ + "/JONES.TAX";
  PageHistory = {101, 102};
  ReturnModified = false;
  MainForm->OpenedReturn.Key = TReturnKey("876543210");  // the key of the return read before
  MainForm->OpenedReturn.Loaded = true;
  ScriptOpen("SMITH.TAX", nullptr);
  MainForm->OpenBtn->Click();
  EXPECT_TRUE(FieldEmpty(7));
  EXPECT_TRUE(ReturnFileName.empty());
  EXPECT_TRUE(MainForm->OpenedReturn.Key.Empty());  // the return it belonged to is gone
  EXPECT_EQ(CurPageIndex, 0);                       // a return file exists here
  EXPECT_TRUE(PageShown);
  const auto prompts = TDialogScript::Shown("InputQuery");
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].Caption, "Tax File Number");
  EXPECT_EQ(prompts[0].Text, "Enter the tax file number for this file:");
}

// A file that cannot be read (a wrong number, not a return file at all)
// leaves the return in memory with its name, caption, position and page.
TEST_F(MainFormTest, AFailedOpenKeepsTheReturnItsNameAndItsPage) {
  const std::string smith = SaveReturn("SMITH.TAX", "123456782", "Smith");
  const std::string smithBytes = ReadAll(smith);
  {
    std::ofstream junk(dir_ + "/JUNK.TAX", std::ios::binary);
    junk << std::string(64, 'j');
  }
  struct Case {
    const char* file;
    const char* tfn;
  };
  for (const Case& c : {Case{"SMITH.TAX", "111 111 111"}, Case{"JUNK.TAX", "123 456 782"}}) {
    SCOPED_TRACE(c.file);
    Start();
    SetFieldStr(1, "876543210", false);
    SetFieldStr(7, "Jones", false);
    ReturnFileName = dir_ + "/JONES.TAX";
    MainForm->SetCaption("Morvane'2001 - " + ReturnFileName);
    ReturnModified = false;
    CurSection = 5;
    CurStep = 1;
    FrameWnd->ShowPage();
    const bool newVisible = MainForm->NewBtn->Visible();
    const std::string tfn = c.tfn;
    ScriptOpen(c.file, &tfn);
    TDialogScript::Answer(mrOk);  // "Unable to open file - ..."
    MainForm->OpenBtn->Click();
    EXPECT_EQ(GetFieldStr(7), "Jones");
    EXPECT_EQ(ReturnFileName, dir_ + "/JONES.TAX");
    EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + dir_ + "/JONES.TAX");
    EXPECT_EQ(CurSection, 5);
    EXPECT_EQ(CurStep, 1);
    EXPECT_EQ(CurPageIndex, PageIndexOf(5, 1));
    EXPECT_TRUE(PageShown);
    EXPECT_EQ(MainForm->NewBtn->Visible(), newVisible);  // the toolbar stays as it was
    const auto shown = TDialogScript::Shown("MessageDlg");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().Text, "Unable to open file - " + dir_ + "/" + c.file);

    // A later autosave writes the return in memory under its own name and
    // never over the file that failed to open.
    ReturnModified = true;
    Minutes(5);
    EXPECT_TRUE(fs::exists(dir_ + "/JONES.TAX"));
    EXPECT_EQ(ReadAll(smith), smithBytes);
    MainForm->Free();
    FreeFieldStore();
    ResetNavigationState();
    fs::remove(dir_ + "/JONES.TAX");
  }
}

// A return that is read is shown whole - its name, caption, page and toolbar -
// also when it holds no fields, and also when it was read with the number of
// the return in memory because nothing was typed.
TEST_F(MainFormTest, AReturnReadIsShownWholeEvenWithoutFields) {
  const std::string smith = SaveReturn("SMITH.TAX", "123456782", "Smith");
  std::string plain(ReturnSignature, ReturnSignatureLength);
  for (std::int32_t v : {5, 3, 0}) plain.append(reinterpret_cast<const char*>(&v), 4);  // position 5/3, no history
  const std::string empty = dir_ + "/EMPTY.TAX";
  {
    std::ofstream out(empty, std::ios::binary);
    out << TransformBytes(plain, KeyFromText("123456782"), true);
  }
  struct Case {
    const char* file;
    const char* tfn;
    const char* surname;
  };
  const std::string smithName = smith;
  for (const Case& c : {Case{"EMPTY.TAX", "123 456 782", ""}, Case{"SMITH.TAX", "", "Smith"}}) {
    SCOPED_TRACE(c.file);
    Start();
    // A return read before, whose tax file number keys the file when nothing is typed.
    SetFieldStr(1, "123456782", false);
    SetFieldStr(7, "Jones", false);
    MainForm->OpenedReturn.Loaded = true;
    ReturnFileName = dir_ + "/JONES.TAX";
    MainForm->SetCaption("Morvane'2001 - " + ReturnFileName);
    ReturnModified = false;
    const std::string tfn = c.tfn;
    ScriptOpen(c.file, &tfn);
    MainForm->OpenBtn->Click();
    const std::string path = dir_ + "/" + c.file;
    EXPECT_EQ(GetFieldStr(7), c.surname);
    EXPECT_EQ(ReturnFileName, path);
    EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + path);
    EXPECT_EQ(CurSection, 5);
    EXPECT_EQ(CurStep, c.surname[0] == 0 ? 3 : 1);
    EXPECT_TRUE(PageShown);
    EXPECT_TRUE(MainForm->NewBtn->Visible());
    EXPECT_FALSE(ReturnModified);
    MainForm->Free();
    FreeFieldStore();
    ResetNavigationState();
    ReturnFileName.clear();
  }
}

TEST_F(MainFormTest, OpenReadsTheReturnAndResumesAtTheFirstPageOfItsPart) {
  struct Case {
    int section, step, resumeSection, resumeStep;
  };
  for (const Case& c :
       {Case{22, 20, 22, 17}, Case{79, 4, 79, 1}, Case{0, 1, 0, 7}, Case{23, 16, 23, 17}, Case{5, 3, 5, 3}}) {
    SCOPED_TRACE(c.section * 100 + c.step);
    const std::string smith = SaveReturn("SMITH.TAX", "123456782", "Smith", c.section, c.step);
    Start();
    ReturnModified = false;
    const std::string tfn = "123 456 782";
    ScriptOpen("smith.tax", &tfn);
    MainForm->OpenBtn->Click();
    EXPECT_EQ(GetFieldStr(7), "Smith");
    EXPECT_EQ(ReturnFileName, smith);
    // Section 79 recalculates and marks the return as it is shown.
    if (c.section != 79) {
      EXPECT_FALSE(ReturnModified);
    }
    EXPECT_EQ(MainForm->OpenedReturn.Key.Digits(), "123456782");  // the key the file was read with
    EXPECT_TRUE(MainForm->OpenedReturn.Loaded);
    EXPECT_EQ(CurSection, c.resumeSection);
    EXPECT_EQ(CurStep, c.resumeStep);
    EXPECT_TRUE(MainForm->NewBtn->Visible());
    EXPECT_TRUE(MainForm->CalculBtn->Visible());
    EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + smith);
    MainForm->Free();
    FreeFieldStore();
    ResetNavigationState();
    ReturnFileName.clear();
    fs::remove(smith);
  }
}

TEST_F(MainFormTest, OpenAsksToSaveAModifiedReturnFirst) {
  Start();
  ReturnModified = true;
  TDialogScript::Answer(mrCancel);
  MainForm->OpenBtn->Click();
  const auto shown = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Do you wish to save your current Tax Return?");
  EXPECT_TRUE(TDialogScript::Shown("Form").empty());  // no open dialog
}

TEST_F(MainFormTest, NewClearsTheStoreAndGoesToPageTwo) {
  Start();
  SetFieldStr(7, "Jones", false);
  ReturnFileName = dir_ + "/JONES.TAX";
  PageHistory = {101, 102};
  MainForm->NewBtn->Show();
  ReturnModified = false;
  MainForm->OpenedReturn.Key = TReturnKey("876543210");  // the key of the return read before
  MainForm->OpenedReturn.Loaded = true;
  // The side panels a capital gains page shows go with its return.
  for (TPanel* panel : {FrameWnd->CGTNavigatorPanel, FrameWnd->CGTPrintPanel, FrameWnd->ActionPanel}) panel->Show();
  MainForm->NewBtn->Click();
  Application->ProcessMessages();
  for (TPanel* panel : {FrameWnd->CGTNavigatorPanel, FrameWnd->CGTPrintPanel, FrameWnd->ActionPanel})
    EXPECT_FALSE(panel->Visible()) << panel->Name();
  EXPECT_TRUE(MainForm->OpenedReturn.Key.Empty());  // wiped with the return it belonged to
  EXPECT_TRUE(MainForm->OpenedReturn.Loaded);       // a return was read in this run
  EXPECT_TRUE(FieldEmpty(7));
  EXPECT_TRUE(ReturnFileName.empty());
  EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - ");
  EXPECT_EQ(CurPageIndex, 2);
  EXPECT_TRUE(PageShown);
  EXPECT_TRUE(PageHistory.empty());
  EXPECT_FALSE(MainForm->NewBtn->Visible());
  EXPECT_FALSE(ReturnModified);

  // From the form view New switches back to the interview.
  MainForm->InterviewBtnClick(nullptr);
  ASSERT_FALSE(FrameWnd->Visible());
  ASSERT_TRUE(ReturnModified);  // the switch recalculates
  TDialogScript::Answer(mrNo);
  MainForm->NewBtnClick(nullptr);
  EXPECT_TRUE(FrameWnd->Visible());
  EXPECT_EQ(CurPageIndex, 2);
}

// The lodgment's files in the program folder go; files of those names in
// the user's own (current) folder are not the program's and stay.
TEST_F(MainFormTest, CloseDeletesTheLodgmentFilesWhateverTheirLetterCase) {
  Start();
  const std::string prog = root_ + "/prog";
  fs::create_directories(prog);
  for (const std::string& folder : {prog, dir_}) {
    std::ofstream(folder + "/morvane2001.vbn") << "x";
    std::ofstream(folder + "/LODGE.P7M") << "x";
    std::ofstream(folder + "/sendto.htm") << "x";
    std::ofstream(folder + "/keep.txt") << "x";
  }
  ReturnModified = true;  // unnamed: closes without a question
  MainForm->Close();
  EXPECT_FALSE(fs::exists(prog + "/morvane2001.vbn"));
  EXPECT_FALSE(fs::exists(prog + "/LODGE.P7M"));
  EXPECT_FALSE(fs::exists(prog + "/sendto.htm"));
  EXPECT_TRUE(fs::exists(prog + "/keep.txt"));
  for (const char* kept : {"/morvane2001.vbn", "/LODGE.P7M", "/sendto.htm", "/keep.txt"})
    EXPECT_TRUE(fs::exists(dir_ + kept)) << kept;
  EXPECT_EQ(FrameWnd, nullptr);
  EXPECT_TRUE(TDialogScript::Shown("MessageDlg").empty());
  ASSERT_FALSE(HelpCalls().empty());
  EXPECT_EQ(HelpCalls().back().Command, HELP_QUIT);
}

// Close on a page whose leave check would refuse (the spouse for the full
// year without a date of birth): No to saving closes without the check (only
// the save that Yes starts leaves the page through it).
TEST_F(MainFormTest, CloseAfterNoToSavingRunsNoLeaveCheck) {
  RegisterWelcomePages();
  Start();
  FrameWnd->DropPage();  // the start-up page's own check takes no part
  CurSection = 1;
  CurStep = 6;
  FrameWnd->ShowPage();
  ASSERT_EQ(CurPageIndex, 106);
  auto* box = dynamic_cast<TCheckBox*>(CurPage->FindComponent("CheckBox1"));
  ASSERT_NE(box, nullptr);
  vcltest::Click(box);
  ASSERT_TRUE(box->Checked());
  ReturnFileName = dir_ + "/SMITH.TAX";
  ReturnModified = true;
  TDialogScript::Answer(mrNo);
  FrameWnd->BtnCancel->Click();
  Application->ProcessMessages();
  std::vector<std::string> texts;
  for (const auto& r : TDialogScript::Transcript()) texts.push_back(r.Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Do you wish to save your current Tax Return?");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Please enter your spouses date of birth."), 0);
  EXPECT_EQ(FrameWnd, nullptr);  // closed
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainFormTest, CloseOfANamedModifiedReturnAsksAndCancelKeepsTheWindow) {
  Start();
  ReturnFileName = dir_ + "/SMITH.TAX";
  ReturnModified = true;
  fs::create_directories(root_ + "/prog");
  std::ofstream(root_ + "/prog/MORVANE2001.VBN") << "x";
  TDialogScript::Answer(mrCancel);
  bool canClose = true;
  MainForm->FormCloseQuery(nullptr, canClose);
  EXPECT_FALSE(canClose);
  EXPECT_TRUE(fs::exists(root_ + "/prog/MORVANE2001.VBN"));
  EXPECT_NE(FrameWnd, nullptr);
}

TEST_F(MainFormTest, TheCalculatorIsSearchedInTheWindowsFolders) {
  Start();
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "", 1);
  TDialogScript::Answer(mrOk);
  MainForm->CalculBtn->Click();
  auto shown = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Can't find ...");
  EXPECT_EQ(MainForm->CalculatorInstance, 0);
  EXPECT_TRUE(MainForm->CalculBtn->Enabled());

  // Found in SYSTEM32 whatever the letter case, and started there.
  fs::create_directories(root_ + "/win/system32");
  const std::string calc = root_ + "/win/system32/calc.exe";
  std::ofstream(calc) << "#!/bin/sh\n: > started\n";
  ::chmod(calc.c_str(), 0700);
  EXPECT_EQ(FindCalculator(), calc);
  MainForm->CalculBtn->Click();
  EXPECT_GT(MainForm->CalculatorInstance, 32);
  // The calculator has done its work once it has ended.
  int status = -1;
  EXPECT_EQ(waitpid(static_cast<pid_t>(MainForm->CalculatorProcess), &status, 0), MainForm->CalculatorProcess);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(fs::exists(root_ + "/win/system32/started"));
  setenv("PATH", savedPath.c_str(), 1);
}

// A calculator closed by the user is collected in the program's idle time:
// none is left behind as a defunct process, however often it is used.
TEST_F(MainFormTest, AnEndedCalculatorIsCollectedWhenTheProgramIsIdle) {
  Start();
  fs::create_directories(root_ + "/win");
  const std::string calc = root_ + "/win/CALC.EXE";
  std::ofstream(calc) << "#!/bin/sh\nexit 0\n";
  ::chmod(calc.c_str(), 0700);
  std::vector<pid_t> started;
  for (int use = 0; use < 2; ++use) {
    MainForm->CalculBtn->Click();
    ASSERT_GT(MainForm->CalculatorInstance, 32);
    started.push_back(static_cast<pid_t>(MainForm->CalculatorProcess));
    // Waits until it has ended, leaving it to be collected.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(started.back()), &info, WEXITED | WNOWAIT), 0);
  }
  ASSERT_TRUE(Application->OnIdle);
  Application->OnIdle(Application);
  for (pid_t pid : started) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1) << "collected already";
    EXPECT_EQ(errno, ECHILD);
  }
}

// The children of this process that have ended and wait to be collected,
// by the name of the program they ran.
std::vector<pid_t> DefunctChildren(const std::string& name) {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // pid (name) state ppid ...
    const std::string stat = ReadAll(entry.path().string() + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || stat.find('(') == std::string::npos) continue;
    const std::string comm = stat.substr(stat.find('(') + 1, close - stat.find('(') - 1);
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    long ppid = 0;
    rest >> state >> ppid;
    if (comm == name && state == "Z" && ppid == ::getpid()) found.push_back(static_cast<pid_t>(std::stol(pid)));
  }
  return found;
}

// A page opened with the desktop's opener (the send page) leaves no defunct
// process behind: the opener is collected in the program's idle time once
// it has ended, as the calculator is.
TEST_F(MainFormTest, TheDesktopsOpenerIsCollectedWhenTheProgramIsIdle) {
  Start();
  const std::string bin = root_ + "/bin";
  fs::create_directories(bin);
  std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nexit 0\n";
  ::chmod((bin + "/xdg-open").c_str(), 0700);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  SetUrlOpener(nullptr);
  OpenUrl("file://" + dir_ + "/SENDTO.HTM");
  setenv("PATH", savedPath.c_str(), 1);
  // Until it has ended (at most half a minute: a loaded machine is slow).
  for (int tries = 0; tries < 3000 && DefunctChildren("xdg-open").empty(); ++tries) ::usleep(10000);
  ASSERT_EQ(DefunctChildren("xdg-open").size(), 1u) << "the opener did not end";
  ASSERT_TRUE(Application->OnIdle);
  Application->OnIdle(Application);
  EXPECT_TRUE(DefunctChildren("xdg-open").empty());
}

TEST_F(MainFormTest, TheWindowKeepsFourToThreeAndItsMinimumAndTheFrameFollows) {
  Start();
  MainForm->UserResize(800, 500);  // the height changed: the width follows
  EXPECT_EQ(MainForm->Height(), 500);
  EXPECT_EQ(MainForm->Width(), 664);
  MainForm->UserResize(300, 200);
  EXPECT_GE(MainForm->Width(), 500);
  EXPECT_GE(MainForm->Height(), 400);
  EXPECT_EQ(FrameWnd->Width(), MainForm->ClientWidth());
  MainForm->UserMove(100, 50);
  EXPECT_EQ(FrameWnd->Left(), 104);
  EXPECT_EQ(FrameWnd->Top(), 50 + 59);
}

// The window starts with a client area of 640 x 480 inside its frame (which
// adds 8 x 27): sized back to that from any size, it gets it again, and so
// does any size whose client area is 4:3, as a window manager asks for it
// (by the client area).
TEST_F(MainFormTest, TheWindowSizedBackToItsStartUpSizeGetsItAgain) {
  Start();
  ASSERT_EQ(MainForm->ClientWidth(), 640);
  ASSERT_EQ(MainForm->ClientHeight(), 480);
  const int frame_w = MainForm->Width() - 640;
  const int frame_h = MainForm->Height() - 480;
  const SIZE start{MainForm->Width(), MainForm->Height()};
  const SIZE kFrom[] = {{900, 560}, {960, 720}, {500, 400}, {1200, 900}, {start.cx, 600}};
  for (const SIZE& from : kFrom) {
    SCOPED_TRACE(std::to_string(from.cx) + " x " + std::to_string(from.cy));
    MainForm->UserResize(from.cx, from.cy);
    ASSERT_NE(MainForm->Height(), start.cy);
    MainForm->UserResize(start.cx, start.cy);
    EXPECT_EQ(MainForm->Width(), start.cx);
    EXPECT_EQ(MainForm->Height(), start.cy);
    EXPECT_EQ(FrameWnd->Width(), 640);
    EXPECT_EQ(FrameWnd->Height(), 480 - 36);
  }
  MainForm->UserResize(800 + frame_w, 600 + frame_h);
  EXPECT_EQ(MainForm->ClientWidth(), 800);
  EXPECT_EQ(MainForm->ClientHeight(), 600);
  // A size that is 4:3 neither way keeps the window's own size 4:3.
  MainForm->UserResize(700 + frame_w, 500 + frame_h);
  EXPECT_EQ(MainForm->Height(), 500 + frame_h);
  EXPECT_EQ(MainForm->Width(), (500 + frame_h) / 3 * 4);
}

// About and Help stay at the tool bar's right edge, and the page fills the
// interview frame again after the window grew and shrank back.
TEST_F(MainFormTest, TheToolBarsRightButtonsAndThePageFollowTheWindowsSize) {
  Start();
  ASSERT_TRUE(PageShown);
  MainForm->UserResize(640, 480);
  ASSERT_EQ(MainForm->Width(), 640);
  auto right_buttons = [](const char* when) {
    SCOPED_TRACE(when);
    TPanel* bar = MainForm->SpeedPanel;
    EXPECT_EQ(bar->Width() - MainForm->AboutBtn->Left(), 640 - 567);
    EXPECT_EQ(bar->Width() - MainForm->HelpBtn->Left(), 640 - 598);
  };
  TWinControl* client = FrameWnd->ClientPanel;
  const SIZE page{CurPage->Width(), CurPage->Height()};
  const SIZE room{client->Width(), client->Height()};
  right_buttons("as designed");
  MainForm->UserResize(960, 720);
  right_buttons("grown");
  EXPECT_GT(CurPage->Width(), page.cx);
  MainForm->UserResize(640, 480);
  right_buttons("shrunk back");
  EXPECT_EQ(client->Width(), room.cx);
  EXPECT_EQ(client->Height(), room.cy);
  EXPECT_EQ(CurPage->Width(), page.cx);
  EXPECT_EQ(CurPage->Height(), page.cy);
}

TEST_F(MainFormTest, TheMessageHookOpensHelpOnF1OnlyInTheFormView) {
  Start();
  MSG msg{};
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_F1;
  bool handled = false;
  MainForm->AppMessage(msg, handled);
  EXPECT_TRUE(HelpCalls().empty());
  MainForm->InterviewBtnClick(nullptr);  // to the form view
  EXPECT_FALSE(FrameWnd->Visible());
  EXPECT_TRUE(MainForm->MainPanel->Visible());
  EXPECT_FALSE(PageShown);
  EXPECT_EQ(MainForm->InterviewGlyph, "INTERVIEW");
  MainForm->AppMessage(msg, handled);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].Command, HELP_FINDER);
  MainForm->InterviewBtnClick(nullptr);  // back: the page of the position
  EXPECT_TRUE(FrameWnd->Visible());
  EXPECT_TRUE(PageShown);
  EXPECT_EQ(CurPageIndex, 1);
}

TEST_F(MainFormTest, EveryPictureButtonOfTheToolbarShowsAGlyphOfItsOwn) {
  Start();
  TMainForm* m = MainForm;
  TSpeedButton* const buttons[] = {m->NewBtn,    m->OpenBtn,  m->SaveBtn,  m->PrintBtn, m->InterviewBtn,
                                   m->CalculBtn, m->NotesBtn, m->AboutBtn, m->HelpBtn};
  std::vector<std::unique_ptr<TBitmap>> pictures;
  for (TSpeedButton* b : buttons) {
    SCOPED_TRACE(b->Name());
    // A strip of two: as it shows, and as it shows disabled.
    ASSERT_FALSE(b->Glyph()->Empty());
    EXPECT_EQ(b->NumGlyphs, 2);
    EXPECT_EQ(b->Glyph()->Width(), 2 * b->Glyph()->Height());
    b->SetVisible(true);
    b->SetEnabled(true);
    EXPECT_GT(InkedPixels(b), 100);
    pictures.push_back(vcltest::Render(b));
  }
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(vcltest::PixelDifference(pictures[i].get(), pictures[j].get(), 0), 0.1)
          << buttons[i]->Name() << " and " << buttons[j]->Name() << " look alike";
  // Disabled, a button shows the second picture of its strip: grey, not the colours.
  m->SaveBtn->SetEnabled(false);
  EXPECT_GT(vcltest::PixelDifference(vcltest::Render(m->SaveBtn).get(), pictures[2].get(), 0), 0.1);
  // The text button keeps its text only.
  EXPECT_TRUE(m->Infobtn->Glyph()->Empty());
}

// The help files are not part of the program: a help request shows what was
// asked and says so; asking again updates the one window.
TEST_F(MainFormTest, HelpShowsTheFileAndTopicAskedFor) {
  Start();
  ASSERT_TRUE(PageShown);
  FrameWnd->BtnIntHelp->Click();  // More: the page's topic
  auto* window = dynamic_cast<TForm*>(Application->FindComponent("HelpWindow"));
  ASSERT_NE(window, nullptr);
  auto line = [window](const char* name) { return dynamic_cast<TLabel*>(window->FindComponent(name))->Caption(); };
  EXPECT_TRUE(window->Visible());
  // Over the program, wherever the program stands.
  EXPECT_NEAR(window->Left() + window->Width() / 2, MainForm->Left() + MainForm->Width() / 2, 1);
  EXPECT_NEAR(window->Top() + window->Height() / 2, MainForm->Top() + MainForm->Height() / 2, 1);
  EXPECT_EQ(line("FileLine"), "Help file: MORVANE2001.HLP");
  EXPECT_EQ(line("TopicLine"), "Topic: " + std::to_string(CurPage->HelpContext));
  EXPECT_EQ(line("NoteLine"), "The help files are not part of this program.");

  vcltest::Click(vcltest::Find<TButton>("OkBtn", window));
  EXPECT_FALSE(window->Visible());
  MainForm->HelpBtn->Click();
  EXPECT_EQ(Application->FindComponent("HelpWindow"), window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(line("TopicLine"), "Topic: the contents");
}

// The Print button shows the print dialog, one at a time: its Tag says that
// the dialog exists.
TEST_F(MainFormTest, PrintShowsTheOnePrintDialog) {
  Start();
  MainForm->PrintBtn->Click();
  TFormPrint* dialog = FormPrint;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Owner(), MainForm);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(MainForm->PrintBtn->Tag, 1);
  dialog->Hide();
  MainForm->PrintBtn->Click();
  EXPECT_EQ(FormPrint, dialog);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_TRUE(TDialogScript::Shown().empty());
}

TEST_F(MainFormTest, TheInterviewButtonShowsThePictureOfTheOtherView) {
  Start();
  TBitmap form, interview;
  form.LoadFromResourceName("FORM");
  interview.LoadFromResourceName("INTERVIEW");
  ASSERT_GT(vcltest::PixelDifference(&form, &interview, 0), 0.1);
  TSpeedButton* button = MainForm->InterviewBtn;
  auto shows = [button](TBitmap* picture) { return vcltest::PixelDifference(button->Glyph(), picture, 0) == 0; };
  // Drawn enabled, whatever the page allows, so that the pictures alone differ.
  auto drawn = [button] {
    button->SetEnabled(true);
    return vcltest::Render(button);
  };
  ASSERT_TRUE(FrameWnd->Visible());
  EXPECT_TRUE(shows(&form));
  EXPECT_EQ(MainForm->InterviewGlyph, "FORM");
  const auto inInterview = drawn();

  MainForm->InterviewBtnClick(nullptr);  // to the form view
  ASSERT_FALSE(FrameWnd->Visible());
  EXPECT_TRUE(shows(&interview));
  EXPECT_EQ(MainForm->InterviewGlyph, "INTERVIEW");
  EXPECT_GT(vcltest::PixelDifference(drawn().get(), inInterview.get(), 0), 0.1);

  MainForm->InterviewBtnClick(nullptr);  // back to the interview
  ASSERT_TRUE(FrameWnd->Visible());
  EXPECT_TRUE(shows(&form));
  EXPECT_EQ(MainForm->InterviewGlyph, "FORM");
}

TEST_F(MainFormTest, TheFramesNextButtonShowsItsArrowRightOfItsCaption) {
  Start();
  TBitBtn* next = FrameWnd->BtnNext;
  ASSERT_FALSE(next->Glyph()->Empty());
  EXPECT_EQ(next->NumGlyphs, 2);
  // The arrow's blue pixels, all right of the middle: the caption comes first.
  const auto picture = vcltest::Render(next);
  int arrow = 0;
  int leftmost = picture->Width();
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) {
      const TColor p = picture->Canvas()->Pixel(x, y);
      if (GetBValue(p) > GetRValue(p) + 64) {
        ++arrow;
        leftmost = std::min(leftmost, x);
      }
    }
  EXPECT_GT(arrow, 40);
  EXPECT_GT(leftmost, picture->Width() / 2);
}

TEST_F(MainFormTest, ASecondInstanceAsksTheFirstToComeToTheFront) {
  Start();
  ASSERT_TRUE(MainForm->LMDOneInstance1->Owned());
  TLMDOneInstance second(nullptr);
  EXPECT_FALSE(second.Claim());
  EXPECT_FALSE(second.Owned());
  const int restores = Application->RestoreCount();
  // The request wakes the idle message loop, which answers it: nothing polls.
  // (The messages waiting go first; the loop turns a bounded number of times.)
  const unsigned long long asked = GetTickCount64();
  for (int turn = 0; turn < 1000 && MainForm->LMDOneInstance1->Activations() == 0; ++turn) Application->HandleMessage();
  EXPECT_EQ(MainForm->LMDOneInstance1->Activations(), 1);
  EXPECT_EQ(GetTickCount64(), asked) << "answered at once, not at a polling timer's next tick";
  EXPECT_EQ(Application->RestoreCount(), restores + 1);
  EXPECT_FALSE(MainForm->LMDOneInstance1->Poll()) << "answered already";
}

}  // namespace

}  // namespace mainform_test
