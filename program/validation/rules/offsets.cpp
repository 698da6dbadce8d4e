// The tax offset rules (items T1 to T10, the total of tax offsets, the
// private health insurance policy list and one rule of M1 that hangs on the
// T1 claim) and the Medicare and adjustment rules (M1, M2, A1 to A4, C1 and
// the spouse details). Every rule runs, in the order of its number; neither
// section writes into the store.
#include <initializer_list>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

// Page codes of the items.
constexpr int T1 = 4301;
constexpr int TotalOffsets = 4201;
constexpr int T2 = 4401;
constexpr int T3 = 4501;
constexpr int T4 = 4601;
constexpr int T5 = 4701;
constexpr int T6 = 4801;
constexpr int T7 = 4901;
constexpr int T8 = 5001;
constexpr int T9 = 5101;
constexpr int T10 = 5201;
constexpr int M1 = 5901;
constexpr int M2 = 6001;  // also the page of the policy list
constexpr int A1 = 5501;
constexpr int A2 = 5601;
constexpr int A3 = 5701;
constexpr int A4 = 5801;
constexpr int C1 = 5401;

// The first character of the field (a blank when it is empty) is one of
// `codes`, case-sensitively.
bool CodeIn(int field, const std::string& codes) { return codes.find(FieldFirstChar(field)) != std::string::npos; }

using rulefields::Value;

// Message 5133 with the given wording, help 323: the field holds a value
// below `low` or above `high`.
TRule ValueOutside(int no, int field, long double low, long double high, int altMsgId, int screenId, TRuleLabel label) {
  return {no, 5133, altMsgId, screenId, 323, std::move(label), [=](const TRuleContext&) {
            return FieldPresent(field) && (Value(field) < low || Value(field) > high);
          }};
}

// --- Tax offsets -----------------------------------------------------------------------------

// Rule 11: the total of tax offsets against the items, compared exactly; a
// total between 0 and 1 counts as 0.
long double OffsetItems() {
  long double items = 0;
  for (const int field : {99, 109, 106, 219, 220, 221, 222, 887, 955, 223}) {
    if (FieldPresent(field)) {
      items += rulefields::Amount(field);
    }
  }
  return items;
}

long double OffsetTotal() {
  const long double total = FieldPresent(112) ? rulefields::Amount(112) : 0;
  return total > 0 && total < 1 ? 0 : total;
}

// The spouse's and the child-housekeeper's or housekeeper's separate net
// incomes above the 282 where the T1 offset begins to shade out.
bool SeparateIncomeAboveThreshold() { return Value(97) + Value(273) > 282; }

// The surcharge test of the Medicare levy: a spouse, fringe benefits of at
// least 1943 and, with them, an income of at least 13807 for the surcharge,
// but no days free of the surcharge or no spouse income.
bool SurchargeDetailsMissing() {
  return (FieldPresent(262) || FieldChecked(266)) && Value(126) >= 1943 &&
         Value(kTaxpayerTaxableIncome) + Value(126) + Value(107) + Value(191) >= 13807 &&
         (FieldEmpty(117) || rulefields::AllEmpty({270, 809, 810, 808}));
}

