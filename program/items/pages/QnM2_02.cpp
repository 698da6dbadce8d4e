// Medicare levy surcharge: the policies that covered the whole year (list
// 972). A click tidies the clicked row's dates and shows the help of its
// column; leaving needs the type of cover of every policy, listed fund IDs
// and a cover of the whole year without a gap. Next stores the policies and
// sets the days not liable to the whole year.

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/items/pages/forms/TQM2_02.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_02 final : public TQM2_02Form {
 public:
  using TQM2_02Form::TQM2_02Form;

  void FormCreate(TObject*) override {
    GuardFieldKind(surcharge::kPolicyList, fkList);
    for (int field = 910; field <= 918; ++field) ClearField(field);
    ClearField(surcharge::kOtherFundFlag);
  }
  void FormShow(TObject*) override {
    HelpLbl->SetCurrentSection(1);
    PageNextHook = TChildFormEvent(this, &TQM2_02::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_02::LeaveCheck);
  }
  void XGrid1Click(TObject*) override {
    surcharge::TidyPolicyDates(XGrid1, XGrid1->Row(), kEndBeforeStart);
    if (XGrid1->Col() <= kLastHelpCol) SelectColumnHelp(HelpLbl, XGrid1->Col(), 0);
  }
  // Enter and Tab in the membership number go to the next row's start date
  // (after the last row to row 1), Shift+Tab in the start date to the row
  // before's membership number; Enter elsewhere, and Tab in the other fund's
  // column, do nothing.
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    if (RouteGridKey(XGrid1, Key, Shift, surcharge::kStartCol, surcharge::kMembershipCol)) return;
    if (Key == VK_RETURN) Key = 0;
    if (Key == VK_TAB && !Shift.Contains(ssShift) && XGrid1->Col() == surcharge::kOtherCol) Key = 0;
  }

 private:
  static constexpr int kLastHelpCol = surcharge::kMembershipCol;  // columns 0 to 4 have a help section each

  static inline const char kEndBeforeStart[] = "EndDate entered is before StartDate, please correct before proceeding";
  static inline const char kNoCover[] = "Please enter the type of Cover for this policy.";
  static inline const char kNotWholeYear[] =
      "Details of Private patient hospital cover entered do not cover the full year.\rPlease check details entered or "
      "if you did not have private patient hospital\rcover for the full year, click on the Prev button and answer No "
      "to the question.";

  void StoreOwnFields() override { surcharge::StorePolicies(XGrid1); }
  void NextClick(TObject*) {
    const bool other = surcharge::StorePolicies(XGrid1);
    SetFieldVal(surcharge::kDaysNotLiable, surcharge::kYearDays, true);
    MoveToPage(other ? 7308 : 7401);
  }
  void LeaveCheck(TObject*, bool&);
};

void TQM2_02::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active()) return;
  std::vector<surcharge::TPolicyDates> dates;
  for (int row = 1; row < XGrid1->RowCount(); ++row)
    dates.push_back({XGrid1->Cells(surcharge::kStartCol, row), XGrid1->Cells(surcharge::kEndCol, row)});
  const int covered = surcharge::CoveredDays(dates);

  // The row tests, to the first row that fails one.
  bool noCover = false;
  std::string badFund;
  for (int row = 1; row < XGrid1->RowCount() && !noCover && badFund.empty(); ++row) {
    if (!surcharge::PolicyRowUsed(XGrid1, row)) continue;
    const bool dated = !Trim(XGrid1->Cells(surcharge::kStartCol, row)).empty() &&
                       !Trim(XGrid1->Cells(surcharge::kEndCol, row)).empty();
    const std::string fund = Trim(XGrid1->Cells(surcharge::kFundCol, row));
    if (dated && Trim(XGrid1->Cells(surcharge::kCoverCol, row)).empty()) {
      noCover = true;
    } else if (!fund.empty() && !IsHealthFundCode(fund)) {
      badFund = fund;
    }
  }

  // Only the first message that applies.
  if (noCover) {
    check.Fault(kNoCover, XGrid1);
  } else if (covered < surcharge::kYearDays) {
    check.Fault(kNotWholeYear, XGrid1);
  } else if (!badFund.empty()) {
    check.Fault(surcharge::BadFundMessage(badFund, false), XGrid1);
  }
}

MORVANE_PAGE(TQM2_02)
