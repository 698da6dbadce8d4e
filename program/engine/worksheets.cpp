#include "program/engine/worksheets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "program/engine/extended.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/predicates.h"

int OpenWorksheetKind = 0;
#include "program/engine/calcfields.h"

namespace {

// The ids of the area in ascending order.
template <class F>
void ForEachAreaField(F&& f) {
  for (int id = CurrentRecordFirst; id <= CurrentRecordLast; ++id) {
    f(id);
  }
  for (int id = CurrentRecordExtraFirst; id <= CurrentRecordExtraLast; ++id) {
    f(id);
  }
}

// A field's value as stored, the entered-zero marker kept. Inlined always:
// an extended argument of a call goes through memory.
[[gnu::always_inline]] inline long double RawVal(int id) { return GetFieldVal(id, false); }

[[gnu::always_inline]] inline void Set(int id, long double value) { SetFieldVal(id, value, false); }

[[gnu::always_inline]] inline void Add(int id, long double value) { Set(id, RawVal(id) + value); }

// Set, then what RawVal reads back: the value stored, unless the field refused
// it (a field of another kind) or the value is not finite (stored through the
// portable codec), where the field is read. An extended value stored a moment
// ago is slow to load again.
[[gnu::always_inline]] inline long double SetAndRead(int id, long double value) {
  Set(id, value);
  const std::uint8_t kind = FieldStore[id - 1].Kind;
  if ((kind == fkInteger || kind == fkDollars || kind == fkCents) && std::isfinite(value)) {
    return value;
  }
  return RawVal(id);
}

[[gnu::always_inline]] inline long double AddAndRead(int id, long double value) {
  return SetAndRead(id, RawVal(id) + value);
}

// --- Roll-up of each kind, one instance at a time (the instance is in the area) ---------

// Eligible termination payments.
void RollUpTerminationPayment() {
  Add(549, RawVal(721));
  Add(548, RawVal(714));
  if (!FieldChecked(712)) {
    Add(550, RawVal(722));
    Add(551, calc::FivePercentWhole(RawVal(725)) + calc::FivePercentWhole(RawVal(726)) + RawVal(727) + RawVal(728));
  }
}

// The expenses of a rental property.
constexpr int FirstExpense = 720;
constexpr int LastExpense = 738;

// Rental properties: the property's own totals, then the return's rent labels.
void RollUpRentalProperty() {
  const long double scratch = SetAndRead(743, RawVal(718) + RawVal(742));
  const long double rent = SetAndRead(719, RawVal(717) + scratch);
  const long double expenses = SumFieldRangeInOrder<FirstExpense, LastExpense>([](int id) { return RawVal(id); });
  const long double allExpenses = SetAndRead(739, expenses);
  const long double net = SetAndRead(740, rent - allExpenses);
  if (rent > 0 && net == 0) {
    Set(740, EnteredZero);
  }
  const long double interest = RawVal(728);
  const long double capitalWorks = RawVal(734);
  const long double grossRent = AddAndRead(195, rent);
  const long double interestTotal = AddAndRead(196, interest);
  const long double capitalWorksTotal = AddAndRead(197, capitalWorks);
  const long double otherTotal = SetAndRead(198, RawVal(198) + allExpenses - interest - capitalWorks);
  SetFieldVal(199, grossRent - (interestTotal + capitalWorksTotal + otherTotal), true);
}

bool* DepreciationFlag(int kind) {
  switch (kind) {
    case 10:
      return &WorkDepreciationEntered;
    case 11:
      return &PrimaryDepreciationEntered;
    case 12:
      return &NonPrimaryDepreciationEntered;
    default:
      return kind >= 180 && kind <= 199 ? &DepreciationInUseRent : nullptr;
  }
}

// The in-use flag is set once an instance holds any of these above 0.
bool HoldsDepreciationEntry() {
  for (int id : {719, 1121, 1123, 728, 1122, 720, 725, 1106, 1103}) {
    if (RawVal(id) > 0) {
      return true;
    }
  }
  return false;
}

void RollUpDepreciation(int kind) {
  Set(927, RawVal(927) + RawVal(719) + RawVal(1121) - RawVal(1123) - RawVal(728));
  Set(928, RawVal(928) + RawVal(1122) + RawVal(720));
  Add(929, RawVal(725));
  bool* entered = DepreciationFlag(kind);
  if (entered == nullptr) {
    return;
  }
  if (!*entered) {
    *entered = HoldsDepreciationEntry();
  }
  // A rental property's depreciation writes no owner field: the property's
  // page reads 927 to 929 itself.
  if (kind >= 180) {
    return;
  }
  int total = 0;  // the field that takes the kind's full total once an entry is seen
  switch (kind) {
    case 10:
      Set(496, RawVal(927));
      BuildOtherIncomeItem();
      total = 951;
      break;
    case 11:
      Set(952, RawVal(927));
      total = 336;
      break;
    default:
      Set(953, RawVal(927));
      total = 337;
      break;
  }
  if (*entered) {
    Set(total, RawVal(928) + RawVal(929));
  }
}

bool IsDepreciationKind(int kind) { return (kind >= 10 && kind <= 12) || (kind >= 180 && kind <= 199); }

}  // namespace

