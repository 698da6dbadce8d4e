/*
 * Builds and works the table in which a taxpayer chooses, gain by gain, the method to use, the
 * losses to apply and whether to defer. BuildChoiceRows loads each asset worksheet into the
 * current record area in turn and TRowBuilder turns its fields into table rows;
 * ShowUnappliedLosses then brings in the prior-year losses. CalculateNetCapitalGain works out the
 * net gains and the remaining losses from the cells, and CheckChoiceTable tests that result, so
 * they run in this order. The operations share the return's field store, the record area and the
 * totals held in the table, whose column sums are kept up to date as cells change.
 */
#include "program/capitalgains/cgtchoice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/numbertext.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"

namespace {

// Fields of the return.
constexpr int kEventYesField = 170;
constexpr int kEventNoField = 171;
constexpr int kPriorCollectableField = 920;
constexpr int kPriorOtherField = 921;

// Fields of an asset worksheet.
constexpr int kCalculatedField = 712;
constexpr int kSelfIndexedField = 715;
constexpr int kRollOverField = 720;
constexpr int kIndexedGainField = 1132;
constexpr int kPaymentDiscountField = 1155;
constexpr int kPaymentIndexedField = 1157;
constexpr int kPaymentOtherField = 1159;

constexpr const char* kCollectable = "A";
// A column that adds up to 0 but holds a typed zero totals to this value, so the tests for a real
// gain or loss compare with it and not with 0.
constexpr long double kMarker = EnteredZero;

// Column 0 of the rows of kinds 451 to 462.
const char* const kGroupings[] = {"Shares",       "Fixed trust",  "Other trust", "Real estate",
                                  "Personal use", "Intellectual", "Contracts",   "Other assets",
                                  "SB status",    "Bankrupt",     "Residency",   "Other cap pay"};

// The trust rows: the nine totals of the trust distribution breakdown.
struct TTrustPart {
  const char* Part;
  const char* Suffix;
  const char* Type;
  int Col;
  int Field;
  // What the field's amount is multiplied by before it is shown: with 4, a field of 250 gives a
  // cell of 1000.
  int Times;
};
const TTrustPart kTrustParts[] = {
    {"A1", " - Trust Col/Ind", "A", ccIndexed, 1183, 1},
    {"A2", " - Trust Oth/Ind", "ON", ccIndexed, 1184, 1},
    {"A3", " - Trust SBAA/Ind", "OA", ccIndexed, 1185, 2},
    {"A4", " - Trust Col/Disc", "A", ccDiscount, 1186, 2},
    {"A5", " - Trust Oth/Dis", "ON", ccDiscount, 1187, 2},
    {"A6", " - Trust SBAA/Dis", "OA", ccDiscount, 1188, 4},
    {"A7", " - Trust Col/Oth", "A", ccOther, 1189, 1},
    {"A8", " - Trust Oth/Oth", "ON", ccOther, 1190, 1},
    // A9 shows A3's suffix.
    {"A9", " - Trust SBAA/Ind", "OA", ccOther, 1191, 2},
};

// Below 10^15, where an amount's hundredths are whole numbers of 18 digits
// at most.
constexpr long double kWholeTextLimit = 1e15L;

// Amounts the table writes: whole dollars in width 10; the net gain with 2
// decimals ("0" for an exact zero); the index factor with 5. An amount in
// whole dollars (the format rounds it as RoundWhole does, to the nearest,
// halves to even), and a net gain in quarters of a dollar (every halved
// whole amount is), are written directly: their texts are the same as the
// format gives. Only a negative amount that rounds to 0 ("-0") is left to
// the format.
std::string Amount(long double value) {
  // The limit also keeps the cast to long long in range; a NaN fails this test and goes to the
  // format.
  if (std::fabs(value) < kWholeTextLimit) {
    const long double whole = RoundWhole(value);
    if (!(whole == 0 && std::signbit(value))) return WholeNumberText(10, static_cast<long long>(whole), false);
  }
  return FormatFixed(10, 0, value);
}
std::string NetGainText(long double value) {
  if (value == 0) return "0";
  // Scaling by a power of two is exact, so the test finds true quarters. A gain of 100.5 is 402
  // quarters, and 402 * 25 = 10050 hundredths.
  const long double quarters = std::ldexp(value, 2);
  if (quarters == std::trunc(quarters) && std::fabs(value) < kWholeTextLimit)
    return WholeNumberText(10, static_cast<long long>(quarters) * 25, true);
  return FormatFixed(10, 2, value);
}
std::string FactorText(long double value) { return FormatFixed(10, 5, value); }
// The unapplied losses on show.
std::string LossText(long double value) { return FormatFloat("0.##", value); }

long double Val(int field) { return GetFieldVal(field, false); }

// Appends the rows of the instance loaded in the area.
class TRowBuilder {
 public:
  explicit TRowBuilder(TChoiceTable& table) : table_(table) {}

