// The family tax benefit section, first part: the claim schedule (worksheet
// kind 20: the claimant's address, income amounts, maintenance received and
// its periods, periods overseas) and the spouse schedules (kind 19). The
// dependant and family profile passes follow in the second part, which reads
// the spouse numbers and the current spouse found here.
//
// Rules run in the order of their numbers. Nothing is written into the store
// but the "30/06/2001" that a blank return date of a period overseas becomes.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/rtl/classes.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/familybenefit.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

using familybenefit::Screen;
using familybenefit::State;

constexpr int ClaimKind = 20;
constexpr int SpouseKind = 19;

constexpr int AddressScreen = 102;

bool AnyBadAddressChars(std::initializer_list<int> fields) {
  return std::any_of(fields.begin(), fields.end(), [](int f) { return InvalidAddressChars(GetFieldStr(f)); });
}

bool ValidPayer(int payer) { return payer >= 1 && payer <= familybenefit::PayerCount; }

// The payer number of a row: its first item read as a whole number, 0 when
// it is none.
int PayerNumberOfRow(const TRuleContext& c) {
  int payer = 0;
  return ReadsAsWholeNumber(c.Item(0), payer) ? payer : 0;
}

int Rows(int listField, int width) {
  const TStringList* list = GetFieldLst(listField);
  return list == nullptr ? 0 : list->Count() / width;
}

// Message 5107, help 647: the size rules of a schedule, labelled with the kind and field.
TRule FieldTooLong(int no, int kind, int field, int maxLength) {
  return TooLong(no, field, maxLength, Screen, familybenefit::TagLabel(kind, field));
}
TRule AmountTooLarge(int no, int kind, int field) {
  return TooLarge(no, field, Screen, familybenefit::TagLabel(kind, field));
}

// --- Maintenance lists ------------------------------------------------------------------------

// The rules of a list of maintenance received (rows of two: payer number,
// amount), numbered from FirstNo: too many rows, payer number too long,
// amount too long, amount no whole dollars, payer number outside 1 to 10,
// payer number no integer, one item missing, payer listed twice.
struct TReceivedList {
  int Field;
  int FirstNo;
  const char* NumberLabel;     // followed by the payer number text
  const char* AmountLabel;     // followed by the amount text
  const char* BadAmountLabel;  // followed by the amount text
  const char* PayerLabel;
  bool IntegerTest;  // InvalidIntegerField of the payer number text, else IsDigitsOnly
  int MissingMsg, MissingHelp;
  int RepeatMsg, RepeatHelp;
};

void CheckReceived(TRuleContext& c, const TReceivedList& l) {
  enum { Number, Amount };
  const int no = l.FirstNo;
  if (Rows(l.Field, 2) > 11) {
    c.Add(no, 5163, 0, Screen, 1304, "");
  }
  c.ForEachRow(l.Field, 2, [&] {
    const std::string number = c.Item(Number);
    const std::string amount = c.Item(Amount);
    const int payer = PayerNumberOfRow(c);
    if (Trim(number).size() > 2) {
      c.Add(no + 1, 5107, 0, Screen, 647, l.NumberLabel + number);
    }
    if (Trim(amount).size() > 6) {
      c.Add(no + 2, 5107, 0, Screen, 647, l.AmountLabel + amount);
    }
    if (InvalidDollarText(amount)) {
      c.Add(no + 3, 5121, 0, Screen, 305, l.BadAmountLabel + amount);
    }
    if (!ValidPayer(payer)) {
      c.Add(no + 4, 5133, 15124, Screen, 323, l.PayerLabel);
    }
    if (l.IntegerTest ? InvalidIntegerField(9999, number) : !number.empty() && !IsDigitsOnly(number)) {
      c.Add(no + 5, 5141, 0, Screen, 332, "");
    }
    if (number.empty() != amount.empty()) {
      c.Add(no + 6, l.MissingMsg, 0, Screen, l.MissingHelp, "");
    }
    if (ValidPayer(payer)) {
      familybenefit::TPayerSlot& slot = State.Payers[payer - 1];
      if (slot.IncomeListed) {
        c.Add(no + 7, l.RepeatMsg, 0, Screen, l.RepeatHelp, "");
      }
      slot.IncomeListed = true;
    }
  });
}

