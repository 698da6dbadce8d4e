// The words of the income rules' conditions, shared by the three rules files
// of the income section (occupation to dividends, partnerships to foreign
// income, rent to payment summaries). The limits "above D", "above C" and
// "outside PL", "bad dollars", "bad cents", "bad profit or loss", "bad text",
// "not digits", "too long" and "rows of a list" are the driver's builders and
// context (program/validation/rules.h); "as a number" is
// TRuleContext::ItemNumber.
#pragma once

#include <initializer_list>
#include <vector>

#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"

namespace incomewords {

using C = const TRuleContext&;

// The value of a field as stored: an entered-zero marker counts as its small
// positive value.
long double V(int field);
using rulefields::Amount;
// The first character of the field's display text (' ' when it shows
// nothing) is `code`, case-sensitively.
bool CodeIs(int field, char code);
// Rounded to the nearest whole number, halves to the even neighbour.
long double Nearest(long double x);
// The fraction dropped.
long double Whole(long double x);
inline long double Half(long double x) { return x * 0.5L; }

// The values of the fields added from the first to the last.
long double SumOfValues(std::initializer_list<int> fields);
long double SumOfValues(const std::vector<int>& fields);
bool AnyPositive(std::initializer_list<int> fields);  // FieldPositive
using rulefields::AllEmpty;
using rulefields::AnyPresent;
// The field ids first to last.
std::vector<int> FieldRange(int first, int last);

// The rule (rules) with the program's own wording `altMsgId` in place of its message.
TRule Worded(TRule rule, int altMsgId);
std::vector<TRule> Worded(std::vector<TRule> rules, int altMsgId);

// The rows that one builder makes for each field in turn, all under one rule
// number ("one line for each such field").
template <typename Builder>
std::vector<TRule> EachField(const std::vector<int>& fields, Builder build) {
  std::vector<TRule> rows;
  rows.reserve(fields.size());
  for (const int field : fields) {
    rows.push_back(build(field));
  }
  return rows;
}

}  // namespace incomewords
