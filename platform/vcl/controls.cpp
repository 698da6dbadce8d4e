// TControl: bounds, visibility, parent, colour, font and hints, messages
// and the mouse; the pop-ups that show; and a control's picture, painted
// with its children. TWinControl is in wincontrol.cpp.
#include "platform/vcl/controls.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

namespace vcl_internal {

// Every pop-up, in the order they last began to show.
std::vector<TWinControl*>& Popups() {
  static std::vector<TWinControl*> popups;
  return popups;
}

}  // namespace vcl_internal

using vcl_internal::Popups;

std::vector<TWinControl*> ShownPopups() {
  std::vector<TWinControl*> shown;
  for (TWinControl* p : Popups())
    if (p->Showing()) shown.push_back(p);
  return shown;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0 || (keyData & KF_HEADLESS_SHIFT) != 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0 || (keyData & KF_HEADLESS_CONTROL) != 0) s.Include(ssCtrl);
  if ((keyData & KF_ALTDOWN_BIT) != 0) s.Include(ssAlt);
  return s;
}

// ----------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  font_->PixelsPerInch = Screen != nullptr ? Screen->PixelsPerInch : 96;
  font_->OnChange = TNotifyEvent([this](TObject*) { FontChanged(); });
}

TControl::~TControl() {
  // A windowed control gives up the focus in its own destructor: here it is
  // no longer one.
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
}

POINT TControl::ClientToScreen(const POINT& point) const {
  POINT p = point;
  const TControl* top = this;
  for (const TControl* c = this; c != nullptr; c = c->Parent()) {
    p.x += c->Left();
    p.y += c->Top();
    top = c;
  }
  // A form's frame is as wide on the left, the right and the bottom; its
  // caption adds to the top.
  if (const auto* form = dynamic_cast<const TCustomForm*>(top)) {
    const int side = std::max(0, (form->Width() - form->BareClientWidth()) / 2);
    p.x += side;
    p.y += std::max(0, form->Height() - form->BareClientHeight() - side);
  }
  return p;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if ((width != width_ || height != height_) && !CanResize(width, height)) {
    width = width_;
    height = height_;
  }
  const bool moved = left != left_ || top != top_;
  const bool sized = width != width_ || height != height_;
  if (!moved && !sized) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    if (sized) win->Perform(WM_SIZE, 0, static_cast<LPARAM>((ClientHeight() << 16) | (ClientWidth() & 0xFFFF)));
    if (moved) win->Perform(WM_MOVE, 0, static_cast<LPARAM>((top << 16) | (left & 0xFFFF)));
  } else if (sized) {
    Resize();
  }
  if (align_ != alNone) RequestAlign();
}

bool TControl::CanResize(int& width, int& height) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, width, height, resize);
  return resize;
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::RequestAlign() {
  if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  RequestAlign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible) {
    if (TCustomForm* form = GetParentForm(); form != nullptr && form != this) {
      if (auto* self = dynamic_cast<TWinControl*>(this)) form->DefocusControl(self, false);
    }
  }
  UpdateShowing();
  if (align_ != alNone) RequestAlign();
}

void TControl::Show() { SetVisible(true); }
void TControl::Hide() { SetVisible(false); }

void TControl::UpdateShowing() {
  bool showing = visible_;
  auto* win = dynamic_cast<TWinControl*>(this);
  if (parent_ != nullptr) {
    showing = showing && parent_->showing_;
  } else if (dynamic_cast<TCustomForm*>(this) == nullptr && (win == nullptr || !win->popup_)) {
    showing = false;  // a control without a parent is on no screen
  }
  if (showing != showing_) {
    showing_ = showing;
    if (showing && win != nullptr && win->popup_) {
      // Shown last, it lies above the others.
      auto& popups = Popups();
      popups.erase(std::remove(popups.begin(), popups.end(), win), popups.end());
      popups.push_back(win);
    }
    ShowingChanged();
  }
  if (win != nullptr) {
    const std::vector<TControl*> children = win->controls_;
    for (TControl* c : children) c->UpdateShowing();
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    if (TCustomForm* form = GetParentForm(); form != nullptr && form != this) {
      if (auto* self = dynamic_cast<TWinControl*>(this)) form->DefocusControl(self, false);
    }
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (const auto* win = dynamic_cast<const TWinControl*>(this); parent != nullptr && win != nullptr && win->popup_)
    throw EInvalidOperation("A pop-up has no parent");
  if (parent_ != nullptr) {
    if (TCustomForm* form = GetParentForm()) {
      if (auto* self = dynamic_cast<TWinControl*>(this)) form->DefocusControl(self, true);
    }
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
    if (parent_font_) ParentFontChanged();
    if (parent_color_) ParentColorChanged();
    if (parent_show_hint_) ParentShowHintChanged();
  }
  UpdateShowing();
  if (align_ != alNone) RequestAlign();
}

void TControl::SetColor(TColor color) {
  parent_color_ = false;
  color_ = color;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (TControl* c : win->controls_)
      if (c->parent_color_) c->ParentColorChanged();
  }
}

