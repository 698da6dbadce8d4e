// Draws the pictures of the interview frame's page kinds and of the About box
// into a folder as PNG files (the files next to this source were made by it):
//   draw_pictures <folder>
// The page-kind pictures, shown beside the top of the navigator, are 27
// pixels square on the white of the navigator column: PAGEQUESTION a "?" on
// an orange disc (a page answered with Yes or No), PAGEDATAENTRY an entry box
// in the red of a focused edit with a pencil writing in it (a page to type
// in), PAGEINFO an "i" on a blue disc (a page to read). ABOUTPICTURE, 396 x
// 196, fills the About box's picture frame: the return form beside the
// program's name on a blue ground. STOPSIGN, 36 x 37, is the stop sign of
// the estimate pages that opens their important information: a red octagon
// with a white rim and "STOP" on the white of the page.
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "program/shell/images/drawing.h"

namespace {

using drawing::Fill;

constexpr int kSize = 27;

constexpr TColor kQuestionDisc = RGB(255, 128, 0);
constexpr TColor kInfoDisc = RGB(0, 88, 184);

void DrawQuestion(TCanvas* c) {
  drawing::Pen(c, drawing::kOutline);
  drawing::Brush(c, kQuestionDisc);
  c->Ellipse(1, 1, 26, 26);
  drawing::Pixels(c, 8, 5,
                  {"...XXXXX...", "..XXXXXXX..", ".XXX...XXX.", ".XX.....XX.", "........XX.", ".......XXX.",
                   "......XXX..", ".....XXX...", "....XXX....", "....XX.....", "....XX.....", "...........",
                   "....XX.....", "....XX.....", "....XX....."},
                  clWhite);
}

void DrawDataEntry(TCanvas* c) {
  // The entry box, framed in red, with the text typed so far and the caret.
  drawing::Pen(c, clRed, 2);
  drawing::Brush(c, clWhite);
  c->Rectangle(1, 12, 26, 24);
  Fill(c, 5, 16, 12, 18, drawing::kOutline);
  Fill(c, 14, 15, 15, 21, drawing::kOutline);
  // The pencil, from its eraser at the top right down to its point at the caret.
  drawing::Shape(c, {{22, 1}, {25, 4}, {17, 12}, {14, 9}}, drawing::kPencilEdge, drawing::kPencil);
  drawing::Shape(c, {{22, 1}, {25, 4}, {23, 6}, {20, 3}}, drawing::kPencilEdge, drawing::kEraser);
  drawing::Shape(c, {{14, 9}, {17, 12}, {14, 14}}, drawing::kPencilEdge, drawing::kWood);
}

void DrawInformation(TCanvas* c) {
  drawing::Pen(c, drawing::kOutline);
  drawing::Brush(c, kInfoDisc);
  c->Ellipse(1, 1, 26, 26);
  Fill(c, 12, 5, 16, 9, clWhite);
  Fill(c, 12, 11, 16, 20, clWhite);
  Fill(c, 10, 11, 12, 13, clWhite);
  Fill(c, 10, 19, 18, 21, clWhite);
}

void Draw(const std::string& file, void (*draw)(TCanvas*)) {
  TBitmap b(kSize, kSize);
  TCanvas* c = b.Canvas();
  Fill(c, 0, 0, kSize, kSize, clWhite);
  draw(c);
  b.SaveToFile(file);
}

// ------------------------------------------------------------ the About box

constexpr int kAboutWidth = 396;
constexpr int kAboutHeight = 196;

void Text(TCanvas* c, int x, int y, const std::string& text, int height, TFontStyles style, TColor colour) {
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-height);
  c->Font()->SetStyle(style);
  c->Font()->SetColor(colour);
  c->Brush()->SetStyle(bsClear);
  c->TextOut(x, y, text);
}

