#include "program/engine/fieldstore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "program/engine/depreciationflags.h"
#include "program/engine/extended.h"
#include "program/engine/listops.h"
#include "program/engine/numbertext.h"
#include "program/engine/textutil.h"

TFieldCell* FieldStore = nullptr;
bool ReturnModified = false;
bool CarExpenseMethods[4] = {};
bool SelfEducationCategories[5] = {};
bool OverseasForcesChosen = false;

namespace {

FormViewSink* formView = nullptr;
AskYesNoHook askYesNo;

// The lent marks of the area's cells, by field id (only area ids are ever set).
bool areaCellLent[FieldCount + 1] = {};

constexpr bool IsAreaField(int id) {
  return (id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
         (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast);
}
constexpr int AreaSize =
    (CurrentRecordLast - CurrentRecordFirst + 1) + (CurrentRecordExtraLast - CurrentRecordExtraFirst + 1);

// The area cells reached since the area was last emptied, each once, unless
// the store was written directly (then the whole area is emptied).
int areaReached[AreaSize];
int areaReachedCount = 0;
bool areaReachedMark[FieldCount + 1] = {};
bool areaUntracked = true;

void NoteAreaCell(int id) {
  if (IsAreaField(id) && !areaReachedMark[id]) {
    areaReachedMark[id] = true;
    areaReached[areaReachedCount++] = id;
  }
}

}  // namespace

void fieldstore_detail::NoteAreaCell(int id) { ::NoteAreaCell(id); }

namespace {

unsigned char sharedEmptyText[1] = {0};
constexpr std::size_t MaxTextLength = 255;
constexpr std::size_t MaxInlineTextLength = 9;

TFieldCell& Cell(int id) {
  NoteAreaCell(id);
  return FieldStore[id - 1];
}

// The cell of a valid field id, or nil when there is no store or the id is invalid.
TFieldCell* FindCell(int id) { return FieldStore != nullptr && IsValidFieldId(id) ? &Cell(id) : nullptr; }

// The same for reading: reading leaves the cell as it is, so it is not noted.
const TFieldCell* ReadCell(int id) {
  return FieldStore != nullptr && IsValidFieldId(id) ? &FieldStore[id - 1] : nullptr;
}

// The cell that a setter may write: an unset field takes `unsetKind`, a field
// whose kind `accepts` refuses is reported and left alone (nil).
TFieldCell* WritableCell(int id, TFieldKind unsetKind, bool (*accepts)(std::uint8_t), const char* accessor) {
  TFieldCell* cell = FindCell(id);
  if (cell == nullptr) {
    return nullptr;
  }
  if (cell->Kind == fkNone) {
    cell->Kind = unsetKind;
  } else if (!accepts(cell->Kind)) {
    ReportFieldKindError(id, accessor);
    return nullptr;
  }
  return cell;
}

bool IsList(std::uint8_t kind) { return kind == fkList; }
bool IsWorksheets(std::uint8_t kind) { return kind == fkWorksheets; }
bool IsCheck(std::uint8_t kind) { return kind == fkCheck; }

// Sets a check byte; a change sets ReturnModified.
void SetCheckByte(TFieldCell& cell, bool checked) {
  if ((cell.Value[0] != 0) != checked) {
    ReturnModified = true;
  }
  cell.Value[0] = checked ? 1 : 0;
}

std::string_view InlineTextView(const TFieldCell& cell) {
  const std::size_t length = std::min<std::size_t>(cell.Value[0], MaxInlineTextLength);
  return {reinterpret_cast<const char*>(cell.Value + 1), length};
}

std::string InlineText(const TFieldCell& cell) { return std::string(InlineTextView(cell)); }

// The text of a kind-0 or kind-4 cell's block in place, empty without one.
std::string_view BlockTextView(const TFieldCell& cell) {
  const auto* block = CellPointer<unsigned char>(cell);
  if (block == nullptr) {
    return {};
  }
  return {reinterpret_cast<const char*>(block + 1), block[0]};
}

// The text of a kind-0 or kind-4 cell: the text of its block, empty without one.
std::string BlockText(const TFieldCell& cell) { return ShortStrText(CellPointer<unsigned char>(cell)); }

// Whether Trim leaves nothing of the text: it holds no character above ' '.
bool TrimsToNothing(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool IsExclusivePairMember(int id, int& first) {
  if ((id >= 9 && id <= 10) || (id >= 17 && id <= 20) || (id >= 33 && id <= 34)) {
    first = (id % 2 == 1) ? id : id - 1;
    return true;
  }
  if (id >= 132 && id <= 143) {
    first = (id % 2 == 0) ? id : id - 1;
    return true;
  }
  return false;
}

void ViewText(int id, const std::string& text) {
  if (formView) {
    formView->SetText(id, text);
  }
}

void ViewClear(int id) {
  if (formView) {
    formView->Clear(id);
  }
}

}  // namespace

// --- Cells ---------------------------------------------------------------------------

std::string CellText(const TFieldCell& cell) { return cell.Kind == fkShortText ? InlineText(cell) : BlockText(cell); }

// --- Text blocks -------------------------------------------------------------------

unsigned char* NewShortStr(std::string_view text) {
  if (text.empty()) {
    return sharedEmptyText;
  }
  const std::size_t length = std::min(text.size(), MaxTextLength);
  // The length byte and the text, no more: a block is never written into
  // once made (a new text gets a new block), and every reader stops at the
  // length it holds.
  auto* block = new unsigned char[length + 1];
  block[0] = static_cast<unsigned char>(length);
  std::memcpy(block + 1, text.data(), length);
  return block;
}

void DisposeShortStr(unsigned char* block) {
  if (block == nullptr || block == sharedEmptyText) {
    return;
  }
  delete[] block;
}

std::string ShortStrText(const unsigned char* block) {
  if (block == nullptr) {
    return {};
  }
  return std::string(reinterpret_cast<const char*>(block + 1), block[0]);
}

// --- Life of the store ---------------------------------------------------------------

namespace {

// Frees what the store owns and empties its cells. The area first: it frees
// what the store owns there and leaves lent pointers to the worksheet sets,
// which are freed with their fields below.
void ReleaseStoreCells() {
  ZeroCurrentRecordArea();
  for (int id = 1; id <= FieldCount; ++id) {
    ClearField(id);
  }
}

}  // namespace

void NewFieldStore() {
  if (FieldStore == nullptr) {
    FieldStore = new TFieldCell[FieldCount];
  } else {
    ReleaseStoreCells();  // a store made again lets go of what the old one owned
  }
  std::memset(FieldStore, 0, sizeof(TFieldCell) * FieldCount);
}

void SetNewReturnDefaults() {
  if (FieldStore == nullptr) {
    return;
  }
  for (int id : {9, 17, 19, 30, 33, 142, 178, 181, 184, 193}) {
    SetFieldChecked(id);
  }
  SetFieldStr(997, "11110047", false);
  SetFieldInt(514, -1, false);
  SetFieldInt(587, -1, false);
}

void ClearCell(TFieldCell& cell) {
  switch (cell.Kind) {
    case fkLongText:
      if (auto* block = CellPointer<unsigned char>(cell)) {
        DisposeShortStr(block);
        std::memset(cell.Value, 0, sizeof cell.Value);
        cell.Kind = fkNone;
      }
      break;
    case fkList:
      if (auto* list = CellPointer<TStringList>(cell)) {
        FreeStringList(list);
        std::memset(cell.Value, 0, sizeof cell.Value);
        cell.Kind = fkNone;
      }
      break;
    case fkWorksheets:
      if (auto* set = CellPointer<TWorksheetSet>(cell)) {
        // Each record goes with what its cell holds, in one pass over the
        // records: a set of many thousand records is walked once, not twice.
        for (auto& record : *set) {
          ClearCell(record->Cell);
          record.reset();
        }
        delete set;
        std::memset(cell.Value, 0, sizeof cell.Value);
        cell.Kind = fkNone;
      }
      break;
    case fkShortText:
      cell.Value[0] = 0;
      break;
    case fkCheck:
      cell.Value[0] = 0;
      break;
    default:
      std::memset(cell.Value, 0, sizeof cell.Value);
      break;
  }
}

void ClearField(int id) {
  if (FieldStore != nullptr && IsValidFieldId(id)) {
    TFieldCell& cell = Cell(id);
    if (areaCellLent[id] && HoldsPointer(cell.Kind)) {
      // The text or list belongs to the worksheet record that lent it: the
      // cell lets go of it without freeing it.
      cell = TFieldCell{};
    } else {
      ClearCell(cell);
    }
    areaCellLent[id] = false;
  }
}

namespace {

// Frees what the store owns in an area cell and empties it.
void EmptyAreaCell(int id) {
  TFieldCell& cell = FieldStore[id - 1];
  if (HoldsPointer(cell.Kind) && !areaCellLent[id]) {
    ClearCell(cell);
  }
  cell = TFieldCell{};
  areaCellLent[id] = false;
}

}  // namespace

void EmptyField(int id) {
  if (FieldStore != nullptr && IsValidFieldId(id)) {
    NoteAreaCell(id);
    EmptyAreaCell(id);
  }
}

void ZeroCurrentRecordArea() {
  if (FieldStore == nullptr) {
    return;
  }
  // The store's own pointers are freed; a lent one stays with its record.
  if (areaUntracked) {
    for (int id = CurrentRecordFirst; id <= CurrentRecordLast; ++id) {
      EmptyAreaCell(id);
    }
    for (int id = CurrentRecordExtraFirst; id <= CurrentRecordExtraLast; ++id) {
      EmptyAreaCell(id);
    }
  } else {
    for (int k = 0; k < areaReachedCount; ++k) {
      EmptyAreaCell(areaReached[k]);
    }
  }
  for (int k = 0; k < areaReachedCount; ++k) {
    areaReachedMark[areaReached[k]] = false;
  }
  areaReachedCount = 0;
  areaUntracked = false;
}

void AreaWrittenDirectly() { areaUntracked = true; }

void SetAreaCellLent(int id, bool lent) {
  if (IsAreaField(id)) {
    NoteAreaCell(id);
    areaCellLent[id] = lent;
  }
}

bool AreaCellLent(int id) { return IsValidFieldId(id) && areaCellLent[id]; }

void LendAreaCell(int id, const TFieldCell& recordCell) {
  if (FieldStore == nullptr || !IsAreaField(id)) {
    return;
  }
  NoteAreaCell(id);
  EmptyAreaCell(id);
  FieldStore[id - 1] = recordCell;
  areaCellLent[id] = true;
}

namespace {

// The area's ids in the order the keeper holds them.
template <class F>
void ForEachAreaId(F&& f) {
  int k = 0;
  for (int id = CurrentRecordFirst; id <= CurrentRecordLast; ++id) f(id, k++);
  for (int id = CurrentRecordExtraFirst; id <= CurrentRecordExtraLast; ++id) f(id, k++);
}

// The area's two runs of ids: the first id, how many, and where the keeper
// holds the first.
template <class F>
void ForEachAreaRun(F&& f) {
  constexpr int firstRun = CurrentRecordLast - CurrentRecordFirst + 1;
  f(CurrentRecordFirst, firstRun, 0);
  f(CurrentRecordExtraFirst, CurrentRecordExtraLast - CurrentRecordExtraFirst + 1, firstRun);
}

}  // namespace

TKeptArea::TKeptArea() : store_(FieldStore) {
  if (store_ == nullptr) {
    return;
  }
  // The whole area is taken before any of it is emptied, each run as one
  // block. Taken and emptied cell by cell in one loop, GCC 12 at -O2 split
  // the loop into block copies and fills and emptied the lent marks of the
  // first run before it copied them: the area came back owning what the
  // records of the instance open in the frame own.
  ForEachAreaRun([&](int first, int count, int k) {
    std::memcpy(cells_ + k, FieldStore + (first - 1), sizeof(TFieldCell) * static_cast<std::size_t>(count));
    std::memcpy(lent_ + k, areaCellLent + first, sizeof(bool) * static_cast<std::size_t>(count));
  });
  ForEachAreaRun([&](int first, int count, int) {
    std::memset(FieldStore + (first - 1), 0, sizeof(TFieldCell) * static_cast<std::size_t>(count));
    std::memset(areaCellLent + first, 0, sizeof(bool) * static_cast<std::size_t>(count));
  });
  for (int k = 0; k < areaReachedCount; ++k) {
    areaReachedMark[areaReached[k]] = false;
  }
  areaReachedCount = 0;
  areaUntracked = false;
}

TKeptArea::~TKeptArea() {
  if (store_ == nullptr || store_ != FieldStore) {
    // The store went while the area was kept: what the keeper holds of its
    // own goes with it.
    for (int k = 0; k < Size; ++k) {
      if (!lent_[k]) ClearCell(cells_[k]);
    }
    return;
  }
  ZeroCurrentRecordArea();  // what the calculation left there
  ForEachAreaId([&](int id, int k) {
    FieldStore[id - 1] = cells_[k];
    areaCellLent[id] = lent_[k];
  });
  AreaWrittenDirectly();
}

void ClearFieldStore() {
  std::fill(std::begin(CarExpenseMethods), std::end(CarExpenseMethods), false);
  std::fill(std::begin(SelfEducationCategories), std::end(SelfEducationCategories), false);
  OverseasForcesChosen = false;
  // The depreciation state belongs to the return: a new or opened return
  // starts without the last one's.
  ClearDepreciationFlags();
  if (FieldStore == nullptr) {
    return;
  }
  ReleaseStoreCells();
}

void FreeFieldStore() {
  ClearFieldStore();
  delete[] FieldStore;
  FieldStore = nullptr;
}

// --- Ownership ---------------------------------------------------------------------------

std::vector<std::string> StoreOwnershipFaults() {
  std::vector<std::string> faults;
  if (FieldStore == nullptr) {
    return faults;
  }
  std::unordered_map<const void*, std::string> owners;
  auto own = [&](const void* block, std::string who) {
    if (block == nullptr || block == sharedEmptyText) {
      return;  // nothing, or the empty text that no one frees
    }
    const auto [at, first] = owners.emplace(block, who);
    if (!first) {
      faults.push_back(who + " and " + at->second + " own one block");
    }
  };
  std::vector<std::pair<int, const void*>> lent;
  for (int id = 1; id <= FieldCount; ++id) {
    const TFieldCell& cell = FieldStore[id - 1];
    if (!HoldsPointer(cell.Kind)) {
      continue;
    }
    const void* block = CellPointer<void>(cell);
    if (areaCellLent[id]) {
      lent.emplace_back(id, block);
      continue;
    }
    own(block, "field " + std::to_string(id));
    if (cell.Kind != fkWorksheets || block == nullptr) {
      continue;
    }
    const TWorksheetSet& set = *CellPointer<TWorksheetSet>(cell);
    for (std::size_t i = 0; i < set.size(); ++i) {
      const TWorksheetRecord& record = *set[i];
      if (record.Cell.Kind == fkLongText || record.Cell.Kind == fkList) {
        own(CellPointer<void>(record.Cell), "set " + std::to_string(id) + " record " + std::to_string(i) +
                                                " (instance " + std::to_string(record.Instance) + ", field " +
                                                std::to_string(record.FieldId) + ")");
      }
    }
  }
  for (const auto& [id, block] : lent) {
    if (block == nullptr || block == sharedEmptyText) {
      continue;
    }
    const auto owner = owners.find(block);
    if (owner == owners.end() || owner->second.rfind("set ", 0) != 0) {
      faults.push_back("field " + std::to_string(id) + " is lent a block that no record owns");
    }
  }
  return faults;
}

// --- Kinds -----------------------------------------------------------------------------

TFieldKind FieldKind(int id) {
  if (FieldStore == nullptr || !IsValidFieldId(id)) {
    return fkNone;
  }
  return static_cast<TFieldKind>(FieldStore[id - 1].Kind);
}

void SetFieldKind(int id, TFieldKind kind) {
  TFieldCell* found = FindCell(id);
  if (found == nullptr) {
    return;
  }
  TFieldCell& cell = *found;
  const std::uint8_t old = cell.Kind;
  // A text or list that an area cell lends stays with its worksheet record.
  const bool owned = !areaCellLent[id];
  if (old == fkLongText) {
    if (owned) {
      DisposeShortStr(CellPointer<unsigned char>(cell));
    }
    SetCellPointer<unsigned char>(cell, nullptr);
  } else if (old == fkList) {
    if (owned) {
      FreeStringList(CellPointer<TStringList>(cell));
    }
    SetCellPointer<TStringList>(cell, nullptr);
  } else if (old == fkWorksheets && kind != fkWorksheets) {
    // The set would be lost with its pointer: free it as clearing would.
    ClearCell(cell);
  }
  // Bytes kept in place never turn into a pointer, and a pointer never turns
  // into a number or a text; numbers keep their value between kinds 1 to 3.
  // A cell of kind 0 reads its text through a pointer, so it keeps no bytes.
  if ((HoldsPointer(old) != HoldsPointer(kind) && old != fkNone) || kind == fkNone) {
    std::memset(cell.Value, 0, sizeof cell.Value);
  }
  if (HoldsPointer(old)) {
    areaCellLent[id] = false;
  }
  cell.Kind = kind;
}

// --- Setters ---------------------------------------------------------------------------

void fieldstore_detail::ViewNumber(int id, long double value) {
  if (formView) {
    formView->SetNumValue(id, value);
  }
}

void SetFieldInt(int id, int value, bool view) { SetFieldVal(id, static_cast<long double>(value), view); }

bool StoreCellText(TFieldCell& cell, std::string_view text) {
  if (cell.Kind != fkNone && cell.Kind != fkLongText && cell.Kind != fkShortText) {
    return false;
  }
  // The new value is made before the old block goes: the text may lie in it,
  // or in the cell itself.
  std::uint8_t value[sizeof cell.Value] = {};
  TFieldKind kind = fkShortText;
  if (text.size() > MaxInlineTextLength) {
    unsigned char* block = NewShortStr(text);
    std::memcpy(value, &block, sizeof block);
    kind = fkLongText;
  } else if (!text.empty()) {  // an empty view may have no characters at all
    value[0] = static_cast<std::uint8_t>(text.size());
    std::memcpy(value + 1, text.data(), text.size());
  }
  if (cell.Kind == fkLongText) {
    DisposeShortStr(CellPointer<unsigned char>(cell));
  }
  std::memcpy(cell.Value, value, sizeof value);
  cell.Kind = kind;
  return true;
}

namespace {

// SetFieldStr and SetFieldStrView; `whole` is the text as a string when the
// caller has one, for the form view.
void StoreFieldText(int id, std::string_view text, bool view, const std::string* whole) {
  if (FieldStore == nullptr || !IsValidFieldId(id)) {
    return;
  }
  // Compare with the text as it will be kept, so that storing the same long
  // text again does not count as a change; the present text is read as
  // GetFieldStr reads it, in place.
  const TFieldCell& present = FieldStore[id - 1];
  std::string_view presentText;
  switch (present.Kind) {
    case fkShortText:
      presentText = InlineTextView(present);
      break;
    case fkNone:
    case fkLongText:
      presentText = BlockTextView(present);
      break;
    default:
      ReportFieldKindError(id, "GetFieldStr");
      break;
  }
  if (presentText != text.substr(0, MaxTextLength)) {
    ReturnModified = true;
  }
  TFieldCell& cell = Cell(id);
  if (areaCellLent[id] && cell.Kind == fkLongText) {
    // The lent text stays with its worksheet record (which the new text may
    // be read from); the cell takes a text of its own.
    SetCellPointer<unsigned char>(cell, nullptr);
  }
  if (!StoreCellText(cell, text)) {
    ReportFieldKindError(id, "SetFieldStr");
    return;
  }
  areaCellLent[id] = false;  // the cell holds a text of its own, or none
  if (view) {
    ViewText(id, whole != nullptr ? *whole : std::string(text));
  }
}

}  // namespace

void SetFieldStr(int id, const std::string& text, bool view) { StoreFieldText(id, text, view, &text); }

void SetFieldStrView(int id, std::string_view text, bool view) { StoreFieldText(id, text, view, nullptr); }

void SetFieldLst(int id, TStringList* list) {
  if (TFieldCell* cell = WritableCell(id, fkList, IsList, "SetFieldLst")) {
    if (CellPointer<TStringList>(*cell) != list) {
      areaCellLent[id] = false;
    }
    SetCellPointer(*cell, list);
  }
}

void SetFieldWorksheets(int id, TWorksheetSet* set) {
  if (TFieldCell* cell = WritableCell(id, fkWorksheets, IsWorksheets, "SetFieldWorksheets")) {
    if (CellPointer<TWorksheetSet>(*cell) != set) {
      areaCellLent[id] = false;
    }
    SetCellPointer(*cell, set);
  }
}

void SetFieldChecked(int id) {
  TFieldCell* cell = WritableCell(id, fkCheck, IsCheck, "SetFieldChecked");
  if (cell == nullptr) {
    return;
  }
  int first = 0;
  if (!IsExclusivePairMember(id, first)) {
    SetCheckByte(*cell, true);
    ViewText(id, "X");
    return;
  }
  // The partner's kind is never changed. A check field is unchecked; an
  // unset one already reads as not checked, and its bytes stay zero; one of
  // any other kind is refused like any setter refuses it, so that no check
  // byte lands in a number, a text or a pointer.
  for (int member : {first, first + 1}) {
    if (member == id) {
      SetCheckByte(*cell, true);
      ViewText(member, "X");
      continue;
    }
    TFieldCell& partner = Cell(member);
    if (partner.Kind != fkNone && partner.Kind != fkCheck) {
      ReportFieldKindError(member, "SetFieldChecked");
      continue;
    }
    if (partner.Kind == fkCheck) {
      SetCheckByte(partner, false);
    }
    ViewClear(member);
  }
}

void SetFieldUnchecked(int id) {
  if (TFieldCell* cell = WritableCell(id, fkCheck, IsCheck, "SetFieldUnchecked")) {
    SetCheckByte(*cell, false);
    ViewText(id, "");
  }
}

// --- Getters ---------------------------------------------------------------------------

int GetFieldRounded(int id) { return RoundToInt(GetFieldVal(id, false)); }

std::string GetFieldStr(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return {};
  }
  const TFieldCell& cell = *found;
  switch (cell.Kind) {
    case fkShortText:
      return InlineText(cell);
    case fkNone:
    case fkLongText:
      return BlockText(cell);
    default:
      ReportFieldKindError(id, "GetFieldStr");
      return {};
  }
}

std::string GetFieldText(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return {};
  }
  const TFieldCell& cell = *found;
  switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents: {
      const long double value = CellNumber(cell);
      if (std::fabs(value) < 0.001L) {
        return {};
      }
      if (cell.Kind == fkInteger) {
        return FormatFieldNumber(RoundWhole(value), 19, 0);
      }
      return cell.Kind == fkDollars ? FormatFieldNumber(value, 8, 0) : FormatFieldNumber(value, 12, 2);
    }
    case fkLongText:
      return BlockText(cell);
    case fkShortText:
      return InlineText(cell);
    case fkCheck:
      return cell.Value[0] != 0 ? "X" : "";
    case fkList: {
      const TStringList* list = CellPointer<TStringList>(cell);
      return StringListCount(list) > 0 ? StringListFirst(list) : std::string();
    }
    default:
      return {};
  }
}

