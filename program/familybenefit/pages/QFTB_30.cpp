// Step 44 of the claim: did the current person receive capitalised
// maintenance in lieu of spousal maintenance? No deletes that person's
// capitalised table, confirmed; declined, the table is shown.

#include <array>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_30.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

// Words the question for the claimant or the current spouse, then turns the answer into the next
// step. Yes goes straight to the table at 45; No first tries to clear that person's field, and the
// outcome decides between 46 and 45.
class TQFTB_30 final : public TQFTB_30Form {
 public:
  using TQFTB_30Form::TQFTB_30Form;

  void FormCreate(TObject*) override {
    if (ftb::CurrentSpouse() == -1)
      ftb::SubstituteClaimant(Label1);
    else
      ftb::SubstituteSpouseName(Label1);
  }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(45);
      return;
    }
    bool cleared = false;
    // -1 stands for the claimant; other values count spouses from 0 while worksheet instances
    // count from 1, so spouse 0 is instance 1.
    const int spouse = ftb::CurrentSpouse();
    if (spouse == -1) {
      cleared = ftb::ClearFieldsAfterConfirm(
          kClaimantCapitalised, kCaption, "you", true,
          "Capitalised maintenance information has been entered for xxx . Are you sure you want to continue with "
          "this deletion?");
    } else {
      // The spouse's row has to be loaded before the call below, which takes the name for its
      // prompt from that row.
      FrameWnd->LoadWorksheetInstance(ftb::kSpouseKind, spouse + 1);
      cleared = ftb::ClearFieldsAfterConfirm(
          kSpouseCapitalised, kCaption, GetFieldText(ftb::kNameField), true,
          "Capitalised maintenance information has been entered for xxx you. Are you sure you want to continue "
          "with this deletion?");
      // Runs whether or not the deletion was accepted, and uses the same instance number as the
      // load.
      FrameWnd->SaveWorksheetInstance(ftb::kSpouseKind, spouse + 1);
    }
    ftb::PostClaimStep(cleared ? 46 : 45);
  }

 private:
  static constexpr std::array kClaimantCapitalised{ftb::kClaimantCapitalisedField};
  static constexpr std::array kSpouseCapitalised{ftb::kSpouseCapitalisedField};
  static constexpr const char* kCaption = "Deleting capitalised maintenance information for xxx";
};

MORVANE_PAGE(TQFTB_30)
