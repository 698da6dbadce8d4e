/*
 * Drives forms from a test the way a user would and reports what they show. Components are found
 * by walking down from a root, mouse input is mostly posted as window messages, and answers to
 * popups and dialogs are handed to the shared TDialogScript, so a test gives them before the
 * action that opens the box. Post pumps the message queue before it returns, so a test can look at
 * the outcome straight after the call. BoxRecord works differently: it swaps the dialog host for a
 * moment to capture a box's description.
 */
#include "platform/vcl/testing/vcl_testing.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/win32/win32.h"

namespace vcltest {

namespace {

// Searches depth first: a component is tested before what it owns, and its whole subtree before
// its next sibling. The root itself is not tested and must not be null.
TComponent* FindIn(TComponent* root, const std::function<bool(TComponent*)>& match) {
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    if (match(c)) return c;
    if (TComponent* found = FindIn(c, match)) return found;
  }
  return nullptr;
}

std::vector<TComponent*> Roots(TComponent* root) {
  if (root != nullptr) return {root};
  std::vector<TComponent*> roots;
  for (int i = 0; i < Screen->FormCount(); ++i) roots.push_back(Screen->Forms(i));
  // Application comes last, so a match on or below a form of the screen wins over one that only
  // Application owns.
  roots.push_back(Application);
  return roots;
}

// Packs y into the high and x into the low 16 bits: (10, 5) gives 5 * 65536 + 10 = 327690. The
// masks keep a negative x from spilling into the half of y.
LPARAM Point(int x, int y) { return static_cast<LPARAM>(((y & 0xFFFF) << 16) | (x & 0xFFFF)); }

// The windowed control that takes a mouse message for a point of `control`.
TWinControl* Target(TControl* control, int& x, int& y) {
  TControl* t = control;
  // A control without a window cannot receive messages, so the point moves into its parent's
  // coordinates until a window is reached. With a label at (30, 20) in a panel, point (5, 5)
  // becomes (35, 25) of the panel.
  while (dynamic_cast<TWinControl*>(t) == nullptr) {
    if (t->Parent() == nullptr) throw EInvalidOperation("Control '" + control->Name() + "' has no parent window");
    x += t->Left();
    y += t->Top();
    t = t->Parent();
  }
  return static_cast<TWinControl*>(t);
}

void Post(TControl* control, int x, int y, std::initializer_list<std::pair<UINT, WPARAM>> messages) {
  TWinControl* target = Target(control, x, y);
  // The whole sequence is queued before any of it is handled, so a message loop started by a
  // button-down handler finds the matching button-up already waiting.
  for (const auto& [msg, w] : messages) PostMessage(target->Handle(), msg, w, Point(x, y));
  Application->ProcessMessages();
}

}  // namespace

TComponent* FindByName(const std::string& name, TComponent* root) {
  const std::size_t dot = name.find('.');
  // A path is resolved one part at a time: "Main.Panel.Edit" finds Main, then looks for
  // "Panel.Edit" below it. Each part may lie at any depth below the one before. Only the first
  // match of a part is followed, so a miss further down gives null.
  if (dot != std::string::npos) {
    TComponent* first = FindByName(name.substr(0, dot), root);
    return first == nullptr ? nullptr : FindByName(name.substr(dot + 1), first);
  }
  for (TComponent* r : Roots(root)) {
    // Roots are candidates themselves only when the caller gave none; a given root is just where
    // the search starts.
    if (root == nullptr && SameText(r->Name(), name)) return r;
    if (TComponent* found = FindIn(r, [&](TComponent* c) { return SameText(c->Name(), name); })) return found;
  }
  return nullptr;
}

// Unlike FindByName, this does not compare the roots' own Tags.
TComponent* FindByTag(int tag, TComponent* root) {
  for (TComponent* r : Roots(root))
    if (TComponent* found = FindIn(r, [&](TComponent* c) { return c->Tag == tag; })) return found;
  return nullptr;
}

