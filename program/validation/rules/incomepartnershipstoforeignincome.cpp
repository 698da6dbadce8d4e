// Income rules 114 to 310: distributions from partnerships and trusts,
// personal services income, net income or loss from business, deferred
// non-commercial business losses, net farm management deposits, the capital
// gains item with its schedule, foreign entities and foreign source income.
// They run straight after rule 113 of the occupation-to-dividends file.
//
// The schedule walk leaves its last instance in the current-record area and
// saves nothing back. Rules 266, 267, 270 and 277 hold each instance against
// the return's totals on its own, so totals split over instances add their
// lines once for each instance.
#include <cmath>
#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/incomewords.h"
#include "program/validation/rules/sections.h"

namespace {

using incomewords::AllEmpty;
using incomewords::C;
using incomewords::V;

constexpr int CapitalGainsSchedule = 469;  // worksheet kind, set 1220

// Values of the schedule's fields above this are out of size.
constexpr long double HugeLimit = 999999999999.0L;

// A business loss activity is of kind K when the text of its type field is K
// and the text of its code field is "8". The activities' type and code fields.
struct TLossActivity {
  int Type;
  int Code;
};
constexpr TLossActivity PartnershipLossActivities[] = {{228, 229}, {234, 235}, {240, 241}};

bool AnyActivityOfKind(const char* kind) {
  for (const TLossActivity& activity : PartnershipLossActivities) {
    if (GetFieldText(activity.Type) == kind && GetFieldText(activity.Code) == "8") {
      return true;
    }
  }
  return false;
}

// Field 1220 holds no worksheet set at all: the schedule was never opened. A
// set without records counts as a schedule.
bool NoSchedule() { return WorksheetSet(CapitalGainsSchedule) == nullptr; }

const TRuleTable& PartnershipAndTrustRules() {
  static const TRuleTable rules = RuleTable({
      OutsideProfitLoss(114, 146, 1501),
      OutsideProfitLoss(115, 147, 1501),
      TooLong(116, 985, 1, 1501),
      TooLarge(117, 148, 1501),
      TooLarge(118, 149, 1501),
      OutsideProfitLoss(119, 151, 1501),
      OutsideProfitLoss(120, 152, 1501),
      TooLarge(121, 153, 1501),
      TooLarge(122, 154, 1501),
      TooLargeCents(123, 156, 1501),
      TooLargeCents(124, 158, 1501),
      TooLargeCents(125, 159, 1501),
      TooLargeCents(126, 160, 1501),
      BadText(127, 985, 1501),
      BadDollars(128, 148, 1501),
      BadDollars(129, 149, 1501),
      BadDollars(130, 153, 1501),
      BadDollars(131, 154, 1501),
      CodeNotIn(132, 985, "DFHIMPQSTU", 15115, 1501, "12L - Trust Code"),
      BadCents(133, 156, 1501),
      BadCents(134, 158, 1501),
      BadCents(135, 159, 1501),
      BadCents(136, 160, 1501),
      BadProfitLoss(137, 146, 1501),
      BadProfitLoss(138, 147, 1501),
      BadProfitLoss(139, 151, 1501),
      BadProfitLoss(140, 152, 1501),
      {141, 5146, 0, 1501, 336, "",
       [](C) {
         return incomewords::AnyPositive({154, 153, 156, 158, 159}) && AllEmpty({151, 152});
       }},
      {142, 5147, 0, 1501, 337, "",
       [](C) {
         return FieldPositive(156) && AllEmpty({146, 147, 151, 152});
       }},
      // The magnitude of a withdrawal against the signed sum, as the rule is written.
      {143, 5373, 0, 1501, 296, "", [](C) { return V(167) < 0 && std::fabs(V(167)) > V(146) + V(163) + V(147); }},
      {144, 5374, 0, 1501, 298, "",
       [](C) {
         return FieldPresent(167) && AllEmpty({163, 146, 147});
       }},
      {145, 5404, 0, 1501, 568, "",
       [](C) {
         return (FieldPositive(149) || FieldPositive(148)) && AllEmpty({146, 147});
       }},
      {146, 6404, 0, 1801, 1120, "",
       [](C) {
         return (FieldNegative(146) || FieldNegative(147) || FieldNegative(151) || FieldNegative(152)) &&
                FieldEmpty(227);
       }},
      {147, 5462, 0, 1501, 481, "",
       [](C) {
         return incomewords::SumOfValues({147, 152, 169, 187, 189, 190}) < 0;
       }},
  });
  return rules;
}

const TRuleTable& PersonalServicesIncomeRules() {
  static const TRuleTable rules = RuleTable({
      TooLargeCents(148, 388, 1601, "FZI"),
      TooLargeCents(149, 389, 1601, "FZJ"),
      TooLargeCents(150, 390, 1601, "FZK"),
      OutsideProfitLoss(151, 387, 1601, "FZL"),
      BadCents(152, 388, 1601),
      BadCents(153, 389, 1601),
      BadCents(154, 390, 1601),
      BadProfitLoss(155, 387, 1601),
      {156, 6187, 0, 1601, 1011, "", [](C) { return FieldPositive(388) && V(388) > incomewords::Half(V(131)); }},
      {157, 6188, 0, 1601, 1041, "", [](C) { return FieldPositive(131) && V(388) <= 0.005L; }},
      {158, 6181, 0, 1601, 816, "", [](C) { return FieldPositive(389) && V(389) > incomewords::Half(V(157)); }},
      {159, 6182, 0, 1601, 843, "", [](C) { return FieldPositive(157) && V(389) <= 0.005L; }},
      {160, 6191, 0, 1601, 1046, "", [](C) { return FieldPositive(390) && V(390) > incomewords::Half(V(261)); }},
      {161, 6192, 0, 1601, 1056, "", [](C) { return FieldPositive(261) && V(390) <= 0.005L; }},
  });
  return rules;
}

const TRuleTable& BusinessIncomeRules() {
  static const TRuleTable rules = RuleTable({
      OutsideProfitLoss(162, 163, 1701, "14 - B"),
      OutsideProfitLoss(163, 164, 1701, "14 - C"),
      TooLargeCents(164, 166, 1701, "14 - D"),
      TooLargeCents(165, 165, 1701, "14 - W"),
      TooLargeCents(166, 168, 1701, "14 - F"),
      BadCents(167, 166, 1701),
      BadCents(168, 165, 1701),
      BadCents(169, 168, 1701),
      BadProfitLoss(170, 163, 1701),
      BadProfitLoss(171, 164, 1701),
      {172, 5167, 0, 1701, 373, "",
       [](C) {
         return FieldPresent(163) && AllEmpty({285, 288, 593, 291, 296});
       }},
      {173, 5168, 0, 1701, 374, "",
       [](C) {
         return incomewords::AnyPresent({285, 288, 593, 291, 296}) && FieldEmpty(163);
       }},
      {174, 5230, 0, 1701, 431, "",
       [](C) {
         return incomewords::AnyPositive({365, 366, 367, 369, 370, 371}) && AllEmpty({163, 164});
       }},
      {175, 5256, 0, 1701, 470, "", [](C) { return BusinessLabelsSum() != V(163) + V(164); }},
      {176, 6160, 0, 1701, 228, "",
       [](C) {
         return incomewords::AnyPositive({166, 165, 168}) && AllEmpty({163, 164});
       }},
      {177, 6178, 0, 1801, 801, "", [](C) { return (FieldNegative(163) || FieldNegative(164)) && FieldEmpty(227); }},
      {178, 5171, 0, 1701, 376, "",
       [](C) {
         return FieldPresent(164) && AllEmpty({286, 289, 594, 293, 297});
       }},
      {179, 5172, 0, 1701, 377, "",
       [](C) {
         return incomewords::AnyPresent({286, 289, 594, 293, 297}) && FieldEmpty(164);
       }},
      {180, 6183, 0, 1701, 960, "",
       [](C) { return FieldPositive(165) && V(165) > incomewords::Half(V(286) + V(285)); }},
      {181, 6184, 0, 1701, 982, "", [](C) { return (FieldPositive(285) || FieldPositive(286)) && FieldEmpty(165); }},
      {182, 6340, 0, 1701, 1096, "", [](C) { return (FieldPositive(288) || FieldPositive(289)) && FieldEmpty(166); }},
      {183, 6341, 0, 1701, 1105, "",
       [](C) { return FieldPositive(166) && V(166) > incomewords::Half(V(289) + V(288)); }},
      {184, 6343, 0, 1701, 1107, "", [](C) { return (FieldPositive(593) || FieldPositive(594)) && FieldEmpty(168); }},
      {185, 6344, 0, 1701, 1108, "", [](C) { return V(593) + V(594) <= 0.005L && FieldPositive(168); }},
      {186, 6345, 0, 1701, 1109, "",
       [](C) { return FieldPositive(168) && V(168) > incomewords::Half(V(594) + V(593)); }},
  });
  return rules;
}

const TRuleTable& DeferredLossRules() {
  static const TRuleTable rules = RuleTable({
      TooLarge(187, 383, 1801),
      TooLarge(188, 391, 1801),
      TooLarge(189, 392, 1801),
      BadDollars(190, 383, 1801),
      BadDollars(191, 391, 1801),
      BadDollars(192, 392, 1801),
      {193, 6171, 0, 1801, 321, "", [](C) { return V(392) != V(391) + V(383); }},
      {194, 6172, 0, 1801, 412, "", [](C) { return AnyActivityOfKind("P") && FieldEmpty(383); }},
      {195, 6173, 0, 1801, 611, "", [](C) { return AnyActivityOfKind("S") && FieldEmpty(391); }},
      {196, 6174, 0, 1801, 622, "",
       [](C) {
         return FieldPositive(392) && AllEmpty({227, 233, 239});
       }},
      {197, 6179, 0, 1801, 802, "",
       [](C) {
         return AllEmpty({233, 239, 227}) && V(392) != V(230);
       }},
      {198, 6180, 0, 1801, 803, "",
       [](C) {
         const bool deferred = GetFieldText(229) == "8" || GetFieldText(235) == "8" || GetFieldText(241) == "8";
         return deferred && FieldNegativeOrEnteredZero(392);
       }},
      // Net farm management deposits or withdrawals.
      OutsideProfitLoss(199, 167, 1901),
      BadProfitLoss(200, 167, 1901),
  });
  return rules;
}

const TRuleTable& CapitalGainsRules() {
  static const TRuleTable rules = RuleTable({
      TooLarge(201, 174, 2001, "AWG"),
      TooLarge(202, 169, 2001, "BQV"),
      TooLarge(203, 175, 2001, "BRA"),
      BadDollars(204, 174, 2001, "AWG"),
      BadDollars(205, 169, 2001, "BQV"),
      BadDollars(206, 175, 2001, "BRA"),
      {207, 5278, 0, 2001, 493, "",
       [](C) {
         return FieldPositive(192) && V(192) >= incomewords::SumOfValues({169, 180, 183, 186, 187, 189, 190});
       }},
      {208, 6015, 0, 2001, 389, "",
       [](C) { return (FieldEmpty(169) || FieldNegativeOrEnteredZero(169)) && FieldPositive(174); }},
      {209, 6049, 0, 2001, 71, "", [](C) { return V(174) > 10000 && NoSchedule(); }},
      {210, 6050, 0, 2001, 44, "",
       [](C) { return FieldNotChecked(170) && (FieldPositive(174) || FieldPositive(169)); }},
      {211, 6051, 0, 2001, 101, "", [](C) { return FieldPositive(174) && FieldNotChecked(170); }},
      {212, 6200, 0, 2001, 1065, "", [](C) { return V(169) > 10000 && NoSchedule(); }},
      {213, 6234, 0, 2001, 1071, "", [](C) { return FieldPositive(174) && V(169) < V(174); }},
  });
  return rules;
}

// The size and format rules of the schedule's field groups G1 to G11: one
// rule number for each group, one line for each field that fails.
struct TFieldGroup {
  int First;
  int Last;
};
constexpr TFieldGroup ScheduleGroups[] = {{711, 734},   {735, 738},   {739, 749},   {1100, 1103},
                                          {1105, 1113}, {1114, 1115}, {1116, 1124}, {1125, 1131},
                                          {1132, 1133}, {1134, 1134}, {1137, 1139}};
constexpr int G11 = 10;

std::vector<TRule> HugeRules(int no, const TFieldGroup& group) {
  return incomewords::EachField(incomewords::FieldRange(group.First, group.Last),
                                [no](int field) { return ValueAbove(no, field, HugeLimit, 2001); });
}

std::vector<TRule> ScheduleFormatRules() {
  std::vector<TRule> rules;
  for (int g = 0; g < G11; ++g) {
    const std::vector<TRule> group = HugeRules(214 + g, ScheduleGroups[g]);
    rules.insert(rules.end(), group.begin(), group.end());
  }
  rules.push_back(TooLong(224, 1135, 1, 2001));
  const std::vector<TRule> g11 = HugeRules(225, ScheduleGroups[G11]);
  rules.insert(rules.end(), g11.begin(), g11.end());
  rules.push_back(BadText(226, 1135, 2001));
  for (int g = 0; g <= G11; ++g) {
    const TFieldGroup& group = ScheduleGroups[g];
    const std::vector<TRule> dollars =
        incomewords::EachField(incomewords::FieldRange(group.First, group.Last),
                               [g](int field) { return BadDollars(227 + g, field, 2001, std::to_string(field)); });
    rules.insert(rules.end(), dollars.begin(), dollars.end());
  }
  return rules;
}

// The schedule's net capital gain G, added and subtracted from left to right.
long double ScheduleNetGain() {
  return (V(1105) + V(1108) - V(1116) - V(1119) - V(1122)) +
         (V(1106) + V(1109) - V(1114) - V(1115) - V(1117) - V(1120) - V(1123)) +
         (V(1107) + V(1110) - V(1118) - V(1121) - V(1124));
}

// One capital gains schedule in the current-record area.
const TRuleTable& ScheduleRules() {
  static const TRuleTable rules = RuleTable({
      ScheduleFormatRules(),
      CodeNotIn(238, 1135, "GORSU", 15116, 2001, "CGT - Part J - Label K"),
      {239, 6096, 0, 2001, 311, "",
       [](C) { return V(739) + V(743) + V(747) > V(711) + V(714) + V(717) + V(720) + V(723) + V(726) + V(729); }},
      {240, 6097, 0, 2001, 460, "",
       [](C) { return V(740) + V(744) + V(748) > V(712) + V(715) + V(718) + V(721) + V(724) + V(727) + V(730); }},
      {241, 6098, 0, 2001, 462, "",
       [](C) { return V(741) + V(745) + V(749) > V(713) + V(716) + V(719) + V(722) + V(725) + V(728) + V(731); }},
      {242, 6100, 0, 2001, 557, "", [](C) { return V(1114) != incomewords::Whole(V(1106) * 0.5L); }},
      {243, 6101, 0, 2001, 638, "", [](C) { return V(1115) != incomewords::Whole(V(1109) * 0.5L); }},
      {244, 6107, 0, 2001, 643, "", [](C) { return V(1116) > V(1108) * 0.5L; }},
      {245, 6108, 0, 2001, 672, "", [](C) { return V(1118) > V(1110) * 0.5L; }},
      {246, 6109, 0, 2001, 150, "", [](C) { return V(1117) > (V(1109) - V(1115)) * 0.5L; }},
      {247, 6112, 0, 2001, 686, "", [](C) { return V(1108) < V(1116) + V(1119) + V(1122); }},
      {248, 6113, 0, 2001, 703, "", [](C) { return V(1109) < V(1115) + V(1117) + V(1120) + V(1123); }},
      {249, 6114, 0, 2001, 704, "", [](C) { return V(1110) < V(1118) + V(1121) + V(1124); }},
      {250, 6115, 0, 2001, 738, "", [](C) { return V(1125) != V(1116) + V(1119) + V(1122); }},
      {251, 6116, 0, 2001, 798, "", [](C) { return V(1126) != V(1114) + V(1115) + V(1117) + V(1120) + V(1123); }},
      {252, 6117, 0, 2001, 800, "", [](C) { return V(1125) > V(1105) + V(1108); }},
      {253, 6118, 0, 2001, 867, "", [](C) { return V(1126) > V(1106) + V(1109); }},
      {254, 6119, 0, 2001, 868, "", [](C) { return V(1127) != V(1118) + V(1121) + V(1124); }},
      {255, 6120, 0, 2001, 869, "", [](C) { return V(1127) > V(1107) + V(1110); }},
      {256, 6121, 0, 2001, 870, "", [](C) { return V(1128) != V(1105) + V(1108) - V(1125); }},
      {257, 6122, 0, 2001, 871, "", [](C) { return V(1129) != V(1106) + V(1109) - V(1126); }},
      {258, 6123, 0, 2001, 872, "", [](C) { return V(1130) != V(1107) + V(1110) - V(1127); }},
      {259, 6124, 0, 2001, 873, "",
       [](C) {
         return FieldPositive(1132) && incomewords::AnyPositive({720, 721, 722});
       }},
      {260, 6125, 0, 2001, 874, "", [](C) { return FieldPositive(1133) && V(1128) + V(1129) + V(1130) > 0.005L; }},
      {261, 6126, 0, 2001, 875, "",
       [](C) {
         return FieldPositive(1133) &&
                (V(1105) + V(1108) > 0.005L || V(1106) + V(1109) > 0.005L || V(1107) + V(1110) > 0.005L);
       }},
      {262, 6127, 0, 2001, 876, "", [](C) { return FieldPositive(1134) && FieldEmpty(1135); }},
      {263, 6128, 0, 2001, 877, "", [](C) { return FieldNegativeOrEnteredZero(1134) && FieldPresent(1135); }},
      {264, 6130, 0, 2001, 878, "", [](C) { return FieldChecked(1136) && (FieldEmpty(1137) || FieldEmpty(1138)); }},
      {265, 6131, 0, 2001, 879, "",
       [](C) {
         return FieldNotChecked(1136) && incomewords::AnyPresent({1137, 1138, 1139});
       }},
      {266, 6159, 0, 2001, 151, "", [](C) { return V(174) != ScheduleNetGain(); }},
      {267, 6235, 0, 2001, 1072, "", [](C) { return V(175) != V(1132) + V(1133); }},
      {268, 6293, 0, 2001, 1090, "",
       [](C) {
         return incomewords::AnyPresent({747, 748, 749});
       }},
      {269, 6294, 0, 2001, 1074, "", [](C) { return V(739) + V(740) + V(741) > V(735) + V(736) + V(737); }},
      {270, 6295, 0, 2001, 1091, "",
       [](C) { return V(169) != incomewords::SumOfValues(incomewords::FieldRange(711, 731)); }},
      {271, 6296, 0, 2001, 1083, "", [](C) { return V(1108) > V(723) + V(726) + V(729); }},
      {272, 6297, 0, 2001, 1110, "", [](C) { return V(1109) > V(724) + V(727) + V(730); }},
      {273, 6298, 0, 2001, 1111, "", [](C) { return V(1110) > V(725) + V(728) + V(731); }},
      {274, 6299, 0, 2001, 1112, "",
       [](C) {
         return V(1105) + V(1108) !=
                (V(711) + V(714) + V(717) + V(720) + V(723) + V(726) + V(729)) - (V(739) + V(743) + V(747));
       }},
      {275, 6300, 0, 2001, 1130, "",
       [](C) {
         return V(1106) + V(1109) !=
                (V(712) + V(715) + V(718) + V(721) + V(724) + V(727) + V(730)) - (V(740) + V(744) + V(748));
       }},
      {276, 6301, 0, 2001, 1131, "",
       [](C) {
         return V(1107) + V(1110) !=
                (V(713) + V(716) + V(719) + V(722) + V(725) + V(728) + V(731)) - (V(741) + V(745) + V(749));
       }},
      {277, 6389, 0, 2001, 1116, "", [](C) { return V(174) != V(1128) + V(1129) + V(1130); }},
  });
  return rules;
}

const TRuleTable& ForeignIncomeRules() {
  static const TRuleTable rules = RuleTable({
      // Foreign entities.
      TooLarge(278, 180, 2201),
      TooLarge(279, 183, 2201),
      TooLarge(280, 186, 2201),
      {281, 5115, 0, 2201, 238, "",
       [](C) {
         return AllEmpty({178, 179});
       }},
      {282, 5115, 0, 2201, 238, "",
       [](C) {
         return AllEmpty({181, 182});
       }},
      {283, 5115, 0, 2201, 238, "",
       [](C) {
         return AllEmpty({184, 185});
       }},
      BadDollars(284, 180, 2201),
      BadDollars(285, 183, 2201),
      BadDollars(286, 186, 2201),
      {287, 5259, 0, 2201, 474, "", [](C) { return FieldChecked(178) && FieldPresent(180); }},
      {288, 5261, 0, 2201, 476, "", [](C) { return FieldChecked(181) && FieldPresent(183); }},
      {289, 5459, 0, 2201, 579, "", [](C) { return FieldChecked(184) && FieldPresent(186); }},
      {290, 5460, 0, 2201, 580, "", [](C) { return FieldChecked(185) && FieldEmpty(186); }},
      // Foreign source income.
      TooLarge(291, 970, 2301),
      TooLarge(292, 187, 2301),
      TooLong(293, 188, 1, 2301),
      TooLarge(294, 189, 2301),
      TooLarge(295, 190, 2301),
      TooLarge(296, 191, 2301),
      TooLargeCents(297, 192, 2301),
      BadText(298, 188, 2301),
      {299, 5115, 0, 2301, 238, "",
       [](C) {
         return AllEmpty({193, 194});
       }},
      BadDollars(300, 970, 2301),
      BadDollars(301, 187, 2301),
      BadDollars(302, 189, 2301),
      BadDollars(303, 190, 2301),
      BadDollars(304, 191, 2301),
      CodeNotIn(305, 188, "P", 15297, 2301, "Q19 - Code"),
      BadCents(306, 192, 2301),
      {307, 5262, 0, 2301, 477, "", [](C) { return FieldPresent(188) && FieldNegativeOrEnteredZero(187); }},
      {308, 5321, 0, 3901, 912, "",
       [](C) { return FieldPositive(211) && (FieldNegativeOrEnteredZero(189) || V(189) < V(211)); }},
      {309, 5919, 0, 2301, 446, "",
       [](C) { return V(187) + V(189) + V(190) > 0.005L && FieldNegativeOrEnteredZero(970); }},
      {310, 5920, 0, 2301, 447, "",
       [](C) {
         return incomewords::Amount(970) <
                incomewords::Amount(187) + incomewords::Amount(189) + incomewords::Amount(190);
       }},
  });
  return rules;
}

}  // namespace

void IncomeRulesPartnershipsToForeignIncome(TRuleContext& c) {
  c.Run(PartnershipAndTrustRules());
  c.Run(PersonalServicesIncomeRules());
  c.Run(BusinessIncomeRules());
  c.Run(DeferredLossRules());
  c.Run(CapitalGainsRules());
  c.ForEachInstance(CapitalGainsSchedule, TRuleContext::TInstanceName::Keep, ScheduleRules());
  c.Run(ForeignIncomeRules());
}
