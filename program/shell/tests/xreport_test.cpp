// The page renderer on screen: loading layouts into the page stream, finding
// pages, drawing every op and text mode, field and edit slots, FieldsOnly
// passes, tagged text blocks, and the printer metrics it reads.
#include "program/shell/tests/xreport_test.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/win32/winmsg.h"

namespace xreport_test {

namespace {

// Pixels of a bitmap region that satisfy a test.
template <class Test>
int CountPixels(TBitmap& bmp, const RECT& r, Test test) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += test(ColorToRGB(bmp.Canvas()->Pixel(x, y))) ? 1 : 0;
  return n;
}

// A layout rectangle in device pixels at scale 1 on screen (origin 0).
RECT Device(int x1, int y1, int x2, int y2) {
  const double s = Screen->PixelsPerInch / 25.4 * 0.1;
  auto px = [s](int v) { return static_cast<int>(std::nearbyint(v * s)); };
  return RECT{px(x1), px(y1), px(x2), px(y2)};
}

TEST_F(XReportTest, DrawsEveryOpAndTextModeOnScreenAsTheReference) {
  log.Attach(report, true);
  report->AddScriptPages("XRALLOPS", 1, 1);
  std::unique_ptr<TBitmap> bmp(PageBitmap(100, 80));
  report->DrawPage(1, bmp->Canvas(), false, 1.0);
  EXPECT_EQ(log.events, (Events{"T101/1", "T103/2", "J5+", "1", "J7", "S101", "E1:103", "^", "H1"}));
  EXPECT_TRUE(MatchesReference(*bmp, "xreport_screen.png"));
}

TEST_F(XReportTest, GotoPageClampsAndWalksTheLinksBothWays) {
  report->GotoPage(2);  // nothing loaded: nothing happens
  EXPECT_EQ(report->CurrentPage(), 0);
  report->AddScriptPages("xrThree", 1, 3);  // names in any letter case
  report->AddScriptPages("XRTHREE", 2, 3);
  ASSERT_EQ(report->PageCount(), 5);
  const std::vector<std::pair<int, int>> moves = {{0, 1}, {99, 5}, {3, 3}, {2, 2}, {2, 2}, {4, 4}, {-7, 1}};
  for (const auto& [asked, reached] : moves) {
    report->GotoPage(asked);
    EXPECT_EQ(report->CurrentPage(), reached) << "GotoPage(" << asked << ")";
  }
  // The stream stands at the page's first record; pages appended later keep their own texts.
  const std::vector<std::string> texts = {"PAGE 1", "PAGE 2", "PAGE 3", "PAGE 2", "PAGE 3"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(FirstText(n), texts[static_cast<std::size_t>(n) - 1]) << "page " << n;
  report->GotoPage(4);
  TPageRec r;
  ASSERT_TRUE(report->PageStream()->Read(r));
  EXPECT_EQ(r.Op(), 'F');
  EXPECT_THROW(report->AddScriptPages("NOSUCHLAYOUT", 1, 1), EResNotFound);
  EXPECT_EQ(report->PageCount(), 5);
}

TEST_F(XReportTest, LoadsOnlyThePagesTheLayoutHas) {
  struct Case {
    const char* name;
    int first, last, pages;
  };
  for (const Case& c : {Case{"XRMARGIN", 1, 8, 1}, Case{"XRTHREE", 2, 3, 2}, Case{"XRTHREE", 3, 8, 1},
                        Case{"XRTHREE", 4, 8, 0}, Case{"XRTHREE", 2, 1, 0}}) {
    report->ClearPages();
    report->AddScriptPages(c.name, c.first, c.last);
    EXPECT_EQ(report->PageCount(), c.pages) << c.name << " " << c.first << "-" << c.last;
    if (c.pages == 0) continue;
    const std::string first = c.name == std::string("XRMARGIN") ? "MARGIN" : "PAGE " + std::to_string(c.first);
    EXPECT_EQ(FirstText(1), first);
  }
}

TEST_F(XReportTest, AResourceCutShortLoadsThePagesBeforeIt) {
  std::string_view whole;
  ASSERT_TRUE(FindResource("SCRIPT", "XRTHREE", &whole));
  const std::string data(whole);
  // Pages 1 and 2: header, font, rectangle, text record and its 9 text bytes, field slot.
  const std::size_t page = 5 * 11 + 9;
  ASSERT_EQ(data.size(), 2 * page + 4 * 11 + 9);
  struct Case {
    std::size_t length;
    int pages;
    const char* where;
  };
  for (const Case& c : {Case{data.size() - 3, 2, "inside the last text"}, Case{data.size() - 8, 2, "inside a length"},
                        Case{2 * page + 5, 2, "inside a header"}, Case{page + 24, 1, "inside a record"},
                        Case{page + 45, 1, "inside a text's length"}, Case{page, 1, "at the end of a page"},
                        Case{4, 0, "inside the first header"}}) {
    RegisterResource("SCRIPT", "XRCUT", std::string_view(data).substr(0, c.length));
    report->ClearPages();
    log.events.clear();
    log.Attach(report, false);
    report->AddScriptPages("XRCUT", 1, 3);
    EXPECT_EQ(report->PageCount(), c.pages) << c.where;
    // Only the field types of whole pages are raised.
    EXPECT_EQ(log.events.size(), static_cast<std::size_t>(std::min(c.pages, 2))) << c.where;
  }
  // A header that is not '!' ends the load as the end does.
  std::string bad = data;
  bad[page] = 'X';
  RegisterResource("SCRIPT", "XRCUT", bad);
  report->ClearPages();
  report->AddScriptPages("XRCUT", 1, 3);
  EXPECT_EQ(report->PageCount(), 1);
}

TEST_F(XReportTest, FieldTypesAreRaisedOncePerRunOfOneFieldAndNeverForTypesSevenToNine) {
  log.Attach(report, false);
  report->AddScriptPages("XRSLOTS", 1, 1);
  EXPECT_EQ(log.events, (Events{"T10/1", "T10/2", "T20/4", "T21/0"}));
}

TEST_F(XReportTest, EditSlotsGoToTheOwnerOnScreenCountedFromOne) {
  std::vector<std::string> edits;
  report->OnAddTaxEdit =
      TAddTaxEditEvent([&edits](int index, TPageRec& r, TCanvas*, const RECT& rect, double font, double x, double y) {
        edits.push_back(std::to_string(index) + ":" + std::to_string(r.FieldID()) + "@" + std::to_string(r.Column()) +
                        " " + std::to_string(rect.top) + " " + std::to_string(font) + " " +
                        std::to_string(static_cast<int>(std::nearbyint(x * 1000))) + "/" +
                        std::to_string(static_cast<int>(std::nearbyint(y * 1000))));
      });
  int hidden = -1;
  report->OnHideLastEdits = THideLastEditsEvent([&hidden](int last) { hidden = last; });
  Events slots;
  report->OnDrawField = TDrawFieldEvent([&slots](char op, TPageRec& r, TCanvas*, const RECT&, double, double, double) {
    slots.push_back(std::string(1, op) + std::to_string(r.FieldID()));
  });
  report->AddScriptPages("XRSLOTS", 1, 1);
  std::unique_ptr<TBitmap> bmp(PageBitmap(40, 40));
  report->DrawPage(1, bmp->Canvas(), false, 2.0);
  // Scale 2 at 96 pixels per inch: 0.7559 pixels per layout unit, points doubled.
  EXPECT_EQ(edits, (Events{"1:20@301 0 2.000000 756/756", "2:21@302 76 2.000000 756/756"}));
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(slots, (Events{"S10", "S10", "S11", "S12", "S13", "S10"}));

  // Without EditSlots they are field slots, and no edit is counted.
  edits.clear();
  slots.clear();
  report->EditSlots = false;
  report->DrawPage(1, bmp->Canvas(), false, 1.0);
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(slots, (Events{"S10", "S10", "S11", "S12", "S13", "S10", "S20", "S21"}));
}

TEST_F(XReportTest, AFieldsOnlyPassDrawsNoBoxLineOrPlainText) {
  log.Attach(report, true);
  report->AddScriptPages("XRALLOPS", 1, 1);
  std::unique_ptr<TBitmap> bmp(PageBitmap(100, 80));
  bmp->Canvas()->Brush()->SetColor(clAqua);
  bmp->Canvas()->FillRect(RECT{0, 0, bmp->Width(), bmp->Height()});
  report->DrawPage(1, bmp->Canvas(), true, 1.0);
  // Only the field slot and the jumps; the edit slot is skipped, no edit count is reported.
  EXPECT_EQ(log.events, (Events{"T101/1", "T103/2", "J5+", "J7", "S101"}));
  auto aqua = [](TColor c) { return c == clAqua; };
  const RECT box = Device(430, 600, 970, 660);     // inside the cream box, clear of everything else
  const RECT line = Device(420, 436, 960, 446);    // the line
  const RECT plain = Device(40, 40, 400, 90);      // the mode 0 text
  const RECT centred = Device(40, 160, 400, 220);  // the mode 2 text: filled navy
  auto area = [](const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); };
  EXPECT_EQ(CountPixels(*bmp, box, aqua), area(box));
  EXPECT_EQ(CountPixels(*bmp, line, aqua), area(line));
  EXPECT_EQ(CountPixels(*bmp, plain, aqua), area(plain));
  EXPECT_GT(CountPixels(*bmp, centred, [](TColor c) { return c == clNavy; }), area(centred) / 2);
}

TEST_F(XReportTest, AShapeAfterAFontWithoutAttributesIsCrossHatched) {
  log.Attach(report, true);
  report->AddScriptPages("XRHATCH", 1, 1);
  std::unique_ptr<TBitmap> bmp(PageBitmap(25, 25));
  report->DrawPage(1, bmp->Canvas(), false, 1.0);
  const RECT inside = Device(30, 30, 190, 190);
  auto area = (inside.right - inside.left) * (inside.bottom - inside.top);
  const int red = CountPixels(*bmp, inside, [](TColor c) { return c == clRed; });
  const int white = CountPixels(*bmp, inside, [](TColor c) { return c == clWhite; });
  EXPECT_GT(red, area / 10);   // hatch lines in the font's background colour
  EXPECT_GT(white, area / 2);  // over what was there
}

// Text blocks take the scales of the last page drawn: scale 1 on screen.
class XReportBlockTest : public XReportTest {
 protected:
  void SetUp() override {
    XReportTest::SetUp();
    report->AddScriptPages("XRMARGIN", 1, 1);
    std::unique_ptr<TBitmap> scratch(PageBitmap(10, 10));
    report->DrawPage(1, scratch->Canvas(), false, 1.0);
  }
};

TEST_F(XReportBlockTest, TextBlockDirectivesThatDoNotConvertBeep) {
  std::unique_ptr<TBitmap> bmp(PageBitmap(60, 40));
  TCanvas* c = bmp->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  c->Brush()->SetStyle(bsClear);
  const RECT r{10, 10, 200, 140};
  struct Case {
    const char* text;
    unsigned beeps;
  };
  for (const Case& k : {Case{"<Sx>a", 1}, Case{"<C99>a<C0>b<C7>c", 2}, Case{"<Xq;Y>a", 2}, Case{"<Lz;Q1;;T3>a", 0},
                        Case{"<S12;C3;FCourier New;T7;X10;Y5;L15>a\r\nb<.>c", 0}, Case{"a<S>b<T>", 2}}) {
    const unsigned before = win32msg::BeepCount();
    report->DrawTextBlock(c, k.text, r, 3);
    EXPECT_EQ(win32msg::BeepCount() - before, k.beeps) << k.text;
    // The block's tags end with it.
    EXPECT_EQ(c->Font()->Size(), 10) << k.text;
    EXPECT_EQ(c->Font()->Name(), "Arial") << k.text;
  }
}

TEST_F(XReportBlockTest, TaggedBlocksAlignOnTheRightAndStartAtTheirOffsets) {
  std::unique_ptr<TBitmap> bmp(PageBitmap(60, 40));
  TCanvas* c = bmp->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  c->Brush()->SetStyle(bsClear);
  auto dark = [](TColor col) { return GetRValue(col) < 128; };
  auto inkColumns = [&](const RECT& area) {  // first and last column with ink
    int first = -1, last = -1;
    for (int x = area.left; x < area.right; ++x) {
      if (CountPixels(*bmp, RECT{x, area.top, x + 1, area.bottom}, dark) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    return std::make_pair(first, last);
  };
  const RECT r{10, 10, 200, 60};
  report->DrawTextBlock(c, "<S14>Wide<.>r\r\nnext", r, 4);  // both lines against the right edge
  const auto wide = inkColumns(RECT{0, 0, 226, 26});
  const auto next = inkColumns(RECT{0, 27, 226, 50});
  EXPECT_NEAR(wide.second, 199, 2);
  EXPECT_NEAR(next.second, 199, 2);
  EXPECT_LT(wide.first, next.first);
  // X moves this line and starts the next ones of a left block at the offset.
  c->Brush()->SetColor(clWhite);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(RECT{0, 0, bmp->Width(), bmp->Height()});
  c->Brush()->SetStyle(bsClear);
  report->DrawTextBlock(c, "<X100>a\r\nb", RECT{10, 10, 220, 60}, 3);  // 100 units at scale 1: 37.8 pixels
  const double units = 100 * Screen->PixelsPerInch / 25.4 * 0.1;
  EXPECT_NEAR(inkColumns(RECT{0, 10, 226, 24}).first, 10 + static_cast<int>(units), 2);
  EXPECT_NEAR(inkColumns(RECT{0, 27, 226, 45}).first, 10 + static_cast<int>(units), 2);
}

TEST_F(XReportTest, PrinterMetricsMarginsAndPaperSize) {
  // The default printer: 600 dpi, 100-pixel unprintable margins (4 mm).
  report->SetLeftMargin(2);
  report->SetTopMargin(15);
  EXPECT_FALSE(report->NoPrinter());
  EXPECT_EQ(report->LeftUnprintable(), 4);
  EXPECT_EQ(report->BottomUnprintable(), 4);
  EXPECT_NEAR(report->PixelsPerMMX(), 600 / 25.4, 1e-9);
  EXPECT_EQ(report->LeftMargin(), 4);
  EXPECT_EQ(report->TopMargin(), 15);
  EXPECT_EQ(report->PageWidthMM(), 210);
  EXPECT_EQ(report->PageHeightMM(), 297);
  report->SetOrientation(1);
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
  EXPECT_EQ(report->PageWidthMM(), 297);
  EXPECT_EQ(report->PageHeightMM(), 210);
  report->SetOrientation(0);
  report->SetPaperSize(9, 0, 0);  // nothing changes
  EXPECT_EQ(report->PageWidthMM(), 210);

  // A printer with wider margins raises the margins set before.
  TPrinterDevice wide;
  wide.Name = "Wide";
  wide.DpiX = wide.DpiY = 300;
  wide.OffsetLeft = 118;  // 10 mm
  SetSystemPrinters({wide});
  report->ReadPrinterMetrics();
  EXPECT_EQ(report->LeftUnprintable(), 10);
  EXPECT_EQ(report->LeftMargin(), 10);
  EXPECT_EQ(report->PageWidthMM(), 210);

  // No printer: screen resolution, no unprintable margins, A4.
  SetSystemPrinters({});
  report->ReadPrinterMetrics();
  EXPECT_TRUE(report->NoPrinter());
  EXPECT_EQ(report->LeftUnprintable(), 0);
  report->SetLeftMargin(2);
  EXPECT_EQ(report->LeftMargin(), 2);
  EXPECT_NEAR(report->PixelsPerMMY(), Screen->PixelsPerInch / 25.4, 1e-9);
  EXPECT_EQ(report->PageWidthMM(), 210);
  EXPECT_EQ(report->PageHeightMM(), 297);
}

}  // namespace

}  // namespace xreport_test
