// The whole claim end to end through the main window: a complete claim from
// the first page of the claim out of it without an error list, a claim with
// an open point mended through the error list, the claim form printed, and
// a print made while a spouse row is open.
#include <regex>
#include <sstream>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/run_program.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/mainform.h"
#include "program/shell/preview.h"
#include "program/shell/tests/print_test_util.h"

namespace ftb_test::claim_test {

namespace {

// The claim as its pages leave it, up to the first dependant: resident all
// year, no periods paid directly, the claimant's income details, one spouse
// all year, no blind-rate pension.
const std::vector<TFieldValue> kClaimant = {
    Text(1, "123456782"), Text(7, "Smith"), Text(8, "Ann"), Text(27, "01/01/1970"), Number(1268, 1), Number(1246, 1200),
    Number(1247, 300),    Number(1248, 50), Checked(1286),  Checked(1288),          Text(1269, "1"), Checked(1275),
    Checked(1255),        Checked(1256),    Checked(1299),  List(1264, {"Bob"})};

std::vector<TFieldValue> SpouseRow() {
  return {Text(710, "Carl Jones"), Text(712, "Jones"), Text(713, "Carl"),
          Text(715, "01/01/1968"), Checked(725),       Number(717, 20000),
          Number(718, kZero),      Number(719, kZero), Number(720, kZero),
          Number(721, kZero),      Number(722, kZero), Text(723, "123456782")};
}

// The first dependant, aged 14 at the start of the year, with everything
// the dependant pages ask; without `statuses` its five circumstances are
// not yet answered.
std::vector<TFieldValue> FirstDependant(bool statuses) {
  std::vector<TFieldValue> row = {Text(710, "Kim  Jones (15/08/1986)"),
                                  Text(741, "Jones"),
                                  Text(711, "Kim"),
                                  Text(713, "15/08/1986"),
                                  Checked(735),
                                  Checked(737),
                                  Checked(1100),
                                  Checked(1102),
                                  Number(718, kZero),
                                  Number(719, kZero),
                                  Number(720, kZero),
                                  Number(723, kZero),
                                  Number(724, kZero),
                                  Number(725, kZero),
                                  Number(727, 100),
                                  Number(1136, 1)};
  if (statuses)
    row.insert(row.end(), {Text(728, "1"), Text(730, "1"), Text(731, "1"), Text(715, "2"), Text(1104, "1")});
  return row;
}

// The pages from the first dependant's details to the completion page, the
// second dependant entered on the way; from there Next leaves the claim.
const std::vector<TPageStep> kDependantsOn = {
    Next(),  // 26 -> 29, the first dependant's income
    Next(),  // 29 -> 31
    Next(),  // 31 -> 32
    Next(),  // 32 -> 35: no birth question at 14
    Yes(),   // another child: 26, a new row
    Type("TaxEdit741", "Jones"),
    Type("TaxEdit711", "Sam"),
    Type("TaxEdit713", "01/11/2000"),
    Click("RadioButton736"),
    Click("RadioButton737"),
    Click("RadioButton1100"),
    Click("RadioButton1102"),
    Next(),  // 26 -> 31: born in the year, no income asked
    Click("RadioButton2"),
    Click("RadioButton7"),
    Click("RadioButton4"),
    Click("RadioButton6"),
    Click("RadioButton10"),
    Click("RBFullCareYes"),
    Next(),  // 31 -> 32
    Next(),  // 32 -> 34
    Click("RadioButton1"),
    Next(),  // 34 -> 35
    No(),    // 35 -> 36
    Next(),  // 36 -> 38, the payer listed
    Next(),  // 38 -> 41
    Next(),  // 41 -> 42
    No(),    // 42: no spousal maintenance -> 48
    Next(),  // 48 -> 50
    No(),    // 50: no maintenance for the dependants -> 57, complete
};
const std::vector<int> kDependantsPath = {7526, 7529, 7531, 7532, 7535, 7526, 7531, 7532, 7534,
                                          7535, 7536, 7538, 7541, 7542, 7548, 7550, 7557};

class FtbClaim : public FtbTest {
 protected:
  void TearDown() override {
    print_test::ForgetPrinting();
    FtbTest::TearDown();
  }
  // The claim form printed to a PDF through the print dialog and its
  // preview: the number of pages, and the text of each page.
  std::vector<std::string> PrintClaim(int& pageCount) {
    RegisterShellLayouts();
    SetSystemPrinters(DefaultSystemPrinters());
    const std::string pdf = dir_ + "/claim.pdf";
    Printer()->OutputFileName = pdf;
    MainForm->PrintBtn->Click();
    TFormPrint* dialog = FormPrint;
    if (dialog == nullptr) return {};
    dialog->Taxreturnpages->SetChecked(false);
    dialog->FTB->SetChecked(true);
    dialog->OkBtn->Click();
    Application->ProcessMessages();
    if (PreviewForm == nullptr) return {};
    pageCount = PreviewForm->Report->PageCount();
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    std::string text;
    if (!RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text)) return {};
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    return pages;
  }
  void Begin(bool statuses) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    Put(kClaimant);
    PutRow(ftb::kSpouseKind, 0, SpouseRow());
    PutRow(ftb::kDependantKind, 0, FirstDependant(statuses));
    TDialogScript::Clear();
  }
  void Walk(const std::vector<TPageStep>& steps) {
    for (const TPageStep& step : steps) ASSERT_EQ(Do(step), "") << step.Describe() << " on " << Shown();
  }
};

