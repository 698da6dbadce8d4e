/*
 * Keeps windows, a message queue, timers, key states and watched descriptors in one static state.
 * Posted messages wait in the queue until PeekMessage takes them, and DispatchMessage hands them
 * to the window's procedure through SendMessage. Quit and timer messages are not queued but made
 * up by PeekMessage when nothing queued fits. A readable descriptor becomes a posted message to a
 * hidden window, whose procedure runs the handler. No lock guards the state, so all calls must
 * come from one thread.
 */
#include "platform/win32/winmsg.h"

#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "platform/win32/winclock.h"

namespace {

// A repeating timer: the interval in milliseconds and the GetTickCount64 value at which it next
// fires.
struct Timer {
  UINT elapse = 0;
  unsigned long long due = 0;
};

// A descriptor watched for reading: its handler, and whether its message
// waits in the queue (it is not waited on meanwhile).
struct Watched {
  // Shared so that a handler outlives its own removal while it runs, and so that WatchProcedure
  // can tell by the pointer whether it was replaced.
  std::shared_ptr<std::function<bool()>> ready;
  bool posted = false;
};

struct MessageState {
  // Only goes up, so a destroyed window's handle is not given to a later one.
  std::uintptr_t next_handle = 0x10000;
  std::map<std::uintptr_t, std::shared_ptr<WindowProcedure>> windows;
  std::deque<MSG> queue;
  bool quit = false;
  int quit_code = 0;
  // Keyed by window and timer id, so two windows may use the same id.
  std::map<std::pair<std::uintptr_t, UINT_PTR>, Timer> timers;
  bool key_down[256] = {};
  unsigned beeps = 0;
  std::map<int, Watched> watched;
  HWND watch_window = nullptr;  // receives the watched descriptors' messages (wParam: the descriptor)
};

MessageState& TheMessageState() {
  static MessageState state;
  return state;
}

std::uintptr_t Key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

bool InRange(UINT message, UINT lo, UINT hi) {
  if (lo == 0 && hi == 0) return true;
  return message >= lo && message <= hi;
}

// Key state follows the messages taken from the queue, not the keyboard: the modifier bits in
// lParam overwrite Shift, Control and Alt, including what SetKeyState put there. Other keys are
// left alone.
void NoteKeyState(const MSG& m) {
  if (m.message != WM_KEYDOWN && m.message != WM_KEYUP && m.message != WM_SYSKEYDOWN && m.message != WM_SYSKEYUP &&
      m.message != WM_CHAR)
    return;
  MessageState& s = TheMessageState();
  s.key_down[VK_SHIFT] = (m.lParam & KF_HEADLESS_SHIFT) != 0;
  s.key_down[VK_CONTROL] = (m.lParam & KF_HEADLESS_CONTROL) != 0;
  s.key_down[VK_MENU] = (m.lParam & KF_ALTDOWN_BIT) != 0;
}

}  // namespace

// Gives a * b / c rounded to the nearest integer, halves away from zero: 5 * 3 / 2 is (15 + 1) / 2
// = 8, and -5 * 3 / 2 is -8. The sign is set aside so that rounding works on magnitudes. A zero
// divisor or a result outside int gives -1, which can also be a true result.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long p = static_cast<long long>(a) * b;
  const bool negative = (p < 0) != (c < 0);
  unsigned long long up = static_cast<unsigned long long>(p < 0 ? -p : p);
  // Widened before negating, as the smallest int has no positive counterpart in int.
  const unsigned long long uc = static_cast<unsigned long long>(c < 0 ? -static_cast<long long>(c) : c);
  const unsigned long long q = (up + uc / 2) / uc;
  const long long r = negative ? -static_cast<long long>(q) : static_cast<long long>(q);
  if (r > 2147483647LL || r < -2147483648LL) return -1;
  return static_cast<int>(r);
}

HWND CreateMessageWindow(WindowProcedure procedure) {
  MessageState& s = TheMessageState();
  s.next_handle += 4;
  s.windows[s.next_handle] = std::make_shared<WindowProcedure>(std::move(procedure));
  return reinterpret_cast<HWND>(s.next_handle);
}

BOOL DestroyWindow(HWND window) {
  MessageState& s = TheMessageState();
  if (s.windows.erase(Key(window)) == 0) return 0;
  // Messages and timers go with the window, so nothing already waiting is later delivered to it.
  for (auto it = s.queue.begin(); it != s.queue.end();) {
    it = it->hwnd == window ? s.queue.erase(it) : it + 1;
  }
  for (auto it = s.timers.begin(); it != s.timers.end();) {
    it = it->first.first == Key(window) ? s.timers.erase(it) : std::next(it);
  }
  return 1;
}

