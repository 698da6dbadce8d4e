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

// Read once: the resources are the program's own and do not change.
const TLongEntryColumns& LongEntryColumns() {
  static const TLongEntryColumns columns = [] {
    TLongEntryColumns found;
    for (const TFormGridColumn& c : FormGridColumns()) {
      if (c.Tag <= 0 || c.Column.Button != xbPickList || !c.Column.PickList) continue;
      TLongEntryColumn entry{c.ColCount, c.Col, c.Column.MaxLength, {}};
      for (const std::string& e : *c.Column.PickList)
        if (e.size() > entry.MaxLength) entry.Entries.push_back(e);
      if (!entry.Entries.empty()) found[c.Tag].push_back(std::move(entry));
    }
    return found;
  }();
  return columns;
}

}  // namespace

std::vector<TFormGridColumn> FormGridColumns() {
  std::vector<TFormGridColumn> columns;
  for (const std::string& name : ResourceNames("FORM")) {
    std::string_view text;
    if (!FindResource("FORM", name, &text) || text.find("TXGrid") == std::string_view::npos) continue;
    const std::vector<TFormObjectText> objects = ReadFormObjects(text);
    for (const TFormObjectText& grid : objects) {
      const TPropValue* display = grid.Property("Display.Strings");
      if (grid.ClassName != "TXGrid" || display == nullptr) continue;
      const TPropValue* tag = grid.Property("Tag");
      const TPropValue* count = grid.Property("ColCount");
      TFormGridColumn column;
      column.FormClass = objects.front().ClassName;
      column.Grid = grid.Name;
      column.Tag = tag != nullptr && tag->kind == TPropValue::vaInt ? static_cast<int>(tag->Int) : 0;
      // A string grid has 5 columns unless its resource says otherwise.
      column.ColCount = count != nullptr && count->kind == TPropValue::vaInt ? static_cast<int>(count->Int) : 5;
      for (int col = 0; col < column.ColCount && col < static_cast<int>(display->List.size()); ++col) {
        const TPropValue& line = display->List[static_cast<std::size_t>(col)];
        if (line.kind != TPropValue::vaString) continue;
        column.Col = col;
        column.Column = ReadColumnDefinition(line.Str, nullptr);
        columns.push_back(column);
      }
    }
  }
  return columns;
}

void CutWholePickListEntries() {
  const TLongEntryColumns& columns = LongEntryColumns();
  ForEachReturnList([&](int id, TStringList& list) {
    const auto it = columns.find(id);
    if (it == columns.end()) return;
    for (const TLongEntryColumn& column : it->second) {
      for (int i = column.Col; i < list.Count(); i += column.ColCount) {
        const std::string cell = list.Strings(i);
        if (std::find(column.Entries.begin(), column.Entries.end(), cell) == column.Entries.end()) continue;
        list.Put(i, cell.substr(0, column.MaxLength));
      }
    }
  });
}