// The rules of a list of maintenance periods (rows of three: payer number,
// from date, to date), numbered from FirstNo: too many rows, payer number too
// long, payer number outside 1 to 10, payer number no integer, some items
// missing, to before from, dates outside the income year, a date that does
// not parse; after the walk, for the lists of received and periods together:
// income without period, period without income, overlapping periods, more
// than 20 periods of a payer.
struct TPeriodList {
  int Field;
  int FirstNo;
  int CountScreen;
  const char* NumberLabel;  // followed by the payer number text
  const char* PayerLabel;
  int MissingMsg, MissingHelp;
  int OrderMsg, OrderHelp;
  int RangeMsg, RangeHelp;
  int NoPeriodMsg, NoPeriodHelp;
  int NoIncomeMsg, NoIncomeHelp;
  int OverlapMsg, OverlapHelp;
  int TooManyMsg, TooManyHelp;
};

void CheckPeriods(TRuleContext& c, const TPeriodList& l) {
  enum { Number, From, To };
  const int no = l.FirstNo;
  State.Overlap = false;
  if (Rows(l.Field, 3) > 201) {
    c.Add(no, 5163, 0, l.CountScreen, 1304, "");
  }
  c.ForEachRow(l.Field, 3, [&] {
    const std::string number = c.Item(Number);
    const int payer = PayerNumberOfRow(c);
    if (ValidPayer(payer)) {
      State.Payers[payer - 1].PeriodListed = true;
      ++State.Payers[payer - 1].PeriodRows;
    }
    if (Trim(number).size() > 2) {
      c.Add(no + 1, 5107, 0, Screen, 647, l.NumberLabel + number);
    }
    if (!ValidPayer(payer)) {
      c.Add(no + 2, 5133, 15124, Screen, 323, l.PayerLabel);
    }
    if (!number.empty() && !IsDigitsOnly(number)) {
      c.Add(no + 3, 5141, 0, Screen, 332, "");
    }
    const int empty = number.empty() + c.Item(From).empty() + c.Item(To).empty();
    if (empty > 0 && empty < 3) {
      c.Add(no + 4, l.MissingMsg, 0, Screen, l.MissingHelp, "");
    }
    TDateTime from = 0;
    TDateTime to = 0;
    if (!TRuleContext::ReadDate(c.Item(From), from) || !TRuleContext::ReadDate(c.Item(To), to)) {
      c.Add(no + 7, 5111, 0, Screen, 28, "");
      return;
    }
    if (to < from) {
      c.Add(no + 5, l.OrderMsg, 0, Screen, l.OrderHelp, "");
    }
    if (from < familybenefit::Date(2000, 7, 1) || to > familybenefit::Date(2001, 6, 30)) {
      c.Add(no + 6, l.RangeMsg, 0, Screen, l.RangeHelp, "");
    }
    if (ValidPayer(payer)) {
      familybenefit::MarkDays(State.Payers[payer - 1].Days, familybenefit::DayAfter(from, familybenefit::YearBase()),
                              familybenefit::DayAfter(to, familybenefit::YearBase()), familybenefit::YearLimit,
                              State.Overlap);
    }
  });
  for (const familybenefit::TPayerSlot& slot : State.Payers) {
    if (slot.IncomeListed && !slot.PeriodListed) {
      c.Add(no + 8, l.NoPeriodMsg, 0, Screen, l.NoPeriodHelp, "");
    }
  }
  for (const familybenefit::TPayerSlot& slot : State.Payers) {
    if (slot.PeriodListed && !slot.IncomeListed) {
      c.Add(no + 9, l.NoIncomeMsg, 0, Screen, l.NoIncomeHelp, "");
    }
  }
  if (State.Overlap) {
    c.Add(no + 10, l.OverlapMsg, 0, Screen, l.OverlapHelp, "");
  }
  for (const familybenefit::TPayerSlot& slot : State.Payers) {
    if (slot.PeriodRows > 20) {
      c.Add(no + 11, l.TooManyMsg, 0, Screen, l.TooManyHelp, "");
    }
  }
}

