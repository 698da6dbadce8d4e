#include "program/engine/taxestimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/taxrates.h"
#include "program/engine/worksheets.h"

namespace taxestimate_test {

namespace {

constexpr double Cent = 0.0000001;  // tolerance of exact cent results

double D(long double v) { return static_cast<double>(v); }

class TaxEstimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    ResetEstimateState();
    ScaleState.resident = true;
    ScaleState.taxFreeThreshold = 6000;
  }
  void TearDown() override { FreeFieldStore(); }

  static long double Tax(long double income) {
    ScaleState.income = income;
    TaxOnScale();
    return ScaleState.result;
  }

  // The tax on the taxable income as the estimate leaves it in the register
  // before it works out the ETP offset.
  static void TaxTaxableIncome(long double taxable) {
    EstimateWork.taxableIncome = taxable;
    ScaleState.income = taxable;
    TaxOnScale();
  }

  // Adds instance n to the ETP worksheets (kind 2): its date paid and amounts.
  static void AddEtp(int n, const std::string& paid, std::initializer_list<std::pair<int, long double>> amounts,
                     bool deathBenefit = false) {
    TWorksheetSet* set = CreateWorksheetSet(2);
    ZeroCurrentRecordArea();
    SetFieldStr(713, paid, false);
    for (const auto& [id, value] : amounts) {
      SetFieldVal(id, value, false);
    }
    if (deathBenefit) {
      SetFieldChecked(711);
    }
    InsertAreaRecords(*set, set->size(), n);
    ZeroCurrentRecordArea();  // the records own the area's texts now
  }
};

// --- The tax scale -------------------------------------------------------------------------

TEST_F(TaxEstimateTest, TaxOnScaleAtTheBandBoundaries) {
  struct Case {
    bool resident;
    bool minor;
    long double threshold;
    long double income;
    long double tax;
  };
  const Case cases[] = {
      {true, false, 6000, 0, 0},
      {true, false, 6000, 6000, 0},
      {true, false, 6000, 6001, 0.17L},
      {true, false, 6000, 20000, 2380},
      {true, false, 6000, 50000, 11380},
      {true, false, 6000, 60000, 15580},
      {true, false, 6000, 70000, 20280},
      // A part-year resident: the upper bands carry what the lower threshold lets in.
      {true, false, 4200, 20000.50L, 0.50L * 0.30L + 2380 + 1800 * 0.17L},
      {true, false, 4200, 4200, 0},
      {false, false, 0, 0, 0},
      {false, false, 0, -1000, 0},  // never negative
      {false, false, 0, 20000, 5800},
      {false, false, 0, 60000, 19000},
      // People under 18.
      {true, true, 6000, 416, 0},
      {true, true, 6000, 1000, 385.44L},
      {true, true, 6000, 1444.99L, (1444.99L - 416) * 0.66L},
      {true, true, 6000, 1445, 679.15L},
      {false, true, 0, 416, 120.64L},
      {false, true, 0, 810, 380.68L},
      {false, true, 0, 811, 381.17L},
  };
  for (const Case& c : cases) {
    ScaleState.resident = c.resident;
    ScaleState.minor = c.minor;
    ScaleState.taxFreeThreshold = c.threshold;
    EXPECT_NEAR(D(Tax(c.income)), D(c.tax), Cent)
        << (c.resident ? "resident" : "non-resident") << (c.minor ? " minor" : "") << " t " << D(c.threshold)
        << " income " << D(c.income);
  }
}

TEST_F(TaxEstimateTest, TaxOnScaleSetsTheBandItChose) {
  Tax(6000);
  EXPECT_EQ(ScaleState.rate, 0);
  EXPECT_EQ(ScaleState.base, 0);
  EXPECT_EQ(ScaleState.threshold, 0);
  Tax(55000);
  EXPECT_EQ(ScaleState.rate, 0.42L);
  EXPECT_EQ(ScaleState.threshold, 50000);
  EXPECT_EQ(ScaleState.base, 11380);
  ScaleState.taxFreeThreshold = 3000;
  Tax(10000);
  EXPECT_EQ(ScaleState.threshold, 3000);
  EXPECT_EQ(ScaleState.rate, 0.17L);
}

// --- The Medicare levy ------------------------------------------------------------------------

