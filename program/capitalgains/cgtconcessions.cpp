#include "program/capitalgains/cgtconcessions.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtschedule.h"
#include "program/capitalgains/fields.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/shell/xgrid.h"

namespace {

// Fields of an asset worksheet.
constexpr int kScripRollOverField = 724;
constexpr int kDiscountProceedsField = 1133;
constexpr int kDiscountCostBaseField = 1134;
constexpr int kOtherProceedsField = 1136;
constexpr int kOtherCostBaseField = 1137;

// Fields of the schedule: Part J, Part K (Part G: cgt::kSchedulePartGRows).
constexpr int kExemptGainsField = 1134;
constexpr int kExemptCodeField = 1135;
constexpr int kRollOverChosenField = 1136;
constexpr int kScripTotalsField = 1137;  // 1137 cost base, 1138 market value, 1139 cash

constexpr long double kEnteredMarker = EnteredZero;

long double FieldValue(int field) { return GetFieldVal(field, false); }
// The first of the fields above its threshold (the entered-zero marker for
// the first, 0 for the others), else 0.
long double FirstAbove(std::initializer_list<int> fields) {
  bool first = true;
  for (int field : fields) {
    const long double value = FieldValue(field);
    if (value > (first ? kEnteredMarker : 0)) return value;
    first = false;
  }
  return 0;
}
std::string AmountText(long double value) { return FormatFixed(10, 0, value); }

std::string CellText(const TXGrid* grid, int col, int row) { return Trim(grid->Cells(col, row)); }
bool InUse(const TXGrid* grid, int row) { return !CellText(grid, 0, row).empty(); }
// A cell's number, blanks ignored; an empty or unreadable cell is 0.
long double Number(const TXGrid* grid, int col, int row) {
  long double value = 0;
  return TextToFloat(RemoveBlanks(grid->Cells(col, row)), value) ? value : 0;
}

// The asset worksheet a row names (kind and instance columns), when it is an
// instance that exists.
bool RowWorksheet(const TXGrid* grid, int row, int kindCol, int instanceCol, int& kind, int& n) {
  kind = StrToIntDef(CellText(grid, kindCol, row), 0);
  n = StrToIntDef(CellText(grid, instanceCol, row), 0);
  return IsCgtCategoryKind(kind) && n >= 1 && n <= WorksheetInstanceCount(WorksheetSet(kind));
}

// The row at `row`, the grid growing by a row when it has none there.
void EnsureRow(TXGrid* grid, int row) {
  if (row >= grid->RowCount()) grid->SetRowCount(row + 1);
}

// The method column that holds the row's net gain (1 to 3), or 0.
int GainColumn(const TXGrid* grid, int row) {
  for (int col = scIndexed; col <= scOther; ++col)
    if (!CellText(grid, col, row).empty()) return col;
  return 0;
}

// List 719 of the loaded worksheet, emptied; the list the instance already
// holds is reused: it belongs to the instance's record, which the save
// replaces.
TStringList* FreshConcessions() {
  TStringList* list = GetFieldLst(ConcessionsField);
  if (list == nullptr) {
    if (FieldKind(ConcessionsField) != fkNone && FieldKind(ConcessionsField) != fkList) ClearField(ConcessionsField);
    list = NewStringList();
  }
  StringListClear(list);
  SetFieldLst(ConcessionsField, list);
  return list;
}

}  // namespace

// ------------------------------------------------------------ concessions

void LoadConcessions(TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    int kind = 0, n = 0;
    if (!InUse(grid, row) || !RowWorksheet(grid, row, scKind, scInstance, kind, n)) continue;
    LoadCgtWorksheet(kind, n);
    const TStringList* list = GetFieldLst(ConcessionsField);
    for (int item = 1; item <= 3 && item < StringListCount(list); ++item) {
      const std::string text = StringListItem(list, item);
      if (!text.empty()) grid->SetCells(scSbaar + item - 1, row, text);
    }
    SaveCgtWorksheet(kind, n);
  }
}

void SaveConcessionsToWorksheets(TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    int kind = 0, n = 0;
    if (!InUse(grid, row) || !RowWorksheet(grid, row, scKind, scInstance, kind, n)) continue;
    LoadCgtWorksheet(kind, n);
    TStringList* list = FreshConcessions();
    StringListAdd(list, ConcessionsTitle);
    for (int col = scSbaar; col <= scSbro; ++col) StringListAdd(list, grid->Cells(col, row));
    SaveCgtWorksheet(kind, n);
  }
}

void StoreConcessionsInSchedule(TXGrid* grid) {
  // sums[concession][method column]
  std::array<std::array<long double, 3>, 3> sums{};
  for (int row = 1; row < grid->RowCount(); ++row) {
    const int gainCol = GainColumn(grid, row);
    if (!InUse(grid, row) || gainCol == 0) continue;
    for (int c = 0; c < 3; ++c) sums[c][gainCol - scIndexed] += Number(grid, scSbaar + c, row);
  }
  LoadCgtWorksheet(CgtScheduleKind, 1);
  for (int c = 0; c < 3; ++c)
    for (int m = 0; m < 3; ++m) SetFieldVal(cgt::kSchedulePartGRows[c] + m, sums[c][m], false);
  WriteScheduleNetGains();
  SaveCgtWorksheet(CgtScheduleKind, 1);
}

