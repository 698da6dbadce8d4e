// Medicare levy: the days in each of the six exemption categories. Next
// leads to the conditions of categories 1 and 2 first, then to those of
// categories 3 to 6, or out of the item when no category has days.

#include <cmath>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/medicarelevy.h"
#include "program/items/pages/forms/TQ48_03.h"
#include "program/items/spouseblock.h"
#include "program/shell/pagepattern.h"

class TQ48_03 final : public TQ48_03Form {
 public:
  using TQ48_03Form::TQ48_03Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ48_03::NextClick); }
  void DayKeyUp(TObject*, WORD&, TShiftState) override {
    medicare::ResetWhenOver(medicare::DayEntries(this), 365,
                            "Total Days are greater than 365. Please correct before continuing");
  }

 private:
  static void ClearRange(int first, int last) {
    for (int field = first; field <= last; ++field) ClearField(field);
  }

  void NextClick(TObject*);
};

void TQ48_03::NextClick(TObject*) {
  TTaxEdit* const entries[] = {TaxEdit1, TaxEdit2, TaxEdit3, TaxEdit4, TaxEdit5, TaxEdit6};
  long double days[6];
  for (int i = 0; i < 6; ++i) days[i] = entries[i]->NumValue();
  if (days[0] + days[1] > 0) {
    if (Trim(GetFieldStr(spouse_fields::kFamilyName)).empty()) {
      ClearRange(873, 875);
      MoveToPage(7208);
    } else if (FieldChecked(266)) {
      SetFieldVal(871, 0, true);
      MoveToPage(7206);
    } else {
      MoveToPage(7207);
    }
    return;
  }
  if (days[2] + days[3] + days[4] + days[5] > 0) {
    ClearRange(871, 875);
    ClearRange(876, 878);
    for (const int field : {531, 406, 407}) ClearField(field);
    medicare::RouteByCategories(days[2], days[3], days[4], days[5]);
    return;
  }
  ClearRange(871, 880);
  for (const int field : {531, 532, 406, 407}) ClearField(field);
  MoveToPage(medicare::kNextItemPage);
}

MORVANE_PAGE(TQ48_03)
