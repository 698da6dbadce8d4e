// Worksheets: the items that occur several times in a return (rental
// properties, termination payments, depreciation worksheets, spouses,
// dependants, capital gains assets ...). All instances of worksheet kind k live
// as one worksheet set in field 751 + k; one instance at a time is copied into
// the current-record area (fields 710 to 749 and 1100 to 1199), edited there
// with the ordinary accessors, and copied back.
//
// The routines here need no window. The frame's worksheet panel builds its
// operations on the set routines at the end of this header.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "program/engine/depreciationflags.h"
#include "program/engine/fieldstore.h"

// The worksheet kind open in the frame, 0 when none.
extern int OpenWorksheetKind;

// The field that holds the set of a worksheet kind.
constexpr int WorksheetField(int kind) { return 751 + kind; }

// True for a field of the current-record area.
constexpr bool IsCurrentRecordField(int id) {
  return (id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
         (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast);
}

// --- Plain routines ------------------------------------------------------------------

// Empties the area and copies the cells of instance n into it. The area then
// shares its text and list pointers with the records, which own them (the
// cells are lent). Nothing for a nil set.
void LoadWorksheetCells(const TWorksheetSet* set, int n);
// Empties the area and stores the values of instance n through the setters:
// texts are copied, lists are shared with the records. Nothing for a nil set.
void LoadWorksheetValues(const TWorksheetSet* set, int n);
// Empties the area after LoadWorksheetValues: frees the text copies the area
// holds, then zero-fills it (the lists stay with their records).
void DiscardWorksheetValues();

// The records of each instance of a set, 1 to WorksheetInstanceCount, in set
// order, gathered in one pass; records of instance 0 or above the count are
// left out, as the loaders above leave them. The index points into the set:
// it holds only while the set is not changed.
class TWorksheetIndex {
 public:
  TWorksheetIndex() = default;
  explicit TWorksheetIndex(const TWorksheetSet* set);

  int Instances() const { return static_cast<int>(first_.empty() ? 0 : first_.size() - 1); }
  // The records of instance n (1 to Instances()).
  std::span<const TWorksheetRecord* const> Records(int n) const;

 private:
  std::vector<const TWorksheetRecord*> records_;  // instance by instance
  std::vector<std::size_t> first_;                // instance n's records start at first_[n - 1]
};

// LoadWorksheetCells and LoadWorksheetValues of instance n through an index.
void LoadWorksheetCells(const TWorksheetIndex& index, int n);
void LoadWorksheetValues(const TWorksheetIndex& index, int n);

bool WorksheetHasInstances(int kind);
bool WorksheetEmpty(int kind);

// Adds all instances of the kind into the return's fields.
void RollUpWorksheets(int kind);

// --- The set of a kind and its records ------------------------------------------------

TWorksheetSet* WorksheetSet(int kind);        // nil when the field holds none
TWorksheetSet* CreateWorksheetSet(int kind);  // the set, created empty when missing
// The number of instances: the instance number of the last record, 0 for an
// empty or missing set.
int WorksheetInstanceCount(const TWorksheetSet* set);
// The cell of field id in instance n of a set, read without loading the
// instance; a later record of the same field wins. Nil when the set is
// missing or the instance holds no record of the field.
const TFieldCell* InstanceCell(const TWorksheetSet* set, int n, int id);

// Takes every record of instance n out of the set and frees it. With
// `freeCells` the text or list of each record's cell is freed too. Without
// it, a text or list that the area holds (the instance is open there) becomes
// the area's, and one that the area let go of is freed. Returns the position
// of the last record taken out, the end of the set when there was none.
std::size_t RemoveInstanceRecords(TWorksheetSet& set, int n, bool freeCells);
// Inserts instance n at `position` from the area: field 710 first gets the
// default name when it shows nothing, then every area field whose text is not
// empty becomes a record {n, id, cell}, so that the block stands in descending
// field id. The records take over the area's pointers (the cells are lent);
// a pointer of a field left out stays the store's.
void InsertAreaRecords(TWorksheetSet& set, std::size_t position, int n);
// Whether no field of the area holds anything that InsertAreaRecords would
// make a record of (the default name it gives field 710 aside).
bool AreaHoldsNothing();
// Lowers by 1 the instance number of every record above instance n.
void RenumberInstancesAbove(TWorksheetSet& set, int n);
// "Worksheet No." followed by the instance number.
std::string DefaultWorksheetName(int n);

// Every list the return holds, with the id of its field: the list fields of
// the store, then those of every worksheet instance. A list that the area
// lends from an open instance's record is met twice.
void ForEachReturnList(const std::function<void(int id, TStringList& list)>& visit);
