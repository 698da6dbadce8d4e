// Item 13: the payment summaries of personal services income, one row each
// (list 466). Next adds the gross payments and the tax withheld up by the
// type of payment: V into 131 and 388, N into 157 and 389, S into 261 and
// 390; a row of any other type adds nothing. A row that names a payer's ABN
// needs every other column.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/pages/forms/TQPSI_11.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

namespace {

constexpr int kTypeCol = 2;
constexpr int kGrossCol = 3;
constexpr int kTaxCol = 4;

// The totals of one type of payment: its letter, the gross payments' field
// and the tax withheld's field.
struct TPaymentType {
  char Letter;
  int GrossField;
  int TaxField;
};
constexpr TPaymentType kPaymentTypes[] = {{'V', 131, 388}, {'N', 157, 389}, {'S', 261, 390}};

// A cell read as a number, 0 when it holds none.
long double CellNumber(const std::string& text) { return StrToRealDef(FilterChars(text, AmountChars()), 0); }

}  // namespace

class TQPSI_11 final : public TQPSI_11Form {
 public:
  using TQPSI_11Form::TQPSI_11Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQPSI_11::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQPSI_11::LeaveCheck);
    YellowBoxLbl->SetCurrentSection(1);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(YellowBoxLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

void TQPSI_11::NextClick(TObject*) {
  for (const TPaymentType& type : kPaymentTypes) {
    ClearField(type.GrossField);
    ClearField(type.TaxField);
    SetFieldKind(type.TaxField, fkCents);
  }
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string typeText = Trim(XGrid1->Cells(kTypeCol, row));
    const char letter = typeText.empty() ? 'Z' : typeText[0];
    for (const TPaymentType& type : kPaymentTypes) {
      if (type.Letter != letter) continue;
      SetFieldVal(type.GrossField, GetFieldVal(type.GrossField, false) + CellNumber(XGrid1->Cells(kGrossCol, row)),
                  false);
      SetFieldVal(type.TaxField, GetFieldVal(type.TaxField, false) + CellNumber(XGrid1->Cells(kTaxCol, row)), false);
    }
  }
  ++CurStep;
}

void TQPSI_11::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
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
