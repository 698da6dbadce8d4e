#include "program/capitalgains/cgtrollover.h"

#include <initializer_list>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

namespace {

// The pairs that only a roll-over asks.
void OpenDependentPairs(const TCgtRollOverBoxes& boxes, bool open) {
  for (TCheckBox* box : {boxes.AutomaticYes, boxes.AutomaticNo, boxes.ScripYes, boxes.ScripNo})
    if (box != nullptr) box->SetEnabled(open);
}

void Store(TCheckBox* box) {
  if (box->Checked())
    SetFieldChecked(box->Tag);
  else
    SetFieldUnchecked(box->Tag);
}

}  // namespace

void ShowRollOverBoxes(const TCgtRollOverBoxes& boxes) { OpenDependentPairs(boxes, boxes.EligibleYes->Checked()); }

void EligibleYesClick(const TCgtRollOverBoxes& boxes) {
  if (boxes.EligibleYes->Checked()) {
    boxes.EligibleNo->SetChecked(false);
    SetFieldChecked(boxes.EligibleYes->Tag);
    SetFieldUnchecked(boxes.EligibleNo->Tag);
  }
  OpenDependentPairs(boxes, boxes.EligibleYes->Checked());
}

void EligibleNoClick(const TCgtRollOverBoxes& boxes) {
  if (!boxes.EligibleNo->Checked()) return;
  boxes.EligibleYes->SetChecked(false);
  SetFieldUnchecked(boxes.EligibleYes->Tag);
  SetFieldChecked(boxes.EligibleNo->Tag);
  for (TCheckBox* box : {boxes.AutomaticYes, boxes.AutomaticNo, boxes.ScripYes, boxes.ScripNo}) {
    if (box == nullptr) continue;
    box->SetChecked(false);
    SetFieldUnchecked(box->Tag);
    box->SetEnabled(false);
  }
}

void ShowExemptionBox(TCheckBox* exemption) {
  // Open for an active asset: a show that ran before the instance was loaded
  // must not leave it closed.
  const bool active = IsActiveAssetCode(GetFieldStr(cgt::kAssetTypeField));
  exemption->SetEnabled(active);
  if (!active) exemption->SetChecked(false);
}

void ExemptionBoxClick(TCheckBox* exemption) { Store(exemption); }

void CheckRollOver(TLeaveCheck& check, const TCgtRollOverBoxes& boxes, TCheckBox* exemption) {
  const bool eligibleAnswered = boxes.EligibleYes->Checked() || boxes.EligibleNo->Checked();
  TDateTime event = 0;
  const bool dated = ReadTypedDate(GetFieldStr(cgt::kEventDateField), event);
  if (check.Active() && !eligibleAnswered && dated)
    check.Fault("You must advise if the gain or loss for this event can be deferred", boxes.EligibleYes);
  if (check.Active() && boxes.EligibleYes->Checked() && !boxes.AutomaticYes->Checked() && !boxes.AutomaticNo->Checked())
    check.Fault("You must select either 'Yes' or 'No'.", boxes.AutomaticYes);
  if (check.Active() && boxes.ScripYes != nullptr && boxes.EligibleYes->Checked() && !boxes.ScripYes->Checked() &&
      !boxes.ScripNo->Checked())
    check.Fault("You must select either 'Yes' or 'No'.", boxes.ScripYes);
  if (check.Active() && exemption->Checked() && !IsActiveAssetCode(GetFieldStr(cgt::kAssetTypeField)))
    check.Fault("Asset must be of an Active type to claim 15 year active asset exemption.", exemption);
}

bool AssetDescribed() { return !Trim(GetFieldStr(CurrentRecordFirst)).empty(); }

int SectionSixSteps(int kind) {
  if (kind == 454 || kind == 455 || kind == 458 || kind == 461) return 1;
  const auto holds = [](int field) {
    const TStringList* list = GetFieldLst(field);
    return list != nullptr && list->Count() > 0;
  };
  return holds(cgt::kReceiptsField) || holds(1193) ? 1 : 2;
}
