#include "program/engine/taxestimate.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/calcfields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/taxrates.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"

TScaleState ScaleState;
TEstimateWork EstimateWork;

void ResetEstimateState() {
  ScaleState = TScaleState{};
  EstimateWork = TEstimateWork{};
}

ScaleRegisterSave::ScaleRegisterSave()
    : income_(ScaleState.income),
      rate_(ScaleState.rate),
      base_(ScaleState.base),
      threshold_(ScaleState.threshold),
      result_(ScaleState.result) {}

ScaleRegisterSave::~ScaleRegisterSave() {
  ScaleState.income = income_;
  ScaleState.rate = rate_;
  ScaleState.base = base_;
  ScaleState.threshold = threshold_;
  ScaleState.result = result_;
}

namespace {

using calc::AtLeastZero;
using calc::Store;
using calc::Val;

// The last day of the income year, 30/06/2001.
TDateTime IncomeYearEndDate() { return EncodeDate(2001, 6, 30); }

// The text of field 269 when the taxpayer had a spouse for the whole year.
bool SpouseToYearEnd() { return GetFieldStr(269) == IncomeYearEndText; }

}  // namespace

// --- Rounding -----------------------------------------------------------------------------

long double RoundNearest(long double value) { return std::nearbyint(value); }

long double RoundNearestCents(long double value) { return RoundNearest(value * 100) / 100; }

long double TruncateCents(long double value) { return std::trunc(value * 100) / 100; }

long double CleanAmount(long double value) { return StrToRealDef(FormatFixed(20, 10, value), value); }

long double RoundUpCents(long double value) {
  const long double cents = value * 100;
  if (cents != std::trunc(cents)) {
    value += 0.01L;
  }
  return TruncateCents(value);
}

// --- The tax scale ----------------------------------------------------------------------------

void TaxOnScale() {
  const TResidentScale resident = ResidentScale(ScaleState.taxFreeThreshold);
  std::span<const TTaxBand> scale;
  if (ScaleState.minor) {
    scale = ScaleState.resident ? std::span<const TTaxBand>(MinorResidentScale)
                                : std::span<const TTaxBand>(MinorNonResidentScale);
  } else {
    scale =
        ScaleState.resident ? std::span<const TTaxBand>(resident.bands) : std::span<const TTaxBand>(NonResidentScale);
  }

  const long double x = ScaleState.income;
  const TTaxBand* band = &scale.back();
  for (const TTaxBand& b : scale) {
    if (x < b.limit || (b.limitIncluded && x == b.limit)) {
      band = &b;
      break;
    }
  }
  ScaleState.rate = band->rate;
  ScaleState.threshold = band->threshold;
  ScaleState.base = band->base;
  ScaleState.result = AtLeastZero((x - band->threshold) * band->rate + band->base);
}

// --- The Medicare levy and surcharge -----------------------------------------------------------

