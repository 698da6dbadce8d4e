// The table grid's cell editor and its pick list.
#include <algorithm>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/win32/win32.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kEllipsisButtonWidth = 16;   // a vertical scroll bar's width
constexpr int kListItemHeight = 11;        // the pick list shows whole items of this height
constexpr unsigned kSearchPauseMs = 2000;  // a pause this long starts a new search text
constexpr std::size_t kSearchLength = 32;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return AnsiUpperCase(text).compare(0, prefix.size(), AnsiUpperCase(prefix)) == 0;
}

// The entry of the list that a cell holds: the entry itself, or as the
// column's length cut it, else the first that begins with the cell's text.
// An empty cell holds none, so that the open list marks nothing that the
// user did not choose.
int CellEntry(const TStringList& entries, const std::string& cell, std::size_t length) {
  if (cell.empty()) return -1;
  for (int i = 0; i < entries.Count(); ++i)
    if (entries.Strings(i) == cell || entries.Strings(i).substr(0, length) == cell) return i;
  for (int i = 0; i < entries.Count(); ++i)
    if (StartsWith(entries.Strings(i), cell)) return i;
  return -1;
}

int LParamX(LPARAM l) { return static_cast<short>(l & 0xFFFF); }
int LParamY(LPARAM l) { return static_cast<short>((l >> 16) & 0xFFFF); }

}  // namespace

// ------------------------------------------------------------- TPopupListbox

TPopupListbox::TPopupListbox(TComponent* owner) : TCustomListBox(owner) {
  TabStop = false;  // the keyboard stays with the editor
  IntegralHeight = true;
  SetItemHeight(kListItemHeight);
  SetVisible(false);
  SetPopup(true);
}

void TPopupListbox::EditorKeyDown(WORD& key, TShiftState shift) {
  if (!DoKeyDown(key, shift)) DefaultKeyDown(key, shift);
}

void TPopupListbox::EditorKeyPress(char& key) {
  if (!DoKeyPress(key)) DefaultChar(key);
}

void TPopupListbox::KeyPress(char& key) {
  const unsigned char c = static_cast<unsigned char>(key);
  if (c == 8 || c == 27) {
    search_.clear();
  } else if (c >= 32) {
    const unsigned long long now = GetTickCount64();
    if (now - last_key_ > kSearchPauseMs) search_.clear();
    last_key_ = now;
    if (search_.size() < kSearchLength) search_ += key;
    for (int i = 0; i < Items()->Count(); ++i) {
      if (!StartsWith(Items()->Strings(i), search_)) continue;
      SetItemIndex(i);
      break;
    }
    key = 0;
  }
  TCustomListBox::KeyPress(key);
}

void TPopupListbox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomListBox::MouseUp(button, shift, x, y);
  if (button != mbLeft) return;
  // A release inside chooses the entry under the mouse; outside, nothing.
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  if (auto* editor = dynamic_cast<TXGridInplaceEdit*>(Owner())) editor->CloseUp(inside);
}

// --------------------------------------------------------- TXGridInplaceEdit

TXGridInplaceEdit::TXGridInplaceEdit(TComponent* owner) : TInplaceEdit(owner) {}

TXGridInplaceEdit::~TXGridInplaceEdit() { Unhook(); }

TXGrid* TXGridInplaceEdit::XGrid() const { return dynamic_cast<TXGrid*>(Grid()); }

TXGridButton TXGridInplaceEdit::ButtonKind() const {
  const TXGrid* grid = XGrid();
  if (grid == nullptr) return xbNone;
  const TXGridColumn& column = grid->Column(grid->Col());
  return column.ButtonAllowed ? static_cast<TXGridButton>(column.Button) : xbNone;
}

bool TXGridInplaceEdit::ListVisible() const { return list_ != nullptr && list_->Visible(); }

RECT TXGridInplaceEdit::ButtonRect() const {
  return RECT{ClientWidth() - kEllipsisButtonWidth, 0, ClientWidth(), ClientHeight()};
}

