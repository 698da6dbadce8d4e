// The building blocks of the tax estimate: the tax scale, the Medicare levy and
// surcharge, the tax on lump sums and eligible termination payments (ETP) at
// capped rates, the foreign tax credit and the tax offsets. The estimate's
// driver fills the scale register and the working values, calls these in a
// fixed order and writes their results into the field store.
//
// The estimator's state is two program-wide records, as the estimate runs on
// the one GUI thread over the one field store: the scale register
// `ScaleState` and the working values `EstimateWork`.
#pragma once

// The scale register: what the next `TaxOnScale` taxes and what the last one
// found.
struct TScaleState {
  bool resident = false;   // field 2 checked
  bool minor = false;      // the rates for people under 18
  long double income = 0;  // taxed by the next TaxOnScale
  long double rate = 0;    // the band chosen by the last TaxOnScale
  long double base = 0;
  long double threshold = 0;
  long double result = 0;               // the tax of the last TaxOnScale, never negative
  long double taxFreeThreshold = 6000;  // of residents; less for a part year
};

extern TScaleState ScaleState;

// Keeps income, rate, base, threshold and result of the scale register for
// the life of the object and puts them back when it ends, so that a routine
// that runs the scale for its own purposes leaves the caller's tax in place.
class ScaleRegisterSave {
 public:
  ScaleRegisterSave();
  ~ScaleRegisterSave();
  ScaleRegisterSave(const ScaleRegisterSave&) = delete;
  ScaleRegisterSave& operator=(const ScaleRegisterSave&) = delete;

 private:
  long double income_, rate_, base_, threshold_, result_;
};

// The two age groups of the ETP components.
enum TEtpAgeGroup { EtpUnder55 = 0, Etp55AndOver = 1 };

// The working values of one estimate.
struct TEstimateWork {
  long double taxableIncome = 0;  // field 96 (raised by field 191 while the levy is worked out)
  bool senior = false;
  bool pensioner = false;
  bool spouseOfPensionAge = false;
  long double zeroRateEtpAmount = 0;  // the ETP taxed at the zero rate (field 696)

  // The ETP component totals, by age group.
  long double fivePercentPart[2] = {0, 0};    // fields 725 + 726, then a twentieth of them
  long double untaxedElement[2] = {0, 0};     // field 727
  long double taxedElement[2] = {0, 0};       // field 728
  long double deathBenefitTaxed = 0;          // field 728 of death benefits
  long double deathBenefitUntaxedOver55 = 0;  // field 727 of death benefits at 55 and over
  int etpAge = 0;                             // the age at the latest payment date

  // The levy.
  long double basicLevy = 0;
  long double levy = 0;  // after the reductions
  long double familyReduction = 0;
  long double familyIncome = 0;
  long double familyThreshold = 0;
  long double familyCeiling = 0;
  long double fullExemptionAmount = 0;
  long double halfExemptionAmount = 0;
  long double surcharge = 0;

  // Fields 90 + 214 + 92 + 93 + 217.
  long double deductionsForApportioning = 0;
  // The tax that TaxSliceAtCappedRate adds up during one EtpOffset run.
  long double taxCapAccumulator = 0;
};

extern TEstimateWork EstimateWork;

// Sets the scale register and the working values back to their start values.
void ResetEstimateState();

// --- Rounding used by the estimate ----------------------------------------------------

long double RoundNearest(long double value);       // whole number, halves to even
long double RoundNearestCents(long double value);  // whole cents, halves to even
long double TruncateCents(long double value);      // toward zero
long double CleanAmount(long double value);        // drops the noise below the tenth decimal
long double RoundUpCents(long double value);

// --- Rates and bands ---------------------------------------------------------------------

// Taxes ScaleState.income with the scale of `resident` and `minor`; sets
// rate, base, threshold and result.
void TaxOnScale();

// The levy and the surcharge of the return, from EstimateWork.taxableIncome
// and EstimateWork.zeroRateEtpAmount, into EstimateWork. Does not change
// taxableIncome.
void MedicareLevy();

// Adds to EstimateWork.taxCapAccumulator the tax on `amount` of income lying
// from `position` upwards, each band of the scale taxed at the lesser of its
// own rate and `capRate`.
void TaxSliceAtCappedRate(long double position, long double capRate, long double amount);

// amount < cap: excess := 0 and cap := cap - amount. Otherwise
// excess := amount - cap, amount := cap, cap := 0.
void SplitAtCap(long double& amount, long double& cap, long double& excess);

// Fills the ETP component totals from the ETP worksheets; returns etpAge.
// Leaves the last instance loaded in the current-record area.
int GatherEtpWorksheets();

// While an object of this class lives, GatherEtpWorksheets works the totals
// out from the worksheets on its first call only, and later calls give the
// same totals (and load the same last instance) without reading the
// worksheets again. The recalculation runs the estimate up to three times
// over worksheets, a date of birth and a field 61 that it does not change in
// between; nothing may change them while the object lives.
class EtpGatheringScope {
 public:
  EtpGatheringScope();
  ~EtpGatheringScope();
  EtpGatheringScope(const EtpGatheringScope&) = delete;
  EtpGatheringScope& operator=(const EtpGatheringScope&) = delete;

  struct Gathered;

 private:
  EtpGatheringScope* outer_;
  Gathered* gathered_;
};

// The lump sum and ETP tax offset; also sets zeroRateEtpAmount and, when the
// offset is worked out, field 696. Leaves the scale register as it found it.
long double EtpOffset();

// The foreign tax credit used, at most field 440.
long double ForeignTaxCreditUsed();
// Tax, levy and surcharge less the offsets, over taxable income; 0 for no
// foreign income or no taxable income.
long double ForeignAverageRate(long double foreignIncome);

// --- Tax offsets ------------------------------------------------------------------------

// Works out the tax offsets of the estimate into fields 683, 676, 678, 679,
// 680, 681, 674, 682, 686, 689, 690, 684, 691, 192, 694, 697, 698, 692 and 670.
void EstimateOffsets();
