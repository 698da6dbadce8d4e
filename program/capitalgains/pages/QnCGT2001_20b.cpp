// Section 6 of a shares or units worksheet: the roll-over questions with the
// scrip-for-scrip roll-over, and the small business 15-year exemption. An
// automatic roll-over is no scrip-for-scrip roll-over and the other way
// round. Next goes to the non-assessable payments worksheet when receipts
// were entered, else to the calculation.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtrollover.h"
#include "program/capitalgains/pages/forms/TQCGT_20b.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_20b final : public TQCGT_20bForm {
 public:
  using TQCGT_20bForm::TQCGT_20bForm;

  void FormCreate(TObject*) override { kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance); }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_20b::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_20b::LeaveCheck);
    ShowExemptionBox(Q1CheckBox);
    ShowRollOverBoxes(Boxes());
  }
  void Q2YesCheckBoxClick(TObject*) override { EligibleYesClick(Boxes()); }
  void Q2NoCheckBoxClick(TObject*) override { EligibleNoClick(Boxes()); }
  void Q3YesCheckBoxClick(TObject*) override {
    AnswerRollOverPair(Q3YesCheckBox, Q3NoCheckBox);
    if (Q3YesCheckBox->Checked()) ScripforScripNoCheckBox->SetChecked(true);
  }
  void Q3NoCheckBoxClick(TObject*) override { AnswerRollOverPair(Q3NoCheckBox, Q3YesCheckBox); }
  void ScripforScripYesCheckBoxClick(TObject*) override {
    AnswerRollOverPair(ScripforScripYesCheckBox, ScripforScripNoCheckBox);
    if (ScripforScripYesCheckBox->Checked()) Q3NoCheckBox->SetChecked(true);
  }
  void ScripforScripNoCheckBoxClick(TObject*) override {
    AnswerRollOverPair(ScripforScripNoCheckBox, ScripforScripYesCheckBox);
  }
  void Q1CheckBoxClick(TObject*) override { ExemptionBoxClick(Q1CheckBox); }

 private:
  TCgtRollOverBoxes Boxes() const {
    return {Q2YesCheckBox,          Q2NoCheckBox, Q3YesCheckBox, Q3NoCheckBox, ScripforScripYesCheckBox,
            ScripforScripNoCheckBox};
  }
  void NextClick(TObject*) { CurStep += SectionSixSteps(kind_); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active() || !AssetDescribed()) return;
    CheckRollOver(check, Boxes(), Q1CheckBox);
  }

  int kind_ = 0;
};

MORVANE_PAGE(TQCGT_20b)
