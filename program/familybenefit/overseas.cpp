// The check of the period tables overseas.

#include "program/familybenefit/overseas.h"

#include "platform/vcl/vcl.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/tables.h"
#include "program/shell/childform.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace ftb {

namespace {

constexpr int kLeastDaysAway = 182;  // 26 weeks

const char* FirstPeriodText(TOverseasTexts texts) {
  if (texts == TOverseasTexts::kClaimant)
    return "The first period overseas you enter should be of a duration greater or equal to 26 weeks and at least 26 "
           "weeks of this period should occur after 1 July 1997. Note that the date of your deprture and the date of "
           "your return are not included in the period you spent overseas.\r\rYou should enter a period of at least "
           "26 weeks in the first row (use the <Ctrl><Insert> key) and if you have already entered this period in a "
           "different place in the table delete the entry form its old position. If you have not been overseas for "
           "a period of greater than 26 weeks since 1 July 1997, clear all the records in this table, go back to the "
           "previous screen and answer \"No\" to the question relating to periods overseas for more than 26 weeks.";
  return "The first period overseas you enter should be of a duration greater or equal to 26 weeks and at least 26 "
         "weeks of this period should occur after 1 July 1997. Note that the date of this dependant's departure and "
         "return are not included in the period you spent overseas.\r\rYou should enter a period of at least 26 "
         "weeks in the first row (use the <Ctrl><Insert> key) and if you have already entered this period in a "
         "different place in the table delete the entry form its old position. If you have not been overseas for a "
         "period of greater than 26 weeks since 1 July 1997, clear all the records in this table, go back to the "
         "previous screen and answer \"No\" to the question relating to periods overseas for more than 26 weeks.";
}

const char* InYearText(TOverseasTexts texts) {
  if (texts == TOverseasTexts::kClaimant)
    return "You must enter at least one period that occurs during this income year.\r\rNote that the date of your "
           "deprture and the date of your return are not included in the period you spent overseas. If you have not "
           "been overseas this income year you should delete the entries in this table, go back to the previous "
           "screen and answer \"No\" to the question relating to periods overseas this income year.";
  return "You must enter at least one period that occurs during this income year. Note that the date of this "
         "dependant's departure and return are not included in the period you spent overseas.\r\rIf this dependant "
         "has not been overseas this income year you should delete the entries in this table, go back to the "
         "previous screen and answer \"No\" to the question relating to periods overseas this income year.";
}

// A row's two dates; a cell without a readable date counts as empty.
struct TPeriod {
  bool HasDeparture = false;
  bool HasReturn = false;
  int Departure = 0;
  int Return = 0;
};

TPeriod PeriodOf(const TXGrid* grid, int row) {
  TPeriod p;
  p.HasDeparture = ClaimDay(grid->Cells(0, row), p.Departure);
  p.HasReturn = ClaimDay(grid->Cells(1, row), p.Return);
  return p;
}

// A failing test: its message, its row selected, the page kept.
void FailAt(TXGrid* grid, int row, const std::string& message) {
  ShowErrorBox(message);
  if (grid->CanFocus()) grid->SetFocus();
  grid->SetRow(row);
  grid->SetCol(0);
  MayLeavePage = false;
}

}  // namespace

void CheckOverseasPeriods(TXGrid* grid, TOverseasTexts texts) {
  const int rows = grid->RowCount();
  // 1. The first period: 26 weeks or more since 1 July 1997.
  if (rows > 1) {
    const TPeriod first = PeriodOf(grid, 1);
    if (first.HasDeparture && first.HasReturn &&
        DaysOverseasSince1997(first.Return, first.Departure) < kLeastDaysAway) {
      FailAt(grid, 1, FirstPeriodText(texts));
      return;
    }
  }
  // 2. Every return after its departure, and some period in the income year.
  bool inYear = false;
  for (int r = 1; r < rows; ++r) {
    const TPeriod p = PeriodOf(grid, r);
    if (!p.HasDeparture && p.HasReturn) {
      FailAt(grid, r, "You must enter a departure date for every arrival date.");
      return;
    }
    if (p.HasDeparture && p.HasReturn && p.Return < p.Departure) {
      FailAt(grid, r, "The arrival date for a period overseas can not occur prior to the departure date.");
      return;
    }
    if (p.HasDeparture && p.Departure < kYearEnd && (!p.HasReturn || p.Return > kYearStart)) inYear = true;
  }
  if (!inYear && !FrameGoingBack()) {
    ShowErrorBox(InYearText(texts));
    MayLeavePage = false;
    return;
  }
  // 3. No two periods overlap; a period not yet ended runs on for ever.
  for (int i = 1; i < rows; ++i) {
    const TPeriod a = PeriodOf(grid, i);
    if (!a.HasDeparture) continue;
    const int from = a.Departure;
    const int to = a.HasReturn ? a.Return : kNever;
    for (int j = 1; j < rows; ++j) {
      if (j == i) continue;
      const TPeriod b = PeriodOf(grid, j);
      if (!b.HasDeparture) continue;
      const int bTo = b.HasReturn ? b.Return : kNever;
      if ((b.Departure <= from && bTo >= from) || (b.Departure <= to && bTo >= to)) {
        FailAt(grid, i,
               "Dates for periods oversaes are can not overlap.\rThe period " + DayText(from) + " to " + DayText(to) +
                   " overlaps with\rthe period " + grid->Cells(0, j) + " to " + grid->Cells(1, j) + ".");
        return;
      }
    }
  }
}

std::string FirstOpenDeparture(const TStrings* periods) {
  if (periods == nullptr) return {};
  for (int i = 0; i < periods->Count(); i += 2) {
    const std::string departure = periods->Strings(i);
    const std::string back = i + 1 < periods->Count() ? periods->Strings(i + 1) : std::string();
    int day = 0;
    if (ClaimDay(departure, day) && !ClaimDay(back, day)) return departure;
  }
  return {};
}

bool AnswerPermanentDeparture(TCheckBox* permanent, bool yes, const std::string& departure) {
  permanent->SetChecked(yes);
  int day = 0;
  return yes && ClaimDay(departure, day) && day <= kYearStart;
}

void PutDepartureDate(TTextLbl* question, const std::string& departure) {
  TStrings* lines = question->Text();
  for (int i = 0; i < lines->Count(); ++i) {
    std::string line = lines->Strings(i);
    if (const auto at = line.find("00/00/0000"); at != std::string::npos) {
      line.replace(at, 10, departure);
      lines->Put(i, line);
    }
  }
}

}  // namespace ftb
