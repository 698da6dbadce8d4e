// Item 14, business income and expenses, through the main window's frame:
// the payment summary sums and their check, the small business question
// with the low-value pools, the status, the totals of income, expenses and
// the reconciliation, the depreciation openers and the routes after the
// hours page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::business_test {

namespace {

const std::string kAbn = "53004085616";

// The three parts are the kind of box, its title and its text, compared with what the page really
// showed. A change to the wording on the page has to be made here too.
const TDialogSeen kIncompleteRow{"MessageDlg", "Error",
                                 "All columns must be completed. If zero then enter a '0' in the relevant column"};
// The text is compared as a whole, so the spaces before the line breaks, the two after "delete"
// and the one at the very end belong to the expected value. Tidying the literal makes the
// comparison fail.
const TDialogSeen kPoolWarning{"MessageBox", "Warning",
                               "You have entered depreciation low-value pool worksheets.\r\n"
                               "The low-value pool arrangement is not available to small business taxpayers.\r\n"
                               "\r\n"
                               "If you answer Yes ALL the low-value pool worksheets will be deleted and \r\n"
                               "you will be treated as a Small Business Taxpayer. Also, you will need to \r\n"
                               "enter a separate depreciation worksheet for each item previously entered \r\n"
                               "in the low-value pool worksheets. \r\n"
                               "NOTE: You will need to access the depreciation worksheets previously \r\n"
                               "entered to ensure depreciation is correctly calculated for each item. \r\n"
                               "\r\n"
                               "If you answer No ALL the low-value pool worksheets will be retained but \r\n"
                               "you will NOT be treated as a Small Business Taxpayer.\r\n"
                               "\r\n"
                               "Are you sure you want to be treated as a Small Business taxpayer and delete  \r\n"
                               "ALL the low-value pool worksheets previously entered?. "};

// One payment summary typed into row `row` of the grid on page 2607;
// empty cells are left alone.
std::vector<TPageStep> Summary(int row, const std::string& abn, const std::string& type, const std::string& pp,
                               const std::string& npp, const std::string& tax) {
  std::vector<TPageStep> steps;
  // The order is that of the grid's columns: ABN, payer, type, the two payments, a total and the
  // tax. Column 5 is left empty because the page works out the total itself, as the test of the
  // stored grid shows.
  const std::string cells[] = {abn, "Payer " + std::to_string(row), type, pp, npp, "", tax};
  // The cells go in from left to right so that the ABN is there first; a value typed into a row
  // without one is erased. The payer's name is made up here and never empty, so it needs its own
  // condition to stay out when no ABN is given. Summary(2, kAbn, "S", "300", "400", "50") gives
  // six steps, for columns 0 to 4 and 6.
  for (int col = 0; col < 7; ++col)
    if (!cells[col].empty() && (col != 1 || !abn.empty())) steps.push_back(TypeCell("XGrid1", col, row, cells[col]));
  return steps;
}

// The tests work in two ways. A TPageCase given to Run describes a whole case and leaves its last
// page shown, so that OnPage and CaptionOf can look at it afterwards. Where worksheets must be
// filled between two pages, StartOnHub comes first, then the worksheet helpers, then single steps
// through Do, with Path and Dialogs checked by hand.
class BusinessPages : public PageTest {
 protected:
  BusinessPages() : PageTest({RegisterItemPages}) {}

  std::string CaptionOf(const std::string& label) { return OnPage<TLabel>(label)->Caption(); }

  // Starts on the income hub, so that the worksheet sets can be seeded
  // through the frame before the page of the case is shown.
  void StartOnHub() { Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}}); }

  // Instance 1 of a depreciation set (the pool worksheet) with a value.
  static void PoolValue(int kind, int field, long double value) {
    // The fields are set between the load and the save, which is what puts them into instance 1 of
    // the set. The frame must already be up, so call StartOnHub before this.
    FrameWnd->LoadWorksheetInstance(kind, 1);
    SetFieldStr(710, "Low-value pool worksheet", false);
    SetFieldVal(field, value, false);
    FrameWnd->SaveWorksheetInstance(kind, 1);
  }
  // Reading goes through the same load and save as PoolValue, with the value taken before the
  // instance is put back. The set is therefore written to even by a check.
  static long double PoolField(int kind, int field) {
    FrameWnd->LoadWorksheetInstance(kind, 1);
    const long double value = GetFieldVal(field, false);
    FrameWnd->SaveWorksheetInstance(kind, 1);
    return value;
  }
};

