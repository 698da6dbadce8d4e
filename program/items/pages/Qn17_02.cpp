// Item 11: the dividends, one row per company or trust (list 508). The help
// label below the grid follows the clicked column; the four totals are
// written when the page goes.

#include "program/items/pages/forms/TQ17_02.h"
#include "program/shell/pagepattern.h"

class TQ17_02 final : public TQ17_02Form {
 public:
  using TQ17_02Form::TQ17_02Form;

  void FormShow(TObject*) override { HelpLbl->SetCurrentSection(1); }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 75}, {2, 76}, {3, 77}, {4, 78}};
};

MORVANE_PAGE(TQ17_02)
