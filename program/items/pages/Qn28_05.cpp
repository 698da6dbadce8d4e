// Item D12: the table of contributions (list 574) and the deduction allowed.
// The deduction is worked out when the page is shown, when a cell is
// clicked (once the row's date is in the year), on Enter or Tab in the
// amount column and when the page is left; it fills the claimed column and
// the return's fund name, policy number and deduction. Leaving, also going
// back, needs every date in the year and every started row complete.

#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ28_05.h"
#include "program/items/superdeduction.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

class TQ28_05 final : public TQ28_05Form {
 public:
  using TQ28_05Form::TQ28_05Form;

  void FormShow(TObject*) override {
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ28_05::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TQ28_05::NextClick);
    WorkOut();
  }
  void XGrid1Click(TObject*) override {
    if (DateCheck(XGrid1->Row())) WorkOut();
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    const bool onward = Key == VK_RETURN || (Key == VK_TAB && !Shift.Contains(ssShift));
    if (onward && XGrid1->Col() == kAmountCol) WorkOut();
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  enum TColumn { kDateCol = 0, kFundCol = 1, kPolicyCol = 2, kAmountCol = 3, kClaimedCol = 4 };

  static constexpr const char* kOutsideYear = "Date of Last Contribution must be within current year.";

  static bool Present(const std::string& cell) { return !Trim(cell).empty(); }

  void NextClick(TObject*) { MoveToPage(kD12NextItemPage); }
  void LeaveCheck(TObject*, bool&);
  // The deduction of the table into its claimed column, its label and the return.
  void WorkOut();
  // A row's date, when it is a date, must lie in the year: else a message,
  // the date moved to the nearer end of the year, and false.
  bool DateCheck(int row);
  // The first message of the completeness tests that a row fails, empty when
  // it passes.
  std::string Incomplete(int row) const;
};

void TQ28_05::WorkOut() {
  std::vector<TD12Row> rows;
  for (int row = 1; row < XGrid1->RowCount(); ++row)
    rows.push_back({XGrid1->Cells(kDateCol, row), XGrid1->Cells(kFundCol, row), XGrid1->Cells(kPolicyCol, row),
                    XGrid1->Cells(kAmountCol, row)});
  const TD12Deduction deduction = WorkOutD12Deduction(rows);
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const auto& share = deduction.Claimed[static_cast<std::size_t>(row - 1)];
    XGrid1->SetCells(kClaimedCol, row, share ? D12ClaimText(*share) : std::string());
  }
  DeductionLbl->SetCaption(FloatToStrF(deduction.Allowed, ffCurrency, 8, 0));
  StoreD12Deduction(deduction);
  XGrid1->Invalidate();
}

bool TQ28_05::DateCheck(int row) {
  TDateTime date = 0;
  if (!ReadTypedDate(XGrid1->Cells(kDateCol, row), date)) return true;
  const char* bound = nullptr;
  if (date < D12YearStart())
    bound = "01/07/2000";
  else if (date > D12YearEnd())
    bound = "30/06/2001";
  if (bound == nullptr) return true;
  MessageDlg(kOutsideYear, mtInformation, TMsgDlgButtons{mbOK}, 0);
  XGrid1->SetCells(kDateCol, row, bound);
  return false;
}

std::string TQ28_05::Incomplete(int row) const {
  const bool date = Present(XGrid1->Cells(kDateCol, row));
  const bool fund = Present(XGrid1->Cells(kFundCol, row));
  const bool policy = Present(XGrid1->Cells(kPolicyCol, row));
  const bool amount = Present(XGrid1->Cells(kAmountCol, row));
  if (!date && (fund || policy || amount)) return "Date of last contribution must be completed";
  if (!fund && (date || policy || amount)) return "Name of fund or RSA must be completed";
  if (!policy && (date || fund || amount)) return "Policy number must be completed";
  if (!amount && (date || fund || policy)) return "Amount paid must be completed";
  return {};
}

// Runs also while the frame goes back: a date outside the year or a row
// left half done keeps the page either way.
void TQ28_05::LeaveCheck(TObject*, bool&) {
  WorkOut();
  MayLeavePage = true;
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    if (DateCheck(row)) continue;
    FocusGridCell(XGrid1, kDateCol, row);
    MayLeavePage = false;
    return;
  }
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string fault = Incomplete(row);
    if (fault.empty()) continue;
    MessageDlg(fault, mtError, TMsgDlgButtons{mbOK}, 0);
    FocusGridCell(XGrid1, XGrid1->Col(), row);
    MayLeavePage = false;
    return;
  }
  PageNextHook = TChildFormEvent(this, &TQ28_05::NextClick);
}

MORVANE_PAGE(TQ28_05)
