// Items 5 and 6: the beneficiary tax offset worked out from the item 5
// allowances, the pensioner tax offset code with its combination number, and
// whether the spouse counts as a senior Australian.
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"  // TDateTime

// The beneficiary tax offset on item 5 income (field 65, the entered-zero
// marker read as it is): 17% of the part above 6000, plus 13% of the part
// above 20000; nothing when that is not above 0, else whole dollars after
// adding 0.49 (halves to the even dollar).
long double BeneficiaryTaxOffset(long double allowances);

// The pensioner tax offset code (field 68) and its combination number
// (field 411) for the code buttons that are down.
struct TOffsetCode {
  std::string Code;  // "S", "I", "P", "J", "Q" or empty
  int Combination;   // 0 one code or none, 1 I and P, 2 S, I and P, 3 S and I, 4 S and P
};
TOffsetCode OffsetCodeOf(bool s, bool i, bool p);

// The buttons down that a stored code and combination restore: first the
// code's first letter (I, P or S), then the combination, each adding to the
// buttons already down.
struct TOffsetButtons {
  bool S = false;
  bool I = false;
  bool P = false;
};
TOffsetButtons OffsetButtonsOf(const std::string& code, int combination);

// The codes after which the spouse's details are asked.
bool OffsetCodeNeedsSpouse(const std::string& code);

// The spouse counts as a senior Australian on 30 June 2001: for a male
// taxpayer a spouse born on or before 31/12/1939, for a female taxpayer one
// born on or before 30/06/1936; never when neither sex is set.
bool SpouseIsSenior(bool taxpayerMale, bool taxpayerFemale, TDateTime spouseBorn);
