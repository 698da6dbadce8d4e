// Shared set-up of the shell's tests: a clean application, a main window with
// the toolbar buttons the frame reaches, the frame, and test page classes
// registered in the page table.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/shell/shell.h"

// Puts the shell's global state back to a known start for each test, then lets the test walk the
// frame through pages of its own. SetUp clears navigation, page table, links and most page-class
// statics before it builds the main window and the frame. A test then binds page classes to
// indexes with Pages, shows one with GoTo and moves on with Next, Prev, Yes and No. The pages hold
// no pointer to the fixture: they share ShowActions, their statics and globals such as CurStep
// with it.
void RegisterShellTestForms();

// What a test page does in its show handler, by CurPageIndex.
inline std::map<int, std::function<void(TChildForm*)>>& ShowActions() {
  static std::map<int, std::function<void(TChildForm*)>> actions;
  return actions;
}

// A plain page: Next moves on.
class TTestPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  // SetUp does not reset this count, so it runs on from one test to the next.
  static inline int Built = 0;  // pages of this class constructed
  int showRuns = 0;
  int parentedShowRuns = 0;
  int showRunsBeforeCreate = 0;
  bool created = false;
  void FormCreate(TObject*) { created = true; }
  void FormShow(TObject*) {
    // Counts a show that runs while the page has no parent, so two such shows of one page add two.
    if (Parent() == nullptr) ++Built;
    ++showRuns;
    if (!created) ++showRunsBeforeCreate;
    if (Parent() != nullptr) ++parentedShowRuns;
    // Looked up with find, since operator[] would insert an empty function for a page without an
    // action, and calling that throws.
    const auto it = ShowActions().find(CurPageIndex);
    if (it != ShowActions().end()) it->second(this);
  }
  static void Publish(TBinder<TTestPage>& b) {
    b.Field("Edit1", &TTestPage::Edit1)
        .Field("Edit2", &TTestPage::Edit2)
        .Handler("FormCreate", &TTestPage::FormCreate)
        .Handler("FormShow", &TTestPage::FormShow);
  }
};

// A yes/no question: Yes goes YesSteps on, No goes NoSteps on; the answer is
// posted unless Post is false.
class TQuestionPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  static inline int YesSteps = 1;
  static inline int NoSteps = 2;
  static inline bool Post = true;
  TEdit* Edit1 = nullptr;
  void FormShow(TObject*) {
    FrameWnd->BtnYes->Show();
    FrameWnd->BtnNo->Show();
    PageNextHook = OnYesNoClick;
  }
  void UserYesNo(TObject* Sender) {
    // Any sender but BtnYes counts as No. From step 3 with the default values, Yes gives step 4
    // and No step 5.
    CurStep += Sender == FrameWnd->BtnYes ? YesSteps : NoSteps;
    if (Post) PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
  }
  static void Publish(TBinder<TQuestionPage>& b) {
    b.Field("Edit1", &TQuestionPage::Edit1)
        .Handler("FormShow", &TQuestionPage::FormShow)
        .Handler("UserYesNo", &TQuestionPage::UserYesNo);
  }
};

