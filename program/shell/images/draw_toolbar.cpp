// Draws the glyphs of the main window's toolbar and of the frame's Next
// button into a folder as PNG files (the files next to this source were made
// by it):
//   draw_toolbar <folder>
// Every file is a strip of two square images for a button with NumGlyphs 2:
// the glyph as it shows, then as a disabled button shows it (the darker
// pixels in grey over a white copy one pixel lower right; the light ones
// left out). The toolbar glyphs are 24 pixels square, Next's 16. Olive
// stands for "no pixel": the buttons leave out the colour of a glyph's
// bottom-left pixel, which every picture keeps olive.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "program/shell/images/drawing.h"

namespace {

using drawing::Brush;
using drawing::Fill;
using drawing::kOutline;
using drawing::Pen;
using drawing::Shape;

constexpr TColor kSeeThrough = clOlive;

// The colours of the glyphs, beside the named ones.
constexpr TColor kPaper = clWhite;
constexpr TColor kFold = RGB(200, 200, 200);
constexpr TColor kFolderBack = RGB(216, 168, 32);
constexpr TColor kFolderFront = RGB(255, 216, 80);
constexpr TColor kFolderEdge = RGB(120, 80, 0);
constexpr TColor kDisk = RGB(24, 56, 144);
constexpr TColor kShutter = RGB(200, 200, 208);
constexpr TColor kPrinter = RGB(176, 176, 176);
constexpr TColor kPrinterTop = RGB(144, 144, 144);
constexpr TColor kBalloon = clWhite;
constexpr TColor kQuestion = RGB(0, 64, 176);
constexpr TColor kSkin = RGB(240, 192, 144);
constexpr TColor kShirt = RGB(0, 128, 96);
constexpr TColor kCalcBody = RGB(96, 104, 120);
constexpr TColor kDisplay = RGB(184, 216, 176);
constexpr TColor kKey = RGB(232, 232, 232);
constexpr TColor kKeyOperator = RGB(240, 144, 48);
constexpr TColor kNotepad = RGB(255, 248, 168);
constexpr TColor kRuled = RGB(120, 160, 216);
constexpr TColor kBinding = RGB(176, 40, 40);
constexpr TColor kAboutDisc = RGB(0, 88, 184);
constexpr TColor kHelpRim = RGB(0, 64, 176);
constexpr TColor kArrow = RGB(0, 96, 200);
constexpr TColor kArrowEdge = RGB(0, 48, 120);

// ------------------------------------------------------------ the glyphs

// A blank page with its top right corner folded down.
void DrawNew(TCanvas* c) {
  Shape(c, {{5, 2}, {14, 2}, {19, 7}, {19, 21}, {5, 21}}, kOutline, kPaper);
  Shape(c, {{14, 2}, {14, 7}, {19, 7}}, kOutline, kFold);
}

// A folder, its front flap tipped open.
void DrawOpen(TCanvas* c) {
  Shape(c, {{1, 5}, {7, 5}, {9, 7}, {19, 7}, {19, 19}, {1, 19}}, kFolderEdge, kFolderBack);
  Fill(c, 4, 3, 15, 9, kPaper);  // a sheet inside
  drawing::Line(c, 4, 3, 15, 3, kOutline);
  drawing::Line(c, 4, 3, 4, 9, kOutline);
  drawing::Line(c, 14, 3, 14, 9, kOutline);
  Shape(c, {{1, 19}, {5, 10}, {22, 10}, {18, 19}}, kFolderEdge, kFolderFront);
}

// A diskette: the label at the top, the sliding shutter at the bottom.
void DrawSave(TCanvas* c) {
  Shape(c, {{3, 2}, {19, 2}, {21, 4}, {21, 21}, {3, 21}}, kOutline, kDisk);
  Fill(c, 6, 3, 18, 11, kPaper);
  for (int y : {5, 7, 9}) drawing::Line(c, 8, y, 16, y, drawing::kLine);
  Fill(c, 7, 14, 18, 21, kShutter);
  Fill(c, 13, 15, 16, 20, kDisk);
}

// A printer with a sheet going in at the top and a printed one coming out.
void DrawPrint(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kPaper);
  c->Rectangle(6, 2, 18, 11);
  Shape(c, {{4, 8}, {20, 8}, {22, 11}, {2, 11}}, kOutline, kPrinterTop);
  Pen(c, kOutline);
  Brush(c, kPrinter);
  c->Rectangle(2, 11, 23, 19);
  Fill(c, 18, 13, 20, 15, clLime);
  Pen(c, kOutline);
  Brush(c, kPaper);
  c->Rectangle(6, 16, 18, 23);
  for (int y : {18, 20}) drawing::Line(c, 8, y, 16, y, drawing::kLine);
}

// The return as a printed form: a coloured heading, then labels with boxes to fill.
void DrawForm(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kPaper);
  c->Rectangle(4, 1, 21, 23);
  Fill(c, 6, 3, 19, 6, drawing::kFormBand);
  for (int y : {8, 12, 16}) {
    drawing::Line(c, 6, y + 1, 10, y + 1, drawing::kLine);
    Pen(c, drawing::kFieldEdge);
    Brush(c, kPaper);
    c->Rectangle(11, y, 19, y + 3);
  }
  drawing::Line(c, 6, 20, 13, 20, drawing::kLine);
  Fill(c, 16, 19, 19, 22, drawing::kFormBand);  // a ticked box
}

