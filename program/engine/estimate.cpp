#include "program/engine/estimate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/calcfields.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/taxestimate.h"
#include "program/engine/taxrates.h"
#include "program/engine/textutil.h"

namespace {

using calc::Store;
using calc::Val;

// A field's value when it is present, else 0.
long double ValIfPresent(int id) { return FieldPresent(id) ? Val(id) : 0; }

// The sum of those of the fields that are present.
template <std::size_t N>
long double SumPresent(const int (&ids)[N]) {
  long double total = 0;
  for (int id : ids) {
    if (FieldPresent(id)) {
      total += Val(id);
    }
  }
  return total;
}

// Below this eligible income a minor pays the ordinary tax on the whole
// income when that is more than the minor's rates give.
constexpr long double MinorOrdinaryComparisonLimit = 1446;

constexpr int FirstOutputField = 661;
constexpr int LastOutputField = 699;
constexpr int LastMoneyField = 698;

bool HoldsNumberKind(TFieldKind kind) { return kind == fkInteger || kind == fkDollars || kind == fkCents; }

// Empties a field and makes it a money field. A cell that held a text keeps
// its other bytes when its kind changes, so it is given a clean zero as well.
void ResetMoneyField(int id) {
  const TFieldKind old = FieldKind(id);
  ClearField(id);
  SetFieldKind(id, fkCents);
  if (old != fkNone && !HoldsNumberKind(old)) {
    Store(id, 0);
  }
}

// 1. Reset.
void ResetOutputFields() {
  if (FieldKind(91) != fkCents) {
    ResetMoneyField(91);
  }
  Store(883, FullTaxFreeThreshold);
  for (int id = FirstOutputField; id <= LastOutputField; ++id) {
    if (id <= LastMoneyField) {
      ResetMoneyField(id);
    } else {
      ClearField(id);
    }
  }
}

// 4. A taxpayer born after 30/06/1983; a date that cannot be read makes no minor.
bool IsMinor() {
  const std::string birth = GetFieldText(kTaxpayerBirthDateField);
  if (DateTextEmpty(birth)) {
    return false;
  }
  TDateTime date = 0;
  if (!TryStrToDate(birth, date)) {
    return false;
  }
  return date > EncodeDate(AdultBirthYear, AdultBirthMonth, AdultBirthDay);
}

// 5. The tax-free threshold: months of the year eligible, or the full
// threshold of a resident; never more than the full threshold.
long double TaxFreeThreshold(bool resident) {
  const int months = calc::Months(123);
  long double threshold = 0;
  if (months != 0) {
    threshold = TaxFreeThresholdPerMonth * months + Val(125);
  } else {
    threshold = resident ? FullTaxFreeThreshold : 0;
  }
  return std::min(threshold, FullTaxFreeThreshold);
}

long double TaxOn(long double income) {
  ScaleState.income = income;
  TaxOnScale();
  return ScaleState.result;
}

// The ordinary tax on the income, with the ETP excessive component (field 62)
// taken out of the scale and taxed at the top marginal rate.
long double OrdinaryTaxWithExcessiveComponent(long double income) {
  const long double excessive = ValIfPresent(62);
  return TaxOn(income - excessive) + excessive * TopMarginalRate;
}

// 7. Tax on taxable income; leaves `minor` set only for a minor with code M or N.
long double TaxOnTaxableIncome(long double taxable, bool minor) {
  const std::string code = Trim(GetFieldText(122));
  if (minor && (code == "M" || code == "N")) {
    long double excepted = ValIfPresent(121);
    if (taxable - excepted <= MinorIncomeFloor) {
      excepted = taxable;
    }
    const long double eligible = taxable - excepted;
    ScaleState.minor = true;
    const long double minorTax = TaxOn(eligible);

    ScaleState.minor = false;
    const long double exceptedTax = TaxOn(excepted);
    long double tax = exceptedTax + minorTax;
    if (eligible > MinorIncomeFloor && eligible < MinorOrdinaryComparisonLimit) {
      // The ordinary tax on the whole income, when higher, takes the
      // place of the minor's rates.
      const long double difference = OrdinaryTaxWithExcessiveComponent(taxable) - exceptedTax;
      tax = exceptedTax + std::max(minorTax, difference);
    }
    ScaleState.income = taxable;
    ScaleState.minor = true;
    return tax;
  }
  ScaleState.minor = false;
  const long double tax = OrdinaryTaxWithExcessiveComponent(taxable);
  ScaleState.income = taxable;
  return tax;
}

// 9. Exempt foreign employment income: the tax on all income, apportioned to
// the taxable part; the levy on the taxable income raised by the exempt income.
void ExemptForeignIncome(long double taxable) {
  if (!FieldPresent(191)) {
    MedicareLevy();
    return;
  }
  TEstimateWork& w = EstimateWork;
  const long double exempt = Val(191);
  const long double all = taxable + exempt;
  const long double r = std::trunc(TaxOn(all));
  const long double d = w.deductionsForApportioning;
  const long double withDeductions = taxable + d;
  const long double apportioned = RoundNearest(calc::SafeDivide(d * withDeductions, d + all));
  ScaleState.result = calc::AtLeastZero(TruncateCents(calc::SafeDivide(r, all) * (withDeductions - apportioned)));

  w.taxableIncome = all;
  MedicareLevy();
  w.taxableIncome = taxable;
  ScaleState.income = taxable;
}

// 11. The compulsory repayments of the higher education debt and of the
// financial supplement debt (field 663).
void StudyDebtRepayments(long double taxable) {
  const TEstimateWork& w = EstimateWork;
  long double debt = calc::AtLeastZero(Val(544) + Val(545) - Val(546) * VoluntaryRepaymentBonusFactor - Val(547));
  long double repayment = debt;
  if (debt > SmallDebtLimit) {
    long double income = Val(126) + taxable;
    if (Val(199) < 0) {
      income -= Val(199);  // a rental loss is added back
    }
    repayment = 0;
    if (w.levy != 0 && w.familyReduction <= 1) {
      repayment = std::min(debt, income * RepaymentRate(HigherEducationRepaymentBands, income));
    }
  }
  Store(663, repayment);

  debt = calc::AtLeastZero(Val(824) + Val(825) - Val(976) - Val(971));
  repayment = debt;
  if (debt > SmallDebtLimit) {
    repayment = std::min(debt, taxable * RepaymentRate(FinancialSupplementRepaymentBands, taxable));
  }
  Store(663, Val(663) + repayment);
}

// 13. The credits for tax withheld.
void CreditsForTaxWithheld() {
  Store(665, Val(72) + Val(206));
  Store(668, Val(388) + Val(166));
  Store(672, Val(156) + Val(389) + Val(165));
  Store(677, Val(390) + Val(168));
  Store(667, Val(74) + Val(78) + Val(159));
  Store(685, Val(77) + Val(158));
  Store(669, Val(160));
}

// 17. The refund (negative) or tax payable, and its heading.
void EstimateResult() {
  long double x = Val(664) - Val(671);
  if (x == 0) {
    x = EnteredZero;
  }
  Store(91, x);
  if (x < 0) {
    SetFieldStr(699, EstimatedRefundText, false);
    x = -x;
  } else {
    SetFieldStr(699, EstimatedPayableText, false);
  }
  Store(675, x);
}

}  // namespace

