// Item 8: the attributed personal services income, one row per entity (list
// 102). A row with a business number needs all four columns; Next writes the
// totals and goes on to item 9.

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ08_12.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ08_12 final : public TQ08_12Form {
 public:
  using TQ08_12Form::TQ08_12Form;

  void FormCreate(TObject*) override { GuardFieldKind(kEntities, fkList); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ08_12::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ08_12::LeaveCheck);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kEntities = 102;

  static constexpr TColumnTotal kTotals[] = {{3, 385}, {2, 386}};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(901);
  }
  void LeaveCheck(TObject*, bool&) {
    PageNextHook = TChildFormEvent(this, &TQ08_12::NextClick);
    TLeaveCheck check;
    for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
      if (Trim(XGrid1->Cells(0, row)).empty()) continue;
      bool complete = true;
      for (int col = 1; col <= 3; ++col) complete = complete && !Trim(XGrid1->Cells(col, row)).empty();
      if (!complete) check.FaultBox("All columns must be completed", mtError, XGrid1);
    }
  }
};

MORVANE_PAGE(TQ08_12)
