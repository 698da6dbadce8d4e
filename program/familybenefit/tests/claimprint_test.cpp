// The family tax benefit claim's pages as the print dialog's FTB box prints
// them through the frame's link: over the print test layouts, the
// pages that the instances fill and the dependant register fifty items to a
// page; over the program's layouts, a claim whose print fields, rows and
// schedule rows hold recognisable values goes to the PDF printer, and each
// page of the text that pdftotext reads back carries its title and the values
// of its slots, list items in their columns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/printfields.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"
#include "program/shell/tests/stubhooks.h"

namespace claimprint_test {

namespace {

using print_test::AddInstance;
using print_test::HavePoppler;
using print_test::List;
using print_test::PageNames;
using print_test::PageTexts;
using print_test::PrintingTest;

using Texts = std::vector<std::string>;

// Over the print test layouts, into a renderer of the test's own;
// no builder runs, so the pages print the instances as the test stores them.
using ClaimPrintTest = print_test::TestLayoutsTest;

TEST_F(ClaimPrintTest, PagesAndTheRegisterFiftyToAPage) {
  AddInstance(22, 1, [] { SetFieldStr(741, "Bob", false); });
  AddInstance(22, 2, [] { SetFieldStr(741, "Cid", false); });
  SetFieldStr(1, "123456782", false);
  SetFieldStr(7, "Smith", false);
  SetFieldStr(8, "Ann", false);
  SetFieldStr(27, "01/01/1970", false);
  TStringList* full = NewStringList();
  for (int i = 1; i <= 120; ++i) StringListAdd(full, "item " + std::to_string(i));
  SetFieldLst(1296, full);
  TXReport* report = Fresh();
  ftb::AddFtbPages(report, {});
  // Two dependants fill FTB4 (the second with the first beside it); the
  // spouses' pages, FTB5 and the family profiles' pages have no instance to
  // fill them and are left out.
  ASSERT_EQ(PageNames(report), (Texts{"FTB4", "FTB9", "FTBDRSC", "FTBDRSC", "FTBDRSC"}));
  EXPECT_EQ(PageTexts(report, 1), (Texts{"FTB4", "Cid"}));
  for (int page = 3; page <= 5; ++page) {
    const Texts texts = PageTexts(report, page);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Smith Ann (TFN:123456782) (DOB:01/01/1970)");
    const int first = (page - 3) * 50 + 1, count = page == 5 ? 20 : 50;
    std::string expected;
    for (int i = first; i < first + count; ++i) expected += "item " + std::to_string(i) + "\r\n";
    EXPECT_EQ(texts[2], expected) << "page " << page;
  }
  EXPECT_EQ(GetFieldLst(1296), full);
  EXPECT_EQ(full->Count(), 120);
  // The dependants went back to their set as they were.
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(22)), 2);
  LoadWorksheetCells(WorksheetSet(22), 2);
  EXPECT_EQ(GetFieldText(741), "Cid");
  ZeroCurrentRecordArea();

  // An empty register still gets its page.
  SetFieldLst(1296, List({}));
  FreeStringList(full);
  report = Fresh();
  ftb::AddFtbPages(report, {});
  EXPECT_EQ(PageNames(report).back(), "FTBDRSC");
  EXPECT_EQ(PageTexts(report, report->PageCount()).at(2), "");
}

void Text(int id, const std::string& text) { SetFieldStr(id, text, false); }
void Number(int id, long double value, TFieldKind kind = fkDollars) {
  SetFieldKind(id, kind);
  SetFieldVal(id, value, false);
}

// The claimant: the return's fields and the claim record as the claim
// builders leave them for printing.
void FillClaimant() {
  Text(1, "123456782");
  Text(7, "Smith");
  Text(8, "Ann Maree");
  Text(27, "03/04/1970");
  SetFieldChecked(1244);
  SetFieldUnchecked(1245);
  SetFieldUnchecked(1242);
  SetFieldChecked(1243);
  AddInstance(20, 1, [] {
    Text(710, "12 Elm Street");
    Text(711, "Unit 4");
    Text(712, "Dubbo");
    Text(713, "NSW");
    Text(714, "2830");
    Text(715, "Kiribati");
    Number(716, 1111);
    Number(717, 2222);
    Number(718, 3333);
    Number(722, 4444);
    Text(723, "01/07/2000");
    Text(724, "31/08/2000");
    Text(725, "01/09/2000");
    Text(726, "31/10/2000");
    Text(727, "05/08/2000");
    Text(728, "20/08/2000");
    Text(729, "10/03/2001");
    Text(730, "25/03/2001");
  });
}

