// List boxes: selection by keys and mouse, painting of the items.
#include <algorithm>

#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

using vcl_internal::Fill;
using vcl_internal::SunkenBorder;

// ------------------------------------------------------------- TCustomListBox

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 121, 97);
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
  items_->OnChange = TNotifyEvent([this](TObject*) { ItemsChanged(); });
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::ItemsChanged() {
  selected_.assign(static_cast<std::size_t>(items_->Count()), false);
  if (item_index_ >= items_->Count()) item_index_ = -1;
  if (item_index_ >= 0) selected_[static_cast<std::size_t>(item_index_)] = true;
  top_index_ = std::clamp(top_index_, 0, std::max(0, items_->Count() - 1));
  Invalidate();
}

void TCustomListBox::SetItems(TStrings* items) { items_->Assign(items); }
bool TCustomListBox::Sorted() const { return items_->Sorted(); }
void TCustomListBox::SetSorted(bool sorted) { items_->SetSorted(sorted); }

void TCustomListBox::Clear() {
  items_->Clear();
  item_index_ = -1;
  top_index_ = 0;
}

int TCustomListBox::VisibleItems() const { return std::max(1, (ClientHeight() - 4) / std::max(1, item_height_)); }

void TCustomListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  if (!MultiSelect) std::fill(selected_.begin(), selected_.end(), false);
  item_index_ = index;
  if (index >= 0) {
    selected_[static_cast<std::size_t>(index)] = true;
    // Scroll so that the item shows.
    if (index < top_index_) top_index_ = index;
    if (index >= top_index_ + VisibleItems()) top_index_ = index - VisibleItems() + 1;
  }
  Invalidate();
}

void TCustomListBox::SetItemHeight(int height) {
  if (height > 0) item_height_ = height;
}

// The items grow and shrink with the font, which scales with the box.
void TCustomListBox::ChangeScale(int m, int d) {
  if (m == d) return;
  item_height_ = std::max(1, MulDiv(item_height_, m, d));
  TWinControl::ChangeScale(m, d);
}

void TCustomListBox::SetTopIndex(int index) { top_index_ = std::clamp(index, 0, std::max(0, items_->Count() - 1)); }

bool TCustomListBox::Selected(int index) const {
  if (index < 0 || index >= items_->Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return selected_[static_cast<std::size_t>(index)];
}

void TCustomListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= items_->Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  if (!MultiSelect) {
    SetItemIndex(selected ? index : (item_index_ == index ? -1 : item_index_));
    return;
  }
  selected_[static_cast<std::size_t>(index)] = selected;
}

int TCustomListBox::SelCount() const {
  if (!MultiSelect) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int TCustomListBox::ItemAtPos(POINT pos, bool existing) const {
  const int i = top_index_ + (static_cast<int>(pos.y) - 2) / std::max(1, item_height_);
  if (pos.y < 2 || pos.x < 0 || pos.x >= Width() || i >= items_->Count()) return existing ? -1 : items_->Count();
  return i;
}

RECT TCustomListBox::ItemRect(int index) const {
  const int top = 2 + (index - top_index_) * item_height_;
  const int bar = ShowsScrollBar() ? vcl_internal::kScrollBarSize : 0;
  return RECT{2, top, ClientWidth() - 2 - bar, top + item_height_};
}

// ------------------------------------------------------------------ the bar

bool TCustomListBox::ShowsScrollBar() const {
  return Style != lbOwnerDrawVariable && items_->Count() * item_height_ > ClientHeight() - 4;
}

namespace {

// The first item of the last view: the list scrolls no further.
int MaxTopIndex(int count, int rows) { return std::max(0, count - rows); }

// The bar inside the border at the right edge: its position is the top
// item, a view as many items as show whole.
vcl_internal::TBarMetrics ListBar(const TCustomListBox* list, int rows, int top) {
  vcl_internal::TBarMetrics m;
  const int right = list->ClientWidth() - 2;
  m.bar = RECT{right - vcl_internal::kScrollBarSize, 2, right, list->ClientHeight() - 2};
  m.vertical = true;
  m.max_position = MaxTopIndex(list->Items()->Count(), rows);
  m.position = std::clamp(top, 0, m.max_position);
  m.page = std::max(1, rows);
  return m;
}

}  // namespace

void TCustomListBox::WndProc(TMessage& message) {
  if (ShowsScrollBar() || drag_kind_ >= 0) {
    vcl_internal::TBarMouse bars;
    bars.vert = true;
    bars.client_width = ClientWidth() - 2 - vcl_internal::kScrollBarSize;
    bars.client_height = ClientHeight();
    bars.metrics = [this](bool) { return ListBar(this, VisibleItems(), top_index_); };
    bars.move = [this](bool, int position) {
      top_index_ = std::clamp(position, 0, MaxTopIndex(items_->Count(), VisibleItems()));
      Invalidate();
    };
    const int x = static_cast<short>(message.LParam & 0xFFFF);
    const int y = static_cast<short>((message.LParam >> 16) & 0xFFFF);
    if (vcl_internal::ScrollBarMouse(message.Msg, x, y, Enabled(), bars, drag_kind_, drag_grip_)) return;
  }
  TWinControl::WndProc(message);
}

void TCustomListBox::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL && ShowsScrollBar() && Enabled()) {
    // A notch moves three items.
    const int delta = static_cast<short>((message.WParam >> 16) & 0xFFFF);
    top_index_ = std::clamp(top_index_ - delta * 3 / WHEEL_DELTA, 0, MaxTopIndex(items_->Count(), VisibleItems()));
    Invalidate();
    message.Result = 0;
    return;
  }
  TWinControl::DefaultHandler(message);
}