TEST_F(BusinessPages, PaymentSummariesAreSummedByType) {
  // The seeds 77 and 5 are leftovers that the page must overwrite. In the "type V" row there is no
  // N summary, yet 165 has to fall from 5 to 0: the sums are set anew, not added to what was
  // stored.
  auto row = [](const std::string& name, std::vector<TPageStep> steps, std::vector<TFieldValue> fields) {
    steps.push_back(Next());
    return TPageCase{.Name = name,
                     .Seeds = {Number(288, 77), Number(165, 5)},
                     .Start = ShowIndex(2607),
                     .Steps = steps,
                     .Path = {2607, 2608},
                     .Fields = fields};
  };
  // Each type has its own three fields for the two payments and the tax: V uses 288, 289 and 166,
  // S uses 593, 594 and 168, N uses 285, 286 and 165. The fourth row is a second V: 1000 + 0 stays
  // 1000, the blank and 5 make 5, and the tax is 200 + 0.
  std::vector<TPageStep> mixed = Summary(1, kAbn, "V", "1000", "", "200");
  for (const TPageStep& s : Summary(2, kAbn, "S", "300", "400", "50")) mixed.push_back(s);
  for (const TPageStep& s : Summary(3, kAbn, "N", "10", "20", "3.25")) mixed.push_back(s);
  for (const TPageStep& s : Summary(4, kAbn, "V", "0", "5", "0")) mixed.push_back(s);
  const TPageCase rows[] = {
      row("type V", Summary(1, kAbn, "V", "1000", "", "200"),
          {Number(288, 1000), Number(166, 200), Number(289, 0), Number(593, 0), Number(285, 0), Number(165, 0)}),
      row("types V, S and N, and a second V row", mixed,
          {Number(288, 1000), Number(289, 5), Number(166, 200), Number(593, 300), Number(594, 400), Number(168, 50),
           Number(285, 10), Number(286, 20), Number(165, 3.25L)}),
  };
  for (const TPageCase& r : rows) Run(r);

  // A blank type adds nothing; the sums are stored before the check keeps
  // the page for the missing type.
  std::vector<TPageStep> steps = Summary(1, kAbn, "", "1000", "", "200");
  // The reply is queued ahead of Next because the box opens during Next. In the other order the
  // box would find no answer waiting.
  steps.push_back(Answer(mrOk));
  steps.push_back(Next());
  Run({.Name = "a blank type adds nothing",
       .Seeds = {Number(288, 77), Number(165, 5)},
       .Start = ShowIndex(2607),
       .Steps = steps,
       .Path = {2607},
       .Fields = {Number(288, 0), Number(593, 0), Number(285, 0), Number(166, 0), Number(168, 0), Number(165, 0)},
       .Messages = {kIncompleteRow}});
  // A value typed before the payer's ABN is erased.
  Run({.Name = "description rule",
       .Start = ShowIndex(2607),
       .Steps = {TypeCell("XGrid1", 3, 1, "1000"), TypeCell("XGrid1", 1, 1, "Payer")},
       .Path = {2607}});
  // The page is still shown after Run, so the cell can be read from the grid itself. The payer's
  // name in column 1 does not save the 1000: what counts is the ABN in column 0, which was never
  // typed.
  EXPECT_EQ(OnPage<TXGrid>("XGrid1")->Cells(3, 1), "");
}

