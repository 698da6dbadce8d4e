// The car expense methods over their rows, the checks, and the summary into
// the return, without a page.
#include "program/items/carexpenses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"

namespace carexpenses_test {

namespace {

TEST(CarExpenses, CentsPerKilometre) {
  struct {
    const char* name;
    TCarRows rows;
    long double claim;
    std::string firstKm;  // the first row's kilometres cell afterwards
  } const cases[] = {
      {"above 5000 km is cut to 5000", {{"Car", "7000", "O", "2"}}, 2925, "5000"},
      {"rotary claims as ordinary", {{"Car", "1000", "R", "1"}}, 489, "1000"},
      {"ordinary capacity 1", {{"Car", "1000", "O", "1"}}, 489, "1000"},
      {"capacity 3", {{"Car", "1000", "O", "3"}}, 595, "1000"},
      {"an empty type claims nothing", {{"Car", "1000", "", "2"}}, 0, "1000"},
      {"another type claims nothing", {{"Car", "1000", "X", "2"}}, 0, "1000"},
      {"capacity 4 claims nothing", {{"Car", "1000", "O", "4"}}, 0, "1000"},
      {"rounded after each row", {{"A", "1", "O", "1"}, {"B", "1", "O", "1"}, {"C", "1", "R", "1"}}, 0, "1"},
      {"two cars", {{"A", "5000", "O", "2"}, {"B", "100", "O", "1"}}, 2974, "5000"},
      {"empty rows", {{}, {"", "", "", ""}}, 0, ""},
  };
  for (const auto& c : cases) {
    TCarRows rows = c.rows;
    EXPECT_EQ(CentsPerKilometreClaim(rows), c.claim) << c.name;
    if (!rows.empty() && rows[0].size() > 1) {
      EXPECT_EQ(rows[0][1], c.firstKm) << c.name;
    }
  }
}

TEST(CarExpenses, OriginalValue) {
  struct {
    const char* name;
    TCarRows rows;
    long double claim;
    std::vector<std::string> firstRow;
    std::vector<int> capped;
  } const cases[] = {
      {"scaled to 6000 km a year", {{"Car", "30000", "73", "1200"}}, 720, {"Car", "30000", "73", "1200"}, {}},
      {"4500 km a year claims nothing", {{"Car", "30000", "73", "900"}}, 0, {"Car", "30000", "73", "900"}, {}},
      {"400 days become 365, no scaling", {{"Car", "30000", "400", "6000"}}, 3600, {"Car", "30000", "365", "6000"}, {}},
      {"0 days become 365", {{"Car", "10000", "0", "6000"}}, 1200, {"Car", "10000", "365", "6000"}, {}},
      {"no days claims nothing", {{"Car", "30000", "", "9000"}}, 0, {"Car", "30000", "", "9000"}, {}},
      {"the cost is capped", {{"Car", "60000", "365", "6000"}}, 6616, {"Car", "55134", "365", "6000"}, {0}},
  };
  for (const auto& c : cases) {
    TCarRows rows = c.rows;
    std::vector<int> capped;
    EXPECT_EQ(OriginalValueClaim(rows, &capped), c.claim) << c.name;
    EXPECT_EQ(rows[0], c.firstRow) << c.name;
    EXPECT_EQ(capped, c.capped) << c.name;
  }
}

TEST(CarExpenses, ActualExpenses) {
  struct {
    const char* name;
    TCarRows rows;
    int currentCol;
    long double claim;
    bool message;
  } const cases[] = {
      {"no end reading claims nothing", {{"Car", "8000", "3000", "1000", "", ""}}, 1, 0, false},
      {"with an end reading", {{"Car", "8000", "3000", "1000", "9000", ""}}, 1, 1000, false},
      {"scaled by days", {{"Car", "3000", "3000", "0", "9000", "146"}}, 1, 1000, false},
      {"0 days: not scaled", {{"Car", "3000", "3000", "0", "9000", "0"}}, 1, 0, false},
      {"short distance, in the days column", {{"Car", "1000", "3000", "0", "9000", "365"}}, 5, 0, true},
      {"short distance, elsewhere", {{"Car", "1000", "3000", "0", "9000", "365"}}, 2, 0, false},
      {"short distance, days empty", {{"Car", "1000", "3000", "0", "9000", ""}}, 5, 0, false},
      {"once for two short rows",
       {{"A", "1000", "3000", "0", "9000", "365"}, {"B", "1000", "3000", "0", "9000", "365"}},
       5,
       0,
       true},
  };
  for (const auto& c : cases) {
    bool armed = true;
    const TActualExpensesResult r = ActualExpensesClaim(c.rows, c.currentCol, armed);
    EXPECT_EQ(r.Claim, c.claim) << c.name;
    EXPECT_EQ(r.ShortDistance, c.message) << c.name;
    EXPECT_EQ(armed, !c.message) << c.name;
    // Disarmed: no message again until armed.
    if (c.message) {
      EXPECT_FALSE(ActualExpensesClaim(c.rows, c.currentCol, armed).ShortDistance) << c.name;
    }
  }
}

TEST(CarExpenses, OdometerCheck) {
  TCarRows rows = {{"A", "400", "", "1000", "1500"}, {"B", "800", "", "1000", "1500"}, {"C", "900", "", "0", "100"}};
  EXPECT_EQ(OdometerCheck(rows), 1);
  EXPECT_EQ(rows[1][1], "0");
  EXPECT_EQ(rows[2][1], "900");  // the check stops at the first fault
  EXPECT_EQ(OdometerCheck(rows), 2);
  EXPECT_EQ(OdometerCheck(rows), -1);
  TCarRows noEnd = {{"A", "800", "", "1000", ""}, {"B", "800.5", "", "1000", "1000"}};
  EXPECT_EQ(OdometerCheck(noEnd), -1);
  EXPECT_EQ(std::string(kOdometerMessage),
            "Business KMs are greater than odometer difference\r      Business KMs are being reset to zero.      \r"
            "  Please check and enter the correct kilometres. ");
}

TEST(CarExpenses, Logbook) {
  EXPECT_EQ(LogbookClaim({{"Car", "5000", "40"}}), 2000);
  EXPECT_EQ(LogbookClaim({{"A", "1000", "12.5"}, {"B", "1001", "50"}, {"C", "", "50"}}), 626);  // 125 + 500.5
  EXPECT_EQ(LogbookPercentFault({{"A", "1000", "100"}, {"B", "1000", "110"}}), 1);
  EXPECT_EQ(LogbookPercentFault({{"A", "1000", "100.5"}, {"B", "", ""}}), -1);
}

class CarSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    std::fill(std::begin(CarExpenseMethods), std::end(CarExpenseMethods), false);
  }
  void TearDown() override { FreeFieldStore(); }
};

