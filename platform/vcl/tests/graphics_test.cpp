// Colours, fonts and text measurement, the canvas's drawing operations, and
// bitmaps and pictures.
#include "platform/vcl/graphics.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/streaming.h"
#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/canvas_sampler.h"

namespace graphics_test {

namespace {

std::string TempFile(const std::string& name) { return ::testing::TempDir() + "/vcl-graphics-" + name; }

TEST(Colours, SystemColoursResolveAndOthersPassThrough) {
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(192, 192, 192));
  EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(128, 128, 128));
  EXPECT_EQ(ColorToRGB(clWindow), RGB(255, 255, 255));
  EXPECT_EQ(ColorToRGB(clWindowText), RGB(0, 0, 0));
  EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
  EXPECT_EQ(GetRValue(clOlive), 128);
  EXPECT_EQ(GetBValue(clOlive), 0);
  EXPECT_EQ(AnsiToUtf8("Caf\xE9 \x80"
                       "5"),
            "Caf\xC3\xA9 \xE2\x82\xAC"
            "5");
  EXPECT_EQ(AnsiCharToUnicode(0x96), U'\u2013');
}

TEST(Fonts, FaceNamesMapToTheLiberationFiles) {
  struct Case {
    const char* name;
    TFontStyles style;
    const char* file;
  };
  const Case cases[] = {
      {"Arial", {}, "LiberationSans-Regular.ttf"},
      {"MS Sans Serif", {fsBold}, "LiberationSans-Bold.ttf"},
      {"Arial Narrow", {fsBold, fsItalic}, "LiberationSansNarrow-BoldItalic.ttf"},
      {"Times New Roman", {fsItalic}, "LiberationSerif-Italic.ttf"},
      {"Courier New", {fsUnderline}, "LiberationMono-Regular.ttf"},
  };
  for (const auto& c : cases) {
    const std::string path = FontFileFor(c.name, c.style);
    EXPECT_EQ(path.substr(path.rfind('/') + 1), c.file) << c.name;
  }
}

TEST(Fonts, SizeAndHeightFollowThePixelsPerInch) {
  TFont f;
  f.SetName("Arial");
  f.SetSize(10);
  EXPECT_EQ(f.Height(), -13);
  f.PixelsPerInch = 600;
  f.SetSize(10);
  EXPECT_EQ(f.Height(), -83);
  EXPECT_EQ(f.Size(), 10);
}

// The type is drawn at the size the font gives at 96 dpi: Size 8 is an em of
// 11 pixels, Height -12 one of 12; a capital then stands about 0.72 em tall
// (8 and 9 rows), the rest of the em being the room above it and the descent.
TEST(Fonts, TextIsDrawnAtTheEmTheFontGives) {
  struct Case {
    int size;
    int height;
    int em;
  };
  for (const Case c : {Case{8, 0, 11}, Case{0, -12, 12}, Case{0, -16, 16}}) {
    SCOPED_TRACE(c.em);
    TBitmap bmp(40, 40);
    TCanvas* canvas = bmp.Canvas();
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(RECT{0, 0, 40, 40});
    canvas->Font()->SetName("Arial");
    if (c.size != 0)
      canvas->Font()->SetSize(c.size);
    else
      canvas->Font()->SetHeight(c.height);
    const TEXTMETRIC tm = canvas->TextMetrics();
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em);
    canvas->TextOut(5, 5, "H");
    int top = 40;
    int bottom = -1;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if ((ColorToRGB(canvas->Pixel(x, y)) & 0xFF) < 0x80) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    const double cap = 1409.0 / 2048.0 * c.em;  // the capital height of Liberation Sans
    EXPECT_NEAR(bottom - top + 1, cap, 1.0);
  }
}

