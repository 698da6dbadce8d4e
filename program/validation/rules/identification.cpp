// The identification rules, the first section that ValidateReturn runs: the
// tax agent and tax file numbers, residency, title and sex, the names, the
// postal and home addresses, the date of birth, the daytime phone, the
// spouse's name and the spouse details that need it, the date of death and
// the bank account for electronic funds transfer, and the date fields that
// hold a text that is no date. Every rule runs, in the
// order of its number; the section writes nothing into the store.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

constexpr int PersonalDetails = 101;
constexpr int Addresses = 102;
constexpr int BankAccount = 201;

const char AgentNumber[] = "AAE - Tax Agent No";
const char FileNumber[] = "AAD - Tax File Number";

// The section's state: the date of birth that rules 88 to 90 read.
TDateTime birth = 0;

// Message 5114 with the given wording, help 130: the field's text holds a
// character outside the restricted name set.
TRule BadNameChars(int no, int field, int altMsgId, int screenId, TRuleLabel label = {}) {
  return {no, 5114, altMsgId, screenId, 130, std::move(label), [field](const TRuleContext&) {
            return InvalidNameChars(GetFieldStr(field));
          }};
}

struct TMaxLength {
  int Field;
  int Length;
};

// Message 5107, help 647: one line however many of the fields are too long.
TRule AnyTooLong(int no, std::initializer_list<TMaxLength> limits, int screenId) {
  return {no, 5107, 0, screenId, 647, "", [fields = std::vector<TMaxLength>(limits)](const TRuleContext&) {
            return std::any_of(fields.begin(), fields.end(),
                               [](TMaxLength f) { return FieldTextTooLong(f.Field, f.Length, false); });
          }};
}

// Message 5186 with the given wording, help 18: one line however many of the
// fields' texts hold a character outside the address set.
TRule AnyBadAddressChars(int no, std::initializer_list<int> fields, int altMsgId) {
  return {no, 5186, altMsgId, Addresses, 18, "", [fields = std::vector<int>(fields)](const TRuleContext&) {
            return std::any_of(fields.begin(), fields.end(), [](int f) { return InvalidAddressChars(GetFieldStr(f)); });
          }};
}

bool NeitherChecked(int a, int b) { return !FieldChecked(a) && !FieldChecked(b); }

bool TitleIsOneOf(std::initializer_list<const char*> titles) {
  const std::string title = GetFieldUpper(6);
  return std::any_of(titles.begin(), titles.end(), [&](const char* t) { return title == t; });
}

bool DateFilled(int field) { return !DateTextEmpty(GetFieldStr(field)); }

// The deduction limit for non-employer-sponsored superannuation contributions
// by the date of birth.
long double SuperannuationDeductionLimit() {
  if (birth > EncodeDate(1966, 6, 30)) {
    return 11388;
  }
  if (birth > EncodeDate(1951, 6, 30)) {
    return 31631;
  }
  return 78445;
}

// --- Rules 1 to 49 ------------------------------------------------------------------------

