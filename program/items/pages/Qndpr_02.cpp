// The depreciation worksheet (step +3 of the depreciation block): one
// depreciable asset per worksheet, chosen in the worksheet list. Every input
// runs the worksheet's rules and its calculation, which fill the computed
// edits; Next goes to the indexation page when a further assessable
// balancing adjustment of an asset acquired before 21/09/1999 is not
// excluded, else to the summary.

#include <cmath>
#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_02.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQdpr_02 final : public TQdpr_02Form {
 public:
  using TQdpr_02Form::TQdpr_02Form;

  void StoreOwnFields() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void edAdjDetailsExit(TObject* Sender) override;
  void cbPrimeCostClick(TObject* Sender) override;
  void CbDimValueClick(TObject* Sender) override;
  void cbNewEffLifeYesClick(TObject* Sender) override;
  void cbNewEffLifeNoClick(TObject* Sender) override;
  void FBAexclYesClick(TObject* Sender) override;
  void FBAexclNoClick(TObject* Sender) override;
  void AssetTypeComboBoxChange(TObject* Sender) override;
  void AssetTypeComboBoxEnter(TObject*) override { typed_.clear(); }
  void AssetTypeComboBoxKeyPress(TObject*, char& Key) override { ComboTypeAhead(AssetTypeComboBox, Key, typed_); }
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);

 private:
  static constexpr long double kEnteredZero = 0.0011L;

  // The effective life as its edit holds it: blank 0, a typed zero the
  // entered-zero marker.
  static long double LifeOf(const std::string& text) {
    const std::string t = Trim(text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const long double value = std::strtold(t.c_str(), &end);
    if (end == t.c_str()) return 0;
    return value == 0 ? kEnteredZero : value;
  }

  static std::string LifeText(long double life) {
    if (life <= 0.001L) return "";
    return FormatFloat("0.###", life);
  }

  // A date that reads as one and lies before 21/09/1999.
  static bool AcquiredBeforeNewRules(const std::string& text) {
    TDateTime date = 0;
    return depreciation::ReadDateText(text, date) && date < EncodeDate(1999, 9, 21);
  }

  // Shows a computed amount in its edit and stores it in its field.
  static void Put(TTaxEdit* edit, int field, long double value) {
    edit->SetNumValue(value);
    SetFieldVal(field, value, false);
  }

  depreciation::TAssetValues Values();
  // The worksheet's calculation into the computed edits and their fields.
  void Recalculate();
  // Makes the other box of a pair unticked when one is ticked.

  std::string typed_;
  bool applying_ = false;
};

void TQdpr_02::FormCreate(TObject*) {
  const int kind = CurrentDepreciationKind;
  FrameWnd->LoadWorksheetInstance(kind, 1);
  SetFieldStr(710, depreciation::kPoolWorksheetName, false);
  FrameWnd->SaveWorksheetInstance(kind, 1);
  FrameWnd->OpenWorksheetList(kind);
  SetCaption(depreciation::KindCaption(kind));
}

void TQdpr_02::FormShow(TObject*) {
  // 1. A life stored as a number becomes text.
  const TFieldKind lifeKind = FieldKind(1120);
  if (lifeKind == fkInteger || lifeKind == fkDollars || lifeKind == fkCents) {
    const long double life = GetFieldVal(1120, false);
    ClearField(1120);
    SetFieldKind(1120, fkShortText);
    edEffLife->SetText(LifeText(life));
  }
  // 2. The pool worksheet has pages of its own.
  if (FrameWnd->CurrentWorksheetNo == 1) {
    // The asset's checks and move do not apply to the pool worksheet.
    PageLeaveCheck.Clear();
    PageNextHook.Clear();
    if (GetFieldVal(depreciation::kPoolElectionField, false) == 1) {
      PostShowPage(PageIndexOf(CurSection, CurStep + depreciation::kPoolStep - depreciation::kWorksheetStep));
    } else {
      ShowMessage("You have not elected to use the low-value pool arrangement");
      PostShowPage(PageIndexOf(CurSection, CurStep + depreciation::kSummaryStep - depreciation::kWorksheetStep));
    }
    return;
  }
  // 3.
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQdpr_02::LeaveCheck);
  depreciation::ShowBlockPage();
  FrameWnd->ActionPanel->Show();
  Recalculate();
  // 4, 5.
  AssetTypeComboBox->SetItemIndex(FieldEmpty(1116) ? -1 : GetFieldRounded(1117));
  const int newLife = GetFieldRounded(1119);
  cbNewEffLifeYes->SetChecked(newLife == 1);
  cbNewEffLifeNo->SetChecked(newLife == 2);
  // 6.
  PageNextHook = TChildFormEvent(this, &TQdpr_02::NextClick);
}

