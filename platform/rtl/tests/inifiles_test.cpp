// The ini-file class over the private-profile functions.
#include <cstdlib>

#include "platform/rtl/tests/rtl_test.h"

namespace inifiles_test {

namespace {

class IniFiles : public RtlTest {
 protected:
  void SetUp() override {
    RtlTest::SetUp();
    char tmpl[] = "/tmp/vcliniXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ::setenv("MORVANE_WINDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("MORVANE_WINDIR");
    std::system(("rm -rf " + dir_).c_str());
    RtlTest::TearDown();
  }
  std::string dir_;
};

TEST_F(IniFiles, ReadsAndWritesThroughTheWindowsFolder) {
  TIniFile ini("morvane.ini");
  ini.WriteString("SECURE", "PIC", "secret");
  ini.WriteInteger("SECURE", "VALID", 111);
  ini.WriteBool("Secure", "98123456782", true);
  ini.WriteString("Other", "Hex", "0x1F");
  EXPECT_EQ(ini.ReadString("secure", "pic", ""), "secret");
  EXPECT_EQ(ini.ReadInteger("SECURE", "VALID", 0), 111);
  EXPECT_EQ(ini.ReadInteger("Other", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("SECURE", "PIC", -1), -1);
  EXPECT_TRUE(ini.ReadBool("SECURE", "98123456782", false));
  EXPECT_TRUE(ini.ValueExists("secure", "valid"));
  TStringList keys;
  ini.ReadSection("SECURE", &keys);
  EXPECT_EQ(keys.CommaText(), "PIC,VALID,98123456782");
  ini.DeleteKey("SECURE", "PIC");
  ini.EraseSection("Other");
  EXPECT_FALSE(ini.SectionExists("Other"));
  TStringList sections;
  ini.ReadSections(&sections);
  EXPECT_EQ(sections.CommaText(), "SECURE");
  std::string text;
  ASSERT_TRUE(ReadWholeFile(dir_ + "/MORVANE.INI", &text));
  EXPECT_EQ(text, "[SECURE]\r\nVALID=111\r\n98123456782=1\r\n");
}

}  // namespace

}  // namespace inifiles_test
