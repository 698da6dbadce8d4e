// A test fixture with a temporary folder that also serves as the Windows
// folder (morvane.ini lies in it); the working folder and the setting of
// MORVANE_WINDIR are restored afterwards and the folder is removed, even
// where a test made parts of it read-only.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/validation-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    old_dir_ = std::filesystem::current_path();
    const char* windir = std::getenv("MORVANE_WINDIR");
    had_windir_ = windir != nullptr;
    if (had_windir_) old_windir_ = windir;
    ::setenv("MORVANE_WINDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    fs::current_path(old_dir_);
    if (had_windir_)
      ::setenv("MORVANE_WINDIR", old_windir_.c_str(), 1);
    else
      ::unsetenv("MORVANE_WINDIR");
    for (const auto& e : fs::recursive_directory_iterator(dir_, fs::directory_options::skip_permission_denied))
      if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  // Writes a file below the folder, making its folders.
  void Write(const std::filesystem::path& file, const std::string& bytes) const {
    std::filesystem::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file, std::ios::binary) << bytes;
  }
  std::string Read(const std::filesystem::path& file) const {
    std::ifstream in(dir_ / file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;

 private:
  std::filesystem::path old_dir_;
  std::string old_windir_;
  bool had_windir_ = false;
};
