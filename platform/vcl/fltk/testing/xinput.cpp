/*
 * Plays a user at the display: input goes to the X server as test extension events, window state
 * is read back from the server, and a timer runs a scripted list of steps. Apart from the child
 * process, which opens its own, all of this shares FLTK's own connection, so what is sent here and
 * what the display loop reads stay in one queue. Points are given in a window's client area and
 * translated to the screen before the pointer moves, which needs a window that is already shown.
 * The input functions return before the program has handled the events, so a caller turns the loop
 * with Settle or PumpUntil before it checks a result.
 */
#include "platform/vcl/fltk/testing/xinput.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/win32/winmsg.h"

namespace vclxinput {

namespace {

// FLTK's connection, opened on the first call if the program has shown no window yet.
Display* Connection() {
  if (fl_display == nullptr) fl_open_display();
  return fl_display;
}

// The child of the root that holds the window (a window manager's frame
// when there is one).
::Window TopLevel(Display* d, ::Window w) {
  // Climbs parent by parent until the next one up is the root. An unframed window is its own
  // answer, and 0 means that the server could not be asked about a window on the way.
  for (;;) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
    // Only the parent matters here, but Xlib allocates the list of children with every answer, so
    // it is freed on each turn.
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

// The window's client area on the screen.
bool RootPoint(Fl_Window* window, int x, int y, int* rootX, int* rootY) {
  ::Window child = 0;
  Display* d = Connection();
  return XTranslateCoordinates(d, fl_xid(window), DefaultRootWindow(d), x, y, rootX, rootY, &child) != 0;
}

// The key that types `sym`, and whether it needs Shift; false when no key does.
bool KeyFor(KeySym sym, KeyCode* code, bool* shift) {
  // Level 0 is the key alone, level 1 the key with Shift. For 'A' the key gives 'a' at level 0 and
  // 'A' at level 1, so Shift is needed; for 'a' level 0 already matches.
  Display* d = Connection();
  *code = XKeysymToKeycode(d, sym);
  if (*code == 0) return false;
  *shift = XkbKeycodeToKeysym(d, *code, 0, 0) != sym && XkbKeycodeToKeysym(d, *code, 0, 1) == sym;
  return true;
}

// The modifiers go down before the key and come up after it, in reverse order, so the key arrives
// with all of them held and none stays down for the next stroke.
void Stroke(KeyCode code, bool shift, bool alt = false, bool ctrl = false) {
  Display* d = Connection();
  const KeyCode shift_code = XKeysymToKeycode(d, XK_Shift_L);
  const KeyCode alt_code = XKeysymToKeycode(d, XK_Alt_L);
  const KeyCode ctrl_code = XKeysymToKeycode(d, XK_Control_L);
  if (ctrl) XTestFakeKeyEvent(d, ctrl_code, True, CurrentTime);
  if (alt) XTestFakeKeyEvent(d, alt_code, True, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, shift_code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, shift_code, False, CurrentTime);
  if (alt) XTestFakeKeyEvent(d, alt_code, False, CurrentTime);
  if (ctrl) XTestFakeKeyEvent(d, ctrl_code, False, CurrentTime);
  XFlush(d);
}

}  // namespace

bool Available() {
  Display* d = Connection();
  // The extension query dereferences the connection, so a missing display has to be answered
  // first.
  if (d == nullptr) return false;
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  return XTestQueryExtension(d, &event, &error, &major, &minor) != 0;
}

bool WindowManagerReady(double seconds) {
  // Without a manager nothing will ever frame the probe, so there is nothing to wait for.
  if (!vclfltk_internal::WindowManagerRunning()) return true;
  Display* d = Connection();
  // With a group still open, the probe would become a child of it instead of a top-level window.
  // The end() below closes the group that the probe itself opens.
  Fl_Group::current(nullptr);
  Fl_Window probe(0, 0, 16, 16);
  probe.end();
  probe.show();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  auto asked = std::chrono::steady_clock::now();
  bool ready = false;
  while (!ready && std::chrono::steady_clock::now() < end) {
    Fl::wait(0.05);
    if (std::chrono::steady_clock::now() > asked + std::chrono::seconds(2)) {
      // A manager still starting may have passed over the window: it asks again.
      probe.hide();
      probe.show();
      asked = std::chrono::steady_clock::now();
    }
    // The probe's id is read afresh on each turn, because hiding and showing it gives it a new X
    // window. It is ready once it is viewable and its top-level ancestor is another window, the
    // manager's frame.
    XWindowAttributes attributes{};
    ready = XGetWindowAttributes(d, fl_xid(&probe), &attributes) && attributes.map_state == IsViewable &&
            TopLevel(d, fl_xid(&probe)) != fl_xid(&probe);
  }
  probe.hide();
  // The server has dealt with the probe's removal before the caller goes on, so the first test
  // does not meet it.
  XSync(d, False);
  return ready;
}

void MoveTo(Fl_Window* window, int x, int y) {
  int rx = 0;
  int ry = 0;
  if (!RootPoint(window, x, y, &rx, &ry)) throw std::runtime_error("xinput: the window is not on the screen");
  Display* d = Connection();
  // The test extension takes absolute screen coordinates, hence the translation above.
  XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
  XFlush(d);
}

// A window manager that takes a click first (to raise or focus the window)
// holds the pointer's events back until it lets the click through: the
// button is up again only once the server has passed the release on. The
// next step waits for that, or its motion would overtake the release.
static void WaitButtonsUp(Display* d) {
  // The wait is bounded: after ten seconds, or when the pointer cannot be queried, it returns like
  // a success and the caller goes on.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  constexpr unsigned kButtons = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
  for (;;) {
    ::Window root = 0;
    ::Window child = 0;
    int rx = 0;
    int ry = 0;
    int wx = 0;
    int wy = 0;
    unsigned mask = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask) || (mask & kButtons) == 0 ||
        std::chrono::steady_clock::now() > end)
      return;
    // A short sleep between the round trips keeps the loop from flooding the server with queries.
    usleep(2000);
  }
}

