/*
 * Carries out the steps that question pages share: hooking their handlers to the frame's buttons,
 * moving the interview, clearing an item's fields, guarding grid rows and refusing to leave a page
 * with a fault. Much of it works through shared state: the position in CurSection and CurStep, the
 * single PageNextHook, and MayLeavePage, which a failed check clears. Focus and page changes that
 * must come after the running handler are posted as messages. The last part remembers one
 * recalculation, so that the page it was run for need not repeat it.
 */
#include "program/shell/pagepattern.h"

#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"
#include "program/engine/recalc.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

// The program's stop sign and estimate pictures, compiled into the library.
void RegisterEstimateImages();

bool FrameGoingBack() { return FrameWnd != nullptr && FrameWnd->GoingBack; }

void SetPageHandler(const TChildFormEvent& handler, THandlerRule rule) {
  // An empty handler is stored as it is, since wrapping it would make a hook that looks set and
  // calls nothing.
  if (rule == THandlerRule::kRunsGoingBack || !handler) {
    PageNextHook = handler;
    return;
  }
  // The handler is captured by value because the hook outlives this call. Going back is tested
  // when the hook runs, not when it is set.
  PageNextHook = TChildFormEvent([handler](TObject* Sender) {
    if (!FrameGoingBack()) handler(Sender);
  });
}

void ShowYesNoQuestion(TChildForm* page, THandlerRule rule) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  // OnYesNoClick must be assigned before this call, as the hook takes the handler it holds now.
  SetPageHandler(page->OnYesNoClick, rule);
}

bool AnsweredYes(TObject* Sender) { return Sender == FrameWnd->BtnYes; }

void MoveByAnswer(TObject* Sender, int yesSteps, int noSteps) {
  // With CurSection 3 and CurStep 4, yesSteps 1 and noSteps 5 lead to page 305 or 309.
  PostShowPage(PageIndexOf(CurSection, CurStep + (AnsweredYes(Sender) ? yesSteps : noSteps)));
}

void MoveToPage(int pageIndex) {
  CurSection = SectionOfPageIndex(pageIndex);
  CurStep = StepOfPageIndex(pageIndex);
}

// ------------------------------------------------------------ deletion lists

void DeleteItemMoveOn(std::span<const int> fields, int pageIndex) { DeleteItemReadResult(fields, pageIndex); }

bool DeleteItemReadResult(std::span<const int> fields, int pageIndex) {
  const bool cleared = DeleteItemData(fields.data(), static_cast<int>(fields.size()), true);
  // The page is only posted, so the caller can still act on the result before the frame shows it.
  PostShowPage(pageIndex);
  return cleared;
}

bool DeleteItemAsked(std::span<const int> fields, const std::string& text, const std::string& caption) {
  bool holdsData = false;
  for (int id : fields) holdsData = holdsData || !FieldEmpty(id);
  if (!holdsData) return true;
  // No returns before a field is touched, so the list is cleared whole or not at all.
  if (!AskYesNoBox(text, caption, TQuestionBox::kWarning)) return false;
  for (int id : fields) ClearField(id);
  return true;
}

// ------------------------------------------------------------ creation and destruction

void GuardFieldKind(int field, TFieldKind kind) {
  // A field already of this kind keeps its value, so reopening the page loses nothing.
  if (FieldKind(field) == kind) return;
  ClearField(field);
  SetFieldKind(field, kind);
}

void StoreColumnTotals(const TXGrid* grid, std::span<const TColumnTotal> totals, bool updateView) {
  for (const TColumnTotal& t : totals) SetFieldVal(t.Field, grid->ColumnTotal(t.Column), updateView);
}

// ------------------------------------------------------------ description rules

namespace {

bool CellBlank(const TXGrid* grid, int col, int row) { return Trim(grid->Cells(col, row)).empty(); }

void Erase(TXGrid* grid, int col, int row) {
  // The test is for empty, not blank, so a cell of spaces is emptied too and an empty one is not
  // written again.
  if (!grid->Cells(col, row).empty()) grid->SetCells(col, row, "");
}

}  // namespace

void DescriptionRule(TXGrid* grid, int col, int row) {
  // Just the changed cell is looked at: amounts already in the row stay when the description is
  // blanked later.
  if (col > 0 && CellBlank(grid, 0, row)) Erase(grid, col, row);
}

void DescriptionRuleEveryColumn(TXGrid* grid, int col, int row) {
  if (col >= 0 && CellBlank(grid, 0, row)) Erase(grid, col, row);
}

void DescriptionRuleAmountOnly(TXGrid* grid, int col, int row, int amountCol) {
  if (col == amountCol && CellBlank(grid, 0, row)) Erase(grid, col, row);
}

void DescriptionRuleTwoNames(TXGrid* grid, int col, int row, int nameCol, int secondNameCol) {
  if (col == nameCol || col == secondNameCol) return;
  if (CellBlank(grid, nameCol, row) || CellBlank(grid, secondNameCol, row)) Erase(grid, col, row);
}

