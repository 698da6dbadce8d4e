// Item 16: no primary production income or loss is shown, so the item
// cannot be completed; Next goes on to the next income category.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ12_02a.h"
#include "program/shell/pagepattern.h"

class TQ12_02a final : public TQ12_02aForm {
 public:
  using TQ12_02aForm::TQ12_02aForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ12_02a::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(items::kNextCategoryPage); }
};

MORVANE_PAGE(TQ12_02a)
