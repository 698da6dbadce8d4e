// Input as the user gives it, through the message queue (so that the
// application's message hook sees it first): mouse clicks and keys. The
// display mirror feeds real input the same way; tests call these directly.
#pragma once

#include <string>

#include "platform/vcl/controls.h"

// Posts a left click (button down and up) on the control, in its middle, and
// handles the messages.
void SimulateClick(TControl* control);
// Posts a key press (down, character, up) to the control that has the focus
// in the active form, and handles the messages.
void SimulateKey(WORD key, TShiftState shift = TShiftState());
// Types the text into the focused control, key by key (US keyboard layout).
void SimulateTyping(const std::string& text);
// The control that has the focus in the active form (the form itself when none).
TWinControl* FocusedWindow();