// Text extents come from the fonts' own advance widths (each rounded to a
// whole pixel, as the display drivers do), so they are exact numbers. The
// figures were checked against the font files' hmtx, cmap and OS/2 tables.
TEST(TextMetrics, ExtentsAreExactForTheFourFaces) {
  struct Case {
    const char* face;
    int height;
    TFontStyles style;
    const char* text;
    int cx, cy;
  };
  const Case cases[] = {
      {"Arial", -13, {}, "Hello", 29, 15},
      {"Arial", -13, {}, "Tax on Taxable Income", 137, 15},
      {"Arial", -16, {fsBold}, "CAUTION", 74, 17},
      {"Arial Narrow", -13, {}, "Hello", 24, 15},
      {"Arial Narrow", -40, {}, "Net income or loss", 268, 45},
      {"Times New Roman", -13, {}, "Hello", 30, 15},
      {"Times New Roman", -83, {}, "Taxable income", 536, 92},
      {"Times New Roman", -83, {fsItalic}, "Taxable income", 531, 92},
      {"Times New Roman", -83, {fsBold}, "Taxable income", 562, 92},
      {"Times New Roman", -83, {fsBold, fsItalic}, "Taxable income", 550, 92},
      {"Courier New", -16, {}, "Hello", 50, 18},
      {"Courier New", -16, {fsBold}, "$1,234.00", 90, 18},
  };
  TCanvas canvas;
  for (const auto& c : cases) {
    canvas.Font()->SetName(c.face);
    canvas.Font()->SetHeight(c.height);
    canvas.Font()->SetStyle(c.style);
    const SIZE s = canvas.TextExtent(c.text);
    EXPECT_EQ(s.cx, c.cx) << c.face << " " << c.height << " \"" << c.text << "\"";
    EXPECT_EQ(s.cy, c.cy) << c.face << " " << c.height << " \"" << c.text << "\"";
  }
  // Again, last case first, each after every face in every style has been
  // asked for: the face of a font is never one asked for before it.
  const TFontStyles styles[] = {{}, {fsBold}, {fsItalic}, {fsBold, fsItalic}};
  for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
    for (const char* face : {"Arial", "Arial Narrow", "Times New Roman", "Courier New"}) {
      for (const TFontStyles& style : styles) {
        canvas.Font()->SetName(face);
        canvas.Font()->SetStyle(style);
        canvas.TextWidth(c->text);
      }
    }
    canvas.Font()->SetName(c->face);
    canvas.Font()->SetHeight(c->height);
    canvas.Font()->SetStyle(c->style);
    EXPECT_EQ(canvas.TextExtent(c->text).cx, c->cx) << c->face << " " << c->height << " \"" << c->text << "\"";
  }
}

TEST(TextMetrics, MetricsCharacterExtraAndAdditivity) {
  TCanvas canvas;
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetHeight(-13);
  const TEXTMETRIC tm = canvas.TextMetrics();
  EXPECT_EQ(tm.tmAscent, 12);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_EQ(tm.tmHeight, 15);
  EXPECT_EQ(tm.tmInternalLeading, 2);
  EXPECT_EQ(canvas.TextWidth("Tax on") + canvas.TextWidth(" income"), canvas.TextWidth("Tax on income"));
  EXPECT_EQ(canvas.TextHeight("W"), 15);
  EXPECT_EQ(canvas.TextWidth(""), 0);

  const int plain = canvas.TextWidth("Spaced");
  EXPECT_EQ(canvas.SetTextCharacterExtra(3), 0);
  EXPECT_EQ(canvas.TextWidth("Spaced"), plain + 6 * 3);
  EXPECT_EQ(GetTextCharacterExtra(canvas.Handle()), 3);
  SIZE s;
  ASSERT_TRUE(GetTextExtentPoint32(canvas.Handle(), "Spaced", 6, &s));
  EXPECT_EQ(s.cx, plain + 18);
  EXPECT_EQ(SetTextCharacterExtra(canvas.Handle(), 0), 3);

  // A positive height is the cell height: ascent + descent.
  canvas.Font()->SetHeight(20);
  EXPECT_EQ(canvas.TextMetrics().tmHeight, 20);
  // Courier New is fixed pitch: every character has the same advance.
  canvas.Font()->SetName("Courier New");
  canvas.Font()->SetHeight(-16);
  EXPECT_EQ(canvas.TextWidth("iiii"), canvas.TextWidth("WWWW"));
}

