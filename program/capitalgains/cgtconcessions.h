// The pages after the choice table that complete the capital gains schedule:
// the small business concessions elected against each gain from an active
// asset (Parts G and H), the gains exempt under the small business 15-year
// exemption (Part J) and the scrip-for-scrip roll-overs (Part K). The entries
// of the concessions and roll-over tables are kept in the asset worksheets
// they belong to, so that they come back when the tables are built again.
//
// The operations work on the pages' grids; rows count from 1 and a row is in
// use when its description (column 0) is not blank.
#pragma once

#include <optional>
#include <string>

class TXGrid;

// ------------------------------------------------------------ concessions
// The grid of list 801 (the choice table writes its rows): the description,
// the row's net gain in the column of its method, the concessions entered,
// and the asset worksheet (kind and instance) the row comes from.
enum TConcessionCol {
  scDescription,  // 0
  scIndexed,      // 1 net gain by the indexation method
  scDiscount,     // 2 net gain by the discount method, after the halving
  scOther,        // 3 net gain by the other method
  scSbaar,        // 4 active asset reduction
  scSbre,         // 5 retirement exemption
  scSbro,         // 6 roll-over
  scKind,         // 7 worksheet kind (hidden)
  scInstance,     // 8 instance number (hidden)
};
// The concessions of an asset worksheet: list 719, item 0 this title, then
// the three cells as they were in the table.
constexpr int ConcessionsField = 719;
constexpr const char* ConcessionsTitle = "SBAA concessions";

// The concessions stored in each row's worksheet put back into the row's
// columns 4 to 6 (an empty stored item leaves the cell as it is).
void LoadConcessions(TXGrid* grid);
// Each row's columns 4 to 6 stored as list 719 of its worksheet.
void SaveConcessionsToWorksheets(TXGrid* grid);
// Part G (the concessions by concession and by method column, as typed) and
// Part H of the schedule; field 174 := 1131.
void StoreConcessionsInSchedule(TXGrid* grid);

// A fault of a table's leave check: its message and the cell for the cursor.
struct TCellFault {
  std::string Message;
  int Col = 0;
  int Row = 1;
};
// The first row whose concessions exceed what its net gain allows: each one
// half of the gain, the three together the whole gain.
std::optional<TCellFault> CheckConcessions(const TXGrid* grid);

// ------------------------------------------------------------ 15-year exemption
enum TExemptionCol { exDescription, exType, exGain };

// The exempt gains from active assets, one row each from row 1 (the grid
// grows to hold them all), sorted by gain and then by type.
void BuildExemptionRows(TXGrid* grid);
// Part J: 1134 := the total gain, 1135 := the type of row 1 (the smallest
// gain), empty without rows.
void StoreExemptionInSchedule(const TXGrid* grid);

// ------------------------------------------------------------ scrip for scrip
enum TScripCol {
  srDescription,  // 0 field 710
  srCostBase,     // 1 cost base of the interests exchanged
  srMarketValue,  // 2 market value of the replacement interests (1146)
  srCash,         // 3 cash and other consideration received (1147)
  srProceeds,     // 4 total capital proceeds
  srKind,         // 5 worksheet kind (hidden)
  srInstance,     // 6 instance number (hidden)
};
constexpr int ScripMarketValueField = 1146;
constexpr int ScripCashField = 1147;

// The share and unit worksheets with a scrip-for-scrip roll-over deferred in
// the choice table, one row each from row 1 (the grid grows to hold them all).
void BuildScripRows(TXGrid* grid);
// Each row's columns 2 and 3 stored as fields 1146 and 1147 of its worksheet.
void SaveScripToWorksheets(TXGrid* grid);
// Part K: the roll-over chosen when a row exists, and the totals of the cost
// bases, market values and cash.
void StoreScripInSchedule(const TXGrid* grid);
// The first row whose market value and cash (in whole dollars) do not make
// up its capital proceeds; the cursor goes to its market value.
std::optional<TCellFault> CheckScripRows(const TXGrid* grid);