namespace {

// A press and release of mouse button `button` at a point of the window.
void ClickButton(Fl_Window* window, int x, int y, unsigned button) {
  MoveTo(window, x, y);
  Display* d = Connection();
  XTestFakeButtonEvent(d, button, True, CurrentTime);
  XTestFakeButtonEvent(d, button, False, CurrentTime);
  XFlush(d);
  // Without this wait, a following MoveTo could reach the window before the release does.
  WaitButtonsUp(d);
}

}  // namespace

void Click(Fl_Window* window, int x, int y) { ClickButton(window, x, y, 1); }

void RightClick(Fl_Window* window, int x, int y) { ClickButton(window, x, y, 3); }

void Drag(Fl_Window* window, int fromX, int fromY, int toX, int toY) {
  MoveTo(window, fromX, fromY);
  Display* d = Connection();
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  // The press goes out before the first move, so the window sees the moves with the button held.
  XFlush(d);
  // The pointer goes there in a few moves, as a hand drags.
  constexpr int kMoves = 4;
  // Multiplying before dividing makes the last move land exactly on the end point. From 0 to 10
  // the stops are 2, 5, 7 and 10.
  for (int i = 1; i <= kMoves; ++i)
    MoveTo(window, fromX + (toX - fromX) * i / kMoves, fromY + (toY - fromY) * i / kMoves);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
  WaitButtonsUp(d);
}

void Wheel(Fl_Window* window, int x, int y, int notches) {
  MoveTo(window, x, y);
  Display* d = Connection();
  // X has no wheel event: each notch is a press and release of button 4 or 5. So 3 gives three
  // clicks of button 5, -2 two of button 4, and 0 only moves the pointer.
  const unsigned button = notches > 0 ? 5 : 4;  // the X server's buttons for a notch down, up
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
  }
  XFlush(d);
  WaitButtonsUp(d);
}

void Type(const std::string& text) {
  for (const char c : text) {
    // For printable ASCII the X key symbol has the same number as the character, so a cast is
    // enough. Going through unsigned char keeps a byte above 0x7F from turning into a huge value
    // by sign extension.
    const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
    KeyCode code = 0;
    bool shift = false;
    // The characters before this one have already been typed when it throws.
    if (!KeyFor(sym, &code, &shift)) throw std::runtime_error(std::string("xinput: no key types '") + c + "'");
    Stroke(code, shift);
  }
}

