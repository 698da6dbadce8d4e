/*
 * Talks to the window manager through the root window and window properties, over FLTK's own
 * display connection. One function sends a maximise or restore request; the other two read
 * properties back, so a caller sees the outcome only once the manager has updated them.
 */
#include "program/app/tests/windowstate.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Atom AtomNamed(const char* name) { return XInternAtom(fl_display, name, False); }

}  // namespace

void AskToMaximise(Fl_Window* window, bool maximise) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = fl_xid(window);
  e.xclient.message_type = AtomNamed("_NET_WM_STATE");
  // Format 32 means Xlib takes the values as longs, even where a long has 64 bits.
  e.xclient.format = 32;
  e.xclient.data.l[0] = maximise ? 1 : 0;  // add, remove
  e.xclient.data.l[1] = static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT"));
  e.xclient.data.l[2] = static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ"));
  e.xclient.data.l[3] = 1;  // asked for by an application
  // Sent to the root with these masks, the event reaches the client that manages its children.
  XSendEvent(fl_display, DefaultRootWindow(fl_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(fl_display);
}

bool ShownMaximised(Fl_Window* window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Reads at most 64 atoms; a window without the property gives Success with null data, so both
  // are tested.
  if (XGetWindowProperty(fl_display, fl_xid(window), AtomNamed("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr)
    return false;
  const Atom vert = AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT");
  const Atom horz = AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ");
  bool v = false;
  bool h = false;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count; ++i) {
    v = v || atoms[i] == vert;
    h = h || atoms[i] == horz;
  }
  XFree(data);
  // One direction alone is not enough: a window with only the vertical atom gives false.
  return v && h;
}

bool AWindowManagerRuns() {
  const Atom check = AtomNamed("_NET_SUPPORTING_WM_CHECK");
  const auto named = [check](::Window w) -> ::Window {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fl_display, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) !=
            Success ||
        data == nullptr)
      return 0;
    // An empty property still allocates data, so the count decides and XFree follows either way.
    const ::Window found = count == 1 ? *reinterpret_cast<const ::Window*>(data) : 0;
    XFree(data);
    return found;
  };
  const ::Window manager = named(DefaultRootWindow(fl_display));
  // The window it names names itself: the manager that set it still runs.
  return manager != 0 && named(manager) == manager;
}