void DrawAbout(const std::string& file) {
  TBitmap b(kAboutWidth, kAboutHeight);
  TCanvas* c = b.Canvas();
  // The ground: bands from deep to lighter blue, top to bottom.
  for (int y = 0; y < kAboutHeight; ++y) {
    const int t = y * 96 / kAboutHeight;
    Fill(c, 0, y, kAboutWidth, y + 1, RGB(0, 32 + t / 2, 96 + t));
  }
  // The return form, tipped a little, with its shadow.
  drawing::Shape(c, {{30, 26}, {136, 18}, {148, 178}, {42, 186}}, RGB(0, 24, 72), RGB(0, 24, 72));
  drawing::Shape(c, {{24, 20}, {130, 12}, {142, 172}, {36, 180}}, drawing::kOutline, clWhite);
  // Its heading band and rows of labels with boxes, following the tilt.
  auto skewed = [c](int x, int y, int w, int h, TColor edge, TColor face) {
    const int dx = y / 13;
    const int dy = -x / 13;
    drawing::Shape(c,
                   {{x + dx, y + dy},
                    {x + w + dx, y + dy - w / 13},
                    {x + w + dx + h / 13, y + h + dy - w / 13},
                    {x + dx + h / 13, y + h + dy}},
                   edge, face);
  };
  skewed(32, 26, 92, 12, drawing::kFormBand, drawing::kFormBand);
  for (int row = 0; row < 7; ++row) {
    const int y = 50 + row * 17;
    skewed(34, y + 4, 30, 2, drawing::kLine, drawing::kLine);
    skewed(72, y, 50, 9, drawing::kFieldEdge, clWhite);
  }
  skewed(100, 168, 22, 5, drawing::kFormBand, drawing::kFormBand);
  // The name and what it does.
  Text(c, 170, 44, "Morvane 2001", 30, TFontStyles{fsBold}, clWhite);
  Text(c, 172, 86, "Income tax return", 18, TFontStyles{}, RGB(255, 216, 80));
  Text(c, 172, 108, "1 July 2000 to 30 June 2001", 14, TFontStyles{}, clWhite);
  Fill(c, 172, 136, 372, 138, RGB(255, 216, 80));
  Text(c, 172, 146, "Prepare, check and lodge", 14, TFontStyles{}, clWhite);
  Text(c, 172, 164, "your return over the internet", 14, TFontStyles{}, clWhite);
  b.SaveToFile(file);
}

// ------------------------------------------------------------ the stop sign

constexpr int kStopWidth = 36;
constexpr int kStopHeight = 37;
constexpr TColor kStopRed = RGB(200, 16, 24);

// An octagon in the box (l, t, r, b) whose corners are cut by `cut` pixels.
std::vector<POINT> Octagon(int l, int t, int r, int b, int cut) {
  return {{l + cut, t}, {r - cut, t}, {r, t + cut}, {r, b - cut},
          {r - cut, b}, {l + cut, b}, {l, b - cut}, {l, t + cut}};
}

void DrawStopSign(const std::string& file) {
  TBitmap b(kStopWidth, kStopHeight);
  TCanvas* c = b.Canvas();
  Fill(c, 0, 0, kStopWidth, kStopHeight, clWhite);
  drawing::Shape(c, Octagon(0, 0, kStopWidth - 1, kStopHeight - 1, 10), drawing::kOutline, clWhite);
  drawing::Shape(c, Octagon(2, 2, kStopWidth - 3, kStopHeight - 3, 9), kStopRed, kStopRed);
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-11);
  c->Font()->SetStyle(TFontStyles{fsBold});
  const SIZE extent = c->TextExtent("STOP");
  Text(c, (kStopWidth - extent.cx) / 2, (kStopHeight - extent.cy) / 2, "STOP", 11, TFontStyles{fsBold}, clWhite);
  b.SaveToFile(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  if (!drawing::OutputFolder(argc, argv, "draw_pictures", dir)) return 2;
  Draw(dir + "PAGEQUESTION.png", DrawQuestion);
  Draw(dir + "PAGEDATAENTRY.png", DrawDataEntry);
  Draw(dir + "PAGEINFO.png", DrawInformation);
  DrawAbout(dir + "ABOUTPICTURE.png");
  DrawStopSign(dir + "STOPSIGN.png");
  return 0;
}