BOOL IsWindow(HWND window) { return TheMessageState().windows.count(Key(window)) != 0 ? 1 : 0; }

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageState& s = TheMessageState();
  // A null window is accepted: the message can be taken from the queue, but DispatchMessage does
  // nothing with it.
  if (window != nullptr && s.windows.count(Key(window)) == 0) return 0;
  MSG m;
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  s.queue.push_back(m);
  return 1;
}

// Runs the procedure at once, past the queue, and returns its result; an unknown window gives 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageState& s = TheMessageState();
  auto it = s.windows.find(Key(window));
  if (it == s.windows.end()) return 0;
  std::shared_ptr<WindowProcedure> proc = it->second;  // the procedure may destroy its window
  return (*proc)(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  MessageState& s = TheMessageState();
  // A flag instead of a queue entry, so messages already posted, or posted afterwards, are still
  // taken before WM_QUIT.
  s.quit = true;
  s.quit_code = exitCode;
}

// Looks for a queued message first, then for quit, then for a timer that is due, and returns 0 at
// once when there is none. Without PM_REMOVE nothing changes, so the same message is found again.
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  MessageState& s = TheMessageState();
  const bool remove = (removeFlags & PM_REMOVE) != 0;
  for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
    if (window != nullptr && it->hwnd != window) continue;
    if (!InRange(it->message, filterMin, filterMax)) continue;
    // Copied before the erase, which invalidates the iterator.
    MSG m = *it;
    if (remove) {
      s.queue.erase(it);
      NoteKeyState(m);
    }
    if (msg != nullptr) *msg = m;
    return 1;
  }
  // Quit belongs to no window, so a caller that asks for one window's messages does not see it.
  if (s.quit && window == nullptr && InRange(WM_QUIT, filterMin, filterMax)) {
    if (msg != nullptr) {
      *msg = MSG{};
      msg->message = WM_QUIT;
      msg->wParam = static_cast<WPARAM>(s.quit_code);
      msg->time = GetTickCount();
    }
    // WM_QUIT is given once; the exit code stays readable through QuitPosted.
    if (remove) s.quit = false;
    return 1;
  }
  if (!InRange(WM_TIMER, filterMin, filterMax)) return 0;
  const unsigned long long now = GetTickCount64();
  auto best = s.timers.end();
  for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
    if (window != nullptr && it->first.first != Key(window)) continue;
    if (it->second.due > now) continue;
    // Picks the timer that has been due longest; on a tie the first in key order stays.
    if (best == s.timers.end() || it->second.due < best->second.due) best = it;
  }
  if (best == s.timers.end()) return 0;
  if (msg != nullptr) {
    *msg = MSG{};
    msg->hwnd = reinterpret_cast<HWND>(best->first.first);
    msg->message = WM_TIMER;
    msg->wParam = best->first.second;
    msg->time = static_cast<DWORD>(now);
  }
  // Counts from now, not from the old due time, so missed periods merge into one message: a 100 ms
  // timer due at 1000 and taken at 1350 is next due at 1450.
  if (remove) best->second.due = now + best->second.elapse;
  return 1;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr || msg->hwnd == nullptr) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Puts the WM_CHAR for a key press at the front of the queue. Modifiers come from the message's
