// The calculation worksheet of an asset worksheet (Section 7): for the one
// CGT event that the open instance records, the cost bases, the capital gain
// by the indexation, discount and other methods, the capital loss, the two
// messages, the calculation grid and the asset register. Worked out from the
// current-record area alone, without a window, so that any page can run it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"

// ------------------------------------------------------------ the grids

// The calculation grid (list 1105): 12 cells a row.
enum TCgtCalcCol {
  kCalcDateCol,
  kCalcTextCol,
  kCalcAmountCol,
  kCalcExcludedCol,
  kCalcNetCol,
  kCalcIndexedAmountCol,
  kCalcElementCpiCol,
  kCalcEventCpiCol,
  kCalcFactorCol,
  kCalcCostBaseCol,
  kCalcReducedExcludedCol,
  kCalcReducedCol,
  kCalcCols,
};

// The asset register (list 1102): 11 cells a row.
enum TCgtRegisterCol {
  kRegEventDateCol,
  kRegRelevantDateCol,
  kRegPaidCol,
  kRegTextCol,
  kRegElementCol,
  kRegEventCol,
  kRegAmountCol,
  kRegCostBaseAdjCol,
  kRegReducedAdjCol,
  kRegDeferredCol,
  kRegCommentsCol,
  kRegisterCols,
};

using TCgtGridRow = std::vector<std::string>;

// ------------------------------------------------------------ the results

// One method's three amounts: proceeds, cost base and gain (for the loss:
// reduced cost base, proceeds and loss). Closed: the three are 0 and their
// edits disabled.
struct TCgtMethod {
  long double Proceeds = 0;
  long double CostBase = 0;
  long double Gain = 0;
  bool Closed = false;
};

struct TCgtWorksheet {
  // 1101, and the base date it reads as (0 when none).
  std::string BaseDateText;
  TDateTime BaseDate = 0;
  // RadioGroup1 (0 active, 1 non-active) and RadioGroup2 (0 shares/units,
  // 1 real estate, 2 other, 3 collectable); -1 selects nothing.
  int ActiveIndex = -1;
  int TypeIndex = -1;
  std::string AssetCode;  // the first two characters of 714, trimmed

  std::vector<TCgtGridRow> CalcRows;      // data rows of the calculation grid
  std::vector<TCgtGridRow> RegisterRows;  // data rows of the asset register
  // 1106, 1107, 1108: the totals of calculation columns 4, 9 and 11 as the
  // grid sums its texts (the entered-zero marker for a zero total over a
  // shown zero).
  std::array<long double, 3> ColumnTotals{};

  // Non-indexed, indexed, reduced in each: 1109-1111, 1112-1114, 1115-1117
  // (always the entered-zero marker), 1118-1120.
  std::array<long double, 3> BalancingAdjustments{};
  std::array<long double, 3> CostBases{};
  std::array<long double, 3> NonAssessableAdjustments{};
  std::array<long double, 3> AdjustedCostBases{};

  // 1121-1126.
  std::string EventDateText;  // empty when there is no event date
  TDateTime EventDate = 0;
  long double EventCpi = 0;
  long double CapitalProceeds = 0;  // 0 unless proceeds are entered
  long double PercentageDisposed = 0;
  long double DaysNotExempt = 0;
  long double TotalDays = 0;
  // 1196: the instance has capital proceeds (an entered 0 included).
  bool HasProceeds = false;

  bool HeldForYear = false;
  bool IndexationBarred = false;  // not held included
  bool DiscountBarred = false;

  // 1130-1132, 1133-1135, 1136-1138; the loss 1139-1141 (reduced cost base,
  // proceeds, loss).
  TCgtMethod Indexed, Discount, Other, Loss;

  // A part disposal: the cost bases of the part still held (non-indexed,
  // indexed, reduced), shown only then.
  bool PartDisposal = false;
  std::array<long double, 3> CarriedForward{};

  // 1142 and 1143; empty when not shown.
  std::string Message1;
  std::string Message2;
};

// The worksheet of the instance in the current-record area. Reads the area
// only; nothing is written.
TCgtWorksheet CalculateCgtWorksheet();

// What the calculation writes into the area itself, beside the page's
// controls: 1106-1108 (no form-view update), 1142 and 1143 (long texts,
// cleared when no message shows) and 1196.
void StoreCgtWorksheetFields(const TCgtWorksheet& worksheet);

// The texts of the messages.
extern const char* const CgtNoResultMessage;
extern const char* const CgtDisregardedMessage;
extern const char* const CgtExemptMessage;
extern const char* const CgtConcessionMessage;
extern const char* const CgtDeferralMessage;
extern const char* const CgtChooseMethodMessage;
