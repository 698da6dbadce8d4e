// A Windows folder of the test's own: a fresh temporary folder stands as
// $MORVANE_WINDIR (and, with no $MORVANE_REGISTRY_DIR, holds the registry),
// removed when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class WindowsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/win32folderXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ::setenv("MORVANE_WINDIR", dir_.c_str(), 1);
    ::unsetenv("MORVANE_REGISTRY_DIR");
  }
  void TearDown() override {
    ::unsetenv("MORVANE_WINDIR");
    ::unsetenv("MORVANE_REGISTRY_DIR");
    std::system(("rm -rf " + dir_).c_str());
  }

  std::string dir_;
};
