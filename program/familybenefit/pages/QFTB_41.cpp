// Step 15 of the claim: was the open departure permanent? A permanent
// departure on or before the year's first day ends the claim (its data
// deleted) and the interview goes on after it at section 76.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/overseas.h"
#include "program/familybenefit/pages/forms/TQFTB_41.h"
#include "program/shell/pagepattern.h"

class TQFTB_41 final : public TQFTB_41Form {
 public:
  using TQFTB_41Form::TQFTB_41Form;

  // The question names the departure of the first period without a return.
  void FormCreate(TObject*) override {
    departure_ = ftb::FirstOpenDeparture(GetFieldLst(ftb::kClaimantOverseasField));
    ftb::PutDepartureDate(TextLbl1, departure_);
  }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (!ftb::AnswerPermanentDeparture(CheckBoxPermanentDeparture, AnsweredYes(Sender), departure_)) {
      ftb::PostClaimStep(16);
      return;
    }
    if (!AskYesNoBox("You have entered a permanent departure date on or before the start of the income "
                     "year, consequently you are not eligible to claim FTB for this income year.\r\rIf this "
                     "permanent departure date is correct click \"Yes\" and Morvane will take you to the next "
                     "topic. Otherwise select \"No\" and correct your departure date.",
                     "Ineligible for FTB")) {
      ftb::PostClaimStep(14);
      return;
    }
    if (ftb::DeleteAllFtbData())
      PostShowPage(PageIndexOf(ftb::kDepartedSection, 1));
    else
      ftb::PostSameStep();
  }

 private:
  std::string departure_;
};

MORVANE_PAGE(TQFTB_41)