void Press(const std::string& keyName, bool shift, bool alt, bool ctrl) {
  const KeySym sym = XStringToKeysym(keyName.c_str());
  KeyCode code = 0;
  bool needs_shift = false;
  if (sym == NoSymbol || !KeyFor(sym, &code, &needs_shift)) throw std::runtime_error("xinput: no key " + keyName);
  // A symbol that sits on the shifted level gets Shift even when the caller did not ask for it:
  // "A" is pressed as Shift and the key of "a".
  Stroke(code, shift || needs_shift, alt, ctrl);
}

void AskToClose(Fl_Window* window) {
  Display* d = Connection();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = fl_xid(window);
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With no event mask the server delivers the message to the client that created the window, here
  // the program itself. The window is not destroyed by this: the program decides what a close
  // request does.
  XSendEvent(d, fl_xid(window), False, NoEventMask, &e);
  XFlush(d);
}

void Resize(Fl_Window* window, int width, int height) {
  Display* d = Connection();
  // Where a window manager redirects such requests, the server hands this one to it, so the size
  // may come later or differ from the one asked for.
  XResizeWindow(d, fl_xid(window), static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(d);
}

bool MinimumSize(Fl_Window* window, int* width, int* height) {
  XSizeHints hints{};
  long supplied = 0;
  // The hints may exist without a minimum size, so the flag is tested before the fields are read.
  // On false the outputs keep their old values.
  if (!XGetWMNormalHints(Connection(), fl_xid(window), &hints, &supplied) || (hints.flags & PMinSize) == 0)
    return false;
  *width = hints.min_width;
  *height = hints.min_height;
  return true;
}

bool IsTransientFor(Fl_Window* window, Fl_Window* owner) {
  ::Window to = 0;
  if (!XGetTransientForHint(Connection(), fl_xid(window), &to)) return false;
  return to == fl_xid(owner);
}

bool Settled(Fl_Window* window) {
  // The place each X window had at the last call, kept across calls. The first call for a window
  // is therefore false: places (10,10), (30,40), (30,40) answer false, false, true.
  static std::map<::Window, std::pair<int, int>> seen;
  if (window == nullptr || !window->shown()) return false;
  Display* d = Connection();
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(d, fl_xid(window), &attributes) || attributes.map_state != IsViewable) return false;
  int x = 0;
  int y = 0;
  if (!RootPoint(window, 0, 0, &x, &y)) return false;
  // try_emplace leaves an existing entry alone, so `at` still holds the previous place for the
  // comparison and is overwritten only afterwards.
  auto [at, added] = seen.try_emplace(fl_xid(window), x, y);
  const bool still = !added && at->second == std::make_pair(x, y);
  at->second = {x, y};
  return still;
}

bool StandsAt(Fl_Window* window, int x, int y, int width, int height) {
  if (window == nullptr || !window->shown()) return false;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(Connection(), fl_xid(window), &attributes) || attributes.map_state != IsViewable ||
      attributes.width != width || attributes.height != height)
    return false;
  // The x and y of the attributes are relative to the parent, which may be a manager's frame, so
  // the place on the screen is translated separately.
  int rx = 0;
  int ry = 0;
  return RootPoint(window, 0, 0, &rx, &ry) && rx == x && ry == y;
}

namespace {

// False has the server create a name it does not know yet, so a valid name gives a usable atom
// even if no manager has used it.
Atom AtomNamed(const char* name) { return XInternAtom(Connection(), name, False); }

}  // namespace

bool AWindowManagerRuns() { return vclfltk_internal::WindowManagerRunning(); }

bool Managed(Fl_Window* window) {
  if (window == nullptr || !window->shown()) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom state = AtomNamed("WM_STATE");
  // A window without the property still answers Success, but with no data, so both are tested.
  if (XGetWindowProperty(Connection(), fl_xid(window), state, 0, 2, False, state, &type, &format, &count, &after,
                         &data) != Success ||
      data == nullptr)
    return false;
  // Xlib hands out 32-bit property items as an array of long, also where long has 64 bits. An
  // iconified window has the property too, but with another state, and counts as not managed here.
  const bool normal = count >= 1 && *reinterpret_cast<const long*>(data) == NormalState;
  XFree(data);
  return normal;
}

bool Placed(Fl_Window* window) {
  if (window == nullptr || !window->shown()) return false;
  // A window that overrides the manager never gets its state set, nor does any window where no
  // manager runs; waiting for Managed would never end for these.
  return window->override() || !AWindowManagerRuns() || Managed(window);
}

