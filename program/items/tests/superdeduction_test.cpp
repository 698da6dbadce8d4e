// The deduction of item D12 without a page: the age limit at the latest date
// of last contribution, the 75 per cent of the excess over $3000, the
// rounding, the spread over the funds and the fund of the return.
#include "program/items/superdeduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"

namespace superdeduction_test {

namespace {

struct TD12Case {
  const char* name;
  const char* birth;  // field 27, empty for none
  std::vector<TD12Row> rows;
  long double allowed;
  std::vector<std::string> claimed;  // column 4 of each row, "" for an empty cell
  const char* fund;                  // 212 and 213 after storing, "" for empty
  const char* policy;
};

class D12Deduction : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
  }
  void TearDown() override { FreeFieldStore(); }
};

TEST_F(D12Deduction, Table) {
  const TD12Case cases[] = {
      {"5000: 3000 and 75 per cent of 2000",
       "",
       {{"01/12/2000", "Fund A", "P1", "5000"}},
       4500,
       {"4500"},
       "Fund A",
       "P1"},
      {"20000 at 30: the limit below 35",
       "01/01/1970",
       {{"01/12/2000", "Fund A", "P1", "20000"}},
       11388,
       {"11388"},
       "Fund A",
       "P1"},
      {"20000, turning 35 between the contributions: the later date counts",
       "15/01/1966",
       {{"01/08/2000", "Fund A", "P1", "10000"}, {"01/03/2001", "Fund B", "P2", "10000"}},
       15750,
       {"10000", "5750"},
       "See Attachments",
       "See Attachments"},
      {"the same with the later date first",
       "15/01/1966",
       {{"01/03/2001", "Fund B", "P2", "10000"}, {"01/08/2000", "Fund A", "P1", "10000"}},
       15750,
       {"10000", "5750"},
       "See Attachments",
       "See Attachments"},
      {"20000 without a date of birth: limit 11388",
       "",
       {{"01/12/2000", "F", "P", "20000"}},
       11388,
       {"11388"},
       "F",
       "P"},
      {"at 49 the middle limit", "01/06/1951", {{"31/05/2001", "F", "P", "90000"}}, 31631, {"31631"}, "F", "P"},
      {"at 50 the top limit", "01/06/1951", {{"01/06/2001", "F", "P", "90000"}}, 68250, {"68250"}, "F", "P"},
      {"at 55 the top limit caps", "01/01/1946", {{"01/12/2000", "F", "P", "200000"}}, 78445, {"78445"}, "F", "P"},
      {"a date before the year counts as 1 July 2000",
       "15/06/1965",
       {{"01/01/1999", "F", "P", "20000"}},
       15750,
       {"15750"},
       "F",
       "P"},
      {"3000.50: 3000.375 plus 0.01 rounds to 3000",
       "",
       {{"01/12/2000", "F", "P", "3000.50"}},
       3000,
       {"3000"},
       "F",
       "P"},
      {"3000 and 4000: 6000 spread in row order",
       "",
       {{"01/12/2000", "Fund A", "P1", "3000"}, {"01/01/2001", "Fund B", "P2", "4000"}},
       6000,
       {"3000", "3000"},
       "See Attachments",
       "See Attachments"},
      {"4000 and 3000",
       "",
       {{"01/12/2000", "Fund A", "P1", "4000"}, {"01/01/2001", "Fund B", "P2", "3000"}},
       6000,
       {"4000", "2000"},
       "See Attachments",
       "See Attachments"},
      {"rows after the deduction is used up get 0",
       "01/01/1970",
       {{"01/12/2000", "A", "1", "15000"}, {"01/12/2000", "", "2", "5000"}},
       11388,
       {"11388", "0"},
       "A",
       "1"},
      {"a row without a date gets no share, its amount still counts",
       "",
       {{"01/12/2000", "Fund A", "P1", "2000"}, {"", "", "", "2000"}, {"01/12/2000", "", "P3", "2000"}},
       5250,
       {"2000", "", "2000"},
       "Fund A",
       "P1"},
      {"no amounts: nothing, and the return's fund cleared",
       "",
       {{"01/12/2000", "Fund A", "P1", ""}, {"01/12/2000", "Fund B", "P2", "x"}},
       0,
       {"0", "0"},
       "",
       ""},
      {"no rows", "", {}, 0, {}, "", ""},
  };
  for (const TD12Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    SetNewReturnDefaults();
    if (*c.birth != '\0') SetFieldStr(27, c.birth, false);
    for (int id : {212, 213}) SetFieldStr(id, "old", false);
    SetFieldVal(214, 99, false);

    const TD12Deduction d = WorkOutD12Deduction(c.rows);
    EXPECT_EQ(d.Allowed, c.allowed);
    ASSERT_EQ(d.Claimed.size(), c.claimed.size());
    for (std::size_t i = 0; i < c.claimed.size(); ++i)
      EXPECT_EQ(d.Claimed[i] ? D12ClaimText(*d.Claimed[i]) : std::string(), c.claimed[i]) << "row " << i + 1;

    StoreD12Deduction(d);
    EXPECT_EQ(GetFieldStr(212), c.fund);
    EXPECT_EQ(GetFieldStr(213), c.policy);
    if (c.allowed > 0)
      EXPECT_EQ(GetFieldVal(214, false), c.allowed);
    else
      EXPECT_TRUE(FieldEmpty(214));
  }
}

TEST(D12AgeLimit, Bands) {
  const struct {
    int age;
    long double limit;
  } cases[] = {{0, 11388}, {34, 11388}, {35, 31631}, {49, 31631}, {50, 78445}, {90, 78445}};
  for (const auto& c : cases) EXPECT_EQ(D12AgeLimit(c.age), c.limit) << c.age;
}

}  // namespace

}  // namespace superdeduction_test
