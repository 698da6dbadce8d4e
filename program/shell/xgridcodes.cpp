// The pick-list columns of the program's grids, read from the form
// resources, and the cut of the entries a return file holds whole.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/streaming.h"
#include "program/engine/worksheets.h"
#include "program/shell/xgrid.h"

namespace {

// A column whose list holds an entry longer than the column.
struct TLongEntryColumn {
  int ColCount = 0;  // of its grid: a row's texts in the list
  int Col = 0;
  std::size_t MaxLength = 0;
  std::vector<std::string> Entries;  // those longer than the column
};

using TLongEntryColumns = std::map<int, std::vector<TLongEntryColumn>>;  // by the list field

void AddGridColumns(const TFormObjectText& grid, TLongEntryColumns& columns) {
  const TPropValue* tag = grid.Property("Tag");
  const TPropValue* display = grid.Property("Display.Strings");
  if (tag == nullptr || tag->kind != TPropValue::vaInt || display == nullptr) return;
  // A string grid has 5 columns unless its resource says otherwise.
  int colCount = 5;
  if (const TPropValue* count = grid.Property("ColCount"); count != nullptr && count->kind == TPropValue::vaInt)
    colCount = static_cast<int>(count->Int);
  for (int col = 0; col < colCount && col < static_cast<int>(display->List.size()); ++col) {
    const TPropValue& line = display->List[static_cast<std::size_t>(col)];
    if (line.kind != TPropValue::vaString) continue;
    const TXGridColumn column = ReadColumnDefinition(line.Str, nullptr);
    if (column.Button != xbPickList || !column.PickList) continue;
    TLongEntryColumn entry{colCount, col, column.MaxLength, {}};
    for (const std::string& e : *column.PickList)
      if (e.size() > entry.MaxLength) entry.Entries.push_back(e);
    if (!entry.Entries.empty()) columns[static_cast<int>(tag->Int)].push_back(std::move(entry));
  }
}

// Read once: the resources are the program's own and do not change.
const TLongEntryColumns& LongEntryColumns() {
  static const TLongEntryColumns columns = [] {
    TLongEntryColumns found;
    for (const std::string& name : ResourceNames("FORM")) {
      std::string_view text;
      if (!FindResource("FORM", name, &text) || text.find("TXGrid") == std::string_view::npos) continue;
      for (const TFormObjectText& object : ReadFormObjects(text))
        if (object.ClassName == "TXGrid") AddGridColumns(object, found);
    }
    return found;
  }();
  return columns;
}

}  // namespace

int CutWholePickListEntries() {
  const TLongEntryColumns& columns = LongEntryColumns();
  int cut = 0;
  ForEachReturnList([&](int id, TStringList& list) {
    const auto it = columns.find(id);
    if (it == columns.end()) return;
    for (const TLongEntryColumn& column : it->second) {
      for (int i = column.Col; i < list.Count(); i += column.ColCount) {
        const std::string cell = list.Strings(i);
        if (std::find(column.Entries.begin(), column.Entries.end(), cell) == column.Entries.end()) continue;
        list.Put(i, cell.substr(0, column.MaxLength));
        ++cut;
      }
    }
  });
  return cut;
}
