#include "program/shell/colorbutton.h"

TColorButton::TColorButton(TComponent* owner) : TSpeedButton(owner) {
  SetColor(clWindow);
  color_down_ = clBtnFace;
}

void TColorButton::SetColorDown(TColor value) {
  if (value == color_down_) return;
  color_down_ = value;
  Invalidate();
}

void TColorButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  pressed_ = true;
  TSpeedButton::MouseDown(button, shift, x, y);
  Invalidate();
}

void TColorButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  pressed_ = false;
  TSpeedButton::MouseUp(button, shift, x, y);
  Invalidate();
}

void TColorButton::Paint() {
  TSpeedButton::Paint();
  TCanvas* c = Canvas();
  TColor face = Color();
  TColor text = Font()->Color();
  if (Down() || pressed_) {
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
  c->DrawText(Caption(), measure, DT_CENTER | DT_EXPANDTABS | DT_CALCRECT);
  const int captionHeight = measure.bottom - measure.top;
  RECT r{0, (ClientHeight() - captionHeight) / 2, ClientWidth(), 0};
  r.bottom = r.top + captionHeight;
  c->DrawText(Caption(), r, DT_CENTER | DT_EXPANDTABS);
}
