#include "program/capitalgains/cgtchoicestore.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace {

constexpr const char* kLossesApplied = "Losses Applied";

// The row parts of one worksheet in table order.
const char* const kPartOrder[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B", "C"};

}  // namespace

namespace {

// List 1129 of the loaded worksheet: 23 items " ", item 0 "Losses Applied".
// The list the instance already holds is reused: it belongs to the
// instance's record, which the save replaces.
TStringList* FreshAppliedLosses() {
  TStringList* list = GetFieldLst(AppliedLossesField);
  if (list == nullptr) {
    if (FieldKind(AppliedLossesField) != fkNone && FieldKind(AppliedLossesField) != fkList)
      ClearField(AppliedLossesField);
    list = NewStringList();
  }
  StringListClear(list);
  StringListAdd(list, kLossesApplied);
  for (int i = 1; i < AppliedLossItems; ++i) StringListAdd(list, " ");
  SetFieldLst(AppliedLossesField, list);
  return list;
}

// An item of list 1129 from a cell; an empty cell keeps " ".
void PutApplied(TStringList* list, int item, const std::string& cell) {
  if (item < 0 || item >= list->Count()) return;
  list->Put(item, Trim(cell).empty() ? std::string(" ") : cell);
}

}  // namespace

namespace {

// An asset worksheet that has rows in the table, from its first row on.
struct TChoiceInstance {
  int Kind = 0;
  int N = 0;
  int Row = 0;
};

// The worksheets that have rows in the table, each once, in table order.
std::vector<TChoiceInstance> ChoiceInstances(const TChoiceTable& table) {
  std::vector<TChoiceInstance> instances;
  std::set<std::pair<int, int>> handled;
  for (int row = 1; row <= table.Rows(); ++row) {
    long double kindValue = 0, instanceValue = 0;
    if (!TextToFloat(Trim(table.Cell(ccKind, row)), kindValue)) continue;
    TextToFloat(Trim(table.Cell(ccInstance, row)), instanceValue);
    const int kind = static_cast<int>(kindValue);
    const int n = static_cast<int>(instanceValue);
    if (!IsCgtCategoryKind(kind) || n < 1 || !handled.insert({kind, n}).second) continue;
    instances.push_back({kind, n, row});
  }
  return instances;
}

// The choices of the worksheet's consecutive rows, in part order, into the
// worksheet loaded in the area.
void PutChoices(const TChoiceTable& table, int row) {
  TStringList* list = FreshAppliedLosses();
  std::size_t next = 0;
  for (int r = row; r <= table.Rows();) {
    const std::string part = Trim(table.Cell(ccPart, r));
    while (next < std::size(kPartOrder) && part != kPartOrder[next]) ++next;
    if (next == std::size(kPartOrder)) break;
    ++next;
    const int first = FirstAppliedItem(part);
    PutApplied(list, first, table.Cell(ccCollectApplied, r));
    PutApplied(list, first + 1, table.Cell(ccOtherApplied, r));
    if (part == "B" || part == "C") {
      SetFieldStr(MethodChoiceField, table.Cell(ccMethod, r), false);
      SetFieldStr(DeferChoiceField, table.Cell(ccDefer, r), false);
    }
    if (r + 1 > table.Rows() || table.Cell(ccKind, r + 1) != table.Cell(ccKind, row) ||
        table.Cell(ccInstance, r + 1) != table.Cell(ccInstance, row))
      break;
    ++r;
  }
  SetFieldLst(AppliedLossesField, list);
}

// The choices stored into instance n of a set, as LoadCgtWorksheet and
// SaveCgtWorksheet store them: its records are taken out and the area's put
// in their place.
void StoreChoices(const TChoiceTable& table, TWorksheetSet& set, const TChoiceInstance& instance) {
  ZeroCurrentRecordArea();
  OpenWorksheetKind = instance.Kind;
  LoadWorksheetCells(&set, instance.N);
  PutChoices(table, instance.Row);
  const std::size_t position = RemoveInstanceRecords(set, instance.N, false);
  InsertAreaRecords(set, position, instance.N);
  OpenWorksheetKind = 0;
  ZeroCurrentRecordArea();
}

// Whether each instance's records stand together in the set.
bool InstancesTogether(const TWorksheetSet& set) {
  std::set<int> ended;
  int current = -1;
  for (const auto& record : set) {
    if (record->Instance == current) continue;
    if (current >= 0) ended.insert(current);
    current = record->Instance;
    if (ended.count(current) != 0) return false;
  }
  return true;
}

// The choices of the instances of one kind. When each instance's records
// stand together, the set is walked once: an instance's records are taken
// aside, stored into there, and put back where they stood. Instances without
// records are added at the end, in table order, as storing them one by one
// would add them.
void StoreKindChoices(const TChoiceTable& table, int kind, const std::vector<TChoiceInstance>& instances) {
  TWorksheetSet* set = CreateWorksheetSet(kind);
  if (set == nullptr) return;
  if (!InstancesTogether(*set)) {
    for (const TChoiceInstance& instance : instances) StoreChoices(table, *set, instance);
    return;
  }
  std::map<int, const TChoiceInstance*> byNumber;
  for (const TChoiceInstance& instance : instances) byNumber.emplace(instance.N, &instance);
  TWorksheetSet old = std::move(*set);
  set->clear();
  set->reserve(old.size());
  std::set<int> stored;
  for (std::size_t i = 0; i < old.size();) {
    const int n = old[i]->Instance;
    std::size_t end = i;
    while (end < old.size() && old[end]->Instance == n) ++end;
    const auto found = byNumber.find(n);
    if (found == byNumber.end()) {
      for (; i < end; ++i) set->push_back(std::move(old[i]));
      continue;
    }
    TWorksheetSet records;
    for (; i < end; ++i) records.push_back(std::move(old[i]));
    StoreChoices(table, records, *found->second);
    for (auto& record : records) set->push_back(std::move(record));
    stored.insert(n);
  }
  for (const TChoiceInstance& instance : instances)
    if (stored.count(instance.N) == 0) StoreChoices(table, *set, instance);
}

}  // namespace

void SaveChoicesToWorksheets(TChoiceTable& table) {
  const std::vector<TChoiceInstance> instances = ChoiceInstances(table);
  if (instances.empty()) return;
  // Ac, Ao, Rc and Ro as reading the rows leaves them.
  RefreshAppliedLosses(table);
  std::map<int, std::vector<TChoiceInstance>> byKind;
  for (const TChoiceInstance& instance : instances) byKind[instance.Kind].push_back(instance);
  for (const auto& [kind, ofKind] : byKind) StoreKindChoices(table, kind, ofKind);
}
