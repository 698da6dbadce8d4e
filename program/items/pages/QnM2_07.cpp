// Medicare levy surcharge: the names of the funds not on the list. The grid
// shows one row per policy of list 972, and only the other fund's column can
// be edited; it is kept empty in rows whose fund ID is not "OTH". Leaving
// needs a name in every "OTH" row.

#include <algorithm>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQM2_07.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_07 final : public TQM2_07Form {
 public:
  using TQM2_07Form::TQM2_07Form;

  // One row per policy and the title row; a grid of a few rows is made to
  // fit them.
  void FormCreate(TObject*) override {
    GuardFieldKind(surcharge::kPolicyList, fkList);
    const TStringList* list = GetFieldLst(surcharge::kPolicyList);
    const int items = list != nullptr ? list->Count() : 0;
    const int rows = std::max(2, items / kItemsPerRow + 1);
    XGrid1->SetRowCount(rows);
    if (rows <= kSmallGridRows) XGrid1->SetBounds(XGrid1->Left(), XGrid1->Top(), kSmallGridWidth, rows * 20 + 26);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQM2_07::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_07::LeaveCheck);
  }
  // Enter and Tab go to the next row's other fund's column (after the last
  // row to row 1), emptying that column of the row left unless its fund is
  // "OTH".
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    if ((Key != VK_RETURN && Key != VK_TAB) || Shift.Contains(ssShift)) return;
    const int row = XGrid1->Row();
    if (!surcharge::IsOtherFund(XGrid1->Cells(surcharge::kFundCol, row)))
      XGrid1->SetCells(surcharge::kOtherCol, row, "");
    XGrid1->SetRow(row >= XGrid1->RowCount() - 1 ? 1 : row + 1);
    XGrid1->SetCol(surcharge::kOtherCol);
    Key = 0;
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    if (col == surcharge::kOtherCol && !surcharge::IsOtherFund(XGrid1->Cells(surcharge::kFundCol, row)))
      XGrid1->SetCells(surcharge::kOtherCol, row, "");
  }

 private:
  static constexpr int kItemsPerRow = 6;
  static constexpr int kSmallGridRows = 4;  // this many rows or fewer: the grid fits them
  static constexpr int kSmallGridWidth = 414;

  static inline const char kNameMissing[] =
      "Please enter the Name of the private health fund insurance fund\rin the Other Fund Details column in the table.";

  void NextClick(TObject*) { MoveToPage(7401); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    for (int row = 1; row < XGrid1->RowCount() && check.Active(); ++row) {
      if (Trim(XGrid1->Cells(surcharge::kFundCol, row)) == "OTH" &&
          Trim(XGrid1->Cells(surcharge::kOtherCol, row)).empty())
        check.FaultAtCell(kNameMissing, XGrid1, surcharge::kOtherCol, 1);
    }
  }
};

MORVANE_PAGE(TQM2_07)
