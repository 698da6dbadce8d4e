/*
 * Reads single cells and lists out of worksheet rows, tests the grids and edits of claim pages,
 * and picks the step that follows for a dependant. A row read goes through RowCell, which takes a
 * zero-based index and, while a TTableReadScope is open, answers from an index held in readRows.
 * Cell values leave as a Variant, and dates pass as text through ClaimDay, whose day numbers the
 * age, grid and routing code compare. What a scope keeps is file-level state recognised by
 * addresses and counts, so callers open the scope, read without changing the tables or lists, then
 * let it close.
 */
#include "program/familybenefit/tables.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/worksheets.h"
#include "program/shell/childform.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace ftb {

namespace {

// The rows of one set, each row's cells of the current-record area by field
// (a later record wins), made while a TTableReadScope is open.
constexpr int kAreaFields =
    (CurrentRecordLast - CurrentRecordFirst + 1) + (CurrentRecordExtraLast - CurrentRecordExtraFirst + 1);
// Packs the two id ranges into one run of slots: the extra range starts right after the last slot
// of the first. -1 marks a field the row index does not hold, and callers must test for it before
// using it as a subscript.
int AreaSlot(int fieldId) {
  if (fieldId >= CurrentRecordFirst && fieldId <= CurrentRecordLast) return fieldId - CurrentRecordFirst;
  if (fieldId >= CurrentRecordExtraFirst && fieldId <= CurrentRecordExtraLast)
    return CurrentRecordLast - CurrentRecordFirst + 1 + fieldId - CurrentRecordExtraFirst;
  return -1;
}
// Set and Records tell whether Rows still fits the set. The cells are pointers into the set's own
// records, so Rows is usable only while those records stay where they are.
struct TSetRows {
  const TWorksheetSet* Set = nullptr;
  std::size_t Records = 0;
  std::vector<std::array<const TFieldCell*, kAreaFields>> Rows;  // by instance - 1
};
// The day of each item of a list (kNoDay for an item that holds no date).
constexpr int kNoDay = std::numeric_limits<int>::min();
// All that one outermost scope keeps. Last and the Days pointers in Recent point at values inside
// Kinds and ListDays. That holds because neither std::map nor std::unordered_map moves its
// elements when others are added; a flat container here would leave them dangling.
struct TReadRows {
  std::map<int, TSetRows> Kinds;
  int LastKind = 0;
  TSetRows* Last = nullptr;
  std::unordered_map<const TStrings*, std::vector<int>> ListDays;
  // The lists last read and their days (the walks of a day read a few lists
  // in turn), the next place to take in Recent.
  struct TRecentDays {
    const TStrings* List = nullptr;
    std::vector<int>* Days = nullptr;
  };
  std::array<TRecentDays, 4> Recent{};
  std::size_t NextRecent = 0;
  // The number of each item of a list, when it holds one.
  struct TItemNumber {
    bool Read = false;
    long double Value = 0;
  };
  std::unordered_map<const TStrings*, std::vector<TItemNumber>> ListNumbers;
  // LastWorksheetNo of a set of so many records.
  struct TRowCount {
    const TWorksheetSet* Set = nullptr;
    std::size_t Records = 0;
    int Rows = 0;
  };
  std::map<int, TRowCount> RowCounts;
};
// Null means that no scope is open, and every reader tests it to choose between a direct read and
// the kept data. There is no lock, so scopes and reads belong on one thread.
TReadRows* readRows = nullptr;
unsigned readScopeNumber = 0;  // of the open outermost scope
unsigned readScopesOpened = 0;

// Returns the row index of a set, building it when the set's address or record count differs from
// the last build. Needs an open scope, because readRows is used without a test. The kind asked for
// last is remembered, so a run of reads from one table skips the map lookup.
const TSetRows& RowsOf(int kind, const TWorksheetSet& set) {
  TSetRows* rows = readRows->Last;
  if (rows == nullptr || readRows->LastKind != kind) {
    rows = &readRows->Kinds[kind];
    readRows->LastKind = kind;
    readRows->Last = rows;
  }
  if (rows->Set == &set && rows->Records == set.size()) return *rows;
  // The key is stored and the old rows dropped before refilling, so no pointer from an earlier
  // state of the set survives the rebuild.
  rows->Set = &set;
  rows->Records = set.size();
  rows->Rows.clear();
  for (const auto& record : set) {
    const int slot = record ? AreaSlot(record->FieldId) : -1;
    // Empty entries, fields outside the area and instances below 1 are left out; the last would
    // make the subscript below wrap around.
    if (slot < 0 || record->Instance < 1) continue;
    // Grows to the highest instance met, with null cells in the gaps. If instance 3 comes first,
    // rows 0 and 1 exist with every cell null until their own records turn up.
    if (record->Instance > rows->Rows.size()) rows->Rows.resize(record->Instance, {});
    // Plain overwriting in record order is what lets a later duplicate win.
    rows->Rows[record->Instance - 1u][static_cast<std::size_t>(slot)] = &record->Cell;
  }
  return *rows;
}

// The cell of fieldId in instance n of the set of `kind`; a later record wins.
const TFieldCell* RowCell(int kind, int index, int fieldId) {
  // A negative index, such as the -1 of an unset navigation field, ends here as no cell, so
  // callers can pass a current row without testing it.
  const TWorksheetSet* set = WorksheetSet(kind);
  if (set == nullptr || index < 0) return nullptr;
  const int slot = AreaSlot(fieldId);
  // A field outside the indexed area takes the direct path below even while a scope is open.
  if (readRows != nullptr && slot >= 0) {
    const TSetRows& rows = RowsOf(kind, *set);
    if (static_cast<std::size_t>(index) >= rows.Rows.size()) return nullptr;
    return rows.Rows[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)];
  }
  // Rows count from 0 here and instances from 1, hence the + 1.
  return InstanceCell(set, index + 1, fieldId);
}