  // Reads the fields of the instance that is in the record area, so it must run between
  // LoadWorksheetValues and DiscardWorksheetValues. One instance may give no row at all, or, for
  // kinds 452 and 453, up to eleven: nine trust rows, one receipt row and one disposal row.
  void Instance(int kind, int n) {
    kind_ = kind;
    n_ = n;
    // An exempt active asset gives no rows, unless both its calculated loss and its
    // self-calculated loss are above 0.
    if (FieldChecked(cgt::kExemptField) && IsActiveAssetCode(GetFieldStr(cgt::kAssetTypeField)) &&
        !(Val(cgt::kWorksheetLossField) > 0 && Val(cgt::kSelfLossField) > 0))
      return;
    // Taken again for each instance, since the list belongs to the worksheet that is loaded.
    applied_ = GetFieldLst(AppliedLossesField);
    if ((kind == 452 || kind == 453) && FieldChecked(cgt::kTrustGainField))
      for (const TTrustPart& part : kTrustParts) TrustRow(part);
    if ((kind == 451 || kind == 452 || kind == 453 || kind == 456 || kind == 457) && FieldChecked(kCalculatedField) &&
        FieldChecked(cgt::kPaymentGainField))
      ReceiptRow();
    // Self-calculated amounts take precedence over the calculated ones, so an instance has at most
    // one C row and its gain is not counted twice.
    if (FieldChecked(cgt::kSelfCalculatedField))
      DisposalRow(" - Self-calculated",
                  {kSelfIndexedField, cgt::kSelfDiscountField, cgt::kSelfOtherField, cgt::kSelfLossField});
    else if (FieldChecked(kCalculatedField) && FieldChecked(cgt::kHasProceedsField))
      DisposalRow(" - Disposal", {kIndexedGainField, cgt::kWorksheetDiscountGainField, cgt::kWorksheetOtherGainField,
                                  cgt::kWorksheetLossField});
  }

  // The number of rows written so far; 0 before the first NewRow.
  int Used() const { return next_ - 1; }

 private:
  // The rows are built into an emptied table: a new row's cells are empty.
  int NewRow(const std::string& part, const std::string& suffix) {
    const int row = next_++;
    // The table starts with one row, so the first new row fills that one and later ones extend the
    // table.
    if (row > table_.Rows()) table_.SetRows(row);
    // The kind must lie between CgtFirstKind and the twelfth kind after it, counting the first, or
    // the index leaves the array of names.
    table_.SetCell(ccGrouping, row, kGroupings[kind_ - CgtFirstKind]);
    table_.SetCell(ccDescription, row, GetFieldStr(cgt::kDescriptionField) + suffix);
    table_.SetCell(ccKind, row, Amount(kind_));
    table_.SetCell(ccInstance, row, Amount(n_));
    table_.SetCell(ccPart, row, part);
    return row;
  }

  // Columns 12 and 14 from the part's two items of list 1129.
  void AppliedLosses(int row, const std::string& part) {
    const int count = StringListCount(applied_);
    // The A9 pair is items 21 and 22, so the list must hold at least 23 items before it can be
    // read.
    if (count == 0 || (part == "A9" && count <= 22)) return;
    const int first = FirstAppliedItem(part);
    const std::string collectable = Trim(StringListItem(applied_, first));
    const std::string other = Trim(StringListItem(applied_, first + 1));
    // A blank item leaves the cell empty, which ReadRowCells and the column totals treat as no
    // loss applied.
    if (!collectable.empty()) table_.SetCell(ccCollectApplied, row, collectable);
    if (!other.empty()) table_.SetCell(ccOtherApplied, row, other);
  }

  void TrustRow(const TTrustPart& part) {
    const int row = NewRow(part.Part, part.Suffix);
    table_.SetCell(ccType, row, part.Type);
    // Written even when the field is 0, unlike the amounts of the B and C rows, which stay empty
    // unless they are above 0.
    table_.SetCell(part.Col, row, Amount(Val(part.Field) * part.Times));
    table_.SetCell(ccChoiceReqd, row, kNoText);
    table_.SetCell(ccCanDefer, row, kNoText);
    AppliedLosses(row, part.Part);
  }

  // Choice Req'd of a B or C row, with its method and index factor.
  void Choice(int row, long double indexed, long double discount) {
    // Two amounts that are both just the marker stand for zeros, and between zeros there is
    // nothing to choose.
    const bool both = indexed >= kMarker && discount >= kMarker && !(indexed == kMarker && discount == kMarker);
    if (!both) {
      table_.SetCell(ccChoiceReqd, row, kNoText);
      return;
    }
    table_.SetCell(ccChoiceReqd, row, kYesText);
    // The indexed gain as a percentage of the discount-method gain before halving: 600 against 800
    // gives 75.00000.
    table_.SetCell(ccIndexFactor, row, FactorText(indexed / discount * 100));
    // The stored answer may still be empty; CheckChoiceTable then asks for a method.
    table_.SetCell(ccMethod, row, Trim(GetFieldStr(MethodChoiceField)));
  }

