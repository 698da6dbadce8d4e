// The record files: a script of creates, writes, reads by each mode,
// updates, deletes and reopens; "next" across a deleted record; contexts and
// their positions; the open flags; files that do not fit the layout; and a
// second process's write waiting for the first's lock.
#include "platform/qodbm/qodbm.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace qodbm_test {

namespace {

namespace fs = std::filesystem;

// Records of 8 bytes: the key is the first 4, the group the 5th (the partial
// rule matches records of the same group).
constexpr unsigned short kSize = 8;
// The refusal tests use kType + 1 as the foreign store type, both in the open call and in header
// byte 10.
constexpr short kType = 4;

// A hook may capture locals of a test body by reference, so the fixture's destructor empties it
// before it touches any context.
std::function<void()> g_onCompare;  // runs inside every exact comparison when set

// Looks at bytes 0 to 3 alone, so the search record "k001" matches the stored "k001A1", and
// writing "k001Z9" beside it counts as a duplicate.
short exactRule(const unsigned char* a, const unsigned char* b) {
  if (g_onCompare) g_onCompare();
  return std::memcmp(a, b, 4) == 0 ? 0 : 0xFE;
}
// Looks at byte 4 alone: "xxxxA" matches "k001A1" and "k003A1" but not "k002B1".
short partialRule(const unsigned char* a, const unsigned char* b) { return a[4] == b[4] ? 0 : 0xFE; }

using Rec = std::vector<unsigned char>;
// Pads with zeros and cuts at kSize, because each call expects a buffer of exactly the record
// size: "k001A1" becomes six characters and two zero bytes.
Rec rec(const char* text) {
  Rec r(kSize, 0);
  std::memcpy(r.data(), text, std::min<std::size_t>(std::strlen(text), kSize));
  return r;
}
// Undoes rec by stopping at the first zero byte; a record with no zero in it gives all eight
// characters.
std::string text(const Rec& r) { return std::string(r.begin(), std::find(r.begin(), r.end(), 0)); }

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Replaces the whole content. The stream is a temporary, so the bytes are flushed and the file
// closed before the next statement opens it.
void spill(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Gives each test a folder of its own and owns every context made through newContext, so a test
// may stop at a failed ASSERT without freeing anything.
struct QoDbmTest : ::testing::Test {
  QoDbmTest() {
    char tmpl[] = "/tmp/qodbm-test-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the template is a writable array and not a
    // string literal.
    dir = mkdtemp(tmpl);
    file = (dir / "store.db").string();
  }
  ~QoDbmTest() override {
    g_onCompare = nullptr;
    // Taken by reference because the call sets the pointer it is given to null. Contexts whose
    // file was closed earlier still have to be freed here.
    for (void*& c : contexts) QoDbmDeleteContext(&c);
    fs::remove_all(dir);
  }
  void* newContext() {
    void* c = nullptr;
    EXPECT_EQ(QoDbmNewContext(&c), QODBM_OK);
    contexts.push_back(c);
    return c;
  }
  // A context bound to the file (the result of the open in `st`).
  void* open(short flag = QODBM_OPEN_READWRITE, unsigned short* st = nullptr) {
    void* c = newContext();
    const unsigned short r = QoDbmOpen(file.c_str(), kType, flag, exactRule, partialRule, c);
    // A caller that passes st judges the result itself; without it, a refused open fails the test.
    if (st)
      *st = r;
    else
      EXPECT_EQ(r, QODBM_OK);
    return c;
  }
  // The search text is copied into its own buffer before found is assigned, so a test may pass
  // found.c_str() as the search and the same string as the result. found is filled after a failed
  // read too, which lets the script check that the buffer kept the search record.
  unsigned short read(void* c, short mode, const char* search, std::string& found) {
    Rec r = rec(search);
    const unsigned short st = QoDbmRead(c, mode, r.data());
    found = text(r);
    return st;
  }
  // The three changing calls share one signature, so the call itself is a parameter.
  unsigned short change(unsigned short (*op)(void*, unsigned char*), void* c, const char* record) {
    Rec r = rec(record);
    return op(c, r.data());
  }

  fs::path dir;
  std::string file;
  std::vector<void*> contexts;
};

TEST_F(QoDbmTest, ScriptOfChangesAndReads) {
  ASSERT_EQ(QoDbmCreate(file.c_str(), kType, QODBM_OPEN_READWRITE, kSize, 5), QODBM_OK);
  void* c = open();
  // op: W write, U update, D delete, R<mode> read, O close and reopen.
  // For reads, `record` is the search record and `after` what the buffer
  // holds afterwards.
  const struct {
    // The steps build on each other. The three first writes fill slots 0 to 2; deleting k001 frees
    // slot 0, and k005A3 takes it. That is why the first read of group A then gives k005A3 from
    // slot 0, and the next one passes k002B1 and gives k003A2 from slot 2.
    const char* op;
    const char* record;
    unsigned short want;
    const char* after;
  } script[] = {
      {"R1", "aaaaA", QODBM_NOT_FOUND, "aaaaA"},
      {"W", "k001A1", QODBM_OK, ""},
      {"W", "k002B1", QODBM_OK, ""},
      {"W", "k003A1", QODBM_OK, ""},
      {"W", "k001Z9", QODBM_RECORD_FOUND, ""},  // the same key under the exact rule
      {"R0", "k002", QODBM_OK, "k002B1"},
      {"R0", "k009", QODBM_NOT_FOUND, "k009"},
      {"R1", "xxxxA", QODBM_OK, "k001A1"},
      {"R2", "", QODBM_OK, "k003A1"},  // the buffer after the first read is the search record
      {"R2", "", QODBM_END_OF_FILE, ""},
      {"U", "k003A2", QODBM_OK, ""},
      {"U", "k004A2", QODBM_NOT_FOUND, ""},
      {"R0", "k003", QODBM_OK, "k003A2"},
      {"D", "k001", QODBM_OK, ""},
      {"D", "k001", QODBM_NOT_FOUND, ""},
      {"R1", "xxxxA", QODBM_OK, "k003A2"},
      {"W", "k005A3", QODBM_OK, ""},  // into the slot k001 left free
      {"O", "", QODBM_OK, ""},
      {"R1", "xxxxA", QODBM_OK, "k005A3"},
      {"R2", "", QODBM_OK, "k003A2"},
      {"R0", "k002", QODBM_OK, "k002B1"},
      {"R1", "xxxxC", QODBM_NOT_FOUND, "xxxxC"},
  };
  // The buffer of the last successful read, which stands in for an empty search record, as a
  // caller's loop would reuse its buffer.
  std::string last;
  for (const auto& step : script) {
    SCOPED_TRACE(std::string(step.op) + " " + step.record);
    const std::string op = step.op;
    if (op[0] == 'R') {
      const std::string search = *step.record ? step.record : last;
      std::string found;
      EXPECT_EQ(read(c, static_cast<short>(op[1] - '0'), search.c_str(), found), step.want);
      // An empty `after` means that the buffer is not checked.
      if (*step.after) {
        EXPECT_EQ(found, step.after);
      }
      if (step.want == QODBM_OK) last = found;
    } else if (op == "O") {
      EXPECT_EQ(QoDbmClose(c), QODBM_OK);
      // The reopen binds a new context; the closed one stays in the fixture's list and is freed at
      // the end.
      c = open();
    } else {
      auto* fn = op == "W" ? QoDbmWrite : op == "U" ? QoDbmUpdate : QoDbmDelete;
      EXPECT_EQ(change(fn, c, step.record), step.want);
    }
  }
}

TEST_F(QoDbmTest, NextGoesOnAfterTheDeletedRecordAndEachContextKeepsItsPosition) {
  ASSERT_EQ(QoDbmCreate(file.c_str(), kType, QODBM_OPEN_WRITE, kSize, 2), QODBM_OK);
  void* a = open();
  // Four records with a growth of 2 make the file grow twice, and they lie in slots 0 to 3 in this
  // order, which the "next" reads below depend on.
  for (const char* r : {"r001G", "r002G", "r003G", "r004G"}) ASSERT_EQ(change(QoDbmWrite, a, r), QODBM_OK);
  void* b = newContext();
  ASSERT_EQ(QoDbmCopyContext(b, a), QODBM_OK);

  std::string found;
  ASSERT_EQ(read(a, QODBM_READ_FIRST, "....G", found), QODBM_OK);
  ASSERT_EQ(read(a, QODBM_READ_NEXT, found.c_str(), found), QODBM_OK);
  ASSERT_EQ(found, "r002G");
  // The delete goes through b while a stands on that very slot, so a has to go on from a position
  // and not from a record it can find again.
  EXPECT_EQ(change(QoDbmDelete, b, "r002"), QODBM_OK);
  EXPECT_EQ(read(a, QODBM_READ_NEXT, "r002G", found), QODBM_OK);
  EXPECT_EQ(found, "r003G");
  // The copy has a position of its own, and an exact read sets it too.
  EXPECT_EQ(read(b, QODBM_READ_NEXT, "....G", found), QODBM_OK);
  EXPECT_EQ(found, "r001G");
  EXPECT_EQ(read(b, QODBM_READ_EXACT, "r003", found), QODBM_OK);
  EXPECT_EQ(read(b, QODBM_READ_NEXT, found.c_str(), found), QODBM_OK);
  EXPECT_EQ(found, "r004G");

  // Closing through one context closes the file for both.
  EXPECT_EQ(QoDbmClose(b), QODBM_OK);
  EXPECT_EQ(read(a, QODBM_READ_FIRST, "....G", found), QODBM_NOT_OPEN);
  EXPECT_EQ(QoDbmClose(a), QODBM_NOT_OPEN);
}

TEST_F(QoDbmTest, CreateMakesAPrivateFileOnceAndGrowsBySteps) {
  // Neither "a" nor "b" exists yet, so the create has to make both folders.
  const fs::path nested = dir / "a" / "b" / "users.db";
  ASSERT_EQ(QoDbmCreate(nested.c_str(), kType, QODBM_OPEN_READWRITE, kSize, 5), QODBM_OK);
  EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dir / "a").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir / "a" / "b").permissions(), fs::perms::owner_all);
  const std::string empty = slurp(nested);
  EXPECT_EQ(empty.size(), 32u);
  EXPECT_EQ(QoDbmCreate(nested.c_str(), kType, QODBM_OPEN_READWRITE, kSize, 5), QODBM_FILE_EXISTS);
  EXPECT_EQ(slurp(nested), empty) << "the existing file is left alone";

  file = nested.string();
  void* c = open();
  ASSERT_EQ(change(QoDbmWrite, c, "k001"), QODBM_OK);
  // One write into a file without slots adds five at once: 32 + 5 * 9 = 77 bytes. The next four
  // writes use up the free ones, and the sixth record brings it to 32 + 10 * 9 = 122.
  EXPECT_EQ(fs::file_size(nested), 32u + 5 * (1 + kSize));
  for (const char* r : {"k002", "k003", "k004", "k005"}) ASSERT_EQ(change(QoDbmWrite, c, r), QODBM_OK);
  EXPECT_EQ(fs::file_size(nested), 32u + 5 * (1 + kSize));
  ASSERT_EQ(change(QoDbmWrite, c, "k006"), QODBM_OK);
  EXPECT_EQ(fs::file_size(nested), 32u + 10 * (1 + kSize));
  // A deleted record's bytes do not stay in the file.
  ASSERT_EQ(change(QoDbmDelete, c, "k003"), QODBM_OK);
  // Searches the raw bytes, since a read would not show a record that was merely marked as
  // deleted.
  EXPECT_EQ(slurp(nested).find("k003"), std::string::npos);
}