const TRuleTable OffsetItemRules = RuleTable({
    // T1 spouse, child-housekeeper or housekeeper.
    ValueAbove(1, 99, 9999, T1),
    TextTooLong(2, 100, 1, T1),
    TooLarge(3, 97, T1),
    BadText(4, 100, T1),
    BadDollars(5, 99, T1),
    BadDollars(6, 97, T1),
    ValueOutside(7, 99, 1, 1637, 15304, T1, "T1 - Amount"),
    CodeNotIn(8, 100, "CH", 0, T1, "T1 - Action Code"),
    {9, 5215, 0, T1, 418, "",
     [](const TRuleContext&) {
       return CodeIn(100, "H") && SeparateIncomeAboveThreshold() &&
              Value(99) > RoundToInt(1637 - (Value(273) + Value(97) - 282) * 0.25L) + 0.49L;
     }},
    {10, 5216, 0, T1, 419, "",
     [](const TRuleContext&) { return FieldEmpty(100) && !SeparateIncomeAboveThreshold() && Value(99) > 1365; }},
    {11, 5220, 0, TotalOffsets, 423,
     [](const TRuleContext&) {
       return "Total = " + TRuleContext::Number(OffsetTotal()) + "   Items = " + TRuleContext::Number(OffsetItems());
     },
     [](const TRuleContext&) { return OffsetTotal() != OffsetItems(); }},
    {12, 5232, 0, T1, 434, "",
     [](const TRuleContext&) {
       return FieldPositive(99) && !CodeIn(100, "H") && (FieldEmpty(273) || (FieldEmpty(266) && FieldEmpty(267)));
     }},
    {13, 5263, 0, T1, 898, "", [](const TRuleContext&) { return Value(99) > 1365 && FieldEmpty(100); }},
    {14, 5307, 0, T1, 541, "", [](const TRuleContext&) { return FieldPresent(100) && FieldNegativeOrEnteredZero(99); }},
    // M1: the T1 claim with too few dependants for the levy reduction.
    {15, 5336, 0, M1, 924, "",
     [](const TRuleContext&) {
       return FieldPresent(114) && GetFieldRounded(114) < 366 && Value(99) > 1365 && FieldEmpty(103) &&
              FieldEmpty(67) && Value(kTaxpayerTaxableIncome) > 13807 && Value(kTaxpayerTaxableIncome) < 27501 &&
              GetFieldRounded(113) < 1;
     }},

    // T2 senior Australians.
    TextTooLong(16, 103, 1, T2),
    BadText(17, 103, T2),
    {18, 5127, 0, T2, 883, "", [](const TRuleContext&) { return CodeIn(103, "BCDE") && FieldEmpty(270); }},
    CodeNotIn(19, 103, "ABCDE", 15312, T2, "T2 - Action Code"),

    // T3 superannuation.
    ValueAbove(20, 109, 99999, T3),
    TextTooLong(21, 110, 1, T3),
    ValueAbove(22, 108, 999999, T3),
    BadText(23, 110, T3),
    BadDollars(24, 109, T3),
    BadDollars(25, 108, T3),
    {26, 5128, 0, T3, 315, "", [](const TRuleContext&) { return FieldPositive(109) && FieldEmpty(110); }},
    {27, 5129, 0, T3, 316, "",
     [](const TRuleContext&) { return FieldPresent(110) && FieldNegativeOrEnteredZero(109); }},
    CodeNotIn(28, 110, "ACS", 15318, T3, "T3 - Action Code"),
    {29, 5205, 0, T3, 409, "",
     [](const TRuleContext&) {
       return CodeIn(110, "S") && (Value(109) > RoundToInt(Value(108) * 0.1L) || Value(109) > 100);
     }},
    {30, 5249, 0, T3, 455, "",
     [](const TRuleContext&) { return FieldPositive(109) && !CodeIn(110, "A") && FieldNegativeOrEnteredZero(108); }},

    // T4 private health insurance.
    ValueAbove(31, 106, 9999, T4),
    BadDollars(32, 106, T4),
    {33, 5602, 0, M2, 586, "",
     [](const TRuleContext&) {
       return FieldPositive(106) && !(FieldPresent(910) && FieldPresent(911) && FieldPresent(912));
     }},
});

// The policy list of field 973, rows of four items.
enum TPolicyItem { FundId, MembershipNumber, CoverType, OtherFundDetails };

// Set by the walk of the policy list: a row with hospital cover (C or H).
bool hospitalCoverFound = false;

std::string Trimmed(const TRuleContext& c, TPolicyItem item) { return Trim(c.Item(item)); }