void AskToMaximise(Fl_Window* window, bool maximise, bool across) {
  Display* d = Connection();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = fl_xid(window);
  e.xclient.message_type = AtomNamed("_NET_WM_STATE");
  e.xclient.format = 32;
  e.xclient.data.l[0] = maximise ? 1 : 0;  // add, remove
  e.xclient.data.l[1] = static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT"));
  // Zero in the second slot means that no second property is to change, so only the height is
  // maximised.
  e.xclient.data.l[2] = across ? static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ")) : 0;
  e.xclient.data.l[3] = 1;  // asked for by an application
  // The request goes to the root with the substructure masks, because that is where a window
  // manager listens; sent to the window itself it would only reach the program.
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

bool ShownMaximised(Fl_Window* window) { return vclfltk_internal::HeldMaximised(window); }

bool ViewableSize(Fl_Window* window, int* width, int* height) {
  int x = 0;
  int y = 0;
  return ViewablePlace(window, &x, &y, width, height);
}

bool ViewablePlace(Fl_Window* window, int* x, int* y, int* width, int* height) {
  const std::optional<vclfltk_internal::TPlace> place = vclfltk_internal::PlaceShown(window);
  // The outputs are written only when there is a place to report.
  if (!place) return false;
  *x = place->x;
  *y = place->y;
  *width = place->w;
  *height = place->h;
  return true;
}

bool HasFocus(Fl_Window* window) {
  if (window == nullptr || !window->shown()) return false;
  ::Window focus = 0;
  int revert = 0;
  Display* d = Connection();
  XGetInputFocus(d, &focus, &revert);
  // A focus set on a real window must be this very window, not its frame. With the focus at None
  // this branch answers false.
  if (focus != PointerRoot && focus != DefaultRootWindow(d)) return focus == fl_xid(window);
  // The keyboard follows the pointer (the focus is the pointer's, or the
  // root's): the window under the pointer has it.
  ::Window root = 0;
  ::Window child = 0;
  int rx = 0;
  int ry = 0;
  int wx = 0;
  int wy = 0;
  unsigned mask = 0;
  if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
  // The pointer query names the root's direct child, which is the frame where there is one, so it
  // is compared with the window's top-level ancestor.
  return child != 0 && child == TopLevel(d, fl_xid(window));
}

bool IsAbove(Fl_Window* window, Fl_Window* other) {
  Display* d = Connection();
  // Stacking order exists only among siblings, so both windows are first replaced by their
  // ancestors directly under the root.
  const ::Window a = TopLevel(d, fl_xid(window));
  const ::Window b = TopLevel(d, fl_xid(other));
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  int at_a = -1;
  int at_b = -1;
  for (unsigned i = 0; i < count; ++i) {  // bottom to top
    if (children[i] == a) at_a = static_cast<int>(i);
    if (children[i] == b) at_b = static_cast<int>(i);
  }
  if (children != nullptr) XFree(children);
  // An index still at -1 means the window was not found among the root's children, and the answer
  // is then false.
  return at_a >= 0 && at_b >= 0 && at_a > at_b;
}

bool ShowsAt(Fl_Window* window, int x, int y) {
  if (window == nullptr || !window->shown()) return false;
  Display* d = Connection();
  int rx = 0;
  int ry = 0;
  if (!RootPoint(window, x, y, &rx, &ry)) return false;
  // The viewable child of the root at the point, its viewable child there,
  // and so on down: the window is among them.
  ::Window at = DefaultRootWindow(d);
  const ::Window wanted = fl_xid(window);
  for (;;) {
    // The descent stops as soon as it meets the window, so its own child windows do not count as
    // covering it. When another window lies over the point, the descent goes into that one and
    // runs out of children.
    if (at == wanted) return true;
    int cx = 0;
    int cy = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(d, DefaultRootWindow(d), at, rx, ry, &cx, &cy, &child) || child == 0) return false;
    at = child;
  }
}