// The interview: a person asked a question.
void DrawInterview(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kBalloon);
  c->Ellipse(7, 1, 24, 15);
  Shape(c, {{10, 12}, {7, 17}, {14, 13}}, kOutline, kBalloon);
  drawing::NoPen(c);
  Brush(c, kBalloon);
  c->Ellipse(8, 2, 23, 14);  // covers the tail's inner outline
  drawing::Pixels(c, 13, 3, {".XXX.", "XX.XX", "...XX", "..XX.", "..XX.", ".....", "..XX."}, kQuestion);
  Pen(c, kOutline);
  Brush(c, kShirt);
  c->Ellipse(0, 18, 12, 30);
  Brush(c, kSkin);
  c->Ellipse(2, 12, 9, 19);
  Fill(c, 0, 23, 1, 24, kSeeThrough);  // the corner the buttons read
}

// A pocket calculator.
void DrawCalculator(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kCalcBody);
  c->RoundRect(4, 1, 21, 23, 4, 4);
  Pen(c, kOutline);
  Brush(c, kDisplay);
  c->Rectangle(6, 3, 19, 8);
  drawing::Line(c, 11, 5, 17, 5, drawing::kLine);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x = 6 + col * 5, y = 10 + row * 3;
      Fill(c, x, y, x + 3, y + 2, col == 2 ? kKeyOperator : kKey);
    }
}

// A ruled notepad with a pencil across it.
void DrawNotes(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kNotepad);
  c->Rectangle(2, 3, 17, 23);
  Fill(c, 3, 4, 16, 6, kBinding);
  for (int y : {9, 12, 15, 18}) drawing::Line(c, 4, y, 15, y, kRuled);
  // The pencil, from its eraser at the top right down to its point.
  Shape(c, {{19, 2}, {22, 5}, {13, 14}, {10, 11}}, drawing::kPencilEdge, drawing::kPencil);
  Shape(c, {{19, 2}, {22, 5}, {20, 7}, {17, 4}}, drawing::kPencilEdge, drawing::kEraser);
  Shape(c, {{10, 11}, {13, 14}, {8, 16}}, drawing::kPencilEdge, drawing::kWood);
  Fill(c, 8, 15, 10, 17, kOutline);
}

// "i" on a blue disc.
void DrawAbout(TCanvas* c) {
  Pen(c, kOutline);
  Brush(c, kAboutDisc);
  c->Ellipse(1, 1, 23, 23);
  Fill(c, 11, 5, 14, 8, clWhite);
  Fill(c, 11, 10, 14, 18, clWhite);
  Fill(c, 9, 10, 11, 12, clWhite);
  Fill(c, 9, 17, 16, 19, clWhite);
}

// "?" on a white disc with a blue rim.
void DrawHelp(TCanvas* c) {
  Pen(c, kHelpRim, 2);
  Brush(c, clWhite);
  c->Ellipse(1, 1, 23, 23);
  drawing::Pixels(c, 7, 5,
                  {"...XXXX...", "..XXXXXX..", ".XXX..XXX.", ".XX....XX.", "......XXX.", ".....XXX..", "....XXX...",
                   "....XX....", "....XX....", "..........", "....XX....", "....XX...."},
                  kHelpRim);
}

// An arrow pointing right.
void DrawNext(TCanvas* c) {
  Shape(c, {{1, 6}, {8, 6}, {8, 2}, {14, 8}, {8, 14}, {8, 10}, {1, 10}}, kArrowEdge, kArrow);
}

// ------------------------------------------------------------ the strip

bool SeeThrough(TColor pixel) { return (pixel & 0xFFFFFF) == kSeeThrough; }

// The pixels a disabled button shows: those darker than light grey.
bool Dark(TColor pixel) {
  const int lightness = (GetRValue(pixel) * 299 + GetGValue(pixel) * 587 + GetBValue(pixel) * 114) / 1000;
  return !SeeThrough(pixel) && lightness < 176;
}

void Draw(const std::string& file, int size, void (*draw)(TCanvas*)) {
  TBitmap glyph(size, size);
  TCanvas* g = glyph.Canvas();
  Fill(g, 0, 0, size, size, kSeeThrough);
  draw(g);
  if (!SeeThrough(g->Pixel(0, size - 1))) {
    std::fprintf(stderr, "draw_toolbar: %s covers the bottom-left pixel\n", file.c_str());
    std::exit(1);
  }
  TBitmap strip(2 * size, size);
  TCanvas* s = strip.Canvas();
  Fill(s, 0, 0, 2 * size, size, kSeeThrough);
  s->CopyRect(RECT{0, 0, size, size}, g, RECT{0, 0, size, size});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (Dark(g->Pixel(x, y)) && x + 1 < size && y + 1 < size && !Dark(g->Pixel(x + 1, y + 1)))
        s->SetPixel(size + x + 1, y + 1, ColorToRGB(clBtnHighlight));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (Dark(g->Pixel(x, y))) s->SetPixel(size + x, y, ColorToRGB(clBtnShadow));
  strip.SaveToFile(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  if (!drawing::OutputFolder(argc, argv, "draw_toolbar", dir)) return 2;
  struct Glyph {
    const char* name;
    int size;
    void (*draw)(TCanvas*);
  };
  const Glyph glyphs[] = {{"NEW", 24, DrawNew},
                          {"OPEN", 24, DrawOpen},
                          {"SAVE", 24, DrawSave},
                          {"PRINT", 24, DrawPrint},
                          {"FORM", 24, DrawForm},
                          {"INTERVIEW", 24, DrawInterview},
                          {"CALCULATOR", 24, DrawCalculator},
                          {"NOTES", 24, DrawNotes},
                          {"ABOUT", 24, DrawAbout},
                          {"HELP", 24, DrawHelp},
                          {"NEXT", 16, DrawNext}};
  for (const Glyph& g : glyphs) Draw(dir + g.name + ".png", g.size, g.draw);
  return 0;
}
