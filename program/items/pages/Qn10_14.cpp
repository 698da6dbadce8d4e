// Item 12: the user's shares of each trust's credits (list 895, columns 7 to
// 11, column 8 unused). Every cell needs the name. The totals are written
// when the page goes; Next leads on to the next income category.

#include "program/items/pages/forms/TQ10_14.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kFirstCol = 7;
constexpr int kLastCol = 11;
constexpr TColumnTotal kTotals[] = {{7, 903}, {9, 905}, {10, 906}, {11, 907}};

}  // namespace

class TQ10_14 final : public TQ10_14Form {
 public:
  using TQ10_14Form::TQ10_14Form;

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

MORVANE_PAGE(TQ10_14)
