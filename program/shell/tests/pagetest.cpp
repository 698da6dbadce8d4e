/*
 * Plays scripted rows against the shell's pages and reports where the outcome differs from what a
 * row expects. Small builder functions make the field values and steps of a row; Check then starts
 * over, applies the seeds, performs the start and the steps through Do, and compares the pages
 * shown, the fields, the dialogs and the unused answers. Do works the real controls by mouse and
 * keyboard and lets NotePageShown extend the path. Problems travel as texts, an empty one meaning
 * success, and the first step that fails ends its row. The rows of a test share one frame, field
 * store and dialog script, so StartOver must come before each row.
 */
#include "program/shell/tests/pagetest.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/dispatch.h"
#include "program/shell/framelinks.h"
#include "program/shell/xgrid.h"

namespace page_test {

namespace {

// A number as a row shows it: "19.75", "0.0011".
std::string Show(long double value) {
  char text[64];
  // Six significant digits are kept, so 19.75 stays 19.75 but 1234567 comes out as 1.23457e+06.
  // The text is only for messages; Mismatch compares the numbers themselves.
  std::snprintf(text, sizeof text, "%.6Lg", value);
  return text;
}

// A text as a row shows it: quoted, carriage returns and line feeds written out.
std::string Quote(const std::string& text) {
  // Only the two line-end characters are rewritten, so a quote mark inside the text appears as it
  // stands.
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

std::string Join(const std::vector<std::string>& items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ", ") + Quote(items[i]);
  return out + "}";
}

std::string Join(const std::vector<int>& indexes) {
  std::string out = "{";
  for (std::size_t i = 0; i < indexes.size(); ++i) out += (i == 0 ? "" : ", ") + std::to_string(indexes[i]);
  return out + "}";
}

std::string Join(const std::vector<TDialogSeen>& dialogs) {
  if (dialogs.empty()) return "none";
  std::string out;
  for (const TDialogSeen& d : dialogs) out += "\n    " + d.Kind + " " + Quote(d.Caption) + " " + Quote(d.Text);
  return out;
}

// A field without a list gives an empty vector, the same as a field whose list has no items.
std::vector<std::string> ListItems(int field) {
  std::vector<std::string> items;
  if (TStringList* list = GetFieldLst(field))
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Strings(i));
  return items;
}

// Serves both the seeds of a row, before its first page is shown, and a kSeed step in the middle
// of one.
void Apply(const TFieldValue& v) {
  switch (v.Kind) {
    case TFieldValue::kNumber:
      SetFieldVal(v.Field, v.Number, false);
      break;
    case TFieldValue::kText:
      SetFieldStr(v.Field, v.Text, false);
      break;
    case TFieldValue::kCheck:
      if (v.Checked)
        SetFieldChecked(v.Field);
      else
        SetFieldUnchecked(v.Field);
      break;
    case TFieldValue::kList: {
      TStringList* list = NewStringList();
      for (const std::string& item : v.Items) StringListAdd(list, item);
      SetFieldLst(v.Field, list);
      // The field owns the list once it has accepted it. Reading the field back shows whether it
      // did: a different pointer means the list still belongs to this function and has to be
      // freed, while freeing an accepted list would leave the field pointing at dead memory.
      if (GetFieldLst(v.Field) != list) FreeStringList(list);  // the field holds another kind
      break;
    }
    case TFieldValue::kEmpty:
      ClearField(v.Field);
      break;
  }
}

// What the return holds where `expected` looks; empty when it matches.
std::string Mismatch(const TFieldValue& expected) {
  const int id = expected.Field;
  switch (expected.Kind) {
    case TFieldValue::kNumber: {
      const long double found = GetFieldVal(id, false);
      // Numbers match when they differ by less than half a thousandth: with 19.75 expected,
      // 19.7504 passes and 19.751 fails. Very small values need care, as 0.0011 and 0.0007 count
      // as equal.
      if (std::fabs(found - expected.Number) < 0.0005L) return "";
      return Show(found);
    }
    case TFieldValue::kText:
      return GetFieldStr(id) == expected.Text ? "" : Quote(GetFieldStr(id));
    case TFieldValue::kCheck:
      return FieldChecked(id) == expected.Checked ? "" : FieldChecked(id) ? "checked" : "not checked";
    case TFieldValue::kList:
      return ListItems(id) == expected.Items ? "" : Join(ListItems(id));
    case TFieldValue::kEmpty:
      return FieldEmpty(id) ? "" : "not empty (" + Quote(GetFieldText(id)) + ")";
  }
  return "";
}

// Tells when the page it watches is freed, so that a page made anew at the
// address of the one before still counts as another page.
class TPageWatch : public TComponent {
 public:
  using TComponent::TComponent;
  // Null until a page is noted, and again once that page is freed. The watch does not own the
  // page.
  TComponent* Page = nullptr;
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == Page) Page = nullptr;
  }
};

}  // namespace

