// The capital gains choice table: every gain and loss of the asset worksheets
// of the twelve categories as rows of one table, the choices the taxpayer
// makes on them (deferment, method, losses applied), each row's net gain, the
// net capital gain of the return (field 174), the losses left unapplied, and
// the gains of active assets offered for the small business concessions (list
// 801). Leaving the table stores the choices back into each asset worksheet
// (cgtchoicestore.h).
//
// The table is held here without a window: its cells as texts, row by row,
// counted from 1 as the page's grid counts them, and the values worked out
// while it is shown. The choice table page copies its grid into a TChoiceTable
// before an operation and the cells back after it.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The list field the page's grid is bound to, and its cells a row.
// The texts of the choice table's cells: the answers and the two methods.
inline constexpr const char* kYesText = "Yes";
inline constexpr const char* kNoText = "No";
inline constexpr const char* kIndexedMethod = "Indexed";
inline constexpr const char* kDiscountMethod = "Discount";

constexpr int ChoiceTableField = 803;
constexpr int ChoiceColumns = 21;
// The gains of active assets offered for the concessions, 9 cells a row.
constexpr int ActiveGainsField = 801;
constexpr int ActiveGainCells = 9;
// The losses applied to an asset worksheet's rows, 23 items.
constexpr int AppliedLossesField = 1129;
constexpr int AppliedLossItems = 23;
// An asset worksheet's method and deferment choices of its B or C row.
constexpr int MethodChoiceField = 1145;
constexpr int DeferChoiceField = 1148;

// The columns of the table.
enum TChoiceCol {
  ccGrouping,             // 0 category of the row (hidden)
  ccDescription,          // 1 field 710 and the row's suffix
  ccType,                 // 2 asset type code
  ccIndexed,              // 3 indexation-method gain
  ccDiscount,             // 4 discount-method gain, before the discount
  ccChoiceReqd,           // 5 "Yes" when both an indexed and a discount gain exist
  ccMethod,               // 6 "Indexed" or "Discount"
  ccOther,                // 7 other-method gain
  ccLoss,                 // 8 capital loss
  ccCanDefer,             // 9 "Yes" when the gain is eligible for roll-over
  ccDeferAuto,            // 10 "Yes" when the roll-over is automatic
  ccDefer,                // 11 deferment chosen
  ccCollectApplied,       // 12 collectable loss applied
  ccPriorCollectApplied,  // 13 never filled (hidden)
  ccOtherApplied,         // 14 other loss applied
  ccPriorOtherApplied,    // 15 never filled (hidden)
  ccNetGain,              // 16 the row's net gain, 2 decimals
  ccKind,                 // 17 worksheet kind (hidden)
  ccInstance,             // 18 instance within the kind (hidden)
  ccPart,                 // 19 row part "A1" to "A9", "B" or "C" (hidden)
  ccIndexFactor,          // 20 indexed gain / discount gain x 100 (hidden)
};

// The unapplied losses on show: what is left of each kind of loss.
struct TUnappliedLosses {
  std::string PriorCollectable, PriorOther;      // row "Prior Years"
  std::string CurrentCollectable, CurrentOther;  // row "Current Year"
};

// One row as ReadChoiceRow reads it: amounts rounded to whole dollars (halves
// to even), texts as stored, an empty cell giving the default.
struct TChoiceRow {
  long double Indexed = 0;   // I, col 3
  long double Discount = 0;  // D, col 4
  long double Other = 0;     // G, col 7
  long double Loss = 0;      // L, col 8
  long double CollectApplied = 0, PriorCollectApplied = 0, OtherApplied = 0, PriorOtherApplied = 0;
  long double Collectable = 0;  // C = col 12 + col 13
  long double OtherLosses = 0;  // O = col 14 + col 15
  long double NetGain = 0;      // col 16 as read
  std::string Grouping = "Not Allocated";
  std::string Type = "Z";
  std::string ChoiceReqd = "No";
  std::string Method = "None";
  std::string CanDefer = "No";
  std::string DeferAuto = "No";
  std::string Defer = "No";
  // Deferment automatic, or chosen.
  bool Deferred() const { return DeferAuto == "Yes" || Defer == "Yes"; }
};

class TChoiceTable {
 public:
  using TCells = std::array<std::string, ChoiceColumns>;

  TChoiceTable();

  // The data rows, at least one; a row is counted from 1.
  int Rows() const { return static_cast<int>(rows_.size()); }
  void SetRows(int rows);
  // Room for that many rows, so that growing row by row up to it moves none.
  void ReserveRows(int rows) {
    rows_.reserve(static_cast<std::size_t>(std::max(rows, 1)));
    changed_.reserve(static_cast<std::size_t>(std::max(rows, 1)));
  }
  // An empty text outside the table.
  const std::string& Cell(int col, int row) const {
    if (col < 0 || col >= ChoiceColumns || row < 1 || row > Rows()) return kNoCell;
    return (*rows_[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)];
  }
  // Nothing outside the table.
  void SetCell(int col, int row, const std::string& text);
  // Whether a row's cells may have changed since the last ForgetChanges (a
  // row the table gains counts as changed, and every row at first), so
  // that a grid that showed the table then needs only those rows again.
  bool RowChanged(int row) const { return row < 1 || row > Rows() || changed_[static_cast<std::size_t>(row - 1)] != 0; }
  void ForgetChanges() { std::fill(changed_.begin(), changed_.end(), 0); }
  // Counts the changes of the cells and rows: equal counts, the same table.
  std::uint64_t Changes() const { return changes_; }
  // Every data row emptied; the row count stays.
  void ClearRows();
  // The sum of a column over the data rows, each cell filtered to its sign,
  // digits and decimal separator; blank or unreadable cells count 0. From the
  // first call for a column its sum is kept as the cells change, so that a
  // total costs nothing in a pass over the rows.
  long double ColumnTotal(int col) const;
  // A cell's number, blanks ignored; an empty or unreadable cell is 0.
  long double Number(int col, int row) const;
  // Sorts the data rows by the columns listed ("2,20"): number columns by
  // value, text columns by their capitals, empty cells (and number cells that
  // do not read) last; rows whose listed cells are equal keep their order.
  // The order: row i + 1 holds what row order[i] + 1 held.
  std::vector<std::size_t> SortRows(const std::string& columns);