void ClearPayers() { State.Payers = {}; }

// --- Step 0 and the claim schedule ------------------------------------------------------------

const TRuleTable& ClaimRules() {
  static const TRuleTable Rules = RuleTable({
      FieldTooLong(4, ClaimKind, 710, 38),
      FieldTooLong(5, ClaimKind, 711, 38),
      FieldTooLong(6, ClaimKind, 712, 27),
      FieldTooLong(7, ClaimKind, 713, 3),
      FieldTooLong(8, ClaimKind, 714, 4),
      FieldTooLong(9, ClaimKind, 715, 20),
      AmountTooLarge(10, ClaimKind, 716),
      AmountTooLarge(11, ClaimKind, 717),
      AmountTooLarge(12, ClaimKind, 718),
      {13, 5115, 15105, Screen, 238, "",
       [](const TRuleContext&) {
         return familybenefit::AnyEmpty({716, 717, 718});
       }},
      BadDollars(14, 716, Screen),
      BadDollars(15, 717, Screen),
      BadDollars(16, 718, Screen),
      {17, 5133, 15247, Screen, 323, "FTB - FE - Address State",
       [](const TRuleContext&) { return InvalidStateField(713); }},
      {18, 5133, 15248, Screen, 323, "FTB - FE - Address Postcode",
       [](const TRuleContext&) { return InvalidPostcodeField(714); }},
      NotDigits(19, 714, Screen),
      {20, 5186, 0, Screen, 18, "",
       [](const TRuleContext&) {
         return AnyBadAddressChars({710, 711, 712, 713, 715});
       }},
      {21, 5347, 0, AddressScreen, 457, "", [](const TRuleContext&) { return SuburbHasDigits(715, 712); }},
      {22, 5348, 0, AddressScreen, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(715, 712); }},
      {23, 5349, 0, AddressScreen, 342, "",
       [](const TRuleContext&) { return AustralianAddressIncomplete(713, 714, 710, 712); }},
      {24, 5350, 0, AddressScreen, 599, "",
       [](const TRuleContext&) { return OverseasAddressIncomplete(715, 710, 712); }},
      {25, 5351, 0, AddressScreen, 461, "",
       [](const TRuleContext&) { return OverseasAddressHasStateOrPostcode(713, 714, 715); }},
      {26, 5352, 0, AddressScreen, 620, "",
       [](const TRuleContext&) { return AddressLacksStatePostcodeCountry(710, 712, 713, 715, 714); }},
      {27, 5357, 0, AddressScreen, 526, "", [](const TRuleContext&) { return CountryIsAustralia(715); }},
      {28, 6077, 0, AddressScreen, 108, "", [](const TRuleContext&) { return IsAsAbove(710); }},
      {29, 6077, 0, AddressScreen, 108, "", [](const TRuleContext&) { return IsAsAbove(711); }},
      {30, 6078, 0, AddressScreen, 433, "", [](const TRuleContext&) { return HasCareOf(710); }},
      {31, 6079, 0, AddressScreen, 459, "", [](const TRuleContext&) { return HasCareOf(711); }},
  });
  return Rules;
}

constexpr TReceivedList ClaimReceived = {
    .Field = 719,
    .FirstNo = 32,
    .NumberLabel = "Maintenance income - Maintenance received payer number ",
    .AmountLabel = "Maintenance income - Maintenance received amount ",
    .BadAmountLabel = "Maintenance income - Maintenance received amount ",
    .PayerLabel = "FTB - FE",
    .IntegerTest = false,
    .MissingMsg = 6315,
    .MissingHelp = 1198,
    .RepeatMsg = 6319,
    .RepeatHelp = 1202,
};

