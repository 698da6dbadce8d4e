// What the engine's calculations share: reading a field as a number, storing
// a result, and the small arithmetic that several of them use.
#pragma once

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"

namespace calc {

// A field's value with the entered-zero marker read as 0.
inline long double Val(int id) { return GetFieldVal(id, true); }

// Stores a result into a field (not as the user entered it).
inline void Store(int id, long double value) { SetFieldVal(id, value, false); }

inline long double AtLeastZero(long double value) { return value < 0 ? 0 : value; }

// a / b, and 0 where b is 0, so that no NaN or infinity reaches the store.
inline long double SafeDivide(long double a, long double b) { return b == 0 ? 0 : a / b; }

// Whole part of 5 % of an amount: the assessable share of a lump sum.
inline long double FivePercentWhole(long double amount) { return TruncateWhole(amount * 0.05L); }

}  // namespace calc
