// Item 12: the user's shares of each partnership's credits (list 894,
// columns 7 to 11, column 8 unused; the others are shown read-only). Every
// cell needs the name. The totals are written when the page goes.

#include "program/items/pages/forms/TQ10_14a.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kFirstCol = 7;
constexpr int kLastCol = 11;
constexpr TColumnTotal kTotals[] = {{7, 896}, {9, 898}, {10, 899}, {11, 900}};

}  // namespace

class TQ10_14a final : public TQ10_14aForm {
 public:
  using TQ10_14aForm::TQ10_14aForm;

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

MORVANE_PAGE(TQ10_14a)
