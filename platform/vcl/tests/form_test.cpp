// A form read from its resource, driven as a user would drive it.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/tests/vcl_test.h"

namespace form_test {

namespace {

constexpr UINT WM_SHOWPAGE = WM_USER + 3;

class TAskForm : public TForm {
 public:
  using TForm::TForm;
  TEdit* AnswerEdit = nullptr;
  TButton* OkBtn = nullptr;
  static void Publish(TBinder<TAskForm>& b) {
    b.Field("AnswerEdit", &TAskForm::AnswerEdit).Field("OkBtn", &TAskForm::OkBtn);
  }
};

class TTestForm : public TForm {
 public:
  using TForm::TForm;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TButton* Button1 = nullptr;
  TTimer* Timer1 = nullptr;
  std::vector<std::string> log;
  int ticks = 0;

  void FormCreate(TObject*) { log.push_back("create"); }
  void FormShow(TObject*) { log.push_back("show"); }
  void FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_F1) {
      log.push_back("F1");
      key = 0;
    }
  }
  void Edit1Exit(TObject*) {
    log.push_back("exit1");
    if (Edit1->Text().empty()) {
      ShowMessage("Please enter your name");
      Edit1->SetFocus();
    }
  }
  void Edit2KeyPress(TObject*, char& key) {
    if (key == 'x') key = 0;
  }
  void Button1Click(TObject*) {
    log.push_back("ask");
    TAskForm* ask = Create<TAskForm>(this);
    struct Finally {
      TAskForm* form;
      ~Finally() { form->Free(); }
    } free_it{ask};
    ask->AnswerEdit->SetText(Edit2->Text());
    if (ask->ShowModal() == mrOk) Label1->SetCaption(ask->AnswerEdit->Text());
  }
  void Timer1Timer(TObject*) {
    ++ticks;
    if (ticks == 5) Application->Terminate();
  }
  void WMShowPage(TMessage& m) { log.push_back("page " + std::to_string(m.WParam)); }

  static void Publish(TBinder<TTestForm>& b) {
    b.Field("Label1", &TTestForm::Label1)
        .Field("Edit1", &TTestForm::Edit1)
        .Field("Edit2", &TTestForm::Edit2)
        .Field("Button1", &TTestForm::Button1)
        .Field("Timer1", &TTestForm::Timer1)
        .Handler("FormCreate", &TTestForm::FormCreate)
        .Handler("FormShow", &TTestForm::FormShow)
        .Handler("FormKeyDown", &TTestForm::FormKeyDown)
        .Handler("Edit1Exit", &TTestForm::Edit1Exit)
        .Handler("Edit2KeyPress", &TTestForm::Edit2KeyPress)
        .Handler("Button1Click", &TTestForm::Button1Click)
        .Handler("Timer1Timer", &TTestForm::Timer1Timer)
        .Message(WM_SHOWPAGE, &TTestForm::WMShowPage);
  }
};

class FormTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
  }
  TTestForm* form = nullptr;
};

