// The claim's toolbox: the layout of its tables (worksheet sets of the field
// store), one field of one table row read without loading the row, the
// current spouse and dependant pointers and the other navigation fields, the
// routing of section 75, the page checks with their messages, the clearing
// of groups of fields and the caption substitutions that put a name into a
// page's texts.
//
// Rows are addressed by zero-based index (instance number - 1); -1 is no row.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "program/familybenefit/fields.h"
#include "program/shell/neighbours.h"   // ShowInfo, LastWorksheetNo, ScreenHasData
#include "program/shell/pagepattern.h"  // TLeaveCheck, ShowErrorBox, AskYesNoBox

class TControl;
class TStringList;
class TStrings;
class TWinControl;
class TXGrid;

namespace ftb {

// --- Tables -----------------------------------------------------------------

constexpr int kSpouseKind = 19;       // spouse table, set field 770
constexpr int kClaimRecordKind = 20;  // the claim record, set field 771
constexpr int kDependantKind = 22;    // dependant table, set field 773
constexpr int kProfileKind = 26;      // family profile periods, set field 777
constexpr int kScheduleKind = 27;     // print schedule rows, set field 778

// --- Dates --------------------------------------------------------------------------

// Claim dates are texts dd/mm/yyyy compared as day numbers of the date type.
constexpr int kYearStart = 36708;  // 01/07/2000
constexpr int kYearEnd = 37072;    // 30/06/2001
constexpr int kNoDateYet = 2;      // 01/01/1900
constexpr int kNever = 401769;     // 01/01/3000

// The day number of a table date: true for a valid d/m/yyyy date (blanks
// around it allowed). Any other text, an empty one included, counts as no
// date: every check and walk treats such a cell as empty.
bool ClaimDay(const std::string& text, int& day);
// ClaimDay of item `item` of a list; false for a missing list or item. While
// a TTableReadScope is open each list's items are read once.
bool ListItemDay(const TStrings* list, int item, int& day);
// The number of item `item` of a list (blanks around it allowed); false for
// a missing list or item, an empty item or one that holds no number. While a
// TTableReadScope is open each list's items are read once.
bool ListItemNumber(const TStrings* list, int item, long double& value);
// The day as dd/mm/yyyy.
std::string DayText(int day);
// Whole years of age at `date` of a person born on `birthDate`: -1 or less
// when the birth is after the date.
int AgeAt(int date, int birthDate);

// --- Table access ---------------------------------------------------------------------

// A value read from a table row: Null, a number (cell kinds 2 and 3), a
// text (kinds 4 and 5) or a Boolean (kind 6).
class Variant {
 public:
  enum TKind { kNull, kReal, kText, kBoolean };
  Variant() = default;
  static Variant Real(long double value);
  static Variant Text(std::string text);
  static Variant Boolean(bool value);

  TKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == kNull; }
  // Null as an empty text, a number as its shortest text, a Boolean as
  // "True" or "False".
  std::string AsText() const;
  // Null and a text that holds no number as 0, a Boolean as -1 or 0.
  long double AsNumber() const;
  // AsNumber rounded to the nearest whole number.
  int AsInt() const;

 private:
  TKind kind_ = kNull;
  long double real_ = 0;
  std::string text_;
  bool boolean_ = false;
};

// The cell of fieldId in row `index` of the table of `kind`; a later
// duplicate record wins. Null for a missing set, row or field, a nil long
// text and any cell kind other than 2 to 6.
Variant GetWorksheetField(int kind, int index, int fieldId);
// The value of fieldId in every record of the set that holds it, in record
// order (the caller owns the list): numbers as their currency text, texts,
// checks as "True" or "False".
TStringList* ListWorksheetField(int kind, int fieldId);
// The list cell of fieldId in that row, as the row holds it; nil when the
// row holds none.
const TStringList* WorksheetListCell(int kind, int index, int fieldId);
// Empties `list` (creating it when nil) and fills it with the items of the
// list cell of fieldId in that row; empty when the row holds none.
void GetWorksheetList(int kind, int index, int fieldId, TStringList*& list);
// Replaces the items of that row's list cell by a copy of the items of
// `list`; nothing when the row holds no list cell for the field.
void PutWorksheetList(int kind, int index, int fieldId, const TStrings* list);

// While one is open, the rows of the tables are read through an index of
// each set, made at the first read of the set (and made again when the
// number of its records changes): a computation that reads rows many times
// and adds or takes out no record of them opens one. Scopes nest; the outermost one
// holds the index.
class TTableReadScope {
 public:
  TTableReadScope();
  ~TTableReadScope();
  TTableReadScope(const TTableReadScope&) = delete;
  TTableReadScope& operator=(const TTableReadScope&) = delete;

