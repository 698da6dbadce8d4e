// The gates, end pages and special events of the capital gains categories. A gate asks
// whether the category concerns the taxpayer: its answer sets the category,
// raises the progress marker, and No clears the category's worksheet set and
// skips it. An end page asks for another event of the category: Yes goes
// back to the gate, so that the next event starts a new asset worksheet, No
// goes on. Each page's unit names its row; the routines do the rest.
#pragma once

#include <array>
#include <string>

class TChildForm;
class TObject;
class TTaxEdit;
class TWinControl;

struct TCgtGate {
  int Page;
  int Kind;  // the category the answer sets; 0 leaves CgtKind as it is
  int Marker;
  int NavigatorEntry;
  int SetField;  // cleared by No
  int NoSteps;
  bool ScrollToTop;  // the question's scroll box goes back to the top
};

extern const std::array<TCgtGate, 17> CgtGates;
// The gate at a page index; null when there is none.
const TCgtGate* CgtGateAt(int page);

// FormShow of a gate: the Yes and No buttons with the page's answer handler,
// the navigator while the marker is 13 or more, the scroll box at the top.
void ShowCgtGate(TChildForm* page, int pageIndex);
// The answer handler of a gate.
void AnswerCgtGate(TObject* Sender, int pageIndex);

struct TCgtEndPage {
  int Page;
  int YesBack;  // steps back to the category's gate
  bool HidePrev;
};

extern const std::array<TCgtEndPage, 12> CgtEndPages;
const TCgtEndPage* CgtEndPageAt(int page);

// FormShow of an end page: the Yes and No buttons with the page's answer
// handler, Prev hidden where the table says so, and the carry ended.
void ShowCgtEndPage(TChildForm* page, int pageIndex);
// The answer handler of an end page.
void AnswerCgtEndPage(TObject* Sender, int pageIndex);

// ------------------------------------------------------------ special events
// Three categories record each event on one page, its gain or loss entered
// directly: the reversal of the small business roll-over (2297), bankruptcy
// (2302) and other capital receipts (2314). Each page is a worksheet page of
// its category: it opens a new instance (or the carried one) in its creation
// handler and shows the worksheet pick list (ShowWorksheetPanel).

// Next of a special-event page: an event whose deciding amount is above 0 is
// marked as entered directly (fields 711 and 1197 checked, asset type 714
// "ON"), which brings it to the choice table; otherwise the marks are
// cleared. Then on to the next step.
void EndCgtSpecialEvent(bool decided);

// The leave check of a special-event page, while the frame is not going back
// and only when the description or the amount edit is filled in: a missing
// description shows the page's message, an amount not given "Please enter
// amount.", each with the focus on the control concerned.
void CheckCgtSpecialEvent(TTaxEdit* description, TTaxEdit* amount, bool amountGiven,
                          const std::string& descriptionMessage, TWinControl* amountFocus);
