// The family day by day: the claimant's and the dependants' tests on small
// fixture families, as tables of days and answers.
#include <functional>

#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::daymodel_test {

namespace {

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions need a function that
// returns void. A date that fails to parse is therefore reported with its text and the test
// carries on with whatever is in day, 0 if ClaimDay left it alone.
int Day(const std::string& text) {
  int day = 0;
  EXPECT_TRUE(ftb::ClaimDay(text, day)) << text;
  return day;
}

// A dependant who passes every test all year unless the extra values say otherwise.
std::vector<TFieldValue> Child(const std::string& birth, std::vector<TFieldValue> extra = {}) {
  std::vector<TFieldValue> row = {Text(710, "Kim"), Text(713, birth), Number(727, 100), Number(728, 1),
                                  Number(730, 1),   Number(731, 1),   Number(715, 2),   Number(1104, 1)};
  // The extras follow the defaults, so a field can appear twice: Child(birth, {Number(728, 2)})
  // holds 728 as 1 and then as 2. The cases count on the later value winning when the row is
  // stored.
  row.insert(row.end(), extra.begin(), extra.end());
  return row;
}

// Field 732 is one flat list read in threes: date, event, detail. The detail is the new percentage
// for a care change and blank for the other events used here, but the blank must still be given or
// the following triples shift.
TFieldValue Events(std::vector<std::string> items) { return List(732, std::move(items)); }

// The answer is a function, not a value, because the table is built before any row is in the
// store. The loop at the end of the test calls it once its case's dependant has been written.
struct TAnswer {
  std::string What;
  std::function<bool()> Answer;
  bool Expected;
};

struct TDayCase {
  std::string Name;
  std::vector<TFieldValue> Dependant;
  std::vector<TAnswer> Answers;
};

// Asks about dependant row 0, the row the loop fills. The capture by value copies the day's text,
// which matters because the argument is a temporary that is gone by the time the answer is called.
std::function<bool()> Eligible(int kind, const std::string& day) {
  return [=] { return ftb::DependantEligibleOn(0, kind, Day(day)); };
}

}  // namespace