TEST_F(FtbClaim, ACompleteClaimFromStartToEnd) {
  Begin(true);
  std::vector<TPageStep> steps = {
      Next(),  // 1 -> 2
      Yes(),   // 2 -> 3
      Next(),  // 3 -> 4
      Next(),  // 4 -> 5
      No(),    // 5 -> 6
      Yes(),   // 6 -> 7
      No(),    // 7 -> 8
      Yes(),   // 8 -> 9
      Yes(),   // 9: resident all year -> 11
      Next(),  // 11 -> 12
      Next(),  // 12 -> 13
      Next(),  // 13: not overseas -> 16
      Next(),  // 16 -> 17
      Yes(),   // 17: a spouse -> 18
      Next(),  // 18 -> 19
      No(),    // 19: no other spouse -> 20
      Next(),  // 20: the spouse all year -> 22
      Next(),  // 22 -> 23
      No(),    // 23: no blind-rate pension -> 25
      Next(),  // 25 -> 26
  };
  steps.insert(steps.end(), kDependantsOn.begin(), kDependantsOn.end());
  steps.push_back(Next());  // 57: out of the claim
  Walk(steps);
  std::vector<int> path = {7501, 7502, 7503, 7504, 7505, 7506, 7507, 7508, 7509, 7511,
                           7512, 7513, 7516, 7517, 7518, 7519, 7520, 7522, 7523, 7525};
  path.insert(path.end(), kDependantsPath.begin(), kDependantsPath.end());
  path.push_back(7701);
  EXPECT_EQ(Path(), path);
  EXPECT_TRUE(ftb::Warnings().empty());
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
  EXPECT_EQ(LastWorksheetNo(ftb::kDependantKind), 2);
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, 1, 710).AsText(), "Sam  Jones (01/11/2000)");
  EXPECT_EQ(GetFieldStr(1281), "-1");

  // Printed: the form's pages that the claim fills, in order: the claimant,
  // the one spouse, both dependants on one page, both periods of the family
  // profile on one page, and FTB9; no page without content (the second
  // spouse's, the third and fourth dependants' and the second profile's).
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  int count = 0;
  const std::vector<std::string> pages = PrintClaim(count);
  EXPECT_EQ(count, 5);
  ASSERT_GE(pages.size(), 5u);
  const char* const marks[] = {"Part A - Claimant", "Page 2", "Page 4", "Page 6", "Page 9"};
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_NE(pages[n].find(marks[n]), std::string::npos) << "page " << n + 1 << "\n" << pages[n];
  EXPECT_TRUE(std::regex_search(pages[2], std::regex("Family name +Jones +Jones"))) << pages[2];
  EXPECT_TRUE(std::regex_search(pages[2], std::regex("Given names +Kim +Sam"))) << pages[2];
  EXPECT_NE(pages[3].find("FAMILY PROFILE 1"), std::string::npos) << pages[3];
  EXPECT_NE(pages[1].find("Jones"), std::string::npos) << pages[1];
  for (const char* blank : {"Page 3", "Page 5", "Page 7"})
    for (const std::string& page : pages) EXPECT_EQ(page.find(blank), std::string::npos) << blank;
}

TEST_F(FtbClaim, AnOpenPointMendedThroughTheErrorList) {
  Begin(false);
  Walk({ShowIndex(7557)});
  EXPECT_EQ(Shown(), 7558);
  TListBox* box = dynamic_cast<TListBox*>(CurPage->FindComponent("ListBoxWarnings"));
  ASSERT_NE(box, nullptr);
  // The spousal maintenance is not asked yet either.
  ASSERT_EQ(Items(box->Items()), (std::vector<std::string>{"Dependant circumstance data incomplete",
                                                           "Spousal maintenance information required"}));
  const RECT r = box->ItemRect(0);
  vcltest::ClickAt(box, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 7531);
  Walk({Click("RadioButton2"), Click("RadioButton7"), Click("RadioButton4"), Click("RadioButton6"),
        Click("RadioButton10"), Next(), Next(), No(), Next(), Next(), Next(), No(), Next(), No()});
  EXPECT_EQ(Shown(), 7557);
  EXPECT_TRUE(ftb::Warnings().empty());
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, 0, 728).AsText(), "1");
}

// The print dialog stores the spouse row open on the page before the
// claim's builders use the record area: what was typed is kept, in the row
// and on the page, which stays open.
TEST_F(FtbClaim, PrintingFromAnOpenSpouseRow) {
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  Begin(true);
  Walk({ShowIndex(7518), Type("TaxEdit712", "Brown")});  // before "Jones", where the caret stands
  ASSERT_EQ(frame->CurrentWorksheetNo, 1);
  int count = 0;
  const std::vector<std::string> pages = PrintClaim(count);
  EXPECT_EQ(count, 5);  // FTB1, the spouse's FTB2, FTB4, FTB6 and FTB9
  ASSERT_GE(pages.size(), 2u);
  EXPECT_TRUE(std::regex_search(pages[1], std::regex("Family name +BrownJones"))) << pages[1];
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 712).AsText(), "BrownJones");
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 1119).AsText(), "SPOUSE 1");
  EXPECT_EQ(Shown(), 7518);
  EXPECT_EQ(OpenWorksheetKind, ftb::kSpouseKind);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(GetFieldStr(712), "BrownJones");
  EXPECT_EQ(GetFieldStr(713), "Carl");
}

}  // namespace

}  // namespace ftb_test::claim_test
