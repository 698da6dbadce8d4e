// The depreciation worksheets as the print dialog's Depn box prints them
// through the frame's link: over the print test layouts, the sets in
// order, the pool page, the asset rows 25 to a page and the totals; over the
// program's layouts, printed to the PDF printer and read back, a set's pages
// with their values and against a reference picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace depreciationprint_test {

namespace {

using print_test::AddInstance;
using print_test::InOrder;
using print_test::LineWith;
using print_test::List;
using print_test::PageNames;
using print_test::PageTexts;

using Texts = std::vector<std::string>;

// Over the print test layouts, into a renderer of the test's own.
using DepreciationPrintTest = print_test::TestLayoutsTest;

TEST_F(DepreciationPrintTest, RowsTotalsAndFurtherPages) {
  // Kind 11: one instance, a low-value pool only.
  AddInstance(11, 1, [] { SetFieldVal(1101, 300, false); });
  // Kind 12: an empty pool and three assets.
  AddInstance(12, 1, [] {});
  for (int c = 2; c <= 4; ++c)
    AddInstance(12, c, [c] {
      SetFieldStr(710, "A" + std::to_string(c), false);
      SetFieldVal(715, 10 * (c - 1), false);
      SetFieldVal(719, 100, false);
      SetFieldVal(720, 5, false);
      SetFieldVal(728, c - 1, false);
    });
  // Kind 180: thirty assets; kind 190 one; kind 10 one, printed last.
  AddInstance(180, 1, [] {});
  for (int c = 2; c <= 31; ++c)
    AddInstance(180, c, [c] {
      SetFieldStr(710, "B" + std::to_string(c), false);
      SetFieldVal(715, 1, false);
    });
  AddInstance(190, 1, [] {});
  AddInstance(190, 2, [] { SetFieldStr(710, "R190", false); });
  AddInstance(10, 1, [] {});
  AddInstance(10, 2, [] { SetFieldStr(710, "W10", false); });

  TXReport* report = Fresh();
  depreciation::AddDepreciationPages(report);
  ASSERT_EQ(PageNames(report),
            (Texts{"DEPRLVP", "DEPRECIATION", "DEPRECIATION", "DEPRECIATION", "DEPRECIATION", "DEPRECIATION"}));
  EXPECT_EQ(PageTexts(report, 1), (Texts{"DEPRLVP", "300"}));
  // Each row: 710, 715, 728; then 730, 731, 740 and 743, 744.
  auto rows = [report](int page) {
    const Texts texts = PageTexts(report, page);
    return Texts(texts.begin() + 1, texts.end());
  };
  Texts kind12{"A2", "10", "1", "A3", "20", "2", "A4", "30", "3"};
  kind12.resize(75);
  for (const char* total : {"60", "", "6", "294", "15"}) kind12.push_back(total);  // 743 = 300 - 6, 744 = 15
  EXPECT_EQ(rows(2), kind12);
  // Thirty assets: 25 on the first page, whose totals rows stay blank; the
  // other five and the totals of all thirty on the second.
  const Texts first = rows(3), second = rows(4);
  EXPECT_EQ(first.at(0), "B2");
  EXPECT_EQ(first.at(72), "B26");
  EXPECT_EQ(Texts(first.begin() + 75, first.end()), Texts(5));
  EXPECT_EQ(second.at(0), "B27");
  EXPECT_EQ(second.at(12), "B31");
  EXPECT_EQ(second.at(15), "");
  EXPECT_EQ(second.at(75), "30");
  EXPECT_EQ(rows(5).at(0), "R190");
  EXPECT_EQ(rows(6).at(0), "W10");
  EXPECT_EQ(FieldKind(710), fkNone);
}

// Over the program's layouts, through the print dialog with the items' links.
class DepreciationLayoutsTest : public print_test::PdfPagesTest {
 protected:
  void SetUp() override {
    PdfPagesTest::SetUp();
    if (IsSkipped()) return;
    LinkItemsToFrame();
    SetFieldStr(7, "Citizen", false);
    SetFieldStr(8, "Jane", false);
    SetFieldStr(1, "123 456 782", false);
  }
};

// Three assets (instances 2 to 4 after the pool worksheet) fill three rows of
// one page, each column apart from the next (the opening undeducted cost
// beside the rate); the totals rows sum their columns. A kind whose pool holds
// a value prints its pool page.
TEST_F(DepreciationLayoutsTest, ThreeAssetsGiveOneDepreciationPageWithTotals) {
  AddInstance(11, 1, [] { SetFieldStr(710, "Low-value pool worksheet", false); });
  const struct {
    const char* name;
    int cost, opening, undeducted, rate, deduction, closing;
  } assets[] = {{"Tractor", 40000, 30000, 1200, 10, 4500, 25500},
                {"Harvester", 90000, 80000, 3000, 33, 12000, 68000},
                {"Pump", 3000, 2000, 500, 100, 300, 1700}};
  int n = 2;
  for (const auto& a : assets)
    AddInstance(11, n++, [&a] {
      SetFieldStr(710, a.name, false);
      SetFieldStr(711, "01/07/1998", false);
      SetFieldVal(714, a.cost, false);
      SetFieldVal(715, a.opening, false);
      SetFieldVal(716, a.undeducted, false);
      SetFieldVal(721, a.rate, false);
      SetFieldVal(722, a.deduction, false);
      SetFieldVal(725, a.deduction, false);
      SetFieldVal(726, a.closing, false);
      SetFieldStr(749, "Depreciation - Business - Primary Production", false);
    });
  // Work-related depreciation (kind 10, printed last): the low-value pool only.
  AddInstance(10, 1, [] {
    SetFieldStr(710, "Low-value pool worksheet", false);
    SetFieldLst(1100, List({"Desk", "LCP", "800", "", "800", "50", "", "400", "", ""}));
    SetFieldVal(1102, 800, false);
    SetFieldVal(1103, 400, false);
    SetFieldVal(1108, 75, false);
    SetFieldVal(1109, 75, false);
    SetFieldVal(1110, 325, false);
  });
  ASSERT_EQ(Print({&TFormPrint::Depn}), 2);
  const std::string pool = PageText(2);
  EXPECT_NE(pool.find("Low-value pool worksheet"), std::string::npos) << pool;
  EXPECT_TRUE(InOrder(LineWith(pool, "Desk"), {"Desk", "LCP", "800", "800", "50", "400"})) << pool;
  EXPECT_TRUE(InOrder(LineWith(pool, "Total adjusted cost of low-cost plant"), {"(LCP)", "800"})) << pool;
  EXPECT_TRUE(InOrder(LineWith(pool, "Total pool deduction"), {"deduction", "75"})) << pool;
  EXPECT_TRUE(InOrder(LineWith(pool, "Closing balance of the pool"), {"pool", "325"})) << pool;
  const std::string text = PageText(1);
  EXPECT_NE(text.find("Depreciation worksheets"), std::string::npos) << text;
  EXPECT_NE(text.find("Depreciation - Business - Primary Production"), std::string::npos) << text;
  for (const auto& a : assets)
    EXPECT_TRUE(InOrder(
        LineWith(text, a.name),
        {a.name, "01/07/1998", std::to_string(a.cost), std::to_string(a.opening), std::to_string(a.undeducted),
         std::to_string(a.rate), std::to_string(a.deduction), std::to_string(a.deduction), std::to_string(a.closing)}))
        << a.name << "\n"
        << text;
  EXPECT_TRUE(InOrder(LineWith(text, "Totals"), {"Totals", "112000", "4700", "16800", "16800", "95200"})) << text;
  EXPECT_TRUE(InOrder(LineWith(text, "Depreciation deduction claimed"), {"claimed", "16800"})) << text;
  EXPECT_TRUE(PageMatches(1, "attachments_depreciation.png"));
}

}  // namespace

}  // namespace depreciationprint_test
