// A grid whose editable columns (3 to 5: gross, tax, note) are a block after
// three read-only ones (payer, date, kind): Enter, Tab and Shift+Tab wrap
// within the block, entering the grid puts the caret into the block, and the
// help label follows the clicked column.

#include "program/items/tests/pages/forms/TTestRoutedGrid.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kFirstEditable = 3;
constexpr int kLastEditable = 5;

}  // namespace

class TTestRoutedGrid final : public TTestRoutedGridForm {
 public:
  using TTestRoutedGridForm::TTestRoutedGridForm;

  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), kFirstEditable); }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kFirstEditable); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    RouteGridKey(XGrid1, Key, Shift, kFirstEditable, kLastEditable);
  }
};

MORVANE_PAGE(TTestRoutedGrid)
