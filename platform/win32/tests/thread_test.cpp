/*
 * Checks events, waits, thread exit codes, handle lifetime and priorities. Tests that need a
 * running thread start Gate::Run, wait for `started`, look at the thread while it is held, then
 * set `release` and wait for its end. Timed waits run on a virtual clock that the test moves
 * itself. The fixture compares the count of live objects before and after each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/win32.h"

namespace thread_test {

namespace {

// Threads and events synchronise through events only: no test sleeps.
class Threads : public ::testing::Test {
 protected:
  void SetUp() override { baseline_ = win32thread::LiveObjects(); }
  void TearDown() override {
    // Puts the real clock back even when a test has switched it, so the next test doesn't inherit
    // a virtual one.
    win32thread::UseRealWaitClock();
    EXPECT_EQ(win32thread::LiveObjects(), baseline_);
  }

  unsigned int baseline_ = 0;
};

// A thread that reports its start, waits for `release`, and returns 7.
struct Gate {
  // Both events are manual-reset and start unset, so a signal stays on however late the other side
  // begins to wait.
  HANDLE started = CreateEvent(nullptr, 1, 0, nullptr);
  HANDLE release = CreateEvent(nullptr, 1, 0, nullptr);
  ~Gate() {
    CloseHandle(started);
    CloseHandle(release);
  }
  static DWORD Run(void* p) {
    // The thread works on the caller's Gate through a raw pointer, so the Gate has to outlive it:
    // tests see the thread end before they leave the scope.
    auto* gate = static_cast<Gate*>(p);
    SetEvent(gate->started);
    WaitForSingleObject(gate->release, INFINITE);
    return 7;
  }
};

TEST_F(Threads, AnAutomaticEventReleasesOneWaitAndAManualOneEveryWaitUntilReset) {
  HANDLE automatic = CreateEvent(nullptr, 0, 1, nullptr);
  HANDLE manual = CreateEvent(nullptr, 1, 0, nullptr);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);  // the first wait reset it

  SetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, INFINITE), WAIT_OBJECT_0);
  ResetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  // The first signalled object of the list wins; only it is taken.
  SetEvent(automatic);
  SetEvent(manual);
  const HANDLE both[] = {manual, automatic};
  // Manual is at index 0 and wins, which leaves automatic still set. The reversed list then takes
  // automatic at index 0 and so resets it, and the same call again finds only manual, at index 1.
  EXPECT_EQ(WaitForMultipleObjects(2, both, 0, 0), WAIT_OBJECT_0);
  const HANDLE reversed[] = {automatic, manual};
  EXPECT_EQ(WaitForMultipleObjects(2, reversed, 0, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForMultipleObjects(2, reversed, 0, 0), WAIT_OBJECT_0 + 1);

  EXPECT_EQ(WaitForMultipleObjects(2, reversed, 1, 0), WAIT_FAILED);  // waiting for all has no form
  EXPECT_EQ(WaitForMultipleObjects(0, reversed, 0, 0), WAIT_FAILED);
  EXPECT_EQ(CreateEvent(nullptr, 0, 0, "named"), nullptr);
  EXPECT_TRUE(CloseHandle(automatic));
  EXPECT_FALSE(CloseHandle(automatic));
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_FAILED);
  EXPECT_FALSE(SetEvent(automatic));
  CloseHandle(manual);
}

TEST_F(Threads, AThreadIsStillActiveUntilItEndsThenGivesItsResultOrTheFixedCode) {
  for (const bool fixed : {false, true}) {
    Gate gate;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, Gate::Run, &gate, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    WaitForSingleObject(gate.started, INFINITE);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    if (fixed) {
      // Set while the thread is held at the gate, 42 replaces the 7 that Run returns.
      EXPECT_TRUE(SetThreadExitCode(thread, 42));
    }
    SetEvent(gate.release);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, fixed ? 42u : 7u);
    EXPECT_TRUE(SetThreadExitCode(thread, 43));  // too late: nothing
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, fixed ? 42u : 7u);
    CloseHandle(thread);
  }
}

TEST_F(Threads, AThreadWhoseHandleIsClosedRunsOnAndIsFreedWhenItEnds) {
  Gate gate;
  HANDLE thread = CreateThread(nullptr, 16384, Gate::Run, &gate, 0, nullptr);
  WaitForSingleObject(gate.started, INFINITE);
  // Two gate events and one thread make three.
  EXPECT_EQ(win32thread::LiveObjects(), baseline_ + 3);
  EXPECT_TRUE(CloseHandle(thread));
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(win32thread::LiveObjects(), baseline_ + 3);  // it still runs
  // The loop below also keeps `gate` alive until the thread has finished with it.
  SetEvent(gate.release);
  // Its end can no longer be waited for: the object goes when it ends.
  while (win32thread::LiveObjects() != baseline_ + 2) std::this_thread::yield();
}

TEST_F(Threads, ATimedWaitRunsOutExactlyWhenTheVirtualClockPassesItsTime) {
  win32thread::UseVirtualWaitClock();
  HANDLE never = CreateEvent(nullptr, 1, 0, nullptr);
  DWORD result = 0;
  std::thread waiter([&] { result = WaitForSingleObject(never, 1000); });
  // The wait must have begun before the clock moves: one that began after the step of 999 would
  // run until 1999, and the join would hang.
  win32thread::AwaitTimedWaits(1);
  win32thread::AdvanceWaitClock(999);
  // The first still waits when a second timed wait joins it.
  DWORD second = 0;
  std::thread other([&] { second = WaitForSingleObject(never, 1); });
  // A count of two shows that the first wait is still pending at 999. One more millisecond ends
  // both, as 0 + 1000 and 999 + 1 are the same moment.
  win32thread::AwaitTimedWaits(2);
  win32thread::AdvanceWaitClock(1);
  waiter.join();
  other.join();
  EXPECT_EQ(result, WAIT_TIMEOUT);
  EXPECT_EQ(second, WAIT_TIMEOUT);
  CloseHandle(never);
}

TEST_F(Threads, CreationFlagsAndPriorities) {
  Gate gate;
  // The refused call starts no thread, so the same gate serves the next one.
  EXPECT_EQ(CreateThread(nullptr, 0, Gate::Run, &gate, 0x4 /* suspended */, nullptr), nullptr);
  HANDLE thread = CreateThread(nullptr, 1 << 20, Gate::Run, &gate, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(gate.started, INFINITE);
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_NORMAL);
  EXPECT_FALSE(SetThreadPriority(thread, 3));                            // not a priority
  EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL));  // lowering needs no right
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_BELOW_NORMAL);
  EXPECT_EQ(GetThreadPriority(nullptr), THREAD_PRIORITY_ERROR_RETURN);
  EXPECT_NE(GetCurrentThreadId(), 0u);
  SetEvent(gate.release);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

}  // namespace

}  // namespace thread_test
