// What the engine's calculations share: reading a field as a number, storing
// a result, and the small arithmetic that several of them use.
#pragma once

#include <algorithm>

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"

namespace calc {

// A field's value with the entered-zero marker read as 0.
inline long double Val(int id) { return GetFieldVal(id, true); }

// A field's number rounded to a whole one and held to least..most, the range
// the page's edit takes. A damaged or hand-made return file can hold any
// number there; the arithmetic that counts with it never sees more than a
// page could have entered.
inline int WholeWithin(int id, int least, int most) { return std::clamp(RoundToInt(Val(id)), least, most); }

// Days of the year that a field counts: the day edits take 0 to 366.
inline constexpr int MostDaysEntered = 366;
inline int Days(int id) { return WholeWithin(id, 0, MostDaysEntered); }

// Months of the year that a field counts.
inline int Months(int id) { return WholeWithin(id, 0, 12); }

// A number of people (dependants, children): the edits take two digits.
inline constexpr int MostPeopleEntered = 99;
inline int People(int id) { return WholeWithin(id, 0, MostPeopleEntered); }

// Stores a result into a field (not as the user entered it).
inline void Store(int id, long double value) { SetFieldVal(id, value, false); }

inline long double AtLeastZero(long double value) { return value < 0 ? 0 : value; }

// a / b, and 0 where b is 0, so that no NaN or infinity reaches the store.
inline long double SafeDivide(long double a, long double b) { return b == 0 ? 0 : a / b; }

// Whole part of 5 % of an amount: the assessable share of a lump sum.
inline long double FivePercentWhole(long double amount) { return TruncateWhole(amount * 0.05L); }

}  // namespace calc
