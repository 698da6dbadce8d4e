// Number texts: a plain decimal read exactly, decimal amounts read as whole
// numbers of 10^-18 for sums that are exact in any order, and the
// fixed-point texts of the form's fields and of whole amounts, written from
// whole units where that gives the C library's text.
#pragma once

#include <string>

// A text of blanks and a plain decimal number (a sign, digits, the decimal
// separator and digits, at least one digit and at most 19 in all): its value,
// the same as TextToFloat gives (with `blanksAnywhere`, for the text without
// its blanks; else blanks only before and after the number). False for any
// other text, which the caller reads the long way.
bool ReadPlainDecimal(const std::string& text, bool blanksAnywhere, long double& value);

// Displays a number as the form's fixed-point formatting does: `decimals`
// places, at most `precision` significant digits, and exponent notation when
// the whole part has more digits than the precision allows.
//
// A value that rounds to fewer than `precision` digits in all (the amounts
// of a return) is written from its whole units with integer arithmetic: its
// whole part then has at most precision - decimals digits, so that the C
// library would show every decimal place, round in the same way and leave
// out the sign of a value that rounds to zero. Everything else goes through
// the C library.
std::string FormatFieldNumber(long double value, int precision, int decimals);

// A whole number of at most 18 digits, right-aligned in `width` with blanks
// before it, as the fixed-point format writes it; `cents` adds "." and two
// digits of the hundredths.
std::string WholeNumberText(int width, long long hundredths, bool cents);

// Decimal amounts below 10^14 with at most 18 decimals as whole numbers of
// 10^-18 in 128 bits: their sums are exact in any order.
constexpr int kDecimalUnitPlaces = 18;
constexpr long long kDecimalUnitsWholeLimit = 100000000000000LL;  // 10^14
constexpr long long kDecimalUnitsPerOne = 1000000000000000000LL;  // 10^18
constexpr long long kDecimalUnitsPerCent = kDecimalUnitsPerOne / 100;

// A text of blanks and at most 18 digits, at least one: its whole number,
// and in `zeroText` whether it is the one digit 0. False for any other text,
// which is read the long way.
bool ReadWholeDigits(const std::string& text, long double& value, bool& zeroText);

// A filtered decimal amount (a sign, digits, the separator and digits, at
// least one digit in all, as TextToFloat reads it) below 10^14 with at most
// 18 decimals, in whole numbers of 10^-18. False for any other text.
bool ReadDecimalUnits(const std::string& text, char separator, __int128& units);

// The sum of whole numbers of 10^-18 as an amount: rounded once when it is a
// sum in whole cents (as every sum of whole dollars and cents is), else as
// its whole part and the rounded rest.
long double DecimalUnitsValue(__int128 units);
