/*
 * Checks the message queue: posting, sending, timers, watched descriptors and key translation.
 * Recorder makes windows that log name, message number and wParam, and its Pump empties the queue
 * as a program's loop would. Queue and clock are shared by the process, so the Messages fixture
 * clears the queue around each test and runs on a virtual clock that moves only through Advance.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace messages_test {

namespace {

struct Recorder {
  std::vector<std::string> log;
  HWND Make(const std::string& name) {
    // The window procedure keeps a pointer to this Recorder, which therefore has to outlive the
    // messages sent to its windows.
    return CreateMessageWindow([this, name](HWND, UINT m, WPARAM w, LPARAM) -> LRESULT {
      log.push_back(name + ":" + std::to_string(m) + ":" + std::to_string(w));
      return static_cast<LRESULT>(w) * 2;
    });
  }
  void Pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT is logged and does not end the loop, so messages behind it are still handled.
      if (m.message == WM_QUIT) {
        log.push_back("quit");
        continue;
      }
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
};

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    win32msg::ClearQueue();
    win32clock::UseVirtualClock(2001, 8, 1);
  }
  void TearDown() override {
    win32msg::ClearQueue();
    win32clock::UseRealClock();
  }
};

TEST_F(Messages, PostedInOrderSentAtOnceDeadWindowsDropped) {
  Recorder r;
  HWND a = r.Make("a");
  HWND b = r.Make("b");
  PostMessage(a, WM_USER + 3, 1, 0);
  PostMessage(b, WM_USER + 5, 2, 0);
  PostMessage(a, WM_USER + 6, 3, 0);
  // Sending passes by the three messages already queued: it is logged first, and 21 comes back
  // doubled as 42.
  EXPECT_EQ(SendMessage(b, WM_USER, 21, 0), 42);
  EXPECT_EQ(r.log, std::vector<std::string>{"b:1024:21"});
  // The message 1029 waiting for b is dropped with its window, so the final log goes from 1027
  // straight to 1030.
  DestroyWindow(b);
  EXPECT_FALSE(IsWindow(b));
  EXPECT_FALSE(PostMessage(b, WM_USER, 0, 0));
  EXPECT_EQ(SendMessage(b, WM_USER, 1, 0), 0);
  PostQuitMessage(0);
  r.Pump();
  EXPECT_EQ(r.log, (std::vector<std::string>{"b:1024:21", "a:1027:1", "a:1030:3", "quit"}));
  DestroyWindow(a);
}

TEST_F(Messages, TimersFireWhenDueAndOnlyWhenTheQueueIsEmpty) {
  Recorder r;
  HWND w = r.Make("w");
  SetTimer(w, 7, 1000, nullptr);
  MSG m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  unsigned long long due = 0;
  ASSERT_TRUE(win32msg::NextTimerDue(&due));
  EXPECT_EQ(due, GetTickCount64() + 1000);
  win32clock::Advance(2500);  // late: one tick only, not a burst
  PostMessage(w, WM_USER, 1, 0);
  r.Pump();
  // The posted message goes first, although the timer (WM_TIMER, 275) was due 1500 ms before it
  // was posted.
  EXPECT_EQ(r.log, (std::vector<std::string>{"w:1024:1", "w:275:7"}));
  // The next tick counts from the late one at 2500, so it is due at 3500 and not at 3000: 999 ms
  // are too few, one more is enough.
  win32clock::Advance(999);
  r.Pump();
  EXPECT_EQ(r.log.size(), 2u);
  win32clock::Advance(1);
  r.Pump();
  EXPECT_EQ(r.log.size(), 3u);
  KillTimer(w, 7);
  win32clock::Advance(5000);
  r.Pump();
  EXPECT_EQ(r.log.size(), 3u);
  DestroyWindow(w);
}

// A watched descriptor is waited on until it can be read; then its handler
// runs as a message of its own, once however often a loop finds it
// readable meanwhile, and it is waited on again or no more as the handler says.
TEST_F(Messages, AWatchedDescriptorThatCanBeReadRunsItsHandlerFromTheQueue) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::vector<std::string> read;
  bool keep = true;
  win32msg::WatchReadable(fds[0], [&] {
    char buffer[16] = {};
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    read.emplace_back(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return keep;
  });
  Recorder r;
  EXPECT_EQ(win32msg::WatchedDescriptors(), std::vector<int>{fds[0]});
  EXPECT_FALSE(win32msg::CheckWatched(0)) << "nothing to read yet";
  ASSERT_EQ(::write(fds[1], "front", 5), 5);
  EXPECT_TRUE(win32msg::CheckWatched(0));
  win32msg::DescriptorReady(fds[0]);  // (a loop that finds it again before the message ran)
  EXPECT_EQ(win32msg::QueueLength(), 1u);
  EXPECT_TRUE(win32msg::WatchedDescriptors().empty()) << "not waited on while its message waits";
  r.Pump();
  EXPECT_EQ(read, std::vector<std::string>{"front"});
  EXPECT_EQ(win32msg::WatchedDescriptors(), std::vector<int>{fds[0]});
  // A handler that is done: no more watched.
  keep = false;
  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  EXPECT_TRUE(win32msg::CheckWatched(0));
  r.Pump();
  EXPECT_EQ(read.size(), 2u);
  EXPECT_TRUE(win32msg::WatchedDescriptors().empty());
  // The unread byte makes the pipe readable, yet nothing is reported, as the descriptor is no
  // longer watched.
  ASSERT_EQ(::write(fds[1], "y", 1), 1);
  EXPECT_FALSE(win32msg::CheckWatched(0));
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST_F(Messages, TranslateGivesTheCharacterNext) {
  Recorder r;
  HWND w = r.Make("w");
  WORD vk = 0;
  bool shift = false;
  ASSERT_TRUE(win32msg::KeyForChar('A', &vk, &shift));
  EXPECT_EQ(vk, 'A');
  EXPECT_TRUE(shift);
  // The shift state travels in lParam with the key itself, so no separate press of the shift key
  // is posted, and none is left held down at the end.
  PostMessage(w, WM_KEYDOWN, 'A', KF_HEADLESS_SHIFT);
  PostMessage(w, WM_KEYUP, 'A', KF_HEADLESS_SHIFT);
  PostMessage(w, WM_KEYDOWN, VK_OEM_PERIOD, 0);
  r.Pump();
  // The character (WM_CHAR, 258) overtakes the key-up (257) that was queued before it. The period
  // key, 190, gives character 46.
  EXPECT_EQ(r.log, (std::vector<std::string>{"w:256:65", "w:258:65", "w:257:65", "w:256:190", "w:258:46"}));
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  DestroyWindow(w);
}

}  // namespace

}  // namespace messages_test
