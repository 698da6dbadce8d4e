/*
 * Implements the two buttons that show a picture with their caption, and the drawing they share.
 * Painting takes the same path for both: DrawButtonFace draws the edges and returns the area
 * inside, then DrawButtonGlyphAndText places glyph and text there, using the font already set on
 * the canvas. A speed button collects its click from mouse down and mouse up, while a TBitBtn
 * takes caption, modal result and default glyph from its kind. That glyph is painted by code at
 * each repaint, as a strip with a normal and a disabled image.
 */
#include "platform/vcl/buttons.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

// --------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* owner) : TGroupButton(owner), glyph_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 23, 22);
  // Any change to the glyph, including drawing on its canvas, repaints the button.
  glyph_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

TSpeedButton::~TSpeedButton() = default;

bool TSpeedButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || Parent() == nullptr || !Parent()->Showing()) return false;
  Click();
  return true;
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Paint shows the button as down while this is set; MouseUp clears it.
  if (button == mbLeft && Enabled()) pressed_ = true;
  TGroupButton::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Worked out before the flags are cleared. It takes a left press that began on this button, a
  // click still pending and a button still enabled. The base class gets the event in any case, and
  // the group is handled before Click runs.
  const bool clicked = button == mbLeft && pressed_ && click_pending_ && Enabled();
  pressed_ = false;
  click_pending_ = false;
  TGroupButton::MouseUp(button, shift, x, y);
  if (!clicked) return;
  PressInGroup();
  Click();
}

// -------------------------------------------------------------------- TBitBtn

