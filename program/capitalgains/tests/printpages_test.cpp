// The capital gains pages of the print dialog, over the print test layouts (each
// page begins with a text that names it, then the slots a test reads back):
// the CGT box's choice table and worksheets, and the schedule among the
// attachments, through the library's frame links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace printpages_test {

namespace {

using print_test::AddInstance;
using print_test::List;
using print_test::PageNames;
using print_test::PageTexts;

using Texts = std::vector<std::string>;

class CgtPrintTest : public print_test::TestLayoutsTest {
 protected:
  // The library's own layouts are registered with its links, before the
  // test layouts go over them.
  void BeforeStart() override {
    LinkCapitalGainsToFrame();
    TestLayoutsTest::BeforeStart();
  }
  // The pages that the libraries add for a box of the print dialog.
  TXReport* PagesOf(TPrintBox box) {
    TXReport* report = Fresh();
    FrameLinks.AddPrintPages(report, box);
    return report;
  }
};

// The non-assessable payments worksheet prints only for an asset that lists
// payments; every asset of a category that prints has its worksheet.
TEST_F(CgtPrintTest, NonAssessablePagesOnlyWithPayments) {
  AddInstance(451, 1, [] {
    SetFieldStr(710, "G1", false);
    SetFieldLst(1199, List({"item"}));
  });
  AddInstance(451, 2, [] { SetFieldStr(710, "G2", false); });
  AddInstance(452, 1, [] {
    SetFieldStr(710, "U1", false);
    SetFieldLst(1199, List({}));
  });
  AddInstance(453, 1, [] { SetFieldStr(710, "T1", false); });  // its category prints no worksheet
  SetFieldLst(803, List({}));
  TXReport* report = PagesOf(TPrintBox::CGT);
  EXPECT_EQ(PageNames(report), (Texts{"CGTCHOICE", "CGTNASS", "CGTWSHT", "CGTWSHT", "CGTWSHT"}));
  EXPECT_EQ(PageTexts(report, 2).at(1), "G1");
  EXPECT_EQ(PageTexts(report, 4).at(1), "G2");
  EXPECT_EQ(PageTexts(report, 5).at(1), "U1");
  // No choice table, no asset: no page.
  ClearFieldStore();
  EXPECT_EQ(PagesOf(TPrintBox::CGT)->PageCount(), 0);
}

// The schedule's three pages are an attachment, and only that.
TEST_F(CgtPrintTest, TheScheduleIsAnAttachmentOfThreePages) {
  AddInstance(469, 1, [] { SetFieldStr(710, "Gains", false); });
  EXPECT_EQ(PageNames(PagesOf(TPrintBox::Attachments)), (Texts{"SCHEDCGT 1", "SCHEDCGT 2", "SCHEDCGT 3"}));
  for (TPrintBox box : {TPrintBox::FTB, TPrintBox::Depn}) EXPECT_EQ(PagesOf(box)->PageCount(), 0);
  EXPECT_EQ(PagesOf(TPrintBox::CGT)->PageCount(), 0);
}

}  // namespace

}  // namespace printpages_test
