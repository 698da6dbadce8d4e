// The model's picture in the windows: each form's and pop-up's window
// shows the model's painting of it, drawn again when the model may have
// changed; the focused control's caret blinks over it; a paint handler's
// error is shown once the turn is over.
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
  DrawFrame(rgb_.empty() ? nullptr : rgb_.data(), frame_w_, frame_h_, w(), h());
  if (State().caret_on) DrawCaret();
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
    caret_ = caret;
    State().caret_on = true;  // a caret that moves shows at once
  }
  const bool list_changed = drop_.Follow(form_, bw, bh);
  if (bw == frame_w_ && bh == frame_h_ && rgb == rgb_) {
    if (caret_moved || list_changed) redraw();
    return;
  }
  rgb_ = std::move(rgb);
  frame_w_ = bw;
  frame_h_ = bh;
  redraw();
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

void PopupWindow::draw() { DrawFrame(rgb_.empty() ? nullptr : rgb_.data(), frame_w_, frame_h_, w(), h()); }

void PopupWindow::Render() {
  std::unique_ptr<TBitmap> bmp = PaintOrNote(popup_);
  if (!bmp) return;
  int bw = 0;
  int bh = 0;
  std::vector<unsigned char> rgb = BitmapRgb(bmp.get(), &bw, &bh);
  if (bw == frame_w_ && bh == frame_h_ && rgb == rgb_) return;
  rgb_ = std::move(rgb);
  frame_w_ = bw;
  frame_h_ = bh;
  redraw();
}

// The caret blinks: every window that shows one draws it again.
void Blink(void*) {
  State().caret_on = !State().caret_on;
  for (auto& [form, window] : Windows())
    if (window->shown() && window->Caret().right > window->Caret().left) window->redraw();
  Fl::repeat_timeout(kCaretBlinkSeconds, Blink);
}

}  // namespace vclfltk_internal