// Types of payment chosen from the cell's list are the codes V, S and N:
// the sums by type are those of the codes typed.
TEST_F(BusinessPages, ATypeChosenFromTheListIsItsCode) {
  std::vector<TPageStep> steps;
  const struct {
    const char* type;
    const char* pp;
    const char* npp;
    const char* tax;
  } rows[] = {{"V", "1000", "", "200"}, {"S", "300", "400", "50"}, {"N", "10", "20", "3.25"}};
  int row = 0;
  for (const auto& r : rows) {
    ++row;
    // The steps are taken by value since the one for column 2 is replaced: the type is picked from
    // the cell's list instead of typed, at the same place in the order. All other cells are
    // entered as in the typed test, so equal sums show that picking and typing store the same
    // code.
    for (TPageStep s : Summary(row, kAbn, r.type, r.pp, r.npp, r.tax)) {
      if (s.Kind == TPageStep::kTypeCell && s.X == 2) s = PickCell("XGrid1", 2, row, r.type);
      steps.push_back(s);
    }
  }
  steps.push_back(Next());
  Run({.Name = "types chosen",
       .Start = ShowIndex(2607),
       .Steps = steps,
       .Path = {2607, 2608},
       .Fields = {Number(288, 1000), Number(166, 200), Number(593, 300), Number(594, 400), Number(168, 50),
                  Number(285, 10), Number(286, 20), Number(165, 3.25L)}});
  const TStringList* list = GetFieldLst(592);
  ASSERT_NE(list, nullptr);
  // The grid is stored row after row, seven strings each, so three rows give 21. The type is
  // column 2 and is found at 2, 2 + 7 = 9 and 2 + 14 = 16.
  ASSERT_EQ(list->Count(), 21);
  EXPECT_EQ(list->Strings(2), "V");
  EXPECT_EQ(list->Strings(9), "S");
  EXPECT_EQ(list->Strings(16), "N");
}

TEST_F(BusinessPages, PaymentSummaryRowTotalIsStoredWithTheGrid) {
  std::vector<TPageStep> steps = Summary(1, kAbn, "V", "1000", "", "200");
  for (const TPageStep& s : Summary(2, kAbn, "S", "", "250", "0")) steps.push_back(s);
  steps.push_back(Next());
  Run({.Name = "totals", .Start = ShowIndex(2607), .Steps = steps, .Path = {2607, 2608}});
  const TStringList* list = GetFieldLst(592);
  ASSERT_NE(list, nullptr);
  // Two rows of seven cells. Column 5 was not typed by Summary, yet it holds the row's total: 1000
  // at index 5, and 250 at 7 + 5 = 12, where the first payment was left blank.
  ASSERT_EQ(list->Count(), 14);
  EXPECT_EQ(list->Strings(2), "V");
  EXPECT_EQ(list->Strings(5), "1000");
  EXPECT_EQ(list->Strings(9), "S");
  EXPECT_EQ(list->Strings(12), "250");
}

TEST_F(BusinessPages, PaymentSummaryWithAnAbnNeedsEveryColumn) {
  // A row with an ABN needs a type, a tax figure and at least one of the two payments; the third
  // case passes with the second payment blank. A typed "0" is an entry, while an empty cell is
  // not. The check belongs to Next, so the same row that is held back in the first case can be
  // left by Prev.
  const TPageCase rows[] = {
      {.Name = "no tax withheld: the box, and the page stays",
       .Start = ShowIndex(2607),
       .Steps =
           [] {
             auto s = Summary(1, kAbn, "V", "1000", "", "");
             s.push_back(Answer(mrOk));
             s.push_back(Next());
             return s;
           }(),
       .Path = {2607},
       .Messages = {kIncompleteRow}},
      {.Name = "no gross payment",
       .Start = ShowIndex(2607),
       .Steps =
           [] {
             auto s = Summary(1, kAbn, "N", "", "", "10");
             s.push_back(Answer(mrOk));
             s.push_back(Next());
             return s;
           }(),
       .Path = {2607},
       .Messages = {kIncompleteRow}},
      {.Name = "a zero counts as completed",
       .Start = ShowIndex(2607),
       .Steps =
           [] {
             auto s = Summary(1, kAbn, "S", "0", "", "0");
             s.push_back(Next());
             return s;
           }(),
       .Path = {2607, 2608}},
      {.Name = "Prev leaves without the check",
       .Start = ShowIndex(2606),
       .Steps =
           [] {
             // The case starts a page earlier and answers it, so that Prev on 2607 has a page to
             // go back to.
             std::vector<TPageStep> s = {Yes()};
             for (const TPageStep& t : Summary(1, kAbn, "V", "1000", "", "")) s.push_back(t);
             s.push_back(Prev());
             return s;
           }(),
       .Path = {2606, 2607, 2606},
       .Messages = {}},
  };
  for (const TPageCase& r : rows) Run(r);
}

