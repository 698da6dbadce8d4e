/*
 * Walks the X server's window tree to find a viewable window named as a calculator, and to compare
 * its stacking with a given FLTK window. Each public function opens its own display connection,
 * ignores X errors while it queries, and puts the previous handler back before closing.
 */
#include "program/app/tests/calculatorwindow.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cctype>
#include <string>

namespace {

// Joins both names of the class hint and lowers their case, so "XCalc" becomes "xcalc" and matches
// "calc". No hint is no match.
bool NamesACalculator(Display* display, Window w) {
  XClassHint hint{};
  if (XGetClassHint(display, w, &hint) == 0) return false;
  std::string names = std::string(hint.res_name != nullptr ? hint.res_name : "") + " " +
                      (hint.res_class != nullptr ? hint.res_class : "");
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return names.find("calc") != std::string::npos;
}

// Depth first, ending at the first match; a calculator window that is not viewable still has its
// children searched.
bool Search(Display* display, Window w) {
  XWindowAttributes attrs{};
  if (NamesACalculator(display, w) && XGetWindowAttributes(display, w, &attrs) != 0 && attrs.map_state == IsViewable)
    return true;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, w, &root, &parent, &children, &count) == 0) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) found = Search(display, children[i]);
  if (children != nullptr) XFree(children);
  return found;
}

// A window that goes while it is looked at is no error of the search.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool ACalculatorWindowLiesAbove(Fl_Window* window) {
  if (window == nullptr || !window->shown()) return false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XSync(display, False);
  auto* previous = XSetErrorHandler(&IgnoreError);
  // The window's child of the root (a window manager's frame when there is one).
  ::Window ours = fl_xid(window);
  // Climbs to the root's direct child, as only siblings share the stacking order compared below.
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, ours, &root, &parent, &children, &count) == 0) break;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) break;
    ours = parent;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  int at_ours = -1;
  int at_calculator = -1;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count; ++i) {  // bottom to top
      if (children[i] == ours) at_ours = static_cast<int>(i);
      // Later matches overwrite earlier ones, so the topmost calculator counts.
      if (Search(display, children[i])) at_calculator = static_cast<int>(i);
    }
  }
  if (children != nullptr) XFree(children);
  // Errors still on their way arrive here, while IgnoreError is installed, not at the previous
  // handler.
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  // With ours at 2, a calculator at 5 gives true; none (-1) gives false.
  return at_ours >= 0 && at_calculator > at_ours;
}

bool ACalculatorWindowShows() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XSync(display, False);
  auto* previous = XSetErrorHandler(&IgnoreError);
  const bool found = Search(display, DefaultRootWindow(display));
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return found;
}
