// Items 18 and 19 through the main window's frame: the gateway question and
// its deletion, the answer pairs of item 18 and its totals, the way through
// item 19's questions and tables with its labels worked out, the one page
// class of the four other-income tables, and the foreign assets question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::foreignincome_pages_test {

namespace {

// Takes the pages 3001 to 3119 through their questions and tables, comparing the route, the stored
// fields and the warnings with what each case lists. Questions set answer boxes, clear what a No
// makes void and choose the next page; tables add up their rows into total fields when the page is
// left. From those totals the labels 187 to 192 and the sum 970 are worked out again, so a single
// answer can change several fields at once. Cases that start in the middle seed the fields which
// earlier pages would have filled.
class ForeignIncomePages : public PageTest {
 protected:
  ForeignIncomePages() : PageTest({RegisterItemPages}) {}
};

// A No at 3001 passes over both items and goes straight to 3119. The answer to the warning decides
// only what happens to the data, not the route: with mrNo the amounts and the answer boxes stay as
// they were, and 3119 is still the next page.
TEST_F(ForeignIncomePages, GatewayQuestion) {
  // The boxes work in pairs, with No on the lower number and Yes on the higher: 178 and 179, 181
  // and 182, 184 and 185. A gateway No must set all three pairs to No, which is why the cleared
  // case starts with 179 checked and expects 178 instead.
  const TPageCase rows[] = {
      {.Name = "Yes: the controlled foreign company question",
       .Start = ShowIndex(3001),
       .Steps = {Yes()},
       .Path = {3001, 3002}},
      {.Name = "No on a new return: the foreign assets question, item 18 answered No",
       .Start = ShowIndex(3001),
       .Steps = {No()},
       .Path = {3001, 3119},
       .Fields = {Checked(178), Checked(181), Checked(184), Checked(179, false), Checked(182, false),
                  Checked(185, false)}},
      {.Name = "No with data, Yes to the warning: both items cleared, the pairs set back",
       .Seeds = {Number(180, 500), Checked(179), Checked(178, false), Number(437, 20000), Number(187, 20000),
                 List(442, {"Fund", "1000", "", "", "300"}), Number(211, 100)},
       .Start = ShowIndex(3001),
       .Steps = {Answer(mrYes), No()},
       .Path = {3001, 3119},
       .Fields = {Empty(180), Empty(437), Empty(187), Empty(442), Empty(211), Checked(178), Checked(179, false)},
       .Messages = {kDeleteWarning}},
      {.Name = "No with data, No to the warning: data and pairs kept, still the foreign assets question",
       .Seeds = {Number(180, 500), Checked(179), Checked(178, false), Number(437, 20000)},
       .Start = ShowIndex(3001),
       .Steps = {Answer(mrNo), No()},
       .Path = {3001, 3119},
       .Fields = {Number(180, 500), Number(437, 20000), Checked(179), Checked(178, false)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Each question must write both boxes of its pair, since checking one does not by itself show that
// the other was unchecked. The No cases are seeded with a Yes, so both boxes have to change over.
TEST_F(ForeignIncomePages, Item18Pairs) {
  // What a No removes differs by page. At 3002 only the total 180 goes and list 839 keeps its
  // rows, while 3004 and 3006 empty the list together with its total. No warning is expected at
  // any of the three, unlike at the gateway.
  const TPageCase rows[] = {
      {.Name = "3002 Yes",
       .Start = ShowIndex(3002),
       .Steps = {Yes()},
       .Path = {3002, 3003},
       .Fields = {Checked(179), Checked(178, false)}},
      {.Name = "3002 No clears the total, not the list",
       .Seeds = {Number(180, 700), List(839, {"Alpha Ltd", "700"}), Checked(179), Checked(178, false)},
       .Start = ShowIndex(3002),
       .Steps = {No()},
       .Path = {3002, 3004},
       .Fields = {Empty(180), List(839, {"Alpha Ltd", "700"}), Checked(178), Checked(179, false)}},
      {.Name = "3004 Yes",
       .Start = ShowIndex(3004),
       .Steps = {Yes()},
       .Path = {3004, 3005},
       .Fields = {Checked(182), Checked(181, false)}},
      {.Name = "3004 No clears the list and the total",
       .Seeds = {Number(183, 900), List(840, {"Trust", "Trustee", "900"}), Checked(182), Checked(181, false)},
       .Start = ShowIndex(3004),
       .Steps = {No()},
       .Path = {3004, 3006},
       .Fields = {Empty(183), Empty(840), Checked(181), Checked(182, false)}},
      {.Name = "3006 Yes",
       .Start = ShowIndex(3006),
       .Steps = {Yes()},
       .Path = {3006, 3007},
       .Fields = {Checked(185), Checked(184, false)}},
      {.Name = "3006 No: item 19",
       .Seeds = {Number(186, 40), List(841, {"Fund", "40", ""}), Checked(185), Checked(184, false)},
       .Start = ShowIndex(3006),
       .Steps = {No()},
       .Path = {3006, 3101},
       .Fields = {Empty(186), Empty(841), Checked(184), Checked(185, false)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The totals are worked out when the page is left, in either direction: Prev from 3003 stores 700
// in 180 just as Next would. The cases going back start one page earlier, so that there is a page
// to return to.
TEST_F(ForeignIncomePages, Item18Tables) {
  // An amount counts only if the describing cells of its row are filled. On 3005 that means two
  // cells: the 400 of Island Trust has no trustee and is left out, so 183 is 250 and not 650. When
  // the sole row is erased, list 839 is empty but the total 180 is a worked-out 0. On 3007 only
  // the second cell of each row is added, 120 + 80 = 200; the 15.50 in the third cell stays out of
  // 186.
  const TPageCase rows[] = {
      {.Name = "3003: the total on Next",
       .Start = ShowIndex(3003),
       .Steps = {TypeCell("XGrid1", 0, 1, "Alpha Ltd"), TypeCell("XGrid1", 1, 1, "700"),
                 TypeCell("XGrid1", 0, 2, "Beta Ltd"), TypeCell("XGrid1", 1, 2, "300"), Next()},
       .Path = {3003, 3004},
       .Fields = {Number(180, 1000)}},
      {.Name = "3003: the total going back too",
       .Start = ShowIndex(3002),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Alpha Ltd"), TypeCell("XGrid1", 1, 1, "700"), Prev()},
       .Path = {3002, 3003, 3002},
       .Fields = {Number(180, 700)}},
      {.Name = "3003: an amount without a name is erased",
       .Start = ShowIndex(3003),
       .Steps = {TypeCell("XGrid1", 1, 1, "700"), Next()},
       .Path = {3003, 3004},
       .Fields = {Empty(839), Number(180, 0)}},
      {.Name = "3005: the amount needs the trust and its trustees",
       .Start = ShowIndex(3005),
       .Steps = {TypeCell("XGrid1", 0, 1, "Island Trust"), TypeCell("XGrid1", 2, 1, "400"),
                 TypeCell("XGrid1", 0, 2, "Reef Trust"), TypeCell("XGrid1", 1, 2, "Reef Trustees"),
                 TypeCell("XGrid1", 2, 2, "250"), Next()},
       .Path = {3005, 3006},
       .Fields = {Number(183, 250)}},
      {.Name = "3005: the total going back too",
       .Start = ShowIndex(3004),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Reef Trust"), TypeCell("XGrid1", 1, 1, "Reef Trustees"),
                 TypeCell("XGrid1", 2, 1, "250"), Prev()},
       .Path = {3004, 3005, 3004},
       .Fields = {Number(183, 250)}},
      {.Name = "3007: the total when the page goes, then item 19",
       .Seeds = {List(841, {"Fund A", "120", "15.50", "Policy B", "80", ""})},
       .Start = ShowIndex(3007),
       .Steps = {Next()},
       .Path = {3007, 3101},
       .Fields = {Number(186, 200)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// A No clears the amounts its question covers and then has the labels worked out again, so the
// expected label is 0 while the amount itself is empty. Only 3101 and 3113 ask before they clear;
// the other questions do so at once.
TEST_F(ForeignIncomePages, Item19Questions) {
  // The box 438 decides where employment income goes. With 437 at 20000, deductions 964 at 1000
  // and exempt income 417 at 500, a Yes on 3110 gives 191 = 20000 - 1000 + 500 = 19500 and sets
  // 187, 192 and 970 to 0. A No gives 187 = 19000, lets the tax of 3000 into 192 and puts 20000 in
  // 970, which takes the income before deductions. Item 18 is not touched by these answers: 180
  // keeps its 300 when 3101 is answered No.
  const TPageCase rows[] = {
      {.Name = "3101 No: item 19 cleared, its labels worked out again",
       .Seeds = {Number(434, 5000), Number(187, 5000), Text(188, "P"), Number(180, 300)},
       .Start = ShowIndex(3101),
       .Steps = {Answer(mrYes), No()},
       .Path = {3101, 3119},
       .Fields = {Empty(434), Number(187, 0), Text(188, ""), Number(180, 300)},
       .Messages = {kDeleteWarning}},
      {.Name = "3101 Yes", .Start = ShowIndex(3101), .Steps = {Yes()}, .Path = {3101, 3102}},
      {.Name = "3102 No: the pensions cleared, the labels again",
       .Seeds = {Number(434, 5000), Number(436, 200), Number(187, 4800)},
       .Start = ShowIndex(3102),
       .Steps = {No()},
       .Path = {3102, 3104},
       .Fields = {Empty(434), Empty(436), Number(187, 0)}},
      {.Name = "3104 No: the purchased pensions and their label cleared",
       .Seeds = {Number(835, 3000), Number(837, 500), Number(189, 2500), List(442, {"Fund", "3000", "500", "", ""})},
       .Start = ShowIndex(3104),
       .Steps = {No()},
       .Path = {3104, 3106},
       .Fields = {Empty(835), Empty(837), Number(189, 0), List(442, {"Fund", "3000", "500", "", ""})}},
      {.Name = "3106 No: on to the exempt lump sums",
       .Seeds = {Number(437, 20000), Checked(438)},
       .Start = ShowIndex(3106),
       .Steps = {No()},
       .Path = {3106, 3111},
       .Fields = {Empty(437), Checked(438, false), Number(970, 0)}},
      {.Name = "3107 Yes: all exempt, the employment income cleared",
       .Seeds = {Number(437, 20000), Number(439, 3000), Number(192, 3000)},
       .Start = ShowIndex(3107),
       .Steps = {Yes()},
       .Path = {3107, 3111},
       .Fields = {Empty(437), Empty(439), Number(192, 0)}},
      {.Name = "3107 No: the table of employment income",
       .Seeds = {Checked(438)},
       .Start = ShowIndex(3107),
       .Steps = {No()},
       .Path = {3107, 3108},
       .Fields = {Checked(438, false)}},
      {.Name = "3109 No: not exempt",
       .Seeds = {Checked(438), Number(437, 20000), Number(964, 1000)},
       .Start = ShowIndex(3109),
       .Steps = {No()},
       .Path = {3109, 3111},
       .Fields = {Checked(438, false), Number(187, 19000)}},
      {.Name = "3110 Yes: exempt after 90 days",
       .Seeds = {Number(437, 20000), Number(964, 1000), Number(439, 3000), Number(417, 500)},
       .Start = ShowIndex(3110),
       .Steps = {Yes()},
       .Path = {3110, 3111},
       .Fields = {Checked(438), Number(191, 19500), Number(187, 0), Number(192, 0), Number(970, 0)}},
      {.Name = "3110 No: taxed",
       .Seeds = {Checked(438), Number(437, 20000), Number(964, 1000), Number(439, 3000)},
       .Start = ShowIndex(3110),
       .Steps = {No()},
       .Path = {3110, 3111},
       .Fields = {Checked(438, false), Number(187, 19000), Number(192, 3000), Number(440, 3000), Number(970, 20000)}},
      {.Name = "3111 No: the exempt income cleared",
       .Seeds = {Number(417, 500), Number(191, 500)},
       .Start = ShowIndex(3111),
       .Steps = {No()},
       .Path = {3111, 3113},
       .Fields = {Empty(417), Number(191, 0)}},
      {.Name = "3111 Yes", .Start = ShowIndex(3111), .Steps = {Yes()}, .Path = {3111, 3112}},
      {.Name = "3113 No: the other foreign income cleared, list 442 kept",
       .Seeds = {Number(861, 1000), List(443, {"Bank", "1000", "", ""}), Number(190, 1000), Number(835, 700)},
       .Start = ShowIndex(3113),
       .Steps = {Answer(mrYes), No()},
       .Path = {3113, 3119},
       .Fields = {Empty(861), Empty(443), Number(190, 0), Number(835, 700)},
       .Messages = {kDeleteWarning}},
      {.Name = "3113 Yes", .Start = ShowIndex(3113), .Steps = {Yes()}, .Path = {3113, 3114}},
      {.Name = "3119 Yes",
       .Start = ShowIndex(3119),
       .Steps = {Yes()},
       .Path = {3119, 3201},
       .Fields = {Checked(194), Checked(193, false)}},
      {.Name = "3119 No",
       .Seeds = {Checked(194), Checked(193, false)},
       .Start = ShowIndex(3119),
       .Steps = {No()},
       .Path = {3119, 3201},
       .Fields = {Checked(193), Checked(194, false)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Most cases type or seed a single row and follow it through the column totals into the labels.
// The labels take the amount less its deductions, such as 5000 - 200 = 4800 in 187, while 970
// takes the amount before them. Foreign tax from different tables meets in 192: 40 from the
// pensions on 3103, 3000 from the employment income on 3108 and 600 from the lump sums on 3114.
TEST_F(ForeignIncomePages, Item19Tables) {
  // On 3115 deductions of 1500 against interest of 1000 give 0 in 190, not -500, and 970 still
  // takes the full 1000. On 3112 the 900 typed ahead of its description leaves nothing behind;
  // only the 800 typed after it counts. The offshore case also expects list 443 to be empty,
  // because 3117 shares its page class with the interest table and must not write into that
  // table's list.
  const TPageCase rows[] = {
      {.Name = "3103: pension alone gives 187 and the code P",
       .Start = ShowIndex(3103),
       .Steps = {TypeCell("XGrid1", 0, 1, "UK pension"), TypeCell("XGrid1", 1, 1, "5000"),
                 TypeCell("XGrid1", 2, 1, "200"), TypeCell("XGrid1", 3, 1, "40"), Next()},
       .Path = {3103, 3104},
       .Fields = {Number(434, 5000), Number(436, 200), Number(435, 40), Number(187, 4800), Text(188, "P"),
                  Number(192, 40)}},
      {.Name = "3103: amounts need the description",
       .Start = ShowIndex(3103),
       .Steps = {TypeCell("XGrid1", 1, 1, "5000"), Next()},
       .Path = {3103, 3104},
       .Fields = {Number(434, 0), Empty(441)}},
      {.Name = "3105: the purchased pensions into 189",
       .Seeds = {List(442, {"Fund", "3000", "500", "25.00", "1200"})},
       .Start = ShowIndex(3105),
       .Steps = {Next()},
       .Path = {3105, 3106},
       .Fields = {Number(835, 3000), Number(837, 500), Number(836, 25), Number(189, 2500),
                  List(442, {"Fund", "3000", "500", "25.00", "1200"})}},
      {.Name = "3108: employment income taxed",
       .Start = ShowIndex(3108),
       .Steps = {TypeCell("XGrid1", 0, 1, "Acme GmbH"), TypeCell("XGrid1", 1, 1, "20000"),
                 TypeCell("XGrid1", 2, 1, "1000"), TypeCell("XGrid1", 3, 1, "3000"), Next()},
       .Path = {3108, 3109},
       .Fields = {Number(437, 20000), Number(964, 1000), Number(439, 3000), Number(187, 19000), Number(192, 3000),
                  Number(970, 20000)}},
      {.Name = "3112: the exempt lump sums",
       .Start = ShowIndex(3112),
       .Steps = {TypeCell("XGrid1", 1, 1, "900"), TypeCell("XGrid1", 0, 1, "Lump sum"), TypeCell("XGrid1", 1, 1, "800"),
                 Next()},
       .Path = {3112, 3113},
       .Fields = {Number(417, 800), Number(191, 800)}},
      {.Name = "3114: lump sums and their tax, then the interest",
       .Start = ShowIndex(3114),
       .Steps = {TypeCell("XGrid1", 0, 1, "Super fund"), TypeCell("XGrid1", 1, 1, "6000"),
                 TypeCell("XGrid1", 2, 1, "600"), Next()},
       .Path = {3114, 3115},
       .Fields = {Number(865, 6000), Number(866, 600), Number(190, 6000), Number(192, 600)}},
      {.Name = "3117: offshore banking",
       .Start = ShowIndex(3117),
       .Steps = {TypeCell("XGrid1", 0, 1, "Offshore"), TypeCell("XGrid1", 1, 1, "1000"),
                 TypeCell("XGrid1", 2, 1, "100"), TypeCell("XGrid1", 3, 1, "50"), Next()},
       .Path = {3117, 3118},
       .Fields = {Number(494, 1000), Number(967, 100), Number(495, 50), Number(190, 900), Number(970, 1000),
                  Empty(443)}},
      {.Name = "3115: interest below its deductions counts 0",
       .Seeds = {List(443, {"Bank", "1000", "1500", ""})},
       .Start = ShowIndex(3115),
       .Steps = {Next()},
       .Path = {3115, 3116},
       .Fields = {Number(861, 1000), Number(965, 1500), Number(190, 0), Number(970, 1000)}},
      {.Name = "3118: any other income, then the foreign assets question",
       .Seeds = {List(845, {"Prize", "300", "", "30.00"})},
       .Start = ShowIndex(3118),
       .Steps = {Next()},
       .Path = {3118, 3119},
       .Fields = {Number(867, 300), Number(868, 30), Number(190, 300)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// One page class at four steps: each step binds its own list and shows its
// own explanation.
TEST_F(ForeignIncomePages, OtherIncomePageByStep) {
  // Each row ties a step to the list its grid must hold and to the one label that must be visible
  // there. The list numbers do not follow the page numbers, so a new step needs its own entry.
  struct {
    int page, list;
    const char* label;
  } const rows[] = {
      {3115, 443, "InterestLbl"}, {3116, 843, "PassiveLbl"}, {3117, 493, "OffshoreLbl"}, {3118, 845, "OtherLbl"}};
  for (const auto& r : rows) {
    // The seed goes into this step's list alone, so finding it in the grid proves that the right
    // list was loaded.
    Run({.Name = "step " + std::to_string(r.page),
         .Seeds = {List(r.list, {"Source", "10", "", ""})},
         .Start = ShowIndex(r.page),
         .Path = {r.page}});
    EXPECT_EQ(ClassShown(), "TQ15_23");
    auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
    ASSERT_NE(grid, nullptr);
    // The grid's Tag carries the number of the list it is bound to.
    EXPECT_EQ(grid->Tag, r.list);
    EXPECT_EQ(grid->Cells(0, 1), "Source") << r.page;
    for (const char* name : {"InterestLbl", "PassiveLbl", "OffshoreLbl", "OtherLbl"}) {
      auto* label = vcltest::Find<TTextLbl>(name, CurPage);
      ASSERT_NE(label, nullptr) << name;
      // All four labels exist at every step and exactly one may show, so a label left visible from
      // another step fails here as well.
      EXPECT_EQ(label->Visible(), std::string(name) == r.label) << r.page << " " << name;
    }
  }
}

// The whole way through both items, with a golden list of the pages.
TEST_F(ForeignIncomePages, WalkThroughBothItems) {
  // Every grid on the way is named XGrid1, so a typing step acts on whichever page is current;
  // adding or removing an answer shifts all the steps after it, and Path must change with them.
  // The No answers skip the tables 3005, 3103, 3105 and 3112. Employment income is made exempt on
  // 3110, so 20000 - 1000 = 19000 lands in 191, while 187 and the tax label 192 end at 0 despite
  // the 3000 of tax typed on 3108. That leaves the 400 of interest as the whole of both 190 and
  // 970.
  Run({.Name = "the walk",
       .Start = ShowIndex(3001),
       .Steps = {Yes(),  // 3001
                 Yes(),  // 3002
                 TypeCell("XGrid1", 0, 1, "Alpha Ltd"),
                 TypeCell("XGrid1", 1, 1, "700"),
                 Next(),  // 3003
                 No(),    // 3004
                 Yes(),   // 3006
                 TypeCell("XGrid1", 0, 1, "Fund A"),
                 TypeCell("XGrid1", 1, 1, "120"),
                 Next(),  // 3007
                 Yes(),   // 3101
                 No(),    // 3102
                 No(),    // 3104
                 Yes(),   // 3106
                 No(),    // 3107
                 TypeCell("XGrid1", 0, 1, "Acme GmbH"),
                 TypeCell("XGrid1", 1, 1, "20000"),
                 TypeCell("XGrid1", 2, 1, "1000"),
                 TypeCell("XGrid1", 3, 1, "3000"),
                 Next(),  // 3108
                 Yes(),   // 3109
                 Yes(),   // 3110
                 No(),    // 3111
                 Yes(),   // 3113
                 Next(),  // 3114
                 TypeCell("XGrid1", 0, 1, "Bank"),
                 TypeCell("XGrid1", 1, 1, "400"),
                 Next(),  // 3115
                 Next(),
                 Next(),
                 Next(),  // 3116 to 3118
                 Yes()},  // 3119
       .Path = {3001, 3002, 3003, 3004, 3006, 3007, 3101, 3102, 3104, 3106, 3107, 3108,
                3109, 3110, 3111, 3113, 3114, 3115, 3116, 3117, 3118, 3119, 3201},
       .Fields = {Checked(179), Number(180, 700), Checked(181), Checked(185), Number(186, 120), Checked(438),
                  Number(191, 19000), Number(187, 0), Number(192, 0), Number(861, 400), Number(190, 400),
                  Number(970, 400), Checked(194)}});
}

}  // namespace

}  // namespace page_test::foreignincome_pages_test