TEST(DrawText, WrapsAlignsAndMeasures) {
  TCanvas canvas;
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetHeight(-13);
  const int line = canvas.TextMetrics().tmHeight;
  const int word = canvas.TextWidth("income");

  // CALCRECT: three lines for three words in a rectangle one word wide.
  RECT r{10, 20, 10 + word + 2, 20};
  EXPECT_EQ(canvas.DrawText("income income income", r, DT_WORDBREAK | DT_CALCRECT), 3 * line);
  EXPECT_EQ(r.bottom, 20 + 3 * line);
  EXPECT_EQ(r.right, 10 + word);
  // A word longer than the rectangle is not split.
  r = RECT{0, 0, 5, 0};
  EXPECT_EQ(canvas.DrawText("Unbreakable", r, DT_WORDBREAK | DT_CALCRECT), line);
  EXPECT_EQ(r.right, canvas.TextWidth("Unbreakable"));
  // Line breaks in the text start new lines; an empty text has no height.
  r = RECT{0, 0, 400, 0};
  EXPECT_EQ(canvas.DrawText("one\r\ntwo\nthree", r, DT_CALCRECT), 3 * line);
  EXPECT_EQ(canvas.DrawText("", r, DT_CALCRECT), 0);
  // Prefix characters: "&&" is one "&", "&S" shows S.
  r = RECT{0, 0, 400, 0};
  canvas.DrawText("&Setup && go", r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(r.right, canvas.TextWidth("Setup & go"));
  r = RECT{0, 0, 400, 0};
  canvas.DrawText("&Setup", r, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(r.right, canvas.TextWidth("&Setup"));

  // Drawn: right alignment ends at the right edge; vertical centring.
  TBitmap bmp(200, 40);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-13);
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  RECT box{0, 0, 200, 40};
  EXPECT_EQ(c->DrawText("Right", box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER), (40 - line) / 2 + line);
  int leftmost = 200, rightmost = -1, top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x)
      if (c->Pixel(x, y) != clWhite) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GE(rightmost, 200 - 3);
  EXPECT_GE(leftmost, 200 - canvas.TextWidth("Right") - 1);
  EXPECT_GE(top, (40 - line) / 2);
  EXPECT_LE(bottom, (40 - line) / 2 + line);
}

// Windows rectangle conventions: the right and bottom edges are left out.
TEST(Canvas, ShapesLeaveOutTheRightAndBottomEdges) {
  TBitmap bmp(40, 40);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clYellow);
  c->Rectangle(10, 10, 20, 20);
  EXPECT_EQ(c->Pixel(10, 10), clBlack);
  EXPECT_EQ(c->Pixel(19, 19), clBlack);
  EXPECT_EQ(c->Pixel(20, 20), clWhite);
  EXPECT_EQ(c->Pixel(15, 15), clYellow);

  c->Brush()->SetColor(clRed);
  c->FillRect(RECT{0, 30, 5, 35});
  EXPECT_EQ(c->Pixel(4, 34), clRed);
  EXPECT_EQ(c->Pixel(5, 34), clWhite);

  c->Pen()->SetColor(clBlue);
  c->MoveTo(0, 0);
  c->LineTo(8, 0);
  EXPECT_EQ(c->Pixel(7, 0), clBlue);
  EXPECT_EQ(c->Pixel(8, 0), clWhite);
  EXPECT_EQ(c->PenPos().x, 8);

  // Pen clear: the fill is one pixel smaller across and down.
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clLime);
  c->Rectangle(30, 0, 35, 5);
  EXPECT_EQ(c->Pixel(33, 3), clLime);
  EXPECT_EQ(c->Pixel(34, 3), clWhite);

  // An inside-frame pen of width 3 stays within the rectangle.
  c->Pen()->SetStyle(psInsideFrame);
  c->Pen()->SetWidth(3);
  c->Pen()->SetColor(clNavy);
  c->Brush()->SetColor(clWhite);
  c->Rectangle(22, 22, 32, 32);
  EXPECT_EQ(c->Pixel(22, 22), clNavy);
  EXPECT_EQ(c->Pixel(24, 27), clNavy);
  EXPECT_EQ(c->Pixel(25, 27), clWhite);
  EXPECT_EQ(c->Pixel(32, 27), clWhite);
  EXPECT_EQ(c->Pixel(21, 27), clWhite);
}

