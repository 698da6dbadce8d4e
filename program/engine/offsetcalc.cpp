/*
 * Each function reads its input from numbered form fields and stores its result in other numbered
 * fields, so the fields are how one step hands its figures to the next. CalcSpouseOffsets fills
 * 469, 473 and 477, which RelevantRebateAmount falls back on, and CalcZoneOffset builds on the sum
 * that RelevantRebateAmount returns. CalcSurchargeAmounts leaves the liable days in 811 and 812
 * for CalcSurchargeItem, which takes the days of cover off them. Run each of these before the step
 * that reads its fields, and ClearOrphanCodes after the amounts it tests are settled.
 */
#include "program/engine/offsetcalc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "program/engine/calcfields.h"
#include "program/engine/estimate.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/taxestimate.h"
#include "program/engine/taxrates.h"
#include "program/engine/textutil.h"

namespace {

using calc::Store;
using calc::Val;

int Rounded(int id) { return RoundToInt(Val(id)); }

// Both bounds belong to the year, so a length in days is end - start + 1, which gives 365 for the
// whole year.
long double YearStart() { return EncodeDate(2000, 7, 1); }
long double YearEnd() { return EncodeDate(2001, 6, 30); }

// The whole day number of a date field, or `missing` when it holds no date.
long double DayOfField(int id, long double missing) {
  const std::string text = GetFieldText(id);
  TDateTime date = 0;
  if (DateTextEmpty(text) || !TryStrToDate(text, date)) {
    return missing;
  }
  // The time of day is dropped so that subtracting two dates gives whole days.
  return std::floor(date);
}

// True when the field holds a readable date.
bool HoldsDate(int id, long double& day) {
  const std::string text = GetFieldText(id);
  TDateTime date = 0;
  if (DateTextEmpty(text) || !TryStrToDate(text, date)) {
    return false;
  }
  // Set only on success; on false the caller's value stays as it was.
  day = std::floor(date);
  return true;
}

// The cut of a dependant offset for the dependant's separate net income.
long double IncomeReduction(long double income) {
  // The first reduction is 1, at exactly 286: (286 - 282) / 4. An income of 285 gives 0, and 300
  // gives 4.5, cut to 4.
  if (income < DependantIncomeReducing) {
    return 0;
  }
  return std::trunc((income - DependantIncomeFree) / 4);
}

int DaysWithin(int days, int most) { return std::clamp(days, 0, most); }

// The spouse period of the surcharge item: from field 268 to field 269 (the
// end of the year when that holds no date), both within the income year.
bool SurchargeSpousePeriod(long double& from, long double& to) {
  long double start = 0;
  if (!HoldsDate(268, start)) {
    return false;
  }
  from = ClampToIncomeYear(start);
  // An end before the start is lifted to the day before the start, so that to - from + 1 comes out
  // as 0 days and not as a negative number.
  to = std::max(from - 1, static_cast<long double>(ClampToIncomeYear(DayOfField(269, YearEnd()))));
  return true;
}

// The senior test comes first, so a person who meets both tests gets the higher limit of 20000 and
// not 15970.
long double SurchargeLowIncomeLimit() {
  if (IsSeniorEligible()) {
    return SurchargeSeniorLowIncome;
  }
  if (IsPensioner()) {
    return SurchargePensionerLowIncome;
  }
  return SurchargeOrdinaryLowIncome;
}

// One child leaves the family threshold at 100000 and three children raise it to 103000. The
// callers make sure that there is at least one child, since 0 would lower the threshold.
long double SurchargeChildThreshold(int children) {
  return SurchargeFamilyThreshold + SurchargeFamilyPerChild * (children - 1);
}

// A tick in 585 switches the item off whatever 860 holds.
bool SurchargeItemApplies() { return !FieldChecked(585) && FieldChecked(860); }

}  // namespace

TDateTime ClampToIncomeYear(TDateTime date) {
  return std::clamp(date, static_cast<TDateTime>(YearStart()), static_cast<TDateTime>(YearEnd()));
}

