// The standard controls: edits, memos, combo boxes, buttons, check boxes,
// radio buttons, list boxes, group boxes and labels, with the clipboard that
// their keys use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

// ------------------------------------------------------------------ clipboard

// The process clipboard (text only).
class TClipboard {
 public:
  std::string AsText() const { return text_; }
  void SetAsText(const std::string& text) {
    text_ = text;
    has_text_ = true;
  }
  bool HasText() const { return has_text_; }
  void Clear() {
    text_.clear();
    has_text_ = false;
  }

 private:
  std::string text_;
  bool has_text_ = false;
};
TClipboard* Clipboard();

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomEdit;
class TCustomComboBox;
namespace vcl_internal {
struct EditRules;
}

// ------------------------------------------------------------------- edits

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);
  int MaxLength = 0;  // 0: no limit
  bool ReadOnly = false;
  bool AutoSelect = true;
  bool AutoSize = true;
  bool HideSelection = true;
  char PasswordChar = '\0';
  TBorderStyle BorderStyle = bsSingle;
  TEditCharCase CharCase() const { return char_case_; }
  // Changing the letter case converts the text at once.
  void SetCharCase(TEditCharCase charCase);

  int SelStart() const { return sel_start_; }
  void SetSelStart(int start);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection, as the user would (the text counts as modified).
  void SetSelText(const std::string& text);
  void SelectAll();
  void ClearSelection();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Clear() { SetText(""); }
  // Set when the user changes the text; setting the text from code clears it.
  bool Modified = false;
  TNotifyEvent OnChange;

  UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void DoEnter() override;
  bool CaretRect(RECT& r) const override;

 protected:
  friend struct vcl_internal::EditRules;
  void TextChanged() override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  virtual void Change();
  // Replaces the selection; `user` marks the change as the user's.
  void ReplaceSel(const std::string& text, bool user);
  void PaintWindow(TCanvas* canvas) override;
  // The text as shown (the password character instead of each letter).
  std::string DisplayText() const;
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool caret_at_start_ = false;  // the caret is at the start of the selection
  bool user_edit_ = false;
  TEditCharCase char_case_ = ecNormal;
  // Where the last painting put the caret; empty while none was drawn.
  RECT caret_{0, 0, 0, 0};
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

class TCustomMemo;

// The lines of a memo: a string list that writes through to the memo's text.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo* memo) : memo_(memo) {}

 protected:
  void Changed() override;

 private:
  friend class TCustomMemo;
  TCustomMemo* memo_;
  bool syncing_ = false;
};

// A multi-line edit. Lines are joined by CR LF in Text. With ScrollBars
// ssVertical or ssBoth it shows a vertical scroll bar at its right; the
// lines it shows scroll with the bar (arrows, track, thumb), the mouse wheel,
// EM_LINESCROLL and WM_VSCROLL, and typing and the caret keys (Up, Down,
// Page Up, Page Down, Ctrl+Home, Ctrl+End) keep the caret in view.
class TCustomMemo : public TCustomEdit {
 public:
  explicit TCustomMemo(TComponent* owner);
  TStrings* Lines() const { return lines_.get(); }
  void SetLines(TStrings* lines) { lines_->Assign(lines); }
  TAlignment Alignment = taLeftJustify;
  TScrollStyle ScrollBars = ssNone;
  bool WantReturns = true;
  bool WantTabs = false;
  bool WordWrap = true;
  // The line and column of the caret.
  POINT CaretPos() const;
  // The lines that fit in the memo at once (at least one).
  int VisibleLineCount() const;

  UINT DialogCode() const override;
  void DefaultHandler(TMessage& message) override;

