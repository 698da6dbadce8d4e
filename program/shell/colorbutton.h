// The square toggle button of the question pages: a letter on a coloured
// face that turns to other colours while the button is down.
//
// It works as a speed button does (Down, GroupIndex, AllowAllUp, a click on
// the mouse button's release), but it has a window of its own, as a speed
// button has not: it takes the focus by Tab, shows it, and Space presses it,
// so that a page of these buttons is answered with the keyboard alone.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/controls.h"

class TColorButton : public TGroupButton<TColorButton, TCustomControl> {
 public:
  explicit TColorButton(TComponent* owner);
  // The face colour while down (Color is the face colour while up).
  TColor ColorDown() const { return color_down_; }
  void SetColorDown(TColor value);
  // A mouse button is held down on the button.
  bool Pressed() const { return pressed_; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DialogChar(char key) override;

 protected:
  bool ClicksOnDoubleClick() const override { return true; }
  void DefaultChar(char key) override;
  void Paint() override;

 private:
  // What a click does: the group's part, then the click.
  void Press();
  TColor color_down_ = clBtnFace;
  bool pressed_ = false;
};
