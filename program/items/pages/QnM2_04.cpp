// Medicare levy surcharge: the spouse's details with four incomes (taxable
// income, trust income assessed to the trustee, family trust distributions,
// reportable fringe benefits), asked only while the full-year box is ticked.
// Leaving a date entry with a date outside the year empties it; the leave
// check stops at the first fault. Next stores the entries, recalculates and
// goes on to the days entered by hand (7306) or to the policies of part of
// the year (7307).

#include <initializer_list>

#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQM2_04.h"
#include "program/items/spouseblock.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_04 final : public TQM2_04Form {
 public:
  using TQM2_04Form::TQM2_04Form;

  void FormShow(TObject*) override {
    Block().Open();
    ShowIncomes();
    PageNextHook = TChildFormEvent(this, &TQM2_04::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_04::LeaveCheck);
  }
  void FormDestroy(TObject*) override { Block().StoreDerived(); }
  void StoreOwnFields() override;
  void CheckBox1Click(TObject*) override {
    Block().ApplyFullYear();
    ShowIncomes();
  }
  void DateEditExit(TObject* Sender) override { Block().DateExit(Sender); }

 private:
  static constexpr int kFamilyTrustDistributions = 810;
  static constexpr int kSurchargeDays = 814;

  static inline const char kAllIncomes[] = "All spouse income fields need to be completed. If zero, then enter 0.";

  static inline const TSpouseCheck kSurchargeSpouseChecks[] = {
      spouse_checks::kSectionFromNeedsTo,
      spouse_checks::kSectionFromInYear,
      spouse_checks::kSectionToNeedsFrom,
      spouse_checks::kSectionToInYear,
      {TSpouseTest::ToAfterFrom, "The date To must be after the date From."},
      {TSpouseTest::EntryEmpty, "Enter spouse's taxable income. If zero, then enter 0.",
       spouse_fields::kSpouseTaxableIncome, TSpouseWhen::FullYear},
      {TSpouseTest::EntryEmpty, kAllIncomes, items::kTrustShare, TSpouseWhen::FullYear},
      {TSpouseTest::EntryEmpty, kAllIncomes, kFamilyTrustDistributions, TSpouseWhen::FullYear},
      {TSpouseTest::EntryEmpty, kAllIncomes, items::kSpouseFringeAmount, TSpouseWhen::FullYear},
  };

  // The surcharge's profile of the spouse details block: the first fault
  // speaks, none while the interview goes back; an unticked box sets 267;
  // leaving a date entry checks its date against the year.
  static inline const TSpouseProfile kSurchargeSpouseProfile{
      .Checks = kSurchargeSpouseChecks,
      .StopAtFirst = true,
      .UntickedSetsPartYear = true,
      .DateFromExitMessage = "The date From must\rbe within the current year.",
      .DateToExitMessage = "The date To must\rbe within the current year."};

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kSurchargeSpouseProfile); }
  // The incomes and their labels only while the box is ticked; the help
  // above them says what to enter, or why nothing is asked.
  void ShowIncomes();
};

void TQM2_04::ShowIncomes() {
  const bool fullYear = CheckBox1->Checked();
  const std::initializer_list<TControl*> incomes = {Label6, TaxEdit6, Label7, TaxEdit7,
                                                    Label8, TaxEdit8, Label9, TaxEdit9};
  for (TControl* control : incomes) control->SetVisible(fullYear);
  HelpLbl->SetCurrentSection(fullYear ? 1 : 2);
}

void TQM2_04::StoreOwnFields() {
  SetFieldStr(spouse_fields::kDateFrom, TaxEdit4->Text(), true);
  SetFieldStr(spouse_fields::kDateTo, TaxEdit5->Text(), true);
  SetFieldVal(spouse_fields::kSpouseTaxableIncome, TaxEdit6->NumValue(), true);
  SetFieldVal(items::kTrustShare, TaxEdit7->NumValue(), true);
  SetFieldVal(kFamilyTrustDistributions, TaxEdit8->NumValue(), true);
  SetFieldVal(items::kSpouseFringeAmount, TaxEdit9->NumValue(), true);
  Block().StoreDerived();
}

void TQM2_04::NextClick(TObject*) {
  StoreOwnFields();
  RecalculateTotals();
  if (FieldChecked(items::kDaysByHand)) {
    MoveToPage(7306);
    return;
  }
  if (GetFieldVal(kSurchargeDays, false) > 0) {
    SetFieldChecked(items::kAboveThreshold);
    SetFieldUnchecked(items::kNotAboveThreshold);
  } else {
    SetFieldVal(surcharge::kDaysNotLiable, surcharge::kYearDays, true);
    SetFieldChecked(items::kNotAboveThreshold);
    SetFieldUnchecked(items::kAboveThreshold);
  }
  MoveToPage(7307);
}

MORVANE_PAGE(TQM2_04)
