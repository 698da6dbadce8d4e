// The item screen pattern: what the question pages of the return items and
// of capital gains share. A page moves the interview only by setting the
// position (CurSection, CurStep): an answer handler (Yes or No) then posts
// WM_SHOWPAGE, a move handler (Next) lets the frame show the page itself.
// The helpers below are the pattern's pieces, each written once, so that a
// page's unit says only what is its own: its deletion lists, its moves, its
// checks and its rules.
#pragma once

#include <span>
#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"  // PostShowPage, FrameWnd

class TCheckBox;
class TImage;
class TTextLbl;
class TXGrid;

// ------------------------------------------------------------ going back
// While the frame is going back (Prev, or a rescale that builds the page
// again) the pattern's leave checks are silent unless a page says they run
// then too. Whether a page's answer and move handlers run then as well is its
// section's rule: the item pages' handlers run, the claim's do nothing.

// Whether the frame is going back.
bool FrameGoingBack();

enum class THandlerRule {
  kRunsGoingBack,    // the handler runs whenever the frame calls it
  kSkippedGoingBack  // the handler does nothing while the frame is going back
};

// ------------------------------------------------------------ answers
// An answer handler ends by posting its page: PostShowPage (framewnd.h) sets
// the position and asks the frame to show that page once the handler has
// returned, or MoveByAnswer does it by steps. A move handler (Next) only
// sets the position (MoveToPage); the frame then shows the page itself.

// Shows the frame's Yes and No buttons (Next is then hidden) and makes the
// page's OnYesNoClick the hook that Yes and No call, under the handler rule.
// Run from FormShow.
void ShowYesNoQuestion(TChildForm* page, THandlerRule rule = THandlerRule::kRunsGoingBack);

// Makes a page's move or answer handler the hook that Next (or Yes and No)
// call, under the handler rule.
void SetPageHandler(const TChildFormEvent& handler, THandlerRule rule);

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

// A page's Next that has just worked the return out (RecalculateTotals), to
// choose the page it moves to, marks that page, which works the return out
// when it is shown (RecalculateOnShow): it does not work it out again as long
// as nothing else has been worked out since.
void MarkRecalculatedFor(int pageIndex);
// In a page's show handler: the return worked out once the frame has placed
// the page, unless the page left has just worked it out for this page.
void RecalculateOnShow(const TChildForm* page);

// ------------------------------------------------------------ deletion lists
// An item's deletion list: the constant array of the field ids that No to the
// item clears, e.g. `constexpr int kItem10Fields[] = {111, 112, 113};`.

// No to an item, moving on regardless: the item's fields are cleared
// (DeleteItemData asks first when one holds data) and the page of pageIndex
// follows whatever the answer to the warning; the data stays when that
// answer is No.
void DeleteItemMoveOn(std::span<const int> fields, int pageIndex);

// No to an item, reading the result: as DeleteItemMoveOn (the page of
// pageIndex follows in either case), and true only when the fields were
// cleared (nothing was there, or Yes to the warning), so that the page runs
// its follow-up (defaults, check fields) only then.
bool DeleteItemReadResult(std::span<const int> fields, int pageIndex);

// A deletion list cleared after a question of the page's own (AskYesNoBox
// with the warning icon): nothing is asked when every field is empty (true);
// otherwise Yes clears the fields (true) and No changes nothing (false).
// Nothing is posted: the handler goes on from the result.
bool DeleteItemAsked(std::span<const int> fields, const std::string& text, const std::string& caption);

// ------------------------------------------------------------ creation and destruction

// A field-kind guard (OnCreate): when the field's kind is not the one the
// page writes, the field is cleared and given that kind (fkInteger for a
// count or code, fkDollars, fkList for a grid's list field).
void GuardFieldKind(int field, TFieldKind kind);

// A column total that a page writes into an item field.
struct TColumnTotal {
  int Column;
  int Field;
};

// Totals on destroy (FormDestroy), or in a move handler: each column's
// TXGrid::ColumnTotal into its field (SetFieldVal); updateView makes the form
// view show the values at once.
void StoreColumnTotals(const TXGrid* grid, std::span<const TColumnTotal> totals, bool updateView);

// ------------------------------------------------------------ description rules
// A grid row's column 0 names the entry (description, payer, company, trust);
// an XGrid1SetEditText handler passes the cell that changed to one of these,
// and a value typed where the row's naming cells are blank is erased at once,
// without a message. A cell counts as blank when it holds only spaces.

// Most grids: a cell after column 0 of a row without a description is erased.
void DescriptionRule(TXGrid* grid, int col, int row);

// Every column guarded: as DescriptionRule, and a change of column 0 that
// leaves it blank empties it too.
void DescriptionRuleEveryColumn(TXGrid* grid, int col, int row);

// Only the amount column is guarded: other columns (notes, codes) keep what
// is typed.
void DescriptionRuleAmountOnly(TXGrid* grid, int col, int row, int amountCol);

// Two naming columns (name and trustee, name and situation): a cell of any
// other column is erased unless both naming cells of its row are filled.
void DescriptionRuleTwoNames(TXGrid* grid, int col, int row, int nameCol, int secondNameCol);

// Row wipe: as DescriptionRule, and a row whose description becomes blank
// loses every other cell, those of hidden columns too.
void DescriptionRuleWipeRow(TXGrid* grid, int col, int row);

