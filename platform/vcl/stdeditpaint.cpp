// Edits, memos and combo boxes painted: the text with its selection in the
// highlight colours, the caret where the text shows it, greyed when
// disabled, and the memo's scroll bar.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/vcl/buttons.h"
#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

using vcl_internal::Fill;
using vcl_internal::SunkenBorder;

namespace {

bool ShowsSelection(const TWinControl* w, bool hideSelection) { return w->Focused() || !hideSelection; }

// One line of text with a selected range drawn in the highlight colours.
void DrawSelectedLine(TCanvas* c, int x, int y, const std::string& text, int selFrom, int selTo, TColor textColor) {
  c->Brush()->SetStyle(bsClear);
  int cx = x;
  auto part = [&](int from, int to, bool selected) {
    if (to <= from) return;
    const std::string s = text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    const int w = c->TextWidth(s);
    if (selected) {
      Fill(c, RECT{cx, y, cx + w, y + c->TextHeight("W")}, clHighlight);
      c->Brush()->SetStyle(bsClear);
      c->Font()->SetColor(clHighlightText);
    } else {
      c->Font()->SetColor(textColor);
    }
    c->TextOut(cx, y, s);
    cx += w;
  };
  const int n = static_cast<int>(text.size());
  selFrom = std::clamp(selFrom, 0, n);
  selTo = std::clamp(selTo, selFrom, n);
  part(0, selFrom, false);
  part(selFrom, selTo, true);
  part(selTo, n, false);
  c->Font()->SetColor(textColor);
}

// The caret before character `pos` of a line of text drawn at (x, y), kept
// inside `bounds`.
RECT CaretAt(TCanvas* c, int x, int y, const std::string& text, int pos, const RECT& bounds) {
  pos = std::clamp(pos, 0, static_cast<int>(text.size()));
  int cx = x + c->TextWidth(text.substr(0, static_cast<std::size_t>(pos)));
  cx = std::clamp(cx, static_cast<int>(bounds.left),
                  std::max(static_cast<int>(bounds.left), static_cast<int>(bounds.right) - 1));
  const int top = std::max(y, static_cast<int>(bounds.top));
  const int bottom = std::min(y + c->TextHeight("W"), static_cast<int>(bounds.bottom));
  if (bottom <= top) return RECT{0, 0, 0, 0};
  return RECT{cx, top, cx + 1, bottom};
}

// The caret the last painting of a focused control put down, if any.
bool PaintedCaret(const TWinControl* control, const RECT& caret, RECT& r) {
  if (!control->Focused() || caret.right <= caret.left) return false;
  r = caret;
  return true;
}

// A vertical scroll bar: an arrow button at each end, the track between, the
// thumb (`thumb`: its top and height; no thumb when the height is 0).
void PaintScrollBar(TCanvas* c, const RECT& bar, bool canUp, bool canDown, std::pair<int, int> thumb) {
  const int w = static_cast<int>(bar.right - bar.left);
  Fill(c, bar, clScrollBar);
  auto arrow = [&](const RECT& b, bool up, bool enabled) {
    DrawButtonFace(c, b, false, false, false);
    const int ax = static_cast<int>(b.left + b.right) / 2;
    const int ay = static_cast<int>(b.top + b.bottom) / 2;
    const TColor color = enabled ? clBtnText : clGrayText;
    c->Pen()->SetColor(color);
    c->Brush()->SetColor(color);
    c->Brush()->SetStyle(bsSolid);
    if (up)
      c->Polygon({POINT{ax - 3, ay + 1}, POINT{ax + 3, ay + 1}, POINT{ax, ay - 2}});
    else
      c->Polygon({POINT{ax - 3, ay - 1}, POINT{ax + 3, ay - 1}, POINT{ax, ay + 2}});
  };
  arrow(RECT{bar.left, bar.top, bar.right, bar.top + w}, true, canUp);
  arrow(RECT{bar.left, bar.bottom - w, bar.right, bar.bottom}, false, canDown);
  if (thumb.second > 0)
    DrawButtonFace(c, RECT{bar.left, thumb.first, bar.right, thumb.first + thumb.second}, false, false, false);
}

}  // namespace

bool TCustomEdit::CaretRect(RECT& r) const { return PaintedCaret(this, caret_, r); }

bool TCustomComboBox::CaretRect(RECT& r) const { return PaintedCaret(this, caret_, r); }

