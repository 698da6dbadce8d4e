// Income rules 311 to 424, which end the income section: rent with the rental
// property schedule, bonuses from life insurance, other income with its four
// category lists, the taxable income or loss, and the payment summary
// schedule of personal services and business income. They run straight
// after rule 310 of the partnerships-to-foreign-income file.
//
// The section writes the store here too: the rental walk leaves its last
// property in the current-record area (nothing is saved back), and list 600
// is rebuilt from the item grids (BuildPaymentSummaryList) before its rows
// are checked, as the item calculation rebuilds it wherever it runs.
#include <array>
#include <string>

#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/incomewords.h"
#include "program/validation/rules/sections.h"

namespace {

using incomewords::Amount;
using incomewords::C;
using incomewords::V;

constexpr int RentalProperties = 4;  // worksheet kind, set 755
constexpr int PaymentSummaries = 600;

// --- The payment summary tallies ----------------------------------------------------------

// The payment types that the checks against the return tally.
constexpr char PaymentTypes[] = {'N', 'V', 'S', 'A'};

struct TTally {
  long double Tax = 0;
  long double Gross = 0;
};

// What the rows of list 600 add up to: each row counts under the first
// character of its trimmed payment type (case-sensitively), whatever its
// income type; its amounts count in the business tallies when its income
// type is exactly "B", in the personal services tallies when it is exactly "P".
class TPaymentSummaryTallies {
 public:
  void Clear() { *this = TPaymentSummaryTallies(); }
  void Count(const std::string& incomeType, const std::string& paymentType, long double tax, long double gross) {
    const std::string type = Trim(paymentType);
    if (type.empty()) {
      return;
    }
    seen_[static_cast<unsigned char>(type[0])] = true;
    const int k = TypeIndex(type[0]);
    if (k < 0) {
      return;
    }
    TTally* tally = incomeType == "B" ? &business_[k] : incomeType == "P" ? &personal_[k] : nullptr;
    if (tally != nullptr) {
      tally->Tax += tax;
      tally->Gross += gross;
    }
  }
  bool Seen(char type) const { return seen_[static_cast<unsigned char>(type)]; }
  const TTally& Business(char type) const { return business_[TypeIndex(type)]; }
  const TTally& Personal(char type) const { return personal_[TypeIndex(type)]; }

 private:
  static int TypeIndex(char type) {
    for (int k = 0; k < 4; ++k) {
      if (PaymentTypes[k] == type) {
        return k;
      }
    }
    return -1;
  }

