// Step 17 of the claim: any spouse during the year? No while spouse rows
// exist goes on to the spouse page all the same, where the rows are deleted
// one by one.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_05a.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"

class TQFTB_05a final : public TQFTB_05aForm {
 public:
  using TQFTB_05aForm::TQFTB_05aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      TaxEditAnswer->SetText("1");
      ftb::PostClaimStep(18);
      return;
    }
    if (LastWorksheetNo(ftb::kSpouseKind) <= 0) {
      TaxEditAnswer->SetText("0");
      ftb::PostClaimStep(22);
      return;
    }
    ShowErrorBox(
        "You have already entered spouse information.\r\rYou should delete these spouses individually from the next "
        "screen.");
    ftb::PostClaimStep(18);
  }
};

MORVANE_PAGE(TQFTB_05a)
