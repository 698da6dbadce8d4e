// The scroll bars of the scrolling controls and the grids: arrows at both
// ends, the track between them and a thumb as long as the part shown; and
// the bars of the scrolling controls (a form, a scroll box): their ranges,
// scrolling, painting, mouse and wheel.
#include <algorithm>
#include <vector>

#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"

namespace vcl_internal {

namespace {

// The bar's split along its own axis only, in the same coordinates as the bar's rectangle; ends
// are exclusive. Painting, hit testing and dragging take their split from LayOut, so what is drawn
// and what answers the mouse agree.
struct Layout {
  int start = 0;  // the track, along the bar
  int end = 0;
  int arrow = 0;  // each arrow's length
  int thumb_start = 0;
  int thumb_length = 0;
};

// Example with arrows of 16: a bar from 0 to 232 has a track of 200. A page of 100 and a
// max_position of 300 give a thumb of 200 * 100 / 400 = 50, which leaves 150 free. Position 150
// puts the thumb 75 into the track, at 91.
Layout LayOut(const TBarMetrics& m) {
  Layout l;
  const int from = m.vertical ? m.bar.top : m.bar.left;
  const int to = m.vertical ? m.bar.bottom : m.bar.right;
  const int length = std::max(0, to - from);
  // On a bar too short for two full arrows each gets half, so they cannot overlap and the track
  // shrinks to nothing.
  l.arrow = std::min(kScrollBarSize, length / 2);
  l.start = from + l.arrow;
  l.end = to - l.arrow;
  const int track = std::max(0, l.end - l.start);
  const int total = std::max(1, m.page + m.max_position);
  // At least 8 pixels, so that a thumb in a very long range can still be grabbed, but no longer
  // than the track. The product is taken in long long because track times page may overflow an
  // int.
  l.thumb_length = std::min(track, std::max(8, static_cast<int>(static_cast<long long>(track) * m.page / total)));
  const int free = track - l.thumb_length;
  l.thumb_start =
      l.start + (m.max_position > 0 ? static_cast<int>(static_cast<long long>(free) * m.position / m.max_position) : 0);
  return l;
}

// Turns a stretch along the bar into a rectangle over its whole thickness, so that the callers
// need no case for the direction.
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
  // The arrow grows with the shorter side of the button. A 16 x 16 button at (0, 0) has its centre
  // at (7, 7) and s = 4; pointing up, the tip is at y = 4 and the base at y = 8, from x = 3 to 11.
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

// With nothing to scroll (max_position 0) the arrows are drawn grey and the thumb is left out.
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

// The grip is the distance from the thumb's start. It is set for a point anywhere on the bar, so
// it means something only with bpThumb, and it is left alone when the point is off the bar. The
// arrows are reported even when there is nothing to scroll; the track is not.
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

// The inverse of LayOut: `along` is where the thumb should start, and the result is the nearest
// position. With 150 free pixels and a max_position of 100, an offset of 76 gives (7600 + 75) /
// 150 = 51. Offsets beyond the track stop at its ends.
int ScrollBarPositionAt(const TBarMetrics& m, int along) {
  const Layout l = LayOut(m);
  const int free = (l.end - l.start) - l.thumb_length;
  // A thumb that fills the track cannot move, and the division below needs free pixels.
  if (free <= 0 || m.max_position <= 0) return 0;
  const long long offset = std::clamp(along - l.start, 0, free);
  return static_cast<int>((offset * m.max_position + free / 2) / free);
}

// Returns true when the bars have used the message, which the caller must then not handle further.
// `drag` and `grip` are the caller's and last between messages: drag is -1 for none, 1 for the
// vertical bar, 0 for the horizontal one.
bool ScrollBarMouse(UINT msg, int x, int y, bool enabled, const TBarMouse& bars, int& drag, int& grip) {
  const bool down = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
  if (!down && msg != WM_MOUSEMOVE && msg != WM_LBUTTONUP) return false;
  // A drag in progress takes these messages wherever the pointer is, on the bar or not. The
  // release still moves the thumb one last time before the drag ends.
  if (drag >= 0) {
    const bool vertical = drag == 1;
    // Taking off the grip keeps the grabbed point of the thumb under the pointer; without it the
    // thumb would jump to start at the mouse.
    bars.move(vertical, ScrollBarPositionAt(bars.metrics(vertical), (vertical ? y : x) - grip));
    if (msg == WM_LBUTTONUP) drag = -1;
    return true;
  }
  if (!down || !enabled) return false;
  const int cw = bars.client_width;
  const int ch = bars.client_height;
  // With both bars shown this also takes in the corner between them. A press there hits neither
  // bar below, but is still used up.
  const bool on_bars = (bars.vert && x >= cw && x < cw + kScrollBarSize && y >= 0) ||
                       (bars.horz && y >= ch && y < ch + kScrollBarSize && x >= 0);
  if (!on_bars) return false;
  for (const bool vertical : {true, false}) {
    if (!(vertical ? bars.vert : bars.horz)) continue;
    const TBarMetrics m = bars.metrics(vertical);
    // A caller that gives no track step gets a whole page.
    const int track = m.track > 0 ? m.track : m.page;
    int at = 0;
    switch (HitScrollBar(m, x, y, &at)) {
      case bpLineBack:
        // Positions are passed on unclamped and may be negative or past the end; the `move`
        // callback has to limit them.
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

// ------------------------------------------------------- scrolling controls

namespace {

using vcl_internal::kScrollBarSize;
using vcl_internal::TBarMetrics;

// The cast to short keeps the sign. A pointer dragged 5 pixels left of the control gives -5 and
// not 65531.
int MouseX(const TMessage& m) { return static_cast<short>(m.LParam & 0xFFFF); }
int MouseY(const TMessage& m) { return static_cast<short>((m.LParam >> 16) & 0xFFFF); }

// A form's bars keep their Increment and Margin as stored values only (the
// pages mark an open worksheet and their kind there): a form scrolls by the
// standard line and brings a control into view with no room around it. A
// scroll box scrolls by its bars' own values.
constexpr int kStandardLine = 8;

int LineStep(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  if (dynamic_cast<const TCustomForm*>(control) != nullptr) return kStandardLine;
  // An Increment of 0 or less would make the arrows dead or run backwards, so a line is at least
  // one pixel.
  return std::max(1, bar->Increment());
}

int ViewMargin(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  if (dynamic_cast<const TCustomForm*>(control) != nullptr) return 0;
  return std::max(0, bar->Margin());
}

}  // namespace

int TControlScrollBar::Range() const { return control_->AutoScroll ? control_->AutoRange(kind_) : range_; }

// The highest position: a range of 500 in a view of 300 scrolls from 0 to 200. The extent already
// leaves out the room taken by the other bar.
int TControlScrollBar::ScrollRange() const {
  const int extent = kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
  return std::max(0, Range() - extent);
}

bool TControlScrollBar::IsScrollBarVisible() const {
  bool horz = false;
  bool vert = false;
  control_->Bars(horz, vert);
  return kind_ == sbHorizontal ? horz : vert;
}

// The request is clamped before it is compared, so pushing on at either end does nothing. The
// children move against the position: going from 10 to 30 passes a delta of -20.
void TControlScrollBar::SetPosition(int position) {
  const int next = std::clamp(position, 0, ScrollRange());
  if (next == position_) return;
  const int delta = position_ - next;
  position_ = next;
  control_->Scrolled(kind_, delta);
}

// AutoScroll belongs to the control, so a range set on one bar makes the other use its stored
// range as well.
void TControlScrollBar::SetRange(int range) {
  control_->AutoScroll = false;
  range_ = std::max(0, range);
  control_->ClampPositions();
}

void TControlScrollBar::SetVisible(bool visible) {
  visible_ = visible;
  // Showing or hiding a bar changes the client size and with it the other bar's limit.
  control_->ClampPositions();
}

void TControlScrollBar::Assign(TPersistent* source) {
  auto* s = dynamic_cast<TControlScrollBar*>(source);
  if (s == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // The range is copied to the field directly, which leaves the control's AutoScroll as it is. The
  // position comes last because SetPosition clamps it to the range just copied and moves the
  // children.
  range_ = s->range_;
  increment_ = s->increment_;
  margin_ = s->margin_;
  visible_ = s->visible_;
  Tracking = s->Tracking;
  SetPosition(s->position_);
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horz_(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      vert_(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

void TScrollingWinControl::ChangeScale(int m, int d) {
  if (m == d) return;
  ScaleBars(m, d);
  TWinControl::ChangeScale(m, d);
  // Only now do the client size, the children and the ranges have their new scale, so the limits
  // can be checked.
  ClampPositions();
}

void TScrollingWinControl::ScaleBy(int m, int d) {
  if (m == d) return;
  ScaleBars(m, d);
  TWinControl::ScaleBy(m, d);
  ClampPositions();
}

// The fields are written directly, since SetPosition would move the children too. From 96 to 144 a
// position of 40 becomes 60, matching a child that goes from -40 to -60.
void TScrollingWinControl::ScaleBars(int m, int d) {
  // The children are scaled where they stand, scrolled: the positions
  // scale with them, so that the view shows what it showed and the bars
  // still reach every child.
  horz_->position_ = MulDiv(horz_->position_, m, d);
  vert_->position_ = MulDiv(vert_->position_, m, d);
  // An automatic range follows from the children, which are scaled themselves.
  if (AutoScroll) return;
  horz_->range_ = MulDiv(horz_->range_, m, d);
  vert_->range_ = MulDiv(vert_->range_, m, d);
}

// The far edge of the visible children that do not fill a side, where they
// stand with no scrolling, and the margin.
int TScrollingWinControl::AutoRange(TScrollBarKind kind) const {
  const TControlScrollBar* bar = kind == sbHorizontal ? horz_.get() : vert_.get();
  int range = 0;
  bool any = false;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible()) continue;
    const TAlign a = c->Align();
    // A control aligned in another way takes its size along this side from the view, so counting
    // it would make the range depend on the view it is compared with.
    if (a != alNone && a != (kind == sbHorizontal ? alLeft : alTop)) continue;
    const int end = kind == sbHorizontal ? c->Left() + c->Width() : c->Top() + c->Height();
    // Adding the position undoes the scrolling: a child 80 wide, now at 90 after scrolling by 30,
    // ends at 200.
    range = std::max(range, end + bar->position_);
    any = true;
  }
  return any ? range + ViewMargin(this, bar) : 0;
}

// Each bar takes room from the other. With bars of 16, a 100 x 100 area and ranges of 90 across
// and 120 down, the vertical bar leaves a width of 84, so the horizontal one is needed too. The
// sizes must be the bare ones: ClientWidth and ClientHeight call this method and would recurse
// without end.
void TScrollingWinControl::Bars(bool& horz, bool& vert) const {
  const int width = BareClientWidth();
  const int height = BareClientHeight();
  const int hrange = horz_->visible_ ? horz_->Range() : 0;
  const int vrange = vert_->visible_ ? vert_->Range() : 0;
  vert = vrange > height;
  horz = hrange > width - (vert ? kScrollBarSize : 0);
  // The reverse case: a horizontal bar found necessary may take the height that made the vertical
  // one needless.
  if (horz && !vert) vert = vrange > height - kScrollBarSize;
}

int TScrollingWinControl::ClientWidth() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, BareClientWidth() - (vert ? kScrollBarSize : 0));
}

int TScrollingWinControl::ClientHeight() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, BareClientHeight() - (horz ? kScrollBarSize : 0));
}

void TScrollingWinControl::Scrolled(TScrollBarKind kind, int delta) {
  // The children move; aligned ones keep their place in the scrolled area.
  DisableAlign();
  // Hidden children move as well, so that they stand in the right place when they are shown again.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (kind == sbHorizontal)
      c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
    else
      c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
  }
  EnableAlign();
  Invalidate();
}

// Pulls back a position that a larger view or a smaller range has left past its end. At position
// 200 of a range of 500, a view growing from 300 to 400 lowers the limit to 100, and the children
// move 100 pixels back.
void TScrollingWinControl::ClampPositions() {
  for (TControlScrollBar* bar : {horz_.get(), vert_.get()}) {
    const int limit = bar->ScrollRange();
    if (bar->position_ > limit) bar->SetPosition(limit);
  }
}

void TScrollingWinControl::Resize() {
  ClampPositions();
  TWinControl::Resize();
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (control == nullptr || control == this) return;
  int left = 0;
  int top = 0;
  const TControl* c = control;
  // Adds up the offsets through the parents, so a control nested at some depth gets its place in
  // this view. A control that is not inside this one ends the walk at null and is ignored.
  for (; c != nullptr && c != this; c = c->Parent()) {
    left += c->Left();
    top += c->Top();
  }
  if (c != this) return;
  // Scrolls just far enough. In a view of 300, a control from 350 to 400 with no margin moves the
  // position on by 100 and then ends at the view's edge.
  auto bring = [this](TControlScrollBar* bar, int from, int to, int extent) {
    from -= ViewMargin(this, bar);
    to += ViewMargin(this, bar);
    if (from < 0) {
      bar->SetPosition(bar->Position() + from);
    } else if (to > extent) {
      // What is longer than the view shows its beginning: from 50 to 500 in a view of 300 scrolls
      // by 50.
      if (to - from > extent) to = from + extent;
      bar->SetPosition(bar->Position() + to - extent);
    }
  };
  bring(horz_.get(), left, left + control->Width(), ClientWidth());
  bring(vert_.get(), top, top + control->Height(), ClientHeight());
}

namespace {

TBarMetrics MetricsOf(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  TBarMetrics m;
  const int cw = control->ClientWidth();
  const int ch = control->ClientHeight();
  m.vertical = bar->Kind() == sbVertical;
  // The bar lies just outside the client area, where ScrollBarMouse looks for it.
  m.bar = m.vertical ? RECT{cw, 0, cw + kScrollBarSize, ch} : RECT{0, ch, cw, ch + kScrollBarSize};
  m.position = bar->Position();
  m.max_position = bar->ScrollRange();
  m.page = std::max(1, m.vertical ? ch : cw);
  m.line = LineStep(control, bar);
  // One line of the old view stays in sight: a page of 300 with a line of 8 moves 292. In a very
  // small view the step is still a line.
  m.track = std::max(m.line, m.page - m.line);
  return m;
}

}  // namespace

void TScrollingWinControl::PaintScrollBars(TCanvas* canvas) {
  // Children may have changed since the positions were last checked, and a position past the limit
  // would draw the thumb beyond its track.
  ClampPositions();
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  if (vert) vcl_internal::PaintScrollBar(canvas, MetricsOf(this, vert_.get()));
  if (horz) vcl_internal::PaintScrollBar(canvas, MetricsOf(this, horz_.get()));
  if (horz && vert)
    vcl_internal::PaintScrollCorner(
        canvas, RECT{ClientWidth(), ClientHeight(), ClientWidth() + kScrollBarSize, ClientHeight() + kScrollBarSize});
}

// The arrows move a line (the increment), the track either side of the
// thumb a page less a line, and the thumb follows the mouse while it is
// dragged.
bool TScrollingWinControl::BarMouse(TMessage& message) {
  vcl_internal::TBarMouse bars;
  Bars(bars.horz, bars.vert);
  bars.client_width = ClientWidth();
  bars.client_height = ClientHeight();
  // Worked out afresh on each call, since a move can change the positions and ranges.
  bars.metrics = [this](bool vertical) { return MetricsOf(this, vertical ? vert_.get() : horz_.get()); };
  bars.move = [this](bool vertical, int position) { (vertical ? vert_ : horz_)->SetPosition(position); };
  return vcl_internal::ScrollBarMouse(message.Msg, MouseX(message), MouseY(message), Enabled(), bars, drag_kind_,
                                      drag_grip_);
}

void TScrollingWinControl::WndProc(TMessage& message) {
  // The bars come first, so a press or drag on them does not reach the control's own mouse
  // handling.
  if (BarMouse(message)) return;
  TWinControl::WndProc(message);
}

void TScrollingWinControl::DefaultHandler(TMessage& message) {
  // Without a visible vertical bar the wheel goes on to the inherited handling.
  if (message.Msg == WM_MOUSEWHEEL && vert_->IsScrollBarVisible() && Enabled()) {
    // A notch moves three lines, at most half the view.
    const int notches = static_cast<short>((message.WParam >> 16) & 0xFFFF);
    const int step = std::min(3 * LineStep(this, vert_.get()), std::max(1, ClientHeight() / 2));
    // `notches` holds the raw wheel delta, WHEEL_DELTA (120) for one notch, positive for scrolling
    // up. Multiplying first keeps part notches: with a step of 24, a delta of 40 still moves 8
    // pixels.
    vert_->SetPosition(vert_->Position() - notches * step / WHEEL_DELTA);
    message.Result = 0;
    return;
  }
  TWinControl::DefaultHandler(message);
}
