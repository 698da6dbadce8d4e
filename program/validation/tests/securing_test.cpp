// What the securing hand-off does without a window: the date of birth, the
// postcode and the time of the data line, the parameters, the section SECURE
// written and blanked in order, the flag of a lodged return, the leftovers,
// and where the securing program is looked for.
#include "program/validation/securing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win32/winprofile.h"
#include "program/engine/fieldstore.h"
#include "program/validation/tests/tempfolder.h"

namespace securing_test {

namespace {

// Gives each test a new field store on top of the temporary folder, so values set by one test do
// not reach the next.
class SecuringTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    NewFieldStore();
  }
  void TearDown() override {
    // One test swaps this global for a lambda that refers to its local vector. Setting the plain
    // profile writer again here, which happens even after a failed ASSERT, keeps later tests from
    // calling into a vector that is gone.
    SecureIniWrite = [](const char* s, const char* k, const char* v, const char* f) {
      return WritePrivateProfileString(s, k, v, f);
    };
    FreeFieldStore();
    TempFolderTest::TearDown();
  }
};

TEST_F(SecuringTest, BirthDatesAreWrittenInFull) {
  const std::pair<const char*, const char*> cases[] = {
      {"1/2/65", "01/02/1965"},     {"15/7/65", "15/07/1965"},     {"1/12/65", "01/12/1965"},
      {"01/02/1965", "01/02/1965"}, {" 1 / 2 / 65", "01/02/1965"}, {"5/7/1965", "05/07/1965"},
  };
  for (const auto& [stored, expected] : cases) {
    // The shortest case, "1/2/65", has exactly the 6 characters needed. Day and month are padded
    // to two digits and a two-digit year gets 19 in front.
    SetFieldStr(27, stored, false);
    EXPECT_EQ(NormalizeBirthDate(), expected) << stored;
    EXPECT_EQ(GetFieldStr(27), expected) << stored;  // stored back
  }
  // Fewer than 6 characters without blanks: given back untouched, not stored.
  SetFieldStr(27, "1/2/ 5", false);
  // This text is 6 characters long as stored but 5 once its blank is gone, so the length must be
  // taken after removing blanks, while the result still has the blank.
  EXPECT_EQ(NormalizeBirthDate(), "1/2/ 5");
  EXPECT_EQ(GetFieldStr(27), "1/2/ 5");
}

TEST_F(SecuringTest, PostcodeHomeThenPostalThen5999) {
  EXPECT_EQ(LodgmentPostcode(), "5999");
  SetFieldStr(15, "30001", false);
  // Five characters are cut to the first four.
  EXPECT_EQ(LodgmentPostcode(), "3000");
  // Field 15 still holds "30001" here, so getting "2600" proves that field 25 goes first.
  SetFieldStr(25, "2600", false);
  EXPECT_EQ(LodgmentPostcode(), "2600");
}

TEST_F(SecuringTest, DataLineTimeHasEnglishMonthsAndIsCutTo20) {
  const auto at = [](int y, int mo, int d, int h, int mi) {
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(y);
    t.wMonth = static_cast<WORD>(mo);
    t.wDay = static_cast<WORD>(d);
    t.wHour = static_cast<WORD>(h);
    t.wMinute = static_cast<WORD>(mi);
    return t;
  };
  // The full text "15 Jul, 2001 10:30 AM" has 21 characters and loses its M. A one-digit day is
  // not padded, so the later cases have exactly 20 and stay whole.
  EXPECT_EQ(LodgmentDateTime(at(2001, 7, 15, 10, 30)), "15 Jul, 2001 10:30 A");
  EXPECT_EQ(LodgmentDateTime(at(2001, 8, 5, 9, 5)), "5 Aug, 2001 09:05 AM");
  EXPECT_EQ(LodgmentDateTime(at(2001, 12, 1, 0, 0)), "1 Dec, 2001 12:00 AM");
  EXPECT_EQ(LodgmentDateTime(at(2001, 1, 3, 13, 7)), "3 Jan, 2001 01:07 PM");

  SetFieldStr(576, "Ann", false);
  SetFieldStr(7, "Smith", false);
  SetFieldStr(1, "123 456 782", false);
  // Eight items joined by &. The tax file number keeps its blanks, and the time arrives already
  // cut to 20.
  EXPECT_EQ(BuildDataLine("01/02/1965", "5999", "4.0.0.234", at(2001, 7, 15, 10, 30)),
            "Ann&15 Jul, 2001 10:30 A&Smith&123 456 782&lodge.p7m&01/02/1965&5999&4.0.0.234");
  EXPECT_EQ(SealRunParameters(), "Ann Smith");
  // 70 + 1 + 20 makes 91 characters; the result stops at 80, which leaves room for 9 of the
  // surname's 20.
  SetFieldStr(576, std::string(70, 'G'), false);
  SetFieldStr(7, std::string(20, 'S'), false);
  EXPECT_EQ(SealRunParameters(), std::string(70, 'G') + " " + std::string(9, 'S'));
}

