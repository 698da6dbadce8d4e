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

TPixels PixelsOf(TBitmap* bitmap) {
  if (bitmap == nullptr) return TPixels{};
  cairo_surface_t* s = bitmap->Surface();
  cairo_surface_flush(s);
  return TPixels{reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s)),
                 cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                 cairo_image_surface_get_stride(s) / static_cast<int>(sizeof(std::uint32_t))};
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
  const unsigned long long before = PixelsPut();
  if (!picture_) Render();
  const bool caret = damaged_.Draw(*this, PixelsOf(picture_.get()), caret_, Covered(), &partly_put_);
  if (caret && State().blink.Shown()) DrawCaret();
  drop_.Draw();
  pixels_put_ += PixelsPut() - before;
}

void FormWindow::Render() {
  std::unique_ptr<TBitmap> bmp = PaintOrNote(form_);
  if (!bmp) return;
  const TPixels next = PixelsOf(bmp.get());
  const RECT caret = FindCaret();
  const bool caret_moved = std::memcmp(&caret, &caret_, sizeof caret) != 0;
  if (caret_moved) {
    damaged_.Add(*this, caret_);
    caret_ = caret;
    damaged_.Add(*this, caret_);
    WakeCaret();  // a caret that moves shows at once
  }
  const RECT list_was = drop_.Area();
  if (drop_.Follow(form_, next.width, next.height)) {
    damaged_.Add(*this, list_was);
    damaged_.Add(*this, drop_.Area());
  }
  damaged_.Take(*this, picture_, std::move(bmp));
}

void TDamagedParts::Add(Fl_Window& window, const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top || !window.shown()) return;
  for (const RECT& held : rects_)
    if (held.left <= r.left && r.right <= held.right && held.top <= r.top && r.bottom <= held.bottom) return;
  rects_.push_back(r);
  window.damage(FL_DAMAGE_USER1, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TDamagedParts::Take(Fl_Window& window, std::unique_ptr<TBitmap>& shown, std::unique_ptr<TBitmap> next) {
  const TPixels before = PixelsOf(shown.get());
  const TPixels after = PixelsOf(next.get());
  if (before.Empty() || before.width != after.width || before.height != after.height) {
    window.redraw();
  } else {
    for (const RECT& r : ChangedRects(before, after)) Add(window, r);
  }
  shown = std::move(next);
}

bool TDamagedParts::Draw(Fl_Window& window, const TPixels& picture, const RECT& over, const std::vector<RECT>& covered,
                         bool* left) {
  // What the window system exposed is drawn again too (the drawing is
  // clipped to the damaged region): the window keeps no copy of its own.
  const bool whole = (window.damage() & (FL_DAMAGE_ALL | FL_DAMAGE_EXPOSE)) != 0 || rects_.empty();
  bool met = whole;
  if (whole) {
    const RECT all{0, 0, window.w(), window.h()};
    const std::vector<RECT> parts = Uncovered(all, covered);
    if (left != nullptr) *left = parts.size() != 1 || std::memcmp(&parts.front(), &all, sizeof all) != 0;
    for (const RECT& r : parts) DrawFramePart(picture, r.left, r.top, r.right, r.bottom);
  } else {
    for (const RECT& r : rects_) {
      DrawFramePart(picture, r.left, r.top, r.right, r.bottom);
      met = met || (r.left < over.right && over.left < r.right && r.top < over.bottom && over.top < r.bottom);
    }
  }
  rects_.clear();
  return met;
}

void FormWindow::flush() {
  // Parts left out while covered are drawn from the picture when the window
  // system tells of them uncovered: the whole window, less what covers it now.
  if (partly_put_ && (damage() & FL_DAMAGE_EXPOSE) != 0) redraw();
  Fl_Window::flush();
}

void FormWindow::PutExposed() {
  if (!shown() || !visible_r() || damage() != FL_DAMAGE_EXPOSE) return;
  flush();
  clear_damage();
}

std::vector<RECT> FormWindow::Covered() const {
  std::vector<RECT> covered;
  if (StaysOnTop(form_) || modal_ || reported_.right <= reported_.left) return covered;
  for (const auto& [form, window] : Windows()) {
    if (window.get() == this || window->IsModal() || !window->shown() || !window->visible() || !FormAlive(form) ||
        !StaysOnTop(form))
      continue;
    // (Both places as last asked or reported, so that windows that move
    // together cover each other as they will.)
    const RECT r = window->Covers();
    if (r.right <= r.left || r.bottom <= r.top) continue;
    covered.push_back(RECT{r.left - x(), r.top - y(), r.right - x(), r.bottom - y()});
  }
  return covered;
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
  if (caret_.right <= caret_.left || !picture_) return;
  DrawInverted(PixelsOf(picture_.get()), caret_.left, caret_.top, caret_.right, caret_.bottom);
}

void PopupWindow::draw() { damaged_.Draw(*this, PixelsOf(picture_.get()), RECT{}); }

void PopupWindow::Render() {
  std::unique_ptr<TBitmap> bmp = PaintOrNote(popup_);
  if (bmp) damaged_.Take(*this, picture_, std::move(bmp));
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
