// Edits, memos and combo boxes: the editing keys they share, and scrolling.
// Their painting is in stdeditpaint.cpp.
#include <algorithm>
#include <utility>

#include "platform/vcl/buttons.h"
#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

namespace vcl_internal {

// The editing keys shared by edits and the edit part of combo boxes.
struct EditRules {
  template <class T>
  static std::string Cased(const T& c, std::string s) {
    if (c.char_case_ == ecUpperCase) return AnsiUpperCase(s);
    if (c.char_case_ == ecLowerCase) return AnsiLowerCase(s);
    return s;
  }

  template <class T>
  static void SetSel(T& c, int anchor, int caret) {
    const int size = static_cast<int>(c.Text().size());
    anchor = std::clamp(anchor, 0, size);
    caret = std::clamp(caret, 0, size);
    c.sel_start_ = std::min(anchor, caret);
    c.sel_length_ = std::abs(caret - anchor);
    c.caret_at_start_ = caret < anchor;
  }

  template <class T>
  static int Caret(const T& c) {
    return c.caret_at_start_ ? c.sel_start_ : c.sel_start_ + c.sel_length_;
  }
  template <class T>
  static int Anchor(const T& c) {
    return c.caret_at_start_ ? c.sel_start_ + c.sel_length_ : c.sel_start_;
  }

  // Moves the caret; with Shift the selection grows from its anchor.
  template <class T>
  static void MoveCaret(T& c, int to, bool extend) {
    if (extend) {
      SetSel(c, Anchor(c), to);
    } else {
      SetSel(c, to, to);
    }
  }

  // Inserts text typed or pasted by the user, within MaxLength.
  template <class T>
  static bool Insert(T& c, std::string s, int maxLength, bool readOnly) {
    if (readOnly) return false;
    s = Cased(c, std::move(s));
    if (maxLength > 0) {
      const int room = maxLength - (static_cast<int>(c.Text().size()) - c.sel_length_);
      if (room <= 0) return false;
      if (static_cast<int>(s.size()) > room) s.resize(static_cast<std::size_t>(room));
    }
    c.ReplaceSel(s, true);
    return true;
  }

  // A masked edit (a password) gives nothing to the clipboard.
  template <class T>
  static void Copy(const T& c) {
    if constexpr (requires { c.PasswordChar; }) {
      if (c.PasswordChar != '\0') return;
    }
    if (c.sel_length_ > 0)
      Clipboard()->SetAsText(
          c.Text().substr(static_cast<std::size_t>(c.sel_start_), static_cast<std::size_t>(c.sel_length_)));
  }