// --- Plain routines -------------------------------------------------------------------------

namespace {

// One record of the instance being loaded into the area, as it stands.
void LoadRecordCell(const TWorksheetRecord& record) {
  // Records only ever hold area fields; anything else would give one
  // pointer two owners.
  if (IsCurrentRecordField(record.FieldId)) {
    LendAreaCell(record.FieldId, record.Cell);
  }
}

// One record of the instance being loaded into the area, through the setters.
void LoadRecordValue(const TWorksheetRecord& record) {
  const int id = record.FieldId;
  if (!IsCurrentRecordField(id)) {
    return;
  }
  const TFieldCell& cell = record.Cell;
  switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents:
      SetFieldVal(id, DecodeExtended(cell.Value), false);
      break;
    case fkLongText: {
      const auto* block = CellPointer<unsigned char>(cell);
      SetFieldStrView(
          id,
          block == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(block + 1), block[0]),
          false);
      break;
    }
    case fkShortText:
      SetFieldStrView(
          id, std::string_view(reinterpret_cast<const char*>(cell.Value + 1), std::min<std::size_t>(cell.Value[0], 9)),
          false);
      break;
    case fkCheck:
      if (cell.Value[0] != 0) {
        SetFieldChecked(id);
      } else {
        SetFieldUnchecked(id);
      }
      break;
    case fkList:
      SetFieldLst(id, CellPointer<TStringList>(cell));
      SetAreaCellLent(id, true);
      break;
    default:
      break;
  }
}

// One record of an instance being rolled up. The roll-up reads what
// LoadWorksheetValues would store: it lends the cell to the area as
// LoadWorksheetCells does, and sets ReturnModified as the setters would on the
// emptied area. The two differ only in what the roll-ups never read (the kind
// of a number, a copy of a text instead of the record's own), as long as an
// instance holds one record per field, as the reader and InsertAreaRecords
// make it; the area is emptied after each instance either way.
void LendRecordForRollUp(const TWorksheetRecord& record) {
  const TFieldCell& cell = record.Cell;
  // Kind 0 and kinds above 7 are skipped, as by the setters.
  if (!IsCurrentRecordField(record.FieldId) || cell.Kind == fkNone || cell.Kind > fkList) {
    return;
  }
  // Once the return counts as changed, what a record holds cannot change
  // that: its value (or text block) is not read for it.
  if (!ReturnModified) {
    bool changes = false;
    switch (cell.Kind) {
      case fkInteger:
      case fkDollars:
      case fkCents:
        changes = DecodeExtended(cell.Value) != 0;
        break;
      case fkLongText: {
        const auto* block = CellPointer<unsigned char>(cell);
        changes = block != nullptr && block[0] != 0;
        break;
      }
      case fkShortText:
      case fkCheck:
        changes = cell.Value[0] != 0;
        break;
      default:
        break;
    }
    ReturnModified = changes;
  }
  LoadRecordCell(record);
}

}  // namespace

