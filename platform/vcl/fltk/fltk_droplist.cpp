/*
 * Keeps the drop-down list of the focused combo box as a picture laid over the window. Follow
 * copies the box's items, place and selection from the model, works out where the list goes and
 * paints it; Draw only puts the finished picture on the window. Mouse and Wheel change the scroll
 * position and the marked item and repaint at once, but leave the model alone. A choice or a
 * closing press waits in action_ until TakeAction hands it over.
 */
#include "platform/vcl/fltk/fltk_droplist.h"

#include <FL/Enumerations.H>

#include <algorithm>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"

namespace vclfltk_internal {

namespace {

constexpr int kScrollBarWidth = 16;

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

bool DropList::Follow(TCustomForm* form, int width, int height) {
  TCustomComboBox* combo = nullptr;
  if (form->Active()) combo = dynamic_cast<TCustomComboBox*>(form->FocusedControl());
  if (combo != nullptr && (!combo->DroppedDown() || combo->Items()->Count() == 0)) combo = nullptr;
  if (combo == nullptr) {
    // Read before combo_ is cleared, so that a closing list reports a change once. rect_ stays as
    // it was, and Area still tells where the list showed.
    const bool was = Shown();
    combo_ = nullptr;
    picture_.reset();
    hot_ = -1;
    pressed_ = false;
    return was;
  }
  const bool opened = combo_ != combo->Handle();
  combo_ = combo->Handle();
  const POINT at = OriginInForm(combo);
  box_ = RECT{at.x, at.y, at.x + combo->Width(), at.y + combo->Height()};
  items_.clear();
  for (int i = 0; i < combo->Items()->Count(); ++i) items_.push_back(combo->Items()->Strings(i));
  item_height_ = std::max(8, combo->ItemHeight);
  const int count = static_cast<int>(items_.size());
  // An empty list was turned away above, so count is at least 1 and the clamp's limits stay in
  // order.
  rows_ = std::clamp(combo->DropDownCount, 1, count);
  // Below the box; above it when it fits there and not below; within the window.
  const int list_h = rows_ * item_height_ + 2;
  // With a box from 150 to 171, 8 rows of 16 (list_h 130) and a window 200 high, 171 + 130 is too
  // low and 150 - 130 fits, so top becomes 20.
  int top = box_.bottom;
  if (top + list_h > height && box_.top - list_h >= 0) top = box_.top - list_h;
  const int list_w = std::max(static_cast<int>(box_.right - box_.left), 40);
  const int left = std::clamp(static_cast<int>(box_.left), 0, std::max(0, width - list_w));
  rect_ = RECT{left, top, left + list_w, top + list_h};
  const int selected = combo->ItemIndex();
  // Only a new selection or a new box moves the list; otherwise the wheel's scrolling would be
  // undone at the next Follow.
  if (opened || selected != selected_) {
    // The box's item (which the keys move) is marked and kept in view.
    selected_ = selected;
    hot_ = -1;
    if (opened) {
      pressed_ = false;
      top_ = 0;
    }
    if (selected_ >= 0 && (opened || selected_ < top_))
      top_ = selected_;
    else if (selected_ >= top_ + rows_)
      top_ = selected_ - rows_ + 1;
  }
  // Puts top_ in range again: opened on item 9 of 10 with 8 rows, it goes from 9 to 2. It also
  // matters when the items have become fewer.
  Scroll(top_);
  font_.Assign(combo->Font());
  const std::unique_ptr<TBitmap> before = std::move(picture_);
  Paint();
  return opened || !before || !SamePicture(PixelsOf(before.get()), PixelsOf(picture_.get()));
}

void DropList::Scroll(int top) { top_ = std::clamp(top, 0, std::max(0, static_cast<int>(items_.size()) - rows_)); }

int DropList::ItemAt(int x, int y) const {
  if (!Inside(rect_, x, y) || y <= rect_.top || y >= rect_.bottom - 1) return -1;
  if (static_cast<int>(items_.size()) > rows_ && x >= rect_.right - 1 - kScrollBarWidth) return -1;
  // The 1 is the frame's line: with the list's top at 100, rows of 16 and top_ 3, y 133 gives 3 +
  // 32 / 16 = 5.
  const int index = top_ + (y - rect_.top - 1) / item_height_;
  return index < static_cast<int>(items_.size()) ? index : -1;
}

void DropList::Paint() {
  ++paints_;
  const int w = rect_.right - rect_.left;
  const int h = rect_.bottom - rect_.top;
  auto bmp = std::make_unique<TBitmap>(w, h);
  TCanvas* c = bmp->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWindow);
  c->FillRect(RECT{0, 0, w, h});
  c->Brush()->SetColor(clWindowFrame);
  c->FrameRect(RECT{0, 0, w, h});
  const bool scrolls = static_cast<int>(items_.size()) > rows_;
  const int text_right = w - 1 - (scrolls ? kScrollBarWidth : 0);
  c->SetFont(&font_);
  const int mark = hot_ >= 0 ? hot_ : selected_;
  for (int row = 0; row < rows_; ++row) {
    const int index = top_ + row;
    if (index >= static_cast<int>(items_.size())) break;
    const RECT line{1, 1 + row * item_height_, text_right, 1 + (row + 1) * item_height_};
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(index == mark ? clHighlight : clWindow);
    c->FillRect(line);
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(index == mark ? clHighlightText : clWindowText);
    c->IntersectClipRect(line);
    c->TextOut(line.left + 2, line.top + (item_height_ - c->TextHeight("W")) / 2,
               items_[static_cast<std::size_t>(index)]);
    // Without this the next row's clip would be cut with this row's and come out empty.
    c->ResetClipRect();
  }
  if (scrolls) {
    // The track and a thumb as long as the part shown.
    const RECT track{text_right, 1, w - 1, h - 1};
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clScrollBar);
    c->FillRect(track);
    const int track_h = track.bottom - track.top;
    const int count = static_cast<int>(items_.size());
    // For 8 of 32 items on a track of 128 the thumb is 32 long; at top_ 12 it starts at 1 + 96 *
    // 12 / 24 = 49.
    const int thumb_h = std::max(8, track_h * rows_ / count);
    const int thumb_top = track.top + (track_h - thumb_h) * top_ / std::max(1, count - rows_);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(RECT{track.left + 1, thumb_top, track.right - 1, thumb_top + thumb_h});
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(RECT{track.left + 1, thumb_top, track.right - 1, thumb_top + thumb_h});
  }
  picture_ = std::move(bmp);
}