TEST_F(BusinessPages, SmallBusinessTaxpayerAndTheLowValuePools) {
  // With a pool that holds values: Yes to the warning removes the pools.
  StartOnHub();
  // The 700 is what makes the warning appear; the case "Yes without pools" below shows no box. The
  // worksheet has to be saved before page 2604 is answered.
  PoolValue(11, 1101, 700);
  ASSERT_EQ(Do(Seed(Number(804, 1))), "");
  ASSERT_EQ(Do(ShowIndex(2604)), "");
  ASSERT_EQ(Do(Answer(mrYes)), "");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Path(), (std::vector<int>{401, 2604, 2605}));
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kPoolWarning}));
  // TDialogSeen holds neither the icon nor the default button, so both are read from the
  // transcript. With No as the default, pressing Enter keeps the worksheets.
  const TDialogRecord& box = TDialogScript::Transcript().back();
  EXPECT_EQ(box.Icon, "warning");
  EXPECT_EQ(box.DefaultButton, "No");
  // Field 805 holds the answer, 1 for a small business taxpayer and 2 for not, and 804 the pool
  // election, where 1 means that the pool was chosen. Yes turns the election from 1 to 2 and
  // empties the pool; No to the warning stores 2 in 805 although Yes was clicked on the page.
  EXPECT_EQ(GetFieldVal(804, false), 2);
  EXPECT_EQ(GetFieldVal(805, false), 1);
  EXPECT_EQ(PoolField(11, 1101), 0);

  // No to the warning: not a small business taxpayer, pools and election kept.
  StartOnHub();
  PoolValue(11, 1101, 700);
  ASSERT_EQ(Do(Seed(Number(804, 1))), "");
  ASSERT_EQ(Do(ShowIndex(2604)), "");
  ASSERT_EQ(Do(Answer(mrNo)), "");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Path(), (std::vector<int>{401, 2604, 2605}));
  EXPECT_EQ(GetFieldVal(804, false), 1);
  EXPECT_EQ(GetFieldVal(805, false), 2);
  EXPECT_EQ(PoolField(11, 1101), 700);

  // The block above leaves a pool of 700 behind, so the first row also relies on Run starting
  // without earlier worksheets. Yes moves the election from 1 to 2 even when there is nothing to
  // delete.
  const TPageCase rows[] = {
      {.Name = "Yes without pools",
       .Seeds = {Number(804, 1)},
       .Start = ShowIndex(2604),
       .Steps = {Yes()},
       .Path = {2604, 2605},
       .Fields = {Number(804, 2), Number(805, 1)},
       .Messages = {}},
      {.Name = "No",
       .Seeds = {Number(804, 1), Number(805, 1)},
       .Start = ShowIndex(2604),
       .Steps = {No()},
       .Path = {2604, 2605},
       .Fields = {Number(804, 1), Number(805, 2)},
       .Messages = {}},
  };
  for (const TPageCase& r : rows) Run(r);
}

TEST_F(BusinessPages, StatusOfTheBusiness) {
  // One choice is kept in three places that must agree: 393 is 0, 1 or 2 for none, ceased or
  // commenced, 276 is checked for ceased and 277 for commenced. The seeds hold a different choice,
  // so that a check left over from before would be noticed.
  const TPageCase rows[] = {
      {.Name = "none of the above",
       .Seeds = {Checked(276), Number(393, 1)},
       .Start = ShowIndex(2605),
       .Steps = {Click("RadioButton3"), Next()},
       .Path = {2605, 2606},
       .Fields = {Number(393, 0), Checked(276, false), Checked(277, false)}},
      {.Name = "ceased",
       .Start = ShowIndex(2605),
       .Steps = {Click("RadioButton1"), Next()},
       .Path = {2605, 2606},
       .Fields = {Number(393, 1), Checked(276), Checked(277, false)}},
      {.Name = "commenced",
       .Seeds = {Checked(276)},
       .Start = ShowIndex(2605),
       .Steps = {Click("RadioButton2"), Next()},
       .Path = {2605, 2606},
       .Fields = {Number(393, 2), Checked(276, false), Checked(277)}},
  };
  for (const TPageCase& r : rows) Run(r);

  // The choice shown follows the checks.
  Run({.Name = "shown", .Seeds = {Checked(277)}, .Start = ShowIndex(2605), .Path = {2605}});
  // The case ends without Next, so this is the state in which the page opened. It is taken from
  // check 277 alone, as 393 was not seeded.
  EXPECT_TRUE(OnPage<TRadioButton>("RadioButton2")->Checked());
  Run({.Name = "shown, none", .Start = ShowIndex(2605), .Path = {2605}});
  EXPECT_TRUE(OnPage<TRadioButton>("RadioButton3")->Checked());
}

