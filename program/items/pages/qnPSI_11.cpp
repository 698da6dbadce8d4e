// Item 13: the payment summaries of personal services income, one row each
// (list 466). Next adds the gross payments and the tax withheld up by the
// type of payment: V into 131 and 388, N into 157 and 389, S into 261 and
// 390; a row of any other type adds nothing. A row that names a payer's ABN
// needs every other column.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_11.h"
#include "program/items/pages/psipages.h"

class TQPSI_11 final : public TPsiGridPage<TQPSI_11Form> {
 public:
  using TPsiGridPage::TPsiGridPage;

 private:
  static constexpr int kPsiTypeCol = 2;
  static constexpr int kGrossCol = 3;
  static constexpr int kPsiTaxCol = 4;

  // The totals of one type of payment: its letter, the gross payments' field
  // and the tax withheld's field.
  struct TPsiPaymentType {
    char Letter;
    int GrossField;
    int TaxField;
  };
  static constexpr TPsiPaymentType kPsiPaymentTypes[] = {{'V', 131, 388}, {'N', 157, 389}, {'S', 261, 390}};

  void AddRows() override;
  void CheckRows(TLeaveCheck& check) override;
};

void TQPSI_11::AddRows() {
  for (const TPsiPaymentType& type : kPsiPaymentTypes) {
    ClearField(type.GrossField);
    ClearField(type.TaxField);
    SetFieldKind(type.TaxField, fkCents);
  }
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string typeText = Trim(XGrid1->Cells(kPsiTypeCol, row));
    const char letter = typeText.empty() ? 'Z' : typeText[0];
    for (const TPsiPaymentType& type : kPsiPaymentTypes) {
      if (type.Letter != letter) continue;
      SetFieldVal(type.GrossField, GetFieldVal(type.GrossField, false) + CellAmount(kGrossCol, row), false);
      SetFieldVal(type.TaxField, GetFieldVal(type.TaxField, false) + CellAmount(kPsiTaxCol, row), false);
    }
  }
}

void TQPSI_11::CheckRows(TLeaveCheck& check) {
  for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
    if (Trim(XGrid1->Cells(0, row)).empty()) continue;
    for (int col = 1; col < XGrid1->ColCount(); ++col) {
      if (!Trim(XGrid1->Cells(col, row)).empty()) continue;
      check.FaultBox("All columns must be completed", mtError, XGrid1);
      break;
    }
  }
}

MORVANE_PAGE(TQPSI_11)
