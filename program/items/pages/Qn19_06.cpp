// Item 22: special professional income. L1, the professional taxable income
// (stored), and L2, the taxable professional income for income averaging,
// follow every key released in the four amounts; the item's labels are built
// again each time.

#include <algorithm>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/items/pages/forms/TQ19_06.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_06 final : public TQ19_06Form {
 public:
  using TQ19_06Form::TQ19_06Form;

  void FormCreate(TObject*) override { GuardFieldKind(412, fkDollars); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ19_06::NextClick);
    ShowResults();
  }
  void AmountKeyUp(TObject*, WORD&, TShiftState) override { ShowResults(); }

 private:
  static constexpr int kTaxableIncomeField = 543;

  static std::string Dollars(long double amount) {
    std::string text(1, '$');
    text += FormatFloat("#,##0", amount);
    return text;
  }

  void ShowResults();
  void NextClick(TObject*) { MoveToPage(PageIndexOf(CurSection, CurStep + 1)); }
};

void TQ19_06::ShowResults() {
  const long double income = TaxEdit412->NumValue() - TaxEdit413->NumValue();
  const long double l1 = std::max(income, 0.0L);
  const long double l2 = std::max(income + TaxEdit414->NumValue() - TaxEdit415->NumValue(), 0.0L);
  L1Lbl->SetCaption(Dollars(l1));
  L2Lbl->SetCaption(Dollars(l2));
  SetFieldVal(kTaxableIncomeField, l1, false);
  BuildOtherIncomeItem();
}

MORVANE_PAGE(TQ19_06)
