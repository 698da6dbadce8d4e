// Draws the navigator pictures of the interview frame into a folder as PNG
// files (the files next to this source were made by it):
//   draw_navigator <folder>
// Every picture is 115 x 325 pixels: a heading in the top 32 rows, then nine
// bands of 32 rows that name the parts of the interview. The clickable
// pictures highlight their own part; MORVANEONLINE and QUINBAR highlight none.
#include <string>

#include "platform/vcl/graphics.h"
#include "program/shell/images/drawing.h"

namespace {

constexpr int kWidth = 115;
constexpr int kHeight = 325;
constexpr int kBand = 32;

const char* const kParts[] = {"Welcome",     "Getting started", "Need to lodge?", "Income",  "Deductions",
                              "Tax offsets", "Other items",     "Assessment",     "Lodgment"};

// The colour of each part, as the frame's title shows it.
const TColor kPartColours[] = {clRed,          clNavy,           clNavy,           RGB(255, 128, 0), RGB(0, 128, 0),
                               RGB(0, 0, 255), RGB(128, 0, 128), RGB(0, 128, 128), RGB(0, 128, 128)};

void CentredText(TCanvas* c, const RECT& r, const std::string& text) {
  const SIZE size = c->TextExtent(text);
  c->TextOut(r.left + (r.right - r.left - size.cx) / 2, r.top + (r.bottom - r.top - size.cy) / 2, text);
}

// `highlight` is the band drawn as the current part, -1 for none.
void Draw(const std::string& file, const std::string& heading, int highlight) {
  TBitmap b(kWidth, kHeight);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(RECT{0, 0, kWidth, kHeight});
  c->Font()->SetName("Arial");

  c->Brush()->SetColor(RGB(0, 0, 96));
  c->FillRect(RECT{0, 0, kWidth, kBand});
  c->Font()->SetColor(clWhite);
  c->Font()->SetHeight(-14);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Brush()->SetStyle(bsClear);
  CentredText(c, RECT{0, 0, kWidth, kBand}, heading);

  for (int i = 0; i < 9; ++i) {
    const RECT band{0, kBand * (i + 1), kWidth, kBand * (i + 2)};
    const RECT inner{4, band.top + 3, kWidth - 4, band.bottom - 3};
    c->Brush()->SetStyle(bsSolid);
    if (i == highlight) {
      c->Brush()->SetColor(kPartColours[i]);
      c->FillRect(inner);
      c->Font()->SetColor(clWhite);
      c->Font()->SetStyle(TFontStyles{fsBold});
    } else {
      c->Brush()->SetColor(RGB(236, 236, 236));
      c->FillRect(inner);
      c->Brush()->SetColor(kPartColours[i]);
      c->FillRect(RECT{inner.left, inner.top, inner.left + 5, inner.bottom});
      c->Font()->SetColor(RGB(48, 48, 48));
      c->Font()->SetStyle(TFontStyles{});
    }
    c->Font()->SetHeight(-12);
    c->Brush()->SetStyle(bsClear);
    CentredText(c, RECT{inner.left + 5, inner.top, inner.right, inner.bottom}, kParts[i]);
  }
  b.SaveToFile(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  if (!drawing::OutputFolder(argc, argv, "draw_navigator", dir)) return 2;
  const char* const clickable[] = {"WELCOME", "STARTED", "TOLODGE",    "INCOME",   "DEDUCTIONS",
                                   "REBATES", "OTHER",   "ASSESSMENT", "LODGEMENT"};
  for (int i = 0; i < 9; ++i) Draw(dir + clickable[i] + ".png", "Navigator", i);
  Draw(dir + "MORVANEONLINE.png", "Morvane 2001", -1);
  Draw(dir + "QUINBAR.png", "Interview", -1);
  return 0;
}
