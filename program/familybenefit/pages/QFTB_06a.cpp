// Step 19 of the claim: another spouse? Yes opens a new spouse row; No leads
// to the marital history when there was one spouse, to the marital status
// table when there were more, and past both when the table was emptied of
// every spouse.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_06a.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_06a final : public TQFTB_06aForm {
 public:
  using TQFTB_06aForm::TQFTB_06aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::SetCurrentSpouse(-2);
      TaxEditAllSpouse->SetText("0");
      FrameWnd->SavePageToStore();
      ftb::PostClaimStep(18);
      return;
    }
    TaxEditAllSpouse->SetText("1");
    FrameWnd->SavePageToStore();
    const int spouses = LastWorksheetNo(ftb::kSpouseKind);
    if (spouses >= 2) {
      ftb::PostClaimStep(21);
      return;
    }
    if (spouses == 1) {
      ftb::PostClaimStep(20);
      return;
    }
    // No spouse after all: the table's rows go, the list stays.
    if (TStringList* table = GetFieldLst(ftb::kMaritalStatusField)) table->Clear();
    SetFieldStr(ftb::kMaritalHistoryAnswerField, "0", false);
    ftb::PostClaimStep(22);
  }
};

MORVANE_PAGE(TQFTB_06a)
