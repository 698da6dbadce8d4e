// The X11 calls of the mirror, kept apart: the X headers' macros (Screen,
// Time, None, KeyPress ...) collide with the names of the component model.
#include "platform/vcl/fltk/fltk_x11.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vclfltk_internal {

namespace {

void (*display_lost)() = nullptr;

// Errors of requests: a window that no longer exists (destroyed by a window
// manager that quit, or by its owner meanwhile) is no fault of the program's;
// any other error is reported and the program goes on.
int OnXError(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) return 0;
  char text[256] = {};
  XGetErrorText(d, e->error_code, text, sizeof text);
  std::fprintf(stderr, "morvane2001: X error %s (request %d.%d, resource 0x%lx)\n", text,
               static_cast<int>(e->request_code), static_cast<int>(e->minor_code), e->resourceid);
  return 0;
}

// The connection is lost: Xlib ends the process when this returns.
int OnXIOError(Display*) {
  if (display_lost != nullptr) display_lost();
  _exit(1);
}

void InstallErrorHandlers() {
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXIOError);
}

}  // namespace

void SetDisplayLost(void (*lost)()) { display_lost = lost; }

bool DisplayOpens() {
  if (fl_display != nullptr) {
    InstallErrorHandlers();
    return true;
  }
  // The connection stays open for FLTK: closing it could make the server
  // reset (its last client gone) just before FLTK connects.
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return false;
  fl_open_display(d);
  InstallErrorHandlers();
  return true;
}

void OpenDisplay() {
  if (fl_display == nullptr) fl_open_display();
  InstallErrorHandlers();
}

void FlushRequests() {
  if (fl_display != nullptr) XFlush(fl_display);
}

void RaiseWindow(Fl_Window* window) {
  if (fl_display != nullptr && window != nullptr && window->shown()) XRaiseWindow(fl_display, fl_xid(window));
}

void PlaceBelow(Fl_Window* window, Fl_Window* above) {
  if (fl_display == nullptr || window == nullptr || above == nullptr || !window->shown() || !above->shown()) return;
  XWindowChanges changes{};
  changes.sibling = fl_xid(above);
  changes.stack_mode = Below;
  XConfigureWindow(fl_display, fl_xid(window), CWSibling | CWStackMode, &changes);
}

bool WaitForExpose(Fl_Window* window, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (fl_display == nullptr || window == nullptr || !window->shown()) return false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(fl_display, fl_xid(window), &attributes) && attributes.map_state == IsViewable) break;
    if (std::chrono::steady_clock::now() > end) return false;
    Fl::wait(0.05);
  }
  // Viewable: drawn now, whether its first expose has come or not.
  window->redraw();
  Fl::flush();
  XSync(fl_display, False);
  return true;
}

void SyncDisplay() {
  if (fl_display != nullptr) XSync(fl_display, False);
}

bool ShownWhereReported(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return false;
  XSync(fl_display, False);
  const std::optional<TPlace> place = PlaceShown(window);
  return place && place->x == window->x() && place->y == window->y();
}

std::optional<TPlace> PlaceShown(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return std::nullopt;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(fl_display, fl_xid(window), &attributes) || attributes.map_state != IsViewable)
    return std::nullopt;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  if (!XTranslateCoordinates(fl_display, fl_xid(window), attributes.root, 0, 0, &x, &y, &child)) return std::nullopt;
  return TPlace{x, y, attributes.width, attributes.height};
}