 protected:
  friend class TMemoStrings;
  void TextChanged() override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  void LinesChanged();
  bool HasVScrollBar() const { return ScrollBars == ssVertical || ScrollBars == ssBoth; }
  // The text's area and the scroll bar's, in client coordinates.
  RECT TextArea() const;
  RECT ScrollBarArea() const;
  int LineHeight() const;
  int MaxTopLine() const;
  void ScrollTo(int topLine);
  void ScrollCaretIntoView();
  // The thumb's place in the scroll bar's track: its top and height.
  void ThumbSpan(int& top, int& height) const;
  std::unique_ptr<TMemoStrings> lines_;
  int top_line_ = 0;
  int thumb_grab_ = -1;  // while the thumb is dragged: where in it the mouse took it
};

class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// ------------------------------------------------------------- combo boxes

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A combo box: an edit part (or, in csDropDownList, a fixed text) and a list
// of items. Choosing an item (arrow keys, the dropped-down list, typing its
// first letter in a list-only box) sets the text and fires OnClick and
// OnChange; typing into the edit part fires OnChange. Setting ItemIndex or
// Text from code fires nothing.
class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;
  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items);
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  bool Sorted() const;
  void SetSorted(bool sorted);
  int DropDownCount = 8;
  int ItemHeight = 16;
  int MaxLength = 0;
  TEditCharCase CharCase = ecNormal;
  bool DroppedDown() const { return dropped_down_; }
  void SetDroppedDown(bool down);
  // The list's items grow and shrink with the font, which scales with the box.
  void ChangeScale(int m, int d) override;
  // Text of the edit part: setting it selects the item of that text (letter
  // case ignored); a list-only box without such an item shows nothing.
  void SetText(const std::string& text) override;
  int SelStart() const { return sel_start_; }
  void SetSelStart(int start);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);
  std::string SelText() const;
  void SetSelText(const std::string& text);
  void SelectAll();
  void Clear();
  // The user picks an item of the list (the list closes).
  void ChooseItem(int index);

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;

  UINT DialogCode() const override;
  void DoEnter() override;
  void DoExit() override;
  bool CaretRect(RECT& r) const override;

 protected:
  friend struct vcl_internal::EditRules;
  virtual void Change();
  virtual void DropDown();
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void ReplaceSel(const std::string& text, bool user);
  void PaintWindow(TCanvas* canvas) override;
  void TextChanged() override;
  bool ReadOnly = false;  // the edit rules' view of a list-only box
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool caret_at_start_ = false;
  bool user_edit_ = false;
  TEditCharCase char_case_ = ecNormal;
  RECT caret_{0, 0, 0, 0};  // where the last painting put the caret

 private:
  void UserSelect(int index);
  std::unique_ptr<TStringList> items_;
  int item_index_ = -1;
  TComboBoxStyle style_ = csDropDown;
  bool dropped_down_ = false;
  int index_at_drop_ = -1;
  bool setting_text_ = false;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

// ----------------------------------------------------------------- buttons

class TButtonControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // The side of the mark a check box or radio button draws beside its
  // caption: it grows and shrinks with the control, as its font does.
  int MarkSize() const { return mark_size_; }
  void ChangeScale(int m, int d) override;

 protected:
  bool ClicksOnDoubleClick() const override { return true; }
  // While set, state changes from code do not fire OnClick.
  bool ClicksDisabled = false;

 private:
  int mark_size_ = 13;
};

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* owner);
  bool Default = false;
  bool Cancel = false;
  int ModalResult = 0;
  // Sets the form's ModalResult to the button's, then runs OnClick.
  void Click() override;
  bool DialogChar(char key) override;

 protected:
  bool DialogKey(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void PaintWindow(TCanvas* canvas) override;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using TLeftRight = TAlignment;  // taLeftJustify or taRightJustify

// A check box: a click or the space bar toggles it; every change of state
// (also from code) fires OnClick.
class TCustomCheckBox : public TButtonControl {
 public:
  explicit TCustomCheckBox(TComponent* owner);
  TLeftRight Alignment = taRightJustify;  // taRightJustify: the text right of the box
  bool AllowGrayed = false;
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  bool DialogChar(char key) override;

 protected:
  virtual void Toggle();
  // After State changed, before the click event.
  virtual void StateChanged() {}
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DefaultChar(char key) override;
  void PaintWindow(TCanvas* canvas) override;

  TCheckBoxState state_ = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
 public:
  explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

// A radio button: checking it unchecks the radio buttons of the same parent.
// Only a checked radio button is a Tab stop; one that gets the focus by the
// keyboard checks itself.
// A radio button: the radio buttons of one parent are a group, one checked
// at most. Tab stops at the checked one, or, while none is, at the first of
// the group, which takes the focus without being checked (Space checks it);
// the arrow keys move the choice within the group.
class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* owner);
  TLeftRight Alignment = taRightJustify;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void DoEnter() override;
  bool DialogChar(char key) override;
  bool TakesTab() const override;
  UINT DialogCode() const override { return DLGC_WANTARROWS; }

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  // The radio buttons of the parent, in tab order (this one among them).
  std::vector<TRadioButton*> Group() const;
  bool checked_ = false;
  bool mouse_down_ = false;
};

