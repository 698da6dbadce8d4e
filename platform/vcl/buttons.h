// Speed buttons and bitmap buttons.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// A button without a window of its own. With a GroupIndex above 0 it stays
// down when clicked and the other buttons of its group (same parent) come up;
// with AllowAllUp a click on the down button brings it up.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(TBitmap* glyph) { glyph_->Assign(glyph); }
  int NumGlyphs = 1;
  bool Down() const { return down_; }
  void SetDown(bool down);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int group) { group_index_ = group; }
  bool AllowAllUp = false;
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
  bool down_ = false;
  bool pressed_ = false;
  int group_index_ = 0;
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
