// The items' pages of the print dialog, over the print test layouts (each page
// begins with a text that names it, then the slots a test reads back): the
// item worksheets by rule L, the attachments in their order with their
// temporary lists, and the eligible termination payment summary.
#include "program/items/printpages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"
#include "program/shell/tests/stubhooks.h"

namespace itemprint_test {

namespace {

using Texts = std::vector<std::string>;

class ItemPrintTest : public print_test::TestLayoutsTest {
 protected:
  // The items' own layouts are registered with their links, before the test
  // layouts go over them.
  void BeforeStart() override {
    LinkItemsToFrame();
    TestLayoutsTest::BeforeStart();
  }
  // The pages `add` puts into a fresh renderer.
  TXReport* Build(const std::function<void(TXReport*)>& add) {
    TXReport* report = Fresh();
    add(report);
    return report;
  }
};

TEST_F(ItemPrintTest, ItemWorksheetsByRuleL) {
  const struct {
    const char* name;
    std::function<void()> setUp;
    Texts pages;
  } cases[] = {
      {"nothing", [] {}, {}},
      {"an empty list",
       [] {
         SetFieldKind(405, fkList);
         SetFieldLst(405, print_test::List({}));
       },
       {"ITEM02"}},
      {"two lists in table order",
       [] {
         SetFieldLst(449, print_test::List({"x"}));
         SetFieldLst(401, print_test::List({"y"}));
       },
       {"ITEM05", "ITEMD2"}},
      {"list 408, text in the fourth column",
       [] {
         SetFieldLst(408, print_test::List({"", "", "", "upp", "", "", "", "", "", ""}));
       },
       {"ITEMD8"}},
      {"list 408, text in the tenth column",
       [] {
         SetFieldLst(408, print_test::List({"", "", "", "", "", "", "", "", "", "annuity"}));
       },
       {"ITEMR5"}},
      {"list 408, a partial second row",
       [] {
         SetFieldLst(408, print_test::List({"a", "", "", "", "", "", "", "", "", "", "", "", "", "upp"}));
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    c.setUp();
    EXPECT_EQ(print_test::PageNames(Build([](TXReport* r) { FrameLinks.AddPrintPages(r, TPrintBox::Worksheets); })),
              c.pages);
  }
}

TEST_F(ItemPrintTest, AttachmentsInOrderWithTheirTemporaryLists) {
  // Another library's attachment pages come after the termination payments
  // (none here) and before the rental properties.
  AddStubHooks().OnAddPrintPages = [](TXReport* r, TPrintBox box) {
    if (box == TPrintBox::Attachments) AddWorksheetPages(r, 469, "OTHERLIB", 3);
  };
  print_test::AddInstance(469, 1, [] { SetFieldStr(710, "Gains", false); });
  print_test::AddInstance(4, 1, [] { SetFieldStr(710, "Flat", false); });
  print_test::AddInstance(4, 2, [] { SetFieldStr(710, "House", false); });
  SetFieldStr(201, "C", false);
  SetFieldLst(540, print_test::List({"Shares", "100", "A", "Bonds", "50", "F", "Mixed", "7", "AF", "Part"}));
  SetFieldStr(202, "See Attachments", false);
  SetFieldLst(447, print_test::List({"a", "b", "c", "d", "", "x", "y", "z", "e"}));
  SetFieldLst(448, print_test::List({"f", "g", "h"}));
  SetFieldStr(543, "Elig", false);
  SetFieldVal(550, 12, false);
  SetFieldStr(406, "more", false);
  TXReport* report = Build([](TXReport* r) {
    for (TPrintBox round : {TPrintBox::AttachmentsFirst, TPrintBox::Attachments, TPrintBox::AttachmentsLast})
      FrameLinks.AddPrintPages(r, round);
  });
  ASSERT_EQ(print_test::PageNames(report), (Texts{"OTHERLIB 1", "OTHERLIB 2", "OTHERLIB 3", "RENT 1", "RENT 2",
                                                  "RENT 1", "RENT 2", "ITEM17", "ITEM18A", "ITEMM1A"}));
  EXPECT_EQ(print_test::PageTexts(report, 3).at(1), "Gains");
  EXPECT_EQ(print_test::PageTexts(report, 5).at(1), "Flat");
  EXPECT_EQ(print_test::PageTexts(report, 7).at(1), "House");
  // Rows whose third column holds "A" and "F": the first two columns of each.
  EXPECT_EQ(print_test::PageTexts(report, 8),
            (Texts{"ITEM17", "Shares\r\nMixed\r\n", "100\r\n7\r\n", "Bonds\r\nMixed\r\n", "50\r\n7\r\n"}));
  // Three lines a row: list 447's second row has no first column and its
  // third row is partial.
  EXPECT_EQ(print_test::PageTexts(report, 9),
            (Texts{"ITEM18A", "a\r\nc\r\nb\r\nf\r\n\r\ng\r\n",
                   "Eligible income\r\n\r\nElig\r\nNon-Qualifying ETP component\r\n\r\n12\r\n"}));
  EXPECT_EQ(FieldKind(710), fkNone);
  EXPECT_EQ(FieldKind(711), fkNone);
}

TEST_F(ItemPrintTest, TerminationPaymentsThreeToAPageByPass) {
  struct Payment {
    const char* name;
    bool c711, c712;
    long double amount, f721, f725, f726, f727, f728;
  };
  const Payment payments[] = {
      {"P1", false, false, 100, 11, 1010, 9, 5, 0}, {"P2", false, false, 200, 22, 30, 1, 0, 7},
      {"P3", true, false, 300, 0, 0, 0, 0, 0},      {"Q", false, true, 999, 0, 0, 0, 0, 0},
      {"P4", false, false, 400, 33, 0, 0, 0, 0},    {"P5", false, false, 500, 0, 0, 0, 0, 0},
  };
  int n = 0;
  for (const Payment& p : payments)
    print_test::AddInstance(2, ++n, [&p] {
      SetFieldStr(710, p.name, false);
      if (p.c711) SetFieldChecked(711);
      if (p.c712) SetFieldChecked(712);
      SetFieldVal(714, p.amount, false);
      const std::pair<int, long double> amounts[] = {
          {721, p.f721}, {725, p.f725}, {726, p.f726}, {727, p.f727}, {728, p.f728}};
      for (auto [id, value] : amounts)
        if (value != 0) SetFieldVal(id, value, false);
    });
  // The first payment: the last of its boxes 715 to 718 that is checked.
  TWorksheetSet* set = WorksheetSet(2);
  LoadWorksheetCells(set, 1);
  SetFieldChecked(716);
  SetFieldChecked(718);
  RemoveInstanceRecords(*set, 1, false);
  InsertAreaRecords(*set, 0, 1);
  ZeroCurrentRecordArea();

  // The summary opens the attachments, before any other library's pages.
  TXReport* report = Build([](TXReport* r) { FrameLinks.AddPrintPages(r, TPrintBox::AttachmentsFirst); });
  ASSERT_EQ(report->PageCount(), 3);
  // 601 602 | 603 606 609 | 605 608 611 612 | 613 | 622 649 | 659 660
  // 659: int(1019 x 0.05) + int(31 x 0.05) + 0 = 51; 660: 656 (5) + 657 (7) + 51.
  EXPECT_EQ(print_test::PageTexts(report, 1), (Texts{"ETP", "N", "N", "P1", "P2", "P4", "100.00", "200.00", "400.00",
                                                     "700.00", "D", "11", "66", "51", "63"}));
  EXPECT_EQ(print_test::PageTexts(report, 2),
            (Texts{"ETP", "N", "N", "P5", "", "", "500.00", "", "", "500.00", "", "", "", "", ""}));
  EXPECT_EQ(print_test::PageTexts(report, 3),
            (Texts{"ETP", "Y", "N", "P3", "", "", "300.00", "", "", "300.00", "", "", "", "", ""}));
  // The page fields are left empty, the area too.
  EXPECT_EQ(GetFieldText(612), "");
  EXPECT_EQ(GetFieldText(603), "");
  EXPECT_EQ(FieldKind(710), fkNone);
}

}  // namespace

}  // namespace itemprint_test
