// The claim periods of a full family held to what it gives: every table of
// the claim filled, three spouses and six dependants with five changes of
// circumstance each. Every record the run writes (the family profile, the
// claim record, the spouse and dependant rows) and, day by day over the
// income year, what the day model answers for each dependant are held as
// text, so that a change in how the claim is worked out cannot change what
// it works out.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/tests/worksheet_records.h"
#include "program/familybenefit/claimperiods.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/claimfamily.h"
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::claimpin_test {

namespace {

// An answer over the days of the income year as runs "from-to:value".
std::string Runs(const std::function<int(int)>& answer) {
  std::ostringstream out;
  int from = ftb::kYearStart, value = answer(from);
  for (int day = ftb::kYearStart + 1; day <= ftb::kYearEnd + 1; ++day) {
    const int next = day <= ftb::kYearEnd ? answer(day) : value + 1;
    if (next == value) continue;
    out << " " << ftb::DayText(from) << "-" << ftb::DayText(day - 1) << ":" << value;
    from = day;
    value = next;
  }
  return out.str();
}

// What the day model answers for each dependant, day by day.
std::string DayAnswers(int dependants) {
  using namespace ftb;
  std::string out;
  for (int d = 0; d < dependants; ++d) {
    const std::string row = "dependant " + std::to_string(d) + " ";
    for (int test : {kThresholdTest, kMaintenanceTest, kProfileTest})
      out += row + "eligible " + std::to_string(test) +
             Runs([&](int day) { return DependantEligibleOn(d, test, day) ? 1 : 0; }) + "\n";
    out += row + "care" + Runs([&](int day) { return CarePercentageOn(d, day); }) + "\n";
    out += row + "education" + Runs([&](int day) { return InFullTimeEducationOn(d, day) ? 1 : 0; }) + "\n";
    out += row + "absent" + Runs([&](int day) { return EventStateOn(d, 731, kStartAbsence, day, kEndAbsence); }) + "\n";
    out += row + "absence start" + Runs([&](int day) { return AbsenceStartOn(d, day); }) + "\n";
    out += row + "income test" + Runs([&](int day) { return IncomeTestOn(d, day) ? 1 : 0; }) + "\n";
    out += row + "death " + std::to_string(DeathDate(d)) + " income " + std::to_string(DependantIncome(d)) +
           " studied " + std::to_string(StudiedDuringYear(d)) + " at start " + std::to_string(IncomeTestAtStart(d)) +
           "\n";
  }
  out += "claimant";
  for (int test : {kThresholdTest, kMaintenanceTest, kProfileTest})
    out += " " + std::to_string(test) + Runs([&](int day) { return ClaimantEligibleOn(test, day) ? 1 : 0; });
  out += "\nspouse" + Runs([](int day) { return SpouseOn(day); }) + "\n";
  return out;
}

// The family of six dependants, each with changes of its own: a pension for a
// while, a death, residence lost and regained, a prescribed education scheme
// that ends, an absence that does not, a permanent departure, care changes
// with an unreadable percentage and an event without a date.
void FillVariedFamily() {
  using namespace ftb;
  FillClaim(6, 0);
  const std::vector<std::vector<std::string>> events = {
      {"01/09/2000", kStartPension, "", "01/12/2000", kEndPension, "", "01/08/2000", kCareChange, "abc"},
      {"15/03/2001", kDeceased, "", "01/01/2001", kCareChange, "40", "", kCareChange, "20"},
      {"01/10/2000", kEndResidence, "", "01/01/2001", kStartResidence, "", "31/12/2000", kEndEducation, ""},
      {"01/02/2001", kEndScheme, "", "01/11/2000", kStartEducation, "", "01/11/2000", kEndEducation, ""},
      {"01/11/2000", kStartAbsence, "", "xx/11/2000", kEndAbsence, "", "01/03/2001", kCareChange, "5"},
      {"01/04/2001", kCareChange, "50", "01/05/2001", kDeceased, "", "01/06/2001", kStartPension, ""},
  };
  for (int d = 0; d < 6; ++d) {
    FrameWnd->LoadWorksheetInstance(kDependantKind, d + 1);
    // A row without changes holds no list: the one it gets is new.
    ClearField(732);
    SetFieldLst(732, FamilyList(events[static_cast<std::size_t>(d)]));
    if (d == 0) SetFieldVal(730, 1, false);
    if (d == 3) SetFieldVal(1104, 2, false);
    if (d == 4) SetFieldVal(731, 1, false);
    if (d == 5) {
      SetFieldStr(1101, "1", false);
      TStringList* overseas = GetFieldLst(747);
      overseas->Clear();
      for (const char* item : {"01/09/1997", "30/09/2000", "01/04/2001", ""}) overseas->Add(item);
    }
    FrameWnd->SaveWorksheetInstance(kDependantKind, d + 1);
  }
}

class ClaimPin : public FtbTest {
 protected:
  // The day model's answers read afresh, and checked against the same read
  // within one read of the tables.
  static std::string CheckedDayAnswers(int dependants) {
    const std::string fresh = DayAnswers(dependants);
    std::string scoped;
    {
      const ftb::TTableReadScope rows;
      scoped = DayAnswers(dependants);
    }
    EXPECT_EQ(scoped, fresh);
    return fresh;
  }
};

TEST_F(ClaimPin, VariedDependants) {
  FillVariedFamily();
  const std::string fresh = CheckedDayAnswers(6);
  ASSERT_TRUE(ftb::BuildFtbClaimPeriods());
  std::string worked = fresh;
  for (int kind : {ftb::kClaimRecordKind, ftb::kDependantKind, ftb::kProfileKind})
    worked += engine_test::WorksheetRecords(kind);
  const std::string expected =
#include "program/familybenefit/tests/claimpin_varied.inc"
      ;
  EXPECT_EQ(worked, expected);
}

TEST_F(ClaimPin, SixDependantsWithFiveChangesEach) {
  FillClaim(6, 5);
  const std::string fresh = CheckedDayAnswers(6);
  ASSERT_TRUE(ftb::BuildFtbClaimPeriods());
  std::string worked = fresh;
  for (int kind : {ftb::kSpouseKind, ftb::kClaimRecordKind, ftb::kDependantKind, ftb::kProfileKind})
    worked += engine_test::WorksheetRecords(kind);
  const std::string expected =
#include "program/familybenefit/tests/claimpin_expected.inc"
      ;
  EXPECT_EQ(worked, expected);
}

}  // namespace

}  // namespace ftb_test::claimpin_test
