#include "program/familybenefit/maintenance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

constexpr long double kIncomeFreeArea = 28200;
constexpr long double kPerYoungDependant = 6850;  // under 13
constexpr long double kPerOlderDependant = 9551;  // 13 to 15
constexpr long double kHigherThreshold = 70000;
constexpr long double kPerEligibleDependant = 3000;

// The spouses whose missing-income message has shown in the outermost scope.
int scopeDepth = 0;
std::set<int> warnedSpouses;

// A list cell of a table row, as the row holds it; an empty list when the
// row has none.
const TStrings* RowList(int kind, int index, int fieldId) {
  static const TStringList empty;
  const TStringList* list = WorksheetListCell(kind, index, fieldId);
  return list != nullptr ? list : &empty;
}

void AddDay(std::vector<int>& dates, int day) {
  if (std::find(dates.begin(), dates.end(), day) == dates.end()) dates.push_back(day);
}

void AddInsideYear(std::vector<int>& dates, int day) {
  if (day >= kYearStart && day <= kYearEnd) AddDay(dates, day);
}

// The indexes of a list of "index=name" items.
std::vector<int> Indexes(const TStrings* list) {
  std::vector<int> indexes;
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    const std::string& item = list->Strings(i);
    indexes.push_back(StrToIntDef(item.substr(0, item.find('=')), -1));
  }
  return indexes;
}

bool IsStartEvent(const std::string& event) {
  for (const char* start : {kStartEducation, kStartPension, kStartAbsence, kStartResidence, kCareChange, kStartScheme})
    if (event == start) return true;
  return false;
}

// A maintenance row whose payer is item `payer`: its first and last day and
// its amount a day (a capitalised row's value by its percentage, spread over
// its days); false when one of them cannot be read or the row ends before it
// starts (it applies on no day).
bool ReadMaintenanceRow(const TStrings* rows, int payer, bool capitalised, int& start, int& end, long double& daily) {
  if (!ListItemDay(rows, payer + 1, start) || !ListItemDay(rows, payer + 2, end) || start > end) return false;
  long double amount = 0, percentage = 0;
  if (!ListItemNumber(rows, payer + 3, amount)) return false;
  if (capitalised) {
    if (!ListItemNumber(rows, payer + 4, percentage)) return false;
    amount = percentage / 100 * amount;
  }
  daily = amount / std::nearbyint(static_cast<long double>(end - start + 1));
  return true;
}

// The rows of a maintenance list that apply on the day: `first` is the item
// of the row's payer, which the start, end and amount (or value and
// percentage) follow. f(first item of the row, daily amount).
template <class F>
void ForEachApplyingRow(const TStrings* rows, int width, int first, bool capitalised, int day, F f) {
  for (int i = 0; rows != nullptr && i + width <= rows->Count(); i += width) {
    int start = 0, end = 0;
    long double daily = 0;
    if (!ReadMaintenanceRow(rows, i + first, capitalised, start, end, daily)) continue;
    if (start > day || end < day) continue;
    f(i, daily);
  }
}

// The recipient that a dependant's maintenance row names.
std::int32_t RecipientOf(const std::string& name) {
  const std::string lower = LowerCase(name);
  if (lower == "you" || lower == "the taxpayer") return 0;
  return FindSpouseByName(name) + 1;
}

// The payers renumbered from 1 within each recipient, recipients in the order
// of their first entry, payers in the order of their first entry.
void Renumber(TPayerArray& payers) {
  std::vector<std::int32_t> recipients;
  for (const auto& entry : payers)
    if (std::find(recipients.begin(), recipients.end(), entry.Recipient) == recipients.end())
      recipients.push_back(entry.Recipient);
  for (std::int32_t recipient : recipients) {
    std::map<std::int32_t, std::int32_t> numbers;
    for (auto& entry : payers) {
      if (entry.Recipient != recipient) continue;
      const auto found = numbers.find(entry.Payer);
      const std::int32_t number =
          found != numbers.end() ? found->second : numbers.emplace(entry.Payer, numbers.size() + 1).first->second;
      entry.Payer = number;
    }
  }
}

}  // namespace

TIncomeMessageScope::TIncomeMessageScope() {
  if (scopeDepth++ == 0) warnedSpouses.clear();
}

TIncomeMessageScope::~TIncomeMessageScope() {
  if (--scopeDepth == 0) warnedSpouses.clear();
}

// --- Incomes and thresholds ----------------------------------------------------------------

