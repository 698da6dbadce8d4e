// Item 21 through the main window's frame: the bonuses with their one kind
// a line, the totals, the indicator and the summary shown on the next page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::bonuses_pages_test {

namespace {

// An amount counts towards the letter only when it is strictly above the third argument, so zeros
// against a threshold of 0 give an empty text. The last two rows differ in the threshold alone:
// 0.005 is not above 0.01, which leaves F, but it is above 0, which gives C.
TEST(BonusIndicator, ByTheTotalsAboveTheThreshold) {
  struct {
    long double life, friendly, above;
    const char* indicator;
  } const rows[] = {
      {1200, 300, 0, "C"}, {1200, 0, 0, "A"},         {0, 300, 0, "F"},
      {0, 0, 0, ""},       {0.005L, 300, 0.01L, "F"}, {0.005L, 300, 0, "C"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(bonuses::BonusIndicator(row.life, row.friendly, row.above), row.indicator)
        << static_cast<double>(row.life) << " " << static_cast<double>(row.friendly);
}

class BonusPages : public PageTest {
 protected:
  BonusPages() : PageTest({RegisterItemPages}) {}
};

TEST_F(BonusPages, AnswersAndDeletion) {
  // Answer(mrYes) stands before No() because the warning opens while No is being handled, so its
  // reply must already be waiting. After the deletion the route goes straight to 1901, past the
  // entry page 1802 that Yes leads to.
  const TPageCase rows[] = {
      {.Name = "1801 Yes", .Start = ShowIndex(1801), .Steps = {Yes()}, .Path = {1801, 1802}},
      {.Name = "1801 No, deleted",
       .Seeds = {Number(428, 1200), Number(200, 1200), Text(201, "A"), List(429, {"Life Co", "1200", ""})},
       .Start = ShowIndex(1801),
       .Steps = {Answer(mrYes), No()},
       .Path = {1801, 1901},
       .Fields = {Empty(428), Empty(200), Empty(201), Empty(429)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(BonusPages, TotalsIndicatorAndSummary) {
  // Column 0 of the grid is the description, column 1 the life amount and column 2 the friendly
  // society amount. List 540 is flat, three strings to a line: text, amount, letter. In the first
  // row 1200 + 300 gives 1500 and C. Page 1803 is passed over when no amount is left, also when
  // the one typed was erased. The last row seeds a stale 7 and C: the summary page puts back 1200
  // and A, so 0.005 does not count there as it would against a threshold of 0.
  const TPageCase rows[] = {
      {.Name = "a life bonus and a friendly society bonus",
       .Start = ShowIndex(1802),
       .Steps = {TypeCell("XGrid1", 0, 1, "Life Co"), TypeCell("XGrid1", 1, 1, "1200"),
                 TypeCell("XGrid1", 0, 2, "Friendly Soc"), TypeCell("XGrid1", 2, 2, "300"), Next()},
       .Path = {1802, 1803},
       .Fields = {Number(428, 1200), Number(431, 300), Number(200, 1500), Text(201, "C"),
                  List(540, {"Bonus received from life assurance policy", "1200", "A",
                             "Bonus received from friendly societies bonds", "300", "F"})}},
      {.Name = "a friendly society amount beside a life amount is erased",
       .Start = ShowIndex(1802),
       .Steps = {TypeCell("XGrid1", 0, 1, "Life Co"), TypeCell("XGrid1", 1, 1, "1200"), TypeCell("XGrid1", 2, 1, "300"),
                 Next()},
       .Path = {1802, 1803},
       .Fields = {Number(428, 1200), Number(431, 0), Number(200, 1200), Text(201, "A"),
                  List(540, {"Bonus received from life assurance policy", "1200", "A"})}},
      {.Name = "an amount without a description is erased",
       .Start = ShowIndex(1802),
       .Steps = {TypeCell("XGrid1", 2, 1, "300"), Next()},
       .Path = {1802, 1901},
       .Fields = {Number(431, 0), Number(200, 0)}},
      {.Name = "no amounts: the summary goes, on to the hub",
       .Seeds = {List(540, {"Bonus received from life assurance policy", "1200", "A"})},
       .Start = ShowIndex(1802),
       .Steps = {Next()},
       .Path = {1802, 1901},
       .Fields = {Empty(540), Text(201, "")}},
      {.Name = "the summary page sets the total and the indicator again",
       .Seeds = {Number(428, 1200), Number(431, 0.005L), Number(200, 7), Text(201, "C"),
                 List(540, {"Bonus received from life assurance policy", "1200", "A"})},
       .Start = ShowIndex(1803),
       .Steps = {Next()},
       .Path = {1803, 1901},
       .Fields = {Number(200, 1200), Text(201, "A")}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::bonuses_pages_test
