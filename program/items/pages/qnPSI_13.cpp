// Item 13: the deductions against personal services income, one a row (list
// 380), each of category A (payments to associates for principal work, into
// 284) or O (other deductions, into 372). A row with a description needs its
// category and amount.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/pages/forms/TQPSI_13.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

namespace {

constexpr int kDeductionsField = 380;
constexpr int kCategoryCol = 1;
constexpr int kAmountCol = 2;
constexpr int kAssociatesField = 284;
constexpr int kOtherField = 372;

long double CellNumber(const std::string& text) { return StrToRealDef(FilterChars(text, AmountChars()), 0); }

}  // namespace

class TQPSI_13 final : public TQPSI_13Form {
 public:
  using TQPSI_13Form::TQPSI_13Form;

  // Older returns may hold the table's field as an amount.
  void ChildFormCreate(TObject*) override { GuardFieldKind(kDeductionsField, fkList); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQPSI_13::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQPSI_13::LeaveCheck);
    YellowBoxLbl->SetCurrentSection(1);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(YellowBoxLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

void TQPSI_13::NextClick(TObject*) {
  ClearField(kAssociatesField);
  ClearField(kOtherField);
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string category = Trim(XGrid1->Cells(kCategoryCol, row));
    const char letter = category.empty() ? 'Z' : category[0];
    const int field = letter == 'A' ? kAssociatesField : letter == 'O' ? kOtherField : 0;
    if (field == 0) continue;
    SetFieldVal(field, GetFieldVal(field, false) + CellNumber(XGrid1->Cells(kAmountCol, row)), false);
  }
  ++CurStep;
}

void TQPSI_13::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
    if (Trim(XGrid1->Cells(0, row)).empty()) continue;
    if (Trim(XGrid1->Cells(kCategoryCol, row)).empty() || Trim(XGrid1->Cells(kAmountCol, row)).empty())
      check.FaultBox("All columns must be completed", mtError, XGrid1);
  }
}

MORVANE_PAGE(TQPSI_13)
