// The lodgment pages driven headless through the frame, with the scripted
// stand-in of the securing program (tools/fake-sealrun) as SEALRUN and a
// fixed clock: the declaration, the signature password with its runs of
// SEALRUN, the confirmation and the closing page.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/tests/securing_test.h"
#include "program/validation/pages/wrongdob.h"
#include "program/validation/sendpage.h"

namespace fs = std::filesystem;

namespace lodgepages_test {

namespace {

const std::string Password = "0123456789ABCDEF";

// One run of the fake as it recorded it.
struct TRun {
  std::vector<std::string> Args;
  std::string Cwd;
  std::string Vbn;
  std::map<std::string, std::string> Ini;
};

class LodgePagesTest : public SecuringTest {
 protected:
  LodgePagesTest() : SecuringTest("my prog#1") {}  // a folder name that a URL must encode

  void SetUp() override {
    SecuringTest::SetUp();
    SetEnv("FAKE_SEALRUN_LOG", dir_ + "/runs.log");
    SetEnv("FAKE_SEALRUN_SCRIPT", dir_ + "/script");
    // SEALRUN.EXE of the program folder, in another letter case.
    fs::copy_file(FAKE_SEALRUN, prog_ + "/SealRun.exe");
    ::chmod((prog_ + "/SealRun.exe").c_str(), 0700);
    Write(prog_ + "/send.htm",
          "<form action=\"#0\">\n<i n=\"#1\" t=\"#2\" s=\"#3\" d=\"#6\" z=\"#7\" k=\"#8\" p=\"#9\" v=\"#10\">\n#5\n"
          "</form>\nnot copied\n");
    win32clock::UseVirtualClock(2001, 7, 15, 10, 30, 0);
    Taxpayer("Ann", "Smith", "1/2/65");
  }
  void TearDown() override {
    LodgmentFileOps = SystemFileOperations;
    SecuringTest::TearDown();
  }

  // What run n of SEALRUN does (fake-sealrun's script words).
  void Script(const std::vector<std::string>& runs) {
    std::string text;
    for (const std::string& r : runs) text += r + "\n";
    Write(dir_ + "/script", text);
  }
  std::vector<TRun> Runs() const {
    std::vector<TRun> runs;
    std::ifstream in(dir_ + "/runs.log");
    for (std::string line; std::getline(in, line);) {
      const std::string head = line.substr(0, line.find(' '));
      const std::string rest = line.size() > head.size() ? line.substr(head.size() + 1) : "";
      if (head == "run") runs.emplace_back();
      if (runs.empty()) continue;
      if (head == "arg") runs.back().Args.push_back(rest);
      if (head == "cwd") runs.back().Cwd = rest;
      if (head == "vbn") runs.back().Vbn = rest;
      if (head == "ini") runs.back().Ini[rest.substr(0, rest.find('='))] = rest.substr(rest.find('=') + 1);
    }
    return runs;
  }
  TTaxEdit* Pic() const { return vcltest::Find<TTaxEdit>("pic", CurPage); }
  void EnterPassword(const std::string& text) { Pic()->SetText(text); }
  std::vector<std::string> ProgramFiles() const { return Names(prog_); }
};

const std::vector<std::string> Cleared = {"PIC=", "FILE=", "szKeySerialNo=", "DOB=", "VALID=0"};
std::vector<std::string> Written(const std::string& file) {
  return {"PIC=" + Password, "FILE=" + file, "DIR=", "CERTDB=", "VALID=0", "szKeySerialNo=", "DOB=01/02/1965"};
}

TEST_F(LodgePagesTest, DeclarationYesNeedsASavedReturnThenWritesTheLodgmentFile) {
  ReturnFileName = "  ";
  GoTo(7903);
  ASSERT_EQ(Shown(), 7903);
  EXPECT_FALSE(frame->BtnNext->Visible());
  EXPECT_FALSE(frame->BtnNo->Visible());
  EXPECT_TRUE(frame->BtnYes->Visible());
  TDialogScript::Answer(IDOK);
  Yes();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"Your tax return must be saved before it can be lodged.\r"
                                                 "You can do this by clicking on the third button of the toolbar "
                                                 "at the top"}));
  EXPECT_EQ(Shown(), 7903);
  EXPECT_FALSE(fs::exists(prog_ + "/MORVANE2001.VBN"));

  ReturnFileName = dir_ + "/Ann.tax";
  static int writes = 0;
  LodgmentFileOps.Open = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) ++writes;
    return SystemFileOperations.Open(path, flags, mode);
  };
  Yes();
  EXPECT_EQ(Shown(), 7904);
  EXPECT_TRUE(fs::exists(prog_ + "/MORVANE2001.VBN"));
  EXPECT_EQ(writes, 1);            // the signature page keeps the file the declaration wrote
  EXPECT_TRUE(History().empty());  // neither page is recorded
}