void LoadWorksheetCells(const TWorksheetSet* set, int n) {
  if (set == nullptr || FieldStore == nullptr) {
    return;
  }
  ZeroCurrentRecordArea();
  for (const auto& record : *set) {
    if (record->Instance == n) {
      LoadRecordCell(*record);
    }
  }
}

void LoadWorksheetValues(const TWorksheetSet* set, int n) {
  if (set == nullptr || FieldStore == nullptr) {
    return;
  }
  ZeroCurrentRecordArea();
  for (const auto& record : *set) {
    if (record->Instance == n) {
      LoadRecordValue(*record);
    }
  }
}

TWorksheetIndex::TWorksheetIndex(const TWorksheetSet* set) {
  const int instances = WorksheetInstanceCount(set);
  if (instances == 0) {
    return;
  }
  // A set stands instance by instance, in ascending order, as the worksheet
  // routines build it: one pass places every record.
  first_.assign(static_cast<std::size_t>(instances) + 1, 0);
  records_.reserve(set->size());
  int last = 1;
  for (const auto& record : *set) {
    const int n = record->Instance;
    if (n < last || n > instances) {
      break;
    }
    for (; last < n; ++last) {
      first_[static_cast<std::size_t>(last)] = records_.size();
    }
    records_.push_back(record.get());
  }
  if (records_.size() == set->size()) {
    for (; last <= instances; ++last) {
      first_[static_cast<std::size_t>(last)] = records_.size();
    }
    return;
  }

  // Any other order (or instance numbers out of range, which are left out):
  // counted first, then placed; each instance's records keep their set order.
  records_.clear();
  std::fill(first_.begin(), first_.end(), 0);
  for (const auto& record : *set) {
    const int n = record->Instance;
    if (n >= 1 && n <= instances) {
      ++first_[static_cast<std::size_t>(n)];
    }
  }
  for (std::size_t n = 1; n < first_.size(); ++n) {
    first_[n] += first_[n - 1];
  }
  records_.resize(first_.back());
  std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
  for (const auto& record : *set) {
    const int n = record->Instance;
    if (n >= 1 && n <= instances) {
      records_[next[static_cast<std::size_t>(n) - 1]++] = record.get();
    }
  }
}

std::span<const TWorksheetRecord* const> TWorksheetIndex::Records(int n) const {
  if (n < 1 || n > Instances()) {
    return {};
  }
  const auto at = static_cast<std::size_t>(n);
  return std::span<const TWorksheetRecord* const>(records_.data() + first_[at - 1], first_[at] - first_[at - 1]);
}

void LoadWorksheetCells(const TWorksheetIndex& index, int n) {
  if (FieldStore == nullptr) {
    return;
  }
  ZeroCurrentRecordArea();
  for (const TWorksheetRecord* record : index.Records(n)) {
    LoadRecordCell(*record);
  }
}

void LoadWorksheetValues(const TWorksheetIndex& index, int n) {
  if (FieldStore == nullptr) {
    return;
  }
  ZeroCurrentRecordArea();
  for (const TWorksheetRecord* record : index.Records(n)) {
    LoadRecordValue(*record);
  }
}

void DiscardWorksheetValues() {
  // The text copies belong to the store, the lists are lent by the records.
  ZeroCurrentRecordArea();
}

bool WorksheetHasInstances(int kind) {
  const TWorksheetSet* set = WorksheetSet(kind);
  return set != nullptr && !set->empty();
}

bool WorksheetEmpty(int kind) { return !WorksheetHasInstances(kind); }