void Click(TControl* control) { SimulateClick(control); }

void ClickAt(TControl* control, int x, int y) { Post(control, x, y, {{WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 0}}); }

void RightClickAt(TControl* control, int x, int y) { Post(control, x, y, {{WM_RBUTTONDOWN, 2}, {WM_RBUTTONUP, 0}}); }

void DoubleClick(TControl* control) {
  const int x = control->Width() / 2;
  const int y = control->Height() / 2;
  // Windows reports the second press of a double click as WM_LBUTTONDBLCLK in place of another
  // button-down, hence the four messages.
  Post(control, x, y, {{WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDBLCLK, 1}, {WM_LBUTTONUP, 0}});
}

void MoveMouse(TControl* control, int x, int y) { Post(control, x, y, {{WM_MOUSEMOVE, 0}}); }

// A cell out of view is brought into it as a user brings it: by clicks on
// the arrows of the grid's scroll bars, which must show. The click lands in
// the middle of what shows of the cell.
RECT RectIn(const TControl* control, const TControl* ancestor) {
  RECT r{0, 0, control->Width(), control->Height()};
  // Adds the offset of the control and of each parent below `ancestor`, whose own position stays
  // out. An 80 by 25 control at (10, 20) in a panel at (5, 5) of the form gives (15, 25, 95, 50)
  // for the form.
  for (const TControl* c = control; c != nullptr && c != ancestor; c = c->Parent()) {
    r.left += c->Left();
    r.right += c->Left();
    r.top += c->Top();
    r.bottom += c->Top();
  }
  return r;
}

void ClickCell(TCustomGrid* grid, int col, int row) {
  if (col < 0 || row < 0 || col >= grid->ColCount() || row >= grid->RowCount())
    throw EInvalidOperation("The grid has no such cell");
  // Each pass measures afresh, because the click before may have scrolled the grid, and then
  // clicks either the cell or one arrow. The bound makes a grid that does not scroll end in the
  // exception: 5 columns and 20 rows allow 26 passes.
  for (int clicks = 0; clicks <= grid->ColCount() + grid->RowCount(); ++clicks) {
    const int cw = grid->ClientWidth();
    const int ch = grid->ClientHeight();
    const RECT r = grid->CellRect(col, row);
    if (r.right > r.left) {
      // The far edges are cut to the client area: a cell from 90 to 150 in a client width of 120
      // is clicked at 105.
      Post(grid, (r.left + std::min<int>(r.right, cw)) / 2, (r.top + std::min<int>(r.bottom, ch)) / 2,
           {{WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 0}});
      return;
    }
    // The column (row) out of view, measured in a row (column) that shows.
    const int shownRow = grid->FixedRows() > 0 ? 0 : grid->TopRow();
    // Fixed cells stay in view while the rest scrolls; without them the first scrolled column
    // serves. An empty rectangle in that column can then only be due to the row.
    const int shownCol = grid->FixedCols() > 0 ? 0 : grid->LeftCol();
    const RECT across = grid->CellRect(col, shownRow);
    const bool horizontal = across.right <= across.left;
    // A cell before the first scrolled one needs the left or up arrow, any other the right or down
    // arrow. Columns are brought into view before rows.
    const bool back = horizontal ? col < grid->LeftCol() : row < grid->TopRow();
    const RECT down = grid->CellRect(shownCol, row);
    if (!horizontal && down.right > down.left) break;  // neither way: nothing to scroll
    const int bar = horizontal ? grid->Height() - ch : grid->Width() - cw;
    if (bar <= 0) throw EInvalidOperation("The cell is not in view, and no scroll bar brings it");
    // The arrows sit at the ends of the bar, just outside the client area. For a grid of 200 by
    // 100 with a client area of 184 by 84, the bar is 16 thick, the down arrow is clicked at (192,
    // 76) and the up arrow at (192, 8).
    const int x = horizontal ? (back ? bar / 2 : cw - bar / 2) : cw + bar / 2;
    const int y = horizontal ? ch + bar / 2 : (back ? bar / 2 : ch - bar / 2);
    Post(grid, x, y, {{WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 0}});
  }
  throw EInvalidOperation("The cell is not in view");
}

