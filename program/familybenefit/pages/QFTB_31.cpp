// Step 53 of the claim: capitalised maintenance for the current dependant?
// No deletes its capitalised table, confirmed; declined, the table is shown.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_31.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_31 final : public TQFTB_31Form {
 public:
  using TQFTB_31Form::TQFTB_31Form;

  void FormCreate(TObject*) override { ftb::SubstituteDependantName(Label1); }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(54);
      return;
    }
    const int row = ftb::CurrentDependant() + 1;
    FrameWnd->LoadWorksheetInstance(ftb::kDependantKind, row);
    const bool cleared = ftb::ClearDependantCapitalised(GetFieldText(ftb::kNameField));
    FrameWnd->SaveWorksheetInstance(ftb::kDependantKind, row);
    ftb::PostClaimStep(cleared ? 55 : 54);
  }
};

MORVANE_PAGE(TQFTB_31)
