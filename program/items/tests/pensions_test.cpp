// Items 5 and 6 worked out without a page: the beneficiary tax offset, the
// pensioner tax offset code both ways, and the spouse's senior status.
#include "program/items/pensions.h"

#include <gtest/gtest.h>

namespace pensions_test {

namespace {

TEST(PensionCalc, BeneficiaryTaxOffset) {
  const struct {
    long double allowances;
    long double offset;
  } rows[] = {
      {0, 0},          {0.0011L, 0},  // the entered-zero marker
      {6000, 0},                      // nothing above the threshold
      {6001, 1},                      // 0.17 + 0.49 = 0.66
      {10000, 680},                   // 680 + 0.49 rounds back to 680
      {20000, 2380},                  // not above 20000: no second rate
      {20001, 2381},                  // 2380.17 + 0.13 = 2380.30, + 0.49 = 2380.79
      {30000, 5380},                  // 4080 + 1300
      {6058.88L, 10},                 // 10.0096 + 0.49 = 10.4996
      {6588.35L, 101},                // 100.0195 + 0.49 = 100.5095
      {6591.00L, 101},                // 100.47 + 0.49 = 100.96
  };
  for (const auto& row : rows)
    EXPECT_NEAR(static_cast<double>(BeneficiaryTaxOffset(row.allowances)), static_cast<double>(row.offset), 1e-9)
        << "allowances " << static_cast<double>(row.allowances);
}

TEST(PensionCalc, OffsetCodesBothWays) {
  const struct {
    bool s, i, p;
    const char* code;
    int combination;
    bool spouse;
  } rows[] = {
      {false, false, false, "", 0, false}, {true, false, false, "S", 0, false}, {false, true, false, "I", 0, true},
      {false, false, true, "P", 0, true},  {false, true, true, "I", 1, true},   {true, true, true, "J", 2, true},
      {true, true, false, "J", 3, true},   {true, false, true, "Q", 4, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("code ") + row.code + " " + std::to_string(row.combination));
    const TOffsetCode code = OffsetCodeOf(row.s, row.i, row.p);
    EXPECT_EQ(code.Code, row.code);
    EXPECT_EQ(code.Combination, row.combination);
    EXPECT_EQ(OffsetCodeNeedsSpouse(code.Code), row.spouse);
    // What is stored restores the same buttons.
    const TOffsetButtons down = OffsetButtonsOf(code.Code, code.Combination);
    EXPECT_EQ(down.S, row.s);
    EXPECT_EQ(down.I, row.i);
    EXPECT_EQ(down.P, row.p);
  }
  // The code's letter and the combination each add buttons.
  const TOffsetButtons mixed = OffsetButtonsOf("P", 3);
  EXPECT_TRUE(mixed.S && mixed.I && mixed.P);
  const TOffsetButtons unknown = OffsetButtonsOf("X", 9);
  EXPECT_FALSE(unknown.S || unknown.I || unknown.P);
}

TEST(PensionCalc, SpouseIsSenior) {
  const struct {
    bool male, female;
    int year, month, day;
    bool senior;
  } rows[] = {
      {true, false, 1939, 12, 31, true}, {true, false, 1940, 1, 1, false}, {false, true, 1936, 6, 30, true},
      {false, true, 1936, 7, 1, false},  {false, true, 1939, 1, 1, false}, {false, false, 1920, 1, 1, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(SpouseIsSenior(row.male, row.female, EncodeDate(row.year, row.month, row.day)), row.senior)
        << row.male << row.female << " " << row.day << "/" << row.month << "/" << row.year;
}

}  // namespace

}  // namespace pensions_test
