// The program's printed layouts of the attachments, capital gains
// worksheets and notes, printed through the print dialog to the PDF printer
// and read back: each page's title and the values of its slots, list items in
// their columns, and the termination payment and capital gains worksheet
// pages against reference pictures. (The depreciation worksheets' pages are
// the items' tests' business.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace attachment_layouts_test {

namespace {

using print_test::AddInstance;
using print_test::HavePoppler;
using print_test::InOrder;
using print_test::LineWith;
using print_test::List;
using print_test::PdfPagesTest;

class AttachmentLayoutsTest : public PdfPagesTest {
 protected:
  void SetUp() override {
    PdfPagesTest::SetUp();
    if (IsSkipped()) return;
    // The capital gains worksheets and schedule print through their library,
    // the termination payments and the item attachments through the items'.
    LinkCapitalGainsToFrame();
    LinkItemsToFrame();
    SetFieldStr(7, "Citizen", false);
    SetFieldStr(8, "Jane", false);
    SetFieldStr(1, "123 456 782", false);
  }
};

// Five payments of the first pass: three on the first page, two on the
// second with its third column blank; the totals are the page's own.
TEST_F(AttachmentLayoutsTest, FiveFirstPassPaymentsGiveASecondPageWithTwoColumns) {
  for (int n = 1; n <= 5; ++n)
    AddInstance(2, n, [n] {
      SetFieldStr(710, "Payer" + std::to_string(n), false);
      SetFieldStr(713, "0" + std::to_string(n) + "/03/2001", false);
      SetFieldVal(714, 100 * n + 0.5L, false);
      SetFieldChecked(715 + (n % 4));
      SetFieldVal(719, 10 * n, false);
      SetFieldVal(720, 1000 + n, false);
      SetFieldVal(721, 1, false);         // excessive
      SetFieldVal(725, 2000 * n, false);  // concessional
      SetFieldVal(728, 300 * n, false);   // post-June 1983 taxed
    });
  ASSERT_EQ(Print({&TFormPrint::Attachments}), 2);
  const std::string first = PageText(1), second = PageText(2);
  for (const std::string& text : {first, second}) {
    EXPECT_NE(text.find("Eligible termination payments summary"), std::string::npos) << text;
    EXPECT_TRUE(InOrder(LineWith(text, "death benefit ETPs"), {"(Y/N)", "N"})) << text;
  }
  EXPECT_TRUE(InOrder(LineWith(first, "Payer1"), {"Payer1", "Payer2", "Payer3"})) << first;
  EXPECT_TRUE(InOrder(LineWith(first, "Tax withheld"), {"Tax withheld", "100.50", "200.50", "300.50", "601.50"}))
      << first;
  EXPECT_TRUE(InOrder(LineWith(first, "Type of ETP"), {"D)", "B", "C", "D"})) << first;
  // The second page: payers 4 and 5 in the first two columns, the third blank.
  EXPECT_TRUE(InOrder(LineWith(second, "Payer4"), {"Payer4", "Payer5"})) << second;
  EXPECT_EQ(second.find("Payer1"), std::string::npos) << second;
  EXPECT_TRUE(std::regex_search(LineWith(second, "Tax withheld"),
                                std::regex("Tax withheld\\s+400\\.50\\s+500\\.50\\s+901\\.00\\s*$")))
      << second;
  EXPECT_TRUE(std::regex_search(LineWith(second, "Days of service after"), std::regex("1983\\s+1004\\s+1005\\s*$")))
      << second;
  EXPECT_TRUE(std::regex_search(LineWith(second, "Concessional component"), std::regex("8000\\s+10000\\s+18000\\s*$")))
      << second;
  // 5% of the concessional components, then the taxed elements and that amount.
  EXPECT_TRUE(std::regex_search(LineWith(second, "5% of the"), std::regex("\\s900\\s*$"))) << second;
  EXPECT_TRUE(std::regex_search(LineWith(second, "elements and 5% amount"), std::regex("\\s3600\\s*$"))) << second;
  EXPECT_TRUE(PageMatches(2, "attachments_etp.png"));
}

// The capital gains box: the choice table, then for a share asset its
// non-assessable payments worksheet and its worksheet; the asset register,
// printed by the worksheet page's button, through the same filling.
TEST_F(AttachmentLayoutsTest, CapitalGainsWorksheetsShowTheirGridsInColumns) {
  std::vector<std::string> choice(21);
  choice[1] = "BHP shares";
  choice[2] = "A1";
  choice[3] = "1500";
  choice[4] = "2500";
  choice[6] = "Discount";
  choice[16] = "1250.00";
  TStringList* table = NewStringList();
  for (const std::string& item : choice) StringListAdd(table, item);
  SetFieldLst(803, table);
  AddInstance(451, 1, [] {
    SetFieldStr(710, "BHP shares", false);
    SetFieldStr(714, "A1", false);
    SetFieldLst(1105,
                List({"01/07/1990", "Purchase", "5000.00", "0.00",    "5000.00",    "5600.00",   "106.0", "123.4",
                      "1.164",      "5820.00",  "0.00",    "5000.00", "15/03/1995", "Brokerage", "50.00", "0.00",
                      "50.00",      "52.00",    "119.8",   "123.4",   "1.030",      "51.50",     "0.00",  "50.00"}));
    SetFieldStr(1101, "01/07/1990", false);
    SetFieldLst(1102, List({"20/02/2001", "01/07/1990", "02/07/1990", "Purchase", "1", "", "5000.00", "10.00", "20.00",
                            "N", "note"}));
    SetFieldVal(1106, 5050, false);
    SetFieldVal(1123, 9000, false);
    SetFieldStr(1121, "20/02/2001", false);
    SetFieldVal(1132, 3180, false);
    SetFieldVal(1135, 3950, false);
    SetFieldVal(1155, 77, false);
    SetFieldStr(1142, "The discount method gives the lower gain.", false);
    std::vector<std::string> row(23);
    row[0] = "19960101";
    row[4] = "Return of capital";
    row[7] = "7.00";
    row[16] = "160.00";
    row[21] = "4840.00";
    TStringList* grid = NewStringList();
    for (const std::string& item : row) StringListAdd(grid, item);
    SetFieldLst(1199, grid);
    SetFieldVal(1152, 4840, false);
  });
  ASSERT_EQ(Print({&TFormPrint::CGT}), 3);
  const std::string choices = PageText(1), nass = PageText(2), worksheet = PageText(3);
  EXPECT_NE(choices.find("Deferment, method and loss application choice table"), std::string::npos) << choices;
  EXPECT_TRUE(InOrder(LineWith(choices, "BHP shares"), {"BHP shares", "A1", "1500", "2500", "Discount", "1250.00"}))
      << choices;

  EXPECT_NE(nass.find("Non-assessable payments"), std::string::npos) << nass;
  EXPECT_TRUE(
      InOrder(LineWith(nass, "Return of capital"), {"19960101", "Return of capital", "7.00", "160.00", "4840.00"}))
      << nass;
  EXPECT_TRUE(InOrder(LineWith(nass, "Adjusted non-indexed"), {"cost base", "4840"})) << nass;

  EXPECT_NE(worksheet.find("Capital gains tax worksheet"), std::string::npos) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Jane"), {"Citizen Jane"})) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Asset:"), {"BHP shares", "Asset type:", "A1"})) << worksheet;
  // The grid's rows in their columns; column 7 (the event date's CPI) is not printed.
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Purchase"), {"01/07/1990", "Purchase", "5000.00", "0.00", "5000.00",
                                                        "5600.00", "106.0", "1.164", "5820.00", "0.00", "5000.00"}))
      << worksheet;
  EXPECT_EQ(LineWith(worksheet, "Purchase").find("123.4"), std::string::npos) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Brokerage"), {"15/03/1995", "Brokerage", "50.00"})) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Totals of the calculation grid"), {"grid", "5050"})) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Capital proceeds"), {"Capital proceeds", "9000"})) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Indexation method"), {"method", "3180"})) << worksheet;
  EXPECT_TRUE(InOrder(LineWith(worksheet, "Discount method (before"), {"discount)", "3950"})) << worksheet;
  EXPECT_NE(worksheet.find("The discount method gives the lower gain."), std::string::npos) << worksheet;
  EXPECT_TRUE(PageMatches(3, "attachments_cgtwsht.png"));

  // The asset register of the same asset.
  TXReport report(nullptr);
  report.UnitFactor = 0.1;
  report.EditSlots = false;
  LoadWorksheetCells(CreateWorksheetSet(451), 1);
  report.AddScriptPages("CGTASSET", 1, 1);
  FillPageFields(&report, 1);
  ZeroCurrentRecordArea();
  TPageSet pages;
  pages.insert(1);
  report.PrintPages(pages);
  const std::string assets = PageText(1);
  EXPECT_NE(assets.find("CGT Asset Register"), std::string::npos) << assets;
  EXPECT_TRUE(InOrder(LineWith(assets, "Base date"), {"Base date:", "01/07/1990"})) << assets;
  EXPECT_TRUE(InOrder(LineWith(assets, "Purchase"),
                      {"01/07/1990", "02/07/1990", "Purchase", "1", "5000.00", "10.00", "20.00", "N"}))
      << assets;
  EXPECT_EQ(LineWith(assets, "Purchase").find("note"), std::string::npos) << assets;
  EXPECT_EQ(assets.find("20/02/2001"), std::string::npos) << assets;  // column 0 is not printed
  EXPECT_NE(assets.find("Do NOT lodge this print out with your tax return"), std::string::npos) << assets;
}