  void ReceiptRow() {
    const int row = NewRow("B", " - Gain from Capital receipt");
    table_.SetCell(ccType, row, "ON");
    // Amounts below 0 are taken as 0, so that they neither fill a cell nor make Choice see a
    // second method.
    const long double indexed = Val(kPaymentIndexedField) > 0 ? Val(kPaymentIndexedField) : 0;
    const long double discount = Val(kPaymentDiscountField) > 0 ? Val(kPaymentDiscountField) : 0;
    if (indexed > 0) table_.SetCell(ccIndexed, row, Amount(indexed));
    if (discount > 0) table_.SetCell(ccDiscount, row, Amount(discount));
    if (Val(kPaymentOtherField) > kMarker) table_.SetCell(ccOther, row, Amount(Val(kPaymentOtherField)));
    Choice(row, indexed, discount);
    table_.SetCell(ccCanDefer, row, kNoText);
    AppliedLosses(row, "B");
  }

  // Fields: indexed, discount, other gain, loss.
  void DisposalRow(const char* suffix, const std::array<int, 4>& fields) {
    const int row = NewRow("C", suffix);
    table_.SetCell(ccType, row, GetFieldStr(cgt::kAssetTypeField));
    // Must keep the order of the fields argument: values[i] goes to cols[i], and the first two are
    // the amounts that Choice compares.
    const int cols[] = {ccIndexed, ccDiscount, ccOther, ccLoss};
    std::array<long double, 4> values{};
    for (int i = 0; i < 4; ++i) {
      values[i] = Val(fields[i]) > 0 ? Val(fields[i]) : 0;
      if (values[i] > 0) table_.SetCell(cols[i], row, Amount(values[i]));
    }
    Choice(row, values[0], values[1]);
    // An automatic roll-over is marked in its own column, while a voluntary one shows the answer
    // stored with the worksheet. CalculateNetCapitalGain treats a Yes in either column as a
    // deferred gain.
    if (FieldChecked(kRollOverField)) {
      table_.SetCell(ccCanDefer, row, kYesText);
      if (FieldChecked(cgt::kRollOverAutomaticField))
        table_.SetCell(ccDeferAuto, row, kYesText);
      else
        table_.SetCell(ccDefer, row, GetFieldStr(DeferChoiceField));
    } else {
      table_.SetCell(ccCanDefer, row, kNoText);
    }
    AppliedLosses(row, "C");
  }

  TChoiceTable& table_;
  // Table rows are numbered from 1, so this is also one more than the number of rows written.
  int next_ = 1;
  int kind_ = 0;
  int n_ = 0;
  const TStringList* applied_ = nullptr;
};

}  // namespace

// Gives the position, in list 1129, of the part's collectable loss; its other loss is the next
// item. C has items 1 and 2, B has 3 and 4, and the trust parts follow in pairs: A4 gives 5 + 2 *
// 3 = 11. An unknown part gives -1.
int FirstAppliedItem(const std::string& part) {
  if (part == "C") return 1;
  if (part == "B") return 3;
  if (part.size() == 2 && part[0] == 'A' && part[1] >= '1' && part[1] <= '9') return 5 + 2 * (part[1] - '1');
  return -1;
}

// Totals the losses applied from current and prior years and finds what remains. With Lcc 500, Pc
// 300 and 600.75 applied, Ac is cut to 600 and Rc is 500 + 300 - 600 = 200. A negative remainder
// means that more was applied than is available. Pc and Po must have been set beforehand by
// ShowUnappliedLosses.
void RefreshAppliedLosses(TChoiceTable& t) {
  t.Ac = TruncateWhole(t.ColumnTotal(ccCollectApplied) + t.ColumnTotal(ccPriorCollectApplied));
  t.Ao = TruncateWhole(t.ColumnTotal(ccOtherApplied) + t.ColumnTotal(ccPriorOtherApplied));
  t.Rc = t.Lcc + t.Pc - t.Ac;
  t.Ro = t.Loc + t.Po - t.Ao;
}

namespace {

// List 801 as the field holds it; created when the field holds none.
TStringList* ActiveGains() {
  if (TStringList* list = GetFieldLst(ActiveGainsField)) return list;
  // A value of another kind is cleared first, so that the field is free to take the new list.
  if (FieldKind(ActiveGainsField) != fkNone && FieldKind(ActiveGainsField) != fkList) ClearField(ActiveGainsField);
  TStringList* list = NewStringList();
  SetFieldLst(ActiveGainsField, list);
  return list;
}

// Writes a list afresh from its first item, over the texts it holds (their
// room is used again); what is left over is deleted by Finish.
class TListWriter {
 public:
  explicit TListWriter(TStringList* list) : list_(list) {}
  void Add(const std::string& text) {
    if (next_ < list_->Count())
      list_->Put(next_, text);
    else
      list_->Add(text);
    ++next_;
  }
  // Must follow the last Add, or items of a longer earlier list stay behind the new ones. Without
  // any Add it empties the list.
  void Finish() {
    while (list_->Count() > next_) list_->Delete(list_->Count() - 1);
  }

 private:
  TStringList* list_;
  int next_ = 0;
};

}  // namespace

