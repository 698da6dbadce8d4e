// Section 6 of a real estate worksheet: the roll-over questions, the small
// business 15-year exemption, and the days of the ownership period in which
// the dwelling was not the main residence out of all its days. Next goes to
// the calculation.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtrollover.h"
#include "program/capitalgains/pages/forms/TQCGT_20a.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_20a final : public TQCGT_20aForm {
 public:
  using TQCGT_20aForm::TQCGT_20aForm;

  void FormCreate(TObject*) override { kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance); }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_20a::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_20a::LeaveCheck);
    ShowExemptionBox(Q1CheckBox);
    ShowRollOverBoxes(Boxes());
  }
  void Q2YesCheckBoxClick(TObject*) override { EligibleYesClick(Boxes()); }
  void Q2NoCheckBoxClick(TObject*) override { EligibleNoClick(Boxes()); }
  void Q3YesCheckBoxClick(TObject*) override { AnswerRollOverPair(Q3YesCheckBox, Q3NoCheckBox); }
  void Q3NoCheckBoxClick(TObject*) override { AnswerRollOverPair(Q3NoCheckBox, Q3YesCheckBox); }
  void Q1CheckBoxClick(TObject*) override { ExemptionBoxClick(Q1CheckBox); }

 private:
  TCgtRollOverBoxes Boxes() const { return {Q2YesCheckBox, Q2NoCheckBox, Q3YesCheckBox, Q3NoCheckBox}; }
  void NextClick(TObject*) { CurStep += SectionSixSteps(kind_); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active() || !AssetDescribed()) return;
    CheckRollOver(check, Boxes(), Q1CheckBox);
    const bool notMain = PResNoofDaysEdit1->NumValue() != 0;
    const bool total = PResNoofDaysEdit2->NumValue() != 0;
    if (check.Active() && notMain != total)
      check.Fault("If either principal residence fiel is present, then both must be completed.", PResNoofDaysEdit1);
  }

  int kind_ = 0;
};

MORVANE_PAGE(TQCGT_20a)
