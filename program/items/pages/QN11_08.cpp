// Item 14: the hours taken to prepare the item. Next leads on by the total
// depreciation expenses (338): the depreciation schedule when they are
// above $1000, or the notice that none is needed (of $1000 or less, or of
// a small business taxpayer).

#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ11_08.h"
#include "program/shell/pagepattern.h"

class TQ11_08 final : public TQ11_08Form {
 public:
  using TQ11_08Form::TQ11_08Form;

  // Older returns hold the hours as an amount.
  void ChildFormCreate(TObject*) override { GuardFieldKind(kHoursField, fkInteger); }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ11_08::NextClick); }

 private:
  static constexpr int kHoursField = 377;
  static constexpr long double kScheduleThreshold = 1001;

  // The step after the hours page by the total depreciation and the small
  // business answer: +2 (no schedule needed), +3 (a small business taxpayer),
  // +1 (the schedule).
  static int StepsAfterHours(long double depreciation, long double smallBusiness) {
    if (depreciation < kScheduleThreshold) return 2;
    if (smallBusiness == 1) return 3;
    return 1;
  }

  void NextClick(TObject*) {
    CurStep += StepsAfterHours(GetFieldVal(items::kItem14Depreciation, false),
                               GetFieldVal(depreciation::kSmallBusinessField, false));
  }
};

MORVANE_PAGE(TQ11_08)
