// Who has the keyboard, at the display: it comes back when the window
// manager focuses no window, after a modal form the control that had the
// focus types again, and the main window passes it back to the pane laid
// over it.
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/fltk/tests/fltk_mirror_testing.h"
#include "platform/vcl/vcl.h"

namespace fltk_mirror_test {

namespace {

// The user clicks into the edit and types; the window manager, acting late
// on something earlier, focuses no window: the keyboard comes back to the
// edit, and the letters typed next land there.
TEST_F(FltkMirror, TheKeyboardComesBackWhenTheWindowManagerFocusesNoWindow) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "a"; }));
  vclxinput::FocusNoWindow();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(w); })) << "nothing asks for the keyboard back";
  vclxinput::Type("b");
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ab"; })) << edit->Text();
}

// The user works in the form; another program's new window takes the
// keyboard before the window manager lists it among the windows it
// manages: the keyboard is the other program's, and the program does not
// ask for it back.
TEST_F(FltkMirror, AnotherProgramsNewWindowKeepsTheKeyboardItTookBeforeTheManagerListedIt) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  vclxinput::OtherProgramWindow other(true);
  ASSERT_TRUE(other.Ready());
  ASSERT_TRUE(PumpUntil([&] { return !vclxinput::HasFocus(w); }));
  vclxinput::Settle();  // (what the program made of it)
  EXPECT_FALSE(vclfltk::ReturningKeyboard()) << "the program asks for the keyboard back";
  EXPECT_FALSE(vclxinput::HasFocus(w));
}

TEST_F(FltkMirror, AfterAModalFormTheControlThatHadTheFocusTypesAgainAndThePaneStaysAbove) {
  // A main window with a tool button, and a pane laid over its client area
  // that stays on top and holds the edit being typed into, as the program's
  // interview lies over its main window.
  Application->SetMainForm(form);
  auto* tool = new TSpeedButton(form);
  tool->SetParent(form);
  tool->SetBounds(250, 5, 60, 22);
  tool->SetCaption("About");
  TEdit* field = nullptr;
  TForm* pane = PaneOver(110, field);
  TForm* about = CreateNew<TForm>(form);
  about->SetCaption("About");
  about->SetBorderStyle(bsDialog);
  about->SetBounds(120, 90, 240, 130);
  auto* ok = new TButton(about);
  ok->SetParent(about);
  ok->SetBounds(80, 50, 75, 25);
  ok->SetCaption("OK");
  ok->Default = true;
  ok->ModalResult = mrOk;
  ok->TabStop = true;
  TModalResult result = mrNone;
  tool->OnClick = TNotifyEvent([&](TObject*) { result = about->ShowModal(); });

  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  pane->Show();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(vclfltk::WindowOf(pane)); }));
  Fl_Window* pw = vclfltk::WindowOf(pane);
  auto pane_above = [&] {
    vclxinput::Flush();
    return vclxinput::IsAbove(pw, w);
  };
  vclxinput::Click(pw, field->Left() + 20, field->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return pane->Active() && pane->FocusedControl() == field && vclxinput::HasFocus(pw); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return field->Text() == "a"; }));

  // The tool button opens the modal form, above the pane and the main
  // window, in a frame with its caption bar (the window manager's, else
  // the mirror's own); Enter closes it.
  bool modal_above = false;
  long caption_colour = -1;
  const auto caption_bar = [&] {
    const int edge = (about->Width() - about->ClientWidth()) / 2;
    return vclxinput::ScreenColour(about->Left() + about->Width() - 2 * edge - 4, about->Top() + edge + 2);
  };
  vclxinput::Script script;
  script.Step(
      "the modal form",
      [&] {
        // (The mirror's own caption bar is drawn a moment after the form shows.)
        Fl_Window* m = vclfltk::WindowOf(about);
        return m != nullptr && vclxinput::Settled(m) && vclxinput::HasFocus(m) &&
               (vclfltk_internal::WindowManagerRunning() || caption_bar() == 0x000080);
      },
      [&] {
        Fl_Window* m = vclfltk::WindowOf(about);
        vclxinput::Flush();
        modal_above = vclxinput::IsAbove(m, pw) && vclxinput::IsAbove(m, w);
        caption_colour = caption_bar();
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Click(w, tool->Left() + 10, tool->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return result != mrNone; })) << script.Waiting();
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(modal_above);
  if (!vclfltk_internal::WindowManagerRunning()) {
    EXPECT_EQ(caption_colour, 0x000080) << std::hex << caption_colour;
  }

  // The pane has the keyboard again, its edit types, and the pane lies above
  // the main window.
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(pw) && pane->Active(); }));
  vclxinput::Type("b");
  EXPECT_TRUE(PumpUntil([&] { return field->Text() == "ab"; })) << field->Text();
  EXPECT_TRUE(PumpUntil(pane_above));
}

// A main window whose tool bar takes no keys, with a pane laid over its
// client area that holds the edit being typed into: when the main window
// gets the keyboard (a click on a greyed tool button, the window system's
// choice of the main window), the edit types on at once.
TEST_F(FltkMirror, TheMainWindowPassesTheKeyboardBackToThePaneLaidOverIt) {
  Application->SetMainForm(form);
  edit->SetVisible(false);
  button->SetVisible(false);
  auto* greyed = new TSpeedButton(form);
  greyed->SetParent(form);
  greyed->SetBounds(250, 5, 60, 22);
  greyed->SetCaption("Save");
  greyed->SetEnabled(false);
  bool clicked = false;
  greyed->OnClick = TNotifyEvent([&](TObject*) { clicked = true; });
  TEdit* field = nullptr;
  TForm* pane = PaneOver(40, field);
  auto* other = new TEdit(pane);
  other->SetParent(pane);
  other->SetBounds(10, 50, 150, 24);
  other->TabStop = true;

  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  pane->Show();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(vclfltk::WindowOf(pane)); }));
  Fl_Window* pw = vclfltk::WindowOf(pane);
  vclxinput::Click(pw, field->Left() + 20, field->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return pane->Active() && field->Focused() && vclxinput::HasFocus(pw); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return field->Text() == "a"; }));

  // Each way the main window takes the keyboard, then a letter and Tab.
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"a click on the greyed tool button", [&] { vclxinput::Click(w, greyed->Left() + 10, greyed->Top() + 10); }},
      {"the window system's choice of the main window", [&] { vclfltk_internal::GiveFocus(w); }},
  };
  for (const auto& [way, act] : ways) {
    SCOPED_TRACE(way);
    field->SetFocus();
    field->SetText("");
    act();
    vclxinput::Settle();
    ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(pw) && pane->Active() && field->Focused(); }))
        << "the keyboard stays with the main window";
    vclxinput::Type("b");
    EXPECT_TRUE(PumpUntil([&] { return field->Text() == "b"; })) << field->Text();
    vclxinput::Press("Tab");
    EXPECT_TRUE(PumpUntil([&] { return other->Focused(); }));
  }
  EXPECT_FALSE(clicked);
}

}  // namespace

}  // namespace fltk_mirror_test
