/*
 * Copies the state of a page's controls into a list and writes it onto the page built in its
 * place. TakeOf makes one entry for the page and one for each named control; PutBack finds each
 * control again by name and class, with the event handlers emptied by THeldEvents for the
 * duration. It writes the controls, moves the keyboard, writes the controls again, then sets the
 * caret and the scroll positions, and each step relies on those before it. TakeScrolls and
 * ScrollAsBefore deal only with scroll positions, for a page that was scaled without being
 * rebuilt.
 */
#include "program/shell/keptpage.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"
#include "program/shell/dateedit.h"
#include "program/shell/textlbl.h"

namespace {

// The handlers of a page's controls, cleared while the page made anew takes
// over what the page before held, and set again once it has.
class THeldEvents {
 public:
  THeldEvents() = default;
  THeldEvents(const THeldEvents&) = delete;
  THeldEvents& operator=(const THeldEvents&) = delete;
  ~THeldEvents() {
    // The handlers come back in the reverse of the order they were taken. Each entry refers to the
    // event inside its control, so the controls must outlive this object.
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
  }
  template <class TEventType>
  void Hold(TEventType& event) {
    // An empty event is not recorded, so holding the same event twice does no harm: the second
    // time it is already empty.
    if (!event) return;
    restore_.push_back([&event, kept = event] { event = kept; });
    event.Clear();
  }
  // Every handler that putting a control back, or the keyboard into it,
  // would run: clicks, changes, entries and exits, a grid's cell moves.
  void HoldControl(TControl* c) {
    Hold(c->OnClick);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      Hold(w->OnEnter);
      Hold(w->OnExit);
    }
    if (auto* edit = dynamic_cast<TCustomEdit*>(c)) Hold(edit->OnChange);
    if (auto* box = dynamic_cast<TCustomComboBox*>(c)) Hold(box->OnChange);
    if (auto* date = dynamic_cast<TEsCustomDateEdit*>(c)) Hold(date->OnSetDate);
    if (auto* grid = dynamic_cast<TCustomGrid*>(c)) {
      Hold(grid->OnSelectCell);
      Hold(grid->OnSetEditText);
      Hold(grid->OnTopLeftChanged);
    }
    if (auto* grid = dynamic_cast<TXGrid*>(c)) {
      Hold(grid->OnEnterCell);
      Hold(grid->OnExitCell);
    }
  }

 private:
  std::vector<std::function<void()>> restore_;
};

std::vector<std::string> LinesOf(const TStrings* lines) {
  std::vector<std::string> out;
  for (int i = 0; i < lines->Count(); ++i) out.push_back(lines->Strings(i));
  return out;
}

void PutBackLines(TStrings* lines, const std::vector<std::string>& kept) {
  // Equal lines are not assigned again, which leaves the control untouched.
  if (LinesOf(lines) == kept) return;
  TStringList list;
  for (const std::string& line : kept) list.Add(line);
  lines->Assign(&list);
}

// A position within a range taken at another scale, at this one.
int Rescaled(int position, int range, int newRange) {
  // Also keeps a range of zero out of the division below.
  if (range <= 0 || position <= 0) return 0;
  // Position 50 in a range of 400 becomes 75 in a range of 600. The product is taken as a double,
  // so it cannot overflow an int.
  return static_cast<int>(std::lround(static_cast<double>(position) * newRange / range));
}

}  // namespace

TKeptPage::TKeptPage(TKeptPage&& other) noexcept { *this = std::move(other); }

TKeptPage& TKeptPage::operator=(TKeptPage&& other) noexcept {
  if (this == &other) return *this;
  // The texts held so far are wiped before the list is replaced. The moved vector hands over its
  // storage, so no second copy of the texts stays in `other`.
  for (TControlState& state : controls_) Wipe(state);
  page_index_ = other.page_index_;
  controls_ = std::move(other.controls_);
  other.controls_.clear();
  focused_ = std::move(other.focused_);
  outside_ = other.outside_;
  focus_in_text_ = other.focus_in_text_;
  sel_start_ = other.sel_start_;
  sel_length_ = other.sel_length_;
  return *this;
}

TKeptPage::~TKeptPage() {
  for (TControlState& state : controls_) Wipe(state);
}

void TKeptPage::Wipe(TControlState& state) {
  WipeText(state.Text);
  for (std::string& line : state.Lines) WipeText(line);
}

TKeptPage TKeptPage::Take(TCustomForm* form, TWinControl* page, int pageIndex) {
  return TakeOf(form, page, pageIndex, false);
}

TKeptPage TKeptPage::TakeScrolls(TWinControl* page, int pageIndex) { return TakeOf(nullptr, page, pageIndex, true); }

