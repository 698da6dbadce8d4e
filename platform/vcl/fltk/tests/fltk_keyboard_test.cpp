// Who has the keyboard, without a display: sequences of events (the user's
// keys and clicks, the window manager's choices, windows shown and closed,
// programs started) against a port that stands for the X server and the
// process layer, and a clock of the test's own. Each case reads what the
// owner asked the window system for and where the keyboard ends.
#include "platform/vcl/fltk/fltk_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

namespace fltk_keyboard_test {

namespace {

using vclfltk_internal::TFocusPlace;
using vclfltk_internal::TKeyboard;
using vclfltk_internal::TKeyboardPort;
using TState = TKeyboard::TState;

// The X server, a window manager and the process layer as the owner sees
// them: the focus where the test puts it, every request written down.
class FakePort : public TKeyboardPort {
 public:
  TFocusPlace FocusPlace(TCustomForm** form) override {
    *form = focus_form;
    return focus;
  }
  bool GiveFocus(TCustomForm* form) override {
    if (std::find(unviewable.begin(), unviewable.end(), form) != unviewable.end()) return false;
    log.push_back("ask " + form->Name());
    return true;
  }
  bool BoxShows() override { return box; }
  std::vector<unsigned long> ManagedWindows() override { return managed; }
  unsigned long NewWindowOfAnotherProgram(const std::vector<unsigned long>& before) override {
    for (unsigned long w : managed)
      if (w >= kOtherPrograms && std::find(before.begin(), before.end(), w) == before.end()) return w;
    return 0;
  }
  void ActivateWindow(unsigned long window) override { log.push_back("activate " + std::to_string(window)); }
  unsigned long ProcessesStarted() override { return started; }
  bool AProcessStartedSinceRuns(unsigned long) override { return running; }
  TClock::time_point Now() override { return now; }

  static constexpr unsigned long kOtherPrograms = 1000;  // window ids of other programs from here on
  TFocusPlace focus = TFocusPlace::Nowhere;
  TCustomForm* focus_form = nullptr;
  std::vector<TCustomForm*> unviewable;
  bool box = false;
  std::vector<unsigned long> managed{1, 2};  // the program's own windows, as a window manager lists them
  unsigned long started = 0;
  bool running = false;
  TClock::time_point now{std::chrono::seconds(1000)};
  std::vector<std::string> log;
};

// One step of a sequence.
struct TStep {
  enum TKind {
    Key,      // the user presses a key in a window of the program
    Click,    // the user presses a mouse button in the form's window
    Focus,    // the window system gives the form's window the keyboard
    Nowhere,  // the keyboard goes to no window (the window manager's own)
    Other,    // the keyboard goes to another program's window
    Obey,     // the window manager gives the keyboard to the window asked for last
    Show,     // the form is shown and active, its window shows
    Close,    // the form is hidden, its window goes (holding the keyboard: `Holds`)
    Box,      // a dialog box shows (it takes the keyboard itself)
    BoxAnswered,
    Modal,       // the form is shown modally while the steps `Inside` run, then closed
    Start,       // the user's click starts a program
    Ended,       // the programs started have ended
    Managed,     // the window manager takes on a window of another program (id `Window`)
    Unviewable,  // the form's window cannot take the keyboard (not mapped yet)
    Wait,        // `Ms` milliseconds pass and the loop turns
    Tick,        // the loop turns
  };
  TKind Kind;
  std::string Form;
  std::vector<TStep> Inside;
  int Ms = 0;
  unsigned long Window = 0;
  bool Holds = false;
};

TStep Make(TStep::TKind kind, std::string form = "") {
  TStep s{};
  s.Kind = kind;
  s.Form = std::move(form);
  return s;
}
TStep Key() { return Make(TStep::Key); }
TStep Click(const std::string& form) { return Make(TStep::Click, form); }
TStep Focus(const std::string& form) { return Make(TStep::Focus, form); }
TStep Nowhere() { return Make(TStep::Nowhere); }
TStep Other() { return Make(TStep::Other); }
TStep Obey() { return Make(TStep::Obey); }
TStep Show(const std::string& form) { return Make(TStep::Show, form); }
TStep Close(const std::string& form, bool holds) {
  TStep s = Make(TStep::Close, form);
  s.Holds = holds;
  return s;
}
TStep Box() { return Make(TStep::Box); }
TStep BoxAnswered() { return Make(TStep::BoxAnswered); }
TStep Modal(const std::string& form, std::vector<TStep> inside) {
  TStep s = Make(TStep::Modal, form);
  s.Inside = std::move(inside);
  return s;
}
TStep Start() { return Make(TStep::Start); }
TStep Ended() { return Make(TStep::Ended); }
TStep Managed(unsigned long window) {
  TStep s = Make(TStep::Managed);
  s.Window = window;
  return s;
}
TStep Unviewable(const std::string& form) { return Make(TStep::Unviewable, form); }
TStep Wait(int ms) {
  TStep s = Make(TStep::Wait);
  s.Ms = ms;
  return s;
}
TStep Tick() { return Make(TStep::Tick); }

struct TCase {
  const char* what;
  std::vector<TStep> steps;
  // What the owner did, in order: "ask F" (F's window asked for the
  // keyboard), "activate W" (another program's window made active), "F
  // overruled" (F's window got the keyboard and was not activated); then
  // "| state, active form, the keys of other windows go to, the window asked
  // for and when the loop is to turn next without an event".
  const char* expected;
};

const char* StateName(TState s) {
  switch (s) {
    case TState::Following:
      return "following";
    case TState::Passing:
      return "passing";
    case TState::ReturnPending:
      return "return pending";
    case TState::Returning:
      return "returning";
    case TState::AwaitingProgram:
      return "awaiting program";
  }
  return "?";
}

// A dialog host that runs the steps of a modal form while it shows, then
// closes it.
class ModalSteps : public TDialogHost {
 public:
  explicit ModalSteps(std::function<void()> inside) : inside_(std::move(inside)) {}
  int Ask(TDialogRecord&) override { return IDOK; }
  void Beeped() override {}
  void ModalShown(TCustomForm* form) override {
    inside_();
    form->ModalResult = mrOk;
  }
  void ModalIdle(TCustomForm* form) override { form->ModalResult = mrOk; }

