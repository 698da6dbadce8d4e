// Item 6: the pensioner tax offset code. Three buttons S, I and P, each
// down or up on its own; Next stores the code (68) and the combination
// number (411) the buttons make, and asks the spouse's details only for the
// codes that need them.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ02_03.h"
#include "program/items/pensions.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ02_03 final : public TQ02_03Form {
 public:
  using TQ02_03Form::TQ02_03Form;

  void FormShow(TObject*) override {
    ScrollBox1->VertScrollBar()->SetPosition(0);
    const TOffsetButtons down =
        OffsetButtonsOf(GetFieldStr(items::kItem6CodeField), static_cast<int>(GetFieldVal(kCombination, true)));
    if (down.S) SBtn->SetDown(true);
    if (down.I) IBtn->SetDown(true);
    if (down.P) PBtn->SetDown(true);
    PageNextHook = TChildFormEvent(this, &TQ02_03::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ02_03::LeaveCheck);
  }

 private:
  static constexpr int kCombination = 411;

  TOffsetCode Chosen() const { return OffsetCodeOf(SBtn->Down(), IBtn->Down(), PBtn->Down()); }
  void StoreOwnFields() override {
    const TOffsetCode chosen = Chosen();
    SetFieldStr(items::kItem6CodeField, chosen.Code, false);
    SetFieldInt(kCombination, chosen.Combination, false);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    CurStep += OffsetCodeNeedsSpouse(Chosen().Code) ? 1 : 2;
  }
  void LeaveCheck(TObject*, bool&) {
    PageNextHook = TChildFormEvent(this, &TQ02_03::NextClick);
    TLeaveCheck check;
    if (check.Active() && Chosen().Code.empty())
      check.Fault("You must select the rebate code that applies to you from the list");
  }
};

MORVANE_PAGE(TQ02_03)
