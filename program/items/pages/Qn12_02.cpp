// Item 16: the deposits and withdrawals, one a row (list 433). Next stores
// the net amount, withdrawn less deposited (negative for a net deposit), in
// 167 and goes on to the next income category.

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ12_02.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQ12_02 final : public TQ12_02Form {
 public:
  using TQ12_02Form::TQ12_02Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ12_02::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kDepositedCol = 1;
  static constexpr int kWithdrawnCol = 2;
  static constexpr int kFarmDepositsNetField = 167;

  void StoreOwnFields() override {
    SetFieldVal(kFarmDepositsNetField, XGrid1->ColumnTotal(kWithdrawnCol) - XGrid1->ColumnTotal(kDepositedCol), true);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(items::kNextCategoryPage);
  }
};

MORVANE_PAGE(TQ12_02)