void DescriptionRuleWipeRow(TXGrid* grid, int col, int row) {
  if (!CellBlank(grid, 0, row)) return;
  if (col > 0) {
    Erase(grid, col, row);
    return;
  }
  // The description itself changed, so the loop starts at column 1 and leaves column 0 as typed.
  for (int c = 1; c < grid->ColCount(); ++c) Erase(grid, c, row);
}

// ------------------------------------------------------------ keyboard and help over a grid

bool RouteGridKey(TXGrid* grid, WORD& Key, TShiftState Shift, int firstCol, int lastCol) {
  const int lastRow = grid->RowCount() - 1;
  // Row 0 is the heading, so a grid without data rows has nowhere to go.
  if (lastRow < 1) return false;
  const bool shift = Shift.Contains(ssShift);
  // Shift+Enter counts as neither direction and is left to the grid.
  const bool forward = (Key == VK_RETURN || Key == VK_TAB) && !shift;
  const bool backward = Key == VK_TAB && shift;
  if (forward && grid->Col() == lastCol) {
    // With RowCount 6 the last row is 5: from row 2 the key goes to row 3, from row 5 to row 1.
    const int row = grid->Row() >= lastRow ? 1 : grid->Row() + 1;
    grid->SetRow(row);
    grid->SetCol(firstCol);
  } else if (backward && grid->Col() == firstCol) {
    const int row = grid->Row() <= 1 ? lastRow : grid->Row() - 1;
    grid->SetRow(row);
    grid->SetCol(lastCol);
  } else {
    return false;
  }
  // A zero key keeps the grid from moving the cell a second time.
  Key = 0;
  return true;
}

namespace {

// Asks a grid to place its current cell into its editable block again, once
// the messages before it are handled.
constexpr UINT WM_ENTERBLOCK = 0x470;

void PlaceInBlock(TXGrid* grid, int firstCol) {
  if (grid->Col() < firstCol) grid->SetCol(firstCol);
  // Editor mode comes first, because the in-place editor may not exist or be visible until then;
  // without one the cell alone is placed.
  grid->SetEditorMode(true);
  TInplaceEdit* editor = grid->InplaceEditor();
  if (editor == nullptr || !editor->Visible()) return;
  // An empty selection at the end makes typing add to the text instead of replacing it.
  editor->SetSelStart(static_cast<int>(editor->Text().size()));
  editor->SetSelLength(0);
}

}  // namespace

void EnterFirstEditableColumn(TXGrid* grid, int firstCol) {
  PlaceInBlock(grid, firstCol);
  // The grid's own entry steps, which it posts as it gets the focus, make a
  // cell current anew with its text selected: the placing is done once more
  // after them.
  grid->SetMessageHandler(WM_ENTERBLOCK, [grid, firstCol](TMessage&) { PlaceInBlock(grid, firstCol); });
  PostMessage(grid->Handle(), WM_ENTERBLOCK, 0, 0);
}

void SelectColumnHelp(TTextLbl* label, int col, int blockStart) {
  if (col < blockStart) return;
  label->SetCurrentSection(col - blockStart + 1);
}

// ------------------------------------------------------------ leave checks

TLeaveCheck::TLeaveCheck(TForm form, bool runsGoingBack, TBox box)
    : form_(form), skipped_(!runsGoingBack && FrameGoingBack()), box_(box) {}

bool TLeaveCheck::Active() const {
  // Whether the frame is going back was read once, when the check was built.
  if (skipped_) return false;
  switch (form_) {
    case kReadAll:
      return true;
    case kAfterHandler:
      // MayLeavePage brings in faults found elsewhere; faults_ counts those of this check alone.
      return faults_ == 0 && MayLeavePage;
    case kStopAtFirst:
      break;
  }
  return faults_ == 0;
}

void TLeaveCheck::Keep() {
  ++faults_;
  // The flag is cleared here and not set again by this class, so it must be true before a page's
  // checks start.
  MayLeavePage = false;
}

void TLeaveCheck::Fault(const std::string& message, TWinControl* focus) {
  if (box_ == kErrorBox)
    ShowErrorBox(message);
  else
    ShowMessage(message);
  Keep();
  // The fault is recorded before the focus moves, since that can run other handlers. SetFocus on a
  // hidden or disabled control would raise an error, hence CanFocus.
  if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
}

void TLeaveCheck::FaultBox(const std::string& message, TMsgDlgType type, TWinControl* focus) {
  MessageDlg(message, type, TMsgDlgButtons{mbOK}, 0);
  Keep();
  if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
}

void TLeaveCheck::FaultAtCell(const std::string& message, TXGrid* grid, int col, int row) {
  ShowMessage(message);
  Keep();
  // Unlike the focus control of Fault, the grid must not be null.
  FocusGridCell(grid, col, row);
}