// A navigation field: -1 when empty or not a whole number.
int ReadNavigationField(int id) {
  if (FieldEmpty(id)) return -1;
  return StrToIntDef(Trim(GetFieldText(id)), -1);
}

void WriteNavigationField(int id, int n) { SetFieldStr(id, IntToStr(n), false); }

// Every occurrence of `from` (in any letter case) replaced by `to`.
std::string ReplaceAllCaseless(const std::string& text, const std::string& from, const std::string& to) {
  // An empty key would be found at the same place again and again, and the loop below would not
  // end.
  if (from.empty()) return text;
  // The search runs on upper-cased copies while the pieces are cut from the original text, so the
  // rest keeps its letter case. This relies on UpperCase keeping every character at its position.
  // Inserted text is not searched again: with "XXX" and "Ann", "xxx or XXX" becomes "Ann or Ann".
  const std::string upper = UpperCase(text);
  const std::string key = UpperCase(from);
  std::string result;
  std::size_t at = 0;
  for (std::size_t found; (found = upper.find(key, at)) != std::string::npos; at = found + from.size())
    result += text.substr(at, found - at) + to;
  return result + text.substr(at);
}

// The first occurrence of `from` (exact case) replaced by `to`.
std::string ReplaceFirst(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t found = text.find(from);
  if (found == std::string::npos) return text;
  return text.substr(0, found) + to + text.substr(found + from.size());
}

// A label's text through `change`: a TTextLbl's lines as one text, any other
// control's caption.
template <class F>
void ChangeLabelText(TControl* label, F change) {
  // A page without the label is accepted and nothing happens.
  if (label == nullptr) return;
  if (auto* lbl = dynamic_cast<TTextLbl*>(label)) {
    TStringList lines;
    lines.SetText(change(lbl->Text()->Text()));
    lbl->SetText(&lines);
    return;
  }
  label->SetText(change(label->Text()));
}

// A null button, or a control of another class, counts as not checked, since both casts then give
// null.
bool ButtonChecked(const TControl* button) {
  if (auto* radio = dynamic_cast<const TRadioButton*>(button)) return radio->Checked();
  if (auto* box = dynamic_cast<const TCustomCheckBox*>(button)) return box->Checked();
  return false;
}

// The day of a grid cell; false for an empty or unreadable date.
bool CellDay(const TXGrid* grid, int col, int row, int& day) { return ClaimDay(grid->Cells(col, row), day); }

