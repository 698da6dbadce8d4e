// Housekeeper tax offset: the days of the period with FTB Part B. FTB for
// every day with the housekeeper means no offset.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_06b.h"

class TQ36_06b final : public TQ36_06bForm {
 public:
  using TQ36_06bForm::TQ36_06bForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_06b::NextClick); }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }
  // The status that the days shown give.
  void StoreOwnFields() override { dependants::SetStatus(dependants::kHousekeeperStatus, Claims() ? 1 : 3); }

 private:
  bool Claims() const { return TaxEdit1->NumValue() < GetFieldRounded(476); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(Claims() ? 5331 : 5330);
  }
};

MORVANE_PAGE(TQ36_06b)