TEST_F(LodgePagesTest, APasswordOfFewerThan16HexDigitsIsRefusedWithoutSealRun) {
  Write(prog_ + "/a.p7m", "sig");
  GoTo(7904);
  ASSERT_EQ(Shown(), 7904);
  for (const auto& [typed, message] : std::vector<std::pair<std::string, std::string>>{
           {"", "You have not entered your password. Please enter before proceeding!"},
           {std::string(15, 'A'), "The password you entered is invalid. Please re-enter."}}) {
    SCOPED_TRACE(typed);
    TDialogScript::Clear();
    EnterPassword(typed);
    TDialogScript::Answer(IDOK);
    Next();
    Application->ProcessMessages();
    ASSERT_EQ(TDialogScript::Shown().size(), 1u);
    EXPECT_EQ(TDialogScript::Shown()[0].Text, message);
    EXPECT_EQ(TDialogScript::Shown()[0].Icon, "error");
    EXPECT_EQ(Shown(), 7904);
    EXPECT_EQ(Pic()->Text(), "");  // a new page: the password must be typed again
  }
  EXPECT_TRUE(Runs().empty());

  // Only hexadecimal digits and backspace reach the edit, upper-cased.
  Pic()->SetFocus();
  vcltest::Type("0a1B-g z9f\b");
  EXPECT_EQ(Pic()->Text(), "0A1B9");
  // The password is never shown: the edit is masked (and so copies nothing).
  EXPECT_EQ(Pic()->PasswordChar, '*');
}

TEST_F(LodgePagesTest, TwoSignatureFilesTheFirstRefusedTheSecondSecuresAndSends) {
  Write(prog_ + "/b.p7m", "second");
  Write(prog_ + "/A.P7M", "first");
  Script({"leftovers=keys.db,PKEY.BIN,users.db,keyusage.txt,x.tmp", "serial=12AB lodge=A&1 leftovers=keys.db,y.TMP"});
  GoTo(7904);
  ASSERT_EQ(Shown(), 7904);
  writes_.clear();
  EnterPassword(Password);
  TDialogScript::Answer(IDOK);  // connect to the internet now
  Next();
  Application->ProcessMessages();

  EXPECT_EQ(Shown(), 7905);
  const std::vector<TRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  const char* files[] = {"A.P7M", "b.p7m"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].Args, std::vector<std::string>{"Ann Smith"});
    EXPECT_EQ(runs[i].Cwd, prog_);
    EXPECT_NE(runs[i].Vbn, "none");
    EXPECT_EQ(runs[i].Ini.at("PIC"), Password);
    EXPECT_EQ(runs[i].Ini.at("FILE"), prog_ + "/" + files[i]);
    EXPECT_EQ(runs[i].Ini.at("DIR"), prog_);
    EXPECT_EQ(runs[i].Ini.at("CERTDB"), prog_);
    EXPECT_EQ(runs[i].Ini.at("VALID"), "0");
    EXPECT_EQ(runs[i].Ini.at("szKeySerialNo"), "");
    EXPECT_EQ(runs[i].Ini.at("DOB"), "01/02/1965");
  }
  // The section: blanked, written before each run, blanked after the last.
  std::vector<std::string> expected = Cleared;
  for (const char* f : files) {
    std::vector<std::string> w = Written(prog_ + "/" + f);
    w[2] += prog_;
    w[3] += prog_;
    expected.insert(expected.end(), w.begin(), w.end());
  }
  expected.insert(expected.end(), Cleared.begin(), Cleared.end());
  EXPECT_EQ(writes_, expected);
  for (const char* key : {"PIC", "FILE", "szKeySerialNo", "DOB"}) EXPECT_EQ(Secure(key), "") << key;
  EXPECT_EQ(Secure("VALID"), "0");
  struct stat st {};
  ASSERT_EQ(::stat((win_ + "/morvane.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // One send page, opened once in the browser by its own file name.
  EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"file://" + dir_ + "/my%20prog%231/SENDTO.HTM"});
  EXPECT_EQ(Read(prog_ + "/SENDTO.HTM"),
            "<form action=\"https://lodgment.morvane.invalid/lodge\"><i n=\"Ann\" t=\"15 Jul, 2001 10:30 A\" "
            "s=\"Smith\" d=\"01/02/1965\" z=\"3\" k=\"00000000000012AB\" p=\"5999\" v=\"4.0.0.234\">A%26%31</form>");
  EXPECT_EQ(GetFieldStr(27), "01/02/1965");
  EXPECT_EQ(Dialogs().size(), 1u);
  // No leftover and no temporary file.
  EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"A.P7M", "MORVANE2001.VBN", "SENDTO.HTM", "SealRun.exe", "b.p7m",
                                                      "lodge.p7m", "send.htm"}));
  EXPECT_TRUE(History().empty());
}

