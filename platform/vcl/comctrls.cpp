#include "platform/vcl/comctrls.h"

#include <algorithm>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"

// ------------------------------------------------------------ TTextAttributes

TCharFormat TTextAttributes::Get() const {
  if (!selection_) return edit_->default_;
  if (edit_->SelLength() == 0) return edit_->insert_;
  return edit_->CharFormat(edit_->SelStart());
}

template <class F>
void TTextAttributes::Apply(F change) {
  if (!selection_) {
    // The default format applies to the whole text.
    change(edit_->default_);
    for (auto& f : edit_->formats_) change(f);
    change(edit_->insert_);
  } else if (edit_->SelLength() == 0) {
    change(edit_->insert_);
  } else {
    const int end = edit_->SelStart() + edit_->SelLength();
    for (int i = edit_->SelStart(); i < end && i < static_cast<int>(edit_->formats_.size()); ++i)
      change(edit_->formats_[static_cast<std::size_t>(i)]);
  }
  edit_->Invalidate();
}

void TTextAttributes::SetColor(TColor color) {
  Apply([color](TCharFormat& f) { f.Color = color; });
}
void TTextAttributes::SetStyle(TFontStyles style) {
  Apply([style](TCharFormat& f) { f.Style = style; });
}
void TTextAttributes::SetName(const std::string& name) {
  Apply([name](TCharFormat& f) { f.Name = name; });
}
void TTextAttributes::SetSize(int size) {
  Apply([size](TCharFormat& f) { f.Size = size; });
}

void TTextAttributes::Assign(TPersistent* source) {
  if (auto* a = dynamic_cast<TTextAttributes*>(source)) {
    const TCharFormat f = a->Get();
    Apply([f](TCharFormat& t) { t = f; });
    return;
  }
  if (auto* font = dynamic_cast<TFont*>(source)) {
    TCharFormat f;
    f.Color = font->Color();
    f.Style = font->Style();
    f.Name = font->Name();
    f.Size = font->Size();
    Apply([f](TCharFormat& t) { t = f; });
    return;
  }
  TPersistent::Assign(source);
}

// ------------------------------------------------------------ TCustomRichEdit

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner),
      sel_attributes_(std::make_unique<TTextAttributes>(this, true)),
      def_attributes_(std::make_unique<TTextAttributes>(this, false)) {
  default_.Name = Font()->Name();
  default_.Size = Font()->Size();
  insert_ = default_;
}

TCustomRichEdit::~TCustomRichEdit() = default;

void TCustomRichEdit::ChangeScale(int m, int d) {
  if (m == d) return;
  vcl_internal::MultiplyScale(scale_num_, scale_den_, m, d);
  TCustomMemo::ChangeScale(m, d);
}

void TCustomRichEdit::DrawnFont(const TCharFormat& format, TFont* font) const {
  font->SetName(format.Name);
  font->SetHeight(-MulDiv(MulDiv(format.Size, font->PixelsPerInch, 72), scale_num_, scale_den_));
  font->SetStyle(format.Style);
}

TCharFormat TCustomRichEdit::CharFormat(int index) const {
  if (index < 0 || index >= static_cast<int>(formats_.size())) return default_;
  return formats_[static_cast<std::size_t>(index)];
}

void TCustomRichEdit::TextChanged() {
  // Characters kept keep their format; new ones take the format of typing.
  const std::string& now = Text();
  std::size_t prefix = 0;
  while (prefix < now.size() && prefix < previous_.size() && now[prefix] == previous_[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < now.size() - prefix && suffix < previous_.size() - prefix &&
         now[now.size() - 1 - suffix] == previous_[previous_.size() - 1 - suffix])
    ++suffix;
  std::vector<TCharFormat> formats(formats_.begin(), formats_.begin() + static_cast<std::ptrdiff_t>(prefix));
  const TCharFormat fresh = user_edit_ ? insert_ : default_;
  formats.insert(formats.end(), now.size() - prefix - suffix, fresh);
  formats.insert(formats.end(), formats_.end() - static_cast<std::ptrdiff_t>(suffix), formats_.end());
  formats_ = std::move(formats);
  previous_ = now;
  if (!user_edit_) insert_ = default_;
  TCustomMemo::TextChanged();
}

int TCustomRichEdit::FindText(const std::string& text, int start, int length) const {
  if (text.empty() || start < 0) return -1;
  const std::string hay = AnsiUpperCase(Text());
  const std::string needle = AnsiUpperCase(text);
  const std::size_t pos = hay.find(needle, static_cast<std::size_t>(start));
  if (pos == std::string::npos || static_cast<int>(pos + needle.size()) > start + length) return -1;
  return static_cast<int>(pos);
}

// -------------------------------------------------------------------- TTabSet

TTabSet::TTabSet(TComponent* owner) : TCustomControl(owner), tabs_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 185, 21);
  tabs_->OnChange = TNotifyEvent([this](TObject*) {
    if (tab_index_ >= tabs_->Count()) tab_index_ = tabs_->Count() - 1;
    Invalidate();
  });
}

TTabSet::~TTabSet() = default;

void TTabSet::SetTabIndex(int index) {
  if (index < -1 || index >= tabs_->Count() || index == tab_index_) return;
  if (!ComponentState().Contains(csLoading) && OnChange) {
    bool allow = true;
    OnChange(this, index, allow);
    if (!allow) return;
  }
  tab_index_ = index;
  Invalidate();
}