void TControl::SetParentColor(bool v) {
  parent_color_ = v;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (parent_ == nullptr) return;
  color_ = parent_->color_;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (TControl* c : win->controls_)
      if (c->parent_color_) c->ParentColorChanged();
  }
}

void TControl::SetParentFont(bool v) {
  parent_font_ = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (parent_ == nullptr) return;
  font_from_parent_ = true;
  font_->Assign(parent_->font_.get());
  font_from_parent_ = false;
  parent_font_ = true;
}

void TControl::FontChanged() {
  if (!font_from_parent_) parent_font_ = false;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (TControl* c : win->controls_)
      if (c->parent_font_) c->ParentFontChanged();
  }
}

void TControl::SetShowHint(bool v) {
  show_hint_ = v;
  parent_show_hint_ = false;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (TControl* c : win->controls_)
      if (c->parent_show_hint_) c->ParentShowHintChanged();
  }
}

void TControl::SetParentShowHint(bool v) {
  parent_show_hint_ = v;
  if (v) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (parent_ == nullptr) return;
  show_hint_ = parent_->show_hint_;
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (TControl* c : win->controls_)
      if (c->parent_show_hint_) c->ParentShowHintChanged();
  }
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

TCustomForm* TControl::GetParentForm() const {
  const TControl* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

bool TControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c != nullptr; c = c->parent_)
    if (c == this) return true;
  return false;
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage m{msg, wParam, lParam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const int x = static_cast<short>(message.LParam & 0xFFFF);
      const int y = static_cast<short>((message.LParam >> 16) & 0xFFFF);
      const TMouseButton b = (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP) ? mbLeft : mbRight;
      TShiftState shift = KeyDataToShiftState(0);
      if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_RBUTTONDOWN) {
        MouseDown(b, shift, x, y);
      } else {
        MouseUp(b, shift, x, y);
      }
      break;
    }
    case WM_LBUTTONDBLCLK: {
      // The second press of a double click: the double-click event, then a
      // press, which clicks on release only for the controls that count a
      // double click as two clicks (buttons).
      if (OnDblClick) OnDblClick(this);
      MouseDown(mbLeft, KeyDataToShiftState(0), static_cast<short>(message.LParam & 0xFFFF),
                static_cast<short>((message.LParam >> 16) & 0xFFFF));
      if (!ClicksOnDoubleClick()) click_pending_ = false;
      break;
    }
    case WM_MOUSEMOVE:
      MouseMove(KeyDataToShiftState(0), static_cast<short>(message.LParam & 0xFFFF),
                static_cast<short>((message.LParam >> 16) & 0xFFFF));
      break;
    default:
      break;
  }
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  const auto it = handlers_.find(message.Msg);
  if (it != handlers_.end()) {
    TMessageHandler h = it->second;  // the handler may replace itself
    h(message);
    return;
  }
  DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::SetMessageHandler(UINT msg, TMessageHandler handler) {
  if (handler) {
    handlers_[msg] = std::move(handler);
  } else {
    handlers_.erase(msg);
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!enabled_) return;
  if (button == mbLeft) {
    if (auto* win = dynamic_cast<TWinControl*>(this); win != nullptr && win->TabStop && win->CanFocus()) {
      const bool had_focus = win->Focused();
      win->SetFocus();
      // An exit handler that keeps the focus elsewhere cancels the click.
      if (!win->Focused()) return;
      // Clicked, it comes into view as when it takes the focus by the keys,
      // also when it had the focus already (a control that a page gave the
      // focus and left partly out of view).
      if (had_focus)
        for (TWinControl* p = win->Parent(); p != nullptr; p = p->Parent())
          if (auto* scrolling = dynamic_cast<TScrollingWinControl*>(p)) scrolling->ScrollInView(win);
    }
    click_pending_ = true;
  }
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!enabled_) return;
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  if (button == mbLeft && click_pending_) {
    click_pending_ = false;
    Click();
  }
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::ChangeScale(int m, int d) {
  if (m == d) return;
  const int x = MulDiv(left_, m, d);
  const int y = MulDiv(top_, m, d);
  const int w = MulDiv(left_ + width_, m, d) - x;
  const int h = MulDiv(top_ + height_, m, d) - y;
  SetBounds(x, y, w, h);
  if (!parent_font_) font_->SetHeight(MulDiv(font_->Height(), m, d));
}

void TControl::ScaleBy(int m, int d) {
  if (m == d) return;
  SetBounds(left_, top_, MulDiv(width_, m, d), MulDiv(height_, m, d));
  if (!parent_font_) font_->SetHeight(MulDiv(font_->Height(), m, d));
}

void TControl::BringToFront() {
  if (parent_ == nullptr) return;
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
}

void TControl::SendToBack() {
  if (parent_ == nullptr) return;
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
}

void TControl::Loaded() { TComponent::Loaded(); }

// ------------------------------------------------------------------ painting

void TGraphicControl::PaintWindow(TCanvas* canvas) {
  TCanvas* previous = canvas_;
  canvas_ = canvas;
  Paint();
  canvas_ = previous;
}

void TCustomControl::PaintWindow(TCanvas* canvas) {
  TCanvas* previous = canvas_;
  canvas_ = canvas;
  Paint();
  canvas_ = previous;
}