// A page whose leave check wants a name, except when going back.
class TCheckedPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  static inline int Checks = 0;
  TEdit* NameEdit = nullptr;
  void FormShow(TObject*) { PageLeaveCheck = TPageLeaveCheckEvent(this, &TCheckedPage::CheckName); }
  void CheckName(TObject*, bool& canLeave) {
    canLeave = false;  // ignored by the frame
    // Returns before the count, so Checks holds only the checks made when not going back.
    if (FrameWnd->GoingBack) return;
    ++Checks;
    if (NameEdit->Text().empty()) {
      ShowMessage("Please enter your name.");
      NameEdit->SetFocus();
      // Only a refusal is written here; a check that passes leaves MayLeavePage as it found it.
      MayLeavePage = false;
    }
  }
  static void Publish(TBinder<TCheckedPage>& b) {
    b.Field("NameEdit", &TCheckedPage::NameEdit).Handler("FormShow", &TCheckedPage::FormShow);
  }
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellTestForms();
    RegisterShellComponentClasses();
    Application->Reset();
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    NewFieldStore();
    ResetNavigationState();
    ReturnModified = false;
    ClearPageClasses();
    ShowActions().clear();
    // Emptied before the frame is created below, so that frame never meets an earlier test's
    // hooks.
    FrameLinks = TFrameLinks{};
    TQuestionPage::YesSteps = 1;
    TQuestionPage::NoSteps = 2;
    TQuestionPage::Post = true;
    TCheckedPage::Checks = 0;

    old_dir_ = GetCurrentDir();
    // An array and not a string literal, because mkdtemp writes the final name over the X
    // characters.
    char tmpl[] = "/tmp/shelltestXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_TRUE(SetCurrentDir(dir_));
    // The program and Windows folders are the test's own too, never the
    // user's, which tests run side by side would share.
    char folders[] = "/tmp/shellfoldersXXXXXX";
    ASSERT_NE(mkdtemp(folders), nullptr);
    folders_ = folders;
    setenv("MORVANE_PROGDIR", (folders_ + "/prog").c_str(), 1);
    setenv("MORVANE_WINDIR", (folders_ + "/win").c_str(), 1);

    main_ = CreateNew<TForm>(Application);
    main_->SetBounds(0, 0, 640, 480);
    for (const char* name :
         {"NewBtn", "OpenBtn", "SaveBtn", "PrintBtn", "InterviewBtn", "CalculBtn", "NotesBtn", "Infobtn"}) {
      // The main window must be the owner as well as the parent, because MainBtn finds the buttons
      // by name among its owned components.
      auto* b = new TButton(main_);
      b->SetName(name);
      b->SetParent(main_);
      b->Hide();
    }
    main_->Show();
    FrameWnd = Create<TFrameWnd>(main_);
    frame = FrameWnd;
    frame->Show();
  }
  void TearDown() override {
    if (FrameWnd != nullptr) FrameWnd->Free();
    SetFormViewRedrawHook(nullptr);
    Application->Reset();
    // Read before Clear, so that an answer no dialog took fails the test.
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    ClearPageClasses();
    ResetNavigationState();
    FreeFieldStore();
    win32clock::UseRealClock();
    // Leaves the test's folder before it is removed, or the process would be left in a folder that
    // no longer exists.
    SetCurrentDir(old_dir_);
    std::filesystem::remove_all(dir_);
    unsetenv("MORVANE_PROGDIR");
    unsetenv("MORVANE_WINDIR");
    // Still empty if SetUp stopped at an earlier ASSERT, as gtest runs TearDown even then.
    if (!folders_.empty()) std::filesystem::remove_all(folders_);
  }

  template <class T>
  static void Pages(std::initializer_list<int> indexes) {
    for (int i : indexes) RegisterPageClass<T>(i);
  }
  // Index 102 gives section 1 and step 2, so a step must stay within 0 to 99.
  void GoTo(int pageIndex) {
    CurSection = pageIndex / 100;
    CurStep = pageIndex % 100;
    frame->ShowPage();
  }
  void Next() { frame->BtnNext->Click(); }
  void Prev() { frame->BtnPrev->Click(); }
  void Yes() {
    frame->BtnYes->Click();
    // TQuestionPage only posts WM_SHOWPAGE, so the page change waits until the queue is run; Next
    // and Prev click without running it.
    Application->ProcessMessages();
  }
  void No() {
    frame->BtnNo->Click();
    Application->ProcessMessages();
  }
  int Shown() const { return PageShown ? CurPageIndex : -1; }
  // Null when no component has that name or it is not a control.
  TControl* MainBtn(const char* name) const { return dynamic_cast<TControl*>(main_->FindComponent(name)); }
  std::vector<int> History() const { return std::vector<int>(PageHistory.begin(), PageHistory.end()); }

  TForm* main_ = nullptr;
  TFrameWnd* frame = nullptr;
  std::string old_dir_;
  std::string dir_;
  std::string folders_;
};