namespace {

const TMedicareThresholds& LevyThresholds() {
  if (EstimateWork.senior) {
    return MedicareSeniorThresholds;
  }
  if (EstimateWork.pensioner) {
    return MedicarePensionerThresholds;
  }
  return MedicareOrdinaryThresholds;
}

bool FamilyReductionApplies() {
  return FieldPresent(113) || FieldChecked(266) || SpouseToYearEnd() || Trim(GetFieldStr(100)) == "H";
}

// The levy after the family reduction, when the family reduction applies.
long double LevyAfterFamilyReduction(const TMedicareThresholds& row, long double income) {
  TEstimateWork& w = EstimateWork;
  w.familyThreshold = row.familyThreshold;
  w.familyCeiling = row.familyCeiling;
  const int dependants = calc::People(113);
  for (int i = 1; i <= dependants; ++i) {
    w.familyThreshold += row.perChild;
    w.familyCeiling += (i % 2 == 1) ? row.ceilingStepOddChild : row.ceilingStepEvenChild;
  }

  const long double spouseIncome = Val(270);
  if (FieldChecked(266) || SpouseToYearEnd()) {
    w.familyIncome = income + spouseIncome;
  }

  if (w.familyIncome > w.familyCeiling) {
    return w.basicLevy;
  }
  if (w.familyIncome <= w.familyThreshold) {
    return 0;
  }

  const long double r0 =
      w.familyThreshold * MedicareLevyRate - (w.familyIncome - w.familyThreshold) * MedicareFamilyTaper;
  w.familyReduction = r0;
  if (spouseIncome > row.lower) {
    // The reduction is shared with the spouse; the share the spouse's own
    // shade-in levy cannot use comes back to the taxpayer.
    w.familyReduction = calc::SafeDivide(w.familyReduction * income, w.familyIncome);
    if (income > spouseIncome) {
      const long double spouseShadeIn = (spouseIncome - row.lower) * MedicareShadeInRate;
      if (spouseShadeIn < r0 - w.familyReduction) {
        w.familyReduction = (r0 - w.familyReduction) - spouseShadeIn + w.familyReduction;
      }
    }
  }
  // A reduction never raises the levy: the share of a taxpayer whose own
  // income is a loss would otherwise come out negative.
  w.familyReduction = AtLeastZero(w.familyReduction);
  return w.basicLevy - w.familyReduction;
}

void Surcharge() {
  TEstimateWork& w = EstimateWork;
  w.surcharge = 0;
  const int daysNotLiable = calc::Days(117);
  if (!ScaleState.resident || daysNotLiable == DaysInYear) {
    return;
  }
  long double income = RoundNearest(Val(107) + w.taxableIncome - w.zeroRateEtpAmount);
  if (Val(126) > SurchargeFringeBenefitFloor) {
    income += Val(126);
  }
  long double surcharge =
      (income - RoundNearest(Val(191))) * MedicareSurchargeRate * (DaysInYear - daysNotLiable) / DaysInYear;
  if (surcharge != 0) {
    surcharge = RoundNearestCents(CleanAmount(surcharge));
  }
  w.surcharge = AtLeastZero(surcharge);
}

}  // namespace

void MedicareLevy() {
  TEstimateWork& w = EstimateWork;
  const TMedicareThresholds& row = LevyThresholds();
  // Every levy value is set afresh, so that nothing of an earlier run survives.
  w.basicLevy = 0;
  w.levy = 0;
  w.familyReduction = 0;
  w.familyIncome = 0;
  w.familyThreshold = 0;
  w.familyCeiling = 0;
  w.fullExemptionAmount = 0;
  w.halfExemptionAmount = 0;
  const long double income = w.taxableIncome - w.zeroRateEtpAmount;

  // A non-resident without exempt foreign employment income pays no levy.
  if (ScaleState.resident || Val(191) != 0) {
    // Basic levy.
    if (income >= row.upper) {
      w.basicLevy = income * MedicareLevyRate;
    } else if (income > row.lower) {
      w.basicLevy = (income - row.lower) * MedicareShadeInRate;
    }
    if (w.basicLevy != 0) {
      w.basicLevy = TruncateCents(CleanAmount(w.basicLevy) + 0.00000000001L);
    }

    // Family reduction.
    w.familyIncome = income;
    w.levy = FamilyReductionApplies() ? LevyAfterFamilyReduction(row, income) : w.basicLevy;

    // Exemption days.
    const int fullDays = calc::Days(114);
    const int halfDays = calc::Days(116);
    if (fullDays != 0) {
      w.fullExemptionAmount = RoundUpCents(fullDays * w.levy / DaysInYear);
    }
    if (halfDays != 0) {
      w.halfExemptionAmount = RoundUpCents(halfDays * w.levy / DaysInYear / 2);
    }
    w.levy = AtLeastZero(w.levy - w.fullExemptionAmount - w.halfExemptionAmount);

    // Exempt foreign employment income is left out of the levy in proportion.
    if (FieldPresent(191)) {
      w.levy = std::trunc(w.levy);
      w.levy = AtLeastZero(TruncateCents(calc::SafeDivide(w.levy, income) * (income - Val(191))));
    }
  }

  Surcharge();
}

