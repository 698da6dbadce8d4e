// Item 12: each trust's name and the user's share of its primary and
// non-primary production income or loss (list 895, columns 0 to 2). Every
// cell needs the name. The stop sign shows only while the name column is the
// one clicked. The totals are written when the page goes.

#include "program/items/pages/forms/TQ10_10.h"
#include "program/shell/pagepattern.h"

class TQ10_10 final : public TQ10_10Form {
 public:
  using TQ10_10Form::TQ10_10Form;

  void Loaded() override {
    TQ10_10Form::Loaded();
    ::ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowStopSign(true); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  // The help follows the clicked column of the editable block.
  void XGrid1Click(TObject*) override {
    if (XGrid1->Col() <= kLastCol) SelectColumnHelp(HelpLbl, XGrid1->Col(), kFirstCol);
    ShowStopSign(XGrid1->Col() == 0);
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
  static constexpr TColumnTotal kTotals[] = {{1, 147}, {2, 152}};

  void ShowStopSign(bool visible) {
    Image1->SetVisible(visible);
    TextLbl2->SetVisible(visible);
  }
};

MORVANE_PAGE(TQ10_10)
