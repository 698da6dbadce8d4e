// The field store: every answer and every derived value of the return that is
// open, in 1299 numbered cells of 12 bytes, one per field id 1 to 1299.
//
// Pages, validation, printing and the return file read and write the return
// only through the accessors below. The store knows nothing of windows: the
// form view and the Yes/No question reach the user interface through the two
// hooks at the end of this header, which the shell installs.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "program/engine/extended.h"

class TStringList;

enum TFieldKind : std::uint8_t {
  fkNone = 0,
  fkInteger = 1,
  fkDollars = 2,
  fkCents = 3,
  fkLongText = 4,
  fkShortText = 5,
  fkCheck = 6,
  fkList = 7,
  fkWorksheets = 8,
};

constexpr int FieldCount = 1299;

// One cell: kind, an unused byte (always 0), ten value bytes whose meaning
// follows the kind. Kinds 4, 7 and 8 keep a pointer in the first value bytes.
struct TFieldCell {
  std::uint8_t Kind;
  std::uint8_t Unused;
  std::uint8_t Value[10];
};
static_assert(sizeof(TFieldCell) == 12, "a field cell is 12 bytes");

// A worksheet record: one field of one instance of a multi-instance item,
// 18 packed bytes, the same bytes as in the return file. Its cell's text block
// or list belongs to the record.
#pragma pack(push, 1)
struct TWorksheetRecord {
  std::uint16_t Instance;
  std::int32_t FieldId;
  TFieldCell Cell;
};
#pragma pack(pop)
static_assert(sizeof(TWorksheetRecord) == 18, "a worksheet record is 18 bytes");

// A worksheet set: the records of every instance of one kind, in set order.
// The set owns its records.
using TWorksheetSet = std::vector<std::unique_ptr<TWorksheetRecord>>;

// The entered-zero markers: a typed zero, and the zero of some derived totals.
inline constexpr long double EnteredZero = 0.0011L;
inline constexpr long double DerivedZero = 0.0049L;

// --- The store -----------------------------------------------------------------

extern TFieldCell* FieldStore;  // nil until NewFieldStore; write cells through the accessors
extern bool ReturnModified;     // set when a setter changes a stored value

// Choices of two item pages that are kept between visits and reset with the store.
extern bool CarExpenseMethods[4];
extern bool SelfEducationCategories[5];
// Whether the overseas forces offset was chosen when the other tax offsets
// were last chosen; the zone pages read it to know whether the overseas
// questions follow. Reset with the store, so that another return never
// inherits it.
extern bool OverseasForcesChosen;

void NewFieldStore();
void SetNewReturnDefaults();
void ClearCell(TFieldCell& cell);
void ClearField(int id);
// Makes a field unset (kind 0, every byte 0). What the store owns there is
// freed; a pointer that an area cell lends stays with its worksheet record.
void EmptyField(int id);
void ClearFieldStore();
void FreeFieldStore();

// Every text block, list and worksheet set that the store holds has one
// owner: a field outside the current-record area, an area cell that is not
// lent, or one worksheet record. A lent area cell points at what a record of
// a set owns. Each fault says which two places claim one block (or which lent
// cell points at a block no record owns); empty when the store holds none.
std::vector<std::string> StoreOwnershipFaults();

// The current-record area of worksheets: fields 710 to 749 and 1100 to 1199.
constexpr int CurrentRecordFirst = 710;
constexpr int CurrentRecordLast = 749;
constexpr int CurrentRecordExtraFirst = 1100;
constexpr int CurrentRecordExtraLast = 1199;
// Empties the area. A text, list or worksheet set in an area cell belongs to
// the store, which frees it here, unless the cell is lent: it shares its
// pointer with a worksheet record of an open instance, which owns it.
void ZeroCurrentRecordArea();
// Marks whether an area cell shares its pointer with a worksheet record (the
// worksheet routines do, when they copy a record's cell into the area or hand
// the area's cell to a record). A setter that gives the cell a pointer of its
// own, and ZeroCurrentRecordArea, end the loan.
void SetAreaCellLent(int id, bool lent);
bool AreaCellLent(int id);
// Copies a worksheet record's cell whole into its field of the area and lends
// it: the record keeps owning its text or list. What the store owned in the
// area cell before is freed. Nothing for a field outside the area.
void LendAreaCell(int id, const TFieldCell& recordCell);
// ZeroCurrentRecordArea empties just the area cells reached through the
// accessors since it last ran (a worksheet roll-up empties the area once per
// instance). Code that writes area cells through FieldStore itself marks them
// with SetAreaCellLent, or calls this afterwards, so that the whole area is
// emptied next time.
void AreaWrittenDirectly();

