// What the pages of the work related car expenses share: the method tables'
// rows read from their grids and the corrected cells written back, the claim
// shown under a table, and the way on to the next method chosen.
#pragma once

#include <cstddef>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/shell/framewnd.h"  // PostShowPage
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

namespace carpages {

// The page after each method's choice: the cents per kilometre table, and the
// explanations before the other three tables.
inline constexpr int kMethodPages[4] = {3603, 3604, 3606, 3608};
inline constexpr int kTravelExpensesPage = 3701;
inline constexpr int kDisposalPage = 3610;

// The page of the first method chosen from `method` (1 to 4) on; `otherwise`
// when none of them is chosen.
inline int FirstChosenMethodPage(int method, int otherwise) {
  for (int k = method; k <= 4; ++k)
    if (CarExpenseMethods[k - 1]) return kMethodPages[k - 1];
  return otherwise;
}

// The grid's data rows, every column of each.
inline TCarRows GridRows(const TXGrid* grid) {
  TCarRows rows;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    std::vector<std::string>& cells = rows.emplace_back();
    for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
  }
  return rows;
}

// The cells a method corrected, back into the grid (only those that differ).
inline void PutCorrectedCells(TXGrid* grid, const TCarRows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = grid->FixedRows() + static_cast<int>(i);
    for (std::size_t col = 0; col < rows[i].size(); ++col) {
      const int c = static_cast<int>(col);
      if (grid->Cells(c, row) != rows[i][col]) grid->SetCells(c, row, rows[i][col]);
    }
  }
}

// A method's claim: into its field, and under the table as whole dollars.
inline void ShowClaim(TLabel* label, int field, long double claim) {
  SetFieldVal(field, claim, true);
  label->SetCaption(CurrToStrF(claim, ffCurrency, 0));
}

// No to the car's disposal or to its balancing adjustment: the adjustment
// goes, the item is summed up again, and the travel expenses follow.
inline void DropBalancingAdjustment() {
  ClearField(items::kCarDisposalLoss);
  ClearField(items::kCarDisposalProfit);
  SummariseCarExpenses();
  PostShowPage(kTravelExpensesPage);
}

// A method's table page: one car a row, the claim worked out when the page
// shows and as the first three columns change (WorkOutClaim), the help of
// the grid's column, a description's row rule. Next works the claim out once
// more, sums the item up and goes on to the next method chosen after this
// one (Method, 1 to 4), or to the travel expenses.
template <class Form, int Method>
class TMethodTablePage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TMethodTablePage::NextClick);
    WorkOutClaim();
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(this->HelpLbl, this->XGrid1->Col(), 0); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    const int col = this->XGrid1->Col();
    if (col >= 1 && col <= 3) WorkOutClaim();
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(this->XGrid1, col, row);
  }

 protected:
  virtual void WorkOutClaim() = 0;

 private:
  void NextClick(TObject*) {
    WorkOutClaim();
    SummariseCarExpenses();
    MoveToPage(FirstChosenMethodPage(Method + 1, kTravelExpensesPage));
  }
};

}  // namespace carpages
