#include "program/validation/sigsearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"
#include "program/validation/tests/tempfolder.h"

namespace fs = std::filesystem;

namespace sigsearch_test {

namespace {

// Temporary search roots and program folder; the hooks record what is shown
// and answer the overwrite question as `overwrite_` says.
class SignatureSearch : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    SignatureSearchHooks.Status = [this](const std::string& text) { status_.push_back(text); };
    SignatureSearchHooks.Information = [this](const std::string& text) { shown_.push_back(text); };
    SignatureSearchHooks.AskOverwrite = [this](const std::string& text) {
      shown_.push_back(text);
      return overwrite_;
    };
    SignatureSearchHooks.Progress = [this](int position, int count) {
      progress_.push_back(std::to_string(position) + "/" + std::to_string(count));
    };
  }
  void TearDown() override {
    SignatureSearchHooks = TSignatureSearchHooks();
    TempFolderTest::TearDown();
  }

  std::string Root(const std::string& name) const { return (dir_ / name).string(); }

  // A root with a signature file beside the program folder's own, one
  // that shares its name in another folder, and folders the search must
  // not enter: hidden, read-only, and a link back to the root.
  void MakeRoot() {
    Write("root/prog/lodge.p7m", "old");
    Write("root/a/LODGE.P7M", "new");
    Write("root/.hidden/x.p7m", "h");
    Write("root/ro/y.p7m", "r");
    fs::permissions(dir_ / "root/ro", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directory_symlink(dir_ / "root", dir_ / "root/loop");
    fs::create_symlink(dir_ / "root/a/LODGE.P7M", dir_ / "root/link.p7m");
  }

  bool overwrite_ = false;
  std::vector<std::string> status_, shown_, progress_;
};

TEST_F(SignatureSearch, OneRootCountsEveryFileAndCopiesOnlyWhatItMay) {
  MakeRoot();
  TSignatureSearch search;
  const std::string prog = Root("root/prog");
  const fs::path userFolder = fs::current_path();
  EXPECT_EQ(search.Start({Root("root")}, false, 0, prog), 2);
  EXPECT_EQ(search.Found, (std::vector<std::string>{Root("root/a/LODGE.P7M"), Root("root/prog/lodge.p7m")}));
  // The program folder's own file is not copied onto itself; the other asks, and No keeps the old one.
  EXPECT_EQ(shown_, std::vector<std::string>{"File lodge.p7m already exists in target directory, overwrite?"});
  EXPECT_EQ(Read("root/prog/lodge.p7m"), "old");
  // Neither the hidden nor the read-only folder nor the link back to the root is entered.
  EXPECT_EQ(status_, (std::vector<std::string>{"Processing dir " + Root("root"), "Processing dir " + Root("root/a"),
                                               "Processing dir " + Root("root/prog"),
                                               "2 digital signature files were found and moved"}));
  // The copies are made in the program folder; the user's folder is current again after them.
  EXPECT_EQ(fs::current_path(), userFolder);
  EXPECT_TRUE(progress_.empty());

  // Yes replaces it, readable by the user alone; a new file is copied without a question.
  overwrite_ = true;
  shown_.clear();
  Write("root/b/sig.p7m", "sig");
  fs::permissions(dir_ / "root/b/sig.p7m", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(search.Start({Root("root")}, false, 0, prog), 3);
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Read("root/prog/lodge.p7m"), "new");
  EXPECT_EQ(Read("root/prog/sig.p7m"), "sig");
  for (const char* file : {"root/prog/lodge.p7m", "root/prog/sig.p7m"})
    EXPECT_EQ(fs::status(dir_ / file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SignatureSearch, AllRootsSkipARootThatIsNotReady) {
  Write("one/x.p7m", "1");
  Write("two/deep/er/z.P7m", "2");
  Write("prog/keep.txt", "");
  const std::vector<std::string> roots = {Root("one"), Root("missing"), Root("two")};
  TSignatureSearch search;
  EXPECT_EQ(search.Start(roots, true, 0, Root("prog")), 2);
  EXPECT_EQ(shown_,
            std::vector<std::string>{"Drive " + Root("missing") + " is not ready\rPlease click OK button to skip."});
  EXPECT_EQ(progress_, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  EXPECT_EQ(search.Found, (std::vector<std::string>{Root("one/x.p7m"), Root("two/deep/er/z.P7m")}));
  EXPECT_EQ(Read("prog/z.P7m"), "2");

  // The selected root alone, with nothing in it.
  status_.clear();
  EXPECT_EQ(search.Start(roots, false, 1, Root("prog")), 0);
  EXPECT_TRUE(search.Found.empty());
  EXPECT_EQ(status_, std::vector<std::string>{"No digital signature files were found in the selected drive!"});
}

TEST_F(SignatureSearch, RootsComeFromTheSettingElseTheHomeFolderFirst) {
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(SignatureSearchRoots().front(), home);
  }
  ASSERT_TRUE(WritePrivateProfileString("Settings", "SearchRoots", " /a ;/b c;;/d", "morvane.ini"));
  EXPECT_EQ(SignatureSearchRoots(), (std::vector<std::string>{"/a", "/b c", "/d"}));
}

}  // namespace

}  // namespace sigsearch_test
