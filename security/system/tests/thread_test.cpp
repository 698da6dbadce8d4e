#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/win32/winthread.h"
#include "security/system/qosystem32.h"
#include "security/system/tests/recording_log.h"
#include "security/system/tests/test_event.h"

namespace thread_test {

namespace {

// A sink that sets an event after each record.
class CSignallingSink : public CRecordingSink {
 public:
  CSignallingSink(std::vector<LogRecord>& records, const Event& written)
      : CRecordingSink(records), m_written(written) {}
  void write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
             const char* text) override {
    CRecordingSink::write(process, module, level, number, text);
    m_written.set();
  }

 private:
  const Event& m_written;
};

// The process error log of these tests: warnings of any module, signalled
// as they come.
class CWarningLog : public RecordList, public CErrorLog {
 public:
  explicit CWarningLog(const Event& written)
      : CErrorLog(CLogID("test"), new CSignallingSink(records, written), nullptr) {}

 protected:
  int doWillLog(const CLogID&, const CLogID& level) override { return level == CErrorLog::Warning ? 1 : 0; }
};

// The gates of a test thread, given to it as its context.
struct Gates {
  Event started;
  Event release;
  bool heedStop = false;  // end when asked to stop, rather than when released
};

// Reports its start; then ends with 9 as soon as it is asked to stop, or
// with 7 when released, whatever it is asked.
class GatedThread : public CThread {
 public:
  bool stopRequested() const { return m_stopRequested; }

 protected:
  DWORD threadEntry() override {
    const Gates& gates = *static_cast<const Gates*>(m_context);
    gates.started.set();
    if (!gates.heedStop) {
      gates.release.await();
      return 7;
    }
    while (!m_stopRequested) std::this_thread::yield();
    return 9;
  }
};

class Threads : public ::testing::Test {
 protected:
  void SetUp() override { baseline_ = win32thread::LiveObjects(); }
  void TearDown() override {
    win32thread::UseRealWaitClock();
    EXPECT_EQ(win32thread::LiveObjects(), baseline_);  // every handle closed
  }