// ------------------------------------------------------------ keyboard and help over a grid
// Grids whose editable columns are a block (firstCol to lastCol) in the
// middle of a wider list.

// An XGrid1KeyDown handler's routing: Enter and Tab (without Shift) in the
// last editable column go to the first editable column of the next row, and
// after the last row to row 1; Shift+Tab in the first editable column goes to
// the last editable column of the row before, and from row 1 to the last
// row. A routed key is consumed (Key := 0) and true returned.
bool RouteGridKey(TXGrid* grid, WORD& Key, TShiftState Shift, int firstCol, int lastCol);

// An XGrid1Enter handler: the current cell moves into the first editable
// column of its row, the caret to the end of the cell's text; a cell at or
// after that column (one the user clicked into) stays current.
void EnterFirstEditableColumn(TXGrid* grid, int firstCol);

// An XGrid1Click handler's help label with one section per editable column:
// the section of the clicked column, counted from 1 at blockStart (column + 1
// for a block at 0, column - 2 at 3, column - 6 at 7). Columns before the
// block leave the section as it is.
void SelectColumnHelp(TTextLbl* label, int col, int blockStart);

// ------------------------------------------------------------ leave checks

// A page's leave check, built from its tests in order:
//
//   void TItemPage::FormClose(TObject*, bool&) {
//     TLeaveCheck check;
//     if (check.Active() && NameEdit->Text().empty()) check.Fault("Please enter the name.", NameEdit);
//     if (check.Active() && ...) check.FaultAtCell("...", XGrid1, 1, row);
//   }
//
// While the frame is going back the check is silent (Active() is false)
// unless the page's check runs then too. A fault shows its message, clears
// MayLeavePage (the frame keeps the page) and focuses the control or cell.
// Stop at first: once a fault is shown, Active() is false; read all: every
// failing test shows its message; after the handler: as stop at first, and a
// fault the page's handler or an earlier check already found (MayLeavePage
// cleared) counts as the first, so the check stays silent.
// The box of Fault: a plain message (ShowMessage) or an error box (MessageDlg
// of kind error with an OK button).
class TLeaveCheck {
 public:
  enum TForm { kStopAtFirst, kReadAll, kAfterHandler };
  enum TBox { kPlainMessage, kErrorBox };
  explicit TLeaveCheck(TForm form = kStopAtFirst, bool runsGoingBack = false, TBox box = kPlainMessage);

  // Whether the next test is to run.
  bool Active() const;
  // A failing test: the check's box with the text, or MessageDlg of the type
  // with an OK button; then the focus.
  void Fault(const std::string& message, TWinControl* focus = nullptr);
  void FaultBox(const std::string& message, TMsgDlgType type, TWinControl* focus = nullptr);
  // A failing test of a grid cell: the cell becomes the current cell and the
  // grid takes the focus.
  void FaultAtCell(const std::string& message, TXGrid* grid, int col, int row);
  // Whether a test failed: the page stays.
  bool Kept() const { return faults_ > 0; }

 private:
  void Keep();
  TForm form_;
  bool skipped_;
  TBox box_;
  int faults_ = 0;
};

// ------------------------------------------------------------ messages and questions

// An error box: MessageDlg of kind error with an OK button.
void ShowErrorBox(const std::string& text);

// The application's Yes/No message box with the caption given; true on Yes.
// A warning has the warning icon and No as the default button; a question
// has the question icon and Yes as the default.
enum class TQuestionBox { kWarning, kQuestion };
bool AskYesNoBox(const std::string& text, const std::string& caption, TQuestionBox box = TQuestionBox::kWarning);

// ------------------------------------------------------------ check-box pairs
// Two boxes that answer one question (Yes and No): ticking one unticks its
// partner; unticking a box changes nothing. A stored pair also writes both
// answers at once: the ticked box's field (its Tag) checked, the partner's
// unchecked.
enum class TPairAnswer { kBoxesOnly, kStored };
void TickPairBox(TCheckBox* ticked, TCheckBox* partner, TPairAnswer answer = TPairAnswer::kBoxesOnly);

// ------------------------------------------------------------ help image, value tags, worksheets

// An Image1Click (or Image2Click, or the click of the label beside the stop
// sign): the help topic whose context is the image's Tag.
void ShowImageHelp(const TControl* image);

// The stop sign in a page's help image: the page's Loaded override gives it
// the picture once the form resource has been read.
void ShowStopSign(TImage* image);

// A TextLbl1ScreenTag handler: the V tag's number is a field id; its text is
// the field's display text (GetFieldText).
void FieldValueTag(TObject* Sender, int ScreenTagID, std::string& Tag);

// A worksheet page's FormCreate: opens the item's worksheet kind in the
// frame, for a new instance (instance 0: OpenWorksheetList) or at an
// instance the page comes back to (OpenWorksheetAt); the frame shows its
// ActionPanel with the pick list of the instances.
void OpenItemWorksheet(int kind, int instance = 0);

// A worksheet page's FormShow: the frame's ActionPanel is visible.
void ShowWorksheetPanel();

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

// ------------------------------------------------------------ grid cells

// The grid takes the focus with (col, row) its current cell, and the cell
// stays current: a grid that gets the focus makes its first cell current
// once the messages before are handled, so the cell is made current again
// after that. Checks that report a cell in a box of their own use it.
void FocusGridCell(TXGrid* grid, int col, int row);
