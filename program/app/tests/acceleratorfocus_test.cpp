// A button pressed by its letter (Alt and the letter its caption
// underlines) from an edit leaves the keyboard in the edit once its action
// is done, unless the action moved it: after a box it opened is answered
// (Cancel, No, OK) the keys go on into the edit, not to the button. Every
// such button of every page and of the frame, pressed from an edit of the
// page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/returnfile.h"
#include "program/shell/childform.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"

namespace every_page::acceleratorfocus_test {

namespace {

// The letter a caption underlines; 0 when none.
char AccelOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

bool ShowsAndWorks(const TControl* c) {
  for (; c != nullptr; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

// The buttons that a letter presses on the page shown: the page's and the
// frame's, by their names.
std::vector<std::string> LetterButtons(TComponent* owner) {
  std::vector<std::string> names;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* b = dynamic_cast<TButton*>(owner->Components(i));
    if (b != nullptr && !b->Name().empty() && AccelOf(b->Caption()) != 0 && ShowsAndWorks(b))
      names.push_back(b->Name());
  }
  return names;
}

// The first edit of the page that takes the focus.
TCustomEdit* FirstEdit(TComponent* page) {
  for (int i = 0; i < page->ComponentCount(); ++i)
    if (auto* e = dynamic_cast<TCustomEdit*>(page->Components(i)); e != nullptr && e->CanFocus() && !e->ReadOnly)
      return e;
  return nullptr;
}

class AcceleratorFocus : public EveryPage {
 protected:
  bool ShowAnew(int pageIndex) {
    page_test::TPageCase row;
    row.Name = std::to_string(pageIndex);
    row.Start = page_test::ShowIndex(pageIndex);
    (void)Check(row);
    return PageShown && CurPage != nullptr;
  }
};

TEST_F(AcceleratorFocus, AButtonPressedByItsLetterLeavesTheKeyboardInTheEdit) {
  // A box that nobody answers takes its Cancel, No or OK, as a user's Escape.
  TDialogScript::SetFailureHandler([](const std::string&) {});
  std::vector<std::string> faults;
  int pressed = 0;
  int boxes = 0;
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    if (!ShowAnew(e.PageIndex) || FirstEdit(CurPage) == nullptr) continue;
    std::vector<std::pair<bool, std::string>> buttons;  // (on the page, name)
    for (const std::string& name : LetterButtons(CurPage)) buttons.push_back({true, name});
    for (const std::string& name : LetterButtons(frame)) buttons.push_back({false, name});
    for (const auto& [on_page, name] : buttons) {
      if (!ShowAnew(e.PageIndex)) break;
      TChildForm* page = CurPage;
      auto* button =
          dynamic_cast<TButton*>(vcltest::FindByName(name, on_page ? static_cast<TComponent*>(page) : frame));
      TCustomEdit* edit = FirstEdit(page);
      if (button == nullptr || edit == nullptr || !ShowsAndWorks(button)) continue;
      edit->SetFocus();
      if (!edit->Focused()) continue;
      // A return that was named and changed: closing asks whether to save it.
      ReturnFileName = "SMITH.TAX";
      ReturnModified = true;
      const std::size_t shown_before = TDialogScript::Shown().size();
      const HWND button_handle = button->Handle();
      const char letter = AccelOf(button->Caption());
      const std::string edit_name = edit->Name();
      const HWND edit_handle = edit->Handle();
      vcltest::Press(static_cast<WORD>(letter), TShiftState{ssAlt});
      Application->ProcessMessages();
      ++pressed;
      // A window the press opened (the help window) is closed as the user
      // closes it, and the keyboard goes back to the interview, as the
      // display gives it back.
      bool boxed = TDialogScript::Shown().size() > shown_before;
      for (int i = Screen->FormCount() - 1; i >= 0; --i) {
        TCustomForm* f = Screen->Forms(i);
        if (f == MainForm || f == frame || f->Parent() != nullptr || !f->Showing()) continue;
        boxed = true;
        f->Close();
      }
      Application->ProcessMessages();
      if (PageShown && CurPage == page && !frame->Active()) frame->Activate();
      boxes += boxed ? 1 : 0;
      // The button and the edit are still there, and the button has the
      // keyboard: its action did not move it, and it kept it from the edit.
      // (A page left for another takes the edit with it.)
      if (FindControl(button_handle) == button && FindControl(edit_handle) == edit && frame->Active() &&
          frame->FocusedControl() == button)
        faults.push_back(std::to_string(e.PageIndex) + " " + name + " (Alt+" + letter + ")" +
                         (boxed ? ", after a box," : "") + " keeps the keyboard from " + edit_name);
    }
  }
  TDialogScript::SetFailureHandler(nullptr);
  TDialogScript::Clear();
  ReturnFileName.clear();
  ReturnModified = false;
  for (const std::string& f : faults) ADD_FAILURE() << f;
  EXPECT_GT(pressed, 100);
  EXPECT_GT(boxes, 0);
}

}  // namespace

}  // namespace every_page::acceleratorfocus_test
