// Controls: bounds and alignment, visibility, focus, keys, mouse clicks and
// window messages, without a display. A windowed control owns a message
// window handle, so that messages can be posted and sent to it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/win32/wintypes.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TBorderStyleItem { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TFormBorderStyle = TBorderStyleItem;
using TBorderStyle = TBorderStyleItem;  // bsNone or bsSingle for controls

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// Messages of the class library itself (above the Windows range of the controls).
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;  // the mouse came over the control
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;  // the mouse left it
constexpr UINT CM_RELEASE = CM_BASE + 33;

// Scrolling: the vertical scroll bar's requests (WM_VSCROLL, the request in
// the low word of WParam, the thumb's position in the high word), the mouse
// wheel (WM_MOUSEWHEEL, the turn in the high word of WParam, WHEEL_DELTA a
// notch, positive away from the user) and the multi-line edit's own messages.
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr int WHEEL_DELTA = 120;
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr UINT EM_LINESCROLL = 0x00B6;           // LParam: lines to scroll down (negative: up)
constexpr UINT EM_SCROLLCARET = 0x00B7;          // brings the caret into view
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;  // the first line shown

// Dialog codes: which keys a control keeps for itself.
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_WANTCHARS = 0x0080;

using TKeyEvent = TEvent<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCanResizeEvent = TEvent<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TMessageHandler = std::function<void(TMessage& message)>;

class TWinControl;
class TCustomForm;
class TCanvas;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // Bounds, relative to the parent's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  // Moves and sizes; a size change asks CanResize (OnCanResize) first.
  virtual void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  void SetClientWidth(int v) { SetWidth(width_ - ClientWidth() + v); }
  void SetClientHeight(int v) { SetHeight(height_ - ClientHeight() + v); }
  RECT ClientRect() const { return RECT{0, 0, ClientWidth(), ClientHeight()}; }
  // A point of the control in screen coordinates: the offsets of the control
  // and of every parent added to it, and the place of the form's client area
  // on the screen (inside its frame and caption).
  POINT ClientToScreen(const POINT& point) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show();
  void Hide();
  // Visible, and every parent up to a top-level window too.
  bool Showing() const { return showing_; }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool v);
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* font) { font_->Assign(font); }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool v);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool v);
  std::string Hint;
  TCursor Cursor = crDefault;
  int HelpContext = 0;

  // Caption and Text are one text, as the library has them.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);

  // The top-most parent form (a page inside a frame belongs to the frame).
  TCustomForm* GetParentForm() const;
  // The same control or one inside it.
  bool ContainsControl(const TControl* control) const;

  // Messages: Perform sends at once through WndProc; Dispatch runs a handler
  // installed for the message, else DefaultHandler (the class's own handling).
  LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual void WndProc(TMessage& message);
  void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);
  void SetMessageHandler(UINT msg, TMessageHandler handler);
  template <class T>
  void SetMessageHandler(UINT msg, T* object, void (T::*method)(TMessage&)) {
    SetMessageHandler(msg, [object, method](TMessage& m) { (object->*method)(m); });
  }

  virtual void Click();
  // A mnemonic key (Alt and a letter, or a letter where the focused control
  // takes no characters): the control whose caption underlines it acts
  // (buttons click, check boxes toggle, labels focus their control). True
  // when one did.
  virtual bool DialogChar(char key) {
    (void)key;
    return false;
  }
  // Scaling: ScaleBy keeps the position and scales size, font and the
  // children; ChangeScale scales the position too.
  virtual void ScaleBy(int m, int d);
  virtual void ChangeScale(int m, int d);
  void BringToFront();
  void SendToBack();
  void Invalidate() { ++paint_requests_; }
  void Repaint() { ++paint_requests_; }
  void Refresh() { ++paint_requests_; }
  void Update() {}
  int PaintRequests() const { return paint_requests_; }
  // Draws the control itself (not its children) on a canvas whose origin is
  // the control's top left corner.
  virtual void PaintWindow(TCanvas* canvas) { (void)canvas; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TCanResizeEvent OnCanResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  void Loaded() override;

  // Mouse input as the message loop delivers it (also used by simulated input).
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);

 protected:
  virtual bool CanResize(int& width, int& height);
  // The second press of a double click clicks again (buttons).
  virtual bool ClicksOnDoubleClick() const { return false; }
  virtual void Resize();
  virtual void TextChanged() {}
  virtual void FontChanged();
  // Showing went on or off.
  virtual void ShowingChanged() {}
  void UpdateShowing();
  void ParentFontChanged();
  void ParentColorChanged();
  void ParentShowHintChanged();
  void RequestAlign();
  bool click_pending_ = false;

 private:
  friend class TWinControl;
  friend class TCustomForm;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool showing_ = false;
  bool enabled_ = true;
  TWinControl* parent_ = nullptr;
  TColor color_ = clWindow;
  bool parent_color_ = true;
  std::unique_ptr<TFont> font_;
  bool parent_font_ = true;
  bool show_hint_ = false;
  bool parent_show_hint_ = true;
  bool font_from_parent_ = false;
  std::string text_;
  std::map<UINT, TMessageHandler> handlers_;
  int paint_requests_ = 0;
};

