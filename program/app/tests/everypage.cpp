#include "program/app/tests/everypage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/returnfile.h"
#include "program/engine/textutil.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/childform.h"
#include "program/shell/colorbutton.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"

namespace every_page {

namespace {

std::string RectText(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// The height of a line of an edit or memo and its border.
constexpr int kFirstLine = 21;

bool Inside(int from, int to, int low, int high) { return from >= low && to <= high; }

// The control and its parents up to the page are visible.
bool ShowsOnPage(const TControl* control, const TControl* page) {
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    if (!c->Visible()) return false;
    if (c == page) return true;
  }
  return false;
}

bool TakesInput(const TControl* c) {
  return dynamic_cast<const TCustomEdit*>(c) != nullptr || dynamic_cast<const TCustomComboBox*>(c) != nullptr ||
         dynamic_cast<const TButtonControl*>(c) != nullptr || dynamic_cast<const TCustomListBox*>(c) != nullptr ||
         dynamic_cast<const TCustomGrid*>(c) != nullptr || dynamic_cast<const TTabSet*>(c) != nullptr ||
         dynamic_cast<const TSpeedButton*>(c) != nullptr;
}

bool EnabledOnPage(const TControl* control, const TControl* page) {
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled()) return false;
    if (c == page) return true;
  }
  return false;
}

// A control that shows text a user reads, enabled or not: a label, a
// mark-up label (whose text is its lines, not its caption), a button, a
// check box or radio button, a group box or panel with a caption, a radio
// group, a grid (its titles).
bool ShowsText(const TControl* c) {
  if (const auto* markup = dynamic_cast<const TTextLbl*>(c)) return markup->Text()->Count() > 0;
  if (const auto* radios = dynamic_cast<const TRadioGroup*>(c); radios != nullptr && radios->Items()->Count() > 0)
    return true;
  if (dynamic_cast<const TLabel*>(c) != nullptr || dynamic_cast<const TButtonControl*>(c) != nullptr ||
      dynamic_cast<const TSpeedButton*>(c) != nullptr || dynamic_cast<const TGroupBox*>(c) != nullptr ||
      dynamic_cast<const TCustomPanel*>(c) != nullptr)
    return !c->Caption().empty() && c->Caption() != " ";
  return dynamic_cast<const TCustomGrid*>(c) != nullptr;
}

void Collect(TWinControl* parent, TChildForm* page, std::vector<TControl*>& out) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!ShowsOnPage(c, page) || c->Width() <= 0 || c->Height() <= 0) continue;
    const bool clickable = c->OnClick || TakesInput(c);
    if ((clickable && EnabledOnPage(c, page)) || ShowsText(c)) out.push_back(c);
    // A grid's in-place editor goes with its grid.
    if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && dynamic_cast<TCustomGrid*>(c) == nullptr)
      Collect(w, page, out);
  }
}

}  // namespace

std::string TPageFault::Describe() const {
  return "page " + std::to_string(PageIndex) + " (" + ClassName + "): " + Control + " at " + RectText(Rect) + ": " +
         What;
}

std::string NameOf(const TControl* control) {
  if (control == nullptr) return "(none)";
  return !control->Name().empty() ? control->Name() : std::string(control->ClassName());
}

std::vector<TControl*> ControlsToReach(TChildForm* page) {
  std::vector<TControl*> out;
  if (page != nullptr) Collect(page, page, out);
  return out;
}

std::string Unreachable(const TControl* control, const TControl* page, bool now) {
  // Level by level, the control's own rectangle where each container up to
  // the page places it: within the container's client area, or within what
  // the container's bars scroll over. A container larger than its view is
  // no fault as long as the control itself can show.
  RECT r{0, 0, control->Width(), control->Height()};
  const TControl* c = control;
  while (c != page && c->Parent() != nullptr) {
    const TWinControl* parent = c->Parent();
    r.left += c->Left();
    r.right += c->Left();
    r.top += c->Top();
    r.bottom += c->Top();
    const auto* scrolling = dynamic_cast<const TScrollingWinControl*>(parent);
    auto fits = [&](bool vertical) {
      const int from = vertical ? r.top : r.left;
      const int to = vertical ? r.bottom : r.right;
      const int extent = vertical ? parent->ClientHeight() : parent->ClientWidth();
      if (Inside(from, to, 0, extent)) return true;
      if (now || scrolling == nullptr) return false;
      const TControlScrollBar* bar = vertical ? scrolling->VertScrollBar() : scrolling->HorzScrollBar();
      if (!bar->IsScrollBarVisible()) return false;
      // Every position of the bar: what it brings into view.
      return Inside(from, to, -bar->Position(), bar->ScrollRange() - bar->Position() + extent);
    };
    if (!fits(false) || !fits(true)) {
      return std::string(now ? "out of view" : "out of reach") + " of " + NameOf(parent) + " at " + RectText(r) +
             " (client " + std::to_string(parent->ClientWidth()) + " x " + std::to_string(parent->ClientHeight()) +
             (scrolling != nullptr ? ", scroll ranges " + std::to_string(scrolling->HorzScrollBar()->Range()) + " x " +
                                         std::to_string(scrolling->VertScrollBar()->Range())
                                   : std::string()) +
             ")";
    }
    // Where a scroll brings it: within the container's view.
    auto bring = [](int& from, int& to, int extent) {
      const int shift = from < 0 ? -from : (to > extent ? std::max(extent - to, -from) : 0);
      from += shift;
      to += shift;
    };
    bring(r.left, r.right, parent->ClientWidth());
    bring(r.top, r.bottom, parent->ClientHeight());
    c = parent;
  }
  return "";
}

void CheckReach(const TShownPage& shown, std::vector<TPageFault>& faults) {
  // The page itself within the frame's panel: what runs past the panel's
  // edge, its own scroll bars too, no bar of the page brings back.
  const TChildForm* page = shown.Page;
  if (const TWinControl* panel = page->Parent();
      panel != nullptr && !(Inside(page->Left(), page->Left() + page->Width(), 0, panel->ClientWidth()) &&
                            Inside(page->Top(), page->Top() + page->Height(), 0, panel->ClientHeight())))
    faults.push_back({shown.PageIndex, shown.ClassName, "(page)",
                      RECT{page->Left(), page->Top(), page->Left() + page->Width(), page->Top() + page->Height()},
                      "runs past " + NameOf(panel) + " (client " + std::to_string(panel->ClientWidth()) + " x " +
                          std::to_string(panel->ClientHeight()) + ")"});
  for (TControl* c : ControlsToReach(shown.Page))
    if (const std::string why = Unreachable(c, shown.Page, false); !why.empty())
      faults.push_back({shown.PageIndex, shown.ClassName, NameOf(c), vcltest::RectIn(c, shown.Page), why});
}

