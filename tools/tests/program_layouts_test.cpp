// morvane_layout over the program's layouts: the checks pass on all 77 and
// refuse broken copies of MAINFORM and of the printed layouts; the printed
// estimate carries its labels; MAINFORM page 1 and the non-lodgment advice
// render as their references.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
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

// The source of a program layout: in the layouts/ folder of the shell or of
// the library that prints it.
std::string LayoutSource(const std::string& name) {
  for (const char* folder : {"shell", "items", "capitalgains", "familybenefit"}) {
    const std::string path = std::string(MORVANE_SOURCE_DIR) + "/program/" + folder + "/layouts/" + name + ".layout";
    if (Exists(path)) return ReadFile(path);
  }
  return std::string();
}

class ProgramLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellLayouts();
    RegisterItemLayouts();
    RegisterCapitalGainsLayouts();
    RegisterFamilyBenefitLayouts();
    std::string_view bytes;
    ASSERT_TRUE(FindResource("SCRIPT", "MAINFORM", &bytes));
    mainform = std::string(bytes);
    char pattern[] = "/tmp/program-layouts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    RegisterResource("SCRIPT", "MAINFORM", mainform);
    for (const auto& [name, bytes] : replaced) RegisterResource("SCRIPT", name, bytes);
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
    std::string source = LayoutSource("MAINFORM");
    const std::size_t page = source.find("\npage");
    ASSERT_NE(page, std::string::npos);
    const std::size_t eol = source.find('\n', page + 1);
    source.insert(eol + 1, lines);
    std::string bytes;
    TLayoutError error;
    ASSERT_TRUE(CompileLayout(source, &bytes, &error)) << error.Line << ": " << error.Message;
    RegisterResource("SCRIPT", "MAINFORM", bytes);
  }

  // The layout's source with `lines` added to its first page, compiled in
  // place of the layout (put back after the test).
  void ReplaceLayout(const std::string& name, const std::string& lines) {
    std::string_view bytes;
    ASSERT_TRUE(FindResource("SCRIPT", name, &bytes)) << name;
    replaced.try_emplace(name, std::string(bytes));
    std::string source = LayoutSource(name);
    const std::size_t page = source.find("\npage");
    ASSERT_NE(page, std::string::npos) << name;
    source.insert(source.find('\n', page + 1) + 1, lines);
    std::string compiled;
    TLayoutError error;
    ASSERT_TRUE(CompileLayout(source, &compiled, &error)) << name << ":" << error.Line << ": " << error.Message;
    RegisterResource("SCRIPT", name, compiled);
  }

  std::string mainform;
  std::map<std::string, std::string> replaced;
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

// Every layout of the program is linked in, with the program's page counts,
// and passes the checks.
TEST_F(ProgramLayoutsTest, CheckPassesOnAllSeventySevenLayouts) {
  ASSERT_EQ(Run({"check"}), 0) << err.str();
  std::map<std::string, int> pages;
  std::istringstream listing(out.str());
  const std::regex heading("^(\\w+): (\\d+) pages?$");
  for (std::string line; std::getline(listing, line);) {
    std::smatch m;
    if (std::regex_match(line, m, heading)) pages[m[1]] = std::stoi(m[2]);
  }
  EXPECT_EQ(pages.size(), 77u);
  const std::map<std::string, int> longer = {{"MAINFORM", 8},   {"BUSINESS", 4}, {"SCHEDCGT", 4},
                                             {"SUPPLEMENT", 4}, {"ESTIMATE", 2}, {"RENT", 2}};
  for (const auto& [name, count] : pages) {
    const auto it = longer.find(name);
    EXPECT_EQ(count, it == longer.end() ? 1 : it->second) << name;
  }
  for (const char* name : {"CGTASSET", "DEPRECIATION", "ETP", "FTB8SCMP", "FTBDRSC", "ITEM01W", "ITEM17", "ITEMRFB",
                           "NONLODGE", "STDALONE"})
    EXPECT_EQ(pages.count(name), 1u) << name;
}