void CalculateEstimate() {
  EstimateWork = TEstimateWork{};
  ResetOutputFields();

  SetFieldStr(396, DateToStr(Date()), false);
  SetFieldStr(397, GetFieldText(8) + " " + GetFieldText(7), false);

  TEstimateWork& w = EstimateWork;
  const long double taxable = Val(kTaxpayerTaxableIncome);
  w.taxableIncome = taxable;
  Store(695, taxable);

  ScaleState.resident = FieldChecked(2);
  w.senior = IsSeniorEligible();
  w.spouseOfPensionAge = SpouseOfPensionAge();
  w.pensioner = IsPensioner();
  const bool minor = IsMinor();

  ScaleState.taxFreeThreshold = TaxFreeThreshold(ScaleState.resident);
  Store(883, ScaleState.taxFreeThreshold);

  w.deductionsForApportioning = Val(90) + Val(214) + Val(92) + Val(93) + Val(217);

  ScaleState.income = taxable;
  ScaleState.result = TaxOnTaxableIncome(taxable, minor);
  Store(661, ScaleState.result);

  w.zeroRateEtpAmount = 0;
  Store(688, EtpOffset());

  ExemptForeignIncome(taxable);

  Store(661, ScaleState.result);
  Store(662, w.levy);
  Store(666, w.surcharge);

  StudyDebtRepayments(taxable);

  static const int grossTaxFields[] = {661, 662, 666, 663};
  Store(664, SumPresent(grossTaxFields));

  CreditsForTaxWithheld();
  EstimateOffsets();

  Store(673, Val(226));
  Store(687, Val(959));

  static const int creditFields[] = {665, 668, 672, 677, 667, 685, 669, 670, 673, 687};
  Store(671, SumPresent(creditFields));

  EstimateResult();
}