void CheckGrids(const TShownPage& shown, std::vector<TPageFault>& faults) {
  for (TControl* c : ControlsToReach(shown.Page)) {
    auto* grid = dynamic_cast<TCustomGrid*>(c);
    if (grid == nullptr) continue;
    int width = 0;
    for (int col = 0; col < grid->ColCount(); ++col) width += grid->ColWidths(col) + grid->GridLineWidth();
    int height = 0;
    for (int row = 0; row < grid->RowCount(); ++row) height += grid->RowHeights(row) + grid->GridLineWidth();
    width -= grid->GridLineWidth();
    height -= grid->GridLineWidth();
    if (width > grid->ClientWidth() && grid->ClientHeight() == grid->Height())
      faults.push_back({shown.PageIndex, shown.ClassName, NameOf(grid), vcltest::RectIn(grid, shown.Page),
                        "columns " + std::to_string(width) + " wide in " + std::to_string(grid->ClientWidth()) +
                            " and no horizontal bar"});
    if (height > grid->ClientHeight() && grid->ClientWidth() == grid->Width())
      faults.push_back({shown.PageIndex, shown.ClassName, NameOf(grid), vcltest::RectIn(grid, shown.Page),
                        "rows " + std::to_string(height) + " high in " + std::to_string(grid->ClientHeight()) +
                            " and no vertical bar"});
  }
}

namespace {

// The control with the focus in the form: the control that stands for a
// control's own editor in the Tab order (a grid for its cell editor); null
// when none has it.
TWinControl* FocusedStop(TCustomForm* form) {
  TWinControl* focused = form->FocusedControl();
  if (focused == nullptr || focused == form) return nullptr;
  if (auto* grid = dynamic_cast<TCustomGrid*>(focused->Parent()); grid != nullptr && focused == grid->InplaceEditor())
    return grid;
  return focused;
}

// A key pressed and let go at the control with the focus, through the queue
// and the same key handling as a user's key.
void Press(TCustomForm* form, WORD key, bool ctrl) {
  TWinControl* focused = form->FocusedControl();
  TWinControl* target = focused != nullptr ? focused : form;
  const LPARAM held = ctrl ? KF_HEADLESS_CONTROL : 0;
  PostMessage(target->Handle(), WM_KEYDOWN, key, 1 | held);
  Application->ProcessMessages();
  focused = form->FocusedControl();
  target = focused != nullptr ? focused : form;
  PostMessage(target->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u) | held);
  Application->ProcessMessages();
}

// The user moves on from the control with the focus: Tab, and where the
// control keeps the Tab for itself (a grid moves through its cells), Ctrl+Tab.
// False when neither moves the focus to another control.
bool TabOn(TCustomForm* form) {
  TWinControl* from = FocusedStop(form);
  Press(form, VK_TAB, false);
  if (from == nullptr || FocusedStop(form) != from) return true;
  Press(form, VK_TAB, true);
  return FocusedStop(form) != from;
}

// Tab and Ctrl+Tab move between controls and never turn the page: a page
// that the walk left is a fault (true).
bool MovedOn(const TShownPage& shown, std::vector<TPageFault>& faults) {
  if (PageShown && CurPage == shown.Page) return false;
  faults.push_back({shown.PageIndex, shown.ClassName, "", RECT{0, 0, 0, 0},
                    "the Tab walk left the page: " + (PageShown ? "page " + std::to_string(CurPageIndex) + " shows"
                                                                : std::string("no page shows"))});
  return true;
}

}  // namespace

void ForEachTabStop(const TShownPage& shown, const std::function<void(TWinControl* stop)>& visit) {
  TCustomForm* form = shown.Page->GetParentForm();
  if (form == nullptr) return;
  std::set<TWinControl*> seen;
  for (int presses = 0; presses < 400 && PageShown && CurPage == shown.Page; ++presses) {
    TWinControl* focused = FocusedStop(form);
    if (focused != nullptr && !seen.insert(focused).second) break;
    if (focused != nullptr) visit(focused);
    if (!PageShown || CurPage != shown.Page || !TabOn(form)) break;
  }
}

void CheckTabWalk(const TShownPage& shown, std::vector<TPageFault>& faults) {
  TCustomForm* form = shown.Page->GetParentForm();
  if (form == nullptr) return;
  std::set<TWinControl*> seen;
  // Round the page and the frame's buttons once: a control met again ends it
  // (so does one that keeps the keyboard: CheckKeyboardAlone tells of it).
  for (int presses = 0; presses < 400 && PageShown && CurPage == shown.Page; ++presses) {
    TWinControl* focused = FocusedStop(form);
    if (focused != nullptr && shown.Page->ContainsControl(focused) && focused != shown.Page) {
      if (!seen.insert(focused).second) break;
      // A control taller than the rest of the view shows where it takes the
      // keyboard: its first line in view is enough.
      const RECT r = vcltest::RectIn(focused, shown.Page);
      const bool first_line_shows = r.top >= 0 && r.left >= 0 && r.right <= shown.Page->ClientWidth() &&
                                    r.top + std::min<int>(r.bottom - r.top, kFirstLine) <= shown.Page->ClientHeight();
      if (const std::string why = Unreachable(focused, shown.Page, true); !why.empty() && !first_line_shows)
        faults.push_back({shown.PageIndex, shown.ClassName, NameOf(focused), vcltest::RectIn(focused, shown.Page),
                          "has the focus " + why});
    } else if (focused != nullptr && !seen.insert(focused).second) {
      break;
    }
    if (!TabOn(form)) break;
  }
  MovedOn(shown, faults);
}

namespace {

// A control that a user answers: enabled with its parents up to the page,
// and taking input (a radio group with choices; an edit that is not only
// shown).
bool TakesAnAnswer(const TControl* c, const TControl* page) {
  if (!EnabledOnPage(c, page)) return false;
  if (const auto* radios = dynamic_cast<const TRadioGroup*>(c)) return radios->Items()->Count() > 0;
  if (const auto* edit = dynamic_cast<const TCustomEdit*>(c); edit != nullptr && edit->ReadOnly) return false;
  if (dynamic_cast<const TCustomForm*>(c) != nullptr) return false;
  return TakesInput(c) || dynamic_cast<const TColorButton*>(c) != nullptr;
}

// The control that stands for `c` in the Tab walk: a radio button's group
// (its parent) is reached through any of its buttons, a grid through its
// cell editor.
const TControl* ReachedAs(const TControl* c) {
  if (dynamic_cast<const TRadioButton*>(c) != nullptr) return c->Parent();
  if (c->Parent() != nullptr && dynamic_cast<const TCustomGrid*>(c->Parent()) != nullptr) return c->Parent();
  return c;
}

}  // namespace

