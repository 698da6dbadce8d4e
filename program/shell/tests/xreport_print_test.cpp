// The page renderer on the printer: pages printed to PDF and read back with
// poppler-utils (pdfinfo, pdftotext, pdftoppm): collated copies, empty and
// aborted jobs, margins from the paper's edge, print-style colours, and a
// layout of more than 255 pages.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "program/shell/tests/xreport_test.h"

namespace xreport_print_test {

namespace {

const std::string kPdfInfo = "/usr/bin/pdfinfo";
const std::string kPdfToText = "/usr/bin/pdftotext";
const std::string kPdfToPpm = "/usr/bin/pdftoppm";

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

class XReportPrintTest : public XReportTest {
 protected:
  void SetUp() override {
    XReportTest::SetUp();
    char pattern[] = "/tmp/xreport-print-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    pdf = dir + "/out.pdf";
    Printer()->OutputFileName = pdf;
    report->EditSlots = false;
  }
  void TearDown() override {
    Printer()->OutputFileName.clear();
    for (const char* f : {"/out.pdf", "/page.png", "/out.txt"}) std::remove((dir + f).c_str());
    rmdir(dir.c_str());
    XReportTest::TearDown();
  }
  // Skips the test when the poppler tools are not installed.
  bool HavePoppler() const { return Exists(kPdfInfo) && Exists(kPdfToText) && Exists(kPdfToPpm); }
  int PdfPages() {
    std::string info;
    EXPECT_TRUE(RunProgram({kPdfInfo, pdf}, &info)) << info;
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
  }
  std::string PdfText() {
    std::string text;
    EXPECT_TRUE(RunProgram({kPdfToText, "-layout", pdf, "-"}, &text));
    return text;
  }

