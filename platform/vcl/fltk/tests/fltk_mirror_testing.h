// Shared by the display mirror's tests: events as the X server would hand
// them to FLTK, the dialog boxes that show and their answers, and the
// fixture's form (a label, an edit and a button) shown at the display.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/vcl.h"

class Fl_Widget;
class Fl_Window;

namespace fltk_mirror_test {

// A file of this run's own (the tests run once without and once under a
// window manager, perhaps at the same time).
std::string TempPng(const std::string& name);

using vclxinput::PumpFor;
using vclxinput::PumpUntil;

// Events as the X server would hand them to FLTK.
void InjectClick(Fl_Window* w, int x, int y);
void InjectKey(Fl_Window* w, int key, const char* text, int state = 0);
void InjectText(Fl_Window* w, const std::string& text);

Fl_Window* WindowLabelled(const std::string& label);
// The message of a dialog box: the widget with the longest label that is no button.
Fl_Widget* MessageOf(Fl_Window* box);
// A dialog box that shows (a window that is no form's); null when none.
Fl_Window* ShownBox();
// A window's picture as it shows.
std::unique_ptr<TBitmap> WindowPicture(Fl_Window* window);
// The form's window as the screen shows it, taken as the program's
// screenshot takes it (through a file of this run's own, removed once read);
// false when none could be taken.
bool Screenshot(TCustomForm* form, TBitmap& shot);

// Waits for the message box captioned with the application title, reads its
// text and presses Enter in it.
struct BoxAnswer {
  std::string text;
  int tries = 0;
};
void AnswerBox(void* data);

// Types into the input box captioned "Name" (UTF-8 from the display), then
// presses Enter, or Escape when `data` is set.
void TypeIntoBox(void* data);

class FltkMirror : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    ASSERT_TRUE(vclfltk::Install());
    form = CreateNew<TForm>(Application);
    form->SetCaption("Mirror test");
    form->SetBounds(40, 40, 360, 200);
    label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(10, 12, 120, 16);
    label->SetCaption("Your name:");
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 32, 200, 24);
    edit->TabStop = true;
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 70, 90, 28);
    button->SetCaption("Greet");
    button->TabStop = true;
  }
  void TearDown() override {
    vclfltk::Uninstall();
    Application->Reset();
  }
  // Lays `pane` over the form's client area from `top` down, as wide as it.
  void LayOver(TForm* pane, int top) {
    const int side = (form->Width() - form->ClientWidth()) / 2;
    const int caption = form->Height() - form->ClientHeight() - side;
    pane->SetBounds(form->Left() + side, form->Top() + caption + top, form->ClientWidth(), form->ClientHeight() - top);
  }
  // A pane laid over the form's client area from `top` down, on top of it
  // and without a border, as the program's interview lies over its main
  // window.
  TForm* PaneOver(int top) {
    TForm* pane = CreateNew<TForm>(form);
    pane->FormStyle = fsStayOnTop;
    pane->SetBorderStyle(bsNone);
    LayOver(pane, top);
    return pane;
  }
  // The same, holding an edit at its top left.
  TForm* PaneOver(int top, TEdit*& field) {
    TForm* pane = PaneOver(top);
    field = new TEdit(pane);
    field->SetParent(pane);
    field->SetBounds(10, 10, 150, 24);
    field->TabStop = true;
    return pane;
  }
  // Shows `pane` and gives its window (null when it does not show).
  vclfltk_internal::FormWindow* ShowPane(TForm* pane) {
    pane->Show();
    vclfltk::Pump(0);
    return dynamic_cast<vclfltk_internal::FormWindow*>(vclfltk::WindowOf(pane));
  }
  // Shows the form, drawn and standing where it was put: a window manager,
  // as it takes the window into its frame, may report it elsewhere for a
  // moment, and the form follows each report (what a test lays over the
  // form is laid where the form stands). A form shown maximised stands where
  // the window manager holds it.
  Fl_Window* ShowForm() {
    const int left = form->Left();
    const int top = form->Top();
    form->Show();
    vclfltk::Pump(0);
    Fl_Window* w = vclfltk::WindowOf(form);
    if (w != nullptr) {
      EXPECT_TRUE(vclfltk_internal::WaitForExpose(w, 30.0)) << "the window was never drawn";
      if (form->WindowState != wsMaximized) {
        EXPECT_TRUE(PumpUntil([&] {
          return vclfltk_internal::ShownWhereReported(w) && form->Left() == left && form->Top() == top;
        })) << "the form stands at "
            << form->Left() << "," << form->Top() << ", put at " << left << "," << top;
      }
    }
    return w;
  }

  TForm* form = nullptr;
  TLabel* label = nullptr;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
};

}  // namespace fltk_mirror_test
