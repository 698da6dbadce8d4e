// The net capital losses of earlier years not yet applied, by the year they
// were made, from collectables and from other assets. The years are written
// into an empty grid only, so that a year the user changed stays. Next hands
// the two totals to the choice table.

#include "platform/win32/win32.h"
#include "program/capitalgains/pages/forms/TQCGT_56.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_56 final : public TQCGT_56Form {
 public:
  using TQCGT_56Form::TQCGT_56Form;

  void FormShow(TObject*) override;
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  // Rows are not deleted here.
  void XGrid1KeyUp(TObject*, WORD& Key, TShiftState Shift) override {
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) Key = 0;
  }

 private:
  static constexpr int kUnappliedLossesEntry = 13;
  static constexpr int kCollectablesCol = 1;
  static constexpr int kOtherAssetsCol = 2;
  static constexpr TColumnTotal kTotals[] = {{kCollectablesCol, 920}, {kOtherAssetsCol, 921}};
  static constexpr const char* kYears[] = {"1996 or prior years", "1997", "1998", "1999", "2000"};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  void NextClick(TObject*) {
    ++CurStep;
    StoreOwnFields();
  }
};

void TQCGT_56::FormShow(TObject*) {
  FrameWnd->CGTNavigatorPanel->Show();
  FrameWnd->CGTItemsListBox->SetItemIndex(kUnappliedLossesEntry);
  if (XGrid1->Cells(0, 1).empty()) {
    int row = 1;
    for (const char* year : kYears) XGrid1->SetCells(0, row++, year);
  }
  PageNextHook = TChildFormEvent(this, &TQCGT_56::NextClick);
}

// Enter, and Tab from the other assets, go on to the collectables of the next
// row; Shift+Tab from the collectables goes back to the other assets of the
// row before. Enter on the collectables stays.
void TQCGT_56::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Key == VK_RETURN && XGrid1->Col() == kCollectablesCol) {
    Key = 0;
    return;
  }
  RouteGridKey(XGrid1, Key, Shift, kCollectablesCol, kOtherAssetsCol);
}

MORVANE_PAGE(TQCGT_56)
