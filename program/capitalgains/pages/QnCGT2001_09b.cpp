// Section 8 of the worksheet of an interest in a trust other than a unit
// trust: the gain or loss of another CGT event that happened to the
// interest, entered as the taxpayer worked it out, by method (indexed,
// discount, other) or as a loss, with the event, the asset type and the
// roll-over answers. The event decides which amounts and answers are open;
// the choice table reads the amounts.

#include <initializer_list>
#include <span>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtcombos.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtrollover.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_09b.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"
#include "program/shell/typeahead.h"

class TQCGT_09b final : public TCgtEventListPage<TQCGT_09bForm> {
 public:
  using TCgtEventListPage::TCgtEventListPage;

  void StoreOwnFields() override;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override;
  void CGTEventTextComboBoxChange(TObject* Sender) override;
  void TypeTextComboBoxChange(TObject* Sender) override { StoreChosenType(Sender); }
  void Q2YesCheckBoxClick(TObject*) override { EligibleYesClick(Boxes()); }
  void Q2NoCheckBoxClick(TObject*) override { EligibleNoClick(Boxes()); }
  void Q3YesCheckBoxClick(TObject*) override { TickPairBox(Q3YesCheckBox, Q3NoCheckBox, TPairAnswer::kStored); }
  void Q3NoCheckBoxClick(TObject*) override { TickPairBox(Q3NoCheckBox, Q3YesCheckBox, TPairAnswer::kStored); }
  void Q1CheckBoxClick(TObject*) override { ExemptionBoxClick(Q1CheckBox); }

 private:
  struct TListEntry {
    const char* Text;
    const char* Code;
  };

  static constexpr TListEntry kTypes[] = {
      {"Active asset - Other asset or CGT event", "OA"},
      {"Non-active asset - Other asset CGT event", "ON"},
  };

  static constexpr TListEntry kEvents[] = {
      {"A1 - disposal of a CGT asset", "A1"},
      {"C2 - cancellation, surrender and similar endings", "C2"},
      {"E1 - creating a trust over a CGT asset", "E1"},
      {"E2 - transferring a CGT asset to a trust", "E2"},
      {"E3 - converting a trust to a unit trust", "E3"},
      {"E4 - capital payment for trust interest", "E4"},
      {"E5 - beneficiary becoming entitled to a trust asset", "E5"},
      {"E6 - disposal to beneficiary to end income right", "E6"},
      {"E7 - disposal to beneficiary to end capital interest", "E7"},
      {"E8 - Disposal by a beneficiary of capital interest", "E8"},
      {"K3 - asset passes to a tax-advantaged entity", "K3"},
      {"K4 - CGT asset starts being trading stock", "K4"},
      {"K5 - special capital loss from a collectable that has fallen in market value", "K5"},
      {"K6 - Pre-CGT shares or trust interest", "K6"},
  };

  static void FillList(TComboBox* texts, TComboBox* codes, std::span<const TListEntry> entries) {
    texts->Items()->Clear();
    codes->Items()->Clear();
    for (const TListEntry& e : entries) {
      texts->Items()->Add(e.Text);
      codes->Items()->Add(e.Code);
    }
    texts->SetItemIndex(0);
    codes->SetItemIndex(0);
  }

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
  // What the event of field 1100 opens and closes.
  void ApplyEventRules();
  TCgtRollOverBoxes Boxes() const { return {Q2YesCheckBox, Q2NoCheckBox, Q3YesCheckBox, Q3NoCheckBox}; }
  long double Amounts() const {
    return SelfCalcIndGainEdit->NumValue() + SelfCalcDisGainEdit->NumValue() + SelfCalcOthGainEdit->NumValue() +
           SelfCalcLossEdit->NumValue();
  }
};

void TQCGT_09b::FormCreate(TObject*) {
  OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
  FillList(TypeTextComboBox, TypeCodeComboBox, kTypes);
  FillList(CGTEventTextComboBox, CGTEventCodeComboBox, kEvents);
  TextLbl1->SetCurrentSection(1);
}

