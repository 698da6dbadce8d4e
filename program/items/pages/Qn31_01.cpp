// Item D8: the item 7 pensions and annuities (list 408), each with its
// deductible amount, the only column typed here (in a row that has a
// description). A deductible amount above the amount received is refused at
// once; Next stores the total as the item's amount and goes on to D9. The
// button opens the schedule of additional information.

#include "platform/vcl/dialogs.h"
#include "platform/vcl/stringtable.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ31_01.h"
#include "program/items/pages/uppviews.h"
#include "program/shell/pagepattern.h"

class TQ31_01 final : public TQ31_01Form {
 public:
  using TQ31_01Form::TQ31_01Form;

  void FormCreate(TObject*) override {
    RegisterStringResource(40801, "Enter a description of the pension or annuity.");
    upp_view::SizeRowsFromList(XGrid1, items::kPensions, items::kPensionCells);
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ31_01::NextClick); }
  void SpeedButton2Click(TObject*) override { PostShowPage(CurSection * 100 + CurStep + 1); }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kDeductibleCol); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    upp_view::KeepInColumn(XGrid1, Key, Shift, kDeductibleCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    const int row = XGrid1->Row();
    if (upp_view::WholeCell(XGrid1, kPensionReceivedCol, row) < upp_view::WholeCell(XGrid1, kDeductibleCol, row)) {
      MessageDlg("Deductible amount cannot be greater than the amount received", mtInformation, TMsgDlgButtons{mbOK},
                 0);
      XGrid1->SetCells(kDeductibleCol, row, "");
    }
    XGridTotals1->Invalidate();
  }

 private:
  static constexpr int kPensionReceivedCol = 1;
  static constexpr int kDeductibleCol = 3;

  void StoreOwnFields() override { SetFieldVal(items::kD8AmountField, XGrid1->ColumnTotal(kDeductibleCol), true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    CurStep += 3;  // past the section's last step: the next item
  }
};

MORVANE_PAGE(TQ31_01)