TEST_F(QoDbmTest, RefusesBadArgumentsFlagsModesAndTypes) {
  EXPECT_EQ(QoDbmCreate(nullptr, kType, 3, kSize, 5), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmCreate(file.c_str(), kType, 0, kSize, 5), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmCreate(file.c_str(), kType, 4, kSize, 5), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmCreate(file.c_str(), kType, 3, 0, 5), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmCreate(file.c_str(), kType, 3, kSize, 0), QODBM_BAD_ARGUMENT);
  // Checked after all the refused creates, so that none of them may leave a file behind; the
  // create that follows would also meet it as QODBM_FILE_EXISTS.
  EXPECT_FALSE(fs::exists(file));
  ASSERT_EQ(QoDbmCreate(file.c_str(), kType, 3, kSize, 5), QODBM_OK);

  unsigned short st = 0;
  // One context serves all the refused opens. Had one of them bound it, the later ones would give
  // QODBM_BAD_ARGUMENT and the read at the end would not give QODBM_NOT_OPEN.
  void* other = newContext();
  EXPECT_EQ(QoDbmOpen(file.c_str(), kType + 1, 3, exactRule, partialRule, other), QODBM_WRONG_TYPE);
  EXPECT_EQ(QoDbmOpen(file.c_str(), kType, 3, exactRule, nullptr, other), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmOpen(file.c_str(), kType, 0, exactRule, partialRule, other), QODBM_BAD_ARGUMENT);
  EXPECT_EQ(QoDbmOpen((dir / "none.db").c_str(), kType, 3, exactRule, partialRule, other), QODBM_IO_ERROR);
  std::string found;
  EXPECT_EQ(read(other, QODBM_READ_FIRST, "x", found), QODBM_NOT_OPEN);

  void* c = open(QODBM_OPEN_READWRITE);
  EXPECT_EQ(QoDbmOpen(file.c_str(), kType, 3, exactRule, partialRule, c), QODBM_BAD_ARGUMENT) << "bound already";
  ASSERT_EQ(change(QoDbmWrite, c, "k001"), QODBM_OK);
  // k001 is in the file, so the mode is the one thing that can make these reads fail.
  for (short mode : {-1, 3, 4, 5}) EXPECT_EQ(read(c, mode, "k001", found), QODBM_BAD_ARGUMENT) << mode;
  EXPECT_EQ(QoDbmRead(c, QODBM_READ_EXACT, nullptr), QODBM_BAD_ARGUMENT);

  void* reader = open(QODBM_OPEN_READ, &st);
  ASSERT_EQ(st, QODBM_OK);
  EXPECT_EQ(read(reader, QODBM_READ_EXACT, "k001", found), QODBM_OK);
  // Each of the three changes would succeed through a writable context: k002 is new and k001
  // exists. The result can therefore come only from the open flag.
  EXPECT_EQ(change(QoDbmWrite, reader, "k002"), QODBM_READ_ONLY);
  EXPECT_EQ(change(QoDbmUpdate, reader, "k001"), QODBM_READ_ONLY);
  EXPECT_EQ(change(QoDbmDelete, reader, "k001"), QODBM_READ_ONLY);
}

