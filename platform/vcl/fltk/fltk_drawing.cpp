// The model's picture in the windows: each form's and pop-up's window
// shows the model's painting of it; of a form's, only the parts that changed
// are put again; the focused control's caret blinks over it while the user
// works, then shows steady; a paint handler's error is shown once the turn
// is over.
#include <FL/Fl.H>
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"

namespace vclfltk_internal {

std::vector<unsigned char> BitmapRgb(TBitmap* bitmap, int* width, int* height) {
  cairo_surface_t* s = bitmap->Surface();
  cairo_surface_flush(s);
  const int bw = cairo_image_surface_get_width(s);
  const int bh = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(bw) * bh * 3);
  for (int y = 0; y < bh; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * bw * 3;
    for (int x = 0; x < bw; ++x) {
      out[3 * x] = static_cast<unsigned char>(row[x] >> 16);
      out[3 * x + 1] = static_cast<unsigned char>(row[x] >> 8);
      out[3 * x + 2] = static_cast<unsigned char>(row[x]);
    }
  }
  *width = bw;
  *height = bh;
  return rgb;
}

// The model's picture of a control; null when a paint handler raised (the
// window keeps the picture it had, and the error is shown after the turn).
std::unique_ptr<TBitmap> PaintOrNote(TControl* control) {
  try {
    return PaintControlImage(control);
  } catch (...) {
    if (!State().paint_error) State().paint_error = std::current_exception();
    return nullptr;
  }
}

// The error of a paint handler, shown as the message loop shows a
// handler's; a paint that keeps failing shows it once, until the pictures
// paint again.
void ShowPaintError() {
  MirrorState& s = State();
  if (!s.paint_error) return;
  const std::exception_ptr error = std::exchange(s.paint_error, nullptr);
  if (s.paint_error_shown) return;
  s.paint_error_shown = true;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
}

void FormWindow::draw() {
  if (frame_w_ <= 0) Render();
  const bool caret = damaged_.Draw(*this, rgb_.empty() ? nullptr : rgb_.data(), frame_w_, frame_h_, caret_);
  if (caret && State().blink.Shown()) DrawCaret();
  drop_.Draw();
}

void FormWindow::Render() {
  std::unique_ptr<TBitmap> bmp = PaintOrNote(form_);
  if (!bmp) return;
  int bw = 0;
  int bh = 0;
  std::vector<unsigned char> rgb = BitmapRgb(bmp.get(), &bw, &bh);
  const RECT caret = FindCaret();
  const bool caret_moved = std::memcmp(&caret, &caret_, sizeof caret) != 0;
  if (caret_moved) {
    damaged_.Add(*this, caret_);
    caret_ = caret;
    damaged_.Add(*this, caret_);
    WakeCaret();  // a caret that moves shows at once
  }
  const RECT list_was = drop_.Area();
  if (drop_.Follow(form_, bw, bh)) {
    damaged_.Add(*this, list_was);
    damaged_.Add(*this, drop_.Area());
  }
  damaged_.Take(*this, rgb_, frame_w_, frame_h_, std::move(rgb), bw, bh);
}

void TDamagedParts::Add(Fl_Window& window, const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top || !window.shown()) return;
  for (const RECT& held : rects_)
    if (held.left <= r.left && r.right <= held.right && held.top <= r.top && r.bottom <= held.bottom) return;
  rects_.push_back(r);
  window.damage(FL_DAMAGE_USER1, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TDamagedParts::Take(Fl_Window& window, std::vector<unsigned char>& shown, int& width, int& height,
                         std::vector<unsigned char> next, int nextWidth, int nextHeight) {
  if (nextWidth != width || nextHeight != height || shown.empty()) {
    shown = std::move(next);
    width = nextWidth;
    height = nextHeight;
    window.redraw();
    return;
  }
  for (const RECT& r : ChangedRects(shown.data(), next.data(), width, height)) Add(window, r);
  shown = std::move(next);
}

bool TDamagedParts::Draw(Fl_Window& window, const unsigned char* rgb, int width, int height, const RECT& over) {
  const bool whole = (window.damage() & FL_DAMAGE_ALL) != 0 || rects_.empty();
  bool met = whole;
  if (whole) {
    DrawFrame(rgb, width, height, window.w(), window.h());
  } else {
    for (const RECT& r : rects_) {
      DrawFramePart(rgb, width, height, r.left, r.top, r.right, r.bottom);
      met = met || (r.left < over.right && over.left < r.right && r.top < over.bottom && over.top < r.bottom);
    }
  }
  rects_.clear();
  return met;
}

RECT FormWindow::FindCaret() const {
  if (!form_->Active()) return RECT{0, 0, 0, 0};
  TWinControl* focused = form_->FocusedControl();
  RECT r{0, 0, 0, 0};
  if (focused == nullptr || focused == form_ || !focused->CaretRect(r)) return RECT{0, 0, 0, 0};
  const POINT at = OriginInForm(focused);
  return RECT{r.left + at.x, r.top + at.y, r.right + at.x, r.bottom + at.y};
}

void FormWindow::DrawCaret() const {
  if (caret_.right <= caret_.left || rgb_.empty()) return;
  DrawInverted(rgb_.data(), frame_w_, frame_h_, caret_.left, caret_.top, caret_.right, caret_.bottom);
}

void PopupWindow::draw() { damaged_.Draw(*this, rgb_.empty() ? nullptr : rgb_.data(), frame_w_, frame_h_, RECT{}); }

void PopupWindow::Render() {
  std::unique_ptr<TBitmap> bmp = PaintOrNote(popup_);
  if (!bmp) return;
  int bw = 0;
  int bh = 0;
  std::vector<unsigned char> rgb = BitmapRgb(bmp.get(), &bw, &bh);
  damaged_.Take(*this, rgb_, frame_w_, frame_h_, std::move(rgb), bw, bh);
}

namespace {

// Every window that shows a caret draws its place again.
void DamageCarets() {
  for (auto& [form, window] : Windows())
    if (window->shown() && window->Caret().right > window->Caret().left) window->DamageCaret();
}

}  // namespace

void Blink(void*) {
  if (State().blink.Tick(TIdleClock::now())) DamageCarets();
  if (State().blink.Blinking()) Fl::repeat_timeout(kCaretBlinkSeconds, Blink);
}

void WakeCaret() {
  MirrorState& s = State();
  const bool hidden = !s.blink.Shown();
  s.blink.Wake(TIdleClock::now());
  if (hidden) DamageCarets();
  if (s.installed && !Fl::has_timeout(Blink)) Fl::add_timeout(kCaretBlinkSeconds, Blink);
}

}  // namespace vclfltk_internal
