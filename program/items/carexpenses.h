// Work related car expenses: the claims of the four methods over a method
// table's rows, the odometer and percentage checks, and the summary of the
// item into the return. The pages of the item show the tables and the
// messages; what is worked out here needs no page.
#pragma once

#include <string>
#include <vector>

// A method table's data rows, each the texts of its cells by column. A cell
// that is empty or not a number counts as 0; the methods write back the cells
// they correct.
using TCarRows = std::vector<std::vector<std::string>>;

// The largest business kilometres of a car for the cents per kilometre
// method, and the largest cost price for the 12 per cent of original value
// method.
inline constexpr int kMaxCarKilometres = 5000;
inline constexpr int kMaxCarCostPrice = 55134;

// Method 1, cents per kilometre (columns: description, business km, engine
// type, engine capacity). Kilometres above 5000 become 5000 in their cell;
// the rate goes by the capacity category for an ordinary ("O") or rotary
// ("R") engine. The running claim is rounded after each row.
long double CentsPerKilometreClaim(TCarRows& rows);

// Method 2, 12 per cent of original value (columns: description, cost, days,
// business km). The rows whose cost was above the largest cost price (their
// cell now holds it) are listed in `cappedRows`, in order.
long double OriginalValueClaim(TCarRows& rows, std::vector<int>* cappedRows = nullptr);

// Method 3, one-third of actual expenses (columns: description, business km,
// expenses, start reading, end reading, days). `currentCol` is the grid's
// current column (counted as in the rows); when `armed` and the current
// column is the days column, the first counted row of 5000 km a year or less
// whose days cell is filled disarms and sets `shortDistance`.
struct TActualExpensesResult {
  long double Claim = 0;
  bool ShortDistance = false;
};
TActualExpensesResult ActualExpensesClaim(const TCarRows& rows, int currentCol, bool& armed);

// Method 3's odometer check: the first row whose end reading is above its
// start reading by less than its business kilometres has its kilometres cell
// set to "0"; its index, or -1 when every row passes.
int OdometerCheck(TCarRows& rows);

// Method 4, logbook (columns: description, expenses, business use %).
long double LogbookClaim(const TCarRows& rows);
// The first row whose percentage reads as a whole number above 100; -1 when
// none.
int LogbookPercentFault(const TCarRows& rows);

// The methods' claims and the balancing adjustment into the item's amount
// (81), the code of the method with the largest claim (82: "S", "T", "O" or
// "B"; the earlier method on a tie, empty when no claim is above 0), then
// the other-income item, which reads the balancing adjustment that is income.
void SummariseCarExpenses();

// The methods chosen (CarExpenseMethods) into their check fields 831 to 834;
// the item's amount and code cleared; the table and claim of every method
// not chosen cleared, and the balancing adjustments when neither the third
// nor the fourth method is chosen.
void StoreCarMethods();

// The messages of the pages, as shown.
extern const char* const kCostPriceMessage;      // followed by the largest cost price
extern const char* const kShortDistanceMessage;  // method 3, less than 5000 km a year
extern const char* const kOdometerMessage;
extern const char* const kPercentMessage;
