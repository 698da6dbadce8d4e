// Item 19's labels worked out from the answers and tables, as a table of
// cases: employment income taxed or exempt, pensions alone or with other
// income, net amounts that come out below zero.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"

namespace foreignincome_test {

namespace {

// Checks ForeignIncomeTotals through the field store, the state that inputs and results share.
// Each case writes its amounts by field number, ticks 438 if the employment income is exempt, runs
// the calculation and reads the result fields back. The store must exist before a field is
// touched, so SetUp creates it and TearDown frees it; within the one test the cases reuse that
// store and clear it between rows.
class ForeignIncome : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
  }
  void TearDown() override { FreeFieldStore(); }
};

// Net amounts stop at zero one by one, before they are added up. In the last row 190 is (400 -
// 100) + 50 + (700 - 200) + 0 = 850: the 90 less 100 counts as 0 and takes nothing from the
// others. 970 adds the amounts before deductions, 4240 in that row.
TEST_F(ForeignIncome, TotalsByTable) {
  struct Row {
    std::string name;
    std::vector<std::pair<int, long double>> amounts;
    bool exempt;  // check 438
    long double f187, f188P, f189, f190, f191, f192, f970;
  };
  // 188P: 1 when 188 is "P", 0 when empty.
  const Row rows[] = {
      {"employment taxed", {{437, 20000}, {964, 1000}, {439, 3000}}, false, 19000, 0, 0, 0, 0, 3000, 20000},
      {"employment exempt", {{437, 20000}, {964, 1000}, {439, 3000}, {417, 500}}, true, 0, 0, 0, 0, 19500, 0, 0},
      {"employment taxed, with other tax and exempt income",
       {{437, 20000}, {964, 1000}, {439, 3000}, {417, 500}, {861, 100}, {862, 10}},
       false,
       19000,
       0,
       0,
       100,
       500,
       3010,
       20100},
      {"pension alone", {{434, 5000}, {436, 200}, {435, 40}}, false, 4800, 1, 0, 0, 0, 40, 5000},
      {"pension with employment income", {{434, 5000}, {436, 200}, {437, 1000}}, false, 5800, 0, 0, 0, 0, 0, 6000},
      {"pension with exempt employment income",
       {{434, 5000}, {436, 200}, {437, 1000}},
       true,
       4800,
       1,
       0,
       0,
       1000,
       0,
       5000},
      {"interest below its deductions", {{861, 1000}, {965, 1500}}, false, 0, 0, 0, 0, 0, 0, 1000},
      {"purchased pension and the other incomes",
       {{835, 3000},
        {837, 500},
        {836, 30},
        {863, 400},
        {966, 100},
        {865, 50},
        {494, 700},
        {967, 200},
        {867, 90},
        {968, 100},
        {866, 5}},
       false,
       0,
       0,
       2500,
       300 + 50 + 500,
       0,
       35,
       3000 + 400 + 50 + 700 + 90},
  };
  for (const Row& row : rows) {
    // Without this, amounts and the tick in 438 from the row before would count in this one.
    ClearFieldStore();
    for (const auto& [field, value] : row.amounts) SetFieldVal(field, value, false);
    if (row.exempt) SetFieldChecked(438);
    ForeignIncomeTotals();
    EXPECT_EQ(GetFieldVal(187, false), row.f187) << row.name;
    EXPECT_EQ(GetFieldStr(188), row.f188P ? "P" : "") << row.name;
    EXPECT_EQ(GetFieldVal(189, false), row.f189) << row.name;
    EXPECT_EQ(GetFieldVal(190, false), row.f190) << row.name;
    EXPECT_EQ(GetFieldVal(191, false), row.f191) << row.name;
    EXPECT_EQ(GetFieldVal(192, false), row.f192) << row.name;
    // 440 must carry the same tax figure as 192, so one expected value serves both.
    EXPECT_EQ(GetFieldVal(440, false), row.f192) << row.name;
    EXPECT_EQ(GetFieldVal(970, false), row.f970) << row.name;
  }
}

}  // namespace

}  // namespace foreignincome_test
