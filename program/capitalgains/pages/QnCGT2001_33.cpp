// The reversal of the small business roll-over: a change that happened to a
// replacement asset, one asset a worksheet. The event is J2 or J3, the gain
// entered decides whether the event goes to the choice table. The roll-over
// question of the asset worksheets stays hidden here; its boxes keep their
// rules.

#include <initializer_list>

#include "program/capitalgains/cgtcombos.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_33.h"
#include "program/capitalgains/pages/specialeventpage.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"

class TQCGT_33 final : public TCgtNetAmountEventPage<TQCGT_33Form> {
 public:
  using TCgtNetAmountEventPage::TCgtNetAmountEventPage;

  void FormShow(TObject*) override;
  void EventComboBoxChange(TObject*) override;
  void RollOverYesClick(TObject*) override;
  void RollOverNoClick(TObject*) override;
  void AutomaticYesClick(TObject*) override { TickPairBox(AutomaticYes, AutomaticNo); }
  void AutomaticNoClick(TObject*) override { TickPairBox(AutomaticNo, AutomaticYes); }

 private:
  // The automatic roll-over is asked only after Yes to the roll-over.
  void EnableAutomatic() {
    AutomaticYes->SetEnabled(RollOverYes->Checked());
    AutomaticNo->SetEnabled(RollOverYes->Checked());
  }
};

void TQCGT_33::FormShow(TObject*) {
  ShowWorksheetPanel();
  ShowStoredEntry(EventComboBox, CodeComboBox, cgt::kEventIndexField, cgt::kEventCodeField);
  for (TControl* c :
       std::initializer_list<TControl*>{RollOverLbl, RollOverYes, RollOverNo, AutomaticLbl, AutomaticYes, AutomaticNo})
    c->Hide();
  EnableAutomatic();
  HookSpecialEvent();
}

void TQCGT_33::EventComboBoxChange(TObject*) {
  const int index = EventComboBox->ItemIndex();
  CodeComboBox->SetItemIndex(index);
  if (index < 0) return;
  SetFieldInt(cgt::kEventIndexField, index, false);
  SetFieldStr(cgt::kEventCodeField, CodeComboBox->Text(), false);
}

void TQCGT_33::RollOverYesClick(TObject*) {
  TickPairBox(RollOverYes, RollOverNo);
  EnableAutomatic();
}

void TQCGT_33::RollOverNoClick(TObject*) {
  TickPairBox(RollOverNo, RollOverYes);
  if (RollOverNo->Checked()) {
    AutomaticYes->SetChecked(false);
    AutomaticNo->SetChecked(false);
  }
  EnableAutomatic();
}

MORVANE_PAGE(TQCGT_33)
