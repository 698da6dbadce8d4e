// Step 27 of the claim: the current dependant's periods overseas (the row's
// field 747). A period without a return leads to the permanence question;
// otherwise the dependant's income decides the next step.
//
// The hidden edit TaxEditRowName holds the row's name (710): the frame drops
// a row whose page leaves no edit with text, and this page has no other edit.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/overseas.h"
#include "program/familybenefit/pages/forms/TQFTB_39.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/xgrid.h"

class TQFTB_39 final : public TQFTB_39Form {
 public:
  using TQFTB_39Form::TQFTB_39Form;

  void FormCreate(TObject*) override {
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    ftb::SubstituteDependantName(Label1);
  }
  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_39::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_39::FinalCheck);
  }
  // The hint of the cell: the first period's departure, another departure, a return.
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    HelpLbl->SetCurrentSection(Col == 1 ? 3 : Row == 1 ? 1 : 2);
  }

 private:
  void ChildFormYesNoClick(TObject*) {
    if (ftb::GridHasUnpairedRow(XGrid1))
      CurStep = 28;
    else
      ftb::RouteDependantIncome(ftb::CurrentDependant());
  }
  void FinalCheck(TObject*, bool&) { ftb::CheckOverseasPeriods(XGrid1, ftb::TOverseasTexts::kDependant); }
};

MORVANE_PAGE(TQFTB_39)
