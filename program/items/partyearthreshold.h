// Item A2, part-year tax-free threshold: how many months of the $6000
// threshold apply to a taxpayer who stopped full-time education for the
// first time, or became or stopped being an Australian resident, during the
// income year, and the details the return keeps. What is worked out here
// needs no page; the threshold page shows it.
#pragma once

#include <array>
#include <string>

// The item's fields: months of threshold (123), the residency date used
// (124), the student income used (125), the pension check (458), the dates
// became (513) and stopped being (515) a resident, the student income (869)
// and the details list (975); the month education stopped (514) is kept
// apart: 0 July ... 11 June, -1 none.
inline constexpr int kA2Fields[] = {123, 124, 125, 458, 513, 515, 869, 975};
inline constexpr int kA2MonthField = 514;
// Every way out of the item leads to item A3.
inline constexpr int kA2NextItemPage = 7001;

// The months of the income year by name, July first (the index field 514 holds).
inline constexpr std::array<const char*, 12> kA2MonthNames = {"July",     "August",   "September", "October",
                                                              "November", "December", "January",   "February",
                                                              "March",    "April",    "May",       "June"};

// The month of the income year of a dd/mm/yyyy date: July 1 ... June 12; 0
// when the text is blank or no date.
int IncomeYearMonth(const std::string& dateText);

// The months of an income year that count, from the month education stopped
// (e) and the months of becoming (c) and stopping being (d) a resident, each
// 1 to 12 or 0 for none: the first row of the table that fits.
struct TA2Months {
  int Threshold = 0;           // f: months of threshold
  int Resident = 12;           // q: months of residency
  bool StudentIncome = false;  // whether the student income counts
  int DateField = 0;           // the residency date copied into 124: 513, 515 or 0
  bool operator==(const TA2Months&) const = default;
};
TA2Months A2Months(int e, int c, int d);

// The threshold of the return: the months from fields 514, 513 and 515 (the
// dates ignored when 458 is set), 123 the months (cleared when none), 124
// the date used, 125 the student income that counts (869 or 0); T := the
// months (12 when none) x 500 + that income, at most 6000; Q := the months of
// residency x 500. When Q is below 6000 and below T the threshold is Q and
// list 975 holds the month's name (a blank when none), the texts of 513 and
// 515 and the student income as a whole number; else it is T and 975 is
// cleared.
long double WorkOutA2Threshold();