// Files that do not fit the layout: refused when opened, or when a call
// meets the bad part, and never read past.
TEST_F(QoDbmTest, RefusesTruncatedAndGarbledFiles) {
  ASSERT_EQ(QoDbmCreate(file.c_str(), kType, 3, kSize, 2), QODBM_OK);
  {
    void* c = open();
    ASSERT_EQ(change(QoDbmWrite, c, "k001G"), QODBM_OK);
    ASSERT_EQ(change(QoDbmWrite, c, "k002G"), QODBM_OK);
    QoDbmClose(c);
  }
  const std::string good = slurp(file);
  // A growth of 2 and two records leave no free slot: a header and two live slots of 9 bytes, 50
  // bytes in all.
  ASSERT_EQ(good.size(), 32u + 2 * 9);
  // Changes a single byte of the good file, so each such case breaks one rule of the layout.
  const auto with = [&](std::size_t at, char byte) {
    std::string s = good;
    s[at] = byte;
    return s;
  };
  // Offsets follow the header layout. Byte 14 is the third byte of the little-endian record size,
  // so setting it to 1 gives 65536 + 8, above the limit of 65535. A record size of 9 would need
  // slots of 10 bytes, which do not divide the 18 bytes there are. The slot marks lie at 32 and at
  // 32 + 9 = 41.
  const struct {
    const char* what;
    std::string bytes;
    unsigned short openResult;  // then a first-record read when the open succeeds
    unsigned short readResult;
  } cases[] = {
      {"empty file", "", QODBM_BAD_FILE, 0},
      {"header cut short", good.substr(0, 20), QODBM_BAD_FILE, 0},
      {"slot cut short", good.substr(0, good.size() - 1), QODBM_BAD_FILE, 0},
      {"bytes past the last slot", good + "L", QODBM_BAD_FILE, 0},
      {"magic", with(0, 'X'), QODBM_BAD_FILE, 0},
      {"version", with(8, 2), QODBM_BAD_FILE, 0},
      {"record size 0", with(12, 0), QODBM_BAD_FILE, 0},
      {"record size too large", with(14, 1), QODBM_BAD_FILE, 0},
      {"record size unlike the slots", with(12, kSize + 1), QODBM_BAD_FILE, 0},
      {"growth 0", with(16, 0), QODBM_BAD_FILE, 0},
      {"reserved byte", with(31, 1), QODBM_BAD_FILE, 0},
      {"store type", with(10, kType + 1), QODBM_WRONG_TYPE, 0},
      {"slot mark", with(32 + 9, 'Q'), QODBM_OK, QODBM_BAD_FILE},
      {"first slot mark", with(32, 'Q'), QODBM_OK, QODBM_BAD_FILE},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    spill(file, k.bytes);
    unsigned short st = 0;
    void* c = open(QODBM_OPEN_READWRITE, &st);
    EXPECT_EQ(st, k.openResult);
    if (st != QODBM_OK) continue;
    std::string found;
    // No record is in group X, so the search has to pass every slot. A search for group G would
    // stop at the first slot and miss a bad mark in the second.
    EXPECT_EQ(read(c, QODBM_READ_FIRST, "....X", found), k.readResult);
    EXPECT_EQ(change(QoDbmWrite, c, "k009"), k.readResult) << "a write meets the bad slot too";
    EXPECT_EQ(slurp(file), k.bytes) << "nothing is written into a bad file";
  }

  // A file that another process cut short after it was opened.
  spill(file, good);
  void* c = open();
  // Leaves 47 bytes, which cuts into the second slot. k001 in the first slot is still whole, yet
  // the read has to refuse the file for its length.
  fs::resize_file(file, good.size() - 3);
  std::string found;
  EXPECT_EQ(read(c, QODBM_READ_EXACT, "k001", found), QODBM_BAD_FILE);
}