// A missing date opens its end of the period to the edge of the year, so with all four fields
// empty the result is the full year.
int DependentSpouseDays() {
  const long double s1 = ClampToIncomeYear(DayOfField(467, YearStart()));
  const long double e1 = ClampToIncomeYear(DayOfField(468, YearEnd()));
  const long double s2 = ClampToIncomeYear(DayOfField(268, YearStart()));
  const long double e2 = ClampToIncomeYear(DayOfField(269, YearEnd()));
  long double days = 0;
  // A start after the end marks a gap, and the days on both sides of it count. With an end of 30
  // September, a start of 1 March and a spouse all year, that is 92 + 122 = 214 days.
  if (s1 > e1) {
    // The spouse ceased to be a dependant and became one again.
    days = (e1 > s2 ? e1 - s2 + 1 : 0) + (s1 < e2 ? e2 - s1 + 1 : 0);
  } else {
    // Two periods that do not overlap share no day.
    days = calc::AtLeastZero(std::min(e1, e2) - std::max(s1, s2) + 1);
  }
  return static_cast<int>(days);
}

// Each notional amount is worked out afresh only when its tick (888, 889 or 890) is set; otherwise
// the claimed offset in 469, 473 or 477 stands in for it. The parts are stored one by one, and
// field 483 only joins the returned sum.
long double RelevantRebateAmount() {
  // 855: the notional tax offsets of the dependants' grid (7 columns).
  constexpr int columns = 7;
  long double children = 0;
  if (const TStringList* list = GetFieldLst(492)) {
    // Only complete rows are read: a list of 20 items has two rows, and the last 6 items are
    // ignored.
    for (int row = 0; (row + 1) * columns <= StringListCount(list); ++row) {
      if (Trim(StringListItem(list, row * columns)).empty()) {
        continue;
      }
      // The amount is the sixth column. A negative one counts as 0 for its own row, so it cannot
      // eat into the other rows.
      children += calc::AtLeastZero(StrToRealDef(Trim(StringListItem(list, row * columns + 5)), 0));
    }
  }
  Store(855, children);
  // Taken from the amounts just summed, so the grid must be read before the spouse and housekeeper
  // rates are chosen.
  const bool withChild = children >= 1;

  // 854: the spouse.
  long double spouse = Val(469);
  if (FieldChecked(888)) {
    const TDependantRate rate = withChild ? DependantChildRate : DependantPlainRate;
    // The maximum trims a full year: 3.74 * 365 is 1365.10, which becomes 1365.
    spouse = std::min(rate.daily * DependentSpouseDays(), rate.maximum);
    spouse = calc::AtLeastZero(spouse - IncomeReduction(Rounded(464)));
  }
  Store(854, spouse);

  // 891: the child-housekeeper.
  long double childHousekeeper = Val(473);
  if (FieldChecked(889)) {
    const TDependantRate rate = FieldChecked(471) ? DependantChildRate : DependantPlainRate;
    const int days = DaysWithin(calc::Days(472), DaysInYear);
    childHousekeeper = std::min(rate.daily * days, rate.maximum);
    childHousekeeper = RoundNearest(calc::AtLeastZero(childHousekeeper - IncomeReduction(Rounded(470))));
  }
  Store(891, childHousekeeper);

  // 892: the housekeeper.
  long double housekeeper = Val(477);
  if (FieldChecked(890)) {
    const int days = DaysWithin(calc::Days(476), DaysInYear);
    TDependantRate rate = DependantPlainRate;
    if (withChild) {
      rate = DependantChildRate;
    } else if (FieldChecked(475)) {
      // A maximum of 0 makes the result 0 however many days were entered.
      rate.maximum = 0;
    }
    // Adding 0.49 before rounding carries a part dollar up: 101 days at 3.74 make 377.74, then
    // 378.23, stored as 378. The maximum is applied last, because rounding up could pass it.
    housekeeper = std::min(RoundNearest(rate.daily * days + 0.49L), rate.maximum);
  }
  Store(892, housekeeper);

  // 101: the sole parent.
  const long double childIncome = std::trunc(Val(478));
  const long double weeks = std::min(std::trunc(Val(479)), static_cast<long double>(SoleParentMaximumWeeks));
  long double soleParent = 0;
  // All or nothing: at 52 weeks the limit is 282 + 28.92 * 52 = 1785.84, so a child income of 1785
  // keeps the whole offset and 1786 loses it.
  if (SoleParentChildIncomeFree + SoleParentChildIncomePerWeek * weeks > childIncome) {
    soleParent = std::min(RoundNearest(SoleParentWeeklyRate * weeks), SoleParentMaximum);
  }
  Store(101, soleParent);

  return children + spouse + childHousekeeper + housekeeper + soleParent + Val(483);
}

