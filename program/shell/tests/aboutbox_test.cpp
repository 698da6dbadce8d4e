// The About box and its version block, and the link label.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "platform/win32/winprofile.h"
#include "program/shell/shell.h"

namespace aboutbox_test {

namespace {

// Gives each test its own program folder, cleared version data and an opener that records
// addresses in `opened` instead of launching anything. SetUp resets the process-wide state before
// a test, and TearDown undoes it so that nothing carries over to the next one.
class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    // The one-instance lock lives in the program folder: a folder of this test's own.
    char tmpl[] = "/tmp/shellprogXXXXXX";
    // mkdtemp replaces the X characters inside the array itself, so the template must be writable
    // and can be copied to prog_ only afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    prog_ = tmpl;
    setenv("MORVANE_PROGDIR", prog_.c_str(), 1);
    setenv("MORVANE_WINDIR", (prog_ + "/win").c_str(), 1);  // morvane.ini
    Application->Reset();
    TDialogScript::Clear();
    ForgetVersionBlocks();
    ProgramVersion.clear();
    // The lambda holds this fixture's address, so TearDown has to remove the opener before the
    // fixture is destroyed.
    SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    SetSystemFactsReader(nullptr);
    owner = CreateNew<TForm>(Application);
  }
  void TearDown() override {
    SetUrlOpener(nullptr);
    SetSystemFactsReader(nullptr);
    ForgetVersionBlocks();
    Application->Reset();
    // A scripted answer still pending means an expected dialog never appeared. This has to be
    // checked before Clear, which would discard the evidence.
    EXPECT_EQ(TDialogScript::Pending(), 0u);
    TDialogScript::Clear();
    unsetenv("MORVANE_PROGDIR");
    unsetenv("MORVANE_WINDIR");
    std::filesystem::remove_all(prog_);
  }
  std::string prog_;
  std::vector<std::string> opened;
  TForm* owner = nullptr;
};

// Being a component, the log is owned by the form passed to it, so tests create it with new and do
// not delete it.
struct EventLog : TComponent {
  using TComponent::TComponent;
  std::vector<std::string> log;
  void Before(TObject*) { log.push_back("before"); }
  void After(TObject*) { log.push_back("after"); }
  // Changes the text through the reference, which is how a handler alters the hint: "Other"
  // becomes "[Other]".
  void HintChange(TObject*, std::string& text) { text = "[" + text + "]"; }
  void ModeChange(TObject*) { log.push_back("mode"); }
};

TEST_F(AboutTest, TheLinkLabelKeepsItsHintByTheHintMode) {
  auto* label = new TUrlLabel(owner);
  EXPECT_EQ(label->HintMode(), hmUseURL);
  EXPECT_EQ(label->JumpMode, jmJumpOnClick);
  EXPECT_EQ(label->Cursor, crHandPoint);
  EXPECT_TRUE(label->ActiveFont()->Style().Contains(fsUnderline));
  EXPECT_EQ(label->ActiveFont()->Color(), clActiveCaption);
  label->SetURL("http://a.example/");
  EXPECT_EQ(label->Hint, "http://a.example/");

  auto* events = new EventLog(owner);
  label->OnHintModeChange = THintModeChangeEvent(events, &EventLog::ModeChange);
  label->SetHintMode(hmNone);
  label->SetHintMode(hmNone);  // unchanged: no event
  EXPECT_EQ(events->log, std::vector<std::string>{"mode"});
  // With hmNone, neither a new URL nor a new caption may overwrite a hint set by hand.
  label->Hint = "kept";
  label->SetURL("http://b.example/");
  label->SetCaption("Caption");
  EXPECT_EQ(label->Hint, "kept");

  // The mode change alone must refresh the hint, from the caption that was set while the mode was
  // still hmNone.
  label->SetHintMode(hmUseCaption);
  EXPECT_EQ(label->Hint, "Caption");
  label->OnHintChange = THintChangeEvent(events, &EventLog::HintChange);
  label->SetCaption("Other");
  EXPECT_EQ(label->Hint, "[Other]");
}