// Rule 40 leads to page 7501, the page of the maintenance periods, which 6101
// leads to as well.
constexpr TPeriodList ClaimPeriods = {
    .Field = 720,
    .FirstNo = 40,
    .CountScreen = 7501,
    .NumberLabel = "Claimant  income - Maintenance income period payer number ",
    .PayerLabel = "FTB - FE",
    .MissingMsg = 6316,
    .MissingHelp = 1199,
    .OrderMsg = 6317,
    .OrderHelp = 1200,
    .RangeMsg = 6318,
    .RangeHelp = 1201,
    .NoPeriodMsg = 6313,
    .NoPeriodHelp = 1196,
    .NoIncomeMsg = 6314,
    .NoIncomeHelp = 1197,
    .OverlapMsg = 6416,
    .OverlapHelp = 1231,
    .TooManyMsg = 6444,
    .TooManyHelp = 1244,
};

constexpr familybenefit::TOverseasRules ClaimOverseas = {52, 6334, 1217, 6333, 1216, 6335, 1218, 6421, 1236};

void ClaimPass(TRuleContext& c) {
  const TWorksheetSet* set = WorksheetSet(ClaimKind);
  if (set == nullptr || set->empty()) {
    return;
  }
  if (WorksheetInstanceCount(set) > 1) {
    c.Add(2, 6327, 0, Screen, 1210, "");
  }
  if (WorksheetEmpty(familybenefit::DependantKind) && WorksheetEmpty(familybenefit::ProfileKind)) {
    c.Add(3, 6331, 0, Screen, 1214, "");
  }
  c.ForEachInstance(ClaimKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(ClaimRules());
    CheckReceived(c, ClaimReceived);
    CheckPeriods(c, ClaimPeriods);
    familybenefit::CheckOverseasPeriods(c, 721, ClaimOverseas);
  });
}

// --- Spouse schedules -------------------------------------------------------------------------

bool SpouseHoldsData() {
  return familybenefit::AnyPresent({1110, 723}) || rulefields::AnyChecked({730, 725, 726}) ||
         familybenefit::AnyPresent({712, 713, 714, 1100, 1101, 1102, 1103, 1104, 1105, 715, 716}) ||
         FieldChecked(1109) || familybenefit::AnyPresent({717, 718, 719, 720, 721, 722, 1107, 1108});
}

bool SpouseIncomplete() {
  return !(FieldChecked(1109) || FieldPresent(723) || FieldChecked(730)) || FieldEmpty(1110) ||
         (FieldEmpty(725) && FieldEmpty(726)) || familybenefit::AnyEmpty({712, 715, 717, 718, 719, 720, 721, 722});
}

// Rule 88: a spouse number seen before; the number is then seen.
bool SpouseNumberRepeated() {
  const int number = GetFieldRounded(1110);
  if (number < 1 || number > familybenefit::SpouseCount) {
    return false;
  }
  const bool seen = State.SpouseSeen[number - 1];
  State.SpouseSeen[number - 1] = true;
  return seen;
}

// Rule 130: a second current spouse; the first becomes the current one.
bool SecondCurrentSpouse() {
  if (!FieldChecked(1109)) {
    return false;
  }
  if (State.CurrentSpouseSeen) {
    return true;
  }
  State.CurrentSpouseSeen = true;
  State.CurrentSpouse = GetFieldRounded(1110);
  return false;
}

// Rule 134: a date of death before the date of birth; dates that do not parse give nothing.
bool DiedBeforeBirth() {
  TDateTime birth = 0;
  TDateTime death = 0;
  return TRuleContext::ReadDate(GetFieldText(715), birth) && TRuleContext::ReadDate(GetFieldText(716), death) &&
         birth > death;
}