// --- Lump sums and eligible termination payments ---------------------------------------------------

void TaxSliceAtCappedRate(long double position, long double capRate, long double amount) {
  long double& tax = EstimateWork.taxCapAccumulator;
  if (amount <= 0) {
    return;
  }
  if (position > ScaleFirstBandTop) {
    tax += amount * capRate;
    return;
  }
  const long double t = ScaleState.taxFreeThreshold;
  const long double firstRate = ScaleState.resident ? ResidentFirstBandRate : NonResidentFirstBandRate;

  // Takes up to `width` of what is left, taxed at `rate`.
  auto slice = [&amount, &tax](long double width, long double rate) {
    const long double part = AtLeastZero(std::min(width, amount));
    tax += part * rate;
    amount -= part;
  };

  long double lastRate = 0;
  if (position > t) {
    slice(ScaleFirstBandTop - position, std::min(capRate, firstRate));
    lastRate = std::min(capRate, TopMarginalRate);
  } else {
    slice(t - position, 0);
    slice(ScaleFirstBandTop - t, std::min(capRate, firstRate));
    lastRate = capRate;
  }
  slice(ScaleSecondBandTop - ScaleFirstBandTop, std::min(capRate, ScaleSecondBandRate));
  slice(ScaleThirdBandTop - ScaleSecondBandTop, std::min(capRate, ScaleThirdBandRate));
  tax += AtLeastZero(amount) * lastRate;
}

void SplitAtCap(long double& amount, long double& cap, long double& excess) {
  if (amount < cap) {
    excess = 0;
    cap -= amount;
    return;
  }
  excess = amount - cap;
  amount = cap;
  cap = 0;
}

// What the first gathering of a scope found.
struct EtpGatheringScope::Gathered {
  bool done = false;
  TWorksheetIndex index;
  int lastLoaded = 0;  // the instance left in the area, 0 for none
  long double fivePercentPart[2] = {0, 0};
  long double untaxedElement[2] = {0, 0};
  long double taxedElement[2] = {0, 0};
  long double deathBenefitTaxed = 0;
  long double deathBenefitUntaxedOver55 = 0;
  int etpAge = 0;
};

namespace {

EtpGatheringScope* activeScope = nullptr;
EtpGatheringScope::Gathered* activeGathered = nullptr;

// Reads the ETP worksheets into `w`; the instance left in the area goes to
// `lastLoaded`.
void ReadEtpWorksheets(TEstimateWork& w, const TWorksheetIndex& index, int& lastLoaded) {
  for (int g = 0; g < 2; ++g) {
    w.fivePercentPart[g] = 0;
    w.untaxedElement[g] = 0;
    w.taxedElement[g] = 0;
  }
  w.deathBenefitTaxed = 0;
  w.deathBenefitUntaxedOver55 = 0;
  w.etpAge = static_cast<int>(std::trunc(AgeOnDate(IncomeYearEndDate())));
  lastLoaded = 0;

  if (FieldEmpty(61)) {
    return;
  }
  bool dateSeen = false;
  TDateTime latest = 0;
  // The age changes only with the latest date, so it is worked out again only then.
  TDateTime agedAt = 0;
  bool aged = false;
  for (int n = 1; n <= index.Instances(); ++n) {
    LoadWorksheetCells(index, n);
    lastLoaded = n;

    const std::string paid = GetFieldStr(713);
    TDateTime date = 0;
    // A date that cannot be read counts as no date.
    if (!DateTextEmpty(paid) && TryStrToDate(paid, date) && (!dateSeen || date > latest)) {
      latest = date;
      dateSeen = true;
    }
    if (!aged || agedAt != latest) {
      w.etpAge = static_cast<int>(std::trunc(AgeOnDate(latest)));
      agedAt = latest;
      aged = true;
    }
    const int g = w.etpAge >= EtpOlderAge ? Etp55AndOver : EtpUnder55;

    const bool deathBenefit = FieldChecked(711);
    if (!(deathBenefit && FieldChecked(712))) {
      w.fivePercentPart[g] += Val(725) + Val(726);
      w.untaxedElement[g] += Val(727);
      w.taxedElement[g] += Val(728);
    }
    if (deathBenefit) {
      w.deathBenefitTaxed += Val(728);
      w.taxedElement[g] -= Val(728);
      if (w.etpAge >= EtpOlderAge) {
        w.deathBenefitUntaxedOver55 += Val(727);
        w.untaxedElement[g] -= Val(727);
      }
    }
  }

  for (long double& part : w.fivePercentPart) {
    if (part != 0) {
      part = RoundNearest(part / EtpFivePercentDivisor);
    }
  }
}

}  // namespace

