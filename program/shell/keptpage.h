// What the page shown holds and where the user stands in it. The frame makes
// a page anew when its scale changes (the main window maximised or restored);
// the page made anew takes over what the page before it held, control by
// control, and the user is put back where they were, as though the window
// had only changed size.
//
// Nothing the user did is done again on the way: what a page works out as a
// control is entered, left, clicked or changed (a check that empties a cell,
// a rule that clears a row entered without its description, enabled states
// worked out as a field is left) has been worked out already on the page
// before, or is worked out when the user does it. So the page's handlers
// hear of none of it, and a grid stands at its cell without entering it
// anew. The store keeps what the page before saved into it; what the page
// holds beyond that (a text being typed, its blanks, a box whose field the
// page stores itself as it is left) it holds as before, and stores as it is
// left or saved.
#pragma once

#include <string>
#include <vector>

#include "program/shell/xgrid.h"

class TCustomForm;
class TWinControl;

class TKeptPage {
 public:
  TKeptPage() = default;
  TKeptPage(const TKeptPage&) = delete;
  TKeptPage& operator=(const TKeptPage&) = delete;
  TKeptPage(TKeptPage&& other) noexcept;
  TKeptPage& operator=(TKeptPage&& other) noexcept;
  ~TKeptPage();  // the texts are wiped: one may be a password

  // The page `page` (of index `pageIndex`) shown in `form`, the frame.
  static TKeptPage Take(TCustomForm* form, TWinControl* page, int pageIndex);
  // The scroll positions alone of the page and its scrolling controls.
  static TKeptPage TakeScrolls(TWinControl* page, int pageIndex);
  // Onto the page made anew of the same page index: each control of the same
  // name and class as it stood (shown or hidden, enabled or not, its text,
  // check, choice or cells), the scroll positions at the new scale, and the
  // keyboard back where it was with the caret and selection. False when the
  // keyboard could not be put back (nowhere before, or its control gone or
  // unable to take it); the controls are put back all the same.
  bool PutBack(TCustomForm* form, TWinControl* page, int pageIndex) const;
  // The page was scaled where it stands since `before` was taken, and its
  // scrolling controls given the positions of `after` (a larger view holds
  // it with less to scroll, or none): those whose positions are still those
  // scroll as they did before.
  void ScrollAsBefore(const TKeptPage& before, const TKeptPage& after);

 private:
  enum TKind : unsigned char { kOther, kEdit, kMemo, kCombo, kCheck, kRadio, kRadioGroup, kList, kGrid, kMarkup };
  struct TControlState {
    std::string Name;
    std::string ClassName;
    TKind Kind = kOther;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption;
    std::string Text;                // an edit's or a box's text
    std::vector<std::string> Lines;  // a memo's or a mark-up label's lines; a grid's cells, row by row
    bool ReadOnly = false;
    bool Modified = false;
    int State = 0;  // a check box's state; a radio button's check
    int ItemIndex = -1;
    int Section = 1;  // a mark-up label's section shown
    int ColCount = 0;
    int RowCount = 0;
    TXGrid::TPlace Cell;
    bool Scrolls = false;  // a scrolling control: its positions within its ranges
    int HorzPosition = 0;
    int HorzRange = 0;
    int VertPosition = 0;
    int VertRange = 0;
  };
  static TKeptPage TakeOf(TCustomForm* form, TWinControl* page, int pageIndex, bool scrollsOnly);
  static void Wipe(TControlState& state);
  const TControlState* Find(const std::string& name) const;
  static void PutBackControl(const TControlState& state, TControl* control);

  int page_index_ = -1;
  std::vector<TControlState> controls_;  // the page's own state first
  // Where the keyboard was: the control by its name on the page (a grid's
  // for its cell editor); or, when it is no control of the page, the control
  // itself, which outlives the page (a button of the frame). Neither when
  // the keyboard was nowhere.
  std::string focused_;
  TWinControl* outside_ = nullptr;
  bool focus_in_text_ = false;  // an edit or an editable box: its caret and selection
  int sel_start_ = 0;
  int sel_length_ = 0;
};