// ------------------------------------------------------------------ rows

std::string TFieldValue::Describe() const {
  const std::string field = "field " + std::to_string(Field);
  switch (Kind) {
    case kNumber:
      return field + " = " + Show(Number);
    case kText:
      return field + " = " + Quote(Text);
    case kCheck:
      return field + (Checked ? " checked" : " not checked");
    case kList:
      return field + " = " + Join(Items);
    case kEmpty:
      return field + " empty";
  }
  return field;
}

TFieldValue Number(int field, long double value) {
  TFieldValue v;
  v.Field = field;
  v.Kind = TFieldValue::kNumber;
  v.Number = value;
  return v;
}

TFieldValue Text(int field, const std::string& text) {
  TFieldValue v;
  v.Field = field;
  v.Kind = TFieldValue::kText;
  v.Text = text;
  return v;
}

TFieldValue Checked(int field, bool checked) {
  TFieldValue v;
  v.Field = field;
  v.Kind = TFieldValue::kCheck;
  v.Checked = checked;
  return v;
}

TFieldValue List(int field, std::vector<std::string> items) {
  TFieldValue v;
  v.Field = field;
  v.Kind = TFieldValue::kList;
  v.Items = std::move(items);
  return v;
}

TFieldValue Empty(int field) {
  TFieldValue v;
  v.Field = field;
  v.Kind = TFieldValue::kEmpty;
  return v;
}

std::string TPageStep::Describe() const {
  switch (Kind) {
    case kShowIndex:
      return "show page " + std::to_string(Value);
    case kShowClass:
      return "show " + Text;
    case kType:
      return "type " + Quote(Text) + " into " + Control;
    case kTypeCell:
      return "type " + Quote(Text) + " into " + Control + " cell (" + std::to_string(X) + ", " + std::to_string(Y) +
             ")";
    case kPickCell:
      return "choose " + Quote(Text) + " from the list of " + Control + " cell (" + std::to_string(X) + ", " +
             std::to_string(Y) + ")";
    case kClick:
      return "click " + Control;
    case kPress: {
      std::string keys;
      if (Shift.Contains(ssCtrl)) keys += "Ctrl+";
      if (Shift.Contains(ssAlt)) keys += "Alt+";
      if (Shift.Contains(ssShift)) keys += "Shift+";
      // The key codes of digits and letters equal their characters, so these can be printed
      // directly. Ctrl with 'A' reads "press Ctrl+A", while the Enter key reads "press key 13".
      const bool letter = (Value >= '0' && Value <= '9') || (Value >= 'A' && Value <= 'Z');
      return "press " + keys + (letter ? std::string(1, static_cast<char>(Value)) : "key " + std::to_string(Value));
    }
    case kChoose:
      return "right-click " + Control + ", choose " + Quote(Text);
    case kNext:
      return "Next";
    case kPrev:
      return "Prev";
    case kYes:
      return "Yes";
    case kNo:
      return "No";
    case kAnswer:
      return "answer " + std::to_string(Value);
    case kAnswerText:
      return "answer " + Quote(Text);
    case kSeed:
      return "seed " + Field.Describe();
  }
  return "?";
}