TEST_F(AboutTest, TheLinkLabelRefusesANilActiveFontAndRestoresItsFont) {
  auto* label = new TUrlLabel(owner);
  try {
    label->SetActiveFont(nullptr);
    FAIL() << "no exception";
  } catch (const EUrlControls& e) {
    EXPECT_STREQ(e.what(), "Font property can not be Nil");
  }
  label->Font()->SetName("Arial");
  label->Font()->SetHeight(-16);
  label->Font()->SetColor(clNavy);
  // A separate copy is needed: a pointer to the label's font would end up being compared with
  // itself.
  TFont before;
  before.Assign(label->Font());
  label->Perform(CM_MOUSEENTER, 0, 0);  // as the display sends it
  EXPECT_TRUE(label->Font()->Style().Contains(fsUnderline));
  EXPECT_EQ(label->Font()->Color(), clActiveCaption);
  label->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(label->Font()->SameAs(before));
}

TEST_F(AboutTest, TheLinkLabelJumpsOnItsClickAndAlwaysRaisesItsEvents) {
  auto* label = new TUrlLabel(owner);
  auto* events = new EventLog(owner);
  label->OnBeforeJumpToURL = TNotifyEvent(events, &EventLog::Before);
  label->OnAfterJumpToURL = TNotifyEvent(events, &EventLog::After);
  label->Click();  // empty URL: nothing opened, both events
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(events->log, (std::vector<std::string>{"before", "after"}));

  label->SetURL("http://c.example/");
  label->JumpMode = jmJumpOnDblClick;
  label->Click();
  EXPECT_TRUE(opened.empty());
  label->DblClick();
  EXPECT_EQ(opened, std::vector<std::string>{"http://c.example/"});

  // Even when the opener throws, the after event must be raised and the exception must still reach
  // the caller.
  SetUrlOpener([](const std::string&) { throw std::runtime_error("no opener"); });
  events->log.clear();
  EXPECT_THROW(label->DblClick(), std::runtime_error);
  EXPECT_EQ(events->log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(AboutTest, TheAboutBoxShowsTheVersionBlockAndTheSystem) {
  // SetUp has forgotten all version blocks, so this one is registered before the box is created
  // and shown.
  RegisterVersionBlock(RunningProgramPath(), ProgramVersionBlock());
  SetSystemFactsReader([] {
    TSystemFacts f;
    f.Platform = TSystemFacts::Win95;
    f.Major = 4;
    f.Minor = 10;
    // The low word is the build number: 0x07CE is 1998, the figure expected in the caption. The
    // high word, 0x040A, repeats version 4.10.
    f.Build = 0x040A07CE;
    // The caption takes this text untrimmed, so its leading space separates it from the bracket
    // and its trailing space remains.
    f.ServicePack = " A ";
    // 64 MB is 67108864 bytes; divided by 1024 this gives the 65536k expected below.
    f.TotalMemory = 64ull * 1024 * 1024;
    return f;
  });
  TAboutForm* about = Create<TAboutForm>(Application);
  EXPECT_EQ(about->Caption(), "About Morvane 2001");
  EXPECT_EQ(about->DvInfoExe1->LangId, "0C09");
  EXPECT_EQ(about->UrlLabel1->HintMode(), hmNone);
  about->Show();
  // rfind with position 0 tests for a prefix only, because the date that follows is not fixed.
  EXPECT_EQ(about->VersionLbl->Caption().rfind("Version 4.0.0.234  ", 0), 0u);
  EXPECT_GT(about->VersionLbl->Caption().size(), std::string("Version 4.0.0.234  ").size());  // the date
  EXPECT_EQ(ProgramVersion, "4.0.0.234");
  EXPECT_EQ(about->CRightLbl->Caption(), ProgramVersionBlock().Strings.at("StringFileInfo\\0C0904E4\\LegalCopyright"));
  EXPECT_EQ(about->DvInfoExe1->ProductVersion(), "1.0.0.0");
  EXPECT_EQ(about->DvInfoExe1->InternalName(), "morvane2001");
  EXPECT_EQ(about->WinVerLbl->Caption(), "Windows 98 4.10 (Build 1998) A ");
  EXPECT_EQ(about->TotMemLbl->Caption(), "Total Physical Memory 65536k");
  EXPECT_FALSE(about->UserResLbl->Visible());
  about->Free();

  // Elsewhere than on Windows the box names the system it runs on.
  SetSystemFactsReader([] {
    TSystemFacts f;
    f.Platform = TSystemFacts::Other;
    f.SystemName = "Linux";
    f.Major = 6;
    f.Minor = 8;
    f.Build = 12;
    return f;
  });
  about = Create<TAboutForm>(Application);
  about->Show();
  EXPECT_EQ(about->WinVerLbl->Caption(), "Linux 6.8 (Build 12)");
  about->Free();
}

// The picture frame shows the program's picture, and the link opens the
// program's web address: a setting of morvane.ini whose default reaches no
// host.
TEST_F(AboutTest, ThePictureFillsItsFrameAndTheLinkOpensTheSetAddress) {
  TAboutForm* about = Create<TAboutForm>(Application);
  TGraphic* picture = about->Image1->Picture()->Graphic();
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->Width(), 0);
  about->Show();
  const auto shown = vcltest::Render(about->Image1);
  int bare = 0;  // pixels left in the panel's own colour
  // Masking with 0xFFFFFF compares only the three colour bytes, and ColorToRGB first turns a
  // system colour into its actual value.
  for (int y = 0; y < shown->Height(); ++y)
    for (int x = 0; x < shown->Width(); ++x)
      if ((shown->Canvas()->Pixel(x, y) & 0xFFFFFF) == ColorToRGB(about->Panel1->Color())) ++bare;
  // Less than one percent may stay bare: a frame of 200 by 100 pixels allows at most 199. The
  // division is integral, so a frame under 100 pixels would always fail.
  EXPECT_LT(bare, shown->Width() * shown->Height() / 100);
  about->UrlLabel1->Click();
  EXPECT_EQ(opened, std::vector<std::string>{"http://www.morvane.invalid/"});
  about->Free();

  ASSERT_TRUE(
      WritePrivateProfileString("Settings", "ProgramURL", "http://www.example.invalid/morvane/", "morvane.ini"));
  about = Create<TAboutForm>(Application);
  about->UrlLabel1->Click();
  // The list still holds the default address from the first box, so only the last entry is
  // compared.
  EXPECT_EQ(opened.back(), "http://www.example.invalid/morvane/");
  EXPECT_EQ(about->UrlLabel1->HintMode(), hmNone);
  EXPECT_EQ(about->UrlLabel1->Hint, about->UrlLabel1->Caption());  // the agency's address, as the resource has it
  about->Free();
}

TEST_F(AboutTest, AProgramWithoutAVersionBlockShowsOnlyTheDate) {
  TAboutForm* about = Create<TAboutForm>(Application);
  about->Show();
  // The three spaces are the one after "Version" and the two before the date, with an empty
  // version number between them.
  EXPECT_EQ(about->VersionLbl->Caption().rfind("Version   ", 0), 0u);
  EXPECT_TRUE(ProgramVersion.empty());
  EXPECT_TRUE(about->DvInfoExe1->FileVersion().empty());
  about->Free();
}

TEST_F(AboutTest, TheSplashHasNoOkButtonAndTheAboutButtonShowsTheBoxModally) {
  ShowSplash();
  ASSERT_NE(AboutForm, nullptr);
  EXPECT_FALSE(AboutForm->OkBtn->Visible());
  EXPECT_TRUE(AboutForm->Visible());
  AboutForm->Free();
  AboutForm = nullptr;

  bool okShown = false;
  // The answer is queued before the click, since a modal box holds up the caller until it closes.
  // A failed assertion in here leaves only the lambda, but okShown then stays false and the test
  // fails below as well.
  TDialogScript::AnswerModal([&](TCustomForm* form) {
    auto* about = dynamic_cast<TAboutForm*>(form);
    ASSERT_NE(about, nullptr);
    okShown = about->OkBtn->Visible();
    about->OkBtn->Click();
  });
  TMainForm* main = nullptr;
  InitialiseShellProgram();
  Application->CreateForm(main);
  main->AboutBtn->Click();
  EXPECT_TRUE(okShown);
  main->Free();
  // Neither SetUp nor TearDown makes these two calls, so the test that started the shell program
  // clears up after itself.
  FreeFieldStore();
  ResetNavigationState();
}

}  // namespace

}  // namespace aboutbox_test