TEST_F(TaxEstimateTest, LevyAtTheThresholdsOfEachCategory) {
  struct Case {
    bool senior;
    bool pensioner;
    long double income;
    long double levy;
  };
  const Case cases[] = {
      {false, false, 13807, 0},        // at the lower threshold
      {false, false, 14000, 38.6L},    // shaded in at 20 per cent
      {false, false, 14927, 223.90L},  // at the upper threshold the full levy, cut to cents
      {false, false, 30000, 450},     {false, true, 15970, 0},
      {false, true, 17265, 258.97L},  {true, true, 20000, 0},  // senior wins over pensioner
      {true, false, 21000, 200},      {true, false, 21622, 324.33L},
  };
  for (const Case& c : cases) {
    ResetEstimateState();
    ScaleState.resident = true;
    SetFieldVal(117, 365, false);
    EstimateWork.senior = c.senior;
    EstimateWork.pensioner = c.pensioner;
    EstimateWork.taxableIncome = c.income;
    MedicareLevy();
    EXPECT_NEAR(D(EstimateWork.levy), D(c.levy), Cent) << D(c.income);
    EXPECT_EQ(EstimateWork.basicLevy, EstimateWork.levy);
    EXPECT_EQ(EstimateWork.taxableIncome, c.income);  // left as it was
  }
}

TEST_F(TaxEstimateTest, LevyLeavesOutTheEtpTakenAtTheZeroRate) {
  EstimateWork.taxableIncome = 130000;
  EstimateWork.zeroRateEtpAmount = 100000;
  MedicareLevy();
  EXPECT_NEAR(D(EstimateWork.levy), 450, Cent);
  EXPECT_NEAR(D(EstimateWork.surcharge), 300, Cent);
}

TEST_F(TaxEstimateTest, FamilyThresholdsRiseWithEachDependant) {
  struct Case {
    bool senior;
    int children;
    long double threshold;
    long double ceiling;
  };
  const Case cases[] = {
      {false, 0, 23299, 25188}, {false, 1, 25439, 27501}, {false, 2, 27579, 29815},
      {false, 3, 29719, 32128}, {true, 2, 36009, 38929},  {true, 3, 38149, 41243},
  };
  for (const Case& c : cases) {
    ResetEstimateState();
    ScaleState.resident = true;
    EstimateWork.senior = c.senior;
    EstimateWork.taxableIncome = 20000;
    SetFieldChecked(266);
    if (c.children > 0) {
      SetFieldVal(113, c.children, false);
    } else {
      ClearField(113);
    }
    MedicareLevy();
    EXPECT_EQ(EstimateWork.familyThreshold, c.threshold) << c.children;
    EXPECT_EQ(EstimateWork.familyCeiling, c.ceiling) << c.children;
  }
}

TEST_F(TaxEstimateTest, FamilyReduction) {
  SetFieldVal(117, 365, false);
  struct Case {
    const char* name;
    long double income;
    int children;
    bool spouseAllYear;
    const char* spouseTo;
    const char* claimCode;
    long double spouseIncome;
    long double levy;
  };
  const Case cases[] = {
      // No family: the basic levy.
      {"single", 24000, 0, false, "", "", 0, 360},
      // Shaded out: 23299 x 0.015 - (24000 - 23299) x 0.185 = 219.80 off 360.
      {"spouse all year", 24000, 0, true, "", "", 0, 140.2L},
      {"spouse to year end", 24000, 0, false, "30/06/2001", "", 500, 232.7L},
      // The housekeeper code brings the reduction but not the spouse's income.
      {"housekeeper", 24000, 0, false, "", " H ", 500, 140.2L},
      {"family under the threshold", 20000, 2, true, "", "", 5000, 0},
      {"family over the ceiling", 24000, 0, true, "", "", 1189, 360},
      // Both above the lower threshold: the reduction is shared, and the part
      // the spouse's own shade-in levy cannot use comes back.
      {"shared", 16000, 3, true, "", "", 14500, 77.3L},
      // The taxpayer earns less than the spouse: nothing comes back.
      {"shared, spouse earns more", 15000, 3, true, "", "", 15500, 225 - 301.3L * 15000 / 30500},
  };
  for (const Case& c : cases) {
    EstimateWork = TEstimateWork{};
    EstimateWork.taxableIncome = c.income;
    ClearField(113);
    if (c.children > 0) {
      SetFieldVal(113, c.children, false);
    }
    if (c.spouseAllYear) {
      SetFieldChecked(266);
    } else {
      SetFieldUnchecked(266);
    }
    SetFieldStr(269, c.spouseTo, false);
    SetFieldStr(100, c.claimCode, false);
    SetFieldVal(270, c.spouseIncome, false);
    MedicareLevy();
    EXPECT_NEAR(D(EstimateWork.levy), D(c.levy), 0.000001) << c.name;
  }
}

