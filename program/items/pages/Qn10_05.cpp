// Item 12: the deductions that relate to each partnership's income or loss
// (list 894, columns 3 to 6; the others are shown read-only). Every cell
// needs the name. The totals are written when the page goes.

#include "program/items/pages/forms/TQ10_05.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kFirstCol = 3;
constexpr int kLastCol = 6;
constexpr TColumnTotal kTotals[] = {{3, 820}, {4, 419}, {5, 821}, {6, 420}};

}  // namespace

class TQ10_05 final : public TQ10_05Form {
 public:
  using TQ10_05Form::TQ10_05Form;

  // The grid opens scrolled to its editable block.
  void FormShow(TObject*) override { XGrid1->SetLeftCol(kFirstCol); }
  void FormDestroy(TObject*) override { StoreColumnTotals(XGrid1, kTotals, false); }
  // The help follows the clicked column of the editable block.
  void XGrid1Click(TObject*) override {
    if (XGrid1->Col() <= kLastCol) SelectColumnHelp(HelpLbl, XGrid1->Col(), kFirstCol);
  }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kFirstCol); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    RouteGridKey(XGrid1, Key, Shift, kFirstCol, kLastCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }
};

MORVANE_PAGE(TQ10_05)
