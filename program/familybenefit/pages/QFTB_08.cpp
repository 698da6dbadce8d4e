// Step 21 of the claim: the marital status table. Its periods cover the whole
// year, each "Single", "Widowed" or a spouse by name, with the percentage of
// the benefit split with that spouse where the claimant agreed to split it.

#include <memory>

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_08.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

class TQFTB_08 final : public TQFTB_08Form {
 public:
  using TQFTB_08Form::TQFTB_08Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQFTB_08::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_08::ChildFormClose);
  }
  void XGrid1PicklistDropdown(TObject*, int, int, TStringList& Picklist) override {
    Picklist.Clear();
    Picklist.Add("Single");
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    Picklist.AddStrings(spouses.get());
    Picklist.Add("Widowed");
  }
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    if (Col == kPercentageCol)
      HelpLbl->SetCurrentSection(SingleOrWidowed(XGrid1->Cells(kStatusCol, Row)) ? 5 : 4);
    else
      HelpLbl->SetCurrentSection(Col + 1);
  }
  void XGrid1ExitCell(TObject*, int Col, int Row, int&, int&, bool&) override {
    if (XGrid1->Cells(Col, Row).empty()) return;
    const std::string status = XGrid1->Cells(kStatusCol, Row);
    if (status.empty()) {
      ShowErrorBox("You cannot enter values in this field without first specifying a \"Spouse Name\"");
      XGrid1->SetCells(Col, Row, "");
      return;
    }
    if (Col != kPercentageCol) return;
    if (SingleOrWidowed(status)) {
      ShowErrorBox("Leave this field blank. This field is not relevant for single parent families.");
      XGrid1->SetCells(Col, Row, "");
      return;
    }
    if (!AskYesNoBox(
            "Are you sure you wish to split your FTB entitlement with your spouse?\r\n\r\nBy entering a value in "
            "this field you are indicating that you wish to split your FTB with your spouse during this period. This "
            "will result in a reduction in your entitlement. The other person can claim the balance of the "
            "entitlement. Splitting your FTB entitlement in this manner is only permitted if your family - during "
            "this period - was a blended family or if you have separated from your spouse since this "
            "period.\r\n\r\nNote: The \"Agreed Percentage\" of FTB entitlement referred to here is entirely "
            "different to the \"Shared Care Percentage\" for individual dependants.",
            "Warning"))
      XGrid1->SetCells(Col, Row, "");
  }

 private:
  static constexpr int kStatusCol = 0;
  static constexpr int kPercentageCol = 3;

  static bool SingleOrWidowed(const std::string& status) { return status == "Single" || status == "Widowed"; }

  void ChildFormYesNoClick(TObject*) { CurStep = 22; }
  // A blank table may be left going back; otherwise the periods must be
  // complete and cover the year once, each in order.
  void ChildFormClose(TObject*, bool&) {
    if (ftb::GridRowsBlank(XGrid1) && FrameGoingBack()) return;
    bool valid = ftb::CheckRequiredColumns(XGrid1, "3", true);
    if (valid) valid = ftb::CheckPeriodCoverage(XGrid1, 1, 2, ftb::kYearStart, ftb::kYearEnd, true);
    if (valid) valid = ftb::CheckNoOverlap(XGrid1, 1, 2, true);
    if (valid) valid = ftb::CheckDateOrder(XGrid1, 1, 2, true);
    MayLeavePage = valid;
    if (!valid)
      ftb::ShowInfo("You should complete this table or completly clear this table before moving off this screen.");
  }
};

MORVANE_PAGE(TQFTB_08)
