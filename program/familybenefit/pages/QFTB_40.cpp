// Step 28 of the claim: was the current dependant's open departure
// permanent? One on or before the year's first day means the child is no
// dependant this year: the next-child question follows.
//
// The hidden edit TaxEditRowName holds the row's name (710): the frame drops
// a row whose page leaves no edit with text, and this page has no other edit.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/overseas.h"
#include "program/familybenefit/pages/forms/TQFTB_40.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_40 final : public TQFTB_40Form {
 public:
  using TQFTB_40Form::TQFTB_40Form;

  // The dependant's row opens; the question names its first departure
  // without a return.
  void FormCreate(TObject*) override {
    const int dependant = ftb::CurrentDependant();
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, dependant + 1);
    ftb::SubstituteDependantName(Label1);
    TStringList* periods = nullptr;
    ftb::GetWorksheetList(ftb::kDependantKind, dependant, ftb::kDependantOverseasField, periods);
    departure_ = ftb::FirstOpenDeparture(periods);
    delete periods;
    ftb::PutDepartureDate(TextLbl1, departure_);
  }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (ftb::AnswerPermanentDeparture(CheckBoxPermanentDeparture, AnsweredYes(Sender), departure_)) {
      const bool confirmed = AskYesNoBox(
          "You have entered a permanent departure date on or before the start of the income year, consequently "
          "this child will not be regarded as a dependant for FTB purposes this income year.\r\rIf this permanent "
          "departure date is correct click \"Yes\", otherwise select \"No\" and correct your departure date.",
          "Ineligible for FTB");
      ftb::PostClaimStep(confirmed ? 35 : 27);
      return;
    }
    ftb::RouteDependantIncome(ftb::CurrentDependant());
    ftb::PostClaimStep(CurStep);
  }

 private:
  std::string departure_;
};

MORVANE_PAGE(TQFTB_40)