// ------------------------------------------------------------ the table

TChoiceTable::TChoiceTable() : changed_(1, 1) { rows_.push_back(std::make_unique<TCells>()); }

// Changes the number of rows, keeping at least one. Rows that go are first taken out of the kept
// sums; new rows are empty, add nothing to a sum and start out marked as changed.
void TChoiceTable::SetRows(int rows) {
  const std::size_t count = static_cast<std::size_t>(std::max(rows, 1));
  // Comes before CountCell, so that the cells are taken out under the same separator that the sums
  // were counted with.
  KeepSeparator();
  for (std::size_t row = count; row < rows_.size(); ++row)
    for (int col = 0; col < ChoiceColumns; ++col)
      if (sums_[col].Kept) CountCell(sums_[col], (*rows_[row])[static_cast<std::size_t>(col)], -1);
  if (count != rows_.size()) ++changes_;
  const std::size_t had = rows_.size();
  rows_.resize(count);
  for (std::size_t row = had; row < count; ++row) rows_[row] = std::make_unique<TCells>();
  changed_.resize(count, 1);
}

// Rows count from 1, and a position outside the table is ignored. Writing the text a cell already
// holds changes nothing, so neither the row's mark nor the change count moves.
void TChoiceTable::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col >= ChoiceColumns || row < 1 || row > Rows()) return;
  std::string& cell = (*rows_[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)];
  if (cell == text) return;
  KeepSeparator();
  TColumnSum& sum = sums_[static_cast<std::size_t>(col)];
  if (sum.Kept) {
    // The old text is taken out and the new one put in, so a later ColumnTotal need not read the
    // whole column again.
    CountCell(sum, cell, -1);
    CountCell(sum, text, 1);
  }
  cell = text;
  changed_[static_cast<std::size_t>(row - 1)] = 1;
  ++changes_;
}

// Empties the cells but keeps the number of rows.
void TChoiceTable::ClearRows() {
  for (const std::unique_ptr<TCells>& cells : rows_) cells->fill(std::string());
  std::fill(changed_.begin(), changed_.end(), 1);
  ++changes_;
  // A column of empty cells sums to nothing under any separator, so a kept sum can restart from
  // zero and stay kept.
  for (TColumnSum& sum : sums_)
    if (sum.Kept) sum = TColumnSum{.Kept = true};
}

namespace {

// Amounts whose sums are exact in any order: multiples of 1/256 up to 2^32
// in the extended type's 64-bit mantissa, decimal amounts below 10^14 with at
// most 18 decimals as whole numbers of 10^-18 in 128 bits, added over fewer
// than 2^20 rows.
constexpr int kExactRowsLimit = 1 << 20;
bool AddsExactly(long double value) {
  // The negated test also turns away a NaN.
  if (!(std::fabs(value) <= 4294967296.0L)) return false;
  // Tests for a multiple of 1/256: 0.25 becomes 64 and passes, 0.1 becomes 25.6 and does not.
  const long double scaled = std::ldexp(value, 8);
  return scaled == std::trunc(scaled);
}

// A number cell as TChoiceTable::Number reads it: false when it does not
// read.
bool ReadNumberCell(const std::string& text, long double& value) {
  bool zeroText = false;
  if (ReadWholeDigits(text, value, zeroText) || ReadPlainDecimal(text, true, value)) return true;
  return TextToFloat(RemoveBlanks(text), value);
}

}  // namespace

// Adds a cell to a column's sums with sign 1 and takes it out with -1. The same text must take the
// same branch both times, or the removal would not cancel the addition. Decimal amounts go to
// Units, other exactly addable values to Exact, and the rest are merely counted in Inexact. Text
// that does not read as a number changes nothing.
void TChoiceTable::CountCell(TColumnSum& sum, const std::string& text, int sign) const {
  if (text.empty()) return;
  long double whole = 0;
  bool zeroText = false;
  if (ReadWholeDigits(text, whole, zeroText)) {
    sum.Stale = true;
    if (zeroText)
      sum.Zeros += sign;
    else if (whole < static_cast<long double>(kDecimalUnitsWholeLimit))
      sum.Units += static_cast<__int128>(sign) * static_cast<long long>(whole) * kDecimalUnitsPerOne;
    else if (AddsExactly(whole))
      sum.Exact += sign * whole;
    else
      sum.Inexact += sign;
    return;
  }
  const std::string filtered = FilterChars(text, amountChars_);
  if (filtered.empty()) return;
  // The same two texts that SumRows takes as typed zeros, so both ways of adding agree on when a
  // total is EnteredZero.
  if (filtered == "0" || filtered == "0.00") {
    sum.Stale = true;
    sum.Zeros += sign;
    return;
  }
  __int128 units = 0;
  if (ReadDecimalUnits(filtered, sumsSeparator_, units)) {
    sum.Stale = true;
    sum.Units += sign * units;
    return;
  }
  long double value = 0;
  if (!TextToFloat(filtered, value)) return;
  sum.Stale = true;
  // A value that cannot be added exactly is counted, not summed: while one is present ColumnTotal
  // adds the rows afresh, and once it is removed the kept sums serve again.
  if (AddsExactly(value))
    sum.Exact += sign * value;
  else
    sum.Inexact += sign;
}

