// Spouse details: the spouse's names, the period of the relationship and the
// date of birth, as entered throughout the interview, for a last check. The
// dates are checked also while the interview goes back, the first fault
// alone speaking; Next stores the fields derived from the block.

#include "program/items/pages/forms/TSpouseScr1.h"
#include "program/items/spouseblock.h"

class TSpouseScr1 final : public TSpouseScr1Form {
 public:
  using TSpouseScr1Form::TSpouseScr1Form;

  void FormShow(TObject*) override {
    Block().Open();
    PageNextHook = TChildFormEvent(this, &TSpouseScr1::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TSpouseScr1::LeaveCheck);
  }
  void CheckBox1Click(TObject*) override { Block().ApplyFullYear(); }

 private:
  static inline const TSpouseCheck kSpouseDetailChecks[] = {
      spouse_checks::kSectionFromNeedsTo,
      spouse_checks::kSectionFromInYear,
      spouse_checks::kSectionToNeedsFrom,
      spouse_checks::kSectionToInYear,
  };

  // The spouse section's profile of the block: the first fault speaks, also
  // while the interview goes back.
  static inline const TSpouseProfile kSpouseSectionProfile{
      .Checks = kSpouseDetailChecks, .StopAtFirst = true, .CheckWhileGoingBack = true};

  void StoreOwnFields() override { Block().StoreDerived(); }
  void NextClick(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }
  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kSpouseSectionProfile); }
};

MORVANE_PAGE(TSpouseScr1)