EtpGatheringScope::EtpGatheringScope() : outer_(activeScope), gathered_(new Gathered) {
  activeScope = this;
  activeGathered = gathered_;
}

EtpGatheringScope::~EtpGatheringScope() {
  activeScope = outer_;
  activeGathered = outer_ == nullptr ? nullptr : outer_->gathered_;
  delete gathered_;
}

int GatherEtpWorksheets() {
  TEstimateWork& w = EstimateWork;
  EtpGatheringScope::Gathered* kept = activeGathered;
  if (kept == nullptr) {
    int lastLoaded = 0;
    ReadEtpWorksheets(w, TWorksheetIndex(WorksheetSet(2)), lastLoaded);
    return w.etpAge;
  }
  if (!kept->done) {
    kept->index = TWorksheetIndex(WorksheetSet(2));
    ReadEtpWorksheets(w, kept->index, kept->lastLoaded);
    std::copy(std::begin(w.fivePercentPart), std::end(w.fivePercentPart), std::begin(kept->fivePercentPart));
    std::copy(std::begin(w.untaxedElement), std::end(w.untaxedElement), std::begin(kept->untaxedElement));
    std::copy(std::begin(w.taxedElement), std::end(w.taxedElement), std::begin(kept->taxedElement));
    kept->deathBenefitTaxed = w.deathBenefitTaxed;
    kept->deathBenefitUntaxedOver55 = w.deathBenefitUntaxedOver55;
    kept->etpAge = w.etpAge;
    kept->done = true;
    return w.etpAge;
  }
  std::copy(std::begin(kept->fivePercentPart), std::end(kept->fivePercentPart), std::begin(w.fivePercentPart));
  std::copy(std::begin(kept->untaxedElement), std::end(kept->untaxedElement), std::begin(w.untaxedElement));
  std::copy(std::begin(kept->taxedElement), std::end(kept->taxedElement), std::begin(w.taxedElement));
  w.deathBenefitTaxed = kept->deathBenefitTaxed;
  w.deathBenefitUntaxedOver55 = kept->deathBenefitUntaxedOver55;
  w.etpAge = kept->etpAge;
  if (kept->lastLoaded != 0) {
    LoadWorksheetCells(kept->index, kept->lastLoaded);
  }
  return w.etpAge;
}

