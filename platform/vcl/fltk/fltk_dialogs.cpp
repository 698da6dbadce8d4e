// Real dialogs for the model: message boxes, message dialogs, input boxes,
// popup menus and the printer choice, each run modally on the display.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

using vclfltk_internal::BoxTitleFont;
using vclfltk_internal::BuildPopupItems;
using vclfltk_internal::DrawPicture;
using vclfltk_internal::GiveFocus;
using vclfltk_internal::HandFocusBack;
using vclfltk_internal::LabelText;
using vclfltk_internal::MarkDirty;
using vclfltk_internal::MarkRestack;
using vclfltk_internal::MeasureLabel;
using vclfltk_internal::OwnNextBox;
using vclfltk_internal::PixelsOf;
using vclfltk_internal::RealDialogHost;
using vclfltk_internal::ReturnFocus;
using vclfltk_internal::SetWindowFunctions;
using vclfltk_internal::SyncKeepingPictures;
using vclfltk_internal::TPopupItems;
using vclfltk_internal::Utf8ToAnsi;
using vclfltk_internal::WaitTime;
using vclfltk_internal::WindowManagerRunning;

namespace {

int ButtonResult(const std::string& name) {
  static const char* const names[] = {"OK",  "Cancel", "Abort", "Retry",     "Ignore",
                                      "Yes", "No",     "All",   "No to All", "Yes to All"};
  for (int i = 0; i < 10; ++i)
    if (name == names[i]) return i + 1;  // IDOK .. IDNO, then mrAll .. mrYesToAll
  return 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

struct DialogRun {
  const TDialogRecord* record = nullptr;
  std::string chosen;
  bool done = false;

  // A button pressed (by a click or a key): Help shows the topic of the box
  // and leaves it open; any other answers it.
  void Press(const std::string& button) {
    if (button.empty()) return;
    if (button == "Help") {
      if (record->HelpContext != 0) Application->HelpContext(record->HelpContext);
      return;
    }
    chosen = button;
    done = true;
  }
};

// A button that remembers the model's name of its answer. Its keys are the
// box's (BoxKeyAnswer): it passes them on. The button that Return presses
// now (the focused one, else the default one) shows a dark frame.
class AnswerButton : public Fl_Button {
 public:
  AnswerButton(int x, int y, int w, int h, const std::string& answer, bool isDefault)
      : Fl_Button(x, y, w, h), answer_(answer), default_(isDefault) {
    copy_label(LabelText(answer).c_str());
  }
  const std::string& Answer() const { return answer_; }

  int handle(int event) override {
    if (event == FL_KEYBOARD || event == FL_KEYUP) return 0;
    if ((event == FL_FOCUS || event == FL_UNFOCUS) && window() != nullptr) window()->redraw();
    return Fl_Button::handle(event);
  }

  void draw() override {
    Fl_Button::draw();
    const bool focus_on_button = dynamic_cast<AnswerButton*>(Fl::focus()) != nullptr;
    if (Fl::focus() == this || (default_ && !focus_on_button)) {
      draw_box(FL_BORDER_FRAME, x(), y(), w(), h(), FL_BLACK);
    }
  }

 private:
  std::string answer_;
  bool default_;
};

// The box's window: its keys answer as every box's do (BoxKeyAnswer), Tab
// and the arrows move the focus, and the close box is Escape.
class BoxWindow : public Fl_Double_Window {
 public:
  BoxWindow(int w, int h, DialogRun* run) : Fl_Double_Window(w, h), run_(run) {}

  int handle(int event) override {
    if (event == FL_KEYBOARD) {
      const WORD key = KeyOf();
      if (key != 0) {
        const auto* focused = dynamic_cast<AnswerButton*>(Fl::focus());
        const std::string answer = BoxKeyAnswer(*run_->record, focused != nullptr ? focused->Answer() : "", key);
        run_->Press(answer);
        // (Escape in a box that only a button closes, Space on the input.)
        if (!answer.empty() || key == VK_ESCAPE || key == VK_RETURN) return 1;
      }
    }
    return Fl_Double_Window::handle(event);
  }

 private:
  // The box's key of the event: Return, Space, Escape or a letter (no Ctrl,
  // no Alt); 0 for the others.
  static WORD KeyOf() {
    if ((Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) != 0) return 0;
    const int key = Fl::event_key();
    if (key == FL_Enter || key == FL_KP_Enter) return VK_RETURN;
    if (key == FL_Escape) return VK_ESCAPE;
    if (key == ' ') return VK_SPACE;
    if (key >= 'a' && key <= 'z') return static_cast<WORD>(std::toupper(key));
    return 0;
  }

  DialogRun* run_;
};

// The face of the boxes: the pages' (Liberation Sans, 12 pixels), as the
// model draws the message text.
constexpr Fl_Font kBoxFont = FL_FREE_FONT;
constexpr Fl_Font kBoxBoldFont = FL_FREE_FONT + 1;
constexpr int kBoxFontSize = 12;

void UseBoxFaces() {
  static const bool set = [] {
    Fl::set_font(kBoxFont, " Liberation Sans");
    Fl::set_font(kBoxBoldFont, "BLiberation Sans");
    return true;
  }();
  (void)set;
}

// A message text, with its line breaks as '\n' (the label, for reading back;
// the text itself is drawn by the model).
std::string WithNewlines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The message of a box, drawn by the model's canvas in the pages' face and laid
// out as every message box lays it out (MessageTextSize).
class MessageText : public Fl_Widget {
 public:
  MessageText(int x, int y, int w, int h, const std::string& ansi) : Fl_Widget(x, y, w, h), text_(ansi) {
    copy_label(AnsiToUtf8(WithNewlines(ansi)).c_str());
  }
  void draw() override {
    if (w() <= 0 || h() <= 0) return;
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    Fl::get_color(window() != nullptr ? window()->color() : FL_BACKGROUND_COLOR, red, green, blue);
    TBitmap bmp(w(), h());
    bmp.Canvas()->Brush()->SetColor(static_cast<TColor>(red | (green << 8) | (blue << 16)));
    bmp.Canvas()->FillRect(RECT{0, 0, w(), h()});
    DrawMessageText(bmp.Canvas(), text_, RECT{0, 0, w(), h()});
    DrawPicture(PixelsOf(&bmp), x(), y());
  }

 private:
  std::string text_;
};

// Runs a box: icon, text, an optional input or choice, a row of buttons.
// Returns the button chosen; `text` gets the input's or choice's value.
// Where no window manager decorates windows, the box draws its own frame
// and title bar.
std::string RunBox(const TDialogRecord& r, bool input, bool choice, std::string& text) {
  UseBoxFaces();
  const int margin = 12;
  const int button_h = 24;
  const int icon = r.Icon.empty() ? 0 : 44;
  const std::string message = choice ? "Printer:" : r.Text;
  // As wide as the longest line, up to five eighths of the screen.
  const SIZE size = MessageTextSize(message, std::max(300, Fl::w() * 5 / 8));
  int tw = size.cx;
  const int th = size.cy;
  if (input || choice) tw = std::max(tw, 260);
  std::vector<std::string> buttons;
  for (const auto& b : r.Buttons) buttons.push_back(b);
  if (buttons.empty()) buttons.push_back("OK");
  std::vector<int> widths;
  int row = 0;
  for (const auto& b : buttons) {
    int bw = 0;
    int bh = 0;
    MeasureLabel(LabelText(b).c_str(), kBoxFont, kBoxFontSize, bw, bh);
    widths.push_back(std::max(75, bw + 24));
    row += widths.back() + 8;
  }
  const bool decorated = WindowManagerRunning();
  const int frame = decorated ? 0 : 3;
  const int title_h = decorated ? 0 : 18;
  const int field_h = (input || choice) ? 24 : 0;
  const int inner_w = std::max(margin * 2 + icon + tw + (icon ? margin : 0), row + 2 * margin);
  const int inner_h = margin + std::max(th, icon) + (field_h ? field_h + 8 : 0) + margin + button_h + margin;
  const int width = inner_w + 2 * frame;
  const int height = inner_h + 2 * frame + title_h;
  const int ox = frame;  // the box's own area within the window
  const int oy = frame + title_h;

  Fl_Group::current(nullptr);
  DialogRun run;
  run.record = &r;
  auto win = std::make_unique<BoxWindow>(width, height, &run);
  win->copy_label(AnsiToUtf8(r.Caption).c_str());  // a title: no label markup
  if (!decorated) {
    win->box(FL_UP_BOX);
    auto* title = new Fl_Box(frame, frame, width - 2 * frame, title_h);
    title->box(FL_FLAT_BOX);
    title->color(fl_rgb_color(0, 0, 128));
    title->labelcolor(FL_WHITE);
    title->labelfont(kBoxBoldFont);
    title->labelsize(kBoxFontSize);
    title->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    title->copy_label(LabelText(r.Caption).c_str());
  }
  if (icon) {
    auto* b = new Fl_Box(ox + margin, oy + margin, icon, icon);
    b->box(FL_THIN_UP_BOX);
    b->labelfont(FL_TIMES_BOLD);
    b->labelsize(34);
    b->color(FL_WHITE);
    b->labelcolor(r.Icon == "error" ? FL_RED : FL_BLUE);
    b->label(r.Icon == "error" ? "X" : r.Icon == "warning" ? "!" : r.Icon == "question" ? "?" : "i");
  }
  const int text_x = ox + margin + icon + (icon ? margin : 0);
  const int text_right = ox + inner_w - margin;
  new MessageText(text_x, oy + margin, size.cx, th, message);
  const int field_y = oy + margin + std::max(th, icon) + 8;
  Fl_Input* in = nullptr;
  Fl_Choice* pick = nullptr;
  std::vector<std::string> printers;
  std::vector<std::string> printer_labels;
  std::vector<Fl_Menu_Item> printer_items;
  if (input) {
    in = new Fl_Input(text_x, field_y, text_right - text_x, field_h);
    in->textfont(kBoxFont);
    in->textsize(kBoxFontSize);
    in->value(AnsiToUtf8(r.Value).c_str());
  }
  if (choice) {
    pick = new Fl_Choice(text_x, field_y, text_right - text_x, field_h);
    pick->textfont(kBoxFont);
    pick->textsize(kBoxFontSize);
    printers = Lines(r.Text);
    for (const auto& p : printers) printer_labels.push_back(LabelText(p));
    printer_items.resize(printers.size() + 1);
    for (std::size_t i = 0; i < printers.size(); ++i) {
      printer_items[i].label(printer_labels[i].c_str());
      printer_items[i].labelfont(kBoxFont);
      printer_items[i].labelsize(kBoxFontSize);
    }
    pick->menu(printer_items.data());
    const auto at = std::find(printers.begin(), printers.end(), r.Value);
    pick->value(at == printers.end() ? 0 : static_cast<int>(at - printers.begin()));
  }
  int x = ox + inner_w - margin - row + 8;
  const int button_y = oy + inner_h - margin - button_h;
  Fl_Button* default_button = nullptr;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* b = new AnswerButton(x, button_y, widths[i], button_h, buttons[i], buttons[i] == r.DefaultButton);
    b->labelfont(kBoxFont);
    b->labelsize(kBoxFontSize);
    b->user_data(&run);
    b->callback([](Fl_Widget* w, void* data) {
      static_cast<DialogRun*>(data)->Press(static_cast<AnswerButton*>(w)->Answer());
    });
    if (buttons[i] == r.DefaultButton) default_button = b;
    x += widths[i] + 8;
  }
  win->end();
  win->user_data(&run);
  win->callback([](Fl_Widget* w, void*) {
    // The close box: what Escape answers (nothing in a box that only a
    // button closes).
    auto* run = static_cast<DialogRun*>(w->user_data());
    run->Press(BoxEscapeAnswer(*run->record));
  });
  win->set_modal();
  OwnNextBox();
  win->position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
  win->show();
  SetWindowFunctions(win.get(), false, false, false);
  // The focus only once the box shows: a widget of a window not yet shown
  // that takes the focus makes FLTK show its window before it is modal, and
  // the box would then take no input while another modal window shows.
  if (in != nullptr)
    in->take_focus();
  else if (pick == nullptr && default_button != nullptr)
    default_button->take_focus();
  // The box takes the keyboard once it shows (without a window manager
  // nothing else gives it).
  bool focused = false;
  while (!run.done && win->shown()) {
    if (!focused) focused = GiveFocus(win.get());
    Fl::wait(focused ? 0.1 : 0.02);
    // The program's windows follow what is done to them meanwhile (the main
    // window maximised or restored under the box); a window keeps the
    // picture the user last saw unless its size changed.
    if (!run.done) SyncKeepingPictures();
  }
  // (A box gone without an answer: the display went.)
  if (run.chosen.empty()) run.chosen = BoxEscapeAnswer(r).empty() ? r.DefaultButton : BoxEscapeAnswer(r);
  if (in != nullptr) text = Utf8ToAnsi(in->value());
  if (pick != nullptr && pick->value() >= 0 && static_cast<std::size_t>(pick->value()) < printers.size())
    text = printers[static_cast<std::size_t>(pick->value())];
  HandFocusBack(win.get());
  win->hide();
  return run.chosen;
}

class RealHost : public TDialogHost {
 public:
  int Ask(TDialogRecord& record) override {
    SyncKeepingPictures();
    int result = 0;
    if (record.Kind == "Popup") {
      result = Popup(record);
    } else {
      const bool input = record.Kind == "InputQuery";
      const bool choice = record.Kind == "PrinterSetup";
      std::string text;
      const std::string chosen = RunBox(record, input, choice, text);
      result = ButtonResult(chosen);
      record.Answer = (input || choice) && result == IDOK ? text : chosen;
    }
    MarkDirty();
    MarkRestack();  // the window that had the focus before the box gets it back, raised
    ReturnFocus();
    return result;
  }

