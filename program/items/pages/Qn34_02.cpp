// The tax offsets hub: it opens the tax offsets (5201), stands between the
// dependant and the income tax offsets (5501) and closes the section after
// the other tax offsets (6501). Each category has a box: a click on it goes
// to the category's first page, a right click lists its items. Next goes on
// to the category that follows, and from 6501 to the other items.

#include <array>

#include "program/items/pages/forms/TQ34_02.h"
#include "program/shell/pagepattern.h"

class TQ34_02 final : public TQ34_02Form {
 public:
  using TQ34_02Form::TQ34_02Form;

  void ChildFormCreate(TObject*) override { SelectHubSection(BodLbl, kOffsetHubIndexes); }
  void TextLbl3Click(TObject* Sender) override { HubBoxClick(Sender); }
  void TextLbl3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override {
    HubBoxMouseDown(Sender, Button, Shift, X, Y);
  }
  void PopupMenuClick(TObject* Sender) override { HubMenuItemClick(Sender); }

 private:
  // The page indexes of the hub, in the order of its body sections.
  static constexpr std::array<int, 3> kOffsetHubIndexes = {5201, 5501, 6501};
};

MORVANE_PAGE(TQ34_02)