  // Keys that move the caret or change the text; true when used.
  template <class T>
  static bool KeyDown(T& c, WORD key, TShiftState shift, int maxLength, bool readOnly) {
    const int size = static_cast<int>(c.Text().size());
    const bool ext = shift.Contains(ssShift);
    const int caret = Caret(c);
    switch (key) {
      case VK_LEFT:
        if (!ext && c.sel_length_ > 0) {
          MoveCaret(c, c.sel_start_, false);
        } else {
          MoveCaret(c, caret - 1, ext);
        }
        return true;
      case VK_RIGHT:
        if (!ext && c.sel_length_ > 0) {
          MoveCaret(c, c.sel_start_ + c.sel_length_, false);
        } else {
          MoveCaret(c, caret + 1, ext);
        }
        return true;
      case VK_HOME:
        MoveCaret(c, 0, ext);
        return true;
      case VK_END:
        MoveCaret(c, size, ext);
        return true;
      case VK_DELETE:
        if (shift.Contains(ssShift)) {  // Shift+Delete cuts
          Copy(c);
          if (!readOnly && c.sel_length_ > 0) c.ReplaceSel("", true);
          return true;
        }
        if (readOnly) return true;
        if (c.sel_length_ == 0 && c.sel_start_ < size) SetSel(c, c.sel_start_, c.sel_start_ + 1);
        if (c.sel_length_ > 0) c.ReplaceSel("", true);
        return true;
      case VK_INSERT:
        if (shift.Contains(ssCtrl)) {
          Copy(c);
          return true;
        }
        if (shift.Contains(ssShift)) {
          if (Clipboard()->HasText()) Insert(c, Clipboard()->AsText(), maxLength, readOnly);
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  // Characters: Backspace, the clipboard keys and printable characters.
  template <class T>
  static void Char(T& c, char key, int maxLength, bool readOnly) {
    const unsigned char u = static_cast<unsigned char>(key);
    switch (u) {
      case 8:
        if (readOnly) return;
        if (c.sel_length_ == 0) {
          if (c.sel_start_ == 0) return;
          SetSel(c, c.sel_start_ - 1, c.sel_start_);
        }
        c.ReplaceSel("", true);
        return;
      case 1:  // Ctrl+A
        c.SelectAll();
        return;
      case 3:
        Copy(c);
        return;  // Ctrl+C
      case 24:   // Ctrl+X
        Copy(c);
        if (!readOnly && c.sel_length_ > 0) c.ReplaceSel("", true);
        return;
      case 22:  // Ctrl+V
        if (Clipboard()->HasText() && !Insert(c, Clipboard()->AsText(), maxLength, readOnly) && !readOnly) Beep();
        return;
      default:
        break;
    }
    if (u < 32 || readOnly) return;
    if (!Insert(c, std::string(1, key), maxLength, readOnly)) Beep();
  }
};

}  // namespace vcl_internal

using vcl_internal::EditRules;
using vcl_internal::Fill;
using vcl_internal::SunkenBorder;

// ---------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
  char_case_ = charCase;
  if (charCase != ecNormal) SetText(EditRules::Cased(*this, Text()));
}

void TCustomEdit::SetSelStart(int start) { EditRules::SetSel(*this, start, start); }

void TCustomEdit::SetSelLength(int length) {
  sel_length_ = std::clamp(length, 0, static_cast<int>(Text().size()) - sel_start_);
  caret_at_start_ = false;
}

std::string TCustomEdit::SelText() const {
  return Text().substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TCustomEdit::SetSelText(const std::string& text) { ReplaceSel(text, true); }

void TCustomEdit::ReplaceSel(const std::string& text, bool user) {
  std::string t = Text();
  t.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
  const int caret = sel_start_ + static_cast<int>(text.size());
  user_edit_ = user;
  try {
    TControl::SetText(t);
  } catch (...) {
    user_edit_ = false;
    throw;
  }
  user_edit_ = false;
  EditRules::SetSel(*this, caret, caret);
}

void TCustomEdit::SelectAll() { EditRules::SetSel(*this, 0, static_cast<int>(Text().size())); }

void TCustomEdit::ClearSelection() {
  if (sel_length_ > 0 && !ReadOnly) ReplaceSel("", true);
}

void TCustomEdit::CutToClipboard() {
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::CopyToClipboard() { EditRules::Copy(*this); }

void TCustomEdit::PasteFromClipboard() {
  if (Clipboard()->HasText()) EditRules::Insert(*this, Clipboard()->AsText(), MaxLength, ReadOnly);
}

void TCustomEdit::DoEnter() {
  if (AutoSelect) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::TextChanged() {
  const int size = static_cast<int>(Text().size());
  sel_start_ = std::min(sel_start_, size);
  sel_length_ = std::min(sel_length_, size - sel_start_);
  Modified = user_edit_;
  Change();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DefaultKeyDown(WORD key, TShiftState shift) {
  EditRules::KeyDown(*this, key, shift, MaxLength, ReadOnly);
}

void TCustomEdit::DefaultChar(char key) {
  const unsigned char c = static_cast<unsigned char>(key);
  if (c == 13 || c == 27) {
    Beep();  // a one-line edit has no use for Enter or Escape
    return;
  }
  if (c == 9) return;
  EditRules::Char(*this, key, MaxLength, ReadOnly);
}

std::string TCustomEdit::DisplayText() const {
  if (PasswordChar == '\0') return Text();
  return std::string(Text().size(), PasswordChar);
}

// ------------------------------------------------------------------ TCustomMemo

void TMemoStrings::Changed() {
  TStrings::Changed();
  if (!syncing_) memo_->LinesChanged();
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TMemoStrings>(this)) {
  SetBounds(0, 0, 185, 89);
  AutoSize = false;
  AutoSelect = false;
}

UINT TCustomMemo::DialogCode() const {
  UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (WantReturns) code |= DLGC_WANTALLKEYS;
  if (WantTabs) code |= DLGC_WANTTAB;
  return code;
}

void TCustomMemo::LinesChanged() {
  std::string t;
  for (int i = 0; i < lines_->Count(); ++i) {
    if (i > 0) t += "\r\n";
    t += lines_->Strings(i);
  }
  lines_->syncing_ = true;
  try {
    SetText(t);
  } catch (...) {
    lines_->syncing_ = false;
    throw;
  }
  lines_->syncing_ = false;
}

void TCustomMemo::TextChanged() {
  if (!lines_->syncing_) {
    lines_->syncing_ = true;
    lines_->BeginUpdate();
    lines_->Clear();
    const std::string& t = Text();
    std::size_t start = 0;
    if (!t.empty()) {
      while (true) {
        std::size_t end = t.find_first_of("\r\n", start);
        if (end == std::string::npos) {
          lines_->Add(t.substr(start));
          break;
        }
        lines_->Add(t.substr(start, end - start));
        if (t[end] == '\r' && end + 1 < t.size() && t[end + 1] == '\n') ++end;
        start = end + 1;
      }
    }
    lines_->EndUpdate();
    lines_->syncing_ = false;
  }
  top_line_ = std::min(top_line_, MaxTopLine());  // a shorter text shows from higher up
  TCustomEdit::TextChanged();
}

POINT TCustomMemo::CaretPos() const {
  const int caret = caret_at_start_ ? sel_start_ : sel_start_ + sel_length_;
  const std::string& t = Text();
  int line = 0;
  int line_start = 0;
  for (int i = 0; i < caret; ++i) {
    if (t[static_cast<std::size_t>(i)] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return POINT{caret - line_start, line};
}

void TCustomMemo::DefaultKeyDown(WORD key, TShiftState shift) {
  const bool page = key == VK_PRIOR || key == VK_NEXT;
  if (key == VK_UP || key == VK_DOWN || page) {
    // Up and Down move a line, Page Up and Page Down as many lines as show
    // (and the text scrolls by as many).
    const int step = page ? VisibleLineCount() : 1;
    const int lines = (key == VK_UP || key == VK_PRIOR) ? -step : step;
    const POINT pos = CaretPos();
    const int target = std::clamp(static_cast<int>(pos.y) + lines, 0, std::max(0, lines_->Count() - 1));
    if (page) ScrollTo(top_line_ + lines);
    if (target != pos.y && target < lines_->Count()) {
      int offset = 0;
      for (int i = 0; i < target; ++i) offset += static_cast<int>(lines_->Strings(i).size()) + 2;
      offset += std::min(static_cast<int>(pos.x), static_cast<int>(lines_->Strings(target).size()));
      EditRules::MoveCaret(*this, offset, shift.Contains(ssShift));
    }
    ScrollCaretIntoView();
    return;
  }
  if ((key == VK_HOME || key == VK_END) && !shift.Contains(ssCtrl)) {
    // Home and End go to the ends of the line (with Ctrl, of the text).
    const POINT pos = CaretPos();
    int offset = 0;
    for (int i = 0; i < pos.y; ++i) offset += static_cast<int>(lines_->Strings(i).size()) + 2;
    if (key == VK_END && pos.y < lines_->Count()) offset += static_cast<int>(lines_->Strings(pos.y).size());
    EditRules::MoveCaret(*this, offset, shift.Contains(ssShift));
    return;
  }
  TCustomEdit::DefaultKeyDown(key, shift);
  ScrollCaretIntoView();
}

void TCustomMemo::DefaultChar(char key) {
  if (key == '\r') {
    if (WantReturns && !ReadOnly) EditRules::Insert(*this, "\r\n", MaxLength, ReadOnly);
  } else if (key == '\t') {
    if (WantTabs && !ReadOnly) EditRules::Insert(*this, "\t", MaxLength, ReadOnly);
  } else if (key != 27) {
    EditRules::Char(*this, key, MaxLength, ReadOnly);
  }
  ScrollCaretIntoView();
}

// ------------------------------------------------------------ memo scrolling

namespace {

constexpr int kScrollBarWidth = 16;  // also the height of its arrow buttons
constexpr int kMinThumb = 8;
constexpr int kWheelLines = 3;  // lines a notch of the wheel scrolls

}  // namespace

RECT TCustomMemo::TextArea() const {
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  if (HasVScrollBar()) r.right = std::max(r.left, r.right - kScrollBarWidth);
  return r;
}

RECT TCustomMemo::ScrollBarArea() const {
  if (!HasVScrollBar()) return RECT{0, 0, 0, 0};
  const RECT text = TextArea();
  return RECT{text.right, text.top, text.right + kScrollBarWidth, text.bottom};
}

int TCustomMemo::LineHeight() const {
  TCanvas measure;
  measure.SetFont(Font());
  return std::max(1, measure.TextHeight("W"));
}

int TCustomMemo::VisibleLineCount() const {
  const RECT r = TextArea();
  return std::max(1, static_cast<int>(r.bottom - r.top - 1) / LineHeight());
}

int TCustomMemo::MaxTopLine() const { return std::max(0, lines_->Count() - VisibleLineCount()); }

void TCustomMemo::ScrollTo(int topLine) {
  const int top = std::clamp(topLine, 0, MaxTopLine());
  if (top == top_line_) return;
  top_line_ = top;
  Invalidate();
}

void TCustomMemo::ScrollCaretIntoView() {
  const int line = static_cast<int>(CaretPos().y);
  const int visible = VisibleLineCount();
  if (line < top_line_)
    ScrollTo(line);
  else if (line >= top_line_ + visible)
    ScrollTo(line - visible + 1);
  else
    ScrollTo(top_line_);  // the text may have become shorter
}

void TCustomMemo::ThumbSpan(int& top, int& height) const {
  const RECT bar = ScrollBarArea();
  const int track_top = static_cast<int>(bar.top) + kScrollBarWidth;
  const int track = std::max(0, static_cast<int>(bar.bottom - bar.top) - 2 * kScrollBarWidth);
  const int max_top = MaxTopLine();
  top = track_top;
  height = 0;
  if (max_top == 0 || track < kMinThumb) return;  // nothing to scroll: no thumb
  const int count = lines_->Count();
  height = std::clamp(track * VisibleLineCount() / std::max(1, count), kMinThumb, track);
  top = track_top + (track - height) * top_line_ / max_top;
}

void TCustomMemo::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case EM_GETFIRSTVISIBLELINE:
      message.Result = top_line_;
      return;
    case EM_LINESCROLL:
      ScrollTo(top_line_ + static_cast<int>(message.LParam));
      message.Result = 1;
      return;
    case EM_SCROLLCARET:
      ScrollCaretIntoView();
      message.Result = 1;
      return;
    case WM_VSCROLL: {
      const int visible = VisibleLineCount();
      switch (static_cast<WORD>(message.WParam & 0xFFFF)) {
        case SB_LINEUP:
          ScrollTo(top_line_ - 1);
          break;
        case SB_LINEDOWN:
          ScrollTo(top_line_ + 1);
          break;
        case SB_PAGEUP:
          ScrollTo(top_line_ - visible);
          break;
        case SB_PAGEDOWN:
          ScrollTo(top_line_ + visible);
          break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
          ScrollTo(static_cast<int>((message.WParam >> 16) & 0xFFFF));
          break;
        case SB_TOP:
          ScrollTo(0);
          break;
        case SB_BOTTOM:
          ScrollTo(MaxTopLine());
          break;
        default:
          break;
      }
      return;
    }
    case WM_MOUSEWHEEL: {
      const int delta = static_cast<short>((message.WParam >> 16) & 0xFFFF);
      ScrollTo(top_line_ - delta * kWheelLines / WHEEL_DELTA);
      message.Result = 0;
      return;
    }
    default:
      TCustomEdit::DefaultHandler(message);
  }
}

void TCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomEdit::MouseDown(button, shift, x, y);
  const RECT bar = ScrollBarArea();
  if (button != mbLeft || !Enabled() || x < bar.left || x >= bar.right || y < bar.top || y >= bar.bottom) return;
  // The bar: its arrows scroll a line, the track either side of the thumb a
  // page; the thumb is dragged.
  int thumb_top = 0;
  int thumb_h = 0;
  ThumbSpan(thumb_top, thumb_h);
  if (y < bar.top + kScrollBarWidth) {
    Perform(WM_VSCROLL, SB_LINEUP, 0);
  } else if (y >= bar.bottom - kScrollBarWidth) {
    Perform(WM_VSCROLL, SB_LINEDOWN, 0);
  } else if (thumb_h > 0 && y < thumb_top) {
    Perform(WM_VSCROLL, SB_PAGEUP, 0);
  } else if (thumb_h > 0 && y >= thumb_top + thumb_h) {
    Perform(WM_VSCROLL, SB_PAGEDOWN, 0);
  } else if (thumb_h > 0) {
    thumb_grab_ = y - thumb_top;
  }
}

void TCustomMemo::MouseMove(TShiftState shift, int x, int y) {
  TCustomEdit::MouseMove(shift, x, y);
  if (thumb_grab_ < 0) return;
  const RECT bar = ScrollBarArea();
  int thumb_top = 0;
  int thumb_h = 0;
  ThumbSpan(thumb_top, thumb_h);
  const int track_top = static_cast<int>(bar.top) + kScrollBarWidth;
  const int room = static_cast<int>(bar.bottom - bar.top) - 2 * kScrollBarWidth - thumb_h;
  if (room <= 0) return;
  const int at = std::clamp(y - thumb_grab_ - track_top, 0, room);
  const int line = (at * MaxTopLine() + room / 2) / room;
  Perform(WM_VSCROLL, static_cast<WPARAM>(SB_THUMBTRACK | (line << 16)), 0);
}

void TCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  thumb_grab_ = -1;
  TCustomEdit::MouseUp(button, shift, x, y);
}

// ------------------------------------------------------------- TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 145, 21);
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
  items_->OnChange = TNotifyEvent([this](TObject*) {
    if (item_index_ >= items_->Count()) item_index_ = -1;
  });
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetItems(TStrings* items) { items_->Assign(items); }

void TCustomComboBox::ChangeScale(int m, int d) {
  if (m == d) return;
  ItemHeight = std::max(1, MulDiv(ItemHeight, m, d));
  TWinControl::ChangeScale(m, d);
}

bool TCustomComboBox::Sorted() const { return items_->Sorted(); }
void TCustomComboBox::SetSorted(bool sorted) { items_->SetSorted(sorted); }

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  ReadOnly = style == csDropDownList || style == csOwnerDrawFixed || style == csOwnerDrawVariable;
}

void TCustomComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  item_index_ = index;
  setting_text_ = true;
  TControl::SetText(index >= 0 ? items_->Strings(index) : std::string());
  setting_text_ = false;
  SelectAll();
}

void TCustomComboBox::SetText(const std::string& text) {
  const int found = items_->IndexOf(text);
  if (ReadOnly) {
    SetItemIndex(found);
    return;
  }
  setting_text_ = true;
  TControl::SetText(text);
  setting_text_ = false;
  item_index_ = found;
}

void TCustomComboBox::TextChanged() {
  const int size = static_cast<int>(Text().size());
  sel_start_ = std::min(sel_start_, size);
  sel_length_ = std::min(sel_length_, size - sel_start_);
}

void TCustomComboBox::SetSelStart(int start) { EditRules::SetSel(*this, start, start); }
void TCustomComboBox::SetSelLength(int length) {
  sel_length_ = std::clamp(length, 0, static_cast<int>(Text().size()) - sel_start_);
  caret_at_start_ = false;
}
std::string TCustomComboBox::SelText() const {
  return Text().substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}
void TCustomComboBox::SetSelText(const std::string& text) {
  if (!ReadOnly) ReplaceSel(text, true);
}
void TCustomComboBox::SelectAll() { EditRules::SetSel(*this, 0, static_cast<int>(Text().size())); }

void TCustomComboBox::Clear() {
  items_->Clear();
  SetItemIndex(-1);
}

void TCustomComboBox::ReplaceSel(const std::string& text, bool user) {
  std::string t = Text();
  t.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
  const int caret = sel_start_ + static_cast<int>(text.size());
  TControl::SetText(t);
  item_index_ = items_->IndexOf(t);
  EditRules::SetSel(*this, caret, caret);
  if (user) Change();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::SetDroppedDown(bool down) {
  if (down == dropped_down_) return;
  if (down) {
    DropDown();
    index_at_drop_ = item_index_;
  }
  dropped_down_ = down;
}

void TCustomComboBox::UserSelect(int index) {
  if (index < 0 || index >= items_->Count() || index == item_index_) return;
  SetItemIndex(index);
  Click();
  Change();
}

void TCustomComboBox::ChooseItem(int index) {
  if (!dropped_down_) SetDroppedDown(true);
  dropped_down_ = false;
  UserSelect(index);
}

UINT TCustomComboBox::DialogCode() const {
  UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (dropped_down_) code |= DLGC_WANTALLKEYS;
  return code;
}

void TCustomComboBox::DoEnter() {
  SelectAll();
  TWinControl::DoEnter();
}

void TCustomComboBox::DoExit() {
  dropped_down_ = false;
  TWinControl::DoExit();
}

void TCustomComboBox::DefaultKeyDown(WORD key, TShiftState shift) {
  if (key == VK_F4 || ((key == VK_DOWN || key == VK_UP) && shift.Contains(ssAlt))) {
    SetDroppedDown(!dropped_down_);
    return;
  }
  switch (key) {
    case VK_UP:
      UserSelect(item_index_ < 0 ? 0 : item_index_ - 1);
      return;
    case VK_DOWN:
      UserSelect(item_index_ + 1);
      return;
    case VK_PRIOR:
      UserSelect(std::max(0, item_index_ - (DropDownCount - 1)));
      return;
    case VK_NEXT:
      UserSelect(std::min(items_->Count() - 1, item_index_ + DropDownCount - 1));
      return;
    case VK_RETURN:
      dropped_down_ = false;
      return;
    case VK_ESCAPE:
      if (dropped_down_) {
        dropped_down_ = false;
        if (index_at_drop_ != item_index_ && index_at_drop_ >= 0) UserSelect(index_at_drop_);
      }
      return;
    default:
      break;
  }
  if (ReadOnly) {
    if (key == VK_HOME) UserSelect(0);
    if (key == VK_END) UserSelect(items_->Count() - 1);
    return;
  }
  EditRules::KeyDown(*this, key, shift, MaxLength, false);
}

void TCustomComboBox::DefaultChar(char key) {
  const unsigned char u = static_cast<unsigned char>(key);
  if (u == 13 || u == 27 || u == 9) return;
  if (ReadOnly) {
    // A list-only box selects the next item that starts with the letter.
    if (const int i = vcl_internal::NextItemWithLetter(*items_, item_index_, key); i >= 0) UserSelect(i);
    return;
  }
  EditRules::Char(*this, key, MaxLength, false);
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWinControl::MouseDown(button, shift, x, y);
  // The arrow button, or anywhere in a list-only box, drops the list down.
  if (button == mbLeft && Enabled() && (ReadOnly || x >= Width() - 18)) SetDroppedDown(!dropped_down_);
}