TEST_F(TaxEstimateTest, ExemptionDaysTakeTheirShareRoundedUpToTheCent) {
  SetFieldVal(117, 365, false);
  struct Case {
    long double fullDays;
    long double halfDays;
    long double levy;
  };
  const Case cases[] = {
      {365, 0, 0},
      {100, 0, 450 - 123.29L},    // 123.287... rounded up
      {0, 100, 450 - 61.65L},     // 61.643... rounded up
      {99.6L, 0, 450 - 123.29L},  // days are rounded to whole days
      {400, 0, 0},                // never negative
  };
  for (const Case& c : cases) {
    EstimateWork = TEstimateWork{};
    EstimateWork.taxableIncome = 30000;
    SetFieldVal(114, c.fullDays, false);
    SetFieldVal(116, c.halfDays, false);
    MedicareLevy();
    EXPECT_NEAR(D(EstimateWork.levy), D(c.levy), Cent) << D(c.fullDays) << "/" << D(c.halfDays);
  }
  // A later run without exemption days owes the whole levy again.
  ClearField(114);
  ClearField(116);
  MedicareLevy();
  EXPECT_NEAR(D(EstimateWork.levy), 450, Cent);
  EXPECT_EQ(EstimateWork.fullExemptionAmount, 0);
}

TEST_F(TaxEstimateTest, ExemptForeignEmploymentIncomeIsLeftOutOfTheLevy) {
  SetFieldVal(117, 365, false);
  SetFieldVal(191, 10000, false);
  EstimateWork.taxableIncome = 40000;  // 30000 raised by the exempt income
  MedicareLevy();
  EXPECT_NEAR(D(EstimateWork.levy), 450, Cent);
  // The levy is cut to whole dollars before it is apportioned: 525 x 25050 / 35050.
  EstimateWork.taxableIncome = 35050;
  MedicareLevy();
  EXPECT_NEAR(D(EstimateWork.levy), 375.21, Cent);
  EstimateWork.taxableIncome = 40000;

  // A non-resident with exempt foreign employment income pays the levy too.
  ScaleState.resident = false;
  MedicareLevy();
  EXPECT_NEAR(D(EstimateWork.levy), 450, Cent);
  EXPECT_EQ(EstimateWork.surcharge, 0);
}

TEST_F(TaxEstimateTest, NonResidentWithoutExemptIncomePaysNeitherLevyNorSurcharge) {
  ScaleState.resident = false;
  EstimateWork.taxableIncome = 80000;
  MedicareLevy();
  EXPECT_EQ(EstimateWork.levy, 0);
  EXPECT_EQ(EstimateWork.basicLevy, 0);
  EXPECT_EQ(EstimateWork.surcharge, 0);
}

TEST_F(TaxEstimateTest, ZeroLevyIncomeGivesZeroNotNaN) {
  // Exempt income that cancels a loss: the levy income is 0.
  SetFieldVal(191, 5000, false);
  EstimateWork.taxableIncome = 0;
  MedicareLevy();
  EXPECT_EQ(EstimateWork.levy, 0);
  EXPECT_FALSE(std::isnan(EstimateWork.levy));
  EXPECT_EQ(EstimateWork.surcharge, 0);
}

TEST_F(TaxEstimateTest, Surcharge) {
  struct Case {
    const char* name;
    long double daysNotLiable;  // < 0: field 117 left empty
    long double familyTrust;
    long double fringeBenefits;
    long double surcharge;
  };
  const Case cases[] = {
      {"liable all year", -1, 0, 0, 300},
      {"0 days", 0, 0, 0, 300},
      {"365 days", 365, 0, 0, 0},
      {"100 days", 100, 0, 0, 217.81L},  // 30000 x 1% x 265 / 365
      {"family trust tax income", -1, 5000, 0, 350},
      {"fringe benefits at the floor", -1, 0, 1940, 300},
      {"fringe benefits above it", -1, 0, 1941, 319.41L},
  };
  for (const Case& c : cases) {
    EstimateWork = TEstimateWork{};
    EstimateWork.taxableIncome = 30000;
    ClearField(117);
    if (c.daysNotLiable >= 0) {
      SetFieldVal(117, c.daysNotLiable, false);
    }
    SetFieldVal(107, c.familyTrust, false);
    SetFieldVal(126, c.fringeBenefits, false);
    MedicareLevy();
    EXPECT_NEAR(D(EstimateWork.surcharge), D(c.surcharge), Cent) << c.name;
  }
}

// --- Slices at capped rates ----------------------------------------------------------------------

TEST_F(TaxEstimateTest, SliceAtTheTopRateTaxesLikeTheScale) {
  // With the cap at the top rate, a slice pays what the scale charges for it.
  for (long double t : {6000.0L, 3000.0L}) {
    ScaleState.taxFreeThreshold = t;
    for (long double position : {0.0L, 2000.0L, 6000.0L, 12000.0L, 20000.0L}) {
      for (long double amount : {500.0L, 15000.0L, 45000.0L, 90000.0L}) {
        EstimateWork.taxCapAccumulator = 0;
        TaxSliceAtCappedRate(position, TopMarginalRate, amount);
        const long double expected = Tax(position + amount) - Tax(position);
        EXPECT_NEAR(D(EstimateWork.taxCapAccumulator), D(expected), Cent)
            << "t " << D(t) << " at " << D(position) << " amount " << D(amount);
      }
    }
  }
}

