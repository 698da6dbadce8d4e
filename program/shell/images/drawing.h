// What the programs that draw the pictures of this folder share: the pen, the
// brush and the shapes they draw with, and the colours of more than one
// picture.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace drawing {

constexpr TColor kOutline = RGB(32, 32, 32);
constexpr TColor kLine = RGB(112, 112, 112);   // printed lines and labels
constexpr TColor kFormBand = RGB(0, 64, 160);  // the return form's heading
constexpr TColor kFieldEdge = RGB(64, 96, 176);
constexpr TColor kPencil = RGB(240, 160, 32);
constexpr TColor kPencilEdge = RGB(144, 88, 0);
constexpr TColor kWood = RGB(248, 216, 168);
constexpr TColor kEraser = RGB(232, 120, 144);

inline void Pen(TCanvas* c, TColor colour, int width = 1) {
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(colour);
  c->Pen()->SetWidth(width);
}

inline void NoPen(TCanvas* c) { c->Pen()->SetStyle(psClear); }

inline void Brush(TCanvas* c, TColor colour) {
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(colour);
}

// A rectangle of pixels [l, r) x [t, b).
inline void Fill(TCanvas* c, int l, int t, int r, int b, TColor colour) {
  Brush(c, colour);
  c->FillRect(RECT{l, t, r, b});
}

// Outlined in `edge` and filled with `face`; the corners are pixels.
inline void Shape(TCanvas* c, const std::vector<POINT>& points, TColor edge, TColor face) {
  Pen(c, edge);
  Brush(c, face);
  c->Polygon(points);
}

inline void Line(TCanvas* c, int x1, int y1, int x2, int y2, TColor colour, int width = 1) {
  Pen(c, colour, width);
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// Pixels by rows from (x, y): 'X' sets one, any other character leaves it.
inline void Pixels(TCanvas* c, int x, int y, const std::vector<const char*>& rows, TColor colour) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int i = 0; rows[r][i] != '\0'; ++i)
      if (rows[r][i] == 'X') c->SetPixel(x + i, y + static_cast<int>(r), colour);
}

// The folder named on the command line of `program <folder>`, with a '/'
// after it, in `folder`; false, with the usage on standard error, when the
// command line is not that.
inline bool OutputFolder(int argc, char** argv, const char* program, std::string& folder) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", program);
    return false;
  }
  folder = std::string(argv[1]) + "/";
  return true;
}

}  // namespace drawing
