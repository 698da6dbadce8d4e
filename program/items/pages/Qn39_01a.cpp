// Item T3: the income limit of the contributions offset. The page shows the
// taxpayer's assessable income and total reportable fringe benefits amounts;
// Next goes to the offset worked out when they are not above $31,000, else
// to the page that says none can be claimed.

#include "platform/rtl/sysutils.h"
#include "program/engine/itemcalc.h"
#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ39_01a.h"
#include "program/shell/pagepattern.h"

class TQ39_01a final : public TQ39_01aForm {
 public:
  using TQ39_01aForm::TQ39_01aForm;

  void FormShow(TObject*) override {
    Label1->SetCaption(FloatToStrF(TotalIncomeAmount(), ffCurrency, 8, 0));
    PageNextHook = TChildFormEvent(this, &TQ39_01a::NextClick);
  }

 private:
  static constexpr long double kIncomeLimit = 31000;

  // Both pages it leads to work the return out when shown: worked out here
  // to choose between them, it is not worked out there again.
  void NextClick(TObject*) {
    RecalculateTotals();
    const int next = TotalIncomeAmount() > kIncomeLimit ? 5705 : 5704;
    MoveToPage(next);
    MarkRecalculatedFor(next);
  }
};

MORVANE_PAGE(TQ39_01a)
