// Item C1: the table of early payments (list 509) and the interest on them
// (226), worked out when the page is shown, on every click in the table, on
// Next and once more when the page goes. A click also reports a payment
// date outside the income year or a due date after 30/09/2001, but keeps
// nobody: such rows earn nothing.

#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/stringtable.h"
#include "program/engine/fieldstore.h"
#include "program/items/earlypayments.h"
#include "program/items/pages/forms/TQ45_02.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

class TQ45_02 final : public TQ45_02Form {
 public:
  using TQ45_02Form::TQ45_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(67021,
                           "Enter the date you made your payment, or the date of the notice - whichever is the later.");
    RegisterStringResource(67022, "Enter the Due date of payment.");
    RegisterStringResource(67023, "Enter the amount paid.");
  }
  void FormShow(TObject*) override {
    WorkOut();
    PageNextHook = TChildFormEvent(this, &TQ45_02::NextClick);
  }
  // The frame has stored the table by now: the interest follows it.
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { WorkOut(); }
  void XGrid1Click(TObject*) override {
    // A report moves the current cell, which the grid tells as a click of
    // its own: that one is not reported again.
    if (reporting_) return;
    reporting_ = true;
    try {
      ReportDates(XGrid1->Row());
    } catch (...) {
      reporting_ = false;
      throw;
    }
    reporting_ = false;
    WorkOut();
  }
  void TextLbl2ScreenTag(TObject*, int ScreenTagID, std::string& Tag) override { Tag = GetFieldText(ScreenTagID); }

 private:
  enum TInstalmentColumn { kPaidCol = 0, kDueCol = 1, kInstalmentAmountCol = 2 };

  void NextClick(TObject*) {
    WorkOut();
    MoveToPage(kC1NextItemPage);
  }
  // The interest of the table into 226, and the text that shows it redrawn.
  void WorkOut();
  // A payment date outside the year, else a due date too late: an error box
  // and the cell made current.
  void ReportDates(int row);

  bool reporting_ = false;
};

void TQ45_02::WorkOut() {
  std::vector<TC1Row> rows;
  for (int row = 1; row < XGrid1->RowCount(); ++row)
    rows.push_back(
        {XGrid1->Cells(kPaidCol, row), XGrid1->Cells(kDueCol, row), XGrid1->Cells(kInstalmentAmountCol, row)});
  GuardFieldKind(kC1InterestField, fkCents);
  SetFieldVal(kC1InterestField, C1Interest(rows), true);
  TextLbl2->Invalidate();
}

void TQ45_02::ReportDates(int row) {
  TDateTime date = 0;
  if (ReadTypedDate(XGrid1->Cells(kPaidCol, row), date) &&
      (date < C1FirstPaymentDate() || date > C1LastPaymentDate())) {
    MessageDlg("Date of payment (or issue) must have been during the tax year", mtError, TMsgDlgButtons{mbOK}, 0);
    FocusGridCell(XGrid1, kPaidCol, row);
    return;
  }
  if (ReadTypedDate(XGrid1->Cells(kDueCol, row), date) && date > C1LastDueDate()) {
    MessageDlg("Due Date cannot be later than 30/09/2001", mtError, TMsgDlgButtons{mbOK}, 0);
    FocusGridCell(XGrid1, kDueCol, row);
  }
}

MORVANE_PAGE(TQ45_02)