// Residence is turned into one zone amount, forces service into two more, and the best permitted
// combination of the three becomes field 220.
void CalcZoneOffset() {
  const long double r = RelevantRebateAmount();
  const long double zoneA = ZoneAFixed + ZoneARebateShare * r;
  const long double special = SpecialAreaFixed + SpecialAreaRebateShare * r;
  const long double zoneB = ZoneBFixed + ZoneBRebateShare * r;

  const int daysSpecial = calc::Days(490);
  const int daysA = calc::Days(488);
  const int daysB = calc::Days(489);
  enum { None, Special, ZoneA, ZoneB, Mixed } kind = None;
  // The order of the tests matters. A single day in the special area makes the case Mixed even
  // when zone A alone has 183 days, so the dearer area is counted first.
  if (daysSpecial >= ZoneYearDays) {
    kind = Special;
  } else if (daysSpecial >= 1) {
    kind = Mixed;
  } else if (daysA >= ZoneYearDays) {
    kind = ZoneA;
  } else if (daysA >= 1) {
    kind = Mixed;
  } else if (daysB >= ZoneYearDays) {
    kind = ZoneB;
  } else if (daysB >= 1) {
    kind = Mixed;
  }

  long double zone = 0;
  switch (kind) {
    case Special:
      zone = special;
      break;
    case ZoneA:
      zone = zoneA;
      break;
    case ZoneB:
      zone = zoneB;
      break;
    case Mixed: {
      // The days count in the order special area, zone A, zone B, out of 183.
      int left = ZoneYearDays;
      const std::pair<int, long double> parts[] = {{daysSpecial, special}, {daysA, zoneA}, {daysB, zoneB}};
      for (const auto& [days, amount] : parts) {
        // Each area takes what is left of the 183 days. With 100 special, 60 zone A and 50 zone B
        // days, zone B gets only 23.
        const int taken = std::clamp(days, 0, left);
        zone += amount * taken / ZoneYearDays;
        left -= taken;
      }
      break;
    }
    case None:
      break;
  }
  zone = calc::AtLeastZero(zone - Val(491));

  // Service is paid as a share of the full zone A amount, reached at 183 days. With no rebate
  // amount, 92 days give 338 * 92 / 183, about 169.92.
  auto forces = [zoneA](int days) -> long double {
    if (days < 1) {
      return 0;
    }
    return zoneA * std::min(days, ZoneYearDays) / ZoneYearDays;
  };
  const long double defence = forces(calc::Days(424));
  const long double unitedNations = forces(calc::Days(430));
  Store(857, zone);
  Store(858, defence);
  Store(859, unitedNations);

  // The two sums are capped at the full zone A amount, but the zone amount on its own is not,
  // since the special area pays more than zone A.
  long double offset = std::max(
      {0.0L, zone, unitedNations, defence, std::min(zone + defence, zoneA), std::min(defence + unitedNations, zoneA)});
  if (offset != std::trunc(offset)) {
    offset = RoundNearest(offset + 0.49L);
  }
  Store(220, offset);
}

// Each part runs only when its switch field (819, 818 or 817) rounds to 1. Otherwise the stored
// offset is left alone and still counts in the sum 99.
void CalcSpouseOffsets() {
  // Spouse.
  if (Rounded(819) == 1) {
    const int days = std::max(DependentSpouseDays() - calc::Days(465), 0);
    long double amount = std::min(DependantPlainRate.daily * days, DependantPlainRate.maximum);
    // For a full year and an income of 1000 the cut is 718 / 4, truncated to 179, so 1365 becomes
    // 1186. A result below zero is set to 0 in the branch below.
    amount = RoundNearest(amount - IncomeReduction(Val(464)));
    if (amount > 0) {
      // The income is shown in 273 only beside an offset that is actually paid.
      Store(273, Val(464));
    } else {
      amount = 0;
      ClearField(273);
    }
    Store(469, amount);
  }

  // Child-housekeeper.
  if (Rounded(818) == 1) {
    const TDependantRate rate = FieldChecked(471) ? DependantChildRate : DependantPlainRate;
    // The cap to the year comes before the subtraction, so 400 days entered with 10 to take off
    // leave 10 less than a full year.
    const int days = std::max(std::min(calc::Days(472), DaysInYear) - calc::Days(816), 0);
    long double amount = std::min(rate.daily * days, rate.maximum);
    amount = RoundNearest(calc::AtLeastZero(amount - IncomeReduction(Rounded(470))));
    if (amount > 0) {
      Store(97, Rounded(470));
    } else {
      ClearField(97);
    }
    Store(473, amount);
  }

  // Housekeeper.
  if (Rounded(817) == 1) {
    const int days = std::max(std::min(calc::Days(476), DaysInYear) - calc::Days(829), 0);
    const TDependantRate rate = FieldChecked(475) ? DependantChildRate : DependantPlainRate;
    Store(477, std::min(RoundNearest(rate.daily * days + 0.49L), rate.maximum));
  }

  Store(99, Val(469) + Val(473) + Val(477));
}