// Adds the column from the first row to the last in floating point. The last digits can depend on
// the order of the rows, which is why this is kept for columns with values that do not add
// exactly.
long double TChoiceTable::SumRows(int col) const {
  const TCharSet amount = AmountChars();
  long double sum = 0;
  bool zeroTyped = false;
  for (int row = 1; row <= Rows(); ++row) {
    const std::string text = FilterChars(Cell(col, row), amount);
    if (text.empty()) continue;
    if (text == "0" || text == "0.00") {
      zeroTyped = true;
      continue;
    }
    long double value = 0;
    if (TextToFloat(text, value)) sum += value;
  }
  // A column holding "0", or "0" with 5 and -5, gives EnteredZero; a column of empty cells gives a
  // plain 0.
  return sum == 0 && zeroTyped ? EnteredZero : sum;
}

// Has to run before CountCell, which reads text with the separator and characters stored here.
// After a change of separator no column is kept, and ColumnTotal counts each again when it is next
// asked for.
void TChoiceTable::KeepSeparator() const {
  if (sumsSeparator_ == DecimalSeparator) return;
  // The sums were kept with another separator: they are made again.
  sums_.fill(TColumnSum{});
  sumsSeparator_ = DecimalSeparator;
  amountChars_ = AmountChars();
}

// The first call for a column counts its cells; after that SetCell and SetRows keep the sums
// current. A column number out of range gives 0.
long double TChoiceTable::ColumnTotal(int col) const {
  if (col < 0 || col >= ChoiceColumns) return 0;
  KeepSeparator();
  TColumnSum& sum = sums_[static_cast<std::size_t>(col)];
  if (!sum.Kept) {
    sum = TColumnSum{.Kept = true};
    for (const std::unique_ptr<TCells>& cells : rows_) CountCell(sum, (*cells)[static_cast<std::size_t>(col)], 1);
  }
  // Without inexact values, and with few enough rows, the kept sums give the total whatever order
  // the cells were written in.
  if (sum.Inexact == 0 && Rows() < kExactRowsLimit) {
    const long double units = DecimalUnitsValue(sum.Units);
    const long double total = sum.Exact == 0 ? units : sum.Exact + units;
    return total == 0 && sum.Zeros > 0 ? EnteredZero : total;
  }
  // The row-by-row sum is stored and made again only after a counted cell or the row order has
  // changed.
  if (sum.Stale) {
    sum.Total = SumRows(col);
    sum.Stale = false;
  }
  return sum.Total;
}

// An empty cell and one that does not read both give 0, so a caller that must tell them from a
// typed zero has to look at the text.
long double TChoiceTable::Number(int col, int row) const {
  long double value = 0;
  return ReadNumberCell(Cell(col, row), value) ? value : 0;
}

namespace {

// The columns that hold numbers.
bool NumberColumn(int col) {
  // SortRows compares these columns by value, which puts 9 before 10; as text "10" would come
  // first.
  switch (col) {
    case ccIndexed:
    case ccDiscount:
    case ccOther:
    case ccLoss:
    case ccCollectApplied:
    case ccPriorCollectApplied:
    case ccOtherApplied:
    case ccPriorOtherApplied:
    case ccNetGain:
    case ccKind:
    case ccInstance:
    case ccIndexFactor:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Sorts the rows by a comma-separated list of column numbers, the most significant first; entries
// that are not valid column numbers are skipped. In the returned order, counted from 0, position i
// holds the former row order[i], so a caller can follow a row to its new place. With no valid
// column the rows stay as they are.
std::vector<std::size_t> TChoiceTable::SortRows(const std::string& columns) {
  TStringList parts;
  SplitToList(columns, ',', parts);
  std::vector<int> keys;
  for (int i = 0; i < parts.Count(); ++i) {
    const int col = StrToIntDef(Trim(parts.Strings(i)), -1);
    if (col >= 0 && col < ChoiceColumns) keys.push_back(col);
  }
  // Each row's sort key in each listed column, read once: a number column's
  // value, a text column's capitals; empty for an empty cell (or a number
  // cell that does not read).
  struct TKey {
    bool Empty = true;
    long double Number = 0;
    std::string Text;
  };
  const std::size_t width = keys.size();
  // One flat array: the key of row a in the k-th listed column is at a * width + k.
  std::vector<TKey> cellKeys(rows_.size() * width);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    for (std::size_t k = 0; k < width; ++k) {
      const int col = keys[k];
      const std::string& cell = (*rows_[row])[static_cast<std::size_t>(col)];
      TKey& key = cellKeys[row * width + k];
      if (NumberColumn(col)) {
        key.Empty = !ReadNumberCell(cell, key.Number);
      } else {
        key.Empty = cell.empty();
        if (!key.Empty) key.Text = AnsiUpperCase(cell);
      }
    }
  }
  // Row a goes before row b: decided by the first listed column whose cells
  // differ; an empty cell goes last.
  std::vector<std::size_t> order(rows_.size());
  // Row numbers are sorted here, not rows, so that the whole order is known before any row moves.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto before = [&](std::size_t a, std::size_t b) {
    for (std::size_t k = 0; k < width; ++k) {
      const TKey& x = cellKeys[a * width + k];
      const TKey& y = cellKeys[b * width + k];
      if (x.Empty || y.Empty) {
        // Two empty cells are equal, and the next listed column decides.
        if (x.Empty == y.Empty) continue;
        return y.Empty;
      }
      if (NumberColumn(keys[k])) {
        if (x.Number != y.Number) return x.Number < y.Number;
        continue;
      }
      if (x.Text != y.Text) return x.Text < y.Text;
    }
    return false;
  };
  // Rows that are equal in all the listed columns keep their present order.
  std::stable_sort(order.begin(), order.end(), before);
  // The rows moved into their places where they stand, one cycle of the
  // order at a time (position i takes row order[i]): a large table is not
  // copied into new memory for every sort.
  std::vector<bool> done(order.size(), false);
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (done[start] || order[start] == start) continue;
    // With order {2, 0, 1}, row 0 is held, position 0 takes row 2, position 2 takes row 1, and the
    // held row ends the cycle at position 1. Holding the first row is what frees a place for the
    // others.
    std::unique_ptr<TCells> held = std::move(rows_[start]);
    std::size_t at = start;
    while (order[at] != start) {
      rows_[at] = std::move(rows_[order[at]]);
      done[at] = true;
      at = order[at];
    }
    rows_[at] = std::move(held);
    done[at] = true;
  }
  for (std::size_t row = 0; row < order.size(); ++row) {
    if (order[row] == row) continue;
    changed_[row] = 1;
    ++changes_;
  }
  // The kept sums do not depend on the order of rows, but a total made by SumRows can, so it is
  // made again.
  for (TColumnSum& sum : sums_) sum.Stale = true;
  return order;
}