TEST_F(FormTest, ResourceBuildsTheFormInOrderAndBindsEverything) {
  EXPECT_EQ(Application->MainForm(), form);
  EXPECT_EQ(form->Name(), "TestForm");
  EXPECT_EQ(form->Caption(), "Test 'form'");
  EXPECT_EQ(form->log, std::vector<std::string>{"create"});
  ASSERT_EQ(form->ComponentCount(), 5);
  const char* order[] = {"Label1", "Edit1", "Edit2", "Button1", "Timer1"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form->Components(i)->Name(), order[i]);
  EXPECT_EQ(form->Edit2->Text(), "start");
  EXPECT_EQ(form->Edit1->MaxLength, 10);
  EXPECT_EQ(form->Label1->FocusControl, form->Edit1);
  EXPECT_TRUE(form->Button1->Default);
  EXPECT_EQ(form->Timer1->Interval(), 1000u);
  EXPECT_TRUE(form->Timer1->OnTimer().Assigned());
  // Fonts pass from the form to its controls.
  EXPECT_EQ(form->Edit1->Font()->Name(), "Arial");
  EXPECT_TRUE(form->Edit1->Font()->Style().Contains(fsBold));
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, TypingClickingTimersAndTheModalDialog) {
  form->Show();
  EXPECT_EQ(form->log.back(), "show");
  EXPECT_EQ(FocusedWindow(), form->Edit1);  // first in the tab order

  SimulateTyping("Ann Lee's");
  EXPECT_EQ(form->Edit1->Text(), "Ann Lee's");
  SimulateTyping("12");  // the tenth character fits, the eleventh is refused
  EXPECT_EQ(form->Edit1->Text(), "Ann Lee's1");
  EXPECT_EQ(TDialogScript::Beeps(), 1);

  SimulateClick(form->Edit2);
  EXPECT_EQ(form->log.back(), "exit1");
  EXPECT_EQ(FocusedWindow(), form->Edit2);
  EXPECT_EQ(form->Edit2->SelText(), "start");  // selected on entry
  SimulateTyping("axb");                       // the key handler drops the x
  EXPECT_EQ(form->Edit2->Text(), "ab");

  // The button opens the modal question; the script types and presses OK.
  TDialogScript::AnswerModal([](TCustomForm* f) {
    EXPECT_TRUE(f->Modal());
    EXPECT_EQ(FocusedWindow(), static_cast<TAskForm*>(f)->AnswerEdit);
    SimulateKey(VK_END);
    SimulateTyping("c");
    SimulateClick(static_cast<TAskForm*>(f)->OkBtn);
  });
  SimulateClick(form->Button1);
  EXPECT_EQ(form->Label1->Caption(), "abc");
  const auto shown = TDialogScript::Shown("Form");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Question");
  EXPECT_EQ(shown[0].Text, "TAskForm");
  EXPECT_EQ(FocusedWindow(), form->Button1);  // back on the main form

  // Escape presses the cancel button: the label stays.
  TDialogScript::AnswerModal([](TCustomForm*) { SimulateKey(VK_ESCAPE); });
  SimulateKey(VK_RETURN);  // Enter presses the default button
  EXPECT_EQ(form->Label1->Caption(), "abc");
  EXPECT_EQ(TDialogScript::Shown("Form").size(), 2u);

  // Timer ticks on the virtual clock.
  Application->AdvanceTime(999);
  EXPECT_EQ(form->ticks, 0);
  Application->AdvanceTime(2001);
  EXPECT_EQ(form->ticks, 3);
  form->Timer1->SetEnabled(false);
  Application->AdvanceTime(5000);
  EXPECT_EQ(form->ticks, 3);
}

TEST_F(FormTest, AnExitHandlerKeepsTheFocusAndTheClickIsLost) {
  form->Show();
  ASSERT_EQ(FocusedWindow(), form->Edit1);
  int entered = 0;
  int told = 0;
  form->Edit1->OnEnter = TNotifyEvent([&](TObject*) { ++entered; });
  form->Edit1->SetMessageHandler(WM_SETFOCUS, [&](TMessage&) { ++told; });
  TDialogScript::Answer(mrOk);
  SimulateClick(form->Button1);
  EXPECT_EQ(FocusedWindow(), form->Edit1);
  EXPECT_TRUE(form->Edit1->Focused());
  // The edit that kept the focus is not entered again, but is told that it
  // has the focus.
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(told, 1);
  form->Edit1->SetText("Ann");
  form->Edit2->SetFocus();
  form->Edit1->SetFocus();
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "ask"), 0);
  const auto boxes = TDialogScript::Shown("ShowMessage");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Please enter your name");
  EXPECT_EQ(boxes[0].Caption, Application->Title);
  EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(boxes[0].Answer, "OK");
}

TEST_F(FormTest, PostedMessagesArriveInOrderAndTheHookSeesThemFirst) {
  form->Show();
  std::vector<std::string> seen;
  Application->OnMessage = TMessageEvent([&](MSG& msg, bool& handled) {
    if (msg.message == WM_SHOWPAGE) seen.push_back("hook " + std::to_string(msg.wParam));
    if (msg.message == WM_SHOWPAGE && msg.wParam == 2) handled = true;     // the hook may swallow one
    if (msg.message == WM_KEYDOWN && msg.wParam == 'Q') msg.wParam = 'W';  // and may change a key
  });
  for (WPARAM n : {1, 2, 3}) PostMessage(form->Handle(), WM_SHOWPAGE, n, 0);
  form->log.clear();
  Application->ProcessMessages();
  EXPECT_EQ(seen, (std::vector<std::string>{"hook 1", "hook 2", "hook 3"}));
  EXPECT_EQ(form->log, (std::vector<std::string>{"page 1", "page 3"}));
  // Sent messages go straight to the form, past the hook.
  form->Perform(WM_SHOWPAGE, 9, 0);
  EXPECT_EQ(form->log.back(), "page 9");
  EXPECT_EQ(seen.size(), 3u);

  SimulateTyping("q");
  EXPECT_EQ(form->Edit1->Text(), "w");
  // Key preview: the form sees F1 first and keeps it from the edit.
  SimulateKey(VK_F1);
  EXPECT_EQ(form->log.back(), "F1");
}

