#include "program/capitalgains/cgtworksheet.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "platform/rtl/classes.h"
#include "program/capitalgains/cgtdates.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/taxestimate.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/shell/datetext.h"

const char* const CgtNoResultMessage = "You have no gain or loss in respect of this CGT event";
const char* const CgtDisregardedMessage = "This gain or loss is disregarded this year";
const char* const CgtExemptMessage = "This gain is exempt as it qualifies for the 15 year active asset exemption";
const char* const CgtConcessionMessage =
    "This gain may qualify for a small business concession. You will asked about this later in the interview.";
const char* const CgtDeferralMessage =
    "You will be able to choose if you want this gain or loss included this year or deferred to another year";
const char* const CgtChooseMethodMessage =
    "Later in the interview you will be required to choose between the indexed and discount gain";

namespace {

using cgt::DateOf;

// Fields of the asset worksheet read here.
constexpr int kRollOverNoField = 721;
constexpr int kRollOverChoiceField = 723;
constexpr int kOpeningCostFields[] = {734, 735, 736};  // indexed, non-indexed, reduced
constexpr int kProceedsField = 742;
constexpr int kDisposedPercentageField = 743;
constexpr int kDaysNotExemptField = 744;
constexpr int kTotalDaysField = 745;
constexpr int kAdjustedDateField = 1151;
constexpr int kAdjustedFields[] = {1153, 1152, 1154};  // indexed, non-indexed, reduced
constexpr int kTransferredGainFields[] = {1157, 1155, 1159};

// Fields the calculation writes itself.
constexpr int kColumnTotalFields[] = {1106, 1107, 1108};
constexpr int kMessage1Field = 1142;
constexpr int kMessage2Field = 1143;

// The event index number when the event has no date.
constexpr long double kUndatedEventCpi = 123.4L;

// The index of the non-indexed, indexed and reduced amounts in the arrays.
enum { kNonIndexed, kIndexed, kReduced };

long double ValueOfText(const std::string& text) { return StrToFloatDef(Trim(text), 0); }

long double Round(long double value) { return RoundNearest(value); }

// A calculation grid amount, and its factor.
std::string Fixed(long double value) { return FormatFixed(10, 2, value); }
std::string FixedFactor(long double value) { return FormatFixed(10, 3, value); }

// An asset register amount; a text that does not read stays empty.
std::string RegisterAmount(const std::string& text) {
  long double value = 0;
  if (!TryStrToFloat(Trim(text), value)) return {};
  return FormatFloat("0.00", value);
}

std::string RowCell(const TStrings* list, int row, int cell) {
  const int index = row * cgt::kElementCells + cell;
  return list != nullptr && index < list->Count() ? list->Strings(index) : std::string();
}

std::string TwoCharCode(const std::string& text) { return Trim(text.substr(0, 2)); }

// The index number of an element's date; the event's when the date does not
// read.
long double ElementCpi(TDateTime date, long double eventCpi) { return date == 0 ? eventCpi : CpiForDate(date); }

// The indexation factor of an element: the event's index number over the
// element's (1 when a quarter has none, as CpiFactor gives), raised to 1 and
// cut to 3 decimals by its "0.000" text.
long double IndexFactor(TDateTime event, long double eventCpi, TDateTime element, long double elementCpi) {
  long double factor = 1;
  if (event != 0 && element != 0)
    factor = CpiFactor(event, element);
  else if (eventCpi != 0 && elementCpi != 0)
    factor = eventCpi / elementCpi;
  factor = std::max<long double>(1, factor);
  return StrToFloatDef(FormatFloat("0.000", factor), 1);
}

// The sum of a column as the grid totals its texts: blanks and other
// characters than the digits, "-" and the decimal separator left out, and
// the entered-zero marker when the sum is 0 over a shown zero.
long double ColumnTotal(const std::vector<TCgtGridRow>& rows, int col) {
  const TCharSet amount = AmountChars();
  long double sum = 0;
  bool zeroShown = false;
  for (const TCgtGridRow& row : rows) {
    const std::string text = FilterChars(row[col], amount);
    if (text.empty()) continue;
    if (text == "0" || text == "0.00") {
      zeroShown = true;
      continue;
    }
    long double value = 0;
    if (TryStrToFloat(text, value)) sum += value;
  }
  return sum == 0 && zeroShown ? EnteredZero : sum;
}

class TCalculation {
 public:
  TCgtWorksheet Run() {
    AssetType();
    BaseDate();
    Event();
    OpeningRows();
    Barred();
    EventFigures();
    FillAssetRegister();
    FillCalculationGrid();
    CostBases();
    PartDisposal();
    GainsAndLoss();
    BarredMethods();
    Messages();
    return w_;
  }

