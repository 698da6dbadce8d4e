// Step 42 of the claim: did the claimant or any spouse receive spousal
// maintenance? No marks everybody answered and deletes their spousal
// maintenance tables, each deletion confirmed.

#include <memory>
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_47.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_47 final : public TQFTB_47Form {
 public:
  using TQFTB_47Form::TQFTB_47Form;

  void FormShow(TObject*) override {
    ShowYesNoQuestion(this, ftb::kClaimHandlers);
    std::vector<std::string> names{"you"};
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    for (int i = 0; i < spouses->Count(); ++i) names.push_back(spouses->Strings(i));
    ftb::FillNameLines(RichEdit1, "SNames", names, "Did any");
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      int missing = -1;
      if (ftb::FindMissingMaintenance(ftb::kSpouseKind, missing, true))
        ftb::SetCurrentSpouse(-1);
      else
        ftb::RouteSpouseMaintenance();
      ftb::PostClaimStep(43);
      return;
    }
    SetFieldStr(ftb::kSpouseMaintenanceAnswerField, "1", false);
    bool declined = !ftb::ClearClaimantSpousalMaintenance();
    const int spouses = LastWorksheetNo(ftb::kSpouseKind);
    for (int n = 1; n <= spouses; ++n) {
      FrameWnd->LoadWorksheetInstance(ftb::kSpouseKind, n);
      SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
      if (!ftb::ClearSpouseSpousalMaintenance(GetFieldText(ftb::kNameField))) declined = true;
      FrameWnd->SaveWorksheetInstance(ftb::kSpouseKind, n);
    }
    ftb::PostClaimStep(declined ? 43 : 48);
  }
};

MORVANE_PAGE(TQFTB_47)
