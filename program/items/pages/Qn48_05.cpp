// Medicare levy: days in categories 3 or 4 only, all of them fully exempt.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/medicarelevy.h"
#include "program/items/pages/forms/TQ48_05.h"
#include "program/shell/pagepattern.h"

class TQ48_05 final : public TQ48_05Form {
 public:
  using TQ48_05Form::TQ48_05Form;

  void FormCreate(TObject*) override {
    SetFieldVal(items::kWorkingValueField, medicare::Days(519) + medicare::Days(520), false);
    ClearField(879);
    ClearField(880);
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ48_05::NextClick); }
  void TextLbl1ScreenTag(TObject*, int ScreenTagID, std::string& Tag) override { Tag = GetFieldText(ScreenTagID); }

 private:
  void StoreOwnFields() override {
    SetFieldVal(532, 0, true);
    medicare::StoreFullExemptionDays();
    SetFieldStr(115, medicare::HasDays(medicare::Days(522)) ? "C" : "", true);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(medicare::kNextItemPage);
  }
};

MORVANE_PAGE(TQ48_05)