namespace {

TPageStep Step(TPageStep::TKind kind) {
  TPageStep s;
  s.Kind = kind;
  return s;
}

}  // namespace

TPageStep ShowIndex(int pageIndex) {
  TPageStep s = Step(TPageStep::kShowIndex);
  s.Value = pageIndex;
  return s;
}

TPageStep ShowClass(const std::string& className) {
  TPageStep s = Step(TPageStep::kShowClass);
  s.Text = className;
  return s;
}

TPageStep Type(const std::string& control, const std::string& keys) {
  TPageStep s = Step(TPageStep::kType);
  s.Control = control;
  s.Text = keys;
  return s;
}

TPageStep TypeCell(const std::string& grid, int col, int row, const std::string& keys) {
  TPageStep s = Step(TPageStep::kTypeCell);
  s.Control = grid;
  s.X = col;
  s.Y = row;
  s.Text = keys;
  return s;
}

TPageStep PickCell(const std::string& grid, int col, int row, const std::string& entry) {
  // A pick needs the same grid, cell and text as typing does; here the text is the list entry
  // wanted, not keys to send.
  TPageStep s = TypeCell(grid, col, row, entry);
  s.Kind = TPageStep::kPickCell;
  return s;
}

TPageStep Click(const std::string& control) {
  TPageStep s = Step(TPageStep::kClick);
  s.Control = control;
  return s;
}

TPageStep Press(WORD key, TShiftState shift) {
  TPageStep s = Step(TPageStep::kPress);
  s.Value = key;
  s.Shift = shift;
  return s;
}

TPageStep Choose(const std::string& control, int x, int y, const std::string& item) {
  TPageStep s = Step(TPageStep::kChoose);
  s.Control = control;
  s.X = x;
  s.Y = y;
  s.Text = item;
  return s;
}

TPageStep Next() { return Step(TPageStep::kNext); }
TPageStep Prev() { return Step(TPageStep::kPrev); }
TPageStep Yes() { return Step(TPageStep::kYes); }
TPageStep No() { return Step(TPageStep::kNo); }

// Only queues a dialog result, so this step has to stand before the step that raises the dialog.
TPageStep Answer(int result) {
  TPageStep s = Step(TPageStep::kAnswer);
  s.Value = result;
  return s;
}

TPageStep AnswerText(const std::string& text) {
  TPageStep s = Step(TPageStep::kAnswerText);
  s.Text = text;
  return s;
}

TPageStep Seed(const TFieldValue& value) {
  TPageStep s = Step(TPageStep::kSeed);
  s.Field = value;
  return s;
}

// Works the pick list of the selected cell by keyboard, as a user would, and returns an empty text
// or the reason it failed. The keys go to whatever has the focus, so the caller must have clicked
// the cell first, as Do does.
std::string PickFromCellList(TXGrid* grid, const std::string& entry) {
  auto* editor = dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor());
  if (editor == nullptr || !editor->Visible()) return "the cell has no editor";
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  if (!editor->ListVisible()) return "the cell's pick list does not open";
  const TPopupListbox* list = editor->PickList();
  const TStrings* items = list->Items();
  int wanted = -1;
  // An exact match anywhere in the list wins over a beginning that matches earlier. With the
  // entries "10" and "1", asking for "1" takes the second; the prefix search alone would stop at
  // "10".
  for (int i = 0; i < items->Count() && wanted < 0; ++i)
    if (items->Strings(i) == entry) wanted = i;
  for (int i = 0; i < items->Count() && wanted < 0; ++i)
    if (items->Strings(i).starts_with(entry)) wanted = i;
  if (wanted < 0) {
    // Closes the list before giving up, so that it does not stay open and take the keys of later
    // steps.
    vcltest::Press(VK_ESCAPE);
    return "no entry of the cell's pick list begins with " + Quote(entry);
  }
  // Starting from the top, the Down key alone should reach the entry. The count of presses is
  // limited to the number of items, so the loop ends even if the selection stops moving.
  vcltest::Press(VK_HOME);
  for (int n = 0; n < items->Count() && list->ItemIndex() != wanted; ++n) vcltest::Press(VK_DOWN);
  if (list->ItemIndex() != wanted) {
    vcltest::Press(VK_ESCAPE);
    return "the arrow keys do not reach " + Quote(items->Strings(wanted));
  }
  vcltest::Press(VK_RETURN);
  return editor->ListVisible() ? "Enter leaves the pick list open" : "";
}