// ------------------------------------------------------------- the picture

namespace {

// A canvas over a rectangle of a bitmap canvas's picture, sharing its
// pixels: what is drawn on it lands in the picture, and nothing outside the
// rectangle. Null where the rectangle does not lie wholly inside the
// picture's clip or the canvas draws on no plain bitmap.
class TCanvasView {
 public:
  TCanvasView(TCanvas* on, const RECT& r) {
    cairo_surface_t* picture = on->CairoSurface();
    const TDeviceCaps& caps = on->DeviceCaps();
    const RECT clip = on->ClipRect();
    if (picture == nullptr || cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
        on->SurfaceScaleX() != 1.0 || on->SurfaceScaleY() != 1.0 || caps.PhysicalOffsetX != 0 ||
        caps.PhysicalOffsetY != 0 || r.left < clip.left || r.top < clip.top || r.right > clip.right ||
        r.bottom > clip.bottom || r.right > cairo_image_surface_get_width(picture) ||
        r.bottom > cairo_image_surface_get_height(picture))
      return;
    const cairo_format_t format = cairo_image_surface_get_format(picture);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return;
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    if (data == nullptr) return;
    const int stride = cairo_image_surface_get_stride(picture);
    surface_ = cairo_image_surface_create_for_data(data + r.top * stride + r.left * 4, format, r.right - r.left,
                                                   r.bottom - r.top, stride);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      surface_ = nullptr;
      return;
    }
    picture_ = cairo_surface_reference(picture);
    TDeviceCaps own = caps;
    own.HorzRes = own.PhysicalWidth = r.right - r.left;
    own.VertRes = own.PhysicalHeight = r.bottom - r.top;
    canvas_.Attach(surface_, own);
  }
  ~TCanvasView() {
    if (surface_ == nullptr) return;
    canvas_.Attach(nullptr, canvas_.DeviceCaps());
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
    cairo_surface_mark_dirty(picture_);
    cairo_surface_destroy(picture_);
  }
  TCanvasView(const TCanvasView&) = delete;
  TCanvasView& operator=(const TCanvasView&) = delete;

  TCanvas* Canvas() { return surface_ != nullptr ? &canvas_ : nullptr; }

 private:
  TCanvas canvas_;
  cairo_surface_t* surface_ = nullptr;
  cairo_surface_t* picture_ = nullptr;
};

// Set when a control painted straight onto the picture moved or changed size as it painted.
bool layout_moved = false;

void PaintTree(TControl* control, TCanvas* canvas) {
  auto* win = dynamic_cast<TWinControl*>(control);
  if (win != nullptr) {
    // A window paints its background first.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(control->Color());
    canvas->FillRect(RECT{0, 0, control->ClientWidth(), control->ClientHeight()});
  }
  auto* scrolling = dynamic_cast<TScrollingWinControl*>(control);
  control->PaintWindow(canvas);
  if (win == nullptr) return;
  // Controls without a window lie under the windowed ones.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < win->ControlCount(); ++i) {
      TControl* child = win->Controls(i);
      const bool windowed = dynamic_cast<TWinControl*>(child) != nullptr;
      if (windowed != (pass == 1) || !child->Visible() || child->Width() <= 0 || child->Height() <= 0) continue;
      const RECT at{child->Left(), child->Top(), child->Left() + child->Width(), child->Top() + child->Height()};
      if (TCanvasView view(canvas, at); view.Canvas() != nullptr) {
        // Wholly inside the picture: the child draws straight onto it.
        PaintTree(child, view.Canvas());
        if (const RECT now = child->BoundsRect(); std::memcmp(&now, &at, sizeof now) != 0) layout_moved = true;
        continue;
      }
      TBitmap layer(child->Width(), child->Height());
      // What lies below shows through where the child does not paint.
      layer.Canvas()->CopyRect(RECT{0, 0, child->Width(), child->Height()}, canvas, at);
      PaintTree(child, layer.Canvas());
      canvas->Draw(child->Left(), child->Top(), &layer);
    }
  }
  // The scroll bars lie over the children that reach under them.
  if (scrolling != nullptr) scrolling->PaintScrollBars(canvas);
}

}  // namespace

std::unique_ptr<TBitmap> PaintControlImage(TControl* control) {
  // A control that sizes itself as it paints (a label that fits its text)
  // has drawn where it no longer is: the picture is painted again, over the
  // layout as it now stands.
  std::unique_ptr<TBitmap> bmp;
  for (int pass = 0; pass < 3; ++pass) {
    // A scrolling control's picture holds its scroll bars.
    const auto* scrolling = dynamic_cast<const TScrollingWinControl*>(control);
    const int width = scrolling != nullptr ? scrolling->BareClientWidth() : control->ClientWidth();
    const int height = scrolling != nullptr ? scrolling->BareClientHeight() : control->ClientHeight();
    bmp = std::make_unique<TBitmap>(std::max(1, width), std::max(1, height));
    layout_moved = false;
    PaintTree(control, bmp->Canvas());
    if (!layout_moved) break;
  }
  return bmp;
}