// Whether /proc/locks shows pid waiting for a flock.
bool waitsForLock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  // The spaces on both sides keep pid 12 from matching a line about 123; the "->" below is how the
  // kernel marks a waiter.
  const std::string needle = " " + std::to_string(pid) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find(needle) != std::string::npos) return true;
  return false;
}

TEST_F(QoDbmTest, SecondProcessWriteWaitsForTheFirstsLock) {
  ASSERT_EQ(QoDbmCreate(file.c_str(), kType, 3, kSize, 5), QODBM_OK);
  void* c = open();
  // The hook needs a live record to be compared with. In an empty file the parent's write would
  // compare nothing, the child would never be told to go, and the read of its result would block.
  ASSERT_EQ(change(QoDbmWrite, c, "k000"), QODBM_OK);

  // ready: the child has opened the file. go: the parent is inside its write. done: the child's
  // result.
  int ready[2], go[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Its own open file, so that its flock is its own; writes the key the
    // parent is writing at the same moment.
    void* own = nullptr;
    // A flock belongs to the open file description. One inherited over the fork would share the
    // parent's lock and never wait for it.
    QoDbmNewContext(&own);
    unsigned short st = QoDbmOpen(file.c_str(), kType, 3, exactRule, partialRule, own);
    char byte = 'r';
    // The child leaves through _exit on every path, so it does not run the fixture's destructor,
    // which would remove the parent's folder.
    if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) _exit(2);
    if (st == QODBM_OK) {
      Rec r = rec("k777");
      st = QoDbmWrite(own, r.data());
    }
    // Sends the result of the open when that failed, so the parent's check shows it.
    const bool sent = ::write(done[1], &st, sizeof st) == sizeof st;
    _exit(sent ? 0 : 2);
  }
  char byte = 0;
  // Waits until the child's open is over, so that the wait seen later belongs to its write and not
  // to its open.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);

  bool armed = true, childWaited = false, childDoneEarly = false;
  // Set after the fork, so the child's copy stays empty and its own comparisons run without the
  // hook.
  g_onCompare = [&] {
    if (!armed) return;
    armed = false;  // once: in the middle of the parent's write
    byte = 'g';
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The assignment is meant: childWaited keeps the last answer, and the loop ends when the child
    // is seen waiting or after 20 seconds.
    while (!(childWaited = waitsForLock(child)) && std::chrono::steady_clock::now() < until) {
    }
    pollfd p{done[0], POLLIN, 0};
    // A timeout of 0 only asks whether a result is there already. The parent still holds the write
    // end of this pipe, so a hang-up cannot be mistaken for one.
    childDoneEarly = poll(&p, 1, 0) != 0;
  };
  EXPECT_EQ(change(QoDbmWrite, c, "k777"), QODBM_OK);
  EXPECT_TRUE(childWaited) << "the second process was never seen waiting for the lock";
  EXPECT_FALSE(childDoneEarly);

  unsigned short childResult = 0;
  // Read after the parent's write has returned and let go of the lock; before that, the child
  // could not finish and this would block for good.
  ASSERT_EQ(::read(done[0], &childResult, sizeof childResult), static_cast<ssize_t>(sizeof childResult));
  EXPECT_EQ(childResult, QODBM_RECORD_FOUND) << "the second write saw the first one's record";
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {ready[0], ready[1], go[0], go[1], done[0], done[1]}) close(fd);
}

}  // namespace

}  // namespace qodbm_test
