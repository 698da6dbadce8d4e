// The item screen pattern: what the question pages of the return items and
// of capital gains share. A page moves the interview only by setting the
// position (CurSection, CurStep): an answer handler (Yes or No) then posts
// WM_SHOWPAGE, a move handler (Next) lets the frame show the page itself.
// The helpers below are the pattern's pieces, each written once, so that a
// page's unit says only what is its own: its deletion lists, its moves, its
// checks and its rules.
#pragma once

#include <span>

#include "program/shell/childform.h"

class TTextLbl;

// ------------------------------------------------------------ answers

// Shows the frame's Yes and No buttons (Next is then hidden) and makes the
// page's OnYesNoClick the hook that Yes and No call. Run from FormShow.
void ShowYesNoQuestion(TChildForm* page);

// True when the sender of a Yes/No hook is the frame's Yes button.
bool AnsweredYes(TObject* Sender);

// The answer's move: Yes (the sender is the frame's Yes button) adds
// yesSteps to CurStep, No adds noSteps; the frame is then asked to show
// the page of the new position.
void MoveByAnswer(TObject* Sender, int yesSteps, int noSteps);

// Sets the interview position to a page index (section * 100 + step) and
// nothing else: a move handler's way on, after which the frame shows the
// page itself.
void MoveToPage(int pageIndex);

// ------------------------------------------------------------ hub pages
// A hub page shows a box (a TTextLbl) for each category of its section; a
// box's Tag is the page index of the category's first page and its popup
// menu (AutoPopup off) lists the category's items, each item's Tag the page
// index of the item's first page.

// A box's OnClick: goes to the page of the box's Tag (PostShowPage).
void HubBoxClick(TObject* Sender);

// A box's OnMouseDown: the right button opens the box's popup menu at 30
// pixels right of the box's left edge, at the height of the mouse (screen
// coordinates); other buttons do nothing here.
void HubBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

// A menu item's OnClick: an item whose Tag is a page index sets the position
// and has the frame show that page at once; an item with Tag 0 does nothing.
void HubMenuItemClick(TObject* Sender);

// The section of the hub's body label for the page index the hub was created
// at (CurPageIndex): its place in pageIndexes, counted from 1; section 1 for
// an index not listed. Run from the hub's OnCreate.
void SelectHubSection(TTextLbl* body, std::span<const int> pageIndexes);
