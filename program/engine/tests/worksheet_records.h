// The records of a worksheet set as text, one line a record: "kind/instance
// field value", a number by FloatToStr, a list as its items each followed by
// ";", a check as "x" (checked) or "-", any other cell as its text. Tests that
// hold a whole return's worksheets to what it gives compare these lines.
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace engine_test {

inline std::string WorksheetRecords(int kind) {
  std::string out;
  const TWorksheetSet* set = WorksheetSet(kind);
  if (set == nullptr) return out;
  for (const auto& record : *set) {
    const TFieldCell& cell = record->Cell;
    out += std::to_string(kind) + "/" + std::to_string(record->Instance) + " " + std::to_string(record->FieldId) + " ";
    switch (cell.Kind) {
      case fkInteger:
      case fkDollars:
      case fkCents:
        out += FloatToStr(CellNumber(cell));
        break;
      case fkList: {
        const TStringList* list = CellList(cell);
        for (int i = 0; i < StringListCount(list); ++i) out += StringListItem(list, i) + ";";
        break;
      }
      case fkCheck:
        out += cell.Value[0] != 0 ? "x" : "-";
        break;
      default:
        out += CellText(cell);
    }
    out += "\n";
  }
  return out;
}

}  // namespace engine_test
