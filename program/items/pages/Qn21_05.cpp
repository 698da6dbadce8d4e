// Work related car expenses, method 2: 12 per cent of original value, one car
// a row (list 556). The page works the claim out as the table changes, and
// tells when a cost price above the largest one was cut to it; Next goes on
// to the next method chosen, or to the travel expenses.

#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "program/items/carexpenses.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_05.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kClaimField = 557;

}  // namespace

class TQ21_05 final : public TQ21_05Form {
 public:
  using TQ21_05Form::TQ21_05Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ21_05::NextClick);
    WorkOutClaim();
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    const int col = XGrid1->Col();
    if (col >= 1 && col <= 3) WorkOutClaim();
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void WorkOutClaim() {
    TCarRows rows = carpages::GridRows(XGrid1);
    std::vector<int> capped;
    const long double claim = OriginalValueClaim(rows, &capped);
    carpages::PutCorrectedCells(XGrid1, rows);
    for (std::size_t i = 0; i < capped.size(); ++i)
      MessageDlg(kCostPriceMessage + std::to_string(kMaxCarCostPrice), mtInformation, TMsgDlgButtons{mbOK}, 0);
    carpages::ShowClaim(ClaimLbl, kClaimField, claim);
  }
  void NextClick(TObject*) {
    WorkOutClaim();
    SummariseCarExpenses();
    MoveToPage(carpages::FirstChosenMethodPage(3, carpages::kTravelExpensesPage));
  }
};

MORVANE_PAGE(TQ21_05)