 private:
  std::function<void()> inside_;
};

class KeyboardOwner : public ::testing::TestWithParam<TCase> {
 protected:
  void SetUp() override {
    Application->Reset();
    // The main window: a tool bar that takes no keys.
    main_ = Form("main");
    auto* tool = new TSpeedButton(main_);
    tool->SetParent(main_);
    Application->SetMainForm(main_);
    // The interview laid over it, where the user types; a preview and a
    // dialog with a button each.
    pane_ = Form("pane");
    pane_->FormStyle = fsStayOnTop;
    Field(pane_);
    Field(Form("preview"));
    Field(Form("dialog"));
    Field(Form("other"));
    main_->Show();
    pane_->Show();
    keyboard_.UserInput();
    // The interview shows and takes the keyboard; the user clicks into it.
    for (const TStep& s : {Show("pane"), Tick(), Obey(), Click("pane"), Focus("pane"), Tick()}) Run(s);
    port_.log.clear();
  }
  void TearDown() override { Application->Reset(); }

  TForm* Form(const std::string& name) {
    auto* f = CreateNew<TForm>(Application);
    f->SetName(name);
    forms_[name] = f;
    return f;
  }
  static void Field(TForm* form) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->TabStop = true;
  }
  TCustomForm* Named(const std::string& name) { return forms_.at(name); }

