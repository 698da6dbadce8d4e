// The rich-text box, the tab set and hint windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"

class TCustomRichEdit;

// The character format of a range of a rich-text box.
struct TCharFormat {
  TColor Color = clWindowText;
  TFontStyles Style;
  std::string Name = "Arial";
  int Size = 10;
  bool operator==(const TCharFormat&) const = default;
};

// The attributes of the selection (what a setter changes: the selected
// characters, or with nothing selected the characters typed next) or the
// default attributes of the whole box.
class TTextAttributes : public TPersistent {
 public:
  TTextAttributes(TCustomRichEdit* edit, bool selection) : edit_(edit), selection_(selection) {}
  TColor Color() const { return Get().Color; }
  void SetColor(TColor color);
  TFontStyles Style() const { return Get().Style; }
  void SetStyle(TFontStyles style);
  std::string Name() const { return Get().Name; }
  void SetName(const std::string& name);
  int Size() const { return Get().Size; }
  void SetSize(int size);
  void Assign(TPersistent* source) override;

 private:
  TCharFormat Get() const;
  template <class F>
  void Apply(F change);
  TCustomRichEdit* edit_;
  bool selection_;
};

class TCustomRichEdit : public TCustomMemo {
 public:
  explicit TCustomRichEdit(TComponent* owner);
  ~TCustomRichEdit() override;
  TTextAttributes* SelAttributes() const { return sel_attributes_.get(); }
  TTextAttributes* DefAttributes() const { return def_attributes_.get(); }
  bool PlainText = false;
  // The format of one character (the default format past the end).
  TCharFormat CharFormat(int index) const;
  // Position of the first match of `text` at or after `start` within
  // `length` characters (letter case ignored); -1 when none.
  int FindText(const std::string& text, int start, int length) const;
  // The rectangle over which the last paint drew text (client coordinates).
  const RECT& TextBounds() const { return text_bounds_; }
  // The letters grow and shrink with the box, as its font does: a size in
  // points is drawn at the box's scale. `font` becomes the font a run of
  // that format is drawn in.
  void ChangeScale(int m, int d) override;
  void DrawnFont(const TCharFormat& format, TFont* font) const;

 protected:
  friend class TTextAttributes;
  void TextChanged() override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  std::unique_ptr<TTextAttributes> sel_attributes_;
  std::unique_ptr<TTextAttributes> def_attributes_;
  std::vector<TCharFormat> formats_;
  TCharFormat default_;
  TCharFormat insert_;  // the format of characters typed next
  std::string previous_;
  int scale_num_ = 1;  // the scale the letters are drawn at, a reduced fraction
  int scale_den_ = 1;
  RECT text_bounds_{0, 0, 0, 0};
};

class TRichEdit : public TCustomRichEdit {
 public:
  explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
};

// ----------------------------------------------------------------- tab sets

using TTabChangeEvent = TEvent<void(TObject* Sender, int NewTab, bool& AllowChange)>;

// A row of tabs along the bottom of a notebook. Clicking a tab asks OnChange
// and selects it; OnClick follows.
class TTabSet : public TCustomControl {
 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;
  TStrings* Tabs() const { return tabs_.get(); }
  void SetTabs(TStrings* tabs) { tabs_->Assign(tabs); }
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int index);
  TColor SelectedColor = clBtnFace;
  TColor UnselectedColor = clWindow;
  TColor BackgroundColor = clBtnFace;
  bool DitherBackground = true;
  bool AutoScroll = true;
  int StartMargin = 5;
  int EndMargin = 5;
  int TabHeight = 20;
  int FirstIndex = 0;
  TTabChangeEvent OnChange;
  // The tab's place along the set (client coordinates).
  RECT ItemRect(int index) const;
  int ItemAtPos(POINT pos) const;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;

 private:
  std::unique_ptr<TStringList> tabs_;
  int tab_index_ = -1;
};

// ------------------------------------------------------------ hint windows

// A hint window. Without a display its state is what tests read: whether it
// shows, its text and where.
class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* owner);
  // Shows the hint text in the rectangle (screen coordinates).
  virtual void ActivateHint(RECT rect, const std::string& hint);
  virtual RECT CalcHintRect(int maxWidth, const std::string& hint);
  void ReleaseHandle();
  bool Active() const { return active_; }
  RECT HintRect() const { return rect_; }
  // The texts shown by every hint window, in order.
  static std::vector<std::string>& Shown();

 protected:
  void Paint() override;

 private:
  bool active_ = false;
  RECT rect_{0, 0, 0, 0};
};
