// The deductions hub through the main window's frame: its body section at
// each of its page indexes, its boxes and their menus, and Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/items/items.h"
#include "program/items/tests/hubtest.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::deductionshub_test {

namespace {

class DeductionsHub : public hub_test::HubTest {};

TEST_F(DeductionsHub, EachIndexShowsItsBodySection) {
  CheckSections({"TQ21_00", "Deductions", "BodyLbl", {3501, 4101, 5101}});
}

TEST_F(DeductionsHub, NextBoxesAndMenusLeadToTheirPages) {
  const TPageCase rows[] = {
      {.Name = "3501 Next", .Start = ShowIndex(3501), .Steps = {Next()}, .Path = {3501, 3601}},
      {.Name = "4101 Next", .Start = ShowIndex(4101), .Steps = {Next()}, .Path = {4101, 4201}},
      {.Name = "5101 Next goes on to the tax offsets",
       .Start = ShowIndex(5101),
       .Steps = {Next()},
       .Path = {5101, 5201}},
      {.Name = "a click on Other Deductions",
       .Start = ShowIndex(3501),
       .Steps = {Click("OtherBox")},
       .Path = {3501, 4201}},
      {.Name = "a click on Earlier Year Tax losses",
       .Start = ShowIndex(4101),
       .Steps = {Click("LossesBox")},
       .Path = {4101, 5001}},
      {.Name = "self-education",
       .Start = ShowIndex(3501),
       .Steps = {Choose("WorkBox", 40, 12, "D4   - Work related self-education expenses")},
       .Path = {3501, 3901}},
      {.Name = "superannuation from 4101",
       .Start = ShowIndex(4101),
       .Steps = {Choose("OtherBox", 5, 5, "D12 - Non-employer sponsored superannuation contributions")},
       .Path = {4101, 4801}},
      {.Name = "earlier year losses from 5101",
       .Start = ShowIndex(5101),
       .Steps = {Choose("LossesBox", 5, 5, "L1    - Total allowable earlier year losses")},
       .Path = {5101, 5001}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Every box: its Tag, and its menu's items as shown and their Tags.
TEST_F(DeductionsHub, BoxesCarryTheirPagesAndItems) {
  const std::vector<hub_test::THubBox> boxes = {
      {"WorkBox",
       3601,
       {"D1   - Work related car expenses", "D2   - Work related travel expenses",
        "D3   - Work related uniform or clothing expenses", "D4   - Work related self-education expenses",
        "D5   - Other work related expenses"},
       {3601, 3701, 3801, 3901, 4001}},
      {"OtherBox",
       4201,
       {"D6   - Interest and dividend deductions", "D7   - Gifts or donations",
        "D8   - Deductible amount of UPP of Australian pension or annuity", "D9   - Cost of managing tax affairs",
        "D10 - Australian film industry incentives", "D11 - Deductible amount of UPP of foreign pension or annuity",
        "D12 - Non-employer sponsored superannuation contributions", "D13 - Other deductions"},
       {4201, 4301, 4401, 4501, 4601, 4701, 4801, 4901}},
      {"LossesBox", 5001, {"L1    - Total allowable earlier year losses"}, {5001}},
  };
  CheckBoxes(3501, boxes);
}

}  // namespace

}  // namespace page_test::deductionshub_test