RECT TTabSet::ItemRect(int index) const {
  if (index < FirstIndex || index >= tabs_->Count()) return RECT{0, 0, 0, 0};
  TCanvas measure;
  measure.SetFont(Font());
  int x = StartMargin;
  for (int i = FirstIndex; i <= index; ++i) {
    const int w = measure.TextWidth(StripAccelChars(tabs_->Strings(i))) + 18;
    if (i == index) return RECT{x, 0, x + w, TabHeight};
    x += w;
  }
  return RECT{0, 0, 0, 0};
}

int TTabSet::ItemAtPos(POINT pos) const {
  for (int i = FirstIndex; i < tabs_->Count(); ++i) {
    const RECT r = ItemRect(i);
    if (pos.x >= r.left && pos.x < r.right && pos.y >= 0 && pos.y < Height()) return i;
  }
  return -1;
}

void TTabSet::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    const int i = ItemAtPos(POINT{x, y});
    if (i >= 0) SetTabIndex(i);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

// ---------------------------------------------------------------- THintWindow

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  SetParentColor(false);
  SetColor(clInfoBk);
  SetVisible(false);
}

std::vector<std::string>& THintWindow::Shown() {
  static std::vector<std::string> shown;
  return shown;
}

RECT THintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
  TCanvas measure;
  measure.SetFont(Font());
  RECT r{0, 0, maxWidth, 0};
  measure.DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.right += 6;
  r.bottom += 2;
  return r;
}

void THintWindow::ActivateHint(RECT rect, const std::string& hint) {
  rect_ = rect;
  SetCaption(hint);
  SetBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  active_ = true;
  SetVisible(true);
  Shown().push_back(hint);
}

void THintWindow::ReleaseHandle() {
  active_ = false;
  SetVisible(false);
}

// ------------------------------------------------------------------ painting

void TCustomRichEdit::PaintWindow(TCanvas* c) {
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) {
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  c->IntersectClipRect(r);
  const bool show_sel = Focused() || !HideSelection;
  const int sel_from = show_sel ? SelStart() : 0;
  const int sel_to = show_sel ? SelStart() + SelLength() : 0;
  const std::string& t = Text();
  int x = r.left + 2;
  int y = r.top + 1;
  int line_height = 0;
  auto font_for = [&](const TCharFormat& f) { DrawnFont(f, c->Font()); };
  text_bounds_ = RECT{0, 0, 0, 0};
  auto note = [this](const RECT& drawn) {
    if (text_bounds_.right <= text_bounds_.left) {
      text_bounds_ = drawn;
      return;
    }
    text_bounds_.left = std::min(text_bounds_.left, drawn.left);
    text_bounds_.top = std::min(text_bounds_.top, drawn.top);
    text_bounds_.right = std::max(text_bounds_.right, drawn.right);
    text_bounds_.bottom = std::max(text_bounds_.bottom, drawn.bottom);
  };
  std::size_t i = 0;
  while (i < t.size()) {
    if (t[i] == '\r' || t[i] == '\n') {
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      ++i;
      font_for(default_);
      y += std::max(line_height, c->TextHeight("W"));
      line_height = 0;
      x = r.left + 2;
      continue;
    }
    // A run of characters with one format and one selection state.
    const TCharFormat f = CharFormat(static_cast<int>(i));
    const bool selected = static_cast<int>(i) >= sel_from && static_cast<int>(i) < sel_to;
    std::size_t j = i + 1;
    while (j < t.size() && t[j] != '\r' && t[j] != '\n' && CharFormat(static_cast<int>(j)) == f &&
           (static_cast<int>(j) >= sel_from && static_cast<int>(j) < sel_to) == selected)
      ++j;
    const std::string run = t.substr(i, j - i);
    font_for(f);
    const int w = c->TextWidth(run);
    const int h = c->TextHeight("W");
    if (selected) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clHighlight);
      c->FillRect(RECT{x, y, x + w, y + h});
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(selected ? clHighlightText : f.Color);
    c->TextOut(x, y, run);
    note(RECT{x, y, x + w, y + h});
    x += w;
    line_height = std::max(line_height, h);
    i = j;
  }
  c->ResetClipRect();
}

void TTabSet::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(BackgroundColor);
  c->FillRect(ClientRect());
  // The line along the top that the selected tab breaks.
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->MoveTo(0, 0);
  c->LineTo(Width(), 0);
  c->SetFont(Font());
  for (int i = FirstIndex; i < tabs_->Count(); ++i) {
    const RECT r = ItemRect(i);
    if (r.left >= Width() - EndMargin) break;
    const bool selected = i == tab_index_;
    c->Brush()->SetColor(selected ? SelectedColor : UnselectedColor);
    c->Pen()->SetColor(clBlack);
    c->Polygon({POINT{r.left, selected ? 0 : 1}, POINT{r.left + 5, r.bottom - 1}, POINT{r.right - 5, r.bottom - 1},
                POINT{r.right, selected ? 0 : 1}});
    if (selected) {
      c->Pen()->SetColor(SelectedColor);
      c->MoveTo(r.left + 1, 0);
      c->LineTo(r.right, 0);
    }
    RECT tr{r.left, r.top + 1, r.right, r.bottom};
    c->Brush()->SetStyle(bsClear);
    c->DrawText(tabs_->Strings(i), tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    c->Brush()->SetStyle(bsSolid);
  }
}

void THintWindow::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->Brush()->SetColor(clBlack);
  c->FrameRect(ClientRect());
  c->SetFont(Font());
  c->Font()->SetColor(clInfoText);
  RECT r{2, 1, Width() - 2, Height() - 1};
  c->Brush()->SetStyle(bsClear);
  c->DrawText(Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}