TStringList* GetFieldLst(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return nullptr;
  }
  const TFieldCell& cell = *found;
  if (cell.Kind != fkNone && cell.Kind != fkList) {
    ReportFieldKindError(id, "GetFieldLst");
    return nullptr;
  }
  return CellPointer<TStringList>(cell);
}

TWorksheetSet* GetFieldWorksheets(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return nullptr;
  }
  const TFieldCell& cell = *found;
  return cell.Kind == fkWorksheets ? CellPointer<TWorksheetSet>(cell) : nullptr;
}

bool FieldChecked(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return false;
  }
  const TFieldCell& cell = *found;
  if (cell.Kind != fkNone && cell.Kind != fkCheck) {
    ReportFieldKindError(id, "FieldChecked");
    return false;
  }
  return cell.Value[0] != 0;
}

bool FieldNotChecked(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return false;
  }
  const TFieldCell& cell = *found;
  if (cell.Kind != fkNone && cell.Kind != fkCheck) {
    ReportFieldKindError(id, "FieldNotChecked");
    return false;
  }
  return cell.Value[0] == 0;
}

// --- Tests -----------------------------------------------------------------------------

bool FieldEmpty(int id) {
  const TFieldCell* found = ReadCell(id);
  if (found == nullptr) {
    return true;
  }
  const TFieldCell& cell = *found;
  switch (cell.Kind) {
    case fkNone:
      return true;
    case fkInteger:
    case fkDollars:
    case fkCents:
      return std::fabs(CellNumber(cell)) < 0.001L;
    case fkLongText:
      return TrimsToNothing(BlockTextView(cell));
    case fkShortText:
      return TrimsToNothing(InlineTextView(cell));
    case fkCheck:
      return cell.Value[0] == 0;
    case fkList:
      return StringListCount(CellPointer<TStringList>(cell)) == 0;
    case fkWorksheets: {
      const TWorksheetSet* set = CellPointer<TWorksheetSet>(cell);
      return set == nullptr || set->empty();
    }
    default:
      return true;
  }
}

