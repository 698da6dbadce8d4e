// The income hub: it opens the income section (401) and stands between its
// categories (1001 to 3401). Each category has a box: a click on it goes to
// the category's first page, a right click lists its items. Next goes on to
// the first page of the next category.

#include <array>

#include "program/items/pages/forms/TQ01_01.h"
#include "program/shell/pagepattern.h"

class TQ01_01 final : public TQ01_01Form {
 public:
  using TQ01_01Form::TQ01_01Form;

  void FormCreate(TObject* Sender) override;
  void BoxClick(TObject* Sender) override { HubBoxClick(Sender); }
  void BoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override {
    HubBoxMouseDown(Sender, Button, Shift, X, Y);
  }
  void MenuItemClick(TObject* Sender) override { HubMenuItemClick(Sender); }

 private:
  // The page indexes of the hub, in the order of its body sections.
  static constexpr std::array<int, 9> kHubIndexes = {401, 1001, 1401, 1901, 2101, 2401, 2901, 3201, 3401};
};

void TQ01_01::FormCreate(TObject*) { SelectHubSection(BodyLbl, kHubIndexes); }

MORVANE_PAGE(TQ01_01)