  void Run(const TStep& s) {
    switch (s.Kind) {
      case TStep::Key:
        keyboard_.UserInput();
        break;
      case TStep::Click:
        keyboard_.Clicked(Named(s.Form));
        // The click activates the form before the control under the mouse gets the button.
        Activate(Named(s.Form));
        break;
      case TStep::Focus:
        MoveFocus(TFocusPlace::Form, Named(s.Form));
        break;
      case TStep::Nowhere:
        MoveFocus(TFocusPlace::Nowhere, nullptr);
        break;
      case TStep::Other:
        MoveFocus(TFocusPlace::OtherProgram, nullptr);
        break;
      case TStep::Obey: {
        const auto last = std::find_if(port_.log.rbegin(), port_.log.rend(),
                                       [](const std::string& e) { return e.rfind("ask ", 0) == 0; });
        if (last != port_.log.rend()) MoveFocus(TFocusPlace::Form, Named(last->substr(4)));
        break;
      }
      case TStep::Show:
        Named(s.Form)->Show();
        keyboard_.Shown(Named(s.Form));
        break;
      case TStep::Close: {
        TCustomForm* form = Named(s.Form);
        const bool modal = form->Modal();
        form->Hide();
        const bool holds = s.Holds || (port_.focus == TFocusPlace::Form && port_.focus_form == form);
        if (keyboard_.Closing(form, modal, holds) && holds) {
          // The window hands the keyboard over before it hides.
          MoveFocus(TFocusPlace::Form, keyboard_.ReturnForm(form));
        } else if (holds) {
          MoveFocus(TFocusPlace::Nowhere, nullptr);
        }
        break;
      }
      case TStep::Box:
        port_.box = true;
        MoveFocus(TFocusPlace::Program, nullptr);
        break;
      case TStep::BoxAnswered:
        port_.box = false;
        keyboard_.UserInput();
        keyboard_.BoxClosed();
        break;
      case TStep::Modal: {
        TCustomForm* form = Named(s.Form);
        ModalSteps host([&] {
          keyboard_.Shown(form);
          for (const TStep& inside : s.Inside) Run(inside);
        });
        TDialogHost* before = SetDialogHost(&host);
        form->ShowModal();
        SetDialogHost(before);
        // Its window goes, the keyboard handed over first, as the mirror does.
        const bool holds = port_.focus == TFocusPlace::Form && port_.focus_form == form;
        if (keyboard_.Closing(form, true, holds) && holds) MoveFocus(TFocusPlace::Form, keyboard_.ReturnForm(form));
        break;
      }
      case TStep::Start:
        keyboard_.UserInput();
        ++port_.started;
        port_.running = true;
        break;
      case TStep::Ended:
        port_.running = false;
        break;
      case TStep::Managed:
        port_.managed.push_back(s.Window);
        keyboard_.WindowsManaged();
        break;
      case TStep::Unviewable:
        port_.unviewable.push_back(Named(s.Form));
        break;
      case TStep::Wait:
        port_.now += std::chrono::milliseconds(s.Ms);
        keyboard_.Tick();
        break;
      case TStep::Tick:
        keyboard_.Tick();
        break;
    }
  }

  // The keyboard moves: the window that gets it is told at once (FLTK's
  // focus event), the owner looks where it went at the loop's next turn.
  // The form the owner gives back is activated, as the mirror activates it.
  void MoveFocus(TFocusPlace place, TCustomForm* form) {
    port_.focus = place;
    port_.focus_form = form;
    if (form != nullptr) {
      if (TCustomForm* activate = keyboard_.Focused(form))
        Activate(activate);
      else
        port_.log.push_back(form->Name() + " overruled");
    }
    keyboard_.FocusMoved();
  }
  // As the mirror activates a form: unless a box or another modal form shows.
  void Activate(TCustomForm* form) {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (Screen->Forms(i) != form && Screen->Forms(i)->Modal() && Screen->Forms(i)->Showing()) return;
    if (!port_.box && form->Showing()) form->Activate();
  }

  std::string Outcome() {
    std::string out;
    for (const std::string& e : port_.log) out += e + ", ";
    const TKeyboard::TWanted wanted = keyboard_.Wanted();
    out += std::string("| ") + StateName(wanted.State);
    out += ", active " + (Screen->ActiveForm() != nullptr ? Screen->ActiveForm()->Name() : std::string("none"));
    if (wanted.KeysTo != nullptr) out += ", keys to " + wanted.KeysTo->Name();
    if (wanted.Asking) out += ", asking " + wanted.Window->Name();
    // When the loop is to turn without an event (never, while nothing is asked).
    const TKeyboard::TClock::time_point due = keyboard_.Due();
    if (due == TKeyboard::TClock::time_point::min())
      out += ", due now";
    else if (due != TKeyboard::TClock::time_point::max())
      out += ", due in " +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(due - port_.now).count()) + " ms";
    return out;
  }

