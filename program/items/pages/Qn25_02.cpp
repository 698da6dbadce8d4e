// Item D5: the Financial Institutions Duty, government duty tax and debits
// tax, one row each (list 452). Next stores the table's total (unrounded)
// and the item's amount, the rounded sum of that total and the other
// deductions' total, and goes on to the other deductions.

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ25_02.h"
#include "program/shell/pagepattern.h"

class TQ25_02 final : public TQ25_02Form {
 public:
  using TQ25_02Form::TQ25_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(45201, "Enter a description of the deduction.");
    RegisterStringResource(45202,
                           "Enter the amount of expense you are claiming for Financial Institutions Duty (FID), "
                           "government duty tax (GDT) or debits tax deductions charged to your account.");
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ25_02::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void StoreOwnFields() override {
    SetFieldVal(items::kDutyTotalField, XGrid1->ColumnTotal(1), true);
    SetFieldVal(items::kD5AmountField,
                RoundWhole(GetFieldVal(items::kDutyTotalField, false) + GetFieldVal(items::kOtherTotalField, false)),
                true);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(4003);
  }
};

MORVANE_PAGE(TQ25_02)
