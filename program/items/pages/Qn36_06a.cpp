// Child-housekeeper tax offset: the days of the period with FTB Part B. FTB
// for every day with the child-housekeeper means no offset.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_06a.h"

class TQ36_06a final : public TQ36_06aForm {
 public:
  using TQ36_06aForm::TQ36_06aForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_06a::NextClick); }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }
  // The status that the days shown give.
  void StoreOwnFields() override { dependants::SetStatus(dependants::kChildHousekeeperStatus, Claims() ? 1 : 4); }

 private:
  bool Claims() const { return TaxEdit1->NumValue() < GetFieldRounded(472); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(Claims() ? 5320 : 5319);
  }
};

MORVANE_PAGE(TQ36_06a)
