// Item A1, under 18 excepted net income: the net income from excepted
// sources of a taxpayer under 18 at the end of the year who is not an
// excepted person, and its code.
#pragma once

inline constexpr int kA1NetIncomeField = 121;  // the entered-zero marker for none
inline constexpr int kA1CodeField = 122;       // "A" excepted person, "M" under 17, "N" 17
// Gross excepted income, its deductions and the net capital gains in it.
inline constexpr int kA1IncomeFields[] = {511, 512, 969};
// Every way out of the item leads to item A2.
inline constexpr int kA1NextItemPage = 6901;

// The taxpayer's age in whole years at 30 June 2001.
int A1Age();

// 121 and 122 cleared; for a taxpayer under 18 at 30 June 2001, 121 := the
// net (0 when negative; the entered-zero marker for 0) and 122 := "M", or
// "N" at exactly 17.
void StoreA1NetIncome(long double net);
