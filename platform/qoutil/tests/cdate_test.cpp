/*
 * Checks CDate through its text forms: UTCTime with a two-digit year, GeneralizedTime with four
 * digits, and the twelve-digit store text that ends at the minute. Dates are parsed, rendered in
 * another form and compared, so parser and renderer check each other. The arithmetic test puts a
 * fixed clock in place for one reading and takes it out again.
 */
#include <gtest/gtest.h>

#include "platform/qoutil/qoutil.h"

TEST(CDate, TextFormsRoundTrip) {
  CDate d;
  EXPECT_EQ(d.fromUTC("010630235959Z"), 0);
  EXPECT_STREQ(d.utcTime().c_str(), "010630235959Z");
  EXPECT_STREQ(d.generalizedTime().c_str(), "20010630235959Z");
  EXPECT_EQ(d.fromUTC("991231000000Z"), 0);
  EXPECT_EQ(d.year(), 1999);
  // The two-digit year picks its century: 99 above reads as 1999, 49 here as 2049.
  EXPECT_EQ(d.fromUTC("491231000000Z"), 0);
  EXPECT_EQ(d.year(), 2049);
  EXPECT_EQ(d.fromGeneralizedTime("20500101000000Z"), 0);
  EXPECT_EQ(d.year(), 2050);
  EXPECT_STREQ(d.asString().c_str(), "205001010000");
  CDate withZone;
  // No seconds are given, so they count as 0; 01:00 at one hour ahead of GMT is 00:00:00Z.
  EXPECT_EQ(withZone.fromUTC("0101010100+0100"), 0);
  EXPECT_STREQ(withZone.utcTime().c_str(), "010101000000Z");
  EXPECT_EQ(withZone.fromGeneralizedTime("20010101000000.5Z"), 0);
}

TEST(CDate, BadTextLeavesDateUnchanged) {
  CDate d;
  ASSERT_EQ(d.fromUTC("010101000000Z"), 0);
  // In order: empty, no zone, month 13, 30 February, a digit too many, a letter among the digits,
  // hour 24.
  for (const char* bad :
       {"", "0101010000", "011301000000Z", "010230000000Z", "0101010000001Z", "01010100000aZ", "010101240000Z"}) {
    EXPECT_EQ(d.fromUTC(bad), 254) << bad;
  }
  EXPECT_EQ(d.fromGeneralizedTime("19000229000000Z"), 254);  // 1900 is no leap year
  EXPECT_EQ(d.fromGeneralizedTime("20000229000000Z"), 0);
  EXPECT_STREQ(CDate().utcTime().c_str(), "");
  EXPECT_STREQ(CDate().asString().c_str(), "");
}

TEST(CDate, AddCompareAndClock) {
  CDate::SetClock([]() -> std::int64_t { return 978307200; });  // 2001-01-01 00:00:00
  CDate now = CDate::GetGMT();
  // The clock is shared by all dates, so it is reset at once, before a check can end the test.
  CDate::SetClock(nullptr);
  EXPECT_STREQ(now.generalizedTime().c_str(), "20010101000000Z");
  CDate later = now;
  // 1 January plus one month is 1 February; 30 days more, in a February of 28 days, is 3 March.
  later.add(0, 1, 30, 1, 1, 1);  // Feb 1st, then 30 days on
  EXPECT_STREQ(later.generalizedTime().c_str(), "20010303010101Z");
  CDate eom;
  eom.fromGeneralizedTime("20010131120000Z");
  // The day is cut to the length of the target month: 31 January becomes 28 February, not 3 March.
  eom.add(0, 1, 0, 0, 0, 0);
  EXPECT_STREQ(eom.generalizedTime().c_str(), "20010228120000Z");
  EXPECT_TRUE(now < later);
  EXPECT_FALSE(later < now);
  // A date that was never set sorts before one that is set, and two unset dates are equal.
  EXPECT_TRUE(CDate() < now);
  EXPECT_TRUE(CDate() == CDate());
  CDate viaFrom;
  EXPECT_EQ(viaFrom.from(JString("010101000000Z")), 0);
  EXPECT_EQ(viaFrom.from(JString("20010101000000Z")), 0);
  EXPECT_EQ(viaFrom, now);
  EXPECT_EQ(CDate(JString("010101000000Z")), now);
}

TEST(CDate, StoreTextRoundTripsToTheMinuteAndSortsAsTime) {
  // In time order; the stores' text must sort the same way as text.
  const char* times[] = {"00010101000000Z", "19500101000000Z", "19991231235959Z", "20000229120030Z",
                         "20010630235900Z", "20491231235959Z", "20500101000000Z", "99991231235959Z"};
  JString previous;
  for (const char* time : times) {
    CDate d;
    ASSERT_EQ(d.fromGeneralizedTime(time), 0) << time;
    JString text = d.asString();
    EXPECT_EQ(text.length(), 12u) << time;
    EXPECT_STREQ(text.c_str(), JString(time).subString(0, 12).c_str());
    CDate back;
    ASSERT_EQ(back.from(text), 0) << time;
    // The store text drops the seconds, so 12:00:30 comes back as 12:00:00 and the expected value
    // is rounded down likewise.
    CDate toTheMinute = CDate::fromSeconds(d.seconds() - d.seconds() % 60);
    EXPECT_EQ(back, toTheMinute) << time;
    EXPECT_EQ(CDate(text), toTheMinute) << time;
    // The first pass has no predecessor to compare with.
    if (!previous.isEmpty()) {
      EXPECT_LT(previous.compareTo(text), 0) << time;
    }
    previous = text;
  }
  // Twelve digits with a zone are still a UTCTime with seconds.
  CDate utc;
  ASSERT_EQ(utc.from(JString("010630235959Z")), 0);
  EXPECT_STREQ(utc.generalizedTime().c_str(), "20010630235959Z");
  CDate bad;
  EXPECT_EQ(bad.from(JString("200102301200")), 254);  // 30 February
  EXPECT_FALSE(bad.isSet());
}