void TQCGT_09b::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  PageNextHook = TChildFormEvent(this, &TQCGT_09b::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_09b::LeaveCheck);
  ShowStoredType();
  ShowStoredEvent();
  ApplyEventRules();
  // The exemption is not claimed on this page.
  Q1CheckBox->SetEnabled(false);
  if (!IsActiveAssetCode(GetFieldStr(cgt::kAssetTypeField))) Q1CheckBox->SetChecked(false);
  ShowRollOverBoxes(Boxes());
}

// Each run starts from all four amounts open, so that an event chosen after
// E4, K5 or K6 opens again what they closed.
void TQCGT_09b::ApplyEventRules() {
  for (TTaxEdit* edit : {SelfCalcIndGainEdit, SelfCalcDisGainEdit, SelfCalcOthGainEdit, SelfCalcLossEdit})
    edit->SetEnabled(true);
  const std::string code = GetFieldStr(cgt::kEventCodeField);
  if (code.empty()) return;
  if (code == "E4" || code == "K6") {
    SelfCalcLossEdit->SetNumValue(0);
    SelfCalcLossEdit->SetEnabled(false);
  } else if (code == "K5") {
    for (TTaxEdit* edit : {SelfCalcIndGainEdit, SelfCalcDisGainEdit, SelfCalcOthGainEdit}) {
      edit->SetNumValue(0);
      edit->SetEnabled(false);
    }
  }
  const bool rollOver = code == "A1" || code == "C2";
  Q2YesCheckBox->SetEnabled(rollOver);
  Q2NoCheckBox->SetEnabled(rollOver);
  // Any other event cannot be rolled over: the page answers No.
  if (!rollOver) Q2NoCheckBox->SetChecked(true);
}

void TQCGT_09b::CGTEventTextComboBoxChange(TObject* Sender) {
  StoreChosenEvent(Sender);
  ApplyEventRules();
}

void TQCGT_09b::StoreOwnFields() {
  if (Amounts() >= 1)
    SetFieldChecked(cgt::kSelfCalculatedField);
  else
    SetFieldUnchecked(cgt::kSelfCalculatedField);
}

void TQCGT_09b::NextClick(TObject*) {
  StoreOwnFields();
  ClearAssetCarry();
  ++CurStep;
}

void TQCGT_09b::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(cgt::kDescriptionField)).empty()) return;
  const long double indexed = SelfCalcIndGainEdit->NumValue();
  const long double discount = SelfCalcDisGainEdit->NumValue();
  const long double other = SelfCalcOthGainEdit->NumValue();
  const long double loss = SelfCalcLossEdit->NumValue();
  const long double total = Amounts();
  const bool event = CGTEventTextComboBox->ItemIndex() >= 0;
  const bool eligibleAnswered = Q2YesCheckBox->Checked() || Q2NoCheckBox->Checked();
  if (check.Active() && !event && total > 0)
    check.Fault("You must select the CGT Event type from the drop down box.", CGTEventTextComboBox);
  if (check.Active() && event && total <= 0)
    check.Fault("You must either enter an amount or delete the selected CGT Event type from the drop down box.",
                CGTEventTextComboBox);
  if (check.Active() && TypeTextComboBox->ItemIndex() < 0 && total > 0)
    check.Fault("You must select the asset type from the drop down box.", TypeTextComboBox);
  if (check.Active() && (indexed != 0 || discount != 0 || other != 0) && loss != 0)
    check.Fault("You cannot enter both a gain and loss in the same worksheet.", SelfCalcLossEdit);
  if (check.Active() && indexed != 0 && other != 0)
    check.Fault("You cannot enter both an indexed gain and a non-indexed/non-discount gain in the same worksheet.",
                SelfCalcIndGainEdit);
  if (check.Active() && discount != 0 && other != 0)
    check.Fault("You cannot enter both a discount gain and a non-indexed/non-discount gain in the same worksheet.",
                SelfCalcDisGainEdit);
  if (check.Active() && !eligibleAnswered && total > 0)
    check.Fault("You must advise if the gain or loss for this event can be deferred", Q2YesCheckBox);
  if (check.Active() && Q2YesCheckBox->Checked() && !Q3YesCheckBox->Checked() && !Q3NoCheckBox->Checked())
    check.Fault("You must select either 'Yes' or 'No'.", Q3YesCheckBox);
}

MORVANE_PAGE(TQCGT_09b)