// Spouse row n: every value carries n.
void FillSpouse(int n) {
  const std::string s = std::to_string(n);
  AddInstance(19, n, [&] {
    Text(1119, "SPOUSE " + s);
    Text(712, "Spousename" + s);
    Text(1116, "Carl" + s + " James");
    Text(715, "0" + s + "/02/1968");
    Text(723, "98765432" + s);
    SetFieldChecked(725);
    SetFieldChecked(n == 1 ? 1117 : 1118);
    Text(1100, s + " Spouse Road");
    Text(1102, "Orange" + s);
    Text(1103, "VIC");
    Text(1104, "300" + s);
    Number(717, 50000 + n);
    Number(722, 700 + n);
    Number(1111, 800 + n);
    Text(1112, "0" + s + "/07/2000");
    Text(1113, "1" + s + "/07/2000");
  });
}

// Dependant row n as the profile builder lays it out: the pair that ends at
// row n, the left column from the previous row (or this row's own when it is
// the last of an odd count) and the right column this row's own.
void FillDependantRow(int n, bool pair) {
  const std::string l = std::to_string(pair ? n - 1 : n), r = std::to_string(pair ? n : n + 1);
  AddInstance(22, n, [&] {
    Text(1134, "DEPENDANT " + l);
    Text(1135, "DEPENDANT " + r);
    Text(1117, "Leftfamily" + l);
    Text(1118, "Leftgiven" + l);
    Text(1121, "0" + l + "/05/1995");
    SetFieldChecked(1120);
    Text(1122, "0" + l + "/09/2000");
    Text(1125, "0" + l + "/11/2000");
    Text(1126, "1" + l + "/11/2000");
    if (!pair) return;
    Text(1130, "Rightfamily" + r);
    Text(1111, "Rightgiven" + r);
    Text(1133, "0" + r + "/06/1997");
    SetFieldChecked(1131);
    Text(1116, "M");
    Text(1109, "0" + r + "/10/2000");
    SetFieldChecked(1110);
    Text(1114, "0" + r + "/12/2000");
    Text(1115, "1" + r + "/12/2000");
  });
}

// Profile row k: periods 2k - 1 and 2k, the first with two dependants, the
// second with one.
void FillProfileRow(int k) {
  const std::string a = std::to_string(2 * k - 1), b = std::to_string(2 * k);
  AddInstance(26, k, [&] {
    Text(1195, "FAMILY PROFILE " + a);
    Text(712, "0" + a + "/07/2000");
    Text(713, "2" + a + "/07/2000");
    Number(714, k, fkInteger);
    Number(715, 60, fkInteger);
    for (auto [base, dependant] : {std::pair{716, 1}, std::pair{727, 2}}) {
      Text(base, std::to_string(dependant));
      Text(base + 1, "0" + a + "/07/2000");
      Text(base + 2, "1" + a + "/07/2000");
      Text(base + 3, "S");
      Text(base + 4, "A");
      Text(base + 5, "5" + std::to_string(dependant));
      Text(base + 6, "1" + a + "/08/2000");
      Text(base + 7, "2" + a + "/08/2000");
    }
    Text(1196, "FAMILY PROFILE " + b);
    Text(1112, "0" + b + "/09/2000");
    Text(1113, "2" + b + "/09/2000");
    Text(1116, "3");
    Text(1117, "0" + b + "/09/2000");
    Text(1118, "1" + b + "/09/2000");
    Text(1120, "B");
  });
}

using Checks = std::vector<std::string>;

// The page's text matches every pattern; a failure names the page.
void ExpectPage(const std::string& page, int n, const Checks& patterns) {
  for (const std::string& pattern : patterns)
    EXPECT_TRUE(std::regex_search(page, std::regex(pattern))) << "page " << n << ": " << pattern << "\n" << page;
}

// Over the program's layouts, through the print dialog, whose FTB box prints
// the claim's pages over the print fields and schedule rows as the test
// writes them (the claim's builders of them are printfields_test's business).
class FtbPrintTest : public PrintingTest {
 protected:
  void BeforeStart() override { RegisterFamilyBenefitLayouts(); }
  void SetUp() override {
    PrintingTest::SetUp();
    AddStubHooks().OnAddPrintPages = [](TXReport* report, TPrintBox box) {
      if (box == TPrintBox::FTB) ftb::AddFtbPages(report, {});
    };
  }
};