void RollUpWorksheets(int kind) {
  if (FieldStore == nullptr) {
    return;
  }
  const bool depreciation = IsDepreciationKind(kind);
  if (kind != 2 && kind != 4 && !depreciation) {
    return;
  }
  ZeroCurrentRecordArea();
  if (kind == 2) {
    for (int id : {548, 549, 550, 551}) {
      Set(id, 0);
    }
  } else if (kind == 4) {
    for (int id = 195; id <= 199; ++id) {
      Set(id, 0);
    }
  } else {
    for (int id : {927, 928, 929}) {
      Set(id, 0);
    }
    if (bool* entered = DepreciationFlag(kind)) {
      *entered = false;
    }
  }

  // Each record is read once: the index hands every instance its own records.
  // Loading an instance empties the area first, which also lets go of the
  // previous instance's values.
  const TWorksheetIndex index(WorksheetSet(kind));
  for (int j = 1; j <= index.Instances(); ++j) {
    ZeroCurrentRecordArea();
    for (const TWorksheetRecord* record : index.Records(j)) {
      LendRecordForRollUp(*record);
    }
    if (kind == 2) {
      RollUpTerminationPayment();
    } else if (kind == 4) {
      RollUpRentalProperty();
    } else {
      RollUpDepreciation(kind);
    }
  }
  DiscardWorksheetValues();

  if (kind == 2) {
    Set(61, RawVal(551));
    Set(62, RawVal(549));
    Set(63, RawVal(548));
    BuildOtherIncomeItem();
  }
}

// --- The set of a kind and its records --------------------------------------------------------

TWorksheetSet* WorksheetSet(int kind) { return GetFieldWorksheets(WorksheetField(kind)); }

TWorksheetSet* CreateWorksheetSet(int kind) {
  const int id = WorksheetField(kind);
  if (FieldStore == nullptr || !IsValidFieldId(id)) {
    return nullptr;
  }
  if (TWorksheetSet* set = GetFieldWorksheets(id)) {
    return set;
  }
  SetFieldKind(id, fkWorksheets);
  auto* set = new TWorksheetSet;
  SetFieldWorksheets(id, set);
  return set;
}

int WorksheetInstanceCount(const TWorksheetSet* set) {
  if (set == nullptr || set->empty()) {
    return 0;
  }
  return set->back()->Instance;
}

const TFieldCell* InstanceCell(const TWorksheetSet* set, int n, int id) {
  if (set == nullptr) return nullptr;
  const TFieldCell* found = nullptr;
  for (const auto& record : *set)
    if (record && record->Instance == n && record->FieldId == id) found = &record->Cell;
  return found;
}

namespace {

// Whether a record's cell holds a text or list of its own.
bool HoldsRecordPointer(const TFieldCell& cell) {
  return (cell.Kind == fkLongText || cell.Kind == fkList) && CellPointer<void>(cell) != nullptr;
}

// A cell with a copy of the text or list that `cell` holds.
TFieldCell CopyOfRecordCell(const TFieldCell& cell) {
  TFieldCell copy = cell;
  if (cell.Kind == fkLongText) {
    const auto* block = CellPointer<unsigned char>(cell);
    SetCellPointer(copy, NewShortStr(std::string_view(reinterpret_cast<const char*>(block + 1), block[0])));
  } else if (cell.Kind == fkList) {
    const TStringList* list = CellPointer<TStringList>(cell);
    TStringList* own = NewStringList();
    for (int i = 0; i < StringListCount(list); ++i) {
      StringListAdd(own, StringListItem(list, i));
    }
    SetCellPointer(copy, own);
  }
  return copy;
}

// Whether the area holds the text or list of a record's cell: it took it when
// the instance was opened and stores it again. A text or list that the area
// let go of, for one of its own, is the record's alone.
bool AreaHoldsRecordCell(const TWorksheetRecord& record) {
  const TFieldCell& cell = record.Cell;
  const int id = record.FieldId;
  return FieldStore != nullptr && IsCurrentRecordField(id) && FieldStore[id - 1].Kind == cell.Kind &&
         CellPointer<void>(FieldStore[id - 1]) == CellPointer<void>(cell);
}

}  // namespace

