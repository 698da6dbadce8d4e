// A walk over every page index of the dispatch table: each page is shown in
// the main window at its present size (the start-up size, or maximised by
// Maximise), as the interview shows it, and
// handed to a list of checks. A check looks at the page as it stands and
// notes its faults; a fault names the page index, the control and its
// rectangle in the page, so that a failure says where to look.
//
//   class Pages : public every_page::EveryPage {};
//   TEST_F(Pages, Reach) { ExpectNone(Walk({every_page::CheckReach})); }
//
// A check may press keys or scroll (the tab walk does); the next page starts
// over from a new return.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "program/shell/tests/pagetest.h"

class TChildForm;
class TControl;
class TFrameWnd;
class TWinControl;
class TXGrid;

namespace every_page {

struct TShownPage {
  int PageIndex = 0;
  std::string ClassName;
  TChildForm* Page = nullptr;
  TFrameWnd* Frame = nullptr;
};

struct TPageFault {
  int PageIndex = 0;
  std::string ClassName;
  std::string Control;    // its name, else its class
  RECT Rect{0, 0, 0, 0};  // in the page's client area, as it stood
  std::string What;
  std::string Describe() const;
};

using TPageCheck = std::function<void(const TShownPage& page, std::vector<TPageFault>& faults)>;

// The control's name, else its class.
std::string NameOf(const TControl* control);
// Every control of the page that a user sees or works: visible with its
// parents, and an enabled control that takes the focus or a click, or a
// control that shows text (a label, a mark-up label, a button, a box or
// group caption, a radio group, a grid).
std::vector<TControl*> ControlsToReach(TChildForm* page);
// Where the control cannot be seen, empty when it can: each container up to
// the page shows the control's rectangle within its client area, or a
// scroll bar of the container that shows can bring it there (`now`: as
// scrolled now, no bar moved).
std::string Unreachable(const TControl* control, const TControl* page, bool now);

// The page lies within the frame's panel, and every control to reach lies
// in view or within reach of a scroll bar.
void CheckReach(const TShownPage& page, std::vector<TPageFault>& faults);
// A grid whose columns (rows) do not all fit has the scroll bar that brings them.
void CheckGrids(const TShownPage& page, std::vector<TPageFault>& faults);
// Each control that has the keyboard as the user goes round the page and the
// frame's buttons from the control the page gave it to: Tab, and Ctrl+Tab
// where a control keeps the Tab (a grid moves through its cells), until a
// control comes again or the page moves on; a grid stands for its editor.
void ForEachTabStop(const TShownPage& page, const std::function<void(TWinControl* stop)>& visit);
// Tab from the control the page gave the focus to, round the page: every
// control of the page that gets the focus is in view as it gets it.
void CheckTabWalk(const TShownPage& page, std::vector<TPageFault>& faults);
// By the keyboard alone: Tab round the page, from the control the page gave
// the focus to, gives the focus to every control that takes an answer (an
// edit, a box, a list, a grid, a check box, a colour button, a radio group;
// a radio button through the button of its group that takes the Tab); a
// control that takes an answer by the mouse alone is a fault too.
void CheckKeyboardAlone(const TShownPage& page, std::vector<TPageFault>& faults);
// Letters typed into each combo box of the page, key by key (the first
// letter of each item, in both cases, and words that choose no item): the
// page stays, and the keyboard stays with a control of the page that takes
// characters, so that no letter reaches the buttons' accelerators; and a
// worksheet chosen by a letter in the frame's worksheet list gives the
// keyboard back to the page.
void CheckComboKeys(const TShownPage& page, std::vector<TPageFault>& faults);

// Each table grid of the page that takes the focus, entered from another
// control as a user enters it: Tab from the control before it, Shift+Tab
// from the control after it, and a click on its first cell that takes
// typing. The grid shows where the keys go: its current cell is a cell of
// its data (no fixed title or row-name cell), in view, with the cell editor
// over it holding the keyboard and painting its caret there (and, by a
// click, the cell clicked).
void CheckGridFocusEntry(const TShownPage& page, std::vector<TPageFault>& faults);

// Each pick-list column of the page's table grids that a user may choose
// from, its cell of the first row made current by a click: `visit` gets
// the grid and the column (what the page says as a cell is left is its own
// business).
void ForEachPickListCell(const TShownPage& shown, const std::function<void(TXGrid* grid, int col)>& visit);
// Each entry of each pick list that a user may choose from, in the first
// row of every table grid of the page, chosen from the open list with the
// keys: the cell holds the entry cut to its column's length, the current
// cell moves on (one column right, passing the columns that take no typing,
// or to the next row) and the keys typed next land there.
void CheckPickListChoices(const TShownPage& page, std::vector<TPageFault>& faults);
// The columns CheckPickListChoices chose from ("TQdpr_02a.XGrid1.1"), and
// every editable pick-list column of the program's form resources.
std::set<std::string>& PickListColumnsChosen();
std::set<std::string> EditablePickListColumns();

// Each checked column (a number range, a date, a business number, a pick
// list) of every table grid of the page that a user types into: a text its
// check refuses typed into the first row's cell, and the page left each way
// a user leaves it (the frame's forward button by its letter and by a
// click, Prev, a band of the navigator, an item of the navigator's menu,
// Save and the main window's close). The refusal shows, the page stays, the
// cell is current with the text typed and the keyboard, and the grid's list
// field holds none of it.
void CheckRefusedCells(const TShownPage& page, std::vector<TPageFault>& faults);
// The columns CheckRefusedCells typed into ("TQ01_03.XGrid1.2"), and every
// column of the program's form resources whose own check refuses a text
// that its keys let in.
std::set<std::string>& RefusedColumnsTried();
std::set<std::string> RefusingColumns();
// Every control of the page that takes an answer filled as a user fills it:
// each check box and radio button clicked, each choice of a radio group,
// a combo box and a list moved on by a key, then a value of its kind typed
// into each edit (an amount, a date, a tax file number ...) and into each
// cell of the first row of each table grid that takes typing (from its pick
// list where it has one). The last of them, a text where the page has one,
// is typed with blanks around it and is not left: the caret stands in its
// middle. What the page says meanwhile is its own business; a page that
// moves on by itself ends the filling.
void FillEveryControl(const TShownPage& page);
// What each control of the page holds and shows, by its name: whether it
// shows and is enabled, its text or caption, its check, its choice, a
// grid's cells, current cell, first row and column in view and its cell
// editor's text; the scroll positions of the page and its scrolling
// controls (under "(page)"), and the control with the keyboard with its
// caret and selection (under "(focus)").
std::map<std::string, std::string> ControlStates(TChildForm* page);

class EveryPage : public page_test::PageTest {
 protected:
  EveryPage();
  // Shows every page index of the dispatch table in turn and runs the checks
  // on it; a page index that shows another page, or none, is a fault too.
  std::vector<TPageFault> Walk(const std::vector<TPageCheck>& checks);
  // The main window maximised on a screen of 1280 x 1024 (or the size
  // given), as a window manager maximises it (its own 4:3 rule does not hold
  // against the manager): a client area of 1280 x 1005, as openbox gives
  // it; the pages that follow show at that size.
  void Maximise(int screenWidth = 1280, int screenHeight = 1024);
  // The main window back to the size it had before Maximise, as a window
  // manager's restore gives it back.
  void Restore();
  void TearDown() override;

 private:
  int screen_width_ = 0;  // the screen's size before Maximise, 0 when not maximised
  int screen_height_ = 0;
  RECT normal_bounds_{0, 0, 0, 0};  // the main window's before Maximise
};

}  // namespace every_page