void CheckKeyboardAlone(const TShownPage& shown, std::vector<TPageFault>& faults) {
  TCustomForm* form = shown.Page->GetParentForm();
  if (form == nullptr) return;
  const std::vector<TControl*> answers = [&] {
    std::vector<TControl*> out;
    for (TControl* c : ControlsToReach(shown.Page))
      if (TakesAnAnswer(c, shown.Page)) out.push_back(c);
    return out;
  }();
  std::set<const TControl*> reached;
  std::set<TWinControl*> seen;
  // What the page says as a control is left is not this check's business.
  TDialogScript::SetFailureHandler([](const std::string&) {});
  // Round the page and the frame's buttons once, as a user goes: Tab, and
  // Ctrl+Tab where a control keeps the Tab (a grid moves through its cells);
  // a control met again ends it, and one that neither key leaves is a trap.
  for (int presses = 0; presses < 400 && PageShown && CurPage == shown.Page; ++presses) {
    TWinControl* focused = FocusedStop(form);
    if (focused != nullptr && !seen.insert(focused).second) break;
    if (focused != nullptr) reached.insert(ReachedAs(focused));
    if (TabOn(form)) continue;
    if (PageShown && CurPage == shown.Page && focused != nullptr)
      faults.push_back({shown.PageIndex, shown.ClassName, NameOf(focused), vcltest::RectIn(focused, shown.Page),
                        "keeps the keyboard: neither Tab nor Ctrl+Tab moves on"});
    break;
  }
  TDialogScript::SetFailureHandler(nullptr);
  if (MovedOn(shown, faults)) return;
  for (const TControl* c : answers) {
    if (reached.count(ReachedAs(c)) != 0) continue;
    faults.push_back({shown.PageIndex, shown.ClassName, NameOf(c), vcltest::RectIn(c, shown.Page),
                      dynamic_cast<const TWinControl*>(c) == nullptr ? "takes an answer by the mouse alone"
                                                                     : "never gets the focus by Tab"});
  }
}

namespace {

// The letters that the check types into a combo box: the first letter of
// each item in upper and lower case, then words whose letters choose no item
// of most lists.
std::string LettersFor(const TCustomComboBox* box) {
  std::string letters;
  for (int i = 0; i < box->Items()->Count(); ++i) {
    const std::string& item = box->Items()->Strings(i);
    const unsigned char first = item.empty() ? 0 : static_cast<unsigned char>(item[0]);
    if (std::isalpha(first) == 0 || letters.find(static_cast<char>(first)) != std::string::npos) continue;
    letters += static_cast<char>(std::toupper(first));
    letters += static_cast<char>(std::tolower(first));
  }
  return letters + "Purchase" + "xyz";
}

}  // namespace

void CheckComboKeys(const TShownPage& shown, std::vector<TPageFault>& faults) {
  std::vector<TCustomComboBox*> boxes;
  for (TControl* c : ControlsToReach(shown.Page))
    if (auto* box = dynamic_cast<TCustomComboBox*>(c)) boxes.push_back(box);
  for (TCustomComboBox* box : boxes) {
    if (!PageShown || CurPage != shown.Page) return;
    if (!box->CanFocus()) continue;
    box->SetFocus();
    if (!box->Focused()) continue;  // a refused entry elsewhere keeps the focus
    for (char letter : LettersFor(box)) {
      SimulateTyping(std::string(1, letter));
      const std::string typed = "after '" + std::string(1, letter) + "' typed into " + NameOf(box);
      if (!PageShown || CurPage != shown.Page || CurPageIndex != shown.PageIndex) {
        faults.push_back({shown.PageIndex, shown.ClassName, NameOf(box), vcltest::RectIn(box, shown.Page),
                          typed + " the page " + std::to_string(CurPageIndex) + " shows"});
        return;
      }
      TWinControl* focused = FocusedWindow();
      const bool on_page = focused != nullptr && shown.Page->ContainsControl(focused) && focused != shown.Page;
      if (!on_page || (focused->DialogCode() & DLGC_WANTCHARS) == 0) {
        faults.push_back({shown.PageIndex, shown.ClassName, NameOf(box), vcltest::RectIn(box, shown.Page),
                          typed + " the keyboard is with " + NameOf(focused) + ", which takes no characters"});
        break;
      }
      if (focused != box) break;  // the page moved on by itself: its own business
    }
  }
  // The frame's worksheet list: the instance a letter chooses there comes
  // back with the keyboard in the page.
  TListBox* list = shown.Frame != nullptr ? shown.Frame->lstPickList : nullptr;
  if (list == nullptr || !PageShown || CurPage != shown.Page || !list->CanFocus() || list->Items()->Count() == 0)
    return;
  // A page that may not be left says so (its message taken with its cancel
  // button), and keeps the keyboard where its check puts it.
  const std::size_t said = TDialogScript::Transcript().size();
  TDialogScript::SetFailureHandler([](const std::string&) {});
  list->SetFocus();
  SimulateTyping("*");  // "** Create new worksheet **"
  TDialogScript::SetFailureHandler(nullptr);
  if (!PageShown || CurPage == nullptr || TDialogScript::Transcript().size() != said) return;
  // A page with nothing to focus (a question answered by the frame's
  // buttons) takes the keyboard itself, and its letters are the buttons';
  // so are they where the first control it gives the focus to takes no
  // characters (a radio button).
  const TWinControl* first = CurPage->FindNextControl(nullptr, true, true);
  if (first == nullptr || (first->DialogCode() & DLGC_WANTCHARS) == 0) return;
  TWinControl* focused = FocusedWindow();
  const bool on_page = focused != nullptr && CurPage->ContainsControl(focused) && focused != CurPage;
  if (focused != list && (!on_page || (focused->DialogCode() & DLGC_WANTCHARS) == 0))
    faults.push_back({shown.PageIndex, shown.ClassName, NameOf(list), vcltest::RectIn(list, shown.Frame),
                      "after a worksheet chosen in the list the keyboard is with " + NameOf(focused) +
                          ", which takes no characters"});
}

