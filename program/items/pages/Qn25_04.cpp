// Item D5: the other work related deductions, one row each (list 453), and
// their depreciation: typed here, or worked out asset by asset on the
// depreciation worksheets (kind 10), whose total then stands in the edit,
// read-only. The total claimed is shown as the table and the edit change.
// Next stores the other deductions' total and the item's amount and shows
// that amount.

#include <string>

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ25_04.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

class TQ25_04 final : public TQ25_04Form {
 public:
  using TQ25_04Form::TQ25_04Form;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override {
    refresh_allowed_ = true;
    RefreshTotal();
    PageNextHook = TChildFormEvent(this, &TQ25_04::NextClick);
  }
  void XGrid1Click(TObject*) override { RefreshTotal(); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }
  void edDepreciationChange(TObject*) override { RefreshTotal(); }
  void edDepreciationMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) override {
    if (Button == mbRight) DepnButtonClick(Sender);
  }
  void DepnButtonClick(TObject*) override {
    depreciation::EnterDepreciationBlock(edDepreciation, depreciation::kWorkKind);
  }

 private:
  static constexpr int kSummaryPage = 4013;

  void RefreshTotal() {
    if (!refresh_allowed_) return;
    const long double total = RoundWhole(XGrid1->ColumnTotal(1) + 0.49L + edDepreciation->NumValue());
    TotalLbl->SetCaption(FormatFloat("0", total));
  }
  void StoreOwnFields() override {
    SetFieldVal(items::kOtherTotalField, XGrid1->ColumnTotal(1) + edDepreciation->NumValue(), true);
    SetFieldVal(
        items::kD5AmountField,
        RoundWhole(GetFieldVal(items::kDutyTotalField, false) + GetFieldVal(items::kOtherTotalField, false) + 0.49L),
        true);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(kSummaryPage);
  }

  bool refresh_allowed_ = false;
};

void TQ25_04::FormCreate(TObject*) {
  RegisterStringResource(45301, "Enter the type of Other Deduction being claimed.");
  RegisterStringResource(45302, "Enter the amount of Other Deduction being claimed.");
  CurrentDepreciationKind = 0;
  RollUpWorksheets(depreciation::kWorkKind);
  edDepreciation->ReadOnly = WorkDepreciationEntered;
}

MORVANE_PAGE(TQ25_04)
