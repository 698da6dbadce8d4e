// Item D13: the other deductions, one row each (list 462), whose
// descriptions go to the Corvath, and the election expenses among them.
// An amount cannot be typed before its description, and the page is not
// left, not even going back, while a row lacks its description or its
// amount. When the page goes (its table already stored), the total, not
// rounded, becomes the item's amount, the item's description is the first
// row's (or "See Attachments" for a second row) and the return's totals are
// worked out again.

#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stringtable.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/recalc.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ33_02.h"
#include "program/shell/pagepattern.h"

class TQ33_02 final : public TQ33_02Form {
 public:
  using TQ33_02Form::TQ33_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(46201, "Enter the type of Other Deduction being claimed.");
    RegisterStringResource(46202, "Enter the amount of Other Deduction being claimed. Do not show cents.");
  }
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ33_02::FormClose); }
  void FormDestroy(TObject*) override {
    StoreOwnFields();
    RecalculateTotals();
  }
  void StoreOwnFields() override {
    SetFieldVal(items::kD13AmountField, XGrid1->ColumnTotal(kDeductionAmountCol), true);
    const std::string description =
        Blank(XGrid1, kDescriptionCol, 2) ? Trim(XGrid1->Cells(kDescriptionCol, 1)) : std::string(SeeAttachments);
    SetFieldStr(items::kD13Description, description, true);
  }
  // An amount typed in a row without a description is dropped.
  void XGrid1KeyPress(TObject*, char& Key) override {
    const int row = XGrid1->Row();
    if (XGrid1->Col() != kDeductionAmountCol || !Blank(XGrid1, kDescriptionCol, row)) return;
    Key = 0;
    XGrid1->SetCells(kDeductionAmountCol, row, "");
  }

 private:
  static constexpr int kDescriptionCol = 0;
  static constexpr int kDeductionAmountCol = 1;

  static bool Blank(const TXGrid* grid, int col, int row) { return Trim(grid->Cells(col, row)).empty(); }

  // Every row needs both its description and its amount; the first row that
  // lacks one keeps the page, its empty cell made current.
  void FormClose(TObject*, bool&) {
    TLeaveCheck check(TLeaveCheck::kStopAtFirst, true);
    for (int row = XGrid1->FixedRows(); check.Active() && row < XGrid1->RowCount(); ++row) {
      const bool described = !Blank(XGrid1, kDescriptionCol, row);
      const bool amounted = !Blank(XGrid1, kDeductionAmountCol, row);
      if (amounted && !described) {
        FocusGridCell(XGrid1, kDescriptionCol, row);
        check.FaultBox("Description of claim for other deductions required", mtError);
      } else if (described && !amounted) {
        FocusGridCell(XGrid1, kDeductionAmountCol, row);
        check.FaultBox("Amount of other deductions required", mtError);
      }
    }
  }
};

MORVANE_PAGE(TQ33_02)