namespace {

// The items of a property of `window` of type `type` in the 32-bit format
// (each arrives as a long), at most `most` of them; none when the window has
// no such property.
std::vector<unsigned long> PropertyItems(::Window window, Atom property, Atom type, long most) {
  std::vector<unsigned long> items;
  Atom got = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(fl_display, window, property, 0, most, False, type, &got, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && got == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

// The window a property of `window` names; 0 when it names none.
::Window WindowProperty(::Window window, Atom property) {
  const std::vector<unsigned long> named = PropertyItems(window, property, XA_WINDOW, 1);
  return named.size() == 1 ? named.front() : 0;
}

}  // namespace

bool HeldMaximised(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return false;
  const Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
  const Atom vert = XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horz = XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  const Atom full = XInternAtom(fl_display, "_NET_WM_STATE_FULLSCREEN", False);
  bool v = false;
  bool h = false;
  bool f = false;
  for (const unsigned long atom : PropertyItems(fl_xid(window), state, XA_ATOM, 32)) {
    v = v || atom == vert;
    h = h || atom == horz;
    f = f || atom == full;
  }
  return (v && h) || f;
}

void AskMaximised(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return;
  const ::Window xid = fl_xid(window);
  const Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
  const Atom both[] = {XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                       XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
  XChangeProperty(fl_display, xid, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(both),
                  2);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xid;
  e.xclient.message_type = state;
  e.xclient.format = 32;
  e.xclient.data.l[0] = 1;  // add
  e.xclient.data.l[1] = static_cast<long>(both[0]);
  e.xclient.data.l[2] = static_cast<long>(both[1]);
  e.xclient.data.l[3] = 1;  // asked for by an application
  XSendEvent(fl_display, DefaultRootWindow(fl_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(fl_display);
}

bool WindowManagerRunning() {
  if (fl_display == nullptr) return false;
  const Atom check = XInternAtom(fl_display, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window named = WindowProperty(DefaultRootWindow(fl_display), check);
  // The window it names names itself: the manager that set it still runs.
  return named != 0 && WindowProperty(named, check) == named;
}

bool GiveFocus(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return false;
  const ::Window xid = fl_xid(window);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(fl_display, xid, &attributes) || attributes.map_state != IsViewable) return false;
  if (!WindowManagerRunning()) {
    XSetInputFocus(fl_display, xid, RevertToParent, CurrentTime);
    return true;
  }
  ActivateWindow(xid);
  return true;
}

void SetWindowFunctions(Fl_Window* window, bool resize, bool minimize, bool maximize) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return;
  // flags, functions, decorations, input mode, status
  constexpr long kFunctionsGiven = 1L << 0;
  constexpr long kResize = 1L << 1, kMove = 1L << 2, kMinimize = 1L << 3, kMaximize = 1L << 4, kClose = 1L << 5;
  long hints[5] = {kFunctionsGiven, kMove | kClose, 0, 0, 0};
  if (resize) hints[1] |= kResize;
  if (minimize) hints[1] |= kMinimize;
  if (maximize) hints[1] |= kMaximize;
  const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(fl_display, fl_xid(window), atom, atom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints),
                  5);
}

long WindowFunctions(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return -1;
  const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  const std::vector<unsigned long> hints = PropertyItems(fl_xid(window), atom, atom, 5);
  if (hints.size() < 2 || (hints[0] & 1) == 0) return -1;
  return static_cast<long>(hints[1]);
}

std::vector<std::string> AllowedActions(Fl_Window* window) {
  std::vector<std::string> names;
  if (fl_display == nullptr || window == nullptr || !window->shown()) return names;
  const Atom property = XInternAtom(fl_display, "_NET_WM_ALLOWED_ACTIONS", False);
  for (const unsigned long atom : PropertyItems(fl_xid(window), property, XA_ATOM, 64)) {
    char* name = XGetAtomName(fl_display, atom);
    if (name != nullptr) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

void FocusBeforeClosing(Fl_Window* closing, Fl_Window* target) {
  if (fl_display == nullptr || target == nullptr) return;
  if (closing != nullptr && closing->shown() && WindowManagerRunning()) {
    // A window manager hands the focus given to a window to its modal child
    // instead: the closing window is no modal child any more.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fl_xid(closing);
    e.xclient.message_type = XInternAtom(fl_display, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0;  // remove
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(fl_display, "_NET_WM_STATE_MODAL", False));
    e.xclient.data.l[3] = 2;  // asked for by the user's tools
    XSendEvent(fl_display, DefaultRootWindow(fl_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  }
  // The closing window has the keyboard: it hands it over itself, at once,
  // so that no key typed meanwhile goes to a window that is gone; a window
  // manager is told as well.
  if (closing != nullptr && HoldsFocus(closing) && target->shown()) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(fl_display, fl_xid(target), &attributes) && attributes.map_state == IsViewable)
      XSetInputFocus(fl_display, fl_xid(target), RevertToParent, CurrentTime);
  }
  GiveFocus(target);
}

void HoldServer(bool hold) {
  if (fl_display == nullptr) return;
  if (hold) {
    XGrabServer(fl_display);
    return;
  }
  XUngrabServer(fl_display);
  XFlush(fl_display);
}

bool HoldsFocus(Fl_Window* window) {
  if (fl_display == nullptr || window == nullptr || !window->shown()) return false;
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  return focus == fl_xid(window);
}

std::vector<unsigned long> ManagedWindows() {
  if (fl_display == nullptr) return {};
  const Atom list = XInternAtom(fl_display, "_NET_CLIENT_LIST", False);
  return PropertyItems(DefaultRootWindow(fl_display), list, XA_WINDOW, 4096);
}

TXFocus WhereTheKeyboardIs(Fl_Window** window) {
  *window = nullptr;
  if (fl_display == nullptr) return TXFocus::Nowhere;
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  const ::Window root = DefaultRootWindow(fl_display);
  if (focus == None || focus == PointerRoot || focus == root) return TXFocus::Nowhere;
  if ((*window = fl_find(focus)) != nullptr) return TXFocus::Program;
  if (!WindowManagerRunning()) return TXFocus::OtherProgram;
  // Under a window manager, a window that it manages, or one inside such a
  // window, is another program's; and so is one inside a frame that the
  // manager does not list yet: it lists a new window only after it has
  // framed and mapped it, and the window may take the keyboard at once. Any
  // other, a window on the root itself (the manager's own window that it
  // focuses to focus nothing), is none.
  const std::vector<unsigned long> clients = ManagedWindows();
  int depth = 0;  // of the focus window below the root
  for (::Window w = focus; w != 0 && w != root; ++depth) {
    if (std::find(clients.begin(), clients.end(), w) != clients.end()) return TXFocus::OtherProgram;
    ::Window parent = 0;
    ::Window top = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(fl_display, w, &top, &parent, &children, &count)) return TXFocus::Nowhere;
    if (children != nullptr) XFree(children);
    w = parent;
  }
  return depth > 1 ? TXFocus::OtherProgram : TXFocus::Nowhere;
}

namespace {

void (*keyboard_moved)() = nullptr;
void (*windows_managed)() = nullptr;
Atom active_window_atom = 0;
Atom client_list_atom = 0;

int WatchKeyboardEvents(void* event, void*) {
  const auto* e = static_cast<const XEvent*>(event);
  const ::Window root = DefaultRootWindow(fl_display);
  switch (e->type) {
    case FocusIn:
    case FocusOut:
      if (keyboard_moved != nullptr) keyboard_moved();
      // The root's are ours alone: the toolkit would take them for its own
      // windows' losing the keyboard.
      return e->xfocus.window == root ? 1 : 0;
    case PropertyNotify:
      if (e->xproperty.window != root) return 0;
      if (e->xproperty.atom == active_window_atom && keyboard_moved != nullptr) keyboard_moved();
      if (e->xproperty.atom == client_list_atom && windows_managed != nullptr) windows_managed();
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void WatchKeyboard(void (*moved)(), void (*managed)()) {
  if (fl_display == nullptr) return;
  const bool watching = keyboard_moved != nullptr || windows_managed != nullptr;
  keyboard_moved = moved;
  windows_managed = managed;
  if (moved == nullptr && managed == nullptr) {
    if (watching) Fl::remove_system_handler(WatchKeyboardEvents);
    return;
  }
  if (watching) return;
  active_window_atom = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  client_list_atom = XInternAtom(fl_display, "_NET_CLIENT_LIST", False);
  // The root tells when the keyboard goes to none or the pointer's, and when
  // the window manager's active window or its list of windows change.
  const ::Window root = DefaultRootWindow(fl_display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(fl_display, root, &attributes);
  XSelectInput(fl_display, root, attributes.your_event_mask | PropertyChangeMask | FocusChangeMask);
  Fl::add_system_handler(WatchKeyboardEvents, nullptr);
}

unsigned long NewWindowOfAnotherProgram(const std::vector<unsigned long>& before) {
  for (const unsigned long w : ManagedWindows())
    if (fl_find(w) == nullptr && std::find(before.begin(), before.end(), w) == before.end()) return w;
  return 0;
}

void ActivateWindow(unsigned long window) {
  if (fl_display == nullptr || window == 0) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;  // asked for by the user's tools: the manager obeys at once
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, DefaultRootWindow(fl_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(fl_display);
}

}  // namespace vclfltk_internal

#include <FL/fl_draw.H>

namespace vclfltk_internal {

namespace {

unsigned long long pixels_put = 0;
bool force_conversion = false;
bool force_socket = false;

// The display takes the pictures' words as they are: a 24-bit true-colour
// visual whose pixels are 32 bits, red, green and blue where the words
// have them.
bool WordsAsTheyAre() {
  static int answer = -1;
  if (answer < 0) {
    answer = 0;
    if (fl_display != nullptr && fl_visual != nullptr && fl_visual->depth == 24 && fl_visual->red_mask == 0xFF0000 &&
        fl_visual->green_mask == 0x00FF00 && fl_visual->blue_mask == 0x0000FF) {
      int count = 0;
      XPixmapFormatValues* formats = XListPixmapFormats(fl_display, &count);
      for (int i = 0; i < count; ++i)
        if (formats[i].depth == 24 && formats[i].bits_per_pixel == 32) answer = 1;
      if (formats != nullptr) XFree(formats);
    }
  }
  return answer == 1 && !force_conversion;
}

// The X image of `width` x `height` words at `data`, `stride` words a row,
// laid out as the pictures are; false where Xlib refuses it.
bool PictureImage(XImage& image, char* data, int width, int height, int stride) {
  image = XImage{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = data;
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = 24;
  image.bytes_per_line = stride * static_cast<int>(sizeof(std::uint32_t));
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0x00FF00;
  image.blue_mask = 0x0000FF;
  return XInitImage(&image) != 0;
}

// The segment of memory shared with the X server that large parts are
// staged in. Parts are written one after another; once the segment is full
// the next part starts again at its beginning, after the server has read
// every part put from it (it reads a part when it handles its request).
class TSharedStage {
 public:
  // A part this large (pixels) or larger goes through the segment: a
  // smaller one costs the connection less than the copy.
  static constexpr long long kLeast = 16384;

  // (At the end the server lets the segment go with the connection.)
  ~TSharedStage() {
    if (info_.shmaddr != nullptr) shmdt(info_.shmaddr);
  }

  // Puts the `w` x `h` part at (`sx`, `sy`) of the picture at (`x`, `y`) of
  // the current window; false when the part goes through the connection.
  bool Put(const TPixels& p, int sx, int sy, int w, int h, int x, int y) {
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * sizeof(std::uint32_t);
    if (force_socket || static_cast<long long>(w) * h < kLeast || !Ready(bytes)) return false;
    // Back to the beginning once the server has read every part put before
    // (as far as its last answer or event tells), or where the segment is
    // full (then after waiting for it to read them).
    const bool read = LastKnownRequestProcessed(display_) >= last_put_;
    if (read || used_ + bytes > size_) {
      if (!read) XSync(display_, False);
      used_ = 0;
    }
    char* at = info_.shmaddr + used_;
    for (int row = 0; row < h; ++row)
      std::memcpy(at + static_cast<std::size_t>(row) * w * sizeof(std::uint32_t), p.Row(sy + row) + sx,
                  static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    XImage image;
    if (!PictureImage(image, at, w, h, w)) return false;
    image.obdata = reinterpret_cast<char*>(&info_);
    last_put_ = NextRequest(display_);
    XShmPutImage(display_, fl_window, fl_gc, &image, 0, 0, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                 False);
    used_ += (bytes + 63) & ~std::size_t{63};
    return true;
  }

  bool InUse() { return Ready(0); }

  void SetBytes(std::size_t bytes) {
    Release();
    wanted_ = bytes;
    tried_ = nullptr;
  }

 private:
  // The segment is there (made and attached at the first large part), and
  // holds `bytes`.
  bool Ready(std::size_t bytes) {
    if (tried_ != fl_display) {
      Release();
      tried_ = fl_display;
      if (fl_display != nullptr) Attach();
    }
    return info_.shmaddr != nullptr && display_ == fl_display && bytes <= size_;
  }

  static int NoteRefusal(Display*, XErrorEvent*) {
    refusal_seen_ = true;
    return 0;
  }

  void Attach() {
    int major = 0;
    int minor = 0;
    Bool pixmaps = False;
    if (!XShmQueryVersion(fl_display, &major, &minor, &pixmaps)) return;
    const std::size_t screen =
        static_cast<std::size_t>(std::max(1, DisplayWidth(fl_display, DefaultScreen(fl_display)))) *
        static_cast<std::size_t>(std::max(1, DisplayHeight(fl_display, DefaultScreen(fl_display)))) *
        sizeof(std::uint32_t);
    const std::size_t size = wanted_ > 0 ? wanted_ : 2 * screen;
    // Private to this process and removed at once: only the server, which
    // attaches now, shares it.
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) return;
    void* at = shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return;
    }
    info_.shmid = id;
    info_.shmaddr = static_cast<char*>(at);
    info_.readOnly = True;
    // A server elsewhere (a remote display) cannot attach: the parts take
    // the connection.
    XSync(fl_display, False);
    refusal_seen_ = false;
    XErrorHandler previous = XSetErrorHandler(NoteRefusal);
    const Status attached = XShmAttach(fl_display, &info_);
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    shmctl(id, IPC_RMID, nullptr);
    if (!attached || refusal_seen_) {
      shmdt(at);
      info_ = XShmSegmentInfo{};
      return;
    }
    display_ = fl_display;
    size_ = size;
    used_ = 0;
    last_put_ = 0;
  }

  void Release() {
    if (info_.shmaddr == nullptr) return;
    if (display_ != nullptr && display_ == fl_display) {
      XShmDetach(display_, &info_);
      XSync(display_, False);
    }
    shmdt(info_.shmaddr);
    info_ = XShmSegmentInfo{};
    display_ = nullptr;
    size_ = 0;
    used_ = 0;
  }

  static inline bool refusal_seen_ = false;
  XShmSegmentInfo info_{};
  Display* display_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  std::size_t wanted_ = 0;
  unsigned long last_put_ = 0;
  Display* tried_ = nullptr;  // the display the segment was offered to
};

TSharedStage& SharedStage() {
  static TSharedStage stage;
  return stage;
}

// Puts the `w` x `h` part at (`sx`, `sy`) of the picture at (`x`, `y`) of
// the current window, within the current clip.
void PutPart(const TPixels& p, int sx, int sy, int w, int h, int x, int y) {
  int cx = 0;
  int cy = 0;
  int cw = 0;
  int ch = 0;
  fl_clip_box(x, y, w, h, cx, cy, cw, ch);
  if (cw <= 0 || ch <= 0) return;
  sx += cx - x;
  sy += cy - y;
  if (WordsAsTheyAre()) {
    bool put = SharedStage().Put(p, sx, sy, cw, ch, cx, cy);
    XImage image;
    if (!put && PictureImage(image, reinterpret_cast<char*>(const_cast<std::uint32_t*>(p.words)), p.width, p.height,
                             p.stride)) {
      XPutImage(fl_display, fl_window, fl_gc, &image, sx, sy, cx, cy, static_cast<unsigned>(cw),
                static_cast<unsigned>(ch));
      put = true;
    }
    if (put) {
      pixels_put += static_cast<unsigned long long>(cw) * static_cast<unsigned long long>(ch);
      return;
    }
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(cw) * ch * 3);
  for (int row = 0; row < ch; ++row) {
    const std::uint32_t* in = p.Row(sy + row) + sx;
    unsigned char* out = rgb.data() + static_cast<std::size_t>(row) * cw * 3;
    for (int col = 0; col < cw; ++col, out += 3) {
      out[0] = static_cast<unsigned char>(in[col] >> 16);
      out[1] = static_cast<unsigned char>(in[col] >> 8);
      out[2] = static_cast<unsigned char>(in[col]);
    }
  }
  fl_draw_image(rgb.data(), cx, cy, cw, ch, 3, cw * 3);
  pixels_put += static_cast<unsigned long long>(cw) * static_cast<unsigned long long>(ch);
}

}  // namespace

unsigned long long PixelsPut() { return pixels_put; }

void ForcePictureConversion(bool converted) { force_conversion = converted; }

void ForceSocketPuts(bool socket) { force_socket = socket; }

bool PutsThroughSharedMemory() {
  return !force_socket && fl_display != nullptr && WordsAsTheyAre() && SharedStage().InUse();
}

void SetSharedStageBytes(std::size_t bytes) { SharedStage().SetBytes(bytes); }

void DrawPicture(const TPixels& picture, int x, int y) {
  if (picture.Empty()) return;
  PutPart(picture, 0, 0, picture.width, picture.height, x, y);
}

void DrawFramePart(const TPixels& picture, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  fl_push_clip(left, top, right - left, bottom - top);
  const int l = std::max(0, left);
  const int t = std::max(0, top);
  const int r = std::min(picture.width, right);
  const int b = std::min(picture.height, bottom);
  // Only what the picture leaves uncovered takes the background colour.
  fl_color(FL_BACKGROUND_COLOR);
  if (right > picture.width) {
    const int from = std::max(left, picture.width);
    fl_rectf(from, top, right - from, bottom - top);
  }
  if (bottom > picture.height && r > left) {
    const int from = std::max(top, picture.height);
    fl_rectf(left, from, r - left, bottom - from);
  }
  if (!picture.Empty() && r > l && b > t) PutPart(picture, l, t, r - l, b - t, l, t);
  fl_pop_clip();
}

void DrawWindowFrame(int width, int height, int side, int bar, bool active, const char* caption, int font) {
  fl_draw_box(FL_UP_BOX, 0, 0, width, height, FL_BACKGROUND_COLOR);
  if (bar <= 0 || width <= 2 * side) return;
  fl_color(active ? fl_rgb_color(0, 0, 128) : fl_rgb_color(128, 128, 128));
  fl_rectf(side, side, width - 2 * side, bar);
  fl_push_clip(side, side, width - 2 * side, bar);
  fl_color(FL_WHITE);
  fl_font(font, 12);
  fl_draw(caption, side + 4, side, width - 2 * side - 8, bar, FL_ALIGN_LEFT, nullptr, 0);
  fl_pop_clip();
}

void DrawInverted(const TPixels& picture, int left, int top, int right, int bottom) {
  const int l = std::max(0, left);
  const int t = std::max(0, top);
  const int r = std::min(picture.width, right);
  const int b = std::min(picture.height, bottom);
  if (picture.Empty() || r <= l || b <= t) return;
  std::vector<std::uint32_t> inverted(static_cast<std::size_t>(r - l) * (b - t));
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      inverted[static_cast<std::size_t>(y - t) * (r - l) + (x - l)] = ~picture.At(x, y) & TPixels::kColour;
  DrawPicture(TPixels{inverted.data(), r - l, b - t, r - l}, l, t);
}

unsigned char* ReadCurrentWindow(int width, int height) { return fl_read_image(nullptr, 0, 0, width, height); }

namespace {

// The 8-bit value of one colour channel of a pixel.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / max);
}

}  // namespace

bool ReadScreenOverWindow(Fl_Window* window, unsigned char* rgb, int width, int height) {
  if (fl_display == nullptr || window == nullptr || !window->shown() || width <= 0 || height <= 0) return false;
  const int screen = DefaultScreen(fl_display);
  const ::Window root = RootWindow(fl_display, screen);
  int wx = 0;
  int wy = 0;
  ::Window child = 0;
  if (!XTranslateCoordinates(fl_display, fl_xid(window), root, 0, 0, &wx, &wy, &child)) return false;
  // The part of the window's area that lies on the screen.
  const int left = std::max(0, wx);
  const int top = std::max(0, wy);
  const int right = std::min(DisplayWidth(fl_display, screen), wx + width);
  const int bottom = std::min(DisplayHeight(fl_display, screen), wy + height);
  if (right <= left || bottom <= top) return true;
  Visual* visual = DefaultVisual(fl_display, screen);
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return false;
  XImage* image = XGetImage(fl_display, root, left, top, static_cast<unsigned>(right - left),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  for (int y = top; y < bottom; ++y) {
    unsigned char* out = rgb + (static_cast<std::size_t>(y - wy) * width + (left - wx)) * 3;
    for (int x = left; x < right; ++x, out += 3) {
      const unsigned long p = XGetPixel(image, x - left, y - top);
      out[0] = Channel(p, visual->red_mask);
      out[1] = Channel(p, visual->green_mask);
      out[2] = Channel(p, visual->blue_mask);
    }
  }
  XDestroyImage(image);
  return true;
}

void MeasureLabel(const char* text, int font, int size, int& width, int& height) {
  fl_font(font, size);
  width = 0;
  height = 0;
  fl_measure(text, width, height, 0);
}

}  // namespace vclfltk_internal
