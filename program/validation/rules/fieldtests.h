// The field readings and tests that the rules of every section share.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "program/engine/fieldstore.h"

namespace rulefields {

// The value as stored: an entered-zero marker counts as its small positive
// value.
inline long double Value(int field) { return GetFieldVal(field, false); }
// The amount: the entered-zero markers (values between 0 and 0.005) read 0.
inline long double Amount(int field) { return GetFieldVal(field, true); }

inline bool AnyPresent(std::initializer_list<int> fields) {
  return std::any_of(fields.begin(), fields.end(), FieldPresent);
}
inline bool AnyEmpty(std::initializer_list<int> fields) {
  return std::any_of(fields.begin(), fields.end(), FieldEmpty);
}
inline bool AllEmpty(std::initializer_list<int> fields) {
  return std::all_of(fields.begin(), fields.end(), FieldEmpty);
}
inline bool AnyChecked(std::initializer_list<int> fields) {
  return std::any_of(fields.begin(), fields.end(), FieldChecked);
}

}  // namespace rulefields
