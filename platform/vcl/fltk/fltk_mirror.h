// The display mirror: a real FLTK window for every shown top-level form and
// pop-up of the component model. A window shows its form as the model paints it and
// hands mouse, keyboard, focus, moves, sizing and closing to the model
// through its message queue; message boxes, input boxes and popup menus
// become real dialogs, and timers run on real time. The model stays the
// source of truth: the windows only follow it.
//
// A program runs with real windows in a few lines:
//
//   if (VclFltkAvailable()) return VclFltkRun();
//   Application->Run();
#pragma once

#include <functional>
#include <string>

class Fl_Window;
class TCustomForm;
class TWinControl;

// A display can be opened (the X server named by $DISPLAY answers); the
// connection stays open for the windows.
bool VclFltkAvailable();
// Shows the main form (when ShowMainForm is set) and handles messages and
// display events until the application terminates. Returns 0, or 1 when no
// display can be opened.
int VclFltkRun();
// The main form's window (the active form's when there is no main form), as
// it shows on the display, to a PNG file. False when the form is not shown
// or the file cannot be written.
bool VclFltkScreenshot(const std::string& pngPath);

namespace vclfltk {

// Takes over: real dialogs as the dialog host, the clock on real time.
// False when no display can be opened. Uninstall closes every window and puts
// the previous dialog host back.
bool Install();
void Uninstall();
bool Installed();

// One turn of the loop: handles the model's waiting messages and due timers,
// brings the windows in step, and waits up to `maxWaitSeconds` (less when a
// timer falls due sooner) for display events.
void Pump(double maxWaitSeconds);
// Brings the windows in step with the model: shown or hidden, modal, caption,
// position, size, and the picture when the model may have changed.
void Sync();
// The window of a form; null while the form is not shown.
Fl_Window* WindowOf(TCustomForm* form);
// The window of a pop-up (TWinControl::Popup); null while it is not shown.
Fl_Window* PopupWindowOf(const TWinControl* popup);
// The keyboard is going back to a window of the program (a modal window
// closed, or the main window passed it on) and, for a moment, the window
// system's own choice of another window is overruled.
bool ReturningKeyboard();
// As VclFltkScreenshot, for one form.
bool ScreenshotForm(TCustomForm* form, const std::string& pngPath);

// What runs when the connection to the display is lost (the X server ended
// or went away), just before the process ends with status 1. It runs with
// no window: dialogs shown meanwhile go to the standard error output and
// are answered with their default. An error about a window that no longer
// exists (a window manager that quit) is not fatal and is ignored.
void OnDisplayLost(std::function<void()> handler);

}  // namespace vclfltk
