// Step 50 of the claim: was maintenance received, or could it have been, for
// any of the listed dependants? No marks every listed dependant answered and
// deletes its maintenance tables, each deletion confirmed.

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_45.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_45 final : public TQFTB_45Form {
 public:
  using TQFTB_45Form::TQFTB_45Form;

  void FormShow(TObject*) override {
    ShowYesNoQuestion(this, ftb::kClaimHandlers);
    ftb::FillNameLines(RichEdit1, "DNames", ftb::MaintenanceDependantNames(), "Did you");
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_45::FormClose);
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::SetCurrentDependant(-1);
      ftb::RouteNextDependantMaintenance();
      ftb::PostClaimStep(51);
      return;
    }
    const std::vector<int> rows = ftb::MaintenanceDependantRows();
    bool lastDeclined = false;
    for (int row : rows) {
      FrameWnd->LoadWorksheetInstance(ftb::kDependantKind, row + 1);
      SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
      lastDeclined = !ftb::ClearDependantMaintenance(GetFieldText(ftb::kNameField));
      FrameWnd->SaveWorksheetInstance(ftb::kDependantKind, row + 1);
    }
    if (lastDeclined)
      ftb::RouteNextDependantMaintenance();
    else
      CurStep = 57;
    ftb::PostClaimStep(CurStep);
  }

 private:
  void FormClose(TObject*, bool&) {}
};

MORVANE_PAGE(TQFTB_45)
