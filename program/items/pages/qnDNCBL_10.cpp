// Item 15, on the loss worksheet handed on by page 2705: the test that the activity
// passed (716 to 719). Next goes to the question of another activity (page
// 2713).

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_10.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_10 final : public TQDNCBL_10Form {
 public:
  using TQDNCBL_10Form::TQDNCBL_10Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    PageNextHook = TChildFormEvent(this, &TQDNCBL_10::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQDNCBL_10::LeaveCheck);
  }

 private:
  void NextClick(TObject*) { CurStep += 4; }
  // A described activity needs a choice.
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active() || Trim(GetFieldStr(deferredloss::kLossDescriptionField)).empty()) return;
    for (TRadioButton* choice : {IncomeTestBtn, ProfitsTestBtn, PropertyTestBtn, AssetsTestBtn})
      if (choice->Checked()) return;
    check.FaultBox("Type of business activity test must be present", mtError);
  }
};

MORVANE_PAGE(TQDNCBL_10)