TEST(Canvas, TextBackgroundIsOpaqueOnlyWithASolidBrush) {
  TBitmap bmp(120, 40);
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetColor(clSilver);
  c->FillRect(RECT{0, 0, 120, 40});
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-13);
  c->Brush()->SetColor(clYellow);
  c->TextOut(2, 2, "Hi");  // solid: the text cell is filled
  EXPECT_EQ(c->Pixel(2, 2), clYellow);
  EXPECT_EQ(c->PenPos().x, 2 + c->TextWidth("Hi"));
  c->Brush()->SetStyle(bsDiagCross);
  c->TextOut(2, 20, "Hi");  // hatched: transparent background
  EXPECT_EQ(c->Pixel(2, 20), clSilver);
  // A hatch fills only its lines.
  c->Brush()->SetColor(clGreen);
  c->Pen()->SetStyle(psClear);
  c->Rectangle(60, 0, 101, 41);
  int green = 0, silver = 0;
  for (int x = 60; x < 100; ++x) {
    const TColor p = c->Pixel(x, 10);
    green += p == clGreen ? 1 : 0;
    silver += p == clSilver ? 1 : 0;
  }
  EXPECT_GT(green, 5);
  EXPECT_GT(silver, 20);
  // Giving a clear brush a colour makes it solid, a hatched one stays hatched.
  c->Brush()->SetStyle(bsClear);
  c->Brush()->SetColor(clRed);
  EXPECT_EQ(c->Brush()->Style(), bsSolid);
}

TEST(Canvas, ClippingTextRectAndPixels) {
  TBitmap bmp(60, 30);
  TCanvas* c = bmp.Canvas();
  EXPECT_EQ(c->ClipRect().right, 60);
  c->IntersectClipRect(RECT{10, 0, 20, 30});
  EXPECT_EQ(c->ClipRect().left, 10);
  c->Brush()->SetColor(clRed);
  c->FillRect(RECT{0, 0, 60, 30});
  EXPECT_EQ(c->Pixel(9, 5), clWhite);
  EXPECT_EQ(c->Pixel(10, 5), clRed);
  EXPECT_EQ(c->Pixel(20, 5), clWhite);
  c->ResetClipRect();
  EXPECT_EQ(c->ClipRect().right, 60);

  // TextRect fills its rectangle (solid brush) and keeps the text inside it.
  c->Brush()->SetColor(clAqua);
  c->Font()->SetColor(clBlack);
  c->Font()->SetHeight(-20);
  c->TextRect(RECT{30, 0, 40, 10}, 30, 0, "WWWW");
  EXPECT_EQ(c->Pixel(41, 5), clWhite);
  EXPECT_EQ(c->Pixel(35, 11), clWhite);

  c->SetPixel(0, 29, clPurple);
  EXPECT_EQ(c->Pixel(0, 29), clPurple);
  EXPECT_EQ(c->Pixel(60, 0), -1);

  // A focus rectangle inverts, so drawing it twice restores the picture.
  c->DrawFocusRect(RECT{2, 2, 8, 8});
  EXPECT_NE(c->Pixel(2, 2), clWhite);
  c->DrawFocusRect(RECT{2, 2, 8, 8});
  EXPECT_EQ(c->Pixel(2, 2), clWhite);
  EXPECT_EQ(c->Pixel(3, 2), clWhite);
}

