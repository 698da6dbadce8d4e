// Item 13: the summary of personal services income. The page works out the
// total before deductions (not stored) and the net, which may be negative;
// the net is stored in 387 when the page is left.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_14.h"

class TQPSI_14 final : public TQPSI_14Form {
 public:
  using TQPSI_14Form::TQPSI_14Form;

  void FormShow(TObject*) override {
    long double total = 0;
    for (int field : kIncomeFields) total += GetFieldVal(field, true);
    long double net = total;
    for (int field : kDeductionFields) net -= GetFieldVal(field, true);
    TotalEdit->SetNumValue(total);
    Edit387->SetNumValue(net);
  }

 private:
  static constexpr int kIncomeFields[] = {131, 157, 261, 264};
  static constexpr int kDeductionFields[] = {284, 372};
};

MORVANE_PAGE(TQPSI_14)