// ------------------------------------------------------------ operations

void BuildChoiceRows(TChoiceTable& table) {
  // The event answer starts as No and turns to Yes as soon as one instance is found.
  SetFieldChecked(kEventNoField);
  SetFieldUnchecked(kEventYesField);
  table.Lcc = table.Loc = 0;
  // NewRow relies on empty cells, so old texts are cleared before any row is built.
  table.ClearRows();
  table.SetRows(1);
  // Most instances give one row or two; room that is not used is not touched.
  int instances = 0;
  for (int kind = CgtFirstKind; kind <= CgtLastKind; ++kind) instances += WorksheetInstanceCount(WorksheetSet(kind));
  table.ReserveRows(2 * instances);
  TRowBuilder builder(table);
  for (int kind = CgtFirstKind; kind <= CgtLastKind; ++kind) {
    const TWorksheetIndex index(WorksheetSet(kind));
    for (int n = 1; n <= index.Instances(); ++n) {
      // Set for each instance found, even if the builder then gives it no row, as with an exempt
      // active asset.
      SetFieldChecked(kEventYesField);
      SetFieldUnchecked(kEventNoField);
      // Emptied before loading, so that a field this instance lacks does not show the value of the
      // one before.
      ZeroCurrentRecordArea();
      LoadWorksheetValues(index, n);
      builder.Instance(kind, n);
      DiscardWorksheetValues();
    }
    // If no row has been written, Used is 0 and SetRows still leaves one empty row.
    table.SetRows(builder.Used());
  }
  // Current-year losses are split by type: collectable losses are kept apart from the others here
  // and in all later totals.
  for (int row = 1; row <= table.Rows(); ++row) {
    if (Trim(table.Cell(ccType, row)) == kCollectable)
      table.Lcc += table.Number(ccLoss, row);
    else
      table.Loc += table.Number(ccLoss, row);
  }
}

// Reads the prior-year losses that RefreshAppliedLosses and CalculateNetCapitalGain work with, and
// shows the losses in full, before anything is applied. It needs Lcc and Loc from BuildChoiceRows;
// CalculateNetCapitalGain later replaces the four texts with what is left.
void ShowUnappliedLosses(TChoiceTable& table) {
  table.Pc = Val(kPriorCollectableField);
  table.Po = Val(kPriorOtherField);
  table.Unapplied = {LossText(table.Pc), LossText(table.Po), LossText(table.Lcc), LossText(table.Loc)};
}

