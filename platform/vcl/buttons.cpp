#include "platform/vcl/buttons.h"

#include <algorithm>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

// --------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 23, 22);
  glyph_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetDown(bool down) {
  if (group_index_ == 0) down = false;
  if (down == down_) return;
  if (down_ && !AllowAllUp) {
    // The last button down of a group stays down unless all may be up.
    bool other_down = false;
    if (Parent() != nullptr)
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        other_down = other_down || (b != nullptr && b != this && b->group_index_ == group_index_ && b->down_);
      }
    if (!other_down) return;
  }
  down_ = down;
  if (down && Parent() != nullptr) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
      if (b != nullptr && b != this && b->group_index_ == group_index_) b->down_ = false;
    }
  }
  Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) pressed_ = true;
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicked = button == mbLeft && pressed_ && click_pending_ && Enabled();
  pressed_ = false;
  click_pending_ = false;
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!clicked) return;
  if (group_index_ > 0) {
    if (!down_) {
      SetDown(true);
    } else if (AllowAllUp) {
      down_ = false;
      Invalidate();
    }
  }
  Click();
}

// -------------------------------------------------------------------- TBitBtn

namespace {

struct KindInfo {
  const char* caption;
  int modal_result;
};

const KindInfo& InfoOf(TBitBtnKind kind) {
  static const KindInfo table[] = {{"", 0},         {"OK", mrOk},           {"Cancel", mrCancel},
                                   {"&Help", 0},    {"&Yes", mrYes},        {"&No", mrNo},
                                   {"&Close", 0},   {"Abort", mrAbort},     {"&Retry", mrRetry},
                                   {"&Ignore", mrIgnore}, {"&All", mrAll}};
  return table[static_cast<int>(kind)];
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
  glyph_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  if (kind == bkCustom) return;
  Default = kind == bkOK || kind == bkYes;
  Cancel = kind == bkCancel || kind == bkNo;
  // A caption read from a form resource stays.
  if (!ComponentState().Contains(csLoading) || Caption().empty()) SetCaption(InfoOf(kind).caption);
  ModalResult = InfoOf(kind).modal_result;
}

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

void DrawButtonGlyphAndText(TCanvas* c, const RECT& area, TBitmap* glyph, int numGlyphs, const std::string& caption,
                            TButtonLayout layout, int margin, int spacing, bool enabled, bool down) {
  const int offset = down ? 1 : 0;
  const bool has_glyph = glyph != nullptr && !glyph->Empty();
  const int gw = has_glyph ? glyph->Width() / std::max(1, numGlyphs) : 0;
  const int gh = has_glyph ? glyph->Height() : 0;
  const std::string text = StripAccelChars(caption);
  const int tw = text.empty() ? 0 : c->TextWidth(text);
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
    part.SetTransparentColor(glyph->TransparentColor());
    c->Draw(area.left + gx + offset, area.top + gy + offset, &part);
  }
  if (!text.empty()) {
    c->Brush()->SetStyle(bsClear);
    RECT tr{area.left + tx + offset, area.top + ty + offset, area.left + tx + tw + offset, area.top + ty + th + offset};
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

void TSpeedButton::Paint() {
  TCanvas* c = Canvas();
  const bool down = down_ || pressed_;
  RECT r = ClientRect();
  if (Flat && !down) {
    if (!Transparent) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(Color());
      c->FillRect(r);
    }
  } else {
    r = DrawButtonFace(c, r, down, false, false);
  }
  c->SetFont(Font());
  DrawButtonGlyphAndText(c, r, glyph_.get(), NumGlyphs, Caption(), Layout, Margin, Spacing, Enabled(), down);
}

void TBitBtn::PaintWindow(TCanvas* c) {
  const RECT r = DrawButtonFace(c, ClientRect(), false, Default || Focused(), false);
  c->SetFont(Font());
  DrawButtonGlyphAndText(c, r, glyph_.get(), NumGlyphs, Caption(), Layout, Margin, Spacing, Enabled(), false);
  if (Focused()) c->DrawFocusRect(RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
}