long double EtpOffset() {
  TEstimateWork& w = EstimateWork;
  const long double amountA = FieldPresent(58) ? Val(58) : 0;
  long double etp = amountA + (FieldPresent(61) ? Val(61) : 0);
  if (etp <= 0.005L) {
    return 0;
  }

  const ScaleRegisterSave saved;
  const long double callerTax = ScaleState.result;
  const long double taxable = w.taxableIncome;
  ScaleState.income = taxable;
  w.zeroRateEtpAmount = 0;

  const int age = GatherEtpWorksheets();
  etp -= w.fivePercentPart[EtpUnder55] + w.fivePercentPart[Etp55AndOver];
  if (etp <= 0) {
    return 0;
  }

  // The ordinary tax on the income without the ETP part.
  const long double rest = taxable - etp;
  ScaleState.income = rest;
  long double restTax = 0;
  if (FieldPresent(191)) {
    const long double exempt = Val(191);
    const long double d = w.deductionsForApportioning;
    ScaleState.income = rest + exempt;
    TaxOnScale();
    const long double r = std::trunc(ScaleState.result);
    const long double apportioned = std::trunc(calc::SafeDivide(d * (rest + d), d + rest + exempt));
    restTax = AtLeastZero(calc::SafeDivide(r, rest + exempt) * ((rest + d) - apportioned));
  } else if (FieldPresent(62)) {
    ScaleState.income = rest - Val(62);
    TaxOnScale();
    restTax = ScaleState.result + Val(62) * TopMarginalRate;
  } else {
    TaxOnScale();
    restTax = ScaleState.result;
  }

  // The ordinary tax on the ETP part, against the tax of its slices at the capped rates.
  const long double etpTax = callerTax - restTax;
  if (etpTax <= 0) {
    return 0;
  }
  const bool older = age >= EtpOlderAge;
  const long double untaxedUnder55 = w.untaxedElement[EtpUnder55] + (older ? 0 : amountA);
  long double untaxedOlder = w.untaxedElement[Etp55AndOver];
  const long double untaxedDeathBenefit = w.deathBenefitUntaxedOver55;
  w.taxCapAccumulator = 0;
  long double cap = EtpThreshold;
  long double position = taxable;
  auto slice = [&position](long double amount, long double capRate) {
    position -= amount;
    TaxSliceAtCappedRate(position, capRate, amount);
  };

  slice(w.deathBenefitTaxed, EtpCap15);
  slice(w.taxedElement[EtpUnder55], EtpCap20);
  slice(untaxedUnder55, EtpCap30);

  long double taxedOlder = w.taxedElement[Etp55AndOver];
  long double excess = 0;
  SplitAtCap(taxedOlder, cap, excess);
  slice(taxedOlder, EtpCapZero);
  w.zeroRateEtpAmount += taxedOlder;
  slice(excess, EtpCap15);

  SplitAtCap(untaxedOlder, cap, excess);
  slice(untaxedOlder, EtpCap15);
  slice(excess, EtpCap30);

  slice(untaxedDeathBenefit, EtpCap30);
  if (older) {
    slice(amountA, EtpCap30);
  }

  Store(696, w.zeroRateEtpAmount);
  return AtLeastZero(etpTax - w.taxCapAccumulator);
}

// --- The foreign tax credit ---------------------------------------------------------------------

long double ForeignAverageRate(long double foreignIncome) {
  const ScaleRegisterSave saved;
  const long double taxable = EstimateWork.taxableIncome;
  if (foreignIncome == 0 || taxable <= 0) {
    return 0;
  }
  return (Val(661) + Val(662) + Val(666) - Val(112)) / taxable;
}

long double ForeignTaxCreditUsed() {
  const TEstimateWork& w = EstimateWork;
  const long double taxable = w.taxableIncome;
  if (taxable <= 0) {
    return 0;
  }
  const long double foreign = Val(187) + Val(189) + Val(190);
  const long double exempt = Val(191);
  const long double available = Val(440);
  const long double share =
      calc::SafeDivide(foreign * taxable, taxable + w.deductionsForApportioning - Val(214)) + exempt;
  const long double rate = ForeignAverageRate(foreign + exempt);
  return AtLeastZero(std::min(available, share * rate));
}

// --- Tax offsets ----------------------------------------------------------------------------------

