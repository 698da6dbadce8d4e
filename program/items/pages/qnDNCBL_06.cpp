// Item 15: the loss worksheet of one business activity (kind 5): its
// description, the type of loss and the amount. The page opens a new
// worksheet, or the one it handed on when the later pages come back to it.
// Next goes through the exceptions and tests (page 2706) for a described
// activity, and to the question of another activity (page 2713) otherwise;
// the instance is carried to the later pages.

#include "platform/vcl/dialogs.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_06.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_06 final : public TQDNCBL_06Form {
 public:
  using TQDNCBL_06Form::TQDNCBL_06Form;

  void FormCreate(TObject*) override {
    if (DeferredLossReturn)
      OpenItemWorksheet(deferredloss::kLossKind, WorksheetReturnInstance);
    else
      OpenItemWorksheet(deferredloss::kLossKind);
  }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    DeferredLossReturn = false;
    PageNextHook = TChildFormEvent(this, &TQDNCBL_06::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQDNCBL_06::LeaveCheck);
    TypeTabStops();
  }
  void TypeClick(TObject*) override { TypeTabStops(); }

 private:
  bool Described() { return !Trim(DescriptionEdit->Text()).empty(); }
  bool TypeTicked() const { return PartnershipBtn->Checked() || SoleTraderBtn->Checked(); }
  // A typed zero counts as an amount entered.
  bool LossEntered() { return LossEdit->NumValue() > 0; }
  // A type box is reached by Tab when it is ticked or when neither is.
  void TypeTabStops() {
    PartnershipBtn->TabStop = PartnershipBtn->Checked() || !SoleTraderBtn->Checked();
    SoleTraderBtn->TabStop = SoleTraderBtn->Checked() || !PartnershipBtn->Checked();
  }
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

void TQDNCBL_06::NextClick(TObject*) {
  const bool described = Described();
  if (!FrameWnd->GoingBack && !described && (LossEntered() || TypeTicked())) {
    ShowMessage("You must select a curent worksheet or enter a description for business activity.");
    if (DescriptionEdit->CanFocus()) DescriptionEdit->SetFocus();
    MayLeavePage = false;
  }
  CurStep += described ? 1 : 8;
  DeferredLossReturn = true;
  WorksheetReturnInstance = FrameWnd->CurrentWorksheetNo;
}

void TQDNCBL_06::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  const bool described = Described();
  if (check.Active() && described && !LossEntered() && !TypeTicked())
    check.FaultBox(
        "Details entered are incomplete. Either complete the loss amount\r"
        "and select the type of loss or clear the business activity description entered",
        mtError, LossEdit);
  if (check.Active() && described && !TypeTicked())
    check.FaultBox("Details entered are incomplete. Please select the type of loss", mtError, PartnershipBtn);
  if (check.Active() && described && !LossEntered())
    check.FaultBox("Details entered are incomplete.  Please complete the loss amount", mtError, LossEdit);
  if (check.Active() && !described && TypeTicked() && LossEntered())
    check.FaultBox("Business activity description must be present", mtError, DescriptionEdit);
}

MORVANE_PAGE(TQDNCBL_06)
