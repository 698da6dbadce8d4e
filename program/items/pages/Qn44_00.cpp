// The other items hub: it opens the other items, the credits and
// adjustments, the Medicare levy, the family tax benefit and the spouse's
// details. Each has a box: a click on it goes to its first page, a right
// click lists its items. Next goes on to the first of them, item C1.

#include "program/items/pages/forms/TQ44_00.h"
#include "program/shell/pagepattern.h"

class TQ44_00 final : public TQ44_00Form {
 public:
  using TQ44_00Form::TQ44_00Form;

  void TextLbl2Click(TObject* Sender) override { HubBoxClick(Sender); }
  void TextLbl2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override {
    HubBoxMouseDown(Sender, Button, Shift, X, Y);
  }
  void PopupMenuClick(TObject* Sender) override { HubMenuItemClick(Sender); }
};

MORVANE_PAGE(TQ44_00)
