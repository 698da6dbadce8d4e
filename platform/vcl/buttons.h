// Speed buttons and bitmap buttons.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// A button that a group holds down, over the control it is (`Control`);
// `Button` is the button's own class. With a GroupIndex above 0 a click puts
// the button down and the others of its group (the buttons of its class on
// the same parent with the same GroupIndex) come up; the last one down comes
// up only where AllowAllUp is set (by a click on it, or SetDown). With
// GroupIndex 0 the button never stays down.
template <class Button, class Control>
class TGroupButton : public Control {
 public:
  using Control::Control;
  bool Down() const { return down_; }
  void SetDown(bool down) {
    if (group_index_ == 0) down = false;
    if (down == down_) return;
    if (down_ && !AllowAllUp) {
      // The last button down of a group stays down unless all may be up.
      bool other_down = false;
      EachOther([&other_down](TGroupButton* b) { other_down = other_down || b->down_; });
      if (!other_down) return;
    }
    down_ = down;
    if (down)
      EachOther([](TGroupButton* b) {
        if (!b->down_) return;
        b->down_ = false;
        b->Invalidate();
      });
    this->Invalidate();
  }
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int group) { group_index_ = group; }
  bool AllowAllUp = false;

 protected:
  // What a click does to the button before its OnClick: a button of a group
  // goes down, or up again where all may be up.
  void PressInGroup() {
    if (group_index_ == 0) return;
    if (!down_) {
      SetDown(true);
    } else if (AllowAllUp) {
      down_ = false;
      this->Invalidate();
    }
  }

 private:
  template <class Each>
  void EachOther(Each each) {
    TWinControl* parent = this->Parent();
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TGroupButton* b = dynamic_cast<Button*>(parent->Controls(i));
      if (b != nullptr && b != this && b->group_index_ == group_index_) each(b);
    }
  }
  bool down_ = false;
  int group_index_ = 0;
};

// A button without a window of its own, held down by its group
// (TGroupButton).
class TSpeedButton : public TGroupButton<TSpeedButton, TGraphicControl> {
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(TBitmap* glyph) { glyph_->Assign(glyph); }
  int NumGlyphs = 1;
  bool Flat = false;
  bool DialogChar(char key) override;
  TButtonLayout Layout = blGlyphLeft;
  int Margin = -1;
  int Spacing = 4;
  bool Transparent = true;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool ClicksOnDoubleClick() const override { return true; }
  void Paint() override;

 private:
  std::unique_ptr<TBitmap> glyph_;
  bool pressed_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A push button with a picture. A kind sets the caption, the modal result and
// whether the button is the default or the cancel button; bkClose closes
// the form, bkHelp opens the help on its HelpContext. While the button has no
// glyph of its own, a kind other than bkCustom shows a small one drawn here
// (a check mark for OK and Yes, a cross for Cancel, a barred circle for No ...).
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind kind);
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(TBitmap* glyph) { glyph_->Assign(glyph); }
  int NumGlyphs = 1;
  TButtonLayout Layout = blGlyphLeft;
  int Margin = -1;
  int Spacing = 4;
  void Click() override;

 protected:
  void PaintWindow(TCanvas* canvas) override;

 private:
  std::unique_ptr<TBitmap> glyph_;
  TBitBtnKind kind_ = bkCustom;
};

// Draws a push button's face (raised, or sunk while down) and returns the
// rectangle inside its edges.
RECT DrawButtonFace(TCanvas* canvas, const RECT& client, bool down, bool isDefault, bool flat);
// Draws glyph and caption laid out as the buttons do.
void DrawButtonGlyphAndText(TCanvas* canvas, const RECT& r, TBitmap* glyph, int numGlyphs, const std::string& caption,
                            TButtonLayout layout, int margin, int spacing, bool enabled, bool down);