// The dates of a data row, when both are there.
bool RowPeriod(const TXGrid* grid, int row, int startColumn, int endColumn, int& start, int& end) {
  // When the second date fails, start may already have been written, so callers use the two values
  // only on true.
  return CellDay(grid, startColumn, row, start) && CellDay(grid, endColumn, row, end);
}

// The texts of a row's cells, each followed by a line break.
std::string RowText(const TXGrid* grid, int row) {
  std::string text;
  for (int col = 0; col < grid->ColCount(); ++col) text += grid->Cells(col, row) + "\r\n";
  return text;
}

}  // namespace

// --- Dates ----------------------------------------------------------------------------

bool ClaimDay(const std::string& text, int& day) {
  // The text without the blanks and control characters around it.
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  // A view into text, not a copy; it is used only while text is alive.
  const std::string_view t(text.data() + first, last - first);
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int part = 0;
  for (char c : t) {
    if (c == '/') {
      // Returning at the third slash keeps part within the three-element arrays.
      if (++part > 2) return false;
    } else if (c >= '0' && c <= '9') {
      // Stopping at four digits keeps the sums small enough for an int whatever the text's length.
      if (++digits[part] > 4) return false;
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  // Day and month take one or two digits and the year exactly four: " 1/7/2000 " gives 36708,
  // while "1/7/00" and "1/7" are refused.
  if (part != 2 || digits[0] == 0 || digits[0] > 2 || digits[1] == 0 || digits[1] > 2 || digits[2] != 4) return false;
  TDateTime date = 0;
  // Dates that fit the pattern but not the calendar, such as 31/02/2001, fail here. On every
  // failure day keeps the value the caller gave it.
  if (!TryEncodeDate(parts[2], parts[1], parts[0], date)) return false;
  day = static_cast<int>(date);
  return true;
}

std::string DayText(int day) {
  int year = 0, month = 0, d = 0;
  DecodeDate(day, year, month, d);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d, month, year);
  return buffer;
}

int AgeAt(int date, int birthDate) {
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  DecodeDate(date, y1, m1, d1);
  DecodeDate(birthDate, y2, m2, d2);
  int age = y1 - y2;
  // Takes a year off while the birthday is still to come. At 30/06/2001 someone born on 01/07/1985
  // gets 2001 - 1985 = 16, and as month 6 is before 7 the age is 15.
  if (m1 < m2 || (m1 == m2 && d1 < d2)) --age;
  return age;
}

// --- Variant ------------------------------------------------------------------------------

Variant Variant::Real(long double value) {
  Variant v;
  v.kind_ = kReal;
  v.real_ = value;
  return v;
}

Variant Variant::Text(std::string text) {
  Variant v;
  v.kind_ = kText;
  v.text_ = std::move(text);
  return v;
}

Variant Variant::Boolean(bool value) {
  Variant v;
  v.kind_ = kBoolean;
  v.boolean_ = value;
  return v;
}

std::string Variant::AsText() const {
  switch (kind_) {
    case kReal:
      return FloatToStr(real_);
    case kText:
      return text_;
    case kBoolean:
      return boolean_ ? "True" : "False";
    case kNull:
      break;
  }
  return "";
}

long double Variant::AsNumber() const {
  switch (kind_) {
    case kReal:
      return real_;
    case kText:
      // Blanks around the number are removed first, and text that does not parse counts as 0, so a
      // result of 0 does not prove that a number was there. Test IsNull or Kind where that
      // matters.
      return StrToFloatDef(Trim(text_), 0);
    case kBoolean:
      return boolean_ ? -1 : 0;
    case kNull:
      break;
  }
  return 0;
}

int Variant::AsInt() const {
  // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const long double n = std::nearbyint(AsNumber());
  // Written as a negated range test so that a NaN, which fails both comparisons, also gives 0.
  // Without it the cast of a value outside int would be undefined.
  if (!(n > -2147483648.0L && n < 2147483647.0L)) return 0;
  return static_cast<int>(n);
}

// --- Table access ------------------------------------------------------------------------

Variant GetWorksheetField(int kind, int index, int fieldId) {
  const TFieldCell* cell = RowCell(kind, index, fieldId);
  if (cell == nullptr) return {};
  switch (cell->Kind) {
    case fkDollars:
    case fkCents:
      return Variant::Real(CellNumber(*cell));
    case fkLongText:
      // A long text without a block is Null, while a short text that is empty comes back as a
      // text. IsNull therefore tells a missing value from an empty one only as far as the cell
      // does.
      if (CellTextBlock(*cell) == nullptr) return {};
      return Variant::Text(CellText(*cell));
    case fkShortText:
      return Variant::Text(CellText(*cell));
    case fkCheck:
      return Variant::Boolean(cell->Value[0] != 0);
    default:
      return {};
  }
}

// Walks the records directly, not the rows, so an item's position is not a row index: a row
// without the field adds no item and a duplicate record adds a second one. Cells of other kinds
// are passed over too.
TStringList* ListWorksheetField(int kind, int fieldId) {
  auto* list = new TStringList;
  const TWorksheetSet* set = WorksheetSet(kind);
  if (set == nullptr) return list;
  for (const auto& record : *set) {
    if (!record || record->FieldId != fieldId) continue;
    const TFieldCell& cell = record->Cell;
    switch (cell.Kind) {
      case fkDollars:
      case fkCents:
        list->Add(CurrToStrF(CellNumber(cell), ffGeneral, 0));
        break;
      case fkLongText:
      case fkShortText:
        list->Add(CellText(cell));
        break;
      case fkCheck:
        list->Add(cell.Value[0] != 0 ? "True" : "False");
        break;
      default:
        break;
    }
  }
  return list;
}

// Only the scope that finds readRows null creates the kept data; an inner one remembers that it is
// not the owner and leaves everything alone, on closing as well.
TTableReadScope::TTableReadScope() : outermost_(readRows == nullptr) {
  if (!outermost_) return;
  readRows = new TReadRows;
  // Never 0, also when the count wraps.
  if (++readScopesOpened == 0) ++readScopesOpened;
  readScopeNumber = readScopesOpened;
}

TTableReadScope::~TTableReadScope() {
  if (!outermost_) return;
  // Only the owner gets here, and clearing the pointer and the number sends later reads back to
  // the direct path.
  delete readRows;
  readRows = nullptr;
  readScopeNumber = 0;
}

unsigned TableReadScopeNumber() { return readScopeNumber; }

int TableRowCount(int kind) {
  if (readRows == nullptr) return LastWorksheetNo(kind);
  const TWorksheetSet* set = WorksheetSet(kind);
  if (set == nullptr) return 0;
  TReadRows::TRowCount& count = readRows->RowCounts[kind];
  // A new entry has a null Set, which differs from the set found above, so the first call counts
  // the rows. Later calls count again only when the set or its number of records changes.
  if (count.Set != set || count.Records != set->size()) count = {set, set->size(), LastWorksheetNo(kind)};
  return count.Rows;
}

// Within a scope the days are kept by the list's address and refreshed only when its item count
// changes. A list read here must therefore stay alive with its items unchanged until the scope
// closes; replacing one item's text would leave the old day in use.
bool ListItemDay(const TStrings* list, int item, int& day) {
  if (list == nullptr || item < 0 || item >= list->Count()) return false;
  if (readRows == nullptr) return ClaimDay(list->Strings(item), day);
  std::vector<int>* kept = nullptr;
  // A list appears in Recent at most once, because it is entered only after this search misses.
  for (const auto& recent : readRows->Recent)
    if (recent.List == list) kept = recent.Days;
  if (kept == nullptr) {
    kept = &readRows->ListDays[list];
    // The four places are filled in turn, the oldest entry giving way. A list pushed out keeps its
    // days in ListDays, so coming back costs a lookup and not a new parse.
    readRows->Recent[readRows->NextRecent] = {list, kept};
    readRows->NextRecent = (readRows->NextRecent + 1) % readRows->Recent.size();
  }
  std::vector<int>& days = *kept;
  // A new vector is empty while the list has at least one item by now, so the first read fills it.
  // Items without a date keep kNoDay, which also spares parsing them again.
  if (days.size() != static_cast<std::size_t>(list->Count())) {
    days.assign(static_cast<std::size_t>(list->Count()), kNoDay);
    for (int i = 0; i < list->Count(); ++i) {
      int d = 0;
      if (ClaimDay(list->Strings(i), d)) days[static_cast<std::size_t>(i)] = d;
    }
  }
  const int found = days[static_cast<std::size_t>(item)];
  if (found == kNoDay) return false;
  day = found;
  return true;
}

namespace {

bool ItemNumber(const std::string& item, long double& value) {
  const std::string text = Trim(item);
  return !text.empty() && TryStrToFloat(text, value);
}

}  // namespace

// Works like ListItemDay, with the same demand that lists stay unchanged during a scope, but marks
// each item with a flag, since any number could be a real value and none is free to mean "no
// number".
bool ListItemNumber(const TStrings* list, int item, long double& value) {
  if (list == nullptr || item < 0 || item >= list->Count()) return false;
  if (readRows == nullptr) return ItemNumber(list->Strings(item), value);
  std::vector<TReadRows::TItemNumber>& numbers = readRows->ListNumbers[list];
  if (numbers.size() != static_cast<std::size_t>(list->Count())) {
    numbers.assign(static_cast<std::size_t>(list->Count()), {});
    for (int i = 0; i < list->Count(); ++i) {
      TReadRows::TItemNumber& number = numbers[static_cast<std::size_t>(i)];
      number.Read = ItemNumber(list->Strings(i), number.Value);
    }
  }
  const TReadRows::TItemNumber& found = numbers[static_cast<std::size_t>(item)];
  if (!found.Read) return false;
  value = found.Value;
  return true;
}

const TStringList* WorksheetListCell(int kind, int index, int fieldId) {
  const TFieldCell* cell = RowCell(kind, index, fieldId);
  if (cell == nullptr || cell->Kind != fkList) return nullptr;
  // The list still belongs to the row; the caller must not delete it.
  return CellList(*cell);
}

void GetWorksheetList(int kind, int index, int fieldId, TStringList*& list) {
  if (list == nullptr) list = new TStringList;
  // Cleared before the row is looked up, so a missing row or cell leaves an empty list and not the
  // items of an earlier call.
  list->Clear();
  const TFieldCell* cell = RowCell(kind, index, fieldId);
  if (cell == nullptr || cell->Kind != fkList || CellList(*cell) == nullptr) return;
  list->AddStrings(CellList(*cell));
}

void PutWorksheetList(int kind, int index, int fieldId, const TStrings* list) {
  const TFieldCell* cell = RowCell(kind, index, fieldId);
  if (cell == nullptr || cell->Kind != fkList || CellList(*cell) == nullptr) return;
  TStringList* target = CellList(*cell);
  // Given the cell's own list, the Clear below would empty the source before it is copied.
  if (target == list) return;
  target->Clear();
  // A null list leaves the cell's list empty.
  if (list != nullptr) target->AddStrings(list);
}

int DependantAgeAtStart(int index) {
  int birth = 0;
  // -1000 lies far below the small negative ages of children born after the start day: a birth on
  // 15/03/2001 gives 2000 - 2001 = -1, with no further year taken off as July is past March.
  if (!ClaimDay(GetWorksheetField(kDependantKind, index, 713).AsText(), birth)) return -1000;
  return AgeAt(kYearStart, birth);
}

int FindSpouseByName(const std::string& name) {
  for (int i = 0, rowCount = LastWorksheetNo(kSpouseKind); i < rowCount; ++i) {
    const Variant v = GetWorksheetField(kSpouseKind, i, kNameField);
    // The Null test keeps a search for "" from matching a row that has no name field. Names are
    // compared exactly, letter case and blanks included, and the first match is returned.
    if (!v.IsNull() && v.AsText() == name) return i;
  }
  return -1;
}

int FindDependantByName(const std::string& name) {
  for (int i = 0, rowCount = LastWorksheetNo(kDependantKind); i < rowCount; ++i) {
    const Variant v = GetWorksheetField(kDependantKind, i, kNameField);
    if (!v.IsNull() && v.AsText() == name) return i;
  }
  return -1;
}

int FindLastSpouseByName(const std::string& name) {
  int found = -1;
  for (int i = 0, rowCount = LastWorksheetNo(kSpouseKind); i < rowCount; ++i) {
    const Variant v = GetWorksheetField(kSpouseKind, i, kNameField);
    // Does not stop at a match, so of several rows with the same name the highest index is
    // returned.
    if (!v.IsNull() && v.AsText() == name) found = i;
  }
  return found;
}

void SpouseList(TStrings* list) {
  // Items are added to what the list already holds; clearing it first is the caller's job. A row
  // without a name still gets its item, for example "2=".
  if (list == nullptr) return;
  for (int i = 0, rowCount = LastWorksheetNo(kSpouseKind); i < rowCount; ++i)
    list->Add(IntToStr(i) + "=" + GetWorksheetField(kSpouseKind, i, kNameField).AsText());
}

void SortListCaseless(TStrings* list) {
  if (list == nullptr) return;
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < list->Count(); ++i) {
      // Neighbours change places only when strictly greater, so items that differ only in case
      // keep their order and the passes come to an end. "bob", "Al", "al" becomes "Al", "al",
      // "bob".
      if (UpperCase(list->Strings(i)) > UpperCase(list->Strings(i + 1))) {
        list->Exchange(i, i + 1);
        swapped = true;
      }
    }
  }
}