// own lParam, not from the key table, and ch stays -1 for a key that gives no character. The
// layout is fixed as a US one.
BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN) return 0;
  const WORD vk = static_cast<WORD>(msg->wParam);
  const bool shift = (msg->lParam & KF_HEADLESS_SHIFT) != 0;
  const bool control = (msg->lParam & KF_HEADLESS_CONTROL) != 0;
  int ch = -1;
  if (vk >= 'A' && vk <= 'Z') {
    // Control gives the control codes, so Ctrl+C is 'C' - 'A' + 1 = 3; Control with any other key
    // gives no character.
    ch = control ? vk - 'A' + 1 : (shift ? vk : vk - 'A' + 'a');
  } else if (control) {
    ch = -1;
  } else if (vk >= '0' && vk <= '9') {
    static const char shifted[] = ")!@#$%^&*(";
    // Indexed by the digit: Shift+2 takes shifted[2], '@'.
    ch = shift ? shifted[vk - '0'] : vk;
  } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
    ch = '0' + (vk - VK_NUMPAD0);
  } else {
    switch (vk) {
      case VK_BACK:
        ch = 8;
        break;
      case VK_TAB:
        ch = 9;
        break;
      case VK_RETURN:
        ch = 13;
        break;
      case VK_ESCAPE:
        ch = 27;
        break;
      case VK_SPACE:
        ch = ' ';
        break;
      case VK_MULTIPLY:
        ch = '*';
        break;
      case VK_ADD:
        ch = '+';
        break;
      case VK_SUBTRACT:
        ch = '-';
        break;
      case VK_DECIMAL:
        ch = '.';
        break;
      case VK_DIVIDE:
        ch = '/';
        break;
      case VK_OEM_1:
        ch = shift ? ':' : ';';
        break;
      case VK_OEM_PLUS:
        ch = shift ? '+' : '=';
        break;
      case VK_OEM_COMMA:
        ch = shift ? '<' : ',';
        break;
      case VK_OEM_MINUS:
        ch = shift ? '_' : '-';
        break;
      case VK_OEM_PERIOD:
        ch = shift ? '>' : '.';
        break;
      case VK_OEM_2:
        ch = shift ? '?' : '/';
        break;
      case VK_OEM_3:
        ch = shift ? '~' : '`';
        break;
      case VK_OEM_4:
        ch = shift ? '{' : '[';
        break;
      case VK_OEM_5:
        ch = shift ? '|' : '\\';
        break;
      case VK_OEM_6:
        ch = shift ? '}' : ']';
        break;
      case VK_OEM_7:
        ch = shift ? '"' : '\'';
        break;
      default:
        break;
    }
  }
  if (ch < 0) return 0;
  MSG c = *msg;
  c.message = WM_CHAR;
  c.wParam = static_cast<WPARAM>(static_cast<unsigned char>(ch));
  // At the front, so the character is taken before keys already waiting and typed text keeps its
  // order.
  TheMessageState().queue.push_front(c);
  return 1;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void*) {
  MessageState& s = TheMessageState();
  if (window == nullptr || s.windows.count(Key(window)) == 0) return 0;
  if (elapse < 10) elapse = 10;  // the system's smallest timer interval
  Timer t;
  t.elapse = elapse;
  t.due = GetTickCount64() + elapse;
  // Setting the same window and id again replaces the timer and restarts its interval.
  s.timers[{Key(window), id}] = t;
  // 0 means failure, so a timer with id 0 answers 1 although it is stored under 0.
  return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) { return TheMessageState().timers.erase({Key(window), id}) != 0 ? 1 : 0; }

SHORT GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  // Negative for a key that is down, so the usual tests of the sign or the high bit work; the low
  // toggle bit is never set.
  return TheMessageState().key_down[virtualKey] ? static_cast<SHORT>(-128) : 0;
}

BOOL MessageBeep(UINT) {
  ++TheMessageState().beeps;
  return 1;
}

namespace win32msg {

std::size_t QueueLength() { return TheMessageState().queue.size(); }

void ClearQueue() {
  MessageState& s = TheMessageState();
  s.queue.clear();
  s.quit = false;
  for (auto& [fd, w] : s.watched) w.posted = false;  // their messages are gone: they are waited on again
}

// Only looks: the flag stays set until PeekMessage removes WM_QUIT or ClearQueue drops it. The
// exit code is written even when no quit is pending.
bool QuitPosted(int* exitCode) {
  if (exitCode != nullptr) *exitCode = TheMessageState().quit_code;
  return TheMessageState().quit;
}

// Gives the earliest due tick of all timers, which may already be past; without timers dueTick is
// left untouched.
bool NextTimerDue(unsigned long long* dueTick) {
  MessageState& s = TheMessageState();
  bool any = false;
  unsigned long long best = 0;
  for (const auto& [key, timer] : s.timers) {
    if (!any || timer.due < best) best = timer.due;
    any = true;
  }
  if (any && dueTick != nullptr) *dueTick = best;
  return any;
}

void SetKeyState(int virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey <= 255) TheMessageState().key_down[virtualKey] = down;
}

unsigned BeepCount() { return TheMessageState().beeps; }