std::vector<long> ScreenColours(int x, int y, int width, int height) {
  Display* d = Connection();
  const int screen = DefaultScreen(d);
  // The server refuses an image that reaches beyond the screen with an error, so such a rectangle
  // is turned away before it is asked for.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > DisplayWidth(d, screen) ||
      y + height > DisplayHeight(d, screen))
    return {};
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  Visual* visual = DefaultVisual(d, screen);
  // Brings a channel of any width to 0..255. With mask 0xF800 the shift is 11 and the largest
  // value 31, so 31 becomes 255 and 16 becomes 16 * 255 / 31 = 131. An empty mask is answered
  // first, as the search for its lowest bit would find none.
  auto channel = [](unsigned long p, unsigned long mask) {
    if (mask == 0) return 0UL;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    return ((p & mask) >> shift) * 255UL / (mask >> shift);
  };
  std::vector<long> colours;
  colours.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const unsigned long p = XGetPixel(image, col, row);
      // The colour of column col in row row ends up at index row * width + col.
      colours.push_back(static_cast<long>((channel(p, visual->red_mask) << 16) | (channel(p, visual->green_mask) << 8) |
                                          channel(p, visual->blue_mask)));
    }
  XDestroyImage(image);
  return colours;
}

long ScreenColour(int x, int y) {
  const std::vector<long> colour = ScreenColours(x, y, 1, 1);
  return colour.empty() ? -1 : colour.front();
}

// False keeps the events that have arrived in the queue, for the display loop to handle.
void Flush() { XSync(Connection(), False); }

