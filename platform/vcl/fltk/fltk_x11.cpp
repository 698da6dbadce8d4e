// The X11 calls of the mirror, kept apart: the X headers' macros (Screen,
// Time, None, KeyPress ...) collide with the names of the component model.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include "platform/vcl/fltk/fltk_x11.h"

namespace vclfltk_internal {

bool DisplayOpens() {
  if (fl_display != nullptr) return true;
  // The connection stays open for FLTK: closing it could make the server
  // reset (its last client gone) just before FLTK connects.
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return false;
  fl_open_display(d);
  return true;
}

void OpenDisplay() {
  if (fl_display == nullptr) fl_open_display();
}

void SyncDisplay() {
  if (fl_display != nullptr) XSync(fl_display, False);
}

}  // namespace vclfltk_internal

#include <FL/fl_draw.H>

namespace vclfltk_internal {

void DrawFrame(const unsigned char* rgb, int width, int height, int areaWidth, int areaHeight) {
  fl_color(FL_BACKGROUND_COLOR);
  fl_rectf(0, 0, areaWidth, areaHeight);
  if (rgb != nullptr && width > 0 && height > 0) fl_draw_image(rgb, 0, 0, width, height, 3, width * 3);
}

unsigned char* ReadCurrentWindow(int width, int height) { return fl_read_image(nullptr, 0, 0, width, height); }

void MeasureLabel(const char* text, int& width, int& height) {
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  fl_measure(text, width, height, 0);
}

}  // namespace vclfltk_internal