// The reverse of TranslateMessage: 'q' gives the key 'Q' without Shift, 'Q' the same key with it.
// Characters on two keys get the one of the main block, so '*' is Shift+8 and not VK_MULTIPLY. An
// unknown character returns false and writes neither output.
bool KeyForChar(char c, WORD* virtualKey, bool* shift) {
  WORD vk = 0;
  bool sh = false;
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') {
    vk = static_cast<WORD>(u - 'a' + 'A');
  } else if (u >= 'A' && u <= 'Z') {
    vk = u;
    sh = true;
  } else if (u >= '0' && u <= '9') {
    vk = u;
  } else {
    static const struct {
      char c;
      WORD vk;
      bool shift;
    } table[] = {
        {' ', VK_SPACE, false},     {'\b', VK_BACK, false},     {'\t', VK_TAB, false},     {'\r', VK_RETURN, false},
        {'\x1b', VK_ESCAPE, false}, {')', '0', true},           {'!', '1', true},          {'@', '2', true},
        {'#', '3', true},           {'$', '4', true},           {'%', '5', true},          {'^', '6', true},
        {'&', '7', true},           {'*', '8', true},           {'(', '9', true},          {';', VK_OEM_1, false},
        {':', VK_OEM_1, true},      {'=', VK_OEM_PLUS, false},  {'+', VK_OEM_PLUS, true},  {',', VK_OEM_COMMA, false},
        {'<', VK_OEM_COMMA, true},  {'-', VK_OEM_MINUS, false}, {'_', VK_OEM_MINUS, true}, {'.', VK_OEM_PERIOD, false},
        {'>', VK_OEM_PERIOD, true}, {'/', VK_OEM_2, false},     {'?', VK_OEM_2, true},     {'`', VK_OEM_3, false},
        {'~', VK_OEM_3, true},      {'[', VK_OEM_4, false},     {'{', VK_OEM_4, true},     {'\\', VK_OEM_5, false},
        {'|', VK_OEM_5, true},      {']', VK_OEM_6, false},     {'}', VK_OEM_6, true},     {'\'', VK_OEM_7, false},
        {'"', VK_OEM_7, true},
    };
    bool found = false;
    for (const auto& e : table) {
      if (e.c == c) {
        vk = e.vk;
        sh = e.shift;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  if (virtualKey != nullptr) *virtualKey = vk;
  if (shift != nullptr) *shift = sh;
  return true;
}

namespace {

constexpr UINT kDescriptorReady = WM_USER + 1;

// Runs the handler of a descriptor whose message came.
LRESULT WatchProcedure(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message != kDescriptorReady) return 0;
  MessageState& s = TheMessageState();
  const int fd = static_cast<int>(wParam);
  const auto it = s.watched.find(fd);
  if (it == s.watched.end()) return 0;
  // Cleared before the handler runs, so the descriptor is waited on again even if the handler
  // throws.
  it->second.posted = false;
  // This copy keeps the handler alive if it stops or replaces its own watch while running.
  const std::shared_ptr<std::function<bool()>> ready = it->second.ready;
  // (A handler that raises is run again at the next readiness.)
  const bool more = (*ready)();
  // (The handler may have watched the descriptor anew, or stopped.)
  const auto now = s.watched.find(fd);
  // False from the handler ends the watch, but only its own: if it called WatchReadable for the
  // same descriptor, the pointers differ and the new handler stays.
  if (!more && now != s.watched.end() && now->second.ready == ready) s.watched.erase(now);
  return 0;
}

}  // namespace

void WatchReadable(int fd, std::function<bool()> ready) {
  MessageState& s = TheMessageState();
  if (fd < 0 || !ready) return;
  // The hidden window is made at first use, and again if it has been destroyed.
  if (s.watch_window == nullptr || s.windows.count(Key(s.watch_window)) == 0)
    s.watch_window = CreateMessageWindow(WatchProcedure);
  Watched& w = s.watched[fd];
  // Only the handler is replaced; the posted flag stays, so a message already queued runs the new
  // handler.
  w.ready = std::make_shared<std::function<bool()>>(std::move(ready));
}

// A message still queued for the descriptor then finds no entry in WatchProcedure and does
// nothing.
void StopWatching(int fd) { TheMessageState().watched.erase(fd); }

// Leaves out descriptors whose message is still queued: they stay readable until their handler has
// run, so polling them would return at once each time.
std::vector<int> WatchedDescriptors() {
  std::vector<int> fds;
  for (const auto& [fd, w] : TheMessageState().watched)
    if (!w.posted) fds.push_back(fd);
  return fds;
}

void DescriptorReady(int fd) {
  MessageState& s = TheMessageState();
  const auto it = s.watched.find(fd);
  // At most one message per descriptor waits in the queue, however often readiness is reported.
  if (it == s.watched.end() || it->second.posted) return;
  if (s.watch_window == nullptr || s.windows.count(Key(s.watch_window)) == 0)
    s.watch_window = CreateMessageWindow(WatchProcedure);
  it->second.posted = true;
  PostMessage(s.watch_window, kDescriptorReady, static_cast<WPARAM>(fd), 0);
}

// Waits up to timeoutMs (0 only looks, a negative value waits without limit) and posts messages;
// the handlers run later, at dispatch. With nothing to wait on it returns false at once, without
// using the timeout.
bool CheckWatched(int timeoutMs) {
  const std::vector<int> fds = WatchedDescriptors();
  if (fds.empty()) return false;
  std::vector<pollfd> polled;
  for (const int fd : fds) polled.push_back({fd, POLLIN, 0});
  int n = 0;
  // A signal restarts the wait with the full timeout.
  do {
    n = ::poll(polled.data(), polled.size(), timeoutMs);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  // Any event counts, as poll reports hang-ups and errors unasked; the handler then learns of them
  // when it reads.
  for (const pollfd& p : polled)
    if (p.revents != 0) DescriptorReady(p.fd);
  return true;
}

}  // namespace win32msg