TEST(Canvas, DeviceCapsOfABitmap) {
  TBitmap bmp(64, 48);
  EXPECT_EQ(GetDeviceCaps(bmp.Canvas()->Handle(), HORZRES), 64);
  EXPECT_EQ(GetDeviceCaps(bmp.Canvas()->Handle(), VERTRES), 48);
  EXPECT_EQ(GetDeviceCaps(bmp.Canvas()->Handle(), LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(bmp.Canvas()->Handle(), PHYSICALOFFSETX), 0);
}

TEST(Canvas, EveryOperationMatchesTheReferencePicture) {
  TBitmap bmp(kSamplerWidth, kSamplerHeight);
  int changes = 0;
  bmp.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  DrawCanvasSampler(bmp.Canvas(), 1);
  EXPECT_GT(changes, 10);
  EXPECT_TRUE(MatchesReference(bmp, "canvas_sampler.png"));
}

TEST(Bitmap, ResizeKeepsTheDrawingAndFillsTheNewArea) {
  TBitmap bmp(10, 10);
  bmp.Canvas()->Brush()->SetColor(clRed);
  bmp.Canvas()->FillRect(RECT{0, 0, 10, 10});
  bmp.Canvas()->Brush()->SetColor(clBlue);
  bmp.SetSize(20, 15);
  EXPECT_EQ(bmp.Canvas()->Pixel(9, 9), clRed);
  EXPECT_EQ(bmp.Canvas()->Pixel(15, 12), clBlue);
  EXPECT_EQ(bmp.Canvas()->ClipRect().bottom, 15);
  bmp.SetSize(0, 0);
  EXPECT_TRUE(bmp.Empty());
  bmp.Canvas()->FillRect(RECT{0, 0, 5, 5});  // draws nowhere, does not fail
}

// Where the system offers large pages, a bitmap of 2 MB or more has pixels
// of a mapping of its own, aligned to a large page: it draws, grows, copies
// and goes as a small one does (a copy is large too, and its first and last
// pixels are its own).
bool OnALargePage(TBitmap& bitmap) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  return reinterpret_cast<std::uintptr_t>(cairo_image_surface_get_data(bitmap.Surface())) % kLargePage == 0;
}

TEST(Bitmap, ALargeBitmapDrawsGrowsAndCopiesAsASmallOne) {
  std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(thp, modes);
  const bool offered = modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
  auto bitmap = std::make_unique<TBitmap>(1000, 600);  // 2.4 MB
  if (offered) {
    EXPECT_TRUE(OnALargePage(*bitmap));
  }
  EXPECT_EQ(bitmap->Canvas()->Pixel(999, 599), clWhite);
  bitmap->Canvas()->Brush()->SetColor(clRed);
  bitmap->Canvas()->FillRect(RECT{0, 0, 1000, 600});
  bitmap->Canvas()->SetPixel(999, 599, clLime);
  bitmap->Canvas()->Brush()->SetColor(clBlue);
  bitmap->SetSize(1100, 700);
  if (offered) {
    EXPECT_TRUE(OnALargePage(*bitmap));
  }
  EXPECT_EQ(bitmap->Canvas()->Pixel(500, 300), clRed);
  EXPECT_EQ(bitmap->Canvas()->Pixel(999, 599), clLime);
  EXPECT_EQ(bitmap->Canvas()->Pixel(1099, 699), clBlue);

  TBitmap copy;
  copy.Assign(bitmap.get());
  bitmap.reset();
  ASSERT_EQ(copy.Width(), 1100);
  EXPECT_EQ(copy.Canvas()->Pixel(0, 0), clRed);
  EXPECT_EQ(copy.Canvas()->Pixel(999, 599), clLime);
  EXPECT_EQ(copy.Canvas()->Pixel(1099, 699), clBlue);
  copy.SetSize(100, 100);  // small again: cairo's own pixels
  EXPECT_EQ(copy.Canvas()->Pixel(99, 99), clRed);
}