// --- Navigation fields ------------------------------------------------------------------

int CurrentSpouse() { return ReadNavigationField(kCurrentSpouseField); }
void SetCurrentSpouse(int n) { WriteNavigationField(kCurrentSpouseField, n); }
int CurrentDependant() { return ReadNavigationField(kCurrentDependantField); }
void SetCurrentDependant(int n) { WriteNavigationField(kCurrentDependantField, n); }
void SetFtbNoBackStep(int n) { WriteNavigationField(kNoBackStepField, n); }
int Step30Marker() { return ReadNavigationField(kStep30MarkerField); }
void SetStep30Marker(int n) { WriteNavigationField(kStep30MarkerField, n); }

void SetErrorListPick(bool picked) {
  if (picked)
    SetFieldChecked(kErrorListPickField);
  else
    SetFieldUnchecked(kErrorListPickField);
}

// --- Clearing groups of fields ---------------------------------------------------------

bool ClearFieldsAfterConfirm(std::span<const int> fields, std::string caption, const std::string& replacement,
                             bool substitute, std::string text) {
  // Both texts arrive by value, so the caller's strings keep their placeholders for the next use.
  if (substitute) {
    caption = ReplaceAllCaseless(caption, "XXX", replacement);
    text = ReplaceAllCaseless(text, "XXX", replacement);
  }
  // DeleteItemAsked takes the text before the caption, the reverse of the order here.
  return DeleteItemAsked(fields, text, caption);
}

