// Item 14's notice that no depreciation schedule is needed (pages 2633 and
// 2634): depreciation of $1000 or less, or a small business taxpayer. Next
// goes on to item 15.

#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ11_12.h"
#include "program/shell/framewnd.h"

class TQ11_12 final : public TQ11_12Form {
 public:
  using TQ11_12Form::TQ11_12Form;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ11_12::NextClick); }
  void NextClick(TObject*) {
    ++CurSection;
    CurStep = 1;
  }
};

void TQ11_12::FormCreate(TObject*) {
  depreciation::BuildDepreciationSchedule();
  const bool smallBusiness = GetFieldVal(depreciation::kSmallBusinessField, false) == 1;
  TextLbl1->SetCurrentSection(GetFieldVal(items::kItem14Depreciation, false) >= 1001 && smallBusiness ? 2 : 1);
}

MORVANE_PAGE(TQ11_12)