// Large bitmaps take the pixels of large bitmaps that went before (a form
// painted again at its size): each new one is as a new bitmap is, and no
// two bitmaps alive at once share their pixels.
TEST(Bitmap, LargeBitmapsMadeAfterOthersWentHoldTheirOwnPixels) {
  for (const auto& [width, height] : {std::pair{1000, 600}, std::pair{1100, 700}, std::pair{1500, 1000}}) {
    SCOPED_TRACE(width);
    std::vector<std::unique_ptr<TBitmap>> alive;
    for (const TColor colour : {clRed, clLime, clBlue}) {
      auto bitmap = std::make_unique<TBitmap>(width, height);
      EXPECT_EQ(bitmap->Canvas()->Pixel(width / 2, height / 2), clWhite);
      EXPECT_EQ(bitmap->Canvas()->Pixel(width - 1, height - 1), clWhite);
      bitmap->Canvas()->Brush()->SetColor(colour);
      bitmap->Canvas()->FillRect(RECT{0, 0, width, height});
      alive.push_back(std::move(bitmap));
    }
    for (const TColor colour : {clRed, clLime, clBlue}) {
      EXPECT_EQ(alive.front()->Canvas()->Pixel(width - 1, height - 1), colour);
      EXPECT_EQ(alive.front()->Canvas()->Pixel(0, 0), colour);
      alive.erase(alive.begin());  // (its pixels kept for the next)
    }
  }
}

TEST(Bitmap, SavesAndLoadsPngAndBmp) {
  TBitmap bmp(7, 5);
  bmp.Canvas()->SetPixel(0, 0, clRed);
  bmp.Canvas()->SetPixel(6, 4, clBlue);
  bmp.Canvas()->SetPixel(3, 2, RGB(1, 2, 3));
  for (const char* ext : {".png", ".bmp", ".PNG"}) {
    const std::string path = TempFile(std::string("roundtrip") + ext);
    bmp.SaveToFile(path);
    TBitmap back;
    back.LoadFromFile(path);
    ASSERT_EQ(back.Width(), 7) << ext;
    ASSERT_EQ(back.Height(), 5) << ext;
    EXPECT_EQ(back.Canvas()->Pixel(0, 0), clRed) << ext;
    EXPECT_EQ(back.Canvas()->Pixel(6, 4), clBlue) << ext;
    EXPECT_EQ(back.Canvas()->Pixel(3, 2), RGB(1, 2, 3)) << ext;
    std::remove(path.c_str());
  }
}

// A 3 x 2 bitmap of 4 bits per pixel with a palette, bottom-up, as resource
// editors write them.
std::string FourBitBmp() {
  std::string d = "BM";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](unsigned v) {
    d += static_cast<char>(v & 0xFF);
    d += static_cast<char>(v >> 8);
  };
  u32(14 + 40 + 16 * 4 + 8);
  u32(0);
  u32(14 + 40 + 16 * 4);
  u32(40);
  u32(3);
  u32(2);
  u16(1);
  u16(4);
  u32(0);
  u32(8);
  u32(0);
  u32(0);
  u32(16);
  u32(0);
  for (int i = 0; i < 16; ++i) u32(i == 1 ? 0x0000FF : i == 2 ? 0x00FF00 : i == 3 ? 0xFF0000 : 0);  // BGRX
  d += std::string("\x12\x30\x00\x00", 4);  // bottom row: blue, green, red
  d += std::string("\x33\x30\x00\x00", 4);  // top row: red, red, red
  return d;
}