TEST_F(SecuringTest, TheSectionIsWrittenAndBlankedInOrderInAPrivateFile) {
  ::chmod(dir_.c_str(), 0755);
  // The section starts under another letter case and with VALID at 111, so the checks below can
  // show that it is reused and reset.
  ASSERT_TRUE(WritePrivateProfileString("Secure", "VALID", "111", "morvane.ini"));
  ::chmod((dir_ / "morvane.ini").c_str(), 0644);
  std::vector<std::string> writes;
  // Records each write and still passes it on, because the reads below need the real file. The
  // value is appended to a string, so a blanked key must come as an empty text, not as a null
  // pointer.
  SecureIniWrite = [&writes](const char* s, const char* k, const char* v, const char* f) {
    writes.push_back(std::string(k) + "=" + v);
    return WritePrivateProfileString(s, k, v, f);
  };
  ProtectSecureIni();
  WriteSecureSection("0123456789ABCDEF", "/p/a.p7m", "/p/", "01/02/1965");
  // The folder "/p/" is written without its closing slash, for both DIR and CERTDB.
  EXPECT_EQ(writes, (std::vector<std::string>{"PIC=0123456789ABCDEF", "FILE=/p/a.p7m", "DIR=/p", "CERTDB=/p", "VALID=0",
                                              "szKeySerialNo=", "DOB=01/02/1965"}));
  EXPECT_EQ(ReadSecureValid(), "0");
  writes.clear();
  ClearSecureSection();
  // Blanking leaves DIR and CERTDB alone and ends with VALID, which becomes 0 and not empty.
  EXPECT_EQ(writes, (std::vector<std::string>{"PIC=", "FILE=", "szKeySerialNo=", "DOB=", "VALID=0"}));
  // The default "?" would come back for a missing key, so the empty result means that PIC is still
  // there without a value.
  EXPECT_EQ(GetPrivateProfileString("SECURE", "PIC", "?", "morvane.ini"), "");
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "morvane.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(dir_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // One section, whatever the letter case of its name.
  EXPECT_EQ(GetPrivateProfileSectionNames("morvane.ini").size(), 1u);

  // The first argument serves as the key unchanged, blanks included.
  WriteSecureFlag("98123 456 782", true);
  EXPECT_EQ(GetPrivateProfileString("SECURE", "98123 456 782", "", "morvane.ini"), "1");
}

TEST_F(SecuringTest, LeftoversAndTemporariesGoInAnyLetterCase) {
  // On a file system that minds letter case, KEYS.DB and keys.db are two files, and both must go.
  // Each file holds one byte, which the size check at the end relies on.
  for (const char* name : {"KEYS.DB", "keys.db", "PKey.bin", "users.db", "keyusage.txt", "a.TMP", "b.tmp", "keep.p7m"})
    Write(name, "x");
  DeleteSealRunLeftovers(dir_.string());
  for (const char* name : {"KEYS.DB", "keys.db", "PKey.bin", "users.db", "keyusage.txt"})
    EXPECT_FALSE(std::filesystem::exists(dir_ / name)) << name;
  // The first clean-up must leave the .tmp files to the second.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "a.TMP"));
  DeleteTemporaryFiles(dir_.string());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.TMP"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "b.tmp"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "keep.p7m"));
  EXPECT_EQ(FileSizeOf((dir_ / "KEEP.P7M").string()), 1);
  EXPECT_EQ(FileSizeOf((dir_ / "missing").string()), 0);
}

TEST_F(SecuringTest, TheProgramIsTheSettingOrSealrunExeInAnyLetterCase) {
  const std::string prog = (dir_ / "prog").string();
  std::filesystem::create_directories(prog);
  Write("prog/SealRun.Exe", "#!/bin/sh\n");
  // The path comes back in the spelling found on disk.
  EXPECT_EQ(SealRunProgram(prog), prog + "/SealRun.Exe");
  ASSERT_TRUE(WritePrivateProfileString("Settings", "SealRunProgram", "/opt/other/sealrun", "morvane.ini"));
  // The setting wins although SealRun.Exe still lies in the folder.
  EXPECT_EQ(SealRunProgram(prog), "/opt/other/sealrun");
  // A program that cannot start: false at once.
  EXPECT_FALSE(RunSealRun(prog, "Ann Smith"));
}

}  // namespace

}  // namespace securing_test
