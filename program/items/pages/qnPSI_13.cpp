// Item 13: the deductions against personal services income, one a row (list
// 380), each of category A (payments to associates for principal work, into
// 284) or O (other deductions, into 372). A row with a description needs its
// category and amount.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_13.h"
#include "program/items/pages/psipages.h"

class TQPSI_13 final : public TPsiGridPage<TQPSI_13Form> {
 public:
  using TPsiGridPage::TPsiGridPage;

  // Older returns may hold the table's field as an amount.
  void ChildFormCreate(TObject*) override { GuardFieldKind(items::kPsiDeductionsField, fkList); }

 private:
  static constexpr int kCategoryCol = 1;
  static constexpr int kPsiDeductionAmountCol = 2;

  void AddRows() override;
  void CheckRows(TLeaveCheck& check) override;
};

void TQPSI_13::AddRows() {
  ClearField(items::kPsiAssociatesField);
  ClearField(items::kPsiOtherDeductions);
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string category = Trim(XGrid1->Cells(kCategoryCol, row));
    const char letter = category.empty() ? 'Z' : category[0];
    const int field = letter == 'A' ? items::kPsiAssociatesField : letter == 'O' ? items::kPsiOtherDeductions : 0;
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