bool FieldPresent(int id) { return !FieldEmpty(id); }

bool DateTextEmpty(const std::string& dateText) {
  const std::string_view head = std::string_view(dateText).substr(0, 10);
  return TrimsToNothing(head) || head == "  /  /    ";
}

bool FieldPositive(int id) { return GetFieldVal(id, false) > 0.005L; }

bool FieldNegative(int id) { return GetFieldVal(id, false) < 0; }

bool FieldEnteredZero(int id) {
  const long double value = GetFieldVal(id, false);
  return value == DerivedZero || value == EnteredZero;
}

bool FieldNegativeOrEnteredZero(int id) { return FieldNegative(id) || FieldEnteredZero(id); }

// --- Deleting an item ------------------------------------------------------------------

bool DeleteItemData(const int* ids, int count, bool ask) {
  bool holdsData = false;
  for (int i = 0; i < count && !holdsData; ++i) {
    holdsData = !FieldEmpty(ids[i]);
  }
  if (!holdsData) {
    return true;
  }
  if (ask && !AskYesNo("Data exists for this item\r\rAre you sure you want to delete it?\r\r"
                       "If you select 'Yes' all data for this item will be lost",
                       "Warning")) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    ClearField(ids[i]);
  }
  return true;
}

bool AskYesNo(const std::string& text, const std::string& caption) {
  return askYesNo ? askYesNo(text, caption) : false;
}

void SetFormViewSink(FormViewSink* sink) { formView = sink; }

void SetAskYesNoHook(AskYesNoHook hook) { askYesNo = std::move(hook); }
