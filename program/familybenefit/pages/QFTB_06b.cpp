// Step 20 of the claim: the marital history of a claimant with one spouse:
// a spouse on 1 July 2000, a separation or widowhood since, a blended family.
// The answers to the last two live in hidden checks that the radio pairs
// mirror. A spouse all year long in an unblended family needs no marital
// status table.
//
// The blended pair is bound to no field: its No once also wrote field 999,
// which the multiple-birth radios write too, so that a dependant of a
// multiple birth showed the blended question answered No before it was asked.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_06b.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

class TQFTB_06b final : public TQFTB_06bForm {
 public:
  using TQFTB_06bForm::TQFTB_06bForm;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_06b::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_06b::CloseProc);
    // The pairs show the hidden checks; setting them mirrors nothing back.
    setting_ = true;
    if (CheckBox1253->Checked())
      RadioButton3->SetChecked(true);
    else if (CheckBox1255->Checked())
      RadioButton4->SetChecked(true);
    if (CheckBox1254->Checked())
      RadioButton5->SetChecked(true);
    else if (CheckBox1256->Checked())
      RadioButton6->SetChecked(true);
    setting_ = false;
  }
  void RadioClick(TObject*) override {
    if (setting_) return;
    CheckBox1253->SetChecked(RadioButton3->Checked());
    CheckBox1255->SetChecked(RadioButton4->Checked());
    CheckBox1254->SetChecked(RadioButton5->Checked());
    CheckBox1256->SetChecked(RadioButton6->Checked());
  }

 private:
  void ChildFormYesNoClick(TObject*) {
    if (!MayLeavePage) return;
    if (RadioButton6->Checked() && RadioButton4->Checked() && RadioButton1->Checked()) {
      if (TStringList* table = GetFieldLst(ftb::kMaritalStatusField)) table->Clear();
      CurStep = 22;
      return;
    }
    CurStep = 21;
  }
  void CloseProc(TObject*, bool&) {
    TLeaveCheck check = ftb::ClaimCheck();
    if (!check.Active()) return;
    FrameWnd->SavePageToStore();
    const bool answered = (RadioButton1->Checked() || RadioButton2->Checked()) &&
                          (RadioButton3->Checked() || RadioButton4->Checked()) &&
                          (RadioButton5->Checked() || RadioButton6->Checked());
    if (!answered) check.Fault("Please make a selection from each radio button pair before moving on.");
  }

  bool setting_ = false;
};

MORVANE_PAGE(TQFTB_06b)
