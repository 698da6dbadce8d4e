/*
 * Checks the Win32-style file calls on a file system that tells letter cases apart: finding files
 * in any spelling, mask search, atomic writing, reading whole or in pieces, and the configuration
 * folders. Each test works in a fresh folder under /tmp that TempFolder makes and deletes. Some
 * tests also change environment variables or the current folder, which belong to the whole
 * process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/win32/win32.h"

namespace files_test {

namespace {

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/win32testXXXXXX";
    // mkdtemp overwrites the six X in place, so tmpl has to be a writable array and not a pointer
    // to a literal.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  void Touch(const std::string& name, const std::string& text = "x") { std::ofstream(dir_ + "/" + name) << text; }
  std::string dir_;
};

TEST_F(TempFolder, ExistingFilesAreFoundWhateverTheLetterCase) {
  ::mkdir((dir_ + "/Sub").c_str(), 0700);
  Touch("Sub/Return.TAX");
  // Backslashes turn into slashes and each part takes the spelling found on disk: SUB becomes Sub,
  // return.tax becomes Return.TAX.
  EXPECT_EQ(ResolvePath(dir_ + "\\SUB\\return.tax"), dir_ + "/Sub/Return.TAX");
  EXPECT_NE(GetFileAttributes((dir_ + "/sub/RETURN.tax").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributes((dir_ + "/sub").c_str()) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
  // A missing file keeps the spelling it is given, under the folder's real spelling.
  EXPECT_EQ(ResolvePath(dir_ + "/sub/New.Txt"), dir_ + "/Sub/New.Txt");
  EXPECT_TRUE(DeleteFile((dir_ + "/SUB/RETURN.TAX").c_str()));
  EXPECT_EQ(GetFileAttributes((dir_ + "/Sub/Return.TAX").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(DeleteFile((dir_ + "/Sub/Return.TAX").c_str()));
}

TEST_F(TempFolder, SearchMatchesMasksInNameOrder) {
  Touch("b.tax");
  Touch("A.TAX");
  Touch("c.txt");
  Touch("noext");
  WIN32_FIND_DATA d;
  std::string found;
  HANDLE h = FindFirstFile((dir_ + "/*.Tax").c_str(), &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // FindFirstFile has already filled d with the first match, so the body runs before FindNextFile
  // is asked for another.
  do found += d.cFileName + ";";
  while (FindNextFile(h, &d));
  FindClose(h);
  // Name order, not order of creation: b.tax was made first but is found second.
  EXPECT_EQ(found, "A.TAX;b.tax;");
  EXPECT_EQ(FindFirstFile((dir_ + "/*.p7m").c_str(), &d), INVALID_HANDLE_VALUE);

  // A spec may list several masks parted by semicolons. The mask "*." takes only names without a
  // dot, and a mask has to cover the whole name, so a*c refuses abcd.
  struct Case {
    const char* name;
    const char* spec;
    bool match;
  } cases[] = {
      {"lodge.p7m", "*.P7M", true},  {"lodge.p7m", "l?dge.*", true}, {"lodge.p7m", "*.tmp;*.p7m", true},
      {"lodge.p7m", "*.tmp", false}, {"noext", "*.", true},          {"a.b", "*.", false},
      {"abc", "a*c", true},          {"abcd", "a*c", false},         {"", "*", true},
  };
  for (const auto& c : cases) EXPECT_EQ(PathMatchSpec(c.name, c.spec) != 0, c.match) << c.name << " " << c.spec;
}

TEST_F(TempFolder, AtomicWriteKeepsModeAndMoveNeverReplaces) {
  const std::string f = dir_ + "/secret.ini";
  ASSERT_TRUE(WriteFileAtomically(f, "one"));
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  // A new file is open to its owner only, while a replaced one keeps the mode it had: the 0640 set
  // next survives the second write.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::chmod(f.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(f, "two"));
  ::stat(f.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  std::string data;
  ASSERT_TRUE(ReadWholeFile(dir_ + "/SECRET.INI", &data));
  EXPECT_EQ(data, "two");
  Touch("other");
  // OTHER is the existing file "other" in another spelling, so the move is refused as a
  // replacement.
  EXPECT_FALSE(MoveFile(f.c_str(), (dir_ + "/OTHER").c_str()));
  EXPECT_TRUE(MoveFile(f.c_str(), (dir_ + "/moved").c_str()));
  EXPECT_TRUE(CopyFile((dir_ + "/moved").c_str(), (dir_ + "/copy").c_str(), 1));
  // The last argument, 1, forbids overwriting, so the same copy works once and then fails.
  EXPECT_FALSE(CopyFile((dir_ + "/moved").c_str(), (dir_ + "/copy").c_str(), 1));
}

// A whole file comes back byte for byte, whatever its size (more than one
// read, NUL bytes within) and letter case; nothing to read is refused with
// the system's reason.
TEST_F(TempFolder, WholeFileReadsBackExactly) {
  std::string large;
  // As 7 and 251 share no factor, the bytes run through all values from 0 to 250, NUL included,
  // before the pattern repeats.
  for (int i = 0; i < 300000; ++i) large += static_cast<char>(i * 7 % 251);
  std::ofstream(dir_ + "/Large.txt", std::ios::binary) << large;
  Touch("empty", "");
  std::string data = "left over";
  ASSERT_TRUE(ReadWholeFile(dir_ + "/LARGE.TXT", &data));
  EXPECT_EQ(data, large);
  // data still holds the 300000 bytes, so reading an empty file has to clear it.
  ASSERT_TRUE(ReadWholeFile(dir_ + "/empty", &data));
  EXPECT_EQ(data, "");
  EXPECT_TRUE(ReadWholeFile(dir_ + "/Large.txt", nullptr));
  // errno is cleared first, so that the value checked afterwards comes from this call.
  errno = 0;
  EXPECT_FALSE(ReadWholeFile(dir_ + "/missing", &data));
  EXPECT_EQ(errno, ENOENT);
  ::mkdir((dir_ + "/folder").c_str(), 0700);
  EXPECT_FALSE(ReadWholeFile(dir_ + "/folder", &data));
}

// A file read a piece at a time comes back whole, in pieces no larger than
// the buffer; a reader that stops by throwing leaves the file closed.
TEST_F(TempFolder, PiecesOfAFileMakeItWhole) {
  std::string large;
  for (int i = 0; i < 100000; ++i) large += static_cast<char>(i * 7 % 251);
  std::ofstream(dir_ + "/Large.txt", std::ios::binary) << large;
  std::string joined;
  std::size_t pieces = 0;
  ASSERT_TRUE(ReadFilePieces(dir_ + "/LARGE.TXT", [&](std::string_view piece) {
    EXPECT_LE(piece.size(), ReadPieceSize);
    joined.append(piece);
    ++pieces;
  }));
  EXPECT_EQ(joined, large);
  EXPECT_GT(pieces, 1u);

  // Counts the entries of /proc/self/fd. Listing the folder opens a descriptor of its own, but it
  // does so in both counts and cancels out.
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  const auto before = openFiles();
  // The exception has to pass through ReadFilePieces to the caller, and the descriptor must be
  // closed on the way.
  EXPECT_THROW(ReadFilePieces(dir_ + "/Large.txt", [](std::string_view) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  EXPECT_EQ(openFiles(), before);

  const auto ignore = [](std::string_view) {};
  errno = 0;
  EXPECT_FALSE(ReadFilePieces(dir_ + "/missing", ignore));
  EXPECT_EQ(errno, ENOENT);
  ::mkdir((dir_ + "/folder").c_str(), 0700);
  errno = 0;
  EXPECT_FALSE(ReadFilePieces(dir_ + "/folder", ignore));
  EXPECT_EQ(errno, EISDIR);
}

TEST_F(TempFolder, FoldersFollowEnvironmentAndAreCreatedPrivate) {
  // Neither cfg nor win exists yet: asking for the folder creates both.
  const std::string win = dir_ + "/cfg/win";
  ::setenv("MORVANE_WINDIR", win.c_str(), 1);
  EXPECT_EQ(GetWindowsDirectory(), win);
  struct stat st {};
  ASSERT_EQ(::stat(win.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ::unsetenv("MORVANE_WINDIR");
  // HOME is shared with the other tests of the process, so its value is kept and put back at the
  // end.
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
  ::unsetenv("MORVANE_PROGDIR");
  EXPECT_EQ(GetProgramDirectory(), dir_ + "/data/morvane2001");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", dir_.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  // With neither MORVANE_WINDIR nor XDG_CONFIG_HOME set, the folder falls back to .config under
  // HOME.
  EXPECT_EQ(GetWindowsDirectory(), dir_ + "/.config/morvane2001");
  ::setenv("HOME", old_home.c_str(), 1);
}

TEST_F(TempFolder, CurrentFolder) {
  const std::string old = GetCurrentDirectory();
  ::mkdir((dir_ + "/Work").c_str(), 0700);
  ASSERT_TRUE(SetCurrentDirectory((dir_ + "/WORK").c_str()));
  EXPECT_EQ(GetCurrentDirectory(), dir_ + "/Work");
  // Going back keeps the process from standing in a folder that TearDown deletes.
  SetCurrentDirectory(old.c_str());
}

}  // namespace

}  // namespace files_test