const TRuleTable& SpouseRules() {
  static const TRuleTable Rules = RuleTable({
      FieldTooLong(58, SpouseKind, 1110, 2),
      {59, 5107, 0, Screen, 647, familybenefit::TagLabel(SpouseKind, 723),
       [](const TRuleContext&) { return FieldTextTooLong(723, 9, true); }},
      FieldTooLong(60, SpouseKind, 712, 30),
      FieldTooLong(61, SpouseKind, 713, 15),
      FieldTooLong(62, SpouseKind, 714, 30),
      FieldTooLong(63, SpouseKind, 1100, 38),
      FieldTooLong(64, SpouseKind, 1101, 38),
      FieldTooLong(65, SpouseKind, 1102, 27),
      FieldTooLong(66, SpouseKind, 1103, 3),
      FieldTooLong(67, SpouseKind, 1104, 4),
      FieldTooLong(68, SpouseKind, 1105, 20),
      AmountTooLarge(69, SpouseKind, 717),
      AmountTooLarge(70, SpouseKind, 718),
      AmountTooLarge(71, SpouseKind, 719),
      AmountTooLarge(72, SpouseKind, 720),
      AmountTooLarge(73, SpouseKind, 721),
      AmountTooLarge(74, SpouseKind, 722),
      FieldTextTests(75, 5114, 130, Screen, {712, 713, 714}, InvalidNameChars),
      {78, 5118, 0, Screen, 905, "GDH - TFN - FTB - FB",
       [](const TRuleContext&) { return !IsValidTfn(GetFieldStr(723)); }},
      BadDollars(79, 717, Screen),
      BadDollars(80, 718, Screen),
      BadDollars(81, 719, Screen),
      BadDollars(82, 720, Screen),
      BadDollars(83, 721, Screen),
      BadDollars(84, 722, Screen),
      {85, 5133, 15247, Screen, 323, "FTB - FB - Address State",
       [](const TRuleContext&) { return InvalidStateField(1103); }},
      {86, 5133, 15248, Screen, 323, "FTB - FB - Address Postcode",
       [](const TRuleContext&) { return InvalidPostcodeField(1104); }},
      {87, 5133, 15125, Screen, 323, "FTB - FB",
       [](const TRuleContext&) {
         const int number = GetFieldRounded(1110);
         return number < 1 || number > familybenefit::SpouseCount;
       }},
      {88, 6349, 0, Screen, 1221, "", [](const TRuleContext&) { return SpouseNumberRepeated(); }},
      {89, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(1110, ""); }},
      {90, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(723, ""); }},
      {91, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(1104, ""); }},
      FieldTextTests(92, 5186, 18, Screen, {1100, 1101, 1102, 1103, 1105}, InvalidAddressChars),
      familybenefit::NameWordTests(97, {712, 713, 714}),
      familybenefit::FirstCharNotLetter(115, 713),
      {116, 5347, 0, Screen, 457, "", [](const TRuleContext&) { return SuburbHasDigits(1105, 1102); }},
      {117, 5348, 0, Screen, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(1105, 1102); }},
      {118, 5349, 0, Screen, 342, "",
       [](const TRuleContext&) { return AustralianAddressIncomplete(1103, 1104, 1100, 1102); }},
      {119, 5350, 0, Screen, 599, "", [](const TRuleContext&) { return OverseasAddressIncomplete(1105, 1100, 1102); }},
      {120, 5351, 0, Screen, 461, "",
       [](const TRuleContext&) { return OverseasAddressHasStateOrPostcode(1103, 1104, 1105); }},
      {121, 5352, 0, Screen, 620, "",
       [](const TRuleContext&) { return AddressLacksStatePostcodeCountry(1100, 1102, 1103, 1105, 1104); }},
      {122, 5357, 0, Screen, 526, "", [](const TRuleContext&) { return CountryIsAustralia(1105); }},
      {123, 6069, 0, Screen, 1275, "GDH - FTB - FB",
       [](const TRuleContext&) { return FieldPresent(723) && FieldNotChecked(870) && IsTestTfn(GetFieldStr(723)); }},
      {124, 6069, 0, Screen, 1275, "GDH - Test returns should have test tax file numbers",
       [](const TRuleContext&) { return FieldPresent(723) && FieldChecked(870) && !IsTestTfn(GetFieldStr(723)); }},
      {125, 6077, 0, Screen, 108, "", [](const TRuleContext&) { return IsAsAbove(1100); }},
      {126, 6077, 0, Screen, 108, "", [](const TRuleContext&) { return IsAsAbove(1101); }},
      {127, 6078, 0, Screen, 433, "", [](const TRuleContext&) { return HasCareOf(1100); }},
      {128, 6079, 0, Screen, 459, "", [](const TRuleContext&) { return HasCareOf(1101); }},
      {129, 6306, 0, Screen, 1189, "", [](const TRuleContext&) { return SpouseHoldsData() && SpouseIncomplete(); }},
      {130, 6308, 0, Screen, 1191, "", [](const TRuleContext&) { return SecondCurrentSpouse(); }},
      {131, 6309, 0, Screen, 1192, "",
       [](const TRuleContext&) { return FieldChecked(kFemaleField) && FieldChecked(726); }},
      {132, 6309, 0, Screen, 1192, "",
       [](const TRuleContext&) { return FieldChecked(kMaleField) && FieldChecked(725); }},
      {133, 6311, 0, Screen, 1194, "", [](const TRuleContext&) { return FieldPresent(714) && FieldEmpty(713); }},
      {134, 6312, 0, Screen, 1195, "", [](const TRuleContext&) { return DiedBeforeBirth(); }},
  });
  return Rules;
}