namespace {

// Where the grid shows the keyboard, empty when it does: its current cell a
// data cell in view, the editor over it with the keyboard and its caret.
std::string GridFocusFault(TXGrid* grid) {
  const int col = grid->Col();
  const int row = grid->Row();
  const std::string cell = "the current cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
  if (!grid->ContainsControl(FocusedWindow())) return "the keyboard is with " + NameOf(FocusedWindow());
  if (col < grid->FixedCols() || row < grid->FixedRows()) return cell + " is a fixed cell";
  const RECT r = grid->CellRect(col, row);
  if (r.right <= r.left || r.bottom <= r.top) return cell + " is out of view";
  TInplaceEdit* editor = grid->InplaceEditor();
  if (editor == nullptr || !editor->Visible()) return cell + " shows no editor";
  if (!editor->Focused()) return cell + "'s editor lacks the keyboard, which is with " + NameOf(FocusedWindow());
  if (editor->Left() != r.left || editor->Top() != r.top) return cell + "'s editor lies elsewhere";
  // As painted: the caret within the editor.
  (void)vcltest::Render(grid);
  RECT caret{0, 0, 0, 0};
  if (!editor->CaretRect(caret) || caret.left < 0 || caret.right > editor->ClientWidth() || caret.top < 0 ||
      caret.bottom > editor->ClientHeight())
    return cell + "'s editor shows no caret";
  return "";
}

// An edit's value of its kind, as a user types it.
std::string ValueOfKind(const TCustomEdit* edit) {
  if (const auto* number = dynamic_cast<const TCustomNumEdit*>(edit)) {
    switch (number->NumericType()) {
      case ntCurrency:
      case ntCurrencyCnt:
      case ntNumeric:
        return "12";
      case ntPercentage:
        return "5";
      case ntDate:
        return "01/07/2000";
      case ntPhone:
        return "0262001234";
      case ntCPI:
        return "123.4";
      case ntTFN:
        return "123456782";
      case ntABN:
        return "53004085616";
      case ntPCode:
        return "2600";
      default:
        break;
    }
  }
  return "Ab Cd";
}

// A cell's value of its column's kind: its pick list's first code where it
// has one.
std::string ValueOfKind(const TXGridColumn& column) {
  if (column.Button == xbPickList && column.ButtonAllowed && column.PickList && !column.PickList->empty())
    return column.PickList->front().substr(0, column.MaxLength);
  switch (column.Kind) {
    case xkNumber:
      return "12";
    case xkDate:
      return "01/07/2000";
    case xkBusinessNumber:
      return "53004085616";
    default:
      return "Ab Cd";
  }
}

// Something typed: into an edit, or into a cell of a grid's first row.
struct TTyped {
  TWinControl* Control = nullptr;
  int Col = -1;  // -1: an edit
  std::string Value;
  bool Text = false;  // a text, which takes blanks
};

bool Answers(const TControl* c, const TControl* page) {
  if (!TakesAnAnswer(c, page)) return false;
  // Buttons act, and a colour button and a tab set open or change what the
  // page shows: none of them holds an answer that a size change could lose.
  return dynamic_cast<const TCustomCheckBox*>(c) != nullptr || dynamic_cast<const TRadioButton*>(c) != nullptr ||
         dynamic_cast<const TRadioGroup*>(c) != nullptr || dynamic_cast<const TCustomComboBox*>(c) != nullptr ||
         dynamic_cast<const TCustomListBox*>(c) != nullptr || dynamic_cast<const TCustomEdit*>(c) != nullptr ||
         dynamic_cast<const TXGrid*>(c) != nullptr;
}

}  // namespace

void CheckGridFocusEntry(const TShownPage& shown, std::vector<TPageFault>& faults) {
  std::vector<TXGrid*> grids;
  for (TControl* c : ControlsToReach(shown.Page))
    if (auto* grid = dynamic_cast<TXGrid*>(c)) grids.push_back(grid);
  TDialogScript::SetFailureHandler([](const std::string&) {});
  for (TXGrid* grid : grids) {
    auto stays = [&] { return PageShown && CurPage == shown.Page; };
    if (!stays() || !grid->CanFocus()) continue;
    const std::string where = NameOf(grid);
    const RECT rect = vcltest::RectIn(grid, shown.Page);
    auto fault = [&](const std::string& way, const std::string& what) {
      faults.push_back({shown.PageIndex, shown.ClassName, where, rect, way + ": " + what});
    };
    // By the keys, from each neighbour in the Tab order (the frame's
    // buttons around the page too).
    for (const bool forward : {true, false}) {
      TWinControl* from = shown.Page->GetParentForm()->FindNextControl(grid, !forward, true);
      if (from == nullptr || from == grid || grid->ContainsControl(from) || !from->CanFocus()) continue;
      from->SetFocus();
      if (!from->Focused()) continue;  // a refused entry elsewhere keeps the keyboard
      // A control that keeps the Tab (another grid) is left with Ctrl+Tab.
      const bool keeps_tab = (from->DialogCode() & DLGC_WANTTAB) != 0;
      TShiftState shift;
      if (!forward) shift.Include(ssShift);
      if (keeps_tab) shift.Include(ssCtrl);
      vcltest::Press(VK_TAB, shift);
      Application->ProcessMessages();
      if (!stays()) return;
      const std::string way =
          std::string(keeps_tab ? "Ctrl+" : "") + (forward ? "Tab from " : "Shift+Tab from ") + NameOf(from);
      if (const std::string what = GridFocusFault(grid); !what.empty()) fault(way, what);
    }
    // By a click, from a control outside the grid, on the first and on the
    // last cell of its first data row that take typing.
    std::vector<int> cols;
    for (int col = grid->FixedCols(); col < grid->ColCount(); ++col)
      if (grid->TabStops(col) && grid->ColWidths(col) > 0) cols.push_back(col);
    const int row = grid->FixedRows();
    if (cols.empty() || row >= grid->RowCount()) continue;
    for (const int col : {cols.front(), cols.back()}) {
      if (shown.Frame == nullptr || !shown.Frame->BtnNext->CanFocus()) break;
      shown.Frame->BtnNext->SetFocus();
      if (!shown.Frame->BtnNext->Focused()) break;
      vcltest::ClickCell(grid, col, row);
      Application->ProcessMessages();
      if (!stays()) return;
      const std::string way = "a click on cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
      if (std::string what = GridFocusFault(grid); !what.empty())
        fault(way, what);
      else if (grid->Col() != col || grid->Row() != row)
        fault(way, "the current cell is (" + std::to_string(grid->Col()) + ", " + std::to_string(grid->Row()) + ")");
    }
  }
  TDialogScript::SetFailureHandler(nullptr);
}

void FillEveryControl(const TShownPage& shown) {
  TChildForm* page = shown.Page;
  auto standing = [&] { return PageShown && CurPage == page; };
  std::vector<TWinControl*> choices;
  std::vector<TTyped> typed;
  for (TControl* c : ControlsToReach(page)) {
    if (!Answers(c, page)) continue;
    auto* w = static_cast<TWinControl*>(c);
    if (auto* grid = dynamic_cast<TXGrid*>(w)) {
      for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) {
        const TXGridColumn& column = grid->Column(col);
        if (column.ReadOnly || column.Protected || grid->ColWidths(col) <= 0) continue;
        typed.push_back({grid, col, ValueOfKind(column), column.Kind == xkText && !column.PickList});
      }
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(w)) {
      if (dynamic_cast<TCustomGrid*>(edit->Parent()) != nullptr) continue;  // a grid's cell editor
      const std::string value = ValueOfKind(edit);
      typed.push_back({edit, -1, value, value == "Ab Cd"});
    } else if (dynamic_cast<TRadioButton*>(w) == nullptr || dynamic_cast<TRadioGroup*>(w->Parent()) == nullptr) {
      choices.push_back(w);
    }
  }
  // The text left last, where the page has one.
  if (auto text = std::find_if(typed.rbegin(), typed.rend(), [](const TTyped& t) { return t.Text; });
      text != typed.rend())
    std::rotate(text.base() - 1, text.base(), typed.end());
  TDialogScript::SetFailureHandler([](const std::string&) {});
  for (TWinControl* c : choices) {
    if (!standing()) break;
    if (!c->CanFocus()) continue;
    if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
      const RECT r = group->ItemRect(group->Items()->Count() - 1);
      vcltest::ClickAt(group, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    } else if (dynamic_cast<TButtonControl*>(c) != nullptr) {
      vcltest::Click(c);
    } else {
      c->SetFocus();
      if (c->Focused()) vcltest::Press(VK_DOWN);
    }
  }
  for (std::size_t i = 0; i < typed.size() && standing(); ++i) {
    const TTyped& t = typed[i];
    if (!t.Control->CanFocus()) continue;
    const bool last = i + 1 == typed.size();
    if (auto* grid = dynamic_cast<TXGrid*>(t.Control)) {
      vcltest::ClickCell(grid, t.Col, 1);
      if (!standing() || grid->Col() != t.Col || grid->Row() != 1) continue;
    } else {
      t.Control->SetFocus();
      if (!t.Control->Focused()) continue;
      vcltest::Press(VK_END);  // after what the edit holds
    }
    if (!last) {
      vcltest::Type(t.Value);
      continue;
    }
    // Blanks around a text; the caret in its middle.
    vcltest::Type(t.Text ? " " + t.Value + " " : t.Value);
    vcltest::Press(VK_LEFT);
    if (t.Text) vcltest::Press(VK_LEFT);
  }
  TDialogScript::SetFailureHandler(nullptr);
}