TEST_F(BusinessPages, YesNoPagesKeepTheirAnswers) {
  // Internet and prepaid expenses keep a pair of checks, one for Yes and one for No, so an answer
  // has to set one and clear the other. Trading stock has the single check 373, and its two
  // answers lead to the same page. No to prepaid expenses also empties 247 and 248, because the
  // page that would show them, 2628, is passed over.
  const TPageCase rows[] = {
      {.Name = "Internet: Yes",
       .Seeds = {Checked(530)},
       .Start = ShowIndex(2606),
       .Steps = {Yes()},
       .Path = {2606, 2607},
       .Fields = {Checked(529), Checked(530, false)}},
      {.Name = "Internet: No",
       .Seeds = {Checked(529)},
       .Start = ShowIndex(2606),
       .Steps = {No()},
       .Path = {2606, 2607},
       .Fields = {Checked(529, false), Checked(530)}},
      {.Name = "prepaid expenses: Yes",
       .Start = ShowIndex(2627),
       .Steps = {Yes()},
       .Path = {2627, 2628},
       .Fields = {Checked(246), Checked(245, false)}},
      {.Name = "prepaid expenses: No clears them and skips their page",
       .Seeds = {Number(247, 100), Number(248, 200)},
       .Start = ShowIndex(2627),
       .Steps = {No()},
       .Path = {2627, 2629},
       .Fields = {Checked(245), Checked(246, false), Empty(247), Empty(248)}},
      {.Name = "trading stock: Yes",
       .Start = ShowIndex(2630),
       .Steps = {Yes()},
       .Path = {2630, 2631},
       .Fields = {Checked(373)}},
      {.Name = "trading stock: No",
       .Seeds = {Checked(373)},
       .Start = ShowIndex(2630),
       .Steps = {No()},
       .Path = {2630, 2631},
       .Fields = {Checked(373, false)}},
  };
  for (const TPageCase& r : rows) Run(r);
}

