// The part-year tax-free threshold of item A2 without a page: the table of
// months tried from the top, and the threshold with the fields it leaves.
#include "program/items/partyearthreshold.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"

namespace partyearthreshold_test {

namespace {

// Checks the arithmetic of the part-year threshold in three layers: the choice of months from
// three month numbers, the turning of a date into such a number, and the full calculation from
// stored fields. Month numbers run from 1 for July to 12 for June, and 0 means not given. The full
// calculation reads its input from the field store and writes its by-products back there, so those
// tests need a store created first and emptied between rows.
TEST(A2Months, EveryRowOfTheTable) {
  const struct {
    const char* name;
    // Month numbers for education stopped, became resident and stopped being resident, in that
    // order.
    int e, c, d;
    // The months that count, the months that limit the result, whether the education month plays a
    // part, and the field whose date was used, 0 for none. For e 5, c 3, d 8 the months 5 to 8
    // give 4 and the months 3 to 8 give the limit 6.
    TA2Months months;
  } cases[] = {
      {"month only", 7, 0, 0, {6, 12, true, 0}},
      {"became resident only", 0, 4, 0, {9, 12, false, 513}},
      {"stopped being resident only", 0, 0, 9, {9, 12, false, 515}},
      {"became resident before education stopped", 5, 3, 0, {8, 10, true, 0}},
      {"became resident in the month education stopped", 5, 5, 0, {8, 8, true, 0}},
      {"became resident after education stopped", 3, 5, 0, {8, 8, false, 513}},
      {"stopped being resident after education stopped", 9, 0, 11, {3, 11, true, 515}},
      {"stopped being resident before education stopped", 9, 0, 4, {4, 4, false, 515}},
      {"became, then stopped being resident", 0, 3, 8, {6, 12, false, 513}},
      {"stopped, then became resident again", 0, 8, 3, {8, 12, false, 513}},
      {"C <= E <= D", 5, 3, 8, {4, 6, true, 515}},
      {"C <= D <= E", 9, 3, 8, {7, 12, true, 513}},
      {"E <= C <= D", 2, 3, 8, {6, 12, false, 513}},
      {"E <= D <= C", 2, 8, 5, {9, 10, true, 513}},
      {"D <= E <= C", 5, 8, 3, {8, 12, false, 513}},
      {"D <= C <= E", 9, 5, 3, {7, 11, true, 513}},
      {"nothing", 0, 0, 0, {0, 12, false, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(A2Months(c.e, c.c, c.d), c.months) << c.name;
}

TEST(A2Months, IncomeYearMonth) {
  EXPECT_EQ(IncomeYearMonth("15/07/2000"), 1);
  EXPECT_EQ(IncomeYearMonth("15/12/2000"), 6);
  EXPECT_EQ(IncomeYearMonth("1/1/2001"), 7);
  EXPECT_EQ(IncomeYearMonth("30/06/2001"), 12);
  // A blank date mask and an impossible date both give 0, the same value A2Months takes as not
  // given.
  EXPECT_EQ(IncomeYearMonth("  /  /    "), 0);
  EXPECT_EQ(IncomeYearMonth("31/02/2001"), 0);
}

// Gives each test a field store of its own, so no field survives from one test into the next.
class A2Threshold : public ::testing::Test {
 protected:
  void SetUp() override { NewFieldStore(); }
  void TearDown() override { FreeFieldStore(); }
};

TEST_F(A2Threshold, Table) {
  const struct {
    const char* name;
    // A list index, one less than the month number: January is 6 here and 7 in A2Months. -1 means
    // no month, as 0 is already July.
    int month;  // 514
    const char *became, *stopped;
    bool pension;
    long double student;
    // 500 for each counted month plus the student income, held to 500 for each limiting month. In
    // the March row 3 * 500 + 5000 = 6500 exceeds 11 * 500 = 5500, so 5500 is the result. With no
    // month or date that counts it is the full 6000.
    long double threshold;
    int months;  // 123, 0 for cleared
    const char* dateUsed;
    // Month name, both dates and student income, expected only where the residency months cut the
    // result.
    std::vector<std::string> details;  // 975, empty for cleared
  } cases[] = {
      {"January only, student income 1000", 6, "", "", false, 1000, 4000, 6, "", {}},
      {"became resident 15/10/2000 only", -1, "15/10/2000", "", false, 0, 4500, 9, "15/10/2000", {}},
      {"stopped being resident 20/03/2001 only", -1, "", "20/03/2001", false, 0, 4500, 9, "20/03/2001", {}},
      {"March, stopped being resident in May, student income 5000: the residency months limit",
       8,
       "",
       "15/05/2001",
       false,
       5000,
       5500,
       3,
       "15/05/2001",
       {"March", "", "15/05/2001", "5000"}},
      {"became and stopped being resident: the months between",
       -1,
       "15/10/2000",
       "10/03/2001",
       false,
       0,
       3000,
       6,
       "15/10/2000",
       {}},
      {"the dates of a pension recipient are ignored", -1, "15/10/2000", "20/03/2001", true, 0, 6000, 0, "", {}},
      {"student income caps at 6000", 1, "", "", false, 9000, 6000, 11, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a date or the pension tick from an earlier row would still count, since the
    // lines below set only what the row gives.
    ClearFieldStore();
    SetFieldInt(514, c.month, false);
    if (*c.became != '\0') SetFieldStr(513, c.became, false);
    if (*c.stopped != '\0') SetFieldStr(515, c.stopped, false);
    if (c.pension) SetFieldChecked(458);
    if (c.student > 0) SetFieldVal(869, c.student, false);
    // Old contents go into 124 and 975 so that an empty result proves the calculation cleared
    // them.
    SetFieldStr(124, "old", false);
    auto old = std::make_unique<TStringList>();
    old->Add("stale");
    // The test gives up the list here, so its own pointer must not delete it afterwards.
    SetFieldLst(975, old.release());

    EXPECT_EQ(WorkOutA2Threshold(), c.threshold);
    if (c.months > 0)
      EXPECT_EQ(GetFieldRounded(123), c.months);
    else
      EXPECT_TRUE(FieldEmpty(123));
    EXPECT_EQ(GetFieldStr(124), c.dateUsed);
    const TStringList* details = GetFieldLst(975);
    if (c.details.empty()) {
      EXPECT_TRUE(FieldEmpty(975));
      continue;
    }
    // Stops before a null list is read. It ends the whole test, so later rows do not run.
    ASSERT_NE(details, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < details->Count(); ++i) items.push_back(details->Strings(i));
    EXPECT_EQ(items, c.details);
  }
}

}  // namespace

}  // namespace partyearthreshold_test