TEST_F(CarSummary, AmountAndCode) {
  struct {
    const char* name;
    long double claims[4];
    long double loss;
    long double amount;
    const char* code;
  } const cases[] = {
      {"equal claims by methods 1 and 3", {500, 0, 500, 0}, 0, 1000, "S"},
      {"the largest", {100, 300, 200, 300}, 0, 900, "T"},
      {"logbook", {0, 0, 0, 40}, 0, 40, "B"},
      {"all claims 0", {0, 0, 0, 0}, 250, 250, ""},
      {"with the loss", {0, 0, 10, 0}, 5, 15, "O"},
  };
  const int fields[4] = {555, 557, 559, 561};
  for (const auto& c : cases) {
    for (int k = 0; k < 4; ++k) SetFieldVal(fields[k], c.claims[k], false);
    SetFieldVal(562, c.loss, false);
    SummariseCarExpenses();
    EXPECT_EQ(GetFieldVal(81, false), c.amount) << c.name;
    EXPECT_EQ(GetFieldStr(82), c.code) << c.name;
  }
}

TEST_F(CarSummary, StoreMethodsClearsWhatIsNotChosen) {
  for (int f : {81, 555, 557, 559, 561, 562, 563}) SetFieldVal(f, 100, false);
  SetFieldStr(82, "S", false);
  SetFieldChecked(831);
  CarExpenseMethods[1] = true;
  StoreCarMethods();
  EXPECT_FALSE(FieldChecked(831));
  EXPECT_TRUE(FieldChecked(832));
  EXPECT_FALSE(FieldChecked(833));
  EXPECT_FALSE(FieldChecked(834));
  for (int f : {81, 82, 555, 559, 561, 562, 563}) EXPECT_TRUE(FieldEmpty(f)) << f;
  EXPECT_EQ(GetFieldVal(557, false), 100);

  SetFieldVal(562, 7, false);
  CarExpenseMethods[3] = true;  // the logbook keeps the balancing adjustment
  StoreCarMethods();
  EXPECT_EQ(GetFieldVal(562, false), 7);
  EXPECT_TRUE(FieldChecked(834));
}

}  // namespace

}  // namespace carexpenses_test