depreciation::TAssetValues TQdpr_02::Values() {
  depreciation::TAssetValues v;
  v.Acquired = edAcqDate->Text();
  v.Cost = EdOrigCost->NumValue();
  v.AdjustmentDetails = edAdjDetails->Text();
  v.AdjustmentDate = EdAdjDate->Text();
  v.Adjustment = EdAdjCost->NumValue();
  v.PrivateUse = edPrivUse->NumValue();
  v.PrimeCost = cbPrimeCost->Checked();
  v.DiminishingValue = CbDimValue->Checked();
  v.EffectiveLife = LifeOf(edEffLife->Text());
  v.Rate = edRate->NumValue();
  v.OpeningValue = edOpenVal->NumValue();
  v.OpeningCost = edOpenCost->NumValue();
  v.Disposed = edDispDate->Text();
  v.Termination = edTerminVal->NumValue();
  v.Excluded = FBAexclYes->Checked();
  v.NotExcluded = FBAexclNo->Checked();
  return v;
}

void TQdpr_02::Recalculate() {
  const depreciation::TAssetValues v = Values();
  const depreciation::TAssetResult r = depreciation::Recalculate(v);
  Put(edAmount, 714, r.Amount);
  if (v.EffectiveLife > 0) edRate->SetNumValue(r.Rate);
  Put(edActPrimeCost, 722, r.PrimeCostAmount);
  Put(edActDimVal, 723, r.DiminishingAmount);
  Put(edDedAmt, 725, r.Deductible);
  Put(edCloseAmt, 726, r.ClosingValue);
  Put(edCloseCost, 727, r.ClosingCost);
  Put(edAssIncome, 719, r.Assessable);
  Put(edDeduct, 720, r.DeductibleAdjustment);
  edBalOffset->SetEnabled(r.OffsetEnabled);
  if (!r.OffsetEnabled) Put(edBalOffset, 728, 0);
  edBalAdjDed->SetEnabled(r.FurtherDeductibleEnabled);
  if (!r.FurtherDeductibleEnabled) Put(edBalAdjDed, 1122, 0);
  Put(edBalAdjAss, 1112, r.FurtherAssessable);
  FBAexclYes->SetEnabled(r.ExclusionEnabled);
  FBAexclNo->SetEnabled(r.ExclusionEnabled);
  if (r.FurtherCounted > 0)
    SetFieldVal(1121, r.FurtherCounted, false);
  else
    ClearField(1121);
}

void TQdpr_02::edAdjDetailsExit(TObject*) {
  if (applying_) return;
  applying_ = true;
  // 1. The method boxes exclude each other (a click has ticked one already).
  if (cbPrimeCost->Checked() && CbDimValue->Checked()) CbDimValue->SetChecked(false);
  // 2 to 5, 8.
  depreciation::TAssetValues v = Values();
  const depreciation::TInputState state = depreciation::ApplyInputRules(v);
  if (!state.AdjustmentEnabled) {
    edAdjDetails->SetText("");
    EdAdjDate->SetText("");
    EdAdjCost->SetText("");
  }
  for (TWinControl* c : std::initializer_list<TWinControl*>{edAdjDetails, EdAdjDate, EdAdjCost})
    c->SetEnabled(state.AdjustmentEnabled);
  if (LifeOf(edEffLife->Text()) != v.EffectiveLife) edEffLife->SetText(LifeText(v.EffectiveLife));
  edEffLife->SetEnabled(state.LifeEnabled);
  if (v.EffectiveLife > 0) edRate->SetNumValue(v.Rate);
  edRate->SetEnabled(state.RateEnabled);
  // 6.
  cbNewEffLifeYes->SetEnabled(state.NewLifeEnabled);
  cbNewEffLifeNo->SetEnabled(state.NewLifeEnabled);
  // 7.
  if (!Trim(edDesc->Text()).empty()) SetFieldStr(749, depreciation::KindCaption(CurrentDepreciationKind), false);
  if (state.OpeningReadOnly) {
    edOpenVal->SetNumValue(v.OpeningValue);
    edOpenCost->SetNumValue(v.OpeningCost);
  }
  edOpenVal->ReadOnly = state.OpeningReadOnly;
  edOpenCost->ReadOnly = state.OpeningReadOnly;
  // 9.
  const bool none = !cbPrimeCost->Checked() && !CbDimValue->Checked();
  edActPrimeCost->SetVisible(none || cbPrimeCost->Checked());
  edActDimVal->SetVisible(none || CbDimValue->Checked());
  // 10. The calculation decides whether the exclusion boxes are enabled (a
  // box being clicked is never disabled on the way).
  ClearField(1121);
  Recalculate();
  applying_ = false;
}