TEST_F(TaxEstimateTest, SliceAtACappedRate) {
  struct Case {
    bool resident;
    long double threshold;
    long double position;
    long double cap;
    long double amount;
    long double tax;
  };
  const Case cases[] = {
      {true, 6000, 10000, 0.30L, 0, 0},
      {true, 6000, 10000, 0.30L, -50, 0},
      {true, 6000, 20001, 0.15L, 1000, 150},  // above the first band: all at the cap
      {true, 6000, 10000, 0.30L, 50000, 1700 + 9000 + 3000},
      {true, 6000, 0, 0.15L, 30000, 2100 + 1500},  // the threshold stays tax free
      {true, 6000, 0, EtpCapZero, 90000, 0},
      {false, 0, 0, 0.30L, 25000, 5800 + 1500},  // non-residents: 29 per cent below the cap
      {false, 0, 0, 0.20L, 25000, 5000},
  };
  for (const Case& c : cases) {
    ScaleState.resident = c.resident;
    ScaleState.taxFreeThreshold = c.threshold;
    EstimateWork.taxCapAccumulator = 100;
    TaxSliceAtCappedRate(c.position, c.cap, c.amount);
    EXPECT_NEAR(D(EstimateWork.taxCapAccumulator - 100), D(c.tax), Cent)
        << D(c.position) << " " << D(c.cap) << " " << D(c.amount);
  }
}

TEST_F(TaxEstimateTest, SplitAtCap) {
  struct Case {
    long double amount, cap;
    long double amountAfter, capAfter, excess;
  };
  const Case cases[] = {
      {40000, 101188, 40000, 61188, 0},
      {101188, 101188, 101188, 0, 0},
      {150000, 101188, 101188, 0, 48812},
      {500, 0, 0, 0, 500},
  };
  for (const Case& c : cases) {
    long double amount = c.amount;
    long double cap = c.cap;
    long double excess = -1;
    SplitAtCap(amount, cap, excess);
    EXPECT_EQ(amount, c.amountAfter) << D(c.amount);
    EXPECT_EQ(cap, c.capAfter) << D(c.amount);
    EXPECT_EQ(excess, c.excess) << D(c.amount);
  }
}

// --- Eligible termination payments ----------------------------------------------------------------

TEST_F(TaxEstimateTest, GatherGroupsByTheAgeAtTheLatestPaymentDate) {
  SetFieldStr(27, "15/03/1946", false);  // 55 from 15/03/2001
  SetFieldVal(61, 1, false);
  // The second payment is dated earlier, so it keeps the age of the first.
  AddEtp(1, "01/05/2001", {{725, 30}, {727, 400}, {728, 1000}});
  AddEtp(2, "01/08/2000", {{726, 20}, {728, 2000}});
  EXPECT_EQ(GatherEtpWorksheets(), 55);
  EXPECT_EQ(EstimateWork.taxedElement[Etp55AndOver], 3000);
  EXPECT_EQ(EstimateWork.untaxedElement[Etp55AndOver], 400);
  EXPECT_EQ(EstimateWork.taxedElement[EtpUnder55], 0);
  EXPECT_EQ(EstimateWork.fivePercentPart[Etp55AndOver], 2);  // 50 / 20 = 2.5, to the even 2

  // In the other order the earlier payment is made at 54.
  ClearField(753);
  AddEtp(1, "01/08/2000", {{728, 2000}});
  AddEtp(2, "01/05/2001", {{728, 1000}});
  EXPECT_EQ(GatherEtpWorksheets(), 55);
  EXPECT_EQ(EstimateWork.taxedElement[EtpUnder55], 2000);
  EXPECT_EQ(EstimateWork.taxedElement[Etp55AndOver], 1000);
  EXPECT_EQ(EstimateWork.etpAge, 55);
}

TEST_F(TaxEstimateTest, GatherWithoutDatesOrWithoutTheEtpLabel) {
  SetFieldStr(27, "01/01/1940", false);
  AddEtp(1, "  /  /    ", {{728, 1000}});
  // Without field 61 the worksheets are not read: the age is the one at year end.
  EXPECT_EQ(GatherEtpWorksheets(), 61);
  EXPECT_EQ(EstimateWork.taxedElement[EtpUnder55], 0);
  EXPECT_EQ(EstimateWork.taxedElement[Etp55AndOver], 0);

  // With no payment date the age is below 55; a date that is no date counts as none.
  SetFieldVal(61, 1000, false);
  AddEtp(2, "31/02/2001", {{728, 500}});
  EXPECT_LT(GatherEtpWorksheets(), 55);
  EXPECT_EQ(EstimateWork.taxedElement[EtpUnder55], 1500);
}