// The attachments that worksheets and lists give, and the notes: the CGT
// schedule's three printed pages, a rental property's two pages with the
// taxpayer drawn from the return, the depreciation schedule, the payment
// summary schedule, the additional information and the notes.
TEST_F(AttachmentLayoutsTest, SchedulesPropertiesAndNotesCarryTheirValues) {
  AddInstance(469, 1, [] {
    SetFieldStr(710, "Capital gains tax (CGT) schedule 2001", false);
    SetFieldVal(711, 1111, false);
    SetFieldVal(733, 7333, false);
    SetFieldVal(738, 7388, false);
    SetFieldVal(742, 7422, false);
    SetFieldVal(1111, 11111, false);
    SetFieldVal(1115, 11155, false);
    SetFieldVal(1131, 11311, false);
    SetFieldStr(1135, "A", false);
    SetFieldVal(1139, 11399, false);
  });
  AddInstance(4, 1, [] {
    SetFieldStr(710, "12 Beach Road", false);
    SetFieldStr(712, "SEASIDE", false);
    SetFieldVal(717, 15600, false);
    SetFieldVal(719, 15600, false);
    SetFieldVal(728, 4321, false);
    SetFieldVal(739, 4321, false);
    SetFieldVal(740, 11279, false);
  });
  AddInstance(13, 1, [] {
    SetFieldStr(710, "Depreciation schedule 2001", false);
    SetFieldVal(712, 2500, false);
    SetFieldChecked(715);
    SetFieldVal(733, 7777, false);
  });
  SetFieldLst(592, List({"51824753556", "Acme Labour Hire", "S", "", "", "1500.00", "150.00"}));
  SetFieldLst(926, List({"First line of information", "Second line"}));
  SetFieldLst(399, List({"Ask about the rental loan"}));
  ASSERT_EQ(Print({&TFormPrint::Attachments, &TFormPrint::Notes}), 3 + 2 + 1 + 1 + 1 + 1);

  const std::string cgt1 = PageText(1), cgt2 = PageText(2), cgt3 = PageText(3);
  for (const std::string& text : {cgt1, cgt2, cgt3})
    EXPECT_TRUE(InOrder(LineWith(text, "Schedule:"), {"Schedule:", "Capital gains tax (CGT) schedule 2001"})) << text;
  EXPECT_TRUE(InOrder(LineWith(cgt1, "Non-active: shares and units"), {"units", "1111"})) << cgt1;
  EXPECT_TRUE(InOrder(LineWith(cgt1, "Total current year capital gains"), {"gains", "7333"})) << cgt1;
  EXPECT_TRUE(InOrder(LineWith(cgt1, "Total current year capital losses"), {"losses", "7388"})) << cgt1;
  EXPECT_TRUE(InOrder(LineWith(cgt2, "Current year capital losses applied"), {"applied", "7422"})) << cgt2;
  EXPECT_TRUE(std::regex_search(cgt2, std::regex("\\n\\s*Total\\s+11111"))) << cgt2;
  EXPECT_TRUE(InOrder(LineWith(cgt2, "From active assets"), {"assets", "11155"})) << cgt2;
  EXPECT_TRUE(InOrder(LineWith(cgt3, "Net capital gains"), {"gains", "11311"})) << cgt3;
  EXPECT_TRUE(InOrder(LineWith(cgt3, "CGT asset or CGT event code"), {"code", "A"})) << cgt3;
  EXPECT_TRUE(InOrder(LineWith(cgt3, "Cash and other considerations"), {"considerations", "11399"})) << cgt3;

  const std::string rent1 = PageText(4), rent2 = PageText(5);
  for (const std::string& text : {rent1, rent2}) {
    EXPECT_NE(text.find("Rental property schedule"), std::string::npos) << text;
    EXPECT_TRUE(InOrder(LineWith(text, "Tax file number"), {"number:", "123 456 782"})) << text;
    EXPECT_TRUE(InOrder(LineWith(text, "Family name"), {"name:", "Citizen"})) << text;
  }
  EXPECT_TRUE(InOrder(LineWith(rent1, "Address line 1"), {"1", "12 Beach Road"})) << rent1;
  EXPECT_TRUE(InOrder(LineWith(rent1, "Suburb"), {"town", "SEASIDE"})) << rent1;
  EXPECT_TRUE(InOrder(LineWith(rent1, "Rental income"), {"income", "15600"})) << rent1;
  EXPECT_TRUE(InOrder(LineWith(rent2, "Interest on loans"), {"loans", "4321"})) << rent2;
  EXPECT_TRUE(InOrder(LineWith(rent2, "Net rental income"), {"L)", "11279"})) << rent2;

  const std::string depn = PageText(6);
  EXPECT_NE(depn.find("Depreciation schedule 2001"), std::string::npos) << depn;
  EXPECT_TRUE(InOrder(LineWith(depn, "Tax file number"), {"number:", "123 456 782"})) << depn;
  EXPECT_TRUE(InOrder(LineWith(depn, "each costing $1000 or more"), {"more", "2500"})) << depn;
  EXPECT_TRUE(InOrder(LineWith(depn, "opening undeducted cost - motor vehicles"), {"vehicles", "7777"})) << depn;

  const std::string ps = PageText(7);
  EXPECT_NE(ps.find("Payment summary schedule"), std::string::npos) << ps;
  EXPECT_TRUE(
      InOrder(LineWith(ps, "Acme Labour Hire"), {"Acme Labour Hire", "51824753556", "B", "S", "150.00", "1500.00"}))
      << ps;
  const std::string info = PageText(8);
  EXPECT_NE(info.find("Additional Information Schedule"), std::string::npos) << info;
  EXPECT_NE(info.find("First line of information"), std::string::npos) << info;
  EXPECT_NE(info.find("Second line"), std::string::npos) << info;
  const std::string notes = PageText(9);
  EXPECT_NE(notes.find("Your Tax Return Notes"), std::string::npos) << notes;
  EXPECT_NE(notes.find("Ask about the rental loan"), std::string::npos) << notes;
}

}  // namespace

}  // namespace attachment_layouts_test