// ------------------------------------------------------------ messages and questions

void ShowErrorBox(const std::string& text) { MessageDlg(text, mtError, TMsgDlgButtons{mbOK}, 0); }

bool AskYesNoBox(const std::string& text, const std::string& caption, TQuestionBox box) {
  const UINT flags =
      box == TQuestionBox::kQuestion ? MB_YESNO | MB_ICONQUESTION : MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
  return Application->MessageBox(text, caption, flags) == IDYES;
}

// ------------------------------------------------------------ check-box pairs

void TickPairBox(TCheckBox* ticked, TCheckBox* partner, TPairAnswer answer) {
  // Unticking the partner can fire its own click handler; this test ends such a call at once.
  if (!ticked->Checked()) return;
  partner->SetChecked(false);
  if (answer != TPairAnswer::kStored) return;
  // A stored pair needs a field id in the Tag of both boxes.
  SetFieldChecked(ticked->Tag);
  SetFieldUnchecked(partner->Tag);
}

// ------------------------------------------------------------ help image, value tags, worksheets

void ShowImageHelp(const TControl* image) { Application->HelpContext(image->Tag); }

void ShowStopSign(TImage* image) {
  RegisterEstimateImages();
  TBitmap picture;
  picture.LoadFromResourceName("STOPSIGN");
  // The bitmap is local, so the image has to take a copy of it.
  image->Picture()->SetGraphic(&picture);
}

void FieldValueTag(TObject*, int ScreenTagID, std::string& Tag) { Tag = GetFieldText(ScreenTagID); }

void OpenItemWorksheet(int kind, int instance) {
  if (instance > 0)
    FrameWnd->OpenWorksheetAt(kind, instance);
  else
    FrameWnd->OpenWorksheetList(kind);
}

void ShowWorksheetPanel() { FrameWnd->ActionPanel->Show(); }

// ------------------------------------------------------------ hub pages

void HubBoxClick(TObject* Sender) {
  // Posting lets this click finish before the hub page is replaced.
  if (const auto* box = dynamic_cast<TComponent*>(Sender); box != nullptr && box->Tag != 0) PostShowPage(box->Tag);
}

void HubBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int Y) {
  if (Button != mbRight) return;
  auto* box = dynamic_cast<TControl*>(Sender);
  TPopupMenu* menu = box == nullptr ? nullptr : GetPopupMenu(box);
  if (menu == nullptr) return;
  const POINT at = box->ClientToScreen(POINT{30, Y});
  menu->PopupComponent = box;
  menu->Popup(at.x, at.y);
}

void HubMenuItemClick(TObject* Sender) {
  const auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (item == nullptr || item->Tag == 0) return;
  MoveToPage(item->Tag);
  // ShowPage goes by the position, so MoveToPage has to come first.
  FrameWnd->ShowPage();
}

void SelectHubSection(TTextLbl* body, std::span<const int> pageIndexes) {
  int section = 1;
  for (std::size_t i = 0; i < pageIndexes.size(); ++i)
    if (pageIndexes[i] == CurPageIndex) section = static_cast<int>(i) + 1;
  body->SetCurrentSection(section);
}

// ------------------------------------------------------------ grid cells

void FocusGridCell(TXGrid* grid, int col, int row) {
  const TCustomForm* form = grid->GetParentForm();
  const TWinControl* focused = form == nullptr ? nullptr : form->FocusedControl();
  // Focus on a control inside the grid, such as its cell editor, counts as being there already;
  // then the cell is set directly and no message is needed.
  const bool entering = !(focused != nullptr && grid->ContainsControl(focused)) && grid->CanFocus();
  if (entering) grid->SetFocus();
  grid->SetRow(row);
  grid->SetCol(col);
  if (entering) PostMessage(grid->Handle(), WM_XGRIDSETCELL, static_cast<WPARAM>(col), static_cast<LPARAM>(row));
}

// ------------------------------------------------------------ recalculation

namespace {

// The page a Next worked the return out for, and the recalculation it ran.
struct TWorkedOutFor {
  // No page has index -1, so nothing matches until a page is marked.
  int PageIndex = -1;
  unsigned long long Recalculation = 0;
};
TWorkedOutFor workedOutFor;

}  // namespace

// Call this after the recalculation, as it notes the count reached. Marked at 12, the page skips
// its own run while the count is still 12; at 13 it works the return out again.
void MarkRecalculatedFor(int pageIndex) { workedOutFor = {pageIndex, RecalculationsRun()}; }

void RecalculateOnShow(const TChildForm* page) {
  // Leaving here keeps the mark for the show that follows once the page is placed.
  if (!page->PlacedInFrame()) return;
  const bool done = workedOutFor.PageIndex == CurPageIndex && workedOutFor.Recalculation == RecalculationsRun();
  // The mark serves one show, matched or not, so a later visit recalculates.
  workedOutFor = {};
  if (!done) RecalculateTotals();
}
