// The main window's tests: a working folder of its own, the Windows and
// program folders in it, the virtual clock, and a main window started on
// demand; helpers that save and open return files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"
#include "program/shell/shell.h"

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/mainformtestXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    dir_ = root_ + "/work";
    std::filesystem::create_directories(dir_);
    setenv("MORVANE_PROGDIR", (root_ + "/prog").c_str(), 1);
    setenv("MORVANE_WINDIR", (root_ + "/win").c_str(), 1);
    old_dir_ = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(dir_));
    Application->Reset();
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    HelpCalls().clear();
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    ResetNavigationState();
    ClearPageClassNames();
    FrameLinks = TFrameLinks{};
    ReturnFileName.clear();
    InitialiseShellProgram();
    // These tests are about the main window: every page is a placeholder, so
    // that no page's own checks take part.
    ClearPageClassNames();
  }
  void TearDown() override {
    if (MainForm != nullptr) MainForm->Free();
    Application->Reset();
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    ResetNavigationState();
    ClearPageClassNames();
    FreeFieldStore();
    ReturnFileName.clear();
    win32clock::UseRealClock();
    SetCurrentDir(old_dir_);
    std::filesystem::remove_all(root_);
    unsetenv("MORVANE_PROGDIR");
    unsetenv("MORVANE_WINDIR");
  }

  // Creates and shows the main window; `startUp` lets the start-up timer run.
  void Start(bool startUp = true) {
    Application->CreateForm(MainForm);
    ASSERT_NE(MainForm, nullptr);
    MainForm->Show();
    if (startUp) Application->AdvanceTime(2000);
  }
  static void Minutes(int n) { Application->AdvanceTime(60000u * static_cast<unsigned>(n)); }

  // Writes a return file for `tfn` with surname `name` at a position.
  std::string SaveReturn(const std::string& file, const std::string& tfn, const std::string& name, int section = 5,
                         int step = 1) {
    const bool wasNull = FieldStore == nullptr;
    if (wasNull) NewFieldStore();
    ClearFieldStore();
    SetFieldStr(1, tfn, false);
    SetFieldStr(7, name, false);
    const int s = CurSection, t = CurStep;
    CurSection = section;
    CurStep = step;
    const std::string path = dir_ + "/" + file;
    EXPECT_TRUE(SaveReturnFile(path, ReturnKeyOfStore()));
    CurSection = s;
    CurStep = t;
    ClearFieldStore();
    return path;
  }

  // The open dialog picks `file`; the tax file number prompt gets `tfn` (or is cancelled).
  static void ScriptOpen(const std::string& file, const std::string* tfn) {
    TDialogScript::AnswerModal([file](TCustomForm* form) {
      auto* box = static_cast<TfrmSaveBox*>(form);
      box->edtFName->SetText(file);
      box->btnAction->Click();
    });
    if (tfn == nullptr)
      TDialogScript::AnswerCancel();
    else
      TDialogScript::AnswerText(*tfn);
  }

  std::string root_, dir_, old_dir_;
};
