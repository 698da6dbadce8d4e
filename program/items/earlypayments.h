// Item C1, credit for interest on early payments: the interest that the
// Corvath pays on tax and debts paid more than 14 days before they were due,
// day by day at 6 per cent a year before 1 October 2000 and 5.86 per cent
// from then on. What is worked out here needs no page; the early payments
// page shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"

// The item's fields: the interest (226, dollars and cents) and the table of
// early payments (509).
inline constexpr int kC1Fields[] = {226, 509};
inline constexpr int kC1InterestField = 226;
// Every way out of the item leads to item A1.
inline constexpr int kC1NextItemPage = 6801;

// A row of the early payments table, its cells by column. A date that is no
// date counts as 0, an amount that is no number as 0.
struct TC1Row {
  std::string Paid;    // column 0, date of payment or of the assessment issue
  std::string Due;     // column 1, due date
  std::string Amount;  // column 2, amount paid
};

TDateTime C1FirstPaymentDate();  // 01/07/2000: payments count from then
TDateTime C1LastPaymentDate();   // 30/06/2001: and up to then
TDateTime C1LastDueDate();       // 30/09/2001: the latest due date that earns

// The interest of one payment, not rounded: nothing when it was due after
// 30/09/2001, paid 14 days or fewer before it was due, or paid outside the
// income year; else the days from payment to due date, both counted, cut at
// 01/10/2000, 01/01/2001, 01/04/2001 and 01/07/2001, each part earning
// amount x days x rate / 36500, the rate 6 for the part before 01/10/2000 and
// 5.86 for every later part.
long double C1PaymentInterest(TDateTime paid, TDateTime due, long double amount);

// The interest of the rows that have a payment date, summed and rounded to
// cents; a total below 0.50 gives 0. The C1 amount (field 226).
long double C1Interest(const std::vector<TC1Row>& rows);