namespace {

std::string Joined(const TStrings* lines) {
  std::string out;
  for (int i = 0; i < lines->Count(); ++i) out += (i > 0 ? "|" : "") + lines->Strings(i);
  return out;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Selection(const TCustomEdit* edit) {
  return " caret " + std::to_string(edit->SelStart()) + "+" + std::to_string(edit->SelLength());
}

// The scroll positions at the design size of the page: where the page
// shows at another scale, its positions have that scale.
std::string Scrolled(const TScrollingWinControl* c) {
  auto design = [](int position) {
    const bool scaled = FrameWnd != nullptr && FrameWnd->ScaleNum > 0 && FrameWnd->ScaleDen > 0;
    return std::to_string(scaled ? MulDiv(position, FrameWnd->ScaleDen, FrameWnd->ScaleNum) : position);
  };
  return design(c->HorzScrollBar()->Position()) + ", " + design(c->VertScrollBar()->Position());
}

std::string StateOf(const TControl* c) {
  std::string s = c->ClassName();
  if (!c->Visible()) s += " hidden";
  if (!c->Enabled()) s += " disabled";
  if (const auto* grid = dynamic_cast<const TXGrid*>(c)) {
    s += " " + std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) + " at (" +
         std::to_string(grid->Col()) + ", " + std::to_string(grid->Row()) + ") from (" +
         std::to_string(grid->LeftCol()) + ", " + std::to_string(grid->TopRow()) + "):";
    for (int row = 0; row < grid->RowCount(); ++row) {
      s += " [";
      for (int col = 0; col < grid->ColCount(); ++col) s += (col > 0 ? "|" : "") + grid->Cells(col, row);
      s += "]";
    }
    if (const TInplaceEdit* editor = grid->InplaceEditor(); editor != nullptr && editor->Visible())
      s += " editing " + Quoted(editor->Text());
    return s;
  }
  if (const auto* memo = dynamic_cast<const TCustomMemo*>(c)) return s + " " + Quoted(Joined(memo->Lines()));
  if (const auto* edit = dynamic_cast<const TCustomEdit*>(c))
    return s + (edit->ReadOnly ? " read-only " : " ") + Quoted(edit->Text());
  if (const auto* box = dynamic_cast<const TCustomComboBox*>(c))
    return s + " " + Quoted(box->Text()) + " item " + std::to_string(box->ItemIndex());
  if (const auto* box = dynamic_cast<const TCustomCheckBox*>(c))
    return s + " " + Quoted(c->Caption()) +
           (box->State() == cbChecked  ? " ticked"
            : box->State() == cbGrayed ? " grey"
                                       : "");
  if (const auto* radio = dynamic_cast<const TRadioButton*>(c))
    return s + " " + Quoted(c->Caption()) + (radio->Checked() ? " chosen" : "");
  if (const auto* group = dynamic_cast<const TRadioGroup*>(c))
    return s + " " + Quoted(Joined(group->Items())) + " item " + std::to_string(group->ItemIndex());
  if (const auto* list = dynamic_cast<const TCustomListBox*>(c))
    return s + " " + Quoted(Joined(list->Items())) + " item " + std::to_string(list->ItemIndex());
  if (const auto* markup = dynamic_cast<const TTextLbl*>(c)) return s + " " + Quoted(Joined(markup->Text()));
  if (const auto* scrolling = dynamic_cast<const TScrollingWinControl*>(c)) s += " scrolled " + Scrolled(scrolling);
  return s + " " + Quoted(c->Caption());
}

}  // namespace

std::map<std::string, std::string> ControlStates(TChildForm* page) {
  std::map<std::string, std::string> states;
  if (page == nullptr) return states;
  TCustomForm* form = page->GetParentForm();
  TWinControl* focused = form != nullptr ? form->FocusedControl() : nullptr;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    const auto* c = dynamic_cast<const TControl*>(page->Components(i));
    if (c == nullptr) continue;
    const std::string name = c->Name().empty() ? std::string(c->ClassName()) + " " + std::to_string(i) : c->Name();
    states[name] = StateOf(c);
  }
  states["(page)"] = "scrolled " + Scrolled(page);
  std::string where = "nowhere";
  if (focused != nullptr && focused != form) {
    const TWinControl* stop = focused;
    if (auto* grid = dynamic_cast<TCustomGrid*>(focused->Parent()); grid != nullptr && focused == grid->InplaceEditor())
      stop = grid;
    where = NameOf(stop) + (page->ContainsControl(stop) ? "" : " (of the frame)");
    if (const auto* edit = dynamic_cast<const TCustomEdit*>(focused))
      where += " " + Quoted(edit->Text()) + Selection(edit);
  }
  states["(focus)"] = where;
  return states;
}

std::set<std::string>& PickListColumnsChosen() {
  static std::set<std::string> chosen;
  return chosen;
}

std::set<std::string> EditablePickListColumns() {
  std::set<std::string> columns;
  for (const TFormGridColumn& f : FormGridColumns()) {
    const TXGridColumn& c = f.Column;
    if (c.Button == xbPickList && c.ButtonAllowed && !c.ReadOnly && !c.Protected && c.PickList && !c.PickList->empty())
      columns.insert(f.FormClass + "." + f.Grid + "." + std::to_string(f.Col));
  }
  return columns;
}

void ForEachPickListCell(const TShownPage& shown, const std::function<void(TXGrid* grid, int col)>& visit) {
  std::vector<TXGrid*> grids;
  for (TControl* c : ControlsToReach(shown.Page))
    if (auto* grid = dynamic_cast<TXGrid*>(c)) grids.push_back(grid);
  // What the page says of a cell as it is left is its own business.
  TDialogScript::SetFailureHandler([](const std::string&) {});
  for (TXGrid* grid : grids) {
    for (int col = 0; col < grid->ColCount(); ++col) {
      if (!PageShown || CurPage != shown.Page) break;
      const TXGridColumn& column = grid->Column(col);
      if (column.Button != xbPickList || !column.ButtonAllowed || column.ReadOnly || column.Protected ||
          !column.PickList || column.PickList->empty() || !grid->CanFocus())
        continue;
      vcltest::ClickCell(grid, col, 1);
      // A page that keeps the user out of the column until its row has
      // something else holds it to its own rules.
      if (!PageShown || CurPage != shown.Page || grid->Col() != col || grid->Row() != 1) continue;
      if (dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor()) == nullptr) continue;
      visit(grid, col);
    }
  }
  TDialogScript::SetFailureHandler(nullptr);
}

