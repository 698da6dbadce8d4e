// The mirror's install and its loop: Install and Uninstall, Sync (the
// windows brought in step with the model), Pump (a turn of the loop and its
// wait for the display), what happens when the display is lost, the entry
// points of fltk_mirror.h, and the small helpers of fltk_internal.h that the
// dialogs share.
#include "platform/vcl/fltk/fltk_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Tooltip.H>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_idle.h"
#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_keyboard.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

std::string Utf8ToAnsi(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = b;
    std::size_t n = 1;
    if (b >= 0xF0) {
      cp = b & 0x07;
      n = 4;
    } else if (b >= 0xE0) {
      cp = b & 0x0F;
      n = 3;
    } else if (b >= 0xC0) {
      cp = b & 0x1F;
      n = 2;
    } else if (b >= 0x80) {
      cp = 0xFFFD;
    }
    for (std::size_t k = 1; k < n; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
        cp = 0xFFFD;
        n = k;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += n;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    for (int c = 0x80; c < 0x100; ++c) {
      if (AnsiCharToUnicode(static_cast<unsigned char>(c)) == cp) {
        byte = static_cast<char>(c);
        break;
      }
    }
    out += byte;
  }
  return out;
}

std::string LabelText(const std::string& ansi) {
  std::string out;
  for (char c : AnsiToUtf8(ansi)) {
    if (c == '@' || c == '&') out += c;
    out += c;
  }
  return out;
}

POINT OriginInForm(const TControl* control) {
  POINT p{0, 0};
  for (const TControl* c = control; c != nullptr && c->Parent() != nullptr; c = c->Parent()) {
    p.x += c->Left();
    p.y += c->Top();
  }
  return p;
}

MirrorState& State() {
  static MirrorState s;
  return s;
}

void MarkDirty() { State().dirty = true; }
void SyncKeepingPictures() {
  MirrorState& s = State();
  s.keep_pictures = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{s.keep_pictures};
  vclfltk::Sync();
}
void MarkRestack() { State().restack = true; }

}  // namespace vclfltk_internal

using vclfltk_internal::ApplyPendingActivation;
using vclfltk_internal::Blink;
using vclfltk_internal::CloseWindow;
using vclfltk_internal::DisplayOpens;
using vclfltk_internal::FlushRequests;
using vclfltk_internal::FollowKeyboard;
using vclfltk_internal::FollowPopups;
using vclfltk_internal::FormAlive;
using vclfltk_internal::FormWindow;
using vclfltk_internal::kCaretBlinkSeconds;
using vclfltk_internal::KeepOnTop;
using vclfltk_internal::Keyboard;
using vclfltk_internal::KeyboardPort;
using vclfltk_internal::MarkDirty;
using vclfltk_internal::MirrorState;
using vclfltk_internal::NoteActiveForm;
using vclfltk_internal::OpenDisplay;
using vclfltk_internal::PopupShown;
using vclfltk_internal::PopupWindows;
using vclfltk_internal::ReadCurrentWindow;
using vclfltk_internal::ReadScreenOverWindow;
using vclfltk_internal::RealDialogHost;
using vclfltk_internal::SetDisplayLost;
using vclfltk_internal::ShowPaintError;
using vclfltk_internal::State;
using vclfltk_internal::StaysOnTop;
using vclfltk_internal::SyncDisplay;
using vclfltk_internal::TCaretBlink;
using vclfltk_internal::TIdleClock;
using vclfltk_internal::TKeyboard;
using vclfltk_internal::WaitForExpose;
using vclfltk_internal::WaitTime;
using vclfltk_internal::WakeCaret;
using vclfltk_internal::WatchKeyboard;
using vclfltk_internal::Windows;

namespace {

// The pictures are drawn again this often when nothing was seen to change,
// for this long after something did (then the program sleeps).
constexpr double kIdleRedrawSeconds = 0.25;
constexpr double kSettleSeconds = 1.0;
constexpr int kMessagesPerTurn = 1000;
constexpr float kHintPauseSeconds = 0.5f;  // the mouse rests this long before a hint shows

}  // namespace