TRule PolicyItemTooLong(int no, TPolicyItem item, std::size_t maxLength) {
  return {no,
          5107,
          0,
          M2,
          647,
          "",
          [item, maxLength](const TRuleContext& c) { return Trimmed(c, item).size() > maxLength; }};
}

const TRuleTable PolicyRowRules = RuleTable({
    PolicyItemTooLong(34, FundId, 3),
    PolicyItemTooLong(35, MembershipNumber, 15),
    PolicyItemTooLong(36, CoverType, 1),
    BadText(37, ListItem(FundId), M2),
    BadText(38, ListItem(MembershipNumber), M2),
    BadText(39, ListItem(CoverType), M2),
    {40, 5133, 15373, M2, 323, "T4 - Health Insurance Type",
     [](const TRuleContext& c) {
       return Trimmed(c, CoverType).empty() || std::string("ACH").find(c.Item(CoverType)[0]) == std::string::npos;
     }},
    {41, 5602, 0, T4, 586, "",
     [](const TRuleContext& c) {
       return FieldPositive(106) &&
              (c.Item(FundId).empty() || c.Item(MembershipNumber).empty() || c.Item(CoverType).empty());
     }},
    {42, 5243, 0, M2, 23, "",
     [](const TRuleContext& c) { return FieldChecked(120) && c.Item(MembershipNumber).empty(); }},
    {43, 5245, 0, M2, 27, "",
     [](const TRuleContext& c) {
       const int empty =
           Trimmed(c, FundId).empty() + Trimmed(c, MembershipNumber).empty() + Trimmed(c, CoverType).empty();
       return empty > 0 && empty < 3;
     }},
    {44, 5246, 0, M2, 31, "",
     [](const TRuleContext& c) { return c.Item(FundId) == "OTH" && Trimmed(c, OtherFundDetails).empty(); }},
    {45, 5496, 0, M2, 326, "", [](const TRuleContext& c) { return !IsHealthFundCode(c.Item(FundId)); }},
});

// Run after the row has set `hospitalCoverFound`.
const TRuleTable BasicCoverRowRules = RuleTable({
    {46, 5596, 0, T4, 1106, "",
     [](const TRuleContext& c) { return FieldChecked(120) && c.Item(CoverType) == "A" && SurchargeDetailsMissing(); }},
});

void PolicyListRules(TRuleContext& c) {
  hospitalCoverFound = false;
  c.ForEachRow(973, 4, [&c] {
    c.Run(PolicyRowRules);
    const std::string cover = c.Item(CoverType);
    if (!cover.empty() && (cover[0] == 'C' || cover[0] == 'H')) {
      hospitalCoverFound = true;
    }
    c.Run(BasicCoverRowRules);
  });
}

