#include "program/shell/pagepattern.h"

#include "platform/vcl/menus.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

void ShowYesNoQuestion(TChildForm* page) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = page->OnYesNoClick;
}

bool AnsweredYes(TObject* Sender) { return Sender == FrameWnd->BtnYes; }

void MoveByAnswer(TObject* Sender, int yesSteps, int noSteps) {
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
  PostShowPage(pageIndex);
  return cleared;
}

// ------------------------------------------------------------ creation and destruction

void GuardFieldKind(int field, TFieldKind kind) {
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
  if (!grid->Cells(col, row).empty()) grid->SetCells(col, row, "");
}

}  // namespace

void DescriptionRule(TXGrid* grid, int col, int row) {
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
  for (int c = 1; c < grid->ColCount(); ++c) Erase(grid, c, row);
}

// ------------------------------------------------------------ hub pages

namespace {

// Set while a box's popup menu is open. The system's popup menu delivers the
// chosen item after the mouse handler that opened it has returned; the
// model's menu clicks the item inside it. Showing the next page there would
// free the page, its box and the menu beneath their own handlers, so an item
// chosen from an open box menu lets the frame show the page once the mouse
// message is done.
bool hubMenuOpen = false;

// The top-left corner of a control in screen coordinates.
POINT ScreenOrigin(const TControl* control) {
  POINT p{0, 0};
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    p.x += c->Left();
    p.y += c->Top();
  }
  return p;
}

}  // namespace

void HubBoxClick(TObject* Sender) {
  if (const auto* box = dynamic_cast<TComponent*>(Sender); box != nullptr && box->Tag != 0) PostShowPage(box->Tag);
}

void HubBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int Y) {
  if (Button != mbRight) return;
  auto* box = dynamic_cast<TControl*>(Sender);
  TPopupMenu* menu = box == nullptr ? nullptr : GetPopupMenu(box);
  if (menu == nullptr) return;
  const POINT at = ScreenOrigin(box);
  menu->PopupComponent = box;
  hubMenuOpen = true;
  try {
    menu->Popup(at.x + 30, at.y + Y);
  } catch (...) {
    hubMenuOpen = false;
    throw;
  }
  hubMenuOpen = false;
}

void HubMenuItemClick(TObject* Sender) {
  const auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (item == nullptr || item->Tag == 0) return;
  if (hubMenuOpen) {
    PostShowPage(item->Tag);
    return;
  }
  MoveToPage(item->Tag);
  FrameWnd->ShowPage();
}

void SelectHubSection(TTextLbl* body, std::span<const int> pageIndexes) {
  int section = 1;
  for (std::size_t i = 0; i < pageIndexes.size(); ++i)
    if (pageIndexes[i] == CurPageIndex) section = static_cast<int>(i) + 1;
  body->SetCurrentSection(section);
}