TEST(Bitmap, ReadsPaletteBmpAndRefusesDamagedData) {
  TBitmap bmp;
  bmp.LoadFromData(FourBitBmp());
  ASSERT_EQ(bmp.Width(), 3);
  EXPECT_EQ(bmp.Canvas()->Pixel(0, 1), clBlue);
  EXPECT_EQ(bmp.Canvas()->Pixel(1, 1), clLime);
  EXPECT_EQ(bmp.Canvas()->Pixel(2, 1), clRed);
  EXPECT_EQ(bmp.Canvas()->Pixel(0, 0), clRed);

  const std::string good = FourBitBmp();
  EXPECT_THROW(bmp.LoadFromData(good.substr(0, good.size() - 3)), EInvalidGraphic);  // pixels cut off
  std::string huge = good;
  huge[18] = '\xFF';
  huge[19] = '\xFF';
  huge[20] = '\xFF';
  huge[21] = '\x7F';
  EXPECT_THROW(bmp.LoadFromData(huge), EInvalidGraphic);
  EXPECT_THROW(bmp.LoadFromData("GIF89a"), EInvalidGraphic);
  EXPECT_THROW(bmp.LoadFromData(std::string("\x89PNG\r\n\x1a\n", 8) + "junk"), EInvalidGraphic);
  EXPECT_THROW(bmp.LoadFromFile(TempFile("does-not-exist.bmp")), EInvalidGraphic);
  EXPECT_EQ(bmp.Width(), 3);  // a failed load leaves the bitmap as it was
}

TEST(Bitmap, TransparentDrawingLeavesOutTheKeyColour) {
  TBitmap glyph(4, 4);
  glyph.Canvas()->Brush()->SetColor(clFuchsia);
  glyph.Canvas()->FillRect(RECT{0, 0, 4, 4});
  glyph.Canvas()->SetPixel(1, 1, clBlack);
  glyph.Transparent = true;
  EXPECT_EQ(glyph.TransparentColor(), clFuchsia);

  TBitmap target(10, 10);
  target.Canvas()->Draw(2, 2, &glyph);
  EXPECT_EQ(target.Canvas()->Pixel(3, 3), clBlack);
  EXPECT_EQ(target.Canvas()->Pixel(2, 2), clWhite);
  glyph.Transparent = false;
  target.Canvas()->StretchDraw(RECT{0, 0, 8, 8}, &glyph);
  EXPECT_EQ(target.Canvas()->Pixel(0, 0), clFuchsia);
  EXPECT_EQ(target.Canvas()->Pixel(3, 3), clBlack);  // pixel (1, 1) doubled
  EXPECT_EQ(target.Canvas()->Pixel(2, 2), clBlack);
  EXPECT_EQ(target.Canvas()->Pixel(9, 9), clWhite);

  TBitmap copy;
  copy.Canvas();
  copy.Assign(&target);
  EXPECT_EQ(copy.Canvas()->Pixel(3, 3), clBlack);
  TBitmap part(4, 4);
  part.Canvas()->CopyRect(RECT{0, 0, 4, 4}, target.Canvas(), RECT{2, 2, 6, 6});
  EXPECT_EQ(part.Canvas()->Pixel(0, 0), clBlack);
}

// A PNG with see-through and half see-through pixels, as cairo writes one
// (red, green, blue and alpha), so that its decoding lays it on white.
std::string TranslucentPng() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 23, 17);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 23, 17);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 0.9, 0.1, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0.1, 0.4, 0.8, 0.2);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, 16, 5, 1);  // the bottom-left pixels: none
  cairo_fill(cr);
  cairo_pattern_destroy(ramp);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(
      s,
      [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(s);
  return png;
}

// Every byte of every pixel the same.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
  cairo_surface_t *sa = a.Surface(), *sb = b.Surface();
  if (sa == nullptr || sb == nullptr || a.Width() != b.Width() || a.Height() != b.Height()) return false;
  cairo_surface_flush(sa);
  cairo_surface_flush(sb);
  for (int y = 0; y < a.Height(); ++y) {
    const unsigned char* ra = cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa);
    const unsigned char* rb = cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb);
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a.Width()) * 4) != 0) return false;
  }
  return true;
}