TKeptPage TKeptPage::TakeOf(TCustomForm* form, TWinControl* page, int pageIndex, bool scrollsOnly) {
  TKeptPage kept;
  kept.page_index_ = pageIndex;
  if (page == nullptr) return kept;
  auto take = [&kept, scrollsOnly](TControl* c, const std::string& name) {
    // With `scrollsOnly` a control that cannot scroll gets no entry at all.
    if (scrollsOnly && dynamic_cast<TScrollingWinControl*>(c) == nullptr) return;
    TControlState s;
    s.Name = name;
    s.ClassName = c->ClassName();
    s.Visible = c->Visible();
    s.Enabled = c->Enabled();
    // The first matching class decides the kind, so a derived class has to be tried before its
    // base: a memo is an edit too, and would lose its lines if edits came first. PutBackControl
    // casts by this kind without checking.
    if (auto* grid = dynamic_cast<TStringGrid*>(c)) {
      s.Kind = kGrid;
      s.ColCount = grid->ColCount();
      s.RowCount = grid->RowCount();
      // Cells are listed row by row; PutBackControl reads them back in the same order.
      for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) s.Lines.push_back(grid->Cells(col, row));
      if (auto* xgrid = dynamic_cast<TXGrid*>(c)) s.Cell = xgrid->Place();
    } else if (auto* memo = dynamic_cast<TCustomMemo*>(c)) {
      s.Kind = kMemo;
      s.Lines = LinesOf(memo->Lines());
      s.ReadOnly = memo->ReadOnly;
      s.Modified = memo->Modified;
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(c)) {
      s.Kind = kEdit;
      s.Text = edit->Text();
      s.ReadOnly = edit->ReadOnly;
      s.Modified = edit->Modified;
    } else if (auto* box = dynamic_cast<TCustomComboBox*>(c)) {
      s.Kind = kCombo;
      s.Text = box->Text();
      s.ItemIndex = box->ItemIndex();
    } else if (auto* check = dynamic_cast<TCustomCheckBox*>(c)) {
      s.Kind = kCheck;
      s.State = check->State();
    } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
      s.Kind = kRadio;
      s.State = radio->Checked() ? 1 : 0;
    } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
      s.Kind = kRadioGroup;
      s.ItemIndex = group->ItemIndex();
    } else if (auto* list = dynamic_cast<TCustomListBox*>(c)) {
      s.Kind = kList;
      s.ItemIndex = list->ItemIndex();
    } else if (auto* markup = dynamic_cast<TTextLbl*>(c)) {
      s.Kind = kMarkup;
      s.Lines = LinesOf(markup->Text());
      s.Section = markup->CurrentSection();
    }
    // (An edit's caption is its text, kept as its text.)
    if (s.Kind == kOther || s.Kind == kCheck || s.Kind == kRadio || s.Kind == kRadioGroup) s.Caption = c->Caption();
    if (auto* scrolling = dynamic_cast<TScrollingWinControl*>(c)) {
      s.Scrolls = true;
      s.HorzPosition = scrolling->HorzScrollBar()->Position();
      s.HorzRange = scrolling->HorzScrollBar()->Range();
      s.VertPosition = scrolling->VertScrollBar()->Position();
      s.VertRange = scrolling->VertScrollBar()->Range();
    }
    kept.controls_.push_back(std::move(s));
  };
  // The empty name stands for the page itself. For that reason, and because they could not be
  // found again, controls without a name are passed over below.
  take(page, std::string());
  for (int i = 0; i < page->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(page->Components(i)); c != nullptr && !c->Name().empty()) take(c, c->Name());
  if (scrollsOnly) return kept;
  TWinControl* focused = form != nullptr ? form->FocusedControl() : nullptr;
  if (focused == nullptr || focused == form) return kept;
  TWinControl* control = focused;
  // While a cell is being edited the keyboard is in the grid's editor, so the grid is recorded in
  // its place.
  if (auto* grid = dynamic_cast<TXGrid*>(focused->Parent()); grid != nullptr && focused == grid->InplaceEditor())
    control = grid;
  if (control == page || !page->ContainsControl(control)) {
    kept.outside_ = control;
  } else if (control->Name().empty()) {
    // The controls are kept even so; only the keyboard's place is left blank, and PutBack will
    // then return false.
    return kept;
  } else {
    kept.focused_ = control->Name();
  }
  if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
    kept.focus_in_text_ = true;
    kept.sel_start_ = edit->SelStart();
    kept.sel_length_ = edit->SelLength();
  } else if (auto* box = dynamic_cast<TCustomComboBox*>(control); box != nullptr && box->Style() == csDropDown) {
    kept.focus_in_text_ = true;
    kept.sel_start_ = box->SelStart();
    kept.sel_length_ = box->SelLength();
  }
  return kept;
}

