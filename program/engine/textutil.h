// Text and number routines shared by the whole program: the check-digit tests
// of the tax file number and the business number, character filters, splitting,
// conversions with a default, fixed-point formatting.
#pragma once

#include <bitset>
#include <string>

#include "platform/rtl/sysutils.h"

class TStringList;

// A set of the 256 byte values.
using TCharSet = std::bitset<256>;

TCharSet MakeCharSet(const std::string& members);
const TCharSet& DigitChars();  // "0" to "9"
TCharSet AmountChars();        // the digits, "-" and the current decimal separator

std::string FilterChars(const std::string& text, const TCharSet& set);
std::string RemoveBlanks(const std::string& text);
void SplitToList(const std::string& text, char separator, TStringList& list);
long double StrToRealDef(const std::string& text, long double defaultValue);
std::string FormatFixed(int width, int decimals, long double value);
double RaiseToPower(int base, int exponent);
bool IsAllDigits(const std::string& text);  // not empty, and nothing but 0 to 9
int RoundToInt(long double value);          // to the nearest, halves to even, clamped to int

bool IsValidTfn(const std::string& text);
std::string FormatTfn(const std::string& text);
bool IsValidAbn(const std::string& text);
std::string FormatAbn(const std::string& text);