TEST_F(BusinessPages, NoToTheItem) {
  // All the No routes end on 2701, whatever the reply to the warning. The reply decides about the
  // data: when it is kept, 5000 in 291 still reaches the total in 299; when it is cleared, the
  // entries become empty, while the net in 163 is worked out again and comes to 0.
  const TPageCase rows[] = {
      {.Name = "Yes goes on", .Start = ShowIndex(2601), .Steps = {Yes()}, .Path = {2601, 2602}},
      {.Name = "No with nothing entered asks nothing",
       .Start = ShowIndex(2601),
       .Steps = {No()},
       .Path = {2601, 2701},
       .Messages = {}},
      {.Name = "No with data, No to the warning: the data stays and item 15 follows",
       .Seeds = {Number(291, 5000), Text(274, "Farming"), Number(805, 1)},
       .Start = ShowIndex(2601),
       .Steps = {Answer(mrNo), No()},
       .Path = {2601, 2701},
       .Fields = {Number(291, 5000), Text(274, "Farming"), Number(805, 1), Number(299, 5000)},
       .Messages = {kDeleteWarning}},
      {.Name = "No with data, Yes to the warning: the item is cleared",
       .Seeds = {Number(291, 5000), Text(274, "Farming"), Number(805, 1), Number(953, 40), Number(377, 3)},
       .Start = ShowIndex(2601),
       .Steps = {Answer(mrYes), No()},
       .Path = {2601, 2701},
       .Fields = {Empty(291), Empty(274), Empty(805), Empty(953), Empty(377), Number(163, 0)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& r : rows) Run(r);
}

TEST_F(BusinessPages, IncomeTotalsFollowTheEntries) {
  Run({.Name = "income",
       .Seeds = {Number(285, 100), Number(289, 40), Number(952, 20)},
       .Start = ShowIndex(2608),
       .Steps = {Type("TaxEdit291", "50"), TypeCell("XGrid1", 0, 1, "Sales"), TypeCell("XGrid1", 1, 1, "300"),
                 TypeCell("XGrid1", 3, 1, "-15")},
       .Path = {2608}});
  // The first total is 100 + 50 + 20 from the fields and 300 from column 1 of the grid, 470 in
  // all. The second is 40 from field 289 and -15 from column 3, which makes 25; negative amounts
  // are taken as typed.
  EXPECT_EQ(CaptionOf("TotalPP"), "470");
  EXPECT_EQ(CaptionOf("TotalNPP"), "25");
  EXPECT_TRUE(OnPage<TLabel>("ProfitLbl")->Visible());
  EXPECT_TRUE(OnPage<TTaxEdit>("TaxEdit285")->ReadOnly);
  ASSERT_EQ(Do(Next()), "");
  // The grid's own column sums are stored apart from the page totals, 300 in 497 and -15 in 498.
  // They are read after Next, when the page has been left.
  EXPECT_EQ(GetFieldVal(497, false), 300);
  EXPECT_EQ(GetFieldVal(498, false), -15);

  // Without a profit on sale the text is hidden; a typed zero total is kept
  // as the entered-zero marker.
  Run({.Name = "no profit",
       .Start = ShowIndex(2608),
       .Steps = {TypeCell("XGrid1", 0, 1, "Sales"), TypeCell("XGrid1", 1, 1, "0")},
       .Path = {2608}});
  EXPECT_FALSE(OnPage<TLabel>("ProfitLbl")->Visible());
  ASSERT_EQ(Do(Next()), "");
  // The marker keeps a zero that was typed apart from a field where nothing was entered, so a
  // comparison with plain 0 would not do here.
  EXPECT_EQ(GetFieldVal(497, false), EnteredZero);
}

TEST_F(BusinessPages, ExpenseTotalsAndCostOfSales) {
  Run({.Name = "expenses",
       .Seeds = {Number(302, 100), Number(305, 200), Number(308, 500), Number(315, 1000), Number(337, 60)},
       .Start = ShowIndex(2609),
       .Steps = {Type("TaxEdit339", "40"), TypeCell("XGrid1", 0, 1, "Phone"), TypeCell("XGrid1", 1, 1, "25"),
                 TypeCell("XGrid1", 3, 1, "5")},
       .Path = {2609}});
  // Cost of sales is 302 + 305 - 308, here 100 + 200 - 500 = -200, and it may go below zero. It
  // enters the first total with its sign: -200 + 1000 + 40 + 25 = 865. The second total is 60 from
  // field 337 and 5 from the grid.
  EXPECT_EQ(CaptionOf("CostPP"), "-200");
  EXPECT_EQ(CaptionOf("TotalPP"), "865");
  EXPECT_EQ(CaptionOf("TotalNPP"), "65");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Path(), (std::vector<int>{2609, 2626}));
  EXPECT_EQ(GetFieldVal(314, false), -200);
  EXPECT_EQ(GetFieldVal(346, false), 25);
  EXPECT_EQ(GetFieldVal(347, false), 5);
}

TEST_F(BusinessPages, ReconciliationNetsAddBothAdjustments) {
  Run({.Name = "net",
       .Seeds = {Number(291, 5000), Number(315, 2000), Number(352, 100), Number(361, -50), Number(374, 25),
                 Number(293, 800), Number(362, 30), Number(375, -10), Number(356, 20)},
       .Start = ShowIndex(2626),
       .Path = {2626}});
  // Field 352 is taken off, while 361 and 374 are added with their own signs: 5000 - 2000 - 100 -
  // 50 + 25 = 2875. On the other side 800 + 30 - 10 - 20 comes back to 800.
  EXPECT_EQ(CaptionOf("NetPP"), "2875");
  EXPECT_EQ(CaptionOf("NetNPP"), "800");
  EXPECT_EQ(OnPage<TTaxEdit>("IncomePP")->NumValue(), 5000);
  EXPECT_EQ(OnPage<TTaxEdit>("ExpensesPP")->NumValue(), 2000);
  EXPECT_FALSE(OnPage<TTaxEdit>("TaxEdit353")->Visible());
  // A change shows at once.
  ASSERT_EQ(Do(Type("TaxEdit358", "75")), "");
  EXPECT_EQ(CaptionOf("NetPP"), "2800");
  // The recalculation comes to the same nets.
  ASSERT_EQ(Do(Next()), "");
  // Next comes first so that the 75 typed is in the fields, since the recalculation works from
  // those and not from the page. The result in 163 must equal the caption, 2875 - 75 = 2800.
  RecalculateTotals();
  EXPECT_EQ(GetFieldVal(163, false), 2800);
  EXPECT_EQ(GetFieldVal(164, false), 800);
}

TEST_F(BusinessPages, DepreciationOpeners) {
  // A typed figure refuses the worksheets.
  Run({.Name = "manual figures",
       .Start = ShowIndex(2609),
       .Steps = {Type("TaxEdit336", "500"), Answer(mrOk), Click("PPButton")},
       .Path = {2609},
       .Messages = {{"ShowMessage", Application->Title,
                     "Manual figures have beeen entered, unable to process Depreciation worksheet\r"
                     "Please delete manual input."}}});
  // The button chooses the set and field 804 the page within it. With 2 the routes are 2612 and
  // 2620; with 1 the PP button leads to 2611, and without an election the NPP button leads to
  // 2618.
  const TPageCase rows[] = {
      {.Name = "PP",
       .Seeds = {Number(804, 2)},
       .Start = ShowIndex(2609),
       .Steps = {Click("PPButton")},
       .Path = {2609, 2612}},
      {.Name = "NPP",
       .Seeds = {Number(804, 2)},
       .Start = ShowIndex(2609),
       .Steps = {Click("NPPButton")},
       .Path = {2609, 2620}},
      {.Name = "PP, pool chosen",
       .Seeds = {Number(804, 1)},
       .Start = ShowIndex(2609),
       .Steps = {Click("PPButton")},
       .Path = {2609, 2611}},
      {.Name = "NPP, no election yet", .Start = ShowIndex(2609), .Steps = {Click("NPPButton")}, .Path = {2609, 2618}},
  };
  for (const TPageCase& r : rows) {
    Run(r);
    // The expected kind is read from the row's name: a name starting with "PP" expects 11, and one
    // with any other start expects 12. Keep to this when adding or renaming rows.
    EXPECT_EQ(CurrentDepreciationKind, r.Name.starts_with("PP") ? 11 : 12) << r.Name;
  }

  // A right click on the NPP depreciation edit opens its block too.
  Run({.Name = "right click", .Seeds = {Number(804, 2)}, .Start = ShowIndex(2609), .Path = {2609}});
  // This click is sent straight to the edit and not through Do, so the messages are pumped by hand
  // before the page shown is checked.
  vcltest::RightClickAt(OnPage<TTaxEdit>("TaxEdit337"), 5, 5);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 2620);
  EXPECT_EQ(CurrentDepreciationKind, 12);
}

