// The list of a dropped-down combo box. Like the caret it is the system's,
// not the control's: the window shows it over the form's picture, below the
// box (above it when there is no room below), and takes the mouse in it,
// while the keyboard stays with the box, whose item the list follows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/win32/win32.h"

class TCustomForm;

namespace vclfltk_internal {

class DropList {
 public:
  // What the user did in the list, for the model.
  struct Action {
    HWND combo = nullptr;
    int index = -1;  // the item chosen; -1: the list was closed without a choice
  };

  // Follows the form: the list shows while the focused combo box of the
  // active form is dropped down. `width` and `height`: the window's area.
  // True when what the list shows changed.
  bool Follow(TCustomForm* form, int width, int height);
  bool Shown() const { return combo_ != nullptr; }
  // Where the list shows, or showed last (window coordinates).
  const RECT& Area() const { return rect_; }
  // How often the list was painted: compared, it tells whether the picture
  // changed.
  unsigned Paints() const { return paints_; }
  // Mouse input at a point of the window (FLTK's push, release, move and
  // drag); true when the list took it. A press outside the list and its box
  // closes the list and is taken too.
  bool Mouse(int event, int x, int y);
  // The mouse wheel over the window; true when the list scrolled.
  bool Wheel(int lines);
  // Draws the list over the window's picture (inside the window's draw()).
  void Draw() const;
  // What the user did since the last call.
  std::optional<Action> TakeAction();

 private:
  int ItemAt(int x, int y) const;
  void Paint();
  void Scroll(int top);

  HWND combo_ = nullptr;
  RECT box_{0, 0, 0, 0};   // the combo box, window coordinates
  RECT rect_{0, 0, 0, 0};  // the list
  std::vector<std::string> items_;
  int item_height_ = 16;
  int rows_ = 0;       // items the list shows at once
  int top_ = 0;        // the first item shown
  int selected_ = -1;  // the box's item
  int hot_ = -1;       // the item under the mouse
  bool pressed_ = false;
  TFont font_;
  std::unique_ptr<TBitmap> picture_;
  unsigned paints_ = 0;
  std::optional<Action> action_;
};

}  // namespace vclfltk_internal