bool TXGridInplaceEdit::OverButton(int x, int y) const {
  if (ButtonKind() == xbNone) return false;
  const RECT r = ButtonRect();
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

UINT TXGridInplaceEdit::DialogCode() const {
  // Enter and Escape belong to the open list, not to the form's buttons.
  return TInplaceEdit::DialogCode() | (ListVisible() ? DLGC_WANTALLKEYS : 0);
}

void TXGridInplaceEdit::Notification(TComponent* component, TOperation operation) {
  TInplaceEdit::Notification(component, operation);
  if (operation == opRemove && component == list_) list_ = nullptr;
}

// ---------------------------------------------------------------------- keys

void TXGridInplaceEdit::SwallowChar() {
  MSG pending;
  PeekMessage(&pending, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
}

void TXGridInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
  TXGrid* grid = XGrid();
  if (grid == nullptr) {
    TInplaceEdit::KeyDown(key, shift);
    return;
  }
  if (ListVisible()) {
    // The list's own keys; those that close it act when they are released.
    const bool alt_arrow = (key == VK_UP || key == VK_DOWN) && shift.Contains(ssAlt);
    if (!alt_arrow && key != VK_RETURN && key != VK_ESCAPE) list_->EditorKeyDown(key, shift);
    key = 0;
    return;
  }
  if (key == VK_DELETE && shift.Contains(ssCtrl)) {
    // The grid deletes the row when the key is released.
    grid->KeyDown(key, shift);
    key = 0;
    SwallowChar();
    return;
  }
  if (key == VK_RETURN && shift == TShiftState{ssCtrl} && ButtonKind() == xbEllipsis) {
    key = 0;
    SwallowChar();
    grid->ElippsisClicked();
    return;
  }
  if (key == VK_BACK) grid->Modified = true;
  TInplaceEdit::KeyDown(key, shift);
}

void TXGridInplaceEdit::KeyPress(char& key) {
  if (ListVisible()) {
    list_->EditorKeyPress(key);
    key = 0;
    return;
  }
  TInplaceEdit::KeyPress(key);
}

void TXGridInplaceEdit::DropDownKeys(WORD key, TShiftState shift) {
  const bool alt = shift.Contains(ssAlt);
  if ((key == VK_UP || key == VK_DOWN) && alt) {
    if (ListVisible())
      CloseUp(true);
    else
      DropDown();
  } else if ((key == VK_RETURN || key == VK_ESCAPE) && !alt && ListVisible()) {
    CloseUp(key == VK_RETURN);
  } else if (key == VK_BACK && !ListVisible()) {
    SetText("");
  }
}

// --------------------------------------------------------------------- mouse

void TXGridInplaceEdit::WndProc(TMessage& message) {
  // A double click on the button is no double click.
  if (message.Msg == WM_LBUTTONDBLCLK && OverButton(LParamX(message.LParam), LParamY(message.LParam))) return;
  TInplaceEdit::WndProc(message);
}

void TXGridInplaceEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const bool was_open = ListVisible();
  TInplaceEdit::MouseDown(button, shift, x, y);  // the keyboard comes here first
  if (button != mbLeft || ButtonKind() == xbNone || !Focused()) return;
  if (was_open) {
    CloseUp(false);
    return;
  }
  // A click on the text only places the caret; on the button, the button
  // follows the mouse until it is released, and a pick list opens.
  if (!OverButton(x, y)) return;
  tracking_ = true;
  pressed_ = true;
  Invalidate();
  if (ButtonKind() == xbPickList) DropDown();
}

void TXGridInplaceEdit::MouseMove(TShiftState shift, int x, int y) {
  const bool over = OverButton(x, y);
  Cursor = over ? crArrow : crDefault;
  if (tracking_ && over != pressed_) {
    pressed_ = over;
    Invalidate();
  }
  TInplaceEdit::MouseMove(shift, x, y);
}

void TXGridInplaceEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool released_on_button = tracking_ && pressed_ && OverButton(x, y);
  if (tracking_) {
    tracking_ = false;
    pressed_ = false;
    Invalidate();
  }
  TInplaceEdit::MouseUp(button, shift, x, y);
  if (button == mbLeft && released_on_button && ButtonKind() == xbEllipsis)
    if (TXGrid* grid = XGrid()) grid->ElippsisClicked();
}

// ----------------------------------------------------------------- pick list

