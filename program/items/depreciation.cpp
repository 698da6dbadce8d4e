// The depreciation worksheet block's calculations and the opener's duty.
#include "program/items/depreciation.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/worksheets.h"
#include "program/items/fields.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"

std::int32_t CurrentDepreciationKind = 0;

namespace depreciation {

namespace {

constexpr long double kEnteredZero = 0.0011L;

}  // namespace

bool IsDepreciationSetKind(int kind) { return (kind >= kWorkKind && kind <= kNonPrimaryKind) || IsRentalKind(kind); }

bool IsLowValuePoolRow(int kind, int index) { return IsDepreciationSetKind(kind) && index == 0; }

bool KeepsLowValuePool(int kind, int index) {
  if (!IsLowValuePoolRow(kind, index)) return false;
  MessageDlg("The low-value pool worksheet cannot be deleted.", mtInformation, TMsgDlgButtons{mbOK}, 0);
  return true;
}

bool ConfirmPropertyDelete(TFrameWnd& frame, int kind, int instance) {
  constexpr int kRentalPropertyKind = 4;
  constexpr int kPropertyKindField = 744;  // the depreciation kind of the property
  if (kind != kRentalPropertyKind) return true;
  frame.LoadWorksheetInstance(kRentalPropertyKind, instance);
  const long double depreciationKind = GetFieldVal(kPropertyKindField, false);
  CurrentDepreciationKind = static_cast<std::int32_t>(std::nearbyint(depreciationKind));
  frame.SaveWorksheetInstance(kRentalPropertyKind, instance);
  // Only a field that names a depreciation kind of a property can say which
  // set goes with it; any other value leaves every set alone.
  if (depreciationKind > kEnteredZero && IsRentalKind(CurrentDepreciationKind)) {
    if (MessageDlg("Depreciation worksheets may exist for this rental property. Are you sure you want to delete the "
                   "selected worksheet?",
                   mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes) {
      frame.OpenWorksheetAt(kRentalPropertyKind, instance);
      return false;
    }
    ClearField(WorksheetField(CurrentDepreciationKind));
  }
  frame.OpenWorksheetAt(kRentalPropertyKind, instance);
  return true;
}

bool DateTextEntered(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && t != "/  /";
}

bool ReadDateText(const std::string& text, TDateTime& date) { return ReadTypedDate(text, date); }

namespace {

bool ReadDate(const std::string& text, TDateTime& date) { return ReadDateText(text, date); }

TDateTime YearStart() { return EncodeDate(2000, 7, 1); }
TDateTime YearEnd() { return EncodeDate(2001, 6, 30); }

long double NotBelowZero(long double value) { return value < 0 ? 0 : value; }

}  // namespace

long double RoundDollars(long double value) { return std::nearbyint(value); }

std::string FieldDollarsText(int field) {
  const std::string dollars = FormatFloat("#,##0", RoundDollars(GetFieldVal(field, true)));
  return "$" + dollars;
}

// ------------------------------------------------------------ owners

bool IsRentalKind(int kind) { return kind >= kFirstRentalKind && kind <= kLastRentalKind; }

std::string KindCaption(int kind) {
  switch (kind) {
    case kWorkKind:
      return "Depreciation - Other Work Related Deductions";
    case kPrimaryKind:
      return "Depreciation - Business - Primary Production";
    case kNonPrimaryKind:
      return "Depreciation - Business - Non-Primary Production";
    default:
      return kind >= kFirstRentalKind ? "Depreciation - Rental Property" : "Depreciation";
  }
}

std::string KindQuestion(int kind) {
  if (kind == kWorkKind)
    return "Do you have any other Work Related Deduction Assets for which you are allowed to claim depreciation "
           "deductions?";
  if (kind == kPrimaryKind)
    return "Do you have any other Primary Production Business Assets for which you are allowed to claim depreciation "
           "deductions?";
  if (kind == kNonPrimaryKind)
    return "Do you have any other Non-Primary Production Business Assets for which you are allowed to claim "
           "depreciation deductions?";
  if (IsRentalKind(kind))
    return "Do you have any other assets for this rental property for which you are allowed to claim depreciation "
           "deductions?";
  return "Do you have any other assets for which you are allowed to claim depreciation deductions?";
}

bool RefuseManualFigures(TTaxEdit* manualEdit) {
  if (manualEdit == nullptr || manualEdit->ReadOnly || manualEdit->NumValue() <= 0) return false;
  ShowMessage(
      "Manual figures have beeen entered, unable to process Depreciation worksheet\r"
      "Please delete manual input.");
  return true;
}

bool EnterDepreciationBlock(TTaxEdit* manualEdit, int kind, int blockOffset) {
  if (RefuseManualFigures(manualEdit)) return false;
  CurrentDepreciationKind = kind;
  const long double election = GetFieldVal(kPoolElectionField, false);
  int step = blockOffset;
  if (election == 1)
    step += 1;
  else if (election == 2)
    step += 2;
  PostShowPage(PageIndexOf(CurSection, CurStep + step));
  return true;
}

void ShowBlockPage() {
  FrameWnd->BtnCancel->Hide();
  FrameWnd->BtnPrev->Hide();
  FrameWnd->RecordHistory = false;
}

// ------------------------------------------------------------ one asset

long double RateForLife(long double life, bool diminishingValue) {
  if (life == kEnteredZero) life = 1;
  if (life <= 0) return 0;
  const long double rate = std::round((diminishingValue ? 150.0L : 100.0L) / life * 100.0L) / 100.0L;
  return std::min(rate, 100.0L);
}

TInputState ApplyInputRules(TAssetValues& v) {
  TInputState state;
  // Private use leaves no room for an adjustment to the cost.
  if (v.PrivateUse > 0) {
    v.AdjustmentDetails.clear();
    v.AdjustmentDate.clear();
    v.Adjustment = 0;
    state.AdjustmentEnabled = false;
  }
  // Immediate write-off of a cost of up to 300.
  if (v.Cost > 0 && v.Cost < 301 && v.EffectiveLife == 0 && v.Rate == 0) v.EffectiveLife = 1;
  TDateTime acquired = 0;
  const bool hasAcquired = ReadDate(v.Acquired, acquired);
  if (hasAcquired) {
    if (acquired <= EncodeDate(1999, 9, 20)) {
      state.LifeEnabled = false;
      v.EffectiveLife = 0;
    }
  }
  if (v.EffectiveLife > 0) {
    v.Rate = RateForLife(v.EffectiveLife, v.DiminishingValue);
    state.RateEnabled = false;
  }
  state.NewLifeEnabled = v.EffectiveLife > 0;
  if (hasAcquired && acquired >= YearStart() && acquired <= YearEnd()) {
    const long double amount = NotBelowZero(v.Cost - v.Adjustment);
    v.OpeningValue = amount;
    v.OpeningCost = amount;
    state.OpeningReadOnly = true;
  }
  return state;
}

TAssetResult Recalculate(const TAssetValues& v) {
  TAssetResult r;
  r.Amount = NotBelowZero(v.Cost - v.Adjustment);
  r.Rate = v.EffectiveLife > 0 ? RateForLife(v.EffectiveLife, v.DiminishingValue) : v.Rate;

  TDateTime acquired = 0;
  TDateTime adjusted = 0;
  TDateTime disposed = 0;
  const bool hasAcquired = ReadDate(v.Acquired, acquired);
  const bool hasAdjusted = ReadDate(v.AdjustmentDate, adjusted);
  const bool hasDisposed = ReadDate(v.Disposed, disposed);

  // An adjustment after the start of the year to an asset held before it.
  const long double adj =
      hasAcquired && hasAdjusted && adjusted > YearStart() && acquired < YearStart() ? v.Adjustment : 0;

  r.Disposed = hasDisposed && disposed >= YearStart() && disposed <= YearEnd();
  const TDateTime end = r.Disposed ? disposed : YearEnd();
  TDateTime start = YearStart();
  if (hasAcquired && acquired > YearEnd())
    start = YearEnd() + 1;
  else if (hasAcquired && acquired >= YearStart())
    start = acquired;
  if (start > end) start = end + 1;
  r.DaysHeld = std::clamp(static_cast<int>(std::lround(end - start)) + 1, 0, items::kYearDays);

  if (!(v.OpeningCost > 0) || !(v.OpeningValue > 0)) return r;

  const long double share = static_cast<long double>(r.DaysHeld) / items::kYearDays;
  const bool whole = RoundDollars(r.Rate) == 100;
  long double closingValue = 0;
  long double closingCost = 0;
  if (v.PrimeCost) {
    long double dep = whole ? r.Amount : RoundDollars(r.Rate * r.Amount / 100 * share);
    dep = std::min(dep, v.OpeningCost);
    const long double ded = std::min(RoundDollars((100 - v.PrivateUse) * dep / 100), v.OpeningValue);
    closingValue = NotBelowZero(v.OpeningValue - ded);
    closingCost = NotBelowZero(v.OpeningCost - dep);
    r.PrimeCostAmount = dep;
    r.Deductible = ded;
  } else if (v.DiminishingValue) {
    const long double dep = whole ? v.OpeningCost - adj : RoundDollars((v.OpeningCost - adj) * r.Rate / 100 * share);
    const long double ded = RoundDollars((100 - v.PrivateUse) * dep / 100);
    closingValue = NotBelowZero(v.OpeningValue - adj - ded);
    closingCost = NotBelowZero(v.OpeningCost - adj - dep);
    r.DiminishingAmount = dep;
    r.Deductible = ded;
  }

  if (!r.Disposed) {
    r.ClosingValue = closingValue == 0 ? kEnteredZero : closingValue;
    r.ClosingCost = closingCost == 0 ? kEnteredZero : closingCost;
    return r;
  }

  // Balancing adjustments of a disposal.
  const long double t = v.Termination;
  const long double c = v.Cost;
  const long double w = closingValue;
  const long double u = closingCost;
  long double adjustment = 0;
  if (t > w) {
    adjustment = std::min(t, c) - w;
  } else if (u > t && w > t && c != u) {
    // With the cost equal to the closing undeducted cost there is no
    // depreciation to take back: the adjustment stays 0.
    adjustment = RoundDollars((c - w) / (c - u) * (t - u));
  }
  const long double further = t > c ? t - (w + adjustment) : 0;

  if (adjustment > 0) {
    r.Assessable = adjustment;
    r.OffsetEnabled = true;
  } else {
    r.DeductibleAdjustment = -adjustment;
    r.FurtherDeductibleEnabled = true;
  }
  if (further > 0) {
    r.FurtherAssessable = further;
    r.ExclusionEnabled = true;
    if (v.NotExcluded) r.FurtherCounted = further;
  }
  return r;
}

// ------------------------------------------------------------ indexation

TCostRow CostRow(const std::string& acquired, long double cost) {
  TCostRow row;
  row[0] = acquired;
  row[1] = "Cost for depreciation";
  row[2] = FormatFloat("###0.00", cost);
  return row;
}

namespace {

// A cell as a number: blank or unreadable cells count 0.
long double CellNumber(const std::string& cell) {
  std::string digits;
  for (const char c : cell)
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
  if (digits.empty()) return 0;
  char* end = nullptr;
  const long double value = std::strtold(digits.c_str(), &end);
  return end == digits.c_str() ? 0 : value;
}

std::string Fixed(long double value, int decimals) {
  std::string text = FloatToStrF(value, ffFixed, 18, decimals);
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

}  // namespace

void IndexCostElements(std::vector<TCostRow>& rows, const std::string& disposed) {
  TDateTime disposal = 0;
  const bool hasDisposal = ReadDate(disposed, disposal);
  const long double cpiAtDisposal = hasDisposal ? CpiForDate(disposal) : kUnreadableDateCpi;
  for (TCostRow& row : rows) {
    const std::string date = Trim(row[0]);
    if (date.empty() || date == "/  /") continue;
    TDateTime incurred = 0;
    const bool hasIncurred = ReadDate(date, incurred);
    const long double cpiIncurred = hasIncurred ? CpiForDate(incurred) : kUnreadableDateCpi;
    long double factor = hasIncurred && hasDisposal ? CpiFactor(disposal, incurred) : cpiAtDisposal / cpiIncurred;
    if (factor < 1) factor = 1;
    factor = std::round(factor * 1000) / 1000;
    const long double amount = CellNumber(row[2]);
    const long double excluded = std::min(CellNumber(row[3]), amount);
    const long double indexed = RoundDollars((amount - excluded) * factor);
    row[4] = Fixed(cpiIncurred, 2);
    row[5] = Fixed(factor, 3);
    row[6] = Fixed(indexed, 2);
  }
}

// ------------------------------------------------------------ low-value pool

namespace {

std::string Whole(long double value) { return FloatToStrF(value, ffFixed, 18, 0); }

}  // namespace

void CalculatePool(std::vector<TPoolRow>& rows) {
  for (TPoolRow& row : rows) {
    if (Trim(row[2]).empty()) continue;
    const long double cost = CellNumber(row[2]);
    if (Trim(row[5]).empty()) row[5] = "100";
    const long double use = CellNumber(row[5]);
    const long double termination = CellNumber(row[8]);
    row[9] = Whole(RoundDollars(termination * use / 100));
    const std::string cls = Trim(row[1]);
    if (cls == "LCP") {
      const long double adj = CellNumber(row[3]);
      row[4] = Whole(cost - adj);
      row[7] = Whole(RoundDollars((cost - adj) * use / 100));
      row[6].clear();
    } else if (cls == "LVP") {
      row[3].clear();
      row[4].clear();
      row[6] = Whole(RoundDollars(cost * use / 100));
      row[7].clear();
    } else {
      for (int col : {3, 4, 6, 7}) row[col].clear();
    }
  }
}

TPoolSummary SummarisePool(long double o, long double e, long double h) {
  TPoolSummary s;
  s.OpeningBalance = kEnteredZero;
  s.TotalLvp = o + kEnteredZero;
  s.LvpDepreciation = RoundDollars(s.TotalLvp * 0.375L);
  s.LcpDepreciation = RoundDollars(e * 0.1875L);
  s.Deduction = s.LvpDepreciation + s.LcpDepreciation;
  const long double p = s.TotalLvp + e - s.Deduction - h;
  if (p > 0) {
    s.Closing = p;
  } else {
    s.Closing = kEnteredZero;
    s.Assessable = -p;
  }
  return s;
}

std::vector<int> DepreciationKinds() {
  std::vector<int> kinds = {kWorkKind, kPrimaryKind, kNonPrimaryKind};
  for (int kind = kFirstRentalKind; kind <= kLastRentalKind; ++kind) kinds.push_back(kind);
  return kinds;
}

bool PoolValuesEntered() {
  for (int kind : DepreciationKinds()) {
    if (!WorksheetHasInstances(kind)) continue;
    FrameWnd->LoadWorksheetInstance(kind, 1);
    bool found = false;
    for (int id = 1101; id <= 1110 && !found; ++id) found = GetFieldVal(id, false) > 0;
    FrameWnd->SaveWorksheetInstance(kind, 1);
    if (found) return true;
  }
  return false;
}

void RemoveLowValuePools() {
  SetFieldVal(kPoolElectionField, 2, false);
  for (int kind : DepreciationKinds()) {
    if (!WorksheetHasInstances(kind)) continue;
    FrameWnd->LoadWorksheetInstance(kind, 1);
    for (int id = 1100; id <= 1110; ++id) ClearField(id);
    ClearField(719);
    ClearField(725);
    FrameWnd->SaveWorksheetInstance(kind, 1);
    RollUpWorksheets(kind);
  }
}

// ------------------------------------------------------------ the schedule

namespace {

constexpr const char* kMotorVehicles = "Motor vehicles";

long double Val(int id) { return GetFieldVal(id, false); }
long double Trunc(long double value) { return std::trunc(value); }

bool InIncomeYear(const std::string& text) {
  TDateTime date = 0;
  return ReadDateText(text, date) && date >= YearStart() && date <= YearEnd();
}

// Runs the visit over each instance of the kind, loaded into the
// current-record area, and empties the area again.
template <class Visit>
void ForEachInstance(int kind, Visit visit) {
  const TWorksheetIndex index(WorksheetSet(kind));
  for (int n = 1; n <= index.Instances(); ++n) {
    LoadWorksheetValues(index, n);
    visit(n);
    DiscardWorksheetValues();
  }
}

void TickOneOf(int yes, int no, bool tickYes) {
  SetFieldChecked(tickYes ? yes : no);
  SetFieldUnchecked(tickYes ? no : yes);
}

}  // namespace

void BuildDepreciationSchedule() {
  // 1.
  const bool required = Val(items::kItem14Depreciation) > 1000 && Val(kSmallBusinessField) != 1;
  const bool inUse = PrimaryDepreciationEntered || NonPrimaryDepreciationEntered;
  // 2. Part A and the business items' purchases and sales, from the business sets.
  long double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, sold = 0;
  if (inUse) {
    for (int kind : {kPrimaryKind, kNonPrimaryKind}) {
      ForEachInstance(kind, [&](int) {
        if (InIncomeYear(GetFieldStr(711))) {
          const std::string lifeText = Trim(GetFieldStr(1120));
          const long double life = lifeText.empty() ? 0 : std::strtold(lifeText.c_str(), nullptr);
          const bool hasLife = life > 0.00011L;
          const long double cost = Val(746);
          if (GetFieldStr(1116) != kMotorVehicles) {
            (cost >= 1000 ? a2 : a1) += cost;
            if (hasLife) a4 += cost;
          } else {
            a3 += cost;
            if (hasLife) a5 += cost;
          }
        }
        if (InIncomeYear(GetFieldStr(717))) {
          const long double a = Trunc(Val(719) + Val(1121) - Val(1123));
          if (a > 0) {
            sold += Val(718) - a;
          } else {
            const long double b = Trunc(Val(1122) + Val(720));
            if (b > 0) sold += Val(718) + b;
          }
        }
      });
      if (a1 > kEnteredZero || a2 > kEnteredZero || a3 > kEnteredZero)
        for (long double* sum : {&a1, &a2, &a3})
          if (*sum == 0) *sum = kEnteredZero;
      SetFieldVal(370, Trunc(a1 + a2 + a3), false);
      SetFieldVal(371, sold, false);
    }
  }
  // 4. Not required: no schedule. Typed by hand: left as it is.
  if (!required) {
    ClearField(WorksheetField(items::kDepreciationKind));
    return;
  }
  if (!inUse) return;
  // 3. Part B from every depreciation set.
  long double assessable = 0, deductible = 0, primeCost = 0, dimValue = 0, closing = 0;
  long double newPool = 0, existingPool = 0, poolClosing = 0, lifeOther = 0, lifeMotor = 0;
  const bool pooled = Val(kPoolElectionField) == 1;
  for (int kind : DepreciationKinds()) {
    ForEachInstance(kind, [&](int n) {
      assessable += Val(719) + Val(1121) - Val(1123);
      deductible += Val(1122) + Val(720);
      if (FieldChecked(745))
        primeCost += Val(725);
      else if (FieldChecked(1115))
        dimValue += Val(725);
      closing += Trunc(Val(726));
      if (n == 1 && pooled) {
        newPool += Val(1102);
        existingPool += Val(1101);
        poolClosing += Val(1110);
      }
      if (GetFieldRounded(1119) == 1) (GetFieldStr(1116) != kMotorVehicles ? lifeOther : lifeMotor) += Val(716);
    });
  }
  FrameWnd->LoadWorksheetInstance(items::kDepreciationKind, 1);
  for (int id = 711; id <= 733; ++id) ClearField(id);
  SetFieldStr(710, "Depreciation schedule 2001", false);
  SetFieldVal(711, a1, false);
  SetFieldVal(712, a2, false);
  SetFieldVal(713, a3, false);
  if (a4 > 0 || a5 > 0)
    TickOneOf(715, 714, true);
  else if (a1 > 0 || a2 > 0 || a3 > 0)
    TickOneOf(715, 714, false);
  SetFieldVal(716, a4, false);
  SetFieldVal(717, a5, false);
  SetFieldVal(718, assessable, false);
  SetFieldVal(719, deductible, false);
  SetFieldVal(720, primeCost, false);
  SetFieldVal(721, dimValue, false);
  SetFieldVal(722, closing, false);
  const long double smallBusiness = Val(kSmallBusinessField);
  if (smallBusiness == 1 || smallBusiness == 2) TickOneOf(724, 723, smallBusiness == 1);
  SetFieldVal(727, newPool, false);
  SetFieldVal(728, existingPool, false);
  SetFieldVal(729, poolClosing, false);
  TickOneOf(731, 730, lifeOther > 0 || lifeMotor > 0);
  SetFieldVal(732, lifeOther, false);
  SetFieldVal(733, lifeMotor, false);
  FrameWnd->SaveWorksheetInstance(items::kDepreciationKind, 1);
}

}  // namespace depreciation
