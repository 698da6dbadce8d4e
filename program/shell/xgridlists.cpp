// Grid rows to and from list fields, sorting, and column totals.
#include <algorithm>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/shell/xgrid.h"
#include "program/shell/xgridtotals.h"

namespace {

bool RowBlank(const TXGrid* grid, int row) {
  for (int c = 0; c < grid->ColCount(); ++c)
    if (!Trim(grid->Cells(c, row)).empty()) return false;
  return true;
}

using TRow = std::vector<std::string>;

// A number or date cell as a value; false when it does not read (or is empty).
bool ReadsAs(int kind, const std::string& cell, long double& value) {
  if (kind == xkNumber) return TextToFloat(cell, value);
  TDateTime date = 0;
  if (!TryStrToDate(cell, date)) return false;
  value = date;
  return true;
}

// Row a sorts after row b: decided by the first listed column whose cells
// differ. Empty cells (and number or date cells that do not read) go last.
bool SortsAfter(const TXGrid* grid, const std::vector<int>& columns, const TRow& a, const TRow& b) {
  auto cell = [](const TRow& row, int col) {
    return col >= 0 && col < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(col)] : std::string();
  };
  for (int col : columns) {
    const std::string x = cell(a, col);
    const std::string y = cell(b, col);
    if (x == y) continue;
    const int kind = grid->ColumnKind(col);
    const bool valued = kind == xkNumber || kind == xkDate;
    long double vx = 0;
    long double vy = 0;
    const bool x_empty = x.empty() || (valued && !ReadsAs(kind, x, vx));
    const bool y_empty = y.empty() || (valued && !ReadsAs(kind, y, vy));
    if (y_empty) return false;
    if (x_empty) return true;
    if (valued) return vx > vy;
    if (kind == xkBusinessNumber) return false;
    return AnsiUpperCase(x) > AnsiUpperCase(y);
  }
  return false;
}

}  // namespace

void GridToList(TXGrid* grid, TStringList*& list) {
  if (list == nullptr)
    list = NewStringList();
  else
    list->Clear();
  for (int r = 1; r < grid->RowCount(); ++r) {
    if (RowBlank(grid, r)) continue;
    for (int c = 0; c < grid->ColCount(); ++c) list->Add(grid->Cells(c, r));
  }
}

int RowThroughList(const TXGrid* grid, int row) {
  int kept = 0;
  for (int r = 1; r < row && r < grid->RowCount(); ++r)
    if (!RowBlank(grid, r)) ++kept;
  return kept + 1;
}

void ListToGrid(TXGrid* grid, const TStrings* list) {
  const int cols = grid->ColCount();
  const int count = list == nullptr ? 0 : list->Count();
  const int rows = (count + cols - 1) / cols;
  // The rows the list needs beyond those the grid has, added in one go.
  if (grid->RowCount() - 1 < rows) grid->SetRowCount(rows + 1);
  static const std::string kEmpty;
  int i = 0;
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = 0; c < cols; ++c, ++i) grid->SetCells(c, r, i < count ? list->Strings(i) : kEmpty);
  grid->UpdateTotals();
}

void TXGrid::ClearRows() {
  ListToGrid(this, nullptr);
  Invalidate();
}

void SortGridRows(TXGrid* grid, const std::string& columns) {
  TStringList parts;
  SplitToList(columns, ',', parts);
  std::vector<int> keys;
  for (int i = 0; i < parts.Count(); ++i) keys.push_back(StrToIntDef(Trim(parts.Strings(i)), -1));
  // Dates read as the grid writes them.
  ShortDateFormat = "dd/mm/yyyy";
  std::vector<TRow> rows;
  for (int r = 1; r < grid->RowCount(); ++r) {
    TRow row;
    for (int c = 0; c < grid->ColCount(); ++c) row.push_back(grid->Cells(c, r));
    rows.push_back(std::move(row));
  }
  // Bubble passes until one exchanges nothing: rows that sort alike keep their order.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
      if (!SortsAfter(grid, keys, rows[r], rows[r + 1])) continue;
      std::swap(rows[r], rows[r + 1]);
      exchanged = true;
    }
  }
  TStringList list;
  for (const auto& row : rows)
    for (const auto& cell : row) list.Add(cell);
  ListToGrid(grid, &list);
}

long double TXGrid::ColumnTotal(int col) const {
  if (col < 0 || col >= ColCount() || Column(col).Kind != xkNumber) return 0;
  const TCharSet amount = AmountChars();
  long double sum = 0;
  bool zero_typed = false;
  for (int r = 1; r < RowCount(); ++r) {
    const std::string text = FilterChars(Cells(col, r), amount);
    if (text.empty()) continue;
    if (text == "0" || text == "0.00") {
      zero_typed = true;
      continue;
    }
    long double value = 0;
    if (TextToFloat(text, value)) sum += value;
  }
  return sum == 0 && zero_typed ? EnteredZero : sum;
}

bool TXGrid::ColumnTotalled(int col) const { return ColumnKind(col) == xkNumber && !ColumnNoTotal(col); }

std::string TXGrid::ColumnTotalText(int col) const {
  if (col < 0 || col >= ColCount()) return {};
  return Trim(FormatFixed(12, Column(col).Decimals, ColumnTotal(col)));
}
