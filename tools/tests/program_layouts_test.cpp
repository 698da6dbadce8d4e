// morvane_layout over the program's form layouts: the checks pass on them and
// refuse broken copies of MAINFORM; the printed estimate carries its labels;
// MAINFORM page 1 and the non-lodgment advice render as their references.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "platform/vcl/vcl.h"
#include "program/shell/xreport.h"
#include "tools/layoutc/layoutc.h"
#include "tools/morvane_layout.h"

void RegisterShellLayouts();

namespace {

const std::string kPdfInfo = "/usr/bin/pdfinfo";
const std::string kPdfToText = "/usr/bin/pdftotext";

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellLayouts();
    std::string_view bytes;
    ASSERT_TRUE(FindResource("SCRIPT", "MAINFORM", &bytes));
    mainform = std::string(bytes);
    char pattern[] = "/tmp/program-layouts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    RegisterResource("SCRIPT", "MAINFORM", mainform);
    for (const char* f : {"/page.png", "/estimate.pdf"}) std::remove((dir + f).c_str());
    rmdir(dir.c_str());
    Printer()->OutputFileName.clear();
  }
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunLayoutTool(args, out, err);
  }
  // The edit slots of MAINFORM page 1 as compiled.
  static int EditSlotsOfFirstPage() {
    TXReport report(nullptr);
    report.AddScriptPages("MAINFORM", 1, 1);
    report.GotoPage(1);
    int edits = 0;
    TPageRec r;
    while (report.PageStream()->Read(r) && r.Op() != '!') edits += r.Op() == 'E' ? 1 : 0;
    report.ClearPages();
    return edits;
  }
  // MAINFORM's source with `lines` added to its first page, compiled in
  // place of MAINFORM.
  void ReplaceMainform(const std::string& lines) {
    std::string source = ReadFile(std::string(MORVANE_LAYOUTS_DIR) + "/MAINFORM.layout");
    const std::size_t page = source.find("\npage");
    ASSERT_NE(page, std::string::npos);
    const std::size_t eol = source.find('\n', page + 1);
    source.insert(eol + 1, lines);
    std::string bytes;
    TLayoutError error;
    ASSERT_TRUE(CompileLayout(source, &bytes, &error)) << error.Line << ": " << error.Message;
    RegisterResource("SCRIPT", "MAINFORM", bytes);
  }

  std::string mainform;
  std::string dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ProgramLayoutsTest, CheckPassesOnTheFiveFormLayouts) {
  ASSERT_EQ(Run({"check", "MAINFORM", "SUPPLEMENT", "BUSINESS", "ESTIMATE", "NONLODGE"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  for (const char* pages : {"MAINFORM: 8 pages\n", "SUPPLEMENT: 4 pages\n", "BUSINESS: 4 pages\n",
                            "ESTIMATE: 2 pages\n", "NONLODGE: 1 page\n"})
    EXPECT_NE(out.str().find(pages), std::string::npos) << pages;
}

TEST_F(ProgramLayoutsTest, CheckRefusesBrokenCopiesOfMainform) {
  const int edits = EditSlotsOfFirstPage();
  ASSERT_GT(edits, 0);
  ASSERT_LT(edits, 200);
  // Further edit slots of field 1 over the top of the page.
  const auto moreEdits = [](int n) {
    return "copies " + std::to_string(n) + "\nrect 100 100 300 150\nedit field=1 type=text maxlen=11 page=102\nend\n";
  };
  struct Case {
    const char* what;
    std::string lines;
    const char* fault;  // null: the copy passes
  };
  const std::vector<Case> cases{
      {"200 edit slots", moreEdits(200 - edits), nullptr},
      {"a 201st edit slot", moreEdits(201 - edits), "MAINFORM page 1: 201 edit slots"},
      {"a computed field", "rect 100 100 300 150\nedit field=80 type=dollars flags=cents maxlen=8 page=0\n", nullptr},
      {"an unknown page index", "rect 100 100 300 150\nedit field=1 type=text maxlen=11 page=9999\n",
       "field 1 carries page index 9999"},
      {"a field with two slot types", "rect 100 100 300 150\nedit field=72 type=dollars maxlen=11 page=501\n",
       "field 72 has two kinds: dollars on MAINFORM page 1, cents on MAINFORM page 3"},
      {"a ninth page", "page\n", "MAINFORM: 9 pages, the program prints 8"},
      {"a record outside the page", "rect 1800 2700 1900 2740\n", "outside the page of 1850 x 2750 units"},
      {"a repeat out of the page", "attr\nbox 1700 100 1800 150\nrepeat 100 0\n", "outside the page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReplaceMainform(c.lines);
    EXPECT_EQ(Run({"check", "MAINFORM"}), c.fault ? 1 : 0) << err.str();
    if (c.fault) {
      EXPECT_NE(err.str().find(c.fault), std::string::npos) << err.str();
    }
  }
  // The two kinds are found across the three layouts whichever is checked.
  ReplaceMainform("rect 100 100 300 150\nedit field=163 type=cents maxlen=11 page=2601\n");
  EXPECT_EQ(Run({"check", "BUSINESS"}), 1);
  EXPECT_NE(err.str().find("field 163 has two kinds"), std::string::npos) << err.str();
}

TEST_F(ProgramLayoutsTest, PrintedEstimateCarriesItsLabels) {
  if (!Exists(kPdfInfo) || !Exists(kPdfToText))
    GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed: the printed PDF is not read back";
  const std::string pdf = dir + "/estimate.pdf";
  ASSERT_EQ(Run({"print", "ESTIMATE", pdf}), 0) << err.str();
  std::string info;
  ASSERT_TRUE(RunProgram({kPdfInfo, pdf}, &info));
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")));
  EXPECT_EQ(pages[1], "2");
  const auto pageText = [&](int page) {
    std::string text;
    const std::string n = std::to_string(page);
    EXPECT_TRUE(RunProgram({kPdfToText, "-layout", "-f", n, "-l", n, pdf, "-"}, &text));
    return text;
  };
  const std::string first = pageText(1);
  for (const char* label : {"Calculations for:", "Date of print:", "Tax on Taxable Income",
                            "Sub-Total: Gross Tax Payable", "for 2000-2001"})
    EXPECT_NE(first.find(label), std::string::npos) << label << "\n" << first;
  const std::string second = pageText(2);
  for (const char* label :
       {"Spouse / child-housekeeper / housekeeper", "Senior Australian (Low income aged persons)", "Superannuation",
        "30% private health insurance", "Zone or overseas forces", "Medical expenses",
        "Parent / parent in law / invalid relative", "Landcare and water facility", "Government loan interest",
        "Heritage conservation", "Beneficiary or pensioner", "Short term life assurance policies",
        "Lump Sum payments and Eligible Termination Payments", "Foreign tax credits used (Available", "Low income",
        "Total available tax offsets"}) {
    EXPECT_NE(second.find(label), std::string::npos) << label << "\n" << second;
    EXPECT_EQ(first.find(label), std::string::npos) << label;
  }
}

TEST_F(ProgramLayoutsTest, MainformPageOneAndTheAdviceRenderAsTheirReferences) {
  const std::pair<const char*, const char*> pages[] = {{"MAINFORM", "mainform_1.png"}, {"NONLODGE", "nonlodge_1.png"}};
  for (const auto& [name, reference] : pages) {
    ASSERT_EQ(Run({"render", name, "1", dir + "/page.png"}), 0) << err.str();
    TBitmap page;
    page.LoadFromFile(dir + "/page.png");
    EXPECT_TRUE(MatchesReference(page, reference)) << name;
  }
}

}  // namespace
