// The asset worksheets of a large capital gains return, for the choice table's
// tests and benchmarks: asset i of the return, its category, type, gains and
// choices varying with i (every category, trust rows, receipts, disposals,
// self-calculated gains, roll-overs, losses and every asset type). With
// `cents` its amounts carry cents as well.
#pragma once

#include <string>

#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"

namespace cgt_test {

inline const char* const kTypes[] = {"SN", "UN", "SA", "UA", "RN", "RA", "P", "ON", "G", "OA", "A"};

// Asset i of the return, worked out as the calculation worksheet stores it.
inline void SeedAsset(int i, bool cents = false) {
  const long double c = cents ? static_cast<long double>((37 * i + 11) % 100) / 100 : 0;
  const int kind = CgtFirstKind + i % 12;
  const int n = WorksheetInstanceCount(WorksheetSet(kind)) + 1;
  LoadCgtWorksheet(kind, n);
  SetFieldStr(710, "Asset " + std::to_string(i), false);
  SetFieldStr(714, kTypes[i % 11], false);
  if (i % 9 == 4) {
    SetFieldChecked(1197);
    SetFieldVal(715, 700 + 13 * i + c, false);
    SetFieldVal(716, 900 + 17 * i + c, false);
  } else {
    SetFieldChecked(712);
    SetFieldChecked(1196);
    if (i % 6 == 2) {
      SetFieldVal(1141, 500 + 29 * i + c, false);
    } else if (i % 5 == 0) {
      SetFieldVal(1138, 300 + 11 * i + c, false);
    } else {
      if (i % 3 != 0) SetFieldVal(1132, 1000 + 37 * i + c, false);
      if (i % 4 != 1) SetFieldVal(1135, 1200 + 53 * i + c, false);
    }
  }
  if (i % 7 == 3) {
    SetFieldChecked(720);
    if (i % 14 == 3) SetFieldChecked(722);
  }
  if ((kind == 452 || kind == 453) && i % 2 == 0) {
    SetFieldChecked(1170);
    for (int field = 1183; field <= 1191; ++field) SetFieldVal(field, 10 * (field - 1182) + i + c, false);
  }
  if ((kind == 451 || kind == 456) && i % 3 == 1) {
    SetFieldChecked(1198);
    SetFieldVal(1155, 40 + i + c, false);
    SetFieldVal(1157, 30 + i + c, false);
  }
  SaveCgtWorksheet(kind, n);
}

}  // namespace cgt_test