void Type(const std::string& text) { SimulateTyping(text); }
void Press(WORD key, TShiftState shift) { SimulateKey(key, shift); }
TWinControl* Focused() { return FocusedWindow(); }

void ChoosePopupItem(const std::string& captionOrName) {
  // Only the last part of a caption path names the item, so "File|-" is refused as "-" is, before
  // the script gets an answer.
  const std::size_t bar = captionOrName.rfind('|');
  const std::string last = bar == std::string::npos ? captionOrName : captionOrName.substr(bar + 1);
  if (last == "-") throw EDialogScriptError("A separator of a popup menu cannot be chosen");
  TDialogScript::AnswerText(captionOrName);
}
void ChooseNoPopupItem() { TDialogScript::AnswerCancel(); }
void AnswerNextDialog(int result) { TDialogScript::Answer(result); }
void AnswerNextInput(const std::string& text) { TDialogScript::AnswerText(text); }

std::vector<std::string> Transcript() {
  std::vector<std::string> lines;
  for (const auto& r : TDialogScript::Transcript())
    lines.push_back(r.Kind + "|" + r.Caption + "|" + r.Text + "|" + r.Answer);
  return lines;
}

namespace {

// A button's name by the ID or modal result it gives.
std::string ButtonOf(int result) {
  const std::string name = DialogButtonName(result);
  if (!name.empty()) return name;
  const std::string number = std::to_string(result);
  // The parentheses keep a result without a name, such as "(42)", from equalling any button's
  // name.
  return "(" + number + ")";
}

// Answers every dialog with its default button, keeping its record.
class RecordingHost : public TDialogHost {
 public:
  // Installed for exactly its own lifetime, the host puts back the one it replaced, so nested
  // hosts must end in reverse order. A copy would put it back a second time, hence no copying.
  RecordingHost() : previous_(SetDialogHost(this)) {}
  ~RecordingHost() override { SetDialogHost(previous_); }
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;
  TDialogRecord record;
  int Ask(TDialogRecord& r) override {
    // Copied before the answer is filled in; when several dialogs are asked, the last one stays.
    record = r;
    r.Answer = r.DefaultButton;
    // The IDs from IDOK (1) to IDNO (7) cover the standard buttons, so a default of "Retry" is
    // answered with IDRETRY. A default that matches none falls back to IDOK.
    for (int id = IDOK; id <= IDNO; ++id)
      if (ButtonOf(id) == r.DefaultButton) return id;
    return IDOK;
  }
  void Beeped() override {}
  // A modal form would wait for a user, so it is cancelled as soon as it shows, and again when
  // idle.
  void ModalShown(TCustomForm* form) override { form->ModalResult = mrCancel; }
  void ModalIdle(TCustomForm* form) override { form->ModalResult = mrCancel; }

 private:
  TDialogHost* previous_;
};

TBoxKind MessageBoxKind(const std::string& name, UINT flags) {
  return {"MessageBox " + name,
          [flags] { return ButtonOf(ShowMessageBox("Go on with the return?", "Warning", flags)); }};
}

TBoxKind MessageDlgKind(const std::string& name, TMsgDlgButtons buttons) {
  return {"MessageDlg " + name,
          [buttons] { return ButtonOf(MessageDlg("Go on with the return?", mtConfirmation, buttons, 0)); }};
}

}  // namespace