// The rules of the printed layouts, whose slots the print dialog turns into
// texts: a rectangle and a font record of its own before each slot, text mode
// 0, 1 or 23 (23 for lists), a list column within the list's width, row ends
// only in DEPRECIATION, edit slots only in the six layouts that hold them.
TEST_F(ProgramLayoutsTest, CheckRefusesCopiesBreakingThePrintedLayoutRules) {
  const auto slotIn = [](const std::string& mode, const std::string& slot) {
    return "rect 100 100 300 150\nfont mode=" + mode + "\n" + slot + "\n";
  };
  struct Case {
    const char* layout;
    std::string lines;
    const char* fault;  // null: the copy passes
  };
  const std::vector<Case> cases{
      {"ETP", slotIn("lineright", "slot field=601 type=text"), nullptr},
      {"ETP", slotIn("wrap", "slot field=601 type=text"), nullptr},
      {"ETP", "rect 100 100 300 150\nslot field=601 type=text\n",
       "ETP page 1: the slot of field 601 (record 2) has no font record of its own"},
      {"ETP", "font mode=line\nslot field=601 type=text\n", "has no rectangle record of its own"},
      {"ETP", slotIn("line", "slot field=601 type=text") + "slot field=602 type=text\n",
       "the slot of field 602 (record 4) has no rectangle"},
      {"ETP", slotIn("block", "slot field=601 type=text"), "filled in text mode 3, not 0, 1 or 23"},
      {"ETP", slotIn("blockright", "slot field=601 type=text"), "filled in text mode 4"},
      {"ETP", slotIn("blockcentred", "slot field=601 type=text"), "filled in text mode 5"},
      {"ETP", slotIn("offset", "slot field=601 type=text"), "filled in text mode 6"},
      {"ETP", slotIn("centred", "slot field=601 type=text"), "filled in text mode 2"},
      {"STDALONE", slotIn("line", "slot field=926 type=list"), "filled in text mode 0, not 23 (a list's items"},
      {"DEPRLVP", slotIn("lineright", "slot field=1100 type=column columns=10 column=9"), "filled in text mode 1"},
      {"DEPRLVP", slotIn("wrap", "slot field=1100 type=column columns=10 column=9"), nullptr},
      {"DEPRLVP", slotIn("wrap", "slot field=1100 type=column columns=9 column=0"),
       "column 0 of 9 a row, but list 1100 has 10 items a row"},
      {"DEPRLVP", slotIn("wrap", "slot field=1100 type=column columns=10 column=10"), "column 10 of 10 a row"},
      {"DEPRLVP", slotIn("wrap", "slot field=1100 type=column columns=10 column=-1"), "column -1 of 10 a row"},
      {"DEPRLVP", slotIn("wrap", "slot field=555 type=column columns=3 column=0"),
       "list 555 has no width in the table of lists"},
      // The temporary lists take the width of their layout.
      {"ITEM18A", slotIn("wrap", "slot field=710 type=column columns=3 column=2"), nullptr},
      {"ITEM17", slotIn("wrap", "slot field=710 type=column columns=3 column=2"), "list 710 has 2 items a row"},
      {"DEPRECIATION", "rowend\n", nullptr},
      {"ETP", "rowend\n", "ETP page 1, record 1: a row end ('^'), which only DEPRECIATION holds"},
      {"SCHEDCGT", "rowend\n", "which only DEPRECIATION holds"},
      {"ETP", "rect 100 100 300 150\nedit field=7 type=text maxlen=30 page=102\n",
       "ETP page 1: an edit slot of field 7; only MAINFORM, SUPPLEMENT, BUSINESS, NONLODGE, RENT and SCHEDDEPN"},
      {"RENT", "rect 100 100 300 150\nedit field=7 type=text maxlen=30 page=102\n", nullptr},
      {"SCHEDDEPN", "rect 100 100 300 150\nedit field=711 type=dollars maxlen=8 page=0\n",
       "an edit slot of field 711, a field of the worksheet area"},
      {"RENT", "rect 100 100 300 150\nedit field=1150 type=text maxlen=8 page=0\n",
       "field 1150, a field of the worksheet"},
      // The layouts drawn from the store keep their slots: the text mode does not matter.
      {"NONLODGE", slotIn("block", "slot field=702 type=list"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.lines);
    ReplaceLayout(c.layout, c.lines);
    EXPECT_EQ(Run({"check", c.layout}), c.fault ? 1 : 0) << err.str();
    if (c.fault) {
      EXPECT_NE(err.str().find(c.fault), std::string::npos) << err.str();
    }
    RegisterResource("SCRIPT", c.layout, replaced.at(c.layout));
  }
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