  // Values kept while the table is shown (names as the choice rules use them).
  long double Lcc = 0, Loc = 0;  // current-year collectable and other losses
  long double Pc = 0, Po = 0;    // prior-year collectable and other losses (fields 920, 921)
  long double Ac = 0, Ao = 0;    // applied collectable and other losses
  long double Rc = 0, Ro = 0;    // remaining collectable and other losses
  long double Ucc = 0, Upc = 0;  // collectable losses applied: current-year and prior-year parts
  long double Uco = 0, Upo = 0;  // other losses applied: current-year and prior-year parts
  TUnappliedLosses Unapplied;
  // Field 174 as the table last worked it out.
  long double NetCapitalGain = 0;

 private:
  // A column's sum as its cells change. Decimal amounts (every amount the
  // table writes: whole dollars, cents, and the applied losses as their
  // shortest text, which may hold fifteen digits) are summed as whole numbers
  // of 10^-18, and other multiples of 1/256 up to 2^32 as they are: both sums
  // are exact in any order, and the total is worked out from them. A column
  // that holds any other amount (more decimals, or beyond those bounds) is
  // summed again, row by row, when its total is asked for after a change.
  struct TColumnSum {
    bool Kept = false;
    __int128 Units = 0;     // the sum of the decimal cells, in 10^-18
    long double Exact = 0;  // the sum of the other cells that add exactly
    int Inexact = 0;        // cells that may not add exactly
    int Zeros = 0;          // cells that read "0" or "0.00"
    bool Stale = true;      // Total needs summing again
    long double Total = 0;  // the row-by-row total, while Inexact > 0
  };
  // A cell's part in its column's sum, added (sign 1) or taken out (-1).
  void CountCell(TColumnSum& sum, const std::string& text, int sign) const;
  long double SumRows(int col) const;
  // Forgets the sums when the decimal separator has changed since they were
  // kept.
  void KeepSeparator() const;

  static inline const std::string kNoCell;
  // Each row a block of its own: a large table takes what the heap holds free
  // (the rows of a table let go before) instead of one fresh stretch of
  // memory, and a sort moves pointers.
  std::vector<std::unique_ptr<TCells>> rows_;
  std::vector<unsigned char> changed_;  // a row's cells changed, row by row
  std::uint64_t changes_ = 0;
  mutable std::array<TColumnSum, ChoiceColumns> sums_{};
  mutable char sumsSeparator_ = 0;          // the decimal separator the sums were kept with
  mutable std::bitset<256> amountChars_{};  // the characters an amount keeps, with that separator
};

// The rows from the asset worksheets of kinds 451 to 462, replacing the
// table's rows; fields 170/171 (a worksheet exists or not), Lcc and Loc.
// Leaves the current-record area empty.
void BuildChoiceRows(TChoiceTable& table);
// The losses available: prior years (fields 920, 921) and current year (Lcc,
// Loc); Pc and Po.
void ShowUnappliedLosses(TChoiceTable& table);
// Reads a row, and refreshes Ac, Ao, Rc and Ro from the column totals.
TChoiceRow ReadChoiceRow(TChoiceTable& table, int row);
// The two parts of ReadChoiceRow: the row's cells, the kept values left as
// they are; and Ac, Ao, Rc and Ro from the column totals.
TChoiceRow ReadRowCells(const TChoiceTable& table, int row);
void RefreshAppliedLosses(TChoiceTable& table);
// The net gain of every row, list 801, the split of the applied losses, the
// unapplied losses, field 174 (and NetCapitalGain).
void CalculateNetCapitalGain(TChoiceTable& table);

// A fault the leave check reports: its message and the row whose column 3
// gets the cursor.
struct TChoiceFault {
  std::string Message;
  int Row = 1;
};
// The checks of the table when it is left other than by going back; none
// when the table may be left.
std::optional<TChoiceFault> CheckChoiceTable(TChoiceTable& table);

// The automatic choices. They read each row with ReadChoiceRow, so that a
// loss written into one row is already spent when the next is read, and write
// cells only.
//
// Deferment: every row that can be deferred and whose answer is empty or
// "Yes" gets "No" when it has a loss, else "Yes"; then the net gains.
void MakeDeferChoices(TChoiceTable& table);
// Method: every row that needs a method and has none gets the one that gives
// the lower gain ("Discount" on equal gains).
void MakeMethodChoices(TChoiceTable& table);
// Deferment answers, then the collectable losses applied to the collectable
// gains (column 12).
void ApplyCollectableLosses(TChoiceTable& table);
// The other losses applied to the other gains (column 14), gains of
// non-active assets first.
void ApplyOtherLosses(TChoiceTable& table);

// The first of the two items of list 1129 that hold the applied losses of a
// row part ("A1" to "A9", "B" or "C"); -1 for any other text.
int FirstAppliedItem(const std::string& part);

// An asset worksheet instance loaded into the current-record area, and the
// area stored back as the instance (the area is then empty), as the frame's
// worksheet operations do it; the set is created when missing.
void LoadCgtWorksheet(int kind, int n);
void SaveCgtWorksheet(int kind, int n);
