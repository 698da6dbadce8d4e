// What the item pages keep between pages outside the return, reset for every
// page test as the program starts it.
#include "program/items/depreciation.h"
#include "program/shell/tests/pagetest.h"

namespace {

const bool kDepreciationKindReset = [] {
  page_test::AddPageStateReset([] { CurrentDepreciationKind = 0; });
  return true;
}();

}  // namespace
