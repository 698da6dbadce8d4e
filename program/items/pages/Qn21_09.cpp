// Work related car expenses, method 4: logbook, one car a row (list 560).
// The page works the claim out as the table changes; the page is not left,
// not even backwards, while a business use percentage is above 100. Next
// goes on to the question of the car's disposal.

#include "platform/vcl/dialogs.h"
#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_09.h"
#include "program/shell/pagepattern.h"

class TQ21_09 final : public TQ21_09Form {
 public:
  using TQ21_09Form::TQ21_09Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ21_09::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ21_09::LeaveCheck);
    WorkOutClaim();
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    if (XGrid1->Col() != 0) WorkOutClaim();
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void WorkOutClaim() {
    carpages::ShowClaim(ClaimLbl, items::kCarMethod4Claim, LogbookClaim(carpages::GridRows(XGrid1)));
  }
  void StoreOwnFields() override {
    WorkOutClaim();
    SummariseCarExpenses();
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(carpages::kDisposalPage);
  }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check(TLeaveCheck::kStopAtFirst, true);
    if (LogbookPercentFault(carpages::GridRows(XGrid1)) >= 0) check.FaultBox(kPercentMessage, mtError);
    WorkOutClaim();
  }
};

MORVANE_PAGE(TQ21_09)