double vclfltk_internal::WaitTime(double maxWait) {
  using vclfltk_internal::kWaitForever;
  using vclfltk_internal::SecondsUntil;
  const auto now = TIdleClock::now();
  // The keyboard's owner asks a window for the keyboard again when due.
  const double keyboard = SecondsUntil(Keyboard().Due(), now);
  // The model's timers (the autosave, a control's own).
  double timer = kWaitForever;
  if (unsigned long long due = 0; win32msg::NextTimerDue(&due)) {
    const unsigned long long ticks = GetTickCount64();
    timer = due <= ticks ? 0.0 : static_cast<double>(due - ticks) / 1000.0;
  }
  // The pictures' refresh, for a moment after something changed.
  const MirrorState& s = State();
  double refresh = kWaitForever;
  if (now < s.settle_until)
    refresh = SecondsUntil(s.last_render + std::chrono::duration_cast<TIdleClock::duration>(
                                               std::chrono::duration<double>(kIdleRedrawSeconds)),
                           now);
  return vclfltk_internal::WaitUntilDue(maxWait, {keyboard, timer, refresh});
}

namespace {

// A watched descriptor can be read: its message is posted, and it is not
// waited on until the message has run.
void DescriptorReadable(FL_SOCKET fd, void*) {
  win32msg::DescriptorReady(fd);
  Fl::remove_fd(fd, FL_READ);
  State().watched.erase(fd);
}

// The display loop waits on the descriptors watched now (a later start's
// request, a started program's end), and on no others.
void FollowWatched() {
  std::set<int>& waited = State().watched;
  const std::vector<int> wanted = win32msg::WatchedDescriptors();
  for (auto it = waited.begin(); it != waited.end();) {
    if (std::find(wanted.begin(), wanted.end(), *it) != wanted.end()) {
      ++it;
      continue;
    }
    Fl::remove_fd(*it, FL_READ);
    it = waited.erase(it);
  }
  for (const int fd : wanted)
    if (waited.insert(fd).second) Fl::add_fd(fd, FL_READ, DescriptorReadable, nullptr);
}

}  // namespace

namespace {

std::function<void()>& DisplayLostHandler() {
  static std::function<void()> handler;
  return handler;
}

// Dialogs once the display is gone: their text to the standard error
// output, answered with OK, Cancel or No, whichever they offer first.
class LostDisplayHost : public TDialogHost {
 public:
  int Ask(TDialogRecord& record) override {
    std::fprintf(stderr, "morvane2001: %s\n", AnsiToUtf8(record.Text).c_str());
    for (const auto& [name, id] : {std::pair<const char*, int>{"OK", IDOK}, {"Cancel", IDCANCEL}, {"No", IDNO}})
      if (std::find(record.Buttons.begin(), record.Buttons.end(), name) != record.Buttons.end()) {
        record.Answer = name;
        return id;
      }
    return IDCANCEL;
  }
  void Beeped() override {}
  void ModalShown(TCustomForm* form) override { form->ModalResult = mrCancel; }
  void ModalIdle(TCustomForm* form) override { form->ModalResult = mrCancel; }
};

void DisplayLost() {
  static bool running = false;
  if (running) return;  // (the handler's own work found the display gone too)
  running = true;
  std::fputs("morvane2001: the connection to the display was lost; the program ends.\n", stderr);
  static LostDisplayHost host;
  SetDialogHost(&host);
  State().installed = false;  // no window is drawn or asked about any more
  try {
    if (DisplayLostHandler()) DisplayLostHandler()();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane2001: %s\n", e.what());
  }
}

}  // namespace

bool VclFltkAvailable() {
  SetDisplayLost(DisplayLost);
  return DisplayOpens();
}

void vclfltk::OnDisplayLost(std::function<void()> handler) { DisplayLostHandler() = std::move(handler); }