long double ClaimantIncome() {
  long double income = GetFieldVal(kTaxpayerTaxableIncome, true) + GetFieldVal(kTaxFreePensionsField, true) +
                       0.51L * GetFieldVal(126, true) + GetFieldVal(1247, true) - 0.5L * GetFieldVal(1248, true);
  const long double loss = GetFieldVal(199, true);
  if (loss < 0) income -= loss;
  return income;
}

long double SpouseIncome(int index) {
  bool missing = false;
  auto part = [&](int field) {
    const Variant v = GetWorksheetField(kSpouseKind, index, field);
    missing = missing || v.IsNull();
    return v.AsNumber();
  };
  const long double income = part(717) + part(718) + part(719) + part(720) + part(721) - 0.5L * part(722);
  if (missing && (scopeDepth == 0 || warnedSpouses.insert(index).second))
    ShowErrorBox("You have not entered some of the income details required for " +
                 GetWorksheetField(kSpouseKind, index, kNameField).AsText() +
                 " please complete this data entry by going to \"Spouse Details\" from the navigation panel at a later "
                 "stage.");
  return income;
}

long double FamilyIncome(int day) {
  const int spouse = SpouseOn(day);
  return ClaimantIncome() + (spouse >= 0 ? SpouseIncome(spouse) : 0);
}

long double BaseRateThreshold(int day) {
  int young = 0, older = 0;
  for (int i = 0, rowCount = TableRowCount(kDependantKind); i < rowCount; ++i) {
    int age = 0;
    if (!DependantAgeOn(i, day, age)) continue;
    if (age > 15 || !DependantEligibleOn(i, kMaintenanceTest, day)) continue;
    if (age < 13)
      ++young;
    else
      ++older;
  }
  if (young + older == 0) return 0;
  return kIncomeFreeArea + kPerYoungDependant * young + kPerOlderDependant * older;
}

long double HigherIncomeThreshold(int day) {
  int n = 0;
  for (int i = 0, rowCount = TableRowCount(kDependantKind); i < rowCount; ++i)
    if (DependantEligibleOn(i, kThresholdTest, day)) ++n;
  return n > 0 ? kHigherThreshold + kPerEligibleDependant * n : 0;
}

bool FamilyCircumstanceTest(int testKind, int day) {
  if (!ClaimantEligibleOn(testKind, day)) return false;
  const long double income = FamilyIncome(day);
  return income < BaseRateThreshold(day) && income <= HigherIncomeThreshold(day);
}

// --- Change dates ---------------------------------------------------------------------------

void ChangeDates(std::vector<int>& dates) {
  AddDay(dates, kYearStart);
  auto overseasDates = [&](const TStrings* periods) {
    for (int i = 0; periods != nullptr && i < periods->Count(); ++i) {
      int day = 0;
      if (!ListItemDay(periods, i, day)) continue;
      AddInsideYear(dates, day + 1);
      AddInsideYear(dates, day + 183);
    }
  };
  overseasDates(GetFieldLst(kClaimantOverseasField));
  const TStringList* marital = GetFieldLst(kMaritalStatusField);
  for (int i = 0; marital != nullptr && i < marital->Count(); i += 4) {
    int start = 0;
    if (ListItemDay(marital, i + 1, start)) AddDay(dates, start);
  }
  const TStringList* blind = GetFieldLst(kBlindPeriodsField);
  for (int i = 0; blind != nullptr && i < blind->Count(); i += 3) {
    int start = 0, end = 0;
    if (!ListItemDay(blind, i + 1, start) || !ListItemDay(blind, i + 2, end)) continue;
    AddDay(dates, start);
    AddDay(dates, end + 1);
  }
  for (int d = 0, rowCount = LastWorksheetNo(kDependantKind); d < rowCount; ++d) {
    overseasDates(RowList(kDependantKind, d, kDependantOverseasField));
    int birth = 0;
    if (DependantBirth(d, birth)) {
      int year = 0, month = 0, day = 0;
      DecodeDate(birth, year, month, day);
      TDateTime birthday = 0;
      if (month == 2 && day == 29)
        birthday = EncodeDate(2001, 3, 1);
      else
        birthday = EncodeDate(month > 6 ? 2000 : 2001, month, day);
      AddDay(dates, static_cast<int>(birthday));
    }
    const TStrings* events = RowList(kDependantKind, d, kEventsField);
    for (int i = 0; i + 1 < events->Count(); i += 3) {
      int date = 0;
      if (!ListItemDay(events, i, date)) continue;
      const std::string& event = events->Strings(i + 1);
      AddDay(dates, IsStartEvent(event) ? date : date + 1);
      if (event == kStartAbsence || event == kDeceased) AddDay(dates, date + 98);
    }
  }
}