namespace {

// A text that the keys let into a cell of the column as they are (each
// character of the column's set, in its letter case, within its length) and
// that the column's own check refuses as the cell is left: a number past the
// range, a day that no month has, a business number that fails its check
// digits, a letter that begins no entry of the pick list. Empty when the
// column has no check, or refuses nothing that can be typed.
std::string RefusedText(const TXGridColumn& column) {
  auto typed = [&](std::string text) {
    if (column.MaxLength == 0) return std::string();
    std::size_t allowance = 0;
    if (column.Kind == xkNumber && text.find(DecimalSeparator) != std::string::npos) ++allowance;
    if (text.find('-') != std::string::npos) ++allowance;
    if (text.size() > column.MaxLength + allowance) return std::string();
    for (char& c : text) {
      if (column.Kind == xkText && column.LetterCase == 1) c = static_cast<char>(std::toupper(c));
      if (column.Kind == xkText && column.LetterCase == 2) c = static_cast<char>(std::tolower(c));
      if (column.CharSet.any() && !column.CharSet.test(static_cast<unsigned char>(c))) return std::string();
    }
    return text;
  };
  std::vector<std::string> candidates;
  if (column.Button == xbPickList && column.PickList && !column.PickList->empty()) {
    for (const char* c : {"Q", "Z", "X", "J", "9", "8", "W", "V", "K", "0"}) {
      const std::string text = typed(c);
      const bool entry = std::any_of(column.PickList->begin(), column.PickList->end(), [&](const std::string& e) {
        return !text.empty() && e.substr(0, column.MaxLength) == text;
      });
      if (!text.empty() && !entry) return text;
    }
    return "";
  }
  switch (column.Kind) {
    case xkNumber:
      if (column.Lowest == column.Highest) return "";
      candidates.push_back(std::to_string(static_cast<long long>(column.Highest) + 1));
      if (column.Lowest != 0) candidates.push_back(std::to_string(static_cast<long long>(column.Lowest) - 1));
      break;
    case xkDate:
      candidates = {"31/02/2001", "31022001"};
      break;
    case xkBusinessNumber:
      for (const char* abn : {"11111111111", "12345678901", "99999999999"})
        if (!IsValidAbn(abn)) candidates.push_back(abn);
      break;
    default:
      break;
  }
  for (const std::string& c : candidates)
    if (const std::string text = typed(c); !text.empty()) return text;
  return "";
}

// A text that the keys let into a cell of the column and that its check
// takes: a name, the first entry of its pick list, an amount, a date, a
// business number. Empty when none of these fits the column.
std::string AcceptedText(const TXGridColumn& column) {
  std::vector<std::string> candidates;
  if (column.Button == xbPickList && column.PickList && !column.PickList->empty())
    candidates.push_back(column.PickList->front().substr(0, column.MaxLength));
  else if (column.Kind == xkNumber)
    candidates = {"1", "5", "10"};
  else if (column.Kind == xkDate)
    candidates = {"01/07/2000", "31/12/2000"};
  else if (column.Kind == xkBusinessNumber)
    candidates = {"53004085616"};
  else
    candidates = {"Acme", "1234", "A"};
  for (const std::string& c : candidates) {
    if (c.empty() || c.size() > column.MaxLength) continue;
    bool keys = true;
    for (char ch : c) {
      char cased = ch;
      if (column.Kind == xkText && column.LetterCase == 1) cased = static_cast<char>(std::toupper(ch));
      if (column.Kind == xkText && column.LetterCase == 2) cased = static_cast<char>(std::tolower(ch));
      keys = keys && (column.CharSet.none() || column.CharSet.test(static_cast<unsigned char>(cased)));
    }
    if (!keys) continue;
    if (column.Kind == xkNumber && column.Lowest != column.Highest &&
        (StrToFloat(c) < column.Lowest || StrToFloat(c) > column.Highest))
      continue;
    return c;
  }
  return "";
}

// The first row of the grid filled as a user fills a line before its
// amounts (a page keeps amounts out of a row without its name): every
// other empty cell that the user may type into, left to right.
void FillFirstRow(TXGrid* grid, int skip) {
  for (int col = 0; col < grid->ColCount() && PageShown; ++col) {
    const TXGridColumn& column = grid->Column(col);
    if (col == skip || column.ReadOnly || column.Protected || grid->ColWidths(col) <= 0 || !grid->Cells(col, 1).empty())
      continue;
    const std::string text = AcceptedText(column);
    if (text.empty() || !grid->CanFocus()) continue;
    vcltest::ClickCell(grid, col, 1);
    if (grid->Col() != col || grid->Row() != 1) continue;
    vcltest::Type(text);
  }
}

// The texts of a list field as one line: what the store holds of a grid.
std::string ListText(int id) {
  const TStringList* list = GetFieldLst(id);
  if (list == nullptr) return "(none)";
  std::string text;
  for (int i = 0; i < list->Count(); ++i) text += list->Strings(i) + "|";
  return text;
}

// The letter of a button's caption that presses it with Alt.
char LetterOf(const TControl* button) {
  const std::string caption = button->Caption();
  for (std::size_t i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == '&' && caption[i + 1] != '&') return static_cast<char>(std::toupper(caption[i + 1]));
  return 0;
}

// A point of the navigator's band (0 the first under its heading), in the
// image as the frame stretches it.
POINT NavigatorBand(const TImage* navigator, int band) {
  const TGraphic* picture = navigator->Picture()->Graphic();
  const int rows = picture != nullptr && picture->Height() > 0 ? picture->Height() : navigator->Height();
  const int row = 32 * (band + 1) + 16;  // a heading of 32 rows, then bands of 32
  return POINT{navigator->Width() / 2, row * navigator->Height() / rows};
}

struct TLeaveWay {
  const char* Name;
  // Leaves the page shown as a user does; false when the frame offers this
  // way on the page no more (a button hidden or greyed).
  std::function<bool(TFrameWnd* frame)> Leave;
};

const std::vector<TLeaveWay>& LeaveWays() {
  static const std::vector<TLeaveWay> ways = {
      {"the forward button's letter",
       [](TFrameWnd* frame) {
         TBitBtn* forward = frame->BtnNext->Visible() ? frame->BtnNext : frame->BtnYes;
         if (!forward->Visible() || !forward->Enabled() || LetterOf(forward) == 0) return false;
         vcltest::Press(static_cast<WORD>(LetterOf(forward)), TShiftState{ssAlt});
         return true;
       }},
      {"a click on the forward button",
       [](TFrameWnd* frame) {
         TBitBtn* forward = frame->BtnNext->Visible() ? frame->BtnNext : frame->BtnYes;
         if (!forward->Visible() || !forward->Enabled()) return false;
         vcltest::Click(forward);
         return true;
       }},
      {"a click on Prev",
       [](TFrameWnd* frame) {
         if (!frame->BtnPrev->Visible() || !frame->BtnPrev->Enabled()) return false;
         vcltest::Click(frame->BtnPrev);
         return true;
       }},
      {"a band of the navigator",
       [](TFrameWnd* frame) {
         if (!frame->Image1->Visible() || frame->Image1->Cursor != crHandPoint) return false;
         // Getting started, or the income band from its own section.
         const POINT at = NavigatorBand(frame->Image1, CurSection == 1 ? 3 : 1);
         vcltest::ClickAt(frame->Image1, at.x, at.y);
         return true;
       }},
      {"an item of the navigator's menu",
       [](TFrameWnd* frame) {
         if (!frame->Image1->Visible() || frame->Image1->Cursor != crHandPoint || frame->mnuDeductions == nullptr)
           return false;
         // The deductions menu's first item that opens a page.
         TMenuItem* items = frame->mnuDeductions->Items();
         const TMenuItem* item = nullptr;
         for (int i = 0; i < items->Count() && item == nullptr; ++i)
           if (items->Items(i)->Tag != 0 && items->Items(i)->Tag / 100 != CurSection) item = items->Items(i);
         if (item == nullptr) return false;
         vcltest::ChoosePopupItem(item->Caption());
         const POINT at = NavigatorBand(frame->Image1, 4);
         vcltest::RightClickAt(frame->Image1, at.x, at.y);
         return true;
       }},
      {"an entry of the capital gains navigator",
       [](TFrameWnd* frame) {
         TListBox* list = frame->CGTItemsListBox;
         if (list == nullptr || !list->Showing() || !list->Enabled() || list->Items()->Count() == 0) return false;
         const RECT entry = list->ItemRect(0);
         vcltest::ClickAt(list, (entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
         return true;
       }},
      {"an entry of the worksheet list",
       [](TFrameWnd* frame) {
         TListBox* list = frame->lstPickList;
         if (list == nullptr || !list->Showing() || !list->Enabled() || list->Items()->Count() == 0) return false;
         const RECT entry = list->ItemRect(0);
         vcltest::ClickAt(list, (entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
         return true;
       }},
      {"Save",
       [](TFrameWnd*) {
         auto* save = vcltest::Find<TSpeedButton>("SaveBtn", MainForm);
         if (save == nullptr || !save->Visible() || !save->Enabled()) return false;
         vcltest::Click(save);
         return true;
       }},
      {"the main window's close",
       [](TFrameWnd*) {
         // A return of its own file, changed: the close asks whether to
         // save it, and the box's Cancel keeps the window.
         const std::string name = ReturnFileName;
         ReturnFileName = "REFUSED.TAX";
         ReturnModified = true;
         MainForm->Close();
         ReturnFileName = name;
         return true;
       }},
  };
  return ways;
}

}  // namespace

namespace {

// The cell that a choice moves on to from (col, row): the next column to
// the right that the user types into, else the first of the next row (added
// after the last one where moving past it adds rows); in the last row of a
// table of fixed rows, the cell itself.
TGridCoord CellAfterChoice(const TXGrid* grid, int col, int row) {
  for (int c = col + 1; c < grid->ColCount(); ++c)
    if (grid->TabStops(c)) return {c, row};
  int first = grid->FixedCols();
  while (first < grid->ColCount() && !grid->TabStops(first)) ++first;
  if (first < grid->ColCount() && (row + 1 < grid->RowCount() || grid->RowAutoInc)) return {first, row + 1};
  return {col, row};
}

}  // namespace

void CheckPickListChoices(const TShownPage& shown, std::vector<TPageFault>& faults) {
  ForEachPickListCell(shown, [&](TXGrid* grid, int col) {
    const std::size_t most = grid->Column(col).MaxLength;
    auto* editor = dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor());
    // The entries as the open list shows them (the page may give its own).
    vcltest::Press(VK_DOWN, TShiftState{ssAlt});
    std::vector<std::string> entries;
    if (editor->ListVisible())
      for (int i = 0; i < editor->PickList()->Items()->Count(); ++i)
        entries.push_back(editor->PickList()->Items()->Strings(i));
    vcltest::Press(VK_ESCAPE);
    const std::string where = NameOf(grid) + " column " + std::to_string(col);
    const RECT rect = vcltest::RectIn(grid, shown.Page);
    if (entries.empty()) {
      faults.push_back({shown.PageIndex, shown.ClassName, where, rect, "Alt+Down opens no pick list"});
      return;
    }
    PickListColumnsChosen().insert(shown.ClassName + "." + NameOf(grid) + "." + std::to_string(col));
    // The row's other cells filled first, as a user fills a line: a page
    // keeps codes and amounts out of a row without its name.
    FillFirstRow(grid, col);
    for (const std::string& entry : entries) {
      // Back in the cell after the last choice moved on.
      if (grid->Col() != col || grid->Row() != 1) vcltest::ClickCell(grid, col, 1);
      if (!PageShown || CurPage != shown.Page || grid->Col() != col || grid->Row() != 1) break;
      const TGridCoord next = CellAfterChoice(grid, col, 1);
      const std::string problem = page_test::PickFromCellList(grid, entry);
      const std::string held = grid->Cells(col, 1);
      std::string what;
      if (!problem.empty() || held != entry.substr(0, most))
        what = problem.empty() ? "the cell holds '" + held + "'" : problem;
      else if (grid->Col() != next.X || grid->Row() != next.Y)
        what = "the current cell is column " + std::to_string(grid->Col()) + " row " + std::to_string(grid->Row()) +
               ", not column " + std::to_string(next.X) + " row " + std::to_string(next.Y);
      else if (!editor->Focused())
        what = "the keyboard is with " + NameOf(FocusedWindow());
      // The keys typed next land in the cell moved to.
      const std::string typed = AcceptedText(grid->Column(next.X));
      if (what.empty() && (next.X != col || next.Y != 1) && !typed.empty()) {
        vcltest::Type(typed);
        if (grid->Cells(next.X, next.Y) != typed)
          what = "'" + typed + "' typed next: column " + std::to_string(next.X) + " row " + std::to_string(next.Y) +
                 " holds '" + grid->Cells(next.X, next.Y) + "'";
        editor->SelectAll();
        vcltest::Press(VK_BACK);
      }
      if (!what.empty()) {
        faults.push_back(
            {shown.PageIndex, shown.ClassName, where, rect, "'" + entry + "' chosen from the list: " + what});
        break;
      }
    }
    // The cell emptied again, by the key that empties it.
    if (PageShown && CurPage == shown.Page && (grid->Col() != col || grid->Row() != 1))
      vcltest::ClickCell(grid, col, 1);
    if (PageShown && CurPage == shown.Page && grid->Col() == col && grid->Row() == 1) vcltest::Press(VK_BACK);
  });
}

std::set<std::string>& RefusedColumnsTried() {
  static std::set<std::string> tried;
  return tried;
}

std::set<std::string> RefusingColumns() {
  std::set<std::string> columns;
  for (const TFormGridColumn& f : FormGridColumns())
    if (!f.Column.ReadOnly && !f.Column.Protected && !RefusedText(f.Column).empty())
      columns.insert(f.FormClass + "." + f.Grid + "." + std::to_string(f.Col));
  return columns;
}

void CheckRefusedCells(const TShownPage& shown, std::vector<TPageFault>& faults) {
  std::vector<TXGrid*> grids;
  for (TControl* c : ControlsToReach(shown.Page))
    if (auto* grid = dynamic_cast<TXGrid*>(c)) grids.push_back(grid);
  // Every box takes its cancel button, or its only one.
  TDialogScript::SetFailureHandler([](const std::string&) {});
  for (TXGrid* grid : grids) {
    for (int col = 0; col < grid->ColCount(); ++col) {
      const TXGridColumn column = grid->Column(col);
      const std::string text = RefusedText(column);
      if (column.ReadOnly || column.Protected || grid->ColWidths(col) <= 0 || text.empty()) continue;
      const std::string where = NameOf(grid) + " column " + std::to_string(col);
      for (const TLeaveWay& way : LeaveWays()) {
        if (!PageShown || CurPage != shown.Page || !grid->CanFocus()) break;
        FillFirstRow(grid, col);
        if (!PageShown || CurPage != shown.Page || !grid->CanFocus()) break;
        vcltest::ClickCell(grid, col, 1);
        // A page that keeps the user out of the column until its row has
        // something else holds it to its own rules.
        auto* editor = grid->InplaceEditor();
        if (grid->Col() != col || grid->Row() != 1 || editor == nullptr || !editor->Focused()) break;
        const int tag = grid->Tag;
        const RECT rect = vcltest::RectIn(grid, shown.Page);
        const std::string stored = ListText(tag);
        editor->SelectAll();
        vcltest::Type(text);
        if (grid->Cells(col, 1) != text) break;  // the page's own keys
        RefusedColumnsTried().insert(shown.ClassName + "." + NameOf(grid) + "." + std::to_string(col));
        const std::size_t said = TDialogScript::Transcript().size();
        const bool left = way.Leave(shown.Frame);
        Application->ProcessMessages();
        // The refusal: an error box, before any other.
        std::string first_box;
        const auto& seen = TDialogScript::Transcript();
        for (std::size_t i = said; i < seen.size() && first_box.empty(); ++i)
          if (seen[i].Kind != "Beep") first_box = seen[i].Icon + " \"" + seen[i].Text + "\"";
        TDialogScript::Clear();  // a menu item the check chose that no menu asked for
        if (!left) {
          editor->SelectAll();
          vcltest::Press(VK_BACK);
          continue;
        }
        std::vector<std::string> what;
        if (!first_box.starts_with("error "))
          what.push_back(first_box.empty() ? "no refusal shows" : "the first box is " + first_box);
        const bool stays = PageShown && CurPage == shown.Page && CurPageIndex == shown.PageIndex;
        if (!stays)  // (the grid went with the page)
          what.push_back("the page " + std::to_string(PageShown ? CurPageIndex : -1) + " shows");
        else if (grid->Col() != col || grid->Row() != 1)
          what.push_back("the current cell is column " + std::to_string(grid->Col()) + " row " +
                         std::to_string(grid->Row()));
        else if (grid->Cells(col, 1) != text || editor->Text() != text)
          what.push_back("the cell holds '" + grid->Cells(col, 1) + "', its editor '" + editor->Text() + "'");
        else if (!editor->Focused())
          what.push_back("the keyboard is with " + NameOf(FocusedWindow()));
        if (const std::string now = ListText(tag); now != stored)
          what.push_back("the store's list " + std::to_string(tag) + " holds " + now + " (was " + stored + ")");
        if (!what.empty()) {
          std::string joined;
          for (const std::string& w : what) joined += (joined.empty() ? "" : "; ") + w;
          faults.push_back({shown.PageIndex, shown.ClassName, where, rect,
                            "'" + text + "' typed, then " + way.Name + ": " + joined});
          if (!stays) {
            TDialogScript::SetFailureHandler(nullptr);
            return;
          }
          break;
        }
        // The cell emptied again, by the keys that empty it.
        editor->SelectAll();
        vcltest::Press(VK_BACK);
      }
    }
  }
  TDialogScript::SetFailureHandler(nullptr);
}

EveryPage::EveryPage()
    : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                RegisterCapitalGainsPages}) {}

void EveryPage::Maximise(int screenWidth, int screenHeight) {
  if (screen_width_ == 0) {
    screen_width_ = Screen->Width;
    screen_height_ = Screen->Height;
  }
  normal_bounds_ = MainForm->BoundsRect();
  Screen->Width = screenWidth;
  Screen->Height = screenHeight;
  const TCanResizeEvent rule = MainForm->OnCanResize;
  MainForm->OnCanResize.Clear();
  MainForm->WindowState = wsMaximized;
  // A manager gives a maximised window the whole screen less its title bar
  // (openbox's: 19 pixels), and no border: the client area is that size.
  constexpr int kTitleBar = 19;
  MainForm->SetBounds(0, 0, Screen->Width + MainForm->Width() - MainForm->ClientWidth(),
                      Screen->Height - kTitleBar + MainForm->Height() - MainForm->ClientHeight());
  MainForm->OnCanResize = rule;
  Application->ProcessMessages();
}

void EveryPage::Restore() {
  const TCanResizeEvent rule = MainForm->OnCanResize;
  MainForm->OnCanResize.Clear();
  MainForm->WindowState = wsNormal;
  const RECT b = normal_bounds_;
  MainForm->SetBounds(b.left, b.top, b.right - b.left, b.bottom - b.top);
  MainForm->OnCanResize = rule;
  Application->ProcessMessages();
}

void EveryPage::TearDown() {
  PageTest::TearDown();
  if (screen_width_ == 0) return;
  Screen->Width = screen_width_;
  Screen->Height = screen_height_;
}

std::vector<TPageFault> EveryPage::Walk(const std::vector<TPageCheck>& checks) {
  std::vector<TPageFault> faults;
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    page_test::TPageCase row;
    row.Name = std::to_string(e.PageIndex);
    row.Start = page_test::ShowIndex(e.PageIndex);
    // What the page says as it shows is not the walk's business: only the page.
    (void)Check(row);
    if (!PageShown || CurPage == nullptr) {
      faults.push_back({e.PageIndex, e.ClassName, "(page)", RECT{0, 0, 0, 0}, "no page shows"});
      continue;
    }
    const TShownPage shown{CurPageIndex, CurPage->ClassName(), CurPage, frame};
    for (const TPageCheck& check : checks) {
      if (!PageShown || CurPage != shown.Page) break;
      check(shown, faults);
    }
    // Whatever the checks did, every text, list and worksheet set of the
    // store still has one owner.
    for (const std::string& fault : StoreOwnershipFaults())
      faults.push_back({e.PageIndex, e.ClassName, "(store)", RECT{0, 0, 0, 0}, fault});
  }
  return faults;
}

}  // namespace every_page