namespace {

// The spouse's unused offset: the maximum less 17 cents per dollar of the
// spouse's income above 6000, when that income is within the limit.
long double SpouseTransfer(long double spouseIncome, long double limit, long double maximum) {
  if (spouseIncome > limit) {
    return 0;
  }
  return maximum - AtLeastZero(spouseIncome - OffsetSpouseFreeArea) * OffsetSpouseTaper;
}

// The offset of `total` shaded out above the threshold, rounded up from 51 cents.
long double ShadedOffset(long double total, long double shadeOutThreshold) {
  const long double taxable = EstimateWork.taxableIncome;
  long double p = AtLeastZero(total - AtLeastZero(taxable - shadeOutThreshold) * OffsetShadeOutRate);
  if (p > 2 * total) {
    p = 2 * total;
  }
  if (p != 0) {
    p = RoundNearest(p + 0.49L);
  }
  return p;
}

// 1. Beneficiary offset (field 683).
void BeneficiaryOffset() {
  const long double allowances = Val(65);
  long double x = AtLeastZero((allowances - ScaleState.taxFreeThreshold) * BeneficiaryRate);
  if (allowances > BeneficiaryUpperBand) {
    x = AtLeastZero(x + (allowances - BeneficiaryUpperBand) * BeneficiaryUpperRate);
  }
  if (x != 0) {
    x = RoundNearest(x + 0.5L);
  }
  Store(683, x);
}

// 2. Pensioner offset: replaces the beneficiary offset when larger.
void PensionerOffset() {
  const TOffsetCategory* row = PensionerCategoryOf(FieldFirstChar(68));
  if (row == nullptr) {
    return;
  }
  long double transfer = 0;
  if (row->category >= 2) {
    if (EstimateWork.spouseOfPensionAge) {
      // A spouse of pension age is measured by the senior table: category C
      // for single-rate pensions J and I, E for Q and P.
      const bool singleRate = row->category == 3 || row->category == 4;
      const TOffsetCategory* senior = SeniorCategoryOf(singleRate ? 'C' : 'E');
      transfer = SpouseTransfer(Val(270) + Val(809), senior->incomeLimit - SeniorOffsetMargin, senior->maximum);
    } else {
      transfer = SpouseTransfer(Val(270) + Val(272), row->incomeLimit, row->maximum);
    }
  }
  const long double total = row->maximum + transfer;
  const long double p = ShadedOffset(total, total / OffsetSpouseTaper + OffsetSpouseFreeArea);
  if (p > Val(683)) {
    Store(683, p);
  }
}

// 4. Low income offset (field 679).
void LowIncomeOffset() {
  const long double taxable = EstimateWork.taxableIncome;
  long double x = 0;
  if (ScaleState.resident && taxable < LowIncomeOffsetCutOut) {
    x = taxable <= LowIncomeOffsetFullTo
            ? LowIncomeOffsetMaximum
            : LowIncomeOffsetMaximum - (taxable - LowIncomeOffsetFullTo) * LowIncomeOffsetTaper;
  }
  Store(679, x);
}

long double LifeInsuranceRate(char indicator) {
  switch (indicator) {
    case 'A':
    case 'a':
      return LifeInsuranceCompanyRate;
    case 'F':
    case 'f':
      return FriendlySocietyRate;
    default:
      return 0;
  }
}

// 6. Offset on life insurance bonuses (field 686).
void LifeInsuranceOffset() {
  const std::string code = GetFieldUpper(201);
  const char letter = code.empty() ? ' ' : code[0];
  long double x = 0;
  if (letter == 'A' || letter == 'F') {
    x = Val(200) * LifeInsuranceRate(letter);
  } else if (letter == 'C') {
    // The grid of bonuses: Description, Amount, Indicator.
    const TStringList* list = GetFieldLst(540);
    const int rows = list == nullptr ? 0 : list->Count() / 3;
    for (int r = 0; r < rows; ++r) {
      const std::string& amount = list->Strings(r * 3 + 1);
      const std::string& indicator = list->Strings(r * 3 + 2);
      if (amount.empty() || indicator.empty()) {
        continue;
      }
      x += StrToRealDef(amount, 0) * LifeInsuranceRate(indicator[0]);
    }
  }
  Store(686, x);
}

// The category letter of the senior Australians offset.
char SeniorLetter() {
  if (!FieldPresent(68)) {
    const std::string code = FieldPresent(103) ? Trim(GetFieldStr(103)) : std::string();
    return code.size() == 1 ? code[0] : ' ';
  }
  const char pension = FieldFirstChar(68);
  if (pension == 'S') {
    return 'A';
  }
  if (FieldEmpty(270)) {
    switch (pension) {
      case 'I':
        return 'C';
      case 'J':
      case 'Q':
        return 'A';
      case 'P':
        return 'E';
      default:
        return ' ';
    }
  }
  if (EstimateWork.spouseOfPensionAge) {
    const long double spouse = Val(270) + Val(809);
    switch (pension) {
      case 'I':
        return 'B';
      case 'J':
        return spouse >= SeniorJSpouseOfPensionAgeIncome ? 'A' : 'B';
      case 'P':
        return 'D';
      case 'Q':
        return spouse >= SeniorQSpouseOfPensionAgeIncome ? 'A' : 'D';
      default:
        return ' ';
    }
  }
  const long double spouse = Val(270) + Val(272);
  switch (pension) {
    case 'I':
      return 'C';
    case 'J':
      return spouse >= SeniorJSpouseIncome ? 'A' : 'C';
    case 'P':
      return 'E';
    case 'Q':
      return spouse >= SeniorQSpouseIncome ? 'A' : 'E';
    default:
      return ' ';
  }
}

bool SeniorIncomeTestPassed(int category) {
  const long double taxable = EstimateWork.taxableIncome;
  switch (category) {
    case 1:
      return taxable < SeniorSingleIncomeLimit;
    case 2:
    case 3:
      return taxable + Val(270) < SeniorCoupleIncomeLimit;
    case 4:
    case 5:
      return taxable + Val(270) < SeniorIllnessSeparatedIncomeLimit;
    default:
      return false;
  }
}

// 8. Senior Australians offset (field 684); a positive one replaces field 683.
void SeniorOffset() {
  const TOffsetCategory* row = SeniorCategoryOf(SeniorLetter());
  if (row == nullptr) {
    return;
  }
  const bool fromPension = FieldEmpty(103) && FieldPresent(68);
  if (!fromPension && !SeniorIncomeTestPassed(row->category)) {
    return;
  }
  long double transfer = 0;
  if (row->category >= 2) {
    if (EstimateWork.spouseOfPensionAge) {
      transfer = SpouseTransfer(Val(270) + Val(809), row->incomeLimit - SeniorOffsetMargin, row->maximum);
    } else {
      // A younger spouse is measured by the pensioner table: category 4
      // for B and C, 5 for D and E.
      const TOffsetCategory* pension = PensionerCategoryNumber(row->category <= 3 ? 4 : 5);
      transfer = SpouseTransfer(Val(270) + Val(272), pension->incomeLimit, pension->maximum);
    }
  }
  const long double total = row->maximum + transfer;
  const long double p = ShadedOffset(total, total / OffsetSpouseTaper + OffsetSpouseFreeArea + SeniorOffsetMargin);
  Store(684, p);
  if (p > 0) {
    ClearField(683);
  }
}

}  // namespace