// --- The dependants for whom maintenance is asked ------------------------------------------

void MaintenanceDependants(TStrings* list) {
  TIncomeMessageScope scope;
  const TTableReadScope rows;
  std::vector<int> candidates;
  for (int i = 0, rowCount = LastWorksheetNo(kDependantKind); i < rowCount; ++i) {
    int birth = 0;
    if (DependantBirth(i, birth) && AgeAt(kYearStart, birth) < 16 && IncomeTestAtStart(i)) candidates.push_back(i);
  }
  std::vector<bool> marked(candidates.size(), false);
  if (!candidates.empty()) {
    std::vector<int> dates;
    ChangeDates(dates);
    for (int day : dates) {
      if (std::find(marked.begin(), marked.end(), false) == marked.end()) break;
      if (!FamilyCircumstanceTest(kMaintenanceTest, day)) continue;
      for (std::size_t c = 0; c < candidates.size(); ++c)
        if (!marked[c] && DependantEligibleOn(candidates[c], kMaintenanceTest, day)) marked[c] = true;
    }
  }
  for (std::size_t c = 0; c < candidates.size(); ++c)
    if (marked[c])
      list->Add(IntToStr(candidates[c]) + "=" + GetWorksheetField(kDependantKind, candidates[c], kNameField).AsText());
}

bool FindMissingMaintenance(int kind, int& index, bool checkPayers) {
  index = -1;
  if (kind == kDependantKind) {
    TStringList dependants;
    MaintenanceDependants(&dependants);
    for (int d : Indexes(&dependants)) {
      if (GetWorksheetField(kDependantKind, d, kMaintenanceAnswerField).IsNull()) {
        index = d;
        return false;
      }
    }
    return true;
  }
  if (checkPayers && !PayerNamesEntered()) return true;
  if (Trim(GetFieldText(kSpouseMaintenanceAnswerField)) != "1") return false;
  // A spouse is answered once its mark holds "1", the only value the
  // spousal maintenance pages write; a row without the mark has not been
  // asked yet and is missing, as an unanswered dependant is.
  for (int s = 0, rowCount = LastWorksheetNo(kSpouseKind); s < rowCount; ++s) {
    const Variant answer = GetWorksheetField(kSpouseKind, s, kMaintenanceAnswerField);
    if (answer.IsNull() || answer.AsText() != "1") {
      index = s;
      return false;
    }
  }
  return true;
}

void RouteSpouseMaintenance() {
  int i = -1;
  if (!FindMissingMaintenance(kSpouseKind, i, true)) {
    SetCurrentSpouse(i);
    CurStep = 43;
    return;
  }
  CurStep = 47;
}

void RouteNextDependantMaintenance() {
  int i = -1;
  if (!FindMissingMaintenance(kDependantKind, i, true)) {
    SetCurrentDependant(i);
    CurStep = 51;
    return;
  }
  TStringList dependants;
  MaintenanceDependants(&dependants);
  const int current = CurrentDependant();
  for (int d : Indexes(&dependants)) {
    if (d > current) {
      SetCurrentDependant(d);
      CurStep = 51;
      return;
    }
  }
  CurStep = 57;
}

void RouteMaintenancePayers() {
  TStringList dependants;
  MaintenanceDependants(&dependants);
  CurStep = dependants.Count() == 0 ? 49 : 50;
}

// --- Payer entries ----------------------------------------------------------------------------

std::int32_t FindPayer(const std::string& name) {
  const TStringList* names = GetFieldLst(kPayerNamesField);
  for (int i = 0; names != nullptr && i < names->Count(); ++i)
    if (names->Strings(i) == name) return i + 1;
  return 0;
}

void AddPayerDay(TPayerArray& payers, std::int32_t payer, std::int32_t recipient, long double amount, int day) {
  bool taken = false;
  for (auto& entry : payers) {
    if (entry.Payer != payer || entry.Recipient != recipient || entry.To < day - 1) continue;
    entry.To = day;
    entry.Amount += amount;
    taken = true;
  }
  if (!taken) payers.push_back({payer, recipient, day, day, amount});
}

