// Item 22: category 2 lump sum payments in arrears (list 846). Next stores
// the payment and tax withheld totals and goes on to the next chosen
// category; a payment needs the additional information schedule first.

#include "program/items/pages/forms/TQ19_09.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_09 final : public TQ19_09Form {
 public:
  using TQ19_09Form::TQ19_09Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ19_09::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ19_09::LeaveCheck);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 851}, {2, 850}};

  void NextClick(TObject*) { otherincome::MoveToNextCategory(XGrid1, kTotals); }
  void LeaveCheck(TObject*, bool&) {
    PageNextHook = TChildFormEvent(this, &TQ19_09::NextClick);
    otherincome::CheckAdditionalInformation(
        XGrid1,
        "Additional Information schedule must be completed. Click on Addition Information button above and enter "
        "the years involved and for each year, the amount that accrued.");
  }
};

MORVANE_PAGE(TQ19_09)