  void Beeped() override { fl_beep(); }
  void ModalShown(TCustomForm*) override {
    MarkDirty();
    vclfltk::Sync();
  }
  void ModalIdle(TCustomForm*) override {
    vclfltk::Sync();
    Fl::wait(WaitTime(0.05));
  }

 private:
  static int Popup(TDialogRecord& record) {
    TPopupItems popup;
    BuildPopupItems(record, popup);
    if (popup.Buttons.empty()) return IDCANCEL;
    // The menu's top left at the point the model asks for (a point of the
    // screen), else at the pointer. The toolkit takes a point of the window
    // of the last event.
    int x = Fl::event_x();
    int y = Fl::event_y();
    if (record.Placed) {
      x = record.At.x - (Fl::event_x_root() - Fl::event_x());
      y = record.At.y - (Fl::event_y_root() - Fl::event_y());
    }
    const Fl_Menu_Item* chosen = popup.Items.front().popup(x, y);
    if (chosen == nullptr) return IDCANCEL;
    // The entry by its place: its text may not name one item alone.
    ChooseEntry(record, popup.Buttons[static_cast<std::size_t>(chosen - popup.Items.data())]);
    return IDOK;
  }
};

}  // namespace

namespace vclfltk_internal {
void BuildPopupItems(const TDialogRecord& record, TPopupItems& out) {
  out = TPopupItems{};
  for (std::size_t i = 0; i < record.Buttons.size(); ++i) {
    if (record.Buttons[i] == "-") continue;
    out.Labels.push_back(LabelText(record.Buttons[i]));
    out.Buttons.push_back(i);
  }
  // The labels are all in place: the items may point into them.
  out.Items.assign(out.Labels.size() + 1, Fl_Menu_Item{});
  UseBoxFaces();
  for (std::size_t k = 0; k < out.Labels.size(); ++k) {
    out.Items[k].label(out.Labels[k].c_str());
    // In the face of the pages and boxes, not the toolkit's larger default.
    out.Items[k].labelfont(kBoxFont);
    out.Items[k].labelsize(kBoxFontSize);
    const std::size_t next = out.Buttons[k] + 1;
    if (next < record.Buttons.size() && record.Buttons[next] == "-") out.Items[k].flags |= FL_MENU_DIVIDER;
  }
}

int BoxTitleFont() {
  UseBoxFaces();
  return kBoxBoldFont;
}

TDialogHost* RealDialogHost() {
  static RealHost host;
  return &host;
}
}  // namespace vclfltk_internal
