// Child-housekeeper tax offset: the days of the period with FTB Part B. FTB
// for every day with the child-housekeeper means no offset.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_06a.h"

namespace {

using dependants::kChildHousekeeperStatus;
using dependants::SetStatus;

}  // namespace

class TQ36_06a final : public TQ36_06aForm {
 public:
  using TQ36_06aForm::TQ36_06aForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_06a::NextClick); }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }

 private:
  void NextClick(TObject*) {
    if (TaxEdit1->NumValue() < GetFieldRounded(472)) {
      SetStatus(kChildHousekeeperStatus, 1);
      MoveToPage(5320);
    } else {
      SetStatus(kChildHousekeeperStatus, 4);
      MoveToPage(5319);
    }
  }
};

MORVANE_PAGE(TQ36_06a)
