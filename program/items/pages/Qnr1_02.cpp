// The spouse's details of a dependant spouse: names, the period, the taxable
// income and the separate net income (SNI). Leaving stores the derived
// fields and a copy of the SNI; for the spouse tax offset an SNI above $5,741
// (in whole dollars) means no offset. In the zone offset the page only
// collects the details.

#include <cmath>

#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQR1_02.h"
#include "program/items/spouseblock.h"

class TQR1_02 final : public TQR1_02Form {
 public:
  using TQR1_02Form::TQR1_02Form;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kSpouseCaption); }
  void FormShow(TObject*) override {
    Block().Open();
    PageNextHook = TChildFormEvent(this, &TQR1_02::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQR1_02::LeaveCheck);
  }
  void CheckBox1Click(TObject*) override { Block().ApplyFullYear(); }

 private:
  static constexpr long double kSniLimit = 5741;

  static inline const TSpouseCheck kDependantSpouseChecks[] = {
      {TSpouseTest::NoPeriod, "No period has been entered."},
      spouse_checks::kFromNeedsTo,
      spouse_checks::kFromInYear,
      spouse_checks::kToNeedsFrom,
      spouse_checks::kToInYear,
      spouse_checks::kSpouseTaxableIncome,
      {TSpouseTest::EntryEmpty, "Please Enter Spouses Separate Net Income. If zero then enter 0",
       items::kSpouseSniField},
  };

  // The dependant offsets' profile of the spouse details block: the first
  // fault speaks, and none while the interview goes back.
  static inline const TSpouseProfile kDependantSpouseProfile{.Checks = kDependantSpouseChecks, .StopAtFirst = true};

  void StoreOwnFields() override;
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kDependantSpouseProfile); }
  bool SniOverLimit() const { return std::trunc(TaxEdit7->NumValue()) > kSniLimit; }

  bool zone_ = false;
};

// The derived fields, the SNI's copy and, for the spouse tax offset, the
// status that the SNI shown gives.
void TQR1_02::StoreOwnFields() {
  Block().StoreDerived();
  SetFieldVal(items::kSniCopyField, TaxEdit7->NumValue(), false);
  if (!zone_) dependants::SetStatus(dependants::kSpouseStatus, SniOverLimit() ? 2 : 1);
}

void TQR1_02::NextClick(TObject*) {
  StoreOwnFields();
  if (zone_) {
    ++CurStep;
    return;
  }
  MoveToPage(SniOverLimit() ? 5308 : 5304);
}

MORVANE_PAGE(TQR1_02)
