// The depreciation worksheet block: eight pages that work out depreciation
// asset by asset for the owner item that opens them (item D5, item 14's
// primary and non-primary production, and each rental property of item 20).
// The owner sets CurrentDepreciationKind, the worksheet kind of its set:
// instance 1 is the low-value pool worksheet, every further instance one
// depreciable asset.
//
// What the block computes is here as plain functions over one asset's
// values, so that the pages only move values between their controls and
// these functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TFrameWnd;
class TTaxEdit;
class TXReport;

// The worksheet kind that the depreciation pages edit: 180 to 199 for the
// depreciation of one rental property, 10, 11 or 12 otherwise. The owner
// pages set it (EnterDepreciationBlock, and 0 when they are created); the
// worksheet panel's Delete sets it to field 744 of the rental property being
// deleted (ConfirmPropertyDelete).
extern std::int32_t CurrentDepreciationKind;

namespace depreciation {

// ------------------------------------------------------------ owners

// The kinds of the owners.
inline constexpr int kWorkKind = 10;          // item D5
inline constexpr int kPrimaryKind = 11;       // item 14, primary production
inline constexpr int kNonPrimaryKind = 12;    // item 14, non-primary production
inline constexpr int kFirstRentalKind = 180;  // item 20, one kind per property
inline constexpr int kLastRentalKind = 199;

bool IsRentalKind(int kind);
// The page caption of the kind; field 749 of an asset holds it too.
std::string KindCaption(int kind);
// The question of the summary page.
std::string KindQuestion(int kind);

// The depreciation sets: one for item D5, two for item 14, one per rental property.
bool IsDepreciationSetKind(int kind);

// The worksheet panel's Delete (through the frame's links, links.cpp).
// Instance 1 of a depreciation set is its low-value pool worksheet, which the
// block keeps in first place and shows on pages of its own: row 0 of a set's
// pick list.
bool IsLowValuePoolRow(int kind, int index);
// True, after an information box, for the low-value pool worksheet's row.
bool KeepsLowValuePool(int kind, int index);
// A rental property (kind 4) whose field 744 names a depreciation kind of a
// property (180 to 199) goes only when the user answers Yes, and its
// depreciation set goes with it. The property is loaded into the frame to
// be read (CurrentDepreciationKind becomes its field 744, whatever that
// holds) and opened again in the frame, unless the user says No; every other
// kind goes without asking.
bool ConfirmPropertyDelete(TFrameWnd& frame, int kind, int instance);

// ------------------------------------------------------------ printing

// The print dialog's Depn box (through the frame's links, links.cpp): the
// depreciation sets in printing order (AddDepreciationKind for 11, 12, the
// rental kinds 180 to 199 and 10), added to the renderer and filled.
void AddDepreciationPages(TXReport* report);
// One set: its low-value pool page (DeprLVP) when any of the pool's fields
// 1101 to 1110 rounds above 0, then, when it holds assets, "Depreciation"
// pages of 25 assets each, the totals of all its assets on the last.
void AddDepreciationKind(TXReport* report, int kind);
// Fills the field slots 710 to 750 of the renderer's stream from its
// position on: one row (up to its row end) or, running on, the rest of the
// page; it never reads past the page.
void FillDepreciationSlots(TXReport* report, bool runOn);

// The block's steps, counted from its first page (+0).
inline constexpr int kElectionStep = 0;
inline constexpr int kWorksheetStep = 3;
inline constexpr int kPoolStep = 4;
inline constexpr int kIndexationStep = 6;
inline constexpr int kSummaryStep = 7;

// Fields of the return that the block reads.
inline constexpr int kPoolElectionField = 804;  // 1 elected, 2 not
// The name of instance 1 of every depreciation set.
inline constexpr const char* kPoolWorksheetName = "Low-value pool worksheet";

// The opener's duty, for an owner page's Depreciation button (and the right
// click on its manual edit). A manual figure (the edit holds more than 0 and
// is not read-only) is refused with a message and the page stays; otherwise
// CurrentDepreciationKind becomes the kind and the interview moves from the
// owner's step to the block's first page for the pool election (804 neither
// 1 nor 2: +0; 1: +1; 2: +2). blockOffset is the number of steps from the
// owner's step to the block's +0: 1, or 9 for item 14's non-primary
// production. True when the block was entered.
bool EnterDepreciationBlock(TTaxEdit* manualEdit, int kind, int blockOffset = 1);
// The opener's first test on its own: true (after the message) when the edit
// holds a manual figure, so that an owner with checks of its own between the
// two runs this one first.
bool RefuseManualFigures(TTaxEdit* manualEdit);

// What every page of the block does when shown: the frame's Close and Prev
// are hidden and the page is not recorded in the history.
void ShowBlockPage();

// Builds the depreciation schedule (kind 13, instance 1) from the sets,
// and the business items' depreciable assets purchased (370) and sold (371)
// from the business sets while these are in use. No schedule when the
// business depreciation (338) is not above 1000 or for a small business
// taxpayer; a schedule typed by hand while no business set is in use stays
// as it is. Run only while no worksheet set is open.
void BuildDepreciationSchedule();

// ------------------------------------------------------------ one asset

// The values of one depreciation worksheet that the calculation reads, as
// the page holds them. Amounts of blank edits are 0; a typed "0" is the
// entered-zero marker. Dates are the edits' texts.
struct TAssetValues {
  std::string Acquired;           // 711
  long double Cost = 0;           // 746, depreciable cost
  std::string AdjustmentDetails;  // 712
  std::string AdjustmentDate;     // 747
  long double Adjustment = 0;     // 713
  long double PrivateUse = 0;     // 724, per cent
  bool PrimeCost = false;         // 745
  bool DiminishingValue = false;  // 1115
  long double EffectiveLife = 0;  // 1120, years
  long double Rate = 0;           // 721, per cent
  long double OpeningValue = 0;   // 715, opening written down value
  long double OpeningCost = 0;    // 716, opening undeducted cost
  std::string Disposed;           // 717
  long double Termination = 0;    // 718, termination value
  bool Excluded = false;          // 1113, excluded from the further balancing adjustment
  bool NotExcluded = false;       // 1114
};

// What the input rules leave enabled; they change the values in place.
struct TInputState {
  bool AdjustmentEnabled = true;  // 712, 747, 713
  bool LifeEnabled = true;        // 1120
  bool RateEnabled = true;        // 721
  bool NewLifeEnabled = false;    // the new-effective-life boxes
  bool OpeningReadOnly = false;   // 715 and 716 are the cost of an asset bought in the year
};

// The rules that run whenever an input changes: private use blanks the
// adjustment; a cost above 0 and below 301 with neither a life nor a rate is
// written off (life 1); an asset acquired on or before 20/09/1999 has no
// effective life; a life gives the rate; an asset acquired in the income
// year opens at its cost less adjustments.
TInputState ApplyInputRules(TAssetValues& values);

// The rate of an effective life: 100 / life under prime cost, 150 / life
// under diminishing value, to 2 decimals (half away from zero), at most 100.
// A life of the entered-zero marker counts as 1.
long double RateForLife(long double life, bool diminishingValue);

// What the calculation writes back. Zeroes that stand for "computed and
// nothing" are the entered-zero marker where the page shows them as "0".
struct TAssetResult {
  long double Amount = 0;  // 714, cost less adjustments
  long double Rate = 0;    // 721
  int DaysHeld = 0;
  bool Disposed = false;                  // disposed of within the income year
  long double PrimeCostAmount = 0;        // 722
  long double DiminishingAmount = 0;      // 723
  long double Deductible = 0;             // 725, after private use
  long double ClosingValue = 0;           // 726, closing written down value
  long double ClosingCost = 0;            // 727, closing undeducted cost
  long double Assessable = 0;             // 719, assessable balancing adjustment
  long double DeductibleAdjustment = 0;   // 720
  long double FurtherAssessable = 0;      // 1112
  long double FurtherCounted = 0;         // 1121, 1112 when not excluded
  bool OffsetEnabled = false;             // 728 (set to 0 while disabled)
  bool FurtherDeductibleEnabled = false;  // 1122 (set to 0 while disabled)
  bool ExclusionEnabled = false;          // 1113 and 1114
};

// The worksheet's calculation: days held in the income year, the
// depreciation by the ticked method, the deduction after private use, the
// closing values or, for an asset disposed of in the year, the balancing
// adjustments.
TAssetResult Recalculate(const TAssetValues& values);

// ------------------------------------------------------------ indexation

// One row of the cost-element grid: date incurred, description, amount,
// excluded amount, CPI, indexation factor, indexed amount.
using TCostRow = std::array<std::string, 7>;
inline constexpr long double kUnreadableDateCpi = 123.4L;

// The asset itself as the first cost element.
TCostRow CostRow(const std::string& acquired, long double cost);

// Indexes every row whose date is not blank to the date of disposal: CPI
// at disposal over CPI when incurred (123.4 for a date that does not read),
// 1 when below 1, to 3 decimals; the indexed amount is the amount less the
// excluded amount (at most the amount) times the factor, rounded.
void IndexCostElements(std::vector<TCostRow>& rows, const std::string& disposed);

// ------------------------------------------------------------ low-value pool
// The pool lives in instance 1 of each depreciation set: grid 1100 of its
// items, the totals 1101 to 1104 and the summary 1105 to 1110, with its
// deduction in 725 and a closing balance below 0 in 719 for the roll-up.

inline constexpr int kSmallBusinessField = 805;  // 1 a small business taxpayer

// One row of the pool grid: description, class (LVP or LCP), undeducted cost
// or cost, adjustment, adjusted cost, assessable income use %, reduced cost
// of LVP, reduced cost of LCP, termination value, reduced termination value.
using TPoolRow = std::array<std::string, 10>;

// The computed columns of every row with a cost: a blank use becomes
// "100"; the reduced termination value; for LCP the adjusted and reduced
// cost, for LVP the reduced cost; other cells of the class's columns blank.
void CalculatePool(std::vector<TPoolRow>& rows);

// The pool's summary from its totals: O (1101), E (1103) and H (1104).
struct TPoolSummary {
  long double OpeningBalance = 0;   // 1105, the entered-zero marker
  long double TotalLvp = 0;         // 1106 = O + 1105
  long double LvpDepreciation = 0;  // 1107 = Round(1106 x 37.5%)
  long double LcpDepreciation = 0;  // 1108 = Round(E x 18.75%)
  long double Deduction = 0;        // 1109 = 1107 + 1108, also 725
  long double Closing = 0;          // 1110: above 0, else the marker
  long double Assessable = 0;       // 719: how far the closing balance falls below 0
};
TPoolSummary SummarisePool(long double reducedLvp, long double reducedLcp, long double reducedTermination);

// The depreciation kinds in the order the pools are looked at: 10, 11, 12,
// then 180 to 199.
std::vector<int> DepreciationKinds();

// Whether any pool of the return holds a value: instance 1 of each kind
// whose set has instances, fields 1101 to 1110 above 0.
bool PoolValuesEntered();

// A small business taxpayer has no pool: the election becomes 2 and every
// pool worksheet loses its grid, totals and results (1100 to 1110, 719,
// 725); the instance stays, and the kind is rolled up again.
void RemoveLowValuePools();

// A date typed as dd/mm/yyyy; false for a blank text or one that does not
// read as a date.
bool ReadDateText(const std::string& text, double& date);
// A date edit's text holds a date (neither empty nor the blank mask).
bool DateTextEntered(const std::string& text);

// The whole-dollar rounding of the worksheet: to the nearest, halves to even.
long double RoundDollars(long double value);
// A field's amount as the block's pages show it: "$" and whole dollars
// (RoundDollars) with thousands separators.
std::string FieldDollarsText(int field);

}  // namespace depreciation
