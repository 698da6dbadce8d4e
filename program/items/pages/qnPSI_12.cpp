// Item 13: other personal services income, one payer a row (list 474). Next
// stores the total of the gross amounts in 264. A row with a payer's name
// needs its amount.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/pages/forms/TQPSI_12.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

class TQPSI_12 final : public TQPSI_12Form {
 public:
  using TQPSI_12Form::TQPSI_12Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQPSI_12::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQPSI_12::LeaveCheck);
    YellowBoxLbl->SetCurrentSection(1);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(YellowBoxLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kOtherIncomeTotal[] = {{1, 264}};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kOtherIncomeTotal, false); }
  void NextClick(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row)
      if (!Trim(XGrid1->Cells(0, row)).empty() && Trim(XGrid1->Cells(1, row)).empty())
        check.FaultBox("All columns must be completed", mtError, XGrid1);
  }
};

MORVANE_PAGE(TQPSI_12)
