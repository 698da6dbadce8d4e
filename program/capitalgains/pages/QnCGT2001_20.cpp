// Section 6 of an asset worksheet (personal use and collectables,
// intellectual rights, leases, other assets): whether the gain or loss may
// be rolled over, whether automatically, and the small business 15-year
// exemption, which collectables and personal use assets do not ask. Next
// goes to the non-assessable payments worksheet when receipts were entered,
// else to the calculation.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtrollover.h"
#include "program/capitalgains/pages/forms/TQCGT_20.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

namespace {
constexpr int kPersonalUseKind = 455;
}  // namespace

class TQCGT_20 final : public TQCGT_20Form {
 public:
  using TQCGT_20Form::TQCGT_20Form;

  void FormCreate(TObject*) override {
    kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    const bool personalUse = kind_ == kPersonalUseKind;
    QuestionLbl->SetCurrentSection(personalUse ? 2 : 1);
    Q1CheckBox->SetVisible(!personalUse);
    ExemptionLbl->SetVisible(!personalUse);
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_20::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_20::LeaveCheck);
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
  }

  int kind_ = 0;
};

MORVANE_PAGE(TQCGT_20)