// The area as it stands, kept aside while a check over the whole return
// (validation, the review checks, the lodgment file) loads one worksheet
// instance after another into it, and put back when the check ends: an
// instance open in the frame keeps what it shows and the loans of its
// records, and never takes another instance's texts for its own. While kept,
// the area is empty and its own texts and lists belong to the keeper; the
// work done meanwhile reads the worksheet sets and changes none of them.
class TKeptArea {
 public:
  TKeptArea();
  ~TKeptArea();
  TKeptArea(const TKeptArea&) = delete;
  TKeptArea& operator=(const TKeptArea&) = delete;

 private:
  static constexpr int Size =
      (CurrentRecordLast - CurrentRecordFirst + 1) + (CurrentRecordExtraLast - CurrentRecordExtraFirst + 1);
  TFieldCell* store_ = nullptr;  // the store the cells were taken from
  TFieldCell cells_[Size] = {};
  bool lent_[Size] = {};
};

// Text blocks of long texts: a length byte and up to 255 characters in a
// 256-byte block; the empty text is one shared block that is never freed.
unsigned char* NewShortStr(std::string_view text);
void DisposeShortStr(unsigned char* block);
std::string ShortStrText(const unsigned char* block);

// Cell-level access for the code that copies whole cells (worksheet records,
// the return file). Kinds 4, 7 and 8 keep a pointer in the first value bytes
// (unaligned, so it is copied in and out); every other kind keeps its value in
// place, and its bytes are never read as a pointer.
constexpr bool HoldsPointer(std::uint8_t kind) { return kind == fkLongText || kind == fkList || kind == fkWorksheets; }
template <class T>
T* CellPointer(const TFieldCell& cell) {
  T* p = nullptr;
  std::memcpy(&p, cell.Value, sizeof p);
  return p;
}
template <class T>
void SetCellPointer(TFieldCell& cell, T* p) {
  std::memcpy(cell.Value, &p, sizeof p);
}
inline unsigned char* CellTextBlock(const TFieldCell& cell) { return CellPointer<unsigned char>(cell); }
inline TStringList* CellList(const TFieldCell& cell) { return CellPointer<TStringList>(cell); }
inline TWorksheetSet* CellWorksheets(const TFieldCell& cell) { return CellPointer<TWorksheetSet>(cell); }
inline void SetCellTextBlock(TFieldCell& cell, unsigned char* block) { SetCellPointer(cell, block); }
inline void SetCellList(TFieldCell& cell, TStringList* list) { SetCellPointer(cell, list); }
inline void SetCellWorksheets(TFieldCell& cell, TWorksheetSet* set) { SetCellPointer(cell, set); }
inline long double CellNumber(const TFieldCell& cell) { return DecodeExtended(cell.Value); }
std::string CellText(const TFieldCell& cell);  // kind 5 in place, kinds 0 and 4 from the block

// --- Kinds ---------------------------------------------------------------------

inline bool IsValidFieldId(int id) { return id > 0 && id < 1300; }
TFieldKind FieldKind(int id);
// Frees a text or list the field holds (not one that an area cell lends,
// which stays with its worksheet record) and stores the new kind.
void SetFieldKind(int id, TFieldKind kind);
// Every accessor calls it on a field of a kind it does not handle, with its own
// name. It does nothing (no message, no log, no exception); being inline, it
// costs the callers nothing either.
//
// A setter never writes into a field of a kind it does not handle: it reports
// the kind error and leaves the cell as it is, whatever a return file put
// there. This holds for every cell a setter touches, the partner of an
// exclusive check pair included. Only SetFieldKind changes a field's kind
// over a value (and frees what the old kind held).
inline void ReportFieldKindError(int /*id*/, const char* /*accessor*/) {}

// --- Setters -------------------------------------------------------------------

namespace fieldstore_detail {
// What SetFieldVal needs of the store beside the cell: the note that an area
// cell was written (ZeroCurrentRecordArea empties it next time) and the form view.
void NoteAreaCell(int id);
void ViewNumber(int id, long double value);
}  // namespace fieldstore_detail

