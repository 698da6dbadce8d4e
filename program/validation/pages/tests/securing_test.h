// The set-up of the tests that lodge a return through the signature password
// page (the lodgment pages' tests here, the securing program's in
// tools/sealrun): the main window with the validation pages registered, a
// Windows folder and a program folder in the test's folder, the writes to the
// secure section recorded, no browser, and a taxpayer in the field store.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/winprofile.h"
#include "program/engine/predicates.h"
#include "program/engine/returnfile.h"
#include "program/shell/aboutbox.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"
#include "program/validation/pages/pages.h"
#include "program/validation/securing.h"

extern bool SignatureFound;

class SecuringTest : public ShellTest {
 protected:
  // The program folder: `programFolder` in the test's folder.
  explicit SecuringTest(std::string programFolder = "prog") : program_folder_(std::move(programFolder)) {}

  void SetUp() override {
    ShellTest::SetUp();
    win_ = dir_ + "/win";
    prog_ = dir_ + "/" + program_folder_;
    std::filesystem::create_directories(win_);
    std::filesystem::create_directories(prog_);
    SetEnv("MORVANE_WINDIR", win_);
    SetEnv("MORVANE_PROGDIR", prog_);

    ClearPageClassNames();
    RegisterPageDispatchTable();
    RegisterValidationPages();
    // In place of the library's own checks; test numbers as the library
    // tells them.
    FrameLinks = TFrameLinks{};
    TStubHooks& hooks = AddStubHooks();
    hooks.OnIsTestTfn = [](const std::string& tfn) { return IsTestTfn(tfn); };
    hooks.OnValidateReturn = [](bool) { return true; };
    hooks.OnAuditReturn = [] { return false; };
    SetUrlOpener([](const std::string&) {});
    SecureIniWrite = [this](const char* s, const char* k, const char* v, const char* f) {
      writes_.push_back(std::string(k) + "=" + v);
      return WritePrivateProfileString(s, k, v, f);
    };
    SignatureFound = true;
    ProgramVersion = "4.0.0.234";
  }
  void TearDown() override {
    SecureIniWrite = [](const char* s, const char* k, const char* v, const char* f) {
      return WritePrivateProfileString(s, k, v, f);
    };
    SetUrlOpener(nullptr);
    ReturnFileName.clear();
    ProgramVersion.clear();
    ShellTest::TearDown();
    for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
    saved_env_.clear();
  }

  // Sets an environment variable until the end of the test.
  void SetEnv(const std::string& name, const std::string& value) {
    const bool saved =
        std::any_of(saved_env_.begin(), saved_env_.end(), [&](const auto& e) { return e.first == name; });
    if (!saved) {
      const char* before = std::getenv(name.c_str());
      saved_env_.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
    }
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  // The return to lodge, saved as "<given>.tax" in the test's folder: the
  // taxpayer's names, tax file number and date of birth.
  void Taxpayer(const std::string& given, const std::string& family, const std::string& dateOfBirth) {
    ReturnFileName = dir_ + "/" + given + ".tax";
    SetFieldStr(576, given, false);
    SetFieldStr(7, family, false);
    SetFieldStr(1, "123 456 782", false);
    SetFieldStr(27, dateOfBirth, false);
  }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A key of the secure section of morvane.ini.
  std::string Secure(const char* key) const {
    return GetPrivateProfileString("SECURE", key, "<missing>", "morvane.ini");
  }
  // The texts of the boxes shown, a modal form by its caption.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> texts;
    for (const TDialogRecord& r : TDialogScript::Shown()) texts.push_back(r.Kind == "Form" ? r.Caption : r.Text);
    return texts;
  }
  // The names of the files in a folder, sorted.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string win_;
  std::string prog_;
  std::vector<std::string> writes_;  // the secure section's writes, "key=value"

 private:
  std::string program_folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};
