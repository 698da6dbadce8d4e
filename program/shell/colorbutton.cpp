/*
 * Runs and paints a toggle button that has its own window. A left press sets pressed_ and the
 * release turns it into a call of Press, which Space and the caption's accelerator reach directly;
 * Press does the group's part before the click. Paint takes its colours from the down state or
 * pressed_.
 */
#include "program/shell/colorbutton.h"

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"

TColorButton::TColorButton(TComponent* owner) : TGroupButton(owner) {
  SetBounds(0, 0, 23, 22);
  SetColor(clWindow);
  color_down_ = clBtnFace;
  TabStop = true;
}

void TColorButton::SetColorDown(TColor value) {
  if (value == color_down_) return;
  color_down_ = value;
  Invalidate();
}

void TColorButton::Press() {
  PressInGroup();
  Click();
}

bool TColorButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  Press();
  return true;
}

void TColorButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) pressed_ = true;
  TGroupButton::MouseDown(button, shift, x, y);
  // A refused focus (an exit handler elsewhere) cancels the press.
  if (!click_pending_) pressed_ = false;
  Invalidate();
}

void TColorButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Decided before the flags are cleared; Press comes last, so that a click handler finds the
  // button no longer pressed.
  const bool clicked = button == mbLeft && pressed_ && click_pending_ && Enabled();
  pressed_ = false;
  click_pending_ = false;
  TGroupButton::MouseUp(button, shift, x, y);
  Invalidate();
  if (clicked) Press();
}

void TColorButton::DefaultChar(char key) {
  // Space presses the button that has the focus, as a click does.
  if (key == ' ' && Enabled()) Press();
}

void TColorButton::Paint() {
  TCanvas* c = Canvas();
  const bool down = Down() || pressed_;
  // The speed button's raised (sunken while down) face first.
  DrawButtonFace(c, ClientRect(), down, false, false);
  TColor face = Color();
  TColor text = Font()->Color();
  if (down) {
    // Equal colours would hide the change, so face and text swap: black on white turns to white on
    // black.
    if (Color() == color_down_) {
      face = Font()->Color();
      text = Color();
    } else {
      face = color_down_;
    }
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(face);
  c->FillRect(RECT{2, 2, Width() - 2, Height() - 2});

  c->SetFont(Font());
  c->Font()->SetColor(text);
  c->Brush()->SetStyle(bsClear);
  RECT measure{0, 0, ClientWidth(), 0};
  // DT_CALCRECT only measures. A caption 14 high in a client height of 22 gets top (22 - 14) / 2 =
  // 4 and bottom 18.
  c->DrawText(Caption(), measure, DT_CENTER | DT_EXPANDTABS | DT_CALCRECT);
  const int captionHeight = measure.bottom - measure.top;
  RECT r{0, (ClientHeight() - captionHeight) / 2, ClientWidth(), 0};
  r.bottom = r.top + captionHeight;
  c->DrawText(Caption(), r, DT_CENTER | DT_EXPANDTABS);
  if (Focused()) c->DrawFocusRect(RECT{3, 3, Width() - 3, Height() - 3});
}