TChoiceRow ReadRowCells(const TChoiceTable& table, int row) {
  TChoiceRow r;
  auto whole = [&](int col) { return RoundWhole(table.Number(col, row)); };
  // An empty cell leaves the default that TChoiceRow starts with.
  auto text = [&](int col, std::string& value) {
    if (!table.Cell(col, row).empty()) value = table.Cell(col, row);
  };
  r.Indexed = whole(ccIndexed);
  r.Discount = whole(ccDiscount);
  r.Other = whole(ccOther);
  r.Loss = whole(ccLoss);
  r.CollectApplied = whole(ccCollectApplied);
  r.PriorCollectApplied = whole(ccPriorCollectApplied);
  r.OtherApplied = whole(ccOtherApplied);
  r.PriorOtherApplied = whole(ccPriorOtherApplied);
  r.Collectable = r.CollectApplied + r.PriorCollectApplied;
  r.OtherLosses = r.OtherApplied + r.PriorOtherApplied;
  // Not rounded like the other amounts, since a halved gain can end in .5.
  r.NetGain = table.Number(ccNetGain, row);
  text(ccGrouping, r.Grouping);
  text(ccType, r.Type);
  text(ccChoiceReqd, r.ChoiceReqd);
  text(ccMethod, r.Method);
  text(ccCanDefer, r.CanDefer);
  text(ccDeferAuto, r.DeferAuto);
  text(ccDefer, r.Defer);
  return r;
}

// Also brings the table's applied and remaining losses up to date, so the table cannot be const
// here.
TChoiceRow ReadChoiceRow(TChoiceTable& table, int row) {
  const TChoiceRow r = ReadRowCells(table, row);
  RefreshAppliedLosses(table);
  return r;
}

// Fills the net gain column, rewrites list 801 for active assets, works out the losses used and
// left, and stores the total in the return. It may be run again after each change of a cell, since
// its results are made afresh from the table.
void CalculateNetCapitalGain(TChoiceTable& table) {
  TStringList* gains = ActiveGains();
  TListWriter gainsWriter(gains);
  // The applied losses are refreshed once, after the last row: nothing in
  // the loop reads them. Each row's cells are read as ReadRowCells reads
  // them, only those the net gain needs.
  for (int row = 1; row <= table.Rows(); ++row) {
    auto whole = [&](int col) { return RoundWhole(table.Number(col, row)); };
    // An empty answer reads "No", an empty method "None".
    if (table.Cell(ccDeferAuto, row) == kYesText || table.Cell(ccDefer, row) == kYesText) {
      // A deferred gain takes no losses: with these cells emptied, the amounts drop out of Ac and
      // Ao when the totals are refreshed below.
      table.SetCell(ccCollectApplied, row, "");
      table.SetCell(ccOtherApplied, row, "");
      table.SetCell(ccNetGain, row, "0");
      continue;
    }
    const std::string& choiceReqd = table.Cell(ccChoiceReqd, row);
    // The method that gives the net gain: 1 indexed, 2 discount, 3 other.
    int method = 0;
    long double gain = 0;
    if (choiceReqd.empty() || choiceReqd == kNoText) {
      // With no choice to make, the first column with a gain above 0 is used, in the order
      // indexed, discount, other.
      if ((gain = whole(ccIndexed)) > 0)
        method = 1;
      else if ((gain = whole(ccDiscount)) > 0)
        method = 2;
      else if ((gain = whole(ccOther)) > 0)
        method = 3;
    } else if (choiceReqd == kYesText) {
      // Until one of the two methods is chosen, the method stays 0 and the row gives no net gain.
      const std::string& chosen = table.Cell(ccMethod, row);
      if (chosen == kIndexedMethod) {
        method = 1;
        gain = whole(ccIndexed);
      } else if (chosen == kDiscountMethod) {
        method = 2;
        gain = whole(ccDiscount);
      }
    }
    // A row of a category that gives no net gain shows 0.
    if (method == 0) {
      // A row that has just a loss ends here as well. The single empty row of a table without
      // gains has no grouping and stays blank.
      if (!table.Cell(ccGrouping, row).empty()) table.SetCell(ccNetGain, row, "0");
      continue;
    }
    const long double collectable = whole(ccCollectApplied) + whole(ccPriorCollectApplied);
    const long double otherLosses = whole(ccOtherApplied) + whole(ccPriorOtherApplied);
    const long double applied = collectable + otherLosses;
    // Losses come off before the discount halves the gain: 1000 with 300 applied gives 350 by the
    // discount method and 700 by the others. The result may be negative; CheckChoiceTable reports
    // that.
    const long double net = method == 2 ? (gain - applied) / 2 : gain - applied;
    const std::string netText = NetGainText(net);
    table.SetCell(ccNetGain, row, netText);
    if (!IsActiveAssetCode(table.Cell(ccType, row))) continue;
    // An active asset takes nine items in the list: the description, three places for the net gain
    // by method, three empty texts, the kind and the instance. A discount gain fills the second of
    // the three places, and the empty texts keep the later items in position.
    gainsWriter.Add(table.Cell(ccDescription, row));
    for (int m = 1; m <= 3; ++m) gainsWriter.Add(m == method ? netText : std::string());
    for (int i = 0; i < 3; ++i) gainsWriter.Add(std::string());
    gainsWriter.Add(table.Cell(ccKind, row));
    gainsWriter.Add(table.Cell(ccInstance, row));
  }
  gainsWriter.Finish();
  SetFieldLst(ActiveGainsField, gains);

  // Must follow the loop, which may have emptied applied losses of deferred rows.
  RefreshAppliedLosses(table);
  // Current-year losses count as used first: with 600 applied and 500 from this year, Ucc is 500
  // and Upc is 100.
  table.Ucc = table.Ac > table.Lcc ? table.Lcc : table.Ac;
  table.Upc = table.Ac - table.Ucc;
  table.Uco = table.Ao > table.Loc ? table.Loc : table.Ao;
  table.Upo = table.Ao - table.Uco;

  // What is left of each kind of loss, current-year losses used first.
  auto left = [](long double applied, long double current, long double prior, std::string& currentText,
                 std::string& priorText) {
    // With 500 current and 300 prior, applying 600 leaves 0 and 200, while applying 400 leaves 100
    // and 300. Applying more than both together shows a negative prior loss.
    if (applied > current) {
      currentText = LossText(0);
      priorText = LossText(prior - (applied - current));
    } else {
      currentText = LossText(current - applied);
      priorText = LossText(prior);
    }
  };
  left(table.Ac, table.Lcc, table.Pc, table.Unapplied.CurrentCollectable, table.Unapplied.PriorCollectable);
  left(table.Ao, table.Loc, table.Po, table.Unapplied.CurrentOther, table.Unapplied.PriorOther);

  // Cents are dropped from the total and not from each row: 350.5 and 100.5 give 451, where
  // cutting each row first would give 450.
  table.NetCapitalGain = TruncateWhole(table.ColumnTotal(ccNetGain));
  SetFieldVal(cgt::kNetCapitalGainField, table.NetCapitalGain, false);
}