namespace vclfltk {

bool Installed() { return State().installed; }

bool Install() {
  MirrorState& s = State();
  if (s.installed) return true;
  if (!VclFltkAvailable()) return false;
  OpenDisplay();
  Fl::visual(FL_RGB);
  win32clock::UseRealClock();
  // The model's screen is the display's.
  s.screen_width = Screen->Width;
  s.screen_height = Screen->Height;
  Screen->Width = Fl::w();
  Screen->Height = Fl::h();
  s.previous_host = SetDialogHost(RealDialogHost());
  s.activation_window = CreateMessageWindow([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == WM_ACTIVATE) ApplyPendingActivation();
    return 0;
  });
  s.installed = true;
  s.dirty = true;
  // A handler's long loop that lets messages run keeps the windows drawn
  // (a progress gauge moves), at most every few hundredths of a second.
  Application->SetDisplayHook([] {
    static auto last = std::chrono::steady_clock::time_point{};
    const auto now = std::chrono::steady_clock::now();
    if (now - last < std::chrono::milliseconds(40)) return;
    last = now;
    MarkDirty();
    Sync();
    Fl::check();
  });
  s.blink = TCaretBlink();
  s.keyboard = std::make_unique<TKeyboard>(KeyboardPort());
  s.keyboard->UserInput();
  WatchKeyboard([] { State().focus_moved = true; }, [] { State().windows_managed = true; });
  s.hint_cancels = Application->HintCancels();
  Fl_Tooltip::delay(kHintPauseSeconds);
  {
    // FLTK wires up its tooltips when a widget first gets one.
    Fl_Group::current(nullptr);
    Fl_Box probe(0, 0, 0, 0);
    probe.tooltip(nullptr);
  }
  WakeCaret();
  return true;
}

void Uninstall() {
  MirrorState& s = State();
  if (!s.installed) return;
  Fl::remove_timeout(Blink);
  for (const int fd : s.watched) Fl::remove_fd(fd, FL_READ);
  s.watched.clear();
  Application->SetDisplayHook(nullptr);
  for (auto& [form, window] : Windows()) CloseWindow(window);
  Windows().clear();
  for (auto& [popup, window] : PopupWindows())
    if (window->shown()) window->hide();
  PopupWindows().clear();
  SetDialogHost(s.previous_host);
  DestroyWindow(s.activation_window);
  s.activation_window = nullptr;
  Screen->Width = s.screen_width;
  Screen->Height = s.screen_height;
  s.previous_host = nullptr;
  s.pending_activate = nullptr;
  s.active_order.clear();
  s.last_active = nullptr;
  WatchKeyboard(nullptr, nullptr);
  s.keyboard.reset();
  s.focus_moved = false;
  s.windows_managed = false;
  s.installed = false;
  Fl::flush();
}

void Sync() {
  MirrorState& s = State();
  if (!s.installed) return;
  // What the user did to the windows, in the model (its handlers may raise:
  // the application shows the error as for any message).
  try {
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyUserChanges();
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyHover();
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyDropList();
    if (Application->HintCancels() != s.hint_cancels) {
      s.hint_cancels = Application->HintCancels();
      for (auto& [form, window] : Windows()) window->HideHint();
    }
    ApplyPendingActivation();
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
  const auto now = std::chrono::steady_clock::now();
  // What changed is drawn; for a moment after, the pictures are drawn again
  // now and then, for what changed unseen (then the program sleeps).
  const bool refresh = now < s.settle_until && now - s.last_render > std::chrono::duration<double>(kIdleRedrawSeconds);
  const bool picture = !s.keep_pictures && (s.dirty || refresh);
  auto& windows = Windows();
  // Windows of forms that were freed or are no longer shown as top-level windows.
  for (auto it = windows.begin(); it != windows.end();) {
    TCustomForm* f = it->first;
    if (!FormAlive(f) || !f->Showing() || f->Parent() != nullptr) {
      CloseWindow(it->second);
      it = windows.erase(it);
    } else {
      ++it;
    }
  }
  // Forms that stay on top come last, so that the main window they keep above is there.
  std::vector<FormWindow*> paint;
  for (const bool on_top : {false, true}) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* f = Screen->Forms(i);
      if (f->Parent() != nullptr || !f->Showing() || StaysOnTop(f) != on_top) continue;
      auto& w = windows[f];
      if (!w) w = std::make_unique<FormWindow>(f);
      if (w->Follow(picture)) paint.push_back(w.get());
    }
  }
  // The window system places the windows while their pictures are painted.
  FlushRequests();
  for (FormWindow* w : paint) w->Render();
  FollowPopups(picture);
  if (picture) {
    if (s.dirty)
      s.settle_until = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(kSettleSeconds));
    s.dirty = false;
    s.last_render = now;
    if (!s.paint_error) s.paint_error_shown = false;  // every picture painted
  }
  NoteActiveForm();
  KeepOnTop();
  FollowKeyboard();
}