const TRuleTable NumbersAndNames = RuleTable({
    // Tax agent number and tax file number.
    TooLong(1, 997, 8, PersonalDetails, AgentNumber),
    {2, 5115, 0, PersonalDetails, 238, AgentNumber, [](const TRuleContext&) { return FieldEmpty(997); }},
    {3, 5119, 0, PersonalDetails, 941, AgentNumber,
     [](const TRuleContext&) { return InvalidAgentNumber(GetFieldStr(997)); }},
    NotDigits(4, 997, PersonalDetails, AgentNumber),
    {5, 5199, 0, PersonalDetails, 994, AgentNumber,
     [](const TRuleContext&) {
       const std::string agent = GetFieldStr(997);
       return agent == "11110010" || agent == "11110052" || agent == "11110706";
     }},
    {6, 6076, 0, PersonalDetails, 1276, AgentNumber,
     [](const TRuleContext&) { return FieldNotChecked(870) && IsTestAgentNumber(GetFieldStr(997)); }},
    {7, 5107, 0, PersonalDetails, 647, FileNumber,
     [](const TRuleContext&) { return RemoveBlanks(GetFieldStr(1)).size() > 9; }},
    {8, 5115, 0, PersonalDetails, 238, FileNumber,
     [](const TRuleContext&) { return FieldChecked(161) && FieldEmpty(1); }},
    {9, 5118, 0, PersonalDetails, 905, FileNumber, [](const TRuleContext&) { return !IsValidTfn(GetFieldStr(1)); }},
    NotDigits(10, 1, PersonalDetails, FileNumber),
    {11, 6069, 0, PersonalDetails, 1275, FileNumber,
     [](const TRuleContext&) { return FieldPresent(1) && FieldNotChecked(870) && IsTestTfn(GetFieldStr(1)); }},
    {12, 6069, 0, PersonalDetails, 1275, "Test returns should have test tax file numbers",
     [](const TRuleContext&) { return FieldPresent(1) && FieldChecked(870) && !IsTestTfn(GetFieldStr(1)); }},

    // Residency, title, sex, date of death.
    {13, 5115, 15401, PersonalDetails, 238, "Resident", [](const TRuleContext&) { return NeitherChecked(2, 3); }},
    {14, 5396, 0, 4401, 301, "Resident", [](const TRuleContext&) { return FieldPresent(103) && FieldChecked(3); }},
    BadNameChars(15, 6, 15382, PersonalDetails, "Title"),
    {16, 5115, 0, PersonalDetails, 238, "Sex",
     [](const TRuleContext&) { return NeitherChecked(kMaleField, kFemaleField); }},
    {17, 5133, 15293, PersonalDetails, 323, "Taxpayer Sex Code",
     [](const TRuleContext&) { return NeitherChecked(kMaleField, kFemaleField); }},
    {18, 5137, 0, PersonalDetails, 328, "Title/Sex",
     [](const TRuleContext&) { return TitleIsOneOf({"MR"}) && !FieldChecked(kMaleField); }},
    {19, 5138, 0, PersonalDetails, 329, "Title/Sex",
     [](const TRuleContext&) {
       return TitleIsOneOf({"MRS", "MISS", "MS"}) && !FieldChecked(kFemaleField);
     }},
    {20, 5277, 0, PersonalDetails, 1094, "Death/Title",
     [](const TRuleContext&) {
       return DateFilled(31) && !TitleIsOneOf({"EF", "RF", "TF"});
     }},

    // Family name, given names, previous name.
    TooLong(21, 7, 30, PersonalDetails),
    BadNameChars(22, 7, 15383, PersonalDetails),
    {23, 5115, 15104, PersonalDetails, 238, "", [](const TRuleContext&) { return FieldEmpty(7); }},
    NameTests(24, 7, PersonalDetails),
    TooLong(30, 576, 15, PersonalDetails),
    BadNameChars(31, 576, 15384, PersonalDetails),
    NameTests(32, 576, PersonalDetails),
    {38, 5449, 0, PersonalDetails, 578, "", [](const TRuleContext&) { return FieldPresent(577) && FieldEmpty(576); }},
    TooLong(39, 577, 30, PersonalDetails),
    BadNameChars(40, 577, 15385, PersonalDetails),
    NameTests(41, 577, PersonalDetails),
    {47, 5115, 0, PersonalDetails, 238, "", [](const TRuleContext&) { return NeitherChecked(9, 10); }},
    {48, 5673, 0, PersonalDetails, 366, "", [](const TRuleContext&) { return FieldChecked(10) && FieldEmpty(384); }},
    {49, 5674, 0, PersonalDetails, 370, "", [](const TRuleContext&) { return FieldChecked(9) && FieldPresent(384); }},
});

// Rules 50 to 57: only when a previous name is given (field 10).
const TRuleTable PreviousName = RuleTable({
    TooLong(50, 384, 30, PersonalDetails),
    BadNameChars(51, 384, 15386, PersonalDetails),
    NameTests(52, 384, PersonalDetails),
});

// --- Rules 58 to 86 -----------------------------------------------------------------------