TEST_F(LodgePagesTest, DateOfBirthMismatchStopAndFailures) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::string script;
    bool noSealRun;
    std::vector<std::string> dialogs;  // texts, the mismatch box as its caption
    int runs;
  };
  const std::string none =
      "No digital signature files that match the password entered were found in the current "
      "directory.";
  const std::vector<Case> cases = {
      {"111", {"a.p7m", "b.p7m"}, "valid=111 lodge=X", false, {"Lodgment error - Date of birth mismatch"}, 1},
      {"112", {"a.p7m", "b.p7m"}, "valid=112 lodge=X", false, {}, 1},
      {"empty lodge.p7m", {"a.p7m", "b.p7m"}, "lodge=empty", false, {none}, 2},
      {"no SEALRUN", {"a.p7m", "b.p7m"}, "", true, {none}, 0},
      {"no signature file", {}, "", false, {"Digital signature file not found!"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ + "/runs.log");
    fs::remove(prog_ + "/lodge.p7m");
    for (const char* f : {"a.p7m", "b.p7m"}) fs::remove(prog_ + "/" + f);
    for (const std::string& f : c.files) Write(prog_ + "/" + f, "sig");
    Script({c.script, c.script});
    WritePrivateProfileString("Settings", "SealRunProgram", c.noSealRun ? (dir_ + "/none").c_str() : nullptr,
                              "morvane.ini");
    SignatureFound = true;
    GoTo(7904);
    ASSERT_EQ(Shown(), 7904);
    TDialogScript::Clear();
    std::string boxShown;
    for (const std::string& d : c.dialogs) {
      if (d.rfind("Lodgment error", 0) == 0)
        TDialogScript::AnswerModal([this, &boxShown](TCustomForm* form) {
          auto* box = static_cast<TWrongDobForm*>(form);
          boxShown = box->Caption();
          EXPECT_EQ(box->Left(), frame->Left() + 165);
          EXPECT_EQ(box->Top(), frame->Top() + 30);
          HelpCalls().clear();
          box->Help->Click();
          ASSERT_EQ(HelpCalls().size(), 1u);
          EXPECT_EQ(HelpCalls()[0].Data, 122);
          box->OkBtn->Click();
        });
      else
        TDialogScript::Answer(IDOK);
    }
    EnterPassword(Password);
    Next();
    Application->ProcessMessages();
    EXPECT_EQ(Shown(), 7904);
    EXPECT_EQ(static_cast<int>(Runs().size()), c.runs);
    EXPECT_EQ(Dialogs(), c.dialogs);
    EXPECT_EQ(boxShown, c.dialogs == cases[0].dialogs ? c.dialogs[0] : "");
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_FALSE(fs::exists(prog_ + "/lodge.p7m"));
    EXPECT_EQ(Secure("PIC"), "");  // blanked on every way out
    EXPECT_EQ(Application->TopMostsNormalized(), 0);
    // The help panel shows on the new page when no signature took the password
    // or there is none.
    EXPECT_EQ(vcltest::Find<TPanel>("Panel1", CurPage)->Visible(), c.runs != 1) << c.name;
  }
}

TEST_F(LodgePagesTest, ASearchThatFindsNothingShowsTheHelpPanel) {
  Write(prog_ + "/a.p7m", "sig");
  GoTo(7904);
  auto* panel = vcltest::Find<TPanel>("Panel1", CurPage);
  EXPECT_FALSE(panel->Visible());
  TDialogScript::AnswerModal([](TCustomForm* form) { form->Close(); });  // closed without Start
  vcltest::Find<TBitBtn>("BitBtn1", CurPage)->Click();
  EXPECT_TRUE(panel->Visible());
}

// A program folder without the send-page template (set up by hand, or the
// program started directly): the program writes its own there and lodges.
TEST_F(LodgePagesTest, AMissingTemplateIsWrittenFromTheProgramsOwn) {
  fs::remove(prog_ + "/send.htm");
  Write(prog_ + "/a.p7m", "sig");
  Script({"lodge=SECURED"});
  GoTo(7904);
  EnterPassword(Password);
  TDialogScript::Answer(IDOK);  // connect to the internet now
  Next();
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7905);
  EXPECT_EQ(TDialogScript::Shown().size(), 1u);
  EXPECT_EQ(Read(prog_ + "/send.htm"), BuiltInSendPageTemplate());
  EXPECT_NE(BuiltInSendPageTemplate().find("name=\"return\" value=\"\n#5\n\""), std::string::npos);
  EXPECT_NE(Read(prog_ + "/SENDTO.HTM").find("name=\"surname\" value=\"Smith\""), std::string::npos);
  EXPECT_EQ(OpenedUrls().size(), 1u);
}