// --- Grid and edit tests ------------------------------------------------------------------

bool GridHasUnpairedRow(const TXGrid* grid) {
  // Row 0 holds the column titles, so data starts at row 1. Only a filled column 0 beside an empty
  // column 1 counts; the reverse does not.
  for (int row = 1; row < grid->RowCount(); ++row)
    if (!grid->Cells(0, row).empty() && grid->Cells(1, row).empty()) return true;
  return false;
}

// Trims each row's joined text, so cells holding nothing but blanks count as blank. GridHasData
// does not trim: for a grid whose only content is one space, both functions return true.
bool GridRowsBlank(const TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row)
    if (!Trim(RowText(grid, row)).empty()) return false;
  return true;
}

bool GridHasData(const TXGrid* grid) {
  for (int row = 1; row < grid->RowCount(); ++row)
    for (int col = 0; col < grid->ColCount(); ++col)
      if (!grid->Cells(col, row).empty()) return true;
  return false;
}

bool PayerNamesEntered() {
  const TStringList* names = GetFieldLst(kPayerNamesField);
  if (names == nullptr) return false;
  for (int i = 0; i < names->Count(); ++i)
    if (!Trim(names->Strings(i)).empty()) return true;
  return false;
}

bool EditBlank(const TControl* edit) {
  const std::string text = edit->Text();
  // The first text is a date mask with no digits typed in; trimming alone would leave its slashes
  // and make the edit look filled.
  return text == "  /  /    " || Trim(text).empty();
}

