// Helpers shared by the library's own sources; not part of its face.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/internal.h"
#include "platform/vcl/graphics.h"

class TControl;
class TStrings;
class TWinControl;

namespace vcl_internal {

using rtl_internal::Demangle;

// The painting that the standard controls share (stdctrls.cpp).
// A sunken two-pixel border inside `r`; `r` becomes the area within it.
void SunkenBorder(TCanvas* c, RECT& r);
// `r` in a solid colour.
void Fill(TCanvas* c, const RECT& r, TColor color);
// The control's caption in its font, embossed in grey when it is disabled.
void DrawCaption(TCanvas* c, const TControl* control, RECT r, UINT format);

// A scale kept as a reduced fraction (of a picture drawn at its own size,
// of a rich-text box's letters), multiplied by m / d as its control scales.
void MultiplyScale(int& num, int& den, int m, int d);

// The type-ahead step of the lists (stdlists.cpp): from the item after
// `current`, round to the start, the first item that begins with the letter
// `key` (in any case); -1 when none does or the key is a control key.
int NextItemWithLetter(const TStrings& items, int current, char key);

// Every pop-up, in the order they last began to show (controls.cpp).
std::vector<TWinControl*>& Popups();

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
  int line = 1;   // what an arrow moves
  int track = 0;  // what a click on the track moves; 0: a page
};
void PaintScrollBar(TCanvas* c, const TBarMetrics& m);
// The part under a point of the picture; `grip` gets the point's distance
// from the thumb's start along the bar.
TBarPart HitScrollBar(const TBarMetrics& m, int x, int y, int* grip);
// The position that puts the thumb's start at `along` (a coordinate along the bar).
int ScrollBarPositionAt(const TBarMetrics& m, int along);
// The square where two bars meet.
void PaintScrollCorner(TCanvas* c, const RECT& r);

// A control's bars as the mouse meets them: the bars that show beside its
// client area, each bar's metrics, and the move of a bar to a position.
struct TBarMouse {
  bool horz = false;
  bool vert = false;
  int client_width = 0;
  int client_height = 0;
  std::function<TBarMetrics(bool vertical)> metrics;
  std::function<void(bool vertical, int position)> move;
};
// The mouse on the bars: an arrow moves a line, the track either side of
// the thumb a track step, and the thumb follows the mouse while it is
// dragged. `drag` is the bar whose thumb is held (-1 none, 0 the horizontal
// bar, 1 the vertical one) and `grip` where on the thumb it was taken; the
// control keeps both between messages. True when the message was the bars'.
bool ScrollBarMouse(UINT msg, int x, int y, bool enabled, const TBarMouse& bars, int& drag, int& grip);

}  // namespace vcl_internal