const TKeptPage::TControlState* TKeptPage::Find(const std::string& name) const {
  for (const TControlState& s : controls_)
    if (s.Name == name) return &s;
  return nullptr;
}

// Called on a state taken later than `after`. Each direction is judged by itself: with 120 of 900
// before, 0 of 900 after and still 0 of 900 now, the 120 comes back; had the user scrolled to 40
// since, the 40 stays. The range goes with the position, because PutBack rescales one by the
// other.
void TKeptPage::ScrollAsBefore(const TKeptPage& before, const TKeptPage& after) {
  if (before.page_index_ != page_index_ || after.page_index_ != page_index_) return;
  for (TControlState& s : controls_) {
    const TControlState* was = before.Find(s.Name);
    const TControlState* given = after.Find(s.Name);
    // A control missing from one of the three states, or not scrolling in it, keeps the positions
    // it has.
    if (!s.Scrolls || was == nullptr || given == nullptr || !was->Scrolls || !given->Scrolls) continue;
    if (s.HorzPosition == given->HorzPosition && s.HorzRange == given->HorzRange) {
      s.HorzPosition = was->HorzPosition;
      s.HorzRange = was->HorzRange;
    }
    if (s.VertPosition == given->VertPosition && s.VertRange == given->VertRange) {
      s.VertPosition = was->VertPosition;
      s.VertRange = was->VertRange;
    }
  }
}

// Most values are compared first and written only when they differ, so a second call on an
// unchanged control does little. The control must be of the class the state was taken from, as the
// casts are unchecked.
void TKeptPage::PutBackControl(const TControlState& s, TControl* c) {
  if (c->Visible() != s.Visible) c->SetVisible(s.Visible);
  if (c->Enabled() != s.Enabled) c->SetEnabled(s.Enabled);
  switch (s.Kind) {
    case kGrid: {
      auto* grid = static_cast<TStringGrid*>(c);
      if (grid->ColCount() != s.ColCount) break;  // another table: its own
      // The row count comes first, so that every kept cell has a place to go. `i` then runs
      // through the cells in the order they were taken: with 3 columns, column 1 of row 2 is entry
      // 7.
      if (grid->RowCount() != s.RowCount) grid->SetRowCount(s.RowCount);
      std::size_t i = 0;
      for (int row = 0; row < s.RowCount; ++row)
        for (int col = 0; col < s.ColCount; ++col, ++i)
          if (grid->Cells(col, row) != s.Lines[i]) grid->SetCells(col, row, s.Lines[i]);
      // After the rows and cells, since the kept cell may lie in a row that was only just added.
      if (auto* xgrid = dynamic_cast<TXGrid*>(c)) xgrid->StandAt(s.Cell);
      break;
    }
    case kMemo: {
      auto* memo = static_cast<TCustomMemo*>(c);
      memo->ReadOnly = s.ReadOnly;
      PutBackLines(memo->Lines(), s.Lines);
      // Set after the lines, so that the kept flag stands whatever writing them does to it.
      memo->Modified = s.Modified;
      break;
    }
    case kEdit: {
      auto* edit = static_cast<TCustomEdit*>(c);
      edit->ReadOnly = s.ReadOnly;
      if (edit->Text() != s.Text) edit->SetText(s.Text);
      edit->Modified = s.Modified;
      break;
    }
    case kCombo: {
      auto* box = static_cast<TCustomComboBox*>(c);
      // An index beyond the new list is skipped. The text is written after the choice, as choosing
      // an item can replace it, and an editable box may hold text that is in no item.
      if (box->ItemIndex() != s.ItemIndex && s.ItemIndex < box->Items()->Count()) box->SetItemIndex(s.ItemIndex);
      if (box->Text() != s.Text) box->SetText(s.Text);
      break;
    }
    case kCheck:
      static_cast<TCustomCheckBox*>(c)->SetState(static_cast<TCheckBoxState>(s.State));
      break;
    case kRadio:
      static_cast<TRadioButton*>(c)->SetChecked(s.State != 0);
      break;
    case kRadioGroup:
      // As with the boxes, a choice beyond the items now present is left alone; -1, for no choice,
      // passes the test.
      if (auto* group = static_cast<TRadioGroup*>(c); s.ItemIndex < group->Items()->Count())
        group->SetItemIndex(s.ItemIndex);
      break;
    case kList:
      if (auto* list = static_cast<TCustomListBox*>(c); s.ItemIndex < list->Items()->Count())
        list->SetItemIndex(s.ItemIndex);
      break;
    case kMarkup: {
      auto* markup = static_cast<TTextLbl*>(c);
      PutBackLines(markup->Text(), s.Lines);
      markup->SetCurrentSection(s.Section);
      break;
    }
    case kOther:
      if (c->Caption() != s.Caption) c->SetCaption(s.Caption);
      break;
  }
  // The same kinds whose caption TakeOf keeps, apart from kOther, which is dealt with in the
  // switch.
  if (s.Kind == kCheck || s.Kind == kRadio || s.Kind == kRadioGroup)
    if (c->Caption() != s.Caption) c->SetCaption(s.Caption);
}