// --- Page checks ------------------------------------------------------------------------

void RequireEdit(TLeaveCheck& check, TWinControl* edit, const std::string& message) {
  if (check.Active() && EditBlank(edit)) check.Fault(message, edit);
}

void RequireYesNo(TLeaveCheck& check, const TControl* yesButton, const TControl* noButton, const std::string& message) {
  if (check.Active() && !ButtonChecked(yesButton) && !ButtonChecked(noButton)) check.Fault(message);
}

// A row with every cell empty passes, so spare rows at the end of a grid do no harm. Each failing
// row shows a message of its own, naming the title of its first empty required column.
bool CheckRequiredColumns(const TXGrid* grid, const std::string& optionalColumns, bool show) {
  // Commas around the list and the key make whole numbers match: with "1,12" the text is ",1,12,",
  // where ",12," is found but ",2," is not. The list must be written without blanks.
  const std::string optional = optionalColumns.empty() ? "" : "," + optionalColumns + ",";
  bool passed = true;
  for (int row = 1; row < grid->RowCount(); ++row) {
    bool blank = true;
    int missing = -1;
    for (int col = 0; col < grid->ColCount(); ++col) {
      const bool empty = grid->Cells(col, row).empty();
      if (!empty) blank = false;
      // Once a missing column is known the scan still goes on, because a later filled cell decides
      // whether the row is blank.
      if (!empty || missing >= 0) continue;
      std::string key(1, ',');
      key += IntToStr(col);
      key += ',';
      if (optional.find(key) == std::string::npos) missing = col;
    }
    if (missing < 0 || blank) continue;
    passed = false;
    if (show)
      ShowErrorBox("At least one instance of required field \"" + grid->Cells(missing, 0) +
                   "\" is blank. Please fill in this field before moving on.");
  }
  return passed;
}

