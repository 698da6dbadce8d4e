// Helpers shared by the tests that print through the print dialog: poppler's
// presence, string lists from items, and worksheet instances stored from the
// current-record area.
#pragma once

#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace print_test {

// pdfinfo and pdftotext (and pdftoppm when `pictures`) of poppler-utils.
inline bool HavePoppler(bool pictures = false) {
  return access("/usr/bin/pdfinfo", X_OK) == 0 && access("/usr/bin/pdftotext", X_OK) == 0 &&
         (!pictures || access("/usr/bin/pdftoppm", X_OK) == 0);
}

inline TStringList* List(const std::vector<std::string>& items) {
  TStringList* list = NewStringList();
  for (const std::string& item : items) StringListAdd(list, item);
  return list;
}
inline TStringList* List(std::initializer_list<std::string> items) { return List(std::vector<std::string>(items)); }

// Stores instance n of a worksheet kind: `fill` writes its fields into the
// current-record area, which then becomes the instance's records.
inline void AddInstance(int kind, int n, const std::function<void()>& fill) {
  TWorksheetSet* set = CreateWorksheetSet(kind);
  ZeroCurrentRecordArea();
  fill();
  InsertAreaRecords(*set, set->size(), n);
  ZeroCurrentRecordArea();
}

}  // namespace print_test