void AddMaintenanceForDay(TPayerArray& payers, const TStrings* dependants, int day) {
  if (BlindPeriodOn(day)) return;
  auto add = [&](const TStrings* rows, int width, int first, bool capitalised, auto recipientOf) {
    ForEachApplyingRow(rows, width, first, capitalised, day, [&](int row, long double daily) {
      AddPayerDay(payers, FindPayer(ListItem(rows, row + first)), recipientOf(row), daily, day);
    });
  };
  auto claimant = [](int) { return std::int32_t{0}; };
  add(GetFieldLst(kClaimantMaintenanceField), 4, 0, false, claimant);
  add(GetFieldLst(kClaimantCapitalisedField), 5, 0, true, claimant);
  for (int s = 0, rowCount = TableRowCount(kSpouseKind); s < rowCount; ++s) {
    if (GetWorksheetField(kSpouseKind, s, kMaintenanceAnswerField).AsText() != "1") continue;
    auto spouse = [s](int) { return static_cast<std::int32_t>(s + 1); };
    add(RowList(kSpouseKind, s, kSpouseMaintenanceField), 4, 0, false, spouse);
    add(RowList(kSpouseKind, s, kSpouseCapitalisedField), 5, 0, true, spouse);
  }
  if (!FamilyCircumstanceTest(kMaintenanceTest, day)) return;
  for (int d : Indexes(dependants)) {
    if (!DependantEligibleOn(d, kMaintenanceTest, day)) continue;
    for (const auto& [field, width] :
         {std::pair{kDependantMaintenanceField, 5}, std::pair{kDependantCapitalisedField, 6}}) {
      const TStrings* rows = RowList(kDependantKind, d, field);
      add(rows, width, 1, width == 6, [&](int row) { return RecipientOf(ListItem(rows, row)); });
    }
  }
}

namespace {

// A maintenance row as the year's walk applies it: its payer and recipient,
// its dates and its daily amount; `Dependant` is the dependant whose row it
// is, -1 for a row of the claimant or a spouse.
struct TMaintenanceRow {
  std::int32_t Payer = 0;
  std::int32_t Recipient = 0;
  int Dependant = -1;
  int From = 0;
  int To = 0;
  long double Daily = 0;
  int Slot = 0;  // of the payer and recipient in the TPayerIndex
};

// The rows of a maintenance list that can apply on some day, as
// ForEachApplyingRow reads them, appended in list order.
template <class RecipientOf>
void ReadMaintenanceRows(const TStrings* rows, int width, int first, bool capitalised, int dependant,
                         RecipientOf recipientOf, std::vector<TMaintenanceRow>& out) {
  for (int i = 0; rows != nullptr && i + width <= rows->Count(); i += width) {
    int start = 0, end = 0;
    long double daily = 0;
    if (!ReadMaintenanceRow(rows, i + first, capitalised, start, end, daily)) continue;
    if (end < kYearStart || start > kYearEnd) continue;
    out.push_back({FindPayer(ListItem(rows, i + first)), recipientOf(i), dependant, start, end, daily, 0});
  }
}

// Whether a spouse lacks an income detail, so that SpouseIncome would show
// its message.
bool SpouseIncomeMissing(int index) {
  for (int field : {717, 718, 719, 720, 721, 722})
    if (GetWorksheetField(kSpouseKind, index, field).IsNull()) return true;
  return false;
}

// The entries of each payer and recipient, in the order they were made; a
// row's payer and recipient are looked up once, as its slot.
class TPayerIndex {
 public:
  explicit TPayerIndex(TPayerArray& payers) : payers_(payers) {}
  int Slot(std::int32_t payer, std::int32_t recipient) {
    const auto found = slots_.try_emplace({payer, recipient}, static_cast<int>(entries_.size()));
    if (found.second) entries_.emplace_back();
    return found.first->second;
  }
  // As AddPayerDay: every entry of the slot's payer and recipient that
  // reaches the day before takes the day, else a new entry does.
  void Add(int slot, std::int32_t payer, std::int32_t recipient, long double amount, int day) {
    std::vector<std::size_t>& entries = entries_[static_cast<std::size_t>(slot)];
    bool taken = false;
    for (std::size_t i : entries) {
      TPayerEntry& entry = payers_[i];
      if (entry.To < day - 1) continue;
      entry.To = day;
      entry.Amount += amount;
      taken = true;
    }
    if (taken) return;
    entries.push_back(payers_.size());
    payers_.push_back({payer, recipient, day, day, amount});
  }

 private:
  TPayerArray& payers_;
  std::map<std::pair<std::int32_t, std::int32_t>, int> slots_;
  std::vector<std::vector<std::size_t>> entries_;
};

}  // namespace

