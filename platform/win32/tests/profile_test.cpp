/*
 * Checks the private-profile calls that read and write INI files, in the folder that
 * WindowsFolderTest supplies as dir_. The tests write a file directly and read it through the
 * calls, or write through the calls and compare the exact bytes with Read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/win32.h"

namespace profile_test {

namespace {

class Profile : public WindowsFolderTest {
 protected:
  std::string Read(const std::string& name) {
    std::string s;
    ReadWholeFile(dir_ + "/" + name, &s);
    return s;
  }
};

TEST_F(Profile, ReadsWithWindowsRules) {
  // PIC stands twice in one section, and the section itself twice in the file. A lookup takes the
  // first of each, while the lists of names give them all. Blanks around a value and the quotes
  // around DOB are dropped.
  std::ofstream(dir_ + "/Test.ini") << "[Secure]\n  PIC = secret  \nDOB=\"01/02/1960\"\nPIC=second\n"
                                       "[other]\nA=1\n[SECURE]\nLate=x\n";
  const char* f = "test.INI";  // no folder: the Windows folder; letter case ignored
  EXPECT_EQ(GetPrivateProfileString("SECURE", "pic", "", f), "secret");
  EXPECT_EQ(GetPrivateProfileString("secure", "DOB", "", f), "01/02/1960");
  EXPECT_EQ(GetPrivateProfileString("Secure", "Late", "none", f), "none");  // only the first section counts
  EXPECT_EQ(GetPrivateProfileString("Missing", "A", "dflt", f), "dflt");
  EXPECT_EQ(GetPrivateProfileInt("other", "a", 7, f), 1u);
  EXPECT_EQ(GetPrivateProfileInt("other", "b", 7, f), 7u);
  EXPECT_EQ(GetPrivateProfileSectionNames(f), (std::vector<std::string>{"Secure", "other", "SECURE"}));
  EXPECT_EQ(GetPrivateProfileSectionKeys("secure", f), (std::vector<std::string>{"PIC", "DOB", "PIC"}));
}

TEST_F(Profile, IntegersFollowWin32) {
  std::ofstream(dir_ + "/n.ini") << "[n]\nneg=-5\nmixed=12abc\nempty=\n";
  // A negative number gives 0, digits count up to the first other character, and a key that is
  // present but empty gives 0 instead of the default 3.
  EXPECT_EQ(GetPrivateProfileInt("n", "neg", 3, "n.ini"), 0u);
  EXPECT_EQ(GetPrivateProfileInt("n", "mixed", 3, "n.ini"), 12u);
  EXPECT_EQ(GetPrivateProfileInt("n", "empty", 3, "n.ini"), 0u);
}

TEST_F(Profile, WritesReplaceAppendAndDelete) {
  const char* f = "morvane.ini";
  ASSERT_TRUE(WritePrivateProfileString("SECURE", "PIC", "pw", f));
  ASSERT_TRUE(WritePrivateProfileString("SECURE", "VALID", "0", f));
  // An empty string keeps the key without a value. The key takes on the new spelling, pic, while
  // the section stays SECURE.
  ASSERT_TRUE(WritePrivateProfileString("Secure", "pic", "", f));
  ASSERT_TRUE(WritePrivateProfileString("Other", "K", "v", f));
  EXPECT_EQ(Read("morvane.ini"), "[SECURE]\r\npic=\r\nVALID=0\r\n[Other]\r\nK=v\r\n");
  // A new key goes to the end of its own section, ahead of [Other], not to the end of the file.
  ASSERT_TRUE(WritePrivateProfileString("SECURE", "DOB", "01/01/1970", f));
  EXPECT_EQ(Read("morvane.ini"), "[SECURE]\r\npic=\r\nVALID=0\r\nDOB=01/01/1970\r\n[Other]\r\nK=v\r\n");
  // A null value deletes the key; a null key, as in the next call, deletes the whole section.
  ASSERT_TRUE(WritePrivateProfileString("secure", "valid", nullptr, f));
  ASSERT_TRUE(WritePrivateProfileString("OTHER", nullptr, nullptr, f));
  EXPECT_EQ(Read("morvane.ini"), "[SECURE]\r\npic=\r\nDOB=01/01/1970\r\n");
  EXPECT_EQ(GetPrivateProfileSection("secure", f), (std::vector<std::string>{"pic=", "DOB=01/01/1970"}));
}

TEST_F(Profile, FullPathsAndExistingSpelling) {
  ::mkdir((dir_ + "/Prog").c_str(), 0700);
  std::ofstream(dir_ + "/Prog/WQAPI.INI") << "[A]\nb=c\n";
  const std::string path = dir_ + "\\prog\\wqapi.ini";
  EXPECT_EQ(GetPrivateProfileString("a", "B", "", path.c_str()), "c");
  // The write lands in the existing WQAPI.INI, not in a second file spelled in lower case, and
  // gives the old lines CR LF endings as well.
  WritePrivateProfileString("a", "d", "e", path.c_str());
  EXPECT_EQ(Read("Prog/WQAPI.INI"), "[A]\r\nb=c\r\nd=e\r\n");
}

}  // namespace

}  // namespace profile_test
