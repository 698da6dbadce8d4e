#include "program/engine/recalc.h"

#include <string>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "program/engine/calcfields.h"
#include "program/engine/estimate.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/offsetcalc.h"
#include "program/engine/taxestimate.h"
#include "program/engine/worksheets.h"

namespace {

FormViewRedrawHook RedrawHook;

// A plain number: the stored value, entered-zero markers included.
long double V(int id) { return GetFieldVal(id, false); }
// The value with an entered-zero marker read as 0.
long double Z(int id) { return GetFieldVal(id, true); }

using calc::Store;
void StoreShown(int id, long double value) { SetFieldVal(id, value, true); }

// A result strictly between -1 and 0 is stored as the entered-zero marker.
void StoreMarkingSmallLoss(int id, long double value) { Store(id, (value > -1 && value < 0) ? EnteredZero : value); }

bool SetHoldsRecord(int field) {
  const TWorksheetSet* set = GetFieldWorksheets(field);
  return set != nullptr && !set->empty();
}

bool ListHasItem(int id) { return FieldKind(id) == fkList && StringListCount(GetFieldLst(id)) > 0; }

// The totals of income, deductions, offsets and tax withheld.
constexpr int IncomeItemFields[] = {150, 155, 387, 163, 164, 392, 167, 174, 180,
                                    183, 186, 187, 189, 190, 199, 200, 203, 205};           // 79
constexpr int DeductionItemFields[] = {210, 211, 214, 216, 217};                            // 94
constexpr int OffsetItemFields[] = {219, 220, 221, 222, 887, 955, 223};                     // 111
constexpr int TaxWithheldFields[] = {41, 44, 47, 50, 53, 55, 57, 59, 63, 64, 66, 70, 385};  // 72
constexpr int TotalIncomeFields[] = {42, 45, 48, 51,  54, 56, 58, 60, 61, 62,
                                     65, 67, 71, 386, 73, 75, 76, 77, 79};                                     // 80
constexpr int TotalDeductionFields[] = {81, 83, 84, 86, 88, 89, 90, 92, 93, 94};                               // 95
constexpr int TotalOffsetFields[] = {99, 109, 106, 111};                                                       // 112
constexpr int CreditFields[] = {74, 77, 78, 156, 158, 159, 160, 388, 389, 390, 165, 166, 168, 192, 206, 226};  // 987

// Steps 47 to 49 without field 111: total income, deductions and taxable
// income, and the tax withheld.
void StoreIncomeTotals() {
  Store(79, SumFields(IncomeItemFields));
  Store(94, SumFields(DeductionItemFields));
  SetFieldKind(72, fkCents);
  Store(72, SumFields(TaxWithheldFields));
  Store(80, SumFields(TotalIncomeFields));
  Store(95, SumFields(TotalDeductionFields));

  Store(127, V(80) - V(95));
  if (FieldEmpty(127)) {
    StoreShown(127, EnteredZero);
  }
  Store(kTaxpayerTaxableIncome, V(127) - V(208) - V(209));
  if (FieldEmpty(kTaxpayerTaxableIncome)) {
    StoreShown(kTaxpayerTaxableIncome, DerivedZero);
  }
}

// Steps 3 to 30: the item totals.
void ItemTotals() {
  // 3 to 7: salary, termination payments, item 7 and dividends.
  Store(394, Z(42) + Z(45) + Z(48) + Z(51) + Z(54));
  Store(395, Z(58) + Z(60));
  RollUpWorksheets(2);
  Store(599, Z(61) + Z(62));
  SpreadGridToLabels(7);
  Store(445, Z(75) + Z(76) + Z(77));

  // 8 to 12: partnerships and trusts.
  Store(148, V(820) + V(822));
  Store(149, V(419) + V(421));
  Store(153, V(821) + V(823));
  Store(154, V(422) + V(420));
  Store(150, (Z(146) + Z(147)) - (Z(148) + Z(149)));
  Store(155, (Z(151) + Z(152)) - (Z(153) + Z(154)));
  Store(156, V(896) + V(903));
  Store(158, V(898) + V(905));
  Store(159, V(899) + V(906));
  Store(160, V(900) + V(907));
  Store(446, Z(150) + Z(155));
  Store(387, (Z(131) + Z(157) + Z(261) + Z(264)) - (Z(284) + Z(372)));

  // 13 to 24: business income and its net totals.
  if (!FieldChecked(276) && !FieldChecked(277)) {
    SetFieldInt(393, 0, false);
  }
  Store(287, V(285) + V(286));
  Store(290, V(288) + V(289));
  Store(595, V(593) + V(594));
  Store(295, V(291) + V(293));
  Store(296, V(497) + V(952));
  Store(297, V(498) + V(953));
  Store(298, V(296) + V(297));
  StoreMarkingSmallLoss(299, Z(285) + Z(288) + Z(593) + Z(291) + V(296));
  StoreMarkingSmallLoss(300, Z(286) + Z(289) + Z(594) + Z(293) + V(297));
  Store(301, V(299) + V(300));
  Store(304, V(302) + V(303));
  Store(307, V(305) + V(306));
  Store(310, V(308) + V(309));
  Store(312, V(302) + V(305) - V(308));
  Store(313, V(303) + V(306) - V(309));
  Store(314, V(312) + V(313));
  static const int pairs[][3] = {{317, 315, 316}, {320, 318, 319}, {323, 321, 322}, {326, 324, 325},
                                 {329, 327, 328}, {332, 330, 331}, {335, 333, 334}, {338, 336, 337},
                                 {341, 339, 340}, {345, 343, 344}, {348, 346, 347}};
  for (const auto& [total, a, b] : pairs) {
    Store(total, V(a) + V(b));
  }
  StoreMarkingSmallLoss(
      349, V(312) + V(315) + V(318) + V(321) + V(324) + V(327) + V(330) + V(333) + V(336) + V(339) + V(343) + V(346));
  if (V(349) > 0 && FieldEmpty(299)) {
    Store(296, EnteredZero);
  }
  StoreMarkingSmallLoss(
      350, V(313) + V(316) + V(319) + V(322) + V(325) + V(328) + V(331) + V(334) + V(337) + V(340) + V(344) + V(347));
  if (V(350) > 0 && FieldEmpty(300)) {
    Store(297, EnteredZero);
  }
  Store(351, V(349) + V(350));
  Store(354, V(352) + V(353));
  Store(357, V(355) + V(356));
  Store(360, V(358) + V(359));
  Store(363, V(361) + V(362));
  Store(376, V(374) + V(375));
  StoreMarkingSmallLoss(163, Z(299) - Z(349) - Z(352) - Z(355) - Z(358) + Z(361) + Z(374));
  if (V(299) > 0 && FieldEmpty(163)) {
    Store(163, EnteredZero);
  }
  StoreMarkingSmallLoss(164, Z(300) - Z(350) - Z(353) - Z(356) - Z(359) + Z(362) + Z(375));
  if (V(300) > 0 && FieldEmpty(164)) {
    Store(164, EnteredZero);
  }
  Store(364, V(163) + V(164));
  Store(392, V(383) + V(391));

  // 25 and 26: foreign income and its check pairs.
  static const int checkPairs[][3] = {{180, 179, 178}, {183, 182, 181}, {186, 185, 184}};
  for (const auto& [amount, yes, no] : checkPairs) {
    const bool present = V(amount) != 0;
    SetFieldChecked(present ? yes : no);
    SetFieldUnchecked(present ? no : yes);
  }
  Store(416, Z(180) + Z(183) + Z(186));
  Store(418, Z(187) + Z(189) + Z(190));

  // 27 to 30: rent, other income, deductions of item 14.
  RollUpWorksheets(4);
  Store(199, V(195) - (V(196) + V(197) + V(198)));
  BuildOtherIncomeItem();
  Store(432, Z(203) + Z(205));
  Store(88, RoundNearest(Z(590) + Z(591) + 0.49L));
}

// Step 34: the claim code of item T1 (field 100) and the amount of field 97.
void SpouseOffsetCode() {
  Store(99, V(469) + V(473) + V(477));
  auto amount97 = [](long double whenNone) {
    if (V(473) < 1) {
      Store(97, whenNone);
    } else if (V(473) > 1) {
      Store(97, V(470));
    }
  };
  if (V(469) > 0.01L) {
    if (V(473) < 1 && V(477) < 1 && V(98) < 1) {
      SetFieldStr(100, "", false);
    } else if (V(473) > 0.01L || V(477) > 0.01L) {
      SetFieldStr(100, "C", false);
      amount97(EnteredZero);
    }
    return;
  }
  if (V(473) <= 0.01L && V(477) <= 0.01L) {
    ClearField(97);
    SetFieldStr(100, "", false);
    return;
  }
  SetFieldStr(100, "H", false);
  amount97(0);
}

// Steps 37 to 42: offset codes, Medicare days and item 14's grid.
void OffsetCodes() {
  Store(109, V(484) + V(499));
  const char* code = "";
  if (V(484) > 0 && V(499) > 0) {
    code = "C";
  } else if (V(484) > 0) {
    code = "S";
  } else if (V(499) > 0) {
    code = "A";
  }
  SetFieldStr(110, "", false);
  SetFieldStr(110, code, false);

  Store(257, Z(887) + Z(955));
  Store(223, Z(502) + Z(504) + Z(506));
  SetFieldStr(224, "", false);
  if (V(502) > 0) {
    SetFieldStr(224, "H", false);
  }
  if (V(506) > V(502)) {
    SetFieldStr(224, "I", false);
  }

  StoreShown(114, V(531) + V(532) + V(519) + V(520));
  SetFieldStr(115, (V(879) + V(880) > 0 && V(522) > 0) ? "C" : "", false);
  Store(116, V(876) + V(877) + V(878));
  SpreadGridToLabels(14);
}

bool TextBeginsWithAttachments(int id) { return GetFieldText(id).rfind(SeeAttachments, 0) == 0; }

// Step 43: the schedule check pairs. The income, deduction and offset totals
// are taken as step 47 stores them, so that a second run agrees with the first.
void ScheduleChecks() {
  SetFieldChecked(SetHoldsRecord(WorksheetField(2)) ? 141 : 140);
  SetFieldChecked(SetHoldsRecord(WorksheetField(4)) ? 137 : 136);

  const bool totals = SumFields(IncomeItemFields) > 0 || SumFields(DeductionItemFields) > 0 ||
                      SumFields(OffsetItemFields) > 0 || V(226) > 0;
  SetFieldChecked(totals ? 133 : 132);

  bool attachments = false;
  for (int id : {410, 540, 541, 553, 840, 841, 974, 926, 600}) {
    attachments = attachments || ListHasItem(id);
  }
  attachments = attachments || (SetHoldsRecord(WorksheetField(469)) && Z(174) >= 10000);
  attachments = attachments || (SetHoldsRecord(WorksheetField(13)) && Z(338) > 1000 && GetFieldRounded(805) != 1);
  for (int id : {52, 69, 202, 215, 527}) {
    attachments = attachments || TextBeginsWithAttachments(id);
  }
  attachments = attachments || GetFieldText(201).find('C') != std::string::npos;
  SetFieldChecked(attachments ? 135 : 134);

  bool business = false;
  for (int id : {387, 364, 230, 236, 242}) {
    business = business || V(id) > 0;
  }
  business = business || !GetFieldText(227).empty();
  for (int id : {172, 173, 176, 177, 826, 827, 828}) {
    business = business || FieldChecked(id);
  }
  SetFieldChecked(business ? 139 : 138);
  SetFieldChecked(business ? 143 : 142);
}

bool SurchargeItemRuns() { return !FieldChecked(585) && FieldChecked(860); }

// Steps 1 to 50.
void RecalculateStore() {
  // The estimate runs up to three times below over the same termination
  // payments: they are read on its first run only.
  const EtpGatheringScope gathering;

  // 1 and 2.
  SetFieldStr(997, ReturnIdentifier, false);
  ClearField(95);
  SetFieldKind(95, fkDollars);
  SpreadGridToLabels(1);

  // 3 to 30.
  ItemTotals();

  // The senior limits (31), the T1 code (34) and the surcharge days (36)
  // read the taxable income, field 98 and the full-exemption days: they get
  // the values that this run stores in steps 39, 42, 46 and 49, not those
  // of the run before.
  SpreadGridToLabels(14);
  StoreIncomeTotals();
  Store(98, Z(216) + Z(217));
  StoreShown(114, V(531) + V(532) + V(519) + V(520));

  // 31 to 36.
  CheckSeniorOffsetLimits();
  if (V(203) > 0 && GetFieldText(202).empty()) {
    SetFieldStr(202, SeeAttachments, false);
  }
  CalcSpouseOffsets();
  SpouseOffsetCode();
  if (V(106) < 1) {
    ClearField(106);
  }
  const bool estimateRan = SurchargeItemRuns();
  CalcSurchargeAmounts();
  CalcSurchargeItem();
  BuildHealthInsuranceLists();
  CalcZoneOffset();
  CalcSuperContributionOffset();

  // 37 to 44. The codes whose amounts are gone are cleared before the
  // schedule checks read them (field 201), so that a second run agrees.
  OffsetCodes();
  ClearOrphanCodes();
  ScheduleChecks();

  // 45 to 50.
  SetFieldKind(95, fkDollars);
  Store(98, Z(216) + Z(217));
  Store(378, Z(208) + Z(209));
  Store(111, SumFields(OffsetItemFields));
  StoreIncomeTotals();
  Store(112, SumFields(TotalOffsetFields));
  if (FieldEmpty(112)) {
    StoreShown(112, DerivedZero);
  }

  // The surcharge days ran the estimate on totals of which some are only
  // now final: run it again, so that its fields (and field 192 in the
  // credits of field 987) agree with this run's totals.
  if (estimateRan) {
    CalculateEstimate();
  }
  Store(987, SumFields(CreditFields));
}

}  // namespace

void SetFormViewRedrawHook(FormViewRedrawHook hook) { RedrawHook = std::move(hook); }

namespace {
unsigned long long recalculations = 0;
}  // namespace

unsigned long long RecalculationsRun() { return recalculations; }

void RecalculateTotals() {
  ++recalculations;
  RecalculateStore();

  // 51.
  if (RedrawHook) {
    RedrawHook();
  }
}
