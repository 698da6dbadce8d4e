// Section 6 of a shares or units worksheet: the roll-over questions with the
// scrip-for-scrip roll-over, and the small business 15-year exemption. An
// automatic roll-over is no scrip-for-scrip roll-over and the other way
// round. Next goes to the non-assessable payments worksheet when receipts
// were entered, else to the calculation.

#include "program/capitalgains/pages/forms/TQCGT_20b.h"
#include "program/capitalgains/pages/rolloverpage.h"

class TQCGT_20b final : public TRollOverPage<TQCGT_20bForm> {
 public:
  using TRollOverPage::TRollOverPage;

  void Q3YesCheckBoxClick(TObject* Sender) override {
    TRollOverPage::Q3YesCheckBoxClick(Sender);
    if (Q3YesCheckBox->Checked()) ScripforScripNoCheckBox->SetChecked(true);
  }
  void ScripforScripYesCheckBoxClick(TObject*) override {
    TickPairBox(ScripforScripYesCheckBox, ScripforScripNoCheckBox, TPairAnswer::kStored);
    if (ScripforScripYesCheckBox->Checked()) Q3NoCheckBox->SetChecked(true);
  }
  void ScripforScripNoCheckBoxClick(TObject*) override {
    TickPairBox(ScripforScripNoCheckBox, ScripforScripYesCheckBox, TPairAnswer::kStored);
  }

 protected:
  TCgtRollOverBoxes Boxes() const override {
    return {Q2YesCheckBox,          Q2NoCheckBox, Q3YesCheckBox, Q3NoCheckBox, ScripforScripYesCheckBox,
            ScripforScripNoCheckBox};
  }
};

MORVANE_PAGE(TQCGT_20b)
