/*
 * Checks LoadLibrary, GetProcAddress and FreeLibrary on a real shared library whose one function
 * returns 42. The fixture copies it into a fresh folder, and the tests reach it through the
 * current folder, a written path or PATH.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/win32/win32.h"

namespace module_test {

namespace {

namespace fs = std::filesystem;

// The fixture library copied into a folder of the test's own as
// "libAnswer.so", which Windows code loads as "ANSWER.DLL".
class Modules : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/win32moduleXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::copy_file(WIN32_MODULE_FIXTURE, dir_ / "libAnswer.so");
    previous_ = fs::current_path();
  }
  void TearDown() override {
    // The process has to leave dir_ before the folder is deleted.
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  static int Answer(HMODULE module) {
    using Function = int (*)();
    const FARPROC found = GetProcAddress(module, "Win32ModuleFixtureAnswer");
    // -1 marks a function that was not found and cannot be taken for the answer 42.
    return found ? reinterpret_cast<Function>(found)() : -1;
  }

  fs::path dir_;
  fs::path previous_;
};

TEST_F(Modules, ABareNameIsFoundInTheCurrentFolderWhateverItsCase) {
  EXPECT_EQ(LoadLibrary("ANSWER.DLL"), nullptr);  // not in this folder, nor anywhere else
  fs::current_path(dir_);
  for (const char* name : {"ANSWER.DLL", "answer.dll", "Answer"}) {
    HMODULE module = LoadLibrary(name);
    ASSERT_NE(module, nullptr) << name;
    EXPECT_EQ(Answer(module), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchFunction"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
  }
  EXPECT_EQ(LoadLibrary("OTHER.DLL"), nullptr);
  EXPECT_EQ(LoadLibrary(""), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "Win32ModuleFixtureAnswer"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(Modules, ANameWithAFolderIsLookedForThereOnly) {
  // Only the first slash is swapped for a backslash, so the name mixes both separators.
  const std::string windowsPath = "\\" + (dir_ / "Answer.dll").string().substr(1);  // "\tmp\...\Answer.dll"
  HMODULE module = LoadLibrary(windowsPath.c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(Answer(module), 42);
  FreeLibrary(module);
  fs::current_path(dir_);
  // The library lies in the current folder, but a name with a folder part is not searched for
  // elsewhere.
  EXPECT_EQ(LoadLibrary("./sub/ANSWER.DLL"), nullptr);
}

TEST_F(Modules, TheFoldersOfPathAreSearched) {
  const char* path = std::getenv("PATH");
  const std::string saved = path ? path : "";
  ::setenv("PATH", ("/nonexistent:" + dir_.string()).c_str(), 1);
  // The missing folder ahead of dir_ in PATH has to be passed over. PATH is restored before the
  // ASSERT, which could leave the test early.
  HMODULE module = LoadLibrary("Answer.DLL");
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(Answer(module), 42);
  FreeLibrary(module);
}

}  // namespace

}  // namespace module_test