bool DropList::Mouse(int event, int x, int y) {
  if (!Shown()) return false;
  const bool in_list = Inside(rect_, x, y);
  if (event == FL_PUSH && !in_list && !Inside(box_, x, y)) {
    action_ = Action{combo_, -1};  // a press elsewhere closes the list
    return true;
  }
  // A press begun in the list keeps the mouse until the release, even outside it.
  if (!in_list && !pressed_) return false;
  const bool scrolls = static_cast<int>(items_.size()) > rows_;
  if (event == FL_PUSH && scrolls && x >= rect_.right - 1 - kScrollBarWidth) {
    // The scroll bar: a page up or down.
    const int middle = (rect_.top + rect_.bottom) / 2;
    Scroll(top_ + (y < middle ? -rows_ : rows_));
    Paint();
    return true;
  }
  const int item = ItemAt(x, y);
  if (event == FL_PUSH) pressed_ = true;
  // A plain move onto the frame or scroll bar keeps the last mark; a drag there clears it, and the
  // box's own item is marked again.
  if (item != hot_ && (item >= 0 || event != FL_MOVE)) {
    hot_ = item;
    Paint();
  }
  if (event == FL_RELEASE) {
    const bool was_pressed = pressed_;
    pressed_ = false;
    if (was_pressed && item >= 0) action_ = Action{combo_, item};
  }
  return true;
}

bool DropList::Wheel(int lines) {
  if (!Shown() || static_cast<int>(items_.size()) <= rows_) return false;
  const int before = top_;
  Scroll(top_ + lines);
  if (top_ == before) return true;
  // The rows moved under the pointer, so the old mark no longer fits.
  hot_ = -1;
  Paint();
  return true;
}

void DropList::Draw() const {
  if (!Shown() || !picture_) return;
  DrawPicture(PixelsOf(picture_.get()), rect_.left, rect_.top);
}

std::optional<DropList::Action> DropList::TakeAction() {
  std::optional<Action> a = action_;
  action_.reset();
  return a;
}

}  // namespace vclfltk_internal