// Most cases ask on both sides of a limit, so a rule that moves by one day fails. Care and
// residence changes count from their own date, while the day of death and the day of leaving for
// good still count for kind 3.
TEST_F(FtbTest, DependantDays) {
  // These locals serve the event lists; the answer lambdas capture nothing and so name the ftb
  // constants directly. On the day education ceases, EventStateOn still gives the old state while
  // InFullTimeEducationOn already says no. When two events share a date, the one listed first
  // settles the state from the next day.
  const std::string ceased = ftb::kEndEducation;
  const std::string commenced = ftb::kStartEducation;
  // Absence fails from its 98th day: 01/09/2000 to 08/12/2000 is 98 days, as is 01/07/2000 to
  // 07/10/2000. After a death on 01/03/2001, kinds 0 and 1 last through day 98, 07/06/2001. The
  // income parts 1000 + 2000 + 663 + 1000 + 3000 make 7663, which fails; field 724 at 2 takes off
  // half of itself, giving 7662, which passes. An empty opening care percentage gives -1 all year,
  // even with a later change to 100.
  const TDayCase cases[] = {
      {"born during the year",
       Child("10/03/2001"),
       {{"kind 3 on 09/03/2001", Eligible(3, "09/03/2001"), false},
        {"kind 3 on 10/03/2001", Eligible(3, "10/03/2001"), true},
        {"income test at the start", [] { return ftb::IncomeTestAtStart(0); }, true}}},
      {"ceased education",
       Child("15/08/1995", {Number(728, 2), Events({"15/02/2001", ceased, ""})}),
       {{"in the state on 15/02",
         [] { return ftb::EventStateOn(0, 728, ftb::kStartEducation, Day("15/02/2001"), ftb::kEndEducation); }, true},
        {"out of it on 16/02",
         [] { return ftb::EventStateOn(0, 728, ftb::kStartEducation, Day("16/02/2001"), ftb::kEndEducation); }, false},
        {"no longer studying on 15/02", [] { return ftb::InFullTimeEducationOn(0, Day("15/02/2001")); }, false},
        {"studying on 14/02", [] { return ftb::InFullTimeEducationOn(0, Day("14/02/2001")); }, true},
        {"studied during the year", [] { return ftb::StudiedDuringYear(0); }, true}}},
      {"an end and a start on one date: the end is listed first",
       Child("15/08/1995", {Number(728, 2), Events({"15/02/2001", ceased, "", "15/02/2001", commenced, ""})}),
       {{"16/02", [] { return ftb::EventStateOn(0, 728, ftb::kStartEducation, Day("16/02/2001"), ftb::kEndEducation); },
         false}}},
      {"a start and an end on one date: the start is listed first",
       Child("15/08/1995", {Number(728, 1), Events({"15/02/2001", commenced, "", "15/02/2001", ceased, ""})}),
       {{"16/02", [] { return ftb::EventStateOn(0, 728, ftb::kStartEducation, Day("16/02/2001"), ftb::kEndEducation); },
         true},
        {"before the date",
         [] { return ftb::EventStateOn(0, 728, ftb::kStartEducation, Day("14/02/2001"), ftb::kEndEducation); },
         false}}},
      {"absent without consent",
       Child("15/08/1995", {Events({"01/09/2000", ftb::kStartAbsence, ""})}),
       {{"07/12/2000", Eligible(3, "07/12/2000"), true},
        {"08/12/2000", Eligible(3, "08/12/2000"), false},
        {"absence start", [] { return ftb::AbsenceStartOn(0, Day("08/12/2000")) == Day("01/09/2000"); }, true}}},
      {"absent at the start of the year",
       Child("15/08/1995", {Number(731, 2)}),
       {{"06/10/2000", Eligible(3, "06/10/2000"), true}, {"07/10/2000, 98 days on", Eligible(3, "07/10/2000"), false}}},
      {"deceased",
       Child("15/08/1995", {Events({"01/03/2001", ftb::kDeceased, ""})}),
       {{"kind 0 on 07/06/2001", Eligible(0, "07/06/2001"), true},
        {"kind 0 on 08/06/2001", Eligible(0, "08/06/2001"), false},
        {"kind 1 on 07/06/2001", Eligible(1, "07/06/2001"), true},
        {"kind 1 on 08/06/2001", Eligible(1, "08/06/2001"), false},
        {"kind 3 on 01/03/2001", Eligible(3, "01/03/2001"), true},
        {"kind 3 on 02/03/2001", Eligible(3, "02/03/2001"), false},
        {"death date", [] { return ftb::DeathDate(0) == Day("01/03/2001"); }, true}}},
      {"no care percentage",
       Child("15/08/1995", {Empty(727), Events({"01/07/2000", ftb::kCareChange, "100"})}),
       {{"01/07/2000", Eligible(3, "01/07/2000"), false},
        {"30/06/2001", Eligible(0, "30/06/2001"), false},
        {"care", [] { return ftb::CarePercentageOn(0, Day("30/06/2001")) == -1; }, true}}},
      {"care falls below 10",
       Child("15/08/1995", {Events({"01/03/2001", ftb::kCareChange, "5"})}),
       {{"28/02/2001", Eligible(3, "28/02/2001"), true}, {"01/03/2001", Eligible(3, "01/03/2001"), false}}},
      {"aged 17, income 7662",
       Child("15/08/1983", {Number(718, 1000), Number(719, 2000), Number(720, 663), Number(723, 1000),
                            Number(725, 3000), Number(724, 2)}),
       {{"passes", Eligible(3, "01/07/2000"), true}}},
      {"aged 17, income 7663",
       Child("15/08/1983",
             {Number(718, 1000), Number(719, 2000), Number(720, 663), Number(723, 1000), Number(725, 3000)}),
       {{"fails", Eligible(3, "01/07/2000"), false}}},
      {"aged 16 on a prescribed scheme",
       Child("15/08/1983", {Number(1104, 2)}),
       {{"fails", Eligible(3, "01/07/2000"), false}}},
      {"aged 16 at the start, maintenance test",
       Child("15/08/1984"),
       {{"kind 1 at 15", Eligible(1, "14/08/2000"), true}, {"kind 1 at 16", Eligible(1, "15/08/2000"), false}}},
      {"not resident",
       Child("15/08/1995", {Number(715, 1), Events({"01/02/2001", ftb::kStartResidence, ""})}),
       {{"31/01/2001", Eligible(3, "31/01/2001"), false}, {"01/02/2001", Eligible(3, "01/02/2001"), true}}},
      {"no date of birth",
       {Text(710, "Kim"), Number(727, 100), Number(715, 2)},
       {{"never eligible", Eligible(0, "01/07/2000"), false},
        {"no income test", [] { return ftb::IncomeTestAtStart(0); }, false}}},
      {"left for good",
       Child("15/08/1995", {Checked(1101), List(747, {"01/10/2000", ""})}),
       {{"01/10/2000", Eligible(3, "01/10/2000"), true}, {"02/10/2000", Eligible(3, "02/10/2000"), false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Without this, events and answers of the previous case would stay in the store, since a case
    // writes only the fields it names.
    ClearFieldStore();
    PutRow(ftb::kDependantKind, 0, c.Dependant);
    for (const auto& a : c.Answers) EXPECT_EQ(a.Answer(), a.Expected) << a.What;
  }
}

TEST_F(FtbTest, DependantIncomeRoundsHalvesToEven) {
  struct Row {
    long double taxable, maintenance;
    long long income;
  };
  for (const Row& r : {Row{100, 1, 100}, Row{101, 1, 100}, Row{100.5L, 0, 100}, Row{101.5L, 0, 102}, Row{50, 0, 50}}) {
    ClearFieldStore();
    PutRow(ftb::kDependantKind, 0, {Text(710, "Kim"), Number(725, r.taxable), Number(724, r.maintenance)});
    EXPECT_EQ(ftb::DependantIncome(0), r.income) << static_cast<double>(r.taxable);
  }
}

TEST_F(FtbTest, ClaimantDays) {
  struct Row {
    std::string name;
    std::vector<TFieldValue> fields;
    std::vector<std::pair<std::string, bool>> days;  // kind 3 and kind 1 alike
  };
  // List 1266 holds status, from and to in threes, and 1268 at 1 overrides it. List 1249 holds
  // departure and return in pairs, a blank return meaning still away; 1289 excludes the claimant
  // only with such an open trip. The absence from 01/01/1998 reaches three years on 01/01/2001 and
  // still excludes on 02/08/2001, 182 days after the return on 01/02/2001.
  const Row cases[] = {
      {"resident from 2001",
       {List(1266, {"Not Australian resident", "01/07/2000", "31/12/2000", "Australian resident", "01/01/2001",
                    "30/06/2001"})},
       {{"01/07/2000", false}, {"31/12/2000", false}, {"01/01/2001", true}, {"30/06/2001", true}}},
      {"resident all year answered",
       {Number(1268, 1), List(1266, {"Not Australian resident", "01/07/2000", "30/06/2001"})},
       {{"01/07/2000", true}}},
      {"left for good before the year",
       {List(1249, {"01/01/2000", ""}), Checked(1289)},
       {{"01/07/2000", false}, {"01/01/2001", false}, {"30/06/2001", false}}},
      {"away, not for good", {List(1249, {"01/01/2000", "01/02/2000"}), Checked(1289)}, {{"01/07/2000", true}}},
      {"three years away",
       {List(1249, {"01/01/1998", "01/02/2001"})},
       {{"31/12/2000", true}, {"01/01/2001", false}, {"02/08/2001", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    Put(c.fields);
    for (const auto& [day, expected] : c.days) {
      EXPECT_EQ(ftb::ClaimantEligibleOn(3, Day(day)), expected) << day;
      // Kind 0 must agree with kind 3 here, as no case sets the blind or tarvel periods.
      EXPECT_EQ(ftb::ClaimantEligibleOn(0, Day(day)), expected) << day;
    }
  }
}

TEST_F(FtbTest, OverseasRules) {
  TStringList trips;
  for (const char* item : {"01/07/1999", "01/01/2000", "01/06/2000", ""}) trips.Add(item);
  // The second trip leaves within 182 days of the first's return: the chain
  // carries the absence on.
  EXPECT_TRUE(ftb::TemporaryAbsenceRule(&trips, Day("02/07/2000")));
  // The first return, 01/01/2000, is 152 days before 01/06/2000 but 186 before 05/07/2000. The gap
  // now exceeds 182 days, so the chain breaks and the absence is one day old on 06/07/2000.
  trips.Put(2, "05/07/2000");
  EXPECT_FALSE(ftb::TemporaryAbsenceRule(&trips, Day("06/07/2000")));
  // At home: never excluded.
  trips.Put(3, "06/07/2000");
  EXPECT_FALSE(ftb::TemporaryAbsenceRule(&trips, Day("10/07/2000")));

  // Three years since 01/07/1997 reached on 01/07/2000, then 182 days more.
  TStringList away;
  away.Add("01/01/1995");
  away.Add("01/03/2000");
  EXPECT_FALSE(ftb::OverseasThreeYearsRule(&away, Day("01/07/2000")));
  // A blank return keeps the trip open, so the three years are completed. With the return on
  // 01/03/2000 they were not.
  away.Put(1, "");
  EXPECT_TRUE(ftb::OverseasThreeYearsRule(&away, Day("01/07/2000")));
  EXPECT_FALSE(ftb::OverseasThreeYearsRule(&away, Day("30/06/2000")));

  // The start is raised to 01/07/1997 when it is earlier, and neither end day is counted:
  // 02/07/1997 to 31/12/1997 is 183 days. The last check starts later, so its own date holds:
  // 02/01/2000 to 09/01/2000 is 8.
  const int from = Day("01/01/1997");
  EXPECT_EQ(ftb::DaysOverseasSince1997(Day("01/01/1998"), from), 183);
  EXPECT_EQ(ftb::DaysOverseasSince1997(Day("31/12/1997"), from), 182);
  EXPECT_EQ(ftb::DaysOverseasSince1997(Day("30/12/1997"), from), 181);
  EXPECT_EQ(ftb::DaysOverseasSince1997(Day("10/01/2000"), Day("01/01/2000")), 8);
}

TEST_F(FtbTest, SpouseBlindAndTarvelDays) {
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann")});
  PutRow(ftb::kSpouseKind, 1, {Text(710, "Bea")});
  // List 1250 goes in fours: spouse name or Single, from, to, agreed percentage. The name is
  // matched to field 710 of the spouse rows, and a blank percentage reads as 100.
  Put(List(1250, {"Single", "01/07/2000", "31/12/2000", "", "Ann", "01/01/2001", "31/03/2001", "60", "Bea",
                  "01/04/2001", "30/06/2001", ""}));
  Put(Checked(1290));
  // Threes of name, from and to. A blind period counts for the spouse of that day as well as for
  // the taxpayer; the one-day period shows that both ends are included.
  Put(List(1291, {"Ann", "01/02/2001", "28/02/2001", "the Taxpayer", "01/06/2001", "01/06/2001"}));
  Put(List(1252, {"01/05/2001", "02/05/2001"}));
  struct Row {
    std::string day;
    int spouse, percentage;
    bool blind, tarvel;
  };
  for (const Row& r : {Row{"31/12/2000", -1, 100, false, false}, Row{"01/02/2001", 0, 60, true, false},
                       Row{"01/04/2001", 1, 100, false, false}, Row{"02/05/2001", 1, 100, false, true},
                       Row{"01/06/2001", 1, 100, true, false}}) {
    SCOPED_TRACE(r.day);
    EXPECT_EQ(ftb::SpouseOn(Day(r.day)), r.spouse);
    EXPECT_EQ(ftb::AgreedPercentageOn(Day(r.day)), r.percentage);
    EXPECT_EQ(ftb::BlindPeriodOn(Day(r.day)), r.blind);
    EXPECT_EQ(ftb::InTarvelPeriod(Day(r.day)), r.tarvel);
    // The two exclusions are separate: a blind day denies kind 1 only, and a tarvel day denies
    // kind 3 only.
    EXPECT_EQ(ftb::ClaimantEligibleOn(1, Day(r.day)), !r.blind);
    EXPECT_EQ(ftb::ClaimantEligibleOn(3, Day(r.day)), !r.tarvel);
  }
  // Without a marital status table: married all year when both answers say so.
  ClearField(1250);
  // Clearing the table alone leaves no spouse, although two spouse rows are still stored. Once
  // both boxes are checked, the answer is the first row, 0.
  EXPECT_EQ(ftb::SpouseOn(ftb::kYearStart), -1);
  Put(Checked(1255));
  Put(Checked(1275));
  EXPECT_EQ(ftb::SpouseOn(ftb::kYearStart), 0);
}

TEST_F(FtbTest, AnswersFollowTheStore) {
  // Nothing is kept between questions: a changed field answers at once.
  PutRow(ftb::kDependantKind, 0, Child("15/08/1995"));
  EXPECT_TRUE(ftb::DependantEligibleOn(0, 3, ftb::kYearStart));
  // The same row is written again without clearing the store, so an answer remembered from the
  // first question would show up here as true.
  PutRow(ftb::kDependantKind, 0, Child("15/08/1995", {Number(730, 2)}));
  EXPECT_FALSE(ftb::DependantEligibleOn(0, 3, ftb::kYearStart));
}

}  // namespace ftb_test::daymodel_test
