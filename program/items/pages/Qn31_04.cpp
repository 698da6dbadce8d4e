// Item D11: the item 19 foreign pensions and annuities (list 442), each with
// its undeducted purchase price, the only column typed here (in a row that
// has a description). A price above the amount received less the deductions
// claimed is refused at once; Next stores the total as the item's amount and
// goes on to D12.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ31_04.h"
#include "program/items/pages/uppviews.h"
#include "program/shell/pagepattern.h"

class TQ31_04 final : public TQ31_04Form {
 public:
  using TQ31_04Form::TQ31_04Form;

  void ChildFormCreate(TObject*) override {
    upp_view::SizeRowsFromList(XGrid1, items::kForeignPensions, kForeignPensionCells);
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ31_04::NextClick); }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kPriceCol); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    upp_view::KeepInColumn(XGrid1, Key, Shift, kPriceCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    const int row = XGrid1->Row();
    const int net =
        upp_view::WholeCell(XGrid1, kForeignPensionReceivedCol, row) - upp_view::WholeCell(XGrid1, kDeductionsCol, row);
    if (net < upp_view::WholeCell(XGrid1, kPriceCol, row)) {
      MessageDlg("Deductible amount cannot be greater than the amount received less deductions", mtInformation,
                 TMsgDlgButtons{mbOK}, 0);
      XGrid1->SetCells(kPriceCol, row, "");
    }
    XGridTotals1->Invalidate();
  }

 private:
  static constexpr int kForeignPensionCells = 5;
  static constexpr int kForeignPensionReceivedCol = 1;
  static constexpr int kDeductionsCol = 2;
  static constexpr int kPriceCol = 4;

  void StoreOwnFields() override { SetFieldVal(items::kD11AmountField, XGrid1->ColumnTotal(kPriceCol), true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(4801);
  }
};

MORVANE_PAGE(TQ31_04)
