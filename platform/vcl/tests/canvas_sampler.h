// One drawing that uses every operation of the canvas, for the reference
// picture and the two-page PDF.
#pragma once

#include "platform/vcl/graphics.h"

constexpr int kSamplerWidth = 240;
constexpr int kSamplerHeight = 180;

inline void DrawCanvasSampler(TCanvas* c, int page) {
  // Pens and brushes keep their style across colour changes: start plain.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(RECT{0, 0, kSamplerWidth, kSamplerHeight});

  // Shapes: rectangle, rounded rectangle (thick inside-frame pen), ellipse
  // (dashed pen), hatched box, polygon, lines.
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clYellow);
  c->Rectangle(5, 5, 55, 35);
  c->Pen()->SetStyle(psInsideFrame);
  c->Pen()->SetWidth(3);
  c->Pen()->SetColor(clTeal);
  c->Brush()->SetColor(clAqua);
  c->RoundRect(60, 5, 115, 35, 16, 16);
  c->Pen()->SetStyle(psDash);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBlue);
  c->Brush()->SetColor(RGB(255, 128, 0));
  c->Ellipse(120, 5, 180, 35);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(clMaroon);
  c->Brush()->SetColor(clGreen);
  c->Brush()->SetStyle(bsDiagCross);
  c->Rectangle(185, 5, 235, 35);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clSilver);
  c->Pen()->SetColor(clNavy);
  c->Polygon({POINT{5, 75}, POINT{30, 40}, POINT{55, 75}});
  c->Pen()->SetColor(clRed);
  c->Pen()->SetWidth(2);
  c->MoveTo(60, 40);
  c->LineTo(110, 75);
  c->Pen()->SetWidth(1);
  c->Pen()->SetStyle(psDot);
  c->MoveTo(60, 78);
  c->LineTo(115, 78);
  c->Pen()->SetStyle(psSolid);
  c->Polyline({POINT{115, 40}, POINT{115, 75}, POINT{70, 75}});
  c->Brush()->SetColor(clPurple);
  c->FrameRect(RECT{120, 40, 180, 75});

  // Pictures: a checker bitmap drawn as it is and stretched.
  TBitmap checker(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) checker.Canvas()->SetPixel(x, y, (x + y) % 2 == 0 ? clBlack : clLime);
  c->Draw(185, 40, &checker);
  c->StretchDraw(RECT{195, 40, 235, 75}, &checker);

  // Text: the four faces, styles, opaque and transparent backgrounds.
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-13);
  c->Font()->SetStyle({});
  c->TextOut(5, 82, page == 1 ? "Arial 10 Page 1" : "Arial 10 Page 2");
  c->Font()->SetName("Times New Roman");
  c->Font()->SetStyle({fsBold});
  c->TextOut(125, 82, "Times bold");
  c->Font()->SetName("Courier New");
  c->Font()->SetStyle({fsItalic, fsUnderline});
  c->Font()->SetColor(clNavy);
  c->TextOut(5, 99, "Courier $12.50");
  c->Font()->SetName("Arial Narrow");
  c->Font()->SetStyle({fsStrikeOut});
  c->Font()->SetColor(clMaroon);
  c->Brush()->SetColor(RGB(255, 255, 217));
  c->TextOut(125, 99, "Narrow struck");

  // Clipped text rectangle, character spacing, word-wrapped and aligned text.
  c->Font()->SetName("Arial");
  c->Font()->SetStyle({});
  c->Font()->SetColor(clBlack);
  c->Brush()->SetColor(clSilver);
  c->TextRect(RECT{5, 118, 70, 134}, 7, 119, "Clipped text runs on");
  c->Brush()->SetStyle(bsClear);
  c->SetTextCharacterExtra(3);
  c->TextOut(75, 119, "Spaced");
  c->SetTextCharacterExtra(0);
  RECT wrap{160, 115, 235, 175};
  c->Brush()->SetColor(clBlack);
  c->FrameRect(wrap);
  c->Brush()->SetStyle(bsClear);
  c->DrawText("Word-wrapped text, centred in its box", wrap, DT_CENTER | DT_WORDBREAK);
  RECT right{5, 138, 155, 156};
  c->DrawText("&Right aligned", right, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);

  // A clip rectangle narrows a fill; single pixels; a focus rectangle.
  c->IntersectClipRect(RECT{5, 160, 60, 175});
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(RECT{0, 155, 100, 180});
  c->ResetClipRect();
  for (int x = 65; x < 95; x += 3) c->SetPixel(x, 165, clRed);
  c->DrawFocusRect(RECT{100, 158, 150, 174});
}
