// Item 13: the deductions against personal services income, one a row (list
// 380), each of category A (payments to associates for principal work, into
// 284) or O (other deductions, into 372). A row with a description needs its
// category and amount.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_13.h"
#include "program/items/pages/psipages.h"

namespace {

constexpr int kDeductionsField = 380;
constexpr int kCategoryCol = 1;
constexpr int kPsiDeductionAmountCol = 2;
constexpr int kAssociatesField = 284;
constexpr int kOtherField = 372;

}  // namespace

class TQPSI_13 final : public TPsiGridPage<TQPSI_13Form> {
 public:
  using TPsiGridPage::TPsiGridPage;

  // Older returns may hold the table's field as an amount.
  void ChildFormCreate(TObject*) override { GuardFieldKind(kDeductionsField, fkList); }

 private:
  void AddRows() override;
  void CheckRows(TLeaveCheck& check) override;
};

void TQPSI_13::AddRows() {
  ClearField(kAssociatesField);
  ClearField(kOtherField);
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string category = Trim(XGrid1->Cells(kCategoryCol, row));
    const char letter = category.empty() ? 'Z' : category[0];
    const int field = letter == 'A' ? kAssociatesField : letter == 'O' ? kOtherField : 0;
    if (field == 0) continue;
    SetFieldVal(field, GetFieldVal(field, false) + CellAmount(kPsiDeductionAmountCol, row), false);
  }
}

void TQPSI_13::CheckRows(TLeaveCheck& check) {
  for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
    if (Trim(XGrid1->Cells(0, row)).empty()) continue;
    if (Trim(XGrid1->Cells(kCategoryCol, row)).empty() || Trim(XGrid1->Cells(kPsiDeductionAmountCol, row)).empty())
      check.FaultBox("All columns must be completed", mtError, XGrid1);
  }
}

MORVANE_PAGE(TQPSI_13)
