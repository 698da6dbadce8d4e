#include "program/validation/rules/incomewords.h"

#include <algorithm>
#include <cmath>

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"

namespace incomewords {

long double V(int field) { return GetFieldVal(field, false); }

bool CodeIs(int field, char code) { return FieldFirstChar(field) == code; }

// The current rounding mode is to the nearest, halves to even.
long double Nearest(long double x) { return std::nearbyint(x); }

long double Whole(long double x) { return TruncateWhole(x); }

namespace {

template <typename Fields>
long double Sum(const Fields& fields) {
  long double sum = 0;
  for (const int field : fields) {
    sum += V(field);
  }
  return sum;
}

}  // namespace

long double SumOfValues(std::initializer_list<int> fields) { return Sum(fields); }
long double SumOfValues(const std::vector<int>& fields) { return Sum(fields); }

bool AnyPositive(std::initializer_list<int> fields) { return std::any_of(fields.begin(), fields.end(), FieldPositive); }

std::vector<int> FieldRange(int first, int last) {
  std::vector<int> fields;
  for (int field = first; field <= last; ++field) {
    fields.push_back(field);
  }
  return fields;
}

TRule Worded(TRule rule, int altMsgId) {
  rule.AltMsgId = altMsgId;
  return rule;
}

std::vector<TRule> Worded(std::vector<TRule> rules, int altMsgId) {
  for (TRule& rule : rules) {
    rule.AltMsgId = altMsgId;
  }
  return rules;
}

}  // namespace incomewords
