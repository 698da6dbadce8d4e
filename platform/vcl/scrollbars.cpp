// The scroll bars of the scrolling controls and the grids: arrows at both
// ends, the track between them and a thumb as long as the part shown.
#include <algorithm>
#include <vector>

#include "platform/vcl/internal.h"

namespace vcl_internal {

namespace {

struct Layout {
  int start = 0;  // the track, along the bar
  int end = 0;
  int arrow = 0;  // each arrow's length
  int thumb_start = 0;
  int thumb_length = 0;
};

Layout LayOut(const TBarMetrics& m) {
  Layout l;
  const int from = m.vertical ? m.bar.top : m.bar.left;
  const int to = m.vertical ? m.bar.bottom : m.bar.right;
  const int length = std::max(0, to - from);
  l.arrow = std::min(kScrollBarSize, length / 2);
  l.start = from + l.arrow;
  l.end = to - l.arrow;
  const int track = std::max(0, l.end - l.start);
  const int total = std::max(1, m.page + m.max_position);
  l.thumb_length = std::min(track, std::max(8, static_cast<int>(static_cast<long long>(track) * m.page / total)));
  const int free = track - l.thumb_length;
  l.thumb_start =
      l.start + (m.max_position > 0 ? static_cast<int>(static_cast<long long>(free) * m.position / m.max_position) : 0);
  return l;
}

RECT Across(const TBarMetrics& m, int from, int to) {
  return m.vertical ? RECT{m.bar.left, from, m.bar.right, to} : RECT{from, m.bar.top, to, m.bar.bottom};
}

// A raised face, as the buttons have.
void Raised(TCanvas* c, const RECT& r) {
  Fill(c, r, clBtnFace);
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBtnHighlight);
  c->Polyline({POINT{r.left, r.bottom - 2}, POINT{r.left, r.top}, POINT{r.right - 1, r.top}});
  c->Pen()->SetColor(cl3DDkShadow);
  c->Polyline({POINT{r.right - 1, r.top}, POINT{r.right - 1, r.bottom - 1}, POINT{r.left - 1, r.bottom - 1}});
  c->Pen()->SetColor(clBtnShadow);
  c->Polyline({POINT{r.right - 2, r.top + 1}, POINT{r.right - 2, r.bottom - 2}, POINT{r.left, r.bottom - 2}});
}

// An arrow button; `back` points up (left), else down (right).
void Arrow(TCanvas* c, const RECT& r, bool vertical, bool back, bool enabled) {
  Raised(c, r);
  const int cx = (r.left + r.right - 1) / 2;
  const int cy = (r.top + r.bottom - 1) / 2;
  const int s = std::max(1, std::min(r.right - r.left, r.bottom - r.top) / 4);
  std::vector<POINT> p;
  if (vertical) {
    const int tip = back ? cy - s / 2 - 1 : cy + s / 2 + 1;
    const int base = back ? tip + s : tip - s;
    p = {POINT{cx - s, base}, POINT{cx + s, base}, POINT{cx, tip}};
  } else {
    const int tip = back ? cx - s / 2 - 1 : cx + s / 2 + 1;
    const int base = back ? tip + s : tip - s;
    p = {POINT{base, cy - s}, POINT{base, cy + s}, POINT{tip, cy}};
  }
  const TColor colour = enabled ? clBlack : clBtnShadow;
  c->Pen()->SetColor(colour);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(colour);
  c->Polygon(p);
}

}  // namespace

void PaintScrollBar(TCanvas* c, const TBarMetrics& m) {
  const Layout l = LayOut(m);
  const bool enabled = m.max_position > 0;
  Fill(c, Across(m, l.start, l.end), clScrollBar);
  const int from = m.vertical ? m.bar.top : m.bar.left;
  const int to = m.vertical ? m.bar.bottom : m.bar.right;
  Arrow(c, Across(m, from, from + l.arrow), m.vertical, true, enabled);
  Arrow(c, Across(m, to - l.arrow, to), m.vertical, false, enabled);
  if (enabled && l.thumb_length > 0) Raised(c, Across(m, l.thumb_start, l.thumb_start + l.thumb_length));
}

void PaintScrollCorner(TCanvas* c, const RECT& r) { Fill(c, r, clBtnFace); }

TBarPart HitScrollBar(const TBarMetrics& m, int x, int y, int* grip) {
  if (x < m.bar.left || x >= m.bar.right || y < m.bar.top || y >= m.bar.bottom) return bpNone;
  const Layout l = LayOut(m);
  const int along = m.vertical ? y : x;
  if (grip != nullptr) *grip = along - l.thumb_start;
  if (along < l.start) return bpLineBack;
  if (along >= l.end) return bpLineOn;
  if (m.max_position <= 0) return bpNone;
  if (along < l.thumb_start) return bpPageBack;
  if (along >= l.thumb_start + l.thumb_length) return bpPageOn;
  return bpThumb;
}

int ScrollBarPositionAt(const TBarMetrics& m, int along) {
  const Layout l = LayOut(m);
  const int free = (l.end - l.start) - l.thumb_length;
  if (free <= 0 || m.max_position <= 0) return 0;
  const long long offset = std::clamp(along - l.start, 0, free);
  return static_cast<int>((offset * m.max_position + free / 2) / free);
}

bool ScrollBarMouse(UINT msg, int x, int y, bool enabled, const TBarMouse& bars, int& drag, int& grip) {
  const bool down = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
  if (!down && msg != WM_MOUSEMOVE && msg != WM_LBUTTONUP) return false;
  if (drag >= 0) {
    const bool vertical = drag == 1;
    bars.move(vertical, ScrollBarPositionAt(bars.metrics(vertical), (vertical ? y : x) - grip));
    if (msg == WM_LBUTTONUP) drag = -1;
    return true;
  }
  if (!down || !enabled) return false;
  const int cw = bars.client_width;
  const int ch = bars.client_height;
  const bool on_bars = (bars.vert && x >= cw && x < cw + kScrollBarSize && y >= 0) ||
                       (bars.horz && y >= ch && y < ch + kScrollBarSize && x >= 0);
  if (!on_bars) return false;
  for (const bool vertical : {true, false}) {
    if (!(vertical ? bars.vert : bars.horz)) continue;
    const TBarMetrics m = bars.metrics(vertical);
    const int track = m.track > 0 ? m.track : m.page;
    int at = 0;
    switch (HitScrollBar(m, x, y, &at)) {
      case bpLineBack:
        bars.move(vertical, m.position - m.line);
        break;
      case bpLineOn:
        bars.move(vertical, m.position + m.line);
        break;
      case bpPageBack:
        bars.move(vertical, m.position - track);
        break;
      case bpPageOn:
        bars.move(vertical, m.position + track);
        break;
      case bpThumb:
        drag = vertical ? 1 : 0;
        grip = at;
        break;
      case bpNone:
        break;
    }
  }
  return true;
}

}  // namespace vcl_internal
