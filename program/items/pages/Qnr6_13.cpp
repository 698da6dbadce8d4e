// Item T4: the policies, one row per policy and period of cover (list 813).
// The page works out each row's offset and the total, the T4 offset (field
// 106), when it opens, when a cell is clicked and on Next; the amount at G
// prevails over the gross premium and the premium reduction. Leaving checks
// each row's fund ID and share. Next goes on to the names of funds that are
// not listed ("OTH") when a policy has one, else to the other tax offsets.

#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/items/fields.h"
#include "program/items/healthrebate.h"
#include "program/items/pages/forms/TQr6_13.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

class TQr6_13 final : public TQr6_13Form {
 public:
  using TQr6_13Form::TQr6_13Form;

  void StoreOwnFields() override;

  // Older returns may hold the policies' field as another kind.
  void ChildFormCreate(TObject*) override { GuardFieldKind(health_rebate::kPolicies, fkList); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQr6_13::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQr6_13::LeaveCheck);
    WorkOutAll();
  }
  void XGrid1Click(TObject*) override;
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override;

 private:
  static constexpr int kOtherFundPage = 5804;

  bool Blank(int col, int row) const { return Trim(XGrid1->Cells(col, row)).empty(); }
  void Empty(int col, int row) {
    if (!XGrid1->Cells(col, row).empty()) XGrid1->SetCells(col, row, "");
  }
  // One row's offset (the cells the calculation rewrites), then the total.
  void WorkOutRow(int row);
  void WorkOutTotal();
  // Field 962 cleared, every row and the total worked out again.
  void WorkOutAll();
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

void TQr6_13::WorkOutRow(int row) {
  health_rebate::TPolicyRow cells;
  for (int col = 0; col < health_rebate::kColumns; ++col) cells[col] = XGrid1->Cells(col, row);
  if (health_rebate::WorkOutPolicyRow(cells)) SetFieldChecked(health_rebate::kOtherFund);
  for (int col : {health_rebate::kEndCol, health_rebate::kOldSchemeCol, health_rebate::kOffsetCol})
    if (XGrid1->Cells(col, row) != cells[col]) XGrid1->SetCells(col, row, cells[col]);
}

void TQr6_13::WorkOutTotal() {
  std::vector<std::string> offsets;
  for (int row = 1; row < XGrid1->RowCount(); ++row) offsets.push_back(XGrid1->Cells(health_rebate::kOffsetCol, row));
  const long double total = health_rebate::PolicyRebateTotal(offsets);
  health_rebate::StorePolicyRebate(total);
  TotalLbl->SetCaption(FloatToStrF(total, ffCurrency, 8, 0));
}

void TQr6_13::WorkOutAll() {
  ClearField(health_rebate::kOtherFund);
  for (int row = 1; row < XGrid1->RowCount(); ++row) WorkOutRow(row);
  WorkOutTotal();
}

void TQr6_13::XGrid1Click(TObject*) {
  const int col = XGrid1->Col();
  const int row = XGrid1->Row();
  TDateTime start = 0;
  TDateTime end = 0;
  if (ReadTypedDate(XGrid1->Cells(health_rebate::kStartCol, row), start) &&
      ReadTypedDate(XGrid1->Cells(health_rebate::kEndCol, row), end) && end < start) {
    MessageDlg("End Date entered is before Start Date, please correct before proceeding", mtError, TMsgDlgButtons{mbOK},
               0);
    XGrid1->SetCells(health_rebate::kEndCol, row, XGrid1->Cells(health_rebate::kStartCol, row));
  }
  WorkOutRow(row);
  WorkOutTotal();
  SelectColumnHelp(HelpLbl, col, 0);
  if (Blank(health_rebate::kStatementCol, row)) return;
  if (col == health_rebate::kGrossCol) {
    ShowMessage("As you have entered an amount shown at G, gross premium is not required.");
    Empty(health_rebate::kGrossCol, row);
    XGrid1->SetCol(health_rebate::kMedicareCol);
  } else if (col == health_rebate::kReductionCol) {
    ShowMessage("As you have entered an amount shown at G, premium reduction amount is not required.");
    Empty(health_rebate::kReductionCol, row);
    XGrid1->SetCol(health_rebate::kOldSchemeCol);
  }
}

// Enter and Tab go one column right, from the offset column to the start of
// the next row (after the last row, row 1); in the last column they do
// nothing.
void TQr6_13::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if ((Key != VK_RETURN && Key != VK_TAB) || Shift.Contains(ssShift)) return;
  const int col = XGrid1->Col();
  if (col == health_rebate::kOffsetCol) {
    XGrid1->SetRow(XGrid1->Row() >= XGrid1->RowCount() - 1 ? 1 : XGrid1->Row() + 1);
    XGrid1->SetCol(health_rebate::kStartCol);
  } else if (col < health_rebate::kOffsetCol) {
    XGrid1->SetCol(col + 1);
  }
  Key = 0;
}

// Nothing is typed into a row before its dates; the amount at G and the
// gross premium exclude each other, G prevailing, and G excludes the premium
// reduction.
void TQr6_13::XGrid1SetEditText(TObject*, int col, int row, const std::string&) {
  if (DateTextEmpty(XGrid1->Cells(health_rebate::kStartCol, row)) &&
      DateTextEmpty(XGrid1->Cells(health_rebate::kEndCol, row))) {
    Empty(col, row);
    return;
  }
  if (!Blank(health_rebate::kStatementCol, row)) {
    Empty(health_rebate::kGrossCol, row);
    Empty(health_rebate::kReductionCol, row);
  }
  if (!Blank(health_rebate::kGrossCol, row)) Empty(health_rebate::kStatementCol, row);
}

void TQr6_13::StoreOwnFields() {
  WorkOutAll();
  TStringList* list = GetFieldLst(health_rebate::kPolicies);
  GridToList(XGrid1, list);
  SetFieldLst(health_rebate::kPolicies, list);
}

void TQr6_13::NextClick(TObject*) {
  StoreOwnFields();
  BuildHealthInsuranceLists();
  MoveToPage(FieldChecked(health_rebate::kOtherFund) ? kOtherFundPage : items::kOtherOffsetsPage);
}

// Every row with a fund ID: a listed code, and a share.
void TQr6_13::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
    const std::string fund = Trim(XGrid1->Cells(health_rebate::kFundCol, row));
    if (fund.empty()) continue;
    if (!IsHealthFundCode(fund)) {
      check.Fault(fund +
                      " is an incorrect Health Fund Identification code.\r"
                      "Please check details of the Health Fund Id and enter the correct code",
                  XGrid1);
    } else if (ParseAmount(XGrid1->Cells(health_rebate::kShareCol, row)) <= 0) {
      check.Fault("You must enter your share %. Valid values are between 1 and 100", XGrid1);
    }
  }
}

MORVANE_PAGE(TQr6_13)