void EstimateOffsets() {
  BeneficiaryOffset();
  if (EstimateWork.pensioner && !EstimateWork.senior) {
    PensionerOffset();
  }
  Store(676, Val(99));
  Store(678, Val(222));
  LowIncomeOffset();
  Store(680, Val(221));
  Store(681, Val(109) + Val(219));
  Store(674, Val(106));
  Store(682, Val(504) + Val(506));
  LifeInsuranceOffset();
  Store(689, Val(220));
  Store(690, Val(502));
  if (EstimateWork.senior) {
    SeniorOffset();
  }
  const long double foreignCredit = ForeignTaxCreditUsed();
  Store(691, foreignCredit);
  Store(192, foreignCredit);
  Store(694, Val(887) + Val(955));
  Store(697, 0);
  Store(698, 0);

  static const int offsetFields[] = {676, 678, 679, 680, 681, 682, 683, 684, 686,
                                     688, 689, 690, 691, 694, 674, 697, 698};
  long double total = 0;
  for (int id : offsetFields) {
    if (FieldPresent(id)) {
      total += Val(id);
    }
  }
  Store(692, total);

  // Only the private health insurance offset can take the offsets used above
  // the tax on taxable income.
  const bool healthInsurance = FieldPresent(674);
  long double used = Val(692) - (healthInsurance ? Val(674) : 0);
  if (used > Val(661)) {
    used = Val(661);
  }
  if (healthInsurance) {
    used += Val(674);
  }
  Store(670, used);
}
