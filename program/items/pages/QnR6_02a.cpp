// Item T5: the spouse's details and income. Leaving checks the dates and the
// three incomes, one fault at a time. Next: a spouse whose assessable income
// and reportable fringe benefits come to more than $13,800 earns no offset
// (its fields are cleared); otherwise the contributions follow.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQR6_02a.h"
#include "program/items/pages/otheroffsetpages.h"
#include "program/items/spouseblock.h"

class TQR6_02a final : public TQR6_02aForm {
 public:
  using TQR6_02aForm::TQR6_02aForm;

  void FormShow(TObject*) override {
    Block().Open();
    PageNextHook = TChildFormEvent(this, &TQR6_02a::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQR6_02a::LeaveCheck);
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { Block().StoreDerived(); }
  void CheckBox1Click(TObject*) override { Block().ApplyFullYear(); }

 private:
  static constexpr long double kIncomeCeiling = 13800;

  static inline const TSpouseCheck kSuperSpouseChecks[] = {
      spouse_checks::kFromNeedsTo,
      spouse_checks::kFromInYear,
      spouse_checks::kToNeedsFrom,
      spouse_checks::kToInYear,
      spouse_checks::kSpouseTaxableIncome,
      {TSpouseTest::EntryEmpty,
       "Please Enter your Spouses total reportable fringe benefits amounts. If zero then enter 0",
       items::kSpouseFringeAmount},
      {TSpouseTest::EntryEmpty, "Please Enter Spouses Assessable Income. If zero then enter 0",
       items::kSpouseAssessable},
  };

  // The item's profile of the spouse details block: the first fault speaks,
  // and none while the interview goes back.
  static inline const TSpouseProfile kSpouseSuperProfile{.Checks = kSuperSpouseChecks, .StopAtFirst = true};

  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kSpouseSuperProfile); }
  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  void NextClick(TObject*) {
    const long double assessable = Block().Entry(items::kSpouseAssessable)->NumValue();
    if (assessable + Block().Entry(items::kSpouseFringeAmount)->NumValue() > kIncomeCeiling) {
      ClearField(items::kContributionsField);
      ClearField(items::kSpouseOffsetField);
      MoveToPage(6006);
      return;
    }
    SetFieldVal(items::kSpouseAssessable, assessable, true);
    MoveToPage(6004);
  }
};

MORVANE_PAGE(TQR6_02a)