const TRuleTable AddressRules = RuleTable({
    // Postal address.
    AnyTooLong(58, {{11, 38}, {12, 38}, {13, 27}, {14, 3}, {15, 4}, {16, 20}}, Addresses),
    {59, 5115, 15240, Addresses, 238, "", [](const TRuleContext&) { return FieldEmpty(11) || FieldEmpty(13); }},
    {60, 5133, 15247, Addresses, 323, "Postal Address State",
     [](const TRuleContext&) { return InvalidStateField(14); }},
    {61, 5133, 15248, Addresses, 323, "Postal Address Postcode",
     [](const TRuleContext&) { return InvalidPostcodeField(15); }},
    AnyBadAddressChars(62, {11, 12, 13, 14, 16}, 15387),
    {63, 5270, 0, Addresses, 485, "", [](const TRuleContext&) { return IsAllNumeric(GetFieldStr(11)); }},
    {64, 5270, 0, Addresses, 485, "", [](const TRuleContext&) { return IsAllNumeric(GetFieldStr(12)); }},
    {65, 5347, 0, Addresses, 457, "", [](const TRuleContext&) { return SuburbHasDigits(16, 13); }},
    {66, 5348, 0, Addresses, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(16, 13); }},
    {67, 5351, 0, Addresses, 461, "",
     [](const TRuleContext&) { return OverseasAddressHasStateOrPostcode(14, 15, 16); }},
    {68, 5353, 0, Addresses, 463, "", [](const TRuleContext&) { return PostcodeMissing(14, 15); }},
    {69, 5354, 0, Addresses, 471, "", [](const TRuleContext&) { return StateMissing(15, 14); }},
    {70, 5355, 0, Addresses, 507, "Postal Address",
     [](const TRuleContext&) { return StatePostcodeCountryEmpty(14, 15, 16); }},
    {71, 5357, 0, Addresses, 526, "", [](const TRuleContext&) { return CountryIsAustralia(16); }},
    {72, 6078, 0, Addresses, 433, "", [](const TRuleContext&) { return HasCareOf(11); }},
    {73, 6079, 0, Addresses, 459, "", [](const TRuleContext&) { return HasCareOf(12); }},

    // Home address: no mandatory, all-numeric or care-of rules; "AS ABOVE" instead.
    AnyTooLong(74, {{21, 38}, {22, 38}, {23, 27}, {24, 3}, {25, 4}, {26, 20}}, Addresses),
    {75, 5133, 15247, Addresses, 323, "Home Address State", [](const TRuleContext&) { return InvalidStateField(24); }},
    {76, 5133, 15248, Addresses, 323, "Home Address Postcode",
     [](const TRuleContext&) { return InvalidPostcodeField(25); }},
    AnyBadAddressChars(77, {21, 22, 23, 24, 26}, 15388),
    {78, 5347, 0, Addresses, 457, "", [](const TRuleContext&) { return SuburbHasDigits(26, 23); }},
    {79, 5348, 0, Addresses, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(26, 23); }},
    {80, 5351, 0, Addresses, 461, "",
     [](const TRuleContext&) { return OverseasAddressHasStateOrPostcode(24, 25, 26); }},
    {81, 5353, 0, Addresses, 463, "", [](const TRuleContext&) { return PostcodeMissing(24, 25); }},
    {82, 5354, 0, Addresses, 471, "", [](const TRuleContext&) { return StateMissing(25, 24); }},
    {83, 5355, 0, Addresses, 507, "Home Address",
     [](const TRuleContext&) {
       return rulefields::AnyPresent({21, 22}) && StatePostcodeCountryEmpty(24, 25, 26);
     }},
    {84, 5357, 0, Addresses, 526, "", [](const TRuleContext&) { return CountryIsAustralia(26); }},
    {85, 6077, 0, Addresses, 108, "", [](const TRuleContext&) { return IsAsAbove(21); }},
    {86, 6077, 0, Addresses, 108, "", [](const TRuleContext&) { return IsAsAbove(22); }},
});

// --- Rules 87 to 90: the date of birth -------------------------------------------------------

const TRuleTable BirthDateMissing = RuleTable({
    {87, 5115, 15232, PersonalDetails, 238, "",
     [](const TRuleContext&) { return !DateFilled(kTaxpayerBirthDateField); }},
});