bool TKeptPage::PutBack(TCustomForm* form, TWinControl* page, int pageIndex) const {
  // Here false means that nothing was touched. Past this point the controls are put back, and the
  // result tells only about the keyboard.
  if (form == nullptr || page == nullptr || pageIndex != page_index_ || controls_.empty()) return false;
  auto find = [page](const TControlState& s) -> TControl* {
    if (s.Name.empty()) return page;
    auto* c = dynamic_cast<TControl*>(page->FindComponent(s.Name));
    // A control of the same name but another class counts as gone, which is what makes the
    // unchecked casts in PutBackControl valid.
    return c != nullptr && c->ClassName() == s.ClassName ? c : nullptr;
  };
  // Lives to the end of the function, so the handlers stay empty through the focus change, both
  // passes over the controls and the scrolling.
  THeldEvents held;
  held.HoldControl(page);
  // Controls without a name are included: they have no kept state, but the moving keyboard could
  // still run their handlers.
  for (int i = 0; i < page->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(page->Components(i))) held.HoldControl(c);
  auto putBackControls = [&] {
    // The page's own entry is left out here; only its scroll positions are put back, in the last
    // loop.
    for (const TControlState& s : controls_)
      if (TControl* c = find(s); c != nullptr && c != page) PutBackControl(s, c);
  };
  putBackControls();
  // The keyboard, where the controls let it go; then the controls again, as
  // the keyboard's coming may change them (a radio button focused from code
  // is chosen); then the scroll positions: where a page shows a control that
  // has the keyboard in part, it stays so.
  const bool focused = [&] {
    TWinControl* control = nullptr;
    const TControlState* state = nullptr;
    if (outside_ != nullptr) {
      // (Compared only until found among the form's controls: it may be gone.)
      if (outside_ != form && form->ContainsControl(outside_)) control = outside_;
    } else if (!focused_.empty()) {
      for (const TControlState& s : controls_)
        if (s.Name == focused_) state = &s;
      if (state != nullptr) control = dynamic_cast<TWinControl*>(find(*state));
    }
    if (control == nullptr || !control->CanFocus()) return false;
    // `state` is null for a control outside the page; a grid there has no kept cell and simply
    // takes the focus below.
    if (auto* grid = dynamic_cast<TXGrid*>(control); grid != nullptr && state != nullptr) {
      TWinControl* now = form->FocusedControl();
      // A grid that already has the keyboard is only moved to its cell. Otherwise the cell is set
      // for the coming entry and cleared afterwards, so that a focus that did not arrive leaves no
      // cell waiting for a later entry by the user.
      if (now == grid || grid->ContainsControl(now)) {
        grid->StandAt(state->Cell);
      } else {
        grid->EnterNextAt(state->Cell);
        grid->SetFocus();
        grid->EnterNextAt(std::nullopt);
      }
      now = form->FocusedControl();
      // The keyboard may have gone on into the grid's cell editor, which counts as success too.
      return now == grid || grid->ContainsControl(now);
    }
    control->SetFocus();
    return control->Focused();
  }();
  putBackControls();
  // Only after the second pass, because writing a text again could move the caret.
  if (focused && focus_in_text_) {
    TWinControl* control = form->FocusedControl();
    if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
      edit->SetSelStart(sel_start_);
      edit->SetSelLength(sel_length_);
    } else if (auto* box = dynamic_cast<TCustomComboBox*>(control)) {
      box->SetSelStart(sel_start_);
      box->SetSelLength(sel_length_);
    }
  }
  // The scroll positions where they were within the ranges at the new scale.
  for (const TControlState& s : controls_) {
    // The page is included this time, under its empty name. A control that is gone gives null, and
    // the cast passes that on.
    auto* scrolling = dynamic_cast<TScrollingWinControl*>(find(s));
    if (scrolling == nullptr || !s.Scrolls) continue;
    TControlScrollBar* horz = scrolling->HorzScrollBar();
    TControlScrollBar* vert = scrolling->VertScrollBar();
    // The new range is read from the control as it now stands, after its contents were put back.
    horz->SetPosition(Rescaled(s.HorzPosition, s.HorzRange, horz->Range()));
    vert->SetPosition(Rescaled(s.VertPosition, s.VertRange, vert->Range()));
  }
  return focused;
}
