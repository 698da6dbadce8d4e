// What the tests of the estimate, the item offsets and the recalculation share:
// a fresh store with "today" in August 2001 and dates written dd/mm/yyyy.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/engine/taxestimate.h"

inline constexpr double Cent = 0.000001;

inline double Raw(int id) { return static_cast<double>(GetFieldVal(id, false)); }

class EstimateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFormat_ = ShortDateFormat;
    ShortDateFormat = "dd/mm/yyyy";
    win32clock::UseVirtualClock(2001, 8, 15);
    NewFieldStore();
    ResetEstimateState();
  }
  void TearDown() override {
    FreeFieldStore();
    win32clock::UseRealClock();
    ShortDateFormat = savedFormat_;
  }

 private:
  std::string savedFormat_;
};

// The store's cells, a long text compared by its text rather than its pointer.
inline std::vector<std::string> StoreImage() {
  std::vector<std::string> image;
  for (int id = 1; id <= FieldCount; ++id) {
    const TFieldCell& cell = FieldStore[id - 1];
    if (cell.Kind == fkLongText) {
      image.push_back("T" + GetFieldStr(id));
    } else {
      image.emplace_back(reinterpret_cast<const char*>(&cell), sizeof cell);
    }
  }
  return image;
}