namespace {

// Handles the waiting messages, a bounded number at a time so that the
// windows stay alive when handlers keep posting; gives their number.
int HandleMessages() {
  int handled = 0;
  while (handled < kMessagesPerTurn && !Application->Terminated() && Application->ProcessMessage()) ++handled;
  if (handled > 0) MarkDirty();
  return handled;
}

}  // namespace

void Pump(double maxWaitSeconds) {
  if (!State().installed) return;
  // Whatever a handler raises here (the idle handler, the toolkit's
  // callbacks) is shown as the message loop shows a handler's, and the loop
  // goes on.
  try {
    // The application's idle time: the queue was found empty.
    if (HandleMessages() == 0 && Application->OnIdle) {
      try {
        Application->OnIdle(Application);
      } catch (...) {
        Application->HandleCaughtException(Application);
      }
    }
    Sync();
    ShowPaintError();
    if (Application->Terminated()) return;
    FollowWatched();
    Fl::wait(win32msg::QueueLength() > 0 ? 0.0 : WaitTime(maxWaitSeconds));
    for (auto& [form, window] : Windows()) window->PutExposed();
    // Input posted by the display is handled at once.
    HandleMessages();
    Sync();
    ShowPaintError();
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
}

Fl_Window* WindowOf(TCustomForm* form) {
  const auto it = Windows().find(form);
  if (it == Windows().end() || !it->second->shown()) return nullptr;
  return it->second.get();
}

bool ReturningKeyboard() { return Keyboard().Wanted().State == TKeyboard::TState::Returning; }

Fl_Window* PopupWindowOf(const TWinControl* popup) {
  const auto it = PopupWindows().find(popup);
  if (it == PopupWindows().end() || !it->second->shown() || !PopupShown(popup)) return nullptr;
  return it->second.get();
}

bool ScreenshotForm(TCustomForm* form, const std::string& pngPath) {
  if (!State().installed || form == nullptr) return false;
  Sync();
  Fl_Window* w = WindowOf(form);
  if (w == nullptr) return false;
  if (!WaitForExpose(w, 30.0)) return false;  // (a loaded display is slow, never stuck)
  Fl::flush();
  SyncDisplay();
  const int width = w->w();
  const int height = w->h();
  w->make_current();
  std::unique_ptr<unsigned char[]> rgb(ReadCurrentWindow(width, height));
  if (!rgb) return false;
  // The window as it shows: with the windows that lie over it (a form laid
  // over the main window's client area is a window of its own).
  ReadScreenOverWindow(w, rgb.get(), width, height);
  TBitmap bmp(width, height);
  cairo_surface_t* s = bmp.Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const unsigned char* in = rgb.get() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x)
      row[x] = (std::uint32_t{in[3 * x]} << 16) | (std::uint32_t{in[3 * x + 1]} << 8) | in[3 * x + 2];
  }
  cairo_surface_mark_dirty(s);
  try {
    bmp.SaveToFile(pngPath);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace vclfltk

int VclFltkRun() {
  if (!vclfltk::Install()) return 1;
  TCustomForm* main = Application->MainForm();
  if (main != nullptr && Application->ShowMainForm) main->Show();
  // Each turn sleeps until something happens: a display event, a watched
  // descriptor, a timer or a request of the keyboard's owner that is due.
  while (!Application->Terminated()) vclfltk::Pump(vclfltk_internal::kWaitForever);
  vclfltk::Uninstall();
  return 0;
}

bool VclFltkScreenshot(const std::string& pngPath) {
  TCustomForm* form = Application->MainForm();
  if (form == nullptr) form = Screen->ActiveForm();
  return vclfltk::ScreenshotForm(form, pngPath);
}