// A display takes its turn once the queue is empty, never from within its own
// turn, and what it posts is handled before ProcessMessages returns.
TEST_F(FormTest, TheDisplayTakesItsTurnAfterTheQueue) {
  form->Show();
  std::vector<std::string> order;
  Application->SetDisplayHook([&] {
    order.push_back("display " + std::to_string(form->log.size()));
    Application->ProcessMessages();  // a handler run by the display lets messages run
    PostMessage(form->Handle(), WM_SHOWPAGE, 7, 0);
  });
  form->log.clear();
  PostMessage(form->Handle(), WM_SHOWPAGE, 1, 0);
  Application->ProcessMessages();
  Application->SetDisplayHook(nullptr);
  EXPECT_EQ(order, std::vector<std::string>{"display 1"});
  EXPECT_EQ(form->log, (std::vector<std::string>{"page 1", "page 7"}));
}

TEST_F(FormTest, RunLoopsUntilTerminatedMovingTheVirtualClock) {
  Application->Run();  // the timer ends it at its fifth tick
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->ticks, 5);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(GetTickCount64(), 5000u);
}

TEST_F(FormTest, UnansweredDialogsFailTheTest) {
  form->Show();
  form->Edit1->SetText("x");
  EXPECT_THROW(form->Button1->Click(), EDialogScriptError);
  std::vector<std::string> failures;
  TDialogScript::SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
  form->Button1->Click();  // the modal form is cancelled after the failure
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("TAskForm"), std::string::npos);
  TDialogScript::Answer(IDYES);  // not a button of a ShowMessage box
  ShowMessage("hello");
  EXPECT_EQ(failures.size(), 2u);
  TDialogScript::Clear();
}

