// The mark-up label of the interview pages: lines of text with tags in angle
// brackets that place the text, switch fonts, sizes, styles and colours,
// mark hot spots for help topics and page jumps, insert values the page
// supplies at paint time, make a line conditional and split the label into
// sections of which one is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/graphics.h"

using TJumpEvent = TEvent<void(TObject* Sender, int JumpID)>;
using TScreenEvent = TEvent<void(TObject* Sender, int ScreenID)>;
using TScreenTagEvent = TEvent<void(TObject* Sender, int ScreenTagID, std::string& Tag)>;
using TCheckTagEvent = TEvent<void(TObject* Sender, int CheckTagID, bool& Pass)>;
using TColorTagEvent = TEvent<void(TObject* Sender, int ColorTagID, TColor& TagColor)>;

// A clickable rectangle of the label (client coordinates, edges included).
struct THotSpot {
  std::int32_t id = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

enum TTextLblAlignment { tlaLeft, tlaRight, tlaCenter };

// The colours of the "C" directive, numbers 1 to 16 (the page renderer's
// colour table begins with them).
extern const TColor TagColors[16];

class TTextLbl : public TGraphicControl {
 public:
  explicit TTextLbl(TComponent* owner);
  ~TTextLbl() override;

  // The mark-up, one line per entry. Assigning copies the lines and repaints.
  TStrings* Text() const { return text_.get(); }
  void SetText(TStrings* value);
  // The lines of a text (split at line ends).
  void SetText(const std::string& text) override;

  int LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(int value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value);
  // The section the text being read belongs to (set by "s" directives).
  int Section = 1;
  int CurrentSection() const { return current_section_; }
  void SetCurrentSection(int value);
  bool CalculateHeight() const { return calculate_height_; }
  void SetCalculateHeight(bool value);
  int BottomMargin() const { return bottom_margin_; }
  void SetBottomMargin(int value);
  int ParentBottomMargin() const { return parent_bottom_margin_; }
  void SetParentBottomMargin(int value);

  TJumpEvent OnJumpClick;
  TScreenEvent OnScreenClick;
  TScreenTagEvent OnScreenTag;
  TCheckTagEvent OnCheckTag;
  TColorTagEvent OnColorTag;

  // The hot spots of the last paint, in the order they were added.
  const std::vector<THotSpot>& JumpHotSpots() const { return jump_spots_; }
  const std::vector<THotSpot>& ScreenHotSpots() const { return screen_spots_; }
  // The smallest rectangle that holds every text run of the last paint
  // (client coordinates); empty when nothing was drawn.
  const RECT& TextBounds() const { return text_bounds_; }
  int CurrentJumpID() const { return cur_jump_; }
  int CurrentScreenID() const { return cur_screen_; }
  TTextLblAlignment TextAlignment() const { return alignment_; }
  double PositionScale() const { return position_scale_; }
  double FontScale() const { return font_scale_; }
  static constexpr int ReferenceHeight = 357;

  void Loaded() override;
  void ChangeScale(int m, int d) override;
  // Draws its text (fonts and positions) at `scale` times the design, as
  // ChangeScale does, and leaves its bounds to whoever sizes it.
  void ScaleText(double scale);
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 protected:
  void Paint() override;

 private:
  struct Pass;
  void TextChangedEvent(TObject* sender);
  void ReadLines(Pass& pass);
  // Makes the hot spot at a point the current one (the hand cursor over it).
  void FindHotSpot(int x, int y);
  void ReadLine(Pass& pass, const std::string& line);
  // One directive of a tag; false when reading the line stops.
  bool Directive(Pass& pass, const std::string& d, std::string& rest, int& insertions);
  void TextRun(Pass& pass, const std::string& run);
  int LineAdvance(Pass& pass) const;
  int Scaled(int n) const;
  // The font height (negative: the letters' pixels) of a size in points at
  // the label's scale.
  int ScaledHeight(int points) const;
  int BevelOffset() const;
  void ResetPass(Pass& pass);
  void DrawBevel(TCanvas* c, RECT& r, TBevelCut cut);

  std::unique_ptr<TStringList> text_;
  int line_spacing_ = 10;
  bool transparent_ = false;
  TBevelCut bevel_inner_ = bvNone;
  TBevelCut bevel_outer_ = bvNone;
  int bevel_width_ = 1;
  int current_section_ = 1;
  bool calculate_height_ = false;
  int bottom_margin_ = 3;
  int parent_bottom_margin_ = -1;
  std::vector<THotSpot> jump_spots_;
  std::vector<THotSpot> screen_spots_;
  RECT text_bounds_{};
  int cur_jump_ = 0;
  int cur_screen_ = 0;
  TTextLblAlignment alignment_ = tlaLeft;
  int base_font_size_ = 10;
  TColor base_font_color_ = clWindowText;
  TCursor saved_cursor_ = crDefault;
  double position_scale_ = 1.0;
  double font_scale_ = 1.0;
  // The share of the scaled fonts that the last paint drew with, so that its
  // lines fit the label's width (1 at the design size).
  double fit_ = 1.0;
};