// Read with the date of birth in `birth`.
const TRuleTable BirthDateRules = RuleTable({
    {88, 5291, 0, 4001, 521, "",
     [](const TRuleContext&) { return rulefields::Value(214) > SuperannuationDeductionLimit(); }},
    {89, 5320, 0, 5501, 598, "",
     [](const TRuleContext&) { return birth > EncodeDate(1983, 6, 30) && FieldEmpty(121); }},
    {90, 5364, 0, PersonalDetails, 295,
     [](const TRuleContext&) {
       return "DOB = " + TRuleContext::DateText(birth) + "  Date: " + TRuleContext::DateText(TRuleContext::Today());
     },
     [](const TRuleContext&) { return birth > TRuleContext::Today(); }},
});

// Rule 87 when the date of birth is empty, else rules 88 to 90; a date of
// birth that cannot be read adds nothing, as the date of death of rule 130.
void DateOfBirthRules(TRuleContext& c) {
  c.Run(BirthDateMissing);
  if (DateFilled(kTaxpayerBirthDateField) && TRuleContext::ReadDate(GetFieldStr(kTaxpayerBirthDateField), birth)) {
    c.Run(BirthDateRules);
  }
}

// --- Rules 91 to 142 ----------------------------------------------------------------------

// The spouse's income is missing for the surcharge: no days free of it, or
// none of the spouse's income amounts.
bool SpouseSurchargeDetailsMissing() { return FieldEmpty(117) || !rulefields::AnyPresent({270, 809, 810, 808}); }