// A template that cannot be read (here a folder of its name): the error is
// shown and the section blanked.
TEST_F(LodgePagesTest, ATemplateThatCannotBeReadShowsTheErrorAndBlanksTheSection) {
  fs::remove(prog_ + "/send.htm");
  fs::create_directory(prog_ + "/send.htm");
  Write(prog_ + "/a.p7m", "sig");
  Script({"lodge=SECURED"});
  GoTo(7904);
  EnterPassword(Password);
  TDialogScript::Answer(IDOK);  // connect to the internet now
  TDialogScript::Answer(IDOK);  // the error
  Next();
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7904);
  ASSERT_EQ(TDialogScript::Shown().size(), 2u);
  EXPECT_NE(TDialogScript::Shown()[1].Text.find("send.htm"), std::string::npos);
  EXPECT_TRUE(OpenedUrls().empty());
  EXPECT_EQ(Secure("PIC"), "");
  EXPECT_EQ(Secure("VALID"), "0");
}

// A lodgment file that cannot be written (here a folder that refuses new
// files): the declaration shows the reason and stays; the password page
// shows it, starts no SEALRUN and stays; no older file is left to secure.
TEST_F(LodgePagesTest, ALodgmentFileThatCannotBeWrittenIsReportedAndNothingIsSecured) {
  Write(prog_ + "/a.p7m", "sig");
  Script({"lodge=SECURED"});
  Write(prog_ + "/MORVANE2001.VBN", "^AWRSI\r\n^ABB2001\r\n^ZZZ");  // from an earlier run
  LodgmentFileOps.Open = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) {
      errno = EACCES;
      return -1;
    }
    return SystemFileOperations.Open(path, flags, mode);
  };
  const std::string reason = "Unable to write lodgment file - " + prog_ + "/MORVANE2001.VBN (cannot create " + prog_ +
                             "/MORVANE2001.VBN.new: Permission denied)";

  GoTo(7903);
  try {
    frame->BtnYes->Click();
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), reason);  // the application's error handler shows it
  }
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7903);
  EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"SealRun.exe", "a.p7m", "send.htm"}));

  Write(prog_ + "/MORVANE2001.VBN", "^AWRSI\r\n^ABB2001\r\n^ZZZ");
  GoTo(7904);
  ASSERT_EQ(Shown(), 7904);
  EXPECT_TRUE(TDialogScript::Shown().empty());  // said when Next writes it again
  EnterPassword(Password);
  TDialogScript::Answer(IDOK);
  Next();
  Application->ProcessMessages();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{reason});
  EXPECT_EQ(TDialogScript::Shown()[0].Icon, "error");
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(Shown(), 7904);
  EXPECT_EQ(Pic()->Text(), "");
  EXPECT_TRUE(OpenedUrls().empty());
  EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"SealRun.exe", "a.p7m", "send.htm"}));
}

TEST_F(LodgePagesTest, ConfirmationYesRecordsTheLodgmentAndEndsNoGoesBack) {
  GoTo(7905);
  ASSERT_EQ(Shown(), 7905);
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnNo->Visible());
  Yes();
  EXPECT_EQ(Shown(), 7906);
  EXPECT_EQ(GetPrivateProfileString("Secure", "98123 456 782", "", "morvane.ini"), "1");
  EXPECT_FALSE(frame->BtnNext->Visible());
  EXPECT_FALSE(frame->BtnIntHelp->Visible());
  EXPECT_TRUE(frame->BtnPrev->Visible());

  GoTo(7905);
  No();
  EXPECT_EQ(Shown(), 7904);
  EXPECT_TRUE(fs::exists(prog_ + "/MORVANE2001.VBN"));  // written again
  EXPECT_TRUE(History().empty());
}

TEST_F(LodgePagesTest, PrevFromTheConfirmationFollowsTheFramesHistoryRule) {
  Write(prog_ + "/a.p7m", "sig");
  Script({"lodge=SECURED"});
  GoTo(7601);
  Next();
  GoTo(7701);
  EXPECT_FALSE(frame->BtnIntHelp->Visible());
  GoTo(7902);
  ASSERT_EQ(Shown(), 7902);
  Yes();
  ASSERT_EQ(Shown(), 7903);
  Yes();
  ASSERT_EQ(Shown(), 7904);
  EnterPassword(Password);
  TDialogScript::Answer(IDOK);
  Next();
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 7905);
  EXPECT_EQ(History(), (std::vector<int>{7602, 7701, 7902}));
  // Prev drops the last entry (7902) and shows the one before it.
  Prev();
  EXPECT_EQ(Shown(), 7701);
}

}  // namespace

}  // namespace lodgepages_test