TEST_F(TaxEstimateTest, GatherSetsDeathBenefitsApart) {
  SetFieldStr(27, "01/01/1940", false);
  SetFieldVal(61, 1, false);
  AddEtp(1, "01/03/2001", {{727, 300}, {728, 500}}, true);
  AddEtp(2, "01/03/2001", {{727, 40}, {728, 60}});
  GatherEtpWorksheets();
  EXPECT_EQ(EstimateWork.deathBenefitTaxed, 500);
  EXPECT_EQ(EstimateWork.deathBenefitUntaxedOver55, 300);
  EXPECT_EQ(EstimateWork.taxedElement[Etp55AndOver], 60);
  EXPECT_EQ(EstimateWork.untaxedElement[Etp55AndOver], 40);
}

TEST_F(TaxEstimateTest, EtpOfHalfACentOrLessGivesNoOffset) {
  SetFieldVal(61, 0.005L, false);
  TaxTaxableIncome(50000);
  EXPECT_EQ(EtpOffset(), 0);
  EXPECT_TRUE(FieldEmpty(696));
  EXPECT_EQ(FieldKind(696), fkNone);
}

TEST_F(TaxEstimateTest, TaxedElementAbove55UsesTheZeroRateUpToTheThreshold) {
  SetFieldStr(27, "01/01/1945", false);  // 56
  SetFieldVal(61, 150000, false);
  AddEtp(1, "01/03/2001", {{728, 150000}});
  TaxTaxableIncome(150000);
  const TScaleState before = ScaleState;

  const long double offset = EtpOffset();
  EXPECT_NEAR(D(GetFieldVal(696, false)), 101188, Cent);
  EXPECT_EQ(EstimateWork.zeroRateEtpAmount, 101188);
  // The ordinary tax of 57880 against 48812 at 15 per cent above the tax-free threshold.
  EXPECT_NEAR(D(offset), 57880 - (48812 - 6000) * 0.15, Cent);
  // The scale register is as the caller left it.
  EXPECT_EQ(ScaleState.income, before.income);
  EXPECT_EQ(ScaleState.result, before.result);
  EXPECT_EQ(ScaleState.rate, before.rate);
  EXPECT_EQ(ScaleState.base, before.base);
  EXPECT_EQ(ScaleState.threshold, before.threshold);
}

TEST_F(TaxEstimateTest, EtpOffsetCases) {
  struct Case {
    const char* name;
    const char* birth;
    long double taxable;
    long double amountA;                       // field 58; 0 leaves it empty
    long double etp;                           // field 61
    long double excessive;                     // field 62; 0 leaves it empty
    long double concessional, untaxed, taxed;  // fields 725, 727, 728
    long double offset;
    bool zeroRateStored;  // field 696 written
  };
  const Case cases[] = {
      // 20000 taxed element under 55 on top of 30000: 6000 ordinary tax, 4000 at 20 per cent.
      {"taxed element under 55", "01/01/1960", 50000, 0, 20000, 0, 0, 0, 20000, 2000, true},
      {"untaxed element under 55", "01/01/1960", 50000, 0, 20000, 0, 0, 20000, 0, 0, true},
      // Lump sum A under 55 is an untaxed part at 30 per cent.
      {"lump sum A under 55", "01/01/1960", 70000, 20000, 0, 0, 0, 0, 0, 2900, true},
      // The untaxed element within the cap at 55 and over at 15 per cent.
      {"untaxed element at 56", "01/01/1945", 50000, 0, 20000, 0, 0, 20000, 0, 3000, true},
      // Lump sum A at 55 and over goes last, at 30 per cent.
      {"lump sum A at 56", "01/01/1945", 70000, 20000, 0, 0, 0, 0, 0, 2900, true},
      // An excessive component is taxed at the top rate on both sides: the ETP
      // lies from 40000 to 60000 (7200 ordinary tax), 4000 at 20 per cent.
      {"excessive component", "01/01/1960", 70000, 0, 20000, 10000, 0, 0, 20000, 3200, true},
      // The concessional component takes a twentieth of itself (400) out of
      // the ETP: 19600 leaves 10800 (816 of tax) of 30400 (5500); the taxed
      // element lies from 18400 up, 1600 at 17 and 10400 at 20 per cent.
      {"concessional", "01/01/1960", 30400, 0, 20000, 0, 8000, 0, 12000, 5500 - 816 - 272 - 2080, true},
      // Income below the tax-free threshold: no ordinary tax, no offset.
      {"no tax", "01/01/1960", 5000, 0, 5000, 0, 0, 0, 5000, 0, false},
  };
  for (const Case& c : cases) {
    FreeFieldStore();
    NewFieldStore();
    ResetEstimateState();
    ScaleState.resident = true;
    SetFieldStr(27, c.birth, false);
    if (c.amountA != 0) {
      SetFieldVal(58, c.amountA, false);
    }
    if (c.etp != 0) {
      SetFieldVal(61, c.etp, false);
    }
    if (c.excessive != 0) {
      SetFieldVal(62, c.excessive, false);
    }
    AddEtp(1, "01/03/2001", {{725, c.concessional}, {727, c.untaxed}, {728, c.taxed}});
    EstimateWork.taxableIncome = c.taxable;
    ScaleState.income = c.taxable - c.excessive;
    TaxOnScale();
    ScaleState.result += c.excessive * TopMarginalRate;
    ScaleState.income = c.taxable;
    EXPECT_NEAR(D(EtpOffset()), D(c.offset), Cent) << c.name;
    EXPECT_EQ(FieldKind(696) != fkNone, c.zeroRateStored) << c.name;
  }
}

