// Medicare levy: the spouse's details, checked on leaving with every fault
// shown in turn.

#include "program/items/pages/forms/TQ48_02a.h"
#include "program/items/spouseblock.h"

class TQ48_02a final : public TQ48_02aForm {
 public:
  using TQ48_02aForm::TQ48_02aForm;

  void FormShow(TObject*) override {
    Block().Open();
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ48_02a::LeaveCheck);
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { Block().StoreDerived(); }
  void CheckBox1Click(TObject*) override { Block().ApplyFullYear(); }

 private:
  static inline const TSpouseCheck kSpouseChecks[] = {
      spouse_checks::kFromNeedsTo, spouse_checks::kFromInYear,          spouse_checks::kToNeedsFrom,
      spouse_checks::kToInYear,    spouse_checks::kSpouseTaxableIncome,
  };

  // The item's profile of the spouse details block: every fault speaks, and
  // none while the interview goes back.
  static inline const TSpouseProfile kMedicareSpouseProfile{.Checks = kSpouseChecks};

  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kMedicareSpouseProfile); }
};

MORVANE_PAGE(TQ48_02a)
