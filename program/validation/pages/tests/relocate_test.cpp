// The dialog of the signature-file search driven headless: Close without
// Start, and a Start over the roots of the setting with the answers queued.
#include "program/validation/pages/relocate.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/win32/winprofile.h"
#include "program/shell/tests/shell_test.h"

namespace fs = std::filesystem;

namespace relocate_test {

namespace {

class RelocateTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The old values must be read before the setenv calls below, and in the same order as the
    // names in TearDown, which pairs them by index. An unset variable is kept as an empty string,
    // which TearDown takes as a sign to unset it.
    for (const char* name : {"MORVANE_WINDIR", "MORVANE_PROGDIR"}) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? value : "");
    }
    ::setenv("MORVANE_WINDIR", dir_.c_str(), 1);
    ::setenv("MORVANE_PROGDIR", (dir_ + "/prog").c_str(), 1);
    fs::create_directories(dir_ + "/prog");
  }
  void TearDown() override {
    const char* names[] = {"MORVANE_WINDIR", "MORVANE_PROGDIR"};
    for (int i = 0; i < 2; ++i) {
      if (saved_[i].empty())
        ::unsetenv(names[i]);
      else
        ::setenv(names[i], saved_[i].c_str(), 1);
    }
    ShellTest::TearDown();
  }
  // Parent folders are made first, so a nested name such as b/sub/two.p7m works. The temporary
  // stream closes at the end of its statement, so the bytes are on disk before a search starts.
  void Write(const std::string& file, const std::string& bytes) {
    fs::create_directories(fs::path(dir_ + "/" + file).parent_path());
    std::ofstream(dir_ + "/" + file, std::ios::binary) << bytes;
  }
  std::vector<std::string> saved_;
};

TEST_F(RelocateTest, CloseWithoutStartGivesNothing) {
  ASSERT_TRUE(
      WritePrivateProfileString("Settings", "SearchRoots", (dir_ + "/a;" + dir_ + "/b").c_str(), "morvane.ini"));
  std::string shown;
  // Queued before the dialog is shown, because ShowSignatureSearch returns only once the form has
  // closed. What the form shows is copied into locals for the checks that follow.
  TDialogScript::AnswerModal([&shown](TCustomForm* form) {
    auto* dialog = static_cast<Trelocate*>(form);
    shown = dialog->Caption() + "|" + dialog->ComboBox1->Items()->Strings(dialog->ComboBox1->ItemIndex());
    dialog->BitBtn1->Click();
  });
  EXPECT_EQ(ShowSignatureSearch(), 0);
  EXPECT_EQ(shown, "Search for Digital Signature|" + dir_ + "/a");
}

TEST_F(RelocateTest, AllRootsFindMoveAndReport) {
  Write("a/one.p7m", "1");
  Write("b/sub/two.p7m", "2");
  // Same name as the file under b/sub, so moving that one runs into the overwrite question.
  Write("prog/two.p7m", "old");
  // The middle root is never created, which brings up the "not ready" box between the two good
  // roots.
  ASSERT_TRUE(WritePrivateProfileString("Settings", "SearchRoots",
                                        (dir_ + "/a;" + dir_ + "/gone;" + dir_ + "/b").c_str(), "morvane.ini"));
  std::string panel;
  bool enabled = false;
  std::string gauge;
  TDialogScript::AnswerModal([&](TCustomForm* form) {
    auto* dialog = static_cast<Trelocate*>(form);
    dialog->alldrives->SetChecked(true);
    // The whole search, with its two message boxes, runs inside this click, so the lines below
    // read the final state.
    dialog->BitBtn2->Click();
    panel = dialog->Panel1->Caption();
    enabled = dialog->BitBtn1->Enabled() && dialog->BitBtn2->Enabled();
    // A step per root, the last reached; hidden again once the search ends.
    gauge = std::to_string(dialog->Gauge1->Progress()) + "/" + std::to_string(dialog->Gauge1->MaxValue()) +
            (dialog->Gauge1->Visible() ? " shown" : " hidden");
    dialog->BitBtn1->Click();
  });
  // Answers are queued in the order the boxes come up: gone is the second root, ahead of b.
  TDialogScript::Answer(mrOk);  // the root that is not ready
  TDialogScript::Answer(mrNo);  // two.p7m is in the program folder already
  // Both one.p7m and two.p7m count, even though the overwrite of two.p7m is declined.
  EXPECT_EQ(ShowSignatureSearch(), 2);
  EXPECT_EQ(panel, "2 digital signature files were found and moved");
  EXPECT_TRUE(enabled);
  EXPECT_EQ(gauge, "3/3 hidden");
  const auto shown = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "Drive " + dir_ + "/gone is not ready\rPlease click OK button to skip.");
  EXPECT_EQ(shown[1].Text, "File two.p7m already exists in target directory, overwrite?");
  EXPECT_EQ(shown[1].Icon, "error");
  EXPECT_TRUE(fs::exists(dir_ + "/prog/one.p7m"));
  std::ifstream kept(dir_ + "/prog/two.p7m");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "old");
}

// One root searched: no gauge.
TEST_F(RelocateTest, OneRootShowsNoGauge) {
  Write("a/one.p7m", "1");
  ASSERT_TRUE(
      WritePrivateProfileString("Settings", "SearchRoots", (dir_ + "/a;" + dir_ + "/b").c_str(), "morvane.ini"));
  // Starts at -1 so that the 0 expected below can only have come from the gauge.
  int steps = -1;
  TDialogScript::AnswerModal([&](TCustomForm* form) {
    auto* dialog = static_cast<Trelocate*>(form);
    dialog->BitBtn2->Click();
    steps = dialog->Gauge1->Progress();
    dialog->BitBtn1->Click();
  });
  // With alldrives left alone only the first root, a, is searched; b does not exist here and no
  // answer is queued for it.
  EXPECT_EQ(ShowSignatureSearch(), 1);
  EXPECT_EQ(steps, 0);
}

}  // namespace

}  // namespace relocate_test