const TRuleTable LaterOffsetRules = RuleTable({
    {47, 5516, 0, M2, 338, "", [](const TRuleContext&) { return FieldChecked(120) && !hospitalCoverFound; }},

    // T5 superannuation contributions for a spouse.
    ValueAbove(48, 219, 999, T5),
    ValueAbove(49, 218, 999999, T5),
    BadDollars(50, 219, T5),
    BadDollars(51, 218, T5),
    ValueOutside(52, 219, 1, 540, 15321, T5, "T5 - Amount"),
    {53, 5327, 0, T5, 918, "",
     [](const TRuleContext&) { return FieldPositive(218) && FieldNegativeOrEnteredZero(219); }},
    {54, 5328, 0, T5, 919, "",
     [](const TRuleContext&) { return FieldPositive(219) && FieldNegativeOrEnteredZero(218); }},

    // T6 to T8.
    ValueAbove(55, 220, 9999, T6),
    BadDollars(56, 220, T6),
    ValueAbove(57, 221, 99999, T7),
    BadDollars(58, 221, T7),
    ValueAbove(59, 222, 9999, T8),
    BadDollars(60, 222, T8),

    // T9 landcare and water facility.
    ValueAbove(61, 887, 9999, T9),
    TextTooLong(62, 884, 1, T9),
    ValueAbove(63, 955, 99999, T9),
    BadText(64, 884, T9),
    BadDollars(65, 887, T9),
    BadDollars(66, 955, T9),
    ValueOutside(67, 887, 1, 3000, 15367, T9, "T9 - Label M - Amount"),
    CodeNotIn(68, 884, "BCW", 15366, T9, "T9 - Action Code"),
    ValueOutside(69, 955, 1, 8600, 15367, T9, "T9 - Label T - Amount"),
    {70, 5624, 0, T9, 352, "", [](const TRuleContext&) { return FieldPositive(887) && FieldEmpty(884); }},
    {71, 5625, 0, T9, 353, "",
     [](const TRuleContext&) { return FieldPresent(884) && FieldNegativeOrEnteredZero(887); }},
    {72, 5701, 0, T9, 371, "", [](const TRuleContext&) { return Value(887) > 1500 && !CodeIn(884, "B"); }},

    // T10 other tax offsets.
    ValueAbove(73, 223, 99999, T10),
    TextTooLong(74, 224, 1, T10),
    BadText(75, 224, T10),
    BadDollars(76, 223, T10),
    CodeNotIn(77, 224, "HI", 15323, T10, "T10 - Action Code"),
    {78, 5287, 0, T10, 503, "",
     [](const TRuleContext&) { return FieldPresent(224) && FieldNegativeOrEnteredZero(223); }},

    // The total of tax offsets.
    ValueAbove(79, 112, 999999, TotalOffsets),
    {80, 5115, 0, TotalOffsets, 238, "", [](const TRuleContext&) { return Trim(GetFieldText(112)).empty(); }},
    BadDollars(81, 112, TotalOffsets),
});

// --- Medicare and adjustments -----------------------------------------------------------------

// Message 5107, help 647: the count (the value rounded to a whole number) is
// above `limit`.
TRule CountAbove(int no, int field, int limit, int screenId) {
  return {
      no, 5107, 0, screenId, 647, "", [field, limit](const TRuleContext&) { return GetFieldRounded(field) > limit; }};
}

bool DateEmpty(int field) { return DateTextEmpty(GetFieldStr(field)); }

