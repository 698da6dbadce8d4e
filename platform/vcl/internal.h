// Helpers shared by the library's own sources; not part of its face.
#pragma once

#include "platform/rtl/internal.h"
#include "platform/vcl/graphics.h"

class TControl;

namespace vcl_internal {

using rtl_internal::Demangle;

// The painting that the standard controls share (stdctrls.cpp).
// A sunken two-pixel border inside `r`; `r` becomes the area within it.
void SunkenBorder(TCanvas* c, RECT& r);
// `r` in a solid colour.
void Fill(TCanvas* c, const RECT& r, TColor color);
// The control's caption in its font, embossed in grey when it is disabled.
void DrawCaption(TCanvas* c, const TControl* control, RECT r, UINT format);

// Scroll bars (scrollbars.cpp): the bars of scrolling controls and grids.
// A bar is `bar` in the control's picture; its position runs from 0 to
// `max_position` in units of the control's own (pixels, columns, rows), and
// `page` of those units show at once.
constexpr int kScrollBarSize = 16;
enum TBarPart { bpNone, bpLineBack, bpLineOn, bpPageBack, bpPageOn, bpThumb };
struct TBarMetrics {
  RECT bar{0, 0, 0, 0};
  bool vertical = true;
  int position = 0;
  int max_position = 0;
  int page = 1;
};
void PaintScrollBar(TCanvas* c, const TBarMetrics& m);
// The part under a point of the picture; `grip` gets the point's distance
// from the thumb's start along the bar.
TBarPart HitScrollBar(const TBarMetrics& m, int x, int y, int* grip);
// The position that puts the thumb's start at `along` (a coordinate along the bar).
int ScrollBarPositionAt(const TBarMetrics& m, int along);
// The square where two bars meet.
void PaintScrollCorner(TCanvas* c, const RECT& r);

}  // namespace vcl_internal
