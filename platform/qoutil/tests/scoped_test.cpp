/*
 * Checks that a scope holder deletes its object exactly once, whether the block ends normally or
 * by an exception, and not at all after release.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/qoutil/qoutil.h"

namespace scoped_test {

namespace {

struct Tracked {
  explicit Tracked(int& deletions) : m_deletions(deletions) {}
  ~Tracked() { ++m_deletions; }
  int value = 42;
  // A reference to the test's counter, which can still be read once the object is gone.
  int& m_deletions;
};

}  // namespace

TEST(CScopedHolder, DeletesAtScopeEndOnEveryPath) {
  int deletions = 0;
  { CScopedKey key(new Tracked(deletions)); }
  EXPECT_EQ(deletions, 1);

  try {
    CScopedCert cert(new Tracked(deletions));
    EXPECT_EQ(cert->value, 42);
    throw std::runtime_error("leave the block");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(deletions, 2);

  { CScopedRec<Tracked> none(nullptr); }  // holding nothing deletes nothing
  EXPECT_EQ(deletions, 2);
}

TEST(CScopedHolder, ReleaseHandsTheObjectOver) {
  int deletions = 0;
  Tracked* kept;
  {
    CScopedAlg alg(new Tracked(deletions));
    CScopedCryBlk<Tracked> block(new Tracked(deletions));
    // The holder is null from here on, so the test must delete the object itself.
    kept = alg.release();
    EXPECT_FALSE(alg);
    EXPECT_TRUE(block);
  }
  EXPECT_EQ(deletions, 1);  // the block only
  delete kept;
  EXPECT_EQ(deletions, 2);
}

}  // namespace scoped_test
