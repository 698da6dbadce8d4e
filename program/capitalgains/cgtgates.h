// The gates and end pages of the capital gains categories. A gate asks
// whether the category concerns the taxpayer: its answer sets the category,
// raises the progress marker, and No clears the category's worksheet set and
// skips it. An end page asks for another event of the category: Yes goes
// back to the gate, so that the next event starts a new asset worksheet, No
// goes on. Each page's unit names its row; the routines do the rest.
#pragma once

#include <array>

class TChildForm;
class TObject;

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

extern const std::array<TCgtEndPage, 11> CgtEndPages;
const TCgtEndPage* CgtEndPageAt(int page);

// FormShow of an end page: the Yes and No buttons with the page's answer
// handler, Prev hidden where the table says so, and the carry ended.
void ShowCgtEndPage(TChildForm* page, int pageIndex);
// The answer handler of an end page.
void AnswerCgtEndPage(TObject* Sender, int pageIndex);