const std::vector<TBoxKind>& BoxKinds() {
  // Built once, at the first call. The key test walks this list and its own table by index, so a
  // new kind goes into both at the same place.
  static const std::vector<TBoxKind> kinds = {
      MessageDlgKind("OK", TMsgDlgButtons{mbOK}),
      MessageDlgKind("Yes", TMsgDlgButtons{mbYes}),
      MessageDlgKind("Yes No", TMsgDlgButtons{mbYes, mbNo}),
      MessageDlgKind("Yes No Cancel", mbYesNoCancel),
      MessageDlgKind("OK Cancel", mbOKCancel),
      MessageDlgKind("Abort Retry Ignore", mbAbortRetryIgnore),
      {"ShowMessage",
       [] {
         // ShowMessage gives no button back, so the name is fixed here, as for the error box.
         ShowMessage("The return has been saved.");
         return std::string("OK");
       }},
      {"the error box",
       [] {
         Exception e("The amount is not valid");
         Application->ShowException(e);
         return std::string("OK");
       }},
      MessageBoxKind("MB_OK", MB_OK),
      MessageBoxKind("MB_OKCANCEL", MB_OKCANCEL),
      MessageBoxKind("MB_OKCANCEL | MB_DEFBUTTON2", MB_OKCANCEL | MB_DEFBUTTON2),
      MessageBoxKind("MB_YESNO", MB_YESNO),
      MessageBoxKind("MB_YESNO | MB_DEFBUTTON2", MB_YESNO | MB_DEFBUTTON2),
      MessageBoxKind("MB_YESNOCANCEL", MB_YESNOCANCEL),
      MessageBoxKind("MB_YESNOCANCEL | MB_DEFBUTTON2", MB_YESNOCANCEL | MB_DEFBUTTON2),
      MessageBoxKind("MB_RETRYCANCEL", MB_RETRYCANCEL),
      MessageBoxKind("MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE),
      {"InputQuery",
       [] {
         std::string value = "Smith";
         return std::string(InputQuery("Name", "The name of the return:", value) ? "OK" : "Cancel");
       }},
      {"the printer choice",
       [] {
         TPrinterSetupDialog dialog(nullptr);
         return std::string(dialog.Execute() ? "OK" : "Cancel");
       }},
  };
  return kinds;
}

TDialogRecord BoxRecord(const std::function<void()>& show) {
  // The host's destructor restores the previous one even when `show` throws. If `show` asks
  // nothing, the record comes back as it was constructed.
  RecordingHost host;
  show();
  return host.record;
}

std::string BoxKindKey(const TDialogRecord& record) {
  // Boxes whose keys work alike share a key: MessageDlg and MessageBox with OK and Cancel both
  // give "OK Cancel/OK". The input box has the same buttons and default, so its suffix sets it
  // apart.
  std::string key;
  for (const std::string& b : record.Buttons) key += (key.empty() ? "" : " ") + b;
  key += "/" + record.DefaultButton;
  if (record.Kind == "InputQuery") key += " input";
  if (record.Kind == "PrinterSetup") key += " choice";
  return key;
}

std::unique_ptr<TBitmap> Render(TControl* control) { return PaintControlImage(control); }

void RenderToFile(TControl* control, const std::string& fileName) { Render(control)->SaveToFile(fileName); }

double PixelDifference(TBitmap* a, TBitmap* b, int tolerance) {
  if (a->Width() != b->Width() || a->Height() != b->Height()) return 1.0;
  long long differing = 0;
  for (int y = 0; y < a->Height(); ++y) {
    for (int x = 0; x < a->Width(); ++x) {
      const TColor p = a->Canvas()->Pixel(x, y);
      const TColor q = b->Canvas()->Pixel(x, y);
      // A channel that differs by exactly the tolerance still counts as equal, and a pixel counts
      // once however many channels differ.
      if (std::abs(GetRValue(p) - GetRValue(q)) > tolerance || std::abs(GetGValue(p) - GetGValue(q)) > tolerance ||
          std::abs(GetBValue(p) - GetBValue(q)) > tolerance)
        ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a->Width()) * a->Height());
}

}  // namespace vcltest