void TCustomEdit::PaintWindow(TCanvas* c) {
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) SunkenBorder(c, r);
  Fill(c, r, Enabled() ? Color() : clBtnFace);
  c->SetFont(Font());
  const TColor text_color = Enabled() ? Font()->Color() : clGrayText;
  c->IntersectClipRect(r);
  const int y = r.top + std::max(0, static_cast<int>(r.bottom - r.top) - c->TextHeight("W")) / 2;
  const bool sel = ShowsSelection(this, HideSelection);
  DrawSelectedLine(c, r.left + 1, y, DisplayText(), sel ? sel_start_ : 0, sel ? sel_start_ + sel_length_ : 0,
                   text_color);
  caret_ = Focused()
               ? CaretAt(c, r.left + 1, y, DisplayText(), caret_at_start_ ? sel_start_ : sel_start_ + sel_length_, r)
               : RECT{0, 0, 0, 0};
  c->ResetClipRect();
}

void TCustomMemo::PaintWindow(TCanvas* c) {
  RECT border = ClientRect();
  if (BorderStyle == bsSingle) SunkenBorder(c, border);
  const RECT r = TextArea();
  Fill(c, r, Enabled() ? Color() : clBtnFace);
  if (HasVScrollBar()) {
    int thumb_top = 0;
    int thumb_h = 0;
    ThumbSpan(thumb_top, thumb_h);
    PaintScrollBar(c, ScrollBarArea(), top_line_ > 0, top_line_ < MaxTopLine(), {thumb_top, thumb_h});
  }
  c->SetFont(Font());
  c->IntersectClipRect(r);
  const int h = c->TextHeight("W");
  const TColor text_color = Enabled() ? Font()->Color() : clGrayText;
  const bool sel = ShowsSelection(this, HideSelection);
  const int caret = caret_at_start_ ? sel_start_ : sel_start_ + sel_length_;
  caret_ = RECT{0, 0, 0, 0};
  if (Focused() && lines_->Count() == 0) caret_ = CaretAt(c, r.left + 2, r.top + 1, "", 0, r);
  int offset = 0;
  int y = r.top + 1 - top_line_ * h;  // the lines above the first shown lie above the area
  for (int i = 0; i < lines_->Count() && y <= r.bottom; ++i) {
    const std::string& line = lines_->Strings(i);
    const int length = static_cast<int>(line.size());
    if (i >= top_line_) {
      int x = r.left + 2;
      const int w = c->TextWidth(line);
      if (Alignment == taRightJustify) x = r.right - 2 - w;
      if (Alignment == taCenter) x = (r.left + r.right - w) / 2;
      DrawSelectedLine(c, x, y, line, sel ? sel_start_ - offset : 0, sel ? sel_start_ + sel_length_ - offset : 0,
                       text_color);
      if (Focused() && caret >= offset && caret <= offset + length) caret_ = CaretAt(c, x, y, line, caret - offset, r);
    }
    offset += length + 2;
    y += h;
  }
  c->ResetClipRect();
}

void TCustomComboBox::PaintWindow(TCanvas* c) {
  RECT r = ClientRect();
  SunkenBorder(c, r);
  Fill(c, r, Enabled() ? Color() : clBtnFace);
  // The drop-down button.
  RECT button{r.right - 17, r.top, r.right, r.bottom};
  DrawButtonFace(c, button, dropped_down_, false, false);
  const int ax = (button.left + button.right) / 2;
  const int ay = (button.top + button.bottom) / 2 - 1;
  c->Pen()->SetColor(Enabled() ? clBtnText : clGrayText);
  c->Brush()->SetColor(Enabled() ? clBtnText : clGrayText);
  c->Brush()->SetStyle(bsSolid);
  c->Polygon({POINT{ax - 3, ay - 1}, POINT{ax + 3, ay - 1}, POINT{ax, ay + 2}});
  RECT text{r.left, r.top, button.left, r.bottom};
  c->SetFont(Font());
  c->IntersectClipRect(text);
  const int y = text.top + std::max(0, static_cast<int>(text.bottom - text.top) - c->TextHeight("W")) / 2;
  const TColor text_color = Enabled() ? Font()->Color() : clGrayText;
  if (ReadOnly) {
    if (Focused()) {
      Fill(c, RECT{text.left + 1, text.top + 1, text.right - 1, text.bottom - 1}, clHighlight);
      c->Font()->SetColor(clHighlightText);
    } else {
      c->Font()->SetColor(text_color);
    }
    c->Brush()->SetStyle(bsClear);
    c->TextOut(text.left + 2, y, Text());
  } else {
    const bool sel = Focused();
    DrawSelectedLine(c, text.left + 1, y, Text(), sel ? sel_start_ : 0, sel ? sel_start_ + sel_length_ : 0, text_color);
  }
  caret_ = Focused() && !ReadOnly
               ? CaretAt(c, text.left + 1, y, Text(), caret_at_start_ ? sel_start_ : sel_start_ + sel_length_, text)
               : RECT{0, 0, 0, 0};
  c->ResetClipRect();
}
