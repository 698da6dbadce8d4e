// A window manager's maximise and restore of a window, as its title bar's
// button asks for them (apart from the display tests' units, which do not
// include the X headers).
#pragma once

class Fl_Window;

// Asks the window manager to maximise the window (both ways), or to give it
// back the size it had before.
void AskToMaximise(Fl_Window* window, bool maximise);

// The window manager holds the window maximised.
bool ShownMaximised(Fl_Window* window);

// A window manager runs on the display.
bool AWindowManagerRuns();
