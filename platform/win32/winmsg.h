// Windows, the thread's message queue and timers, without a display.
// A "window" here is a handle bound to a procedure; the GUI layers create one
// per windowed control and route real or simulated input through the queue.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/win32/wintypes.h"

using SHORT = std::int16_t;
using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Key message lParam bits of the headless input: the shift and control keys
// were down when the key was pressed (bits that real keyboards leave clear).
constexpr LPARAM KF_HEADLESS_SHIFT = 1 << 25;
constexpr LPARAM KF_HEADLESS_CONTROL = 1 << 26;
constexpr LPARAM KF_ALTDOWN_BIT = 1 << 29;

HWND CreateMessageWindow(WindowProcedure procedure);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// Posts to the end of the queue. A null window posts a thread message,
// which is retrieved but not dispatched to any window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window procedure at once; 0 for a window that does not exist.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Retrieves the next message: posted messages in order, then WM_QUIT once
// asked for, then WM_TIMER of a timer that is due. Filters: a window (null =
// any) and a message range (0, 0 = any).
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
LRESULT DispatchMessage(const MSG* msg);
// For a key-down message, queues the character message of the key (front of
// the queue, so that it is the next message retrieved). US keyboard layout.
BOOL TranslateMessage(const MSG* msg);

// Timers: WM_TIMER to `window` with wParam = id every `elapse` milliseconds
// of the process clock. Setting an existing id restarts it.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* unusedTimerProc);
BOOL KillTimer(HWND window, UINT_PTR id);

SHORT GetKeyState(int virtualKey);
BOOL MessageBeep(UINT type);

namespace win32msg {

// Headless controls.
std::size_t QueueLength();
void ClearQueue();                               // drops posted messages and a pending quit
bool QuitPosted(int* exitCode);                  // a WM_QUIT is pending
bool NextTimerDue(unsigned long long* dueTick);  // earliest due time of any timer
void SetKeyState(int virtualKey, bool down);
unsigned BeepCount();
// The key code and shift state that type the given character on a US keyboard;
// false for a character that has no key.
bool KeyForChar(char c, WORD* virtualKey, bool* shift);

// A file descriptor that the message loop waits on besides its messages and
// timers (a listening socket, the end of a started program): once it can be
// read, `ready` runs from the message loop as a message of its own, and
// gives whether the descriptor is to be watched on (it read what was there)
// or no more. Watching a descriptor again replaces its handler.
void WatchReadable(int fd, std::function<bool()> ready);
void StopWatching(int fd);
// The descriptors a loop is to wait on now: those watched whose message is
// not waiting in the queue already.
std::vector<int> WatchedDescriptors();
// A loop found `fd` readable: its message is posted, once until it ran.
void DescriptorReady(int fd);
// Waits at most `timeoutMs` (0: not at all) until a watched descriptor can
// be read, and posts the messages of those that can; true when one could.
bool CheckWatched(int timeoutMs);

}  // namespace win32msg
