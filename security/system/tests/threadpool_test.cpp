/*
 * Gives jobs to a CThreadPool and checks, from the lines they leave on a shared board, when
 * workers are made, which worker takes which job and when a job is deleted. A job writes to the
 * board as it starts, ends and is deleted, and an Event can hold it in between, so the tests order
 * things by waiting for a line or setting an event. MakeWorker supplies the workers, steered by
 * globals that the fixture resets. Board and events must outlive the jobs that refer to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/winthread.h"
#include "security/system/qosystem32.h"
#include "security/system/tests/test_event.h"

namespace threadpool_test {

namespace {

// What the jobs did, in order ("A started", "A ended", "A deleted"), and on
// which worker each ran.
class Board {
 public:
  void write(const std::string& line, const CPooledThread* worker = nullptr) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_lines.push_back(line);
    if (worker != nullptr) m_ranOn[line] = worker;
    m_written.notify_all();
  }
  std::vector<std::string> read() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_lines;
  }
  // The worker of the job that wrote that line.
  const CPooledThread* ranOn(const std::string& line) {
    std::lock_guard<std::mutex> hold(m_lock);
    // Of a job's lines only "started" carries a worker; for the others this gives null.
    return m_ranOn[line];
  }
  void await(const std::string& line) {
    std::unique_lock<std::mutex> hold(m_lock);
    // Looks through all lines so far, so a line written before the call ends the wait at once.
    m_written.wait(hold, [&] { return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end(); });
  }
  // Whether `first` was written before `second`.
  bool before(const std::string& first, const std::string& second) {
    const std::vector<std::string> lines = read();
    // A missing line counts as the end: with only `first` on the board the answer is true, with
    // only `second` it is false.
    return std::find(lines.begin(), lines.end(), first) < std::find(lines.begin(), lines.end(), second);
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_written;
  std::vector<std::string> m_lines;
  std::map<std::string, const CPooledThread*> m_ranOn;
};

// A job: it reports its start, waits for its release (when it has one) and
// reports its end.
class Job : public CPooledThread::Context {
 public:
  Job(Board& board, std::string name, const Event* release = nullptr)
      : m_board(board), m_name(std::move(name)), m_release(release) {}
  ~Job() override { m_board.write(m_name + " deleted"); }

  void run(const CPooledThread* worker) {
    m_board.write(m_name + " started", worker);
    if (m_release != nullptr) m_release->await();
    m_board.write(m_name + " ended");
  }

 private:
  Board& m_board;
  std::string m_name;
  const Event* m_release;
};

class Worker : public CPooledThread {
 public:
  explicit Worker(CThreadPool* pool) : CPooledThread(pool) {}

 protected:
  // The cast holds because these tests hand the pool nothing but Job objects.
  void work() override { static_cast<Job*>(context())->run(this); }
};

// Counts workers really made: a call that fails returns before the count goes up.
int g_made = 0;
bool g_factoryFails = false;

CPooledThread* MakeWorker(CThreadPool* pool) {
  if (g_factoryFails) return nullptr;
  ++g_made;
  return new Worker(pool);
}

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    g_made = 0;
    g_factoryFails = false;
    baseline_ = win32thread::LiveObjects();
  }
  // Runs after the test's locals are gone, so the handles of its events and pool must be closed by
  // then.
  void TearDown() override { EXPECT_EQ(win32thread::LiveObjects(), baseline_); }

  // Hands over a job that waits for `release`; returns once it runs.
  static void StartHeld(CThreadPool& pool, Board& board, const std::string& name, const Event& release) {
    // ASSERT_TRUE leaves only this helper, not the test, but it skips a wait for a line that a
    // refused job would never write.
    ASSERT_TRUE(pool.startThread(new Job(board, name, &release)));
    board.await(name + " started");
  }

  // A worker reports a finished job after deleting it: until then it is busy.
  static void AwaitIdle(const CThreadPool& pool) {
    while (pool.activeCount() != 0) std::this_thread::yield();
  }

  // Raw worker pointers in slot order, null where no worker has been made yet.
  static std::vector<const CPooledThread*> Slots(const CThreadPool& pool) {
    std::vector<const CPooledThread*> slots;
    for (auto it = pool.allBegin(); !(it == pool.allEnd()); ++it) slots.push_back(*it);
    return slots;
  }

  static std::vector<const CPooledThread*> Busy(const CThreadPool& pool) {
    std::vector<const CPooledThread*> busy;
    for (auto it = pool.activeBegin(); !(it == pool.activeEnd()); ++it) busy.push_back(*it);
    return busy;
  }

  unsigned int baseline_ = 0;
};

TEST_F(Pool, WorkersAreMadeLazilyFirstSlotFirstAndReused) {
  Board board;
  Event releaseA, releaseB;
  auto pool = std::make_unique<CThreadPool>(3, MakeWorker);
  EXPECT_EQ(pool->size(), 3);
  EXPECT_EQ(Slots(*pool), (std::vector<const CPooledThread*>{nullptr, nullptr, nullptr}));

  StartHeld(*pool, board, "A", releaseA);
  EXPECT_EQ(g_made, 1);
  const std::vector<const CPooledThread*> afterA = Slots(*pool);
  ASSERT_NE(afterA[0], nullptr);
  EXPECT_EQ(afterA[1], nullptr);
  EXPECT_EQ(board.ranOn("A started"), afterA[0]);

  StartHeld(*pool, board, "B", releaseB);
  EXPECT_EQ(g_made, 2);
  const std::vector<const CPooledThread*> slots = Slots(*pool);
  EXPECT_EQ(slots[0], afterA[0]);
  ASSERT_NE(slots[1], nullptr);
  EXPECT_EQ(slots[2], nullptr);
  EXPECT_EQ(pool->activeCount(), 2);
  EXPECT_EQ(Busy(*pool), (std::vector<const CPooledThread*>{slots[0], slots[1]}));

  // Whichever of the two finishes first, C is expected on slot 0 below.
  releaseB.set();
  releaseA.set();
  AwaitIdle(*pool);
  EXPECT_EQ(Busy(*pool), std::vector<const CPooledThread*>{});
  EXPECT_EQ(slots[0]->idle(), 1);

  Event releaseC;
  StartHeld(*pool, board, "C", releaseC);
  EXPECT_EQ(g_made, 2);  // no new worker
  EXPECT_EQ(board.ranOn("C started"), slots[0]);
  EXPECT_EQ(Busy(*pool), std::vector<const CPooledThread*>{slots[0]});
  releaseC.set();
  // Destroying the pool waits for C, so its "deleted" line is on the board before the lines are
  // counted.
  pool.reset();
  // Every job ran whole and was deleted by its worker.
  const std::vector<std::string> lines = board.read();
  for (const char* name : {"A", "B", "C"})
    for (const char* step : {" started", " ended", " deleted"})
      EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(name) + step), 1) << name << step;
}

TEST_F(Pool, WhileEveryWorkerIsBusyAThirdJobWaitsAndRunsOnTheWorkerThatFinished) {
  Board board;
  Event releaseA, releaseB;
  auto pool = std::make_unique<CThreadPool>(2, MakeWorker);
  StartHeld(*pool, board, "A", releaseA);
  StartHeld(*pool, board, "B", releaseB);

  // On a thread of its own, as startThread may block while A and B hold both workers.
  std::thread caller([&] { EXPECT_TRUE(pool->startThread(new Job(board, "C"))); });
  releaseB.set();
  board.await("C deleted");
  caller.join();
  // C may start only after B's worker has deleted B; A is still held, so C has to run where B did.
  EXPECT_TRUE(board.before("B deleted", "C started"));
  EXPECT_EQ(board.ranOn("C started"), board.ranOn("B started"));
  EXPECT_EQ(g_made, 2);
  // The pool is destroyed before releaseA and waits for its running job; without this its
  // destructor would not return.
  releaseA.set();
}

TEST_F(Pool, DestroyingThePoolEndsIdleWorkersAtOnceAndWaitsForARunningJob) {
  Board board;
  Event releaseA, releaseB;
  auto* pool = new CThreadPool(2, MakeWorker);
  StartHeld(*pool, board, "A", releaseA);
  StartHeld(*pool, board, "B", releaseB);
  CPooledThread* idleWorker = *++pool->allBegin();
  releaseB.set();
  while (!idleWorker->idle()) std::this_thread::yield();

  Event destroyed;
  std::thread destroyer([&] {
    delete pool;
    destroyed.set();
  });
  // A is released only later, so this wait would hang if the pool ended its idle workers after the
  // running job.
  EXPECT_EQ(idleWorker->waitForCompletion(INFINITE), WAIT_OBJECT_0);  // ends while A still runs
  EXPECT_FALSE(destroyed.isSet());
  releaseA.set();
  destroyer.join();
  EXPECT_TRUE(board.before("A ended", "A deleted"));
  EXPECT_EQ(board.read().back(), "A deleted");
}

TEST_F(Pool, AJobThatNoWorkerCanTakeIsRefusedAndDeleted) {
  Board board;
  CThreadPool empty(0, MakeWorker);
  EXPECT_FALSE(empty.startThread(new Job(board, "none")));
  g_factoryFails = true;
  CThreadPool failing(1, MakeWorker);
  EXPECT_FALSE(failing.startThread(new Job(board, "failed")));
  // Read without any wait: both jobs must already be deleted when startThread returns false.
  EXPECT_EQ(board.read(), (std::vector<std::string>{"none deleted", "failed deleted"}));
  // The refused job gave its admission back: the pool still takes work.
  g_factoryFails = false;
  EXPECT_TRUE(failing.startThread(new Job(board, "taken")));
  board.await("taken deleted");
}

TEST_F(Pool, ACopyOfAWorkerSharesItsThreadAndEventsAndLeavesThemToIt) {
  Board board;
  Event release;
  CThreadPool pool(1, MakeWorker);
  StartHeld(pool, board, "A", release);
  {
    // Copied while A is held, and destroyed at the end of the block with A still running.
    Worker copy(*static_cast<Worker*>(*pool.allBegin()));
    EXPECT_EQ(copy.handle(), (*pool.allBegin())->handle());
    EXPECT_EQ(copy.idle(), 0);
  }
  // The copy is gone, the worker and its events are not: it finishes its job
  // and takes the next.
  release.set();
  // A may still be finishing; with a single worker, B then has to wait for it.
  EXPECT_TRUE(pool.startThread(new Job(board, "B")));
  board.await("B deleted");
  EXPECT_EQ(board.ranOn("B started"), *pool.allBegin());
}

}  // namespace

}  // namespace threadpool_test
