// Item 18: the non-resident trusts, one a row (list 840), sent as a schedule
// of additional information. An amount needs both the trust's name and its
// trustees' names. The total attributed income is written whenever the page
// is left, going back too.

#include "program/items/pages/forms/TQ14_03a.h"
#include "program/shell/pagepattern.h"

class TQ14_03a final : public TQ14_03aForm {
 public:
  using TQ14_03aForm::TQ14_03aForm;

  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ14_03a::StoreTotals); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleTwoNames(XGrid1, col, row, kTrustCol, kTrusteesCol);
  }

 private:
  static constexpr int kTrustCol = 0;
  static constexpr int kTrusteesCol = 1;

  static constexpr TColumnTotal kTotals[] = {{2, 183}};

  // Never keeps the page.
  void StoreTotals(TObject*, bool&) { StoreColumnTotals(XGrid1, kTotals, false); }
};

MORVANE_PAGE(TQ14_03a)
