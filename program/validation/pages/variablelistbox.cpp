/*
 * Lays out, hit-tests, scrolls and paints list items of unequal height. The heights are not
 * stored: painting, clicks and scrolling ask MeasuredItemHeight again and add up from TopIndex, so
 * they agree only while the handler gives the same answer for an item. They share canvas_, which
 * points at the paint device during PaintWindow and at measure_ otherwise.
 */
#include "program/validation/pages/variablelistbox.h"

#include <algorithm>

#include "platform/vcl/streaming.h"

namespace {

constexpr int Inset = 2;  // the sunken border around the items

}  // namespace

TVariableListBox::TVariableListBox(TComponent* owner) : TListBox(owner) {}

TVariableListBox::~TVariableListBox() = default;

int TVariableListBox::MeasuredItemHeight(int index) const {
  int height = ItemHeight();
  if (Style != lbOwnerDrawVariable || !OnMeasureItem) return height;
  // Only the measuring canvas is given the list's font; while painting, the device's font is left
  // as it is.
  if (canvas_ == &measure_) measure_.SetFont(Font());
  // Measuring changes nothing of the list; the handler is told which list asks.
  OnMeasureItem(const_cast<TVariableListBox*>(this), index, height);
  // At least 1, so that an item still takes up a row when the handler answers 0 or less.
  return std::max(1, height);
}

int TVariableListBox::ItemWidth() const { return ClientWidth() - 2 * Inset; }

RECT TVariableListBox::ItemRect(int index) const {
  int top = Inset;
  if (index >= TopIndex()) {
    for (int i = TopIndex(); i < index; ++i) top += MeasuredItemHeight(i);
  } else {
    // With TopIndex 3 and heights 10 and 20 for items 1 and 2, item 1 starts at 2 - 30 = -28.
    for (int i = index; i < TopIndex(); ++i) top -= MeasuredItemHeight(i);
  }
  return RECT{Inset, top, Inset + ItemWidth(), top + MeasuredItemHeight(index)};
}

int TVariableListBox::VariableItemAt(int x, int y) {
  if (x < 0 || x >= Width() || y < Inset) return -1;
  int top = Inset;
  for (int i = TopIndex(); i < Items()->Count(); ++i) {
    top += MeasuredItemHeight(i);
    // An item's bottom edge belongs to the next one: a first item 20 high covers y 2 to 21, and 22
    // is the second.
    if (y < top) return i;
  }
  return -1;
}

void TVariableListBox::MakeItemVisible(int index) {
  if (index < 0 || index >= Items()->Count()) return;
  if (index < TopIndex()) {
    SetTopIndex(index);
    return;
  }
  // Scroll down until the item ends inside the list, or stands first.
  while (TopIndex() < index && ItemRect(index).bottom > ClientHeight() - Inset) SetTopIndex(TopIndex() + 1);
}

void TVariableListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Enabled()) return;
  // Looked up before the inherited call, so the choice rests on the layout that was clicked.
  const int index = VariableItemAt(x, y);
  TControl::MouseDown(button, shift, x, y);
  if (button == mbLeft && index >= 0) {
    const int top = TopIndex();
    SetItemIndex(index);
    SetTopIndex(top);  // a click selects what it shows; it scrolls nothing
  }
}

void TVariableListBox::DefaultKeyDown(WORD key, TShiftState shift) {
  const int top = TopIndex();
  TListBox::DefaultKeyDown(key, shift);
  // Undoes any scrolling by the inherited handling, so that MakeItemVisible scrolls from the old
  // top by measured heights.
  SetTopIndex(top);
  MakeItemVisible(ItemIndex());
}

void TVariableListBox::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL) {
    // The high word is signed: 240 goes two items up, -120 one down.
    const int delta = static_cast<short>((message.WParam >> 16) & 0xFFFF);
    SetTopIndex(TopIndex() - delta / WHEEL_DELTA);
    Invalidate();
    message.Result = 0;
    return;
  }
  TListBox::DefaultHandler(message);
}

void TVariableListBox::PaintWindow(TCanvas* c) {
  canvas_ = c;
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    c->Brush()->SetColor(cl3DDkShadow);
    c->FrameRect(r);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  // The last item drawn may reach below the list; the clip keeps it off the border.
  c->IntersectClipRect(r);
  int top = Inset;
  for (int i = TopIndex(); i < Items()->Count() && top < r.bottom; ++i) {
    const int height = MeasuredItemHeight(i);
    TOwnerDrawState state;
    if (Selected(i)) state.Include(odSelected);
    if (i == ItemIndex() && Focused()) state.Include(odFocused);
    if (!Enabled()) state.Include(odDisabled);
    DrawItem(c, i, RECT{Inset, top, Inset + ItemWidth(), top + height}, state);
    top += height;
  }
  c->ResetClipRect();
  // The device serves this painting only; later measuring must not use it.
  canvas_ = &measure_;
}

void RegisterVariableListBoxClass() {
  RegisterComponentClass<TVariableListBox>("TVariableListBox", "TListBox", [](TClassBuilder<TVariableListBox>& b) {
    b.Event("OnMeasureItem", &TVariableListBox::OnMeasureItem);
  });
}