// Returns the first fault found, or nothing when the table is in order. Rows are tested from the
// top and carry their row number in the fault; the tests on the whole table come afterwards and
// carry none. It judges the net gains as they stand in the cells, so CalculateNetCapitalGain must
// have run since the last change.
std::optional<TChoiceFault> CheckChoiceTable(TChoiceTable& table) {
  long double collectableGains = 0, otherGains = 0;
  for (int row = 1; row <= table.Rows(); ++row) {
    if (table.Cell(ccType, row) == kCollectable)
      collectableGains += table.Number(ccNetGain, row);
    else
      otherGains += table.Number(ccNetGain, row);
  }
  RefreshAppliedLosses(table);
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
    const char* message = nullptr;
    // One message at most for a row: the order of the tests decides which fault is reported when
    // several apply.
    if (r.CanDefer == kYesText && table.Cell(ccDefer, row).empty())
      message = "You must advise if you wish to defer a gain that can be deferred.";
    else if (r.Deferred() && table.Number(ccNetGain, row) > kMarker)
      message = "If gain is deferred, net gain must be zero.";
    else if (r.Deferred() &&
             (table.Number(ccCollectApplied, row) > kMarker || table.Number(ccOtherApplied, row) > kMarker))
      message = "A loss cannot be applied against a deferred gain.";
    else if (r.ChoiceReqd == kYesText && r.Method != kIndexedMethod && r.Method != kDiscountMethod)
      message = "You must choose the method you wish to use.";
    else if (table.Number(ccNetGain, row) < -kMarker)
      message = "A loss applied canoot result in a negative gain.";
    if (message != nullptr) return TChoiceFault{message, row};
  }
  // Losses may remain only if no gain of the same group does. With Rc 200 and a net collectable
  // gain of 50 this is a fault; with that gain brought down to 0 it is not.
  if (table.Rc > kMarker && collectableGains > kMarker)
    return TChoiceFault{"Collectable losses must be applied until available collectable gains are exhausted."};
  if (table.Ro > kMarker && otherGains > kMarker)
    return TChoiceFault{"Losses must be applied until available gains are exhausted."};
  // Compares with all the losses available, current and prior together: 500 and 300 allow up to
  // 800 to be applied.
  if (table.Lcc + table.Pc < table.Ac) return TChoiceFault{"Collectable losses applied cannot be more than available."};
  if (table.Loc + table.Po < table.Ao) return TChoiceFault{"Other losses applied cannot be more than available."};
  return std::nullopt;
}

// Opens one worksheet instance in the record area, emptied first so that nothing of an earlier
// worksheet remains. SaveCgtWorksheet is the counterpart that writes the area back and closes it.
void LoadCgtWorksheet(int kind, int n) {
  OpenWorksheetKind = kind;
  ZeroCurrentRecordArea();
  LoadWorksheetCells(CreateWorksheetSet(kind), n);
}

void SaveCgtWorksheet(int kind, int n) {
  OpenWorksheetKind = kind;
  if (TWorksheetSet* set = CreateWorksheetSet(kind)) {
    // The old records are removed and the area's records go in at the position they had, so the
    // instance keeps its place in the set.
    const std::size_t position = RemoveInstanceRecords(*set, n, false);
    InsertAreaRecords(*set, position, n);
  }
  OpenWorksheetKind = 0;
  // Comes last, because InsertAreaRecords takes the records from this area. The area is emptied
  // and the open kind reset even when there is no set to write to.
  ZeroCurrentRecordArea();
}
