// Item calculations shared by the recalculation, the worksheet roll-up, the tax
// estimate, the validation rules, the lodgment file and the item pages: sums
// over fixed lists of fields, the routines that spread an item's grid into the
// return's labels, the other-income item, the private health insurance lists,
// the payment summary list, the taxpayer's age, the consumer price index and
// the senior and pensioner tests. Everything goes through the field store's
// accessors.
#pragma once

#include <cstddef>
#include <string>

#include "platform/rtl/sysutils.h"

// Dates are the runtime's date values (days since 30/12/1899).

// --- Amounts and sums ------------------------------------------------------------------

// Keeps "-", the digits and the decimal separator; 0 when nothing is left or
// when what is left is not a number ("--", "1-2").
long double ParseAmount(const std::string& text);

long double TotalIncomeAmount();
long double SalaryWageAmount();
long double IncomeLabelsSum();
long double BusinessLabelsSum();

long double SumFields(const int* ids, int count);
template <std::size_t N>
long double SumFields(const int (&ids)[N]) {
  return SumFields(ids, static_cast<int>(N));
}

// The amounts of the fields First to Last, as `read` gives them, added from
// the first to the last. They are all read before any is added: a sum kept
// across the calls that read them is stored and loaded again around each
// call. Only those that are not zero are added: a sum that begins at +0 is
// left as it is by a zero of either sign, and few fields of a range are filled.
template <int First, int Last, class Read>
[[gnu::always_inline]] inline long double SumFieldRangeInOrder(Read read) {
  long double amounts[Last - First + 1];
  int filled = 0;
  for (int id = First; id <= Last; ++id) {
    const long double amount = read(id);
    if (amount != 0) {
      amounts[filled++] = amount;
    }
  }
  long double sum = 0;
  for (int i = 0; i < filled; ++i) {
    sum += amounts[i];
  }
  return sum;
}

void AddReal(long double& variable, long double value);
void SubtractReal(long double& variable, long double value);

// --- Grids into the return -------------------------------------------------------------

inline constexpr const char* SeeAttachments = "See Attachments";

// Copies an item's grid into its fixed return labels: 1 salary and wages
// (grid 404), 7 (grid 408), 14 (grid 462). Other selectors do nothing.
void SpreadGridToLabels(int selector);
void BuildOtherIncomeItem();
void BuildHealthInsuranceLists();
void BuildPaymentSummaryList();

// --- Age and index numbers ----------------------------------------------------------

// The taxpayer's age at the date, in years and twelfths, from the date of
// birth in field 27; 0 when the field is empty or holds no readable date.
long double AgeOnDate(TDateTime date);
// The consumer price index number of the date's quarter.
long double CpiForDate(TDateTime date);
// The index number at `later` divided by the one at `earlier`; 1 (no
// indexation) when either quarter has no index number.
long double CpiFactor(TDateTime later, TDateTime earlier);

// --- Small field helpers -------------------------------------------------------------

char FieldFirstChar(int id);
std::string GetFieldUpper(int id);

// --- Senior and pensioner tests ----------------------------------------------------------

bool IsSeniorEligible();  // also stores the verdict of the age test in field 922
bool SpouseOfPensionAge();
bool IsPensioner();  // also stores its verdict in field 923