std::optional<TCellFault> CheckConcessions(const TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    if (!InUse(grid, row)) continue;
    const int gainCol = GainColumn(grid, row);
    const long double gain = gainCol == 0 ? 0 : Number(grid, gainCol, row);
    const long double sbaar = Number(grid, scSbaar, row);
    const long double sbre = Number(grid, scSbre, row);
    const long double sbro = Number(grid, scSbro, row);
    if (sbaar > gain / 2)
      return TCellFault{"Check amount. SBAA concession cannot be greater than 50% of net capital gain.", scSbaar, row};
    if (sbre > gain / 2)
      return TCellFault{"Check amount. SBRE concession cannot be greater than 50% of net capital gain.", scSbre, row};
    if (sbro > gain / 2)
      return TCellFault{"Check amount. SBRO concession cannot be greater than 50% of net capital gain.", scSbro, row};
    // The whole gain, though the message speaks of half of it.
    if (sbaar + sbre + sbro > gain)
      return TCellFault{"Check amounts. Total concession cannot be greater than 50% of net capital gain.", scSbaar,
                        row};
  }
  return std::nullopt;
}

// ------------------------------------------------------------ 15-year exemption

void BuildExemptionRows(TXGrid* grid) {
  int row = 0;
  for (int kind = CgtFirstKind; kind <= CgtLastKind; ++kind) {
    const TWorksheetIndex index(WorksheetSet(kind));
    for (int n = 1; n <= index.Instances(); ++n) {
      ZeroCurrentRecordArea();
      LoadWorksheetValues(index, n);
      const std::string type = Trim(GetFieldStr(cgt::kAssetTypeField));
      if (FieldChecked(cgt::kExemptField) && IsActiveAssetCode(type) &&
          !(FieldValue(cgt::kWorksheetLossField) > 0 && FieldValue(cgt::kSelfLossField) > 0)) {
        EnsureRow(grid, ++row);
        grid->SetCells(exDescription, row, GetFieldStr(cgt::kDescriptionField));
        grid->SetCells(exType, row, type.substr(0, 1));
        grid->SetCells(exGain, row,
                       AmountText(FirstAbove({cgt::kSelfDiscountField, cgt::kSelfOtherField,
                                              cgt::kWorksheetDiscountGainField, cgt::kWorksheetOtherGainField})));
      }
      DiscardWorksheetValues();
    }
  }
  SortGridRows(grid, "2,1");
}

void StoreExemptionInSchedule(const TXGrid* grid) {
  const std::string code = InUse(grid, 1) ? CellText(grid, exType, 1).substr(0, 1) : std::string();
  const long double total = grid->ColumnTotal(exGain);
  LoadCgtWorksheet(CgtScheduleKind, 1);
  SetFieldVal(kExemptGainsField, total, false);
  SetFieldStr(kExemptCodeField, code, false);
  SaveCgtWorksheet(CgtScheduleKind, 1);
}

// ------------------------------------------------------------ scrip for scrip

void BuildScripRows(TXGrid* grid) {
  int row = 0;
  for (int kind : {451, 452}) {
    const TWorksheetIndex index(WorksheetSet(kind));
    for (int n = 1; n <= index.Instances(); ++n) {
      ZeroCurrentRecordArea();
      LoadWorksheetValues(index, n);
      if (FieldChecked(kScripRollOverField) && Trim(GetFieldStr(DeferChoiceField)) == "Yes") {
        EnsureRow(grid, ++row);
        grid->SetCells(srDescription, row, GetFieldStr(cgt::kDescriptionField));
        grid->SetCells(srCostBase, row, AmountText(FirstAbove({kDiscountCostBaseField, kOtherCostBaseField})));
        grid->SetCells(srMarketValue, row, AmountText(std::max<long double>(FieldValue(ScripMarketValueField), 0)));
        grid->SetCells(srCash, row, AmountText(std::max<long double>(FieldValue(ScripCashField), 0)));
        grid->SetCells(srProceeds, row, AmountText(FirstAbove({kDiscountProceedsField, kOtherProceedsField})));
        grid->SetCells(srKind, row, IntToStr(kind));
        grid->SetCells(srInstance, row, IntToStr(n));
      }
      DiscardWorksheetValues();
    }
  }
}

void SaveScripToWorksheets(TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    int kind = 0, n = 0;
    if (!InUse(grid, row) || !RowWorksheet(grid, row, srKind, srInstance, kind, n)) continue;
    LoadCgtWorksheet(kind, n);
    SetFieldVal(ScripMarketValueField, Number(grid, srMarketValue, row), false);
    SetFieldVal(ScripCashField, Number(grid, srCash, row), false);
    SaveCgtWorksheet(kind, n);
  }
}

void StoreScripInSchedule(const TXGrid* grid) {
  const bool chosen = InUse(grid, 1);
  const long double totals[] = {grid->ColumnTotal(srCostBase), grid->ColumnTotal(srMarketValue),
                                grid->ColumnTotal(srCash)};
  LoadCgtWorksheet(CgtScheduleKind, 1);
  if (chosen)
    SetFieldChecked(kRollOverChosenField);
  else
    SetFieldUnchecked(kRollOverChosenField);
  for (int i = 0; i < 3; ++i) SetFieldVal(kScripTotalsField + i, totals[i], false);
  SaveCgtWorksheet(CgtScheduleKind, 1);
}

std::optional<TCellFault> CheckScripRows(const TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    const long double parts = Number(grid, srMarketValue, row) + Number(grid, srCash, row);
    if (TruncateWhole(Number(grid, srProceeds, row)) != TruncateWhole(parts))
      return TCellFault{"Market value of replacement plus other consideration must equal total capital proceeds.",
                        srMarketValue, row};
  }
  return std::nullopt;
}