TEST_F(FormTest, ExceptionsInHandlersGoToTheErrorBox) {
  form->Show();
  form->Edit1->OnChange = TNotifyEvent([](TObject*) { StrToFloat("1.2.3"); });
  TDialogScript::Answer(IDOK);
  SimulateTyping("a");
  const auto boxes = TDialogScript::Shown("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "'1.2.3' is not a valid floating point value.");
  EXPECT_EQ(boxes[0].Icon, "error");
}

// Answers every box with its first button and keeps its text, as a user at
// a display reads the box and presses OK; other than the script, it never
// complains.
class ReadingHost : public TDialogHost {
 public:
  ReadingHost() : previous_(SetDialogHost(this)) {}
  ~ReadingHost() override { SetDialogHost(previous_); }
  ReadingHost(const ReadingHost&) = delete;
  ReadingHost& operator=(const ReadingHost&) = delete;
  std::vector<TDialogRecord> boxes;
  int Ask(TDialogRecord& record) override {
    boxes.push_back(record);
    record.Answer = record.Buttons.empty() ? "OK" : record.Buttons.front();
    return IDOK;
  }
  void Beeped() override {}
  void ModalShown(TCustomForm* form) override { form->ModalResult = mrCancel; }
  void ModalIdle(TCustomForm* form) override { form->ModalResult = mrCancel; }

 private:
  TDialogHost* previous_;
};

// Whatever a handler throws, from whatever kind of event the display hands
// on (a key, the mouse, a timer, a posted message, the close box), the
// message loop catches it, shows its message in the error box (nothing for
// EAbort) and goes on: the form stays, and the next input is handled.
TEST_F(FormTest, NoExceptionFromAHandlerEndsTheLoop) {
  constexpr UINT WM_BREAK = WM_USER + 9;
  struct Throw {
    std::string kind;
    std::function<void()> raise;
    std::string shown;  // the error box's text; empty: no box
  };
  const std::vector<Throw> throws = {
      {"Exception", [] { throw Exception("The amount is broken"); }, "The amount is broken."},
      {"EAbort", [] { throw EAbort("quiet"); }, ""},
      {"std::exception", [] { throw std::runtime_error("vector::at"); }, "vector::at."},
      {"EDialogScriptError", [] { throw EDialogScriptError("Popup menu has no item"); }, "Popup menu has no item."},
      {"anything", [] { throw 7; }, "The program met an unexpected error."},
  };
  struct Event {
    std::string kind;
    std::function<void(const std::function<void()>& raise)> arm;  // the handler that throws
    std::function<void()> happen;                                 // the event, posted as the display posts it
  };
  TTestForm* f = form;
  const std::vector<Event> events = {
      {"key",
       [f](const std::function<void()>& raise) {
         f->Edit2->OnKeyDown = TKeyEvent([raise](TObject*, WORD&, TShiftState) { raise(); });
       },
       [f] { PostMessage(f->Edit2->Handle(), WM_KEYDOWN, 'A', 1); }},
      {"character",
       [f](const std::function<void()>& raise) {
         f->Edit2->OnKeyPress = TKeyPressEvent([raise](TObject*, char&) { raise(); });
       },
       [f] { PostMessage(f->Edit2->Handle(), WM_CHAR, 'a', 1); }},
      {"mouse",
       [f](const std::function<void()>& raise) { f->Button1->OnClick = TNotifyEvent([raise](TObject*) { raise(); }); },
       [f] {
         PostMessage(f->Button1->Handle(), WM_LBUTTONDOWN, 1, 0x00050005);
         PostMessage(f->Button1->Handle(), WM_LBUTTONUP, 0, 0x00050005);
       }},
      {"timer",
       [f](const std::function<void()>& raise) {
         f->Timer1->SetOnTimer(TNotifyEvent([f, raise](TObject*) {
           f->Timer1->SetEnabled(false);
           raise();
         }));
         f->Timer1->SetEnabled(true);
       },
       [] { Application->AdvanceTime(1000); }},
      {"posted message",
       [f](const std::function<void()>& raise) { f->SetMessageHandler(WM_BREAK, [raise](TMessage&) { raise(); }); },
       [f] { PostMessage(f->Handle(), WM_BREAK, 0, 0); }},
      {"close",
       [f](const std::function<void()>& raise) {
         f->OnCloseQuery = TCloseQueryEvent([raise](TObject*, bool&) { raise(); });
       },
       [f] { PostMessage(f->Handle(), WM_CLOSE, 0, 0); }},
      {"idle time",
       [f](const std::function<void()>& raise) {
         Application->OnIdle = TNotifyEvent([raise](TObject*) {
           const std::function<void()> once = raise;  // (clearing the handler frees this lambda)
           Application->OnIdle.Clear();
           once();
         });
         f->Timer1->SetOnTimer(TNotifyEvent([f](TObject*) { f->Timer1->SetEnabled(false); }));
         f->Timer1->SetEnabled(true);  // (something to wait for once idle)
       },
       [] {
         Application->ProcessMessages();
         Application->HandleMessage();  // the queue is empty: the application is idle
       }},
  };
  form->Show();
  form->Timer1->SetEnabled(false);
  ReadingHost host;
  for (const Event& event : events) {
    for (const Throw& t : throws) {
      SCOPED_TRACE(event.kind + " handler throws " + t.kind);
      host.boxes.clear();
      event.arm(t.raise);
      EXPECT_NO_THROW({
        event.happen();
        Application->ProcessMessages();
      });
      if (t.shown.empty()) {
        EXPECT_TRUE(host.boxes.empty());
      } else {
        EXPECT_EQ(host.boxes.size(), 1u);
        for (const TDialogRecord& box : host.boxes) {
          EXPECT_EQ(box.Text, t.shown);
          EXPECT_EQ(box.Icon, "error");
          EXPECT_EQ(box.Caption, Application->Title);
        }
      }
      // The loop goes on: the form still shows and takes the next input.
      EXPECT_FALSE(Application->Terminated());
      EXPECT_TRUE(form->Visible());
      form->Edit1->SetText("");
      PostMessage(form->Edit1->Handle(), WM_CHAR, 'z', 1);
      EXPECT_NO_THROW(Application->ProcessMessages());
      EXPECT_EQ(form->Edit1->Text(), "z");
    }
  }
}

// Where the test's script answers the dialogs, a script that cannot answer
// fails the test: its complaint goes up through the loop.
TEST_F(FormTest, AScriptThatCannotAnswerStillFailsTheTestThroughTheLoop) {
  form->Show();
  form->Button1->OnClick = TNotifyEvent([](TObject*) { ShowMessage("Nobody answers this"); });
  PostMessage(form->Button1->Handle(), WM_LBUTTONDOWN, 1, 0x00050005);
  PostMessage(form->Button1->Handle(), WM_LBUTTONUP, 0, 0x00050005);
  EXPECT_THROW(Application->ProcessMessages(), EDialogScriptError);
  TDialogScript::Clear();
}

}  // namespace

}  // namespace form_test
