// The dialog boxes at the display: the input box and the popup menu are
// real, a window under a message box keeps its last picture, a message box
// breaks its lines and gives the keyboard back, and every kind of box answers
// the keys a user presses.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/fltk/tests/fltk_mirror_testing.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace fltk_mirror_test {

namespace {

TEST_F(FltkMirror, InputBoxIsReal) {
  ASSERT_NE(ShowForm(), nullptr);
  std::string value;
  Fl::add_timeout(0.1, TypeIntoBox, nullptr);
  EXPECT_TRUE(InputQuery("Name", "Your name:", value));
  EXPECT_EQ(value, "Zo\xEB");  // Windows-1252 in the model

  std::string kept = "Kept";
  static int escape = 1;
  Fl::add_timeout(0.1, TypeIntoBox, &escape);
  EXPECT_FALSE(InputQuery("Name", "Your name:", kept));
  EXPECT_EQ(kept, "Kept");
  EXPECT_EQ(WindowLabelled("Name"), nullptr);
}

// Picks the n-th item of the popup menu that is showing, with the keys.
void PickItem(void* data) {
  Fl_Window* menu = Fl::grab();
  if (menu == nullptr) {
    Fl::repeat_timeout(0.1, PickItem, data);
    return;
  }
  for (int i = *static_cast<int*>(data); i > 0; --i) InjectKey(menu, FL_Down, "");
  InjectKey(menu, FL_Enter, "\r");
}

TEST_F(FltkMirror, PopupMenuIsReal) {
  auto* popup = new TPopupMenu(form);
  std::string chosen;
  for (const char* caption : {"&Open", "&Delete", "-", "&Print"}) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent([&chosen, item](TObject*) { chosen = item->Caption(); });
    popup->Items()->Add(item);
  }
  SetPopupMenu(edit, popup);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  // The separator is no item of the menu: the third item is the one after it.
  for (const auto& [n, expected] : {std::pair{2, "&Delete"}, std::pair{3, "&Print"}}) {
    chosen.clear();
    int pick = n;
    Fl::add_timeout(0.1, PickItem, &pick);
    popup->Popup(20, 20);
    Application->ProcessMessages();  // the choice arrives once Popup has returned
    EXPECT_EQ(chosen, expected);
  }
}

TEST_F(FltkMirror, PopupSeparatorsAreDividers) {
  TDialogRecord record;
  record.Kind = "Popup";
  record.Buttons = {"-", "&Open", "Delete", "-", "Print", "-", "-", "Quit", "-"};
  vclfltk_internal::TPopupItems popup;
  vclfltk_internal::BuildPopupItems(record, popup);
  ASSERT_EQ(popup.Items.size(), 5u);
  EXPECT_EQ(popup.Buttons, (std::vector<std::size_t>{1, 2, 4, 7}));
  const std::vector<bool> divided{false, true, true, true};
  for (std::size_t i = 0; i < divided.size(); ++i) {
    EXPECT_EQ((popup.Items[i].flags & FL_MENU_DIVIDER) != 0, divided[i]) << record.Buttons[popup.Buttons[i]];
    EXPECT_EQ(popup.Items[i].label(), popup.Labels[i]);
    EXPECT_EQ(popup.Items[i].labelsize(), 12);  // the boxes' size, not the toolkit's 14
  }
  EXPECT_EQ(popup.Items.back().label(), nullptr);
}

// A window under a message box keeps the picture the user last saw: what
// the handler changed before it asked shows once the box is answered.
TEST_F(FltkMirror, AWindowUnderAMessageBoxKeepsItsLastPicture) {
  edit->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
    if (key != '!') return;
    key = 0;
    form->SetColor(clRed);
    ShowMessage("Please Select either Male or Female");
  });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  const auto colour = [w] { return WindowPicture(w)->Canvas()->Pixel(300, 150) & 0xFFFFFF; };
  ASSERT_TRUE(PumpUntil([&] { return colour() == (ColorToRGB(clBtnFace) & 0xFFFFFF); }));

  TColor under_box = clNone;
  vclxinput::Script script;
  script.Step(
      "the box", [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()); },
      [&] {
        under_box = colour();
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Type("!");
  ASSERT_TRUE(PumpUntil([&] { return script.Finished() && ShownBox() == nullptr; })) << script.Waiting();
  EXPECT_EQ(script.Failed(), "");
  EXPECT_EQ(under_box, ColorToRGB(clBtnFace) & 0xFFFFFF);
  EXPECT_TRUE(PumpUntil([&] { return colour() == (ColorToRGB(clRed) & 0xFFFFFF); }));
}

