// Section 2 of an asset worksheet: a cost base the taxpayer has worked out
// already, its date, the date the original asset was acquired when the asset
// came from a roll-over, whether it passed from a deceased estate, and cost
// elements 1A, 1B and 1C. The indexed cost base (1A) is open only for an
// asset held from before 21 September 1999.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/cutoverpair.h"
#include "program/capitalgains/pages/forms/TQCGT_11.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

class TQCGT_11 final : public TQCGT_11Form {
 public:
  using TQCGT_11Form::TQCGT_11Form;

  void FormCreate(TObject*) override {
    OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    GuardFieldKind(kDeceasedField, fkInteger);
  }
  void FormShow(TObject*) override;
  void DateofRolloverEditExit(TObject*) override;
  void DeceasedCheckBoxYesClick(TObject*) override { Deceased(DeceasedCheckBoxYes, DeceasedCheckBoxNo, 1); }
  void DeceasedCheckBoxNoClick(TObject*) override { Deceased(DeceasedCheckBoxNo, DeceasedCheckBoxYes, 2); }
  void PreLegalYesCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalYesCheckBox, PreLegalNoCheckBox, TPairAnswer::kStored);
  }
  void PreLegalNoCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalNoCheckBox, PreLegalYesCheckBox, TPairAnswer::kStored);
    if (PreLegalNoCheckBox->Checked()) AssetIndCostBaseEdit->SetEnabled(true);
  }

 private:
  static constexpr int kDeceasedField = 731;

  static bool DateOf(const std::string& text, TDateTime& date) { return ReadTypedDate(text, date); }
  static TDateTime CutOver() { return EncodeDate(1999, 9, 21); }

  void LeaveCheck(TObject*, bool&);
  // The deceased-estate and 11.45am boxes after the roll-over date; true
  // when a roll-over date is present.
  bool SetRolloverBoxes();
  void Deceased(TCheckBox* ticked, TCheckBox* partner, int answer) {
    if (!ticked->Checked()) return;
    partner->SetChecked(false);
    SetFieldInt(kDeceasedField, answer, false);
  }
  void FocusDeceased() {
    if (focusing_ || !DeceasedCheckBoxYes->CanFocus()) return;
    // The move of the focus leaves the roll-over date again.
    focusing_ = true;
    DeceasedCheckBoxYes->SetFocus();
    focusing_ = false;
  }
  // 1A when it is open, else 1B.
  TWinControl* CostBaseFocus() const {
    return AssetIndCostBaseEdit->Enabled() ? static_cast<TWinControl*>(AssetIndCostBaseEdit) : AssetDisCostBaseEdit;
  }

  bool focusing_ = false;
};

void TQCGT_11::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_11::LeaveCheck);
  TDateTime date = 0;
  // 1, 2.
  if ((DateOf(GetFieldStr(cgt::kAcquiredField), date) && date < CutOver()) || FieldChecked(728))
    AssetIndCostBaseEdit->SetEnabled(true);
  if ((DateOf(DateofRolloverEdit->Text(), date) && date < CutOver()) || PreLegalNoCheckBox->Checked())
    AssetIndCostBaseEdit->SetEnabled(true);
  // 3.
  SetRolloverBoxes();
  if (DateOf(DateofRolloverEdit->Text(), date) && date == CutOver()) FocusDeceased();
}

bool TQCGT_11::SetRolloverBoxes() {
  TDateTime rollover = 0;
  const bool present = DateOf(DateofRolloverEdit->Text(), rollover);
  DeceasedCheckBoxYes->SetEnabled(present);
  DeceasedCheckBoxNo->SetEnabled(present);
  if (present) {
    const int answer = GetFieldRounded(kDeceasedField);
    DeceasedCheckBoxYes->SetChecked(answer == 1);
    DeceasedCheckBoxNo->SetChecked(answer == 2);
  } else {
    DeceasedCheckBoxYes->SetChecked(false);
    DeceasedCheckBoxNo->SetChecked(false);
  }
  OpenCutOverPair(DateofRolloverEdit->Text(), PreLegalYesCheckBox, PreLegalNoCheckBox);
  return present;
}

void TQCGT_11::DateofRolloverEditExit(TObject*) {
  TDateTime rollover = 0;
  if (DateOf(DateofRolloverEdit->Text(), rollover) && rollover < CutOver()) AssetIndCostBaseEdit->SetEnabled(true);
  if (SetRolloverBoxes()) FocusDeceased();
}

void TQCGT_11::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(cgt::kDescriptionField)).empty()) return;
  const long double a = AssetIndCostBaseEdit->NumValue();
  const long double b = AssetDisCostBaseEdit->NumValue();
  const long double c = AssetRedCostBaseEdit->NumValue();
  TDateTime rollover = 0, acquired = 0, effective = 0;
  const bool rolled = DateOf(DateofRolloverEdit->Text(), rollover);
  const bool hasAcquired = DateOf(GetFieldStr(cgt::kAcquiredField), acquired);
  const bool hasEffective = DateOf(EffectiveDateEdit->Text(), effective);
  if (check.Active() && rolled && a < EnteredZero && b < EnteredZero)
    check.Fault("You must enter the cost base of the asset at the time of roll-over.", CostBaseFocus());
  if (check.Active() && a > EnteredZero && b == EnteredZero)
    check.Fault("You cannot enter a value of zero. If you do not wish to use the discount method then leave blank.",
                AssetDisCostBaseEdit);
  if (check.Active() && a == EnteredZero && b > EnteredZero)
    check.Fault("You cannot enter a value of zero. If you do not wish to use indexation then leave blank.",
                CostBaseFocus());
  if (check.Active() && rolled && rollover == CutOver() && !PreLegalYesCheckBox->Checked() &&
      !PreLegalNoCheckBox->Checked())
    check.Fault("If acquisition date was 21/09/1999, you must answer Yes or No.", PreLegalYesCheckBox);
  if (check.Active() && rolled && !DeceasedCheckBoxYes->Checked() && !DeceasedCheckBoxNo->Checked())
    check.Fault("If acquisition date is present, you must advise if asset was inherited.", DeceasedCheckBoxNo);
  if (check.Active() && c == 0 && rolled && Trim(GetFieldStr(cgt::kAssetTypeField)) != "P")
    check.Fault("You must enter the reduced cost base of the asset at the time of roll-over.", AssetRedCostBaseEdit);
  if (check.Active() && rolled && hasAcquired && acquired < rollover)
    check.Fault(
        "Check dates.  The date that the asset rolled over was acquired cannot be later than the date you acquired the "
        "asset.",
        DateofRolloverEdit);
  if (check.Active() && a > 0 && (PreLegalYesCheckBox->Checked() || (rolled && rollover > CutOver())))
    check.Fault("Cannot have a Indexed cost base if the date original asset acquired was after 21/09/1999.",
                CostBaseFocus());
  if (check.Active() && (a > 0 || b > 0 || c > 0) && !hasEffective)
    check.Fault("You must enter the effective date of the cost base and reduced cost base.", EffectiveDateEdit);
  if (check.Active() && hasEffective && hasAcquired && acquired > effective)
    check.Fault("The effective date of the cost base cannot be earlier than the date of acquisition.",
                EffectiveDateEdit);
}

MORVANE_PAGE(TQCGT_11)