const TRuleTable MedicareRules = RuleTable({
    // M1 reduction or exemption.
    CountAbove(1, 113, 99, M1),
    CountAbove(2, 114, 999, M1),
    TextTooLong(3, 115, 1, M1),
    CountAbove(4, 116, 999, M1),
    BadText(5, 115, M1),
    CodeNotIn(6, 115, "C", 15328, M1, "M1 - Action Code"),
    NotDigits(7, 113, M1),
    NotDigits(8, 114, M1),
    NotDigits(9, 116, M1),
    {10, 5221, 0, M1, 424, "", [](const TRuleContext&) { return GetFieldRounded(114) + GetFieldRounded(116) > 365; }},
    {11, 5538, 0, M1, 583, "",
     [](const TRuleContext&) { return FieldPresent(115) && FieldNegativeOrEnteredZero(114); }},

    // M2 surcharge. Rule 15 allows 365 days although its message speaks of 366.
    CountAbove(12, 117, 999, M2),
    CountAbove(13, 118, 99, M2),
    {14, 5115, 0, M2, 238, "", [](const TRuleContext&) { return FieldNotChecked(119) && FieldNotChecked(120); }},
    {15, 5133, 15329, M2, 323, "M2 - Days",
     [](const TRuleContext&) {
       const int days = GetFieldRounded(117);
       return days != 0 && (days < 1 || days > 365);
     }},
    NotDigits(16, 117, M2),
    NotDigits(17, 118, M2),
    {18, 5242, 0, M2, 22, "", [](const TRuleContext&) { return FieldChecked(119) && FieldEmpty(117); }},
    {19, 5244, 0, M2, 24, "",
     [](const TRuleContext&) { return FieldChecked(120) && FieldPresent(117) && GetFieldRounded(117) != 365; }},

    // A1 under-18 excepted net income.
    TooLarge(20, 121, A1),
    TextTooLong(21, 122, 1, A1),
    BadText(22, 122, A1),
    BadDollars(23, 121, A1),
    CodeNotIn(24, 122, "AMN", 15324, A1, "A1 - Action Code"),
    {25, 5281, 0, A1, 497, "", [](const TRuleContext&) { return FieldPositive(121) && FieldEmpty(122); }},
    {26, 5282, 0, A1, 498, "", [](const TRuleContext&) { return FieldPresent(122) && FieldEmpty(121); }},

    // A2 part-year tax-free threshold. Rule 30's label names the action code
    // though it tests the number of months.
    CountAbove(27, 123, 99, A2),
    TooLarge(28, 125, A2),
    BadDollars(29, 125, A2),
    {30, 5133, 15325, A2, 323, "A2 - Action Code",
     [](const TRuleContext&) {
       const int months = GetFieldRounded(123);
       return FieldPresent(123) && (months < 1 || months > 12);
     }},
    NotDigits(31, 123, A2),
    {32, 5164, 0, A2, 367, "",
     [](const TRuleContext&) { return GetFieldRounded(123) > 0 && FieldEmpty(125) && FieldEmpty(124); }},
    {33, 5165, 0, A2, 368, "",
     [](const TRuleContext&) { return (!DateEmpty(124) || FieldPositive(125)) && FieldNegativeOrEnteredZero(123); }},

    // A3, A4 and C1.
    TooLarge(34, 107, A3),
    BadDollars(35, 107, A3),
    TooLarge(36, 128, A4),
    BadDollars(37, 128, A4),
    TooLargeCents(38, 226, C1),
    BadCents(39, 226, C1),
    {40, 5185, 0, C1, 387, "", [](const TRuleContext&) { return FieldPresent(226) && Value(226) < 0.5L; }},

    // Spouse details.
    TooLarge(41, 270, SpouseDetailsScreen),
    TooLarge(42, 809, SpouseDetailsScreen),
    TooLarge(43, 810, SpouseDetailsScreen),
    TooLarge(44, 808, SpouseDetailsScreen),
    TooLarge(45, 271, SpouseDetailsScreen),
    TooLarge(46, 272, SpouseDetailsScreen),
    TooLarge(47, 273, SpouseDetailsScreen),
    BadDollars(48, 270, SpouseDetailsScreen),
    BadDollars(49, 809, SpouseDetailsScreen),
    BadDollars(50, 810, SpouseDetailsScreen),
    BadDollars(51, 808, SpouseDetailsScreen),
    BadDollars(52, 271, SpouseDetailsScreen),
    BadDollars(53, 272, SpouseDetailsScreen),
    BadDollars(54, 273, SpouseDetailsScreen),
    {55, 5338, 0, SpouseDetailsScreen, 483, "",
     [](const TRuleContext&) { return GetFieldStr(268) == "01/07/2000" && GetFieldStr(269) == "30/06/2001"; }},
    {56, 5415, 0, SpouseDetailsScreen, 569, "", [](const TRuleContext&) { return DateEmpty(268) != DateEmpty(269); }},
    {57, 5463, 0, SpouseDetailsScreen, 307, "",
     [](const TRuleContext&) {
       TDateTime birth = 0;
       return TRuleContext::ReadDate(GetFieldStr(265), birth) && TRuleContext::Today() < birth;
     }},
});

}  // namespace

void TaxOffsetRules(TRuleContext& c) {
  c.Run(OffsetItemRules);
  PolicyListRules(c);
  c.Run(LaterOffsetRules);
}

void MedicareAndAdjustmentRules(TRuleContext& c) { c.Run(MedicareRules); }