constexpr TReceivedList SpouseReceived = {
    .Field = 1107,
    .FirstNo = 135,
    .NumberLabel = "Spouse maintenance income - payer number ",
    .AmountLabel = "Spouse maintenance income - amount  ",
    .BadAmountLabel = "Spouse maintenance income - payer amount ",
    .PayerLabel = "FTB - FB",
    .IntegerTest = true,
    .MissingMsg = 6322,
    .MissingHelp = 1205,
    .RepeatMsg = 6326,
    .RepeatHelp = 1209,
};

constexpr TPeriodList SpousePeriods = {
    .Field = 1108,
    .FirstNo = 143,
    .CountScreen = Screen,
    .NumberLabel = "Spouse maintenance income - payer number ",
    .PayerLabel = "FTB - FB",
    .MissingMsg = 6323,
    .MissingHelp = 1206,
    .OrderMsg = 6324,
    .OrderHelp = 1207,
    .RangeMsg = 6325,
    .RangeHelp = 1208,
    .NoPeriodMsg = 6320,
    .NoPeriodHelp = 1203,
    .NoIncomeMsg = 6321,
    .NoIncomeHelp = 1204,
    .OverlapMsg = 6417,
    .OverlapHelp = 1232,
    .TooManyMsg = 6443,
    .TooManyHelp = 1243,
};

void SpousePass(TRuleContext& c) {
  ClearPayers();
  State.OverseasDays.reset();
  State.SpouseSeen = {};
  State.CurrentSpouseSeen = false;
  State.CurrentSpouse = 0;
  c.ForEachInstance(SpouseKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(SpouseRules());
    CheckReceived(c, SpouseReceived);
    CheckPeriods(c, SpousePeriods);
    ClearPayers();
    State.OverseasDays.reset();
  });
}

}  // namespace

void FamilyBenefitClaimAndSpouseRules(TRuleContext& c) {
  State = familybenefit::TSectionState{};
  if ((WorksheetHasInstances(SpouseKind) || WorksheetHasInstances(familybenefit::DependantKind) ||
       WorksheetHasInstances(familybenefit::ProfileKind)) &&
      WorksheetEmpty(ClaimKind)) {
    c.Add(1, 6342, 0, Screen, 1219, "");
  }
  ClaimPass(c);
  SpousePass(c);
}