TEST_F(TaxEstimateTest, EtpOffsetWithExemptIncomeApportionsTheOrdinaryTax) {
  SetFieldStr(27, "01/01/1960", false);
  SetFieldVal(61, 20000, false);
  SetFieldVal(191, 10000.5L, false);
  AddEtp(1, "01/03/2001", {{728, 20000}});
  // The rest of 30000 with the exempt income is taxed at 8380.15, cut to 8380
  // and apportioned to the 30000; the taxed element pays 4000 at 20 per cent.
  TaxTaxableIncome(50000);
  EXPECT_NEAR(D(EtpOffset()), D(11380 - 8380 / 40000.5L * 30000 - 4000), Cent);
  // Deductions: 5000 x 35000 / 45000.5 = 3888.8 is cut to 3888.
  EstimateWork.deductionsForApportioning = 5000;
  EXPECT_NEAR(D(EtpOffset()), D(11380 - 8380 / 40000.5L * (35000 - 3888) - 4000), Cent);
}

TEST_F(TaxEstimateTest, EtpOffsetWithExemptIncomeNeverDividesByZero) {
  SetFieldStr(27, "01/01/1960", false);
  SetFieldVal(61, 20000, false);
  SetFieldVal(191, EnteredZero, false);  // present, but 0
  AddEtp(1, "01/03/2001", {{728, 20000}});
  TaxTaxableIncome(20000);
  const long double offset = EtpOffset();
  EXPECT_TRUE(std::isfinite(offset));
  EXPECT_GE(offset, 0);
  EXPECT_TRUE(std::isfinite(GetFieldVal(696, false)));
}

// --- The foreign tax credit -------------------------------------------------------------------------

TEST_F(TaxEstimateTest, ForeignTaxCreditUsed) {
  SetFieldVal(187, 10000, false);
  SetFieldVal(661, 11380, false);
  SetFieldVal(662, 750, false);
  SetFieldVal(440, 5000, false);
  EstimateWork.taxableIncome = 50000;
  // 10000 of foreign income at the average rate of 12130 / 50000.
  EXPECT_NEAR(D(ForeignTaxCreditUsed()), 2426, Cent);
  SetFieldVal(440, 1000, false);
  EXPECT_NEAR(D(ForeignTaxCreditUsed()), 1000, Cent);  // never above the credits available
  SetFieldVal(112, 12130, false);
  EXPECT_EQ(ForeignTaxCreditUsed(), 0);  // no tax after offsets, no credit
  EstimateWork.taxableIncome = 0;
  ClearField(112);
  EXPECT_EQ(ForeignTaxCreditUsed(), 0);
  EstimateWork.taxableIncome = -100;
  EXPECT_EQ(ForeignTaxCreditUsed(), 0);
}

TEST_F(TaxEstimateTest, ForeignTaxCreditApportionsByDeductions) {
  SetFieldVal(187, 10000, false);
  SetFieldVal(661, 10000, false);
  SetFieldVal(440, 99999, false);
  EstimateWork.taxableIncome = 40000;
  EstimateWork.deductionsForApportioning = 10000;
  // 10000 x 40000 / 50000 at 25 per cent.
  EXPECT_NEAR(D(ForeignTaxCreditUsed()), 2000, Cent);
  // Field 214 is not apportioned.
  SetFieldVal(214, 5000, false);
  EstimateWork.deductionsForApportioning = 15000;
  EXPECT_NEAR(D(ForeignTaxCreditUsed()), 2000, Cent);
  // Deductions that cancel the income: no NaN and no infinity.
  EstimateWork.deductionsForApportioning = -35000;
  const long double used = ForeignTaxCreditUsed();
  EXPECT_TRUE(std::isfinite(used));
  EXPECT_EQ(used, 0);
}