std::size_t RemoveInstanceRecords(TWorksheetSet& set, int n, bool freeCells) {
  bool removed = false;
  std::size_t position = 0;
  for (std::size_t i = 0; i < set.size();) {
    if (set[i]->Instance != n) {
      ++i;
      continue;
    }
    if (!HoldsRecordPointer(set[i]->Cell)) {
      // a number, a short text or a tick: nothing to free
    } else if (freeCells || !AreaHoldsRecordCell(*set[i])) {
      ClearCell(set[i]->Cell);
    } else {
      // The record goes: what the area held of it is the area's now, freed
      // when it is written over or emptied, or lent again when stored.
      SetAreaCellLent(set[i]->FieldId, false);
    }
    set.erase(set.begin() + static_cast<std::ptrdiff_t>(i));
    position = i;
    removed = true;
  }
  return removed ? position : set.size();
}

namespace {

// Whether a field of the area has nothing worth a record. A list counts as
// filled when any of its items is, not only its first: a register may leave
// the first column of its first row blank. Every other kind goes by its
// display text.
bool AreaFieldEmpty(int id) {
  const TFieldCell& cell = FieldStore[id - 1];
  if (cell.Kind == fkNone) {
    return true;  // most of the area: shows nothing, asked without a call
  }
  if (cell.Kind != fkList) {
    return FieldTextEmpty(id);
  }
  const TStringList* list = CellList(cell);
  for (int i = 0; i < StringListCount(list); ++i) {
    if (!StringListItem(list, i).empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool AreaHoldsNothing() {
  if (FieldStore == nullptr) {
    return true;
  }
  bool nothing = true;
  ForEachAreaField([&](int id) { nothing = nothing && AreaFieldEmpty(id); });
  return nothing;
}

void InsertAreaRecords(TWorksheetSet& set, std::size_t position, int n) {
  if (FieldStore == nullptr) {
    return;
  }
  if (GetFieldText(CurrentRecordFirst).empty()) {
    SetFieldStr(CurrentRecordFirst, DefaultWorksheetName(n), false);
  }
  position = std::min(position, set.size());
  ForEachAreaField([&](int id) {
    if (AreaFieldEmpty(id)) {
      // Left out: what the cell holds is the store's to free. A cell that is
      // not lent is the store's already, and stays noted as it was.
      if (AreaCellLent(id)) {
        SetAreaCellLent(id, false);
      }
      return;
    }
    auto record = std::make_unique<TWorksheetRecord>();
    record->Instance = static_cast<std::uint16_t>(n);
    record->FieldId = id;
    const TFieldCell& cell = FieldStore[id - 1];
    if (AreaCellLent(id) && HoldsRecordPointer(cell)) {
      // The area shows a text or list that another record still owns (an
      // instance loaded and not taken back, another kind's record): the new
      // record gets a copy of its own, and the area goes on borrowing.
      record->Cell = CopyOfRecordCell(cell);
    } else {
      // The area's own text or list moves into the record, which lends it
      // back to the area.
      record->Cell = cell;
      SetAreaCellLent(id, true);
    }
    set.insert(set.begin() + static_cast<std::ptrdiff_t>(position), std::move(record));
  });
}

void RenumberInstancesAbove(TWorksheetSet& set, int n) {
  for (auto& record : set) {
    if (record->Instance > n) {
      --record->Instance;
    }
  }
}

std::string DefaultWorksheetName(int n) { return "Worksheet No." + std::to_string(n); }

void ForEachReturnList(const std::function<void(int id, TStringList& list)>& visit) {
  if (FieldStore == nullptr) return;
  for (int id = 1; IsValidFieldId(id); ++id) {
    const TFieldCell& cell = FieldStore[id - 1];
    if (cell.Kind == fkList) {
      if (TStringList* list = CellList(cell)) visit(id, *list);
    } else if (cell.Kind == fkWorksheets) {
      if (const TWorksheetSet* set = CellWorksheets(cell))
        for (const auto& record : *set)
          if (record && record->Cell.Kind == fkList)
            if (TStringList* list = CellList(record->Cell)) visit(record->FieldId, *list);
    }
  }
}
