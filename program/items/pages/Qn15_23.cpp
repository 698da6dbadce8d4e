// Item 19: one page for four kinds of other foreign income, by its step:
// interest (3115, list 443), modified passive income (3116, list 843),
// offshore banking income (3117, list 493) and any other foreign income
// (3118, list 845). Its step chooses the list and the explanation shown
// before the frame fills the grid. Next writes the gross amount, the
// deductions and the foreign tax of the kind, works the item's labels out
// again and goes on to the next step.

#include <iterator>

#include "platform/vcl/stringtable.h"
#include "program/engine/navstate.h"
#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_23.h"

class TQ15_23 final : public TQ15_23Form {
 public:
  using TQ15_23Form::TQ15_23Form;

  void FormCreate(TObject*) override {
    RegisterStringResource(kForeignIncomeDescriptionHint, "Enter the type of foreign income you received.");
    kind_ = KindOfStep(CurStep);
    XGrid1->Tag = kKinds[kind_].List;
    TTextLbl* const labels[] = {InterestLbl, PassiveLbl, OffshoreLbl, OtherLbl};
    for (int k = 0; k < static_cast<int>(std::size(labels)); ++k) labels[k]->SetVisible(k == kind_);
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ15_23::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  struct TOtherIncomeKind {
    int Step;
    int List;
    TColumnTotal Totals[3];  // gross, deductions, foreign tax
  };

  static constexpr TOtherIncomeKind kKinds[] = {
      {15, 443, {{1, 861}, {2, 965}, {3, 862}}},
      {16, 843, {{1, 863}, {2, 966}, {3, 864}}},
      {17, 493, {{1, 494}, {2, 967}, {3, 495}}},
      {18, 845, {{1, 867}, {2, 968}, {3, 868}}},
  };
  static constexpr int kForeignIncomeDescriptionHint = 43115;

  // The kind of a step; the interest for a step outside 15 to 18.
  static int KindOfStep(int step) {
    for (int k = 0; k < static_cast<int>(std::size(kKinds)); ++k)
      if (kKinds[k].Step == step) return k;
    return 0;
  }

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kKinds[kind_].Totals); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(3100 + kKinds[kind_].Step + 1);
  }

  int kind_ = 0;
};

MORVANE_PAGE(TQ15_23)