  std::array<bool, 256> seen_{};
  std::array<TTally, 4> business_{};
  std::array<TTally, 4> personal_{};
};

TPaymentSummaryTallies Tallies;

// The two amounts, each times 100 rounded to the nearest, differ.
bool CentsDiffer(long double a, long double b) {
  return incomewords::Nearest(a * 100) != incomewords::Nearest(b * 100);
}

// --- Rules --------------------------------------------------------------------------------

const TRuleTable& RentRules() {
  static const TRuleTable rules = RuleTable({
      TooLarge(311, 195, 2401),
      TooLarge(312, 196, 2401),
      TooLarge(313, 197, 2401),
      TooLarge(314, 198, 2401),
      BadDollars(315, 195, 2401),
      BadDollars(316, 196, 2401),
      BadDollars(317, 197, 2401),
      BadDollars(318, 198, 2401),
      {319, 5206, 0, 2401, 410, "",
       [](C) {
         return incomewords::AnyPositive({196, 197, 198}) && FieldEmpty(195);
       }},
      {320, 5207, 0, 2401, 411, "",
       [](C) {
         return FieldPositive(195) && incomewords::AllEmpty({196, 197, 198});
       }},
      // A set without records counts as a schedule.
      {321, 5208, 0, 2401, 890, "",
       [](C) {
         return (FieldPresent(195) || incomewords::AnyPositive({196, 197, 198})) &&
                WorksheetSet(RentalProperties) == nullptr;
       }},
      {322, 5209, 0, 2401, 19, "",
       [](C) {
         return WorksheetHasInstances(RentalProperties) && FieldEmpty(195) && FieldNegativeOrEnteredZero(196) &&
                FieldNegativeOrEnteredZero(197) && FieldNegativeOrEnteredZero(198);
       }},
  });
  return rules;
}

// Net rent: 717, 718 and 742 are income, every field from 720 to 738 a
// deduction; 719 and 739 count nowhere.
long double NetRent() {
  const long double income = Amount(717) + Amount(718) + Amount(742);
  return income - SumFieldRangeInOrder<720, 738>([](int field) { return Amount(field); });
}

// One rental property in the current-record area.
const TRuleTable& RentalPropertyRules() {
  static const TRuleTable rules = RuleTable({
      TooLong(323, 710, 38, 2401),
      TooLong(324, 711, 38, 2401),
      TooLong(325, 712, 27, 2401),
      TooLong(326, 713, 3, 2401),
      TooLong(327, 714, 4, 2401),
      {328, 5107, 0, 2401, 647, "", [](C) { return GetFieldRounded(716) > 99; }},
      incomewords::EachField(incomewords::FieldRange(717, 738), [](int field) { return TooLarge(329, field, 2401); }),
      OutsideProfitLoss(330, 740, 2401),
      {331, 5115, 15352, 2401, 238, "",
       [](C) { return FieldEmpty(710) || FieldEmpty(712) || FieldEmpty(713) || FieldEmpty(714); }},
      {332, 5115, 15353, 2401, 238, "", [](C) { return DateTextEmpty(GetFieldText(715)); }},
      {333, 5115, 15354, 2401, 238, "", [](C) { return FieldEmpty(716); }},
      {334, 5115, 15398, 2401, 238, "", [](C) { return FieldEmpty(717); }},
      {335, 5115, 0, 2401, 238, "", [](C) { return FieldEmpty(740); }},
      incomewords::EachField(incomewords::FieldRange(717, 738), [](int field) { return BadDollars(336, field, 2401); }),
      {337, 5133, 15247, 2401, 323, "Rental Address State", [](C) { return InvalidStateField(713); }},
      {338, 5133, 15248, 2401, 323, "Rental Address Postcode", [](C) { return InvalidPostcodeField(714); }},
      BadProfitLoss(339, 740, 2401),
      NotDigits(340, 714, 2401),
      NotDigits(341, 716, 2401),
      incomewords::Worded(FieldTextTests(342, 5186, 18, 2401, {710, 711, 712, 713}, InvalidAddressChars), 15397),
      {346, 5306, 0, 2401, 906, "", [](C) { return Amount(740) != NetRent(); }},
      // Whatever the country: the country argument 99999.
      {347, 5347, 0, 2401, 457, "", [](C) { return SuburbHasDigits(99999, 712); }},
      {348, 5348, 0, 2401, 458, "", [](C) { return SuburbHasStateCode(99999, 712); }},
  });
  return rules;
}

const TRuleTable& BonusAndOtherIncomeRules() {
  static const TRuleTable rules = RuleTable({
      TooLarge(349, 200, 2501),
      TooLong(350, 201, 1, 2501),
      BadText(351, 201, 2501),
      BadDollars(352, 200, 2501),
      CodeNotIn(353, 201, "ACF", 15299, 2501, "Q21 - Code"),
      {354, 5182, 0, 2501, 384, "", [](C) { return FieldPositive(200) && FieldEmpty(201); }},
      {355, 5183, 0, 2501, 385, "", [](C) { return FieldPresent(201) && FieldNegativeOrEnteredZero(200); }},
      {356, 5187, 0, 2501, 390, "", [](C) { return GetFieldText(201) == "C" && GetFieldLst(540) == nullptr; }},
      TooLargeCents(357, 206, 2601),
      TooLarge(358, 207, 2601),
      BadDollars(359, 207, 2601),
      BadCents(360, 206, 2601),
  });
  return rules;
}

// The rows of one other-income category list: description D (item 0),
// amount A (item 1), action code C (item `code`), numbered from `no`.
TRuleTable CategoryRowRules(int no, int code, int incompleteMsgId, int incompleteHelp) {
  return RuleTable({
      TooLong(no, ListItem(0), 36, 2601),
      TooLarge(no + 1, ListItem(1), 2601),
      BadText(no + 2, ListItem(0), 2601),
      BadDollars(no + 3, ListItem(1), 2601),
      {no + 4, incompleteMsgId, 0, 2601, incompleteHelp, "",
       [code](C c) {
         const bool any = !c.Item(0).empty() || !c.Item(1).empty() || !c.Item(code).empty();
         return any && (c.Item(0).empty() || c.Item(1).empty());
       }},
  });
}

// The four category lists: the list, its items a row, the item of the code,
// and the rules of its rows.
struct TCategoryList {
  int Field;
  int Width;
  TRuleTable Rules;
};

const std::array<TCategoryList, 4>& CategoryLists() {
  static const std::array<TCategoryList, 4> lists = {{
      {447, 4, CategoryRowRules(361, 3, 5418, 1272)},
      {448, 3, CategoryRowRules(366, 2, 5418, 1272)},
      {846, 4, CategoryRowRules(371, 3, 5419, 1273)},
      {847, 3, CategoryRowRules(376, 2, 5419, 1273)},
  }};
  return lists;
}

const TRuleTable& TaxableIncomeRules() {
  static const TRuleTable rules = RuleTable({
      OutsideProfitLoss(381, 96, 401),
      {382, 5115, 0, 401, 238, "", [](C) { return Trim(GetFieldText(kTaxpayerTaxableIncome)).empty(); }},
      BadProfitLoss(383, 96, 401),
  });
  return rules;
}

// A row of list 600: income type, payer's business number, tax withheld T,
// gross payment G, payment type, payer's name.
long double RowTax(C c) { return c.ItemNumber(2); }
long double RowGross(C c) { return c.ItemNumber(3); }

// Rules 394 to 397: a row of the payment type whose tax is above half its gross.
TRule WithheldAboveHalf(int no, int msgId, int help, const char* type) {
  return {no, msgId, 0, 1701, help, "", [type](C c) {
            return c.Item(4) == type && RowTax(c) > 0 && RowTax(c) > incomewords::Half(RowGross(c));
          }};
}

const TRuleTable& PaymentSummaryRowRules() {
  static const TRuleTable rules = RuleTable({
      TooLong(384, ListItem(0), 1, 1701, "PS - Nature"),
      TooLong(385, ListItem(1), 11, 1701, "PS - ABN"),
      ValueAbove(386, ListItem(2), 999999999, 1701, "PS - Tax Withheld"),
      BadText(387, ListItem(0), 1701),
      {388, 5121, 0, 1701, 305, [](C c) { return c.Item(2); }, [](C c) { return InvalidCentsText(c.Item(2)); }},
      {389, 5133, 15118, 1701, 323, "PSI - Nature of PSI",
       [](C c) {
         const std::string nature = Trim(c.Item(0));
         return !nature.empty() && nature[0] != 'B' && nature[0] != 'P';
       }},
      {390, 5133, 15119, 1701, 323, "PSI - Payment Type",
       [](C c) {
         const std::string type = Trim(c.Item(4));
         return !type.empty() && std::string("ANSV").find(type[0]) == std::string::npos;
       }},
      {391, 5141, 0, 1701, 332, "", [](C c) { return !c.Item(1).empty() && !IsDigitsOnly(c.Item(1)); }},
      {392, 6066, 0, 1701, 50, [](C c) { return "PS - " + c.Item(1); }, [](C c) { return !AbnIsValid(c.Item(1)); }},
      {393, 6204, 0, 1701, 1018, "", [](C c) { return c.Item(5).empty() && (RowTax(c) > 0 || RowGross(c) > 0); }},
      WithheldAboveHalf(394, 6205, 1029, "N"),
      WithheldAboveHalf(395, 6206, 1025, "V"),
      WithheldAboveHalf(396, 6207, 1030, "S"),
      WithheldAboveHalf(397, 6208, 1031, "A"),
      {398, 6209, 0, 1701, 1032, "", [](C c) { return c.Item(0).empty(); }},
      {399, 6210, 0, 1701, 1032, "",
       [](C c) {
         const std::string type = c.Item(4);
         return (type == "V" || type == "S" || type == "A") && c.Item(1).empty() && c.Item(3).empty();
       }},
  });
  return rules;
}

std::string TaxAgainstForm(long double tally, int field) {
  return "Schedule: " + TRuleContext::Number(tally) + "   Form:" + TRuleContext::Number(V(field));
}

const TRuleTable& PaymentSummaryTotalRules() {
  static const TRuleTable rules = RuleTable({
      {400, 6469, 0, 1601, 1287, "", [](C) { return GetFieldLst(PaymentSummaries) == nullptr && FieldPositive(264); }},
      {401, 6161, 0, 1701, 233, "", [](C) { return V(285) + V(286) > 0.005L && !Tallies.Seen('N'); }},
      {402, 6162, 0, 1701, 281, "", [](C) { return V(288) + V(289) > 0.005L && !Tallies.Seen('V'); }},
      {403, 6163, 0, 1701, 291, "", [](C) { return V(593) + V(594) > 0.005L && !Tallies.Seen('S'); }},
      {404, 6426, 0, 1701, 1121, "", [](C) { return Tallies.Business('N').Gross != V(285) + V(286); }},
      {405, 6427, 0, 1701, 1122, "", [](C) { return Tallies.Business('V').Gross != V(288) + V(289); }},
      {406, 6428, 0, 1701, 1123, "", [](C) { return Tallies.Business('S').Gross != V(593) + V(594); }},
      {407, 6429, 0, 1701, 1124, "", [](C) { return FieldPositive(165) && !Tallies.Seen('N'); }},
      {408, 6430, 0, 1701, 1125, "", [](C) { return FieldPositive(166) && !Tallies.Seen('V'); }},
      {409, 6431, 0, 1701, 1126, "", [](C) { return FieldPositive(168) && !Tallies.Seen('S'); }},
      {410, 6433, 0, 1701, 1127, [](C) { return TaxAgainstForm(Tallies.Business('N').Tax, 165); },
       [](C) { return CentsDiffer(V(165), Tallies.Business('N').Tax); }},
      {411, 6434, 0, 1701, 1128, [](C) { return TaxAgainstForm(Tallies.Business('V').Tax, 166); },
       [](C) { return CentsDiffer(V(166), Tallies.Business('V').Tax); }},
      {412, 6435, 0, 1701, 1129, [](C) { return TaxAgainstForm(Tallies.Business('S').Tax, 168); },
       [](C) { return CentsDiffer(V(168), Tallies.Business('S').Tax); }},
      {413, 6465, 0, 1601, 1283, "", [](C) { return FieldPositive(386) && !Tallies.Seen('A'); }},
      {414, 6466, 0, 1601, 1284, "",
       [](C) {
         return incomewords::AnyPositive({388, 166, 131}) && !Tallies.Seen('V');
       }},
      {415, 6467, 0, 1601, 1285, "",
       [](C) {
         return incomewords::AnyPositive({389, 165, 157}) && !Tallies.Seen('N');
       }},
      {416, 6468, 0, 1601, 1286, "",
       [](C) {
         return incomewords::AnyPositive({390, 168, 261}) && !Tallies.Seen('S');
       }},
      {417, 6513, 0, 1601, 1293, "",
       [](C) { return FieldPositive(388) && CentsDiffer(Amount(388), Tallies.Personal('V').Tax); }},
      {418, 6514, 0, 1601, 1294,
       [](C) { return "Form = " + GetFieldText(389) + "  Grid = " + TRuleContext::Number(Tallies.Personal('N').Tax); },
       [](C) { return FieldPositive(389) && CentsDiffer(Amount(389), Tallies.Personal('N').Tax); }},
      {419, 6515, 0, 1601, 1295, "",
       [](C) { return FieldPositive(390) && CentsDiffer(Amount(390), Tallies.Personal('S').Tax); }},
      {420, 6517, 0, 1601, 1296, "",
       [](C) { return FieldPositive(131) && CentsDiffer(Amount(131), Tallies.Personal('V').Gross); }},
      {421, 6518, 0, 1601, 1297, "",
       [](C) { return FieldPositive(157) && CentsDiffer(Amount(157), Tallies.Personal('N').Gross); }},
      {422, 6519, 0, 1601, 1298, "",
       [](C) { return FieldPositive(261) && CentsDiffer(Amount(261), Tallies.Personal('S').Gross); }},
      {423, 6520, 0, 1601, 1299, "",
       [](C) { return FieldPositive(385) && CentsDiffer(Amount(385), Tallies.Personal('A').Tax); }},
      {424, 6521, 0, 1601, 1300, "",
       [](C) { return FieldPositive(386) && CentsDiffer(Amount(386), Tallies.Personal('A').Gross); }},
  });
  return rules;
}

}  // namespace

void IncomeRulesRentToPaymentSummaries(TRuleContext& c) {
  c.Run(RentRules());
  c.ForEachInstance(RentalProperties, TRuleContext::TInstanceName::Keep, RentalPropertyRules());
  c.Run(BonusAndOtherIncomeRules());
  for (const TCategoryList& list : CategoryLists()) {
    c.ForEachRow(list.Field, list.Width, list.Rules);
  }
  c.Run(TaxableIncomeRules());

  BuildPaymentSummaryList();
  Tallies.Clear();
  c.ForEachRow(PaymentSummaries, 6, [&] {
    c.Run(PaymentSummaryRowRules());
    Tallies.Count(c.Item(0), c.Item(4), RowTax(c), RowGross(c));
  });
  c.Run(PaymentSummaryTotalRules());
}
