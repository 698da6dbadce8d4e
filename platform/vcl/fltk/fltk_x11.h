// The X11 calls of the mirror (see fltk_x11.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/fltk/fltk_idle.h"
#include "platform/vcl/fltk/fltk_placing.h"

class Fl_Window;

namespace vclfltk_internal {

// The X server named by $DISPLAY answers; FLTK keeps the connection. Both
// install the connection's error handlers: an error about a window that no
// longer exists is ignored, others are reported on the standard error
// output, and a lost connection calls `lost` (set by SetDisplayLost), which
// ends the process.
bool DisplayOpens();
void OpenDisplay();
void SetDisplayLost(void (*lost)());
// Sends the requests made so far to the X server now.
void FlushRequests();
// Puts a shown window above its siblings.
void RaiseWindow(Fl_Window* window);
// Puts a shown window just below another shown one.
void PlaceBelow(Fl_Window* window, Fl_Window* above);
// Handles display events until a shown window is viewable, at most
// `seconds`, and draws it; false when it did not become viewable.
bool WaitForExpose(Fl_Window* window, double seconds);
// Waits until the X server has done every request sent.
void SyncDisplay();
// Whether a shown window is viewable at the place that the toolkit last
// heard of (a window manager's placing has reached the toolkit): the X
// server is asked where the window is.
bool ShownWhereReported(Fl_Window* window);
// Where a shown window stands on the screen as the X server has it now, and
// its size; nothing when it is not viewable.
std::optional<TPlace> PlaceShown(Fl_Window* window);
// A window manager runs on the display (it names itself on the root window).
bool WindowManagerRunning();
// Gives a shown window the keyboard: through the window manager when one
// runs, else from the X server directly. False when the window is not
// viewable yet (ask again later).
bool GiveFocus(Fl_Window* window);
// Gives `target` the keyboard while the modal window `closing` (null: none
// of the mirror's) still shows, so that its closing leaves the focus where
// it is.
void FocusBeforeClosing(Fl_Window* closing, Fl_Window* target);
// Holds the display server for this program alone (`hold`), or lets it go:
// what is asked meanwhile, a window's mapping and its properties, reaches a
// window manager as one.
void HoldServer(bool hold);
// Whether the window system's keyboard focus is on the window itself.
bool HoldsFocus(Fl_Window* window);
// Where the window system's keyboard focus is: on a window of this program
// (`window` gets it), with no client's window (none, the root, the
// pointer's, a window manager's own), or on another program's window.
enum class TXFocus { Program, Nowhere, OtherProgram };
TXFocus WhereTheKeyboardIs(Fl_Window** window);
// Calls `moved` when the keyboard may have moved (it left or reached a
// window of this program or the root, or the window manager's active window
// changed) and `managed` when the window manager's list of the windows it
// manages changed; both from the display's event handling, before the
// toolkit sees the event. Null: no more.
void WatchKeyboard(void (*moved)(), void (*managed)());
// The windows that the window manager manages (empty where none runs).
std::vector<unsigned long> ManagedWindows();
// A window that the window manager manages now, not among `before`
// (ManagedWindows) and not this program's; 0 when there is none.
unsigned long NewWindowOfAnotherProgram(const std::vector<unsigned long>& before);
// Asks the window manager to make a window active (raised, with the
// keyboard), another program's too, as the user's tools ask it.
void ActivateWindow(unsigned long window);
// Tells the window manager what a shown window allows besides moving and
// closing (the Motif hints that managers read): a dialog box is neither
// minimised nor maximised.
void SetWindowFunctions(Fl_Window* window, bool resize, bool minimize, bool maximize);
// What a shown window tells the window manager it allows (the Motif function
// bits: 2 resize, 4 move, 8 minimise, 16 maximise, 32 close); -1 when it
// tells nothing.
long WindowFunctions(Fl_Window* window);
// The actions that the window manager says it allows on a shown window
// (_NET_WM_ALLOWED_ACTIONS, names such as "_NET_WM_ACTION_MAXIMIZE_HORZ");
// empty while no manager has said.
std::vector<std::string> AllowedActions(Fl_Window* window);
// The window manager holds a shown window maximised (both ways) or full
// screen: the window's size is the manager's.
bool HeldMaximised(Fl_Window* window);
// Asks the window manager to hold a window that has just been shown
// maximised (both ways), as the form's WindowState asks: the state is set on
// the window, which a manager reads as it takes the window on, and asked
// for, which a manager that has taken it already acts on.
void AskMaximised(Fl_Window* window);

}  // namespace vclfltk_internal

namespace vclfltk_internal {

// Draws a window's frame over the whole of the current window: a raised
// edge `side` pixels wide, inside it at the top a caption bar `bar` pixels
// high (dark blue when `active`, grey when not) with the caption (UTF-8) in
// white in the FLTK font `font`.
void DrawWindowFrame(int width, int height, int side, int bar, bool active, const char* caption, int font);
// Draws a picture at a point of the current window.
void DrawPicture(const TPixels& picture, int x, int y);
// Draws the part [left, right) x [top, bottom) of a picture laid at the top
// left of the current window, and the background colour where the part lies
// beyond the picture: only that part's pixels go to the display.
void DrawFramePart(const TPixels& picture, int left, int top, int right, int bottom);
// The pixels drawn by the calls above (pictures, parts of them, the caret)
// since the program started: what the mirror put to the display.
unsigned long long PixelsPut();
// Draws the part [left, right) x [top, bottom) of a picture laid at the top
// left of the current window in inverted colours (the text caret).
void DrawInverted(const TPixels& picture, int left, int top, int right, int bottom);
// Where the display's pixels are 32-bit words of the pictures' layout (a
// 24-bit true-colour visual), a picture's words go to the display as they
// are; elsewhere each part is converted first. `converted` forces the
// conversion (a test draws both ways).
void ForcePictureConversion(bool converted);
// Where the X server runs on this machine and offers shared memory (MIT-SHM),
// large parts of pictures reach it through a memory segment that both map,
// not through the connection; small parts (a caret, a key) and a server
// elsewhere take the connection. `socket` forces the connection for every
// part (a test draws both ways). True when a segment is in use.
void ForceSocketPuts(bool socket);
bool PutsThroughSharedMemory();
// The size of the segment the parts are staged in (at least a picture of the
// whole screen, twice over, by default); a test makes it small, so that it
// is used again and again.
void SetSharedStageBytes(std::size_t bytes);
// The current window's pixels, RGB (delete[] by the caller); null on failure.
unsigned char* ReadCurrentWindow(int width, int height);
// The size of a one-line label in an FLTK font and size.
void MeasureLabel(const char* text, int font, int size, int& width, int& height);
// Puts into `rgb` (the window's pixels, RGB, `width` x `height`) what the
// screen shows over the window's area: other windows that lie over it
// included. The parts off the screen stay as they are. False when the screen
// cannot be read.
bool ReadScreenOverWindow(Fl_Window* window, unsigned char* rgb, int width, int height);

}  // namespace vclfltk_internal
