// What the crypto environment relies on of QOSYSTEM32: the recursive critical
// section and its shared scope lock.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "security/system/qosystem32.h"

namespace system_services_test {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

namespace {

// Another thread that enters the section and leaves it at once. The section
// must be free again before the entrant goes out of scope.
struct Entrant {
  explicit Entrant(CriticalSection& cs)
      : done(std::async(std::launch::async, [&cs] {
          cs.enter();
          cs.leave();
        })) {}
  // Still waiting after a short while: the section is held.
  bool waiting() { return done.wait_for(50ms) == std::future_status::timeout; }
  bool gotIn() { return done.wait_for(30s) == std::future_status::ready; }
  std::future<void> done;
};

}  // namespace

TEST(SystemServices, NestedEnterOnOneThreadDoesNotBlock) {
  CriticalSection cs;
  auto outer = std::make_unique<CriticalSectionLock>(cs);
  {
    CriticalSectionLock inner(cs);  // the holder enters again
    cs.enter();
    cs.leave();
  }
  Entrant entrant(cs);
  EXPECT_TRUE(entrant.waiting());  // the outer lock still holds it
  outer.reset();
  EXPECT_TRUE(entrant.gotIn());
}

TEST(SystemServices, CopiedLockHoldsTheSectionUntilItsLastCopyGoes) {
  CriticalSection cs;
  auto first = std::make_unique<CriticalSectionLock>(cs);
  auto second = std::make_unique<CriticalSectionLock>(*first);
  auto third = std::make_unique<CriticalSectionLock>(*second);
  Entrant entrant(cs);
  second.reset();
  first.reset();
  EXPECT_TRUE(entrant.waiting());
  third.reset();
  EXPECT_TRUE(entrant.gotIn());
}

TEST(SystemServices, LeaveThenDestructionLeavesOnce) {
  CriticalSection cs;
  // An outer hold shows a second leave: it would free the section early.
  auto outer = std::make_unique<CriticalSectionLock>(cs);
  {
    CriticalSectionLock inner(cs);
    inner.leave();
    inner.leave();
  }
  Entrant entrant(cs);
  EXPECT_TRUE(entrant.waiting());
  outer.reset();
  EXPECT_TRUE(entrant.gotIn());
}

TEST(SystemServices, AssignmentReleasesTheTargetFirst) {
  CriticalSection s1, s2;
  auto target = std::make_unique<CriticalSectionLock>(s1);
  auto source = std::make_unique<CriticalSectionLock>(s2);
  *target = *source;
  Entrant intoS1(s1);
  EXPECT_TRUE(intoS1.gotIn());
  Entrant intoS2(s2);
  source.reset();
  EXPECT_TRUE(intoS2.waiting());  // the target shares the lock on s2 now
  target.reset();
  EXPECT_TRUE(intoS2.gotIn());
}

TEST(SystemServices, TwoThreadsCountingUnderTheLockLoseNoUpdate) {
  CriticalSection cs;
  long count = 0;  // guarded by the section alone
  auto work = [&] {
    for (int i = 0; i < 50000; ++i) {
      CriticalSectionLock lock(cs);
      long seen = count;
      std::this_thread::yield();
      count = seen + 1;
    }
  };
  std::thread a(work), b(work);
  a.join();
  b.join();
  EXPECT_EQ(count, 100000);
}

}  // namespace system_services_test
