// Item 12: each partnership's name and the user's share of its primary and
// non-primary production income or loss (list 894, columns 0 to 2 of its
// thirteen; the deductions and credits are edited on the next two pages).
// Every cell needs the name. The totals are written when the page goes.

#include "program/items/pages/forms/TQ10_03.h"
#include "program/shell/pagepattern.h"

class TQ10_03 final : public TQ10_03Form {
 public:
  using TQ10_03Form::TQ10_03Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  // The help follows the clicked column of the editable block.
  void XGrid1Click(TObject*) override {
    if (XGrid1->Col() <= kLastCol) SelectColumnHelp(HelpLbl, XGrid1->Col(), kFirstCol);
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    RouteGridKey(XGrid1, Key, Shift, kFirstCol, kLastCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr int kFirstCol = 0;
  static constexpr int kLastCol = 2;
  static constexpr TColumnTotal kTotals[] = {{1, 146}, {2, 151}};
};

MORVANE_PAGE(TQ10_03)
