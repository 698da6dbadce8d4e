#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "security/system/qosystem32.h"

namespace critsect_test {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

namespace {

// How long a thread that may enter is given to do so: a loaded machine can
// keep a new thread waiting for a long while.
constexpr auto kLongEnough = 30s;

// Whether another thread can enter the section now: a helper thread tries to
// enter (and leave at once); false when it is still waiting after a short
// while. The helper is joined in any case once the section is free.
class Probe {
 public:
  explicit Probe(CriticalSection& cs)
      : m_entered(m_signal.get_future()), m_thread([&cs, this] {
          cs.enter();
          cs.leave();
          m_signal.set_value();
        }) {}
  ~Probe() { m_thread.join(); }
  bool entered(std::chrono::milliseconds wait = 100ms) { return m_entered.wait_for(wait) == std::future_status::ready; }

 private:
  std::promise<void> m_signal;
  std::future<void> m_entered;
  std::thread m_thread;
};

bool freeForOthers(CriticalSection& cs) {
  Probe p(cs);
  return p.entered(kLongEnough);
}

TEST(CriticalSectionLock, NestedLocksOnOneThreadDoNotBlockAndHoldUntilBothGo) {
  CriticalSection cs;
  auto outer = std::make_unique<CriticalSectionLock>(cs);
  auto inner = std::make_unique<CriticalSectionLock>(cs);  // would deadlock if not recursive
  Probe probe(cs);
  inner.reset();
  EXPECT_FALSE(probe.entered());
  outer.reset();
  EXPECT_TRUE(probe.entered(kLongEnough));
}

TEST(CriticalSectionLock, CopiesLeaveTheSectionWhenTheLastGoesInAnyOrder) {
  std::array<int, 3> order = {0, 1, 2};
  do {
    CriticalSection cs;
    std::array<std::unique_ptr<CriticalSectionLock>, 3> locks;
    locks[0] = std::make_unique<CriticalSectionLock>(cs);
    locks[1] = std::make_unique<CriticalSectionLock>(*locks[0]);
    locks[2] = std::make_unique<CriticalSectionLock>(*locks[1]);
    Probe probe(cs);
    locks[order[0]].reset();
    locks[order[1]].reset();
    EXPECT_FALSE(probe.entered(50ms)) << order[0] << order[1] << order[2];
    locks[order[2]].reset();
    EXPECT_TRUE(probe.entered(kLongEnough)) << order[0] << order[1] << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(CriticalSectionLock, LeaveThenDestroyLeavesOnceAndEnterTwiceEntersOnce) {
  CriticalSection cs;
  // An outer lock holds the section once more, so a second leave, or a
  // missing one, shows in whether the section is free when the outer goes.
  {
    auto outer = std::make_unique<CriticalSectionLock>(cs);
    {
      CriticalSectionLock inner(cs);
      inner.leave();
      inner.leave();
    }
    Probe probe(cs);
    EXPECT_FALSE(probe.entered(50ms));  // the outer still holds it
    outer.reset();
    EXPECT_TRUE(probe.entered(kLongEnough));
  }

  {
    CriticalSectionLock outer(cs);
    {
      CriticalSectionLock inner(cs);
      inner.leave();
      inner.enter();
      inner.enter();
    }
  }
  EXPECT_TRUE(freeForOthers(cs));  // entered twice would leave it held here
}

TEST(CriticalSectionLock, LeaveAndEnterOnOneCopyActOnAllCopies) {
  CriticalSection cs;
  CriticalSectionLock a(cs);
  CriticalSectionLock b(a);
  b.leave();
  EXPECT_TRUE(freeForOthers(cs));
  a.leave();  // nothing: the shared state is not held
  a.enter();
  Probe probe(cs);
  EXPECT_FALSE(probe.entered(50ms));
  b.leave();
  EXPECT_TRUE(probe.entered(kLongEnough));
}

TEST(CriticalSectionLock, SelfAssignmentKeepsTheSectionAndTheCount) {
  CriticalSection cs;
  auto a = std::make_unique<CriticalSectionLock>(cs);
  CriticalSectionLock& alias = *a;
  *a = alias;
  {
    Probe probe(cs);
    EXPECT_FALSE(probe.entered(50ms));
    a.reset();  // one reference only: this leaves the section
    EXPECT_TRUE(probe.entered(kLongEnough));
  }
}

TEST(CriticalSectionLock, AssignmentGivesUpTheOldSectionAndSharesTheNew) {
  CriticalSection s1;
  CriticalSection s2;
  auto a = std::make_unique<CriticalSectionLock>(s1);
  auto b = std::make_unique<CriticalSectionLock>(s2);
  *a = *b;
  EXPECT_TRUE(freeForOthers(s1));
  Probe probe(s2);
  b.reset();
  EXPECT_FALSE(probe.entered(50ms));
  a.reset();
  EXPECT_TRUE(probe.entered(kLongEnough));
}

TEST(CriticalSection, ScopedLocksSerialiseThreads) {
  CriticalSection cs;
  long counter = 0;  // plain: only the section guards it
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        CriticalSectionLock lock(cs);
        long seen = counter;
        std::this_thread::yield();
        counter = seen + 1;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 4 * 20000);
}

}  // namespace

}  // namespace critsect_test