bool CheckDateOrder(const TXGrid* grid, int startColumn, int endColumn, bool show) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    int start = 0, end = 0;
    // The dates are compared only when both could be read, so half-filled rows are left to the
    // other checks. A period of a single day, with equal dates, passes.
    if (!RowPeriod(grid, row, startColumn, endColumn, start, end) || end >= start) continue;
    if (show)
      ShowErrorBox(
          "You have at least one instance where dates on a table in this screen are in an incorrect order (i.e. from "
          "or start date is later than to or end date) please edit the table to correct this error before moving on.");
    return false;
  }
  return true;
}

bool CheckPeriodCoverage(const TXGrid* grid, int startColumn, int endColumn, int periodStart, int periodEnd,
                         bool show) {
  // A reversed period fails without a message, even with show set.
  if (periodStart > periodEnd) return false;
  std::vector<std::pair<int, int>> periods;
  for (int row = 1; row < grid->RowCount(); ++row) {
    int start = 0, end = 0;
    if (RowPeriod(grid, row, startColumn, endColumn, start, end)) periods.emplace_back(start, end);
  }
  // Tries each day, both ends included, and stops at the first one no row covers. For 01/07/2000
  // to 30/06/2001 that is 365 days. Rows 01/07/2000-31/12/2000 and 01/01/2001-30/06/2001 pass; if
  // the second began on 02/01/2001, the message would name 01/01/2001.
  for (int day = periodStart; day <= periodEnd; ++day) {
    bool covered = false;
    for (const auto& [start, end] : periods) covered = covered || (start <= day && day <= end);
    if (covered) continue;
    if (show)
      ShowErrorBox("Information regarding the whole period from " + DayText(periodStart) + " to " + DayText(periodEnd) +
                   " has not been entered.\r\n\r\nAt least one date " + DayText(day) +
                   " is missing. Please check this table covers the whole period before moving on.");
    return false;
  }
  return true;
}

bool CheckNoOverlap(const TXGrid* grid, int startColumn, int endColumn, bool show) {
  for (int row = 1; row < grid->RowCount(); ++row) {
    int start = 0, end = 0;
    if (!RowPeriod(grid, row, startColumn, endColumn, start, end)) continue;
    // Testing both ends of each row against the others is enough, because of two overlapping
    // periods at least one has an end inside the other, and each row takes its turn. For days 1-10
    // and 3-5, neither 1 nor 10 lies in 3-5, but 3 lies in 1-10.
    for (int date : {start, end}) {
      for (int other = 1; other < grid->RowCount(); ++other) {
        int otherStart = 0, otherEnd = 0;
        if (other == row || !RowPeriod(grid, other, startColumn, endColumn, otherStart, otherEnd)) continue;
        // Both limits are inclusive, so one row ending on the day another starts is an overlap.
        if (otherEnd < date || otherStart > date) continue;
        if (show)
          ShowErrorBox("You have at least one overlapping date in a table on this screen (" + DayText(date) +
                       ") please edit the table so there are no overlapping dates before moving on. Note date periods "
                       "are inclusive of the from and to dates.");
        return false;
      }
    }
  }
  return true;
}

