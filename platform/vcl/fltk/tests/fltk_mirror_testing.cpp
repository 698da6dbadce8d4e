#include "platform/vcl/fltk/tests/fltk_mirror_testing.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/vcl.h"

namespace fltk_mirror_test {

// A file of this run's own (the tests run once without and once under a
// window manager, perhaps at the same time).
std::string TempPng(const std::string& name) {
  return ::testing::TempDir() + "vcl_fltk_" + name + "_" + std::to_string(getpid()) + ".png";
}

// Events as the X server would hand them to FLTK.
void InjectClick(Fl_Window* w, int x, int y) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_x_root = w->x() + x;
  Fl::e_y_root = w->y() + y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_clicks = 0;
  Fl::e_is_click = 1;
  Fl::e_state = FL_BUTTON1;
  Fl::handle(FL_PUSH, w);
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, w);
}

void InjectKey(Fl_Window* w, int key, const char* text, int state) {
  static char buffer[8];
  std::strncpy(buffer, text, sizeof buffer - 1);
  Fl::e_keysym = key;
  Fl::e_text = buffer;
  Fl::e_length = static_cast<int>(std::strlen(buffer));
  Fl::e_state = state;
  Fl::handle(FL_KEYBOARD, w);
  Fl::e_length = 0;
  Fl::handle(FL_KEYUP, w);
  Fl::e_state = 0;
}

void InjectText(Fl_Window* w, const std::string& text) {
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char s[2] = {c, 0};
    InjectKey(w, upper ? c - 'A' + 'a' : c, s, upper ? FL_SHIFT : 0);
  }
}

Fl_Window* WindowLabelled(const std::string& label) {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w))
    if (w->label() != nullptr && label == w->label()) return w;
  return nullptr;
}

// The message of a dialog box: the widget with the longest label that is no button.
Fl_Widget* MessageOf(Fl_Window* box) {
  Fl_Widget* message = nullptr;
  for (int i = 0; i < box->children(); ++i) {
    Fl_Widget* c = box->child(i);
    if (c->label() == nullptr || dynamic_cast<Fl_Button*>(c) != nullptr) continue;
    if (message == nullptr || std::strlen(c->label()) > std::strlen(message->label())) message = c;
  }
  return message;
}

// A dialog box that shows (a window that is no form's); null when none.
Fl_Window* ShownBox() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    bool form = false;
    for (int i = 0; i < Screen->FormCount(); ++i) form = form || vclfltk::WindowOf(Screen->Forms(i)) == w;
    if (!form && w->shown() && MessageOf(w) != nullptr) return w;
  }
  return nullptr;
}

// A window's picture as it shows.
std::unique_ptr<TBitmap> WindowPicture(Fl_Window* window) {
  window->make_current();
  std::unique_ptr<unsigned char[]> rgb(vclfltk_internal::ReadCurrentWindow(window->w(), window->h()));
  auto bmp = std::make_unique<TBitmap>(window->w(), window->h());
  if (!rgb) return bmp;
  for (int y = 0; y < window->h(); ++y)
    for (int x = 0; x < window->w(); ++x) {
      const unsigned char* p = rgb.get() + (static_cast<std::size_t>(y) * window->w() + x) * 3;
      bmp->Canvas()->SetPixel(x, y, static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16)));
    }
  return bmp;
}

bool Screenshot(TCustomForm* form, TBitmap& shot) {
  const std::string png = TempPng("shot");
  if (!vclfltk::ScreenshotForm(form, png)) return false;
  shot.LoadFromFile(png);
  unlink(png.c_str());
  return true;
}

void AnswerBox(void* data) {
  auto* a = static_cast<BoxAnswer*>(data);
  ++a->tries;
  Fl_Window* box = WindowLabelled(Application->Title);
  if (box == nullptr) {
    if (a->tries < 20) Fl::repeat_timeout(0.2, AnswerBox, data);
    return;
  }
  a->text = MessageOf(box)->label();
  Fl::handle(FL_FOCUS, box);
  InjectKey(box, FL_Enter, "\r");
}

// Types into the input box captioned "Name" (UTF-8 from the display), then
// presses Enter, or Escape when `data` is set.
void TypeIntoBox(void* data) {
  Fl_Window* box = WindowLabelled("Name");
  if (box == nullptr) {
    Fl::repeat_timeout(0.1, TypeIntoBox, data);
    return;
  }
  Fl::handle(FL_FOCUS, box);
  InjectKey(box, 'z', "Z", FL_SHIFT);
  InjectKey(box, 'o', "o");
  InjectKey(box, 0xEB, "\xC3\xAB");  // e with diaeresis
  if (data != nullptr)
    InjectKey(box, FL_Escape, "\x1B");
  else
    InjectKey(box, FL_Enter, "\r");
}

}  // namespace fltk_mirror_test