TEST_F(BusinessPages, DepreciationFromTheWorksheetsIsReadOnly) {
  StartOnHub();
  PoolValue(11, 725, 300);
  // The kind is set here because the test goes directly to 2617 without the button that would have
  // set it. Leaving the worksheets by No must put it back to 0.
  CurrentDepreciationKind = 11;
  ASSERT_EQ(Do(ShowIndex(2617)), "");
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Path(), (std::vector<int>{401, 2617, 2609}));
  EXPECT_EQ(CurrentDepreciationKind, 0);
  // The 300 saved in the worksheet arrives in the PP edit, which is then locked against typing.
  // Nothing was entered for kind 12, so the NPP edit stays open.
  auto* primary = OnPage<TTaxEdit>("TaxEdit336");
  EXPECT_EQ(primary->NumValue(), 300);
  EXPECT_TRUE(primary->ReadOnly);
  EXPECT_FALSE(OnPage<TTaxEdit>("TaxEdit337")->ReadOnly);
  // The worksheets may be opened again.
  ASSERT_EQ(Do(Seed(Number(804, 2))), "");
  ASSERT_EQ(Do(Click("PPButton")), "");
  EXPECT_EQ(Shown(), 2612);
}

TEST_F(BusinessPages, AssetsPurchasedComeFromTheWorksheetsInUse) {
  // Typed while no business worksheet is in use.
  Run({.Name = "typed",
       .Start = ShowIndex(2629),
       .Steps = {Type("TaxEdit370", "900"), Next()},
       .Path = {2629, 2630},
       .Fields = {Number(370, 900)}});
  // An asset bought in the year in the primary production set.
  StartOnHub();
  // Instance 1 is the pool worksheet, so it is made first, with a value of 0, and the asset goes
  // into instance 2.
  PoolValue(11, 1101, 0);
  FrameWnd->LoadWorksheetInstance(11, 2);
  SetFieldStr(710, "Tractor", false);
  SetFieldStr(711, "01/08/2000", false);
  SetFieldVal(746, 2000, false);
  SetFieldVal(725, 100, false);
  FrameWnd->SaveWorksheetInstance(11, 2);
  // The roll-up must run after the save and before page 2629 is shown: it leaves
  // PrimaryDepreciationEntered set, the sign that the set is in use.
  RollUpWorksheets(11);
  ASSERT_TRUE(PrimaryDepreciationEntered);
  // The 900 stands for an earlier typed figure. The page must show 2000 instead, which is the
  // amount in field 746 of the asset and not the 100 in 725.
  ASSERT_EQ(Do(Seed(Number(370, 900))), "");
  ASSERT_EQ(Do(ShowIndex(2629)), "");
  auto* purchased = OnPage<TTaxEdit>("TaxEdit370");
  EXPECT_TRUE(purchased->ReadOnly);
  EXPECT_TRUE(OnPage<TTaxEdit>("TaxEdit371")->ReadOnly);
  EXPECT_EQ(purchased->NumValue(), 2000);
  EXPECT_FALSE(OnPage<TTaxEdit>("TaxEdit365")->ReadOnly);
}