bool CheckPeriodTable(const TXGrid* grid, int startColumn, int endColumn, bool show, const std::string& optionalColumns,
                      int periodStart, int periodEnd) {
  // Each result is stored first because joining the calls with && would skip the later checks, and
  // their messages, after a failure.
  const bool columns = CheckRequiredColumns(grid, optionalColumns, show);
  const bool order = CheckDateOrder(grid, startColumn, endColumn, show);
  const bool coverage = CheckPeriodCoverage(grid, startColumn, endColumn, periodStart, periodEnd, show);
  const bool overlap = CheckNoOverlap(grid, startColumn, endColumn, show);
  return columns && order && coverage && overlap;
}

// --- Routing ---------------------------------------------------------------------------

void RouteAfterSpouses() { CurStep = 42; }

// Below 5, a negative age included, the answer is no; from 5 to 15 it depends on studying; from 16
// to 25 it is yes either way; above that it is no.
bool NeedsIncomeDetails(int age, bool studying) {
  if (age < 5) return false;
  if (age <= 15) return !studying;
  return age <= 25;
}

// Sets CurStep on every path and returns true only when the ages led to step 29 or 31. Born on
// 01/07/1985, a dependant is 15 on both days and goes to 31 when studying, else to 29. Born on
// 15/03/1985, the age is 16 at the end of the year, so the step is 29 in both cases.
bool RouteDependantIncome(int index) {
  int birth = 0;
  // A dependant without a date of birth goes where no dependant would: the
  // dependant page asks for the date before it lets the user on.
  if (index < 0 || !ClaimDay(GetWorksheetField(kDependantKind, index, 713).AsText(), birth)) {
    CurStep = 35;
    return false;
  }
  const int endAge = AgeAt(kYearEnd, birth);
  const int startAge = AgeAt(kYearStart, birth);
  // Any value other than Null in the field counts, whatever it says.
  const bool studying = !GetWorksheetField(kDependantKind, index, 734).IsNull();
  // Tested before the end age. Whoever passes is at most 24 at the start and so at most 25 at the
  // end, within the upper limit of NeedsIncomeDetails.
  if (startAge > 24) {
    CurStep = 30;
    // Only this path writes the marker; the others leave its earlier value in place.
    SetStep30Marker(1);
    return false;
  }
  CurStep = NeedsIncomeDetails(endAge, studying) ? 29 : 31;
  return true;
}

// --- Caption substitution ---------------------------------------------------------------

std::string DependantNameText(const std::string& text) {
  // Only the first "DName" in exactly this letter case is replaced. With no current dependant the
  // index is -1, the value is Null and the placeholder gives way to an empty text.
  return ReplaceFirst(text, "DName", GetWorksheetField(kDependantKind, CurrentDependant(), kNameField).AsText());
}

std::string SpouseNameText(const std::string& text) {
  std::string result =
      ReplaceFirst(text, "SName", GetWorksheetField(kSpouseKind, CurrentSpouse(), kNameField).AsText());
  result = ReplaceAllCaseless(result, "HaveHas", "has");
  return ReplaceAllCaseless(result, "WasWere", "was");
}

// The claimant is addressed directly, so "SName HaveHas" becomes "You have". Unlike
// SpouseNameText, this replaces every "SName" in any letter case.
std::string ClaimantText(const std::string& text) {
  std::string result = ReplaceAllCaseless(text, "SName", "You");
  result = ReplaceAllCaseless(result, "HaveHas", "have");
  return ReplaceAllCaseless(result, "WasWere", "were");
}

// The result overwrites the label's text and the placeholder is gone, so a second call for another
// dependant finds nothing to replace unless the original text has been set again. The two calls
// below work the same way.
void SubstituteDependantName(TControl* label) { ChangeLabelText(label, DependantNameText); }
void SubstituteSpouseName(TControl* label) { ChangeLabelText(label, SpouseNameText); }
void SubstituteClaimant(TControl* label) { ChangeLabelText(label, ClaimantText); }

}  // namespace ftb
