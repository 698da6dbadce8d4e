/*
 * Checks and reformats the two tax identifiers and supplies the small text and number conversions
 * around them. The identifier code works in two separate steps: the validators strip the text and
 * test a weighted digit sum, while the formatters only regroup characters and check no digits. The
 * character filters rest on byte sets indexed by unsigned value. Apart from the digit set, built
 * once and then shared, the routines keep no state of their own.
 */
#include "program/engine/textutil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "program/engine/extended.h"
#include "program/engine/listops.h"
#include "program/engine/numbertext.h"

TCharSet MakeCharSet(const std::string& members) {
  TCharSet set;
  // Reading the bytes as unsigned keeps characters above 127 at indexes 128 to 255; a signed char
  // would turn negative and fall outside the set.
  for (unsigned char c : members) {
    set.set(c);
  }
  return set;
}

const TCharSet& DigitChars() {
  static const TCharSet digits = MakeCharSet("0123456789");
  return digits;
}

// Built afresh on each call, unlike DigitChars, so that a change of DecimalSeparator is taken up.
TCharSet AmountChars() { return MakeCharSet(std::string("0123456789-") + DecimalSeparator); }

std::string FilterChars(const std::string& text, const TCharSet& set) {
  std::string out;
  for (char c : text) {
    if (set.test(static_cast<unsigned char>(c))) {
      out += c;
    }
  }
  return out;
}

std::string RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') {
      out += c;
    }
  }
  return out;
}

// Yields one item more than there are separators, so empty parts are kept: "a,,b" gives "a", ""
// and "b", and an empty text gives a single empty item.
void SplitToList(const std::string& text, char separator, TStringList& list) {
  StringListClear(&list);
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      StringListAdd(&list, text.substr(start));
      return;
    }
    StringListAdd(&list, text.substr(start, at - start));
    start = at + 1;
  }
}

long double StrToRealDef(const std::string& text, long double defaultValue) {
  long double value = 0;
  if (ReadPlainDecimal(text, false, value)) {
    return value;
  }
  return StrToFloatDef(text, defaultValue);
}

// The width is a minimum, filled with blanks on the left: width 8 and 2 decimals turn 3.5 into
// four blanks and "3.50". The decimal point follows the C locale, not DecimalSeparator.
std::string FormatFixed(int width, int decimals, long double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, value);
  return buffer;
}

double RaiseToPower(int base, int exponent) {
  if (base <= 0) {
    return 0;  // defined for a positive base only
  }
  // Computed as e to the power of exponent times ln(base), so a whole power can come out a
  // rounding error off; compare or truncate it with care.
  return static_cast<double>(std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base))));
}

int RoundToInt(long double value) {
  // NaN fails both range comparisons below and would reach the cast, where its conversion to int
  // is undefined.
  if (std::isnan(value)) {
    return 0;
  }
  const long double rounded = RoundWhole(value);
  if (rounded >= static_cast<long double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (rounded <= static_cast<long double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  // A whole number in the range of int is exact as a double, whose
  // conversion is one instruction; the extended one switches the x87
  // rounding mode there and back.
  return static_cast<int>(static_cast<double>(rounded));
}

// Each digit is multiplied by the weight at its position, and the sum must divide by 11. For
// 123456782 the products 10, 14, 24, 16, 30, 18, 35, 16 and 2 add up to 165, which is 15 times 11.
// The length picks the weight table, so the tables must stay as long as their case labels.
bool IsValidTfn(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) {
    return true;  // optional: the rules that need it test emptiness themselves
  }
  if (trimmed == "0") {
    return false;
  }
  const std::string digits = RemoveBlanks(trimmed);
  static const int weights7[] = {10, 7, 8, 4, 6, 3, 1};
  static const int weights8[] = {10, 7, 8, 4, 6, 3, 5, 1};
  static const int weights9[] = {10, 7, 8, 4, 6, 3, 5, 2, 1};
  const int* weights = nullptr;
  switch (digits.size()) {
    case 7:
      weights = weights7;
      break;
    case 8:
      weights = weights8;
      break;
    case 9:
      weights = weights9;
      break;
    default:
      return false;
  }
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    const int value = (c >= '0' && c <= '9') ? c - '0' : 0;
    sum += value * weights[i];
  }
  return sum % 11 == 0;
}

// Groups from the right in threes, so the first group takes what is left over: "1234567" becomes
// "1 234 567". Any other length comes back with its blanks removed and no grouping.
std::string FormatTfn(const std::string& text) {
  const std::string t = RemoveBlanks(text);
  switch (t.size()) {
    case 7:
      return t.substr(0, 1) + " " + t.substr(1, 3) + " " + t.substr(4, 3);
    case 8:
      return t.substr(0, 2) + " " + t.substr(2, 3) + " " + t.substr(5, 3);
    case 9:
      return t.substr(0, 3) + " " + t.substr(3, 3) + " " + t.substr(6, 3);
    default:
      return t;
  }
}

bool IsValidAbn(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty() || trimmed == "0") {
    return false;
  }
  // Everything but digits is dropped, so the length test counts digits alone and the subtractions
  // of '0' below stay within 0 to 9.
  const std::string digits = FilterChars(trimmed, DigitChars());
  if (digits == "00000000000" || digits.size() != 11) {
    return false;
  }
  static const int weights[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
  // The first digit is lowered by 1 and weighs 10; the other ten use the table, shifted by one
  // place. For 10000001004 that gives 0 + 1 * 13 + 4 * 19 = 89, which passes.
  int sum = (digits[0] - '0' - 1) * 10;
  for (int i = 1; i < 11; ++i) {
    sum += (digits[i] - '0') * weights[i - 1];
  }
  return sum % 89 == 0;
}

std::string FormatAbn(const std::string& text) {
  std::string t = RemoveBlanks(text);
  if (t.empty()) {
    return t;
  }
  if (t.size() < 11) {
    t.append(11 - t.size(), '0');
  }
  return t.substr(0, 2) + " " + t.substr(2, 3) + " " + t.substr(5, 3) + " " + t.substr(8, 3);
}

bool IsAllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
