// Item 15, on the loss worksheet handed on by page 2705: the exception that applies:
// an arts business (714) or a primary production business (715). Next goes
// to the question of another activity (page 2713).

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_08.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_08 final : public TQDNCBL_08Form {
 public:
  using TQDNCBL_08Form::TQDNCBL_08Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    PageNextHook = TChildFormEvent(this, &TQDNCBL_08::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQDNCBL_08::LeaveCheck);
  }

 private:
  void NextClick(TObject*) { CurStep += 6; }
  // A described activity needs a choice.
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active() || Trim(GetFieldStr(deferredloss::kLossDescriptionField)).empty()) return;
    for (TRadioButton* choice : {ArtsBtn, PrimaryBtn})
      if (choice->Checked()) return;
    check.FaultBox("Type of exemption business activity must be present", mtError);
  }
};

MORVANE_PAGE(TQDNCBL_08)