void TQdpr_02::cbPrimeCostClick(TObject* Sender) {
  TickPairBox(cbPrimeCost, CbDimValue);
  edAdjDetailsExit(Sender);
}

void TQdpr_02::CbDimValueClick(TObject* Sender) {
  TickPairBox(CbDimValue, cbPrimeCost);
  edAdjDetailsExit(Sender);
}

void TQdpr_02::cbNewEffLifeYesClick(TObject*) { TickPairBox(cbNewEffLifeYes, cbNewEffLifeNo); }
void TQdpr_02::cbNewEffLifeNoClick(TObject*) { TickPairBox(cbNewEffLifeNo, cbNewEffLifeYes); }

void TQdpr_02::FBAexclYesClick(TObject* Sender) {
  TickPairBox(FBAexclYes, FBAexclNo);
  edAdjDetailsExit(Sender);
}

void TQdpr_02::FBAexclNoClick(TObject* Sender) {
  TickPairBox(FBAexclNo, FBAexclYes);
  edAdjDetailsExit(Sender);
}

void TQdpr_02::AssetTypeComboBoxChange(TObject*) { SetFieldInt(1117, AssetTypeComboBox->ItemIndex(), false); }

void TQdpr_02::StoreOwnFields() {
  SetFieldInt(1119, cbNewEffLifeYes->Checked() ? 1 : cbNewEffLifeNo->Checked() ? 2 : 0, false);
}

void TQdpr_02::NextClick(TObject*) {
  StoreOwnFields();
  Recalculate();
  if (GetFieldVal(1112, false) > kEnteredZero && FBAexclNo->Checked() && AcquiredBeforeNewRules(edAcqDate->Text())) {
    CurStep += depreciation::kIndexationStep - depreciation::kWorksheetStep;
    DepreciationCarriedInstance = FrameWnd->CurrentWorksheetNo;
    return;
  }
  CurStep += depreciation::kSummaryStep - depreciation::kWorksheetStep;
  for (int id : {1118, 1123, 1124}) ClearField(id);
}

void TQdpr_02::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  const bool described = !Trim(edDesc->Text()).empty();
  if (check.Active() && described && !(edOpenVal->NumValue() > 0))
    check.FaultBox("Opening Written Down Value is mandatory.", mtError, edOpenVal);
  if (check.Active() && described && !(edOpenCost->NumValue() > 0))
    check.FaultBox("Opening Undeducted Cost is mandatory", mtError, edOpenCost);
  if (check.Active() && edAssIncome->NumValue() < edBalOffset->NumValue())
    check.FaultBox("Assessable offset against other plant cannot be greater than Assesssable income.", mtError,
                   edBalOffset);
  if (check.Active() && edBalAdjAss->NumValue() > 0 && !FBAexclYes->Checked() && !FBAexclNo->Checked())
    check.FaultBox(
        "You must advise whether this plant can be excluded from the further balancing adjustment provisions. Refer "
        "to the hyperlink for further information",
        mtError, FBAexclNo);
  if (check.Active() && described && AssetTypeComboBox->ItemIndex() < 0)
    check.FaultBox("You must select the asset type from the drop down list.", mtError, AssetTypeComboBox);
  if (check.Active() && described && !depreciation::DateTextEntered(edAcqDate->Text()))
    check.FaultBox("You must enter the date of acquisition for this asset.", mtError, edAcqDate);
}

MORVANE_PAGE(TQdpr_02)