// The rows are read once, with their date ranges; the year is walked only
// over the days some row covers, each day's rows added in the order in which
// AddMaintenanceForDay adds them, so that every entry's amount is summed in
// the same order. The tests of the day are made only where a row needs them;
// a spouse's missing-income message shows on the day it would have shown.
void BuildPayerArray(TPayerArray& payers) {
  TIncomeMessageScope scope;
  const TTableReadScope tableRows;
  payers.clear();
  TStringList dependants;
  MaintenanceDependants(&dependants);

  std::vector<TMaintenanceRow> rows;
  auto claimant = [](int) { return std::int32_t{0}; };
  ReadMaintenanceRows(GetFieldLst(kClaimantMaintenanceField), 4, 0, false, -1, claimant, rows);
  ReadMaintenanceRows(GetFieldLst(kClaimantCapitalisedField), 5, 0, true, -1, claimant, rows);
  const int spouseRows = TableRowCount(kSpouseKind);
  for (int s = 0; s < spouseRows; ++s) {
    if (GetWorksheetField(kSpouseKind, s, kMaintenanceAnswerField).AsText() != "1") continue;
    auto spouse = [s](int) { return static_cast<std::int32_t>(s + 1); };
    ReadMaintenanceRows(RowList(kSpouseKind, s, kSpouseMaintenanceField), 4, 0, false, -1, spouse, rows);
    ReadMaintenanceRows(RowList(kSpouseKind, s, kSpouseCapitalisedField), 5, 0, true, -1, spouse, rows);
  }
  for (int d : Indexes(&dependants)) {
    for (const auto& [field, width] :
         {std::pair{kDependantMaintenanceField, 5}, std::pair{kDependantCapitalisedField, 6}}) {
      const TStrings* list = RowList(kDependantKind, d, field);
      ReadMaintenanceRows(
          list, width, 1, width == 6, d, [&](int row) { return RecipientOf(ListItem(list, row)); }, rows);
    }
  }

  // The spouses whose missing-income message may still show.
  std::vector<bool> mayWarn(static_cast<std::size_t>(std::max(spouseRows, 0)), false);
  int warnings = 0;
  for (int s = 0; s < spouseRows; ++s) {
    if (warnedSpouses.count(s) != 0 || !SpouseIncomeMissing(s)) continue;
    mayWarn[static_cast<std::size_t>(s)] = true;
    ++warnings;
  }

  TPayerIndex index(payers);
  for (TMaintenanceRow& row : rows) row.Slot = index.Slot(row.Payer, row.Recipient);
  std::vector<const TMaintenanceRow*> today;
  for (int day = kYearStart; day <= kYearEnd; ++day) {
    today.clear();
    bool dependantRows = false;
    for (const TMaintenanceRow& row : rows) {
      if (row.From > day || row.To < day) continue;
      today.push_back(&row);
      dependantRows = dependantRows || row.Dependant >= 0;
    }
    if (today.empty() && warnings == 0) continue;
    if (BlindPeriodOn(day)) continue;
    for (const TMaintenanceRow* row : today)
      if (row->Dependant < 0) index.Add(row->Slot, row->Payer, row->Recipient, row->Daily, day);
    if (!dependantRows) {
      // The family test of the day is not needed, but its reading of the
      // spouse's income would show the message.
      if (warnings == 0 || !ClaimantEligibleOn(kMaintenanceTest, day)) continue;
      const int spouse = SpouseOn(day);
      if (spouse < 0 || spouse >= spouseRows || !mayWarn[static_cast<std::size_t>(spouse)]) continue;
      SpouseIncome(spouse);
      mayWarn[static_cast<std::size_t>(spouse)] = false;
      --warnings;
      continue;
    }
    if (warnings > 0) {
      const int spouse = SpouseOn(day);
      if (spouse >= 0 && spouse < spouseRows && mayWarn[static_cast<std::size_t>(spouse)] &&
          ClaimantEligibleOn(kMaintenanceTest, day)) {
        mayWarn[static_cast<std::size_t>(spouse)] = false;
        --warnings;
      }
    }
    if (!FamilyCircumstanceTest(kMaintenanceTest, day)) continue;
    int dependant = -1;
    bool eligible = false;
    for (const TMaintenanceRow* row : today) {
      if (row->Dependant < 0) continue;
      if (row->Dependant != dependant) {
        dependant = row->Dependant;
        eligible = DependantEligibleOn(dependant, kMaintenanceTest, day);
      }
      if (eligible) index.Add(row->Slot, row->Payer, row->Recipient, row->Daily, day);
    }
  }
  Renumber(payers);
}

}  // namespace ftb