const TRuleTable PhoneSpouseAndBank = RuleTable({
    // Daytime phone.
    TooLong(91, 28, 4, PersonalDetails),
    TooLong(92, 29, 15, PersonalDetails),
    NotDigits(93, 28, PersonalDetails),
    NotDigits(94, 29, PersonalDetails),
    {95, 5313, 0, PersonalDetails, 645, "", [](const TRuleContext&) { return FieldPresent(28) && FieldEmpty(29); }},
    {96, 5314, 0, PersonalDetails, 646, "", [](const TRuleContext&) { return FieldPresent(29) && FieldEmpty(28); }},
    {97, 6458, 0, PersonalDetails, 1282, "",
     [](const TRuleContext&) { return FieldPresent(28) && GetFieldText(28).size() < 2; }},

    // Spouse.
    TooLong(98, 262, 30, SpouseDetailsScreen),
    BadNameChars(99, 262, 15389, SpouseDetailsScreen),
    {100, 5124, 0, SpouseDetailsScreen, 309, "",
     [](const TRuleContext&) {
       return FieldEmpty(262) && ((TruncateWhole(rulefields::Value(99)) == 1365 && FieldEmpty(100)) ||
                                  FieldPresent(270) || FieldPresent(272));
     }},
    {101, 5254, 0, SpouseDetailsScreen, 897, "",
     [](const TRuleContext&) {
       return rulefields::AnyPresent({580, 581}) && (FieldEmpty(262) || FieldEmpty(580));
     }},
    {102, 5258, 0, SpouseDetailsScreen, 473, "",
     [](const TRuleContext&) { return FieldPresent(262) && GetFieldRounded(113) > 0 && FieldEmpty(270); }},
    NameTests(103, 262, SpouseDetailsScreen),
    {109, 5289, 0, SpouseDetailsScreen, 505, "",
     [](const TRuleContext&) {
       return !FieldChecked(266) && FieldEmpty(268) && FieldEmpty(269) &&
              rulefields::AnyPresent({265, 270, 809, 810, 808, 271, 272, 273, 262});
     }},
    {110, 5431, 0, SpouseDetailsScreen, 570, "",
     [](const TRuleContext&) { return FieldEmpty(262) && (FieldChecked(266) || DateFilled(268) || DateFilled(269)); }},
    {111, 5432, 0, SpouseDetailsScreen, 571, "",
     [](const TRuleContext&) { return rulefields::Value(219) > 0.005L && (FieldEmpty(262) || FieldEmpty(270)); }},
    {112, 5595, 0, SpouseDetailsScreen, 581, "",
     [](const TRuleContext&) {
       return (FieldPresent(262) || FieldChecked(266)) && FieldChecked(119) && rulefields::Value(126) >= 1943 &&
              rulefields::Value(kTaxpayerTaxableIncome) + rulefields::Value(126) + rulefields::Value(107) +
                      rulefields::Value(191) >=
                  13807 &&
              SpouseSurchargeDetailsMissing();
     }},
    TooLong(113, 580, 15, SpouseDetailsScreen),
    BadNameChars(114, 580, 15389, SpouseDetailsScreen),
    NameTests(115, 580, SpouseDetailsScreen),
    {121, 6082, 0, SpouseDetailsScreen, 146, "",
     [](const TRuleContext&) {
       if (FieldEmpty(580)) {
         return false;
       }
       const char first = GetFieldStr(580)[0];
       return !((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'));
     }},
    TooLong(122, 581, 30, SpouseDetailsScreen),
    BadNameChars(123, 581, 15389, SpouseDetailsScreen),
    NameTests(124, 581, SpouseDetailsScreen),

    // Date of death: 5009 has no text, so its line reads "Res ID: 5009  ScreenID: 101".
    {130, 5009, 0, PersonalDetails, 999, "",
     [](const TRuleContext&) {
       TDateTime death = 0;
       return TRuleContext::ReadDate(GetFieldStr(31), death) && death > EncodeDate(2001, 6, 30);
     }},

    // Bank account.
    TooLong(131, 35, 6, BankAccount),
    TooLong(132, 36, 9, BankAccount),
    TooLong(133, 37, 32, BankAccount),
    BadText(134, 37, BankAccount),
    BadNameChars(135, 36, 15390, BankAccount),
    {136, 5115, 0, BankAccount, 238, "", [](const TRuleContext&) { return NeitherChecked(33, 34); }},
    NotDigits(137, 35, BankAccount),
    {138, 5316, 0, BankAccount, 544, "",
     [](const TRuleContext&) {
       // Compared by character codes, as std::string compares.
       const std::string branch = GetFieldStr(35);
       return FieldPresent(35) && (branch <= "012000" || branch.size() < 6);
     }},
    {139, 5317, 0, BankAccount, 546, "",
     [](const TRuleContext&) {
       return FieldChecked(33) && rulefields::AnyPresent({35, 36, 37});
     }},
    {140, 5318, 0, BankAccount, 547, "",
     [](const TRuleContext&) {
       const int present = FieldPresent(35) + FieldPresent(36) + FieldPresent(37);
       return FieldChecked(34) && present > 0 && present < 3;
     }},
    {141, 5341, 15254, BankAccount, 558, "", [](const TRuleContext&) { return HasInvalidCharacter(GetFieldStr(37)); }},
    {142, 5344, 0, BankAccount, 559, "",
     [](const TRuleContext&) { return GetFieldStr(36).find_first_of("' ") != std::string::npos; }},
});

// --- Rules 143 to 149: a date field that holds a text that is no date --------------------
//
// The pages never store such a text, but an older return file may hold one:
// the line names the field and what it holds (the lodgment file writes it as
// no date).

struct TDateField {
  int Field;
  int ScreenId;
  const char* Name;
};

TRule NoDate(int no, TDateField f) {
  return {no,
          5111,
          0,
          f.ScreenId,
          28,
          [f](const TRuleContext&) { return std::string(f.Name) + ": " + GetFieldStr(f.Field); },
          [f](const TRuleContext&) {
            const std::string text = GetFieldStr(f.Field);
            TDateTime date = 0;
            return !DateTextEmpty(text) && !TRuleContext::ReadDate(text, date);
          }};
}

const TRuleTable TextsThatAreNoDates = RuleTable({
    NoDate(143, {27, PersonalDetails, "Date of birth"}),
    NoDate(144, {31, PersonalDetails, "Date of death"}),
    NoDate(145, {265, SpouseDetailsScreen, "Spouse's date of birth"}),
    NoDate(146, {268, SpouseDetailsScreen, "Dates you had a spouse, from"}),
    NoDate(147, {269, SpouseDetailsScreen, "Dates you had a spouse, to"}),
    NoDate(148, {256, 304, "Spouse's date of birth"}),
    NoDate(149, {124, 6901, "Date of the change of residency"}),
});

}  // namespace

void IdentificationRules(TRuleContext& c) {
  c.Run(NumbersAndNames);
  if (FieldChecked(10)) {
    c.Run(PreviousName);
  }
  c.Run(AddressRules);
  DateOfBirthRules(c);
  c.Run(PhoneSpouseAndBank);
  c.Run(TextsThatAreNoDates);
}
