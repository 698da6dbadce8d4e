// A page whose leave check tests, in order: a payer's name (ShowMessage), an
// amount (an error box) and every grid row with an amount for its
// description. At 1701 it stops at the first fault, at 1702 it reads all,
// at 1703 it runs also while the frame goes back.

#include "program/items/tests/pages/forms/TTestCheckPage.h"
#include "program/shell/pagepattern.h"

class TTestCheckPage final : public TTestCheckPageForm {
 public:
  using TTestCheckPageForm::TTestCheckPageForm;

  void FormShow(TObject*) override {
    if (index_ == 0) index_ = CurPageIndex;
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TTestCheckPage::FormClose);
  }

  void FormClose(TObject*, bool&) {
    TLeaveCheck check(index_ == 1702 ? TLeaveCheck::kReadAll : TLeaveCheck::kStopAtFirst, index_ == 1703);
    if (check.Active() && Trim(NameEdit->Text()).empty()) check.Fault("Please enter the payer's name.", NameEdit);
    if (check.Active() && Trim(AmountEdit->Text()).empty())
      check.FaultBox("Please enter the amount. If zero then enter 0", mtError, AmountEdit);
    for (int row = 1; row < XGrid1->RowCount(); ++row)
      if (check.Active() && Trim(XGrid1->Cells(0, row)).empty() && !Trim(XGrid1->Cells(1, row)).empty())
        check.FaultAtCell("Description of the amount required", XGrid1, 0, row);
  }

 private:
  int index_ = 0;  // the page index the page was made for
};

MORVANE_PAGE(TTestCheckPage)