void TCustomListBox::UserSelect(int index) {
  if (items_->Count() == 0) return;
  index = std::clamp(index, 0, items_->Count() - 1);
  SetItemIndex(index);
  Click();
}

void TCustomListBox::DefaultKeyDown(WORD key, TShiftState) {
  switch (key) {
    case VK_UP:
      UserSelect(item_index_ - 1);
      break;
    case VK_DOWN:
      UserSelect(item_index_ + 1);
      break;
    case VK_HOME:
      UserSelect(0);
      break;
    case VK_END:
      UserSelect(items_->Count() - 1);
      break;
    case VK_PRIOR:
      UserSelect(item_index_ - (VisibleItems() - 1));
      break;
    case VK_NEXT:
      UserSelect(item_index_ + VisibleItems() - 1);
      break;
    default:
      break;
  }
}

int vcl_internal::NextItemWithLetter(const TStrings& items, int current, char key) {
  if (static_cast<unsigned char>(key) < 32) return -1;
  const int n = items.Count();
  const std::string letter = AnsiUpperCase(std::string(1, key));
  for (int step = 1; step <= n; ++step) {
    const int i = (current + step + n) % n;
    const std::string& s = items.Strings(i);
    if (!s.empty() && AnsiUpperCase(s.substr(0, 1)) == letter) return i;
  }
  return -1;
}

void TCustomListBox::DefaultChar(char key) {
  if (const int i = vcl_internal::NextItemWithLetter(*items_, item_index_, key); i >= 0) UserSelect(i);
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Enabled()) return;
  const int index = ItemAtPos(POINT{x, y}, true);
  TWinControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  // A click on an item selects it (the click event follows when the button is released).
  if (index >= 0) {
    if (MultiSelect && shift.Contains(ssCtrl)) {
      selected_[static_cast<std::size_t>(index)] = !selected_[static_cast<std::size_t>(index)];
      item_index_ = index;
    } else {
      SetItemIndex(index);
    }
  }
}

// ------------------------------------------------------------------ painting

void TCustomListBox::PaintWindow(TCanvas* c) {
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) SunkenBorder(c, r);
  Fill(c, r, Color());
  c->IntersectClipRect(r);
  for (int i = top_index_; i < items_->Count(); ++i) {
    const RECT ir = ItemRect(i);
    if (ir.top >= r.bottom) break;
    TOwnerDrawState state;
    if (selected_[static_cast<std::size_t>(i)]) state.Include(odSelected);
    if (i == item_index_ && Focused()) state.Include(odFocused);
    if (!Enabled()) state.Include(odDisabled);
    DrawItem(c, i, ir, state);
  }
  c->ResetClipRect();
  if (ShowsScrollBar()) vcl_internal::PaintScrollBar(c, ListBar(this, VisibleItems(), top_index_));
}

void TCustomListBox::DrawItem(TCanvas* c, int index, RECT rect, TOwnerDrawState state) {
  c->SetFont(Font());
  const bool selected = state.Contains(odSelected);
  Fill(c, rect, selected ? clHighlight : Color());
  if (selected) c->Font()->SetColor(clHighlightText);
  if (Style != lbStandard && OnDrawItem) {
    OnDrawItem(this, index, rect, state);
  } else {
    c->Brush()->SetStyle(bsClear);
    c->TextOut(rect.left + 2, rect.top + std::max(0, static_cast<int>(rect.bottom - rect.top) - c->TextHeight("W")) / 2,
               items_->Strings(index));
  }
  if (state.Contains(odFocused)) c->DrawFocusRect(rect);
}