// --------------------------------------------------------------- fixture

namespace {
// A static inside a function is built on first use, so AddPageStateReset can be called while other
// source files are still initialising their own globals.
std::vector<void (*)()>& PageStateResets() {
  static std::vector<void (*)()> resets;
  return resets;
}
void ResetPageState() {
  for (void (*reset)() : PageStateResets()) reset();
}
}  // namespace

// Resets run in the order they were added and are not removed, so one added twice runs twice.
void AddPageStateReset(void (*reset)()) { PageStateResets().push_back(reset); }

PageTest::PageTest(std::vector<TRegistration> registrations) : registrations_(std::move(registrations)) {}

void PageTest::SetUp() {
  MainFormTest::SetUp();
  RegisterPageDispatchTable();
  // Making a library's registration calls again only registers the same
  // classes and resources over themselves.
  for (const TRegistration& r : registrations_) r();
  // Classes and resources are registered by now, so a page shown from here on finds its own class.
  // The frame pointer is read only after the start.
  Start();
  frame = FrameWnd;
  // Created without an owner, so TearDown has to free it.
  watch_ = new TPageWatch(nullptr);
}

void PageTest::TearDown() {
  if (watch_ != nullptr) watch_->Free();
  watch_ = nullptr;
  ResetPageState();
  MainFormTest::TearDown();
}

void PageTest::StartOver() {
  // The page shown goes without its check and without being stored, as
  // when the main window starts a new return.
  if (PageShown) frame->DropPage();
  // A kind of 0 stands for no open worksheet. A row that ended inside one would otherwise leave
  // its kind and its panel to the next row.
  if (OpenWorksheetKind != 0) {
    OpenWorksheetKind = 0;
    frame->ActionPanel->Hide();
  }
  ResetNavigationState();
  // The store is emptied before the defaults are set, or they would be wiped again. Check applies
  // the seeds of a row after this, so a seed can replace a default.
  ClearFieldStore();
  SetNewReturnDefaults();
  FrameLinks.ReturnReplaced();
  ReturnModified = false;
  ResetPageState();
  frame->GoingBack = false;
  // The start page is recorded in the history as a page reached by a jump
  // is, so that Prev leads back to it.
  frame->RecordHistory = true;
  // No page has section or step -1, so neither value can match the first page the row shows.
  frame->ShownSection = -1;
  frame->ShownStep = -1;
  // The pages' scratch state starts as with a frame just made.
  FrameLinks.FrameCreated();
  // Cleared this late so that dialogs raised by the resets above are not counted against the row.
  TDialogScript::Clear();
  path_.clear();
  // With no page noted, the first page of the row enters the path even if the previous row ended
  // on the same one.
  static_cast<TPageWatch*>(watch_)->Page = nullptr;
}

// Adds to the path once for each new page object, not for each step: showing 501, typing there and
// pressing Next to reach 502 gives {501, 502}. Do calls this after a step has settled, so when one
// step passes through several pages only the last is noted.
void PageTest::NotePageShown() {
  auto* watch = static_cast<TPageWatch*>(watch_);
  if (!PageShown || CurPage == nullptr || watch->Page == CurPage) return;
  if (watch->Page != nullptr) watch->Page->RemoveFreeNotification(watch);
  watch->Page = CurPage;
  // Asks to be told when this page is freed; otherwise the watch would keep a stale address and
  // could take a new page there for the old one.
  CurPage->FreeNotification(watch);
  path_.push_back(CurPageIndex);
}