  std::string dir;
  std::string pdf;
};

#define REQUIRE_POPPLER()                                                               \
  if (!HavePoppler())                                                                   \
  GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed: the " \
                  "printed PDF is not read back"

TEST_F(XReportPrintTest, PrintedPageMatchesTheReferenceInPrintStyle) {
  REQUIRE_POPPLER();
  log.Attach(report, false);
  report->AddScriptPages("XRALLOPS", 1, 1);
  report->SetLeftMargin(10);
  report->SetTopMargin(10);
  log.events.clear();
  report->PrintPages({1});
  ASSERT_TRUE(Exists(pdf));
  // The edit slot prints as a field slot; the caution sign and row marker go to the owner.
  EXPECT_EQ(log.events, (Events{"J5+", "1", "J7", "S101", "S103", "^"}));
  std::string out;
  ASSERT_TRUE(RunProgram({kPdfToPpm, "-r", "100", "-f", "1", "-l", "1", "-x", "0", "-y", "0", "-W", "480", "-H", "400",
                          "-png", "-singlefile", pdf, dir + "/page"},
                         &out));
  TBitmap page;
  page.LoadFromFile(dir + "/page.png");
  EXPECT_TRUE(MatchesReference(page, "xreport_print.png"));
  // Print style: the maroon text of mode 0 prints black; fills print white,
  // silver or grey by their colour.
  auto at = [&page](double xUnits, double yUnits) {  // layout units from the 10 mm margins, at 100 dpi
    return ColorToRGB(page.Canvas()->Pixel(static_cast<int>(std::lround((10 + xUnits / 10) * 100 / 25.4)),
                                           static_cast<int>(std::lround((10 + yUnits / 10) * 100 / 25.4))));
  };
  int reddish = 0, inked = 0;
  for (int y = 40; y < 90; y += 2) {
    for (int x = 40; x < 400; x += 2) {
      const TColor c = at(x, y);
      if (GetRValue(c) < 200) ++inked;
      if (GetRValue(c) > GetGValue(c) + 40) ++reddish;
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(reddish, 0);
  EXPECT_EQ(at(50, 190), RGB(128, 128, 128));   // mode 2 fill (navy)
  EXPECT_EQ(at(120, 510), RGB(128, 128, 128));  // a rose box
  EXPECT_EQ(at(700, 745), RGB(255, 255, 255));  // the cream box
}

TEST_F(XReportPrintTest, CopiesAreCollated) {
  REQUIRE_POPPLER();
  report->AddScriptPages("XRTHREE", 1, 3);
  report->NumbOfCopies = 2;
  report->PrintPages({1, 3});
  EXPECT_EQ(PdfPages(), 4);
  std::istringstream text(PdfText());
  std::vector<std::string> pages;
  std::string line;
  while (std::getline(text, line)) {
    std::smatch m;
    if (std::regex_search(line, m, std::regex("PAGE \\d"))) pages.push_back(m[0]);
  }
  EXPECT_EQ(pages, (Events{"PAGE 1", "PAGE 3", "PAGE 1", "PAGE 3"}));
}

TEST_F(XReportPrintTest, PagesAboveThePageCountMakeAJobWithNoPageDrawn) {
  report->AddScriptPages("XRTHREE", 1, 3);
  log.Attach(report, false);
  report->PrintPages({4, 256});
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(Exists(pdf));  // begun and ended
  std::remove(pdf.c_str());
  // No copies, or no page at all: nothing is drawn.
  report->NumbOfCopies = 0;
  report->PrintPages({1});
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(Exists(pdf));
  std::remove(pdf.c_str());
  report->NumbOfCopies = 1;
  report->PrintPages({});
  EXPECT_FALSE(Exists(pdf));
}

TEST_F(XReportPrintTest, AbortedWhilePageOnePrintsLeavesNoFile) {
  report->AddScriptPages("XRTHREE", 1, 3);
  report->NumbOfCopies = 2;
  int drawn = 0;
  report->OnDrawField = TDrawFieldEvent([this, &drawn](char, TPageRec&, TCanvas*, const RECT&, double, double, double) {
    ++drawn;
    report->Aborted = true;  // as the progress window's Cancel does
  });
  report->PrintPages({1, 2, 3});
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(report->PrintingPage, 1);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_FALSE(Exists(pdf));
  // A drawing error ends the job too, and reaches the caller.
  report->OnDrawField =
      TDrawFieldEvent([](char, TPageRec&, TCanvas*, const RECT&, double, double, double) { throw Exception("bad"); });
  EXPECT_THROW(report->PrintPages({2}), Exception);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(Exists(pdf));
  std::remove(pdf.c_str());
  // A job left open is aborted by the next one.
  Printer()->BeginDoc();
  report->OnDrawField.Clear();
  report->PrintPages({3});
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(Exists(pdf));
}

TEST_F(XReportPrintTest, LeftMarginCountsFromThePaperEdge) {
  REQUIRE_POPPLER();
  report->AddScriptPages("XRMARGIN", 1, 1);
  report->SetLeftMargin(15);
  report->PrintPages({1});
  std::string html;
  ASSERT_TRUE(RunProgram({kPdfToText, "-bbox", pdf, "-"}, &html));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(html, m, std::regex("xMin=\"([0-9.]+)\"[^>]*>MARGIN<"))) << html;
  const double mm = std::stod(m[1]) * 25.4 / 72;
  EXPECT_NEAR(mm, 25.0, 0.5);  // 15 mm margin + 10 mm of layout
}

TEST_F(XReportPrintTest, MoreThan255PagesLoadAndPrint) {
  std::string_view one;
  ASSERT_TRUE(FindResource("SCRIPT", "XRMARGIN", &one));
  std::string many;
  for (int i = 0; i < 300; ++i) many += one;
  RegisterResource("SCRIPT", "XR300", many);
  report->AddScriptPages("XR300", 1, 300);
  ASSERT_EQ(report->PageCount(), 300);
  report->GotoPage(300);
  EXPECT_EQ(report->CurrentPage(), 300);
  report->GotoPage(256);
  EXPECT_EQ(report->CurrentPage(), 256);
  EXPECT_EQ(FirstText(300), "MARGIN");
  TPageSet all;
  for (int i = 1; i <= 300; ++i) all.insert(i);
  report->PrintPages(all);
  EXPECT_EQ(report->PrintingPage, 300);
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed: the page count is not read back";
  EXPECT_EQ(PdfPages(), 300);
}

}  // namespace

}  // namespace xreport_print_test