TEST(Bitmap, ACompiledInPngIsDecodedWhenNeededToTheSamePixels) {
  const std::string png = TranslucentPng();
  RegisterResource("BITMAP", "GRAPHICSTESTPNG", png);
  TBitmap decoded;
  decoded.LoadFromData(png);

  TBitmap resource;
  resource.LoadFromResourceName("GRAPHICSTESTPNG");
  EXPECT_EQ(resource.Width(), 23);  // from the header, before any pixel is read
  EXPECT_EQ(resource.Height(), 17);
  TPicture picture;  // a copy taken before then; the two decode the picture once
  picture.SetGraphic(&resource);
  RegisterResource("BITMAP", "GRAPHICSTESTPNG", FourBitBmp());  // the copy keeps its own bytes
  auto* copy = static_cast<TBitmap*>(picture.Graphic());
  EXPECT_EQ(copy->Width(), 23);
  EXPECT_TRUE(SamePixels(resource, decoded));
  EXPECT_TRUE(SamePixels(*copy, decoded));

  // Drawn, plainly and leaving out the bottom-left colour, as a glyph is.
  TBitmap fromResource(30, 20), fromData(30, 20);
  for (TBitmap* glyph : {copy, &decoded}) glyph->Transparent = true;
  EXPECT_EQ(copy->TransparentColor(), clWhite);
  fromResource.Canvas()->StretchDraw(RECT{0, 0, 30, 20}, copy);
  fromData.Canvas()->StretchDraw(RECT{0, 0, 30, 20}, &decoded);
  EXPECT_TRUE(SamePixels(fromResource, fromData));
  copy->Canvas()->SetPixel(0, 0, clLime);  // the copies decoded once have pixels of their own
  EXPECT_EQ(copy->Canvas()->Pixel(0, 0), clLime);
  EXPECT_EQ(resource.Canvas()->Pixel(0, 0), decoded.Canvas()->Pixel(0, 0));

  // A canvas handed out before the load draws on the picture at once.
  RegisterResource("BITMAP", "GRAPHICSTESTPNG", png);
  TBitmap drawnOn(2, 2);
  TCanvas* canvas = drawnOn.Canvas();
  drawnOn.LoadFromResourceName("GRAPHICSTESTPNG");
  canvas->SetPixel(22, 0, clLime);
  EXPECT_EQ(drawnOn.Canvas()->Pixel(22, 0), clLime);
  EXPECT_EQ(drawnOn.Canvas()->Pixel(0, 0), decoded.Canvas()->Pixel(0, 0));

  // Saved before it is drawn.
  TBitmap saved;
  saved.LoadFromResourceName("GRAPHICSTESTPNG");
  const std::string path = TempFile("resource.png");
  saved.SaveToFile(path);
  TBitmap back;
  back.LoadFromFile(path);
  EXPECT_TRUE(SamePixels(back, decoded));
  std::remove(path.c_str());

  // A damaged header is refused at once, and the bitmap is left as it was.
  RegisterResource("BITMAP", "GRAPHICSTESTPNG", std::string("\x89PNG\r\n\x1a\n", 8) + "junk");
  EXPECT_THROW(saved.LoadFromResourceName("GRAPHICSTESTPNG"), EInvalidGraphic);
  EXPECT_EQ(saved.Width(), 23);
}

TEST(Picture, HoldsABitmapAndReportsChanges) {
  TPicture pic;
  int changes = 0;
  pic.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  pic.Bitmap()->SetSize(5, 6);
  EXPECT_EQ(pic.Width(), 5);
  EXPECT_EQ(pic.Height(), 6);
  const int before = changes;
  pic.Bitmap()->Canvas()->FillRect(RECT{0, 0, 2, 2});
  EXPECT_GT(changes, before);
  const std::string path = TempFile("picture.png");
  pic.SaveToFile(path);
  TPicture other;
  other.LoadFromFile(path);
  EXPECT_EQ(other.Width(), 5);
  EXPECT_THROW(other.LoadFromFile(TempFile("picture.gif")), EInvalidGraphic);
  other.Assign(nullptr);
  EXPECT_EQ(other.Graphic(), nullptr);
  std::remove(path.c_str());
}

}  // namespace

}  // namespace graphics_test
