/*
 * Measures the unbroken cover that the policy rows give within the income year, and checks, tidies
 * and stores the grid those rows come from. CoveredDays works on typed dates alone and touches
 * neither page nor field, while the grid functions read and write cells directly, with data rows
 * starting at 1. The dates are limited to the year in both places, so CoveredDays also copes with
 * rows that were never tidied.
 */
#include "program/items/surcharge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

namespace surcharge {

namespace {

TDateTime YearStart() { return EncodeDate(2000, 7, 1); }
TDateTime YearEnd() { return EncodeDate(2001, 6, 30); }

struct TPeriod {
  TDateTime Start = 0;
  TDateTime End = 0;
  bool Used = false;
};

// The period of a row whose trimmed dates both read.
bool ReadPeriod(const TPolicyDates& row, TPeriod& period) {
  return ReadTypedDate(Trim(row.Start), period.Start) && ReadTypedDate(Trim(row.End), period.End);
}

}  // namespace

int CoveredDays(std::span<const TPolicyDates> rows) {
  if (rows.empty() || Trim(rows.front().Start).empty()) return 0;
  std::vector<TPeriod> periods;
  for (const TPolicyDates& row : rows) {
    TPeriod period;
    if (ReadPeriod(row, period)) periods.push_back(period);
  }
  if (periods.empty()) return 0;

  TPeriod base = periods.front();
  base.Start = std::max(base.Start, YearStart());
  // A base wholly outside the year can be left with its end before its start; the day count is
  // then raised to 0 at the end.
  base.End = std::min(base.End, YearEnd());
  bool changed = true;
  // One scan is not enough, because a later row may close the gap to an earlier one. Used also
  // ends the loop: a period starting before 01/07/2000 stays earlier than the cut base and would
  // otherwise count as a change in every scan.
  while (changed) {
    changed = false;
    for (auto p = periods.begin() + 1; p != periods.end(); ++p) {
      if (p->Used) continue;
      if (p->Start < base.Start && p->End >= base.Start - 1) {
        base.Start = std::max(p->Start, YearStart());
        p->Used = true;
        changed = true;
      }
      // The same period may extend the end too, in the same scan.
      if (p->End > base.End && p->Start <= base.End + 1) {
        base.End = std::min(p->End, YearEnd());
        p->Used = true;
        changed = true;
      }
    }
  }
  const long long days = std::llround(base.End - base.Start) + 1;
  return static_cast<int>(std::max(days, 0LL));
}

bool IsOtherFund(const std::string& fundId) { return Trim(fundId).substr(0, 3) == "OTH"; }

std::string BadFundMessage(const std::string& fundId, bool fullStop) {
  return fundId + " is an incorrect Health Fund Identification code.\r" +
         "Please check details of the Health Fund Id and enter the correct code" + (fullStop ? "." : "");
}

bool PolicyRowUsed(const TXGrid* grid, int row) {
  for (int col = 0; col < grid->ColCount(); ++col)
    if (!Trim(grid->Cells(col, row)).empty()) return true;
  return false;
}

int FirstBadFundRow(const TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    const std::string fund = Trim(grid->Cells(kFundCol, row));
    if (!fund.empty() && !IsHealthFundCode(fund)) return row;
  }
  return 0;
}

void CheckFundIds(TXGrid* grid) {
  TLeaveCheck check;
  if (!check.Active()) return;
  const int row = FirstBadFundRow(grid);
  if (row != 0) check.Fault(BadFundMessage(Trim(grid->Cells(kFundCol, row)), true), grid);
}

void TidyPolicyDates(TXGrid* grid, int row, const std::string& endBeforeStart) {
  if (row < 1 || row >= grid->RowCount()) return;
  TDateTime start = 0;
  TDateTime end = 0;
  const bool hasStart = ReadTypedDate(grid->Cells(kStartCol, row), start);
  const bool hasEnd = ReadTypedDate(grid->Cells(kEndCol, row), end);
  if (hasStart && start < YearStart()) {
    start = YearStart();
    grid->SetCells(kStartCol, row, "01/07/2000");
  }
  if (hasEnd && end > YearEnd()) {
    end = YearEnd();
    grid->SetCells(kEndCol, row, "30/06/2001");
  }
  // Compares the dates as already tidied. A policy from 01/05/2000 to 01/06/2000 first gets the
  // start 01/07/2000, so its end is now too early and becomes 01/07/2000 as well.
  if (hasStart && hasEnd && end < start) {
    ShowMessage(endBeforeStart);
    grid->SetCells(kEndCol, row, grid->Cells(kStartCol, row));
  }
}

bool StorePolicies(TXGrid* grid) {
  bool other = false;
  for (int row = 1; row < grid->RowCount(); ++row)
    if (PolicyRowUsed(grid, row) && IsOtherFund(grid->Cells(kFundCol, row))) other = true;
  if (other) {
    SetFieldChecked(kOtherFundFlag);
  } else {
    SetFieldUnchecked(kOtherFundFlag);
  }
  GuardFieldKind(kPolicyList, fkList);
  TStringList* list = GetFieldLst(kPolicyList);
  GridToList(grid, list);
  SetFieldLst(kPolicyList, list);
  // Comes after the grid is in list 972, since these lists are built from the policies.
  BuildHealthInsuranceLists();
  return other;
}

}  // namespace surcharge