namespace {

struct KindInfo {
  const char* caption;
  int modal_result;
};

// The value of the kind is the index, so the rows must stay in the order of TBitBtnKind. A result
// of 0 is a kind that sets no modal result.
const KindInfo& InfoOf(TBitBtnKind kind) {
  static const KindInfo table[] = {
      {"", 0},       {"OK", mrOk},       {"Cancel", mrCancel}, {"&Help", 0},          {"&Yes", mrYes}, {"&No", mrNo},
      {"&Close", 0}, {"Abort", mrAbort}, {"&Retry", mrRetry},  {"&Ignore", mrIgnore}, {"&All", mrAll}};
  return table[static_cast<int>(kind)];
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
  glyph_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

TBitBtn::~TBitBtn() = default;

// bkCustom leaves the caption, modal result and flags as they are. Each other kind overwrites
// Default and Cancel, clearing them where they do not apply, and sets the modal result even during
// loading.
void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  if (kind == bkCustom) return;
  Default = kind == bkOK || kind == bkYes;
  Cancel = kind == bkCancel || kind == bkNo;
  // A caption read from a form resource stays.
  if (!ComponentState().Contains(csLoading) || Caption().empty()) SetCaption(InfoOf(kind).caption);
  ModalResult = InfoOf(kind).modal_result;
}

// Close and Help act in place of the normal click, so TButton::Click is not reached once they
// succeed. Without a parent form, or without any help context up to the top parent, the button
// clicks like an ordinary one.
void TBitBtn::Click() {
  if (kind_ == bkClose) {
    if (TCustomForm* form = GetParentForm()) {
      form->Close();
      return;
    }
  }
  if (kind_ == bkHelp) {
    // The help context of the button, else of the nearest parent that has one.
    for (const TControl* c = this; c != nullptr; c = c->Parent()) {
      if (c->HelpContext != 0) {
        Application->HelpContext(c->HelpContext);
        return;
      }
    }
  }
  TButton::Click();
}

// ------------------------------------------------------------------ painting

RECT DrawButtonFace(TCanvas* c, const RECT& client, bool down, bool isDefault, bool flat) {
  RECT r = client;
  if (isDefault) {
    c->Brush()->SetColor(clWindowFrame);
    c->FrameRect(r);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  if (!flat || down) {
    // The light comes from the top left, so a pressed face swaps the light and dark colours of
    // both bevels. A flat button gets bevels only while down.
    if (down) {
      Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
      Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    } else {
      Frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
      Frame3D(c, r, cl3DLight, clBtnShadow, 1);
    }
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(r);
  return r;
}

// Positions are first worked out relative to `area`, then shifted by its corner and, when pressed,
// by one pixel right and down. A negative margin centres glyph and text together; otherwise it is
// the distance from the edge on the glyph's side.
void DrawButtonGlyphAndText(TCanvas* c, const RECT& area, TBitmap* glyph, int numGlyphs, const std::string& caption,
                            TButtonLayout layout, int margin, int spacing, bool enabled, bool down) {
  const int offset = down ? 1 : 0;
  const bool has_glyph = glyph != nullptr && !glyph->Empty();
  // The strip holds numGlyphs images of equal width side by side; max keeps a count of 0 from
  // dividing by zero.
  const int gw = has_glyph ? glyph->Width() / std::max(1, numGlyphs) : 0;
  const int gh = has_glyph ? glyph->Height() : 0;
  const std::string text = StripAccelChars(caption);
  const int tw = text.empty() ? 0 : c->TextWidth(text);
  // Measured on a fixed letter, so the height does not depend on the caption.
  const int th = text.empty() ? 0 : c->TextHeight("W");
  const int aw = area.right - area.left;
  const int ah = area.bottom - area.top;
  const int gap = (has_glyph && !text.empty()) ? spacing : 0;
  int gx = 0;
  int gy = 0;
  int tx = 0;
  int ty = 0;
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  if (horizontal) {
    const int total = gw + gap + tw;
    // In an area 75 wide, a 16-pixel glyph, a gap of 4 and a text of 20 total 40, so start is 17
    // and the text begins at 37. With the glyph on the right and a margin of 3, the text begins at
    // 32 and the glyph at 56, ending 3 from the edge.
    const int start = margin >= 0 ? margin : (aw - total) / 2;
    if (layout == blGlyphLeft) {
      gx = start;
      tx = start + gw + gap;
    } else {
      tx = margin >= 0 ? aw - margin - total : start;
      gx = tx + tw + gap;
    }
    gy = (ah - gh) / 2;
    ty = (ah - th) / 2;
  } else {
    const int total = gh + gap + th;
    const int start = margin >= 0 ? margin : (ah - total) / 2;
    if (layout == blGlyphTop) {
      gy = start;
      ty = start + gh + gap;
    } else {
      ty = margin >= 0 ? ah - margin - total : start;
      gy = ty + th + gap;
    }
    gx = (aw - gw) / 2;
    tx = (aw - tw) / 2;
  }
  if (has_glyph) {
    // The first image of a glyph strip; the second (when there is one) when disabled.
    const int index = (!enabled && numGlyphs > 1) ? 1 : 0;
    TBitmap part(gw, gh);
    part.Canvas()->CopyRect(RECT{0, 0, gw, gh}, glyph->Canvas(), RECT{index * gw, 0, index * gw + gw, gh});
    part.Transparent = true;
    // The colour comes from the whole strip, because the bottom left pixel of a later image may
    // differ from that of the first.
    part.SetTransparentColor(glyph->TransparentColor());
    c->Draw(area.left + gx + offset, area.top + gy + offset, &part);
  }
  if (!text.empty()) {
    c->Brush()->SetStyle(bsClear);
    RECT tr{area.left + tx + offset, area.top + ty + offset, area.left + tx + tw + offset, area.top + ty + th + offset};
    // A light copy one pixel lower right, then the dark text over it, gives the engraved look. The
    // font belongs to the canvas, so its colour is put back.
    if (!enabled) {
      const TColor old = c->Font()->Color();
      c->Font()->SetColor(clBtnHighlight);
      RECT sr{tr.left + 1, tr.top + 1, tr.right + 1, tr.bottom + 1};
      c->DrawText(caption, sr, DT_LEFT | DT_SINGLELINE);
      c->Font()->SetColor(clBtnShadow);
      c->DrawText(caption, tr, DT_LEFT | DT_SINGLELINE);
      c->Font()->SetColor(old);
    } else {
      c->DrawText(caption, tr, DT_LEFT | DT_SINGLELINE);
    }
  }
}

// ------------------------------------------------------ the kinds' glyphs

namespace {

// The glyph a kind shows while the button has none of its own: a strip of
// two 16-pixel images, the glyph as it shows and as a disabled button shows
// it (grey over a white copy one pixel lower right). Olive is left out.
constexpr int kKindGlyphSize = 16;
// This colour marks holes in the strip, so no ink or mark may use it, or those parts of the glyph
// would vanish.
constexpr TColor kKindSeeThrough = clOlive;

// The colours a kind glyph is drawn in: `ink` for the picture, `mark` for
// what is drawn on it (the cross on the Abort disc, the Close door's knob).
struct TKindInk {
  TColor ink;
  TColor mark;
};

// Draws in the coordinates of one 16-pixel image, with (x, y) added at the end. The same drawing
// can therefore be repeated in another square or one pixel off. Each helper sets the pen and brush
// values it relies on, so their order does not matter for state.
class TKindPainter {
 public:
  TKindPainter(TCanvas* c, int x, int y, const TKindInk& colours) : c_(c), x_(x), y_(y), colours_(colours) {}

  void Draw(TBitBtnKind kind) {
    switch (kind) {
      case bkOK:
      case bkYes:
        Check(0, 0);
        break;
      case bkAll:
        // Two check marks, the front one parted from the back one by a gap.
        SmallCheck(0, 1, colours_.ink, 2);
        // The front mark's path is first wiped with a pen of 4, then drawn with one of 2, which
        // leaves about a pixel clear on both sides.
        SmallCheck(5, 5, kKindSeeThrough, 4);
        SmallCheck(5, 5, colours_.ink, 2);
        break;
      case bkCancel:
        Stroke(3, 3, 12, 12, 3, colours_.ink);
        Stroke(12, 3, 3, 12, 3, colours_.ink);
        break;
      case bkNo:
        Ring(1, 1, 15, 15, 2);
        Stroke(4, 4, 11, 11, 2, colours_.ink);
        break;
      case bkAbort:
        Disc(1, 1, 15, 15);
        Pixels(4, 4, {"XX...XX", "XXX.XXX", ".XXXXX.", "..XXX..", ".XXXXX.", "XXX.XXX", "XX...XX"}, colours_.mark);
        break;
      case bkHelp:
        Pixels(4, 2,
               {"..XXXX..", ".XXXXXX.", "XX....XX", "XX....XX", ".....XX.", "....XX..", "...XX...", "...XX...",
                "........", "...XX...", "...XX..."},
               colours_.ink);
        break;
      case bkClose:
        // Each box covers part of the one before: the frame, the yellow area, then the door leaf
        // one pixel further in. Yellow remains as a line in column 5 and row 3, and the last box
        // is the knob.
        Box(3, 1, 13, 15, colours_.ink);
        Box(5, 3, 11, 15, colours_.mark);
        Box(6, 4, 11, 15, colours_.ink);
        Box(8, 8, 10, 10, colours_.mark);
        break;
      case bkRetry:
        Ring(2, 2, 14, 14, 2);
        // Wipes the upper right quarter of the ring to open it, then puts the arrowhead in the
        // gap.
        Box(8, 0, 16, 8, kKindSeeThrough);
        Shape({{8, 0}, {12, 4}, {8, 8}}, colours_.ink);
        break;
      case bkIgnore:
        Box(6, 10, 10, 15, colours_.ink);
        Stroke(2, 14, 2, 6, 2, colours_.ink);
        Stroke(2, 6, 11, 6, 2, colours_.ink);
        Shape({{10, 2}, {14, 6}, {10, 10}}, colours_.ink);
        break;
      case bkCustom:
        break;
    }
  }

 private:
  POINT At(int x, int y) const { return POINT{x_ + x, y_ + y}; }
  void Check(int x, int y) {
    Shape({{x + 1, y + 8}, {x + 3, y + 6}, {x + 6, y + 9}, {x + 12, y + 3}, {x + 14, y + 5}, {x + 6, y + 13}},
          colours_.ink);
  }
  // A check mark drawn with a pen of `width`.
  void SmallCheck(int x, int y, TColor colour, int width) {
    Stroke(x + 1, y + 5, x + 4, y + 8, width, colour);
    Stroke(x + 4, y + 8, x + 10, y + 2, width, colour);
  }
  // Filled, and outlined with a pen of `penWidth`, in one colour.
  void Shape(std::vector<POINT> points, TColor colour, int penWidth = 1) {
    // `points` is a copy, so it can be moved to canvas coordinates in place.
    for (POINT& p : points) p = At(p.x, p.y);
    c_->Pen()->SetStyle(psSolid);
    c_->Pen()->SetWidth(penWidth);
    c_->Pen()->SetColor(colour);
    c_->Brush()->SetStyle(bsSolid);
    c_->Brush()->SetColor(colour);
    c_->Polygon(points);
  }
  void Stroke(int x1, int y1, int x2, int y2, int width, TColor colour) {
    c_->Pen()->SetStyle(psSolid);
    c_->Pen()->SetWidth(width);
    c_->Pen()->SetColor(colour);
    c_->MoveTo(x_ + x1, y_ + y1);
    c_->LineTo(x_ + x2, y_ + y2);
  }
  void Ring(int l, int t, int r, int b, int width) {
    // psInsideFrame keeps a thick pen within the given bounds instead of centring it on the
    // outline.
    c_->Pen()->SetStyle(psInsideFrame);
    c_->Pen()->SetWidth(width);
    c_->Pen()->SetColor(colours_.ink);
    c_->Brush()->SetStyle(bsClear);
    c_->Ellipse(x_ + l, y_ + t, x_ + r, y_ + b);
  }
  void Disc(int l, int t, int r, int b) {
    c_->Pen()->SetStyle(psSolid);
    c_->Pen()->SetWidth(1);
    c_->Pen()->SetColor(colours_.ink);
    c_->Brush()->SetStyle(bsSolid);
    c_->Brush()->SetColor(colours_.ink);
    c_->Ellipse(x_ + l, y_ + t, x_ + r, y_ + b);
  }
  void Box(int l, int t, int r, int b, TColor colour) {
    c_->Brush()->SetStyle(bsSolid);
    c_->Brush()->SetColor(colour);
    c_->FillRect(RECT{x_ + l, y_ + t, x_ + r, y_ + b});
  }
  // Pixels by rows from (x, y): each 'X' is one.
  void Pixels(int x, int y, const std::vector<const char*>& rows, TColor colour) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int i = 0; rows[r][i] != '\0'; ++i)
        if (rows[r][i] == 'X') c_->SetPixel(x_ + x + i, y_ + y + static_cast<int>(r), colour);
  }

  TCanvas* c_;
  int x_;
  int y_;
  TKindInk colours_;
};

TKindInk KindInk(TBitBtnKind kind) {
  switch (kind) {
    case bkOK:
    case bkYes:
    case bkAll:
    case bkRetry:
      return {RGB(0, 128, 0), clWhite};
    case bkCancel:
    case bkNo:
    case bkAbort:
      return {RGB(192, 0, 0), clWhite};
    case bkHelp:
    case bkIgnore:
      return {RGB(0, 0, 192), clWhite};
    case bkClose:
      return {RGB(0, 96, 96), RGB(255, 208, 0)};
    case bkCustom:
      break;
  }
  return {clBlack, clWhite};
}

std::unique_ptr<TBitmap> KindGlyph(TBitBtnKind kind) {
  const int size = kKindGlyphSize;
  auto strip = std::make_unique<TBitmap>(2 * size, size);
  TCanvas* c = strip->Canvas();
  c->Brush()->SetColor(kKindSeeThrough);
  c->FillRect(RECT{0, 0, 2 * size, size});
  // Each image stays inside its own square.
  auto paint = [c, kind](int image, int dx, int dy, const TKindInk& ink) {
    // The clip stops the copy shifted by one pixel from spilling out of its square. It has to be
    // reset afterwards, since intersecting can only narrow it for the next image.
    c->IntersectClipRect(RECT{image * size, 0, image * size + size, size});
    TKindPainter(c, image * size + dx, dy, ink).Draw(kind);
    c->ResetClipRect();
  };
  paint(0, 0, 0, KindInk(kind));
  const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
  // The light copy uses one colour for ink and mark, so it is a plain silhouette. It must come
  // before the dark one, which then covers all but its lower right edge.
  paint(1, 1, 1, TKindInk{light, light});
  paint(1, 0, 0, TKindInk{dark, light});
  strip->SetTransparentColor(kKindSeeThrough);
  return strip;
}

}  // namespace

void TSpeedButton::Paint() {
  TCanvas* c = Canvas();
  const bool down = Down() || pressed_;
  RECT r = ClientRect();
  // A flat button at rest has no edges, and a transparent one fills nothing, so what lies behind
  // it stays visible.
  if (Flat && !down) {
    if (!Transparent) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(Color());
      c->FillRect(r);
    }
  } else {
    r = DrawButtonFace(c, r, down, false, false);
  }
  // Must precede the call below, which measures the caption with the canvas font.
  c->SetFont(Font());
  DrawButtonGlyphAndText(c, r, glyph_.get(), NumGlyphs, Caption(), Layout, Margin, Spacing, Enabled(), down);
}

void TBitBtn::PaintWindow(TCanvas* c) {
  const RECT r = DrawButtonFace(c, ClientRect(), false, Default || Focused(), false);
  c->SetFont(Font());
  // A glyph of the button's own, else its kind's.
  std::unique_ptr<TBitmap> standard;
  // The strip lives until the end of this paint. It always holds two images, so 2 is passed
  // instead of NumGlyphs, which describes the button's own glyph.
  if (glyph_->Empty() && kind_ != bkCustom) standard = KindGlyph(kind_);
  if (standard)
    DrawButtonGlyphAndText(c, r, standard.get(), 2, Caption(), Layout, Margin, Spacing, Enabled(), false);
  else
    DrawButtonGlyphAndText(c, r, glyph_.get(), NumGlyphs, Caption(), Layout, Margin, Spacing, Enabled(), false);
  if (Focused()) c->DrawFocusRect(RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
}