OtherProgramWindow::OtherProgramWindow(bool unlisted) {
  // One pipe holds the child until the parent closes its end; the other brings back one byte
  // saying whether the window was made.
  int to_child[2];
  int from_child[2];
  if (::pipe(to_child) != 0) return;
  if (::pipe(from_child) != 0) {
    ::close(to_child[0]);
    ::close(to_child[1]);
    return;
  }
  // Empties the connection's request buffer before fork copies it, and lets the server finish the
  // parent's requests before the other program's window appears.
  Flush();
  pid_ = ::fork();
  if (pid_ == 0) {
    // The child touches nothing of the parent's connection: a connection of
    // its own, a window mapped and given the keyboard, then it waits for
    // the parent to let it go.
    ::close(to_child[1]);
    ::close(from_child[0]);
    Display* d = XOpenDisplay(nullptr);
    char ok = 0;
    if (d != nullptr) {
      // Unlisted: a frame of its own that no window manager takes on.
      ::Window frame = DefaultRootWindow(d);
      if (unlisted) {
        XSetWindowAttributes own{};
        own.override_redirect = True;
        frame = XCreateWindow(d, frame, 0, 0, 200, 100, 0, CopyFromParent, InputOutput, CopyFromParent,
                              CWOverrideRedirect, &own);
      }
      const ::Window w = XCreateSimpleWindow(d, frame, 0, 0, 200, 100, 0, 0, 0xFFFFFF);
      XSelectInput(d, w, StructureNotifyMask | FocusChangeMask);
      XMapRaised(d, w);
      XEvent e{};
      // The keyboard can only be given to a viewable window, so the map is waited for. In the
      // unlisted case the window is mapped inside a still hidden frame, and it becomes viewable
      // only once the frame's own map has come too.
      do XNextEvent(d, &e);
      while (e.type != MapNotify);
      if (unlisted) {
        XSelectInput(d, frame, StructureNotifyMask);
        XMapRaised(d, frame);
        do XNextEvent(d, &e);
        while (e.type != MapNotify || e.xmap.window != frame);
      }
      XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
      // The server has handled the change of focus before the parent is told that the window is
      // ready.
      XSync(d, False);
      ok = 1;
    }
    // Written even when no display could be opened, with 0, so that the parent's read ends either
    // way.
    ssize_t ignored = ::write(from_child[1], &ok, 1);
    char c = 0;
    // Blocks until the parent closes its end of the pipe, which reads as end of file. The child
    // then leaves by _exit, without running the exit handlers it inherited from the parent.
    ignored = ::read(to_child[0], &c, 1);
    (void)ignored;
    ::_exit(0);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  if (pid_ < 0) {
    ::close(to_child[1]);
    ::close(from_child[0]);
    return;
  }
  to_child_ = to_child[1];
  char ok = 0;
  // Blocks until the child reports. The parent has closed its own copy of the writing end, so a
  // child that dies early gives end of file, and this is false.
  ready_ = ::read(from_child[0], &ok, 1) == 1 && ok == 1;
  ::close(from_child[0]);
}

OtherProgramWindow::~OtherProgramWindow() {
  // Closing comes before waiting: the child ends only when its read does, so the other order would
  // wait for ever. Its window goes when its connection closes.
  if (to_child_ >= 0) ::close(to_child_);
  if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
}

void FocusNoWindow() {
  Display* d = Connection();
  ::Window own = None;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // A manager that follows the convention names its own window in this property of the root.
  // Without it `own` stays None, and the server then discards keys until a focus is set again.
  if (XGetWindowProperty(d, DefaultRootWindow(d), AtomNamed("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1)
    own = *reinterpret_cast<const ::Window*>(data);
  if (data != nullptr) XFree(data);
  XSetInputFocus(d, own, RevertToPointerRoot, CurrentTime);
  XSync(d, False);
}

void AskAboutAGoneWindow() {
  Display* d = Connection();
  const ::Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
  // The id is destroyed before the property is asked for, so the answer is a bad window error. It
  // goes to the Xlib error handler in force, and Xlib's default one ends the process.
  XDestroyWindow(d, gone);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, gone, XA_WM_NAME, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  XSync(d, False);
}

// Xlib is not told, so it still believes in the connection. Nothing that talks to the display can
// be used in this process afterwards.
void BreakTheConnection() { close(ConnectionNumber(Connection())); }

// Runs at least two turns, even when both queues look empty, and at most 1000, so windows that
// keep causing new events cannot hold the test here.
void Settle() {
  Display* d = Connection();
  XSync(d, False);
  // The events are in the connection's queue once the server has answered;
  // each turn of the loop handles those read so far and the messages posted.
  // A timer that comes due is neither: on a loaded machine a turn that draws
  // a large window outlasts the caret's blink, so that the blink is due again
  // after every turn, and waiting for none would keep the loop turning.
  for (int turn = 0; turn < 2 || (turn < 1000 && (XPending(d) > 0 || win32msg::QueueLength() > 0)); ++turn)
    vclfltk::Pump(0);
}

bool PumpUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so one that already holds needs no turn of the loop,
  // and one met during the last turn still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    vclfltk::Pump(0.02);
  }
  return true;
}

void PumpFor(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) vclfltk::Pump(0.02);
}

// ------------------------------------------------------------------ script

Script::~Script() { Stop(); }

Script& Script::Step(std::string what, std::function<bool()> ready, std::function<void()> act) {
  // An empty `ready` counts as ready and an empty `act` does nothing. Steps are not to be added
  // from inside an action: the vector may move the very function that is running.
  steps_.push_back(Entry{std::move(what), std::move(ready), std::move(act)});
  return *this;
}

void Script::Start(double seconds, double stepSeconds) {
  period_ = seconds;
  step_seconds_ = stepSeconds;
  waited_ = 0.0;
  // On a running script only the times change, as a second timer would check the steps twice as
  // often. After Stop, the script goes on from the step it was waiting for: neither next_ nor
  // failed_ is reset.
  if (running_) return;
  running_ = true;
  Fl::add_timeout(period_, Tick, this);
}

void Script::Stop() {
  if (!running_) return;
  // The timer holds a bare pointer to the script, so it has to be removed before the object goes;
  // the destructor relies on this.
  Fl::remove_timeout(Tick, this);
  running_ = false;
}

void Script::Tick(void* data) {
  auto* self = static_cast<Script*>(data);
  // Tested before steps_ is indexed, which also covers a script without steps. The timer is not
  // set again, so Start can set it anew if steps are added later.
  if (self->Finished()) {
    self->running_ = false;
    return;
  }
  // A failed script stays here: it presses Escape every half second until Stop is called, and no
  // further step acts.
  if (!self->failed_.empty()) {
    Press("Escape");
    Fl::repeat_timeout(0.5, Tick, data);
    return;
  }
  Entry& step = self->steps_[self->next_];
  if (!step.ready || step.ready()) {
    ++self->next_;  // before acting: an action may open a dialog whose loop ticks again
    self->waited_ = 0.0;
    if (step.act) step.act();
  } else if ((self->waited_ += self->period_) > self->step_seconds_) {
    // waited_ adds up periods, not clock time: with 0.05 and a limit of 30 a step fails after
    // about 600 checks in vain, which takes longer on a slow machine.
    self->failed_ = step.what;
  }
  Fl::repeat_timeout(self->period_, Tick, data);
}

}  // namespace vclxinput