TEST_F(BusinessPages, RoutesAfterTheHours) {
  // The limit is passed only above 1000, so exactly 1000 still goes to 2633, also for a small
  // business. Above it field 805 decides: 1 leads to 2634, while 0 (not answered) and 2 both lead
  // to 2632.
  const struct {
    const char* name;
    long double depreciation;
    long double smallBusiness;
    int page;
  } rows[] = {
      {"no depreciation", 0, 0, 2633},
      {"1000", 1000, 0, 2633},
      {"1000, small business", 1000, 1, 2633},
      {"1001", 1001, 0, 2632},
      {"1001, not small business", 1001, 2, 2632},
      {"1001, small business", 1001, 1, 2634},
  };
  for (const auto& r : rows)
    Run({.Name = r.name,
         .Seeds = {Number(338, r.depreciation), Number(805, r.smallBusiness)},
         .Start = ShowIndex(2631),
         .Steps = {Type("TaxEdit377", "12"), Next()},
         .Path = {2631, r.page},
         .Fields = {Number(377, 12)}});
}

TEST_F(BusinessPages, AWalkThroughTheItem) {
  // Fourteen of the steps change the page, which gives the fifteen pages of the path. 2628 is
  // missing because prepaid expenses are answered No, and the end is 2633 because no depreciation
  // was entered. The net in 163 is 4000 from the payment summary less the 1500 typed on 2609, and
  // the "v" typed for the state is stored as "VIC".
  Run({.Name = "walk",
       .Start = ShowIndex(2601),
       .Steps = {Yes(),
                 Next(),
                 Type("TaxEdit1", "Orchard"),
                 Type("TaxEdit8", "v"),
                 Next(),
                 No(),
                 Click("RadioButton2"),
                 Next(),
                 No(),
                 TypeCell("XGrid1", 0, 1, kAbn),
                 TypeCell("XGrid1", 1, 1, "Packer"),
                 TypeCell("XGrid1", 2, 1, "V"),
                 TypeCell("XGrid1", 3, 1, "4000"),
                 TypeCell("XGrid1", 6, 1, "800"),
                 Next(),
                 Next(),
                 Type("TaxEdit315", "1500"),
                 Next(),
                 Next(),
                 No(),
                 Next(),
                 No(),
                 Type("TaxEdit377", "3"),
                 Next()},
       .Path = {2601, 2602, 2603, 2604, 2605, 2606, 2607, 2608, 2609, 2626, 2627, 2629, 2630, 2631, 2633},
       .Fields = {Text(274, "Orchard"), Text(282, "VIC"), Number(805, 2), Number(393, 2), Checked(277), Checked(530),
                  Number(288, 4000), Number(166, 800), Number(163, 2500), Checked(245), Checked(373, false),
                  Number(377, 3)}});
}

}  // namespace

}  // namespace page_test::business_test