// Inline: a recalculation stores numbers by the hundred, and the extended
// value stays in the x87 unit instead of going through memory into a call.
inline void SetFieldVal(int id, long double value, bool view) {
  if (FieldStore == nullptr || !IsValidFieldId(id)) {
    return;
  }
  if ((id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
      (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast)) {
    fieldstore_detail::NoteAreaCell(id);
  }
  TFieldCell& cell = FieldStore[id - 1];
  if (cell.Kind == fkNone) {
    cell.Kind = fkDollars;
  } else if (cell.Kind != fkInteger && cell.Kind != fkDollars && cell.Kind != fkCents) {
    ReportFieldKindError(id, "SetFieldVal");
    return;
  }
  if (CellNumber(cell) != value) {
    ReturnModified = true;
  }
  EncodeExtendedTo(value, cell.Value);
  if (view) {
    fieldstore_detail::ViewNumber(id, value);
  }
}
void SetFieldInt(int id, int value, bool view);
bool StoreCellText(TFieldCell& cell, std::string_view text);
void SetFieldStr(int id, const std::string& text, bool view);
// SetFieldStr of characters held elsewhere (a worksheet record's text block),
// without a copy of them on the way.
void SetFieldStrView(int id, std::string_view text, bool view);
void SetFieldLst(int id, TStringList* list);
// A worksheet set: an unset field becomes kind 8, a field of another kind is
// refused. The store owns the set from then on; a set the field already holds
// is not freed.
void SetFieldWorksheets(int id, TWorksheetSet* set);
// Checks the field. In an exclusive pair (9/10, 17/18, 19/20, 33/34 and
// 132/133 to 142/143) the partner is unchecked when it is a check field or
// unset; a partner of another kind is left as it is.
void SetFieldChecked(int id);
void SetFieldUnchecked(int id);

// --- Getters -------------------------------------------------------------------

// Inline: totals and roll-ups read numbers by the hundred.
inline long double GetFieldVal(int id, bool zeroMarkers) {
  if (FieldStore == nullptr || !IsValidFieldId(id)) {
    return 0;
  }
  const TFieldCell& cell = FieldStore[id - 1];
  long double value = 0;
  if (cell.Kind == fkInteger || cell.Kind == fkDollars || cell.Kind == fkCents) {
    value = CellNumber(cell);
  } else if (cell.Kind != fkNone) {
    ReportFieldKindError(id, "GetFieldVal");
    return 0;
  }
  if (zeroMarkers && value > 0 && value < 0.005L) {
    return 0;
  }
  return value;
}
int GetFieldRounded(int id);
std::string GetFieldStr(int id);
std::string GetFieldText(int id);
TStringList* GetFieldLst(int id);
TWorksheetSet* GetFieldWorksheets(int id);
bool FieldChecked(int id);
bool FieldNotChecked(int id);

// --- Tests ---------------------------------------------------------------------

bool FieldEmpty(int id);
bool FieldPresent(int id);
bool DateTextEmpty(const std::string& dateText);
bool FieldPositive(int id);
bool FieldNegative(int id);
bool FieldEnteredZero(int id);
bool FieldNegativeOrEnteredZero(int id);

// --- Deleting an item ------------------------------------------------------------

bool DeleteItemData(const int* ids, int count, bool ask);
template <std::size_t N>
bool DeleteItemData(const int (&ids)[N], bool ask) {
  return DeleteItemData(ids, static_cast<int>(N), ask);
}
bool AskYesNo(const std::string& text, const std::string& caption);

// --- Hooks into the user interface ------------------------------------------------

// The form view's read-only controls: the shell routes each call to the first
// form-view control whose Tag is the field id (nothing when there is none).
class FormViewSink {
 public:
  virtual ~FormViewSink() = default;
  virtual void SetNumValue(int id, long double value) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Clear(int id) = 0;
};
void SetFormViewSink(FormViewSink* sink);  // nullptr: no form view

// The Yes/No question: warning icon, No as the default button; true on Yes.
// With no hook installed the answer is No.
using AskYesNoHook = std::function<bool(const std::string& text, const std::string& caption)>;
void SetAskYesNoHook(AskYesNoHook hook);
