// The square toggle button of the question pages: a letter on a coloured
// face that turns to other colours while the button is down.
#pragma once

#include "platform/vcl/buttons.h"

class TColorButton : public TSpeedButton {
 public:
  explicit TColorButton(TComponent* owner);
  // The face colour while down (Color is the face colour while up).
  TColor ColorDown() const { return color_down_; }
  void SetColorDown(TColor value);
  // A mouse button is held down on the button.
  bool Pressed() const { return pressed_; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  void Paint() override;

 private:
  TColor color_down_ = clBtnFace;
  bool pressed_ = false;
};
