// The standard controls' common parts: the clipboard, accelerator captions,
// the painting that the controls of the other units share, the group box and
// the label. Edits, memos and combo boxes are in stdedits.cpp, buttons, check
// boxes and radio buttons in stdbuttons.cpp, list boxes in stdlists.cpp.
#include "platform/vcl/stdctrls.h"

#include <numeric>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/internal.h"

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

std::string StripAccelChars(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// ----------------------------------------------------------- shared painting

namespace vcl_internal {

void SunkenBorder(TCanvas* c, RECT& r) {
  Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
  Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
}

void Fill(TCanvas* c, const RECT& r, TColor color) {
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color);
  c->FillRect(r);
}

void DrawCaption(TCanvas* c, const TControl* control, RECT r, UINT format) {
  c->SetFont(control->Font());
  if (!control->Enabled()) {
    c->Font()->SetColor(clBtnHighlight);
    RECT shifted{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    c->Brush()->SetStyle(bsClear);
    c->DrawText(control->Caption(), shifted, format);
    c->Font()->SetColor(clBtnShadow);
  }
  c->Brush()->SetStyle(bsClear);
  c->DrawText(control->Caption(), r, format);
}

void MultiplyScale(int& num, int& den, int m, int d) {
  if (m <= 0 || d <= 0) return;
  const long long n = static_cast<long long>(num) * m;
  const long long q = static_cast<long long>(den) * d;
  const long long g = std::gcd(n, q);
  num = static_cast<int>(n / g);
  den = static_cast<int>(q / g);
}

}  // namespace vcl_internal

using vcl_internal::DrawCaption;
using vcl_internal::Fill;
using vcl_internal::SunkenBorder;

// ------------------------------------------------------------------ TGroupBox

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 105); }

// --------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 17); }

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::TextChanged() { AdjustBounds(); }

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!AutoSize || ComponentState().Contains(csLoading)) return;
  TCanvas measure;
  measure.SetFont(Font());
  RECT r{0, 0, WordWrap ? Width() : 0, 0};
  UINT format = DT_CALCRECT | DT_EXPANDTABS;
  if (WordWrap) format |= DT_WORDBREAK;
  if (!ShowAccelChar) format |= DT_NOPREFIX;
  const std::string text = Caption().empty() ? std::string(" ") : Caption();
  measure.DrawText(text, r, format);
  const int width = WordWrap ? Width() : r.right - r.left;
  const int height = r.bottom - r.top;
  const int left = Alignment == taRightJustify && !WordWrap ? Left() + Width() - width : Left();
  SetBounds(left, Top(), width, height);
}

bool TLabel::DialogChar(char key) {
  if (FocusControl == nullptr || !ShowAccelChar || !IsAccel(key, Caption()) || !FocusControl->CanFocus()) return false;
  FocusControl->SetFocus();
  return true;
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == FocusControl) FocusControl = nullptr;
}

// ------------------------------------------------------------------ painting

void TGroupBox::Paint() {
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const int h = c->TextHeight("W");
  Fill(c, ClientRect(), Color());
  RECT frame{0, h / 2, Width(), Height()};
  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetColor(clBtnHighlight);
  c->Rectangle(RECT{frame.left + 1, frame.top + 1, frame.right, frame.bottom});
  c->Pen()->SetColor(clBtnShadow);
  c->Rectangle(RECT{frame.left, frame.top, frame.right - 1, frame.bottom - 1});
  if (Caption().empty()) return;
  const std::string text = StripAccelChars(Caption());
  RECT tr{8, 0, 8 + c->TextWidth(text) + 2, h};
  Fill(c, tr, Color());
  tr.left += 1;
  DrawCaption(c, this, tr, DT_LEFT | DT_SINGLELINE);
}

void TLabel::Paint() {
  TCanvas* c = Canvas();
  if (!Transparent) Fill(c, ClientRect(), Color());
  UINT format = DT_EXPANDTABS;
  if (WordWrap) format |= DT_WORDBREAK;
  if (!ShowAccelChar) format |= DT_NOPREFIX;
  if (Alignment == taRightJustify) format |= DT_RIGHT;
  if (Alignment == taCenter) format |= DT_CENTER;
  RECT r = ClientRect();
  if (Layout != tlTop) {
    // Vertical placement: measure first.
    TCanvas measure;
    measure.SetFont(Font());
    RECT m = r;
    measure.DrawText(Caption(), m, format | DT_CALCRECT);
    const int h = m.bottom - m.top;
    if (Layout == tlCenter)
      r.top = (Height() - h) / 2;
    else
      r.top = Height() - h;
  }
  DrawCaption(c, this, r, format);
}
