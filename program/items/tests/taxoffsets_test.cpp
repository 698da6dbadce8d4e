// The tax offsets hub through the main window's frame: its body section at
// each of its page indexes, its boxes and their menus, and Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/items/items.h"
#include "program/items/tests/hubtest.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::taxoffsets_test {

namespace {

class TaxOffsetsHub : public hub_test::HubTest {};

TEST_F(TaxOffsetsHub, EachIndexShowsItsBodySection) {
  CheckSections({"TQ34_02", "Tax Offsets", "BodLbl", {5201, 5501, 6501}});
}

TEST_F(TaxOffsetsHub, NextBoxesAndMenusLeadToTheirPages) {
  const TPageCase rows[] = {
      {.Name = "5201 Next", .Start = ShowIndex(5201), .Steps = {Next()}, .Path = {5201, 5301}},
      {.Name = "5501 Next", .Start = ShowIndex(5501), .Steps = {Next()}, .Path = {5501, 5601}},
      {.Name = "6501 Next goes on to the other items",
       .Start = ShowIndex(6501),
       .Steps = {Next()},
       .Path = {6501, 6601}},
      {.Name = "a click on Dependant Tax Offsets",
       .Start = ShowIndex(6501),
       .Steps = {Click("TextLbl3")},
       .Path = {6501, 5301}},
      {.Name = "a click on Income Tax Offsets",
       .Start = ShowIndex(5201),
       .Steps = {Click("TextLbl4")},
       .Path = {5201, 5601}},
      {.Name = "a click on Other Tax Offsets",
       .Start = ShowIndex(5501),
       .Steps = {Click("TextLbl5")},
       .Path = {5501, 5901}},
      {.Name = "the zone at once",
       .Start = ShowIndex(5201),
       .Steps = {Choose("TextLbl5", 40, 12, "T6   - Zone")},
       .Path = {5201, 6101}},
      {.Name = "annuity or pension",
       .Start = ShowIndex(5201),
       .Steps = {Choose("TextLbl4", 5, 5, "        - Annuity or Pension")},
       .Path = {5201, 5706}},
      {.Name = "parents",
       .Start = ShowIndex(6501),
       .Steps = {Choose("TextLbl3", 5, 5, "T8   - Parent, parent-in-law and invalid relative")},
       .Path = {6501, 5401}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Every box: its Tag, and its menu's items as shown and their Tags.
TEST_F(TaxOffsetsHub, BoxesCarryTheirPagesAndItems) {
  const std::vector<hub_test::THubBox> boxes = {
      {"TextLbl3",
       5301,
       {"T1   - Spouse / Child-housekeeper / Housekeeper", "T8   - Parent, parent-in-law and invalid relative"},
       {5301, 5401}},
      {"TextLbl4",
       5601,
       {"T2   - Low income aged person", "T3   - Superannuation Contributions", "        - Annuity or Pension",
        "T4   - 30% private health insurance rebate"},
       {5601, 5701, 5706, 5801}},
      {"TextLbl5",
       5901,
       {"T5   - Superannuation contributions on behalf of spouse", "T6   - Zone", "        - Overseas forces",
        "T7   - Medical expenses", "T9   - Landcare and/or water facility", "T10 - Heritage conservation",
        "       - Interest from Government securities",
        "       - Interest from the land transport facilities tax rebate scheme or infrastructure borrowings"},
       {6001, 6101, 6112, 6201, 6301, 6401, 6402, 6403}},
  };
  CheckBoxes(5201, boxes);
}

}  // namespace

}  // namespace page_test::taxoffsets_test
