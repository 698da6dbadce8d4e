// Other capital receipts, CGT event H2: one receipt a worksheet. The gain
// and the loss are worked out from the proceeds and the incidental costs on
// every change.
//
// The proceeds decide whether the event goes to the choice table, and so
// does a loss that shows: with the proceeds left blank and costs entered the
// page shows a loss of the costs, which would otherwise never reach the
// choice table.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_36.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"

namespace {

// An amount of an edit, a typed zero counted as nothing.
long double EditAmount(TTaxEdit* edit) {
  const long double value = edit->NumValue();
  return value > EnteredZero ? value : 0;
}

}  // namespace

class TQCGT_36 final : public TQCGT_36Form {
 public:
  using TQCGT_36Form::TQCGT_36Form;

  void FormCreate(TObject*) override { OpenAssetWorksheet(TCgtWorksheetOpen::kNewInstance); }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_36::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TQCGT_36::NextClick);
  }
  // The description, the date, the proceeds and the costs share it.
  void ProceedsEditChange(TObject*) override {
    long double gain = EditAmount(ProceedsEdit) - EditAmount(CostsEdit);
    long double loss = 0;
    if (gain < 0) {
      loss = -gain;
      gain = 0;
    }
    GainEdit->SetNumValue(gain);
    LossEdit->SetNumValue(loss);
  }

 private:
  void NextClick(TObject*) { EndCgtSpecialEvent(EditAmount(ProceedsEdit) > 0 || EditAmount(LossEdit) > 0); }
  void LeaveCheck(TObject*, bool&) {
    CheckCgtSpecialEvent(DescEdit, GainEdit, EditAmount(GainEdit) > 0 || EditAmount(LossEdit) > 0,
                         "Please enter a description for this receipt.", ProceedsEdit);
    PageNextHook = TChildFormEvent(this, &TQCGT_36::NextClick);
  }
};

MORVANE_PAGE(TQCGT_36)