std::string PageTest::Do(const TPageStep& step) {
  // A control by its form name: of the page shown, else of the frame, else
  // of the main window.
  auto find = [&](const std::string& name) -> TControl* {
    for (TComponent* root :
         {static_cast<TComponent*>(CurPage), static_cast<TComponent*>(frame), static_cast<TComponent*>(MainForm)})
      if (root != nullptr)
        if (auto* c = dynamic_cast<TControl*>(vcltest::FindByName(name, root))) return c;
    return nullptr;
  };
  auto jump = [&](int pageIndex) {
    // A page index is the section times 100 plus the step, so 501 is section 5, step 1. Both must
    // be set before ShowPage is called.
    CurSection = pageIndex / 100;
    CurStep = pageIndex % 100;
    frame->ShowPage();
  };
  auto press = [&](TBitBtn* button, const char* name) -> std::string {
    // A hidden or disabled button is reported, not clicked, since a user could not press it
    // either.
    if (!button->Visible()) return std::string("the frame's ") + name + " button is hidden";
    if (!button->Enabled()) return std::string("the frame's ") + name + " button is disabled";
    vcltest::Click(button);
    return "";
  };

  std::string problem;
  try {
    TControl* control = nullptr;
    // Steps such as Next or Answer name no control and skip the search; a name that is not found
    // ends the step here.
    if (!step.Control.empty()) {
      control = find(step.Control);
      if (control == nullptr) return "no control " + step.Control;
    }
    switch (step.Kind) {
      case TPageStep::kShowIndex:
        jump(step.Value);
        break;
      case TPageStep::kShowClass: {
        // The first table entry with the class name wins, so a class that stands at several
        // indexes needs ShowIndex to reach the others.
        int index = -1;
        for (const TPageDispatchEntry& e : PageDispatchTable())
          if (step.Text == e.ClassName) {
            index = e.PageIndex;
            break;
          }
        if (index < 0) return "no page index shows the class " + step.Text;
        jump(index);
        break;
      }
      case TPageStep::kType: {
        auto* edit = dynamic_cast<TWinControl*>(control);
        // Asked before SetFocus, which raises an error for a control that cannot take the focus.
        // The keys then go to the focused control, so typing must come second.
        if (edit == nullptr || !edit->CanFocus()) return step.Control + " cannot take the focus";
        edit->SetFocus();
        vcltest::Type(step.Text);
        break;
      }
      case TPageStep::kTypeCell: {
        auto* grid = dynamic_cast<TCustomGrid*>(control);
        if (grid == nullptr) return step.Control + " is no grid";
        if (!grid->CanFocus()) return step.Control + " cannot take the focus";
        // The click selects the cell, so that the keys typed next go into it.
        vcltest::ClickCell(grid, step.X, step.Y);
        vcltest::Type(step.Text);
        break;
      }
      case TPageStep::kPickCell: {
        auto* grid = dynamic_cast<TXGrid*>(control);
        if (grid == nullptr) return step.Control + " is no table grid";
        if (!grid->CanFocus()) return step.Control + " cannot take the focus";
        vcltest::ClickCell(grid, step.X, step.Y);
        problem = PickFromCellList(grid, step.Text);
        break;
      }
      case TPageStep::kClick:
        if (!control->Visible() || !control->Enabled()) return step.Control + " is hidden or disabled";
        vcltest::Click(control);
        break;
      case TPageStep::kPress:
        vcltest::Press(static_cast<WORD>(step.Value), step.Shift);
        break;
      case TPageStep::kChoose:
        if (!control->Visible() || !control->Enabled()) return step.Control + " is hidden or disabled";
        // The menu choice is queued before the right-click because the menu opens and waits for
        // its answer within that click.
        vcltest::ChoosePopupItem(step.Text);
        vcltest::RightClickAt(control, step.X, step.Y);
        break;
      case TPageStep::kNext:
        problem = press(frame->BtnNext, "Next");
        break;
      case TPageStep::kPrev:
        problem = press(frame->BtnPrev, "Prev");
        break;
      case TPageStep::kYes:
        problem = press(frame->BtnYes, "Yes");
        break;
      case TPageStep::kNo:
        problem = press(frame->BtnNo, "No");
        break;
      case TPageStep::kAnswer:
        TDialogScript::Answer(step.Value);
        break;
      case TPageStep::kAnswerText:
        TDialogScript::AnswerText(step.Text);
        break;
      case TPageStep::kSeed:
        Apply(step.Field);
        break;
    }
    if (!problem.empty()) return problem;
    // Pages may post a change of page instead of making it at once, as PostShowPage does. Handling
    // the waiting messages here lets that change happen before the page is noted and before the
    // next step looks for its controls.
    Application->ProcessMessages();
  } catch (const std::exception& e) {
    // An exception becomes the problem text of this step, so the failure names the row and step
    // where it arose.
    return e.what();
  }
  NotePageShown();
  return "";
}

