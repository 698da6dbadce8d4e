// Step 9 of the claim: resident for the whole year? Yes skips the residency
// table (after its rows, when there are any, are deleted with the user's
// consent); the hidden edit keeps the answer in field 1268.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_36.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"

class TQFTB_36 final : public TQFTB_36Form {
 public:
  using TQFTB_36Form::TQFTB_36Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    const bool wholeYear =
        AnsweredYes(Sender) &&
        ftb::ClearFieldsAfterConfirm(
            kResidencyTable, "Data deletion pending", "", false,
            "You have already entered information in the residency table, selecting \"Yes\" will cause this "
            "information to be deleted. \r\rIf you wish to continue with this deletion select \"Yes\". Select \"No\" "
            "to review the information you have already entered in the residency table.");
    TaxEditResQuetionAnswered->SetText(wholeYear ? "1" : "0");
    ftb::PostClaimStep(wholeYear ? 11 : 10);
  }

 private:
  static constexpr int kResidencyTable[] = {ftb::kResidencyTableField};
};

MORVANE_PAGE(TQFTB_36)