 private:
  bool outermost_;
};
// The number of the outermost TTableReadScope open, 0 when none is: each
// outermost scope has a number of its own, so that a computation may keep
// what it worked out from the tables for as long as the number stays.
unsigned TableReadScopeNumber();
// The rows of a table (LastWorksheetNo), counted once while a
// TTableReadScope is open.
int TableRowCount(int kind);

// AgeAt(01/07/2000, date of birth) of a dependant; -1000 without a date of birth.
int DependantAgeAtStart(int index);

int FindSpouseByName(const std::string& name);
int FindDependantByName(const std::string& name);  // rows without a name skipped
int FindLastSpouseByName(const std::string& name);
// One item per spouse row: its index, "=" and its display name.
void SpouseList(TStrings* list);
// Ascending by the upper-cased items.
void SortListCaseless(TStrings* list);

// --- Navigation fields ----------------------------------------------------------------

// Each reads -1 when its field is empty or holds no whole number.
int CurrentSpouse();
void SetCurrentSpouse(int n);
int CurrentDependant();
void SetCurrentDependant(int n);
// The step of section 75 at which Prev is refused: -1 when field 1281 is
// empty or does not hold a whole number, else that number.
std::int32_t FtbNoBackStep();
void SetFtbNoBackStep(int n);
int Step30Marker();
void SetStep30Marker(int n);
void SetErrorListPick(bool picked);

// --- Messages ---------------------------------------------------------------------
// The claim's errors are error boxes (ShowErrorBox) and its questions the
// application's message boxes with the claim's own captions (AskYesNoBox,
// "Question" for a plain question); its information boxes are ShowInfo.

using ::ShowInfo;

// --- Clearing groups of fields ------------------------------------------------------------

// The page pattern's DeleteItemAsked, after every "XXX" in caption and text
// (in any case) is replaced by `replacement` when `substitute` is set: true
// without asking when every field is empty; otherwise asks, and clears the
// fields on Yes (true); No changes nothing (false).
bool ClearFieldsAfterConfirm(std::span<const int> fields, std::string caption, const std::string& replacement,
                             bool substitute, std::string text);

// --- Grid and edit tests ----------------------------------------------------------------

bool GridHasUnpairedRow(const TXGrid* grid);
bool GridRowsBlank(const TXGrid* grid);
bool GridHasData(const TXGrid* grid);
bool PayerNamesEntered();
bool EditBlank(const TControl* edit);
using ::ScreenHasData;

// --- Page checks (only the first failure of a leave check speaks) ------------------

// A claim page's leave check: the page pattern's, stopping at the first
// fault, a fault its handler already found counting as the first, and every
// fault shown in an error box. Silent while the frame is going back unless
// the page's check runs then too.
inline TLeaveCheck ClaimCheck(bool runsGoingBack = false) {
  return TLeaveCheck(TLeaveCheck::kAfterHandler, runsGoingBack, TLeaveCheck::kErrorBox);
}

// A blank edit (EditBlank) is a fault: its message, then the edit focused.
void RequireEdit(TLeaveCheck& check, TWinControl* edit, const std::string& message);
// Neither button checked is a fault. The buttons: radio buttons, check boxes
// or Cool Controls boxes.
void RequireYesNo(TLeaveCheck& check, const TControl* yesButton, const TControl* noButton, const std::string& message);

// Grid checks: true when the grid passes; with `show` each failure shows its message.
bool CheckRequiredColumns(const TXGrid* grid, const std::string& optionalColumns, bool show);
bool CheckDateOrder(const TXGrid* grid, int startColumn, int endColumn, bool show);
bool CheckPeriodCoverage(const TXGrid* grid, int startColumn, int endColumn, int periodStart, int periodEnd, bool show);
bool CheckNoOverlap(const TXGrid* grid, int startColumn, int endColumn, bool show);
// All four, each always, in that order.
bool CheckPeriodTable(const TXGrid* grid, int startColumn, int endColumn, bool show, const std::string& optionalColumns,
                      int periodStart, int periodEnd);

// --- Routing of section 75 --------------------------------------------------------------

void RouteAfterSpouses();
bool RouteDependantIncome(int index);
bool NeedsIncomeDetails(int age, bool studying);

// --- Caption substitution (a TLabel's caption or a TTextLbl's text) -------------------

void SubstituteDependantName(TControl* label);
void SubstituteSpouseName(TControl* label);
void SubstituteClaimant(TControl* label);
// The same substitutions on a text.
std::string DependantNameText(const std::string& text);
std::string SpouseNameText(const std::string& text);
std::string ClaimantText(const std::string& text);

}  // namespace ftb