// The offset is the smaller of 10% of the capped contributions and an income-tested ceiling.
void CalcSuperContributionOffset() {
  const long double income = TotalIncomeAmount();
  long double offset = 0;
  if (income <= SuperIncomeCutOut) {
    const long double contributions = std::min<long double>(Rounded(460), SuperContributionCap);
    const long double x = contributions * SuperContributionRate;
    // Up to 27003 the ceiling of 101 never binds, as the contributions give at most 100. Above
    // that it shrinks: 29000 gives (1000 - 500) * 0.10 = 50, and 31000 gives 0.
    const long double y = income <= SuperIncomeFullTo
                              ? SuperFullOffsetBelowShadeOut
                              : (SuperContributionCap - (income - SuperIncomeShadeOutFrom) / 4) * SuperContributionRate;
    offset = RoundNearest(std::min(x, y));
  }
  Store(484, offset);
  // The contributions are stored uncapped, and also when the offset is 0.
  Store(108, Rounded(460));
}

// This can only withdraw a claim, never grant one. An income exactly at its limit keeps the claim,
// while fields 67, 3 and 65 withdraw it whatever the income.
void CheckSeniorOffsetLimits() {
  const bool hasSpouse = !Trim(GetFieldText(262)).empty();
  const long double family = Val(kTaxpayerTaxableIncome) + Val(107) + Val(270) + Val(809);
  const bool withdraw = Val(67) > 0 || FieldChecked(3) || Val(65) > 0 ||
                        (!hasSpouse && Val(kTaxpayerTaxableIncome) > SeniorSingleIncomeLimit) ||
                        (hasSpouse && !FieldChecked(463) && family > SeniorIllnessSeparatedIncomeLimit) ||
                        (hasSpouse && FieldChecked(463) && family > SeniorCoupleIncomeLimit);
  if (!withdraw) {
    return;
  }
  Store(853, 0);
  SetFieldStr(103, "", false);
  Store(815, 2);
}

void CalcSurchargeAmounts() {
  if (!SurchargeItemApplies()) {
    return;
  }
  CalculateEstimate();

  long double own = Val(kTaxpayerTaxableIncome) + Val(191) + Val(107) - Val(696);
  // Once above the floor the whole amount counts, not just the part over it.
  if (Val(126) > SurchargeFringeBenefitFloor) {
    own += Val(126);
  }
  const long double spouse = Val(270) + Val(808) + Val(809) + Val(810);
  const int children = calc::People(118);
  const long double familyThreshold = children > 1 ? SurchargeChildThreshold(children) : SurchargeFamilyThreshold;
  const long double ownRounded = RoundNearest(own);

  long double family = 0;
  long double single = 0;
  long double from = 0;
  long double to = 0;
  if (FieldChecked(266)) {
    // Only a spouse for the whole year brings the spouse's income into the test; the part-year
    // branch below compares the person's own income alone.
    if (RoundNearest(own + spouse) > familyThreshold) {
      family = DaysInYear;
    }
  } else if (SurchargeSpousePeriod(from, to)) {
    const long double spouseDays = to - from + 1;
    const long double otherDays = DaysInYear - spouseDays;
    if (ownRounded > familyThreshold) {
      family = spouseDays;
    }
    if (children <= 0) {
      if (ownRounded > SurchargeSingleThreshold) {
        single = otherDays;
      }
      if (Val(114) == DaysInYear) {
        single = 0;
      }
    } else if (ownRounded > SurchargeChildThreshold(children)) {
      single = otherDays;
    }
  } else if (children <= 0) {
    if (ownRounded > SurchargeSingleThreshold) {
      single = DaysInYear;
    }
  } else if (ownRounded > SurchargeChildThreshold(children)) {
    single = DaysInYear;
  }

  // This comes last because it overrides both results, and it looks at taxable income alone,
  // without the additions made to `own`.
  if (Val(kTaxpayerTaxableIncome) <= SurchargeLowIncomeLimit()) {
    family = 0;
    single = 0;
  }
  Store(814, family + single);
  Store(811, family);
  Store(812, single);
}

