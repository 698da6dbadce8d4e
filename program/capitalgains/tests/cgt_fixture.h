// The capital gains pages' tests: the page fixture over the capital gains
// pages, and reading or changing one stored worksheet instance.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "program/capitalgains/capitalgains.h"
#include "program/engine/worksheets.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pagetest.h"

namespace cgt_test {

class CgtPageTest : public page_test::PageTest {
 protected:
  CgtPageTest() : PageTest({RegisterCapitalGainsPages}) {}
  explicit CgtPageTest(std::vector<TRegistration> registrations) : PageTest(std::move(registrations)) {}

  // Runs `check` over instance n of the kind loaded into the frame's
  // current-record area, then stores the instance again.
  void Instance(int kind, int n, const std::function<void()>& check) {
    frame->LoadWorksheetInstance(kind, n);
    check();
    frame->SaveWorksheetInstance(kind, n);
  }

  // What `read` gives over instance n of the kind loaded as the calculation
  // loads it; the area is emptied again.
  template <class F>
  static auto InInstance(int kind, int n, F read) {
    LoadCgtWorksheet(kind, n);
    auto value = read();
    ZeroCurrentRecordArea();
    return value;
  }
};

}  // namespace cgt_test
