// Whether a calculator's window shows on the display (apart from the
// display tests' units, which do not include the X headers).
#pragma once

class Fl_Window;

// A window of the X server of $DISPLAY, searched from the root down through
// the window manager's frames, is shown and its class names a calculator:
// xcalc's "XCalc", and the desktops' "gnome-calculator", "kcalc" and
// "galculator".
bool ACalculatorWindowShows();
// A calculator's window shows, and lies above `window` on the screen.
bool ACalculatorWindowLiesAbove(Fl_Window* window);