// The check/radio box of the Cool Controls family: a check box, or with a
// GroupIndex above 0 a radio box exclusive among the boxes of the same parent
// and group.
class TCoolCheckRadioBox : public TCustomCheckBox {
 public:
  explicit TCoolCheckRadioBox(TComponent* owner) : TCustomCheckBox(owner) {}
  bool Flat = true;
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int group);

 protected:
  void Toggle() override;
  void StateChanged() override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  int group_index_ = 0;
};

// -------------------------------------------------------------- list boxes

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, RECT Rect, TOwnerDrawState State)>;

class TCustomListBox : public TWinControl {
 public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;
  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items);
  // -1: no item selected.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int height);
  int TopIndex() const { return top_index_; }
  void SetTopIndex(int index);
  bool Sorted() const;
  void SetSorted(bool sorted);
  TListBoxStyle Style = lbStandard;
  bool MultiSelect = false;
  bool IntegralHeight = false;
  int Columns = 0;
  TBorderStyle BorderStyle = bsSingle;
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  // The item at a client point; -1 when none (or, without `existing`, the
  // index after the last item).
  int ItemAtPos(POINT pos, bool existing) const;
  // The item's rectangle in client coordinates (a list whose items differ
  // in height gives each its own), beside the bar when the list shows one.
  virtual RECT ItemRect(int index) const;
  // A list of rows all as high (not lbOwnerDrawVariable) with more items than
  // rows it shows whole: a vertical bar at its right edge scrolls it, as does
  // the wheel.
  bool ShowsScrollBar() const;
  void Clear();
  TDrawItemEvent OnDrawItem;
  void ChangeScale(int m, int d) override;

  UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

 protected:
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void PaintWindow(TCanvas* canvas) override;
  // Draws one item; the owner-drawn styles call OnDrawItem.
  virtual void DrawItem(TCanvas* canvas, int index, RECT rect, TOwnerDrawState state);
  int VisibleItems() const;

 private:
  friend class TFileListBox;
  void UserSelect(int index);
  void ItemsChanged();
  std::unique_ptr<TStringList> items_;
  std::vector<bool> selected_;
  int item_index_ = -1;
  int item_height_ = 16;
  int top_index_ = 0;
  int drag_kind_ = -1;  // the bar's thumb held by the mouse (1), or none (-1)
  int drag_grip_ = 0;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

// ----------------------------------------------------- group boxes, labels

class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* owner);

 protected:
  void Paint() override;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;
  bool WordWrap = false;
  bool Transparent = false;
  bool ShowAccelChar = true;
  TTextLayout Layout = tlTop;
  TWinControl* FocusControl = nullptr;

  void Loaded() override;
  // Its mnemonic gives the focus to FocusControl.
  bool DialogChar(char key) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;

 private:
  // With AutoSize, fits the label to its caption (the width stays with
  // WordWrap); a right-justified label keeps its right edge.
  void AdjustBounds();
};

// Caption text without the accelerator marks ("&Save" -> "Save", "&&" -> "&").
std::string StripAccelChars(const std::string& caption);
