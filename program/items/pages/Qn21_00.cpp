// The deductions hub: it opens the deductions (3501), stands between the
// work related and the other deductions (4101) and closes the deductions
// after the earlier year losses (5101). Each category has a box: a click on
// it goes to the category's first page, a right click lists its items. Next
// goes on to the first page of the next section.

#include <array>

#include "program/items/pages/forms/TQ21_00.h"
#include "program/shell/pagepattern.h"

class TQ21_00 final : public TQ21_00Form {
 public:
  using TQ21_00Form::TQ21_00Form;

  void ChildFormCreate(TObject*) override { SelectHubSection(BodyLbl, kCarHubIndexes); }
  void TextLbl2Click(TObject* Sender) override { HubBoxClick(Sender); }
  void TextLbl2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override {
    HubBoxMouseDown(Sender, Button, Shift, X, Y);
  }
  void PopupMenuClick(TObject* Sender) override { HubMenuItemClick(Sender); }

 private:
  // The page indexes of the hub, in the order of its body sections.
  static constexpr std::array<int, 3> kCarHubIndexes = {3501, 4101, 5101};
};

MORVANE_PAGE(TQ21_00)
