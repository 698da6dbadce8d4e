// Spouse tax offset: the days of the spouse period (worked out when shown)
// and the days of it with family tax benefit Part B. FTB for every day of the
// period means no offset.

#include "program/engine/offsetcalc.h"
#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_06.h"

class TQ36_06 final : public TQ36_06Form {
 public:
  using TQ36_06Form::TQ36_06Form;

  // The day count is the one the offset is worked out from: the days of the
  // dependency period within the spouse period, none when they do not meet.
  void FormShow(TObject*) override {
    days_ = DependentSpouseDays();
    SetFieldVal(items::kWorkingValueField, days_, false);
    PageNextHook = TChildFormEvent(this, &TQ36_06::NextClick);
  }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }
  // The status that the days shown give: FTB Part B for fewer days than
  // the period claims the offset.
  void StoreOwnFields() override { dependants::SetStatus(dependants::kSpouseStatus, Claims() ? 1 : 3); }

 private:
  bool Claims() const { return FTBPartBDaysEdit->NumValue() < days_; }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(Claims() ? 5310 : 5309);
  }

  int days_ = 0;
};

MORVANE_PAGE(TQ36_06)