// A control without a window of its own (labels, speed buttons).
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  // The canvas being painted on; null outside painting.
  TCanvas* Canvas() const { return canvas_; }
  void PaintWindow(TCanvas* canvas) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas* canvas_ = nullptr;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  HWND Handle() const { return handle_; }
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;

  bool TabStop = false;
  // A pop-up (a drop-down list) is a window of its own over every form,
  // which no form's edge cuts. It has no parent: its bounds are screen
  // coordinates, and it shows while it is visible. It is never active and
  // never takes the focus: the keyboard stays where it was, with the control
  // that opened it. The display shows each pop-up that shows (ShownPopups)
  // above the forms and gives it the mouse that falls on it.
  bool Popup() const { return popup_; }
  void SetPopup(bool popup);
  // Tab stops here: TabStop, unless the control answers otherwise (a radio
  // button that stands for its group).
  virtual bool TakesTab() const { return TabStop; }
  int TabOrder() const;
  void SetTabOrder(int order);
  // Windowed children in tab order.
  std::vector<TWinControl*> TabList() const { return tab_list_; }

  bool Focused() const;
  // Visible, enabled, and so are all parents; the form is showing.
  virtual bool CanFocus() const;
  virtual void SetFocus();
  // Moves the focus to the next (or previous) focusable control after `current`.
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

  void DisableAlign() { ++align_disabled_; }
  void EnableAlign();
  void Realign();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Focus moves (called by the form).
  virtual void DoEnter();
  virtual void DoExit();
  // Key processing: preview by the form, the events, then the control's own handling.
  virtual UINT DialogCode() const { return 0; }
  bool DoKeyDown(WORD& key, TShiftState shift);
  bool DoKeyPress(char& key);
  bool DoKeyUp(WORD& key, TShiftState shift);
  void ChangeScale(int m, int d) override;
  void ScaleBy(int m, int d) override;
  void DefaultHandler(TMessage& message) override;
  void WndProc(TMessage& message) override;
  void Loaded() override;
  // Tab, arrows, Enter and Escape before the control sees the key: true when
  // the form used it (focus moves, default and cancel buttons).
  bool HandleDialogKey(WORD key, TShiftState shift);
  // The child control without a window of its own at a client point; null when none.
  TControl* ControlAtPos(int x, int y) const;
  // Offers the mnemonic to the visible, enabled children.
  bool DialogChar(char key) override;
  // Where the text caret stands while the control has the focus, in client
  // coordinates; false when it shows none. The caret is the system's, drawn
  // over the control's picture, not part of its painting.
  virtual bool CaretRect(RECT& r) const {
    (void)r;
    return false;
  }

 protected:
  friend class TCustomForm;
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(char& key);
  // The control's own handling of keys that no event consumed.
  virtual void DefaultKeyDown(WORD key, TShiftState shift);
  virtual void DefaultChar(char key);
  // A dialog key (Tab, Enter, Escape, arrows) offered to the controls; true when used.
  virtual bool DialogKey(WORD key, TShiftState shift);
  void AlignControls();
  void Resize() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  HWND handle_ = nullptr;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tab_list_;
  int align_disabled_ = 0;
  bool align_pending_ = false;
  bool popup_ = false;
};

// A windowed control that draws itself (panels, grids).
class TCustomControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // The canvas being painted on; null outside painting.
  TCanvas* Canvas() const { return canvas_; }
  void PaintWindow(TCanvas* canvas) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas* canvas_ = nullptr;
};

TShiftState KeyDataToShiftState(LPARAM keyData);
// The control that owns a window handle; null when none.
TWinControl* FindControl(HWND handle);
// The pop-ups that show, the one shown first first.
std::vector<TWinControl*> ShownPopups();
// The caption underlines `key` ("&Next" and 'n' or 'N').
bool IsAccel(char key, const std::string& caption);

// The picture of a control with everything on it, as the screen shows it:
// windowed controls paint their background, then themselves; controls
// without a window lie under the windowed ones.
std::unique_ptr<TBitmap> PaintControlImage(TControl* control);
