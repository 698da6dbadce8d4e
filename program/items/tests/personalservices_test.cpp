// Item 13, personal services income, through the main window's frame: the
// walk through the conditions that exclude a taxpayer from the rules, the
// sums of the three tables and their checks, and the net on the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::personalservices_test {

namespace {

const std::string kAbn = "53004085616";
const TDialogSeen kIncompleteRow{"MessageDlg", "Error", "All columns must be completed"};
// The amounts and tables of the item, which the exclusion clears.
const int kAmountFields[] = {131, 157, 261, 264, 284, 372, 387, 388, 389, 390, 380, 466, 474};

std::vector<TFieldValue> SeededAmounts() {
  std::vector<TFieldValue> seeds;
  for (int field : kAmountFields)
    seeds.push_back(field == 380 || field == 466 || field == 474 ? List(field, {"x", "1"}) : Number(field, 100));
  return seeds;
}

std::vector<TFieldValue> AmountsEmpty() {
  std::vector<TFieldValue> fields;
  for (int field : kAmountFields) fields.push_back(Empty(field));
  return fields;
}

std::vector<TFieldValue> Join(std::vector<TFieldValue> a, const std::vector<TFieldValue>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One payment summary row typed into the grid of page 2511; empty cells are
// left alone.
std::vector<TPageStep> Summary(int row, const std::string& abn, const std::string& name, const std::string& type,
                               const std::string& gross, const std::string& tax) {
  std::vector<TPageStep> steps;
  const std::string cells[] = {abn, name, type, gross, tax};
  for (int col = 0; col < 5; ++col)
    if (!cells[col].empty()) steps.push_back(TypeCell("XGrid1", col, row, cells[col]));
  return steps;
}

std::vector<TPageStep> Then(std::vector<TPageStep> steps, const std::vector<TPageStep>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

class PersonalServicesPages : public PageTest {
 protected:
  PersonalServicesPages() : PageTest({RegisterItemPages}) {}
};

TEST_F(PersonalServicesPages, TheConditionsDecideWhetherTheRulesApply) {
  const TPageCase rows[] = {
      {.Name = "a valid payee declaration excludes; the exclusion keeps the answers and clears the amounts",
       .Seeds = Join(SeededAmounts(), {Checked(172), Checked(176), Checked(826), Checked(828)}),
       .Start = ShowIndex(2503),
       .Steps = {Yes(), Next()},
       .Path = {2503, 2509, 2601},
       .Fields = Join(AmountsEmpty(), {Checked(173), Checked(172, false), Checked(176), Checked(177, false),
                                       Checked(826), Checked(827, false), Checked(828)})},
      {.Name = "a determination excludes",
       .Seeds = {Checked(176)},
       .Start = ShowIndex(2503),
       .Steps = {No(), Yes()},
       .Path = {2503, 2504, 2509},
       .Fields = {Checked(172), Checked(173, false), Checked(177), Checked(176, false)}},
      {.Name = "not less than 80% from each source: the tests are forgotten and the rules apply",
       .Seeds = {Checked(826), Checked(827), Checked(828)},
       .Start = ShowIndex(2503),
       .Steps = {No(), No(), No()},
       .Path = {2503, 2504, 2505, 2510},
       .Fields = {Checked(172), Checked(176), Checked(826, false), Checked(827, false), Checked(828, false)}},
      {.Name = "the unrelated clients test passed, the premises test not: excluded",
       .Start = ShowIndex(2505),
       .Steps = {Yes(), Yes(), No(), No()},
       .Path = {2505, 2506, 2507, 2508, 2509},
       .Fields = {Checked(826), Checked(827, false), Checked(828, false)}},
      {.Name = "the premises test passed",
       .Start = ShowIndex(2506),
       .Steps = {No(), No(), Yes()},
       .Path = {2506, 2507, 2508, 2509},
       .Fields = {Checked(826, false), Checked(827, false), Checked(828)}},
      {.Name = "no test passed: the rules apply; an earlier premises answer is forgotten",
       .Seeds = {Checked(828)},
       .Start = ShowIndex(2506),
       .Steps = {No(), No(), No()},
       .Path = {2506, 2507, 2508, 2510},
       .Fields = {Checked(828, false)}},
      {.Name = "No on the first page clears the item and goes on to item 14",
       .Seeds = Join(SeededAmounts(), {Checked(173)}),
       .Start = ShowIndex(2501),
       .Steps = {Answer(mrYes), No()},
       .Path = {2501, 2601},
       .Fields = Join(AmountsEmpty(), {Checked(173, false)}),
       .Messages = {kDeleteWarning}},
      {.Name = "No to the warning keeps the data and still goes on",
       .Seeds = {Number(131, 500)},
       .Start = ShowIndex(2501),
       .Steps = {Answer(mrNo), No()},
       .Path = {2501, 2601},
       .Fields = {Number(131, 500)},
       .Messages = {kDeleteWarning}},
      {.Name = "Yes walks the explanation to the first condition",
       .Start = ShowIndex(2501),
       .Steps = {Yes(), Next()},
       .Path = {2501, 2502, 2503}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(PersonalServicesPages, PaymentSummariesAreSummedByType) {
  const std::vector<TPageStep> vAndN =
      Then(Summary(1, kAbn, "Payer one", "V", "1000", "150.50"), Summary(2, kAbn, "Payer two", "N", "500", "0"));
  const TPageCase rows[] = {
      {.Name = "types V and N",
       .Seeds = {Number(261, 77), Number(390, 7)},
       .Start = ShowIndex(2511),
       .Steps = Then(vAndN, {Next()}),
       .Path = {2511, 2512},
       .Fields = {Number(131, 1000), Number(388, 150.50L), Number(157, 500), Number(389, 0), Empty(261), Empty(390)}},
      {.Name = "two rows of type S add up",
       .Start = ShowIndex(2511),
       .Steps =
           Then(Then(Summary(1, kAbn, "A", "S", "300", "30.25"), Summary(2, kAbn, "B", "S", "200", "20")), {Next()}),
       .Path = {2511, 2512},
       .Fields = {Number(261, 500), Number(390, 50.25L), Empty(131)}},
      // The sums are stored before the check keeps the page.
      {.Name = "a blank type adds to no total and is refused",
       .Start = ShowIndex(2511),
       .Steps = Then(Summary(1, kAbn, "Payer", "", "1000", "100"), {Answer(mrOk), Next()}),
       .Path = {2511},
       .Fields = {Empty(131), Empty(157), Empty(261), Empty(388), Empty(389), Empty(390)},
       .Messages = {kIncompleteRow}},
      {.Name = "an ABN and a name only is refused",
       .Start = ShowIndex(2511),
       .Steps = Then(Summary(1, kAbn, "Payer", "", "", ""), {Answer(mrOk), Next()}),
       .Path = {2511},
       .Messages = {kIncompleteRow}},
      {.Name = "Prev leaves without the check",
       .Start = ShowIndex(2510),
       .Steps = Then(Then({Next()}, Summary(1, kAbn, "Payer", "", "", "")), {Prev()}),
       .Path = {2510, 2511, 2510},
       .Messages = {}},
      {.Name = "an amount typed before the ABN is erased",
       .Start = ShowIndex(2511),
       .Steps = {TypeCell("XGrid1", 3, 1, "1000"), Next()},
       .Path = {2511, 2512},
       .Fields = {Empty(131), Empty(157), Empty(261)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(PersonalServicesPages, OtherIncomeAndDeductionsAndTheNet) {
  const TPageCase rows[] = {
      {.Name = "other income: the total, and a name without an amount refused",
       .Start = ShowIndex(2512),
       .Steps = {TypeCell("XGrid1", 0, 1, "Client"), TypeCell("XGrid1", 1, 1, "700"), TypeCell("XGrid1", 0, 2, "Other"),
                 Answer(mrOk), Next()},
       .Path = {2512},
       .Fields = {Number(264, 700)},
       .Messages = {kIncompleteRow}},
      {.Name = "a deduction of category O",
       .Seeds = {Number(372, 9), Number(284, 9)},
       .Start = ShowIndex(2513),
       .Steps = {TypeCell("XGrid1", 0, 1, "Stationery"), TypeCell("XGrid1", 1, 1, "O"), TypeCell("XGrid1", 2, 1, "250"),
                 Next()},
       .Path = {2513, 2514},
       .Fields = {Number(372, 250), Empty(284)}},
      {.Name = "categories A and O, and a deduction without a category refused",
       .Start = ShowIndex(2513),
       .Steps = {TypeCell("XGrid1", 0, 1, "Associate"), TypeCell("XGrid1", 1, 1, "A"), TypeCell("XGrid1", 2, 1, "400"),
                 TypeCell("XGrid1", 0, 2, "Phone"), TypeCell("XGrid1", 1, 2, "O"), TypeCell("XGrid1", 2, 2, "60"),
                 TypeCell("XGrid1", 0, 3, "Loose"), TypeCell("XGrid1", 2, 3, "5"), Answer(mrOk), Next()},
       .Path = {2513},
       .Fields = {Number(284, 400), Number(372, 60)},
       .Messages = {kIncompleteRow}},
      {.Name = "deductions above income: the net is stored negative",
       .Seeds = {Number(131, 1000), Number(157, 500), Number(261, 200), Number(264, 100), Number(284, 1500),
                 Number(372, 800)},
       .Start = ShowIndex(2514),
       .Steps = {Next()},
       .Path = {2514, 2601},
       .Fields = {Number(387, -500), Number(131, 1000), Number(284, 1500)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(PersonalServicesPages, TheSummaryShowsTheTotalBeforeDeductions) {
  Run({.Name = "summary",
       .Seeds = {Number(131, 1000), Number(157, 500), Number(261, 200), Number(264, 100), Number(284, 300),
                 Number(372, 50)},
       .Start = ShowIndex(2514),
       .Path = {2514}});
  auto* total = dynamic_cast<TTaxEdit*>(vcltest::FindByName("TotalEdit", CurPage));
  auto* net = dynamic_cast<TTaxEdit*>(vcltest::FindByName("Edit387", CurPage));
  ASSERT_NE(total, nullptr);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(total->NumValue(), 1800);
  EXPECT_EQ(net->NumValue(), 1450);
}

}  // namespace

}  // namespace page_test::personalservices_test