TEST_F(FtbPrintTest, EveryClaimPageWithItsTitleAndValues) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  FillClaimant();
  for (int n = 1; n <= 3; ++n) FillSpouse(n);
  // Five dependants: rows 2 and 4 carry the pairs 1-2 and 3-4 on the form,
  // row 5 the fifth alone on a schedule. Rows 1 and 3 are not printed.
  for (int n = 1; n <= 5; ++n) {
    if (n % 2 == 0 || n == 5)
      FillDependantRow(n, n % 2 == 0);
    else
      AddInstance(22, n, [] { Text(741, "Unprinted"); });
  }
  for (int k = 1; k <= 3; ++k) FillProfileRow(k);
  // Schedule rows. No builder runs (the link above), so kind 27 stays as it
  // is and every row prints on each of the three schedule layouts: row 1 is a
  // maintenance payer's, row 2 a dependant's maintenance actions or periods
  // overseas.
  AddInstance(27, 1, [] {
    Text(710, "Payer Joe Bloggs 111222333");
    Text(711, "$4321");
    SetFieldLst(712, List({"01/11/2000", "15/11/2000", "01/12/2000", "15/12/2000"}));
    Text(713, "Payer number 2");
    Text(714, "Smith Ann Maree (TFN:123456782)");
  });
  AddInstance(27, 2, [] {
    Text(710, "DEPENDANT NUMBER 2");
    Text(711, "Ann Maree Smith (TFN: 123456782)");
    SetFieldLst(714, List({"01/02/2001", "15/02/2001", "X", "01/03/2001", "20/03/2001", ""}));
  });
  // Twelve rows of five items: two register pages.
  TStringList* overflow = NewStringList();
  for (int row = 1; row <= 12; ++row)
    for (const std::string& item : {std::string("9"), std::to_string(row), std::to_string(10 + row) + "/01/2001",
                                    std::to_string(10 + row) + "/02/2001", std::string("SB")})
      StringListAdd(overflow, item);
  SetFieldLst(1296, overflow);

  MainForm->PrintBtn->Click();
  TFormPrint* dialog = FormPrint;
  ASSERT_NE(dialog, nullptr);
  dialog->Taxreturnpages->SetChecked(false);
  dialog->FTB->SetChecked(true);
  dialog->OkBtn->Click();
  Application->ProcessMessages();
  ASSERT_NE(PreviewForm, nullptr);
  ASSERT_EQ(PreviewForm->Report->PageCount(), 19);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();

  std::string info;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &info));
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+19\\n"))) << info;
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  std::vector<std::string> pages;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  ASSERT_GE(pages.size(), 19u) << text;

  const std::string title = "Family Tax Benefit Claim 2000-2001";
  auto spousePage = [&](int n, const std::string& page) {
    const std::string s = std::to_string(n);
    return Checks{title,
                  page,
                  "SPOUSE " + s,
                  "Family name +Spousename" + s,
                  "Given names +Carl" + s + " James",
                  "Date of birth +0" + s + "/02/1968",
                  "Tax file number +98765432" + s,
                  "X +Male",
                  n == 1 ? "30 June 2001\\? +X +Yes +No" : "30 June 2001\\? +Yes +X +No",
                  "Address +" + s + " Spouse Road",
                  "Suburb or town +Orange" + s,
                  "State +VIC +Postcode +300" + s,
                  "Taxable income +5000" + s,
                  "Child maintenance expenditure +70" + s,
                  "first payer +80" + s,
                  "Period 1 +0" + s + "/07/2000 +1" + s + "/07/2000"};
  };
  auto dependantPage = [&](int left, bool pair, const std::string& page) {
    const std::string l = std::to_string(left), r = std::to_string(left + 1);
    Checks checks{title,
                  page,
                  "DEPENDANT " + l + " +DEPENDANT " + r,
                  "Family name +Leftfamily" + l + (pair ? " +Rightfamily" + r : "\\n"),
                  "Given names +Leftgiven" + l + (pair ? " +Rightgiven" + r : "\\n"),
                  "Date of birth +0" + l + "/05/1995" + (pair ? " +0" + r + "/06/1997" : "\\n"),
                  std::string("Sex +Male +X +Female") + (pair ? " +X +Male +Female" : " +Male +Female\\n"),
                  "Date entitled to apply +0" + l + "/09/2000\\n",
                  "Period 1: departure +0" + l + "/11/2000\\n",
                  "Period 1: return +1" + l + "/11/2000\\n"};
    if (pair) {
      checks.push_back("Multiple birth +M\\n");
      checks.push_back("Date first action taken +0" + r + "/10/2000\\n");
      checks.push_back("Exemption condition +X\\n");
      checks.push_back("Period 2: departure +0" + r + "/12/2000\\n");
      checks.push_back("Period 2: return +1" + r + "/12/2000\\n");
    }
    return checks;
  };
  auto profilePage = [&](int k, const std::string& page) {
    const std::string a = std::to_string(2 * k - 1), b = std::to_string(2 * k);
    return Checks{title,
                  page,
                  "FAMILY PROFILE " + a,
                  "From +0" + a + "/07/2000 +To +2" + a + "/07/2000",
                  "Spouse number +" + std::to_string(k) + " +Agreed percentage +60",
                  " 1 +0" + a + "/07/2000 +1" + a + "/07/2000 +S +A +51 +1" + a + "/08/2000 +2" + a + "/08/2000",
                  " 2 +0" + a + "/07/2000 +1" + a + "/07/2000 +S +A +52 +1" + a + "/08/2000 +2" + a + "/08/2000",
                  "FAMILY PROFILE " + b,
                  "From +0" + b + "/09/2000 +To +2" + b + "/09/2000",
                  " 3 +0" + b + "/09/2000 +1" + b + "/09/2000 +B"};
  };
  const std::vector<Checks> expected = {
      {title,
       "Part A - Claimant",
       "Tax file number +123456782",
       "Family name +Smith",
       "Given names +Ann Maree",
       "Date of birth +03/04/1970",
       "last claim or tax return\\? +X +Yes +No",
       "Address +12 Elm Street",
       "Unit 4",
       "Suburb or town +Dubbo",
       "State +NSW +Postcode +2830",
       "Country if not Australia +Kiribati",
       "Tax-free pensions and benefits +1111",
       "Target foreign income +2222",
       "Child maintenance expenditure +3333",
       "first payer +4444",
       "Period 1 +01/07/2000 +31/08/2000",
       "Period 2 +01/09/2000 +31/10/2000",
       "Period 1 +05/08/2000 +20/08/2000",
       "Period 2 +10/03/2001 +25/03/2001",
       "on the tax return +Yes +X +No"},
      spousePage(1, "Page 2"),
      spousePage(2, "Page 3"),
      dependantPage(1, true, "Page 4"),
      dependantPage(3, true, "Page 5"),
      profilePage(1, "Page 6"),
      profilePage(2, "Page 7"),
      {title, "Page 9", "Declaration", "Claimant's signature", "Spouse's signature"},
      {title, "Maintenance payers", "Claimant +Smith Ann Maree \\(TFN:123456782\\)",
       "Payer +Payer Joe Bloggs 111222333", "Payer number 2", "Total maintenance +\\$4321", "From +To",
       "01/11/2000 +15/11/2000", "01/12/2000 +15/12/2000"},
      {title, "Maintenance payers"},
      {title, "Maintenance action"},
      {title, "Maintenance action", "Claimant +Ann Maree Smith \\(TFN: 123456782\\)", "Dependant +DEPENDANT NUMBER 2",
       "Date entitled to apply +Date first action taken +Exemption condition", "01/02/2001 +15/02/2001 +X",
       "01/03/2001 +20/03/2001\\n"},
      {title, "Periods overseas"},
      {title, "Periods overseas", "Claimant +Ann Maree Smith", "Person +DEPENDANT NUMBER 2",
       "Departure date +Return date", "01/02/2001 +15/02/2001\\n", "X +01/03/2001\\n", "20/03/2001\\n"},
      spousePage(3, "Schedule"),
      dependantPage(5, false, "Schedule"),
      profilePage(3, "Schedule"),
      {title, "Dependant periods of the family profile",
       "Claimant +Smith Ann Maree \\(TFN:123456782\\) \\(DOB:03/04/1970\\)",
       "Family profile +Dependant number +From +To +Codes", "9 +1 +11/01/2001 +11/02/2001 +SB",
       "9 +10 +20/01/2001 +20/02/2001 +SB"},
      {title, "Dependant periods of the family profile", "9 +11 +21/01/2001 +21/02/2001 +SB",
       "9 +12 +22/01/2001 +22/02/2001 +SB"},
  };
  ASSERT_EQ(expected.size(), 19u);
  for (std::size_t n = 0; n < expected.size(); ++n) ExpectPage(pages[n], static_cast<int>(n + 1), expected[n]);
  // Each register page holds its own rows only.
  EXPECT_FALSE(std::regex_search(pages[17], std::regex("21/01/2001")));
  EXPECT_FALSE(std::regex_search(pages[18], std::regex("20/01/2001")));
  // The spouse and dependant names of the rows that print on other pages.
  EXPECT_EQ(text.find("Unprinted"), std::string::npos);
}

}  // namespace

}  // namespace claimprint_test