std::vector<std::string> PageTest::Check(const TPageCase& row) {
  std::vector<std::string> problems;
  auto fail = [&](const std::string& text) { problems.push_back("row \"" + row.Name + "\": " + text); };
  StartOver();
  for (const TFieldValue& seed : row.Seeds) Apply(seed);

  bool done = true;
  // Only a step that shows a page can start a row; anything else would act before there is a page
  // to act on.
  if (row.Start.Kind != TPageStep::kShowIndex && row.Start.Kind != TPageStep::kShowClass) {
    fail("the start is no page (" + row.Start.Describe() + ")");
    done = false;
  } else if (const std::string p = Do(row.Start); !p.empty()) {
    fail("start (" + row.Start.Describe() + "): " + p);
    done = false;
  }
  for (std::size_t i = 0; done && i < row.Steps.size(); ++i) {
    if (const std::string p = Do(row.Steps[i]); !p.empty()) {
      // Steps are counted from 1 in the message, and clearing the flag stops the loop, as later
      // steps depend on this one.
      fail("step " + std::to_string(i + 1) + " (" + row.Steps[i].Describe() + "): " + p);
      done = false;
    }
  }
  // After a step that could not be done, what follows would only repeat it.
  if (done) {
    // The expected path includes the start page and must match in order and length.
    if (path_ != row.Path) fail("pages shown " + Join(path_) + ", expected " + Join(row.Path));
    for (const TFieldValue& f : row.Fields)
      if (const std::string found = Mismatch(f); !found.empty()) fail(f.Describe() + " expected, found " + found);
    // The dialogs are compared as a whole list, so an extra, missing or reordered one fails the
    // row.
    if (const std::vector<TDialogSeen> seen = Dialogs(); seen != row.Messages)
      fail("dialogs shown:" + Join(seen) + "\n  expected:" + Join(row.Messages));
    // An answer left over means that a dialog the row counted on did not appear.
    if (TDialogScript::Pending() != 0) fail(std::to_string(TDialogScript::Pending()) + " answers left unused");
  }
  // Drops answers that were not used, so that they cannot reply to a dialog after this row.
  TDialogScript::Clear();
  return problems;
}

void PageTest::Run(const TPageCase& row) {
  // These failures do not stop the test, so all problems of a row are listed and the rows after it
  // still run.
  for (const std::string& problem : Check(row)) ADD_FAILURE() << problem;
}

// Gives -1 when no page is shown, which no real page index equals.
int PageTest::Shown() const { return PageShown ? CurPageIndex : -1; }

std::string PageTest::ClassShown() const {
  return PageShown && CurPage != nullptr ? std::string(CurPage->ClassName()) : std::string();
}

std::vector<TDialogSeen> PageTest::Dialogs() {
  std::vector<TDialogSeen> seen;
  // Popup menus are recorded in the same transcript. They are left out so that a row using Choose
  // need not list the menu among its messages.
  for (const TDialogRecord& r : TDialogScript::Transcript())
    if (r.Kind != "Popup") seen.push_back({r.Kind, r.Caption, r.Text});
  return seen;
}

int PageTest::Beeps() { return TDialogScript::Beeps(); }

}  // namespace page_test
