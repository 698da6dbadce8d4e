/*
 * Checks the clock that GetLocalTime and GetTickCount read, and the rounding of MulDiv. A
 * VirtualClock test sets a date and moves it by hand with Advance; TearDown puts the real clock
 * back so that no later test in the process runs on frozen time.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32.h"

namespace clock_test {

namespace {

class VirtualClock : public ::testing::Test {
 protected:
  void TearDown() override { win32clock::UseRealClock(); }
};

TEST_F(VirtualClock, StandsStillUntilAdvancedAndCarriesOverMidnightAndMonths) {
  win32clock::UseVirtualClock(2001, 2, 28, 23, 59, 59);
  SYSTEMTIME t;
  GetLocalTime(&t);
  EXPECT_EQ(t.wYear, 2001);
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 28);
  EXPECT_EQ(t.wDayOfWeek, 3);  // a Wednesday
  const DWORD start = GetTickCount();
  // 1500 ms from 23:59:59.000 pass midnight after 1000 and leave 500, and 2001 has no 29 February.
  win32clock::Advance(1500);
  GetLocalTime(&t);
  EXPECT_EQ(t.wMonth, 3);
  EXPECT_EQ(t.wDay, 1);
  EXPECT_EQ(t.wHour, 0);
  EXPECT_EQ(t.wSecond, 0);
  EXPECT_EQ(t.wMilliseconds, 500);
  EXPECT_EQ(GetTickCount() - start, 1500u);
}

TEST_F(VirtualClock, LeapDayAndRealClockAgain) {
  win32clock::UseVirtualClock(2000, 2, 28, 12);
  win32clock::Advance(24u * 3600u * 1000u);
  SYSTEMTIME t;
  GetLocalTime(&t);
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 29);
  win32clock::UseRealClock();
  EXPECT_FALSE(win32clock::IsVirtual());
  GetLocalTime(&t);
  EXPECT_GE(t.wYear, 2020);
}

TEST(MulDivTest, RoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(10, 5, 4), 13);  // 12.5
  EXPECT_EQ(MulDiv(-10, 5, 4), -13);
  EXPECT_EQ(MulDiv(7, 120, 96), 9);  // 8.75
  // A zero divisor and a result beyond 32 bits (4000000000 below) both give -1.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  EXPECT_EQ(MulDiv(2000000000, 2, 1), -1);
}

}  // namespace

}  // namespace clock_test