  FakePort port_;
  TKeyboard keyboard_{port_};
  std::map<std::string, TForm*> forms_;
  TForm* main_ = nullptr;
  TForm* pane_ = nullptr;
};

TEST_P(KeyboardOwner, DecidesWhereTheKeyboardGoes) {
  const TCase& c = GetParam();
  for (const TStep& s : c.steps) Run(s);
  EXPECT_EQ(Outcome(), c.expected);
}

const TCase kCases[] = {
    // A box closes, and the window manager, late, focuses the main window
    // twice: each time the keyboard is asked back for the interview, which
    // keeps it from then on; the main window is never activated.
    {"a box closes and the manager focuses the main window twice",
     {Box(), BoxAnswered(), Tick(), Focus("main"), Wait(150), Focus("main"), Wait(150), Obey(), Wait(150), Key()},
     "ask pane, main overruled, ask pane, main overruled, ask pane, | returning, active pane, keys to pane"},
    // A modal form shows while the keyboard returns: it takes the keyboard,
    // and the interview's window given it meanwhile passes it on; as the
    // form closes, its window hands the keyboard back to the interview.
    {"a modal form shows while the keyboard returns",
     {Box(), BoxAnswered(), Tick(), Modal("dialog", {Tick(), Obey(), Focus("pane"), Wait(150), Obey()}), Tick(),
      Wait(150)},
     "ask pane, ask dialog, pane overruled, ask dialog, | returning, active pane, keys to pane"},
    {"a modal form's window given the keyboard late",
     {Modal("dialog", {Unviewable("dialog"), Tick(), Focus("main"), Wait(150)}), Tick()},
     "main overruled, ask pane, | returning, active pane, keys to pane, asking pane, due in 100 ms"},
    // The window manager maximises the main window and gives it the
    // keyboard: it passes it on to the interview at once.
    {"a maximise passes the keyboard on",
     {Focus("main"), Tick(), Obey(), Key(), Tick()},
     "ask pane, | returning, active pane, keys to pane"},
    // The calculator starts from the tool bar: its window, once the window
    // manager takes it on, is made active, and no return takes the keyboard
    // back, whatever the manager does with the program's windows meanwhile
    // (maximised, it focuses the main window as the click raised it).
    {"the calculator starts and its window is managed",
     {Click("main"), Focus("main"), Start(), Tick(), Focus("main"), Tick(), Managed(1001), Other(), Wait(150),
      Focus("pane"), Tick(), Wait(150)},
     "activate 1001, | following, active pane"},
    // Maximised by a double click on the title bar, the main window passes
    // the keyboard on; the click on the calculator's button comes while it
    // is still asked for, and ends that: nothing raises the interview over
    // the calculator, not even the window manager's late answer.
    {"the calculator starts from the window maximised by its title bar",
     {Focus("main"), Tick(), Focus("main"), Click("main"), Start(), Tick(), Focus("pane"), Wait(150), Managed(1001),
      Other(), Wait(150)},
     "ask pane, main overruled, activate 1001, | following, active pane"},
    {"the calculator's window is managed before the loop turns",
     {Click("main"), Focus("main"), Start(), Managed(1001), Tick(), Other(), Wait(150)},
     "activate 1001, | following, active main"},
    {"the calculator starts while a box closes",
     {Click("main"), Focus("main"), Start(), Box(), Tick(), BoxAnswered(), Start(), Tick(), Managed(1001), Tick()},
     "activate 1001, | following, active main"},
    // It starts and never shows a window: the keyboard stays where the
    // window manager puts it until the user clicks; from then on the
    // program's windows take it as before.
    {"it starts and never shows, then the user clicks",
     {Click("main"), Focus("main"), Start(), Tick(), Focus("main"), Tick(), Wait(150), Click("pane"), Focus("pane"),
      Tick(), Focus("main"), Tick(), Obey()},
     "ask pane, | returning, active pane, keys to pane"},
    {"it starts and ends before its window shows, and the manager gives the main window the keyboard",
     {Click("main"), Focus("main"), Start(), Tick(), Ended(), Focus("main"), Tick(), Obey()},
     "ask pane, | returning, active pane, keys to pane"},
    {"it starts, and the main window gets the keyboard while it runs",
     {Click("main"), Focus("main"), Start(), Tick(), Focus("main"), Tick(), Wait(150)},
     "| awaiting program, active main"},
    // The user clicks into the interview and types; the window manager,
    // late, takes the keyboard away to no window: it is asked back until it
    // comes.
    {"the user clicks into the interview and the manager, late, takes the keyboard away",
     {Click("pane"), Focus("pane"), Tick(), Key(), Nowhere(), Tick(), Wait(150), Wait(150), Obey(), Wait(150)},
     "ask pane, ask pane, ask pane, | returning, active pane, keys to pane"},
    {"the keyboard returned, then the manager focuses no window",
     {Box(), BoxAnswered(), Tick(), Obey(), Key(), Nowhere(), Tick(), Wait(150), Obey(), Wait(150)},
     "ask pane, ask pane, | returning, active pane, keys to pane"},
    // Another program's window: the user's choice stands.
    {"the keyboard returned, then the user chose another program",
     {Box(), BoxAnswered(), Tick(), Obey(), Other(), Wait(150), Wait(150)},
     "ask pane, | following, active pane"},
    {"the user chooses another program's window and comes back by the main window",
     {Other(), Wait(150), Focus("main"), Tick(), Obey()},
     "ask pane, | returning, active pane, keys to pane"},
    // A window that shows active takes the keyboard, asked for until it can
    // take it; one that goes while it has it (a preview closed from its tool
    // bar) gives it back to the interview.
    {"a window shown active is asked for until it can take it",
     {Unviewable("preview"), Show("preview"), Tick(), Wait(150), Wait(150), Focus("main"), Tick()},
     "main overruled, | returning, active preview, keys to preview, asking preview, due in 100 ms"},
    {"the window that has the keyboard closes",
     {Show("preview"), Tick(), Obey(), Close("preview", false), Tick(), Wait(150)},
     "ask preview, | returning, active pane, keys to pane"},
    {"a window that never had the keyboard closes",
     {Show("other"), Close("other", false), Tick()},
     "| following, active pane"},
    // A click on the main window's tool bar that opens a window of its own
    // leaves the keyboard with that window; one on a greyed button passes
    // it on.
    {"a click on the tool bar opens a window",
     {Click("main"), Focus("main"), Show("preview"), Tick(), Obey()},
     "ask preview, | returning, active preview, keys to preview"},
    {"a click on a greyed tool button",
     {Click("main"), Focus("main"), Tick(), Obey()},
     "ask pane, | returning, active pane, keys to pane"},
    // While the keyboard returns, the window system's choice of another of
    // the program's windows is overruled; the user's click chooses.
    {"the keyboard returns and the manager focuses another window",
     {Show("preview"), Tick(), Obey(), Focus("pane"), Wait(150)},
     "ask preview, pane overruled, ask preview, | returning, active preview, keys to preview, asking preview, due in "
     "100 ms"},
    {"a click ends the return",
     {Show("preview"), Tick(), Obey(), Click("pane"), Focus("pane"), Tick()},
     "ask preview, | following, active pane"},
    // While a box shows, nothing is asked for, and no form is activated
    // under it; once it is answered the keyboard returns.
    {"a box shows",
     {Box(), Focus("main"), Tick(), Wait(150), Focus("preview"), Wait(150), BoxAnswered(), Tick()},
     "main overruled, preview overruled, ask pane, | returning, active pane, keys to pane, asking pane, due in 100 ms"},
    {"a window closes below a box: the return waits for the box, and nothing is due meanwhile",
     {Show("preview"), Tick(), Obey(), Box(), Close("preview", false), Tick(), Wait(150)},
     "ask preview, | return pending, active pane"},
    // A window manager that never gives the keyboard: asked for a while,
    // then no more until the next event.
    {"the asks are bounded",
     {Box(), BoxAnswered(), Tick(), Wait(5000), Wait(5000), Wait(5000), Wait(6000), Wait(100), Wait(5000)},
     "ask pane, ask pane, ask pane, ask pane, | returning, active pane, keys to pane"},
};

INSTANTIATE_TEST_SUITE_P(Sequences, KeyboardOwner, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           return name;
                         });

}  // namespace

}  // namespace fltk_keyboard_test