// Starts from the liable days in 811 and 812, takes off the days covered, and stores what remains
// of the year as days not liable in 117.
void CalcSurchargeItem() {
  if (!SurchargeItemApplies()) {
    return;
  }
  CalculateEstimate();

  long double family = Val(811);
  long double single = Val(812);
  const int children = calc::People(118);
  long double from = 0;
  long double to = 0;
  long double spouseDays = 0;
  if (FieldChecked(266)) {
    spouseDays = DaysInYear;
  } else if (SurchargeSpousePeriod(from, to)) {
    spouseDays = to - from + 1;
  }
  const long double otherDays = DaysInYear - spouseDays;

  // The rows of cover (6 columns): the days covered come off the liable days.
  constexpr int columns = 6;
  if (const TStringList* list = GetFieldLst(972)) {
    for (int row = 0; (row + 1) * columns <= StringListCount(list); ++row) {
      const std::string startText = StringListItem(list, row * columns);
      const std::string endText = StringListItem(list, row * columns + 1);
      if (DateTextEmpty(startText) || DateTextEmpty(endText)) {
        continue;
      }
      TDateTime date = 0;
      // An unreadable date counts 0 and is not moved into the year.
      long double f = TryStrToDate(startText, date) ? std::floor(date) : 0;
      long double t = TryStrToDate(endText, date) ? std::floor(date) : 0;
      if (f != 0 && f < YearStart()) {
        f = YearStart();
      }
      if (t != 0 && t > YearEnd()) {
        t = YearEnd();
      }
      // The check leaves alone a count that was never liable or is already used up.
      auto fromFamily = [&family](long double days) {
        if (family > 0) {
          family -= days;
        }
      };
      auto fromSingle = [&single](long double days) {
        if (single > 0) {
          single -= days;
        }
      };
      if (spouseDays == DaysInYear) {
        family -= t - f + 1;
      } else if (otherDays == DaysInYear) {
        single -= t - f + 1;
      } else if (spouseDays > 0) {
        // The cover is split at the spouse period.
        if (f >= from) {
          if (f >= to) {
            fromSingle(t - f + 1);
          } else if (t > to) {
            fromFamily(to - f + 1);
            fromSingle(t - to);
          } else {
            fromFamily(t - f + 1);
          }
        } else if (t > to) {
          // Cover that encloses the spouse period is split in three. For days 50 to 250 around a
          // spouse period of 100 to 200, single loses 50 + 50 and family loses 101, together the
          // 201 days covered.
          fromSingle((t - to) + (from - f));
          fromFamily(to - from + 1);
        } else if (t > from) {
          fromSingle(from - f);
          fromFamily(t - from + 1);
        } else {
          fromSingle(t - f + 1);
        }
      }
    }
  }

  // Overlapping rows can take off more days than were liable, so the result is held to the length
  // of the year.
  long double notLiable = std::min<long double>(DaysInYear - RoundNearest(family + single), DaysInYear);
  if (notLiable <= 0) {
    notLiable = EnteredZero;
  }
  if (notLiable == DaysInYear && (FieldChecked(266) || DateTextEmpty(GetFieldText(268)))) {
    SetFieldChecked(925);
    SetFieldUnchecked(924);
  }
  SetFieldVal(118, children, true);
  Store(117, notLiable < 1 ? EnteredZero : notLiable);
  SetFieldUnchecked(120);
  SetFieldChecked(119);
}

void ClearOrphanCodes() {
  static const int pairs[][2] = {{67, 68},   {81, 82},   {84, 85},   {86, 87},   {99, 100},  {109, 110},
                                 {114, 115}, {187, 188}, {200, 201}, {887, 884}, {223, 224}, {291, 292},
                                 {293, 294}, {310, 311}, {341, 342}, {367, 368}};
  for (const auto& [amount, code] : pairs) {
    // The limit is one cent and not zero, so a tiny remainder in an amount does not keep its code
    // alive.
    if (Val(amount) < 0.01L) {
      ClearField(code);
    }
  }
  if (FieldEmpty(121)) {
    ClearField(122);
  }
  // These are the codes of the pairs above plus 122. A new pair needs its code here too, or a code
  // holding a single blank would remain.
  static const int codes[] = {68, 82, 85, 87, 100, 110, 115, 122, 188, 201, 884, 224, 292, 294, 311, 342, 368};
  for (int code : codes) {
    if (GetFieldText(code) == " ") {
      ClearField(code);
    }
  }
}
