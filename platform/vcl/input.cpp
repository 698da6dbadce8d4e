/*
 * Drives the user interface by posting Windows mouse and key messages and pumping the queue after
 * them, so a call returns once its messages have been handled. Typing splits a text into single
 * keys and sends each through the key routine, or posts a bare character message where the layout
 * has no key. The focus is looked up again for each message, since handling the previous one may
 * have moved it.
 */
#include "platform/vcl/input.h"

#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace {

// Packs x into the low 16 bits and y into the high 16: (10, 20) gives 0x0014000A. The masks keep a
// negative x from spilling into y.
LPARAM PointParam(int x, int y) { return static_cast<LPARAM>(((y & 0xFFFF) << 16) | (x & 0xFFFF)); }

// Starts from a repeat count of 1. A release also sets bits 30 and 31 (key was down, key is going
// up), as Windows does for a key-up.
LPARAM KeyParam(TShiftState shift, bool up) {
  LPARAM l = 1;
  if (shift.Contains(ssShift)) l |= KF_HEADLESS_SHIFT;
  if (shift.Contains(ssCtrl)) l |= KF_HEADLESS_CONTROL;
  if (shift.Contains(ssAlt)) l |= KF_ALTDOWN_BIT;
  if (up) l |= static_cast<LPARAM>(0xC0000000u);
  return l;
}

}  // namespace

TWinControl* FocusedWindow() {
  TCustomForm* form = Screen->ActiveForm();
  if (form == nullptr) return nullptr;
  TWinControl* c = form->FocusedControl();
  return c != nullptr ? c : form;
}

void SimulateClick(TControl* control) {
  if (control == nullptr) return;
  int x = control->Width() / 2;
  int y = control->Height() / 2;
  TControl* target = control;
  // A control without a window of its own cannot receive messages, so the point is moved into its
  // nearest windowed ancestor. A 40 by 20 label at (5, 8) on a panel is clicked at (25, 18) of the
  // panel.
  while (dynamic_cast<TWinControl*>(target) == nullptr) {
    if (target->Parent() == nullptr) throw EInvalidOperation("Control '" + control->Name() + "' has no parent window");
    x += target->Left();
    y += target->Top();
    target = target->Parent();
  }
  HWND h = static_cast<TWinControl*>(target)->Handle();
  PostMessage(h, WM_LBUTTONDOWN, 1, PointParam(x, y));
  PostMessage(h, WM_LBUTTONUP, 0, PointParam(x, y));
  Application->ProcessMessages();
}

void SimulateKey(WORD key, TShiftState shift) {
  TWinControl* target = FocusedWindow();
  if (target == nullptr) throw EInvalidOperation("No form is active to take the key");
  // With Alt held the system sends its own key messages.
  const bool alt = shift.Contains(ssAlt);
  PostMessage(target->Handle(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, KeyParam(shift, false));
  Application->ProcessMessages();
  // The key goes up where the focus is now.
  target = FocusedWindow();
  if (target != nullptr) PostMessage(target->Handle(), alt ? WM_SYSKEYUP : WM_KEYUP, key, KeyParam(shift, true));
  Application->ProcessMessages();
}

void SimulateTyping(const std::string& text) {
  for (char c : text) {
    WORD vk = 0;
    bool shift = false;
    if (!win32msg::KeyForChar(c, &vk, &shift)) {
      // A character without a key (Windows-1252 letters): straight as a character message.
      TWinControl* target = FocusedWindow();
      if (target == nullptr) throw EInvalidOperation("No form is active to take the key");
      // The cast to unsigned char keeps codes above 127 from being sign-extended: 0xE9 is sent as
      // 233, not as a negative number.
      PostMessage(target->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
      Application->ProcessMessages();
      continue;
    }
    SimulateKey(vk, shift ? TShiftState{ssShift} : TShiftState());
  }
}