  unsigned int baseline_ = 0;
};

TEST_F(Threads, ParametersHaveTheirDefaultsAndAreCopiedWhole) {
  const CThreadParameters& defaults = CThread::DefThreadParameters;
  EXPECT_EQ(defaults.securityAttributes(), nullptr);
  EXPECT_EQ(defaults.stackSize(), 16384u);
  EXPECT_EQ(defaults.creationFlags(), 0u);
  SECURITY_ATTRIBUTES attributes;
  CThreadParameters p(&attributes, 65536, STACK_SIZE_PARAM_IS_A_RESERVATION);
  CThreadParameters q;
  q = p;
  EXPECT_EQ(q.securityAttributes(), &attributes);
  EXPECT_EQ(q.stackSize(), 65536u);
  EXPECT_EQ(q.creationFlags(), STACK_SIZE_PARAM_IS_A_RESERVATION);
}

TEST_F(Threads, AThreadRunsOnItsContextAndCopiesShareItsHandleUntilTheLastGoes) {
  Gates gates;
  auto* thread = new GatedThread;
  thread->start(&gates);
  ASSERT_NE(thread->handle(), nullptr);
  EXPECT_NE(thread->id(), 0u);
  gates.started.await();
  DWORD code = 0;
  EXPECT_TRUE(thread->exitCode(code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(thread->waitForCompletion(0), WAIT_TIMEOUT);
  EXPECT_EQ(thread->priority(), THREAD_PRIORITY_NORMAL);
  EXPECT_TRUE(thread->priority(THREAD_PRIORITY_LOWEST));
  EXPECT_EQ(thread->priority(), THREAD_PRIORITY_LOWEST);

  GatedThread copy(*thread);
  EXPECT_EQ(copy.handle(), thread->handle());
  EXPECT_EQ(copy.id(), thread->id());
  { GatedThread passing(*thread); }  // a copy leaves the thread alone
  EXPECT_FALSE(thread->stopRequested());
  EXPECT_EQ(thread->waitForCompletion(0), WAIT_TIMEOUT);
  gates.release.set();
  EXPECT_EQ(thread->waitForCompletion(INFINITE), WAIT_OBJECT_0);
  delete thread;
  // The copy still holds the handle of the ended thread.
  EXPECT_EQ(copy.waitForCompletion(0), WAIT_OBJECT_0);
  EXPECT_TRUE(copy.exitCode(code));
  EXPECT_EQ(code, 7u);
}

TEST_F(Threads, ANeverStartedThreadHasNoHandleAndGoesWithoutAWord) {
  Event written;
  CWarningLog log(written);
  {
    GatedThread thread;
    EXPECT_EQ(thread.handle(), nullptr);
    DWORD code = 0;
    EXPECT_FALSE(thread.exitCode(code));
    EXPECT_EQ(thread.waitForCompletion(0), WAIT_FAILED);
    EXPECT_FALSE(thread.stopRequested());
  }
  EXPECT_TRUE(log.records.empty());
  EXPECT_EQ(win32thread::LiveObjects(), baseline_ + 1);  // the test's event only
}

TEST_F(Threads, TerminateAsksTheThreadToStopAndFixesItsExitCode) {
  Gates gates;
  gates.heedStop = true;
  GatedThread thread;
  thread.start(&gates);
  gates.started.await();
  EXPECT_TRUE(thread.terminate(5));
  EXPECT_TRUE(thread.stopRequested());
  EXPECT_EQ(thread.waitForCompletion(INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(thread.exitCode(code));
  EXPECT_EQ(code, 5u);  // not the 9 it returned
}

TEST_F(Threads, TheDestructorOfARunningThreadAsksItToStopAndWaitsForIt) {
  Event written;
  CWarningLog log(written);
  Gates gates;
  gates.heedStop = true;
  auto* thread = new GatedThread;
  thread->start(&gates);
  gates.started.await();
  delete thread;  // returns once the thread has seen the request and ended
  EXPECT_TRUE(log.records.empty());
}

TEST_F(Threads, AThreadThatIgnoresStopMakesTheDestructorWarnAndWaitForItsEnd) {
  win32thread::UseVirtualWaitClock();
  Event written;
  CWarningLog log(written);
  Gates gates;
  auto* thread = new GatedThread;
  thread->start(&gates);
  const DWORD id = thread->id();
  gates.started.await();

  Event destroyed;
  std::thread destroyer([&] {
    delete thread;
    destroyed.set();
  });
  win32thread::AwaitTimedWaits(1);  // the destructor's 1000 ms
  win32thread::AdvanceWaitClock(999);
  EXPECT_FALSE(written.isSet());
  win32thread::AdvanceWaitClock(1);
  written.await();
  EXPECT_FALSE(destroyed.isSet());  // it waits on for the end
  gates.release.set();
  destroyer.join();

  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].module, CLogID("CThread").hash());
  EXPECT_EQ(log.records[0].level, CErrorLog::Warning.hash());
  EXPECT_EQ(log.records[0].number, id);
  EXPECT_EQ(log.records[0].text, "the thread did not stop within 1000 ms; waiting for its end");
}

// Deletes itself when done; counts its deletion in the counter given as its
// context. Returns 3, or throws what its kind says once released.
class SelfDeleting : public CThread {
 public:
  enum Kind { Returns, ThrowsPointer, ThrowsValue };
  struct Script {
    explicit Script(Kind k) : kind(k) {}
    Kind kind;
    Event go;
    int deletions = 0;
  };
  SelfDeleting() { m_deleteWhenDone = true; }
  ~SelfDeleting() override { ++static_cast<Script*>(m_context)->deletions; }

 protected:
  DWORD threadEntry() override {
    Script& script = *static_cast<Script*>(m_context);
    script.go.await();
    if (script.kind == ThrowsPointer) throw new CQOException(__FILE__, __LINE__, "out of the thread", 1);
    if (script.kind == ThrowsValue) throw std::runtime_error("out of the thread");
    return 3;
  }
};

TEST_F(Threads, AThreadThatDeletesItselfEndsWithItsResultOrAllBitsSetOnAnException) {
  const struct {
    SelfDeleting::Kind kind;
    DWORD exitCode;
  } cases[] = {
      {SelfDeleting::Returns, 3}, {SelfDeleting::ThrowsPointer, 0xFFFFFFFF}, {SelfDeleting::ThrowsValue, 0xFFFFFFFF}};
  for (const auto& c : cases) {
    SelfDeleting::Script script(c.kind);
    auto* thread = new SelfDeleting;
    thread->start(&script);
    // A copy keeps the handle open after the thread has closed its own.
    SelfDeleting watcher(*thread);
    script.go.set();
    ASSERT_EQ(watcher.waitForCompletion(INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(watcher.exitCode(code));
    EXPECT_EQ(code, c.exitCode) << c.kind;
    EXPECT_EQ(script.deletions, 1) << c.kind;
  }
}

}  // namespace

}  // namespace thread_test
