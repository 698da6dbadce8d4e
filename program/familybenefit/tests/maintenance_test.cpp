// Maintenance and the family income: the incomes and thresholds, the change
// dates, the dependants for whom maintenance is asked, the missing answers,
// and the payer entries of the whole year.
#include <cmath>

#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/claimfamily.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/familybenefit/tests/payerwalk.h"

namespace ftb_test::maintenance_test {

namespace {

int Day(const std::string& text) {
  int day = 0;
  EXPECT_TRUE(ftb::ClaimDay(text, day)) << text;
  return day;
}

std::vector<TFieldValue> Child(const std::string& name, const std::string& birth) {
  return {Text(710, name), Text(713, birth), Number(727, 100), Number(728, 1),
          Number(730, 1),  Number(731, 1),   Number(715, 2),   Number(1104, 1)};
}

const std::string kSpouseIncomeMessage =
    "You have not entered some of the income details required for Ann please complete this data entry by going to "
    "\"Spouse Details\" from the navigation panel at a later stage.";

// The entries as (payer, recipient, from, to, amount in whole dollars).
struct TEntry {
  int Payer, Recipient;
  std::string From, To;
  long long Amount;
  bool operator==(const TEntry&) const = default;
};

std::vector<TEntry> Entries(const ftb::TPayerArray& payers) {
  std::vector<TEntry> entries;
  for (const auto& p : payers)
    entries.push_back({p.Payer, p.Recipient, ftb::DayText(p.From), ftb::DayText(p.To), std::llround(p.Amount)});
  return entries;
}

void PrintTo(const TEntry& e, std::ostream* os) {
  *os << "{" << e.Payer << ", " << e.Recipient << ", " << e.From << ", " << e.To << ", " << e.Amount << "}";
}

}  // namespace

TEST_F(FtbTest, PayerEntries) {
  struct Row {
    std::string name;
    std::vector<TFieldValue> fields;
    std::vector<TEntry> entries;
  };
  const TFieldValue payers = List(1264, {"Bob", "Carl", "Dan"});
  const Row cases[] = {
      {"one payer all year",
       {payers, List(1261, {"Bob", "01/07/2000", "30/06/2001", "3650"})},
       {{1, 0, "01/07/2000", "30/06/2001", 3650}}},
      {"two periods of one payer",
       {payers, List(1261, {"Bob", "01/07/2000", "31/08/2000", "620", "Bob", "01/10/2000", "30/11/2000", "610"})},
       {{1, 0, "01/07/2000", "31/08/2000", 620}, {1, 0, "01/10/2000", "30/11/2000", 610}}},
      {"capitalised maintenance",
       {payers, List(1260, {"Carl", "01/07/2000", "30/06/2001", "7300", "50"})},
       {{1, 0, "01/07/2000", "30/06/2001", 3650}}},
      {"a blind day splits the period",
       {payers, List(1261, {"Bob", "01/07/2000", "30/06/2001", "3650"}), Checked(1290),
        List(1291, {"You", "01/01/2001", "01/01/2001"})},
       {{1, 0, "01/07/2000", "31/12/2000", 1840}, {1, 0, "02/01/2001", "30/06/2001", 1800}}},
      {"a payer not in the list",
       {payers, List(1261, {"Eve", "01/07/2000", "30/06/2001", "365", "Bob", "01/07/2000", "01/07/2000", "10"})},
       {{1, 0, "01/07/2000", "30/06/2001", 365}, {2, 0, "01/07/2000", "01/07/2000", 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    Put(c.fields);
    ftb::TPayerArray array;
    ftb::BuildPayerArray(array);
    EXPECT_EQ(Entries(array), c.entries);
  }
}

// The array built from the rows' date ranges is the day-by-day one to the
// last bit of every amount, with the same messages, for whole families:
// spouses and dependants with maintenance of every kind, blind and overseas
// periods, changes of circumstance, a spouse whose income is missing.
TEST_F(FtbTest, PayerArrayFromRangesIsTheDayByDayOne) {
  struct TFamily {
    int Dependants, Changes;
    bool MissingIncome;
  };
  for (const TFamily& f :
       {TFamily{1, 0, false}, TFamily{2, 5, false}, TFamily{6, 3, false}, TFamily{2, 5, true}, TFamily{0, 0, true}}) {
    SCOPED_TRACE(std::to_string(f.Dependants) + " dependants, " + std::to_string(f.Changes) + " changes" +
                 (f.MissingIncome ? ", income missing" : ""));
    ftb_test::FillClaim(f.Dependants, f.Changes);
    if (f.MissingIncome) {
      FrameWnd->LoadWorksheetInstance(ftb::kSpouseKind, 2);
      ClearField(719);
      FrameWnd->SaveWorksheetInstance(ftb::kSpouseKind, 2);
    }
    TDialogScript::Clear();
    ftb::TPayerArray days;
    DayByDayPayerArray(days);
    const std::vector<std::string> dayMessages = DialogTexts();
    TDialogScript::Clear();
    ftb::TPayerArray ranges;
    ftb::BuildPayerArray(ranges);
    EXPECT_FALSE(days.empty());
    EXPECT_TRUE(ranges == days);
    EXPECT_EQ(DialogTexts(), dayMessages);
    EXPECT_EQ(dayMessages.size(), f.MissingIncome ? 1u : 0u);
  }
}

TEST_F(FtbTest, PayersAreNumberedWithinEachRecipient) {
  Put(List(1264, {"Bob", "Carl", "Dan"}));
  Put(List(1261, {"Carl", "01/07/2000", "30/06/2001", "365", "Bob", "01/07/2000", "30/06/2001", "730"}));
  Put(Checked(1255));
  Put(Checked(1275));
  PutRow(ftb::kSpouseKind, 0,
         {Text(710, "Ann"), Text(1106, "1"), List(729, {"Dan", "01/07/2000", "30/06/2001", "1095"})});
  ftb::TPayerArray array;
  ftb::BuildPayerArray(array);
  EXPECT_EQ(Entries(array), (std::vector<TEntry>{{1, 0, "01/07/2000", "30/06/2001", 365},
                                                 {2, 0, "01/07/2000", "30/06/2001", 730},
                                                 {1, 1, "01/07/2000", "30/06/2001", 1095}}));
  // The spouse's income details are missing: told once in the run.
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{kSpouseIncomeMessage});

  // A spouse who did not say yes to maintenance brings none.
  PutRow(ftb::kSpouseKind, 0,
         {Text(710, "Ann"), Text(1106, "2"), List(729, {"Dan", "01/07/2000", "30/06/2001", "1095"})});
  ftb::BuildPayerArray(array);
  EXPECT_EQ(array.size(), 2u);
}

TEST_F(FtbTest, MoreThan256EntriesAreNumberedAsTheFirst) {
  Put(List(1264, {"Bob", "Carl"}));
  std::vector<std::string> rows;
  for (int i = 0; i < 300; ++i) {
    const std::string day = ftb::DayText(ftb::kYearStart + i);
    for (const auto& item : {std::string(i % 2 == 0 ? "Bob" : "Carl"), day, day, std::string("10")})
      rows.push_back(item);
  }
  Put(List(1261, rows));
  ftb::TPayerArray array;
  ftb::BuildPayerArray(array);
  ASSERT_EQ(array.size(), 300u);
  for (std::size_t i = 0; i < array.size(); ++i) {
    EXPECT_EQ(array[i].Payer, i % 2 == 0 ? 1 : 2) << i;
    EXPECT_EQ(array[i].From, ftb::kYearStart + static_cast<int>(i));
  }
}

TEST_F(FtbTest, IncomesAndThresholds) {
  Put({Number(96, 30000), Number(1246, 1000), Number(126, 1000), Number(1248, 2000), Number(199, -500)});
  EXPECT_DOUBLE_EQ(static_cast<double>(ftb::ClaimantIncome()), 31010);
  Put(Number(199, 500));
  EXPECT_DOUBLE_EQ(static_cast<double>(ftb::ClaimantIncome()), 30510);

  EXPECT_EQ(ftb::BaseRateThreshold(ftb::kYearStart), 0);
  EXPECT_EQ(ftb::HigherIncomeThreshold(ftb::kYearStart), 0);
  EXPECT_FALSE(ftb::FamilyCircumstanceTest(1, ftb::kYearStart));

  PutRow(ftb::kDependantKind, 0, Child("Kim", "01/01/1995"));  // 5
  PutRow(ftb::kDependantKind, 1, Child("Lee", "01/01/1986"));  // 14
  EXPECT_EQ(ftb::BaseRateThreshold(ftb::kYearStart), 44601);
  EXPECT_EQ(ftb::HigherIncomeThreshold(ftb::kYearStart), 76000);
  EXPECT_TRUE(ftb::FamilyCircumstanceTest(1, ftb::kYearStart));
  // Lee turns 15 and stays in the older group; on 01/01/2001 Kim is 6.
  EXPECT_EQ(ftb::BaseRateThreshold(Day("01/01/2001")), 44601);
}

TEST_F(FtbTest, ASpouseWithoutIncomeDetailsIsToldOncePerRun) {
  Put(List(1264, {"Bob"}));
  Put(List(1261, {"Bob", "01/07/2000", "30/06/2001", "3650"}));
  Put(Checked(1255));
  Put(Checked(1275));
  // Typed zeros are the entered-zero marker; an empty field is no record.
  const long double zero = EnteredZero;
  PutRow(ftb::kSpouseKind, 0,
         {Text(710, "Ann"), Number(717, 1000), Number(718, zero), Number(719, zero), Number(720, zero),
          Number(721, zero)});
  PutRow(ftb::kDependantKind, 0, Child("Kim", "01/01/1995"));
  ftb::TPayerArray array;
  ftb::BuildPayerArray(array);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{kSpouseIncomeMessage});
  TDialogScript::Clear();
  ftb::BuildPayerArray(array);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{kSpouseIncomeMessage});
  // Asked outside a run, every computation tells.
  TDialogScript::Clear();
  ftb::SpouseIncome(0);
  ftb::SpouseIncome(0);
  EXPECT_EQ(DialogTexts().size(), 2u);
  // With the detail entered: silent.
  TDialogScript::Clear();
  PutRow(ftb::kSpouseKind, 0,
         {Text(710, "Ann"), Number(717, 1000), Number(718, zero), Number(719, zero), Number(720, zero),
          Number(721, zero), Number(722, zero)});
  EXPECT_NEAR(static_cast<double>(ftb::SpouseIncome(0)), 1000, 0.01);
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(FtbTest, ChangeDates) {
  Put(List(1249, {"01/06/2001", "30/06/2001"}));
  Put(List(1250, {"Single", "01/07/2000", "30/06/2001", ""}));
  Put(List(1291, {"You", "01/09/2000", "30/09/2000"}));
  PutRow(ftb::kDependantKind, 0, {Text(710, "Kim"), Text(713, "29/02/1996")});
  PutRow(ftb::kDependantKind, 1,
         {Text(710, "Lee"), Text(713, "15/08/1990"),
          List(732, {"01/02/2001", ftb::kStartEducation, "", "10/02/2001", ftb::kEndEducation, "", "01/03/2001",
                     ftb::kDeceased, ""})});
  std::vector<int> dates;
  ftb::ChangeDates(dates);
  std::vector<std::string> texts;
  for (int d : dates) texts.push_back(ftb::DayText(d));
  EXPECT_EQ(texts, (std::vector<std::string>{"01/07/2000", "02/06/2001", "01/09/2000", "01/10/2000", "01/03/2001",
                                             "15/08/2000", "01/02/2001", "11/02/2001", "02/03/2001", "07/06/2001"}));
}

TEST_F(FtbTest, MaintenanceDependantsAndMissingAnswers) {
  PutRow(ftb::kDependantKind, 0, Child("Kim", "01/01/1995"));
  PutRow(ftb::kDependantKind, 1, Child("Old", "01/01/1983"));  // 17
  PutRow(ftb::kDependantKind, 2, Child("Lee", "01/01/1990"));
  TStringList list;
  ftb::MaintenanceDependants(&list);
  EXPECT_EQ(Items(&list), (std::vector<std::string>{"0=Kim", "2=Lee"}));

  // No payer names: nothing is missing for the spouses.
  int index = 5;
  EXPECT_TRUE(ftb::FindMissingMaintenance(19, index, true));
  EXPECT_EQ(index, -1);
  Put(List(1264, {"Bob"}));
  EXPECT_FALSE(ftb::FindMissingMaintenance(19, index, true));
  EXPECT_EQ(index, -1);
  Put(Text(1257, "1"));
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann"), Text(1106, "1")});
  PutRow(ftb::kSpouseKind, 1, {Text(710, "Bea"), Text(1106, "2")});
  EXPECT_FALSE(ftb::FindMissingMaintenance(19, index, true));
  EXPECT_EQ(index, 1);
  // A spouse not yet asked (no mark at all) is missing too, and comes first.
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann"), Empty(1106)});
  EXPECT_FALSE(ftb::FindMissingMaintenance(19, index, true));
  EXPECT_EQ(index, 0);
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann"), Text(1106, "1")});
  PutRow(ftb::kSpouseKind, 1, {Text(710, "Bea"), Text(1106, "1")});
  EXPECT_TRUE(ftb::FindMissingMaintenance(19, index, true));
  EXPECT_EQ(index, -1);
  PutRow(ftb::kSpouseKind, 1, {Text(710, "Bea"), Text(1106, "2")});

  EXPECT_FALSE(ftb::FindMissingMaintenance(22, index, true));
  EXPECT_EQ(index, 0);
  PutRow(ftb::kDependantKind, 0, [] {
    auto row = Child("Kim", "01/01/1995");
    row.push_back(Text(1106, "2"));
    return row;
  }());
  EXPECT_FALSE(ftb::FindMissingMaintenance(22, index, true));
  EXPECT_EQ(index, 2);

  CurStep = 1;
  ftb::RouteSpouseMaintenance();
  EXPECT_EQ(CurStep, 43);
  EXPECT_EQ(ftb::CurrentSpouse(), 1);
  ftb::RouteNextDependantMaintenance();
  EXPECT_EQ(CurStep, 51);
  EXPECT_EQ(ftb::CurrentDependant(), 2);
  ftb::RouteMaintenancePayers();
  EXPECT_EQ(CurStep, 50);

  // The claimant abroad all year: no day of the family test, no dependant.
  Put(List(1266, {"Not Australian resident", "01/07/2000", "30/06/2001"}));
  list.Clear();
  ftb::MaintenanceDependants(&list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(ftb::FindMissingMaintenance(22, index, true));
  ftb::RouteMaintenancePayers();
  EXPECT_EQ(CurStep, 49);
}

}  // namespace ftb_test::maintenance_test