 private:
  // 1. The asset type code and the two radio groups.
  void AssetType() {
    const std::string& code = w_.AssetCode = TwoCharCode(GetFieldStr(cgt::kAssetTypeField));
    auto any = [&code](std::initializer_list<std::string_view> codes) {
      return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (any({"UA", "SA", "RA", "G", "OA"})) w_.ActiveIndex = 0;
    if (any({"UN", "SN", "RN", "A", "P", "ON"})) w_.ActiveIndex = 1;
    if (any({"UA", "UN", "SA", "SN"})) w_.TypeIndex = 0;
    if (any({"RA", "RN"})) w_.TypeIndex = 1;
    if (any({"G", "P", "OA", "ON"})) w_.TypeIndex = 2;
    if (any({"A"})) w_.TypeIndex = 3;
  }

  // 2. The acquisition date of the asset rolled over into this one, else
  // this one's.
  void BaseDate() {
    const std::string rolledOver = GetFieldStr(cgt::kRolledOverAcquiredField);
    const std::string acquired = GetFieldStr(cgt::kAcquiredField);
    if (!DateTextEmpty(rolledOver))
      w_.BaseDateText = rolledOver;
    else if (!DateTextEmpty(acquired))
      w_.BaseDateText = acquired;
    w_.BaseDate = DateOf(w_.BaseDateText);
  }

  // 3. The event date is taken whenever field 739 reads; the proceeds, and
  // the mark that the instance has them, only when field 742 (an entered 0
  // included) is above 0.
  void Event() {
    w_.EventDate = DateOf(GetFieldStr(cgt::kEventDateField));
    const long double proceeds = GetFieldVal(kProceedsField, false);
    w_.HasProceeds = proceeds > 0;
    proceeds_ = w_.HasProceeds ? proceeds : 0;
  }

  // 4. The cost bases the calculation starts from: the ones the
  // non-assessable payments worksheet adjusted, else those of Section 2.
  void OpeningRows() {
    auto anyPositive = [](const int(&fields)[3]) {
      return std::any_of(std::begin(fields), std::end(fields), [](int f) { return GetFieldVal(f, false) > 0; });
    };
    section2_ = anyPositive(kOpeningCostFields);
    if (anyPositive(kAdjustedFields)) {
      opening_ = true;
      opening_date_ = GetFieldStr(kAdjustedDateField);
      for (int i = 0; i < 3; ++i) opening_amounts_[i] = GetFieldVal(kAdjustedFields[i], false);
      opening_texts_ = {"Adjusted cost base - indexed", "Adjusted cost base - discount/non-indexed",
                        "Adjusted reduced cost base"};
      register_texts_ = {"Adjusted Cost base - indexed", "Adjusted Cost base - discount/non-indexed",
                         "Adjusted Reduced cost base"};
      return;
    }
    if (!section2_) return;
    opening_ = true;
    opening_date_ = GetFieldStr(cgt::kCostBaseDateField);
    const std::string acquired = GetFieldStr(cgt::kAcquiredField);
    const TDateTime costBaseDate = DateOf(opening_date_), acquiredDate = DateOf(acquired);
    if (costBaseDate != 0 && acquiredDate != 0 && costBaseDate < acquiredDate) opening_date_ = acquired;
    for (int i = 0; i < 3; ++i) opening_amounts_[i] = GetFieldVal(kOpeningCostFields[i], false);
    opening_texts_ = register_texts_ = {"Cost base - indexed", "Cost base - discount/non-indexed", "Reduced cost base"};
  }

  // 5, 6. Indexation and the discount, each barred by the dates and answers
  // around 21/09/1999 (that day itself bars neither), and both when the
  // asset was not held for a completed year.
  void Barred() {
    const std::string rolledOver = GetFieldStr(cgt::kRolledOverAcquiredField);
    const bool noRolledOver = DateTextEmpty(rolledOver);
    const TDateTime frozen = cgt::IndexationFrozen();
    w_.IndexationBarred = (w_.BaseDate > frozen && noRolledOver) ||
                          (FieldChecked(cgt::kPreCgtAnswerField) && noRolledOver) || DateOf(rolledOver) > frozen ||
                          FieldChecked(cgt::kRolledOverAnswerField) || (section2_ && FieldEmpty(kOpeningCostFields[0]));
    w_.DiscountBarred = (w_.EventDate > 0 && w_.EventDate < frozen) || FieldChecked(cgt::kEventAnswerField) ||
                        (section2_ && FieldEmpty(kOpeningCostFields[1]));
    w_.HeldForYear = cgt::YearsHeld(w_.BaseDate, w_.EventDate) > 0;
    if (!w_.HeldForYear) w_.IndexationBarred = w_.DiscountBarred = true;
  }

  // 7. The event's figures.
  void EventFigures() {
    if (w_.EventDate != 0) w_.EventDateText = cgt::DateText(w_.EventDate);
    w_.EventCpi = w_.EventDate != 0 ? CpiForDate(w_.EventDate) : kUndatedEventCpi;
    if (proceeds_ > 0) w_.CapitalProceeds = Round(proceeds_);
    w_.PercentageDisposed = GetFieldVal(kDisposedPercentageField, false);
    w_.DaysNotExempt = Round(GetFieldVal(kDaysNotExemptField, false));
    w_.TotalDays = Round(GetFieldVal(kTotalDaysField, false));
    w_.NonAssessableAdjustments.fill(EnteredZero);
  }

  // Whether a cost element counts: after the date of the adjusted cost
  // bases, which hold the earlier ones; without that date, unless the asset
  // was acquired after it was incurred.
  bool TakeElement(const std::string& incurred) const {
    const std::string adjusted = GetFieldStr(kAdjustedDateField);
    if (!DateTextEmpty(adjusted)) return DateOf(incurred) > DateOf(adjusted);
    return !(w_.BaseDate > DateOf(incurred));
  }

  // The cost elements taken, in list order: (row of field 737, code).
  template <class Visit>
  void ForEachElement(Visit visit) const {
    const TStringList* list = GetFieldLst(cgt::kElementsField);
    const int rows = list == nullptr ? 0 : list->Count() / cgt::kElementCells;
    for (int r = 0; r < rows; ++r) {
      const std::string element = RowCell(list, r, 0);
      if (Trim(element).empty() || !TakeElement(RowCell(list, r, 1))) continue;
      visit(list, r, TwoCharCode(element));
    }
  }

  // 14. The asset register.
  void FillAssetRegister() {
    static const char* const codes[] = {"1A", "1B", "1C"};
    for (int i = 0; opening_ && i < 3; ++i) {
      TCgtGridRow row(kRegisterCols);
      row[kRegRelevantDateCol] = opening_date_;
      row[kRegTextCol] = register_texts_[i];
      row[kRegElementCol] = codes[i];
      row[kRegAmountCol] = FormatFloat("0.00", opening_amounts_[i]);
      w_.RegisterRows.push_back(row);
    }
    ForEachElement([this](const TStringList* list, int r, const std::string& code) {
      TCgtGridRow row(kRegisterCols);
      row[kRegRelevantDateCol] = RowCell(list, r, 1);
      row[kRegPaidCol] = RowCell(list, r, 2);
      row[kRegTextCol] = RowCell(list, r, 3);
      row[kRegElementCol] = code;
      row[kRegAmountCol] = RegisterAmount(RowCell(list, r, 4));
      const std::string excluded = RegisterAmount(RowCell(list, r, 5));
      if (code != "3B" && code != "6R") row[kRegCostBaseAdjCol] = excluded;
      if (code != "3A" && code != "6C") row[kRegReducedAdjCol] = excluded;
      row[kRegCommentsCol] = RowCell(list, r, 7);
      w_.RegisterRows.push_back(row);
    });
    if (GetFieldVal(kProceedsField, false) > 0) {
      TCgtGridRow row(kRegisterCols);
      row[kRegEventDateCol] = row[kRegRelevantDateCol] = GetFieldStr(cgt::kEventDateField);
      row[kRegTextCol] = "Capital proceeds";
      row[kRegElementCol] = row[kRegEventCol] = 'O';
      row[kRegAmountCol] = FormatFloat("0.00", GetFieldVal(kProceedsField, false));
      if (FieldChecked(kRollOverNoField))
        row[kRegDeferredCol] = 'N';
      else if (FieldChecked(cgt::kRollOverAutomaticField))
        row[kRegDeferredCol] = 'Y';
      else if (FieldChecked(kRollOverChoiceField))
        row[kRegDeferredCol] = 'C';
      w_.RegisterRows.push_back(row);
    }
  }

  // 8. The calculation grid.
  void FillCalculationGrid() {
    if (opening_) OpeningCalculationRows();
    ForEachElement([this](const TStringList* list, int r, const std::string& code) { ElementRow(list, r, code); });
    for (int i = 0; i < 3; ++i)
      w_.ColumnTotals[i] = ColumnTotal(w_.CalcRows, i == 0 ? kCalcNetCol : i == 1 ? kCalcCostBaseCol : kCalcReducedCol);
  }

  void OpeningCalculationRows() {
    const TDateTime date = DateOf(opening_date_);
    TCgtGridRow indexed(kCalcCols);
    const long double amount = opening_amounts_[0];
    indexed[kCalcDateCol] = opening_date_;
    indexed[kCalcTextCol] = opening_texts_[0];
    indexed[kCalcAmountCol] = Fixed(amount);
    indexed[kCalcIndexedAmountCol] = Fixed(amount);
    indexed[kCalcEventCpiCol] = Fixed(w_.EventCpi);
    long double elementCpi = 100, factor = 1;
    if (w_.HeldForYear) {
      elementCpi = ElementCpi(date, w_.EventCpi);
      factor = IndexFactor(w_.EventDate, w_.EventCpi, date, elementCpi);
    }
    indexed[kCalcElementCpiCol] = Fixed(elementCpi);
    indexed[kCalcFactorCol] = FixedFactor(factor);
    indexed[kCalcCostBaseCol] = Fixed(amount * factor);
    w_.CalcRows.push_back(indexed);

    TCgtGridRow nonIndexed(kCalcCols);
    nonIndexed[kCalcDateCol] = opening_date_;
    nonIndexed[kCalcTextCol] = opening_texts_[1];
    nonIndexed[kCalcAmountCol] = Fixed(opening_amounts_[1]);
    nonIndexed[kCalcNetCol] = Fixed(opening_amounts_[1]);
    w_.CalcRows.push_back(nonIndexed);

    TCgtGridRow reduced(kCalcCols);
    reduced[kCalcDateCol] = opening_date_;
    reduced[kCalcTextCol] = opening_texts_[2];
    reduced[kCalcAmountCol] = Fixed(opening_amounts_[2]);
    reduced[kCalcReducedCol] = Fixed(opening_amounts_[2]);
    w_.CalcRows.push_back(reduced);
  }

  // The balancing adjustments are whole dollars, as their edits hold them.
  void AddAdjustment(int which, long double net) {
    w_.BalancingAdjustments[which] = Round(w_.BalancingAdjustments[which] + net);
  }

  void ElementRow(const TStringList* list, int r, const std::string& code) {
    const std::string incurred = RowCell(list, r, 1);
    const long double amount = ValueOfText(RowCell(list, r, 4));
    const long double excluded = ValueOfText(RowCell(list, r, 5));
    const long double net = amount - excluded;
    if (code == "3B" || code == "6R") {
      AddAdjustment(kReduced, net);
      return;
    }
    if (code == "6C") {
      AddAdjustment(kNonIndexed, net);
      w_.BalancingAdjustments[kIndexed] = w_.BalancingAdjustments[kNonIndexed];
      return;
    }
    if (code == "3A" && (w_.AssetCode == "P" || w_.AssetCode == "A")) return;
    TCgtGridRow row(kCalcCols);
    row[kCalcDateCol] = incurred;
    row[kCalcTextCol] = RowCell(list, r, 3);
    row[kCalcAmountCol] = Fixed(amount);
    row[kCalcExcludedCol] = Fixed(excluded);
    row[kCalcNetCol] = Fixed(net);
    if (code == "3A") {
      row[kCalcCostBaseCol] = Fixed(net);
      w_.CalcRows.push_back(row);
      return;
    }
    const TDateTime date = DateOf(incurred);
    const long double elementCpi = ElementCpi(date, w_.EventCpi);
    const long double factor = IndexFactor(w_.EventDate, w_.EventCpi, date, elementCpi);
    const long double reducedExcluded = excluded;
    row[kCalcElementCpiCol] = Fixed(elementCpi);
    row[kCalcEventCpiCol] = Fixed(w_.EventCpi);
    row[kCalcFactorCol] = FixedFactor(factor);
    row[kCalcCostBaseCol] = Fixed(net * factor);
    row[kCalcReducedExcludedCol] = Fixed(reducedExcluded);
    row[kCalcReducedCol] = Fixed(amount - reducedExcluded);
    w_.CalcRows.push_back(row);
    if (code == "2B") {
      incidentals_[kNonIndexed] += net;
      incidentals_[kIndexed] += net * factor;
      incidentals_[kReduced] += amount - reducedExcluded;
    }
  }

  // 9. Cost bases from the adjustments and the column totals.
  void CostBases() {
    for (int i = 0; i < 3; ++i) {
      w_.CostBases[i] = Round(w_.BalancingAdjustments[i] + w_.ColumnTotals[i]);
      w_.AdjustedCostBases[i] = Round(w_.CostBases[i] - w_.NonAssessableAdjustments[i]);
    }
  }

  // 10. The cost bases of the part disposed of, and of the part kept.
  void PartDisposal() {
    const long double p = w_.PercentageDisposed;
    w_.PartDisposal = p != 0 && p != 100;
    long double costBase[3];
    for (int i = 0; i < 3; ++i) {
      const long double adjusted = w_.AdjustedCostBases[i];
      const long double part = adjusted - incidentals_[i];
      costBase[i] = w_.PartDisposal ? Round(p * part / 100 + incidentals_[i]) : Round(adjusted);
      if (w_.PartDisposal) w_.CarriedForward[i] = Round((100 - p) * part / 100);
    }
    w_.Indexed.CostBase = costBase[kIndexed];
    w_.Discount.CostBase = costBase[kNonIndexed];
    w_.Loss.CostBase = costBase[kReduced];
    w_.Other.CostBase = Round(w_.Discount.CostBase);
  }

  // Part of the days the home was not the main residence.
  long double MainResidence(long double amount) const {
    if (w_.DaysNotExempt >= 1 && w_.TotalDays >= 1) return Round(amount * w_.DaysNotExempt / w_.TotalDays);
    return amount;
  }

  static void Close(TCgtMethod& m) { m = TCgtMethod{0, 0, 0, true}; }

  // 11. Gains and the loss.
  void GainsAndLoss() {
    const long double proceeds = Round(w_.CapitalProceeds);
    const bool noEventDate = DateTextEmpty(GetFieldStr(cgt::kEventDateField));
    for (TCgtMethod* m : {&w_.Indexed, &w_.Discount, &w_.Other}) {
      m->Proceeds = proceeds;
      m->Gain = Round(proceeds - m->CostBase);
      if (m->Gain < 1) m->Gain = EnteredZero;
      m->Gain = MainResidence(m->Gain);
      if (noEventDate) Close(*m);
    }
    TCgtMethod& loss = w_.Loss;
    loss.Proceeds = proceeds;
    loss.Gain = Round(loss.CostBase - loss.Proceeds);
    if (loss.Gain == 0) loss.Gain = EnteredZero;
    loss.Gain = MainResidence(loss.Gain);
    if (w_.AssetCode == "P") loss.Gain = EnteredZero;
    if (noEventDate || loss.Gain < 0) Close(loss);
  }

  // 12. Only the methods open to the event keep their gains; the other
  // method keeps one only when both are barred.
  void BarredMethods() {
    if (w_.IndexationBarred)
      Close(w_.Indexed);
    else
      Close(w_.Other);
    if (w_.DiscountBarred)
      Close(w_.Discount);
    else
      Close(w_.Other);
  }

  // 13. The messages. Messages 2 and 5 speak of a gain or a loss and open on
  // either of at least 1; 3 and 4 need a gain of at least 1.
  void Messages() {
    const bool gain = w_.Indexed.Gain >= 1 || w_.Discount.Gain >= 1 || w_.Other.Gain >= 1;
    const bool result = gain || w_.Loss.Gain >= 1;
    const bool transferred = std::any_of(std::begin(kTransferredGainFields), std::end(kTransferredGainFields),
                                         [](int f) { return GetFieldVal(f, false) >= 1; });
    const bool active = IsActiveAssetCode(GetFieldStr(cgt::kAssetTypeField));
    if (!result && !transferred)
      w_.Message1 = CgtNoResultMessage;
    else if (result && FieldChecked(cgt::kRollOverAutomaticField))
      w_.Message1 = CgtDisregardedMessage;
    else if (gain && active && FieldChecked(cgt::kExemptField))
      w_.Message1 = CgtExemptMessage;
    else if (gain && active)
      w_.Message1 = CgtConcessionMessage;
    else if (result && FieldChecked(kRollOverChoiceField))
      w_.Message1 = CgtDeferralMessage;
    const bool inYear = w_.EventDate >= cgt::IncomeYearStart() && w_.EventDate <= cgt::IncomeYearEnd();
    if (inYear && w_.Indexed.Gain > EnteredZero && w_.Discount.Gain > EnteredZero) w_.Message2 = CgtChooseMethodMessage;
  }

  TCgtWorksheet w_;
  long double proceeds_ = 0;
  bool section2_ = false;  // any of fields 734-736 above 0
  // The opening rows: date, amounts (indexed, non-indexed, reduced) and the
  // texts of the two grids in that order.
  bool opening_ = false;
  std::string opening_date_;
  std::array<long double, 3> opening_amounts_{};
  std::array<const char*, 3> opening_texts_{};
  std::array<const char*, 3> register_texts_{};
  // The incidentals of the event (code 2B), non-indexed, indexed, reduced.
  std::array<long double, 3> incidentals_{};
};

// The record of the open worksheet instance whose text an area cell lends;
// null when the cell lends none.
TWorksheetRecord* LendingRecord(int field) {
  if (!AreaCellLent(field) || OpenWorksheetKind == 0) return nullptr;
  TWorksheetSet* set = WorksheetSet(OpenWorksheetKind);
  if (set == nullptr) return nullptr;
  const TFieldCell& cell = FieldStore[field - 1];
  for (const auto& record : *set)
    if (record->FieldId == field && record->Cell.Kind == cell.Kind &&
        std::memcmp(record->Cell.Value, cell.Value, sizeof cell.Value) == 0)
      return record.get();
  return nullptr;
}

// A message field as a long text, cleared when there is no message. An
// unchanged message stays as it is. A text that the open instance's record
// lends is replaced in the record too, so that the record never keeps a text
// the area has let go of, and the area lends the new one.
void SetMessageField(int field, const std::string& text) {
  const bool longText = FieldKind(field) == fkLongText;
  if (longText && GetFieldStr(field) == text) return;
  TWorksheetRecord* record = LendingRecord(field);
  if (AreaCellLent(field)) SetFieldKind(field, fkNone);  // the record's text stays the record's
  if (FieldKind(field) != fkLongText) {
    ClearField(field);
    SetFieldKind(field, fkLongText);
  }
  if (text.empty())
    ClearField(field);
  else
    SetFieldStr(field, text, false);
  if (record == nullptr) return;
  ClearCell(record->Cell);
  if (text.empty()) return;
  record->Cell = FieldStore[field - 1];
  SetAreaCellLent(field, true);
}

}  // namespace

TCgtWorksheet CalculateCgtWorksheet() { return TCalculation().Run(); }

void StoreCgtWorksheetFields(const TCgtWorksheet& worksheet) {
  for (int i = 0; i < 3; ++i) SetFieldVal(kColumnTotalFields[i], worksheet.ColumnTotals[i], false);
  SetMessageField(kMessage1Field, worksheet.Message1);
  SetMessageField(kMessage2Field, worksheet.Message2);
  if (worksheet.HasProceeds)
    SetFieldChecked(cgt::kHasProceedsField);
  else
    SetFieldUnchecked(cgt::kHasProceedsField);
}