void TXGridInplaceEdit::DropDown() {
  TXGrid* grid = XGrid();
  if (grid == nullptr || GetParentForm() == nullptr || ListVisible() || ButtonKind() != xbPickList) return;
  if (list_ == nullptr) list_ = new TPopupListbox(this);
  const int col = grid->Col();
  if (grid->OnPicklistDropdown) grid->AskPickList(this, col, grid->Row());
  const TXGridColumn& column = grid->Column(col);
  TStringList entries;
  if (column.PickList)
    for (const auto& e : *column.PickList) entries.Add(e);
  // A window of its own over the screen, in the editor's colour and font.
  list_->SetColor(Color());
  list_->SetFont(Font());
  list_->Items()->Assign(&entries);
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(Font());
  // A list of plain items is as high a line as its font: a smaller item
  // height would draw the entries over one another.
  list_->SetItemHeight(std::max(kListItemHeight, measure.Canvas()->TextHeight("W")));
  const int rows = std::max(0, std::min(entries.Count(), column.PickListRows));
  const int height = rows * list_->ItemHeight() + 4;
  int width = Width();
  for (int i = 0; i < entries.Count(); ++i)
    width = std::max(width, measure.Canvas()->TextWidth(entries.Strings(i)) + 10);
  // Below the editor, above it when it would pass the bottom of the screen;
  // moved left when it would pass the screen's right edge.
  const POINT at = ClientToScreen(POINT{0, 0});
  int top = at.y + Height();
  if (top + height > Screen->Height) top = at.y - height;
  const int left = std::max(0, std::min(static_cast<int>(at.x), Screen->Width - width));
  list_->SetBounds(left, top, width, height);
  list_->SetItemIndex(CellEntry(entries, Text(), column.MaxLength));
  list_->Show();
  Hook();
  Invalidate();
}

void TXGridInplaceEdit::CloseUp(bool accept) {
  if (!ListVisible()) return;
  const int index = list_->ItemIndex();
  const std::string entry = index >= 0 ? list_->Items()->Strings(index) : std::string();
  list_->Hide();
  Unhook();
  Invalidate();
  if (accept && index >= 0)
    if (TXGrid* grid = XGrid()) grid->ChooseEntry(entry);
}

void TXGridInplaceEdit::DoExit() {
  CloseUp(false);
  TInplaceEdit::DoExit();
}

// A press of a mouse button outside the list and the editor closes the list.
// The application's message hook sees every message first; the one it had
// before still sees them all.
void TXGridInplaceEdit::Hook() {
  if (hooked_) return;
  saved_hook_ = Application->OnMessage;
  hook_ = TMessageEvent(this, &TXGridInplaceEdit::AppMessage);
  Application->OnMessage = hook_;
  hooked_ = true;
}

void TXGridInplaceEdit::Unhook() {
  // Not from inside the hook itself: it then stays, passing everything on,
  // until the list next closes or the editor goes.
  if (!hooked_ || in_hook_) return;
  if (Application->OnMessage == hook_) Application->OnMessage = saved_hook_;
  saved_hook_.Clear();
  hooked_ = false;
}

void TXGridInplaceEdit::AppMessage(MSG& msg, bool& handled) {
  const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK;
  if (press && ListVisible()) {
    const TWinControl* target = FindControl(msg.hwnd);
    if (target == nullptr || (target != this && !list_->ContainsControl(target))) {
      in_hook_ = true;
      CloseUp(false);
      in_hook_ = false;
    }
  }
  const TMessageEvent before = saved_hook_;
  if (before) before(msg, handled);
}

// ------------------------------------------------------------------ painting

void TXGridInplaceEdit::DrawDropButton(TCanvas* c, const RECT& r, bool pressed, bool enabled) {
  DrawButtonFace(c, r, pressed, false, false);
  const int shift = pressed ? 1 : 0;
  const int ax = (r.left + r.right) / 2 + shift;
  const int ay = (r.top + r.bottom) / 2 - 1 + shift;
  const TColor colour = enabled ? clBtnText : clGrayText;
  c->Pen()->SetColor(colour);
  c->Brush()->SetColor(colour);
  c->Brush()->SetStyle(bsSolid);
  c->Polygon({POINT{ax - 3, ay - 1}, POINT{ax + 3, ay - 1}, POINT{ax, ay + 2}});
}

void TXGridInplaceEdit::PaintWindow(TCanvas* c) {
  TInplaceEdit::PaintWindow(c);
  const TXGridButton kind = ButtonKind();
  if (kind == xbNone) return;
  const RECT r = ButtonRect();
  if (kind == xbPickList) {
    DrawDropButton(c, r, pressed_ || ListVisible(), true);
    return;
  }
  // The ellipsis: a raised button with three black dots at its middle, sunk while pressed.
  DrawButtonFace(c, r, pressed_, false, false);
  const int shift = pressed_ ? 1 : 0;
  const int cx = (r.left + r.right) / 2 + shift;
  const int cy = (r.top + r.bottom) / 2 + shift;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBlack);
  for (int dx : {-4, 0, 4}) c->FillRect(RECT{cx + dx - 1, cy - 1, cx + dx + 1, cy + 1});
}