TEST_F(FltkMirror, AMessageBoxBreaksItsLinesInThePagesFaceShowsAFrameAndGivesTheKeyboardBack) {
  const std::string text =
      "If date from is entered then date from must\r" + std::string(17, ' ') + "be within the current year";
  edit->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
    if (key != '!') return;
    key = 0;
    ShowMessage(text);
  });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));

  std::string label;
  int message_w = 0;
  int message_h = 0;
  double differs = 1.0;
  bool title_drawn = false;
  vclxinput::Script script;
  script.Step(
      "the box",
      [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()) && vclxinput::HasFocus(ShownBox()); },
      [&] {
        Fl_Window* box = ShownBox();
        Fl_Widget* message = MessageOf(box);
        label = message->label();
        message_w = message->w();
        message_h = message->h();
        // The message on the screen is the model's drawing of it.
        auto shot = WindowPicture(box);
        TBitmap part(message->w(), message->h());
        part.Canvas()->CopyRect(
            RECT{0, 0, message->w(), message->h()}, shot->Canvas(),
            RECT{message->x(), message->y(), message->x() + message->w(), message->y() + message->h()});
        TBitmap model(message->w(), message->h());
        model.Canvas()->Brush()->SetColor(shot->Canvas()->Pixel(message->x() - 1, message->y()));
        model.Canvas()->FillRect(RECT{0, 0, model.Width(), model.Height()});
        DrawMessageText(model.Canvas(), text, RECT{0, 0, model.Width(), model.Height()});
        differs = vcltest::PixelDifference(&part, &model, 8);
        // Our own title bar (dark blue) across the top, where no window manager draws one.
        title_drawn = shot->Canvas()->Pixel(box->w() - 8, 10) == static_cast<TColor>(0x800000);
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Type("!");
  ASSERT_TRUE(PumpUntil([&] { return script.Finished() && ShownBox() == nullptr; })) << script.Waiting();
  EXPECT_EQ(script.Failed(), "");

  // Each carriage return breaks a line; the box is as wide as the longest line.
  EXPECT_EQ(label,
            "If date from is entered then date from must\n" + std::string(17, ' ') + "be within the current year");
  const SIZE size = MessageTextSize(text, 10000);
  EXPECT_EQ(message_w, size.cx);
  EXPECT_EQ(message_h, size.cy);
  EXPECT_LT(differs, 0.001);
  EXPECT_EQ(title_drawn, !vclfltk_internal::WindowManagerRunning());

  // The form's window has the keyboard again: typing goes on into the edit.
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(w); }));
  vclxinput::Type("ok");
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ok"; })) << edit->Text();
}

// Every kind of box at the display, answered with the keys a user presses:
// Tab (and Shift+Tab) move the focus from the default button (from the
// input or the choice, where the box has one) round the box, Return and
// Space press the focused button (Return the default one from the input or
// the choice), Escape and the close box give the box's cancel answer (in a
// box that only a button closes they do nothing), a question's letters
// press its Yes, No and Cancel.
TEST_F(FltkMirror, EveryKindOfBoxAnswersTheKeysOfTheButtonThatHasTheFocus) {
  ASSERT_NE(ShowForm(), nullptr);
  struct Try {
    std::string keys;                                   // what is pressed, for the failure's message
    std::vector<std::pair<std::string, bool>> presses;  // key names, with Shift
    std::string expected;                               // the answer; "" when the keys leave the box open
    bool close_box = false;                             // the window manager's close instead of keys
  };
  int boxes = 0;
  for (const vcltest::TBoxKind& kind : vcltest::BoxKinds()) {
    SCOPED_TRACE(kind.Name);
    const TDialogRecord box = vcltest::BoxRecord([&] { kind.Show(); });
    const bool field = box.Kind == "InputQuery" || box.Kind == "PrinterSetup";
    // The focus goes round these, from the first one that has it.
    std::vector<std::string> order;
    if (field) order.push_back("");
    order.insert(order.end(), box.Buttons.begin(), box.Buttons.end());
    const std::size_t start =
        field ? 0 : static_cast<std::size_t>(std::find(order.begin(), order.end(), box.DefaultButton) - order.begin());
    const std::size_t n = order.size();
    std::vector<Try> tries;
    for (std::size_t tabs = 0; tabs < n; ++tabs) {
      const std::string focused = order[(start + tabs) % n];
      std::vector<std::pair<std::string, bool>> presses(tabs, {"Tab", false});
      const std::string where = std::to_string(tabs) + " Tab ";
      presses.push_back({"Return", false});
      tries.push_back({where + "Return", presses, focused.empty() ? box.DefaultButton : focused});
      if (focused.empty()) continue;  // (Space types into the input, opens the choice)
      presses.back() = {"space", false};
      tries.push_back({where + "Space", presses, focused});
    }
    if (n > 1) {
      const std::string before = order[(start + n - 1) % n];
      tries.push_back(
          {"Shift+Tab Return", {{"Tab", true}, {"Return", false}}, before.empty() ? box.DefaultButton : before});
    }
    tries.push_back({"Escape", {{"Escape", false}}, BoxEscapeAnswer(box)});
    tries.push_back({"the close box", {}, BoxEscapeAnswer(box), true});
    if (box.Kind != "InputQuery")
      for (const char* letter : {"y", "n", "c"}) {
        const std::string button = letter[0] == 'y' ? "Yes" : letter[0] == 'n' ? "No" : "Cancel";
        if (std::find(box.Buttons.begin(), box.Buttons.end(), button) != box.Buttons.end())
          tries.push_back({letter, {{letter, false}}, button});
      }
    for (const Try& t : tries) {
      SCOPED_TRACE(t.keys);
      bool stayed = false;
      vclxinput::Script keys;
      keys.Step(
          "the box",
          [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()) && vclxinput::HasFocus(ShownBox()); },
          [&] {
            if (t.close_box) {
              vclxinput::AskToClose(ShownBox());
            } else {
              for (const auto& [key, shift] : t.presses) vclxinput::Press(key, shift);
            }
            if (!t.expected.empty()) return;
            // Nothing answers the box: it stays; Return then takes the default.
            vclxinput::PumpFor(0.3);
            stayed = ShownBox() != nullptr;
            vclxinput::Press("Return");
          });
      keys.Start();
      const std::string answer = kind.Show();
      keys.Stop();
      ++boxes;
      EXPECT_EQ(keys.Failed(), "");
      EXPECT_EQ(answer, t.expected.empty() ? box.DefaultButton : t.expected);
      if (t.expected.empty()) {
        EXPECT_TRUE(stayed) << "the box closed";
      }
    }
  }
  EXPECT_GT(boxes, 60);
}

}  // namespace

}  // namespace fltk_mirror_test