// --- Tax offsets ---------------------------------------------------------------------------------

class EstimateOffsetsTest : public TaxEstimateTest {
 protected:
  void Run(long double taxable) {
    EstimateWork.taxableIncome = taxable;
    EstimateOffsets();
  }
  static double Field(int id) { return static_cast<double>(GetFieldVal(id, false)); }
};

TEST_F(EstimateOffsetsTest, BeneficiaryOffset) {
  struct Case {
    long double allowances;
    long double offset;
  };
  const Case cases[] = {{8050, 349}, {6010, 2}, {6000, 0}, {4000, 0}, {25001, 3881}};
  for (const Case& c : cases) {
    SetFieldVal(65, c.allowances, false);
    Run(30000);
    EXPECT_EQ(Field(683), D(c.offset)) << D(c.allowances);
  }
}

TEST_F(EstimateOffsetsTest, PensionerOffset) {
  struct Case {
    const char* name;
    const char* code;
    bool spouseOfPensionAge;
    long double spouseIncome;  // field 270
    long double spouseTrust;   // field 809
    long double taxable;
    long double offset;
  };
  const Case cases[] = {
      {"single S", "S", false, 0, 0, 15000, 1608},
      {"other letter", "X", false, 0, 0, 15000, 349},  // the beneficiary offset stays
      {"empty code", "", false, 0, 0, 15000, 349},
      // Q with a younger spouse of 7000: 1608 + 1608 - 1000 x 0.17.
      {"Q spouse", "Q", false, 7000, 0, 20000, 3046},
      {"Q spouse shaded out", "Q", false, 7000, 0, 30000, 2286},
      {"Q spouse above the limit", "Q", false, 15460, 0, 15000, 1608},
      {"Q spouse within the tax-free area", "Q", false, 4000, 0, 15000, 3216},
      // J with a spouse of pension age is measured by senior category C.
      {"J spouse of pension age", "J", true, 8000, 2000, 15000, 1608 + 2040 - 680},
      {"J spouse of pension age above 18000", "J", true, 16001, 2000, 15000, 1608},
      // Shaded out completely.
      {"S high income", "S", false, 0, 0, 40000, 349},
  };
  for (const Case& c : cases) {
    FreeFieldStore();
    NewFieldStore();
    EstimateWork = TEstimateWork{};
    EstimateWork.pensioner = true;
    EstimateWork.spouseOfPensionAge = c.spouseOfPensionAge;
    SetFieldVal(65, 8050, false);  // a beneficiary offset of 349
    SetFieldStr(68, c.code, false);
    SetFieldVal(270, c.spouseIncome, false);
    SetFieldVal(809, c.spouseTrust, false);
    Run(c.taxable);
    EXPECT_EQ(Field(683), D(c.offset)) << c.name;
  }
}

TEST_F(EstimateOffsetsTest, SeniorOffset) {
  struct Case {
    const char* name;
    const char* pension;  // field 68
    const char* code;     // field 103
    long double spouseIncome;
    long double taxable;
    bool expectOffset;
    long double offset;
  };
  const Case cases[] = {
      {"A from 103", "", "A", 0, 15000, true, 2230},
      {"A from 103 at the income limit", "", "A", 0, 37840, false, 0},
      {"A from 103 below the income limit", "", "A", 0, 37839, true, 1},
      {"A from 103 shaded", "", "A", 0, 30000, true, 980},
      // From a pension code the income test is not applied.
      {"S pension", "S", "", 0, 37840, true, 0},
      // I with a younger spouse of 40000 is C; family income above 70404 does not matter.
      {"I pension, no couple test", "I", "", 40000, 31000, true, 526},
      // J with a younger spouse of 10000 is C: 2040 + 1471 - 4000 x 0.17.
      {"J with spouse", "J", "", 10000, 20000, true, 2831},
      {"J with spouse shaded", "J", "", 10000, 40000, true, 773},
      {"D from 103 fails the couple test", "", "D", 28244, 30000, false, 0},
      {"D from 103 passes the couple test", "", "D", 28243, 30000, true, 0},
      {"unknown code", "", "Z", 0, 15000, false, 0},
      {"unknown pension letter", "X", "", 0, 15000, false, 0},
  };
  for (const Case& c : cases) {
    FreeFieldStore();
    NewFieldStore();
    EstimateWork = TEstimateWork{};
    EstimateWork.senior = true;
    EstimateWork.pensioner = std::string(c.pension).size() > 0;
    SetFieldVal(65, 25001, false);  // a beneficiary offset of 3881
    SetFieldStr(68, c.pension, false);
    SetFieldStr(103, c.code, false);
    if (c.spouseIncome != 0) {
      SetFieldVal(270, c.spouseIncome, false);
    }
    Run(c.taxable);
    if (!c.expectOffset) {
      EXPECT_EQ(FieldKind(684), fkNone) << c.name;
      EXPECT_EQ(Field(683), 3881) << c.name;
      continue;
    }
    EXPECT_EQ(Field(684), D(c.offset)) << c.name;
    // A positive senior offset replaces the larger beneficiary offset.
    EXPECT_EQ(Field(683), c.offset > 0 ? 0 : 3881) << c.name;
  }
}

