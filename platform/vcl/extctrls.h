// Timers, panels, bevels, shapes, images and notebooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/wintypes.h"

// Ticks every Interval milliseconds of the process clock while Enabled, the
// interval is above 0 and OnTimer is set; changing any of them restarts the count.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned interval);
  const TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent handler);
  void Loaded() override;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent on_timer_;
  HWND window_ = nullptr;
};

// ------------------------------------------------------------------- panels

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Draws a 3-D frame: the top and left edges in `topColor`, the others in
// `bottomColor`, `width` pixels thick; the rectangle shrinks by the frame.
void Frame3D(TCanvas* canvas, RECT& rect, TColor topColor, TColor bottomColor, int width);

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* owner);
  TAlignment Alignment = taCenter;
  TBevelCut BevelInner = bvNone;
  TBevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
  int BorderWidth = 0;
  TBorderStyle BorderStyle = bsNone;

 protected:
  void Paint() override;
};

class TPanel : public TCustomPanel {
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// ------------------------------------------------------------- radio groups

// A group box of choices, one checked at most: Items are the choices, shown
// in Columns columns, ItemIndex the checked one (-1 none). Choosing another
// choice, by code, by a click on it or by the keys, fires OnClick (not while
// loading). The group takes the Tab (while it has choices) and shows the
// focus at the checked choice, else at the first; the arrow keys move the
// choice, and Space checks the choice that shows the focus.
class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);
  bool TakesTab() const override { return TabStop && items_->Count() > 0; }
  UINT DialogCode() const override { return DLGC_WANTARROWS; }
  TStrings* Items() const { return items_.get(); }
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  void Loaded() override;
  // The choice whose row and column hold the point; -1 none.
  int ItemAt(int x, int y) const;
  // The room of a choice (its mark and caption), in client coordinates.
  RECT ItemRect(int index) const;
  // The side of a choice's mark and the band of the caption above the
  // choices: both grow and shrink with the group, as its font does.
  int MarkSize() const { return mark_size_; }
  int CaptionHeight() const { return caption_height_; }
  void ChangeScale(int m, int d) override;

 protected:
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void Paint() override;
  // Only a change of choice clicks, not a click on the frame.
  void Click() override;

 private:
  void ItemsChanged(TObject*);
  // The choice that shows the focus: the checked one, else the first.
  int FocusItem() const { return item_index_ >= 0 ? item_index_ : 0; }
  std::unique_ptr<TStringList> items_;
  int item_index_ = -1;
  int columns_ = 1;
  bool changing_ = false;
  int mark_size_ = 12;
  int caption_height_ = 16;
  int margin_ = 8;  // the choices' distance from the frame's sides
};

enum TBevelStyle { bsLowered, bsRaised };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner);
  TBevelShape Shape = bsBox;
  TBevelStyle Style = bsLowered;

 protected:
  void Paint() override;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);
  TPen* Pen() const { return pen_.get(); }
  void SetPen(TPen* pen) { pen_->Assign(pen); }
  TBrush* Brush() const { return brush_.get(); }
  void SetBrush(TBrush* brush) { brush_->Assign(brush); }
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  TShapeType shape_ = stRectangle;
};

// A picture; with AutoSize the control takes the picture's size.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(TPicture* picture) { picture_->Assign(picture); }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool autoSize);
  bool Center = false;
  bool Stretch = false;
  bool Transparent = false;
  bool IncrementalDisplay = false;
  // The picture's bitmap canvas (a bitmap of the control's size is made when
  // the picture is empty).
  TCanvas* ImageCanvas();
  // Where the picture is drawn, in client coordinates: stretched over the
  // control, or at its own size (in the middle with Center). A picture not
  // stretched grows and shrinks as the control scales, as a caption's
  // letters do. Empty without a picture.
  RECT PictureRect() const;
  void ChangeScale(int m, int d) override;

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  std::unique_ptr<TPicture> picture_;
  bool auto_size_ = false;
  // The scale of a picture drawn at its own size, as a reduced fraction.
  int scale_num_ = 1;
  int scale_den_ = 1;
};

// ---------------------------------------------------------------- notebooks

class TNotebook;

// One page of a notebook (its controls are placed on it).
class TPage : public TCustomControl {
 public:
  explicit TPage(TComponent* owner);
  ~TPage() override;
  void SetParent(TWinControl* parent) override;

 protected:
  void Paint() override;
};

using TPageChangedEvent = TNotifyEvent;

// A stack of pages of which one shows. Pages are the TPage children, named by
// their captions; a new notebook has one page, "Default".
class TNotebook : public TCustomControl {
 public:
  explicit TNotebook(TComponent* owner);
  ~TNotebook() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TPage* Page(int index) const;
  // The page names; adding or deleting names adds or frees pages.
  TStrings* Pages() const { return names_.get(); }
  int PageIndex() const { return page_index_; }
  void SetPageIndex(int index);
  std::string ActivePage() const;
  void SetActivePage(const std::string& name);
  TNotifyEvent OnPageChanged;
  void Loaded() override;

 private:
  friend class TPage;
  void AddPage(TPage* page);
  void RemovePage(TPage* page);
  void SyncNames();
  void NamesChanged();
  void ShowCurrent();
  std::vector<TPage*> pages_;
  std::unique_ptr<TStringList> names_;
  TPage* default_page_ = nullptr;
  int page_index_ = -1;
  bool syncing_ = false;
};
