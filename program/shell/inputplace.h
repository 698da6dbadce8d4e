// Where the user stands on the page shown: the control with the keyboard and,
// in it, the text, the caret and the selection, or a table grid's current
// cell. The frame makes a page anew when its scale changes (the main window
// maximised or restored); the user is put back where they were, as though
// the window had only changed size.
#pragma once

#include <string>

#include "program/shell/xgrid.h"

class TCustomForm;
class TWinControl;

struct TInputPlace {
  TInputPlace() = default;
  TInputPlace(const TInputPlace&) = delete;
  TInputPlace& operator=(const TInputPlace&) = delete;
  TInputPlace(TInputPlace&& other) noexcept;
  TInputPlace& operator=(TInputPlace&& other) noexcept;
  ~TInputPlace();  // the text is wiped: it may be a password

  int PageIndex = -1;
  // The control, by its name on the page (a grid's for its cell editor); or,
  // when it is no control of the page, the control itself, which outlives
  // the page (a button of the frame). Neither when the keyboard was nowhere.
  std::string Name;
  TWinControl* Outside = nullptr;
  bool IsEdit = false;  // an edit or an editable box: its text and selection
  std::string Text;
  int SelStart = 0;
  int SelLength = 0;
  bool IsGrid = false;
  TXGrid::TPlace Cell;
};

// The place of the keyboard in `form` (the frame), whose page is `page`.
TInputPlace TakeInputPlace(TCustomForm* form, TWinControl* page, int pageIndex);
// Gives the keyboard back to the place's control on the page made anew (of
// the same page index), as it was; false when it is gone or cannot take the
// focus, and nothing was done.
bool PutBackInputPlace(const TInputPlace& place, TCustomForm* form, TWinControl* page, int pageIndex);