TEST_F(EstimateOffsetsTest, LowIncomeOffset) {
  struct Case {
    bool resident;
    long double taxable;
    long double offset;
  };
  const Case cases[] = {
      {true, 0, 150},       {true, 20700, 150}, {true, 20701, 149.96L},
      {true, 24449, 0.04L}, {true, 24450, 0},   {false, 15000, 0},
  };
  for (const Case& c : cases) {
    ScaleState.resident = c.resident;
    Run(c.taxable);
    EXPECT_NEAR(Field(679), D(c.offset), Cent) << D(c.taxable);
  }
}

TEST_F(EstimateOffsetsTest, LifeInsuranceBonuses) {
  SetFieldVal(200, 1000, false);
  struct Case {
    const char* code;
    long double offset;
  };
  const Case codes[] = {{"A", 390}, {"a", 390}, {"F", 330}, {"B", 0}, {"", 0}, {"C", 0}};
  for (const Case& c : codes) {
    SetFieldStr(201, c.code, false);
    Run(30000);
    EXPECT_NEAR(Field(686), D(c.offset), Cent) << c.code;
  }

  auto* list = new TStringList;
  for (const char* cell : {"first",  "100", "A",  //  39
                           "second", "200", "f",  //  66
                           "bad",    "abc", "A",  // no number
                           "none",   "300", "",   // no indicator
                           "blank",  "",    "A",  // no amount
                           "other",  "50",  "Q",  // another indicator
                           "cut",    "1000"}) {   // an incomplete last row
    list->Add(cell);
  }
  SetFieldLst(540, list);
  SetFieldStr(201, "c", false);
  Run(30000);
  EXPECT_NEAR(Field(686), 105, Cent);
}

TEST_F(EstimateOffsetsTest, OffsetsCopiedFromTheItems) {
  const std::pair<int, long double> inputs[] = {
      {99, 1},   {222, 2},   {221, 4},   {109, 8},   {219, 16},   {106, 32},
      {504, 64}, {506, 128}, {220, 256}, {502, 512}, {887, 1024}, {955, 2048},
  };
  for (const auto& [id, value] : inputs) {
    SetFieldVal(id, value, false);
  }
  SetFieldVal(661, 100000, false);
  ScaleState.resident = false;  // no low income offset
  Run(50000);
  EXPECT_EQ(Field(676), 1);
  EXPECT_EQ(Field(678), 2);
  EXPECT_EQ(Field(680), 4);
  EXPECT_EQ(Field(681), 24);
  EXPECT_EQ(Field(674), 32);
  EXPECT_EQ(Field(682), 192);
  EXPECT_EQ(Field(689), 256);
  EXPECT_EQ(Field(690), 512);
  EXPECT_EQ(Field(694), 3072);
  EXPECT_EQ(Field(697), 0);
  EXPECT_EQ(Field(698), 0);
  EXPECT_EQ(Field(691), 0);
  EXPECT_EQ(Field(692), 4095);
  EXPECT_EQ(Field(670), 4095);
}

TEST_F(EstimateOffsetsTest, ForeignCreditIsStoredTwice) {
  SetFieldVal(187, 10000, false);
  SetFieldVal(661, 11380, false);
  SetFieldVal(440, 800, false);
  ScaleState.resident = false;
  Run(50000);
  EXPECT_NEAR(Field(691), 800, Cent);
  EXPECT_NEAR(Field(192), 800, Cent);
  EXPECT_NEAR(Field(692), 800, Cent);
}

TEST_F(EstimateOffsetsTest, OffsetsUsedAreCappedByTheTaxExceptPrivateHealth) {
  ScaleState.resident = false;
  SetFieldVal(99, 2500, false);
  SetFieldVal(688, 500, false);  // the ETP offset worked out before
  SetFieldVal(661, 2000, false);
  Run(30000);
  EXPECT_EQ(Field(692), 3000);
  EXPECT_EQ(Field(670), 2000);

  SetFieldVal(106, 500, false);
  Run(30000);
  EXPECT_EQ(Field(692), 3500);
  EXPECT_EQ(Field(670), 2500);

  // Offsets within the tax are used whole.
  SetFieldVal(661, 5000, false);
  Run(30000);
  EXPECT_EQ(Field(670), 3500);
}

}  // namespace

}  // namespace taxestimate_test
