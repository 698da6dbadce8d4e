// Item 22: category 1 lump sum payments in arrears (list 447). Next stores
// the payment and tax withheld totals and goes on to the next chosen
// category; a payment needs the additional information schedule first.

#include "program/items/pages/forms/TQ19_04.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_04 final : public TQ19_04Form {
 public:
  using TQ19_04Form::TQ19_04Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ19_04::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ19_04::LeaveCheck);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 849}, {2, 848}};

  void NextClick(TObject*) { otherincome::MoveToNextCategory(XGrid1, kTotals); }
  void LeaveCheck(TObject*, bool&) {
    PageNextHook = TChildFormEvent(this, &TQ19_04::NextClick);
    otherincome::CheckAdditionalInformation(
        XGrid1,
        "Additional Information schedule must be completed. Click on the Additional Information button above and "
        "enter the years involved and for each year, the amount that accrued.");
  }
};

MORVANE_PAGE(TQ19_04)
